#pragma once
// A zombie on stage in a battle intro: it plays one clip at its action's place (walking a route if
// asked), strikes the player or knocks a window in at a set time, plays its timed sounds while the
// intro runs, and switches itself off at the action's end.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hm {
class AnimationClip;
}

namespace VIrizuzu {

class HRoute;

// A zombie actor's script, placed in the scene where the actor acts.
class CutSceneAction : public hm::Component {
 public:
  enum class eActionType : std::int32_t { None = 0, Poison = 1, Attack = 2, AttackWindow = 3 };
  enum class eMoveType : std::int32_t { None = 0, MoveOnPath = 1 };

  hm::Ref<HRoute> Route;
  float Speed = 1;
  bool isLoopAnim = false;
  // The actor templates ("ZombieCutscene"), one picked at random for each intro.
  std::vector<std::string> actorTemplates;
  eMoveType MoveType = eMoveType::None;
  eActionType ActionType = eActionType::None;
  float StartActionTime = 0;
  hm::Ref<hm::SceneObject> ActionObject;
  hm::Ref<hm::Transform> ForceDir;
  std::string Anim, Idle;  // clip paths; Idle may be empty
  float StartTime = 0;
  float EndTime = 0;
  std::vector<std::int32_t> Sounds;
  std::vector<float> SoundTiming;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class ZombieCutscene : public hm::Component {
 public:
  static constexpr float kWindowForce = 1500;

  float timebegin = 0;
  float timeend = 0;
  CutSceneAction::eActionType ActionType = CutSceneAction::eActionType::None;
  CutSceneAction::eMoveType MoveType = CutSceneAction::eMoveType::None;
  float StartActionTime = 0;
  hm::Ref<hm::SceneObject> ActionObject;
  hm::Ref<hm::Transform> ForceDir;
  hm::Ref<HRoute> Route;
  float Speed = 1;
  std::vector<std::int32_t> Sounds;
  std::vector<float> SoundTiming;
  hm::Ref<CutSceneAction> action;

  void Init(CutSceneAction& source);
  void Action();
  // The sounds that have a timing; a sound beyond the timing list is left out.
  std::size_t TimedSounds() const { return std::min(Sounds.size(), SoundTiming.size()); }

 private:
  void StartClip();
  void Effect();
  hm::Routine DelayedStart();
  hm::Routine DelayedEffect();
  hm::Routine DelayedSound(std::int32_t sound, float after);
  hm::Routine DelayedEnd();
};

}  // namespace VIrizuzu
