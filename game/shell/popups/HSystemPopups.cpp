// The title screen's and the world map's small services on HSystem.
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/online/PlatformServices.h"
#include "game/config/ConfigTutorial.h"
#include "game/shell/StartupTexts.h"
#include "game/framework/build/BuildInfo.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"

namespace VIrizuzu {

namespace {

// Text ids for the prompts below, looked up through HUtil when a prompt is built.
constexpr std::int32_t kTextBoxTitle = 5178;
constexpr std::int32_t kTextUpdateQuestion = 5099;
constexpr std::int32_t kTextLikeDescription = 5076;
constexpr std::int32_t kTextLikeTitle = 5077;
constexpr std::int32_t kTextSpecialRank = 5219;
constexpr std::int32_t kTextAchievementsSoon = 5222;
constexpr std::int32_t kTextRateTitle = 5324;
constexpr std::int32_t kTextFeedbackOpening = 5327;
constexpr std::int32_t kTextRateQuestion = 5339;
// Pause between two looks at the map state in CheckTutorialInviteFriends.
constexpr float kInviteCheckSeconds = 0.25f;

// Looks the box up at the time of the call, so it can be handed over as a button callback and does
// nothing if the box is gone by then.
void HideBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

// The tutorial's end step; with no tutorial table every step counts as done.
std::int32_t EndTutorialStep() {
  const auto tutorial = ConfigManager::instance().configTutorial();
  return tutorial ? tutorial->GetEndTuto() : 0;
}

bool IsWebLink(const std::string& url) {
  const auto starts = [&url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}

// Pads to two places but never cuts: 5 gives "05", 123 gives "123".
std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Callers always get an object, the built-in one when none was installed, so they need no null
// check.
ShellPopupSeam& HSystem::popups() { return shellPopups ? *shellPopups : defaultPopups_; }

hm::RoutineHandle HSystem::RunRoutineOnSystem(hm::Routine routine) { return StartRoutine(std::move(routine)); }

// ---- update prompt and start-up picture ----

void HSystem::LoadStaticBuildConfigs(std::string_view version) {
  // The text is kept even if it cannot be read as a number; buildVersion then stays 0.
  buildVersionStr = std::string(version);
  buildVersion = 0;
  std::int64_t digits = 0;
  bool any = false;
  for (const char c : version) {
    if (c == '.') continue;
    // The character test comes first, so only digits enter the sum. The sum is 64 bits wide and
    // checked after each digit, so it cannot overflow before the limit is noticed. "1.2.3" reads
    // as 123.
    if (c < '0' || c > '9' || (digits = digits * 10 + (c - '0')) > INT32_MAX) {
      hm::LogError("build: the version \"" + buildVersionStr + "\" is not digits and dots within 32 bits");
      return;
    }
    any = true;
  }
  // An empty text, or one of dots only, leaves the version at 0 without an error.
  if (any) buildVersion = static_cast<std::int32_t>(digits);
}

void HSystem::LoadStaticBuildConfigs() { LoadStaticBuildConfigs(BuildInfo::BuildVersion); }

void HSystem::SetCommonConfig(std::string_view strData) {
  if (strData.empty()) return;
  const auto config = StartupTexts::ParseCommonConfig(strData);
  if (!config) {
    hm::LogError("server: the common configuration does not read as a JSON object; nothing changed");
    return;
  }
  // Reached only after the whole text has parsed, so a bad answer leaves all four values as they
  // were.
  serverVersion = config->serverVersion;
  isHasPopup = config->isHasPopup;
  imageURL = config->imageURL;
  destURL = config->destURL;
}

hm::Routine HSystem::AutoShowPopup(float time) {
  co_await hm::WaitSeconds(time);
  // Waiting goes on in a newly started routine while this one ends, and it repeats for as long as
  // the configuration is missing.
  if (!isDownloadConfig) {
    // The server configuration has not arrived: look again in a second.
    StartRoutine(AutoShowPopup(1));
    co_return;
  }
  // The update prompt comes before the picture; ShowUpdatePrompt offers the picture itself if the
  // player declines.
  if (buildVersion < serverVersion) {
    ShowUpdatePrompt();
  } else if (isHasPopup) {
    popups().DownloadPopup(imageURL);
  }
}

void HSystem::ShowUpdatePrompt() {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  box->Show(
      HMessageType::Question, HUtil::GetString(kTextBoxTitle), HUtil::GetString(kTextUpdateQuestion),
      [this] {
        HideBox();
        OpenStorePage();
      },
      [this] {
        // Declining the update continues with the start-up picture that the prompt held back.
        HideBox();
        if (isHasPopup) popups().DownloadPopup(imageURL);
      });
}

hm::Routine HSystem::DelayShowPopup(float delayTime) {
  co_await hm::WaitSeconds(delayTime);
  // A missing picture object or an unfinished tutorial ends the attempt for good; only a map that
  // is still loading leads to another try.
  if (!goPopup || userData.tutorialStep < EndTutorialStep()) co_return;
  const GameState state = gameCurState();
  if (state == GameState::GAME_STATE_LOADING_MAP) {
    StartRoutine(DelayShowPopup(1));
  } else if (state <= GameState::GAME_STATE_MAP) {
    goPopup->SetActive(true);
  }
  // In a battle the picture is dropped.
}

void HSystem::GoToPopup() {
  // The picture is hidden first, so it closes on a tap even when there is no link or the link is
  // refused.
  if (goPopup) goPopup->SetActive(false);
  if (destURL.empty()) return;
  // The address comes from the server: only a web page may be opened from it.
  if (!IsWebLink(destURL)) {
    hm::LogWarning("start-up picture: its link is not an http(s) address; not opened");
    return;
  }
  hm::UrlOpener::instance().OpenURL(destURL);
}

void HSystem::ClosePopupClick() {
  // The texture is dropped as well as hidden, so the old picture is not held after closing.
  if (popupTex) popupTex->SetTexture({});
  if (goPopup) goPopup->SetActive(false);
}

// ---- fading notice ----

void HSystem::ShowNotify(const std::string& strText) {
  // Without a label the notice goes to the log, so the text is not lost.
  if (!lbNotify) {
    hm::LogInfo("notice: " + HUtil::GetString(strText, false));
    return;
  }
  // Both objects are switched on before the tween is rewound and played, since NotifyEnd may have
  // left either of them inactive.
  lbNotify->sceneObject()->SetActive(true);
  if (tweenAlpha) tweenAlpha->sceneObject()->SetActive(true);
  lbNotify->SetText(HUtil::GetString(strText, false));
  if (tweenAlpha) {
    tweenAlpha->isEffectAll = true;
    // Rewinding first lets a notice that arrives during an earlier fade start from the beginning.
    tweenAlpha->ResetToBeginning();
    tweenAlpha->PlayForward();
  }
}

void HSystem::ShowNotify(std::int32_t idString) { ShowNotify(HUtil::GetString(idString)); }

void HSystem::NotifyEnd() {
  // With a tween only its object is switched off; the label is hidden directly when there is no
  // tween.
  if (tweenAlpha) tweenAlpha->sceneObject()->SetActive(false);
  else if (lbNotify) lbNotify->sceneObject()->SetActive(false);
}

// ---- rating and feedback ----

void HSystem::ShowRatingGame() {
  PopupController* queue = PopupController::Instance();
  if (!queue) return;
  // Queued, not shown at once: the function runs when the controller gets to it, which is why the
  // message box is looked up inside.
  queue->Push(
      [this](const PopupController::Params&) {
        HMessageBox* box = HMessageBox::instance();
        if (!box) return;
        // Set only once a box is known to exist, because just the two answers below clear it
        // again.
        popups().SetMapRateDialogOpen(true);
        box->Show(
            HMessageType::CustomRateApp, HUtil::GetString(kTextRateTitle), HUtil::GetString(kTextRateQuestion),
            [this] {
              if (HMessageBox* b = HMessageBox::instance()) (void)b->CountHilightStar();
              OpenStoreToRate();
              HideBox();
              userData.isRate5OK = true;
              popups().SetMapRateDialogOpen(false);
            },
            [this] {
              HideBox();
              popups().SetMapRateDialogOpen(false);
            });
      },
      PopupController::POPUP_NAME::GAMERATING, PopupController::POPUP_TYPE::MESSAGEBOX,
      PopupController::DISPLAY_TYPE::REGIONMAP);
}

void HSystem::OpenStorePage() {
  // An empty link is normal for a build without a store page, so it is noted as information and
  // nothing opens.
  if (linkRateInStore.empty()) {
    hm::LogInfo("no store page is set for this build");
    return;
  }
  hm::UrlOpener::instance().OpenURL(linkRateInStore);
}

void HSystem::OpenStoreToRate() { OpenStorePage(); }

std::string HSystem::GetUserId() const {
  // The build's id suffix belongs to an account id only: without an account the device id stands.
  return userData.IsGGIDNull() ? userData.udid : userData.ggid();
}

std::string HSystem::FeedbackMailLink() const {
  // The empty result tells OpenMailToFeedback that there is no address to write to.
  if (supportMailAddress.empty()) return {};
  const std::string subject = "Feedback Hollowmark";
  const std::string body = HUtil::GetString(kTextFeedbackOpening) + " ...\n\n\n\n" +
                           "-------------------------------\n" +
                           "We'd love to know how we make Hollowmark better. \n\n" +
                           "-------------------------------\n" + "Sent from " + hm::SystemInfo::Current().deviceModel +
                           "\n" + "Id: " + GetUserId();
  return HUtil::MailtoLink(supportMailAddress, subject, body);
}

void HSystem::OpenMailToFeedback() {
  const std::string link = FeedbackMailLink();
  if (link.empty()) {
    hm::LogInfo("no support address is set for this build");
    return;
  }
  // A false result is only logged; the player gets no message.
  if (!hm::UrlOpener::instance().OpenURL(link)) hm::LogInfo("feedback mail: recorded, no desktop mail handler");
}

void HSystem::OpenNativeFeedback() {
  PopupController* queue = PopupController::Instance();
  if (!queue) return;
  // Waits in the same queue as the rating prompt, but is meant for the world map where that one
  // uses the region map.
  queue->Push([this](const PopupController::Params&) { popups().ShowFeedbackForm(); },
              PopupController::POPUP_NAME::GAMEFEEDBACK, PopupController::POPUP_TYPE::CONTROLLER,
              PopupController::DISPLAY_TYPE::WORLDMAP);
}

// ---- service and social buttons ----

void HSystem::OpenLeaderBoard() {
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::OKBtnOnly, "notice", "Coming soon...", HideBox, nullptr);
  }
}

void HSystem::OpenAchievement() {
  ExecuteFunctionWithNetworkStatus([] {
    // Looked up when the callback runs, since the box may not exist at the time of the click.
    if (HMessageBox* box = HMessageBox::instance()) {
      box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextBoxTitle), HUtil::GetString(kTextAchievementsSoon),
                HideBox, nullptr);
    }
  });
}

void HSystem::ActivityBtnClick() {
  ExecuteFunctionWithNetworkStatus([] { ReferralManager::ShowActivities(); });
}

void HSystem::FBLikeClick() {
  popups().ShowFreeGoldLiked(HUtil::GetString(kTextLikeTitle), HUtil::GetString(kTextLikeDescription),
                             receiveGoldLiked);
}

void HSystem::FBAddFriendClick(bool autologin) {
  hm::LogInfo(std::string("add friends") + (autologin ? " (auto login)" : "") + ": no social network in the build");
}

void HSystem::FBAddFriendBtnClick() {
  // Listeners hear of the click before the request itself is handled.
  NewFriendNotifications.Invoke();
  FBAddFriendClick(false);
}

void HSystem::ShowIconFacebookAndGoogle() {
  const bool tutorialDone = userData.tutorialStep >= EndTutorialStep();
  // The badges need all three: the map scene, a finished tutorial and a reward not yet received.
  // Call this again after any of them changes, as nothing here watches them.
  popups().ShowFreeGoldBadges(curSceneID == SceneID::Map && tutorialDone && !userData.isReceiveGoldLiked);
}

void HSystem::CheckForShowingAd() { hm::LogInfo("CheckForShowingAd: no ad is shown"); }

void HSystem::ShowGDPRPolicy(const std::function<void()>& callback) {
  // Shows no prompt and continues at once, so a caller that waits for the callback is not held up.
  if (callback) callback();
}

// ---- invite-friends tutorial ----

void HSystem::ActiveTutorialInviteFriends() { StartRoutine(CheckTutorialInviteFriends()); }

hm::Routine HSystem::CheckTutorialInviteFriends() {
  while (true) {
    const GuiManager* gui = GuiManager::instance();
    // Queued or automatic windows of the map screen hold the tutorial back; a missing GuiManager
    // counts as nothing to wait for.
    const bool waiting = gui && (gui->delayShowQ || gui->delayShowMonkeyEvent || gui->autoShowQ ||
                                 gui->autoShowMonkeyEvent);
    // All conditions must hold in the same look. The first look happens without a delay, and there
    // is no time limit.
    if (gameCurState() == GameState::GAME_STATE_MAP && subMapState() == SubMapState::MAP_STATE_NONE && !waiting) {
      break;
    }
    co_await hm::WaitSeconds(kInviteCheckSeconds);
  }
  popups().ActivateSecondTutorial();
  userData.tutorialStep2Active = true;
  isGameResourceChanged = true;
}

// ---- texts ----

std::string HSystem::GetTextSpecialRank(std::int32_t number) {
  // The colour tags are part of the text, so it belongs in a label that reads such markup.
  return "[00B500]" + HUtil::ParseString(kTextSpecialRank, {static_cast<std::int64_t>(number)}) + "[-]";
}

std::string HSystem::ParseMinute(float second) {
  // Whole minutes, cut off and not split into hours: 125.25 gives "02" and 3725 gives "62".
  return TwoDigits(static_cast<std::int64_t>(second / 60.0f));
}

std::string HSystem::ParseSecond(float second) {
  // What remains after whole minutes, cut off: 125.25 leaves 5.25 and gives "05".
  return TwoDigits(static_cast<std::int64_t>(std::fmod(second, 60.0f)));
}

std::string HSystem::ParseMilisecond(float second) {
  const float fraction = second - std::floor(second);
  if (fraction == 0.0f) return "00";
  // Counts hundredths, not thousandths: 5.25 gives "25".
  return std::to_string(static_cast<std::int64_t>(fraction * 100.0f));
}

std::string HSystem::ParseToMSMS(float second) {
  const float fraction = second - std::floor(second);
  // Joins minutes, seconds and hundredths, so 125.25 reads "02:05:25".
  return ParseMinute(second) + ":" + ParseSecond(second) + ":" +
         std::to_string(static_cast<std::int64_t>(fraction * 100.0f));
}

}  // namespace VIrizuzu
