// The map's snow: rest, gust in a drawn direction, rest again; and clouds only while enabled.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/MapWeather.h"

namespace VIrizuzu {
namespace {

// Steps the snow script through a full cycle by time and reads the flakes' emission rate and
// velocity from the particle system it controls, with IsRandom telling a gust from a rest. The
// cloud test checks the opposite case, a script that has its references but must not create
// anything.
TEST(SnowTest, RestsThenBlowsSidewaysForItsDurationThenRestsAgain) {
  // A draw of 50 still blows towards -x; from 51 on it is +x.
  EXPECT_EQ(Enviroment_Snow::DirectionFor(50), -1);
  EXPECT_EQ(Enviroment_Snow::DirectionFor(51), 1);
  hm::Harness h;
  auto* object = h.Create("Snow");
  auto* snow = object->AddComponent<Enviroment_Snow>();
  auto* sys = h.Create("Flakes", object->transform())->AddComponent<hm::ParticleSystem>();
  auto* extra = h.Create("Extra", sys->transform());
  extra->SetActive(false);
  snow->SnowParticles = sys;
  snow->CurverParAnim = hm::AnimationCurve::Constant(0.0f, 1.0f, 10.0f);
  // Shortens the first rest to 1 s, so 40 steps (0.8 s) end inside it and 20 more (1.2 s) end in
  // the gust.
  snow->durationFrequence = 1;
  h.Step(40, 0.02f);  // 0.8 s: resting
  EXPECT_FALSE(snow->IsRandom);
  h.Step(20, 0.02f);
  EXPECT_TRUE(snow->IsRandom);
  EXPECT_TRUE(extra->activeSelf());
  EXPECT_GE(sys->rateOverTime.constant(), 30.0f);
  h.Step(5, 0.02f);
  ASSERT_GT(sys->particleCount(), 0);
  EXPECT_FLOAT_EQ(std::abs(sys->particles()[0].velocity.x), 2.0f);
  // The sign of the sideways speed must be the drawn direction, -1 or 1.
  EXPECT_FLOAT_EQ(sys->particles()[0].velocity.x, 2.0f * static_cast<float>(snow->directionPar));
  // Four more seconds outlast the gust, and the next rest has been drawn anew, from 5 to 9.
  h.Step(200, 0.02f);
  EXPECT_FALSE(snow->IsRandom);
  EXPECT_LT(sys->rateOverTime.constant(), 15.0f);
  EXPECT_GE(snow->durationFrequence, 5);
  EXPECT_LE(snow->durationFrequence, 9);
}

TEST(CloudTest, NoCloudsWhileTheMapEffectIsOff) {
  hm::Harness h;
  auto* clouds = h.Create("Clouds")->AddComponent<Enviroment_Cloud>();
  auto* container = h.Create("Container");
  clouds->Container = container->transform();
  // The container and all four edges are set, so the lack of clouds is not due to an unset
  // reference.
  clouds->Top = clouds->Bottom = clouds->Left = clouds->Right = h.Create("Edge")->transform();
  h.Step(3);
  EXPECT_EQ(container->transform()->childCount(), 0u);
}

}  // namespace
}  // namespace VIrizuzu
