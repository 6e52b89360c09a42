/*
 * Runs the gun shop screen: it builds a cell for each usable gun row in three tab lists, keeps one
 * cell selected and passes that cell's row to the info and upgrade panels. TheShop() finds the
 * screen or has ShopController create it; ControlShop::Init then builds it once, and ShowShop and
 * HideShop open and close it. Choosing a gun from code goes through ShowItem, which switches tab,
 * scrolls the list and ends in OnClickItemShop; a tap on a cell enters at OnClickItemShop and
 * scrolls afterwards. Scrolling is a glide that GlideBarTo sets up and Update advances frame by
 * frame. These paths share curTabIndex, ctrItmShopLastClick, barValue_ and recommendGunId, so the
 * order in which they are written matters. The same code also holds the two-slot equip dialog and
 * the full-upgrade gift dialog.
 */
#include "game/ads/AdsSetup.h"
#include "game/shop/ControlShop.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/shell/screens/PopupController.h"
#include "game/tutorial/HighlightNode.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemUpgrade.h"
#include "game/shop/ShownRefs.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShopEffects.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {

// Init loads this template once and instantiates it for each cell; if it fails to load, the shop
// still opens, with empty lists.
constexpr const char* kCellPath = "Prefab/UI/BigShop/ItemShop";
// While the tutorial plays, ControlItemShop::OnClick ignores taps on cells of other guns than this
// id.
constexpr std::int32_t kTutorialGun = 1;

HSystem* Sys() { return HSystem::Existing(); }

// Hands out a reference in every case, so callers need no null test: without a system or its
// services they get one shared default-constructed set.
InventoryServices& Services() {
  static InventoryServices none;
  HSystem* sys = Sys();
  return sys && sys->inventoryServices ? *sys->inventoryServices : none;
}

void SetShown(const hm::Ref<hm::SceneObject>& o, bool on) {
  if (hm::SceneObject* obj = o.Get()) obj->SetActive(on);
}
// A reference that is unset or whose object is gone counts as not shown.
bool Shown(const hm::Ref<hm::SceneObject>& o) { return o.Get() && o->activeSelf(); }

bool TutorialPlays() { return ShellServices::Current().IsTutorialPlay(); }

// One anchor of the layouts; an unset coordinate or anchor stays as it is.
void Place(const hm::Ref<hm::Transform>& anchor, std::optional<float> x, std::optional<float> y) {
  hm::Transform* t = anchor.Get();
  if (!t) return;
  hm::Vector3 p = t->localPosition();
  p.x = x.value_or(p.x);
  p.y = y.value_or(p.y);
  t->SetLocalPosition(p);
}
// Shifts relative to the present place, unlike Place, so a second call moves the anchor again.
void MoveRight(const hm::Ref<hm::Transform>& anchor, float dx) {
  if (const hm::Transform* t = anchor.Get()) Place(anchor, t->localPosition().x + dx, std::nullopt);
}
void Rescale(const hm::Ref<hm::Transform>& anchor, hm::Vector3 scale) {
  if (hm::Transform* t = anchor.Get()) t->SetLocalScale(scale);
}

// Reads the gun in the first equip slot. The result is -1 when there is no system or the slot has
// no entry; callers use it as an id that should match no cell.
std::int32_t EquippedGun() {
  const HSystem* sys = Sys();
  const std::int32_t* gun = sys ? sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  return gun ? *gun : -1;
}

bool OwnsGun(std::int32_t id) {
  HSystem* sys = Sys();
  return sys && sys->userData.guns().contains(id);
}

// Null when the item table is not loaded, so callers test the row before they use it.
std::shared_ptr<ItemConfig> Row(std::int32_t id) {
  const auto weapons = ConfigManager::instance().configItem();
  return weapons ? weapons->GetConfigByID(id) : nullptr;
}

// Without a system the answer is region 1, so the unlock tests still have a number to compare
// with.
std::int32_t CurActiveRegion() {
  HSystem* sys = Sys();
  return sys ? sys->regionManager().curActiveRegion : 1;
}

// A null picture leaves the target untouched, which keeps an empty texturePath empty;
// ControlItemShop::Update relies on that to try again. The path repeats the name: "Abc" gives
// "Guns/Abc/Images/Abc".
void ShowPicture(const hm::Ref<hm::UITexture>& target, const std::shared_ptr<const hm::Texture2D>& picture,
                 const std::string& picName) {
  hm::UITexture* t = target.Get();
  if (!t || !picture) return;
  t->SetTexture("Guns/" + picName + "/Images/" + picName, picture->width(), picture->height());
}

std::string Upper(std::string text) {
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
  // plain char above 127 can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return text;
}

// The run's shop; reads as none once its screen is gone.
hm::Ref<ControlShop>& Shop() {
  static hm::Ref<ControlShop> shop;
  return shop;
}

}  // namespace

// ---- cell ----

void ControlItemShop::SetDataView(std::shared_ptr<ItemConfig> row, ControlShop& shop) {
  itemConfig = std::move(row);
  controlShop = &shop;
  if (ManualScale::Notched()) ComputeIphoneX();
  Refresh();
}

// Redraws the whole cell from its row and the player's data. It can run at any time and as often
// as needed, since each mark is set on or off afresh and not toggled.
void ControlItemShop::Refresh() {
  SetShown(waitingObj, false);
  SetShown(errorObj, false);
  SetShown(downloadIcon, false);
  // Stands as the name when the cell has no row, because the next test returns before a real one
  // is set.
  if (hm::UILabel* label = gunName.Get()) label->SetText("NULL");
  if (!itemConfig) return;
  const ItemConfig& row = *itemConfig;
  const auto picture = BundleUtil::GunImage(row.picName);
  ShowPicture(pic, picture, row.picName);
  ShowPicture(sp, picture, row.picName);
  const std::string name = HUtil::GetString(GunSkinManager::GetNameID(row.idItem, -1));
  // A text that contains "E:" is not shown to the player; the cell displays "?" in its place.
  if (hm::UILabel* label = gunName.Get()) label->SetText(name.find("E:") != std::string::npos ? "?" : name);
  HSystem* sys = Sys();
  const bool owned = ControlInfoItemShop::IsPlayerHaveThis(row.idItem);
  SetShown(spOnwer, owned);
  SetShown(spEquipped, ControlInfoItemShop::IsPlayerEquippedThis(row.idItem));
  // The lock needs all four conditions: the region is below the gun's unlock level, the gun is not
  // owned, it is a plain gun, and its picture has arrived. With region 2 and levelUnlock 3 an
  // unowned plain gun is locked; at region 3 the lock goes.
  SetShown(goLockIcon, CurActiveRegion() < row.levelUnlock && !OwnsGun(row.idItem) && row.gunTypeSpecial == 0 && picture);
  SetShown(obSale, sys && sys->IsGunSale(row.idItem) && !owned);
  bool arrived = false;
  if (const auto* parts = sys ? sys->userData.upgradeDeliveryTime.find(row.idItem) : nullptr) {
    // One part with an arrival value of 0 is enough to raise the notice, whatever the other parts
    // of this gun hold.
    for (const auto& [part, arrival] : *parts) arrived = arrived || arrival == 0;
  }
  SetShown(arrivedNotice, arrived);
  const ControlShop* shop = controlShop.Get();
  // An arrived part takes precedence over the recommendation, so the two notices are not up
  // together; ComputeIphoneX puts them almost on the same spot.
  SetShown(recommendNotice, !arrived && shop && shop->showRecommendGunText && shop->recommendGunId == row.idItem);
}

void ControlItemShop::Update() {
  // A picture that reaches the cache later fills the cell in.
  const hm::UITexture* t = pic.Get();
  // The empty path is tested first, so a cell that already has its picture costs no cache lookup
  // and no Refresh per frame.
  if (t && t->texturePath.empty() && itemConfig && BundleUtil::gunImageCache.contains(itemConfig->picName)) Refresh();
}

// Selects the cell first and scrolls second. The scroll step moves the list only when the tapped
// cell lies outside the two auto-move markers.
void ControlItemShop::OnClick() {
  ControlShop* shop = controlShop.Get();
  if (!shop || !itemConfig) return;
  if (TutorialPlays() && itemConfig->idItem != kTutorialGun) return;
  shop->OnClickItemShop(itemConfig, *this, true, true);
  shop->AdjustBarSliderByItem(*this);
}

// Sets absolute positions and keeps z, so it may run again each time the cell gets a new row.
void ControlItemShop::ComputeIphoneX() {
  const auto move = [](const hm::Ref<hm::SceneObject>& o, float x, float y) {
    if (hm::SceneObject* obj = o.Get()) obj->transform()->SetLocalPosition({x, y, obj->transform()->localPosition().z});
  };
  move(recommendNotice, 100, 26);
  move(arrivedNotice, 105, 26);
}

void ControlItemShop::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The macro uses the field's own name as the property key, so renaming a field here also changes
// the key looked up in the layout data.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(gunName); HM_REF(pic); HM_REF(sp); HM_REF(waitingObj); HM_REF(errorObj); HM_REF(downloadIcon);
  HM_REF(goLockIcon); HM_REF(spOnwer); HM_REF(spEquipped); HM_REF(obSale); HM_REF(arrivedNotice);
  HM_REF(recommendNotice);
#undef HM_REF
}

// ---- equipped slot ----

void ControlItemEquiped::OnClick() {
  // Zero means that no gun is waiting to be equipped.
  if (curIDNeedEquip == 0) return;
  const std::int32_t replaced = curItemID;
  curItemID = curIDNeedEquip;
  curIDNeedEquip = replaced;
  if (ControlItemEquiped* other = controlItemEquiped.Get()) other->curIDNeedEquip = replaced;
  SetPic(curItemID);
  if (ControlItemEquiped* other = controlItemEquiped.Get()) other->SetPic(other->curItemID);
}

// An id without a row clears the name but leaves the earlier picture in place.
void ControlItemEquiped::SetPic(std::int32_t gunId) {
  if (hm::UILabel* label = name.Get()) label->SetText("");
  const auto row = Row(gunId);
  if (!row) return;
  const std::string sprite = GunSkinManager::GetSpriteName(gunId, -1);
  ShowPicture(pic, BundleUtil::GunImage(sprite), sprite);
  if (hm::UILabel* label = name.Get()) label->SetText(Upper(HUtil::GetString(GunSkinManager::GetNameID(gunId, -1))));
}

// Commits the choice made by OnClick: the slot's present gun goes into the player's equipment
// under indexEquip. A slot whose id is 0 writes nothing, and in both cases the pending gun is
// dropped.
void ControlItemEquiped::OnOkEquip() {
  if (HSystem* sys = Sys(); sys && curItemID != 0) sys->EquipedItems(indexEquip, curItemID);
  curIDNeedEquip = 0;
}

// Takes the gun back from the player's data, which discards a swap that was not confirmed. The
// pending id is left alone, and a slot with no entry keeps what it showed.
void ControlItemEquiped::Refresh() {
  const HSystem* sys = Sys();
  const std::int32_t* gun = sys ? sys->userData.equipedItems.find(indexEquip) : nullptr;
  if (!gun) return;
  curItemID = *gun;
  SetPic(curItemID);
}

void ControlItemEquiped::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "name", ctx, name);
  hm::ReadRef(props, "pic", ctx, pic);
  hm::ReadRef(props, "controlItemEquiped", ctx, controlItemEquiped);
  // The field's present value is the default, so a layout without this key leaves the slot number
  // unchanged.
  indexEquip = props.value("indexEquip", indexEquip);
}

// ---- rules ----

std::optional<std::int32_t> ControlShop::FirstCandidate(std::vector<Candidate> candidates) {
  // An empty tab choice has no answer; SetGunTab then leaves the selection as it was.
  if (candidates.empty()) return std::nullopt;
  // Highest unlock level wins, then ownership, then the special flag. Position 0 at level 2 owned,
  // position 3 at level 4 not owned and position 5 at level 4 owned give 5. The sort is stable, so
  // full ties go to the cell that comes first in the list.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.levelUnlock != b.levelUnlock) return a.levelUnlock > b.levelUnlock;
    if (a.owned != b.owned) return a.owned;
    // Owned: a special gun first; not owned: a plain gun first.
    if (a.special != b.special) return a.owned ? a.special : !a.special;
    return false;
  });
  return candidates.front().position;
}

// Collects drag movement until it passes kSwipe sideways, then reports one step and starts again
// from zero. Two deltas of 0.6 times kSwipe to the right give 0, then 1, and the 0.2 left over is
// dropped. A rightward swipe is 1 and a leftward one -1; vertical movement is summed but does not
// decide anything.
std::int32_t ControlShop::AddSwipe(hm::Vector2& sum, hm::Vector2 delta) {
  sum = sum + delta;
  if (sum.x > kSwipe) {
    sum = {};
    return 1;
  }
  if (sum.x < -kSwipe) {
    sum = {};
    return -1;
  }
  return 0;
}

// ---- building ----

// The gun lists are drawn for a 1280-wide screen: their first cell near the left edge and their
// window ending near the right one. Other widths keep both edges, before any scrolling.
void ControlShop::FitListsToScreen(float width) {
  constexpr float kFirstCell = 110;  // from the screen's left edge to the first cell's centre
  constexpr float kGap = mL - 200;   // between two cells
  // The window holds whole cells, from halfway into the gap before the first to halfway into the
  // gap after the last in view: at rest the next cell lies wholly past it, to scroll in, instead
  // of showing a sliver at the screen's edge.
  constexpr float kLeft = kFirstCell - 100 - kGap / 2;
  // Rounds down to whole cells but keeps at least one, so a very narrow screen still has a window.
  // As an illustration, cells 220 apart make kLeft 0, and a width of 1280 gives floor(5.8) = 5
  // cells, a window of 1100.
  const float window = std::max(1.0f, std::floor((width - kLeft) / mL)) * mL;
  for (const auto& view : dragablePanel) {
    hm::SceneObject* list = view.Get();
    hm::UIPanel* panel = list ? list->GetComponent<hm::UIPanel>() : nullptr;
    if (!panel) continue;
    const hm::Vector3 at = list->transform()->localPosition();
    // Positions count from the screen's middle, hence the half width: at 1280 the first cell's
    // centre lands at 110 - 640 = -530.
    list->transform()->SetLocalPosition({kFirstCell - width / 2, at.y, at.z});
    // The clip centre is measured from the list's own origin, which sits on the first cell. In the
    // 220 illustration that is 0 + 550 - 110 = 440, so the window runs from the screen's left edge
    // to 1100.
    panel->baseClipRegion.x = kLeft + window / 2 - kFirstCell;
    panel->baseClipRegion.z = window;
  }
}

void ControlShop::Init() {
  // Guards against a second build, which would double the cells and shift the relative offsets of
  // ComputeIphoneX once more.
  if (built_) return;
  built_ = true;
  Shop() = this;
  // Runs before the cells are made, so the lists already have their place and window when they are
  // filled.
  UpdateDraggablePanel();
  // The 3D view draws with its own camera, away from the scaled UI tree.
  if (hm::SceneObject* camera = CameraGun3D.Get(); camera && camera->transform()->parent()) {
    // Once detached, this object no longer follows the shop's active state or lifetime: ShowShop
    // and HideShop switch it by hand, and OnDestroy has to destroy it.
    gunView_ = camera->transform()->parent()->sceneObject();
    gunView_->transform()->SetParent(nullptr, false);
    gunView_->SetActive(false);
  }
  const auto weapons = ConfigManager::instance().configItem();
  const auto source = hm::Template::Load(kCellPath);
  if (!source) hm::LogError("shop: no cell template at " + std::string(kCellPath) + "; the tabs stay empty");
  bool first = true;
  std::array<bool, 3> firstOfType{true, true, true};
  if (weapons && source) {
    for (const auto& row : weapons->GetAllConfig()) {
      // Only types 0 to 2 have a tab; other rows are skipped here, which also keeps the array
      // index below in range.
      if (!row || row->gunType < 0 || row->gunType > 2) continue;
      const auto tab = static_cast<std::size_t>(row->gunType);
      hm::SceneObject* view = dragablePanel[tab].Get();
      if (!view) continue;
      hm::SceneObject* made = source->Instantiate(*world(), view->transform());
      ControlItemShop* cell = made ? made->GetComponent<ControlItemShop>() : nullptr;
      if (!cell) {
        // An instance without the cell component would otherwise stay in the list as an object
        // that nothing here manages.
        if (made) world()->Destroy(made);
        continue;
      }
      // A finger on a cell drags its tab's list.
      if (auto* drag = made->GetComponent<hm::UIDragScrollView>()) drag->scrollView = view->GetComponent<hm::UIScrollView>();
      // Counts the cells already stored and not the rows read, so skipped rows leave no gap in the
      // list.
      const auto position = static_cast<float>(listControlItemShop[tab].size());
      made->transform()->SetLocalScale({1, 1, 1});
      made->transform()->SetLocalPosition({mL * position, 0, 0});
      cell->SetDataView(row, *this);
      // The first cell made becomes the selection at once, with its row already in the panels.
      // OnClickItemShop returns early for the cell that is already selected once its picture is
      // cached, so a later ShowSelected on this same gun may not fill them.
      if (first) {
        first = false;
        ctrItmShopLastClick = cell;
        if (ControlInfoItemShop* info = ctrInfoItemShop.Get()) info->SetDataView(row, false, false);
        if (ControlItemUpgrade* up = ctrItemUpgrade.Get()) up->SetDataView(row);
        if (hm::SceneObject* frame = spOverSelect.Get()) {
          frame->transform()->SetParent(made->transform(), false);
          frame->transform()->SetLocalPosition({});
          frame->transform()->SetLocalScale({1, 1, 1});
        }
      }
      // The first rifle cell and the first shotgun cell become tutorial targets; the first tab
      // gets no such node.
      if (tab > 0 && firstOfType[tab]) {
        const bool rifle = tab == 1;
        TutorialManager::CreateINodeComponent(*made, TutorialManager::UI_INTERACTIVE,
                                              rifle ? TutorialManager::FIRSTSTORY : TutorialManager::FARM_MISSION,
                                              rifle ? "ONCLICK_CHOICE_WEAPON_RIFFLE" : "ONCLICK_CHOICE_WEAPON_SHOTGUN",
                                              true, false, true, "TurnOnScrollBarGunList");
      }
      firstOfType[tab] = false;
      listControlItemShop[tab].push_back(cell);
    }
  }
  // Has to follow the loop, because it switches off the tabs whose lists are still empty.
  ShowUsedTabs();
  std::int32_t gun = EquippedGun();
  // If the equipped id has no row, as with the -1 of EquippedGun, the first row of the table is
  // chosen instead.
  if (!Row(gun) && weapons && !weapons->GetAllConfig().empty() && weapons->GetAllConfig().front()) {
    gun = weapons->GetAllConfig().front()->idItem;
  }
  ShowSelected(gun, false);
  // SetGunTab returns without painting when the chosen gun lies in the tab that is already
  // current, so the tabs are painted here in any case.
  PaintTabs();
  EquipItemRefresh();
  HideShop();
  ControlItemUpgrade* upgrade = ctrItemUpgrade.Get();
  if (ManualScale::Notched()) {
    ComputeIphoneX();
    if (upgrade) upgrade->ComputeIphoneX();
  } else {
    lsPart_X.clear();
  }
  // Independent of the notch test above. Where both hold, the absolute places set here replace the
  // earlier shifts, for example that of bs_LeftControl.
  if (ManualScale::Scaled()) {
    ComputeUI34();
    if (upgrade) upgrade->ComputeUI34();
    if (ControlInfoItemShop* info = ctrInfoItemShop.Get()) info->Scale4x3();
  }
  sceneObject()->SetActive(false);
}

// Must run once per screen: the two MoveRight calls add to the present position, while the rest
// set fixed heights.
void ControlShop::ComputeIphoneX() {
  MoveRight(bs_BtnExit, 50);
  MoveRight(bs_LeftControl, 60);
  for (const auto& view : dragablePanel) {
    if (hm::SceneObject* v = view.Get()) Place(v->transform(), std::nullopt, 67);
  }
  for (const auto& part : lsPart_X) Place(part, std::nullopt, 65);
  Place(textDelayUpgrade, std::nullopt, 35);
}

// Writes fixed places and scales. Coordinates passed as nullopt keep the value they have, so the
// layout still decides them.
void ControlShop::ComputeUI34() {
  Rescale(bs_Left, {0.8f, 0.8f, 1});
  Place(bs_Left_Control_StarLevel, std::nullopt, 372);
  Place(bs_LeftControl, 40, -122);
  Place(bs_RightControl_ButtonAmmo, std::nullopt, 370);
  Place(bs_RightControl_ButtonCoolDown, std::nullopt, 320);
  Place(bs_RightControl_BulletInfo, std::nullopt, 330);
  Place(bs_RightControl_ButtonSkin, std::nullopt, -172);
  Place(bs_RightControl_Sale_BackSale, std::nullopt, 341);
  Place(bs_RightControl_Sale_SaleText1, std::nullopt, 250);
  Place(bs_RightControl_Sale_SaleText2, std::nullopt, 250);
  Place(bs_RightControl_Sale_Price, std::nullopt, -73);
  Rescale(bs_Info_1InfoTop, {0.8f, 0.8f, 1});
  Rescale(bs_UpgradeEffect, {0.8f, 0.8f, 0.8f});
  if (hm::Transform* effect = bs_UpgradeEffect.Get()) effect->SetLocalPosition({0, 7, 0});
  Rescale(bs_Skin_Skin, {0.8f, 0.8f, 1});
  Place(bs_Skin_Skin, std::nullopt, 6);
  ManualScale::SetUpButton(bs_BtnExit.Get(), 0.8f, 29, 281);
  Place(bs_Skin_Name, -390, std::nullopt);
  Place(bs_Skin_Detail, -390, std::nullopt);
  Place(bs_Skin_Hint, 390, std::nullopt);
  Place(bs_Skin_Arrow_Left, -330, std::nullopt);
  Place(bs_Skin_Arrow_Right, 330, std::nullopt);
  Place(bs_Skin_Button_Use, 305, std::nullopt);
  Place(bs_Skin_Button_Get, 305, std::nullopt);
}

void ControlShop::ShowEff() { hm::PropertyTween::ReplayGroup(*sceneObject(), 1); }

// Searches the tabs in order and returns tab and position of the first cell with this id, or
// nothing. Rows that Init skipped are therefore not found, and ShowSelected then changes nothing.
std::optional<std::pair<std::int32_t, std::int32_t>> ControlShop::FindCell(std::int32_t gunId) const {
  for (std::size_t tab = 0; tab < listControlItemShop.size(); ++tab) {
    const auto& list = listControlItemShop[tab];
    for (std::size_t i = 0; i < list.size(); ++i) {
      const ControlItemShop* cell = list[i].Get();
      if (cell && cell->itemConfig && cell->itemConfig->idItem == gunId) {
        return std::pair{static_cast<std::int32_t>(tab), static_cast<std::int32_t>(i)};
      }
    }
  }
  return std::nullopt;
}

// Gives -1 when the selected cell is in another tab, so Back and Next do nothing there instead of
// jumping to some cell.
std::int32_t ControlShop::SelectedPosition(std::int32_t tabIndex) const {
  if (tabIndex < 0 || tabIndex > 2) return -1;
  const auto& list = listControlItemShop[static_cast<std::size_t>(tabIndex)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].Get() && list[i].Get() == ctrItmShopLastClick.Get()) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void ControlShop::ShowSelected(std::int32_t gunId, bool needToDownloadData) {
  if (const auto cell = FindCell(gunId)) ShowItem(cell->first, cell->second, needToDownloadData);
}

// ---- opening and closing ----

void ControlShop::ShowShop() {
  const ControlItemShop* last = ctrItmShopLastClick.Get();
  // Reopens on the gun last looked at, falling back to the equipped one when no cell has been
  // selected.
  const std::int32_t gun = last && last->itemConfig ? last->itemConfig->idItem : EquippedGun();
  recommendGunId = -1;
  showRecommendGunText = false;
  ShowShop(gun, false, false);
  // The call above stored the gun as recommended. Clearing it again stops CheckRecommendInfo from
  // treating a plain visit as a recommendation.
  recommendGunId = -1;
}

void ControlShop::ShowShop(std::int32_t idGunRecommend, bool showRecommendText, bool showRequirementInfo) {
  // Both fields must be set before RefreshAllItem, since each cell compares itself with them to
  // decide on its recommendation notice.
  recommendGunId = idGunRecommend;
  showRecommendGunText = showRecommendText;
  HSystem* sys = Sys();
  // Claims the sub-state only when it is free. HideShop gives it back only if it is the shop's, so
  // a state set by someone else survives a visit.
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_SHOP);
    sys->CheckForHidingAd();
  }
  if (GuiManager* gui = GuiManager::instance()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
  SetShown(gunView_, true);
  RefreshAllItem();
  SetShown(goEquipped, false);
  SetShown(goSkin, false);
  SetShown(goSkinDetail, false);
  SetShown(goUpgradeInfo, false);
  SetShown(goPocketOfGoldPopup, false);
  ShowRecommendInfo(showRequirementInfo);
  // An id with no cell keeps the previous selection. This follows the refresh, and passes true so
  // the info panel is told that data may be downloaded.
  ShowSelected(idGunRecommend, true);
  // The template brings every tab's list up; the tab kept from before may not have changed.
  if (!UpgradePartShown()) ShowTabList(curTabIndex, true);
  for (const auto& view : dragablePanel) {
    hm::SceneObject* v = view.Get();
    // The tutorial holds the lists still; opening the shop outside the tutorial enables dragging
    // again.
    if (hm::UIScrollView* scroll = v ? v->GetComponent<hm::UIScrollView>() : nullptr) scroll->SetEnabled(!TutorialPlays());
  }
  if (ControlInfoItemShop* info = ctrInfoItemShop.Get()) {
    info->PlayPicEff();
    if (ControlItemShopUpgradeEffect* effect = info->upgradeeffect.Get()) {
      // Clears what an earlier upgrade effect may have left on screen.
      SetShown(effect->Black, false);
      SetShown(effect->Star, false);
      SetShown(effect->Splines, false);
    }
  }
  // Does its work only if the virtual width changed since the last layout.
  UpdateDraggablePanel();
  CheckPocketOfGoldPopup();
  ShowEff();
  hm::LogInfo("shop: opened on gun " + std::to_string(idGunRecommend));
}

bool ControlShop::UpgradeEffectRunning() const {
  const ControlInfoItemShop* info = ctrInfoItemShop.Get();
  const ControlItemShopUpgradeEffect* effect = info ? info->upgradeeffect.Get() : nullptr;
  return effect && effect->Running();
}

// Closes the shop and releases what ShowShop claimed. It refuses while an upgrade effect runs, so
// a caller cannot take it for granted that the shop is closed afterwards.
void ControlShop::HideShop() {
  if (UpgradeEffectRunning()) return;
  HSystem* sys = Sys();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_SHOP) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  // Pending guns are dropped, so a slot tapped on the next visit does not swap in a gun offered on
  // this one.
  if (ControlItemEquiped* slot = controlItemEquiped1.Get()) slot->curIDNeedEquip = 0;
  if (ControlItemEquiped* slot = controlItemEquiped2.Get()) slot->curIDNeedEquip = 0;
  if (GuiManager* gui = GuiManager::instance()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
  SetShown(gunView_, false);
  SetShown(obDialogEquip, false);
  // A story that put tabs away for its visit may have ended before it brought them back.
  ShowUsedTabs();
}

bool ControlShop::IsShown() const { return sceneObject()->activeSelf(); }

void ControlShop::ShowUsedTabs() {
  hm::SceneObject* tabs = goTabs.Get();
  hm::Transform* grid = tabs ? tabs->transform()->Find("Grid") : nullptr;
  if (!grid) return;
  // Children of the grid are matched to tabs by their order; those beyond the third are switched
  // off as well.
  for (std::size_t i = 0; i < grid->childCount(); ++i) {
    const bool used = i < listControlItemShop.size() && !listControlItemShop[i].empty();
    grid->GetChild(i)->sceneObject()->SetActive(used);
  }
}

// ---- tabs and selection ----

void ControlShop::ShowTabList(std::int32_t tab, bool on) {
  // One list at a time: the lists of the other tabs would draw their cells over this one's.
  for (std::size_t i = 0; i < dragablePanel.size(); ++i) {
    const bool mine = i == static_cast<std::size_t>(tab);
    // Turning a tab on also hides the others, while turning one off touches that tab alone: (1,
    // true) shows 1 and hides 0 and 2, and (1, false) hides 1 and leaves 0 and 2 as they are.
    if (!mine && !on) continue;
    SetShown(scrollBars[i], mine && on);
    SetShown(dragablePanel[i], mine && on);
  }
}

void ControlShop::PaintTabs() {
  static constexpr float kGrey = 127.0f / 255.0f;
  for (std::size_t i = 0; i < 3; ++i) {
    const bool current = i == static_cast<std::size_t>(curTabIndex);
    if (hm::SceneObject* tab = gunTabs[i].Get()) {
      // The current tab takes no taps, and its collider comes back when another tab becomes
      // current.
      if (hm::UIBoxCollider* box = tab->GetComponent<hm::UIBoxCollider>()) box->SetEnabled(!current);
    }
    const hm::Color tint = current ? hm::Color{1, 1, 1, 1} : hm::Color{kGrey, kGrey, kGrey, 1};
    if (hm::UILabel* label = gunTabNames[i].Get()) label->SetColor(tint);
    if (hm::UISprite* icon = gunTabIcons[i].Get()) icon->SetColor(tint);
  }
}

// Shows a tab and picks a gun in it: the equipped one if it is here, else the best candidate. With
// forceSet the choice is made again even for the current tab.
void ControlShop::SetGunTab(std::int32_t tabIndex, bool forceSet) {
  if (tabIndex < 0 || tabIndex > 2) return;
  if (tabIndex == curTabIndex && !forceSet) return;
  // Must be stored before ShowItem is reached below. ShowItem calls back into SetGunTab, and the
  // test above ends that second call; otherwise the two would call each other without end.
  curTabIndex = tabIndex;
  PaintTabs();
  for (std::int32_t i = 0; i < 3; ++i) ShowTabList(i, i == tabIndex);
  const auto& list = listControlItemShop[static_cast<std::size_t>(tabIndex)];
  const std::int32_t equipped = EquippedGun();
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ControlItemShop* cell = list[i].Get();
    if (!cell || !cell->itemConfig) continue;
    const ItemConfig& row = *cell->itemConfig;
    if (row.idItem == equipped) return ShowItem(tabIndex, static_cast<std::int32_t>(i), false);
    const bool owned = OwnsGun(row.idItem);
    // A gun qualifies if it is owned or unlocks exactly in the current region; guns of earlier
    // regions that were not bought are left out.
    if (owned || row.levelUnlock == CurActiveRegion()) {
      candidates.push_back({static_cast<std::int32_t>(i), row.levelUnlock, owned, row.gunTypeSpecial != 0});
    }
  }
  // Without a candidate the tab is still shown, but the selected gun and the panels stay as they
  // were.
  if (const auto pick = FirstCandidate(std::move(candidates))) ShowItem(tabIndex, *pick, false);
}

void ControlShop::ShowItem(std::int32_t tabIndex, std::int32_t gunIndex, bool needToDownloadData) {
  if (tabIndex < 0 || tabIndex > 2) return;
  const auto& list = listControlItemShop[static_cast<std::size_t>(tabIndex)];
  // This check also lets NextShopItem ask for the position after the last cell; nothing happens
  // then.
  if (gunIndex < 0 || gunIndex >= static_cast<std::int32_t>(list.size())) return;
  ControlItemShop* cell = list[static_cast<std::size_t>(gunIndex)].Get();
  if (!cell) return;
  // If the tab changes, SetGunTab selects its own preferred gun first. The two calls below then
  // put the requested gun in its place, so they have to come after it.
  SetGunTab(tabIndex, false);
  AdjustBarSliderByIndex(tabIndex, gunIndex);
  OnClickItemShop(cell->itemConfig, *cell, needToDownloadData, false);
}

namespace {
// A list narrower than its window (or still empty) stays where the layout put it: a drag amount
// would pin its edge to the window's and shift the first cell off its place.
bool Scrolls(const hm::UIScrollView& scroll) { return scroll.bounds().width > scroll.viewRect().width; }
}  // namespace

void ControlShop::AdjustBarSliderByIndex(std::int32_t tab, std::int32_t index) {
  // The tab is not checked here; callers must pass 0 to 2.
  const auto n = static_cast<std::int32_t>(listControlItemShop[static_cast<std::size_t>(tab)].size());
  // Maps first to 0 and last to 1: position 2 of 5 gives 0.5. A list of one cell would divide by
  // zero, so it gets 0.
  float target = n <= 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(n - 1);
  // The list comes to rest a whole number of cells on, so its window cuts no cell in two.
  const hm::SceneObject* view = dragablePanel[static_cast<std::size_t>(tab)].Get();
  const hm::UIScrollView* scroll = view ? view->GetComponent<hm::UIScrollView>() : nullptr;
  if (scroll && Scrolls(*scroll)) {
    const float overflow = scroll->bounds().width - scroll->viewRect().width;
    // Turns the share into distance, rounds to whole cells and turns it back. With cells 220 apart
    // and an overflow of 660, 0.5 is 330, or 1.5 cells, rounded to 2, and gives 440 / 660 = 0.67.
    // The clamp is needed when the overflow is no multiple of the spacing: 340 at 1.0 rounds up to
    // 440, which would give 1.29.
    target = std::clamp(std::round(target * overflow / mL) * mL / overflow, 0.0f, 1.0f);
  }
  GlideBarTo(tab, target);
}

void ControlShop::AdjustBarSliderByItem(const ControlItemShop& cell) {
  const hm::SceneObject* left = goLeftAutoMove.Get();
  const hm::SceneObject* right = goRightAutoMove.Get();
  if (!left || !right) return;
  const float x = cell.transform()->position().x;
  // Cells and markers have different parents, so they are compared by world position. A cell
  // between the markers gives 0 and the list stays.
  const float dir = x > right->transform()->position().x ? 1.0f : x < left->transform()->position().x ? -1.0f : 0.0f;
  if (dir == 0.0f) return;
  const auto n = static_cast<float>(listControlItemShop[static_cast<std::size_t>(curTabIndex)].size());
  const auto w = static_cast<float>(hm::Screen::width());
  const auto h = static_cast<float>(hm::Screen::height());
  // The cells past the screen's width: a list that fits on the screen has nothing to scroll.
  const float share = h > 0 ? n + (w / mL) / (h / -600.0f) : 0.0f;
  if (share <= 0.0f) return;
  // Moves by about one cell. For 10 cells spaced 220 on a 1200 by 600 screen, share is 10 - 5.45 =
  // 4.55, so the bar moves by 0.22 towards the tapped side, and no further than its ends.
  GlideBarTo(curTabIndex, std::clamp(LiveBarValue(static_cast<std::size_t>(curTabIndex)) + dir / share, 0.0f, 1.0f));
}

float ControlShop::LiveBarValue(std::size_t tab) const {
  // A finger drag moves the list without the bar value knowing: read where the list stands.
  const hm::SceneObject* view = dragablePanel[tab].Get();
  const hm::UIScrollView* scroll = view ? view->GetComponent<hm::UIScrollView>() : nullptr;
  return scroll && Scrolls(*scroll) ? scroll->DragAmountX() : barValue_[tab];
}

void ControlShop::GlideBarTo(std::int32_t tab, float target) {
  const auto i = static_cast<std::size_t>(tab);
  // The glide lasts half as long as the picture's fly-in. Without that tween the duration is 0,
  // which means a jump.
  const float duration = tweenPosPic.Get() ? tweenPosPic->duration * 0.5f : 0.0f;
  // Starting from where the list really stands avoids a leap back after a finger drag or when a
  // running glide is replaced.
  barValue_[i] = LiveBarValue(i);
  glide_ = Glide{tab, barValue_[i], target, 0.0f, duration};
  // The jump is finished here, so Update is never left with a zero duration to divide by. The
  // glide must still exist during the call, because AdjustBarSliderUpdate takes its tab from it.
  if (duration <= 0.0f) {
    scrollValueChangeTo = target;
    AdjustBarSliderUpdate();
    glide_.reset();
  }
}

void ControlShop::AdjustBarSliderUpdate() {
  if (!glide_) return;
  const auto i = static_cast<std::size_t>(glide_->tab);
  // The value is kept even for a list too short to scroll, which LiveBarValue then returns instead
  // of a drag amount.
  barValue_[i] = scrollValueChangeTo;
  hm::SceneObject* view = dragablePanel[i].Get();
  hm::UIScrollView* scroll = view ? view->GetComponent<hm::UIScrollView>() : nullptr;
  if (scroll && Scrolls(*scroll)) scroll->SetDragAmount(scrollValueChangeTo, 0.0f);
}

void ControlShop::Update() {
  if (!glide_) return;
  glide_->elapsed += hm::Time::deltaTime();
  // Capped at 1, so a long frame ends exactly on the target. From 0.2 to 0.8 over 0.5 seconds, the
  // value after 0.25 seconds is 0.5.
  const float t = std::min(1.0f, glide_->elapsed / glide_->duration);
  scrollValueChangeTo = glide_->from + (glide_->to - glide_->from) * t;
  AdjustBarSliderUpdate();
  if (t >= 1.0f) glide_.reset();
}

void ControlShop::UpdateDraggablePanel() {
  const hm::UIRoot* root = hm::UIRoot::FindFor(*this);
  if (!root) return;
  // Compared as whole units, so a change of less than one unit may not trigger a new layout.
  const auto width = static_cast<std::int32_t>(root->virtualSize().x);
  if (width == saveSizebackAll) return;
  saveSizebackAll = width;
  FitListsToScreen(static_cast<float>(width));
  for (std::size_t i = 0; i < dragablePanel.size(); ++i) {
    hm::SceneObject* view = dragablePanel[i].Get();
    hm::SceneObject* bar = scrollBars[i].Get();
    // What was up is remembered, because lists and bars are all switched on for the reset and put
    // back afterwards. Without this the lists of several tabs would end up drawn over each other.
    const bool viewShown = view && view->activeSelf();
    const bool barShown = bar && bar->activeSelf();
    SetShown(dragablePanel[i], true);
    SetShown(scrollBars[i], true);
    if (hm::UIScrollView* scroll = view ? view->GetComponent<hm::UIScrollView>() : nullptr; scroll && Scrolls(*scroll)) {
      scroll->ResetPosition();
    }
    if (hm::UIScrollBar* b = bar ? bar->GetComponent<hm::UIScrollBar>() : nullptr) b->SetValue(0);
    barValue_[i] = 0;
    SetShown(dragablePanel[i], viewShown);
    SetShown(scrollBars[i], barShown);
  }
}

void ControlShop::OnClickItemShop(const std::shared_ptr<ItemConfig>& row, ControlItemShop& cell, bool needToDownloadData,
                                  bool useFlyEffect) {
  if (!row) return;
  // The same cell is let through again while its picture is not cached, so a repeated tap can
  // still ask for it.
  if (ctrItmShopLastClick.Get() == &cell && BundleUtil::gunImageCache.contains(row->picName)) return;
  // Swipes over the picture are ignored by OnDragOver while this is false.
  isCanDrag = false;
  const ControlItemShop* old = ctrItmShopLastClick.Get();
  if (hm::PositionTween* fly = tweenPosPic.Get(); fly && old && old != &cell && old->itemConfig) {
    const auto at = FindCell(row->idItem);
    const auto was = FindCell(old->itemConfig->idItem);
    // The new picture flies in from the side its gun lies on. Going from position 4 to 2 starts at
    // -1000, from 2 to 4 at 1000. Only positions within a list are compared, even when the guns
    // are in different tabs.
    fly->from.x = at && was && at->second < was->second ? -1000.0f : 1000.0f;
  }
  ctrItmShopLastClick = &cell;
  if (ControlInfoItemShop* info = ctrInfoItemShop.Get()) info->SetDataView(row, needToDownloadData, useFlyEffect);
  if (ControlItemUpgrade* up = ctrItemUpgrade.Get()) up->SetDataView(row);
  if (hm::SceneObject* frame = spOverSelect.Get()) {
    // There is one selection frame, moved from cell to cell by changing its parent, so it scrolls
    // along with the chosen cell.
    frame->transform()->SetParent(cell.transform(), false);
    frame->transform()->SetLocalPosition({0, 0, -154.7736f});
    frame->transform()->SetLocalScale({1, 1, 1});
  }
}

void ControlShop::BackShopItem(std::int32_t tabIndex) {
  if (TutorialPlays()) return;
  const std::int32_t at = SelectedPosition(tabIndex);
  if (at > 0) ShowItem(tabIndex, at - 1, true);
}

void ControlShop::NextShopItem(std::int32_t tabIndex) {
  if (TutorialPlays()) return;
  const std::int32_t at = SelectedPosition(tabIndex);
  if (at >= 0) ShowItem(tabIndex, at + 1, true);
}

void ControlShop::OnDrag(hm::Vector2 delta) {
  const hm::UICamera::TouchState* touch = hm::UICamera::currentTouch();
  // With no touch or nothing under it the name is empty, which OnDragOver rejects.
  const hm::SceneObject* under = touch ? touch->current.Get() : nullptr;
  OnDragOver(under ? under->name() : std::string{}, delta);
}

void ControlShop::OnDragOver(const std::string& control, hm::Vector2 delta) {
  if (!isCanDrag || control != "Pic") return;
  const std::int32_t step = AddSwipe(lastDragPos, delta);
  // Swiping right brings the previous gun and swiping left the next, as if the picture were pulled
  // along.
  if (step > 0) BackShopItem(curTabIndex);
  else if (step < 0) NextShopItem(curTabIndex);
}

// ---- clicks ----

void ControlShop::OnClick() {
  const hm::UICamera::TouchState* touch = hm::UICamera::currentTouch();
  const hm::SceneObject* control = touch ? touch->current.Get() : hm::UICamera::hoveredObject();
  if (control) OnClickNamed(control->name());
}

// Routes the exit buttons by object name and game state. Other names are ignored, and so is the
// exit button outside the map and the save check.
void ControlShop::OnClickNamed(const std::string& control) {
  HSystem* sys = Sys();
  if (!sys) return;
  const GameState state = sys->gameCurState();
  if (control == "btnExitDialog" && state != GameState::GAME_STATE_CHECK_SAVEGAME) return OnOKDialogEqui();
  if (control == "btnExit" && state == GameState::GAME_STATE_CHECK_SAVEGAME) {
    // Over the first menu the shop's exit is the game's own exit question.
    if (const hm::SceneObject* menu = sys->goSuperMenu.Get(); menu && menu->activeInHierarchy()) sys->AskToExitGame();
    return;
  }
  if (control != "btnExit" || state != GameState::GAME_STATE_MAP) return;
  sys->SaveGame();
  if (Shown(obDialogEquip)) OnOKDialogEqui();
  // One press closes one layer: the skin detail first, then the skin panel, and the shop itself
  // only when neither is open.
  if (Shown(goSkinDetail)) {
    SetShown(goSkinDetail, false);
  } else if (Shown(goSkin)) {
    SetShown(goSkin, false);
  } else if (sys->idGunSale() != 0) {
    // The answer may come after the shop is gone, so the callback holds a reference that then
    // reads as none, not a bare pointer.
    const hm::Ref<ControlShop> self = this;
    Services().ShowMessageBox(
        HMessageType::Question, "Warning!", "Do you want to leave this offer",
        [self] {
          Services().HideMessageBox();
          // Ends the offer, so the next exit no longer asks.
          if (HSystem* s = Sys()) s->idGunSale(0);
          if (ControlShop* shop = self.Get()) shop->HideShop();
        },
        [] { Services().HideMessageBox(); });
  } else {
    HideShop();
  }
}

// ---- refreshing ----

void ControlShop::RefreshAllItem() {
  for (const auto& list : listControlItemShop) {
    for (const auto& cell : list) {
      if (ControlItemShop* c = cell.Get()) c->Refresh();
    }
  }
  if (ControlInfoItemShop* info = ctrInfoItemShop.Get()) info->Refresh(true);
}

hm::Routine ControlShop::DelayedRefresh(float delay) {
  // The wait comes first, so the cells are redrawn from the data as it stands after the delay.
  co_await hm::WaitSeconds(delay);
  RefreshAllItem();
}

void ControlShop::RefreshAllItem(float delay) {
  // Only an active object is given a routine; a hidden shop refreshes at once and the delay is
  // ignored.
  if (sceneObject()->activeInHierarchy()) StartRoutine(DelayedRefresh(delay));
  else RefreshAllItem();
}

void ControlShop::RefreshItemLastClick() {
  if (ControlItemShop* cell = ctrItmShopLastClick.Get()) cell->Refresh();
}

// ---- equip dialog ----

void ControlShop::EquipItem(std::int32_t itemID) {
  // The gun is offered to both slots, and the player picks one by tapping it. The refresh below
  // reloads each slot's saved gun and leaves this pending id in place.
  if (ControlItemEquiped* slot = controlItemEquiped1.Get()) slot->curIDNeedEquip = itemID;
  if (ControlItemEquiped* slot = controlItemEquiped2.Get()) slot->curIDNeedEquip = itemID;
  SetShown(obDialogEquip, true);
  SetShown(goEquipped, true);
  EquipItemRefresh();
}

void ControlShop::EquipItemRefresh() {
  if (ControlItemEquiped* slot = controlItemEquiped1.Get()) slot->Refresh();
  if (ControlItemEquiped* slot = controlItemEquiped2.Get()) slot->Refresh();
  RefreshAllItem();
}

void ControlShop::OnOKDialogEqui() {
  hm::LogWarning("btnExitDialog");
  // Each slot saves its own gun, so a swap across both is written as two separate changes. The
  // refresh at the end updates the equipped marks on the cells.
  if (ControlItemEquiped* slot = controlItemEquiped1.Get()) slot->OnOkEquip();
  if (ControlItemEquiped* slot = controlItemEquiped2.Get()) slot->OnOkEquip();
  SetShown(obDialogEquip, false);
  SetShown(goEquipped, false);
  RefreshAllItem();
}

// ---- other panels ----

void ControlShop::SetDisplayMainInfo(bool visible) {
  SetShown(mainInfo, visible);
  // Hiding takes every tab's list: the lists of tabs never chosen may still be up.
  if (visible) ShowTabList(curTabIndex, true);
  else for (std::int32_t tab = 0; tab < 3; ++tab) ShowTabList(tab, false);
  // The turning gun belongs to the main information; the gold offer keeps it hidden.
  SetShown(CameraGun3D, visible && !Shown(goPocketOfGoldPopup));
}

void ControlShop::ShowRecommendInfo(bool show) {
  SetShown(goRequirementInfo, show);
  hm::SceneObject* note = goRequirementInfo.Get();
  hm::Transform* text = note ? note->transform()->Find("Text") : nullptr;
  hm::UILabel* label = text ? text->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
  const auto row = Row(recommendGunId);
  HSystem* sys = Sys();
  if (!label || !row || !sys) return;
  // The second text id follows from the gun's type: type 0 reads 10193 and type 2 reads 10195. If
  // label, row or system is missing, the note keeps its old text although it may already be
  // visible.
  label->SetText(HUtil::ParseString(
      10192, {std::int64_t{sys->regionManager().curRegion.RegionId()}, HUtil::GetString(10193 + row->gunType)}));
}

// Decides whether a purchase meets the recommendation: it must be the same gun type with at least
// the same unlock level. If level 3 is recommended, buying level 2 keeps the note, level 3 removes
// it, and level 5 removes it and becomes the recommended gun itself.
void ControlShop::CheckRecommendInfo(const ItemConfig& bought) {
  if (!Shown(goRequirementInfo) || recommendGunId == -1) return;
  const auto recommended = Row(recommendGunId);
  if (!recommended || recommended->gunType != bought.gunType || bought.levelUnlock < recommended->levelUnlock) return;
  SetShown(goRequirementInfo, false);
  if (bought.levelUnlock > recommended->levelUnlock) recommendGunId = bought.idItem;
}

void ControlShop::ShowUpgradeInfo() { SetShown(goUpgradeInfo, true); }
void ControlShop::HideUpgradeInfo() { SetShown(goUpgradeInfo, false); }

void ControlShop::ShowUpgradePart(bool closeShopWhenGoBack, const std::vector<BattleRequirement>* requirements,
                                  GunPartType partType) {
  SetShown(goTabs, false);
  ShowTabList(curTabIndex, false);
  SetShown(goButtons, false);
  // The upgrade panel brings its own stats and BACK: the gun's panel under it would draw and take taps.
  SetShown(mainInfo, false);
  SetShownRef(bs_BtnExit, false);
  if (ControlItemUpgrade* up = ctrItemUpgrade.Get()) up->Show(requirements, partType);
  // CloseUpgradePart reads this to decide whether going back leads to the gun lists or out of the
  // shop.
  needToCloseShop = closeShopWhenGoBack;
}

void ControlShop::CloseUpgradePart() {
  // Like HideShop, it does nothing while the upgrade effect runs, so the panel stays up until a
  // later call.
  if (UpgradeEffectRunning()) return;
  SetShown(goTabs, true);
  ShowTabList(curTabIndex, true);
  SetShown(goButtons, true);
  SetShown(mainInfo, true);
  SetShownRef(bs_BtnExit, true);
  if (ControlItemUpgrade* up = ctrItemUpgrade.Get()) up->Hide();
  if (needToCloseShop) {
    // Cleared before closing, so the wish counts for this one visit to the upgrade panel.
    needToCloseShop = false;
    HideShop();
  }
}

bool ControlShop::UpgradePartShown() const {
  const ControlItemUpgrade* up = ctrItemUpgrade.Get();
  return up && up->sceneObject()->activeSelf();
}

// ---- pocket of gold ----

hm::Routine ControlShop::HideCameraAtEndOfFrame() {
  // The camera stays active for the rest of the frame, in which CheckPocketOfGoldPopup still
  // registers it.
  co_await hm::EndOfFrame{};
  SetShown(CameraGun3D, false);
}

void ControlShop::CheckPocketOfGoldPopup() {
  const HSystem* sys = Sys();
  // The offer is skipped when it is locked, already bought or has been shown before; the turning
  // gun is then visible. The last flag is set below, so reopening the shop does not bring the
  // offer up again.
  if (!RegionManager::IsPocketOfGoldUnlock() || (sys && sys->userData.boughtPocketOfGold) || wasShowingPocketOfGold) {
    SetShown(CameraGun3D, true);
    SetShown(goPocketOfGoldPopup, false);
    return;
  }
  wasShowingPocketOfGold = true;
  SetShown(goPocketOfGoldPopup, true);
  if (sceneObject()->activeInHierarchy()) StartRoutine(HideCameraAtEndOfFrame());
  if (hm::SceneObject* camera = CameraGun3D.Get()) CameraGun3D::Register(*camera);
}

// Only starts the purchase; the popup is not closed here.
void ControlShop::PocKetOfGoldPopup_GetIt_OnClick() { LootBoxServices::Current().PurchaseItem(kPocketOfGoldProduct); }

void ControlShop::PocKetOfGoldPopup_Close_OnClick() {
  SetShown(CameraGun3D, true);
  SetShown(goPocketOfGoldPopup, false);
}

void ControlShop::OnFreeGold() {
  PlayRewardedVideoFor(MEDIATION_STATE::FREEGOLD);
}

void ControlShop::LockItemShopOnTutorial(bool unlock) {
  for (const auto& view : dragablePanel) {
    hm::SceneObject* v = view.Get();
    if (!v) continue;
    // Starts at 1, so the first child of each list stays open to taps. Passing false blocks the
    // others, and true gives them back.
    for (std::size_t i = 1; i < v->transform()->childCount(); ++i) {
      if (hm::UIBoxCollider* box = v->transform()->GetChild(i)->sceneObject()->GetComponent<hm::UIBoxCollider>()) {
        box->SetEnabled(unlock);
      }
    }
  }
}

// Freezes the lists for a tutorial step: no dragging, bars back at the start, and only the first
// entry of each list open to taps.
void ControlShop::TurnOffScrollBarGunList() {
  for (const auto& view : dragablePanel) {
    hm::SceneObject* v = view.Get();
    if (hm::UIScrollView* scroll = v ? v->GetComponent<hm::UIScrollView>() : nullptr) scroll->SetEnabled(false);
  }
  for (const auto& bar : scrollBars) {
    hm::SceneObject* b = bar.Get();
    if (hm::UIScrollBar* scroll = b ? b->GetComponent<hm::UIScrollBar>() : nullptr) scroll->SetValue(0);
  }
  LockItemShopOnTutorial(false);
}

// Gives back dragging only. The cells blocked above are released by LockItemShopOnTutorial(true).
void ControlShop::TurnOnScrollBarGunList() {
  for (const auto& view : dragablePanel) {
    hm::SceneObject* v = view.Get();
    if (hm::UIScrollView* scroll = v ? v->GetComponent<hm::UIScrollView>() : nullptr) scroll->SetEnabled(true);
  }
}

void ControlShop::OnDestroy() {
  // Cleared only if it still names this shop, so a newer one that has registered itself is not
  // lost.
  if (Shop().Get() == this) Shop() = nullptr;
  // Init took this object out of the shop's tree, so it would outlive the shop if it were not
  // destroyed here.
  if (hm::SceneObject* view = gunView_.Get()) world()->Destroy(view);
}

void ControlShop::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // Resolved straight into the fields: the references are filled in after the tree is built.
  const auto three = [&](const char* key, auto& out) {
    const auto it = props.find(key);
    if (it == props.end() || !it->is_array()) return;
    // Entries beyond the array's size are ignored, and a shorter list leaves the remaining
    // references unset.
    for (std::size_t i = 0; i < it->size() && i < out.size(); ++i) {
      if (auto path = hm::RefPathOf((*it)[i], ctx, key)) ctx.ResolveRef(std::move(*path), out[i]);
    }
  };
  three("gunTabs", gunTabs);
  three("dragablePanel", dragablePanel);
  three("scrollBars", scrollBars);
  three("gunTabNames", gunTabNames);
  three("gunTabIcons", gunTabIcons);
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(goTabs); HM_REF(spOverSelect); HM_REF(ctrInfoItemShop); HM_REF(ctrItemUpgrade); HM_REF(mainInfo);
  HM_REF(goButtons); HM_REF(goSkin); HM_REF(goSkinDetail); HM_REF(goUpgradeInfo); HM_REF(goRequirementInfo);
  HM_REF(CameraGun3D); HM_REF(obDialogEquip); HM_REF(goEquipped); HM_REF(controlItemEquiped1);
  HM_REF(controlItemEquiped2); HM_REF(goPocketOfGoldPopup); HM_REF(bs_Left); HM_REF(bs_Left_Control_StarLevel);
  HM_REF(bs_LeftControl); HM_REF(bs_RightControl_ButtonAmmo); HM_REF(bs_RightControl_ButtonCoolDown);
  HM_REF(bs_RightControl_BulletInfo); HM_REF(bs_RightControl_ButtonSkin); HM_REF(bs_RightControl_Sale_BackSale);
  HM_REF(bs_RightControl_Sale_SaleText1); HM_REF(bs_RightControl_Sale_SaleText2); HM_REF(bs_RightControl_Sale_Price);
  HM_REF(bs_Info_1InfoTop); HM_REF(bs_UpgradeEffect); HM_REF(bs_Skin_Skin); HM_REF(bs_BtnExit); HM_REF(bs_Skin_Name);
  HM_REF(bs_Skin_Hint); HM_REF(bs_Skin_Detail); HM_REF(bs_Skin_Arrow_Left); HM_REF(bs_Skin_Arrow_Right);
  HM_REF(bs_Skin_Button_Use); HM_REF(bs_Skin_Button_Get); HM_REF(textDelayUpgrade); HM_REF(tweenPosPic);
  HM_REF(goLeftAutoMove); HM_REF(goRightAutoMove);
#undef HM_REF
  if (const auto it = props.find("lsPart_X"); it != props.end() && it->is_array()) {
    // Sized in full before the loop: the references are filled in later through the elements'
    // addresses, and growing the vector in between would move them.
    lsPart_X.resize(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (auto path = hm::RefPathOf((*it)[i], ctx, "lsPart_X")) ctx.ResolveRef(std::move(*path), lsPart_X[i]);
    }
  }
}

void ControlShop::Register() {
  hm::ComponentRegistry::Register<ControlShop>("ControlShop");
  using M = hm::Messages<ControlShop>;
  // Messages find their method by these strings, so a string has to stay as its senders spell it
  // even if the method is renamed.
  M::On("OnClick", &ControlShop::OnClick);
  M::On("OnDrag", &ControlShop::OnDrag);
  M::On("MoveDone", &ControlShop::MoveDone);
  M::On("HideShop", &ControlShop::HideShop);
  M::On("HandgunTab_OnClick", &ControlShop::HandgunTab_OnClick);
  M::On("RifleTab_OnClick", &ControlShop::RifleTab_OnClick);
  M::On("ShotgunTab_OnClick", &ControlShop::ShotgunTab_OnClick);
  M::On("EquipItemRefresh", &ControlShop::EquipItemRefresh);
  M::On("OnOKDialogEqui", &ControlShop::OnOKDialogEqui);
  M::On("CloseUpgradePart", &ControlShop::CloseUpgradePart);
  M::On("PocKetOfGoldPopup_GetIt_OnClick", &ControlShop::PocKetOfGoldPopup_GetIt_OnClick);
  M::On("PocKetOfGoldPopup_Close_OnClick", &ControlShop::PocKetOfGoldPopup_Close_OnClick);
  M::On("OnFreeGold", &ControlShop::OnFreeGold);
  M::On("EquipItem", &ControlShop::EquipItem);
  hm::ComponentRegistry::Register<ControlItemShop>("ControlItemShop");
  hm::Messages<ControlItemShop>::On("OnClick", &ControlItemShop::OnClick);
  hm::ComponentRegistry::Register<ControlItemEquiped>("ControlItemEquiped");
  hm::Messages<ControlItemEquiped>::On("OnClick", &ControlItemEquiped::OnClick);
  hm::ComponentRegistry::Register<ShopController>(ShopController::kName);
  hm::ComponentRegistry::Register<ShopSwipeArea>("ShopSwipeArea");
  hm::Messages<ShopSwipeArea>::On("OnDrag", &ShopSwipeArea::OnDrag);
  hm::Messages<ShopSwipeArea>::On("OnDragEnd", &ShopSwipeArea::OnDragEnd);
  hm::ComponentRegistry::Register<FullyUpgradeGun>("FullyUpgradeGun");
  hm::Messages<FullyUpgradeGun>::On("OnDialogClick", &FullyUpgradeGun::OnDialogClick);
  hm::Messages<FullyUpgradeGun>::On("None", &FullyUpgradeGun::None);
}

// ---- swipe area and full-upgrade gift ----

void ShopSwipeArea::OnDrag(hm::Vector2 delta) {
  // Passes on its own object's name, so the area turns guns only if that object is called "Pic".
  if (ControlShop* s = shop.Get()) s->OnDragOver(sceneObject()->name(), delta);
}

void ShopSwipeArea::OnDragEnd() {
  if (ControlShop* s = shop.Get()) s->MoveDone();
}

void ShopSwipeArea::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "shop", ctx, shop);
}

FullyUpgradeGun* FullyUpgradeGun::Intro() {
  return FindOrDrawScreen<FullyUpgradeGun>(hm::World::Current(), kTemplate);
}

void FullyUpgradeGun::Show() {
  sceneObject()->SetActive(true);
  // Each showing starts again at the talk step, whatever step the last one ended in.
  state = State::Talk;
  SetShown(goGun, false);
  SetShown(goTalk, true);
  if (hm::UILabel* label = lbTextBtn.Get()) label->SetText("Get it FOR FREE");
  GuiManager* gui = GuiManager::instance();
  if (gui && gui->manualScale.Get() && gui->manualScale->isScale) {
    transform()->SetLocalScale({0.85f, 0.85f, 0.85f});
    transform()->SetLocalPosition({0, -42, 0});
  }
}

// The same button serves two steps. The first click swaps the talk for the gun and relabels the
// button; the second closes the dialog and points at the map icon.
void FullyUpgradeGun::OnDialogClick() {
  if (state == State::Talk) {
    SetShown(goGun, true);
    SetShown(goTalk, false);
    state = State::Gun;
    if (hm::UILabel* label = lbTextBtn.Get()) label->SetText("EQUIP NOW");
    return;
  }
  sceneObject()->SetActive(false);
  // Points the player at the special missions the new gun opens.
  const RegionMap* region = RegionMap::Current();
  hm::SceneObject* icon = region ? region->GetIcon(RegionMissionType::Special) : nullptr;
  HighlightNode* highlight = GuiManager::IsInstanceValid() ? GuiManager::instance()->highlightNode() : nullptr;
  if (icon && highlight) highlight->Show(icon, 140, 160, 0, HighlightNode::Bottom, "Select Spec Ops");
  else hm::LogInfo("shop: the full-upgrade gift closed with no region map icon to point at");
  // Reached with or without an icon to highlight, so the popup queue is popped in both cases.
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

void FullyUpgradeGun::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goTalk", ctx, goTalk);
  hm::ReadRef(props, "goGun", ctx, goGun);
  hm::ReadRef(props, "lbTextBtn", ctx, lbTextBtn);
}

// ---- controller ----

ShopController::ShopController() {
  PrefabPath = "Prefab/UI/GuiManager/_UICamera/";
  PrefabName = "0BigShop";
  autoDeactiveOnLoadMap = false;
}

hm::SceneObject* ShopController::Init() {
  // An existing screen is reused. ControlShop::Init guards itself, so coming through here again
  // does not rebuild the cells.
  hm::SceneObject* screen = guiObject ? guiObject.Get() : InstantiateTemplate();
  if (!screen) return nullptr;
  screen->transform()->SetLocalPosition({});
  // A screen without the shop component counts as a failure and gives null, before the base class
  // is initialised.
  if (!TakeComponent(*screen, controlShop, templatePath())) return nullptr;
  controlShop->Init();
  return GuiController::Init();
}

ShopController* ShopController::Create(GuiManager& gui) { return KeptController<ShopController>(gui, kName); }

// Only looks: the result is null until a shop has been initialised, and again once it is gone. Use
// TheShop to have one made.
ControlShop* ExistingShop() { return Shop().Get(); }

ControlShop* TheShop() {
  if (ControlShop* shop = Shop().Get()) return shop;
  GuiManager* gui = GuiManager::instance();
  if (!gui) return nullptr;
  ShopController* controller = ShopController::Create(*gui);
  // The result is not checked here because a failed Init leaves controlShop unset, and the return
  // below then gives null. Callers must allow for that, as they must for a missing GuiManager.
  if (!controller->controlShop.Get()) controller->Init();
  return controller->controlShop.Get();
}

}  // namespace VIrizuzu
