// Profile and battle-parameter look-ups: owned item levels and the zombies' speed classes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/VelocityParam.h"
#include "game/config/KeyTables.h"
#include "game/framework/ProfileView.h"
#include "game/config/util/HUtilGame.h"

namespace {

using VIrizuzu::ProfileView;
using VIrizuzu::VelocityParam;

// Stands in for the player's profile, with an inventory the tests fill and a generator they can
// reseed. The fixture makes it the current profile, and the HUtil look-ups reach it through
// ProfileView without being handed it. Speed tests must also load the velocity parameters first,
// since GetMovingTimeZombie returns one of the loaded class values. Both the current profile and
// those parameters are static, so TearDown resets them.
struct Profile : ProfileView {
  std::map<int32_t, int32_t> inventory;
  // It is mutable because GameRandom is const but hands out a reference that callers draw from,
  // which changes the generator's state.
  mutable hm::SystemRandom random{1234};

  std::optional<int32_t> InventoryLevel(int32_t idItem) const override {
    const auto it = inventory.find(idItem);
    return it == inventory.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }
  hm::SystemRandom& GameRandom() const override { return random; }
};

class GameLookups : public testing::Test {
 protected:
  void SetUp() override { ProfileView::SetCurrent(&profile); }
  void TearDown() override {
    // The profile is a member of the fixture and dies with it, so the static pointer must be
    // cleared first.
    ProfileView::SetCurrent(nullptr);
    VelocityParam::LoadParam(nullptr);
  }
  Profile profile;
};

TEST_F(GameLookups, OwnedItemLevelOrTheDefault) {
  profile.inventory = {{5, 3}, {6, 0}};
  EXPECT_EQ(HUtil::GetLevelItem(5), 3);
  EXPECT_EQ(HUtil::GetLevelItem(6), 0);
  EXPECT_EQ(HUtil::GetLevelItem(7), 0);  // not owned: the default gun level
  // With no current profile even item 5, which is still in the inventory, reads as level 0.
  ProfileView::SetCurrent(nullptr);
  EXPECT_EQ(HUtil::GetLevelItem(5), 0);
}

// Ids 1-3 the classes, 4-6 the Easy chances, 7-9 the Normal ones.
std::unique_ptr<VIrizuzu::ConfigParam> VelocityTable() {
  auto table = std::make_unique<VIrizuzu::ConfigParam>();
  table->LoadFromString(
      "paramId\tname\tvalue\n1\tfast\t1.5\n2\tnormal\t3\n3\tslow\t6\n4\teasy fast\t0.1\n5\teasy normal\t0.3\n"
      "6\teasy slow\t0.6\n7\tnormal fast\t0.5\n8\tnormal normal\t0.3\n9\tnormal slow\t0.2\n");
  return table;
}

TEST_F(GameLookups, VelocityParametersWithDifficultSharingTheNormalChances) {
  // The temporary table is gone after this statement, so the parameters have to be copied out of
  // it during the load.
  VelocityParam::LoadParam(VelocityTable().get());
  EXPECT_FLOAT_EQ(VelocityParam::FAST, 1.5f);
  EXPECT_FLOAT_EQ(VelocityParam::SLOW, 6.0f);
  EXPECT_FLOAT_EQ(VelocityParam::RATE_EASY_SLOW, 0.6f);
  EXPECT_FLOAT_EQ(VelocityParam::RATE_DIFFICULT_FAST, VelocityParam::RATE_NORMAL_FAST);
  EXPECT_FLOAT_EQ(VelocityParam::RATE_DIFFICULT_SLOW, 0.2f);
  VelocityParam::LoadParam();  // the registry has no velocity table: everything back to 0
  EXPECT_EQ(VelocityParam::FAST, 0.0f);
  EXPECT_EQ(VelocityParam::RATE_NORMAL_NORMAL, 0.0f);
}

TEST_F(GameLookups, SpeedClassesSpreadByTheDifficultyChances) {
  VelocityParam::LoadParam(VelocityTable().get());
  constexpr int kDraws = 4000;
  struct Case {
    int difficulty;
    double fast, normal, slow;
  } cases[] = {{1, 0.1, 0.3, 0.6}, {2, 0.5, 0.3, 0.2}, {3, 0.5, 0.3, 0.2}, {0, 0, 0, 1}, {4, 0, 0, 1}};
  for (const Case& c : cases) {
    std::map<float, int> seen;
    // Floats work as map keys here because 1.5, 3 and 6 are exact in binary and come back just as
    // loaded.
    for (int i = 0; i < kDraws; ++i) ++seen[HUtil::GetMovingTimeZombie(c.difficulty)];
    // At 4000 draws the standard deviation of a share is at most about 0.008, so 0.03 leaves
    // almost four of them. A class that never came up reads as 0 through operator[].
    EXPECT_NEAR(seen[1.5f] / double{kDraws}, c.fast, 0.03) << c.difficulty;
    EXPECT_NEAR(seen[3.0f] / double{kDraws}, c.normal, 0.03) << c.difficulty;
    EXPECT_NEAR(seen[6.0f] / double{kDraws}, c.slow, 0.03) << c.difficulty;
  }
}

TEST_F(GameLookups, SpeedClassDrawsFromTheGamesGenerator) {
  VelocityParam::LoadParam(VelocityTable().get());
  profile.random = hm::SystemRandom(7);
  std::vector<float> first;
  for (int i = 0; i < 20; ++i) first.push_back(HUtil::GetMovingTimeZombie(2));
  // Seeding with 7 again must replay the same twenty speeds. Draws taken from any other generator
  // would not follow this reset.
  profile.random = hm::SystemRandom(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(HUtil::GetMovingTimeZombie(2), first[static_cast<size_t>(i)]) << i;
}

}  // namespace
