// The revive and arrow offers: what they take, what they give, and that only their own views pay.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ResultFixture.h"
#include "game/battle/dialogs/BattleDialogSeam.h"
#include "game/battle/dialogs/BuyArrowUI.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu::test {
namespace {

// Stands in for the battle: it counts what the dialogs ask for and keeps the video's callback, so
// a test decides when and how a view ends.
struct FakeSide : BattleDialogSeam {
  int revived = 0;
  bool lastBlast = false;
  int arrows = 0;
  int targetsHidden = 0;
  bool videoStarts = true;
  HSystem* sys = nullptr;
  void RevivePlayer(bool blast) override { ++revived; lastBlast = blast; }
  void GiveOneArrow() override { ++arrows; }
  void HideTrialTargets() override { ++targetsHidden; }
  std::string placement;
  std::function<void(bool)> done;  // the end of the last video started
  bool ShowRewardedVideo(const char* tag, std::function<void(bool)> end) override {
    placement = tag;
    done = std::move(end);
    return videoStarts;
  }
  // The callback is kept after the call, so a second End reports the same view twice.
  void End(bool finished) const {
    if (done) done(finished);
  }
  bool IsDefault() const override { return false; }
};

class DialogsTest : public ResultFixture {
 protected:
  // The seam holds a pointer to this fixture's member, so the destructor must take it out before
  // side is gone.
  DialogsTest() { BattleDialogSeam::Install(&side); }
  ~DialogsTest() override { BattleDialogSeam::Install(nullptr); }

  // A screen past its first death, so the offer stands.
  ReviveUI& OpenRevive() {
    revive = harness.Create("Revive")->AddComponent<ReviveUI>();
    harness.Step(1);
    // Puts the death count past curShow. Without it Show would take the first-death path and lose
    // the battle instead of offering the revive.
    revive->deadCound = revive->curShow + 1;
    revive->Show();
    sys().SetNetworkAvailable(true);
    return *revive;
  }

  FakeSide side;
  ReviveUI* revive = nullptr;
};

TEST_F(DialogsTest, TheFirstDeathOnAFreshScreenLosesTheBattle) {
  ReviveUI* screen = harness.Create("Revive")->AddComponent<ReviveUI>();
  // The death count is left as created, unlike in OpenRevive, so Show loses the battle at once.
  screen->Show();
  EXPECT_TRUE(gameplay->showlosegame);
  EXPECT_EQ(sys().previousBattleStatus, PreviousBattleStatus::LOSE);
  ASSERT_NE(ControlResult::Find(), nullptr);
  EXPECT_TRUE(ControlResult::Find()->isEndBattle);
  EXPECT_EQ(side.revived, 0);
}

TEST_F(DialogsTest, PaidReviveNeedsTenGold) {
  struct Case { int gold; int goldAfter; int revived; };
  // One gold either side of the price: 9 is refused and stays 9, 10 is taken and leaves 0.
  for (const Case c : {Case{9, 9, 0}, Case{10, 0, 1}}) {
    SCOPED_TRACE(c.gold);
    sys().userData.payMoney = c.gold;
    // Both cases share one side, so the count of the last case must not carry over.
    side.revived = 0;
    ReviveUI& screen = OpenRevive();
    screen.OkClick();
    EXPECT_EQ(sys().payMoney(), c.goldAfter);
    EXPECT_EQ(side.revived, c.revived);
    EXPECT_EQ(screen.showing, c.revived == 0);
    if (c.revived) {
      EXPECT_TRUE(side.lastBlast);
      EXPECT_EQ(Saved("payMoney"), "0");
    } else {
      HMessageBox* box = HMessageBox::instance();
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isMessageBoxShowing);
      // The countdown is held while the message box is up, so the player cannot lose the battle
      // while reading it.
      EXPECT_FALSE(screen.isCheckAutoDie);
      if (box->YesAction) box->YesAction();
      EXPECT_TRUE(screen.isCheckAutoDie);  // the box's OK lets the countdown go on
    }
    // Neither a refusal nor a paid revive ends the battle.
    EXPECT_FALSE(gameplay->BattleOver());
  }
}

TEST_F(DialogsTest, TheCountdownGivesUpAfterTenSecondsOfGameTime) {
  sys().userData.payMoney = 0;
  ReviveUI& screen = OpenRevive();
  screen.SetAutoDie(true);
  // 590 steps and then 605 in all lie either side of the limit: at sixty steps a second, 9.83 and
  // 10.08 seconds.
  harness.Step(590);
  EXPECT_FALSE(gameplay->BattleOver());
  harness.Step(15);
  EXPECT_TRUE(gameplay->showlosegame);
}

TEST_F(DialogsTest, OnlyAFinishedVideoThisOpenScreenStartedRevives) {
  ReviveUI& screen = OpenRevive();
  screen.OnRespawnVideoFinished(true);  // nothing started here
  EXPECT_EQ(side.revived, 0);
  screen.VideoClick();
  EXPECT_EQ(side.placement, "POST-RESPAWN");
  // A view broken off gives nothing, but the button can start another.
  side.End(false);
  EXPECT_EQ(side.revived, 0);
  screen.VideoClick();
  // Hiding the screen drops the view in progress, so even a finished one no longer revives.
  screen.Hide();
  side.End(true);  // the screen is hidden
  EXPECT_EQ(side.revived, 0);
  screen.Show();
  screen.VideoClick();
  side.End(true);
  // The same view reported again must not revive twice; the count stays at 1.
  side.End(true);
  EXPECT_EQ(side.revived, 1);
  // The end of a view reported after the screen is gone reaches nothing.
  screen.Show();
  screen.VideoClick();
  // The callback held by side outlives the screen, so it has to notice that its screen is gone
  // before using it.
  hm::DestroyImmediate(screen.sceneObject());
  side.End(true);
  EXPECT_EQ(side.revived, 1);
}

TEST_F(DialogsTest, OfflineTheVideoButtonAsksForNoVideo) {
  ReviveUI& screen = OpenRevive();
  sys().SetNetworkAvailable(false);
  screen.VideoClick();
  // Only ShowRewardedVideo writes the placement, so an unchanged value proves that no video was
  // asked for.
  EXPECT_EQ(side.placement, "");
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isMessageBoxShowing);
  sys().SetNetworkAvailable(true);
  // Closes the box as the player would; with the network back, the same button then asks for the
  // video.
  if (box->YesAction) box->YesAction();
  screen.VideoClick();
  EXPECT_EQ(side.placement, "POST-RESPAWN");
}

TEST_F(DialogsTest, AnArrowForATicketOrForGold) {
  struct Case {
    const char* name;
    int tickets;
    int gold;
    int goldAfter;
    int arrows;
    bool closed;
  };
  // An arrow costs 300 gold. At 299 nothing is taken and the shop stays open; at 300 the gold
  // drops to 0, one arrow is given and the shop closes.
  const Case cases[] = {
      {"no ticket, 299 gold", 0, 299, 299, 0, false},
      {"no ticket, 300 gold", 0, 300, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.tickets, 0);  // tickets come from the gun-trial screen's week (tests/game/events)
    side.arrows = 0;
    sys().userData.payMoney = c.gold;
    BuyArrowUI* screen = harness.Create("Arrow")->AddComponent<BuyArrowUI>();
    screen->Show();
    EXPECT_TRUE(BuyArrowUI::isShowing);
    screen->BtnClick_OK();
    EXPECT_EQ(sys().payMoney(), c.goldAfter);
    EXPECT_EQ(side.arrows, c.arrows);
    EXPECT_EQ(screen->showing, !c.closed);
    if (c.arrows) {
      EXPECT_EQ(Saved("payMoney"), std::to_string(c.goldAfter));
    }
    // Called even after a paid close, so each case starts with the shop put away.
    screen->BtnClick_Cancel();
  }
  // One for each Cancel, so buying an arrow does not hide the targets itself.
  EXPECT_EQ(side.targetsHidden, 2);
}

TEST(Capture, KeepsTheBestMoment) {
  // Only a strictly higher score wins: 10 is taken, the second 10 is refused, 30 replaces it and
  // 20 comes too late, so the name stays "c".
  CaptureTrigger trigger;
  EXPECT_TRUE(trigger.CheckCapture(10, "a"));
  EXPECT_FALSE(trigger.CheckCapture(10, "b"));
  EXPECT_TRUE(trigger.CheckCapture(30, "c"));
  EXPECT_FALSE(trigger.CheckCapture(20, "d"));
  EXPECT_EQ(trigger.captureName, "c");
}

}  // namespace
}  // namespace VIrizuzu::test
