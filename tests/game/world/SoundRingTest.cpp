// The shock-wave gun's ring: the waiting steps, one layer per step further along z in the skin's
// colour, the energy glow, and a restart while waiting.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/SoundRing.h"

namespace VIrizuzu {
namespace {

class SoundRingTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* object = h.Create("Rings");
    ring = object->AddComponent<EF_GunSoundRing_01>();
    par = h.Create("Par", object->transform())->AddComponent<hm::ParticleSystem>();
    par->Stop(false, hm::StopBehavior::StopEmittingAndClear);
    ring->MainPar = par;
    for (const float x : {1.0f, -1.0f}) {
      auto* at = h.Create("P", object->transform())->transform();
      at->SetLocalPosition({x, 0.5f, 7});
      ring->Poss.emplace_back(at);
    }
    h.Step();
  }
  // One ring step: a frame just past the step time.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) h.Step(1, 0.11f);
  }
  hm::Harness h;
  EF_GunSoundRing_01* ring = nullptr;
  hm::ParticleSystem* par = nullptr;
};

TEST_F(SoundRingTest, WaitsItsDelayThenAddsALayerPerStepInTheSkinColour) {
  ring->skinIndex = 1;
  ring->testPlay = true;
  Steps(1);  // the request, and the first waiting step
  Steps(4);
  EXPECT_EQ(par->particleCount(), 0);
  Steps(1);
  ASSERT_EQ(par->particleCount(), 2);
  Steps(1);
  ASSERT_EQ(par->particleCount(), 4);
  EXPECT_NEAR(par->particles()[2].position.z - par->particles()[0].position.z, 0.01f, 1e-5f);
  EXPECT_FLOAT_EQ(par->particles()[0].startColor.g, 1.0f);
  EXPECT_FLOAT_EQ(par->particles()[0].startColor.r, 0.0f);
  Steps(30);
  EXPECT_EQ(par->particleCount(), 40);
  EXPECT_FALSE(ring->playing);
  EXPECT_FLOAT_EQ(EF_GunSoundRing_01::SkinColor(3).g, 235.0f / 255);
  EXPECT_FLOAT_EQ(EF_GunSoundRing_01::SkinColor(2).r, 1.0f);
}

TEST_F(SoundRingTest, ARequestWhileWaitingStartsTheCountAgainAndClearsTheLayers) {
  ring->testPlay = true;
  Steps(8);
  EXPECT_GT(par->particleCount(), 0);
  ring->testPlay = true;
  Steps(1);
  EXPECT_EQ(par->particleCount(), 0);
  EXPECT_EQ(ring->tempCount, -4);
  ring->testPlay = true;
  Steps(1);
  EXPECT_EQ(ring->tempCount, -4);
}

}  // namespace
}  // namespace VIrizuzu
