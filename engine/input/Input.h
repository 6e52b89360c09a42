#pragma once
// The input state of one frame: touches (the mouse's left button is touch 0), keys and typed text.
// Platform code pushes raw events into a queue at any time (Input::QueueTouch / QueueKey / QueueText);
// the World's input phase (InputSystem::OnInput) turns the queue into this frame's state, so every
// component sees the same touches for the whole frame.
//
// Screen positions are in pixels, origin at the bottom-left corner, y up.
// A finger takes at most one began and one ended per frame: a press and release that arrive within
// one frame show as Began this frame and Ended the next, so no tap is lost.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/math/Vector.h"

namespace hm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;   // movement since the previous frame
  float deltaTime = 0.0f;  // real seconds since this touch last changed
  int tapCount = 1;        // quick repeated taps near the same spot count up
  TouchPhase phase = TouchPhase::Began;
};

// Keys the game asks for; the platform layer maps its own codes onto these.
enum class KeyCode : std::uint16_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,  // also the Android back key
  Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow,
  Home = 278, End,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift = 304, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};

// Owns the queue and the state; the newest live one is what Input reads. Add it to the World
// (World::AddSystem) so its OnInput runs once per frame.
class InputSystem : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* Current();

  void OnInput(World& world) override;
  // Applies the queue now (what OnInput does), with the given real time in seconds.
  void Update(double realTime);

  // --- raw events ---
  void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  void QueueKey(KeyCode key, bool down);
  void QueueText(std::string_view utf8);
  void QueueScroll(float amount);
  void QueueMouseMove(Vector2 position);
  // Drops the queue and all state (focus lost, tests).
  void Reset();

  // --- state of this frame ---
  const std::vector<Touch>& touches() const { return touches_; }
  bool GetKey(KeyCode key) const { return held_.contains(key); }
  bool GetKeyDown(KeyCode key) const { return down_.contains(key); }
  bool GetKeyUp(KeyCode key) const { return up_.contains(key); }
  const std::string& inputString() const { return text_; }
  float scrollDelta() const { return scroll_; }
  Vector2 mousePosition() const { return mouse_; }
  // A mouse drives the pointer (a desktop window). Without one the pointer is only where a finger
  // last was, and a lifted finger hovers nothing, as on a phone. A device fact: Reset keeps it.
  void SetMousePresent(bool present) { mousePresent_ = present; }
  bool mousePresent() const { return mousePresent_; }

  // Taps closer than this (pixels and real seconds) to the previous one add to its tap count.
  static constexpr float kTapDistance = 40.0f;
  static constexpr double kTapInterval = 0.3;

 private:
  struct Raw {
    enum class Kind { Touch, Key, Text, Scroll, MouseMove } kind;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    KeyCode key = KeyCode::None;
    bool down = false;
    float amount = 0.0f;
    std::string text;
  };
  struct TouchTrack {
    Touch touch;
    double lastChange = 0.0;
    bool beganThisFrame = false;
    bool endedThisFrame = false;
  };
  struct LastTap {
    Vector2 position;
    double time = -1.0;
    int count = 0;
  };

  void AgeTouches(double now);
  bool ApplyTouch(const Raw& raw, double now);  // false: must wait for the next frame
  void ApplyKey(const Raw& raw);
  TouchTrack* Track(int finger);

  InputSystem* previous_;
  std::vector<Raw> queue_;
  std::vector<Raw> waiting_;  // Update's scratch, kept to spare an allocation every frame
  std::vector<TouchTrack> tracks_;
  std::vector<Touch> touches_;
  std::unordered_set<KeyCode> held_, down_, up_;
  std::string text_;
  float scroll_ = 0.0f;
  Vector2 mouse_;
  bool mousePresent_ = false;
  LastTap lastTap_;
};

// The current InputSystem's state and queue, read the way the game's design names it. With no
// InputSystem every query answers "nothing" and queued events are dropped.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);  // a default Touch when out of range
  static const std::vector<Touch>& touches();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // The back key (Escape on desktops, the back button on Android) went down this frame.
  static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }
  // The mouse as touch 0: button 0 only.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static bool mousePresent();
  static std::string inputString();
  static float scrollDelta();

  static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  static void QueueKey(KeyCode key, bool down);
  static void QueueText(std::string_view utf8);
  static void QueueScroll(float amount);
  static void QueueMouseMove(Vector2 position);
};

}  // namespace hm
