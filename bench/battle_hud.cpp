// CPU per frame of the HUD's world layers over a headless yard with 20 walkers: a floating health
// bar and a radar marker on every walker and a shot pop-up queued every frame, against the same
// yard without them. The two yards take turns, six rounds of 3,000 frames each, so both are timed
// over the same frames. The counter "vs_no_hud" is the ratio of the frame with the HUD layers
// ("hud_us") to the frame without them ("no_hud_us"). Goal: 1.25 or less.
#include "HarnessFrames.h"
#include "YardBench.h"
#include <benchmark/benchmark.h>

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

constexpr int kRounds = 6;
constexpr int kRoundFrames = 3000;

// One fresh yard, with the HUD layers or without, timed over its frames after the walkers' first 180.
double HudRound(bool withHud, int frames, double& walkers) {
  hm::Harness h;
  bench_yard::LoadYard(h, kFrame);
  hm::RegisterUiDrawModule();
  VIrizuzu::RegisterBattleComponents();
  auto* stage = h.world().CreateEngineHost("[ZombieStage]")->AddComponent<VIrizuzu::ZombieYardStage>();
  stage->walkersPerBox = 7;
  stage->walkerLimit = 20;
  h.Step(180, kFrame);
  HudLayers layers;
  if (withHud) {
    layers = MakeLayers(h);
    h.Step(2, kFrame);
    for (VIrizuzu::ZombieBase* z : VIrizuzu::LivingZombies()) layers.rada->CreateRadaEffect(z->sceneObject(), 0.0f);
  }
  VIrizuzu::EffectPoolManager* pool = VIrizuzu::EffectPoolManager::instance();
  // Listed once: a battle's shots name the zombie they hit, and nothing here kills one.
  std::vector<hm::Ref<VIrizuzu::ZombieBase>> shot;
  for (VIrizuzu::ZombieBase* z : VIrizuzu::LivingZombies()) shot.emplace_back(z);
  const double us = bench_frames::MicrosPerCall(frames, [&] {
    if (withHud) {
      for (const hm::Ref<VIrizuzu::ZombieBase>& z : shot) {
        if (z) pool->ShowHPBarZB(z->sceneObject(), 0.5f, VIrizuzu::ShowHPType::Total);
      }
      layers.popups->CreateShotEffect(VIrizuzu::ePopup::HeadShort10, {}, 10);
    }
    h.Step(1, kFrame);
  });
  walkers = static_cast<double>(VIrizuzu::LivingZombies().size());
  return us;
}

void BM_BattleHud(benchmark::State& state) {
  std::vector<double> us{0.0, 0.0};
  double walkers = 0.0;
  for (auto _ : state) {
    us = bench_frames::AlternatingRounds(2, kRounds, kRoundFrames,
                                         [&](int variant, int frames) { return HudRound(variant != 0, frames, walkers); });
  }
  state.counters["walkers"] = walkers;
  state.counters["no_hud_us"] = us[0];
  state.counters["hud_us"] = us[1];
  if (us[0] > 0.0) state.counters["vs_no_hud"] = us[1] / us[0];
}
BENCHMARK(BM_BattleHud)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
