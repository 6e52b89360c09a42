#pragma once
// Gun skins (by gun picture name and skin number) and glove skins (by glove id). Both carry one set
// of bonus columns and a bonus text description (`detailID`) from which the coloured bonus lines
// of the info screens are built.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// The columns both skin kinds share, from `indexInShop` on.
struct SkinBonusColumns {
  uint16_t indexInShop = 0;
  int32_t nameID = 0;
  int32_t hintID = 0;
  std::string detailID;  // "colour:textId[:code];..." bonus lines
  uint16_t numOfPart = 0;
  uint8_t inChallengeMode = 0;
  uint16_t clipSizeExt = 0;
  float criticalRateBonus = 0;
  uint8_t headShotRate = 0;
  std::string flashEffectColor;
  std::string bulletTrailColor;
  float fireRateBonus = 0;
  float accuracyRateBonus = 0;
  float iceBulletRate = 0;
  uint8_t freezeTime = 0;
  int32_t headshotCashBonus = 0;
  uint8_t buffStarLevel = 0;
  uint8_t penetrateBonus = 0;
  float damageBonus = 0;

  // Localised text of a text id.
  using TextLookup = std::function<std::string(int32_t textId)>;
  // The bonus lines of `detailID`: per entry "[colour]" text value "[-]", entries joined by "\n".
  std::string GetDetailString(const TextLookup& text) const;
  // The same with the texts in the player's language (HUtil::GetString).
  std::string GetDetailString() const;
  // The value text of a bonus code (" +20%"); empty for an unknown code.
  std::string ValueText(std::string_view code) const;

 protected:
  // Every bonus column as "--- name: value" lines.
  std::string DebugBonusLines() const;
};

#define HM_SKIN_BONUS_COLUMNS                                                                    \
  HM_COL(indexInShop), HM_COL(nameID), HM_COL(hintID), HM_COL(detailID), HM_COL(numOfPart),      \
      HM_COL(inChallengeMode), HM_COL(clipSizeExt), HM_COL(criticalRateBonus),                   \
      HM_COL(headShotRate), HM_COL(flashEffectColor), HM_COL(bulletTrailColor),                  \
      HM_COL(fireRateBonus), HM_COL(accuracyRateBonus), HM_COL(iceBulletRate),                   \
      HM_COL(freezeTime), HM_COL(headshotCashBonus), HM_COL(buffStarLevel),                      \
      HM_COL(penetrateBonus), HM_COL(damageBonus)

struct WeaponSkinRecord : SkinBonusColumns {
  std::string picName;  // the gun
  int32_t index = 0;    // skin number; 0 is the standard look

  void PrintDebug() const;

  HM_TABLE_RECORD(WeaponSkinRecord, HM_COL(picName), HM_COL(index), HM_SKIN_BONUS_COLUMNS)
};

struct HandSkinRecord : SkinBonusColumns {
  int32_t handID = 0;
  std::string picName;
  std::string matName;
  int32_t index = 0;

  void PrintDebug() const;

  HM_TABLE_RECORD(HandSkinRecord, HM_COL(handID), HM_COL(picName), HM_COL(matName), HM_COL(index),
                  HM_SKIN_BONUS_COLUMNS)
};

class ConfigWeaponSkin : public GFramework::GConfigDataTable<WeaponSkinRecord> {
 public:
  using SkinMap = std::map<int32_t, RecordPtr>;

  ConfigWeaponSkin() : GConfigDataTable("ConfigWeaponSkin") {}
  // Always a new, empty map: gun skin bonuses do not apply in battle.
  SkinMap GetSkinRecords(std::string_view picName) const;
  // The first row of that gun and skin number, for display; null when none.
  RecordPtr GetSkinRecord(std::string_view picName, int32_t index) const;

 protected:
  void OnDataLoaded() override;
};

class ConfigHandSkin : public GFramework::GConfigDataTable<HandSkinRecord> {
 public:
  using SkinMap = std::map<int32_t, RecordPtr>;

  ConfigHandSkin() : GConfigDataTable("ConfigHandSkin") {}

  RecordPtr GetIDSkinRecords(int32_t handID) const;
  // New maps from `index` to row (a later row of the same index wins); empty when none.
  SkinMap GetIDDicSkinRecords(int32_t handID) const;
  SkinMap GetSkinRecords(std::string_view picName) const;
  RecordPtr GetConfigByName(std::string_view picName) const;
  const RecordList& GetHandSkinRecord() const { return records(); }

  // Bonuses of one glove; a glove id without a row gives no bonus (0).
  float GetDamageBonus(int32_t handID) const;
  uint16_t GetClipSize(int32_t handID) const;
  float GetFireRateBonus(int32_t handID) const;
  float GetIceBulletPercent(int32_t handID) const;
  int32_t GetDamage(int32_t handID, int32_t damage) const;
  uint8_t GetCriticalRate(int32_t handID, uint8_t criticalRate) const;
  uint16_t GetFireRate(int32_t handID, uint16_t fireRate) const;

 protected:
  void OnDataLoaded() override;
};

}  // namespace VIrizuzu
