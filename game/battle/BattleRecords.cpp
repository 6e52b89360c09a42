/*
 * Fills and reads the battle's small records: the kill counters by zombie kind and the running
 * challenge. Init copies a challenge's settings and resets its counters; after that the time left
 * comes from a stored count, or in PvP from the clock.
 */
#include "game/battle/BattleRecords.h"

#include "engine/core/Clock.h"

namespace VIrizuzu {

ZombieTypeCounts MakeZombieTypeCounts() {
  // The order the battle has always walked its kinds in; reports and caps iterate it.
  static constexpr int32_t kOrder[] = {1,  11, 12, 2,  3,  4,  5,  6,  7,  8,  9,  10, 23, 24,
                                       25, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 26, 27};
  ZombieTypeCounts counts;
  // Every kind gets an entry even at zero, so a walk over the counts meets all 27, beginning 1,
  // 11, 12, 2.
  for (const int32_t type : kOrder) counts[type] = 0;
  return counts;
}

int32_t CountOf(const ZombieTypeCounts& counts, int32_t zombieType) {
  // Looks up with find, so asking for an unknown kind adds no entry.
  const int32_t* value = counts.find(zombieType);
  return value ? *value : 0;
}

void ChallengeChecker::Init(const ConfigChallengeMissionRecord& challenge, bool pvp) {
  Init(challenge, pvp, hm::Clock::UtcTicks());
}

void ChallengeChecker::Init(const ConfigChallengeMissionRecord& challenge, bool pvp, int64_t now) {
  _challenge = challenge;
  isPvP = pvp;
  if (!pvp) _SurviveTime = static_cast<float>(challenge.count);
  timeStarted = now;
  KillZombieByType = 0;
  KillZombie = 0;
  challengeType = static_cast<ChallengeType>(challenge.challengetype);
  CountTarget = static_cast<float>(challenge.count);
  killZombieType = static_cast<ZombieModel>(challenge.zombie);
  npcid = challenge.npcid;
  failedCondition = static_cast<ChallengeFailedCondtion>(challenge.failedcondition);
  failedParam = challenge.failedconditionparam;
}

float ChallengeChecker::SurviveTime() const { return SurviveTime(hm::Clock::UtcTicks()); }

float ChallengeChecker::SurviveTime(int64_t now) const {
  if (!isPvP) return _SurviveTime;
  // With a count of 180, 45 seconds after the start leave 135. Nothing clamps the result: after
  // 200 seconds it is -20.
  const double passed = static_cast<double>(hm::AddTicks(now, -timeStarted)) / static_cast<double>(hm::kTicksPerSecond);
  return static_cast<float>(static_cast<double>(_challenge.count) - passed);
}

void ChallengeChecker::SetSurviveTime(float seconds) {
  // In PvP the clock alone decides the time left, so a set value is ignored.
  if (!isPvP) _SurviveTime = seconds;
}

}  // namespace VIrizuzu
