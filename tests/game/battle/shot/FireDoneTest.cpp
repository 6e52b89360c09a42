// A player's shot resolved through the fire half with the real gun: the line from the camera, the
// physics cast, the parts and the penetration limit.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleScene.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/zombies/FastCollider.h"
#include "game/config/ConfigWeapon.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/special/OBThrowByZombie.h"
#include "game/zombies/special/ZombieScientist.h"
#include "../GunFixture.h"

namespace VIrizuzu {
namespace {

using test::ShotZombie;

class FireDoneTest : public test::GunFixture {
 protected:
  void SetUp() override {
    SetBattleLayerNames();
    Equip({1});
    player = &SpawnPlayer();
    ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
    ui = harness.Create("HUD")->AddComponent<MainUIEvent>();
    gun().curRadius = 0.0f;
    camera = player->mainCamera ? player->mainCamera->transform()->position() : player->transform()->position();
    forward = player->transform()->forward();
  }

  // A zombie on the shot layer with one upright body capsule, `distance` ahead of the camera.
  ShotZombie* ZombieAt(float distance) {
    return ShotZombieAt(camera + forward * distance);
  }

  PlayerController* player = nullptr;
  MainUIEvent* ui = nullptr;
  hm::Vector3 camera, forward;
};

// Another shooter's line (fixed damage) through the player's row: the row's limit, then rage.
TEST_F(FireDoneTest, LineStopsAtTheRowsLimitAndPassesAllInRage) {
  ShotZombie* near = ZombieAt(6.0f);
  ShotZombie* far = ZombieAt(10.0f);
  Step(1);
  ui->gunConfigCur = gun().gunConfig;
  hm::SceneObject* drone = harness.Create("drone");
  drone->transform()->SetPosition(camera + forward);
  MainUIEvent::_source = drone;
  ui->FireDoneEventByOther(drone->transform(), camera + forward * 60.0f, 25, GunType::Normal);
  EXPECT_EQ(near->curTotalHP(), 975) << "the nearer takes the shot";
  EXPECT_EQ(far->curTotalHP(), 1000) << "a limit of 1 stops there";
  player->pow = true;
  ui->FireDoneEventByOther(drone->transform(), camera + forward * 60.0f, 25, GunType::Normal);
  EXPECT_EQ(near->curTotalHP(), 950);
  EXPECT_EQ(far->curTotalHP(), 975) << "rage passes every zombie";
  MainUIEvent::_source = nullptr;
}

TEST_F(FireDoneTest, WallInFrontTakesTheOnlyHit) {
  hm::SceneObject* wall = harness.Create("wall");
  wall->SetLayer(14);
  wall->transform()->SetPosition(camera + forward * 4.0f);
  wall->AddComponent<hm::BoxCollider>()->SetSize({2, 2, 0.2f});
  ShotZombie* behind = ZombieAt(8.0f);
  Step(1);
  ui->FireDoneEvent();
  EXPECT_EQ(behind->curTotalHP(), 1000);
  ASSERT_EQ(ui->bulletHits.size(), 1u);
  EXPECT_EQ(ui->bulletHits.front().hitObject.Get(), wall->transform());
}

// A shot on a thrown flask's own hit part rolls the gun's damage on the flask, not on a zombie, and
// counts as no kill.
TEST_F(FireDoneTest, AShotOnAThrownFlaskHurtsTheFlask) {
  RegisterZombieComponents();
  // The battle sets the gun's row up through the player's start; the fixture's player never had one.
  gun().Init(0, false);
  ASSERT_GT(gun().damage, 0);
  const auto source = hm::Template::Load(ZombieScientist::kPoisonTemplate);
  ASSERT_TRUE(source);
  auto* flask = source->Instantiate(harness.world())->GetComponent<OBThrowByZombie>();
  ASSERT_TRUE(flask && flask->obThrow);
  harness.Step();
  flask->Create(nullptr, 1000);
  flask->ZombieThrow(camera + forward * 10.0f, {0, 1, 0});
  auto* part = flask->obThrow->GetComponent<ZombiePartDetectOnHit>();
  ASSERT_TRUE(part && part->part == ZombiePart::Stone);
  const hm::Vector3 at = flask->obThrow->transform()->position();
  EXPECT_FALSE(ui->BulletHitZombie(GunType::Normal, part, nullptr, 0, false, at, at + forward, camera, 0.0f));
  EXPECT_LT(flask->currentHealth, 1000);
  EXPECT_GT(flask->currentHealth, 0);
}

}  // namespace
}  // namespace VIrizuzu
