/*
 * Shows bubbles over controls and moves the profile's tutorial steps on as the controls are used.
 * ShowMe fills an overlay from the config row, input handlers count uses, and Update compares the
 * count with the row's limit. EndShow then advances the step before Finish hands back the overlay
 * and destroys the node. The variants keep this path but swap in their own step, counter and
 * flags. Assist hints stand apart: they poll the first-game step and a list of allowed steps.
 */
#include "game/tutorial/TutorialNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigTutorial.h"
#include "game/map/MapZoom.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/TutorialDarkNode.h"
#include "game/tutorial/TweenTextMatrix.h"

namespace VIrizuzu {
namespace {

constexpr const char* kAssistPath = "Prefab/UI/Tutorial/TutorialAssistNodeOB";

std::int64_t NowSeconds() { return HUtil::GetNumberOfSecondsFromMilestone(); }
std::int64_t NowMs() { return HUtil::GetNumberOfMiliSecondsFromMilestone(); }

// Refers straight into the live profile, so ++ on the result changes the stored step. Without an
// HSystem it refers to one static shared by all the step fields, so callers need no null check.
std::int32_t& StepOf(std::int32_t DataNetworkTransfer::UserData::*field) {
  static std::int32_t none = 0;
  HSystem* sys = HSystem::Existing();
  return sys ? sys->userData.*field : none;
}

void SetShown(hm::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

void LayPanels(TutorialNodeOB& ob, const hm::UIBoxCollider& box) {
  DarkPanels::Around({box.size.x, box.size.y}, {box.center.x, box.center.y}, static_cast<float>(hm::Screen::width()),
                     static_cast<float>(hm::Screen::height()))
      .Apply(ob.spOverTop, ob.spOverBot, ob.spOverLef, ob.spOverRig);
}

// The first-game step after one more bubble, with the jump at the end of phase one; true once the
// tutorial is over.
bool AdvanceFirstGame() {
  std::int32_t& step = StepOf(&DataNetworkTransfer::UserData::tutorialStep);
  ++step;
  // With EndPhaseOne() at 10 and EndStep() at 20, step 10 becomes 11, jumps to 20 and returns
  // true; step 4 becomes 5 and returns false.
  if (step == HTutorialManager::EndPhaseOne() + 1) step = HTutorialManager::EndStep();
  if (step < HTutorialManager::EndStep()) return false;
  HTutorialManager::isTutorialPlay = false;
  PinchZoom::AfterTutorial();
  return true;
}

hm::SceneObject* LockBlocker() {
  return GuiManager::IsInstanceValid() ? GuiManager::instance()->lockAllControl.Get() : nullptr;
}

}  // namespace

// ---- bubble ----

std::int32_t& TutorialNode::ProfileStep() const { return StepOf(&DataNetworkTransfer::UserData::tutorialStep); }

// At profile step 4 a row for step 5 drops its input, while rows for steps 4 and 3 count it.
// Without a row nothing is dropped.
bool TutorialNode::Ignored() const { return myconfig && ProfileStep() < myconfig->step; }

// L and B give -1, R and T give 1, neither gives the middle; L wins over R and B over T. On a 1280
// by 720 screen with a 200 by 80 button, "RB" gives x = 640 + 640 - 100 = 1180 and y = 360 - 360 +
// 40 = 40.
hm::Vector2 TutorialNode::ContinuePoint(const std::string& side, hm::Vector2 screen, hm::Vector2 button) {
  const float gx = side.find('L') != std::string::npos ? -1.0f : side.find('R') != std::string::npos ? 1.0f : 0.0f;
  const float gy = side.find('B') != std::string::npos ? -1.0f : side.find('T') != std::string::npos ? 1.0f : 0.0f;
  const float halfW = static_cast<float>(static_cast<int>(screen.x) / 2);
  const float halfH = static_cast<float>(static_cast<int>(screen.y) / 2);
  return {halfW + gx * halfW - gx * button.x / 2, halfH + gy * halfH - gy * button.y / 2};
}

hm::Routine TutorialNode::ShowMeDelay(float seconds) {
  co_await hm::WaitSeconds{seconds};
  ShowMe();
}

// A delayed row passes through here twice: first to start the routine, then to build the bubble.
// isShowing is already true during the wait, but Update does nothing until the overlay exists. A
// call with a live overlay skips creation and refills it.
void TutorialNode::ShowMe() {
  isShowing = true;
  if (myconfig && myconfig->delay != 0) {
    const float delay = myconfig->delay;
    myconfig->delay = 0;  // a second showing of this row is immediate
    StartRoutine(ShowMeDelay(delay));
    return;
  }
  if (!tutorialNodeUI) {
    hm::SceneObject* made = HTutorialManager::CreateTutorialNodeOB();
    TutorialNodeOB* ob = made ? made->GetComponent<TutorialNodeOB>() : nullptr;
    if (!ob) {
      hm::LogError("tutorial: no bubble overlay for control " + std::to_string(idControl));
      return;
    }
    timeShowNextBtn = NowSeconds();
    if (GuiManager::IsInstanceValid()) {
      if (hm::Transform* ui = GuiManager::instance()->screenParent()) made->transform()->SetParent(ui, true);
    }
    made->transform()->SetLocalScale(hm::Vector3::One());
    made->SetName("tutorialNodeOB " + std::to_string(idControl));
    hm::Vector3 at = transform()->position();
    at.z = posZ;
    made->transform()->SetPosition(at);
    ob->tuto = this;
    tutorialNodeUI = ob;
  }
  TutorialNodeOB& ob = *tutorialNodeUI;
  if (hm::SceneObject* blocker = LockBlocker()) blocker->SetActive(false);  // the bubble's panels block instead
  // Shrunk to nothing but kept, as its position still anchors the continue label below.
  if (ob.btnNext) ob.btnNext->transform()->SetLocalScale(hm::Vector3::Zero());
  const TutorialConfig row = myconfig ? *myconfig : TutorialConfig{};
  if (hm::UISprite* finger = ob.spImange.Get()) {
    if (row.image.empty()) {
      finger->SetAlpha(0);
    } else {
      finger->SetSpriteName(row.image);
      finger->MakePixelPerfect();
    }
  }
  if (hm::UILabel* tip = ob.lbTip.Get()) {
    tip->SetText(row.stringTip);
    const hm::Vector2 o = TutorialDarkNode::SideOffset(row.sideText, *tip);
    const hm::Vector2 k = row.step == 12 ? hm::Vector2{1.2f, 2.4f} : hm::Vector2{1.5f, 2.0f};
    tip->transform()->SetLocalPosition({o.x * k.x, o.y * k.y, -0.02f});
  }
  if (ob.spImange && ob.goImange) {
    const hm::Vector2 o = TutorialDarkNode::SideOffset(row.sideFinger, *ob.spImange);
    const float k = row.step == 8 || row.step == 9 ? 1.4f : 2.0f;
    ob.goImange->SetLocalPosition({o.x * k, o.y * k, -0.01f});
    ob.spImange->transform()->SetLocalPosition({});
    TutorialDarkNode::PointAt(*ob.goImange, transform()->position());
  }
  useCount = 0;
  useInSecond = 0;
  secondLive = NowMs();
  if (!targetCol) targetCol = sceneObject()->GetComponent<hm::UIBoxCollider>();
  if (const hm::UIBoxCollider* box = targetCol.Get()) {
    LayPanels(ob, *box);
    if (hm::ScaleTween* frame = ob.over.Get()) {
      frame->transform()->SetLocalPosition({});
      // A collider of 144 by 60 gives a frame scale of 70 by 30: 144 * 700 / 160 / 9 and 60 * 300
      // / 60 / 10.
      frame->to = {box->size.x * 700 / 160 / 9, box->size.y * 300 / 60 / 10, 1};
      frame->ResetToBeginning();
      frame->PlayForward();
    }
  }
  // Finish tests isPause again to resume, so the row's value must stay the same while the bubble
  // is up.
  if (row.isPause == 1) PauseAllZombie();
  if (row.isShowNext == 1 && ob.btnNext) {
    const hm::UIBoxCollider* buttonBox = ob.btnNext->GetComponent<hm::UIBoxCollider>();
    const hm::Vector2 size = buttonBox ? hm::Vector2{buttonBox->size.x, buttonBox->size.y} : hm::Vector2{};
    const hm::Vector2 point = ContinuePoint(
        row.sideBtnNext, {static_cast<float>(hm::Screen::width()), static_cast<float>(hm::Screen::height())}, size);
    // ContinuePoint works in screen pixels, so the overlay's UI camera turns the point into a
    // world position. The depth is replaced next, and only then is the position stored for the
    // label.
    if (const hm::UICamera* camera = hm::UICamera::FindFor(*ob.sceneObject())) {
      ob.btnNext->transform()->SetPosition(camera->ScreenToWorld(point));
    }
    hm::Vector3 local = ob.btnNext->transform()->localPosition();
    local.z = -0.02f;
    ob.btnNext->transform()->SetLocalPosition(local);
    posShowBtnNext = ob.btnNext->transform()->position();
    ob.AutoHideFinger();
    if (ob.lbTouchToContinue) ob.lbTouchToContinue->transform()->SetPosition(posShowBtnNext);
    // Whole seconds meet a strict test in UpdateByTutorial: for a bubble shown at 1000 this is
    // 1003, and the label appears at 1004.
    timeTouchCont = NowSeconds() + kContinueDelaySeconds;
  }
  if (ob.lbTouchToContinue) SetShown(ob.lbTouchToContinue->sceneObject(), false);
  SetIsTutorialPlay(true);
  if (HSystem* sys = HSystem::Existing()) sys->autoPlay().CheckNewAction();
}

void TutorialNode::Update() {
  if (isShowing && tutorialNodeUI) UpdateByTutorial();
}

// A use limit of 0 means that uses don't end the bubble, which leaves it to a direct EndShow call
// such as those in TutorialNodeOB. Ended() is set before EndShow so that another Update, before
// the node is gone, can't end it again.
void TutorialNode::UpdateByTutorial() {
  if (!myconfig || !Playing()) return;
  if (myconfig->useCount != 0 && Uses() >= myconfig->useCount && !Ended()) {
    Ended() = true;
    EndShow();
    return;
  }
  if (myconfig->isShowNext == 1 && timeTouchCont < NowSeconds() && tutorialNodeUI &&
      tutorialNodeUI->lbTouchToContinue) {
    SetShown(tutorialNodeUI->lbTouchToContinue->sceneObject(), true);
  }
}

void TutorialNode::SetIsTutorialPlay(bool v) { HTutorialManager::isTutorialPlay = v; }

void TutorialNode::AdvanceStep() {
  // The last bubble gives the controls back; between bubbles they stay blocked.
  const bool over = AdvanceFirstGame();
  if (hm::SceneObject* blocker = LockBlocker()) blocker->SetActive(!over);
}

// Finish clears isShowing, so a second call does nothing and the step moves on once per bubble,
// even if a tap and the use limit meet in one frame.
void TutorialNode::EndShow() {
  if (!isShowing) return;
  AdvanceStep();
  Finish();
}

// Leaves the profile step alone, as EndShow has already advanced it. The overlay loses its link to
// this node before it goes back to HTutorialManager, so a late tap on it can't reach a node about
// to be destroyed.
void TutorialNode::Finish() {
  isShowing = false;
  if (myconfig && myconfig->isPause == 1) ResumeAllZombie();
  if (TutorialNodeOB* ob = tutorialNodeUI.Get()) {
    ob->tuto = nullptr;
    HTutorialManager::FreeTutorialNodeOB(ob->transform());
  }
  tutorialNodeUI = nullptr;
  // End of frame: the handler that ended it is still running on it.
  world()->Destroy(this);
}

// OnRelease counts as well, so a tap that delivers both a release and a click adds two uses. Both
// leave out the drag control, whose uses come from OnDrag.
void TutorialNode::OnClick() {
  if (Ignored()) return;
  if (isShowing && idControl != DragControl()) ++Uses();
}

void TutorialNode::OnPress() {
  if (Ignored()) return;
  if (isShowing && idControl != DragControl() && useInSecond == 0) useInSecond = NowMs();
}

void TutorialNode::OnRelease() {
  if (Ignored()) return;
  if (isShowing && idControl != DragControl()) ++Uses();
}

// The squared length must reach 1e-10, a move of 0.00001, so messages without movement don't
// count. Each message that passes is one use, so a single long drag can add many.
void TutorialNode::OnDrag(hm::Vector2 delta) {
  if (Ignored()) return;
  if (isShowing && delta.x * delta.x + delta.y * delta.y >= 1e-10f && idControl == DragControl()) ++Uses();
}

void TutorialNode::PauseAllZombie() {
  HTutorialManager::isSlowMotion = true;
  INode::PauseAllZombie();
}

void TutorialNode::ResumeAllZombie() {
  HTutorialManager::isSlowMotion = false;
  INode::ResumeAllZombie();
}

void TutorialNode::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  idControl = props.value("idControl", idControl);
  posZ = props.value("posZ", posZ);
  isOnMap = props.value("isOnMap", isOnMap);
  hm::ReadRef(props, "targetCol", ctx, targetCol);
}

// ---- invite-friend and sniper variants ----

std::int32_t& TutorialNode2::ProfileStep() const { return StepOf(&DataNetworkTransfer::UserData::tutorialStep2); }
// While this is false, taps still add to useCount2, but UpdateByTutorial returns early, so neither
// the limit nor the continue label takes effect.
bool TutorialNode2::Playing() const { return HTutorialManager::isActiveTutorial2; }
void TutorialNode2::SetIsTutorialPlay(bool v) { HTutorialManager::isTutorialPlay2 = v; }

void TutorialNode2::AdvanceStep() {
  if (hm::SceneObject* blocker = LockBlocker()) blocker->SetActive(true);
  ++ProfileStep();
}

std::int32_t& TutorialNodeSniper::ProfileStep() const { return StepOf(&DataNetworkTransfer::UserData::tutorialStep3); }
void TutorialNodeSniper::SetIsTutorialPlay(bool v) { HTutorialManager::isTutorialPlay3 = v; }

void TutorialNodeSniper::AdvanceStep() {
  HTutorialManager::LockAllControl(true);
  ++ProfileStep();
}

// While hidden, a press counts on any control; while shown, it counts on control 211 alone, and
// others just record their first press. ShowMe doesn't clear useCount3, so early presses go
// towards the limit: with a limit of 1, one of them ends the bubble on the first Update after it
// is shown.
void TutorialNodeSniper::OnPress() {
  if (Ignored()) return;
  if (!isShowing || idControl == kSpecialControl) ++Uses();
  else if (useInSecond == 0) useInSecond = NowMs();
}

// ---- overlay ----

void TutorialNodeOB::NextClick() {
  // With a bubble attached, the node does all the work. An overlay without one moves the
  // first-game step itself, lifts the blocker if that was the last step, and destroys its own
  // object.
  if (TutorialNode* node = tuto.Get()) return node->EndShow();
  if (AdvanceFirstGame()) {
    if (hm::SceneObject* blocker = LockBlocker()) blocker->SetActive(false);
  }
  world()->Destroy(sceneObject());
}

void TutorialNodeOB::OnClick() {
  const hm::SceneObject* touched = hm::UICamera::hoveredObject();
  // The continue label must be showing first, so a row without isShowNext can't be ended this way.
  // The panels are then matched by object name, which ties the strings below to the overlay's
  // template.
  if (!touched || !tuto || !lbTouchToContinue || !lbTouchToContinue->sceneObject()->activeSelf()) return;
  const std::string& name = touched->name();
  if (name == "OverBot" || name == "OverLeft" || name == "OverRight" || name == "OverTop") tuto->EndShow();
}

// At step 1 the finger gets no timer. At other steps a repeated call sets the existing timer again
// instead of adding another. ShowMe tests spImange before using it, so a missing finger is
// skipped.
void TutorialNodeOB::AutoHideFinger() {
  if (!spImange || StepOf(&DataNetworkTransfer::UserData::tutorialStep) == 1) return;
  hm::SceneObject* finger = spImange->sceneObject();
  DestroyIgnoreTimeScale* timer = finger->GetComponent<DestroyIgnoreTimeScale>();
  if (!timer) timer = finger->AddComponent<DestroyIgnoreTimeScale>();
  timer->SetupTime(4);
}

void TutorialNodeOB::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbTip", ctx, lbTip);
  hm::ReadRef(props, "lbTouchToContinue", ctx, lbTouchToContinue);
  hm::ReadRef(props, "spImange", ctx, spImange);
  hm::ReadRef(props, "goImange", ctx, goImange);
  hm::ReadRef(props, "spOverTop", ctx, spOverTop);
  hm::ReadRef(props, "spOverBot", ctx, spOverBot);
  hm::ReadRef(props, "spOverLef", ctx, spOverLef);
  hm::ReadRef(props, "spOverRig", ctx, spOverRig);
  hm::ReadRef(props, "allGo", ctx, allGo);
  hm::ReadRef(props, "allCollider", ctx, allCollider);
  hm::ReadRef(props, "btnNext", ctx, btnNext);
  hm::ReadRef(props, "over", ctx, over);
  hm::ReadRef(props, "mycamera", ctx, mycamera);
}

// ---- assist hint ----

void TutorialAssist::Update() {
  const std::int32_t step = StepOf(&DataNetworkTransfer::UserData::tutorialStep);
  const auto& allowed = HTutorialManager::tutoAssistCanShow;
  // Polled each frame: the step must match, be in the allowed list and have no hint yet. Without
  // the goAssist test a new hint would be made every frame.
  if (step != tutoStepShow || goAssist || std::find(allowed.begin(), allowed.end(), step) == allowed.end()) return;
  const auto source = hm::Template::Load(kAssistPath);
  if (!source) {
    hm::LogError("tutorial: assist hint template missing: " + std::string(kAssistPath));
    tutoStepShow = -1;  // logged once
    return;
  }
  hm::Transform* parent = GuiManager::IsInstanceValid() ? GuiManager::instance()->screenParent() : nullptr;
  hm::SceneObject* hint = source->Instantiate(*world(), parent);
  goAssist = hint;
  TutorialNodeOB* ob = hint->GetComponent<TutorialNodeOB>();
  if (ob) ob->SetEnabled(false);  // the hint takes no taps
  hint->transform()->SetLocalScale(hm::Vector3::One());
  hm::Vector3 at = transform()->position();
  at.z = posZ;
  hint->transform()->SetPosition(at);
  // Cancels the hint's own offset: a hint at local x 300, y -120 gives its camera x -300, y 120.
  if (ob && ob->mycamera) ob->mycamera->transform()->SetLocalPosition(-hint->transform()->localPosition());
  const hm::UIBoxCollider* box = sceneObject()->GetComponent<hm::UIBoxCollider>();
  if (!ob || !box) return;
  DarkPanels::AroundForAssist({box->size.x, box->size.y}, static_cast<float>(hm::Screen::width()),
                              static_cast<float>(hm::Screen::height()))
      .Apply(ob->spOverTop, ob->spOverBot, ob->spOverLef, ob->spOverRig);
}

// Update doesn't take a hint down when the step moves on; this does. Clearing goAssist lets Update
// build a new one if the component is enabled again at the same step.
void TutorialAssist::OnDisable() {
  if (hm::SceneObject* hint = goAssist.Get()) hm::DestroyImmediate(hint);
  goAssist = nullptr;
}

void TutorialAssist::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  tutoStepShow = props.value("tutoStepShow", tutoStepShow);
  posZ = props.value("posZ", posZ);
}

void TutorialAssistCanShow::OnClick() {
  // A click at another step is dropped, so it can't allow the hint in advance.
  if (StepOf(&DataNetworkTransfer::UserData::tutorialStep) == id) HTutorialManager::AddTutoAssistShow(id);
}

void TutorialAssistCanShow::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  id = props.value("id", id);
}

void TutorialStepCanShow::OnClick() { HTutorialManager::AddIDNpcNext(idControlNPCNext); }

void TutorialStepCanShow::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  idControlNPCNext = props.value("idControlNPCNext", idControlNPCNext);
}

// The bubble messages are bound once, on the base class. Its handlers are virtual, so a call
// through that binding reaches an override such as TutorialNodeSniper::OnPress. TutorialAssist
// gets no message, as it only polls.
void RegisterTutorialBubbles() {
  hm::ComponentRegistry::Register<TutorialNode>("TutorialNode");
  hm::ComponentRegistry::Register<TutorialNode2>("TutorialNode2");
  hm::ComponentRegistry::Register<TutorialNodeSniper>("TutorialNodeSniper");
  hm::ComponentRegistry::Register<TutorialNodeOB>("TutorialNodeOB");
  hm::ComponentRegistry::Register<TutorialAssist>("TutorialAssist");
  hm::ComponentRegistry::Register<TutorialAssistCanShow>("TutorialAssistCanShow");
  hm::ComponentRegistry::Register<TutorialStepCanShow>("TutorialStepCanShow");
  hm::Messages<TutorialNode>::On("OnClick", &TutorialNode::OnClick);
  hm::Messages<TutorialNode>::On("OnPress", &TutorialNode::OnPressMessage);
  hm::Messages<TutorialNode>::On("OnDrag", &TutorialNode::OnDrag);
  hm::Messages<TutorialNodeOB>::On("NextClick", &TutorialNodeOB::NextClick);
  hm::Messages<TutorialNodeOB>::On("OnClick", &TutorialNodeOB::OnClick);
  hm::Messages<TutorialAssistCanShow>::On("OnClick", &TutorialAssistCanShow::OnClick);
  hm::Messages<TutorialStepCanShow>::On("OnClick", &TutorialStepCanShow::OnClick);
}

}  // namespace VIrizuzu
