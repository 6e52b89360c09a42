/*
 * Picks rows from the loaded endless, combo and head-shot tables. A random bonus takes two steps:
 * GetRewardRandomByGunId builds the slot list for a gun, then GetRandomRewardInList draws from it,
 * reading rates that ShiftRates may have changed in place. The step lookups rely on file order.
 */
#include "game/config/ConfigEndless.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/config/ConfigLookup.h"

namespace VIrizuzu {

ConfigEndlessReward::RecordPtr ConfigEndlessReward::GetConfigByWave(int32_t wave) const {
  return TableLookup::ByIndex<int32_t>(*this, "Wave", wave);
}

bool ConfigEndlessReward::GetRewardByWave(int32_t wave, int32_t& gold, int32_t& cash) const {
  const int32_t paid = std::min(wave, kLastPaidWave);
  for (const RecordPtr& row : records()) {
    if (row->Wave != paid) continue;
    gold = row->FirstRewardGold;
    cash = row->RewardCash;
    return true;
  }
  return false;
}

ConfigEndlessRewardRandom::RecordList ConfigEndlessRewardRandom::GetRewardRandomByGunId(int32_t gunid) const {
  // Guns 1, 2 and 9 share the rows of gun 4.
  const int32_t gun = gunid == 1 || gunid == 2 || gunid == 9 ? 4 : gunid;
  RecordList slots;
  int32_t expected = 1;
  for (const RecordPtr& row : records()) {
    if (row->Option == expected && (row->GunId == 0 || row->GunId == gun)) {
      slots.push_back(row);
      ++expected;
    }
  }
  return slots;
}

ConfigEndlessRewardRandom::RecordPtr ConfigEndlessRewardRandom::GetRandomRewardInList(const RecordList& rewardlist) {
  int remaining = 100;
  for (const RecordPtr& row : rewardlist) {
    const int draw = hm::Random::Engine().Range(0, remaining);
    // A losing row's Rate leaves the pool, so after a Rate of 30 the next row draws from 70 and
    // its Rate still counts against the original 100.
    remaining -= row->Rate;
    if (draw < row->Rate) return row;
  }
  return rewardlist.empty() ? nullptr : rewardlist.front();
}

void ConfigEndlessRewardRandom::ShiftRates(int lowSlots) {
  for (const RecordPtr& row : records()) {
    // The cast wraps modulo 256, so the opposite shift restores the rate exactly: 10 - 25 gives
    // 241, and 241 + 25 gives 10.
    if (row->Option == 1 || row->Option == 2) row->Rate = static_cast<uint8_t>(row->Rate + lowSlots);
    if (row->Option == 8 || row->Option == 9) row->Rate = static_cast<uint8_t>(row->Rate - lowSlots);
  }
}

void ConfigCombo::OnDataLoaded() {
  RebuildIndexField<uint8_t>("ID");
  for (const RecordPtr& row : records()) row->ParseData();
}

ConfigCombo::RecordPtr ConfigCombo::GetGoldAtCombo(uint8_t combo) const {
  // Scanning backwards finds the highest step only while rows ascend by from: with steps 5 and 10,
  // combo 7 gets step 5.
  for (auto it = records().rbegin(); it != records().rend(); ++it) {
    if ((*it)->from <= combo) return ConfigComboRecord::CreateConfigComboRecord(**it);
  }
  return nullptr;
}

uint8_t ConfigMoneyHeadShot::GetGoldAtCombo(int32_t rank) const {
  for (auto it = records().rbegin(); it != records().rend(); ++it) {
    if ((*it)->fromRank <= rank) return (*it)->gold;
  }
  return 1;
}

}  // namespace VIrizuzu
