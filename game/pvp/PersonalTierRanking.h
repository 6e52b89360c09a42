#pragma once
// A season's ladder of personal tiers: each tier's score threshold and rewards, and the claiming
// of one tier after another from the last row (the first tier to reach) up to the first (the top).
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "game/battle/lootbox/EventReward.h"
#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class ConfigTierRankingReward;
struct TierRankingRewardRecord;
class HSystem;

struct PersonalTier {
  int32_t tier = 0;
  int32_t dna = 0;  // the season score that reaches it
  std::vector<EventReward> rewards;

  // "name:number|name:number": a part without exactly one ':' or with a non-numeric number is skipped.
  void Init(const TierRankingRewardRecord& record);
  // cash, gold, medal, grenade, aid, gun; anything else pays cash.
  static int32_t ConvertRewardNameToType(std::string_view name);
};

enum class TierClaimState { Ongoing, Claim, Finish };

class PersonalTierRanking {
 public:
  // Every row of the season's table, in table order; a missing table gives an empty ladder.
  void Init(const ConfigTierRankingReward* table);
  int32_t Count() const { return static_cast<int32_t>(tiers.size()); }

  // The tier to claim at ladder position c (1-based), or null when c names none.
  const PersonalTier* TierAt(int32_t c) const;
  // The bar from the passed threshold to the next, at most 1; equal thresholds give a full bar.
  float Progress(int32_t c, int32_t score) const;
  TierClaimState ClaimState(int32_t c, bool finished, int32_t score) const;
  // A ladder not started (c below 1) starts at its last row.
  void Start(int32_t& c) const;
  // Claims the tier at c when the score reaches it: its rewards are handed to `pay`, c moves up,
  // and past the top c stays at 1 with `finished` set. A finished ladder refuses further claims.
  template <typename Pay>
  bool Claim(int32_t& c, bool& finished, int32_t score, Pay&& pay) const {
    const PersonalTier* tier = ClaimableTier(c, finished, score);
    if (!tier) return false;
    pay(tier->rewards);
    if (--c < 1) {
      c = 1;
      finished = true;
    }
    return true;
  }

  std::vector<PersonalTier> tiers;
  // Whether the ladder panel of a mode is built; a new season clears its mode's entry.
  static inline std::map<RegionMissionType, bool> panelBuilt;

 private:
  const PersonalTier* ClaimableTier(int32_t c, bool finished, int32_t score) const;
};

// One mode's ladder in play: the season manager's tiers, the profile's progress and the season score.
struct TierLadder {
  const PersonalTierRanking* ranking = nullptr;
  int32_t* current = nullptr;
  bool* finished = nullptr;
  int32_t score = 0;
};

// The PvP (5) or world-ops (4) ladder of the running season; empty for other modes.
TierLadder TierLadderOf(HSystem& sys, RegionMissionType mode);
// Claims the mode's current tier through the live-event rewards and saves the profile locally.
bool ClaimCurrentTier(HSystem& sys, RegionMissionType mode);

}  // namespace VIrizuzu
