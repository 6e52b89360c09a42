#include "game/shell/screens/ShellServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/battle/hud/MainUIController.h"
#include "game/online/HttpClient.h"
#include "game/quests/QuestReports.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {
namespace {
ShellServices* g_installed = nullptr;
}

ShellServices& ShellServices::Current() {
  static ShellServices defaults;
  return g_installed ? *g_installed : defaults;
}

void ShellServices::Install(ShellServices* services) { g_installed = services; }

void ShellServices::SendCmd(const std::string& host, const std::string& port, std::int32_t cmd, const Bytes& payload,
                            Reply done) {
  DataNetworkTransfer::HttpClient* link = DataNetworkTransfer::HttpClient::Existing();
  if (!link) {
    if (done) done(kNoNetwork, {});
    return;
  }
  link->SendCmd(cmd, payload, std::move(done), host, port);
}

void ShellServices::RequestSentEmail(const std::string& body, std::function<void(std::int32_t)> done) {
  DataNetworkTransfer::HttpClient* link = DataNetworkTransfer::HttpClient::Existing();
  if (!link) {
    if (done) done(kNoNetwork);
    return;
  }
  link->RequestSentEmail(body, [done = std::move(done)](std::int32_t code, const nlohmann::json*) {
    if (done) done(code);
  });
}

void ShellServices::DespawnShotPopup(hm::SceneObject& popup) { popup.SetActive(false); }

void ShellServices::ShowBattleHud() {
  if (!ShowBattleHudScreens()) hm::LogError("options: the battle HUD could not be shown again");
}

bool ShellServices::IsDefault() { return g_installed == nullptr; }

void ShellServices::LogIfDefault() {
  if (IsDefault()) {
    hm::LogInfo("seam at its default: ShellServices (no sync, support, gift codes, tutorial, result, map, "
                "achievement or ad answer)");
  }
}

bool ShellServices::IsActiveTutorial2() const { return HTutorialManager::isActiveTutorial2; }

// The scripted guide's flag, not the story runner: the story steps guide through these same buttons.
bool ShellServices::IsTutorialPlay() const { return HTutorialManager::isTutorialPlay; }

void ShellServices::CountDailyQuest(std::int32_t questType, std::int32_t amount) { QuestReports::Daily(questType, amount); }

}  // namespace VIrizuzu
