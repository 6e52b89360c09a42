/*
 * Builds and checks the triangle lists that navigation meshes are made from. Areas stay empty
 * while every triangle is area 0; the first other area fills in zeros for the earlier triangles,
 * and from then on the list grows with the indices.
 */
#include "engine/nav/NavTypes.h"

#include <array>
#include <cmath>

#include "engine/core/math/Matrix4x4.h"

namespace hm {

void NavMeshBuildInput::AddTriangle(Vector3 a, Vector3 b, Vector3 c, std::uint8_t area) {
  // Runs before the new indices go in, so only older triangles are filled: two of area 0 followed
  // by one of area 3 give {0, 0, 3}.
  if (!areas.empty() || area != 0) areas.resize(triangleCount(), 0);
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  indices.insert(indices.end(), {base, base + 1, base + 2});
  if (!areas.empty()) areas.push_back(area);
}

void NavMeshBuildInput::AddBox(Vector3 center, Vector3 size, Quaternion rotation, std::uint8_t area) {
  const Vector3 h = size * 0.5f;
  std::array<Vector3, 8> c;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the signs of x, y and z: corner 6 (binary 110) is -x, +y, +z. kFaces
    // relies on this numbering.
    const Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
    c[static_cast<std::size_t>(i)] = center + rotation * local;
  }
  // Each face wound so that Cross(b - a, c - a) points out of the box.
  static constexpr int kFaces[6][4] = {
      {2, 6, 7, 3},  // top (+y)
      {0, 1, 5, 4},  // bottom (-y)
      {1, 3, 7, 5},  // +x
      {0, 4, 6, 2},  // -x
      {4, 5, 7, 6},  // +z
      {0, 2, 3, 1},  // -z
  };
  for (const auto& f : kFaces) {
    const auto at = [&](int k) { return c[static_cast<std::size_t>(f[k])]; };
    AddTriangle(at(0), at(1), at(2), area);
    AddTriangle(at(0), at(2), at(3), area);
  }
}

void NavMeshBuildInput::Append(const NavMeshBuildInput& other, const Matrix4x4& toWorld) {
  const bool withAreas = !areas.empty() || !other.areas.empty();
  if (withAreas) areas.resize(triangleCount(), 0);
  // Taken before the vertices are added, as it shifts the other input's indices: with 8 vertices
  // present, its index 2 becomes 10.
  const int base = static_cast<int>(vertices.size());
  for (const Vector3& v : other.vertices) vertices.push_back(toWorld.MultiplyPoint3x4(v));
  for (int i : other.indices) indices.push_back(i + base);
  if (!withAreas) return;
  if (other.areas.empty()) {
    areas.resize(triangleCount(), 0);
  } else {
    areas.insert(areas.end(), other.areas.begin(), other.areas.end());
  }
}

bool NavMeshBuildInput::Validate(std::string* error) const {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  // Checked first because triangleCount rounds down and would hide leftover indices.
  if (indices.size() % 3 != 0) return fail("index count is not a multiple of 3");
  for (int i : indices) {
    if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
      return fail("index " + std::to_string(i) + " is out of range");
    }
  }
  for (const Vector3& v : vertices) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return fail("vertex is not finite");
  }
  if (!areas.empty() && areas.size() != triangleCount()) return fail("area count differs from triangle count");
  for (std::uint8_t a : areas) {
    if (a >= kMaxNavAreas) return fail("area " + std::to_string(a) + " is 16 or more");
  }
  return true;
}

}  // namespace hm
