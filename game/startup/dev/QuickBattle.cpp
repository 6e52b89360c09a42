/*
 * Takes the game from the title into one chosen battle with no player input. The first Update that
 * finds HSystem installs services_ as the mission hooks; after that the game state decides: Play
 * is pressed at the title, the battle is recorded and loading begins on the map, then the touch
 * prompt and zombie showcase are passed until the game has started. started_ lets the map branch
 * launch once, and done_ ends the work. The hooks point into this component, so OnDestroy takes
 * them back.
 */
#include "game/startup/dev/QuickBattle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/UiZombie3D.h"

namespace VIrizuzu {
namespace {

// Nobody is there to read the zombie showcase either: it is passed once its text is out.
void ContinueShowcase(const HSystem& system) {
  if (!system.isOpenIntroNewZombie || !GuiManager::IsInstanceValid()) return;
  UiZombie3D* screen = GuiManager::instance()->uiZombie3DController()->uiZombie3D.Get();
  if (screen && screen->CanContinue()) screen->OnBtnOKClick();
}

// Letters other than S, F and T count as Main, an empty string included.
RegionMissionType RegionKindOf(const std::string& letter) {
  if (letter == "S") return RegionMissionType::Special;
  if (letter == "F") return RegionMissionType::Farm;
  if (letter == "T") return RegionMissionType::Trial;
  return RegionMissionType::Main;
}

// The region and mission a region battle belongs to, so its intro, rewards and progress are the
// map's own.
void StartRegionBattleOf(HSystem& system, int32_t battleId) {
  // Set before the lookup, so the battle id stands even when the table is absent or has no row for
  // it; region and mission are then left as they were. If several rows share the battle, the first
  // one wins.
  system.curRegionBattleId = battleId;
  const auto table = ConfigManager::instance().configRegionMission();
  if (!table) return;
  for (const auto& row : table->records()) {
    if (!row || row->BattleId != battleId) continue;
    RegionManager& regions = system.regionManager();
    regions.SetRegion(row->RegionId);
    regions.curRegion.curMissionId = row->MissionId;
    regions.curRegion.curMissionType = RegionKindOf(row->Type);
    hm::LogInfo("quick battle: region " + std::to_string(row->RegionId) + " mission " + std::to_string(row->MissionId) +
                " " + row->Type);
    return;
  }
  hm::LogWarning("quick battle: battle " + std::to_string(battleId) + " is in no region's missions");
}

}  // namespace

std::optional<MissionType> QuickBattle::KindByName(std::string_view name) {
  if (name == "normal") return MissionType::Normal;
  if (name == "sniper") return MissionType::Sniper;
  if (name == "endless") return MissionType::Endless;
  if (name == "ar") return MissionType::AR;
  if (name == "target") return MissionType::CrossbowEventTrialTarget;
  if (name == "bullseye") return MissionType::CrossbowEventTrialBullseye;
  // The same type as "region", so the result alone cannot tell the two apart: the pvp flag has to
  // be set as well for Update to choose StartPvPBattle.
  if (name == "pvp") return MissionType::RegionMission;
  if (name == "region") return MissionType::RegionMission;
  return std::nullopt;
}

void QuickBattle::Update() {
  HSystem* system = HSystem::instance();
  if (!system || done_) return;
  if (!installed_) {
    installed_ = true;
    // A developer's quick battle goes straight in: the new player's first story is not told.
    system->isShowFirstPlay = false;
    // Copied once, so battleId and pvp must be set before this first pass; a later change would
    // reach the launch below but not the hooks.
    services_.id = battleId;
    services_.pvp = pvp;
    if (system->missionServices) {
      hm::LogWarning("quick battle: mission hooks already installed; battle " + std::to_string(battleId) +
                     " may not be the one played");
    } else {
      system->missionServices = &services_;
    }
  }
  switch (system->gameCurState()) {
    case GameState::GAME_STATE_CHECK_SAVEGAME:
      if (!system->isGameLogoShowing && system->goSuperMenu && system->goSuperMenu->activeInHierarchy()) {
        system->SuperMenuPlay();
      }
      break;
    case GameState::GAME_STATE_MAP:
      if (started_ || system->subMapState() != SubMapState::MAP_STATE_NONE) break;
      if (LoadingManager::IsInstanceValid() && LoadingManager::instance()->isLoading()) break;
      hm::LogInfo("quick battle: battle " + std::to_string(battleId));
      started_ = true;
      system->missiontype = missionType;
      // Sniper, the two crossbow trials and region missions each have their own field for the id.
      // For Normal, Endless and AR nothing is stored here, and battleId is carried only by
      // services_.id.
      switch (missionType) {
        case MissionType::Sniper: system->userData.CurMissionSniper = battleId; break;
        case MissionType::CrossbowEventTrialTarget: system->curBattleCrossbowTrial1 = battleId; break;
        case MissionType::CrossbowEventTrialBullseye: system->curBattleCrossbowTrial4 = battleId; break;
        case MissionType::RegionMission:
          if (pvp) StartPvPBattle(*system);
          else StartRegionBattle(*system);
          break;
        default: break;
      }
      system->SwitchState(GameState::GAME_STATE_LOADING_SENCE);
      break;
    case GameState::GAME_STATE_LOADING_SENCE:
    case GameState::GAME_STATE_ACTION_PHRASE:
      // Nobody is there to touch the prompt.
      if (LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
          loading && loading->touchToPlay && loading->touchToPlay->activeInHierarchy()) {
        loading->OnTouchToPlay();
      }
      ContinueShowcase(*system);
      // Read after the prompt and showcase are handled. Once it is true, Update returns at its
      // first test, so neither is touched again.
      done_ = system->isGameStarted;
      break;
    default:
      break;
  }
}

void QuickBattle::StartRegionBattle(HSystem& system) const { StartRegionBattleOf(system, battleId); }

// As the PvP lobby starts a match: a PvP region mission playing row `battleId` of the PvP battles.
void QuickBattle::StartPvPBattle(HSystem& system) const {
  RegionManager& regions = system.regionManager();
  // The chained assignments give the current and the last battle the same type and id. Unlike
  // StartRegionBattleOf, no region is selected and no table row is looked up.
  regions.curRegion.curMissionType = regions.last_battle_type = RegionMissionType::PvP;
  regions.curRegion.curMissionId = regions.last_battle_id = battleId;
  system.curRegionBattleId = battleId;
}

void QuickBattle::OnDestroy() {
  HSystem* system = HSystem::instance();
  // Only this component's own hooks are cleared; ones that Update found already in place stay.
  // services_ is a member, so its address must not outlive the component.
  if (system && system->missionServices == &services_) system->missionServices = nullptr;
}

}  // namespace VIrizuzu
