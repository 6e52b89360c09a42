/*
 * Tests a spline whose nodes are scene objects, either the children of its own object or a list
 * given in a template. The parameter is a fraction of the travelled length, not of the node count,
 * so lengths, positions, tangents and orientations are all checked against distances. The curve
 * must also notice nodes that move, vanish or close into a ring, and still answer with one node or
 * none.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Spline.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"

namespace hm {
namespace {

class SplineTest : public ::testing::Test {
 protected:
  // Makes a new route object with one child per point; the children's order is the order of the
  // nodes. Several splines can live side by side in one test, since every call adds its own route.
  Spline* Make(std::vector<Vector3> points, SplineInterpolation kind) {
    SceneObject* route = h.Create("Route");
    auto* spline = route->AddComponent<Spline>();
    spline->interpolation = kind;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Sets world positions. The route stays where it was created, so the points can be compared
      // directly with spline results.
      h.Create("P" + std::to_string(i), route->transform())->transform()->SetPosition(points[i]);
    }
    return spline;
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }

  Harness h;
};

// The pieces are 1 and 2 long, 3 in total. A parameter of 0.5 means 1.5 travelled, and 1/6 means
// 0.5. The tangent is a unit vector even on the longer piece, and the orientation turns the
// forward axis onto it.
TEST_F(SplineTest, ParameterIsAFractionOfTheLength) {
  Spline* s = Make({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, SplineInterpolation::Linear);
  EXPECT_NEAR(s->Length(), 3.0f, 1e-4f);
  EXPECT_NEAR(s->GetPositionOnSpline(0.5f).x, 1.5f, 1e-4f);  // not the middle node at x = 1
  EXPECT_NEAR(s->GetPositionOnSpline(1.0f / 6.0f).x, 0.5f, 1e-4f);
  EXPECT_NEAR(s->GetPositionOnSpline(7.0f).x, 3.0f, 1e-4f);  // clamped
  EXPECT_NEAR(s->GetTangentToSpline(0.8f).x, 1.0f, 1e-4f);
  const Vector3 facing = s->GetOrientationOnSpline(0.3f) * Vector3::Forward();
  EXPECT_NEAR(facing.x, 1.0f, 1e-4f);
}

TEST_F(SplineTest, EveryKindRunsFromTheFirstNodeToTheLast) {
  const std::vector<Vector3> zigzag = {{0, 0, 0}, {1, 0, 2}, {2, 0, -2}, {3, 0, 0}};
  // Adds up to 2 * 2.236 + 4.123, about 8.6, so a smooth curve may be at most about 10.3 long. The
  // lower bound 3 is the straight distance from first to last node.
  const float polyline = 2 * Distance(zigzag[0], zigzag[1]) + Distance(zigzag[1], zigzag[2]);
  for (auto kind : {SplineInterpolation::Hermite, SplineInterpolation::Bezier, SplineInterpolation::BSpline,
                    SplineInterpolation::Linear}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Spline* s = Make(zigzag, kind);
    EXPECT_NEAR(Distance(s->GetPositionOnSpline(0.0f), zigzag.front()), 0.0f, 1e-4f);
    EXPECT_NEAR(Distance(s->GetPositionOnSpline(1.0f), zigzag.back()), 0.0f, 1e-4f);
    EXPECT_GT(s->Length(), 3.0f);
    EXPECT_LT(s->Length(), polyline * 1.2f);
  }
  // Hermite passes through the inner nodes; the B-spline only approaches them.
  auto closest = [&](const Spline* s, Vector3 p) {
    float best = 1e9f;
    for (int i = 0; i <= 400; ++i) best = std::min(best, Distance(s->GetPositionOnSpline(i / 400.0f), p));
    return best;
  };
  EXPECT_LT(closest(Make(zigzag, SplineInterpolation::Hermite), zigzag[1]), 0.02f);
  EXPECT_GT(closest(Make(zigzag, SplineInterpolation::BSpline), zigzag[1]), 0.2f);
}

// The middle piece is about four times as long as the outer ones, so a parameter shared out per
// piece would move four times as fast there.
TEST_F(SplineTest, EqualStepsOfTCoverEqualDistances) {
  // Pieces of very different lengths: equal steps of the raw parameter would not be even.
  Spline* s = Make({{0, 0, 0}, {1, 0, 0.2f}, {5, 0, 1}, {6, 0, 0.5f}}, SplineInterpolation::Hermite);
  s->accuracy = 64;
  const float step = s->Length() / 20.0f;
  for (int i = 0; i < 20; ++i) {
    // Measures the chord, which is slightly shorter than the arc in a bend; the 3% margin covers
    // that and the error of the length measurement.
    const float d = Distance(s->GetPositionOnSpline(i / 20.0f), s->GetPositionOnSpline((i + 1) / 20.0f));
    EXPECT_NEAR(d, step, step * 0.03f) << i;
  }
}

// No call tells the spline about the change: length and positions must come from where the nodes
// are at the time of asking.
TEST_F(SplineTest, FollowsItsNodesWhenTheyMove) {
  Spline* s = Make({{0, 0, 0}, {2, 0, 0}}, SplineInterpolation::Linear);
  EXPECT_NEAR(s->Length(), 2.0f, 1e-4f);
  s->SplineNodes().back()->SetPosition({0, 0, 5});
  EXPECT_NEAR(s->Length(), 5.0f, 1e-4f);
  EXPECT_NEAR(s->GetPositionOnSpline(0.5f).z, 2.5f, 1e-4f);
  // Immediate destruction removes the child before the next line, so the node list shrinks to one.
  // Length 0 then needs its own handling, as a fraction of nothing has no place on a curve.
  h.world().DestroyImmediate(s->SplineNodes().back()->sceneObject());
  EXPECT_EQ(s->SplineNodes().size(), 1u);
  EXPECT_EQ(s->Length(), 0.0f);
  EXPECT_NEAR(s->GetPositionOnSpline(0.7f).x, 0.0f, 1e-5f);  // the one node left
}

// Closing adds a piece from the last node back to the first, so 0 and 1 are the same point. The
// parameter then wraps, 1.25 to 0.25, where an open spline would clamp to the end.
TEST_F(SplineTest, ClosedCurvesWrapAndNodeOrientationTurnsBetweenNodes) {
  Spline* ring = Make({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, SplineInterpolation::Hermite);
  ring->closed = true;
  EXPECT_NEAR(Distance(ring->GetPositionOnSpline(0.0f), ring->GetPositionOnSpline(1.0f)), 0.0f, 1e-4f);
  EXPECT_NEAR(Distance(ring->GetPositionOnSpline(1.25f), ring->GetPositionOnSpline(0.25f)), 0.0f, 1e-4f);

  Spline* turn = Make({{0, 0, 0}, {0, 0, 4}}, SplineInterpolation::Linear);
  turn->orientation = SplineOrientation::Nodes;
  // The line runs along +z, so following the tangent would give 0 degrees. The expected 45 can
  // come only from blending the nodes' own rotations, 0 and 90, halfway.
  turn->SplineNodes()[1]->SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_NEAR(turn->GetOrientationOnSpline(0.5f).EulerAngles().y, 45.0f, 1e-2f);
}

TEST_F(SplineTest, ListedNodesComeFromTemplateReferences) {
  SceneObject* root = h.Create("Route");
  SceneObject* a = h.Create("A", root->transform());
  SceneObject* b = h.Create("B", root->transform());
  a->transform()->SetPosition({0, 0, 0});
  b->transform()->SetPosition({0, 3, 0});
  auto* s = root->AddComponent<Spline>();
  PropertyContext ctx(root, "Route.json");
  s->ReadProperties(nlohmann::json::parse(R"({"interpolation": "Linear", "closed": false,
      "nodes": [{"ref": "B"}, {"ref": "A"}]})"), ctx);
  // The references become nodes here; ReadProperties alone only notes them in the context.
  ctx.ResolveAll();
  ASSERT_EQ(s->SplineNodes().size(), 2u);
  EXPECT_EQ(s->SplineNodes()[0], b->transform());  // the listed order, not the children's
  EXPECT_NEAR(s->GetPositionOnSpline(0.0f).y, 3.0f, 1e-5f);
  EXPECT_EQ(s->interpolation, SplineInterpolation::Linear);

  SceneObject* lone = h.Create("Lone");
  lone->transform()->SetPosition({7, 0, 0});
  // Without any child or listed node, the position falls back to the spline's own object.
  EXPECT_NEAR(lone->AddComponent<Spline>()->GetPositionOnSpline(0.5f).x, 7.0f, 1e-5f);
}

}  // namespace
}  // namespace hm
