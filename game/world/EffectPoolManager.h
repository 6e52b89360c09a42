#pragma once
// The one place effects and small world widgets are spawned from: one template per resource path,
// loaded on first use or preloaded, copies handed out by the pool "EffectPoolManager".
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/math/Vector.h"
#include "engine/core/Ref.h"
#include "game/framework/SingletonMono.h"
#include "game/world/ZombieTypes.h"

namespace hm {
class ObjectPool;
class Template;
class Transform;
}  // namespace hm

namespace VIrizuzu {

// A floating health bar over a zombie or a victim; the HUD draws it from these fields.
class HealthBar : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> goStick;
  float value = 0.0f;
  ShowHPType style = ShowHPType::Total;
  // Counts the requests, so the HUD's view moves its deadline on every one.
  uint32_t setCount = 0;

  void SetHPZB(float fill) { Set(fill, ShowHPType::Total); }
  void SetHPHat(float fill) { Set(fill, ShowHPType::Hat); }
  void SetHPShield(float fill) { Set(fill, ShowHPType::Shield); }
  void SetHPVictim(float fill) { Set(fill, ShowHPType::Victim); }

 private:
  void Set(float fill, ShowHPType kind) {
    value = fill;
    style = kind;
    ++setCount;
  }
};

class EffectPoolManager : public GFramework::SingletonMono<EffectPoolManager> {
 public:
  static constexpr const char* kPoolName = "EffectPoolManager";
  static constexpr const char* kHPBarPath = "Prefab/UI/HPBarZB";

  hm::Ref<hm::ObjectPool> pool;
  std::map<std::string, std::shared_ptr<const hm::Template>, std::less<>> poolPathResource;
  std::map<hm::SceneObject*, hm::Ref<hm::SceneObject>> diczbGO;

  void Start() override;
  // Raises FrameHitsIn: the frame's hits are in.
  void LateUpdate() override;
  // The zombies play their pending hit effects (one per point) on it; the start-up subscribes them.
  static inline hm::Event<> FrameHitsIn;

  void InitAllResource();
  void InitEff(std::string_view path, int32_t num = 1);
  void InitOneTime(std::string_view path, int32_t num);
  hm::SceneObject* SpawnEff(std::string_view effPath);
  void DeSpawnEff(hm::Transform* effect);
  void DeSpawnEffByTime(hm::Transform* effect, float time);
  void ShowHPBarZB(hm::SceneObject* go, float valueSlider, ShowHPType type);
  hm::SceneObject* GetHPBarFree(hm::SceneObject* go);
  // The end of a scene change: back on the map (scene 0) every bar is assigned anew.
  void LoadingSceneEnd(int32_t sceneId);
  // A bullet-hole mark already spawned, shown at `pos` and removed after `destroyTime` seconds.
  void ShowHoldBullet(const hm::Vector3& pos, float r, float destroyTime, hm::SceneObject* holeGO);
  // A new mark from the pool, shown after `delay` seconds of game time (at once below 1 ms);
  // none when it cannot be spawned.
  hm::SceneObject* ShowHoldBullet(const hm::Vector3& pos, float r, float destroyTime, float delay);
  // Every arrow stuck in the scenery goes back to the pool.
  void DeSpawnAllArrow();
  void OnDestroy() override;

  // The downloaded bundles by the path's last segment, then the built-in resources.
  static std::shared_ptr<const hm::Template> LoadGameObject(std::string_view path);

 private:
  hm::ObjectPool* Pool();
  std::set<std::string, std::less<>> missingPaths_;
};

// Returns a shot pop-up's hit effect to the pool after `timeAlive` once armed.
class AutoDespawn : public hm::Component {
 public:
  enum class state : int32_t { None = 0, Alive = 1, Dead = 2 };

  float timeAlive = 1.0f;
  state currentState = state::None;
  float time = 0.0f;

  void Init() {
    currentState = state::Alive;
    time = 0.0f;
  }
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
