// The badges on the world map's buttons: the text each kind shows, the boost buttons that hide at 0
// trial plays, and the boost sale that ends on the frame after its last second.
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2DNotice.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

class MapNoticeTest : public ProfileFixture {
 protected:
  ~MapNoticeTest() override { ControlMap2DNotice::showNotiForPromoPack = true; }

  std::optional<std::string> Text(const char* button) { return ControlMap2DNotice::TextFor(sys(), button); }

  // A badge label under a button of that name.
  ControlMap2DNotice* Badge(const char* button) {
    hm::SceneObject* owner = harness.world().CreateObject(button);
    hm::SceneObject* label = harness.world().CreateObject("Notice", owner->transform());
    label->AddComponent<hm::UILabel>();
    return label->AddComponent<ControlMap2DNotice>();
  }
};

TEST_F(MapNoticeTest, TheWeaponAndStoreBadgesShowSalesThenArrivalsAndPromotions) {
  sys().userData.inventory.erase(9);
  sys().idGunSale(9);
  EXPECT_EQ(Text("D_Weapon"), "Sale");
  sys().userData.inventory[9] = 0;  // owned after all
  EXPECT_EQ(Text("D_Weapon"), "");
  sys().userData.upgradeDeliveryTime[6][GunPartType::Barrel] = 0;
  EXPECT_EQ(Text("D_Weapon"), "!");

  sys().idBoostSale(static_cast<int>(BoostItems::NeverReload));
  EXPECT_EQ(Text("C_Store"), "Sale");
  sys().userData.inventoryBoostItem[static_cast<int>(BoostItems::NeverReload)] = 2;
  sys().userData.setCurPromo(0);
  EXPECT_EQ(Text("C_Store"), "!") << "a promotion while the no-reload boost is held";
  ControlMap2DNotice::showNotiForPromoPack = false;  // the bank's pack tab was opened
  EXPECT_EQ(Text("C_Store"), "");

  EXPECT_EQ(Text("B_Achievement"), std::nullopt) << "no progress map: the label stays";
  EXPECT_EQ(Text("SomethingElse"), std::nullopt);
  EXPECT_EQ(Text("BtnNotification"), "");
}

TEST_F(MapNoticeTest, ABoostButtonWithoutTrialPlaysHidesAndComesBackWithThem) {
  ControlMap2DNotice* badge = Badge("NoReload");
  badge->RegisterListener();
  hm::SceneObject* button = badge->transform()->parent()->sceneObject();
  EXPECT_FALSE(button->activeSelf());
  sys().userData.inventoryBoostItemTimeOfPlay[static_cast<int>(BoostItems::NeverReload)] = 3;
  sys().InventoryBoostItemChange.Invoke();
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(badge->sceneObject()->GetComponent<hm::UILabel>()->text(), "3");
}

TEST_F(MapNoticeTest, ABoostSaleWhoseEndHasPassedEndsOnTheNextFrame) {
  ControlMap2DNotice* badge = Badge("C_Store");
  sys().userData.setCurPromo(-1);  // no promotion to point at once the sale ends
  sys().idBoostSale(static_cast<int>(BoostItems::NeverReload));
  sys().userData.timeSaleBoostEnd = HUtil::GetNumberOfSecondsFromMilestone();
  badge->RegisterListener();
  EXPECT_EQ(badge->sceneObject()->GetComponent<hm::UILabel>()->text(), "Sale");
  badge->Update();
  EXPECT_EQ(sys().idBoostSale(), -1);
  EXPECT_EQ(badge->sceneObject()->GetComponent<hm::UILabel>()->text(), "");
}

// Through the world's frames: the store badge keeps its frames while no sale runs, and the other
// badges never end a sale.
TEST_F(MapNoticeTest, OnlyTheStoreBadgeEndsABoostSaleThatStartsLater) {
  ControlMap2DNotice* store = Badge("C_Store");
  Badge("Quest");
  Badge("D_Weapon");
  sys().userData.setCurPromo(-1);
  harness.Step(3);
  sys().idBoostSale(static_cast<int>(BoostItems::NeverReload));
  sys().userData.timeSaleBoostEnd = HUtil::GetNumberOfSecondsFromMilestone() + 60;
  harness.Step();
  EXPECT_EQ(sys().idBoostSale(), static_cast<int>(BoostItems::NeverReload)) << "a minute is left";
  EXPECT_EQ(store->sceneObject()->GetComponent<hm::UILabel>()->text(), "Sale");
  sys().userData.timeSaleBoostEnd -= 60;
  harness.Step();
  EXPECT_EQ(sys().idBoostSale(), -1) << "the store badge's frame ended it";
  EXPECT_EQ(store->sceneObject()->GetComponent<hm::UILabel>()->text(), "");
}

}  // namespace
}  // namespace VIrizuzu::test
