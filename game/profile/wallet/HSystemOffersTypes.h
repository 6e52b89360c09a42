#pragma once
// Types that the HSystemOffers members of HSystem need (included ahead of the class): the offer
// bookkeeping with pack contents, the user type, the statistics counters, recall rewards, free
// spins and the plain profile flags.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/GameTypes.h"
#include "game/framework/util/OrderedMap.h"
#include "game/online/ProfileRecords.h"  // ABTestingManager

namespace VIrizuzu {

class ConfigRecommend;
class RecommendPackMng;
class ConfigRecommendPack;
class ConfigRecommendPackItem;
struct RecommendPackRecord;
struct NotificationRecord;

// Offer families the profile treats apart (the offer manager's TYPE values).
struct OfferFamily {
  static constexpr std::int32_t SPEICAL_CASH = 7;
  static constexpr std::int32_t PIGGYBANK = 23;
};

// One boost of a pack.
struct PromoBoost {
  BoostItems type = BoostItems::None;
  std::int32_t amount = 0;
  friend bool operator==(const PromoBoost&, const PromoBoost&) = default;
};

// What a pack holds, summed by kind; skins are listed by gun picture name.
struct PromoPack {
  std::vector<std::int32_t> listGunID;
  OrderedMap<std::string, std::vector<std::int32_t>> listSkin;
  OrderedMap<std::string, std::vector<std::int32_t>> listSkinOnly;
  std::int32_t goldAmount = 0;
  std::int32_t cashAmount = 0;
  std::int32_t medalAmount = 0;
  std::int32_t grenadeAmount = 0;
  std::int32_t aidKidAmount = 0;
  std::vector<PromoBoost> listBoost;
};

// The weapon id each row of an offer item table names by its item (-1: no such gun), for one state
// of the item table and of the weapon table (their revisions): the lobby tests its offers' packs
// every frame.
struct PackRowGunIds {
  const void* items = nullptr;
  std::uint64_t itemsRevision = 0;
  const void* guns = nullptr;
  std::uint64_t gunsRevision = 0;
  std::vector<std::int32_t> ids;
};

// A pack as the offer screens list it.
struct RecommendPackID {
  std::int32_t packID = 0;
  std::int32_t facepackID = 0;
  std::int32_t type = 0;  // offer family
  friend bool operator==(const RecommendPackID&, const RecommendPackID&) = default;
};

// The three tables of one offer family: promotions, packs and pack items (any may be null).
struct OfferTables {
  std::shared_ptr<ConfigRecommend> promos;
  std::shared_ptr<ConfigRecommendPack> packs;
  std::shared_ptr<ConfigRecommendPackItem> items;
};

// Zombie model quality, chosen by the player.
enum class ZombieQuality : std::int32_t { None = 0, High = 1, Mid = 2, Low = 3 };

// What the offer bookkeeping and the entry trigger ask of the managers and screens around them.
// Every hook has a plain default, so the profile works headless; the shell installs its own
// (HSystem::offerServices).
class OfferServices {
 public:
  virtual ~OfferServices() = default;

  // The offer manager's tables of a family; by default the registry's tables of that family
  // (none for a family without tables).
  virtual OfferTables GetConfigRecommendSet(std::int32_t type) const;
  // The same tables where this hook keeps them, for a look that takes no share of them (the lobby
  // asks every frame); valid until the next call. Null: this hook keeps none, ask the one above.
  virtual const OfferTables* KeptTables(std::int32_t type) const {
    (void)type;
    return nullptr;
  }
  // The bank empties its special-cash sale label.
  virtual void ClearSpecialCashSaleLabel() {}

  // Queues the recall reward popup on the world map (the social reward dialog hands it out).
  virtual void QueueRecallRewardPopup(const NotificationRecord& record) { (void)record; }

  // Steps of entering the game: the world map's sniper handler, the tutorial manager, and the ads
  // (the profile then saves itself).
  virtual void Sniperhandler(bool isForceActive) { (void)isForceActive; }
  virtual void InitAds() {}
};

}  // namespace VIrizuzu
