/*
 * Runs two components: a toast board and a page of notification switches. Toasts wait in slots;
 * Update shows one, counts its time down, moves it out and only then takes the next. The page
 * works straight on the live profile: Show copies the flags, a click flips the profile's flag at
 * once, Back writes the copies back and Save merely closes. Register makes both components and
 * their message handlers known to the engine.
 */
#include "game/online/HNofitication.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiJson.h"
#include "game/online/OnlineMapServices.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Set by Awake and cleared by OnDestroy, so callers of instance() must expect null outside that
// span.
HNofitication* g_board = nullptr;

// Without an HSystem the state reads as NONE, so callers need no null test.
GameState CurrentState() {
  const HSystem* sys = HSystem::instance();
  return sys ? sys->gameCurState() : GameState::GAME_STATE_NONE;
}

// Two hexadecimal digits at text[at]; 0 for anything else.
float HexByte(std::string_view text, std::size_t at) {
  unsigned value = 0;
  if (at + 2 > text.size()) return 0.0f;
  const auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
  // The end test rejects text such as "7G", where from_chars succeeds after one digit. "E7" gives
  // 231 / 255, about 0.906.
  return ec == std::errc() && end == text.data() + at + 2 ? static_cast<float>(value) / 255.0f : 0.0f;
}

}  // namespace

HNofitication* HNofitication::instance() { return g_board; }

void HNofitication::Awake() { g_board = this; }

void HNofitication::OnDestroy() {
  // A board destroyed after another one has woken must not clear the newer one's pointer.
  if (g_board == this) g_board = nullptr;
}

void HNofitication::Queue(NotifycationType type, std::string_view title, std::string_view message) {
  // The key is also the text ShowAuto later splits, for example "E7701E|Done". The type is not
  // part of it, so toasts of different types with the same title replace each other.
  std::string key = std::string(kTitleColour) + std::string(title);
  for (auto& slot : slots_) {
    if (slot && slot->key == key) {  // the later text replaces the waiting one
      slot->info = {type, std::string(message)};
      return;
    }
  }
  Entry entry{std::move(key), {type, std::string(message)}};
  if (!freeSlots_.empty()) {
    // If slot 0 was just shown and slots 1 and 2 still wait, the new toast lands in slot 0 and is
    // shown before both.
    slots_[freeSlots_.back()] = std::move(entry);
    freeSlots_.pop_back();
  } else {
    slots_.emplace_back(std::move(entry));
  }
}

void HNofitication::ShowFirstWaiting() {
  const auto first = std::find_if(slots_.begin(), slots_.end(), [](const auto& s) { return s.has_value(); });
  if (first == slots_.end()) return;
  // The entry is moved into a local because ShowAuto receives views of its strings, which must
  // outlive the slot's reset.
  const Entry entry = std::move(**first);
  first->reset();
  freeSlots_.push_back(static_cast<std::size_t>(first - slots_.begin()));
  // NotificationClick reads this to decide what a tap opens. ShowAuto does not set it, so a direct
  // call to ShowAuto keeps the previous type.
  CurType = entry.info.Type;
  ShowAuto(entry.key, entry.info.Des);
}

void HNofitication::Update() {
  if (timeToHide > 0.0f) timeToHide -= hm::Time::deltaTime();
  const bool waiting = std::any_of(slots_.begin(), slots_.end(), [](const auto& s) { return s.has_value(); });
  // isShow holds the next toast back until MoveOut has run. With frames of 0.5 s, a toast of 3 s
  // is moved out on the sixth Update after it appeared, and the next one comes in on the seventh.
  if (waiting && !isShow && timeToHide <= 0.0f) {
    ShowFirstWaiting();
    return;
  }
  // Loading a scene cuts the remaining time, so a visible toast leaves in this same frame.
  if (CurrentState() == GameState::GAME_STATE_LOADING_SENCE) timeToHide = 0.0f;
  else if (timeToHide > 0.0f) return;
  if (isShow) MoveOut();
}

// Expects a title of the form "RRGGBB|text". Without a bar the title label keeps its former text
// and colour, while the caption still changes.
void HNofitication::ShowAuto(std::string_view title, std::string_view message) {
  if (hm::UILabel* label = lblTitle.Get()) {
    const std::size_t bar = title.find('|');
    if (bar != std::string_view::npos) {
      const std::string_view colour = title.substr(0, bar);
      label->SetColor(hm::Color{HexByte(colour, 0), HexByte(colour, 2), HexByte(colour, 4), 1.0f});
      const std::size_t next = title.find('|', bar + 1);
      // Text after a second bar is dropped: in "E7701E|A|B" the bars are at 6 and 8, so one
      // character, "A", is kept. Without a second bar npos serves as the count and takes the rest.
      label->SetText(std::string(title.substr(bar + 1, next == std::string_view::npos ? next : next - bar - 1)));
    }
  }
  if (hm::UILabel* caption = lblCaption.Get()) caption->SetText(std::string(message));
  MoveIn();
}

hm::UIBoxCollider* HNofitication::Collider() {
  // A collider given in the properties wins; otherwise it is looked up on the board's object and
  // kept for later calls.
  if (!boardCollider)
    if (hm::Transform* board = group.Get()) boardCollider = board->sceneObject()->GetComponent<hm::UIBoxCollider>();
  return boardCollider.Get();
}

void HNofitication::MoveIn() {
  if (hm::UIPanel* panel = thisPanel.Get()) panel->SetEnabled(true);
  // Set even when panel or board is missing, so that the queue in Update keeps moving.
  isShow = true;
  timeToHide = kShowSeconds;
  // No taps on a toast in battle.
  if (hm::UIBoxCollider* c = Collider()) c->SetEnabled(CurrentState() != GameState::GAME_STATE_ACTION_PHRASE);
  if (hm::Transform* board = group.Get()) {
    if (const hm::Transform* in = positionIn.Get()) board->SetPosition(in->position());
    board->sceneObject()->SetActive(true);
  }
}

void HNofitication::MoveOut() {
  if (hm::UIPanel* panel = thisPanel.Get()) panel->SetEnabled(false);
  isShow = false;
  if (hm::Transform* board = group.Get()) {
    if (const hm::Transform* out = positionOut.Get()) board->SetPosition(out->position());
    board->sceneObject()->SetActive(false);
  }
}

void HNofitication::NotificationClick() {
  hm::LogInfo("toast tapped");
  // The board is not moved here: with no time left, the next Update moves it out. This holds for
  // every type, also when the tap opens nothing.
  timeToHide = 0.0f;
  if (CurType != NotifycationType::DailyQuest || CurrentState() != GameState::GAME_STATE_MAP) return;
  OnlineMapServices& map = OnlineMapServices::Current();
  // The daily quests do not open over an unlock display that is still showing.
  if (map.IsUnlockItemShowing()) return;
  map.OpenDailyQuests();
}

void HNofitication::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "group", ctx, group);
  hm::ReadRef(props, "positionIn", ctx, positionIn);
  hm::ReadRef(props, "positionOut", ctx, positionOut);
  hm::ReadRef(props, "lblTitle", ctx, lblTitle);
  hm::ReadRef(props, "lblCaption", ctx, lblCaption);
  hm::ReadRef(props, "thisPanel", ctx, thisPanel);
  hm::ReadRef(props, "boardCollider", ctx, boardCollider);
}

// ---- notification settings ----

namespace {
// Points into the live profile, so writes through it take effect at once; null without an HSystem.
DataNetworkTransfer::UserData* Profile() {
  HSystem* sys = HSystem::instance();
  return sys ? &sys->userData : nullptr;
}
}  // namespace

void NotificationGuiEvent::SetOnColor(hm::UISprite* sprite) const {
  if (sprite) sprite->SetColor(blue);
}

void NotificationGuiEvent::SetOffColor(hm::UISprite* sprite) const {
  if (sprite) sprite->SetColor(red);
}

// Label and sprite are updated independently, so a switch may lack either.
void NotificationGuiEvent::ShowSwitch(bool on, const hm::Ref<hm::UILabel>& label,
                                      const hm::Ref<hm::UISprite>& sprite) const {
  if (hm::UILabel* l = label.Get()) l->SetText(on ? "ON" : "OFF");
  on ? SetOnColor(sprite.Get()) : SetOffColor(sprite.Get());
}

void NotificationGuiEvent::Show() {
  sceneObject()->SetActive(true);
  const DataNetworkTransfer::UserData* u = Profile();
  if (!u) return;
  ShowSwitch(u->isNotifyDaily, lbDaily, spDaily);
  ShowSwitch(u->isNotifyDailyQuest, lbDailyQuest, spDailyQuest);
  ShowSwitch(u->isNotifyEvent, lbEvent, spEvent);
  ShowSwitch(u->isNotifyGunRepaired, lbGunRepaired, spGunRepaired);
  ShowSwitch(u->isNotifyPromoPack, lbPromoPack, spPromoPack);
  // These copies are what Back restores, so they must be taken before any click flips a flag. Each
  // Show replaces them.
  isNotifyDailySave = u->isNotifyDaily;
  isNotifyDailyQuestSave = u->isNotifyDailyQuest;
  isNotifyEventSave = u->isNotifyEvent;
  isNotifyGunRepairedSave = u->isNotifyGunRepaired;
  isNotifyPromoPackSave = u->isNotifyPromoPack;
}

// flag refers to the profile's own field, so the change counts before Save is pressed.
void NotificationGuiEvent::Flip(bool& flag, const hm::Ref<hm::UILabel>& label,
                                const hm::Ref<hm::UISprite>& sprite) const {
  flag = !flag;
  ShowSwitch(flag, label, sprite);
}

void NotificationGuiEvent::NotifyDailyClick() {
  if (auto* u = Profile()) Flip(u->isNotifyDaily, lbDaily, spDaily);
}
void NotificationGuiEvent::NotifyDailyQuestClick() {
  if (auto* u = Profile()) Flip(u->isNotifyDailyQuest, lbDailyQuest, spDailyQuest);
}
void NotificationGuiEvent::NotifyEventClick() {
  if (auto* u = Profile()) Flip(u->isNotifyEvent, lbEvent, spEvent);
}
void NotificationGuiEvent::NotifyGunRepairedClick() {
  if (auto* u = Profile()) Flip(u->isNotifyGunRepaired, lbGunRepaired, spGunRepaired);
}
void NotificationGuiEvent::NotifyPromoPackClick() {
  if (auto* u = Profile()) Flip(u->isNotifyPromoPack, lbPromoPack, spPromoPack);
}

void NotificationGuiEvent::Close() { sceneObject()->SetActive(false); }

void NotificationGuiEvent::Back() {
  Close();
  if (auto* u = Profile()) {
    // Needs an earlier Show, since the copies start as true. Labels and sprites are not redrawn
    // here; the next Show sets them from the profile.
    u->isNotifyDaily = isNotifyDailySave;
    u->isNotifyDailyQuest = isNotifyDailyQuestSave;
    u->isNotifyEvent = isNotifyEventSave;
    u->isNotifyGunRepaired = isNotifyGunRepairedSave;
    u->isNotifyPromoPack = isNotifyPromoPackSave;
  }
}

// The flags stay changed and go out with the profile's next save.
void NotificationGuiEvent::Save() { Close(); }

void NotificationGuiEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbDaily", ctx, lbDaily);
  hm::ReadRef(props, "lbDailyQuest", ctx, lbDailyQuest);
  hm::ReadRef(props, "lbEvent", ctx, lbEvent);
  hm::ReadRef(props, "lbGunRepaired", ctx, lbGunRepaired);
  hm::ReadRef(props, "lbPromoPack", ctx, lbPromoPack);
  hm::ReadRef(props, "spDaily", ctx, spDaily);
  hm::ReadRef(props, "spDailyQuest", ctx, spDailyQuest);
  hm::ReadRef(props, "spEvent", ctx, spEvent);
  hm::ReadRef(props, "spGunRepaired", ctx, spGunRepaired);
  hm::ReadRef(props, "spPromoPack", ctx, spPromoPack);
  // A colour missing from the properties keeps the default from the class.
  if (const auto c = hm::ReadColor(props, "blue")) blue = *c;
  if (const auto c = hm::ReadColor(props, "red")) red = *c;
}

void HNofitication::Register() {
  hm::ComponentRegistry::Register<HNofitication>("HNofitication");
  hm::ComponentRegistry::Register<NotificationGuiEvent>("NotificationGuiEvent");
  // Handlers are bound by these strings, so renaming a method must leave the string as it is.
  hm::Messages<HNofitication>::On("NotificationClick", &HNofitication::NotificationClick);
  using N = hm::Messages<NotificationGuiEvent>;
  N::On("NotifyDailyClick", &NotificationGuiEvent::NotifyDailyClick);
  N::On("NotifyDailyQuestClick", &NotificationGuiEvent::NotifyDailyQuestClick);
  N::On("NotifyEventClick", &NotificationGuiEvent::NotifyEventClick);
  N::On("NotifyGunRepairedClick", &NotificationGuiEvent::NotifyGunRepairedClick);
  N::On("NotifyPromoPackClick", &NotificationGuiEvent::NotifyPromoPackClick);
  N::On("Back", &NotificationGuiEvent::Back);
  N::On("Save", &NotificationGuiEvent::Save);
}

}  // namespace VIrizuzu
