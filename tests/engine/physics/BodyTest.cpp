// Rigid-body motion: force modes, explosions, drag, kinematic and static bodies, bad meshes.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Checks how bodies answer to pushes, drag, gravity, moving obstacles and broken meshes, by
// stepping a PhysicsWorld and comparing with values worked out by hand. Each test gets a fresh
// world from the fixture, and Ball supplies a body with the usual disturbances turned off. A test
// then applies its push, steps the world and reads velocity or position. With this step of 0.02 s,
// 50 steps make one second.
constexpr float kDt = 0.02f;

class BodyTest : public ::testing::Test {
 protected:
  // Gravity and angular drag are off so that a test sees just the effect it applies. The world
  // owns the body; a test that reuses the spot has to call DestroyBody first.
  PhysicsBody* Ball(Vector3 at = {}, float mass = 2.0f) {
    PhysicsBody* b = world.CreateBody(BodyType::Dynamic, at);
    ShapeDesc d;
    d.type = ShapeType::Sphere;
    d.radius = 0.5f;
    b->AddShape(d);
    b->SetMass(mass);
    b->SetUseGravity(false);
    b->SetAngularDrag(0.0f);
    return b;
  }
  PhysicsWorld world;
};

TEST_F(BodyTest, ForceModesScaleByMassAndTime) {
  struct Case {
    ForceMode mode;
    float expected;  // speed after one step of a 10-unit push on a mass of 2
  };
  // With force 10, mass 2 and a step of 0.02 the speeds are 0.1, 0.2, 5 and 10: the first two
  // modes scale by time, the first and third divide by mass.
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * kDt},
      {ForceMode::Acceleration, 10.0f * kDt},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    PhysicsBody* b = Ball();
    b->AddForce({10, 0, 0}, c.mode);
    world.Step(kDt);
    EXPECT_NEAR(b->velocity().x, c.expected, 1e-4f);
    // A continuous force lasts one step only.
    world.Step(kDt);
    EXPECT_NEAR(b->velocity().x, c.expected, 1e-4f);
    // The next case puts its ball at the same place, and two overlapping balls would push each
    // other apart.
    world.DestroyBody(b);
  }
}

TEST_F(BodyTest, OffCentreForceSpinsUnlessRotationIsFrozen) {
  PhysicsBody* free = Ball({0, 0, 0});
  PhysicsBody* frozen = Ball({5, 0, 0});
  frozen->SetFreezeRotation(true);
  free->AddForceAtPosition({0, 0, 10}, {0, 0.5f, 0}, ForceMode::Impulse);
  // The point is in world space, so it moves by 5 with the body to give the same lever arm of 0.5
  // as for the free ball.
  frozen->AddForceAtPosition({0, 0, 10}, {5, 0.5f, 0}, ForceMode::Impulse);
  world.Step(kDt);
  EXPECT_GT(free->angularVelocity().Magnitude(), 1.0f);
  EXPECT_NEAR(frozen->angularVelocity().Magnitude(), 0.0f, 1e-6f);
  // Where the push lands changes the spin, not the linear speed: 10 / 2 = 5 for both.
  EXPECT_NEAR(free->velocity().z, 5.0f, 1e-4f);
  EXPECT_NEAR(frozen->velocity().z, 5.0f, 1e-4f);
}

TEST_F(BodyTest, ExplosionFallsOffLinearlyFromTheNearestPoint) {
  struct Case {
    const char* name;
    float radius;
    float upwards;
    float speed;  // expected, for force 10 in VelocityChange mode
  };
  // The ball's surface is 2 units from the explosion at (-2.5, 0, 0).
  const Case cases[] = {
      {"half way", 4.0f, 0.0f, 5.0f},
      {"no radius, no falloff", 0.0f, 0.0f, 10.0f},
      {"out of reach", 1.9f, 0.0f, 0.0f},
      {"lifted", 4.0f, 2.0f, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsBody* b = Ball();
    b->AddExplosionForce(10.0f, {-2.5f, 0, 0}, c.radius, c.upwards, ForceMode::VelocityChange);
    // Read without a step, since this mode changes the velocity at once. Half way: 10 * (1 - 2 /
    // 4) = 5.
    EXPECT_NEAR(b->velocity().Magnitude(), c.speed, 1e-4f);
    if (c.speed > 0) {
      EXPECT_GT(b->velocity().x, 0.0f);
    }
    if (c.upwards > 0) {
      // The lift of 2 equals the 2 units to the surface, so the push points up at 45 degrees. The
      // speed stays 5 because the falloff uses the distance without the lift.
      EXPECT_NEAR(b->velocity().Normalized().y, std::sqrt(0.5f), 1e-4f);
    }
    world.DestroyBody(b);
  }
}

TEST_F(BodyTest, DragSlowsByOneOverOnePlusDragTimesStepEachStep) {
  PhysicsBody* b = Ball();
  b->SetDrag(1.0f);
  b->SetVelocity({10, 0, 0});
  for (int i = 0; i < 50; ++i) world.Step(kDt);
  // About 3.715. Continuous decay would give 3.679, which is outside the tolerance, so the test
  // pins the per-step formula.
  EXPECT_NEAR(b->velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 0.01f);
}

TEST_F(BodyTest, GravityMovesOnlyDynamicBodiesThatUseIt) {
  PhysicsBody* falling = Ball({0, 0, 0});
  falling->SetUseGravity(true);
  PhysicsBody* floating = Ball({5, 0, 0});
  PhysicsBody* kinematic = Ball({10, 0, 0});
  kinematic->SetType(BodyType::Kinematic);
  kinematic->SetUseGravity(true);
  // Neither this force nor the gravity switched on above may move a kinematic body.
  kinematic->AddForce({0, 100, 0});
  for (int i = 0; i < 50; ++i) world.Step(kDt);
  EXPECT_NEAR(falling->velocity().y, -9.81f, 0.01f);
  EXPECT_NEAR(floating->position().y, 0.0f, 1e-6f);
  EXPECT_NEAR(kinematic->position().y, 0.0f, 1e-6f);
}

TEST_F(BodyTest, KinematicBodyPushesDynamicOnes) {
  PhysicsBody* pusher = world.CreateBody(BodyType::Kinematic, {-2, 0, 0});
  ShapeDesc box;
  box.size = {1, 1, 1};
  pusher->AddShape(box);
  PhysicsBody* ball = Ball({0, 0, 0});
  for (int i = 1; i <= 50; ++i) {
    // 50 moves of 0.05 take the box from -2 to 0.5. It must end exactly there, so the ball may not
    // push it back.
    pusher->SetPose({-2 + 0.05f * static_cast<float>(i), 0, 0}, Quaternion::Identity());
    world.Step(kDt);
  }
  EXPECT_GT(ball->position().x, 0.5f);
  EXPECT_NEAR(pusher->position().x, 0.5f, 1e-5f);
}

TEST_F(BodyTest, MalformedMeshIsInertAndLogged) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> indices;
    const char* message;
  };
  const Case cases[] = {
      {"index out of range", {0, 1, 7}, "outside its 3 vertices"},
      {"partial triangle", {0, 1, 2, 0}, "not a multiple of 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = std::make_shared<MeshData>();
    // The triangle faces the ray below, and in the second case its first three indices are valid.
    // A miss therefore shows that the whole mesh was dropped, not just its bad part.
    mesh->vertices = {{0, 0, 5}, {0, 1, 5}, {1, 0, 5}};
    mesh->indices = c.indices;
    ShapeDesc d;
    d.type = ShapeType::Mesh;
    d.mesh = mesh;
    // Has to exist before AddShape, which is where the message is logged.
    test::LogCapture log;
    PhysicsBody* b = world.CreateBody(BodyType::Static);
    b->AddShape(d);
    EXPECT_TRUE(log.Contains(c.message));
    EXPECT_FALSE(world.Raycast({0.1f, 0.1f, 0}, {0, 0, 1}));
    world.Step(kDt);
    world.DestroyBody(b);
  }
}

}  // namespace
}  // namespace hm
