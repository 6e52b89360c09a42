// Endless reward, combo and head-shot tables: wave pay, option slots per gun, the winning slot's
// draw, the developer switch, and the combo and head-shot steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/ConfigEndless.h"

namespace {

using VIrizuzu::ConfigEndlessRewardRandom;

std::shared_ptr<ConfigEndlessRewardRandom> Slots(const std::string& rows) {
  auto table = std::make_shared<ConfigEndlessRewardRandom>();
  table->LoadFromString("Id\tOption\tRate\tIdItem\tItemName\tGunId\tNumber\n" + rows);
  return table;
}

std::vector<int> Ids(const ConfigEndlessRewardRandom::RecordList& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->Id);
  return out;
}

TEST(EndlessReward, WavesPastTheLastPaidOnePayAsIt) {
  VIrizuzu::ConfigEndlessReward table;
  table.LoadFromString("Wave\tFirstRewardGold\tRewardCash\n5\t1\t500\n45\t9\t4500\n");
  int32_t gold = -1, cash = -1;
  // Wave 60 is beyond the last row, 45, and is paid as wave 45.
  EXPECT_TRUE(table.GetRewardByWave(60, gold, cash));
  EXPECT_EQ(gold, 9);
  EXPECT_EQ(cash, 4500);
  // Wave 10 lies between two rows and pays nothing; amounts are not carried over from wave 5. The
  // outputs are then untouched, so callers must go by the returned flag.
  EXPECT_FALSE(table.GetRewardByWave(10, gold, cash));
  EXPECT_EQ(gold, 9);  // left as they were
  EXPECT_EQ(cash, 4500);
  EXPECT_EQ(table.GetConfigByWave(5)->RewardCash, 500);
  EXPECT_EQ(table.GetConfigByWave(6), nullptr);
}

TEST(EndlessRewardRandom, OneFittingRowPerSlotInOrder) {
  const auto table = Slots(
      "1\t1\t50\t1\tCash\t0\t100\n"
      "2\t2\t30\t3\tGrenade\t4\t2\n"  // for gun 4, and guns 1, 2 and 9 which count as it
      "3\t2\t30\t2\tGold\t0\t1\n"
      "4\t2\t30\t2\tGold\t0\t9\n"
      "5\t3\t20\t4\tAidKit\t6\t1\n"
      "6\t4\t10\t5\tPiece\t0\t1\n");
  struct Case {
    int gun;
    std::vector<int> ids;
  };
  // GunId 0 fits any gun, and the first fitting row of a slot wins, so row 3 hides row 4. The walk
  // ends at the first slot with no fitting row: slot 3 is for gun 6 alone, so guns 4 and 5 never
  // reach row 6 in slot 4, although it fits any gun.
  for (const Case& c : {Case{4, {1, 2}}, Case{2, {1, 2}}, Case{9, {1, 2}}, Case{5, {1, 3}}, Case{6, {1, 3, 5, 6}}}) {
    EXPECT_EQ(Ids(table->GetRewardRandomByGunId(c.gun)), c.ids) << "gun " << c.gun;
  }
}

TEST(EndlessRewardRandom, EachRowWinsAgainstWhatIsLeftOfAHundred) {
  const auto table = Slots("1\t1\t50\t1\tA\t0\t1\n2\t2\t30\t1\tB\t0\t1\n3\t3\t20\t1\tC\t0\t1\n");
  const auto slots = table->GetRewardRandomByGunId(0);
  hm::Random::Engine().InitState(8);
  for (int i = 0; i < 100; ++i) {
    // Copied afresh each round, so the forecast starts from the same state as the real draw and
    // need not mirror how many numbers that draw uses.
    hm::Random shadow = hm::Random::Engine();
    int expected = 3;  // a draw in [0, 20) always takes the last
    // A row that loses takes its rate off the range: the first draw is out of 100, the second out
    // of 100 - 50 = 50, the third out of 20.
    if (shadow.Range(0, 100) < 50) expected = 1;
    else if (shadow.Range(0, 50) < 30) expected = 2;
    EXPECT_EQ(ConfigEndlessRewardRandom::GetRandomRewardInList(slots)->Id, expected);
  }
  EXPECT_EQ(ConfigEndlessRewardRandom::GetRandomRewardInList({}), nullptr);
  // With rates of 0 no draw can win, and the first row is given instead of null.
  const auto none = Slots("1\t1\t0\t1\tA\t0\t1\n2\t2\t0\t1\tB\t0\t1\n");
  EXPECT_EQ(ConfigEndlessRewardRandom::GetRandomRewardInList(none->GetRewardRandomByGunId(0))->Id, 1);
}

TEST(EndlessRewardRandom, TheDeveloperSwitchMovesRateToTheLastSlotsAndBack) {
  const auto table = Slots("1\t1\t30\t1\tA\t0\t1\n2\t2\t10\t1\tB\t0\t1\n3\t3\t5\t1\tC\t0\t1\n4\t8\t3\t1\tD\t0\t1\n5\t9\t240\t1\tE\t0\t1\n");
  table->CheatBoostReward();
  auto rates = [&] {
    std::vector<int> out;
    for (const auto& r : table->records()) out.push_back(r->Rate);
    return out;
  };
  // Slots 1 and 2 lose 25, slots 8 and 9 gain 25, slot 3 stays. In a byte 10 - 25 becomes 241 and
  // 240 + 25 becomes 9.
  EXPECT_EQ(rates(), (std::vector<int>{5, 241, 5, 28, 9}));  // byte arithmetic wraps both ways
  table->UnCheatBoostReward();
  // The way back restores every rate because the wrap loses nothing: 241 + 25 is 10 again.
  // Clamping at 0 or 255 would break this.
  EXPECT_EQ(rates(), (std::vector<int>{30, 10, 5, 3, 240}));
}

TEST(ComboAndHeadShot, TheHighestStepReachedWins) {
  VIrizuzu::ConfigCombo combo;
  combo.LoadFromString("ID\tfrom\tDescription\tgold\tsound\n1\t0\tA\t1\t40\n2\t3\tB\t2\t41\n3\t5\tC\t4\t42\n4\t10\tD\t8\t43\n");
  struct Case {
    int combo, id;
  };
  // A step holds from its own count up to the next one: 4 is past 3 but short of 5, so it gives
  // step 2, and 200 stays on the last.
  for (const Case c : {Case{0, 1}, Case{4, 2}, Case{5, 3}, Case{200, 4}}) {
    EXPECT_EQ(combo.GetGoldAtCombo(static_cast<uint8_t>(c.combo))->ID, c.id) << c.combo;
  }
  const auto copy = combo.GetGoldAtCombo(4);
  // Changing the returned record therefore leaves the table as it was.
  EXPECT_NE(copy, combo.GetAll()[1]);  // a copy, not the table's row
  EXPECT_EQ(static_cast<int32_t>(copy->eSound), 41);

  VIrizuzu::ConfigCombo late;
  late.LoadFromString("ID\tfrom\tDescription\tgold\tsound\n1\t2\tA\t1\t40\n");
  // A combo below the first step has no record, so the answer is null.
  EXPECT_EQ(late.GetGoldAtCombo(1), nullptr);

  VIrizuzu::ConfigMoneyHeadShot headShot;
  headShot.LoadFromString("ID\tfromRank\tgold\n1\t1\t2\n2\t10\t5\n");
  struct Rank {
    int level, gold;
  };
  // Unlike the combo table, a level below the first rank still pays: level 0 gives 1, an amount
  // that is in neither row.
  for (const Rank r : {Rank{0, 1}, Rank{1, 2}, Rank{9, 2}, Rank{12, 5}}) {
    EXPECT_EQ(headShot.GetGoldAtCombo(r.level), r.gold) << r.level;
  }
}

}  // namespace
