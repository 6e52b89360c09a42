#pragma once
// The text tables (texts by id, fixed wordings by their English text) and the loading-tip table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"
#include "game/framework/util/CountryUseLang.h"

namespace VIrizuzu {

// One text in every language.
struct ResourceStringConfig {
  int32_t id = 0;
  std::string English, German, Russian, French, Italian, Japanese, TChinese, SChinese, Spanish,
      Thai, Korean, Vietnamese, Portuguese, Turkish, Indonesia;
  std::string strKey;  // English in lower case, filled after loading

  // The cell of that language as stored (English for None, US and unknown values).
  const std::string& TextOf(Country_Use_Lang lang) const;

  HM_TABLE_RECORD(ResourceStringConfig, HM_COL(id), HM_COL(English), HM_COL(German),
                  HM_COL(Russian), HM_COL(French), HM_COL(Italian), HM_COL(Japanese),
                  HM_COL(TChinese), HM_COL(SChinese), HM_COL(Spanish), HM_COL(Thai),
                  HM_COL(Korean), HM_COL(Vietnamese), HM_COL(Portuguese), HM_COL(Turkish),
                  HM_COL(Indonesia), HM_COL(strKey).Ignored())
};

// The rows of a text table, found by id and by English wording (in any letter case).
class ResourceStringTable : public GFramework::GConfigDataTable<ResourceStringConfig> {
 public:
  using GConfigDataTable::GConfigDataTable;
  // None for a missing or empty text, or when no row has that wording.
  RecordPtr GetConfigByTextE(std::string_view text) const;

 protected:
  void OnDataLoaded() override;
};

class ConfigResourceString : public ResourceStringTable {
 public:
  ConfigResourceString() : ResourceStringTable("ConfigResourceString") {}
  RecordPtr GetConfigByID(int32_t id) const;

 protected:
  void OnDataLoaded() override;
};

class ConfigLocalizeStatic : public ResourceStringTable {
 public:
  ConfigLocalizeStatic() : ResourceStringTable("ConfigLocalizeStatic") {}
  // The English wording `curE` in the player's language (or `langForce` when `isForceLang` and it is
  // not None). Before Play is pressed, unless forced, and for English, `curE` itself. Looks in this
  // table, then the built-in texts, then the downloaded ones; unknown wordings come back unchanged.
  std::string GetCurLocalizeText(const std::string& curE, bool isForceLang,
                                 Country_Use_Lang langForce) const;
};

struct ConfigLoadingTipRecord {
  uint8_t ID = 0;       // the tip panel shown (from 1)
  uint8_t Percent = 0;  // weight; 0 keeps it out of the first pass
  uint8_t GunId = 0;    // the gun of a gun-trial tip
  HM_TABLE_RECORD(ConfigLoadingTipRecord, HM_COL(ID), HM_COL(Percent), HM_COL(GunId))
};

class ConfigLoadingTip : public GFramework::GConfigDataTable<ConfigLoadingTipRecord> {
 public:
  static constexpr int kMissionTrial = 1;
  static constexpr int kMissionAR = 5;

  ConfigLoadingTip() : GConfigDataTable("ConfigLoadingTip") {}
  // The tip the loading screen shows next for the current mission: every weighted tip once, in
  // table order, then weighted draws. None (and an error line) for an empty table, or one too short
  // for AR missions.
  RecordPtr GetRecord();
  // The first tip of the current trial battle's suggested gun, else the first row.
  RecordPtr GetRecordForGunTrial() const;
  RecordPtr GetConfigLoadingTipByID(uint8_t id) const;

  std::vector<uint8_t> view;  // tips already shown since the last load

 protected:
  void OnDataLoaded() override;
};

}  // namespace VIrizuzu
