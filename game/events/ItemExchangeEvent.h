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
#include "game/events/ItemExchangeData.h"

namespace hm {
class SceneObject;
class Texture2D;
class UILabel;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

class HSystem;

namespace ItemExchange {
// Grants a requirement's reward; false for a kind outside 0 to 9.
bool Grant(HSystem& sys, std::int32_t rewardType, std::int32_t amount);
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
  hm::Ref<hm::SceneObject> icon;  // shown exactly while the event is active
  hm::Ref<hm::UISprite> iconSprite;
  bool definitionRead = false;  // its start has read the profile's definition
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
