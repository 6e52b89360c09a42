#pragma once
// Marker components of gun models and PvP bots: each carries one value and has no behaviour.
#include <cstdint>

#include "game/framework/GBehaviour.h"
#include "game/config/GunPartType.h"

namespace VIrizuzu {

// Placed at a gun model's muzzle: the fire effect is parented to it, and a PvP bot aims from it.
class PosEffOnGun : public GFramework::GBehaviour {};

// Carries a boost kind (a BoostItems value); nothing reads it.
class BoostItemID : public GFramework::GBehaviour {
 public:
  int32_t ItemID = 0;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Carries a part slot; nothing reads it.
class ItemPartType : public GFramework::GBehaviour {
 public:
  GunPartType partType = GunPartType::Muzzle;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

enum class PlayerPartEnum : int32_t { Head = 0, Body = 1 };

// A hit collider of a PvP bot: Head scores a head shot, anything else a body shot.
class PlayerPart : public GFramework::GBehaviour {
 public:
  PlayerPartEnum part = PlayerPartEnum::Head;
  bool IsHeadShot() const { return part == PlayerPartEnum::Head; }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Makes the four types known to templates by name; the start-up calls it once (again is harmless).
void RegisterWeaponMarkers();

}  // namespace VIrizuzu
