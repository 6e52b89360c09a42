/*
 * Keeps one carved hole per navigation mesh in step with an obstacle's shape and transform.
 * OnEnable finds or creates the world's NavHost and registers there, and the host then calls Sync
 * at registration, in each step and after a mesh load. Setters mark the obstacle dirty, and Sync
 * compares that flag, the meshes and the pose with the last cut before it removes and re-adds
 * holes. The meshes apply these changes on their next Flush.
 */
#include "engine/nav/NavObstacle.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/nav/NavJson.h"
#include "engine/nav/Navigation.h"

namespace hm {

// Copies the settings only. Host, carve ids and last pose keep their defaults, so the copy never
// removes the original's holes, and its dirty flag makes the first Sync cut its own.
NavObstacle::NavObstacle(const NavObstacle& other)
    : Component(other),
      shape_(other.shape_),
      center_(other.center_),
      radius_(other.radius_),
      height_(other.height_),
      size_(other.size_),
      carving_(other.carving_),
      moveThreshold_(other.moveThreshold_) {}

NavObstacle::~NavObstacle() {
  Uncarve();
  if (NavHost* host = host_.Get()) host->Unregister(*this);
}

void NavObstacle::SetCarving(bool on) {
  if (on == carving_) return;
  carving_ = on;
  dirty_ = true;
  if (NavHost* host = host_.Get(); host && isActiveAndEnabled()) Sync(*host);
}

bool NavObstacle::isCarved() const {
  const NavHost* host = host_.Get();
  if (!host || !carving_ || !isActiveAndEnabled()) return false;
  bool any = false;
  for (int t = 0; t < kNavAgentTypeCount; ++t) {
    const NavMesh* mesh = host->mesh(t);
    if (!mesh) continue;
    const Carve& c = carves_[static_cast<std::size_t>(t)];
    // The id alone is not enough: it belongs to the mesh that gave it out, so a hole in a replaced
    // mesh does not count.
    if (!c.id || c.mesh.lock().get() != mesh) return false;
    any = true;
  }
  return any;
}

void NavObstacle::Sync(NavHost& host) {
  if (!carving_) {
    Uncarve();
    return;
  }
  const Transform* t = transform();
  const Vector3 at = t->position() + t->rotation() * center_;
  const float yaw = t->eulerAngles().y;
  bool current = true;
  for (int i = 0; i < kNavAgentTypeCount; ++i) {
    const Carve& c = carves_[static_cast<std::size_t>(i)];
    // Two nulls match, so an agent type without a mesh does not force a recut.
    if (c.mesh.lock().get() != host.mesh(i)) current = false;
  }
  // Measured from the last cut, not the last frame, so slow drift adds up: with a threshold of 0.1
  // and 0.04 per frame, the third frame (0.12) recuts. Yaw matters only for the box, as a cylinder
  // is round.
  const bool moved = Vector3::Distance(at, carvedAt_) > moveThreshold_ ||
                     (shape_ == NavObstacleShape::Box && std::fabs(Mathf::DeltaAngle(yaw, carvedYaw_)) > 1.0f);
  if (current && !dirty_ && !moved) return;
  Uncarve();
  bool failed = false;
  for (int i = 0; i < kNavAgentTypeCount; ++i) {
    NavMesh* mesh = host.mesh(i);
    if (!mesh) continue;
    const NavCarveId id = shape_ == NavObstacleShape::Cylinder ? mesh->AddCylinder(at, radius_, height_)
                                                               : mesh->AddBox(at, size_ * 0.5f, yaw);
    failed = failed || id == 0;
    Carve& c = carves_[static_cast<std::size_t>(i)];
    c.mesh = host.sharedMesh(i);
    c.id = id;
  }
  // Warns once per run of failures; a cut without failure arms the warning again.
  if (failed && !failLogged_) {
    LogWarning("navigation: obstacle '" + name() + "' could not carve the mesh (bad size or too many obstacles)");
  }
  failLogged_ = failed;
  carvedAt_ = at;
  carvedYaw_ = yaw;
  // Has to come after Uncarve, which sets the flag.
  dirty_ = false;
}

void NavObstacle::Uncarve() {
  // Meshes are held weakly, so one that is already gone needs no removal.
  for (Carve& c : carves_) {
    if (auto mesh = c.mesh.lock(); mesh && c.id) mesh->Remove(c.id);
    c = Carve{};
  }
  dirty_ = true;
}

void NavObstacle::OnEnable() {
  host_ = &NavHost::For(*world());
  host_->Register(*this);
}

void NavObstacle::OnDisable() {
  Uncarve();
  if (NavHost* host = host_.Get()) host->Unregister(*this);
}

void NavObstacle::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  const auto shape = props.find("shape");
  if (shape != props.end() && shape->is_string()) {
    if (*shape == "box") {
      shape_ = NavObstacleShape::Box;
    } else if (*shape == "cylinder" || *shape == "capsule") {
      shape_ = NavObstacleShape::Cylinder;
    } else {
      LogWarning("navigation: unknown obstacle shape '" + shape->get<std::string>() + "' in " + ctx.source());
    }
  }
  center_ = JsonVector3(props, "center", center_);
  radius_ = JsonFloat(props, "radius", radius_);
  height_ = JsonFloat(props, "height", height_);
  size_ = JsonVector3(props, "size", size_);
  carving_ = JsonBool(props, "carving", carving_);
  moveThreshold_ = JsonFloat(props, "carvingMoveThreshold", moveThreshold_);
  dirty_ = true;
}

HM_REGISTER_COMPONENT(NavObstacle)

}  // namespace hm
