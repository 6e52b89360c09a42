#pragma once
// A full-width tap panel: it shows a text and runs an action when touched.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/framework/SingletonMono.h"

namespace hm {
class UILabel;
}

namespace VIrizuzu {

class HTouchAction : public GFramework::SingletonMono<HTouchAction> {
 public:
  static constexpr hm::Vector3 showPos{0.0f, 0.0f, -800.0f};
  static constexpr hm::Vector3 hidePos{0.0f, 1000.0f, -800.0f};

  hm::Ref<hm::UILabel> txt;
  std::function<void()> action;

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void Init() {}
  void Show(const std::string& text, std::function<void()> newAction);
  void Hide();
  // The panel's touch: hides, then runs the action (which stays set).
  void OnTouch();
};

void RegisterTouchAction();

}  // namespace VIrizuzu
