#pragma once
// Counts clicks on its object (the UI camera's "OnClick") and shows the count: `label` gets `text`
// with "{n}" replaced by the count, and the widget of the object's button (or the object's own
// widget) takes `clickedColor` as its colour from the first click on; an AudioSource on the object
// plays its clip.
// Template properties: "label" ({"ref": path}), "text", "clickedColor".
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

namespace hm {

class UILabel;

class UIClickCounter : public Component {
 public:
  Ref<UILabel> label;
  std::string text = "Clicked {n}";
  std::optional<Color> clickedColor;

  int count() const { return count_; }
  void OnClick();
  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  int count_ = 0;
};

}  // namespace hm
