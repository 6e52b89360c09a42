// HSystem's game-state machine: requests applied once per frame, entry actions, the back key, the
// battle scene choice and the shell's small accessors.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "game/config/ConfigPlacement.h"
#include "game/battle/result/ControlResult.h"
#include "game/startup/FastLogin.h"
#include "game/shell/screens/GuiManager.h"
#include "support/LogCapture.h"
#include "tests/game/shell/ShellFixture.h"

namespace VIrizuzu::test {
namespace {

// Stands in for the bot and counts how often it is asked to look for work. The counter is a
// reference to the test's own variable, because the shell takes ownership of the bot.
class CountingBot : public AutoPlaySeam {
 public:
  explicit CountingBot(int& n) : n_(n) {}
  void CheckNewAction() override { ++n_; }
  bool isDefault() const override { return false; }

 private:
  int& n_;
};

class StateMachineTest : public ShellFixture {
 protected:
  StateMachineTest() {
    sys().had_init_system = true;  // the start-up's own frame is not under test here
    UseKind(LoadingKind::MapLoading, false);
    UseKind(LoadingKind::HospitalLoading, true);
  }
  // Puts the machine into a state without running its entry action. Both fields are written; with
  // only the current one set, the next frame would see a different request and leave the state
  // again.
  void Force(GameState state) {
    sys()._gamecurstate = state;
    sys().gameNextState = state;
  }
};

TEST_F(StateMachineTest, TheLastOfTwoRequestsInAFrameIsApplied) {
  int starts = 0;
  // The loading's start event serves as the witness for LOADING_MAP's entry action, which would
  // raise it.
  loading->LoadingSceneStart.Subscribe([&] { ++starts; });
  sys().SwitchState(GameState::GAME_STATE_LOADING_MAP);
  // There is one request slot, so this overwrites the line above and nothing is queued.
  sys().SwitchState(GameState::GAME_STATE_SPLASH);
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_NONE) << "SwitchState only writes the request";
  harness.Step();
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_SPLASH);
  EXPECT_EQ(sys().gameOldState, GameState::GAME_STATE_NONE);
  EXPECT_EQ(starts, 0) << "the overwritten LOADING_MAP ran no entry action";
}

TEST_F(StateMachineTest, ARequestEqualToTheStateRunsNoEntryAction) {
  Force(GameState::GAME_STATE_ACTION_PHRASE);
  // A marker the test can recognise after three frames; together with gameOldState still at NONE
  // it shows that no transition took place.
  sys().endBattle = true;
  harness.Step(3);
  EXPECT_TRUE(sys().endBattle);
  EXPECT_EQ(sys().gameOldState, GameState::GAME_STATE_NONE);
}

// At most one transition is applied per frame. The entry action's own request replaces the one
// just served and is picked up by the next Step, so a chain of states takes a frame for each.
TEST_F(StateMachineTest, ARequestWrittenByAnEntryActionWaitsForTheNextFrame) {
  Force(GameState::GAME_STATE_SPLASH);
  sys().SwitchState(GameState::GAME_STATE_CHECK_REQUIREMENT);
  harness.Step();
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_CHECK_REQUIREMENT);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_CHECK_SAVEGAME);
  harness.Step();
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);
}

// The entry action of ACTION_PHRASE depends on the state before it: coming from a loading it
// begins a battle and pauses, coming from the pause menu it resumes.
TEST_F(StateMachineTest, BattleStartsPausedFromALoadingAndResumesFromThePauseMenu) {
  Force(GameState::GAME_STATE_LOADING_SENCE);
  sys().isGameStarted = true;
  // 0.5 differs from the default of 1, so a restored scale can be told from a reset one.
  hm::Time::SetTimeScale(0.5f);
  sys().SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  harness.Step();
  EXPECT_FALSE(sys().isGameStarted);
  EXPECT_EQ(hm::Time::timeScale(), 0.0f) << "the battle waits for its loading's last step";
  EXPECT_EQ(sys().curTimeScale, 0.5f);

  hm::Time::SetTimeScale(0.5f);  // the loaded-battle step resumes
  sys().SwitchState(GameState::GAME_STATE_IGM);
  harness.Step();
  EXPECT_TRUE(sys().isGamePaused);
  EXPECT_EQ(hm::Time::timeScale(), 0.0f);

  // Set again because the fresh start above cleared it; if the resume took the same path, it would
  // be false afterwards.
  sys().isGameStarted = true;
  sys().SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  harness.Step();
  EXPECT_FALSE(sys().isGamePaused);
  EXPECT_TRUE(sys().isGameStarted) << "a resume is no fresh start";
  EXPECT_EQ(hm::Time::timeScale(), 0.5f);
}

// Leaving has to undo the pause as well, or the map would load with the time scale still at 0.
TEST_F(StateMachineTest, LeavingTheBattleFromThePauseMenuResumesAndLoadsTheMap) {
  Force(GameState::GAME_STATE_ACTION_PHRASE);
  sys().SwitchState(GameState::GAME_STATE_IGM);
  harness.Step();
  sys().SwitchState(GameState::GAME_STATE_LOADING_MAP);
  harness.Step();
  EXPECT_FALSE(sys().isGamePaused);
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_TRUE(sys().endBattle);
  EXPECT_TRUE(loading->isLoading());
  EXPECT_EQ(sys().curSceneID, SceneID::Map);
}

TEST_F(StateMachineTest, BackKeyWithAStackedBackButtonSkipsTheRestOfTheFrame) {
  // An empty entry is enough, as the back key's branch looks at whether the stack holds anything.
  sys().listBtnBack.emplace_back();
  sys().SwitchState(GameState::GAME_STATE_SPLASH);
  input.QueueKey(hm::KeyCode::Escape, true);
  harness.Step();
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_NONE) << "the pending request waits";
  // The key is released before the second frame, so the back key no longer holds it up and the
  // request that was kept is applied.
  input.QueueKey(hm::KeyCode::Escape, false);
  harness.Step();
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_SPLASH);
}

// With no back button stacked the key does not use up the frame, and the request is applied in the
// same Step.
TEST_F(StateMachineTest, BackKeyWithAnEmptyStackLetsTheFrameGoOn) {
  Force(GameState::GAME_STATE_MAP);
  sys().SwitchState(GameState::GAME_STATE_LOADING_SENCE);
  input.QueueKey(hm::KeyCode::Escape, true);
  harness.Step();
  EXPECT_EQ(sys().gameCurState(), GameState::GAME_STATE_LOADING_SENCE);
}

TEST_F(StateMachineTest, StateAndPanelSettersAskTheBotToLookAgain) {
  int checks = 0;
  // The factory is called when the bot is first needed, and the counter then belongs to that one
  // bot.
  sys().autoPlayFactory = [&checks] { return std::make_unique<CountingBot>(checks); };
  sys().SetGameCurState(GameState::GAME_STATE_SPLASH);
  sys().SetSubMapState(SubMapState::MAP_STATE_SHOP);
  EXPECT_EQ(checks, 2);
  EXPECT_FALSE(sys().autoPlay().isDefault()) << "made once by the factory and kept";
  // Force writes the fields directly and bypasses the setters, so it adds nothing to the count of
  // 2.
  Force(GameState::GAME_STATE_LOADING_MAP);
  sys().SwitchState(GameState::GAME_STATE_MAP);
  harness.Step();
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
  // Entering the map goes through both setters, one for the state and one for the panel, which
  // takes the count from 2 to 4.
  EXPECT_EQ(checks, 4) << "the state and the panel reset on entering the map";
}

TEST_F(StateMachineTest, PlayLeavesTheTitleForTheMapLoading) {
  sys().goSuperMenu = harness.Create("SuperMenu");
  sys().goLangChoose = harness.Create("LangChoose");
  Force(GameState::GAME_STATE_CHECK_SAVEGAME);
  // Called outside a frame: the title's objects go at once, while the change of state is only
  // requested.
  sys().SuperMenuPlay();
  EXPECT_FALSE(sys().goSuperMenu);
  EXPECT_FALSE(sys().goLangChoose);
  EXPECT_TRUE(sys().isClickPlay);
  EXPECT_TRUE(sys()._callEnterGameTrigger);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
}

TEST_F(StateMachineTest, TitleStateReadsTheSignInFlagsAndHidesTheCloudButtons) {
  prefs.SetInt("isLoginGoogle", 1);
  prefs.SetInt("isSynchonized", 0);
  prefs.SetInt("playBatleTime", 3);
  sys().btnLoad = harness.Create("Load");
  sys().btnSave = harness.Create("Save");
  // Set to the opposite of the stored 0, so the check below proves that the preference replaced
  // the value in memory.
  sys().userData.isSynchonized = true;
  // The input blocker a loading left up would keep the title's buttons from the player.
  GuiManager* gui = harness.Create("GuiManager")->AddComponent<GuiManager>();
  gui->lockAllControl = harness.Create("lockAllControl", gui->transform());
  Force(GameState::GAME_STATE_CHECK_REQUIREMENT);
  sys().SwitchState(GameState::GAME_STATE_CHECK_SAVEGAME);
  harness.Step();
  EXPECT_FALSE(gui->lockAllControl->activeSelf());
  EXPECT_TRUE(sys().userData.isLoginGoogle);
  EXPECT_FALSE(sys().userData.isSynchonized);
  EXPECT_TRUE(sys().isAskedLoadData);
  EXPECT_FALSE(sys().btnLoad->activeSelf());
  EXPECT_FALSE(sys().btnSave->activeSelf());
}

// ---- battle scene choice ----

constexpr const char* kPositions =
    "idPosition\tPos\ttype\tidScene\tnameIDAtPos\tpicAtPos\thighlight\thighlightPosX\thighlightPosY\n"
    "1\t1\tbattle\t3\t0\t\t\t0\t0\n"
    "2\t2\tbattle\t10\t0\t\t\t0\t0\n"
    "3\t3\tbattle\t11\t0\t\t\t0\t0\n"
    "4\t4\tbattle\t8\t0\t\t\t0\t0\n"
    "5\t5\tbattle\t14\t0\t\t\t0\t0\n"
    "6\t6\tbattle\t13\t0\t\t\t0\t0\n";

// One selection and what it must lead to. The name stays empty where the choice carries no scene
// name, and warns tells whether a log line about battle 9 is expected.
struct SceneCase {
  MissionType type;
  int battleId;
  int position;
  SceneID scene;
  const char* name;
  bool warns;
};

// AR and Endless ignore the position: row 1 would give Bridge. A battle id of 0 gives Hospital
// before the row is used and logs nothing. Otherwise the row's idScene decides, so position 2 with
// idScene 10 gives ChinaTown. Rows 4 and 5 name scenes that are not accepted and 77 has no row, so
// these three warn.
TEST_F(StateMachineTest, BattleSceneFollowsTheMissionTypeAndThePositionRow) {
  UseTableText<ConfigPosition>("configposition", kPositions);
  const SceneCase cases[] = {
      {MissionType::AR, 9, 1, SceneID::ARMap01, "ARMap01", false},
      {MissionType::Endless, 9, 1, SceneID::RailRoad, "Railroad", false},
      {MissionType::Normal, 0, 1, SceneID::Hospital, "", false},
      {MissionType::Normal, 9, 1, SceneID::Bridge, "", false},
      {MissionType::Normal, 9, 2, SceneID::ChinaTown, "EVR_ChinaTown", false},
      {MissionType::Normal, 9, 3, SceneID::ChinaTownView_2, "EVR_ChinaTown_Cam02", false},
      {MissionType::Normal, 9, 6, SceneID::Harbour, "", false},
      // Selections that name no battle scene fall back to Hospital rather than load nothing.
      {MissionType::Normal, 9, 4, SceneID::Hospital, "", true},
      {MissionType::Normal, 9, 5, SceneID::Hospital, "", true},
      {MissionType::Normal, 9, 77, SceneID::Hospital, "", true},
  };
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " position " << c.position);
    sys().missiontype = c.type;
    sys().curMissionSelect = 1;
    // The position is held in one byte, so a case must stay within 0 to 255.
    sys().userData.dicMission[1] = MisssionInfo{c.battleId, 0, static_cast<std::uint8_t>(c.position)};
    // A new capture for each case, so a warning from an earlier row cannot satisfy a later check.
    hm::test::LogCapture log;
    const HSystem::BattleScene chosen = sys().ChooseBattleScene();
    EXPECT_EQ(chosen.id, c.scene);
    EXPECT_EQ(chosen.name, c.name);
    EXPECT_EQ(log.Contains("battle 9 "), c.warns);
  }
}

TEST_F(StateMachineTest, BattleLoadingStateStartsTheChosenSceneLoad) {
  UseTableText<ConfigPosition>("configposition", kPositions);
  sys().curMissionSelect = 1;
  sys().userData.dicMission[1] = MisssionInfo{9, 0, 2};
  Force(GameState::GAME_STATE_MAP);
  sys().SwitchState(GameState::GAME_STATE_LOADING_SENCE);
  // Must come before the Step below, because the request is only applied there and the loading
  // kind is needed at that moment.
  UseKind(LoadingKind::ChinaTownLoading, true);
  harness.Step(2);
  EXPECT_EQ(sys().curSceneID, SceneID::ChinaTown);
  // Two frames have run but only one loading was made: the entry action does not repeat while the
  // state lasts.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].scene, SceneID::ChinaTown);
  EXPECT_TRUE(loading->isLoading());
}

// RailRoad and ARMap01 go to Hospital here although the mission choice can select them, so the two
// mappings must not be merged.
TEST(FastLoginScene, KnownBattleScenesLoadAsTheyAreAndOthersLoadHospital) {
  const std::pair<SceneID, SceneID> cases[] = {
      {SceneID::Bridge, SceneID::Bridge},     {SceneID::Slum, SceneID::Slum},
      {SceneID::Biolab, SceneID::Biolab},     {SceneID::Harbour, SceneID::Harbour},
      {SceneID::ChinaTownView_2, SceneID::ChinaTownView_2},
      {SceneID::Prison, SceneID::Hospital},   {SceneID::ARMap01, SceneID::Hospital},
      {SceneID::RailRoad, SceneID::Hospital}, {SceneID::Map, SceneID::Hospital},
      {SceneID::End, SceneID::Hospital},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(FastLogin::SceneToLoad(in), out) << static_cast<int>(in);
}

// ---- accessors ----

TEST_F(StateMachineTest, ScaleIsComputedOnceFromTheScreenAspect) {
  hm::Screen::SetSize(1024, 768);
  // The height that fits a 1.6 aspect is 1024 / 1.6 = 640, and 640 / 768 gives 0.8333.
  EXPECT_NEAR(sys().scaleGO(), 1024.0f / 1.6f / 768.0f, 1e-6);
  hm::Screen::SetSize(1280, 720);
  EXPECT_NEAR(sys().scaleGO(), 0.8333333f, 1e-6) << "kept once computed";
  // Clearing the flag makes the next call compute again; 1280 / 1.6 / 800 is exactly 1.
  sys().isCalScale = false;
  sys()._scaleGO = 1;
  hm::Screen::SetSize(1280, 800);
  EXPECT_EQ(sys().scaleGO(), 1.0f);
}

// The slider's 0 to 1 maps linearly onto 0.1 to 3.0. The way back is (1.55 - 0.1) / 2.9 = 0.5, so
// both directions must use the same two limits.
TEST_F(StateMachineTest, SensitivitySliderMapsOntoTheProfileRange) {
  sys().SetSensitivity(0);
  EXPECT_FLOAT_EQ(sys().GetSensitivity(), 0.1f);
  sys().SetSensitivity(1);
  EXPECT_FLOAT_EQ(sys().GetSensitivity(), 3.0f);
  sys().SetDataSensitivity(1.55f);
  EXPECT_FLOAT_EQ(sys().GetValueSliderSen(), 0.5f);
}

TEST_F(StateMachineTest, GunPreviewCamerasSwitchTogetherAndDeadOnesAreDropped) {
  hm::SceneObject* a = harness.Create("CamA");
  hm::SceneObject* b = harness.Create("CamB");
  hm::SceneObject* c = harness.Create("CamC");
  sys().listCamera3D = {a, b, c};
  // The first two entries are destroyed on purpose: a walk that removes one and then steps on
  // would skip its neighbour and leave a dead reference in the list.
  hm::DestroyImmediate(a);
  hm::DestroyImmediate(b);
  sys().SetActiveCameraGun3D(false);
  ASSERT_EQ(sys().listCamera3D.size(), 1u) << "two neighbours removed in one walk";
  EXPECT_FALSE(c->activeSelf());
}

TEST_F(StateMachineTest, MapLoadingEndClearsTheNeverRepairBoostAndTheBattlesShotCounts) {
  sys().useNeverRepair = true;
  ControlResult::dicBulShtCo = {{3, 40}};
  // The handler goes by curSceneID, so the same event raised after a battle's loading must leave
  // the boost and the counts alone for the battle to use.
  sys().curSceneID = SceneID::Hospital;
  harness.Step();  // HSystem subscribes when it starts
  loading->LoadingSceneEnd.Invoke();
  EXPECT_TRUE(sys().useNeverRepair) << "only the map's loading end clears them";
  EXPECT_EQ(ControlResult::dicBulShtCo.size(), 1u);
  sys().curSceneID = SceneID::Map;
  loading->LoadingSceneEnd.Invoke();
  EXPECT_FALSE(sys().useNeverRepair);
  EXPECT_TRUE(ControlResult::dicBulShtCo.empty());
}

}  // namespace
}  // namespace VIrizuzu::test
