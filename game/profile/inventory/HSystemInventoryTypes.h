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
#include "game/profile/ProfileQuestReports.h"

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
// shop, message box, tutorial). Every hook has a plain default, so the
// profile works headless; the shell installs its own (HSystem::inventoryServices).
class InventoryServices {
 public:
  virtual ~InventoryServices() = default;

  // Achievement monitors: a gun of that NewGunType was bought or unlocked; a gun has every part
  // at its top; every gun of a region is owned.
  // By default these reach the quests' side (ProfileQuestReports).
  virtual void BuyShotGunMonitor(std::int32_t gunType) { ProfileQuestReports::Current().BuyShotGunMonitor(gunType); }
  virtual void UpgradeGunMaxMonitor() { ProfileQuestReports::Current().UpgradeGunMaxMonitor(); }
  virtual void ReportAchievementGunCollector(std::int32_t region) {
    ProfileQuestReports::Current().GunCollector(region);
  }
  // Quest counters of the main quests (kind, object id) and of the daily quests.
  virtual void QuestCounter(std::int32_t kind, std::int32_t object) {
    ProfileQuestReports::Current().Quest(kind, object);
  }
  virtual void DailyQuestCounter(std::int32_t kind) { ProfileQuestReports::Current().Daily(kind); }

  // The world map re-checks its promo triggers after the inventory changed.
  virtual void ActiveTriggerPromo() {}
  // The region manager's current active region.
  virtual std::int32_t CurActiveRegion() const;
  // The unlock screen's list of newly unlocked guns.
  virtual void AddNewlyUnlockedGun(std::int32_t gunId) { (void)gunId; }
  // The shop rebuilds its list of items.
  virtual void RefreshShopItems() {}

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

  // The NPC tutorial is playing.
  virtual bool IsNpcTutorialPlaying() const { return false; }
};

// Where the floating counter effect shows the next change: at `posShow` instead of its default
// place when `isShowAtPos` is set.
struct CounterEffectPlace {
  bool isShowAtPos = false;
  hm::Vector3 posShow{};
};

// A gun's stats with its part upgrades: the gun's level-0 combat row plus, for each part, the
// gains of every level from the part's level down to 1.
class GunPowerCalculator {
 public:
  // No levels: every part at its highest level (filled in by Calculate). Missing entries count as 0.
  GunPowerCalculator(std::int32_t gunId, std::optional<std::vector<std::int32_t>> partLevels);

  // Sums the part gains into the fields below; false when the gun has no combat row.
  bool Calculate();
  // A copy of the level-0 row whose five main fields take the sums: the PvP sums for mission type
  // 5, the normal ones otherwise. Clip and fire rate keep their low 16 bits (the fire rate cut
  // toward zero), stability its low 8. Null without a row; call Calculate first.
  std::shared_ptr<UpgradeWeaponRecord> GetUpgradeRec(std::int32_t missionType) const;

  std::int32_t gun_id = 0;
  std::optional<std::vector<std::int32_t>> part_levels;
  std::int32_t damage = 0;
  float max_radius = 0;
  std::int32_t mag_size = 0;
  float fire_rate = 0;  // milliseconds between shots
  std::int32_t stability = 0;
  std::int32_t damage_pvp = 0;
  float max_radius_pvp = 0;
  std::int32_t mag_size_pvp = 0;
  float fire_rate_pvp = 0;
  std::int32_t stability_pvp = 0;

 private:
  std::shared_ptr<const UpgradeWeaponRecord> base_;
};

}  // namespace VIrizuzu
