#pragma once
// Marks a hit-test collider of a zombie's body with the body part it is: takes the gun's damage
// for a shot on that part, hands it to the zombie and, after the frame, loses the limb it guards.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {

class FastCollider;
class ZombieBase;
struct BulletHit;

class ZombiePartDetectOnHit : public hm::Component {
 public:
  ZombiePart part = ZombiePart::None;
  // The zombie's root object; found at start when the template leaves it unset.
  hm::Ref<hm::SceneObject> zombieRoot;
  hm::Ref<FastCollider> fastCollider;
  hm::Vector3 temp;  // the critical popup's offset from the HUD target panel

  void Init();
  void Start() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // The root (found now when Start has not run yet).
  hm::SceneObject* Root();
  ZombieBase* Zombie();

  void DisableDetect();
  void EnableDetect();
  void ResetDetect() { EnableDetect(); }
  void OnZombieInit() { EnableDetect(); }
  void OnMissPartChange();
  bool NeedDetectWithMissPart(ZombiePart misspart) const;

  // A shot on this part; false only when the zombie is immune and alive.
  bool BeHit(const hm::Vector3& pointHit, const hm::Vector3& dir, bool freezeBySkin);
  void CallMyPartHit(const hm::Vector3& pointHit, const hm::Vector3& dir, bool freezeBySkin);
  // The part's reaction once the frame's hits are in; runs at most once per lost limb.
  void DoSomethingWithMyPart(const hm::Vector3& dir);

  static bool IsPartDead(ZombiePart part, const ZombieBase& zombie);
  // The missing-limb model of a missing-part set; Full for a set without one.
  static ModelStatus ModelStatusFor(ZombiePart misspart);
  static void CalReloadModel(ZombiePart misspart, ZombieBase& zombie);
  // The parts of the limb (or body) `part` belongs to; the part itself for others.
  static int32_t LimbMask(ZombiePart part);

  // Crossbow bolts stuck in this part, and their return to the effect pool.
  void CreateArrow(hm::Transform& arrow, const BulletHit& bulletHit);
  void RemoveAllArrow();

 private:
  void Bind(ZombieBase& zombie);
  void ReactNow(const hm::Vector3& dir);
  hm::Ref<ZombieBase> bound_;  // weak: the zombie may go first (a thrown object held in its hand)
};

}  // namespace VIrizuzu
