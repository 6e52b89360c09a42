#include "engine/core/Log.h"
#include "game/events/LazyEventController.h"
#include "game/shell/HSystem.h"
#include "game/zombies/AnimationLoader.h"
#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

AnimationLoader& HSystem::AnimLoader() {
  if (!animLoader) animLoader = std::make_shared<AnimationLoader>();
  return *animLoader;
}

ZombieServices& ZombieServices::Current() {
  static ZombieServices defaults;
  HSystem* system = HSystem::instance();
  return system && system->zombieServices ? *system->zombieServices : defaults;
}

std::shared_ptr<const ConfigLazyEventFrankensteinSkin> ZombieServices::configFrankensteinSkin() const {
  HSystem* system = HSystem::instance();
  return system ? system->lazyEventController().configFrankensteinSkin() : nullptr;
}

bool ZombieServices::IsAtDefault() {
  const HSystem* system = HSystem::instance();
  return !system || !system->zombieServices;
}

void ZombieServices::ReportIfAtDefault() {
  if (IsAtDefault()) hm::LogInfo("seam at its default: ZombieServices (no battle, player or quests answer)");
}

}  // namespace VIrizuzu
