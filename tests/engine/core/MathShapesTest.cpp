/*
 * Covers the flat rectangle and the axis-aligned box, mainly where their edges count. The
 * rectangle excludes its maximum edges and needs shared area to overlap, whereas the box includes
 * its faces and intersects on mere contact. Ray tests also fix the unit of the reported distance.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Rect.h"

namespace hm {
namespace {

TEST(Rect, EdgesCentreAndContainment) {
  const Rect r{10, 20, 100, 50};
  EXPECT_EQ(r.xMax(), 110.0f);
  EXPECT_EQ(r.yMax(), 70.0f);
  EXPECT_EQ(r.center(), (Vector2{60, 45}));
  EXPECT_TRUE(r.Contains({10, 20}));    // minimum corner inside
  EXPECT_FALSE(r.Contains({110, 30}));  // maximum edge outside
  EXPECT_FALSE(r.Contains({50, 70}));
  EXPECT_TRUE(r.Contains({109.9f, 69.9f}));
  // Takes two corners, so the size is 4 - 1 by 8 - 2.
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), (Rect{1, 2, 3, 6}));
}

TEST(Rect, OverlapNeedsSharedArea) {
  const Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // touching edge only
  // The x ranges overlap, but y starts at 20, above the top edge at 10.
  EXPECT_FALSE(r.Overlaps({-5, 20, 30, 5}));
  EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
}

TEST(Bounds, SizeExtentsAndContainment) {
  Bounds b({0, 1, 0}, {2, 4, 6});
  // The constructor takes the full size; extents are half of it.
  EXPECT_EQ(b.extents, (Vector3{1, 2, 3}));
  EXPECT_EQ(b.min(), (Vector3{-1, -1, -3}));
  EXPECT_EQ(b.max(), (Vector3{1, 3, 3}));
  EXPECT_TRUE(b.Contains({1, 3, 3}));  // faces inclusive
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  // Expand adds to the full size, so each face moves out by 1.
  b.Expand(2);
  EXPECT_EQ(b.size(), (Vector3{4, 6, 8}));
}

TEST(Bounds, EncapsulateAndIntersect) {
  // A zero-size box is still a point at the origin, which stays inside as the box grows.
  Bounds b({0, 0, 0}, {0, 0, 0});
  b.Encapsulate(Vector3{2, -1, 4});
  EXPECT_EQ(b.min(), (Vector3{0, -1, 0}));
  EXPECT_EQ(b.max(), (Vector3{2, 0, 4}));
  b.Encapsulate(Bounds({10, 0, 0}, {2, 2, 2}));
  EXPECT_EQ(b.max(), (Vector3{11, 1, 4}));
  // Both meet at x = 11; the next box starts at 12.
  EXPECT_TRUE(b.Intersects(Bounds({12, 0, 0}, {2, 2, 2})));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds({13, 0, 0}, {2, 2, 2})));
}

TEST(Bounds, RayHitsMissesAndStartsInside) {
  const Bounds b({0, 0, 10}, {2, 2, 2});
  float d = -1;
  EXPECT_TRUE(b.IntersectRay({0, 0, 0}, Vector3::Forward(), &d));
  EXPECT_FLOAT_EQ(d, 9.0f);
  EXPECT_TRUE(b.IntersectRay({0, 0, 0}, {0, 0, 2}, &d));
  // The near face is at z = 9 and the direction has length 2.
  EXPECT_FLOAT_EQ(d, 4.5f);  // in units of the direction
  EXPECT_FALSE(b.IntersectRay({0, 0, 0}, Vector3::Back(), &d));   // box behind
  EXPECT_FALSE(b.IntersectRay({5, 0, 0}, Vector3::Forward(), &d));  // parallel, outside
  EXPECT_FALSE(b.IntersectRay({0, 0, 0}, Vector3{1, 0, 1}.Normalized(), &d));
  EXPECT_TRUE(b.IntersectRay({0, 0, 10}, Vector3::Up(), &d));
  // A ray starting inside hits at distance 0.
  EXPECT_FLOAT_EQ(d, 0.0f);
}

TEST(Bounds, ClosestPointAndDistance) {
  const Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), (Vector3{1, 0.5f, -1}));
  // The gaps to the faces are 4 - 1 = 3 and 5 - 1 = 4.
  EXPECT_FLOAT_EQ(b.SqrDistance({4, 5, 0}), 9.0f + 16.0f);
  EXPECT_FLOAT_EQ(b.SqrDistance({0.5f, 0, 0}), 0.0f);
}

}  // namespace
}  // namespace hm
