// The registry's tables of each offer family, as the offer manager names them.
#include "game/config/ConfigOffers.h"
#include "game/config/registry/ConfigManager.h"
#include "game/profile/wallet/HSystemOffersTypes.h"

namespace VIrizuzu {

// Answers a family's three tables by its number, in the order promotions, packs, pack items. The
// callers pair rows across the three, a promotion with its packs and a pack with its items, so one
// return must name tables of a single family. A new family needs its own case here, or its number
// falls to the default.
OfferTables OfferServices::GetConfigRecommendSet(std::int32_t type) const {
  ConfigManager& c = ConfigManager::instance();
  switch (type) {
    case 1:  // the paid-user test once for the three tables: the lobby asks every frame
      // One answer picks the whole triple, so a paid promotion can't be joined to free packs even
      // if the player's standing changes between two calls.
      if (c.UsePaidUserTables()) {
        return {c.configRecommend_Starter_PUser(), c.configRecommendPack_Starter_PUser(),
                c.configRecommendPackItem_Starter_PUser()};
      }
      return {c.configRecommend_Starter_FUser(), c.configRecommendPack_Starter_FUser(),
              c.configRecommendPackItem_Starter_FUser()};
    case 2: return {c.configRecommend_Trigger(), c.configRecommendPack_Trigger(), c.configRecommendPackItem_Trigger()};
    case 3:
      return {c.configRecommend_Permanent(), c.configRecommendPack_Permanent(), c.configRecommendPackItem_Permanent()};
    case 4: return {c.configRecommend_Event(), c.configRecommendPack_Event(), c.configRecommendPackItem_Event()};
    case 5:
      return {c.configRecommend_EventSkin(), c.configRecommendPack_EventSkin(), c.configRecommendPackItem_EventSkin()};
    case 6:
      // This family and type 8 are read as plain members of the registry, not through accessor
      // calls like the others.
      return {c.configRecommend_SpecialOffers, c.configRecommendPack_SpecialOffers,
              c.configRecommendPackItem_SpecialOffers};
    case 7:
      return {c.configSuggestionCash(), c.configSuggestionCashPack(), c.configSuggestionCashPackItem()};
    case 8:
      return {c.configRecommend_SpecialOffersForm2, c.configRecommendPack_SpecialOffersForm2,
              c.configRecommendPackItem_SpecialOffersForm2};
    case 9: return {c.configEventEquipments(), c.configEventEquipmentPack(), c.configEventEquipmentPackItems()};
    case 10:
      return {c.configRecommend_Challenge(), c.configRecommendPack_Challenge(), c.configRecommendPackItem_Challenge()};
    case 11:
      return {c.configRecommend_EventSkinSaleOff(), c.configRecommendPack_EventSkinSaleOff(),
              c.configRecommendPackItem_EventSkinSaleOff()};
    case 12:
      // The paid starter set without the paid-user test. For a paid user types 1 and 12 name the
      // same tables, but the bought and declined lists are keyed by type, so a pack bought under 1
      // is still unbought under 12.
      return {c.configRecommend_Starter_PUser(), c.configRecommendPack_Starter_PUser(),
              c.configRecommendPackItem_Starter_PUser()};
    // Types 13 to 18 follow the suffixes 00 to 05, the suffix being the type less 13: type 15
    // reads the 02 tables.
    case 13: return {c.configRecommend_SpecialOffers00(), c.configRecommendPack_SpecialOffers00(), c.configRecommendPackItem_SpecialOffers00()};
    case 14: return {c.configRecommend_SpecialOffers01(), c.configRecommendPack_SpecialOffers01(), c.configRecommendPackItem_SpecialOffers01()};
    case 15: return {c.configRecommend_SpecialOffers02(), c.configRecommendPack_SpecialOffers02(), c.configRecommendPackItem_SpecialOffers02()};
    case 16: return {c.configRecommend_SpecialOffers03(), c.configRecommendPack_SpecialOffers03(), c.configRecommendPackItem_SpecialOffers03()};
    case 17: return {c.configRecommend_SpecialOffers04(), c.configRecommendPack_SpecialOffers04(), c.configRecommendPackItem_SpecialOffers04()};
    case 18: return {c.configRecommend_SpecialOffers05(), c.configRecommendPack_SpecialOffers05(), c.configRecommendPackItem_SpecialOffers05()};
    case 19:
      return {c.configRecommend_SpecialOffersFree(), c.configRecommendPack_SpecialOffersFree(),
              c.configRecommendPackItem_SpecialOffersFree()};
    case 20:
      return {c.configRecommend_SpecialOffersPaid(), c.configRecommendPack_SpecialOffersPaid(),
              c.configRecommendPackItem_SpecialOffersPaid()};
    case 21:
      return {c.configRecommend_MonkeyEvent(), c.configRecommendPack_MonkeyEvent(),
              c.configRecommendPackItem_MonkeyEvent()};
    case 22: return {c.configOfferBoost(), c.configOfferBoostPack(), c.configOfferBoostPackItem()};
    case 23: return {c.configPiggyBank(), c.configPiggyBankPack(), c.configPiggyBankPackItem()};
    case 24: return {c.configBattleChest(), c.configBattleChestPack(), c.configBattleChestPackItem()};
    case 25: return {c.configEventBattleChest(), c.configEventBattleChestPack(), c.configEventBattleChestPackItem()};
    case 26: return {c.configPvPMedal(), c.configPvPMedalPack(), c.configPvPMedalPackItem()};
    // An unknown type gets empty tables, not an error. The callers test the table they need before
    // using it: GetPromoRecommend then offers nothing, and AllPacksRecorded answers true because
    // there is nothing left to record.
    default: return {};
  }
}

}  // namespace VIrizuzu
