// The one-time gun offer from the region map's side and the popup's: pricing and the statuses that
// rule an offer out, the popup's variants, buying and declining, the lost-battle boost offer, the
// season end notices, the alias and the doors into world ops and PvP; the timed gun and boost
// sales and the lobby's boost sale after a spent no-reload trial.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/ads/AdManager.h"
#include "game/bank/DialogNotEnough.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/config/GLootBoxConfig.h"
#include "game/map/MapScreens.h"
#include "game/offers/sales/RecommendGunPopup.h"
#include "game/offers/sales/RegionGunOffer.h"
#include "game/offers/sales/SaleScreens.h"
#include "game/offers/sales/LobbySales.h"
#include "game/offers/sales/SaleSetup.h"
#include "game/offers/sales/FreeGold.h"
#include "game/config/MetaTables.h"
#include "engine/ui/Button.h"
#include "game/config/ConfigPacks.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/bank/BankSetup.h"
#include "support/LogCapture.h"
#include "tests/game/ads/FakeAdNetwork.h"
#include "tests/game/map/RegionMapFixture.h"

namespace VIrizuzu::test {
namespace {

using POPUP = PopupController::POPUP_NAME;

// Weapon ids. The two rifles share a type, and the later one has the higher unlock price, which is
// how owning it can rule out an offer for the earlier one.
constexpr int kOwned = 1, kRifle = 5, kLaterRifle = 7, kCashGun = 9, kFree = 11;

// Writes a weapon row with its two prices: priceUnlock is paid in gold and price in cash, and 0
// means the gun isn't sold for that currency.
Cells Gun(int id, int type, int priceUnlock, int price) {
  Cells row = WeaponRow(id, 1, "G" + std::to_string(id), type);
  row["priceUnlock"] = std::to_string(priceUnlock);
  row["price"] = std::to_string(price);
  return row;
}

// Sets up the region map with five guns, of which the player owns one. Tests put an offer in the
// save data with Offer, call Open so the map prices and queues it, then work the popup through
// OpenQueuedOffer.
class GunSaleTest : public RegionMapTest {
 protected:
  GunSaleTest() {
    RegisterSaleComponents();
    RegisterBankComponents();
    InstallFreeGoldHooks(sys());
    ServeWeapons({Gun(kOwned, 0, 0, 0), Gun(kRifle, 1, 1000, 0), Gun(kLaterRifle, 1, 3000, 0),
                  Gun(kCashGun, 2, 0, 2000), Gun(kFree, 2, 0, 0)});
    // The rifle's clip size is set here because buying it gives ten clips, which a test checks as
    // 300 rounds.
    ServeCombat({CombatRow(kOwned), CombatRow(kRifle, {{"maxClip", "30"}}), CombatRow(kLaterRifle),
                 CombatRow(kCashGun), CombatRow(kFree)});
    Rebind(sys());
    sys().UnlockItemGun(kOwned);
    sys().InventoryUpdate(kOwned, 0);
    // The popup queue is a single shared object: an existing one is used, and another is created
    // only if there is none.
    popups = PopupController::Instance();
    if (!popups) popups = harness.Create("Popups")->AddComponent<PopupController>();
  }

  // Writes the offer straight into the save data, skipping the region win that normally makes it.
  // The default id is the one a win of region 1's main mission 3 produces.
  void Offer(int gun, int priceType, float rate1, float rate2, const std::string& id = "100110001003") {
    RecommendGunInfo offer;
    offer.id = id;
    offer.gunId = gun;
    offer.priceType = priceType;
    offer.offerRate1 = rate1;
    offer.offerRate2 = rate2;
    sys().userData.recommendGunInfo = offer;
  }
  // Counts queued entries by popup name only; a trial sale has the same name as a recommended gun
  // and is counted too.
  int Queued(POPUP name) const {
    int n = 0;
    for (const auto& p : popups->PopupList_RegionMap) n += p.PopupName == name;
    return n;
  }
  // Opens the queued gun offer as the queue would.
  RecommendGunPopup& OpenQueuedOffer() {
    for (const auto& p : popups->PopupList_RegionMap) {
      if (p.PopupName == POPUP::RECOMMENDGUN) p.Open();
    }
    RecommendGunController* controller = RecommendGunController::Of(*gui);
    // The popup exists only after the queued entry has been opened, so a missing one is reported
    // here before it is dereferenced.
    EXPECT_TRUE(controller->recommandGunPopup);
    return *controller->recommandGunPopup;
  }
  // Answers the message box that is open at the moment; all questions share that one box.
  static void Yes() { HMessageBox::instance()->OnBtnYes(); }
  static std::string Text(const hm::Ref<hm::UILabel>& l) { return l ? l->text() : "<none>"; }

  PopupController* popups = nullptr;
};

TEST_F(GunSaleTest, TheRegionMapPricesTheOfferOrRecordsWhyItIsNotOffered) {
  struct Case {
    const char* what;
    int gun, priceType;
    float rate1, rate2;
    int gold, cash;
    bool ownLaterRifle;
    int status;  // -1: queued
    float rate;
    int price;
  };
  // The rifle costs 1000, so rates of 20 and 40 give 800 and 600. The first price the player can't
  // yet pay is offered. Status 3 means both are already covered, 2 that a later gun of the type is
  // owned, and 4 that the gun has no price in that currency. A rate of 150 would give -500, so the
  // second rate is taken.
  const Case cases[] = {
      {"700 gold is below 800", kRifle, 1, 20, 40, 700, 0, false, -1, 20, 800},
      {"900 gold covers 800 and 600", kRifle, 1, 20, 40, 900, 0, false, 3, 0, 0},
      {"700 gold between the two prices: the second rate", kRifle, 1, 40, 20, 700, 0, false, -1, 20, 800},
      {"a later rifle owned", kRifle, 1, 20, 40, 0, 0, true, 2, 0, 0},
      {"no gold price", kCashGun, 1, 20, 40, 0, 0, false, 4, 0, 0},
      {"no price at all", kFree, 2, 20, 40, 0, 0, false, 4, 0, 0},
      {"cash priced", kCashGun, 2, 20, 40, 0, 1000, false, -1, 20, 1600},
      {"a rate above 100 never pays the player", kRifle, 1, 150, 40, 500, 0, false, -1, 40, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a clean start: a status recorded by the one before would stop the map from
    // looking at the offer again.
    popups->PopupList_RegionMap.clear();
    sys().userData.recommendGunStatus.clear();
    sys().payMoney(c.gold);
    sys().gameMoney(c.cash);
    // The case with the later rifle leaves it in the inventory, so it is taken out before every
    // case.
    sys().userData.inventory.erase(kLaterRifle);
    if (c.ownLaterRifle) sys().InventoryUpdate(kLaterRifle, 0);
    Offer(c.gun, c.priceType, c.rate1, c.rate2);
    RegionMap& map = Open();
    const auto& statuses = sys().userData.recommendGunStatus;
    if (c.status == -1) {
      EXPECT_FALSE(statuses.contains("100110001003"));
      ASSERT_EQ(Queued(POPUP::RECOMMENDGUN), 1);
      // The price is already on the controller once the offer is queued, before the popup has been
      // opened.
      const GunOfferPrice price = RecommendGunController::Of(*gui)->profileOfferPrice;
      EXPECT_FLOAT_EQ(price.offerRate, c.rate);
      EXPECT_EQ(price.offerPrice, c.price);
    } else {
      EXPECT_EQ(Queued(POPUP::RECOMMENDGUN), 0);
      ASSERT_TRUE(statuses.contains("100110001003"));
      EXPECT_EQ(*statuses.find("100110001003"), c.status);
    }
    map.Hide();
  }
  // An offer with a status is never looked at again.
  popups->PopupList_RegionMap.clear();
  sys().userData.recommendGunStatus.insert_or_assign("100110001003", 1);
  // With no gold the offer would be priced and queued, so only the recorded status can keep it
  // out.
  sys().payMoney(0);
  Open();
  EXPECT_EQ(Queued(POPUP::RECOMMENDGUN), 0);
}

// A won trial's gun goes on sale when the region map opens, once the visit has no other gun offer,
// and never for a gun the player owns.
TEST_F(GunSaleTest, TheRegionMapOffersAWonTrialsGunOneGunOfferAVisit) {
  // Tells a trial sale from a recommended gun by its parameters, since both are queued under one
  // name. The pointer form of any_cast gives null on another type instead of throwing, so foreign
  // entries are simply not counted.
  const auto trialSales = [this] {
    int n = 0;
    for (const auto& p : popups->PopupList_RegionMap) {
      const auto* kind = p.Parameters.empty() ? nullptr : std::any_cast<SaleOffGunType>(&p.Parameters[0]);
      const auto* gun = p.Parameters.size() > 1 ? std::any_cast<std::int32_t>(&p.Parameters[1]) : nullptr;
      n += p.PopupName == POPUP::RECOMMENDGUN && kind && *kind == SaleOffGunType::GUN_TRIAL_SALE_OFF && gun &&
           *gun == kRifle;
    }
    return n;
  };
  sys().SaleOffTrialGunId = kRifle;
  Open().Hide();
  EXPECT_EQ(trialSales(), 1);

  popups->PopupList_RegionMap.clear();
  // The later rifle at 20 off costs 2400, more than 700, so the recommended offer qualifies and
  // takes the visit's only place.
  sys().payMoney(700);
  Offer(kLaterRifle, 1, 20, 40);
  Open().Hide();
  EXPECT_EQ(Queued(POPUP::RECOMMENDGUN), 1);
  EXPECT_EQ(trialSales(), 0) << "behind the recommended gun, for the next visit";

  popups->PopupList_RegionMap.clear();
  // The recommended offer is ruled out by a status as well, so the empty queue can only mean that
  // the trial sale was refused because the rifle is owned.
  sys().userData.recommendGunStatus.insert_or_assign("100110001003", 1);
  sys().InventoryUpdate(kRifle, 0);
  Open().Hide();
  EXPECT_EQ(Queued(POPUP::RECOMMENDGUN), 0) << "owned since";
}

TEST_F(GunSaleTest, ARegionWinMakesTheOfferFromTheTableAndRegionOneSpecialTwoAsksForARating) {
  // Rows 1 to 3 all match region 1, main mission 3, and name the rifle, the later rifle and the
  // owned gun. Row 4 belongs to a special mission.
  UseTableText<ConfigRecommendGun>("recommendgun",
                                   "id\tregionId\tmissionType\tmissionId\tgunImage\tpriceType\tofferRate1\tofferRate2\n"
                                   "1\t1\t0\t3\tG5\t1\t20\t35\n2\t1\t0\t3\tG7\t2\t10\t30\n3\t1\t0\t3\tG1\t1\t5\t6\n"
                                   "4\t1\t1\t2\tG5\t1\t20\t35\n");
  // The last matching row is skipped because G1 is owned, leaving G7. The stored text is the id,
  // the gun, the price type and the two rates.
  RegionGunOffer::OnRegionWin(sys(), 1, M::Main, 3);
  ASSERT_TRUE(sys().userData.recommendGunInfo);
  // The last matching row of a gun the player lacks wins (G1 is owned).
  EXPECT_EQ(sys().userData.recommendGunInfo->ToStringData(), "100110001003|7|2|10|30");
  RegionGunOffer::OnRegionWin(sys(), 1, M::Main, 4);
  EXPECT_FALSE(sys().userData.recommendGunInfo) << "a win without a row drops the offer";

  // Both flags are cleared first, so a raised isShowRate can only come from this win.
  sys().userData.isRate5OK = false;
  sys().isShowRate = false;
  RegionGunOffer::OnRegionWin(sys(), 1, M::Special, 2);
  EXPECT_TRUE(sys().isShowRate);
  // The id is made of 1000 plus the region, the mission type and the mission: 1001, 1001 and 1002
  // here, against 1001, 1000 and 1003 for main mission 3.
  EXPECT_EQ(sys().userData.recommendGunInfo->id, "100110011002");
}

TEST_F(GunSaleTest, BuyingTheGunTakesThePriceGivesTenClipsAndClosesWithoutAQuestion) {
  // 12.5 off 1000 is 875, and 700 gold is short of it, which makes the map queue the offer.
  sys().payMoney(700);
  Offer(kRifle, 1, 12.5f, 40);
  Open();
  RecommendGunPopup& popup = OpenQueuedOffer();
  ASSERT_TRUE(popup.sceneObject()->activeSelf());
  EXPECT_EQ(Text(popup.title), "ONE TIME SPECIAL OFFER");
  EXPECT_EQ(Text(popup.saleOffRate), "SALE 12% OFF") << "12.5 rounds to the even 12";
  EXPECT_EQ(Text(popup.fakePrice), "1,000");
  EXPECT_EQ(Text(popup.realPrice), "875");
  EXPECT_TRUE(popup.goldIcon->sceneObject()->activeSelf());
  EXPECT_FALSE(popup.cashIcon->sceneObject()->activeSelf());

  // Short of gold: the shortfall dialog, no question, the offer stays.
  popup.Buy_OnClick();
  // Being short is noticed at the tap, before any question, and leaves both the gold and the offer
  // as they were.
  EXPECT_FALSE(HMessageBox::instance()->isMessageBoxShowing);
  EXPECT_TRUE(popup.OfferStands());
  EXPECT_EQ(sys().payMoney(), 700);

  sys().payMoney(1000);
  popup.Buy_OnClick();
  ASSERT_TRUE(HMessageBox::instance()->isMessageBoxShowing);
  Yes();
  // 1000 - 875 = 125.
  EXPECT_EQ(sys().payMoney(), 125);
  EXPECT_TRUE(sys().CheckHaveGun(kRifle));
  // Ten clips of 30 rounds.
  EXPECT_EQ(sys().userData.ammoInventory[kRifle], 300);
  // Status 0 records a purchase and 1 a decline; either one keeps the offer from being made again.
  EXPECT_EQ(*sys().userData.recommendGunStatus.find("100110001003"), 0);
  EXPECT_FALSE(sys().userData.recommendGunInfo) << "the offer is dropped";
  EXPECT_EQ(Text(popup.title), "CONGRATULATIONS!");
  // After the purchase the same popup stays open, with the buy button replaced by the equip
  // button.
  EXPECT_TRUE(popup.equipBtn->activeSelf());
  EXPECT_FALSE(popup.buyBtn->activeSelf());

  // The offer is settled by now, so equipping closes the popup directly, without the question a
  // close before buying would ask.
  popup.Equip_OnClick();
  EXPECT_EQ(*sys().userData.equipedItems.find(0), kRifle);
  EXPECT_FALSE(popup.sceneObject()->activeSelf());
}

TEST_F(GunSaleTest, TheGunIsGrantedOnlyWhenItsPriceIsTakenAtYes) {
  sys().payMoney(700);
  Offer(kRifle, 1, 20, 40);
  Open();
  RecommendGunPopup& popup = OpenQueuedOffer();
  // 700 gold was needed to have the offer queued at 800; with exactly 800 the tap gets past the
  // price check to the question.
  sys().payMoney(800);
  popup.Buy_OnClick();
  ASSERT_TRUE(HMessageBox::instance()->isMessageBoxShowing);
  sys().payMoney(100);  // spent elsewhere while the question is open
  // The gold is checked again at the yes: 100 is less than 800, so nothing is taken or given and
  // the offer remains open.
  Yes();
  EXPECT_FALSE(sys().CheckHaveGun(kRifle));
  EXPECT_EQ(sys().payMoney(), 100);
  EXPECT_TRUE(popup.OfferStands());

  // A price of 0 (a rate of 100) hands nothing out for a spend that never happened.
  RecommendGunController::Of(*gui)->profileOfferPrice.offerPrice = 0;
  // 100 gold is more than enough for a price of 0, so being short isn't what withholds the gun; a
  // price of 0 must itself be refused.
  popup.Buy_OnClick();
  Yes();
  EXPECT_FALSE(sys().CheckHaveGun(kRifle));
}

// The X and the back key alike ask first; only Yes drops the offer.
TEST_F(GunSaleTest, ClosingBeforeBuyingAsksAndYesRecordsTheDecline) {
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "back key" : "X");
    sys().payMoney(0);
    // The first pass records a decline under the same id, and without this the second Open would
    // not queue the offer.
    sys().userData.recommendGunStatus.clear();
    Offer(kRifle, 1, 13.5f, 40);
    Open();
    RecommendGunPopup& popup = OpenQueuedOffer();
    // 13.5 is shown as 14 while 12.5 is shown as 12: halves go to the even neighbour.
    EXPECT_EQ(Text(popup.saleOffRate), "SALE 14% OFF");
    if (byBackKey) {
      harness.Step();
      // Sends Escape through the input system, with the lambda stepping the world, so the key
      // takes the same route as in play.
      hm::InputFeed(harness.world(), [this] { harness.Step(); }).PressKey(hm::KeyCode::Escape);
    } else {
      popup.Cancel_OnClick();
    }
    ASSERT_TRUE(HMessageBox::instance()->isMessageBoxShowing);
    // The popup stays up behind the question, since a no must leave the player with the offer.
    EXPECT_TRUE(popup.sceneObject()->activeSelf());
    Yes();
    EXPECT_EQ(*sys().userData.recommendGunStatus.find("100110001003"), 1);
    EXPECT_FALSE(sys().userData.recommendGunInfo);
    EXPECT_FALSE(popup.sceneObject()->activeSelf());
  }
}

// A trial sale prices the gun against the player's gold, and a chest offer takes its rate from the
// parameters. Both are shown in the popup used for recommended guns.
TEST_F(GunSaleTest, TheTrialSaleStepsItsPriceAboveTheGoldAndTheChestCostsWhatItShows) {
  RecommendGunController* controller = RecommendGunController::Of(*gui);
  struct Case {
    int gold;
    const char *price, *rate;
  };
  // The rifle costs 1000. 450 gold gives a price of 500, just out of reach. 5000 gold still gives
  // 900, so the discount doesn't go below 10 %, and no gold gives 200, 80 % off.
  for (const Case& c : {Case{450, "500", "SALE 50% OFF"}, Case{5000, "900", "SALE 10% OFF"},
                        Case{0, "200", "SALE 80% OFF"}}) {
    SCOPED_TRACE(c.gold);
    sys().payMoney(c.gold);
    sys().SaleOffTrialGunId = kRifle;
    // The first parameter selects the kind of offer, and each kind expects its own number of
    // values after it.
    gui->Show(*controller, {SaleOffGunType::GUN_TRIAL_SALE_OFF, kRifle, 1, M::Main, 1});
    RecommendGunPopup& popup = *controller->recommandGunPopup;
    EXPECT_EQ(Text(popup.realPrice), c.price);
    EXPECT_EQ(Text(popup.saleOffRate), c.rate);
    EXPECT_EQ(Text(popup.gunRegion), "Region 1");
  }

  auto chest = std::make_shared<GLootBox>();
  chest->name = "Iron";
  chest->gold = 1250;
  chest->numDropMin = 2;
  chest->numDropMax = 4;
  LootBoxManager host;
  LootBoxManager* previous = LootBoxManager::instance;
  // The popup finds the chest through the shared manager pointer, so the test's own manager is put
  // there for the moment and the former one is kept to be restored.
  LootBoxManager::instance = &host;
  host.boxRecommandConfig = chest;
  // 30 is the rate: 1250 less 30 % is 875, shown as the price and also the amount taken.
  gui->Show(*controller, {SaleOffGunType::BOX_RECOMMEND_WO, 30});
  RecommendGunPopup& popup = *controller->recommandGunPopup;
  EXPECT_EQ(Text(popup.fakePrice), "1,250");
  EXPECT_EQ(Text(popup.realPrice), "875");
  EXPECT_EQ(Text(popup.chestName), "IRON CHEST");
  EXPECT_EQ(Text(popup.chestInfo1), "THIS CHEST HAVE [FFFF00]2-4 MODS[-]");
  sys().payMoney(1000);
  popup.Buy_OnClick();
  Yes();
  EXPECT_EQ(sys().payMoney(), 125);
  // The manager's chest is dropped as part of the purchase, so the same chest can't be bought
  // twice.
  EXPECT_FALSE(host.boxRecommandConfig) << "the chest offer is dropped";
  EXPECT_FALSE(popup.sceneObject()->activeSelf());
  // Restored before the local manager goes out of scope, or the shared pointer would be left
  // dangling.
  LootBoxManager::instance = previous;

  // A wrong parameter count shows nothing.
  gui->Show(*controller, {SaleOffGunType::GUN_RECOMMEND, 1});
  EXPECT_FALSE(popup.sceneObject()->activeSelf());
}

TEST_F(GunSaleTest, ALostBattleOffersGrenadesThenAidKitsOnceMissionTenIsReached) {
  struct Case {
    int mainMission, grenades, aidKits;
    int offer;  // DialogNotEnough::boostOfferId, -1 none
    bool reset;
  };
  // Grenades come first, as offer 0, and aid kits as offer 1 only when grenades are in stock. With
  // both in stock nothing is offered, but the loss is still used up. Below mission 10 the loss
  // isn't touched.
  const Case cases[] = {{10, 0, 3, 0, true}, {12, 2, 0, 1, true}, {10, 2, 3, -1, true}, {9, 0, 0, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mainMission * 100 + c.grenades * 10 + c.aidKits);
    sys().userData.regionStoreDatas = {RegionStoreData(1, false, c.mainMission, 1, 1)};
    sys().grenadesCount(c.grenades);
    sys().aidKitCount(c.aidKits);
    sys().previousBattleStatus = PreviousBattleStatus::LOSE;
    // The offer id is static, so it is set to none before each case; otherwise the fourth could
    // show an offer from an earlier one.
    DialogNotEnough::boostOfferId = -1;
    // Closes the dialog a previous case opened, so it isn't in the way when the map opens again.
    if (DialogNotEnough* d = DialogNotEnough::instance()) d->HideMe();
    RegionMap& map = Open();
    EXPECT_EQ(DialogNotEnough::boostOfferId, c.offer);
    EXPECT_EQ(sys().previousBattleStatus, c.reset ? PreviousBattleStatus::NONE : PreviousBattleStatus::LOSE);
    map.Hide();
  }
}

TEST_F(GunSaleTest, ASeasonThatEndsWhileTheMapIsUpQueuesOneNotice) {
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 40, 3, 1)};
  RegionMap& map = Open();
  // Drops whatever opening the map has queued, leaving only the notices to count.
  popups->PopupList_RegionMap.clear();
  // No time left, with a fetch time of 0, makes both seasons over as soon as the map next looks at
  // them.
  WorldOpsManager::lRemainingTime = PvPManager::lRemainingTime = 0;
  WorldOpsManager::timeGetInfoFromServer = PvPManager::timeGetInfoFromServer = 0;
  WorldOpsManager::status = WorldOpsManager::WorldOpsStatus::Active;
  PvPManager::status = PvPManager::PvPStatus::Active;
  // Several steps rather than one: the status turns to End with the first notice, so later frames
  // must not add another.
  harness.Step(3);
  EXPECT_EQ(Queued(POPUP::NOTICEENDOFWO), 1);
  EXPECT_EQ(Queued(POPUP::NOTICEENDOFPVP), 1);
  EXPECT_EQ(WorldOpsManager::status, WorldOpsManager::WorldOpsStatus::End);
  // Each notice forgets its ended season's lobby login.
  WorldOpsUI::isLoginWorldOps = PvPUI::isLoginPvP = true;
  // The loop runs over a copy, because calling a notice can change the queue and would invalidate
  // the iterators.
  const auto queued = popups->PopupList_RegionMap;  // a notice without a message box moves the queue on
  for (const auto& p : queued) p.CallPopup(p.Parameters);
  EXPECT_FALSE(WorldOpsUI::isLoginWorldOps);
  EXPECT_FALSE(PvPUI::isLoginPvP);
  map.Hide();
  // The season states are static, so they go back to the state of a season not asked about yet.
  WorldOpsManager::status = WorldOpsManager::WorldOpsStatus::CheckingStatus;
  PvPManager::status = PvPManager::PvPStatus::CheckingStatus;
}

TEST_F(GunSaleTest, TheAliasIsAskedForOnceAndStoredAsTypedWhenItIsWholeText) {
  Lobbies lobbies;
  // The installed pointer refers to a local object, so it has to be taken out again before the
  // test ends.
  MapScreens::Install(&lobbies);
  RegionMap& map = Open();
  int entered = 0;
  struct Case {
    std::string typed;
    bool stored;
  };
  // Refused are blanks only, a control character and a byte that is not valid UTF-8. An accepted
  // alias keeps its outer spaces. The second literal is split because b is a hex digit and would
  // otherwise become part of the escape.
  const Case cases[] = {{"   ", false},
                        {"A\x01" "b", false},
                        {"bad\xff", false},
                        {"  Ann Lee ", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A known earlier name shows that a refused alias leaves the stored one alone instead of
    // clearing it.
    sys().userData.aliasName = "before";
    map.OpenPopupRegisterWO([&entered] { ++entered; });
    map.inputAliasNameWO->SetValue(c.typed);
    map.DoRegisterWO();
    EXPECT_EQ(sys().userData.aliasName, c.stored ? c.typed : "before");
    // The popup stays open with a notice after a refusal, so the player can correct the text, and
    // closes once the alias is stored.
    EXPECT_EQ(map.popupRegisterWO->activeSelf(), !c.stored);
    EXPECT_EQ(map.lblAliasNameRequestNotice->text().empty(), c.stored);
    ASSERT_TRUE(map.waitingPopup);
    EXPECT_EQ(map.waitingPopup->activeSelf(), c.stored) << "the login's wait shows once the alias is stored";
  }
  // The callback is handed over on all four openings, but only the accepted alias reaches it.
  EXPECT_EQ(entered, 1);
  // The login ran and opened no lobby: its wait does not stay over the map.
  harness.AdvanceRealTime(RegionMap::kLoginWaitGrace / 2);
  harness.Step();
  EXPECT_TRUE(map.waitingPopup->activeSelf());
  // Half a grace has gone by already, so this makes one and a half, past the point where the wait
  // gives up.
  harness.AdvanceRealTime(RegionMap::kLoginWaitGrace);
  harness.Step();
  EXPECT_FALSE(map.waitingPopup->activeSelf());
  MapScreens::Install(nullptr);
}

TEST_F(GunSaleTest, TheWorldOpsDoorGoesThroughTheRegionsIconIntoTheLobby) {
  SeasonsOnline online;
  RegionMapNeighbours::Install(&online);
  Lobbies lobbies;
  MapScreens::Install(&lobbies);
  RegionMap& map = Open();
  // An empty account id is what sends the player to the alias popup instead of the lobby.
  sys().userData.setWoid("");
  map.CallOnClickWO();
  EXPECT_TRUE(map.popupRegisterWO->activeSelf()) << "no account yet: the alias first";
  EXPECT_EQ(lobbies.worldOps, 0);
  map.inputAliasNameWO->SetValue("Nell");
  map.DoRegisterWO();
  // Storing the alias carries straight on into the lobby, with no second tap on the icon.
  EXPECT_EQ(lobbies.worldOps, 1);
  sys().userData.setWoid("wo-1");
  // With an account the icon leads directly to the lobby, raising the count from 1 to 2.
  map.CallOnClickWO();
  EXPECT_EQ(lobbies.worldOps, 2);
  MapScreens::Install(nullptr);
}

TEST_F(GunSaleTest, TheBoostSaleCostsItsFixedPriceForAnHourThenTimesOut) {
  // The first pack has a price to discount; the second costs 0, to reach the percent calculation
  // with nothing to divide by.
  UseTable("configbasicgamepack",
           hm::test::MakeTable<ConfigBasicGamePack>(
               {{{"index", "1"}, {"typeA", "11"}, {"newPrice", "2000"}, {"icon", "Icon_Gold0"}, {"idText", "0"}},
                {{"index", "2"}, {"typeA", "10"}, {"newPrice", "0"}, {"icon", "Icon_Gold0"}, {"idText", "0"}}}));
  BoostSaleUIController* controller = BoostSaleUIController::Of(*gui);
  gui->Show(*controller, {BoostItems::NeverReload});
  BoostSaleUI& sale = *controller->saleUI;
  ASSERT_TRUE(sale.sceneObject()->activeSelf());
  // 2000 less 30 % is 1400.
  EXPECT_EQ(Text(sale.price), "1400");
  EXPECT_EQ(Text(sale.priceOld), "2000");
  EXPECT_EQ(Text(sale.percent), "30%");
  // The running sale is recorded in the save data, and the check after the hour expects -1, no
  // sale.
  EXPECT_EQ(sys().idBoostSale(), 1);
  harness.Step();
  EXPECT_NE(Text(sale.remainTime).find("Remain Time"), std::string::npos);
  // One second past the hour, so the sale is over and not on its last second.
  clock.AdvanceSeconds(3601);
  harness.Step();
  EXPECT_EQ(Text(sale.remainTime), "Time Out.");
  EXPECT_FALSE(sale.btnShop->isEnabled());
  EXPECT_EQ(sys().idBoostSale(), -1);

  // A pack at 0 reads 0 % rather than dividing by it.
  sale.ShowSale(BoostItems::NoLimitBullet);
  EXPECT_EQ(Text(sale.percent), "0%");
  // A boost without a sale price is recorded, and nothing opens.
  sale.BtnCloseClick();
  gui->Show(*controller, {BoostItems::IncreaseDamage50});
  // The id is recorded even though the sale window stays shut.
  EXPECT_EQ(sys().idBoostSale(), 2);
  EXPECT_FALSE(sale.sceneObject()->activeSelf());
}

TEST_F(GunSaleTest, TheGunSaleShowsItsPercentAndASecondShowingKeepsItsEnd) {
  // Serves a fresh weapon table in which the rifle has a sale price: 750 against 1000 is 25 % off.
  ServeWeapons({[] {
    Cells g = Gun(kRifle, 1, 1000, 0);
    g["priceSale"] = "750";
    return g;
  }(), Gun(kFree, 2, 0, 0)});
  SaleUIController* controller = SaleUIController::Of(*gui);
  gui->Show(*controller, {kRifle, true});
  SaleUI& sale = *controller->saleUI;
  EXPECT_EQ(Text(sale.percent), "SALE 25%");
  EXPECT_TRUE(sale.btnTry->activeSelf());
  // The end is fixed at the first showing. If a later showing moved it, reopening the window would
  // extend the sale for ever.
  const std::int64_t end = sys().userData.timeSaleEnd;
  clock.AdvanceSeconds(100);
  sale.ShowSale(kRifle, false);
  EXPECT_EQ(sys().userData.timeSaleEnd, end);
  sale.ShowSale(kFree, false);
  EXPECT_EQ(Text(sale.percent), "SALE 0%") << "no unlock price: 0 %, not a division by zero";
}

// The lobby looks at the boosts used in the last battle and queues a sale for the no-reload one
// only when no trial play of it remains.
TEST_F(GunSaleTest, ASpentNoReloadTrialQueuesItsSaleOnTheWorldMap) {
  LobbySales& lobby = *harness.Create("Lobby")->AddComponent<LobbySales>();
  // No-reload appears twice and another boost once, so the count shows both that each use is
  // queued and that the other boost adds nothing.
  sys().boostUsedInBattle = {BoostItems::NeverReload, BoostItems::DoubleGold, BoostItems::NeverReload};
  sys().userData.inventoryBoostItemTimeOfPlay.insert_or_assign(1, 1);
  lobby.CheckSaleOffBoost();
  const auto queued = [&] {
    int n = 0;
    for (const auto& p : popups->PopupList_WorldMap) n += p.PopupName == POPUP::SALEOFFBOOST;
    return n;
  };
  EXPECT_EQ(queued(), 0) << "a trial play left";
  sys().userData.inventoryBoostItemTimeOfPlay.insert_or_assign(1, 0);
  // The first check left the list of used boosts as it was, so only the trial count has changed
  // between the two calls.
  lobby.CheckSaleOffBoost();
  EXPECT_EQ(queued(), 2) << "once per use";
}

// The lobby's FREE: a ready video plays; without one the player is told so at once, not left with a
// toast a desktop never shows.
TEST_F(GunSaleTest, TheFreeButtonPlaysAReadyVideoOrSaysThereIsNone) {
  // The fake network has to be in place before the AdManager is created, so that the manager picks
  // it up when it starts.
  FakeAdNetworkScope scope;
  harness.Create("[Ads]")->AddComponent<AdManager>()->appKey = "1a2b3c4d";
  harness.Step();
  LobbySales& lobby = *harness.Create("Lobby")->AddComponent<LobbySales>();
  // The ready case runs first: the no-video case leaves the message box open, which would spoil
  // the check that none is showing.
  for (const bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "a video ready" : "no video");
    scope.network->hasRewarded = ready;
    scope.network->rewardedShows = 0;
    // The same tap either plays the video or opens the message box, never both and never neither.
    lobby.FreeCashOpen();
    EXPECT_EQ(scope.network->rewardedShows, ready ? 1 : 0);
    EXPECT_EQ(HMessageBox::instance()->isMessageBoxShowing, !ready);
  }
}

TEST_F(GunSaleTest, TheFreeGoldDialogPaysARecallRewardOnOkAndTheLikePromptNothing) {
  struct Case {
    int gold, cash;
    bool goldShown, cashShown;
    hm::Vector3 goldAt, cashAt;
  };
  // A reward of gold alone is shown by itself at x 0. Otherwise both are shown side by side, gold
  // at 150 and cash at -55, which also goes for a reward of nothing.
  const Case cases[] = {{50, 0, true, false, {0, 0, 0}, {0, 0, 0}},
                        {20, 5000, true, true, {150, 30, 0}, {-55, 30, 0}},
                        {0, 0, true, true, {150, 30, 0}, {-55, 30, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold * 10000 + c.cash);
    popups->PopupList_WorldMap.clear();
    NotificationRecord row;
    row.title = "Back again";
    row.rewardGold = c.gold;
    row.rewardCash = c.cash;
    // The reward isn't shown at once but queued for the world map; the test then opens the entry
    // as the queue would.
    GuiFreeGoldFB::QueueRecallReward(row);
    ASSERT_EQ(popups->PopupList_WorldMap.size(), 1u);
    popups->PopupList_WorldMap[0].Open();
    GuiFreeGoldFB& dialog = *GuiFreeGoldFB::instance();
    // The second button group, the one with the single OK, is shown for a reward and the first is
    // hidden; the like prompt further down uses the first.
    EXPECT_FALSE(dialog.groupButton[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(dialog.groupButton[1]->sceneObject()->activeSelf());
    EXPECT_EQ(dialog.GoldReward->activeSelf(), c.goldShown);
    EXPECT_EQ(dialog.CashReward->activeSelf(), c.cashShown);
    EXPECT_FLOAT_EQ(dialog.GoldReward->transform()->localPosition().x, c.goldAt.x);
    EXPECT_FLOAT_EQ(dialog.CashReward->transform()->localPosition().x, c.cashAt.x);
    sys().payMoney(100);
    sys().gameMoney(100);
    // OK is where the reward is paid: both balances start at 100, so 20 gold and 5000 cash end as
    // 120 and 5100.
    dialog.OnBtnYesOnly();
    EXPECT_EQ(sys().payMoney(), 100 + c.gold);
    EXPECT_EQ(sys().gameMoney(), 100 + c.cash);
    EXPECT_FALSE(dialog._BaseDialog->activeSelf());
  }

  sys().payMoney(100);
  // The dialog is the one just used for rewards, so the prompt must also hide the reward pictures
  // that were shown before.
  sys().popups().ShowFreeGoldLiked("Free Gold", "Like us", 25);
  GuiFreeGoldFB& dialog = *GuiFreeGoldFB::instance();
  EXPECT_TRUE(dialog.groupButton[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(dialog.GoldReward->activeSelf());
  EXPECT_FALSE(dialog.CashReward->activeSelf());
  EXPECT_EQ(dialog.LabelNumGold->text(), "25");
  dialog.OnBtnYes();
  // Both confirming handlers are called, since neither of them may pay out for a like.
  dialog.OnBtnYesOnly();
  EXPECT_EQ(sys().payMoney(), 100) << "the like prompt pays nothing";

  dialog.ShowIconActivities(true);
  EXPECT_FALSE(dialog.iconActivities->activeSelf());
  sys().popups().ShowFreeGoldBadges(true);
  // activeInHierarchy needs every parent active too, so the badge can't sit under the dialog's own
  // base object, which is closed here.
  EXPECT_TRUE(dialog.iconLikeFB->activeInHierarchy()) << "the badge stands on the map with the dialog closed";
  EXPECT_FALSE(dialog._BaseDialog->activeSelf());
  // Its tap asks the like-our-page question.
  sys().receiveGoldLiked = 30;
  // Sends the click by its handler's name, the way the interface delivers a tap, so the badge's
  // wiring is covered as well.
  hm::SendMessage(dialog.iconLikeFB.Get(), "OnClick");
  EXPECT_TRUE(dialog._BaseDialog->activeSelf());
  EXPECT_TRUE(dialog.m_isLikeFB);
  // The amount comes from receiveGoldLiked as it stands at the tap, not from the 25 shown by the
  // earlier prompt.
  EXPECT_EQ(dialog.LabelNumGold->text(), "30");
}

}  // namespace
}  // namespace VIrizuzu::test
