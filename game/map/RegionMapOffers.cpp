// The region map's pop-ups on opening (the lost-battle boost offer, the one-time gun offer), its
// end-of-season notices, the alias asked for before world ops or PvP, and the doors into both modes.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/bank/DialogNotEnough.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/MapIcon.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/offers/sales/GunSalePrices.h"
#include "game/offers/sales/RecommendGunPopup.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shop/ControlWeaponStats.h"

namespace VIrizuzu {
namespace {

using POPUP = PopupController::POPUP_NAME;
using KIND = PopupController::POPUP_TYPE;
using DISPLAY = PopupController::DISPLAY_TYPE;

constexpr std::int32_t kBoostOfferMission = 10;
constexpr std::int32_t kGold = static_cast<std::int32_t>(PriceType::PriceTypePay);
constexpr std::int32_t kCash = static_cast<std::int32_t>(PriceType::PriceTypeGame);

std::shared_ptr<const ItemConfig> WeaponRow(std::int32_t id) {
  const auto weapons = ConfigManager::instance().configItem();
  return weapons ? weapons->GetConfigByID(id) : nullptr;
}

// The player owns a gun of the offer's type at or after it in the gun order (or the offered gun is
// not in the order at all).
bool OwnsAsGoodAGun(const HSystem& sys, const ItemConfig& offered) {
  const auto& order = GunInfos::mapGunIds();
  // Stays -1 when no gun of the type is owned, which is below any position in the order.
  std::int32_t last = -1;
  // Runs from the end of the order, so the first hit is the furthest owned gun of the type and the
  // search can stop there.
  for (std::int32_t i = static_cast<std::int32_t>(order.size()) - 1; i >= 0; --i) {
    const auto row = WeaponRow(order[static_cast<std::size_t>(i)]);
    if (row && row->gunType == offered.gunType && sys.CheckHaveGun(row->idItem)) {
      last = i;
      break;
    }
  }
  const auto at = std::find(order.begin(), order.end(), offered.idItem);
  if (at == order.end()) return true;
  // With the furthest owned gun at position 5, an offer at 4 is no improvement (5 >= 4, true),
  // while an offer at 6 still is (5 >= 6, false).
  return last >= static_cast<std::int32_t>(at - order.begin());
}

// `resetLobby` forgets the ended season's lobby login.
void QueueEndNotice(POPUP name, std::int32_t text, void (*resetLobby)()) {
  PopupController* queue = PopupController::Instance();
  if (!queue) return;
  // The entry captures only a number and a function pointer, so it can wait in the queue after the
  // region map is gone.
  queue->Push(
      [text, resetLobby](const PopupController::Params&) {
        // Runs when the notice's turn comes, not when it is queued, and before the box is looked
        // up, so the login is forgotten even when no box can be shown.
        resetLobby();
        HMessageBox* box = HMessageBox::instance();
        if (!box) {
          // Nothing was shown that could end this entry, so it takes itself off the queue.
          if (PopupController* q = PopupController::Instance()) q->Pop();
          return;
        }
        box->Show(HMessageType::OKBtnOnly, "NOTICE", HUtil::GetString(text),
                  [] {
                    if (HMessageBox* b = HMessageBox::instance()) b->Hide();
                  },
                  {});
      },
      name, KIND::MESSAGEBOX, DISPLAY::REGIONMAP, {}, 0.5f);
}

// Matches ASCII blanks only. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so
// trimming cannot cut one in half.
bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result points into `text`, so the caller's string must outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A name the game can store and show: whole UTF-8, no control characters, within the field's limit.
bool IsStorableAlias(std::string_view text, int limit) {
  int count = 0;
  // Steps by whole characters, so the limit counts characters and not bytes: "é" takes two bytes
  // but counts once.
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t len = hm::DecodeUtf8At(text, i, cp);
    if (cp == U'\uFFFD') return false;  // broken bytes, or a mark left where they were
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return false;
    i += len;
    ++count;
  }
  // A limit of 0 or less means no limit. Empty text passes here, so the caller has to refuse blank
  // names itself.
  return limit <= 0 || count <= limit;
}

}  // namespace

bool RegionMap::IsUnlockMissionByRegion(std::int32_t missionId, std::int32_t regionID) {
  // Inclusive: mission 10 counts as reached as soon as the region's main counter reads 10,
  // whichever mission kind is selected.
  return RegionManager::GetCurProgress(regionID, RegionMissionType::Main) >= missionId;
}

void RegionMap::CheckingSaleoffBoostItem4IncompleBattle() {
  HSystem* sys = HSystem::instance();
  // This return and the next leave the status alone, so a loss before the mission threshold can
  // still bring the offer at a later opening.
  if (!sys || sys->previousBattleStatus != PreviousBattleStatus::LOSE) return;
  if (!IsUnlockMissionByRegion(kBoostOfferMission, 1)) return;
  const bool noGrenades = sys->grenadesCount() <= 0;
  if (noGrenades || sys->aidKitCount() <= 0) {
    if (DialogNotEnough* dialog = DialogNotEnough::instance()) {
      dialog->ShowMe({noGrenades ? eTypeMoney::BoostOffer_Grenade : eTypeMoney::BoostOffer_AIDs});
    } else {
      hm::LogError("region map: no shortfall dialog for the lost-battle offer");
    }
  }
  // Cleared even when nothing was short or no dialog exists, so one loss leads to one offer at
  // most.
  sys->previousBattleStatus = PreviousBattleStatus::NONE;
}

void RegionMap::ProcessRecommendGun() {
  HSystem* sys = HSystem::instance();
  if (!sys || !sys->userData.recommendGunInfo) return;
  RecommendGunInfo& offer = *sys->userData.recommendGunInfo;
  auto& statuses = sys->userData.recommendGunStatus;
  // Any recorded status closes the offer for good. Queuing the popup below records nothing, so an
  // offer that was only queued is weighed again on the next call.
  if (statuses.contains(offer.id)) return;
  const auto row = WeaponRow(offer.gunId);
  // Records the outcome under the offer's id and flags the profile as changed; it does not save by
  // itself.
  const auto settle = [&](std::int32_t status) {
    statuses.insert_or_assign(offer.id, status);
    sys->isGameResourceChanged = true;
  };
  if (!row || OwnsAsGoodAGun(*sys, *row)) {
    settle(2);
    return;
  }
  // Wallet and base price are always taken in the same currency. A base still 0 afterwards means
  // the currency is neither of the two or the gun has no price in it, and the offer is settled as
  // 4.
  std::int32_t wallet = 0, base = 0;
  if (offer.priceType == kGold && row->priceUnlock > 0) {
    wallet = sys->payMoney();
    base = row->priceUnlock;
  } else if (offer.priceType == kCash && row->price >= 1) {
    wallet = sys->gameMoney();
    base = row->price;
  }
  if (base == 0) {
    settle(4);
    return;
  }
  GunOfferPrice price;
  const std::int32_t p1 = GunSale::DiscountedPrice(base, offer.offerRate1);
  const std::int32_t p2 = GunSale::DiscountedPrice(base, offer.offerRate2);
  // The offer takes the first price the player cannot yet pay. With p1 = 500 and p2 = 700, a
  // wallet of 400 is offered 500, one of 600 is offered 700, and one of 700 settles as 3. The
  // second rate is reached only when p2 is above p1.
  if (wallet < p1) {
    price = {offer.offerRate1, p1};
  } else if (wallet < p2) {
    price = {offer.offerRate2, p2};
  } else {
    settle(3);
    return;
  }
  PopupController* queue = PopupController::Instance();
  GuiManager* gui = GuiManager::instance();
  // Leaves without settling, so the offer is tried again once the queue and the screen manager
  // exist.
  if (!queue || !gui) return;
  // The price is not among the popup's parameters, so it is left on the controller before the
  // entry is queued.
  RecommendGunController::Of(*gui)->profileOfferPrice = price;
  const ScreenParams params{SaleOffGunType::GUN_RECOMMEND, GetCurMissionId(), GetCurMissionType(), curRegionId};
  queue->Push([](const PopupController::Params& p) {
    // A popup that could not open will not close either, so the entry is taken off here to let the
    // queue go on.
    if (!RecommendGunController::Open(p)) {
      if (PopupController* q = PopupController::Instance()) q->Pop();
    }
  }, POPUP::RECOMMENDGUN, KIND::CONTROLLER, DISPLAY::REGIONMAP, params);
}

void RegionMap::CheckGunTrialSaleOff() {
  const HSystem* sys = HSystem::instance();
  PopupController* queue = PopupController::Instance();
  // A trial gun id of 0 means there is no sale to show.
  if (!sys || !queue || sys->SaleOffTrialGunId == 0 || sys->CheckHaveGun(sys->SaleOffTrialGunId)) return;
  // One gun offer a visit: a trial's sale waits behind a recommended gun for the next one.
  if (queue->HavePopup(DISPLAY::REGIONMAP, POPUP::RECOMMENDGUN)) return;
  // Unlike the recommended gun's list, the gun id comes second here and moves the mission and
  // region values one place on. A reader has to look at the first value before taking the others.
  const ScreenParams params{SaleOffGunType::GUN_TRIAL_SALE_OFF, sys->SaleOffTrialGunId, GetCurMissionId(),
                            GetCurMissionType(), curRegionId};
  queue->Push([](const PopupController::Params& p) {
    if (!RecommendGunController::Open(p)) {
      if (PopupController* q = PopupController::Instance()) q->Pop();
    }
  }, POPUP::RECOMMENDGUN, KIND::CONTROLLER, DISPLAY::REGIONMAP, params);
}

void RegionMap::UpdateWorldOpsStatus() {
  if (!RegionManager::IsWorldOpsUnlock()) return;
  if (WorldOpsManager::status != WorldOpsManager::WorldOpsStatus::Active) return;
  // One second left still counts as running; 0 or less ends the season.
  if (WorldOpsManager::RemainingTimeInSeconds() >= 1) return;
  WorldOpsManager::status = WorldOpsManager::WorldOpsStatus::End;  // once per season
  QueueEndNotice(POPUP::NOTICEENDOFWO, kTextWorldOpsEnded, &WorldOpsUI::ResetAllStaticMembers);
}

void RegionMap::UpdatePvPStatus() {
  // Needs region 1's special counter at 2 or more.
  if (RegionManager::GetCurProgress(1, RegionMissionType::Special) <= 1) return;
  if (PvPManager::status != PvPManager::PvPStatus::Active) return;
  if (PvPManager::RemainingTimeInSeconds() >= 1) return;
  // Set before the notice is queued: this check runs every frame, and a status left at Active
  // would queue the notice again each time.
  PvPManager::status = PvPManager::PvPStatus::End;
  QueueEndNotice(POPUP::NOTICEENDOFPVP, kTextPvPEnded, &PvPUI::ResetAllStaticMembers);
}

bool RegionMap::SeasonIconShown(RegionMissionType kind) {
  // Asks through the neighbours, so an installed object decides which icons stand, while the two
  // end checks above read the managers directly.
  const RegionMapNeighbours& n = RegionMapNeighbours::Current();
  if (kind == RegionMissionType::WorldOps) {
    return n.WorldOpsStatus() == ModeStatus::Active && RegionManager::IsWorldOpsUnlock();
  }
  return kind == RegionMissionType::PvP && n.PvPStatus() == ModeStatus::Active && RegionManager::IsPvPUnlock();
}

void RegionMap::ShowSeasonIcons() {
  // A season report may land while the map is up; an ended season's icon stays to show its end.
  hm::SceneObject* list = iconList.Get();
  if (!list) return;
  for (hm::Transform* child : list->transform()->children()) {
    const MapIcon* icon = child->sceneObject()->GetComponent<MapIcon>();
    // Only hidden icons are looked at, and they are only ever switched on.
    if (!icon || child->sceneObject()->activeSelf()) continue;
    const auto kind = static_cast<RegionMissionType>(icon->missionType);
    if (SeasonIconShown(kind)) child->sceneObject()->SetActive(true);
  }
}

// ---- alias ----

void RegionMap::OpenPopupRegisterWO(std::function<void()> loginAction) {
  if (hm::SceneObject* popup = popupRegisterWO.Get()) popup->SetActive(true);
  if (hm::UILabel* notice = lblAliasNameRequestNotice.Get()) notice->SetText("");
  // Stored, not run. Opening the popup again replaces the action of the earlier opening.
  LoginAfterRegisterSuccess = std::move(loginAction);
}

void RegionMap::ClosePopupRegisterWO() {
  // The stored action is kept but not run; only DoRegisterWO runs it.
  if (hm::SceneObject* popup = popupRegisterWO.Get()) popup->SetActive(false);
}

void RegionMap::DoRegisterWO() {
  const hm::UIInput* input = inputAliasNameWO.Get();
  const std::string typed = input ? input->value() : std::string();
  const std::string_view candidate = Trimmed(typed);
  // The trimmed text only decides whether the name is blank. The limit is checked on the text as
  // typed, since that is what gets saved: with a limit of 5, "Ana" followed by three blanks is six
  // characters and is refused.
  if (candidate.empty() || !IsStorableAlias(typed, input ? input->characterLimit : 0)) {
    if (!candidate.empty()) hm::LogWarning("region map: alias refused (too long, control characters or not UTF-8)");
    if (hm::UILabel* notice = lblAliasNameRequestNotice.Get()) notice->SetText(HUtil::GetString(kTextAliasRequest));
    return;
  }
  // The lobby the login opens hides it once it is up.
  if (hm::SceneObject* waiting = waitingPopup.Get()) waiting->SetActive(true);
  if (HSystem* sys = HSystem::instance()) {
    sys->userData.aliasName = typed;  // as typed, surrounding blanks kept
    sys->isGameResourceChanged = true;
    // Saved before the login action runs, so the alias is already in the profile when the login
    // begins.
    sys->SaveGame();
  }
  // Runs from a copy, because the action may open the popup again and replace the member, which
  // would destroy the function while it is running.
  const std::function<void()> after = LoginAfterRegisterSuccess;
  ClosePopupRegisterWO();
  if (after) after();
  // A login that ends without a lobby would leave the wait over the map for good.
  if (const hm::SceneObject* waiting = waitingPopup.Get(); waiting && waiting->activeSelf() && sceneObject()->activeInHierarchy()) {
    StartRoutine(CloseLeftWaiting(waitingPopup));
  }
}

// Takes the reference by value, so the routine holds its own copy across the wait and looks the
// object up again afterwards.
hm::Routine RegionMap::CloseLeftWaiting(hm::Ref<hm::SceneObject> waiting) {
  co_await hm::WaitRealSeconds(kLoginWaitGrace);
  if (hm::SceneObject* w = waiting.Get(); w && w->activeSelf()) {
    hm::LogWarning("region map: the world-ops login opened no lobby; its wait is closed");
    w->SetActive(false);
  }
}

// ---- doors ----

namespace {
void ClickModeIcon(RegionMap& map, RegionMissionType kind) {
  hm::SceneObject* list = map.iconList.Get();
  // Without an icon list nothing happens at all, not even the fallback at the end.
  if (!list) return;
  for (hm::Transform* child : list->transform()->children()) {
    MapIcon* icon = child->sceneObject()->GetComponent<MapIcon>();
    // The first icon of the kind is used, and a hidden one is tapped just the same.
    if (icon && icon->missionType == static_cast<std::int32_t>(kind)) {
      // A region still asking for its download starts it on the way in.
      if (const hm::SceneObject* request = map.CDNRequestDownloadGroup.Get(); request && request->activeInHierarchy()) {
        map.DownloadCDNClick();
      }
      icon->OnMapIconClick();
      return;
    }
  }
  // A region without the mode's icon still answers the door; the PvP icon's download is its own.
  const RegionMapNeighbours& n = RegionMapNeighbours::Current();
  const bool pvp = kind == RegionMissionType::PvP;
  const ModeStatus status = pvp ? n.PvPStatus() : n.WorldOpsStatus();
  // World ops is entered with whatever status it has, so an ended or coming season still gets its
  // answer. PvP takes this road only while its season is not active; with an active one, nothing
  // happens here.
  if (!pvp || status != ModeStatus::Active) MapIcon::Enter(status, pvp);
}
}  // namespace

void RegionMap::CallOnClickWO() { ClickModeIcon(*this, RegionMissionType::WorldOps); }
void RegionMap::CallOnClickPVP() { ClickModeIcon(*this, RegionMissionType::PvP); }

}  // namespace VIrizuzu
