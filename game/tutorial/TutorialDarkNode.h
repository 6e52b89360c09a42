#pragma once
// The story tutorial's darkening overlay: four dark panels leave a hole over the control of the
// active step, with the step's tip, a finger pointing at the control and the step's line effect.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/ui/Widget.h"

namespace hm {
class Camera;
class SceneObject;
class UIBoxCollider;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ConfigStoryLine;
class SplineRenderer;

// Where the panels go around a box of `size` centred at `centre`, on a screen of w x h pixels.
struct DarkPanels {
  hm::Vector2 topScale, botScale, leftScale, rightScale;
  hm::Vector2 top, bot, left, right;
  static DarkPanels Around(hm::Vector2 size, hm::Vector2 centre, float w, float h);
  // The passive hint's narrower layout: both side panels one screen wide, no centre offset.
  static DarkPanels AroundForAssist(hm::Vector2 size, float w, float h);
  // Scales and places the four panels (a missing one is skipped).
  void Apply(const hm::Ref<hm::Transform>& topPanel, const hm::Ref<hm::Transform>& botPanel,
             const hm::Ref<hm::Transform>& leftPanel, const hm::Ref<hm::Transform>& rightPanel) const;
};

class TutorialDarkNode : public hm::Component {
 public:
  static constexpr float kTipMaxWidth = 450;
  static constexpr float kTipMaxHeight = 36;

  // Where a widget's centre lies once its pivot, turned from the side text, sits at the origin.
  static hm::Vector2 SideOffset(const std::string& side, const hm::Widget& widget);
  // Turns a finger holder so that a finger drawn pointing down points at `target`.
  static void PointAt(hm::Transform& holder, hm::Vector3 target);

  hm::Ref<hm::Transform> spOverTop, spOverBot, spOverLef, spOverRig;
  hm::Ref<hm::SceneObject> allCollider;
  hm::Ref<hm::Camera> mycamera;
  hm::Ref<hm::SceneObject> over;
  hm::Ref<hm::UILabel> lbTip;
  hm::Ref<hm::UISprite> bgTip;
  hm::Ref<hm::UISprite> spImage;
  hm::Ref<hm::Transform> goImage;
  hm::Ref<SplineRenderer> tutoEff;

  // The widget pivot that puts a widget on the named side of its target ("T", "BL", ...).
  static hm::Pivot SetPivot(const std::string& side);

  void ShowAnimTranferent(hm::UIBoxCollider& box);
  void TouchScreen(hm::UIBoxCollider* box);
  void ResetTouchScreen();
  void ShowTipInfo(const ConfigStoryLine& configStoryLine, const std::string& controlID, hm::UIBoxCollider& box);
  void HideTipInfo();
  void ShowEffectLine(const std::string& stepID);
  void UpdateLbInfo(const std::string& stepID);
  hm::Routine IEHideDardPlane(float seconds);
  void HideDarkPlane() {}
  void ResetAnimTranferent(hm::UIBoxCollider& /*box*/) {}

  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void SetOverRenderer(bool on);
};

}  // namespace VIrizuzu
