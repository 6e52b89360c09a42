#include "game/shell/HSystem.h"
#include "game/zombies/AnimationLoader.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

AnimationLoader& HSystem::AnimLoader() {
  if (!animLoader) animLoader = std::make_shared<AnimationLoader>();
  return *animLoader;
}

const ZombieServices& ZombieServices::Current() {
  static const ZombieServices defaults;
  const HSystem* system = HSystem::instance();
  return system && system->zombieServices ? *system->zombieServices : defaults;
}

bool ZombieServices::IsAtDefault() {
  const HSystem* system = HSystem::instance();
  return !system || !system->zombieServices;
}

}  // namespace VIrizuzu
