// What the battle asks while it is set up: where the player stands, which zombie table and spawn
// scheme apply, how long entrances last, and the summed special-ability skills.
#include <string>

#include "engine/core/Log.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigSkill.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr std::uint16_t kDefaultPlayerPos = 1;
// Added to the height of the placement point when the player is moved there.
constexpr float kEyeHeight = 1.7f;
constexpr std::int32_t kRegionPvP = 5;

// Sums in the field's own width: the totals wrap as the stored fields do (never a signed overflow).
template <class T>
void AddWrapping(T& total, T value) {
  using U = std::make_unsigned_t<T>;
  // Unsigned sums wrap by definition, and the inner cast cuts the result back to the field's width
  // after small types were widened to int. A signed 16-bit 32767 plus 1 becomes -32768.
  total = static_cast<T>(static_cast<U>(static_cast<U>(total) + static_cast<U>(value)));
}

}  // namespace

// Endless and AR always use the default point. Other missions read it from their battle row, first
// in the mission's special table and then in the main one.
std::uint16_t HSystem::GetPlayerPosIndex() {
  if (missiontype == MissionType::Endless || missiontype == MissionType::AR) return kDefaultPlayerPos;
  const MisssionInfo current = GetCurMissionSelect();
  std::shared_ptr<BattleTable> table = SpecialBattleTable(missiontype);
  // Frankenstein does not fall back to the main table; without its own table it ends at the
  // default point below.
  if (!table && missiontype != MissionType::Frankenstein) table = ConfigManager::instance().configBattle();
  const std::shared_ptr<BattleConfig> row = table ? table->GetConfigByID(current.battleInfoID) : nullptr;
  if (!row) {
    hm::LogError("No battle row " + std::to_string(current.battleInfoID) + " for the player's position; point " +
                 std::to_string(kDefaultPlayerPos) + " used");
    return kDefaultPlayerPos;
  }
  return row->PlayerPos;
}

// Does nothing in a PvP battle or when the scene has no such point; in both cases no hook is
// called.
void HSystem::ResetPlayerPos() {
  if (isInPvpBattle()) return;
  const auto row = ConfigManager::instance().configPlayerPos()->GetConfigBySceneId(
      static_cast<std::uint16_t>(curSceneID), GetPlayerPosIndex());
  if (!row) return;
  MissionServices& hooks = MissionHooks();
  // The zombies' target sits on the point itself while the player is raised to eye height: a PosY
  // of 2.0 puts the player at 3.7.
  hooks.PlaceZombieTarget(row->position());
  hooks.MovePlayer(hm::Vector3{row->PosX, row->PosY + kEyeHeight, row->PosZ});
  // Called last, once both target and player are in place.
  hooks.AfterPlayerMoved();
}

bool HSystem::isInPvpBattle() const {
  const MissionServices& hooks = MissionHooks();
  // The mission type is asked for only when a player exists, so outside a battle the answer is
  // false.
  return hooks.HasPlayer() && hooks.CurRegionMissionType() == kRegionPvP;
}

bool HSystem::IsPlayLongRangeMap() const { return curSceneID == SceneID::Slum || curSceneID == SceneID::RailRoad; }

bool HSystem::IsChinaTownMap() const {
  return curSceneID == SceneID::ChinaTown || curSceneID == SceneID::ChinaTownView_2;
}

// Frankenstein uses the live event's table. When there is none, the error is logged and control
// falls through to the main table at the end.
std::shared_ptr<ConfigZombie> HSystem::GetConfigZombie() const {
  ConfigManager& registry = ConfigManager::instance();
  if (missiontype == MissionType::Frankenstein) {
    if (std::shared_ptr<ConfigZombie> event = MissionHooks().FrankensteinZombieTable()) return event;
    hm::LogError("No Frankenstein zombie table: no live event runs; the main zombie table used");
  }
  if (missiontype == MissionType::RegionMission) return registry.configZombieRegion();
  return registry.configZombie();
}

// A missing battle counts as not using the scheme.
bool HSystem::IsUseZombieSpawnV2(const BattleConfig* battle) { return battle && battle->SpawnV2 == 1; }

// Kinds without a case, such as 9, get 0.
float HSystem::TimePlayZombieAppear(AppearanceType type) {
  switch (static_cast<std::int32_t>(type)) {
    case 0:  // Normal
      return 1.0f;
    case 1:  // ClimbUp
    case 2:  // Falldown
      return 4.0f;
    case 3:   // Jump
    case 4:   // CreepOut
    case 5:   // Jump_Window_1
    case 6:   // Jump_Window_2
    case 7:   // Jump_Window_3
    case 8:   // Jump_Window_4
    case 12:  // Jump_Lancan
      return 3.5f;
    case 10:  // Jump_Tube
    case 11:  // Jump_Container
      return 5.0f;
    default:  // Angry and anything else
      return 0.0f;
  }
}

// Sums a branch's skills on first use and keeps the result. Later calls return the same shared
// object, so a change made by one caller is seen by all, and config rows changed afterwards are
// not picked up.
std::shared_ptr<SkillSpAbConfig> HSystem::GetTotalSkillByBranch(std::int32_t branch) {
  if (const auto cached = dicSkillConfig.find(branch); cached != dicSkillConfig.end()) return cached->second;
  auto total = std::make_shared<SkillSpAbConfig>();
  for (const auto& row : ConfigManager::instance().configSkillSpAb()->records()) {
    // Branch 0 takes in every row of every tree; any other branch counts only rows of tree 1.
    if (branch == 0 || (row->tree == 1 && row->branch == branch)) AddConfig(*total, *row);
  }
  dicSkillConfig.emplace(branch, total);
  return total;
}

// Adds one row's numbers to the running total, each wrapping at its own field's width.
void HSystem::AddConfig(SkillSpAbConfig& configTotal, const SkillSpAbConfig& config) {
  AddWrapping(configTotal.totalDam, config.totalDam);
  AddWrapping(configTotal.areaOfEffect, config.areaOfEffect);
  AddWrapping(configTotal.numChain, config.numChain);
  AddWrapping(configTotal.timeAlive, config.timeAlive);
  AddWrapping(configTotal.damPerSecond, config.damPerSecond);
  AddWrapping(configTotal.HP, config.HP);
  AddWrapping(configTotal.specialEff, config.specialEff);
  // Taken over rather than summed, so the row added last decides it.
  configTotal.instancekill = config.instancekill;
}

}  // namespace VIrizuzu
