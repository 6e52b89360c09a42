#pragma once
// The battle's intro cut-scene: one of the scene's scenarios, a chain of camera moves played one
// after another, while actors act, scene objects turn or break, sounds play, the screen flashes
// between two moves and the mission's description is typed. The statics are what the rest of the
// battle asks; skipping is also how every battle load ends.
#include <cstdint>
#include <string>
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
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

class CutSceneAction;
class HRoute;
class MovingOnHRoute;
class ZombieCutscene;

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

// A camera ride along a route.
class CutSceneElemRoute : public CutSceneElemBase {
 public:
  hm::Ref<HRoute> Route;
  float Speed = 1;
  bool Rotate = true;
  bool AutoBrake = false;
  float DelayBlack = 0;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// A clip played on the camera rig.
class CutSceneElemRouteAnim : public CutSceneElemBase {
 public:
  std::string Anim;  // clip path
  std::string Name;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

struct CutSceneItem {
  std::vector<hm::Ref<CutSceneElemBase>> Elements;
};

struct CutSceneSound {
  std::int32_t soundid = 0;
  float time = 0;  // seconds after the start
};

// Something a scene object does while the intro plays; Done puts it back.
class CutSceneObjAction : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> Obj;
  bool isStoreOriginal = true;
  float StartTime = 0;
  // Acts at once when StartTime is 0 or less, else after StartTime seconds.
  virtual void Action();
  virtual void Done() {}
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  virtual void Perform() {}

 private:
  hm::Routine Later();
};

class CutSceneObjActionRotate : public CutSceneObjAction {
 public:
  enum class Style : std::int32_t { Once = 0, Loop = 1, PingPong = 2 };
  hm::Vector3 from, to;  // Euler degrees
  float duration = 1;
  Style style = Style::Once;
  hm::Vector3 OriginalRotation;
  hm::Tween rotate;

  void Done() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  void Perform() override;
};

class CutSceneWindowBreak : public CutSceneObjAction {
 public:
  hm::Ref<hm::SceneObject> BrokenEffect;
  hm::Ref<hm::Transform> EffectDir;

  void Done() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  void Perform() override;
};

class CutSceneManager : public GFramework::SingletonMono<CutSceneManager> {
 public:
  static constexpr bool USE_CUTSCENE = true;
  static constexpr std::int32_t PERCENT_PLAY_CUTSCENE = 50;
  // Below this angle (degrees) two rotations count as the same and no turn is tweened.
  static constexpr float kMinTurnDegrees = 0.5f;
  static constexpr std::int32_t kEndlessDescription = 5195;
  static constexpr float kActorCleanupGap = 0.5f;
  static constexpr float kGunDrop = 10;
  static constexpr std::int32_t kCrossbowGun = 18;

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
  std::vector<hm::Ref<CutSceneAction>> ZombieActions;
  std::vector<hm::Ref<CutSceneObjAction>> ObjectAction;
  std::vector<CutSceneSound> Sounds;
  std::vector<hm::Ref<HRoute>> Path;
  std::vector<hm::Ref<ZombieCutscene>> ZombieInCutscene;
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
  void MovingOnHRouteFinished() { NextCutSceneElemt(); }
  void NextCutSceneElemt();
  void CutSceneDone();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool MayPlay() const;
  CutSceneElemBase* CurrentElement() const;
  void PlayElement();
  void PlaySimple(CutSceneElemSimple& element);
  void PlayRoute(CutSceneElemRoute& element);
  void PlayRouteAnim(CutSceneElemRouteAnim& element);
  void CreateActors();
  void SavePoses();
  void RestorePoses();
  void NextAfter(float seconds);
  void FlashAfter(float seconds);
  hm::Routine NextLater(float seconds);
  hm::Routine FlashLater(float seconds);
  hm::Routine SoundLater(CutSceneSound sound);
  hm::Routine ClearActors(std::vector<hm::Ref<ZombieCutscene>> actors);
  hm::Transform* Camera() const;
  hm::Tween tweenpos_, tweenrot_;
  hm::Ref<MovingOnHRoute> moveonroute_;
  hm::Vector3 camorgpos_;
  hm::Quaternion camorgrot_;
  hm::Quaternion handorgrot_;
  bool posesSaved_ = false;
};

void RegisterCutScenes();

}  // namespace VIrizuzu
