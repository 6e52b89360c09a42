// Battle tables: gift waves, battles generated beyond the table, the random picks by class and
// level band, and the gun-training ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/ConfigBattle.h"
#include "game/framework/ProfileView.h"
#include "support/LogCapture.h"

namespace {

using VIrizuzu::BattleConfig;
using VIrizuzu::ConfigBattle;
using VIrizuzu::ConfigGunTrainBattle;

// Thirty columns. Line writes its cells in exactly this order, so a column added or moved here
// must be changed there too.
const std::string kHeader =
    "battleInfoID\tdifficultInfo\tdifficultByLevel\tsuggestGun\tsuggestGunLevel\tidPosition\tgamemoney\t"
    "paymoney\ttype\tdesID\tid_NameIconMap\tbossID\tstrSetZombie\tmissionID\ttimeRelaxPerWave\tgiftInWave\t"
    "numberGiftInWave\tpowDamageReceived\tnumberEnvironment\tbiasReward\tbiasHealthZombie\tlightmap\t"
    "minbattleonmap\tHealthStone\tFuelDamage\tPlayerMoveId\tPlayerPos\tSpawnV2\tPhysicObjects\tChallengeId\n";

// The cells the tests vary. A negative id marks a template for generated battles, dif is the class
// in difficultInfo, band is difficultByLevel, and pos is the map position in idPosition.
struct Row {
  int id;
  int dif = 1;
  int band = 1;
  int pos = 1;
  int cash = 100;
  int bias = 1;            // biasReward
  // This and the two gift cells are text, so that a test can write a fraction, an empty cell or
  // something that is no number.
  std::string health = "1";
  std::string gifts = "2";
  std::string giftNumbers = "1";
};

// The cells for suggestGunLevel and ChallengeId stay empty, and the load then fills in 3 and 1,
// which a test below relies on.
std::string Line(const Row& r) {
  return std::to_string(r.id) + "\t" + std::to_string(r.dif) + "\t" + std::to_string(r.band) + "\t1\t\t" +
         std::to_string(r.pos) + "\t" + std::to_string(r.cash) + "\t0\tN\t0\t0\t0\t1|2\t1\t3\t" + r.gifts + "\t" +
         r.giftNumbers + "\t0\t\t" + std::to_string(r.bias) + "\t" + r.health +
         "\t0\t0\t0\t0\t0\t0\t0\t0\t\n";
}

// Goes through LoadFromString like real content, so every row is parsed and an exception from a
// bad cell comes out of this call.
template <class T = ConfigBattle>
std::shared_ptr<T> Table(const std::vector<Row>& rows) {
  std::string text = kHeader;
  for (const Row& r : rows) text += Line(r);
  auto table = std::make_shared<T>();
  table->LoadFromString(text);
  return table;
}

// A profile whose generator is seeded and whose cash cap is remembered.
struct Profile : VIrizuzu::ProfileView {
  // Mutable because the overrides are const, yet drawing advances the generator and generating a
  // battle may raise the cap. The fixed seed makes the draws repeatable.
  mutable hm::SystemRandom random{77};
  mutable int32_t limit = 0;
  hm::SystemRandom& GameRandom() const override { return random; }
  int32_t MoneyGameRewardLimit() const override { return limit; }
  void SetMoneyGameRewardLimit(int32_t value) const override { limit = value; }
};

class BattleTables : public testing::Test {
 protected:
  // The table code finds the profile through this global pointer. It points at a member of the
  // fixture, so TearDown must clear it before that member is destroyed.
  void SetUp() override { VIrizuzu::ProfileView::SetCurrent(&profile); }
  void TearDown() override { VIrizuzu::ProfileView::SetCurrent(nullptr); }
  Profile profile;
};

TEST(BattleGiftWaves, WavesMapToTheirGiftNumbersInFileOrder) {
  struct Case {
    std::string waves, numbers;
    std::vector<std::pair<int32_t, int32_t>> expected;
  };
  // The pairs are compared in order, so 7 before 2 shows that the dictionary keeps file order and
  // does not sort. In that case the third number, 9, has no wave and is dropped. The last case
  // shows that blanks around a number and a plus sign are accepted.
  const Case cases[] = {
      {"2;5", "1", {{2, 1}, {5, 0}}},  // a wave without a number drops none
      {"3;3", "1;4", {{3, 4}}},        // a later equal wave replaces the earlier
      {"7;2", "3;1;9", {{7, 3}, {2, 1}}},
      {" 4 ", "+2", {{4, 2}}},
  };
  for (const Case& c : cases) {
    BattleConfig battle;
    battle.giftInWave = c.waves;
    battle.numberGiftInWave = c.numbers;
    // Called directly here; when a table is loaded the same parsing turns the two text cells into
    // the dictionary.
    battle.ParseData();
    std::vector<std::pair<int32_t, int32_t>> got(battle.dicNumberGiftInWave.begin(), battle.dicNumberGiftInWave.end());
    EXPECT_EQ(got, c.expected) << c.waves << " / " << c.numbers;
  }
}

// A number list that is too short is allowed, but a part that is present must be a number. One bad
// part throws out of the load, so the whole table is refused and not just that row.
TEST(BattleGiftWaves, AWavePartThatIsNoNumberFailsTheLoad) {
  for (const Row& bad : {Row{.id = 1, .gifts = ""}, Row{.id = 1, .gifts = "2;x"},
                         Row{.id = 1, .gifts = "2", .giftNumbers = "one"},
                         Row{.id = 1, .gifts = "2", .giftNumbers = ""}}) {  // an empty part is still a part
    EXPECT_THROW(Table({bad}), std::invalid_argument) << bad.gifts << " / " << bad.giftNumbers;
  }
  const auto ok = Table({Row{.id = 4, .gifts = "1;2", .giftNumbers = "5;6"}});
  EXPECT_EQ(*ok->GetConfigByID(4)->dicNumberGiftInWave.find(2), 6);
  EXPECT_EQ(ok->GetConfigByID(4)->suggestGunLevel, 3);  // empty cell default
  EXPECT_EQ(ok->GetConfigByID(4)->ChallengeId, 1);
}

TEST_F(BattleTables, IdsBeyondTheTableAreMadeFromATemplateOnceAndKept) {
  // Three ordinary rows and one template: generated ids count from 3.
  const auto table = Table({{.id = 1}, {.id = 2}, {.id = 3}, {.id = -1, .cash = 2000, .health = "1.5"}});
  // Generation steps from the count of ordinary rows: 6 - 3 = 3. The template's id is negative and
  // does not count. There is one template, so the result does not depend on which is chosen.
  const auto battle = table->GetConfigByID(6);
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(table->tempCountMap, 3);
  EXPECT_EQ(battle->battleInfoID, 6);
  EXPECT_EQ(battle->gamemoney, 2000 + 3 * 1000);
  // The health bias grows by 1 a step: 1.5 + 3.
  EXPECT_FLOAT_EQ(battle->biasHealthZombie, 4.5f);
  EXPECT_EQ(profile.limit, 300000);  // an empty cap is set, then raised to the least cap
  // The same pointer comes back, so a generated battle is shared by everyone who asks for that id.
  EXPECT_EQ(table->GetConfigByID(6), battle);
  EXPECT_EQ(table->GetConfigByID(-1)->gamemoney, 2000);  // the template itself is untouched
  EXPECT_EQ(table->GetConfigByID(2)->battleInfoID, 2);
}

TEST_F(BattleTables, GeneratedCashIsCappedAndAHealthBiasNotAboveZeroBecomesHuge) {
  const auto table = Table({{.id = 1}, {.id = -1, .cash = 1000, .health = "-5"}});
  profile.limit = 2500;  // below the least cap: raised to it
  // One ordinary row makes id 3 two steps, and -5 + 2 = -3 is not above zero, so the bias becomes
  // 2 to the power of 31.
  EXPECT_FLOAT_EQ(table->GetConfigByID(3)->biasHealthZombie, 2147483648.0f);  // -5 + 2
  EXPECT_EQ(profile.limit, 300000);
  profile.limit = 400000;
  // A thousand steps past the single ordinary row: the cash would be 1001000 and is cut to the
  // cap, while -5 + 1000 leaves a usable bias of 995.
  const auto far = table->GetConfigByID(1001);
  EXPECT_EQ(far->gamemoney, 400000);  // 1000 + 1000 x 1000 capped, the cap kept
  EXPECT_EQ(profile.limit, 400000);
  EXPECT_FLOAT_EQ(far->biasHealthZombie, 995.0f);
}

TEST_F(BattleTables, WithoutTemplatesAnUnknownIdIsNone) {
  // Id 9 lies beyond the table, but with no template row there is nothing to generate from.
  EXPECT_EQ(Table({{.id = 1}})->GetConfigByID(9), nullptr);
  EXPECT_EQ(ConfigBattle().GetConfigByID(1), nullptr);  // an empty (failed) table answers none
}

TEST_F(BattleTables, RandomPicksTakeTheCappedBandClassAndFreePositions) {
  // Rows 2 to 4 share class and band, but row 4 has a biasReward of 0. That keeps it out of the
  // plain list and puts it in the bonus list, beside row 5 with its 2.
  const auto table = Table({{.id = 1, .dif = 1, .band = 1, .pos = 1},
                            {.id = 2, .dif = 2, .band = 12, .pos = 2},
                            {.id = 3, .dif = 2, .band = 12, .pos = 3},
                            {.id = 4, .dif = 2, .band = 12, .pos = 4, .bias = 0},
                            {.id = 5, .dif = 3, .band = 12, .pos = 5, .bias = 2}});
  EXPECT_EQ(table->GetMaxDifficultByLevel(), 12);
  auto ids = [](const ConfigBattle::RecordList& list) {
    std::vector<int32_t> out;
    for (const auto& r : list) out.push_back(r->battleInfoID);
    return out;
  };
  // Level 50 is lowered to the highest band, 12. The set in the next call holds positions already
  // taken, so row 2 drops out there.
  EXPECT_EQ(ids(table->GetListDifficultByLevel(50, 2, {})), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(ids(table->GetListDifficultByLevel(50, 2, {2})), (std::vector<int32_t>{3}));
  EXPECT_EQ(ids(table->GetListDifficultByLevelBonus(12, 1, {})), (std::vector<int32_t>{4, 5}));  // any class

  // A copy of the generator foretells the draw without advancing the real one, so it must be taken
  // before the pick. Next excludes its upper bound: 0 gives the first candidate and 1 the second.
  hm::SystemRandom shadow = profile.random;
  int32_t idPos = -1;
  const int32_t expected = shadow.Next(0, 2) == 0 ? 2 : 3;
  EXPECT_EQ(table->GetRandomIDMedium(50, idPos, {}), expected);
  // Holds because each row's position equals its id here; the method returns the id and hands the
  // position out through idPos.
  EXPECT_EQ(idPos, expected);
  EXPECT_EQ(table->GetRandomIDBonus(12, idPos, {4}), 5);
  EXPECT_EQ(idPos, 5);
}

TEST_F(BattleTables, APickWithoutCandidatesReportsLevelAndClass) {
  const auto table = Table({{.id = 1, .dif = 1, .band = 2, .pos = 7}});
  hm::test::LogCapture log;
  int32_t idPos = 9;
  // The level is lowered to band 2, but its one row sits on the taken position 7. The pick gives 0
  // and also overwrites idPos, and the message names the level asked for, 30, not the band.
  EXPECT_EQ(table->GetRandomIDEasy(30, idPos, {7}), 0);
  EXPECT_EQ(idPos, 0);
  EXPECT_TRUE(log.Contains("Thieu config : level 30 difficult 1"));
  // A bonus pick looks at no class and reports it as 0.
  EXPECT_EQ(table->GetRandomIDBonus(4, idPos, {}), 0);
  EXPECT_TRUE(log.Contains("Thieu config : level 4 difficult 0"));

  // The gun-training table words its message differently. Each of the three failed picks has
  // logged one error.
  const auto trial = Table<ConfigGunTrainBattle>({{.id = 1, .dif = 1}});
  EXPECT_EQ(trial->GetRandomIDHard(2, idPos, {}), 0);
  EXPECT_TRUE(log.Contains("Missing config : level 2 difficult 3"));
  EXPECT_EQ(log.Errors(), 3);
}

TEST(GunTrainingRanges, ABattleIsDrawnFromTheGunsInclusiveRange) {
  VIrizuzu::ConfigGunTrainMissionDetail table;
  table.LoadFromString("gunId\tgunName\tbattleMin\tbattleMax\n3\tThresher\t4\t6\n3\tThresher\t9\t9\n5\t\t\t\n");
  // This draw uses the shared engine and not the profile's generator, so the seed is set here.
  hm::Random::Engine().InitState(5);
  std::vector<bool> seen(7, false);
  for (int i = 0; i < 200; ++i) {
    // Gun 3 has two rows, and the draws stay within 4 to 6, so the first row decides and the 9 of
    // the second never comes up. The bounds are asserted before the value is used as an index.
    const int32_t battle = table.GetTrainMissionByGun(3);
    ASSERT_GE(battle, 4);
    ASSERT_LE(battle, 6);
    seen[static_cast<size_t>(battle)] = true;
  }
  EXPECT_TRUE(seen[4] && seen[5] && seen[6]);
  // A gun with an empty range and a gun without a row both give 0, so a caller cannot tell them
  // apart by the result.
  EXPECT_EQ(table.GetTrainMissionByGun(5), 0);  // empty cells read 0
  EXPECT_EQ(table.GetTrainMissionByGun(8), 0);
}

}  // namespace
