/*
 * Holds one process-wide set of metrics plus a single pending resolution request that the window
 * front end collects by polling.
 */
#include "engine/input/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/ViewChanges.h"

namespace hm {
namespace {
struct Metrics {
  int width = 1280;
  int height = 720;
  float dpi = 96.0f;
  bool fullScreen = false;
  std::optional<Screen::Resolution> request;
};
Metrics& State() {
  static Metrics m;
  return m;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetSize(int width, int height) {
  const int w = std::max(1, width), h = std::max(1, height);
  // An unchanged size returns early, so NoteViewChange runs only for a real change.
  if (w == State().width && h == State().height) return;
  State().width = w;
  State().height = h;
  NoteViewChange();
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  SetSize(width, height);
  State().fullScreen = fullScreen;
  // Reads the size back after clamping, so a width of 0 is requested as 1. A second call before
  // pickup replaces the first.
  State().request = Resolution{State().width, State().height, fullScreen};
}

std::optional<Screen::Resolution> Screen::TakeResolutionRequest() {
  // Clears the slot while reading it, so each request is handed out once.
  return std::exchange(State().request, std::nullopt);
}

}  // namespace hm
