// Grenades, aid kits, the arrow curve, the stand grid and the rage switch of the player.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "AbilityFixture.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/tween/PropertyTween.h"
#include "game/battle/BattleScene.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/config/ConfigPlacement.h"
#include "support/MathExpect.h"

namespace VIrizuzu::test {
namespace {

// Exercises the player's grenades, aid kits, curve, stand grid, walking and rage on the same
// fixture as the abilities. Stock counts are set in the shared user data, an action is called on
// the player or on a component built by hand, and the outcome is read from the player, the
// remaining stock, the quest records or the world. Timed behaviour is checked by stepping to just
// before and just after its limit.
class ConsumablesTest : public AbilityFixture {
 protected:
  // Sums the amounts recorded for one quest, so one entry of 2 and two entries of 1 give the same
  // result.
  int Count(int32_t quest) {
    int n = 0;
    for (const auto& [q, amount] : services->quests) n += q == quest ? amount : 0;
    return n;
  }
};

TEST_F(ConsumablesTest, AThrowWithoutGrenadesOnlyRecordsTheAction) {
  sys().userData.grenadesCount = 0;
  const TwoHandStatus before = gun().handStatus;
  player->ThrowGrenades(nullptr);
  EXPECT_EQ(player->lastAct, LastAction::Grenade);
  EXPECT_EQ(gun().handStatus, before);
  // Called directly, as the throw above never started: even then no grenade appears while the
  // stock is zero.
  player->OnThrowingGrenades();
  EXPECT_TRUE(harness.world().FindObjectsOfType<GrenadesController>().empty());
}

TEST_F(ConsumablesTest, AGrenadeGoesOffAfterItsFuseOrOnAZombieAndHurtsThroughTheFireAbility) {
  Settings(*player->spAbFire).areaOfEffect = 4;
  Settings(*player->spAbFire).totalDam = 40;
  SkillZombie* z = AddZombie({1, 0, 0});
  // Each grenade is built by hand and placed before its first frame, without going through the
  // player's throw.
  const auto grenade = [&](hm::Vector3 at) {
    auto* g = harness.Create("Grenade")->AddComponent<GrenadesController>();
    g->strDestroyEffect.clear();
    g->transform()->SetPosition(at);
    return g;
  };
  grenade({0, 0, 0});
  Step(1);
  // The clock stands at 0.98 seconds, then 1.03 after the next advance, which brackets a fuse of
  // about one second. The grenade notices the change in the frame stepped after each advance.
  clock.AdvanceSeconds(0.98);
  Step(1);
  EXPECT_TRUE(z->hits.empty()) << "still within its fuse";
  clock.AdvanceSeconds(0.05);
  Step(1);
  ASSERT_EQ(z->hits.size(), 1u);
  EXPECT_EQ(z->hits[0].type, Skill_Type::Fire);
  Step(1);
  EXPECT_TRUE(harness.world().FindObjectsOfType<GrenadesController>().empty());

  // A contact with anything but the "Zombie" layer does nothing.
  SetBattleLayerNames();
  GrenadesController* g = grenade({0, 0, 0});
  Step(1);
  hm::SceneObject* wall = harness.Create("Wall");
  hm::SceneObject* body = harness.Create("Body");
  // The layer is looked up by name, so the names must have been registered before this.
  body->SetLayer(hm::Physics::NameToLayer(GrenadesController::kZombieLayer));
  hm::Collision contact;
  contact.collider = wall->AddComponent<hm::BoxCollider>();
  g->OnCollisionEnter(contact);
  EXPECT_FALSE(g->isExplosing);
  contact.collider = body->AddComponent<hm::BoxCollider>();
  g->OnCollisionEnter(contact);
  // The blast happens within the contact call itself; no frame is stepped before the zombie's
  // second hit is checked.
  EXPECT_TRUE(g->isExplosing);
  EXPECT_EQ(z->hits.size(), 2u);
  // Each of the two blasts reached the one zombie, so the amounts add up to 1 + 1.
  EXPECT_EQ(Count(PlayerCounts::QuestKillingFreeByGrenades), 2);
}

TEST_F(ConsumablesTest, AnAidKitHealsToFullAndIsKeptAtFullHealth) {
  sys().userData.aidKitCount = 2;
  // At full health the kit is refused, and neither the stock nor the quest changes.
  player->curHP(player->maxHP());
  EXPECT_FALSE(player->UseAidKid(nullptr, nullptr));
  EXPECT_EQ(sys().aidKitCount(), 2);
  EXPECT_EQ(Count(PlayerCounts::QuestUseAid), 0);
  player->curHP(1);
  // The counter's and the flash's tweens play from their start and switch their objects off.
  hm::SceneObject* counter = harness.Create("AidCount");
  // The tween sits on a child of an inactive counter, so seeing it active in the hierarchy proves
  // that the counter was switched on too.
  hm::SceneObject* pulse = harness.Create("Pulse", counter->transform());
  auto* tween = pulse->AddComponent<hm::AlphaTween>();
  tween->duration = 0.5f;
  counter->SetActive(false);
  EXPECT_TRUE(player->UseAidKid(counter, nullptr));
  EXPECT_EQ(player->curHP(), player->maxHP());
  EXPECT_EQ(sys().aidKitCount(), 1);
  EXPECT_EQ(Count(PlayerCounts::QuestUseAid), 1);
  EXPECT_TRUE(pulse->activeInHierarchy());
  // Longer than the tween's 0.5 seconds, so its end has been reached.
  StepSeconds(0.7f);
  EXPECT_FALSE(pulse->activeSelf()) << "the tween's end switches its object off";
  player->curHP(1);
  sys().userData.aidKitCount = 1;
  EXPECT_TRUE(player->UseAidKid(counter, nullptr));
  EXPECT_TRUE(pulse->activeSelf()) << "and the next use plays it again";
  // The second use must not add another finish handler to the same tween, or they would pile up
  // with each kit.
  EXPECT_EQ(tween->onFinishedCount(), 1u);
  sys().userData.aidKitCount = 0;
  // Health is low again, so the empty stock is the sole reason for this refusal.
  player->curHP(1);
  EXPECT_FALSE(player->UseAidKid(nullptr, nullptr));
}

TEST_F(ConsumablesTest, TheArrowCurveStepsByTimeOrInRageByDistance) {
  auto* line = harness.Create("Line")->AddComponent<DirectionLine>();
  // Speed and ratio are static, shared by every line, so they are set here rather than assumed.
  DirectionLine::velocity = 50.0f;
  DirectionLine::speedRatio = 1.0f;
  const float g = 9.81f;
  line->BuildCurve(0.0f, 0.0f, false, g);
  // A time step of zero makes no progress, yet the curve ends with two points instead of looping
  // on.
  EXPECT_EQ(line->points, (std::vector<hm::Vector3>{{0, 0, 0}, {0, 0, 0}}));
  line->BuildCurve(0.0f, 0.0f, true, g);
  ASSERT_EQ(line->points.size(), 2u);
  EXPECT_FLOAT_EQ(line->points[1].x, 0.75f);
  // Pitched 350 degrees (ten degrees up): the first step climbs.
  line->BuildCurve(350.0f, 0.1f, false, g);
  // Fifty steps of 0.1 s reach the 5 s flight; the sum may fall a hair short and take one more.
  EXPECT_GE(line->points.size(), 51u);
  EXPECT_LE(line->points.size(), 52u);
  // A pitch of 350 degrees is 360 - 10, so the climb is 10 degrees.
  const float theta = 10.0f * 3.14159265f / 180.0f;
  EXPECT_NEAR(line->points[1].x, 0.1f * std::cos(theta) * 50.0f, 1e-3f);
  // The rise of 0.1 x sin 10 x 50 = 0.868 less a fall of 0.049 gives about 0.819.
  EXPECT_NEAR(line->points[1].y, 0.1f * std::sin(theta) * 50.0f - 0.5f * g * 0.01f, 1e-3f);
  line->BuildCurve(350.0f, 0.1f, true, g);
  EXPECT_GE(line->points.back().x, 100.0f);
  // In rage each step covers 0.75 horizontally: 133 steps reach 99.75 and 134 reach 100.5, the
  // first past 100. With the starting point that makes 135.
  EXPECT_EQ(line->points.size(), 135u);
}

// With the nodes asked for, every point of the frame's curve carries a sphere at its place.
TEST_F(ConsumablesTest, TheArrowCurvesNodesSitOnItsPoints) {
  auto* line = harness.Create("Line")->AddComponent<DirectionLine>();
  line->spheres = harness.Create("Spheres", line->transform())->transform();
  // A static switch, on for a single frame and then reset so that it does not carry over into
  // other tests.
  DirectionLine::SHOW_DIRECTION_LINE_NODE = true;
  Step(1);
  DirectionLine::SHOW_DIRECTION_LINE_NODE = false;
  const std::vector<hm::Transform*> nodes = line->spheres->children();
  ASSERT_GE(nodes.size(), line->points.size());
  // Rules out a curve of just two points, for which the loop below would show little.
  ASSERT_GT(line->points.size(), 2u);
  for (std::size_t i = 0; i < line->points.size(); ++i) {
    EXPECT_EQ(nodes[i]->sceneObject()->name(), "sphereNode");
    EXPECT_EQ(nodes[i]->localPosition(), line->points[i]);
    EXPECT_TRUE(nodes[i]->sceneObject()->activeInHierarchy());
  }
}

TEST_F(ConsumablesTest, TheStandGridClampsItsCellsAndStepsStayInside) {
  hm::SceneObject* holder = harness.Create(PointStandOnScene::kObjectName);
  auto* grid = holder->AddComponent<PointStandOnScene>();
  grid->maxLine = 2;
  grid->maxColum = 3;
  grid->defaultLine = 0;
  grid->defaultColum = 1;
  // Index i becomes column i % 3 on x and line i / 3 on z, so point 5 stands at (2, 0, 1).
  for (int i = 0; i < 6; ++i) {
    hm::SceneObject* p = harness.Create("P" + std::to_string(i));
    p->transform()->SetPosition({static_cast<float>(i % 3), 0, static_cast<float>(i / 3)});
    grid->arrPointStand.emplace_back(p->transform());
  }
  Step(1);
  EXPECT_EQ(grid->GetPosStandByIndex(1, 2), (hm::Vector3{2, 0, 1}));
  EXPECT_EQ(grid->GetPosStandByIndex(5, 9), (hm::Vector3{2, 0, 1}));
  EXPECT_EQ(player->lineStand, 0);
  EXPECT_EQ(player->columStand, 1);
  PlayerController& p = *player;
  // From the default cell (0, 1) each direction is also tried at its edge, where the cell must not
  // change; only the left step is taken once. The walk ends in cell (1, 1).
  const struct {
    std::function<void()> step;
    int32_t line, colum;
  } steps[] = {{[&] { p.StepFoward(); }, 0, 1}, {[&] { p.StepBack(); }, 1, 1}, {[&] { p.StepBack(); }, 1, 1},
               {[&] { p.StepRight(); }, 1, 2},  {[&] { p.StepRight(); }, 1, 2}, {[&] { p.StepLeft(); }, 1, 1}};
  for (const auto& s : steps) {
    s.step();
    EXPECT_EQ(p.lineStand, s.line);
    EXPECT_EQ(p.columStand, s.colum);
  }
  // The grid points lie at height 0, so an unchanged height shows that the walk moves the player
  // in x and z alone.
  const float eyeY = player->transform()->position().y;
  StepSeconds(2.0f);
  EXPECT_NEAR(player->transform()->position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(player->transform()->position().z, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(player->transform()->position().y, eyeY);
}

TEST_F(ConsumablesTest, AWalkThatCannotArriveEndsAtItsDestinationAfterTenSeconds) {
  auto row = std::make_shared<ConfigPlayerPositionRecord>();
  row->PosX = 30.0f;
  row->RotateMinX = -20.0f;
  row->RotateMaxX = 20.0f;
  player->MoveToNewPosition(row, 3.0f);
  EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::Move);
  // Nine seconds is still within the limit and eleven is past it; the player is then put on the
  // destination.
  StepSeconds(9.0f);
  EXPECT_TRUE(player->isMoving);
  StepSeconds(2.0f);
  EXPECT_FALSE(player->isMoving);
  EXPECT_EQ(player->currentPlayerState, PlayerController::ePlayerState::Nomal);
  EXPECT_NEAR(player->transform()->position().x, 30.0f, 1e-3f);
  EXPECT_FLOAT_EQ(player->minimumX, -20.0f);
}

TEST_F(ConsumablesTest, RageTurnsTheViewGreyAndIsUsedUpOutsideEndless) {
  player->PlayerPow();
  EXPECT_TRUE(player->pow);
  EXPECT_TRUE(player->powed);
  ASSERT_TRUE(player->grayScaleEffect.Get());
  EXPECT_EQ(player->grayScaleEffect->shader(), hm::Shader::Find(PlayerController::kGrayScaleShader));
  player->dameTake = 40;
  player->PlayerUnPow();
  EXPECT_FALSE(player->pow);
  // Ending the rage leaves it marked as used; the refresh below clears the mark.
  EXPECT_TRUE(player->powed);
  EXPECT_EQ(player->dameTake, 0);
  EXPECT_FALSE(player->grayScaleEffect.Get());
  player->RefreshHpAndMp();
  EXPECT_FALSE(player->powed);
}

}  // namespace
}  // namespace VIrizuzu::test
