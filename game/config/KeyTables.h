#pragma once
// Two generic tables of named values keyed by a number: text keys (the offer-wall service's
// credentials, supplied only by the table's data) and numeric parameters.
#include <cstdint>
#include <string>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

struct KeyParam {
  uint8_t paramId = 0;
  std::string name;  // label
  std::string key;

  HM_TABLE_RECORD(KeyParam, GFramework::CommentLines{}, HM_COL(paramId), HM_COL(name), HM_COL(key))
};

class ConfigKey : public GFramework::GConfigDataTable<KeyParam> {
 public:
  ConfigKey() : GConfigDataTable("ConfigKey") {}
  // The key text of that row; empty when there is none.
  std::string GetValue(uint8_t paramId) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("paramId"); }
};

struct Param {
  int32_t paramId = 0;
  std::string name;  // label
  float value = 0;

  HM_TABLE_RECORD(Param, GFramework::CommentLines{}, HM_COL(paramId), HM_COL(name), HM_COL(value))
};

class ConfigParam : public GFramework::GConfigDataTable<Param> {
 public:
  ConfigParam() : GConfigDataTable("ConfigParam") {}
  // The parameter of that row; 0 when there is none.
  float GetValue(int32_t paramId) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("paramId"); }
};

// Sets OfferWallKeys' four texts from rows 1 to 4 of `keys` (a missing row leaves its text empty).
// The texts are credentials: never log or show them.
void LoadOfferWallKeys(const ConfigKey& keys);

}  // namespace VIrizuzu
