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

constexpr std::size_t kMaxRequirements = 26;  // virtual ids "A" to "Z"

std::string Trim(std::string_view text, char c) {
  while (!text.empty() && text.front() == c) text.remove_prefix(1);
  while (!text.empty() && text.back() == c) text.remove_suffix(1);
  return std::string(text);
}

// A whole number written as decimal text (or as a JSON number).
std::optional<std::int32_t> Int(const nlohmann::json& node) {
  if (node.is_number_integer()) {
    const auto v = node.get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (!node.is_string()) return std::nullopt;
  const std::string& s = node.get_ref<const std::string&>();
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

std::optional<float> Decimal(const nlohmann::json& node) {
  if (node.is_number()) return node.get<float>();
  if (!node.is_string()) return std::nullopt;
  const std::string& s = node.get_ref<const std::string&>();
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return static_cast<float>(v);
}

bool IsLeap(std::int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// "yyyy/MM/dd" as days since 0001-01-01.
std::optional<std::int64_t> Date(const nlohmann::json& node) {
  if (!node.is_string()) return std::nullopt;
  const std::string& s = node.get_ref<const std::string&>();
  std::int32_t y = 0, m = 0, d = 0;
  char a = 0, b = 0;
  char tail = 0;
  if (s.size() != 10 || std::sscanf(s.c_str(), "%4d%c%2d%c%2d%c", &y, &a, &m, &b, &d, &tail) != 5 || a != '/' ||
      b != '/')
    return std::nullopt;
  static const std::int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > days[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0)) return std::nullopt;
  std::int64_t total = 0;
  const std::int64_t py = y - 1;
  total = py * 365 + py / 4 - py / 100 + py / 400;
  for (std::int32_t i = 1; i < m; ++i) total += days[i - 1] + (i == 2 && IsLeap(y) ? 1 : 0);
  return total + d - 1;
}

void SetCollider(hm::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->GetComponent<hm::UIBoxCollider>()) c->SetEnabled(on);
  if (auto* b = o->GetComponent<hm::UIButton>()) b->SetIsEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------- the definition

std::optional<EventData> ItemExchange::Parse(std::string_view text) {
  if (text.empty() || Trim(text, '"') == "noevent") return std::nullopt;
  const auto fail = [](const std::string& why) -> std::optional<EventData> {
    hm::LogError("item exchange: the event definition cannot be read (" + why + "); no event");
    return std::nullopt;
  };
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
  EventData data;
  const auto str = [&](const char* key, std::string& out) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  };
  if (!str("mapicon", data.mapIcon) || !str("eventitemicon", data.eventItemIcon)) return fail("pictures");
  for (const auto& [key, out] : {std::pair{"startdate", &data.startDate},
                                 {"enddateitemdropping", &data.endDateItemDropping},
                                 {"enddateexchangingitem", &data.endDateExchangingItem}}) {
    const auto it = root.find(key);
    const auto date = it == root.end() ? std::nullopt : Date(*it);
    if (!date) return fail(std::string(key));
    *out = *date;
  }
  const auto rate = root.contains("droppingrate") ? Decimal(root["droppingrate"]) : std::nullopt;
  if (!rate) return fail("droppingrate");
  data.droppingRate = *rate;
  const auto list = root.find("requirelist");
  if (list == root.end() || !list->is_array() || list->size() > kMaxRequirements) return fail("requirelist");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& r = (*list)[i];
    if (!r.is_object()) return fail("requirement " + std::to_string(i));
    EventItemData item;
    const auto id = r.find("eventitemid");
    if (id == r.end() || !(id->is_string() || id->is_number_integer())) return fail("requirement item id");
    item.idEventItem = id->is_string() ? id->get<std::string>() : std::to_string(id->get<std::int64_t>());
    const auto need = r.contains("eventitemamout") ? Int(r["eventitemamout"]) : std::nullopt;
    const auto kind = r.contains("rewarditemid") ? Int(r["rewarditemid"]) : std::nullopt;
    const auto amount = r.contains("rewarditemamout") ? Int(r["rewarditemamout"]) : std::nullopt;
    if (!need || !kind || !amount) return fail("requirement " + std::to_string(i) + " numbers");
    item.numberEventItem = *need;
    item.rewardType = *kind;
    item.numberReward = *amount;
    item.vitualIDEventItem = item.idEventItem + static_cast<char>('A' + i);
    data.requireList.push_back(std::move(item));
  }
  if (!data.requireList.empty()) data.currentIdEventItem = data.requireList.back().idEventItem;
  // When the event runs and how items drop are not decided: a read definition stays inactive.
  data.isActive = false;
  return data;
}

std::string ItemExchange::SpriteOf(std::int32_t rewardType) {
  static const char* const sprites[] = {"Icon_Gold0", "ItemAID", "ItemGra",  "InfiBullet",  "50Dam",
                                        "DoubleCash", "NoReload", "30Firerate", "DoubleFatal", "NeverRepair"};
  return rewardType >= 0 && rewardType <= 9 ? sprites[rewardType] : "";
}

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

bool ItemExchange::IsFetchableAddress(std::string_view url) {
  const auto starts = [&](std::string_view p) {
    if (url.size() <= p.size()) return false;
    for (std::size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

std::string ItemExchange::CacheNameFor(std::string_view url) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : url) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return std::string("event_") + buf + ".img";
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
  data = requirement;
  screen = &owner;
  sceneObject()->SetActive(true);
  if (const std::string s = ItemExchange::SpriteOf(data.rewardType); !s.empty()) SetSprite(rewardIcon, s);
  SetText(neededAmount, std::to_string(data.numberEventItem));
  SetText(rewardAmount, std::to_string(data.numberReward));
  const HSystem* sys = HSystem::Existing();
  const std::int32_t* held = sys ? sys->userData.eventItems.find(data.idEventItem) : nullptr;
  const std::int32_t c = held ? *held : 0;
  hm::UISprite* bar = progressBar.Get();
  if (c > 0) {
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
  const std::int32_t* received = sys->userData.eventItems.find(data.vitualIDEventItem);
  if (received && *received == 1) return;
  sys->userData.eventItems[data.vitualIDEventItem] = 1;
  SetButton(false);
  ItemExchange::Grant(*sys, data.rewardType, data.numberReward);
  sys->isGameResourceChanged = true;
  sys->SaveGame();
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

void EventController::SetData(std::optional<EventData> data) { eventData = std::move(data); }

void EventController::ShowEvent() {
  if (!isActive()) {
    if (EventDialog* d = eventDialog.Get()) d->sceneObject()->SetActive(false);
    return;
  }
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  if (sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_EVENT);
    sys->CheckForHidingAd();
  }
  auto& items = sys->userData.eventItems;
  const std::string& current = eventData->currentIdEventItem;
  if (numberEventItemCollected != 0) items[current] = numberEventItemCollected;
  SetText(collectedLabel, "0");
  if (const std::int32_t* held = items.find(current)) {
    SetText(collectedLabel, std::to_string(*held));
  } else {
    items[current] = 0;
    for (std::size_t i = 0; i < eventData->requireList.size(); ++i) items[current + static_cast<char>('A' + i)] = 0;
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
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

void EventController::SetIconEvent(const std::string& sprite, const std::string& texture) {
  iconEventSprite = sprite;
  iconEventTex = texture;
  if (hm::UITexture* t = topPicture.Get(); t && !texture.empty()) t->SetTexture(texture);
  UpdateRequireList();
}

// ---------------------------------------------------------------- the map icon and the drop

void EventIconOnMapController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "iconSprite", ctx, iconSprite);
}

void EventIconOnMapController::Start() {
  const HSystem* sys = HSystem::Existing();
  if (sys && !sys->userData.dataEvent.empty()) SetData(sys->userData.dataEvent);
}

void EventIconOnMapController::SetData(const std::string& text) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  sys->userData.dataEvent = text;
  auto data = ItemExchange::Parse(text);
  const bool active = data && data->isActive;
  sceneObject()->SetActive(active);
  if (!active) return;
  GuiManager* gui = GuiManager::Existing();
  EventController* screen = gui ? gui->eventController() : nullptr;
  const std::string map = data->mapIcon, item = data->eventItemIcon;
  if (screen) screen->SetData(std::move(data));
  // Addresses from the profile: only web addresses are fetched, and the files are named by hash.
  if (!ItemExchange::IsFetchableAddress(map) || !ItemExchange::IsFetchableAddress(item)) {
    hm::LogError("item exchange: a picture address is not an http(s) address; the pictures stay as they are");
    return;
  }
  hm::Ref<EventIconOnMapController> self = this;
  hm::Ref<EventController> target = screen;
  EventDownloads::Current().DownloadResourceForEvent(map, item, [self, target](const std::string& mapPath,
                                                                               const std::string& itemPath) {
    if (EventIconOnMapController* s = self.Get()) s->SetSpriteIcon(mapPath);
    if (EventController* c = target.Get()) c->SetIconEvent(itemPath, itemPath);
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

void EventItemDropController::Init(const std::string& itemTexture) {
  texture = itemTexture;
  if (hm::SceneObject* p = particle.Get(); p && !texture.empty()) {
    if (auto* t = p->GetComponent<hm::UITexture>()) t->SetTexture(texture);
  }
}

void RegisterItemExchangeComponents() {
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
