#pragma once
// What the content requests (CdnItemRequests.cpp) ask of the battle (game/battle/): where a weapon's
// model template lives. The default names none, so no built-in model is found; the battle's side is
// installed at start-up (game/startup/WireLowerFloors.cpp).
#include <string>
#include <string_view>

#include "game/framework/ServiceLayer.h"

namespace VIrizuzu {

class OnlineBattleServices : public SeamSlot<OnlineBattleServices> {
 public:
  virtual ~OnlineBattleServices() = default;

  // The path of the weapon's model template (GunLoader::ModelPath).
  virtual std::string GunModelPath(std::string_view animName, std::string_view prefabName) const {
    (void)animName, (void)prefabName;
    return {};
  }
};

}  // namespace VIrizuzu
