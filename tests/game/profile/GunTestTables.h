/*
 * Turns short lists of text cells into the config tables the profile reads, and catches the calls
 * the profile makes in return. A test builds rows with the row helpers and passes them to the
 * matching Serve method, which makes a typed table and registers it under that table's key. The
 * fixture also plugs its recording services and its clock in before the test's own constructor
 * runs, so derived fixtures can serve tables and grant guns straight away. Afterwards a test reads
 * the plain fields of the services to see what was reported.
 */
#pragma once
// Weapon, combat and part tables for the inventory tests, a clock the tests move, and inventory
// services that record what the profile told the screens and managers.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {

using hm::test::Cells;

inline constexpr const char* kWeaponKey = "configweapon_5.3";
inline constexpr const char* kCombatKey = "configupgradeweapon_5.15";
inline constexpr const char* kPartsKey = "configweaponpart_5.15";

inline Cells WeaponRow(int id, int region, const std::string& pic, int gunType = 0) {
  return {{"idItem", std::to_string(id)}, {"levelUnlock", std::to_string(region)}, {"picName", pic},
          {"gunType", std::to_string(gunType)}, {"shootType", "False"}};
}

// The id is written last and replaces one in the given cells, while the target type and the two
// flags are filled in only where the caller left them out. A test can therefore override those
// three but not the id.
inline Cells CombatRow(int id, Cells more = {}) {
  more["idItem"] = std::to_string(id);
  if (!more.contains("typeTarget")) more["typeTarget"] = "FiveUp";
  for (const char* flag : {"canHoldBtnToFire", "armorPiercing"}) {
    if (!more.contains(flag)) more[flag] = "False";
  }
  return more;
}

// Gun, type and level overwrite cells of the same name. The type is stored as the enum's number in
// text form.
inline Cells PartRow(int gun, GunPartType type, int level, Cells more = {}) {
  more["gun_id"] = std::to_string(gun);
  more["type"] = std::to_string(static_cast<int>(type));
  more["level"] = std::to_string(level);
  return more;
}

// Nothing here resets itself, so counts and lists grow through the whole test. The region and the
// tutorial flag work the other way: the test sets them and the profile reads them.
struct RecordingInventory : InventoryServices {
  std::vector<int> shotgunMonitor, collectorRegions, newlyUnlocked;
  std::vector<std::pair<int, int>> quests;
  std::vector<int> dailyQuests;
  int gunMaster = 0, promoChecks = 0, shopRefreshes = 0, hides = 0;
  int region = 1;
  bool npcTutorial = false;
  struct Box {
    HMessageType type;
    std::string title, caption;
    std::function<void()> yes, no;
  };
  // Both callbacks are kept, so a test can answer a box later by calling one.
  std::vector<Box> boxes;

  void BuyShotGunMonitor(std::int32_t gunType) override { shotgunMonitor.push_back(gunType); }
  void UpgradeGunMaxMonitor() override { ++gunMaster; }
  void ReportAchievementGunCollector(std::int32_t r) override { collectorRegions.push_back(r); }
  void QuestCounter(std::int32_t kind, std::int32_t object) override { quests.emplace_back(kind, object); }
  void DailyQuestCounter(std::int32_t kind) override { dailyQuests.push_back(kind); }
  void ActiveTriggerPromo() override { ++promoChecks; }
  std::int32_t CurActiveRegion() const override { return region; }
  void AddNewlyUnlockedGun(std::int32_t id) override { newlyUnlocked.push_back(id); }
  void RefreshShopItems() override { ++shopRefreshes; }
  void ShowMessageBox(HMessageType type, const std::string& title, const std::string& caption,
                      std::function<void()> yes, std::function<void()> no) override {
    boxes.push_back({type, title, caption, std::move(yes), std::move(no)});
  }
  void HideMessageBox() override { ++hides; }
  bool IsNpcTutorialPlaying() const override { return npcTutorial; }
};

// HSystem with recording services, a manual UTC clock and the tables a test serves.
class InventoryFixture : public ProfileFixture {
 protected:
  // Starts from an empty inventory, whatever a new profile holds.
  InventoryFixture() : scopedClock_(clock) {
    // The profile gets a pointer to a fixture member, which is valid only while the fixture lives.
    sys().inventoryServices = &services;
    sys().userData.inventory.clear();
    sys().userData.setGuns({});
  }

  std::shared_ptr<ConfigWeapon> ServeWeapons(const std::vector<Cells>& rows) {
    auto table = hm::test::MakeTable<ConfigWeapon>(rows);
    UseTable(kWeaponKey, table);
    return table;
  }
  std::shared_ptr<ConfigUpgradeWeapon> ServeCombat(const std::vector<Cells>& rows) {
    auto table = hm::test::MakeTable<ConfigUpgradeWeapon>(rows);
    UseTable(kCombatKey, table);
    return table;
  }
  std::shared_ptr<ConfigGunParts> ServeParts(const std::vector<Cells>& rows) {
    auto table = hm::test::MakeTable<ConfigGunParts>(rows);
    UseTable(kPartsKey, table);
    return table;
  }

  // Counts the raises of a profile event for the rest of the test.
  std::shared_ptr<int> Count(ProfileEvent& event) {
    // The listener shares ownership of the counter, so a raise stays valid even after the test
    // drops its pointer.
    auto n = std::make_shared<int>(0);
    event.Subscribe([n] { ++*n; });
    return n;
  }

  // Must stay declared above the scoped clock, which is built from it; members are constructed in
  // declaration order. Time stands still until a test advances it.
  hm::ManualClock clock{hm::UnixSecondsToTicks(1'700'000'000)};
  RecordingInventory services;

 private:
  hm::ScopedClock scopedClock_;
};

}  // namespace VIrizuzu::test
