/*
 * Carries the player from choosing two guns to the start of a PvP mission. A slot button opens the
 * chooser through ShowListGunEquip, and a clicked cell calls its panel's OnClickEquipGun, which
 * writes userData.equipedPVPItems; the slot views, the damage texts and the play check all read
 * that map. PvPUI::Show switches the map's sub state and energy bar, and activation starts
 * Refresh, which fills the screen after a short wait. Play runs from OnPlay through OnPlayOk and
 * SignInToPlay, where the energy is spent, to AlmostReadyToPlay. Meanwhile Update polls the
 * matching view, the waiting icon's deadline and the time left.
 */
#include "game/pvp/PvPLobby.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionMap.h"
#include "game/online/BundleUtil.h"
#include "game/pvp/GearManager.h"
#include "game/pvp/LobbyRules.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/RankingPanels.h"
#include "game/pvp/RankingSource.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/ControlShop.h"
#include "game/shop/gear/GearUI.h"
#include "game/store/SellingAPBox.h"

namespace VIrizuzu {
namespace {

constexpr int32_t kShotgunSlot = LobbyRules::kPvPShotgunSlot, kRifleSlot = LobbyRules::kPvPRifleSlot;
// Gun kinds as compared with the gunType of a config row; OnClickGunShop also hands the same
// numbers to the shop as its tab.
constexpr int32_t kRifle = 1, kShotgun = 2;
const hm::Color kTabGrey{127.0f / 255.0f, 127.0f / 255.0f, 127.0f / 255.0f, 1.0f};

HSystem* Sys() { return HSystem::Existing(); }

// Null when the weapon config is not there, so callers test the row before using it.
std::shared_ptr<const ItemConfig> Weapon(int32_t gunId) {
  const auto weapons = ConfigManager::instance().configItem();
  return weapons ? weapons->GetConfigByID(gunId) : nullptr;
}

void ActiveAPBar(int32_t type) {
  GuiManager* gui = GuiManager::Existing();
  if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr) map->ActiveAPBar(type);
}

bool Narrow() {
  const GuiManager* gui = GuiManager::Existing();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  return shape && shape->isScale;
}

}  // namespace

// ---- gun slots and cells ----

void PVPGunItem::Init(int32_t gun, int32_t slot) {
  gunID = gun;
  slotID = slot;
  // A gun without a config row gets an empty name and an empty picName, which LoadGunIcon treats
  // as having no picture.
  const auto row = Weapon(gun);
  SetText(lbName, row ? HUtil::GetString(row->idName) : std::string());
  LoadGunIcon(row ? row->picName : std::string());
  if (hm::SceneObject* tick = checkedIcon.Get()) {
    const HSystem* sys = Sys();
    // find gives a pointer to the slot's gun, or null for a slot with no entry; the tick then
    // stays off.
    const int32_t* inSlot = sys ? sys->userData.equipedPVPItems.find(slot) : nullptr;
    tick->SetActive(inSlot && *inSlot == gun);
  }
}

// Cells are filled again for other guns, so the old picture and the download mark are cleared
// before anything is looked up; otherwise a gun without a picture would keep the last one's. A
// picName of "abc" is loaded from "Guns/abc/Images/abc".
void PVPGunItem::LoadGunIcon(const std::string& picName) {
  hm::UITexture* tex = icon.Get();
  if (hm::SceneObject* mark = downloadIcon.Get()) mark->SetActive(false);
  if (!tex) return;
  tex->SetTexture("");
  const auto picture = picName.empty() ? nullptr : BundleUtil::GunImage(picName);
  tex->SetEnabled(picture != nullptr);
  if (!picture) {
    const HSystem* sys = Sys();
    if (hm::SceneObject* mark = downloadIcon.Get()) mark->SetActive(sys && sys->isNetworkAvailable());
    return;
  }
  tex->SetTexture("Guns/" + picName + "/Images/" + picName, picture->width(), picture->height());
  tex->MakePixelPerfect();
}

void PVPGunItem::OnClick() {
  // Until Init has run gunID is -1, and such a click is ignored, as is one on an item that no
  // panel has claimed.
  if (owner && gunID >= 0) owner->OnClickEquipGun(gunID, slotID);
}

void PVPGunItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "lbName", ctx, lbName);
  hm::ReadRef(props, "downloadIcon", ctx, downloadIcon);
  hm::ReadRef(props, "checkedIcon", ctx, checkedIcon);
}

// In a copied cell the refs have to lead to the copy's own widgets, or filling the cell would
// write into the template. The owner pointer is not mapped here; EnsureCells sets it on each new
// cell.
void PVPGunItem::RemapRefs(const hm::RefRemap& remap) {
  icon = remap.Map(icon.Get());
  lbName = remap.Map(lbName.Get());
  // Optional marks: an unset one stays unset in the copy.
  if (downloadIcon.Get()) downloadIcon = remap.Map(downloadIcon.Get());
  if (checkedIcon.Get()) checkedIcon = remap.Map(checkedIcon.Get());
}

// ---- the loadout panel ----

void PVPInfo::Init() {
  // Init runs from Layout, on each Show and after a visit to the gun shop, so its steps have to
  // bear repeating: it goes back to the loadout view, and EnsureCells adds only the cells that are
  // still lacking.
  for (PVPGunItem* slot : {gun_Rifle.Get(), gun_ShotGun.Get()}) {
    if (slot) slot->owner = this;
  }
  SetActive(contentInfo, true);
  if (PVPMatchingPlayer* m = matchingPlayer.Get()) m->sceneObject()->SetActive(false);
  // The defaults go in first because InitPVPGun shows what the slots hold at that moment.
  InitDefaultGun();
  InitPVPGun();
  EnsureCells(shotguns, kCells);
  EnsureCells(rifles, kCells);
}

void PVPInfo::EnsureCells(Chooser& chooser, std::size_t count) {
  hm::SceneObject* source = gunItem.Get();
  hm::SceneObject* list = chooser.list.Get();
  if (!source || !list) return;
  // Cells are added but never removed. A copy lacking a PVPGunItem still adds an empty ref, so the
  // size grows on each pass and the loop ends.
  while (chooser.cells.size() < count) {
    hm::SceneObject* cell = list->world()->Instantiate(*source, list->transform());
    cell->transform()->SetLocalScale(hm::Vector3::One());
    // A new cell stays hidden until ShowListGunEquip gives it a gun.
    cell->SetActive(false);
    PVPGunItem* item = cell->GetComponent<PVPGunItem>();
    if (item) item->owner = this;
    chooser.cells.emplace_back(item);
  }
}

void PVPInfo::InitDefaultGun() {
  if (HSystem* sys = Sys()) LobbyRules::FillDefaultPvPGuns(*sys);
}

void PVPInfo::InitPVPGun() {
  HSystem* sys = Sys();
  if (!sys) return;
  const auto& slots = sys->userData.equipedPVPItems;
  // A slot with no entry leaves its view as it was, keeping gunID at -1 if it was never filled.
  if (PVPGunItem* view = gun_ShotGun.Get(); view && slots.find(kShotgunSlot)) view->Init(*slots.find(kShotgunSlot), kShotgunSlot);
  if (PVPGunItem* view = gun_Rifle.Get(); view && slots.find(kRifleSlot)) view->Init(*slots.find(kRifleSlot), kRifleSlot);
}

void PVPInfo::OnClickEquipGunRifle() {
  // Both lists sit behind the same popupChoiceGun, so the other kind's list is switched off before
  // this one is shown.
  SetActive(shotguns.list, false);
  SetActive(rifles.list, true);
  ShowListGunEquip(kRifle, kRifleSlot, rifles, true);
}

void PVPInfo::OnClickEquipGunShotgun() {
  SetActive(rifles.list, false);
  SetActive(shotguns.list, true);
  ShowListGunEquip(kShotgun, kShotgunSlot, shotguns, true);
}

void PVPInfo::ShowListGunEquip(int32_t gunType, int32_t slotID, Chooser& chooser, bool isShowListGun) {
  SetActive(popupChoiceGun, true);
  // Kept for OnClickGunShop, which opens the shop on the same kind. With isShowListGun false the
  // method ends just below, with the popup open and no cells filled.
  curGunType = gunType;
  HSystem* sys = Sys();
  if (!isShowListGun || !sys) return;
  std::vector<int32_t> guns;
  for (const auto& [gunId, count] : sys->userData.inventory) {
    (void)count;
    if (const auto row = Weapon(gunId); row && row->gunType == gunType) guns.push_back(gunId);
  }
  // One cell per owned gun of the kind, however many the panel made at first.
  EnsureCells(chooser, guns.size());
  const int32_t* inSlot = sys->userData.equipedPVPItems.find(slotID);
  int32_t place = 0;
  for (std::size_t i = 0; i < chooser.cells.size(); ++i) {
    PVPGunItem* cell = chooser.cells[i].Get();
    if (!cell) continue;
    // Cells beyond the owned guns are hidden, not destroyed: with 3 guns and 20 cells, 0 to 2 are
    // filled and 3 to 19 switched off. If the equipped gun is not among them, place stays 0.
    cell->sceneObject()->SetActive(i < guns.size());
    if (i >= guns.size()) continue;
    cell->Init(guns[i], slotID);
    if (inSlot && *inSlot == guns[i]) place = static_cast<int32_t>(i);
  }
  cellsUsed = static_cast<int32_t>(guns.size());
  if (hm::SceneObject* list = chooser.list.Get()) {
    if (hm::UIGrid* grid = list->GetComponent<hm::UIGrid>()) grid->Reposition();
  }
  // The bar is set from the equipped gun's place in the list, so that the chooser opens near it.
  nextGunScrollDir = LobbyRules::ChooserBarValue(place, cellsUsed);
  curGunScrollDir = nextGunScrollDir;
  if (hm::UIScrollView* view = chooser.scroll.Get()) view->ResetPosition();
  if (hm::UIScrollBar* bar = chooser.bar.Get()) bar->SetValue(nextGunScrollDir);
  // The routine is started only while the panel is active in the scene; an inactive panel makes do
  // with the value set just above.
  if (sceneObject()->activeInHierarchy()) StartRoutine(SetBarLater(chooser.scroll, chooser.bar, nextGunScrollDir));
}

// The refs are taken by value, so the coroutine holds its own copies across the wait, and both are
// tested again once it is over.
hm::Routine PVPInfo::SetBarLater(hm::Ref<hm::UIScrollView> view, hm::Ref<hm::UIScrollBar> bar, float value) {
  // The grid lays its cells out during the next frames; the bar is set again once it has.
  co_await hm::WaitSeconds(0.2f);
  if (hm::UIScrollView* v = view.Get()) v->ResetPosition();
  if (hm::UIScrollBar* b = bar.Get()) b->SetValue(value);
}

void PVPInfo::OnClickEquipGun(int32_t gunID, int32_t slotID) {
  HSystem* sys = Sys();
  if (!sys) return;
  // The map has to be written before OnClickExitEquipGun, which has the lobby refill its damage
  // texts from it.
  sys->userData.equipedPVPItems[slotID] = gunID;
  if (PVPGunItem* view = (slotID == kShotgunSlot ? gun_ShotGun : gun_Rifle).Get()) view->Init(gunID, slotID);
  OnClickExitEquipGun();
  sys->isGameResourceChanged = true;
}

void PVPInfo::OnClickExitEquipGun() {
  // Both choosers are cleared, so a caller need not know which one was open. With curGunType back
  // at -1 a later OnClickGunShop does nothing.
  for (Chooser* chooser : {&shotguns, &rifles}) {
    for (const auto& cell : chooser->cells) {
      if (PVPGunItem* c = cell.Get()) c->sceneObject()->SetActive(false);
    }
    if (hm::UIScrollView* view = chooser->scroll.Get()) view->ResetPosition();
  }
  SetActive(popupChoiceGun, false);
  curGunType = -1;
  if (PvPUI* lobby = sceneObject()->GetComponentInParent<PvPUI>(true)) lobby->FillDamage();
}

void PVPInfo::OnClickGunShop() {
  if (curGunType != kRifle && curGunType != kShotgun) return;
  const int32_t tab = curGunType;
  ControlShop* shop = TheShop();
  if (!shop) {
    hm::LogWarning("pvp lobby: no weapon shop to open");
    return;
  }
  // PvPUI::OnEnable reads this when the lobby is switched on again and runs Init once more, so the
  // slots are redrawn after the shop. It is set only after a shop was found.
  isShowGunShop = true;
  shop->ShowShop();
  shop->SetGunTab(tab, false);
  OnClickExitEquipGun();
}

void PVPInfo::MatchingPlayer() {
  SetActive(contentInfo, false);
  PVPMatchingPlayer* m = matchingPlayer.Get();
  if (!m) return;
  // The view is switched on before its Init. FollowMatching brings the loadout back when the
  // matching state returns to NONE.
  m->sceneObject()->SetActive(true);
  m->Init();
}

void PVPInfo::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "contentInfo", ctx, contentInfo);
  hm::ReadRef(props, "matchingPlayer", ctx, matchingPlayer);
  hm::ReadRef(props, "popupChoiceGun", ctx, popupChoiceGun);
  hm::ReadRef(props, "gunItem", ctx, gunItem);
  hm::ReadRef(props, "gun_Rifle", ctx, gun_Rifle);
  hm::ReadRef(props, "gun_ShotGun", ctx, gun_ShotGun);
  hm::ReadRef(props, "gunList_ShotGun", ctx, shotguns.list);
  hm::ReadRef(props, "gunScroll_ShotGun", ctx, shotguns.scroll);
  hm::ReadRef(props, "gunScrollBar_ShotGun", ctx, shotguns.bar);
  hm::ReadRef(props, "gunList_Rifle", ctx, rifles.list);
  hm::ReadRef(props, "gunScroll_Rifle", ctx, rifles.scroll);
  hm::ReadRef(props, "gunScrollBar_Rifle", ctx, rifles.bar);
}

// ---- the lobby ----

void PvPUI::Layout() {
  // The width fitting and the first gear are done once per lobby object, however often it is
  // shown.
  if (laidOut) return;
  laidOut = true;
  if (Narrow()) ManualScale::FitDesignWidth(*transform(), {"Backdrop"});
  if (PVPInfo* info = contentPVPInfo.Get()) info->Init();
  if (HSystem* sys = Sys()) GearManager::InitFirstGearForUser(sys->userData);
}

void PvPUI::Show(int32_t tabIndex) {
  HSystem* sys = Sys();
  if (!sys) return;
  // Has to be read before the state is changed, as Hide puts this value back.
  saveSubState = sys->subMapState();
  sys->SetSubMapState(SubMapState::MAP_STATE_PVP);
  ActiveAPBar(ControlMap2D::kApPvP);
  SetActive(btnStartBattle, true);
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  // Activation leads to OnEnable and Refresh, but Refresh waits 0.1 s before it reads curTabIndex,
  // so the tab set on the next line is the one it opens.
  sceneObject()->SetActive(true);
  // Total stands for "keep the tab": Show(Total) with curTabIndex 1 opens Personal again.
  if (tabIndex != Total) curTabIndex = tabIndex;
  Layout();
  // Layout calls Init only the first time; this call serves each later Show.
  if (PVPInfo* info = contentPVPInfo.Get()) info->Init();
  RankingSource::Ask(SeasonKind::PvP);
}

void PvPUI::Hide() {
  // While an opponent is being matched the lobby stays open, even if Update finds the time run out
  // or a delayed close comes due.
  if (isMatchingPvP) return;
  if (HSystem* sys = Sys()) sys->SetSubMapState(saveSubState);
  ActiveAPBar(ControlMap2D::kApOffline);
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

void PvPUI::RequestCloseWithDelay(float delayTime, bool needToCloseRegionMap) {
  if (!sceneObject()->activeInHierarchy()) return;
  // The lambda captures nothing and gets its values as parameters: those are copied into the
  // coroutine frame, while captures would die with the temporary lambda at the end of this
  // statement, before the wait is over.
  StartRoutine([](PvPUI* self, float delay, bool closeMap) -> hm::Routine {
    co_await hm::WaitSeconds(delay);
    self->Hide();
    if (RegionMap* map = closeMap ? RegionMap::Current() : nullptr) map->RequestCloseWithDelay(0.0f);
  }(this, delayTime, needToCloseRegionMap));
}

void PvPUI::OnEnable() {
  if (PVPInfo* info = contentPVPInfo.Get(); info && info->isShowGunShop) {
    info->isShowGunShop = false;
    info->Init();
  }
  StartRoutine(Refresh());
}

hm::Routine PvPUI::Refresh() {
  // What an earlier visit may have left up, such as a popup or the waiting icon, is cleared before
  // the wait, so it does not show in the meantime.
  if (RegionMap* map = RegionMap::Current()) SetActive(map->waitingPopup, false);
  if (TierRankingRewardPopup* popup = tierRewardPopup.Get()) popup->sceneObject()->SetActive(false);
  HideWaitingIcon();
  co_await hm::WaitSeconds(0.1f);
  // Forced, because curTabIndex already holds the wanted tab and a plain call would return without
  // painting anything.
  SetPvPTab(curTabIndex, true);
  FillDamage();
  CheckHaveNewTierReach();
  if (HSystem* sys = Sys()) SetText(lbGearPoint, std::to_string(GearManager::GetTotalGearPoint(sys->userData)));
}

void PvPUI::SetPvPTab(int32_t tabIndex, bool force) {
  if (tabIndex == curTabIndex && !force) return;
  curTabIndex = tabIndex;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const bool selected = static_cast<int32_t>(i) == tabIndex;
    // The open tab's button is disabled, the other stays clickable. An index that matches no tab,
    // such as Total, leaves both contents hidden.
    if (hm::UIButton* b = tabs[i].button.Get()) b->SetIsEnabled(!selected);
    const hm::Color tint = selected ? hm::Color::White() : kTabGrey;
    if (hm::UISprite* icon = tabs[i].icon.Get()) icon->SetColor(tint);
    if (hm::UILabel* name = tabs[i].name.Get()) name->SetColor(tint);
    SetActive(tabs[i].content, selected);
  }
  if (tabIndex == Personal) {
    if (PersonalTierRankingUI* panel = personalTier.Get()) {
      panel->Init(RegionMissionType::PvP);
      panel->UpdateCurTierInfo();
    }
  }
}

void PvPUI::FillDamage() {
  HSystem* sys = Sys();
  if (!sys) return;
  for (int32_t slot = 0; slot < 2; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    damageText[i] = LobbyRules::PvPSlotDamageText(*sys, slot);
    SetText(lbDamage[i], damageText[i]);
    // "-/-" is the text for a slot without a gun: it brings up the add mark and hides the gun icon
    // and the upgrade button.
    const bool filled = damageText[i] != "-/-";
    SetActive(addGun[i], !filled);
    SetActive(gunIcon[i], filled);
    SetActive(btnUpgrade[i], filled);
  }
}

void PvPUI::CheckHaveNewTierReach() {
  HSystem* sys = Sys();
  if (!sys || sys->userData.isFinishPersonalTierRanking_PvP) return;
  PvPManager& pvp = sys->pvpManager();
  // The ranking is started at the saved tier before TierAt is asked for it. Reaching the threshold
  // exactly is enough: with dna 500 a score of 499 returns below, while 500 queues the reward
  // popup.
  pvp.tierRanking.Start(sys->userData.curTierRanking_PvP);
  const PersonalTier* tier = pvp.tierRanking.TierAt(sys->userData.curTierRanking_PvP);
  if (!tier || pvp.GetCurPvPScore() < tier->dna) return;
  if (TierRankingRewardPopup* popup = tierRewardPopup.Get()) popup->QueueTierReward(*this, *tier, RegionMissionType::PvP);
}

void PvPUI::OnPlay() {
  HSystem* sys = Sys();
  if (!sys) return;
  const auto& slots = sys->userData.equipedPVPItems;
  // Both slots need an entry before OnPlayOk, which starts with the shotgun and moves on to the
  // rifle by itself.
  if (!slots.contains(kShotgunSlot) || !slots.contains(kRifleSlot)) {
    hm::LogInfo("OnDownloadEndlessClick");
    LobbyMessage(HUtil::GetString(kTextTitle), HUtil::GetString(kTextGunsMissing));
    return;
  }
  OnPlayOk(kShotgunSlot, false);
}

void PvPUI::OnPlayOk(int32_t slot, bool needCheck) {
  // Runs at most twice. Called with the shotgun slot, the first pass checks that gun's data and
  // moves to the rifle slot; the second checks the rifle and signs in. A gun whose data is not
  // ready ends it with a message, before any energy is spent.
  for (HSystem* sys = Sys(); sys && sys->pvpAp.curAP >= 1;) {
    const int32_t* gun = sys->userData.equipedPVPItems.find(slot);
    if (!gun || !LobbyCacheGun(*gun)) {
      LobbyMessage(HUtil::GetString(kTextTitle), HUtil::GetString(kTextGunData));
      return;
    }
    if (slot == kRifleSlot) {
      // Shown before the sign-in, since each of its three outcomes, start, no connection or too
      // little energy, hides the icon again.
      ShowWaitingIcon();
      (void)needCheck;
      SignInToPlay();
      return;
    }
    slot = kRifleSlot;
  }
}

hm::Routine PvPUI::OnPlayOk_WaitingDownloadOK(int32_t slot, bool needCheck) {
  co_await hm::WaitUntil([this] { return downloadGunTextureDone && downloadGunAnimDataDone; });
  HideWaitingIcon();
  if (downloadGunOK) OnPlayOk(kRifleSlot, slot == kShotgunSlot && needCheck);
  else LobbyMessage(HUtil::GetString(kTextTitle), HUtil::GetString(kTextGunData));
}

void PvPUI::SignInToPlay() {
  HSystem* sys = Sys();
  if (!sys) return;
  // The season's report from the game server is the sign-in; the energy is spent here.
  if (!PvPManager::isActive() || !sys->isNetworkAvailable()) return FaildConnectionToPlay();
  // DecreaseAP both tests and spends, so it comes after the connection check; a player who is
  // offline loses no point.
  if (!sys->pvpAp.DecreaseAP(1)) return NotEnoughEnergyRequestBuyPopup(false);
  if (ControlMap2D* map = ControlMap2D::Existing()) map->PvPAPChange();
  AlmostReadyToPlay();
}

void PvPUI::AlmostReadyToPlay() {
  HideWaitingIcon();
  // With the button gone a second press cannot spend another point; Show brings it back.
  SetActive(btnStartBattle, false);
  if (HSystem* sys = Sys()) sys->pvpManager().StartPvPMission();
}

void PvPUI::FaildConnectionToPlay() {
  HideWaitingIcon();
  LobbyMessage("Warning!", HUtil::GetString(kTextConnection));
}

void PvPUI::NotEnoughEnergyRequestBuyPopup(bool requestAskServer) {
  if (requestAskServer) return;
  HideWaitingIcon();
  SellingAPBox::Show(SellingAPType::PVP);
}

void PvPUI::UpgradeGun(int32_t slot) {
  HSystem* sys = Sys();
  const int32_t* gun = sys ? sys->userData.equipedPVPItems.find(slot) : nullptr;
  // A slot without an entry and one holding -1 both count as empty. The shop is opened on the gun
  // first, then its upgrade part is shown.
  if (!gun || *gun == -1) return;
  ControlShop* shop = TheShop();
  if (!shop) return;
  shop->ShowShop(*gun, false, false);
  shop->ShowUpgradePart(true, nullptr, GunPartType::Total);
}

void PvPUI::OnClickOpenGear() {
  GuiManager* gui = GuiManager::Existing();
  GearUIController* gear = GearUIController::Get();
  if (gui && gear) gui->Show(*gear);
}

void PvPUI::ShowWaitingIcon() {
  SetActive(iconWaiting, true);
  // A deadline, not a duration: shown at time 100, the icon is hidden by Update from 111 on, if
  // nothing hides it sooner.
  timeoutWaitingIcon = hm::Time::time() + TIMEOUT_WAITING_ICON;
}

void PvPUI::HideWaitingIcon() {
  SetActive(iconWaiting, false);
  timeoutWaitingIcon = -1;
}

void PvPUI::FollowMatching() {
  const PVPInfo* info = contentPVPInfo.Get();
  const PVPMatchingPlayer* m = info ? info->matchingPlayer.Get() : nullptr;
  // Only a change of state is acted on. The new state is copied first, so polling in each Update
  // does not repeat the steps below.
  if (!m || m->stateMatching == stateMatching) return;
  using S = PVPMatchingPlayer::State;
  stateMatching = m->stateMatching;
  if (stateMatching == S::MATCHINGPLAYER || stateMatching == S::WAITSTARTBATTLE) {
    // Both matching states lock the lobby: the exit button goes, and isMatchingPvP makes Hide
    // return at once until NONE clears it.
    SetActive(btnExit, false);
    isMatchingPvP = true;
  } else if (stateMatching == S::ERROR) {
    LobbyMessage("Warning!", HUtil::GetString(kTextConnection), [this] { Hide(); });
  } else if (stateMatching == S::NONE) {
    SetActive(info->contentInfo, true);
    m->sceneObject()->SetActive(false);
    SetActive(btnNext, true);
    SetActive(btnExit, true);
    isMatchingPvP = false;
  }
}

void PvPUI::Update() {
  if (PvPManager::RemainingTimeInSeconds() < 1) Hide();
  if (timeoutWaitingIcon >= 0 && hm::Time::time() >= timeoutWaitingIcon) HideWaitingIcon();
  FollowMatching();
}

void PvPUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // The index is added to the property name, as in "tabButton0" or "lbDamage1". It means the tab
    // for the first four refs and the gun slot for the last four; one loop serves because there
    // are two of each.
    const std::string n = std::to_string(i);
    hm::ReadRef(props, "tabButton" + n, ctx, tabs[i].button);
    hm::ReadRef(props, "tabIcon" + n, ctx, tabs[i].icon);
    hm::ReadRef(props, "tabName" + n, ctx, tabs[i].name);
    hm::ReadRef(props, "tabContent" + n, ctx, tabs[i].content);
    hm::ReadRef(props, "lbDamage" + n, ctx, lbDamage[i]);
    hm::ReadRef(props, "addGun" + n, ctx, addGun[i]);
    hm::ReadRef(props, "gunIcon" + n, ctx, gunIcon[i]);
    hm::ReadRef(props, "btnUpgrade" + n, ctx, btnUpgrade[i]);
  }
  hm::ReadRef(props, "globalRanking", ctx, globalRanking);
  hm::ReadRef(props, "personalTier", ctx, personalTier);
  hm::ReadRef(props, "tierRewardPopup", ctx, tierRewardPopup);
  hm::ReadRef(props, "contentPVPInfo", ctx, contentPVPInfo);
  hm::ReadRef(props, "lbGearPoint", ctx, lbGearPoint);
  hm::ReadRef(props, "btnStartBattle", ctx, btnStartBattle);
  hm::ReadRef(props, "btnExit", ctx, btnExit);
  hm::ReadRef(props, "btnNext", ctx, btnNext);
  hm::ReadRef(props, "iconWaiting", ctx, iconWaiting);
  hm::ReadRef(props, "btnBack", ctx, btnBack);
  hm::ReadRef(props, "tabBar", ctx, tabBar);
  hm::ReadRef(props, "globalList", ctx, globalList);
  hm::ReadRef(props, "rankRow", ctx, rankRow);
  hm::ReadRef(props, "personalPanel", ctx, personalPanel);
  hm::ReadRef(props, "personalHeader", ctx, personalHeader);
}

}  // namespace VIrizuzu
