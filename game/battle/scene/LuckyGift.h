#pragma once
// The lucky-gift shooting gallery: boxes fly along the scene's routes at drawn intervals and
// speeds; one shot down before its route ends pays a reward, adds gift time or pauses every box.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class BoxCollider;
class ObjectPool;
class Template;
}  // namespace hm

namespace VIrizuzu {

class HRoute;
class ConfigGiftRoute;
class ConfigGiftRouteReward;
struct ConfigGiftRouteRecord;
enum class GunType : uint8_t;

enum class eLuckyGift : int32_t { Gift = 0, SlowDownGift = 1, PlusTime = 2 };

class LuckyGiftController : public hm::Component {
 public:
  enum class eState : int32_t { None = 0, Idle = 1, MoveUp = 2, AutoDestroy = 3, Stop = 4, Destroy = 5 };

  hm::Ref<HRoute> route;
  float routeFactor = 0.0f;
  float speed = 0.0f;
  eState currentState = eState::None;
  int32_t heath = 1;
  int32_t currentHeath = 0;
  eLuckyGift luckyGift = eLuckyGift::Gift;
  std::string strDestroyEffect;
  hm::Ref<hm::BoxCollider> boxCollider;
  int32_t index = 0;
  int32_t k = 1000;

  void Awake() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void Init(int32_t routeIndex, float flySpeed, HRoute* flyRoute);
  void BeHit(hm::Vector3 pointHit, GunType typeGun);
  void Stop() { currentState = eState::Stop; }
  void Move() { currentState = eState::Idle; }
  void Step(float dt);
};

class GiftRouteManager : public GFramework::SingletonMono<GiftRouteManager> {
 public:
  enum class eState : int32_t { Nomal = 0, Stop = 1, Start = 2 };
  static constexpr float kPlusTime = 5.0f;

  struct RouteInfo {
    float configSpeed = 0, configAlphaSpeed = 0, speed = 0;
    float configTimeSpawn = 0, configAlphaTimeSpawn = 0, timeSpawn = 0, currentTimeSpawn = 0;
    bool canSpawn = false;

    void Init(float speed, float alphaSpeed, float timeSpawn, float alphaTimeSpawn);
    void UpdateTime(float dt);
    void UpdateSpawn();
  };

  std::vector<hm::Ref<HRoute>> routes;
  hm::Ref<hm::ObjectPool> giftPool;
  // Box template paths by eLuckyGift.
  std::vector<std::string> itemPrefabs;
  std::map<int32_t, std::shared_ptr<ConfigGiftRouteRecord>> routeRecord;
  std::map<int32_t, RouteInfo> routeInfo;
  eState currentState = eState::Nomal;
  // Reward effect paths by eTypeGiftReward.
  std::vector<std::string> strEffects;
  std::map<int32_t, std::string> dicEffects;
  float timeStop = 3.0f;
  float currentTimeStop = 0.0f;

  void Awake() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // The registry's route and reward tables; without a route table nothing is launched.
  void Init();
  void Init(std::shared_ptr<ConfigGiftRoute> routeTable, std::shared_ptr<ConfigGiftRouteReward> rewardTable);
  void Step(float dt);

  hm::SceneObject* CreateGift(int32_t routeIndex, float flySpeed, eLuckyGift value, hm::Vector3 pos);
  hm::SceneObject* SpawnItem(int32_t prefab, hm::Vector3 position, hm::Quaternion rotation);
  void Despawn(hm::SceneObject* obj);
  HRoute* GetRoute(int32_t routeIndex) const;
  void DestroyEnvironment(int32_t routeIndex, hm::SceneObject* environment, eLuckyGift luckyGift);
  void Stop();
  void StopAll();
  void StartAll();

  // The kind a draw of 0 to 99 launches: 34 in 100 slow-down, 33 gift time, 33 reward.
  static eLuckyGift KindForDraw(int32_t r);

 private:
  void PayReward(hm::Vector3 at);
  std::shared_ptr<ConfigGiftRouteReward> rewards_;
  std::vector<std::shared_ptr<const hm::Template>> loaded_;
};

}  // namespace VIrizuzu
