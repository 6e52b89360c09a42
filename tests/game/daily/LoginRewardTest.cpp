// The live event's login reward: queued only while the event runs and until taken, OK paying once
// and saving with the taken flag, and the skin offer panel in the crate event's form.
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/daily/DialogLoginReward.h"
#include "game/daily/DialogSkinPack.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/PopupController.h"
#include "game/store/PaymentNeighbours.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

using B = BoostItems;

// Runs the login reward against a profile whose reward is not taken. The event settings are
// process-wide statics, so the fixture copies them when it is built and writes them back when it
// goes.
class LoginRewardTest : public ProfileFixture {
 protected:
  LoginRewardTest() {
    RegisterShellComponents();
    gui = AddScreenManager(harness);
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    AllowSaving();
    // The payment test expects loginRewardMoney * 4 for a player at this level.
    sys().userData.level = 4;
    sys().userData.hadGetLoginReward = false;
  }
  ~LoginRewardTest() override {
    // The gate is closed outright, not restored, so a test that opened it cannot leave a live
    // event running for the next one.
    LazyEventController::openGateForTests = false;
    EventStatics::Form = form_;
    EventStatics::eventFarmSkinId = farmSkin_;
    EventStatics::eventPaySkinId = paySkin_;
  }
  // Shows the kept controller and hands back its dialog, the same one on each call; the payment
  // test presses OK twice on it that way.
  DialogLoginReward* Open() {
    gui->Show(*KeptController<DialogLoginRewardController>(*gui, "DialogLoginRewardController"));
    return DialogLoginRewardController::Dialog();
  }
  // The first skin of a gun is owned as soon as the gun has a skin record.
  void OwnEventSkins(bool farm, bool pay) {
    // With both event skins set to id 0, the first skin, an empty SkinData under the gun is enough
    // to own the event's skin, and no record means it is missing.
    EventStatics::eventFarmSkinId = 0;
    EventStatics::eventPaySkinId = 0;
    auto& skins = sys().userData.gunSkinData;
    // Drops the records of the case before, since the cases share one profile.
    skins = {};
    if (farm) skins[EventStatics::eventFarmGun] = SkinData{};
    if (pay) skins[EventStatics::eventPayGun] = SkinData{};
  }
  // One sum over three boosts: it shows how many were paid, not which kind.
  std::int32_t Boosts() {
    return sys().GetRemainBoostItemValue(B::IncreaseDamage50) + sys().GetRemainBoostItemValue(B::IncreaseFireSpeed30) +
           sys().GetRemainBoostItemValue(B::DoubleFatalRate);
  }

  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
  PopupController* queue = nullptr;

 private:
  // These initializers run before the constructor's body and before any test, so they hold the
  // values from before the test's changes.
  std::int32_t form_ = EventStatics::Form, farmSkin_ = EventStatics::eventFarmSkinId,
               paySkin_ = EventStatics::eventPaySkinId;
};

TEST_F(LoginRewardTest, QueuedOnlyWhileTheEventRunsAndUntilTaken) {
  using P = PopupController;
  EXPECT_FALSE(DialogLoginRewardController::QueueIfDue()) << "no live event";
  LazyEventController::openGateForTests = true;
  EXPECT_TRUE(DialogLoginRewardController::QueueIfDue());
  EXPECT_TRUE(queue->HavePopup(P::DISPLAY_TYPE::WORLDMAP, P::POPUP_NAME::EVENTLOGINREWARD));
  EXPECT_FALSE(DialogLoginRewardController::QueueIfDue()) << "the map and the event button both ask";
  // With the popup gone from the list, the refusal below can come only from the taken flag and not
  // from a popup already waiting.
  queue->PopupList_WorldMap.clear();
  sys().userData.hadGetLoginReward = true;
  EXPECT_FALSE(DialogLoginRewardController::QueueIfDue());
}

TEST_F(LoginRewardTest, OkPaysOnceAndSavesWithTheTakenFlag) {
  // A form other than the crate event's 1, so OK closes the dialog at once with no skin offer.
  EventStatics::Form = 2;
  // Rewards are checked as differences from here, so what the profile starts with does not matter.
  const std::int32_t cash = sys().userData.gameMoney, gold = sys().userData.payMoney, boosts = Boosts();
  DialogLoginReward* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->sceneObject()->activeSelf());
  EXPECT_EQ(dialog->title.Get()->text(), "LOGIN REWARD");
  EXPECT_EQ(dialog->moneyAmount.Get()->text(), std::to_string(EventStatics::loginRewardMoney * 4));
  dialog->BtnOKClick();
  EXPECT_EQ(sys().userData.gameMoney - cash, EventStatics::loginRewardMoney * 4);
  EXPECT_EQ(sys().userData.payMoney - gold, 10);
  EXPECT_EQ(Boosts() - boosts, 6);
  EXPECT_TRUE(sys().userData.hadGetLoginReward);
  EXPECT_FALSE(sys().isGameResourceChanged) << "saved at the payment";
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  // Shown a second time in the run: nothing more.
  Open()->BtnOKClick();
  // Still 10 above the start: a second payment would make it 20.
  EXPECT_EQ(sys().userData.payMoney - gold, 10);
  EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(LoginRewardTest, TheCrateEventOffersTheMissingSkins) {
  // In this form OK does not end at the payment: it goes on to the skin panel if an event skin is
  // missing.
  EventStatics::Form = 1;
  struct Case {
    const char* name;
    bool farm, pay;
    bool offered;
    std::int32_t packid;
  };
  // Pack 1 offers the pay skin and pack 0 the farm skin. With both owned there is no offer, so
  // that case's packid is not checked.
  const Case cases[] = {
      {"both skins owned", true, true, false, 0},
      {"the pay skin missing", true, false, true, 1},
      {"only the farm skin missing", false, true, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // OK sets this flag in each case, so it is cleared for the next one to start untaken.
    sys().userData.hadGetLoginReward = false;
    OwnEventSkins(c.farm, c.pay);
    DialogLoginReward* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    DialogSkinPack* panel = dialog->Dialog_SkinPack.Get();
    ASSERT_NE(panel, nullptr);
    dialog->BtnOKClick();
    EXPECT_TRUE(sys().userData.hadGetLoginReward);
    EXPECT_EQ(panel->sceneObject()->activeSelf(), c.offered);
    EXPECT_EQ(dialog->IsOpen(), c.offered) << "the dialog stays open on the offer";
    if (!c.offered) continue;
    EXPECT_EQ(panel->PackId(), c.packid);
    // The offer takes the place of the reward part inside the same dialog.
    EXPECT_FALSE(dialog->Dialog_Reward.Get()->activeSelf());
    panel->BtnLater();
    EXPECT_FALSE(dialog->IsOpen()) << "Later closes the login reward dialog too";
    EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  }
}

TEST_F(LoginRewardTest, APurchaseClosesTheOpenDialog) {
  // Has to come before the PaymentNeighbours calls below, which reach the login reward's dialog
  // through these seams.
  InstallLoginRewardSeams();
  EventStatics::Form = 1;
  // Both skins are missing, so OK leaves the dialog open on the offer, the state in which a
  // purchase can happen.
  OwnEventSkins(false, false);
  DialogLoginReward* dialog = Open();
  dialog->BtnOKClick();
  ASSERT_TRUE(dialog->IsOpen());
  // Refreshing the packs must leave the open panel started; only the hide call that follows closes
  // the dialog, with no press of Later.
  PaymentNeighbours::Current().RefreshLoginRewardSkinPacks();
  EXPECT_TRUE(dialog->Dialog_SkinPack.Get()->isStarted);
  PaymentNeighbours::Current().HideLoginRewardDialog();
  EXPECT_FALSE(dialog->IsOpen());
}

}  // namespace
}  // namespace VIrizuzu::test
