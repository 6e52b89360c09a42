/*
 * Makes the thrown object and the six special zombie kinds known to the component registry, each
 * kind under the name of its class.
 */
#include "game/zombies/special/SpecialZombieComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/zombies/special/OBThrowByZombie.h"
#include "game/zombies/special/ZombieBoomer.h"
#include "game/zombies/special/ZombieDog.h"
#include "game/zombies/special/ZombieScientist.h"
#include "game/zombies/special/ZombieSinger.h"
#include "game/zombies/special/ZombieVenom.h"

namespace VIrizuzu {

void RegisterSpecialZombieComponents() {
  // One call here also covers what the zombies throw.
  RegisterThrownObjectComponents();
  hm::ComponentRegistry::Register<ZombieDog>("ZombieDog");
  hm::ComponentRegistry::Register<ZombieBoomer>("ZombieBoomer");
  // The toad is implemented together with the boomer, so no include carries its name.
  hm::ComponentRegistry::Register<ZombieToad>("ZombieToad");
  hm::ComponentRegistry::Register<ZombieScientist>("ZombieScientist");
  hm::ComponentRegistry::Register<ZombieVenom>("ZombieVenom");
  hm::ComponentRegistry::Register<ZombieSinger>("ZombieSinger");
}

}  // namespace VIrizuzu
