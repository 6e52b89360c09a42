// What the battle, the result, the shop and the map report moves the quests, the daily tasks and
// the achievements they must, and no others: each case goes through the game's own reporter (the
// zombie, the battle's zombie services, the result's reports, the shop's panel, the map's level-up)
// and compares every counter of the three managers before and after.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/Time.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigZombie.h"
#include "game/config/LevelTables.h"
#include "game/config/QuestTables.h"
#include "game/map/MapLevelUp.h"
#include "game/map/UnlockItemUI.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/HAchievementManager.h"
#include "game/quests/QuestManager.h"
#include "game/startup/Wiring.h"
#include "game/zombies/ZombieBase.h"
#include "tests/game/zombies/ZombieDoubles.h"
#include "game/zombies/ZombieServices.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/game/shop/ShopFixture.h"

namespace VIrizuzu::test {
namespace {



// Both numbers appear as object ids in the tables below. They differ so that upgrading a gun
// cannot be mistaken for killing a boss with one.
constexpr int kBossGun = 7, kUpgradedGun = 1;

// Fills the IdObject cell, which AchievementRow leaves empty; an object of 0 leaves it empty here
// as well. The platform id and loop cells stay blank.
std::string Achievement(int id, int type, int target, int object = 0) {
  return std::to_string(id) + "\t1001\t1101\t" + std::to_string(type) + "\t" + std::to_string(target) + "\t" +
         std::to_string(target) + "\t" + (object ? std::to_string(object) : "") + "\t\t\t5\tach\t1\tfalse\t\t\n";
}

using Counters = std::map<std::string, int>;

// Keeps one live counter for each kind of goal under test, so that a case can compare all of them
// at once. The order in the constructor matters: the tables are installed before the managers'
// Init, and the hand-made records go in after it.
class ReportsInPlayTest : public ShopTest {
 protected:
  ReportsInPlayTest() {
    // Connects the game's own zombie and battle services to this system; without that the reports
    // made below would not reach the managers under test.
    WireZombies(sys());
    WireBattle(sys());
    UseTableText<ConfigQuestMission>("configquestmission", "missionId\tnumberOfSkull\ttotalReward\n1\t10\t300\n0\t1\t10\n");
    std::string levels = "level\tidNameRank\texp\tmaxAPReward\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n";
    // 21 rows of 100 experience each, enough for a profile to go from level 19 to 20.
    for (int level = 1; level <= 21; ++level) levels += std::to_string(level) + "\t9001\t100\t0\t0\t0\t0\t\t0\n";
    UseTableText<ConfigLevelUp>("configlevelup", levels);
    // Quest id -> kind and object (-1: any object).
    const std::map<int, std::pair<int, int>> quests{{1, {12, -1}}, {2, {18, 1}},  {3, {13, -1}}, {4, {38, -1}},
                                                    {5, {16, -1}}, {6, {17, -1}}, {7, {48, -1}}, {8, {45, -1}},
                                                    {9, {10, -1}}, {10, {11, -1}}, {11, {6, kUpgradedGun}},
                                                    {12, {19, 1}}, {13, {9, -1}}, {14, {20, -1}},
                                                    {15, {22, -1}}, {16, {40, -1}}};
    std::string rows;
    // A target of 99 is far above what the cases add up to, so no quest completes midway and no
    // count is capped.
    for (const auto& [id, kind] : quests) rows += QuestRow(id, kind.first, 99, kind.second);
    UseTableText<ConfigQuest>("configquest", kQuestHeader + rows);
    UseTableText<ConfigAchievement>(
        "configachievement",
        kAchievementHeader + Achievement(1, 1, 50) + Achievement(2, 2, 5) + Achievement(3, 5, 100) +
            Achievement(4, 7, 20) + Achievement(5, 8, 50) + Achievement(6, 9, 30) + Achievement(7, 11, 30, 1) +
            Achievement(8, 13, 2, kBossGun) + Achievement(9, 15, 3) + Achievement(10, 19, 1, kUpgradedGun) +
            Achievement(11, 20, 30) + Achievement(12, 21, 15) + Achievement(13, 22, 50) + Achievement(14, 23, 50) +
            Achievement(15, 100 + kUpgradedGun, 99));
    sys().isMaxRank = false;
    sys().userData.level = 5;
    sys().achievementManager().Init();
    sys().userData.questMissionData.reset();
    sys().questManager().Init();
    // Init draws just three quests, so the rest of the sixteen are added by hand, and each kind in
    // the table has a record to move.
    for (const auto& [id, kind] : quests) (*sys().userData.questMissionData)[id] = *QuestRecords::createQuestData(id);
    // Drops whatever the list held, so that each of the nine kinds below appears once and its type
    // can serve as a key.
    sys().userData.dailyQuestData.clear();
    for (int type : {3, 4, 5, 28, 35, 38, 46, 47, 48}) {
      sys().userData.dailyQuestData.push_back(
          DailyQuestRecords::createDailyQuestData(type, 1302, -1, 99, 0, 0, 10, 0, 1, 0));
    }
    gameplay = harness.Create("Battle")->AddComponent<Gameplay>();
  }

  // Quests are keyed by id, achievements and daily tasks by kind, so equal numbers need not mean
  // the same goal: "quest 4" is the row of type 38, while "daily 38" moves when a gun is upgraded.
  Counters Read() {
    Counters now;
    for (const auto& [id, quest] : *sys().userData.questMissionData) now["quest " + std::to_string(id)] = quest.currCounter;
    for (const auto& [kind, value] : *sys().userData.currAchievementData) {
      now["achievement " + std::to_string(static_cast<int>(kind))] = value;
    }
    for (const auto& task : sys().userData.dailyQuestData) now["daily " + std::to_string(task.questType)] = task.curCounter;
    return now;
  }

  template <class T>
  T* Zombie(ZombieModel kind) {
    T* zombie = harness.Create("Zombie")->AddComponent<T>();
    // The kind is the one field set in the row; the others keep their defaults.
    auto row = std::make_shared<ZombieRecord>();
    row->zombieType = static_cast<uint16_t>(kind);
    zombie->zombieConfig = row;
    return zombie;
  }

  // Equal shots and hits make a win without a miss. The win's own report comes first and then the
  // one shared by both outcomes, told here that no loss took place.
  void Win(int shots, int hits) {
    gameplay->numberOfShootedAmmo = shots;
    gameplay->numberOfShootedAmmoOnZombie = hits;
    BattleQuestReports::Current().ResultWin(sys(), *gameplay, ResultReports::WinFacts{});
    BattleQuestReports::Current().ResultEither(*gameplay, false);
  }

  void BossDies(std::vector<int32_t> guns) {
    // Cleared each time because the same Gameplay serves all the cases, and each of them needs a
    // battle whose boss has not been killed yet.
    gameplay->isKilledBoss = false;
    gameplay->listGunFireInBattle = std::move(guns);
    ZombieServices::Current().ReallyDead(*Zombie<BossDouble>(ZombieModel::Rocky));
  }

  // With the game's own inventory services, whose counts go to the managers.
  void UpgradeToTheTop(int gun) {
    Select(gun);
    // One level below the top, so that a single upgrade reaches it.
    sys().InventoryUpdate(gun, Info().maxLevel - 1);
    sys().userData.gameMoney = 1000;
    // The shop fixture's recording services are taken out for the upgrade alone and put back
    // straight after it, so the other cases run with the setup they expect.
    InventoryServices* recording = sys().inventoryServices;
    sys().inventoryServices = nullptr;
    Info().UpgradeThisItemOK();
    sys().inventoryServices = recording;
  }

  Gameplay* gameplay = nullptr;
};

TEST_F(ReportsInPlayTest, EachReportMovesItsCountersAndNoOthers) {
  struct Case {
    const char* what;
    std::function<void()> report;
    Counters moved;  // counter -> how much it rises
  };
  ZombieServices& zombies = ZombieServices::Current();
  Select(kUpgradedGun);
  const int top = Info().maxLevel;
  // With a single level there would be no upgrade left to make, and the case for it would prove
  // nothing.
  ASSERT_GT(top, 1);
  // The cases share one profile and run in this order, so the totals keep growing; each case lists
  // just its own rises. An empty list means that nothing may move.
  const Case cases[] = {
      {"a walker shot dead",
       [&] { Zombie<WalkerDouble>(ZombieModel::Homeless)->Dead(ZombiePart::BodyUpper, AnimSkill::None, AnimStrength::Normal); },
       {{"quest 1", 1}, {"quest 2", 1}, {"quest 8", 1}, {"quest 14", 1}, {"achievement 1", 1}, {"achievement 11", 1},
        {"daily 47", 1}}},
      {"a dog shot dead: not the walker's kind",
       [&] { Zombie<WalkerDouble>(ZombieModel::Dog)->Dead(ZombiePart::BodyUpper, AnimSkill::None, AnimStrength::Normal); },
       {{"quest 1", 1}, {"quest 8", 1}, {"quest 14", 1}, {"achievement 1", 1}, {"daily 47", 1}}},
      {"a walker killed by a head hit",
       [&] { Zombie<WalkerDouble>(ZombieModel::Homeless)->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal); },
       {{"quest 1", 1}, {"quest 2", 1}, {"quest 8", 1}, {"quest 12", 1}, {"quest 14", 1}, {"achievement 1", 1},
        {"achievement 11", 1}, {"daily 47", 1}}},
      {"a walker burnt by the fire ability: no gun kill",
       [&] {
         // The skill passed last marks the kill as the ability's work: quest 15 moves, while
         // quests 8 and 14, which rise for a walker shot dead, stay where they are.
         Zombie<WalkerDouble>(ZombieModel::Homeless)
             ->Dead(ZombiePart::BodyUpper, AnimSkill::Fire, AnimStrength::Normal, Skill_Type::Fire);
       },
       {{"quest 1", 1}, {"quest 2", 1}, {"quest 15", 1}, {"achievement 1", 1}, {"achievement 11", 1}, {"daily 47", 1}}},
      {"a walker shot dead while the player's health is low",
       [&] {
         // The flag adds quest 16 to what the same shot moves otherwise. It is put back at once,
         // since the later cases use the same Gameplay.
         gameplay->isPlayerLowHP = true;
         Zombie<WalkerDouble>(ZombieModel::Homeless)->Dead(ZombiePart::BodyUpper, AnimSkill::None, AnimStrength::Normal);
         gameplay->isPlayerLowHP = false;
       },
       {{"quest 1", 1}, {"quest 2", 1}, {"quest 8", 1}, {"quest 14", 1}, {"quest 16", 1}, {"achievement 1", 1},
        {"achievement 11", 1}, {"daily 47", 1}}},
      {"two head shots in a row",
       [&] {
         // Two reports of one each, so each head-shot counter listed must rise by 2, including
         // those that count within a battle or in a row.
         zombies.Tally(ZombieTally::HeadShot, 1);
         zombies.Tally(ZombieTally::HeadShot, 1);
       },
       {{"quest 3", 2}, {"quest 4", 2}, {"achievement 5", 2}, {"achievement 8", 2}, {"achievement 21", 2}, {"daily 48", 2}}},
      {"an arm shot off", [&] { zombies.Tally(ZombieTally::ArmLost, 1); },
       {{"quest 5", 1}, {"achievement 22", 1}, {"daily 5", 1}}},
      {"a leg shot off", [&] { zombies.Tally(ZombieTally::LegLost, 1); },
       {{"quest 6", 1}, {"achievement 23", 1}, {"daily 4", 1}}},
      {"a shield shot off", [&] { zombies.Tally(ZombieTally::ShotOffShield, 1); }, {{"quest 7", 1}}},
      {"a kill by a hit that was no head shot", [&] { zombies.Tally(ZombieTally::KillNoHeadshot, 1); }, {{"daily 3", 1}}},
      {"one shot with three heads",
       [&] {
         // The check starts from the current frame, and 20 frames are stepped before the counters
         // are read, so a report that comes after the call is still seen. The task rises by the
         // number of heads, 3, and not by one per shot.
         auto* hud = harness.Create("MainUIEvent")->AddComponent<MainUIEvent>();
         gameplay->countZBHeadShotAtOneShot = 3;
         hud->countFrameCheckShot = hm::Time::frameCount();
         hud->UpdateCheckZombieDeadAtOneShot();
         harness.Step(20, 0.02f);
       },
       {{"daily 28", 3}}},
      {"a win without a miss", [&] { Win(10, 10); },
       {{"quest 9", 1}, {"achievement 7", 1}, {"achievement 9", 1}, {"daily 35", 1}}},
      {"a win with a miss", [&] { Win(10, 9); }, {{"quest 9", 1}, {"achievement 7", 1}, {"daily 35", 1}}},
      {"a loss", [&] { BattleQuestReports::Current().ResultLoss(sys()); }, {{"quest 10", 1}}},
      {"a boss killed with the boss gun alone", [&] { BossDies({kBossGun}); }, {{"achievement 13", 1}}},
      {"a boss killed with the boss gun and another", [&] { BossDies({kBossGun, 2}); }, {}},
      {"a boss killed without a gun", [&] { BossDies({}); }, {{"achievement 15", 1}}},
      {"a boss leaving the battle", [&] { Zombie<BossDouble>(ZombieModel::Rocky)->Despawn(false); }, {{"achievement 2", 1}}},
      {"a gun upgraded to its top level", [&] { UpgradeToTheTop(kUpgradedGun); },
       {{"quest 11", 1}, {"achievement 19", 1}, {"achievement 101", top}, {"daily 38", 1}}},
      {"a battle started", [&] { BattleQuestReports::Current().BattleStarted(); }, {{"quest 13", 1}}},
      {"a rank-up to level 7",
       [&] {
         // The popup last knew level 5 and the profile is now at 7. Both counters go from 0 to 7
         // because they take the level reached and not the two levels gained.
         auto* popup = harness.Create("UnlockItemUI")->AddComponent<UnlockItemUI>();
         popup->curLevel = 5;
         sys().userData.level = 7;
         popup->LevelChange();
       },
       {{"achievement 20", 7}, {"daily 46", 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The score and the head-shot count belong to a battle, so they are cleared before the
    // snapshot; otherwise one case could affect what the next one reports.
    ControlResult::ResetScore();
    gameplay->CounterHeadShotPerBattle = 0;
    const Counters before = Read();
    c.report();
    Counters want = before;
    for (const auto& [counter, rise] : c.moved) {
      // Checked before the addition, because indexing the map with a mistyped name would quietly
      // create that counter.
      ASSERT_TRUE(want.contains(counter)) << counter;
      want[counter] += rise;
    }
    // Comparing the whole maps also catches a counter that moved without being listed, and one
    // that appeared during the report.
    EXPECT_EQ(Read(), want);
  }
}

// The head shots of one battle start over with the next battle's data; a completed quest keeps its
// progress.
TEST_F(ReportsInPlayTest, ABattlesSetUpStartsThePerBattleQuestsOver) {
  // Quest 4 is of type 38, a kind whose count has to be reached within one battle.
  ZombieServices::Current().Tally(ZombieTally::HeadShot, 1);
  ASSERT_EQ(sys().questManager().GetQuestData(4)->currCounter, 1);
  // Taken as a baseline, so the check below holds whatever count the record starts with.
  const int offersBefore = sys().questManager().GetQuestData(4)->oneTimeOffer;
  // Setting up the battle's data clears the count, while starting the battle is what adds to the
  // skip offer. They are two separate reports, made here in the order of play.
  BattleQuestReports::Current().BattleDataSetUp();
  EXPECT_EQ(sys().questManager().GetQuestData(4)->currCounter, 0);
  BattleQuestReports::Current().BattleStarted();
  EXPECT_EQ(sys().questManager().GetQuestData(4)->oneTimeOffer, offersBefore + 1) << "one battle towards the skip offer";
}

TEST_F(ReportsInPlayTest, TheLevelReachedByExperienceReachesTheAchievementMonitor) {
  sys().userData.level = 19;
  // 100 experience is exactly what the row for level 19 asks for, so the profile moves up one
  // level and no further.
  sys().XP(100);
  // Called directly because it is the step that turns experience into a level and passes the new
  // level on.
  MapLevelUp().OnXPChange(sys());
  EXPECT_EQ(sys().userData.level, 20);
  // The name does not come from the table rows above, whose platform id cells are empty. Comparing
  // the whole list also shows that nothing else was unlocked on the way.
  EXPECT_EQ(sys().achievementManager().alreadyUnlockAchievement, std::vector<std::string>{"nothingcanstopme"});
}

}  // namespace
}  // namespace VIrizuzu::test
