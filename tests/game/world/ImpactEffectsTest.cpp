// The shared impact effects (their named systems and counts) and the controller that switches a
// particle system off once nothing of it lives.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/HitEffects.h"

namespace VIrizuzu {
namespace {

hm::ParticleSystem* AddSystem(hm::Harness& h, hm::Transform* parent, const char* name) {
  auto* sys = h.Create(name, parent)->AddComponent<hm::ParticleSystem>();
  sys->playOnAwake = false;
  sys->loop = false;
  sys->rateOverTime = 0.0f;
  sys->startLifetime = 1.0f;
  sys->Stop(false, hm::StopBehavior::StopEmittingAndClear);  // it woke playing
  return sys;
}

TEST(ImpactEffectTest, EmitBurstsEachNamedSystemByItsCountAndPlaysTheRest) {
  hm::Harness h;
  auto* root = h.Create("Eff_BulletHitWall");
  auto* hole = AddSystem(h, root->transform(), "bulletHole");
  auto* smoke = AddSystem(h, root->transform(), "smoke");
  auto* spawn = AddSystem(h, root->transform(), "spawn");
  auto* spawnB = AddSystem(h, root->transform(), "spawn_b");  // sflash is missing: skipped
  auto* eff = root->AddComponent<Eff_BulletHitWall>();
  h.Step();
  eff->Emit();
  EXPECT_EQ(hole->particleCount(), 1);
  EXPECT_EQ(spawn->particleCount(), 5);
  EXPECT_EQ(spawnB->particleCount(), 3);
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_FALSE(hole->isPlaying());
}

TEST(ImpactEffectTest, BloodPlaysItsSplatAndDropsButNeverItsSplash) {
  hm::Harness h;
  auto* root = h.Create("Blood");
  auto* placer = AddSystem(h, root->transform(), "bloodSplatPlacer");
  auto* drops = AddSystem(h, root->transform(), "splashyBloodDrops");
  auto* splash = AddSystem(h, root->transform(), "splash");
  auto* eff = root->AddComponent<Eff_BeShot_01>();
  eff->bl02 = 2;
  h.Step();
  eff->Play();
  EXPECT_TRUE(placer->isPlaying());
  EXPECT_TRUE(drops->isPlaying());
  EXPECT_FALSE(splash->isPlaying());
  eff->Emit();
  EXPECT_EQ(drops->particleCount(), 2);
  EXPECT_EQ(splash->particleCount(), 1);
}

TEST(ParticleActivationTest, ASystemThatEmittedNothingIsSwitchedOffAndALiveOneStays) {
  hm::Harness harness;
  auto* controller = harness.Create("PAC")->AddComponent<ParticleActivatonController>();
  auto* idle = AddSystem(harness, nullptr, "Idle");
  auto* idleObject = idle->sceneObject();
  auto* busy = AddSystem(harness, nullptr, "Busy");
  auto* busyObject = busy->sceneObject();
  busy->startLifetime = 0.5f;
  idleObject->SetActive(false);
  harness.Step();
  controller->Active(idle);
  controller->Active(busy);
  controller->Active(busy);  // re-emitted shared effects stay listed once
  busy->Emit(3);
  EXPECT_TRUE(idleObject->activeSelf());
  harness.Step();
  EXPECT_FALSE(idleObject->activeSelf());
  EXPECT_TRUE(busyObject->activeSelf());
  EXPECT_EQ(controller->particleSystem.size(), 1u);
  harness.Step(40);
  EXPECT_FALSE(busyObject->activeSelf());
  EXPECT_TRUE(controller->particleSystem.empty());
}

// A played system that emits over time (an impact's smoke) stays on until it has emitted and its
// particles have died, though it has none in the frame it was played.
TEST(ParticleActivationTest, APlayedSystemStaysOnWhileItStillEmits) {
  hm::Harness harness;
  auto* controller = harness.Create("PAC")->AddComponent<ParticleActivatonController>();
  auto* smoke = AddSystem(harness, nullptr, "smoke");
  smoke->rateOverTime = 8.0f;
  smoke->duration = 1.2f;
  smoke->startLifetime = 0.5f;
  harness.Step();
  controller->Active(smoke);
  smoke->Play(false);
  bool emitted = false;
  for (int i = 0; i < 30; ++i) {
    harness.Step();
    ASSERT_TRUE(smoke->sceneObject()->activeSelf()) << "frame " << i;
    emitted = emitted || smoke->particleCount() > 0;
  }
  EXPECT_TRUE(emitted);
  harness.Step(120);
  EXPECT_FALSE(smoke->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu
