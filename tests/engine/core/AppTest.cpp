// Command-line options and application paths.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/AppHost.h"
#include "engine/core/AppPaths.h"
#include "engine/core/World.h"

namespace hm {
namespace {

TEST(AppOptions, ParsesEveryOption) {
  const AppOptionsResult r = ParseAppOptions({"--headless", "--frames", "300", "--fixed-dt", "0.0166667",
                                              "--seed=7", "--data", "/tmp/d", "--content", "/tmp/c"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 300);
  EXPECT_FLOAT_EQ(r.options.fixedDelta, 0.0166667f);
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
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
}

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
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", "/xdg", 1);
  EXPECT_EQ(AppPaths::DefaultDataDir(), std::filesystem::path("/xdg/hollowmark"));
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/home/x", 1);
  EXPECT_EQ(AppPaths::DefaultDataDir(), std::filesystem::path(std::getenv("HOME")) / ".local/share/hollowmark");
  if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");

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
  std::filesystem::remove_all(dir);
  AppOptions o;
  o.headless = true;
  o.frames = 5;
  o.dataDir = dir;
  static FrameCounter counter;
  counter.frames = 0;
  const int code = RunApp(o, nullptr, [](World& w, const AppOptions&) { w.AddSystem(&counter); });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(counter.frames, 5);
  EXPECT_TRUE(std::filesystem::exists(dir / "hollowmark.log"));
}

}  // namespace
}  // namespace hm
