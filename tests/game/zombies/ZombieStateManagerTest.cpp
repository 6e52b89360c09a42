/*
 * Checks how a zombie's state manager turns requests into animator parameters and locks. A request
 * sits in the manager's fields until UpdateState writes it to the animation manager and clears
 * nextState, while curLock holds a bit mask of what the zombie is busy with. The first two tests
 * need no scene; the others spawn a zombie whose CacheStateManager binds manager and animation
 * together. Binding comes first in each of those, since it resets the lock and the state.
 */
#include <gtest/gtest.h>

#include "ZombieFixtures.h"
#include "engine/anim/ClipPlayer.h"
#include "support/LogCapture.h"

namespace VIrizuzu {
namespace {

using test::TestZombie;
using test::ZombieScene;
using P = ZombiePart;

TEST(ZombieStateManagerParts, PartNumbersAndBodyHits) {
  // Parts are flags: Head | BodyUpper gives BodyUpper's 2, not the sum 3, and a negative value
  // falls back to 0 like None.
  const std::pair<P, int> nums[] = {{P::None, 0}, {P::Head, 1}, {P::BodyUpper, 2}, {P::RightLegBelow, 11},
                                    {P::Shield, 12}, {P::Pumpkin, 16}, {P::Head | P::BodyUpper, 2},
                                    {static_cast<P>(-5), 0}};
  for (const auto& [part, num] : nums) EXPECT_EQ(ZombieStateManager::GetPartNum(part), num) << static_cast<int>(part);
  EXPECT_FALSE(ZombieStateManager::IsZombiePart(P::None));
  EXPECT_FALSE(ZombieStateManager::IsZombiePart(P::Shield));
  EXPECT_TRUE(ZombieStateManager::IsZombiePart(P::Shield | P::Head));
  EXPECT_TRUE(ZombieStateManager::IsZombiePart(P::Hat));
}

TEST(ZombieStateManagerLocks, UnlockKeepsSevenLowBits) {
  test::TestWalkManager m;
  // 13 is 8+4+1, so taking 8 away leaves 5. 300 is 256+32+8+4, and with an empty mask it still
  // loses the 256 and becomes 44.
  const struct {
    int before, mask, after;
  } cases[] = {{13, 8, 5}, {300, 0, 44}, {127, 127, 0}, {4, 1, 4}};
  for (const auto& c : cases) {
    m.curLock = c.before;
    m.UnLock(c.mask);
    EXPECT_EQ(m.curLock, c.after) << c.before << " & ~" << c.mask;
  }
  // The last case left 4 in curLock, so there is a lock here to clear.
  m.UnLockAll();
  EXPECT_FALSE(m.IsLock());
  m.SetLock(AnimLock::Attacking);
  m.SetLock(AnimLock::Appear);
  EXPECT_TRUE(m.IsLock(AnimLock::Howl));  // Appear is one of its bits
  EXPECT_FALSE(m.IsLock(AnimLock::BeHitting));
  m.LockAll();
  EXPECT_EQ(m.curLock, 127);
  // Both names share one value, so they cannot both be case labels in one switch.
  EXPECT_EQ(static_cast<int>(StateManagerID::Chief), 14);
  EXPECT_EQ(static_cast<int>(StateManagerID::Queen), 14);
}

TEST_F(ZombieScene, BindingResetsTheRequestFields) {
  TestZombie* z = SpawnZombie();
  auto* m = z->manager();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->zombie, z);
  EXPECT_EQ(m->animManager, z->animManager.get());
  EXPECT_EQ(m->currentState, ZombieState::Idle);
  EXPECT_EQ(m->curLock, 0);
  EXPECT_GE(m->moveType, 1);
  EXPECT_LE(m->moveType, 9);
  EXPECT_EQ(z->animManager->GetInteger("CurrentStatus"), 1);
  EXPECT_EQ(z->animManager->GetInteger("CurrentState"), 1);
  EXPECT_EQ(z->animManager->GetInteger("MoveType"), m->moveType);

  // Binding again resets the lock and the state but keeps actionPart, which is written to the new
  // binding's animator as 5.
  m->actionPart = P::LeftArmBelow;
  m->curLock = 99;
  m->currentState = ZombieState::Dead;
  z->CacheStateManager();  // the same class: reused
  EXPECT_EQ(z->manager(), m);
  EXPECT_EQ(m->curLock, 0);
  EXPECT_EQ(m->currentState, ZombieState::Idle);
  EXPECT_EQ(m->actionPart, P::LeftArmBelow);
  EXPECT_EQ(z->animManager->GetInteger("ActionPart"), 5);
}

TEST_F(ZombieScene, UpdateStateWritesTheRequestAndClearsIt) {
  TestZombie* z = SpawnZombie();
  auto* m = z->manager();
  AnimationManager& a = *z->animManager;
  struct Case {
    ZombieState request;
    int status;  // -1: nothing written
  };
  const Case cases[] = {{ZombieState::Move, 2},  {ZombieState::Throw, 11}, {ZombieState::ChangeState, 6},
                        {ZombieState::Appear, 7}, {ZombieState::PowFail, 18}, {ZombieState::Stand, -1},
                        {ZombieState::PickUpItem, -1}};
  for (const Case& c : cases) {
    // The marker -7 is put back for each case, so a status left by the case before cannot pass for
    // a fresh write.
    a.SetInteger("CurrentStatus", -7);
    m->attackType = AnimAttackType::Throw_Poison;
    m->nextStateManager = StateManagerID::Crawl;
    m->appearType = AnimAppearType::Jump_Tube;
    m->nextState = c.request;
    m->UpdateState();
    EXPECT_EQ(m->nextState, ZombieState::None);
    EXPECT_EQ(a.GetInteger("CurrentStatus"), c.status == -1 ? -7 : c.status) << static_cast<int>(c.request);
  }
  EXPECT_EQ(a.GetInteger("AttackType"), 10);
  EXPECT_EQ(a.GetInteger("NextState"), 2);
  EXPECT_EQ(a.GetInteger("AppearType"), 12);

  // A hit during the fence jump is not written, but the request is still consumed.
  a.SetInteger("CurrentStatus", -7);
  m->currentState = ZombieState::JumpEnd;
  m->nextState = ZombieState::BeHit;
  m->UpdateState();
  EXPECT_EQ(a.GetInteger("CurrentStatus"), -7);
  EXPECT_EQ(m->nextState, ZombieState::None);
}

TEST_F(ZombieScene, KindsWithoutASetGetNoAnimation) {
  // The capture spans both halves: Singer logs the one error, and the count staying at 1 shows
  // that FatDaddy adds none.
  hm::test::LogCapture log;
  auto* singer = harness.Create("Singer")->AddComponent<TestZombie>();
  singer->kind = ZombieModel::Singer;
  singer->CacheStateManager();
  EXPECT_EQ(singer->animManager, nullptr);
  EXPECT_EQ(log.Errors(), 1);
  singer->manager()->Move();  // requests without an animation change fields only
  EXPECT_EQ(singer->manager()->nextState, ZombieState::None);

  auto* none = harness.Create("Nobody")->AddComponent<TestZombie>();
  none->kind = ZombieModel::FatDaddy;
  none->CacheStateManager();
  EXPECT_EQ(none->animManager, nullptr);
  EXPECT_EQ(log.Errors(), 1);
}

TEST_F(ZombieScene, AttackLockClearsAfterTheAttackSpeed) {
  TestZombie* z = SpawnZombie();
  z->attackSpeed = 500;
  auto* m = z->manager();
  m->SetLock(AnimLock::Attacking);
  m->WaitForAttackDone();
  // attackSpeed counts milliseconds: 12 steps of 0.025 s make 0.3 s, short of 0.5 s, and 10 more
  // make 0.55 s.
  harness.Step(12, 0.025f);
  EXPECT_TRUE(m->IsLock(AnimLock::Attacking));
  harness.Step(10, 0.025f);
  EXPECT_FALSE(m->IsLock(AnimLock::Attacking));
}

TEST_F(ZombieScene, UnlockBeHitAndDeactivation) {
  TestZombie* z = SpawnZombie();
  z->manager()->BeHit(P::Head, AnimSkill::None, false);
  EXPECT_TRUE(z->manager()->IsLock(AnimLock::BeHitting));
  z->UnlockBeHit();
  EXPECT_FALSE(z->manager()->IsLock(AnimLock::BeHitting));
  // The player is fetched first because Deactive leaves animManager null; the player itself
  // outlives it, without its Idle state.
  auto* player = z->animManager->animation();
  z->manager()->Deactive();
  EXPECT_EQ(z->animManager, nullptr);
  EXPECT_EQ(z->manager()->animManager, nullptr);
  EXPECT_EQ(player->GetState("Idle"), nullptr);
}

}  // namespace
}  // namespace VIrizuzu
