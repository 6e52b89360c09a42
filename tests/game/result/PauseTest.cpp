// Leaving a battle from the pause menu: to the map as cancelled, or for endless battles to the result.
#include <gtest/gtest.h>

#include "ResultFixture.h"
#include "game/battle/dialogs/PauseGameUI.h"
#include "game/battle/gun/ArrowShop.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "engine/core/SceneObject.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu::test {
namespace {

// Plays out leaving or resuming a battle from the pause menu and checks where the game goes next.
// Exit only raises the HMessageBox question; the way out runs when Yes calls the box's YesAction,
// so Open, OnExitClick and Yes have to come in that order. A normal battle or crossbow trial then
// heads for the map, an endless one opens its ControlResult, and a tutorial refuses. The tests
// read the outcome from the shared system state and the stored profile.
class PauseTest : public ResultFixture {
 protected:
  PauseGameUI& Open() {
    pause = harness.Create("Pause")->AddComponent<PauseGameUI>();
    pause->Show();
    return *pause;
  }
  // An ASSERT leaves only this helper, so after a missing box the calling test still runs on to
  // its own checks.
  void Yes() {
    HMessageBox* box = HMessageBox::instance();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->YesAction);
    box->YesAction();
  }
  PauseGameUI* pause = nullptr;
};

TEST_F(PauseTest, QuittingANormalBattleSavesAndGoesToTheMapAsCancelled) {
  // Something to lose: the balance must stay 1000, neither 1040 with the full reward nor 1012 with
  // the 30 % loss share.
  gameplay->AddTotalReward(Line(eTypeLuckyGift::GameMoney, 0, 40));
  config->battleInfoID = 12;
  sys().userData.payMoney = 77;
  sys().userData.ammoInventory[5] = 30;
  sys().isGameResourceChanged = true;
  hm::SceneObject* player = harness.Create("Player");
  sys().playerObject = player;
  auto* controller = player->AddComponent<PlayerController>();
  GunController* gun = player->AddComponent<GunController>();
  controller->gun = gun;
  // Same key as the profile's 30 rounds, so the two counts can be told apart: 30 in the store, 30
  // + 7 = 37 in memory afterwards.
  gun->dicCurBullet[5] = 7;
  PauseGameUI& screen = Open();
  screen.OnExitClick();
  EXPECT_NE(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);  // asks first
  Yes();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
  EXPECT_EQ(sys().previousBattleStatus, PreviousBattleStatus::CANCEL);
  EXPECT_EQ(sys().gameMoney(), 1000);  // no reward on the quit road
  // 77 was set in memory only, so finding it in the store shows that quitting saved.
  EXPECT_EQ(Saved("payMoney"), "77");
  EXPECT_EQ(ControlResult::Find(), nullptr);
  EXPECT_EQ(sys().crtPassedMissionId, 12);
  EXPECT_TRUE(gun->isEndBattle);
  // The magazine's rounds go back to the profile after the save, not into it.
  EXPECT_EQ(sys().userData.ammoInventory[5], 37);
  EXPECT_NE(Saved("ammoInventory").find("30"), std::string::npos) << Saved("ammoInventory");
}

// Whatever was bought or shot in a crossbow trial, quitting saves the arrows held when it began.
TEST_F(PauseTest, QuittingACrossbowTrialPutsTheArrowsBackAsTheyWere) {
  sys().missiontype = MissionType::CrossbowEventTrialBullseye;
  // The two counts differ so that the check can tell them apart: the profile must end with 4, not
  // 1 or the sum 5.
  ArrowShopState::tempCurBullet = 1;
  ArrowShopState::tempUserBullet = 4;
  sys().userData.ammoInventory[GunController::kCrossbowTrialGunId] = 0;
  sys().isGameResourceChanged = true;
  PauseGameUI& screen = Open();
  screen.OnExitClick();
  Yes();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
  EXPECT_EQ(sys().userData.ammoInventory[GunController::kCrossbowTrialGunId], 4);
  EXPECT_NE(Saved("ammoInventory").find(std::to_string(GunController::kCrossbowTrialGunId)), std::string::npos);
  // These are static and outlive the test, so they are put back for whichever test runs next.
  ArrowShopState::tempCurBullet = ArrowShopState::tempUserBullet = -1;
}

TEST_F(PauseTest, LeavingAnEndlessBattleShowsTheResultInstead) {
  sys().missiontype = MissionType::Endless;
  PauseGameUI& screen = Open();
  screen.OnExitClick();
  Yes();
  EXPECT_NE(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
  ASSERT_NE(ControlResult::Find(), nullptr);
  EXPECT_TRUE(ControlResult::Find()->isEndBattle);
  // The endless battle counts as cancelled too, although it goes through the result.
  EXPECT_EQ(sys().previousBattleStatus, PreviousBattleStatus::CANCEL);
  EXPECT_FALSE(screen.showing);
}

TEST_F(PauseTest, DuringTheTutorialExitOnlyTells) {
  PauseGameUI& screen = Open();
  screen.isTutorialPlay = [] { return true; };
  screen.OnExitClick();
  EXPECT_TRUE(screen.showing);
  // This is the state the fixture starts in, so equality means that exit has requested no change.
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
  hm::SceneObject* self = harness.Create("Player");
  sys().player = self->AddComponent<PlayerController>();
  sys().player->gun = self->AddComponent<GunController>();
  screen.OnResumeClick();
  EXPECT_FALSE(screen.showing);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
  EXPECT_TRUE(sys().player->gun->isChangeBulletNum) << "the round counter is redrawn after a pause";
}

}  // namespace
}  // namespace VIrizuzu::test
