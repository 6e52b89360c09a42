#pragma once
// Endless reward, combo and head-shot tables: what reaching an endless wave pays, the random bonus
// of an endless wave, the combo steps of consecutive kills and the head-shot gold by level.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

// The sound and effect ids that the sound manager plays; it defines the members.
enum class EffectID : int32_t;

struct ConfigEndlessRewardRecord {
  int32_t Wave = 0;
  int32_t FirstRewardGold = 0;
  int32_t RewardCash = 0;
  HM_TABLE_RECORD(ConfigEndlessRewardRecord, HM_COL(Wave), HM_COL(FirstRewardGold), HM_COL(RewardCash))
};

class ConfigEndlessReward : public GFramework::GConfigDataTable<ConfigEndlessRewardRecord> {
 public:
  // Waves past this one pay as this one.
  static constexpr int32_t kLastPaidWave = 45;

  ConfigEndlessReward() : GConfigDataTable("ConfigEndlessReward") {}
  RecordPtr GetConfigByWave(int32_t wave) const;
  // The pay of the wave into gold and cash; false (both left alone) when no row pays it.
  bool GetRewardByWave(int32_t wave, int32_t& gold, int32_t& cash) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("Wave"); }
};

struct ConfigEndlessRewardRandomRecord {
  uint8_t Id = 0;
  uint8_t Option = 0;  // slot 1, 2, 3 ...
  uint8_t Rate = 0;    // per-cent chance that the slot wins
  uint8_t IdItem = 0;
  std::string ItemName;
  uint8_t GunId = 0;   // 0: any gun
  int32_t Number = 0;
  HM_TABLE_RECORD(ConfigEndlessRewardRandomRecord, HM_COL(Id), HM_COL(Option), HM_COL(Rate),
                  HM_COL(IdItem), HM_COL(ItemName), HM_COL(GunId), HM_COL(Number))
};

class ConfigEndlessRewardRandom : public GFramework::GConfigDataTable<ConfigEndlessRewardRandomRecord> {
 public:
  ConfigEndlessRewardRandom() : GConfigDataTable("ConfigEndlessRewardRandom") {}
  // One row per slot for the gun, slots in order from 1; the first slot without a fitting row
  // ends the list (the file lists slot 1's rows before slot 2's and so on).
  RecordList GetRewardRandomByGunId(int32_t gunid) const;
  // The winning row, drawn by Rate with the engine's generator; the first row when none wins;
  // none for an empty list.
  static RecordPtr GetRandomRewardInList(const RecordList& rewardlist);
  // The developer switch: slots 1 and 2 lose 25 of their rate to slots 8 and 9 (8-bit arithmetic).
  void CheatBoostReward() { ShiftRates(-25); }
  void UnCheatBoostReward() { ShiftRates(25); }

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("Id"); }

 private:
  void ShiftRates(int lowSlots);
};

struct ConfigComboRecord {
  uint8_t ID = 0;
  uint8_t from = 0;  // first combo count of the step
  std::string Description;
  uint16_t gold = 0;
  uint16_t sound = 0;
  EffectID eSound{};  // `sound` as an effect id, set after loading

  static std::shared_ptr<ConfigComboRecord> CreateConfigComboRecord(const ConfigComboRecord& temp) {
    return std::make_shared<ConfigComboRecord>(temp);
  }
  void ParseData() { eSound = static_cast<EffectID>(sound); }

  HM_TABLE_RECORD(ConfigComboRecord, HM_COL(ID), HM_COL(from), HM_COL(Description), HM_COL(gold),
                  HM_COL(sound))
};

class ConfigCombo : public GFramework::GConfigDataTable<ConfigComboRecord> {
 public:
  ConfigCombo() : GConfigDataTable("ConfigCombo") {}
  // A copy of the highest step the combo reaches; none below the first step.
  RecordPtr GetGoldAtCombo(uint8_t combo) const;
  const RecordList& GetAll() const { return records(); }

 protected:
  void OnDataLoaded() override;
};

struct ConfigMoneyHeadShotRecord {
  uint8_t ID = 0;
  uint8_t fromRank = 0;  // first player level of the step
  uint8_t gold = 0;
  HM_TABLE_RECORD(ConfigMoneyHeadShotRecord, HM_COL(ID), HM_COL(fromRank), HM_COL(gold))
};

class ConfigMoneyHeadShot : public GFramework::GConfigDataTable<ConfigMoneyHeadShotRecord> {
 public:
  ConfigMoneyHeadShot() : GConfigDataTable("ConfigMoneyHeadShot") {}
  // The head-shot gold of the highest step the level reaches; 1 below the first step.
  uint8_t GetGoldAtCombo(int32_t rank) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<uint8_t>("ID"); }
};

}  // namespace VIrizuzu
