#pragma once
// Screen metrics in pixels. The front end sets them when the window opens or resizes; headless runs
// keep the default 1280 x 720 unless a test sets another size.
namespace hm {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // Sizes below 1 are raised to 1.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace hm
