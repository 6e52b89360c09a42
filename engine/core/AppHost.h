#pragma once
// The application's start-up shared by every front end: options, paths, log file, the World and its
// frame loop. A front end (the desktop window) implements AppFrontEnd; headless runs use none.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hm {

class World;

struct AppOptions {
  bool headless = false;
  std::optional<std::int64_t> frames;  // stop after this many frames
  float fixedDelta = 1.0f / 60.0f;     // the headless frame delta
  bool fixedDeltaSet = false;          // --fixed-dt given: windowed frames advance by it too
  bool paced = false;                  // --paced: headless frames keep to the wall clock
  std::optional<std::uint32_t> seed;
  std::filesystem::path dataDir;     // empty: default
  std::filesystem::path contentDir;  // empty: default
  bool help = false;
};

struct AppOptionsResult {
  AppOptions options;
  std::string error;  // non-empty: the message to print (exit code 2)
};

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);  // without argv[0]
std::string AppUsage();

// A window (or any other interactive host). Returning false from BeginFrame ends the run.
class AppFrontEnd {
 public:
  virtual ~AppFrontEnd() = default;
  virtual bool Open(World& world) = 0;
  virtual bool BeginFrame(World& world) = 0;  // pumps platform events
  virtual void EndFrame(World& world) = 0;    // presents
  virtual void Close(World& world) = 0;
};

// Called once the World exists, before the first frame (the game installs its scenes here).
using AppSetup = void (*)(World& world, const AppOptions& options);

// A seeded run with a fixed frame delta repeats itself: its wall clock starts here (2026-01-05
// 12:00 UTC, a Monday) and moves by exactly the frame delta.
inline constexpr std::int64_t kRepeatableRunStartUnixSeconds = 1'767'614'400;

// Runs the application; returns the process exit code. `frontEnd` null, or --headless: headless.
int RunApp(const AppOptions& options, AppFrontEnd* frontEnd, AppSetup setup);

}  // namespace hm
