/*
 * A single panel is reused for each prompt: Show fills in the text and action and activates it,
 * and a touch puts it away and runs the action. It starts hidden from Awake.
 */
#include "game/battle/player/HTouchAction.h"

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

namespace VIrizuzu {

void HTouchAction::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "txt", ctx, txt);
}

void HTouchAction::Awake() { Hide(); }

void HTouchAction::Hide() {
  transform()->SetLocalPosition(hidePos);
  sceneObject()->SetActive(false);
}

void HTouchAction::Show(const std::string& text, std::function<void()> newAction) {
  transform()->SetLocalPosition(showPos);
  if (hm::UILabel* label = txt.Get()) label->SetText(text);
  action = std::move(newAction);
  sceneObject()->SetActive(true);
}

void HTouchAction::OnTouch() {
  if (!action) return;
  // Hiding comes before the action, because hiding afterwards would close a panel the action has
  // just shown again.
  Hide();
  // A copy: the action may show the panel again with another one.
  const std::function<void()> run = action;
  run();
}

void RegisterTouchAction() {
  hm::ComponentRegistry::Register<HTouchAction>("HTouchAction");
  // Binds the "OnTouch" message by name, so the name must match what the scene sends.
  hm::Messages<HTouchAction>::On("OnTouch", &HTouchAction::OnTouch);
}

}  // namespace VIrizuzu
