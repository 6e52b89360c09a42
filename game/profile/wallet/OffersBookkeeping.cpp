// Which packs of each promotion the player bought or declined, the user type and the special cash
// pack.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Clock.h"
#include "game/config/ConfigOffers.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

using DataNetworkTransfer::RecommendPackMap;

// Looks up the family first and the promotion second, by find alone, so asking about a promotion
// leaves no empty entry in the profile. Null means nothing was recorded. The list belongs to the
// map, so use the pointer before the map is changed.
const std::vector<std::int32_t>* PromotionList(const RecommendPackMap& memory, std::int32_t type,
                                               std::int32_t packID) {
  const auto* family = memory.find(type);
  return family ? family->find(packID) : nullptr;
}

// A null list counts as an empty one, so the answer of PromotionList can be passed straight in.
bool Holds(const std::vector<std::int32_t>* list, std::int32_t packIndex) {
  return list && std::ranges::find(*list, packIndex) != list->end();
}

bool HoldsAny(const std::vector<std::int32_t>* list) { return list && !list->empty(); }

}  // namespace

// With no hooks installed a shared default object answers, so callers can use the reference
// without a null test. It is static because the reference outlives this call.
OfferServices& HSystem::OfferHooks() const {
  static OfferServices none;
  return offerServices ? *offerServices : none;
}

OfferTables HSystem::OfferSet(std::int32_t type) const { return OfferHooks().GetConfigRecommendSet(type); }

// ---- single packs ----

bool HSystem::IsBoughtAnyPackInPromoType(std::int32_t packID, std::int32_t type) const {
  // Here packID is the promotion's id, the second key of the map; one recorded pack of that
  // promotion is enough.
  return HoldsAny(PromotionList(userData.boughtRecommendPack, type, packID));
}

// Takes no pack index, so it answers for the promotion as a whole; IsBoughtPackInPromoType tests
// one given pack.
bool HSystem::IsBoughtRecommendPack(std::int32_t packID, std::int32_t type) const {
  return IsBoughtAnyPackInPromoType(packID, type);
}

bool HSystem::IsIgnoredAnyPackInPromoType(std::int32_t packID, std::int32_t type) const {
  return HoldsAny(PromotionList(userData.ignoredRecommendPack, type, packID));
}

bool HSystem::IsIgnoredRecommendPack(std::int32_t packID, std::int32_t type) const {
  return IsIgnoredAnyPackInPromoType(packID, type);
}

bool HSystem::IsBoughtPackInPromoType(std::int32_t packID, std::int32_t packIndex, std::int32_t type) const {
  return Holds(PromotionList(userData.boughtRecommendPack, type, packID), packIndex);
}

bool HSystem::IsIgnoredPackInPromoType(std::int32_t packID, std::int32_t packIndex, std::int32_t type) const {
  return Holds(PromotionList(userData.ignoredRecommendPack, type, packID), packIndex);
}

// The one place where a pack enters either list. The callers choose the bought or the declined
// map, and both go through the same guards.
void HSystem::RecordPack(RecommendPackMap& memory, std::int32_t packID, std::int32_t packIndex, std::int32_t type) {
  const OfferTables tables = OfferSet(type);
  if (packID < 0 || !tables.packs) return;
  // The guard reads the pack row at the promotion's position, as the offer data is laid out.
  const auto& rows = tables.packs->GetAllConfig();
  // The id serves as a position from here on: promotion 4 needs a table of at least five rows.
  if (static_cast<std::size_t>(packID) >= rows.size()) return;
  // An empty row, or one that allows no purchases, records nothing, so the call leaves the profile
  // as it was.
  if (!rows[static_cast<std::size_t>(packID)] || rows[static_cast<std::size_t>(packID)]->buyTimes <= 0) return;
  // The brackets create the missing family and promotion entries. That is why they come after the
  // guards: a refused call must not leave an empty list behind.
  std::vector<std::int32_t>& list = memory[type][packID];
  // An index is kept once, however often the pack is bought or declined, so the lists don't grow
  // with repeats.
  if (std::ranges::find(list, packIndex) == list.end()) list.push_back(packIndex);
}

void HSystem::SetBoughtPackInPromoType(std::int32_t packID, std::int32_t packIndex, std::int32_t type) {
  RecordPack(userData.boughtRecommendPack, packID, packIndex, type);
}

void HSystem::SetIgnoredPackInPromoType(std::int32_t packID, std::int32_t packIndex, std::int32_t type) {
  RecordPack(userData.ignoredRecommendPack, packID, packIndex, type);
}

// ---- whole promotions ----

bool HSystem::AllPacksRecorded(const RecommendPackMap& memory, std::int32_t packID, std::int32_t type) const {
  const OfferTables tables = OfferSet(type);
  if (!tables.packs) return true;  // a family without packs has none left to record
  const auto packs = tables.packs->GetListConfigByType(packID);
  // A promotion without packs counts as complete, as a family without a pack table does.
  if (packs.empty()) return true;
  const auto* list = PromotionList(memory, type, packID);
  if (!list) return false;
  // Each pack of the promotion must be in the list; extra indexes don't matter. With packs 4, 5
  // and 6 and a list of 4 and 6, the answer is false because of 5.
  return std::ranges::all_of(packs, [&](const auto& pack) { return Holds(list, pack->index); });
}

// The guards of RecordPack look at the promotion's id and not at the single pack, so a call
// records the whole promotion or nothing of it.
void HSystem::RecordAllPacks(RecommendPackMap& memory, std::int32_t packID, std::int32_t type) {
  const OfferTables tables = OfferSet(type);
  if (!tables.packs) return;
  for (const auto& pack : tables.packs->GetListConfigByType(packID)) RecordPack(memory, packID, pack->index, type);
}

bool HSystem::IsBoughtAllPackInPromoType(std::int32_t packID, std::int32_t type) const {
  return AllPacksRecorded(userData.boughtRecommendPack, packID, type);
}

bool HSystem::IsIgnoredAllPackInPromoType(std::int32_t packID, std::int32_t type) const {
  return AllPacksRecorded(userData.ignoredRecommendPack, packID, type);
}

void HSystem::SetBoughtAllPackInPromoType(std::int32_t packID, std::int32_t type) {
  RecordAllPacks(userData.boughtRecommendPack, packID, type);
}

void HSystem::SetIgnoredAllPackInPromoType(std::int32_t packID, std::int32_t type) {
  RecordAllPacks(userData.ignoredRecommendPack, packID, type);
}

// Bought and declined packs both leave the offer, and so does a pack whose contents the player
// already owns.
bool HSystem::PackStillOffered(const RecommendPackRecord& pack, std::int32_t promoType, std::int32_t type,
                               const OfferTables& tables) const {
  return !IsBoughtPackInPromoType(promoType, pack.index, type) && !IsIgnoredPackInPromoType(promoType, pack.index, type) &&
         !canSkipPromoPack(&pack, tables.items.get());
}

std::vector<std::shared_ptr<RecommendPackRecord>> HSystem::GetPromoRecommend(std::int32_t promoType,
                                                                            std::int32_t type) const {
  std::vector<std::shared_ptr<RecommendPackRecord>> offer;
  const OfferTables tables = OfferSet(type);
  if (!tables.packs) return offer;
  for (const auto& pack : tables.packs->GetListConfigByType(promoType)) {
    if (PackStillOffered(*pack, promoType, type, tables)) offer.push_back(pack);
  }
  return offer;
}

// The quick form of asking whether GetPromoRecommend would answer anything; a change to the offer
// rule must be made in both. The caller passes the tables, which must be those of the same type,
// since the lists are looked up by type.
bool HSystem::HasPromoRecommend(std::int32_t promoType, std::int32_t type, const OfferTables& tables) const {
  if (!tables.packs) return false;
  // The lobby asks every frame: the offer's packs read in place, in file order, against its bought
  // and declined lists and the item rows' guns, each looked up once for all of them.
  const std::vector<std::int32_t>* bought = PromotionList(userData.boughtRecommendPack, type, promoType);
  const std::vector<std::int32_t>* ignored = PromotionList(userData.ignoredRecommendPack, type, promoType);
  // Left null until the first pack that needs it: CanSkipPack fills it in, and the packs after
  // that reuse it.
  const std::vector<std::int32_t>* gunIds = nullptr;
  return std::ranges::any_of(tables.packs->GetAllConfig(), [&](const auto& pack) {
    // The cheap comparisons stand before the walk over the item rows, which is then done just for
    // packs still open.
    return pack->promoType == promoType && !Holds(bought, pack->index) && !Holds(ignored, pack->index) &&
           !CanSkipPack(*pack, tables.items.get(), gunIds);
  });
}

// ---- user type ----

void HSystem::ChangeUserType(std::int32_t curUserType, std::int32_t nextUserType) {
  // Changes the type only if it is still the one the caller expects; otherwise the stored type
  // stays.
  if (userData.userType == curUserType) userData.userType = nextUserType;
}

// Either record of a purchase is enough, the count or the money spent.
bool HSystem::isPaidUser() const { return purchasedCount >= 1 || userData.purchasedmoney > 0; }

// ---- special cash pack ----

bool HSystem::IsSpecialCashPackVisible() const {
  const std::int64_t opened = userData.lastTimeOpenSpecialCashPack;
  // Zero stands for not opened, the value ResetHistorySpecialCashPack writes back.
  if (opened == 0) return false;
  const std::int64_t elapsed = hm::AddTicks(hm::Clock::LocalTicks(), -opened);
  // The lifetime is in seconds and is turned into ticks to match the clock. The end is exclusive:
  // with a lifetime of 3600 seconds the pack shows at 3599 and is gone at 3600.
  return elapsed < hm::MulTicks(ConfigManager::instance().specialCashPackTimelife, hm::kTicksPerSecond);
}

std::vector<RecommendPackID> HSystem::GetSpecialCashPackFromUserData() const {
  // Gives one pack or none. The id must be above zero, so the -1 left by a reset gives none.
  if (userData.curIdSpecialCashPackByGun <= 0 || !IsSpecialCashPackVisible()) return {};
  return {RecommendPackID{.packID = userData.curIdSpecialCashPackByGun, .type = OfferFamily::SPEICAL_CASH}};
}

// Lists the ids from 0 to one below the number of promotions, regardless of the opening time and
// the player's current pack.
std::vector<RecommendPackID> HSystem::GetSpecialCashPackFullForCheat() const {
  std::vector<RecommendPackID> packs;
  const OfferTables tables = OfferSet(OfferFamily::SPEICAL_CASH);
  if (!tables.promos) return packs;
  const std::int32_t n = tables.promos->GetNumOfPromos();
  for (std::int32_t i = 0; i < n; ++i) packs.push_back({.packID = i, .type = OfferFamily::SPEICAL_CASH});
  return packs;
}

// Clears the time and the id together, then the label through the hooks. Either value alone
// already hides the pack from GetSpecialCashPackFromUserData.
void HSystem::ResetHistorySpecialCashPack() {
  userData.lastTimeOpenSpecialCashPack = 0;
  userData.curIdSpecialCashPackByGun = -1;
  OfferHooks().ClearSpecialCashSaleLabel();
}

}  // namespace VIrizuzu
