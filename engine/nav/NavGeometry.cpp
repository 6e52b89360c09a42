/*
 * Turns template properties into walkable triangles and hands them to the ground and ceiling mesh
 * inputs. ReadProperties parses boxes and triangles into a scratch input and merges it into
 * geometry_ only when the whole of it is good, so a bad entry leaves the stored geometry as it
 * was. AppendTo later takes that geometry to world space with the object's transform at the time
 * of the call.
 */
#include "engine/nav/NavGeometry.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavJson.h"
#include "engine/nav/Navigation.h"

namespace hm {
namespace {

// Stops at the first bad box with the earlier ones already added to out, so the caller must pass
// an input it can throw away.
bool ReadBoxes(const nlohmann::json& boxes, NavMeshBuildInput& out) {
  if (!boxes.is_array()) return false;
  for (const nlohmann::json& b : boxes) {
    Vector3 center, size;
    if (!b.is_object() || !b.contains("center") || !b.contains("size") || !JsonToVector3(b["center"], center) ||
        !JsonToVector3(b["size"], size)) {
      return false;
    }
    const int area = JsonInt(b, "area", 0);
    if (area < 0 || area >= kMaxNavAreas) return false;
    // An optional turn, Euler degrees like a transform's.
    Vector3 euler;
    if (b.contains("rotation") && !JsonToVector3(b["rotation"], euler)) return false;
    out.AddBox(center, size, Quaternion::Euler(euler), static_cast<std::uint8_t>(area));
  }
  return true;
}

bool ReadMesh(const nlohmann::json& props, NavMeshBuildInput& out) {
  const auto verts = props.find("vertices");
  const auto idx = props.find("indices");
  // Having neither key is fine, since a component may hold boxes alone; having just one of the two
  // is an error.
  if (verts == props.end() && idx == props.end()) return true;
  if (verts == props.end() || idx == props.end() || !verts->is_array() || !idx->is_array()) return false;
  NavMeshBuildInput mesh;
  for (const nlohmann::json& v : *verts) {
    Vector3 p;
    if (!JsonToVector3(v, p)) return false;
    mesh.vertices.push_back(p);
  }
  for (const nlohmann::json& i : *idx) {
    if (!i.is_number_integer()) return false;
    mesh.indices.push_back(i.get<int>());
  }
  if (const auto areas = props.find("areas"); areas != props.end()) {
    if (!areas->is_array()) return false;
    for (const nlohmann::json& a : *areas) {
      if (!a.is_number_integer() || a.get<int>() < 0 || a.get<int>() >= kMaxNavAreas) return false;
      mesh.areas.push_back(static_cast<std::uint8_t>(a.get<int>()));
    }
  }
  if (!mesh.Validate(nullptr)) return false;
  out.Append(mesh, Matrix4x4::Identity());
  return true;
}

}  // namespace

void NavGeometry::AppendTo(NavSceneSource& source) const {
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  // A mask of 3 feeds both inputs, a mask of 2 the ceiling alone.
  if (agentTypes_ & (1 << kGroundAgentType)) source.ground.Append(geometry_, toWorld);
  if (agentTypes_ & (1 << kCeilingAgentType)) source.ceiling.Append(geometry_, toWorld);
}

void NavGeometry::Awake() {
  // The host must exist before the scene's load is announced, so it can build the meshes.
  NavHost::For(*world());
}

void NavGeometry::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  agentTypes_ = JsonInt(props, "agentTypes", agentTypes_);
  NavMeshBuildInput read;
  const auto boxes = props.find("boxes");
  const bool ok = (boxes == props.end() || ReadBoxes(*boxes, read)) && ReadMesh(props, read);
  if (!ok) {
    LogError("navigation: bad walkable geometry on '" + name() + "' in " + ctx.source() + "; it is left out");
    return;
  }
  // Appending keeps the geometry that is already there, so a second read adds to the first.
  geometry_.Append(read, Matrix4x4::Identity());
}

HM_REGISTER_COMPONENT(NavGeometry)

}  // namespace hm
