#pragma once
// Scene markers of a battle scene: the point the zombies aim at, the zombie start holder, the wall
// colliders' group and the look-input stand-in; with the layer names the battle code looks up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/framework/SingletonMono.h"

namespace VIrizuzu {

class FastCollider;

// The layers the battle reads by number (walls 14) and by name.
inline constexpr int kLayerGround = 10;
inline constexpr int kLayerEquipment = 11;
inline constexpr int kLayerZombie = 12;
inline constexpr int kLayerWall = 14;
inline constexpr int kLayerBip = 15;
// Names the layers "Ground", "Equipment", "Zombie" and "Bip". Idempotent.
void SetBattleLayerNames();

// The point the zombies walk to and throw at; it follows the player, 1.7 units below the eyes.
class TargetPositionZombie : public GFramework::SingletonMono<TargetPositionZombie> {
 public:
  static constexpr float kEyeHeight = 1.7f;
  float radius = 1.5f;
  hm::Vector3 position{};

  hm::Transform* getTarget() const { return transform(); }
  hm::Vector3 GetPos() const { return position; }
  void SetPos(float x, float y, float z) { position = {x, y, z}; }

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Follow(bool onlyGround);
};

// Holds the zombie start points of the scene; nothing reads them, the exit buttons stop its routines.
class InitPosZombie : public GFramework::SingletonMono<InitPosZombie> {
 public:
  std::vector<hm::Ref<hm::Transform>> pos;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The scene's wall capsules: the fast colliders below it, tested against the bare shot line. It
// moves under the zombie pool so that every gathering of the pool's colliders meets the walls, and
// leaves with the next scene change.
class FastColliderWallGroup : public hm::Component {
 public:
  std::vector<hm::Ref<FastCollider>> fastcollider;
  int wallCount = 0;
  bool initialised = false;
  void InitMe();
  void OnDestroy() override;

 private:
  void OnLoadingSceneStart();
  uint64_t loadingToken_ = 0;
};

// Registers the battle scene's components (and the driver). Idempotent.
void RegisterBattleComponents();

}  // namespace VIrizuzu
