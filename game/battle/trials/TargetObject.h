#pragma once
// A shooting target of the crossbow trials: it waits, comes up, moves between two points for a set
// time and hides, or breaks when its hit points run out and pays its score. A bullseye never
// breaks: every arrow pays the rewards of the ring it lands in.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"

namespace hm {
class Camera;
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

struct ConfigCrossbowMissionRecord;

// The gift rewards a bullseye ring pays (the kinds of the live-event gift records).
enum class TargetGiftType : int32_t { GameMoney = 0, PayMoney = 1, Grenades = 2, AidKit = 3, CrossbowPiece = 10, CrossbowArrow = 11 };

class TargetObject : public hm::Component {
 public:
  enum class AppearType : int32_t { None = 0, Rotate = 1 };
  enum class DestroyState : int32_t { None = 0, Rotate = 1, Physic = 2 };
  enum class ObjectState : int32_t { InActive = 0, Appear = 1, Active = 2, Hit = 3, Hide = 4, Done = 5 };
  enum class ColorIndex : int32_t { Yellow = 0, Red = 1, Blue = 2, Green = 3, White = 4, Total = 5 };

  static const std::array<hm::Color, 5> ColorValue;
  static constexpr float fixedwarningtime = 0.3f;

  hm::Ref<hm::SceneObject> goObject;
  AppearType appeartype = AppearType::None;
  DestroyState destroytype = DestroyState::Physic;
  hm::Ref<hm::SceneObject> hitEffect;
  hm::Ref<hm::ParticleSystem> hitEffect_Particle;
  std::vector<hm::Ref<hm::Transform>> marks;
  hm::Ref<hm::Camera> miniCamera;
  hm::Vector3 pos, target, rot;
  float startfrom = 0.0f;
  float duration = 0.0f;
  float speed = 0.0f;
  int32_t score = 0, hp = 0, id = 0, freeLife = 0;
  ObjectState status = ObjectState::InActive;
  bool movetotarget = true;
  float nexttimecheckshowhide = 0.0f;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;

  // Loads a trial row (and the score of its object row); the target waits hidden.
  void SetUp(const ConfigCrossbowMissionRecord& row, int32_t objectScore);
  void Active();
  void Behit(hm::Vector3 point);
  void BeDestroy(hm::Vector3 point);
  void DropReward(hm::Vector3 point);
  void ForceHide();
  // The ring of a point in the target's own frame (x and y only): the first mark farther out.
  static ColorIndex RingOf(hm::Vector3 localPoint, const std::vector<float>& markRadii);
  bool IsBullseye() const;

  // The broken targets of this battle by object id.
  static void AddToDestroyList(int32_t objectId);
  static int32_t GetNumofObjectDestroyed(int32_t objectId);
  static void ResetDestroyList() { destroyobject.clear(); }

  // One step of the state machine (the per-frame update runs it while the battle plays).
  void Step(float deltaTime);

 private:
  static inline std::map<int32_t, int32_t> destroyobject;
  void StepAppear(float deltaTime);
  void StepActive(float deltaTime);
  void StepHit(float deltaTime);
  void StepHide(float deltaTime);
  float CurrentX() const;
  void TellBattle();
  bool Runs() const;
};

void RegisterTrialComponents();

}  // namespace VIrizuzu
