#pragma once
// Accessors of the zombie, behaviour, victim, gift, effect, skill, placement, scene-object, region,
// map, world-ops and tutorial tables. Owned by those tables; see ConfigRegistryCore.h for how to
// add one. Accessors marked "by mission kind" answer the world-ops table while the current region
// mission is world ops (and configPlayerPos a third table in PvP); both stay cached.
#include <memory>
#include <span>

#include "game/config/registry/ConfigRegistryCore.h"

namespace VIrizuzu {

class ConfigZombie;
class ConfigZombieBehavior;
class ConfigBehaviorTrigger;
class ConfigZombieTargetPos;
class ConfigInfoZB;
class ConfigVictim;
class ConfigVictimOnMap;
class ConfigGiftReward;
class ConfigGiftRoute;
class ConfigGiftRouteReward;
class ConfigDecor;
class ConfigEff;
class ConfigSkillSpAb;
class ConfigSkillSpAbEff;
class ConfigPlayerPosition;
class ConfigPosition;
class ConfigPlayerMoving;
class ConfigSwitchDirection;
class ConfigSceneRotate;
class ConfigEnvironmentPosition;
class ConfigRegion;
class ConfigSpecOpsDetail;
class ConfigRegionMission;
class ConfigRegionMissionFog;
class ConfigCDNRegion;
class ConfigRegionMap;
class ConfigMapIcon;
class ConfigIconOnMapUI;
class ConfigBossOnMapByLevel;
class ConfigWordlOps;
class ConfigWordlOpsDifficulty;
class ConfigWordlOpsMission;
class ConfigTutorial;
class ConfigTutorialEffect;
class ConfigStoryLine;

class ConfigManagerWorld : public virtual ConfigRegistryCore {
 public:
  static std::span<const RegistryAccessor> Accessors();

  // The live event's map decoration: filled and cleared by the bundle loader, never by an accessor.
  std::shared_ptr<ConfigDecor> configDecor;

  std::shared_ptr<ConfigZombie> configZombie();
  void configZombie(std::shared_ptr<ConfigZombie> table);
  std::shared_ptr<ConfigZombie> configZombieRegion();                // by mission kind
  std::shared_ptr<ConfigZombieBehavior> configZombieBehavior();      // by mission kind
  std::shared_ptr<ConfigBehaviorTrigger> configBehaviorTrigger();    // by mission kind
  std::shared_ptr<ConfigZombieTargetPos> configZombieTargetPos();    // by mission kind
  std::shared_ptr<ConfigInfoZB> configInfoZB();
  std::shared_ptr<ConfigVictim> configVictim();                      // by mission kind
  std::shared_ptr<ConfigVictimOnMap> configVictimOnMap();            // by mission kind
  std::shared_ptr<ConfigGiftReward> configGiftReward();
  std::shared_ptr<ConfigSkillSpAb> configSkillSpAb();
  std::shared_ptr<ConfigSkillSpAbEff> configSkillSpAbEff();
  std::shared_ptr<ConfigEff> configEff();
  // Declared tables without data: always null, the cache untouched.
  std::shared_ptr<ConfigGiftRoute> configGiftRoute() { return nullptr; }
  std::shared_ptr<ConfigGiftRouteReward> configGiftRouteReward() { return nullptr; }

  std::shared_ptr<ConfigPlayerPosition> configPlayerPos();  // world ops, PvP or normal
  std::shared_ptr<ConfigPosition> configPosition();
  std::shared_ptr<ConfigPlayerMoving> configPlayerMoving();
  std::shared_ptr<ConfigSwitchDirection> configSwitchDirection();
  std::shared_ptr<ConfigSceneRotate> configSceneRotate();
  std::shared_ptr<ConfigEnvironmentPosition> configEnvironmentPosition();  // by mission kind

  std::shared_ptr<ConfigRegion> configRegion();
  std::shared_ptr<ConfigSpecOpsDetail> configSpecOpsDetail();
  std::shared_ptr<ConfigRegionMission> configRegionMission();
  std::shared_ptr<ConfigRegionMissionFog> configRegionMissionFog();
  std::shared_ptr<ConfigCDNRegion> configCDNRegion();
  std::shared_ptr<ConfigRegionMap> configRegionMap();
  std::shared_ptr<ConfigMapIcon> configMapIcon();
  std::shared_ptr<ConfigIconOnMapUI> configIconOnMapUI();
  std::shared_ptr<ConfigBossOnMapByLevel> configBossOnMapByLevel();

  std::shared_ptr<ConfigWordlOps> configWorldOps();
  std::shared_ptr<ConfigWordlOpsDifficulty> configWorldOpsDifficulty();
  std::shared_ptr<ConfigWordlOpsMission> configWorldOpsMission();

  std::shared_ptr<ConfigTutorial> configTutorial();
  std::shared_ptr<ConfigTutorialEffect> configTutorialEffect();
  void configTutorialEffect(std::shared_ptr<ConfigTutorialEffect> table);
  std::shared_ptr<ConfigStoryLine> configStoryLine();
  void configStoryLine(std::shared_ptr<ConfigStoryLine> table);
};

}  // namespace VIrizuzu
