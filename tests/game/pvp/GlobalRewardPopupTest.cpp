// The season reward popup: the ended season's place paid once, a place without a row or no place at
// all passing to the introduction, and the introduction shown once per season code.
#include <gtest/gtest.h>

#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/LevelTables.h"
#include "game/pvp/GlobalRewardPopup.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

using Type = GlobalRewardPopup::POPUP_TYPE;

// Season 2 runs; the stored progress belongs to season 1. Both reward place 1 with gold and medals
// and places 2 to 10 with cash.
class GlobalRewardPopupTest : public ProfileFixture {
 protected:
  GlobalRewardPopupTest() {
    UseTableText<ConfigWordlOps>("worldops",
                                 "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                                 "1\t1\tConfigTierRankingReward\tConfigGlobalRankingReward\n"
                                 "2\t1\tConfigTierRankingReward\tConfigGlobalRankingReward\n");
    UseTableText<ConfigGlobalRankingReward>("configglobalrankingreward",
                                            "Rank\tItemType1\tItemQty1\tItemType2\tItemQty2\tgunPicName\n"
                                            "1\tGOLD\t100\tMEDAL\t5\t\n2|10\tCASH\t500\t\t0\t\n");
    queue = harness.Create("Popups")->AddComponent<PopupController>();
    WorldOpsManager::curEventCode = "wo_2";
    WorldOpsManager::curWorldOpsId = 2;
    WorldOpsManager::isValidFromServer = true;
    sys().userData.worldOpsEventCode = "wo_1";
  }
  ~GlobalRewardPopupTest() override { WorldOpsManager::ResetAllStaticMembers(); }

  // Opens the newest queued popup as the queue would, and answers whether one was queued.
  bool OpenQueued() {
    if (queue->PopupList_RegionMap.empty()) return false;
    const PopupController::PopupObject next = queue->PopupList_RegionMap.back();
    queue->PopupList_RegionMap.clear();
    next.Open();
    return true;
  }
  GlobalRewardPopup& Popup() { return *GlobalRewardPopup::Of(RegionMissionType::WorldOps); }

  PopupController* queue = nullptr;
};

TEST_F(GlobalRewardPopupTest, AnEndedSeasonsPlaceIsPaidOnceThenTheNewSeasonIsIntroduced) {
  WorldOpsManager::lastEventRank = 4;
  WorldOpsManager::lastTotalRank = 50;
  GlobalRewardPopup::QueueIfDue(RegionMissionType::WorldOps);
  ASSERT_TRUE(OpenQueued());
  GlobalRewardPopup& popup = Popup();
  EXPECT_EQ(popup.pType, Type::CLAIM_REWARDS);
  EXPECT_TRUE(popup.sceneObject()->activeSelf());
  EXPECT_TRUE(popup.btnClaimRewards);
  EXPECT_EQ(popup.items[0].icon, "Icon_Money1");
  EXPECT_EQ(popup.items[0].amount, "500");
  EXPECT_FALSE(popup.items[1].shown);
  const int32_t cash = sys().gameMoney();
  popup.Collect_OnClick();
  EXPECT_EQ(sys().gameMoney(), cash + 500);
  EXPECT_EQ(WorldOpsManager::lastEventRank, 0);
  EXPECT_EQ(sys().userData.worldOpsEventCode, "wo_2") << "the running season's code stored on closing";
  EXPECT_FALSE(popup.sceneObject()->activeSelf());

  ASSERT_TRUE(OpenQueued()) << "the introduction follows";
  EXPECT_EQ(popup.pType, Type::INTRODUCE_REWARDS);
  EXPECT_TRUE(popup.btnGoToWOps);
  EXPECT_EQ(popup.items[0].icon, "Icon_Gold1") << "the first place's reward";
  EXPECT_EQ(popup.items[1].icon, "Icon_Medal0");
  EXPECT_EQ(hm::Prefs::Current().GetString("wopsIntro"), "wo_2");
  popup.OnClick_Close();
  GlobalRewardPopup::QueueIfDue(RegionMissionType::WorldOps);
  EXPECT_FALSE(OpenQueued()) << "once per season code";
}

// No place (a field of 0) and a place past the table: nothing paid, straight to the introduction.
TEST_F(GlobalRewardPopupTest, ClaimsWithoutARewardRowIntroduceInstead) {
  for (const auto& [rank, total] : {std::pair<int64_t, int64_t>{3, 0}, {60, 100}}) {
    SCOPED_TRACE(rank);
    hm::Prefs::Current().DeleteKey("wopsIntro");
    WorldOpsManager::lastEventRank = rank;
    WorldOpsManager::lastTotalRank = total;
    const int32_t cash = sys().gameMoney(), gold = sys().payMoney();
    GlobalRewardPopup& popup = Popup();
    popup.pType = Type::CLAIM_REWARDS;
    popup.Show(RegionMissionType::WorldOps);
    EXPECT_FALSE(popup.sceneObject()->activeSelf());
    EXPECT_EQ(WorldOpsManager::lastTotalRank, 0);
    ASSERT_TRUE(OpenQueued());
    EXPECT_EQ(popup.pType, Type::INTRODUCE_REWARDS);
    EXPECT_TRUE(popup.sceneObject()->activeSelf());
    popup.OnClick_Close();
    EXPECT_EQ(sys().gameMoney(), cash);
    EXPECT_EQ(sys().payMoney(), gold);
  }
}

// The first place's gun has no picture at hand: the introduction waits for its download, and the
// download failing (no object has a CDN address) still shows the rewards, so the popup can close.
TEST_F(GlobalRewardPopupTest, AnIntroducedGunWithoutAPictureWaitsForItsDownloadThenShowsTheRewards) {
  UseTableText<ConfigWeapon>(
      "configweapon_5.3",
      "idItem\tidName\tlevelUnlock\tpicName\tgunType\tfakeAttributes\tgunTypeSpecial\trange\tstability\tzoomSight\t"
      "recoil\tshootType\tprice\tpriceType\tpriceSale\tisDefault\tidDes\tpriceUnlock\tpriceTypeUnlock\ttimeReload\t"
      "powerRate\tanimName\tmaterialName\tprefabName\n"
      "40\t3202\t1\tNoSuchPicture\t1\t0.3|0.3|0.5|0.3|0.3\t0\t52\t55\t58\t60\tFalse\t900\t1\t225\t0\t3102\t1800\t1\t"
      "2100\t1000\tHand_Rifle\tMat_Bramble\tGun_Bramble\n");
  UseTableText<ConfigGlobalRankingReward>("configglobalrankingreward",
                                          "Rank\tItemType1\tItemQty1\tItemType2\tItemQty2\tgunPicName\n"
                                          "1\tGOLD\t100\t\t0\tNoSuchPicture\n");
  GlobalRewardPopup& popup = Popup();
  popup.pType = Type::INTRODUCE_REWARDS;
  popup.Show(RegionMissionType::WorldOps);
  ASSERT_TRUE(popup.gunShown);
  EXPECT_TRUE(popup.waiting);
  EXPECT_FALSE(popup.mainContent);
  harness.Step(2);
  EXPECT_FALSE(popup.waiting);
  EXPECT_TRUE(popup.mainContent);
  EXPECT_TRUE(popup.sceneObject()->activeSelf());
}

// The popup as the region map shows it: drawn from its template, its claim tapped through the
// button, which pays and lets the queue go on to the introduction.
class DrawnRewardPopup : public GlobalRewardPopupTest {
 protected:
  DrawnRewardPopup() {
    hm::RegisterRenderModule();
    hm::RegisterUiDrawModule();
    hm::RegisterTweenComponents();
    RegisterLobbyScreens();
    harness.Create("Gui")->AddComponent<GuiManager>();
  }
  hm::test::SourceContent content_;
};

TEST_F(DrawnRewardPopup, TheClaimIsDrawnAndItsButtonPaysAndReleasesTheQueue) {
  WorldOpsManager::lastEventRank = 1;
  WorldOpsManager::lastTotalRank = 50;
  GlobalRewardPopup::QueueIfDue(RegionMissionType::WorldOps);
  ASSERT_TRUE(OpenQueued());
  GlobalRewardPopup& popup = Popup();
  ASSERT_TRUE(popup.lbTitle && popup.goBtnClaim && popup.spItemIcons[1]) << "the drawn template";
  EXPECT_TRUE(popup.goBtnClaim->activeSelf());
  EXPECT_FALSE(popup.goBtnClose->activeSelf());
  EXPECT_TRUE(popup.goMainContent->activeSelf());
  EXPECT_EQ(popup.lbItemAmounts[0]->text(), "100");
  EXPECT_EQ(popup.spItemIcons[1]->spriteName(), "Icon_Medal0");
  EXPECT_FLOAT_EQ(popup.spItemIcons[1]->transform()->localScale().x, 1.2f);
  const int32_t gold = sys().payMoney();
  hm::SendMessage(popup.goBtnClaim.Get(), "OnClick");
  EXPECT_EQ(sys().payMoney(), gold + 100);
  EXPECT_FALSE(popup.sceneObject()->activeSelf());
  ASSERT_TRUE(OpenQueued()) << "the introduction comes next";
  EXPECT_TRUE(popup.goBtnGoTo->activeSelf());
  EXPECT_FALSE(popup.goBtnClaim->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
