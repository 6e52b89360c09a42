// A twelve-pellet shotgun volley on one wall every frame: the surface takes five (the rest are
// dropped), moves and bursts the shared impact effect, and the particles are switched off again
// once dead. The counter "vs_quiet" is the frame's cost over a frame without the volley; the
// per-frame limit keeps it bounded however many pellets land. Argument 2 also builds each frame's
// drawing (a camera on the wall, the headless back end): the particles' quads with their sheet
// frames, colours and back-to-front order.
#include "BuildPaths.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "game/battle/effects/EffectComponents.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/HitEffects.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPellets = 12;
double g_quietFrameUs = 0.0;

void BM_WallVolley(benchmark::State& state) {
  const bool volley = state.range(0) != 0;
  const bool drawn = state.range(0) == 2;
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  hm::SetStderrLevel(hm::LogLevel::Error);
  hm::RegisterRenderModule();
  hm::RegisterPhysicsComponents();
  VIrizuzu::RegisterControlEffectComponents();
  hm::Resources::UnloadAll();
  VIrizuzu::ConfigManager::instance().gameConfigs.clear();
  hm::Harness h;
  h.Create("PAC")->AddComponent<VIrizuzu::ParticleActivatonController>();
  auto* registry = h.Create("ParticleEffects")->AddComponent<VIrizuzu::ParticleEffects>();
  if (const auto shared = hm::Template::Load("Effects/Eff_BulletHitWall_02")) {
    registry->effBulletHitWall_02 = shared->Instantiate(h.world())->GetComponent<VIrizuzu::EnvHitEff>();
  }
  auto* wallObject = h.Create("Wall");
  wallObject->AddComponent<hm::BoxCollider>()->SetSize({10, 4, 1});
  auto* wall = wallObject->AddComponent<VIrizuzu::ControlEffectObject>();
  std::unique_ptr<hm::RenderSystem> render;
  if (drawn) {
    render = std::make_unique<hm::RenderSystem>();
    h.world().AddSystem(render.get());
    hm::SceneObject* eye = h.Create("Camera");
    eye->AddComponent<hm::Camera>();
    eye->transform()->SetPosition({0, 0, -6});
  }
  h.Step(2, kFrame);
  const auto start = std::chrono::steady_clock::now();
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (volley) {
      for (int i = 0; i < kPellets; ++i) {
        wall->BeHit({static_cast<float>(i % 4) - 2.0f, static_cast<float>(i / 4) - 1.0f, -0.5f},
                    VIrizuzu::GunType::ShotGun, 6.0f);
      }
    }
    h.Step(1, kFrame);
    ++frames;
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
                    static_cast<double>(frames ? frames : 1);
  if (render) h.world().RemoveSystem(render.get());
  if (!volley) g_quietFrameUs = us;
  if (g_quietFrameUs > 0.0) state.counters["vs_quiet"] = us / g_quietFrameUs;
}
BENCHMARK(BM_WallVolley)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
