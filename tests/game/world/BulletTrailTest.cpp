// The bullet trail: a streak that dies at the route's end, PvP lines one per renderer per frame,
// and its colour text.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/BulletTrail.h"

namespace VIrizuzu {
namespace {

// The lifetime is the route's length over the speed, here 20 / 40 = 0.5 seconds, so the streak
// dies as it reaches the end.
TEST(BulletTrailTest, AStreakLivesForTheRouteOverTheSpeed) {
  hm::Harness h;
  auto* object = h.Create("Trail");
  auto* trail = h.Create("Streak", object->transform())->AddComponent<hm::ParticleSystem>();
  // Clears the system and stops its own emission, so each particle counted below comes from
  // Emit().
  trail->Stop(false, hm::StopBehavior::StopEmittingAndClear);
  auto* eff = object->AddComponent<Eff_BulletTrail>();
  eff->trail = trail;
  h.Step();
  eff->Emit({0, 0, 20}, 20.0f, 40.0f, 0.02f, false, true);  // no lines: a streak even in PvP
  ASSERT_EQ(trail->particleCount(), 1);
  EXPECT_FLOAT_EQ(trail->particles()[0].startLifetime, 0.5f);
  EXPECT_FLOAT_EQ(trail->particles()[0].startSize, 0.02f);
  // A speed of 0 would mean dividing by zero for the lifetime, so no particle is added and the
  // count stays at 1.
  eff->Emit({0, 0, 20}, 20.0f, 0.0f, 0.02f, false, false);  // no speed: nothing
  EXPECT_EQ(trail->particleCount(), 1);
}

// Shots wait in order for a free renderer. With three shots and two lines, the first frame draws 1
// and 2, the second draws 3 on the first line and turns the other off, and the third turns both
// off.
TEST(BulletTrailTest, PvPShotsDrawOneLinePerRendererPerFrame) {
  hm::Harness h;
  auto* object = h.Create("Trail");
  auto* a = h.Create("A", object->transform())->AddComponent<hm::LineRenderer>();
  auto* b = h.Create("B", object->transform())->AddComponent<hm::LineRenderer>();
  auto* eff = object->AddComponent<Eff_BulletTrail>();
  h.Step();
  // The test never assigns the lines: the effect has picked up both child renderers by itself
  // after the first frame.
  ASSERT_EQ(eff->lineRenderers.size(), 2u);
  for (const float z : {1.0f, 2.0f, 3.0f}) eff->Emit({0, 0, z}, 5, 10, 0.1f, false, true);
  h.Step();
  EXPECT_TRUE(a->enabled());
  EXPECT_TRUE(b->enabled());
  EXPECT_FLOAT_EQ(a->GetPosition(1).z, 1.0f);
  EXPECT_FLOAT_EQ(b->GetPosition(1).z, 2.0f);
  // The line narrows to a fifth of the given width at its far end: 0.1 becomes 0.02.
  EXPECT_FLOAT_EQ(a->endWidth, 0.1f * 0.2f);
  h.Step();
  EXPECT_FLOAT_EQ(a->GetPosition(1).z, 3.0f);
  EXPECT_FALSE(b->enabled());
  h.Step();
  EXPECT_FALSE(a->enabled());
}

TEST(BulletTrailTest, ColourTextsAndTheDefault) {
  hm::Harness h;
  auto* object = h.Create("Trail");
  auto* trail = object->AddComponent<hm::ParticleSystem>();
  auto* eff = object->AddComponent<Eff_BulletTrail>();
  eff->trail = trail;
  // Four parts from 0 to 255, scaled to the range 0 to 1, so 255 reads back as 1.0.
  eff->SetColor("255:0:0:255");
  EXPECT_FLOAT_EQ(trail->startColor.color().r, 1.0f);
  EXPECT_FLOAT_EQ(trail->startColor.color().g, 0.0f);
  for (const char* other : {"255:0:0", "", "x:0:0:255"}) {
    // Sets red first so that the default has to overwrite something: red has no green or blue, and
    // a rejected text that left the old colour in place would fail the checks for 224 and 175.
    eff->SetColor("255:0:0:255");
    eff->SetColor(other);
    EXPECT_FLOAT_EQ(trail->startColor.color().g, 224.0f / 255) << other;
    EXPECT_FLOAT_EQ(trail->startColor.color().b, 175.0f / 255) << other;
  }
}

}  // namespace
}  // namespace VIrizuzu
