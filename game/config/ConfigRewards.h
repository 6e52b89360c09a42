#pragma once
// Small reward tables of the meta game: the piggy bank by pig level, the extra reward offered
// after a battle for watching a video, and the gifts a lucky mission can drop.
#include <cstdint>
#include <string>

#include "game/framework/tables/GConfigDataTable.h"

namespace hm {
class SystemRandom;
}

namespace VIrizuzu {

// One pig level. The gold in the bank is the current step x GoldPerStep, capped at GoldMax.
struct ConfigPiggyBankRecord {
  int32_t PigLevel = 0;
  int32_t GoldPerStep = 0;
  int32_t GoldMax = 0;
  std::string ShowingSteps;         // "|" separated steps (up to 9) at which the popup shows
  int32_t ShowingStepDistance = 0;  // past step 9 the popup shows at its multiples
  int32_t ShowingDayDistance = 0;   // ... and when more days than this have passed
  int32_t PurchaseID = 0;
  float Price = 0;

  // Whether the popup is due at `step`.
  bool CanShowPiggyBankPopup(int32_t step) const;

  HM_TABLE_RECORD(ConfigPiggyBankRecord, HM_COL(PigLevel), HM_COL(GoldPerStep), HM_COL(GoldMax),
                  HM_COL(ShowingSteps), HM_COL(ShowingStepDistance), HM_COL(ShowingDayDistance),
                  HM_COL(PurchaseID), HM_COL(Price))
};

class ConfigPiggyBankInfo : public GFramework::GConfigDataTable<ConfigPiggyBankRecord> {
 public:
  ConfigPiggyBankInfo() : GConfigDataTable("ConfigPiggyBankInfo") {}
  // The row of that level, else the last row; none only when the table is empty.
  RecordPtr GetPiggyBankInfoByLevel(int32_t pigLevel) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("PigLevel"); }
};

// The extra-reward offer after a battle; only the first row is used.
struct ConfigExtraRewardRecord {
  bool ShowPopup = false;
  float Multiphy = 0;  // multiplier of the battle's cash and gold
  int32_t TimeLeft = 0;  // seconds the offer stays
  std::string NPCText;

  HM_TABLE_RECORD(ConfigExtraRewardRecord, HM_COL(ShowPopup), HM_COL(Multiphy), HM_COL(TimeLeft),
                  HM_COL(NPCText))
};

class ConfigExtraReward : public GFramework::GConfigDataTable<ConfigExtraRewardRecord> {
 public:
  ConfigExtraReward() : GConfigDataTable("ConfigExtraReward") {}
  // The row in use: the first; none when the table is empty.
  RecordPtr GetConfig() const { return isEmpty() ? nullptr : records().front(); }
};

// Kinds of lucky gift.
enum class eTypeLuckyGift : int32_t {
  GameMoney = 0,
  PayMoney = 1,
  Consumable = 2,
  Boost = 3,
  Event = 4,
  Piece = 5,
  FrankScore = 6,
  SpecialWeaponEventScore = 7,
  CrossbowPiece = 8,
  CrossbowArrow = 9,
  EXP = 10,
  DNA = 11,
};

// One gift a lucky mission can drop.
struct ConfigLuckyMissionGiftRecord {
  uint8_t ID = 0;
  uint8_t Type = 0;
  uint8_t value = 0;  // which item of the kind, e.g. a boost's index
  int32_t number = 0;
  float percent = 0;  // chance out of 100
  eTypeLuckyGift typeGift = eTypeLuckyGift::GameMoney;  // from Type once loaded

  void ParseData() { typeGift = static_cast<eTypeLuckyGift>(Type); }

  HM_TABLE_RECORD(ConfigLuckyMissionGiftRecord, HM_COL(ID), HM_COL(Type), HM_COL(value), HM_COL(number),
                  HM_COL(percent))
};

class ConfigLuckyMissionGift : public GFramework::GConfigDataTable<ConfigLuckyMissionGiftRecord> {
 public:
  static constexpr size_t kMaxGifts = 4;

  ConfigLuckyMissionGift() : GConfigDataTable("ConfigLuckyMissionGift") {}
  RecordPtr GetConfigByID(uint8_t id) const;
  // Draws the gifts of a lucky mission with HSystem's generator: one draw per row visited, in file
  // order; a row is taken when its percent beats the draw (0-99) and its kind is not taken yet.
  // Stops at four gifts. The rows themselves are answered.
  RecordList GetRandomListLuckyMissionGift() const;
  RecordList GetRandomListLuckyMissionGift(hm::SystemRandom& random) const;

 protected:
  void OnDataLoaded() override;
};

}  // namespace VIrizuzu
