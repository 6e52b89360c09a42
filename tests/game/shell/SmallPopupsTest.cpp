// The battle's no-internet watch and the world map's new-feature popup.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Label.h"
#include "game/shell/ShellComponents.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shell/screens/SmallPopups.h"

namespace VIrizuzu::test {
namespace {

class MapStub : public ShellServices {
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
    ShellServices::Install(&services);
    box = HMessageBox::instance();
    hm::Time::SetTimeScale(1.0f);
  }
  ~SmallPopupsTest() override {
    ShellServices::Install(nullptr);
    hm::Reachability::SetOverride(std::nullopt);
    hm::Time::SetTimeScale(1.0f);
  }
  void Offline(bool off) {
    hm::Reachability::SetOverride(off ? hm::NetworkReachability::NotReachable
                                      : hm::NetworkReachability::ViaLocalNetwork);
  }
  NoInternetPopup* Watch() { return harness.Create("NoInternet")->AddComponent<NoInternetPopup>(); }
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
  harness.Step(30);
  EXPECT_FALSE(box->isMessageBoxShowing) << "the next check is 5 s away";
}

TEST_F(SmallPopupsTest, NothingDuringALoadingOrATutorialTheNextCheckAfterIt) {
  Offline(true);
  hm::SceneObject* camera = harness.Create("LoadingCamera");
  LoadingManager::instance()->loadingCamera = camera;
  services.tutorial = true;
  Watch();
  harness.Step();
  EXPECT_FALSE(box->isMessageBoxShowing);
  services.tutorial = false;
  harness.Step();
  EXPECT_FALSE(box->isMessageBoxShowing) << "the loading camera is still up";
  camera->SetActive(false);
  harness.Step(60);
  EXPECT_FALSE(box->isMessageBoxShowing) << "nothing before the next check";
  hm::Time::SetTimeScale(1.0f);
  // Checks run in scaled time; the watch has not frozen anything yet.
  harness.Step(5 * 60);
  EXPECT_TRUE(box->isMessageBoxShowing);
}

// The title and map scene carries the watch: offline, the map freezes and asks.
TEST_F(SmallPopupsTest, TheMapSceneCarriesTheWatch) {
  RegisterShellComponents();
  ASSERT_TRUE(hm::SceneFiles::Install(harness.world()));
  HSystem::after_initscene = true;  // past the boot: the scene's starter only tidies itself
  Offline(true);
  ASSERT_TRUE(harness.world().LoadScene(static_cast<int>(SceneID::Map)));
  harness.Step(2);
  EXPECT_NE(harness.world().FindObjectOfType<NoInternetPopup>(), nullptr);
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_EQ(hm::Time::timeScale(), 0.0f);
  HSystem::after_initscene = false;
}

TEST_F(SmallPopupsTest, RetryWhileOfflineKeepsTheGameFrozenOnlineResumes) {
  Offline(true);
  Watch();
  harness.Step();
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
  system->missiontype = MissionType::Normal;
  Watch();
  harness.Step();
  box->OnBtnNo();
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_LOADING_MAP);
  EXPECT_EQ(system->previousBattleStatus, PreviousBattleStatus::CANCEL);
}

class NewFeatureTest : public SmallPopupsTest {
 protected:
  NewFeatureTest() {
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    hm::SceneObject* root = harness.Create("NewFeature");
    popup = root->AddComponent<NewFeaturePopup>();
    popup->goContent = harness.Create("Content", root->transform());
    popup->Tittle = harness.Create("Title", popup->goContent->transform())->AddComponent<hm::UILabel>();
    popup->lbGo = harness.Create("Go", popup->goContent->transform())->AddComponent<hm::UILabel>();
    popup->lbGo->SetText("Later");
    // The queue has this popup as its current entry.
    queue->Push([](const PopupController::Params&) {}, PopupController::POPUP_NAME::NEWFEATURE,
                PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::ANYWHERE);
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
  popup->Go();
  Seconds(0.5f);
  EXPECT_EQ(services.trial, 0);
  EXPECT_FALSE(queue->CurPopup.has_value());

  system->userData.MissionTrialId = 12;
  popup->Show(NewFeaturePopup::NewFeature::Endless);
  popup->Go();
  Seconds(0.3f);
  EXPECT_EQ(services.endless, 1);
}

}  // namespace
}  // namespace VIrizuzu::test
