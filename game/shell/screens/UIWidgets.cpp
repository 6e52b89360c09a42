/*
 * Implements simple menu widgets: tabs, two-state buttons, check boxes, a progress bar, a slider
 * sound, a spinner and click forwarding. Clicks and slider changes arrive as named messages, which
 * RegisterHandlers binds to methods. A tab click goes from TabItem to its TabControl, which
 * changes the selection and then calls its listeners; a two-state button reports to a message box;
 * ButtonMessage sends another message on. The progress bar is driven by direct SetValue calls,
 * while the slider sound and the spinner advance in Update.
 */
#include "game/shell/screens/UIWidgets.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ScreenProps.h"

namespace VIrizuzu {

namespace {
const hm::Color kTabOn{1, 1, 1, 1};
const hm::Color kTabOff{0.65f, 0.65f, 0.65f, 1};
// A quarter turn about the y axis puts a flat widget edge-on, which hides it while its object
// stays active.
constexpr float kEdgeOn = 90.0f;

bool RegisterHandlers() {
  // Both names lead to the same method, so a tab reacts to a plain click and to a forwarded
  // "OnTabClick" alike.
  hm::Messages<TabItem>::On("OnClick", &TabItem::OnTabClick);
  hm::Messages<TabItem>::On("OnTabClick", &TabItem::OnTabClick);
  hm::Messages<TongleButton>::On("OnClick", &TongleButton::ButtonOnClick);
  hm::Messages<UICheckBox>::On("OnClick", &UICheckBox::OnClick);
  hm::Messages<SoundProcssBar>::On("OnSliderChange", &SoundProcssBar::OnSliderChange);
  hm::Messages<ButtonMessage>::On("OnClick", &ButtonMessage::OnClick);
  return true;
}
// Initialising this constant is what runs the registration, during static initialisation; its
// value carries no information.
const bool g_handlers = RegisterHandlers();

}  // namespace

HM_REGISTER_COMPONENT(TabItem)
HM_REGISTER_COMPONENT(TabControl)
HM_REGISTER_COMPONENT(TongleButton)
HM_REGISTER_COMPONENT(UICheckBox)
HM_REGISTER_COMPONENT(MyProgressBar)
HM_REGISTER_COMPONENT(SoundProcssBar)
HM_REGISTER_COMPONENT(RotationController)
HM_REGISTER_COMPONENT(RescaleByScreen43)
HM_REGISTER_COMPONENT(ButtonMessage)

// --- tabs ---

void TabItem::OnTabClick() {
  // TabControl::Start sets both the control and the id, so a click before then, or on a tab
  // outside a control's list, does nothing unless they were set elsewhere.
  if (TabControl* control = tabcontrol.Get()) control->TabSelect(id);
}

void TabItem::SetSelect(bool isSelected) {
  (void)g_handlers;
  if (hm::UISprite* back = selected.Get()) back->SetSpriteName(isSelected ? "tab-choose" : "tab-normal");
  const hm::Color color = isSelected ? kTabOn : kTabOff;
  if (hm::UISprite* i = icon.Get()) i->SetColor(color);
  if (hm::UILabel* l = label.Get()) l->SetColor(color);
}

void TabItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "selected", ctx, selected);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "label", ctx, label);
  id = props.value("id", id);
}

TabItem* TabControl::ItemAt(std::int32_t index) const {
  // Negative values are rejected before the cast, which would turn them into huge indices. With
  // three tabs, -1 and 3 give null, as does an empty slot.
  if (index < 0 || static_cast<std::size_t>(index) >= tabItems.size()) return nullptr;
  return tabItems[static_cast<std::size_t>(index)].Get();
}

void TabControl::Start() {
  for (std::size_t i = 0; i < tabItems.size(); ++i) {
    if (TabItem* item = tabItems[i].Get()) {
      // The position in the list replaces any id read from the data, so reordering tabItems
      // changes the ids that listeners see.
      item->id = static_cast<std::int32_t>(i);
      item->tabcontrol = this;
      item->SetDeselect();
    }
  }
  // The opening selection goes through TabSelect as well, so listeners already added are called
  // once at start.
  TabSelect(curTabId);
}

void TabControl::TabSelect(std::int32_t tabid) {
  if (TabItem* old = ItemAt(curTabId)) old->SetDeselect();
  // Set before the listeners run: they get no argument, so curTabId is where they can find the new
  // tab. An id out of range is stored too, leaving no tab lit, and choosing the current tab again
  // still notifies.
  curTabId = tabid;
  if (TabItem* item = ItemAt(curTabId)) item->SetSelect();
  // The loop runs over a copy, so a listener can add or remove listeners, or select another tab,
  // without upsetting it.
  const auto delegates = OnTabSelect;
  for (const auto& call : delegates) {
    if (call) call();
  }
}

void TabControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  ReadRefList(props, "tabItems", ctx, tabItems);
  curTabId = props.value("curTabId", curTabId);
}

// --- two-state button ---

void TongleButton::ForceSingleMode(bool isGrayMode) {
  const hm::Vector3 shown{0, 0, 0};
  const hm::Vector3 edgeOn{0, kEdgeOn, 0};
  // True turns the normal face to the viewer and the highlighted one edge-on; false does the
  // reverse. The flag follows, so it matches what is shown.
  if (hm::Transform* n = normalMode.Get()) n->SetLocalEulerAngles(isGrayMode ? shown : edgeOn);
  if (hm::Transform* h = hilightMode.Get()) h->SetLocalEulerAngles(isGrayMode ? edgeOn : shown);
  IsNormalGrayMode = isGrayMode;
}

void TongleButton::ButtonOnClick() {
  // The box that contains the button takes precedence over the global one. The click reports the
  // current state and does not flip it here.
  HMessageBox* box = sceneObject()->GetComponentInParent<HMessageBox>(true);
  if (!box) box = HMessageBox::instance();
  if (box) box->RateStarBoxHandle(btnTongleId, IsNormalGrayMode);
}

void TongleButton::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "normalMode", ctx, normalMode);
  hm::ReadRef(props, "hilightMode", ctx, hilightMode);
  btnTongleId = props.value("btnTongleId", btnTongleId);
  IsNormalGrayMode = props.value("IsNormalGrayMode", IsNormalGrayMode);
}

// --- check box ---

void UICheckBox::Check(bool checked) {
  isChecked = checked;
  Show();
}

void UICheckBox::Show() {
  // Also hides the tick: the object's active state follows isChecked both ways.
  if (hm::SceneObject* tick = CheckSprite.Get()) tick->SetActive(isChecked);
}

void UICheckBox::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  isChecked = props.value("isChecked", isChecked);
  hm::ReadRef(props, "CheckSprite", ctx, CheckSprite);
}

// --- progress bar ---

void MyProgressBar::SetValue(float value) {
  Value = std::clamp(value, 0.0f, 1.0f);  // NaN stays NaN through clamp; treat it as empty
  // Only NaN fails this test after the clamp. Ordinary input is already limited: 1.4 becomes 1 and
  // -0.2 becomes 0.
  if (!(Value >= 0.0f)) Value = 0.0f;
  // The bar's scale and the thumb's x share one 0 to 1 range: 0.25 gives a quarter-width scale and
  // puts the thumb at 0.25 in its parent's space.
  if (hm::Transform* f = fore.Get()) f->SetLocalScale({Value, 1, 1});
  if (hm::Transform* t = thumb.Get()) t->SetLocalPosition({Value, 0, 0});
}

void MyProgressBar::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "back", ctx, back);
  hm::ReadRef(props, "fore", ctx, fore);
  hm::ReadRef(props, "thumb", ctx, thumb);
  Value = props.value("Value", Value);
}

// --- slider sound ---

void SoundProcssBar::Update() {
  if (!checkSliding) return;
  countTime += hm::Time::deltaTime();
  // Plays one sound per wait. With a length of 0.5, it plays on the first frame past 0.5 seconds,
  // then stays silent until checkSliding is set again.
  if (countTime > soundLenghtTime) {
    ScreenNeighbours::Current().PlayAudio2D(HUtil::GetPathEffByID(soundName));
    countTime = 0.0f;
    checkSliding = false;
  }
}

void SoundProcssBar::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  soundLenghtTime = props.value("soundLenghtTime", soundLenghtTime);
  soundName = props.value("soundName", soundName);
}

// --- spinning ---

void RotationController::Update() {
  const float dt = hm::Time::deltaTime();
  // Speeds are per second, so the spin does not depend on frame rate: a speed of 90 turns by 1.8
  // in a 0.02-second frame.
  transform()->Rotate({speedX * dt, speedY * dt, speedZ * dt});
}

void RotationController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  speedX = props.value("speedX", speedX);
  speedY = props.value("speedY", speedY);
  speedZ = props.value("speedZ", speedZ);
}

void RescaleByScreen43::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  isScaleW = props.value("isScaleW", isScaleW);
}

// --- click forwarding ---

void ButtonMessage::OnClick() {
  // Without a target the message goes to this button's own object, where another component may
  // handle it.
  hm::SceneObject* to = target ? target.Get() : sceneObject();
  if (!to || functionName.empty()) return;
  // The click reached every component of this object already: sent to it again, it would come
  // straight back here and buy, say, a bank cell over and over from one tap.
  if (to == sceneObject() && functionName == "OnClick") return;
  hm::SendMessage(to, functionName);
}

void ButtonMessage::RemapRefs(const hm::RefRemap& remap) { target = remap.Map(target); }

void ButtonMessage::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // target and functionName are both optional: no target means this object, and an empty name
  // makes the click do nothing.
  hm::ReadRef(props, "target", ctx, target);
  functionName = props.value("functionName", functionName);
}

}  // namespace VIrizuzu
