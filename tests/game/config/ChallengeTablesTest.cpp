// Challenge tables: the per-gun challenge order with its wrap-around, the random draw that skips
// one challenge, and the objective sentences.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/util/HUtilText.h"

namespace {

using VIrizuzu::ConfigChallengeMissionRecord;
using VIrizuzu::ConfigChallengeMode;

// The rows are appended straight after the header, so each must bring its own line end, as Mode
// does.
std::shared_ptr<ConfigChallengeMode> Modes(const std::string& rows) {
  auto table = std::make_shared<ConfigChallengeMode>();
  table->LoadFromString("ID\tgunid\tbattleid\tchallengeid\tse\tsn\tsh\tsm\tre\trn\trh\trm\the\thn\thh\thm\n" + rows);
  return table;
}

// Battle and challenge are 1 throughout, because the tests tell rows apart by ID and gun.
std::string Mode(int id, int gun) {
  return std::to_string(id) + "\t" + std::to_string(gun) + "\t1\t1\t1\t2\t3\t4\t5\t6\t7\t8\t1\t2\t3\t4\n";
}

TEST(ChallengeMode, NextAndPreviousWrapRoundTheGunsChallenges) {
  // Gun 1's rows are mixed with those of other guns, so the list must filter by gun and still keep
  // file order: 11, 12, 13.
  const auto table = Modes(Mode(11, 1) + Mode(30, 2) + Mode(12, 1) + Mode(13, 1) + Mode(40, 3));
  struct Case {
    int gun, challenge, next, previous;
  };
  // With 11, 12, 13 the step back from 11 wraps to 13 and the step on from 13 wraps to 11. An
  // unknown 99 is taken as position 0, hence 12 and 13. The two failure answers differ: 0 for
  // nowhere else to go, -1 for a gun with no challenges.
  const Case cases[] = {
      {1, 11, 12, 13}, {1, 12, 13, 11}, {1, 13, 11, 12},
      {1, 99, 12, 13},  // not in the list: counts as the first
      {3, 40, 0, 0},    // a single challenge answers 0
      {5, 11, -1, -1},  // no challenge at all
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table->GetNextChallengeMission(c.gun, c.challenge), c.next) << c.gun << "/" << c.challenge;
    EXPECT_EQ(table->GetPreChallengeMission(c.gun, c.challenge), c.previous) << c.gun << "/" << c.challenge;
  }
  EXPECT_EQ(table->GetListChallengeByGunId(1), (std::vector<int32_t>{11, 12, 13}));
  EXPECT_EQ(table->GetConfigByID(30)->gunid, 2);
  EXPECT_EQ(table->GetConfigByID(31), nullptr);
}

TEST(ChallengeMode, RandomChallengeSkipsTheOneInUse) {
  const auto table = Modes(Mode(11, 1) + Mode(12, 1) + Mode(40, 3));
  hm::Random::Engine().InitState(9);
  // With 11 skipped, 12 is the only one left, so the result holds for any seed.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(table->RandomChallengeMission(1, 11)->ID, 12);
  // Skipping gun 3's single challenge leaves nothing to draw, and gun 4 has none to begin with;
  // both give null, which callers must check.
  EXPECT_EQ(table->RandomChallengeMission(3, 40), nullptr);
  EXPECT_EQ(table->RandomChallengeMission(4, 0), nullptr);
}

TEST(ChallengeObjectives, SentencesByType) {
  // The sentences get their names through these static hooks, which all records share, so the test
  // sets them before the first sentence and clears them at the end.
  VIrizuzu::ChallengeTextSources::zombieNameTextId = [](int32_t kind) { return kind == 2 ? 1002 : 1013; };
  VIrizuzu::ChallengeTextSources::victimNameTextId = [](int32_t npc) -> std::optional<int32_t> {
    return npc == 1 ? std::optional<int32_t>(1001) : std::nullopt;
  };
  // Fills a bare record without a table, as the sentence depends on these four fields and the
  // hooks.
  auto objective = [](int type, int count, int zombie = 0, int npc = 0) {
    ConfigChallengeMissionRecord r;
    r.challengetype = static_cast<uint8_t>(type);
    r.count = count;
    r.zombie = static_cast<uint16_t>(zombie);
    r.npcid = npc;
    return r.ToDesString();
  };
  using HUtil::GetString;
  using HUtil::ParseString;
  EXPECT_EQ(objective(1, 0), GetString(5317));
  EXPECT_EQ(objective(2, 30), GetString(5329) + " 30(s)");
  EXPECT_EQ(objective(3, 10, 2), GetString(5328) + " 10 " + GetString(1002));
  EXPECT_EQ(objective(4, 25), ParseString(2101, {int64_t{25}}));
  EXPECT_EQ(objective(5, 1), ParseString(5501, {int64_t{1}}));
  EXPECT_EQ(objective(6, 0, 0, 1), ParseString(5500, {GetString(1001)}));
  EXPECT_EQ(objective(6, 0, 0, 8), ParseString(5500, {std::string()}));  // no victim row: no name
  EXPECT_EQ(objective(7, 0), GetString(5604));
  // Types 0 and 8 lie just outside the known 1 to 7 and give an empty sentence.
  EXPECT_EQ(objective(0, 5), "");
  EXPECT_EQ(objective(8, 5), "");
  VIrizuzu::ChallengeTextSources::zombieNameTextId = nullptr;
  VIrizuzu::ChallengeTextSources::victimNameTextId = nullptr;
  // With no hook set the zombie name falls back to text 1013, although the hook gave 1002 for the
  // same kind.
  EXPECT_EQ(objective(3, 4, 2), GetString(5328) + " 4 " + GetString(1013));
}

}  // namespace
