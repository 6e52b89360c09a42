// The stories' legs through the real shop screen: the first story's rifle (door, tab, cell,
// equip, back) and the farm story's shotgun purchase, equipped for the farm battle, and its way back
// to the rifle after that battle. Each step waits on its control; the shop's lists are held still
// while a story leads and freed again by its last step in the shop.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ScrollView.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/shop/ShopFixture.h"

namespace VIrizuzu::test {
namespace {

using T = TutorialManager;

class FarmShotgunStory : public ShopTest {
 protected:
  FarmShotgunStory() {
    sys().isShowFirstPlay = true;
    AllowSaving();
    RegionStoreData region(1);
    region.curmainmisson = 4;  // the farm story's gate
    sys().userData.regionStoreDatas = {region};
    manager = harness.Create("Tutorial")->AddComponent<TutorialManager>();
    manager->storyFiles = {"ConfigStoryLine", "ConfigStoryLineSpecOps", "ConfigStoryLineFarm", "ConfigStoryLineDaily"};
  }
  ~FarmShotgunStory() override { T::isTutorialActive = T::isTutorialStepActive = false; }

  std::int32_t Step(int story = T::FARM_MISSION) { return sys().userData.curStepStories[story]; }
  void Start(std::int32_t step) {
    sys().userData.curStepStories = {-1, 0, step, 0};
    T::Init();
    harness.Step(3);
  }
  // A stand-in for a control of another screen (the world map's door, the box's Yes).
  INodeUIInteractive* StandIn(const std::string& control, const std::string& message = "", int story = T::FARM_MISSION) {
    auto* node = harness.Create(control)->AddComponent<INodeUIInteractive>();
    node->storyId = story;
    node->controlId = control;
    node->isSendMessage = !message.empty();
    node->_message = message;
    return node;
  }
  // A player's tap on a control of the shop once the runner has brought its step up (a step
  // takes a frame to find its node and one to activate it): every handler on the control hears it.
  void Tap(hm::SceneObject* control) {
    ASSERT_NE(control, nullptr);
    harness.Step(3);
    // A control may carry steps of several stories; one of them is the step now.
    const auto nodes = control->GetComponents<INodeUIInteractive>();
    ASSERT_TRUE(std::ranges::any_of(nodes, [](const INodeUIInteractive* n) { return n->isActive; }))
        << control->name() << " is not the step";
    AllowSaving();  // the shop's buttons act on the map, which the bed's frames do not keep
    hm::UICamera::SetHoveredObject(control);
    hm::SendMessage(control, "OnClick");
    hm::UICamera::SetHoveredObject(nullptr);
    harness.Step(3);
  }
  hm::SceneObject* Find(const std::string& path) {
    hm::Transform* t = shop->transform()->Find(path);
    return t ? t->sceneObject() : nullptr;
  }
  bool Locked(int tab, std::size_t child) {
    return !shop->dragablePanel[tab]->transform()->GetChild(child)->sceneObject()->GetComponent<hm::UIBoxCollider>()->enabled();
  }
  bool Scrolls(int tab) { return shop->dragablePanel[tab]->GetComponent<hm::UIScrollView>()->enabled(); }
  // The bed's guns have no models, which the panel needs before it offers one: shown as for one.
  void Offer(const std::string& row) { Find("mainInfo/infoPanel/buttonGrid/" + row)->SetActive(true); }
  // A story's door on the world map, tapped with the shop opened behind it as the door's own click does.
  void Door(const std::string& control, int story) {
    INodeUIInteractive* door = StandIn(control, "TurnOffScrollBarGunList", story);
    harness.Step(3);
    ASSERT_TRUE(door->isActive) << control;
    shop->ShowShop();
    door->OnClick();
    harness.Step(3);
  }

  TutorialManager* manager = nullptr;
};

TEST_F(FarmShotgunStory, ThePurchaseRunsTabCellBuyAndConfirmThenFreesTheShopOnTheWayBack) {
  ASSERT_NE(shop, nullptr);
  sys().userData.gameMoney = 10;  // short of the shotgun's 60
  Start(207);
  // The world map's door: the shop opens and its lists hold still, every cell but each first locked.
  INodeUIInteractive* door = StandIn("ONCLICK_BTN_SHOP_FARM", "TurnOffScrollBarGunList");
  harness.Step(3);
  ASSERT_TRUE(door->isActive);
  shop->ShowShop();
  door->OnClick();
  harness.Step(3);
  EXPECT_TRUE(Locked(1, 1)) << "a rifle the story does not lead to";
  EXPECT_FALSE(Locked(2, 0)) << "the story's shotgun";
  EXPECT_FALSE(Scrolls(1));
  // The tabs step passed at once: only the shotgun tab is left, and it is the step now.
  EXPECT_EQ(Step(), 209);
  EXPECT_FALSE(Find("goTabs/Grid/Tab0")->activeSelf());
  EXPECT_FALSE(Find("goTabs/Grid/Tab1")->activeSelf());
  EXPECT_TRUE(Find("goTabs/Grid/Tab2")->activeSelf());
  EXPECT_TRUE(T::IsTutorialPlay(T::FARM_MISSION, T::BUY_SHOTGUN));

  Tap(Find("goTabs/Grid/Tab2"));
  EXPECT_EQ(Step(), 210);
  EXPECT_EQ(shop->curTabIndex, 2);
  EXPECT_EQ(sys().userData.gameMoney, 70) << "the story pays the price the player is short of";
  Tap(shop->listControlItemShop[2][0]->sceneObject());
  EXPECT_EQ(Step(), 211);
  EXPECT_EQ(Info().itemConfig->idItem, 3);
  EXPECT_TRUE(Scrolls(2)) << "the chosen cell lets the lists scroll again";
  Offer("goWithCash");
  Tap(Find("mainInfo/infoPanel/buttonGrid/goWithCash/A_ButtonBuyWithCash"));
  EXPECT_EQ(Step(), 212);
  ASSERT_FALSE(services.boxes.empty()) << "the purchase asks first";

  // The box's Yes: the gun is paid and granted, the cells take taps and the other tabs come back.
  INodeUIInteractive* yes = StandIn("ONCLICK_BUY_SHOTGUN_YES", "UnLockItemShopOnTutorial");
  harness.Step(3);
  ASSERT_TRUE(yes->isActive);
  Answer(true);
  yes->OnClick();
  harness.Step(3);
  EXPECT_TRUE(Owns(3));
  EXPECT_EQ(sys().userData.gameMoney, 10) << "the player's own savings stay";
  EXPECT_FALSE(Locked(1, 1));
  EXPECT_EQ(Step(), 220);
  EXPECT_FALSE(T::IsTutorialPlay(T::FARM_MISSION, T::BUY_SHOTGUN));
  EXPECT_TRUE(T::IsTutorialPlay(T::FARM_MISSION, T::ACTION_WAIT_FOR_WIN_GAME_FARM)) << "the farm battle is next";

  // The farm battle is played with it.
  Offer("C_ButtonEquip");
  Tap(Find("mainInfo/infoPanel/buttonGrid/C_ButtonEquip"));
  EXPECT_EQ(sys().userData.equipedItems[0], 3);
  EXPECT_EQ(sys().userData.equipedPVPItems[0], 3) << "a shotgun also fills the match's shotgun slot";
  EXPECT_TRUE(Find("goTabs/Grid/Tab0")->activeSelf()) << "the tabs step passed at once";
  EXPECT_TRUE(Find("goTabs/Grid/Tab1")->activeSelf());
  EXPECT_EQ(Step(), 221);

  Tap(Find("ExitCorner/btnExit"));
  EXPECT_FALSE(shop->IsShown());
  EXPECT_EQ(Step(), 213) << "on to the farm battle's own steps";
}

// The first story, after the guide's word on the world map, takes the player to the rifle the
// player owns and equips it; the shop's last step ends the story with its cells and lists free.
TEST_F(FarmShotgunStory, TheFirstStoryEquipsTheRifleThroughTabCellAndEquipButton) {
  ASSERT_NE(shop, nullptr);
  sys().userData.inventory[2] = 0;
  sys().userData.curStepStories = {8, 0, 0, 0};
  T::Init();
  harness.Step(3);
  Door("ONCLICK_BTN_SHOP", T::FIRSTSTORY);
  EXPECT_EQ(Step(T::FIRSTSTORY), 9);
  EXPECT_TRUE(Locked(1, 1)) << "a rifle the story does not lead to";
  Tap(Find("goTabs/Grid/Tab1"));
  EXPECT_EQ(Step(T::FIRSTSTORY), 11);
  EXPECT_EQ(shop->curTabIndex, 1);
  Tap(shop->listControlItemShop[1][0]->sceneObject());
  EXPECT_EQ(Step(T::FIRSTSTORY), 12);
  EXPECT_EQ(Info().itemConfig->idItem, 2) << "the tab's first rifle";
  Offer("C_ButtonEquip");
  Tap(Find("mainInfo/infoPanel/buttonGrid/C_ButtonEquip"));
  EXPECT_EQ(sys().userData.equipedItems[0], 2);
  EXPECT_EQ(sys().userData.equipedPVPItems[1], 2) << "a rifle also fills the match's rifle slot";
  EXPECT_FALSE(Locked(1, 1)) << "the cells take taps again";
  EXPECT_EQ(Step(T::FIRSTSTORY), 13);
  Tap(Find("ExitCorner/btnExit"));
  EXPECT_FALSE(shop->IsShown());
  EXPECT_EQ(Step(T::FIRSTSTORY), -1);
}

// After the farm battle the story's way back: with the shotgun still in hand, the region map's
// back, the world map's door and the rifle tab lead to the rifle, equipped again for the main
// missions; the shop's back ends the story.
TEST_F(FarmShotgunStory, AfterTheFarmBattleTheStoryPutsTheRifleBackInHand) {
  ASSERT_NE(shop, nullptr);
  sys().userData.inventory[2] = 0;
  sys().userData.inventory[3] = 0;
  sys().userData.equipedItems[0] = 3;
  Start(226);
  INodeUIInteractive* back = StandIn("ONCLICK_REGION_BACK_RIFLE");
  harness.Step(3);
  ASSERT_TRUE(back->isActive);
  back->OnClick();
  harness.Step(3);
  Door("ONCLICK_BTN_SHOP_RIFLE", T::FARM_MISSION);
  EXPECT_EQ(Step(), 228);
  Tap(Find("goTabs/Grid/Tab1"));
  EXPECT_EQ(Step(), 229);
  EXPECT_EQ(Info().itemConfig->idItem, 2) << "the tab selects the owned rifle";
  EXPECT_TRUE(Scrolls(1));
  Offer("C_ButtonEquip");
  Tap(Find("mainInfo/infoPanel/buttonGrid/C_ButtonEquip"));
  EXPECT_EQ(sys().userData.equipedItems[0], 2);
  EXPECT_FALSE(Locked(1, 1));
  Tap(Find("ExitCorner/btnExit"));
  EXPECT_EQ(Step(), -1) << "the farm story ends with the rifle in hand";
}

// The story pays the whole price only to a player short of it, so paying again on a resumed story
// gives nothing.
TEST_F(FarmShotgunStory, TheStoryPaysTheShotgunsPriceOnlyToAPlayerShortOfIt) {
  struct Case {
    std::int32_t cash, paid;
  } cases[] = {{0, 60}, {59, 60}, {60, 0}, {500, 0}};
  for (const Case& c : cases) {
    sys().userData.gameMoney = c.cash;
    EXPECT_EQ(INode::TopUpForShotGun(), c.paid) << c.cash;
    EXPECT_EQ(sys().userData.gameMoney, c.cash + c.paid);
    EXPECT_EQ(INode::TopUpForShotGun(), 0) << "once paid the balance covers it";
  }
}

}  // namespace
}  // namespace VIrizuzu::test
