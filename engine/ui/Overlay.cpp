/*
 * Keeps one shared state behind the static calls: clients, drawn items and a click. RunPass
 * empties the items, takes the queued click and calls each client's OnGUI, where the control calls
 * append items and may use up the click. A click queued during a pass waits for the next one.
 */
#include "engine/ui/Overlay.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace hm {

namespace {

struct OverlayState {
  std::vector<OverlayClient*> clients;
  std::vector<OverlayItem> items;
  std::optional<Vector2> click;
  std::optional<Vector2> queued;
};

OverlayState& State() {
  static OverlayState state;
  return state;
}

std::int64_t g_lastPassFrame = -1;

}  // namespace

void Overlay::Add(OverlayClient* client) {
  OverlayState& s = State();
  if (std::find(s.clients.begin(), s.clients.end(), client) == s.clients.end()) s.clients.push_back(client);
}

void Overlay::Tick() {
  const std::int64_t frame = Time::frameCount();
  if (frame == g_lastPassFrame) return;
  g_lastPassFrame = frame;
  if (Input::GetMouseButtonUp(0)) {
    const Vector2 m = Input::mousePosition();
    // The mouse's y is flipped to count from the top: with a height of 720, y 700 becomes 20. It
    // must be queued before RunPass to count in this frame.
    QueueClick({m.x, static_cast<float>(Screen::height()) - m.y});
  }
  RunPass();
}

void Overlay::Remove(OverlayClient* client) {
  OverlayState& s = State();
  s.clients.erase(std::remove(s.clients.begin(), s.clients.end(), client), s.clients.end());
}

bool Overlay::Button(Rect rect, std::string_view text) {
  OverlayState& s = State();
  s.items.push_back({OverlayItem::Kind::Button, rect, std::string(text), 0.0f});
  // Where controls overlap, the one declared first takes the click.
  if (s.click && rect.Contains(*s.click)) {
    s.click.reset();  // one click presses one control
    return true;
  }
  return false;
}

void Overlay::Label(Rect rect, std::string_view text) {
  State().items.push_back({OverlayItem::Kind::Label, rect, std::string(text), 0.0f});
}

float Overlay::HorizontalSlider(Rect rect, float value, float min, float max) {
  OverlayState& s = State();
  if (s.click && rect.Contains(*s.click) && rect.width > 0.0f) {
    // The click is applied before the item is stored, so the new value is drawn in this same pass.
    // With x 100, width 200 and range 0..10, a click at 150 gives 2.5, stored as 0.25.
    value = min + (max - min) * (s.click->x - rect.x) / rect.width;
    s.click.reset();
  }
  const float span = max - min;
  const float at = span != 0.0f ? std::clamp((value - min) / span, 0.0f, 1.0f) : 0.0f;
  s.items.push_back({OverlayItem::Kind::Slider, rect, {}, at});
  return value;
}

void Overlay::RunPass() {
  OverlayState& s = State();
  s.items.clear();
  s.click = s.queued;
  s.queued.reset();
  const std::vector<OverlayClient*> clients = s.clients;  // a client may leave during its pass
  for (OverlayClient* client : clients) {
    // The copy may still hold a client removed by an earlier one, so membership is checked again
    // before the pointer is used.
    if (std::find(s.clients.begin(), s.clients.end(), client) != s.clients.end()) client->OnGUI();
  }
  s.click.reset();
}

const std::vector<OverlayItem>& Overlay::Items() { return State().items; }

void Overlay::QueueClick(Vector2 point) { State().queued = point; }

}  // namespace hm
