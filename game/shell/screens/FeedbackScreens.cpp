/*
 * Runs the feedback form and the zombie-quality screen, and registers their components and
 * messages. Sending feedback cleans the typed text, joins it with player and device data into one
 * body, hands that to ShellServices and closes the form; the reply arrives later and may queue a
 * success box in PopupController. On the quality screen a choice is merely ticked and held in
 * nextQuality until BtnOK compares it with the quality HSystem has. Both parts cope with a missing
 * HSystem, the form by sending zeros and an empty id.
 */
#include "game/shell/screens/FeedbackScreens.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/device/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu {

namespace {
constexpr std::int32_t kTextSuccessTitle = 5178;
constexpr std::int32_t kTextSuccess = 5415;

// An unset or destroyed label reads as empty text, which OnBtnYes treats as nothing to send.
std::string TextOf(const hm::Ref<hm::UILabel>& label) { return label ? label->text() : std::string(); }
}  // namespace

// ---- feedback form ----

void GuiFeedBack::Awake() {
  // Typed text is shown as typed: markup in it must not recolour the form.
  if (hm::UILabel* l = emailInput.Get()) l->SetSupportEncoding(false);
  if (hm::UILabel* l = fbInput.Get()) l->SetSupportEncoding(false);
}

void GuiFeedBack::Start() {
  // The text each button label already holds is what gets looked up, and the result replaces it.
  for (const auto* label : {&sYes, &sNo}) {
    if (hm::UILabel* l = label->Get()) l->SetText(HUtil::GetString(l->text(), false));
  }
  if (hm::UILabel* t = title.Get()) {
    std::string text = "Feedback";
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    t->SetText(text);
  }
}

void GuiFeedBack::ShowFeedbackPopup() {
  if (hm::SceneObject* dialog = _BaseDialog.Get()) dialog->SetActive(true);
}

// Both buttons end here. The form counts as one entry of the popup queue, so each showing must be
// matched by one Hide; a second call would pop some other popup.
void GuiFeedBack::Hide() {
  if (hm::SceneObject* dialog = _BaseDialog.Get()) dialog->SetActive(false);
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

std::string GuiFeedBack::CleanForSending(std::string_view typed) {
  // Line breaks go too: the body's own lines must not be forged from the form.
  std::u32string kept;
  // Works on decoded characters, not bytes, so the limit counts characters and the cut cannot
  // split a multi-byte one. The ranges dropped are below 0x20 and 0x7F to 0x9F; "a", a line break
  // and "b" come out as "ab".
  for (const char32_t c : hm::DecodeUtf8(typed)) {
    const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    if (!control && kept.size() < kMaxSent) kept.push_back(c);
  }
  return hm::EncodeUtf8(kept);
}

std::string GuiFeedBack::RawStrToServerStr(std::string_view feedback, std::string_view email) {
  const HSystem* sys = HSystem::instance();
  const hm::SystemInfoValues& device = hm::SystemInfo::Current();
  const std::string address = CleanForSending(email);
  // One line for the mail service: the text, then "#"-separated blocks of the player, the device,
  // the id and the reply address.
  std::string body = CleanForSending(feedback);
  // With the text "Hi", level 3, payMoney 50, gameMoney 900, 4096 MB and no address, the body
  // reads "Hi#Level: 3;Golds: 50;Cashes: 900#model; RAM:4096#id#na". Golds come from payMoney and
  // Cashes from gameMoney.
  body += "#Level: " + std::to_string(sys ? sys->userData.level : 0);
  body += ";Golds: " + std::to_string(sys ? sys->userData.payMoney : 0);
  body += ";Cashes: " + std::to_string(sys ? sys->userData.gameMoney : 0);
  body += "#" + CleanForSending(device.deviceModel) + "; RAM:" + std::to_string(device.systemMemoryMB);
  body += "#" + (sys ? sys->GetUserId() : std::string());
  body += "#" + (address.find('@') == std::string::npos ? std::string("na") : address);
  return body;
}

// Static because the form is hidden by the time a reply comes; nothing here touches its labels.
// Codes other than 1 end without a notice.
void GuiFeedBack::OnSentReply(std::int32_t code) {
  if (code != 1) return;
  PopupController* queue = PopupController::Instance();
  if (!queue) return;
  // The box is opened from the queue's callback, not here, so it waits its turn behind other
  // popups. Its OK button hides the box and pops the entry; both instances are fetched again at
  // that point because they may have gone since the box opened.
  queue->Push(
      [](const PopupController::Params&) {
        HMessageBox* box = HMessageBox::instance();
        if (!box) return;
        box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextSuccessTitle), HUtil::GetString(kTextSuccess),
                  [] {
                    if (HMessageBox* b = HMessageBox::instance()) b->Hide();
                    if (PopupController* q = PopupController::Instance()) q->Pop();
                  },
                  nullptr);
      },
      PopupController::POPUP_NAME::UPLOADSUCCESS, PopupController::POPUP_TYPE::MESSAGEBOX,
      PopupController::DISPLAY_TYPE::WORLDMAP);
}

void GuiFeedBack::OnBtnYes() {
  const std::string feedback = TextOf(fbInput);
  // With nothing typed, or the placeholder still in place, the form stays open and no request goes
  // out.
  if (feedback.empty() || feedback == kPlaceholder) return;
  // The reply callback captures nothing, so it does not depend on this form still existing.
  ShellServices::Current().RequestSentEmail(RawStrToServerStr(feedback, TextOf(emailInput)),
                                            [](std::int32_t code) { OnSentReply(code); });
  Hide();
}

void GuiFeedBack::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "_BaseDialog", ctx, _BaseDialog);
  hm::ReadRef(props, "title", ctx, title);
  hm::ReadRef(props, "sEmail", ctx, sEmail);
  hm::ReadRef(props, "sFeedback", ctx, sFeedback);
  hm::ReadRef(props, "sYes", ctx, sYes);
  hm::ReadRef(props, "sNo", ctx, sNo);
  hm::ReadRef(props, "emailInput", ctx, emailInput);
  hm::ReadRef(props, "fbInput", ctx, fbInput);
}

// ---- zombie quality ----

void GuiSpawnZombieEvent::Tick(ZombieQuality quality) {
  // Each box is set on its own, so one ends up ticked and the others cleared; ZombieQuality::None
  // clears all three.
  const auto set = [](const hm::Ref<hm::UIToggle>& box, bool on) {
    if (hm::UIToggle* t = box.Get()) t->Set(on);
  };
  set(cbHighPoly, quality == ZombieQuality::High);
  set(cbMidPoly, quality == ZombieQuality::Mid);
  set(cbLowPoly, quality == ZombieQuality::Low);
}

// Nothing is applied yet: leaving the screen without BtnOK keeps the quality in HSystem as it was.
void GuiSpawnZombieEvent::Choose(ZombieQuality quality) {
  Tick(quality);
  nextQuality = quality;
}

void GuiSpawnZombieEvent::Start() {
  const HSystem* sys = HSystem::instance();
  // Starting from the quality in use makes BtnOK without a choice count as no change.
  nextQuality = sys ? sys->zombieQuality() : ZombieQuality::High;
  Tick(nextQuality);
}

void GuiSpawnZombieEvent::OnClick(std::string_view controlName) {
  if (controlName == "HighPoly") return SetQualityHigh();
  if (controlName == "MidPoly") return SetQualityMid();
  if (controlName == "LowPoly") return SetQualityLow();
  if (controlName != "BtnOK") return;
  // The screen is hidden before the quality is compared, so it closes for a changed and an
  // unchanged choice alike, even without an HSystem.
  if (GuiManager::IsInstanceValid()) {
    if (auto* controller = hm::World::Current() ? hm::World::Current()->FindObjectOfType<GuiSpawnZombieController>()
                                                : nullptr) {
      GuiManager::instance()->Hide(*controller);
    }
  }
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  // A changed quality goes to the HSystem setter and this method does no more. With an unchanged
  // one the battle HUD is shown and the state switched right here.
  if (nextQuality != sys->zombieQuality()) {
    sys->zombieQuality(nextQuality);
  } else {
    ShellServices::Current().ShowBattleHud();
    sys->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
  }
}

// The click message brings no control name, so it is taken from the object the UI camera reports
// as hovered. With none hovered the click is dropped.
void GuiSpawnZombieEvent::OnClickHovered() {
  const hm::SceneObject* control = hm::UICamera::hoveredObject();
  if (control) OnClick(control->name());
}

void GuiSpawnZombieEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "txtAmount", ctx, txtAmount);
  hm::ReadRef(props, "txtZombieType", ctx, txtZombieType);
  hm::ReadRef(props, "cbHighPoly", ctx, cbHighPoly);
  hm::ReadRef(props, "cbMidPoly", ctx, cbMidPoly);
  hm::ReadRef(props, "cbLowPoly", ctx, cbLowPoly);
}

hm::SceneObject* GuiSpawnZombieController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  // The event component lives on the new screen, so it can be looked up only after the template is
  // instantiated. If that fails, guiEvent keeps its old value and the base Init is not run.
  guiEvent = screen->GetComponentInChildren<GuiSpawnZombieEvent>(true);
  return GuiController::Init();
}

// The cut-scene overlay's wake is the tutorial's (game/tutorial/TutorialScreens.cpp).

void RegisterFeedbackScreens() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<GuiFeedBack>("GuiFeedBack");
  ComponentRegistry::Register<GuiSpawnZombieEvent>("GuiSpawnZombieEvent");
  ComponentRegistry::Register<GuiSpawnZombieController>("GuiSpawnZombieController");
  ComponentRegistry::Register<CutSceneUIController>("CutSceneUIController");
  hm::Messages<GuiFeedBack>::On("OnBtnYes", &GuiFeedBack::OnBtnYes);
  hm::Messages<GuiFeedBack>::On("OnBtnNo", &GuiFeedBack::OnBtnNo);
  using Z = hm::Messages<GuiSpawnZombieEvent>;
  // A quality button can arrive by its own message or through OnClick with the control's name;
  // both ways end in Choose. BtnOK is handled through OnClick alone.
  Z::On("SetQualityHigh", &GuiSpawnZombieEvent::SetQualityHigh);
  Z::On("SetQualityMid", &GuiSpawnZombieEvent::SetQualityMid);
  Z::On("SetQualityLow", &GuiSpawnZombieEvent::SetQualityLow);
  Z::On("OnClick", &GuiSpawnZombieEvent::OnClickHovered);
}

}  // namespace VIrizuzu
