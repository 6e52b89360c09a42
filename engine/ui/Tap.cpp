/*
 * Finds where a touch on a UI object would land and queues a press and release there. TapPoint
 * takes the centre of the touch box through the object's transform and the UI camera to screen
 * pixels, then asks that camera's raycast whether the object itself answers. Tap queues input only
 * once TapPoint has returned a point.
 */
#include "engine/ui/Tap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"

namespace hm {

namespace {
void Say(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}
// "Screen/Panel/Button": which object took the touch.
std::string PathOf(const SceneObject& object) {
  std::string path = object.name();
  for (const Transform* up = object.transform()->parent(); up; up = up->parent()) {
    path = up->sceneObject()->name() + "/" + path;
  }
  return path;
}

}  // namespace

// `why` is written only on a refusal; on success it keeps whatever it held before.
std::optional<Vector2> TapPoint(const SceneObject& object, std::string* why) {
  const UIBoxCollider* box = object.GetComponent<UIBoxCollider>();
  if (!box || !box->enabled() || !object.activeInHierarchy()) {
    Say(why, object.name() + " takes no touch");
    return std::nullopt;
  }
  const UICamera* camera = UICamera::FindFor(object);
  if (!camera) {
    Say(why, "no UI camera sees " + object.name());
    return std::nullopt;
  }
  const Vector2 at = camera->WorldToScreen(object.transform()->TransformPoint(box->center));
  // The right and top edges are outside: on a screen 800 wide, x = 799.5 passes and x = 800 does
  // not.
  if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(Screen::width()) ||
      at.y >= static_cast<float>(Screen::height())) {
    Say(why, object.name() + " is off the screen");
    return std::nullopt;
  }
  const SceneObject* hit = camera->Raycast(at);
  // Compared by identity, so a hit on the object's own child or parent also counts as covered.
  if (hit != &object) {
    Say(why, object.name() + " is covered by " + (hit ? PathOf(*hit) : std::string("nothing that takes touches")));
    return std::nullopt;
  }
  return at;
}

UITapper::UITapper(World& world) : world_(world) {
  // own_ stays null when an input system is already current, and the destructor then removes
  // nothing.
  if (InputSystem::Current()) return;
  own_ = std::make_unique<InputSystem>();
  world_.AddSystem(own_.get());
}

UITapper::~UITapper() {
  // The world was given a raw pointer, so it must drop it here, before own_ frees the system.
  if (own_) world_.RemoveSystem(own_.get());
}

bool UITapper::Tap(const SceneObject& object, std::string* why) {
  const std::optional<Vector2> at = TapPoint(object, why);
  if (!at) return false;
  // A press and a release queued in one frame play over two, as a quick finger's do.
  Input::QueueMouseMove(*at);
  Input::QueueTouch(0, TouchPhase::Began, *at);
  Input::QueueTouch(0, TouchPhase::Ended, *at);
  return true;
}

}  // namespace hm
