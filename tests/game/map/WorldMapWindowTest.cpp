// Under a display (xvfb-run) the world map is drawn from its template, a battle load frees its
// picture's memory and the window's copy of it, and back on the map it looks as it did.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "BuildPaths.h"
#include "engine/assets/Resources.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/uidraw/UIDraw.h"
#include "game/map/BoTextureDu.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapServices.h"
#include "game/map/MapStartup.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

class WorldMapWindowTest : public ProfileFixture {
 protected:
  WorldMapWindowTest() {
    RegisterShellComponents();
    gui = AddScreenManager(harness);
    sys().curSceneID = SceneID::Map;
  }
  ~WorldMapWindowTest() override {
    UninstallWorldMapServices(&sys());
    ScreenNeighbours::Install(nullptr);
  }
  // Runs `frames` frames in the window; the last one's picture.
  std::shared_ptr<hm::Texture2D> Frames(hm::DesktopWindow& window, int frames) {
    std::shared_ptr<hm::Texture2D> shot;
    window.onFrameDrawn = [&](hm::World&, std::int64_t) { shot = hm::ScreenCapture::CaptureScreenshotAsTexture(); };
    for (int i = 0; i < frames; ++i) {
      EXPECT_TRUE(window.BeginFrame(harness.world()));
      harness.Step();
      window.EndFrame(harness.world());
    }
    window.onFrameDrawn = {};
    return shot;
  }

  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
};

// The share of sampled pixels that differ between two captures of one size.
float Differing(const hm::Texture2D& a, const hm::Texture2D& b) {
  int differ = 0, all = 0;
  for (int y = 0; y < a.height(); y += 4) {
    for (int x = 0; x < a.width(); x += 4) {
      const hm::Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
      differ += p.r != q.r || p.g != q.g || p.b != q.b;
      ++all;
    }
  }
  return static_cast<float>(differ) / static_cast<float>(all);
}

TEST_F(WorldMapWindowTest, AfterABattleTheMapLooksAsItDidBefore) {
  if (!hm::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  hm::DesktopWindow window({1280, 720, "world map", false});
  ASSERT_TRUE(window.Open(harness.world()));
  hm::UIDrawSystem::Install(harness.world());
  gui->_UIcamera = AddUIRoot(harness);
  StartWorldMap(harness.world());
  ControlMap2D* map = ControlMap2D::Existing();
  ASSERT_NE(map, nullptr);
  map->LoadingSceneEnd();
  const auto before = Frames(window, 60);
  const auto* textures = map->sceneObject()->GetComponent<BoTextureDu>();
  ASSERT_TRUE(textures && textures->mainTextures().size() == 1);
  const auto picture = textures->mainTextures()[0];

  sys().curSceneID = SceneID::Hospital;
  map->LoadingSceneStart();
  hm::Resources::UnloadUnusedAssets();  // as a battle loading sweeps
  map->LoadingSceneEnd();
  // Past the second and past the window's eviction of pictures nobody draws.
  Frames(window, 200);
  EXPECT_FALSE(picture->pixelsResident());

  sys().curSceneID = SceneID::Map;
  map->LoadingSceneEnd();
  const auto after = Frames(window, 60);
  const auto path = std::filesystem::path(HM_TEST_TMP_DIR) / "screens" / "world-map-after-battle.png";
  std::filesystem::create_directories(path.parent_path());
  hm::ScreenCapture::CaptureScreenshot(path);
  window.Close(harness.world());
  ASSERT_TRUE(before && after);
  EXPECT_TRUE(picture->pixelsResident());
  EXPECT_LT(Differing(*before, *after), 0.01f) << "the map's picture is back as it was";
}

}  // namespace
}  // namespace VIrizuzu::test
