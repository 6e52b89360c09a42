// The battle installs its side of the zombie services: what zombies report reaches its counters.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "game/battle/BattleZombieServices.h"
#include "game/battle/Gameplay.h"
#include "game/battle/abilities/SkillEffects.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigZombie.h"
#include "game/config/QuestTables.h"
#include "game/events/EventQuestManager.h"
#include "game/events/LazyEventController.h"
#include "game/shell/HSystem.h"
#include "game/startup/Wiring.h"
#include "game/config/registry/ConfigManager.h"
#include "game/zombies/Victim.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieBase.h"
#include "tests/game/zombies/ZombieDoubles.h"
#include "game/world/EffectPoolManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "support/LogCapture.h"

using namespace VIrizuzu;

namespace {

using test::BossDouble;
using test::WalkerDouble;

class BattleSeam : public ::testing::Test {
 protected:
  hm::Harness harness;
  HSystem* system = harness.Create("HSystem")->AddComponent<HSystem>();
  Gameplay* gameplay = nullptr;

  void SetUp() override {
    gameplay = harness.Create("Gameplay")->AddComponent<Gameplay>();
    gameplay->numberWaveBattle = 2;
    gameplay->gamePlayWaves.resize(2);
    gameplay->currWaveBattle = 0;
    gameplay->totalZombie = 3;
  }
  template <class T>
  T* Zombie() {
    return harness.Create("Zombie")->AddComponent<T>();
  }
};

}  // namespace

TEST_F(BattleSeam, KillsAndRemovalsReachTheBattle) {
  ASSERT_FALSE(ZombieServices::IsAtDefault());
  WalkerDouble* walker = Zombie<WalkerDouble>();
  gameplay->currZombieActive = 1;
  ZombieServices& services = ZombieServices::Current();
  services.ReallyDead(*walker);
  EXPECT_EQ(gameplay->currentZombieDestroyed, 1);
  EXPECT_TRUE(services.KeepCorpse(*walker));
  EXPECT_EQ(gameplay->total_corpses, 1);
  services.ZombieDestroyed(*walker);  // the wave's last: the next one begins
  EXPECT_EQ(gameplay->currWaveBattle, 1);
  EXPECT_EQ(services.MaxZombieSpawnInBattle(ZombieModel::Homeless), 0);
}

TEST_F(BattleSeam, TheBossLeavingWinsAndHoldsTheWaves) {
  WalkerDouble* walker = Zombie<WalkerDouble>();
  BossDouble* boss = Zombie<BossDouble>();
  system->boss = boss;
  gameplay->currZombieActive = 2;
  ZombieServices& services = ZombieServices::Current();
  services.ReallyDead(*walker);
  services.ZombieDestroyed(*walker);
  EXPECT_EQ(gameplay->currentZombieDestroyed, 0);
  EXPECT_EQ(gameplay->currWaveBattle, 0);
  EXPECT_FALSE(services.KeepCorpse(*boss));
  services.ZombieDestroyed(*boss);
  EXPECT_TRUE(gameplay->showwingame);
}

// The Protect challenge places its victim; it defends while a living zombie of the pool is nearer
// than 3 units (not before 2.5 s), its bar shows its blows, and its death loses the battle once.
TEST_F(BattleSeam, AProtectBattleIsLostWhenItsVictimDies) {
  RegisterZombieComponents();
  auto* pool = harness.Create("ZombiePoolManager")->AddComponent<ZombiePoolManager>();
  system->zombilePool = pool;
  harness.Step();  // the pool starts empty
  gameplay->SetupChallengeChecker(6, nullptr, ConfigManager::instance().configChallengeMission().get(), false);
  Victim* victim = gameplay->victims.Get();
  ASSERT_NE(nullptr, victim) << "challenge 6 protects npc 1";
  EXPECT_EQ(victim, ZombieServices::Current().BattleVictim());
  EXPECT_EQ(400, victim->TotalHP);

  WalkerDouble* walker = Zombie<WalkerDouble>();
  walker->livingState = ZombieLivingState::ZOMBIE_LIVING;
  walker->transform()->SetPosition(victim->transform()->position() + hm::Vector3{2.0f, 0.0f, 0.0f});
  pool->zombiesSpawned.emplace_back(walker);
  harness.Step(120);
  EXPECT_EQ(Victim::VictimStatus::Idle, victim->status) << "no look before 2.5 s";
  harness.Step(60);
  EXPECT_EQ(Victim::VictimStatus::Defend, victim->status);
  walker->transform()->SetPosition(victim->transform()->position() + hm::Vector3{0.0f, 0.0f, 3.0f});
  harness.Step(70);
  EXPECT_EQ(Victim::VictimStatus::Idle, victim->status) << "3 units away is not near";

  hm::test::LogCapture log;
  victim->DecreaseHP(100, walker);
  EXPECT_EQ(Victim::VictimStatus::Idle, victim->status) << "an idle victim is hurt without a reaction";
  EXPECT_TRUE(EffectPoolManager::instance()->diczbGO.contains(victim->sceneObject())) << "its bar shows";
  EXPECT_FALSE(gameplay->showlosegame);
  victim->DecreaseHP(308, walker);
  EXPECT_EQ(-8, victim->CurHP);
  victim->DecreaseHP(50, walker);
  EXPECT_EQ(-8, victim->CurHP) << "a dead victim takes no more blows";
  EXPECT_TRUE(gameplay->showlosegame);
  EXPECT_EQ(1, std::count_if(log.Lines().begin(), log.Lines().end(),
                             [](const auto& line) { return line.text == "battle: lost, VictimDead"; }));
}

// A head kill pays 10 gold and counts one head shot; in world ops it scores the difficulty's head-kill
// points as one, with its own popup.
TEST_F(BattleSeam, AWorldOpsHeadKillScoresItsPointsAsOneHeadShot) {
  struct WorldOps : LootBoxServices {
    bool IsWorldOpsBattle() const override { return true; }
    WorldOpsScores CurWorldOpsScores() const override { return {.killZombieScore = 3, .headKillBonus = 25}; }
  } worldOps;
  ControlResult::ResetScore();
  ZombieServices& services = ZombieServices::Current();
  const auto plain = services.HeadKill();
  EXPECT_EQ(ZombiePopup::HeadKill, plain.popup);
  EXPECT_EQ(10, plain.number);
  EXPECT_EQ(1, ControlResult::headShots);

  LootBoxServices::Install(&worldOps);
  const auto scored = services.HeadKill();
  LootBoxServices::Install(nullptr);
  EXPECT_EQ(ZombiePopup::HeadKillWorldOps, scored.popup);
  EXPECT_EQ(25, scored.number);
  EXPECT_EQ(2, ControlResult::headShots);
}

TEST_F(BattleSeam, LeavingTheBattleRestoresThePreviousServices) {
  auto* installed = &ZombieServices::Current();
  EXPECT_NE(dynamic_cast<BattleZombieServices*>(installed), nullptr);
  harness.world().Destroy(gameplay->sceneObject());
  harness.Step();
  EXPECT_TRUE(ZombieServices::IsAtDefault());
}

TEST_F(BattleSeam, HitTalliesReachTheBattleCounters) {
  ZombieServices& services = ZombieServices::Current();
  ControlResult::ResetScore();
  gameplay->countZBDeadAtOneShot = gameplay->countZBHeadShotAtOneShot = 0;
  services.Tally(ZombieTally::ShotHeadHit, 1);
  services.Tally(ZombieTally::HeadShot, 1);
  services.Tally(ZombieTally::HeadShot, 1);
  EXPECT_EQ(ControlResult::headShotContinuously, 2);
  services.Tally(ZombieTally::HeadRunReset, 0);
  EXPECT_EQ(ControlResult::headShotContinuously, 0);
  services.Tally(ZombieTally::KillByShot, 1);
  services.Tally(ZombieTally::Killed, 1);
  services.Tally(ZombieTally::HeadKill, 10);
  EXPECT_EQ(gameplay->countZBHeadShotAtOneShot, 1);
  EXPECT_EQ(gameplay->countZBDeadAtOneShot, 1);
  EXPECT_EQ(ControlResult::zombieKilled, 1);
  EXPECT_EQ(ControlResult::headShots, 1);
  bool crit = true;
  EXPECT_EQ(services.GunDamage(crit), 0);  // no player, no gun
  EXPECT_FALSE(crit);
}

// A dead boss wins the battle after its delay, and a boss's start swaps the progress bar for the
// boss bar, through the battle's side of the services.
TEST_F(BattleSeam, ABossBarAndADeadBossReachTheBattle) {
  auto* hud = harness.Create("MainUIEvent")->AddComponent<MainUIEvent>();
  hm::SceneObject* progress = harness.Create("Progress");
  hm::SceneObject* bar = harness.Create("BossBar");
  hud->boss = bar;
  bar->SetActive(false);
  ZombieServices::Current().ShowBossBar();
  EXPECT_TRUE(bar->activeSelf());
  (void)progress;

  BossDouble* boss = Zombie<BossDouble>();
  boss->PlayBoomEffect(2.5f);
  harness.Step(100, 0.02f);
  EXPECT_FALSE(system->isWin) << "not before the delay";
  harness.Step(30, 0.02f);
  EXPECT_TRUE(system->isWin);
}

// A boss's call for servants clears the running ones first; a camera clip without a player plays nothing.
TEST_F(BattleSeam, AServantCallReachesTheBattle) {
  ZombieServices& services = ZombieServices::Current();
  ASSERT_EQ(gameplay->currentZombieServantState, Gameplay::ZombieServant::None);
  services.CallServants();
  EXPECT_EQ(gameplay->currentZombieServantState, Gameplay::ZombieServant::KillAllZombieServant);
  services.PlayCameraClip(11);
}

// The singer's template comes from the local region bundle; a name that is not a plain word never
// reaches the file system.
TEST_F(BattleSeam, RegionZombiesComeFromTheLocalBundle) {
  ZombieServices& services = ZombieServices::Current();
  const auto singer = services.LoadRegionZombie("Harbour_zombies", "Z_Singer");
  ASSERT_TRUE(singer);
  EXPECT_TRUE(services.LoadRegionZombie("Harbour_zombies", "Z_Sailor"));
  EXPECT_TRUE(services.LoadRegionZombie("Zombie_boss_troll", "Z_Troll"));
  EXPECT_FALSE(services.LoadRegionZombie("Harbour_zombies", "Z_Troll")) << "not in the bundle";
  EXPECT_FALSE(services.LoadRegionZombie("No_such_bundle", "Z_Singer"));
  EXPECT_FALSE(services.LoadRegionZombie("../Bundles/Harbour_zombies", "Z_Singer"));
}

// The gun's lightning for a boss, and the animator bosses' templates from their local region bundles.
TEST_F(BattleSeam, TheAnimatorBossesFindLightningAndTemplates) {
  ZombieServices& services = ZombieServices::Current();
  ASSERT_EQ(HSystem::instance(), system);
  system->player = nullptr;
  EXPECT_EQ(services.LightningEffectPath(), "") << "no gun";
  EXPECT_TRUE(services.LoadRegionZombie("Slum_V1_zombies", "MaleZombieBoss1_NoAnimator"));
  EXPECT_TRUE(services.LoadRegionZombie("EVR_TrainStation_001_zombies", "Z_Boss_Butcher_NoAnimator"));
}

// A kill counts for the live event's tasks (behind the event gate) and, in a boss-challenge battle,
// adds its score to the profile and the battle's totals; a shot-off hat counts too.
TEST_F(BattleSeam, KillsReachTheEventTasksAndTheBossChallengeScore) {
  WireBattle(*system);  // the event's answers, as the start-up wires them
  auto row = std::make_shared<ZombieRecord>();
  row->zombieId = 32609;
  row->zombieType = 5;
  WalkerDouble* walker = Zombie<WalkerDouble>();
  walker->zombieConfig = row;
  auto quests = std::make_shared<ConfigEventQuest>();
  quests->LoadFromString("index\tquestType\tdescId\tobjId\tcounter\trate\tuseRank\tmoney\tgold\tmoneyBonus\tgoldBonus\n"
                         "0\t1\t1\t-1\t9\t1\t0\t5\t0\t0\t0\n1\t1\t1\t5\t9\t1\t0\t5\t0\t0\t0\n2\t6\t1\t-1\t9\t1\t0\t5\t0\t0\t0\n");
  system->eventQuestManager().table = quests;
  system->eventQuestManager().Init(true);
  LazyEventController::openGateForTests = true;
  gameplay->missionType = MissionType::Frankenstein;
  gameplay->totalReward.emplace();
  ZombieServices& services = ZombieServices::Current();
  services.KillRewards(*walker);
  services.Tally(ZombieTally::ShotOffHat, 1);
  LazyEventController::openGateForTests = false;
  services.KillRewards(*walker);  // the closed gate counts no task

  const auto& tasks = system->userData.eventQuestData;
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_EQ(tasks[0].curCounter, 1) << "no event dress: every kill";
  EXPECT_EQ(tasks[1].curCounter, 1) << "by the zombie's kind";
  EXPECT_EQ(tasks[2].curCounter, 1) << "the hat";
  EXPECT_EQ(system->userData.lazyEventFrankensteinScore, 20) << "10 a kill of that zombie";
  ASSERT_EQ(gameplay->totalReward->size(), 1u);
  EXPECT_EQ(gameplay->totalReward->front()->typeGift, eTypeLuckyGift::FrankScore);
  EXPECT_EQ(gameplay->totalReward->front()->number, 20);
}

// A zombie frozen by a gun skin counts once for each of its quest counters.
TEST_F(BattleSeam, ASkinFreezeCountsOnceForEachQuestCounter) {
  struct QuestDouble : PlayerServices {
    std::vector<std::pair<std::string, int32_t>> calls;
    void CountQuest(int32_t type, int32_t n) override { calls.emplace_back("quest " + std::to_string(type), n); }
    void RaiseQuestProperty(int32_t property, int32_t v) override {
      calls.emplace_back("property " + std::to_string(property), v);
    }
    void CountDailyQuest(int32_t type, int32_t n) override { calls.emplace_back("daily " + std::to_string(type), n); }
  };
  auto quests = std::make_shared<QuestDouble>();
  system->playerServices = quests;
  ZombieServices::Current().Tally(ZombieTally::SkinFreeze, 1);
  const std::vector<std::pair<std::string, int32_t>> expected{{"quest 33", 1}, {"property 35", 1}, {"daily 17", 1}};
  EXPECT_EQ(quests->calls, expected);
  system->playerServices = nullptr;
}

// The zombies' ability looks are the holders on their bones: shown on the active ones, ended on all.
TEST_F(BattleSeam, AbilityLooksReachTheHoldersOnTheZombiesBones) {
  ZombieServices& services = ZombieServices::Current();
  hm::SceneObject* zombie = harness.Create("Zombie");
  EXPECT_FALSE(services.HasSkillLooks(*zombie));
  hm::SceneObject* knee = harness.Create("Knee", zombie->transform());
  hm::SceneObject* arm = harness.Create("Arm", zombie->transform());
  EffectSkillOnPart* kneeLook = services.AddSkillLook(*knee, true);
  EffectSkillOnPart* armLook = services.AddSkillLook(*arm, false);
  ASSERT_TRUE(kneeLook && armLook);
  EXPECT_TRUE(kneeLook->isCanEffIce);
  EXPECT_FALSE(armLook->isCanEffIce);
  arm->SetActive(false);
  EXPECT_TRUE(services.HasSkillLooks(*zombie));
  hm::SceneObject* flames = harness.Create("FireBurn");
  hm::SceneObject* sparks = harness.Create("Sparks");
  kneeLook->dicGOEff[Skill_Type::FireEnvir] = flames;
  armLook->dicGOEff[Skill_Type::FireEnvir] = sparks;

  services.ShowSkillLooks(*zombie, Skill_Type::FireEnvir, 1.0f);
  EXPECT_EQ(flames->transform()->parent(), knee->transform()) << "the flames show on the body";
  EXPECT_EQ(sparks->transform()->parent(), nullptr) << "not on a part switched off";
  services.HideSkillLooks(*zombie, Skill_Type::Ice);
  EXPECT_EQ(flames->transform()->parent(), knee->transform()) << "another kind leaves them";
  services.HideSkillLooks(*zombie, Skill_Type::FireEnvir);
  EXPECT_EQ(flames->transform()->position().x, EffectSkillOnPart::kParked) << "the flames went out";
  EXPECT_EQ(sparks->transform()->position().x, EffectSkillOnPart::kParked) << "switched off ones too";
  flames->transform()->SetPosition({});
  services.HideAllSkillLooks(*zombie);
  EXPECT_EQ(flames->transform()->position().x, EffectSkillOnPart::kParked);
}
