#pragma once
// Which offer packs are live for the player. The manager keeps no offer state: bought and declined
// packs live in the profile's bookkeeping, the tables in the registry, and every list is worked out
// afresh from them and the local clock.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/wallet/HSystemOffersTypes.h"

namespace VIrizuzu {

class HSystem;
struct RecommendPackItemRecord;
struct RecommendRecord;

class RecommendPackMng {
 public:
  enum TYPE : std::int32_t {
    OTHER = 0,
    STARTER = 1,
    TRIGGER = 2,
    PERMANENT = 3,
    EVENT_TOKEN = 4,
    EVENT_SKIN = 5,
    SPECIALOFFERS = 6,
    SPEICAL_CASH = 7,
    SPECIALOFFERSFORM2 = 8,
    EVENT_EQUIPMENT = 9,
    CHALLENGE = 10,
    EVENT_SKIN_SALEOFF = 11,
    STARTER_PAYUSER = 12,
    SPECIALOFFERS00 = 13,
    SPECIALOFFERS01 = 14,
    SPECIALOFFERS02 = 15,
    SPECIALOFFERS03 = 16,
    SPECIALOFFERS04 = 17,
    SPECIALOFFERS05 = 18,
    SPECIALOFFERSFREE = 19,
    SPECIALOFFERSPAID = 20,
    MONKEY_EVENT_TOKEN = 21,
    ITEMOFFERS = 22,
    PIGGYBANK = 23,
    BATTLECHEST = 24,
    BATTLECHEST_EVENT = 25,
    PVP_MEDAL = 26,
  };
  static constexpr std::int32_t kFamilyCount = 27;

  explicit RecommendPackMng(HSystem& sys) : sys_(sys) {}

  // Set when made and by Init; the result screen lowers it after a lost battle. No rule reads it.
  bool isBattleWin = true;
  void Init() { isBattleWin = true; }

  // The live offers the offer list and the bank's pack tab show, in their fixed family order.
  std::vector<RecommendPackID> GetRecommendPack() const;
  // The live starter offer, or nothing.
  std::vector<RecommendPackID> GetStarterPackFromUserData() const;
  // GetStarterPackFromUserData is not empty, for the profile's current offer `cur`.
  bool IsStarterLive(std::int32_t cur) const;
  // The same at the local time `now` (a caller that already read the clock this frame).
  bool IsStarterLive(std::int32_t cur, std::int64_t now) const;
  // What the caller has already asked this frame: a row's life time, the kept starter tables.
  struct Known {
    const RecommendRecord* row = nullptr;
    std::int64_t seconds = 0;
    const OfferTables* tables = nullptr;
  };
  // The same, taking `known`'s life time when the current offer's row is that row, and its tables.
  bool IsStarterLive(std::int32_t cur, std::int64_t now, Known known) const;
  // The starter tables the offer hooks keep, or null when they keep none.
  const OfferTables* KeptStarterTables() const;
  std::vector<RecommendPackID> GetStarterAndSpeicalOffer() const { return GetStarterPackFromUserData(); }
  // Either list may be null or empty (then it does not filter).
  std::vector<RecommendPackID> GetPermanentPack(bool ignoredRestorepurchasePackage,
                                                const std::vector<std::int32_t>* included,
                                                const std::vector<std::int32_t>* excluded) const;
  std::vector<RecommendPackID> GetChallengePack() const;
  std::vector<RecommendPackID> GetPiggyBankPack() const;
  std::vector<RecommendPackID> GetBattleChestPack() const;

  bool Havex2EventTokenOnPack(const RecommendRecord& pack) const;
  bool HaveAllSkinInChallengePack(std::int32_t packid) const;
  // No skin art is checked for availability yet: never cached, so challenge offers stay unlisted.
  bool isCacheAllSkinInPack(std::int32_t packid) const;

  // Developer accounts: every row of the starter, permanent, challenge, trigger and elite families.
  std::vector<RecommendPackID> GetRecommendPackFullForCheat() const;
  std::vector<RecommendPackID> GetStarterPackFullForCheat() const;
  std::vector<RecommendPackID> GetPermanentPackAllForCheat() const;
  std::vector<RecommendPackID> GetChallengePackAllForCheat() const;
  std::vector<RecommendPackID> GetTriggerPackAllForCheat() const;
  std::vector<RecommendPackID> GetSpecialOfferPackAllForCheat() const;

  // A paid pack: recorded as bought (unless for an elite offer), then the profile is saved.
  void OnPurchased(std::int32_t packID, std::int32_t packIndex, std::int32_t type, bool isForSpecialOffer);

  // The offer, pack and item tables of a family; all null for OTHER and unknown values.
  static OfferTables GetConfigRecommendSet(std::int32_t type);

  std::vector<std::int32_t> GetGunIDFromPack(std::int32_t packID, std::int32_t type) const;
  std::int32_t GetGunIDFromPack(const RecommendPackItemRecord& data) const;
  std::vector<std::int32_t> GetBoostIDFromPack(std::int32_t packID, std::int32_t type) const;
  static std::int32_t GetBoostIDFromPack(const RecommendPackItemRecord& data);
  std::int32_t GetGunID(std::string_view sitem) const;

  // Position of the cheapest pack (the first on a tie); 0 for fewer than two packs.
  static std::int32_t GetPackIndexWithLowestPrice(const std::vector<std::shared_ptr<RecommendPackRecord>>& packs);
  // The key of one shown pack: family name, "+", then packId + 1000 and packIndex + 1000 run together.
  static std::string GetUniqueID(std::int32_t type, std::int32_t packId, std::int32_t packIndex);
  // The family's name ("OTHER" for an unknown value).
  static std::string_view TypeName(std::int32_t type);

  // The tables the profile's bookkeeping sees (its offer hooks), so listings and live packs agree.
  OfferTables Tables(std::int32_t type) const;

 private:
  bool HasLivePack(std::int32_t offerId, std::int32_t type) const;
  void AppendEventOffers(std::vector<RecommendPackID>& out) const;
  template <class Keep>
  void AppendOffers(std::vector<RecommendPackID>& out, std::int32_t type, Keep keep) const;
  void AppendRows(std::vector<RecommendPackID>& out, std::int32_t type) const;

  HSystem& sys_;
};

}  // namespace VIrizuzu
