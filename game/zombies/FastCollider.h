#pragma once
// Light-weight hit shapes on zombie bones (and walls): capsules whose ends are kept in the bone's
// frame, so they follow the animation; shots test them by exact segment-to-capsule distances.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
class Transform;
class World;
}  // namespace hm

namespace VIrizuzu {

// The closest points of two segments (shot first, capsule axis second) and their squared distance.
struct SegmentPair {
  hm::Vector3 onFirst, onSecond;
  float sqrDistance = 0.0f;
};
SegmentPair ClosestSegmentPoints(hm::Vector3 p1, hm::Vector3 q1, hm::Vector3 p2, hm::Vector3 q2);

// The world poses of the bones the queries pass, each worked out once: a zombie's capsules share
// most of their parents, and a bone's pose is a function of its own and its parents' local
// placements alone. A bone's placement is kept when the bone is first met and the pose is worked
// out from what was kept, so a set taken now and read later gives the poses as they stood now.
class BonePoses {
 public:
  struct Pose {
    // The bone's affine map to the world: where its local axes (scaled) and origin land.
    hm::Vector3 axisX, axisY, axisZ, origin;
    hm::Quaternion rotation;
    hm::Vector3 scale;
    hm::Vector3 Direction(hm::Vector3 v) const { return axisX * v.x + axisY * v.y + axisZ * v.z; }
  };
  Pose Of(const hm::Transform& bone);
  // Keeps the placements of the bone and its parents as they stand, working out nothing yet.
  void Take(const hm::Transform& bone) { Keep(bone); }
  // Forgets everything once any bone kept has another parent, offset, turn or scale than it had
  // then (bit for bit), or once the bones' world has freed any object since the first was kept
  // (a bone may be gone), so what stays is what a fresh walk would give.
  void DropIfMoved();
  void Clear();

 private:
  struct Placement {
    const hm::Transform* parent;
    hm::Vector3 position;
    hm::Quaternion rotation;
    hm::Vector3 scale;
    int parentAt;  // -1 at the top of the hierarchy
  };
  std::size_t Keep(const hm::Transform& bone);
  Pose At(std::size_t index);
  // Bones apart from the rest: a look-up reads the bones alone, one cache line for several.
  std::vector<const hm::Transform*> bones_;
  std::vector<Placement> placements_;
  // The bones' world and its count of objects freed when the first bone was kept: while it stands,
  // every bone kept is alive. A weak handle per bone would cost a cache miss each.
  const hm::World* world_ = nullptr;
  std::uint64_t freedAtFirst_ = 0;
  std::vector<Pose> poses_;
  std::vector<char> worked_;
  // The newest transform stamp when DropIfMoved last looked: while it stands, no bone moved since.
  std::uint64_t lookedAt_ = 0;
};

class FastCollider;

// A zombie's capsule reach as the shots worked it out, with what it rests on: the newest transform
// stamp then (any bone's offset, scale or parent since would have moved it) and each capsule's
// collider, bone and shape, which change without a stamp.
struct KeptReach {
  struct Capsule {
    const FastCollider* collider;
    const hm::Transform* bone;
    hm::Vector3 first, last;
    float radius;
  };
  bool known = false;
  std::uint64_t stamp = 0;
  // How far from the pivot's origin any capsule point can be; the pivot is the deepest bone all
  // capsules hang below (the zombie itself at most).
  float reach = 0.0f;
  hm::Ref<const hm::Transform> pivot;
  std::vector<Capsule> capsules;
  std::vector<const hm::Transform*> pivotLine;  // room for the climb to the pivot
};

struct FastColliderNode {
  hm::Ref<hm::Transform> transform;
  std::string name;
  hm::Vector3 firstPt{1.0f, 0.0f, 0.0f};
  hm::Vector3 lastPt{-1.0f, 0.0f, 0.0f};
  float radius = 0.5f;
  hm::Vector3 wFirstPt, wLastPt;
  float wRadius = 0.0f;
  int64_t curFrame = -1;
  // Set when a cast passed the capsule by before anything worked it out this frame: the bones as
  // they stood then, which the frame's next widened test works it out from.
  std::shared_ptr<BonePoses> passedBy;

  void Init(const std::string& nodeName, hm::Transform* bone);
  hm::Vector3 GetWorldFirstPt() const;
  hm::Vector3 GetWorldLastPt() const;
  hm::Vector3 GetWorldCenter() const;
  float GetWorldRadius() const;
  static hm::Vector3 MulVec3(hm::Vector3 a, hm::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

  bool IsLineSegmentIntersect(hm::Vector3 start, hm::Vector3 end, hm::Vector3& point,
                              BonePoses* poses = nullptr) const;
  bool IsSphereOverlapped(hm::Vector3 centre, float sphereRadius) const;
  // Cached per rendered frame; a hit's point is pulled back toward the start by twice the radius.
  bool IsCylindricalIntersect(hm::Vector3 start, hm::Vector3 end, float castRadius, hm::Vector3& point,
                              hm::Vector3& colliderPoint, BonePoses* poses = nullptr);
  bool SimulateIsCylindricalIntersect(hm::Vector3 start, hm::Vector3 end, float castRadius, hm::Vector3& point,
                                      hm::Vector3& colliderPoint);
  // For a widened cast that cannot reach the capsule: true (and the capsule left to the test) when
  // it was already worked out this frame; else it keeps `asNow` for the frame's next test.
  bool PassBy(const std::shared_ptr<BonePoses>& asNow);

 private:
  struct World {
    hm::Vector3 first, last;
    float radius;
  };
  World Fresh(BonePoses* poses = nullptr) const;
  hm::Vector3 ToWorld(hm::Vector3 local) const;
  void Refresh(BonePoses* poses = nullptr);
};

enum class ZombiePart : int32_t;

// The rig's bones the builder puts capsules on, by their ids in the zombie's bone table.
struct BonePartName {
  enum Value : int32_t {
    AbdominalCenter = 0, BackCenter = 1, Neck = 2, HeadTop = 3, Head = 4, UpperArmRight = 5, UpperArmLeft = 6,
    ForeArmRight = 7, ForeArmLeft = 8, RightHand = 21, LeftHand = 22, ThighRight = 23, ThighLeft = 24,
    KneeRight = 25, KneeLeft = 26, AnkleRight = 27, AnkleLeft = 28, Root = 33, Pelvis = 34, AbdominalLowCenter = 35
  };
};

class FastCollider : public hm::Component {
 public:
  std::vector<FastColliderNode> colliderNodes;
  bool isPart = true;
  bool isActive = true;
  float radiusLeg = 0.07f, radiusArm = 0.05f, radiusHead = 0.1090137f, radiusBody = 0.08f;
  bool isWall = false;
  hm::Ref<hm::SceneObject> zombieRoot;
  int32_t countNode = 0;
  // The object of the hit being reported while OnCollide runs; empty otherwise.
  std::vector<hm::SceneObject*> hitObjects;
  hm::Event<FastCollider*> OnCollide;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void BeHit(hm::SceneObject* bullet);
  // `poses`, when given, is shared by the tests of one query.
  bool IsLineSegmentIntersect(hm::Vector3 start, hm::Vector3 end, hm::Vector3& point,
                              BonePoses* poses = nullptr) const;
  bool IsSphereOverlapped(hm::Vector3 centre, float sphereRadius) const;
  bool IsCylindricalIntersect(hm::Vector3 start, hm::Vector3 end, float castRadius, hm::Vector3& point,
                              hm::Vector3& colliderPoint, BonePoses* poses = nullptr);
  bool SimulateIsCylindricalIntersect(hm::Vector3 start, hm::Vector3 end, float castRadius, hm::Vector3& point,
                                      hm::Vector3& colliderPoint);
  // IsCylindricalIntersect for a cast that cannot reach these capsules (out of the zombie's reach):
  // a capsule not yet worked out this frame is not tested and keeps `asNow`, the bones as they
  // stand, for the frame's later tests; the others are tested as they were worked out.
  bool IsCylindricalIntersectOutOfReach(hm::Vector3 start, hm::Vector3 end, float castRadius, hm::Vector3& point,
                                        hm::Vector3& colliderPoint, const std::shared_ptr<BonePoses>& asNow);

  // The builder, run on the collider at a zombie model's root (FastColliderBuilder.cpp): old
  // colliders and detectors below the rig go first; the trunk radius grows by 0.01 on every run.
  void AddColliderFast();
  float GetFloatDistance(int32_t startBone, int32_t endBone, hm::Transform& root);
  hm::Transform* AddColliderNodesP2P(int32_t bone, hm::Transform& root, float radius, float length,
                                     float xOffset = 0.0f);
  hm::Transform* AddColliderNodesT2T(int32_t startBone, int32_t endBone, hm::Transform& root, float radius);
  void SetZombieDetectScript(hm::Transform* bone, ZombiePart tag, hm::SceneObject* root);
};

void RegisterFastColliderComponents();

}  // namespace VIrizuzu
