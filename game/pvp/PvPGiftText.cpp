#include "game/pvp/PvPGiftText.h"

#include <string>

#include "engine/core/Log.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu::Gift {

namespace {
// The battle's floating numbers carry the gain; the log keeps a line for the headless runs.
void Show(hm::Vector3 at, int32_t amount, const char* what) {
  hm::LogInfo(std::string("gift: +") + std::to_string(amount) + " " + what);
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowDamage(amount, false, at, true);
}
}  // namespace

void ShowTextGrenadesBonus(hm::Vector3 at, int32_t amount) { Show(at, amount, "grenade"); }
void ShowTextAidKitBonus(hm::Vector3 at, int32_t amount) { Show(at, amount, "aid kit"); }
void ShowTextPvPMedalBonus(hm::Vector3 at, int32_t amount) { Show(at, amount, "PvP medals"); }

}  // namespace VIrizuzu::Gift
