// Agents, obstacles and scene meshes on the frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WorkerPool.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/Navigation.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// 20 x 20 floor (top at y = 0) with a wall from x = -10 to 6 along z = 0, and a ceiling slab whose
// underside is at y = 3.
NavSceneSource Room() {
  NavSceneSource s;
  s.ground.AddBox({0, -0.5f, 0}, {20, 1, 20});
  s.ground.AddBox({-2, 1, 0}, {16, 2, 0.5f});
  s.ceiling.AddBox({0, 3.25f, 0}, {20, 0.5f, 20});
  return s;
}

// Mesh heights lie up to one voxel (0.1 m) above the surface, so arrival is judged across the floor.
float Across(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

class NavAgents : public ::testing::Test {
 protected:
  NavAgents() : host(NavHost::For(h.world())) {}

  void Load(const NavSceneSource& source) { ASSERT_TRUE(host.LoadMeshes("room", source)); }

  NavAgent* Spawn(Vector3 at, int type = kGroundAgentType) {
    SceneObject* o = h.Create("explorer");
    o->transform()->SetPosition(at);
    o->SetActive(false);
    auto* a = o->AddComponent<NavAgent>();
    a->SetAgentTypeID(type);
    a->SetRadius(0.3f);
    o->SetActive(true);
    return a;
  }

  // Steps until the agent is within `near` of `target` or the frames run out; the frames used.
  int WalkTo(NavAgent* a, Vector3 target, float near, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      h.Step();
      if (Across(a->transform()->position(), target) <= near) return i;
    }
    return maxFrames;
  }

  Harness h;
  NavHost& host;
};

TEST_F(NavAgents, ReachesADestinationRoundAWall) {
  Load(Room());
  NavAgent* a = Spawn({0, 0, -5});
  ASSERT_TRUE(a->isOnNavMesh());
  const Vector3 goal{0, 0, 5};
  ASSERT_TRUE(a->SetDestination(goal));
  EXPECT_TRUE(a->pathPending());
  h.Step();
  EXPECT_FALSE(a->pathPending());
  EXPECT_TRUE(a->hasPath());
  EXPECT_GT(a->remainingDistance(), 15.0f);  // the way round, not the 10 m through the wall

  float furthestX = 0;
  bool facedTheWay = false;
  for (int i = 0; i < 1200 && Across(a->transform()->position(), goal) > 0.05f; ++i) {
    h.Step();
    const Vector3 p = a->transform()->position();
    furthestX = std::max(furthestX, p.x);
    const Vector3 v = a->velocity();
    if (v.Magnitude() > 1.0f) {
      facedTheWay = facedTheWay || Vector3::Dot(a->transform()->forward(), v.Normalized()) > 0.9f;
    }
  }
  EXPECT_LE(Across(a->transform()->position(), goal), 0.05f);
  EXPECT_GT(furthestX, 6.0f);
  EXPECT_TRUE(facedTheWay);
  h.Step(30);
  EXPECT_LT(a->velocity().Magnitude(), 0.05f);
  EXPECT_LT(a->remainingDistance(), 0.05f);
  EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
}

TEST_F(NavAgents, TheCrowdGrowsPastItsFirstSlotsAndWalkersKeepTheirWay) {
  Load(Room());
  // Walking round the wall when the crowd doubles: they must go on to the goal from where they are.
  std::vector<NavAgent*> early;
  for (int i = 0; i < 8; ++i) {
    early.push_back(Spawn({-8.0f + 2.0f * static_cast<float>(i), 0, -5}));
    ASSERT_TRUE(early.back()->SetDestination({8, 0, 5}));
  }
  h.Step(60);
  std::vector<Vector3> before;
  for (NavAgent* a : early) before.push_back(a->transform()->position());
  std::vector<NavAgent*> late;
  for (int i = 0; i < 40; ++i) late.push_back(Spawn({-9.0f + 0.45f * static_cast<float>(i), 0, -8}));
  for (NavAgent* a : late) EXPECT_TRUE(a->isOnNavMesh());
  for (std::size_t i = 0; i < early.size(); ++i) {
    EXPECT_LT(Across(early[i]->transform()->position(), before[i]), 0.01f) << "kept its place";
    EXPECT_TRUE(early[i]->hasPath() || early[i]->pathPending());
  }
  h.Step(900);
  for (NavAgent* a : early) EXPECT_LT(Across(a->transform()->position(), {8, 0, 5}), 2.5f);
}

// A crowd big enough to share its step among threads walks exactly as it does on one: the same
// places, to the bit, frame after frame.
TEST(NavCrowdThreads, ABigCrowdWalksTheSameOnOneThreadAndOnSeveral) {
  const auto walk = [](int workers) {
    Harness h;
    NavHost& host = NavHost::For(h.world());
    NavBuildSettings settings = host.buildSettings();
    settings.crowdWorkers = workers;
    host.SetBuildSettings(settings);
    EXPECT_TRUE(host.LoadMeshes("room", Room()));
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 300; ++i) {
      SceneObject* o = h.Create("walker");
      o->transform()->SetPosition({-9.0f + 0.6f * static_cast<float>(i % 30), 0, -9.0f + 0.6f * static_cast<float>(i / 30)});
      auto* a = o->AddComponent<NavAgent>();
      a->SetRadius(0.3f);
      a->SetDestination({static_cast<float>(i % 7) - 3.0f, 0, 6});
      agents.push_back(a);
    }
    std::vector<Vector3> places;
    for (int frame = 0; frame < 240; ++frame) {
      h.Step();
      if (frame % 40 == 39) {
        for (NavAgent* a : agents) places.push_back(a->transform()->position());
      }
    }
    EXPECT_EQ(host.crowdPool() && host.crowdPool()->started(), workers > 0) << workers << " workers";
    return places;
  };
  const std::vector<Vector3> alone = walk(0);
  const std::vector<Vector3> shared = walk(3);
  ASSERT_EQ(alone.size(), shared.size());
  int differ = 0;
  for (std::size_t i = 0; i < alone.size(); ++i) {
    differ += std::memcmp(&alone[i], &shared[i], sizeof(Vector3)) != 0;
  }
  EXPECT_EQ(differ, 0);
  const std::size_t n = 300, last = alone.size() - n;
  int walked = 0;
  for (std::size_t i = 0; i < n; ++i) walked += Across(alone[i], alone[last + i]) > 1.0f;
  EXPECT_GT(walked, 150) << "they walked";
}

TEST_F(NavAgents, StoppingDistanceAndStoppedFlag) {
  Load(Room());
  NavAgent* a = Spawn({-5, 0, -5});
  a->SetStoppingDistance(2.0f);
  ASSERT_TRUE(a->SetDestination({5, 0, -5}));
  WalkTo(a, {5, 0, -5}, 0.0f, 600);
  const float d = Across(a->transform()->position(), {5, 0, -5});
  EXPECT_GT(d, 1.9f);  // braked in time, not 0.8 m past the mark
  EXPECT_LT(d, 2.2f);

  a->SetStoppingDistance(0.0f);
  h.Step(20);
  a->SetStopped(true);
  a->SetVelocity(Vector3::Zero());
  const Vector3 held = a->transform()->position();
  h.Step(60);
  EXPECT_LT(Vector3::Distance(a->transform()->position(), held), 0.01f);
  EXPECT_TRUE(a->hasPath());  // kept for when it runs again
  a->SetStopped(false);
  EXPECT_LT(WalkTo(a, {5, 0, -5}, 0.05f), 1200);
}

TEST_F(NavAgents, CarvingObstacleBlocksUntilSwitchedOff) {
  // A corridor 2 m wide; the obstacle fills it.
  NavSceneSource corridor;
  corridor.ground.AddBox({0, -0.5f, 0}, {2, 1, 20});
  Load(corridor);
  SceneObject* block = h.Create("block");
  auto* obstacle = block->AddComponent<NavObstacle>();
  obstacle->SetRadius(1.2f);
  EXPECT_TRUE(obstacle->isCarved());
  h.Step();  // carving takes effect with the next frame
  NavMeshPath path;
  ASSERT_TRUE(Navigation::CalculatePath({0, 0, -8}, {0, 0, 8}, kAllNavAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);

  NavAgent* a = Spawn({0, 0, -8});
  ASSERT_TRUE(a->SetDestination({0, 0, 8}));
  h.Step(300);
  EXPECT_LT(a->transform()->position().z, -1.0f);

  obstacle->SetCarving(false);
  EXPECT_FALSE(obstacle->isCarved());
  ASSERT_TRUE(a->SetDestination({0, 0, 8}));
  EXPECT_LT(WalkTo(a, {0, 0, 8}, 0.1f), 1200);

  // Switched on again it follows its object once that has moved past the threshold.
  obstacle->SetCarving(true);
  block->transform()->SetPosition({0, 0, 5});
  h.Step();
  NavMeshHit hit;
  EXPECT_TRUE(Navigation::SamplePosition({0, 0, 0}, hit, 0.2f, kAllNavAreas));
  EXPECT_FALSE(Navigation::SamplePosition({0, 0, 5}, hit, 0.5f, kAllNavAreas));
  block->SetActive(false);
  EXPECT_FALSE(host.mesh(kGroundAgentType)->upToDate());  // given back with the next frame
  h.Step();
  EXPECT_TRUE(Navigation::SamplePosition({0, 0, 5}, hit, 0.2f, kAllNavAreas));
}

TEST_F(NavAgents, OffTheMeshUntilWarpedOrMovedOnIt) {
  Load(Room());
  test::LogCapture log;
  NavAgent* a = Spawn({40, 0, 40});
  EXPECT_FALSE(a->isOnNavMesh());
  EXPECT_TRUE(log.Contains("not near the navigation mesh"));
  EXPECT_FALSE(a->SetDestination({0, 0, -5}));
  h.Step(5);
  EXPECT_FALSE(a->isOnNavMesh());

  EXPECT_TRUE(a->Warp({3, 0.5f, -5}));
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_NEAR(a->transform()->position().y, 0.0f, 0.15f);  // snapped onto the floor
  EXPECT_FALSE(a->Warp({40, 0, 40}));
  EXPECT_FALSE(a->isOnNavMesh());

  // Moving the object by hand onto the mesh places it again (a pooled explorer re-spawned).
  a->transform()->SetPosition({-3, 0, -5});
  h.Step();
  EXPECT_TRUE(a->isOnNavMesh());
  ASSERT_TRUE(a->SetDestination({-3, 0, -8}));
  EXPECT_LT(WalkTo(a, {-3, 0, -8}, 0.05f), 1200);

  // Disabled: off the crowd, destination forgotten; enabled: back on where it stands.
  a->SetEnabled(false);
  EXPECT_FALSE(a->isOnNavMesh());
  a->SetEnabled(true);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_FALSE(a->hasPath());
  EXPECT_EQ(log.Errors(), 0);
}

// A base offset holds the object above its mesh point while it walks, and survives being placed
// again (re-enabled) without the raised object counting as moved off its way.
TEST_F(NavAgents, BaseOffsetRaisesTheWalkerWithoutLosingItsWay) {
  Load(Room());
  NavAgent* a = Spawn({3, 0, -5});
  ASSERT_TRUE(a->SetDestination({3, 0, -9}));
  h.Step(10);
  const float ground = a->transform()->position().y;
  a->SetBaseOffset(0.5f);
  EXPECT_NEAR(ground + 0.5f, a->transform()->position().y, 1e-4f) << "raised at once";
  h.Step();
  EXPECT_TRUE(a->hasPath()) << "the raise is the agent's own, not a move by hand";
  EXPECT_NEAR(a->nextPosition().y + 0.5f, a->transform()->position().y, 1e-4f);
  EXPECT_LT(WalkTo(a, {3, 0, -9}, 0.05f), 1200);
  EXPECT_NEAR(ground + 0.5f, a->transform()->position().y, 0.15f);

  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_NEAR(a->nextPosition().y + 0.5f, a->transform()->position().y, 1e-4f) << "placed from its foot";
  a->SetBaseOffset(0.0f);
  EXPECT_NEAR(a->nextPosition().y, a->transform()->position().y, 1e-4f);
}

TEST_F(NavAgents, CeilingAgentWalksUnderTheCeiling) {
  Load(Room());
  NavMeshHit hit;
  ASSERT_TRUE(Navigation::SamplePosition({-5, 2.5f, 5}, hit, 3.0f, NavQueryFilter{kCeilingAgentType, kAllNavAreas}));
  EXPECT_NEAR(hit.position.y, 3.0f, 0.15f);
  // The ground mesh has no point near the ceiling; the any-mesh form finds the ceiling's.
  EXPECT_FALSE(Navigation::SamplePosition({-5, 2.9f, 5}, hit, 0.5f, NavQueryFilter{kGroundAgentType, kAllNavAreas}));
  EXPECT_TRUE(Navigation::SamplePosition({-5, 2.9f, 5}, hit, 0.5f, kAllNavAreas));

  NavAgent* a = Spawn({-5, 3, 5}, kCeilingAgentType);
  ASSERT_TRUE(a->isOnNavMesh());
  ASSERT_TRUE(a->SetDestination({5, 3, -5}));  // the wall stands on the floor, not on the ceiling
  float lowest = 3;
  for (int i = 0; i < 600; ++i) {
    h.Step();
    lowest = std::min(lowest, a->transform()->position().y);
  }
  EXPECT_LT(Across(a->transform()->position(), {5, 3, -5}), 0.05f);
  EXPECT_GT(lowest, 2.85f);
  EXPECT_NEAR(Navigation::GetSettingsByIndex(1).agentTypeID, kCeilingAgentType, 0);
}

TEST_F(NavAgents, SceneLoadBuildsMeshesOnceAndReusesThem) {
  h.world().SetSceneList({"Street", "Yard"});
  h.world().SetSceneBuilder([](World& w, Scene& scene) {
    auto* g = w.CreateObject("ground")->AddComponent<NavGeometry>();
    g->SetAgentTypes(1 << kGroundAgentType);
    g->geometry().AddBox({0, -0.5f, 0}, scene.name() == "Street" ? Vector3{40, 1, 4} : Vector3{10, 1, 10});
    g->transform()->SetPosition({0, 1, 0});  // geometry is taken into world space
    return true;
  });
  NavAgent* persistent = Spawn({0, 1, 0});
  h.world().MarkPersistent(persistent->sceneObject());
  EXPECT_FALSE(persistent->isOnNavMesh());

  h.world().LoadScene("Street");
  h.Step();
  ASSERT_NE(host.mesh(kGroundAgentType), nullptr);
  EXPECT_EQ(host.mesh(kCeilingAgentType), nullptr);
  EXPECT_EQ(host.currentScene(), "Street");
  NavMeshHit hit;
  EXPECT_TRUE(Navigation::SamplePosition({18, 1, 0}, hit, 0.5f, kAllNavAreas));
  EXPECT_NEAR(hit.position.y, 1.0f, 0.15f);
  EXPECT_TRUE(persistent->isOnNavMesh());

  h.world().LoadScene("Yard");
  h.Step();
  EXPECT_FALSE(Navigation::SamplePosition({18, 1, 0}, hit, 0.5f, kAllNavAreas));
  h.world().LoadScene("Street");
  h.Step();
  EXPECT_TRUE(Navigation::SamplePosition({18, 1, 0}, hit, 0.5f, kAllNavAreas));
  EXPECT_EQ(host.meshesBuilt(), 2);
  EXPECT_TRUE(host.IsCached("Yard"));
  EXPECT_TRUE(persistent->isOnNavMesh());

  // Other settings are another mesh, even for a cached scene.
  NavAgentTypeSettings wide = host.agentTypeSettings(kGroundAgentType);
  wide.agentRadius = 1.0f;
  host.SetAgentTypeSettings(kGroundAgentType, wide);
  h.world().LoadScene("Street");
  h.Step();
  EXPECT_EQ(host.meshesBuilt(), 3);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(NavGeometryProperties, ReadsBoxesAndMeshesAndRefusesBadOnes) {
  Harness h;
  struct Case {
    const char* json;
    std::size_t triangles;  // 0: refused with an error
  } cases[] = {
      {R"({"boxes": [{"center": [0, -0.5, 0], "size": [4, 1, 4], "area": 2}]})", 12},
      {R"({"vertices": [[0,0,0], {"x":1,"y":0,"z":0}, [0,0,1]], "indices": [0, 2, 1], "areas": [1]})", 1},
      {R"({"boxes": [{"center": [0, 0, 0], "size": [2, 1, 1], "rotation": [0, 90, 0]}]})", 12},
      {R"({"boxes": [{"center": [0, 0], "size": [1, 1, 1]}]})", 0},
      {R"({"boxes": [{"center": [0, 0, 0], "size": [1, 1, 1], "rotation": [0, 90]}]})", 0},
      {R"({"boxes": [{"center": [0, 0, 0], "size": [1, 1, 1], "area": 16}]})", 0},
      {R"({"boxes": {"center": [0, 0, 0]}})", 0},
      {R"({"vertices": [[0,0,0], [1,0,0], [0,0,1]], "indices": [0, 1, 9]})", 0},
      {R"({"vertices": [[0,0,0], [1,0,0], ["a",0,1]], "indices": [0, 1, 2]})", 0},
      {R"({"vertices": [[0,0,0], [1,0,0], [0,0,1]]})", 0},
  };
  for (const Case& c : cases) {
    test::LogCapture log;
    auto* g = h.Create("geometry")->AddComponent<NavGeometry>();
    PropertyContext ctx(g->sceneObject(), "Scenes/Test");
    g->ReadProperties(nlohmann::json::parse(c.json), ctx);
    EXPECT_EQ(g->geometry().triangleCount(), c.triangles) << c.json;
    EXPECT_EQ(log.Errors(), c.triangles == 0 ? 1 : 0) << c.json;
  }
}

TEST(NavGeometryProperties, ATurnedBoxLiesAlongItsTurn) {
  Harness h;
  auto* g = h.Create("geometry")->AddComponent<NavGeometry>();
  PropertyContext ctx(g->sceneObject(), "Scenes/Test");
  g->ReadProperties(nlohmann::json::parse(R"({"boxes": [{"center": [0, 0, 0], "size": [4, 1, 1], "rotation": [0, 90, 0]}]})"), ctx);
  float widest = 0, deepest = 0;
  for (const Vector3& v : g->geometry().vertices) {
    widest = std::max(widest, std::abs(v.x));
    deepest = std::max(deepest, std::abs(v.z));
  }
  EXPECT_NEAR(widest, 0.5f, 1e-4f);
  EXPECT_NEAR(deepest, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace hm
