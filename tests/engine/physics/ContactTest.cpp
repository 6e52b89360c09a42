// Trigger and collision events, and the filters that keep pairs apart.
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

namespace hm {
namespace {

// Steps small physics worlds at a fixed rate and checks which contact events come out. The shape
// builders fill descriptions, bodies take them as shapes, and StepAndTally advances the world and
// sorts the events of one shape by phase. Most checks are then made on those counts, backed by
// where the body ended up. The falling-ball tests share one scene of a ground slab and a ball,
// which is rebuilt before each of them. The layer test at the end needs no stepping, since it asks
// the world about names and masks directly.
constexpr float kDt = 0.02f;

ShapeDesc Sphere(float r, bool trigger = false) {
  ShapeDesc d;
  d.type = ShapeType::Sphere;
  d.radius = r;
  d.trigger = trigger;
  return d;
}

// The type stays at the ShapeDesc default, so these tests count on that default being a box. The
// size is the full edge length: 2 reaches from -1 to 1 around the centre.
ShapeDesc Box(Vector3 size, bool trigger = false) {
  ShapeDesc d;
  d.size = size;
  d.trigger = trigger;
  return d;
}

// The Enter events are stored as copies, so a test can still look at them after later steps have
// replaced the world's own list.
struct Tally {
  int enter = 0, stay = 0, exit = 0;
  std::vector<ContactEvent> enters;
};

// Steps n times and counts the events that involve shape s.
Tally StepAndTally(PhysicsWorld& w, const PhysicsShape* s, int steps) {
  Tally t;
  for (int i = 0; i < steps; ++i) {
    w.Step(kDt);
    // The list is read after every step because it holds the events of the latest step alone;
    // reading it once at the end would miss the earlier ones.
    for (const ContactEvent& e : w.events()) {
      // The watched shape can stand on either side of the pair, so both sides are compared.
      if (e.a != s && e.b != s) continue;
      if (e.phase == ContactPhase::Enter) {
        ++t.enter;
        t.enters.push_back(e);
      }
      t.stay += e.phase == ContactPhase::Stay;
      t.exit += e.phase == ContactPhase::Exit;
    }
  }
  return t;
}

TEST(TriggerTest, BodyPassingThroughATriggerEntersStaysAndExitsOnce) {
  PhysicsWorld w;
  PhysicsShape* zone = w.CreateBody(BodyType::Static)->AddShape(Box({2, 2, 2}, true));
  PhysicsBody* ball = w.CreateBody(BodyType::Dynamic, {0, 0, -3});
  ball->AddShape(Sphere(0.5f));
  // Without gravity the ball keeps to the z axis and meets the zone squarely.
  ball->SetUseGravity(false);
  ball->SetVelocity({0, 0, 5});
  const Tally t = StepAndTally(w, zone, 75);  // 1.5 s: 7.5 units, clean through
  EXPECT_EQ(t.enter, 1);
  EXPECT_EQ(t.exit, 1);
  // The zone reaches from z -1 to 1 and the ball has radius 0.5, so they overlap while the centre
  // is between -1.5 and 1.5. At 0.1 units a step that is about 30 steps, well over the 5 asked
  // for.
  EXPECT_GT(t.stay, 5);
  ASSERT_EQ(t.enters.size(), 1u);
  EXPECT_TRUE(t.enters[0].trigger);
  // A trigger does not stop what passes through it.
  EXPECT_NEAR(ball->position().z, -3 + 7.5f, 0.05f);
}

TEST(TriggerTest, KinematicTriggerMovedByPoseMeetsStaticCollider) {
  PhysicsWorld w;
  w.CreateBody(BodyType::Static)->AddShape(Box({1, 1, 1}));
  PhysicsBody* mover = w.CreateBody(BodyType::Kinematic, {0, 0, -3});
  PhysicsShape* sensor = mover->AddShape(Sphere(0.5f, true));
  Tally total;
  // The 61 poses run from z = -3 to z = 3. Sphere and box overlap while the centre is within 1 of
  // the origin, so the path starts and ends clear of the box and must give one Enter and one Exit.
  for (int i = 0; i <= 60; ++i) {
    mover->SetPose({0, 0, -3 + 0.1f * static_cast<float>(i)}, Quaternion::Identity());
    const Tally t = StepAndTally(w, sensor, 1);
    // StepAndTally starts a new count at each call, so the single steps are added up here.
    total.enter += t.enter;
    total.exit += t.exit;
  }
  EXPECT_EQ(total.enter, 1);
  EXPECT_EQ(total.exit, 1);
}

TEST(TriggerTest, TwoStaticShapesNeverReport) {
  PhysicsWorld w;
  PhysicsShape* zone = w.CreateBody(BodyType::Static)->AddShape(Box({2, 2, 2}, true));
  // Both bodies are made at the default position, so the shapes do overlap; the missing Enter
  // comes from their being static, not from distance.
  w.CreateBody(BodyType::Static)->AddShape(Sphere(0.5f));
  EXPECT_EQ(StepAndTally(w, zone, 5).enter, 0);
}

// A static body moved while nothing can pair with it (its broadphase search is then left out) must
// still meet whatever comes later: a partner that arrives, or a body that turns into one.
TEST(TriggerTest, MovedStaticBodyMeetsPartnersThatCameLater) {
  struct Case {
    const char* name;
    PhysicsShape* (*arrive)(PhysicsWorld&, PhysicsBody& waiting);  // the shape that must meet the mover
  };
  const Case cases[] = {
      {"dynamic body created", [](PhysicsWorld& w, PhysicsBody&) {
         PhysicsBody* b = w.CreateBody(BodyType::Dynamic);
         b->SetUseGravity(false);
         return b->AddShape(Sphere(0.5f));
       }},
      {"kinematic trigger created",
       [](PhysicsWorld& w, PhysicsBody&) { return w.CreateBody(BodyType::Kinematic)->AddShape(Sphere(0.5f, true)); }},
      {"static body made dynamic", [](PhysicsWorld&, PhysicsBody& waiting) {
         waiting.SetType(BodyType::Dynamic);
         waiting.SetUseGravity(false);
         return waiting.shapes().front().get();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    // Five units up, the waiting body is out of the mover's way until it is brought down as a
    // partner.
    PhysicsBody* waiting = w.CreateBody(BodyType::Static, {0, 5, 0});
    waiting->AddShape(Sphere(0.5f));
    PhysicsBody* mover = w.CreateBody(BodyType::Static, {0, 0, -6});
    PhysicsShape* moverShape = mover->AddShape(Box({1, 1, 1}));
    // Places the mover, takes one step and gives the number of Enter events that step produced for
    // its shape.
    const auto moveTo = [&](float z) {
      mover->SetPose({0, 0, z}, Quaternion::Identity());
      return StepAndTally(w, moverShape, 1).enter;
    };
    float z = -6.0f;
    // The moves made while every body is static. z is declared outside the loop because the second
    // loop goes on from where this one stops.
    for (; z < -4.0f; z += 0.1f) EXPECT_EQ(moveTo(z), 0);
    PhysicsShape* partner = c.arrive(w, *waiting);
    // Puts the partner at the origin in every case; the waiting body would otherwise stay at y = 5
    // and never be met.
    partner->body().SetPose({}, Quaternion::Identity());
    int enters = 0;
    // The box and the sphere each reach 0.5 along z, so they meet once the mover passes about z =
    // -1, with several moves left before the loop ends.
    for (; z < 0.0f; z += 0.1f) enters += moveTo(z);
    EXPECT_GE(enters, 1);
  }
}

class FallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The slab is 1 thick and centred at -0.5, which puts its top at y = 0. A ball of radius 0.5
    // therefore rests with its centre at 0.5, and from y = 2 it has 1.5 units to fall.
    ground = w.CreateBody(BodyType::Static, {0, -0.5f, 0})->AddShape(Box({10, 1, 10}));
    ball = w.CreateBody(BodyType::Dynamic, {0, 2, 0});
    ballShape = ball->AddShape(Sphere(0.5f));
  }
  PhysicsWorld w;
  PhysicsShape* ground = nullptr;
  PhysicsBody* ball = nullptr;
  PhysicsShape* ballShape = nullptr;
};

TEST_F(FallTest, LandingReportsOneCollisionEnterWithContacts) {
  // 100 steps are 2 s. The fall takes about 0.55 s, which leaves the rest for settling, and a
  // bounce with a second Enter would show in the count.
  const Tally t = StepAndTally(w, ballShape, 100);
  ASSERT_EQ(t.enter, 1);
  const ContactEvent& e = t.enters[0];
  EXPECT_FALSE(e.trigger);
  ASSERT_FALSE(e.points.empty());
  EXPECT_NEAR(e.points[0].point.y, 0.0f, 0.05f);
  // The absolute value accepts a normal pointing up or down, so the check does not depend on which
  // shape is listed first.
  EXPECT_NEAR(std::abs(e.points[0].normal.y), 1.0f, 1e-3f);
  // The ball hit the ground at about sqrt(2 g h) = 5.3 units per second.
  EXPECT_NEAR(e.relativeVelocity.Magnitude(), 5.3f, 0.4f);
  EXPECT_NEAR(ball->position().y, 0.5f, 0.05f);
}

TEST_F(FallTest, IgnoredPairsFallThrough) {
  struct Case {
    const char* name;
    void (*ignore)(PhysicsWorld&, PhysicsShape& ground, PhysicsShape& ball, bool on);
  };
  const Case cases[] = {
      {"shape pair", [](PhysicsWorld& w, PhysicsShape& g, PhysicsShape& b, bool on) { w.IgnoreCollision(g, b, on); }},
      {"layer pair", [](PhysicsWorld& w, PhysicsShape& g, PhysicsShape& b, bool on) {
         g.body().SetLayer(14);
         b.body().SetLayer(10);
         w.IgnoreLayerCollision(14, 10, on);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one ball, so position and velocity are both reset; a leftover speed would
    // change the next fall.
    ball->SetPose({0, 2, 0}, Quaternion::Identity());
    ball->SetVelocity({});
    c.ignore(w, *ground, *ballShape, true);
    // 60 steps are 1.2 s, in which free fall covers about 7 units, so an unhindered ball ends far
    // below the -1 checked next.
    EXPECT_EQ(StepAndTally(w, ballShape, 60).enter, 0);
    EXPECT_LT(ball->position().y, -1.0f);
    // Restored: the ball lands again.
    c.ignore(w, *ground, *ballShape, false);
    ball->SetPose({0, 2, 0}, Quaternion::Identity());
    ball->SetVelocity({});
    EXPECT_EQ(StepAndTally(w, ballShape, 100).enter, 1);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.05f);
  }
  EXPECT_FALSE(w.GetIgnoreLayerCollision(14, 10));
}

TEST_F(FallTest, DestroyingABodyEndsItsPairsWithoutEvents) {
  StepAndTally(w, ballShape, 100);
  w.DestroyBody(&ballShape->body());
  w.Step(kDt);
  // The ball was resting on the ground, yet its removal does not give an Exit; code that counts
  // contacts by Enter and Exit must allow for this.
  EXPECT_TRUE(w.events().empty());
  EXPECT_EQ(w.bodyCount(), 1u);
}

// A world left empty (a menu's) skips the simulation: it reports nothing, and a ball made afterwards
// lands where a fresh world lands it.
TEST_F(FallTest, AnEmptiedWorldStepsAndSimulatesNewBodiesAsAFreshOne) {
  StepAndTally(w, ballShape, 100);
  w.DestroyBody(&ballShape->body());
  w.DestroyBody(&ground->body());
  for (int i = 0; i < 50; ++i) {
    w.Step(kDt);
    EXPECT_TRUE(w.events().empty());
  }
  PhysicsWorld fresh;
  Vector3 landed[2];
  PhysicsWorld* worlds[2] = {&w, &fresh};
  // The same calls run in the emptied world first and in the new one second, so any difference
  // must come from what the first world kept.
  for (int k = 0; k < 2; ++k) {
    worlds[k]->CreateBody(BodyType::Static, {0, -0.5f, 0})->AddShape(Box({10, 1, 10}));
    PhysicsBody* b = worlds[k]->CreateBody(BodyType::Dynamic, {0, 2, 0});
    EXPECT_EQ(StepAndTally(*worlds[k], b->AddShape(Sphere(0.5f)), 100).enter, 1);
    landed[k] = b->position();
  }
  // Compared exactly on purpose: even a tiny drift would mean that state was left over from the
  // earlier bodies.
  EXPECT_EQ(landed[0].y, landed[1].y);
  EXPECT_NEAR(landed[0].y, 0.5f, 0.05f);
}

TEST(LayerTest, NamesAndMasks) {
  PhysicsWorld w;
  EXPECT_EQ(w.NameToLayer("Default"), 0);
  EXPECT_EQ(w.NameToLayer("Zombie"), -1);
  w.SetLayerName(10, "Zombie");
  w.SetLayerName(14, "Ground");
  w.SetLayerName(40, "Nowhere");  // refused
  EXPECT_EQ(w.NameToLayer("Zombie"), 10);
  EXPECT_EQ(w.LayerToName(14), "Ground");
  EXPECT_EQ(w.LayerToName(40), "");
  // Layer n is bit n, so 10 and 14 give 1024 + 16384 = 17408. An unknown name adds no bit.
  EXPECT_EQ(w.GetMask({"Zombie", "Ground", "Missing"}), (1u << 10) | (1u << 14));
}

}  // namespace
}  // namespace hm
