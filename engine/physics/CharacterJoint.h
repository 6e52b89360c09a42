#pragma once
// A limited ball joint between its object's Rigidbody and `connectedBody` (none: the world), as
// ragdolls use: twist about `axis`, swing about `swingAxis` and about their cross product, all in
// the object's space, limits in degrees. The joint takes the bodies' poses when it is built: at the
// first physics step or query after it was added or changed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {

class PhysicsHost;
class PhysicsJoint;
class Rigidbody;

class CharacterJoint : public Component {
 public:
  CharacterJoint() = default;
  CharacterJoint(const CharacterJoint& other);
  ~CharacterJoint() override;

  Rigidbody* connectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body) { connectedBody_ = body; MarkDirty(); }
  Vector3 anchor() const { return anchor_; }
  void SetAnchor(Vector3 a) { anchor_ = a; MarkDirty(); }
  Vector3 axis() const { return axis_; }
  void SetAxis(Vector3 a) { axis_ = a; MarkDirty(); }
  Vector3 swingAxis() const { return swingAxis_; }
  void SetSwingAxis(Vector3 a) { swingAxis_ = a; MarkDirty(); }
  float lowTwistLimit() const { return lowTwist_; }
  void SetLowTwistLimit(float deg) { lowTwist_ = deg; MarkDirty(); }
  float highTwistLimit() const { return highTwist_; }
  void SetHighTwistLimit(float deg) { highTwist_ = deg; MarkDirty(); }
  float swing1Limit() const { return swing1_; }
  void SetSwing1Limit(float deg) { swing1_ = deg; MarkDirty(); }
  float swing2Limit() const { return swing2_; }
  void SetSwing2Limit(float deg) { swing2_ = deg; MarkDirty(); }
  bool enableProjection() const { return projection_; }
  void SetEnableProjection(bool on) { projection_ = on; MarkDirty(); }
  bool enableCollision() const { return collision_; }
  void SetEnableCollision(bool on) { collision_ = on; MarkDirty(); }

  PhysicsJoint* joint() const { return joint_; }

  void OnEnable() override;
  void OnDisable() override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  friend class PhysicsHost;
  friend class Rigidbody;
  void MarkDirty();
  void Build();  // (re)creates the joint from the properties and the current poses
  void Drop();   // removes the joint
  void Forget() { joint_ = nullptr; dirty_ = true; }  // a body of the joint went away

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  Vector3 axis_{1.0f, 0.0f, 0.0f};
  Vector3 swingAxis_{0.0f, 1.0f, 0.0f};
  float lowTwist_ = -20.0f;
  float highTwist_ = 70.0f;
  float swing1_ = 40.0f;
  float swing2_ = 40.0f;
  bool projection_ = false;
  bool collision_ = false;
  bool dirty_ = true;
  PhysicsJoint* joint_ = nullptr;
  Ref<PhysicsHost> host_;
};

}  // namespace hm
