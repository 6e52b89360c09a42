#pragma once
// A shootable object of the battle scene (fuel and nitrogen tanks, the event object, gift boxes):
// grows in when placed, counts the hits it takes and, when they run out or its time is up, pops or
// shrinks and hands itself to the prop manager. And the scene's list of objects put into a fixed
// state once, with the box of the elevator.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector.h"
#include "game/world/EffectID.h"
#include "game/framework/SingletonMono.h"

namespace VIrizuzu {

enum class GunType : uint8_t;
class Elevator;

enum class eTypeDynamicObject : int32_t { Gift = 0, FuelTank = 1, LiquidNitrogen = 2, EventObject = 3 };
enum class eDynamicObject : int32_t { Gift = 0, Environment = 1 };

class ControlDynamicObject : public hm::Component {
 public:
  enum class eState : int32_t { New = 0, Created = 1, BeDestroy = 2, Destroying = 3, Destroy = 4, Destroyed = 5 };

  eTypeDynamicObject typeDynamicObject = eTypeDynamicObject::Gift;
  EffectType effectType = EffectType::Wall;
  std::string strCreateEffect, strDestroyEffect;
  int32_t heath = 1;
  int32_t currentHeath = 0;
  eState currentState = eState::Destroyed;
  float timeScale = 0.5f;
  std::optional<hm::AnimationCurve> DienAnim;
  float timeAutoDestroy = 0.0f;
  bool autoDes = true;
  float t = 0.0f;
  hm::Vector3 lastLocalScale = hm::Vector3::One();
  eDynamicObject type = eDynamicObject::Environment;
  hm::Ref<hm::SceneObject> goEffCreate;
  int32_t k = 1000;

  void Awake() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void Init(eDynamicObject typeObject);
  void BeHit(hm::Vector3 pointHit, GunType typeGun);
  bool Destroyed() const { return currentHeath < 1; }

  void DirectionEff(hm::Transform* tr, hm::Vector3 myPos, float xSize, float ySize, float zSize,
                    std::string_view dirEff) const;
  bool CompareFloat(float a, float b) const;
  static void GetTran(int& x, int& y, int& z, std::string_view dirFrom, std::string_view dirTo);
  void LogNe(float /*a*/, float /*b*/, float /*c*/) const {}

  // One frame of each path (the update picks by `type`).
  void UpdateGift(float dt);
  void UpdateEnvironment(float dt);
  void EndGrowthWhenDone();
  void CountDownLife(float dt);

 private:
  void SetScale(hm::Vector3 scale);
  void SpawnDestroyEffect() const;
};

struct DynamicObjectBehavior {
  hm::Ref<hm::SceneObject> obj;
  bool isActive = true;
  bool isUpdatePosition = false;
  hm::Vector3 Position;
  bool isUpdateRotation = false;
  hm::Vector3 Rotation;
  bool isEnableCollider = true;

  void UpdateBehavior() const;
};

class DynamicObjectManager : public GFramework::SingletonMono<DynamicObjectManager> {
 public:
  std::vector<DynamicObjectBehavior> dynamicObjects;
  hm::Ref<Elevator> elevator;
  hm::Ref<hm::Transform> ElevatorPos;
  hm::Vector3 ElevatorSize;
  hm::Bounds elevatorBound;

  void UpdateObjectBehavior();
  // Whether `player` stands inside the elevator's box; false without an elevator.
  bool isPlayerInElevator(hm::Vector3 player);
  // The same for the battle's player.
  bool isPlayerInElevator();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Puts a hit on a scene object (a prop's hit part or a gift box) to it; false when it is none.
bool HitSceneObject(hm::SceneObject* hitObject, hm::Vector3 point, GunType gunType);

}  // namespace VIrizuzu
