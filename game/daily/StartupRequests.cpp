/*
 * Runs the start-up network work as frame-stepped routines on one component. InitSdks reads the
 * data version and starts DownloadBinaryData, which installs the control bundle or leaves the
 * built-in tables, then asks the game server and starts the content bundles. Bundles go through
 * FetchBundle, whose entries in bundleFetches_ tell StartupDownloadsRunning that work is pending;
 * the download view's bar follows that and the two step flags. A server reply feeds the calendar
 * and the update prompt, and a failed request leads to the time-zone service. OnDestroy aborts the
 * requests still held here.
 */
#include "game/daily/StartupRequests.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "game/daily/DailyBonusGui.h"
#include "game/shell/StartupTexts.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/events/EventScreenRules.h"
#include "game/events/EventStatics.h"
#include "game/framework/build/BuildInfo.h"
#include "game/framework/build/VersionInfo.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferRotation.h"
#include "game/config/util/HUtilText.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/BundleUtil.h"
#include "game/online/CDNController.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMCmd.h"
#include "game/online/HMKeys.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/loading/LoadingScreen.h"

namespace VIrizuzu {
namespace {

using DataNetworkTransfer::HttpClient;

// The service's key sits in its address ("...?key=<key>&..."); an address without one asks nothing.
bool HasPlainKey(const std::string& address) {
  // The four characters of "key=" are skipped and the key runs to the next '&' or to the end. In
  // "?key=ab12&x=1" the match is at 1 and '&' at 9, so 9 - 1 - 4 = 4 characters give "ab12". An
  // empty key, one over 64 characters or one with anything but letters and digits is refused.
  const auto at = address.find("key=");
  if (at == std::string::npos) return false;
  const auto end = address.find('&', at);
  const std::string key = address.substr(at + 4, end == std::string::npos ? std::string::npos : end - at - 4);
  if (key.empty() || key.size() > 64) return false;
  for (const char c : key) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> StartupRequests::ParseServerDate(std::string_view text) {
  return StartupTexts::ParseServerDate(text);
}

bool StartupRequests::InitWithServerTime(std::string_view text) {
  const auto ticks = ParseServerDate(text);
  if (!ticks) {
    hm::LogWarning("server date: not a date, ignored: '" + std::string(text.substr(0, 40)) + "'");
    return false;
  }
  hm::LogInfo("GetTimeFromSV done " + std::string(text.substr(0, 40)));
  return DailyBonusGuiController::InitWithServerTime(*ticks);
}

std::optional<std::string> StartupRequests::LoadVersion(std::string_view fileName) {
  const auto text = hm::Resources::LoadText("Utils/" + std::string(fileName));
  if (!text) return std::nullopt;
  const auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("dataVersion")) {
    hm::LogError("Utils/" + std::string(fileName) + ": not an object with a dataVersion; no control bundle");
    return std::nullopt;
  }
  // dump() serves a string and a number alike: "1.4" comes out with its quotes, which are then
  // erased, and a plain 14 comes out as 14.
  std::string version = doc["dataVersion"].dump();
  std::erase(version, '"');
  // It becomes a path segment of the bundle's address.
  for (const char c : version) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') {
      hm::LogError("Utils/" + std::string(fileName) + ": the data version is not a plain name; no control bundle");
      return std::nullopt;
    }
  }
  // An empty text passes the loop above untested, so it is refused here; 32 characters still pass
  // and 33 do not.
  if (version.empty() || version.size() > 32) return std::nullopt;
  return version;
}

void StartupRequests::InitSdks() {
  if (started_) return;
  // Set before the version is read, so a run without a usable version is not tried again.
  started_ = true;
  const auto version = LoadVersion("version");
  if (!version) {
    hm::LogInfo("start-up: no data version; built-in tables, no configuration request");
    return;
  }
  // Stored before the routine starts: the address is built from it, and StartupDownloadsRunning
  // takes a non-empty version to mean that a control bundle step will end.
  dataControlVersion = *version;
  StartRoutine(DownloadBinaryData());
}

hm::Routine StartupRequests::DownloadBinaryData() {
  hm::NetSystem* net = hm::NetSystem::Current();
  const std::string base = NetworkInfos::Instance().CdnServer();
  BundleArrival control;
  if (!net || base.empty()) {
    hm::LogInfo("start-up: no content server; built-in tables");
  } else {
    // The base is joined to the version without a slash, so it must end in one. The ticks in the
    // query make the address differ between runs, so a cache keyed by address does not answer with
    // an older copy.
    controlBundleUrl = "https://" + base + dataControlVersion + "/" + std::string(NetworkInfos::CDN_FILE_GAME_CONST) +
                       ".hmobj?t=" + std::to_string(hm::Clock::LocalTicks());
    hm::LogInfo("control bundle: " + controlBundleUrl);
    co_await FetchBundle(controlBundleUrl, NetworkInfos::CDN_FILE_GAME_CONST, &control);
    timedOut = control.timedOut;
  }
  // Reached with or without a server; an empty bundle selects the built-in tables. The tables are
  // settled before bundleStepDone is set and before the server is asked, so the reply meets the
  // final tables.
  UseControlBundle(std::move(control.bundle));
  bundleStepDone = true;
  AskServerAtBeginning();
  StartRoutine(PreInitDownloadManger([this] { StartBundleControllers(); }));
  // The pictures the pack server keeps newer copies of, kept in the data folder and then shown.
  if (net && !base.empty()) {
    if (HSystem* sys = HSystem::Existing()) CDNController::Of(*sys)->DownloadAllPacksThenUpdate();
  }
}

// Polls the answer once a frame and leaves `into` without a bundle on failure. The caller must
// keep `into` alive until the routine ends and pass it with timedOut false, since that flag picks
// the outcome after the loop.
hm::Routine StartupRequests::FetchBundle(std::string_view url, std::string_view file, BundleArrival* into) {
  hm::NetSystem* net = hm::NetSystem::Current();
  if (!net) co_return;
  const std::string name(file);
  const auto request = hm::WebRequest::Get(std::string(url));
  bundleFetches_.push_back(request);
  request->Send(*net);
  float timer = 0;
  while (!request->isDone() && !request->isAborted()) {
    // The test is strict and comes before the frame's time is added: with 0.5 s frames the sum is
    // 7.0 after 14 frames, which still waits, and 7.5 after 15 ends it.
    if (timer > kBundleTimeout) {
      into->timedOut = true;
      break;
    }
    timer += hm::Time::deltaTime();
    co_await hm::NextFrame{};
  }
  // Taken off the list before the outcome is judged, so a failed fetch stops holding up the
  // download view just as a finished one does.
  std::erase(bundleFetches_, request);
  if (into->timedOut) {
    request->Abort();
    hm::LogWarning(name + ": no answer within " + std::to_string(static_cast<int>(kBundleTimeout)) + " s");
  } else if (!request->succeeded()) {
    hm::LogWarning(name + ": " + request->error());
  } else if (request->bytes().size() > kMaxBundleBytes) {
    hm::LogError(name + ": " + std::to_string(request->bytes().size()) + " bytes, over the limit");
  } else {
    into->bundle = hm::AssetBundle::OpenBytes(request->bytes(), name);
    if (!into->bundle) hm::LogError(name + ": the answer is not a bundle");
  }
}

bool StartupRequests::HasContentServer() {
  return hm::NetSystem::Current() && !NetworkInfos::Instance().CdnServer().empty();
}

hm::Routine StartupRequests::FetchSlot(std::string_view file, std::shared_ptr<hm::AssetBundle>* slot) {
  if (!HasContentServer()) {
    co_await hm::EndOfFrame{};
    co_return;
  }
  const std::string name(file);
  const std::string url = "https://" + NetworkInfos::Instance().CdnServer() + name;
  // Lives in this routine's frame, which stays alive while it is suspended, so the pointer handed
  // to FetchBundle holds. The slot is written only after a bundle has opened.
  BundleArrival arrival;
  co_await FetchBundle(url, name, &arrival);
  if (!arrival.bundle) {
    hm::LogInfo("content bundle: no " + name + "; the built-in content serves");
    co_return;
  }
  *slot = std::move(arrival.bundle);
  hm::LogInfo("content bundle: " + name + " arrived and is used");
}

hm::Routine StartupRequests::PreInitDownloadManger(std::function<void()> callback) {
  co_await hm::EndOfFrame{};
  if (callback) callback();
}

void StartupRequests::StartBundleControllers() {
  if (!BundleUtil::firstBundle) StartRoutine(DownloadFirstBundleController());
  if (!BundleUtil::soundBundle) StartRoutine(DownloadSoundBundleController());
  if (!BundleUtil::worldOpsBundle) StartRoutine(DownloadWorldOpsBundleController());
}

// Only the pointer is kept across the wait, so `done` must be text that outlives the routine, such
// as the literals passed here.
hm::Routine StartupRequests::EndOfFrameOnly(const char* done) {
  co_await hm::EndOfFrame{};
  hm::LogInfo(done);
}

hm::Routine StartupRequests::DownloadFirstBundleController() {
  co_await FetchSlot(NetworkInfos::CDN_FILE_FIRST_BUNDLE, &BundleUtil::firstBundle);
  // Its texts are read again, the first bundle before the built-in ones.
  BundleUtil::LoadResourceString(nullptr);
  hm::LogInfo("## FIRST_BUNDLE LOADED/DOWNLOADED!");
}
hm::Routine StartupRequests::DownloadSoundBundleController() {
  co_await FetchSlot(NetworkInfos::CDN_FILE_SOUND_BUNDLE, &BundleUtil::soundBundle);
  hm::LogInfo("## SOUND_BUNDLE LOADED/DOWNLOADED!");
}
hm::Routine StartupRequests::DownloadWorldOpsBundleController() {
  co_await FetchSlot(NetworkInfos::CDN_FILE_WORLDOPS_BUNDLE, &BundleUtil::worldOpsBundle);
  // The world-ops mode's tables are read again, the bundle's before the built-in ones.
  BundleUtil::LoadWorldOpsConfig(nullptr);
  // A season that arrived first built its difficulties from the built-in tables.
  if (HSystem* sys = HSystem::instance(); sys && BundleUtil::worldOpsBundle && WorldOpsManager::isActive()) {
    sys->worldOpsManager().Init();
  }
  hm::LogInfo("## WORLDOPS_BUNDLE LOADED/DOWNLOADED!");
}
hm::Routine StartupRequests::DownloadEventMasterConfigs() {
  return EndOfFrameOnly("MASTER_EVENT_CONFIGS_BUNDLE LOADED/DOWNLOADED!");
}

hm::Routine StartupRequests::DownloadEventBundleData() {
  downloadCDNCurrentProcess = 0;
  if (!BundleUtil::abBundles && HasContentServer()) {
    const HSystem* sys = HSystem::Existing();
    // Kept in this frame while the fetch runs: gcc 12 frees a temporary operand of co_await twice.
    const std::string file = EventButtonRules::LiveEventBundleName(sys ? sys->userData.lazyEventCDNSuffix : "");
    co_await FetchSlot(file, &BundleUtil::abBundles);
  }
  BundleUtil::requestLoadFromBundles = BundleUtil::abBundles != nullptr;
  if (BundleUtil::abBundles) EventStatics::LoadConfigResourceAffects(BundleUtil::abBundles.get());
  // Set with or without a bundle, because FollowStartupDownloads waits for it.
  eventBundleStepDone = true;
  co_return;
}

void StartupRequests::DownloadPVPData(std::function<bool()> builtIn) {
  StartRoutine(DownloadPvPBundleData(std::move(builtIn)));
}

hm::Routine StartupRequests::DownloadPvPBundleData(std::function<bool()> builtIn) {
  using Status = BundleUtil::DownloadStatus;
  downloadCDNCurrentProcess = 0;
  BundleUtil::stPvPBundle = BundleUtil::stPvPScene = Status::ONDOWNLOADING;
  co_await FetchSlot(NetworkInfos::CDN_FILE_PVP_BUNDLE, &BundleUtil::pvpBundles);
  // `builtIn` is called only when the slot is empty after the fetch, and an empty function counts
  // as a failure. With no server, an empty slot and a `builtIn` that returns true, both statuses
  // end DOWNLOADED and both request flags are on.
  const bool opened = BundleUtil::pvpBundles || (builtIn && builtIn());
  BundleUtil::stPvPBundle = BundleUtil::stPvPScene = opened ? Status::DOWNLOADED : Status::ERROR;
  BundleUtil::requestLoadFromPvPBundles = BundleUtil::requestLoadFromPvPScene = opened;
}

void StartupRequests::LoadEventBundle() {
  if (!BundleUtil::eventBundle) StartRoutine(EndOfFrameOnly("event bundle: the built-in event content serves"));
}

void StartupRequests::LoadMonkeyEventBundle() {
  if (!BundleUtil::multiEventBundles) {
    StartRoutine(EndOfFrameOnly("multi-event bundle: the built-in event content serves"));
  }
}

// ---- the content download state ----

void StartupRequests::StartStateDownloadEventData() {
  HSystem* sys = HSystem::Existing();
  if (!sys || !sys->goSuperMenu) return;
  for (const std::size_t i : {0u, 1u, 3u}) {
    if (hm::SceneObject* button = sys->splashScreenControlButtons[i].Get()) button->SetActive(false);
  }
  if (hm::SceneObject* view = sys->splashScreenControlButtons[2].Get()) view->SetActive(true);
}

std::string StartupRequests::GetDownloadDataLable() const {
  const HSystem* sys = HSystem::Existing();
  return sys ? sys->downloadExtraDataLabel : std::string();
}

bool StartupRequests::StartupDownloadsRunning() const {
  // Without a version the control bundle step never starts and bundleStepDone stays false, so the
  // version is tested too; otherwise the download view would wait without end.
  if (started_ && !dataControlVersion.empty() && !bundleStepDone) return true;
  if (!bundleFetches_.empty()) return true;
  HSystem* sys = HSystem::Existing();
  // Looked up without creating one: a system object that has no CDNController has no packs to wait
  // for.
  const CDNController* packs = sys ? sys->sceneObject()->GetComponent<CDNController>() : nullptr;
  return packs && (packs->isDownloading() || packs->isUpdating());
}

void StartupRequests::StartDownloadState() {
  LocalizeStaticText();
  StartStateDownloadEventData();
  StartRoutine(DownloadEventBundleData());
  StartRoutine(FollowStartupDownloads());
}

// The view's bar fills as the downloads end; a full bar ends the state (the panel's finish event).
hm::Routine StartupRequests::FollowStartupDownloads() {
  const auto bar = [] {
    HSystem* sys = HSystem::Existing();
    return sys ? sys->loadingCDNController.Get() : nullptr;
  };
  // The state hooks its end to the panel once this step returns: nothing fills the bar before.
  co_await hm::NextFrame{};
  // The control bundle has its own limit; a pack server that stalls keeps its files for later.
  float packWait = 0;
  while (!eventBundleStepDone || StartupDownloadsRunning()) {
    // The 10 seconds count only once the control bundle step is over, and they bound the whole
    // remaining wait, content and event bundles included. With 0.5 s frames the 20th pass makes
    // 10.0 and goes on, and the 21st makes 10.5 and leaves the loop.
    if (bundleStepDone && (packWait += hm::Time::deltaTime()) > kPackWaitSeconds) {
      hm::LogWarning("content download: the packs are late; the title goes on without them");
      break;
    }
    // The bar has three marks: 0.1 until the control bundle step ends, 0.5 after it and 1.0 once
    // the loop is left. The panel is looked up anew each time, so a frame without one is just
    // skipped.
    if (UILoadingController* panel = bar()) panel->SetManualProcess(bundleStepDone ? 0.5f : 0.1f);
    co_await hm::NextFrame{};
  }
  hm::LogInfo("content download: the start-up downloads have ended");
  if (UILoadingController* panel = bar()) panel->SetManualProcess(1.0f);
}

hm::Routine StartupRequests::DownloadLogConfigController(std::string url) {
  hm::NetSystem* net = hm::NetSystem::Current();
  if (!net) co_return;
  trackingRequest_ = hm::WebRequest::Get(std::move(url));
  trackingRequest_->Send(*net);
  while (!trackingRequest_->isDone() && !trackingRequest_->isAborted()) co_await hm::NextFrame{};
  // Moving the request out empties the member, so OnDestroy does not abort one that has ended.
  const auto request = std::move(trackingRequest_);
  if (request->succeeded() && request->bytes().size() <= kMaxTrackingBytes) {
    if (const auto parsed = StartupTexts::ParseTrackingSwitch(request->text())) {
      // The two parts are applied separately: an absent country list keeps the old one, and the
      // switch is only turned on here, not off.
      if (parsed->countries) dnaTrackingCountries = *parsed->countries;
      if (parsed->enable) enableDNALogTrackingCtrl = true;
    } else {
      hm::LogWarning("tracking switch: not \"<countries>;<switch>\", ignored");
    }
  }
  isCompletedDownloadConfigCtrl = true;
}

// ---- the restart prompt ----

bool StartupRequests::OpenPopupAskRestartGameWhenCompleteLoadBundle(float delay) {
  if (restartPromptQueued_) return false;
  // Set before the routine starts, so a second call during the delay returns false and no second
  // prompt is queued.
  restartPromptQueued_ = true;
  StartRoutine(AskRestart(delay));
  return true;
}

hm::Routine StartupRequests::AskRestart(float delay) {
  co_await hm::WaitSeconds{delay};
  // Asked once, after the map has loaded: never queued again while it waits.
  for (;;) {
    const HSystem* sys = HSystem::Existing();
    if (!sys || sys->gameCurState() != GameState::GAME_STATE_LOADING_MAP) break;
    co_await hm::WaitSeconds{1.0f};
  }
  PopupController* queue = PopupController::Instance();
  if (!queue) co_return;
  // The box is looked up when the queue opens the entry, not when it is pushed. If there is none
  // by then, the entry pops itself so that it does not hold the queue with nothing on screen.
  queue->Push(
      [](const PopupController::Params&) {
        HMessageBox* box = HMessageBox::instance();
        if (!box) {
          if (PopupController* q = PopupController::Instance()) q->Pop();
          return;
        }
        box->Show(HMessageType::OKBtnOnly, HUtil::GetString(5178), HUtil::GetString(kTextRestart),
                  [] {
                    if (HSystem* s = HSystem::Existing()) s->DoPreApplicationQuit();
                  },
                  nullptr);
      },
      PopupController::POPUP_NAME::RESTART_WHEN_COMPLETE_CDN, PopupController::POPUP_TYPE::MESSAGEBOX,
      PopupController::DISPLAY_TYPE::ANYWHERE);
}

// ---- the download view's texts ----

void StartupRequests::LocalizeStaticText() {
  // Cleared first so that a second call does not double the tips. Tips whose text comes back empty
  // keep their place in the list and are only left out of the logged count.
  staticLoadingCDNTextLocalize.clear();
  for (const std::string_view tip : EventStatics::staticTextLoadings) {
    staticLoadingCDNTextLocalize.push_back(HUtil::GetString(tip, true));
  }
  if (HSystem* sys = HSystem::Existing()) sys->downloadExtraDataLabel = HUtil::GetString("Downloading extra data", true);
  const std::size_t filled = static_cast<std::size_t>(std::ranges::count_if(
      staticLoadingCDNTextLocalize, [](const std::string& tip) { return !tip.empty(); }));
  hm::LogInfo("content download: " + std::to_string(filled) + " loading tips");
}

std::string StartupRequests::GetDescriptionDownloadFake(float seconds) const {
  if (staticLoadingCDNTextLocalize.empty()) return {};
  return staticLoadingCDNTextLocalize[StartupTexts::LoadingTipIndex(seconds, staticLoadingCDNTextLocalize.size())];
}

void StartupRequests::UseControlBundle(std::shared_ptr<hm::AssetBundle> bundle) {
  HSystem* sys = HSystem::instance();
  if (!bundle || !sys) {
    if (sys) sys->binaryController.reset();
    hm::LogInfo("-----> Binary data control unavailable. Used data local instead! Istimeout? (" +
                std::string(timedOut ? "True" : "False") + ")");
    return;
  }
  // The bundle must be in place before UnLoad and Init, because the tables are then read from it.
  // The offer on show is refreshed after them, since its row comes from the new tables.
  sys->binaryController = std::move(bundle);
  // The dropped tables are read again, the control bundle first.
  ConfigManager& config = ConfigManager::instance();
  config.UnLoad();
  config.Init();
  // A starter offer already on show keeps its row from the tables just dropped otherwise.
  if (const ControlMap2D* map = ControlMap2D::Existing(); map && map->offerRotation()) {
    map->offerRotation()->ReloadPromoPackageBinary();
  }
  EventStatics::LoadConfig(sys->binaryController.get());
  hm::LogInfo("## BINARY_DATA LOADED/DOWNLOADED!");
  hm::LogInfo("control bundle: the live event is '" + EventStatics::currentEventCodeName + "'");
}

void StartupRequests::AskServerAtBeginning() {
  askedServer = true;
  HttpClient* link = HttpClient::Existing();
  if (!link) {
    // Having no link takes the same road as a failed request, so the time-zone service is tried at
    // once.
    OnServerConfig(HttpClient::kNoInternet, {});
    return;
  }
  FBEncode request;
  request.addInt(HMKeys::HM_PROTOCOL_KEY_REQUEST_SPECIAL_OFFER, 1);
  // The reply can come after this component has gone, so the callback holds a Ref and tests it
  // instead of keeping a bare `this`.
  hm::Ref<StartupRequests> self(this);
  link->SendCmd(HMCmd::HM_CMD_CHECK_SERVER_CONFIG, request.toByteArray(),
                [self](std::int32_t code, const std::vector<std::uint8_t>& reply) {
                  if (self) self->OnServerConfig(code, reply);
                });
}

void StartupRequests::OnServerConfig(std::int32_t code, const std::vector<std::uint8_t>& reply) {
  if (code == HttpClient::kAnswered) {
    FBDecode decoded;
    if (!decoded.decode(reply)) {
      hm::LogWarning("configuration reply: does not decode; ignored");
      return;
    }
    // The version is read before the date, so a reply without a server date can still bring up the
    // update prompt. A reply that does not decode has already ended the step above, without asking
    // the time-zone service.
    ReadClientVersion(decoded);
    const std::string date = decoded.getString(HMKeys::HM_RESP_KEY_SERVERTIME, "");
    if (date.empty()) hm::LogInfo("configuration reply: no server date");
    else InitWithServerTime(date);
    return;
  }
  beginTimeToAsk3rdService = hm::Time::time();
  placeToAsk3rdService = "StartGame";
  StartRoutine(GetDateTimeFrom3rdPartyWebService());
}

hm::Routine StartupRequests::GetDateTimeFrom3rdPartyWebService() {
  const std::string& address = NetworkInfos::Instance().DATETIME_3RDPARTY_WEBSERVICE;
  hm::NetSystem* net = hm::NetSystem::Current();
  // An address without a usable key, or no network, ends the step before anything is sent, and
  // askedTimeZone stays as it was.
  if (address.empty() || !HasPlainKey(address) || !net) {
    hm::LogInfo("time-zone service: not set; no server date");
    co_return;
  }
  askedTimeZone = true;
  hm::LogInfo("time-zone service: asked from " + placeToAsk3rdService + " at " +
              std::to_string(beginTimeToAsk3rdService) + " s");
  timeZoneRequest_ = hm::WebRequest::Get("https://" + address);
  timeZoneRequest_->Send(*net);
  float timer = 0;
  while (!timeZoneRequest_->isDone()) {
    if (timer > kTimeZoneTimeout) {
      hm::LogWarning("time-zone service: no answer in time");
      timeZoneRequest_->Abort();
      timeZoneRequest_.reset();
      co_return;
    }
    timer += hm::Time::deltaTime();
    co_await hm::NextFrame{};
  }
  const auto request = std::move(timeZoneRequest_);
  if (!request->succeeded() || request->bytes().size() > kMaxTimeZoneBytes) {
    hm::LogWarning("time-zone service: failed (" + request->error() + ")");
    co_return;
  }
  // With exceptions off, a parse error gives a discarded value, which the is_object() test below
  // turns away.
  const auto doc = nlohmann::json::parse(request->text(), nullptr, false);
  if (!doc.is_object() || !doc.contains("formatted") || !doc["formatted"].is_string()) {
    hm::LogWarning("time-zone service: the reply has no formatted date; ignored");
    co_return;
  }
  InitWithServerTime(doc["formatted"].get<std::string>());
}

// ---- the update prompt ----

void StartupRequests::DownloadCDNComplete(bool stopBundles) {
  hm::LogInfo("content download: done, the save check next");
  // Turns off loading from the live event's bundle; the bundle itself stays in its slot.
  if (stopBundles) BundleUtil::requestLoadFromBundles = false;
  if (HSystem* sys = HSystem::Existing()) {
    sys->SwitchState(GameState::GAME_STATE_CHECK_SAVEGAME);
    sys->SwitchStateEnterGameNormal(false);
  }
  EventStatics::checkingStatusTimeoutExtra = 0;
}

StartupRequests* StartupRequests::Of(HSystem& sys) {
  hm::SceneObject* object = sys.sceneObject();
  StartupRequests* own = object->GetComponent<StartupRequests>();
  return own ? own : object->AddComponent<StartupRequests>();
}

// The newest build the server announces (the desktop reads the first platform's keys).
void StartupRequests::ReadClientVersion(const FBDecode& reply) {
  if (!reply.containsKey(HMKeys::HM_RESP_KEY_ANDROID_CLIENTVERSION_CODE)) return;
  const std::int64_t newest = reply.getLong(HMKeys::HM_RESP_KEY_ANDROID_CLIENTVERSION_CODE);
  const std::int32_t action = reply.getInt(HMKeys::HM_RESP_KEY_ANDROID_CLIENTVERSION_ACTION, 0);
  if (newest <= 0) return;
  // Stored even when this build is already new enough; the offline check drops it then. Build 118
  // told of 120 with action 1 stores "120;1" and asks for the forced prompt, while any other
  // action gives the optional one.
  SaveLocalSignalRequestUpdateGame(newest, action);
  if (newest > Utility::VersionInfo::BuildNumber()) SetAndCheckUpdateNewVerion(action == 1);
}

void StartupRequests::SaveLocalSignalRequestUpdateGame(std::int64_t versionNewest, std::int32_t action) {
  hm::Prefs::Current().SetString(kUpdateKey, std::to_string(versionNewest) + ";" + std::to_string(action));
}

void StartupRequests::IsUpdateVisible_OfflineChecking() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  if (!prefs.HasKey(kUpdateKey)) return;
  const std::string value = prefs.GetString(kUpdateKey);
  const auto signal = StartupTexts::ParseUpdateSignal(value);
  if (!signal) {
    hm::LogWarning(std::string(kUpdateKey) + ": not two numbers joined by ';', ignored: '" + value.substr(0, 40) + "'");
    return;
  }
  const std::int64_t newest = signal->newest;
  const std::int32_t action = signal->action;
  // A stored "120;1" prompts build 119, as 119 < 120, but is deleted on build 120, so the prompt
  // stops after the update.
  if (Utility::VersionInfo::BuildNumber() < newest) SetAndCheckUpdateNewVerion(action == 1);
  else prefs.DeleteKey(kUpdateKey);
}

namespace {
bool PromptPlace() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  const GameState state = sys->gameCurState();
  return state == GameState::GAME_STATE_SPLASH || state == GameState::GAME_STATE_CHECK_SAVEGAME ||
         state == GameState::GAME_STATE_MAP;
}
}  // namespace

void StartupRequests::SetAndCheckUpdateNewVerion(bool isforceupdate) {
  if (PromptPlace()) ShowPopupUpdateGame(isforceupdate);
  else StartRoutine(CheckShowUpdateNewVersion(isforceupdate));
}

// Tests the place every 0.2 s and shows the prompt on the first match. Two such waits may run
// together; the flag in ShowPopupUpdateGame lets one prompt through.
hm::Routine StartupRequests::CheckShowUpdateNewVersion(bool isforceupdate) {
  while (!PromptPlace()) co_await hm::WaitSeconds{kPromptWaitStep};
  ShowPopupUpdateGame(isforceupdate);
}

void StartupRequests::ShowPopupUpdateGame(bool isforceupdate) {
  if (IsPopupRemindUpdateGameShowing) return;
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    hm::LogWarning("update prompt: no message box");
    return;
  }
  // Set only once a box exists, so a call that found none can be followed by another try.
  IsPopupRemindUpdateGameShowing = true;
  // Captures nothing and is copied into the button handlers, which can run after this method has
  // returned.
  const auto store = [] {
    if (HSystem* sys = HSystem::Existing()) sys->OpenStoreToRate();  // the store page of the game
  };
  if (isforceupdate) {
    // The forced form stays open: the game waits for the new build.
    box->Show(HMessageType::OKBtnOnly, HUtil::GetString(5178), HUtil::GetString(5099), store, nullptr);
  } else {
    box->Show(HMessageType::Question, HUtil::GetString(5178), HUtil::GetString(kTextUpdateOptional),
              [store] {
                if (HMessageBox* b = HMessageBox::instance()) b->Hide();
                store();
              },
              [] {
                if (HMessageBox* b = HMessageBox::instance()) b->Hide();
              });
  }
}

// ---- the local new day ----

bool StartupRequests::IsNewDayLocal(std::int64_t lastTicks, std::int64_t nowTicks) {
  // Dates are compared, not elapsed time: 31 January 23:59 against 1 February 00:01 is a new day
  // because month 1 >= 2 fails, while two times on one date are not.
  const hm::DateParts last = hm::TicksToDate(lastTicks), now = hm::TicksToDate(nowTicks);
  return !(last.year >= now.year && last.month >= now.month && last.day >= now.day);
}

void StartupRequests::CheckNewDayLocal() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  if (IsNewDayLocal(sys->userData.lastLocalTimePlaying, hm::Clock::LocalTicks())) sys->userData.skipEventPopupToday = false;
}

void StartupRequests::OnDestroy() {
  for (const auto& request : bundleFetches_) request->Abort();
  bundleFetches_.clear();
  if (timeZoneRequest_) timeZoneRequest_->Abort();
  if (trackingRequest_) trackingRequest_->Abort();
  // seam_ is a member, so the system object must not keep a pointer to it once this component is
  // gone. The comparison leaves a seam installed by someone else in place.
  if (HSystem* sys = HSystem::Existing(); sys && sys->shellOnline == &seam_) sys->shellOnline = nullptr;
}

}  // namespace VIrizuzu
