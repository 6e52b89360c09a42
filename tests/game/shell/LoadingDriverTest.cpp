// The scene-loading driver through the real frame loop: fade out, one step per frame, the battle
// gate, the events around a load, and the requests it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "support/LogCapture.h"
#include "tests/game/shell/ShellFixture.h"

namespace VIrizuzu::test {
namespace {

// Records the driver's events by name in one list, so that a test can check their order as well as
// their number. The steps and the kinds made are recorded by the shared fixture.
class LoadingDriverTest : public ShellFixture {
 protected:
  LoadingDriverTest() {
    sys().had_init_system = true;
    harness.Step();  // everything started
    loading->LoadingSceneStart.Subscribe([this] { events.push_back("start"); });
    loading->LoadingSceneEnd.Subscribe([this] { events.push_back("end"); });
  }
  // Subscribed only on request, because some tests count the subscribers left on OnLoadedBattle.
  void ListenForBattle() {
    loading->OnLoadedBattle.Subscribe([this] { events.push_back("battle"); });
  }
  bool Idle() const { return !loading->isLoading(); }

  std::vector<std::string> events;
};

TEST_F(LoadingDriverTest, BattleLoadingRunsEachStepOnceThenWaitsForTheTouch) {
  UseKind(LoadingKind::BridgeLoading, true);
  ListenForBattle();
  loading->isReviewZombies = false;
  loading->LoadToScene(SceneID::Bridge, "BridgeByName");
  EXPECT_EQ(events, (std::vector<std::string>{"start"})) << "raised inside the request";
  EXPECT_EQ(sys().curSceneID, SceneID::Bridge);
  EXPECT_TRUE(camera->activeSelf());

  // The predicate tests for an empty list first, since back() on an empty vector is undefined.
  // Progress begins only after the fade, so the list stays empty for some frames.
  ASSERT_GT(StepUntil([&] { return !steps.empty() && steps.back() == 99; }), 0);
  std::vector<int> expected;
  for (int i = 1; i <= 99; ++i) expected.push_back(i);
  EXPECT_EQ(steps, expected) << "step 0 is never dispatched; each step once";
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].sceneName, "BridgeByName");

  // Thirty further frames must change nothing: with all 99 steps done, the load waits for the
  // player, and neither "end" nor "battle" has been raised.
  harness.Step(30);
  EXPECT_EQ(steps.size(), 99u) << "held at the gate";
  EXPECT_TRUE(prompt->activeSelf());
  EXPECT_EQ(events.size(), 1u);

  loading->OnTouchToPlay();
  const int frames = StepUntil([&] { return Idle(); });
  ASSERT_GT(frames, 0);
  // The end of the load is announced before the battle, so a battle handler runs after every end
  // handler.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "battle"}));
  EXPECT_EQ(loading->OnLoadedBattle.Count(), 0u) << "battle subscribers are dropped after the battle";
  EXPECT_FALSE(prompt->activeSelf());
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
  EXPECT_EQ(loading->GetLoadingScene(), SceneID::End);
}

TEST_F(LoadingDriverTest, MapLoadingTakesAtLeastAHundredFramesAndRaisesNoBattleEvent) {
  UseKind(LoadingKind::MapLoading, false);
  ListenForBattle();
  loading->LoadToScene(SceneID::Map, "");
  // Waits until the step counter leaves its negative value, so that the fade before it is not
  // counted in the frames measured below.
  const int began = StepUntil([&] { return loading->step >= 0; });
  ASSERT_GT(began, 0);
  const int frames = StepUntil([&] { return Idle(); });
  // One step per frame makes 99 frames for steps 1 to 99, and the counter also passes through step
  // 0, which is not dispatched.
  EXPECT_GE(frames, 100);
  EXPECT_EQ(steps.size(), 99u);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
  EXPECT_EQ(loading->OnLoadedBattle.Count(), 1u) << "a handler added before a map load stays";
  EXPECT_EQ(sys().curSceneID, SceneID::Map);
}

TEST_F(LoadingDriverTest, ReturnToTheMapSavesAChangedProfileFirst) {
  UseKind(LoadingKind::MapLoading, false);
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_LOADING_MAP;
  sys().isDataLoadOK = true;
  sys().isGameResourceChanged = true;
  loading->LoadToScene(SceneID::Map, "");
  // The request itself does not save. The write comes later, but before the kind is made, so the
  // changed profile is stored before the loading work begins.
  EXPECT_EQ(prefs.SaveCount(), 0);
  StepUntil([&] { return !made.empty(); });
  EXPECT_EQ(prefs.SaveCount(), 1) << "saved before the kind is made";
}

TEST_F(LoadingDriverTest, TheDownloadableRegionTableNamesTheSceneFirst) {
  UseKind(LoadingKind::RailRoadLoading, true);
  loading->LoadToScene(SceneID::Harbour, "ignored");
  StepUntil([&] { return !made.empty(); });
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].scene, SceneID::Harbour);
  // The name passed in loses to the table's entry for this scene. In the battle test above, the
  // passed name is the one that reaches the kind.
  EXPECT_EQ(made[0].sceneName, "Harbour") << "the built-in region table's name";
}

// SceneID::End asks for the fades alone: both events are raised, but no kind is made and no step
// runs.
TEST_F(LoadingDriverTest, LoadingEndOnlyFadesOutAndBackWithNoStep) {
  loading->LoadToScene(SceneID::End, "");
  const int frames = StepUntil([&] { return Idle(); });
  ASSERT_GT(frames, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(made.empty());
  // The load counts as over while the overlay is still fading back, so isLoading() turning false
  // does not mean that the screen is clear. The wait below runs until the fade is done.
  EXPECT_TRUE(overlay->fadeInScene) << "the overlay fades back in";
  StepUntil([&] { return !overlay->fadeInScene; });
  EXPECT_EQ(fading->alpha(), 0.0f);
}

TEST_F(LoadingDriverTest, ARequestDuringALoadIsRefusedAndKeepsTheRunningKind) {
  UseKind(LoadingKind::MapLoading, false);
  // The second kind is registered as well, so the refusal can come only from the load in progress
  // and not from a kind that is absent.
  UseKind(LoadingKind::HospitalLoading, true);
  loading->LoadToScene(SceneID::Map, "");
  StepUntil([&] { return loading->step > 10; });
  hm::test::LogCapture log;
  loading->LoadToScene(SceneID::Hospital, "");
  EXPECT_EQ(log.Count(hm::LogLevel::Warning), 1);
  // A refused request must leave no trace: no second "start", no change of the current scene, and
  // the first load still runs its 99 steps with the one kind made for it.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(sys().curSceneID, SceneID::Map);
  StepUntil([&] { return Idle(); });
  EXPECT_EQ(made.size(), 1u);
  EXPECT_EQ(steps.size(), 99u);
}

// The end event is raised while the load still counts as running, so code that wants to chain
// loads from this handler is refused with a warning. The same request succeeds once isLoading() is
// false.
TEST_F(LoadingDriverTest, ARequestFromTheEndHandlerIsRefusedUntilTheLoadHasEnded) {
  UseKind(LoadingKind::MapLoading, false);
  bool asked = false;
  loading->LoadingSceneEnd.Subscribe([&] {
    // Limits the handler to one request, however often the event is raised.
    if (asked) return;
    asked = true;
    loading->LoadToScene(SceneID::Map, "");
  });
  hm::test::LogCapture log;
  loading->LoadToScene(SceneID::Map, "");
  StepUntil([&] { return Idle(); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(log.Count(hm::LogLevel::Warning), 1);
  EXPECT_FALSE(camera->activeSelf());
  loading->LoadToScene(SceneID::Map, "");
  EXPECT_TRUE(loading->isLoading()) << "accepted once the load has ended";
}

TEST_F(LoadingDriverTest, WithoutTheOverlayOnlyTheStartIsRaised) {
  // The overlay is removed before the request. The start event has already gone out when its
  // absence is noticed, so a listener can see "start" with no "end" after it.
  hm::DestroyImmediate(overlay->sceneObject());
  hm::test::LogCapture log;
  loading->LoadToScene(SceneID::Map, "");
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  EXPECT_EQ(log.Count(hm::LogLevel::Warning), 1);
  EXPECT_TRUE(Idle());
}

// Unlike a load without the overlay, this is refused before the start event and is logged as an
// error, not as a warning.
TEST_F(LoadingDriverTest, SplashHasNoKindAndIsRefused) {
  hm::test::LogCapture log;
  loading->LoadToScene(SceneID::Splash, "");
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Idle());
}

TEST_F(LoadingDriverTest, AKindNotInTheBuildEndsTheLoadAtOnce) {
  hm::test::LogCapture log;
  // No kind was registered for this scene. The load still raises both events and becomes idle, so
  // listeners are not left waiting, and the log names the kind it could not make.
  loading->LoadToScene(SceneID::Prison, "");
  ASSERT_GT(StepUntil([&] { return Idle(); }), 0);
  EXPECT_TRUE(log.Contains("PrisonLoading"));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(LoadingDriverTest, CaptionAtStepFortyNineReadsFiftyPercent) {
  UseKind(LoadingKind::MapLoading, false);
  loading->LoadToScene(SceneID::Map, "");
  StepUntil([&] { return loading->step == 49; });
  // The caption counts the step as already done: (49 + 1) out of 100 gives 50%.
  EXPECT_EQ(panel->caption->text(), "Loading . . . [FF0000]50%");
  EXPECT_EQ(loading->GetProgressStatus(), ProgressableStatus::Running);
}

TEST_F(LoadingDriverTest, WithoutTheScreenManagerTheGateOpensAfterTheTouch) {
  UseKind(LoadingKind::HospitalLoading, true);
  loading->LoadToScene(SceneID::Hospital, "");
  StepUntil([&] { return prompt->activeSelf(); });
  EXPECT_NEAR(prompt->transform()->localEulerAngles().y, 0.0f, 0.01f) << "facing the player";
  harness.Step(5);
  // The prompt alone does not open the gate; five more frames pass without the load ending until
  // the touch arrives.
  EXPECT_TRUE(loading->isLoading()) << "waits for the touch";
  loading->OnTouchToPlay();
  EXPECT_GT(StepUntil([&] { return Idle(); }), 0);
}

TEST_F(LoadingDriverTest, FastLoginRequestRunsTheQuickStartKindForAnyBattle) {
  struct Case { SceneID scene; bool inSystem; bool fast; std::optional<LoadingKind> kind; };
  // Each row gives the scene, the two switches and the kind expected. The first two rows differ
  // only in inSystem, which changes the map's kind. The fast switch replaces a battle scene's own
  // kind, as for Slum, but does not give End a kind.
  const Case cases[] = {
      {SceneID::Map, true, false, LoadingKind::FirstLoading},
      {SceneID::Map, false, false, LoadingKind::MapLoading},
      {SceneID::Slum, false, true, LoadingKind::FastLoginLoading},
      {SceneID::Harbour, false, false, LoadingKind::RailRoadLoading},
      {SceneID::ChinaTownView_2, false, false, LoadingKind::ChinaTownLoading},
      {SceneID::Subway_Station, false, false, LoadingKind::TrainStationLoading},
      {SceneID::Splash, false, false, std::nullopt},
      {SceneID::End, false, true, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadingManager::ChooseKind(c.scene, c.inSystem, c.fast), c.kind) << static_cast<int>(c.scene);
  }
}

TEST_F(LoadingDriverTest, NotchedScreensMoveTheLogoAndTheDialog) {
  panel->_baseDialog = harness.Create("Dialog", panel->transform());
  // The starting x of 5 is there to show that only the height is set: y becomes 26 and x stays as
  // it was.
  panel->_baseDialog->transform()->SetLocalPosition({5, 0, 1});
  loading->ComputeIphoneX(true);
  EXPECT_EQ(logo->transform()->localPosition().y, -120.0f);
  EXPECT_EQ(panel->_baseDialog->transform()->localPosition().x, 5.0f);
  EXPECT_EQ(panel->_baseDialog->transform()->localPosition().y, 26.0f);
}

}  // namespace
}  // namespace VIrizuzu::test
