// The two spawners through the real frame loop: waits, appearance gaps, holds and stops.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "BuildPaths.h"
#include "engine/assets/Resources.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/registry/ConfigManager.h"
#include "engine/core/Harness.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/Gameplay.h"
#include "game/battle/scene/ARPlaneStandIn.h"
#include "game/shell/HSystem.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/HitEffects.h"
#include "tests/game/zombies/ZombieDoubles.h"

using namespace VIrizuzu;
using battle_test::Row;
using battle_test::Rows;

namespace {

// Records when each zombie would be started by the pool.
class RecordingGameplay : public Gameplay {
 public:
  std::vector<std::pair<float, int32_t>> started;  // (seconds since the wave's spawning, zombie id)
  std::vector<hm::SceneObject*> planes;             // the plane each came on (none off a plane)
  float origin = 0.0f;
  bool realStart = false;  // hand the zombies to the battle's own start (no pool here: none can be made)

 protected:
  void StartZombieType(const ZombieSpawned& zombie, hm::SceneObject* plane) override {
    if (realStart) return Gameplay::StartZombieType(zombie, plane);
    started.emplace_back(hm::Time::time() - origin, zombie.zombieId);
    planes.push_back(plane);
  }
};

class Spawners : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.02f;  // each wait may end up to a frame late
  hm::Harness harness;
  HSystem* system = nullptr;
  RecordingGameplay* gameplay = nullptr;

  void SetUp() override {
    system = harness.Create("HSystem")->AddComponent<HSystem>();
    system->isGameStarted = true;
    gameplay = harness.Create("Gameplay")->AddComponent<RecordingGameplay>();
    gameplay->zombieSpawnPoints.resize(3);
    system->player = nullptr;  // the battle's own player, not yet set up, would count as dead
  }

  // Builds the waves and gives every zombie its spawned record, as the wave load does.
  void Build(const std::vector<Row>& rows, int waves, bool v2) {
    gameplay->UseSpawnZombieV2 = v2;
    gameplay->BuildWaves(Rows(rows), waves, battle_test::KindById(), false);
    for (GPWave& wave : gameplay->gamePlayWaves) {
      for (const int32_t index : wave.zombieIndexList) {
        ZombieSpawned z;
        z.zombieId = index;
        const auto at = static_cast<std::size_t>(index);
        z.zombieType = gameplay->zombieLists.listZombieBattle[at]->zombieType;
        z.spawnPointIndex = wave.zombieSpawnPointList[wave.zombieList.size()];
        z.zombieMoveSpeed = gameplay->zombieLists.listZombieMoveSpeed[at];
        z.spawnImmediately = gameplay->zombieLists.listZombieSpawnImmediatelyCheck[at] == 1;
        wave.zombieList.push_back(z);
      }
    }
  }
  void StartWave(int wave) {
    gameplay->currWaveBattle = wave;
    gameplay->origin = static_cast<float>(hm::Time::time());
    gameplay->CalculateSpawnZombie(0, wave, false);
  }
  void RunFor(float seconds) { harness.Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }
  std::vector<float> Times() const {
    std::vector<float> t;
    for (const auto& s : gameplay->started) t.push_back(s.first);
    return t;
  }
};

void ExpectTimes(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.1f) << "zombie " << i;
}

}  // namespace

TEST_F(Spawners, FirstWaitsThePointThenTheAppearanceGap) {
  Build({{.number = 2, .position = 1, .wait = 2, .speed = 0.5f}}, 1, false);
  StartWave(0);
  RunFor(6);
  ExpectTimes(Times(), {2.0f, 5.0f});  // 1 s to appear plus 1 / 0.5
}

TEST_F(Spawners, SecondKeepsItsPlanAndHoldsAreNotMadeUp) {
  Build({{.number = 3, .maxZombies = 1, .wait = 1, .delay = 2}}, 1, true);
  StartWave(0);
  RunFor(5);
  ExpectTimes(Times(), {1.0f});
  gameplay->ZombieDestroyed(1, false);  // held 4 s by the cap
  RunFor(2.1f);
  ExpectTimes(Times(), {1.0f, 7.0f});
  gameplay->ZombieDestroyed(1, false);  // released at 7.1: its 2 s gap counts from there
  RunFor(3);
  ExpectTimes(Times(), {1.0f, 7.0f, 9.1f});
}

TEST_F(Spawners, MaxZombiesHoldsUntilOneIsRemoved) {
  Build({{.number = 10, .maxZombies = 3}}, 1, false);
  StartWave(0);
  RunFor(20);
  EXPECT_EQ(gameplay->started.size(), 3u);
  EXPECT_EQ(gameplay->currZombieActive, 3);
  gameplay->ZombieDestroyed(1, false);
  RunFor(0.1f);
  EXPECT_EQ(gameplay->started.size(), 4u);
  EXPECT_EQ(gameplay->gamePlayWaves[0].remainZombie, 6);
}

TEST_F(Spawners, ANewWaveStopsThePreviousRoutines) {
  Build({{.number = 5}, {.wave = 2, .number = 1, .wait = 100}}, 2, false);
  StartWave(0);
  RunFor(2.5f);
  const std::size_t before = gameplay->started.size();
  StartWave(1);
  RunFor(10);
  EXPECT_EQ(gameplay->started.size(), before);
  EXPECT_EQ(gameplay->gamePlayWaves[0].remainZombie, 5 - static_cast<int>(before));
}

TEST_F(Spawners, AnEmptyWaveEndsWhenItsSpawningStarts) {
  Build({{.wave = 1}, {.wave = 3}}, 3, false);
  gameplay->showwingame = true;  // keep the cycle from starting the next wave's rest, the game not ended
  StartWave(1);
  EXPECT_EQ(gameplay->currWaveBattle, 2);
}

TEST_F(Spawners, NothingBeforeTheGameStartsOrAfterTheBattleEnds) {
  Build({{.number = 2}}, 1, false);
  system->isGameStarted = false;
  StartWave(0);
  RunFor(3);
  EXPECT_TRUE(gameplay->started.empty());
  system->isGameStarted = true;
  RunFor(0.1f);
  EXPECT_EQ(gameplay->started.size(), 1u);
  gameplay->Win("");
  RunFor(5);
  EXPECT_EQ(gameplay->started.size(), 1u);
}

TEST_F(Spawners, SpawnAtOnceZombiesComeOnlyFromTheFirstWaveCall) {
  Build({{.number = 1, .atOnce = 1}, {.number = 1, .wait = 50}}, 1, false);
  gameplay->SpawnZombieImmediately();
  EXPECT_EQ(gameplay->started.size(), 1u);
  StartWave(0);
  RunFor(3);
  EXPECT_EQ(gameplay->started.size(), 1u);  // the routine skips it
}

TEST_F(Spawners, ServantsComeBackTwoSecondsLaterFromTheNextWaveOfMoreThanOne) {
  // Waves of two, one and two zombies.
  Build({{.wave = 1, .number = 2}, {.wave = 2, .number = 1}, {.wave = 3, .number = 2}}, 3, false);
  struct Case {
    int from, to;
  };
  for (const Case c : {Case{2, 0}, Case{0, 2}}) {
    gameplay->started.clear();
    gameplay->currWaveBattle = c.from;
    gameplay->TrollCallServant();
    gameplay->UpdateZombieServant(0.02f);  // the servants on the field die
    EXPECT_EQ(gameplay->currZombieActive, 1) << "the boss alone";
    gameplay->UpdateZombieServant(1.9f);
    EXPECT_EQ(gameplay->currentZombieServantState, Gameplay::ZombieServant::WaitingForZombieServantDead);
    gameplay->UpdateZombieServant(0.1f);
    gameplay->UpdateZombieServant(0.02f);
    EXPECT_EQ(gameplay->currentZombieServantState, Gameplay::ZombieServant::None);
    EXPECT_EQ(gameplay->currWaveBattle, c.to) << "from wave " << c.from;
    gameplay->origin = static_cast<float>(hm::Time::time());
    RunFor(5);
    EXPECT_EQ(gameplay->started.size(), 2u) << "that wave's two come out again";
  }
}

// Where the servant-death effect went off.
class RecordingEffect : public EnvHitEff {
 public:
  std::vector<hm::Vector3> at;
  void Emit() override { at.push_back(transform()->position()); }
};

// The boss's call ends each servant already on the field with the servant-death effect where it
// stood; one not yet come out and the boss itself are left alone.
TEST_F(Spawners, TheBossCallEndsTheServantsOnTheFieldWithTheirDeathEffect) {
  hm::SceneObject* effects = harness.Create("Effects");
  effects->AddComponent<ControlEffectObject>();
  auto* slots = effects->AddComponent<ParticleEffects>();
  auto* servantDead = harness.Create("ServantDead")->AddComponent<RecordingEffect>();
  slots->effZombieServantDead = servantDead;
  harness.Step();
  ASSERT_EQ(ParticleEffects::instance(), slots);
  Build({{.number = 3}}, 1, false);
  struct Zombie {
    ZombieBase* base;
    bool started;
  };
  const Zombie field[] = {{harness.Create("Servant")->AddComponent<VIrizuzu::test::WalkerDouble>(), true},
                          {harness.Create("Waiting")->AddComponent<VIrizuzu::test::WalkerDouble>(), false},
                          {harness.Create("Boss")->AddComponent<VIrizuzu::test::BossDouble>(), true}};
  std::vector<ZombieSpawned>& list = gameplay->gamePlayWaves[0].zombieList;
  ASSERT_EQ(list.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    field[i].base->transform()->SetPosition({static_cast<float>(i) + 1.0f, 0.0f, 5.0f});
    field[i].base->isStartedAction = field[i].started;
    list[i].zombieTrans = field[i].base->sceneObject();
  }
  gameplay->currWaveBattle = 0;
  gameplay->TrollCallServant();
  RunFor(0.1f);  // the battle's own frame runs the call
  ASSERT_EQ(servantDead->at.size(), 1u);
  EXPECT_LT(hm::Vector3::Distance(servantDead->at[0], {1, 0, 5}), 1e-4f);
  EXPECT_TRUE(field[0].base->isDeadAlready && field[0].base->isDespawned);
  EXPECT_FALSE(field[1].base->isDeadAlready);
  EXPECT_FALSE(field[2].base->isDeadAlready);
  EXPECT_EQ(gameplay->currZombieActive, 1) << "the boss alone";
}

TEST_F(Spawners, ZombiesThatCannotBeMadeCountAsGoneSoTheirWaveEnds) {
  Build({{.number = 2}}, 2, false);
  gameplay->realStart = true;
  StartWave(0);
  RunFor(20);
  EXPECT_EQ(gameplay->currZombieActive, 0);
  EXPECT_EQ(gameplay->currentZombieDestroyed, 2);
  EXPECT_EQ(gameplay->gamePlayWaves[0].remainZombie, 0);
}

// AR bonus zombies wait for planes: the desktop detector scans 2 s while one waits, the plane joins
// 3 s after it is found and its zombie comes 3 s later, on it; a used plane is found again.
TEST_F(Spawners, ARBonusZombiesComeOnThePlanesTheStandInFinds) {
  system->missiontype = MissionType::AR;
  gameplay->missionType = MissionType::AR;
  Build({{.number = 2}}, 1, false);
  for (ZombieSpawned& z : gameplay->gamePlayWaves[0].zombieList) z.isBonus = true;
  hm::SceneObject* plane = harness.Create("Plane0");
  auto* detector = harness.Create("ARPlanes")->AddComponent<ARPlaneStandIn>();
  detector->planes.emplace_back(plane);
  StartWave(0);
  RunFor(7.5f);
  EXPECT_TRUE(gameplay->started.empty()) << "nothing comes before its plane";
  RunFor(10);
  // Each of the chained waits (scan, plane, zombie) may end a frame late.
  ASSERT_EQ(Times().size(), 2u);
  EXPECT_NEAR(Times()[0], 8.0f, 3 * kDt * 2);
  EXPECT_NEAR(Times()[1], 13.0f, 3 * kDt * 3);
  EXPECT_EQ(gameplay->planes, (std::vector<hm::SceneObject*>{plane, plane}));
  EXPECT_TRUE(gameplay->ARZombieQueue.empty());
}

// A dead player holds every spawn point until revived; a zombie starting meanwhile would come out
// onto the revive screen.
TEST_F(Spawners, ADeadPlayerHoldsTheSpawnPoints) {
  auto* player = harness.Create("Player")->AddComponent<PlayerController>();
  system->player = player;
  player->curHP(0);
  Build({{.number = 2}}, 1, false);
  StartWave(0);
  RunFor(5);
  EXPECT_TRUE(gameplay->started.empty());
  player->curHP(10);
  RunFor(0.1f);
  EXPECT_EQ(gameplay->started.size(), 1u);
}

// The next endless block spreads its zombies over the scene's spawn points as the first one does.
TEST_F(Spawners, TheNextBlockKeepsTheSpawnPoints) {
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  ConfigManager::instance().Init();
  gameplay->missionType = MissionType::Endless;
  Build({{.number = 1}}, 5, false);
  gameplay->AppendBlock(Rows({{.wave = 6, .number = 1, .position = 2}, {.wave = 7, .number = 1, .position = 9}}), 6);
  ASSERT_EQ(gameplay->gamePlayWaves.size(), 10u);
  EXPECT_EQ(gameplay->gamePlayWaves[5].zombieSpawnPointList, std::vector<int32_t>{2});
  EXPECT_EQ(gameplay->gamePlayWaves[6].zombieSpawnPointList, std::vector<int32_t>{0}) << "a point the scene lacks";
  EXPECT_EQ(gameplay->totalZombie, 2) << "the block's zombies join the battle's count";
}

// In an AR battle a zombie steps out of a portal opened at its spawn point a second before it comes.
TEST_F(Spawners, ARZombiesComeThroughAPortal) {
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  gameplay->missionType = MissionType::AR;
  hm::SceneObject* point = harness.Create("Spawn0");
  point->transform()->SetPosition({4, 0, 9});
  gameplay->zombieSpawnPoints = {point};
  Build({{.number = 1}}, 1, false);
  StartWave(0);
  RunFor(0.1f);
  hm::SceneObject* portal = harness.world().FindObject("EF_ZombiePortal");
  ASSERT_TRUE(portal && portal->activeInHierarchy()) << "the portal opens at once";
  EXPECT_LT(hm::Vector3::Distance(portal->transform()->position(), {4, 0, 9}), 1e-4f);
  EXPECT_TRUE(gameplay->started.empty());
  RunFor(1.0f);
  ExpectTimes(Times(), {1.0f});
}
