// A world-ops battle's result: its score, the grade against the maximum score and the battle chest
// it draws into a slot, saved with the settlement; then the chest's unlock on the clock and its
// opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/battle/lootbox/WorldOpsOutcome.h"
#include "tests/game/lootbox/LootBoxFixture.h"
#include "tests/game/result/ResultFixture.h"

namespace VIrizuzu::test {
namespace {

using Data = LootBoxManager::LootBoxData;

// Joins the battle result fixture with the loot box one. It is built as a local object inside
// plain TESTs, so a single test can run several battles, each with its own save data and fakes.
class WorldOpsBattle : public LootBoxOn<ResultFixture> {
 public:
  WorldOpsBattle() {
    mods.worldOps = true;
    sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
    // The counters are static, so whatever an earlier battle left is cleared before the known
    // values go in: 12 kills, 3 head shots and 2 combos.
    ControlResult::ResetScore();
    ControlResult::zombieKilled = 12;
    ControlResult::headShots = 3;
    ControlResult::comboKillBonus = 2;
  }
  // The total reward's world-ops score as the result shows it.
  int Dna(const ControlResult& result) const {
    // Takes the first DNA line. The -1 for a missing line can't be confused with a real score of
    // 0.
    for (const auto& line : result.totalRow) {
      if (line.typeGift == eTypeLuckyGift::DNA) return line.number;
    }
    return -1;
  }
  // Googletest leaves this pure virtual; the empty body is what lets the fixture be constructed
  // directly.
  void TestBody() override {}
};

TEST(WorldOpsScore, KillsHeadShotsAndCombosWithTheTotalDnaBonusTruncated) {
  ControlResult::ResetScore();
  ControlResult::zombieKilled = 12;
  ControlResult::headShots = 3;
  ControlResult::comboKillBonus = 2;
  // 12 kills at 10, 3 head shots at 5 and 2 combos at 20 make 120 + 15 + 40 = 175.
  EXPECT_EQ(ControlResult::WorldOpsScore(10, 5, 20, 0.0f), 175);
  EXPECT_EQ(ControlResult::WorldOpsScore(10, 5, 20, 10.0f), 192) << "17.5 truncated to 17";
  ControlResult::bonusZombieKilledByMod = 4;
  // The four kills by mod add one point each, not the 10 of an ordinary kill: 175 + 4 = 179.
  EXPECT_EQ(ControlResult::WorldOpsScore(10, 5, 20, 0.0f), 179);
  // Leaves the static counters clean for whichever test runs next.
  ControlResult::ResetScore();

  // The maximum is 150: reaching it exactly is already a big win and one point less is a small
  // one. A lost battle grades as Lose whatever its score.
  const struct {
    bool win;
    int score;
    GLootBox::Mode grade;
  } grades[] = {{true, 150, GLootBox::Mode::WinBig},
                {true, 149, GLootBox::Mode::WinSmall},
                {true, 151, GLootBox::Mode::WinBig},
                {false, 999, GLootBox::Mode::Lose}};
  for (const auto& g : grades) EXPECT_EQ(ControlResult::WorldOpsGrade(g.win, g.score, 150), g.grade) << g.score;
}

// The run's streaks and what they feed, from a standing streak of two wins (one at full health).
TEST(WorldOpsStreaks, WinsGrowTheStreaksAndFeedTheirAchievementsALossEndsThemAndCountsUp) {
  using Feeds = std::vector<std::pair<int32_t, int32_t>>;
  // Feeds are pairs of achievement and value. Number 12 carries the full-health streak, here 1 + 1
  // = 2, and 17 is fed with -1 for a win in hour 0 only. A hurt win extends the win streak to 3
  // but resets the full-health one, and a loss feeds nothing.
  const struct {
    const char* name;
    bool win, fullHealth;
    int hour;
    int consWin, consWinFullHP, losses, finished;
    Feeds feeds;
  } cases[] = {
      {"full health after midnight", true, true, 0, 3, 2, 0, 1, {{12, 2}, {17, -1}}},
      {"full health at one", true, true, 1, 3, 2, 0, 1, {{12, 2}}},
      {"hurt", true, false, 0, 3, 0, 0, 1, {{17, -1}}},
      {"loss", false, true, 0, 0, 0, 1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorldOpsBattle battle;
    HSystem& sys = battle.sys();
    sys.consWin = 2;
    sys.consWinFullHP = 1;
    // A start other than zero separates a counter left alone by a win, still 4, from one that was
    // reset.
    sys.countLose = sys.countLoseToSale = sys.countLoseToAd = 4;
    WorldOpsOutcome::RecordStreaks(sys, c.win, c.fullHealth, c.hour, battle.mods);
    EXPECT_EQ(sys.consWin, c.consWin);
    EXPECT_EQ(sys.consWinFullHP, c.consWinFullHP);
    EXPECT_EQ(sys.countLose, 4 + c.losses);
    EXPECT_EQ(sys.countLoseToSale, 4 + c.losses);
    EXPECT_EQ(sys.countLoseToAd, 4 + c.losses);
    EXPECT_EQ(battle.mods.missionsFinished, c.finished) << "the region's mission ends only on a win";
    EXPECT_EQ(battle.mods.achievements, c.feeds);
  }
}

// The hour of a win is the game clock's, as a seeded run or a test sets it, not the machine's.
TEST(WorldOpsStreaks, AWinsHourIsReadFromTheGameClock) {
  constexpr std::int64_t kMidnight = 1'799'971'200;  // 2027-01-15 00:00 UTC; the clock's offset is 0
  const std::pair<int32_t, int32_t> midnightWin{WorldOpsOutcome::kWinBattle0amTo1am, -1};
  // Half past midnight is inside the hour and 01:00 exactly is already outside it.
  for (const auto& [seconds, fed] : {std::pair{kMidnight + 1'800, true}, std::pair{kMidnight + 3'600, false}}) {
    WorldOpsBattle battle;
    // The clock is set before the battle is settled, since the hour is read during the settlement.
    battle.clock.SetUnixSeconds(seconds);
    battle.EndAndSettle(true);
    const auto& feeds = battle.mods.achievements;
    EXPECT_EQ(std::find(feeds.begin(), feeds.end(), midnightWin) != feeds.end(), fed) << seconds - kMidnight << " s";
  }
}

TEST(WorldOpsChest, AWonBattlePutsItsChestInSlotZeroUnlockedOnTheClockAndOpenedOnce) {
  WorldOpsBattle battle;
  // The last argument is the unlock time in minutes; 10 matches the 600 seconds the clock is
  // advanced below.
  battle.Boxes(BoxRow(1, 2, 2, 10, 100, -1, -1, 0, 0, 10));
  ControlResult& result = battle.EndAndSettle(true);
  EXPECT_EQ(battle.Dna(result), 175);
  EXPECT_EQ(battle.sys().consWin, 1);
  EXPECT_EQ(battle.mods.missionsFinished, 1);
  EXPECT_EQ(battle.mods.submitted.size(), 1u) << "the battle's achievements reported once";
  EXPECT_EQ(result.curResultMode, GLootBox::Mode::WinBig);
  EXPECT_EQ(result.rankIcon, "rankA");
  EXPECT_EQ(result.chestSlot, 0);
  EXPECT_TRUE(result.wonChestShown);
  EXPECT_FALSE(result.lostChestShown);
  EXPECT_EQ(battle.StateOf(0), Data::STATE_NONE);
  // The saved text starts with the box's id, so finding "1" at position 0 shows the chest was
  // stored without a separate save call.
  EXPECT_EQ(battle.Saved("lootBoxData").find("1"), 0u) << "saved with the settlement: " << battle.Saved("lootBoxData");

  battle.manager->ActiveBox(0);
  battle.clock.AdvanceSeconds(600);
  // Advancing the clock alone doesn't change the state; the manager has to run a tick to notice
  // that the time is up.
  battle.harness.Step(70);
  EXPECT_EQ(battle.StateOf(0), Data::STATE_READY) << "ready at the next tick";

  const auto rewards = battle.manager->OpenBox(0, false);
  EXPECT_EQ(rewards.size(), 2u);
  // The first opening empties the slot, so a repeated one finds nothing to roll or credit.
  EXPECT_TRUE(battle.manager->OpenBox(0, false).empty());
  EXPECT_EQ(battle.mods.received.size(), 2u) << "credited once";
  battle.sys().isGameResourceChanged = true;
  battle.sys().SaveGame();
  EXPECT_EQ(battle.StateOf(0), -1);
  // No "1" anywhere in the saved text means the opened chest can't come back after loading.
  EXPECT_EQ(battle.Saved("lootBoxData").find("1"), std::string::npos) << battle.Saved("lootBoxData");
}

TEST(WorldOpsChest, LossesGradeLoseAndShowTheLostChestOnlyWithoutAChest) {
  // This weight is the box's chance of being drawn after a loss. At 0 the only box is out of the
  // draw; at 5 it is the only candidate and always comes.
  for (const int loseWeight : {0, 5}) {
    SCOPED_TRACE(loseWeight);
    WorldOpsBattle battle;
    std::string row = BoxRow(2, 2, 2, 10);
    // The five characters are the weight 4, the 0 after it and the three tabs around them; only
    // the 0 is changed.
    row.replace(row.find("\t4\t0\t"), 5, "\t4\t" + std::to_string(loseWeight) + "\t");
    battle.Boxes(row);
    ControlResult& result = battle.EndAndSettle(false);
    EXPECT_EQ(result.curResultMode, GLootBox::Mode::Lose);
    EXPECT_EQ(result.rankIcon, "rankC");
    EXPECT_EQ(result.wonChestShown, loseWeight > 0);
    EXPECT_EQ(result.lostChestShown, loseWeight == 0);
    // A chest won by losing lands in the slot like any other, locked and waiting for its unlock to
    // be started.
    EXPECT_EQ(battle.StateOf(0), loseWeight > 0 ? Data::STATE_NONE : -1);
  }
}

TEST(WorldOpsChest, AFullRowOfSlotsLosesTheChest) {
  WorldOpsBattle battle;
  battle.Boxes(BoxRow(1, 2, 2, 10, 100, -1, -1, 0, 0, 10));
  // Fills the three slots beforehand, so the draw may succeed but the chest has nowhere to go.
  for (int i = 0; i < 3; ++i) battle.manager->AddLootBox(*battle.Box(1), false);
  ControlResult& result = battle.EndAndSettle(true);
  EXPECT_EQ(result.chestSlot, -1);
  EXPECT_FALSE(result.wonChestShown);
  EXPECT_FALSE(result.lostChestShown) << "a win never shows the lost chest";
}

}  // namespace
}  // namespace VIrizuzu::test
