#pragma once
// Test and headless-runner support: installs an InputSystem on a World and feeds it touches and keys
// the way a player would, one frame at a time through a step function (usually Harness::Step).
#include <functional>
#include <memory>

#include "engine/input/Input.h"

namespace hm {

class InputFeed {
 public:
  // `step` runs one frame; with a Harness: [&h] { h.Step(); }.
  InputFeed(World& world, std::function<void()> step);
  ~InputFeed();
  InputFeed(const InputFeed&) = delete;
  InputFeed& operator=(const InputFeed&) = delete;

  InputSystem& system() { return *system_; }

  // Queue only; the next frame applies them.
  void Down(Vector2 p, int finger = 0) { system_->QueueTouch(finger, TouchPhase::Began, p); }
  void Move(Vector2 p, int finger = 0) { system_->QueueTouch(finger, TouchPhase::Moved, p); }
  void Up(Vector2 p, int finger = 0) { system_->QueueTouch(finger, TouchPhase::Ended, p); }

  // Whole gestures, each running the frames it needs.
  void Tap(Vector2 p, int finger = 0);                       // down, one frame, up, one frame
  void Drag(Vector2 from, Vector2 to, int steps, int finger = 0);  // down, `steps` moves, up
  void PressKey(KeyCode key);                                // down one frame, up the next
  void Type(std::string_view utf8);                          // text for one frame
  void Frame() { step_(); }

 private:
  World& world_;
  std::function<void()> step_;
  std::unique_ptr<InputSystem> system_;
};

}  // namespace hm
