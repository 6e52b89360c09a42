/*
 * Decides when the piggy bank popup is due, picks the row for a pig level, and draws lucky mission
 * gifts from rows whose kind is decoded at load.
 */
#include "game/config/ConfigRewards.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/ConfigLookup.h"
#include "game/framework/ProfileView.h"
#include "game/framework/util/TextSplit.h"

namespace VIrizuzu {

bool ConfigPiggyBankRecord::CanShowPiggyBankPopup(int32_t step) const {
  // Testing the distance for 0 first avoids a division by zero; 0 means no popup past step 9. With
  // distance 5 it shows at 10, 15 and 20.
  if (step > 9) return ShowingStepDistance != 0 && step % ShowingStepDistance == 0;
  // Steps are compared as text: "1|3|7" matches step 3, but an entry written "03" would not.
  const std::vector<std::string_view> steps = GFramework::SplitKeepingEmpty(ShowingSteps, '|');
  return std::find(steps.begin(), steps.end(), std::to_string(step)) != steps.end();
}

ConfigPiggyBankInfo::RecordPtr ConfigPiggyBankInfo::GetPiggyBankInfoByLevel(int32_t pigLevel) const {
  if (isEmpty()) return nullptr;
  if (RecordPtr row = FindRecordByIndex<int32_t>("PigLevel", pigLevel)) return row;
  return records().back();
}

void ConfigLuckyMissionGift::OnDataLoaded() {
  // Until this runs each row has the default kind, and a draw could then give one gift at most.
  for (const RecordPtr& row : records()) row->ParseData();
  RebuildIndexField<uint8_t>("ID");
}

ConfigLuckyMissionGift::RecordPtr ConfigLuckyMissionGift::GetConfigByID(uint8_t id) const {
  return TableLookup::ByIndex<uint8_t>(*this, "ID", id);
}

ConfigLuckyMissionGift::RecordList ConfigLuckyMissionGift::GetRandomListLuckyMissionGift() const {
  return GetRandomListLuckyMissionGift(ProfileView::Current().GameRandom());
}

ConfigLuckyMissionGift::RecordList ConfigLuckyMissionGift::GetRandomListLuckyMissionGift(
    hm::SystemRandom& random) const {
  RecordList gifts;
  std::vector<eTypeLuckyGift> taken;
  for (const RecordPtr& row : records()) {
    const int32_t roll = random.Next() % 100;
    const bool kindTaken = std::find(taken.begin(), taken.end(), row->typeGift) != taken.end();
    // A percent of 25 wins on rolls 0 to 24, 100 on every roll and 0 on none.
    if (row->percent > static_cast<float>(roll) && !kindTaken) {
      gifts.push_back(row);
      taken.push_back(row->typeGift);
    }
    if (gifts.size() >= kMaxGifts) break;
  }
  return gifts;
}

}  // namespace VIrizuzu
