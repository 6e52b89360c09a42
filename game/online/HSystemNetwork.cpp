// HSystem's network status: the CDN status object's probes and the device's reachability.
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "game/config/util/HUtilText.h"
#include "game/online/HClient.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/online/OnlineDailyServices.h"
#include "game/online/OnlineShellServices.h"
#include "game/profile/ProfileEventServices.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr float kProbeSeconds = 10.0f;
constexpr std::int32_t kTextNetworkTitle = 5178;
constexpr std::int32_t kTextNetworkNeeded = 5352;

bool IsAlive(const hm::WebRequest& request) { return request.text().find("alive") != std::string::npos; }

// Waits for the request with the probe's limit of scaled time, tested before each addition; true
// when it finished in time.
struct ProbeWait {
  float timer = 0;
  bool Step(const hm::WebRequest& request) {
    if (request.isDone()) return true;
    if (timer > kProbeSeconds) return true;
    timer += hm::Time::deltaTime();
    return false;
  }
};

}  // namespace

bool HSystem::HasInternetStatus() const { return DataNetworkTransfer::HttpClient::isInternetReachable(); }

bool HSystem::isNetworkAvailable() const { return isNetworkAvailable_private && HasInternetStatus(); }

void HSystem::SetNetworkAvailable(bool available) {
  isNetworkAvailable_private = available;
  waitForCheckingInternet = false;
}

void HSystem::MakeOnlineComponents() {
  hm::SceneObject* object = sceneObject();
  if (!httpClient) {
    httpClient = object->GetComponent<DataNetworkTransfer::HttpClient>();
    if (!httpClient) httpClient = object->AddComponent<DataNetworkTransfer::HttpClient>();
  }
  if (!client) {
    client = object->GetComponent<DataNetworkTransfer::HClient>();
    if (!client) client = object->AddComponent<DataNetworkTransfer::HClient>();
  }
  if (!shellOnline) shellOnline = OnlineDailyServices::Current().StartupSeam(*this);
}

void HSystem::CheckInternetConnection() {
  MakeOnlineComponents();
  const std::string url = NetworkInfos::Instance().StatusObjectUrl();
  if (url.empty() || !hm::NetSystem::Current() || !HasInternetStatus()) {
    // A probe that cannot be sent fails like one that errs: at start-up that does not hold the game
    // offline (an unreachable device still reads offline), and each feature's own request fails alone.
    hm::LogInfo(url.empty() ? "network status: no content server is set; nothing probed"
                            : "network status: no network at start-up; nothing probed");
    SetNetworkAvailable(true);
    return;
  }
  StartRoutine(CheckInternetConnectionRoutine(url + "?t=" + std::to_string(hm::Clock::LocalTicks())));
}

hm::Routine HSystem::CheckInternetConnectionRoutine(std::string url) {
  auto request = hm::WebRequest::Get(std::move(url));
  request->Send(*hm::NetSystem::Current());
  ProbeWait wait;
  while (!wait.Step(*request)) co_await hm::NextFrame{};
  if (!request->isDone() || !request->succeeded()) {
    // A failed probe at start-up does not hold the game offline.
    request->Abort();
    SetNetworkAvailable(true);
    co_return;
  }
  const bool alive = IsAlive(*request);
  SetNetworkAvailable(alive);
  if (alive) {
    CheckBackupDataBoostProblem();
    HandlePushLogToServer_BoostItemMonitor();
  }
}

void HSystem::QuickCheckNetworkShell(std::function<void(bool)> callback) {
  const std::string url = NetworkInfos::Instance().StatusObjectUrl();
  // A check that cannot be sent learns nothing: the stored status stays, so features with their
  // own host (a scene's download) are not held offline by it for the rest of the run.
  if (url.empty() || !hm::NetSystem::Current() || !HasInternetStatus()) {
    if (callback) callback(false);
    return;
  }
  StartRoutine(QuickCheckNetwork(url, std::move(callback)));
}

hm::Routine HSystem::QuickCheckNetwork(std::string url, std::function<void(bool)> callback) {
  auto request = hm::WebRequest::Get(std::move(url));
  request->Send(*hm::NetSystem::Current());
  ProbeWait wait;
  while (!wait.Step(*request)) co_await hm::NextFrame{};
  if (!request->isDone() || !request->succeeded()) {
    request->Abort();
    SetNetworkAvailable(false);
    if (callback) callback(false);
    co_return;
  }
  if (IsAlive(*request)) {
    SetNetworkAvailable(true);
    if (callback) callback(true);
    co_return;
  }
  // The callback still sees the earlier value.
  if (callback) callback(false);
  SetNetworkAvailable(false);
}

void HSystem::ExecuteFunctionWithNetworkStatus(const std::function<void()>& action) {
  if (isNetworkAvailable()) {
    if (action) action();
    return;
  }
  OnlineShellServices& shell = OnlineShellServices::Current();
  if (!shell.HasMessageBox()) return;
  const auto hide = [] { OnlineShellServices::Current().HideMessageBox(); };
  shell.ShowMessageBox(HMessageType::OKBtnOnly, HUtil::GetString(kTextNetworkTitle),
                       HUtil::GetString(kTextNetworkNeeded), hide, nullptr);
}

void HSystem::OpenCheckingStatus() {
  if (hm::SceneObject* button = splashScreenControlButtons[3].Get()) button->SetActive(true);
}

}  // namespace VIrizuzu

namespace VIrizuzu {

void HSystem::InitABTesting() {
  ABTestingManager& manager = userData.abTestingManager;
  if (manager.isInit) return;
  manager.newUserVersion = userData.newUserVersion;
  manager.Init(false);
}

}  // namespace VIrizuzu

namespace VIrizuzu {

std::vector<std::uint8_t> HSystem::ProfileBinary() {
  DataNetworkTransfer::UserData::BinaryContext context;
  context.lastPlayingLocalTime = lastplayinglocaltime;
  context.modEquipText = ModManager::Instance().SlotToString();
  context.modInventoryText = ModManager::Instance().ModInventoryToString();
  const EventSaveKeys keys = ProfileEventServices::Current().CurrentEventKeys();
  context.eventCodeNumber = keys.codeNumber;
  context.eventForm = keys.form;
  context.eventBossChallenge = keys.bossChallenge;
  context.miniEventCodeNumber = keys.miniEventCodeNumber;
  return userData.ToBinayData(context);
}

}  // namespace VIrizuzu
