// The stored update signal and its prompt (once a run, waiting for a place to show), the local new
// day, and the feedback mail's body.
#include <string>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "game/daily/StartupRequests.h"
#include "game/framework/build/BuildInfo.h"
#include "game/framework/build/VersionInfo.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/FeedbackScreens.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// These tests take the stored update signal from Prefs to the message box, and also cover the
// queued restart question, the local day check and the feedback text. The fixture registers the
// shell components and adds a screen manager before it fetches StartupRequests and the box. Tests
// then store a signal or make a request, set the game state and step the harness so that waiting
// work can run. Results are read back from the box, the popup queue, the Prefs key or the user
// data.
class UpdatePromptTest : public ProfileFixture {
 protected:
  UpdatePromptTest() {
    RegisterShellComponents();
    AddScreenManager(harness);
    startup = StartupRequests::Of(sys());
    box = HMessageBox::instance();
  }
  void Store(const std::string& value) { hm::Prefs::Current().SetString(StartupRequests::kUpdateKey, value); }
  bool Stored() { return hm::Prefs::Current().HasKey(StartupRequests::kUpdateKey); }
  // Current and next state are written together, so no state change is left pending while a test
  // steps the harness.
  void State(GameState s) { sys()._gamecurstate = sys().gameNextState = s; }

  hm::test::SourceContent content;
  StartupRequests* startup = nullptr;
  HMessageBox* box = nullptr;
};

// The running build's number is the manifest's (1), not the bundle code.
const std::string kNewer = std::to_string(std::int64_t{Utility::VersionInfo::BuildNumber()} + 1);

// A signal is a build number and a flag joined by a semicolon. With the running build at 1, "2;1"
// and "2;0" both prompt, while "1;1" is not newer, so it shows nothing and its key is removed.
// Values that do not parse (no separator, letters, a third part, a number too large for 64 bits)
// show nothing but stay stored.
TEST_F(UpdatePromptTest, TheStoredSignal) {
  struct Case {
    std::string value;
    bool prompt, kept;
  };
  const Case cases[] = {
      {kNewer + ";1", true, true},
      {kNewer + ";0", true, true},
      {std::to_string(Utility::VersionInfo::BuildNumber()) + ";1", false, false},
      {"500;1", true, true},
      {std::to_string(BuildInfo::BuildNumber) + ";1", true, true},
      {"123", false, true},
      {"abc;1", false, true},
      {kNewer + ";1;2", false, true},
      {"99999999999999999999999;1", false, true},
  };
  State(GameState::GAME_STATE_SPLASH);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // The flag and the box are reset for each row; otherwise a prompt opened by one row could be
    // read as the result of the next.
    startup->IsPopupRemindUpdateGameShowing = false;
    box->Hide();
    Store(c.value);
    startup->IsUpdateVisible_OfflineChecking();
    EXPECT_EQ(box->isMessageBoxShowing, c.prompt);
    EXPECT_EQ(Stored(), c.kept);
  }
}

TEST_F(UpdatePromptTest, ThePromptWaitsForItsPlaceAndShowsOnceARun) {
  Store(kNewer + ";1");
  State(GameState::GAME_STATE_LOADING_MAP);
  startup->IsUpdateVisible_OfflineChecking();
  // Half a second of frames passes in the loading state without a prompt. The request is kept, and
  // the steps after the change to the map state open it without a second check.
  harness.Step(5, 0.1f);
  EXPECT_FALSE(box->isMessageBoxShowing);
  State(GameState::GAME_STATE_MAP);
  harness.Step(3, 0.1f);
  EXPECT_TRUE(box->isMessageBoxShowing);
  box->Hide();
  // Asking again after the box was hidden must not reopen it, because the prompt has already been
  // shown in this run.
  startup->ShowPopupUpdateGame(false);
  EXPECT_FALSE(box->isMessageBoxShowing);
}

TEST_F(UpdatePromptTest, TheRestartQuestionWaitsForTheMapAndIsQueuedOnce) {
  auto* queue = harness.Create("PopupController")->AddComponent<PopupController>();
  State(GameState::GAME_STATE_LOADING_MAP);
  EXPECT_TRUE(startup->OpenPopupAskRestartGameWhenCompleteLoadBundle(0.5f));
  // The second call returns false because the first request is still waiting, even though nothing
  // has reached the queue yet.
  EXPECT_FALSE(startup->OpenPopupAskRestartGameWhenCompleteLoadBundle(0.5f));
  // Forty steps of 0.1 make 4 seconds, well beyond the 0.5 passed above, so the queue is empty
  // because of the state and not for lack of time.
  harness.Step(40, 0.1f);
  EXPECT_EQ(queue->GetTotalPopup(), 0);
  State(GameState::GAME_STATE_MAP);
  harness.Step(40, 0.1f);
  // Once queued and then shown, it is not queued again.
  const bool queued = queue->HavePopup(PopupController::DISPLAY_TYPE::ANYWHERE, PopupController::POPUP_NAME::RESTART_WHEN_COMPLETE_CDN);
  const bool current = queue->CurPopup && queue->CurPopup->PopupName == PopupController::POPUP_NAME::RESTART_WHEN_COMPLETE_CDN;
  // The controller may already have taken the popup out of the queue to show it, so either place
  // is accepted; the next check rules out a duplicate.
  EXPECT_TRUE(queued || current);
  EXPECT_LE(queue->GetTotalPopup(), 1);
}

TEST(LocalNewDay, ComparesEachPartOnItsOwn) {
  const auto at = [](int y, int m, int d, int h = 12) { return *hm::DateToTicks(y, m, d, h); };
  // From 31 January to 1 February the day number falls from 31 to 1, so a test for a larger day
  // alone would miss the change.
  EXPECT_TRUE(StartupRequests::IsNewDayLocal(at(2026, 1, 31), at(2026, 2, 1)));
  EXPECT_TRUE(StartupRequests::IsNewDayLocal(at(2026, 3, 1), at(2026, 2, 5)));  // the clock went back
  EXPECT_FALSE(StartupRequests::IsNewDayLocal(at(2026, 2, 5, 8), at(2026, 2, 5, 20)));
  EXPECT_TRUE(StartupRequests::IsNewDayLocal(0, at(2026, 2, 5)));
}

TEST_F(UpdatePromptTest, ANewLocalDayClearsTheEventPopupSkip) {
  const hm::ManualClock source(*hm::DateToTicks(2026, 2, 1, 9));
  hm::ScopedClock clock(source);
  sys().userData.skipEventPopupToday = true;
  sys().userData.lastLocalTimePlaying = *hm::DateToTicks(2026, 2, 1, 7);
  StartupRequests::CheckNewDayLocal();
  EXPECT_TRUE(sys().userData.skipEventPopupToday);
  // 23:00 on the day before is only ten hours before the fixed 9:00, yet it clears the flag: the
  // calendar date decides, not 24 elapsed hours.
  sys().userData.lastLocalTimePlaying = *hm::DateToTicks(2026, 1, 31, 23);
  StartupRequests::CheckNewDayLocal();
  EXPECT_FALSE(sys().userData.skipEventPopupToday);
}

TEST_F(UpdatePromptTest, TheFeedbackBodyIsOneLineOfBlocks) {
  sys().userData.level = 7;
  sys().userData.payMoney = 12;
  sys().userData.gameMoney = 3400;
  const std::string body = GuiFeedBack::RawStrToServerStr("gun\njams", "nobody");
  // The line break inside the player's text is dropped, joining "gun" and "jams". Golds is filled
  // from payMoney and Cashes from gameMoney.
  EXPECT_EQ(body.rfind("gunjams#Level: 7;Golds: 12;Cashes: 3400#", 0), 0u) << body;
  EXPECT_NE(body.find("; RAM:"), std::string::npos);
  // "nobody" is not a mail address, so the last block becomes "na"; the address in the second call
  // is kept as given.
  EXPECT_EQ(body.substr(body.size() - 3), "#na");
  EXPECT_EQ(body.find('\n'), std::string::npos);
  const std::string withMail = GuiFeedBack::RawStrToServerStr("x", "me@example.org");
  EXPECT_EQ(withMail.substr(withMail.size() - 15), "#me@example.org");
}

}  // namespace
}  // namespace VIrizuzu::test
