#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/AppHost.h"
#include "engine/core/Log.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/ScreenCapture.h"

namespace {

// Takes "--screenshot PATH" (or "--screenshot=PATH") out of the arguments; the rest are the app's.
bool TakeScreenshotOption(std::vector<std::string>& args, std::string& path, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--screenshot") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "missing value for --screenshot";
        return false;
      }
      path = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      return true;
    }
    if (args[i].starts_with("--screenshot=")) {
      path = args[i].substr(13);
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
      if (path.empty()) error = "empty value for --screenshot";
      return error.empty();
    }
  }
  return true;
}

}  // namespace

// The desktop launcher: a window when a display is present (unless --headless), headless otherwise.
// Headless runs never start SDL's video or touch GL.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string screenshot, error;
  if (!TakeScreenshotOption(args, screenshot, error)) {
    std::fprintf(stderr, "hollowmark: %s\n", error.c_str());
    return 2;
  }
  hm::AppOptionsResult parsed = hm::ParseAppOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hollowmark: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s  --screenshot PATH write a PNG of the last frame (with --frames) or the first\n",
                hm::AppUsage().c_str());
    return 0;
  }
  hm::AppOptions& options = parsed.options;
  if (!options.headless && !hm::DesktopWindow::DisplayAvailable()) {
    hm::LogInfo("no display: running headless");
    options.headless = true;
  }
  if (options.headless) {
    if (!screenshot.empty()) hm::LogWarning("--screenshot needs a window; headless runs draw nothing");
    return hm::RunApp(options, nullptr, nullptr);
  }
  hm::DesktopWindow window;
  if (!screenshot.empty()) {
    const std::int64_t at = options.frames.value_or(1);
    window.onFrameDrawn = [screenshot, at](hm::World&, std::int64_t frame) {
      if (frame == at) hm::ScreenCapture::CaptureScreenshot(screenshot);
    };
  }
  return hm::RunApp(options, &window, nullptr);
}
