// Under a display (xvfb-run in the suite) the result screen of a won battle is drawn from its
// template with full reward rows and captured to the test folder for a look.
#include <gtest/gtest.h>


#include <filesystem>
#include <memory>

#include "BuildPaths.h"
#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Root.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/BattleScene.h"
#include "game/battle/result/ResultView.h"

namespace VIrizuzu::test {
namespace {

using K = eTypeLuckyGift;

TEST(ResultWindow, WonResultDrawsItsRows) {
  // Checked before anything is registered or opened, so a machine without a display reports a skip
  // instead of a failure at window.Open.
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  hm::RegisterRenderModule();
  hm::RegisterUiDrawModule();
  hm::RegisterTweenComponents();
  RegisterBattleComponents();
  hm::Harness h;
  hm::DesktopWindow window({1280, 720, "result", false});
  ASSERT_TRUE(window.Open(h.world()));
  hm::UIDrawSystem::Install(h.world());
  hm::SceneObject* ui = h.Create("UI");
  ui->SetLayer(5);
  ui->AddComponent<hm::UIRoot>()->manualHeight = 720;
  ui->AddComponent<hm::UICamera>();
  auto source = hm::Template::Load(ResultView::kScreenPath);
  ASSERT_NE(source, nullptr);
  ResultView* view = source->Instantiate(h.world(), ui->transform())->GetComponent<ResultView>();
  ASSERT_NE(view, nullptr);
  view->ShowMain("MISSION COMPLETE", "Mission 1", true);
  view->SetCounters(14, 6, 2);
  view->FillRow(ResultView::kItemDrop, {{K::Consumable, 0, 2, 0, false}, {K::Boost, 1, 1, 0, false}});
  view->FillRow(ResultView::kTotal, {{K::GameMoney, 0, 1250, 1250, true}, {K::PayMoney, 0, 15, 15, true},
                                     {K::EXP, 0, 120, 0, false}});
  view->ShowQuit("TOUCH TO CONTINUE");
  std::shared_ptr<hm::Texture2D> shot;
  // Each drawn frame replaces the last, so after the loop shot holds the final one. It stays null
  // until the first callback runs.
  window.onFrameDrawn = [&](hm::World&, std::int64_t) { shot = hm::ScreenCapture::CaptureScreenshotAsTexture(); };
  // The won title's burst: orange sparks, unlike anything else on the screen.
  const auto sparks = [&shot] {
    // A null shot ends the outer loop at once and gives 0. The bounds are strict: a pixel of (240,
    // 150, 40) counts, while one with red at exactly 220 does not.
    int n = 0;
    for (int y = 0; shot && y < shot->height(); ++y) {
      for (int x = 0; x < shot->width(); ++x) {
        const hm::Color32 c = shot->GetPixel32(x, y);
        if (c.r > 220 && c.g > 110 && c.g < 190 && c.b < 70) ++n;
      }
    }
    return n;
  };
  int sparksBefore = -1;
  for (int i = 0; i < 90; ++i) {
    // Frames 0 to 83 let the screen play in. The count taken here therefore comes from frame 83,
    // and the burst then has the six frames 84 to 89 to show itself.
    if (i == 84) {
      sparksBefore = sparks();
      view->FinishScaleTitle();
    }
    ASSERT_TRUE(window.BeginFrame(h.world()));
    h.Step();
    window.EndFrame(h.world());
  }
  // Comparing with the earlier count cancels any orange that was already on the screen; only more
  // than 200 additional pixels pass.
  EXPECT_GT(sparks(), sparksBefore + 200) << "the burst of the won title shows";
  const auto path = std::filesystem::path(HM_TEST_TMP_DIR) / "screens/result.png";
  std::filesystem::create_directories(path.parent_path());
  hm::ScreenCapture::CaptureScreenshot(path);
  window.Close(h.world());
  // The sparks lambda tolerates a null shot, but the loops below dereference it, so the test has
  // to stop here if no frame was captured.
  ASSERT_NE(shot, nullptr);
  // The gold title and row captions are drawn.
  int gold = 0;
  // Every second pixel in both directions is sampled, about a quarter of the picture, so 100 hits
  // stand for roughly 400 gold pixels. The blue limit keeps white text out of the count.
  for (int y = 0; y < shot->height(); y += 2) {
    for (int x = 0; x < shot->width(); x += 2) {
      const hm::Color32 c = shot->GetPixel32(x, y);
      if (c.r > 180 && c.g > 140 && c.b < 140) ++gold;
    }
  }
  EXPECT_GT(gold, 100) << "the title and captions show";
}

}  // namespace
}  // namespace VIrizuzu::test
