#include "engine/input/Screen.h"

#include <algorithm>

namespace hm {
namespace {
struct Metrics {
  int width = 1280;
  int height = 720;
  float dpi = 96.0f;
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
  State().width = std::max(1, width);
  State().height = std::max(1, height);
}

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

}  // namespace hm
