// One pool on its own: catch-up after a restart, the waiting text, the server clock, and the
// saved forms (preferences text and binary record).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Harness.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/profile/wallet/ActionPoint.h"
#include "tests/support/LogCapture.h"

namespace {

// One second in the units of the base clock. The tests think in seconds and multiply by this for
// checkpoints and clock moves.
constexpr std::int64_t kSecond = ActionPoint::TIME_UNIT;

class ActionPointTest : public ::testing::Test {
 protected:
  // The clock is set to a fixed moment, so no result depends on when the test runs.
  ActionPointTest() : scoped_(clock_), previous_(hm::Prefs::SetCurrent(&prefs_)) {
    clock_.Set(*hm::DateToTicks(2024, 6, 1, 8));
  }
  ~ActionPointTest() override { hm::Prefs::SetCurrent(previous_); }

  // Builds a pool of type 0 whose checkpoint lies ago seconds in the past. A negative ago puts it
  // in the future, as after the clock has been set back.
  static ActionPoint Pool(std::int32_t cur, std::int32_t max, std::int32_t period, std::int64_t ago) {
    ActionPoint ap = ActionPoint::Make(0, cur, max, period);
    ap.checkpointLastRecharge = ActionPoint::baseTimer() - ago * kSecond;
    return ap;
  }

  // The order of these members matters. scoped_ is built from clock_ and must be destroyed before
  // it, and prefs_ must exist before the initialiser of previous_ installs it. The destructor puts
  // the earlier store back while prefs_ is still alive.
  hm::ManualClock clock_;
  hm::ScopedClock scoped_;
  hm::MemoryPrefsStore prefs_;
  hm::PrefsStore* previous_;
};

TEST_F(ActionPointTest, CatchUpKeepsTheProgressOfTheRunningPeriod) {
  struct Case {
    std::int32_t cur, period;
    std::int64_t ago;
    std::int32_t after;
    std::int64_t nextIn;  // seconds from now to the next point
  };
  // For the first case, 1000 s at 300 s a point give 3 points with 100 s left over. That remainder
  // counts towards the fourth point, which is due in 200 s and not in 300.
  const Case cases[] = {
      {0, 300, 1000, 3, 200},
      {0, 600, 1450, 2, 350},
      {0, 300, 299, 0, 1},      // not one whole period: nothing
      {3, 300, 100'000, 5, 0},  // capped at the maximum (the next point no longer matters)
  };
  for (const Case& k : cases) {
    ActionPoint ap = Pool(k.cur, 5, k.period, k.ago);
    ap.StartRecharge();
    EXPECT_EQ(ap.curAP, k.after);
    if (k.after < 5) {
      // Checks both sides of the due moment: one second early nothing is added, and one second
      // later the point arrives.
      clock_.Advance((k.nextIn - 1) * kSecond);
      EXPECT_FALSE(ap.UpdateRecharge());
      clock_.Advance(kSecond);
      EXPECT_TRUE(ap.UpdateRecharge());
      // Undoes the two moves above, so the next case starts from the same time.
      clock_.Advance(-k.nextIn * kSecond);
    }
  }
}

TEST_F(ActionPointTest, WaitingTextCountsDownToTheNextPoint) {
  // 650 s at 300 s a point add 2 points to the 1 and leave 50 s over, so 250 s remain, shown as
  // "04 : 10". A full pool and a period of -1 have nothing to wait for and give empty text.
  ActionPoint ap = Pool(1, 5, 300, 650);
  EXPECT_TRUE(ap.UpdateRecharge());
  EXPECT_EQ(ap.curAP, 3);
  EXPECT_EQ(ap.GetWaitingRefillTime(), "04 : 10");
  EXPECT_EQ(Pool(1, 5, 300, 299).GetWaitingRefillTime(), "00 : 01");
  EXPECT_EQ(Pool(5, 5, 300, 299).GetWaitingRefillTime(), "");
  EXPECT_EQ(Pool(1, 5, -1, 299).GetWaitingRefillTime(), "");
  EXPECT_EQ(Pool(1, 5, 300, -60).GetWaitingRefillTime(), "06 : 00");  // clock set back
}

TEST_F(ActionPointTest, ServerClockPoolsAdvanceWithRealTime) {
  hm::Harness harness;  // real time for the server clock's carry-forward
  ActionPoint ap = ActionPoint::Make(101, 0, 3, 60);
  // The server clock counts milliseconds and is carried forward by the real time passed since this
  // call. After 59.5 s half a second is left, and the text rounds it up to "00 : 01".
  ap.SetRemoteTimer(1'000'000, hm::Time::realtimeSinceStartup());
  ap.checkpointLastRecharge = 1'000'000;
  harness.AdvanceRealTime(59.5);
  EXPECT_FALSE(ap.UpdateRechargeFromRemoteServer());
  EXPECT_EQ(ap.GetWaitingRefillTimeRemoteServer(), "00 : 01");
  harness.AdvanceRealTime(1.0);
  EXPECT_TRUE(ap.UpdateRechargeFromRemoteServer());
  EXPECT_EQ(ap.curAP, 1);
  // The checkpoint moves by exactly one period of 60,000 ms, not to the present 1,060,500, so the
  // extra half second counts towards the next point.
  EXPECT_EQ(ap.checkpointLastRecharge, 1'060'000);
}

TEST_F(ActionPointTest, TextFormRoundTripsAndMissingOrBadKeysKeepTheField) {
  ActionPoint ap = Pool(2, 5, 300, 10);
  // The keys end in the pool's type, which is why the pool of type 0 is loaded back with "0" and a
  // load with "7" finds nothing.
  ap.SaveLocal();
  ActionPoint back;
  back.LoadLocal("0");
  EXPECT_EQ(back, ap);

  ActionPoint none;
  none.LoadLocal("7");
  EXPECT_EQ(none, ActionPoint{});

  // Spoils one key of the saved pool. Each field is read on its own: the bad checkpoint keeps its
  // default 0 and is logged by key, while curAP still loads as 2.
  prefs_.SetString("lastTimeRechargeAP_0", "12x");
  hm::test::LogCapture log;
  ActionPoint bad;
  bad.LoadLocal("0");
  EXPECT_EQ(bad.checkpointLastRecharge, 0);
  EXPECT_EQ(bad.curAP, 2);
  EXPECT_TRUE(log.Contains("lastTimeRechargeAP_0"));

  ActionPoint{}.SaveLocal();  // an unset pool writes nothing
  EXPECT_FALSE(prefs_.HasKey("typeAP_-1"));
}

TEST_F(ActionPointTest, BinaryFormCarriesTheRechargeTimeAsAFloat) {
  const ActionPoint ap = Pool(4, 10, 300, 0);
  const FBBytes bytes = ap.ToBinary();
  FBDecode reader;
  ASSERT_TRUE(reader.decode(bytes));
  EXPECT_EQ(reader.getFloat(3, -1.f), 300.f);
  // Reading the float entry as an integer returns the fallback, so a reader must ask for the type
  // that was written.
  EXPECT_EQ(reader.getInt(3, -7), -7);  // not an integer entry
  ActionPoint back;
  back.LoadFromBinary(bytes);
  EXPECT_EQ(back, ap);
}

TEST_F(ActionPointTest, BinaryRechargeTimeOutOfRangeIsClampedNotUndefined) {
  struct Case {
    float stored;
    std::int32_t expected;
  };
  // Fractions are cut, so 299.9 gives 299. Values outside the 32-bit range stop at its ends, and
  // NaN becomes -1, the same value as for a missing entry. The lowest integer is written as a
  // subtraction because 2147483648 does not fit in an int literal.
  const Case cases[] = {{299.9f, 299}, {3e9f, 2147483647}, {-3e9f, -2147483647 - 1}, {std::nanf(""), -1}};
  for (const Case& k : cases) {
    FBEncode writer(16);
    writer.addFloat(3, k.stored);
    ActionPoint ap;
    ap.LoadFromBinary(writer.toByteArray());
    EXPECT_EQ(ap.rechargeTime, k.expected) << k.stored;
  }
  FBEncode asInt(16);  // the recharge time is only read from a float entry
  asInt.addInt(3, 300);
  ActionPoint ap;
  ap.LoadFromBinary(asInt.toByteArray());
  EXPECT_EQ(ap.rechargeTime, -1);
}

}  // namespace
