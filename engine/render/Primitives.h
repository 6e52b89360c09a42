#pragma once
// Generated meshes with normals and texture coordinates, centred on the origin, front faces wound
// clockwise as seen from outside (the engine's convention).
//   box       1 x 1 x 1 (or `size`)
//   sphere    radius 0.5
//   capsule   radius 0.5, height 2 along Y
//   cylinder  radius 0.5, height 2 along Y, capped
//   plane     10 x 10 in XZ facing +Y, 10 x 10 quads
//   quad      1 x 1 in XY facing -Z (towards a camera that looks along +Z)
#include <memory>
#include <string>

#include "engine/core/math/Vector.h"

namespace hm {

class Mesh;
class SceneObject;
class World;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

namespace Primitives {
std::shared_ptr<Mesh> Box(Vector3 size = Vector3::One());
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
std::shared_ptr<Mesh> Plane(float size = 10.0f, int divisions = 10);
std::shared_ptr<Mesh> Quad(float size = 1.0f);
// The shared mesh of a type (made once).
std::shared_ptr<const Mesh> Shared(PrimitiveType type);
// Parses "Cube", "Sphere", ... ; false for an unknown name.
bool ParseType(const std::string& name, PrimitiveType& out);
}  // namespace Primitives

// A new object with a MeshFilter (the shared mesh) and a MeshRenderer with the default lit material.
SceneObject* CreatePrimitive(PrimitiveType type, World* world = nullptr);

}  // namespace hm
