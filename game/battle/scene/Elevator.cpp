/*
 * Opens and closes the elevator's two doors by replaying their position tweens. Start must read
 * the tweens' end points before the first replay, because each replay overwrites them. The
 * inherited State doubles as the door state: Down is open and Normal is shut, and a call for the
 * state already held does nothing.
 */
#include "game/battle/scene/Elevator.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"

namespace VIrizuzu {
namespace {

void Replay(hm::PositionTween* tween, hm::Vector3 from, hm::Vector3 to, float duration) {
  if (!tween) return;
  tween->SetEnabled(true);
  // Put where the tween starts, in the tween's own space.
  if (tween->worldSpace) {
    tween->transform()->SetPosition(from);
  } else {
    tween->transform()->SetLocalPosition(from);
  }
  // Closing swaps these two, so the tween itself no longer tells which end is the open one.
  tween->from = from;
  tween->to = to;
  tween->style = hm::TweenStyle::Once;
  tween->duration = duration;
  tween->ResetToBeginning();
  tween->PlayForward();
}

}  // namespace

void Elevator::Start() {
  if (const hm::PositionTween* door = tweenDoor1.Get()) {
    from1 = door->from;
    to1 = door->to;
    duration1 = door->duration;
  }
  if (const hm::PositionTween* door = tweenDoor2.Get()) {
    from2 = door->from;
    to2 = door->to;
    duration2 = door->duration;
  }
}

void Elevator::OpenDoor() {
  if (State == ObstacleState::Down) return;
  hm::LogInfo("scene: the elevator opens");
  Replay(tweenDoor1.Get(), from1, to1, duration1);
  Replay(tweenDoor2.Get(), from2, to2, duration2);
  State = ObstacleState::Down;
}

void Elevator::CloseDoor() {
  if (State == ObstacleState::Normal) return;
  hm::LogInfo("scene: the elevator closes");
  // Plays the stored path backwards: a door that opens from 0 to 2 closes from 2 to 0.
  Replay(tweenDoor1.Get(), to1, from1, duration1);
  Replay(tweenDoor2.Get(), to2, from2, duration2);
  State = ObstacleState::Normal;
}

void Elevator::Down() {
  // Does nothing when a wave already opened the doors; GoDown runs either way.
  OpenDoor();
  GoDown();
}

void Elevator::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  ObstacleBase::ReadProperties(props, ctx);
  hm::ReadRef(props, "tweenDoor1", ctx, tweenDoor1);
  hm::ReadRef(props, "tweenDoor2", ctx, tweenDoor2);
}

}  // namespace VIrizuzu
