/*
 * Turns a gun's table row into its effective combat values. CurrentBonuses gathers the skin,
 * glove, boosts and mod into one CombatBonuses, and the value methods work from the row and that
 * set alone. A caller that needs several values can therefore gather once and pass the set on, as
 * GetWeaponPower does. The gun table finds rows by scanning and remembers each hit.
 */
#include "game/config/ConfigUpgradeWeapon.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigLookup.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/ProfileView.h"
#include "game/config/TableNumbers.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

const GFramework::EnumInfo& DescribeEnum(eTypeTarget) {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. The numbers have to match the enum's values.
  static const GFramework::EnumInfo info{
      "eTypeTarget",
      {{"FiveUp", 0}, {"FiveUpRight", 1}, {"FourUp", 2}, {"FourUpRight", 3}, {"Eight", 4},
       {"Nine", 5}, {"Crosshair", 6}}};
  return info;
}

namespace {

// The member pointer names a float column of the shared base, so one helper serves every such
// bonus; a missing skin counts as 0.
float SkinOr0(const CombatBonuses& b, float SkinBonusColumns::*field) {
  return b.skin ? b.skin->*field : 0.0f;
}
float GloveOr0(const CombatBonuses& b, float SkinBonusColumns::*field) {
  return b.glove ? b.glove->*field : 0.0f;
}

}  // namespace

CombatBonuses UpgradeWeaponRecord::CurrentBonuses() const {
  const ProfileView& profile = ProfileView::Current();
  ConfigManager& registry = ConfigManager::instance();
  CombatBonuses bonuses;

  // The tables hold the rows for as long as they live; the registry keeps them for the run.
  if (const auto weapon = registry.configItem()->GetConfigByID(idItem)) {
    const int32_t skinIndex = profile.GunSkinIndex(weapon->picName);
    if (skinIndex > 0) {
      // Kept in a named local because the iterator below points into this map.
      const ConfigWeaponSkin::SkinMap skins = registry.configItemSkin()->GetSkinRecords(weapon->picName);
      if (const auto it = skins.find(skinIndex); it != skins.end()) bonuses.skin = it->second.get();
    }
  }
  const int32_t handID = profile.CurHandSkin();
  if (handID > 0 && profile.MissionType() != kMissionTypeChallenge) {
    bonuses.glove = registry.configHandSkin()->GetIDSkinRecords(handID).get();
  }
  bonuses.damageBoost = profile.IsBoostInUse(kBoostIncreaseDamage50);
  bonuses.fireRateBoost = profile.IsBoostInUse(kBoostIncreaseFireSpeed30);
  bonuses.fireRateModStat = profile.ActiveModStat(static_cast<int32_t>(ModType::IncreaseFirerate), true);
  return bonuses;
}

uint16_t UpgradeWeaponRecord::clipSize(const CombatBonuses& b) const {
  const int32_t skin = b.skin ? b.skin->clipSizeExt : 0;
  const int32_t glove = b.glove ? b.glove->clipSizeExt : 0;
  // These are whole rounds, not shares: a magazine of 30 with a glove of 5 gives 35.
  return static_cast<uint16_t>(maxClip + skin + glove);
}

uint8_t UpgradeWeaponRecord::riticalRate(const CombatBonuses& b) const {
  const float fatal = static_cast<float>(fatalPercent);
  // The bonus is a share of the gun's own rate, so 20 with a bonus of 0.5 gives 30. The glove's
  // critical column plays no part here.
  return static_cast<uint8_t>(hm::Mathf::SaturateToInt(fatal * SkinOr0(b, &SkinBonusColumns::criticalRateBonus) + fatal));
}

uint16_t UpgradeWeaponRecord::fire_Rate(const CombatBonuses& b) const {
  float bonus = SkinOr0(b, &SkinBonusColumns::fireRateBonus) + GloveOr0(b, &SkinBonusColumns::fireRateBonus);
  if (b.fireRateBoost) bonus += 0.3f;
  // fireRate is a gap between shots, so bonuses divide it. The mod's stat is in percent, the
  // others are fractions: 300 ms with a glove bonus of 0.25 and a stat of 25 gives 300 / 1.5 = 200
  // ms.
  const float divisor = (bonus + b.fireRateModStat / 100.0f) + 1.0f;
  float result = static_cast<float>(fireRate) / divisor;
  // A bonus sum below -1 makes the divisor negative; the floor keeps a negative gap out of the
  // unsigned result.
  if (result < 0) result = 0;
  return static_cast<uint16_t>(hm::Mathf::SaturateToInt(result));
}

float UpgradeWeaponRecord::radius_(const CombatBonuses& b) const {
  const float r = radius - SkinOr0(b, &SkinBonusColumns::accuracyRateBonus) * radius;
  // Accuracy shrinks the radius, and the fraction is then dropped: 25 with a bonus of 0.25 gives
  // 18.75, returned as 18.
  return std::trunc(r > 0 ? r : 0.0f);
}

int32_t UpgradeWeaponRecord::damage_(const CombatBonuses& b) const {
  float skinTerm = 0;
  // A star level also sets the skin's own damageBonus aside; the glove and the boost still count.
  if (b.skin && b.skin->buffStarLevel != 0) {
    // A star level asks for the damage of a higher level, which is this same row: no change.
    skinTerm = 0;
  } else {
    skinTerm = SkinOr0(b, &SkinBonusColumns::damageBonus);
  }
  float bonus = skinTerm + GloveOr0(b, &SkinBonusColumns::damageBonus);
  // Shares are added up before they are applied, so they do not compound: damage 100 with a glove
  // bonus of 0.25 and the boost gives 175.
  if (b.damageBoost) bonus += 0.5f;
  const float base = static_cast<float>(damage);
  return hm::Mathf::SaturateToInt(bonus * base + base);
}

int32_t UpgradeWeaponRecord::penetrateLimit_(const CombatBonuses& b) const {
  return int32_t{penetrateLimit} + (b.skin ? b.skin->penetrateBonus : 0);
}

float UpgradeWeaponRecord::iceBulletRate_(const CombatBonuses& b) const {
  return (SkinOr0(b, &SkinBonusColumns::iceBulletRate) + GloveOr0(b, &SkinBonusColumns::iceBulletRate)) +
         iceBulletRate;
}

ConfigUpgradeWeapon::RecordPtr ConfigUpgradeWeapon::GetConfigById(int32_t idItem) const {
  if (idItem < 1) return nullptr;
  if (const auto it = dict_gundetails.find(idItem); it != dict_gundetails.end()) return it->second;
  for (const RecordPtr& row : records()) {
    // One row per gun; should a table repeat an id, its first row counts.
    if (row->idItem == idItem) {
      // Although the method is const, a first hit writes to the mutable cache.
      dict_gundetails.emplace(idItem, row);
      return row;
    }
  }
  return nullptr;
}

ConfigUpgradeWeapon::RecordPtr ConfigUpgradeWeapon::GetConfigByIdLevel(int32_t idItem, int32_t /*level*/) const {
  return GetConfigById(idItem);
}

int32_t ConfigUpgradeWeapon::GetMaxLevelByIdConfig(int32_t /*idItem*/) const { return 0; }

int32_t ConfigUpgradeWeapon::GetConfigLevelMaxById(int32_t /*idItem*/) const { return HDefine::MAX_GUN_LEVEL; }

float ConfigUpgradeWeapon::GetWeaponPower(const UpgradeWeaponRecord& gun) {
  const auto weapon = ConfigManager::instance().configItem()->GetConfigByID(gun.idItem);
  if (!weapon) return 0;
  const CombatBonuses bonuses = gun.CurrentBonuses();
  const int32_t clip = gun.clipSize(bonuses);
  const float shotGap = static_cast<float>(gun.fire_Rate(bonuses));
  // Both times are milliseconds. A 2000 ms reload and 30 shots 100 ms apart make a cycle of 2 +
  // 0.1 * 30 = 5 seconds, or 12 magazines a minute; at damage 10 and powerRate 1000 the result is
  // 12 * 300 = 3600.
  const float cycleSeconds =
      static_cast<float>(weapon->timeReload) / 1000.0f + shotGap / 1000.0f * static_cast<float>(clip);
  const float magazineDamage = static_cast<float>(WrapMul(gun.damage, clip));
  return (static_cast<float>(weapon->powerRate) / 1000.0f) * ((60.0f / cycleSeconds) * magazineDamage);
}

void ConfigUpgradeWeaponLoopInfi::OnDataLoaded() { RebuildIndexField<uint8_t>("idItem"); }

ConfigUpgradeWeaponLoopInfi::RecordPtr ConfigUpgradeWeaponLoopInfi::GetConfigByID(uint8_t idItem) const {
  return TableLookup::ByIndex<uint8_t>(*this, "idItem", idItem);
}

}  // namespace VIrizuzu
