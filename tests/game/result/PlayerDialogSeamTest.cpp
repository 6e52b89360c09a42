// The battle dialogs reach the real player once the game's seam is installed.
#include <gtest/gtest.h>

#include "game/battle/dialogs/PlayerDialogSeam.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "tests/game/battle/GunFixture.h"

namespace VIrizuzu::test {
namespace {

// Pays for a revive in the dialog and follows it through the installed seam to the spawned player.
// The seam is shared, so the destructor uninstalls it before another test can meet it.
class PlayerDialogSeamTest : public GunFixture {
 protected:
  ~PlayerDialogSeamTest() override { BattleDialogSeam::Install(nullptr); }
};

TEST_F(PlayerDialogSeamTest, PaidReviveBringsThePlayerBack) {
  Equip({1});
  PlayerController& player = SpawnPlayer();
  player.Init();
  player.curHP(0);
  PlayerDialogSeam::InstallForGame();
  EXPECT_FALSE(BattleDialogSeam::Current().IsDefault());

  // Holds exactly the price, so one purchase is affordable and must leave 0.
  sys().userData.payMoney = ReviveUI::price;
  ReviveUI* revive = harness.Create("ReviveUI")->AddComponent<ReviveUI>();
  revive->OkClick();
  EXPECT_EQ(sys().userData.payMoney, 0);
  EXPECT_EQ(player.lastAct, LastAction::Revive);
  EXPECT_EQ(player.currentPlayerState, PlayerController::ePlayerState::BeginImmortal);
}

}  // namespace
}  // namespace VIrizuzu::test
