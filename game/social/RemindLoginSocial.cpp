/*
 * Draws, words and toggles the login reminder. Open sets the texts only when it has just drawn the
 * dialog, Show records the showing and turns it on, and hide turns it off. Both buttons do no more
 * than hide it.
 */
#include "game/social/RemindLoginSocial.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {
namespace {

// The label's present text is itself the lookup key, so a second run would look up the translated
// words. Open therefore runs Prepare once per drawn dialog.
void Localise(const hm::Ref<hm::UILabel>& label) {
  if (hm::UILabel* l = label.Get()) l->SetText(HUtil::GetString(l->text(), true));
}

std::string Upper(std::string text) {
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which
  // plain char can give for non-ASCII bytes.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

RemindLoginSocial* RemindLoginSocial::Open(GuiManager& gui) {
  hm::World* world = gui.world();
  // Has to be asked before FindOrDrawScreen, since afterwards a dialog exists either way and a new
  // one could not be told from an old one.
  const bool drawn = world && world->FindObjectOfType<RemindLoginSocial>(true);
  RemindLoginSocial* dialog = FindOrDrawScreen<RemindLoginSocial>(world, kTemplate);
  if (dialog && !drawn) dialog->Prepare();
  return dialog;
}

void RemindLoginSocial::Prepare() {
  Localise(LabelYes);
  Localise(LabelNo);
  SetText(LabelDesc1, HUtil::GetString(kTextDesc1));
  SetText(LabelDesc2, HUtil::GetString(kTextDesc2));
  SetText(LabelTittle, Upper(HUtil::GetString(kTextTitle)));
}

void RemindLoginSocial::Show() {
  if (HSystem* sys = HSystem::Existing()) {
    // The count goes up before the save so that this showing is included in it.
    ++sys->popupRequestLoginFacebookTimelifeCounter;
    sys->isGameResourceChanged = true;
    sys->SaveGameLocal(false);
  }
  if (hm::UILabel* title = LabelTittle.Get()) {
    // Chosen at each showing, so the size follows the current language: 30 for VN, 40 for the
    // others.
    title->SetFontSize(HUtil::CurrentLanguage() == Country_Use_Lang::VN ? kTitleSizeVN : kTitleSize);
  }
  if (hm::SceneObject* dialog = _BaseDialog.Get()) dialog->SetActive(true);
}

void RemindLoginSocial::hide() {
  if (hm::SceneObject* dialog = _BaseDialog.Get()) dialog->SetActive(false);
  // Pop is not told which dialog closed, and Show pushes nothing itself, so the caller has to keep
  // the popup order right.
  if (PopupController* popups = PopupController::Instance()) popups->Pop();
}

void RemindLoginSocial::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "_BaseDialog", ctx, _BaseDialog);
  hm::ReadRef(props, "logoFB", ctx, logoFB);
  hm::ReadRef(props, "popup", ctx, popup);
  hm::ReadRef(props, "npcGirl", ctx, npcGirl);
  hm::ReadRef(props, "LabelTittle", ctx, LabelTittle);
  hm::ReadRef(props, "LabelYes", ctx, LabelYes);
  hm::ReadRef(props, "LabelNo", ctx, LabelNo);
  hm::ReadRef(props, "LabelDesc1", ctx, LabelDesc1);
  hm::ReadRef(props, "LabelDesc2", ctx, LabelDesc2);
}

void RemindLoginSocial::Register() {
  // The name and message strings are what lookups match, so they stay fixed if the class or
  // methods are renamed.
  hm::ComponentRegistry::Register<RemindLoginSocial>("RemindLoginSocial");
  hm::Messages<RemindLoginSocial>::On("OnBtnYes", &RemindLoginSocial::OnBtnYes);
  hm::Messages<RemindLoginSocial>::On("OnBtnNo", &RemindLoginSocial::OnBtnNo);
}

}  // namespace VIrizuzu
