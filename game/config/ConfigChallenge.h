#pragma once
// Challenge tables: battle objectives with their fail conditions and sentences, and the per-gun
// challenge mode.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/tables/GConfigDataTable.h"

namespace VIrizuzu {

enum class ChallengeType : uint8_t {
  ClearTheMap = 1,
  Survive = 2,
  KillZombieByType = 3,
  KillAnyZombie = 4,
  FindAndKill = 5,
  Protect = 6,
  KillZombieAsMostAsPossible = 7,
};

enum class ChallengeFailedCondtion : int32_t { None = 0, ZombieEscape = 1, TimeExpired = 2 };

enum class ChallengeDif : int32_t { Easy = 1, Normal = 2, Hard = 3, NightMare = 4 };

// What the objective sentences need of the zombie core and the victim tables; they install these.
struct ChallengeTextSources {
  // The name text id of a zombie kind; unset: 1013, the generic name.
  static inline int32_t (*zombieNameTextId)(int32_t zombieType) = nullptr;
  // The name text id of the victim that a map victim row places; unset or none: no name.
  static inline std::optional<int32_t> (*victimNameTextId)(int32_t victimOnMapId) = nullptr;
};

struct ConfigChallengeMissionRecord {
  int32_t ID = 0;
  uint8_t challengetype = 0;  // ChallengeType
  int32_t count = 0;          // kills, seconds and the like
  uint16_t zombie = 0;        // the kind to kill (KillZombieByType)
  int32_t npcid = 0;          // the victim placement to protect
  int32_t failedcondition = 0;  // ChallengeFailedCondtion
  int32_t failedconditionparam = 0;

  // The objective as the player reads it, in the player's language; empty for an unknown type.
  std::string ToDesString() const;

  HM_TABLE_RECORD(ConfigChallengeMissionRecord, HM_COL(ID), HM_COL(challengetype), HM_COL(count),
                  HM_COL(zombie), HM_COL(npcid), HM_COL(failedcondition), HM_COL(failedconditionparam))
};

class ConfigChallengeMission : public GFramework::GConfigDataTable<ConfigChallengeMissionRecord> {
 public:
  ConfigChallengeMission() : GConfigDataTable("ConfigChallengeMission") {}
  RecordPtr GetConfigByID(int32_t ID) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("ID"); }
};

struct ConfigChallengeModeRecord {
  int32_t ID = 0;
  uint16_t gunid = 0;
  int32_t battleid = 0;      // in the challenge-mode battle table
  uint16_t challengeid = 0;  // objective
  uint8_t star_easy = 0, star_normal = 0, star_hard = 0, star_nightmare = 0;
  uint8_t reward_easy = 0, reward_normal = 0, reward_hard = 0, reward_nightmare = 0;
  uint16_t healthbias_easy = 0, healthbias_normal = 0, healthbias_hard = 0, healthbias_nightmare = 0;

  HM_TABLE_RECORD(ConfigChallengeModeRecord, HM_COL(ID), HM_COL(gunid), HM_COL(battleid),
                  HM_COL(challengeid), HM_COL(star_easy), HM_COL(star_normal), HM_COL(star_hard),
                  HM_COL(star_nightmare), HM_COL(reward_easy), HM_COL(reward_normal),
                  HM_COL(reward_hard), HM_COL(reward_nightmare), HM_COL(healthbias_easy),
                  HM_COL(healthbias_normal), HM_COL(healthbias_hard), HM_COL(healthbias_nightmare))
};

class ConfigChallengeMode : public GFramework::GConfigDataTable<ConfigChallengeModeRecord> {
 public:
  ConfigChallengeMode() : GConfigDataTable("ConfigChallengeMode") {}
  RecordPtr GetConfigByID(int32_t ID) const;
  // The gun's challenge ids in file order.
  std::vector<int32_t> GetListChallengeByGunId(int32_t gunid) const;
  // A row of the gun other than `notuse`, drawn with the engine's generator; none when none is.
  RecordPtr RandomChallengeMission(int32_t gunid, int32_t notuse) const;
  // The gun's challenge after (before) the given one, wrapping round; an id not in the list counts
  // as the first. -1 for a gun without challenges, 0 for a gun with one.
  int32_t GetNextChallengeMission(int32_t gunid, int32_t challengeid) const;
  int32_t GetPreChallengeMission(int32_t gunid, int32_t challengeid) const;

 protected:
  void OnDataLoaded() override { RebuildIndexField<int32_t>("ID"); }
};

}  // namespace VIrizuzu
