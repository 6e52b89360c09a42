/*
 * Builds lists of offer entries, each an offer id with its family, by walking a family's offer
 * table and keeping the rows that pass that family's tests. GetRecommendPack joins the family
 * lists in a fixed order, while the cheat getters join whole tables without the live tests. Table
 * reads mostly go through Tables, and AppendOffers does the walking for the families that list
 * straight from their offer rows. Pack contents are found by joining pack rows to item rows.
 * OnPurchased is the writing side: it changes the profile that later listings consult.
 */
#include "game/offers/RecommendPackMng.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigRewards.h"
#include "game/events/LazyEventController.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// GetRecommendPack passes this id once as the include list and once as the exclude list, so the
// offer moves ahead of the event offers without appearing twice.
constexpr std::int32_t kPermanentFirst = 2;
// A permanent offer whose pack carries this purchase id is kept out of the list.
constexpr std::int16_t kRestorePurchases = -100;
// The bound is inclusive: event offer 199 can be listed, 200 cannot.
constexpr std::int32_t kLastListedEventOffer = 199;

// Indexed by the TYPE value, so the order must follow the enum. The spellings, odd ones included,
// end up in the keys GetUniqueID builds; changing one changes those keys.
constexpr std::array<std::string_view, RecommendPackMng::kFamilyCount> kNames = {
    "OTHER",           "STARTER",           "TRIGGER",           "PERMANENT",       "EVENT_TOKEN",
    "EVENT_SKIN",      "SPECIALOFFERS",     "SPEICAL_CASH",      "SPECIALOFFERSFORM2", "EVENT_EQUIPMENT",
    "CHALLENGE",       "EVENT_SKIN_SALEOFF", "STARTER_PAYUSER",  "SPECIALOFFERS00", "SPECIALOFFERS01",
    "SPECIALOFFERS02", "SPECIALOFFERS03",   "SPECIALOFFERS04",   "SPECIALOFFERS05", "SPECIALOFFERSFREE",
    "SPECIALOFFERSPAID", "MONKEY_EVENT_TOKEN", "ITEMOFFERS",     "PIGGYBANK",       "BATTLECHEST",
    "BATTLECHEST_EVENT", "PVP_MEDAL"};

// A null list holds nothing, so the caller decides separately whether a missing list filters.
bool Holds(const std::vector<std::int32_t>* list, std::int32_t id) {
  return list && std::ranges::find(*list, id) != list->end();
}

RecommendPackID Entry(std::int32_t id, std::int32_t type) { return {id, 0, type}; }

}  // namespace

// The range is tested before the cast, because a negative value turned into size_t would index far
// past the array.
std::string_view RecommendPackMng::TypeName(std::int32_t type) {
  return type >= 0 && type < kFamilyCount ? kNames[static_cast<std::size_t>(type)] : kNames[0];
}

// Type 1, pack 3, index 0 gives "STARTER+10031000". The sums are done in 64 bits so that an id
// near the 32-bit maximum does not overflow when 1000 is added.
std::string RecommendPackMng::GetUniqueID(std::int32_t type, std::int32_t packId, std::int32_t packIndex) {
  return std::string(TypeName(type)) + "+" + std::to_string(static_cast<std::int64_t>(packId) + 1000) +
         std::to_string(static_cast<std::int64_t>(packIndex) + 1000);
}

// Null entries never win against a real pack: a null best is replaced by the first pack found
// after it. Prices null, 5, 3, 3 give position 2, since the strict comparison keeps the earlier 3.
// A list of nulls gives 0, so the caller still has to check the entry it gets.
std::int32_t RecommendPackMng::GetPackIndexWithLowestPrice(
    const std::vector<std::shared_ptr<RecommendPackRecord>>& packs) {
  if (packs.size() < 2) return 0;
  std::size_t best = 0;
  for (std::size_t i = 1; i < packs.size(); ++i) {
    if (packs[i] && (!packs[best] || packs[i]->price < packs[best]->price)) best = i;
  }
  return static_cast<std::int32_t>(best);
}

// Uses a temporary OfferServices, so static callers can read a family's tables without a manager
// or a profile.
OfferTables RecommendPackMng::GetConfigRecommendSet(std::int32_t type) {
  return OfferServices{}.GetConfigRecommendSet(type);
}

// The tables the profile's bookkeeping sees, so the live-pack test and the listing agree.
OfferTables RecommendPackMng::Tables(std::int32_t type) const {
  // Falls back to the static lookup when the profile has no offer services installed.
  return sys_.offerServices ? sys_.offerServices->GetConfigRecommendSet(type) : GetConfigRecommendSet(type);
}

// Passes the same tables the listing reads, so the profile judges the offer by the rows being
// listed.
bool RecommendPackMng::HasLivePack(std::int32_t offerId, std::int32_t type) const {
  return sys_.HasPromoRecommend(offerId, type, Tables(type));
}

// Made on first use and then kept by the HSystem. The manager holds a reference back to it, so a
// copy of the shared pointer must not be used after the HSystem is gone.
RecommendPackMng& HSystem::recommendPackManager() {
  if (!recommendPackManager_) recommendPackManager_ = std::make_shared<RecommendPackMng>(*this);
  return *recommendPackManager_;
}

// ---- the lists ----

std::vector<RecommendPackID> RecommendPackMng::GetRecommendPack() const {
  // The order of the appends is the order shown: starter, the first permanent offer, event offers,
  // challenge, piggy bank, battle chests, then the remaining permanent offers.
  std::vector<RecommendPackID> out = GetStarterPackFromUserData();
  const std::vector<std::int32_t> first{kPermanentFirst};
  const auto firstPermanent = GetPermanentPack(false, &first, nullptr);
  out.insert(out.end(), firstPermanent.begin(), firstPermanent.end());
  AppendEventOffers(out);
  for (const auto& part : {GetChallengePack(), GetPiggyBankPack(), GetBattleChestPack(),
                           GetPermanentPack(false, nullptr, &first)}) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

void RecommendPackMng::AppendEventOffers(std::vector<RecommendPackID>& out) const {
  if (!sys_.lazyEventController().isValidEventTimeAndDownloadDone()) return;
  AppendOffers(out, EVENT_TOKEN, [this](const RecommendRecord& offer) {
    // An offer holding a double-token item drops out once the profile has the double token; other
    // token offers are not affected by that flag.
    return offer.id <= kLastListedEventOffer && !(Havex2EventTokenOnPack(offer) && sys_.userData.havex2Token);
  });
  // Asked again so that an event that stops being valid while the token offers are gathered adds
  // no skin offers.
  if (!sys_.lazyEventController().isValidEventTimeAndDownloadDone()) return;
  // Fetched once outside the filter, which needs the pack and item tables for each row;
  // AppendOffers itself only uses the offer table.
  const OfferTables skins = Tables(EVENT_SKIN);
  AppendOffers(out, EVENT_SKIN, [&](const RecommendRecord& offer) {
    if (offer.id > kLastListedEventOffer || !skins.packs) return false;
    const auto packs = skins.packs->GetListConfigByType(offer.id);
    // An offer without packs has nothing to sell.
    return !packs.empty() && !sys_.canSkipPromoPack(packs.front().get(), skins.items.get());
  });
}

template <class Keep>
void RecommendPackMng::AppendOffers(std::vector<RecommendPackID>& out, std::int32_t type, Keep keep) const {
  // Keeps the table's row order and skips null rows before calling keep, so a filter can take its
  // row by reference. A family without an offer table adds nothing and leaves out as it was.
  const OfferTables tables = Tables(type);
  if (!tables.promos) return;
  for (const auto& offer : tables.promos->GetAllConfig()) {
    if (offer && keep(*offer)) out.push_back(Entry(offer->id, type));
  }
}

// Lists the rows with no live test, which is what the battle chests and the cheat lists use.
void RecommendPackMng::AppendRows(std::vector<RecommendPackID>& out, std::int32_t type) const {
  AppendOffers(out, type, [](const RecommendRecord&) { return true; });
}

std::vector<RecommendPackID> RecommendPackMng::GetStarterPackFromUserData() const {
  const std::int32_t cur = sys_.userData.curPromo();
  if (!IsStarterLive(cur)) return {};
  return {Entry(cur, STARTER)};
}

// The shorter overloads only fill in the clock and an empty Known; the rule itself is in the
// three-argument form.
bool RecommendPackMng::IsStarterLive(std::int32_t cur) const { return IsStarterLive(cur, hm::Clock::LocalTicks()); }

bool RecommendPackMng::IsStarterLive(std::int32_t cur, std::int64_t now) const { return IsStarterLive(cur, now, {}); }

const OfferTables* RecommendPackMng::KeptStarterTables() const {
  return sys_.offerServices ? sys_.offerServices->KeptTables(STARTER) : nullptr;
}

// Tables come from the caller if given, else from the kept set, else from a fresh fetch. The offer
// is live while its life time has not run out since lastTimeOpenPromoPack and the profile still
// has a live pack for it. An empty Known is harmless, because its null row can never equal the
// offer, which is known to be non-null by then.
bool RecommendPackMng::IsStarterLive(std::int32_t cur, std::int64_t now, Known known) const {
  if (cur < 0) return false;
  const OfferTables* kept = known.tables ? known.tables : KeptStarterTables();
  // Held in a local because the reference below may bind to it; it stays empty when a kept set is
  // used.
  const OfferTables fetched = kept ? OfferTables{} : Tables(STARTER);
  const OfferTables& tables = kept ? *kept : fetched;
  if (!tables.promos) return false;
  RecommendRecord* offer = tables.promos->FindById(cur);
  if (!offer) return false;
  // The life time asked again of the same row at the same moment is the same answer.
  const std::int64_t life = offer == known.row ? known.seconds : offer->lifeTime();
  // Life time is in seconds and the clock in ticks, so it is converted before comparing. A life of
  // 3600 seconds opened 1800 seconds ago is live, and at exactly 3600 seconds it still is.
  const std::int64_t lifeTicks = hm::MulTicks(life, hm::kTicksPerSecond);
  const std::int64_t elapsed = hm::AddTicks(now, -sys_.userData.lastTimeOpenPromoPack);
  return lifeTicks >= elapsed && sys_.HasPromoRecommend(cur, STARTER, tables);
}

std::vector<RecommendPackID> RecommendPackMng::GetPermanentPack(bool /*ignoredRestorepurchasePackage*/,
                                                                const std::vector<std::int32_t>* included,
                                                                const std::vector<std::int32_t>* excluded) const {
  // The flag is ignored: the restore-purchases pack is left out whichever value is passed.
  std::vector<RecommendPackID> out;
  const OfferTables tables = Tables(PERMANENT);
  AppendOffers(out, PERMANENT, [&](const RecommendRecord& offer) {
    if (included && !included->empty() && !Holds(included, offer.id)) return false;
    if (excluded && !excluded->empty() && Holds(excluded, offer.id)) return false;
    // Packs are looked up by an 8-bit index. Without the range test an id of 258 would wrap to 2
    // and be judged by another pack. Ids outside 0 to 255 skip this test but still need a live
    // pack.
    if (tables.packs && offer.id >= 0 && offer.id <= std::numeric_limits<std::uint8_t>::max()) {
      const auto same = tables.packs->GetConfigByIndex(static_cast<std::uint8_t>(offer.id));
      if (same && same->purchaseId == kRestorePurchases) return false;
    }
    return HasLivePack(offer.id, PERMANENT);
  });
  return out;
}

std::vector<RecommendPackID> RecommendPackMng::GetChallengePack() const {
  std::vector<RecommendPackID> out;
  // A player exactly at the unlock level passes.
  if (sys_.level() < HDefine::LEVEL_UNLOCK_CHALLENGE_MODE) return out;
  AppendOffers(out, CHALLENGE, [this](const RecommendRecord& offer) {
    return !HaveAllSkinInChallengePack(offer.id) && isCacheAllSkinInPack(offer.id);
  });
  return out;
}

std::vector<RecommendPackID> RecommendPackMng::GetPiggyBankPack() const {
  std::vector<RecommendPackID> out;
  // Gives at most one entry. The pig's level selects an info row, its product id selects a pack,
  // and that pack's promoType is the offer id listed.
  if (sys_.userData.piggyBank_CurStep <= 0) return out;
  const auto info = ConfigManager::instance().configPiggyBankInfo();
  const auto row = info ? info->GetPiggyBankInfoByLevel(sys_.userData.piggyBank_PigLevel) : nullptr;
  const OfferTables tables = Tables(PIGGYBANK);
  if (!row || !tables.packs) return out;
  const std::int32_t index = tables.packs->GetPackIndexByPurchaseID(row->PurchaseID);
  // Must come before the narrowing cast below, which would turn -1 into 255, a valid-looking
  // index.
  if (index < 0) {
    hm::LogWarning("offers: no piggy-bank pack sells product " + std::to_string(row->PurchaseID));
    return out;
  }
  const auto pack = tables.packs->GetConfigByIndex(static_cast<std::uint8_t>(index));
  if (pack && HasLivePack(pack->promoType, PIGGYBANK)) out.push_back(Entry(pack->promoType, PIGGYBANK));
  return out;
}

std::vector<RecommendPackID> RecommendPackMng::GetBattleChestPack() const {
  std::vector<RecommendPackID> out;
  if (!RegionManager::IsWorldOpsUnlock()) return out;
  // Event chests go ahead of the ordinary ones, and only while the event time is valid; the
  // ordinary chests need just the unlock above.
  if (sys_.lazyEventController().isValidEventTime()) AppendRows(out, BATTLECHEST_EVENT);
  AppendRows(out, BATTLECHEST);
  return out;
}

// ---- pack contents ----

bool RecommendPackMng::Havex2EventTokenOnPack(const RecommendRecord& pack) const {
  const OfferTables tables = Tables(EVENT_TOKEN);
  // With no item table the answer is no, so the offer stays listed.
  if (!tables.items) return false;
  return std::ranges::any_of(tables.items->records(), [&](const auto& item) {
    return item && item->packID == pack.id && item->type == "X2TOKEN";
  });
}

bool RecommendPackMng::HaveAllSkinInChallengePack(std::int32_t packid) const {
  const OfferTables tables = Tables(CHALLENGE);
  if (!tables.packs || !tables.items) return false;
  // Counts skin items over the offer's packs: two owned out of three gives false. An item whose
  // skin cannot be resolved still raises the total, so it blocks the "all owned" answer. An offer
  // with no skin items is not treated as owned, hence the total > 0 test.
  std::int32_t total = 0;
  std::int32_t owned = 0;
  for (const auto& pack : tables.packs->GetListConfigByType(packid)) {
    for (const auto& item : tables.items->GetListItemByPackID(pack->index)) {
      if (item->type != "SKIN_ONLY") continue;
      ++total;
      const std::int32_t skin = sys_.GetSkinIndex(item->item, item->icon);
      if (skin != -1 && sys_.IsSkinEnabled(item->item, skin)) ++owned;
    }
  }
  return total > 0 && owned == total;
}

bool RecommendPackMng::isCacheAllSkinInPack(std::int32_t /*packid*/) const { return false; }

std::int32_t RecommendPackMng::GetGunID(std::string_view sitem) const { return sys_.GetGunID(sitem); }

// Returns -1 for an item that is not a gun, which WalkPackItems takes as "skip".
std::int32_t RecommendPackMng::GetGunIDFromPack(const RecommendPackItemRecord& data) const {
  return data.type == "GUN" ? GetGunID(data.item) : -1;
}

// Both a different item type and an unlisted boost name give -1, so WalkPackItems leaves them out.
std::int32_t RecommendPackMng::GetBoostIDFromPack(const RecommendPackItemRecord& data) {
  if (data.type != "BOOST") return -1;
  if (data.item == "NOLIMITBULLET") return 0;
  if (data.item == "NEVERRELOAD") return 1;
  if (data.item == "DOUBLECASH") return 4;
  if (data.item == "NEVERREPAIR") return 7;
  return -1;
}

namespace {

// Row positions of the offer's packs; their items point at those positions.
template <class Pick>
std::vector<std::int32_t> WalkPackItems(const OfferTables& tables, std::int32_t packID, Pick pick) {
  // The result follows pack rows, then item rows, and may repeat an id. If offer 3 has its packs
  // in rows 5 and 6, the items with packID 5 come first, then those with packID 6.
  std::vector<std::int32_t> out;
  if (!tables.packs || !tables.items) return out;
  const auto& packs = tables.packs->GetAllConfig();
  for (std::size_t pos = 0; pos < packs.size(); ++pos) {
    // A null row still uses up its position, so the later positions keep matching the items'
    // packID.
    if (!packs[pos] || packs[pos]->promoType != packID) continue;
    for (const auto& item : tables.items->records()) {
      // A negative packID becomes a huge unsigned value and matches no row.
      if (!item || static_cast<std::size_t>(item->packID) != pos) continue;
      const std::int32_t id = pick(*item);
      if (id >= 0) out.push_back(id);
    }
  }
  return out;
}

// Other families get an empty list from the gun and boost lookups.
bool ServesContents(std::int32_t type) {
  return type == RecommendPackMng::STARTER || type == RecommendPackMng::TRIGGER ||
         type == RecommendPackMng::PERMANENT;
}

}  // namespace

std::vector<std::int32_t> RecommendPackMng::GetGunIDFromPack(std::int32_t packID, std::int32_t type) const {
  // Starter offer 0 reports no guns; the boost lookup makes no such exception.
  if (!ServesContents(type) || (type == STARTER && packID == 0)) return {};
  return WalkPackItems(Tables(type), packID, [this](const RecommendPackItemRecord& item) { return GetGunIDFromPack(item); });
}

std::vector<std::int32_t> RecommendPackMng::GetBoostIDFromPack(std::int32_t packID, std::int32_t type) const {
  if (!ServesContents(type)) return {};
  return WalkPackItems(Tables(type), packID, [](const RecommendPackItemRecord& item) { return GetBoostIDFromPack(item); });
}

// ---- purchases ----

void RecommendPackMng::OnPurchased(std::int32_t packID, std::int32_t packIndex, std::int32_t type,
                                   bool isForSpecialOffer) {
  // The purchase is recorded and the change flag raised before the save, so both are in place when
  // SaveGame runs. An elite offer skips the record but is saved all the same.
  if (!isForSpecialOffer) sys_.SetBoughtPackInPromoType(packID, packIndex, type);
  sys_.isGameResourceChanged = true;
  sys_.SaveGame();
}

// ---- the developer listing ----

std::vector<RecommendPackID> RecommendPackMng::GetRecommendPackFullForCheat() const {
  ConfigManager& registry = ConfigManager::instance();
  // Has to run before the getters below, which read their tables from the registry.
  if (!registry.isLoadCheatConfig) registry.LoadAppleReviewCheatConfig();
  std::vector<RecommendPackID> out;
  for (const auto& part : {GetStarterPackFullForCheat(), GetPermanentPackAllForCheat(), GetChallengePackAllForCheat(),
                           GetTriggerPackAllForCheat(), GetSpecialOfferPackAllForCheat()}) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

std::vector<RecommendPackID> RecommendPackMng::GetStarterPackFullForCheat() const {
  // Ids here are the row numbers from 0 to the promo count, not ids read from the rows. Either
  // table may be missing, and its part is then left out.
  std::vector<RecommendPackID> out;
  ConfigManager& registry = ConfigManager::instance();
  if (const auto free = registry.configRecommend_Starter_FUser()) {
    for (std::int32_t i = 0; i < free->GetNumOfPromos(); ++i) out.push_back(Entry(i, STARTER));
  }
  if (const auto paid = registry.configRecommend_Starter_PUser()) {
    for (std::int32_t i = 0; i < paid->GetNumOfPromos(); ++i) {
      // Rows 0, 1, 2 and 6 are left out, so a table of eight promos lists 3, 4, 5 and 7.
      if (i <= 2 || i == 6) continue;
      out.push_back(Entry(i, STARTER_PAYUSER));
    }
  }
  return out;
}

std::vector<RecommendPackID> RecommendPackMng::GetPermanentPackAllForCheat() const {
  std::vector<RecommendPackID> out;
  AppendRows(out, PERMANENT);
  return out;
}

std::vector<RecommendPackID> RecommendPackMng::GetChallengePackAllForCheat() const {
  std::vector<RecommendPackID> out;
  AppendRows(out, CHALLENGE);
  return out;
}

std::vector<RecommendPackID> RecommendPackMng::GetTriggerPackAllForCheat() const {
  std::vector<RecommendPackID> out;
  AppendRows(out, TRIGGER);
  return out;
}

std::vector<RecommendPackID> RecommendPackMng::GetSpecialOfferPackAllForCheat() const {
  std::vector<RecommendPackID> out;
  // Relies on the enum values from SPECIALOFFERS00 (13) to SPECIALOFFERSPAID (20) being
  // consecutive; a family inserted between them would be listed too.
  for (std::int32_t type = SPECIALOFFERS00; type <= SPECIALOFFERSPAID; ++type) AppendRows(out, type);
  return out;
}

}  // namespace VIrizuzu
