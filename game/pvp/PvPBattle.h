#pragma once
// The PvP arena's covers: linked both ways, breakable after enough hits, each with a battle box
// that pays a grenade, an aid kit or PvP score to the player who runs to it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/framework/GameTypes.h"

namespace hm {
class Material;
class Random;
class SceneObject;
class Template;
}  // namespace hm

namespace VIrizuzu {

class BattlePlayer;
struct ConfigPlayerPositionRecord;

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
  // The walk's target for a player running here, made once: the stand point, looking 80 degrees
  // up or down at most.
  std::shared_ptr<ConfigPlayerPositionRecord> GetPlayerMovingRecord();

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
  std::shared_ptr<ConfigPlayerPositionRecord> rec_;
};

// The arena's cover layout: the template the scene asks for, placed once under "PVP_Obstacle".
class PVPObstacleMng : public hm::Component {
 public:
  static std::string GetObstacleName(SceneID scene);
  // False (logged) when the layout's template is missing: the match then has no covers.
  bool Init();

  hm::Ref<hm::SceneObject> obj;
  bool isInit = false;
};

// A move icon over a cover the local player can run to, shown only while nobody holds it.
class PVPMoveIcon : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void FixedUpdate() override;
  void LateUpdate() override;
  // The sprite's material and its size in world units.
  void SetSprite(std::shared_ptr<hm::Material> sprite, hm::Vector2 size);

  hm::Ref<hm::SceneObject> moveicon;
  hm::Ref<BattleObstacle> obstacle;
};

// A PvP template by name: the PvP bundle's, else the built-in one under "Prefab/PvP/".
std::shared_ptr<const hm::Template> LoadPvPAsset(std::string_view name);

void RegisterPvPComponents();

}  // namespace VIrizuzu
