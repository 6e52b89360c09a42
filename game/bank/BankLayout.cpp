// The bank's first set-up and its layout: the boost tab's sale badge, the pack list's width and the
// notched and narrow screens.
#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/bank/GuiPayment.h"
#include "game/map/ControlMap2D.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"

namespace VIrizuzu {
namespace {
constexpr std::int32_t kNotchInset = 80;
// The list's window keeps inside the bank's frame: a cell past it is cut by the window, not the screen.
constexpr std::int32_t kFrameInset = 100;
// What the window leaves of the frame's width, both sides together.
constexpr std::int32_t kFrameMargin = 40;
// The bank cell template's width; the columns stand wItem apart.
constexpr float kCellWidth = 200;

// The widest window, up to `room`, that shows whole columns: a list at rest ends between two
// columns, and the rest scroll in. The cells line up inside the window's soft edges.
float WholeColumns(float room, float columnStep, float softness) {
  if (columnStep <= 0) return room;
  const float gap = std::max(0.0f, columnStep - kCellWidth);
  const float columns = std::max(1.0f, std::floor((room - 2 * softness + gap) / columnStep));
  return columns * columnStep - gap + 2 * softness;
}
}  // namespace

void GuiPayment::Init() {
  isInitialised = false;
  if (GuiManager* gui = GuiManager::Existing()) bigmap = gui->bigMap;
  cellSource_ = hm::Template::Load(kCellPath);
  sceneObject()->SetActive(false);
}

void GuiPayment::MarkBoostSale() {
  const HSystem* sys = HSystem::Existing();
  if (hm::UILabel* badge = lbSaleOfBoost.Get()) badge->SetText(sys && sys->idBoostSale() != -1 ? "Sale" : "");
}

std::int32_t GuiPayment::BackdropWidth() const {
  const hm::Component* anchor = bigmap ? static_cast<const hm::Component*>(bigmap.Get()) : this;
  const hm::UIRoot* root = hm::UIRoot::FindFor(*anchor);
  return root ? static_cast<std::int32_t>(std::floor(root->virtualSize().x)) : saveSizebackAll;
}

void GuiPayment::UpdateDraggablePanel() {
  const std::int32_t backdrop = BackdropWidth();
  std::int32_t width = backdrop - kFrameInset - (ManualScale::Notched() ? kNotchInset : 0);
  // A wide screen's backdrop is wider than the bank's frame: the window stays inside the frame.
  if (const hm::Transform* frame = transform()->Find("background")) {
    if (const auto* sprite = frame->sceneObject()->GetComponent<hm::UISprite>()) {
      width = std::min(width, sprite->width() - kFrameMargin);
    }
  }
  if (hm::UIScrollView* list = draggablePanel.Get()) {
    if (hm::UIPanel* panel = list->sceneObject()->GetComponent<hm::UIPanel>()) {
      hm::Vector4 clip = panel->baseClipRegion;
      clip.z = WholeColumns(static_cast<float>(width), wItem, panel->clipSoftness.x);
      panel->baseClipRegion = clip;
    }
  }
  saveSizebackAll = backdrop;
}

void GuiPayment::AutoScaleIphoneX() {
  if (hm::Transform* exit = BigBank_Exit.Get()) {
    hm::Vector3 p = exit->localPosition();
    p.x += 50;
    exit->SetLocalPosition(p);
  }
}

void GuiPayment::AutoScale34() {
  // The tab row is centred in this bank's template, not at the right edge: it shrinks in place,
  // its background with it, instead of taking the far-right position another layout used.
  if (hm::Transform* group = BigBank_TagGroup.Get()) {
    group->SetLocalPosition({group->localPosition().x, 36.6f, group->localPosition().z});
    group->SetLocalScale({0.82f, 0.82f, 0.82f});
  }
  if (hm::Transform* tabs = BigBank_Tabs.Get()) {
    hm::Vector3 p = tabs->localPosition();
    p.y = 50;
    tabs->SetLocalPosition(p);
    tabs->SetLocalScale({0.8f, 0.8f, 0.8f});
  }
  ManualScale::SetUpButton(BigBank_Exit.Get(), 0.8f, 29, 281);
}

}  // namespace VIrizuzu
