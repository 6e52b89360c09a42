// The loading screen's widgets: the progress panel's caption and callbacks, the tip panel and the
// mini loading bar.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/config/TextsTables.h"
#include "game/shell/loading/LoadingScreen.h"

namespace VIrizuzu::test {
namespace {

// A progress source whose value and status the test sets by hand, so each refresh of the panel
// sees exactly the state written before it.
class FixedProgress : public IProgressable {
 public:
  float GetProgress() override { return value; }
  ProgressableStatus GetProgressStatus() override { return status; }
  float value = 0;
  ProgressableStatus status = ProgressableStatus::Pending;
};

// Assembles a panel with a slider, a caption and a detail line, and counts its two finish
// callbacks separately, because followed and manual progress report their end through different
// events.
class LoadingScreenTest : public ::testing::Test {
 protected:
  LoadingScreenTest() {
    hm::SceneObject* object = h.Create("Progress");
    panel = object->AddComponent<UILoadingController>();
    panel->progress = h.Create("Slider", object->transform())->AddComponent<hm::UIProgressBar>();
    panel->caption = h.Create("Caption", object->transform())->AddComponent<hm::UILabel>();
    panel->curLoadText = h.Create("Line", object->transform())->AddComponent<hm::UILabel>();
    panel->onDownloadFinished.Subscribe([this] { ++finished; });
    panel->onManualDownloadFinish.Subscribe([this] { ++manualFinished; });
  }
  hm::Harness h;
  hm::Ref<UILoadingController> panel;
  int finished = 0, manualFinished = 0;
};

TEST_F(LoadingScreenTest, FollowedProgressRefreshesOnlyOnChangeAndReportsTheEndOnce) {
  FixedProgress source;
  // The panel works with the address of this local, so later changes to the source are seen at the
  // next UpdateAll without setting it again.
  panel->SetObject(&source);
  EXPECT_EQ(panel->caption->text(), "Loading . . .");
  source.value = 0.5f;
  source.status = ProgressableStatus::Running;
  panel->UpdateAll();
  EXPECT_EQ(panel->caption->text(), "Loading . . . [FF0000]50%");
  // A marker text shows whether the caption is written again: a refresh with the same value and
  // status would otherwise produce identical text and go unnoticed.
  panel->caption->SetText("untouched");
  panel->UpdateAll();
  EXPECT_EQ(panel->caption->text(), "untouched") << "unchanged progress and status change nothing";
  panel->curLoadText->SetText("tables");
  source.value = 1;
  source.status = ProgressableStatus::Finished;
  panel->UpdateAll();
  // The second refresh sees the same finished state and must not raise the callback again.
  panel->UpdateAll();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(panel->curLoadText->text(), "");
}

TEST_F(LoadingScreenTest, ManualModeCapsTheValueAndRaisesItsCallbackOnce) {
  panel->isManualProcess = true;
  // Manual mode needs no source; the value comes from SetManualProcess instead.
  panel->SetObject(nullptr);
  panel->SetManualProcess(0.25f);
  panel->SetDetailDownload("3/12 MB");
  panel->UpdateAll();
  EXPECT_EQ(panel->caption->text(), " . . . [FF0000]25% [D6D46D]( 3/12 MB )");
  panel->SetManualProcess(1.5f);
  // Values above 1 are cut to 1, so 1.5 counts as complete and cannot show 150%. The two refreshes
  // below still raise the callback only once.
  EXPECT_EQ(panel->manualProcessValue, 1.0f);
  panel->UpdateAll();
  panel->UpdateAll();
  EXPECT_EQ(manualFinished, 1);
  EXPECT_EQ(panel->curStatus, ProgressableStatus::Finished);
}

TEST_F(LoadingScreenTest, APanelWithoutASliderIgnoresRefreshes) {
  FixedProgress source;
  source.value = 1;
  source.status = ProgressableStatus::Finished;
  // Without a slider the refresh does nothing at all, so even a source that is already finished
  // does not raise the callback.
  panel->progress = nullptr;
  panel->SetObject(&source);
  panel->UpdateAll();
  EXPECT_EQ(finished, 0);
}

TEST(LoadingTips, TheObjectAtPositionIShowsTipIPlusOneAndFadesIn) {
  hm::Harness h;
  hm::SceneObject* object = h.Create("Tips");
  object->AddComponent<hm::UIPanel>();
  auto* tips = object->AddComponent<LoadingTipCotroller>();
  for (int i = 0; i < 3; ++i) tips->tip.emplace_back(h.Create("Tip" + std::to_string(i + 1), object->transform()));
  h.Step();
  ConfigLoadingTipRecord record;
  // Tip IDs count from 1 and the list from 0, so ID 2 selects tip[1].
  record.ID = 2;
  tips->MyEnable(record);
  EXPECT_FALSE(tips->tip[0]->activeSelf());
  EXPECT_TRUE(tips->tip[1]->activeSelf());
  EXPECT_FALSE(tips->tip[2]->activeSelf());
  ASSERT_TRUE(tips->panel);
  EXPECT_EQ(tips->panel->alpha(), 0.0f);
  h.Step(90);  // 1.5 s of the 3 s fade
  // At 60 frames a second, 90 frames are 1.5 s, half of the 3 s fade, hence an alpha near 0.5. The
  // tolerance allows for a frame either way.
  EXPECT_NEAR(tips->panel->alpha(), 0.5f, 0.02f);

  record.ID = 9;  // no such tip object
  tips->MyEnable(record);
  // An ID beyond the three tips hides them all but leaves the panel itself active; only MyDisable
  // turns that off.
  EXPECT_TRUE(object->activeSelf());
  for (const auto& t : tips->tip) EXPECT_FALSE(t->activeSelf());
  tips->MyDisable();
  EXPECT_FALSE(object->activeSelf());
}

TEST(MiniLoading, TheFirstTotalHoldsUntilResetAndTheBarStopsAtTheTotal) {
  hm::Harness h;
  hm::SceneObject* object = h.Create("Mini");
  auto* bar = object->AddComponent<HMiniLoading>();
  bar->foreground = h.Create("Fill", object->transform())->AddComponent<hm::UISprite>();
  h.Step();
  EXPECT_EQ(bar->foreground->fillAmount(), 0.0f);
  bar->SetValueTotal(10);
  // The second total is ignored while one is held, so the bar keeps measuring against 10, and a
  // running value of 5 fills half of it.
  bar->SetValueTotal(20);
  EXPECT_EQ(bar->fValueTotal, 10.0f);
  bar->RequestShowLoading();
  bar->SetRunningValue(5);
  h.Step();
  EXPECT_FLOAT_EQ(bar->foreground->fillAmount(), 0.5f);
  bar->SetRunningValue(10);
  h.Step();
  // Reaching the total, 10 of 10, ends the request by itself on the next frame.
  EXPECT_FALSE(bar->isRequestShowLoading);
  // Resetting releases the held total; only then is 20 accepted.
  bar->ResetCurrent();
  bar->SetValueTotal(20);
  EXPECT_EQ(bar->fValueTotal, 20.0f);
}

}  // namespace
}  // namespace VIrizuzu::test
