/*
 * Turns a click into a call on HSystem: it opens the chooser, or hands over the button's own
 * object, which LangClick looks up in arrLangOB to learn which language was meant.
 */
#include "game/shell/language/LanguageButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void LanguageButton::OnClick() {
  if (!HSystem::IsInstanceValid()) return;
  HSystem& sys = *HSystem::instance();
  if (opensChooser) sys.ChooseLangClick();
  else sys.LangClick(sceneObject());
}

void LanguageButton::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // Without the key the present value stays.
  opensChooser = props.value("opensChooser", opensChooser);
}

void LanguageButton::Register() {
  hm::ComponentRegistry::Register<LanguageButton>("LanguageButton");
  hm::Messages<LanguageButton>::On("OnClick", &LanguageButton::OnClick);
}

}  // namespace VIrizuzu
