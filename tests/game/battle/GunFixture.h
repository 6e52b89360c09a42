#pragma once
// The player template in a headless scene beside HSystem, with the built-in weapon tables, a
// manual device clock stepped with the frames and a recording stand-in for the HUD.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderModule.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/zombies/FastCollider.h"
#include "game/profile/ProfileFixture.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu::test {

// Records what the gun and the player tell the HUD.
class RecordingServices : public PlayerServices {
 public:
  void FireDoneEvent() override { ++fireDone; }
  void ShowReviveScreen() override { ++reviveShown; }
  void CountQuest(int32_t quest, int32_t amount) override { quests.push_back({quest, amount}); }
  bool IsActiveMod(int32_t) override { return false; }
  int fireDone = 0;
  int reviveShown = 0;
  std::vector<std::pair<int32_t, int32_t>> quests;
};

// A plain zombie for shots: no state manager.
class ShotZombie : public ZombieBase {
 public:
  ZombieModel ZOMBIE_TYPE() const override { return ZombieModel::Homeless; }
  void CacheStateManager() override {}
};

class GunFixture : public ProfileFixture {
 protected:
  GunFixture() : scopedClock_(clock) {
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    hm::RegisterAudioComponents();
    RegisterBattlePlayerComponents();
    services = std::make_shared<RecordingServices>();
    sys().playerServices = services;
    sys().random = hm::SystemRandom(7);
  }

  // Equips the weapons (slot 0, 1, ...) as owned at level 0.
  void Equip(const std::vector<int32_t>& ids) {
    auto& profile = sys().userData;
    profile.equipedItems.clear();
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
      profile.equipedItems[static_cast<int32_t>(slot)] = ids[slot];
      if (ids[slot] > 0) profile.inventory[ids[slot]] = 0;
    }
  }

  // Builds the player from its template; the gun loads its weapons when it starts.
  PlayerController& SpawnPlayer() {
    const auto tpl = hm::Template::Load("Prefab/Player/Player");
    EXPECT_TRUE(tpl);
    hm::SceneObject* obj = tpl->Instantiate(harness.world());
    player_ = obj->GetComponent<PlayerController>();
    sys().player = player_;
    Step(1);
    return *player_;
  }

  // Runs frames of `delta` seconds; the device clock moves with them.
  void Step(int frames, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) {
      clock.AdvanceSeconds(delta);
      harness.Step(1, delta);
    }
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Steps until the gun's status is `s` (at most `limit` frames); whether it got there.
  bool StepUntil(TwoHandStatus s, int limit = 600) {
    for (int i = 0; i < limit && gun().handStatus != s; ++i) Step(1);
    return gun().handStatus == s;
  }

  GunController& gun() { return *player_->gun.Get(); }

  // A living zombie at `at` on the shot layer: a trigger body and one upright body capsule with its
  // part detector, every part at 1000.
  ShotZombie* ShotZombieAt(hm::Vector3 at) {
    hm::SceneObject* root = harness.Create("zombie");
    root->SetLayer(12);
    root->transform()->SetPosition(at);
    root->AddComponent<hm::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    auto* zombie = root->AddComponent<ShotZombie>();
    zombie->livingState = ZombieLivingState::ZOMBIE_LIVING;
    zombie->SetCurTotalHP(1000);
    for (int32_t* hp : {&zombie->curHeadHP, &zombie->curBodyHP, &zombie->curLArmHP, &zombie->curRArmHP,
                        &zombie->curLLegHP, &zombie->curRLegHP}) {
      *hp = 1000;
    }
    hm::SceneObject* bone = harness.Create("bone", root->transform());
    bone->transform()->SetLocalRotation(hm::Quaternion::Euler(90, 0, 0));
    auto* collider = bone->AddComponent<FastCollider>();
    FastColliderNode node;
    node.Init("Node 0", bone->transform());
    node.firstPt = {0, 0, 0.5f};
    node.lastPt = {0, 0, -0.5f};
    node.radius = 0.1f;
    collider->colliderNodes.push_back(node);
    bone->AddComponent<ZombiePartDetectOnHit>()->part = ZombiePart::BodyUpper;
    return zombie;
  }

  hm::ManualClock clock{hm::UnixSecondsToTicks(1'800'000'000)};
  std::shared_ptr<RecordingServices> services;

 private:
  hm::ScopedClock scopedClock_;
  PlayerController* player_ = nullptr;
};

}  // namespace VIrizuzu::test
