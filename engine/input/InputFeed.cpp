/*
 * Owns an InputSystem that stays registered with the World for the feed's lifetime, and plays
 * gestures by queueing raw events and then running a frame, so a press and its release land in
 * different frames.
 */
#include "engine/input/InputFeed.h"

namespace hm {

InputFeed::InputFeed(World& world, std::function<void()> step)
    : world_(world), step_(std::move(step)), system_(std::make_unique<InputSystem>()) {
  world_.AddSystem(system_.get());
}

InputFeed::~InputFeed() { world_.RemoveSystem(system_.get()); }

void InputFeed::Tap(Vector2 p, int finger) {
  Down(p, finger);
  step_();
  Up(p, finger);
  step_();
}

void InputFeed::Drag(Vector2 from, Vector2 to, int steps, int finger) {
  Down(from, finger);
  step_();
  for (int i = 1; i <= steps; ++i) {
    // t ends at exactly 1: four steps move to 25, 50, 75 and 100 percent.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Move(from + (to - from) * t, finger);
    step_();
  }
  Up(to, finger);
  step_();
}

void InputFeed::PressKey(KeyCode key) {
  system_->QueueKey(key, true);
  step_();
  system_->QueueKey(key, false);
  step_();
}

void InputFeed::Type(std::string_view utf8) {
  system_->QueueText(utf8);
  step_();
}

}  // namespace hm
