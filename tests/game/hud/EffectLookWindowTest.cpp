// Under a display (xvfb-run in the suite) a flame and a blood hit from their templates burn and
// splash in front of the ward's wall, captured to the test folder (screens/effects.png) for a look;
// the HUD's rage bar shows its fill, and the tutorial's highlight its outline.
#include "BuildPaths.h"
#include <gtest/gtest.h>
#include "support/SourceContent.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimModule.h"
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
#include "engine/uidraw/UIDraw.h"
#include "game/battle/effects/EffectComponents.h"
#include "game/tutorial/HighlightNode.h"
#include "game/zombies/route/RouteMovers.h"
#include "game/world/effects/HitEffects.h"
#include "game/world/effects/SceneEffects.h"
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

// A 640 x 360 window drawing a UI root of 360 lines (one virtual pixel, one screen pixel) over black.
class UiLookWindow {
 public:
  explicit UiLookWindow(const char* title) : window_({640, 360, title, false}) {}
  ~UiLookWindow() {
    if (open_) window_.Close(h.world());
  }
  bool Open() {
    open_ = window_.Open(h.world());
    if (!open_) return false;
    hm::UIDrawSystem::Install(h.world());
    auto* camera = h.Create("Camera")->AddComponent<hm::Camera>();
    camera->clearFlags = hm::CameraClearFlags::SolidColor;
    camera->backgroundColor = hm::Color::Black();
    window_.onFrameDrawn = [this](hm::World&, std::int64_t) { shot = hm::ScreenCapture::CaptureScreenshotAsTexture(); };
    return true;
  }
  // The root, with `children` under it.
  hm::SceneObject* Root(nlohmann::json children = nlohmann::json::array()) {
    const nlohmann::json root = {
        {"name", "UI"},
        {"layer", 5},
        {"components", {{{"type", "UIRoot"}, {"manualHeight", 360}}, {{"type", "UICamera"}}}},
        {"children", std::move(children)}};
    return hm::Template::FromJson(root, "ui")->Instantiate(h.world());
  }
  // Draws `frames` frames; `shot` holds the last.
  void Draw(int frames) {
    for (int i = 0; i < frames; ++i) {
      EXPECT_TRUE(window_.BeginFrame(h.world()));
      h.Step();
      window_.EndFrame(h.world());
    }
  }
  int Count(const std::function<bool(hm::Color32)>& match) const {
    int n = 0;
    for (int y = 0; shot && y < shot->height(); ++y) {
      for (int x = 0; x < shot->width(); ++x) n += match(shot->GetPixel32(x, y)) ? 1 : 0;
    }
    return n;
  }
  static void Save(const char* name) {
    const auto path = std::filesystem::path(HM_TEST_TMP_DIR) / "screens" / name;
    std::filesystem::create_directories(path.parent_path());
    hm::ScreenCapture::CaptureScreenshot(path);
  }

  hm::Harness h;
  std::shared_ptr<hm::Texture2D> shot;

 private:
  hm::DesktopWindow window_;
  bool open_ = false;
};

// The HUD's rage bar as its template has it, drawn part-filled by the radial mesh over the ring's
// picture, captured to screens/rage-bar.png: four tenths of the disc show, the rest is swept away.
TEST(EffectLookWindow, TheRageBarShowsItsFillAsASweptPartOfTheRing) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  hm::test::SourceContent content;
  hm::RegisterRenderModule();
  hm::RegisterUiDrawModule();
  RegisterControlEffectComponents();
  std::ifstream file(std::filesystem::path(HM_SOURCE_CONTENT_DIR) / "Prefab/UI/MainUI.json");
  ASSERT_TRUE(file);
  const nlohmann::json hud = nlohmann::json::parse(file);
  nlohmann::json bar;
  const std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& n) {
    if (n.value("name", std::string()) == "PowBar") bar = n;
    for (const nlohmann::json& c : n.value("children", nlohmann::json::array())) find(c);
  };
  find(hud);
  ASSERT_TRUE(bar.is_object());
  bar["active"] = true;
  UiLookWindow look("rage bar");
  ASSERT_TRUE(look.Open());
  hm::SceneObject* ui = look.Root({bar});
  look.h.Step();
  auto* fill = ui->transform()->Find("PowBar")->sceneObject()->GetComponent<QuadRadianAnim>();
  ASSERT_NE(fill, nullptr);

  const auto ringPixels = [&](float value) {
    fill->setCircleAngle(value);
    look.Draw(3);
    return look.Count([](hm::Color32 c) { return c.r > 150 && c.g > 50 && c.g < 170 && c.b < 90; });
  };
  const int full = ringPixels(1.0f);
  const int part = ringPixels(0.4f);
  UiLookWindow::Save("rage-bar.png");
  const int empty = ringPixels(0.0f);
  EXPECT_GT(full, 5000) << "the whole disc of 48 pixels' radius";
  EXPECT_NEAR(static_cast<float>(part) / static_cast<float>(full), 0.4f, 0.06f);
  EXPECT_EQ(empty, 0);
}

// The tutorial's highlight from its template, shown over an area of 140 by 160: a yellow outline
// round the area and nothing inside, captured to screens/highlight.png.
TEST(EffectLookWindow, TheTutorialHighlightIsAnOutlineRoundItsArea) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  hm::test::SourceContent content;
  hm::RegisterRenderModule();
  hm::RegisterUiDrawModule();
  hm::RegisterAnimationModule();
  RegisterRouteComponents();
  HighlightNode::Register();
  UiLookWindow look("highlight");
  ASSERT_TRUE(look.Open());
  hm::SceneObject* ui = look.Root();
  const auto source = hm::Template::Load("Prefab/UI/GuiManager/_UICamera/HighlightNode");
  ASSERT_TRUE(source);
  hm::SceneObject* object = source->Instantiate(look.h.world());
  object->transform()->SetParent(ui->transform(), false);
  auto* node = object->GetComponent<HighlightNode>();
  ASSERT_NE(node, nullptr);
  node->Show(nullptr, 140, 160, 0, HighlightNode::Bottom, "");
  look.Draw(4);
  UiLookWindow::Save("highlight.png");
  ASSERT_NE(look.shot, nullptr);

  const auto yellow = [](hm::Color32 c) { return c.r > 200 && c.g > 150 && c.b < 120; };
  const auto at = [&](int x, int y) { return yellow(look.shot->GetPixel32(x, y)); };
  // About 600 pixels of outline, 5 wide.
  const int lit = look.Count(yellow);
  EXPECT_GT(lit, 2000);
  EXPECT_LT(lit, 4500);
  const int cx = look.shot->width() / 2, cy = look.shot->height() / 2;
  EXPECT_TRUE(at(cx - 70, cy) && at(cx + 70, cy)) << "the sides, 140 apart";
  EXPECT_TRUE(at(cx, cy - 80) && at(cx, cy + 80)) << "top and bottom, 160 apart";
  EXPECT_FALSE(at(cx, cy)) << "the area itself stays clear";
}

}  // namespace
}  // namespace VIrizuzu
