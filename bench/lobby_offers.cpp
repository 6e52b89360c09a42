// CPU per frame of the world map while a run-out rule-chosen starter offer 0 walks the offer rules
// every frame (every starter pack sold, so no rule finds a next offer), against the same map with
// no offer at all. The counter "vs_no_offer" is the ratio to the frame without an offer.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BuildPaths.h"
#include "HarnessFrames.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/config/ConfigOffers.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapStartup.h"
#include "game/offers/OfferRotation.h"
#include "game/offers/RecommendPackMng.h"
#include "game/shell/HSystem.h"
#include "game/startup/ShellComponents.h"

namespace {

using VIrizuzu::RecommendPackMng;

constexpr float kFrame = 1.0f / 60.0f;
double g_plainFrameUs = 0.0;  // measured by the first run (no offer)

VIrizuzu::HSystem& StartSystem(hm::Harness& h) {
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  hm::SetStderrLevel(hm::LogLevel::Error);
  VIrizuzu::RegisterShellComponents();
  hm::Resources::UnloadAll();
  VIrizuzu::ConfigManager::instance().gameConfigs.clear();
  hm::SceneObject* system = h.Create("System");
  auto* sys = system->AddComponent<VIrizuzu::HSystem>();
  h.world().MarkPersistent(system);
  VIrizuzu::ConfigManager::instance().Init();
  sys->curSceneID = VIrizuzu::SceneID::Map;
  sys->userData.isShowingPromoPack = true;
  return *sys;
}

// Offer 0 opened long ago and every starter offer sold out: each frame's trigger walks the rules.
void RunOutOfferZero(VIrizuzu::HSystem& sys) {
  VIrizuzu::ConfigManager::instance().recommendSystemType = VIrizuzu::RecommendSytem::TYPE2;
  const auto tables = sys.recommendPackManager().Tables(RecommendPackMng::STARTER);
  if (tables.promos) {
    for (const auto& row : tables.promos->GetAllConfig()) {
      if (row) sys.SetBoughtAllPackInPromoType(row->id, RecommendPackMng::STARTER);
    }
  }
  sys.userData.setCurPromo(0);
  sys.userData.lastTimeOpenPromoPack = hm::Clock::LocalTicks() - 30 * hm::kTicksPerDay;
}

void BM_LobbyOffers(benchmark::State& state) {
  const bool withOffer = state.range(0) != 0;
  hm::Harness h;
  VIrizuzu::HSystem& sys = StartSystem(h);
  if (withOffer) RunOutOfferZero(sys);
  else sys.userData.setCurPromo(-1);
  VIrizuzu::StartWorldMap(h.world());
  VIrizuzu::ControlMap2D* map = VIrizuzu::ControlMap2D::Existing();
  if (!map || !map->offerRotation()) {
    state.SkipWithError("no world map");
    return;
  }
  map->offerRotation()->LoadPromoPackageBinary();
  map->Show();
  h.Step(2, kFrame);
  const double us = bench_frames::MicrosPerFrame(state, h, kFrame);
  if (!withOffer) g_plainFrameUs = us;
  state.counters["offer_live"] = map->offerRotation()->promosCof ? 1.0 : 0.0;
  if (g_plainFrameUs > 0.0) state.counters["vs_no_offer"] = us / g_plainFrameUs;
}
BENCHMARK(BM_LobbyOffers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
