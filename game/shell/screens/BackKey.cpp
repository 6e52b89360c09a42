/*
 * Keeps a stack of back buttons, reached through ShellLink, and turns a press of the back key into
 * a click on the top one. Enabling a button pushes it and disabling removes it; Withdraw and
 * Restore do the same for the buttons of a screen that is hidden while still active, using a
 * HiddenScreen mark that OnEnable also reads. The waiting overlay and the notice simply switch
 * their own objects off.
 */
#include "game/shell/screens/BackKey.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellLink.h"

namespace VIrizuzu {

namespace {
bool RegisterHandlers() {
  hm::Messages<NoticeControl>::On("OnCloseClick", &NoticeControl::OnCloseClick);
  return true;
}
const bool g_handlers = RegisterHandlers();

bool UnderHiddenScreen(const hm::SceneObject& button) {
  for (const HiddenScreen* mark : button.GetComponentsInParent<HiddenScreen>()) {
    if (mark->hidden) return true;
  }
  return false;
}

// The stack without buttons destroyed before they could leave it; null without the root object.
std::vector<hm::Ref<BackHWMine>>* LiveStack() {
  auto* stack = ShellLink::BackStack();
  if (stack) std::erase_if(*stack, [](const hm::Ref<BackHWMine>& ref) { return !ref; });
  return stack;
}
}  // namespace

HM_REGISTER_COMPONENT(BackHWMine)
HM_REGISTER_COMPONENT(WaitingPopup)
HM_REGISTER_COMPONENT(NoticeControl)
HM_REGISTER_COMPONENT(HiddenScreen)

// --- back key ---

hm::SceneObject* BackHWMine::lastBackActive() {
  auto* stack = LiveStack();
  if (!stack) return nullptr;
  return stack->empty() ? nullptr : stack->back()->sceneObject();
}

// Duplicates are not checked for, and SubBack erases one entry per call, so a button must be added
// once per removal.
void BackHWMine::AddBack(hm::SceneObject* go) {
  auto* stack = LiveStack();
  BackHWMine* button = go ? go->GetComponent<BackHWMine>() : nullptr;
  if (!stack || !button) return;
  stack->emplace_back(button);
  ShellLink::SetActiveCameraGun3D(go->CompareTag(kTagGun3D));
}

void BackHWMine::SubBack(hm::SceneObject* go) {
  auto* stack = LiveStack();
  if (!stack) return;
  auto it = std::find_if(stack->begin(), stack->end(), [go](const auto& ref) { return ref && ref->sceneObject() == go; });
  if (it == stack->end()) return;
  stack->erase(it);
  // The button that covered this one may have turned the 3D gun camera off in AddBack, so
  // uncovering a tagged button turns it on again.
  if (hm::SceneObject* top = lastBackActive(); top && top->CompareTag(kTagGun3D)) {
    ShellLink::SetActiveCameraGun3D(true);
  }
}

void BackHWMine::Withdraw(hm::SceneObject& screen) {
  HiddenScreen* mark = screen.GetComponent<HiddenScreen>();
  if (!mark) mark = screen.AddComponent<HiddenScreen>();
  mark->hidden = true;
  for (BackHWMine* button : screen.GetComponentsInChildren<BackHWMine>()) {
    // Disabled buttons have already left through OnDisable; withdrawn ones were taken out by an
    // earlier call or never entered.
    if (!button->isActiveAndEnabled() || button->withdrawn_) continue;
    button->withdrawn_ = true;
    SubBack(button->sceneObject());
  }
}

void BackHWMine::Restore(hm::SceneObject& screen) {
  HiddenScreen* mark = screen.GetComponent<HiddenScreen>();
  if (!mark || !mark->hidden) return;
  mark->hidden = false;
  for (BackHWMine* button : screen.GetComponentsInChildren<BackHWMine>()) {
    // The mark is cleared first so that this screen no longer counts; a nested button stays
    // withdrawn while another screen around it is hidden.
    if (!button->withdrawn_ || UnderHiddenScreen(*button->sceneObject())) continue;
    button->withdrawn_ = false;
    if (button->isActiveAndEnabled()) AddBack(button->sceneObject());
  }
}

void BackHWMine::OnEnable() {
  withdrawn_ = UnderHiddenScreen(*sceneObject());
  if (!withdrawn_) AddBack(sceneObject());
}

void BackHWMine::OnDisable() {
  withdrawn_ = false;
  SubBack(sceneObject());
}

void BackHWMine::Update() {
  // One press serves one button: the one below must not react when the top one closed this frame.
  if (!hm::Input::BackKeyDown() || lastBackActive() != sceneObject()) return;
  // The frame number is shared by the buttons. If the top button closes in frame 500, the next one
  // becomes top and may update in that same frame; it finds 500 stored and ignores the press.
  std::int64_t* handledFrame = ShellLink::BackKeyHandledFrame();
  if (!handledFrame || *handledFrame == hm::Time::frameCount()) return;
  *handledFrame = hm::Time::frameCount();
  if (ScreenNeighbours::Current().TutorialBreaksBackKey()) {
    ShellLink::ShowNotify("In tutorial mode, can't exit.");
    return;
  }
  if (!isNeedBack) return;
  // Click handlers may ask the UI camera which control was hit, as
  // GuiSpawnZombieEvent::OnClickHovered does, so the button is set as hovered for the length of
  // the call.
  hm::UICamera::SetHoveredObject(sceneObject());
  hm::SendMessage(sceneObject(), "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
}

void BackHWMine::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  isNeedBack = props.value("isNeedBack", isNeedBack);
}

// --- waiting overlay ---

void WaitingPopup::Update() {
  // OnEnable refills the timer, so showing the overlay again starts the full wait anew.
  if (timer > 0.0f) {
    timer -= hm::Time::deltaTime();
  } else {
    sceneObject()->SetActive(false);
  }
}

// --- notice ---

void NoticeControl::ShowMe() { sceneObject()->SetActive(true); }

void NoticeControl::OnCloseClick() {
  (void)g_handlers;
  sceneObject()->SetActive(false);
}

void NoticeControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "infolb", ctx, infolb);
}

}  // namespace VIrizuzu
