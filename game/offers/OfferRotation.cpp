/*
 * Runs the rotation of starter offers: which one is current, when it runs out, which follows, and
 * when its dialog is queued. Update drives it each frame from the open time saved in the user
 * data, then finishes any delayed switch and checks the weekend deal. FindNextPromo makes the
 * switch, taking its candidate from the rule table either as a linked chain or, for TYPE2, by the
 * player's guns and level. The current id and open times live in the saved user data, while
 * promosCof holds the matching config row and a delayed switch lives only in this object, so id,
 * times and row must change together.
 */
#include "game/offers/OfferRotation.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilTime.h"
#include "game/offers/OfferDialogs.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/PopupController.h"
#include "game/shop/ControlWeaponStats.h"

namespace VIrizuzu {
namespace {

using Name = PopupController::POPUP_NAME;
using Mng = RecommendPackMng;

// CheckNextByRules leaves these two guns out when it looks for the player's strongest gun, so
// owning one does not move the player to another rule row.
constexpr std::int32_t kSniperAWM = 17;
constexpr std::int32_t kCrossbow = 18;
// Day 0 of the clock (0001-01-01) was a Monday, so a day number modulo 7 counts from Monday.
constexpr std::int64_t kSaturday = 5;

// Empty pieces are dropped: "a;;b;" gives a and b, and an empty list gives no names, which
// RuleApplies relies on to tell an open bound from a set one.
std::vector<std::string> SplitNames(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    if (end > start) out.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

bool IsType2() { return ConfigManager::instance().recommendSystemType == RecommendSytem::TYPE2; }

void PushToPopupQueue(const QueuedOffer& offer) {
  PopupController* popups = PopupController::Instance();
  if (!popups) {
    hm::LogWarning("offers: no popup queue for the offer dialog of family " + std::to_string(offer.packType));
    return;
  }
  // The offer is captured by value because the dialog opens later, when the queue reaches it. The
  // same three numbers also go along as the entry's parameters.
  popups->Push(
      [offer](const PopupController::Params&) { OpenOfferDialog(offer.packType, offer.packid, offer.forcePackIndex); },
      static_cast<Name>(offer.popupName), PopupController::POPUP_TYPE::CONTROLLER,
      PopupController::DISPLAY_TYPE::REGIONMAP, {offer.packType, offer.packid, offer.forcePackIndex});
}

bool PromotionWaitsInQueue() {
  const PopupController* popups = PopupController::Instance();
  return popups && popups->HavePopup(PopupController::DISPLAY_TYPE::REGIONMAP, Name::PROMOTIONPACK);
}

}  // namespace

// The name is what the queue knows an entry by. Starter offer 0 has a name of its own; other
// starter offers share PROMOTIONPACK with the trigger, permanent and challenge families, so
// PromotionWaitsInQueue sees those too.
std::int32_t OfferRotation::PopupNameFor(std::int32_t packType, std::int32_t packid) {
  switch (packType) {
    case Mng::STARTER: return static_cast<std::int32_t>(packid == 0 ? Name::STARTERPACK : Name::PROMOTIONPACK);
    case Mng::TRIGGER:
    case Mng::PERMANENT:
    case Mng::CHALLENGE: return static_cast<std::int32_t>(Name::PROMOTIONPACK);
    case Mng::EVENT_TOKEN:
    case Mng::EVENT_SKIN:
    case Mng::EVENT_EQUIPMENT:
    case Mng::EVENT_SKIN_SALEOFF:
    case Mng::MONKEY_EVENT_TOKEN: return static_cast<std::int32_t>(Name::EVENTPACK);
    case Mng::SPECIALOFFERS:
    case Mng::SPECIALOFFERSFORM2: return static_cast<std::int32_t>(Name::SPECIALOFFER);
    default:
      if (packType >= Mng::SPECIALOFFERS00 && packType <= Mng::SPECIALOFFERSPAID) {
        return static_cast<std::int32_t>(Name::SPECIALOFFER);
      }
      return static_cast<std::int32_t>(Name::UNKNOWN);
  }
}

// A negative id stands for no offer and gives null, as does a missing starter table.
std::shared_ptr<RecommendRecord> OfferRotation::Row(std::int32_t id) const {
  const OfferTables tables = sys_.recommendPackManager().Tables(Mng::STARTER);
  return tables.promos && id >= 0 ? tables.promos->GetConfigById(id) : nullptr;
}

bool OfferRotation::HasPacks(std::int32_t promo) const {
  return promo >= 0 && !sys_.GetPromoRecommend(promo, Mng::STARTER).empty();
}

bool OfferRotation::HasRecommendPack() const {
  return sys_.recommendPackManager().GetStarterAndSpeicalOffer().empty();
}

void OfferRotation::Save() {
  sys_.isGameResourceChanged = true;
  sys_.SaveGame();
}

// The current id must be set before this call, since the row is looked up from it. Nothing is
// saved here; the callers save once id, times and row agree.
void OfferRotation::OpenCurrent(std::int64_t now) {
  sys_.userData.lastTimeOpenPromoPack = now;
  sys_.userData.lastTimeWaitPromoPack = now;
  promosCof = Row(sys_.userData.curPromo());
}

// Loads the row of the saved offer without touching its open time, so a countdown begun earlier
// goes on where it was.
void OfferRotation::LoadPromoPackageBinary() {
  if (sys_.userData.curPromo() >= 0) promosCof = Row(sys_.userData.curPromo());
}

void OfferRotation::ReloadPromoPackageBinary() {
  if (promosCof) LoadPromoPackageBinary();
}

void OfferRotation::Start() {
  auto& u = sys_.userData;
  // The flag is part of the user data and is set only once a first offer is found, so a start
  // without tables can be tried again later.
  if (u.isShowingPromoPack) return;
  const OfferTables tables = sys_.recommendPackManager().Tables(Mng::STARTER);
  if (!tables.promos || tables.promos->GetFirstPromoID() < 0) {
    hm::LogWarning("offers: no starter offers to start the rotation with");
    return;
  }
  u.isShowingPromoPack = true;
  u.setCurPromo(tables.promos->GetFirstPromoID());
  OpenCurrent(hm::Clock::LocalTicks());
  Save();
}

void OfferRotation::Update(float dt, float gameTime) {
  auto& u = sys_.userData;
  // Cleared first, so the text is empty in every frame in which no live offer fills it.
  recommendPackTime.clear();
  // The kept starter tables once for the frame: the current offer's cap and its test both read them.
  const Mng& mng = sys_.recommendPackManager();
  const OfferTables* kept = mng.KeptStarterTables();
  const std::int32_t cur = kept && kept->promos ? u.curPromo(kept->promos->GetNumOfPromos()) : u.curPromo();
  // One clock read for the frame: the local time costs a time-zone look-up on the system clock.
  const std::int64_t now = hm::Clock::LocalTicks();
  if (promosCof && cur >= 0) {
    const std::int64_t life = promosCof->lifeTime();
    // An offer with a life of 3600 s opened 3000 s ago has 600 s remaining; at zero or below it
    // has run out.
    const std::int64_t end = hm::AddTicks(u.lastTimeOpenPromoPack, hm::MulTicks(life, hm::kTicksPerSecond));
    const std::int64_t remaining = hm::AddTicks(end, -now);
    if (remaining <= 0) {
      if (!IsType2()) {
        // An expired offer is opened again while it has repeats left. With none left it stays
        // current and expired until FindNextPromo is called from elsewhere.
        if (u.curPromoRepeat() < promosCof->repeat) FindNextPromo(false, 0, gameTime);
      } else if (cur == 0 && nextPromo_Temp == -1) {
        // Under TYPE2 only offer 0 gives way by itself when it runs out. The test of
        // nextPromo_Temp keeps a switch that is already waiting from being started again each
        // frame.
        ActiveTriggerPromo(gameTime);
      }
    } else if (mng.IsStarterLive(cur, now, {promosCof.get(), life, kept})) {
      recommendPackTime = CountdownText(remaining);
    }
  }
  // This runs even without a current offer, because a delayed switch may be waiting to bring one.
  CheckNewPromoDelay(false, dt, gameTime);
  CheckWeekendDeal(gameTime, now);
}

std::int32_t OfferRotation::LiveWeekendDeal() const {
  const OfferTables tables = sys_.recommendPackManager().Tables(Mng::SPECIALOFFERS);
  if (!tables.promos) return -1;
  for (const auto& row : tables.promos->GetAllConfig()) {
    if (row && !sys_.GetPromoRecommend(row->id, Mng::SPECIALOFFERS).empty()) return row->id;
  }
  return -1;
}

void OfferRotation::CheckWeekendDeal(float gameTime, std::int64_t now) {
  const std::int64_t day = now / hm::kTicksPerDay;
  const std::int64_t weekday = day % 7;
  // A day already found to have no deal is remembered, so the offer table is not walked every
  // frame. Sunday is looked at afresh after an empty Saturday.
  if (weekday < kSaturday || day == noWeekendDealDay_) return;
  // Both weekend days map to the same Saturday: day 12 has weekday 5 and gives 12, day 13 has
  // weekday 6 and gives 13 - 1 = 12. A deal queued on Saturday is thus not queued again on Sunday.
  const std::int64_t saturday = day - (weekday - kSaturday);
  auto& u = sys_.userData;
  // While the deal is held nothing is recorded, so it is tried again on the next update.
  if (u.lastWeekendDealDay == saturday || (weekendDealHeld && weekendDealHeld())) return;
  const std::int32_t offer = LiveWeekendDeal();
  if (offer < 0) {
    noWeekendDealDay_ = day;
    return;
  }
  if (!TryOpenPromoPackDialog(Mng::SPECIALOFFERS, offer, -1, gameTime)) return;
  hm::LogInfo("offers: the weekend deal (offer " + std::to_string(offer) + ") is queued for this weekend");
  // Recorded only after the dialog has been queued, and saved so that a restart in the same
  // weekend does not queue it again.
  u.lastWeekendDealDay = saturday;
  Save();
}

// The text changes once a second; the lobby asks for it every frame.
const std::string& OfferRotation::CountdownText(std::int64_t remaining) {
  const std::int64_t seconds = remaining / hm::kTicksPerSecond;
  if (seconds != countdownSeconds_) {
    countdownSeconds_ = seconds;
    countdownText_ = HUtil::TimeToString(remaining);
  }
  return countdownText_;
}

// The call that brings the counter to zero or below still returns, and the next one makes the
// switch. With countdownOnly the time runs but the switch waits.
void OfferRotation::CheckNewPromoDelay(bool countdownOnly, float dt, float gameTime) {
  if (newPromoDelayTime_Counter > 0) {
    newPromoDelayTime_Counter -= dt;
    return;
  }
  if (countdownOnly || nextPromo_Temp < 0) return;
  sys_.userData.setCurPromo(nextPromo_Temp);
  nextPromo_Temp = -1;
  OpenCurrent(hm::Clock::LocalTicks());
  Save();
  // The switch is already saved here, so it stands even if the dialog is refused. This path asks
  // for the dialog whatever needToShowOnWM was when the delay began.
  TryOpenPromoPackDialog(Mng::STARTER, sys_.userData.curPromo(), -1, gameTime);
}

void OfferRotation::FindNextPromo(bool needToShowOnWM, std::int64_t delay, float gameTime) {
  auto& u = sys_.userData;
  std::int32_t next = -1;
  // With repeat 2, calls at counts 0 and 1 open the same offer again and raise the count; a call
  // at 2 resets it to 0 and moves on. An offer without packs left moves on whatever its count.
  if (promosCof && u.curPromoRepeat() < promosCof->repeat && HasPacks(promosCof->id)) {
    u.setCurPromoRepeat(u.curPromoRepeat() + 1);
    next = u.curPromo();
  } else {
    u.setCurPromoRepeat(0);
    next = CheckNextPromo();
    u.userType = u.purchasedmoney > 0 ? 1 : 0;
  }
  if (next < 0) {
    // With no successor the id and the row are cleared together, so Update stops testing an
    // expiry, and the end is saved before the callback hears of it.
    u.setCurPromo(-1);
    promosCof = nullptr;
    Save();
    if (rotationEnded) rotationEnded();
  } else if (delay != 0) {
    // Only the candidate and the wait are kept; the old offer stays current until
    // CheckNewPromoDelay completes the switch.
    newPromoDelayTime_Counter = static_cast<float>(delay);
    nextPromo_Temp = next;
  } else {
    u.setCurPromo(next);
    OpenCurrent(hm::Clock::LocalTicks());
    Save();
    if (needToShowOnWM) TryOpenPromoPackDialog(Mng::STARTER, u.curPromo(), -1, gameTime);
  }
  sys_.CallCheckPromoNotification();
}

void OfferRotation::ActiveTriggerPromo(float gameTime) {
  if (!IsType2()) return;
  auto& u = sys_.userData;
  const std::int32_t next = CheckNextPromo();
  // The candidate only decides whether a switch is worth making. FindNextPromo picks again by
  // itself and considers a repeat of the current offer first.
  if (next == -1 || next == u.curPromo() || !u.isShowingPromoPack) return;
  const std::int32_t cur = u.curPromo();
  if (cur != -1 && promosCof) {
    const std::int64_t now = hm::Clock::LocalTicks();
    const std::int64_t life = hm::MulTicks(promosCof->lifeTime(), hm::kTicksPerSecond);
    // Offer 0 is left to run its full life; any other offer may be cut short by a new candidate.
    if (cur == 0 && hm::AddTicks(now, -u.lastTimeOpenPromoPack) < life) return;
    const OfferTables tables = sys_.recommendPackManager().Tables(Mng::STARTER);
    if (tables.packs) {
      for (const auto& pack : tables.packs->GetListConfigByType(cur)) {
        if (!sys_.IsBoughtPackInPromoType(cur, pack->index, Mng::STARTER)) {
          // Packs left unbought are marked as ignored, while bought ones keep their mark.
          sys_.SetIgnoredPackInPromoType(cur, pack->index, Mng::STARTER);
        }
      }
    }
    // The open time is moved back by life plus delay, so the old offer counts as over at once: a
    // life of 3600 s and a delay of 600 s put it 4200 s in the past.
    const std::int64_t back = hm::MulTicks(promosCof->lifeTime() + promosCof->delayTime, hm::kTicksPerSecond);
    u.lastTimeOpenPromoPack = u.lastTimeWaitPromoPack = hm::AddTicks(now, -back);
  }
  FindNextPromo(true, static_cast<std::int64_t>(kSwitchDelay), gameTime);
}

std::int32_t OfferRotation::CheckNextPromo() { return IsType2() ? CheckNextByRules() : CheckNextChain(); }

// The chain ends at an offer met a second time: rows leading back to themselves, all sold out,
// would walk for ever.
std::int32_t OfferRotation::CheckNextChain() {
  const auto rules = ConfigManager::instance().configPromoRule();
  if (!rules) return -1;
  std::int32_t a = sys_.userData.curPromo();
  std::set<std::int32_t> seen{a};
  for (;;) {
    const auto& rows = rules->records();
    const auto row = std::ranges::find_if(rows, [a](const auto& r) { return r && r->promoID == a; });
    if (row == rows.end()) return -1;
    // One bought pack is enough to take the bought branch; the ignored branch is for offers from
    // which nothing was bought.
    const std::int32_t n = sys_.IsBoughtAnyPackInPromoType(a, Mng::STARTER) ? (*row)->nextID_Bought : (*row)->nextID_Ignored;
    if (n < 0) return -1;
    // Tested before the loop check, so a chain that leads back to an earlier offer may still use
    // it while it has packs. If 1 leads to 2, 2 to 3 and 3 to 1, and none has packs, the walk ends
    // on meeting 1 again.
    if (HasPacks(n)) return n;
    if (!seen.insert(n).second) {
      hm::LogWarning("offers: the starter chain comes back to offer " + std::to_string(n) + " with nothing left; no next offer");
      return -1;
    }
    // The offer passed over is marked before the walk moves on to it, because the next step asks
    // for its bought state to choose a branch.
    sys_.SetBoughtAllPackInPromoType(n, Mng::STARTER);
    a = n;
  }
}

// Guns are compared by their place in mapGunIds, not by id. An unknown name gives -1, which sits
// below every real place.
std::int32_t OfferRotation::GunPosition(const std::string& name) const {
  const std::int32_t id = sys_.recommendPackManager().GetGunID(name);
  if (id < 0) return -1;
  const auto& order = GunInfos::mapGunIds();
  const auto it = std::ranges::find(order, id);
  return it == order.end() ? -1 : static_cast<std::int32_t>(it - order.begin());
}

bool OfferRotation::RuleApplies(const ConfigPromoRuleRecord& row, std::int32_t strongest, std::int32_t level) const {
  const auto minList = SplitNames(row.gunPicMin);
  const auto maxList = SplitNames(row.gunPicMax);
  // An empty list leaves its side open only if the other one has names; with both empty the guns
  // decide nothing and the level range alone counts. With places 3 and 6 as bounds, a strongest
  // gun at 5 fits and one at 7 does not, unless the level is in range. Of several names, one that
  // fits is enough.
  const bool lowOk = (minList.empty() && !maxList.empty()) ||
                     std::ranges::any_of(minList, [&](const std::string& n) { return GunPosition(n) <= strongest; });
  const bool highOk = (maxList.empty() && !minList.empty()) ||
                      std::ranges::any_of(maxList, [&](const std::string& n) { return GunPosition(n) >= strongest; });
  return (lowOk && highOk) || (row.rankMin <= level && level <= row.rankMax);
}

std::int32_t OfferRotation::CheckNextByRules() {
  const auto rules = ConfigManager::instance().configPromoRule();
  if (!rules) return -1;
  constexpr std::array<std::int32_t, 2> kLeftOut{kSniperAWM, kCrossbow};
  const std::int32_t gun = sys_.GetStrongestGunIdInStock(kLeftOut);
  const auto& order = GunInfos::mapGunIds();
  const auto at = std::ranges::find(order, gun);
  const std::int32_t strongest = at == order.end() ? -1 : static_cast<std::int32_t>(at - order.begin());
  const std::int32_t level = sys_.level();
  // The walk goes from the last row down to index 1, so later rows win: four rows are tried as 3,
  // 2, 1. A table with one row or none gives -1.
  const auto& rows = rules->records();
  // The first row only starts the rotation; the walk never picks it.
  for (std::size_t i = rows.size(); i-- > 1;) {
    const auto& row = rows[i];
    if (!row || !RuleApplies(*row, strongest, level)) continue;
    if (HasPacks(row->promoID)) return row->promoID;
    // A matching row with nothing to sell offers its successors instead, and only if both fail
    // does the walk go on to an earlier row.
    if (row->nextID_Bought > 0 && HasPacks(row->nextID_Bought)) return row->nextID_Bought;
    if (row->nextID_Ignored > 0 && HasPacks(row->nextID_Ignored)) return row->nextID_Ignored;
  }
  return -1;
}

bool OfferRotation::TryOpenPromoPackDialog(std::int32_t packType, std::int32_t packid, std::int32_t forcePackIndex,
                                           float gameTime) {
  const std::int32_t cur = sys_.userData.curPromo();
  if (packType == Mng::STARTER) {
    const bool waiting = promotionWaiting ? promotionWaiting() : PromotionWaitsInQueue();
    if (waiting) return false;
    // Keeps the same current offer from being queued again within kRequeueGuard; once the current
    // offer has changed, the time no longer matters.
    if (cur == lastpromo && gameTime - lasttimepromoopen < kRequeueGuard) return false;
  }
  // Noted for every family, so a weekend deal queued now also holds back the current starter
  // offer's dialog for the guard time.
  lasttimepromoopen = gameTime;
  lastpromo = cur;
  const QueuedOffer offer{PopupNameFor(packType, packid), packType, packid, forcePackIndex};
  if (queueDialog) queueDialog(offer);
  else PushToPopupQueue(offer);
  return true;
}

void OfferRotation::CheckStarterOfferAfterTrial(float gameTime) {
  if (!sys_.ShowStarterPackOffer || sys_.userData.curPromo() != 0) return;
  const auto weapons = ConfigManager::instance().configItem();
  const auto gun = weapons ? weapons->GetConfigByID(GunTrainManager::TrialGunIDOnStarterPack) : nullptr;
  // A player who already has the trial skin gets no dialog, and the flag stays set.
  if (gun && sys_.IsSkinEnabled(gun->picName, GunTrainManager::TrialSkinIndexOnStarterPack)) return;
  TryOpenPromoPackDialog(Mng::STARTER, 0, 0, gameTime);
  // Cleared whether or not the dialog was queued, so one trial asks at most once.
  sys_.ShowStarterPackOffer = false;
}

}  // namespace VIrizuzu
