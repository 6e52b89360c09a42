// What a completed purchase grants: the first-purchase pack, the counters, the goods of its index
// (basic packs, daily and limited packs, offer packs, the pocket of gold, loot boxes, mod slots)
// or of the live event's product, then the finish.
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/MetaTables.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"
#include "game/events/EventGunTrial.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/mods/ModInventoryControl.h"
#include "game/store/PaymentController.h"
#include "game/store/PaymentNeighbours.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {

// The screens that count the event gun's pieces show the bought ones at once.
void ShowNewPieceCount() {
  // Neither screen need exist. Each lookup goes through null checks, so a purchase made with both
  // closed only changes the stored count.
  const GuiManager* gui = GuiManager::Existing();
  if (EventGunTrial* screen = gui ? gui->existingEventGunTrial() : nullptr) screen->UpdateData();
  ControlShop* shop = ExistingShop();
  if (ControlInfoItemShop* info = shop ? shop->ctrInfoItemShop.Get() : nullptr) info->UpdateStatusPiece();
}

// Offer families (the offer manager's TYPE values) the grant names.
enum Family : std::int32_t {
  STARTER = 1, PERMANENT = 3, SPECIALOFFERS = 6, SPEICAL_CASH = 7, SPECIALOFFERSFORM2 = 8, CHALLENGE = 10,
  SPECIALOFFERS00 = 13, SPECIALOFFERS05 = 18, SPECIALOFFERSFREE = 19, SPECIALOFFERSPAID = 20,
  ITEMOFFERS = 22, PIGGYBANK = 23, PVP_MEDAL = 26,
};

// The families whose packs ApplyPromoPack grants.
bool IsPromoFamily(std::int32_t type) {
  // Families 2, 12, 24 and 25 have no name in the enum but are accepted here. 6 and 8 are also
  // special families, and GrantSpecialOffer tests for those first, so a pending card of either
  // goes to ApplySpecialOffersPack.
  switch (type) {
    case 1: case 2: case 3: case 6: case 8: case 10: case 12: case 22: case 23: case 24: case 25: case 26: return true;
    default: return false;
  }
}

bool IsSpecialFamily(std::int32_t type) {
  // The range is inclusive and covers 13 to 20, so 14 to 17 count as special although the enum
  // does not name them.
  return type == SPECIALOFFERS || type == SPEICAL_CASH || type == SPECIALOFFERSFORM2 ||
         (type >= SPECIALOFFERS00 && type <= SPECIALOFFERSPAID);
}

// The offer pack of a purchase: its pack row and its promotion row, or why there is none.
struct OfferRow {
  // The two rows can be missing separately: `pack` without `promo` means the pack's promoType has
  // no promotion row. A set `promo` implies a set `pack`, so testing `promo` alone covers both.
  std::int32_t packIndex = -1;
  std::shared_ptr<RecommendPackRecord> pack;
  std::shared_ptr<RecommendRecord> promo;
};

// `packIndex` picks the card bought when its row sells `purchaseID`; else the first row that does.
OfferRow FindOffer(std::int32_t purchaseID, std::int32_t type, std::int32_t packIndex = -1) {
  OfferRow row;
  // Stands in when there is no HSystem or it has no offer services, so the lookup still has a
  // source of tables.
  static const OfferServices plain;
  const HSystem* sys = HSystem::instance();
  const OfferTables tables = sys && sys->offerServices ? sys->offerServices->GetConfigRecommendSet(type)
                                                       : plain.GetConfigRecommendSet(type);
  if (!tables.packs) return row;
  // The range check must come before the cast: 256 would wrap to 0 and pick a different card.
  const auto card = packIndex >= 0 && packIndex <= 255
                        ? tables.packs->GetConfigByIndex(static_cast<std::uint8_t>(packIndex)) : nullptr;
  // The hint counts only if that row sells this product. With packIndex 4 and purchaseID 19, a row
  // 4 that sells 18 is ignored and the table is searched for 19.
  row.packIndex = card && card->purchaseId == purchaseID ? packIndex : tables.packs->GetPackIndexByPurchaseID(purchaseID);
  // `packIndex` may hold an unusable value on this return, so callers test `pack` or `promo`
  // instead.
  if (row.packIndex < 0 || row.packIndex > 255) return row;
  row.pack = tables.packs->GetConfigByIndex(static_cast<std::uint8_t>(row.packIndex));
  if (row.pack && tables.promos) row.promo = tables.promos->GetConfigById(row.pack->promoType);
  return row;
}

// The offer family each offer-pack index sells in.
std::int32_t PromoFamilyOf(std::int32_t index) {
  // -1 marks an index that is not an offer pack. Indexes 25 to 32 fall in that gap because
  // GrantByIndex grants them by other means, and WhyNotGrantable uses the sign to skip the offer
  // lookup.
  switch (index) {
    case 17: return STARTER;
    case 18: case 19: case 20: return PERMANENT;
    case 21: case 22: return ITEMOFFERS;
    case 23: case 24: return PIGGYBANK;
    default: return index >= 33 && index <= 38 ? PVP_MEDAL : -1;
  }
}

std::shared_ptr<PackConfig> BasicRow(std::int32_t index) {
  // Null covers both a missing table and a missing row, so callers need one test.
  const auto table = ConfigManager::instance().configBasicGamePack();
  return table ? table->GetConfigByPaymentIdx(static_cast<std::int16_t>(index)) : nullptr;
}


// The known reward types of the live event's products.
bool KnownEventReward(std::string_view type) {
  // Keep this list in step with the branches of GrantEventProduct. A type listed here without a
  // branch there would pass WhyNotGrantable and then grant nothing.
  for (const char* known : {"SKIN1", "SKIN2", "X2TOKEN", "TOKEN", "EVT_TOKEN", "EVT_POINT", "BULLSEYE_TICKETS",
                            "GACHA_TICKETS", "GUN_PIECES"}) {
    if (type == known) return true;
  }
  return false;
}

void GiveGuns(HSystem& sys, const PromoPack& pack) {
  // A gun listed twice is processed twice, since the list is walked as it stands.
  for (const std::int32_t id : pack.listGunID) {
    sys.InventoryUpdate(id, DataPlayerDefault::Default_LevelGun);
    sys.AddBulletGun(id, HPPConst::numOfBullet);
  }
}

void GiveBoosts(HSystem& sys, const PromoPack& pack) {
  for (const PromoBoost& boost : pack.listBoost) sys.AddBoostItems(boost.type, boost.amount, false);
}

// Today's local midnight as a file time.
std::int64_t TodayAsFileTime() {
  const std::int64_t local = hm::Clock::LocalTicks();
  // The remainder is the time since local midnight. At 15:00 in a UTC+2 zone this leaves 00:00
  // local, and taking off the offset gives 22:00 UTC of the previous day, which is then converted
  // to a file time.
  const std::int64_t midnight = local - local % hm::kTicksPerDay;
  return hm::TicksToFileTime(midnight - hm::Clock::UtcOffsetTicks());
}

void RefreshOfferPanels(HSystem& sys) {
  PaymentNeighbours& n = PaymentNeighbours::Current();
  // The bank and the offer popup are rebuilt only while the map is in their state; the
  // login-reward dialog and the map button are handled in any state.
  if (sys.subMapState() == SubMapState::MAP_STATE_BANK) n.BankInitRecommendPack();
  if (sys.subMapState() == SubMapState::MAP_STATE_RECOMMENDPACK) n.InitRecommendPackPopup();
  n.HideLoginRewardDialog();
  n.CheckRecommendPackBtn();
}

}  // namespace

// ---- can it be granted? ----

bool PaymentController::GrantsOfferCard(std::int32_t family) { return IsPromoFamily(family) || IsSpecialFamily(family); }

std::string PaymentController::WhyNotGrantable(std::string_view productId) const {
  // An empty result means the purchase can be granted; other text is the reason it cannot. The
  // checks follow the same order as the grant (pending offer, index, event product), so a change
  // to either side needs the same change in the other. The id is trimmed as in ApplyPurchaseItem
  // so that both look up the same key.
  const std::string askIap = HUtil::TrimAppleStorePurchaseId(productId);
  const auto index = GrantIndexOf(askIap);
  if (!index) {
    // A product row with an unknown reward type is not refused yet: it falls through to the
    // dynamic products, just as in GrantEventProduct.
    if (const EventBundleIAPInfo* row = EventStoreProducts::GetIAPProduct(askIap); row && KnownEventReward(row->rewardType)) {
      return {};
    }
    if (const EventBundleIAPInfoLite* row = EventStoreProducts::GetIAPDynamicProduct(askIap)) {
      // The family is PERMANENT because GrantEventProduct applies dynamic products under it. The
      // promotion is tested because ApplyPromoPack needs both rows.
      return FindOffer(row->index, PERMANENT).promo ? std::string() : "the event pack " + std::to_string(row->index) + " has no row";
    }
    return "unknown product";
  }
  const std::int32_t i = *index;
  // A pending offer decides before the index ranges do, since the same index can be sold by a card
  // of another family. Index 18 is normally PERMANENT, but a pending card for 18 is looked up in
  // its own family.
  if (pendingOffer_.product == i) {
    return FindOffer(i, pendingOffer_.family, pendingOffer_.packIndex).pack
               ? std::string()
               : "no offer pack row sells index " + std::to_string(i);
  }
  if ((i >= 1 && i <= 16) && !BasicRow(i)) return "no bank pack row sells index " + std::to_string(i);
  if (const std::int32_t family = PromoFamilyOf(i); family >= 0 && !FindOffer(i, family).promo) {
    return "no offer pack row sells index " + std::to_string(i);
  }
  // A loot box needs its config row and a live manager.
  if (i >= 26 && i <= 29) {
    const auto boxes = ConfigManager::instance().configGLootBox();
    if (!boxes || !boxes->GetLootBoxByPaymentId(i) || !LootBoxManager::instance) {
      return "no loot box is sold as index " + std::to_string(i);
    }
  }
  if (i >= 30 && i <= 32 && !ModManager::Instance().CanUnlockSlotByPaying(i)) {
    return "no mod slot to unlock for index " + std::to_string(i);
  }
  // Index 25 gets here without a lookup, because GrantByIndex pays it a fixed amount of gold.
  return {};
}

// ---- the grant ----

void PaymentController::ApplyPurchaseItem(const PurchasedItem& item) {
  hm::LogInfo("PaymentController.ApplyPurchaseItem: " + item.Id);
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  // Cleared for each purchase. The grant steps raise it when they leave the saving to
  // FinishPurchase.
  reqSaveTheGame = false;
  if (sys->isAccountAllowCheat && !ConfigManager::instance().isLoadCheatConfig) {
    ConfigManager::instance().LoadAppleReviewCheatConfig();
  }
  DataNetworkTransfer::UserData& u = sys->userData;
  PaymentNeighbours& n = PaymentNeighbours::Current();
  // The bonus comes on top of the product bought. The flag is set only once a pack was paid, so a
  // player who has no pack yet keeps the bonus for a later purchase.
  if (!u.isFirstPurchase) {
    if (const auto pack = n.FirstPurchasePack()) {
      GiveGuns(*sys, *pack);
      sys->AddPayMoney(pack->goldAmount);
      sys->AddGameMoney(pack->cashAmount, -1);
      sys->UpdateAidKit(pack->aidKidAmount, false);
      sys->UpdateGrenades(pack->grenadeAmount, false);
      GiveBoosts(*sys, *pack);
      u.isFirstPurchase = true;
      n.HideFirstPurchasePackBtn();
    }
  }
  sys->purchasedCount += 1;
  // Each id is closed by a semicolon, so two purchases read "a;b;".
  sys->prevPurchased += item.Id + ";";
  u.boughtMoneyCount.push_back(GetRealCurrencies(item.Id));
  TutorialManager::PurchaseForEndTutorial();
  const std::string askIap = HUtil::TrimAppleStorePurchaseId(item.Id);
  if (const auto index = GrantIndexOf(askIap)) {
    // The pending offer is tried first. GrantSpecialOffer returns false when the product is not
    // the pending one, and only then do the index rules apply, so one purchase is not granted by
    // both.
    if (!GrantSpecialOffer(*index)) GrantByIndex(*index);
  } else {
    // Sends the product to GrantEventProduct below, whose `paid` step sets the flag again and
    // counts the purchase itself.
    isValidTransaction = false;
  }
  if (isValidTransaction) u.lifeIAPCounter += 1;
  else GrantEventProduct(askIap);
  FinishPurchase(item);
}

// `gold` chooses the currency and `score` is the spend to record. Limited and daily packs come
// through here too, with a score of 1, before their own bookkeeping.
void PaymentController::GrantBasicPack(std::int32_t index, bool gold, float score) {
  HSystem& sys = *HSystem::instance();
  if (const auto row = BasicRow(index)) {
    const std::int32_t amount = row->getValueWithStore(static_cast<std::int32_t>(ePaymentStore::GoogleStore));
    if (gold) {
      sys.AddPayMoney(amount);
      sys.IncreaseTrackingTotalGoldsReceive(amount);
    } else {
      sys.AddGameMoney(amount, -1);
      sys.IncreaseTrackingTotalCashesReceive(amount);
    }
  } else {
    hm::LogError("PaymentController: no bank pack row for index " + std::to_string(index));
  }
  sys.userData.purchasedmoney += score;
  // Called after the score is added, so the user type is worked out with this purchase included.
  sys.CalculatorUserType();
  reqSaveTheGame = true;
}

void PaymentController::GrantLimitedPack(std::int32_t index, bool gold) {
  GrantBasicPack(index, gold, 1);
  HSystem& sys = *HSystem::instance();
  // Counted before the bank is asked to check its limited packs, so the check sees this purchase.
  sys.userData.boughtLimitedPacks[index] += 1;
  PaymentNeighbours::Current().BankCheckLimitedPacks();
}

void PaymentController::GrantDailyPack(std::int32_t index, bool gold) {
  GrantBasicPack(index, gold, 1);
  HSystem& sys = *HSystem::instance();
  DataNetworkTransfer::UserData& u = sys.userData;
  // A new purchase replaces the pack's earlier record. The three maps share the pack index as key
  // and are rewritten together below.
  u.serverTimeStartDailyPacks.erase(index);
  u.localTimeStartDailyPacks.erase(index);
  u.localTimeLastDailyPacks.erase(index);
  // The bank's in-use state and the daily-pack dialog read the start.
  u.serverTimeStartDailyPacks[index] = hm::Clock::FileTimeUtc();
  const auto row = BasicRow(index);
  // Despite the map's name, this stores the row's paymentParam and not the current time; it is 0
  // when there is no row.
  u.localTimeStartDailyPacks[index] = row ? row->paymentParam : 0;
  // Midnight is stored rather than the moment of purchase, so two purchases on one local day give
  // the same value while the UTC offset stays the same.
  u.localTimeLastDailyPacks[index] = TodayAsFileTime();
  // Daily packs share this counter with the limited packs. The keys do not meet: 15 and 16 here,
  // 13 and 14 there.
  u.boughtLimitedPacks[index] += 1;
  PaymentNeighbours& n = PaymentNeighbours::Current();
  // Only the tab of the currency just bought is rebuilt, and only while the bank is showing.
  if (sys.subMapState() == SubMapState::MAP_STATE_BANK) gold ? n.BankInitGoldPack() : n.BankInitCashPack();
  n.BankCheckDailyPacks();
}

namespace {
constexpr float kPromoScore[] = {5, 20, 50, 3, 2, 2, 3, 30};   // 17 .. 24
constexpr float kMedalScore[] = {5, 10, 20, 30, 50, 100};     // 33 .. 38

// The spend score an offer pack's product adds (none for products that are not offer packs).
float OfferScore(std::int32_t index) {
  // The tables are offset by their first index: 19 reads kPromoScore[2], which is 50, and 35 reads
  // kMedalScore[2], which is 20. GrantByIndex and GrantSpecialOffer both use this, so a product
  // scores the same through either.
  if (index >= 17 && index <= 24) return kPromoScore[index - 17];
  if (index >= 33 && index <= 38) return kMedalScore[index - 33];
  return 0;
}
}  // namespace

void PaymentController::GrantByIndex(std::int32_t index) {
  HSystem& sys = *HSystem::instance();
  DataNetworkTransfer::UserData& u = sys.userData;
  // Slot 0 is padding so that gold packs 1 to 5 index directly. Cash packs 6 to 10 reuse the table
  // less 5: index 8 reads slot 3 and scores 30.
  static constexpr float kGoldScore[] = {0, 5, 10, 30, 50, 100};
  static constexpr float kBoxScore[] = {5, 10, 20, 50};                 // 26 .. 29
  // The ranges do not overlap, so the order of the branches does not matter. An index outside them
  // changes nothing.
  if (index >= 1 && index <= 5) {
    GrantBasicPack(index, true, kGoldScore[index]);
    sys.isPurchasedGold = true;
  } else if (index >= 6 && index <= 10) {
    GrantBasicPack(index, false, kGoldScore[index - 5]);
  } else if (index == 11 || index == 12) {
    // In the pairs 11/12, 13/14 and 15/16 the odd index pays gold and the even one cash.
    GrantBasicPack(index, index == 11, 20);
  } else if (index == 13 || index == 14) {
    GrantLimitedPack(index, index == 13);
  } else if (index == 15 || index == 16) {
    GrantDailyPack(index, index == 15);
  } else if (index >= 17 && index <= 24) {
    // The score goes in before ApplyPromoPack, because that call can save the profile and
    // recalculate the user type, and both should include it.
    u.purchasedmoney += OfferScore(index);
    ApplyPromoPack(index, PromoFamilyOf(index));
  } else if (index >= 33 && index <= 38) {
    u.purchasedmoney += OfferScore(index);
    ApplyPromoPack(index, PVP_MEDAL);
  } else if (index == 25) {
    sys.AddPayMoney(300);
    sys.IncreaseTrackingTotalGoldsReceive(300);
    u.purchasedmoney += 5;
    u.boughtPocketOfGold = true;
    sys.isGameResourceChanged = true;
    // This branch saves for itself: it does not raise reqSaveTheGame, so FinishPurchase would not
    // save on its account. The loot box and mod slot branches do the same.
    sys.SaveGameLocal(false);
    PaymentNeighbours::Current().CheckPocketOfGoldPopup();
  } else if (index >= 26 && index <= 29) {
    u.purchasedmoney += kBoxScore[index - 26];
    LootBoxOpeningUI* ui = LootBoxOpeningUI::Get();
    // No goods are added here; the box is handed to the opening screen by its payment index. A
    // missing screen or a refused Show is logged.
    if (!ui || !ui->Show(index, true, true)) {
      hm::LogError("PaymentController: the loot box of index " + std::to_string(index) + " did not open");
    }
    sys.isGameResourceChanged = true;
    sys.SaveGameLocal(false);
  } else if (index >= 30 && index <= 32) {
    // The open mod screen shows the slot opened; without it the manager opens it alone.
    ModInventoryControl* screen = ModInventoryControl::Existing();
    if (ModInventoryPopup* popup = screen ? screen->popup.Get() : nullptr) popup->OnFinishUnlockSlotByPaying(index);
    else ModManager::Instance().OnFinishUnlockSlotByPaying(index);
    sys.isGameResourceChanged = true;
    sys.SaveGameLocal(false);
  }
}

void PaymentController::GrantEventProduct(std::string_view askIap) {
  HSystem& sys = *HSystem::instance();
  DataNetworkTransfer::UserData& u = sys.userData;
  const EventBundleIAPInfo* row = EventStoreProducts::GetIAPProduct(askIap);
  // Products without a usable reward row may still be dynamic ones, whose index is a purchase id
  // sold by a pack of the PERMANENT family.
  if (!row || !KnownEventReward(row->rewardType)) {
    if (const EventBundleIAPInfoLite* dynamic = EventStoreProducts::GetIAPDynamicProduct(askIap)) {
      ApplyPromoPack(dynamic->index, PERMANENT);
    } else {
      hm::LogError("PaymentController: nothing is sold as " + std::string(askIap));
    }
    return;
  }
  // The bookkeeping shared by the reward branches, each of which calls it once after handing over
  // its goods. It raises the life counter itself because ApplyPurchaseItem skips that for products
  // without an index.
  const auto paid = [&] {
    // The added cent rounds up prices ending in .99: 4.99 is recorded as 5.00.
    u.purchasedmoney += row->price + 0.01f;
    reqSaveTheGame = true;
    sys.isGameResourceChanged = true;
    isValidTransaction = true;
    u.lifeIAPCounter += 1;
  };
  const std::string& type = row->rewardType;
  if (type == "SKIN1" || type == "SKIN2") {
    // One flag picks the gun, its skin and the number recorded as purchased (0 for SKIN1, 1 for
    // SKIN2), so the three stay matched.
    const bool farm = type == "SKIN1";
    sys.UnlockGunByEvent(farm ? EventStoreProducts::eventFarmGun : EventStoreProducts::eventPayGun,
                         farm ? EventStoreProducts::eventFarmSkinId : EventStoreProducts::eventPaySkinId);
    paid();
    u.isLazyEventPaidUser = true;
    u.skinPackListPurchased.push_back(farm ? 0 : 1);
    RefreshOfferPanels(sys);
  } else if (type == "X2TOKEN") {
    u.havex2Token = true;
    paid();
    u.isLazyEventPaidUser = true;
    RefreshOfferPanels(sys);
  } else if (type == "TOKEN") {
    sys.AddLazyEventTokens(row->rewardValue, true);
    paid();
    u.isLazyEventPaidUser = true;
  } else if (type == "EVT_TOKEN") {
    sys.AddMonkeyEventTiketsFromIAP(row->rewardValue, true);
    paid();
  } else if (type == "EVT_POINT") {
    sys.AddMonkeyEventTokensFromIAP(row->rewardValue, true);
    paid();
  } else if (type == "BULLSEYE_TICKETS" || type == "GACHA_TICKETS") {
    // Both ticket types share one call and differ only in the last argument, which tells them
    // apart.
    sys.AddMonkeyEventGachaTicketFromIAP(row->rewardValue, type == "BULLSEYE_TICKETS" ? 4 : 3);
    paid();
  } else if (type == "GUN_PIECES") {
    if (SkinData* skins = u.gunSkinData.find(EventStoreProducts::monkeyEventGunName)) {
      // Adds to the pieces already held for that skin. This needs an existing skin record for the
      // gun; none is created here.
      skins->PartInfo[EventStoreProducts::monkeyEventSkinId] += row->rewardValue;
    } else {
      hm::LogError("PaymentController: no skin record for " + EventStoreProducts::monkeyEventGunName);
    }
    paid();
    // Comes after the count has changed, otherwise the open screens would redraw the old number.
    ShowNewPieceCount();
  }
}

void PaymentController::FinishPurchase(const PurchasedItem& item) {
  HSystem& sys = *HSystem::instance();
  LogFirstPurchase();
  lastpackSameSession = lastpackPurchase = lastpackSameDay = item.Id;
  SaveValueForTracking();
  // A restore puts the success box off through a routine, while an ordinary purchase shows it at
  // once.
  if (waitingRestorePurchase) {
    sys.isUsedRestoreNonConsumablePurchaseInThisDevice = true;
    StartRoutine(ScheduleShowPopupSuccess(5));
  } else {
    ShowPopUpSuccessPurchase();
  }
  // Skipped when no grant step asked for it, as with branches that have already saved. The changed
  // flag is raised before the save, as at the other saves here.
  if (reqSaveTheGame) {
    sys.isGameResourceChanged = true;
    sys.SaveGame();
  }
  // The soft pause is lifted before ResumeGame is called.
  sys.isSoftPauseGame = false;
  sys.ResumeGame();
  PaymentNeighbours::Current().HideShortfallDialog();
}

// ---- offer packs ----

void PaymentController::ApplyPromoPack(std::int32_t purchaseID, std::int32_t type, std::int32_t packIndex) {
  hm::LogInfo("PaymentController.ApplyPromoPack: " + std::to_string(purchaseID) + " " + std::to_string(type));
  HSystem* sys = HSystem::instance();
  if (!sys || !IsPromoFamily(type)) return;
  const OfferRow offer = FindOffer(purchaseID, type, packIndex);
  // Both rows are needed: the pack row leads to the goods, and the promotion's id is what the
  // purchase is recorded under.
  if (!offer.pack || !offer.promo) {
    hm::LogError("PaymentController: no offer pack of family " + std::to_string(type) + " sells " +
                 std::to_string(purchaseID));
    return;
  }
  // The contents are read before OnPackPurchased changes the record of bought packs, and kept in a
  // local copy for the rest of the grant.
  const PromoPack pack = sys->GetPromoPackItemsByPackID(offer.packIndex, type);
  PaymentNeighbours& n = PaymentNeighbours::Current();
  // The last argument is true for families 8 and 10, and the default neighbour then does not
  // record the pack as bought in its promotion.
  n.OnPackPurchased(offer.promo->id, offer.packIndex, type, type == SPECIALOFFERSFORM2 || type == CHALLENGE);
  // Every kind of content has to be tested here. A new kind left out of the condition would make a
  // pack holding nothing else count as empty.
  if (pack.listGunID.empty() && pack.listSkin.empty() && pack.listSkinOnly.empty() && pack.listBoost.empty() &&
      pack.goldAmount == 0 && pack.cashAmount == 0 && pack.medalAmount == 0 && pack.grenadeAmount == 0 &&
      pack.aidKidAmount == 0) {
    hm::LogWarning("PaymentController: offer pack " + std::to_string(offer.packIndex) + " holds nothing");
    return;
  }
  GiveGuns(*sys, pack);
  // Each gun name maps to a list of skins, so a gun with two skins leads to two unlock calls.
  for (const auto& [gun, skins] : pack.listSkin) {
    for (const std::int32_t skin : skins) sys->UnlockGunByEvent(std::string_view(gun), skin);
  }
  for (const auto& [gun, skins] : pack.listSkinOnly) {
    for (const std::int32_t skin : skins) sys->UnlockGunSkinOnly(gun, skin);
  }
  // Set only when the pack holds gold; a pack without any leaves an earlier true in place.
  if (pack.goldAmount > 0) sys->isPurchasedGold = true;
  sys->AddPayMoney(pack.goldAmount);
  sys->AddGameMoney(pack.cashAmount, -1);
  sys->AddPvPMedal(pack.medalAmount);
  sys->UpdateAidKit(pack.aidKidAmount, false);
  sys->UpdateGrenades(pack.grenadeAmount, false);
  sys->IncreaseTrackingTotalGoldsReceive(pack.goldAmount);
  sys->IncreaseTrackingTotalCashesReceive(pack.cashAmount);
  sys->IncreaseTrackingTotalGrenadesReceive(pack.grenadeAmount);
  sys->IncreaseTrackingTotalAidKitReceive(pack.aidKidAmount);
  GiveBoosts(*sys, pack);
  DataNetworkTransfer::UserData& u = sys->userData;
  // Must follow OnPackPurchased, so that the pack just recorded counts towards having bought the
  // whole promotion.
  if (sys->IsBoughtAllPackInPromoType(offer.promo->id, type)) u.setCurPromoRepeat(offer.promo->repeat);
  if (type == PIGGYBANK) {
    // Buying the piggy bank moves it up one level and starts its steps again from 0, with the
    // purchase time noted.
    u.piggyBank_PigLevel += 1;
    u.piggyBank_CurStep = 0;
    u.piggyBank_BuyingTime = hm::Clock::LocalTicks();
    n.HidePiggyBank();
  } else if (type == STARTER) {
    // The dialog's card is the pack just bought: left open, its Buy would sell the pack again.
    n.HidePromoPackDialog();
    if (offer.promo->id == u.curPromo()) {
      // Applies when the promotion is the current one and has no starter pack left to recommend,
      // so there is nothing more to wait for.
      if (sys->GetPromoRecommend(offer.pack->promoType, STARTER).empty()) {
        // Both times are moved back by the promotion's life plus its delay, so that both periods
        // have already run out. The factor turns seconds into 100-nanosecond ticks: 3600 plus 1800
        // seconds becomes 54,000,000,000 ticks, or 90 minutes.
        const std::int64_t back = (offer.promo->lifeTime() + offer.promo->delayTime) * 10'000'000;
        u.lastTimeOpenPromoPack = u.lastTimeWaitPromoPack = hm::Clock::LocalTicks() - back;
        sys->CalculatorUserType();
        n.ActiveTriggerPromo();
      }
    }
  } else {
    n.HidePromoPackDialog();
  }
  if (sys->subMapState() == SubMapState::MAP_STATE_BANK || n.BankPreviousSubStateIsLazyEvent()) n.BankInitRecommendPack();
  if (sys->subMapState() == SubMapState::MAP_STATE_RECOMMENDPACK) n.InitRecommendPackPopup();
  if (n.IsShortfallDialogOpen()) n.HideShortfallDialog();
  n.CheckRecommendPackBtn();
  // OnPackPurchased saved before the goods were added, so a second save is requested for
  // FinishPurchase to make.
  reqSaveTheGame = true;
}

void PaymentController::ApplySpecialOffersPack(std::int32_t purchaseID, std::int32_t type) {
  HSystem* sys = HSystem::instance();
  PaymentNeighbours& n = PaymentNeighbours::Current();
  if (sys && IsSpecialFamily(type)) {
    // No card index is passed, so the first row selling the product is used. Unlike
    // ApplyPromoPack, this needs only the pack row, not the promotion.
    const OfferRow offer = FindOffer(purchaseID, type);
    const PromoPack pack = offer.pack ? sys->GetPromoPackItemsByPackID(offer.packIndex, type) : PromoPack{};
    if (offer.pack) {
      GiveGuns(*sys, pack);
      if (pack.goldAmount > 0) sys->isPurchasedGold = true;
      sys->AddPayMoney(pack.goldAmount);
      sys->AddGameMoney(pack.cashAmount, -1);
      sys->UpdateAidKit(pack.aidKidAmount, false);
      sys->UpdateGrenades(pack.grenadeAmount, false);
      sys->IncreaseTrackingTotalGoldsReceive(pack.goldAmount);
      sys->IncreaseTrackingTotalCashesReceive(pack.cashAmount);
      sys->IncreaseTrackingTotalGrenadesReceive(pack.grenadeAmount);
      sys->IncreaseTrackingTotalAidKitReceive(pack.aidKidAmount);
      GiveBoosts(*sys, pack);
      if (type == SPECIALOFFERS || type == SPECIALOFFERSFORM2) {
        if (sys->subMapState() == SubMapState::MAP_STATE_BANK) n.BankInitRecommendPack();
        if (sys->subMapState() == SubMapState::MAP_STATE_RECOMMENDPACK) n.InitRecommendPackPopup();
      } else if (type == SPEICAL_CASH) {
        sys->ResetHistorySpecialCashPack();
        n.HideShortfallDialog();
        // The default neighbour reports tab -1, so this rebuild happens only with an installed one
        // whose current tab is 2.
        if (sys->subMapState() == SubMapState::MAP_STATE_BANK && n.BankCurrentTab() == 2) n.BankInitCashPack();
      }
      reqSaveTheGame = true;
    }
  }
  // Outside the conditions on purpose of order: the dialogs close whether or not a pack was found.
  n.HideSpecialOfferDialogs();
}

bool PaymentController::GrantSpecialOffer(std::int32_t index) {
  // Copied because SetPendingOffer overwrites the member while its family and pack index are still
  // needed.
  const PendingOffer offer = pendingOffer_;
  // A different product leaves the pending offer in place. With 18 pending, buying index 3 returns
  // false and is granted by GrantByIndex.
  if (offer.product != index) return false;
  // Cleared before granting, so the offer is used once; a later purchase of the same index follows
  // the ordinary index rules unless a new offer is set.
  SetPendingOffer(-1, -1, -1);
  if (!IsSpecialFamily(offer.family)) {
    // A card of an offer family (starter, trigger, challenge, ...): its own pack, its product's score.
    HSystem::instance()->userData.purchasedmoney += OfferScore(index);
    ApplyPromoPack(index, offer.family, offer.packIndex);
    return true;
  }
  // The first offer of the special-offer family is the small one, the next the normal one.
  if (offer.family == SPECIALOFFERS) {
    const OfferRow row = FindOffer(index, offer.family);
    // promoType 0 marks the small offer. A missing row takes the normal path, where
    // ApplySpecialOffersPack finds no pack either.
    if (row.pack && row.pack->promoType == 0) ProcessForSpecialOfferSmall(index, offer.family);
    else ProcessForSpecialOfferNormal(index, offer.family);
  } else {
    ApplySpecialOffersPack(index, offer.family);
  }
  return true;
}

void PaymentController::ProcessForSpecialOfferSmall(std::int32_t purchaseID, std::int32_t type) {
  if (HSystem* sys = HSystem::instance()) {
    sys->userData.isBoughtCurrentSpeicalOfferPack1 = true;
    PaymentNeighbours& n = PaymentNeighbours::Current();
    if (n.IsRunningPopupSpecialOffer()) {
      // The popup is cancelled once both offers are bought. After the small one alone the current
      // id becomes 1; buying the normal one next finds the first flag set, cancels the popup and
      // puts the id back to -1.
      if (sys->userData.isBoughtCurrentSpeicalOfferPack2) n.CancelPopupSpecialOfferRunning();
      else specialOfferCurrentId = 1;
    }
  }
  ApplySpecialOffersPack(purchaseID, type);
}

void PaymentController::ProcessForSpecialOfferNormal(std::int32_t purchaseID, std::int32_t type) {
  if (HSystem* sys = HSystem::instance()) {
    // The flag is set before the pack is applied, so the save requested by ApplySpecialOffersPack
    // includes it.
    sys->userData.isBoughtCurrentSpeicalOfferPack2 = true;
    PaymentNeighbours& n = PaymentNeighbours::Current();
    if (n.IsRunningPopupSpecialOffer() && sys->userData.isBoughtCurrentSpeicalOfferPack1) {
      n.CancelPopupSpecialOfferRunning();
    }
  }
  specialOfferCurrentId = -1;
  ApplySpecialOffersPack(purchaseID, type);
}

// ---- the neighbours' defaults ----

void PaymentNeighbours::OnPackPurchased(std::int32_t packID, std::int32_t packIndex, std::int32_t type,
                                        bool isForSpecialOffer) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  // A special offer skips the record of bought packs, but the profile is still marked changed and
  // saved.
  if (!isForSpecialOffer) sys->SetBoughtPackInPromoType(packID, packIndex, type);
  sys->isGameResourceChanged = true;
  sys->SaveGame();
}

// Only the bonus the first-purchase dialog built is paid: a player never shown it gets none.
std::optional<PromoPack> PaymentNeighbours::FirstPurchasePack() const {
  const HSystem* sys = HSystem::instance();
  // Empty when there is no HSystem or no pack has been built; ApplyPurchaseItem then leaves the
  // first-purchase flag alone.
  return sys ? sys->firstPurchasePack : std::nullopt;
}

namespace {
PaymentNeighbours*& InstalledNeighbours() {
  // A function-local static is ready at its first use, whatever order other statics are set up in.
  // It is returned by reference so that Install can write through it.
  static PaymentNeighbours* neighbours = nullptr;
  return neighbours;
}
}  // namespace

PaymentNeighbours& PaymentNeighbours::Current() {
  static PaymentNeighbours fallback;
  PaymentNeighbours* installed = InstalledNeighbours();
  // Ask again for each use rather than keeping the reference: a later Install changes which object
  // answers.
  return installed ? *installed : fallback;
}

// The caller keeps ownership, so it must install null or another object before destroying this
// one, or Current would return a dangling reference.
void PaymentNeighbours::Install(PaymentNeighbours* neighbours) { InstalledNeighbours() = neighbours; }

bool PaymentNeighbours::IsDefault() { return InstalledNeighbours() == nullptr; }

}  // namespace VIrizuzu
