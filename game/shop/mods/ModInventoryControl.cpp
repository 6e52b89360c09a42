/*
 * Draws the player's mod inventory and equipped slots, and runs the popup that equips, removes and
 * unlocks them. ModManager holds the shared state: the screen builds cells from its inventory and
 * slot vectors, and clicks on a slot cell open the popup for that slot's index. The popup changes
 * the manager's data, then asks the screen to redraw the touched slot or rebuild the list. Cells,
 * popup and screen refer to slots by index, so slot cells must stay in the manager's order.
 * Closing through HidePopup saves the game, so changes have to be made before it.
 */
#include "game/shop/mods/ModInventoryControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/battle/lootbox/ChestShortcut.h"
#include "game/battle/lootbox/LootBoxShopUI.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/pvp/GearManager.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/ShownRefs.h"
#include "game/shop/mods/ModExchange.h"
#include "game/shop/mods/ModItem.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

// Gives null when the mod table is not loaded, is empty or has no such id, so callers test the
// result before reading any field.
std::shared_ptr<const ModRecord> Row(std::int32_t modid) {
  const auto mods = ConfigManager::instance().configMod();
  return mods && !mods->isEmpty() ? mods->GetModConfigById(modid) : nullptr;
}

// Just two looks exist in this code: a row that is not of this category is drawn and handled as
// limited-time.
bool IsUpgradeable(const ModRecord& row) { return row.Category == static_cast<std::int32_t>(ModCategory::Upgradeable); }
bool IsDrone(const ModRecord& row) { return row.Type == static_cast<std::int32_t>(ModType::Companion); }

void SetSprite(const hm::Ref<hm::UISprite>& ref, const std::string& name) {
  if (hm::UISprite* s = ref.Get()) {
    s->SetSpriteName(name);
    HUtil::CheckAtlatHaveSprite(*s);
  }
}

// The cast drops the fraction, so a mod at 3.75 reads "Lv 3"; the part gained towards the next
// level is left to the popup's progress bar.
std::string LevelText(float level) { return "Lv " + std::to_string(static_cast<std::int32_t>(level)); }

std::string Upper(std::string text) {
  // The lambda takes an unsigned char because toupper is undefined for negative values, which
  // plain char can hold for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void Reposition(const hm::Ref<hm::SceneObject>& ref) {
  if (hm::UIGrid* grid = ref.Get() ? ref->GetComponent<hm::UIGrid>() : nullptr) grid->Reposition();
}

void Shown(const hm::Ref<hm::UIButton>& button, bool on) { SetShownRef(button, on); }

bool CheatsOn() {
  const HSystem* sys = HSystem::Existing();
  return sys && sys->isUseCheat;
}

}  // namespace

// ---------------------------------------------------------------- the slot cell

ModSlot* ModItemSlot::modSlot() const {
  // The pointer goes into the manager's vector and would dangle if that vector were resized, so
  // the cell keeps an index and looks the slot up at each use. An index outside the vector gives
  // null.
  auto& slots = ModManager::Instance().modSlots;
  return slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < slots.size() ? &slots[static_cast<std::size_t>(slotIndex)]
                                                                              : nullptr;
}

// A second call with the same index does nothing, not even a redraw. A cell whose slot has changed
// state needs Refresh instead.
void ModItemSlot::Init(std::int32_t slot) {
  if (isInit && slot == slotIndex) return;
  isInit = true;
  slotIndex = slot;
  Refresh();
}

void ModItemSlot::Refresh() {
  const ModSlot* slot = modSlot();
  // A cell whose index has no slot behind it is drawn as locked.
  switch (slot ? slot->slotstatus : SlotStatus::Lock) {
    case SlotStatus::Lock: return SlotLocked();
    case SlotStatus::Empty: return SlotEmpty();
    case SlotStatus::Equip: return SlotEquip();
  }
}

void ModItemSlot::SlotLocked() {
  SetActive(info, false);
  SetActive(goLock, true);
}

void ModItemSlot::SlotEmpty() {
  SetActive(info, false);
  SetActive(goLock, false);
}

void ModItemSlot::SlotEquip() {
  SetActive(info, true);
  SetActive(goLock, false);
  RefressModInSlot();
}

void ModItemSlot::RefressModInSlot() {
  const ModSlot* slot = modSlot();
  const auto row = slot ? Row(slot->modid) : nullptr;
  // With no slot or no config row the cell keeps whatever it showed before.
  if (!row) return;
  SetText(lbName, Upper(HUtil::GetString(row->NameId)));
  SetSprite(iconMod, row->iconName);
  SetText(lbLevel, LevelText(slot->modlevel));
  SetText(lbStatus, slot->isupgrade ? "UPGRADED" : "");
  SetActive(goStatus, slot->isupgrade);
  // The cell may have shown a drone earlier, which hides this background, so it is switched on
  // again before the drone case below decides.
  SetShownRef(bgMod, true);
  const bool upgradeable = IsUpgradeable(*row);
  SetSprite(bgMod, upgradeable ? ModItem::BG_Upgradeable : ModItem::BG_LimitedTime);
  SetSprite(bgModEff, upgradeable ? ModItem::BG_Upgradeable_Effect : ModItem::BG_LimitedTime_Effect);
  SetShownRef(remainingTime, !upgradeable);
  // A time below zero is shown as zero rather than as a negative duration.
  if (!upgradeable) SetText(remainingTime, HUtil::SecondToStringFull(std::max<std::int64_t>(0, slot->remainingtime)));
  // This has to follow the category sprites above, because a drone replaces the effect sprite they
  // set and hides the plain background.
  if (IsDrone(*row)) {
    SetShownRef(bgMod, false);
    SetSprite(bgModEff, ModItem::BG_Drone_Effect);
  }
}

void ModItemSlot::ModItemSlotClick() {
  hm::LogInfo("ModItemEquipped Click");
  ModSlot* slot = modSlot();
  ModInventoryControl* screen = ModInventoryControl::Existing();
  ModInventoryPopup* popup = screen ? screen->popup.Get() : nullptr;
  if (!slot || !popup) return;
  switch (slot->slotstatus) {
    case SlotStatus::Lock: return popup->ShowPopupUnlockSlot(slotIndex);
    case SlotStatus::Equip:
      // Opening the mod counts as having seen its upgrade, so the flag behind the "UPGRADED" mark
      // is cleared in the manager's slot, and the mark is hidden directly without a full Refresh.
      slot->isupgrade = false;
      SetActive(goStatus, false);
      return popup->ShowPopupModInSlot(slotIndex);
    case SlotStatus::Empty: return;
  }
}

void ModItemSlot::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The macro turns the field name into the property key, so renaming a field also changes the key
// it is read from.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(info); HM_REF(goLock); HM_REF(goStatus); HM_REF(iconMod); HM_REF(bgMod); HM_REF(bgModEff); HM_REF(lbLevel);
  HM_REF(lbStatus); HM_REF(lbName); HM_REF(remainingTime);
#undef HM_REF
}

// A scene ref added to this cell has to be listed here as well as in ReadProperties, or it is left
// out of the remapping.
void ModItemSlot::RemapRefs(const hm::RefRemap& remap) {
  for (auto* o : {&info, &goLock, &goStatus}) *o = remap.Map(o->Get());
  for (auto* s : {&iconMod, &bgMod, &bgModEff}) *s = remap.Map(s->Get());
  for (auto* l : {&lbLevel, &lbStatus, &lbName, &remainingTime}) *l = remap.Map(l->Get());
}

// ---------------------------------------------------------------- the popup

ModSlot* ModInventoryPopup::Slot() const {
  // Looked up from the index at each use, as in the cell, since the popup can stay open while the
  // manager's vector changes.
  auto& slots = ModManager::Instance().modSlots;
  return modslot >= 0 && static_cast<std::size_t>(modslot) < slots.size() ? &slots[static_cast<std::size_t>(modslot)]
                                                                          : nullptr;
}

std::shared_ptr<const ModSlotRecord> ModInventoryPopup::SlotRow() const {
  // Slots follow the slot table's rows in order, as the mod manager lays them out.
  const auto table = ConfigManager::instance().configModSlot();
  // The index has to be valid in both the manager's slots and the config table; if either is
  // shorter, there is no row.
  if (!Slot() || !table || table->isEmpty()) return nullptr;
  const auto& rows = table->records();
  return static_cast<std::size_t>(modslot) < rows.size() ? rows[static_cast<std::size_t>(modslot)] : nullptr;
}

void ModInventoryPopup::RefreshSlotCell() const {
  if (ModInventoryControl* screen = modInventoryControl.Get()) screen->RefreshSlot(modslot);
}

// Shared by both ways into the mod view. fromSlot picks the equip or the remove button, and
// CheatLevel later reads which of the two is active to learn what the popup shows.
void ModInventoryPopup::ShowModView(bool fromSlot) {
  sceneObject()->SetActive(true);
  SetActive(equip, true);
  SetActive(unlock, false);
  // Off by default; UpdateModInfo, called last, turns it on again for an upgradeable mod when
  // cheats are enabled.
  SetActive(goCheat, false);
  Shown(btnEquip, !fromSlot);
  Shown(btnUnEquip, fromSlot);
  SetActive(infoEquipOkObj, true);
  SetActive(infoEquipFailObj, false);
  Shown(btnCloseEquipFail, false);
  Shown(btnClose, true);
  UpdateModInfo();
}

void ModInventoryPopup::ShowPopupModInventory(const ModInventory& entry) {
  // This is a copy, not a link to the manager's entry. OnClickEquip and CheatLevel find the live
  // entry again through FindEntry.
  modinventory = entry;
  modrecord = Row(entry.modID);
  // Zero stands for a mod whose time is not running, which makes UpdateModInfo show the general
  // limited-time text in place of a countdown.
  remainingtime = 0;
  modlevel = entry.level;
  ShowModView(false);
}

void ModInventoryPopup::ShowPopupModInSlot(std::int32_t slot) {
  modslot = slot;
  const ModSlot* shown = Slot();
  if (!shown) return;
  // The values are copied from the slot when the popup opens, so the remaining time shown here
  // does not count down by itself.
  modrecord = Row(shown->modid);
  modlevel = shown->modlevel;
  remainingtime = shown->remainingtime;
  ShowModView(true);
}

// Turns the fraction of a level into percent text. Level 2.5 gives 50, printed as "50.00"; the
// loop strips zeros until it meets the point, which is then dropped, leaving "50". The point also
// protects the zeros of the whole part, so level 3.0 gives "0" and not an empty string.
std::string ModInventoryPopup::ProgressText(float level) {
  const double fraction = static_cast<double>(level) - std::trunc(static_cast<double>(level));
  // Half to even at the second decimal, written without trailing zeros.
  const double percent = std::nearbyint(fraction * 100.0 * 100.0) / 100.0;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", percent);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

void ModInventoryPopup::UpdateModInfo() {
  // Without a config row nothing is redrawn, and the labels keep the values of the mod shown
  // before.
  if (!modrecord) return;
  const ModRecord& row = *modrecord;
  SetText(modName, Upper(HUtil::GetString(row.NameId)));
  SetShownRef(modBG, true);
  const bool upgradeable = IsUpgradeable(row);
  SetText(modCategoryDes, HUtil::GetString(upgradeable ? kTextUpgradeable : kTextLimitedTime));
  if (hm::UILabel* l = modCategoryDes.Get()) l->SetColor(upgradeable ? colorUpgradeable : colorLimitedTime);
  SetShownRef(modUpgradeProgress, upgradeable);
  SetShownRef(modProgress, upgradeable);
  if (upgradeable) {
    SetActive(goRemainingTime, false);
    SetShownRef(limitedTimeDes, false);
    SetActive(goCheat, CheatsOn());
  } else {
    // The countdown and the general text exclude each other, and zero is what selects the text. A
    // negative time still counts as a countdown and is shown as zero.
    SetActive(goRemainingTime, remainingtime != 0);
    SetShownRef(limitedTimeDes, remainingtime == 0);
    if (remainingtime != 0) SetText(remainingTime, HUtil::SecondToStringFull(std::max<std::int64_t>(0, remainingtime)));
    else SetText(limitedTimeDes, HUtil::ParseString(kTextLimitedFor, {std::int64_t{2}}));
  }
  SetSprite(modBG, upgradeable ? ModItem::BG_Upgradeable : ModItem::BG_LimitedTime);
  SetSprite(modBGEff, upgradeable ? ModItem::BG_Upgradeable_Effect : ModItem::BG_LimitedTime_Effect);
  if (IsDrone(row)) {
    SetShownRef(modBG, false);
    SetSprite(modBGEff, ModItem::BG_Drone_Effect);
  }
  SetSprite(modIcon, row.iconName);
  const auto whole = static_cast<std::int32_t>(modlevel);
  SetText(modLevel, HUtil::GetString("LEVEL", false) + " " + std::to_string(whole));
  // The bar takes the fraction itself, from 0 up to 1, while the label takes percent: level 4.25
  // sets the bar to 0.25 and the text to "25".
  const float fraction = modlevel - std::trunc(modlevel);
  SetText(modUpgradeProgress, ProgressText(modlevel) + HUtil::GetString(kTextProgress));
  if (hm::UIProgressBar* bar = modProgress.Get()) {
    bar->SetValue(fraction);
    // At a whole level the fill is switched off altogether, so the bar looks empty.
    if (hm::Widget* front = bar->foregroundWidget.Get()) front->sceneObject()->SetActive(fraction > 0);
  }
  std::vector<HUtil::FormatArg> args;
  // Drone stats are looked up by whole level; other mods pass the fractional level, so progress
  // within a level reaches their stats too.
  const std::vector<float> stats = IsDrone(row) ? ModManager::GetDroneStats(row.Id, whole) : ModManager::GetModStats(row.Id, modlevel);
  for (const float stat : stats) args.emplace_back(static_cast<double>(stat));
  std::string info = HUtil::ParseString(row.DesId, args);
  if (IsDrone(row)) {
    // Drone descriptions may carry a line break as the two characters backslash and n. Each pair
    // becomes one real newline, and the search resumes just after it.
    for (std::size_t at = info.find("\\n"); at != std::string::npos; at = info.find("\\n", at + 1)) info.replace(at, 2, "\n");
  }
  SetText(modInfo, info);
}

// Besides hiding, this marks the resources as changed and saves, so callers change slots and money
// first. The slot index is left alone, which lets RefreshSlotCell still be called afterwards.
void ModInventoryPopup::HidePopup() {
  if (HSystem* sys = HSystem::Existing()) {
    sys->isGameResourceChanged = true;
    sys->SaveGame();
  }
  SetActive(equip, false);
  SetActive(unlock, false);
  sceneObject()->SetActive(false);
}

void ModInventoryPopup::ShowPopupNoSlotFree() { LobbyMessage("Warning!", HUtil::GetString(kTextNoSlot)); }
void ModInventoryPopup::ShowPopupErrorEquipSameType() { LobbyMessage("Warning!", HUtil::GetString(kTextSameType)); }

void ModInventoryPopup::OnClickEquip() {
  ModManager& mods = ModManager::Instance();
  // The checks run from the general to the specific: no free slot is reported before a clash of
  // types. Both return with the popup still open, so the player can go back to the same mod.
  if (!mods.HaveEmptySlot()) return ShowPopupNoSlotFree();
  if (modrecord && mods.HaveEquipModWithType(modrecord->Type)) return ShowPopupErrorEquipSameType();
  const ModInventory* entry = mods.FindEntry(modinventory);
  // If the entry has gone from the inventory since the popup opened, -1 stands in for the slot:
  // nothing is redrawn and the popup just closes.
  const std::int32_t slot = entry ? mods.EquipMod(*entry) : -1;
  if (slot >= 0) {
    if (ModInventoryControl* screen = modInventoryControl.Get()) {
      screen->RefreshSlot(slot);
      // The list is rebuilt as a whole after a successful equip, since its cells were made from
      // the inventory as it was before.
      screen->InitModInventory();
    }
  }
  HidePopup();
}

void ModInventoryPopup::OnClickUnEquip() {
  ModSlot* slot = Slot();
  if (!slot) return;
  ModInventoryControl* screen = modInventoryControl.Get();
  // A mod without a config row is not treated as limited, so it comes off without the question.
  const bool limited = modrecord && !IsUpgradeable(*modrecord);
  if (!limited) {
    // When the manager refuses, the popup stays open and nothing is saved or redrawn.
    if (!ModManager::Instance().UnEquipMod(*slot)) return;
    HidePopup();
    RefreshSlotCell();
    if (screen) screen->InitModInventory();
    return;
  }
  // A limited-time mod taken off is gone: ask first.
  GuiManager* gui = GuiManager::Existing();
  HMessageBox* box = gui ? gui->dMessageBox() : nullptr;
  if (!box) return;
  // The answer comes after this method has returned, so the callback holds a Ref to the popup and
  // looks the slot up again instead of keeping the pointer from above.
  const hm::Ref<ModInventoryPopup> self = this;
  box->Show(HMessageType::Question, "Warning", HUtil::GetString(kTextAskUnequip),
            [self, box] {
              ModInventoryPopup* p = self.Get();
              ModSlot* s = p ? p->Slot() : nullptr;
              if (!s || !ModManager::Instance().UnEquipMod(*s)) return box->Hide();
              box->Hide();
              p->HidePopup();
              // The inventory list is not rebuilt on this path, because the removed mod does not
              // return to it.
              p->RefreshSlotCell();
            },
            [box] { box->Hide(); });
}

void ModInventoryPopup::ShowPopupUnlockSlot(std::int32_t slot) {
  modslot = slot;
  sceneObject()->SetActive(true);
  SetActive(unlock, true);
  SetActive(equip, false);
  // The buttons of the confirm step may still be on from an earlier visit, so they are cleared
  // before the row decides what is offered. btnCancel comes back at the end if the slot is sold
  // for real money.
  for (const auto* b : {&btnCancel, &btnCancelConfirm, &btnConfirm}) Shown(*b, false);
  SetActive(goCheat, false);
  SetActive(unlockGoldPrice, false);
  const auto row = SlotRow();
  if (!row) {
    hm::LogWarning("mod popup: no slot row for slot " + std::to_string(slot));
    return;
  }
  SetText(lbPriceGold, std::to_string(row->unlockbygold));
  // unlockbypaying is the item id passed to the store, not a price; a value below 1 means the slot
  // cannot be bought there.
  if (row->unlockbypaying < 1) {
    SetText(unlockInfo, HUtil::GetString(kTextUnlockByGearOnly));
  } else {
    SetText(lbPricePaying, PaymentController::GetLocalizedPrice(row->unlockbypaying, row->defaultPayPrice));
    SetText(unlockInfo, HUtil::ParseString(kTextUnlockByGearOrPay, {std::int64_t{row->unlockbygear}}));
  }
  SetText(unlockTitle, HUtil::GetString(kTextUnlockTitle));
  // Gold and store offers are independent. With unlockbygold 0 and unlockbypaying 30, the gold and
  // btnCloseUL buttons are hidden while pay, PvP and cancel are shown.
  Shown(btnUnlockGold, row->unlockbygold > 0);
  Shown(btnCloseUL, row->unlockbygold > 0);
  for (const auto* b : {&btnUnlockPay, &btnPVP, &btnCancel}) Shown(*b, row->unlockbypaying >= 1);
}

// First of two steps: it swaps the offer for a confirmation and records what is pending. No gold
// is taken until OnClickConfirmUnlock reads that status.
void ModInventoryPopup::OnClickUnlockGold() {
  stUnlockConfirm = status::unlockGold;
  Shown(btnUnlockGold, false);
  Shown(btnCloseUL, false);
  Shown(btnCancelConfirm, true);
  Shown(btnConfirm, true);
  SetActive(unlockGoldPrice, true);
  if (const auto row = SlotRow()) SetText(lbPriceGold, std::to_string(row->unlockbygold));
  SetText(unlockTitle, HUtil::GetString(kTextConfirmTitle));
  SetText(unlockInfo, HUtil::GetString(kTextConfirmGold));
}

void ModInventoryPopup::BuySlotInStore() {
  const ModSlot* slot = Slot();
  const auto row = SlotRow();
  PaymentController* store = PaymentController::Existing();
  // Only a slot that is still locked goes to the store, so one opened meanwhile, by gear for
  // instance, is not paid for.
  if (!slot || !row || slot->slotstatus != SlotStatus::Lock) return;
  if (!store) {
    hm::LogWarning("mod popup: no store to sell slot " + std::to_string(slot->slotId));
    return;
  }
  // The grant opens the slot this popup holds.
  ModManager::Instance().slotAwaitingPayment = modslot;
  store->purchaseItemClick(row->unlockbypaying);
}

// Second step of the unlock. If gold is pending but the slot, its row or the system is missing,
// neither branch runs and the popup closes without charging.
void ModInventoryPopup::OnClickConfirmUnlock() {
  ModSlot* slot = Slot();
  const auto row = SlotRow();
  HSystem* sys = HSystem::Existing();
  if (stUnlockConfirm == status::unlockGold && slot && row && sys) {
    // With a price of 50 and 40 held, this test passes, the charge is tried just for its refusal,
    // and the method returns with the confirmation still pending.
    if (sys->payMoney() < row->unlockbygold) {
      // Refused: the shortfall dialog opens and the popup stays as it is.
      sys->AddPayMoney(-row->unlockbygold);
      return;
    }
    // The order of the two tests matters: the charge is made only when the slot is still locked,
    // and the slot opens only when the charge succeeds.
    if (slot->slotstatus == SlotStatus::Lock && sys->AddPayMoney(-row->unlockbygold)) {
      slot->slotstatus = SlotStatus::Empty;
      RefreshSlotCell();
    }
  } else if (stUnlockConfirm == status::unlockMoney) {
    BuySlotInStore();
  }
  Shown(btnUnlockGold, false);
  Shown(btnUnlockPay, false);
  Shown(btnCloseUL, true);
  Shown(btnConfirm, false);
  Shown(btnCancelConfirm, false);
  SetActive(unlockGoldPrice, false);
  // Cleared so that a later confirmation cannot act on this choice. HidePopup then saves the
  // opened slot together with the gold spent.
  stUnlockConfirm = status::none;
  HidePopup();
}

void ModInventoryPopup::OnClickCancelConfirm() {
  // The pending status tells which offer button to bring back, so it has to be read before it is
  // cleared at the end.
  if (stUnlockConfirm == status::unlockMoney) Shown(btnUnlockPay, true);
  if (stUnlockConfirm == status::unlockGold) Shown(btnUnlockGold, true);
  SetText(unlockTitle, HUtil::GetString(kTextUnlockTitle));
  Shown(btnCloseUL, true);
  Shown(btnConfirm, false);
  Shown(btnCancelConfirm, false);
  SetActive(unlockGoldPrice, false);
  stUnlockConfirm = status::none;
}

// Unlike gold, this has no confirm step of its own. The popup closes at once, and the slot opens
// later through OnFinishUnlockSlotByPaying.
void ModInventoryPopup::OnClickUnlockMoney() {
  BuySlotInStore();
  HidePopup();
}

void ModInventoryPopup::OnFinishUnlockSlotByPaying(std::int32_t purItem) {
  // Ids from 30 to 32 are accepted as slot purchases; any other is logged and leaves the slots
  // untouched.
  if (purItem < 30 || purItem > 32) {
    hm::LogError("ERROR::OnFinishUnlockSlotByPaying " + std::to_string(purItem));
    return;
  }
  ModManager& mods = ModManager::Instance();
  // The manager opens this popup's slot when it waits for the store, else the first one sold so.
  const std::int32_t waiting = mods.slotAwaitingPayment;
  if (!mods.OnFinishUnlockSlotByPaying(purItem)) return;
  if (ModInventoryControl* screen = modInventoryControl.Get()) {
    // With no recorded slot the popup does not know which one was opened, so all slot cells are
    // redrawn.
    if (waiting >= 0) screen->RefreshSlot(waiting);
    else screen->RefreshModSlots();
  }
}

void ModInventoryPopup::OnClickPVP() {
  HidePopup();
  GoPVP();
}

void ModInventoryPopup::GoPVP() {
  hm::LogInfo("-------------------go PVP");
  // While PvP is locked the player gets a message and the mod screen stays open, although
  // OnClickPVP has already closed the popup.
  if (!RegionManager::IsPvPUnlock()) {
    LobbyMessage(HUtil::GetString(kTextPvPTitle),
                 HUtil::ParseString(kTextPvPLocked, {std::int64_t{1}, std::int64_t{1}}));
    return;
  }
  if (ModInventoryControl* screen = modInventoryControl.Get()) screen->Hide();
  GuiManager* gui = GuiManager::Existing();
  // The lobby is hidden only if it is active, after the mod screen and before the map is asked to
  // start PvP.
  if (WorldOpsUI* lobby = gui ? gui->worldOps() : nullptr; lobby && lobby->sceneObject()->activeSelf()) lobby->Hide();
  if (RegionMap* map = RegionMap::Current()) map->CallOnClickPVP();
  else hm::LogWarning("mod popup: no region map to start PvP from");
}

void ModInventoryPopup::CheatLevel(float step) {
  // The sum is held between 1 and kMaxCheatLevel, so a step of -1 from level 1.5 gives 1 and the
  // fraction is lost.
  const auto clamp = [step](float level) { return std::clamp(level + step, 1.0f, static_cast<float>(kMaxCheatLevel)); };
  ModInventoryControl* screen = modInventoryControl.Get();
  // An active equip button means the popup shows an inventory entry; otherwise the level of the
  // slot at the popup's index is changed.
  if (btnEquip.Get() && btnEquip->sceneObject()->activeSelf()) {
    ModInventory* entry = ModManager::Instance().FindEntry(modinventory);
    if (!entry) return;
    entry->level = clamp(entry->level);
    // The popup's copy must follow the new level, because later FindEntry calls use that copy to
    // find the entry.
    modinventory = *entry;
    modlevel = entry->level;
    if (screen) screen->InitModInventory();
  } else if (ModSlot* slot = Slot()) {
    slot->modlevel = clamp(slot->modlevel);
    modlevel = slot->modlevel;
    RefreshSlotCell();
  }
  UpdateModInfo();
}

void ModInventoryPopup::CheatUpLevel() { CheatLevel(1.0f); }
void ModInventoryPopup::CheatDownLevel() { CheatLevel(-1.0f); }

void ModInventoryPopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(modInventoryControl); HM_REF(equip); HM_REF(unlock); HM_REF(btnEquip); HM_REF(btnUnEquip); HM_REF(btnClose);
  HM_REF(btnCloseEquipFail); HM_REF(infoEquipOkObj); HM_REF(infoEquipFailObj); HM_REF(goRemainingTime); HM_REF(goCheat);
  HM_REF(infoEquipFail); HM_REF(modName); HM_REF(modCategoryDes); HM_REF(modInfo); HM_REF(modLevel);
  HM_REF(modUpgradeProgress); HM_REF(remainingTime); HM_REF(limitedTimeDes); HM_REF(modBG); HM_REF(modBGEff);
  HM_REF(modIcon); HM_REF(modProgress); HM_REF(lbPriceGold); HM_REF(lbPricePaying); HM_REF(unlockTitle);
  HM_REF(unlockInfo); HM_REF(unlockGoldPrice); HM_REF(btnUnlockGold); HM_REF(btnUnlockPay); HM_REF(btnCloseUL);
  HM_REF(btnCancel); HM_REF(btnPVP); HM_REF(btnCancelConfirm); HM_REF(btnConfirm);
#undef HM_REF
}

// ---------------------------------------------------------------- the screen

ModInventoryControl* ModInventoryControl::Existing() {
  // Looks for a screen that is already there and gives null if there is none, while Open goes
  // through modInventoryControl, which can draw it.
  GuiManager* gui = GuiManager::Existing();
  return gui ? gui->world()->FindObjectOfType<ModInventoryControl>(true) : nullptr;
}

bool ModInventoryControl::Open() {
  GuiManager* gui = GuiManager::Existing();
  ModInventoryControl* screen = gui ? gui->modInventoryControl() : nullptr;
  if (!screen) return false;
  screen->Show();
  return true;
}

// Rounds the cells down to full rows and adds one row, with kMinFillers as the floor. If the grid
// were 4 wide, 8 cells and 9 cells would both ask for 12 fillers, so the result is greater than
// the cell count.
std::int32_t ModInventoryControl::FillerCount(std::int32_t cells) {
  return std::max(kMinFillers, (cells / kGridWidth) * kGridWidth + kGridWidth);
}

void ModInventoryControl::Show() {
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
}

void ModInventoryControl::Hide() {
  if (ModInventoryPopup* p = popup.Get()) p->sceneObject()->SetActive(false);
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

void ModInventoryControl::OnEnable() {
  RefreshLootBoxIcon();
  ComputeUI34();
  // The screen is passed as a parameter because a coroutine copies its parameters into its frame.
  // A captured pointer would live in the temporary lambda, which is gone before the wait ends.
  StartRoutine([](ModInventoryControl* self) -> hm::Routine {
    co_await hm::WaitSeconds(kInitDelay);
    self->Init();
  }(this));
}

void ModInventoryControl::Init() {
  SetActive(btnCheatMod, CheatsOn());
  InitModInventory();
  // Slot cells are built once and then redrawn. If no cell could be made, isinit stays false and
  // the next opening tries again.
  if (!isinit) InitModEquip();
  else RefreshModSlots();
  if (const HSystem* sys = HSystem::Existing()) {
    // Slots the worn gear has earned open now, and their cells show it.
    for (const std::int32_t opened : ModManager::Instance().UpdateUnlockSlotByGearPoint(GearManager::GetTotalGearPoint(sys->userData))) {
      RefreshSlot(opened);
    }
  }
}

// Takes the oldest pooled cell, dropping refs whose object is gone, and makes a new one when the
// pool runs dry. The caller owns placing, showing and listing the cell; until it is listed again,
// it is in neither list.
ModItem* ModInventoryControl::GetTemplate() {
  while (!poolModItem.empty()) {
    ModItem* cell = poolModItem.front().Get();
    poolModItem.erase(poolModItem.begin());
    if (cell) return cell;
  }
  hm::SceneObject* source = modItem.Get();
  hm::SceneObject* list = inventoryModList.Get();
  if (!source || !list) return nullptr;
  hm::SceneObject* made = world()->Instantiate(*source, list->transform());
  return made ? made->GetComponent<ModItem>() : nullptr;
}

void ModInventoryControl::HideItemInPool() {
  for (const auto& cell : poolModItem) {
    if (ModItem* c = cell.Get()) c->sceneObject()->SetActive(false);
  }
}

void ModInventoryControl::InitModInventory() {
  // Cells in use go to the pool before the list is refilled, so a rebuild reuses them. They stay
  // visible until HideItemInPool hides the ones left over.
  for (const auto& cell : listModItem) poolModItem.push_back(cell);
  listModItem.clear();
  for (const ModInventory& entry : ModManager::Instance().modInventoryData) {
    const auto row = Row(entry.modID);
    // An entry without a config row is skipped before a cell is taken, so it costs none and leaves
    // no gap in the list.
    if (!row) continue;
    ModItem* cell = GetTemplate();
    if (!cell) break;
    hm::SceneObject* o = cell->sceneObject();
    // A pooled cell may hang under another parent, since the mod exchange can borrow cells from
    // this screen. It is brought back here, and its scale is reset below.
    if (hm::SceneObject* list = inventoryModList.Get(); list && o->transform()->parent() != list->transform()) {
      o->transform()->SetParent(list->transform(), false);
    }
    o->SetActive(true);
    o->SetName(ModItem::GridName(*row, entry));
    cell->Init(entry, ModItem::ModItemDisplayFrom::Inventory);
    o->transform()->SetLocalScale({1, 1, 1});
    listModItem.emplace_back(cell);
  }
  HideItemInPool();
  Reposition(inventoryModList);
  // The fillers depend on the length of listModItem, so they are counted after the list is
  // complete.
  InitFreeSlot();
}

std::int32_t ModInventoryControl::FillerCells() const {
  const hm::SceneObject* grid = freeSlotGrid.Get();
  if (!grid) return 0;
  const auto& children = grid->transform()->children();
  // The template itself may sit in the grid and is not counted as a filler.
  return static_cast<std::int32_t>(std::count_if(children.begin(), children.end(), [this](const hm::Transform* t) {
    return t->sceneObject() != freeSlot.Get();
  }));
}

void ModInventoryControl::InitFreeSlot() {
  hm::SceneObject* source = freeSlot.Get();
  hm::SceneObject* grid = freeSlotGrid.Get();
  if (!source || !grid) return;
  const std::int32_t wanted = FillerCount(static_cast<std::int32_t>(listModItem.size()));
  // Fillers are added up to the wanted count but not removed, so a shrinking inventory keeps the
  // ones it has.
  for (std::int32_t have = FillerCells(); have < wanted; ++have) {
    if (hm::SceneObject* made = world()->Instantiate(*source, grid->transform())) made->SetActive(true);
  }
  Reposition(freeSlotGrid);
}

void ModInventoryControl::InitModEquip() {
  listModSlot.clear();
  hm::SceneObject* source = modItemSlot.Get();
  hm::SceneObject* list = equippedModList.Get();
  auto& slots = ModManager::Instance().modSlots;
  for (std::size_t i = 0; source && list && i < slots.size(); ++i) {
    hm::SceneObject* made = world()->Instantiate(*source, list->transform());
    ModItemSlot* cell = made ? made->GetComponent<ModItemSlot>() : nullptr;
    if (!cell) break;
    made->SetActive(true);
    made->transform()->SetLocalScale({1, 1, 1});
    // The slot's id, the cell's index and the cell's place in listModSlot are the same number.
    // RefreshSlot relies on this, so cells must be added in slot order with none skipped.
    slots[i].slotId = static_cast<std::int32_t>(i);
    cell->Init(static_cast<std::int32_t>(i));
    listModSlot.emplace_back(cell);
  }
  // If making a cell failed halfway, the list is shorter than the manager's slots, and
  // RefreshModSlots sees the difference and rebuilds it.
  isinit = !listModSlot.empty();
  Reposition(equippedModList);
}

void ModInventoryControl::RefreshModSlots() {
  // A profile loaded since holds a different count of slots.
  if (listModSlot.size() != ModManager::Instance().modSlots.size()) {
    for (const auto& cell : listModSlot) {
      // InitModEquip clears the list but does not destroy its objects, so the old cells have to go
      // first or they would remain beside the new ones.
      if (ModItemSlot* c = cell.Get()) world()->Destroy(c->sceneObject());
    }
    return InitModEquip();
  }
  for (const auto& cell : listModSlot) {
    if (ModItemSlot* c = cell.Get()) c->Refresh();
  }
}

void ModInventoryControl::RefreshSlot(std::int32_t slot) {
  // An index without a cell is ignored, so callers may pass -1 or a slot whose cell has not been
  // built.
  if (slot < 0 || static_cast<std::size_t>(slot) >= listModSlot.size()) return;
  if (ModItemSlot* c = listModSlot[static_cast<std::size_t>(slot)].Get()) c->Refresh();
}

void ModInventoryControl::UpdateFreeBoxTime() {
  const HSystem* sys = HSystem::Existing();
  SetText(battleChestFreeTimer, sys ? FreeChestTimerText(sys->userData) : "");
}

void ModInventoryControl::RefreshLootBoxIcon() {
  const auto shown = ShortcutChest();
  if (!shown) return;
  SetSprite(battleChestIcon, shown->iconSpriteName);
  SetSprite(battleChestEffect1, shown->effectSpriteName);
  SetSprite(battleChestEffect2, shown->effectSpriteName);
}

void ModInventoryControl::ComputeUI34() {
  if (isComputeUI34) return;
  GuiManager* gui = GuiManager::Existing();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  // The flag below is set only once the fitting is really done. An opening without a manager, or
  // on a shape that needs no scaling, leaves it open for a later one.
  if (!shape || !shape->isScale) return;
  isComputeUI34 = true;
  // The popup and the backdrop cover the whole screen as they are.
  ManualScale::FitDesignWidth(*transform(), {"backdrop", "popup"});
}

void ModInventoryControl::SortSlot() {
  std::vector<ModItemSlot*> cells;
  for (const auto& cell : listModSlot) {
    if (ModItemSlot* c = cell.Get()) cells.push_back(c);
  }
  const auto rank = [](const ModItemSlot* c) {
    const ModSlot* s = c->modSlot();
    return s ? static_cast<std::int32_t>(s->slotstatus) : -1;
  };
  // Higher status values come first and equal ones keep their order: ranks 2, 0, 2, 1 put the
  // cells in the order 0, 2, 3, 1. A cell without a slot ranks -1.
  std::stable_sort(cells.begin(), cells.end(), [&rank](const ModItemSlot* a, const ModItemSlot* b) { return rank(a) > rank(b); });
  // Moving each cell to the end in turn leaves the siblings in sorted order. listModSlot itself is
  // not reordered, so its positions still match the slot indices.
  for (ModItemSlot* c : cells) c->transform()->SetAsLastSibling();
  Reposition(equippedModList);
}

// Merges entries of the same mod into the first by adding their levels: A at 1, B at 2 and A at 3
// become A at 4 and B at 2.
void ModInventoryControl::CheckUpgadeModInventory() {
  auto& inventory = ModManager::Instance().modInventoryData;
  for (std::size_t i = 0; i < inventory.size(); ++i) {
    // Walks from the back so that an erase shifts only entries already looked at; entry i lies
    // before j and keeps its place.
    for (std::size_t j = inventory.size(); j-- > i + 1;) {
      if (inventory[j].modID != inventory[i].modID) continue;
      inventory[i].level += inventory[j].level;
      inventory.erase(inventory.begin() + static_cast<std::ptrdiff_t>(j));
    }
  }
}

void ModInventoryControl::LootBox_OnClick() {
  if (LootBoxShopUI* shop = LootBoxShopUI::Get()) shop->Show();
  else hm::LogWarning("mod inventory: the loot-box shop cannot be drawn");
}

void ModInventoryControl::GetDrone() {
  if (!ModExchangeController::Open()) hm::LogWarning("mod inventory: the mod exchange cannot be drawn");
}

void ModInventoryControl::OnCheatModClick() {
  const auto table = ConfigManager::instance().configMod();
  if (!CheatsOn() || !table) return;
  ModManager& mods = ModManager::Instance();
  for (const auto& row : table->records()) {
    if (!row) continue;
    // An upgradeable mod is given once at level 1, while a limited-time mod is given as five
    // separate copies, at levels 1 to 5.
    const std::int32_t top = IsUpgradeable(*row) ? 1 : 5;
    for (std::int32_t level = 1; level <= top; ++level) mods.ReceiveMod(row->Id, level);
  }
  InitModInventory();
  RefreshModSlots();
}

void ModInventoryControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(inventoryMods); HM_REF(equippedMods); HM_REF(getMoreChest); HM_REF(leftObj); HM_REF(dialogInfo);
  HM_REF(modItem); HM_REF(modItemSlot); HM_REF(freeSlot); HM_REF(inventoryModList); HM_REF(freeSlotGrid);
  HM_REF(equippedModList); HM_REF(popup); HM_REF(btnCheatMod); HM_REF(battleChestFreeTimer); HM_REF(battleChestIcon);
  HM_REF(battleChestEffect1); HM_REF(battleChestEffect2);
#undef HM_REF
}

// A member of GuiManager defined beside the screen it serves. It returns the existing screen or
// draws it from its template, and callers still check for null.
ModInventoryControl* GuiManager::modInventoryControl() {
  return FindOrDrawScreen<ModInventoryControl>(world(), ModInventoryControl::kTemplate);
}

void RegisterModInventory() {
  // Components and handlers are found by these strings, not by the C++ names. A method can be
  // renamed freely, but a changed string must also change wherever it is used.
  hm::ComponentRegistry::Register<ModInventoryControl>("ModInventoryControl");
  hm::ComponentRegistry::Register<ModInventoryPopup>("ModInventoryPopup");
  hm::ComponentRegistry::Register<ModItemSlot>("ModItemSlot");
  using S = hm::Messages<ModInventoryControl>;
  S::On("Hide", &ModInventoryControl::Hide);
  S::On("LootBox_OnClick", &ModInventoryControl::LootBox_OnClick);
  S::On("MoreLootboxOnClick", &ModInventoryControl::MoreLootboxOnClick);
  S::On("GetDrone", &ModInventoryControl::GetDrone);
  S::On("OnCheatModClick", &ModInventoryControl::OnCheatModClick);
  using P = hm::Messages<ModInventoryPopup>;
  P::On("OnClickEquip", &ModInventoryPopup::OnClickEquip);
  P::On("OnClickUnEquip", &ModInventoryPopup::OnClickUnEquip);
  P::On("OnClickUnlockGold", &ModInventoryPopup::OnClickUnlockGold);
  P::On("OnClickUnlockMoney", &ModInventoryPopup::OnClickUnlockMoney);
  P::On("OnClickConfirmUnlock", &ModInventoryPopup::OnClickConfirmUnlock);
  P::On("OnClickCancelConfirm", &ModInventoryPopup::OnClickCancelConfirm);
  P::On("OnClickClose", &ModInventoryPopup::OnClickClose);
  P::On("OnClickCloseUL", &ModInventoryPopup::OnClickCloseUL);
  P::On("OnClickCancelUL", &ModInventoryPopup::OnClickCancelUL);
  P::On("OnClickPVP", &ModInventoryPopup::OnClickPVP);
  P::On("CheatUpLevel", &ModInventoryPopup::CheatUpLevel);
  P::On("CheatDownLevel", &ModInventoryPopup::CheatDownLevel);
  hm::Messages<ModItemSlot>::On("ModItemSlotClick", &ModItemSlot::ModItemSlotClick);
}

}  // namespace VIrizuzu
