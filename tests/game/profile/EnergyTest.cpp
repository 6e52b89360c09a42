// The profile's energy pools through HSystem: recharge across periods and hours, spends at and
// below full, refills, and the save plus APChange after every change.
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

constexpr std::int64_t kSecond = ActionPoint::TIME_UNIT;
constexpr auto MAIN = ActionPointType::MAIN;

class EnergyTest : public ProfileFixture {
 protected:
  EnergyTest() : scoped_(clock_) {
    clock_.Set(*hm::DateToTicks(2024, 3, 1, 12));
    sys().APChange.Subscribe([this] { ++apEvents; });
  }

  static std::int64_t Now() { return ActionPoint::baseTimer(); }
  // MAIN at cur/max with a 300 s period whose checkpoint lies `ago` seconds back, plus FARM.
  ActionPoint& Pools(std::int32_t cur, std::int32_t max, std::int32_t period = 300, std::int64_t ago = 0) {
    sys().userData.AP = {ActionPoint::Make(0, cur, max, period), ActionPoint::Make(1, 3, 3, 600)};
    sys().userData.AP[0].checkpointLastRecharge = Now() - ago * kSecond;
    return sys().userData.AP[0];
  }

  hm::ManualClock clock_;
  hm::ScopedClock scoped_;
  int apEvents = 0;
};

TEST_F(EnergyTest, RechargeCreditsWholePeriodsAndCarriesThePartWaited) {
  struct Case {
    std::int32_t cur, max, period;
    std::int64_t ago;       // seconds since the checkpoint
    std::int32_t after;
    std::int64_t moved;     // seconds the checkpoint moves forward
  };
  const Case cases[] = {
      {2, 5, 300, 700, 4, 600},
      {2, 5, 300, 299, 2, 0},
      {2, 5, 300, 300, 3, 300},
      {0, 20, 300, 3 * 3600 + 10, 20, 3 * 3600},   // three hours: 36 periods, capped at 20
      {1, 50, 900, 5 * 3600, 21, 5 * 3600},        // five hours of 15-minute periods
      {5, 5, 300, 10'000, 5, 0},                   // full: nothing, the checkpoint stays
      {2, 5, -1, 10'000, 2, 0},                    // no recharge
      {2, 5, 0, 10'000, 2, 0},                     // a zero period counts as no recharge
      {2, 5, 300, -100, 2, 0},                     // the clock went back before the checkpoint
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.cur << "/" << k.max << " period " << k.period << " ago " << k.ago);
    ActionPoint& pool = Pools(k.cur, k.max, k.period, k.ago);
    const std::int64_t before = pool.checkpointLastRecharge;
    const int saves = prefs.SaveCount();
    apEvents = 0;
    sys().UpdateAP();
    EXPECT_EQ(sys().GetCurAP(MAIN), k.after);
    EXPECT_EQ(pool.checkpointLastRecharge - before, k.moved * kSecond);
    const bool changed = k.moved != 0;
    EXPECT_EQ(apEvents, changed ? 1 : 0);
    EXPECT_EQ(prefs.SaveCount() - saves, changed ? 1 : 0);
  }
}

TEST_F(EnergyTest, AnUnsetCheckpointIsCaughtUpWithoutWrapping) {
  // Checkpoint 0 is four centuries back: far more seconds than 32 bits hold.
  ActionPoint& pool = Pools(0, 5);
  pool.checkpointLastRecharge = 0;
  sys().UpdateAP();
  EXPECT_EQ(pool.curAP, 5);
  // A checkpoint at the far end of the range cannot overflow the subtraction either.
  pool.curAP = 1;
  pool.checkpointLastRecharge = INT64_MIN;
  sys().UpdateAP();
  EXPECT_EQ(pool.curAP, 5);
  pool.curAP = 1;
  pool.checkpointLastRecharge = INT64_MAX;
  sys().UpdateAP();
  EXPECT_EQ(pool.curAP, 1);
}

TEST_F(EnergyTest, EachPoolThatRechargedIsSavedAndAnnouncedOnce) {
  Pools(1, 5, 300, 400);
  sys().userData.AP[1] = ActionPoint::Make(1, 0, 3, 60);
  sys().userData.AP[1].checkpointLastRecharge = Now() - 130 * kSecond;
  sys().UpdateAP();
  EXPECT_EQ(apEvents, 2);
  EXPECT_EQ(prefs.SaveCount(), 2);
  EXPECT_EQ(sys().GetCurAP(ActionPointType::FARM), 2);
  sys().UpdateAP();
  EXPECT_EQ(apEvents, 2);
}

TEST_F(EnergyTest, SpendFromFullStartsThePeriodNowAndFromBelowKeepsIt) {
  ActionPoint& pool = Pools(5, 5, 300, 5000);
  EXPECT_TRUE(sys().DecreaseAP(1, MAIN));
  EXPECT_EQ(pool.curAP, 4);
  EXPECT_EQ(pool.checkpointLastRecharge, Now());
  EXPECT_EQ(apEvents, 1);
  EXPECT_EQ(prefs.SaveCount(), 1);

  clock_.Advance(120 * kSecond);
  EXPECT_TRUE(sys().DecreaseAP(2, MAIN));
  EXPECT_EQ(pool.checkpointLastRecharge, Now() - 120 * kSecond);

  clock_.Advance(180 * kSecond);  // the first point returns 300 s after the spend from full
  sys().UpdateAP();
  EXPECT_EQ(pool.curAP, 3);
}

TEST_F(EnergyTest, RefusedSpendChangesNothing) {
  ActionPoint& pool = Pools(5, 5, 300, 40);
  const ActionPoint before = pool;
  EXPECT_FALSE(sys().DecreaseAP(6, MAIN));
  EXPECT_FALSE(sys().DecreaseAP(-1, MAIN));  // a negative spend would add points
  EXPECT_EQ(pool, before);
  EXPECT_EQ(apEvents, 0);
  EXPECT_EQ(prefs.SaveCount(), 0);
  EXPECT_TRUE(sys().IsAPEnough(5, MAIN));
  EXPECT_FALSE(sys().IsAPEnough(6, MAIN));
}

TEST_F(EnergyTest, RefillsCapOrPassTheMaximum) {
  struct Case {
    std::int32_t cur;
    void (*op)(HSystem&);
    std::int32_t after;
    std::int32_t maxAfter;
    bool event;
  };
  const Case cases[] = {
      {4, [](HSystem& s) { s.IncreaseAP(3, MAIN); }, 5, 5, true},
      {7, [](HSystem& s) { s.IncreaseAP(0, MAIN); }, 5, 5, true},  // a pool above its maximum drops
      {4, [](HSystem& s) { s.IncreaseAPForceMax(3, MAIN); }, 7, 5, true},
      {2, [](HSystem& s) { s.IncreaseFullAP(MAIN); }, 5, 5, true},
      {2, [](HSystem& s) { s.IncreaseMaxRangeAP(4, MAIN); }, 2, 9, false},  // saved, not announced
      {2, [](HSystem& s) { s.IncreaseMaxRangeAP(-4, MAIN); }, 2, 5, false},
  };
  for (const Case& k : cases) {
    Pools(k.cur, 5);
    apEvents = 0;
    const int saves = prefs.SaveCount();
    k.op(sys());
    EXPECT_EQ(sys().GetCurAP(MAIN), k.after);
    EXPECT_EQ(sys().GetMaxAP(MAIN), k.maxAfter);
    EXPECT_EQ(apEvents, k.event ? 1 : 0);
    EXPECT_EQ(prefs.SaveCount() - saves, 1);
  }
}

TEST_F(EnergyTest, APoolAboveItsMaximumDoesNotRechargeAndIsNotFull) {
  ActionPoint& pool = Pools(4, 5, 300, 10'000);
  sys().IncreaseAPForceMax(3, MAIN);
  const std::int64_t checkpoint = pool.checkpointLastRecharge;
  sys().UpdateAP();
  EXPECT_EQ(pool.curAP, 7);
  EXPECT_EQ(pool.checkpointLastRecharge, checkpoint);
  EXPECT_FALSE(sys().IsAPFull(MAIN));
}

TEST_F(EnergyTest, SaveWritesEveryPoolAndTheKindList) {
  const std::int64_t checkpoint = Pools(2, 5).checkpointLastRecharge;
  sys().userData.AP.push_back(ActionPoint{});  // an unset pool: listed, not written
  sys().SaveAPLocal();
  EXPECT_EQ(prefs.SaveCount(), 1);
  const auto& saved = prefs.Saved();
  EXPECT_EQ(std::get<std::int32_t>(saved.at("typeAP_0")), 0);
  EXPECT_EQ(std::get<std::int32_t>(saved.at("curAP_0")), 2);
  EXPECT_EQ(std::get<std::int32_t>(saved.at("maxAP_0")), 5);
  EXPECT_EQ(std::get<std::string>(saved.at("rechargeTimeAP_0")), "300");
  EXPECT_EQ(std::get<std::string>(saved.at("lastTimeRechargeAP_0")), std::to_string(checkpoint));
  EXPECT_EQ(std::get<std::int32_t>(saved.at("curAP_1")), 3);
  EXPECT_EQ(std::get<std::string>(saved.at("listAPTypes")), "0;1;-1;");
  EXPECT_FALSE(saved.contains("typeAP_-1"));
}

TEST_F(EnergyTest, MissingPoolsReadEmptyAndChangeNothing) {
  sys().userData.AP.clear();
  sys().UpdateAP();
  EXPECT_EQ(sys().GetCurAP(MAIN), 0);
  hm::test::LogCapture log;
  EXPECT_FALSE(sys().DecreaseAP(0, MAIN));
  sys().IncreaseFullAP(ActionPointType::FARM);
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_EQ(apEvents, 0);
  EXPECT_TRUE(sys().userData.AP.empty());
}

}  // namespace
}  // namespace VIrizuzu::test
