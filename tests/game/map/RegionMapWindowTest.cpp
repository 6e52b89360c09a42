// Under a display (xvfb-run in the suite) the region map is drawn from its template, region 1 with
// its icons and the locked region 2, and captured into the test folder for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/uidraw/UIDraw.h"
#include "game/map/SpecOpsIntro.h"
#include "tests/game/map/RegionMapFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

class RegionMapWindowTest : public RegionMapTest {
 protected:
  // Opens the region map on region `region` and captures the window into `file`; the share of
  // sampled pixels that are not the clear colour. Needs a display.
  float Capture(const std::string& file, int region, const std::function<void()>& then = {}) {
    hm::DesktopWindow window({1280, 720, "region map", false});
    EXPECT_TRUE(window.Open(harness.world()));
    hm::UIDrawSystem::Install(harness.world());
    gui->_UIcamera = AddUIRoot(harness);
    RegionMap& map = Open();
    map.ChangeRegion(region, true);
    if (then) then();
    std::shared_ptr<hm::Texture2D> shot;
    window.onFrameDrawn = [&](hm::World&, std::int64_t) { shot = hm::ScreenCapture::CaptureScreenshotAsTexture(); };
    for (int i = 0; i < (then ? 160 : 40); ++i) {
      EXPECT_TRUE(window.BeginFrame(harness.world()));
      harness.Step();
      window.EndFrame(harness.world());
    }
    const auto path = std::filesystem::path(HM_TEST_TMP_DIR) / file;
    std::filesystem::create_directories(path.parent_path());
    hm::ScreenCapture::CaptureScreenshot(path);
    window.Close(harness.world());
    if (!shot) return 0;
    const hm::Color32 clear = shot->GetPixel32(0, 0);
    int drawn = 0, all = 0;
    for (int y = 0; y < shot->height(); y += 8) {
      for (int x = 0; x < shot->width(); x += 8) {
        const hm::Color32 c = shot->GetPixel32(x, y);
        drawn += c.r != clear.r || c.g != clear.g || c.b != clear.b;
        ++all;
      }
    }
    return static_cast<float>(drawn) / static_cast<float>(all);
  }
};

TEST_F(RegionMapWindowTest, RegionOneWithItsIconsDraws) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  sys().userData.regionStoreDatas.front().curmainmisson = 13;
  EXPECT_GT(Capture("screens/region-map.png", 1), 0.3f) << "the picture and panels cover the screen";
}

TEST_F(RegionMapWindowTest, TheLockedRegionDraws) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  EXPECT_GT(Capture("screens/region-map-locked.png", 2), 0.3f);
}

TEST_F(RegionMapWindowTest, TheSpecialOperationsIntroDraws) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  sys().userData.regionStoreDatas.front().curmainmisson = 30;
  sys().userData.regionStoreDatas.front().curspecialmission = 2;
  const float drawn = Capture("screens/special-operations.png", 1, [] { SpecOpsIntro::instance()->ShowIntroSpecOps(1, 2); });
  EXPECT_GT(drawn, 0.3f);
  EXPECT_TRUE(SpecOpsIntro::instance()->btnnext->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
