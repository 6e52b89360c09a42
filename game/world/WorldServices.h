#pragma once
// What the world's effects and props ask of the battle above them: where the battle's player
// stands, the running battle's row, and the crossbow's arrows stuck in the scenery and in zombie
// parts (the zombies stick and take back theirs through here too). The defaults answer as with no
// battle: no player, no row, no arrow sticks or goes back. The start-up installs the battle's answers.
#include <memory>
#include <optional>

#include "engine/core/math/Vector.h"

namespace hm {
class Collider;
class SceneObject;
class Transform;
}  // namespace hm

namespace VIrizuzu {

struct BattleConfig;

class WorldServices {
 public:
  virtual ~WorldServices() = default;

  // The installed services, else the defaults.
  static WorldServices& Current();
  // Null puts the defaults back.
  static void Install(std::unique_ptr<WorldServices> services);
  static bool IsDefault();
  // The start-up report of developer builds: one line when the defaults still answer.
  static void ReportIfAtDefault();

  // The battle player's position; none without a player.
  virtual std::optional<hm::Vector3> PlayerPosition() const { return std::nullopt; }
  // The running battle's row; none without a battle or before its row is chosen.
  virtual std::shared_ptr<const BattleConfig> CurrentBattle() const { return nullptr; }
  // A stuck copy of the gun's arrow at `hitPoint` under `parent` (Arrow::CreateArrowInEnv).
  virtual void CreateArrowInEnv(hm::SceneObject* /*arrow*/, hm::Collider* /*collider*/, hm::Vector3 /*hitPoint*/,
                                hm::Transform* /*parent*/, bool /*showEffect*/, hm::Vector3 /*scale*/,
                                bool /*isZombie*/) {}
  // Stuck arrows under `root` (every one when null) go back to the pool, moved under `parentPool`
  // first (Arrow::RemoveAllArrowInEnv).
  virtual void RemoveAllArrowInEnv(hm::Transform* /*root*/, hm::Transform* /*parentPool*/) {}
};

}  // namespace VIrizuzu
