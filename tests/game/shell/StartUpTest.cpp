// Start-up, played minutes, pause, restart, the first-start loading and the bot's mission steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/SystemInfo.h"
#include "engine/pool/ObjectPool.h"
#include "engine/input/Screen.h"
#include "game/map/ControlMap2D.h"
#include "game/map/UnlockManager.h"
#include "game/online/BundleUtil.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/framework/DeviceInfo.h"
#include "game/startup/StartLoadings.h"
#include "support/LogCapture.h"
#include "tests/game/shell/ShellFixture.h"

namespace VIrizuzu::test {
namespace {

// Fixture for tests that run against a shell past its first frame. The tests set HSystem's fields
// by hand and either call a method directly or let harness.Step() run frames.
class StartUpTest : public ShellFixture {
 protected:
  StartUpTest() {
    // Set before the first Step, so that frame runs with the system already marked as initialised.
    sys().had_init_system = true;
    harness.Step();
    // Scene loads build nothing here; the shell's objects survive them as in the game.
    harness.world().SetSceneList({"Map", "Splash"});
    // The builder reports success without creating anything, so a scene load in these tests adds
    // no objects of its own.
    harness.world().SetSceneBuilder([](hm::World&, hm::Scene&) { return true; });
    for (hm::SceneObject* object : harness.world().AllObjects()) {
      // Only objects without a parent are marked; a child stays under its root and needs no mark
      // of its own.
      if (!object->transform()->parent()) harness.world().MarkPersistent(object);
    }
  }
};

// Halves go to the even neighbour: 90 s is 1.5 and gives 2, 150 s is 2.5 and also gives 2, 210 s
// is 3.5 and gives 4, 30 s is 0.5 and gives 0. Rounding halves up would turn 150 into 3 and 30
// into 1. 59 s shows that this is rounding and not truncation.
TEST(PlayedMinutes, RoundHalvesToEven) {
  const std::vector<std::pair<float, std::int64_t>> cases = {{90, 2}, {150, 2}, {210, 4}, {30, 0}, {60, 1}, {59, 1}};
  for (const auto& [seconds, minutes] : cases) EXPECT_EQ(HSystem::RoundedMinutes(seconds), minutes) << seconds;
}

// The rows fix the order of the checks. A listed model is low even with eight processors, four
// processors are enough without a revision, and one processor is low even with rev 10. With two
// processors the revision decides: 3 is low and 10 is not, while a missing or unreadable number
// counts as low. So does a number that ends the string, as in "rev 10" with nothing after it. The
// two sizes after the model rescue no row and condemn none.
TEST(DeviceClass, LowPerformanceFromModelProcessorsAndRevision) {
  struct Case {
    const char* what;
    hm::SystemInfoValues system;
    bool low;
  };
  const std::vector<Case> cases = {
      {"listed model", {"asus ASUS_T00I", 4096, 1024, 8, "ARMv7 rev 10 (v7l)", 0, "English"}, true},
      {"four processors", {"Phone", 256, 64, 4, "no revision here", 0, "English"}, false},
      {"no rev", {"Phone", 4096, 1024, 2, "ARMv7 Processor", 0, "English"}, true},
      {"rev 3", {"Phone", 4096, 1024, 2, "ARMv7 rev 3 (v7l)", 0, "English"}, true},
      {"rev 10", {"Phone", 512, 256, 2, "ARMv7 rev 10 (v7l)", 0, "English"}, false},
      {"rev unreadable", {"Phone", 4096, 1024, 2, "ARMv7 rev x1 (v7l)", 0, "English"}, true},
      {"rev last", {"Phone", 4096, 1024, 2, "ARMv7 rev 10", 0, "English"}, true},
      {"one processor", {"Phone", 4096, 1024, 1, "ARMv7 rev 10 (v7l)", 0, "English"}, true},
  };
  // The row's label is streamed into the failure message, since the loop reports the same source
  // line for each row.
  for (const Case& c : cases) EXPECT_EQ(DeviceInfo::isDeviceLowPerformance(c.system), c.low) << c.what;
}

TEST(DeviceClass, FormFactorAndResolutionFix) {
  const hm::SystemInfoValues desktop{"Desktop", 8192, 1024, 8, "x86", 0, "English"};
  // 1280x720 has a diagonal of about 1469 pixels, which at 320 dpi is 4.6 inches; the tablet below
  // has 2560 pixels at 264 dpi, about 9.7 inches.
  const DeviceInfo phone(desktop, 1280, 720, 320);
  EXPECT_EQ(phone.formFactor, DeviceInfo::FormFactor::medium);
  EXPECT_FALSE(phone.isTablet());
  EXPECT_EQ(phone.performanceLevel, DeviceInfo::PerformanceLevel::High);
  const DeviceInfo tablet(desktop, 2048, 1536, 264);
  EXPECT_TRUE(tablet.isTablet());
  // A screen that reports a dpi of 0 gets 300 instead, so later size arithmetic never has a zero
  // to divide by.
  EXPECT_EQ(DeviceInfo(desktop, 800, 480, 0).dpi, 300.0f);
  EXPECT_EQ(DeviceInfo::FixedResolution(1280, 720), (DeviceInfo::Size{1280, 720}));
  // 1024x768 is 1.33 wide to high. The width is kept and the height becomes 1024 / 1.6 = 640;
  // 1280x720 at 1.78 is already wide enough and passes unchanged.
  EXPECT_EQ(DeviceInfo::FixedResolution(1024, 768), (DeviceInfo::Size{1024, 640}));
}

// The second pause finds the time scale at 0. If it saved that over the 0.5 kept in curTimeScale,
// ResumeGame would restore 0 and the game would stay frozen.
TEST_F(StartUpTest, PauseTwiceKeepsTheFirstTimeScale) {
  // Current and requested state are set together, so no transition is pending.
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_MAP;
  hm::Time::SetTimeScale(0.5f);
  sys().PauseGame();
  sys().PauseGame();
  EXPECT_EQ(hm::Time::timeScale(), 0.0f);
  EXPECT_EQ(sys().curTimeScale, 0.5f);
  sys().ResumeGame();
  EXPECT_EQ(hm::Time::timeScale(), 0.5f);
}

TEST_F(StartUpTest, ThePauseHandlerCountsMinutesAndStoresThem) {
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_MAP;
  // The start of play is moved 150 s into the past instead of waiting. That is 2.5 minutes, which
  // rounds to the even 2, so the 7 minutes already played become 9.
  sys().realTimeStartPlayingGame = hm::Time::realtimeSinceStartup() - 150;
  sys().playingTimeInMin = 7;
  sys().OnApplicationPause(true);
  EXPECT_EQ(sys().playingTimeInMin, 9);
  // The total is stored as text, not as an integer preference, so it has to be read with
  // GetString.
  EXPECT_EQ(prefs.GetString("playingTimeInMin"), "9");
  EXPECT_EQ(hm::Time::timeScale(), 0.0f);
  sys().OnApplicationPause(false);
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
}

TEST_F(StartUpTest, FirstStartEndsWithAnEmptyCaptionAndTheMap) {
  // The loading writes to the panel's own label, so the captions can be read from the same object
  // after each step.
  hm::Ref<hm::UILabel> caption = panel->curLoadText;
  loading->lbcaption = caption;
  FirstLoading first(*loading);
  std::vector<std::string> captions;
  // Steps are numbered from 1 and the loop stops before numberLoadingSteps, so the last one run is
  // numberLoadingSteps - 1.
  for (int step = 1; step < first.numberLoadingSteps; ++step) {
    first.Update(step);
    // A caption is recorded only when it differs from the previous one; several steps under one
    // caption leave a single entry.
    if (captions.empty() || captions.back() != caption->text()) captions.push_back(caption->text());
  }
  EXPECT_EQ(caption->text(), "");
  // The loading only requests the map. No frame runs here, so the request is read from
  // gameNextState and not from the current state.
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_MAP);
  EXPECT_NE(std::find(captions.begin(), captions.end(), "Load Map"), captions.end());
  EXPECT_NE(std::find(captions.begin(), captions.end(), "AnimLoader LoadAllTransitions"), captions.end());
  // The unlock registry and the world map, subscribed to the experience, live from here on.
  EXPECT_NE(UnlockManager::instance(), nullptr);
  EXPECT_NE(ControlMap2D::Existing(), nullptr);
}

TEST_F(StartUpTest, TwoReturnsToTheMapInARowRunEveryStep) {
  for (int run = 0; run < 2; ++run) {
    // Each run gets a new MapLoading over the same loading object, so whatever the first run
    // leaves in the shell is there when the second begins.
    MapLoading back(*loading);
    for (int step = 1; step < back.numberLoadingSteps; ++step) back.Update(step);
    EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_MAP);
    // Clears the request. Without this the second run's check would pass on the value left by the
    // first.
    sys().SwitchState(GameState::GAME_STATE_NONE);
  }
}

// The way back to the map empties the system's mesh pool: the copies the battle's zombies wore
// come back under the pool, switched off.
TEST_F(StartUpTest, TheReturnToTheMapTakesTheZombiesMeshCopiesBack) {
  hm::ObjectPool& pool = sys().meshPool();
  hm::SceneObject* original = harness.Create("ZM_Cutoff_0000_H");
  hm::SceneObject* zombie = harness.Create("Zombie");
  // The copy is parented to the zombie, as a worn mesh is, so the test can see it move back.
  hm::SceneObject* copy = pool.Spawn(*original, {}, hm::Quaternion::Identity(), zombie->transform());
  ASSERT_TRUE(copy && pool.IsSpawned(copy));
  MapLoading back(*loading);
  // Step 8 alone is run, which ties the return of the meshes to that step and not to an earlier
  // one.
  back.Update(8);
  EXPECT_FALSE(pool.IsSpawned(copy));
  // The copy must leave the zombie's hierarchy, because a child is destroyed together with its
  // parent and the pool would lose it.
  EXPECT_EQ(copy->transform()->parent(), pool.root());
  EXPECT_FALSE(copy->activeSelf());
}

TEST_F(StartUpTest, RestartKeepsTheServiceHostsOnly) {
  // The service hosts live across scene loads, as every persistent root does.
  hm::SceneObject* kept = harness.Create(HSystem::keepObjects.front());
  hm::SceneObject* dropped = harness.Create("Other");
  // Both objects are marked persistent, so a plain scene load would spare them both. What removes
  // "Other" is the restart, which goes by the names in keepObjects.
  harness.world().MarkPersistent(kept);
  harness.world().MarkPersistent(dropped);
  // These references turn false once their object is destroyed, so the checks below never touch a
  // dangling pointer.
  hm::Ref<hm::SceneObject> keptRef = kept, droppedRef = dropped;
  HSystem::after_initscene = true;
  // What the downloads left behind goes with the run.
  BundleUtil::requestLoadFromBundles = true;
  // A null entry is enough: the outer map is no longer empty, and the check below needs the whole
  // cache gone.
  BundleUtil::gunAnimDataCache["m4"]["m4_model"] = nullptr;
  sys().RestartGame(0);
  // The restart's scene load is given three frames to finish before the results are read.
  harness.Step(3);
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(droppedRef);
  EXPECT_FALSE(HSystem::after_initscene);
  EXPECT_FALSE(BundleUtil::requestLoadFromBundles);
  EXPECT_TRUE(BundleUtil::gunAnimDataCache.empty());
  EXPECT_EQ(harness.world().activeScene().buildIndex(), 0);
}

// The limit itself counts as low and one byte more does not.
TEST(LowMemory, AtMostTheLimitIsLowAndUnknownIsNot) {
  struct Case {
    std::optional<std::int64_t> available;
    bool low;
  };
  // The cast makes the shift 64 bits wide; 8 << 30 is 8589934592 and would overflow a 32-bit int.
  for (const Case& c : {Case{HSystem::kLowRamConfig, true}, Case{HSystem::kLowRamConfig + 1, false},
                        Case{4096, true}, Case{std::int64_t{8} << 30, false}}) {
    hm::AndroidBridge::instance().SetAvailableMemoryBytes(c.available);
    EXPECT_EQ(HSystem::isLowMemory(), c.low) << *c.available;
  }
  // The bridge is a single shared instance, so the last case's 8 GiB must not stay behind for
  // other tests.
  hm::AndroidBridge::instance().SetAvailableMemoryBytes(std::nullopt);
}

class ScreenChangeTest : public StartUpTest {
 protected:
  // The screen is static state shared by the tests. SetResolution itself leaves a request, which
  // is taken here so that the next test does not find it.
  ~ScreenChangeTest() override {
    hm::Screen::SetResolution(1280, 720, false);
    (void)hm::Screen::TakeResolutionRequest();
  }
};

TEST_F(ScreenChangeTest, NarrowScreensGetTheFixAndWideOnesKeepTheirSize) {
  hm::Screen::SetSize(1280, 720);
  sys().OKChangeRes();
  EXPECT_FALSE(hm::Screen::TakeResolutionRequest()) << "1.78 needs no fix";
  hm::Screen::SetSize(1024, 768);
  // 1024 / 768 is 1.33, below the 1.6 the fix aims at, so the height drops to 1024 / 1.6 = 640 and
  // full screen is requested.
  sys().OKChangeRes();
  const auto asked = hm::Screen::TakeResolutionRequest();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->width, 1024);
  EXPECT_EQ(asked->height, 640);
  EXPECT_TRUE(asked->fullScreen);
  EXPECT_EQ(hm::Screen::height(), 640);
}

TEST_F(ScreenChangeTest, TheWaitAppliesTheFixToTheSizeBeforeTheSwitch) {
  hm::Screen::SetSize(1024, 768);
  // Starting the routine runs it up to its first wait, which is why the height can still be
  // checked as 768. The false passed here is what leaves the screen windowed at the end.
  sys().StartRoutine(sys().WaitForScreenChange(false));
  EXPECT_EQ(hm::Screen::height(), 768) << "nothing fixed before the change has settled";
  harness.Step(3);
  EXPECT_EQ(hm::Screen::width(), 1024);
  EXPECT_EQ(hm::Screen::height(), 640);
  EXPECT_FALSE(hm::Screen::fullScreen());
}

// With no probe in flight waitForCheckingInternet must stay false, as no answer would come to
// clear it and start-up would hang.
TEST_F(StartUpTest, OfflineStartUpWaitsForNoProbeAndNoCountry) {
  sys().runStartUp = true;
  sys().WakeStartUp();
  sys().FirstActivation();
  EXPECT_FALSE(sys().waitForCheckingInternet) << "without a content server no probe is sent";
  EXPECT_TRUE(sys().isNetworkAvailable_private) << "counted as a failed start-up probe";
  EXPECT_FALSE(sys().isAutoCountry);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_CHECK_REQUIREMENT) << "start-up goes on";
}

// The first start is stamped once at wake: now for a new player, three days back for a player from
// before the stamp existed, and a stamped profile keeps its own.
TEST_F(StartUpTest, TheFirstStartIsStampedOnceAtWake) {
  // A fixed clock, 500 days after the Unix epoch, lets the stamps be compared exactly, tick for
  // tick.
  hm::ManualClock clock(hm::kUnixEpochTicks + 500 * hm::kTicksPerDay);
  hm::ScopedClock scoped(clock);
  // Read after the scoped clock is installed, so it is the same value WakeStartUp will see.
  const std::int64_t now = hm::Clock::LocalTicks();
  struct Case {
    const char* what;
    std::optional<std::int32_t> session;
    std::optional<std::int64_t> stored;
    std::int64_t expected;
  };
  // A stored SessionId is what tells an old player from a new one: 4 with no stamp gives now minus
  // three days. With a stamp of 1234 the session no longer matters.
  const Case cases[] = {{"new player", std::nullopt, std::nullopt, now},
                        {"player before the stamp", 4, std::nullopt, now - 3 * hm::kTicksPerDay},
                        {"stamped player", 4, 1234, 1234}};
  for (const Case& c : cases) {
    prefs.DeleteAll();
    sys().userData.firstStartTime = 0;  // each case is a fresh run's profile
    if (c.session) prefs.SetInt("SessionId", *c.session);
    if (c.stored) prefs.SetString("FirstStartTime", std::to_string(*c.stored));
    sys().runStartUp = true;
    sys().WakeStartUp();
    EXPECT_EQ(sys().userData.firstStartTime, c.expected) << c.what;
    // The profile field and the stored text must agree, or the next start would read a different
    // first day.
    EXPECT_EQ(prefs.GetString("FirstStartTime"), std::to_string(c.expected)) << c.what;
  }
}

// Fixture with a bot that is driven by hand: it belongs to the test, so Update is called
// explicitly after the frames.
class BotTest : public StartUpTest {
 protected:
  BotTest() {
    bot.isAutoProcessMission = true;
    // Replaces the real press with a record of the button's label, so a test can check what was
    // pressed and how often.
    bot.shortcut = [this](const char* button) { pressed.emplace_back(button); };
  }
  AutoPlay bot;
  std::vector<std::string> pressed;
};

TEST_F(BotTest, OnTheBareMapOneStepAfterADelayTapsAMission) {
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_MAP;
  sys()._submapstate = SubMapState::MAP_STATE_NONE;
  bot.CheckNewAction();
  // 80 frames at 60 a second stay inside the delay; the next loop brings the total to 200 frames,
  // 3.33 s, by which time the step has run once.
  for (int i = 0; i < 80; ++i) {  // 1.33 s
    harness.Step();
    bot.Update();
  }
  EXPECT_TRUE(pressed.empty());
  for (int i = 0; i < 120; ++i) {
    harness.Step();
    bot.Update();
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"map: mission"})) << "nothing is scheduled again by the step";
}

TEST_F(BotTest, SchedulingAgainMovesTheStepLater) {
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_MAP;
  bot.CheckNewAction();
  harness.Step(60);
  // The delay is counted again from here. At the first Update 120 frames have passed since the
  // first call but only 60 since this one, so nothing is pressed; 40 more make it 100, about 1.67
  // s, and the step is due.
  bot.CheckNewAction();
  harness.Step(60);
  bot.Update();
  EXPECT_TRUE(pressed.empty());
  harness.Step(40);
  bot.Update();
  EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(BotTest, PressesTheTouchToPlayPromptInTheBattleLoading) {
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_LOADING_SENCE;
  prompt->SetActive(true);
  EXPECT_TRUE(bot.isInLoadingScene());
  // Called directly, which skips the delay that CheckNewAction and Update would put before it.
  bot.UpdateAutoProcessMission();
  EXPECT_TRUE(loading->isReady);
}

TEST_F(BotTest, AtTheTitlePressesPlayOnlyOnceTheMenuShows) {
  hm::SceneObject* menu = harness.Create("SuperMenu");
  sys().goSuperMenu = menu;
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_CHECK_SAVEGAME;
  // While the logo shows, the bot must not press Play; it only schedules another look.
  sys().isGameLogoShowing = true;
  bot.UpdateAutoProcessMission();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_CHECK_SAVEGAME);
  EXPECT_TRUE(bot.needchecknewaction) << "looks again later";
  sys().isGameLogoShowing = false;
  bot.UpdateAutoProcessMission();
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
  EXPECT_TRUE(sys().isClickPlay);
}

// The switch is checked when a step is scheduled, so no pending flag is left to fire later.
TEST_F(BotTest, SwitchedOffItSchedulesNothing) {
  bot.isAutoProcessMission = false;
  bot.CheckNewAction();
  EXPECT_FALSE(bot.needchecknewaction);
}

}  // namespace
}  // namespace VIrizuzu::test
