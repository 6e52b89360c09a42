/*
 * Binds each battle, mission, challenge and reward table to a cache key and a resource path,
 * through the registry core that the families share. A read accessor hands its key and path to
 * Cached, which keeps the table under that key after the first read; an overload that takes a
 * table writes to the same key through Store. Two accessors choose their table by the current
 * mission kind, and one takes the kind as an argument. The key is the file name in lower case, not
 * the accessor's name, and the two differ in several places.
 */
#include "game/config/registry/ConfigManagerBattles.h"

#include <utility>

#include <vector>

#include "game/config/ConfigBattle.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigCrossbow.h"
#include "game/config/ConfigEndless.h"
#include "game/config/ConfigMission.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

// A table left out of this list still works through its own accessor, but GetConfigByName cannot
// find it here. configBattleRegion is absent: it needs a mission type, while a listed accessor is
// run with the registry alone.
std::span<const RegistryAccessor> ConfigManagerBattles::Accessors() {
  static const std::vector<RegistryAccessor> accessors = {
      HM_REGISTRY_ACCESSOR(configMission),
      HM_REGISTRY_ACCESSOR(configMissionV2),
      HM_REGISTRY_ACCESSOR(configMissionSniper),
      HM_REGISTRY_ACCESSOR(configEndlessMission),
      HM_REGISTRY_ACCESSOR(configARMission),
      HM_REGISTRY_ACCESSOR(configEndlessMissionBiasHealth),
      HM_REGISTRY_ACCESSOR(configARMissionBiasHealth),
      HM_REGISTRY_ACCESSOR(configBattle),
      HM_REGISTRY_ACCESSOR(configBattleCaseB),
      HM_REGISTRY_ACCESSOR(configBattleSniper),
      HM_REGISTRY_ACCESSOR(configBattleChallengeMode),
      HM_REGISTRY_ACCESSOR(configBattlePvP),
      HM_REGISTRY_ACCESSOR(configChallengeMode),
      HM_REGISTRY_ACCESSOR(configGunTrainBattle),
      HM_REGISTRY_ACCESSOR(configGunTrainMission),
      HM_REGISTRY_ACCESSOR(configGunTrainMissionDetail),
      HM_REGISTRY_ACCESSOR(configEndlessReward),
      HM_REGISTRY_ACCESSOR(configEndlessRewardRandom),
      HM_REGISTRY_ACCESSOR(configEndlessRewardRandomOpt2),
      HM_REGISTRY_ACCESSOR(configCombo),
      HM_REGISTRY_ACCESSOR(configMoneyHeadShot),
      HM_REGISTRY_ACCESSOR(configMissionCrossbowTrialTarget),
      HM_REGISTRY_ACCESSOR(configBattleCrossbowTrialTarget),
      HM_REGISTRY_ACCESSOR(configCrossbowObject),
      HM_REGISTRY_ACCESSOR(configMissionCrossbowTrialZombie),
      HM_REGISTRY_ACCESSOR(configBattleCrossbowTrialZombie),
      HM_REGISTRY_ACCESSOR(configCrossbowZombieScore),
      HM_REGISTRY_ACCESSOR(configMissionCrossbowTrialBullseye),
      HM_REGISTRY_ACCESSOR(configBattleCrossbowTrialBullseye),
      HM_REGISTRY_ACCESSOR(configCrossbowBullseyeRewardInfo),
      HM_REGISTRY_ACCESSOR(configMissionRegion),
      HM_REGISTRY_ACCESSOR(configChallengeMission),
  };
  return accessors;
}

std::shared_ptr<ConfigMission> ConfigManagerBattles::configMission() {
  return Cached<ConfigMission>("configmission", "Config/Map/ConfigMission");
}

// GetConfigByName takes "configMissionV2", the accessor's name, while UnLoadConfigsInList takes
// "ConfigMission2", the file's name, for the same table.
std::shared_ptr<ConfigMission> ConfigManagerBattles::configMissionV2() {
  return Cached<ConfigMission>("configmission2", "Config/Map/ConfigMission2");
}

std::shared_ptr<ConfigMission> ConfigManagerBattles::configMissionSniper() {
  return Cached<ConfigMission>("configmissionsniper", "Config/Map/ConfigMissionSniper");
}

// The word order differs between accessor and key: configEndlessMission is kept under
// "configmissionendless". The AR and bias health tables follow the same pattern.
std::shared_ptr<ConfigMission> ConfigManagerBattles::configEndlessMission() {
  return Cached<ConfigMission>("configmissionendless", "Config/Map/ConfigMissionEndless");
}

std::shared_ptr<ConfigMission> ConfigManagerBattles::configARMission() {
  return Cached<ConfigMission>("configmissionar", "Config/Map/ConfigMissionAR");
}

std::shared_ptr<ConfigMissionEndlessBiasHealth> ConfigManagerBattles::configEndlessMissionBiasHealth() {
  return Cached<ConfigMissionEndlessBiasHealth>("configmissionendlessbiashealth", "Config/Map/ConfigMissionEndlessBiasHealth");
}
// Writes under the key that the reader above uses; if the two strings differed, the reader would
// go on answering its own entry. Null empties the entry, so the next read loads the table from its
// path again.
void ConfigManagerBattles::configEndlessMissionBiasHealth(std::shared_ptr<ConfigMissionEndlessBiasHealth> table) { Store("configmissionendlessbiashealth", std::move(table)); }

std::shared_ptr<ConfigMissionARBiasHealth> ConfigManagerBattles::configARMissionBiasHealth() {
  return Cached<ConfigMissionARBiasHealth>("configmissionarbiashealth", "Config/Map/ConfigMissionARBiasHealth");
}

// The table comes from the ConfigBattleUpBurningTown file, so that name, not "ConfigBattle",
// empties it in UnLoadConfigsInList.
std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattle() {
  return Cached<ConfigBattle>("configbattleupburningtown", "Config/Map/ConfigBattleUpBurningTown");
}
// A caller that already holds the old table keeps it alive through its shared pointer; only later
// reads see the new one.
void ConfigManagerBattles::configBattle(std::shared_ptr<ConfigBattle> table) { Store("configbattleupburningtown", std::move(table)); }

// Same class as configBattle but a key of its own, so both can be held at once and replacing one
// leaves the other alone.
std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattleCaseB() {
  return Cached<ConfigBattle>("configbattleupburningtownb", "Config/Map/ConfigBattleUpBurningTownB");
}

std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattleSniper() {
  return Cached<ConfigBattle>("configbattlesniper", "Config/Map/ConfigBattleSniper");
}

std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattleChallengeMode() {
  return Cached<ConfigBattle>("configbattlechallengemode", "Config/Map/ConfigBattleChallengeMode");
}

// configBattleRegion answers this same entry for PvP missions, so emptying "configbattlepvp"
// affects both calls.
std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattlePvP() {
  return Cached<ConfigBattle>("configbattlepvp", "Config/PvP/ConfigBattlePvP");
}

std::shared_ptr<ConfigChallengeMode> ConfigManagerBattles::configChallengeMode() {
  return Cached<ConfigChallengeMode>("configchallengemode", "Config/Map/ConfigChallengeMode");
}

// The key follows the file, ConfigBattleGunTrial, and not the accessor; the two gun train mission
// tables below do match their accessors' names.
std::shared_ptr<ConfigGunTrainBattle> ConfigManagerBattles::configGunTrainBattle() {
  return Cached<ConfigGunTrainBattle>("configbattleguntrial", "Config/Map/ConfigBattleGunTrial");
}

std::shared_ptr<ConfigGunTrainMission> ConfigManagerBattles::configGunTrainMission() {
  return Cached<ConfigGunTrainMission>("configguntrainmission", "Config/Quest/ConfigGunTrainMission");
}

std::shared_ptr<ConfigGunTrainMissionDetail> ConfigManagerBattles::configGunTrainMissionDetail() {
  return Cached<ConfigGunTrainMissionDetail>("configguntrainmissiondetail", "Config/Quest/ConfigGunTrainMissionDetail");
}

std::shared_ptr<ConfigEndlessReward> ConfigManagerBattles::configEndlessReward() {
  return Cached<ConfigEndlessReward>("configmissionendlessreward", "Config/Map/ConfigMissionEndlessReward");
}
void ConfigManagerBattles::configEndlessReward(std::shared_ptr<ConfigEndlessReward> table) { Store("configmissionendlessreward", std::move(table)); }

std::shared_ptr<ConfigEndlessRewardRandom> ConfigManagerBattles::configEndlessRewardRandom() {
  return Cached<ConfigEndlessRewardRandom>("configmissionendlessrewardrandom", "Config/Map/ConfigMissionEndlessRewardRandom");
}

// Shares its table class with configEndlessRewardRandom, so only the key tells the two apart: with
// equal keys, whichever loaded first would answer both calls.
std::shared_ptr<ConfigEndlessRewardRandom> ConfigManagerBattles::configEndlessRewardRandomOpt2() {
  return Cached<ConfigEndlessRewardRandom>("configmissionendlessrewardrandomopt2", "Config/Map/ConfigMissionEndlessRewardRandomOpt2");
}

std::shared_ptr<ConfigCombo> ConfigManagerBattles::configCombo() {
  return Cached<ConfigCombo>("configcombo", "Config/ConfigCombo");
}

std::shared_ptr<ConfigMoneyHeadShot> ConfigManagerBattles::configMoneyHeadShot() {
  return Cached<ConfigMoneyHeadShot>("configmoneyheadshot", "Config/ConfigMoneyHeadShot");
}

// The trial tables all lie under a folder spelled CroosbowMission; the path has to match the
// resource folder letter for letter.
std::shared_ptr<ConfigCrossbowMission> ConfigManagerBattles::configMissionCrossbowTrialTarget() {
  return Cached<ConfigCrossbowMission>("configmissioncrossbowtrialtarget", "Config/CroosbowMission/ConfigMissionCrossbowTrialTarget");
}
void ConfigManagerBattles::configMissionCrossbowTrialTarget(std::shared_ptr<ConfigCrossbowMission> table) { Store("configmissioncrossbowtrialtarget", std::move(table)); }

std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattleCrossbowTrialTarget() {
  return Cached<ConfigBattle>("configbattlecrossbowtrialtarget", "Config/CroosbowMission/ConfigBattleCrossbowTrialTarget");
}
void ConfigManagerBattles::configBattleCrossbowTrialTarget(std::shared_ptr<ConfigBattle> table) { Store("configbattlecrossbowtrialtarget", std::move(table)); }

// The key has no "config" in front, unlike the accessor, so UnLoadConfigsInList needs
// "CrossbowObject". The same goes for the zombie score and bullseye reward tables.
std::shared_ptr<ConfigCrossbowObject> ConfigManagerBattles::configCrossbowObject() {
  return Cached<ConfigCrossbowObject>("crossbowobject", "Config/CroosbowMission/CrossbowObject");
}
void ConfigManagerBattles::configCrossbowObject(std::shared_ptr<ConfigCrossbowObject> table) { Store("crossbowobject", std::move(table)); }

// The zombie trial's missions are a ConfigMission, while the target and bullseye trials use
// ConfigCrossbowMission. GetConfigByName has to be asked for the matching class.
std::shared_ptr<ConfigMission> ConfigManagerBattles::configMissionCrossbowTrialZombie() {
  return Cached<ConfigMission>("configmissioncrossbowtrialzombie", "Config/CroosbowMission/ConfigMissionCrossbowTrialZombie");
}
void ConfigManagerBattles::configMissionCrossbowTrialZombie(std::shared_ptr<ConfigMission> table) { Store("configmissioncrossbowtrialzombie", std::move(table)); }

std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattleCrossbowTrialZombie() {
  return Cached<ConfigBattle>("configbattlecrossbowtrialzombie", "Config/CroosbowMission/ConfigBattleCrossbowTrialZombie");
}
void ConfigManagerBattles::configBattleCrossbowTrialZombie(std::shared_ptr<ConfigBattle> table) { Store("configbattlecrossbowtrialzombie", std::move(table)); }

std::shared_ptr<ConfigCrossbowZombieScore> ConfigManagerBattles::configCrossbowZombieScore() {
  return Cached<ConfigCrossbowZombieScore>("crossbowzombiescore", "Config/CroosbowMission/CrossbowZombieScore");
}
void ConfigManagerBattles::configCrossbowZombieScore(std::shared_ptr<ConfigCrossbowZombieScore> table) { Store("crossbowzombiescore", std::move(table)); }

std::shared_ptr<ConfigCrossbowMission> ConfigManagerBattles::configMissionCrossbowTrialBullseye() {
  return Cached<ConfigCrossbowMission>("configmissioncrossbowtrialbullseye", "Config/CroosbowMission/ConfigMissionCrossbowTrialBullseye");
}
void ConfigManagerBattles::configMissionCrossbowTrialBullseye(std::shared_ptr<ConfigCrossbowMission> table) { Store("configmissioncrossbowtrialbullseye", std::move(table)); }

std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattleCrossbowTrialBullseye() {
  return Cached<ConfigBattle>("configbattlecrossbowtrialbullseye", "Config/CroosbowMission/ConfigBattleCrossbowTrialBullseye");
}
void ConfigManagerBattles::configBattleCrossbowTrialBullseye(std::shared_ptr<ConfigBattle> table) { Store("configbattlecrossbowtrialbullseye", std::move(table)); }

std::shared_ptr<CrossbowBullseyeRewardInfo> ConfigManagerBattles::configCrossbowBullseyeRewardInfo() {
  return Cached<CrossbowBullseyeRewardInfo>("crossbowbullseyerewardinfo", "Config/CroosbowMission/CrossbowBullseyeRewardInfo");
}
void ConfigManagerBattles::configCrossbowBullseyeRewardInfo(std::shared_ptr<CrossbowBullseyeRewardInfo> table) { Store("crossbowbullseyerewardinfo", std::move(table)); }

// The first key and path serve normal missions, the second world ops. Each kind has its own key,
// so a change of kind picks another entry instead of the table cached for the previous one. The
// "_5.13" belongs to the key: UnLoadConfigsInFirstBundle cuts only the last four characters, so
// "configmissionregion_5.13.txt" still gives the whole key.
std::shared_ptr<ConfigMission> ConfigManagerBattles::configMissionRegion() {
  return ByMissionKind<ConfigMission>("configmissionregion_5.13", "Config/Regions/ConfigMissionRegion_5.13",
                                      "configmissionwo", "Config/WorldOps/ConfigMissionWO");
}

std::shared_ptr<ConfigChallengeMission> ConfigManagerBattles::configChallengeMission() {
  return ByMissionKind<ConfigChallengeMission>("configchallengemission", "Config/Map/ConfigChallengeMission",
                                               "configchallengemissionwo", "Config/WorldOps/ConfigChallengeMissionWO");
}

// The kind comes from the caller here, unlike in configMissionRegion and configChallengeMission. A
// caller that combines these tables must pass the kind the other two are chosen by, or battles and
// missions come from different sets.
std::shared_ptr<ConfigBattle> ConfigManagerBattles::configBattleRegion(int32_t missionType) {
  // Going through the accessor, rather than repeating its key and path, keeps one entry for the
  // PvP table.
  if (missionType == kMissionPvP) return configBattlePvP();
  if (missionType == kMissionWorldOps) return Cached<ConfigBattle>("configbattlewo", "Config/WorldOps/ConfigBattleWO");
  // No type is refused: a value that is neither PvP nor world ops, even an unknown one, gets the
  // region table.
  return Cached<ConfigBattle>("configbattleregion_5.13", "Config/Regions/ConfigBattleRegion_5.13");
}

}  // namespace VIrizuzu
