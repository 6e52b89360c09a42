#pragma once
// The desktop front end: an SDL2 window (resizable, 1280 x 720 by default) with an OpenGL 3.3 core
// context, vertical sync (or a 60 fps cap when sync is off or refused). Each frame it turns window
// events into the World's application callbacks (focus, pause on minimise, quit on close) and
// mouse, keyboard and text events into the input queue (the left button is touch 0).
// It installs an InputSystem and a RenderSystem on the World when it has none and gives the
// RenderSystem the GL back end; closing puts the null back end back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AppHost.h"

namespace hm {

class InputSystem;
class RenderSystem;

struct DesktopWindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Hollowmark";
  bool capFrameRate = true;  // without vsync, hold frames at 60 a second (benchmarks turn it off)
};

class DesktopWindow final : public AppFrontEnd {
 public:
  explicit DesktopWindow(DesktopWindowOptions options = {});
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // A display to open a window on: $DISPLAY or $WAYLAND_DISPLAY set and SDL's video starts.
  // Touches nothing when neither variable is set.
  static bool DisplayAvailable();
  // Whether SDL's video part has been started in this process (headless runs: never).
  static bool VideoStarted();

  bool Open(World& world) override;
  bool BeginFrame(World& world) override;
  void EndFrame(World& world) override;
  void Close(World& world) override;

  // Called after each frame is drawn and before it is shown (`frame` counts from 1); screen
  // captures taken here hold that frame.
  std::function<void(World&, std::int64_t frame)> onFrameDrawn;

 private:
  struct Impl;
  DesktopWindowOptions options_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace hm
