/*
 * Serves battle rows, makes up battles for ids the table lacks, and picks random battles by level
 * band. Loading indexes the rows, parses their gift texts and finds the highest band, which the
 * candidate filters later use as a cap. GetConfigByID answers from the index first, then from the
 * battles already generated, and only then clones a template row and scales it. The random picks
 * filter the rows into a list and leave the draw to PickRandom. BattleTable draws with the
 * profile's generator, while GetRandBattle and GetTrainMissionByGun use the engine's, so the
 * latter two leave the game's own sequence untouched.
 */
#include "game/config/ConfigBattle.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/ProfileView.h"
#include "game/config/TableNumbers.h"
#include "game/framework/CDebug.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {
namespace {

// The exception text names the column and the offending part, so a bad cell can be found in a long
// table.
int32_t ParseWholeNumber(std::string_view part, std::string_view column) {
  const std::optional<int32_t> value = GFramework::Utils::ParseInt32(part);
  if (!value) {
    throw std::invalid_argument("BattleConfig " + std::string(column) + " part \"" + std::string(part) +
                                "\" is not an integer");
  }
  return *value;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The two texts are paired by position: waves "3;5;9" with gifts "2;1" give 3 to 2, 5 to 1 and 9
// to 0. Gift parts beyond the last wave are not even parsed, so they cannot throw.
void BattleConfig::ParseData() {
  dicNumberGiftInWave.clear();
  // Empty parts must be kept, since dropping one would shift every later gift count onto the wrong
  // wave.
  const std::vector<std::string_view> waves = GFramework::SplitKeepingEmpty(giftInWave, ';');
  const std::vector<std::string_view> gifts = GFramework::SplitKeepingEmpty(numberGiftInWave, ';');
  for (size_t i = 0; i < waves.size(); ++i) {
    const int32_t wave = ParseWholeNumber(waves[i], "giftInWave");
    const int32_t number = i < gifts.size() ? ParseWholeNumber(gifts[i], "numberGiftInWave") : 0;
    // A wave listed twice keeps the gift count of its last mention.
    dicNumberGiftInWave.insert_or_assign(wave, number);
  }
}

std::string BattleConfig::PrintDebug() const {
  std::ostringstream out;
  // The one-byte fields go through int, because a stream would print a uint8_t as a character.
  out << "BattleConfigRecord:\n"
      << "--- battleInfoID:" << battleInfoID << "\n"
      << "--- difficultInfo:" << int{difficultInfo} << "\n"
      << "--- difficultByLevel:" << int{difficultByLevel} << "\n"
      << "--- suggestGun:" << int{suggestGun} << "\n"
      << "--- suggestGunLevel:" << int{suggestGunLevel} << "\n"
      << "--- idPosition:" << int{idPosition} << "\n"
      << "--- gamemoney:" << gamemoney << "\n"
      << "--- paymoney:" << paymoney << "\n"
      << "--- FuelDamage:" << FuelDamage << "\n"
      << "--- PlayerMoveId:" << PlayerMoveId << "\n";
  GFramework::CDebug::Log(out.str());
  return out.str();
}

void BattleTable::OnDataLoaded() {
  RebuildIndexField<int32_t>("battleInfoID");
  // Starting again from 0 keeps a higher band of an earlier load from surviving. ParseData may
  // throw out of the loop below, and the maximum then covers just the rows before the bad one.
  maxDifficuleByLevel = 0;
  for (const RecordPtr& row : records()) {
    row->ParseData();
    maxDifficuleByLevel = std::max<int32_t>(maxDifficuleByLevel, row->difficultByLevel);
  }
}

// With 100 rows of id 0 or more, id 103 has n = 3: the clone earns 3 times GOLD_BATTLE_LOOP on top
// of the template's cash, and its health bias grows by 3. A negative id that has a row is answered
// with the template row itself.
BattleTable::RecordPtr BattleTable::GetConfigByID(int32_t battleInfoID) {
  if (isEmpty()) return nullptr;  // a failed table has no index to ask
  if (RecordPtr row = FindRecordByIndex<int32_t>("battleInfoID", battleInfoID)) return row;
  // 0 stands for not counted yet. Template rows are left out so that n measures the distance past
  // the real battles alone.
  if (tempCountMap == 0) {
    const auto templates = std::count_if(records().begin(), records().end(),
                                         [](const RecordPtr& r) { return r->battleInfoID < 0; });
    tempCountMap = count() - static_cast<int32_t>(templates);
  }
  // This must come before the template draw: a repeated id then uses up no random number and keeps
  // the template it first got.
  if (const auto made = dicBattleInfoIDConfigEx.find(battleInfoID); made != dicBattleInfoIDConfigEx.end()) {
    return made->second;
  }
  const RecordPtr source = GetAutoInitBattle();
  if (!source) return nullptr;
  // The changes below go to a copy. Made on the template itself, they would pile up with each
  // generated battle.
  RecordPtr battle = source->Clone();
  // The subtraction is done unsigned because a signed one could overflow for ids near the ends of
  // the range, which C++ leaves undefined.
  const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(battleInfoID) - static_cast<uint32_t>(tempCountMap));
  battle->gamemoney = WrapAdd(battle->gamemoney, WrapMul(DataPlayerDefault::GOLD_BATTLE_LOOP, n));

  const ProfileView& profile = ProfileView::Current();
  int32_t limit = profile.MoneyGameRewardLimit();
  // A stored limit of 0 means none has been set, so this battle's own reward becomes the limit,
  // raised to MAX_GOLD_REWARD_IN_BATTLE if lower. If that constant were 1000, a first reward of
  // 1500 would store 1500, and a later reward of 1800 would be cut to 1500.
  if (limit == 0) limit = battle->gamemoney;
  if (limit < DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE) limit = DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE;
  if (limit != profile.MoneyGameRewardLimit()) profile.SetMoneyGameRewardLimit(limit);
  battle->gamemoney = std::min(battle->gamemoney, limit);

  battle->biasHealthZombie += static_cast<float>(n);
  // Written as a negated comparison so that NaN is caught along with zero and negative values.
  if (!(battle->biasHealthZombie > 0)) battle->biasHealthZombie = 2147483648.0f;
  battle->battleInfoID = battleInfoID;
  // Callers share this object with the map, so a change made through the returned pointer shows in
  // every later answer for the id.
  dicBattleInfoIDConfigEx[battleInfoID] = battle;
  return battle;
}

// The template list is collected at the first call and reused afterwards. Drawing advances the
// profile's generator by one step, but a table without templates returns before any draw.
BattleTable::RecordPtr BattleTable::GetAutoInitBattle() {
  if (listRanBattleInfinity.empty()) {
    for (const RecordPtr& row : records()) {
      if (row->battleInfoID < 0) listRanBattleInfinity.push_back(row);
    }
  }
  if (listRanBattleInfinity.empty()) return nullptr;
  const int32_t size = static_cast<int32_t>(listRanBattleInfinity.size());
  return listRanBattleInfinity[static_cast<size_t>(ProfileView::Current().GameRandom().Next(0, size))];
}

BattleTable::RecordList BattleTable::GetListDifficultByLevel(int32_t difficultByLevel, int32_t difficultInfo,
                                                            const std::vector<int32_t>& listCurPos) const {
  // If the highest band is 12, level 30 looks for rows of band 12. A band inside the range that
  // has no rows gives an empty list; no neighbouring band is tried.
  const int32_t band = std::min(maxDifficuleByLevel, difficultByLevel);
  RecordList list;
  for (const RecordPtr& row : records()) {
    if (row->difficultByLevel == band && row->difficultInfo == difficultInfo && row->biasReward == 1 &&
        !Contains(listCurPos, row->idPosition)) {
      list.push_back(row);
    }
  }
  return list;
}

BattleTable::RecordList BattleTable::GetListDifficultByLevelBonus(int32_t difficultByLevel, int32_t difficultInfo,
                                                                 const std::vector<int32_t>& listCurPos) const {
  (void)difficultInfo;  // bonus battles are not told apart by class
  const int32_t band = std::min(maxDifficuleByLevel, difficultByLevel);
  RecordList list;
  for (const RecordPtr& row : records()) {
    // Every biasReward except 1 counts as a bonus battle, including 0, the field's default.
    if (row->difficultByLevel == band && row->biasReward != 1 && !Contains(listCurPos, row->idPosition)) {
      list.push_back(row);
    }
  }
  return list;
}

int32_t BattleTable::GetRandomID(int32_t level, int32_t difficult, int32_t& idPos,
                                 const std::vector<int32_t>& listCurPos) {
  return PickRandom(GetListDifficultByLevel(level, difficult, listCurPos), level, difficult, idPos);
}

int32_t BattleTable::GetRandomIDBonus(int32_t level, int32_t difficult, int32_t& idPos,
                                      const std::vector<int32_t>& listCurPos) {
  return PickRandom(GetListDifficultByLevelBonus(level, 0, listCurPos), level, difficult, idPos);
}

// idPos is written on both paths, so the caller never reads a stale position. An empty list
// returns before the draw and leaves the generator where it was.
int32_t BattleTable::PickRandom(const RecordList& candidates, int32_t level, int32_t difficult, int32_t& idPos) {
  if (candidates.empty()) {
    idPos = 0;
    hm::LogError(std::string(missingLine_) + std::to_string(level) + " difficult " + std::to_string(difficult));
    return 0;
  }
  const int32_t size = static_cast<int32_t>(candidates.size());
  const RecordPtr& row = candidates[static_cast<size_t>(ProfileView::Current().GameRandom().Next(0, size))];
  idPos = row->idPosition;
  return row->battleInfoID;
}

int32_t ConfigBattle::GetRandBattle() const {
  if (isEmpty()) return 0;
  // The draw covers template rows too, so the id can be negative. The check above guarantees a
  // range of at least one row.
  return records()[static_cast<size_t>(hm::Random::Engine().Range(0, count()))]->battleInfoID;
}

std::shared_ptr<ConfigWaveBattle::RecordList> ConfigWaveBattle::GetWaveBattle(int32_t level) const {
  if (isEmpty()) return nullptr;
  return FindRecordsByIndex<int32_t>("level", level);
}

std::string GunTrainMissionConfig::PrintDebug() const {
  std::ostringstream out;
  out << "GunTrainMissionRecord:\n"
      << "--- id:" << id << "\n"
      << "--- missionMin:" << missionMin << "\n"
      << "--- missionMax:" << missionMax << "\n"
      << "--- gunId:" << gunId << "\n";
  GFramework::CDebug::Log(out.str());
  return out.str();
}

std::string GunTrainMissionDetailConfig::PrintDebug() const {
  std::ostringstream out;
  out << "GunTrainMissionDetailRecord:\n"
      << "--- gunId:" << gunId << "\n"
      << "--- gunName:" << gunName << "\n"
      << "--- battleMin:" << battleMin << "\n"
      << "--- battleMax:" << battleMax << "\n";
  GFramework::CDebug::Log(out.str());
  return out.str();
}

int32_t ConfigGunTrainMissionDetail::GetTrainMissionByGun(int32_t gunid) const {
  for (const RecordPtr& row : records()) {
    if (row->gunId != gunid) continue;
    // The top is included; at the largest id it cannot be (one past it does not exist).
    const int32_t top = row->battleMax == std::numeric_limits<int32_t>::max() ? row->battleMax : row->battleMax + 1;
    // Range leaves out its upper end: battleMin 5 and battleMax 8 ask for Range(5, 9) and give 5
    // to 8. Returning here means that further rows of the same gun are not considered.
    return hm::Random::Engine().Range(row->battleMin, top);
  }
  return 0;
}

}  // namespace VIrizuzu
