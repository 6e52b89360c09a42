/*
 * Runs the reward popup for two modes with one set of code, by way of a Season that points at the
 * mode's own data. QueueIfDue pushes an entry on the popup queue; when it runs, Of finds or makes
 * the popup and Show picks the claim or the introduction. Both fill plain state fields, and Draw
 * alone copies those to the widgets. Collecting pays the row, then Hide clears the season's
 * places, saves and pops the queue, and the introduction is queued after that.
 */
#include "game/pvp/GlobalRewardPopup.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/LevelTables.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/online/BundleUtil.h"
#include "game/online/CdnItemRequests.h"
#include "game/pvp/GunPicture.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "game/shop/ControlShop.h"

namespace VIrizuzu {
namespace {

constexpr int32_t kTextYourRank = 10261;
constexpr int32_t kTextWorldOpsIntroTitle = 10328;
constexpr int32_t kTextWorldOpsIntroRank = 10329;
constexpr int32_t kTextPvPIntroTitle = 10627;
constexpr int32_t kTextPvPIntroRank = 10628;

// What the popup reads and writes of one mode's season.
struct Season {
  // These pointers reach the managers' statics and the profile itself, so what Hide writes through
  // them takes effect there. `active` is a copy from the moment SeasonOf ran.
  int64_t* lastEventRank;
  int64_t* lastTotalRank;
  const std::string* curEventCode;
  bool active;
  bool* waitingForReward;
  // The season code kept in the profile. ShowClaim picks the reward table with it, and Hide moves
  // it on after a claim.
  std::string* storedCode;
  const char* introKey;
  const char* claimTitle;
  int32_t introTitle, introRank;
  PopupController::POPUP_NAME popupName;
  // Used as a pair: `parseId` turns a season code into the id that `table` takes.
  int32_t (*parseId)(const std::string&);
  std::shared_ptr<ConfigGlobalRankingReward> (*table)(int32_t);
};

// Plain functions wrap the two ConfigManager calls so that Season can hold either one as a
// function pointer.
std::shared_ptr<ConfigGlobalRankingReward> WorldOpsTable(int32_t id) {
  return ConfigManager::instance().configGlobalRankingReward(id);
}
std::shared_ptr<ConfigGlobalRankingReward> PvPTable(int32_t id) {
  return ConfigManager::instance().configGlobalRankingReward_PvP(id);
}

// The result points into `sys`, so callers build a fresh one for each use instead of keeping it.
// Modes other than the two handled here give nullopt.
std::optional<Season> SeasonOf(RegionMissionType mode, HSystem& sys) {
  using P = PopupController::POPUP_NAME;
  if (mode == RegionMissionType::WorldOps) {
    return Season{&WorldOpsManager::lastEventRank, &WorldOpsManager::lastTotalRank, &WorldOpsManager::curEventCode,
                  WorldOpsManager::isActive(), &RegionMap::isWatingToGetReward, &sys.userData.worldOpsEventCode,
                  "wopsIntro", "WORLD QUESTS REWARDS", kTextWorldOpsIntroTitle, kTextWorldOpsIntroRank,
                  P::WORLDOPSREWARD, &WorldOpsManager::ParseEventCodeToWorldOpsId, &WorldOpsTable};
  }
  if (mode == RegionMissionType::PvP) {
    return Season{&PvPManager::lastEventRank, &PvPManager::lastTotalRank, &PvPManager::curEventCode,
                  PvPManager::isActive(), &RegionMap::isWatingToGetReward_PvP, &sys.userData.pvpEventCode,
                  "pvpIntro", "PVP BATTLE REWARDS", kTextPvPIntroTitle, kTextPvPIntroRank, P::PVPREWARD,
                  &PvPManager::ParseEventCodeToPvPId, &PvPTable};
  }
  return std::nullopt;
}

// Reward kind names to their icon and its scale in the popup.
void SetItem(GlobalRewardPopup::RewardItem& item, const std::string& kind, int32_t amount) {
  struct Icon {
    const char* kind;
    const char* sprite;
    float scale;
  };
  static constexpr Icon kIcons[] = {{"GOLD", "Icon_Gold1", 1.2f}, {"CASH", "Icon_Money1", 1.0f},
                                    {"MEDAL", "Icon_Medal0", 1.2f}, {"GRENADE", "ItemGra", 1.0f},
                                    {"AIDKIT", "ItemAID", 1.0f}};
  // An empty kind hides the item. The loop then finds no match, so icon and scale stay as they
  // were.
  item.shown = !kind.empty();
  for (const Icon& icon : kIcons) {
    if (kind == icon.kind) {
      item.icon = icon.sprite;
      item.scale = icon.scale;
    }
  }
  item.amount = HUtil::GetStringFormatNum(amount);
}

// The kind names must stay in step with the icon table in SetItem, or a reward would be shown and
// not paid, or the reverse. An empty or unlisted kind pays nothing.
void PayItem(HSystem& sys, const std::string& kind, int32_t amount) {
  if (kind == "GOLD") sys.AddPayMoney(amount);
  else if (kind == "CASH") sys.AddGameMoney(amount, -1);
  else if (kind == "MEDAL") sys.AddPvPMedal(amount);
  else if (kind == "GRENADE") sys.UpdateGrenades(amount, false);
  else if (kind == "AIDKIT") sys.UpdateAidKit(amount, false);
}

}  // namespace

GlobalRewardPopup* GlobalRewardPopup::Of(RegionMissionType mode) {
  HSystem* sys = HSystem::instance();
  if (!sys || (mode != RegionMissionType::WorldOps && mode != RegionMissionType::PvP)) return nullptr;
  // Popups are inactive between shows, so the search asks for inactive objects too. The mode
  // stored on each tells the two popups apart.
  for (GlobalRewardPopup* popup : sys->world()->FindObjectsOfType<GlobalRewardPopup>(true)) {
    if (popup->regionMissionType == mode) return popup;
  }
  GlobalRewardPopup* popup = nullptr;
  GuiManager* gui = GuiManager::Existing();
  if (const auto source = gui ? hm::Template::Load(kTemplate) : nullptr) {
    hm::SceneObject* made = source->Instantiate(*sys->world(), gui->screenParent());
    popup = made ? made->GetComponentInChildren<GlobalRewardPopup>(true) : nullptr;
  }
  // A bare popup has no widget refs. Draw skips null refs, so the claim and pay logic still works
  // on it.
  if (!popup) popup = sys->world()->CreateObject("GlobalRewardPopup")->AddComponent<GlobalRewardPopup>();
  // The mode is stored at once so that the next call finds this popup instead of making a second
  // one.
  popup->regionMissionType = mode;
  popup->sceneObject()->SetActive(false);
  return popup;
}

void GlobalRewardPopup::QueueIfDue(RegionMissionType mode) {
  HSystem* sys = HSystem::instance();
  PopupController* queue = PopupController::Instance();
  const std::optional<Season> season = sys ? SeasonOf(mode, *sys) : std::nullopt;
  if (!season || !queue) return;
  POPUP_TYPE type = POPUP_TYPE::CLAIM_REWARDS;
  // A claim is due while the reward is still awaited, or once both numbers are known: place 12 of
  // 300 is a claim, place 0 of 300 is not. Otherwise only the introduction is left to consider.
  if (!*season->waitingForReward && (*season->lastEventRank <= 0 || *season->lastTotalRank <= 0)) {
    const std::string& code = *season->curEventCode;
    // Nothing is queued without a running season code, or when the stored preference shows that
    // this code was already introduced.
    if (code.empty() || code == "na" || hm::Prefs::Current().GetString(season->introKey) == code) return;
    type = POPUP_TYPE::INTRODUCE_REWARDS;
  }
  // The entry captures only the mode and the type. The popup and the season are looked up when the
  // entry runs, since both may have changed by then.
  queue->Push(
      [mode, type](const PopupController::Params&) {
        if (GlobalRewardPopup* popup = Of(mode)) {
          popup->pType = type;
          popup->Show(mode);
        }
      },
      season->popupName, PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::REGIONMAP, {}, 0.5f);
}

void GlobalRewardPopup::Show(RegionMissionType mode) {
  regionMissionType = mode;
  // `pType` must be set before Show is called, as the queue entries do.
  if (pType == POPUP_TYPE::INTRODUCE_REWARDS) ShowIntroduction();
  else ShowClaim();
}

// Has four outcomes: the spinner while the result is awaited, no place, no reward row for the
// place, or the filled reward. Update calls it again when the wait ends, so it sets its state
// afresh each time.
void GlobalRewardPopup::ShowClaim() {
  HSystem* sys = HSystem::instance();
  const std::optional<Season> season = sys ? SeasonOf(regionMissionType, *sys) : std::nullopt;
  if (!season) return;
  Title = HUtil::GetString(std::string_view(season->claimTitle), false);
  btnClaimRewards = true;
  btnClose = btnGoToWOps = false;
  // Returns without Hide, so the queue entry stays in place and Update can carry on from here.
  if (*season->waitingForReward) {
    mainContent = false;
    waiting = true;
    sceneObject()->SetActive(true);
    Draw();
    return;
  }
  // Reached when the wait ended without a place. There is nothing to claim, so the popup closes
  // and the running season gets its introduction.
  if (*season->lastEventRank < 1 || *season->lastTotalRank < 1) {
    Hide();
    ActiveIntroAfterClaimRewards();
    return;
  }
  // The table comes from the stored code, not from curEventCode, because the place belongs to the
  // ended season and a new one may already be running.
  const auto table = season->table(season->parseId(*season->storedCode));
  rankingRecord = table ? table->GetConfigByRank(*season->lastEventRank, *season->lastTotalRank) : nullptr;
  if (!rankingRecord) {
    // A place the table does not reward pays nothing; the running season is introduced instead.
    hm::LogWarning("season rewards: no reward row for place " + std::to_string(*season->lastEventRank) + " of " +
                   std::to_string(*season->lastTotalRank));
    Hide();
    ActiveIntroAfterClaimRewards();
    return;
  }
  YourRank = HUtil::ParseString(kTextYourRank, {std::to_string(*season->lastEventRank)});
  FillRecord();
  mainContent = true;
  waiting = false;
  sceneObject()->SetActive(true);
  Draw();
}

void GlobalRewardPopup::ShowIntroduction() {
  HSystem* sys = HSystem::instance();
  const std::optional<Season> season = sys ? SeasonOf(regionMissionType, *sys) : std::nullopt;
  if (!season) return;
  hm::PrefsStore& prefs = hm::Prefs::Current();
  const std::string& code = *season->curEventCode;
  // Checked again here because ActiveIntroAfterClaimRewards queues without looking at the
  // preference. Hide is needed even though nothing was shown, as it pops the queue entry that led
  // here.
  if (code == "na" || prefs.GetString(season->introKey) == code) {
    Hide();
    return;
  }
  Title = HUtil::GetString(season->introTitle);
  btnClose = btnGoToWOps = true;
  btnClaimRewards = waiting = false;
  const auto table = season->table(season->parseId(code));
  // Place 1 of 1 asks for the first place's row, so the introduction advertises the top reward.
  rankingRecord = table ? table->GetConfigByRank(1, 1) : nullptr;
  if (!rankingRecord) {
    Hide();
    return;
  }
  YourRank = HUtil::GetString(season->introRank);
  FillRecord();
  // A gun picture neither cached nor built in is asked for; the rewards wait behind the spinner.
  const bool download = gunShown && !BundleUtil::GunImage(gunPicName);
  mainContent = !download;
  waiting = download;
  sceneObject()->SetActive(true);
  Draw();
  // Marked as introduced only after the exits above, so a season whose table or row is missing can
  // still be introduced later.
  prefs.SetString(season->introKey, code);
  // Comes last because the answer may arrive within the call, and its handler does nothing unless
  // `waiting` is already set. Asked for earlier, the spinner could stay up for good.
  if (download) RequestGunPicture();
}

void GlobalRewardPopup::RequestGunPicture() {
  CdnItemRequests* cdn = CdnItemRequests::Current();
  // The answer can come after the popup is gone, so the callback holds a Ref and checks it instead
  // of keeping `this`.
  const hm::Ref<GlobalRewardPopup> self(this);
  const std::string picture = gunPicName;
  const auto arrived = [self, picture](bool ok) {
    GlobalRewardPopup* popup = self.Get();
    // A late answer is dropped if the popup was closed, since Hide clears `waiting`, or if it now
    // shows another gun.
    if (!popup || !popup->waiting || popup->gunPicName != picture) return;
    // Without the picture the rewards still show, so the popup can be closed.
    if (!ok) hm::LogWarning("season rewards: the picture of " + picture + " did not arrive; shown without it");
    popup->mainContent = true;
    popup->waiting = false;
    popup->Draw();
  };
  // Without a downloader the request counts as failed at once, which replaces the spinner with the
  // rewards.
  if (!cdn) return arrived(false);
  // The error callback also reports a picture that is already in the cache; that code counts as
  // success.
  cdn->RequestDownloadGunImageFromCDN(
      picture, [arrived] { arrived(true); },
      [arrived](int32_t code) { arrived(code == CdnItemRequests::kInCache); }, false);
}

// `rankingRecord` must be set before this is called. A gun name that the weapon table does not
// know is treated as no gun.
void GlobalRewardPopup::FillRecord() {
  const auto weapons = ConfigManager::instance().configItem();
  const auto gun = weapons && !rankingRecord->gunPicName.empty() ? weapons->GetConfigByName(rankingRecord->gunPicName)
                                                                 : nullptr;
  gunShown = gun != nullptr;
  gunPicName = gun ? gun->picName : std::string();
  GunName = gun ? HUtil::GetString(gun->idName) : std::string();
  // Both items move to y -95 when a gun is drawn and sit at 0 without one; Draw applies the value.
  itemsY = gunShown ? -95.0f : 0.0f;
  SetItem(items[0], rankingRecord->ItemType1, rankingRecord->ItemQty1);
  SetItem(items[1], rankingRecord->ItemType2, rankingRecord->ItemQty2);
}

void GlobalRewardPopup::Collect_OnClick() {
  HSystem* sys = HSystem::instance();
  // Paying comes before Hide so that the save made there includes the reward. The record is then
  // dropped, so another click has nothing to pay.
  if (sys && rankingRecord) PayReward(*sys, *rankingRecord);
  rankingRecord.reset();
  Hide();
  // Queued after Hide, because Hide pops the queue and the new entry must not be the one it pops.
  ActiveIntroAfterClaimRewards();
}

void GlobalRewardPopup::PayReward(HSystem& sys, const ConfigGlobalRankingRewardRecord& row) {
  const auto weapons = ConfigManager::instance().configItem();
  if (const auto gun = weapons && !row.gunPicName.empty() ? weapons->GetConfigByName(row.gunPicName) : nullptr) {
    // A gun the player already has is converted to other rewards; a new one is unlocked, put in
    // the inventory at the default level and given bullets.
    if (sys.CheckHaveGun(gun->idItem)) {
      sys.ConvertGunToRewards(*gun);
    } else {
      sys.UnlockItemGun(gun->idItem);
      sys.InventoryUpdate(gun->idItem, DataPlayerDefault::Default_LevelGun);
      sys.AddBulletGun(gun->idItem, 1);
      // A shop that exists, even an inactive one, is refreshed so that its list takes in the new
      // gun.
      if (ControlShop* shop = sys.world()->FindObjectOfType<ControlShop>(true)) shop->RefreshAllItem();
    }
  }
  PayItem(sys, row.ItemType1, row.ItemQty1);
  if (!row.ItemType2.empty()) PayItem(sys, row.ItemType2, row.ItemQty2);
}

void GlobalRewardPopup::Hide() {
  HSystem* sys = HSystem::instance();
  // Clearing both numbers is what marks the place as dealt with: QueueIfDue would otherwise queue
  // the same claim again.
  if (const std::optional<Season> season = sys ? SeasonOf(regionMissionType, *sys) : std::nullopt) {
    *season->lastEventRank = 0;
    *season->lastTotalRank = 0;
    // Only a claim moves the stored code, to the running season or to empty when none is active.
    // That code selects the table at the next claim, so it is saved together with the paid reward.
    if (pType == POPUP_TYPE::CLAIM_REWARDS) {
      *season->storedCode = season->active ? *season->curEventCode : std::string();
      sys->isGameResourceChanged = true;
      sys->SaveGame();
    }
  }
  // Popped even when no season was found, so the queue is not left holding this popup.
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
  // Clearing `waiting` also stops the polling in Update and makes a late picture answer do
  // nothing.
  mainContent = waiting = false;
  Draw();
  sceneObject()->SetActive(false);
}

void GlobalRewardPopup::ActiveIntroAfterClaimRewards() {
  PopupController* queue = PopupController::Instance();
  HSystem* sys = HSystem::instance();
  const std::optional<Season> season = sys ? SeasonOf(regionMissionType, *sys) : std::nullopt;
  if (!queue || !season) return;
  const RegionMissionType mode = regionMissionType;
  // Queued without any check of its own; ShowIntroduction closes the popup again if the season was
  // already introduced. The mode is captured by value because the entry runs after this method has
  // returned.
  queue->Push(
      [mode](const PopupController::Params&) {
        if (GlobalRewardPopup* popup = Of(mode)) {
          popup->pType = POPUP_TYPE::INTRODUCE_REWARDS;
          popup->Show(mode);
        }
      },
      season->popupName, PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::REGIONMAP);
}

void GlobalRewardPopup::OnClick_GoToWOps() {
  const RegionMissionType mode = regionMissionType;
  // Hidden first, so the popup has left the queue before the map opens the mode.
  Hide();
  // With a region map present its own click handlers open the mode; otherwise the request goes
  // through RegionMapNeighbours.
  if (RegionMap* map = RegionMap::Current()) {
    if (mode == RegionMissionType::WorldOps) map->CallOnClickWO();
    else map->CallOnClickPVP();
    return;
  }
  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  if (mode == RegionMissionType::WorldOps) n.GotoWorldOps();
  else n.GotoPvP();
}

void GlobalRewardPopup::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Title", ctx, lbTitle);
  hm::ReadRef(props, "YourRank", ctx, lbYourRank);
  hm::ReadRef(props, "GunName", ctx, lbGunName);
  hm::ReadRef(props, "Gun", ctx, goGun);
  hm::ReadRef(props, "GunImage", ctx, texGunImage);
  hm::ReadRef(props, "MainContent", ctx, goMainContent);
  hm::ReadRef(props, "WaitingPopup", ctx, goWaitingPopup);
  hm::ReadRef(props, "btnClaimRewards", ctx, goBtnClaim);
  hm::ReadRef(props, "btnClose", ctx, goBtnClose);
  hm::ReadRef(props, "btnGoToWOps", ctx, goBtnGoTo);
  for (std::size_t i = 0; i < goItems.size(); ++i) {
    // The keys count from 1: index 0 reads "Item1", "ItemIcon1" and "ItemAmount1".
    const std::string n = std::to_string(i + 1);
    hm::ReadRef(props, "Item" + n, ctx, goItems[i]);
    hm::ReadRef(props, "ItemIcon" + n, ctx, spItemIcons[i]);
    hm::ReadRef(props, "ItemAmount" + n, ctx, lbItemAmounts[i]);
  }
}

// Maps the same refs that ReadProperties fills. A new widget ref needs a line in both, or it would
// keep pointing at the object it was read with.
void GlobalRewardPopup::RemapRefs(const hm::RefRemap& remap) {
  lbTitle = remap.Map(lbTitle.Get());
  lbYourRank = remap.Map(lbYourRank.Get());
  lbGunName = remap.Map(lbGunName.Get());
  for (auto* o : {&goGun, &goMainContent, &goWaitingPopup, &goBtnClaim, &goBtnClose, &goBtnGoTo}) *o = remap.Map(o->Get());
  texGunImage = remap.Map(texGunImage.Get());
  for (std::size_t i = 0; i < goItems.size(); ++i) {
    goItems[i] = remap.Map(goItems[i].Get());
    spItemIcons[i] = remap.Map(spItemIcons[i].Get());
    lbItemAmounts[i] = remap.Map(lbItemAmounts[i].Get());
  }
}

namespace {
// Does nothing for a missing object or one already in the wanted state, so Draw can run repeatedly
// without needless switching.
void Shown(hm::SceneObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
void Text(hm::UILabel* l, const std::string& text) {
  if (l) l->SetText(text);
}
}  // namespace

void GlobalRewardPopup::Draw() {
  Text(lbTitle.Get(), Title);
  Text(lbYourRank.Get(), YourRank);
  Text(lbGunName.Get(), GunName);
  Shown(goGun.Get(), gunShown);
  // The picture is set only while a gun is shown; otherwise the image keeps its last content under
  // the hidden gun object.
  if (hm::UITexture* image = texGunImage.Get(); image && gunShown) ShowGunPictureNamed(*image, gunPicName, 1.0f);
  Shown(goMainContent.Get(), mainContent);
  Shown(goWaitingPopup.Get(), waiting);
  Shown(goBtnClaim.Get(), btnClaimRewards);
  Shown(goBtnClose.Get(), btnClose);
  Shown(goBtnGoTo.Get(), btnGoToWOps);
  for (std::size_t i = 0; i < goItems.size(); ++i) {
    hm::SceneObject* item = goItems[i].Get();
    Shown(item, items[i].shown);
    if (item) {
      const hm::Vector3 at = item->transform()->localPosition();
      // Only y is changed, so the items keep the horizontal places the template gave them.
      item->transform()->SetLocalPosition({at.x, itemsY, at.z});
    }
    if (hm::UISprite* icon = spItemIcons[i].Get(); icon && !items[i].icon.empty()) {
      icon->SetSpriteName(items[i].icon);
      // Sizes the widget to the sprite just chosen, so it has to follow the name. The scale then
      // goes on top, such as 1.2 for gold.
      icon->MakePixelPerfect();
      icon->transform()->SetLocalScale({items[i].scale, items[i].scale, 1.0f});
    }
    Text(lbItemAmounts[i].Get(), items[i].amount);
  }
}

void GlobalRewardPopup::Update() {
  // Only a claim is polled. The introduction also sets `waiting`, but its wait is ended by the
  // picture's callback.
  if (pType != POPUP_TYPE::CLAIM_REWARDS || !waiting) return;
  HSystem* sys = HSystem::instance();
  const std::optional<Season> season = sys ? SeasonOf(regionMissionType, *sys) : std::nullopt;
  if (season && !*season->waitingForReward) ShowClaim();
}

void RegisterGlobalRewardPopup() {
  hm::ComponentRegistry::Register<GlobalRewardPopup>("GlobalRewardPopup");
  using M = hm::Messages<GlobalRewardPopup>;
  // These strings are the names under which messages reach the handlers, so renaming one also
  // means changing whatever sends it.
  M::On("Collect_OnClick", &GlobalRewardPopup::Collect_OnClick);
  M::On("OnClick_Close", &GlobalRewardPopup::OnClick_Close);
  M::On("OnClick_GoToWOps", &GlobalRewardPopup::OnClick_GoToWOps);
}

}  // namespace VIrizuzu
