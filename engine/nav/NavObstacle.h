#pragma once
// A navigation obstacle that carves a hole in the meshes while it is enabled and `carving` is on:
// an upright cylinder standing on its object's position (plus `center`), or a box about
// `center` turned with the object's yaw. Agents plan round the hole; the hole follows the object
// when it has moved more than `carvingMoveThreshold`. Turning carving off (or disabling the
// component) gives the mesh back. Without carving the obstacle is not seen by agents.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/nav/NavMesh.h"

namespace hm {

class NavHost;

enum class NavObstacleShape { Cylinder, Box };

class NavObstacle : public Component {
 public:
  NavObstacle() = default;
  NavObstacle(const NavObstacle& other);
  ~NavObstacle() override;

  NavObstacleShape shape() const { return shape_; }
  void SetShape(NavObstacleShape s) { shape_ = s; dirty_ = true; }
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; dirty_ = true; }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; dirty_ = true; }
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; dirty_ = true; }
  Vector3 size() const { return size_; }  // box
  void SetSize(Vector3 s) { size_ = s; dirty_ = true; }
  bool carving() const { return carving_; }
  void SetCarving(bool on);
  float carvingMoveThreshold() const { return moveThreshold_; }
  void SetCarvingMoveThreshold(float d) { moveThreshold_ = d; }

  // True while a hole is cut in every current mesh.
  bool isCarved() const;

  void OnEnable() override;
  void OnDisable() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  friend class NavHost;
  struct Carve {
    std::weak_ptr<NavMesh> mesh;
    NavCarveId id = 0;
  };
  // Cuts (or moves) the holes in the host's current meshes; the host calls it each frame.
  void Sync(NavHost& host);
  void Uncarve();

  NavObstacleShape shape_ = NavObstacleShape::Cylinder;
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Vector3 size_{1.0f, 1.0f, 1.0f};
  bool carving_ = true;
  float moveThreshold_ = 0.1f;

  Ref<NavHost> host_;
  std::array<Carve, 2> carves_;
  Vector3 carvedAt_;
  float carvedYaw_ = 0.0f;
  bool dirty_ = true;
  bool failLogged_ = false;
};

}  // namespace hm
