// Under a display (xvfb-run in the suite) a flame and a blood hit from their templates burn and
// splash in front of the ward's wall, captured to the test folder (screens/effects.png) for a look.
#include "BuildPaths.h"
#include <gtest/gtest.h>
#include "support/SourceContent.h"

#include <filesystem>

#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "game/battle/effects/EffectComponents.h"
#include "game/world/effects/HitEffects.h"
#include "game/battle/effects/ShotProjectiles.h"

namespace VIrizuzu {
namespace {

TEST(EffectLookWindow, FlameBurnsAndBloodSplashesBeforeTheWall) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  hm::test::SourceContent content;
  hm::RegisterRenderModule();
  hm::RegisterPhysicsComponents();
  RegisterControlEffectComponents();
  hm::Harness h;
  hm::DesktopWindow window({640, 360, "effects", false});
  ASSERT_TRUE(window.Open(h.world()));
  auto* camera = h.Create("Camera")->AddComponent<hm::Camera>();
  camera->clearFlags = hm::CameraClearFlags::SolidColor;
  camera->backgroundColor = hm::Color::Black();
  // The ward at night: only a dim ambient light on the wall.
  hm::RenderSettings::SetAmbientLight({0.25f, 0.25f, 0.28f, 1});
  hm::SceneObject* wall = hm::CreatePrimitive(hm::PrimitiveType::Cube, &h.world());
  wall->transform()->SetPosition({0, 0, 6});
  wall->transform()->SetLocalScale({20, 10, 0.5f});
  if (auto ward = hm::Material::Load("Scenes/HospitalWall")) wall->GetComponent<hm::MeshRenderer>()->SetSharedMaterial(ward);

  const auto make = [&h](const char* path, hm::Vector3 at) {
    const auto source = hm::Template::Load(path);
    hm::SceneObject* o = source ? source->Instantiate(h.world()) : nullptr;
    if (o) o->transform()->SetPosition(at);
    return o;
  };
  hm::SceneObject* fire = make("Effects/EF_Flame", {-1.2f, -0.5f, 3});
  hm::SceneObject* blood = make("Effects/Eff_BeShot_01", {1.2f, 0, 3});
  ASSERT_TRUE(fire && blood);
  // Rising slowly, so it stays in view while it burns.
  fire->GetComponent<Flame>()->Init(fire->transform()->position() + hm::Vector3{0, 0.3f, 0}, 1, false, false);
  auto* hit = blood->GetComponent<ImpactEffect>();
  ASSERT_NE(hit, nullptr);

  std::shared_ptr<hm::Texture2D> shot;
  window.onFrameDrawn = [&](hm::World&, std::int64_t) { shot = hm::ScreenCapture::CaptureScreenshotAsTexture(); };
  for (int i = 0; i < 24; ++i) {
    ASSERT_TRUE(window.BeginFrame(h.world()));
    if (i % 8 == 1) hit->Emit();
    h.Step();
    window.EndFrame(h.world());
  }
  const auto path = std::filesystem::path(HM_TEST_TMP_DIR) / "screens/effects.png";
  std::filesystem::create_directories(path.parent_path());
  hm::ScreenCapture::CaptureScreenshot(path);
  window.Close(h.world());
  ASSERT_NE(shot, nullptr);
  // Fire on the left half (bright orange to yellow), blood on the right (deep red).
  int flame = 0, red = 0;
  for (int y = 0; y < shot->height(); ++y) {
    for (int x = 0; x < shot->width(); ++x) {
      const hm::Color32 c = shot->GetPixel32(x, y);
      if (x < shot->width() / 2 && c.r > 200 && c.g > 60 && c.b < 120 && c.r > c.b + 100) ++flame;
      if (x > shot->width() / 2 && c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b) ++red;
    }
  }
  EXPECT_GT(flame, 300) << "the flame burns";
  EXPECT_GT(red, 100) << "the blood splashes";
  hm::RenderSettings::Reset();
}

}  // namespace
}  // namespace VIrizuzu
