#pragma once
// The battle's intro cut-scene: one of the scene's scenarios, a chain of camera moves played one
// after another, while the screen flashes between them and the mission's description is typed.
// The statics are what the rest of the battle asks; skipping is also how every battle load ends.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameTypes.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class Transform;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

// One step of a scenario, placed in the scene.
class CutSceneElemBase : public hm::Component {
 public:
  bool UseBlackScene = true;
  float EndSceneDelay = 0;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// A camera move from one point to another.
class CutSceneElemSimple : public CutSceneElemBase {
 public:
  hm::Ref<hm::Transform> From, To;
  float MoveSpeed = 1;
  float RotSpeed = 30;
  float MoveDelay = 0;
  float RotateDelay = 0;
  hm::Vector3 ForceRotate;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

struct CutSceneItem {
  std::vector<hm::Ref<CutSceneElemBase>> Elements;
};

class CutSceneManager : public GFramework::SingletonMono<CutSceneManager> {
 public:
  static constexpr bool USE_CUTSCENE = true;
  static constexpr std::int32_t PERCENT_PLAY_CUTSCENE = 50;
  // Below this angle (degrees) two rotations count as the same and no turn is tweened.
  static constexpr float kMinTurnDegrees = 0.5f;

  // While set, the battle driver does nothing each frame.
  static inline bool isPlayingCutScene = false;
  // Ends the intro at once: the zombies due at once come out, the player stands at its start
  // point and the first wave begins.
  static void SkipCutScence();
  // Whether a mission of `kind` plays its intro: a scene never seen always, a seen one when the
  // roll (0 to 99) is 50 or less.
  static bool CanPlayCutScene(MissionType kind, bool sceneSeen, std::int32_t roll);
  // The angle between two rotations in degrees (0 when they nearly coincide).
  static float AngleBetween(const hm::Quaternion& a, const hm::Quaternion& b);

  std::vector<CutSceneItem> Scenarios;
  std::int32_t CurrentScenario = 0;
  std::int32_t CurrentElemt = 0;
  bool canPlayCutScene = false;
  bool isInMoving = false;
  bool isInRotate = false;
  // The camera the intro moves; the player's camera unless a scene sets its own.
  hm::Ref<hm::Transform> camera;

  void Init();
  void StartCutScene();
  void FinishedMove();
  void FinishedRot();
  void NextCutSceneElemt();
  void CutSceneDone();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool MayPlay() const;
  void PlayElement();
  void PlaySimple(CutSceneElemSimple& element);
  void NextAfter(float seconds);
  hm::Routine NextLater(float seconds);
  hm::Transform* Camera() const;
  hm::Tween tweenpos_, tweenrot_;
};

void RegisterCutScenes();

}  // namespace VIrizuzu
