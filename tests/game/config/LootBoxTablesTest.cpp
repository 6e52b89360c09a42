// Loot box kinds: reward ranges parsed once loaded, the texts emptied, bad texts refused; the
// conversion of event boxes; the battle chests with their rate tables, reached by accessor name,
// and the live event's fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "game/config/ConfigLootBox.h"
#include "game/framework/ProfileView.h"
#include "game/config/GLootBoxConfig.h"
#include "game/online/UserData.h"
#include "tests/game/config/TableFixtures.h"
#include "tests/game/config/OfferTestRows.h"

namespace VIrizuzu {
namespace {

using test::MakeTable;

// Loads small tables made from named cells and checks the rows they give, the look-ups across
// tables and the random draws made from their weights. Rows are turned into numbers during the
// load or on first use, and several tests pin which results are then kept. Chest look-ups reach
// the event table through the shared registry, and forced rewards read the current profile, so
// tests that set either one undo it at the end. Draws use generators with fixed seeds, which makes
// every run repeat. The last test checks the tables that are built in.
TEST(LootBox, RewardTextsBecomeRangesAndAreEmptied) {
  // The consumable text has spaces around its numbers and a fourth piece: the spaces are trimmed
  // and the 9 is ignored. The empty gold text is allowed and means 0 to 0.
  const auto boxes = MakeTable<ConfigLootBox>({
      {{"Type", "2"}, {"RewardCash", "2000;5000"}, {"RewardGold", ""}, {"RewardBoost", "40;1;2"},
       {"RewardConsumable", " 60 ; 1 ;3;9"}, {"RewardSkinPart", "1;-1;2"}},
      {{"Type", "3"}},
  });
  const auto box = boxes->GetConfigById(2);
  ASSERT_TRUE(box);
  // Cash and gold texts hold a minimum and a maximum. The three-part texts put one more number in
  // front: a rate for boosts and consumables, the number of types for skin parts. The -1 shows
  // that negative numbers are accepted.
  const std::array<int32_t, 13> parsed = {box->MinCash, box->MaxCash, box->MinGold, box->MaxGold, box->RateBoost,
                                          box->MinBoost, box->MaxBoost, box->RateConsumable, box->MinConsumable,
                                          box->MaxConsumable, box->NumofTypeSkinPart, box->MinNumofSkinPart,
                                          box->MaxNumofSkinPart};
  EXPECT_EQ(parsed, (std::array<int32_t, 13>{2000, 5000, 0, 0, 40, 1, 2, 60, 1, 3, 1, -1, 2}));
  for (const std::string* text : {&box->RewardCash, &box->RewardGold, &box->RewardBoost, &box->RewardConsumable,
                                  &box->RewardSkinPart}) {
    EXPECT_EQ(*text, "");
  }
  // A row with no reward cells loads without an exception and keeps zeros.
  EXPECT_EQ(boxes->GetConfigById(3)->MaxCash, 0);
  EXPECT_FALSE(boxes->GetConfigById(9));
  // The source texts are empty by now, so the debug text has to be built from the parsed numbers.
  EXPECT_NE(box->DebugText().find("--- MinCash:2000"), std::string::npos);
}

TEST(LootBox, ATextWithTooFewOrBadPiecesFailsTheLoad) {
  // In turn: one piece only, an empty second piece, an empty first piece, a number with a letter
  // after it, and a number too big for 32 bits. The last must also arrive as invalid_argument,
  // although std::stoi on its own would throw out_of_range.
  for (const char* cash : {"500", "500;", ";500", "5x;10", "500;99999999999"}) {
    EXPECT_THROW(MakeTable<ConfigLootBox>({{{"Type", "1"}, {"RewardCash", cash}}}), std::invalid_argument) << cash;
  }
  // Two pieces are enough for cash, but skin parts need three.
  EXPECT_THROW(MakeTable<ConfigLootBox>({{{"Type", "1"}, {"RewardSkinPart", "1;2"}}}), std::invalid_argument);
}

TEST(LootBox, EventBoxesTurnIntoTheirTargetOrNone) {
  const auto convert = MakeTable<ConfigConvertEventLootBox>({{{"EventBoxId", "101"}, {"TargetBoxId", "2"}}});
  EXPECT_EQ(convert->GetConfigByEventBoxId(101)->TargetBoxId, 2);
  // An unmapped event box gives null, not its own id, so callers must check before reading the
  // target.
  EXPECT_FALSE(convert->GetConfigByEventBoxId(102));
  EXPECT_FALSE(ConfigConvertEventLootBox().GetConfigByEventBoxId(101));
}

// The registry's entries of the chest tables, swapped in for one test and put back afterwards.
class ChestTables : public testing::Test {
 protected:
  ~ChestTables() override {
    auto& registry = ConfigManager::instance();
    // Only the two keys that these tests register are removed. Whatever else the registry holds
    // stays in place.
    for (const char* key : {"glootbox", "glootbox_event"}) registry.gameConfigs.erase(key);
    registry.context.isValidEventTime = nullptr;
  }
  static void Serve(const char* key, std::shared_ptr<GLootBoxConfig> table) {
    // Registering under a key that is already taken replaces its table, which the slot test uses
    // to swap tables halfway through.
    ConfigManager::instance().gameConfigs[key] = std::move(table);
  }
};

TEST_F(ChestTables, ALookUpFallsBackToTheEventBoxesOnlyWhileTheEventRuns) {
  const auto boxes = MakeTable<GLootBoxConfig>({{{"id", "1"}, {"name", "WOODEN"}, {"paymentId", "7"}}});
  Serve("glootbox", boxes);
  Serve("glootbox_event", MakeTable<GLootBoxConfig>({{{"id", "101"}, {"name", "PUMPKIN"}, {"paymentId", "9"}}}));
  EXPECT_EQ(boxes->GetLootBoxByName("WOODEN")->id, 1);
  EXPECT_EQ(boxes->GetLootBoxByPaymentId(7)->id, 1);
  // The event table is already registered here, so it is the missing event check that keeps box
  // 101 hidden.
  EXPECT_FALSE(boxes->GetLootBox(101)) << "no live event";

  ConfigManager::instance().context.isValidEventTime = [] { return true; };
  // The question goes to the regular table, which does not hold id 101 and finds the event table
  // through the registry.
  EXPECT_EQ(boxes->GetLootBox(101)->name, "PUMPKIN");
  EXPECT_EQ(boxes->GetLootBoxByName("PUMPKIN")->id, 101);
  EXPECT_EQ(boxes->GetLootBoxByPaymentId(9)->id, 101);
  EXPECT_FALSE(boxes->GetLootBox(5));
  EXPECT_FALSE(GLootBoxConfig().GetLootBox(1)) << "an empty table answers none, not an exception";
}

TEST_F(ChestTables, ASlotKeepsItsRowOnceFound) {
  Serve("glootbox", MakeTable<GLootBoxConfig>({{{"id", "2"}, {"waitTime", "60"}}}));
  DataNetworkTransfer::UserData::LootBoxData slot;
  slot.boxId = 3;
  // A miss must not be remembered, or the slot would stay empty after its id changes to one that
  // exists.
  EXPECT_FALSE(slot.GetConfig());
  slot.boxId = 2;
  const auto row = slot.GetConfig();
  ASSERT_TRUE(row) << "an unknown id is looked up again";
  Serve("glootbox", MakeTable<GLootBoxConfig>({{{"id", "2"}, {"waitTime", "5"}}}));
  // The registry now serves a new table with the same id, but the slot still returns the row it
  // found first. ResetConfig is needed before it sees the new one.
  EXPECT_EQ(slot.GetConfig(), row);
  slot.ResetConfig();
  EXPECT_EQ(slot.GetConfig()->waitTime, 5.f);
  // This row must still be alive, although its table was replaced in the registry and the slot has
  // let go of it.
  EXPECT_EQ(row->ToString(), "LootBox: id=2 name= wait=60 mins");
}

TEST(ChestRates, GunsAreRowsOfTypeGunExactlyAndWeightsAddUp) {
  const auto items = MakeTable<GLootBoxItemRateConfig>({{{"type", "gun"}, {"rate", "5"}},
                                                        {{"type", "Gun"}, {"rate", "7"}},
                                                        {{"type", "mod"}, {"rate", "2147483647"}}});
  using T = GLootBoxItemRateRecord::ItemType;
  EXPECT_EQ(items->records()[0]->itemType, T::GUN);
  // The comparison is case-sensitive: "Gun" with a capital counts as a mod, as does any other text
  // tried here.
  EXPECT_EQ(items->records()[1]->itemType, T::MOD);
  // 5 + 7 + 2147483647 is 2147483659, one past the 32-bit range by 12, and comes out as
  // -2147483637.
  EXPECT_EQ(items->GetTotalPercent(), static_cast<int32_t>(0x80000000u + 11u)) << "wraps as 32 bits do";
  const auto levels = MakeTable<GLootBoxModLevelRateConfig>(
      {{{"level", "1"}, {"rate_upgradablemod", "50"}, {"rate_limitedtimemod", "60"}},
       {{"level", "2"}, {"rate_upgradablemod", "30"}, {"rate_limitedtimemod", "0"}}});
  // Each column is summed separately, and neither total has to be 100.
  EXPECT_EQ(levels->GetTotalPercentUpgradable(), 80);
  EXPECT_EQ(levels->GetTotalPercentLimitedTime(), 60);
  const GLootBox box{.loseDropRate = 1, .smallWinDropRate = 2, .bigWinDropRate = 3};
  EXPECT_EQ(GLootBoxConfig::getDropRate(box, GLootBox::Mode::WinBig), 3);
  // A mode outside the enumeration has no weight, so the answer is 0.
  EXPECT_EQ(GLootBoxConfig::getDropRate(box, static_cast<GLootBox::Mode>(7)), 0);
}

// Boxes with these drop weights for the small-win draw.
std::shared_ptr<GLootBoxConfig> Weighted(const std::vector<int>& weights, int firstId = 1) {
  std::vector<test::Row> rows;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Ids run on from firstId, so the weight at position i belongs to box firstId + i. Only the
    // small-win weight is set, which means that draws from these tables must use WinSmall.
    rows.push_back({{"id", std::to_string(firstId + static_cast<int>(i))}, {"smallWinDropRate", std::to_string(weights[i])}});
  }
  return MakeTable<GLootBoxConfig>(rows);
}

// The row the draw must give for the generator's next number: the total x 1000 draw folded back
// to the total, read off the running sums.
int ExpectedId(const GLootBoxConfig& table, hm::Random copy, long long total) {
  // Range takes ints, so the upper end is capped at the largest one. A total of 2000000000 x 1000
  // would not fit.
  const long long top = std::min<long long>(total * 1000, 2147483647LL);
  // The generator arrives by value, so drawing here leaves the caller's where it was. With weights
  // 0, 5, 0, 5 the total is 10, and a draw of 7203 folds to 3.
  const long long r = copy.Range(0, static_cast<int>(top)) % total;
  long long sum = 0;
  for (const auto& row : table) {
    sum += row->smallWinDropRate;
    // The comparison is strict so that a box of weight 0 is never picked, not even when r is 0.
    // With the weights above, 3 stops at the second box and 7 at the fourth.
    if (sum > r) return row->id;
  }
  return 0;
}

TEST_F(ChestTables, TheBattleBoxFollowsTheWeightsDrawnFromTheEngineGenerator) {
  const struct {
    std::vector<int> weights;
    std::vector<int> possible;  // ids that may come out; empty: never a box
  } cases[] = {
      {{0, 5, 0, 5}, {2, 4}},
      {{0, 0}, {}},
      {{}, {}},
      {{7}, {1}},
      // 3e9 x 1000 does not fit 32 bits; the draw must still land on a weighted row.
      {{0, 1000000000, 1000000000}, {2, 3}},
  };
  for (const auto& c : cases) {
    const auto table = Weighted(c.weights);
    long long total = 0;
    for (int w : c.weights) total += w;
    // Every case starts from the same seed, so reordering the cases does not change their draws.
    hm::Random random(11);
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) {
      // The expected id must be worked out before the table draws, because both have to see the
      // same next number. A total of 0 skips the helper, which would otherwise divide by zero.
      const int expected = total > 0 ? ExpectedId(*table, random, total) : 0;
      const auto box = table->RandomLootBox(GLootBox::Mode::WinSmall, random);
      const int got = box ? box->id : 0;
      ASSERT_EQ(got, expected) << "draw " << i;
      ++seen[got];
    }
    if (c.possible.empty()) {
      EXPECT_EQ(seen[0], 400);
      continue;
    }
    for (const auto& [id, n] : seen) {
      EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), id), c.possible.end()) << "box " << id;
      if (c.possible.size() == 2) {
        // Both two-box cases have equal weights, so each box should come up about 200 times. For
        // the huge weights the capped range folds unevenly and favours the first box, with about
        // 214 of 400, which is still within the margin.
        EXPECT_NEAR(n, 200, 50) << "box " << id;
      }
    }
  }
}

TEST_F(ChestTables, EventBoxesTakeTheirChanceOutOfAThousandWhileTheEventRuns) {
  const auto regular = Weighted({10});
  Serve("glootbox", regular);
  // Event weights are chances out of 1000: 100 + 200 give 30 percent. Their ids start at 101, so
  // "above 100" tells an event box from a regular one.
  Serve("glootbox_event", Weighted({100, 200}, 101));
  hm::Random random(3);
  int events = 0;
  for (int i = 0; i < 2000; ++i) events += regular->RandomLootBox(GLootBox::Mode::WinSmall, random)->id > 100;
  EXPECT_EQ(events, 0) << "no live event";
  ConfigManager::instance().context.isValidEventTime = [] { return true; };
  for (int i = 0; i < 2000; ++i) events += regular->RandomLootBox(GLootBox::Mode::WinSmall, random)->id > 100;
  // 30 percent of 2000 draws is 600, with a standard deviation of about 20, so the margin of 90 is
  // more than four of them.
  EXPECT_NEAR(events, 600, 90);
}

TEST(ChestLooks, ColoursAndHolderPositionsParseOnceOrFallBack) {
  const struct {
    const char* text;
    hm::Color expected;
  } colours[] = {
      {"255|128|0", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
      {"|255||128|0|", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
      {"255|128", hm::Color::Grey()},
      {"255|x|0", hm::Color::Grey()},
      {"", hm::Color::Grey()},
      {"0|0|0", hm::Color::Black()},
  };
  for (const auto& c : colours) {
    // A new box is needed for each text, because a parsed colour is kept and would hide the next
    // one.
    GLootBox box;
    box.nameColor = c.text;
    box.modRateColor = c.text;
    // Both colours come from the same text here, so the two getters must agree on the parsing and
    // on the grey fallback.
    for (const hm::Color got : {box.GetNameColor(), box.GetRateColor()}) {
      EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.text;
      EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.text;
      EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << c.text;
      EXPECT_EQ(got.a, 1.0f) << c.text;
    }
  }
  GLootBox box;
  box.nameColor = "0|0|0";
  // Black doubles as the mark for "not parsed yet". The black stored here therefore does not stop
  // the next call from reading the new text, while the white that follows does.
  box.GetNameColor();
  box.nameColor = "255|255|255";
  EXPECT_EQ(box.GetNameColor().g, 1.0f) << "black is parsed again";
  box.nameColor = "0|0|0";
  EXPECT_EQ(box.GetNameColor().g, 1.0f) << "any other colour is kept";

  const struct {
    const char* text;
    // The first triple places the mod and the second the gun. One bad number or a missing part
    // discards both, so in "0;1;z|3;4;5" the good gun position is lost too.
    hm::Vector3 mod, gun;
  } places[] = {
      {"0;1;2|3;4;5", {0, 1, 2}, {3, 4, 5}},
      {"0;0.25;0|0;0.35;-1", {0, 0.25f, 0}, {0, 0.35f, -1}},
      {"0;1;2", {}, {}},
      {"0;1|3;4;5", {}, {}},
      {"0;1;z|3;4;5", {}, {}},
      {"", {}, {}},
  };
  for (const auto& c : places) {
    GLootBox row;
    row.followItemPos = c.text;
    // Held by reference, so the later call can be compared by address.
    const auto& pos = row.GetFollowItemPos();
    EXPECT_EQ(pos.modRoot.y, c.mod.y) << c.text;
    EXPECT_EQ(pos.modRoot.z, c.mod.z) << c.text;
    EXPECT_EQ(pos.gunRoot.x, c.gun.x) << c.text;
    EXPECT_EQ(pos.gunRoot.z, c.gun.z) << c.text;
    row.followItemPos = "9;9;9|9;9;9";
    EXPECT_EQ(&row.GetFollowItemPos(), &pos) << "kept after the first call";
  }
}

// A player with some forced rewards behind them.
struct ForcedView final : ProfileView {
  bool droneGiven = false;
  // An empty value means that no opening has been recorded for the box, which is different from a
  // count of 0.
  std::optional<int32_t> gunCount;
  bool ownsGun = false;
  bool LootBoxDroneGiven(int32_t) const override { return droneGiven; }
  std::optional<int32_t> LootBoxGunCount(int32_t) const override { return gunCount; }
  bool OwnsGun(int32_t) const override { return ownsGun; }
};

TEST(ChestForcedRewards, DroneOnceAndGunUntilItsOpeningOrOwned) {
  ForcedView view;
  ProfileView::SetCurrent(&view);
  // The gun is forced while fewer than three openings are counted, and a missing count still
  // qualifies. A count of 2 passes and 3 does not.
  GLootBox box{.id = 4, .forcedDroneId = 11, .forcedGunId = 4, .stepToForceGetGun = 3};
  EXPECT_TRUE(box.canForceGetDrone());
  EXPECT_TRUE(box.canForceGetGun());
  view.droneGiven = true;
  EXPECT_FALSE(box.canForceGetDrone());
  view.gunCount = 2;
  EXPECT_TRUE(box.canForceGetGun());
  view.gunCount = 3;
  EXPECT_FALSE(box.canForceGetGun());
  view.gunCount = 1;
  view.ownsGun = true;
  EXPECT_FALSE(box.canForceGetGun()) << "owned, whatever the count";
  view.ownsGun = false;
  // A step of 0 turns the forced gun off, even though the count and ownership would allow it.
  box.stepToForceGetGun = 0;
  EXPECT_FALSE(box.canForceGetGun());
  // A drone id of -1 means the box has none to force, whatever the profile says was given.
  box.forcedDroneId = -1;
  view.droneGiven = false;
  EXPECT_FALSE(box.canForceGetDrone());
  // The view is a local variable, so the static pointer must not outlive this test.
  ProfileView::SetCurrent(nullptr);
}

TEST(ChestModList, TheForcedDroneTakesTheLastPlaceAndTheTableStaysAsLoaded) {
  const auto mods = MakeTable<GLootBoxModConfig>({{{"boxId", "3"}, {"mid", "1"}, {"maxLevels", "2"}, {"rate", "5"}},
                                                  {{"boxId", "3"}, {"mid", "11"}, {"maxLevels", "1"}, {"rate", "5"}},
                                                  {{"boxId", "4"}, {"mid", "2"}, {"maxLevels", "1"}, {"rate", "5"}}});
  // Equal limits fix the number of drops at three. The forced drone 11 takes the last place and is
  // left out of the ordinary draw, so the first two can only be mod 1, and repeats are allowed.
  const GLootBox box{.id = 3, .numDropMin = 3, .numDropMax = 3, .forcedDroneId = 11};
  hm::Random random(5);
  std::vector<int32_t> ids, levels;
  mods->OpenBox(box, ids, levels, true, random);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 1, 11}));
  EXPECT_EQ(levels[2], 1);
  EXPECT_GE(levels[0], 1);
  // Ids and levels run in parallel, and each level lies between 1 and the maxLevels of its mod.
  // That is why the drone, with a maximum of 1, has a certain level.
  EXPECT_LE(levels[0], 2);
  // Leaving the drone out must not be done by zeroing its weight in the shared row, or later
  // openings would lose it.
  EXPECT_EQ(mods->GetLootBoxModes(3)[1]->rate, 5) << "the loaded row keeps its weight";
  EXPECT_TRUE(mods->GetLootBoxModes(9).empty());
}

class BuiltInChests : public test::BuiltInTablesTest {};

TEST_F(BuiltInChests, EveryBoxNamesRateTablesTheRegistryServesByName) {
  ExpectRows(registry.configGLootBox(), "configGLootBox");
  ExpectRows(registry.configGLootBox_Event(), "configGLootBox_Event");
  bool anyFree = false;
  for (const auto& box : *registry.configGLootBox()) anyFree = anyFree || box->freePerDay > 0;
  // This copies the list, so adding the event boxes below does not change the registry's table.
  auto all = registry.configGLootBox()->records();
  for (const auto& box : registry.configGLootBox_Event()->records()) all.push_back(box);
  for (const auto& box : all) {
    SCOPED_TRACE(box->name);
    // The table name is a cell of the box row, so a misspelt name shows up here as a missing
    // table.
    const auto items = registry.GetConfigByName<GLootBoxItemRateConfig>(box->itemRateConfigName);
    ExpectRows(items, "item rates");
    // A total of 0 would leave nothing to draw from.
    EXPECT_GT(items->GetTotalPercent(), 0);
    const auto levels = registry.GetConfigByName<GLootBoxModLevelRateConfig>(box->modLevelRateConfigName);
    ExpectRows(levels, "mod levels");
  }
  EXPECT_TRUE(anyFree) << "a new player gets free-box timers";
  // A known name with the wrong type throws, while an unknown name answers null, so callers have
  // two failures to tell apart.
  EXPECT_THROW(registry.GetConfigByName<GLootBoxItemRateConfig>("configGLootboxModLevelRate"),
               GFramework::InvalidCastError);
  EXPECT_FALSE(registry.GetConfigByName<GLootBoxItemRateConfig>("configglootboxitemrate")) << "case counts";
}

}  // namespace
}  // namespace VIrizuzu
