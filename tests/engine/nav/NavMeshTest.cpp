// Mesh building and queries without the frame loop.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/nav/NavMesh.h"

namespace hm {
namespace {

// A 20 x 20 floor with its top at y = 0.
NavMeshBuildInput Floor() {
  NavMeshBuildInput in;
  // Sizes here are full ones about the centre: -0.5 plus half of 1 puts the top at 0, and the
  // floor runs from -10 to 10 in x and z.
  in.AddBox({0, -0.5f, 0}, {20, 1, 20});
  return in;
}

// A failed build is recorded with its reason but does not stop the test, since gtest's ASSERT
// macros need a void function. Callers must check the pointer before they use it.
std::unique_ptr<NavMesh> BuildOrFail(const NavMeshBuildInput& in, const NavAgentTypeSettings& agent = {}) {
  std::string error;
  auto mesh = NavMesh::Build(in, agent, NavBuildSettings{}, &error);
  EXPECT_TRUE(mesh) << error;
  return mesh;
}

float PathLength(const NavMeshPath& p) {
  float n = 0;
  // Starting at 1 gives 0 for a path with no corners or just one.
  for (std::size_t i = 1; i < p.corners.size(); ++i) n += Vector3::Distance(p.corners[i - 1], p.corners[i]);
  return n;
}

TEST(NavMeshSample, NearestPointWithinTheRadiusOnly) {
  auto mesh = BuildOrFail(Floor());
  ASSERT_TRUE(mesh);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    Vector3 source;
    float radius;
    // One bit per area: ~1 clears only bit 0, the area this floor is built with, so nothing is
    // left to find.
    int mask;
    bool hit;
  } cases[] = {
      {"above the floor", {1, 0.5f, 2}, 1.0f, kAllNavAreas, true},
      {"beyond the edge, small radius", {13, 0, 0}, 1.0f, kAllNavAreas, false},
      {"beyond the edge, large radius", {13, 0, 0}, 5.0f, kAllNavAreas, true},
      {"high above, radius short of the floor", {0, 3, 0}, 2.5f, kAllNavAreas, false},
      {"area 0 masked out", {1, 0.5f, 2}, 1.0f, ~1, false},
      {"negative radius", {1, 0, 2}, -1.0f, kAllNavAreas, false},
      {"not-a-number radius", {1, 0, 2}, nan, kAllNavAreas, false},
      {"not-a-number source", {nan, 0, 2}, 1.0f, kAllNavAreas, false},
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    EXPECT_EQ(mesh->SamplePosition(c.source, hit, c.radius, c.mask), c.hit) << c.what;
    // The flag in the result must agree with the return value on a miss too; the other fields are
    // checked only after a hit.
    EXPECT_EQ(hit.hit, c.hit) << c.what;
    if (!c.hit) continue;
    EXPECT_LE(hit.distance, c.radius) << c.what;
    EXPECT_NEAR(hit.distance, Vector3::Distance(hit.position, c.source), 1e-3f) << c.what;
    EXPECT_NEAR(hit.position.y, 0.0f, 0.15f) << c.what;
    EXPECT_EQ(hit.mask, 1) << c.what;
  }
  // The edge point is pulled in by the agent radius, never outside the floor.
  NavMeshHit edge;
  // The source is 3 m past the edge at x = 10, so a radius of 5 reaches the floor where a radius
  // of 1 did not.
  ASSERT_TRUE(mesh->SamplePosition({13, 0, 0}, edge, 5.0f, kAllNavAreas));
  EXPECT_LT(edge.position.x, 10.0f);
  EXPECT_GT(edge.position.x, 9.0f);
}

TEST(NavMeshPathQuery, GoesRoundWallsAndReportsPartialAndInvalid) {
  NavMeshBuildInput in = Floor();
  in.AddBox({-2, 1, 0}, {16, 2, 0.5f});  // wall from x = -10 to 6 at z = 0
  in.AddBox({0, -0.5f, 30}, {4, 1, 4});   // an island nobody reaches
  auto mesh = BuildOrFail(in);
  ASSERT_TRUE(mesh);

  NavMeshPath path;
  ASSERT_TRUE(mesh->CalculatePath({0, 0, -5}, {0, 0, 5}, kAllNavAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // Start, at least one bend and the end.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(Vector3::Distance(path.corners.back(), {0, 0, 5}), 0.0f, 0.2f);
  // By way of the wall's end at (6, 0), each half is the root of 36 + 25, about 7.8 m, so even the
  // tightest way round comes to about 15.6 m.
  EXPECT_GT(PathLength(path), 15.0f);  // round the end of the wall, not 10 m straight through
  for (const Vector3& c : path.corners) {
    if (std::fabs(c.z) < 0.5f) {
      EXPECT_GT(c.x, 6.0f);
    }
  }

  // The island starts at z = 28 and the floor ends at z = 10. An unreachable goal still returns
  // true, with a path that stops on the floor.
  ASSERT_TRUE(mesh->CalculatePath({0, 0, -5}, {0, 0, 30}, kAllNavAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  EXPECT_LT(path.corners.back().z, 10.0f);

  // No mesh lies near this goal, so the call fails, and it must also clear the corners the
  // previous query left in the same path object.
  EXPECT_FALSE(mesh->CalculatePath({0, 0, -5}, {50, 0, 50}, kAllNavAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshCarving, ObstacleCutsAHoleUntilRemoved) {
  auto mesh = BuildOrFail(Floor());
  ASSERT_TRUE(mesh);
  NavMeshPath straight;
  ASSERT_TRUE(mesh->CalculatePath({0, 0, -5}, {0, 0, 5}, kAllNavAreas, straight));
  EXPECT_EQ(straight.corners.size(), 2u);

  const NavCarveId id = mesh->AddCylinder({0, 0, 0}, 1.0f, 2.0f);
  ASSERT_NE(id, 0u);
  // Adding a shape only queues the change; Flush applies it, so queries about the hole have to
  // come after it.
  EXPECT_FALSE(mesh->upToDate());
  EXPECT_TRUE(mesh->Flush());
  NavMeshHit hit;
  // The search radius equals the cylinder's, so it is the added agent radius that puts the hole's
  // rim out of reach.
  EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, hit, 1.0f, kAllNavAreas));  // hole = radius + agent radius
  NavMeshPath round;
  ASSERT_TRUE(mesh->CalculatePath({0, 0, -5}, {0, 0, 5}, kAllNavAreas, round));
  EXPECT_EQ(round.status, NavPathStatus::Complete);
  EXPECT_GT(round.corners.size(), 2u);
  // Going round a bare 1 m circle already adds about 0.2 m to the 10 m line, and the agent radius
  // adds more.
  EXPECT_GT(PathLength(round), PathLength(straight) + 0.1f);

  // The cylinder must be gone before the box is carved, or its hole would blur the checks that
  // follow.
  mesh->Remove(id);
  mesh->Flush();
  EXPECT_TRUE(mesh->SamplePosition({0, 0, 0}, hit, 0.2f, kAllNavAreas));

  // A turned box: 6 x 1 along x when unturned, along z at 90 degrees.
  const NavCarveId box = mesh->AddBox({0, 1, 0}, {3, 1, 0.5f}, 90.0f);
  ASSERT_NE(box, 0u);
  mesh->Flush();
  // This carve takes half extents, unlike the build input. Turned, the box covers z from -3 to 3
  // and x from -0.5 to 0.5, so z = 2.5 is inside and x = 2.5 is well clear; without the turn both
  // answers would swap.
  EXPECT_FALSE(mesh->SamplePosition({0, 0, 2.5f}, hit, 0.2f, kAllNavAreas));
  EXPECT_TRUE(mesh->SamplePosition({2.5f, 0, 0}, hit, 0.2f, kAllNavAreas));

  // Id 0 means refused, which is why the ids above are checked against it.
  EXPECT_EQ(mesh->AddCylinder({0, 0, 0}, -1.0f, 2.0f), 0u);
}

TEST(NavMeshCeiling, WalksTheUndersideAndKeepsEngineHeights) {
  NavMeshBuildInput room = Floor();
  room.AddBox({0, 3.25f, 0}, {20, 0.5f, 20});  // ceiling slab: underside at y = 3
  NavAgentTypeSettings crawler;
  crawler.agentTypeID = 1;
  crawler.agentHeight = 0.8f;
  crawler.ceiling = true;
  // Both meshes come from the same geometry; only the agent settings decide which surface is
  // walked.
  auto ceiling = BuildOrFail(room, crawler);
  auto ground = BuildOrFail(room);
  ASSERT_TRUE(ceiling && ground);

  NavMeshHit hit;
  ASSERT_TRUE(ceiling->SamplePosition({1, 2.8f, 1}, hit, 0.5f, kAllNavAreas));
  EXPECT_NEAR(hit.position.y, 3.0f, 0.15f);
  // Each mesh answers 0.2 m from its own surface and stays silent 2.8 m from it, beyond the 0.5 m
  // radius.
  EXPECT_FALSE(ceiling->SamplePosition({1, 0.2f, 1}, hit, 0.5f, kAllNavAreas));
  EXPECT_FALSE(ground->SamplePosition({1, 2.8f, 1}, hit, 0.5f, kAllNavAreas));
  ASSERT_TRUE(ground->SamplePosition({1, 0.2f, 1}, hit, 0.5f, kAllNavAreas));
  EXPECT_NEAR(hit.position.y, 0.0f, 0.15f);

  NavMeshPath path;
  ASSERT_TRUE(ceiling->CalculatePath({-5, 3, 0}, {5, 3, 0}, kAllNavAreas, path));
  for (const Vector3& c : path.corners) EXPECT_NEAR(c.y, 3.0f, 0.15f);

  // Carving from below: a cylinder standing on the floor up to the ceiling holes both meshes.
  ASSERT_NE(ceiling->AddCylinder({0, 0, 0}, 1.0f, 3.0f), 0u);
  ceiling->Flush();
  EXPECT_FALSE(ceiling->SamplePosition({0, 3, 0}, hit, 1.0f, kAllNavAreas));
}

TEST(NavMeshBuild, RefusesBadInput) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    // The braces fill vertices, indices and areas in that order. Each case has one triangle on
    // three vertices, so index 3 is the first one out of range and two area ids are one too many.
    NavMeshBuildInput in;
  } cases[] = {
      {"index out of range", {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}, {}}},
      {"negative index", {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, -1, 2}, {}}},
      {"index count", {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}, {}}},
      {"vertex not finite", {{{0, nan, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}, {}}},
      {"area count", {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}, {0, 0}}},
      {"area id", {{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}, {16}}},
  };
  for (const Case& c : cases) {
    std::string error;
    // A refusal is a null mesh together with a reason in the error string.
    EXPECT_EQ(NavMesh::Build(c.in, {}, {}, &error), nullptr) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // Nothing walkable is not an error: the mesh is empty and answers nothing.
  NavMeshBuildInput wall;
  // All three corners have z = 0, so the triangle stands upright and offers no floor.
  wall.AddTriangle({0, 0, 0}, {0, 2, 0}, {2, 0, 0});
  auto empty = NavMesh::Build(wall, {}, {});
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->polygonCount(), 0);
  NavMeshHit hit;
  EXPECT_FALSE(empty->SamplePosition({0, 0, 0}, hit, 5.0f, kAllNavAreas));
  auto none = NavMesh::Build(NavMeshBuildInput{}, {}, {});
  ASSERT_TRUE(none);
  EXPECT_EQ(none->polygonCount(), 0);
}

TEST(NavMeshAreas, MaskSelectsTheAreasAPathMayCross) {
  // Three strips side by side along z: area 0, area 3 in the middle, area 0.
  NavMeshBuildInput in;
  // The strips cover z from -6 to -2, -2 to 2 and 2 to 6. They touch, so any way from the first to
  // the last crosses area 3.
  in.AddBox({0, -0.5f, -4}, {20, 1, 4});
  in.AddBox({0, -0.5f, 0}, {20, 1, 4}, Quaternion::Identity(), 3);
  in.AddBox({0, -0.5f, 4}, {20, 1, 4});
  auto mesh = BuildOrFail(in);
  ASSERT_TRUE(mesh);
  NavMeshHit hit;
  ASSERT_TRUE(mesh->SamplePosition({0, 0, 0}, hit, 0.5f, kAllNavAreas));
  // The hit reports its area as a bit, here 8, not as the number 3.
  EXPECT_EQ(hit.mask, 1 << 3);
  NavMeshPath path;
  ASSERT_TRUE(mesh->CalculatePath({0, 0, -4}, {0, 0, 4}, kAllNavAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // Mask 1 allows area 0 alone. Both ends lie in it, so the query succeeds, but the path cannot
  // cross the middle strip.
  ASSERT_TRUE(mesh->CalculatePath({0, 0, -4}, {0, 0, 4}, 1, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
}

}  // namespace
}  // namespace hm
