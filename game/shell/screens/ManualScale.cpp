/*
 * Adjusts screens drawn for one shape to the shape of the actual display. Awake measures the
 * screen once and Apply moves or shrinks the objects named in the template, choosing by width
 * divided by height. The two flags it leaves behind are read by other screens through the static
 * queries, which find this component by way of the screen manager. FitDesignWidth is a separate
 * path that a screen can call for its own children. Most adjustments skip a reference that is
 * empty, so a template may leave objects out.
 */
#include "game/shell/screens/ManualScale.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "game/shell/screens/GuiManager.h"
#include "engine/ui/Root.h"
#include "game/shell/screens/ShellLink.h"

namespace VIrizuzu {

namespace {
// Both numbers must match exactly; a display of the same proportions but another resolution does
// not count as notched.
constexpr int kNotchWidth = 2436;
constexpr int kNotchHeight = 1125;

void SetScale(const hm::Ref<hm::Transform>& t, hm::Vector3 scale) {
  if (t) t->SetLocalScale(scale);
}
void SetUniform(const hm::Ref<hm::Transform>& t, float s) { SetScale(t, {s, s, s}); }
// The shift is relative, so a second call adds to the first, unlike SetLocalX and SetLocalY, which
// can be repeated.
void MoveX(const hm::Ref<hm::Transform>& t, float dx) {
  if (!t) return;
  hm::Vector3 p = t->localPosition();
  p.x += dx;
  t->SetLocalPosition(p);
}
void SetLocalX(const hm::Ref<hm::Transform>& t, float x) {
  if (!t) return;
  hm::Vector3 p = t->localPosition();
  p.x = x;
  t->SetLocalPosition(p);
}
void SetLocalY(const hm::Ref<hm::Transform>& t, float y) {
  if (!t) return;
  hm::Vector3 p = t->localPosition();
  p.y = y;
  t->SetLocalPosition(p);
}
void SetUp(const hm::Ref<hm::Transform>& t, float ratio, float x, float y) {
  ManualScale::SetUpButton(t.Get(), ratio, x, y);
}

// The girl of a map corner: placed and shrunk, her back raised, her background enlarged and no
// longer stretched to the screen.
void LayOutGirl(const hm::Ref<hm::Transform>& girl, const hm::Ref<hm::Transform>& back,
                const hm::Ref<hm::Transform>& backBg) {
  // Without the girl, her back and background are left as they are too.
  if (!girl) return;
  girl->SetLocalPosition({-16, -68, girl->localPosition().z});
  SetUniform(girl, 0.8f);
  SetLocalY(back, 162);
  if (backBg) {
    SetUniform(backBg, 1.5f);
    if (auto* stretch = backBg->sceneObject()->GetComponent<hm::UIStretch>()) stretch->SetEnabled(false);
  }
}

// Tip objects by index: 0-2 and 4: 0.8; 3: 0.9; 5-13: 0.85; 14: 1; 15 and above: 0.9.
float TipScale(std::size_t index) {
  // Index 3 has to be tested first, or the next line would give it 0.8.
  if (index == 3) return 0.9f;
  if (index <= 4) return 0.8f;
  if (index <= 13) return 0.85f;
  if (index == 14) return 1.0f;
  return 0.9f;
}

void Grow(const hm::Ref<hm::UIBoxCollider>& collider, float widthFactor, float heightFactor) {
  if (hm::UIBoxCollider* c = collider.Get()) {
    // The size is multiplied in place: two passes with 1.5 would give 2.25 times the drawn height.
    c->size.x *= widthFactor;
    c->size.y *= heightFactor;
  }
}
}  // namespace

HM_REGISTER_COMPONENT(ManualScale)

namespace {
// The width the screens are drawn for.
constexpr float kDesignWidth = 1280.0f;

// Null while there is no screen manager or it has no ManualScale; both queries below then answer
// false.
const ManualScale* ScreenShape() {
  const GuiManager* gui = GuiManager::Existing();
  return gui ? gui->manualScale.Get() : nullptr;
}
}  // namespace

bool ManualScale::Notched() {
  const ManualScale* shape = ScreenShape();
  return shape && shape->isIphoneX;
}

bool ManualScale::Scaled() {
  const ManualScale* shape = ScreenShape();
  return shape && shape->isScale;
}

// The width in units when the height counts as 720. A 1024 by 768 display gives 720 * 1024 / 768 =
// 960; a height of zero falls back to the design width.
float ManualScale::UIWidth() {
  constexpr float kLines = 720.0f;
  const int h = hm::Screen::height();
  return h > 0 ? kLines * static_cast<float>(hm::Screen::width()) / static_cast<float>(h) : kDesignWidth;
}

// Capped at 1, so wider displays never enlarge a screen. The 960 units of a 1024 by 768 display
// give 0.75.
float ManualScale::DesignWidthRatio() { return std::min(1.0f, UIWidth() / kDesignWidth); }

// Shrinks the direct children towards the screen's origin, except those whose names are in keep.
// At a ratio of 0.75 a child at x 400 with scale 1 ends at x 300 with scale 0.75. It starts from
// the current values, so call it once per screen; a second call would shrink the children again.
void ManualScale::FitDesignWidth(hm::Transform& screen, std::initializer_list<std::string_view> keep) {
  const float ratio = DesignWidthRatio();
  if (ratio >= 1.0f) return;
  for (hm::Transform* child : screen.children()) {
    const std::string& name = child->sceneObject()->name();
    if (std::find(keep.begin(), keep.end(), name) != keep.end()) continue;
    const hm::Vector3 p = child->localPosition(), s = child->localScale();
    child->SetLocalPosition({p.x * ratio, p.y * ratio, p.z});
    child->SetLocalScale({s.x * ratio, s.y * ratio, s.z});
  }
}

void ManualScale::SetUpButton(hm::Transform* target, float ratio, float x, float y) {
  if (!target) return;
  const hm::Vector3 scale = target->localScale();
  target->SetLocalScale({ratio, ratio, scale.z});
  const hm::Vector3 p = target->localPosition();
  target->SetLocalPosition({x, y, p.z});
  // With both ends at the new ratio, a tween that plays cannot bring back the scale from the
  // template.
  if (auto* tween = target->sceneObject()->GetComponent<hm::ScaleTween>()) {
    tween->from = {ratio, ratio, 1};
    tween->to = {ratio, ratio, 1};
  }
  // The effect is switched off and its scales are also set to the ratio, so enabling it later
  // would not make the button jump to another size.
  if (auto* effect = target->sceneObject()->GetComponent<hm::UIButtonScale>()) {
    effect->SetEnabled(false);
    effect->hover = {ratio, ratio, 1};
    effect->pressed = {ratio, ratio, 1};
  }
}

void ManualScale::Awake() { Apply(hm::Screen::width(), hm::Screen::height()); }

void ManualScale::GrowTouchAreas() {
  for (const auto* c : {&collider_Back, &collider_Cash, &collider_Gold, &collider_Free}) Grow(*c, 1.0f, 1.5f);
  Grow(collider_Option, 1.25f, 1.25f);
}

// Meant to run once per loaded template, because the touch areas and the notch shifts build on
// current values. The shape tests are independent, not alternatives: a display passes through
// every branch whose condition it meets. The height check comes first to avoid dividing by zero.
void ManualScale::Apply(int width, int height) {
  if (height <= 0) return;
  const float r = static_cast<float>(width) / static_cast<float>(height);
  isScale = false;
  GrowTouchAreas();
  if (width == kNotchWidth && height == kNotchHeight) {
    isIphoneX = true;
    MoveX(bigMap_leftmenu, 60);
    MoveX(bigMap_rightmenu, -50);
    MoveX(bigMap_btnOption, -50);
  }
  if (r < kRatio43) {
    isScale = true;
    Apply43(r);
  }
  if (r < kRatioNarrow) {
    SetUp(remindLoginFB_popup, 0.85f, 120, 30);
    SetUp(remindLoginFB_npcGirl, 0.85f, -375, -300);
  }
  if (r > kRatioWide) SetUp(bgpatrick, 1.155f, 0, -95);
}

// Runs only for ratios below kRatio43; kRatioStPatrick then splits that range for the event
// screen.
void ManualScale::Apply43(float r) {
  for (const auto* t : {&Top, &TopRight, &TopLeft}) SetUniform(*t, 0.8f);
  LayOutGirl(NPCGirl, NPCGirl_Back, NPCGirl_Back_BG);
  LayOutGirl(NPCGirl_AR, NPCGirl_AR_Back, NPCGirl_AR_Back_BG);
  SetScale(menuBottom, {0.8f, 0.8f, 1});

  if (hm::SceneObject* chooser = ShellLink::LanguageChooser()) {
    goLangChoose = chooser->transform();
    SetScale(goLangChoose, {0.85f, 0.85f, 1});
    // A child that is not found leaves the reference empty, and the setters below skip it.
    goLangChoose_Back = goLangChoose->Find("Back");
    goLangChoose_btnBack = goLangChoose->Find("0btnBack");
    SetScale(goLangChoose_Back, {1.1f, 1.2f, 1});
    SetLocalY(goLangChoose_btnBack, -240);
  }
  ApplyLoadingTips();

  SetUp(btnExitStPatrick, 0.8f, 29, 281);
  // Both branches set the grid and the frankenstein objects, but the token and the time are placed
  // only in the narrower one and otherwise keep their template position.
  if (r > kRatioStPatrick) {
    SetUp(StPatrickRankGrid, 0.95f, 183, -90);
    SetLocalX(StPatrickBtnInfo, 420);
    SetUp(frankenstein_pic, 0.85f, 0, 60);
    SetUp(frankenstein_reward, 0.85f, 0, -7);
  } else {
    SetUp(StPatrickRankGrid, 0.87f, 158, -100);
    SetUp(StPatrickToken, 1.0f, 0, 160);
    SetUp(StPatrickTime, 1.0f, 0, 20);
    if (StPatrickBtnInfo) StPatrickBtnInfo->SetLocalPosition({370, 144, StPatrickBtnInfo->localPosition().z});
    SetUp(frankenstein_pic, 0.8f, 0, 60);
    SetUp(frankenstein_reward, 0.75f, 0, -15);
  }
}

void ManualScale::ApplyLoadingTips() {
  const std::vector<hm::SceneObject*> tips = ShellLink::LoadingTips();
  for (std::size_t i = 0; i < tips.size(); ++i) {
    // Empty entries are skipped but still use up their index, since the scale depends on a tip's
    // place in the list.
    if (!tips[i]) continue;
    const float s = TipScale(i);
    tips[i]->transform()->SetLocalScale({s, s, 1});
  }
}

void ManualScale::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // All entries of a braced list must share the type of the first pair, which is why the colliders
  // need a loop of their own. A new reference must be added here to be filled from the template.
  for (auto [key, ref] : {std::pair{"Back", &Back}, {"Top", &Top}, {"TopRight", &TopRight}, {"TopLeft", &TopLeft},
                          {"NPCGirl", &NPCGirl}, {"NPCGirl_Back", &NPCGirl_Back}, {"NPCGirl_Back_BG", &NPCGirl_Back_BG},
                          {"NPCGirl_Pic", &NPCGirl_Pic}, {"NPCGirl_AR", &NPCGirl_AR}, {"NPCGirl_AR_Back", &NPCGirl_AR_Back},
                          {"NPCGirl_AR_Back_BG", &NPCGirl_AR_Back_BG}, {"NPCGirl_AR_Pic", &NPCGirl_AR_Pic},
                          {"menuBottom", &menuBottom}, {"bigMap_leftmenu", &bigMap_leftmenu},
                          {"bigMap_rightmenu", &bigMap_rightmenu}, {"bigMap_btnOption", &bigMap_btnOption},
                          {"StPatrickRankGrid", &StPatrickRankGrid}, {"StPatrickBtnInfo", &StPatrickBtnInfo},
                          {"StPatrickToken", &StPatrickToken}, {"StPatrickTime", &StPatrickTime},
                          {"btnExitStPatrick", &btnExitStPatrick}, {"bgpatrick", &bgpatrick},
                          {"frankenstein_pic", &frankenstein_pic}, {"frankenstein_reward", &frankenstein_reward},
                          {"remindLoginFB_popup", &remindLoginFB_popup},
                          {"remindLoginFB_npcGirl", &remindLoginFB_npcGirl}}) {
    hm::ReadRef(props, key, ctx, *ref);
  }
  for (auto [key, ref] : {std::pair{"collider_Back", &collider_Back}, {"collider_Cash", &collider_Cash},
                          {"collider_Gold", &collider_Gold}, {"collider_Free", &collider_Free},
                          {"collider_Option", &collider_Option}}) {
    hm::ReadRef(props, key, ctx, *ref);
  }
}

}  // namespace VIrizuzu
