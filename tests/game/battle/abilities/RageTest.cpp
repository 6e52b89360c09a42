// The rage aim and the drone's search: who is chosen, from where the view turns, the button.
#include <gtest/gtest.h>

#include "AbilityFixture.h"
#include "game/battle/Gameplay.h"
#include "game/zombies/boss/ZombieRocky.h"
#include "support/MathExpect.h"

namespace VIrizuzu::test {
namespace {

// Checks how a Gameplay battle picks what to aim at, for the rage aim and for the drone's search.
// The constructor sets up a battle with one wave and a player at the origin looking along z, and
// Enlist puts zombies into that wave's list, from which the searches choose. Tests then call the
// search directly and read target, stone or the returned zombie. Distances can be read straight
// from the coordinates, since the searches start at the origin.
class RageTest : public AbilityFixture {
 protected:
  RageTest() {
    battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
    // The driver's wake-up sets a battle up; these tests keep the fixture's player and pool.
    sys().player = player;
    sys().zombilePool = pool;
    // One wave with index 0 as the current one: Enlist writes to gamePlayWaves[0], so the resize
    // has to come before the first zombie is enlisted.
    battle->gamePlayWaves.resize(1);
    battle->numberWaveBattle = 1;
    battle->currWaveBattle = 0;
    player->transform()->SetPosition({0, 0, 0});
    player->transform()->SetRotation(hm::Quaternion::Identity());
  }
  // The entry carries both the scene object and the zombie component of the same zombie. Z lets a
  // test enlist a boss in the same list as plain zombies.
  template <class Z = SkillZombie>
  Z* Enlist(hm::Vector3 at) {
    Z* z = AddZombie<Z>(at);
    ZombieSpawned entry;
    entry.zombieTrans = z->sceneObject();
    entry.zombieBase = z;
    battle->gamePlayWaves[0].zombieList.push_back(entry);
    return z;
  }
  Gameplay* battle = nullptr;
};

TEST_F(RageTest, TheButtonStartsRageOnlyFromTheNormalState) {
  battle->SlowMotionZombies();
  EXPECT_EQ(battle->zombiesState, Gameplay::eZombiesState::BeginSlow);
  battle->zombiesState = Gameplay::eZombiesState::SlowMotion;
  battle->SlowMotionZombies();
  EXPECT_EQ(battle->zombiesState, Gameplay::eZombiesState::SlowMotion);
}

TEST_F(RageTest, TheAimTakesABossOverNearerZombiesElseTheNearestAndEndsWithNothingLeft) {
  SkillZombie* near = Enlist({0, 0, 2});
  Enlist({0, 0, 5});
  EXPECT_TRUE(battle->AutoFindTarget());
  EXPECT_EQ(battle->target.Get(), near);
  battle->ResetTarget();
  SkillBoss* boss = Enlist<SkillBoss>({0, 0, 12});
  EXPECT_TRUE(battle->AutoFindTarget());
  EXPECT_EQ(battle->target.Get(), boss);
  // This empties the boss and both plain zombies while they stay in the list, so the failed search
  // shows that entries without health are passed over.
  for (const ZombieSpawned& z : battle->gamePlayWaves[0].zombieList) z.zombieBase->SetCurTotalHP(0);
  battle->ResetTarget();
  EXPECT_FALSE(battle->AutoFindTarget());
}

TEST_F(RageTest, ABossProjectileNearerThanItsBossIsAimedAtFirst) {
  hm::SceneObject* rockyObject = harness.Create("Rocky");
  rockyObject->transform()->SetPosition({0, 0, 10});
  auto* rocky = rockyObject->AddComponent<ZombieBoss1>();
  const auto stoneAt = [&](hm::Vector3 at, bool active) {
    hm::SceneObject* stone = harness.Create("Stone");
    stone->transform()->SetPosition(at);
    stone->SetActive(active);
    rocky->stones.emplace_back(stone);
    return stone;
  };
  stoneAt({0, 0, 11}, true);   // behind the boss
  stoneAt({0, 0, 2}, false);   // landed, hidden
  hm::SceneObject* flying = stoneAt({0, 0, 6}, true);
  stoneAt({0, 0, 8}, true);
  // Seen from the origin the boss is at 10. The stone at 11 is beyond it and the one at 2 is
  // inactive, which leaves 6 and 8, and 6 is the nearer.
  battle->AimAtNearestProjectile(*rocky, {0, 0, 0});
  EXPECT_EQ(battle->stone.Get(), flying);
  rocky->stones.clear();
  battle->AimAtNearestProjectile(*rocky, {0, 0, 0});
  EXPECT_EQ(battle->stone.Get(), nullptr);  // nothing in flight: the boss itself

  battle->stone = flying;
  battle->AimAtNearestProjectile(*Enlist<SkillBoss>({0, 0, 12}), {0, 0, 0});
  EXPECT_EQ(battle->stone.Get(), flying) << "a boss that throws nothing leaves the stone alone";
}

TEST_F(RageTest, WithTheCrossbowTheViewTurnsFromItsAimingLine) {
  gun().gunID = GunController::kCrossbowTrialGunId;
  hm::SceneObject* line = harness.Create("CrossbowLine");
  line->transform()->SetPosition({4, 0, 0});
  gun().directionLineForCrossbow = line;
  player->pow = true;  // in rage the player's own turning stands still
  SkillZombie* z = Enlist({0, 0, 10});
  ASSERT_TRUE(battle->AutoFindTarget());
  ASSERT_TRUE(battle->tweener1.IsActive());
  battle->tweener1.Complete(true);
  const hm::Vector3 head = z->headCollider->colliderNodes[0].GetWorldCenter();
  // The expected view runs from the line's place at x 4, not from the player at x 0. For a head 10
  // ahead the two differ by about 22 degrees, far more than the half degree allowed.
  const hm::Vector3 want = (head - hm::Vector3{4, 0, 0}).Normalized();
  EXPECT_NEAR(hm::Vector3::Angle(player->transform()->forward(), want), 0.0f, 0.5f);
}

TEST_F(RageTest, TheDroneSearchTakesTheNearestUsableZombieWithinItsRange) {
  const struct {
    const char* what;
    hm::Vector3 at;
    bool dead;
    bool found;
  } cases[] = {{"inside", {0, 0, 3}, false, true},
               {"at the range", {0, 0, 5}, false, true},
               {"beyond", {0, 0, 5.01f}, false, false},
               {"dead", {0, 0, 1}, true, false}};
  for (const auto& c : cases) {
    // Without this the living zombie at 3 from the first case would still be the nearest in the
    // second, and the one at 5 would not be returned.
    battle->gamePlayWaves[0].zombieList.clear();
    SkillZombie* z = Enlist(c.at);
    if (c.dead) z->SetCurTotalHP(0);
    EXPECT_EQ(battle->findZombieNearPosition({0, 0, 0}, 5.0f, nullptr) == z, c.found) << c.what;
  }
  // The dead zombie at 1 from the last case is still listed, so the search has to pass over a
  // nearer body to reach the one at 2.
  SkillZombie* nearer = Enlist({0, 0, 2});
  EXPECT_EQ(battle->findZombieNearPosition({0, 0, 0}, 5.0f, nullptr), nearer);
}

}  // namespace
}  // namespace VIrizuzu::test
