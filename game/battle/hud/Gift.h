#pragma once
// The battle's reward drops: a dropped row waits in a queue, shows as a pickup marker that flies off
// the HUD with an effect at its point, and is credited to the battle's totals 2 s after the marker
// ends, with a floating "+ amount" at the point. The same service floats the score texts of the
// boss challenge, the crossbow and world-ops modes and the PvP cover boxes. Reached as
// `GuiManager::giftController()->gift`, or `BattleGift()`.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class ObjectPool;
class SceneObject;
class UIAtlas;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct ConfigGiftRewardRecord;
enum class eTypeGiftReward : uint8_t;

// A floating text over the battle: an anchor point in the world, drawn where the player's camera
// sees it, rising and fading for one second.
class Text3D : public hm::Component {
 public:
  static constexpr float kRisePerFrame = 0.015f;
  hm::Ref<hm::UILabel> label;
  hm::Ref<hm::UISprite> icon;
  // Sprite names by icon index, in the icon's atlas.
  std::vector<std::string> icons;
  hm::Color labelColor = hm::Color::White();
  hm::Vector3 posWorld;
  float timeUp = 0.0f;

  void Init(const std::string& text, hm::Vector3 at, hm::Color color, std::int32_t iconIndex);
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Pooled copies draw with their own label and icon.
  void RemapRefs(const hm::RefRemap& remap) override;

 private:
  void Place();
  // The icon's own atlas, put back after a token drawn from the event's atlas.
  std::shared_ptr<const hm::UIAtlas> iconAtlas_;
  bool iconAtlasTaken_ = false;
};

class Gift : public hm::Component {
 public:
  enum class eGift : std::int32_t { Gift = 0, GiftText = 1, GiftText3D = 2 };
  static constexpr float kShowEvery = 0.3f;
  static constexpr float kCollectDelay = 2.0f;
  static constexpr float kGroundRay = 16384.0f;
  static inline const hm::Vector3 kNoPoint{1000.0f, 1000.0f, 1000.0f};

  hm::Ref<hm::ObjectPool> giftPool;
  // The pooled originals by eGift: a gift object, the pickup marker, the floating text.
  std::vector<hm::Ref<hm::SceneObject>> items;
  // Effect paths by dropped kind; the AR list serves augmented-reality missions.
  std::vector<std::string> strEffects, strEffects_AR;
  std::map<eTypeGiftReward, std::string> dicEffects, dicEffects_AR;
  // The queue of drops to show; entry i of one belongs to entry i of the other.
  std::vector<std::shared_ptr<const ConfigGiftRewardRecord>> listGiftReward;
  std::vector<hm::Vector3> listPosGiftReward;
  hm::Vector3 posEffect = kNoPoint;
  float timeStack = 0.0f;

  void Start() override;
  void Update() override;

  // Queues a drop at the world point (put on the ground outside AR missions).
  void CreateGift(std::shared_ptr<const ConfigGiftRewardRecord> record, float x, float y, float z, bool forceOnGround);
  // A wave's plain gift: a row of the gift reward table, drawn by weight, dropped at the player's
  // feet. Other kinds are not dropped this way.
  void CreateGift(eGift kind);
  // Credits a row at once, without a marker.
  void GetRewardFormGift(const std::shared_ptr<const ConfigGiftRewardRecord>& record, float x, float y, float z);
  // A marker's flight ended: back to the pool, its reward credited after the pickup wait.
  void GetRewardFormGift(hm::SceneObject* marker);
  // Everything still queued, flying or waiting is credited now (the battle's end).
  void CreditAll();

  void ShowTextFrankensteinScore(float x, float y, float z, std::int32_t amount);
  void ShowTextCrossbowScore(float x, float y, float z, std::int32_t amount);
  void ShowTextWorldOpsScore(float x, float y, float z, std::int32_t amount);
  void ShowTextAidKitBonus(float x, float y, float z, std::int32_t amount);
  void ShowTextGrenadesBonus(float x, float y, float z, std::int32_t amount);
  void ShowTextPvPMedalBonus(float x, float y, float z, std::int32_t amount);
  void LoadFrankensteinSprite() {}
  void Despawn(hm::SceneObject* object);

  // Credits of drops whose pickup wait runs.
  std::size_t waitingCount() const { return waiting_.size(); }

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  struct Waiting {
    std::shared_ptr<const ConfigGiftRewardRecord> record;
    hm::Vector3 at;
    float left = 0.0f;
  };
  void CreateGiftText();
  void GetGift(const ConfigGiftRewardRecord* record, hm::Vector3 at);
  void ShowText(const std::string& text, hm::Vector3 at, hm::Color color, std::int32_t iconIndex);
  void SpawnEffect(eTypeGiftReward kind, hm::Vector3 at);
  hm::SceneObject* Spawn(eGift kind, hm::Vector3 at);
  std::vector<Waiting> waiting_;
  // The wave gifts' own draws: a draw from the game's generator would move the spread and critical
  // rolls of every later shot. Seeded at Start from the clock (fixed in a seeded run).
  hm::SystemRandom waveGiftRandom_{0};
};

class GiftController : public GuiController {
 public:
  GiftController() { PrefabName = "Gift"; }
  hm::Ref<Gift> gift;
  hm::SceneObject* Init() override;
};

// The running battle's drop service; none outside a battle.
Gift* BattleGift();

}  // namespace VIrizuzu
