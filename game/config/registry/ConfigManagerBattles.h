#pragma once
// Accessors of the battle, mission, challenge, crossbow trial, endless reward and combo tables.
// Owned by the battle tables; see ConfigRegistryCore.h for how to add one.
#include <cstdint>
#include <memory>
#include <span>

#include "game/config/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

class ConfigBattle;
class ConfigChallengeMission;
class ConfigChallengeMode;
class ConfigCombo;
class ConfigCrossbowMission;
class ConfigCrossbowObject;
class ConfigCrossbowZombieScore;
class ConfigEndlessReward;
class ConfigEndlessRewardRandom;
class ConfigGunTrainBattle;
class ConfigGunTrainMission;
class ConfigGunTrainMissionDetail;
class ConfigMission;
class ConfigMissionARBiasHealth;
class ConfigMissionEndlessBiasHealth;
class ConfigMoneyHeadShot;
class CrossbowBullseyeRewardInfo;

class ConfigManagerBattles : public virtual ConfigRegistryCore {
 public:
  static std::span<const RegistryAccessor> Accessors();

  // Missions; the region missions by mission kind (world ops or normal).
  std::shared_ptr<ConfigMission> configMission();
  std::shared_ptr<ConfigMission> configMissionV2();
  std::shared_ptr<ConfigMission> configMissionSniper();
  std::shared_ptr<ConfigMission> configEndlessMission();
  std::shared_ptr<ConfigMission> configARMission();
  std::shared_ptr<ConfigMissionEndlessBiasHealth> configEndlessMissionBiasHealth();
  void configEndlessMissionBiasHealth(std::shared_ptr<ConfigMissionEndlessBiasHealth> table);
  std::shared_ptr<ConfigMissionARBiasHealth> configARMissionBiasHealth();
  std::shared_ptr<ConfigMission> configMissionRegion();

  // Battles. configBattleRegion takes the mission kind: PvP answers configBattlePvP.
  std::shared_ptr<ConfigBattle> configBattle();
  void configBattle(std::shared_ptr<ConfigBattle> table);
  std::shared_ptr<ConfigBattle> configBattleCaseB();
  std::shared_ptr<ConfigBattle> configBattleSniper();
  std::shared_ptr<ConfigBattle> configBattleChallengeMode();
  std::shared_ptr<ConfigBattle> configBattlePvP();
  std::shared_ptr<ConfigGunTrainBattle> configGunTrainBattle();
  std::shared_ptr<ConfigGunTrainMission> configGunTrainMission();
  std::shared_ptr<ConfigGunTrainMissionDetail> configGunTrainMissionDetail();
  std::shared_ptr<ConfigBattle> configBattleRegion(int32_t missionType);

  // Challenges; the objectives by mission kind.
  std::shared_ptr<ConfigChallengeMode> configChallengeMode();
  std::shared_ptr<ConfigChallengeMission> configChallengeMission();

  // Endless rewards, combos and head shots.
  std::shared_ptr<ConfigEndlessReward> configEndlessReward();
  void configEndlessReward(std::shared_ptr<ConfigEndlessReward> table);
  std::shared_ptr<ConfigEndlessRewardRandom> configEndlessRewardRandom();
  std::shared_ptr<ConfigEndlessRewardRandom> configEndlessRewardRandomOpt2();
  std::shared_ptr<ConfigCombo> configCombo();
  std::shared_ptr<ConfigMoneyHeadShot> configMoneyHeadShot();

  // Crossbow trials; emptied when the master-configuration bundle is present, so they are read
  // from it.
  std::shared_ptr<ConfigCrossbowMission> configMissionCrossbowTrialTarget();
  void configMissionCrossbowTrialTarget(std::shared_ptr<ConfigCrossbowMission> table);
  std::shared_ptr<ConfigBattle> configBattleCrossbowTrialTarget();
  void configBattleCrossbowTrialTarget(std::shared_ptr<ConfigBattle> table);
  std::shared_ptr<ConfigCrossbowObject> configCrossbowObject();
  void configCrossbowObject(std::shared_ptr<ConfigCrossbowObject> table);
  std::shared_ptr<ConfigMission> configMissionCrossbowTrialZombie();
  void configMissionCrossbowTrialZombie(std::shared_ptr<ConfigMission> table);
  std::shared_ptr<ConfigBattle> configBattleCrossbowTrialZombie();
  void configBattleCrossbowTrialZombie(std::shared_ptr<ConfigBattle> table);
  std::shared_ptr<ConfigCrossbowZombieScore> configCrossbowZombieScore();
  void configCrossbowZombieScore(std::shared_ptr<ConfigCrossbowZombieScore> table);
  std::shared_ptr<ConfigCrossbowMission> configMissionCrossbowTrialBullseye();
  void configMissionCrossbowTrialBullseye(std::shared_ptr<ConfigCrossbowMission> table);
  std::shared_ptr<ConfigBattle> configBattleCrossbowTrialBullseye();
  void configBattleCrossbowTrialBullseye(std::shared_ptr<ConfigBattle> table);
  std::shared_ptr<CrossbowBullseyeRewardInfo> configCrossbowBullseyeRewardInfo();
  void configCrossbowBullseyeRewardInfo(std::shared_ptr<CrossbowBullseyeRewardInfo> table);

 protected:
  // Start-up step (ConfigManager::Init): the crossbow trial tables emptied when the master
  // bundle is present.
};

}  // namespace VIrizuzu
