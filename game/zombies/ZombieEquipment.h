#pragma once
// Hats, shields and event pieces a zombie wears: each has HP of its own, soaks up the hits aimed
// at it and falls off when they run out, taking its damage and speeds away from the wearer.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/zombies/BulletHit.h"
#include "game/world/ZombieTypes.h"

namespace hm {
class ClipPlayer;
class Collider;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class FastCollider;

enum class ShieldAnimation : int32_t { AnimIdle = 0, AnimMove = 1, AnimAttack = 2, AnimBehit = 3, AnimDead = 4 };

class Equipment : public hm::Component {
 public:
  static constexpr float kDestroySeconds = 2.0f;
  static constexpr float kDeactivateSeconds = 4.0f;

  uint16_t equipId = 0;
  int32_t damage = 0;
  int32_t curHP = 0;
  int32_t attackSpeed = 0;
  int32_t moveSpeed = 0;
  int32_t totalHp = 0;
  hm::Ref<hm::Collider> rigidCollider;
  hm::Event<hm::SceneObject*> OnDestroyed;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Init(uint16_t id);
  virtual void BeHit(int32_t dame);
  void Destroy() { BeHit(curHP); }
  virtual void PlayShieldAnimation(ShieldAnimation /*anim*/, float /*speed*/) {}
  virtual void OnBeHit();
  virtual void DropAndDeactive(bool force);
  bool destroyed() const { return destroyed_; }

 protected:
  void Fly(const hm::Vector3& velocity);

 private:
  bool destroyed_ = false;
};

class ShieldEquipment : public Equipment {
 public:
  std::vector<hm::Ref<FastCollider>> fastColliders;

  void Start() override;
  bool IsBulletHit(const hm::Vector3& fromPoint, const hm::Vector3& toPoint, float radius,
                   std::vector<BulletHit>& bulletHits);
  void BeHit(int32_t dame) override;
  void OnBeHit() override;
  void PlayShieldAnimation(ShieldAnimation anim, float speed) override;
  // The clip each animation plays; empty for none.
  static const char* ClipName(ShieldAnimation anim);
  hm::ClipPlayer* animation() const;
  void CollectColliders();
};

class ZombieEquipment : public hm::Component {
 public:
  hm::Ref<hm::Transform> Head;
  hm::Ref<hm::Transform> RightHand;
  hm::Ref<ZombieBase> zombieRoot;
  uint16_t HatId = 0, ShieldId = 0, EventEquiptId = 0;
  bool hasHat = false, hasShield = false, hasEventHat = false;
  hm::Ref<hm::SceneObject> HatObject, ShieldObject, EventEquiptObject;
  hm::Ref<Equipment> HatEquip, EventEquip;
  hm::Ref<ShieldEquipment> ShieldEquip;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Pieces a reused zombie still holds from its last life go silently first.
  void InitEquipment(uint16_t hatId, uint16_t shieldId, uint16_t eventEquipId);
  void BeHit(int32_t damage, EquipType type);
  void Remove(EquipType type);
  void PlayShieldAnimation(ShieldAnimation anim, float speed);
  // Shows or hides the event piece at its anchor, placed for the wearer's kind.
  void ActiveEventEquip(bool value);
  // Event pieces: 9, 10, 11 and 14 sit on the head, 12 and 13 in the right hand.
  static bool IsEventHeadPiece(uint16_t id);
  static bool IsEventHandPiece(uint16_t id);
  // Wears an already made piece (the template loader's path ends here too).
  void Wear(hm::SceneObject* piece, EquipType type, uint16_t id);

  static const hm::Vector3& ShieldEuler();

 private:
  void FindRoot();
  void EquipFromTemplate(uint16_t id, EquipType type);
  void EquipEventPiece(uint16_t id);
  hm::Transform* EventAnchor(uint16_t id) const;
  void DropSilently(hm::Ref<hm::SceneObject>& object);
  void OnPieceGone(EquipType type);
  void AddStats(const Equipment& piece, int sign);
};

void RegisterEquipmentComponents();

}  // namespace VIrizuzu
