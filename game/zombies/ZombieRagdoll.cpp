/*
 * Lays a tree of bones over a zombie's named skeleton, then hangs colliders, rigid bodies and
 * joints on it and can strip them off again. Construction finds the transforms and fills the tree
 * without adding physics; CreateRagdoll does that afterwards, and the tree outlives Cleanup, so it
 * can be built again. The joint axes come from the root's rotation at construction, while collider
 * sizes are measured from the pose at the build. Effects and gravity balancing act on the bodies,
 * so they do nothing before the build or after Cleanup.
 */
#include "game/zombies/ZombieRagdoll.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Bounds.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/SceneLayers.h"
#include "game/zombies/RagdollEffect.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {
namespace {

using hm::Vector3;

float Comp(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
void SetComp(Vector3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }
Vector3 Unit(int axis, float sign) {
  Vector3 v;
  SetComp(v, axis, sign);
  return v;
}

// Null is accepted, so callers can pass the result of a GetComponent straight in.
void Remove(hm::Component* component) {
  if (component) hm::World::Current()->DestroyImmediate(component);
}

}  // namespace

// Signs are ignored: (-3, 2, 1) gives 0, and (1, -4, 4) gives 1 because the later tie does not
// win.
int ZombieRagdoll::LargestAxis(const Vector3& v) {
  int axis = 0;
  if (std::fabs(v.y) > std::fabs(v.x)) axis = 1;
  if (std::fabs(v.z) > std::fabs(Comp(v, axis))) axis = 2;
  return axis;
}

int ZombieRagdoll::SmallestAxis(const Vector3& v) {
  int axis = 0;
  if (std::fabs(v.y) < std::fabs(v.x)) axis = 1;
  if (std::fabs(v.z) < std::fabs(Comp(v, axis))) axis = 2;
  return axis;
}

// FindBones has to come first: PrepareBones copies the found transforms into the tree and reads
// the root's rotation.
ZombieRagdoll::ZombieRagdoll(ZombieBase& zombie, RagdollBoneType type)
    : owner(&zombie), boneType(type), totalMass(zombie.ZOMBIE_TYPE() == ZombieModel::Venom ? 30.0f : 20.0f) {
  FindBones();
  PrepareBones();
}

// A null `from` yields null, so one missing bone takes down the lookups that start from it. The
// first failing path alone is kept: without "Bip001" the whole chain is null, and missing_ still
// names "Bip001".
hm::Transform* ZombieRagdoll::Need(hm::Transform* from, const std::string& path) {
  hm::Transform* found = from ? from->Find(path) : nullptr;
  if (!found && complete_) {
    complete_ = false;
    missing_ = path;
  }
  return found;
}

void ZombieRagdoll::FindBones() {
  hm::Transform* self = owner->transform();
  // Dogs share the human map except for the feet, head and hands, whose chains have other links.
  const bool dog = boneType == RagdollBoneType::Dog;
  if (boneType == RagdollBoneType::HumanBone || dog) {
    root = Need(self, "Bip001");
    leftHips = Need(root.Get(), "Bip001 Pelvis/Bip001 Spine/Bip001 L Thigh");
    leftKnee = Need(leftHips.Get(), "Bip001 L Calf");
    leftFoot = Need(leftKnee.Get(), dog ? "Bip001 L HorseLink/Bip001 L Foot/Bip001 L Toe0" : "Bip001 L Foot");
    rightHips = Need(root.Get(), "Bip001 Pelvis/Bip001 Spine/Bip001 R Thigh");
    rightKnee = Need(rightHips.Get(), "Bip001 R Calf");
    rightFoot = Need(rightKnee.Get(), dog ? "Bip001 R HorseLink/Bip001 R Foot/Bip001 R Toe0" : "Bip001 R Foot");
    middleSpine = Need(root.Get(), "Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2");
    head = Need(middleSpine.Get(), dog ? "Bip001 Neck/Bip001 Neck1/Bip001 Head" : "Bip001 Neck/Bip001 Head");
    leftArm = Need(middleSpine.Get(), "Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm");
    leftElbow = Need(leftArm.Get(), "Bip001 L Forearm");
    rightArm = Need(middleSpine.Get(), "Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm");
    rightElbow = Need(rightArm.Get(), "Bip001 R Forearm");
    for (const bool left : {true, false}) {
      hm::Transform* elbow = (left ? leftElbow : rightElbow).Get();
      const std::string s = left ? "L" : "R";
      hm::Transform* hand = nullptr;
      if (dog) {
        hand = Need(elbow, "Bip001 " + s + " Hand/Bip001 " + s + " Finger0/Bip001 " + s + " Finger01/Bip001 " + s +
                               " Finger0Nub");
      } else {
        const std::string chain = "Bip001 " + s + " Hand/Bip001 " + s + " Finger1/Bip001 " + s + " Finger11/Bip001 " +
                                  s + " Finger12";
        // The nub at the fingertip is optional, so it is tried with a plain Find, which leaves
        // complete_ alone. Need runs on the shorter chain if that fails, and then a miss counts.
        hand = elbow ? elbow->Find(chain + "/Bip001 " + s + " Finger1Nub") : nullptr;
        if (!hand) hand = Need(elbow, chain);
      }
      (left ? leftHand : rightHand) = hand;
    }
    return;
  }
  // These two skeletons have no knees, feet, elbows or hands in the map; those references stay
  // empty and PrepareBones adds no rows for them.
  const bool fly = boneType == RagdollBoneType::FlyHead;
  root = Need(self, fly ? "ZM_0003_BoneRoot" : "Bone001");
  if (fly) {
    leftHips = Need(root.Get(), "Bone008/Bone017");
    rightHips = Need(root.Get(), "Bone008/Bone017(mirrored)");
    middleSpine = Need(root.Get(), "Bone008/Bone029");
    head = Need(root.Get(), "Bone008/Bone001/Bone002");
    leftArm = Need(root.Get(), "Bone008/Bone001/Bone002/Bone035");
    rightArm = Need(root.Get(), "Bone008/Bone001/Bone002/Bone035(mirrored)");
  } else {
    leftHips = Need(root.Get(), "Bone002/Bone003/Bone004/Bone016/Bone017/Bone018/Bone019");
    rightHips = Need(root.Get(), "Bone002/Bone003/Bone004/Bone029/Bone030/Bone031/Bone032");
    middleSpine = Need(root.Get(), "Bone002/Bone003/Bone004");
    head = Need(middleSpine.Get(), "Bone005/Bone006/Bone007_delete");
    leftArm = Need(leftHips.Get(), "Bone020/Bone021");
    rightArm = Need(rightHips.Get(), "Bone033/Bone034");
  }
}

// Rows must run from parent to child, since AddJoint can link to a bone already in the list but
// not to a later one.
void ZombieRagdoll::PrepareBones() {
  const Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  if (root) {
    worldRight = root->rotation() * right;
    worldUp = root->rotation() * up;
    worldForward = root->rotation() * forward;
  }
  bones.clear();
  auto first = std::make_unique<BoneInfo>();
  first->name = "Root";
  first->anchor = root;
  first->density = 2.5f;
  rootBone = first.get();
  bones.push_back(std::move(first));
  const Vector3 r = worldRight, u = worldUp, f = worldForward;
  if (boneType == RagdollBoneType::HumanBone || boneType == RagdollBoneType::Dog) {
    // After the parent's name come the capsule flag, twist axis, swing axis, low and high twist
    // limits, swing limit, capsule radius scale and density.
    AddMirrored("Hips", leftHips.Get(), rightHips.Get(), "Root", true, r, f, -20, 70, 30, 0.3f, 1.5f);
    AddMirrored("Knee", leftKnee.Get(), rightKnee.Get(), "Hips", true, r, f, -80, 0, 0, 0.25f, 1.5f);
    AddMirrored("Foot", leftFoot.Get(), rightFoot.Get(), "Knee", true, r, f, -90, 0, 0, 0.25f, 1.5f);
    AddJoint("Middle Spine", middleSpine.Get(), "Root", false, r, f, -20, 20, 10, 1.0f, 2.5f);
    AddMirrored("Arm", leftArm.Get(), rightArm.Get(), "Middle Spine", true, u, f, -70, 10, 50, 0.25f, 1.0f);
    AddMirrored("Elbow", leftElbow.Get(), rightElbow.Get(), "Arm", true, f, u, -90, 0, 0, 0.2f, 1.0f);
    AddMirrored("Hand", leftHand.Get(), rightHand.Get(), "Elbow", true, r, f, -90, 0, 0, 0.25f, 1.5f);
    AddJoint("Head", head.Get(), "Middle Spine", false, r, f, -40, 25, 25, 1.0f, 1.0f);
  } else if (boneType == RagdollBoneType::FlyHead || boneType == RagdollBoneType::Desmodus) {
    AddMirrored("Hips", leftHips.Get(), rightHips.Get(), "Root", true, r, f, -20, 70, 30, 0.1f, 1.5f);
    AddJoint("Middle Spine", middleSpine.Get(), "Root", true, r, f, -20, 20, 10, 0.15f, 0.5f);
    AddJoint("Head", head.Get(), "Root", false, r, f, -40, 25, 25, 1.0f, 1.0f);
  }
}

void ZombieRagdoll::AddMirrored(const std::string& name, hm::Transform* left, hm::Transform* right,
                                const std::string& parent, bool capsule, Vector3 twist, Vector3 swing, float low,
                                float high, float swing1, float radius, float density) {
  AddJoint("Left " + name, left, parent, capsule, twist, swing, low, high, swing1, radius, density);
  AddJoint("Right " + name, right, parent, capsule, twist, swing, low, high, swing1, radius, density);
}

// The parent is looked up by its plain name first and then on the bone's own side: "Left Hips"
// finds "Root" directly, while "Left Knee" asks for "Hips", finds none and links to "Left Hips".
// An unknown parent leaves the bone without a link, and BuildJoints then skips it.
void ZombieRagdoll::AddJoint(const std::string& name, hm::Transform* anchor, const std::string& parent, bool capsule,
                             Vector3 twist, Vector3 swing, float low, float high, float swing1, float radius,
                             float density) {
  auto bone = std::make_unique<BoneInfo>();
  bone->name = name;
  bone->anchor = anchor;
  bone->capsule = capsule;
  bone->axis = twist;
  bone->normalAxis = swing;
  bone->minLimit = low;
  bone->maxLimit = high;
  bone->swingLimit = swing1;
  bone->radiusScale = radius;
  bone->density = density;
  BoneInfo* up = FindBone(parent);
  if (!up && name.starts_with("Left")) up = FindBone("Left " + parent);
  if (!up && name.starts_with("Right")) up = FindBone("Right " + parent);
  bone->parent = up;
  if (up) up->children.push_back(bone.get());
  // The list owns the bone through a unique_ptr, so the raw parent and child pointers stay valid
  // while the vector grows.
  bones.push_back(std::move(bone));
}

ZombieRagdoll::BoneInfo* ZombieRagdoll::FindBone(const std::string& name) const {
  for (const auto& bone : bones) {
    if (bone->name == name) return bone.get();
  }
  return nullptr;
}

int ZombieRagdoll::JointCount() const {
  int count = 0;
  for (const auto& bone : bones) count += bone->joint ? 1 : 0;
  return count;
}

// Starting with Cleanup keeps a second call from stacking components on the same bones. Bodies
// come before joints because a joint connects to its parent's body, and masses come last because
// they are read back from the bodies.
void ZombieRagdoll::CreateRagdoll() {
  Cleanup();
  BuildCapsules();
  AddBreastColliders();
  AddHeadCollider();
  BuildBodies();
  BuildJoints();
  CalculateMass();
}

// A capsule spans a bone and its child, so it needs exactly one child to give it a direction. Feet
// and hands end their chains and get none. For a child at local (0.4, 0.02, 0) and a radius scale
// of 0.3, the capsule lies along x with centre 0.2, height 0.4 and radius 0.12.
void ZombieRagdoll::BuildCapsules() {
  for (const auto& bone : bones) {
    hm::Transform* at = bone->anchor.Get();
    if (!bone->capsule || bone->children.size() != 1 || !at || !bone->children[0]->anchor) continue;
    const Vector3 local = at->InverseTransformPoint(bone->children[0]->anchor->position());
    const int axis = LargestAxis(local);
    // The sign is kept so that the centre moves towards a child on the negative side; height and
    // radius take the absolute value.
    float length = Comp(local, axis);
    if (length == 0.0f) continue;
    // Stretching before the centre is worked out keeps the near end on the knee and lets the far
    // end pass the foot: 0.4 becomes 0.52, centred at 0.26.
    if (bone->name == "Left Knee" || bone->name == "Right Knee") length *= kKneeStretch;
    auto* capsule = at->sceneObject()->AddComponent<hm::CapsuleCollider>();
    capsule->SetDirection(axis);
    Vector3 centre;
    SetComp(centre, axis, length / 2.0f);
    capsule->SetCenter(centre);
    capsule->SetHeight(std::fabs(length));
    capsule->SetRadius(std::fabs(length * bone->radiusScale));
    bone->colliders = capsule;
    at->sceneObject()->SetLayer(SceneLayer::Bip);
  }
}

void ZombieRagdoll::AddBreastColliders() {
  hm::Transform* base = root.Get();
  if (!base) return;
  // Box around the hips and arms in the space of `relative`, whose origin is inside from the
  // start. The thinnest side is replaced by half the largest, so a size of (0.4, 0.6, 0.1) becomes
  // (0.4, 0.6, 0.3).
  const auto breast = [this](hm::Transform* relative) {
    hm::Bounds box(Vector3{}, Vector3{});
    for (hm::Transform* t : {leftHips.Get(), rightHips.Get(), leftArm.Get(), rightArm.Get()}) {
      if (t) box.Encapsulate(relative->InverseTransformPoint(t->position()));
    }
    Vector3 size = box.size();
    SetComp(size, SmallestAxis(size), Comp(size, LargestAxis(size)) / 2.0f);
    return hm::Bounds(box.center, size);
  };
  // Cuts the box along its longest axis at the position of `at`. With `below` true the part under
  // the cut goes, with false the part above it. The bone's local axis may point down in the world,
  // so both ends are compared along worldUp to learn which one is higher.
  const auto clip = [this](hm::Bounds box, hm::Transform* relative, hm::Transform* at, bool below) {
    const int axis = LargestAxis(box.size());
    Vector3 lo = box.min(), hi = box.max();
    const float top = Vector3::Dot(relative->TransformPoint(hi), worldUp);
    const float bottom = Vector3::Dot(relative->TransformPoint(lo), worldUp);
    const float cut = Comp(relative->InverseTransformPoint(at->position()), axis);
    if ((top > bottom) == below) {
      SetComp(lo, axis, cut);
    } else {
      SetComp(hi, axis, cut);
    }
    hm::Bounds out;
    out.SetMinMax(lo, hi);
    return out;
  };
  const auto addBox = [](hm::Transform* on, const hm::Bounds& box) {
    auto* collider = on->sceneObject()->AddComponent<hm::BoxCollider>();
    collider->SetCenter(box.center);
    collider->SetSize(box.size());
  };
  hm::Transform* spine = middleSpine.Get();
  if (spine) {
    // The root keeps the part under the spine and the spine the part over it, so the two boxes
    // meet there instead of overlapping through the chest. FlyHead gets the lower box alone.
    addBox(base, clip(breast(base), base, spine, false));
    if (boneType != RagdollBoneType::FlyHead) {
      addBox(spine, clip(breast(spine), spine, spine, true));
      spine->sceneObject()->SetLayer(SceneLayer::Bip);
    }
    return;
  }
  hm::Bounds box = breast(base);
  // Resizing a side keeps the centre and may shrink the box away from the bone's origin, so the
  // origin is taken in again.
  box.Encapsulate(Vector3{});
  addBox(base, box);
}

// The radius is a quarter of the distance between the arms: 0.4 apart gives 0.1, or 0.12 for
// FlyHead. With an arm missing, the base radius is 0.1.
void ZombieRagdoll::AddHeadCollider() {
  hm::Transform* h = head.Get();
  if (!h) return;
  Remove(h->sceneObject()->GetComponent<hm::Collider>());
  float radius = leftArm && rightArm ? Vector3::Distance(leftArm->position(), rightArm->position()) * 0.25f : 0.1f;
  if (boneType == RagdollBoneType::FlyHead) radius *= 1.2f;
  auto* sphere = h->sceneObject()->AddComponent<hm::SphereCollider>();
  sphere->SetRadius(radius);
  if (root) {
    const Vector3 toRoot = h->InverseTransformPoint(root->position());
    const int axis = LargestAxis(toRoot);
    Vector3 centre;
    // The centre moves one radius away from the root, so the sphere sits beyond the head bone and
    // its surface passes through the bone's origin.
    SetComp(centre, axis, Comp(toRoot, axis) > 0.0f ? -radius : radius);
    sphere->SetCenter(centre);
  }
  h->sceneObject()->SetLayer(SceneLayer::Bip);
}

// The density serves as a provisional mass here; CalculateMass scales it to the real one.
void ZombieRagdoll::BuildBodies() {
  for (const auto& bone : bones) {
    if (!bone->anchor) continue;
    auto* body = bone->anchor->sceneObject()->AddComponent<hm::Rigidbody>();
    body->SetMass(bone->density);
  }
}

// The root has no parent and so gets a body but no joint. Bones whose own or parent's transform is
// missing are skipped as well.
void ZombieRagdoll::BuildJoints() {
  for (const auto& bone : bones) {
    hm::Transform* at = bone->anchor.Get();
    if (!bone->parent || !at || !bone->parent->anchor) continue;
    auto* joint = at->sceneObject()->AddComponent<hm::CharacterJoint>();
    bone->joint = joint;
    // Turns a world direction into the nearest signed axis of the bone: a local (0.2, -0.9, 0.3)
    // becomes (0, -1, 0).
    const auto localAxis = [at](const Vector3& world) {
      const Vector3 local = at->InverseTransformDirection(world);
      const int axis = LargestAxis(local);
      return Unit(axis, Comp(local, axis) > 0.0f ? 1.0f : -1.0f);
    };
    joint->SetEnableProjection(true);
    joint->SetAxis(localAxis(bone->axis));
    joint->SetSwingAxis(localAxis(bone->normalAxis));
    joint->SetAnchor({});
    joint->SetConnectedBody(bone->parent->anchor->sceneObject()->GetComponent<hm::Rigidbody>());
    joint->SetLowTwistLimit(bone->minLimit);
    joint->SetHighTwistLimit(bone->maxLimit);
    joint->SetSwing1Limit(bone->swingLimit);
    joint->SetSwing2Limit(0.0f);
  }
}

// Scales the masses so that the tree weighs totalMass while the proportions stay. A complete human
// tree sums to 22, so with a total of 20 the root's 2.5 becomes about 2.27.
void ZombieRagdoll::CalculateMass() {
  // A lambda cannot name itself, so it receives itself as `self` to walk down the children.
  const auto sum = [](auto& self, BoneInfo& bone) -> float {
    const hm::Rigidbody* body = bone.anchor ? bone.anchor->sceneObject()->GetComponent<hm::Rigidbody>() : nullptr;
    bone.summedMass = body ? body->mass() : 0.0f;
    for (BoneInfo* child : bone.children) bone.summedMass += self(self, *child);
    return bone.summedMass;
  };
  if (!rootBone) return;
  const float whole = sum(sum, *rootBone);
  // Written as a negation so that a NaN sum leaves here too, before the division.
  if (!(whole > 0.0f)) return;
  for (const auto& bone : bones) {
    if (auto* body = bone->anchor ? bone->anchor->sceneObject()->GetComponent<hm::Rigidbody>() : nullptr) {
      body->SetMass(body->mass() * totalMass / whole);
    }
  }
  // Summed again because the first pass stored the unscaled masses in summedMass.
  sum(sum, *rootBone);
}

// The push goes to the root's body; the other bones follow through their joints. A force or point
// with a NaN or infinite component is dropped, so it cannot reach the simulation.
void ZombieRagdoll::ApplyRagdollEffect(const RagdollEffect* effect) {
  hm::Rigidbody* body = root ? root->sceneObject()->GetComponent<hm::Rigidbody>() : nullptr;
  if (!effect || !body) return;
  const auto finite = [](const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  switch (effect->type) {
    case RagdollEffectType::Force:
    case RagdollEffectType::Mix:
      if (finite(effect->force) && finite(effect->forcePoint)) body->AddForceAtPosition(effect->force, effect->forcePoint);
      break;
    case RagdollEffectType::Explosion:
      if (finite(effect->explosionPoint) && std::isfinite(effect->explosionForce)) {
        body->AddExplosionForce(effect->explosionForce, effect->explosionPoint, effect->explosionRadius);
      }
      break;
    case RagdollEffectType::None: break;
  }
}

// Removal goes by component type on the bones, not by what CreateRagdoll recorded, so a capsule or
// body put there by other means goes too. The joint is removed before the body it depends on.
void ZombieRagdoll::Cleanup() {
  for (const auto& bone : bones) {
    hm::Transform* at = bone->anchor.Get();
    if (!at) continue;
    hm::SceneObject* object = at->sceneObject();
    Remove(object->GetComponent<hm::CharacterJoint>());
    Remove(object->GetComponent<hm::Rigidbody>());
    bone->joint = nullptr;
    if (hm::CapsuleCollider* capsule = object->GetComponent<hm::CapsuleCollider>()) {
      // The layer is put back just where a collider is found, mirroring the build steps that moved
      // those objects to the Bip layer.
      object->SetLayer(SceneLayer::Zombie);
      Remove(capsule);
    }
    bone->colliders = nullptr;
  }
  if (head) {
    if (hm::Collider* collider = head->sceneObject()->GetComponent<hm::Collider>()) {
      Remove(collider);
      head->sceneObject()->SetLayer(SceneLayer::Zombie);
    }
  }
  if (middleSpine) {
    if (hm::BoxCollider* box = middleSpine->sceneObject()->GetComponent<hm::BoxCollider>()) {
      Remove(box);
      middleSpine->sceneObject()->SetLayer(SceneLayer::Zombie);
    }
  }
  // No layer to restore here, as the root's box was added without changing it.
  if (root) Remove(root->sceneObject()->GetComponent<hm::BoxCollider>());
}

void ZombieRagdoll::BalanceGraviy(float gr) {
  const float g = hm::Physics::gravity().y;
  for (const auto& bone : bones) {
    hm::Rigidbody* body = bone->anchor ? bone->anchor->sceneObject()->GetComponent<hm::Rigidbody>() : nullptr;
    if (body) body->AddForce({0.0f, -g * (1.0f - gr), 0.0f}, hm::ForceMode::Acceleration);
  }
}

}  // namespace VIrizuzu
