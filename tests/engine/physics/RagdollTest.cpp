// A ragdoll of capsules, boxes and a sphere held by character joints falls and comes to rest.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

namespace hm {
namespace {

// Builds a jointed figure from a table of bones, lets it fall and checks that it settles without
// flying apart. Each row becomes a dynamic body placed at its joint, and each row with a parent is
// also tied to that parent's body. The bodies are made in table order and looked up by index, so a
// parent has to come before its children. A second, smaller test covers what happens to a joint
// when one of its bodies is destroyed, and the refusal to join a body to itself.
struct Bone {
  const char* name;
  int parent;  // index into the bone list, -1 for the root
  Vector3 at;  // joint position in the world
  ShapeDesc shape;
  float density;
  Vector3 twist, swing;
  float low, high, swing1;
};

// The body's origin is the joint, so the centre is moved half a length along the axis (0 is x, 1
// is y) to let the bone extend from it. A thigh with length 0.45, axis 1 and sign -1 has its
// centre at y = -0.225, and the knee sits at -0.45.
ShapeDesc Capsule(float length, int axis, float sign, float radius) {
  ShapeDesc d;
  d.type = ShapeType::Capsule;
  d.direction = axis;
  d.height = length;
  d.radius = radius;
  d.center[axis] = sign * length * 0.5f;
  return d;
}

ShapeDesc Box(Vector3 center, Vector3 size) {
  ShapeDesc d;
  d.center = center;
  d.size = size;
  return d;
}

ShapeDesc Head() {
  ShapeDesc d;
  d.type = ShapeType::Sphere;
  d.radius = 0.12f;
  // Raised by its own radius, the sphere rests on the neck joint instead of being centred in it.
  d.center = {0, 0.12f, 0};
  return d;
}

constexpr Vector3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};

// h is the height of the root joint. Joint positions follow from the bone sizes: the spine box is
// 0.4 high and starts at h + 0.2, so the head joint is at h + 0.6. Changing a size means moving
// the joints that depend on it.
std::vector<Bone> HumanBones(float h) {
  return {
      {"Root", -1, {0, h, 0}, Box({0, 0.1f, 0}, {0.35f, 0.2f, 0.2f}), 2.5f, {}, {}, 0, 0, 0},
      {"Spine", 0, {0, h + 0.2f, 0}, Box({0, 0.2f, 0}, {0.4f, 0.4f, 0.2f}), 2.5f, kRight, kForward, -20, 20, 10},
      {"Head", 1, {0, h + 0.6f, 0}, Head(), 1.0f, kRight, kForward, -40, 25, 25},
      {"Left Hips", 0, {-0.1f, h, 0}, Capsule(0.45f, 1, -1, 0.08f), 1.5f, kRight, kForward, -20, 70, 30},
      {"Left Knee", 3, {-0.1f, h - 0.45f, 0}, Capsule(0.45f, 1, -1, 0.07f), 1.5f, kRight, kForward, -80, 0, 0},
      {"Right Hips", 0, {0.1f, h, 0}, Capsule(0.45f, 1, -1, 0.08f), 1.5f, kRight, kForward, -20, 70, 30},
      {"Right Knee", 5, {0.1f, h - 0.45f, 0}, Capsule(0.45f, 1, -1, 0.07f), 1.5f, kRight, kForward, -80, 0, 0},
      {"Left Arm", 1, {-0.22f, h + 0.55f, 0}, Capsule(0.3f, 0, -1, 0.06f), 1.0f, kUp, kForward, -70, 10, 50},
      {"Left Elbow", 7, {-0.52f, h + 0.55f, 0}, Capsule(0.3f, 0, -1, 0.05f), 1.0f, kForward, kUp, -90, 0, 0},
      {"Right Arm", 1, {0.22f, h + 0.55f, 0}, Capsule(0.3f, 0, 1, 0.06f), 1.0f, kUp, kForward, -70, 10, 50},
      {"Right Elbow", 9, {0.52f, h + 0.55f, 0}, Capsule(0.3f, 0, 1, 0.05f), 1.0f, kForward, kUp, -90, 0, 0},
  };
}

TEST(RagdollTest, FallsOntoTheGroundAndComesToRestInOnePiece) {
  PhysicsWorld world;
  world.CreateBody(BodyType::Static, {0, -0.5f, 0})->AddShape(Box({}, {20, 1, 20}));

  const std::vector<Bone> bones = HumanBones(1.5f);
  std::vector<PhysicsBody*> bodies;
  std::vector<PhysicsJoint*> joints;
  for (const Bone& b : bones) {
    PhysicsBody* body = world.CreateBody(BodyType::Dynamic, b.at);
    body->AddShape(b.shape);
    // The densities in the table add up to 16, so this scaling gives the whole figure a mass of
    // 20; the root gets 2.5 * 20 / 16 = 3.125.
    body->SetMass(b.density * 20.0f / 16.0f);
    bodies.push_back(body);
    // The root hangs from nothing, so there is one joint fewer than there are bodies.
    if (b.parent < 0) continue;
    CharacterJointDesc j;
    j.connectedBody = bodies[static_cast<std::size_t>(b.parent)];
    j.axis = b.twist;
    j.swingAxis = b.swing;
    j.lowTwistLimit = b.low;
    j.highTwistLimit = b.high;
    j.swing1Limit = b.swing1;
    j.swing2Limit = 0;
    j.enableProjection = true;
    joints.push_back(world.CreateCharacterJoint(*body, j));
    ASSERT_NE(joints.back(), nullptr);
  }
  // A push at the shoulders, so that it does not land balanced on its feet.
  bodies[0]->AddForceAtPosition({0, 0, 60}, {0, 2.1f, 0}, ForceMode::Impulse);

  // The peak is kept over the whole run, because a short burst of speed would no longer show once
  // the figure lies still.
  float highestSpeed = 0;
  // 300 steps of 0.02 s give 6 s to fall and settle.
  for (int i = 0; i < 300; ++i) {
    world.Step(0.02f);
    for (const PhysicsBody* b : bodies) highestSpeed = std::max(highestSpeed, b->velocity().Magnitude());
  }
  // Nothing exploded: speeds stayed within a fall and a push, and everything lies still, above the
  // ground, with every joint closed.
  EXPECT_LT(highestSpeed, 15.0f);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(bones[i].name);
    const PhysicsBody* b = bodies[i];
    EXPECT_LT(b->velocity().Magnitude(), 0.05f);
    EXPECT_LT(b->angularVelocity().Magnitude(), 0.2f);
    EXPECT_GT(b->shapes()[0]->worldBounds().min().y, -0.05f);
    EXPECT_LT(b->shapes()[0]->worldBounds().max().y, 0.6f);  // lying, not standing
  }
  for (const PhysicsJoint* j : joints) {
    // The two anchors are the same joint point seen from either body, so their distance is the gap
    // by which the joint has been pulled open.
    EXPECT_LT((j->worldAnchor() - j->connectedWorldAnchor()).Magnitude(), 0.03f);
  }
}

TEST(RagdollTest, DestroyingABodyTakesItsJointsAlong) {
  PhysicsWorld world;
  PhysicsBody* a = world.CreateBody(BodyType::Dynamic, {0, 1, 0});
  PhysicsBody* b = world.CreateBody(BodyType::Dynamic, {0, 2, 0});
  a->AddShape(Capsule(1, 1, 1, 0.1f));
  b->AddShape(Capsule(1, 1, 1, 0.1f));
  CharacterJointDesc j;
  j.connectedBody = a;
  world.CreateCharacterJoint(*b, j);
  // The joint hangs on b but refers to a, so it has to go with a; the steps that follow would
  // otherwise work with a body that is gone.
  world.DestroyBody(a);
  for (int i = 0; i < 10; ++i) world.Step(0.02f);
  EXPECT_LT(b->position().y, 2.0f);  // falls freely
  // The description still points to the destroyed body, so it is given a live one before being
  // used again. Joining b to itself yields null.
  j.connectedBody = b;
  EXPECT_EQ(world.CreateCharacterJoint(*b, j), nullptr);
}

}  // namespace
}  // namespace hm
