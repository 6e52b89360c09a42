// A fuel tank placed by the prop manager and shot with the player's gun through the real shot
// resolution: it bursts on its last hit, its fire reaches the zombies around it, and it goes back
// to the pool.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "game/battle/BattleScene.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/battle/scene/HEnvironment.h"
#include "game/battle/scene/SceneServices.h"
#include "game/battle/abilities/SpAb.h"
#include "game/battle/gun/GunShotEffects.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/shot/FireDone.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigWeapon.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/battle/GunFixture.h"

namespace VIrizuzu {
namespace {

// The smallest zombie that can stand in the world: CacheStateManager does nothing, so no states
// are set up, and burns is raised only by FireAtTank.
class Bystander : public ZombieBase {
 public:
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
  void CacheStateManager() override {}
  int burns = 0;
};

// Stands in for the player's fire-from-the-scene ability: burns what lies within its reach.
class FireAtTank : public SceneServices {
 public:
  // Compared inclusively against the full 3D distance, so a zombie exactly 3 away still burns.
  static constexpr float kReach = 3.0f;
  explicit FireAtTank(std::vector<Bystander*> zombies) : zombies_(std::move(zombies)) {}
  void UseFireEnvirSpAb(hm::Vector3 at) override {
    ++fires;
    for (Bystander* z : zombies_) {
      if (hm::Vector3::Distance(z->transform()->position(), at) <= kReach) ++z->burns;
    }
  }
  // Keeps the arguments of each call in order, so a test can compare both the values and how often
  // the event was reported.
  void CountEventQuest(int type, int count, int object) override { quests.push_back({type, count, object}); }
  int fires = 0;
  std::vector<std::vector<int>> quests;

 private:
  // Borrowed pointers: the zombies belong to the harness world and have to outlive this object's
  // last use.
  std::vector<Bystander*> zombies_;
};

class FuelTankShotTest : public test::GunFixture {
 protected:
  void SetUp() override {
    RegisterZombiePoolComponents();
    SetBattleLayerNames();
    RegisterBattleComponents();
    Equip({1});
    player = &SpawnPlayer();
    // Waits until the equipped gun has come to rest, so that each test starts from the same idle
    // state.
    ASSERT_TRUE(StepUntil(TwoHandStatus::Idle));
    ui = harness.Create("HUD")->AddComponent<MainUIEvent>();
    ui->gunConfigCur = gun().gunConfig;
    hm::SceneObject* root = harness.Create("HEnvironment");
    harness.Create("Props", root->transform());
    root->AddComponent<hm::ObjectPool>()->SetPoolName("Environment");
    props = root->AddComponent<HEnvironment>();
    props->itemPrefabs = {"Prefab/SceneObjects/FuelTank"};
  }
  // The installed services are global to the process. Dropping them here also releases a
  // FireAtTank before the fixture's world goes, and lets the next test find the default services
  // it asserts.
  void TearDown() override { SceneServices::Install(nullptr); }

  Bystander* ZombieAt(hm::Vector3 at) {
    auto* zombie = harness.Create("zombie")->AddComponent<Bystander>();
    zombie->transform()->SetPosition(at);
    return zombie;
  }

  PlayerController* player = nullptr;
  MainUIEvent* ui = nullptr;
  HEnvironment* props = nullptr;
};

TEST_F(FuelTankShotTest, AShotTankBurstsHurtsTheZombiesInReachAndReturnsToThePool) {
  const hm::Vector3 origin = player->transform()->position();
  const hm::Vector3 forward = player->transform()->forward();
  const hm::Vector3 at = origin + forward * 8.0f;
  // One zombie stands 1.5 from the tank, inside the reach of 3, and the other 6 away, outside it,
  // so the burst must tell them apart.
  Bystander* near = ZombieAt(at + hm::Vector3{1.5f, 0, 0});
  Bystander* far = ZombieAt(at + hm::Vector3{0, 0, 6.0f});
  auto services = std::make_unique<FireAtTank>(std::vector<Bystander*>{near, far});
  // Taken before the move, because services is empty afterwards. Ownership passes to
  // SceneServices, and this pointer stays good until TearDown installs null.
  FireAtTank* fire = services.get();
  SceneServices::Install(std::move(services));

  hm::SceneObject* tank = props->CreateEnvironment(eEnvironment::FuelTank, at);
  ASSERT_NE(tank, nullptr);
  auto* control = tank->GetComponent<ControlDynamicObject>();
  Step(30);  // grown in
  ASSERT_EQ(control->currentState, ControlDynamicObject::eState::Created);

  hm::SceneObject* shooter = harness.Create("shooter");
  // The shooter stands 6 in front of the tank and the aim point lies 2 behind it, both raised by
  // 0.6, so the line between them passes straight over the tank's origin at that height.
  shooter->transform()->SetPosition(at - forward * 6.0f + hm::Vector3{0, 0.6f, 0});
  const hm::Vector3 aim = at + forward * 2.0f + hm::Vector3{0, 0.6f, 0};
  for (int shot = 1; shot <= control->heath; ++shot) {
    ui->FireDoneEventByOther(shooter->transform(), aim, 10, GunType::Normal);
    // Read straight after the shot and before the world steps. One shot takes one point whatever
    // the tank's heath is: with 3 the values would run 2, 1, 0.
    EXPECT_EQ(control->currentHeath, control->heath - shot) << "shot " << shot << " met the tank";
    Step(1);
  }
  // Gives the burst and the return to the pool a few frames to finish before the counts are read.
  Step(5);
  EXPECT_EQ(fire->fires, 1);
  EXPECT_EQ(near->burns, 1);
  EXPECT_EQ(far->burns, 0) << "out of the fire's reach";
  EXPECT_EQ(fire->quests, (std::vector<std::vector<int>>{{3, 1, 1}}));
  EXPECT_FALSE(tank->activeSelf());
  // An inactive tank alone would not prove its return: the pool must count nothing as spawned, and
  // the manager's own collider list must have let go of it too.
  EXPECT_EQ(props->environmentPool->spawnedCount(), 0u);
  EXPECT_TRUE(props->fastColliderSpawned.empty());
}

// Without neighbours of their own, a burst tank and the shot's mini grenade reach the battle
// player's abilities at the burst.
TEST_F(FuelTankShotTest, BurstsAndMiniGrenadesSetOffThePlayersAbilities) {
  // A replacement left installed by another test would swallow the two tank bursts, and the
  // player's abilities would never be reached.
  ASSERT_TRUE(SceneServices::IsDefault());
  InstallGunShotEffects();
  const hm::Vector3 at = player->transform()->position() + player->transform()->forward() * 8.0f;
  const struct {
    const char* what;
    SpAb* ability;
    // The lambdas hold the fixture and the local position by reference, which works because they
    // are called inside this test body.
    std::function<void()> burst;
  } cases[] = {
      {"fuel tank", player->spAbFireEnvir.get(), [&] { SceneServices::Current().UseFireEnvirSpAb(at); }},
      {"nitrogen tank", player->spAbIce.get(), [&] { SceneServices::Current().UseNovaSpAb(at); }},
      {"mini grenade", player->spAbFireMiniGrenade.get(), [&] { ShotEffects().ThrowMiniGrenade(at, false); }},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.ability, nullptr) << c.what;
    int uses = 0;
    // The callback refers to uses, which lives for one pass of the loop, so it has to be
    // unsubscribed before the pass ends.
    c.ability->onfinishedUserSpAb.Subscribe(this, [&uses] { ++uses; });
    c.burst();
    // No step lies between the burst and this check, so the ability has to report its use within
    // the call itself, and exactly once.
    EXPECT_EQ(uses, 1) << c.what;
    c.ability->onfinishedUserSpAb.UnsubscribeAll(this);
  }
}

}  // namespace
}  // namespace VIrizuzu
