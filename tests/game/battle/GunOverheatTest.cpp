// The overheat view: the cap on the stored end, the count-down, the repair price steps, the
// repair, and the battle's heat maps with the damage factor cached per gun.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/gun/GunOverheat.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/screens/HMessageBox.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

// Checks the overheat view against one gun whose heat is stored as the second at which it will be
// cool, written as text in the user data. The constructor serves the tables and wires the labels
// by hand; each test then sets the heat and calls SetData or GetDataIngame, which derive time
// left, price and damage loss from it. With a full cooling time of 100 seconds, seconds left equal
// the heat in percent. The heat must be written before the view reads it, and a repair changes the
// same stored entry.
class GunOverheatTest : public InventoryFixture {
 protected:
  GunOverheatTest() {
    ServeWeapons({WeaponRow(3, 1, "G3")});
    // The damage steps pair a heat percent with the damage kept, and a heat between two steps
    // takes the upper one: 35 falls to the 50 step and keeps 70 %, 60 falls to the 100 step and
    // keeps 40 %.
    ServeCombat({CombatRow(3, {{"DamageDesOH", "0:90;50:70;100:40"}, {"ThoiGianNguoiOH100", "100"},
                               {"GiaSuaSungOH100", "1000"}})});
    sys().userData.inventory[3] = 0;
    AllowSaving();
    hm::SceneObject* o = harness.Create("Overheat");
    view = o->AddComponent<OverHeatUIControl>();
    view->priceCD = harness.Create("Price", o->transform())->AddComponent<hm::UILabel>();
    view->timeLB = harness.Create("Time", o->transform())->AddComponent<hm::UILabel>();
    view->lbPercentDecr = harness.Create("Loss", o->transform())->AddComponent<hm::UILabel>();
    view->progressOH = harness.Create("Bar", o->transform())->AddComponent<hm::UISprite>();
    view->goCD = harness.Create("Repair", o->transform());
  }
  std::int64_t Now() const { return HUtil::GetNumberOfSecondsFromMilestone(); }
  void Heat(std::int64_t secondsLeft) { sys().userData.inventoryOverHeat[3] = std::to_string(Now() + secondsLeft); }

  OverHeatUIControl* view = nullptr;
};

TEST(OverheatPrice, NextFullTenPercentStepAboveTheHeat) {
  struct Case {
    float heat;
    int price;
  };
  // The step lies strictly above the heat, so exactly 0.30 already costs 400. Below zero counts as
  // zero, and full heat stays at the tenth step instead of reaching 1,100.
  for (const Case c : {Case{0.35f, 400}, Case{0.30f, 400}, Case{0.0f, 100}, Case{-0.5f, 100}, Case{0.95f, 1000},
                       Case{1.0f, 1000}}) {
    EXPECT_EQ(OverHeatUIControl::RepairPrice(c.heat, 1000), c.price) << c.heat;
  }
}

TEST_F(GunOverheatTest, StoredEndBeyondTheFullTimeIsCutBackAndSaved) {
  Heat(500);
  // The cap is written back to the user data too, so the stored end moves from 500 to 100 seconds
  // ahead and not just the number on show.
  view->SetData(3);
  EXPECT_EQ(view->timeRemainCoolDown, 100);
  EXPECT_EQ(sys().userData.inventoryOverHeat[3], std::to_string(Now() + 100));
  EXPECT_EQ(view->coolDownPrice, 1000);
  EXPECT_EQ(view->priceCD->text(), "1,000");
  EXPECT_EQ(view->lbPercentDecr->text(), "-60% DMG") << "full heat: the 100 % step, 40 % damage";
}

TEST_F(GunOverheatTest, CountsDownEachSecondAndACoolGunShowsNothing) {
  Heat(35);
  view->SetData(3);
  EXPECT_EQ(view->coolDownPrice, 400);
  EXPECT_EQ(view->lbPercentDecr->text(), "-30% DMG");
  // Just over a second of frames, enough for a single tick from 35 to 34.
  harness.Step(62);
  EXPECT_EQ(view->timeRemainCoolDown, 34);

  // A missing entry means a cool gun. The price still reads 100, the lowest step, so a price above
  // zero doesn't mean a repair is on offer.
  sys().userData.inventoryOverHeat.erase(3);
  view->SetData(3);
  EXPECT_EQ(view->timeRemainCoolDown, 0);
  EXPECT_FALSE(view->isUpdateUI);
  EXPECT_EQ(view->timeLB->text(), "");
  EXPECT_EQ(view->coolDownPrice, 100);
  view->OnCoolDownGunClick();
  EXPECT_FALSE(HMessageBox::instance() && HMessageBox::instance()->isMessageBoxShowing)
      << "a cool gun has nothing to repair";
}

TEST_F(GunOverheatTest, RepairSpendsCashCoolsTheGunAndSaves) {
  Heat(35);
  sys().userData.gameMoney = 1000;
  view->SetData(3);
  view->OnCoolDownGunClick();
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->isMessageBoxShowing);
  // The money goes at the confirmation: 35 % heat costs 400 of the 1,000. The entry is then set to
  // the present second rather than erased, which also reads as cool.
  box->OnBtnYes();
  EXPECT_EQ(sys().userData.gameMoney, 600);
  EXPECT_EQ(sys().userData.inventoryOverHeat[3], std::to_string(Now()));
  EXPECT_EQ(view->timeRemainCoolDown, 0);
  EXPECT_GE(prefs.SaveCount(), 1);

  // Heated again, as the first repair left nothing to pay for. The price is 400 against 100 in
  // cash.
  Heat(35);
  sys().userData.gameMoney = 100;
  view->SetData(3);
  view->OnCoolDownGunClick();
  box->OnBtnYes();
  EXPECT_EQ(sys().userData.gameMoney, 100) << "not enough cash spends nothing";
}

TEST_F(GunOverheatTest, BattleKeepsTheFirstDamageFactorPerGun) {
  sys().userData.equipedItems.clear();
  sys().userData.equipedItems.insert_or_assign(0, 3);
  // Slot 1 holds -1, no gun, and the heat maps must be built without tripping over it.
  sys().userData.equipedItems.insert_or_assign(1, -1);
  Heat(60);
  view->GetDataIngame();
  EXPECT_FLOAT_EQ(view->dicPercentProgress[3], 0.6f);
  EXPECT_FLOAT_EQ(view->GetPercentDamageIngame(3), 0.4f);
  sys().userData.inventoryOverHeat.erase(3);
  view->GetDataIngame();
  EXPECT_FLOAT_EQ(view->GetPercentDamageIngame(3), 0.4f) << "cached for the life of the HUD";
  EXPECT_FLOAT_EQ(view->GetPercentDamageIngame(9), 0.1f) << "a gun without a row counts as level 4";
}

}  // namespace
}  // namespace VIrizuzu::test
