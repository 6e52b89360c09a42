#pragma once
// A player's tap on a UI object, for developer roads: a press and a release at the centre of the
// object's touch box on screen, queued to the input, so the UI camera's hit test and the object's
// own "OnClick" answer it as they would a finger. A headless run has no input of its own: the
// tapper installs one on the world for as long as it lives.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math/Vector.h"

namespace hm {

class InputSystem;
class SceneObject;
class World;

// Where a tap on `object` lands (screen pixels, from the bottom-left): the centre of its touch box,
// when that point is on screen and the UI camera's hit test there finds `object` itself. None when
// the object takes no touch or something else would take it; `why` then says which.
std::optional<Vector2> TapPoint(const SceneObject& object, std::string* why = nullptr);

class UITapper {
 public:
  explicit UITapper(World& world);
  ~UITapper();
  UITapper(const UITapper&) = delete;
  UITapper& operator=(const UITapper&) = delete;

  // Queues the press and the release at `object`'s tap point; the input plays them over the next
  // two frames. False, with nothing queued, when the tap would not land on it.
  bool Tap(const SceneObject& object, std::string* why = nullptr);

 private:
  World& world_;
  std::unique_ptr<InputSystem> own_;
};

}  // namespace hm
