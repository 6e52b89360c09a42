// The operations that save the profile themselves: each leaves its change committed in the store,
// whatever the screens and managers around the profile do.
#include <functional>
#include <string>

#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

constexpr int kGun = 5;
using B = BoostItems;

class ProfileSavesItselfTest : public InventoryFixture {
 protected:
  ProfileSavesItselfTest() {
    ServeWeapons({WeaponRow(kGun, 1, "Gun5")});
    ServeCombat({CombatRow(kGun)});
    // Level 1 of the muzzle has a delivery time, so ordering it with cash leaves a pending
    // delivery that the gold case can then buy out.
    std::vector<Cells> parts = {
        PartRow(kGun, GunPartType::Muzzle, 1, {{"cash", "100"}, {"gold", "10"}, {"delivery_time", "600"}}),
        PartRow(kGun, GunPartType::Muzzle, 2, {{"cash", "200"}, {"gold", "30"}})};
    for (int p = 1; p < InfoGun::PART_COUNT; ++p) parts.push_back(PartRow(kGun, GunPartType(p), 1, {{"gold", "1"}}));
    ServeParts(parts);
    sys().userData.gameMoney = 1000;
    sys().userData.payMoney = 100;
    // Upgrade() dereferences the gun record without a check, so the gun has to be in the inventory
    // first.
    sys().InventoryUpdate(kGun, 0);
    sys().AddBoostItemTrial(B::NeverReload, 1, 0, 0, 7);
    // Saving is allowed last, because without isDataLoadOK the setup steps above cannot commit
    // anything.
    AllowSaving();
  }

  bool Upgrade(PriceType price) {
    return sys().UpgradeGun(*sys().userData.GetInfoGunById(kGun), GunPartType::Muzzle, nullptr, price, false);
  }
};

TEST_F(ProfileSavesItselfTest, EachOperationLeavesItsChangeInTheStore) {
  struct Case {
    const char* name;
    std::function<void(HSystem&)> operation;
    const char* key;  // a key the operation changes
  };
  // The cases share one profile and build on each other, so their order matters: the gold purchase
  // needs the part ordered before it, and both boost cases start from the trial granted in the
  // constructor.
  const Case cases[] = {
      {"part ordered with cash", [this](HSystem&) { EXPECT_TRUE(Upgrade(PriceType::PriceTypeGame)); },
       "upgradeDeliveryTime"},
      {"part on its way bought with gold", [this](HSystem&) { EXPECT_TRUE(Upgrade(PriceType::PriceTypePay)); }, "gunstore"},
      {"entering the game",
       [](HSystem& s) {
         s.userData.curStepStories = {-1, -1, -1, -1};  // past the tutorial, which saves on its own first
         s._callEnterGameTrigger = true;
         s.CallEnterGameTrigger();
       },
       "trk_totalSessionPerDay"},
      {"boost bought during its trial", [](HSystem& s) { s.AddBoostItems(B::NeverReload, 1); },
       "inventoryBoostItemTrialTime"},
      {"boost trial ended", [](HSystem& s) { s.EndBoostItemTrial(B::NeverReload, "x"); }, "inventoryBoostItem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This forced save commits whatever the setup or the previous case left pending, so the
    // snapshot is a sound baseline and the one further commit counted below belongs to the
    // operation.
    ASSERT_TRUE(sys().SaveGameLocal(true));
    const hm::MemoryPrefsStore::ValueMap committed = prefs.Saved();
    ASSERT_TRUE(committed.contains(c.key));
    const int saves = prefs.SaveCount();

    c.operation(sys());
    EXPECT_EQ(prefs.SaveCount(), saves + 1);
    EXPECT_FALSE(prefs.HasUnsavedChanges()) << "everything changed is committed";
    EXPECT_NE(prefs.Saved().at(c.key), committed.at(c.key));
  }
}

}  // namespace
}  // namespace VIrizuzu::test
