/*
 * Ties the string names used for the battle dialogs to their C++ types and button handlers.
 * Components come first, then the messages of the three screens that have buttons;
 * GuiQuestItemSimple and the controllers get no messages here.
 */
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "game/battle/dialogs/BuyArrowUI.h"
#include "game/battle/dialogs/DialogBoxes.h"
#include "game/battle/dialogs/DialogControllers.h"
#include "game/battle/dialogs/GuiQuestItemSimple.h"
#include "game/battle/dialogs/PauseGameUI.h"
#include "game/battle/dialogs/ReviveUI.h"

namespace VIrizuzu {

void RegisterBattleDialogComponents() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<ReviveUI>("ReviveUI");
  ComponentRegistry::Register<BuyArrowUI>("BuyArrowUI");
  ComponentRegistry::Register<PauseGameUI>("PauseGameUI");
  ComponentRegistry::Register<GuiQuestItemSimple>("GuiQuestItemSimple");
  // The controllers go by the same names that DialogControllers.cpp passes to Open.
  ComponentRegistry::Register<ReviveUIController>("ReviveUIController");
  ComponentRegistry::Register<BuyArrowUIController>("BuyArrowUIController");
  ComponentRegistry::Register<PauseGameUIController>("PauseGameUIController");
  hm::Messages<ReviveUI>::On("OkClick", &ReviveUI::OkClick);
  hm::Messages<ReviveUI>::On("VideoClick", &ReviveUI::VideoClick);
  // The strings are lookup keys, so odd spellings such as "CancleClick" and "OnSettingCLick" must
  // match what the buttons send; changing one here alone would break that button.
  hm::Messages<ReviveUI>::On("CancleClick", &ReviveUI::CancleClick);
  hm::Messages<BuyArrowUI>::On("BtnClick_OK", &BuyArrowUI::BtnClick_OK);
  hm::Messages<BuyArrowUI>::On("BtnClick_Cancel", &BuyArrowUI::BtnClick_Cancel);
  hm::Messages<PauseGameUI>::On("OnResumeClick", &PauseGameUI::OnResumeClick);
  hm::Messages<PauseGameUI>::On("OnExitClick", &PauseGameUI::OnExitClick);
  hm::Messages<PauseGameUI>::On("OnSettingCLick", &PauseGameUI::OnSettingCLick);
}

}  // namespace VIrizuzu
