// Under a display (xvfb-run in the suite) the options screen and the new-feature popup are drawn
// from their templates and captured; the captures land in the test folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "BuildPaths.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Root.h"
#include "engine/uidraw/UIDraw.h"
#include "game/map/ControlMap2D.h"
#include "game/shell/HSystem.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/TransitionManager.h"
#include "game/startup/StartComponents.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/SmallPopups.h"

namespace VIrizuzu::test {
namespace {

// Counts pixels that differ from the top-left corner's (the clear colour).
int DrawnPixels(const hm::Texture2D& shot) {
  // The corner pixel stands for the background, so the result means "drawn" just as long as
  // nothing covers (0, 0). If a widget reached that corner, its colour would become the reference
  // instead.
  const hm::Color32 clear = shot.GetPixel32(0, 0);
  int drawn = 0;
  // Samples every fourth pixel in both directions: a 1280 x 720 capture gives 320 x 180 = 57,600
  // samples. The threshold of 1000 in Capture is therefore in samples, about 16,000 screen pixels.
  for (int y = 0; y < shot.height(); y += 4) {
    for (int x = 0; x < shot.width(); x += 4) {
      const hm::Color32 c = shot.GetPixel32(x, y);
      if (c.r != clear.r || c.g != clear.g || c.b != clear.b) ++drawn;
    }
  }
  return drawn;
}

class ScreensWindowTest : public ::testing::Test {
 protected:
  // Builds a fresh world and window, hands the UI root's transform to build, runs the frames and
  // checks the last one. An ASSERT that fails inside build leaves just the lambda, so the frames
  // below still run after it.
  void Capture(const std::string& file, const std::function<void(hm::Transform&)>& build) {
    // The skip returns from Capture alone. The tests do nothing after calling it, so that is
    // enough to end them as skipped.
    if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
    // Has to run before build, which instantiates templates and then asks them for shell
    // components.
    RegisterShellComponents();
    hm::Harness h;
    h.Create("HSystem")->AddComponent<HSystem>()->curSceneID = SceneID::Map;
    hm::DesktopWindow window({1280, 720, "screens", false});
    ASSERT_TRUE(window.Open(h.world()));
    hm::UIDrawSystem::Install(h.world());
    hm::SceneObject* ui = h.Create("UI");
    ui->SetLayer(5);
    // The virtual height equals the window's 720 rows, so one UI unit covers one screen pixel.
    ui->AddComponent<hm::UIRoot>()->manualHeight = 720;
    ui->AddComponent<hm::UICamera>();
    build(*ui->transform());
    std::shared_ptr<hm::Texture2D> shot;
    // Each drawn frame replaces the previous texture, so shot ends up holding the last one. It
    // stays null if the callback never ran, which the assertion after the close catches.
    window.onFrameDrawn = [&](hm::World&, std::int64_t) { shot = hm::ScreenCapture::CaptureScreenshotAsTexture(); };
    // Thirty steps are half a second at 60 steps per second, so the capture shows the screen after
    // it has run for a while and not its first frame.
    for (int i = 0; i < 30; ++i) {
      ASSERT_TRUE(window.BeginFrame(h.world()));
      h.Step();
      window.EndFrame(h.world());
    }
    const auto path = std::filesystem::path(HM_TEST_TMP_DIR) / file;
    std::filesystem::create_directories(path.parent_path());
    // The file has to be written while the window is still open. It is for people to look at; the
    // pixel count uses shot.
    hm::ScreenCapture::CaptureScreenshot(path);
    window.Close(h.world());
    // Asserted after Close, so a failure here does not leave the window open.
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(DrawnPixels(*shot), 1000) << "the screen draws something";
  }
};

// Returns null when the template cannot be loaded, which callers assert on before use. The
// instance is made in the parent's own world and hangs below it.
hm::SceneObject* FromTemplate(const char* path, hm::Transform& parent) {
  auto source = hm::Template::Load(path);
  return source ? source->Instantiate(*parent.sceneObject()->world(), &parent) : nullptr;
}

TEST_F(ScreensWindowTest, OptionsScreenDraws) {
  Capture("screens/options.png", [](hm::Transform& ui) {
    hm::SceneObject* screen = FromTemplate("Prefab/UI/OptionController", ui);
    ASSERT_NE(screen, nullptr);
    // The instance comes straight from the template with no screen manager involved, so the test
    // has to show it itself.
    screen->GetComponent<OptionController>()->ShowMe();
  });
}

// The map scene's settings button, tapped: the options screen on its map face, made by the screen
// manager (here the UI root itself, so what it makes is drawn).
TEST_F(ScreensWindowTest, TheMapsSettingsButtonOpensTheOptionsScreen) {
  Capture("screens/map-options.png", [](hm::Transform& ui) {
    GuiManager* gui = ui.sceneObject()->AddComponent<GuiManager>();
    // The UICamera component sits on the UI root, so the root also serves as the manager's camera
    // object.
    gui->_UIcamera = ui.sceneObject();
    hm::SceneObject* lock = ui.sceneObject()->world()->CreateObject("lockAllControl", &ui);
    lock->SetActive(false);
    gui->lockAllControl = lock;
    hm::SceneObject* hud = FromTemplate(ControlMap2D::kPath, ui);
    ASSERT_NE(hud, nullptr);
    // countFrameClick is static and keeps its value from test to test. Setting it to the frame
    // before this one gives the tap the same starting point whatever ran earlier.
    ControlMap2D::countFrameClick = hm::Time::frameCount() - 1;
    hm::Transform* button = hud->transform()->Find("TopRight/BtnSetting");
    ASSERT_NE(button, nullptr);
    // The message goes directly to the button, with no pointer input or hit test. No frame is
    // stepped before the checks, so the screen has to be made and shown inside this call.
    hm::SendMessage(button->sceneObject(), "OnClick");
    // Passing true includes inactive objects, so a null here means the screen was never made,
    // while the next check tells whether it is showing.
    OptionController* options = ui.sceneObject()->GetComponentInChildren<OptionController>(true);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->sceneObject()->activeInHierarchy());
    // The same screen is titled GAME PAUSE when it opens over a battle, so the title proves which
    // face was chosen.
    EXPECT_EQ(options->title->text(), "SETTINGS");
  });
}

TEST_F(ScreensWindowTest, NewFeaturePopupDraws) {
  Capture("screens/newfeature.png", [](hm::Transform& ui) {
    hm::SceneObject* popup = FromTemplate("Prefab/UI/NewFeaturePopup", ui);
    ASSERT_NE(popup, nullptr);
    popup->GetComponent<NewFeaturePopup>()->Show(NewFeaturePopup::NewFeature::Endless);
  });
}

// The bar's red fill on the pixel row through the bar's middle: its first and last column.
struct Span {
  // Both stay -1 when no pixel of the row matches.
  int first = -1, last = -1;
};
// Gaps are not noticed: the span runs from the first matching column to the last, whatever lies
// between them.
Span FillSpan(const hm::Texture2D& shot, int row) {
  Span span;
  for (int x = 0; x < shot.width(); ++x) {
    const hm::Color32 c = shot.GetPixel32(x, row);
    // Red must be at least 140 with green and blue at most 90: (200, 40, 40) counts, while a light
    // grey (200, 200, 200) fails on green.
    if (c.r < 140 || c.g > 90 || c.b > 90) continue;
    if (span.first < 0) span.first = x;
    span.last = x;
  }
  return span;
}

// The loading screen of the system scene at a few percentages: the fill starts at the bar's left
// end and grows inside it (captures in test-tmp/screens).
TEST(ScreensWindowLoading, TheProgressFillStartsAtTheBarsLeftEndAndStaysInside) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  hm::RegisterUiDrawModule();
  RegisterShellComponents();
  hm::Harness h;
  const auto scene = hm::SceneFile::Load("Scenes/Splash");
  ASSERT_NE(scene, nullptr);
  scene->Build(h.world());
  hm::DesktopWindow window({1280, 720, "loading", false});
  ASSERT_TRUE(window.Open(h.world()));
  hm::UIDrawSystem::Install(h.world());
  // Only the loading screen: no fade over it and no logos.
  if (TransitionManager* overlay = TransitionManager::instance(); overlay && overlay->fadingTexture) {
    overlay->fadingTexture->sceneObject()->SetActive(false);
  }
  for (LogoController* logos : h.world().FindObjectsOfType<LogoController>()) logos->sceneObject()->SetActive(false);
  auto* loading = h.FindOne<LoadingManager>();
  ASSERT_TRUE(loading && loading->loadingCamera && loading->progressPanel);
  hm::UIProgressBar* bar = loading->progressPanel->progress.Get();
  ASSERT_NE(bar, nullptr);
  // The sprite on the bar's own object spans the full bar, so its rectangle is what the fill is
  // measured against.
  const auto* track = bar->sceneObject()->GetComponent<hm::UISprite>();
  const hm::UICamera* camera = hm::UICamera::FindFor(*bar->sceneObject());
  ASSERT_TRUE(track && camera);
  std::shared_ptr<hm::Texture2D> shot;
  window.onFrameDrawn = [&](hm::World&, std::int64_t) { shot = hm::ScreenCapture::CaptureScreenshotAsTexture(); };
  for (const int percent : {10, 50, 93}) {
    // Five frames per percentage, so the texture left in shot shows this value and not the
    // previous one.
    for (int i = 0; i < 5; ++i) {
      // No load is running here to switch the camera and panel on or to move the bar, so the test
      // sets all three before each step.
      loading->loadingCamera->SetActive(true);
      loading->progressPanel->sceneObject()->SetActive(true);
      bar->SetValue(static_cast<float>(percent) / 100.0f);
      ASSERT_TRUE(window.BeginFrame(h.world()));
      h.Step();
      window.EndFrame(h.world());
    }
    const auto path = std::filesystem::path(HM_TEST_TMP_DIR) / ("screens/loading-" + std::to_string(percent) + ".png");
    std::filesystem::create_directories(path.parent_path());
    hm::ScreenCapture::CaptureScreenshot(path);
    ASSERT_NE(shot, nullptr);
    // Both ends are taken at the bar's middle height and turned into screen pixels, the unit
    // FillSpan works in.
    const hm::Rect outer = track->worldRect();
    const hm::Vector2 left = camera->WorldToScreen({outer.xMin(), outer.center().y, 0});
    const hm::Vector2 right = camera->WorldToScreen({outer.xMax(), outer.center().y, 0});
    const Span span = FillSpan(*shot, static_cast<int>(left.y));
    // With ends at 340 and 940, 50 percent gives 340 + 600 * 0.5 = 640.
    const float expectedEnd = left.x + (right.x - left.x) * static_cast<float>(percent) / 100.0f;
    EXPECT_NEAR(span.first, left.x, 3.0f) << percent << "%";
    EXPECT_NEAR(span.last, expectedEnd, 4.0f) << percent << "%";
    // One-sided on purpose: it catches a fill running out of the bar, whatever the expected end
    // was.
    EXPECT_LE(span.last, right.x + 1.0f) << percent << "%";
  }
  window.Close(h.world());
}

}  // namespace
}  // namespace VIrizuzu::test
