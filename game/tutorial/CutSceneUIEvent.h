#pragma once
// The cut-scene screen: letterbox bars, the skip button, the mission's description typed in and
// the transparent layer that flashes between two camera moves.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class CutSceneUIEvent : public hm::Component {
 public:
  static constexpr int kDescriptionCharsPerSecond = 20;

  hm::Ref<hm::SceneObject> Black, Skipbtn, Transparent;
  hm::Ref<hm::UILabel> Discription, txtSkip;
  hm::Tween tweenalpha;
  bool isforward = true;

  void Init();
  void SetCutSceneDes(const std::string& des);
  void StartTransparent() { OpenTransparent(0, 1, true); }
  void OpenTransparent(float from, float to, bool forward);
  void TransparentDone();
  void HideCutSceneUI();
  void SkipCutScene() {}

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
