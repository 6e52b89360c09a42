// Launch to the title screen headless: a fresh World boots the built-in content (boot scene, system
// scene, start-up, tables) until the state machine reaches CHECK_SAVEGAME. Budget: 200 ms; compare
// with bench_registry_boot (the table load alone), which most of it is.
#include "BuildPaths.h"
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/uidraw/UIDraw.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/startup/ShellComponents.h"
#include "game/zombies/AnimatorHelpers.h"

namespace {

using VIrizuzu::GameState;
using VIrizuzu::HSystem;

void BM_BootToTitle(benchmark::State& state) {
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  hm::SetStderrLevel(hm::LogLevel::Error);
  hm::RegisterUiDrawModule();
  VIrizuzu::RegisterShellComponents();
  VIrizuzu::RegisterZombieAnimationComponents();
  hm::MemoryPrefsStore prefs;
  hm::PrefsStore* previous = hm::Prefs::SetCurrent(&prefs);
  constexpr float kDelta = 1.0f / 60.0f;
  int frames = 0;
  for (auto _ : state) {
    // Cold every time: no parsed assets, no tables, a boot scene not visited yet.
    hm::Resources::UnloadAll();
    VIrizuzu::ConfigManager::instance().gameConfigs.clear();
    HSystem::after_initscene = false;
    auto clockOwner = std::make_unique<hm::ManualRealClock>();
    hm::ManualRealClock* clock = clockOwner.get();
    hm::World world(std::move(clockOwner));
    hm::SceneFiles::Install(world);
    world.LoadScene(0);
    frames = 0;
    for (; frames < 600; ++frames) {
      const HSystem* sys = HSystem::instance();
      if (sys && sys->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME) break;
      clock->Advance(kDelta);
      world.Step(kDelta);
    }
  }
  state.counters["frames"] = frames;
  hm::Prefs::SetCurrent(previous);
}
BENCHMARK(BM_BootToTitle)->Unit(benchmark::kMillisecond);

}  // namespace
