// Colliders, rigid bodies and joints as components: Transform sync, callbacks to both objects,
// casts through Physics::, and run-time changes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace hm {
namespace {

// Writes down every physics callback its object receives.
class Recorder : public Component {
 public:
  void OnTriggerEnter(Collider* other) override { Note("trigger enter", other); }
  // Counted and not logged, because it repeats for as long as the overlap lasts and would bury the
  // enter and exit entries the tests compare.
  void OnTriggerStay(Collider*) override { ++stays; }
  void OnTriggerExit(Collider* other) override { Note("trigger exit", other); }
  void OnCollisionEnter(const Collision& c) override {
    Note("collision enter", c.collider);
    // Copied, so that a test can look at the contacts and the other side's body after the steps
    // are over.
    lastCollision = c;
  }
  void Note(const std::string& what, Collider* other) {
    log.push_back(what + " " + (other ? other->name() : std::string("?")));
  }
  std::vector<std::string> log;
  int stays = 0;
  Collision lastCollision;
};

class ComponentTest : public ::testing::Test {
 protected:
  // The box is 1 thick and centred at -0.5, so its top is at y = 0. Without a Rigidbody it stays
  // static.
  SceneObject* Ground() {
    SceneObject* g = h.Create("Ground");
    g->transform()->SetPosition({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    return g;
  }
  SceneObject* Ball(Vector3 at, const char* name = "Ball") {
    SceneObject* b = h.Create(name);
    b->transform()->SetPosition(at);
    b->AddComponent<SphereCollider>();
    b->AddComponent<Rigidbody>();
    return b;
  }
  Harness h;
};

TEST_F(ComponentTest, FallingBodyMovesItsTransformAndBothSidesHearTheLanding) {
  SceneObject* ground = Ground();
  auto* groundLog = ground->AddComponent<Recorder>();
  SceneObject* ball = Ball({0, 2, 0});
  auto* ballLog = ball->AddComponent<Recorder>();
  // 2.4 seconds, while the fall of 1.5 units takes about 0.55, so the ball has come to rest with
  // its centre one radius above the ground.
  h.Step(120, 0.02f);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
  // Exactly one entry: neither the landing nor the rest that follows may report a second enter.
  EXPECT_EQ(ballLog->log, std::vector<std::string>{"collision enter Ground"});
  EXPECT_EQ(groundLog->log, std::vector<std::string>{"collision enter Ball"});
  // Each side sees the normal pointing at itself.
  ASSERT_FALSE(ballLog->lastCollision.contacts.empty());
  EXPECT_GT(ballLog->lastCollision.contacts[0].normal.y, 0.9f);
  EXPECT_LT(groundLog->lastCollision.contacts[0].normal.y, -0.9f);
  EXPECT_EQ(groundLog->lastCollision.rigidbody, ball->GetComponent<Rigidbody>());
  // The ground has a collider but no body, so the ball's side sees null here.
  EXPECT_EQ(ballLog->lastCollision.rigidbody, nullptr);
}

TEST_F(ComponentTest, TriggerCallbacksReachBothObjects) {
  SceneObject* zone = h.Create("Zone");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({2, 2, 2});
  box->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<Recorder>();
  SceneObject* ball = Ball({0, 0, -3});
  auto* ballLog = ball->AddComponent<Recorder>();
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  // At 5 units a second the ball covers 8 units in 80 steps, from z = -3 to 5, right through the
  // zone between -1 and 1. It overlaps from -1.5 to 1.5, about 30 steps, which leaves the stay
  // count well above 5.
  rb->SetVelocity({0, 0, 5});
  h.Step(80, 0.02f);
  EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"trigger enter Ball", "trigger exit Ball"}));
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"trigger enter Zone", "trigger exit Zone"}));
  EXPECT_GT(zoneLog->stays, 5);
}

// Destroys the other collider's object as soon as it enters.
class Eater : public Component {
 public:
  void OnTriggerEnter(Collider* other) override {
    ++eaten;
    // Takes effect inside the callback, so the physics code that called it must not touch this
    // collider or its object afterwards. Neither may this method.
    world()->DestroyImmediate(other->sceneObject());
  }
  int eaten = 0;
};

TEST_F(ComponentTest, DestroyingTheOtherSideInACallbackIsSafe) {
  SceneObject* zone = h.Create("Zone");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({4, 4, 4});
  box->SetIsTrigger(true);
  auto* eater = zone->AddComponent<Eater>();
  for (int i = 0; i < 3; ++i) {
    // Centres at -0.5, 0 and 0.5 put all three balls inside the zone and overlapping one another,
    // so callbacks due in the same step can name a ball that is already destroyed.
    SceneObject* b = Ball({static_cast<float>(i) * 0.5f - 0.5f, 0, 0});
    b->GetComponent<Rigidbody>()->SetUseGravity(false);
    b->AddComponent<Recorder>();
  }
  h.Step(5, 0.02f);
  // Each ball was reported once, and none was lost when another was destroyed before it.
  EXPECT_EQ(eater->eaten, 3);
  EXPECT_EQ(h.FindAll<Rigidbody>().size(), 0u);
}

TEST_F(ComponentTest, CastsSeeMovedCollidersAndReportTheirObjects) {
  SceneObject* target = h.Create("Target");
  target->SetLayer(10);
  auto* capsule = target->AddComponent<CapsuleCollider>();
  capsule->SetHeight(2);
  capsule->SetRadius(0.3f);
  target->transform()->SetPosition({0, 1, 10});
  RaycastHit hit;
  // The mask 0xD400 includes bit 10, the target's layer. The capsule's side is met at 10 - 0.3 =
  // 9.7.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, Mathf::Infinity, 0xD400));
  EXPECT_EQ(hit.collider, capsule);
  EXPECT_EQ(hit.transform(), target->transform());
  EXPECT_NEAR(hit.distance, 9.7f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, Mathf::Infinity, 1u << 14));

  // Moved in a later frame (or synced at once), the collider is found at its new place.
  target->transform()->SetPosition({5, 1, 10});
  // Carries the new position into the physics world without waiting for a step; the casts below
  // rely on it.
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}));
  EXPECT_TRUE(Physics::Linecast({5, 1, 0}, {5, 1, 10}));
  EXPECT_EQ(Physics::OverlapSphere({5, 1, 10}, 0.1f).size(), 1u);
  target->SetLayer(14);
  // The change of layer is picked up by stepping a frame, after which the collider answers to the
  // mask of layer 14.
  h.Step(1);
  EXPECT_TRUE(Physics::Raycast({5, 1, 0}, {0, 0, 1}, hit, Mathf::Infinity, 1u << 14));
  EXPECT_EQ(Physics::SphereCastAll({5, 1, 0}, 0.5f, {0, 0, 1}).size(), 1u);
}

TEST_F(ComponentTest, DisabledColliderAndInactiveObjectAreOutOfTheWorld) {
  SceneObject* o = h.Create("Wall");
  auto* box = o->AddComponent<BoxCollider>();
  o->transform()->SetPosition({0, 0, 5});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  box->SetEnabled(true);
  // The collider is enabled again by now, so the next miss comes from the inactive object alone. A
  // collider can be hit when it is enabled and its object is active.
  o->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  o->SetActive(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(ComponentTest, RigidbodyAddedLaterTakesTheColliderAndKeepsItsIgnores) {
  Ground();
  SceneObject* owner = h.Create("Owner");
  auto* ownerBox = owner->AddComponent<BoxCollider>();
  ownerBox->SetSize({4, 0.5f, 4});
  owner->transform()->SetPosition({0, 1, 0});
  SceneObject* grenade = h.Create("Grenade");
  grenade->transform()->SetPosition({0, 2, 0});
  auto* sphere = grenade->AddComponent<SphereCollider>();
  sphere->SetRadius(0.1f);
  // Set while the sphere is still static. Adding the Rigidbody moves the collider to another body,
  // and the ignored pair has to survive that move.
  Physics::IgnoreCollision(ownerBox, sphere);
  EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
  auto* rb = grenade->AddComponent<Rigidbody>();
  EXPECT_EQ(sphere->attachedRigidbody(), rb);
  // It drops through the owner's box and lands on the ground.
  h.Step(100, 0.02f);
  // The owner's box has its top at 1.25, so a lost ignore would leave the grenade at about 1.35
  // instead of one radius above the ground.
  EXPECT_NEAR(grenade->transform()->position().y, 0.1f, 0.05f);
  // Without its body the collider is static again, where the body left it.
  h.world().DestroyImmediate(rb);
  // The pointer to the body must be cleared when the body goes, or the collider would keep a
  // dangling one.
  EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0.1f, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, sphere);
}

TEST_F(ComponentTest, JointedBodiesHangFromEachOtherAndComeApartCleanly) {
  SceneObject* top = h.Create("Top");
  top->transform()->SetPosition({0, 3, 0});
  top->AddComponent<CapsuleCollider>()->SetHeight(1);
  auto* topBody = top->AddComponent<Rigidbody>();
  // Kinematic, so that the top holds its place and carries the weight of the bottom through the
  // joint.
  topBody->SetIsKinematic(true);
  SceneObject* bottom = h.Create("Bottom");
  bottom->transform()->SetPosition({0, 2, 0});
  bottom->AddComponent<CapsuleCollider>()->SetHeight(1);
  auto* bottomBody = bottom->AddComponent<Rigidbody>();
  auto* joint = bottom->AddComponent<CharacterJoint>();
  joint->SetConnectedBody(topBody);
  // In the bottom's own space: y = 2 + 0.5 = 2.5, where the two capsules of height 1 meet.
  joint->SetAnchor({0, 0.5f, 0});
  joint->SetEnableProjection(true);
  h.Step(50, 0.02f);
  ASSERT_NE(joint->joint(), nullptr);
  EXPECT_NEAR(bottom->transform()->position().y, 2.0f, 0.02f);  // held up
  // Taking the ragdoll apart: joint, body, collider, in that order.
  h.world().DestroyImmediate(joint);
  // The joint refers to this body, which is why it was destroyed first.
  h.world().DestroyImmediate(bottomBody);
  h.world().DestroyImmediate(bottom->GetComponent<CapsuleCollider>());
  h.Step(5, 0.02f);
  EXPECT_FALSE(Physics::Raycast({0, 2, -5}, {0, 0, 1}));
  // With its body gone, gravity no longer applies, so the object stays where the joint held it.
  EXPECT_NEAR(bottom->transform()->position().y, 2.0f, 0.02f);
}

TEST_F(ComponentTest, LayerNamesAndGravityLiveWithTheWorld) {
  Physics::SetLayerName(10, "Zombie");
  Physics::SetLayerName(15, "Bip");
  EXPECT_EQ(Physics::NameToLayer("Zombie"), 10);
  // One bit per named layer, here 0x8400.
  EXPECT_EQ(Physics::GetMask({"Zombie", "Bip"}), (1u << 10) | (1u << 15));
  Physics::SetGravity({0, -1, 0});
  SceneObject* ball = Ball({0, 10, 0});
  h.Step(50, 0.02f);  // one second
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -1.0f, 0.01f);
  // Creating it makes its world the one that the static Physics calls work on, although the
  // fixture's harness still exists. Names and gravity set earlier therefore no longer show, and an
  // unknown name gives -1.
  Harness other;  // a fresh World starts from the defaults
  EXPECT_EQ(Physics::NameToLayer("Zombie"), -1);
  EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);
}

}  // namespace
}  // namespace hm
