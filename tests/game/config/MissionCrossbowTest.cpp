// Crossbow trial tables: bullseye rewards drawn by rate and merged by word, placements that stay
// for ever, and kill scores.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/ConfigCrossbow.h"

namespace {

using VIrizuzu::CrossbowBullseyeRewardInfo;

using Items = std::vector<std::pair<std::string, int32_t>>;

// Builds a table with a single ring, id 0. Within a cell "&" separates entries that are all given,
// and "|" separates the alternatives of one entry, of which one is drawn. The three cells must
// split in the same way.
std::shared_ptr<CrossbowBullseyeRewardInfo> Rings(const std::string& type, const std::string& rate,
                                                  const std::string& amount) {
  auto table = std::make_shared<CrossbowBullseyeRewardInfo>();
  table->LoadFromString("ColorId\tColor\tType\tRate\tAmount\n0\tYellow\t" + type + "\t" + rate + "\t" + amount + "\n");
  return table;
}

// Turns the drawn items into plain pairs that compare with ==. Each call asks the table afresh, so
// two calls may differ where an entry has alternatives.
Items Draw(const CrossbowBullseyeRewardInfo& table, int ring = 0) {
  Items out;
  for (const auto& item : table.GetItemsById(ring)) out.emplace_back(item.Type, item.Amount);
  return out;
}

TEST(CrossbowBullseye, AlternativesAreDrawnByRateAndTheListSortedByWord) {
  const auto table = Rings("GOLD&MONEY|GRENADE", "100&30|70", "5&200|2");
  hm::Random::Engine().InitState(21);
  bool sawMoney = false, sawGrenade = false;
  for (int i = 0; i < 60; ++i) {
    // Copying the engine shows the coming draw without using it up. The preview fits only because
    // the lone GOLD entry takes no draw, which leaves the first one to the alternatives.
    hm::Random shadow = hm::Random::Engine();
    const int draw = shadow.Range(1, 101);
    // A draw of 30 still gives MONEY and 31 gives GRENADE: the rates are summed in order and the
    // limit is inclusive.
    const Items expected = draw <= 30 ? Items{{"GOLD", 5}, {"MONEY", 200}} : Items{{"GOLD", 5}, {"GRENADE", 2}};
    EXPECT_EQ(Draw(*table), expected) << "draw " << draw;
    (draw <= 30 ? sawMoney : sawGrenade) = true;
  }
  // Without this the loop could pass having tried just one of the two alternatives.
  EXPECT_TRUE(sawMoney && sawGrenade);
}

TEST(CrossbowBullseye, EntryShapesAndMerging) {
  struct Case {
    std::string type, rate, amount;
    Items expected;
  };
  // Equal words are added up after the draw: 3 + 4 makes GOLD 7, and MONEY 1 + 3 makes 4, listed
  // after ARROW. A mismatch in the number of parts drops the reward, but in "GOLD&MONEY|ARROW" it
  // costs only the second entry, and GOLD 1 stays.
  const Case cases[] = {
      {"GOLD&GOLD", "1&1", "3&4", {{"GOLD", 7}}},
      {"MONEY&ARROW&MONEY", "0&0&0", "1&2&3", {{"ARROW", 2}, {"MONEY", 4}}},
      {"GOLD", "anything", "9", {{"GOLD", 9}}},  // a lone reward never reads its rate
      {"GOLD", "", "9", {}},                     // no rate part against one reward part
      {"GOLD&MONEY", "100", "1&2", {}},
      {"GOLD&MONEY|ARROW", "100&50", "1&2|3", {{"GOLD", 1}}},  // a mismatched entry gives nothing
      {"MONEY|ARROW", "30|20", "6|1", {{"MONEY", 6}}},         // under the draw: the first alternative
  };
  // Each case gets a prepared engine. Copies are used to look ahead while the real engine steps on
  // until its next draw is above 50. In the last case 30 + 20 = 50, so that draw matches no
  // alternative.
  for (const Case& c : cases) {
    const auto table = Rings(c.type, c.rate, c.amount);
    // The next draw above 50, past the sum of the last case's rates.
    hm::Random::Engine().InitState(4);
    while (hm::Random(hm::Random::Engine()).Range(1, 101) <= 50) hm::Random::Engine().NextUInt();
    EXPECT_EQ(Draw(*table), c.expected) << c.type << " / " << c.rate;
  }
  EXPECT_TRUE(Draw(*Rings("GOLD", "1", "1"), 3).empty());  // an absent ring
}

TEST(CrossbowBullseye, AnAmountThatIsNoNumberFailsTheLoad) {
  EXPECT_THROW(Rings("GOLD", "1", "lots"), std::invalid_argument);
  // With two alternatives the rates are parsed during the load, so "x" throws there and not at the
  // first draw. A lone reward's rate goes unread, which is why "anything" passes above.
  EXPECT_THROW(Rings("GOLD|MONEY", "x|50", "1|2"), std::invalid_argument);
}

TEST(CrossbowTargets, ANegativeDurationLastsForEverAndScoresDefaultToOne) {
  VIrizuzu::ConfigCrossbowMission placements;
  // The first line is skipped whatever it says, so a single letter will do for a header and the
  // columns go by position.
  std::string text = "h\n";
  for (const char* duration : {"-1", "0", "4.5"}) {
    text += std::string("2\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t1\t0\t") + duration + "\t0\tfalse\t0\t0\t0\t0\t0\t0\n";
  }
  text += "3\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t1\t0\t1\t0\ttrue\t0\t0\t0\t0\t0\t0\n";
  placements.LoadFromString(text);
  const auto design = placements.GetRecordsByMission(2);
  ASSERT_EQ(design.size(), 3u);
  // This is the largest finite float. Only negative durations are replaced by it: 0 and 4.5 stay
  // as written.
  EXPECT_EQ(design[0]->Duration, 3.4028235e38f);
  EXPECT_EQ(design[1]->Duration, 0.0f);
  EXPECT_EQ(design[2]->Duration, 4.5f);
  EXPECT_TRUE(placements.GetRecordsByMission(9).empty());

  VIrizuzu::ConfigCrossbowZombieScore scores;
  scores.LoadFromString("ZombieType\tScore\n1\t10\n100\t80\n1\t99\n");
  // Type 1 has two rows and the first wins, so the answer is 10 and not 99.
  EXPECT_EQ(scores.GetScoreByZombieId(1), 10);
  EXPECT_EQ(scores.GetScoreByZombieId(100), 80);
  EXPECT_EQ(scores.GetScoreByZombieId(3), 1);
}

}  // namespace
