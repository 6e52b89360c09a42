#pragma once
// Screen metrics in pixels. The front end sets them when the window opens or resizes; headless runs
// keep the default 1280 x 720 unless a test sets another size.
#include <optional>

namespace hm {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Sizes below 1 are raised to 1.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);

  // The game's resolution change: the metrics take it at once, and the window front end, when
  // there is one, takes the request on its next frame.
  struct Resolution {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
  };
  static bool fullScreen();
  static void SetResolution(int width, int height, bool fullScreen);
  static std::optional<Resolution> TakeResolutionRequest();
};

}  // namespace hm
