/*
 * Opens, closes and fills the event notice popup, and fills, animates and sells through the pack
 * tile. Closing runs in two stages: Hide starts the shrink and schedules FinishHide, which
 * switches the content off, stores the skip choice and lets the popup queue move on.
 * UpdateRemainTime ends in that same path after writing the end text. Widget references come from
 * the template's properties and are tested before use, so an absent widget skips its own step
 * while the rest still runs.
 */
#include "game/events/EventNotiPopup.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/events/EventScreenKit.h"
#include "game/map/ControlMap2D.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/PopupController.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {

using namespace EventKit;

namespace {
constexpr std::int32_t kTextEnds = 29060;
}  // namespace

// ---------------------------------------------------------------- the notice

void EventNotiPopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goContent", ctx, goContent);
  hm::ReadRef(props, "skip", ctx, skip);
  hm::ReadRef(props, "Banner", ctx, Banner);
  hm::ReadRef(props, "TimeEnd", ctx, TimeEnd);
  hm::ReadRef(props, "tweenScale", ctx, tweenScale);
}

void EventNotiPopup::SetBanner(const std::string& texture) {
  // An empty name leaves the banner's present texture in place.
  if (texture.empty()) return;
  if (hm::UITexture* b = Banner.Get()) {
    b->SetTexture(texture);
    b->SetPivot(hm::Pivot::Center);
  }
}

// Showing and hiding share one tween, so both ends are set anew on each call: EffectHide runs it
// from 1 to 0 in 0.25 seconds. Without a tween the content jumps straight to the end scale.
void EventNotiPopup::Scale(float from, float to) {
  if (hm::ScaleTween* t = tweenScale.Get()) {
    t->from = {from, from, from};
    t->to = {to, to, to};
    t->duration = kEffectSeconds;
    t->ResetToBeginning();
    t->PlayForward();
  } else if (hm::SceneObject* c = goContent.Get()) {
    c->transform()->SetLocalScale({to, to, to});
  }
}

void EventNotiPopup::EffectShow() { Scale(0.0f, 1.0f); }
void EventNotiPopup::EffectHide() { Scale(1.0f, 0.0f); }

// Changes only the choice in memory and its check mark; FinishHide is what stores it.
void EventNotiPopup::ToggleSkip() {
  skipChecked = !skipChecked;
  if (hm::SceneObject* s = skip.Get()) {
    if (hm::Transform* mark = s->transform()->Find("Check")) mark->sceneObject()->SetActive(skipChecked);
  }
}

void EventNotiPopup::Hide() {
  if (hiding_) return;
  hiding_ = true;
  EffectHide();
  // The delayed call holds a Ref instead of a bare this, because the popup may be gone when the
  // 0.25 seconds are over; FinishHide is then skipped.
  hm::Ref<EventNotiPopup> self = this;
  Invoke([self] {
    if (EventNotiPopup* p = self.Get()) p->FinishHide();
  }, kEffectSeconds);
}

void EventNotiPopup::FinishHide() {
  // Cleared here so that the same popup can be closed again after a later showing.
  hiding_ = false;
  SetActive(goContent, false);
  if (ControlMap2D* map = ControlMap2D::Existing()) map->isOpenningEventPopup = false;
  // The choice goes both to the live user data and to the preferences, where it is kept as 1 or 0.
  if (HSystem* sys = HSystem::Existing()) sys->userData.skipEventPopupToday = skipChecked;
  hm::Prefs::Current().SetInt("skipEventPopupToday", skipChecked ? 1 : 0);
  ++pops;
  // The queue moves on last, after this popup's content is off and its state is stored.
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

void EventNotiPopup::UpdateRemainTime() {
  SetText(TimeEnd, HUtil::GetString(kTextEnds) + "  ");
  isHide = true;
  Hide();
}

// Returns null when the template gives no screen. A screen without the notice component is only
// logged, and the base Init still runs.
hm::SceneObject* EventNotyPopupController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  eventpopup = screen->GetComponent<EventNotiPopup>();
  if (!eventpopup) hm::LogError("events: the notice template lacks its component");
  return GuiController::Init();
}

// ---------------------------------------------------------------- the pack tile

void EventPackObject::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lblPrice", ctx, lblPrice);
  hm::ReadRef(props, "lblResourceAmount", ctx, lblResourceAmount);
  hm::ReadRef(props, "lblSaleoffInfo", ctx, lblSaleoffInfo);
}

// The price is turned into plain text first, since the localized price is looked up by that text.
// The tweens are fetched here too, so a Show before this call finds none and just sets full scale.
void EventPackObject::InitPackage(std::int32_t purchaseItem, float priceUsd, std::int32_t amount,
                                  const std::string& saleText) {
  SetText(lblPrice, PaymentController::GetLocalizedPriceBySearchingTemplate(HUtil::FormatComposite("{0}", {double{priceUsd}})));
  SetText(lblResourceAmount, std::to_string(amount));
  SetText(lblSaleoffInfo, saleText);
  m_purchaseItem = purchaseItem;
  twScale = sceneObject()->GetComponent<hm::ScaleTween>();
  twRotation = sceneObject()->GetComponent<hm::RotationTween>();
}

void EventPackObject::Show() {
  hm::ScaleTween* scale = twScale.Get();
  hm::RotationTween* rotation = twRotation.Get();
  // Both tweens are needed; with only one, the tile appears at full size without any motion.
  if (!scale || !rotation) {
    transform()->SetLocalScale({1, 1, 1});
    return;
  }
  rotation->from = {0, 0, -90};
  rotation->to = {0, 0, 0};
  rotation->duration = 0.3f;
  scale->from = {0, 0, 0};
  scale->to = {1, 1, 1};
  scale->duration = 0.3f;
  rotation->ResetToBeginning();
  scale->ResetToBeginning();
  rotation->PlayForward();
  scale->PlayForward();
}

void EventPackObject::BtnBuyPack() {
  // The item id is -1 until InitPackage has set it.
  if (PaymentController* store = PaymentController::Existing()) store->purchaseItemClick(m_purchaseItem);
  else hm::LogWarning("events: no store for the event pack");
}

void RegisterEventNoticeComponents() {
  hm::ComponentRegistry::Register<EventNotiPopup>("EventNotiPopup");
  hm::ComponentRegistry::Register<EventNotyPopupController>("EventNotyPopupController");
  hm::ComponentRegistry::Register<EventPackObject>("EventPackObject");
  hm::Messages<EventNotiPopup>::On("Hide", &EventNotiPopup::Hide);
  hm::Messages<EventNotiPopup>::On("ToggleSkip", &EventNotiPopup::ToggleSkip);
  hm::Messages<EventPackObject>::On("BtnBuyPack", &EventPackObject::BtnBuyPack);
}

}  // namespace VIrizuzu
