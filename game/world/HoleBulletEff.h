#pragma once
// A bullet-hole decal on a 2D screen, shown with a gunshot and faded out by its tweens; and the
// registry of a battle scene's hole markers.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class UISprite;
}

namespace VIrizuzu {

class HoleBulletEff : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/HoleBulletEff";
  static constexpr const char* kShotSound = "Sound/GunSounds/Guns_AK47_Shoot_0001";

  hm::Ref<hm::UISprite> hole1;
  bool autoShow = false;
  float delay = 0.0f;
  float alive = 0.5f;
  float radius = 0.1f;

  // Placed at a random point `r` around `position`, removed after `destroyTime` seconds; every
  // tween below ends its run as the decal goes.
  void ShowMe(hm::Vector3 position, float r, float destroyTime);
  // A new decal from the effect pool at that place.
  static void ShowMeAuto(hm::Vector3 position, float r, float destroyTime);
  void ReAddParent();

  void OnEnable() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

enum class HoleType : int32_t { None = 0, Down = 1, Up = 2 };

class HHole : public hm::Component {
 public:
  HoleType holeType = HoleType::None;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class HoleManager : public GFramework::SingletonMono<HoleManager> {
 public:
  std::vector<hm::Ref<HHole>> holesDown, holesUp;

  // Every hole below the manager by its type (holes of no type are left out).
  void Init();
  // A hole of that type at random (HSystem's generator); none when the scene has none.
  HHole* getHoleUp() const;
  HHole* getHoleDown() const;
};

}  // namespace VIrizuzu
