/*
 * Runs the screen where copies of limited-time mods are traded for points and enough points are
 * exchanged for a drone. ModExchange lists the tradable entries of ModManager's inventory and
 * shows the point progress. ModExchangePopup turns a slider position into a number of copies, has
 * ModManager carry out the trade, then calls ModInventoryChange on the screen to rebuild list and
 * progress. Cells are borrowed from the inventory screen when it exists, otherwise from a pool
 * kept here. ModExchangeController creates the screen on first opening and reuses it afterwards.
 */
#include "game/shop/mods/ModExchange.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/ShownRefs.h"
#include "game/shop/mods/ModInventoryControl.h"
#include "game/shop/mods/ModItem.h"

namespace VIrizuzu {
namespace {

constexpr const char* kControllerName = "ModExchangeController";

// Null when the mod table is absent or empty, so callers have to test the result before using it.
std::shared_ptr<const ModRecord> Row(std::int32_t modid) {
  const auto mods = ConfigManager::instance().configMod();
  return mods && !mods->isEmpty() ? mods->GetModConfigById(modid) : nullptr;
}

// An entry without a config row counts as not limited-time, which lets RefreshListMod dereference
// Row for the entries that pass.
bool IsLimitedTime(const ModInventory& entry) {
  const auto row = Row(entry.modID);
  return row && row->Category == static_cast<std::int32_t>(ModCategory::LimitedTime);
}

void SetIcon(const hm::Ref<hm::UISprite>& ref, const std::string& name) {
  if (hm::UISprite* s = ref.Get()) {
    s->SetSpriteName(name);
    HUtil::CheckAtlatHaveSprite(*s);
  }
}

// A null `at` leaves the position alone and changes the scale only.
void Place(const hm::Ref<hm::SceneObject>& ref, hm::Vector3 scale, const hm::Vector3* at = nullptr) {
  hm::SceneObject* o = ref.Get();
  if (!o) return;
  o->transform()->SetLocalScale(scale);
  if (at) o->transform()->SetLocalPosition(*at);
}

}  // namespace

// ---------------------------------------------------------------- the drone pop-up

void DroneReceivePopup::Show(std::int32_t droneid) {
  sceneObject()->SetActive(true);
  SetText(txtContent, HUtil::GetString(kTextContent));
  // Without a row for the drone, the icon keeps the sprite it had.
  if (const auto row = Row(droneid)) SetIcon(droneIcon, row->iconName);
}

void DroneReceivePopup::Hide() { sceneObject()->SetActive(false); }

void DroneReceivePopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "droneIcon", ctx, droneIcon);
  hm::ReadRef(props, "txtContent", ctx, txtContent);
}

// ---------------------------------------------------------------- the trade pop-up

std::int32_t ModExchangePopup::CopiesAt(float value, std::int32_t amount) {
  // Rounds down, so a copy counts only once the slider has fully reached it: with 5 copies, 0.5
  // gives 2.5 and so 2, 0.99 gives 4, and only 1.0 gives all 5. Values outside 0 to 1 are clamped
  // first, which keeps the result between 0 and the amount held.
  return static_cast<std::int32_t>(std::trunc(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(amount)));
}

void ModExchangePopup::Awake() {
  if (hm::UISlider* slider = amoutselect.Get()) {
    // The callback holds a Ref instead of a bare `this` and checks it on each call, so a slider
    // that outlives the popup does not call into a dead object.
    const hm::Ref<ModExchangePopup> self = this;
    slider->onChange.push_back([self] {
      if (ModExchangePopup* p = self.Get()) p->ChooseModAmountChange();
    });
  }
}

// Falls back to 0 without the trade table; the popup then shows 0 points whatever amount is
// chosen.
std::int32_t ModExchangePopup::PointsPerCopy() const {
  const auto trade = ConfigManager::instance().configModTrade();
  return trade ? trade->GetPointTradeByModLevel(static_cast<std::int32_t>(modInventory.level)) : 0;
}

// Keeps its own copy of the entry, and stores it before anything else because the labels, the
// slider callback and the point value all read it.
void ModExchangePopup::Show(const ModInventory& entry) {
  modInventory = entry;
  modrecord = Row(entry.modID);
  sceneObject()->SetActive(true);
  UpdateModInfo();
  numtrade = 0;
  if (hm::UISlider* slider = amoutselect.Get()) slider->SetValue(0.0f);
  numtrade = 0;
  // Called directly as well, so the labels and the Trade button match the zero amount even if no
  // slider is set.
  UpdateSlideAmoutChoose();
}

void ModExchangePopup::Hide() { sceneObject()->SetActive(false); }

void ModExchangePopup::UpdateModInfo() {
  if (modrecord) {
    SetIcon(modicon, modrecord->iconName);
    SetText(modname, HUtil::GetString(modrecord->NameId));
  }
  SetText(modlevel, "Lv " + std::to_string(static_cast<std::int32_t>(modInventory.level)));
  SetText(modnum, "x" + std::to_string(modInventory.amount));
}

void ModExchangePopup::UpdateSlideAmoutChoose() {
  // With 3 copies chosen at 10 points each, the line ends in ": 30".
  SetText(point, HUtil::GetString(kTextPoint) + ": " + std::to_string(numtrade * PointsPerCopy()));
  SetText(modtrade, HUtil::ParseString(kTextTrade, {std::int64_t{numtrade}}));
  if (hm::UIButton* b = btnTrade.Get()) b->SetIsEnabled(numtrade > 0);
}

void ModExchangePopup::ChooseModAmountChange() {
  const hm::UISlider* slider = amoutselect.Get();
  numtrade = CopiesAt(slider ? slider->value() : 0.0f, modInventory.amount);
  UpdateSlideAmoutChoose();
}

void ModExchangePopup::OnClickSelectAll() {
  if (hm::UISlider* slider = amoutselect.Get()) slider->SetValue(1.0f);
  // Set directly from the amount held, so the full count is chosen even when there is no slider to
  // report it.
  numtrade = modInventory.amount;
  UpdateSlideAmoutChoose();
}

void ModExchangePopup::OnTradeClick() {
  HSystem* sys = HSystem::Existing();
  ModManager& mods = ModManager::Instance();
  // The popup holds a copy, so the live entry is looked up again here; if it is gone, or no copy
  // is chosen, nothing happens and the popup stays open.
  const ModInventory* entry = mods.FindEntry(modInventory);
  if (!sys || !entry || numtrade < 1) return;
  // TradeMod wants an index, which is the entry's distance from the start of the array. This works
  // only while FindEntry returns a pointer into modInventoryData itself, not to a copy.
  const auto index = static_cast<std::size_t>(entry - mods.modInventoryData.data());
  if (!mods.TradeMod(sys->userData, index, numtrade)) {
    hm::LogWarning("mod exchange: mod " + std::to_string(modInventory.modID) + " cannot be traded");
    return;
  }
  // Reached only after a successful trade. A refused one returns above with the popup still open
  // and the resource flag untouched.
  sys->isGameResourceChanged = true;
  Hide();
  if (ModExchange* s = screen.Get()) s->ModInventoryChange();
}

void ModExchangePopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The field's own name is the property key, odd spellings such as amoutselect included, so
// renaming a field also changes the key it is read from.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(modname); HM_REF(modlevel); HM_REF(modnum); HM_REF(point); HM_REF(modtrade); HM_REF(modicon);
  HM_REF(modcategory); HM_REF(amoutselect); HM_REF(btnTrade); HM_REF(screen);
#undef HM_REF
}

// ---------------------------------------------------------------- the screen

void ModExchange::Show() {
  sceneObject()->SetActive(true);
  SetText(title, HUtil::GetString(kTextTitle));
  if (ModExchangePopup* p = exchangeconfirm.Get()) p->Hide();
  if (DroneReceivePopup* p = dronereceivepopup.Get()) p->Hide();
  RefreshListMod();
  UpdateProgress();
  // Starts a new visit: Hide rebuilds the inventory screen only if a trade during this visit has
  // set the flag.
  haveexchange = false;
  ComputeUI34();
}

void ModExchange::Hide() {
  sceneObject()->SetActive(false);
  // Traded copies are gone from the inventory screen under this one too.
  if (ModInventoryControl* inventory = haveexchange ? ModInventoryControl::Existing() : nullptr) {
    inventory->InitModInventory();
  }
}

ModItem* ModExchange::TakeCell() {
  hm::SceneObject* grid = gridmods.Get();
  if (!grid) return nullptr;
  // The inventory screen under this one lends its spare cells, so the two never hold two sets.
  if (ModInventoryControl* inventory = ModInventoryControl::Existing()) {
    ModItem* cell = inventory->GetTemplate();
    if (cell && cell->sceneObject()->transform()->parent() != grid->transform()) {
      cell->sceneObject()->transform()->SetParent(grid->transform(), false);
    }
    return cell;
  }
  // Pool entries whose cell no longer exists are dropped on the way, and a new cell is made from
  // the template only when the pool has run out.
  while (!pool.empty()) {
    ModItem* cell = pool.front().Get();
    pool.erase(pool.begin());
    if (cell) return cell;
  }
  hm::SceneObject* source = modTemplate.Get();
  if (!source) return nullptr;
  hm::SceneObject* made = world()->Instantiate(*source, grid->transform());
  return made ? made->GetComponent<ModItem>() : nullptr;
}

// Hands cells back to the place TakeCell draws from: the inventory screen's pool if that screen
// exists, else the local one. The list is then cleared so that no cell is both in use and spare.
void ModExchange::ReturnCells() {
  ModInventoryControl* inventory = ModInventoryControl::Existing();
  for (const auto& cell : listModItem) {
    if (ModItem* c = cell.Get()) c->sceneObject()->SetActive(false);
    (inventory ? inventory->poolModItem : pool).push_back(cell);
  }
  listModItem.clear();
}

void ModExchange::RefreshListMod() {
  // Must come first, so the cells already on screen can be taken again by the loop instead of new
  // ones being made.
  ReturnCells();
  for (const ModInventory& entry : ModManager::Instance().modInventoryData) {
    if (!IsLimitedTime(entry)) continue;
    ModItem* cell = TakeCell();
    if (!cell) break;
    hm::SceneObject* o = cell->sceneObject();
    o->SetActive(true);
    o->SetName(ModItem::GridName(*Row(entry.modID), entry));
    cell->Init(entry, ModItem::ModItemDisplayFrom::Exchange);
    // Cells may come from another screen's pool or parent, so the scale is set afresh each time.
    o->transform()->SetLocalScale({1, 1, 1});
    listModItem.emplace_back(cell);
  }
  for (const auto& cell : pool) {
    if (ModItem* c = cell.Get()) c->sceneObject()->SetActive(false);
  }
  // Done last, once the cells are in the grid and the spare ones are hidden, so the layout works
  // from the final set.
  if (hm::UIGrid* grid = gridmods.Get() ? gridmods->GetComponent<hm::UIGrid>() : nullptr) grid->Reposition();
}

void ModExchange::UpdateProgress() {
  const HSystem* sys = HSystem::Existing();
  const std::int32_t points = sys ? sys->userData.modTradePoint : 0;
  // May exceed 1 when more points are saved than one drone costs: twice the price gives 2.0, and
  // the claim button stays enabled from 1.0 upwards.
  const float value = static_cast<float>(points) / static_cast<float>(ModManager::POINT_TO_TRADE_A_DRONE);
  SetText(lbprogress, std::to_string(points) + "/" + std::to_string(ModManager::POINT_TO_TRADE_A_DRONE));
  if (hm::UIProgressBar* bar = exchangeprogress.Get()) {
    bar->SetValue(value);
    if (hm::Widget* front = bar->foregroundWidget.Get()) front->sceneObject()->SetActive(value > 0);
  }
  if (hm::UIButton* b = btnClaim.Get()) b->SetIsEnabled(value >= 1.0f);
}

void ModExchange::ModInventoryChange() {
  haveexchange = true;
  RefreshListMod();
  UpdateProgress();
}

void ModExchange::OnClaimClick() {
  HSystem* sys = HSystem::Existing();
  if (!sys || !ModManager::Instance().ClaimTradeDrone(sys->userData)) return;
  sys->isGameResourceChanged = true;
  if (DroneReceivePopup* p = dronereceivepopup.Get()) p->Show(ModManager::DRONE_ID_FOR_TRADE);
  // Reads the points again after the claim, so the button stays enabled if enough remain for
  // another drone.
  UpdateProgress();
}

void ModExchange::ComputeUI34() {
  if (isComputeUI34) return;
  GuiManager* gui = GuiManager::instance();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  if (!shape || !shape->isScale) return;
  // Set only after the scale has been found and is on, so a Show that comes too early leaves the
  // layout alone and a later one tries again.
  isComputeUI34 = true;
  Place(inventoryMod, {0.8f, 0.8f, 1});
  Place(leftObj, {0.8f, 0.8f, 1});
  Place(exchangeInfo, {0.9f, 0.9f, 1});
  if (hm::SceneObject* drone = droneObj.Get()) drone->transform()->SetLocalPosition({-294, 178.5f, 1});
}

void ModExchange::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(title); HM_REF(lbprogress); HM_REF(droneicon); HM_REF(gridmods); HM_REF(modTemplate); HM_REF(inventoryMod);
  HM_REF(leftObj); HM_REF(exchangeInfo); HM_REF(droneObj); HM_REF(exchangeprogress); HM_REF(btnClaim);
  HM_REF(exchangeconfirm); HM_REF(dronereceivepopup);
#undef HM_REF
}

// ---------------------------------------------------------------- the controller

hm::SceneObject* ModExchangeController::Init() {
  hm::SceneObject* made = InstantiateTemplate();
  // A template without the needed component ends in null before the base Init runs, and Open then
  // reports false.
  if (!made || !TakeComponent(*made, screen, templatePath())) return nullptr;
  return GuiController::Init();
}

ModExchangeController* ModExchangeController::Get() {
  GuiManager* gui = GuiManager::instance();
  return gui ? KeptController<ModExchangeController>(*gui, kControllerName) : nullptr;
}

bool ModExchangeController::Open() {
  ModExchangeController* controller = Get();
  if (!controller) return false;
  // The screen is built only when the Ref is empty, so later openings reuse it. Init has to
  // succeed before the dereference below.
  if (!controller->screen.Get() && !controller->Init()) return false;
  controller->screen->Show();
  return true;
}

void RegisterModExchange() {
  hm::ComponentRegistry::Register<ModExchange>("ModExchange");
  hm::ComponentRegistry::Register<ModExchangePopup>("ModExchangePopup");
  hm::ComponentRegistry::Register<DroneReceivePopup>("DroneReceivePopup");
  // Uses the same constant that Get passes to KeptController, which keeps the registered name and
  // the requested one equal.
  hm::ComponentRegistry::Register<ModExchangeController>(kControllerName);
  using S = hm::Messages<ModExchange>;
  S::On("OnClaimClick", &ModExchange::OnClaimClick);
  // "Hide" is registered separately for the screen and each popup, so the message closes the
  // object that receives it and not the others.
  S::On("Hide", &ModExchange::Hide);
  using P = hm::Messages<ModExchangePopup>;
  P::On("OnClickSelectAll", &ModExchangePopup::OnClickSelectAll);
  P::On("OnTradeClick", &ModExchangePopup::OnTradeClick);
  P::On("Hide", &ModExchangePopup::Hide);
  hm::Messages<DroneReceivePopup>::On("Hide", &DroneReceivePopup::Hide);
}

}  // namespace VIrizuzu
