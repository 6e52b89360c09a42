/*
 * Runs the exchange event's user interface, from the stored definition text to the granted reward.
 * The map icon parses the text, hands the result to the exchange screen and starts the picture
 * downloads, whose callback later updates the icon and the screen. Opening the screen seeds the
 * profile's item counts and fills one row per requirement; a click on a row marks it received,
 * grants the reward, saves the game and opens the dialog. Counts and received marks share one
 * profile map, userData.eventItems, under different ids. The screen needs SetData with an active
 * definition before ShowEvent will open it.
 */
#include "game/events/ItemExchangeEvent.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/events/EventScreenKit.h"
#include "game/events/HalloweenEventButton.h"
#include "game/framework/GameTypes.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

using namespace EventKit;

namespace {

// Switches the collider and the button together so that the two never disagree. Either component
// may be absent, and a null object is ignored.
void SetCollider(hm::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->GetComponent<hm::UIBoxCollider>()) c->SetEnabled(on);
  if (auto* b = o->GetComponent<hm::UIButton>()) b->SetIsEnabled(on);
}

}  // namespace

// The case numbers are the values of eEventReward. Kinds 0 to 2 have their own HSystem calls,
// while 3 to 9 are added as n boost items: kind 5 with n = 2 adds two DoubleGold boosts.
bool ItemExchange::Grant(HSystem& sys, std::int32_t rewardType, std::int32_t n) {
  switch (rewardType) {
    case 0: sys.AddPayMoney(n); return true;
    case 1: sys.UpdateAidKit(n, false); return true;
    case 2: sys.UpdateGrenades(n, false); return true;
    case 3: sys.AddBoostItems(BoostItems::NoLimitBullet, n); return true;
    case 4: sys.AddBoostItems(BoostItems::IncreaseDamage50, n); return true;
    case 5: sys.AddBoostItems(BoostItems::DoubleGold, n); return true;
    case 6: sys.AddBoostItems(BoostItems::NeverReload, n); return true;
    case 7: sys.AddBoostItems(BoostItems::IncreaseFireSpeed30, n); return true;
    case 8: sys.AddBoostItems(BoostItems::DoubleFatalRate, n); return true;
    case 9: sys.AddBoostItems(BoostItems::NeverRepair, n); return true;
    default: return false;
  }
}

// ---------------------------------------------------------------- the dialog

void EventDialog::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "sprite", ctx, sprite);
  hm::ReadRef(props, "number", ctx, number);
}

void EventDialog::Show(const std::string& spriteName, std::int32_t amount) {
  SetSprite(sprite, spriteName);
  SetText(number, std::to_string(amount));
  shown = true;
  sceneObject()->SetActive(true);
  transform()->SetLocalScale({1, 1, 1});
}

void EventDialog::Hide() {
  shown = false;
  FinishMove();
}

// Deactivates only while shown is false, so a call that arrives after a new Show does not close
// the dialog again.
void EventDialog::FinishMove() {
  if (!shown) sceneObject()->SetActive(false);
}

// ---------------------------------------------------------------- a requirement row

void EventItemController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "rewardIcon", ctx, rewardIcon);
  hm::ReadRef(props, "progressBar", ctx, progressBar);
  hm::ReadRef(props, "rewardAmount", ctx, rewardAmount);
  hm::ReadRef(props, "neededAmount", ctx, neededAmount);
  hm::ReadRef(props, "buttonLabel", ctx, buttonLabel);
  hm::ReadRef(props, "itemPicture", ctx, itemPicture);
  hm::ReadRef(props, "btnChange", ctx, btnChange);
}

void EventItemController::SetButton(bool on) {
  exchangeable = on;
  SetCollider(btnChange.Get(), on);
}

void EventItemController::UpdateValue(EventController& owner, const EventItemData& requirement,
                                      const std::string& itemTexture) {
  // The row keeps its own copy of the requirement, because BtnChangeClick later grants from it
  // without asking the screen.
  data = requirement;
  screen = &owner;
  sceneObject()->SetActive(true);
  // A reward kind without a sprite leaves the icon already on the row.
  if (const std::string s = ItemExchange::SpriteOf(data.rewardType); !s.empty()) SetSprite(rewardIcon, s);
  SetText(neededAmount, std::to_string(data.numberEventItem));
  SetText(rewardAmount, std::to_string(data.numberReward));
  const HSystem* sys = HSystem::Existing();
  const std::int32_t* held = sys ? sys->userData.eventItems.find(data.idEventItem) : nullptr;
  const std::int32_t c = held ? *held : 0;
  hm::UISprite* bar = progressBar.Get();
  // With nothing held the bar is hidden and the button stays off, whatever the threshold.
  if (c > 0) {
    // Holding 3 of 10 fills the bar to 0.3, and 15 of 10 is capped at 1. A threshold of 0 or less
    // counts as full, which also avoids a division by zero.
    const float fill = data.numberEventItem > 0 ? std::min(1.0f, static_cast<float>(c) / static_cast<float>(data.numberEventItem)) : 1.0f;
    if (bar) {
      bar->sceneObject()->SetActive(true);
      bar->SetFillAmount(fill);
    }
    SetButton(c >= data.numberEventItem);
  } else {
    if (bar) bar->sceneObject()->SetActive(false);
    SetButton(false);
  }
  // The received mark sits in the same map under the requirement's second id, with 1 meaning
  // exchanged. It is checked after the threshold so that it overrides a button that was just
  // enabled.
  const std::int32_t* received = sys ? sys->userData.eventItems.find(data.vitualIDEventItem) : nullptr;
  if (received && *received == 1) {
    SetButton(false);
    SetText(buttonLabel, HUtil::GetString("received", false));
  }
  if (!itemTexture.empty()) {
    if (hm::UITexture* t = itemPicture.Get()) t->SetTexture(itemTexture);
  }
}

void EventItemController::BtnChangeClick() {
  HSystem* sys = HSystem::Existing();
  if (!sys || !exchangeable) return;
  // The mark is read from the profile again, since exchangeable only reflects the last time the
  // row was refreshed.
  const std::int32_t* received = sys->userData.eventItems.find(data.vitualIDEventItem);
  if (received && *received == 1) return;
  // The mark is set before the grant and the save follows both, so the reward and its mark are
  // saved together.
  sys->userData.eventItems[data.vitualIDEventItem] = 1;
  SetButton(false);
  ItemExchange::Grant(*sys, data.rewardType, data.numberReward);
  sys->isGameResourceChanged = true;
  sys->SaveGame();
  // Screen and dialog are optional here: by now the reward has been granted and the save
  // requested.
  if (EventController* owner = screen.Get()) {
    if (EventDialog* dialog = owner->eventDialog.Get()) dialog->Show(ItemExchange::SpriteOf(data.rewardType), data.numberReward);
  }
  SetText(buttonLabel, HUtil::GetString("received", false));
}

// ---------------------------------------------------------------- the screen

void EventController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRefs(props, "listEventItems", ctx, listEventItems);
  hm::ReadRef(props, "topPicture", ctx, topPicture);
  hm::ReadRef(props, "collectedLabel", ctx, collectedLabel);
  hm::ReadRef(props, "eventDialog", ctx, eventDialog);
}

// Stores the definition without redrawing; the rows follow at the next ShowEvent or
// UpdateRequireList.
void EventController::SetData(std::optional<EventData> data) { eventData = std::move(data); }

void EventController::ShowEvent() {
  if (!isActive()) {
    if (EventDialog* d = eventDialog.Get()) d->sceneObject()->SetActive(false);
    return;
  }
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The event state is entered only from MAP_STATE_NONE, and HideEvent resets only
  // MAP_STATE_EVENT, so a different sub-map state survives opening and closing this screen.
  if (sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_EVENT);
    sys->CheckForHidingAd();
  }
  auto& items = sys->userData.eventItems;
  // isActive() above has established that eventData holds a value, which this and the later
  // dereferences rely on.
  const std::string& current = eventData->currentIdEventItem;
  // A nonzero collected count replaces the stored one rather than adding to it; zero leaves the
  // profile's count alone.
  if (numberEventItemCollected != 0) items[current] = numberEventItemCollected;
  SetText(collectedLabel, "0");
  if (const std::int32_t* held = items.find(current)) {
    SetText(collectedLabel, std::to_string(*held));
  } else {
    // First opening for this item id: its count starts at 0, as does one entry per requirement
    // with a letter appended. An id "7" with three requirements creates 7, 7A, 7B and 7C.
    items[current] = 0;
    for (std::size_t i = 0; i < eventData->requireList.size(); ++i) items[current + static_cast<char>('A' + i)] = 0;
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
  // Rows are hidden first and UpdateValue turns on the ones it fills, so with five rows and three
  // requirements the last two stay hidden.
  for (auto& row : listEventItems) {
    if (EventItemController* r = row.Get()) r->sceneObject()->SetActive(false);
  }
  UpdateRequireList();
  if (EventDialog* d = eventDialog.Get()) d->sceneObject()->SetActive(false);
}

void EventController::UpdateRequireList() {
  if (!eventData) return;
  const std::size_t n = std::min(listEventItems.size(), eventData->requireList.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (EventItemController* r = listEventItems[i].Get()) r->UpdateValue(*this, eventData->requireList[i], iconEventTex);
  }
}

void EventController::HideEvent() {
  if (HSystem* sys = HSystem::Existing(); sys && sys->subMapState() == SubMapState::MAP_STATE_EVENT) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

// The texture is stored before the refresh because UpdateRequireList passes iconEventTex on to the
// rows. An empty texture keeps the current top picture.
void EventController::SetIconEvent(const std::string& sprite, const std::string& texture) {
  iconEventSprite = sprite;
  iconEventTex = texture;
  if (hm::UITexture* t = topPicture.Get(); t && !texture.empty()) t->SetTexture(texture);
  UpdateRequireList();
}

// ---------------------------------------------------------------- the map icon and the drop

void EventIconOnMapController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "iconSprite", ctx, iconSprite);
}

void EventIconOnMapController::Start() {
  SetActive(icon, false);
  const HSystem* sys = HSystem::Existing();
  if (sys && !sys->userData.dataEvent.empty()) SetData(sys->userData.dataEvent);
  definitionRead = true;
}

void EventIconOnMapController::SetData(const std::string& text) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // When called from Start, text refers to this very string; assigning a std::string to itself
  // leaves it unchanged.
  sys->userData.dataEvent = text;
  auto data = ItemExchange::Parse(text);
  const bool active = data && data->isActive;
  SetActive(icon, active);
  if (!active) return;
  GuiManager* gui = GuiManager::Existing();
  EventController* screen = gui ? gui->eventController() : nullptr;
  // Both addresses are copied out because the definition is moved into the screen on the next
  // line.
  const std::string map = data->mapIcon, item = data->eventItemIcon;
  if (screen) screen->SetData(std::move(data));
  // Addresses from the profile: only web addresses are fetched, and the files are named by hash.
  if (!ItemExchange::IsFetchableAddress(map) || !ItemExchange::IsFetchableAddress(item)) {
    hm::LogError("item exchange: a picture address is not an http(s) address; the pictures stay as they are");
    return;
  }
  // The callback captures Refs instead of raw pointers and tests each with Get() before use, so
  // the icon and the screen are handled independently.
  hm::Ref<EventIconOnMapController> self = this;
  hm::Ref<EventController> target = screen;
  EventDownloads::Current().DownloadResourceForEvent(map, item, [self, target](const std::string& mapPath,
                                                                               const std::string& itemPath) {
    // A picture that did not arrive leaves the shown one.
    if (EventIconOnMapController* s = self.Get(); s && !mapPath.empty()) s->SetSpriteIcon(mapPath);
    if (EventController* c = target.Get(); c && !itemPath.empty()) c->SetIconEvent(itemPath, itemPath);
  });
}

void EventIconOnMapController::SetSpriteIcon(const std::string& spriteName) { SetSprite(iconSprite, spriteName); }

void EventIconOnMapController::EventIconOnClick() {
  GuiManager* gui = GuiManager::Existing();
  if (EventController* screen = gui ? gui->eventController() : nullptr) screen->ShowEvent();
}

void EventItemDropController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "particle", ctx, particle);
}

// The texture name is remembered even when there is no particle object to show it on.
void EventItemDropController::Init(const std::string& itemTexture) {
  texture = itemTexture;
  if (hm::SceneObject* p = particle.Get(); p && !texture.empty()) {
    if (auto* t = p->GetComponent<hm::UITexture>()) t->SetTexture(texture);
  }
}

void RegisterItemExchangeComponents() {
  // Types are registered under their names, and the messages further down bind handler names to
  // methods. Renaming a method leaves its string untouched, so lookups by the old name keep
  // working.
  hm::ComponentRegistry::Register<EventController>("EventController");
  hm::ComponentRegistry::Register<EventItemController>("EventItemController");
  hm::ComponentRegistry::Register<EventDialog>("EventDialog");
  hm::ComponentRegistry::Register<EventIconOnMapController>("EventIconOnMapController");
  hm::ComponentRegistry::Register<EventItemDropController>("EventItemDropController");
  hm::Messages<EventController>::On("HideEvent", &EventController::HideEvent);
  hm::Messages<EventItemController>::On("BtnChangeClick", &EventItemController::BtnChangeClick);
  hm::Messages<EventDialog>::On("BtnExit", &EventDialog::BtnExit);
  hm::Messages<EventIconOnMapController>::On("EventIconOnClick", &EventIconOnMapController::EventIconOnClick);
}

}  // namespace VIrizuzu
