// The live-event core: the profile keys of an event, the closed gate, the lazy tables by form and
// flag, the big-win rhythm and the crate draw, ranks and the boss challenge, with the mended reads.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/config/ConfigBattle.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// The eight chance columns form four pairs: free and paid user, each for a normal opening and for
// a big win. Both chances of a pair must succeed for the kind to be drawn.
constexpr const char* kTypeHeader =
    "index\trewardId\tpercentDrop_freeUser\tpercentDrop_freeUser_plus\tpercentDrop_paidUser\tpercentDrop_paidUser_plus\t"
    "percentDropBigWin_freeUser\tpercentDropBigWin_freeUser_plus\tpercentDropBigWin_paidUser\t"
    "percentDropBigWin_paidUser_plus\n";
constexpr const char* kValueHeader =
    "index\trewardId\tpctDropNormal4FreeUser\tpctDropNormal4PaidUser\tvalueDropNormal\tpctDropBigWin4FreeUser\t"
    "pctDropBigWin4PaidUser\tvalueDropBigWin\n";

// Returns a shared pointer because the controller's table members are assigned from it directly,
// in place of the built-in tables.
template <class T>
std::shared_ptr<T> Table(const std::string& text) {
  auto table = std::make_shared<T>();
  table->LoadFromString(text);
  return table;
}

// A kind row with the same chance pair in every column.
std::string TypeRow(int index, int reward, int first, int second) {
  // The four pairs are filled alike, so a draw does not depend on the sort of user or opening.
  std::string row = std::to_string(index) + "\t" + std::to_string(reward);
  for (int i = 0; i < 4; ++i) row += "\t" + std::to_string(first) + "\t" + std::to_string(second);
  return row + "\n";
}

// One chance fills all four chance columns and only the amounts differ: ValueRow(1, 0, 40, 100,
// 900) reads 1, 0, 40, 40, 100, 40, 40, 900.
std::string ValueRow(int index, int reward, int pct, int normal, int big) {
  return std::to_string(index) + "\t" + std::to_string(reward) + "\t" + std::to_string(pct) + "\t" +
         std::to_string(pct) + "\t" + std::to_string(normal) + "\t" + std::to_string(pct) + "\t" + std::to_string(pct) +
         "\t" + std::to_string(big) + "\n";
}

// The controller belongs to the profile, but the event's form, code numbers and flags are static.
// The destructor puts those back for the next test. Tests either let a table load on first use or
// place their own in the members that end in an underscore.
class LazyEventControllerTest : public ProfileFixture {
 protected:
  // The controller draws from the fixture's generator, so a test can repeat its rolls by setting
  // the seed.
  LazyEventControllerTest() { events().random = &rng; }
  ~LazyEventControllerTest() override {
    EventStatics::ResetToDefaults();
    EventStatics::EVENT_BOSS_CHALLENGE = false;
    LazyEventController::openGateForTests = false;
  }
  LazyEventController& events() { return sys().lazyEventController(); }
  // Crate 0 is Silver for 10 tokens and crate 1 Gold for 40; the arguments are the number of
  // openings from one big win to the next.
  void Crates(int cheapLoop, int epicLoop) {
    events().dataEventController_ = Table<ConfigLazyEventCtrler>(
        "index\tname\ttokensNeed\tbigWinInloop\n0\tSilver\t10\t" + std::to_string(cheapLoop) + "\n1\tGold\t40\t" +
        std::to_string(epicLoop) + "\n");
  }

  hm::Random rng{11};
  hm::test::LogCapture log;
};

TEST_F(LazyEventControllerTest, KeysFollowTheCodeNameAndNumber) {
  struct Case {
    int code;
    int tokens, battleId, miniEvents;
  };
  // Number 3 moves the event keys by 3 * 20, from 34001 to 34061 and from 34013 to 34073, but the
  // mini-event key by just 3, from 39000 to 39003.
  for (const Case& c : {Case{0, 34001, 34013, 39000}, Case{3, 34061, 34073, 39003}}) {
    EventStatics::currentEventCodeNumer = c.code;
    EventStatics::currentMonkeyEventCodeNumer = c.code;
    // Setting the numbers does not change the keys; they follow when they are computed again.
    LazyEventController::ComputeKeys();
    EXPECT_EQ(LazyEventController::crtUserDataEventTokenCodeNumber, c.tokens) << c.code;
    EXPECT_EQ(LazyEventController::crtUserDataEventFrankensteinBattleIdCodeNumber, c.battleId) << c.code;
    EXPECT_EQ(LazyEventController::crtUserDataMiniEventStoreDataCodeNumber, c.miniEvents) << c.code;
  }
  EXPECT_EQ(LazyEventController::crtUserDataEventSilverBoxOpenedCode, "memorialday2017SilverBO");
  // The leading 3 is the mini-event number left by the last case of the loop.
  EXPECT_EQ(LazyEventController::crtUserDataMiniEventStoreData, "3crossbowminieventstoredata");
  EXPECT_EQ(LazyEventController::CDN_FILE_GAME_EVENT_CURRENT_CONST, "memorialday2017EventConst");
}

TEST_F(LazyEventControllerTest, TheGateIsClosedInPlay) {
  EXPECT_FALSE(events().isValidEventTime());
  EXPECT_FALSE(events().isValidEventTimeAndDownloadDone());
  EXPECT_FALSE(events().isValidMonkeyEventTimeAndDownloadDone());
  EXPECT_EQ(events().GetMiniEventStatus(1), LazyEventController::MiniEventStatus::Finished);
  // One second before midnight on 10 June 2017. The local check looks at the dates, so it can say
  // yes while the gate above says no.
  hm::ManualClock clock(*hm::DateToTicks(2017, 6, 10, 23, 59, 59));
  hm::ScopedClock use(clock);
  EXPECT_TRUE(events().isValidLocalEventTime());
  clock.Set(EventStatics::s_mEndEventTime);
  EXPECT_FALSE(events().isValidLocalEventTime()) << "the end is exclusive";
}

TEST_F(LazyEventControllerTest, TablesLoadOnlyForTheirFormAndFlag) {
  EXPECT_NE(events().dataEventController(), nullptr);
  EXPECT_EQ(events().GetTokensCost(0), 10) << "the built-in crate table";
  EXPECT_EQ(events().dataEvent2Rank(), nullptr) << "the rank table belongs to form 2";
  EXPECT_EQ(events().configBattleFrankenstein(), nullptr);
  // The table was asked for a moment ago and answered null. It must load now, so a refusal because
  // of the flag may not be remembered as final.
  EventStatics::EVENT_BOSS_CHALLENGE = true;
  ASSERT_NE(events().configBattleFrankenstein(), nullptr);
  EXPECT_EQ(events().GetNextBattleFrankenstein(902), 901);
  EXPECT_EQ(log.Errors(), 0);
  // Drops the crate table, while the boss-challenge tables have a life of their own and remain.
  events().UnLoad();
  EXPECT_EQ(events().dataEventController_, nullptr);
  EXPECT_NE(events().bossBattle_, nullptr) << "the boss-challenge tables stay";
}

TEST_F(LazyEventControllerTest, BigWinsComeOnMultiplesOfTheLoop) {
  Crates(10, 0);
  struct Case {
    int crate, n, counter;
  };
  // With a loop of 10, opening 20 is the second big win and gives 2, and 9 gives 0. Opening 0 is
  // no win although 0 is a multiple of 10. A loop of 0 gives no wins, nor does a crate the table
  // lacks, such as 2 or -1.
  for (const Case& c : {Case{0, 10, 1}, Case{0, 20, 2}, Case{0, 9, 0}, Case{0, 0, 0}, Case{1, 10, 0}, Case{2, 10, 0},
                        Case{-1, 10, 0}}) {
    EXPECT_EQ(events().isRoundBigWin_WithCounter(c.crate, c.n), c.counter) << c.crate << " " << c.n;
    EXPECT_EQ(events().isRoundBigWin(c.crate, c.n), c.counter != 0) << c.crate << " " << c.n;
  }
  Crates(-1, 3);
  EXPECT_TRUE(events().isRoundBigWin(0, 7)) << "-1: every opening";
  EXPECT_EQ(events().GetTokensCost(2), -1);
  EXPECT_EQ(events().GetCrateName(1), "Gold");
  // With no rows the loop reads -1, the same number that means "every opening" in a real row. The
  // big-win check has to tell a missing crate from that, and answers no.
  events().dataEventController_ = Table<ConfigLazyEventCtrler>("index\tname\ttokensNeed\tbigWinInloop\n");
  EXPECT_EQ(events().GetMaxTimeOpenToGetBigWin(0), -1);
  EXPECT_FALSE(events().isRoundBigWin(0, 10));
}

TEST_F(LazyEventControllerTest, TheCrateDrawRollsEachKindAndItsAmount) {
  // Kind 0 has two amounts at 40 and 60, which add up to 100, so one of them is sure to come.
  // Kinds 1 and 100 have a single amount each.
  const auto values = Table<ConfigLazyEventRewardValuePct>(kValueHeader + ValueRow(1, 0, 40, 100, 900) +
                                                           ValueRow(2, 0, 60, 200, 1800) + ValueRow(3, 100, 100, 1, 1) +
                                                           ValueRow(4, 1, 100, 5, 50));
  // 100 / 100 is always drawn, a kind after a 0 first chance still comes, its amount by the rows' sum.
  const auto sure = Table<ConfigLazyEventRewardTypePct>(kTypeHeader + TypeRow(1, 1, 0, 100) + TypeRow(2, 0, 100, 100));
  // Twenty seeds, so that the outcome cannot rest on one lucky roll.
  for (int seed = 1; seed <= 20; ++seed) {
    rng.InitState(seed);
    const auto drawn = events().GetRewardsByCrate(sure.get(), values.get(), 0, true, false, false);
    ASSERT_TRUE(drawn) << seed;
    ASSERT_EQ(drawn->size(), 1u) << seed;
    EXPECT_EQ((*drawn)[0].rewardId, 0);
    EXPECT_TRUE((*drawn)[0].amount == 100 || (*drawn)[0].amount == 200) << (*drawn)[0].DebugStr();
  }
  // The failed row cost one roll: the amount roll is the fourth of the generator.
  rng.InitState(5);
  hm::Random ref(5);
  // Skips one roll for the first row, whose 0 chance fails at once and leaves its second chance
  // unrolled, and two for the row that succeeds.
  for (int i = 0; i < 3; ++i) ref.Range(0, 100);
  const int amountRoll = ref.Range(0, 100);
  const auto drawn = events().GetRewardsByCrate(sure.get(), values.get(), 0, true, false, false);
  // The amounts are tried in row order against a running sum: rolls 0 to 39 give 100 and rolls 40
  // to 99 give 200.
  EXPECT_EQ((*drawn)[0].amount, amountRoll < 40 ? 100 : 200);
  // Both generators must now be at the same place, which a roll too many or too few in the draw
  // would upset.
  EXPECT_EQ(rng.Range(0, 1000), ref.Range(0, 1000)) << "no further roll was made";

  // A big win takes the big-win amounts.
  const auto big = events().GetRewardsByCrate(sure.get(), values.get(), 2, false, false, false);
  EXPECT_TRUE((*big)[0].amount == 900 || (*big)[0].amount == 1800);

  // An owned farm skin is never drawn; all failing gives no list at all.
  const auto farm = Table<ConfigLazyEventRewardTypePct>(kTypeHeader + TypeRow(1, 100, 100, 100));
  EXPECT_FALSE(events().GetRewardsByCrate(farm.get(), values.get(), 0, true, true, false));
  EXPECT_EQ(events().GetRewardsByCrate(farm.get(), values.get(), 0, true, false, false)->at(0).rewardId, 100);
  // The first row fails on its first chance and the second on its second, so neither chance is
  // enough alone. The result is then no list, not an empty one.
  const auto never = Table<ConfigLazyEventRewardTypePct>(kTypeHeader + TypeRow(1, 0, 0, 100) + TypeRow(2, 1, 100, 0));
  EXPECT_FALSE(events().GetRewardsByCrate(never.get(), values.get(), 0, true, false, false));
  EXPECT_FALSE(events().GetRewardsByCrate(nullptr, values.get(), 0, true, false, false));
}

TEST_F(LazyEventControllerTest, RanksAndTheirClaims) {
  // The rank table belongs to form 2, so the form is set before the table is used.
  EventStatics::Form = 2;
  events().rank_ = Table<ConfigLazyEvent2ItemRequired>("RandId\tRandName\tItemRequired\n1\tS1\t900\n4\tBronze\t50\n");
  // 60 tokens lie between the 50 of rank 4 and the 900 of rank 1, so one rank is reached and the
  // other is not.
  sys().userData.lazyEventTokens = 60;
  EXPECT_TRUE(events().isReachButNotClaim(4));
  EXPECT_FALSE(events().isReachButNotClaim(1));
  EXPECT_FALSE(events().isReachButNotClaim(9)) << "a missing row answers no";
  EXPECT_TRUE(log.Contains("no rank 9"));
  EXPECT_EQ(events().numberTokenToUnlockSecretMode(), 50);
  int refreshed = 0;
  // The callback refers to a local counter, which is why it is unsubscribed at the end of the
  // test, before the counter goes.
  sys().LazyEventTokensChange.Subscribe(this, [&] { ++refreshed; });
  events().SetClaimRewardRank(4);
  EXPECT_EQ(refreshed, 1);
  // The tokens are unchanged, so the answer turns to no because of the claim alone.
  EXPECT_FALSE(events().isReachButNotClaim(4));
  EXPECT_FALSE(events().IsUnlockTop3Rank());
  sys().userData.isLazyEventPaidUser = true;
  // 60 tokens are far from the 900 of rank 1; being a paid user opens the top ranks by itself.
  EXPECT_TRUE(events().IsUnlockTop3Rank());
  sys().LazyEventTokensChange.UnsubscribeAll(this);
}

TEST_F(LazyEventControllerTest, BossChallengeRanksBattlesAndTheirMendedReads) {
  EventStatics::EVENT_BOSS_CHALLENGE = true;
  events().bossReward_ = Table<ConfigLazyEventBossChallengeReward>(
      "RankId\tScore\tRewardId\tNumber\n1\t100\t0\t500\n2\t300\t1\t5\n3\t600\t21\t1\n");
  // A score equal to a threshold reaches its rank, a score below the first gives 0, and one past
  // the last stays at the last rank.
  for (const auto& [score, rank] : {std::pair{99, 0}, std::pair{300, 2}, std::pair{10000, 3}})
    EXPECT_EQ(events().GetCurRankReachedFrankensteinEvent(score), rank) << score;
  // Reward id 1 stands in the row of rank 2, and the answer is that 2, not the zero-based position
  // 1.
  EXPECT_EQ(events().GetIndexFrankensteinRewardId(1), 2);
  EXPECT_EQ(events().GetIndexFrankensteinRewardId(7), -1);

  // The built-in boss-challenge battles are 901 and 902.
  EXPECT_EQ(events().GetNextBattleFrankenstein(902), 901);
  // The battles form a ring: the one after the last is the first, and the one before the first is
  // the last. An id outside the table gives 0.
  EXPECT_EQ(events().GetPreBattleFrankenstein(901), 902);
  EXPECT_EQ(events().GetNextBattleFrankenstein(5), 0);
  EXPECT_EQ(events().GetPreBattleFrankenstein(5), 0);
  const std::string battles = *hm::Resources::LoadText("DataEvents/Frankenstein/SubEvent_ConfigBattle");
  // Keeps the text up to and including its first line break, so the table has its real columns and
  // no rows.
  events().bossBattle_ = Table<ConfigBattle>(battles.substr(0, battles.find('\n') + 1));
  EXPECT_EQ(events().GetRandomBattleFrankenstein(), 0) << "an empty table draws nothing";

  events().bossBias_ = Table<ConfigLazyEventBossChallengeBiasHealth>("idItem\tName\tBiasHealth\n1\tWarden\t130\n");
  EXPECT_EQ(events().GetZombieBiasHealthBattleFrankenstein(), 130) << "no equipped gun: gun 1";
  // The table has a row for gun 1 alone. A gun that is equipped but has no row gives no value, and
  // does not fall back to the 130 of gun 1.
  sys().userData.equipedItems[0] = 77;
  EXPECT_EQ(events().GetZombieBiasHealthBattleFrankenstein(), std::nullopt) << "a gun without a row";

  EXPECT_EQ(events().GetMiniEventUserData(1), nullptr) << "past the list";
  sys().userData.crossbowminieventdata.resize(1);
  // Mini events are counted from 1: number 1 is the first element, and 0 has none.
  EXPECT_EQ(events().GetMiniEventUserData(1), &sys().userData.crossbowminieventdata[0]);
  EXPECT_EQ(events().GetMiniEventUserData(0), nullptr);
  // A number without a picture of its own gets the first one.
  EXPECT_EQ(LazyEventController::GetMiniEventSpriteName(5), "MiniEvent1");
  EXPECT_EQ(LazyEventController::GetMiniEventSpriteName(3), "MiniEvent3");
}

}  // namespace
}  // namespace VIrizuzu::test
