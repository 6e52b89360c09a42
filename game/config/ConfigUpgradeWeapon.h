#pragma once
// The combat stats of every gun, one row per weapon id, and the effective values of a gun at the
// moment of asking: the worn glove, the gun's skin, the battle's boosts and an equipped fire-rate
// mod change them. Effective values are computed on every read (nothing is cached) from the profile
// view (ProfileView.h) and the registry's weapon and glove tables.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

struct WeaponSkinRecord;
struct HandSkinRecord;

// Crosshair shape.
enum class eTypeTarget : uint8_t {
  FiveUp = 0, FiveUpRight = 1, FourUp = 2, FourUpRight = 3, Eight = 4, Nine = 5, Crosshair = 6
};
const GFramework::EnumInfo& DescribeEnum(eTypeTarget);

// The boosts that change combat values while in use (BoostItems values).
inline constexpr int32_t kBoostIncreaseDamage50 = 2;
inline constexpr int32_t kBoostIncreaseFireSpeed30 = 3;
// HSystem.missiontype of a challenge battle: no glove applies there.
inline constexpr int32_t kMissionTypeChallenge = 3;

// What the effective values add to a combat row; each row may be none.
struct CombatBonuses {
  const WeaponSkinRecord* skin = nullptr;
  const HandSkinRecord* glove = nullptr;
  bool damageBoost = false;    // IncreaseDamage50 in use
  bool fireRateBoost = false;  // IncreaseFireSpeed30 in use
  float fireRateModStat = 0;   // the active IncreaseFirerate mod's stat
};

struct UpgradeWeaponRecord {
  uint8_t idItem = 0;
  int32_t level = 0;
  int32_t lockUpByRank = 0;
  int32_t damage = 0;
  int32_t damage_PvP = 0;
  uint16_t maxClip = 0;
  uint16_t maxClip_PvP = 0;
  int32_t price = 0;
  uint8_t priceType = 0;
  uint16_t fireRate = 0;  // milliseconds between shots
  uint16_t fireRate_PvP = 0;
  float radius = 0;
  float radius_PvP = 0;
  float radiusCast = 0;
  float radiusCast_PvP = 0;
  uint8_t gunType = 0;  // GunType
  uint8_t gunEffect = 0;
  uint8_t angle = 0;
  uint8_t bulletCount = 0;
  uint8_t dameTaken = 0;
  uint8_t fatalPercent = 0;
  std::string progressShow;
  uint16_t ammoPrice = 0;
  uint8_t ammoPriceType = 0;
  uint8_t alphaUpRadius = 0;
  uint8_t alphaDownRadius = 0;
  uint8_t alphaDownRadius_PvP = 0;
  bool canHoldBtnToFire = false;
  uint8_t penetrateLimit = 0;
  bool armorPiercing = false;
  float trailSize = 0;
  int32_t ragdollPercent = 100;
  uint8_t ragdollDistance = 0;
  float ragdollForce = 0;
  eTypeTarget typeTarget = eTypeTarget::FiveUp;
  uint8_t spriteCenter = 0;
  uint8_t spriteUp = 0;
  uint8_t upLocalY = 0;
  uint8_t spriteUpRight = 0;
  uint8_t upRightLocalY = 0;
  int32_t SoLuongDanTangOH100 = 100;
  uint32_t GiaSuaSungOH100 = 100;
  int32_t ThoiGianNguoiOH100 = 100;
  std::string DamageDesOH;
  float instantKillOnHeadRate = 0;
  float instantKillOnBodyRate = 0;
  float iceBulletRate = 0;
  float arrowVelocity = 0;
  float arrowSpeedRatio = 0;
  float arrowSize = 0;
  float arrowTrailSize = 0;

  // Effective values now (profile view, registry tables).
  uint16_t clipSize() const { return clipSize(CurrentBonuses()); }
  uint8_t riticalRate() const { return riticalRate(CurrentBonuses()); }
  uint16_t fire_Rate() const { return fire_Rate(CurrentBonuses()); }
  float radius_() const { return radius_(CurrentBonuses()); }
  float radius_Cast() const { return radiusCast; }
  int32_t damage_() const { return damage_(CurrentBonuses()); }
  int32_t penetrateLimit_() const { return penetrateLimit_(CurrentBonuses()); }
  float iceBulletRate_() const { return iceBulletRate_(CurrentBonuses()); }

  // The same values with the bonuses given.
  uint16_t clipSize(const CombatBonuses& b) const;
  uint8_t riticalRate(const CombatBonuses& b) const;
  uint16_t fire_Rate(const CombatBonuses& b) const;
  float radius_(const CombatBonuses& b) const;
  int32_t damage_(const CombatBonuses& b) const;
  int32_t penetrateLimit_(const CombatBonuses& b) const;
  float iceBulletRate_(const CombatBonuses& b) const;

  // What applies to this gun now: its skin (never, while the skin table answers no skin map), the
  // worn glove outside challenge battles, the two boosts and the world-ops fire-rate mod.
  CombatBonuses CurrentBonuses() const;

  std::shared_ptr<UpgradeWeaponRecord> Clone() const { return std::make_shared<UpgradeWeaponRecord>(*this); }

  HM_TABLE_RECORD(UpgradeWeaponRecord, HM_COL(idItem).Null(0), HM_COL(level).Null(0),
                  HM_COL(lockUpByRank).Null(0), HM_COL(damage).Null(0), HM_COL(damage_PvP).Null(0),
                  HM_COL(maxClip).Null(0), HM_COL(maxClip_PvP).Null(0), HM_COL(price).Null(0),
                  HM_COL(priceType).Null(0), HM_COL(fireRate).Null(0), HM_COL(fireRate_PvP).Null(0),
                  HM_COL(radius).Null(0), HM_COL(radius_PvP).Null(0), HM_COL(radiusCast).Null(0),
                  HM_COL(radiusCast_PvP).Null(0), HM_COL(gunType).Null(0), HM_COL(gunEffect).Null(0),
                  HM_COL(angle).Null(0), HM_COL(bulletCount).Null(0), HM_COL(dameTaken).Null(0),
                  HM_COL(fatalPercent).Null(0), HM_COL(progressShow), HM_COL(ammoPrice).Null(0),
                  HM_COL(ammoPriceType).Null(0), HM_COL(alphaUpRadius).Null(0),
                  HM_COL(alphaDownRadius).Null(0), HM_COL(alphaDownRadius_PvP).Null(0),
                  HM_COL(canHoldBtnToFire).Null(false), HM_COL(penetrateLimit).Null(0),
                  HM_COL(armorPiercing).Null(false), HM_COL(trailSize).Null(0),
                  HM_COL(ragdollPercent).Null(100), HM_COL(ragdollDistance).Null(0),
                  HM_COL(ragdollForce).Null(0), HM_COL(typeTarget), HM_COL(spriteCenter).Null(0),
                  HM_COL(spriteUp).Null(0), HM_COL(upLocalY).Null(0), HM_COL(spriteUpRight).Null(0),
                  HM_COL(upRightLocalY).Null(0), HM_COL(SoLuongDanTangOH100).Null(100),
                  HM_COL(GiaSuaSungOH100).Null(100), HM_COL(ThoiGianNguoiOH100).Null(100),
                  HM_COL(DamageDesOH), HM_COL(instantKillOnHeadRate).Null(0),
                  HM_COL(instantKillOnBodyRate).Null(0), HM_COL(iceBulletRate).Null(0),
                  HM_COL(arrowVelocity).Null(0), HM_COL(arrowSpeedRatio).Null(0),
                  HM_COL(arrowSize).Null(0), HM_COL(arrowTrailSize).Null(0))
};

// One combat row per gun: every level question is answered by the gun's single row.
class ConfigUpgradeWeapon : public GFramework::GConfigDataTable<UpgradeWeaponRecord> {
 public:
  ConfigUpgradeWeapon() : GConfigDataTable("ConfigUpgradeItem") {}

  // The gun's row, null for ids below 1 or without a row (a miss is looked for again next time).
  RecordPtr GetConfigById(int32_t idItem) const;
  RecordPtr GetConfigByIdLevel(int32_t idItem, int32_t level) const;
  int32_t GetMaxLevelByIdConfig(int32_t idItem) const;
  // HDefine::MAX_GUN_LEVEL: guns have no level cap.
  int32_t GetConfigLevelMaxById(int32_t idItem) const;
  // Damage per minute of whole magazines and reloads, scaled by the gun's power rating (raw damage,
  // effective magazine and time between shots); 0 for a gun the weapon table does not hold.
  static float GetWeaponPower(const UpgradeWeaponRecord& gun);

 protected:
  // A table loaded again starts with an empty cache, so no look-up answers a row it dropped.
  void OnDataLoaded() override { dict_gundetails.clear(); }

 private:
  mutable std::unordered_map<int32_t, RecordPtr> dict_gundetails;
};

struct UpgradeWeaponLoopInfiRecord {
  uint8_t idItem = 0;
  int32_t price = 0;
  int32_t damage = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  uint8_t param3 = 0;
  uint8_t param4 = 0;
  int32_t SoLuongDanTangOH100 = 0;
  int32_t GiaSuaSungOH100 = 0;

  HM_TABLE_RECORD(UpgradeWeaponLoopInfiRecord, HM_COL(idItem), HM_COL(price), HM_COL(damage),
                  HM_COL(param1), HM_COL(param2), HM_COL(param3), HM_COL(param4),
                  HM_COL(SoLuongDanTangOH100), HM_COL(GiaSuaSungOH100))
};

// Carried for completeness; no accessor serves it.
class ConfigUpgradeWeaponLoopInfi : public GFramework::GConfigDataTable<UpgradeWeaponLoopInfiRecord> {
 public:
  ConfigUpgradeWeaponLoopInfi() : GConfigDataTable("ConfigUpgradeWeaponLoopInfi") {}
  RecordPtr GetConfigByID(uint8_t idItem) const;

 protected:
  void OnDataLoaded() override;
};

}  // namespace VIrizuzu
