// The smaller device stand-ins: push, crash reports, games service, video, device facts, toasts and
// mail links.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/GamesService.h"
#include "engine/device/PushService.h"
#include "engine/device/UrlOpener.h"
#include "engine/device/VideoPlayer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using namespace hm;

// The handlers capture the local vector by reference while the service outlives the test, so they
// have to be unsubscribed before it ends.
TEST(DevicePush, CheckGivesATokenAndMessagesArrive) {
  PushService& push = PushService::instance();
  std::vector<std::string> seen;
  const auto a = push.dependencyChecked.Subscribe([&](PushDependencyStatus s) {
    seen.push_back(s == PushDependencyStatus::Available ? "ok" : "missing");
  });
  const auto b = push.tokenReceived.Subscribe([&](const std::string& t) { seen.push_back("token:" + t); });
  const auto c = push.messageReceived.Subscribe([&](const PushMessage& m) { seen.push_back(m.title + "|" + m.data.at("k")); });
  // An unavailable service reports only its status, while the second check reports its status and
  // then a token. Two checks and one message thus make four entries.
  push.SetAvailable(false);
  push.CheckDependencies();
  push.SetAvailable(true);
  push.CheckDependencies();
  push.Deliver({"Event", "starts now", {{"k", "v"}}});
  EXPECT_EQ(seen, (std::vector<std::string>{"missing", "ok", "token:" + push.token(), "Event|v"}));
  EXPECT_FALSE(push.token().empty());
  // Offers each of the three tokens to each signal, so every signal gets its own among them.
  for (auto t : {a, b, c}) {
    push.dependencyChecked.Unsubscribe(t);
    push.tokenReceived.Unsubscribe(t);
    push.messageReceived.Unsubscribe(t);
  }
}

TEST(DeviceCrashReporter, ReportsGoToTheLog) {
  test::LogCapture log;
  CrashReporter& crash = CrashReporter::instance();
  // The reporter is shared by the process, so reports left by earlier tests would spoil the count
  // of one.
  crash.Clear();
  crash.Record("bad table row");
  ASSERT_EQ(crash.reports().size(), 1u);
  EXPECT_FALSE(crash.reports()[0].fatal);
  // The statement runs in a child process, whose stderr must match the text, so neither the
  // handler nor the abort touches this one. The throw happens in a thread because nothing there
  // catches it; thrown straight from the statement, gtest would catch it before terminate ran.
  EXPECT_DEATH(
      {
        crash.InstallTerminateHandler();
        std::thread([] { throw std::runtime_error("boom"); }).join();  // escapes to terminate
      },
      "fatal error: uncaught exception: boom");
}

// The inner scope is the first run. Its service is gone before the second opens the same folder,
// so what the second knows comes from disk.
TEST(DeviceGamesService, ScoresAndProgressKeepTheBestAcrossRuns) {
  test::TempDir dir("games");
  {
    GamesService games(dir.Path());
    EXPECT_FALSE(games.ReportScore("kills", 5));  // not signed in
    bool signedIn = false;
    games.SignIn([&](bool ok) { signedIn = ok; });
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(games.IsAuthenticated());
    EXPECT_FALSE(games.playerId().empty());
    // 9223372036854775806 needs 63 bits. A double holds 53, so a score that passed through one on
    // its way to the file would come back changed.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max() - 1;
    EXPECT_TRUE(games.ReportScore("kills", big));
    // True means the report was accepted, not that it was a new best: 3 does not replace the big
    // score, and 20 percent does not lower 60.
    EXPECT_TRUE(games.ReportScore("kills", 3));
    EXPECT_TRUE(games.ReportProgress("first_boss", 60));
    EXPECT_TRUE(games.ReportProgress("first_boss", 20));
    EXPECT_TRUE(games.ReportProgress("sharpshooter", 250));
    games.ShowLeaderboardUI();
    games.ShowAchievementsUI();
    EXPECT_EQ(games.leaderboardShown(), 1);
  }
  GamesService games(dir.Path());
  EXPECT_EQ(games.BestScore("kills"), std::numeric_limits<std::int64_t>::max() - 1);
  std::vector<AchievementState> list;
  // The callback runs before the call returns, so the list can be read on the next line. This run
  // never signed in, yet it can read what was kept.
  games.LoadAchievements([&](const std::vector<AchievementState>& l) { list = l; });
  ASSERT_EQ(list.size(), 2u);
  EXPECT_DOUBLE_EQ(list[0].percent, 60);
  EXPECT_TRUE(list[1].completed());

  // The temporary stream closes at the end of this statement, so the broken text is on disk before
  // the next service reads it.
  std::ofstream(dir.Path() / "games_service.json") << "[1,";
  test::LogCapture log;
  GamesService broken(dir.Path());
  // The lowest value stands for no score, so a real score of zero or below can still be told
  // apart.
  EXPECT_EQ(broken.BestScore("kills"), std::numeric_limits<std::int64_t>::min());
}

// Fifty steps of 0.02 come to about the clip's 1.0 second, and it must still be playing. The end
// has to fall in step 51 or 52, which leaves room for rounding in the sum.
TEST(DeviceVideoPlayer, FinishesAtTheClipsLength) {
  World world;
  VideoPlayer video;
  world.AddSystem(&video);
  int finished = 0;
  video.finished.Subscribe([&](const std::string& clip) {
    EXPECT_EQ(clip, "intro.mp4");
    ++finished;
  });
  video.Play("intro.mp4", 1.0f);
  EXPECT_TRUE(video.controlsHidden());
  for (int i = 0; i < 50; ++i) world.Step(0.02f);
  EXPECT_EQ(finished, 0);
  for (int i = 0; i < 2; ++i) world.Step(0.02f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(video.isPlaying());
  // Ten seconds would take some 500 steps, so the second finish can only come from Skip.
  video.Play("intro.mp4", 10.0f);
  video.Skip();
  world.Step(0.02f);
  EXPECT_EQ(finished, 2);
  // The world was given a plain pointer, and the player is destroyed before the world because it
  // was declared later.
  world.RemoveSystem(&video);
}

TEST(DeviceInfoFacts, DesktopFactsAndOverride) {
  const DeviceFacts real = DeviceInfo::Get();
  EXPECT_FALSE(real.model.empty());
  EXPECT_GT(real.memoryMB, 0);
  // The language comes from the part before the underscore; "C" names no language.
  EXPECT_EQ(DeviceInfo::LanguageFromLocale("de_DE.UTF-8"), "German");
  EXPECT_EQ(DeviceInfo::LanguageFromLocale("C"), "Unknown");
  DeviceInfo::SetOverride(DeviceFacts{"Phone 9", "Android OS 13", 3072, "French"});
  EXPECT_EQ(DeviceInfo::Get().memoryMB, 3072);
  // The override is shared by the process, and an empty optional brings the real facts back.
  DeviceInfo::SetOverride(std::nullopt);
  EXPECT_EQ(DeviceInfo::Get().model, real.model);
}

TEST(DeviceBridgeAndLinks, ToastsAreRecordedAndBadMailLinksRefused) {
  AndroidBridge& bridge = AndroidBridge::instance();
  bridge.ClearToasts();
  bridge.ShowToast("Reward received");
  EXPECT_EQ(bridge.toasts(), std::vector<std::string>{"Reward received"});

  UrlOpener& opener = UrlOpener::instance();
  opener.Clear();
  opener.OpenURL("mailto:support@example.com?subject=Help%20me");
  EXPECT_EQ(opener.lastOpenedUrl(), "mailto:support@example.com?subject=Help%20me");
  EXPECT_TRUE(UrlOpener::IsHandOffAllowed(opener.lastOpenedUrl()));
  test::LogCapture log;
  // OpenURL also returns false when no window can take a good link, so the count below is what
  // tells a refusal. A line break could start a further mail header, here a Bcc. The next link has
  // only plain characters, so its 2018 characters alone get it refused.
  EXPECT_FALSE(opener.OpenURL("mailto:a@b.c?body=x\r\nBcc: other@b.c"));
  EXPECT_FALSE(opener.OpenURL("mailto:a@b.c?body=" + std::string(2000, 'x')));
  EXPECT_EQ(opener.openCount(), 1);  // the refused ones are not opened
  EXPECT_FALSE(UrlOpener::IsHandOffAllowed("mailto:a@b.c?body=" + std::string(2000, 'x')));
  opener.Clear();
}

}  // namespace
