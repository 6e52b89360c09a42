#pragma once
// Test zombies and a walker-like state manager over the fixture animation set
// (tests/game/zombies/fixture), and a harness scene that reads it.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/startup/Wiring.h"
#include "game/world/effects/EffectScripts.h"
#include "game/zombies/AnimationManager.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu::test {

// A boss's death sequence once its delays have run: the body shrunk away, and the burst and the
// fireball left where the boss stood.
inline void ExpectBodyBurst(const ZombieBase& boss, const std::string& name) {
  const auto* sequence = boss.sceneObject()->GetComponentInChildren<EffectSequence>(true);
  ASSERT_TRUE(sequence) << name;
  EXPECT_LT(sequence->transform()->localScale().x, 0.001f) << name;
  const hm::Transform* at = boss.transform()->Find("DeathEffects");
  ASSERT_TRUE(at) << name;
  EXPECT_EQ(at->childCount(), 2u) << name;
}

// The biped skeleton the content maker writes, read from the repository whatever the content root.
inline const hm::Template& HumanSkeleton() {
  static const auto skeleton = [] {
    std::ifstream in(std::filesystem::path(HM_SOURCE_CONTENT_DIR) / "Zombies" / "Skeleton" / "Human.json");
    return hm::Template::FromJson(nlohmann::json::parse(in), "Zombies/Skeleton/Human");
  }();
  return *skeleton;
}

inline std::filesystem::path FixtureContent() {
  return std::filesystem::path(HM_SOURCE_CONTENT_DIR) / ".." / "tests" / "game" / "zombies" / "fixture";
}

// Records what the animation reports; requests go straight to the variables.
class TestWalkManager : public ZombieStateManager {
 public:
  std::vector<std::string> entered;
  std::vector<float> speeds;

  void InitCurrentLayer() override {
    currentStateManager = StateManagerID::Normal;
    nextStateManager = StateManagerID::None;
    PushLayerVariables(true);
  }
  void OnStateChanged(const AnimationInfo& previous, const AnimationInfo& current) override {
    (void)previous;
    entered.push_back(current.stateName);
    speeds.push_back(current.speed);
    prevState = currentState;
  }
  void SetMoveSpeed(float speed) override {
    if (animManager) animManager->SetFloat("Speed", speed);
  }
  void Idle() override { Request(ZombieState::Idle); }
  void Move() override { Request(ZombieState::Move); }
  void Attack(AnimAttackType type) override {
    SetLock(AnimLock::Attacking);
    attackType = type;
    Request(ZombieState::Attack);
  }
  void BeHit(ZombiePart part, AnimSkill skill, bool) override {
    SetLock(AnimLock::BeHitting);
    actionPart = part;
    actionSkill = skill;
    Request(ZombieState::BeHit);
  }
  void Dead(ZombiePart part, AnimSkill skill, AnimStrength strength) override {
    SetLock(AnimLock::BeingDead);
    actionPart = part;
    actionSkill = skill;
    actionStrength = strength;
    Request(ZombieState::Dead);
  }
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Walk; }

 private:
  void Request(ZombieState state) {
    nextState = state;
    UpdateState();
  }
};

class TestCrawlManager : public TestWalkManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::Crawl; }
};

class TestShieldManager : public TestWalkManager {
 public:
  AnimGlobalState AnimKind() const override { return AnimGlobalState::BringShield; }
};

// A walking kind that counts its clip events and drives its animation each frame.
class TestZombie : public ZombieBase {
 public:
  ZombieModel kind = ZombieModel::Homeless;
  int attackDone = 0;
  int throwDone = 0;
  std::vector<float> deadDone;

  ZombieModel ZOMBIE_TYPE() const override { return kind; }
  void CacheStateManager() override { SetStateManager<TestWalkManager>(); }
  void AttackDone() override { ++attackDone; }
  void ThrowDone() override { ++throwDone; }
  void DeadDone(float length) override { deadDone.push_back(length); }
  void Update() override {
    if (animManager) animManager->Update();
  }
  TestWalkManager* manager() const { return dynamic_cast<TestWalkManager*>(stateManager()); }
};

// A boss by class.
class TestBoss : public ZombieBase {
 public:
  TestBoss() : ZombieBase(true) {}
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Rocky; }
  void CacheStateManager() override {}
};

// A harness world with HSystem, reading content from `root`.
class ZombieScene : public testing::Test {
 protected:
  explicit ZombieScene(std::filesystem::path root = FixtureContent()) : root_(std::move(root)) {}
  void SetUp() override {
    previousRoot_ = hm::Resources::ContentRoot();
    hm::Resources::SetContentRoot(root_);
    hm::Resources::UnloadAll();
    system = harness.Create("System")->AddComponent<HSystem>();
    // What HSystem::Start wires for the zombies: the live event's dress, the battle's arrows, and
    // the hit effects played when the effect pool's frame is done.
    WireZombies(*system);
    // The bosses' templates carry their death sequences.
    RegisterEffectScriptComponents();
  }
  void TearDown() override {
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
    // Tables a test put in the registry are its own: the next one reads the content's again.
    ConfigManager::instance().gameConfigs.clear();
  }
  AnimationLoader& loader() { return system->AnimLoader(); }
  // A test walker on the biped skeleton.
  TestZombie* SpawnZombie(const std::string& name = "Zombie") {
    hm::SceneObject* object = HumanSkeleton().Instantiate(harness.world());
    object->SetName(name);
    auto* zombie = object->AddComponent<TestZombie>();
    zombie->CacheStateManager();
    return zombie;
  }

  hm::Harness harness;
  HSystem* system = nullptr;

 private:
  std::filesystem::path root_;
  std::filesystem::path previousRoot_;
};

}  // namespace VIrizuzu::test
