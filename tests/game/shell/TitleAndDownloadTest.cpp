// The title screen's cloud sub-state through the profile commands, and the content-download
// supervision against scripted online services.
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "game/events/EventStatics.h"
#include "game/shell/screens/HMessageBox.h"
#include "tests/game/shell/ShellFixture.h"

namespace VIrizuzu::test {
namespace {

// Counts what the download supervision asks of the online side. stoppedBundles holds the flag of
// the latest completion.
class ScriptedOnline : public ShellOnlineSeam {
 public:
  void DownloadCDNComplete(bool stopBundles) override {
    ++completes;
    stoppedBundles = stopBundles;
  }
  void StartEventDownload() override { ++downloads; }
  bool isDefault() const override { return false; }

  int completes = 0, downloads = 0;
  bool stoppedBundles = false;
};

class TitleAndDownloadTest : public ShellFixture {
 protected:
  TitleAndDownloadTest() {
    sys().had_init_system = true;
    sys().shellOnline = &online;
  }
  // Requests the state and runs one default frame for the switch to happen, so the state's own
  // work can be observed from the next step on.
  void Enter(GameState state) {
    sys().gameNextState = state;
    harness.Step();
  }
  ScriptedOnline online;
};

// Walks the cloud sub-state one frame at a time: LOADDATA becomes LOADFAILED in one step and NONE
// in the next. The failure must leave no "isAskedLoadData" preference behind.
TEST_F(TitleAndDownloadTest, CloudLoadAndASaveWithoutCloudIdFailAndStillLetThePlayerIn) {
  sys().CheckInternetConnection();  // makes the game-server link and the profile commands
  Enter(GameState::GAME_STATE_CHECK_SAVEGAME);
  hm::test::LogCapture log;
  sys().checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADDATA;
  harness.Step();
  EXPECT_EQ(sys().checkingLoadDataState, SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADFAILED)
      << "loading from the server is switched off";
  harness.Step();
  EXPECT_EQ(sys().checkingLoadDataState, SubCheckLoadDataState::CHECKLOADDATA_STATE_NONE);
  EXPECT_TRUE(log.Contains("Failed to load data or there is no data on cloud."));
  EXPECT_FALSE(prefs.HasKey("isAskedLoadData"));

  // With the confirmation flag false, the same LOADDATA sub-state leads to the save instead of the
  // load.
  sys().isConfirmedLoadData = false;
  sys().checkingLoadDataState = SubCheckLoadDataState::CHECKLOADDATA_STATE_LOADDATA;
  harness.Step(2);
  EXPECT_TRUE(log.Contains("Failed to save data to cloud.")) << "no cloud id: nothing is sent";
  EXPECT_FALSE(sys().userData.isSynchonized);

  // The result box's OK enters the game.
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->isMessageBoxShowing);
  box->OnBtnOK();  // enters the game
  EXPECT_FALSE(box->isMessageBoxShowing);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_MAP);
  EXPECT_TRUE(sys().isClickPlay);
}

// Runs on quarter-second frames. Nothing is started in the first 4 s, and by 6 s the download has
// been started exactly once.
TEST_F(TitleAndDownloadTest, DownloadAsksOnceThenEndsSilently) {
  sys().isGameLogoShowing = false;
  sys().waitForCheckingInternet = false;
  sys().isNetworkAvailable_private = true;
  Enter(GameState::GAME_STATE_DOWNLOAD_CDN);
  harness.Step(16, 0.25f);  // 4 s: still before the pre-check
  EXPECT_EQ(online.downloads, 0);
  harness.Step(8, 0.25f);
  EXPECT_EQ(online.downloads, 1);
  EXPECT_TRUE(sys().isInitStateDownload);
  // 420 frames are 105 s, enough to pass the 100 s limit and raise the question.
  harness.Step(420, 0.25f);  // past the 100 s of real downloading
  EXPECT_EQ(sys().retryDownloadCounter, 1);
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isMessageBoxShowing) << "the player is asked";
  EXPECT_EQ(online.completes, 0) << "the download waits for the answer";
  box->OnBtnNo();
  EXPECT_FALSE(box->isMessageBoxShowing);
  EXPECT_EQ(online.completes, 1);
  EXPECT_TRUE(online.stoppedBundles);
  // Another 25 s in the same state must not report completion again.
  harness.Step(100, 0.25f);
  EXPECT_EQ(online.completes, 1) << "finished once";

  // A second time-out after the extra minute ends without asking.
  Enter(GameState::GAME_STATE_NONE);
  // Stamped by hand so the time-out is measured from this entry; the first one lies more than two
  // minutes back.
  sys().startEnterStateDownloadCDN = hm::Time::time();
  Enter(GameState::GAME_STATE_DOWNLOAD_CDN);
  // 110 s cover the pre-check of up to 6 s and the 100 s of downloading. The retry counter still
  // holds 1 from the first round, so this time-out raises it to 2 and completes without a
  // question.
  harness.Step(440, 0.25f);
  EXPECT_EQ(online.completes, 2);
  EXPECT_EQ(sys().retryDownloadCounter, 2);
}

TEST_F(TitleAndDownloadTest, AYesToTheDownloadQuestionGivesAnotherMinute) {
  sys().isGameLogoShowing = false;
  sys().waitForCheckingInternet = false;
  sys().isNetworkAvailable_private = true;
  Enter(GameState::GAME_STATE_DOWNLOAD_CDN);
  // 444 frames are 111 s, so the question is already open here.
  harness.Step(444, 0.25f);  // pre-check, then the 100 s of real downloading
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->isMessageBoxShowing);
  box->OnBtnYes();
  EXPECT_FALSE(box->isMessageBoxShowing);
  // Yes grants the time through a static value and clears the waiting flag, so supervision carries
  // on and no completion is reported yet.
  EXPECT_FLOAT_EQ(EventStatics::checkingStatusTimeoutExtraRealDownloading, 60.0f);
  EXPECT_FALSE(sys().isWaitingToInputAction);
  EXPECT_EQ(online.completes, 0);
  EventStatics::checkingStatusTimeoutExtraRealDownloading = 0;  // the run's value, not the next test's
}

TEST_F(TitleAndDownloadTest, DownloadWithoutNetworkEndsAfterThePreCheckAndSilenceEndsAtTheLimit) {
  sys().isGameLogoShowing = false;
  sys().waitForCheckingInternet = false;
  sys().isNetworkAvailable_private = false;
  Enter(GameState::GAME_STATE_DOWNLOAD_CDN);
  // Six seconds finish the pre-check. With no network the state completes without starting a
  // download.
  harness.Step(24, 0.25f);
  EXPECT_EQ(online.completes, 1);
  EXPECT_EQ(online.downloads, 0);

  Enter(GameState::GAME_STATE_NONE);
  sys().waitForCheckingInternet = true;  // the probe never answers
  sys().startEnterStateDownloadCDN = hm::Time::time();
  Enter(GameState::GAME_STATE_DOWNLOAD_CDN);
  // The count is still 1 from the first half of the test. The limit for a silent probe therefore
  // lies between 117.5 s and 122.5 s of waiting.
  harness.Step(470, 0.25f);  // 117.5 s
  EXPECT_EQ(online.completes, 1);
  harness.Step(20, 0.25f);
  EXPECT_EQ(online.completes, 2);
}

}  // namespace
}  // namespace VIrizuzu::test
