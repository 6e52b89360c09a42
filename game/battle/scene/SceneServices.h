#pragma once
// What the scene's objects ask of their neighbours: the player's environment abilities, the live
// event's quest steps and object positions. A burst tank reaches the battle's player by default;
// the event's defaults do nothing (no event object is placed).
#include <memory>

#include "engine/core/math/Vector.h"

namespace VIrizuzu {

class ConfigEnvironmentPosition;

class SceneServices {
 public:
  virtual ~SceneServices() = default;

  // The installed services, else the do-nothing defaults.
  static SceneServices& Current();
  // Null puts the defaults back.
  static void Install(std::unique_ptr<SceneServices> services);
  static bool IsDefault();

  // The player's fire-from-the-scene ability at a burst fuel tank.
  virtual void UseFireEnvirSpAb(hm::Vector3 position);
  // The player's ice (nova) ability at a burst nitrogen tank.
  virtual void UseNovaSpAb(hm::Vector3 position);
  // One step of the live event's tasks (type Destroy 3 with the object's kind); through the battle's
  // event services by default.
  virtual void CountEventQuest(int type, int count, int object);
};

}  // namespace VIrizuzu
