// Casts against shapes whose answers are known in closed form.
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

namespace hm {
namespace {

// Fires rays, swept spheres and overlap probes at simple shapes and compares the answers with
// exact geometry. The small builders fill a ShapeDesc, and Place puts it on a static body of its
// own in the fixture's world, which most tests then query along +Z. Nothing has to be stepped: a
// query sees a shape as soon as it is placed. The cases pin the edges of the rules, such as
// touching, starting inside, the exact maximum distance, layers, triggers and mesh facing.
ShapeDesc Sphere(float r, bool trigger = false) {
  ShapeDesc d;
  d.type = ShapeType::Sphere;
  d.radius = r;
  d.trigger = trigger;
  return d;
}

ShapeDesc Box(Vector3 size) {
  ShapeDesc d;
  d.type = ShapeType::Box;
  d.size = size;
  return d;
}

// The height is the full length, caps included, and direction picks the axis: 0 for X, 1 for Y, 2
// for Z. Seen end on at z = 10, a height of 2 is hit at 10 - 1 = 9.
ShapeDesc Capsule(float r, float h, int direction) {
  ShapeDesc d;
  d.type = ShapeType::Capsule;
  d.radius = r;
  d.height = h;
  d.direction = direction;
  return d;
}

constexpr Vector3 kForward{0, 0, 1};

class CastTest : public ::testing::Test {
 protected:
  // Each shape gets its own body, because layer and pose belong to the body and not to the shape.
  PhysicsShape* Place(const ShapeDesc& d, Vector3 at, int layer = 0, Quaternion rot = Quaternion::Identity()) {
    PhysicsBody* b = world.CreateBody(BodyType::Static, at, rot);
    b->SetLayer(layer);
    return b->AddShape(d);
  }
  PhysicsWorld world;
};

struct RayCase {
  const char* name;
  ShapeDesc shape;
  Vector3 origin;
  float maxDistance;
  bool hits;
  // Ignored when hits is false.
  float distance;
};

// Every shape sits at (0, 0, 10); rays go along +Z.
TEST_F(CastTest, RayHitsAndMissesPrimitivesExactly) {
  // The distances come from circle geometry. A ray 0.3 beside the centre of a sphere of radius 0.5
  // meets it sqrt(0.25 - 0.09) = 0.4 before the centre, so at 9.6. The capsule's upper cap is
  // centred at y = 0.5, so a ray at 0.9 is 0.4 off and hits 0.3 early, at 9.7. A ray that just
  // touches misses, the maximum distance itself still counts, and a ray that starts inside a shape
  // does not hit it.
  const RayCase cases[] = {
      {"sphere centre", Sphere(0.5f), {0, 0, 0}, kMaxCastDistance, true, 9.5f},
      {"sphere at exactly the radius", Sphere(0.5f), {0.5f, 0, 0}, kMaxCastDistance, false, 0},
      {"sphere just inside the radius", Sphere(0.5f), {0.3f, 0, 0}, kMaxCastDistance, true, 9.6f},
      {"surface at exactly max distance", Sphere(0.5f), {0, 0, 0}, 9.5f, true, 9.5f},
      {"surface just past max distance", Sphere(0.5f), {0, 0, 0}, 9.49f, false, 0},
      {"origin inside the sphere", Sphere(0.5f), {0, 0, 10}, kMaxCastDistance, false, 0},
      {"sphere behind the origin", Sphere(0.5f), {0, 0, 11}, kMaxCastDistance, false, 0},
      {"box face", Box({1, 1, 1}), {0.2f, 0.2f, 0}, kMaxCastDistance, true, 9.5f},
      {"box grazed along a face", Box({1, 1, 1}), {0.5f, 0, 0}, kMaxCastDistance, false, 0},
      {"origin inside the box", Box({1, 1, 1}), {0, 0, 10.2f}, kMaxCastDistance, false, 0},
      {"capsule Y side", Capsule(0.5f, 2, 1), {0, 0.4f, 0}, kMaxCastDistance, true, 9.5f},
      {"capsule Y cap", Capsule(0.5f, 2, 1), {0, 0.9f, 0}, kMaxCastDistance, true, 9.7f},
      {"capsule Y above the cap", Capsule(0.5f, 2, 1), {0, 1.0f, 0}, kMaxCastDistance, false, 0},
      {"capsule X cap", Capsule(0.5f, 2, 0), {0.9f, 0, 0}, kMaxCastDistance, true, 9.7f},
      {"capsule Y beside its axis", Capsule(0.5f, 2, 1), {0.9f, 0, 0}, kMaxCastDistance, false, 0},
      {"capsule Z end on", Capsule(0.5f, 2, 2), {0, 0, 0}, kMaxCastDistance, true, 9.0f},
      {"capsule shorter than its width is a sphere", Capsule(0.5f, 0.4f, 1), {0, 0, 0}, kMaxCastDistance, true, 9.5f},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the shapes of earlier cases out of the ray's way.
    PhysicsWorld w;
    w.CreateBody(BodyType::Static, {0, 0, 10})->AddShape(c.shape);
    const auto hit = w.Raycast(c.origin, kForward, c.maxDistance);
    // Fatal on a mismatch, since the lines below dereference the hit.
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit->point.z, c.origin.z + c.distance, 1e-4f);
    // The normal points back towards the origin of the ray.
    EXPECT_LT(hit->normal.z, 0.0f);
    EXPECT_NEAR(hit->normal.Magnitude(), 1.0f, 1e-4f);
  }
}

TEST_F(CastTest, RotationAndScaleOfTheBodyShapeTheCollider) {
  // A unit cube turned 45 degrees about Y meets the ray with its vertical edge first.
  Place(Box({1, 1, 1}), {0, 0, 10}, 0, Quaternion::Euler(0, 45, 0));
  auto hit = world.Raycast({0, 0, 0}, kForward);
  ASSERT_TRUE(hit);
  // Half the diagonal of a unit square is sqrt(0.5), about 0.707, so the edge is met at about
  // 9.293.
  EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(0.5f), 1e-4f);

  PhysicsBody* b = world.CreateBody(BodyType::Static, {5, 0, 10});
  b->AddShape(Sphere(0.5f));
  // Set after the shape was added, so the shape has to follow later changes of scale: the radius
  // becomes 1 and the hit moves to 10 - 1 = 9.
  b->SetScale({2, 1, 1});  // a sphere grows with the largest scale component
  hit = world.Raycast({5, 0, 0}, kForward);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);
}

TEST_F(CastTest, LayerMaskSelectsByBitPerLayer) {
  Place(Sphere(0.5f), {0, 0, 10}, 10);
  Place(Sphere(0.5f), {0, 0, 5}, kIgnoreRaycastLayer);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward, kMaxCastDistance, ~((1u << 10) | (1u << kIgnoreRaycastLayer))));
  // 0xD400 has bits 10, 12, 14 and 15 set, so the ray goes past the nearer sphere and hits the one
  // on layer 10.
  auto hit = world.Raycast({0, 0, 0}, kForward, kMaxCastDistance, 0xD400);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
  // The default mask passes over "Ignore Raycast"; an explicit one does not.
  EXPECT_NEAR(world.Raycast({0, 0, 0}, kForward)->distance, 9.5f, 1e-4f);
  EXPECT_NEAR(world.Raycast({0, 0, 0}, kForward, kMaxCastDistance, kAllLayers)->distance, 4.5f, 1e-4f);
}

TEST_F(CastTest, FirstHitIsTheNearestAndAllHitsReportEveryShape) {
  // The farthest is placed first, so returning the first shape added would fail the test.
  PhysicsShape* far = Place(Sphere(0.5f), {0, 0, 30});
  PhysicsShape* near = Place(Sphere(0.5f), {0, 0, 10});
  PhysicsShape* mid = Place(Box({1, 1, 1}), {0, 0, 20});
  Place(Sphere(0.5f), {3, 0, 15});  // off the line

  const auto first = world.Raycast({0, 0, 0}, kForward);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->shape, near);

  auto all = world.RaycastAll({0, 0, 0}, kForward);
  ASSERT_EQ(all.size(), 3u);
  // Sorted here so that the test does not depend on the order in which RaycastAll returns its
  // hits.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  EXPECT_EQ(all[0].shape, near);
  EXPECT_EQ(all[1].shape, mid);
  EXPECT_EQ(all[2].shape, far);
  // Only the near sphere, at 9.5, lies within 15; the box begins at 19.5.
  EXPECT_EQ(world.RaycastAll({0, 0, 0}, kForward, 15.0f).size(), 1u);

  const auto line = world.Linecast({0, 0, 15}, {0, 0, 25});
  ASSERT_TRUE(line);
  EXPECT_EQ(line->shape, mid);
  // Measured from the start of the line: the box's face at 19.5 less 15.
  EXPECT_NEAR(line->distance, 4.5f, 1e-4f);
  // A zero direction gives no hit.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, Vector3{}));
}

TEST_F(CastTest, TriggersAreHitUnlessAskedOtherwise) {
  Place(Sphere(0.5f, true), {0, 0, 10});
  EXPECT_TRUE(world.Raycast({0, 0, 0}, kForward));
  // The argument beats the world's setting in both directions: Ignore here while triggers are on,
  // Collide below while they are off. A call without it follows the world.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward, kMaxCastDistance, kDefaultRaycastLayers, TriggerHits::Ignore));
  world.SetQueriesHitTriggers(false);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward));
  EXPECT_TRUE(world.Raycast({0, 0, 0}, kForward, kMaxCastDistance, kDefaultRaycastLayers, TriggerHits::Collide));
}

TEST_F(CastTest, DisabledAndRemovedShapesAreNotHit) {
  PhysicsShape* s = Place(Sphere(0.5f), {0, 0, 10});
  s->SetEnabled(false);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward));
  s->SetEnabled(true);
  EXPECT_TRUE(world.Raycast({0, 0, 0}, kForward));
  s->body().RemoveShape(s);
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward));
}

TEST_F(CastTest, SphereCastSweepsTheRoundedShape) {
  Place(Box({1, 1, 1}), {0, 0, 10});
  struct Case {
    const char* name;
    Vector3 origin;
    bool hits;
    float distance;
    Vector3 point;
  };
  // The distance is how far the sphere's centre travels, so the face at 9.5 is reached after 9.0,
  // while the point lies on the shape that was hit. A sphere already in contact at the start does
  // not report that shape.
  const Case cases[] = {
      {"face", {0, 0, 0}, true, 9.0f, {0, 0, 9.5f}},
      // 0.3 beside the edge at x = 0.5: the sphere touches the edge 0.4 before its plane.
      {"edge", {0.8f, 0, 0}, true, 9.1f, {0.5f, 0, 9.5f}},
      {"at exactly the radius", {1.0f, 0, 0}, false, 0, {}},
      {"starting in contact", {0, 0, 9.2f}, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = world.SphereCast(c.origin, 0.5f, kForward);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!c.hits) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR((hit->point - c.point).Magnitude(), 0.0f, 1e-4f);
  }
  // Placed after the loop so that it does not block the cases above. The two radii add up to 0.8,
  // which puts the contact at 5 - 0.8 = 4.2.
  Place(Capsule(0.3f, 2, 1), {0, 0, 5});
  EXPECT_EQ(world.SphereCastAll({0, 0, 0}, 0.5f, kForward).size(), 2u);
  EXPECT_NEAR(world.SphereCast({0, 0, 0}, 0.5f, kForward)->distance, 4.2f, 1e-4f);
}

TEST_F(CastTest, MeshIsHitFromItsFrontOnly) {
  // A square at z = 10 whose front faces the origin.
  auto mesh = std::make_shared<MeshData>();
  mesh->vertices = {{-1, -1, 10}, {-1, 1, 10}, {1, 1, 10}, {1, -1, 10}};
  // With x to the right and y up, both triangles run clockwise as seen along +Z. That makes the
  // side towards the origin the front; reversing the order would turn the square away from the
  // rays.
  mesh->indices = {0, 1, 2, 0, 2, 3};
  ShapeDesc d;
  d.type = ShapeType::Mesh;
  d.mesh = mesh;
  Place(d, {});
  const auto hit = world.Raycast({0.2f, 0.3f, 0}, kForward);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 10.0f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
  // This ray passes through the diagonal that the two triangles share, so there must be no gap
  // between them.
  EXPECT_TRUE(world.Raycast({0, 0, 0}, kForward, 10.0f));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward, 9.99f));
  // Comes from behind the square and passes through its back.
  EXPECT_FALSE(world.Raycast({0, 0, 20}, -kForward));
  EXPECT_NEAR(world.SphereCast({0, 0, 0}, 0.5f, kForward)->distance, 9.5f, 1e-2f);
  // The probe reaches z = 10.3 and crosses the square; the next one ends at 9.5, short of it.
  EXPECT_EQ(world.OverlapSphere({0, 0, 9.8f}, 0.5f).size(), 1u);
  EXPECT_TRUE(world.OverlapSphere({0, 0, 9.0f}, 0.5f).empty());
}

TEST_F(CastTest, OverlapSphereFindsWhatItReallyOverlaps) {
  PhysicsShape* a = Place(Sphere(0.5f), {0, 0, 0}, 3);
  // Its nearest face is at x = 1.4 - 0.5 = 0.9, inside the probe's radius of 1. The corner of the
  // diagonal box is at (0.85, 0.85), about 1.2 away.
  PhysicsShape* b = Place(Box({1, 1, 1}), {1.4f, 0, 0});
  Place(Capsule(0.5f, 2, 1), {0, 0, 1.5f});  // exactly touching: 1.5 - 0.5 = the probe's radius
  // The box's AABB is within reach diagonally but its corner is not.
  Place(Box({1, 1, 1}), {1.35f, 1.35f, 0});
  auto found = world.OverlapSphere({0, 0, 0}, 1.0f);
  // Both lists are sorted by address so that they compare as sets; the query's order does not
  // matter.
  std::sort(found.begin(), found.end());
  std::vector<PhysicsShape*> expected{a, b};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, 1u << 3).size(), 1u);
}

TEST_F(CastTest, ShapeRaycastIgnoresLayersAndTriggerFlag) {
  PhysicsShape* s = Place(Sphere(0.5f, true), {0, 0, 10}, kIgnoreRaycastLayer);
  // The direction has length 2, yet the distance comes back as 9.5 world units, so it is
  // normalised and not used as a scale.
  const auto hit = s->Raycast({0, 0, 0}, {0, 0, 2}, 20.0f);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
  EXPECT_FALSE(s->Raycast({0, 0, 0}, kForward, 9.0f));
  const Bounds bounds = s->worldBounds();
  EXPECT_NEAR(bounds.min().z, 9.5f, 1e-5f);
  EXPECT_NEAR(bounds.max().x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace hm
