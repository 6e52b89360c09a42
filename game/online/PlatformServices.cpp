/*
 * Connects the game to the platform's leaderboards, achievements and push messages through
 * components that publish themselves in a static pointer while they live. GamesServiceManager
 * creates its hm::GamesService on first need, and scores and achievement progress go through only
 * while that service reports a signed-in player. PushMessenger subscribes to the shared push
 * service in Start and takes the subscriptions back in OnDestroy, so the two must stay paired.
 * RegisterPlatformServices has to run before the components can be created by name.
 */
#include "game/online/PlatformServices.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/AppPaths.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/GamesService.h"
#include "engine/device/PushService.h"

namespace VIrizuzu {
namespace {
GamesServiceManager* g_games = nullptr;
PushMessenger* g_push = nullptr;
}  // namespace

// ---- games service ----

GamesServiceManager::GamesServiceManager() = default;
// Defined here because the header only forward-declares hm::GamesService, and the unique_ptr needs
// the full type to delete it.
GamesServiceManager::~GamesServiceManager() = default;

GamesServiceManager* GamesServiceManager::instance() { return g_games; }

void GamesServiceManager::Awake() { g_games = this; }

// A newer component may already have taken the pointer in Awake, so only the current holder clears
// it.
void GamesServiceManager::OnDestroy() {
  if (g_games == this) g_games = nullptr;
}

// Creates the service on the first call. The getters below test service_ themselves, so merely
// asking for the player never creates it.
hm::GamesService& GamesServiceManager::service() {
  if (!service_) service_ = std::make_unique<hm::GamesService>(hm::AppPaths::dataDir());
  return *service_;
}

void GamesServiceManager::Init(std::function<void(bool)> callback) {
  playerId.clear();
  hm::LogInfo("games service: signing in");
  service().SignIn([this, callback = std::move(callback)](bool ok) {
    // The flag is read when the answer arrives, not when Init is called. It is cleared before the
    // callback runs, so one request gives at most one answer.
    if (!isManualCallLogin) return;
    isManualCallLogin = false;
    if (callback) callback(ok);
  });
}

std::string GamesServiceManager::GetPlayerId() const { return service_ ? service_->playerId() : std::string(); }
std::string GamesServiceManager::GetPlayerName() const { return service_ ? service_->playerName() : std::string(); }
bool GamesServiceManager::IsPlayerAuthenticated() const { return service_ && service_->IsAuthenticated(); }

void GamesServiceManager::ShowLeaderBoards() { service().ShowLeaderboardUI(); }

void GamesServiceManager::ShowAchievements() {
  if (IsPlayerAuthenticated()) service().ShowAchievementsUI();
}

void GamesServiceManager::ReportScore(double score, std::string_view boardId) {
  if (!IsPlayerAuthenticated() || boardId.empty()) return;
  // The cast drops the fraction, so 99.9 is reported as 99.
  const auto whole = static_cast<std::int64_t>(score);
  hm::LogInfo("ReportScore: " + std::to_string(whole));
  service().ReportScore(boardId, whole);
}

void GamesServiceManager::SubmitAchievement(double percent, std::string_view achievementId) {
  if (!IsPlayerAuthenticated()) return;
  hm::LogInfo("SubmitAchievement: " + std::string(achievementId) + " with percent: " + std::to_string(percent));
  // Only the upper end is limited: 120 becomes 100, and a negative value passes unchanged.
  service().ReportProgress(achievementId, std::min(percent, 100.0));
}

// The platform keeps the player's progress: there is nothing of ours to reset.
void GamesServiceManager::ResetAchievements() const {}

float GamesServiceManager::GetAchievementProgress(std::string_view achievementId) {
  if (!IsPlayerAuthenticated()) return -1.0f;
  const std::string wanted(achievementId);
  service().LoadAchievements([this, wanted](const std::vector<hm::AchievementState>& list) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.id == wanted; });
    if (it != list.end()) lastProgress_ = static_cast<float>(it->percent);
  });
  return lastProgress_;
}

// Removes each match of replaceData and puts nothing in its place. The search goes on from the
// cut, so a match formed across it stays: "aabb" without "ab" gives "ab".
std::string GamesServiceManager::StringBuilderReplace(std::string_view data, std::string_view replaceData) {
  std::string out(data);
  // An empty pattern matches everywhere and erases nothing, so the loop would never end.
  if (replaceData.empty()) return out;
  for (std::size_t at = out.find(replaceData); at != std::string::npos; at = out.find(replaceData, at)) {
    out.erase(at, replaceData.size());
  }
  return out;
}

void GamesServiceManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // A missing key keeps the value the field already has.
  leaderboardId = props.value("leaderboardId", leaderboardId);
  leaderboardIdAR = props.value("leaderboardIdAR", leaderboardIdAR);
}

// ---- push messages and crash reports ----

PushMessenger* PushMessenger::instance() { return g_push; }

void PushMessenger::Start() {
  g_push = this;
  hm::CrashReporter::instance().InstallTerminateHandler();
  hm::PushService& push = hm::PushService::instance();
  push.dependencyChecked.Subscribe(this, [this](hm::PushDependencyStatus status) {
    started = status == hm::PushDependencyStatus::Available;
    hm::LogInfo(started ? "push messages: started" : "push messages: dependencies unavailable");
  });
  push.tokenReceived.Subscribe(this, [this](const std::string& received) {
    token = received;
    hm::LogInfo("push messages: token received");
  });
  push.messageReceived.Subscribe(this, [](const hm::PushMessage& message) {
    const auto from = message.data.find("from");
    hm::LogInfo("Received a new message from: " + (from != message.data.end() ? from->second : std::string("?")));
  });
  // Asked last, so that the subscriptions are in place before an answer can come.
  push.CheckDependencies();
}

// The handlers hold a raw `this` while the push service outlives the component; left subscribed,
// they would write to a destroyed object.
void PushMessenger::OnDestroy() {
  hm::PushService& push = hm::PushService::instance();
  push.dependencyChecked.UnsubscribeAll(this);
  push.tokenReceived.UnsubscribeAll(this);
  push.messageReceived.UnsubscribeAll(this);
  if (g_push == this) g_push = nullptr;
}

// ---- referral hooks ----

ReferralManager* ReferralManager::Instance = nullptr;

void ReferralManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void RegisterPlatformServices() {
  hm::ComponentRegistry::Register<GamesServiceManager>("GamesServiceManager");
  hm::ComponentRegistry::Register<PushMessenger>("PushMessenger");
  hm::ComponentRegistry::Register<ReferralManager>("ReferralManager");
}

}  // namespace VIrizuzu
