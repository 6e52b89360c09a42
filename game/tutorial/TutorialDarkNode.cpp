/*
 * Turns a control's collider box and a step's config rows into positions: the panels by arithmetic
 * on box and screen size, the finger from a side text, the tip and the line effect from the effect
 * table. The references come from the template through ReadProperties, and a missing one mostly
 * just skips its part. ShowTipInfo sets the text, places the finger and ends in UpdateLbInfo,
 * which fixes the label's size before it moves the tip. TouchScreen and ResetTouchScreen work
 * apart from the tip, so a step has to undo both.
 */
#include "game/tutorial/TutorialDarkNode.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigTutorial.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/screens/GuiManager.h"
#include "game/zombies/route/SplineComponents.h"

namespace VIrizuzu {
namespace {

constexpr float kOverlayZ = -2.9f;
// Screen pixels the tip and its background keep from the screen's edges.
constexpr float kTipEdge = 24.0f;

// A tip beside a control near an edge slides along until its whole text is on the screen.
void KeepTipOnScreen(hm::UILabel& tip) {
  const hm::UICamera* camera = hm::UICamera::FindFor(*tip.sceneObject());
  hm::Transform& t = *tip.transform();
  const hm::Rect r = tip.localRect();
  if (!camera || r.width <= 0) return;
  const float left = camera->WorldToScreen(t.TransformPoint({r.xMin(), 0, 0})).x;
  const float right = camera->WorldToScreen(t.TransformPoint({r.xMax(), 0, 0})).x;
  // Screen pixels per label unit, measured across the label itself so that camera and parent
  // scales are included: 300 units spanning 600 pixels give 2.
  const float perUnit = (right - left) / r.width;
  if (perUnit <= 0) return;
  const float screen = static_cast<float>(hm::Screen::width());
  float shift = 0;
  if (right > screen - kTipEdge) shift = screen - kTipEdge - right;
  // The left edge is tested last, on the shifted value, so a tip too wide for the screen keeps its
  // beginning visible. On a 1000 pixel screen a tip from 700 to 1010 shifts by 976 - 1010 = -34.
  if (left + shift < kTipEdge) shift = kTipEdge - left;
  if (shift == 0) return;
  hm::Vector3 at = t.localPosition();
  // Dividing by perUnit gives label units; the label's own scale turns them into the parent's
  // units, in which localPosition is measured.
  at.x += shift / perUnit * t.localScale().x;
  t.SetLocalPosition(at);
}

std::shared_ptr<TutorialEffectConfig> EffectRow(const std::string& stepID) {
  const auto table = ConfigManager::instance().configTutorialEffect();
  return table ? table->GetConfigByStoryID(stepID) : nullptr;
}

void Place(const hm::Ref<hm::Transform>& t, hm::Vector2 scale, hm::Vector2 at) {
  if (!t) return;
  t->SetLocalScale({scale.x, scale.y, 1});
  t->SetLocalPosition({at.x, at.y, 0});
}

}  // namespace

// Each offset is half the box plus half the panel, so the panel's inner edge touches the box,
// taking a panel as one unit large and centred. With a box 100 high and h = 600, top lies at (100
// + 1200) / 2 = 650 and reaches 600 down, to 50, the box's upper edge.
DarkPanels DarkPanels::AroundForAssist(hm::Vector2 size, float w, float h) {
  DarkPanels p;
  p.topScale = p.botScale = {2 * w, 2 * h};
  p.leftScale = p.rightScale = {w, 2 * h};
  p.top = {0, (size.y + 2 * h) / 2};
  p.bot = {0, -(size.y + 2 * h) / 2};
  p.left = {-(size.x + w) / 2, 0};
  p.right = {(size.x + w) / 2, 0};
  return p;
}

void DarkPanels::Apply(const hm::Ref<hm::Transform>& topPanel, const hm::Ref<hm::Transform>& botPanel,
                       const hm::Ref<hm::Transform>& leftPanel, const hm::Ref<hm::Transform>& rightPanel) const {
  Place(topPanel, topScale, top);
  Place(botPanel, botScale, bot);
  Place(leftPanel, leftScale, left);
  Place(rightPanel, rightScale, right);
}

hm::Vector2 TutorialDarkNode::SideOffset(const std::string& side, const hm::Widget& widget) {
  const hm::Vector2 po = hm::PivotOffset(SetPivot(side));
  return {(0.5f - po.x) * static_cast<float>(widget.width()), (0.5f - po.y) * static_cast<float>(widget.height())};
}

// acos yields only 0 to 180 degrees, so the sign of dir.x picks the turning direction. A holder
// straight below the target gets 0, one straight to its right gets 90. With both at the same x and
// y the length is zero, and the test avoids dividing by it.
void TutorialDarkNode::PointAt(hm::Transform& holder, hm::Vector3 target) {
  const hm::Vector3 dir = holder.position() - target;
  const float angle = dir.x == 0 && dir.y == 0 ? 0.0f : std::acos(-dir.y / std::hypot(dir.x, dir.y)) * 57.29578f;
  holder.SetLocalRotation(hm::Quaternion::Euler(0, 0, dir.x > 0 ? angle : -angle));
}

// Of the side panels only the right one is 2w wide, so its offset uses 2 * w where the left uses
// w. A scale changed without its offset opens a gap or covers the box. For a box 200 wide and w =
// 1000, right lies 1100 from the centre and begins at 100, the box's edge.
DarkPanels DarkPanels::Around(hm::Vector2 size, hm::Vector2 centre, float w, float h) {
  DarkPanels p;
  p.topScale = p.botScale = p.rightScale = {2 * w, 2 * h};
  p.leftScale = {w, 2 * h};
  p.top = {centre.x, centre.y + (size.y + 2 * h) / 2};
  p.bot = {centre.x, centre.y - (size.y + 2 * h) / 2};
  p.left = {centre.x - (size.x + w) / 2, centre.y};
  p.right = {centre.x + (size.x + 2 * w) / 2, centre.y};
  return p;
}

// The pivot is opposite to the side: a widget left of its target hangs by its right edge. Any
// other text falls back to the centre.
hm::Pivot TutorialDarkNode::SetPivot(const std::string& side) {
  using P = hm::Pivot;
  if (side == "T") return P::Bottom;
  if (side == "B") return P::Top;
  if (side == "L") return P::Right;
  if (side == "R") return P::Left;
  if (side == "TL") return P::BottomRight;
  if (side == "TR") return P::BottomLeft;
  if (side == "BL") return P::TopRight;
  if (side == "BR") return P::TopLeft;
  return P::Center;
}

void TutorialDarkNode::Start() {
  if (lbTip) lbTip->sceneObject()->SetActive(false);
  SetOverRenderer(false);
}

void TutorialDarkNode::SetOverRenderer(bool on) {
  if (!over) return;
  if (hm::MeshRenderer* mesh = over->GetComponent<hm::MeshRenderer>()) mesh->SetEnabled(on);
}

void TutorialDarkNode::ShowAnimTranferent(hm::UIBoxCollider& box) {
  hm::Vector3 at = box.transform()->position();
  at.z = kOverlayZ;
  transform()->SetPosition(at);
  if (mycamera) {
    // Cancels the node's own offset, and has to be read before the new parent below changes what
    // the local position is relative to.
    mycamera->transform()->SetLocalPosition(-transform()->localPosition());
    mycamera->orthographicSize = 1;
  }
  if (GuiManager::IsInstanceValid()) {
    if (hm::Transform* ui = GuiManager::instance()->screenParent()) transform()->SetParent(ui, true);
  }
  transform()->SetLocalScale(hm::Vector3::One());
  // A battle's load end switches off the panels it does not own, this one with them.
  if (auto* panel = sceneObject()->GetComponent<hm::UIPanel>()) panel->SetEnabled(true);
}

// A null box still switches allCollider on but leaves the four panels where they were last placed.
void TutorialDarkNode::TouchScreen(hm::UIBoxCollider* box) {
  if (allCollider) allCollider->SetActive(true);
  if (!box) return;
  DarkPanels::Around({box->size.x, box->size.y}, {box->center.x, box->center.y},
                     static_cast<float>(hm::Screen::width()), static_cast<float>(hm::Screen::height()))
      .Apply(spOverTop, spOverBot, spOverLef, spOverRig);
}

void TutorialDarkNode::ResetTouchScreen() {
  if (allCollider) allCollider->SetActive(false);
}

void TutorialDarkNode::HideTipInfo() {
  if (lbTip) lbTip->sceneObject()->SetActive(false);
  if (goImage) goImage->sceneObject()->SetActive(false);
  if (tutoEff) tutoEff->sceneObject()->SetActive(false);
}

void TutorialDarkNode::ShowTipInfo(const ConfigStoryLine& configStoryLine, const std::string& controlID,
                                   hm::UIBoxCollider& box) {
  if (goImage) goImage->sceneObject()->SetActive(true);
  const auto row = configStoryLine.GetConfigByIdControl(controlID);
  // A control without a row keeps the previous text and finger position, though goImage is already
  // on.
  if (!row) return;
  if (lbTip) {
    if (row->stringTipId == -1) {
      lbTip->sceneObject()->SetActive(false);
    } else {
      lbTip->SetText(HUtil::GetString(row->stringTipId));
      lbTip->sceneObject()->SetActive(true);
      // Undoes a ShrinkContent left by an earlier long tip, so that UpdateLbInfo measures the
      // natural width of this text.
      lbTip->SetOverflow(hm::Overflow::ResizeFreely);
    }
  }
  if (spImage && goImage) {
    // The finger lies on the named side of the box, twice its own half size out.
    if (lbTip) lbTip->transform()->SetLocalPosition({});
    spImage->SetPivot(hm::Pivot::Center);
    const hm::Vector2 o = SideOffset(row->sideFinger, *spImage);
    goImage->SetLocalPosition({2 * o.x, 2 * o.y, -0.01f});
    // PointAt reads the holder's position, so the holder must be moved first.
    PointAt(*goImage, box.transform()->position());
    spImage->transform()->SetLocalPosition({});
  }
  UpdateLbInfo(controlID);
}

void TutorialDarkNode::UpdateLbInfo(const std::string& stepID) {
  if (!lbTip) return;
  // A text of 450 units or more is shrunk into a fixed 450 x 36 box, and the background then
  // becomes 480 wide; a shorter one keeps its own width.
  if (static_cast<float>(lbTip->width()) >= kTipMaxWidth) {
    lbTip->SetOverflow(hm::Overflow::ShrinkContent);
    lbTip->SetDimensions(static_cast<int>(kTipMaxWidth), static_cast<int>(kTipMaxHeight));
  }
  if (bgTip) bgTip->SetDimensions(lbTip->width() + 30, 60);
  if (const auto row = EffectRow(stepID)) lbTip->transform()->SetLocalPosition({row->lbPosX, row->lbPosY, 0});
  // Comes last because it corrects the position the row has just set.
  KeepTipOnScreen(*lbTip);
}

void TutorialDarkNode::ShowEffectLine(const std::string& stepID) {
  if (!tutoEff) return;
  const auto row = EffectRow(stepID);
  if (!row || row->effWidth <= 0) {
    tutoEff->sceneObject()->SetActive(false);
    return;
  }
  tutoEff->sceneObject()->SetActive(true);
  tutoEff->size = {static_cast<float>(row->effSizeX), 1, static_cast<float>(row->effizeY)};
  tutoEff->step = row->effType != 0 ? 40 : 4;
  tutoEff->width = row->effWidth;
  tutoEff->transform()->SetLocalPosition({row->effPosX, row->effPosY, 0});
  // Init follows once size, step and width hold this row's values.
  tutoEff->Init();
}

// Only the mesh on over goes off after the wait; allCollider stays on until ResetTouchScreen.
hm::Routine TutorialDarkNode::IEHideDardPlane(float seconds) {
  co_await hm::WaitSeconds{seconds};
  SetOverRenderer(false);
}

void TutorialDarkNode::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "spOverTop", ctx, spOverTop);
  hm::ReadRef(props, "spOverBot", ctx, spOverBot);
  hm::ReadRef(props, "spOverLef", ctx, spOverLef);
  hm::ReadRef(props, "spOverRig", ctx, spOverRig);
  hm::ReadRef(props, "allCollider", ctx, allCollider);
  hm::ReadRef(props, "mycamera", ctx, mycamera);
  hm::ReadRef(props, "over", ctx, over);
  hm::ReadRef(props, "lbTip", ctx, lbTip);
  hm::ReadRef(props, "bgTip", ctx, bgTip);
  hm::ReadRef(props, "spImage", ctx, spImage);
  hm::ReadRef(props, "goImage", ctx, goImage);
  hm::ReadRef(props, "tutoEff", ctx, tutoEff);
}

}  // namespace VIrizuzu
