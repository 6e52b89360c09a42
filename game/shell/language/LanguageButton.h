#pragma once
// A button of the title screen's language chooser: a click opens the chooser, or picks or accepts.
#include "engine/core/Component.h"

namespace VIrizuzu {

class LanguageButton : public hm::Component {
 public:
  bool opensChooser = false;
  void OnClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();
};

}  // namespace VIrizuzu
