#pragma once
// The PvP battle's set-up as the battle driver sees it: the cover obstacles with their links and
// battle boxes, and the bot players, which come with the PvP subsystem (PvPBattleSeam).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

// A cover a PvP player can hide behind, linked to the covers it can move to.
class BattleObstacle : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Every link is made two-way: this obstacle joins the links of each it links to.
  void Generate2DirLinks();

  std::vector<hm::Ref<BattleObstacle>> links;
  hm::Ref<hm::SceneObject> hidingPlayer;  // none while free
  bool isBattleBoxVisible = false;
};

// A PvP battle player (the local one or a bot) as the driver counts it.
struct PvPPlayerInfo {
  hm::Ref<hm::SceneObject> object;
  std::string aliasName;
  int32_t level = 0;
  int32_t maxHP = 0;
};

// What the PvP subsystem adds: the bots and their players, the obstacle manager, the battle boxes
// and the grenade damage. By default a PvP battle has no bots and boxes only show their flag.
class PvPBattleSeam {
 public:
  virtual ~PvPBattleSeam() = default;
  static PvPBattleSeam& Current();
  static void Install(PvPBattleSeam* seam);  // not owned; null puts the defaults back
  static bool IsDefault();
  virtual int32_t GetBotSize() const { return 0; }
  // Makes bot `index`'s player from the PvP bundle's "BattlePlayer" asset; none without it.
  virtual hm::SceneObject* CreateBot(int32_t /*index*/) { return nullptr; }
  virtual void InitObstacleManager(hm::SceneObject& /*manager*/) {}
  virtual void ReSpawnBox(BattleObstacle& obstacle) { obstacle.isBattleBoxVisible = true; }
  // A grenade of `thrower` went off at `at`: the others within its radius take its damage.
  virtual void GrenadeExploded(hm::SceneObject& /*thrower*/, hm::Vector3 /*at*/) {}
};

void RegisterPvPComponents();

}  // namespace VIrizuzu
