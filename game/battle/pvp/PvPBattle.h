#pragma once
// The PvP arena's covers: linked both ways, breakable after enough hits, each with a battle box
// that pays a grenade, an aid kit or PvP score to the player who runs to it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class Random;
class SceneObject;
}  // namespace hm

namespace VIrizuzu {

class BattlePlayer;

// A cover a PvP player can hide behind, linked to the covers it can move to.
class BattleObstacle : public hm::Component {
 public:
  static constexpr int32_t STATE_NORMAL = 0, STATE_BROKEN = 1;
  static constexpr int32_t kBoxVisiblePercent = 90;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Start() override;
  // Every link is made two-way: this obstacle joins the links of each it links to.
  void Generate2DirLinks();
  // A bullet on one of the cover's parts: a breakable cover breaks at its last hit point.
  void OnBulletHit();
  bool isBroken() const { return state_ == STATE_BROKEN; }
  // Where a player at this cover stands.
  hm::Vector3 StandPosition() const;

  void ReSpawnBox();
  // A player took the box; with rewards a roll of 0..99 gives below 40 a grenade, below 80 an
  // aid kit, else 10 to 15 PvP score, shown as the gift's floating text with `isNotify`.
  void OnPlayerClaimBox(BattlePlayer& player, bool isClaimRewards, bool isNotify, hm::Random& rng);

  std::vector<hm::Ref<BattleObstacle>> links;
  hm::Ref<hm::SceneObject> hidingPlayer;  // none while free
  bool isBattleBoxVisible = false;
  bool isBrokable = false;
  int32_t groupId = 0;
  int32_t Hp = 200;

 private:
  void SwitchState(int32_t state);
  void ShowBox(bool shown);
  int32_t state_ = STATE_NORMAL;
};

void RegisterPvPComponents();

}  // namespace VIrizuzu
