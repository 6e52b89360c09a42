// The level-up popup: which level changes ask for it, its place in the region map's queue, the
// level's gold paid once a showing, and the first-start set-up that draws it and feeds it the
// newly unlocked guns.
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/config/LevelTables.h"
#include "game/map/MapStartup.h"
#include "game/map/UnlockItemUI.h"
#include "game/map/UnlockManager.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/PopupController.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// Levels 1 to 4; level 3 pays 30 gold, level 4 none.
const std::string kLevels =
    "level\tidNameRank\texp\tmaxAPReward\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n"
    "1\t0\t100\t0\t0\t10\t0\t\t0\n2\t0\t200\t0\t0\t20\t0\t\t0\n3\t0\t300\t0\t0\t30\t0\t\t0\n4\t0\t400\t0\t0\t0\t0\t\t0\n";

class LevelUpPopupTest : public ProfileFixture {
 protected:
  LevelUpPopupTest() {
    UseTableText<ConfigLevelUp>("configlevelup", kLevels);
    queue = harness.Create("Popups")->AddComponent<PopupController>();
    harness.Step();
  }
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
    sys().userData.level = c.from;
    UnlockItemUI* popup = BarePopup();
    sys().level(c.to);
    EXPECT_EQ(popup->requestShowLevelUpUI, c.asks);
    harness.world().DestroyImmediate(popup->sceneObject());
  }
  // Without a row for the level: nothing.
  UseTableText<ConfigLevelUp>("configlevelup", kLevels.substr(0, kLevels.find('\n') + 1));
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

  const std::int32_t gold = sys().payMoney();
  popup->ShowMe();
  popup->ShowMe();  // shown again before closing: paid already
  EXPECT_EQ(sys().payMoney(), gold + 30);
  EXPECT_TRUE(popup->showingLevelUpUI);
  popup->OnCloseClick();
  EXPECT_FALSE(popup->showingLevelUpUI);
  EXPECT_EQ(popup->levelCheck, 0);
  popup->ShowMe();  // a new showing pays the level it shows
  EXPECT_EQ(sys().payMoney(), gold + 60);
}

TEST_F(LevelUpPopupTest, TheFirstStartDrawsThePopupAndHandsItTheNewlyUnlockedGuns) {
  hm::test::SourceContent content;
  RegisterShellComponents();
  UnlockItemUI::listIDGun.clear();
  StartUnlocks(harness.world());
  UnlockItemUI* popup = UnlockItemUI::Existing();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->allGo.Get(), nullptr);
  EXPECT_FALSE(popup->allGo->activeSelf());
  EXPECT_NE(popup->goldRewardAmount.Get(), nullptr);
  EXPECT_NE(UnlockManager::instance(), nullptr);

  ASSERT_NE(sys().inventoryServices, nullptr);
  sys().inventoryServices->AddNewlyUnlockedGun(12);
  EXPECT_EQ(UnlockItemUI::listIDGun, std::vector<std::int32_t>{12});
  EXPECT_TRUE(popup->CheckNewItem());
  EXPECT_EQ(popup->idGun, 12);
  UnlockItemUI::listIDGun.clear();
}

}  // namespace
}  // namespace VIrizuzu::test
