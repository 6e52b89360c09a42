#pragma once
// The weapon tables: every gun before any upgrade (identity, unlock region, prices, displayed stats,
// models), the sniper gun list, animation and pose sets, the shop's upgrade-effect layout, the guns
// offered after region missions, and what a surplus gun turns into.
//
// A gun has two keys: its weapon id (`idItem`) and its picture name (`picName`), which names its
// pictures, skins, part lists, offer items and conversion rows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// Gun family of a weapon row.
enum class NewGunType : int16_t { HandGun = 0, Riffle = 1, ShotGun = 2 };
// Where a gun comes from.
enum class GUNTYPESPECIAL : int16_t { NOMAL = 0, PREMIUM = 1, WORLDOPS = 2, LOODBOX = 3 };
// Firing behaviour of a gun's combat row.
enum class GunType : uint8_t {
  Unknown = 0, Normal = 1, ShotGun = 2, AutoAim = 3, MiniGun = 4, MiniGrenades = 5, Lightning = 6,
  ShockWave = 7, Flame = 8, Sniper = 9, Crossbow = 10
};

// One gun.
struct ItemConfig {
  int32_t idItem = 0;
  int32_t idName = 0;
  int16_t levelUnlock = 0;  // region in which the gun unlocks
  std::string picName;
  int16_t gunType = 0;  // NewGunType
  std::string fakeAttributes;  // five displayed stats, "a|b|c|d|e"
  int16_t gunTypeSpecial = 0;  // GUNTYPESPECIAL
  uint16_t range = 0;
  uint16_t stability = 0;
  uint16_t zoomSight = 0;
  uint16_t recoil = 0;
  bool shootType = false;
  int32_t price = 0;
  uint8_t priceType = 0;  // 1 gold, 2 cash, 3 not for sale, 4 medal, 5 PvP medal
  int32_t priceSale = 0;
  uint8_t isDefault = 0;  // non-zero: owned from the start
  int32_t idDes = 0;
  int32_t priceUnlock = 0;
  uint8_t priceTypeUnlock = 0;
  int32_t timeReload = 0;  // milliseconds
  int32_t powerRate = 0;   // thousandths
  std::string animName;    // row of ConfigWeaponAnim
  std::string materialName;
  std::string prefabName;
  std::string prefab3DUIName;  // prefabName + "_UI", set after loading

  void Init() { prefab3DUIName = prefabName + "_UI"; }

  HM_TABLE_RECORD(ItemConfig, HM_COL(idItem), HM_COL(idName), HM_COL(levelUnlock), HM_COL(picName),
                  HM_COL(gunType), HM_COL(fakeAttributes), HM_COL(gunTypeSpecial), HM_COL(range),
                  HM_COL(stability), HM_COL(zoomSight), HM_COL(recoil), HM_COL(shootType),
                  HM_COL(price), HM_COL(priceType), HM_COL(priceSale), HM_COL(isDefault),
                  HM_COL(idDes), HM_COL(priceUnlock), HM_COL(priceTypeUnlock), HM_COL(timeReload),
                  HM_COL(powerRate), HM_COL(animName), HM_COL(materialName), HM_COL(prefabName))
};

// One gun of the sniper gun list.
struct ItemConfigSniper {
  int32_t idItem = 0;
  int32_t idName = 0;
  uint8_t levelUnlock = 0;
  std::string picName;
  uint16_t maxDMG = 0;
  uint16_t maxACC = 0;
  uint16_t maxCLIP = 0;
  uint16_t range = 0;
  uint16_t stability = 0;
  uint16_t zoomSight = 0;
  uint16_t recoil = 0;
  bool shootType = false;
  int32_t price = 0;
  uint8_t priceType = 0;
  int32_t priceSale = 0;
  uint8_t isDefault = 0;
  int32_t idDes = 0;
  int32_t priceUnlock = 0;
  uint8_t priceTypeUnlock = 0;
  int32_t timeReload = 0;
  int32_t powerRate = 0;
  int32_t totalPieces = 0;

  HM_TABLE_RECORD(ItemConfigSniper, HM_COL(idItem), HM_COL(idName), HM_COL(levelUnlock),
                  HM_COL(picName), HM_COL(maxDMG), HM_COL(maxACC), HM_COL(maxCLIP), HM_COL(range),
                  HM_COL(stability), HM_COL(zoomSight), HM_COL(recoil), HM_COL(shootType),
                  HM_COL(price), HM_COL(priceType), HM_COL(priceSale), HM_COL(isDefault),
                  HM_COL(idDes), HM_COL(priceUnlock), HM_COL(priceTypeUnlock), HM_COL(timeReload),
                  HM_COL(powerRate), HM_COL(totalPieces))
};

// The look-ups shared by the gun list and the sniper gun list.
template <class R>
class WeaponTableBase : public GFramework::GConfigDataTable<R> {
 public:
  using Base = GFramework::GConfigDataTable<R>;
  using typename Base::RecordList;
  using typename Base::RecordPtr;
  using Base::Base;

  // Null when no row has it.
  RecordPtr GetConfigByID(int32_t idItem) const;
  RecordPtr GetConfigByName(std::string_view picName) const;
  // The table's own rows (shared, not a copy).
  const RecordList& GetAllConfig() const { return this->records(); }
  // The rows owned from the start, in file order.
  RecordList GetAllConfigDefault() const;
  // The largest unlock region; 0 for an empty table.
  int32_t GetMaxLevelUnlock() const;
  // The picture name of the first gun of region level + 1 (its id in idGunRecommend); "" and 0
  // when there is none or level is 0 or below.
  std::string GetNextNameGunpicGunUnlock(int32_t level, int32_t& idGunRecommend) const;
  // As GetNextNameGunpicGunUnlock, but keeps looking in later regions while one has a gun, and
  // falls back to the last region's first gun.
  std::string GetNextNameGunpicGunRecommend(int32_t level, int32_t& idGunRecommend) const;

 protected:
  void OnDataLoaded() override;
};

extern template class WeaponTableBase<ItemConfig>;
extern template class WeaponTableBase<ItemConfigSniper>;

class ConfigWeapon : public WeaponTableBase<ItemConfig> {
 public:
  ConfigWeapon() : WeaponTableBase("ConfigItem") {}

  // levelUnlock of the first row with that id; -1 when none.
  int32_t GetLevelUnlockByID(int32_t gunid) const;
  std::vector<int32_t> GetAllGunIdByRegion(int32_t regionID) const;
  // The gun's region; 1 when no row has that picture name.
  int32_t GetRegionIdBySpecGunName(std::string_view picName) const;
  std::vector<std::string> GetSpecGunNameByRegion(int32_t regionID, int32_t gunType) const;
  // The stat bars' shortfall `attribute` (0 to 4) of the gun as the registry's weapon table has it
  // (which may be another table than this one); 0 for an unknown gun.
  float GetFakeAttribute(int32_t gunid, int32_t attribute) const;
  // Stat `attribute` of a "a|b|c|d|e" value, empty pieces dropped; 0 unless exactly five pieces
  // remain and that piece is a number.
  static float ParseFakeAttribute(std::string_view fakeAttributes, int32_t attribute);

 protected:
  void OnDataLoaded() override;
};

class ConfigWeaponSniper : public WeaponTableBase<ItemConfigSniper> {
 public:
  ConfigWeaponSniper() : WeaponTableBase("ConfigItemSniper") {}
};

// The hands' and gun model's animation clips, poses and sounds of one gun model.
struct GunConfigRecord {
  std::string animName;
  std::string handIdle, handShootStart, handShootIdle, handShootEnd, handReload, handChangeGunUp,
      handChangeGunDown, handSniperLoad, handSniperZoomIn, handSniperZoomOut;
  float hpX = 0, hpY = 0, hpZ = 0, hrX = 0, hrY = 0, hrZ = 0, hsX = 0, hsY = 0, hsZ = 0;
  std::string gunIdle, gunShootStart, gunShootIdle, gunShootEnd, gunReload, gunChangeGunUp,
      gunChangeGunDown, gunSniperLoad, gunSniperZoomIn, gunSniperZoomOut;
  float gpX = 0, gpY = 0, gpZ = 0, grX = 0, grY = 0, grZ = 0, gsX = 0, gsY = 0, gsZ = 0;
  int32_t soundShootStart = 0, soundShoot = 0, soundShootEnd = 0, soundReload = 0, soundLoad = 0;
  std::string FlashEffect;
  float bulletSpeed = 0;
  uint8_t FlashEffectColor = 0;
  std::string AnimCamShotStart, AnimCamShot, AnimCamShotEnd;

  // Computed by ParseData from the pose columns.
  hm::Vector3 hlocalPosition, hlocalScale, glocalPosition, glocalScale;
  hm::Quaternion hlocalRotation, glocalRotation;

  void ParseData();

  HM_TABLE_RECORD(GunConfigRecord, GFramework::CommentLines{}, HM_COL(animName), HM_COL(handIdle),
                  HM_COL(handShootStart), HM_COL(handShootIdle), HM_COL(handShootEnd),
                  HM_COL(handReload), HM_COL(handChangeGunUp), HM_COL(handChangeGunDown),
                  HM_COL(handSniperLoad), HM_COL(handSniperZoomIn), HM_COL(handSniperZoomOut),
                  HM_COL(hpX), HM_COL(hpY), HM_COL(hpZ), HM_COL(hrX), HM_COL(hrY), HM_COL(hrZ),
                  HM_COL(hsX), HM_COL(hsY), HM_COL(hsZ), HM_COL(gunIdle), HM_COL(gunShootStart),
                  HM_COL(gunShootIdle), HM_COL(gunShootEnd), HM_COL(gunReload),
                  HM_COL(gunChangeGunUp), HM_COL(gunChangeGunDown), HM_COL(gunSniperLoad),
                  HM_COL(gunSniperZoomIn), HM_COL(gunSniperZoomOut), HM_COL(gpX), HM_COL(gpY),
                  HM_COL(gpZ), HM_COL(grX), HM_COL(grY), HM_COL(grZ), HM_COL(gsX), HM_COL(gsY),
                  HM_COL(gsZ), HM_COL(soundShootStart), HM_COL(soundShoot), HM_COL(soundShootEnd),
                  HM_COL(soundReload), HM_COL(soundLoad), HM_COL(FlashEffect), HM_COL(bulletSpeed),
                  HM_COL(FlashEffectColor), HM_COL(AnimCamShotStart), HM_COL(AnimCamShot),
                  HM_COL(AnimCamShotEnd))
};

class ConfigWeaponAnim : public GFramework::GConfigDataTable<GunConfigRecord> {
 public:
  ConfigWeaponAnim() : GConfigDataTable("GunConfig") {}
  RecordPtr GetConfigByAnimName(std::string_view animName) const;
  // A new list of every row, in file order.
  RecordList GetListRecord() const { return records(); }
  int Count() const { return count(); }

 protected:
  void OnDataLoaded() override;
};

// Layout of the shop's upgrade animation for one gun.
struct ConfigWeaponUpgradeEffectRecord {
  int32_t idItem = 0;
  std::string picName;
  uint16_t timeprocess = 0;
  int32_t finaleffectx = 0, finaleffecty = 0;
  int32_t finaleffectscalex = 0, finaleffectscaley = 0, finaleffectscalez = 0;
  int32_t smokeeffectx = 0, smokeeffecty = 0;
  int32_t smokeeffectscalex = 0, smokeeffectscaley = 0, smokeeffectscalez = 0;

  HM_TABLE_RECORD(ConfigWeaponUpgradeEffectRecord, HM_COL(idItem), HM_COL(picName),
                  HM_COL(timeprocess), HM_COL(finaleffectx), HM_COL(finaleffecty),
                  HM_COL(finaleffectscalex), HM_COL(finaleffectscaley), HM_COL(finaleffectscalez),
                  HM_COL(smokeeffectx), HM_COL(smokeeffecty), HM_COL(smokeeffectscalex),
                  HM_COL(smokeeffectscaley), HM_COL(smokeeffectscalez))
};

class ConfigWeaponUpgradeEffect : public GFramework::GConfigDataTable<ConfigWeaponUpgradeEffectRecord> {
 public:
  ConfigWeaponUpgradeEffect() : GConfigDataTable("ConfigWeaponUpgradeEffect") {}
  RecordPtr GetConfigByID(int32_t itemid) const;

 protected:
  void OnDataLoaded() override;
};

// A gun offered at a discount after a region mission.
struct ConfigRecommendGunRecord {
  int32_t id = 0;
  int32_t regionId = 0;
  int32_t missionType = 0;  // RegionMissionType
  int32_t missionId = 0;
  std::string gunImage;  // picName of the offered gun
  int32_t priceType = 0;
  float offerRate1 = 0;  // per cent off priceUnlock
  float offerRate2 = 0;

  HM_TABLE_RECORD(ConfigRecommendGunRecord, HM_COL(id), HM_COL(regionId), HM_COL(missionType),
                  HM_COL(missionId), HM_COL(gunImage), HM_COL(priceType), HM_COL(offerRate1),
                  HM_COL(offerRate2))
};

// Its users walk the rows.
class ConfigRecommendGun : public GFramework::GConfigDataTable<ConfigRecommendGunRecord> {
 public:
  ConfigRecommendGun() : GConfigDataTable("ConfigRecommendGun") {}
};

// What a gun already owned turns into when it is won again.
struct ConfigConvertGunToRewardRecord {
  std::string GunPic;      // picName
  std::string RewardList;  // "GOLD|CASH|GRENADE|AIDKIT" words
  std::string AmountList;  // one amount per word, "|"-separated

  HM_TABLE_RECORD(ConfigConvertGunToRewardRecord, HM_COL(GunPic), HM_COL(RewardList),
                  HM_COL(AmountList))
};

class ConfigConvertGunToReward : public GFramework::GConfigDataTable<ConfigConvertGunToRewardRecord> {
 public:
  ConfigConvertGunToReward() : GConfigDataTable("ConfigConvertGunToReward") {}
  RecordPtr GetConfigByGunPic(std::string_view gunPic) const;

 protected:
  void OnDataLoaded() override;
};

}  // namespace VIrizuzu
