// The video offer dialogs from their templates: the free-gold popup's battle count (and its jump
// once the unlock mission is passed), its gift closing only its own popup, and the world map's
// claim-and-pick form (no close before a box is picked, the gift paid at the pick).
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/ads/AdsSetup.h"
#include "game/ads/GuiWatchVideo.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/PopupController.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

using POPUP = PopupController::POPUP_NAME;
using DISPLAY = PopupController::DISPLAY_TYPE;

// The tests place the shell and ad components in a harness scene, take each dialog from its static
// instance and call its button handlers directly. Both dialogs work with the one PopupController
// the fixture creates, so a test can read its current popup or world map list to see what a dialog
// did. The profile behind sys() is the other shared state: a test writes missions, ad counts or
// money there, calls the dialog, then compares balances.
class GuiWatchVideoTest : public ProfileFixture {
 protected:
  GuiWatchVideoTest() {
    RegisterShellComponents();
    RegisterAdComponents();
    AddScreenManager(harness);
    popups = harness.Create("Popups")->AddComponent<PopupController>();
  }
  // A popup of another kind is current.
  void OtherPopupCurrent() {
    popups->Push([](const PopupController::Params&) {}, POPUP::STARTERPACK, PopupController::POPUP_TYPE::CONTROLLER,
                 DISPLAY::ANYWHERE);
    // Push alone is not relied on to make the popup current; two frames run first, and the caller
    // then asserts CurPopup.
    harness.Step(2);
  }
  PopupController* popups = nullptr;
};

TEST_F(GuiWatchVideoTest, TheBattleThatPassesTheUnlockMissionMakesTheFreeGoldPopupDue) {
  GuiWatchVideo* popup = GuiWatchVideo::instance();
  ASSERT_NE(popup, nullptr);
  harness.Step();
  // The thresholds are static settings, fixed here so the counts below do not depend on configured
  // values.
  GuiWatchVideo::NUM_BATTLE_SHOW_ADS = 3;
  GuiWatchVideo::MISSION_UNLOCK_ADS = 6;
  GuiWatchVideo::REGION_UNLOCK_ADS = 1;
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 5, 0, 0)};
  popup->SetBattle();
  EXPECT_EQ(popup->numBattle, 1);
  EXPECT_FALSE(popup->isFirstUnlockBattle);
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 6, 0, 0)};
  // IsShow is called for its side effect too: with the region at 6, equal to MISSION_UNLOCK_ADS,
  // it raises numBattle from 1 to 3, the value of NUM_BATTLE_SHOW_ADS, even though it answers
  // false.
  EXPECT_FALSE(popup->IsShow()) << "no video is offered by the ad rules";
  EXPECT_EQ(popup->numBattle, 3) << "the count jumps once the unlock mission is passed";
}

TEST_F(GuiWatchVideoTest, TheFreeGoldGiftPaysTenGoldAndLeavesAnotherPopupOpen) {
  GuiWatchVideo* popup = GuiWatchVideo::instance();
  ASSERT_NE(popup, nullptr);
  OtherPopupCurrent();
  ASSERT_TRUE(popups->CurPopup);
  const std::int32_t gold = sys().payMoney();
  const auto gift = popup->GiveGift();
  EXPECT_EQ(gift.at("GOLD"), 10);
  EXPECT_EQ(sys().payMoney(), gold + 10);
  ASSERT_TRUE(popups->CurPopup) << "not the gift's popup";
  EXPECT_EQ(popups->CurPopup->PopupName, POPUP::STARTERPACK);
}

TEST_F(GuiWatchVideoTest, TheClaimFormWaitsForABoxThenPaysTheGiftAndCloses) {
  GuiWatchVideo2* offer = GuiWatchVideo2::instance();
  ASSERT_NE(offer, nullptr);
  harness.Step();
  sys().userData.dicVideoAdsInfo.adsWorldMap = 0;  // the first gifts: 5 gold or 5000 cash
  offer->WorldMapShow(GuiWatchVideo2::Type::ClaimAndWatch);
  ASSERT_EQ(popups->PopupList_WorldMap.size(), 1u);
  EXPECT_EQ(popups->PopupList_WorldMap[0].PopupName, POPUP::WATCHVIDEOADS);
  // WorldMapShow only queues the offer, so the test opens the entry itself before it looks at the
  // dialog's state.
  popups->PopupList_WorldMap[0].Open();
  EXPECT_EQ(offer->curType, GuiWatchVideo2::Type::ClaimAndWatch);
  EXPECT_TRUE(offer->boxes.Get()->activeSelf());
  ASSERT_TRUE(offer->curRewardType == Reward::Goldx5 || offer->curRewardType == Reward::Cash5000);

  // Switched off by hand so that the later check proves OnBox2 switched it on.
  offer->groupButton[1].Get()->SetActive(false);
  offer->OnBtnNo();
  EXPECT_TRUE(offer->_BaseDialog.Get()->activeSelf()) << "a box first";

  // Read before the pick, because OnBox2 pays at once; the drawn gift then decides which of the
  // two balances must have moved.
  const std::int32_t gold = sys().payMoney(), cash = sys().gameMoney();
  offer->OnBox2();
  if (offer->curRewardType == Reward::Goldx5) EXPECT_EQ(sys().payMoney(), gold + 5);
  else EXPECT_EQ(sys().gameMoney(), cash + 5000);
  EXPECT_TRUE(offer->groupButton[1].Get()->activeSelf()) << "no more videos: the close button";
  offer->OnBtnNo();
  EXPECT_FALSE(offer->_BaseDialog.Get()->activeSelf());
  EXPECT_EQ(offer->numShowWorldMapOffer, 1);
  EXPECT_EQ(offer->curNumAds, 0);
}

}  // namespace
}  // namespace VIrizuzu::test
