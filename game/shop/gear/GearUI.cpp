/*
 * Runs the PvP gear screen: cells sorted under body-part tabs, a panel of prices and buttons for
 * the chosen cell, and a 3D figure that wears it. The controller makes the screen from its
 * template, and the first show builds the cells and the figure. A click on a cell makes it its
 * tab's choice and refills the panel; a tab change brings back the choice of that tab. Purchases,
 * upgrades and equipping change the system object's user data through GearManager. The cells hold
 * no copy of that state, so they must be refreshed after a change.
 */
#include "game/shop/gear/GearUI.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/pvp/GearManager.h"
#include "game/pvp/RankIconControl.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/ShownRefs.h"
#include "game/shop/gear/Player3DUI.h"

namespace VIrizuzu {
namespace {

// Serves both the type's registration and the look-up in GearUIController::Get, which have to
// agree on the name.
constexpr const char* kControllerName = "GearUIController";
constexpr const char* kAtlas = "Atlas/GearAtlas";

// Called after cells or buttons were shown or hidden, so that the grid lays them out anew.
void Relay(const hm::Ref<hm::SceneObject>& grid) {
  if (hm::SceneObject* g = grid.Get()) {
    if (hm::UIGrid* layout = g->GetComponent<hm::UIGrid>()) layout->Reposition();
  }
}

// The button with its child widgets in its default or disabled colour.
void EnableButton(const hm::Ref<hm::UIButton>& ref, bool enabled) {
  hm::UIButton* button = ref.Get();
  if (!button) return;
  button->SetIsEnabled(enabled);
  const hm::Color color = enabled ? button->defaultColor : button->disabledColor;
  // The walk starts at the children, so a widget on the button's own object is left to the button
  // itself.
  for (hm::Transform* child : button->transform()->children()) {
    for (hm::Widget* w : child->sceneObject()->GetComponentsInChildren<hm::Widget>(true)) w->SetColor(color);
  }
}

HSystem* Sys() { return HSystem::Existing(); }

// Serves as the box's cancel answer, and is also the first thing each Yes answer does.
void CloseBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

}  // namespace

// ---- the cell ----

void GearItem::Init(std::shared_ptr<const GearRecord> record, GearUI& screen) {
  // The record has to be in place before Refresh, which does nothing without one.
  gearrecord = std::move(record);
  root = &screen;
  Refresh();
}

// Tested from the strongest state down, so a worn piece that is also in the inventory reads as
// Equiped, not Owned. For gear not owned the PvP level decides: with levelUnlock 5, a player at 5
// sees Unlocked and one at 4 sees Locked.
GearItem::GearItemStatus GearItem::status() const {
  const HSystem* sys = Sys();
  if (!sys || !gearrecord) return GearItemStatus::Locked;
  const auto& user = sys->userData;
  const std::int32_t* worn = user.gearEquiped.find(gearrecord->gearTypeId);
  if (worn && *worn == gearrecord->gearId) return GearItemStatus::Equiped;
  if (user.gearInventory.contains(gearrecord->gearId)) return GearItemStatus::Owned;
  return user.level_pvp >= gearrecord->levelUnlock ? GearItemStatus::Unlocked : GearItemStatus::Locked;
}

// Gear that is not owned counts as level 1, so the panel can show the points it would start with.
std::int32_t GearItem::Level() const {
  const HSystem* sys = Sys();
  const std::int32_t* level = sys && gearrecord ? sys->userData.gearInventory.find(gearrecord->gearId) : nullptr;
  return level ? *level : 1;
}

// Changes this cell's mark only; taking the mark off the earlier choice and noting the new one is
// the screen's work.
void GearItem::SetSelected(bool on) {
  selected_ = on;
  SetShownRef(selected, on);
}

void GearItem::Refresh() {
  if (!gearrecord) return;
  if (hm::UISprite* s = icon.Get()) {
    // If the atlas does not load, the sprite keeps the one it had.
    if (auto atlas = hm::UIAtlas::Load(kAtlas)) s->SetAtlas(std::move(atlas));
    s->SetSpriteName(gearrecord->iconName);
    s->MakePixelPerfect();
    s->transform()->SetLocalScale({0.9f, 0.9f, 0.9f});
  }
  const GearItemStatus st = status();
  const std::int32_t lv = Level();
  // With a maximum of 10, level 9 shows "Lv.9" and level 10 shows "Lv Max".
  SetText(level, lv < GearManager::GetMaxLevel(Id()) ? "Lv." + std::to_string(lv) : "Lv Max");
  // Hidden for gear the player does not own, since Level() answers 1 for that too.
  SetShownRef(level, st == GearItemStatus::Owned || st == GearItemStatus::Equiped);
  SetShownRef(locked, st == GearItemStatus::Locked);
  SetShownRef(owned, st == GearItemStatus::Owned);
  SetShownRef(equiped, st == GearItemStatus::Equiped);
}

void GearItem::PlayUpgradeEffect(hm::ParticleSystem* effect) {
  if (effect) {
    // The screen has one effect for all its cells, so it is moved under the upgraded cell and
    // centred there before it plays.
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalPosition({});
    effect->Play();
  }
  if (hm::PropertyTween* tween = tweenupgradeeffect.Get()) {
    // Rewound first, so that a second upgrade of the same cell plays the tween again from its
    // start.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void GearItem::OnItemClick() {
  // The cell does not mark itself, because the screen must first unmark the tab's earlier choice.
  if (root) root->OnGearClick(*this);
}

void GearItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "level", ctx, level);
  hm::ReadRef(props, "selected", ctx, selected);
  hm::ReadRef(props, "locked", ctx, locked);
  hm::ReadRef(props, "owned", ctx, owned);
  hm::ReadRef(props, "equiped", ctx, equiped);
  hm::ReadRef(props, "tweenupgradeeffect", ctx, tweenupgradeeffect);
}

// Maps the same references that ReadProperties reads; one added there has to be added here as
// well.
void GearItem::RemapRefs(const hm::RefRemap& remap) {
  icon = remap.Map(icon.Get());
  level = remap.Map(level.Get());
  for (auto* mark : {&selected, &locked, &owned, &equiped}) *mark = remap.Map(mark->Get());
  tweenupgradeeffect = remap.Map(tweenupgradeeffect.Get());
}

// ---- the screen ----

std::string GearUI::GearPointText(std::int32_t id, std::int32_t level, bool owned) {
  const std::int32_t points = GearManager::GetGearPoint(id, level);
  std::string text = armorpoint + ": " + std::to_string(points);
  if (owned && level < GearManager::GetMaxLevel(id)) {
    // The green part is the gain and not the next total: 100 points now and 120 at the next level
    // read as 100 + 20.
    text += "[00FF00] + " + std::to_string(GearManager::GetGearPoint(id, level + 1) - points);
  }
  return text;
}

void GearUI::Show() {
  // The UI draws over every 3D view: the world map would hide the figure.
  if (ControlMap2D* map = ControlMap2D::Existing(); map && map->sceneObject()->activeSelf()) {
    map->sceneObject()->SetActive(false);
    // Noted only when this screen switched the map off. Hide brings back just that map, then
    // clears the reference, so a map that was already away stays away.
    hidMap_ = map->sceneObject();
  }
  GuiManager* gui = GuiManager::instance();
  if (gui) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
  if (!init) Init();
  // The tab bar reports its tab as it shows, the head's the first time: the screen never opens on
  // an empty tab with blank prices.
  OnTabChange(curTabSelect == GearType{0} ? 0 : static_cast<std::int32_t>(curTabSelect) - 1);
  // Init takes the figure's view out of the UI tree, so showing the screen does not reach it. It
  // has to be switched by hand here and in Hide.
  if (hm::SceneObject* view = view3D_.Get()) view->SetActive(true);
  ShowPvPGun();
}

void GearUI::Hide() {
  GuiManager* gui = GuiManager::instance();
  if (gui) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
  if (hm::SceneObject* view = view3D_.Get()) view->SetActive(false);
  if (hm::SceneObject* map = hidMap_.Get()) map->SetActive(true);
  hidMap_ = nullptr;
}

void GearUI::ShowPvPGun() {
  const HSystem* sys = Sys();
  Player3DUI* figure = player3D.Get();
  // With no PvP weapon equipped, the figure is left as it is.
  if (!sys || !figure || sys->userData.equipedPVPItems.empty()) return;
  // The figure holds a single gun, the one in the first entry of the equipped PvP items.
  figure->RefreshGun(sys->userData.equipedPVPItems.begin()->second);
}

// Runs once, from the first Show. The cells must exist before the worn gear can be marked, and the
// marks must be set before BuildFigure, which dresses the figure from them.
void GearUI::Init() {
  init = true;
  // The figure's view draws with its own camera, so it leaves the UI tree where it stands.
  if (hm::SceneObject* figureRoot = player3DRoot.Get(); figureRoot && figureRoot->transform()->parent()) {
    view3D_ = figureRoot->transform()->parent()->sceneObject();
    view3D_->transform()->SetParent(nullptr, true);
  }
  GuiManager* gui = GuiManager::instance();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  if (shape && shape->isScale) Align3x4();
  const auto gears = ConfigManager::instance().configGear();
  hm::SceneObject* source = gearItemTemplate.Get();
  hm::SceneObject* grid = gridItems.Get();
  if (gears && source && grid) {
    for (const auto& row : gears->records()) {
      hm::SceneObject* made = world()->Instantiate(*source, grid->transform());
      made->SetName("gear" + std::to_string(row->gearId));
      made->SetActive(true);
      made->transform()->SetLocalScale({1, 1, 1});
      GearItem* cell = made->GetComponent<GearItem>();
      if (!cell) continue;
      cell->Init(row, *this);
      items.push_back(cell);
    }
  }
  if (const HSystem* sys = Sys()) {
    for (const auto& [type, id] : sys->userData.gearEquiped) {
      // Worn gear whose id has no cell is passed over, so its tab gets no choice here.
      if (GearItem* cell = GetGearById(id)) {
        gearSelectByTab[static_cast<GearType>(type)] = cell;
        cell->SetSelected(true);
      }
    }
  }
  BuildFigure();
  Refresh();
}

// Builds the figure at most once. If it cannot be made the screen still works, because the methods
// that use player3D test it first.
void GearUI::BuildFigure() {
  hm::SceneObject* holder = player3DRoot.Get();
  if (!holder || player3D.Get()) return;
  const auto figure = LoadPvPTemplate("BattlePlayerUI");
  if (!figure) {
    hm::LogError("GearUI: the PvP bundle has no figure \"BattlePlayerUI\"");
    return;
  }
  hm::SceneObject* made = figure->Instantiate(*world(), holder->transform());
  if (!made) return;
  player3D = made->GetComponentInChildren<Player3DUI>(true);
  // Dresses the figure with every tab's choice at once; RefreshItemInfo later passes just the one
  // cell it shows.
  if (Player3DUI* p = player3D.Get()) p->RefreshSkin(gearSelectByTab);
}

void GearUI::Refresh() {
  // Cells of hidden tabs are refreshed too, so they are up to date when their tab is chosen. The
  // grid is laid out last, when it is settled which cells show.
  for (GearItem* cell : items) {
    cell->sceneObject()->SetActive(cell->Type() == curTabSelect);
    cell->Refresh();
  }
  Relay(gridItems);
}

void GearUI::OnTabChange(std::int32_t tabindex) {
  // Tabs count from 0 and gear types from 1, so tab 2 shows type 3. The type is set before
  // Refresh, which picks the cells to show by it.
  curTabSelect = static_cast<GearType>(tabindex + 1);
  Refresh();
  if (GearItem* cell = SelectedCell()) RefreshItemInfo(*cell);
}

// Null when the tab has no choice yet; the look-up adds no entry to the map.
GearItem* GearUI::SelectedCell() const {
  const auto it = gearSelectByTab.find(curTabSelect);
  return it == gearSelectByTab.end() ? nullptr : it->second;
}

void GearUI::OnGearClick(GearItem& cell) {
  // The contains test comes first because the index operator would add an empty entry for a tab
  // without a choice.
  GearItem* current = gearSelectByTab.contains(cell.Type()) ? gearSelectByTab[cell.Type()] : nullptr;
  // A click on the cell already chosen changes nothing. Other tabs keep their own choices, as the
  // map holds one for each type.
  if (current == &cell) return;
  if (current) current->SetSelected(false);
  gearSelectByTab[cell.Type()] = &cell;
  cell.SetSelected(true);
  RefreshItemInfo(cell);
}

void GearUI::RefreshItemInfo(GearItem& cell) {
  // Stops a running count-up, whose next Update would write its own number over the points set
  // below.
  isUpdateGearPoint = false;
  if (Player3DUI* figure = player3D.Get()) figure->RefreshSkin(cell);
  const GearRecord& row = *cell.gearrecord;
  SetText(Name, HUtil::GetString(row.nameId));
  const GearItem::GearItemStatus st = cell.status();
  const bool has = st == GearItem::GearItemStatus::Owned || st == GearItem::GearItemStatus::Equiped;
  SetText(gearPoint, GearPointText(row.gearId, cell.Level(), has));
  // Both branches set the same group of widgets, so nothing shown for the cell before stays
  // behind. A price of 0 hides its button: 200 medals and 0 gold leave the medal button alone. The
  // level lock greys the medal button only.
  if (!has) {
    const bool locked = st == GearItem::GearItemStatus::Locked;
    SetShownRef(lockBtnMedal, locked && row.priceMedal > 0);
    SetShownRef(btnBuyMedal, row.priceMedal > 0);
    EnableButton(btnBuyMedal, !locked);
    SetShownRef(btnBuyGold, row.priceGold > 0);
    SetShownRef(btnUpgrade, false);
    SetShownRef(btnEquip, false);
    SetText(lbPriceMedal, std::to_string(row.priceMedal));
    SetText(lbPriceGold, std::to_string(row.priceGold));
    SetText(lbUnlockAtLevel, unlockatlevel + std::to_string(row.levelUnlock));
    SetShownRef(lbUnlockAtLevel, true);
    if (RankIconControl* rank = rankIconControl.Get()) {
      rank->sceneObject()->SetActive(true);
      rank->InitIcon(row.levelUnlock);
    }
  } else {
    SetShownRef(btnBuyMedal, false);
    SetShownRef(btnBuyGold, false);
    SetShownRef(lockBtnMedal, false);
    SetShownRef(lbUnlockAtLevel, false);
    SetShownRef(rankIconControl, false);
    SetShownRef(btnUpgrade, true);
    SetShownRef(btnEquip, true);
    const bool worn = st == GearItem::GearItemStatus::Equiped;
    EnableButton(btnEquip, !worn);
    SetText(lbEquip, worn ? "EQUIPED" : "EQUIP");
    // At the highest level there is no next price to ask for, so the button is greyed and shows 0.
    const bool canUpgrade = cell.Level() < GearManager::GetMaxLevel(row.gearId);
    EnableButton(btnUpgrade, canUpgrade);
    SetText(lbPriceUpgrade, canUpgrade ? std::to_string(GearManager::GetPriceUpgrade(row.gearId, cell.Level())) : "0");
  }
  // The buttons shown differ from one state to the next, so their grid is laid out again at the
  // end.
  Relay(gridButtons);
}

// Gives null for an id without a cell, which the answers to the question boxes rely on.
GearItem* GearUI::GetGearById(std::int32_t id) const {
  const auto it = std::find_if(items.begin(), items.end(), [id](const GearItem* c) { return c->Id() == id; });
  return it == items.end() ? nullptr : *it;
}

void GearUI::OnBtnBuyMedal() { Buy(true); }
void GearUI::OnBtnBuyGold() { Buy(false); }

// Only asks the question; the purchase happens in the Yes answer. That answer keeps a reference
// and the gear id instead of the cell, and looks both up again, so it does nothing if the screen
// or the cell is gone by then.
void GearUI::Buy(bool withMedals) {
  HMessageBox* box = HMessageBox::instance();
  GearItem* cell = SelectedCell();
  if (!box || !cell) return;
  const hm::Ref<GearUI> self(this);
  const std::int32_t id = cell->Id();
  box->Show(HMessageType::Question, HUtil::GetString(kTextBuyTitle), HUtil::GetString(kTextBuyGear),
            [self, id, withMedals] {
              CloseBox();
              GearUI* screen = self.Get();
              HSystem* sys = Sys();
              GearItem* item = screen ? screen->GetGearById(id) : nullptr;
              if (!sys || !item) return;
              const GearRecord& row = *item->gearrecord;
              // The payment comes first and the success flag it leaves in the system object is
              // read straight after it, before anything else could spend. The gear is handed over
              // only when the flag says the price was paid.
              const bool paid = withMedals ? (sys->AddPvPMedal(-row.priceMedal), sys->isSpentPVPMedalSuccess)
                                           : (sys->AddPayMoney(-row.priceGold), sys->isSpentGoldSuccess);
              if (!paid) return;
              GearManager::UserBuyGear(sys->userData, id);
              sys->isGameResourceChanged = true;
              item->Refresh();
              screen->RefreshItemInfo(*item);
            },
            CloseBox);
}

void GearUI::OnBtnUpgrade() {
  HMessageBox* box = HMessageBox::instance();
  GearItem* cell = SelectedCell();
  if (!box || !cell) return;
  // Worked out before the box opens and kept for the answer, so the amount taken is the amount the
  // box was given to show.
  const std::int32_t price = GearManager::GetPriceUpgrade(cell->Id(), cell->Level());
  const hm::Ref<GearUI> self(this);
  const std::int32_t id = cell->Id();
  box->Show(HMessageType::QuestionBuyWithPrice_Simple, HUtil::GetString(kTextBuyTitle),
            HUtil::GetString(kTextUpgradeGear),
            [self, id, price] {
              CloseBox();
              GearUI* screen = self.Get();
              HSystem* sys = Sys();
              GearItem* item = screen ? screen->GetGearById(id) : nullptr;
              if (!sys || !item) return;
              sys->AddPvPMedal(-price);
              // The level goes up only after the payment went through; otherwise the answer ends
              // with nothing changed.
              if (!sys->isSpentPVPMedalSuccess) return;
              GearManager::UpgradeGear(sys->userData, id);
              sys->isGameResourceChanged = true;
              // The cell is refreshed after the upgrade, so its label and the panel below read the
              // new level and the price of the one after it.
              item->Refresh();
              item->PlayUpgradeEffect(screen->upgradeEffect.Get());
              screen->RefreshItemInfo(*item);
            },
            CloseBox, [] {}, ItemInfoShow{}, 1.0f, 1.0f, price, static_cast<std::int32_t>(PriceType::PricePVPMedal), 0,
            false, "", "", "", "", "", "", "");
}

void GearUI::OnBtnEquip() {
  GearItem* cell = SelectedCell();
  HSystem* sys = Sys();
  if (!cell || !sys) return;
  GearManager::EquipGear(sys->userData, cell->gearrecord->gearTypeId, cell->Id());
  sys->isGameResourceChanged = true;
  RefreshItemInfo(*cell);
  // The whole tab is refreshed, not just the chosen cell, because the piece worn until now has to
  // lose its mark.
  for (GearItem* item : items) {
    if (item->Type() == curTabSelect) item->Refresh();
  }
}

// Only sets the bounds and the start; Update does the counting, and RefreshItemInfo can cut it
// short.
void GearUI::EffectGearPointIncrease(std::int32_t fromPoint, std::int32_t toPoint) {
  from = static_cast<float>(fromPoint);
  to = static_cast<float>(toPoint);
  plusgearpoint = from;
  isUpdateGearPoint = true;
}

void GearUI::Update() {
  if (!isUpdateGearPoint) return;
  // The speed follows the gap, so any rise takes half a second: 100 to 120 climbs at 40 points a
  // second. The min stops it at the target, and a target below the start is reached on the first
  // update.
  plusgearpoint = std::min(to, plusgearpoint + 2.0f * (to - from) * hm::Time::deltaTime());
  SetText(gearPoint, armorpoint + ": " + std::to_string(static_cast<std::int32_t>(plusgearpoint)));
  if (plusgearpoint >= to) isUpdateGearPoint = false;
}

// Called from Init after the view was taken out of the UI tree, so the panel and the view have to
// be fitted separately.
void GearUI::Align3x4() {
  // The figure's view has left the tree by now; the backdrop covers every screen as it is.
  ManualScale::FitDesignWidth(*transform(), {"Backdrop"});
  // The figure and its backdrop come in with the panel, the figure shrinking as the UI does.
  const hm::SceneObject* view = view3D_.Get();
  const float ratio = ManualScale::DesignWidthRatio();
  // A ratio of 1 or more means the design width fits, so the figure keeps its place and size.
  if (!view || ratio >= 1.0f) return;
  for (const char* name : {"player3DRoot", "Backdrop3D"}) {
    hm::Transform* t = view->transform()->Find(name);
    if (!t) continue;
    const hm::Vector3 p = t->localPosition();
    // Only the sideways place is drawn in: at a ratio of 0.75, an x of 200 becomes 150 while y and
    // z stay.
    t->SetLocalPosition({p.x * ratio, p.y, p.z});
  }
  if (hm::SceneObject* root = player3DRoot.Get()) {
    const hm::Vector3 s = root->transform()->localScale();
    // All three axes shrink by the same ratio, which keeps the figure's proportions.
    root->transform()->SetLocalScale({s.x * ratio, s.y * ratio, s.z * ratio});
  }
}

void GearUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
// The field's own name becomes the property key, so renaming a field also changes the key looked
// up in the template's data.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(gearItemTemplate); HM_REF(gridItems); HM_REF(lockBtnMedal); HM_REF(gridButtons); HM_REF(player3DRoot);
  HM_REF(Tabs); HM_REF(Inventory); HM_REF(InventoryPanel); HM_REF(Name); HM_REF(gearPoint); HM_REF(lbPriceMedal);
  HM_REF(lbPriceGold); HM_REF(lbPriceUpgrade); HM_REF(lbEquip); HM_REF(lbUnlockAtLevel); HM_REF(btnBuyMedal);
  HM_REF(btnBuyGold); HM_REF(btnUpgrade); HM_REF(btnEquip); HM_REF(rankIconControl); HM_REF(upgradeEffect);
#undef HM_REF
}

// Messages find their handlers by these strings, so a name changed here must be changed wherever
// it is sent. The cell's click is registered along with the screen's own messages.
void GearUI::RegisterMessages() {
  using M = hm::Messages<GearUI>;
  M::On("OnBtnBuyMedal", &GearUI::OnBtnBuyMedal);
  M::On("OnBtnBuyGold", &GearUI::OnBtnBuyGold);
  M::On("OnBtnUpgrade", &GearUI::OnBtnUpgrade);
  M::On("OnBtnEquip", &GearUI::OnBtnEquip);
  M::On("Hide", &GearUI::Hide);
  // The tab strip's buttons, one per body part.
  M::On("OnTab0", &GearUI::OnTab<0>);
  M::On("OnTab1", &GearUI::OnTab<1>);
  M::On("OnTab2", &GearUI::OnTab<2>);
  M::On("OnTab3", &GearUI::OnTab<3>);
  M::On("OnTab4", &GearUI::OnTab<4>);
  M::On("OnTab5", &GearUI::OnTab<5>);
  hm::Messages<GearItem>::On("OnItemClick", &GearItem::OnItemClick);
}

// ---- the controller ----

hm::SceneObject* GearUIController::Init() {
  hm::SceneObject* made = InstantiateTemplate();
  // Without a template, or without the screen component on it, the answer is null and the base
  // Init is not run.
  if (!made || !TakeComponent(*made, screen, templatePath())) return nullptr;
  return GuiController::Init();
}

// The base controller is shown before the screen; Hide goes the other way round, with the screen
// first.
void GearUIController::Show(const ScreenParams& params) {
  GuiController::Show(params);
  if (GearUI* s = screen.Get()) s->Show();
}

void GearUIController::Hide(const ScreenParams& params) {
  if (GearUI* s = screen.Get()) s->Hide();
  GuiController::Hide(params);
}

// Null while there is no GuiManager, so callers have to test the result.
GearUIController* GearUIController::Get() {
  GuiManager* gui = GuiManager::instance();
  return gui ? KeptController<GearUIController>(*gui, kControllerName) : nullptr;
}

// Makes the types known by name and then their messages, so it has to run before the screen is
// first made from its template.
void RegisterGearScreen() {
  hm::ComponentRegistry::Register<GearUI>("GearUI");
  hm::ComponentRegistry::Register<GearItem>("GearItem");
  hm::ComponentRegistry::Register<Player3DUI>("Player3DUI");
  hm::ComponentRegistry::Register<GearUIController>(kControllerName);
  GearUI::RegisterMessages();
}

}  // namespace VIrizuzu
