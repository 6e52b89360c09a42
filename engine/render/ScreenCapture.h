#pragma once
// Pictures of the drawn frame. Call at the end of a frame (after the render phase, e.g. from a
// routine waiting for the end of the frame), before the window presents it. Headless runs have no
// picture: the calls log a warning and give none / false.
#include <filesystem>
#include <memory>

namespace hm {

class Texture2D;

class ScreenCapture {
 public:
  // The whole screen, rows bottom-up; null headless.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
  // The screen as a PNG file: a relative name goes into the data folder. False when there is no
  // picture or the file cannot be written (logged).
  static bool CaptureScreenshot(const std::filesystem::path& fileName);
};

}  // namespace hm
