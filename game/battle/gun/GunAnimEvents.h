#pragma once
// Small components that pass the gun's animation events and the fire button's presses on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

// On the hand model: the hand clips' events reach the player's gun.
class HandAnimEvent : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void StartHandAnimationEvt(int evt);
  void EndHandAnimationEvt(int evt);
  static void RegisterMessages();

  hm::Ref<hm::SceneObject> handMesh;
  std::vector<hm::Ref<hm::Transform>> ortherMeshs;
};

// On a weapon model: its meshes and barrels.
class GunAnimEvent : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Sets the active state of every other mesh (scope, parts) to `flag`.
  void HideMesh(bool flag);
  void EndGunAnimationEvt(int) {}

  hm::Ref<hm::Transform> gunMesh;
  std::vector<hm::Ref<hm::Transform>> ortherMeshs;
  bool isGunMultBarrel = false;
  std::vector<hm::Ref<hm::Transform>> lsGunBarrel;
};

// On the HUD's fire button: press and release go to the fire logic as "OnFireBtnPressEvent".
class FireBtnEvent : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void OnPress(bool pressed);
  static void RegisterMessages();

  hm::Ref<hm::SceneObject> target;
};

// Registers the gun's and the player's component types and messages.
void RegisterBattlePlayerComponents();

}  // namespace VIrizuzu
