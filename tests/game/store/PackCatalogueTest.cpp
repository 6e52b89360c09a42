// Every pack, cell and offer row of the built-in content against the store's catalogue: its product
// exists at the price the card shows, the grant pays what the card shows, and a sale costs less than
// the item's own price; a crossed-out price is above the card's and no more than its contents are
// worth at the bank's best gold rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/bank/BuyItemInGame.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/ConfigRewards.h"
#include "game/config/MetaTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/sales/SaleScreens.h"
#include "game/profile/wallet/BoostWords.h"
#include "game/profile/wallet/HSystemOffersTypes.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kBattleChest = 24, kEventBattleChest = 25;

// What a card shows: (type, item, amount) of each of its rows, in order.
using Contents = std::vector<std::tuple<std::string, std::string, std::int32_t>>;

Contents ContentsOf(const OfferTables& tables, const RecommendPackRecord& pack) {
  Contents out;
  if (!tables.items) return out;
  for (const auto& row : tables.items->GetListItemByPackID(pack.index)) out.emplace_back(row->type, row->item, row->amount);
  std::ranges::sort(out);
  return out;
}

float CataloguePrice(std::int32_t index) {
  return static_cast<float>(PaymentController::GetRealCurrencies(PaymentController::StoreProductIds()[static_cast<std::size_t>(index)])) / 100.0f;
}

// The family whose table the grant reads for an offer-pack product, by the product's index.
std::int32_t GrantFamilyOf(std::int32_t index) {
  if (index == 17) return 1;
  if (index >= 18 && index <= 20) return 3;
  if (index == 21 || index == 22) return 22;
  if (index == 23 || index == 24) return 23;
  return index >= 33 && index <= 38 ? 26 : -1;
}

bool IsGoldIndex(std::int32_t index) { return (index >= 1 && index <= 5) || index == 11 || index == 13 || index == 15; }

// The live event's families sell through the event's own products, which take these indexes over
// with their own price and reward (only their in-game chests are priced here).
bool IsEventFamily(std::int32_t family) {
  return family == 4 || family == 5 || family == 9 || family == 11 || family == 21;
}

struct Shelf {
  std::string name;
  std::int32_t family;  // 0: the bank's tabs, whose cards buy by product
  OfferTables tables;
};

std::vector<Shelf> Shelves() {
  ConfigManager& c = ConfigManager::instance();
  std::vector<Shelf> shelves = {
      {"bank gold tab", 0, {c.configGold(), c.configGoldPack(), c.configGoldPackItem()}},
      {"bank cash tab", 0, {c.configGameMoney(), c.configGameMoneyPack(), c.configGameMoneyPackItem()}},
      {"bank medal tab", 0, {c.configPvPMedal(), c.configPvPMedalPack(), c.configPvPMedalPackItem()}},
      {"bank item tab", 0, {c.configSupportItem(), c.configSupportItemPack(), c.configSupportItemPackItem()}},
      {"bank extra tab", 0, {c.configSupportBoost(), c.configSupportBoostPack(), c.configSupportBoostPackItem()}},
  };
  const OfferServices plain;
  for (std::int32_t family = 1; family <= 26; ++family) {
    if (IsEventFamily(family)) continue;
    if (OfferTables t = plain.GetConfigRecommendSet(family); t.packs && !t.packs->isEmpty()) {
      shelves.push_back({"family " + std::to_string(family), family, t});
    }
  }
  return shelves;
}

// Why the by-product grant of `index` pays something other than `shown`; empty when it pays that.
std::string ByProductGrantDiffers(std::int32_t index, const Contents& shown) {
  if (index >= 1 && index <= 16) {
    const auto basic = ConfigManager::instance().configBasicGamePack();
    const auto row = basic ? basic->GetConfigByPaymentIdx(static_cast<std::int16_t>(index)) : nullptr;
    if (!row) return "no bank row sells product " + std::to_string(index);
    const Contents pays = {{IsGoldIndex(index) ? "GOLD" : "CASH", "", row->_value}};
    return shown == pays ? std::string() : "the grant pays the bank row of product " + std::to_string(index);
  }
  if (const std::int32_t family = GrantFamilyOf(index); family >= 0) {
    const OfferTables t = OfferServices{}.GetConfigRecommendSet(family);
    const std::int32_t at = t.packs ? t.packs->GetPackIndexByPurchaseID(index) : -1;
    const auto row = at >= 0 ? t.packs->GetConfigByIndex(static_cast<std::uint8_t>(at)) : nullptr;
    if (!row) return "family " + std::to_string(family) + " has no pack of product " + std::to_string(index);
    return ContentsOf(t, *row) == shown ? std::string() : "the grant pays family " + std::to_string(family) + "'s pack";
  }
  if (index == 25) return shown == Contents{{"GOLD", "", 300}} ? std::string() : "the pocket of gold pays 300 gold";
  return "product " + std::to_string(index) + " pays nothing a card shows";
}

// Why a card sold for gold pays something other than it shows; empty when it pays that.
std::string InGameGrantDiffers(const Shelf& shelf, const RecommendPackRecord& pack, const Contents& shown) {
  const std::int32_t id = -pack.purchaseId;
  if (shelf.family == kBattleChest || shelf.family == kEventBattleChest) {
    const auto boxes = ConfigManager::instance().configGLootBox();
    const auto box = boxes ? boxes->GetLootBox(id) : nullptr;
    if (!box) return "no loot box " + std::to_string(id);
    return std::lround(pack.price) == box->gold ? std::string() : "the box costs " + std::to_string(box->gold) + " gold";
  }
  if (!InGamePurchase::IsSoldInGame(id)) return "item " + std::to_string(id) + " is not sold for gold";
  if (shown.size() != 1) return "one item a card: the purchase grants only the first";
  const auto& [type, item, amount] = shown.front();
  const bool kind = id == InGamePurchase::kGrenades ? type == "GRENADE"
                    : id == InGamePurchase::kAidKits ? type == "AIDKID"
                    : id == InGamePurchase::kCash    ? type == "CASH"
                                                     : type == "BOOST" && static_cast<std::int32_t>(BoostFromWord(item)) == id - 10;
  return kind ? std::string() : "the card shows " + type + " " + item + " for item " + std::to_string(id);
}

// The crossed-out price as a number of dollars; NaN when it does not read as one.
float CrossedPrice(std::string text) {
  std::erase(text, '$');
  std::erase(text, ' ');
  float amount = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
  return ec == std::errc() && end == text.data() + text.size() ? amount : std::numeric_limits<float>::quiet_NaN();
}

// Dollars a gold piece costs on the bank's best gold card.
float BestDollarsPerGold() {
  ConfigManager& c = ConfigManager::instance();
  const OfferTables gold{c.configGold(), c.configGoldPack(), c.configGoldPackItem()};
  float best = std::numeric_limits<float>::infinity();
  for (const auto& pack : gold.packs->records()) {
    for (const auto& [type, item, amount] : ContentsOf(gold, *pack)) {
      if (type == "GOLD" && amount > 0) best = std::min(best, pack->price / static_cast<float>(amount));
    }
  }
  return best;
}

// What a card's rows are worth in dollars, by the gold value each row gives itself.
float WorthOf(const OfferTables& tables, const RecommendPackRecord& pack, float dollarsPerGold) {
  std::int64_t gold = 0;
  if (tables.items) {
    for (const auto& row : tables.items->GetListItemByPackID(pack.index)) gold += row->totalGold;
  }
  return static_cast<float>(gold) * dollarsPerGold;
}

void ExpectHonestCrossedPrice(const OfferTables& tables, const RecommendPackRecord& pack, const std::string& where) {
  if (pack.fakePrice.empty()) return;
  const float crossed = CrossedPrice(pack.fakePrice);
  ASSERT_FALSE(std::isnan(crossed)) << where << ": crossed-out price '" << pack.fakePrice << "' is not a price";
  EXPECT_GT(crossed, pack.price) << where << ": the crossed-out price must be above the price";
  if (pack.purchaseId >= 0) {
    EXPECT_LE(crossed, WorthOf(tables, pack, BestDollarsPerGold())) << where << ": more than the contents are worth";
  }
}

TEST(PackCatalogue, EveryOfferCardSellsWhatItShowsAtItsProductsPrice) {
  ConfigManager::instance().Init();
  int cards = 0;
  for (const Shelf& shelf : Shelves()) {
    for (const auto& pack : shelf.tables.packs->records()) {
      ++cards;
      const std::string where = shelf.name + " pack " + std::to_string(pack->index) + " \"" + pack->name + "\"";
      const Contents shown = ContentsOf(shelf.tables, *pack);
      ExpectHonestCrossedPrice(shelf.tables, *pack, where);
      if (pack->purchaseId < 0) {
        EXPECT_EQ(InGameGrantDiffers(shelf, *pack, shown), "") << where;
        if (PromoPackObject::IsSaleOffNoreload(*pack) || pack->name == "No reload") {
          EXPECT_GT(pack->price, static_cast<float>(PromoPackObject::kSalePrice)) << where << ": the sale must cost less";
        }
        continue;
      }
      ASSERT_LT(pack->purchaseId, kCatalogueSize) << where;
      EXPECT_NEAR(pack->price, CataloguePrice(pack->purchaseId), 0.001f) << where << ": the store charges another price";
      // A family's card is granted its own row; a bank card what its product grants.
      if (!PaymentController::GrantsOfferCard(shelf.family)) {
        EXPECT_EQ(ByProductGrantDiffers(pack->purchaseId, shown), "") << where;
      }
    }
  }
  EXPECT_GT(cards, 20);
}

TEST(PackCatalogue, EveryBankCellIsSoldAsItShows) {
  ConfigManager::instance().Init();
  const auto cells = ConfigManager::instance().configBasicGamePack();
  ASSERT_TRUE(cells && !cells->isEmpty());
  for (const auto& cell : cells->records()) {
    const std::string where = "bank cell " + std::to_string(cell->index);
    if (cell->priceType == 0) {
      const std::int32_t index = cell->paymentIdx;
      ASSERT_TRUE(index >= 1 && index <= 16) << where << " sells product " << index;
      EXPECT_NEAR(cell->Price, CataloguePrice(index), 0.001f) << where;
      EXPECT_EQ(cell->typeA, IsGoldIndex(index) ? 1 : 2) << where << ": the grant pays " << (IsGoldIndex(index) ? "gold" : "cash");
    } else {
      EXPECT_TRUE(InGamePurchase::IsSoldInGame(cell->typeA)) << where << " (item " << cell->typeA << ")";
      EXPECT_LT(cell->paymentIdx, 0) << where << ": an in-game cell names no store product";
    }
  }
}

// Every boost that can go on sale is cheaper on sale than in its own bank cell.
TEST(PackCatalogue, EveryBoostSaleCostsLessThanItsCell) {
  ConfigManager::instance().Init();
  const auto cells = ConfigManager::instance().configBasicGamePack();
  ASSERT_TRUE(cells && !cells->isEmpty());
  int onSale = 0;
  for (int b = 0; b <= static_cast<int>(BoostItems::NeverRepair); ++b) {
    const auto boost = static_cast<BoostItems>(b);
    const std::int32_t sale = BoostSaleUI::GetPriceSaleOffBoost(boost);
    if (sale <= 0) continue;
    ++onSale;
    const auto cell = cells->GetConfigByTypeA(BoostSaleUI::GetIdItemByBoostID(boost));
    ASSERT_TRUE(cell) << "boost " << b << " on sale has no bank cell";
    EXPECT_GT(cell->newPrice, static_cast<float>(sale)) << "boost " << b << ": the sale must cost less";
    EXPECT_GT(cell->Price, static_cast<float>(sale)) << "boost " << b;
  }
  EXPECT_EQ(onSale, 4);
}

TEST(PackCatalogue, ThePiggyBankSellsItsOwnPack) {
  ConfigManager::instance().Init();
  const auto info = ConfigManager::instance().configPiggyBankInfo();
  ASSERT_TRUE(info && !info->isEmpty());
  const OfferTables piggy = OfferServices{}.GetConfigRecommendSet(23);
  ASSERT_TRUE(piggy.packs);
  for (const auto& level : info->records()) {
    EXPECT_EQ(GrantFamilyOf(level->PurchaseID), 23) << "level " << level->PigLevel << " buys " << level->PurchaseID;
    EXPECT_GE(piggy.packs->GetPackIndexByPurchaseID(level->PurchaseID), 0) << "level " << level->PigLevel;
    EXPECT_NEAR(level->Price, CataloguePrice(level->PurchaseID), 0.001f) << "level " << level->PigLevel;
  }
}

}  // namespace
}  // namespace VIrizuzu
