// The battle dialogs reach the real player once the game's seam is installed.
#include <gtest/gtest.h>

#include "game/ads/AdManager.h"
#include "game/ads/AdsManager.h"
#include "game/battle/Gameplay.h"
#include "game/battle/dialogs/BuyArrowUI.h"
#include "game/startup/PlayerDialogSeam.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/battle/gun/ArrowShop.h"
#include "game/battle/result/ControlResult.h"
#include "game/battle/trials/TargetObject.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/game/battle/GunFixture.h"

namespace VIrizuzu::test {
namespace {

class PlayerDialogSeamTest : public GunFixture {
 protected:
  ~PlayerDialogSeamTest() override {
    BattleDialogSeam::Install(nullptr);
    ArrowShopState::tempCurBullet = ArrowShopState::tempUserBullet = -1;
    ArrowShopState::isShowing = false;
  }

  // The player with the crossbow in a bull's-eye trial, the game's seam installed.
  GunController& CrossbowTrial() {
    sys().missiontype = MissionType::CrossbowEventTrialBullseye;
    sys().userData.ammoInventory[GunController::kCrossbowTrialGunId] = 6;
    Equip({1});  // the trials always hand the player their own crossbow
    SpawnPlayer().Init();
    EXPECT_TRUE(StepUntil(TwoHandStatus::Idle));
    PlayerDialogSeam::InstallForGame();
    return gun();
  }
  int32_t Stock() { return sys().userData.ammoInventory[GunController::kCrossbowTrialGunId]; }
};

TEST_F(PlayerDialogSeamTest, PaidReviveBringsThePlayerBack) {
  Equip({1});
  PlayerController& player = SpawnPlayer();
  player.Init();
  player.curHP(0);
  PlayerDialogSeam::InstallForGame();
  EXPECT_FALSE(BattleDialogSeam::Current().IsDefault());

  sys().userData.payMoney = ReviveUI::price;
  sys().endlessRebornPerMatchCounter = 1;
  ReviveUI* revive = harness.Create("ReviveUI")->AddComponent<ReviveUI>();
  revive->OkClick();
  EXPECT_EQ(sys().userData.payMoney, 0);
  EXPECT_EQ(sys().endlessRebornPerMatchCounter, 2) << "each revive of the match is counted";
  EXPECT_EQ(player.lastAct, LastAction::Revive);
  EXPECT_EQ(player.currentPlayerState, PlayerController::ePlayerState::BeginImmortal);
}

// The revive's video button over the game's own ad road (seam, ad rules, mediation link, network):
// with no video ready the screen is left as it was, not waiting on an end that never comes; a
// watched video brings the player back for free.
TEST_F(PlayerDialogSeamTest, TheReviveVideoWaitsOnlyForAVideoThatStarted) {
  FakeAdNetworkScope scope;
  FakeAdNetwork& net = *scope.network;
  AdManager* link = harness.Create("[Ads]")->AddComponent<AdManager>();
  link->appKey = "1a2b3c4d";
  harness.Create("[AdRules]")->AddComponent<AdsManager>()->Init();
  harness.Step();
  Equip({1});
  PlayerController& player = SpawnPlayer();
  player.Init();
  player.curHP(0);
  PlayerDialogSeam::InstallForGame();
  ReviveUI* revive = harness.Create("ReviveUI")->AddComponent<ReviveUI>();
  harness.Step(1);
  revive->deadCound = revive->curShow + 1;  // past the first death, so the offer stands
  revive->Show();
  sys().SetNetworkAvailable(true);

  revive->VideoClick();
  EXPECT_FALSE(revive->videoPending) << "no video was ready";
  EXPECT_TRUE(revive->showing);
  EXPECT_EQ(net.rewardedShows, 0);
  EXPECT_NE(player.lastAct, LastAction::Revive);

  net.hasRewarded = true;
  net.onShow = FakeAdNetwork::OnShow::Reward;
  sys().userData.payMoney = 0;
  revive->VideoClick();
  EXPECT_EQ(net.rewardedShows, 1);
  EXPECT_FALSE(revive->videoPending);
  EXPECT_EQ(player.lastAct, LastAction::Revive);
  EXPECT_EQ(sys().userData.payMoney, 0) << "the video revive is free";
}

// Out of arrows, the shop's OK gives exactly what it took gold for; without the gold it takes and
// gives nothing. The event's tickets stay 0 until the event screens exist.
TEST_F(PlayerDialogSeamTest, TheArrowShopGivesTheArrowItWasPaidFor) {
  struct Case {
    const char* name;
    int gold;
    int goldAfter;
    int stockAfter;
    bool stillOpen;
  };
  const Case cases[] = {
      {"299 gold: nothing taken, nothing given", 299, 299, 0, true},
      {"300 gold: one arrow to reload", 300, 0, 1, false},
      {"more gold: still one arrow", 1000, 700, 1, false},
  };
  GunController& crossbow = CrossbowTrial();
  ASSERT_EQ(crossbow.gunID, GunController::kCrossbowTrialGunId);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    crossbow.curBullet(0);
    sys().userData.ammoInventory[crossbow.gunID] = 0;
    sys().userData.payMoney = c.gold;
    BuyArrowUI* shop = harness.Create("Arrow")->AddComponent<BuyArrowUI>();
    shop->Show();
    EXPECT_EQ(shop->ticket, 0);
    shop->BtnClick_OK();
    EXPECT_EQ(sys().payMoney(), c.goldAfter);
    EXPECT_EQ(crossbow.curBullet(), 0) << "the magazine stays empty: the reload takes the one in stock";
    EXPECT_EQ(Stock(), c.stockAfter);
    EXPECT_EQ(shop->showing, c.stillOpen);
    if (shop->showing) shop->Hide();
  }
}

// Giving up on more arrows hides every target still up, which ends the trial.
TEST_F(PlayerDialogSeamTest, CancellingTheArrowShopHidesTheTrialsTargets) {
  CrossbowTrial();
  Gameplay* battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
  for (int i = 0; i < 2; ++i) {
    TargetObject* target = harness.Create("Target")->AddComponent<TargetObject>();
    target->status = TargetObject::ObjectState::Active;
    battle->targetObjects.emplace_back(target);
  }
  BuyArrowUI* shop = harness.Create("Arrow")->AddComponent<BuyArrowUI>();
  shop->Show();
  shop->BtnClick_Cancel();
  for (const auto& target : battle->targetObjects) EXPECT_EQ(target->status, TargetObject::ObjectState::Hide);
  EXPECT_FALSE(shop->showing);
}

// However a crossbow trial ends, the result gives back the arrows held when it began.
TEST_F(PlayerDialogSeamTest, TheResultGivesBackTheArrowsHeldBeforeTheTrial) {
  GunController& crossbow = CrossbowTrial();
  EXPECT_EQ(ArrowShopState::tempUserBullet, 6);
  const int32_t magazineBefore = ArrowShopState::tempCurBullet;
  crossbow.curBullet(0);
  sys().userData.ammoInventory[crossbow.gunID] = 1;  // a bought arrow
  ControlResult::Open();
  EXPECT_EQ(crossbow.curBullet(), magazineBefore);
  EXPECT_EQ(Stock(), 6);
  EXPECT_TRUE(crossbow.isEndBattle);
}

}  // namespace
}  // namespace VIrizuzu::test
