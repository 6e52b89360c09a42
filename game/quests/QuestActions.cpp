/*
 * Turns a task's action code into the screen where the player can work on it. The four mission
 * actions go to OpenMission, which looks for a fitting mission in the profile; the others pass
 * through a switch that opens a screen or sends a message. Both paths need the system object and
 * the GUI manager, and without either one nothing happens.
 */
#include "game/quests/QuestActions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "game/map/entry/EntryScreens.h"
#include "game/config/ConfigBattle.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/quests/GuiQuestEvent.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/OptionController.h"

namespace VIrizuzu {

namespace {

using A = DailyQuestAction;

void CloseQuestScreen(GuiManager& gui) {
  if (GuiQuestEvent* quest = gui.guiQuest()) quest->Hide(false);
}

// The first of the player's missions of the wanted difficulty (or a boss battle): its briefing.
void OpenMission(HSystem& sys, GuiManager& gui, A action, bool skipAccept) {
  // Map order decides which fitting mission wins, and missions without a battle config are passed
  // over. If none fits, the quest screen stays open, since it is closed only after a match.
  for (const auto& [mark, mission] : sys.userData.dicMission) {
    const auto battle = sys.GetConfigByID(mission.battleInfoID, MissionType::Normal);
    if (!battle) continue;
    // A difficulty is matched by number: difficultInfo 1 fits the action whose value is 3.
    // Renumbering the mission actions would break this.
    const bool fits = action == A::ENTER_BOSS_MISSION ? battle->type == "B"
                                                      : battle->difficultInfo + 2 == static_cast<std::int32_t>(action);
    if (!fits) continue;
    sys.missiontype = MissionType::Normal;
    CloseQuestScreen(gui);
    if (ControlMap2D* map = gui.bigMap.Get()) map->Battle(battle->idPosition);
    // Without skipAccept the player stops at the briefing. With it, the mission is selected at
    // once and the equip screen follows.
    if (!skipAccept) return;
    sys.curMissionSelect = battle->idPosition;
    if (BattleEntry* entry = BattleEntry::Get()) entry->equip().ShowMe();
    return;
  }
}

}  // namespace

void RunQuestAction(A action, bool skipAccept, bool keepQuestScreen) {
  HSystem* sys = HSystem::Existing();
  GuiManager* gui = GuiManager::Existing();
  if (!sys || !gui || action == A::NONE) return;
  // Mission actions leave here, so keepQuestScreen has no effect on them.
  if (action == A::ENTER_EASY_MISSION || action == A::ENTER_MEDIUM_MISSION || action == A::ENTER_HARD_MISSION ||
      action == A::ENTER_BOSS_MISSION)
    return OpenMission(*sys, *gui, action, skipAccept);
  if (!keepQuestScreen) CloseQuestScreen(*gui);
  ControlMap2D* map = gui->bigMap.Get();
  switch (action) {
    case A::OPEN_CASINO: MapScreens::Current().OpenLuckySpin(); break;
    case A::OPEN_WEAPON:
      if (map) map->Shop(0);
      break;
    case A::OPEN_STORE:
      if (map) map->Payment(0);
      break;
    case A::OPEN_ACHIEVEMENT: MapScreens::Current().OpenAchievements(); break;
    case A::OPEN_QUEST: MapScreens::Current().OpenQuest(MapScreens::kQuestMain); break;
    case A::OPEN_SETTING:
      if (!OptionControllerController::Open()) hm::LogError("quests: the options screen could not open");
      break;
    case A::USE_FREE_GOLD:
      if (!map || !hm::SendMessage(map->sceneObject(), "FreeCashOpen")) hm::LogWarning("quests: no free-cash button on the map");
      break;
    case A::INVITE_FRIEND:
      if (HSystem* sys = HSystem::Existing()) sys->FBAddFriendBtnClick();
      break;
    default:
      // The quest screen may already be closed by now; the log line is the only other trace of an
      // action without a case.
      hm::LogInfo("quests: no screen for task action " + std::to_string(static_cast<std::int32_t>(action)));
      break;
  }
}

}  // namespace VIrizuzu
