// The small services around the title screen and the map: update prompt and start-up picture,
// rate dialog, feedback mail and form, badges, notice and the HUD's time texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/Reachability.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Keeps the arguments of the calls in order, so a test can check how often and in what sequence
// they came: a rate dialog that opened and closed reads {true, false}.
class RecordingPopups : public ShellPopupSeam {
 public:
  void DownloadPopup(const std::string& url) override { downloads.push_back(url); }
  void SetMapRateDialogOpen(bool open) override { rateOpen.push_back(open); }
  void ShowFeedbackForm() override { ++feedbackForms; }
  void ShowFreeGoldBadges(bool liked) override { badges.push_back(liked); }
  bool isDefault() const override { return false; }

  std::vector<std::string> downloads;
  std::vector<bool> rateOpen;
  std::vector<bool> badges;
  int feedbackForms = 0;
};

// A step that counts as past the first tutorial. The fixture starts from it, and the picture test
// goes down to 1 to get the opposite.
constexpr std::int32_t kTutorialDone = 1000;

class PopupsTest : public ScreenFixture {
 protected:
  PopupsTest() {
    system->isDataLoadOK = true;
    system->userData.tutorialStep = kTutorialDone;
    system->shellPopups = &popups;
    box = HMessageBox::instance();
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    // The opener is shared by the whole process, so its count and last address are cleared before
    // and after each test. Otherwise a link opened by one test would be counted in the next.
    hm::UrlOpener::instance().Clear();
  }
  ~PopupsTest() override { hm::UrlOpener::instance().Clear(); }

  // Turns seconds into frames at 60 a second. The cast drops any fraction, so one frame is added
  // to make sure the time has really passed: 3.5 s gives 210 + 1 = 211 frames.
  void Seconds(float s) { harness.Step(static_cast<int>(s * 60.0f) + 1); }
  const std::string& opened() const { return hm::UrlOpener::instance().lastOpenedUrl(); }

  RecordingPopups popups;
  HMessageBox* box = nullptr;
  PopupController* queue = nullptr;
};

TEST(TimeTexts, MinutesSecondsAndHundredths) {
  // 65.5 s is one minute, 5 seconds and half a second, which is 50 hundredths. Minutes and seconds
  // are padded to two digits.
  EXPECT_EQ(HSystem::ParseToMSMS(65.5f), "01:05:50");
  EXPECT_EQ(HSystem::ParseToMSMS(600), "10:00:0");
  // 0.0625 * 100 = 6.25, cut to 6. The fraction is a power of two, so the float holds it exactly
  // and rounding cannot disturb the result.
  EXPECT_EQ(HSystem::ParseMilisecond(3.0625f), "6") << "hundredths are not padded";
  // A whole number gives two zeros here, while ParseToMSMS above ends 600 in a single one.
  EXPECT_EQ(HSystem::ParseMilisecond(2), "00");
  EXPECT_EQ(HSystem::ParseMinute(59), "00");
  // 725 = 12 * 60 + 5, and the remainder is dropped.
  EXPECT_EQ(HSystem::ParseMinute(725), "12");
  EXPECT_EQ(HSystem::ParseSecond(125), "05");
}

// The colour travels inside the text as markup: 00B500 has only a green part, and [-] ends the
// coloured stretch.
TEST(TimeTexts, SpecialRankIsGreen) { EXPECT_EQ(HSystem::GetTextSpecialRank(7), "[00B500]Rank 7[-]"); }

TEST_F(PopupsTest, TheBuildVersionReadsAsItsDigitsAndABadOneAsZero) {
  hm::test::LogCapture log;
  // The dots are dropped and the digits read as one number, so "5.19.0" becomes 5190. The last
  // text would be 99999999999, beyond a 32-bit integer, and gives 0 like the one with letters.
  for (const auto& [text, number] : {std::pair{"5.19.0", 5190}, {"1.2.3", 123}, {"7", 7}, {"", 0},
                                     {"5.19-beta", 0}, {"99.999.999.999", 0}}) {
    system->LoadStaticBuildConfigs(text);
    EXPECT_EQ(system->buildVersion, number) << text;
    // The text is kept as it came even when its number could not be read.
    EXPECT_EQ(system->buildVersionStr, text);
  }
  EXPECT_TRUE(log.Contains("is not digits and dots"));
}

TEST_F(PopupsTest, TheCommonConfigurationSetsTheUpdateAndPictureFieldsOrNothing) {
  // The values come in arrays and the first element counts: [5200, 1] gives 5200 and [true, false]
  // gives true.
  system->SetCommonConfig(R"( {"version": [5200, 1], "popup": [true, false], "imageurl": ["https://a/p.png"],
                              "desturl": ["https://a/go"]} )");
  EXPECT_EQ(system->serverVersion, 5200);
  EXPECT_TRUE(system->isHasPopup);
  EXPECT_EQ(system->imageURL, "https://a/p.png");
  EXPECT_EQ(system->destURL, "https://a/go");
  // Reading the fields does not mark the configuration as arrived. That is a separate flag, the
  // one AutoShowPopup waits for.
  EXPECT_FALSE(system->isDownloadConfig);
  hm::test::LogCapture log;
  // Three ways to be unreadable: no text, text that is no JSON, and valid JSON with an array where
  // the named fields need an object.
  for (const char* unread : {"", "not json", "[1, 2]"}) system->SetCommonConfig(unread);
  EXPECT_EQ(system->serverVersion, 5200) << "nothing changed";
  EXPECT_TRUE(log.Contains("common configuration"));
}

TEST_F(PopupsTest, UpdatePromptWaitsForTheConfigurationReArmingEachSecond) {
  system->isHasPopup = true;
  system->imageURL = "https://cdn.example/popup.png";
  system->StartRoutine(system->AutoShowPopup(0.1f));
  // Long enough for the first 0.1 s wait and several rounds of one second, all of which must pass
  // without a download.
  Seconds(3.5f);
  EXPECT_TRUE(popups.downloads.empty()) << "nothing before the configuration arrives";
  // Equal versions skip the question, so the routine goes straight to the picture.
  system->buildVersion = system->serverVersion = 12;
  system->isDownloadConfig = true;
  // A little over one second, so that the next round is sure to fall inside it wherever the wait
  // stands now.
  Seconds(1.1f);
  EXPECT_FALSE(box->isMessageBoxShowing) << "the same version asks nothing";
  EXPECT_EQ(popups.downloads, std::vector<std::string>{"https://cdn.example/popup.png"});
  Seconds(3);
  EXPECT_EQ(popups.downloads.size(), 1u) << "the routine ended once it had the configuration";
}

// Build 11 is below server version 12, so the question comes first and the picture is held back
// until the player answers No.
TEST_F(PopupsTest, AnOlderBuildAsksToUpdateAndNoFetchesThePicture) {
  system->isDownloadConfig = true;
  system->isHasPopup = true;
  system->imageURL = "https://cdn.example/p.png";
  system->buildVersion = 11;
  system->serverVersion = 12;
  system->linkRateInStore = "https://store.example/hollowmark";
  system->StartRoutine(system->AutoShowPopup(0.1f));
  Seconds(0.2f);
  ASSERT_TRUE(box->isMessageBoxShowing);
  EXPECT_TRUE(popups.downloads.empty());
  box->OnBtnNo();
  EXPECT_FALSE(box->isMessageBoxShowing);
  EXPECT_EQ(popups.downloads.size(), 1u);

  // The first run ended with its answer, so the Yes branch needs a run of its own. It must ask
  // again, since the versions still differ.
  system->StartRoutine(system->AutoShowPopup(0.1f));
  Seconds(0.2f);
  box->OnBtnYes();
  EXPECT_EQ(opened(), "https://store.example/hollowmark");
}

TEST_F(PopupsTest, ThePictureShowsOnlyAfterTheTutorialAndOutsideBattles) {
  hm::SceneObject* picture = Dialog("Popup", false);
  system->goPopup = picture;
  // Current and next state are set together so that the two agree and no change of state is left
  // pending.
  system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_MAP;
  system->userData.tutorialStep = 1;
  system->StartRoutine(system->DelayShowPopup(0.1f));
  Seconds(2);
  EXPECT_FALSE(picture->activeSelf()) << "not during the first tutorial";
  system->userData.tutorialStep = kTutorialDone;

  system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
  system->StartRoutine(system->DelayShowPopup(0.1f));
  Seconds(2);
  EXPECT_FALSE(picture->activeSelf()) << "dropped in a battle";

  // Loading is neither the map nor a battle, so the routine waits instead of giving up. Tries fall
  // at about 0.1 s and 1.1 s and fail; the map comes up at 1.5 s, and the try at about 2.1 s shows
  // the picture.
  system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_LOADING_MAP;
  system->StartRoutine(system->DelayShowPopup(0.1f));
  Seconds(1.5f);
  EXPECT_FALSE(picture->activeSelf());
  system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_MAP;
  Seconds(1.1f);
  EXPECT_TRUE(picture->activeSelf()) << "retried each second until the map is up";
}

TEST_F(PopupsTest, ThePicturesLinkOpensOnlyAsAWebPage) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme decides, whatever its case, and only web pages pass. mailto is refused here
  // although the feedback link passes the opener's own check, so the rule for the picture is the
  // narrower one.
  const std::vector<Case> cases = {{"https://news.example/event", true}, {"HTTP://news.example/", true},
                                   {"javascript:alert(1)", false},      {"file:///etc/passwd", false},
                                   {"mailto:a@b.example", false},       {"", false}};
  for (const Case& c : cases) {
    // The count adds up over calls, so each case starts from zero.
    hm::UrlOpener::instance().Clear();
    hm::SceneObject* picture = Dialog("Popup");
    system->goPopup = picture;
    system->destURL = c.url;
    system->GoToPopup();
    // The picture goes away in every case, even when its link is refused; the player is not left
    // with a picture that cannot be dismissed by a tap.
    EXPECT_FALSE(picture->activeSelf()) << c.url;
    EXPECT_EQ(hm::UrlOpener::instance().openCount(), c.opens ? 1 : 0) << c.url;
  }
}

TEST_F(PopupsTest, FeedbackMailNeedsTheSupportAddressAndCarriesTheAccountOrDeviceId) {
  system->OpenMailToFeedback();
  EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0) << "no address set: nothing opens";

  system->supportMailAddress = "support@hollowmark.example";
  system->userData.udid = "device-1";
  std::string link = system->FeedbackMailLink();
  // The address and subject must stand at the very start. %20 is an escaped space.
  EXPECT_EQ(link.rfind("mailto:support@hollowmark.example?subject=Feedback%20Hollowmark&body=", 0), 0u) << link;
  // %3A%20 is the escaped form of a colon and a space, so the body holds "Id: device-1".
  EXPECT_NE(link.find("Id%3A%20device-1"), std::string::npos) << link;
  EXPECT_EQ(link.find('\n'), std::string::npos) << "the body is escaped";
  EXPECT_TRUE(hm::UrlOpener::IsHandOffAllowed(link));

  // The device id stays set, so both are present and the check shows which one is preferred.
  system->userData.setGgid("account-9");
  link = system->FeedbackMailLink();
  EXPECT_NE(link.find("Id%3A%20account-9"), std::string::npos) << "the account id wins over the device id";
  system->OpenMailToFeedback();
  EXPECT_EQ(opened(), link);
}

// No frame is stepped here, so the queue opens nothing by itself. The test looks at the waiting
// entries and calls their Open directly.
TEST_F(PopupsTest, RatingAndFeedbackWaitInTheirQueues) {
  system->ShowRatingGame();
  system->OpenNativeFeedback();
  ASSERT_EQ(queue->PopupList_RegionMap.size(), 1u);
  EXPECT_EQ(queue->PopupList_RegionMap[0].PopupName, PopupController::POPUP_NAME::GAMERATING);
  EXPECT_EQ(queue->PopupList_RegionMap[0].PopupType, PopupController::POPUP_TYPE::MESSAGEBOX);
  ASSERT_EQ(queue->PopupList_WorldMap.size(), 1u);
  EXPECT_EQ(queue->PopupList_WorldMap[0].PopupName, PopupController::POPUP_NAME::GAMEFEEDBACK);
  EXPECT_EQ(queue->PopupList_WorldMap[0].PopupType, PopupController::POPUP_TYPE::CONTROLLER);
  queue->PopupList_WorldMap[0].Open();
  EXPECT_EQ(popups.feedbackForms, 1);

  system->linkRateInStore = "https://store.example/hollowmark";
  queue->PopupList_RegionMap[0].Open();
  ASSERT_TRUE(box->isMessageBoxShowing);
  box->OnBtnYes();
  EXPECT_FALSE(box->isMessageBoxShowing);
  EXPECT_TRUE(system->userData.isRate5OK);
  EXPECT_EQ(opened(), "https://store.example/hollowmark");
  // The dialog is reported open once and closed once, in that order.
  EXPECT_EQ(popups.rateOpen, (std::vector<bool>{true, false}));
}

TEST_F(PopupsTest, DecliningTheRatingLeavesTheProfileAndOpensNothing) {
  // The store link is set on purpose: nothing opening then comes from the No and not from a
  // missing address.
  system->linkRateInStore = "https://store.example/hollowmark";
  system->ShowRatingGame();
  queue->PopupList_RegionMap[0].Open();
  box->OnBtnNo();
  EXPECT_FALSE(system->userData.isRate5OK);
  EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0);
  // Declining also has to report the dialog closed, or the map would go on treating it as open.
  EXPECT_EQ(popups.rateOpen, (std::vector<bool>{true, false}));
}

TEST_F(PopupsTest, WithoutAStorePageRatingOpensNothing) {
  system->OpenStoreToRate();
  EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0);
}

TEST_F(PopupsTest, TheLikedPageBadgeShowsOnTheMapUntilTheRewardIsTaken) {
  struct Case {
    SceneID scene;
    bool received;
    bool shows;
  };
  // The badge needs both the map scene and an untaken reward; the second and third cases each lack
  // one of them.
  for (const Case& c : {Case{SceneID::Map, false, true}, Case{SceneID::Map, true, false},
                        Case{SceneID::Hospital, false, false}}) {
    popups.badges.clear();
    system->curSceneID = c.scene;
    system->userData.isReceiveGoldLiked = c.received;
    system->ShowIconFacebookAndGoogle();
    // Comparing with a list of one shows that the call is made exactly once each time, with false
    // to hide the badge and not by leaving the call out.
    EXPECT_EQ(popups.badges, std::vector<bool>{c.shows});
  }
}

// Without network the box says so and the action is dropped; the device's reachability decides
// as much as the stored probe.
TEST_F(PopupsTest, AchievementsAskForTheNetworkFirst) {
  int ran = 0;
  const auto action = [&] { ++ran; };
  struct Case {
    bool probe;
    hm::NetworkReachability device;
    bool runs;
  };
  // Each of the first two cases lacks just one of the two signs of a network, which shows that
  // neither is enough alone.
  for (const Case& c : {Case{false, hm::NetworkReachability::ViaLocalNetwork, false},
                        Case{true, hm::NetworkReachability::NotReachable, false},
                        Case{true, hm::NetworkReachability::ViaCarrier, true}}) {
    ran = 0;
    // Closes the box left by the case before; otherwise the online case would find it still
    // showing.
    box->Hide();
    hm::Reachability::SetOverride(c.device);
    system->isNetworkAvailable_private = c.probe;
    system->ExecuteFunctionWithNetworkStatus(action);
    EXPECT_EQ(ran, c.runs ? 1 : 0);
    EXPECT_EQ(box->isMessageBoxShowing, !c.runs) << "the no-network box";
  }
  box->Hide();
  // The last case left both probe and device online, so the box seen now is not the one about the
  // network.
  system->OpenAchievement();
  EXPECT_TRUE(box->isMessageBoxShowing) << "online, the achievements' own box";
  // The override is global; an empty optional takes it away so that later tests do not inherit it.
  hm::Reachability::SetOverride(std::nullopt);
}

TEST_F(PopupsTest, TheNoticeShowsItsTextAndFadesFromTheStart) {
  hm::SceneObject* notice = Dialog("Notify", false);
  auto* tween = notice->AddComponent<hm::AlphaTween>();
  tween->from = 1;
  tween->to = 0;
  auto* label = harness.Create("Label", notice->transform())->AddComponent<hm::UILabel>();
  system->lbNotify = label;
  system->tweenAlpha = tween;
  system->ShowNotify("In tutorial mode, can't exit.");
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(label->text(), "In tutorial mode, can't exit.");
  EXPECT_TRUE(tween->isEffectAll);
  // Factor 0 is the start of the tween, where alpha is still 1, so the text is fully visible when
  // the notice appears.
  EXPECT_FLOAT_EQ(tween->factor(), 0.0f);
  // Called by hand, as no frame runs here that could bring the fade to its end.
  system->NotifyEnd();
  EXPECT_FALSE(notice->activeSelf());
}

TEST_F(PopupsTest, ThePausedBoxHoldsASoftPauseUntilItsOK) {
  system->ShowGamePausedBox();
  EXPECT_TRUE(system->isSoftPauseGame);
  ASSERT_TRUE(box->isMessageBoxShowing);
  // OnBtnBack is enough to close this box, and closing it must also lift the pause, or the game
  // would stay stopped with nothing on screen to resume it.
  box->OnBtnBack();
  EXPECT_FALSE(box->isMessageBoxShowing);
  EXPECT_FALSE(system->isSoftPauseGame);
}

}  // namespace
}  // namespace VIrizuzu::test
