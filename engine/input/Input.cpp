/*
 * Turns queued raw events into input state that holds for one frame. Update first ages the touches
 * of the last frame and clears the one-frame state, then applies the queue in order. An event that
 * would hide a change made in the same frame waits for the next one, so a quick press and release
 * are both seen. The static Input functions read from and queue to the current InputSystem, and
 * give empty or false answers when there is none.
 */
#include "engine/input/Input.h"

#include <algorithm>


namespace hm {
namespace {
InputSystem* g_current = nullptr;
const std::vector<Touch> kNoTouches;
}  // namespace

// The newest system becomes current and gives the place back to the previous one when destroyed,
// so systems must be destroyed in reverse order of creation.
InputSystem::InputSystem() : previous_(g_current) { g_current = this; }

InputSystem::~InputSystem() {
  if (g_current == this) g_current = previous_;
}

InputSystem* InputSystem::Current() { return g_current; }

void InputSystem::OnInput(World& world) { Update(world.realtimeSinceStartup()); }

// Held keys are dropped without a key-up, and events still waiting in the queue are lost.
void InputSystem::Reset() {
  queue_.clear();
  tracks_.clear();
  touches_.clear();
  held_.clear();
  down_.clear();
  up_.clear();
  text_.clear();
  scroll_ = 0.0f;
  lastTap_ = {};
}

void InputSystem::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  if (phase == TouchPhase::Stationary) return;  // implied by the absence of events
  Raw raw{Raw::Kind::Touch};
  raw.finger = fingerId;
  raw.phase = phase;
  raw.position = position;
  queue_.push_back(std::move(raw));
}

void InputSystem::QueueKey(KeyCode key, bool down) {
  Raw raw{Raw::Kind::Key};
  raw.key = key;
  raw.down = down;
  queue_.push_back(std::move(raw));
}

void InputSystem::QueueText(std::string_view utf8) {
  Raw raw{Raw::Kind::Text};
  raw.text = std::string(utf8);
  queue_.push_back(std::move(raw));
}

void InputSystem::QueueScroll(float amount) {
  Raw raw{Raw::Kind::Scroll};
  raw.amount = amount;
  queue_.push_back(std::move(raw));
}

void InputSystem::QueueMouseMove(Vector2 position) {
  Raw raw{Raw::Kind::MouseMove};
  raw.position = position;
  queue_.push_back(std::move(raw));
}

// The pointer goes into tracks_ and must not be used after a track is added or removed.
InputSystem::TouchTrack* InputSystem::Track(int finger) {
  for (TouchTrack& t : tracks_) {
    if (t.touch.fingerId == finger) return &t;
  }
  return nullptr;
}

// Ended touches leave; the others stand still until an event moves them.
void InputSystem::AgeTouches(double now) {
  std::erase_if(tracks_, [](const TouchTrack& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (TouchTrack& t : tracks_) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = {};
    // For a resting finger this is the time since its last event, so it grows from frame to frame.
    t.touch.deltaTime = static_cast<float>(now - t.lastChange);
    t.beganThisFrame = false;
    t.endedThisFrame = false;
  }
}

// Returns false when the event must wait for the next frame, and true when it is used up, even if
// it changed nothing.
bool InputSystem::ApplyTouch(const Raw& raw, double now) {
  TouchTrack* t = Track(raw.finger);
  if (raw.phase == TouchPhase::Began) {
    // The old touch must show its end for this frame; AgeTouches removes it before the new began
    // is tried again.
    if (t && t->endedThisFrame) return false;
    if (t) {
      // A second began without an end: the platform lost the release; treat it as a move.
      Raw move = raw;
      move.phase = TouchPhase::Moved;
      return ApplyTouch(move, now);
    }
    TouchTrack fresh;
    fresh.touch.fingerId = raw.finger;
    fresh.touch.position = raw.position;
    fresh.touch.phase = TouchPhase::Began;
    // A touch that begins soon enough after the last release and close enough to it raises the
    // count: the second tap gives 2, the third 3. A slow or distant one starts again at 1.
    const bool repeat = lastTap_.time >= 0.0 && now - lastTap_.time <= kTapInterval &&
                        Vector2::Distance(lastTap_.position, raw.position) <= kTapDistance;
    fresh.touch.tapCount = repeat ? lastTap_.count + 1 : 1;
    fresh.lastChange = now;
    fresh.beganThisFrame = true;
    tracks_.push_back(fresh);
    return true;
  }
  if (!t) return true;  // a move or an end for a finger we never saw: nothing to update
  if (t->endedThisFrame) return false;
  Touch& touch = t->touch;
  // Moves within a frame add up: from x 10 to 14 and then 15 gives a delta of 4, then 5.
  touch.deltaPosition = touch.deltaPosition + (raw.position - touch.position);
  touch.position = raw.position;
  touch.deltaTime = static_cast<float>(now - t->lastChange);
  t->lastChange = now;
  if (raw.phase == TouchPhase::Moved) {
    // A finger that lands and moves in one frame stays Began, with its position brought up to
    // date, so the start of the touch is not hidden.
    if (!t->beganThisFrame) touch.phase = TouchPhase::Moved;
    return true;
  }
  if (t->beganThisFrame) return false;  // show the began for one frame first
  touch.phase = raw.phase;
  t->endedThisFrame = true;
  // A canceled touch does not count as a tap. The time and place are those of the release, so the
  // tap interval runs from release to next press.
  if (raw.phase == TouchPhase::Ended) lastTap_ = {touch.position, now, touch.tapCount};
  return true;
}

void InputSystem::ApplyKey(const Raw& raw) {
  if (raw.down) {
    // A repeated down for a key already held does not show as a new press, and an up for a key not
    // held is ignored.
    if (!held_.contains(raw.key)) down_.insert(raw.key);
    held_.insert(raw.key);
  } else if (held_.erase(raw.key) > 0) {
    up_.insert(raw.key);
  }
}

void InputSystem::Update(double now) {
  // Must come before the queue is read: it removes ended tracks and clears the began marks, which
  // lets the events held back last frame go through.
  AgeTouches(now);
  down_.clear();
  up_.clear();
  text_.clear();
  scroll_ = 0.0f;
  waiting_.clear();
  std::unordered_set<int> blockedFingers;
  std::unordered_set<KeyCode> blockedKeys;
  for (Raw& raw : queue_) {
    switch (raw.kind) {
      case Raw::Kind::Touch:
        // Once one event of a finger waits, the later ones wait behind it to keep their order.
        if (blockedFingers.contains(raw.finger) || !ApplyTouch(raw, now)) {
          blockedFingers.insert(raw.finger);
          waiting_.push_back(std::move(raw));
        } else if (raw.finger == 0) {
          // The mouse follows finger 0, and only once its event is applied, so position and touch
          // state agree.
          mouse_ = raw.position;
        }
        break;
      // With down, up, down in one frame, the first down applies and the other two wait. The next
      // frame then shows both an up and a down for the key.
      case Raw::Kind::Key:
        // A key pressed and released within one frame shows its down now and its up next frame.
        if (blockedKeys.contains(raw.key) || (!raw.down && down_.contains(raw.key))) {
          blockedKeys.insert(raw.key);
          waiting_.push_back(std::move(raw));
        } else {
          ApplyKey(raw);
        }
        break;
      case Raw::Kind::Text: text_ += raw.text; break;
      case Raw::Kind::Scroll: scroll_ += raw.amount; break;
      case Raw::Kind::MouseMove: mouse_ = raw.position; break;
    }
  }
  // The held-back events become the front of the next frame's queue, ahead of anything queued
  // later. The used ones land in waiting_, which the next Update clears.
  queue_.swap(waiting_);
  touches_.clear();
  touches_.reserve(tracks_.size());
  // Touches stay in the order they began, so an index shifts when an earlier finger leaves; follow
  // a finger by its fingerId.
  for (const TouchTrack& t : tracks_) touches_.push_back(t.touch);
}

// --- Input ---

int Input::touchCount() { return g_current ? static_cast<int>(g_current->touches().size()) : 0; }

// An index out of range gives a default Touch instead of reading past the list.
Touch Input::GetTouch(int index) {
  if (!g_current || index < 0 || index >= touchCount()) return {};
  return g_current->touches()[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return g_current ? g_current->touches() : kNoTouches; }
bool Input::GetKey(KeyCode key) { return g_current && g_current->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return g_current && g_current->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return g_current && g_current->GetKeyUp(key); }

namespace {
// Finger 0 doubles as mouse button 0. The pointer goes into the current touch list, which the next
// Update rebuilds.
const Touch* MouseTouch() {
  if (!g_current) return nullptr;
  for (const Touch& t : g_current->touches()) {
    if (t.fingerId == 0) return &t;
  }
  return nullptr;
}
}  // namespace

bool Input::GetMouseButton(int button) { return button == 0 && MouseTouch() != nullptr; }

bool Input::GetMouseButtonDown(int button) {
  // Other buttons have no touch behind them, so they never report a press.
  const Touch* t = button == 0 ? MouseTouch() : nullptr;
  return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
  const Touch* t = button == 0 ? MouseTouch() : nullptr;
  return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vector2 Input::mousePosition() { return g_current ? g_current->mousePosition() : Vector2{}; }
bool Input::mousePresent() { return g_current && g_current->mousePresent(); }
std::string Input::inputString() { return g_current ? g_current->inputString() : std::string(); }
float Input::scrollDelta() { return g_current ? g_current->scrollDelta() : 0.0f; }

// Without a current system, queued input is dropped, not kept for a later one.
void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
  if (g_current) g_current->QueueTouch(fingerId, phase, position);
}
void Input::QueueKey(KeyCode key, bool down) {
  if (g_current) g_current->QueueKey(key, down);
}
void Input::QueueText(std::string_view utf8) {
  if (g_current) g_current->QueueText(utf8);
}
void Input::QueueScroll(float amount) {
  if (g_current) g_current->QueueScroll(amount);
}
void Input::QueueMouseMove(Vector2 position) {
  if (g_current) g_current->QueueMouseMove(position);
}

}  // namespace hm
