#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSetup.h"
#include "engine/core/AppHost.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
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

// Takes every "FLAG VALUE" pair out of the arguments, handing each value to `take`, which answers
// false when it cannot play it (a missing value is handed over empty).
template <class Take>
bool TakeRepeated(std::vector<std::string>& args, std::string_view flag, Take take) {
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] != flag) {
      ++i;
      continue;
    }
    if (!take(i + 1 < args.size() ? args[i + 1] : std::string())) return false;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  }
  return true;
}

// Captures along the way: "--capture PATH@FRAME", repeatable (a PNG after frame FRAME is drawn).
struct Capture {
  std::string path;
  std::int64_t frame = 0;
};

bool TakeCaptureOptions(std::vector<std::string>& args, std::vector<Capture>& captures, std::string& error) {
  return TakeRepeated(args, "--capture", [&](const std::string& value) {
    const std::size_t at = value.rfind('@');
    char tail = 0;
    long long frame = 0;
    if (at == std::string::npos || at == 0 || std::sscanf(value.c_str() + at + 1, "%lld%c", &frame, &tail) != 1 ||
        frame < 1) {
      error = "bad value for --capture (PATH@FRAME: a PNG path and a frame from 1)";
      return false;
    }
    captures.push_back({value.substr(0, at), frame});
    return true;
  });
}

// Left clicks to play into the window: "--click X,Y@FRAME", repeatable (window pixels from the
// top-left; the button goes down after frame FRAME is drawn and up after the next one).
struct Click {
  float x = 0, y = 0;
  std::int64_t frame = 0;
};

bool TakeClickOptions(std::vector<std::string>& args, std::vector<Click>& clicks, std::string& error) {
  return TakeRepeated(args, "--click", [&](const std::string& value) {
    Click c;
    char tail = 0;
    long long frame = 0;
    if (std::sscanf(value.c_str(), "%f,%f@%lld%c", &c.x, &c.y, &frame, &tail) != 3 || frame < 1) {
      error = "bad value for --click (X,Y@FRAME: window pixels from the top-left, a frame from 1)";
      return false;
    }
    c.frame = frame;
    clicks.push_back(c);
    return true;
  });
}

// Drags to play into the window: "--drag X1,Y1-X2,Y2@FRAME", repeatable. The button goes down at
// the first point after frame FRAME, the pointer moves in even steps to the second over
// kDragFrames frames and the button comes up there on the next one.
constexpr std::int64_t kDragFrames = 12;

struct Drag {
  hm::Vector2 from, to;
  std::int64_t frame = 0;
};

bool TakeDragOptions(std::vector<std::string>& args, std::vector<Drag>& drags, std::string& error) {
  return TakeRepeated(args, "--drag", [&](const std::string& value) {
    Drag d;
    char tail = 0;
    long long frame = 0;
    if (std::sscanf(value.c_str(), "%f,%f-%f,%f@%lld%c", &d.from.x, &d.from.y, &d.to.x, &d.to.y, &frame, &tail) != 5 ||
        frame < 1) {
      error = "bad value for --drag (X1,Y1-X2,Y2@FRAME: window pixels from the top-left, a frame from 1)";
      return false;
    }
    d.frame = frame;
    drags.push_back(d);
    return true;
  });
}

// "--window-size WxH": the window's size, or the screen a headless run lays out on.
bool TakeWindowSizeOption(std::vector<std::string>& args, int& width, int& height, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--window-size") continue;
    char tail = 0;
    if (i + 1 >= args.size() || std::sscanf(args[i + 1].c_str(), "%dx%d%c", &width, &height, &tail) != 2 ||
        width < 64 || height < 64 || width > 8192 || height > 8192) {
      error = "bad value for --window-size (WxH in pixels, 64 to 8192 each)";
      return false;
    }
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    return true;
  }
  return true;
}

// Window pixels from the top-left to the input's screen pixels from the bottom-left.
hm::Vector2 FromTop(hm::Vector2 window) { return {window.x, static_cast<float>(hm::Screen::height()) - window.y}; }

void PlayDrag(const Drag& drag, std::int64_t frame) {
  const std::int64_t step = frame - drag.frame;
  if (step < 0 || step > kDragFrames + 1) return;
  const float t = static_cast<float>(std::min(step, kDragFrames)) / static_cast<float>(kDragFrames);
  const hm::Vector2 at = FromTop({drag.from.x + (drag.to.x - drag.from.x) * t, drag.from.y + (drag.to.y - drag.from.y) * t});
  const hm::TouchPhase phase =
      step == 0 ? hm::TouchPhase::Began : step > kDragFrames ? hm::TouchPhase::Ended : hm::TouchPhase::Moved;
  hm::Input::QueueMouseMove(at);
  hm::Input::QueueTouch(0, phase, at);
}

}  // namespace

// The desktop launcher: a window when a display is present (unless --headless), headless otherwise.
// Headless runs never start SDL's video or touch GL.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string screenshot, error;
  std::vector<Click> clicks;
  std::vector<Drag> drags;
  std::vector<Capture> captures;
  int width = 1280, height = 720;
  GameOptions game;
  if (!TakeScreenshotOption(args, screenshot, error) || !TakeClickOptions(args, clicks, error) ||
      !TakeDragOptions(args, drags, error) || !TakeCaptureOptions(args, captures, error) || !TakeWindowSizeOption(args, width, height, error) ||
      !TakeGameOptions(args, game, error)) {
    std::fprintf(stderr, "hollowmark: %s\n", error.c_str());
    return 2;
  }
  SetGameOptions(game);
  hm::AppOptionsResult parsed = hm::ParseAppOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hollowmark: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s%s  --screenshot PATH write a PNG of the last frame (with --frames) or the first\n"
                "  --click X,Y@F     click at window pixels X,Y (from the top-left) after frame F (repeatable)\n"
                "  --drag X1,Y1-X2,Y2@F  press at X1,Y1 after frame F, move to X2,Y2 over 12 frames, release (repeatable)\n"
                "  --capture PATH@F  write a PNG of frame F (repeatable)\n"
                "  --window-size WxH the window's size (headless: the screen laid out on), 1280x720 by default\n",
                hm::AppUsage().c_str(), GameUsage().c_str());
    return 0;
  }
  hm::AppOptions& options = parsed.options;
  if (!options.headless && !hm::DesktopWindow::DisplayAvailable()) {
    hm::LogInfo("no display: running headless");
    options.headless = true;
  }
  if (options.headless) {
    hm::Screen::SetSize(width, height);
    if (!screenshot.empty() || !captures.empty()) {
      hm::LogWarning("--screenshot and --capture need a window; headless runs draw nothing");
    }
    return hm::RunApp(options, nullptr, &GameSetup);
  }
  hm::DesktopWindowOptions windowOptions;
  windowOptions.width = width;
  windowOptions.height = height;
  hm::DesktopWindow window(windowOptions);
  const std::int64_t shotFrame = options.frames.value_or(1);
  window.onFrameDrawn = [screenshot, shotFrame, clicks, drags, captures](hm::World&, std::int64_t frame) {
    for (const Drag& drag : drags) PlayDrag(drag, frame);
    for (const Click& click : clicks) {
      if (frame != click.frame && frame != click.frame + 1) continue;
      const hm::Vector2 at = FromTop({click.x, click.y});
      hm::Input::QueueMouseMove(at);
      hm::Input::QueueTouch(0, frame == click.frame ? hm::TouchPhase::Began : hm::TouchPhase::Ended, at);
    }
    if (!screenshot.empty() && frame == shotFrame) hm::ScreenCapture::CaptureScreenshot(screenshot);
    for (const Capture& capture : captures) {
      if (frame == capture.frame) hm::ScreenCapture::CaptureScreenshot(capture.path);
    }
  };
  return hm::RunApp(options, &window, &GameSetup);
}
