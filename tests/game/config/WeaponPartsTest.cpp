/*
 * Checks the price for skipping a part's delivery, the per-gun view of part rows, and a part's
 * diagnostic text. The price tests pass end and current time as ticks, or install a ProfileView
 * that supplies the end time. The view tests build small tables in memory and look at what happens
 * to gaps, repeated rows and rows out of range. A part remembers its last computed price and a
 * view grows when it is read, so the order of calls matters in several tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/config/ConfigGunParts.h"
#include "game/framework/ProfileView.h"
#include "tests/game/config/WeaponTestTables.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu {
namespace {

using hm::test::Cells;
using hm::test::MakeTable;

// Ticks are 100 nanoseconds long, so ten million make a second.
constexpr int64_t kSecond = 10'000'000;
constexpr int64_t kStart = 638'000'000'000'000'000;  // some UTC instant in ticks

// Elapsed time is cut down to whole steps of 300 seconds before the price is scaled: 650 counts as
// 600, 299 as 0 and 1000 as 900. Past the end the factor turns negative: 1200 of 600 seconds gives
// 5 * (1 - 2) = -5.
TEST(WeaponPartSkipCost, FallsEveryWholeFiveMinutesOfDelivery) {
  struct Case { int32_t delivery; int32_t skip; int64_t elapsed; int32_t price; };
  for (const Case& c : {Case{3600, 100, 650, 83},   // (1 - 600/3600) * 100 = 83.33
                        Case{600, 5, 300, 2},       // 2.5, half to even
                        Case{600, 7, 300, 4},       // 3.5, half to even
                        Case{600, 5, 0, 5}, Case{3600, 100, 299, 100},
                        Case{1800, 20, 1800, 0},    // at the end time
                        Case{1000, 30, 1000, 3},    // 30 * (1 - 900/1000)
                        Case{600, 5, 1200, -5}}) {  // past the end time, unbounded
    GunPart part;
    part.delivery_time = c.delivery;
    part.skip_cost = c.skip;
    // Only the end time is passed in, so the start has to be worked back from delivery_time. The
    // two must match for the elapsed time to come out right.
    const int64_t end = kStart + c.delivery * kSecond;
    EXPECT_EQ(part.SkipCostAt(end, kStart + c.elapsed * kSecond), c.price)
        << c.delivery << " " << c.elapsed;
    EXPECT_EQ(part.skip_cost_by_time_, c.price);
  }
}

TEST(WeaponPartSkipCost, WithoutARunningDeliveryTheLastPriceStands) {
  GunPart part;
  part.delivery_time = 600;
  part.skip_cost = 5;
  EXPECT_EQ(part.skip_cost_by_time(), 0);  // never asked while a delivery ran
  part.SkipCostAt(kStart + 600 * kSecond, kStart + 300 * kSecond);
  // An end time of 0 means that no delivery is running, so the 2 stored by the call above comes
  // back.
  EXPECT_EQ(part.SkipCostAt(0, kStart), 2);
  EXPECT_EQ(part.skip_cost_by_time(), 2);  // the profile view has no delivery
}

TEST(WeaponPartSkipCost, ReadsTheDeliveryOfItsGunAndSlot) {
  struct Deliveries : ProfileView {
    int64_t DeliveryEndTicks(int32_t gunId, int32_t partType) const override {
      // The end is taken from the clock at each call, so almost no time has elapsed and the price
      // stays in the first five-minute step.
      return gunId == 4 && partType == 2 ? hm::Clock::UtcTicks() + 600 * kSecond : 0;
    }
  } deliveries;
  ProfileView::SetCurrent(&deliveries);
  GunPart part;
  part.gun_id = 4;
  part.type = 2;
  part.delivery_time = 600;
  part.skip_cost = 5;
  // 99 differs from the computed price of 5, which shows whether the value was recalculated or
  // merely returned.
  part.skip_cost_by_time_ = 99;
  // The delivery has just started: the full price.
  EXPECT_EQ(part.skip_cost_by_time(), 5);
  part.type = 3;
  part.skip_cost_by_time_ = 99;
  EXPECT_EQ(part.skip_cost_by_time(), 99);
  // The view is a local object, so the global pointer to it must be cleared before it goes out of
  // scope.
  ProfileView::SetCurrent(nullptr);
}

TEST(WeaponPartTable, PartsViewBySlotAndLevel) {
  auto row = [](int gun, int slot, int level, int damage) {
    return Cells{{"gun_id", std::to_string(gun)}, {"type", std::to_string(slot)},
                 {"level", std::to_string(level)}, {"damage", std::to_string(damage)}};
  };
  const auto table = MakeTable<ConfigGunParts>(
      {row(1, 0, 0, 0), row(1, 0, 2, 4), row(1, 4, 1, 1), row(2, 0, 1, 9), row(1, 0, 2, 6)});
  const auto view = table->GetPartInfosByGunId(1);
  EXPECT_EQ(view->gun_id, 1);
  EXPECT_EQ(view, table->GetPartInfosByGunId(1));  // the same view every time
  EXPECT_EQ(view->NumPartLevels(GunPartType::Muzzle), 2);
  EXPECT_EQ(view->GetGunPartByLevel(GunPartType::Muzzle, 2)->damage, 6);  // the later row
  EXPECT_EQ(view->GetGunPartByLevel(GunPartType::Muzzle, 1), nullptr);    // no row for level 1
  EXPECT_EQ(view->GetGunPartByLevel(GunPartType::Magazine, 1)->damage, 1);
  EXPECT_EQ(view->NumPartLevels(GunPartType::Barrel), -1);
  // This look-up must follow the -1 check above, because asking for level 3 extends the slot's
  // list even though it finds no part.
  EXPECT_EQ(view->GetGunPartByLevel(GunPartType::Barrel, 3), nullptr);
  EXPECT_EQ(view->NumPartLevels(GunPartType::Barrel), 3);  // padded by the look-up

  const auto none = table->GetPartInfosByGunId(7);
  EXPECT_EQ(none->NumPartLevels(GunPartType::Body), -1);
  EXPECT_EQ(none, table->GetPartInfosByGunId(7));
}

TEST(WeaponPartTable, RowsOfNoSlotOrNoLevelAreSkippedWithAWarning) {
  auto row = [](const char* slot, const char* level) {
    return Cells{{"gun_id", "1"}, {"type", slot}, {"level", level}};
  };
  const auto table = MakeTable<ConfigGunParts>(
      {row("6", "1"), row("-1", "1"), row("0", "-2"), row("0", "2000000000"), row("5", "1")});
  // The capture starts after the table has loaded, so the four warnings must come from building
  // the view. Slots run from 0 to 5, which leaves 6 and -1 outside. A level of 2000000000 is
  // refused as well, where accepting it would mean padding the list to that length.
  hm::test::LogCapture log;
  const auto view = table->GetPartInfosByGunId(1);
  EXPECT_EQ(log.Count(hm::LogLevel::Warning), 4);
  EXPECT_EQ(view->NumPartLevels(GunPartType::Muzzle), -1);
  EXPECT_EQ(view->NumPartLevels(GunPartType::Barrel), 1);
}

TEST(WeaponPartTable, DiagnosticText) {
  GunPart part;
  part.gun_id = 3;
  part.type = 1;
  part.level = 2;
  part.damage = 4;
  part.max_radius = -0.5f;
  part.mag_size = 2;
  part.fire_rate = 1.5f;
  part.stability = 1;
  part.cash = 300;
  part.gold = 10;
  part.delivery_time = 600;
  part.skip_cost = 5;
  part.medal = 20;
  // Cash and medals share the # sign, and gold and skip cost share $, so only their position tells
  // them apart.
  EXPECT_EQ(part.ToString(), "3 1 2 4 -0.5 2 1.5 1 #300 $10 600s $5 #20");
}

}  // namespace
}  // namespace VIrizuzu
