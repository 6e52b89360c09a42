#include "game/shell/screens/ShellServices.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/battle/hud/MainUIController.h"
#include "game/quests/QuestReports.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {
ShellServices* g_installed = nullptr;
}

ShellServices& ShellServices::Current() {
  static ShellServices defaults;
  return g_installed ? *g_installed : defaults;
}

void ShellServices::Install(ShellServices* services) { g_installed = services; }

void ShellServices::DespawnShotPopup(hm::SceneObject& popup) { popup.SetActive(false); }
void ShellServices::CollectGift(hm::SceneObject& gift, hm::Vector3 /*at*/) { gift.SetActive(false); }

void ShellServices::ShowBattleHud() {
  if (!ShowBattleHudScreens()) hm::LogError("options: the battle HUD could not be shown again");
}

bool ShellServices::IsDefault() { return g_installed == nullptr; }

void ShellServices::LogIfDefault() {
  if (IsDefault()) {
    hm::LogInfo("seam at its default: ShellServices (no game server, mail, sync, support, gift codes, tutorial, "
                "result, map, achievement or ad answer)");
  }
}

bool ShellServices::IsTutorialPlay() const {
  return TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE);
}

void ShellServices::CountDailyQuest(std::int32_t questType, std::int32_t amount) { QuestReports::Daily(questType, amount); }

}  // namespace VIrizuzu
