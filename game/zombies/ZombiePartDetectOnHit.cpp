#include "game/zombies/ZombiePartDetectOnHit.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {

void ZombiePartDetectOnHit::Start() { Root(); }

hm::SceneObject* ZombiePartDetectOnHit::Root() {
  if (!zombieRoot) {
    if (auto* zombie = sceneObject()->GetComponentInParent<ZombieBase>(true)) zombieRoot = zombie->sceneObject();
  }
  return zombieRoot.Get();
}

void ZombiePartDetectOnHit::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("part"); it != props.end() && it->is_number_integer()) {
    part = static_cast<ZombiePart>(it->get<int32_t>());
  }
}

}  // namespace VIrizuzu
