#pragma once
// The PvP season state of the run and the opponents of the next match.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/pvp/GRankingData.h"
#include "game/pvp/PersonalTierRanking.h"
#include "game/pvp/PvPBot.h"

namespace VIrizuzu {

class PvPManager {
 public:
  enum class PvPStatus : int32_t { Offline = 0, Active = 1, Comingsoon = 2, CheckingStatus = 3, End = 4 };

  // --- the season (one per run) ---
  static inline int32_t curPvPId = -1;
  static inline std::string curEventCode;
  static inline int64_t lastEventRank = 0, lastTotalRank = 0;
  static inline int64_t lRemainingTime = 0;
  static inline float timeGetInfoFromServer = 0;
  static inline PvPStatus status = PvPStatus::CheckingStatus;
  static inline bool isValidFromServer = false;

  static int64_t RemainingTimeInSeconds();
  static void ResetAllStaticMembers();
  static int32_t ParseEventCodeToPvPId(const std::string& eventCode);
  static void UpdatePvPTime(int64_t remainingMs, const std::string& eventCode);
  static void GetInfoFromServer(const std::string& eventCode, int64_t remainingMs);
  static bool isActive() { return isValidFromServer && curPvPId >= 0; }

  // --- the season's tier ladder ---
  // While the season is active: the ladder from the season's tier table, its panel to rebuild.
  void Init();
  PersonalTierRanking tierRanking;
  // The season's global ranking as its source last answered (empty without one).
  GlobalRankingLists globalRanking;

  // --- the matches ---
  // The bot generator from the PvP bundle's settings, or the built-in ones without a bundle.
  void InitBots();
  // A match may start: counted, then the lobby's matching view reveals its opponents.
  void StartPvPMission();
  // The opponents of the next match, drawn from the match's own generator, seeded here from the
  // run's; the battle goes on with that generator and fights these opponents.
  void GenerateBots4Battle();
  // The opponents drawn from `rng`.
  void GenerateBots4Battle(hm::Random& rng);
  // For the battle: the drawn match's generator (a match is drawn first when none waits); the
  // draw is then spent, so the next match draws anew.
  hm::Random TakeMatch();
  // A matching that ends without its battle: the next battle draws anew.
  void DropMatch() { matchDrawn = false; }
  PvPBot GetBot(int32_t index) const;
  int32_t GetBotSize() const { return listBots ? static_cast<int32_t>(listBots->size()) : 0; }
  std::vector<int32_t> GetBotGunIDList() const;
  int32_t GetCurPvPScore() const { return curPvPScore; }
  void SetCurPvPScore(int32_t score) { curPvPScore = score; }

  int32_t missionCounter = 0;
  std::optional<std::vector<PvPBot>> listBots;
  hm::Random matchRandom{0};
  bool matchDrawn = false;  // listBots is a draw no battle has fought yet
  int32_t curPvPScore = 0;
  std::optional<PvPBotManager> PvPBotMng;
};

}  // namespace VIrizuzu
