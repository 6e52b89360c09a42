#pragma once
// A simulated body for its scene object: the colliders on the same object move with it. A dynamic
// body drives its Transform after each physics step; moving the Transform teleports it. A
// kinematic body follows its Transform and pushes dynamic bodies out of the way.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "engine/physics/PhysicsWorld.h"

namespace hm {

class PhysicsHost;

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool isKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(Vector3 w);
  Vector3 position() const;
  Quaternion rotation() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  // Kinematic bodies sweep to the new pose (pushing others); others teleport.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);
  Vector3 worldCenterOfMass() const;
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // Falls off linearly to nothing at `radius` from the body's nearest point; `upwardsModifier`
  // lowers the apparent centre so that bodies fly up.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  PhysicsBody* body() const { return body_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  friend class PhysicsHost;
  friend class Collider;
  friend class CharacterJoint;
  void Ensure();         // the body exists (created on first need)
  void Release();        // gives its colliders back to static bodies and drops the body
  void PushTransform();  // before a step
  void PullTransform();  // after a step (dynamic bodies)
  void ApplySettings();

  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  PhysicsBody* body_ = nullptr;
  bool gone_ = false;  // being destroyed: colliders no longer attach to it
  Ref<PhysicsHost> host_;
  Vector3 lastPosition_;
  Quaternion lastRotation_;
  Vector3 lastScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace hm
