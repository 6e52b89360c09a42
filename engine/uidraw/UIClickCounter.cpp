/*
 * Turns each click into a higher count and pushes the new state out to a label, to colours and to
 * a sound. Only the count always changes: a target that is not set or not on the object is passed
 * over.
 */
#include "engine/uidraw/UIClickCounter.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/Widget.h"

namespace hm {

void UIClickCounter::OnClick() {
  ++count_;
  // Works on a copy, so `text` keeps its "{n}" for the next click. Only the first "{n}" is
  // replaced: at count 3, "Clicked {n}" shows "Clicked 3".
  std::string shown = text;
  if (const auto at = shown.find("{n}"); at != std::string::npos) shown.replace(at, 3, std::to_string(count_));
  if (UILabel* l = label.Get()) l->SetText(shown);
  if (clickedColor) {
    if (UIButton* button = sceneObject()->GetComponent<UIButton>()) {
      button->defaultColor = *clickedColor;
      button->hover = *clickedColor;
    }
    if (Widget* w = sceneObject()->GetComponent<Widget>()) w->SetColor(*clickedColor);
  }
  if (AudioSource* sound = sceneObject()->GetComponent<AudioSource>()) sound->Play();
  LogInfo("UIClickCounter: '" + name() + "' clicked " + std::to_string(count_) + " time(s)");
}

void UIClickCounter::RemapRefs(const RefRemap& remap) { label = remap.Map(label); }

void UIClickCounter::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  ReadRef(props, "label", ctx, label);
  // A missing or non-string value leaves the default pattern in place.
  if (auto it = props.find("text"); it != props.end() && it->is_string()) text = it->get<std::string>();
  if (auto c = ReadColor(props, "clickedColor")) clickedColor = *c;
}

}  // namespace hm
