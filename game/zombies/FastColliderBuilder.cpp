// The builder of a zombie model's shot capsules: a head sphere, the trunk capsules and one capsule
// per arm and leg segment, each bone tagged with its body part.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

// Null both for an id without a path and for a path this model lacks; the callers then leave that
// capsule out, so a rig missing some bones still gets the rest.
hm::Transform* Bone(hm::Transform& root, int32_t bone) {
  const std::string& path = ZombieBone::GetNameByBonePartName(bone);
  return path.empty() ? nullptr : root.Find(path);
}

}  // namespace

float FastCollider::GetFloatDistance(int32_t startBone, int32_t endBone, hm::Transform& root) {
  const hm::Transform* a = Bone(root, startBone);
  const hm::Transform* b = Bone(root, endBone);
  // A missing bone gives 0, which moves the head capsule by nothing and never wins the maximum
  // taken for the trunk radius.
  return a && b ? Vector3::Distance(a->position(), b->position()) : 0.0f;
}

hm::Transform* FastCollider::AddColliderNodesP2P(int32_t bone, hm::Transform& root, float radius, float length,
                                                 float xOffset) {
  hm::Transform* at = Bone(root, bone);
  if (!at) return nullptr;
  // An existing collider is reused, so a bone given two capsules, as BackCenter is, carries both
  // on one component.
  auto* collider = at->sceneObject()->GetComponent<FastCollider>();
  if (!collider) collider = at->sceneObject()->AddComponent<FastCollider>();
  if (!collider) return nullptr;
  FastColliderNode node;
  // The counter belongs to the collider running the builder, not to the bone's, so the node names
  // run on across the whole rig.
  node.Init("Node " + std::to_string(countNode++), at);
  // The capsule lies along the bone's z axis, centred on it but for xOffset: a length of 0.24 puts
  // its ends at 0.12 and -0.12.
  node.firstPt = {xOffset, 0.0f, length / 2.0f};
  node.lastPt = {xOffset, 0.0f, -length / 2.0f};
  node.radius = radius;
  collider->colliderNodes.push_back(std::move(node));
  return at;
}

hm::Transform* FastCollider::AddColliderNodesT2T(int32_t startBone, int32_t endBone, hm::Transform& root,
                                                 float radius) {
  hm::Transform* at = Bone(root, startBone);
  hm::Transform* end = Bone(root, endBone);
  // Both bones are needed; without the end bone the start bone gets neither a capsule nor, through
  // the null result, a detector.
  if (!at || !end) return nullptr;
  auto* collider = at->sceneObject()->GetComponent<FastCollider>();
  if (!collider) collider = at->sceneObject()->AddComponent<FastCollider>();
  if (!collider) return nullptr;
  FastColliderNode node;
  node.Init("Node " + std::to_string(countNode++), at);
  // The end bone is the start bone's direct child, so its local position is in the start's frame.
  node.firstPt = Vector3::Zero();
  node.lastPt = end->localPosition();
  node.radius = radius;
  collider->colliderNodes.push_back(std::move(node));
  return at;
}

void FastCollider::SetZombieDetectScript(hm::Transform* bone, ZombiePart tag, hm::SceneObject* root) {
  // Lets the builder hand over the result of the AddColliderNodes calls unchecked.
  if (!bone) return;
  auto* detector = bone->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
  if (!detector) detector = bone->sceneObject()->AddComponent<ZombiePartDetectOnHit>();
  if (!detector) return;
  // isPart is read from the collider running the builder: when false, each tag given becomes
  // BodyBelow. A None tag leaves the detector's part as it was.
  if (tag != ZombiePart::None) detector->part = isPart ? tag : ZombiePart::BodyBelow;
  if (root) detector->zombieRoot = root;
}

void FastCollider::AddColliderFast() {
  using B = BonePartName::Value;
  hm::Transform& model = *transform();
  hm::Transform* rig = Bone(model, B::Root);
  // Checked before anything is destroyed, so a model without a ZombieBase or a root bone keeps its
  // colliders.
  if (!sceneObject()->GetComponent<ZombieBase>() || !rig) return;
  zombieRoot = sceneObject();
  hm::World* world = hm::World::Current();
  // The old colliders must go before the new capsules are added, because AddColliderNodesP2P and
  // T2T would find them on the bones and append to their lists. The search starts at the rig's
  // root bone.
  if (world) {
    // At once, not at the end of the frame: the new ones go on the same bones.
    for (FastCollider* old : rig->sceneObject()->GetComponentsInChildren<FastCollider>(true)) world->DestroyImmediate(old);
    for (ZombiePartDetectOnHit* old : rig->sceneObject()->GetComponentsInChildren<ZombiePartDetectOnHit>(true)) {
      world->DestroyImmediate(old);
    }
    for (hm::BoxCollider* old : rig->sceneObject()->GetComponentsInChildren<hm::BoxCollider>(true)) world->DestroyImmediate(old);
  }
  countNode = 0;
  hm::SceneObject* root = zombieRoot.Get();
  const auto straight = [&](int32_t bone, float radius, float length, float xOffset, ZombiePart tag) {
    SetZombieDetectScript(AddColliderNodesP2P(bone, model, radius, length, xOffset), tag, root);
  };
  const auto boneToBone = [&](int32_t bone, int32_t end, float radius, ZombiePart tag) {
    SetZombieDetectScript(AddColliderNodesT2T(bone, end, model, radius), tag, root);
  };
  // The tiny length makes this nearly a sphere, moved along the head bone's negative x by half the
  // way to the head top: a distance of 0.2 gives an offset of -0.1.
  straight(B::Head, radiusHead, 0.0001f, -0.5f * GetFloatDistance(B::Head, B::HeadTop, model), ZombiePart::Head);
  // Half the widest gap between neighbouring trunk bones lets two capsules span it together. Gaps
  // of 0.12, 0.2 and 0.14 with a radius of 0.08 give 0.1 + 0.01 = 0.11; as the result is stored, a
  // second run starts from 0.11 and gives 0.12.
  radiusBody = std::max({radiusBody, GetFloatDistance(B::Pelvis, B::AbdominalLowCenter, model) / 2.0f,
                         GetFloatDistance(B::AbdominalLowCenter, B::AbdominalCenter, model) / 2.0f,
                         GetFloatDistance(B::AbdominalCenter, B::BackCenter, model) / 2.0f}) +
               0.01f;
  straight(B::Pelvis, radiusBody, 0.24f, 0.0f, ZombiePart::BodyBelow);
  straight(B::AbdominalLowCenter, radiusBody, 0.24f, 0.0f, ZombiePart::BodyBelow);
  straight(B::AbdominalCenter, radiusBody, 0.24f, 0.01f, ZombiePart::BodyBelow);
  straight(B::BackCenter, radiusBody, 0.24f, 0.01f, ZombiePart::BodyUpper);
  // A second capsule on the same bone, 0.11 further along negative x than the first, covers more
  // of the upper body under the same tag.
  straight(B::BackCenter, radiusBody, 0.24f, -0.1f, ZombiePart::BodyUpper);
  // A limb's capsule sits on the bone it starts from and takes that bone's tag; hands and ankles
  // only mark where the lower segment ends and get no capsule themselves.
  boneToBone(B::UpperArmLeft, B::ForeArmLeft, radiusArm, ZombiePart::LeftArmUpper);
  boneToBone(B::ForeArmLeft, B::LeftHand, radiusArm, ZombiePart::LeftArmBelow);
  boneToBone(B::UpperArmRight, B::ForeArmRight, radiusArm, ZombiePart::RightArmUpper);
  boneToBone(B::ForeArmRight, B::RightHand, radiusArm, ZombiePart::RightArmBelow);
  boneToBone(B::ThighLeft, B::KneeLeft, radiusLeg, ZombiePart::LeftLegUpper);
  boneToBone(B::KneeLeft, B::AnkleLeft, radiusLeg, ZombiePart::LeftLegBelow);
  boneToBone(B::ThighRight, B::KneeRight, radiusLeg, ZombiePart::RightLegUpper);
  boneToBone(B::KneeRight, B::AnkleRight, radiusLeg, ZombiePart::RightLegBelow);
}

}  // namespace VIrizuzu
