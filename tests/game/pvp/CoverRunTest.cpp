// Runs between covers over the navigation mesh: a bot sets off once its run pose has come in, goes
// round what stands between the covers and hides at the new one; without a mesh it is set down there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/render/RenderModule.h"
#include "game/battle/Gameplay.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPBattle.h"
#include "game/pvp/PvPScreens.h"
#include "game/shell/screens/GuiManager.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"

namespace VIrizuzu {
namespace {

// Two covers 10 m apart facing each other, a wall across the straight line between their stand
// points.
class CoverRun : public testing::Test {
 protected:
  void SetUp() override {
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    RegisterPvPComponents();
    harness_.Create("Gui")->AddComponent<GuiManager>();
    battle_ = harness_.Create("Gameplay")->AddComponent<Gameplay>();
    near_ = Cover("Near", {0, 0, 0}, 0);
    far_ = Cover("Far", {0, 0, 10}, 180);
    // The links are set once both covers exist, and in both directions, because a run goes to a
    // free linked cover and the bot may appear at either one.
    near_->links = {hm::Ref<BattleObstacle>(far_)};
    far_->links = {hm::Ref<BattleObstacle>(near_)};
  }
  BattleObstacle* Cover(const std::string& name, hm::Vector3 at, float yaw) {
    hm::SceneObject* cover = harness_.Create(name);
    cover->transform()->SetPosition(at);
    cover->transform()->SetRotation(hm::Quaternion::Euler({0, yaw, 0}));
    // battle_ must be set before this runs, since the new obstacle is entered in its list. The raw
    // pointer returned is good only while the harness keeps the object.
    return battle_->obstaclesInPvp.emplace_back(cover->AddComponent<BattleObstacle>()).Get();
  }
  void LoadMesh() {
    hm::NavSceneSource arena;
    // Boxes are given by centre and size. The ground's top lies at y = -0.5 + 0.5 = 0, and the
    // wall spans x from -3 to 3 at z 5, halfway between the covers, so a way round it has to go
    // beyond 3 m to one side.
    arena.ground.AddBox({0, -0.5f, 5}, {30, 1, 30});
    arena.ground.AddBox({0, 1, 5}, {6, 2, 0.5f});
    ASSERT_TRUE(hm::NavHost::For(harness_.world()).LoadMeshes("arena", arena));
  }
  // The match's figure as a bot that decides nothing by itself, with an explorer of its own.
  BattlePlayer* Bot(bool withAgent) {
    const auto source = hm::Template::Load("Prefab/PvP/BattlePlayer");
    hm::SceneObject* object = source ? source->Instantiate(harness_.world()) : nullptr;
    if (!object) return nullptr;
    auto* p = object->GetComponent<BattlePlayer>();
    // The fields are filled before AddPvpPlayer brings the figure into the match. The two bot
    // times of 1000 are meant to outlast the test, so that a run starts only when the test
    // switches the state.
    p->placeId = 1;
    p->aliasName = "Bot";
    p->MaxHP = p->Hp = 100;
    p->BotDelayTime = p->BotTargetTime = 1000;
    p->weapons = {p->initGun(3, 1), p->initGun(1, 1)};
    if (withAgent) {
      auto* agent = harness_.Create("Explorer")->AddComponent<hm::NavAgent>();
      agent->SetRadius(0.3f);
      p->navAgent = agent;
    }
    battle_->AddPvpPlayer(object);
    harness_.Step(3);  // appeared at a cover, hiding
    return p;
  }
  // Ask this before the run starts: SwitchState sets hidingObs to the destination at once, and the
  // answer would then be the cover being left.
  BattleObstacle* Other(const BattlePlayer& p) const { return p.hidingObs() == near_ ? far_ : near_; }
  static float Across(hm::Vector3 a, hm::Vector3 b) { return hm::Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

  // Members are destroyed in reverse order, so content_ outlives the harness and its objects.
  hm::test::SourceContent content_;
  hm::Harness harness_;
  Gameplay* battle_ = nullptr;
  BattleObstacle* near_ = nullptr;
  BattleObstacle* far_ = nullptr;
};

TEST_F(CoverRun, ABotSetsOffWithItsRunPoseGoesRoundTheWallAndHidesAtTheOtherCover) {
  // The mesh comes before the bot, so that the explorer can be placed on it when the figure
  // appears at its cover.
  LoadMesh();
  BattlePlayer* bot = Bot(true);
  ASSERT_NE(bot, nullptr);
  ASSERT_EQ(bot->state(), BattlePlayer::STATE_HIDE);
  ASSERT_TRUE(bot->navAgent->isOnNavMesh()) << "placed on the mesh with the body";
  BattleObstacle* to = Other(*bot);

  bot->SwitchState(BattlePlayer::STATE_RUN);
  EXPECT_EQ(bot->hidingObs(), to) << "the free linked cover";
  EXPECT_TRUE(bot->navAgent->isStopped()) << "held until the run pose comes in";
  EXPECT_NEAR(bot->navAgent->speed(), 40.0f, 1e-4f);
  EXPECT_NEAR(bot->navAgent->acceleration(), 10.0f, 1e-4f);
  EXPECT_NEAR(bot->navAgent->angularSpeed(), 180.0f, 1e-4f);
  harness_.Step(2);
  EXPECT_TRUE(bot->anim->IsInState(BattlePlayerStateMachine::kRunPose) ||
              bot->anim->GetNextStateName() == BattlePlayerStateMachine::kRunPose);
  EXPECT_FALSE(bot->navAgent->isStopped()) << "released by the run pose";

  float widest = 0;
  // The 600 frames bound the wait: a bot that gets stuck fails the state check after the loop
  // instead of hanging the test. The largest sideways distance is kept because the run ends back
  // near the straight line.
  for (int frame = 0; frame < 600 && bot->state() == BattlePlayer::STATE_RUN; ++frame) {
    harness_.Step();
    widest = std::max(widest, std::abs(bot->position.x));
  }
  EXPECT_EQ(bot->state(), BattlePlayer::STATE_HIDE);
  EXPECT_GT(widest, 3.0f) << "round the wall, not through it";
  EXPECT_LT(Across(bot->position, to->StandPosition()), 0.25f);
  EXPECT_TRUE(bot->navAgent->isStopped());
}

TEST_F(CoverRun, WithoutAMeshABotIsSetDownAtTheOtherCover) {
  hm::test::LogCapture log;
  BattlePlayer* bot = Bot(true);
  ASSERT_NE(bot, nullptr);
  BattleObstacle* to = Other(*bot);
  bot->SwitchState(BattlePlayer::STATE_RUN);
  harness_.Step(3);
  EXPECT_EQ(bot->state(), BattlePlayer::STATE_HIDE);
  EXPECT_EQ(bot->hidingObs(), to);
  // A bot set down must match the stand point to 1 mm, while one that runs there may stop up to
  // 0.25 m away; height counts in neither case.
  EXPECT_LT(Across(bot->position, to->StandPosition()), 1e-3f);
  EXPECT_TRUE(log.Contains("it is set down at its cover"));
}

}  // namespace
}  // namespace VIrizuzu
