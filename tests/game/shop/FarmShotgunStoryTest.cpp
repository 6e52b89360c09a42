// The farm story's shotgun purchase on the real shop screen: each step waits on its control, the
// shop's lists are held still and its other tabs away while the story leads, and a bought shotgun
// frees them again on the way back to the farm mission.
#include <gtest/gtest.h>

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

  std::int32_t Step() { return sys().userData.curStepStories[T::FARM_MISSION]; }
  void Start(std::int32_t step) {
    sys().userData.curStepStories = {-1, 0, step, 0};
    T::Init();
    harness.Step(3);
  }
  // A stand-in for a control of another screen (the world map's door, the box's Yes).
  INodeUIInteractive* StandIn(const std::string& control, const std::string& message = "") {
    auto* node = harness.Create(control)->AddComponent<INodeUIInteractive>();
    node->storyId = T::FARM_MISSION;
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
    const auto* node = control->GetComponent<INodeUIInteractive>();
    ASSERT_TRUE(node && node->isActive) << control->name() << " is not the step";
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
  // The bed's guns have no models, which the panel needs before it offers one: shown as for one.
  Find("mainInfo/infoPanel/buttonGrid/goWithCash")->SetActive(true);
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
  EXPECT_TRUE(Find("goTabs/Grid/Tab0")->activeSelf()) << "the tabs step passed at once";
  EXPECT_TRUE(Find("goTabs/Grid/Tab1")->activeSelf());
  EXPECT_EQ(Step(), 221);
  EXPECT_FALSE(T::IsTutorialPlay(T::FARM_MISSION, T::BUY_SHOTGUN));
  EXPECT_TRUE(T::IsTutorialPlay(T::FARM_MISSION, T::ACTION_WAIT_FOR_WIN_GAME_FARM)) << "the farm battle is next";

  Tap(Find("ExitCorner/btnExit"));
  EXPECT_FALSE(shop->IsShown());
  EXPECT_EQ(Step(), 213) << "on to the farm battle's own steps";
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
