/*
 * Fills the component registry with the zombie types, so that they can be looked up by name. One
 * function does it all: it first calls the register functions of the animation, collider, pool,
 * placement, walk, special and route groups, then registers a list of single types itself. Each of
 * those registrations ties a C++ class to a string. A new type belongs either in its group's
 * function or in the list here.
 */
#include "game/zombies/ZombieComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/AnimatorHelpers.h"
#include "game/zombies/Victim.h"
#include "game/zombies/ZombieWalk.h"
#include "game/zombies/kinds/ObstacleBase.h"
#include "game/zombies/kinds/ZombiePlacement.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/boss/ZombieButcher.h"
#include "game/zombies/boss/ZombieChief.h"
#include "game/zombies/boss/ZombieQueen.h"
#include "game/zombies/boss/ZombieRocky.h"
#include "game/zombies/route/RouteMovers.h"
#include "game/zombies/route/ZombieCrawlCeiling.h"
#include "game/zombies/route/ZombieDesmodus.h"
#include "game/zombies/special/SpecialZombieComponents.h"
#include "game/zombies/boss/ZombieSailor.h"
#include "game/zombies/boss/ZombieSnake.h"
#include "game/zombies/boss/ZombieTroll.h"

namespace VIrizuzu {

void RegisterZombieComponents() {
  RegisterZombieAnimationComponents();
  RegisterFastColliderComponents();
  RegisterZombiePoolComponents();
  RegisterZombiePlacementComponents();
  RegisterZombieWalkComponents();
  RegisterSpecialZombieComponents();
  RegisterRouteComponents();
  // The string is a key of its own and the compiler does not compare it with the class name. When
  // a class is renamed, keep the string as it is, or data that asks for the component by the old
  // name no longer finds it.
  hm::ComponentRegistry::Register<ZombieCrawlCeiling>("ZombieCrawlCeiling");
  hm::ComponentRegistry::Register<ZombieDesmodus>("ZombieDesmodus");
  hm::ComponentRegistry::Register<ZombieChief>("ZombieChief");
  hm::ComponentRegistry::Register<Victim>("Victim");
  hm::ComponentRegistry::Register<ObstacleBase>("ObstacleBase");
  hm::ComponentRegistry::Register<ZombieBoss1>("ZombieBoss1");
  hm::ComponentRegistry::Register<BossArea>("BossArea");
  hm::ComponentRegistry::Register<ZombieBossButcher>("ZombieBossButcher");
  hm::ComponentRegistry::Register<ButcherPositionManager>("ButcherPositionManager");
  hm::ComponentRegistry::Register<ButcherColliderTrigger>("ButcherColliderTrigger");
  hm::ComponentRegistry::Register<ZombieQueen>("ZombieQueen");
  hm::ComponentRegistry::Register<QueenRootBase>("QueenRootBase");
  hm::ComponentRegistry::Register<ZombieTroll>("ZombieTroll");
  hm::ComponentRegistry::Register<TrollRunStepEffect>("TrollRunStepEffect");
  hm::ComponentRegistry::Register<ZombieSailor>("ZombieSailor");
  hm::ComponentRegistry::Register<JumpPos>("JumpPos");
  hm::ComponentRegistry::Register<ZombieGiantSnake>("ZombieGiantSnake");
  hm::ComponentRegistry::Register<ZombieGiantSnakeHead>("ZombieGiantSnakeHead");
}

}  // namespace VIrizuzu
