/*
 * Runs the world-ops lobby from opening to mission start. Show activates the screen and OnEnable
 * starts Refresh, which resets the popups, waits briefly, then fills the difficulty, the ranking
 * tab, the new-tier check and the offers. The difficulty and the equipped gun are read afresh from
 * HSystem on each check, so changing either must be followed by ChangeDiff or ChangeGunRequirement
 * to bring the rows up to date. Play goes through OnPlay, OnPlayOk, SignInToPlay and
 * AlmostReadyToPlay in that order, and energy is spent only in the third step. Update closes the
 * lobby when the season's time runs out and drops a waiting icon that has stayed too long.
 */
#include "game/pvp/WorldOpsUI.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/GLootBoxConfig.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionMap.h"
#include "game/online/BundleUtil.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"
#include "game/pvp/LobbyNeighbours.h"
#include "game/shop/mods/ModInventoryControl.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/RankingPanels.h"
#include "game/pvp/RankingSource.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/ControlShop.h"
#include "game/shop/RequiredGunItem.h"
#include "game/store/SellingAPBox.h"

namespace VIrizuzu {
namespace {

// Tint for the icon and name of an unselected tab; the selected one gets white.
const hm::Color kTabGrey{127.0f / 255.0f, 127.0f / 255.0f, 127.0f / 255.0f, 1.0f};

HSystem* Sys() { return HSystem::Existing(); }

std::shared_ptr<ConfigWeapon> Weapons() { return ConfigManager::instance().configItem(); }

void ActiveAPBar(int32_t type) {
  GuiManager* gui = GuiManager::Existing();
  if (ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr) map->ActiveAPBar(type);
}

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold for bytes above 127. It works byte by byte, so it suits ASCII names.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// ---- requirement rows ----

void RequireItemView::Show(bool on) { SetActive(root, on); }

// Type and status are used as table indexes and are bounds-checked first: an unknown type gives an
// empty name, an unknown status leaves the former colour. The value label is written only for
// Pow_Damage, with the fraction cut off (1250.7 shows as 1250). For other types the caller has to
// follow with SetValueText, or the old text stays.
void RequireItemView::Set(const BattleRequirement& requirement) {
  const auto type = static_cast<std::size_t>(requirement.type);
  const auto st = static_cast<std::size_t>(requirement.status);
  SetText(lbName, type < BattleRequireItem::requirename.size() ? BattleRequireItem::requirename[type] : "");
  if (requirement.type == BattleRequirementType::Pow_Damage) {
    SetText(lbValue, std::to_string(static_cast<int32_t>(requirement.value)));
  }
  if (hm::UISprite* s = status.Get(); s && st < BattleRequireItem::statuscolor.size()) {
    const auto& c = BattleRequireItem::statuscolor[st];
    s->SetColor({c[0], c[1], c[2], c[3]});
  }
}

void RequireItemView::SetValueText(const std::string& text) { SetText(lbValue, text); }

// ---- the screen ----

const WorldOpsDifficulty* WorldOpsUI::CurDiff() const {
  // Null when there is no HSystem or no current difficulty, so callers test the result before
  // using it.
  HSystem* sys = Sys();
  return sys ? sys->worldOpsManager().GetCurDifficutyConfig() : nullptr;
}

// Looks up the id held in the first equipment slot. The result is null when the slot has no entry,
// the weapon table is missing or the id has no record.
std::shared_ptr<const ItemConfig> WorldOpsUI::EquippedGun() const {
  const HSystem* sys = Sys();
  const int32_t* gun = sys ? sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  const auto weapons = Weapons();
  return gun && weapons ? weapons->GetConfigByID(*gun) : nullptr;
}

// Without a gun the damage counts as 0, so a difficulty with a positive damageRequired fails the
// check.
int32_t WorldOpsUI::EquippedDamage() const {
  HSystem* sys = Sys();
  const auto gun = EquippedGun();
  return sys && gun ? LobbyRules::GunDamage(*sys, gun->idItem, false) : 0;
}

// Runs its body once per screen. The flag is set before the scaling, so a screen first shown
// without a GuiManager is not scaled on a later Show.
void WorldOpsUI::Layout() {
  if (laidOut) return;
  laidOut = true;
  LobbyNeighbours::LogIfDefault();
  const GuiManager* gui = GuiManager::Existing();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  // The gun card is the lists' cell template: its copies take the lists' own scale.
  if (shape && shape->isScale) ManualScale::FitDesignWidth(*transform(), {"Backdrop", "GunCard"});
}

void WorldOpsUI::Show(int32_t tabIndex) {
  HSystem* sys = Sys();
  if (!sys) return;
  Layout();
  // Must be read before the next line overwrites it, because Hide puts this value back.
  saveSubState = sys->subMapState();
  sys->SetSubMapState(SubMapState::MAP_STATE_WORLDOPS);
  ActiveAPBar(ControlMap2D::kApWorldOps);
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  // Activation leads to OnEnable and Refresh, yet curTabIndex is stored only two lines below. That
  // works because Refresh reads it after its wait; without the wait the tab would have to be set
  // first.
  sceneObject()->SetActive(true);
  CheckLootBoxContent();
  // Total is one past the last tab, so passing it means "keep the tab that was open last".
  if (tabIndex != Total) curTabIndex = tabIndex;
  RankingSource::Ask(SeasonKind::WorldOps);
}

// Undoes Show: the saved sub-state and the offline energy bar come back first, then the screen
// closes, through GuiManager when there is one.
void WorldOpsUI::Hide() {
  if (HSystem* sys = Sys()) sys->SetSubMapState(saveSubState);
  ActiveAPBar(ControlMap2D::kApOffline);
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

// The values are passed to the lambda as parameters, not captured: parameters are copied into the
// coroutine frame, while captures would die with the temporary lambda at the first suspension. The
// region map is looked up after the wait, so the map current at that moment is the one closed.
void WorldOpsUI::RequestCloseWithDelay(float delayTime, bool needToCloseRegionMap) {
  if (!sceneObject()->activeInHierarchy()) return;
  StartRoutine([](WorldOpsUI* self, float delay, bool closeMap) -> hm::Routine {
    co_await hm::WaitSeconds(delay);
    self->Hide();
    if (RegionMap* map = closeMap ? RegionMap::Current() : nullptr) map->RequestCloseWithDelay(0.0f);
  }(this, delayTime, needToCloseRegionMap));
}

// Goes through the loot box rates for guns and asks for each one's picture and cached data when
// the lobby opens. Both results are dropped here; OnPlayOk checks the cache result again for the
// equipped gun.
void WorldOpsUI::CheckLootBoxContent() {
  const auto rates = ConfigManager::instance().configGLootboxItemRate();
  const auto weapons = Weapons();
  if (!rates || !weapons) return;
  for (const auto& row : rates->records()) {
    if (row->itemType != GLootBoxItemRateRecord::ItemType::GUN) continue;
    if (const auto gun = weapons->GetConfigByID(row->itemid)) {
      BundleUtil::GunImage(gun->picName);
      LobbyCacheGun(gun->idItem);
    }
  }
}

void WorldOpsUI::OnEnable() { StartRoutine(Refresh()); }

// The popups and the waiting icon are cleared before the wait, so nothing from an earlier visit
// shows during it. The tier check comes before the two offers, which sets the order in which they
// are raised.
hm::Routine WorldOpsUI::Refresh() {
  if (RegionMap* map = RegionMap::Current()) SetActive(map->waitingPopup, false);
  SetActive(gunListPopup, false);
  SetActive(damageWarningPopup, false);
  if (TierRankingRewardPopup* popup = tierRewardPopup.Get()) popup->sceneObject()->SetActive(false);
  HideWaitingIcon();
  co_await hm::WaitSeconds(0.1f);
  ChangeDiff();
  // Forced, because the index passed is the current one and SetRankingTab would otherwise return
  // without painting the tabs.
  SetRankingTab(curTabIndex, true);
  CheckHaveNewTierReach();
  CheckRecommendGunPopup();
  CheckRecommendBoxPopup();
}

void WorldOpsUI::Update() {
  // Closes the lobby once less than a full second of the season remains.
  if (sceneObject()->activeSelf() && WorldOpsManager::RemainingTimeInSeconds() < 1) Hide();
  // A negative deadline means no icon is being timed. Without that test every time value would
  // count as past the deadline.
  if (timeoutWaitingIcon >= 0 && hm::Time::time() >= timeoutWaitingIcon) HideWaitingIcon();
}

// ---- difficulty and requirements ----

void WorldOpsUI::ChangeDiff() {
  const WorldOpsDifficulty* diff = CurDiff();
  // With no difficulty both labels are blanked, while the requirement rows keep their last
  // contents because ChangeGunRequirement is skipped.
  diffName = diff ? Upper(diff->name) : std::string();
  rewardText = diff ? std::to_string(diff->maxScore) : std::string();
  SetText(lbDiffName, diffName);
  SetText(lbReward, rewardText);
  if (diff) ChangeGunRequirement();
}

void WorldOpsUI::DiffNext() {
  HSystem* sys = Sys();
  if (!sys) return;
  WorldOpsManager& ops = sys->worldOpsManager();
  // The size is cast to signed before 1 is subtracted, so an empty list gives -1 instead of
  // wrapping to a huge number. With three difficulties the index stops at 2 and a further click
  // just redraws.
  if (ops.curDiffIndex < static_cast<int32_t>(ops.difficultys.size()) - 1) ++ops.curDiffIndex;
  ChangeDiff();
}

void WorldOpsUI::DiffPre() {
  HSystem* sys = Sys();
  if (!sys) return;
  WorldOpsManager& ops = sys->worldOpsManager();
  if (ops.curDiffIndex > 0) --ops.curDiffIndex;
  ChangeDiff();
}

// Recomputes both requirement rows for the current difficulty and gun, and keeps the results in
// gunRequirement and damageRequirement. Call it after anything that changes the equipped gun, as
// EquipGunOnClick does.
void WorldOpsUI::ChangeGunRequirement() {
  const WorldOpsDifficulty* diff = CurDiff();
  if (!diff) return;
  const auto gun = EquippedGun();
  gunRequirement = LobbyRules::GunRequirement(*diff, gun.get());
  SetActive(mixedMarker, gunRequirement.mixedShown);
  gunItem.Show(gunRequirement.itemShown);
  if (gunRequirement.setUp) gunItem.Set(gunRequirement.requirement);
  // Comes after Set, which leaves the value label alone for gun requirements.
  gunItem.SetValueText(gunRequirement.text);
  damageRequirement = LobbyRules::DamageRequirement(*diff, EquippedDamage());
  damageItem.Set(damageRequirement);
}

// No current difficulty counts as not met, so OnPlay cannot pass this test without one.
bool WorldOpsUI::RequiredGunOK() const {
  const WorldOpsDifficulty* diff = CurDiff();
  return diff && LobbyRules::RequiredGunOK(*diff, EquippedGun().get());
}

bool WorldOpsUI::RequiredDamageOK() const {
  const WorldOpsDifficulty* diff = CurDiff();
  return diff && EquippedDamage() >= diff->damageRequired;
}

void WorldOpsUI::RequiredGunOnClick() {
  if (!RequiredGunOK()) ShowGunListPopup();
}

// The gun is checked first because the damage is measured on the equipped gun: with the wrong gun,
// the list of fitting guns is the useful answer, not an upgrade.
void WorldOpsUI::RequiredDamageOnClick() {
  if (!RequiredGunOK()) ShowGunListPopup();
  else if (!RequiredDamageOK()) ShowDamageWarningPopup();
}

// Handles three forms of requirement. A gunType of "All" shows neither the row nor the cards, a
// filled listGunName shows one card per name, and otherwise gunType is read as a kind of gun and
// shown as a row. The loop and the kind search also look for an owned gun to offer on the equip
// button.
void WorldOpsUI::ShowGunListPopup() {
  const WorldOpsDifficulty* diff = CurDiff();
  HSystem* sys = Sys();
  const auto weapons = Weapons();
  if (!diff || !sys || !weapons) return;
  // Reset on each opening, so that EquipGunOnClick cannot equip a gun suggested for another
  // difficulty.
  suggestedGunId = -1;
  const bool all = diff->gunType == "All";
  popupGunItem.Show(!all && diff->listGunName.empty());
  SetActive(gunCardList, !all && !diff->listGunName.empty());
  cardX.clear();
  hm::SceneObject* list = gunCardList.Get();
  // Cards from the previous opening are removed first, or the new ones would pile up on top of
  // them.
  if (list) DestroyChildren(*list);
  const auto n = static_cast<int32_t>(diff->listGunName.size());
  for (int32_t i = 0; i < n; ++i) {
    const std::string& name = diff->listGunName[static_cast<std::size_t>(i)];
    const auto row = weapons->GetConfigByName(name);
    // Spaces the cards 250 apart and centres them on zero: two cards sit at -125 and 125, three at
    // -250, 0 and 250.
    const float x = static_cast<float>(250 * i - 125 * n + 125);
    cardX.push_back(x);
    if (hm::SceneObject* source = gunCardTemplate.Get(); source && list) {
      hm::SceneObject* card = list->world()->Instantiate(*source, list->transform());
      card->SetActive(true);
      card->transform()->SetLocalPosition({x, 0.0f, 0.0f});
      card->transform()->SetLocalScale(hm::Vector3::One());
      if (RequiredGunItem* item = card->GetComponent<RequiredGunItem>()) item->SetUp(2, name, nullptr);
    }
    // A later match overwrites an earlier one, so the last owned gun in the list is the one
    // suggested.
    if (row && sys->CheckHaveGun(row->idItem)) suggestedGunId = row->idItem;
  }
  // Done after the cards are placed, so the view resets to the new content.
  if (hm::UIScrollView* view = list ? list->GetComponentInParent<hm::UIScrollView>() : nullptr) view->ResetPosition();
  if (!all && diff->listGunName.empty()) {
    const int32_t kind = LobbyRules::GunKindOfText(diff->gunType);
    const auto gun = EquippedGun();
    if (kind > 0) {
      const auto type = kind == 1 ? BattleRequirementType::Gun_Riffle : BattleRequirementType::Gun_ShotGun;
      const bool pass = gun && gun->gunType == kind;
      popupGunItem.Set({type, pass ? BattleRequirementStatus::Pass : BattleRequirementStatus::Retricted, 0.0f});
      const auto& rows = weapons->GetAllConfig();
      // Walks the table backwards and stops at the first hit, which suggests the owned gun of this
      // kind that stands last in the configuration.
      for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if ((*it)->gunType == kind && sys->CheckHaveGun((*it)->idItem)) {
          suggestedGunId = (*it)->idItem;
          break;
        }
      }
    }
    popupGunItem.SetValueText(diff->gunType);
  }
  // Relies on the lookup giving null for -1; the equip button is then hidden and its text emptied.
  const auto suggested = weapons->GetConfigByID(suggestedGunId);
  SetActive(btnEquip, suggested != nullptr);
  SetText(lbEquip, suggested ? HUtil::GetString(std::string_view("EQUIP"), false) + "\n" + HUtil::GetString(suggested->idName)
                             : std::string());
  // Has to follow the change to btnEquip, so the grid arranges the buttons as they are now shown.
  if (hm::SceneObject* grid = buttonGrid.Get()) {
    if (hm::UIGrid* g = grid->GetComponent<hm::UIGrid>()) g->Reposition();
  }
  SetActive(gunListPopup, true);
}

// Builds the requirement anew instead of reusing damageRequirement, so the popup shows the damage
// of the gun equipped at this moment.
void WorldOpsUI::ShowDamageWarningPopup() {
  const WorldOpsDifficulty* diff = CurDiff();
  if (!diff) return;
  warningDamageItem.Set(LobbyRules::DamageRequirement(*diff, EquippedDamage()));
  SetActive(damageWarningPopup, true);
}

// Does nothing without a suggestion. The requirement rows are refreshed after the equip call,
// since they read the equipped slot.
void WorldOpsUI::EquipGunOnClick() {
  HSystem* sys = Sys();
  if (suggestedGunId == -1 || !sys) return;
  CloseGunListPopup();
  sys->EquipedItems(DataPlayerDefault::Default_SlotEqui1, suggestedGunId);
  ChangeGunRequirement();
}

// With named guns the shop opens on the first name in the list, and this path ends there even if
// that name has no record. Otherwise the shop opens in general and then switches to the tab for
// the required kind, if the text names one.
void WorldOpsUI::WeaponShopOnClick() {
  CloseGunListPopup();
  const WorldOpsDifficulty* diff = CurDiff();
  ControlShop* shop = TheShop();
  const auto weapons = Weapons();
  if (!diff || !shop || !weapons) return;
  if (!diff->listGunName.empty()) {
    if (const auto row = weapons->GetConfigByName(diff->listGunName.front())) shop->ShowShop(row->idItem, false, false);
    return;
  }
  shop->ShowShop();
  if (const int32_t kind = LobbyRules::GunKindOfText(diff->gunType); kind > 0) shop->SetGunTab(kind, false);
}

// The shop is opened on the equipped gun before the upgrade part is shown, so the Ammo upgrade
// follows that gun's page.
void WorldOpsUI::UpgradeGunOnClick() {
  CloseDamageWarningPopup();
  ControlShop* shop = TheShop();
  const auto gun = EquippedGun();
  if (!shop || !gun) return;
  shop->ShowShop(gun->idItem, false, false);
  shop->ShowUpgradePart(true, nullptr, GunPartType::Ammo);
}

void WorldOpsUI::CloseGunListPopup() { SetActive(gunListPopup, false); }
void WorldOpsUI::CloseDamageWarningPopup() { SetActive(damageWarningPopup, false); }

void WorldOpsUI::SetMods_OnClick() {
  if (!ModInventoryControl::Open()) hm::LogWarning("world ops: the mod inventory cannot be drawn");
}

// ---- tabs and the ladder ----

void WorldOpsUI::SetRankingTab(int32_t tabIndex, bool force) {
  // A repeat click on the open tab is ignored; force is for repainting the same tab, as Refresh
  // does.
  if (tabIndex == curTabIndex && !force) return;
  curTabIndex = tabIndex;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const bool selected = static_cast<int32_t>(i) == tabIndex;
    // The selected tab's button is disabled and the others enabled, so exactly the other tabs can
    // be chosen.
    if (hm::UIButton* b = tabs[i].button.Get()) b->SetIsEnabled(!selected);
    const hm::Color tint = selected ? hm::Color::White() : kTabGrey;
    if (hm::UISprite* icon = tabs[i].icon.Get()) icon->SetColor(tint);
    if (hm::UILabel* name = tabs[i].name.Get()) name->SetColor(tint);
    SetActive(tabs[i].content, selected);
  }
  // The personal panel is set up again on each switch to it, Init first, so its tier information
  // is current.
  if (tabIndex == Personal) {
    if (PersonalTierRankingUI* panel = personalTier.Get()) {
      panel->Init(RegionMissionType::WorldOps);
      panel->UpdateCurTierInfo();
    }
  }
}

// Queues the reward popup when the score has reached the current tier's dna value; an equal score
// counts as reached. Players who finished the ranking are left out. Start is called with the
// current tier before TierAt looks that tier up.
void WorldOpsUI::CheckHaveNewTierReach() {
  HSystem* sys = Sys();
  if (!sys || sys->userData.isFinishPersonalTierRanking) return;
  WorldOpsManager& ops = sys->worldOpsManager();
  ops.tierRanking.Start(sys->userData.curTierRanking);
  const PersonalTier* tier = ops.tierRanking.TierAt(sys->userData.curTierRanking);
  if (!tier || ops.GetCurWorldOpsScore() < tier->dna) return;
  if (TierRankingRewardPopup* popup = tierRewardPopup.Get()) popup->QueueTierReward(*this, *tier, RegionMissionType::WorldOps);
}

// ---- offers ----

void WorldOpsUI::CheckRecommendGunPopup() {
  HSystem* sys = Sys();
  if (!sys) return;
  WorldOpsManager& ops = sys->worldOpsManager();
  // Considered only when the mission counter is 2 or 5. The flag is set before the search, so a
  // search that finds nothing is not repeated while the flag stays set.
  if ((ops.missionCounter != 2 && ops.missionCounter != 5) || ops.checkRecommendGunWO) return;
  ops.checkRecommendGunWO = true;
  const auto gun = EquippedGun();
  // The power is calculated with six zeros and, when no gun is equipped, the id -1. The offer is
  // thus chosen against atBase.damage and not against EquippedDamage.
  GunPowerCalculator atBase(gun ? gun->idItem : -1, std::vector<int32_t>(6, 0));
  atBase.Calculate();
  gunOffer = LobbyRules::ChooseGunOffer(ops.difficultys, atBase.damage, LobbyRules::GunCandidates(*sys),
                                        sys->payMoney(), sys->gameMoney());
  if (!gunOffer) return;
  // Starts from a fresh record so no field of an earlier offer survives.
  ops.recommendGunWOInfo = RecommendGunInfo();
  ops.recommendGunWOInfo.gunId = gunOffer->gunId;
  ops.recommendGunWOInfo.priceType = gunOffer->priceType;
  ops.recommendGunWOInfo.offerRate1 = 80.0f;
  ops.recommendGunWOInfo.offerRate2 = 50.0f;
  // A copy is captured because the queue may run the callback later, when gunOffer may have been
  // replaced by another refresh.
  const LobbyRules::GunOffer offer = *gunOffer;
  if (PopupController* queue = PopupController::Instance()) {
    queue->Push([offer](const PopupController::Params&) { LobbyNeighbours::Current().ShowGunOffer(offer); },
                PopupController::POPUP_NAME::RECOMMENDGUN, PopupController::POPUP_TYPE::CONTROLLER,
                PopupController::DISPLAY_TYPE::ANYWHERE);
  }
}

void WorldOpsUI::CheckRecommendBoxPopup() {
  HSystem* sys = Sys();
  if (!sys) return;
  WorldOpsManager& ops = sys->worldOpsManager();
  // The counters 1 and 4 do not overlap the gun offer's 2 and 5, so one refresh prepares at most
  // one of the two offers.
  if ((ops.missionCounter != 1 && ops.missionCounter != 4) || ops.checkRecommendBoxWO) return;
  ops.checkRecommendBoxWO = true;
  boxOffer.reset();
  std::vector<std::pair<int32_t, int32_t>> boxes;
  ConfigManager& config = ConfigManager::instance();
  // Collects id and gold price from both tables, event boxes first; a missing table is skipped and
  // the other still counts.
  for (const auto& table : {config.configGLootBox_Event(), config.configGLootBox()}) {
    if (!table) continue;
    for (const auto& box : table->records()) boxes.emplace_back(box->id, box->gold);
  }
  boxOffer = LobbyRules::ChooseBoxOffer(std::move(boxes), sys->payMoney());
  if (!boxOffer) return;
  const LobbyRules::BoxOffer offer = *boxOffer;
  if (PopupController* queue = PopupController::Instance()) {
    queue->Push([offer](const PopupController::Params&) { LobbyNeighbours::Current().ShowBoxOffer(offer); },
                PopupController::POPUP_NAME::RECOMMENDGUN, PopupController::POPUP_TYPE::CONTROLLER,
                PopupController::DISPLAY_TYPE::ANYWHERE);
  }
}

// ---- play ----

void WorldOpsUI::OnPlay() {
  // The gun comes before the damage, as in RequiredDamageOnClick, and only the first unmet
  // requirement is shown.
  if (!RequiredGunOK()) return ShowGunListPopup();
  if (!RequiredDamageOK()) return ShowDamageWarningPopup();
  OnPlayOk();
}

void WorldOpsUI::OnPlayOk() {
  HSystem* sys = Sys();
  // Only looks at the energy and returns silently when there is none; SignInToPlay takes the
  // point.
  if (!sys || sys->worldOpsAp.curAP < 1) return;
  const auto gun = EquippedGun();
  if (!gun || !LobbyCacheGun(gun->idItem)) {
    LobbyMessage(HUtil::GetString(kTextTitle), HUtil::GetString(kTextGunData));
    return;
  }
  // Play goes straight on if at least one loot box slot is empty. When all are full, or no slot
  // list exists, the player is asked first.
  const auto* slots = LootBoxManager::Slots();
  const bool oneEmpty = slots && std::any_of(slots->begin(), slots->end(), [](const auto& s) { return !s.has_value(); });
  if (oneEmpty) {
    ShowWaitingIcon();
    SignInToPlay();
    return;
  }
  HMessageBox* box = GuiManager::Existing() ? GuiManager::Existing()->dMessageBox() : nullptr;
  if (!box) return;
  // Neither button has an effect on energy by itself: START continues to SignInToPlay, CANCEL just
  // hides the box.
  box->ShowCustom(HMessageType::Question, HUtil::GetString(kTextTitle), HUtil::GetString(kTextSlotsFull),
                  [this, box] {
                    ShowWaitingIcon();
                    box->Hide();
                    SignInToPlay();
                  },
                  [box] { box->Hide(); }, "START", "CANCEL");
}

hm::Routine WorldOpsUI::OnPlayOk_WaitingDownloadOK() {
  // Resumes at OnPlayOk and not at SignInToPlay, so the energy, gun and slot checks are made again
  // after the wait.
  co_await hm::WaitUntil([this] { return downloadGunTextureDone && downloadGunAnimDataDone; });
  HideWaitingIcon();
  if (downloadGunOK) OnPlayOk();
  else LobbyMessage(HUtil::GetString(kTextTitle), HUtil::GetString(kTextGunData));
}

// The season and network are checked before DecreaseAP, so a failed connection costs no energy.
// The point is tested again here because the question box may have stayed open since OnPlayOk
// looked at it.
void WorldOpsUI::SignInToPlay() {
  HSystem* sys = Sys();
  if (!sys) return;
  // The season's report from the game server is the sign-in; the energy is spent here.
  if (!WorldOpsManager::isActive() || !sys->isNetworkAvailable()) return FaildConnectionToPlay();
  if (!sys->worldOpsAp.DecreaseAP(1)) return NotEnoughEnergyRequestBuyPopup(false);
  // Tells the map its world-ops energy changed, now that the point is gone.
  if (ControlMap2D* map = ControlMap2D::Existing()) map->WorldOpsAPChange();
  AlmostReadyToPlay();
}

void WorldOpsUI::AlmostReadyToPlay() {
  HideWaitingIcon();
  if (HSystem* sys = Sys()) sys->worldOpsManager().StartWorldOpsMission();
}

void WorldOpsUI::FaildConnectionToPlay() {
  HideWaitingIcon();
  LobbyMessage("Warning!", HUtil::GetString(kTextConnection));
}

void WorldOpsUI::NotEnoughEnergyRequestBuyPopup(bool requestAskServer) {
  if (requestAskServer) return;
  HideWaitingIcon();
  SellingAPBox::Show(SellingAPType::WORLDOPS);
}

// Sets the deadline that Update watches: shown at time 100, the icon goes away at 111 unless
// something hides it sooner. Showing it again moves the deadline on.
void WorldOpsUI::ShowWaitingIcon() {
  SetActive(iconWaiting, true);
  timeoutWaitingIcon = hm::Time::time() + TIMEOUT_WAITING_ICON;
}

// Resetting the deadline to -1 stops Update from hiding the icon again each frame.
void WorldOpsUI::HideWaitingIcon() {
  SetActive(iconWaiting, false);
  timeoutWaitingIcon = -1;
}

// Binds the template's properties to the widgets by key. Tab keys end in the index, from
// tabButton0 to tabButton3, and the index must match the RankingType order because SetRankingTab
// compares the two.
void WorldOpsUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const std::string n = std::to_string(i);
    hm::ReadRef(props, "tabButton" + n, ctx, tabs[i].button);
    hm::ReadRef(props, "tabIcon" + n, ctx, tabs[i].icon);
    hm::ReadRef(props, "tabName" + n, ctx, tabs[i].name);
    hm::ReadRef(props, "tabContent" + n, ctx, tabs[i].content);
  }
  // Derives four keys from one: "gunItem" is the root, and "gunItemName", "gunItemValue" and
  // "gunItemStatus" are its parts.
  auto item = [&](const std::string& key, RequireItemView& view) {
    hm::ReadRef(props, key, ctx, view.root);
    hm::ReadRef(props, key + "Name", ctx, view.lbName);
    hm::ReadRef(props, key + "Value", ctx, view.lbValue);
    hm::ReadRef(props, key + "Status", ctx, view.status);
  };
  item("gunItem", gunItem);
  item("damageItem", damageItem);
  item("popupGunItem", popupGunItem);
  item("warningDamageItem", warningDamageItem);
  hm::ReadRef(props, "lbDiffName", ctx, lbDiffName);
  hm::ReadRef(props, "lbDiffDes", ctx, lbDiffDes);
  hm::ReadRef(props, "lbReward", ctx, lbReward);
  hm::ReadRef(props, "lbEquip", ctx, lbEquip);
  hm::ReadRef(props, "mixedMarker", ctx, mixedMarker);
  hm::ReadRef(props, "gunListPopup", ctx, gunListPopup);
  hm::ReadRef(props, "gunCardList", ctx, gunCardList);
  hm::ReadRef(props, "gunCardTemplate", ctx, gunCardTemplate);
  hm::ReadRef(props, "btnEquip", ctx, btnEquip);
  hm::ReadRef(props, "buttonGrid", ctx, buttonGrid);
  hm::ReadRef(props, "damageWarningPopup", ctx, damageWarningPopup);
  hm::ReadRef(props, "iconWaiting", ctx, iconWaiting);
  hm::ReadRef(props, "btnBack", ctx, btnBack);
  hm::ReadRef(props, "tabBar", ctx, tabBar);
  hm::ReadRef(props, "globalList", ctx, globalList);
  hm::ReadRef(props, "rankRow", ctx, rankRow);
  hm::ReadRef(props, "personalPanel", ctx, personalPanel);
  hm::ReadRef(props, "personalHeader", ctx, personalHeader);
  hm::ReadRef(props, "chestSlots", ctx, chestSlots);
  hm::ReadRef(props, "chestInfo", ctx, chestInfo);
  hm::ReadRef(props, "globalRanking", ctx, globalRanking);
  hm::ReadRef(props, "personalTier", ctx, personalTier);
  hm::ReadRef(props, "tierRewardPopup", ctx, tierRewardPopup);
}

}  // namespace VIrizuzu
