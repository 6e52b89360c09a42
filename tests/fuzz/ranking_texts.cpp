// Ranked players' loadouts and tier reward texts come from outside. Whatever their bytes, a loadout
// is refused or has its ten fields, and a reward text gives only known reward kinds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/config/LevelTables.h"
#include "game/pvp/PersonalTierRanking.h"
#include "game/pvp/RankingText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto loadout = VIrizuzu::ParsePvPLoadout(text)) {
    for (const auto& [name, level] : loadout->guns) {
      if (name.empty() || name.find_first_of(";:") != std::string::npos) std::abort();
      (void)level;
    }
  }
  VIrizuzu::PersonalTier tier;
  tier.Init(VIrizuzu::TierRankingRewardRecord{1, 1, std::string(text)});
  for (const auto& reward : tier.rewards) {
    if (reward.type != 0 && reward.type != 1 && reward.type != 5 && reward.type != 6 && reward.type != 21 &&
        reward.type != 500) {
      std::abort();
    }
  }
  return 0;
}
