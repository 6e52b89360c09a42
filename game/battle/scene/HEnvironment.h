#pragma once
// The destructible props of a battle (fuel tanks, nitrogen tanks, the live event's object): placed
// from the environment-position table, their hit parts kept for the shots, taken away with their
// effect when they are shot.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class ObjectPool;
class Template;
}  // namespace hm

namespace VIrizuzu {

class FastCollider;
class ConfigEnvironmentPosition;
enum class eEnvironment : int32_t;
enum class eTypeDynamicObject : int32_t;

class HEnvironment : public GFramework::SingletonMono<HEnvironment> {
 public:
  static constexpr float kEventObjectStays = 4.25f;
  static constexpr int kQuestDestroy = 3;

  hm::Ref<hm::ObjectPool> environmentPool;
  // Template paths by eEnvironment.
  std::vector<std::string> itemPrefabs;
  std::vector<hm::Ref<FastCollider>> fastColliderSpawned;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // One prop of that kind at `position`, turned to a random yaw; none for a kind without a template.
  hm::SceneObject* CreateEnvironment(eEnvironment value, hm::Vector3 position);
  // One prop at the current scene's next random row; none when the scene has no row.
  hm::SceneObject* CreateEnvironment();
  // The prop of the row with that id; none when there is no such row.
  hm::SceneObject* CreateEnvironment(uint16_t id);
  // The live event's object, while the event runs with a destroy-the-object task.
  hm::SceneObject* CreateEventObject();
  hm::SceneObject* SpawnItem(int32_t index, hm::Vector3 position, hm::Quaternion rotation);

  // A prop shot (or timed out): its effect by kind, then it goes back to the pool.
  void DestroyEnvironment(hm::SceneObject* environment, eTypeDynamicObject type);
  void Despawn(hm::SceneObject* object);
  hm::Routine Despawn(hm::Ref<hm::SceneObject> object, float time);
  void DespawnAll();
  bool StillHaveObjectOnMap() const;
  void ShowMe() {}

  // The battle's opening props: the list of its configuration ("3|x|5", unreadable entries
  // skipped), or one random prop for an endless battle; then the event object. Nothing in AR.
  void PlaceBattleProps(const std::string& numberEnvironment, bool endless, bool ar);
  // Between endless waves: a new random prop once every one has been shot.
  void RefillEndless();
  static std::vector<uint16_t> ParseIds(const std::string& list);

 private:
  hm::ObjectPool* Pool();
  std::shared_ptr<ConfigEnvironmentPosition> Table() const;
  uint16_t SceneId() const;
  void RefreshColliderCache() const;
  std::vector<std::shared_ptr<const hm::Template>> loaded_;
};

}  // namespace VIrizuzu
