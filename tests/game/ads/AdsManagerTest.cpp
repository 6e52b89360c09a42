// The ad rules over a headless profile: caps, pacing, the day's reset, the start and what a
// watched video grants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/ads/AdsManager.h"
#include "game/config/MetaTables.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// The shipped caps: gap 120 s, 2 wins between interstitials, spin 1/3, world map 1/3, double 1/5,
// free gold 1/5, session caps 3 (spin, world map, double) and 2 (revive).
constexpr const char* kLimits =
    "adsLimitID\tadsLimitValue\n1\t120\n4\t2\n8\t1\n9\t3\n10\t3\n11\t1\n12\t3\n13\t3\n14\t1\n15\t5\n16\t3\n19\t2\n"
    "20\t1\n21\t5\n";

// Records what a video acted on; every screen is there unless a test says otherwise.
struct RecordingTargets final : AdRewardTargets {
  // Names of the calls in the order they came, so a test can compare the sequence and not only the
  // set.
  std::vector<std::string> calls;
  // The answer Note gives to the calls that return one. False plays a screen that is not open.
  bool screensThere = true;
  bool SetVideoSpin() override { return Note("spin"); }
  bool ReviveForFree() override { return Note("revive"); }
  bool DoubleResultReward() override { return Note("double"); }
  bool DoublePvPReward() override { return Note("pvp double"); }
  bool CloseShortfallDialog() override { return Note("close shortfall"); }
  bool LootBoxVideoFinished() override { return Note("loot box"); }
  void CountDailyFreeGold() override { Note("daily"); }
  void HideGamePausedBox(HSystem&) override { Note("unpause"); }
  // Records the call before answering, so a call to a missing screen is still listed.
  bool Note(const char* what) {
    calls.emplace_back(what);
    return screensThere;
  }
};

// Sets up the rules component on the headless profile, with the caps table loaded and the
// recording targets installed. Init is left to the tests, since several check what happens before
// it or what it changes.
class AdsManagerTest : public ProfileFixture {
 protected:
  AdsManagerTest() {
    UseTableText<ConfigLimitAds>("configlimitads", kLimits);
    rules = harness.Create("[Ads]")->AddComponent<AdsManager>();
    AdRewardTargets::Install(&targets);
    // These are static and would carry over from one test to the next.
    AdsManager::indexDoubleReward = AdsManager::maxAdThisSession = 0;
  }
  // The installed pointer refers to a member of this fixture, so it is taken back before that
  // member is destroyed.
  ~AdsManagerTest() override { AdRewardTargets::Install(nullptr); }

  ::VideoAdsInfo& info() { return sys().userData.dicVideoAdsInfo; }
  void Paying() { sys().userData.purchasedmoney = 1.99f; }

  AdsManager* rules = nullptr;
  RecordingTargets targets;
};

TEST_F(AdsManagerTest, ShowBeforeStartAnswersFalseAndCountsNothing) {
  EXPECT_FALSE(rules->Show("x", MEDIATION_TYPE::INTERSTITIAL));
  EXPECT_EQ(rules->amountOfSession, 0);
  EXPECT_EQ(rules->mediationType, MEDIATION_TYPE::NONE);
}

TEST_F(AdsManagerTest, ACountedInterstitialOpensTheGapWhichRunsDownToZero) {
  // The profile's count for the day is set before Init, which takes it over: 4 plus the one
  // counted interstitial gives the 5 below.
  sys().userData.intersAmountOfDay = 4;
  rules->Init();
  // Show answers false even for the interstitial it counts, so the counters and the gap are what
  // tell the two calls apart.
  EXPECT_FALSE(rules->Show("", MEDIATION_TYPE::INTERSTITIAL));
  EXPECT_FALSE(rules->Show("", MEDIATION_TYPE::REWARDED_VIDEO));  // videos are not counted
  EXPECT_EQ(rules->amountOfSession, 1);
  EXPECT_EQ(rules->amountOfDay, 5);
  EXPECT_EQ(sys().userData.intersAmountOfDay, 5);
  EXPECT_FLOAT_EQ(rules->intersSessionTime, 120.0f);
  // 1300 frames of 0.1 s make 130 s, past the 120 s gap, so this also checks that the time stops
  // at zero and does not go negative.
  harness.Step(1300, 0.1f);
  EXPECT_FLOAT_EQ(rules->intersSessionTime, 0.0f);
}

// A placement is open while its counter is below the cap for that kind of player. Spin at 1 is
// closed to a free player, whose cap is 1, while a paying player is still open at 2 and closed at
// 3. The last four placements in the table answer false even at zero.
TEST_F(AdsManagerTest, CapsByPlacementForFreeAndPayingPlayers) {
  struct Case {
    MEDIATION_STATE placement;
    int counter;  // written to the counter the placement reads
    bool paying;
    bool expected;
  };
  const Case cases[] = {
      {MEDIATION_STATE::SPIN, 0, false, true},       {MEDIATION_STATE::SPIN, 1, false, false},
      {MEDIATION_STATE::SPIN, 2, true, true},        {MEDIATION_STATE::SPIN, 3, true, false},
      {MEDIATION_STATE::WINGAME, 0, false, true},    {MEDIATION_STATE::WINGAME, 4, true, true},
      {MEDIATION_STATE::WINGAME, 5, true, false},    {MEDIATION_STATE::WORLDMAP, 1, false, false},
      {MEDIATION_STATE::WORLDMAP, 2, true, true},    {MEDIATION_STATE::FREEGOLD, 0, false, true},
      {MEDIATION_STATE::FREE_AID, 4, true, true},    {MEDIATION_STATE::FREE_GRENADE, 5, true, false},
      {MEDIATION_STATE::RESPAWN, 0, false, false},   {MEDIATION_STATE::INCREASE_AP, 0, false, false},
      {MEDIATION_STATE::LOOTBOX, 0, false, false},   {MEDIATION_STATE::NONE, 0, false, false},
  };
  for (const Case& c : cases) {
    // Clears all the counters, so that a placement reading the wrong one would see zero and give a
    // different answer in the rows at the cap.
    info() = ::VideoAdsInfo{};
    sys().userData.purchasedmoney = c.paying ? 1.0f : 0.0f;
    switch (c.placement) {
      case MEDIATION_STATE::SPIN: info().adsSpin = c.counter; break;
      case MEDIATION_STATE::WINGAME: info().adsDoubReward = c.counter; break;
      // These placements share a counter but not a cap: at 4, FREE_AID is still open to a paying
      // player, while the world map would have closed at 3.
      default: info().adsWorldMap = c.counter; break;  // world map and the free-gold family
    }
    EXPECT_EQ(rules->IsLimitAds(c.placement), c.expected)
        << static_cast<int>(c.placement) << " at " << c.counter << (c.paying ? " paying" : " free");
  }
}

// The question itself raises the counter, whatever the answer. It is true when the count before it
// is 0, 3 or 6, so an extra call anywhere shifts which double is offered.
TEST_F(AdsManagerTest, EveryThirdPvPDoubleIsOfferedAndEveryQuestionCounts) {
  std::vector<bool> answers;
  for (int i = 0; i < 7; ++i) answers.push_back(rules->IsLimitAds(MEDIATION_STATE::DOUBLE_CASH_PVP));
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false, true, false, false, true}));
  EXPECT_EQ(info().adsDoubReward_PvP, 7);
}

TEST_F(AdsManagerTest, DelayKeepsTheInterstitialStreakOneBelowItsCap) {
  // With a cap of 2 wins, a streak of 2 or 7 drops to 1, so one more win reaches the cap again.
  // Streaks of 0 and 1 are already below it and stay as they are.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {7, 1}};
  for (const auto& [streak, expected] : cases) {
    rules->WinRowForItertisial = streak;
    rules->DelayInterstitialAds();
    EXPECT_EQ(rules->WinRowForItertisial, expected) << streak;
  }
}

TEST_F(AdsManagerTest, ANewDayZeroesTheDaysCountersButKeepsTheViewCount) {
  rules->Init();
  rules->Show("", MEDIATION_TYPE::INTERSTITIAL);
  // Each field gets a different number, so a field that is missed or mixed up shows in the
  // comparison. The values follow the member order of the struct, and the last is the view count.
  info() = ::VideoAdsInfo{1, 2, 3, 4, 5, 6, 7, 8, 9};
  rules->ReSetNewDay();
  EXPECT_EQ(info(), (::VideoAdsInfo{0, 0, 0, 0, 0, 0, 0, 0, 9}));
  EXPECT_EQ(rules->amountOfDay, 0);
  // The running count is already 0 here, but the profile still holds the 1 from the earlier show.
  EXPECT_EQ(sys().userData.intersAmountOfDay, 1);  // rewritten only at the next counted one
  rules->Show("", MEDIATION_TYPE::INTERSTITIAL);
  // The next show counts from 0 to 1 and saves that; without the reset it would have saved 2.
  EXPECT_EQ(sys().userData.intersAmountOfDay, 1);
}

TEST_F(AdsManagerTest, StartZeroesTheSessionCountersOnceARun) {
  info() = ::VideoAdsInfo{1, 2, 3, 4, 5, 6, 7, 8, 9};
  rules->Init();
  // Only the first four fields belong to the session; the other five keep their values.
  EXPECT_EQ(info(), (::VideoAdsInfo{0, 0, 0, 0, 5, 6, 7, 8, 9}));
  EXPECT_EQ(rules->WinRowForDoubleCash, AdsManager::kInitialWinRowForDoubleCash);
  info().adsWorldMap = 2;
  // A second Init in the same run must not clear the counters again, or the session caps could be
  // passed by starting over.
  rules->Init();
  EXPECT_EQ(info().adsWorldMap, 2);
}

TEST_F(AdsManagerTest, AnUnreadableResetDayCountsAsMissingAndTheStartGoesOn) {
  // Not in the invariant form that the start writes, so it cannot be read as a day.
  prefs.SetString("AdsLoginRememberDay", "30/12/2026 10:00:00 PM");
  prefs.SetInt("showBAdsFreeUserCounter", 4);
  info().adsSpin = 2;
  rules->Init();
  // The fallback of -1 tells a stored 0 from a key that is not there.
  EXPECT_EQ(prefs.GetInt("showBAdsFreeUserCounter", -1), 0);
  const std::string stored = prefs.GetString("AdsLoginRememberDay");
  EXPECT_EQ(stored.size(), 19u) << stored;  // the invariant "YYYY-MM-DDTHH:MM:SS"
  EXPECT_EQ(stored[10], 'T');
  EXPECT_EQ(info().adsSpin, 0);  // the session reset after it still ran
}

TEST_F(AdsManagerTest, AResetDayAheadOfTheClockKeepsTheBannerCounters) {
  // A stored day later than the clock's, as after the device's date is set back, is not taken for
  // a new day: neither the counter nor the stored day changes.
  prefs.SetString("AdsLoginRememberDay", "2999-01-01T00:00:00");
  prefs.SetInt("showBAdsFreeUserCounter", 4);
  rules->Init();
  EXPECT_EQ(prefs.GetInt("showBAdsFreeUserCounter"), 4);
  EXPECT_EQ(prefs.GetString("AdsLoginRememberDay"), "2999-01-01T00:00:00");
}

// A check has a side effect even though it answers false: each one adds to the day's session
// count. A click is counted apart, under its own key, and does not change the answer.
TEST_F(AdsManagerTest, TheDoubleRewardIsNeverOfferedButEachCheckIsCounted) {
  EXPECT_FALSE(rules->CheckConditionDoubleReward());
  EXPECT_FALSE(rules->CheckConditionDoubleReward());
  EXPECT_EQ(prefs.GetInt("SessionUserToday"), 2);
  rules->DoubleRewardClick();
  EXPECT_EQ(prefs.GetInt("CurrentAdToday"), 1);
  EXPECT_FALSE(rules->CheckConditionDoubleReward());
}

// The ad day is the game clock's local day: 23:00 UTC two hours east is already the next day, and
// the session count starts again when that clock passes midnight.
TEST_F(AdsManagerTest, TheAdDayTurnsOverWithTheGameClock) {
  // Local time starts at 01:00 on 5 March, which is stored as 305. Had the day come from UTC it
  // would still be 4 March.
  hm::ManualClock clock(hm::UnixSecondsToTicks(1898895600), 2 * hm::kTicksPerHour);  // 2030-03-04 23:00 UTC
  // Declared after the clock it refers to, so it is destroyed first and the scope never outlives
  // its clock.
  hm::ScopedClock scoped(clock);
  rules->CheckConditionDoubleReward();
  rules->CheckConditionDoubleReward();
  EXPECT_EQ(prefs.GetString("DateForAdShow"), "305");
  EXPECT_EQ(prefs.GetInt("SessionUserToday"), 2);
  clock.Advance(21 * hm::kTicksPerHour);  // 22:00 local, the same day
  rules->CheckConditionDoubleReward();
  EXPECT_EQ(prefs.GetInt("SessionUserToday"), 3);
  // From 22:00 this reaches 01:00 on 6 March, so the stored day becomes 306.
  clock.Advance(3 * hm::kTicksPerHour);
  rules->CheckConditionDoubleReward();
  EXPECT_EQ(prefs.GetString("DateForAdShow"), "306");
  // The check that finds the new day counts itself, so the count is 1 and not 0.
  EXPECT_EQ(prefs.GetInt("SessionUserToday"), 1);
}

// Plays one finished video per placement from a cleared profile, then compares the counters, the
// reported gains, the calls to the screens and the balances. A new reward needs its row to state
// all of these.
TEST_F(AdsManagerTest, AWatchedVideoGrantsItsPlacementsReward) {
  struct Case {
    MEDIATION_STATE placement;
    ::VideoAdsInfo counters;  // after one video from zero
    std::map<std::string, std::int32_t> gained;
    std::vector<std::string> calls;
    int gold, grenades, aid, energy;
  };
  // Fills six of the nine counters and leaves the rest at their defaults, so comparing whole
  // structs also proves that the others did not move. The PvP double is one of those left out: it
  // is counted when the offer is asked about, not when the video ends.
  auto counters = [](int world, int respawn, int doubleR, int ap, int woap, int views) {
    ::VideoAdsInfo v;
    v.adsWorldMap = world, v.adsReSpawn = respawn, v.adsDoubReward = doubleR, v.adsIncreateAP = ap,
    v.adsIncreateWOAP = woap, v.viewAdsCount = views;
    return v;
  };
  // Gains and balances are separate checks. Grenades and aid kits raise a balance with no entry in
  // the gains, while a loot box has an entry but moves none of the four balances. The last row
  // counts nothing, not even a view.
  const Case cases[] = {
      {MEDIATION_STATE::SPIN, counters(1, 0, 0, 0, 0, 1), {}, {"spin"}, 0, 0, 0, 0},
      {MEDIATION_STATE::RESPAWN, counters(0, 1, 0, 0, 0, 1), {{"RESPAWN", 1}}, {"revive"}, 0, 0, 0, 0},
      {MEDIATION_STATE::WINGAME, counters(0, 0, 1, 0, 0, 1), {{"DOUBLE_REWARDS", 1}}, {"double"}, 0, 0, 0, 0},
      {MEDIATION_STATE::DOUBLE_CASH_PVP, counters(0, 0, 0, 0, 0, 1), {}, {"pvp double"}, 0, 0, 0, 0},
      {MEDIATION_STATE::WORLDMAP, counters(1, 0, 0, 0, 0, 1), {{"GOLD", 10}}, {"daily"}, 10, 0, 0, 0},
      {MEDIATION_STATE::FREEGOLD, counters(0, 0, 0, 0, 0, 1), {{"GOLD", 10}}, {}, 10, 0, 0, 0},
      {MEDIATION_STATE::INCREASE_AP, counters(0, 0, 0, 1, 0, 1), {{"AP", 1}}, {"daily"}, 0, 0, 0, 1},
      {MEDIATION_STATE::INCREASE_WORLDOPS_AP, counters(0, 0, 0, 0, 1, 1), {{"WOAP", 1}}, {"daily"}, 0, 0, 0, 0},
      {MEDIATION_STATE::INCREASE_PVP_AP, counters(0, 0, 0, 0, 1, 1), {{"PVPAP", 1}}, {"daily"}, 0, 0, 0, 0},
      {MEDIATION_STATE::FREE_GRENADE, counters(0, 0, 0, 0, 1, 1), {}, {"close shortfall", "daily"}, 0, 1, 0, 0},
      {MEDIATION_STATE::FREE_AID, counters(0, 0, 0, 0, 1, 1), {}, {"close shortfall", "daily"}, 0, 0, 1, 0},
      {MEDIATION_STATE::LOOTBOX, counters(0, 0, 0, 0, 1, 1), {{"LOOTBOX", 1}}, {"loot box", "daily"}, 0, 0, 0, 0},
      {MEDIATION_STATE::REDUCE_LOOTBOX_WAITTIME, counters(0, 0, 0, 0, 1, 1), {{"REDUCE_LOOTBOX_WAITTIME", 1}},
       {"loot box", "daily"}, 0, 0, 0, 0},
      {MEDIATION_STATE::INTERSTITIAL_VIDEOS, counters(0, 0, 0, 0, 0, 0), {}, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    info() = ::VideoAdsInfo{};
    targets.calls.clear();
    // The cases share one profile, so the balances go back to zero and each expected value is what
    // a single video gave.
    sys().userData.payMoney = 0;
    sys().userData.grenadesCount = sys().userData.aidKitCount = 0;
    // The main action points start at 0, below their limit, so the video has room to add one and
    // the 1 expected for INCREASE_AP can come only from it.
    sys().userData.AP = {ActionPoint::Make(0, 0, 5, 300), ActionPoint::Make(1, 3, 3, 600)};
    rules->OnVideoFinished(c.placement);
    const int p = static_cast<int>(c.placement);
    std::vector<std::string> expectedCalls = c.calls;
    // Whatever the placement, hiding the pause box comes last, after the reward's own calls; this
    // holds for the row that grants nothing too.
    expectedCalls.emplace_back("unpause");
    EXPECT_EQ(info(), c.counters) << p;
    // The gains are not cleared between cases, so this also shows that each video replaces those
    // before it: the world map's 10 gold followed by the free gold's 10 still reads 10, not 20.
    EXPECT_EQ(rules->gainedResource, c.gained) << p;
    EXPECT_EQ(targets.calls, expectedCalls) << p;
    EXPECT_EQ(sys().payMoney(), c.gold) << p;
    EXPECT_EQ(sys().grenadesCount(), c.grenades) << p;
    EXPECT_EQ(sys().aidKitCount(), c.aid) << p;
    EXPECT_EQ(sys().GetCurAP(ActionPointType::MAIN), c.energy) << p;
    EXPECT_FALSE(rules->isShowFreeGold) << p;
  }
}

TEST_F(AdsManagerTest, AMissingScreenSkipsItsStepButTheFreeGoldStillPays) {
  targets.screensThere = false;
  rules->OnVideoFinished(MEDIATION_STATE::RESPAWN);
  // The use is counted although the revive answered false.
  EXPECT_EQ(info().adsReSpawn, 1);
  rules->OnVideoFinished(MEDIATION_STATE::FREEGOLD);
  EXPECT_EQ(sys().payMoney(), 10);
}

// The text is a comma-separated list of times, a semicolon, then the coefficient, which is 1 when
// it is absent or not a number. In "4,x;y" the 4 is kept, the x adds nothing and the y leaves the
// coefficient at 1.
TEST(AdsRuleTest, ReadsTimesAndCoefficient) {
  struct Case {
    const char* text;
    std::vector<std::int32_t> times;
    std::int32_t coefficient;
    const char* described;
  };
  const Case cases[] = {
      {"3,5,9;2", {3, 5, 9}, 2, "r3,5,9,|2"},
      {"4;7", {4}, 7, "r4,|7"},
      {"", {}, 1, "r|1"},
      {"4,5", {}, 1, "r|1"},  // no ";": nothing is read
      {"4,x;y", {4}, 1, "r4,|1"},
  };
  for (const Case& c : cases) {
    const AdsRule rule(c.text);
    EXPECT_EQ(rule.times, c.times) << c.text;
    EXPECT_EQ(rule.COEFFICIENT, c.coefficient) << c.text;
    // Each time is followed by a comma, the last one included, then come a bar and the
    // coefficient; an empty list leaves just the name, the bar and the number.
    EXPECT_EQ(rule.Describe("r"), c.described) << c.text;
  }
}

}  // namespace
}  // namespace VIrizuzu::test
