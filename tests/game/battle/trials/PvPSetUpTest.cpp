// The PvP battle's covers: two-way links, the search for a free one and the battle-box timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "game/battle/Gameplay.h"
#include "game/pvp/PvPBattle.h"

namespace VIrizuzu {
namespace {

// Cover 0 is linked to cover 1 by hand, and Generate2DirLinks on cover 0 alone must add the link
// back. With null, FindSafeObstacle picks among all of the battle's covers; given a cover, it
// looks only at that cover's links.
TEST(PvPSetUp, CoversLinkBothWaysAndAFreeOneIsFound) {
  hm::Harness harness;
  auto* battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
  std::vector<BattleObstacle*> covers;
  for (int i = 0; i < 3; ++i) covers.push_back(harness.Create("Cover")->AddComponent<BattleObstacle>());
  covers[0]->links.emplace_back(covers[1]);
  covers[0]->Generate2DirLinks();
  ASSERT_EQ(covers[1]->links.size(), 1u);
  EXPECT_EQ(covers[1]->links[0].Get(), covers[0]);
  for (BattleObstacle* c : covers) battle->obstaclesInPvp.emplace_back(c);

  std::set<BattleObstacle*> seen;
  for (int i = 0; i < 200; ++i) seen.insert(battle->FindSafeObstacle(nullptr));
  EXPECT_EQ(seen.size(), 3u) << "each free cover can be chosen";
  // Covers 0 and 2 are now taken, so the random pick has one possible answer. From cover 1 the
  // only link leads to cover 0, so the result is null and not some unlinked cover.
  covers[0]->hidingPlayer = harness.Create("Someone");
  covers[2]->hidingPlayer = covers[0]->hidingPlayer;
  EXPECT_EQ(battle->FindSafeObstacle(nullptr), covers[1]);
  EXPECT_EQ(battle->FindSafeObstacle(covers[1]), nullptr) << "its only link is taken";
}

TEST(PvPSetUp, BoxesComeBackEvery45SecondsOnFreeCovers) {
  hm::Harness harness;
  auto* battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
  std::vector<BattleObstacle*> covers;
  for (int i = 0; i < 40; ++i) {
    covers.push_back(harness.Create("Cover")->AddComponent<BattleObstacle>());
    battle->obstaclesInPvp.emplace_back(covers.back());
  }
  covers[0]->hidingPlayer = harness.Create("Someone");
  for (BattleObstacle* c : covers) c->isBattleBoxVisible = false;
  const auto boxes = [&covers] {
    return std::count_if(covers.begin(), covers.end(), [](const BattleObstacle* c) { return c->isBattleBoxVisible; });
  };
  battle->UpdatePvPBattleBox(0.02f);
  EXPECT_EQ(boxes(), 0) << "off until the set-up starts it";
  battle->deltaTimeRemainToRespawnBattleBox = 45.0f;
  // 2249 steps of 0.02 s make 44.98 s, one step short of the 45 s; the next call completes it.
  for (int i = 0; i < 2249; ++i) battle->UpdatePvPBattleBox(0.02f);
  EXPECT_EQ(boxes(), 0);
  battle->UpdatePvPBattleBox(0.02f);
  // Nine tenths of 39 is about 35, so a bound of 25 leaves ample room for chance. Cover 0 is
  // occupied and must stay without a box.
  EXPECT_GT(boxes(), 25) << "about 9 in 10 of the 39 free covers";
  EXPECT_LT(boxes(), 40);
  EXPECT_FALSE(covers[0]->isBattleBoxVisible);
  // The timer starts again at the full 45 s for the next round.
  EXPECT_FLOAT_EQ(battle->deltaTimeRemainToRespawnBattleBox, 45.0f);
}

}  // namespace
}  // namespace VIrizuzu
