// Frames per second of a demo scene with 30 skinned characters: ground, a light, fog, and each
// character a two-bone capsule bending every frame (CPU skinning, one draw each). Under a display
// (xvfb-run -a -s "-screen 0 1280x720x24") the frames go through the GL back end into a window;
// without one only the frame building runs (the null back end). A reference figure, not a gate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"

namespace hm {
namespace {

std::shared_ptr<Mesh> TwoBoneCapsule() {
  auto mesh = Primitives::Capsule(0.4f, 1.8f, 24, 8);
  std::vector<BoneWeight> weights(mesh->vertexCount());
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Blend from the lower bone to the upper one across the middle.
    const float t = Mathf::Clamp01(mesh->vertices()[i].y + 0.5f);
    weights[i].boneIndex = {0, 1, 0, 0};
    weights[i].weight = {1.0f - t, t, 0, 0};
  }
  mesh->SetBoneWeights(std::move(weights));
  mesh->SetBindposes({Matrix4x4(), Matrix4x4()});
  return mesh;
}

struct DemoScene {
  Harness h;
  std::vector<Transform*> upperBones;

  DemoScene() {
    SceneObject* cam = h.Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 3, -12});
    cam->transform()->SetEulerAngles({12, 0, 0});
    cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    SceneObject* sun = h.Create("Directional light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    SceneObject* ground = CreatePrimitive(PrimitiveType::Plane, &h.world());
    ground->transform()->SetLocalScale({4, 1, 4});
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Exponential);
    RenderSettings::SetFogDensity(0.02f);

    const auto mesh = TwoBoneCapsule();
    auto skin = std::make_shared<Material>();
    skin->SetColor({0.45f, 0.6f, 0.4f, 1});
    for (int i = 0; i < 30; ++i) {
      SceneObject* body = h.Create("Zombie");
      body->transform()->SetPosition({static_cast<float>(i % 6) * 2.0f - 5.0f, 0.9f, static_cast<float>(i / 6) * 2.5f});
      SceneObject* lower = h.Create("Bip001", body->transform());
      SceneObject* upper = h.Create("Bip001 Spine", lower->transform());
      auto* r = body->AddComponent<SkinnedMeshRenderer>();
      r->SetSharedMesh(mesh);
      r->SetBones({lower->transform(), upper->transform()});
      r->SetSharedMaterial(skin);
      upperBones.push_back(upper->transform());
    }
  }

  void Animate(std::int64_t frame) {
    const float a = 20.0f * std::sin(static_cast<float>(frame) * 0.1f);
    for (Transform* b : upperBones) b->SetLocalEulerAngles({a, 0, a * 0.5f});
  }
};

void BM_RenderDemo30Skinned(benchmark::State& state) {
  SetStderrLevel(LogLevel::Warning);
  DemoScene scene;
  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<RenderSystem> headless;
  if (DesktopWindow::DisplayAvailable()) {
    QualitySettings::SetVSyncCount(0);
    DesktopWindowOptions o;
    o.capFrameRate = false;
    window = std::make_unique<DesktopWindow>(o);
    if (!window->Open(scene.h.world())) {
      state.SkipWithError("the window could not be opened");
      return;
    }
  } else {
    headless = std::make_unique<RenderSystem>();
    scene.h.world().AddSystem(headless.get());
  }
  std::int64_t frame = 0;
  for (auto _ : state) {
    scene.Animate(++frame);
    if (window) window->BeginFrame(scene.h.world());
    scene.h.Step();
    if (window) window->EndFrame(scene.h.world());
  }
  if (window) window->Close(scene.h.world());
  if (headless) scene.h.world().RemoveSystem(headless.get());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(window ? "GL window" : "headless frame building");
  RenderSettings::Reset();
  QualitySettings::Reset();
}
BENCHMARK(BM_RenderDemo30Skinned)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hm
