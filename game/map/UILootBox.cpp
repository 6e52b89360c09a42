/*
 * Draws a chest slot according to its `status` and opens the one detail pop-up that the slots
 * share through ControlMap2D. A click hands the cell to the pop-up and darkens the other slots;
 * the pop-up's Hide lifts the darkening again. Drawing looks at `status` alone, so storing new box
 * data redraws the cell without changing which elements it shows.
 */
#include "game/map/UILootBox.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/ControlMap2D.h"
#include "game/shop/ShownRefs.h"

namespace VIrizuzu {

void UILootBox::SetLootBox(const std::optional<DataNetworkTransfer::UserData::LootBoxData>& box) {
  lootbox = box;
  SetShowHideElement();
}

void UILootBox::SetShowHideElement() {
  // Everything is switched off first, so each case below names only what it needs and nothing
  // lingers from the previous status. The background and Black are not touched here.
  for (const auto* label : {&lbCrateSlot, &lbStatus, &lbTime, &lbTimeRemaining, &lbOpenNow, &lbGoldOpen}) {
    SetShownRef(*label, false);
  }
  SetShownRef(BoxIcon, false);
  SetShownRef(GoldOpen, false);
  switch (status) {
    case CrateSlotStatus::Empty:
      SetShownRef(lbCrateSlot, true);
      break;
    case CrateSlotStatus::ReadyForUnlock:
    // Both states share one layout and differ only in the text; the icon gets a fixed place and
    // size each time.
    case CrateSlotStatus::Locked:
      SetShownRef(lbStatus, true);
      if (hm::UILabel* l = lbStatus.Get()) l->SetText(status == CrateSlotStatus::Locked ? "Locked" : "Tap to unlock");
      SetShownRef(lbTime, true);
      if (hm::UISprite* icon = BoxIcon.Get()) {
        icon->sceneObject()->SetActive(true);
        icon->sceneObject()->transform()->SetLocalPosition({0, -18, 0});
        icon->SetDimensions(72, 58);
      }
      break;
    case CrateSlotStatus::ReadyForOpen:
      SetShownRef(lbStatus, true);
      break;
    case CrateSlotStatus::WaitingOpen:
      break;
  }
}

void UILootBox::OnClick() {
  if (status == CrateSlotStatus::Empty) return;
  ControlMap2D* map = ControlMap2D::Existing();
  UILootBoxDetail* detail = map ? map->lootboxdetail.Get() : nullptr;
  // Also covers a missing map, so `map` can be used below without another check.
  if (!detail) return;
  detail->sceneObject()->SetActive(true);
  detail->SetLootBox(this);
  map->MakeAllLootBoxBlack(true);
  // Must follow the call that darkens all slots, or the clicked one would be darkened with them.
  SetShownRef(Black, false);
}

void UILootBox::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "BG", ctx, BG);
  hm::ReadRef(props, "BoxIcon", ctx, BoxIcon);
  // Pairs each property key with the address of its member, so a new label needs just one more
  // entry here.
  for (auto [key, field] : {std::pair{"lbCrateSlot", &lbCrateSlot}, {"lbStatus", &lbStatus}, {"lbTime", &lbTime},
                            {"lbTimeRemaining", &lbTimeRemaining}, {"lbOpenNow", &lbOpenNow},
                            {"lbGoldOpen", &lbGoldOpen}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  hm::ReadRef(props, "GoldOpen", ctx, GoldOpen);
  hm::ReadRef(props, "Black", ctx, Black);
  // Only whole numbers from 0 to 4 are taken: 2 gives Locked, while 5, -1 or a text leaves the
  // status as it was. The type check comes first because get<int>() throws on a text.
  if (const auto it = props.find("status"); it != props.end() && it->is_number_integer()) {
    const int value = it->get<int>();
    if (value >= 0 && value <= static_cast<int>(CrateSlotStatus::ReadyForOpen)) status = static_cast<CrateSlotStatus>(value);
  }
}

// Remembers the clicked cell by reference and draws nothing itself.
void UILootBoxDetail::SetLootBox(UILootBox* box) { uiLootBox = box; }

void UILootBoxDetail::Hide() {
  // The slots are brightened before the pop-up goes away; without a map the pop-up still closes.
  if (ControlMap2D* map = ControlMap2D::Existing()) map->MakeAllLootBoxBlack(false);
  sceneObject()->SetActive(false);
}

void UILootBoxDetail::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  for (auto [key, field] : {std::pair{"lbBoxName", &lbBoxName}, {"lbTime", &lbTime}, {"lbNumOfPart", &lbNumOfPart},
                            {"lbNUmOfGold", &lbNUmOfGold}, {"lbNumOfCash", &lbNumOfCash}, {"lbGoldOpen", &lbGoldOpen},
                            {"lbUnlock", &lbUnlock}, {"lbSkip", &lbSkip}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  hm::ReadRef(props, "BoxIcon", ctx, BoxIcon);
  hm::ReadRef(props, "GoldIcon", ctx, GoldIcon);
}

// The strings are the names under which the types and click handlers are looked up, so they must
// stay in step with whatever uses them.
void RegisterUILootBox() {
  hm::ComponentRegistry::Register<UILootBox>("UILootBox");
  hm::ComponentRegistry::Register<UILootBoxDetail>("UILootBoxDetail");
  hm::Messages<UILootBox>::On("OnClick", &UILootBox::OnClick);
  hm::Messages<UILootBoxDetail>::On("Hide", &UILootBoxDetail::Hide);
}

}  // namespace VIrizuzu
