// CPU per frame of the HUD's world layers over a headless yard with 20 walkers: a floating health
// bar and a radar marker on every walker and a shot pop-up queued every frame, against the same
// yard without them. The counter "vs_no_hud" is the ratio to the frame without the HUD layers, over the
// same frames of a yard of the same seed. Goal: vs_no_hud at most 1.25.
#include "HarnessFrames.h"
#include "YardBench.h"
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/BattleScene.h"
#include "game/battle/hud/HudBars.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/zombies/ShotCasts.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/dev/ZombieYardStage.h"
#include "game/world/EffectPoolManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
bench_yard::SeedBaselines g_plainFrames;  // the frames without HUD layers

struct HudLayers {
  VIrizuzu::Rada* rada = nullptr;
  VIrizuzu::ShotPopup* popups = nullptr;
};

HudLayers MakeLayers(hm::Harness& h) {
  HudLayers layers;
  auto* marker = h.Create("Marker");
  marker->AddComponent<hm::UISprite>();
  marker->AddComponent<VIrizuzu::RadaObjectController>();
  marker->SetActive(false);
  layers.rada = h.Create("Rada")->AddComponent<VIrizuzu::Rada>();
  layers.rada->itemPrefab = marker;
  layers.popups = h.Create("ShotPopup")->AddComponent<VIrizuzu::ShotPopup>();
  auto* head = h.Create("HeadShot", layers.popups->transform());
  head->AddComponent<hm::UILabel>()->SetText("HEAD SHOT");
  head->SetActive(false);
  layers.popups->HeadShot = head;
  layers.popups->Init();
  return layers;
}

void BM_BattleHud(benchmark::State& state) {
  const bool withHud = state.range(0) != 0;
  const std::int64_t seed = state.range(1);
  bench_yard::SeedYard(seed);
  hm::Harness h;
  bench_yard::LoadYard(h, kFrame);
  hm::RegisterUiDrawModule();
  VIrizuzu::RegisterBattleComponents();
  auto* stage = h.world().CreateEngineHost("[ZombieStage]")->AddComponent<VIrizuzu::ZombieYardStage>();
  stage->walkersPerBox = 7;
  stage->walkerLimit = 20;
  h.Step(180, kFrame);
  HudLayers layers;
  if (withHud) layers = MakeLayers(h);
  h.Step(2, kFrame);
  if (withHud) {
    for (VIrizuzu::ZombieBase* z : VIrizuzu::LivingZombies()) layers.rada->CreateRadaEffect(z->sceneObject(), 0.0f);
  }
  VIrizuzu::EffectPoolManager* pool = VIrizuzu::EffectPoolManager::instance();
  // Listed once: a battle's shots name the zombie they hit, and nothing here kills one.
  std::vector<hm::Ref<VIrizuzu::ZombieBase>> shot;
  for (VIrizuzu::ZombieBase* z : VIrizuzu::LivingZombies()) shot.emplace_back(z);
  const double us = bench_frames::MicrosPerIteration(state, [&] {
    if (withHud) {
      for (const hm::Ref<VIrizuzu::ZombieBase>& z : shot) {
        if (z) pool->ShowHPBarZB(z->sceneObject(), 0.5f, VIrizuzu::ShowHPType::Total);
      }
      layers.popups->CreateShotEffect(VIrizuzu::ePopup::HeadShort10, {}, 10);
    }
    h.Step(1, kFrame);
  });
  const std::optional<double> plain = g_plainFrames.Against(!withHud, seed, us);
  state.counters["walkers"] = static_cast<double>(VIrizuzu::LivingZombies().size());
  if (plain) state.counters["vs_no_hud"] = us / *plain;
}
BENCHMARK(BM_BattleHud)->Apply([](auto* b) { bench_yard::PairedArgs(b, 2); })->Unit(benchmark::kMicrosecond);

}  // namespace
