/*
 * Builds the positions, normals, texture coordinates and indices of simple solids in a Builder,
 * whose Done moves them into a Mesh. Round shapes go through Revolve, which sweeps a profile
 * around Y, and the cylinder closes its ends with Cap; the box, plane and quad add their corners
 * directly. Shared builds a type's default mesh on first request and keeps it, and CreatePrimitive
 * puts that mesh and the default material on a new object, so primitives of one type share their
 * geometry.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <map>

#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace hm {
namespace {

// The arrays v, n and uv run in parallel: one index picks a position, its normal and its texture
// coordinate, which is why vertices are added through Add.
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> tri;

  std::uint32_t Add(Vector3 p, Vector3 normal, Vector2 t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<std::uint32_t>(v.size() - 1);
  }
  // a b c d go clockwise seen from the front.
  void QuadIdx(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Splits the quad along a-c. Corners 0 1 2 3 give triangles 0 1 2 and 0 2 3, which both keep
    // the clockwise order.
    tri.insert(tri.end(), {a, b, c, a, c, d});
  }
  // Call this last and once: it moves the arrays out, leaving the builder without its geometry.
  std::shared_ptr<Mesh> Done(const char* name) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetUV(std::move(uv));
    m->SetTriangles(std::move(tri));
    m->RecalculateBounds();
    return m;
  }
};

// A surface of revolution around Y: profile(t) gives (radius, y, normal radius part, normal y).
template <class Profile>
void Revolve(Builder& b, int segments, int steps, Profile profile) {
  // Indices start after whatever the builder already holds, so a shape can be put together from
  // several parts.
  const std::uint32_t base = static_cast<std::uint32_t>(b.v.size());
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const auto [r, y, nr, ny] = profile(t);
    // The loop runs to segments inclusive, so the first and last columns share positions but have
    // u 0 and u 1. With a single shared column the last strip would squeeze the whole texture
    // backwards into one segment.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      const float cx = std::cos(a), sz = std::sin(a);
      b.Add({r * cx, y, r * sz}, Vector3{nr * cx, ny, nr * sz}.Normalized(),
            {static_cast<float>(s) / static_cast<float>(segments), t});
    }
  }
  // A row has one more vertex than it has segments: with 24 segments, vertex s of row i is base +
  // i * 25 + s.
  const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
  for (int i = 0; i < steps; ++i) {
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = base + static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(s);
      // Rows go up with t and angles turn from +X towards +Z, which is to the right as seen from
      // outside: a, a + row, a + row + 1, a + 1 run clockwise.
      b.QuadIdx(a, a + row, a + row + 1, a + 1);
    }
  }
}

// A flat disc made as a fan around a centre vertex. It has its own rim vertices because its
// normals point along Y, while the wall at the same positions needs sideways ones; sharing them
// would round off the edge.
void Cap(Builder& b, float radius, float y, int segments, bool up) {
  const Vector3 normal = up ? Vector3::Up() : Vector3::Down();
  const std::uint32_t centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
  const std::uint32_t first = static_cast<std::uint32_t>(b.v.size());
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    b.Add({radius * std::cos(a), y, radius * std::sin(a)}, normal,
          {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int s = 0; s < segments; ++s) {
    const std::uint32_t i = first + static_cast<std::uint32_t>(s);
    // Angles turn from +X towards +Z, which is counter-clockwise seen from above, so the upper cap
    // takes the rim backwards and the lower cap takes it forwards.
    if (up) b.tri.insert(b.tri.end(), {centre, i + 1, i});
    else b.tri.insert(b.tri.end(), {centre, i, i + 1});
  }
}

}  // namespace

namespace Primitives {

// Each face gets four vertices of its own, 24 in all, so that normals stay flat and the whole
// texture fits on each side.
std::shared_ptr<Mesh> Box(Vector3 size) {
  Builder b;
  const Vector3 h = size * 0.5f;
  // Each face: its normal, and the axes u (right) and v (up) as seen from outside.
  const struct { Vector3 n, u, v; } faces[] = {
      {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
  };
  for (const auto& f : faces) {
    auto corner = [&](float su, float sv) {
      // A corner of the cube from -1 to 1, scaled by the half size below. For size (2, 4, 6), the
      // top left corner of the +X face is (1, 1, -1) and becomes (1, 2, -3), with texture
      // coordinate (0, 1).
      const Vector3 p = f.n + f.u * su + f.v * sv;
      return b.Add({p.x * h.x, p.y * h.y, p.z * h.z}, f.n, {(su + 1) * 0.5f, (sv + 1) * 0.5f});
    };
    const auto bl = corner(-1, -1), tl = corner(-1, 1), tr = corner(1, 1), br = corner(1, -1);
    b.QuadIdx(bl, tl, tr, br);
  }
  return b.Done("Cube");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  Builder b;
  // The minimums keep the shape solid and the divisions in Revolve away from zero. At the poles
  // the radius shrinks to nothing, so a whole row of vertices meets in one point there.
  Revolve(b, std::max(3, segments), std::max(2, rings), [radius](float t) {
    const float phi = Mathf::PI * (t - 0.5f);  // -90 .. 90 degrees of latitude
    return std::array<float, 4>{radius * std::cos(phi), radius * std::sin(phi), std::cos(phi), std::sin(phi)};
  });
  return b.Done("Sphere");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
  Builder b;
  // Half the length of the straight middle: height 2 and radius 0.5 give 0.5. A height below twice
  // the radius gives 0, which leaves a sphere of that radius.
  const float half = std::max(0.0f, height * 0.5f - radius);
  // The extra step is the straight wall. With 8 rings there are 17 steps: rows 0 to 8 form the
  // lower hemisphere and rows 9 to 17 the upper one. Rows 8 and 9 both have phi 0, at -half and
  // +half.
  const int steps = std::max(2, rings) * 2 + 1;
  Revolve(b, std::max(3, segments), steps, [=](float t) {
    // The lower hemisphere over the first half of t, the upper one over the second; the step
    // between them is the straight middle.
    const float k = t * static_cast<float>(steps);
    const float hemi = static_cast<float>(steps / 2);
    float phi, offset;
    if (k <= hemi) { phi = Mathf::PI * 0.5f * (k / hemi - 1.0f); offset = -half; }
    else { phi = Mathf::PI * 0.5f * ((k - hemi - 1.0f) / hemi); offset = half; }
    // Holds the angle between the poles should rounding in k carry it past an end.
    phi = Mathf::Clamp(phi, -Mathf::PI * 0.5f, Mathf::PI * 0.5f);
    return std::array<float, 4>{radius * std::cos(phi), offset + radius * std::sin(phi), std::cos(phi), std::sin(phi)};
  });
  return b.Done("Capsule");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  Builder b;
  // Clamped here rather than in the calls below, so the wall and both caps use the same count and
  // their rims line up.
  segments = std::max(3, segments);
  const float h = height * 0.5f;
  Revolve(b, segments, 1, [=](float t) { return std::array<float, 4>{radius, -h + t * height, 1.0f, 0.0f}; });
  Cap(b, radius, h, segments, true);
  Cap(b, radius, -h, segments, false);
  return b.Done("Cylinder");
}

std::shared_ptr<Mesh> Plane(float size, int divisions) {
  Builder b;
  // At least one division, since the count is a divisor below. The default 10 gives 11 x 11
  // vertices and 100 quads.
  divisions = std::max(1, divisions);
  const std::uint32_t row = static_cast<std::uint32_t>(divisions + 1);
  for (int z = 0; z <= divisions; ++z) {
    for (int x = 0; x <= divisions; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(divisions);
      const float v = static_cast<float>(z) / static_cast<float>(divisions);
      b.Add({(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vector3::Up(), {u, v});
    }
  }
  for (int z = 0; z < divisions; ++z) {
    for (int x = 0; x < divisions; ++x) {
      const std::uint32_t a = static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
      b.QuadIdx(a, a + row, a + row + 1, a + 1);
    }
  }
  return b.Done("Plane");
}

std::shared_ptr<Mesh> Quad(float size) {
  Builder b;
  const float h = size * 0.5f;
  const auto bl = b.Add({-h, -h, 0}, Vector3::Back(), {0, 0});
  const auto tl = b.Add({-h, h, 0}, Vector3::Back(), {0, 1});
  const auto tr = b.Add({h, h, 0}, Vector3::Back(), {1, 1});
  const auto br = b.Add({h, -h, 0}, Vector3::Back(), {1, 0});
  b.QuadIdx(bl, tl, tr, br);
  return b.Done("Quad");
}

// The cache holds a reference of its own, so a mesh stays alive when no object uses it. It is
// const because a change would show on all objects that share it. A value outside the enum matches
// no case and gives null.
std::shared_ptr<const Mesh> Shared(PrimitiveType type) {
  static std::map<PrimitiveType, std::shared_ptr<const Mesh>> cache;
  auto& slot = cache[type];
  if (!slot) {
    switch (type) {
      case PrimitiveType::Sphere: slot = Sphere(); break;
      case PrimitiveType::Capsule: slot = Capsule(); break;
      case PrimitiveType::Cylinder: slot = Cylinder(); break;
      case PrimitiveType::Cube: slot = Box(); break;
      case PrimitiveType::Plane: slot = Plane(); break;
      case PrimitiveType::Quad: slot = Quad(); break;
    }
  }
  return slot;
}

// Matching is exact, including case, and "Box" is a second name for Cube. On failure `out` is left
// as it was.
bool ParseType(const std::string& name, PrimitiveType& out) {
  static const std::map<std::string, PrimitiveType> names = {
      {"Sphere", PrimitiveType::Sphere}, {"Capsule", PrimitiveType::Capsule},
      {"Cylinder", PrimitiveType::Cylinder}, {"Cube", PrimitiveType::Cube},
      {"Box", PrimitiveType::Cube}, {"Plane", PrimitiveType::Plane}, {"Quad", PrimitiveType::Quad}};
  const auto it = names.find(name);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

}  // namespace Primitives

SceneObject* CreatePrimitive(PrimitiveType type, World* world) {
  World* w = world ? world : World::Current();
  if (!w) return nullptr;
  // Indexed by the enum value, so the names must stay in the order of PrimitiveType. A new type
  // also needs a case in Shared and an entry in ParseType.
  static const char* const kNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
  SceneObject* obj = w->CreateObject(kNames[static_cast<int>(type)]);
  obj->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Shared(type));
  obj->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Default());
  return obj;
}

}  // namespace hm
