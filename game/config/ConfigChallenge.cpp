/*
 * Words challenge objectives for the player and finds, draws and steps through the challenges of a
 * gun. The sentences come from numbered texts, with zombie and victim names fetched through the
 * hooks in ChallengeTextSources, and they still work while those hooks are unset. Stepping forward
 * and back share one list in file order and one rule for locating the current challenge, so the
 * two must be changed together.
 */
#include "game/config/ConfigChallenge.h"

#include "engine/core/Random.h"
#include "game/config/ConfigLookup.h"
#include "game/config/util/HUtilText.h"

namespace VIrizuzu {
namespace {

constexpr int32_t kGenericZombieNameText = 1013;

int32_t ZombieNameText(int32_t zombieType) {
  return ChallengeTextSources::zombieNameTextId ? ChallengeTextSources::zombieNameTextId(zombieType)
                                                : kGenericZombieNameText;
}

// An unset hook and a victim without a name both give an empty string, so the Protect sentence is
// still built, just without a name.
std::string VictimName(int32_t victimOnMapId) {
  if (!ChallengeTextSources::victimNameTextId) return {};
  const std::optional<int32_t> text = ChallengeTextSources::victimNameTextId(victimOnMapId);
  return text ? HUtil::GetString(*text) : std::string();
}

// The index of the last entry equal to `id`, 0 when there is none.
size_t LastIndexOrFirst(const std::vector<int32_t>& list, int32_t id) {
  // For the list 7, 9, 9 the id 9 gives index 2, and the absent id 4 gives 0. The list must not be
  // empty, as 0 would then be no valid index.
  size_t at = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] == id) at = i;
  }
  return at;
}

}  // namespace

std::string ConfigChallengeMissionRecord::ToDesString() const {
  // The raw table byte is cast unchecked; a value outside the enum matches no case and reaches the
  // empty string at the end.
  switch (static_cast<ChallengeType>(challengetype)) {
    case ChallengeType::ClearTheMap:
      return HUtil::GetString(5317);
    case ChallengeType::Survive:
      // A count of 60 gives text 5329 followed by " 60(s)".
      return HUtil::GetString(5329) + " " + std::to_string(count) + "(s)";
    case ChallengeType::KillZombieByType:
      return HUtil::GetString(5328) + " " + std::to_string(count) + " " + HUtil::GetString(ZombieNameText(zombie));
    case ChallengeType::KillAnyZombie:
      return HUtil::ParseString(2101, {int64_t{count}});
    case ChallengeType::FindAndKill:
      return HUtil::ParseString(5501, {int64_t{count}});
    case ChallengeType::Protect:
      return HUtil::ParseString(5500, {VictimName(npcid)});
    case ChallengeType::KillZombieAsMostAsPossible:
      return HUtil::GetString(5604);
  }
  return {};
}

ConfigChallengeMission::RecordPtr ConfigChallengeMission::GetConfigByID(int32_t ID) const {
  return TableLookup::ByIndex<int32_t>(*this, "ID", ID);
}

ConfigChallengeMode::RecordPtr ConfigChallengeMode::GetConfigByID(int32_t ID) const {
  return TableLookup::ByIndex<int32_t>(*this, "ID", ID);
}

std::vector<int32_t> ConfigChallengeMode::GetListChallengeByGunId(int32_t gunid) const {
  std::vector<int32_t> ids;
  for (const RecordPtr& row : records()) {
    if (row->gunid == gunid) ids.push_back(row->ID);
  }
  return ids;
}

// A gun whose only challenge is `notuse` gives null, so callers must be ready for that. An id that
// none of the gun's rows has excludes nothing.
ConfigChallengeMode::RecordPtr ConfigChallengeMode::RandomChallengeMission(int32_t gunid, int32_t notuse) const {
  RecordList candidates;
  for (const RecordPtr& row : records()) {
    if (row->gunid == gunid && row->ID != notuse) candidates.push_back(row);
  }
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(hm::Random::Engine().Range(0, static_cast<int>(candidates.size())))];
}

int32_t ConfigChallengeMode::GetNextChallengeMission(int32_t gunid, int32_t challengeid) const {
  const std::vector<int32_t> list = GetListChallengeByGunId(gunid);
  if (list.empty()) return -1;
  // The 0 returned here is a signal and not the ID of the single challenge.
  if (list.size() == 1) return 0;
  const size_t at = LastIndexOrFirst(list, challengeid);
  // For the list 11, 12, 15: 12 leads to 15, 15 wraps to 11, and an unknown 99 is taken as 11 and
  // leads to 12.
  return at + 1 == list.size() ? list.front() : list[at + 1];
}

int32_t ConfigChallengeMode::GetPreChallengeMission(int32_t gunid, int32_t challengeid) const {
  const std::vector<int32_t> list = GetListChallengeByGunId(gunid);
  if (list.empty()) return -1;
  if (list.size() == 1) return 0;
  const size_t at = LastIndexOrFirst(list, challengeid);
  // The index is unsigned, so 0 has to be handled before subtracting. For 11, 12, 15: 12 leads
  // back to 11, while 11 and an unknown 99 both lead to 15.
  return at == 0 ? list.back() : list[at - 1];
}

}  // namespace VIrizuzu
