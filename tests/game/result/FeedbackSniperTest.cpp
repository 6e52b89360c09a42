// The sniper questionnaire: queued once for the world map by the win that takes the sniper
// counter past its last mission, answered with stars, and never again once answered or declined.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleScene.h"
#include "game/battle/result/ControlResult.h"
#include "game/battle/result/GuiFeedBackSniper.h"
#include "game/shell/screens/PopupController.h"
#include "tests/game/result/ResultFixture.h"

namespace VIrizuzu::test {
namespace {

using P = PopupController;

class FeedbackSniper : public ResultFixture {
 protected:
  FeedbackSniper() {
    RegisterBattleComponents();
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    harness.Step();
    sys().missiontype = MissionType::Sniper;
  }
  bool Queued() const { return queue->HavePopup(P::DISPLAY_TYPE::WORLDMAP, P::POPUP_NAME::FEEDBACKSNIPER); }
  PopupController* queue = nullptr;
};

TEST(FeedbackSniperQueue, OnlyTheWinPastTheLastSniperMissionQueuesIt) {
  for (const auto& [before, queued] : {std::pair{9, false}, std::pair{10, true}}) {
    Battle b;
    RegisterBattleComponents();
    PopupController* queue = b.harness.Create("PopupController")->AddComponent<PopupController>();
    b.harness.Step();
    b.sys().missiontype = MissionType::Sniper;
    b.sys().userData.CurMissionSniper = before;
    b.EndAndSettle(true);
    EXPECT_EQ(b.sys().userData.CurMissionSniper, 10) << before;
    EXPECT_EQ(queue->HavePopup(P::DISPLAY_TYPE::WORLDMAP, P::POPUP_NAME::FEEDBACKSNIPER), queued) << before;
  }
}

TEST_F(FeedbackSniper, QueuedOnceAndAnAnswerEndsItForGood) {
  GuiFeedBackSniper* dialog = GuiFeedBackSniper::Get();
  ASSERT_NE(dialog, nullptr);
  dialog->Show();
  dialog->Show();
  int queuedCount = 0;
  for (const auto& p : queue->PopupList_WorldMap) queuedCount += p.PopupName == P::POPUP_NAME::FEEDBACKSNIPER;
  EXPECT_EQ(queuedCount, 1) << "queued once";

  dialog->sceneObject()->SetActive(true);  // as the queue opens it
  harness.Step();
  ASSERT_EQ(dialog->question.size(), 4u);
  QuestionSniper& first = *dialog->question[0].Get();
  first.OnStar4();
  EXPECT_EQ(first.score, 4);
  EXPECT_TRUE(first.btnUncheck[3]->enabled());
  EXPECT_FALSE(first.btnUncheck[4]->enabled());
  dialog->question[2]->OnBtnUncheckClick("x");
  EXPECT_EQ(dialog->question[2]->score, 0);
  const int saves = prefs.SaveCount();
  dialog->OnBtnSubmit();
  EXPECT_EQ(dialog->dataScore[0], 4);
  EXPECT_TRUE(sys().userData.isFeedBackSniper);
  EXPECT_GT(prefs.SaveCount(), saves) << "the answer is saved";
  EXPECT_FALSE(dialog->IsShowFeedBackSniper()) << "never again";
}

// Declining is an answer too: once the world map's queue has opened it and the player said no, the
// next win past the last sniper mission queues nothing.
TEST_F(FeedbackSniper, ADeclinedQuestionnaireNeverComesBackAfterALaterWin) {
  GuiFeedBackSniper* dialog = GuiFeedBackSniper::Get();
  ASSERT_NE(dialog, nullptr);
  dialog->Show();
  ASSERT_TRUE(Queued());
  const SceneID battleScene = sys().curSceneID;
  sys().curSceneID = SceneID::Map;
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_MAP;
  harness.Step(30);
  ASSERT_TRUE(dialog->_BaseDialog && dialog->_BaseDialog->activeInHierarchy()) << "the queue opens it on the map";
  dialog->OnBtnNo();
  harness.Step(30);
  EXPECT_FALSE(dialog->_BaseDialog->activeInHierarchy());
  EXPECT_FALSE(Queued());
  EXPECT_TRUE(sys().userData.isFeedBackSniper);
  sys().curSceneID = battleScene;
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
  sys().userData.CurMissionSniper = 10;
  EndAndSettle(true);
  EXPECT_EQ(sys().userData.CurMissionSniper, 10);
  EXPECT_FALSE(Queued());
}

}  // namespace
}  // namespace VIrizuzu::test
