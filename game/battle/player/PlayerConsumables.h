#pragma once
// The player's consumables and places: the hand grenade, the crossbow's ballistic point list (aim
// preview and arrow path) and the stand grid of scenes where the player steps between points.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class LineRenderer;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class GrenadesController : public hm::Component {
 public:
  static constexpr int64_t kFuseMilliseconds = 1000;
  static constexpr float kShakeReach = 10.0f;  // metres from the view within which a PvP blast shakes it
  static constexpr const char* kZombieLayer = "Zombie";

  int64_t bornTime = 0;  // device-clock ticks
  bool isExplosing = false;
  float pvpFuseLeft = 0;  // game seconds left of a PvP grenade's fuse
  std::string strDestroyEffect = "Effects/FX Explosion Fireball Upward Small Ver 2";

  hm::SceneObject* owner() const { return _owner.Get(); }
  // The owner's colliders and the grenade's ignore each other. An owned grenade is a PvP
  // player's: its fuse runs on the game clock and it goes off on the other players too.
  void owner(hm::SceneObject* who);

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const hm::Collision& collision) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void ThrowGrenades(hm::Vector3 veloc);
  void ExploseGrenades();
  void BumBum();

 private:
  hm::Ref<hm::SceneObject> _owner;
};

class DirectionLine : public hm::Component {
 public:
  static inline float velocity = 50.0f;
  static inline float speedRatio = 1.0f;
  static inline bool USE_DIRECTION_LINE = false;
  static inline bool SHOW_DIRECTION_LINE_NODE = false;
  static constexpr float kRageStep = 0.75f, kRageReach = 100.0f, kFlightTime = 5.0f;

  float t = 0.0f, x = 0.0f, y = 0.0f;
  int32_t c = 0;
  std::vector<hm::Vector3> points;  // in the line object's frame: x along the shot, y up
  hm::Ref<hm::LineRenderer> lines;
  hm::Ref<hm::Transform> spheres;
  float delay_show_time = 0.1f;
  float delay_show_timer = 0.0f;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // The curve for a player pitched `pitchDegrees` (world x Euler angle, 0 to 360), one frame of
  // `frameTime`, gravity of length `gravity`; in rage in steps of distance, else of flight time.
  void BuildCurve(float pitchDegrees, float frameTime, bool rage, float gravity);
  // The points in world space (the arrow's path).
  std::vector<hm::Vector3> WorldPoints() const;

 private:
  void ReadGun();
  // A sphere on every point, made from "Effects/Sphere" as the curve grows.
  void ShowNodes();
};

class PointStandOnScene : public hm::Component {
 public:
  static constexpr const char* kObjectName = "PositionCharaterStand";

  std::vector<std::vector<hm::Ref<hm::Transform>>> gridPointStand;
  std::vector<hm::Ref<hm::Transform>> arrPointStand;
  hm::Ref<hm::Transform> pointStandDefault;
  int32_t maxLine = 3, maxColum = 3, defaultLine = 1, defaultColum = 1;

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void BuildGrid();
  hm::Vector3 GetPosStandByIndex(int32_t line, int32_t colum) const;
  void Replay();
};

void RegisterConsumableComponents();

}  // namespace VIrizuzu
