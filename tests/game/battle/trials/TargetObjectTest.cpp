// The crossbow trials' targets and the driver's timing of them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/Gameplay.h"
#include "game/battle/trials/TargetObject.h"
#include "game/config/ConfigCrossbow.h"
#include "game/config/ConfigRewards.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {
namespace {

using S = TargetObject::ObjectState;

// Gives each test a fresh battle whose reward totals can be read back, and builds targets from a
// hand-written mission row, so hits and timing run without loading a mission.
class TargetTest : public ::testing::Test {
 protected:
  hm::Harness harness;
  Gameplay* battle = nullptr;

  void SetUp() override {
    // The tally of destroyed targets is static and would otherwise carry over from one test to the
    // next.
    TargetObject::ResetDestroyList();
    battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
    // Total dereferences totalReward, so it has to exist before a test asks for a sum.
    battle->totalReward.emplace();
    battle->itemDrops.emplace();
  }
  // The battle's total of one reward kind.
  int32_t Total(eTypeLuckyGift kind) const {
    int32_t sum = 0;
    for (const auto& line : *battle->totalReward) sum += line->typeGift == kind ? line->number : 0;
    return sum;
  }

  // Every target gets ObjectId 7 and a score of 10, the values the tests look up later. Passing {}
  // for the end point together with speed 0 keeps a target in place. The caller still has to call
  // Active before hitting it.
  TargetObject& Make(const std::string& name, int hp, float duration, float speed, hm::Vector3 to = {4, 0, 0}) {
    auto* target = harness.Create(name)->AddComponent<TargetObject>();
    target->destroytype = TargetObject::DestroyState::Rotate;
    ConfigCrossbowMissionRecord row;
    row.ObjectId = 7;
    row.TargetX = to.x, row.TargetY = to.y, row.TargetZ = to.z;
    row.Scale = 1.0f;
    row.HP = hp;
    row.Duration = duration;
    row.Speed = speed;
    target->SetUp(row, 10);
    return *target;
  }
};

TEST_F(TargetTest, RingsByTheMarksDistances) {
  const std::vector<float> marks{0.1f, 0.3f, 0.5f, 0.7f};
  using C = TargetObject::ColorIndex;
  // The distance is taken in the local x/y plane and compared with the marks in ascending order,
  // each bound being strict: 0.6 lies between 0.5 and 0.7, so Green, and 0.8 is past the last
  // mark, so White.
  const struct {
    hm::Vector3 local;
    C ring;
  } cases[] = {{{0.05f, 0, 0}, C::Yellow},
               // r = 0.224: within the second mark, so Red, whatever the local z.
               {{0.2f, 0.1f, 5.0f}, C::Red},
               {{0, 0.3f, 0}, C::Blue},  // on a mark's radius: the next ring out
               {{0.6f, 0, 0}, C::Green},
               {{0.8f, 0, 0}, C::White}};
  for (const auto& c : cases) EXPECT_EQ(TargetObject::RingOf(c.local, marks), c.ring) << c.local.x << "," << c.local.y;
}

TEST_F(TargetTest, BreaksOnTheLastHitPointAndPaysItsScoreOnce) {
  TargetObject& t = Make("Crate", 3, 10, 0, {});
  t.Active();
  t.Behit({});
  t.Behit({});
  EXPECT_EQ(t.status, S::Active);
  t.Behit({});
  EXPECT_EQ(t.status, S::Hit);
  EXPECT_EQ(Total(eTypeLuckyGift::SpecialWeaponEventScore), 10);
  t.Behit({});
  EXPECT_EQ(Total(eTypeLuckyGift::SpecialWeaponEventScore), 10) << "a fourth arrow changes nothing";
  // The tally is kept per ObjectId: one broken target under 7, none under 8, and the extra arrow
  // is not counted.
  EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(7), 1);
  EXPECT_EQ(TargetObject::GetNumofObjectDestroyed(8), 0);
  // Sixty steps of 0.1 s cover 6 s, enough to pass the 5 s wait.
  for (int i = 0; i < 60; ++i) t.Step(0.1f);
  EXPECT_EQ(t.status, S::Done) << "it vanishes 5 s after breaking";

  TargetObject& free = Make("Free", 1, 10, 0, {});
  // Overrides the 10 given by SetUp. Both targets pay into the same battle, so the total must stay
  // at the first target's 10.
  free.score = 0;
  free.Active();
  free.Behit({});
  EXPECT_EQ(free.status, S::Hit);
  EXPECT_EQ(Total(eTypeLuckyGift::SpecialWeaponEventScore), 10) << "a target with score 0 pays nothing";
}

TEST_F(TargetTest, APlainTargetBlinksTurnsAtItsEndAndLeavesAtTheStart) {
  TargetObject& t = Make("Bottle", 1, 5, 1);
  auto* marker = harness.Create("Marker");
  // Stands in as the target's visible object, so a blink shows up as the marker going inactive.
  t.goObject = marker;
  t.Active();
  const float dt = 0.01f;
  // -1 means not seen yet. If an event never happens, the loop ends after 10 s and the comparison
  // below fails on the -1.
  float firstBlink = -1, turned = -1, left = -1;
  for (int i = 1; i <= 1000 && left < 0; ++i) {
    harness.Step(1, dt);
    // Read before the step, so that the change of direction is caught in the very frame it
    // happens.
    const bool wasTarget = t.movetotarget;
    t.Step(dt);
    const float now = static_cast<float>(i) * dt;
    if (firstBlink < 0 && !marker->activeSelf()) firstBlink = now;
    if (turned < 0 && wasTarget && !t.movetotarget) turned = now;
    if (t.status == S::Hide) left = now;
  }
  EXPECT_NEAR(firstBlink, 3.0f, 0.02f);
  // The path is 4 units at speed 1 and counts as finished within 0.1 of the end, hence 3.9 s. The
  // way back runs from 3.9 to 0.1, another 3.8 s, which gives the 7.7 s below.
  EXPECT_NEAR(turned, 3.9f, 0.02f);
  EXPECT_NEAR(left, 7.7f, 0.05f);  // the strict 0.1 test costs a frame at each end
  EXPECT_TRUE(marker->activeSelf()) << "shown again when it hides";
}

TEST_F(TargetTest, ABullseyePaysByRingAndOneArrowPerTarget) {
  auto table = std::make_shared<CrossbowBullseyeRewardInfo>();
  // The & lists run in parallel: a Red hit offers one arrow, one more arrow and 5 gold, each at
  // rate 100, so chance plays no part in the result.
  table->LoadFromString("ColorId\tColor\tType\tRate\tAmount\n1\tRed\tARROW&ARROW&GOLD\t100&100&100\t1&1&5\n");
  // The config manager is shared by the whole process, so the table is taken out again at the end
  // of the test.
  ConfigManager::instance().configCrossbowBullseyeRewardInfo(table);
  TargetObject& t = Make("Target_Bullseye", 1, 10, 0, {});
  // Children of the target at the same four radii as in the ring test, placed in local space
  // because rings are measured there.
  for (float r : {0.1f, 0.3f, 0.5f, 0.7f}) {
    auto* mark = harness.Create("Mark");
    mark->transform()->SetParent(t.transform(), false);
    mark->transform()->SetLocalPosition({r, 0, 0});
    t.marks.emplace_back(mark->transform());
  }
  t.Active();
  const int32_t arrows = t.freeLife;
  ASSERT_GE(arrows, 1);
  // Behit takes a world position. This local point is 0.224 from the centre, between the marks at
  // 0.1 and 0.3, so it lands in Red, the one ring the table has.
  t.Behit(t.transform()->TransformPoint({0.2f, 0.1f, 0.0f}));
  EXPECT_EQ(t.freeLife, arrows - 1) << "the second arrow row is skipped";
  EXPECT_EQ(Total(eTypeLuckyGift::PayMoney), 5) << "the ring's gold reaches the battle's totals";
  EXPECT_EQ(t.hp, 1) << "a bullseye never breaks";
  t.Behit(t.transform()->TransformPoint({0.2f, 0.1f, 0.0f}));
  EXPECT_EQ(Total(eTypeLuckyGift::PayMoney), 10);
  ConfigManager::instance().configCrossbowBullseyeRewardInfo(nullptr);
}

// The earliest start, 5 s, is pulled down to 2 s and the other moves by the same 3 s, from 9 to 6,
// so the gap of 4 s between them survives. Once the list is empty, the same call declares the win.
TEST(TrialTiming, TheNextTargetComesTwoSecondsAfterTheLastAndNoneWaitingWins) {
  hm::Harness harness;
  auto* battle = harness.Create("Gameplay")->AddComponent<Gameplay>();
  std::vector<TargetObject*> targets;
  for (float start : {5.0f, 9.0f}) {
    auto* t = harness.Create("T")->AddComponent<TargetObject>();
    t->startfrom = start;
    battle->targetObjects.emplace_back(t);
    targets.push_back(t);
  }
  battle->CheckSpawnNextObject();
  EXPECT_FLOAT_EQ(targets[0]->startfrom, 2.0f);
  EXPECT_FLOAT_EQ(targets[1]->startfrom, 6.0f);
  EXPECT_FALSE(battle->BattleOver());
  battle->targetObjects.clear();
  battle->CheckSpawnNextObject();
  EXPECT_TRUE(battle->showwingame) << "a trial with no target waiting is won";
}

}  // namespace
}  // namespace VIrizuzu

namespace VIrizuzu {
namespace {

// Up to the threshold wave the drawn bias is returned and the previous one ignored; past it the
// roles swap. Wave 46 with a previous bias of 2.0 gives 2.0 * 1.5 = 3.0, and feeding 3.0 back in
// gives 4.5. The drawn 9.0 is there to show up if it were used by mistake.
TEST(EndlessBlocks, BiasAndPauseByWave) {
  // Below the threshold the drawn mission's bias; from wave 46 on the last one grows by half.
  const float g = 0.5f;
  EXPECT_FLOAT_EQ(Gameplay::NextBlockBias(1.75f, 6, 45, 1.25f, g), 1.25f);
  EXPECT_FLOAT_EQ(Gameplay::NextBlockBias(2.0f, 41, 45, 2.0f, g), 2.0f);
  EXPECT_FLOAT_EQ(Gameplay::NextBlockBias(2.0f, 46, 45, 9.0f, g), 3.0f);
  EXPECT_FLOAT_EQ(Gameplay::NextBlockBias(3.0f, 51, 45, 9.0f, g), 4.5f);
  EXPECT_FLOAT_EQ(Gameplay::NextBlockBias(1.0f, 21, 20, 9.0f, g), 1.5f) << "AR from 21";
  // Waves up to the player's best get the long pause and wave 5 beyond a best of 0 the short one,
  // while wave 50 gets the long one even with a best of 0.
  const struct {
    int32_t wave, best;
    float pause;
  } pauses[] = {{5, 0, 1.0f}, {5, 5, 3.5f}, {10, 20, 3.5f}, {45, 0, 1.0f}, {50, 0, 3.5f}};
  for (const auto& c : pauses) EXPECT_FLOAT_EQ(Gameplay::EndOfBlockPause(c.wave, c.best), c.pause) << c.wave;
}

TEST(EndlessBlocks, TheWaveSkipsNeedAnEndlessBattleWithALivingZombie) {
  // Normal is refused for its mission type, Endless because a bare Gameplay has no zombies. Wave 1
  // of 5 leaves waves to skip to, so running out of them is not the reason.
  for (const MissionType kind : {MissionType::Normal, MissionType::Endless}) {
    Gameplay g;
    g.missionType = kind;
    g.numberWaveBattle = 5;
    g.currWaveBattle = 1;
    EXPECT_FALSE(g.CheatEndCurrentWaveEndless()) << static_cast<int>(kind);
    EXPECT_FALSE(g.CheatNextRewardEndless()) << static_cast<int>(kind);
    EXPECT_EQ(g.currWaveBattle, 1) << "a refused skip leaves the wave alone";
  }
}

}  // namespace
}  // namespace VIrizuzu
