#pragma once
// An immediate-mode overlay for developer tools: every pass, each client declares its controls
// (buttons, labels, sliders) in screen pixels from the top-left corner; a button answers true on the
// pass in which a click was released inside it. Clients call Tick from their LateUpdate: the first
// call of a frame runs the pass for all, so it is laid out headless too; the items of the last pass
// are what a renderer draws on top of all.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Rect.h"

namespace hm {

class OverlayClient {
 public:
  virtual ~OverlayClient() = default;
  virtual void OnGUI() = 0;
};

struct OverlayItem {
  enum class Kind { Button, Label, Slider };
  Kind kind = Kind::Label;
  Rect rect;
  std::string text;
  float value = 0.0f;  // sliders: 0..1 along the track
};

class Overlay {
 public:
  // Clients take part in the passes while added (OnEnable / OnDisable).
  static void Add(OverlayClient* client);
  static void Remove(OverlayClient* client);

  // Declared from OnGUI.
  static bool Button(Rect rect, std::string_view text);
  static void Label(Rect rect, std::string_view text);
  static float HorizontalSlider(Rect rect, float value, float min, float max);

  // Runs the pass once per frame, with the mouse click released this frame.
  static void Tick();
  // One pass: the click released since the last pass (if any) is offered to the controls.
  static void RunPass();
  static const std::vector<OverlayItem>& Items();
  // Tests and input feeds: a click at a point (top-left pixels) for the next pass.
  static void QueueClick(Vector2 point);
};

}  // namespace hm
