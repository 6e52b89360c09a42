/*
 * Draws one mod on a cell and answers a touch on it. Init, ShowInLootBox and ShowWorldMapEquip
 * each note in `from` where the cell stands and leave the drawing to ShowMod, which looks up the
 * mod's row and keeps it in modrecord. UpdateModStatus reads that row together with the cell's own
 * copy of the inventory entry, so it has to run after ShowMod. ModItemClick later branches on
 * `from` and passes the copy on, so a cell must be filled before it can answer a touch properly.
 */
#include "game/shop/mods/ModItem.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/shop/ShownRefs.h"
#include "game/config/util/HUtilText.h"
#include "game/shop/mods/ModExchange.h"
#include "game/shop/mods/ModInventoryControl.h"
#include "game/shop/mods/PopupEquipDrone.h"

namespace VIrizuzu {
namespace {

// The name goes in first because the atlas check is given the sprite itself, not the name. A cell
// without this widget is skipped.
void SetSpriteChecked(const hm::Ref<hm::UISprite>& ref, const std::string& name) {
  if (hm::UISprite* s = ref.Get()) {
    s->SetSpriteName(name);
    HUtil::CheckAtlatHaveSprite(*s);
  }
}

}  // namespace

// The level is written before the row is checked, so an unknown mod id still gets its level text,
// while the icon and the count stay as they were.
void ModItem::ShowMod(std::int32_t modid, std::int32_t level, std::int32_t amount) {
  const auto mods = ConfigManager::instance().configMod();
  modrecord = mods && !mods->isEmpty() ? mods->GetModConfigById(modid) : nullptr;
  if (hm::UILabel* l = lbLevel.Get()) l->SetText("Lv " + std::to_string(level));
  // Turned on at each draw because the same cell may have shown a companion before, which hides
  // the backdrop at the end of this method.
  SetShownRef(bgType, true);
  if (!modrecord) return;
  SetSpriteChecked(iconMod, modrecord->iconName);
  const bool upgradeable = modrecord->Category == static_cast<std::int32_t>(ModCategory::Upgradeable);
  SetSpriteChecked(bgType, upgradeable ? BG_Upgradeable : BG_LimitedTime);
  // An amount of 3 reads "x3" on a limited-time mod and blank on an upgradeable one; an amount of
  // 0 is blank on both.
  if (hm::UILabel* n = lbNum.Get()) n->SetText(upgradeable || amount <= 0 ? "" : "x" + std::to_string(amount));
  if (modrecord->Type == static_cast<std::int32_t>(ModType::Companion)) SetShownRef(bgType, false);
}

void ModItem::Init(const ModInventory& entry, ModItemDisplayFrom displayFrom) {
  modInventory = entry;
  from = displayFrom;
  // The cast drops the fraction of the level, which is progress towards the next one: 2.7 is drawn
  // as "Lv 2".
  ShowMod(entry.modID, static_cast<std::int32_t>(entry.level), entry.amount);
  UpdateModStatus();
}

// The normal case turns off goStatus alone and leaves the three marks as they were, so the other
// two cases must set all three. Without a config row a new mod counts as not upgradeable and gets
// the limited-time mark.
void ModItem::UpdateModStatus() {
  const bool upgradeable = modrecord && modrecord->Category == static_cast<std::int32_t>(ModCategory::Upgradeable);
  switch (modInventory.modStatus) {
    case ModInventory::ModStatus::normal:
      SetShownRef(goStatus, false);
      break;
    case ModInventory::ModStatus::upgraded:
      SetShownRef(goStatus, true);
      SetShownRef(goStatusUpgraded, true);
      SetShownRef(goStatusNewUpgradable, false);
      SetShownRef(goStatusNewLimitedTime, false);
      break;
    case ModInventory::ModStatus::newMod:
      SetShownRef(goStatus, true);
      SetShownRef(goStatusUpgraded, false);
      SetShownRef(goStatusNewUpgradable, upgradeable);
      SetShownRef(goStatusNewLimitedTime, !upgradeable);
      break;
  }
}

// modInventory is not filled here and may hold an earlier entry; the OpenBox branch of
// ModItemClick returns without reading it. The amount of 0 keeps the count blank.
void ModItem::ShowInLootBox(std::int32_t modid, std::int32_t modlevel) {
  from = ModItemDisplayFrom::OpenBox;
  ShowMod(modid, modlevel, 0);
  SetShownRef(goStatus, false);
}

// Hides the mark but leaves modStatus alone, so a new drone seen in the picker is still marked as
// new in the inventory.
void ModItem::ShowWorldMapEquip(const ModInventory& entry) {
  modInventory = entry;
  from = ModItemDisplayFrom::WorldMap;
  ShowMod(entry.modID, static_cast<std::int32_t>(entry.level), entry.amount);
  SetShownRef(goStatus, false);
}

void ModItem::ModItemClick() {
  hm::LogInfo("ModItemClick");
  switch (from) {
    case ModItemDisplayFrom::Exchange: {
      // Cleared before the popup opens, so the entry handed to the popup already has the normal
      // status.
      ChangeStatus();
      ModExchangeController* controller = ModExchangeController::Get();
      ModExchange* screen = controller ? controller->screen.Get() : nullptr;
      if (ModExchangePopup* popup = screen ? screen->exchangeconfirm.Get() : nullptr) popup->Show(modInventory);
      return;
    }
    case ModItemDisplayFrom::Inventory: {
      ChangeStatus();
      ModInventoryControl* screen = ModInventoryControl::Existing();
      if (ModInventoryPopup* popup = screen ? screen->popup.Get() : nullptr) popup->ShowPopupModInventory(modInventory);
      return;
    }
    case ModItemDisplayFrom::WorldMap: {
      PopupEquipDroneController* controller = PopupEquipDroneController::Get();
      if (PopupEquipDrone* picker = controller ? controller->screen.Get() : nullptr) picker->OnEquipDrone(modInventory);
      return;
    }
    case ModItemDisplayFrom::OpenBox: return;
  }
}

// The cell holds a copy of the entry, so the status is cleared in two places. The copy is cleared
// first and then used for the lookup, so FindEntry must not need the old status to find a match.
void ModItem::ChangeStatus() {
  if (modInventory.modStatus != ModInventory::ModStatus::normal) modInventory.modStatus = ModInventory::ModStatus::normal;
  // The inventory's entry too, so the mark stays off when the list is drawn again.
  if (ModInventory* entry = ModManager::Instance().FindEntry(modInventory)) entry->modStatus = ModInventory::ModStatus::normal;
  UpdateModStatus();
}

// The category leads the text, which keeps the mods of one category together whatever their names
// are.
std::string ModItem::GridName(const ModRecord& row, const ModInventory& entry) {
  return std::to_string(row.Category) + "." + HUtil::GetString(row.NameId) + ".level" + std::to_string(entry.level);
}

void ModItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "iconMod", ctx, iconMod);
  hm::ReadRef(props, "bgType", ctx, bgType);
  hm::ReadRef(props, "lbLevel", ctx, lbLevel);
  hm::ReadRef(props, "lbNum", ctx, lbNum);
  hm::ReadRef(props, "goStatus", ctx, goStatus);
  hm::ReadRef(props, "goStatusNewUpgradable", ctx, goStatusNewUpgradable);
  hm::ReadRef(props, "goStatusNewLimitedTime", ctx, goStatusNewLimitedTime);
  hm::ReadRef(props, "goStatusUpgraded", ctx, goStatusUpgraded);
}

// Covers the same eight references that ReadProperties fills; a widget reference added there needs
// its line here too.
void ModItem::RemapRefs(const hm::RefRemap& remap) {
  iconMod = remap.Map(iconMod.Get());
  bgType = remap.Map(bgType.Get());
  lbLevel = remap.Map(lbLevel.Get());
  lbNum = remap.Map(lbNum.Get());
  for (auto* mark : {&goStatus, &goStatusNewUpgradable, &goStatusNewLimitedTime, &goStatusUpgraded}) {
    *mark = remap.Map(mark->Get());
  }
}

// The quoted names are what data and messages refer to, so renaming the class or the method in C++
// must leave them as they are.
void ModItem::Register() {
  hm::ComponentRegistry::Register<ModItem>("ModItem");
  hm::Messages<ModItem>::On("ModItemClick", &ModItem::ModItemClick);
}

}  // namespace VIrizuzu
