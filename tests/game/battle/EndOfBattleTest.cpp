// Rewards, corpses, kills and escapes reaching the battle's counters, and the battle's one ending.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Harness.h"
#include "engine/core/Messages.h"
#include "game/battle/BattleScene.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"
#include "game/battle/Gameplay.h"
#include "game/online/UserData.h"

using namespace VIrizuzu;

namespace {

// The value is narrowed to eight bits, so a test should stay within 0 to 255. The number is kept
// at full width.
std::shared_ptr<ConfigLuckyMissionGiftRecord> Gift(eTypeLuckyGift type, int value, int number) {
  auto gift = std::make_shared<ConfigLuckyMissionGiftRecord>();
  gift->typeGift = type;
  gift->value = static_cast<uint8_t>(value);
  gift->number = number;
  return gift;
}

// Each row built here fails on escapes with an allowance of three unless the test overwrites it.
// The zombie argument names the wanted kind and matters to the by-type challenge; the others can
// leave it at zero.
ConfigChallengeMissionRecord Challenge(ChallengeType type, int count, int zombie = 0) {
  ConfigChallengeMissionRecord row;
  row.challengetype = static_cast<uint8_t>(type);
  row.count = count;
  row.zombie = static_cast<uint16_t>(zombie);
  row.failedcondition = static_cast<int32_t>(ChallengeFailedCondtion::ZombieEscape);
  row.failedconditionparam = 3;
  return row;
}

}  // namespace

TEST(Rewards, MergeByKindAndValue) {
  Gameplay g;
  g.AddWaveReward(Gift(eTypeLuckyGift::Boost, 2, 1));  // dropped: no lists before set-up
  EXPECT_FALSE(g.waveRewards.has_value());
  // The reward lists are optional and do not exist until ClearRewards creates them, so a gift that
  // comes earlier is lost without an error.
  g.ClearRewards();
  g.AddWaveReward(Gift(eTypeLuckyGift::Boost, 2, 1));
  g.AddWaveReward(Gift(eTypeLuckyGift::Boost, 2, 1));
  g.AddWaveReward(Gift(eTypeLuckyGift::Boost, 3, 1));
  g.AddWaveReward(Gift(eTypeLuckyGift::Consumable, 2, 5));
  // Four gifts make three entries: the two boosts of value 2 merge, the boost of value 3 stands
  // apart, and the consumable stays separate although its value is 2 as well.
  ASSERT_EQ(g.waveRewards->size(), 3u);
  // Two single boosts merged into a number of 2. The five consumables of the same value are not
  // added in.
  EXPECT_EQ(g.GetWaveRewardPermanentBoost(2), 2);
  EXPECT_EQ(g.GetWaveRewardPermanentBoost(3), 1);
  EXPECT_EQ(g.GetWaveRewardPermanentBoost(4), 0);
  // Wave rewards do not flow into the total by themselves; the total has its own way in.
  EXPECT_TRUE(g.totalReward->empty());

  g.AddTotalReward(Gift(eTypeLuckyGift::GameMoney, 0, 7));
  g.DoubleTotalReward();
  EXPECT_EQ(g.totalReward->front()->number, 14);
}

TEST(Corpses, AtMostSixAndNeverTheBurstingKindsOrBosses) {
  Gameplay g;
  for (const ZombieModel m : {ZombieModel::Venom, ZombieModel::Boomer, ZombieModel::Toad, ZombieModel::Scientist}) {
    EXPECT_FALSE(g.KeepCorpse(static_cast<int32_t>(m), false)) << static_cast<int>(m);
  }
  EXPECT_FALSE(g.KeepCorpse(1, true));
  // Four corpses of kind 1 and two of kind 17 fill the six places. The limit is on the sum, not on
  // each kind, so the next one is refused although neither kind has reached six.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(g.KeepCorpse(i < 4 ? 1 : 17, false));
  EXPECT_FALSE(g.KeepCorpse(1, false));
  EXPECT_EQ(g.total_corpses, 6);
  EXPECT_EQ(CountOf(g.num_corpses, 1), 4);
  EXPECT_EQ(CountOf(g.num_corpses, 17), 2);
}

TEST(LastShotSniper, NeedsFifteenUnitsAndTheSniperGun) {
  Gameplay g;
  g.totalZombie = 5;
  // With 4 of 5 destroyed, one more death is the last. That is why the row with no dead is refused
  // even at 30 units, while 15.0 passes and 14.9 does not.
  g.currentZombieDestroyed = 4;
  const struct {
    float distance;
    int gun;
    int dead;
    bool expected;
  } cases[] = {{14.9f, 17, 1, false}, {15.0f, 17, 1, true}, {15.0f, 3, 1, false}, {30.0f, 17, 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(g.ShouldActionLastShotSniper(c.dead, {}, c.distance, c.gun), c.expected)
        << c.distance << " gun " << c.gun;
  }
}

TEST(LastShotSniper, KillByTypeCountsTheWantedKind) {
  Gameplay g;
  g.challengeChecker.emplace();
  g.challengeChecker->Init(Challenge(ChallengeType::KillZombieByType, 3, 17), false);
  // One of the three wanted kills is done, so this shot must bring two. {17, 1} reaches 2 of 3 and
  // is refused; {17, 17} reaches 3.
  g.challengeChecker->KillZombieByType = 1;
  EXPECT_FALSE(g.ShouldActionLastShotSniper(2, {17, 1}, 20.0f, 17));
  EXPECT_TRUE(g.ShouldActionLastShotSniper(2, {17, 17}, 20.0f, 17));
}

TEST(EndOfBattle, WinAndLoseEndTheBattleOnce) {
  {
    Gameplay g;
    EXPECT_TRUE(g.Win(""));
    // The first ending stands: a second win and a later loss are both refused, and the loss flag
    // stays down.
    EXPECT_FALSE(g.Win(""));
    EXPECT_FALSE(g.Lose(""));
    EXPECT_FALSE(g.showlosegame);
  }
  {
    Gameplay g;
    EXPECT_TRUE(g.Lose(""));
    EXPECT_FALSE(g.Lose(""));
    EXPECT_FALSE(g.Win(""));
    EXPECT_FALSE(g.showwingame);
  }
  {
    Gameplay g;
    g.isPlayCutScene = true;
    // A win refused during a cut-scene does not use up the battle's one ending, so it goes through
    // once the scene is over.
    EXPECT_FALSE(g.Win(""));
    g.isPlayCutScene = false;
    EXPECT_TRUE(g.Win(""));
  }
}

TEST(Kills, ChallengeCountersWinAtTheTarget) {
  const struct {
    ChallengeType type;
    int killed;
    int wins;
  } cases[] = {{ChallengeType::KillAnyZombie, 1, 2}, {ChallengeType::FindAndKill, 1, 2},
               {ChallengeType::KillZombieByType, 17, 2}, {ChallengeType::Survive, 1, 0}};
  for (const auto& c : cases) {
    Gameplay g;
    g.UseChallenge = true;
    // Ten zombies in all keep three kills well short of clearing the field, so the expected win
    // has to come from the challenge's own counter.
    g.totalZombie = 10;
    g.challengeChecker.emplace();
    g.challengeChecker->Init(Challenge(c.type, 2, 17), false);
    g.ReallyDead(1, false);      // only counts for the any-kind challenges
    // For the by-type row the first death, of kind 1, adds nothing, and these two of kind 17 reach
    // the target of 2. The survive row has no kill target to reach, so its deaths do not win.
    g.ReallyDead(c.killed, false);
    g.ReallyDead(c.killed, false);
    EXPECT_EQ(g.showwingame, c.wins > 0) << static_cast<int>(c.type);
    // The battle's own count takes in all three deaths, whatever kind the challenge is after.
    EXPECT_EQ(g.currentZombieDestroyed, 3);
  }
}

TEST(Kills, WithoutAChallengeCheckerKillsStillCount) {
  Gameplay g;
  // The mission type alone announces a challenge here and the checker is absent. Counting must not
  // rely on it being there.
  g.missionType = MissionType::Challenge;
  g.ReallyDead(1, false);
  EXPECT_EQ(g.currentZombieDestroyed, 1);
  EXPECT_FALSE(g.showwingame);
}

TEST(Kills, WithABossOnTheFieldOrdinaryDeathsDoNotCountOrEndWaves) {
  Gameplay g;
  g.numberWaveBattle = 1;
  g.gamePlayWaves.resize(1);
  g.currWaveBattle = 0;
  g.currZombieActive = 1;
  // The second argument says that a boss is on the field. Such a death is left out of the
  // destroyed count.
  g.ReallyDead(1, true);
  EXPECT_EQ(g.currentZombieDestroyed, 0);
  EXPECT_FALSE(g.ZombieDestroyed(1, true));
  // The removal is still booked, 1 - 1 = 0, although an empty field does not end the wave while
  // the boss is there.
  EXPECT_EQ(g.currZombieActive, 0);
}

TEST(Kills, TheLastRemovalEndsTheWave) {
  Gameplay g;
  g.numberWaveBattle = 2;
  g.gamePlayWaves.resize(2);
  g.currWaveBattle = 0;
  g.gamePlayWaves[0].remainZombie = 1;
  g.currZombieActive = 2;
  // A wave ends when nobody is active and nobody is left to spawn. This removal leaves one of
  // each; the next one, with the spawn count at zero, empties both.
  EXPECT_FALSE(g.ZombieDestroyed(1, false));  // one still to spawn
  g.gamePlayWaves[0].remainZombie = 0;
  EXPECT_TRUE(g.ZombieDestroyed(1, false));
  // Nothing was spawned in this test, so the two removals take the count of kind 1 from 0 to -2:
  // it is not held at zero.
  EXPECT_EQ(CountOf(g.activeZombieCounts, 1), -2);
  // Waves are numbered from 0, so 2 is one past the last of two.
  g.currWaveBattle = 2;
  EXPECT_FALSE(g.ZombieDestroyed(1, false));  // no running wave
}

TEST(Escapes, LowerTheAllowance) {
  Gameplay g;
  g.ZombieEscape();  // no checker: nothing
  g.challengeChecker.emplace();
  g.challengeChecker->Init(Challenge(ChallengeType::ClearTheMap, 1), false);
  g.ZombieEscape();
  // The allowance starts at 3 and one escape has counted. The escape before the checker existed
  // left no debt.
  EXPECT_EQ(g.challengeChecker->failedParam, 2);
}

// A PvP match counts down on the game's device clock, even while the battle is paused; a survive
// challenge only by what the battle takes off.
TEST(ChallengeChecker, PvpRunsOnTheDeviceClock) {
  // The manual clock moves just when told to, and the scoped one puts it in the device clock's
  // place for the rest of the test.
  hm::ManualClock device{hm::UnixSecondsToTicks(1'800'000'000)};
  hm::ScopedClock scoped(device);
  ChallengeChecker pvp;
  pvp.Init(Challenge(ChallengeType::Survive, 120), true);
  // For a match this call has no effect: the time left comes from the clock, 120 - 30.5 = 89.5,
  // and not from a stored count.
  pvp.SetSurviveTime(5);
  device.AdvanceSeconds(30.5);
  EXPECT_NEAR(pvp.SurviveTime(), 89.5f, 1e-3);

  ChallengeChecker survive;
  survive.Init(Challenge(ChallengeType::Survive, 60), false);
  survive.SetSurviveTime(12.5f);
  // Two hours on the device clock leave the stored 12.5 seconds as they were.
  device.AdvanceSeconds(7200);
  EXPECT_FLOAT_EQ(survive.SurviveTime(), 12.5f);

  const ChallengeChecker none;
  EXPECT_EQ(none.challengeType, ChallengeType::ClearTheMap);
  EXPECT_FLOAT_EQ(none.CountTarget, 0.0f);
}

TEST(Challenge, WithoutASelectionThePlainCheckerStands) {
  Gameplay g;
  g.SetupChallengeChecker(0, nullptr, nullptr, false);
  ASSERT_TRUE(g.challengeChecker.has_value());
  EXPECT_EQ(g.challengeChecker->challengeType, ChallengeType::ClearTheMap);
  g.missionType = MissionType::Challenge;
  // A checker that nobody selected has no goal, so a kill must not count as reaching one.
  g.ReallyDead(1, false);
  EXPECT_FALSE(g.showwingame);
  EXPECT_TRUE(g.Lose(""));  // and the run of challenge battles is left alone
}

TEST(Challenge, LogsCountBattlesInARowWithOneGun) {
  Gameplay g;
  DataNetworkTransfer::UserData profile;
  g.UpdateForChallengeLogs("Rifle", profile);  // not a challenge battle
  // Outside a challenge battle the profile is left untouched. Afterwards two battles with the
  // rifle count 2, and changing to the shotgun starts again at 1, since that battle is itself the
  // first of a new run.
  EXPECT_TRUE(profile.challengeMode_curGunName.empty());
  g.missionType = MissionType::Challenge;
  g.UpdateForChallengeLogs("Rifle", profile);
  g.UpdateForChallengeLogs("Rifle", profile);
  EXPECT_EQ(profile.challengeMode_curbattleCounter, 2);
  g.UpdateForChallengeLogs("Shotgun", profile);
  EXPECT_EQ(profile.challengeMode_curGunName, "Shotgun");
  EXPECT_EQ(profile.challengeMode_curbattleCounter, 1);
}

TEST(ChallengeObjective, SurvivingTheCountWinsAndTheLastEscapeLoses) {
  Gameplay survive;
  survive.challengeChecker.emplace();
  survive.challengeChecker->Init(Challenge(ChallengeType::Survive, 30), false);
  // After 29 steps of one second one second is left, and the thirtieth step brings the win. No
  // player is set here, and the count runs all the same.
  for (int i = 0; i < 29; ++i) survive.UpdateChallengeObjective(1.0f);
  EXPECT_FALSE(survive.BattleOver());
  survive.UpdateChallengeObjective(1.0f);
  EXPECT_TRUE(survive.showwingame) << "thirty seconds survived";

  Gameplay escape;
  escape.challengeChecker.emplace();
  ConfigChallengeMissionRecord row = Challenge(ChallengeType::ClearTheMap, 1);
  row.failedconditionparam = 2;
  escape.challengeChecker->Init(row, false);
  escape.ZombieEscape();
  // An escape just lowers the allowance, 2 to 1 and later 1 to 0. The loss is decided by the next
  // objective update, so each escape needs one after it.
  escape.UpdateChallengeObjective(0.1f);
  EXPECT_FALSE(escape.BattleOver());
  escape.ZombieEscape();
  escape.UpdateChallengeObjective(0.1f);
  EXPECT_TRUE(escape.showlosegame) << "an allowance of two is lost at the second escape";
}

namespace {

// A battle inside a running scene, with the system knowing a living player. Tests that depend on
// the player's life, the clock, the map or messages use it; the plain ones above make a bare
// Gameplay.
class BattleEnd : public ::testing::Test {
 protected:
  // Members are built in the order they are declared and destroyed in reverse. The harness must
  // stay first, because the objects below are created from it.
  hm::Harness harness;
  HSystem* system = harness.Create("HSystem")->AddComponent<HSystem>();
  Gameplay* gameplay = harness.Create("Gameplay")->AddComponent<Gameplay>();
  PlayerController* player = harness.Create("Player")->AddComponent<PlayerController>();

  void SetUp() override {
    RegisterBattleComponents();
    system->player = player;
    player->curHP(100);
    gameplay->currBattle = std::make_shared<BattleConfig>();
    gameplay->currBattle->battleInfoID = 42;
  }
};

}  // namespace

// A survive challenge counts down only while the player lives: the revive countdown is not survived.
TEST_F(BattleEnd, SurviveCountsOnlyWhileThePlayerLives) {
  gameplay->UseChallenge = true;
  gameplay->challengeChecker.emplace();
  gameplay->challengeChecker->Init(Challenge(ChallengeType::Survive, 2), false);
  gameplay->challengeChecker->failedCondition = ChallengeFailedCondtion::None;
  player->curHP(0);
  // Five seconds would more than use up the two that remain, yet nothing is taken off while the
  // health is 0.
  gameplay->UpdateChallengeObjective(5.0f);
  EXPECT_FLOAT_EQ(gameplay->challengeChecker->SurviveTime(), 2.0f);
  EXPECT_FALSE(gameplay->showwingame);
  player->curHP(50);
  gameplay->UpdateChallengeObjective(2.0f);
  EXPECT_TRUE(gameplay->showwingame);
}

// A PvP match runs on the device clock, not the frame's time, and is won when it runs out; a
// survive challenge spends its own count.
TEST_F(BattleEnd, ThePvPMatchRunsOnTheClock) {
  gameplay->challengeChecker.emplace();
  gameplay->challengeChecker->Init(Challenge(ChallengeType::Survive, 60), true, hm::Clock::UtcTicks());
  // A frame of 100 seconds is longer than the whole match of 60 and still takes nothing from it.
  gameplay->UpdateChallengeObjective(100.0f);
  EXPECT_FALSE(gameplay->showwingame) << "frame time does not end a match";
  EXPECT_GT(gameplay->challengeChecker->SurviveTime(), 59.0f);
  // Moving the start back by 61 seconds puts the end one second into the past, so the update wins
  // even with a frame time of zero.
  gameplay->challengeChecker->timeStarted -= 61 * hm::kTicksPerSecond;
  gameplay->UpdateChallengeObjective(0.0f);
  EXPECT_TRUE(gameplay->showwingame);
}

// A normal battle's end, won or lost, tells the map which battle was just played; wins are counted.
TEST_F(BattleEnd, TheMapLearnsTheBattlePlayedAndWinsAreCounted) {
  const struct {
    MissionType kind;
    bool win;
    int32_t passed, wins;
  } cases[] = {{MissionType::Normal, true, 42, 1}, {MissionType::Normal, false, 42, 0},
               {MissionType::Endless, true, -1, 1}};
  for (const auto& c : cases) {
    // A battle can end once, so each case needs a Gameplay of its own. They share the battle
    // numbered 42.
    Gameplay g;
    g.currBattle = gameplay->currBattle;
    g.missionType = c.kind;
    system->crtPassedMissionId = -1;
    // The win counter is static and keeps growing through the cases, hence the difference and not
    // the value itself. An endless win counts there but leaves the map's -1 alone.
    const int32_t before = HSystem::countWinMissionCurSection;
    EXPECT_TRUE(c.win ? g.Win("") : g.Lose(""));
    EXPECT_EQ(system->crtPassedMissionId, c.passed) << static_cast<int>(c.kind) << c.win;
    EXPECT_EQ(HSystem::countWinMissionCurSection - before, c.wins);
  }
}

// A loss with the player dead turns the death camera (no attacker: its lose clip); alive, it stays.
TEST_F(BattleEnd, ALossTurnsTheDeathCameraOnlyForADeadPlayer) {
  auto* camera = harness.Create("Camera")->AddComponent<CameraAnim>();
  player->cameraAnim = camera;
  player->curHP(0);
  EXPECT_TRUE(gameplay->Lose(""));
  EXPECT_EQ(camera->lastPlayed, CameraAnim::PlayerLose);
}

// A cut-scene holds the win back; the delayed win ends the hold and wins after its time.
TEST_F(BattleEnd, TheDelayedWinClearsTheCutScenesHold) {
  gameplay->isPlayCutScene = true;
  EXPECT_FALSE(gameplay->Win(""));
  // The win is requested by message name, with the delay in seconds as its argument. Ten steps of
  // 0.05 make 0.5 s, too early; twelve more make 1.1 s, past the delay.
  hm::SendMessage(gameplay->sceneObject(), "WinDelay", 1.0f);
  harness.Step(10, 0.05f);
  EXPECT_FALSE(gameplay->showwingame);
  harness.Step(12, 0.05f);
  EXPECT_FALSE(gameplay->isPlayCutScene);
  EXPECT_TRUE(gameplay->showwingame);
}
