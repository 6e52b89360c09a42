// The level-up popup: which level changes ask for it, its place in the region map's queue, the
// level's gold paid once a showing, and the first-start set-up that draws it and feeds it the
// newly unlocked guns.
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/LevelTables.h"
#include "game/config/QuestTables.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/UnlockItemCells.h"
#include "game/map/MapStartup.h"
#include "game/map/UnlockItemUI.h"
#include "game/pvp/RankIconControl.h"
#include "game/map/UnlockManager.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/PopupController.h"
#include "support/SourceContent.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// Levels 1 to 4; level 3 pays 30 gold, level 4 none.
const std::string kLevels =
    "level\tidNameRank\texp\tmaxAPReward\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n"
    "1\t0\t100\t0\t0\t10\t0\t\t0\n2\t0\t200\t0\t0\t20\t0\t\t0\n3\t0\t300\t0\t0\t30\t0\t\t0\n4\t0\t400\t0\t0\t0\t0\t\t0\n";

// Lays down what every popup test here needs: the level table goes in before a popup exists, and
// the queue is on its own object and has had one step of the world before a test asks it anything.
class LevelUpPopupTest : public ProfileFixture {
 protected:
  LevelUpPopupTest() {
    UseTableText<ConfigLevelUp>("configlevelup", kLevels);
    queue = harness.Create("Popups")->AddComponent<PopupController>();
    harness.Step();
  }
  // Gives a popup with none of its template's parts, so the tests that use it can look only at
  // flags, the queue and the gold. Init is called by hand, which makes the popup ready for a level
  // change on the very next line.
  UnlockItemUI* BarePopup() {
    UnlockItemUI* popup = harness.Create("LevelUp")->AddComponent<UnlockItemUI>();
    popup->Init();
    return popup;
  }

  PopupController* queue = nullptr;
};

TEST_F(LevelUpPopupTest, OnlyANewLevelWithARowAsksForThePopup) {
  struct Case {
    std::int32_t from, to;
    bool asks;
  };
  // Level 1 never asks, nor the unchanged level; past the table the last row grows.
  const Case cases[] = {{2, 3, true}, {2, 1, false}, {3, 3, false}, {4, 5, true}, {1, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    // The field is written directly, and before the popup exists, so the level call further down
    // is the one change the popup can answer.
    sys().userData.level = c.from;
    UnlockItemUI* popup = BarePopup();
    sys().level(c.to);
    EXPECT_EQ(popup->requestShowLevelUpUI, c.asks);
    // Destroyed at once, so that this case's popup is gone before the next case changes the level
    // again.
    harness.world().DestroyImmediate(popup->sceneObject());
  }
  // Without a row for the level: nothing.
  UseTableText<ConfigLevelUp>("configlevelup", kLevels.substr(0, kLevels.find('\n') + 1));
  // The table now holds its header alone, as the cut ends just after the first newline. The same
  // rise from 2 to 3 that asked in the first case therefore finds no row.
  sys().userData.level = 2;
  UnlockItemUI* last = BarePopup();
  sys().level(3);
  EXPECT_FALSE(last->requestShowLevelUpUI);
}

TEST_F(LevelUpPopupTest, ItWaitsOnTheRegionMapAndPaysTheLevelsGoldOnceAShowing) {
  sys().userData.level = 2;
  UnlockItemUI* popup = BarePopup();
  sys().level(3);
  popup->CallShow();
  EXPECT_TRUE(queue->HavePopup(PopupController::DISPLAY_TYPE::REGIONMAP, PopupController::POPUP_NAME::LEVELUP));
  EXPECT_FALSE(queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::LEVELUP));

  // Read after the rise and after CallShow, so the sums below count only what ShowMe pays.
  const std::int32_t gold = sys().payMoney();
  popup->ShowMe();
  popup->ShowMe();  // shown again before closing: paid already
  EXPECT_EQ(sys().payMoney(), gold + 30);
  EXPECT_TRUE(popup->showingLevelUpUI);
  popup->OnCloseClick();
  EXPECT_FALSE(popup->showingLevelUpUI);
  // Closing puts levelCheck back to 0, and the next ShowMe pays again although the player is still
  // at level 3: 30 for the first showing and 30 for the second make the 60 checked last.
  EXPECT_EQ(popup->levelCheck, 0);
  popup->ShowMe();  // a new showing pays the level it shows
  EXPECT_EQ(sys().payMoney(), gold + 60);
}

TEST_F(LevelUpPopupTest, TheFirstStartDrawsThePopupAndHandsItTheNewlyUnlockedGuns) {
  hm::test::SourceContent content;
  RegisterShellComponents();
  // The list is static and outlives a test, so it is emptied both before the set-up and at the
  // end; a leftover id would break the exact comparison below.
  UnlockItemUI::listIDGun.clear();
  StartUnlocks(harness.world());
  UnlockItemUI* popup = UnlockItemUI::Existing();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->allGo.Get(), nullptr);
  // The start builds the popup's parts but leaves them switched off until a showing.
  EXPECT_FALSE(popup->allGo->activeSelf());
  EXPECT_NE(popup->goldRewardAmount.Get(), nullptr);
  EXPECT_NE(UnlockManager::instance(), nullptr);

  ASSERT_NE(sys().inventoryServices, nullptr);
  sys().inventoryServices->AddNewlyUnlockedGun(12);
  EXPECT_EQ(UnlockItemUI::listIDGun, std::vector<std::int32_t>{12});
  // CheckNewItem answers true when a listed id is there to show, and leaves that id in idGun for
  // the showing that follows.
  EXPECT_TRUE(popup->CheckNewItem());
  EXPECT_EQ(popup->idGun, 12);
  UnlockItemUI::listIDGun.clear();
}

// The popup drawn from its template, as the first start makes it, at level 2 with a table of guns
// unlocked at levels 1 to 4 and one achievement.
class DrawnLevelUpPopupTest : public LevelUpPopupTest {
 protected:
  // The order matters: the tables, the emptied lists and the starting level are all in place
  // before StartUnlocks makes the popup, so level 2 is where it begins and not a rise it has to
  // report.
  DrawnLevelUpPopupTest() {
    std::vector<hm::test::Cells> guns;
    // Id and unlock level: 12 and 13 share level 3, so a single rise brings two guns, 14 waits for
    // level 4, and 1 and 20 are already reached at the starting level 2.
    for (const auto& [id, level] : {std::pair{1, 1}, {12, 3}, {13, 3}, {14, 4}, {20, 2}}) {
      guns.push_back({{"idItem", std::to_string(id)}, {"levelUnlock", std::to_string(level)},
                      {"picName", "G" + std::to_string(id)}, {"prefabName", "Gun" + std::to_string(id)}});
    }
    UseTable("configweapon_5.3", hm::test::MakeTable<ConfigWeapon>(guns));
    UseTable("configachievement",
             hm::test::MakeTable<ConfigAchievement>({{{"achievementId", "7"}, {"nameId", "0"}, {"objectiveType", "1"},
                                                      {"_counter", "5"}, {"_counterIOS", "5"}, {"IdGoogleAchi", "a7"},
                                                      {"rewardGold", "1"}, {"iconName", "star-on"}, {"skull", "1"}}}));
    RegisterShellComponents();
    UnlockItemUI::listIDGun.clear();
    UnlockItemUI::listIDAch.clear();
    sys().userData.level = 2;
    sys().userData.unlockinventory.clear();
    StartUnlocks(harness.world());
    popup = UnlockItemUI::Existing();
  }
  ~DrawnLevelUpPopupTest() override {
    UnlockItemUI::listIDGun.clear();
    UnlockItemUI::listIDAch.clear();
  }
  // A component counts as hidden also when its x scale is 0, even if its object is active. The
  // overloads for objects and transforms go by activity alone, and a null pointer is simply not
  // up.
  static bool Up(const hm::Component* c) {
    return c && c->sceneObject()->activeInHierarchy() && c->transform()->localScale().x != 0;
  }
  static bool Up(const hm::SceneObject* o) { return o && o->activeInHierarchy(); }
  static bool Up(hm::Transform* t) { return t && Up(t->sceneObject()); }
  // What the region map's queue runs when it opens the popup.
  void Open() {
    // CheckNewItem must run first, since it chooses the ids that ShowMe then shows. Its answer is
    // dropped, so the popup opens even with both lists empty, for the rank and the gold.
    popup->CheckNewItem();
    popup->ShowMe();
  }

  // As a member it is built before the constructor's body runs, so the content is there when
  // StartUnlocks draws the popup, and it stays for the whole test.
  hm::test::SourceContent content;
  UnlockItemUI* popup = nullptr;
};

TEST_F(DrawnLevelUpPopupTest, ARiseListsOnlyTheGunsItReachedAndShowsOneWithTheShopButton) {
  ASSERT_NE(popup, nullptr);
  sys().level(3);
  // Gun 20 (level 2) was reached before this rise: it is no news.
  EXPECT_EQ(UnlockItemUI::listIDGun, (std::vector<std::int32_t>{12, 13}));
  Open();
  // Both guns are listed but one showing takes one, the first. With no achievement beside it, the
  // gun gets the middle box and the left one stays hidden.
  EXPECT_EQ(popup->idGun, 12);
  EXPECT_TRUE(Up(popup->infoGunM.Get()));
  EXPECT_FALSE(Up(popup->infoGunL.Get()));
  EXPECT_FALSE(Up(popup->infoAchM.Get()));
  EXPECT_TRUE(Up(popup->goBtnShop.Get()));
  EXPECT_TRUE(Up(popup->Gun_Title.Get()));
  // The level's gold is the one reward listed, in the middle place.
  ASSERT_NE(popup->reward1.Get(), nullptr);
  EXPECT_TRUE(Up(popup->reward1.Get()));
  EXPECT_FALSE(Up(popup->reward2.Get()));
  EXPECT_EQ(popup->reward1->transform()->localPosition().x, popup->posShowRe2);
  EXPECT_EQ(popup->goldRewardAmount->text(), "30");
  popup->OnCloseClick();

  // The next rise shows the next listed gun; a level without gold lists no reward.
  sys().level(4);
  Open();
  // Gun 13 was left over from the rise to 3, so it is shown now. Level 4 has 0 in payMoney, which
  // hides the reward cell and the rewards title with it.
  EXPECT_EQ(popup->idGun, 13);
  EXPECT_FALSE(Up(popup->reward1.Get()));
  EXPECT_FALSE(Up(popup->Rewards_Title.Get()));
}

TEST_F(DrawnLevelUpPopupTest, TheRankIconsShowBothLevelsAndTheTextFliesInOntoTheCentre) {
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->rankControl && popup->rankControl_temp);
  sys().level(3);
  // Set ahead of Open, so the flight has to take its target from goCent: the last check finds the
  // text at this same y of 5.
  popup->rankControl->goCent->transform()->SetLocalPosition({0, 5, 0});  // a moved centre is followed
  Open();
  ASSERT_TRUE(popup->rankControl->rank && popup->rankControl_temp->rank);
  // The temp icon carries the level being left and the other the level reached, here 2 and 3.
  EXPECT_EQ(popup->rankControl_temp->rank->text(), "Rank 2");
  EXPECT_EQ(popup->rankControl->rank->text(), "Rank 3");
  hm::Transform* text = popup->rankControl->rank->transform();
  harness.Step(60);
  EXPECT_NEAR(text->localPosition().y, 5.0f, 1e-3f) << "the fly-in ends on the icon's centre";
}

TEST_F(DrawnLevelUpPopupTest, AGunAndAnAchievementShareTheRowAndNeitherHidesTheUnlockPart) {
  struct Case {
    std::vector<std::int32_t> guns, achievements;
    bool gunL, gunM, achR, achM, shop;
  };
  const Case cases[] = {{{12}, {7}, true, false, true, false, true},
                        {{}, {7}, false, false, false, true, false},
                        {{}, {}, false, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.guns.size() << " gun(s), " << c.achievements.size() << " achievement(s)");
    sys().level(sys().level() + 1);
    // The rise above lists guns of its own, such as 12 and 13 at level 3, so the case's lists are
    // written after it and replace them.
    UnlockItemUI::listIDGun = c.guns;
    UnlockItemUI::listIDAch = c.achievements;
    // The place in the list carries over from one showing to the next, so it is put back for each
    // case to begin at the first id.
    popup->indexShow = -1;
    Open();
    EXPECT_EQ(Up(popup->infoGunL.Get()), c.gunL);
    EXPECT_EQ(Up(popup->infoGunM.Get()), c.gunM);
    EXPECT_EQ(Up(popup->infoAchR.Get()), c.achR);
    EXPECT_EQ(Up(popup->infoAchM.Get()), c.achM);
    EXPECT_EQ(Up(popup->goBtnShop.Get()), c.shop);
    // The title shows when there is a gun or an achievement; shop can stand for the gun here, as
    // the button is up in just the case that has one.
    EXPECT_EQ(Up(popup->Gun_Title.Get()), c.shop || c.achR || c.achM);
    popup->OnCloseClick();
  }
}

TEST_F(DrawnLevelUpPopupTest, TheInfoBoxNamesTheGunOrAchievementAndAnUnknownIdNothing) {
  UnlockItemUIInfo* info = popup->infoGunM.Get();
  ASSERT_NE(info, nullptr);
  info->SetInfoAch(7);
  EXPECT_FALSE(info->namelb->text().empty());
  EXPECT_TRUE(info->picsp->sceneObject()->activeSelf());
  // Id 99 is in neither table. The box still holds achievement 7's name and picture at this point,
  // so an unknown id has to clear both and not merely leave them.
  info->SetInfoGun(99);
  EXPECT_EQ(info->namelb->text(), "");
  EXPECT_FALSE(info->picsp->sceneObject()->activeSelf());
  info->SetInfoAch(99);
  EXPECT_EQ(info->namelb->text(), "");
}

TEST_F(DrawnLevelUpPopupTest, TheRewardCellShowsGoldBoostsAndUnlocks) {
  // One cell goes through all three forms in turn, so each form must also clear what the last one
  // left: gold drops the "x" and "Grenade", and the gun drops the 250. The popup was not opened,
  // hence the checks on activeSelf and not on the whole hierarchy.
  UnlockItemControl* cell = popup->reward2.Get();
  ASSERT_NE(cell, nullptr);
  cell->ShowBoost("Icon_Gold3", 3, "Grenade");
  EXPECT_EQ(cell->lbNum->text(), "3");
  EXPECT_EQ(cell->lbX->text(), "x");
  EXPECT_EQ(cell->lbInfo->text(), "Grenade");
  EXPECT_TRUE(cell->iconItem->sceneObject()->activeSelf());
  EXPECT_FALSE(cell->iconGun->sceneObject()->activeSelf());
  cell->ShowpMoney("Icon_Gold3", 250);
  EXPECT_EQ(cell->lbNum->text(), "250");
  EXPECT_EQ(cell->lbX->text(), "");
  EXPECT_EQ(cell->lbInfo->text(), "");
  cell->ShowGun("star-on");
  EXPECT_EQ(cell->lbInfo->text(), "Unlock gun");
  EXPECT_EQ(cell->lbNum->text(), "");
  EXPECT_TRUE(cell->iconGun->sceneObject()->activeSelf());
  EXPECT_FALSE(cell->iconItem->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
