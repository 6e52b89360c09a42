#pragma once
// A frame with an arrow and a label over any target; tapping it taps the target. The UI root holds
// one (GuiManager::highlightNode), shown over one target at a time.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace hm {
class SceneObject;
class Transform;
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class SplineRenderer;

class HighlightNode : public hm::Component {
 public:
  enum HighlightDirection : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  // The frame: a line frame (SplineRenderer) or a sliced sprite on this object.
  hm::Ref<hm::SceneObject> highlight;
  hm::Ref<hm::UISprite> arrow;
  hm::Ref<hm::UILabel> text;
  hm::Ref<hm::UISprite> textbg;
  hm::Ref<hm::UIBoxCollider> btncollier;
  hm::Ref<hm::Transform> bg;
  hm::Ref<hm::SceneObject> curtarget;

  // Every direction draws the arrow and label below the frame.
  void Show(hm::SceneObject* target, float x, float y, float z, HighlightDirection direction, const std::string& label);
  void Hide();
  void OnNodeClick();
  void None() {}

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  hm::Routine ClickTargetAtEndOfFrame();
};

}  // namespace VIrizuzu
