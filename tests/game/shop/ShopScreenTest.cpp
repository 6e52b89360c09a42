// The shop screen: its cells, the two openings, closing, tabs, swipes, marks, the equip dialog,
// the one-time sale question, the pocket of gold and the tutorial lock, and the doors the battle
// entry opens it through.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/shop/ShopEffects.h"
#include "game/shop/skins/ControlItemSkin.h"
#include "tests/game/shop/ShopFixture.h"

namespace VIrizuzu::test {
namespace {

using C = ControlShop::Candidate;

// A candidate is its id, region, whether it is owned and whether it is special. The special flag
// works in opposite directions: among owned guns the special one wins, among guns not owned the
// plain one does.
TEST(ShopRules, TabCandidatesTakeTheHighestRegionThenOwnershipThenSpecialKind) {
  struct Case {
    const char* what;
    std::vector<C> candidates;
    int first;
  };
  // In the first row, candidate 1 of region 3 wins though it is not owned and candidate 2 is both
  // owned and special, so region outranks the rest. The result is the candidate's id, not its
  // place: the tie gives 4, the id at place 0.
  const Case cases[] = {
      {"higher region first", {{0, 1, true, false}, {1, 3, false, false}, {2, 2, true, true}}, 1},
      {"owned before not owned", {{0, 2, false, false}, {1, 2, true, false}}, 1},
      {"owned: special first", {{0, 2, true, false}, {1, 2, true, true}}, 1},
      {"not owned: plain first", {{0, 2, false, true}, {1, 2, false, false}}, 1},
      {"a full tie keeps the list order", {{4, 2, true, false}, {5, 2, true, false}}, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(ControlShop::FirstCandidate(c.candidates), c.first) << c.what;
  // With no candidates the result tests false, so a caller has to check it before using an id.
  EXPECT_FALSE(ControlShop::FirstCandidate({}));
}

TEST(ShopRules, SwipesAddUpAcrossGesturesAndRestartOncePast100) {
  struct Case {
    std::vector<float> drags;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {{60, 30, 20}, {0, 0, 1}},     // 110 in three gestures: the previous gun
      {{-99, 0, -2}, {0, 0, -1}},    // past -100: the next gun
      {{100, 1}, {0, 1}},            // exactly 100 is not past it
      {{150, -50, -40}, {1, 0, 0}},  // the sum restarted after the step
  };
  for (const Case& c : cases) {
    // The caller owns the running sum and AddSwipe updates it, so each case starts from zero. In
    // the first row the sum goes 60, 90, 110 and only the last passes 100. In the fourth, 150
    // steps at once, then the sum runs from zero to -50 and -90 without a step.
    hm::Vector2 sum{};
    for (std::size_t i = 0; i < c.drags.size(); ++i) {
      // The vertical 5 in each drag is there to show that only the horizontal part counts towards
      // a step.
      EXPECT_EQ(ControlShop::AddSwipe(sum, {c.drags[i], 5}), c.steps[i]) << i;
    }
  }
}

TEST_F(ShopTest, CellsAreBuiltOnceInTabsAndSpacedByTheirPosition) {
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->listControlItemShop[0].size(), 1u);
  EXPECT_EQ(shop->listControlItemShop[1].size(), 3u);  // 2, 4 and 9; gun 5 has no tab
  EXPECT_EQ(shop->listControlItemShop[2].size(), 1u);
  EXPECT_FALSE(shop->FindCell(5));
  const auto& rifles = shop->listControlItemShop[1];
  for (std::size_t i = 0; i < rifles.size(); ++i) {
    // The spacing follows the place in the tab, not the gun id: guns 2, 4 and 9 stand at 0, 221.5
    // and 443.
    EXPECT_FLOAT_EQ(rifles[i]->transform()->localPosition().x, 221.5f * static_cast<float>(i));
  }
  EXPECT_FALSE(shop->IsShown()) << "set up hidden";
  // The fixture has already set the shop up, so this is a repeated Init; it must not add a second
  // set of cells, which would make six.
  shop->Init();
  EXPECT_EQ(shop->listControlItemShop[1].size(), 3u) << "built once";
  EXPECT_EQ(Info().itemConfig->idItem, 1) << "on the gun in slot 0";
}

TEST_F(ShopTest, OpeningSetsTheShopStateOnlyFromTheMapAndTheEffectBlocksClosing) {
  // The region state stands for an opening from somewhere other than the map. The shop must show
  // but leave that state alone, so whoever set it finds it unchanged.
  sys().SetSubMapState(SubMapState::MAP_STATE_REGION);
  shop->ShowShop(3, true, false);
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_REGION);
  EXPECT_EQ(Info().itemConfig->idItem, 3);
  // Gun 3 is the shotgun, so naming it also has to switch to the third tab.
  EXPECT_EQ(shop->curTabIndex, 2);
  shop->HideShop();
  // With no sub-state set, the map is in front, and now the opening takes the state over as
  // MAP_STATE_SHOP.
  sys().SetSubMapState(SubMapState::MAP_STATE_NONE);
  shop->ShowShop();
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_SHOP);
  EXPECT_EQ(Info().itemConfig->idItem, 3) << "the plain form reopens on the last gun";

  // The step is set directly on the effect, without running an upgrade. While it is Processing,
  // HideShop does nothing, and the close has to be asked for again once it is back to None.
  Info().upgradeeffect->upgradeEffectStep = StepGunUpgradeEffect::Processing;
  shop->HideShop();
  EXPECT_TRUE(shop->IsShown()) << "refused while the upgrade effect runs";
  Info().upgradeeffect->upgradeEffectStep = StepGunUpgradeEffect::None;
  shop->HideShop();
  EXPECT_FALSE(shop->IsShown());
  // Closing gives back the state that the opening took, or the map would still believe the shop is
  // up.
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(ShopTest, ATabShowsTheEquippedGunElseTheBestCandidate) {
  // The rifle tab holds guns of regions 1, 3 and -1. With region 3 active, rifle 4 has the highest
  // region and wins, since the equipped handgun is not in this tab.
  sys().regionManager().curActiveRegion = 3;  // the region open to play
  shop->SetGunTab(1, true);
  EXPECT_EQ(Info().itemConfig->idItem, 4) << "region 3's gun, not owned";
  sys().InventoryUpdate(2, 0);
  // Rifle 2 is of region 1, so by the candidate order it would lose to rifle 4; being equipped is
  // checked before that order.
  sys().userData.equipedItems[0] = 2;
  shop->SetGunTab(1, true);
  EXPECT_EQ(Info().itemConfig->idItem, 2) << "the equipped gun wins";
}

// Rifles in the rifle tab: 2 at place 0, 4 at place 1, 9 at place 2.
TEST_F(ShopTest, ATappedGunFliesInFromTheSideOfTheOneBeforeAndTheCurrentTabIsLit) {
  shop->ShowShop(2, false, false);
  hm::PositionTween* fly = shop->tweenPosPic.Get();
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(Info().tweenPosGun.Get(), fly) << "the picture and the model fly as one";
  EXPECT_EQ(shop->gunTabIcons[1]->color().r, 1.0f);
  // Tabs other than the current one are dimmed to 127 of 255, about half brightness.
  EXPECT_FLOAT_EQ(shop->gunTabIcons[0]->color().r, 127.0f / 255.0f);
  harness.Step(60, 1.0f / 60);
  ASSERT_FALSE(fly->enabled()) << "opening selects without the fly-in";

  // MoveDone is called by hand straight after the click, before any step, so the tween's start and
  // its enabled state can be read while the fly-in has not yet moved.
  auto tap = [&](int place) {
    shop->listControlItemShop[1][static_cast<std::size_t>(place)]->OnClick();
    shop->MoveDone();
  };
  // From place 0 to place 2 the new gun lies to the right, so it starts at x 1000. The later tap
  // goes from 2 back to 1, which turns the start to -1000.
  tap(2);
  EXPECT_EQ(Info().itemConfig->idItem, 9);
  EXPECT_EQ(fly->from.x, 1000.0f) << "from the right: the new gun lies right of the old one";
  EXPECT_TRUE(fly->enabled());
  harness.Step(60, 1.0f / 60);
  tap(1);
  EXPECT_EQ(fly->from.x, -1000.0f);
  EXPECT_TRUE(fly->enabled());
}

TEST_F(ShopTest, SelectingGlidesTheListOverHalfTheFlyInAndATapPastAMarkerScrollsOneCell) {
  shop->ShowShop(2, false, false);
  // The list's glide takes half as long as the picture's fly-in, so the steps below are measured
  // in that unit and hold for any tween duration.
  const float half = shop->tweenPosPic->duration / 2;
  harness.Step(60, 1.0f / 60);
  shop->ShowItem(1, 2, false);
  EXPECT_EQ(shop->scrollValueChangeTo, 0.0f) << "no jump";
  // Half of the glide's time gives half of the way: the third of three cells is at 1, so the value
  // is 0.5. The next step overshoots the remaining time and must stop at 1.
  harness.Step(1, half / 2);
  EXPECT_NEAR(shop->scrollValueChangeTo, 0.5f, 1e-4f);
  harness.Step(1, half);
  EXPECT_EQ(shop->scrollValueChangeTo, 1.0f) << "the last of three cells";

  struct Case {
    int screenWidth;
    float expected;
  };
  // One cell's share of what lies beyond the screen: 3 - (W / 221.5) / (720 / 600) cells.
  const int width = hm::Screen::width(), height = hm::Screen::height();
  // For a width of 400, 400 / 221.5 / 1.2 is about 1.505 cells on screen, leaving 1.495 beyond it.
  // One cell is then 1 / 1.495, about 0.669, and the list goes from 1 to about 0.331. At 1280
  // about 4.8 cells fit, more than the three there are, so there is nothing to scroll.
  for (const Case c : {Case{400, 1.0f - 1.0f / (3.0f - (400 / 221.5f) / 1.2f)}, Case{1280, 1.0f}}) {
    hm::Screen::SetSize(c.screenWidth, 720);
    // Moving both markers far to the right makes every cell count as past the left one, whatever
    // the layout of the screen.
    shop->goLeftAutoMove->transform()->SetPosition({50000, 0, 0});  // every cell lies left of it
    shop->goRightAutoMove->transform()->SetPosition({60000, 0, 0});
    // Brings the list to its end, value 1, and the step after it finishes that glide, so the tap
    // starts from a known place.
    shop->ShowItem(1, 2, false);
    harness.Step(1, half);
    // The first cell is tapped, yet the list moves by one cell only; gliding to the tapped cell
    // would have ended at 0.
    shop->listControlItemShop[1][0]->OnClick();
    harness.Step(1, half);
    EXPECT_NEAR(shop->scrollValueChangeTo, c.expected, 1e-4f) << c.screenWidth << ": a list that fits stays";
  }
  hm::Screen::SetSize(width, height);
}

TEST_F(ShopTest, SwipesOnlyOverThePictureAndOnlyOnceTheMoveIsDone) {
  shop->ShowShop(2, false, false);
  // The opening counts as a move too, so it is ended here before the first swipe.
  shop->MoveDone();
  shop->OnDragOver("Label", {-150, 0});
  EXPECT_EQ(Info().itemConfig->idItem, 2);
  shop->OnDragOver("Pic", {-150, 0});
  EXPECT_EQ(Info().itemConfig->idItem, 4) << "the next rifle";
  // The swipe to rifle 4 has started a move, and until MoveDone a further swipe is ignored, even
  // one well past 100.
  shop->OnDragOver("Pic", {150, 0});
  EXPECT_EQ(Info().itemConfig->idItem, 4) << "no swipe until MoveDone";
  shop->MoveDone();
  shop->OnDragOver("Pic", {150, 0});
  EXPECT_EQ(Info().itemConfig->idItem, 2);
  shop->MoveDone();
  // Rifle 2 is the first in its tab, so there is no previous gun, and the list does not wrap round
  // to rifle 9.
  shop->OnDragOver("Pic", {150, 0});
  EXPECT_EQ(Info().itemConfig->idItem, 2) << "the list's start does nothing";
}

TEST_F(ShopTest, CellMarksFollowTheProfile) {
  // A delivery time of 0 on a part of the owned handgun counts as arrived. The profile is changed
  // behind the screen's back, so the cells show it only after RefreshAllItem.
  sys().userData.upgradeDeliveryTime[1][GunPartType::Body] = 0;
  shop->RefreshAllItem();
  const auto at = shop->FindCell(1);
  ASSERT_TRUE(at);
  ControlItemShop& cell = *shop->listControlItemShop[0][0];
  EXPECT_TRUE(cell.spOnwer->activeSelf());
  EXPECT_TRUE(cell.spEquipped->activeSelf());
  EXPECT_TRUE(cell.arrivedNotice->activeSelf());
  // The counter-case: rifle 2 is neither owned nor has a delivery, so the same refresh must leave
  // its marks off.
  ControlItemShop& rifle = *shop->listControlItemShop[1][0];
  EXPECT_FALSE(rifle.spOnwer->activeSelf());
  EXPECT_FALSE(rifle.arrivedNotice->activeSelf());
}

TEST_F(ShopTest, TwoTapsOnTheSlotsSwapTheGunsAndOkCommitsThem) {
  sys().InventoryUpdate(2, 0);
  sys().userData.equipedItems[1] = 2;
  sys().InventoryUpdate(3, 0);
  // The slots hold 1 and 2 and gun 3 is waiting to be placed. Each tap puts the waiting gun into
  // the slot and takes up the one that was there, so the slots go from (1, 2) to (3, 2) to (3, 1),
  // and rifle 2 is left out.
  shop->EquipItem(3);
  shop->controlItemEquiped1->OnClick();  // 3 into slot 0, the handgun waits
  shop->controlItemEquiped2->OnClick();  // the handgun into slot 1
  // The profile is read only after OK, which writes the slots and closes the dialog.
  shop->OnOKDialogEqui();
  EXPECT_EQ(*sys().userData.equipedItems.find(0), 3);
  EXPECT_EQ(*sys().userData.equipedItems.find(1), 1);
  EXPECT_FALSE(shop->obDialogEquip->activeSelf());
}

TEST_F(ShopTest, LeavingDuringAOneTimeSaleAsksFirst) {
  AllowSaving();
  shop->ShowShop();
  // The sale is set directly in the profile; a gun id other than 0 means an offer is running, and
  // that is what makes the exit button ask.
  sys().userData.idGunSale = 2;
  shop->OnClickNamed("btnExit");
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].caption, "Do you want to leave this offer");
  // No keeps both the shop and the offer.
  Answer(false);
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(sys().idGunSale(), 2);
  // Answers the same box a second time, since Answer takes the last box without removing it. Yes
  // drops the offer and closes the shop.
  Answer(true);
  EXPECT_FALSE(shop->IsShown());
  EXPECT_EQ(sys().idGunSale(), 0);
}

TEST_F(ShopTest, ThePocketOfGoldShowsOnceARunAndTheTutorialLocksTheCells) {
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 9, 1, 1)};  // past the offer's unlock
  // The flag that limits the popup to one showing is cleared by hand, so the test does not depend
  // on whether the popup was shown before.
  shop->wasShowingPocketOfGold = false;
  shop->CheckPocketOfGoldPopup();
  EXPECT_TRUE(shop->goPocketOfGoldPopup->activeSelf());
  shop->PocKetOfGoldPopup_Close_OnClick();
  EXPECT_FALSE(shop->goPocketOfGoldPopup->activeSelf());
  shop->CheckPocketOfGoldPopup();
  EXPECT_FALSE(shop->goPocketOfGoldPopup->activeSelf()) << "never twice in a run, even closed without buying";
  // Cleared again so that only the store data can keep the popup away in the next check.
  shop->wasShowingPocketOfGold = false;
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 7, 1, 1)};
  shop->CheckPocketOfGoldPopup();
  EXPECT_FALSE(shop->goPocketOfGoldPopup->activeSelf()) << "not unlocked yet";

  // The argument is the state the cells get, not whether to lock: false switches their colliders
  // off, true switches them on again.
  shop->LockItemShopOnTutorial(false);
  hm::Transform* list = shop->dragablePanel[1]->transform();
  ASSERT_GE(list->childCount(), 2u);
  EXPECT_FALSE(list->GetChild(1)->sceneObject()->GetComponent<hm::UIBoxCollider>()->enabled());
  shop->LockItemShopOnTutorial(true);
  EXPECT_TRUE(list->GetChild(1)->sceneObject()->GetComponent<hm::UIBoxCollider>()->enabled());
}

TEST_F(ShopTest, TheInfoPanelsSkinButtonOpensTheShownGunsCarousel) {
  EntryRegionServices::Current().OpenShop(9, false, false);
  hm::Transform* button = shop->ctrInfoItemShop->sceneObject()->transform()->Find("ButtonSkin");
  ASSERT_NE(button, nullptr);
  auto* message = button->sceneObject()->GetComponent<ButtonMessage>();
  ASSERT_NE(message, nullptr);
  // The hovered object is static state of the UI camera, set for this one click and cleared right
  // after it so that it does not reach other tests.
  hm::UICamera::SetHoveredObject(button->sceneObject());
  message->OnClick();
  hm::UICamera::SetHoveredObject(nullptr);
  ASSERT_TRUE(shop->goSkin->activeSelf());
  // The carousel must follow the gun on display: 9 was opened, while the handgun 1 is the one
  // equipped.
  EXPECT_EQ(shop->goSkin->GetComponent<ControlItemSkin>()->itemConfig->idItem, 9);
}

TEST_F(ShopTest, TheBattleEntryOpensTheShopThroughItsSeam) {
  EntryRegionServices::Current().OpenShop(3, false, false);
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(Info().itemConfig->idItem, 3);
  sys().InventoryUpdate(2, 0);
  EntryRegionServices::Current().OpenPartUpgrade(2);
  EXPECT_TRUE(shop->UpgradePartShown());
  // Back from the part panel depends on how it was opened, so both doors are tried: the first
  // leaves the shop showing, the second closes it.
  shop->CloseUpgradePart();
  EXPECT_TRUE(shop->IsShown()) << "opened from the info panel: back to the list";
  EntryRegionServices::Current().OpenUpgradePart({});
  shop->CloseUpgradePart();
  EXPECT_FALSE(shop->IsShown()) << "opened by the requirement warning: back closes the shop";
  EntryRegionServices::Current().OpenShopToEquip(2);
  EXPECT_TRUE(shop->obDialogEquip->activeSelf());

  // Here -1 asks for the skin the gun is wearing.
  EXPECT_EQ(ShellServices::Current().SkinName(1, -1), HUtil::GetString(0)) << "the worn skin's name: the gun's own";
  // Stopping the shop must take its services out again: the skin name falls back to empty and the
  // entry services to their default. The fixture's destructor calls StopShop once more, so a
  // second call has to be harmless.
  StopShop(&sys());
  EXPECT_TRUE(ShellServices::Current().SkinName(1, -1).empty());
  EXPECT_TRUE(EntryRegionServices::IsDefault());
}

}  // namespace
}  // namespace VIrizuzu::test
