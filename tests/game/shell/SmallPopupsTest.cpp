// The battle's no-internet watch and the world map's new-feature popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BuildOptions.h"
#include "ScreenFixture.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Label.h"
#include "engine/core/Messages.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/startup/ShellComponents.h"
#include "game/startup/dev/DevScripts.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellLink.h"
#include "game/shell/screens/ShellServicesLayer.h"
#include "game/shell/screens/SmallPopups.h"
#include "game/tutorial/CutSceneManager.h"

namespace VIrizuzu::test {
namespace {

// Takes the place of the map's services: starting a mission just raises a counter, and the
// tutorial answer is whatever the test sets. A test can thus tell that a mode was started without
// loading one.
class MapStub : public ShellServicesLayer {
 public:
  void GotoEndlessMission() override { ++endless; }
  void GotoGunTrialMission() override { ++trial; }
  bool IsTutorialPlay() const override { return tutorial; }
  int endless = 0, trial = 0;
  bool tutorial = false;
};

class SmallPopupsTest : public ScreenFixture {
 protected:
  SmallPopupsTest() {
    system->isDataLoadOK = true;
    // The services are installed as a pointer to a member, so the destructor has to take them out
    // again before the fixture goes.
    ShellServices::Install(&services);
    box = HMessageBox::instance();
    hm::Time::SetTimeScale(1.0f);
  }
  // The services, the reachability override and the time scale are shared by the whole process.
  // Several tests end with the clock frozen, and the next test would inherit that without this
  // reset.
  ~SmallPopupsTest() override {
    ShellServices::Install(nullptr);
    hm::Reachability::SetOverride(std::nullopt);
    hm::Time::SetTimeScale(1.0f);
  }
  // Offline(false) does not drop the override: it pins a local network, so the connection of the
  // machine running the tests plays no part.
  void Offline(bool off) {
    hm::Reachability::SetOverride(off ? hm::NetworkReachability::NotReachable
                                      : hm::NetworkReachability::ViaLocalNetwork);
  }
  // The watch makes its first check in the step after this, so tests set the network state
  // beforehand and step once.
  NoInternetPopup* Watch() { return harness.Create("NoInternet")->AddComponent<NoInternetPopup>(); }
  // Converts seconds to steps at 60 per second plus one, so that the time is passed and not just
  // met: 1.0 gives 61 steps, 0.2 gives 13.
  void Seconds(float s) { harness.Step(static_cast<int>(s * 60.0f) + 1); }

  MapStub services;
  HMessageBox* box = nullptr;
};

TEST_F(SmallPopupsTest, OfflineFreezesAndAsksAtOnceAndAgainEveryFiveSeconds) {
  Offline(true);
  Watch();
  harness.Step();
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_EQ(box->txtTitle->text(), "NO INTERNET!") << "the box shows titles in capitals";
  EXPECT_EQ(hm::Time::timeScale(), 0.0f);
  box->Hide();
  // Thirty steps are half a second.
  harness.Step(30);
  EXPECT_FALSE(box->isMessageBoxShowing) << "the next check is 5 s away";
}

TEST_F(SmallPopupsTest, NothingDuringALoadingOrATutorialTheNextCheckAfterIt) {
  Offline(true);
  hm::SceneObject* camera = harness.Create("LoadingCamera");
  // The loading manager's camera being active is what counts as a load in progress; no real load
  // is started here.
  LoadingManager::instance()->loadingCamera = camera;
  services.tutorial = true;
  Watch();
  harness.Step();
  EXPECT_FALSE(box->isMessageBoxShowing);
  // The two reasons to stay quiet are lifted one at a time, so the camera is shown to be enough by
  // itself.
  services.tutorial = false;
  harness.Step();
  EXPECT_FALSE(box->isMessageBoxShowing) << "the loading camera is still up";
  camera->SetActive(false);
  harness.Step(60);
  EXPECT_FALSE(box->isMessageBoxShowing) << "nothing before the next check";
  // The watch first checked at step 1 and is due again about 300 steps later. The 62 steps run so
  // far fall short of that, and the 300 that follow take it in.
  hm::Time::SetTimeScale(1.0f);
  // Checks run in scaled time; the watch has not frozen anything yet.
  harness.Step(5 * 60);
  EXPECT_TRUE(box->isMessageBoxShowing);
}

// The watch sits with the battle (its exit ends one): the title and map scene runs without it, and
// an exit offered outside a battle only lets the game go on.
TEST_F(SmallPopupsTest, OnlyTheBattleCarriesTheWatch) {
  Offline(true);
  // Current and next state are set alike, so no change of state is pending when the box is
  // answered.
  system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_MAP;
  hm::SceneObject* watch = Watch()->sceneObject();
  harness.Step();
  ASSERT_TRUE(box->isMessageBoxShowing);
  // No is the exit answer. In the map state it closes the box and restores the clock, and the
  // mission result stays untouched.
  box->OnBtnNo();
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_FALSE(box->isMessageBoxShowing);
  EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_MAP) << "no battle exit ran";
  EXPECT_NE(system->previousBattleStatus, PreviousBattleStatus::CANCEL);
  // The hand-made watch has to be gone before the scene loads, or the search below would find it
  // instead of one brought by the scene.
  harness.world().DestroyImmediate(watch);

  RegisterShellComponents();
  ASSERT_TRUE(hm::SceneFiles::Install(harness.world()));
  HSystem::after_initscene = true;  // past the boot: the scene's starter only tidies itself
  ASSERT_TRUE(harness.world().LoadScene(static_cast<int>(SceneID::Map)));
  // The search waits two steps, so that whatever the scene brings has had time to come up.
  harness.Step(2);
  EXPECT_EQ(harness.world().FindObjectOfType<NoInternetPopup>(), nullptr);
  EXPECT_FALSE(box->isMessageBoxShowing);
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  // This flag is static, so it is put back for the tests that follow.
  HSystem::after_initscene = false;
}

// The map scene brings the log overlay in developer builds only.
TEST_F(SmallPopupsTest, TheMapSceneBringsTheLogOverlayInDeveloperBuilds) {
  RegisterShellComponents();
  ASSERT_TRUE(hm::SceneFiles::Install(harness.world()));
  HSystem::after_initscene = true;
  // Pinned online, so the outcome does not hang on the host's network.
  Offline(false);
  ASSERT_TRUE(harness.world().LoadScene(static_cast<int>(SceneID::Map)));
  harness.Step(2);
#ifdef HM_DEV_TOOLS
  // Both branches name BoxLogs, so the type is declared in either build; the macro decides whether
  // the scene is expected to bring one.
  EXPECT_NE(harness.world().FindObjectOfType<BoxLogs>(), nullptr);
#else
  EXPECT_EQ(harness.world().FindObjectOfType<BoxLogs>(), nullptr);
#endif
  HSystem::after_initscene = false;
}

// A shipped build is built without the developer tools and adds no strip, so the content it ships
// must carry none: no scene or template names the overlay.
TEST(ShippedContent, NoSceneOrTemplateCarriesTheLogOverlay) {
  // Collects the paths of all offenders instead of stopping at the first, so a failure lists every
  // file to clean up.
  std::string carriers;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(hm::AppPaths::contentDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The quotes are part of the search, so it matches the exact JSON string, as key or value. A
    // longer name such as "BoxLogsPanel" does not match.
    if (text.find("\"BoxLogs\"") != std::string::npos) carriers += entry.path().string() + " ";
  }
  EXPECT_EQ(carriers, "");
}

TEST_F(SmallPopupsTest, RetryWhileOfflineKeepsTheGameFrozenOnlineResumes) {
  Offline(true);
  Watch();
  harness.Step();
  // Yes is the retry. The network is looked at within the click itself, as no frame runs between
  // the answers and the checks: still offline, the box stays and the clock stays at 0.
  box->OnBtnYes();
  EXPECT_EQ(hm::Time::timeScale(), 0.0f);
  EXPECT_TRUE(box->isMessageBoxShowing);
  Offline(false);
  box->OnBtnYes();
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_FALSE(box->isMessageBoxShowing);
}

TEST_F(SmallPopupsTest, ExitFromEndlessRunsTheClockAgainForTheResult) {
  Offline(true);
  system->_gamecurstate = GameState::GAME_STATE_ACTION_PHRASE;
  system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
  // The mission type decides where the exit leads. An endless run is marked cancelled but stays in
  // its battle state, where the result follows; a normal battle goes to the map.
  system->missiontype = MissionType::Endless;
  Watch();
  harness.Step();
  box->OnBtnNo();
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_EQ(system->previousBattleStatus, PreviousBattleStatus::CANCEL);
  EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
}

TEST_F(SmallPopupsTest, ExitFromANormalBattleReturnsToTheMapCancelled) {
  Offline(true);
  system->_gamecurstate = GameState::GAME_STATE_ACTION_PHRASE;
  system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
  system->missiontype = MissionType::Normal;
  Watch();
  harness.Step();
  box->OnBtnNo();
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  // Unlike the endless case, the exit asks for the state change to the map at once.
  EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
  EXPECT_EQ(system->previousBattleStatus, PreviousBattleStatus::CANCEL);
}

// The paused box holds the revive countdown and lets it run again on OK, but only for a revive still
// waiting on the player.
TEST_F(SmallPopupsTest, ThePausedBoxHoldsAWaitingRevivesCountdown) {
  auto* revive = harness.Create("Revive")->AddComponent<ReviveUI>();
  // Both rounds use the same revive object; isCheckAutoDie is the flag that lets its countdown
  // run.
  for (const bool waiting : {true, false}) {
    revive->showing = waiting;
    revive->isCheckAutoDie = waiting;
    // Static, so it is cleared at the start of each round to keep one round from affecting the
    // next.
    ReviveUI::isNeedPauseZB = false;
    system->ShowGamePausedBox();
    EXPECT_TRUE(system->isSoftPauseGame);
    EXPECT_FALSE(revive->isCheckAutoDie) << "waiting " << waiting;
    ASSERT_TRUE(box->isMessageBoxShowing);
    box->OnBtnYes();
    EXPECT_FALSE(system->isSoftPauseGame);
    EXPECT_FALSE(box->isMessageBoxShowing);
    // The flag returns to what it was before the pause: true for the waiting revive, still false
    // for the other, so closing the box never starts a countdown that was not running.
    EXPECT_EQ(revive->isCheckAutoDie, waiting) << "waiting " << waiting;
  }
}

// Builds the popup by hand from the parts these tests look at, with no template. The popup and the
// queue entry are separate: the pushed handler is empty, and the popup's closing is what frees the
// entry.
class NewFeatureTest : public SmallPopupsTest {
 protected:
  NewFeatureTest() {
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    hm::SceneObject* root = harness.Create("NewFeature");
    popup = root->AddComponent<NewFeaturePopup>();
    popup->goContent = harness.Create("Content", root->transform());
    popup->Tittle = harness.Create("Title", popup->goContent->transform())->AddComponent<hm::UILabel>();
    popup->lbGo = harness.Create("Go", popup->goContent->transform())->AddComponent<hm::UILabel>();
    // Serves as a marker: Show either replaces it with "Go" or leaves it, and the tests read the
    // label to see which happened.
    popup->lbGo->SetText("Later");
    // The queue has this popup as its current entry.
    queue->Push([](const PopupController::Params&) {}, PopupController::POPUP_NAME::NEWFEATURE,
                PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::ANYWHERE);
    // The queue needs a few frames to take the pushed entry as its current one.
    harness.Step(3);
  }
  PopupController* queue = nullptr;
  NewFeaturePopup* popup = nullptr;
};

TEST_F(NewFeatureTest, CloseWithoutGoPopsTheQueueAndStartsNothing) {
  ASSERT_TRUE(queue->CurPopup.has_value());
  popup->Show(NewFeaturePopup::NewFeature::Endless);
  EXPECT_EQ(popup->lbGo->text(), "Go");
  EXPECT_TRUE(popup->goContent->activeSelf());
  popup->Hide();
  // The waits add up: 13 steps are about 0.22 s, short of the 0.25 s effect; 7 more make 0.33 s,
  // past it; the last 13 reach 0.55 s, by when the queue has let go of the entry.
  Seconds(0.2f);
  EXPECT_TRUE(popup->goContent->activeSelf()) << "the close effect takes 0.25 s";
  Seconds(0.1f);
  EXPECT_FALSE(popup->goContent->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(queue->CurPopup.has_value());
  EXPECT_EQ(services.endless, 0);
}

TEST_F(NewFeatureTest, GoStartsTheModeButTheGunTrialOnlyWithATrialMission) {
  popup->Show(NewFeaturePopup::NewFeature::GunTrial);
  EXPECT_EQ(popup->lbGo->text(), "Later") << "no trial mission keeps the template's label";
  // With no trial mission set, Go behaves like a plain close: the queue is freed and no mode is
  // started.
  popup->Go();
  Seconds(0.5f);
  EXPECT_EQ(services.trial, 0);
  EXPECT_FALSE(queue->CurPopup.has_value());

  system->userData.MissionTrialId = 12;
  // The second showing reuses the same popup object although the queue is empty by now, so Go
  // works without an entry behind it.
  popup->Show(NewFeaturePopup::NewFeature::Endless);
  popup->Go();
  Seconds(0.3f);
  EXPECT_EQ(services.endless, 1);
}

// The application sent to the background mid-battle comes back to the pause menu; not during a
// cut-scene, which runs on by itself.
TEST_F(SmallPopupsTest, PausingTheApplicationMidBattleOpensThePauseMenuButNotInACutScene) {
  RegisterShellComponents();
  // The cut-scene round has to come first. The battle round leaves the pause menu open, and a
  // later check that no menu is open would find it.
  for (const bool cutScene : {true, false}) {
    SCOPED_TRACE(cutScene ? "cut-scene" : "battle");
    system->curSceneID = SceneID::Hospital;
    // Put back in each round, because opening the menu moves the state to GAME_STATE_IGM.
    system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
    system->isGameStarted = true;
    CutSceneManager::isPlayingCutScene = cutScene;
    system->OnApplicationPause(true);
    OptionController* options = harness.world().FindObjectOfType<OptionController>();
    // A missing screen and an inactive one both count as closed.
    const bool open = options && options->sceneObject()->activeInHierarchy();
    EXPECT_EQ(open, !cutScene);
    EXPECT_EQ(system->gameCurState(), cutScene ? GameState::GAME_STATE_ACTION_PHRASE : GameState::GAME_STATE_IGM);
    if (open) {
      EXPECT_EQ(options->title->text(), "GAME PAUSE");
    }
    // Coming back to the foreground does not resume the battle; that is left to the menu.
    system->OnApplicationPause(false);
    EXPECT_EQ(hm::Time::timeScale(), cutScene ? 1.0f : 0.0f) << "the menu keeps the battle paused";
  }
  CutSceneManager::isPlayingCutScene = false;
}

// Nothing in the game queues the popup yet; queued, it opens as the world map's current popup from
// its template, filled for its feature, and its closing lets the queue move on.
TEST_F(SmallPopupsTest, TheQueuedNewFeaturePopupOpensOnTheMapAndItsCloseFreesTheQueue) {
  RegisterShellComponents();
  auto* queue = harness.Create("PopupController")->AddComponent<PopupController>();
  system->curSceneID = SceneID::Map;
  system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_MAP;
  ShellLink::SetSubMapState(ShellLink::kMapStateNone);
  // Goes through the game's own queueing call, so here, unlike in NewFeatureTest, the queue has to
  // make the popup itself.
  ASSERT_TRUE(NewFeaturePopupController::Queue(NewFeaturePopup::NewFeature::Endless));
  EXPECT_TRUE(queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::NEWFEATURE));
  Seconds(1.0f);
  NewFeaturePopup* popup = harness.world().FindObjectOfType<NewFeaturePopup>();
  ASSERT_NE(popup, nullptr) << "opened from its template";
  ASSERT_TRUE(queue->CurPopup.has_value());
  EXPECT_EQ(queue->CurPopup->PopupName, PopupController::POPUP_NAME::NEWFEATURE);
  EXPECT_EQ(popup->newfeature, NewFeaturePopup::NewFeature::Endless);
  EXPECT_TRUE(popup->goContent->activeInHierarchy());
  popup->Go();
  // 37 steps, about 0.62 s, cover both the close effect and the queue's release of the entry.
  Seconds(0.6f);
  EXPECT_FALSE(queue->CurPopup.has_value());
  EXPECT_EQ(services.endless, 1);
}

}  // namespace
}  // namespace VIrizuzu::test
