#pragma once
// What the battle asks of the live event: its task counters, its form and whether it runs (and
// dresses zombies), the boss challenge's kill score and health bias, the positions of its object
// in the scene, its reward sprites, the gun-trial event's crossbow tickets, and its look on the
// drops (token colours and the token drop's effect). The default has no event running; the event's
// side is installed at start-up (game/startup/WireBattle.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "game/battle/EventQuestType.h"

#include "game/framework/ServiceLayer.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class ConfigEnvironmentPosition;

class BattleEventServices : public SeamSlot<BattleEventServices> {
 public:
  virtual ~BattleEventServices() = default;

  // ---- the event's tasks ----
  // One step of a task kind (objectId -1: any object).
  virtual void CountEventQuest(EventQuestType type, std::int32_t count, std::int32_t objectId) {
    (void)type, (void)count, (void)objectId;
  }

  // ---- the event ----
  // The current event's form (2: the rank form that drops tokens); 0 without an event.
  virtual std::int32_t EventForm() const { return 0; }
  // The event dresses zombies in its equipment.
  virtual bool EventEquipsZombies() const { return false; }
  // The event's time runs and its content is downloaded.
  virtual bool EventRunning() const { return false; }
  // The positions of the event's object in the scenes, while the event runs with a task to shoot it.
  virtual std::shared_ptr<ConfigEnvironmentPosition> EventObjectPositions() const { return nullptr; }
  // The sprite of an event reward code (empty: none).
  virtual std::string RewardSprite(std::int32_t rewardId) const {
    (void)rewardId;
    return {};
  }

  // ---- the boss challenge ----
  virtual std::int32_t FrankensteinScoreOfKill(std::int32_t zombieId) const {
    (void)zombieId;
    return 0;
  }
  // The challenge's zombie health bias for the played gun; none keeps the battle's own.
  virtual std::optional<std::int32_t> FrankensteinBiasHealth() const { return std::nullopt; }

  // ---- the gun-trial event ----
  // The crossbow tickets of the week (none without the event's screen).
  virtual std::int32_t CrossbowTickets() const { return 0; }

  // ---- the event's look on the drops ----
  // The floating text's colour of a token drop while the event shows its full look.
  virtual std::optional<hm::Color> EventTokenColor() const { return std::nullopt; }
  // A token drop's effect, just spawned, gets the event's icon and colours.
  virtual void DressEventDrop(hm::SceneObject& effect) { (void)effect; }

  // ---- the event's skins ----
  // The bullet effects of a gun's skins by skin index (picName; an empty path: that skin has none).
  virtual std::vector<std::string> SkinBulletEffects(std::string_view picName) const {
    (void)picName;
    return {};
  }
};

}  // namespace VIrizuzu
