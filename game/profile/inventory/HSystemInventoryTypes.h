#pragma once
// Types that the HSystemInventory members of HSystem need (included ahead of the class): owned guns
// with their part upgrades, the loadout, armour and consumables, and what they ask of the screens
// and managers around them.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/profile/InfoGun.h"

namespace hm {
class Transform;
}

namespace VIrizuzu {

struct UpgradeWeaponRecord;
struct ItemConfig;

// Layouts of the modal message box.
enum class HMessageType : std::int32_t {
  Information = 1,
  Question = 2,
  OKBtnOnly = 3,
  Blank = 4,
  QuestionBuyWithPrice = 5,
  CustomOfferWall = 6,
  ExitGame = 7,
  CustomRateApp = 8,
  QuestionBuyWithPrice_Simple = 9,
  GetReward = 10,
  GDPRQuestion = 11,
  GDPROKOnly = 12,
};

// Quest kinds the inventory reports.
inline constexpr std::int32_t kQuestAmmoGun = 7;
inline constexpr std::int32_t kQuestUpgradeArmor = 27;
inline constexpr std::int32_t kQuestRepairArmor = 28;
inline constexpr std::int32_t kDailyQuestRepairArmor = 11;

// What the inventory asks of the screens and managers around it (achievements, quests, world map,
// shop, message box, tutorial, loot boxes, the local save). Every hook has a plain default, so the
// profile works headless; the shell installs its own (HSystem::inventoryServices).
class InventoryServices {
 public:
  virtual ~InventoryServices() = default;

  // Achievement monitors: a gun of that NewGunType was bought or unlocked; a gun has every part
  // at its top; every gun of a region is owned.
  virtual void BuyShotGunMonitor(std::int32_t gunType) { (void)gunType; }
  virtual void UpgradeGunMaxMonitor() {}
  virtual void ReportAchievementGunCollector(std::int32_t region) { (void)region; }
  // Quest counters of the main quests (kind, object id) and of the daily quests.
  virtual void QuestCounter(std::int32_t kind, std::int32_t object) {
    (void)kind;
    (void)object;
  }
  virtual void DailyQuestCounter(std::int32_t kind) { (void)kind; }

  // The world map re-checks its promo triggers after the inventory changed.
  virtual void ActiveTriggerPromo() {}
  // The region manager's current active region.
  virtual std::int32_t CurActiveRegion() const { return 1; }
  // The unlock screen's list of newly unlocked guns.
  virtual void AddNewlyUnlockedGun(std::int32_t gunId) { (void)gunId; }
  // The shop rebuilds its list of items.
  virtual void RefreshShopItems() {}
  // The profile written to the local store now (after a part upgrade).
  virtual void SaveGameLocal() {}

  // The modal message box: texts already localised; yes / no may be empty (no button action).
  virtual void ShowMessageBox(HMessageType type, const std::string& title, const std::string& caption,
                              std::function<void()> yes, std::function<void()> no) {
    (void)type;
    (void)title;
    (void)caption;
    (void)yes;
    (void)no;
  }
  virtual void HideMessageBox() {}

  // The story tutorial: its first story runs up to the gun-shop step; the skip flag, answered and
  // cleared; the NPC tutorial is playing.
  virtual bool IsFirstStoryBeforeGunShop() const { return false; }
  virtual bool ConsumeSkipTutorial() { return false; }
  virtual bool IsNpcTutorialPlaying() const { return false; }

  // Ids of the loot boxes that give free boxes every day, in table order.
  virtual std::vector<std::int32_t> FreeLootBoxIds() const { return {}; }
};

// Where the floating counter effect shows the next change: at `posShow` instead of its default
// place when `isShowAtPos` is set.
struct CounterEffectPlace {
  bool isShowAtPos = false;
  hm::Vector3 posShow{};
};

// A gun's stats with its part upgrades: the gun's level-0 combat row plus, for each part, the
// bonuses of every level from 1 up to the part's level.
class GunPowerCalculator {
 public:
  // No levels: every part at its highest level.
  GunPowerCalculator(std::int32_t gunId, std::optional<std::vector<std::int32_t>> partLevels);

  // Sums the part bonuses; false when the gun has no combat row.
  bool Calculate();
  // A new copy of the level-0 row with the sums added (the PvP sums for mission type 5); null
  // without a row. Call Calculate first.
  std::shared_ptr<UpgradeWeaponRecord> GetUpgradeRec(std::int32_t missionType) const;

  // The clip bonus; callers may replace it between Calculate and GetUpgradeRec.
  std::int32_t mag_size = 0;

 private:
  struct Totals {
    std::int64_t damage = 0;
    double radius = 0;
    std::int64_t mag = 0;
    double fireRate = 0;
  };
  std::int32_t gunId_;
  std::optional<std::vector<std::int32_t>> levels_;
  std::shared_ptr<const UpgradeWeaponRecord> base_;
  Totals normal_;
  Totals pvp_;
};

}  // namespace VIrizuzu
