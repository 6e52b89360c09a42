/*
 * Turns the command line into AppOptions and runs a World frame by frame until a frame limit, a
 * quit request or the front end ends it. RunApp fixes the order: paths and log file, then random
 * seeds, then the wall clock, and only then the World and its setup, so that everything the World
 * touches is already in place. RunHeadless and RunWindowed own the loops. When the frame delta is
 * fixed, both go through FixedStepper, which moves the clocks and the World together.
 */
#include "engine/core/AppHost.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/core/AppPaths.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace hm {
namespace {

// Succeeds only if the entire text is one number: "12x" stops before the end and fails, as do an
// empty string, a leading space and a leading plus sign. A value too large for T fails as well and
// leaves `out` as it was.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// A cursor over the arguments, shared with the loop in ParseAppOptions. When Value takes the next
// argument it advances `i`, so the loop's own increment then skips past that value.
struct OptionParser {
  const std::vector<std::string>& args;
  std::size_t i = 0;
  std::string error;

  // The value of option `name`: the next argument, or the part after '=' when `inlineValue` is set.
  bool Value(const std::string& name, const std::string* inlineValue, std::string& out) {
    // The next argument is taken whatever it looks like: `--data --paced` makes `--paced` the
    // folder name.
    if (inlineValue) { out = *inlineValue; }
    else if (i + 1 < args.size()) { out = args[++i]; }
    else { error = "missing value for " + name; return false; }
    if (out.empty()) { error = "empty value for " + name; return false; }
    return true;
  }
};

}  // namespace

std::string AppUsage() {
  return "usage: hollowmark [options]\n"
         "  --headless        run without a window\n"
         "  --frames N        stop after N frames\n"
         "  --fixed-dt S      seconds per frame (default when headless 0.0166667; windowed: real time)\n"
         "  --paced           headless frames wait for the wall clock (outside servers answer in time);\n"
         "                    unpaced, the time of day moves with the frames\n"
         "  --seed N          seed of every generator; headless or with --fixed-dt also a fixed clock\n"
         "  --data DIR        data folder (profile, log); default $XDG_DATA_HOME/hollowmark\n"
         "  --content DIR     content folder; default the installed or source content/\n"
         "  --help            this text\n";
}

// Parsing stops at the first error, and options read up to then stay in the result, so a caller
// has to look at `error` before using them.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
  AppOptionsResult result;
  AppOptions& o = result.options;
  OptionParser p{args, 0, {}};
  for (; p.i < args.size() && p.error.empty(); ++p.i) {
    std::string name = args[p.i];
    std::string inlineValue;
    bool hasInline = false;
    // Only the first '=' splits, so `--data=a=b` has the value `a=b`. Names with a single dash are
    // not split, which leaves `-h=1` to be reported as unknown.
    if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasInline = true;
    }
    const std::string* iv = hasInline ? &inlineValue : nullptr;
    std::string value;
    const bool takesValue = name == "--frames" || name == "--fixed-dt" || name == "--seed" ||
                            name == "--data" || name == "--content";
    if (!takesValue && hasInline) {
      p.error = "option " + name + " takes no value";
    } else if (name == "--headless") {
      o.headless = true;
    } else if (name == "--paced") {
      o.paced = true;
    } else if (name == "--help" || name == "-h") {
      o.help = true;
    } else if (name == "--frames") {
      std::int64_t n = 0;
      // When Value fails, the && skips the number check and its more exact message survives. Zero
      // is accepted and means a run without any frame.
      if (p.Value(name, iv, value) && (!ParseNumber(value, n) || n < 0)) {
        p.error = "bad value for --frames: '" + value + "' (a whole number, 0 or more)";
      }
      o.frames = n;
    } else if (name == "--fixed-dt") {
      float s = 0;
      // from_chars also reads "nan", and NaN would slip through both range comparisons, hence the
      // isfinite test.
      if (p.Value(name, iv, value) && (!ParseNumber(value, s) || !std::isfinite(s) || s <= 0.0f || s > 1.0f)) {
        p.error = "bad value for --fixed-dt: '" + value + "' (seconds, above 0 and at most 1)";
      }
      o.fixedDelta = s;
      o.fixedDeltaSet = true;
    } else if (name == "--seed") {
      std::uint32_t n = 0;
      // from_chars takes no minus sign for an unsigned type, so "-1" is refused and does not wrap
      // to a large seed.
      if (p.Value(name, iv, value) && !ParseNumber(value, n)) {
        p.error = "bad value for --seed: '" + value + "' (a whole number from 0 to 4294967295)";
      }
      o.seed = n;
    } else if (name == "--data") {
      if (p.Value(name, iv, value)) o.dataDir = value;
    } else if (name == "--content") {
      if (p.Value(name, iv, value)) o.contentDir = value;
    } else if (name.starts_with("-")) {
      p.error = "unknown option '" + name + "' (see --help)";
    } else {
      p.error = "unexpected argument '" + name + "' (see --help)";
    }
  }
  result.error = p.error;
  return result;
}

namespace {

// Configure has to run first, as the folder and log file paths below are read from AppPaths.
// Failures here only warn, and the run goes on.
void SetUpPaths(const AppOptions& options) {
  AppPaths::Configure(options.dataDir, options.contentDir);
  std::error_code ec;
  std::filesystem::create_directories(AppPaths::dataDir(), ec);
  if (ec || !SetLogFile(AppPaths::logFile())) {
    LogWarning("cannot write the log file " + AppPaths::logFile().string() + "; logging to stderr only");
  }
  if (!std::filesystem::is_directory(AppPaths::contentDir(), ec)) {
    LogWarning("content folder " + AppPaths::contentDir().string() + " does not exist");
  }
}

// Frames that advance by exactly the fixed delta: the real clock and, in a repeatable run, the wall clock.
class FixedStepper {
 public:
  // The cast is unchecked: the World must have been built with a ManualRealClock. RunApp does that
  // exactly when the run is headless or has --fixed-dt, the same cases in which a stepper is made.
  FixedStepper(World& world, const AppOptions& options, ManualClock* wallClock)
      : world_(world), clock_(static_cast<ManualRealClock&>(world.realClock())), delta_(options.fixedDelta),
        wallClock_(wallClock) {}
  // The clocks move before the World steps, so code run by the step reads the time of the new
  // frame. Without a wall clock here, the time of day is left to the installed source.
  void Step() {
    clock_.Advance(delta_);
    if (wallClock_) wallClock_->AdvanceSeconds(delta_);
    world_.Step(delta_);
  }

 private:
  World& world_;
  ManualRealClock& clock_;
  float delta_;
  ManualClock* wallClock_;
};

std::int64_t RunHeadless(World& world, const AppOptions& options, ManualClock* wallClock) {
  FixedStepper stepper(world, options, wallClock);
  const std::int64_t limit = options.frames.value_or(std::numeric_limits<std::int64_t>::max());
  std::int64_t frames = 0;
  const auto start = std::chrono::steady_clock::now();
  const std::chrono::duration<double> step(options.fixedDelta);
  while (frames < limit && !world.quitRequested()) {
    stepper.Step();
    ++frames;
    if (options.paced) {
      // The deadline is counted from the start, not from the previous frame, so oversleeping does
      // not add up: at 1/60 s, frame 60 is due about one second in. After a slow frame the
      // deadline has already passed and the sleep returns at once, which lets the run catch up.
      std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(step * frames));
    }
  }
  return frames;
}

// Returns the number of frames run, or -1 if the window did not open; in that case Close is not
// called.
std::int64_t RunWindowed(World& world, const AppOptions& options, AppFrontEnd& frontEnd, ManualClock* wallClock) {
  std::int64_t frames = 0;
  const std::int64_t limit = options.frames.value_or(std::numeric_limits<std::int64_t>::max());
  if (!frontEnd.Open(world)) {
    LogError("the window could not be opened");
    return -1;
  }
  std::optional<FixedStepper> stepper;
  if (options.fixedDeltaSet) stepper.emplace(world, options, wallClock);
  // BeginFrame comes last in the condition, so it is not called once the limit is reached or a
  // quit is requested. If it returns false, that frame gets no EndFrame, but Close still follows.
  while (frames < limit && !world.quitRequested() && frontEnd.BeginFrame(world)) {
    if (stepper) stepper->Step();
    else world.Frame();
    frontEnd.EndFrame(world);
    ++frames;
  }
  frontEnd.Close(world);
  return frames;
}

}  // namespace

// The exit code is 0 for help, 1 if the window could not be opened, and otherwise the World's own.
// Help returns before any folder or log file is touched.
int RunApp(const AppOptions& options, AppFrontEnd* frontEnd, AppSetup setup) {
  if (options.help) {
    std::cout << AppUsage();
    return 0;
  }
  SetUpPaths(options);
  const bool headless = options.headless || !frontEnd;
  // This tests whether a seed was given, not its value, so `--seed 0` counts. Seeding precedes the
  // World so that setup code already draws from the seeded generators.
  if (options.seed) {
    Random::Engine().InitState(static_cast<std::int32_t>(*options.seed));
    SystemRandom::SeedDefaults(*options.seed);
  }
  // Game logic reads the time of day through Clock: a repeatable run gets a clock of its own, and
  // so does an unpaced headless run, whose frames outrun the wall clock (a text revealed by the
  // clock would lag the frames and hold what waits on it), starting at the real now.
  std::optional<ManualClock> wallClock;
  // Declared after wallClock so that it is destroyed first, restoring the previous source while
  // the manual clock still exists.
  std::optional<ScopedClock> wallClockInstalled;
  // `--seed 7 --headless` starts at the fixed date, paced or not. `--seed 7` in a window without
  // --fixed-dt meets neither branch and keeps the current source, as does `--headless --paced`
  // without a seed.
  if (options.seed && (headless || options.fixedDeltaSet)) {
    wallClock.emplace(UnixSecondsToTicks(kRepeatableRunStartUnixSeconds));
  } else if (headless && !options.paced) {
    wallClock.emplace(Clock::UtcTicks(), Clock::UtcOffsetTicks());
  }
  if (wallClock) wallClockInstalled.emplace(*wallClock);
  if (!options.headless && !frontEnd) LogInfo("no window front end in this build: running headless");
  LogInfo("hollowmark starting: data " + AppPaths::dataDir().string() + ", content " +
          AppPaths::contentDir().string());

  std::int64_t frames = 0;
  int exitCode = 0;
  {
    // The inner block ends the World's life before the log file is released below and while the
    // manual wall clock is still installed.
    std::unique_ptr<RealClock> clock;
    if (headless || options.fixedDeltaSet) clock = std::make_unique<ManualRealClock>();
    World world(std::move(clock));
    if (setup) setup(world, options);
    ManualClock* wall = wallClock ? &*wallClock : nullptr;
    frames = headless ? RunHeadless(world, options, wall) : RunWindowed(world, options, *frontEnd, wall);
    // A run whose window never opened gets no quit notice. The exit code is read afterwards, so
    // one set during the quit handling still counts.
    if (frames >= 0) world.SendApplicationQuit();
    exitCode = world.exitCode();
  }
  if (frames >= 0) LogInfo("hollowmark stopped after " + std::to_string(frames) + " frames");
  SetLogFile({});
  if (options.seed) SystemRandom::SeedDefaults(std::nullopt);
  return frames < 0 ? 1 : exitCode;
}

}  // namespace hm
