#pragma once
// Component-wise comparison of vectors that went through float arithmetic.
#include <gtest/gtest.h>

#include "engine/core/math/Vector.h"

namespace hm::test {

inline void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace hm::test
