#pragma once
// The item-exchange event: collected event items are exchanged, once per requirement, for that
// requirement's reward; a requirement is a threshold, items are not spent. The definition is one
// JSON text kept in the profile.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Texture2D;
class UILabel;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

class HSystem;

enum class eEventReward : std::int32_t {
  PayMoney = 0, AidKit = 1, Grenades = 2, InfiniteBullets = 3, BuffDamage = 4, DoubleMoney = 5, NoReload = 6,
  FireRate = 7, DoubleCritical = 8, NeverRepair = 9,
};

struct EventItemData {
  std::string idEventItem;
  std::string vitualIDEventItem;
  std::int32_t numberEventItem = 0;
  std::int32_t rewardType = 0;
  std::int32_t numberReward = 0;
};

struct EventData {
  std::string mapIcon, eventItemIcon;
  std::int64_t startDate = 0, endDateItemDropping = 0, endDateExchangingItem = 0;  // days since 0001-01-01
  float droppingRate = 0.0f;
  std::vector<EventItemData> requireList;
  std::string currentIdEventItem;
  bool isActive = false;
};

namespace ItemExchange {
// None for "noevent", an empty text or a definition that cannot be read (logged).
std::optional<EventData> Parse(std::string_view text);
// The row icon sprite of a reward kind; empty for other kinds.
std::string SpriteOf(std::int32_t rewardType);
// Grants a requirement's reward; false for a kind outside 0 to 9.
bool Grant(HSystem& sys, std::int32_t rewardType, std::int32_t amount);
// Only http and https addresses are fetched.
bool IsFetchableAddress(std::string_view url);
// A picture's cache file name: a hash of its address, never a path taken from it.
std::string CacheNameFor(std::string_view url);
}  // namespace ItemExchange

class EventController;

class EventDialog : public hm::Component {
 public:
  hm::Ref<hm::UISprite> sprite;
  hm::Ref<hm::UILabel> number;
  bool shown = false;
  void Show(const std::string& spriteName, std::int32_t amount);
  void Hide();
  void BtnExit() { Hide(); }
  void FinishMove();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class EventItemController : public hm::Component {
 public:
  EventItemData data;
  hm::Ref<EventController> screen;
  hm::Ref<hm::UISprite> rewardIcon, progressBar;
  hm::Ref<hm::UILabel> rewardAmount, neededAmount, buttonLabel;
  hm::Ref<hm::UITexture> itemPicture;
  hm::Ref<hm::SceneObject> btnChange;
  bool exchangeable = false;

  void UpdateValue(EventController& owner, const EventItemData& requirement, const std::string& itemTexture);
  void BtnChangeClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void SetButton(bool on);
};

class EventController : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/EventController";
  std::optional<EventData> eventData;
  std::vector<hm::Ref<EventItemController>> listEventItems;
  hm::Ref<hm::UITexture> topPicture;
  hm::Ref<hm::UILabel> collectedLabel;
  hm::Ref<EventDialog> eventDialog;
  std::string iconEventSprite, iconEventTex;
  std::int32_t numberEventItemCollected = 0;

  bool isActive() const { return eventData && eventData->isActive; }
  void SetData(std::optional<EventData> data);
  void ShowEvent();
  void HideEvent();
  void SetIconEvent(const std::string& sprite, const std::string& texture);
  bool DropEventItem() const { return false; }
  void UpdateRequireList();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The map's event icon: reads the definition from the profile and opens the exchange screen.
class EventIconOnMapController : public hm::Component {
 public:
  hm::Ref<hm::UISprite> iconSprite;
  void SetData(const std::string& text);
  void SetSpriteIcon(const std::string& spriteName);
  void EventIconOnClick();
  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The event gift's drop effect shows the event item's picture.
class EventItemDropController : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> particle;
  std::string texture;
  void Init(const std::string& itemTexture);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterItemExchangeComponents();

}  // namespace VIrizuzu
