#pragma once
// A dying zombie's physics ragdoll, built from its animated skeleton by bone name at the moment of
// death (capsules from bone lengths, boxes for the chest, a head sphere, bodies with masses
// normalised to a fixed total, limited joints) and removed again at despawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class CapsuleCollider;
class CharacterJoint;
class Rigidbody;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class RagdollEffect;
class ZombieBase;

enum class RagdollBoneType : int32_t { HumanBone = 0, FlyHead = 1, Dog = 2, Desmodus = 3 };

class ZombieRagdoll {
 public:
  static constexpr float kKneeStretch = 1.3f;

  struct BoneInfo {
    std::string name;
    hm::Ref<hm::Transform> anchor;
    hm::Ref<hm::CharacterJoint> joint;
    BoneInfo* parent = nullptr;
    hm::Ref<hm::CapsuleCollider> colliders;
    float minLimit = 0.0f, maxLimit = 0.0f, swingLimit = 0.0f;
    hm::Vector3 axis, normalAxis;
    float radiusScale = 0.0f;
    bool capsule = false;
    std::vector<BoneInfo*> children;
    float density = 0.0f;
    float summedMass = 0.0f;
  };

  ZombieRagdoll(ZombieBase& owner, RagdollBoneType type);

  ZombieBase* owner = nullptr;
  hm::Ref<hm::Transform> root, leftHips, leftKnee, leftFoot, rightHips, rightKnee, rightFoot;
  hm::Ref<hm::Transform> leftArm, leftElbow, leftHand, rightArm, rightElbow, rightHand, middleSpine, head;
  RagdollBoneType boneType = RagdollBoneType::HumanBone;
  float totalMass = 20.0f;
  hm::Vector3 worldRight, worldUp, worldForward;
  std::vector<std::unique_ptr<BoneInfo>> bones;
  BoneInfo* rootBone = nullptr;

  // Whether every bone of the map was found (a ragdoll is only built then).
  bool complete() const { return complete_; }
  const std::string& missingBone() const { return missing_; }
  void CreateRagdoll();
  void ApplyRagdollEffect(const RagdollEffect* effect);
  void Cleanup();
  // Leaves the bodies only the share `gr` of gravity.
  void BalanceGraviy(float gr);
  BoneInfo* FindBone(const std::string& name) const;
  int JointCount() const;

  // The axis (0, 1, 2) of the largest or smallest component; ties keep the earlier one.
  static int LargestAxis(const hm::Vector3& v);
  static int SmallestAxis(const hm::Vector3& v);

 private:
  void FindBones();
  void PrepareBones();
  void AddJoint(const std::string& name, hm::Transform* anchor, const std::string& parent, bool capsule,
                hm::Vector3 twist, hm::Vector3 swing, float low, float high, float swing1, float radius, float density);
  void AddMirrored(const std::string& name, hm::Transform* left, hm::Transform* right, const std::string& parent,
                   bool capsule, hm::Vector3 twist, hm::Vector3 swing, float low, float high, float swing1,
                   float radius, float density);
  void BuildCapsules();
  void AddBreastColliders();
  void AddHeadCollider();
  void BuildBodies();
  void BuildJoints();
  void CalculateMass();
  hm::Transform* Need(hm::Transform* from, const std::string& path);

  bool complete_ = true;
  std::string missing_;
};

}  // namespace VIrizuzu
