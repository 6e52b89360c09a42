// The map's scanner: its sections of two sweeps and a rest, the reset on return from the
// background, and a point's highlight filling behind the line and fading.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TriggerBox.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScanner.h"
#include "game/tutorial/HTutorialManager.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class MapScannerTest : public ProfileFixture {
 protected:
  MapScannerTest() {
    ControlMap2DScanner::Register();
    MapScanner::Register();
    HSystem::useMapEffect_Scanner = true;
    HTutorialManager::isTutorialPlay = false;
    sys().curSceneID = SceneID::Map;
    hm::SceneObject* mapObject = harness.Create("0BigMap");
    scan = mapObject->AddComponent<MapScanner>();
    hm::SceneObject* root = harness.Create("Scanner", mapObject->transform());
    line = harness.Create("Line", root->transform());
    sweep = line->AddComponent<hm::PositionTween>();
    sweep->from = {-700, 0, 0};
    sweep->to = {700, 0, 0};
    sweep->duration = 1.5f;
    sweep->ignoreTimeScale = false;
    sweep->SetEnabled(false);
    sweep->AddOnFinished([this](hm::PropertyTween&) { scan->OnFishishScan(); });
    line->AddComponent<hm::UITriggerBox>()->size = {8, 720, 0};
    line->SetActive(false);
    root->SetActive(false);
    scan->scanner = root;
    scan->scanner_line = line;
  }
  ~MapScannerTest() override { HSystem::useMapEffect_Scanner = false; }

  // The times (seconds from now) at which a sweep starts (the line appears or starts over), over
  // `seconds`.
  std::vector<float> SweepStarts(float seconds, float resetAt = -1.0f) {
    std::vector<float> starts;
    bool shown = line->activeSelf();
    float last = sweep->factor();
    for (int frame = 0; static_cast<float>(frame) * kDt < seconds; ++frame) {
      if (resetAt >= 0.0f && frame == static_cast<int>(resetAt / kDt)) scan->ResetScanner();
      harness.Step(1, kDt);
      const bool now = line->activeSelf();
      if (now && (!shown || sweep->factor() < last - 0.5f)) starts.push_back(static_cast<float>(frame) * kDt);
      shown = now;
      last = sweep->factor();
    }
    return starts;
  }

  MapScanner* scan = nullptr;
  hm::SceneObject* line = nullptr;
  hm::PositionTween* sweep = nullptr;
};

void ExpectTimes(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.1f) << what << " #" << i;
}

// A 1.5 s sweep gives sections every 13 s: two sweeps, then 10 s without the line.
TEST_F(MapScannerTest, SectionsOfTwoSweepsAndARest) {
  EXPECT_FLOAT_EQ(scan->SectionTime(), 13.0f);
  ExpectTimes(SweepStarts(30.0f), {0.0f, 1.5f, 13.0f, 14.5f, 26.0f, 27.5f}, "sections");
}

// Back from the background: the running sweep ends with the line hidden and the next section
// comes half a section later, its sweep's end hiding the line.
TEST_F(MapScannerTest, ResetWaitsHalfASection) {
  ExpectTimes(SweepStarts(19.0f, 0.5f), {0.0f, 7.0f}, "reset in the first sweep");
  EXPECT_FALSE(line->activeSelf());
}

TEST_F(MapScannerTest, OffWithoutTheEffectOrDuringTheTutorial) {
  for (const bool tutorial : {false, true}) {
    HSystem::useMapEffect_Scanner = tutorial;
    HTutorialManager::isTutorialPlay = tutorial;
    harness.Step(1, kDt);
    EXPECT_FALSE(scan->scanner->activeSelf()) << tutorial;
    EXPECT_FALSE(line->activeSelf()) << tutorial;
  }
  HTutorialManager::isTutorialPlay = false;
}

// A highlight touched by the line fills in proportion to the line's travel over 0.8 x 1.41 of its
// width, then fades; with the effect off it switches itself off.
TEST_F(MapScannerTest, HighlightFillsBehindTheLineThenFades) {
  HSystem::useMapEffect_Scanner = false;
  scan->SetEnabled(false);
  hm::SceneObject* glow = harness.Create("Hightlight2");
  glow->SetActive(false);
  auto* sprite = glow->AddComponent<hm::UISprite>();
  sprite->SetDimensions(60, 60);
  glow->AddComponent<hm::UITriggerBox>();
  auto* fade = glow->AddComponent<hm::AlphaTween>();
  fade->from = 1;
  fade->to = 0;
  fade->duration = 0.6f;
  auto* highlight = glow->AddComponent<ControlMap2DScanner>();
  glow->SetActive(true);
  EXPECT_FALSE(glow->activeSelf()) << "off with the effect off";

  HSystem::useMapEffect_Scanner = true;
  glow->SetActive(true);
  sweep->SetEnabled(false);
  line->transform()->SetLocalPosition({-200, 0, 0});
  scan->scanner->SetActive(true);
  line->SetActive(true);
  harness.Step(1, kDt);
  EXPECT_FALSE(fade->enabled());
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
  const float span = 60.0f * 0.8f * 1.41f;
  struct Step {
    float lineX, fill;
    bool filling;
  };
  EXPECT_FALSE(highlight->activeHightlight);
  for (const Step& s : {Step{-30, 0.0f, true}, Step{-30 + span * 0.5f, 0.5f, true}, Step{-30 + span * 1.2f, 1.0f, true},
                        Step{-30 + span * 1.3f, 1.0f, false}}) {
    line->transform()->SetLocalPosition({s.lineX, 0, 0});
    harness.Step(1, kDt);
    EXPECT_NEAR(sprite->fillAmount(), s.fill, 1e-3f) << s.lineX;
    EXPECT_EQ(highlight->activeHightlight, s.filling) << s.lineX;
  }
  EXPECT_FLOAT_EQ(highlight->start, -30.0f);
  EXPECT_TRUE(fade->enabled()) << "the fade plays";
}

}  // namespace
}  // namespace VIrizuzu::test
