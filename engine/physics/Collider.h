#pragma once
// Collider components: the shape of a scene object for contacts, triggers and casts. A collider on
// an object with a Rigidbody moves with that body; any other collider is static and follows its
// Transform (moved colliders are picked up at the next physics step or query frame). The object's
// layer is the collider's layer. Dimensions are in the object's space and grow with its scale.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/PhysicsWorld.h"

namespace hm {

class PhysicsHost;
class Rigidbody;

// One thing a cast met, as the component layer sees it.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, if it has one
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  SceneObject* sceneObject() const;
  Transform* transform() const;
};

// What OnCollisionEnter / Stay / Exit receive: the other side of the contact.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other's body, if any
  std::vector<ContactPoint> contacts;  // normals point from the other collider towards the receiver
  Vector3 relativeVelocity;            // the other's velocity minus the receiver's, before the step
  SceneObject* sceneObject() const;
  Transform* transform() const;
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void SetIsTrigger(bool trigger);
  // World axis-aligned box around the collider (empty at the object's position while disabled).
  Bounds bounds() const;
  Rigidbody* attachedRigidbody() const;
  // This collider alone, whatever its layer.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const;
  Vector3 ClosestPoint(Vector3 position) const;

  PhysicsShape* shape() const { return shape_; }

  void OnEnable() override;
  void OnDisable() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 protected:
  Collider() = default;
  Collider(const Collider& other);
  // The shape's description from the component's own properties (trigger and enabled aside).
  virtual ShapeDesc Describe() const = 0;
  virtual void ReadShape(const nlohmann::json& props) = 0;
  void Refresh();  // after a property change

 private:
  friend class PhysicsHost;
  friend class Rigidbody;
  friend class Physics;
  void Attach();  // makes the shape, on the Rigidbody's body or a static body of its own
  void Detach();
  void PushTransform();  // static colliders: follow the Transform
  void RememberIgnore(Collider* other, bool ignore);

  bool trigger_ = false;
  PhysicsShape* shape_ = nullptr;
  PhysicsBody* ownBody_ = nullptr;  // static body when no Rigidbody carries the shape
  Ref<PhysicsHost> host_;
  std::vector<Ref<Collider>> ignored_;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; Refresh(); }
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s) { size_ = s; Refresh(); }

 protected:
  ShapeDesc Describe() const override;
  void ReadShape(const nlohmann::json& props) override;

 private:
  Vector3 center_;
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider&) = default;
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; Refresh(); }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; Refresh(); }

 protected:
  ShapeDesc Describe() const override;
  void ReadShape(const nlohmann::json& props) override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider&) = default;
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; Refresh(); }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; Refresh(); }
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; Refresh(); }
  int direction() const { return direction_; }  // 0 = X, 1 = Y, 2 = Z
  void SetDirection(int d) { direction_ = d; Refresh(); }

 protected:
  ShapeDesc Describe() const override;
  void ReadShape(const nlohmann::json& props) override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(const MeshCollider&) = default;
  const std::shared_ptr<const MeshData>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const MeshData> mesh) { mesh_ = std::move(mesh); Refresh(); }
  bool convex() const { return convex_; }
  void SetConvex(bool c) { convex_ = c; Refresh(); }

 protected:
  ShapeDesc Describe() const override;
  void ReadShape(const nlohmann::json& props) override;

 private:
  std::shared_ptr<const MeshData> mesh_;
  bool convex_ = false;
};

// Makes the collider, rigid body and joint types known to templates by name.
void RegisterPhysicsComponents();

}  // namespace hm
