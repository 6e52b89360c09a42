// Command-line options and application paths.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/AppHost.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace hm {
namespace {

// Checks how command-line arguments become AppOptions, where the data and log paths come from, and
// how RunApp drives a world for a set number of frames. The run tests add a small EngineSystem in
// the setup callback; it notes what each frame sees, and the test reads it once RunApp has
// returned. Those systems are static, so the callbacks can reach them without captures and they
// outlive the world. Paths, environment, clock and random numbers belong to the process, so the
// tests reset what they compare.
TEST(AppOptions, ParsesEveryOption) {
  // Mixes both spellings on purpose: a value as the next argument, and one joined with an equals
  // sign.
  const AppOptionsResult r = ParseAppOptions({"--headless", "--frames", "300", "--fixed-dt", "0.0166667",
                                              "--seed=7", "--data", "/tmp/d", "--content", "/tmp/c", "--paced"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 300);
  EXPECT_FLOAT_EQ(r.options.fixedDelta, 0.0166667f);
  EXPECT_TRUE(r.options.fixedDeltaSet);
  // The flag tells a step given by the user from the default, which the number alone could not.
  EXPECT_FALSE(ParseAppOptions({"--headless"}).options.fixedDeltaSet);
  EXPECT_TRUE(r.options.paced);
  EXPECT_FALSE(ParseAppOptions({"--headless"}).options.paced);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.contentDir, "/tmp/c");
  EXPECT_TRUE(ParseAppOptions({"--help"}).options.help);
}

struct BadCase {
  std::vector<std::string> args;
  std::string message;
};

class AppOptionsBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(AppOptionsBad, GiveAClearMessage) {
  const AppOptionsResult r = ParseAppOptions(GetParam().args);
  // Looks for part of the text, so a case may give just the start of a message. An empty error
  // would fail too, as no expected message is empty.
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

// "-3" is taken as the value of --frames and refused there, not read as another option. "12x"
// starts with a number but has to be one to its end, "nan" parses as a float yet is no usable
// step, and the seed is too large for 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppOptionsBad,
    ::testing::Values(BadCase{{"--no-such-option"}, "unknown option '--no-such-option'"},
                      BadCase{{"stray"}, "unexpected argument 'stray'"},
                      BadCase{{"--frames"}, "missing value for --frames"},
                      BadCase{{"--frames", "-3"}, "bad value for --frames: '-3'"},
                      BadCase{{"--frames", "12x"}, "bad value for --frames"},
                      BadCase{{"--fixed-dt", "0"}, "bad value for --fixed-dt"},
                      BadCase{{"--fixed-dt", "nan"}, "bad value for --fixed-dt"},
                      BadCase{{"--seed", "99999999999"}, "bad value for --seed"},
                      BadCase{{"--data="}, "empty value for --data"},
                      BadCase{{"--headless=yes"}, "takes no value"}));

TEST(AppPaths, DefaultsFollowXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // A copy, because the pointer from getenv may no longer hold after the setenv calls below.
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(AppPaths::DefaultDataDir(), std::filesystem::path("/xdg/hollowmark"));
  // A relative XDG_DATA_HOME is ignored, so the default falls back to the folder under HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  // Makes sure HOME is set, since the next line builds a path from it and a null pointer there
  // would be undefined behaviour.
  setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/x", 1);
  EXPECT_EQ(AppPaths::DefaultDataDir(), std::filesystem::path(std::getenv("HOME")) / ".local/share/hollowmark");
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");

  // An empty content folder selects the default one, while the data folder given is used as it
  // stands and also holds the log.
  AppPaths::Configure("/data/here", "");
  EXPECT_EQ(AppPaths::dataDir(), std::filesystem::path("/data/here"));
  EXPECT_EQ(AppPaths::logFile(), std::filesystem::path("/data/here/hollowmark.log"));
  EXPECT_EQ(AppPaths::contentDir(), AppPaths::DefaultContentDir());
}

struct FrameCounter : EngineSystem {
  int frames = 0;
  void OnUpdate(World&) override { ++frames; }
};

TEST(AppHost, HeadlessRunStopsAfterItsFramesAndWritesTheLog) {
  const std::filesystem::path dir = std::filesystem::path(HM_TEST_TMP_DIR) / "app-host-run";
  // Clears what an earlier run left, so a log found at the end was written by this one.
  std::filesystem::remove_all(dir);
  AppOptions o;
  o.headless = true;
  o.frames = 5;
  o.dataDir = dir;
  static FrameCounter counter;
  // The static keeps its count if the test is repeated in one process.
  counter.frames = 0;
  const int code = RunApp(o, nullptr, [](World& w, const AppOptions&) { w.AddSystem(&counter); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(counter.frames, 5);
  EXPECT_TRUE(std::filesystem::exists(dir / "hollowmark.log"));
}

// A window that takes its time: without a fixed delta its frames would follow the real clock.
class SlowWindow : public AppFrontEnd {
 public:
  bool Open(World&) override { return true; }
  // Goes on returning true, so the window never asks to close and the run can end only by its
  // frame count. The 3 ms sleep is far from the 250 ms step used below, so deltas taken from the
  // real clock would stand out.
  bool BeginFrame(World&) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return true;
  }
  void EndFrame(World&) override {}
  void Close(World&) override {}
};

struct FrameRecorder : EngineSystem {
  std::vector<float> deltas;
  std::vector<std::int64_t> wallMs;
  std::vector<std::int32_t> draws;
  // Draws one random number a frame, so equal draws in two runs mean the same seed and the same
  // number of draws before each frame.
  void OnUpdate(World&) override {
    deltas.push_back(Time::unscaledDeltaTime());
    wallMs.push_back(Clock::UnixMilliseconds());
    draws.push_back(SystemRandom().Next());
  }
};

TEST(AppHost, ASeededFixedStepRunRepeatsItselfWindowedOrNot) {
  static FrameRecorder recorder;
  const auto run = [](bool windowed) {
    // Starts with empty lists; otherwise the second run would append to the first.
    recorder = FrameRecorder{};
    AppOptions o;
    o.headless = !windowed;
    o.frames = 4;
    o.fixedDelta = 0.25f;
    o.fixedDeltaSet = true;
    o.seed = 9;
    o.dataDir = std::filesystem::path(HM_TEST_TMP_DIR) / "app-host-repeat";
    SlowWindow window;
    EXPECT_EQ(RunApp(o, windowed ? &window : nullptr, [](World& w, const AppOptions&) { w.AddSystem(&recorder); }), 0);
    // Returns a copy, as the next run overwrites the static recorder that first is compared with.
    return recorder;
  };
  const FrameRecorder first = run(true);
  ASSERT_EQ(first.deltas.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(first.deltas[i], 0.25f) << "frame " << i;
    // The clock moves before the systems update: frame 0 sees the start plus 250 ms, frame 3 the
    // start plus 1000 ms.
    EXPECT_EQ(first.wallMs[i], kRepeatableRunStartUnixSeconds * 1000 + 250 * static_cast<std::int64_t>(i + 1));
  }
  // The first run had a window. Repeating it shows that the seed settles the outcome, and the
  // headless run that the window has no part in it.
  for (const bool windowed : {true, false}) {
    const FrameRecorder again = run(windowed);
    EXPECT_EQ(again.draws, first.draws) << (windowed ? "windowed" : "headless");
    EXPECT_EQ(again.wallMs, first.wallMs);
  }
  EXPECT_GT(Clock::UnixSeconds(), kRepeatableRunStartUnixSeconds) << "the system clock is back after the run";
}

// Unseeded headless frames run as fast as they can: the time of day moves with them from the
// real now, frame by frame, and the system clock is back after the run; paced frames keep to it.
TEST(AppHost, AnUnpacedHeadlessRunMovesTheTimeOfDayWithItsFrames) {
  static FrameRecorder recorder;
  recorder = FrameRecorder{};
  AppOptions o;
  o.headless = true;
  o.frames = 3;
  // 100 seconds a frame is far more than the run really takes, so time moved by frames cannot be
  // confused with time that passed.
  o.fixedDelta = 100.0f;
  o.dataDir = std::filesystem::path(HM_TEST_TMP_DIR) / "app-host-unpaced";
  const std::int64_t before = Clock::UnixMilliseconds();
  EXPECT_EQ(RunApp(o, nullptr, [](World& w, const AppOptions&) { w.AddSystem(&recorder); }), 0);
  const std::int64_t after = Clock::UnixMilliseconds();
  ASSERT_EQ(recorder.wallMs.size(), 3u);
  // At least, not exactly: the run takes its starting time a little after before was read. The
  // first frame already includes one full step.
  EXPECT_GE(recorder.wallMs[0], before + 100'000);
  // Two steps lie between the first and third frame, and the difference is exact because the start
  // cancels out.
  EXPECT_EQ(recorder.wallMs[2] - recorder.wallMs[0], 200'000);
  // The third frame stood about 300 seconds ahead of the real time, so a clock still moved by
  // frames would not read less than that.
  EXPECT_LT(after, recorder.wallMs[2]) << "the system clock is back after the run";
}

}  // namespace
}  // namespace hm
