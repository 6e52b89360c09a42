/*
 * Serves the tables that describe a mission's world: zombies, victims, placement, regions, map,
 * world ops and tutorial. Most getters map one key to one data path, but several choose by the
 * kind of the current mission, either through ByMissionKind or, for player positions, by explicit
 * tests. The choice is made on each call, so the same getter can return a different table after
 * the mission changes, and a pointer held from before does not follow. Each variant has a key of
 * its own, which lets the usual and the world-ops tables stay cached side by side.
 */
#include "game/config/registry/ConfigManagerWorld.h"

#include <vector>

#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigRegion.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigSkill.h"
#include "game/config/ConfigTutorial.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/ConfigZombie.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

// A static list made on the first call, so the span outlives the call. Getters that depend on the
// mission appear once, under their common name: reading through the list gives the table for the
// mission of that moment, not a fixed variant.
std::span<const RegistryAccessor> ConfigManagerWorld::Accessors() {
  static const std::vector<RegistryAccessor> accessors = {
      HM_REGISTRY_ACCESSOR(configZombie),
      HM_REGISTRY_ACCESSOR(configZombieRegion),
      HM_REGISTRY_ACCESSOR(configZombieBehavior),
      HM_REGISTRY_ACCESSOR(configBehaviorTrigger),
      HM_REGISTRY_ACCESSOR(configZombieTargetPos),
      HM_REGISTRY_ACCESSOR(configInfoZB),
      HM_REGISTRY_ACCESSOR(configVictim),
      HM_REGISTRY_ACCESSOR(configVictimOnMap),
      HM_REGISTRY_ACCESSOR(configGiftReward),
      HM_REGISTRY_ACCESSOR(configSkillSpAb),
      HM_REGISTRY_ACCESSOR(configSkillSpAbEff),
      HM_REGISTRY_ACCESSOR(configEff),
      HM_REGISTRY_ACCESSOR(configGiftRoute),
      HM_REGISTRY_ACCESSOR(configGiftRouteReward),
      HM_REGISTRY_ACCESSOR(configPlayerPos),
      HM_REGISTRY_ACCESSOR(configPosition),
      HM_REGISTRY_ACCESSOR(configPlayerMoving),
      HM_REGISTRY_ACCESSOR(configSwitchDirection),
      HM_REGISTRY_ACCESSOR(configSceneRotate),
      HM_REGISTRY_ACCESSOR(configEnvironmentPosition),
      HM_REGISTRY_ACCESSOR(configRegion),
      HM_REGISTRY_ACCESSOR(configSpecOpsDetail),
      HM_REGISTRY_ACCESSOR(configRegionMission),
      HM_REGISTRY_ACCESSOR(configRegionMissionFog),
      HM_REGISTRY_ACCESSOR(configCDNRegion),
      HM_REGISTRY_ACCESSOR(configRegionMap),
      HM_REGISTRY_ACCESSOR(configMapIcon),
      HM_REGISTRY_ACCESSOR(configIconOnMapUI),
      HM_REGISTRY_ACCESSOR(configBossOnMapByLevel),
      HM_REGISTRY_ACCESSOR(configWorldOps),
      HM_REGISTRY_ACCESSOR(configWorldOpsDifficulty),
      HM_REGISTRY_ACCESSOR(configWorldOpsMission),
      HM_REGISTRY_ACCESSOR(configTutorial),
      HM_REGISTRY_ACCESSOR(configTutorialEffect),
      HM_REGISTRY_ACCESSOR(configStoryLine),
  };
  return accessors;
}

// --- zombies and their behaviour ---

std::shared_ptr<ConfigZombie> ConfigManagerWorld::configZombie() {
  return Cached<ConfigZombie>("configzombie", "Config/Zombie/ConfigZombie");
}
// Replaces only the general zombie table. The region tables served by configZombieRegion have
// other keys and are left as they are.
void ConfigManagerWorld::configZombie(std::shared_ptr<ConfigZombie> table) { Store("configzombie", std::move(table)); }

// Returns the same type as configZombie but from region data, so the two are easy to mix up. The
// first key and path are the usual pair, the second the world-ops pair; a key must stay with its
// own path, or one mission kind would be cached under the other's name.
std::shared_ptr<ConfigZombie> ConfigManagerWorld::configZombieRegion() {
  return ByMissionKind<ConfigZombie>("configzombieregion", "Config/Regions/ConfigZombieRegion",
                                     "configzombieregionwo", "Config/WorldOps/ConfigZombieRegionWO");
}

// The two keys differ only by the "wo" ending. That ending is essential: with equal keys, the
// behaviour table loaded for one mission kind would be returned for the other.
std::shared_ptr<ConfigZombieBehavior> ConfigManagerWorld::configZombieBehavior() {
  return ByMissionKind<ConfigZombieBehavior>("zombiebehavior", "Config/ZombieBehavior/ZombieBehavior",
                                             "zombiebehaviorwo", "Config/WorldOps/ConfigZombieBehaviorWO");
}

// The keys drop the "Config" that the world-ops file name starts with, so they can't be worked out
// from the path. Any code that stores or empties these entries must copy the key as written here.
std::shared_ptr<ConfigBehaviorTrigger> ConfigManagerWorld::configBehaviorTrigger() {
  return ByMissionKind<ConfigBehaviorTrigger>(
      "zombiechangebehaviorcondition", "Config/ZombieBehavior/ZombieChangeBehaviorCondition",
      "zombiechangebehaviorconditionwo", "Config/WorldOps/ConfigZombieChangeBehaviorConditionWO");
}

// Picked by the same mission rule as configZombieBehavior and configBehaviorTrigger. Fetch the
// three within one mission, so that behaviours, their triggers and target positions come from the
// same set of data.
std::shared_ptr<ConfigZombieTargetPos> ConfigManagerWorld::configZombieTargetPos() {
  return ByMissionKind<ConfigZombieTargetPos>(
      "zombietargetpositiononmap", "Config/ZombieBehavior/ZombieTargetPositionOnMap",
      "zombietargetpositiononmapwo", "Config/WorldOps/ConfigZombieTargetPositionOnMapWO");
}

std::shared_ptr<ConfigInfoZB> ConfigManagerWorld::configInfoZB() {
  return Cached<ConfigInfoZB>("configinfozb", "Config/ConfigInfoZB");
}

// Victims and their places on the map (configVictimOnMap) are separate tables that both switch
// with the mission kind. A table kept from an earlier mission should not be combined with a newly
// fetched one.
std::shared_ptr<ConfigVictim> ConfigManagerWorld::configVictim() {
  return ByMissionKind<ConfigVictim>("configvictim", "Config/ZombieBehavior/ConfigVictim", "configvictimwo",
                                     "Config/WorldOps/ConfigVictimWO");
}

std::shared_ptr<ConfigVictimOnMap> ConfigManagerWorld::configVictimOnMap() {
  return ByMissionKind<ConfigVictimOnMap>("configvictimonmap", "Config/Map/ConfigVictimOnMap",
                                          "configvictimonmapwo", "Config/WorldOps/ConfigVictimOnMapWO");
}

// Unlike the victim tables above, this one has a single source, so its rewards are the same table
// in every kind of mission.
std::shared_ptr<ConfigGiftReward> ConfigManagerWorld::configGiftReward() {
  return Cached<ConfigGiftReward>("configgiftreward", "Config/Map/ConfigGiftReward");
}

std::shared_ptr<ConfigSkillSpAb> ConfigManagerWorld::configSkillSpAb() {
  return Cached<ConfigSkillSpAb>("configskillspab", "Config/ConfigSkillSpAb");
}

std::shared_ptr<ConfigSkillSpAbEff> ConfigManagerWorld::configSkillSpAbEff() {
  return Cached<ConfigSkillSpAbEff>("configskillspabeff", "Config/ConfigSkillSpAbEff");
}

std::shared_ptr<ConfigEff> ConfigManagerWorld::configEff() {
  return Cached<ConfigEff>("configeff", "Config/Effect/ConfigEff");
}

// --- placement and scene ---

std::shared_ptr<ConfigPlayerPosition> ConfigManagerWorld::configPlayerPos() {
  // Chooses among three tables, one more than the two pairs ByMissionKind takes, so the tests are
  // written out. World ops is tested first and would win if both tests were true.
  if (IsWorldOpsMission()) {
    return Cached<ConfigPlayerPosition>("configplayerpositionwo", "Config/WorldOps/ConfigPlayerPositionWO");
  }
  // PvP has its own table only for player positions; the ByMissionKind getters in this class name
  // no PvP file.
  if (IsPvPMission()) {
    return Cached<ConfigPlayerPosition>("configplayerpositionpvp", "Config/PvP/ConfigPlayerPositionPvP");
  }
  // The fallback for any mission that is neither world ops nor PvP. A new mission kind lands here
  // until it gets a branch of its own above.
  return Cached<ConfigPlayerPosition>("configplayerposition", "Config/Map/ConfigPlayerPosition");
}

std::shared_ptr<ConfigPosition> ConfigManagerWorld::configPosition() {
  return Cached<ConfigPosition>("configposition", "Config/Map/ConfigPosition");
}

// Key and file name differ: the entry is "configplayermoving", the file ConfigPlayerMoveInBattle.
// It is also read from "Config/Regions/", not from "Config/Map/" like its neighbours.
std::shared_ptr<ConfigPlayerMoving> ConfigManagerWorld::configPlayerMoving() {
  return Cached<ConfigPlayerMoving>("configplayermoving", "Config/Regions/ConfigPlayerMoveInBattle");
}

std::shared_ptr<ConfigSwitchDirection> ConfigManagerWorld::configSwitchDirection() {
  return Cached<ConfigSwitchDirection>("configswitchdirection", "Config/Map/ConfigSwitchDirection");
}

std::shared_ptr<ConfigSceneRotate> ConfigManagerWorld::configSceneRotate() {
  return Cached<ConfigSceneRotate>("configscenerotate", "Config/Map/ConfigSceneRotate");
}

// The one scene table here with a world-ops variant besides the player positions; configPosition,
// configSwitchDirection and configSceneRotate use one file for all missions.
std::shared_ptr<ConfigEnvironmentPosition> ConfigManagerWorld::configEnvironmentPosition() {
  return ByMissionKind<ConfigEnvironmentPosition>("configenvironmentposition", "Config/Map/ConfigEnvironmentPosition",
                                                  "configenvironmentpositionwo",
                                                  "Config/WorldOps/ConfigEnvironmentPositionWO");
}

// --- regions and the map ---

std::shared_ptr<ConfigRegion> ConfigManagerWorld::configRegion() {
  // The suffix stands in both the key and the path. When the data file changes, change both, so
  // that the entry still tells which file it came from.
  return Cached<ConfigRegion>("configregions_5.6", "Config/Regions/ConfigRegions_5.6");
}

std::shared_ptr<ConfigSpecOpsDetail> ConfigManagerWorld::configSpecOpsDetail() {
  return Cached<ConfigSpecOpsDetail>("configspecops_5.7", "Config/Regions/ConfigSpecOps_5.7");
}

// Here the file name itself is lower case and its suffix uses underscores, "5_11", where
// configRegion has a dot. Copy the path as it stands instead of adapting it to the pattern of the
// others.
std::shared_ptr<ConfigRegionMission> ConfigManagerWorld::configRegionMission() {
  return Cached<ConfigRegionMission>("configregionmission_5_11", "Config/Regions/configregionmission_5_11");
}

std::shared_ptr<ConfigRegionMissionFog> ConfigManagerWorld::configRegionMissionFog() {
  return Cached<ConfigRegionMissionFog>("configregionmissionfog", "Config/Regions/configregionmissionfog");
}

// Kept under a separate key from configRegion, so both region tables can be loaded at once and
// neither replaces the other.
std::shared_ptr<ConfigCDNRegion> ConfigManagerWorld::configCDNRegion() {
  return Cached<ConfigCDNRegion>("configcdnregions", "Config/Regions/ConfigCDNRegions");
}

std::shared_ptr<ConfigRegionMap> ConfigManagerWorld::configRegionMap() {
  return Cached<ConfigRegionMap>("configregionmap_5.15", "Config/RegionMap/ConfigRegionMap_5.15");
}

// Carries the same suffix as configRegionMap but is cached on its own: loading or emptying one
// does not touch the other.
std::shared_ptr<ConfigMapIcon> ConfigManagerWorld::configMapIcon() {
  return Cached<ConfigMapIcon>("configmapicon_5.15", "Config/RegionMap/ConfigMapIcon_5.15");
}

std::shared_ptr<ConfigIconOnMapUI> ConfigManagerWorld::configIconOnMapUI() {
  return Cached<ConfigIconOnMapUI>("configicononmapui", "Config/Map/ConfigIconOnMapUI");
}

std::shared_ptr<ConfigBossOnMapByLevel> ConfigManagerWorld::configBossOnMapByLevel() {
  return Cached<ConfigBossOnMapByLevel>("configbossonmapbylevel", "Config/Map/ConfigBossOnMapByLevel");
}

// --- world ops ---

std::shared_ptr<ConfigWordlOps> ConfigManagerWorld::configWorldOps() {
  // ConfigManagerProgress finds the reward tables of an edition through the rows of this table, so
  // a row's table name has to match a file under "Config/WorldOps/". The keys of this group have
  // no "config" prefix.
  return Cached<ConfigWordlOps>("worldops", "Config/WorldOps/WorldOps");
}

std::shared_ptr<ConfigWordlOpsDifficulty> ConfigManagerWorld::configWorldOpsDifficulty() {
  return Cached<ConfigWordlOpsDifficulty>("worldopsdifficulty", "Config/WorldOps/WorldOpsDifficulty");
}

std::shared_ptr<ConfigWordlOpsMission> ConfigManagerWorld::configWorldOpsMission() {
  return Cached<ConfigWordlOpsMission>("worldopsmission", "Config/WorldOps/WorldOpsMission");
}

// --- tutorial ---

std::shared_ptr<ConfigTutorial> ConfigManagerWorld::configTutorial() {
  return Cached<ConfigTutorial>("configtutorial", "Config/Tutorial/ConfigTutorial");
}

std::shared_ptr<ConfigTutorialEffect> ConfigManagerWorld::configTutorialEffect() {
  return Cached<ConfigTutorialEffect>("configtutorialeffect", "Config/Tutorial/ConfigTutorialEffect");
}
// Takes effect at the next configTutorialEffect() call. Null empties the entry, which makes that
// call read the data file again.
void ConfigManagerWorld::configTutorialEffect(std::shared_ptr<ConfigTutorialEffect> table) {
  Store("configtutorialeffect", std::move(table));
}

std::shared_ptr<ConfigStoryLine> ConfigManagerWorld::configStoryLine() {
  return Cached<ConfigStoryLine>("configstoryline", "Config/Tutorial/ConfigStoryLine");
}
// Works on its own key, so replacing the story line leaves configTutorial and configTutorialEffect
// unchanged. Holders of the previous table keep it until they let go of their share.
void ConfigManagerWorld::configStoryLine(std::shared_ptr<ConfigStoryLine> table) {
  Store("configstoryline", std::move(table));
}

}  // namespace VIrizuzu
