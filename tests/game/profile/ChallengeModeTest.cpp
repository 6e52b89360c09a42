// Challenge mode: the opening at the unlock level, the challenges drawn per gun, the current
// challenge's rewards and goal text, and the developer steps.
#include <set>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/TextsTables.h"
#include "tests/game/profile/MissionTestTables.h"

namespace VIrizuzu::test {
namespace {

// Serves a small challenge table whose guns cover the cases a draw can meet: several challenges, a
// single one and none.
class ChallengeModeTest : public MissionFixture {
 protected:
  // The first two arguments of Challenge are the challenge id and its gun. Challenge 20 carries
  // distinct values per difficulty, so a mix-up between columns would show in the reward test.
  ChallengeModeTest() {
    // Gun 2 has three challenges, gun 1 one, gun 9 none.
    Serve<ConfigChallengeMode>(kChallengeModes,
                               {Challenge(10, 2, 300, {{"challengeid", "1"}}),
                                Challenge(11, 2, 300, {{"challengeid", "2"}}),
                                Challenge(12, 2, 300, {{"challengeid", "3"}}),
                                Challenge(20, 1, 300,
                                          {{"star_easy", "1"}, {"star_normal", "2"}, {"star_hard", "3"},
                                           {"star_nightmare", "4"}, {"reward_easy", "5"}, {"reward_normal", "6"},
                                           {"reward_hard", "7"}, {"reward_nightmare", "8"},
                                           {"healthbias_easy", "110"}, {"healthbias_normal", "120"},
                                           {"healthbias_hard", "130"}, {"healthbias_nightmare", "140"}})});
  }

  // Looks the gun up afresh on each call and gives null when it has no stored challenge. Tests
  // dereference the result at once and do not keep it across a draw.
  const int32_t* Stored(int32_t gun) { return sys().userData.challengeMode_missions.find(gun); }
};

TEST_F(ChallengeModeTest, ReachingTheUnlockLevelOpensChallengeModeOnce) {
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'700'000'000), 2 * hm::kTicksPerHour);
  hm::ScopedClock useClock(clock);
  sys().isReadyToHandleChallengeMode = true;

  sys().level(6);  // skipping level 5 never opens it
  // The counter stays at -1 as long as challenge mode has not been opened.
  EXPECT_EQ(sys().userData.challengeMode_playableCounter, -1);
  // Going back to 4 makes the next write a step onto level 5. The flag is then lowered, so that
  // finding it raised afterwards can be put down to the opening.
  sys().level(4);
  sys().isGameResourceChanged = false;
  sys().level(5);
  EXPECT_EQ(sys().userData.challengeMode_playableCounter, 3);
  // The marker lies two hours past the UTC reading, the same two hours the clock was built with.
  EXPECT_EQ(sys().userData.challengeMode_timeRechargeMarker, clock.UtcTicks() + 2 * hm::kTicksPerHour);
  EXPECT_TRUE(sys().isGameResourceChanged);

  // With the counter no longer at -1, coming back to level 5 must not open the mode again and
  // refill the plays to 3.
  sys().userData.challengeMode_playableCounter = 1;  // plays used up
  sys().level(6);
  sys().level(5);
  EXPECT_EQ(sys().userData.challengeMode_playableCounter, 1);
}

TEST_F(ChallengeModeTest, AWonChallengeIsReplacedByAnotherOfTheSameGun) {
  std::set<int32_t> drawn;
  for (int round = 0; round < 40; ++round) {
    // Seeding with the round number makes each draw repeatable while still varying it between
    // rounds.
    hm::Random::Engine().InitState(round);
    // Challenge 11 is put back as the current one each round, because the draw leaves out whatever
    // is stored.
    sys().userData.challengeMode_missions.insert_or_assign(2, 11);
    sys().CreateChallengeMission(2);
    ASSERT_NE(Stored(2), nullptr);
    EXPECT_NE(*Stored(2), 11);
    drawn.insert(*Stored(2));
  }
  // Over the 40 seeds both other challenges must turn up, so a draw that kept picking the same one
  // would fail.
  EXPECT_EQ(drawn, (std::set<int32_t>{10, 12}));

  sys().userData.challengeMode_missions.insert_or_assign(1, 20);
  // Leaving out the current challenge would leave nothing to draw, so the gun gets 20 again.
  sys().CreateChallengeMission(1);  // its only challenge
  EXPECT_EQ(*Stored(1), 20);
  sys().CreateChallengeMission(9);  // none at all
  EXPECT_EQ(Stored(9), nullptr);
}

TEST_F(ChallengeModeTest, DrawingForEveryGunAndMendingTheMissingOnes) {
  // Challenge 20 exists but belongs to another gun, so finding a row for the stored id is not
  // enough to make it valid.
  sys().userData.challengeMode_missions.insert_or_assign(2, 20);  // gun 1's challenge
  sys().userData.challengeMode_missions.insert_or_assign(1, 77);  // no such row
  sys().CreateMissingChallengeMission();
  EXPECT_NE(*Stored(2), 20);
  EXPECT_EQ(*Stored(1), 20);
  EXPECT_EQ(Stored(9), nullptr);

  sys().userData.challengeMode_missions.insert_or_assign(2, 12);
  // The repeated passes must leave a valid entry alone; one call would say less where a random
  // draw is involved.
  for (int round = 0; round < 20; ++round) sys().CreateMissingChallengeMission();
  EXPECT_EQ(*Stored(2), 12) << "a valid challenge is kept";

  sys().userData.challengeMode_missions = {};
  // Without an argument the draw covers the guns in the table. Gun 2 and gun 1 get an entry each,
  // which makes the size 2.
  sys().CreateChallengeMission();
  EXPECT_NE(Stored(2), nullptr);
  EXPECT_EQ(*Stored(1), 20);
  EXPECT_EQ(sys().userData.challengeMode_missions.size(), 2u);
}

TEST_F(ChallengeModeTest, RewardsStarsAndHealthBiasByDifficulty) {
  sys().curChallengeSelect = 20;
  // Difficulties 0 and 5 lie just outside the valid 1 to 4 and must give 0. For 3 the row yields 3
  // stars, 7 pieces and a health bias of 130.
  for (int d = 0; d <= 5; ++d) {
    const auto diff = static_cast<ChallengeDif>(d);
    const bool valid = d >= 1 && d <= 4;
    EXPECT_EQ(sys().GetDiffStar(diff), valid ? d : 0) << d;
    EXPECT_EQ(sys().GetCurPieceNum(diff), valid ? d + 4 : 0) << d;
    // The health bias takes no argument and reads the selected difficulty, so it has to be set
    // before the call.
    sys().curChallengeDiffSelect = diff;
    EXPECT_EQ(sys().GetCurChallengeBiasHealth(), valid ? 100 + 10 * d : 0) << d;
  }
  // An id without a row must give null, and the values derived from it 0, even with a valid
  // difficulty selected.
  sys().curChallengeSelect = 99;
  sys().curChallengeDiffSelect = ChallengeDif::Hard;
  EXPECT_EQ(sys().GetCurChallenge(), nullptr);
  EXPECT_EQ(sys().GetDiffStar(ChallengeDif::Hard), 0);
  EXPECT_EQ(sys().GetCurChallengeBiasHealth(), 0);
}

TEST_F(ChallengeModeTest, GoalTextByChallengeType) {
  // The header names the languages and the rows fill in English alone; the empty cells keep the
  // columns aligned.
  UseTableText<ConfigResourceString>(
      "configresourcestring",
      "id\tEnglish\tGerman\tRussian\tFrench\tItalian\tJapanese\tTChinese\tSChinese\tSpanish\tThai\tKorean\t"
      "Vietnamese\tPortuguese\tTurkish\tIndonesia\n"
      "5317\tClear the map\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
      "5318\tSurvive {0} s\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
      "5322\tKill {0} {1}\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
      "1013\tzombies\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n");
  Serve<ConfigChallengeMission>(kChallengeGoals, {{{"ID", "1"}, {"challengetype", "1"}},
                                                  {{"ID", "2"}, {"challengetype", "2"}, {"count", "45"}},
                                                  {{"ID", "3"}, {"challengetype", "3"}, {"count", "8"}},
                                                  {{"ID", "4"}, {"challengetype", "6"}}});
  // Replaces the fixture's challenges. Challenge 14 points to goal 9, which the goal table does
  // not have.
  Serve<ConfigChallengeMode>(kChallengeModes, {Challenge(10, 2, 300, {{"challengeid", "1"}}),
                                               Challenge(11, 4, 300, {{"challengeid", "2"}}),
                                               Challenge(12, 3, 300, {{"challengeid", "3"}}),
                                               Challenge(13, 7, 300, {{"challengeid", "4"}}),
                                               Challenge(14, 10, 300, {{"challengeid", "9"}})});
  // Pairs of gun and challenge. The text is found by way of gun, challenge, goal row and goal
  // type: gun 4 has challenge 11, which points to goal 2 of type 2 with count 45, giving "Survive
  // 45 s". Gun 5 breaks the chain at its first step, since there is no challenge 99.
  const std::pair<int32_t, int32_t> stored[] = {{2, 10}, {4, 11}, {3, 12}, {7, 13}, {10, 14}, {5, 99}};
  for (const auto& [gun, id] : stored) sys().userData.challengeMode_missions.insert_or_assign(gun, id);

  EXPECT_EQ(sys().GetChallengeMissionDes(2), "Clear the map");
  EXPECT_EQ(sys().GetChallengeMissionDes(4), "Survive 45 s");
  // This text has two gaps: the count 8 goes into the first and the word from row 1013 into the
  // second.
  EXPECT_EQ(sys().GetChallengeMissionDes(3), "Kill 8 zombies");
  EXPECT_EQ(sys().GetChallengeMissionDes(7), "") << "other goal types have no text here";
  EXPECT_EQ(sys().GetChallengeMissionDes(10), "") << "missing goal row";
  EXPECT_EQ(sys().GetChallengeMissionDes(5), "") << "missing challenge row";
  EXPECT_EQ(sys().GetChallengeMissionDes(9), "") << "no challenge";
}

TEST_F(ChallengeModeTest, DeveloperStepsWrapRoundTheGunsChallenges) {
  sys().userData.challengeMode_missions.insert_or_assign(2, 12);
  // 12 is the last of gun 2's challenges, so the next step wraps to 10, and the step back from 10
  // returns to 12. A step also selects the challenge it lands on.
  sys().CheatNextChallengeMission(2);
  EXPECT_EQ(*Stored(2), 10);
  EXPECT_EQ(sys().curChallengeSelect, 10);
  sys().CheatPreChallengeMission(2);
  EXPECT_EQ(*Stored(2), 12);

  sys().CheatNextChallengeMission(1);  // a single challenge is its own next
  EXPECT_EQ(*Stored(1), 20);
  sys().CheatNextChallengeMission(9);
  // A gun without challenges reports -1, and the selection stays on 20 from the step before.
  EXPECT_EQ(sys().GetCurrentChallengeMissionId(9), -1);
  EXPECT_EQ(sys().curChallengeSelect, 20);
}

}  // namespace
}  // namespace VIrizuzu::test
