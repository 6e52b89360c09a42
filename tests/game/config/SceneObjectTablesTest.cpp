// Scene object tables: points drawn without repetition per scene, gift rewards drawn by percent,
// the live event's token drops, environment kinds, victims and effect paths.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/ConfigSceneObject.h"
#include "game/framework/ProfileView.h"

namespace {

using namespace VIrizuzu;

// HSystem's generator, seeded per test so draws repeat.
class SeededView : public ProfileView {
 public:
  hm::SystemRandom& GameRandom() const override { return random; }
  const std::vector<int32_t>* KillZombieTokenDropRate() const override { return dropRate; }
  int32_t KillBossToken() const override { return bossTokens; }
  // Mutable because GameRandom is const and yet hands out a generator that every draw moves on.
  mutable hm::SystemRandom random{1};
  // Null means that the event brings no table of its own, and the token draw then uses its
  // built-in bands.
  const std::vector<int32_t>* dropRate = nullptr;
  int32_t bossTokens = 20;
};

class SceneObjects : public testing::Test {
 protected:
  // The tables take their generator and event values from the current profile, so it has to be in
  // place before the first draw. The view is a member and outlives TearDown, which takes it away
  // again.
  void SetUp() override { ProfileView::SetCurrent(&view); }
  void TearDown() override { ProfileView::SetCurrent(nullptr); }
  SeededView view;
};

const std::string kEnvHeader = "ID\tIDScene\tpX\tpY\tpZ\tiTypeEnviroment\n";

TEST_F(SceneObjects, ScenePointsComeOnceEachAndTheLastListedOnlyWhenAlone) {
  // Many seeds, because with a single one point 3 could stay out of the first draw by luck.
  for (int seed = 0; seed < 40; ++seed) {
    view.random = hm::SystemRandom(seed);
    // The points still to be given are kept inside the table, so each seed needs a new one to
    // begin with all three.
    ConfigEnvironmentPosition points;
    points.LoadFromString(kEnvHeader + "1\t2\t0\t0\t1\t0\n2\t2\t0\t0\t2\t0\n3\t2\t0\t0\t3\t0\n9\t5\t0\t0\t9\t0\n");
    const auto first = points.GetRadomPosition(2);
    ASSERT_NE(first, nullptr);
    // While others remain, the draw leaves out the last point listed, so 1 or 2 comes first and 3
    // has to wait.
    EXPECT_NE(first->ID, 3) << "seed " << seed;
    std::set<int> given{first->ID};
    given.insert(points.GetRadomPosition(2)->ID);
    given.insert(points.GetRadomPosition(2)->ID);
    // Three draws giving three different ids means that none was repeated within the round.
    EXPECT_EQ(given, (std::set<int>{1, 2, 3})) << "seed " << seed;
    EXPECT_EQ(points.draw.temp.at(2).size(), 3u);  // refilled for the next round
  }
}

TEST_F(SceneObjects, AScenesSinglePointRepeatsAndAnEmptySceneStoresNothing) {
  ConfigEnvironmentPosition points;
  points.LoadFromString(kEnvHeader + "9\t5\t1\t2\t3\t5\n4\t6\t0\t0\t0\t2\n");
  // With one point the round is over after each draw and starts again, so the same point comes
  // every time.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(points.GetRadomPosition(5)->ID, 9);
  EXPECT_EQ(points.GetRadomPosition(7), nullptr);
  // A look-up that created the missing entry would add an empty list for every unknown scene asked
  // for.
  EXPECT_EQ(points.draw.temp.count(7), 0u);
  EXPECT_FALSE(points.GetConfigByIDScene(7).has_value());
  EXPECT_EQ(points.GetMaxNumberEnvironmentInScence(5), 1);

  const auto odd = points.GetConfigById(9);
  EXPECT_EQ(odd->typeEnviroment, eEnvironment::FuelTank);  // 5 names no kind
  EXPECT_EQ(odd->position.z, 3.0f);
  EXPECT_EQ(points.GetConfigById(4)->typeEnviroment, eEnvironment::EventObject);
}

const std::string kGiftHeader = "ID\tType\tvalue\tpercent\n";

TEST_F(SceneObjects, GiftDrawsLandInTheRowsRunningRanges) {
  ConfigGiftReward gifts;
  // The percents run on from row to row: row 1 holds draws 0 to 49, row 2 holds 50 to 79 and row 3
  // holds 80 to 99.
  gifts.LoadFromString(kGiftHeader + "1\t0\t100\t50\n2\t1\t5\t30\n3\t4\t1\t20\n");
  EXPECT_FLOAT_EQ(gifts.sumPercent, 100.0f);
  EXPECT_EQ(gifts.records()[2]->typeGiftReward, eTypeGiftReward::Event);
  // Takes the first and last draw of each range, where a comparison that is off by one would show.
  struct Case { int draw, id; } cases[] = {{0, 1}, {49, 1}, {50, 2}, {79, 2}, {80, 3}, {99, 3}};
  for (const Case& c : cases) EXPECT_EQ(gifts.GetRewardAtDraw(c.draw)->ID, c.id) << c.draw;
  // 100 lies just past the last range, so no row holds it and the answer is null.
  EXPECT_EQ(gifts.GetRewardAtDraw(100), nullptr);
  EXPECT_TRUE(gifts.GetRadomZombieGiftReward(100).empty());
  EXPECT_EQ(ConfigGiftReward().GetRadomReward(), nullptr);
}

TEST_F(SceneObjects, GiftDrawsStopBelowTheTruncatedTotal) {
  // 0.5 + 1 truncates to 1: every draw is 0, which only the first row holds.
  ConfigGiftReward gifts;
  gifts.LoadFromString(kGiftHeader + "1\t0\t100\t0.5\n2\t0\t200\t1\n");
  for (int i = 0; i < 50; ++i) EXPECT_EQ(gifts.GetRadomReward()->ID, 1);
}

TEST(EventTokens, ZombieKillTokensFollowTheEventTableOrTheBuiltInBands) {
  // Pairs of a width in percent and a token count. The widths add up: draws 0 to 49 give 1, 50 to
  // 79 give 2, 80 to 94 give 5, and 95 to 99 give nothing.
  const std::vector<int32_t> table = {50, 1, 30, 2, 15, 5};
  struct Case {
    int draw;
    const std::vector<int32_t>* rate;
    int tokens;
  } cases[] = {{0, nullptr, 3},  {9, nullptr, 3},  {10, nullptr, 2}, {29, nullptr, 2}, {30, nullptr, 1},
               {59, nullptr, 1}, {60, nullptr, 0}, {99, nullptr, 0}, {49, &table, 1},  {50, &table, 2},
               {79, &table, 2},  {80, &table, 5},  {94, &table, 5},  {95, &table, 0}};
  // Without a table the bands are 0 to 9 for 3 tokens, 10 to 29 for 2, 30 to 59 for 1, and nothing
  // from 60 on.
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigGiftReward::ZombieCloverTokens(c.draw, c.rate), c.tokens) << c.draw << (c.rate ? " table" : "");
  }
}

TEST(EventTokens, BossKillTokensSplitIntoTheRemainderAndTenEqualDrops) {
  struct Case {
    int tokens;
    std::vector<int> values;
  } cases[] = {{25, {5, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}}, {7, {7}}, {30, std::vector<int>(10, 3)}, {0, {}}};
  // 25 splits into a remainder of 5, listed first, and ten drops of 25 / 10 = 2. Parts worth 0 are
  // left out: 7 gives just its remainder, 30 just the ten drops of 3, and 0 gives nothing.
  for (const Case& c : cases) {
    std::vector<int> values;
    for (const auto& r : ConfigGiftReward::BossCloverRecords(c.tokens)) {
      EXPECT_EQ(r->typeGiftReward, eTypeGiftReward::Event);
      values.push_back(r->value);
    }
    EXPECT_EQ(values, c.values) << c.tokens;
  }
}

TEST_F(SceneObjects, EventDropsReadTheLiveEventsDefinition) {
  view.bossTokens = 13;
  // 13 tokens make a remainder of 3 and ten drops of 1, so eleven records.
  EXPECT_EQ(ConfigGiftReward::GetEventRewardBossClover().size(), 11u);
  // One band of width 100 holds every draw from 0 to 99, so the result does not depend on the
  // seed.
  const std::vector<int32_t> always = {100, 4};
  view.dropRate = &always;
  EXPECT_EQ(ConfigGiftReward::GetEventRewardZombieClover()->value, 4);
  const auto one = ConfigGiftReward::GetEventReward();
  EXPECT_EQ(one->typeGiftReward, eTypeGiftReward::Event);
  EXPECT_EQ(one->value, 1);
}

TEST(SceneObjectLookups, VictimsDecorAndEffectPaths) {
  ConfigVictimOnMap onMap;
  // Id is the mission here and may repeat: mission 2 has two rows with the row of mission 3
  // between them, and they come back in file order.
  onMap.LoadFromString("Id\tVictimId\tRotate\tPosX\tPosY\tPosZ\tHPBias\n2\t1\t0\t0\t0\t0\t1\n3\t1\t0\t0\t0\t0\t1\n2\t2\t0\t0\t0\t0\t1\n");
  const auto two = onMap.GetRecordByMission(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0]->VictimId, 1);
  EXPECT_EQ(two[1]->VictimId, 2);

  ConfigEff effects;
  effects.LoadFromString("id\ttype\tpath\tdes\tnum\n216\tsound\tSounds/Hit\tx\t1\n");
  EXPECT_EQ(effects.GetPathByName(216), "Sounds/Hit");
  EXPECT_EQ(effects.GetPathByName(3), "");
  EXPECT_EQ(effects.GetPathByName(70000), "");

  ConfigDecor decor;
  decor.LoadFromString("decorID\tdecorName\tmapID\tmapName\tposX\tposY\tposZ\n1\tLantern\t3\tMap\t1\t2\t3\n");
  // The text lists the columns in table order, one to a line, and whole positions print without
  // decimals.
  EXPECT_EQ(decor.GetIDDecor(1)->PrintDebug(),
            "ConfigDecor:\n--- decorID:1\n--- decorName:Lantern\n--- mapID:3\n--- mapName:Map\n--- posX:1\n"
            "--- posY:2\n--- posZ:3\n");
  EXPECT_EQ(decor.GetDecorByMapID(3).size(), 1u);
  // A table that was never loaded gives an empty optional, not an empty dictionary.
  EXPECT_FALSE(ConfigGiftRoute().GetDicRecord().has_value());
}

}  // namespace
