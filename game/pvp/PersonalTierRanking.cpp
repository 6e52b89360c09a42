/*
 * Walks a season's ladder from its last row to its first: position c is 1-based, starts at the row
 * count and drops by one with each claim. TierLadderOf joins the season's tiers with pointers into
 * the player's profile, and ClaimCurrentTier pays through them and then saves.
 */
#include "game/pvp/PersonalTierRanking.h"

#include <algorithm>

#include "game/config/LevelTables.h"
#include "game/events/LazyEventController.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
void PersonalTierRanking::Init(const ConfigTierRankingReward* table) {
  // Cleared before the null check, so a missing table does not leave the previous season's tiers.
  tiers.clear();
  if (!table) return;
  for (const auto& record : table->records()) {
    PersonalTier tier;
    tier.Init(*record);
    tiers.push_back(std::move(tier));
  }
}

const PersonalTier* PersonalTierRanking::TierAt(int32_t c) const {
  return c >= 1 && c <= Count() ? &tiers[static_cast<std::size_t>(c - 1)] : nullptr;
}

float PersonalTierRanking::Progress(int32_t c, int32_t score) const {
  const PersonalTier* next = TierAt(c);
  if (!next) return 0.0f;
  // As c is 1-based, index c is the row after the current one, the tier passed before it. With
  // thresholds 300, 200, 100 and c = 2, the bar runs from 100 to 200, and a score of 150 gives
  // 0.5.
  const int32_t low = c < Count() ? tiers[static_cast<std::size_t>(c)].dna : 0;
  const int32_t high = next->dna;
  // Also keeps the division below from a zero or negative span.
  if (high <= low) return score >= high ? 1.0f : 0.0f;
  return std::min(static_cast<float>(score - low) / static_cast<float>(high - low), 1.0f);
}

TierClaimState PersonalTierRanking::ClaimState(int32_t c, bool finished, int32_t score) const {
  const PersonalTier* next = TierAt(c);
  if (!next || score < next->dna) return TierClaimState::Ongoing;
  return c == 1 && finished ? TierClaimState::Finish : TierClaimState::Claim;
}

void PersonalTierRanking::Start(int32_t& c) const {
  if (c < 1) c = Count();
}

const PersonalTier* PersonalTierRanking::ClaimableTier(int32_t c, bool finished, int32_t score) const {
  const PersonalTier* tier = TierAt(c);
  if (finished || !tier || score < tier->dna) return nullptr;
  return tier;
}

TierLadder TierLadderOf(HSystem& sys, RegionMissionType mode) {
  TierLadder ladder;
  if (mode == RegionMissionType::PvP) {
    PvPManager& pvp = sys.pvpManager();
    // The pointers lead into sys.userData, so a claim changes the profile itself and the ladder
    // must not outlive sys.
    ladder = {&pvp.tierRanking, &sys.userData.curTierRanking_PvP, &sys.userData.isFinishPersonalTierRanking_PvP,
              pvp.GetCurPvPScore()};
  } else if (mode == RegionMissionType::WorldOps) {
    WorldOpsManager& ops = sys.worldOpsManager();
    ladder = {&ops.tierRanking, &sys.userData.curTierRanking, &sys.userData.isFinishPersonalTierRanking,
              ops.GetCurWorldOpsScore()};
  }
  return ladder;
}

bool ClaimCurrentTier(HSystem& sys, RegionMissionType mode) {
  const TierLadder ladder = TierLadderOf(sys, mode);
  if (!ladder.ranking) return false;
  const bool paid = ladder.ranking->Claim(*ladder.current, *ladder.finished, ladder.score,
                                          [&sys](const std::vector<EventReward>& rewards) {
                                            sys.lazyEventController().GiveEventReward(rewards);
                                          });
  if (!paid) return false;
  sys.isGameResourceChanged = true;
  // Saved after Claim has both paid and moved the position, so the two are stored together.
  sys.SaveGameLocal(false);
  return true;
}

}  // namespace VIrizuzu
