/*
 * Turns a one-finger drag into the player's target rotation. LateUpdate checks that the battle is
 * in its action phase and loading is over, HandleTouches picks at most one touch per frame, and
 * Handle either anchors the drag or applies it. The anchor, made of the finger, its first point
 * and the starting angles, lasts between frames, so a move means nothing without the touch that
 * began it.
 */
#include "game/battle/player/InputManager.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/battle/player/PlayerController.h"
#include "game/framework/GameTypes.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"

namespace VIrizuzu {

namespace {

// Wraps an angle into 0 to 360; fmod keeps the sign, so -30 stays -30 and needs the added turn to
// become 330, while 370 becomes 10.
float Positive(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

void InputManager::Start() {
  if (!player) {
    const HSystem* sys = HSystem::instance();
    const bool ar = sys && sys->missiontype == MissionType::AR;
    if (hm::World* world = hm::World::Current()) player = world->FindObject(ar ? "PlayerAR" : "Player");
  }
  if (hm::InputSystem* input = hm::InputSystem::Current()) input->Reset();
}

PlayerController* InputManager::Controller() {
  hm::SceneObject* object = player.Get();
  return object ? object->GetComponent<PlayerController>() : nullptr;
}

void InputManager::LateUpdate() {
  const HSystem* sys = HSystem::instance();
  if (!sys || sys->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE) return;
  if (LoadingManager::IsInstanceValid() && !LoadingManager::instance()->IsFinished()) return;
  if (hm::Input::touchCount() < 1) return;
  if (PlayerController* controller = Controller()) HandleTouches(*controller, hm::Screen::width(), hm::Screen::height());
}

void InputManager::HandleTouches(PlayerController& controller, int screenWidth, int screenHeight) {
  // Both sizes are divisors in Handle.
  if (screenWidth < 1 || screenHeight < 1) return;
  for (const hm::Touch& touch : hm::Input::touches()) {
    const bool leftHalf = touch.position.x >= 0.0f && touch.position.x <= static_cast<float>(screenWidth / 2);
    // A new touch by any finger takes over the drag, but moves count only from the finger that
    // holds it.
    const bool qualifies = touch.phase == hm::TouchPhase::Began ||
                           (touch.phase == hm::TouchPhase::Moved && touch.fingerId == fingerId);
    // A finger that slides into the right half stops turning the view; back on the left, its whole
    // distance from the first point applies at once.
    if (!leftHalf || !qualifies) continue;
    Handle(controller, touch, screenWidth, screenHeight);
    return;
  }
}

void InputManager::Handle(PlayerController& controller, const hm::Touch& touch, int screenWidth, int screenHeight) {
  const hm::Vector3 at{touch.position.x, touch.position.y, 0.0f};
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
  if (touch.phase == hm::TouchPhase::Began) {
    fingerId = touch.fingerId;
    FirstPoint = at;
    // The start angles come from the target rotation, not the one shown, so a new drag continues
    // from where the last one was heading.
    const hm::Vector3 e = controller.destinationRot.EulerAngles();
    xAngle = Positive(e.x);
    yAngle = Positive(e.y);
    return;
  }
  SecondPoint = at;
  const HSystem* sys = HSystem::instance();
  const float s = sys ? sys->userData.sensitivity : 1.0f;
  // At sensitivity 1, dragging 480 pixels across a 1920-wide screen adds 45 degrees of yaw, and
  // 270 pixels up a 1080-high one takes 22.5 degrees off the pitch.
  const float yaw = controller.ClampRotate(yAngle + s * (SecondPoint.x - FirstPoint.x) * 180.0f / screenWidth);
  const float pitch = xAngle + s * (SecondPoint.y - FirstPoint.y) * -90.0f / screenHeight;
  controller.destinationRot = hm::Quaternion::Euler(pitch, yaw, 0.0f);
}

void RegisterInputManager() { hm::ComponentRegistry::Register<InputManager>("InputManager"); }

}  // namespace VIrizuzu
