// Transform hierarchy and placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"
#include "support/MathExpect.h"

namespace hm {
namespace {

using test::ExpectNear;

void ExpectSameRotation(Quaternion a, Quaternion b) {
  EXPECT_NEAR(std::abs(Quaternion::Dot(a, b)), 1.0f, 1e-4f);
}

struct TransformTest : ::testing::Test {
  Harness h;
  Transform* parent = nullptr;
  Transform* child = nullptr;
  void SetUp() override {
    parent = h.Create("parent")->transform();
    child = h.Create("child", parent)->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child->SetLocalPosition({0, 0, 1});
  }
};

TEST_F(TransformTest, WorldValuesFollowParentChain) {
  // Left-handed: yaw 90 turns +Z into +X; scale 2 doubles the offset.
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->forward(), {1, 0, 0});
  ExpectNear(child->right(), {0, 0, -1});
  ExpectNear(child->up(), {0, 1, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(child->eulerAngles(), {0, 90, 0});
  ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), child->position());
}

TEST_F(TransformTest, WorldAndLocalRoundTrips) {
  const Vector3 p{3, -4, 5};
  ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
  ExpectNear(child->InverseTransformDirection(child->TransformDirection(p)), p);
  ExpectNear(child->InverseTransformVector(child->TransformVector(p)), p);
  ExpectNear(child->TransformVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(child->TransformDirection({0, 0, 1}), {1, 0, 0});

  child->SetPosition({7, 8, 9});
  ExpectNear(child->position(), {7, 8, 9});
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  child->SetRotation(q);
  ExpectSameRotation(child->rotation(), q);
  ExpectNear(child->localPosition(), parent->InverseTransformPoint({7, 8, 9}));
}

// Links that neither turn nor scale skip those steps; mixed with ones that do, the point must be
// where the chain's matrix puts it.
TEST(TransformPlainLinks, PlainAndTurnedLinksAgreeWithTheMatrix) {
  Harness h;
  Transform* t = h.Create("root")->transform();
  t->SetLocalRotation(Quaternion::Euler(0, 30, 0));
  t->SetLocalScale({2, 2, 2});
  for (int i = 0; i < 4; ++i) {
    t = h.Create("link", t)->transform();
    t->SetLocalPosition({1, static_cast<float>(i), 0});
    if (i == 2) t->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    if (i == 1) t->SetLocalScale({0.5f, 3, 1});
  }
  const Vector3 p{0.3f, -0.2f, 0.7f};
  ExpectNear(t->TransformPoint(p), t->localToWorldMatrix().MultiplyPoint3x4(p));
  ExpectNear(t->InverseTransformPoint(t->TransformPoint(p)), p);
}

// Short chains and chains deeper than the usual rig take different roads back to local space.
TEST(TransformDepth, WorldToLocalRoundTripsOnShallowAndDeepChains) {
  Harness h;
  for (const int depth : {1, 31, 32, 33, 80}) {
    Transform* t = h.Create("root")->transform();
    for (int i = 1; i < depth; ++i) {
      t = h.Create("link", t)->transform();
      t->SetLocalPosition({0.1f, 0.2f, 0.05f * static_cast<float>(i % 3)});
      t->SetLocalRotation(Quaternion::Euler(3.0f, static_cast<float>(i % 7), 1.0f));
      t->SetLocalScale({1.0f, i % 10 == 0 ? 0.5f : (i % 10 == 5 ? 2.0f : 1.0f), 1.0f});
    }
    const Vector3 p{0.3f, -0.2f, 0.7f};
    constexpr float kTol = 2e-3f;  // eighty links of float rounding
    ExpectNear(t->InverseTransformPoint(t->TransformPoint(p)), p, kTol);
    ExpectNear(t->InverseTransformVector(t->TransformVector(p)), p, kTol);
    const Vector3 world{1, 2, 3};
    t->SetPosition(world);
    ExpectNear(t->position(), world, kTol);
  }
}

// The physics sync reads all three world values in one walk: a body must get the very bits the
// separate reads give, plain, turned and scaled links mixed, or its pose would drift between frames.
TEST(TransformPlacement, OneWalkGivesTheSeparateReadsBitForBit) {
  Harness h;
  Transform* t = h.Create("root")->transform();
  t->SetLocalPosition({4, -1, 2});
  for (int i = 0; i < 6; ++i) {
    t = h.Create("link", t)->transform();
    t->SetLocalPosition({0.3f, 0.1f * static_cast<float>(i), -0.2f});
    if (i % 2 == 0) t->SetLocalRotation(Quaternion::Euler(7.0f * static_cast<float>(i), 33, -5));
    if (i == 3) t->SetLocalScale({1.5f, 0.25f, 1});
    Vector3 position, scale;
    Quaternion rotation;
    t->WorldPlacement(position, rotation, scale);
    const Vector3 p = t->position(), s = t->lossyScale();
    const Quaternion q = t->rotation();
    EXPECT_TRUE(position.x == p.x && position.y == p.y && position.z == p.z) << "link " << i;
    EXPECT_TRUE(rotation.x == q.x && rotation.y == q.y && rotation.z == q.z && rotation.w == q.w) << "link " << i;
    EXPECT_TRUE(scale.x == s.x && scale.y == s.y && scale.z == s.z) << "link " << i;
  }
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
  Transform* other = h.Create("other")->transform();
  other->SetLocalPosition({0, 5, 0});
  other->SetLocalRotation(Quaternion::Euler(0, -90, 0));

  const Vector3 worldPos = child->position();
  const Quaternion worldRot = child->rotation();
  child->SetParent(other, true);
  ExpectNear(child->position(), worldPos);
  ExpectSameRotation(child->rotation(), worldRot);
  ExpectNear(child->lossyScale(), {2, 2, 2});
  EXPECT_EQ(child->parent(), other);
  EXPECT_EQ(parent->childCount(), 0u);

  const Vector3 local = child->localPosition();
  child->SetParent(parent, false);
  ExpectNear(child->localPosition(), local);
  ExpectNear(child->position(), parent->TransformPoint(local));

  child->SetParent(nullptr);
  EXPECT_EQ(child->root(), child);
  EXPECT_EQ(child->sceneObject()->scene()->roots().back(), child->sceneObject());
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantIsRefused) {
  test::LogCapture log;
  parent->SetParent(child);
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(TransformTest, ChildrenByIndexNameAndPath) {
  Transform* a = h.Create("A", child)->transform();
  Transform* b = h.Create("B", a)->transform();
  Transform* second = h.Create("second", parent)->transform();
  EXPECT_EQ(parent->GetChild(0), child);
  EXPECT_EQ(parent->GetChild(1), second);
  EXPECT_EQ(parent->GetChild(2), nullptr);
  EXPECT_EQ(parent->Find("child"), child);
  EXPECT_EQ(parent->Find("child/A/B"), b);
  EXPECT_EQ(parent->Find("A"), nullptr) << "a bare name looks at direct children only";
  EXPECT_EQ(parent->Find("child/X/B"), nullptr);
  EXPECT_TRUE(b->IsChildOf(*parent));
  second->SetAsFirstSibling();
  EXPECT_EQ(parent->GetChild(0), second);
  EXPECT_EQ(child->GetSiblingIndex(), 1u);
}

TEST_F(TransformTest, ParentActivityDrivesChildren) {
  parent->sceneObject()->SetActive(false);
  EXPECT_FALSE(child->sceneObject()->activeInHierarchy());
  Transform* loose = h.Create("loose")->transform();
  child->SetParent(loose);
  EXPECT_TRUE(child->sceneObject()->activeInHierarchy());
}

TEST(TransformMotion, LookAtTranslateRotate) {
  Harness h;
  Transform* t = h.Create("t")->transform();
  t->SetPosition({1, 0, 1});
  t->LookAt(Vector3{1, 0, 5});
  ExpectNear(t->forward(), {0, 0, 1});
  t->LookAt(Vector3{5, 0, 1});
  ExpectNear(t->forward(), {1, 0, 0});
  t->Translate({0, 0, 2});  // along its own forward
  ExpectNear(t->position(), {3, 0, 1});
  t->Translate({0, 0, 2}, Space::World);
  ExpectNear(t->position(), {3, 0, 3});
  t->Rotate({0, -90, 0});
  ExpectNear(t->forward(), {0, 0, 1});
  t->SetPosition({1, 0, 0});
  t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(t->position(), {0, 0, -1});
}

// What reads a chain keeps the stamp it saw: every real change on the chain must show as a newer
// one, and setting the value already held must not (the UI sets its root's scale every frame).
// A change further up, or a new parent of the parent, counts as well.
TEST_F(TransformTest, ChainStampRisesOnRealChangesOnlyAlongTheChain) {
  Transform* other = h.Create("other")->transform();
  Transform* top = h.Create("top")->transform();
  parent->SetParent(top, false);
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"grandparent moved", [&] { top->SetLocalPosition({0, 4, 0}); }},
      {"parent moved under another parent", [&] { parent->SetParent(nullptr, false); }},
      {"parent moved", [&] { parent->SetLocalPosition({11, 0, 0}); }},
      {"parent turned", [&] { parent->Rotate({0, 5, 0}); }},
      {"parent scaled", [&] { parent->SetLocalScale({3, 3, 3}); }},
      {"child set in world space", [&] { child->SetPosition({1, 2, 3}); }},
      {"child's zero turned negative", [&] { child->SetLocalPosition({-0.0f, 0, 1}); }},
      {"child moved under another parent", [&] { child->SetParent(other, false); }},
  };
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    const std::uint64_t seen = Transform::LatestStamp();
    child->SetLocalPosition(child->localPosition());
    parent->SetLocalScale(parent->localScale());
    parent->SetLocalRotation(parent->localRotation());
    other->SetLocalPosition({5, 5, 5});  // off the chain
    EXPECT_LE(parent->ChainStamp(), seen);
    EXPECT_LE(child->ChainStamp(), seen);
    EXPECT_EQ(child->ChainStamp(), child->ChainStamp());
    change();
    EXPECT_GT(child->ChainStamp(), seen);
  }
  EXPECT_GT(h.Create("new")->transform()->stamp(), other->stamp());
}

// Each transform keeps its chain stamp until something on its chain moves. Against a walk of the
// chain after every step of a shuffle of moves, reparentings, frees and settings that change
// nothing, on a tree whose chains were read (so kept) in between.
TEST(TransformChainStamp, KeptAnswersMatchAWalkThroughAnyShuffle) {
  Harness h;
  test::LogCapture log;  // refused parents warn
  std::vector<Transform*> all;
  for (int i = 0; i < 12; ++i) {
    Transform* parent = i == 0 ? nullptr : all[static_cast<std::size_t>(i - 1) / 2];
    all.push_back(h.Create("t" + std::to_string(i), parent)->transform());
  }
  const auto walked = [](const Transform& t) {
    std::uint64_t newest = 0;
    for (const Transform* p = &t; p; p = p->parent()) newest = std::max(newest, p->stamp());
    return newest;
  };
  std::mt19937 rng(7);
  const auto pick = [&] { return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)]; };
  for (int step = 0; step < 400; ++step) {
    Transform* t = pick();
    switch (rng() % 6) {
      case 0: t->SetLocalPosition({static_cast<float>(step), 0, 0}); break;
      case 1: t->SetLocalScale(t->localScale()); break;  // no change: no stamp
      case 2: t->SetParent(pick(), rng() % 2 == 0); break;  // one under itself is refused
      case 3: t->SetParent(nullptr, false); break;
      case 4:
        if (all.size() > 4 && t->childCount() == 0) {
          std::erase(all, t);
          h.world().DestroyImmediate(t->sceneObject());
        }
        break;
      default: all.push_back(h.Create("n" + std::to_string(step), t)->transform()); break;
    }
    // Read some chains only, so that kept and unknown ones sit side by side.
    for (std::size_t i = step % 2; i < all.size(); i += 2) all[i]->ChainStamp();
    for (Transform* each : all) ASSERT_EQ(each->ChainStamp(), walked(*each)) << "step " << step << " " << each->name();
  }
}

}  // namespace
}  // namespace hm
