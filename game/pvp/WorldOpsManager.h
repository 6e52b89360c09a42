#pragma once
// The world-ops season of the run (which season runs, how long it has left) and, in the instance,
// the season's difficulties, the chosen one and the mission of the current battle.
#include <cstdint>
#include <string>
#include <vector>

#include "game/online/ProfileRecords.h"
#include "game/pvp/GRankingData.h"
#include "game/pvp/PersonalTierRanking.h"

namespace VIrizuzu {

struct WorldOpsDifficultyRecord;

struct WorldOpsMission {
  WorldOpsMission() = default;
  WorldOpsMission(int32_t mission, int32_t minutes) : missionId(mission), minInBattle(minutes) {}
  int32_t missionId = 0;
  int32_t minInBattle = 0;
};

struct WorldOpsDifficulty {
  // The record's numbers and gun names, and its missions in table order (none logs).
  void Init(const WorldOpsDifficultyRecord& record);

  int32_t id = 0;
  std::string name;
  std::string gunType;  // "All", "Rifle", "Shotgun"
  std::vector<std::string> listGunName;
  int32_t damageRequired = 0;
  float biasHealthUpper = 0, biasHealthLower = 0;
  int32_t maxScore = 0, killZombieScore = 0, headKillBonus = 0, multiKillScore = 0;
  std::vector<WorldOpsMission> listMissions;
};

class WorldOpsManager {
 public:
  enum class WorldOpsStatus : int32_t { Offline = 0, Active = 1, Comingsoon = 2, CheckingStatus = 3, End = 4 };

  // --- the season (one per run) ---
  static inline int32_t curWorldOpsId = -1;
  static inline std::string curEventCode;
  static inline int64_t lastEventRank = 0, lastTotalRank = 0;
  static inline int64_t lRemainingTime = 0;
  static inline float timeGetInfoFromServer = 0;
  static inline WorldOpsStatus status = WorldOpsStatus::CheckingStatus;
  static inline bool isValidFromServer = false;

  static void GetInfoFromServer(const std::string& eventCode, int64_t remainingMs);
  static void UpdateWorldOpsTime(int64_t remainingMs, const std::string& eventCode);
  // May go negative once the season is over.
  static int64_t RemainingTimeInSeconds();
  static int32_t ParseEventCodeToWorldOpsId(const std::string& eventCode);
  static bool isActive() { return isValidFromServer && curWorldOpsId >= 0; }
  // Everything but the status.
  static void ResetAllStaticMembers();

  // --- the difficulties of the season ---
  void Init();
  // Null while the season has no difficulty; every getter below then answers 0.
  const WorldOpsDifficulty* GetCurDifficutyConfig() const;
  std::string GetCurDifficutyName() const;
  int32_t GetCurDamageRequired() const;
  int32_t GetCurMaxScore() const;
  int32_t GetCurKillZombieScore() const;
  int32_t GetCurHeadKillScore() const;
  int32_t GetCurMultiKillScore() const;
  // The lower bias while the battle's first gun stays below the damage requirement.
  float GetCurBiasHealth() const;
  // minInBattle of the current battle's mission.
  int32_t GetCurBattleTime() const;
  // Draws a mission of the chosen difficulty and starts it; false (logged) when there is none.
  bool StartWorldOpsMission();
  int32_t GetCurWorldOpsScore() const { return curWorldOpsScore; }
  void SetCurWorldScore(int32_t score) { curWorldOpsScore = score; }

  int32_t curDiffIndex = 0;
  int32_t curMissionIndex = 0;
  PersonalTierRanking tierRanking;
  // The season's global ranking as its source last answered (empty without one).
  GlobalRankingLists globalRanking;
  std::vector<WorldOpsDifficulty> difficultys;
  int32_t missionCounter = 0;
  bool checkRecommendGunWO = false;
  bool checkRecommendBoxWO = false;
  RecommendGunInfo recommendGunWOInfo;
  int32_t curWorldOpsScore = 0;

 private:
  const WorldOpsMission* CurMission() const;
};

}  // namespace VIrizuzu
