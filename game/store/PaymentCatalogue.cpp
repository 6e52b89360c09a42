// The product list, its template and event entries, the store link and the price look-ups.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/device/StoreService.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

// The position in this list is the grant index, so the order must not change: GrantIndexOf returns
// it and kRenamed refers to it by number, such as 17 for "recommendpack2.starterpack". New
// products belong at the end, with kCatalogueSize raised to match.
constexpr std::array<std::string_view, kCatalogueSize> kCatalogue = {
    "001item", "002paymoney", "005paymoney", "020paymoney", "050paymoney", "100paymoney",
    "002gamemoney", "005gamemoney", "020gamemoney", "050gamemoney", "100gamemoney",
    "goldpack10", "cashpack", "001paymoney", "001gamemoney", "001dailypaymoney", "001dailygamemoney",
    "recommendpack2.starterpack", "recommendpack2.permanentzombiehunter", "recommendpack2.permanentrampagekiller",
    "recommendpack2.permanentsupporting", "itemresupply.grenade", "itemresupply.aid", "piggybank1", "piggybank2",
    "pocketofgold", "lootbox.silver", "lootbox.gold", "lootbox.platinum", "lootbox.diamond",
    "modunlockslot_rare", "modunlockslot_epic", "modunlockslot_lg", "pvpmedal.small", "pvpmedal.medium",
    "pvpmedal.large", "pvpmedal.deluxe", "pvpmedal.xlarge", "pvpmedal.huge",
};

// Later names of products that grant as an older index.
constexpr std::pair<std::string_view, std::int32_t> kRenamed[] = {
    {"recommendpack2.starterpack.v2", 17}, {"recommendpack2.starterpack.v3", 17},
    {"recommendpack2.permanentzombiehunter.v2", 18}, {"recommendpack2.permanentzombiehunter.v3", 18},
    {"recommendpack2.permanentrampagekiller.v2", 19}, {"recommendpack2.permanentrampagekiller.v3", 19},
    {"recommendpack2.permanentsupporting.v2", 20}, {"recommendpack2.permanentsupporting.v3", 20},
    {"modunlockslot_rare.v2", 30}, {"modunlockslot_epic.v2", 31}, {"modunlockslot_lg.v2", 32},
};

// The left value is the amount TemplateFor compares with, not the number in the id: 6 leads to
// "template.12usd". The amounts are whole or half numbers, which a float holds exactly, so
// comparing with == works; an amount such as 4.99 would need more care.
constexpr std::pair<float, std::string_view> kTemplatePrice[] = {
    {0.5f, "template.1usd"}, {1, "template.2usd"},   {1.5f, "template.3usd"}, {2, "template.4usd"},
    {2.5f, "template.5usd"}, {4, "template.8usd"},   {10, "template.10usd"},  {6, "template.12usd"},
    {8, "template.15usd"},   {9, "template.20usd"},  {14, "template.28usd"},  {15, "template.30usd"},
    {18, "template.35usd"},  {20, "template.40usd"}, {25, "template.50usd"},  {45, "template.90usd"},
    {50, "template.100usd"},
};

// ISO 4217 currencies whose minor unit is not 2; -1: none at all.
const std::unordered_map<std::string_view, std::int32_t>& MinorUnits() {
  // Built once, on the first call. The keys are views of string literals, which live as long as
  // the program. A currency missing here is taken by GetMinorUnit to have 2 decimals.
  static const std::unordered_map<std::string_view, std::int32_t> units = [] {
    std::unordered_map<std::string_view, std::int32_t> m;
    for (auto c : {"XDR", "XUA", "XSU", "XBA", "XBB", "XBC", "XBD", "XTS", "XXX", "XAU", "XPD", "XPT", "XAG"}) m[c] = -1;
    for (auto c : {"XOF", "BIF", "XAF", "CLP", "KMF", "DJF", "XPF", "GNF", "ISK", "JPY", "KRW", "PYG", "RWF", "UGX",
                   "UYI", "VUV", "VND"}) m[c] = 0;
    for (auto c : {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"}) m[c] = 3;
    m["CLF"] = 4;
    return m;
  }();
  return units;
}

// List prices in US cents of every product id the store ever sold.
const std::unordered_map<std::string_view, std::int32_t>& ListPrices() {
  // Also built once, with views of literals as keys. The ids include many that are not in
  // kCatalogue, so an old package name still finds its price. The rows group ids by price to keep
  // the table short, and the map turns that round into one look-up per id.
  static const std::unordered_map<std::string_view, std::int32_t> prices = [] {
    struct Row {
      std::int32_t cents;
      std::vector<std::string_view> ids;
    };
    const Row rows[] = {
    {0, {"livinghell2017.p1", "livinghell2017.p2", "livinghell2017offerskin.p1", "livinghell2017offerskin.p2", "livinghell2017skin.p1", "livinghell2017skin.p2", "specialcashpack.beforecs5.p1", "specialcashpack.beforecs5.p2"}},
    {99, {"001dailygamemoney", "001dailypaymoney", "001gamemoney", "001item", "001paymoney", "anniversary2017.p1", "augustevent.fu", "calgarystampede2017.p1", "dealofthedaypack", "easter2017.p1", "eventformat2.small", "pileofgold1", "pileofgoldpack.v2", "promopack19", "promopack19.v2", "promopack20", "promopack35", "recommendpack2.general_j2", "recommendpack2.rambopack", "recommendpack2.upgrade_j1", "recommendpack2.welcomegoldpack", "recommendpack2.wildwestpack", "toxic2017.p1", "weaponpack1m20", "weaponpack1m20.v2", "weaponpack1m36", "weaponpack1m36.v2", "weaponpack1m56", "weaponpack1m56.2", "weaponpack1r11", "weaponpack1r11.v2", "weaponpack1r13", "weaponpack1r5", "weaponpack1r5.v2"}},
    {199, {"002gamemoney", "002paymoney", "aprilfool2017.p1", "christmas2016.p1", "halloween2016.p1", "itemresupply.aid", "itemresupply.grenade", "mayday2017.p1", "memorialday2017.p1", "pileofgold2", "recommendpack2.dealoftheday", "recommendpack2.general_j1", "recommendpack2.killerpack", "recommendpack2.starterpack_e", "recommendpack2.upgrade_j2", "songkran", "specialcashpack.as50.p1", "specialcashpack.cs5.p1", "specialcashpack.m249.p1", "specialcashpack.mgl.p1", "specialcashpack.minigun.p1", "specialcashpack.soundbreaker.p1", "specialcashpack.tesla.p1", "weaponpack2m20", "weaponpack2m20.v2", "weaponpack2m36", "weaponpack2m36.v2", "weaponpack2m56", "weaponpack2m56.v2", "weaponpack2r11", "weaponpack2r11.v2", "weaponpack2r13", "weaponpack2r5", "weaponpack2r5.v2"}},
    {299, {"boostpack.02", "combopack0", "piggybank1", "promopack17", "promopack18", "psupply", "recommendpack2.starterpack", "recommendpack2.starterpack_b", "recommendpack2.wildwestoffer", "specialoffer.small", "specialoffer.small.03", "specialoffer.small.05.v2", "startpack003", "startpack003.v2"}},
    {499, {"005gamemoney", "005paymoney", "anniversary2017.p2", "aprilfool2017offerskin.p1", "calgarystampede2017.p2", "compopack0", "easter2017.p2", "eventformat2.normal", "lootbox.silver", "mayday2017offerskin.p1", "memorialday2017offerskin.p1", "modunlockslot_rare", "pdialygold", "permanentpack5", "pileofgold5", "pocketofgold", "promopack15", "promopack16", "promopack21", "promopack21.v2", "promopack22", "promopack23", "promopack26", "promopack27", "pvpmedal.small", "recommendpack2.generalpack", "recommendpack2.permanentsupporting", "recommendpack2.smartestchoice", "recommendpack2.starterpack_c", "recommendpack2.starterpack_d", "recommendpack2.ultimatebundle_j", "recommendpack2.upgrade_j4", "specialcashpack.as50.p2", "specialcashpack.cs5.p2", "specialcashpack.m249.p2", "specialcashpack.mgl.p2", "specialcashpack.minigun.p2", "specialcashpack.soundbreaker.p2", "specialcashpack.tesla.p2", "specialoffer.form2.small", "specialoffer.form2.small.earlybird", "specialoffer.freeuser.small", "specialoffer.freeuser.small.v2", "specialoffer.paiduser.small", "specialoffer.paiduser.small.v2", "specialoffer.small.01", "specialoffer.small.02", "specialoffer.small.04", "specialoffer.small.06.v2", "toxic2017.p2", "weaponpack5m20", "weaponpack5m20.v2", "weaponpack5m36", "weaponpack5m36.v2", "weaponpack5m56", "weaponpack5m56.v2", "weaponpack5r11", "weaponpack5r11.v2", "weaponpack5r13", "weaponpack5r13.v2", "weaponpack5r5", "weaponpack5r5.v2"}},
    {799, {"aprilfool2017skin.p1", "mayday2017skin.p1", "memorialday2017skin.p1"}},
    {999, {"2500paymoney", "aprilfool2017.p2", "augustevent.pu", "cashpack", "christmas2016.p2", "goldpack10", "halloween2016.p2", "lootbox.gold", "mayday2017.p2", "memorialday2017.p2", "modunlockslot_epic", "permanentpack10", "permanentpack10.v2", "pvpmedal.medium", "recommendpack2.dealoftheday_j", "recommendpack2.ultimatebundle", "recommendpack2.upgrade_j3", "specialoffer.freeuser.normal", "specialoffer.freeuser.normal.v2", "specialoffer.normal", "specialoffer.normal.03", "specialoffer.normal.04", "specialoffer.normal.05.v2", "starter.krjp"}},
    {1499, {"event.noel2017.gloves", "eventequipment.glove.halloween", "modunlockslot_lg"}},
    {1999, {"020gamemoney", "020paymoney", "4800paymoney", "boostpack.01", "christmas2016offerskin.p1", "combopack1", "lootbox.platinum", "permanentpack20", "permanentpack20.v2", "promopack24", "promopack24.v2", "promopack25", "promopack28", "promopack29", "promopack30", "promopack31", "promopack32", "pvpmedal.large", "recommendpack2.permanentzombiehunter", "specialoffer.normal.01", "specialoffer.normal.02", "specialoffer.normal.06.v2", "specialoffer.paiduser.normal", "specialoffer.paiduser.normal.v2"}},
    {2499, {"aprilfool2017offerskin.p2", "mayday2017offerskin.p2", "memorialday2017offerskin.p2", "specialoffer.form2.normal.earlybird"}},
    {2999, {"piggybank2", "pvpmedal.deluxe"}},
    {3499, {"christmas2016offerskin.p2"}},
    {3999, {"christmas2016skin.p1"}},
    {4999, {"050gamemoney", "050paymoney", "1400paymoney", "aprilfool2017skin.p2", "challenge.soundbreaker", "combopack2", "lootbox.diamond", "mayday2017skin.p2", "memorialday2017skin.p2", "permanentpack50", "permanentpack50.v2", "promopack33", "promopack34", "pvpmedal.xlarge", "recommendpack2.permanentrampagekiller", "specialoffer.form2.normal"}},
    {6999, {"christmas2016skin.p2"}},
    {9999, {"100gamemoney", "100paymoney", "2500v2paymoney", "combopack3", "pvpmedal.huge"}},

    };
    std::unordered_map<std::string_view, std::int32_t> m;
    for (const Row& row : rows) {
      // An id listed in two rows would end up with the later row's price, so each should stand in
      // one row only.
      for (auto id : row.ids) m[id] = row.cents;
    }
    return m;
  }();
  return prices;
}

// Returns a reference to the pointer so that callers can set it as well as read it. Null means no
// store yet: TakeStoreLink fills it and ResetCatalogue clears it. The service is not owned here.
hm::StoreService*& StoreLink() {
  static hm::StoreService* link = nullptr;
  return link;
}

void Trace(std::string_view what) { hm::LogInfo(std::string("PaymentController.") + std::string(what)); }

const hm::StoreProduct* KnownProduct(std::string_view id) {
  // Before the store is linked no product is known, so the price look-ups fall back to their
  // defaults without a check of their own.
  return StoreLink() ? StoreLink()->Product(id) : nullptr;
}

// The product by its id, else by its id without the Apple store's suffix.
const hm::StoreProduct* ProductOrTrimmed(const std::string& itemId) {
  if (const hm::StoreProduct* p = KnownProduct(itemId)) return p;
  return KnownProduct(HUtil::TrimAppleStorePurchaseId(itemId));
}

std::string Shortest(float value) {
  char buf[32];
  // to_chars writes the fewest digits that read back as the same float, so 4.5f gives "4.5" and
  // 5.0f gives "5". It adds no terminating zero, hence the string is built from the end pointer.
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return std::string(buf, end);
}

std::string PlainDecimal(double value) {
  char buf[64];
  // The fixed format rules out an exponent: 100000 stays "100000", where the default format would
  // pick the shorter "1e+05". The decimal point is a dot whatever the locale.
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed).ptr;
  return std::string(buf, end);
}

}  // namespace

// The same ids as in kTemplatePrice, and the two must stay in step: StoreProductIds names
// templates from this list, so a template found only in the price table would not be among those
// ids.
const std::array<std::string_view, 17> PaymentController::listTemplatePrices = {
    "template.1usd",  "template.2usd",  "template.3usd",  "template.4usd",  "template.5usd",  "template.8usd",
    "template.10usd", "template.12usd", "template.15usd", "template.20usd", "template.28usd", "template.30usd",
    "template.35usd", "template.40usd", "template.50usd", "template.90usd", "template.100usd"};

// ---- catalogue ----

std::vector<std::string>& PaymentController::items() {
  // The working list starts as a copy of kCatalogue and then changes: AddNewProducts appends to it
  // and InsertEventProducts replaces entries. kCatalogue itself stays as it is for GrantIndexOf.
  static std::vector<std::string> list(kCatalogue.begin(), kCatalogue.end());
  return list;
}

void PaymentController::ResetCatalogue() {
  // Drops appended templates and event ids alike. With the link cleared too, IsInitialized is
  // false until TakeStoreLink runs again.
  items().assign(kCatalogue.begin(), kCatalogue.end());
  StoreLink() = nullptr;
}

bool PaymentController::IsInitialized() {
  Trace("IsInitialized");
  return StoreLink() != nullptr;
}

void PaymentController::InitializePurchasing() {
  Trace("InitializePurchasing");
  // Only extends the list; the link itself is set by TakeStoreLink. A second call before that adds
  // nothing, as AddNewProducts skips ids already listed.
  if (!IsInitialized()) AddNewProducts(listTemplatePrices);
}

void PaymentController::AddNewProducts(std::span<const std::string_view> insertRuntimeItems) {
  Trace("AddNewProducts");
  for (const std::string_view id : insertRuntimeItems) {
    // Skipping known ids keeps the list free of duplicates. New ones go to the end, so the indices
    // of earlier entries hold: on a fresh list the first template gets index 39, after 0 to 38.
    if (IsVisibleInIAPList(id)) continue;
    items().emplace_back(id);
    hm::LogInfo("AddNewProducts: " + std::string(id));
  }
}

bool PaymentController::IsVisibleInIAPList(std::string_view iap) {
  hm::LogInfo("IsVisibleInIAPList: " + std::string(iap));
  // An exact match against the working list, so an event id counts once InsertEventProducts has
  // put it in, and the id it replaced no longer does.
  return std::ranges::find(items(), iap) != items().end();
}

void PaymentController::InsertEventProducts() {
  Trace("InsertEventProducts");
  const auto takeOver = [](const auto& rows) {
    for (const auto& row : rows) {
      // A row outside the list ends the pass over its table; the other tables still run. The limit
      // is the current size, so it depends on what ran before: 0 to 38 for the plain catalogue, 0
      // to 55 once the 17 templates are appended.
      if (row.index < 0 || static_cast<std::size_t>(row.index) >= items().size()) break;
      items()[static_cast<std::size_t>(row.index)] = row.iap;
    }
  };
  // The order matters where tables share an index: the later table overwrites the earlier one, so
  // a dynamic row wins over both others.
  takeOver(EventStoreProducts::iapInfos);
  takeOver(EventStoreProducts::monkeyEvtIapInfos);
  takeOver(EventStoreProducts::dynamicIapInfos);
}

std::optional<std::int32_t> PaymentController::GrantIndexOf(std::string_view productId) {
  // Searches the fixed catalogue and not items(), so an index means the same product whether or
  // not an event has taken over its slot. An id known only from an event table gives nullopt.
  if (const auto it = std::ranges::find(kCatalogue, productId); it != kCatalogue.end()) {
    return static_cast<std::int32_t>(it - kCatalogue.begin());
  }
  for (const auto& [id, index] : kRenamed) {
    // "modunlockslot_epic.v2" gives 31, the index of "modunlockslot_epic" in the catalogue.
    if (id == productId) return index;
  }
  // No index can stand for "unknown" here, since 0 is already the grant of "001item".
  return std::nullopt;
}

std::vector<std::string> PaymentController::StoreProductIds() {
  // Made from the fixed tables: 39 catalogue ids, 11 renamed ones and 17 templates, 67 in all. Ids
  // that events put into items() are not part of it.
  std::vector<std::string> ids(kCatalogue.begin(), kCatalogue.end());
  for (const auto& [id, index] : kRenamed) ids.emplace_back(id);
  ids.insert(ids.end(), listTemplatePrices.begin(), listTemplatePrices.end());
  return ids;
}

// ---- prices ----

std::string PaymentController::GetLocalizedPrice(std::int32_t iapIdx, const std::string& defaultValue) {
  Trace("GetLocalizedPrice: " + std::to_string(iapIdx) + " " + defaultValue);
  // The index is into the working list, so after InsertEventProducts it gives the price of the
  // event's product in that slot.
  if (iapIdx >= 0 && static_cast<std::size_t>(iapIdx) < items().size()) {
    if (const hm::StoreProduct* p = KnownProduct(items()[static_cast<std::size_t>(iapIdx)])) {
      return p->localizedPriceString;
    }
  }
  // Reached for an index out of range, a store not linked yet or a product it does not know. A
  // default of "4.99" is shown as "$ 4.99", so callers pass it without the sign.
  return "$ " + defaultValue;
}

std::optional<std::string_view> PaymentController::TemplateFor(float usd) {
  for (const auto& [amount, id] : kTemplatePrice) {
    // The comparison is exact: 2.5 finds "template.5usd", while 2.49 finds nothing and the caller
    // shows the plain amount.
    if (amount == usd) return id;
  }
  return std::nullopt;
}

std::string PaymentController::GetLocalizedPriceBySearchingTemplate(const std::string& defaultValue) {
  Trace("GetLocalizedPriceBySearchingTemplate: " + defaultValue);
  std::string text = defaultValue;
  // Takes out the first dollar sign wherever it stands, then the blanks around the rest: "$ 2.5"
  // becomes " 2.5" and then "2.5".
  if (const auto dollar = text.find('$'); dollar != std::string::npos) text.erase(dollar, 1);
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  // Text of nothing but blanks has no first position, and the subtraction would make no sense on
  // it. It becomes an empty string, which from_chars below rejects.
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  float amount = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
  // The whole text has to be a number. "4.99 USD" parses up to the blank, so the end check turns
  // it down and the text comes back as it was, behind "$ ".
  if (ec != std::errc() || end != text.data() + text.size()) {
    hm::LogWarning("GetLocalizedPriceBySearchingTemplate: '" + defaultValue + "' is not a price");
    return "$ " + text;
  }
  if (const auto id = TemplateFor(amount)) {
    // A template the store does not know falls through to the plain amount, like an amount without
    // a template.
    if (const hm::StoreProduct* p = KnownProduct(*id)) return p->localizedPriceString;
  }
  // Printed from the parsed number and not from the input, so "$4.50" comes out as "$ 4.5".
  return "$ " + Shortest(amount);
}

std::string PaymentController::GetLocalizedRealPrice(const std::string& itemId, const std::string& defaultValue) {
  Trace("GetLocalizedRealPrice: " + itemId + " " + defaultValue);
  const hm::StoreProduct* p = ProductOrTrimmed(itemId);
  // The bare number without a currency sign, unlike the store's localizedPriceString; the default
  // is returned unchanged.
  return p ? PlainDecimal(p->localizedPrice) : defaultValue;
}

std::string PaymentController::GetLocalizedCurrency(const std::string& itemId, const std::string& defaultValue) {
  Trace("GetLocalizedCurrency: " + itemId + " " + defaultValue);
  const hm::StoreProduct* p = KnownProduct(itemId);
  // A product whose currency code is empty counts as unknown here, so the default is used. The id
  // is looked up as given, without the trimmed second try.
  return p && !p->isoCurrencyCode.empty() ? p->isoCurrencyCode : defaultValue;
}

std::int32_t PaymentController::GetMinorUnit(std::string_view currencyCode) {
  Trace("GetMinorUnit: " + std::string(currencyCode));
  const auto it = MinorUnits().find(currencyCode);
  // Two decimals are the usual case, so only the exceptions are in the table: USD gives 2, JPY 0
  // and KWD 3.
  if (it == MinorUnits().end()) return 2;
  // The -1 of codes without a minor unit, such as XAU, becomes 0, so the power of ten in
  // GetLocalPricingWithMinorUnit is 1 for them.
  return std::max(it->second, 0);
}

std::int32_t PaymentController::GetLocalPricingWithMinorUnit(const std::string& itemId, std::int32_t defaultValue) {
  Trace("GetLocalPricingWithMinorUnit: " + itemId + " " + std::to_string(defaultValue));
  // The result is the price in the currency's smallest unit: 4.99 USD gives 499, 600 JPY stays 600
  // and 1.5 KWD gives 1500.
  const hm::StoreProduct* p = ProductOrTrimmed(itemId);
  if (!p) return defaultValue;
  // Nearest, not toward zero: 4.99 * 100 is just below 499 as a double.
  const double units = std::round(p->localizedPrice * std::pow(10.0, GetMinorUnit(p->isoCurrencyCode)));
  // Casting a double that does not fit an int32 is undefined, so the range is tested first. The
  // test is written as a negation because comparisons with NaN are false: a NaN price ends up at
  // the default too.
  if (!(units >= -2147483648.0 && units <= 2147483647.0)) return defaultValue;
  return static_cast<std::int32_t>(units);
}

std::int32_t PaymentController::GetRealCurrencies(std::string_view packageName) {
  // The list price wins over an event row of the same name. An id listed at 0 cents returns 0
  // here, without a look at the event tables.
  if (const auto it = ListPrices().find(packageName); it != ListPrices().end()) return it->second;
  if (const EventBundleIAPInfo* row = EventStoreProducts::GetIAPProduct(packageName)) {
    // Rounded before the cast, which would cut off the fraction: a price such as 4.99 has no exact
    // float, and its product with 100 may lie just below 499.
    const float cents = std::round(row->price * 100.0f);
    if (cents >= 0 && cents <= 2147483647.0f) return static_cast<std::int32_t>(cents);
  }
  // An unknown package also gives 0, so a caller cannot tell it from one listed at 0 cents.
  return 0;
}

void PaymentController::TakeStoreLink() {
  // The first link is kept until ResetCatalogue. While the service is not initialized nothing is
  // taken, so this can be called again and again until it is ready.
  if (StoreLink()) return;
  hm::StoreService& store = hm::StoreService::Get();
  if (store.IsInitialized()) StoreLink() = &store;
}

}  // namespace VIrizuzu
