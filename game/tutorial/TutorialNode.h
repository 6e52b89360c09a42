#pragma once
// The scripted guide's bubbles: a finger and a tip sitting on one control, driven by a row of the
// tutorial table and ended by enough uses of the control (or a tap beside it once "touch to
// continue" shows). Variants count the invite-friend and sniper tutorials' own steps. Also the
// passive assist hint and the two buttons that allow a hint or a guide talk to show.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
class Transform;
class UIBoxCollider;
class UILabel;
class UISprite;
class Camera;
class ScaleTween;
}  // namespace hm

namespace VIrizuzu {

struct TutorialConfig;
class TutorialNodeOB;

class TutorialNode : public hm::Component {
 public:
  static constexpr float kDefaultZ = -2.9f;
  static constexpr std::int64_t kContinueDelaySeconds = 3;

  std::int32_t idControl = 0;
  std::shared_ptr<TutorialConfig> myconfig;
  bool isShowing = false;
  std::int32_t useCount = 0;
  std::int64_t useInSecond = 0;  // ms of the first press
  std::int64_t secondLive = 0;   // ms when shown
  float posZ = kDefaultZ;
  hm::Ref<hm::UIBoxCollider> targetCol;
  bool isOnMap = false;
  bool isEnd = false;
  std::int64_t timeShowNextBtn = 0;
  hm::Ref<TutorialNodeOB> tutorialNodeUI;
  std::int64_t timeTouchCont = 0;  // whole seconds: when "touch to continue" shows
  hm::Vector3 posShowBtnNext;

  virtual void UpdateByTutorial();
  virtual void ShowMe();
  virtual void SetIsTutorialPlay(bool v);
  virtual void EndShow();
  virtual void OnClick();
  virtual void OnPress();
  virtual void OnRelease();
  virtual void OnDrag(hm::Vector2 delta);
  // The toolkit's press message carries down (true) and up (false).
  void OnPressMessage(bool pressed) { pressed ? OnPress() : OnRelease(); }

  hm::Routine ShowMeDelay(float seconds);
  static void PauseAllZombie();
  static void ResumeAllZombie();

  // The screen point of the continue button for a side text, inset by half the button's size.
  static hm::Vector2 ContinuePoint(const std::string& side, hm::Vector2 screen, hm::Vector2 button);

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 protected:
  // The profile step this kind of bubble follows, and the one it advances.
  virtual std::int32_t& ProfileStep() const;
  virtual std::int32_t& Uses() { return useCount; }
  virtual bool& Ended() { return isEnd; }
  virtual bool Playing() const { return true; }
  virtual void AdvanceStep();
  // The control whose drags count instead of its taps.
  virtual std::int32_t DragControl() const { return 1; }
  bool Ignored() const;
  void Finish();
};

// The invite-friend tutorial's bubble: counts while that tutorial is active.
class TutorialNode2 : public TutorialNode {
 public:
  std::int32_t useCount2 = 0;
  bool isEnd2 = false;

  void SetIsTutorialPlay(bool v) override;

 protected:
  std::int32_t& ProfileStep() const override;
  std::int32_t& Uses() override { return useCount2; }
  bool& Ended() override { return isEnd2; }
  bool Playing() const override;
  void AdvanceStep() override;
};

// The sniper tutorial's bubble: its special control counts presses even while hidden.
class TutorialNodeSniper : public TutorialNode {
 public:
  static constexpr std::int32_t kSpecialControl = 211;
  std::int32_t useCount3 = 0;
  bool isEnd2 = false;

  void SetIsTutorialPlay(bool v) override;
  void OnPress() override;

 protected:
  std::int32_t& ProfileStep() const override;
  std::int32_t& Uses() override { return useCount3; }
  bool& Ended() override { return isEnd2; }
  void AdvanceStep() override;
  std::int32_t DragControl() const override { return kSpecialControl; }
};

// The bubble's overlay ("Prefab/UI/Tutorial/TutorialNodeOB"): dark panels round the control, tip,
// finger and the continue point.
class TutorialNodeOB : public hm::Component {
 public:
  hm::Ref<hm::UILabel> lbTip;
  hm::Ref<hm::UILabel> lbTouchToContinue;
  hm::Ref<hm::UISprite> spImange;
  hm::Ref<hm::Transform> goImange;
  hm::Ref<TutorialNode> tuto;
  hm::Ref<hm::Transform> spOverTop, spOverBot, spOverLef, spOverRig;
  hm::Ref<hm::SceneObject> allGo;
  hm::Ref<hm::SceneObject> allCollider;
  hm::Ref<hm::SceneObject> btnNext;
  hm::Ref<hm::ScaleTween> over;
  hm::Ref<hm::Camera> mycamera;

  void NextClick();
  void OnClick();
  void AutoHideFinger();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// A hint that darkens round its control at one step of the scripted tutorial; it takes no taps.
class TutorialAssist : public hm::Component {
 public:
  std::int32_t tutoStepShow = 0;
  float posZ = TutorialNode::kDefaultZ;
  hm::Ref<hm::SceneObject> goAssist;

  void Update() override;
  void OnDisable() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class TutorialAssistCanShow : public hm::Component {
 public:
  std::int32_t id = 0;
  void OnClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class TutorialStepCanShow : public hm::Component {
 public:
  std::int32_t idControlNPCNext = 0;
  void OnClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterTutorialBubbles();

}  // namespace VIrizuzu
