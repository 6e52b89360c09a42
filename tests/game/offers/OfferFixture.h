/*
 * Feeds offer tests from tables held in memory, under a clock that the tests set or advance.
 * Offer, Pack and Item build rows as text cells, Family turns them into the three tables of one
 * family, and the code under test reads them back through sys().offerServices. Rows are linked by
 * value: a pack's promo names an offer's id and an item's pack names a pack's index.
 */
#pragma once
// Offer families served from fixture tables, a manual clock and the profile: the base of the offer
// manager and rotation tests.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/config/ConfigOffers.h"
#include "game/offers/RecommendPackMng.h"
#include "tests/game/profile/SkinTestTables.h"

namespace VIrizuzu::test {

using hm::test::Cells;
using hm::test::MakeTable;
using Mng = RecommendPackMng;

class FamilyTables : public OfferServices {
 public:
  OfferTables GetConfigRecommendSet(std::int32_t type) const override {
    const auto it = families.find(type);
    // A family that was not filled in comes back as empty tables and not as an error.
    return it == families.end() ? OfferTables{} : it->second;
  }
  std::map<std::int32_t, OfferTables> families;
};

inline Cells Offer(int id, long long lifeTime = 100, int repeat = 0, long long delay = 0) {
  return {{"id", std::to_string(id)},
          {"lifeTime_", std::to_string(lifeTime)},
          {"repeat", std::to_string(repeat)},
          {"delayTime", std::to_string(delay)}};
}

inline Cells Pack(int index, int promo, int purchaseId = 0, float price = 1.0f) {
  return {{"index", std::to_string(index)},
          {"promoType", std::to_string(promo)},
          {"purchaseId", std::to_string(purchaseId)},
          {"price", std::to_string(price)},
          {"buyTimes", "1"}};
}

inline Cells Item(int index, int pack, const char* type, const char* item = "", const char* icon = "") {
  return {{"index", std::to_string(index)}, {"packID", std::to_string(pack)}, {"type", type},
          {"item", item},                   {"amount", "1"},                    {"icon", icon}};
}

class OfferFixture : public SkinTablesFixture {
 protected:
  OfferFixture() : useClock_(clock) {
    sys().offerServices = &tables;
    // -1 stands for no current starter offer.
    sys().userData.setCurPromo(-1);
  }
  // The services are a member of this fixture, so the pointer must go before they do.
  ~OfferFixture() override { sys().offerServices = nullptr; }

  void Family(std::int32_t type, const std::vector<Cells>& offers, const std::vector<Cells>& packs,
              const std::vector<Cells>& items = {}) {
    tables.families[type] = {MakeTable<ConfigRecommend>(offers), MakeTable<ConfigRecommendPack>(packs),
                             MakeTable<ConfigRecommendPackItem>(items)};
  }

  // The starter offer `id` as opened `secondsAgo` seconds before now.
  void OpenStarter(std::int32_t id, std::int64_t secondsAgo) {
    sys().userData.setCurPromo(id);
    // With the default lifetime of 100 s, an offer opened 10 s ago has 90 s left.
    sys().userData.lastTimeOpenPromoPack = clock.UtcTicks() - secondsAgo * hm::kTicksPerSecond;
  }

  Mng& mng() { return sys().recommendPackManager(); }

  hm::ManualClock clock{hm::UnixSecondsToTicks(1'800'000'000)};
  FamilyTables tables;

 private:
  // Declared after clock, so it is built once the clock exists and is gone before the clock is
  // destroyed.
  hm::ScopedClock useClock_;
};

}  // namespace VIrizuzu::test
