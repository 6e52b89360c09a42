// The starter-offer rotation: the first showing, the chain of rows (which must end), the rules over
// the strongest gun and the level, the run-out of offer 0 and the delayed switch on a manual clock,
// the dialog requests with their guards, and the weekend deal on the player's clock.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/offers/OfferRotation.h"
#include "game/offers/OffersSetup.h"
#include "tests/game/offers/OfferFixture.h"

namespace VIrizuzu::test {
namespace {

constexpr std::int32_t kStarterPack = 25;
constexpr std::int32_t kPromotionPack = 28;

Cells Rule(int promo, int bought, int ignored, const char* gunMin = "", const char* gunMax = "", int rankMin = 0,
           int rankMax = 0) {
  return {{"promoID", std::to_string(promo)}, {"gunPicMin", gunMin}, {"gunPicMax", gunMax},
          {"rankMin", std::to_string(rankMin)}, {"rankMax", std::to_string(rankMax)},
          {"nextID_Bought", std::to_string(bought)}, {"nextID_Ignored", std::to_string(ignored)}};
}

class OfferRotationTest : public OfferFixture {
 protected:
  OfferRotationTest() : previousScheme_(ConfigManager::instance().recommendSystemType) {
    rotation.queueDialog = [this](const QueuedOffer& o) { queued.push_back(o); };
    rotation.promotionWaiting = [this] { return promotionWaiting; };
    sys().userData.isShowingPromoPack = true;
  }
  ~OfferRotationTest() override { ConfigManager::instance().recommendSystemType = previousScheme_; }

  void Scheme(RecommendSytem s) { ConfigManager::instance().recommendSystemType = s; }
  void Rules(const std::vector<Cells>& rows) { UseTable("configromorulefuser", MakeTable<ConfigPromoRule>(rows)); }
  // Starter offers 0..count-1 (100 s, 20 s delay), two packs each (indexes 2n and 2n+1).
  void Starters(int count, int repeat = 0) {
    std::vector<Cells> offers, packs;
    for (int i = 0; i < count; ++i) {
      offers.push_back(Offer(i, 100, repeat, 20));
      packs.push_back(Pack(2 * i, i));
      packs.push_back(Pack(2 * i + 1, i));
    }
    Family(Mng::STARTER, offers, packs);
  }
  void SellOut(int promo) { sys().SetBoughtAllPackInPromoType(promo, Mng::STARTER); }
  void Current(int promo, std::int64_t secondsAgo) {
    OpenStarter(promo, secondsAgo);
    rotation.LoadPromoPackageBinary();
  }
  // Frames of `dt` seconds on the lobby, the clock moving with them.
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      clock.AdvanceSeconds(dt);
      gameTime += dt;
      rotation.Update(dt, gameTime);
    }
  }

  OfferRotation rotation{sys()};
  std::vector<QueuedOffer> queued;
  bool promotionWaiting = false;
  float gameTime = 100.0f;

 private:
  RecommendSytem previousScheme_;
};

TEST_F(OfferRotationTest, TheFirstShowingOpensTheFirstOfferNowAndSavesOnce) {
  Starters(3);
  AllowSaving();
  sys().userData.isShowingPromoPack = false;
  rotation.Start();
  EXPECT_TRUE(sys().userData.isShowingPromoPack);
  EXPECT_EQ(sys().userData.curPromo(), 0);
  EXPECT_EQ(sys().userData.lastTimeOpenPromoPack, clock.UtcTicks());
  EXPECT_EQ(sys().userData.lastTimeWaitPromoPack, clock.UtcTicks());
  ASSERT_TRUE(rotation.promosCof);
  EXPECT_EQ(prefs.SaveCount(), 1);
  rotation.Start();
  EXPECT_EQ(prefs.SaveCount(), 1);
}

TEST_F(OfferRotationTest, TheChainSkipsSoldOutOffersAndEndsWhenItComesBackToOne) {
  Scheme(RecommendSytem::TYPE1);
  Starters(3);
  Rules({Rule(0, 1, 1), Rule(1, 2, 2), Rule(2, 0, 0)});
  Current(0, 0);
  SellOut(1);
  EXPECT_EQ(rotation.CheckNextPromo(), 2);

  // 0 -> 1 -> 0 with both sold out: the walk ends.
  Rules({Rule(0, 1, 1), Rule(1, 0, 0)});
  SellOut(0);
  EXPECT_EQ(rotation.CheckNextPromo(), -1);
  Rules({Rule(0, 5, 5)});  // a row pointing past the table
  EXPECT_EQ(rotation.CheckNextPromo(), -1);

  int ended = 0;
  rotation.rotationEnded = [&ended] { ++ended; };
  rotation.FindNextPromo(true, 0, gameTime);
  EXPECT_EQ(sys().userData.curPromo(), -1);
  EXPECT_EQ(ended, 1) << "the lobby hears that no offer follows";
  EXPECT_TRUE(queued.empty());
}

TEST_F(OfferRotationTest, RulesPickByStrongestGunOrLevelAndNeverTheFirstRow) {
  Scheme(RecommendSytem::TYPE2);
  Starters(6);
  // Gun order M4, AK47, Shotgun; the player's strongest is the AK47 (position 1).
  sys().userData.inventory[kM4] = 1;
  sys().userData.inventory[kAK47] = 1;
  sys().userData.level = 10;
  struct Case {
    const char* name;
    std::vector<Cells> rules;
    std::int32_t next;
  };
  const std::vector<Case> cases = {
      {"first row never", {Rule(1, 0, 0, "", "", 0, 99)}, -1},
      {"empty lists, level inside", {Rule(0, 0, 0), Rule(2, 0, 0, "", "", 5, 12)}, 2},
      {"empty lists, level outside", {Rule(0, 0, 0), Rule(2, 0, 0, "", "", 11, 12)}, -1},
      {"only max, not past it", {Rule(0, 0, 0), Rule(3, 0, 0, "", "AK47")}, 3},
      {"only max, past it", {Rule(0, 0, 0), Rule(3, 0, 0, "", "M4")}, -1},
      {"bounded within", {Rule(0, 0, 0), Rule(4, 0, 0, "M4", "Shotgun")}, 4},
      {"bounded above", {Rule(0, 0, 0), Rule(4, 0, 0, "Shotgun", "Shotgun")}, -1},
      {"last row first", {Rule(0, 0, 0), Rule(2, 0, 0, "", "", 0, 99), Rule(5, 0, 0, "", "", 0, 99)}, 5},
      {"sold out goes to its next", {Rule(0, 0, 0), Rule(1, 4, 3, "", "", 0, 99)}, 4},
  };
  SellOut(1);
  for (const Case& c : cases) {
    Rules(c.rules);
    EXPECT_EQ(rotation.CheckNextPromo(), c.next) << c.name;
  }
}

TEST_F(OfferRotationTest, OfferZeroRunningOutSwitchesThirtySecondsLaterAndQueuesItsDialog) {
  Scheme(RecommendSytem::TYPE2);
  Starters(6);
  Rules({Rule(0, -1, -1), Rule(5, 0, 0, "", "", 0, 99)});
  AllowSaving();
  Current(0, 50);
  sys().SetBoughtPackInPromoType(0, 0, Mng::STARTER);
  rotation.ActiveTriggerPromo(gameTime);  // lifetime left: nothing
  EXPECT_EQ(rotation.nextPromo_Temp, -1);
  EXPECT_FALSE(sys().IsIgnoredPackInPromoType(0, 1, Mng::STARTER));

  Frames(50, 1.0f);  // runs out on the last frame
  EXPECT_TRUE(sys().IsIgnoredPackInPromoType(0, 1, Mng::STARTER));
  EXPECT_FALSE(sys().IsIgnoredPackInPromoType(0, 0, Mng::STARTER));  // bought stays bought
  EXPECT_EQ(sys().userData.lastTimeOpenPromoPack, clock.UtcTicks() - 120 * hm::kTicksPerSecond);
  EXPECT_EQ(rotation.nextPromo_Temp, 5);
  EXPECT_EQ(sys().userData.curPromo(), 0);

  const int saves = prefs.SaveCount();
  Frames(29, 1.0f);
  EXPECT_EQ(sys().userData.curPromo(), 0);  // the wait is not over yet
  Frames(1, 1.0f);
  EXPECT_EQ(sys().userData.curPromo(), 5);
  EXPECT_EQ(sys().userData.lastTimeOpenPromoPack, clock.UtcTicks());
  EXPECT_GT(prefs.SaveCount(), saves);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].popupName, kPromotionPack);
  EXPECT_EQ(queued[0].packid, 5);
  Frames(1, 1.0f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 39");
}

// The lobby asks for the countdown every frame: it follows the clock second by second and goes
// blank on the frame the offer has nothing left to sell.
TEST_F(OfferRotationTest, TheCountdownFollowsTheClockAndTheOffersPacks) {
  Scheme(RecommendSytem::TYPE1);
  Starters(2);
  Rules({Rule(0, 1, 1)});
  Current(0, 0);
  Frames(1, 0.25f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 39");
  Frames(1, 0.5f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 39");
  Frames(1, 0.5f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 38");
  sys().SetBoughtPackInPromoType(0, 0, Mng::STARTER);
  Frames(1, 0.1f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 38");  // one pack still to sell
  sys().SetBoughtPackInPromoType(0, 1, Mng::STARTER);
  Frames(1, 0.1f);
  EXPECT_TRUE(rotation.recommendPackTime.empty());
  sys().userData.boughtRecommendPack = {};
  Frames(1, 0.1f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 38");
}

// The lobby's own road to the starter tables (the registry, no fixture hooks): the countdown goes
// and comes back on the frame a gun is bought, the weapon table is read again, the player becomes a
// paying one or the pack's contents change in place.
TEST_F(OfferRotationTest, TheCountdownSeesPurchasesAndTableChangesOnTheirFrame) {
  Scheme(RecommendSytem::TYPE1);
  sys().offerServices = nullptr;
  RegistryContext& context = ConfigManager::instance().context;
  const RegistryContext unwired = context;
  context.userType = [this] { return sys().userData.userType; };  // as the system's wake-up wires it
  const auto starters = [this](const std::string& user, const std::vector<Cells>& packs) {
    UseTable("configpromov2" + user, MakeTable<ConfigRecommend>({Offer(0, 100)}));
    UseTable("configpromov2" + user + "packs", MakeTable<ConfigRecommendPack>(packs));
    auto items = MakeTable<ConfigRecommendPackItem>({Item(0, 0, "GUN", "AK47")});
    UseTable("configpromov2" + user + "packsitems", items);
    return items;
  };
  const auto items = starters("fuser", {Pack(0, 0)});
  starters("puser", {});
  sys().userData.userType = 0;
  sys().userData.inventory.erase(kAK47);
  Current(0, 0);
  Frames(1, 0.5f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 39");

  sys().userData.inventory[kAK47] = 1;
  Frames(1, 0.1f);
  EXPECT_TRUE(rotation.recommendPackTime.empty()) << "the pack's only gun is owned";

  UseTable("configweapon_5.3", MakeTable<ConfigWeapon>({{{"idItem", "7"}, {"picName", "AK47"}}}));
  Frames(1, 0.1f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 39") << "the gun of that name has another id now";

  sys().userData.userType = 1;
  Frames(1, 0.1f);
  EXPECT_TRUE(rotation.recommendPackTime.empty()) << "the paying player's offer has no packs";
  sys().userData.userType = 0;
  Frames(1, 0.1f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 39");

  sys().userData.inventory[7] = 1;
  Frames(1, 0.1f);
  EXPECT_TRUE(rotation.recommendPackTime.empty());
  items->LoadFromString(hm::test::TableText<RecommendPackItemRecord>({Item(0, 0, "GUN", "M4")}));
  sys().userData.inventory.erase(kM4);
  Frames(1, 0.1f);
  EXPECT_EQ(rotation.recommendPackTime, "01 : 38") << "the pack was read again with a gun not owned";
  context = unwired;
}

// Through the game's offer hooks, which keep the starter tables: the frame caps the current offer at
// the kept table's last row before it tests it.
TEST_F(OfferRotationTest, TheCountdownCapsTheOfferAtTheKeptTablesLastRow) {
  Scheme(RecommendSytem::TYPE1);
  UseTable("configpromov2fuser", MakeTable<ConfigRecommend>({Offer(0, 100), Offer(1, 200)}));
  UseTable("configpromov2fuserpacks", MakeTable<ConfigRecommendPack>({Pack(0, 0), Pack(1, 1)}));
  UseTable("configpromov2fuserpacksitems", MakeTable<ConfigRecommendPackItem>({Item(0, 0, "GOLD"), Item(1, 1, "GOLD")}));
  InstallOfferHooks(sys());
  ASSERT_NE(sys().offerServices->KeptTables(Mng::STARTER), nullptr);
  Current(5, 0);  // past the table's rows
  Frames(1, 0.5f);
  EXPECT_EQ(rotation.recommendPackTime, "03 : 19") << "offer 1, the last row, counts down";
}

TEST_F(OfferRotationTest, TheSwitchWaitAlsoRunsOutAwayFromTheLobby) {
  Scheme(RecommendSytem::TYPE2);
  Starters(6);
  Rules({Rule(0, -1, -1), Rule(5, 0, 0, "", "", 0, 99)});
  Current(0, 200);
  rotation.Update(0.0f, gameTime);
  for (int i = 0; i < 31; ++i) rotation.CountDown(1.0f);
  EXPECT_EQ(sys().userData.curPromo(), 0);  // the switch itself waits for the lobby
  rotation.Update(0.0f, gameTime);
  EXPECT_EQ(sys().userData.curPromo(), 5);
}

TEST_F(OfferRotationTest, AChainOfferWithRepeatsLeftRepeatsWithoutADialog) {
  Scheme(RecommendSytem::TYPE1);
  Starters(3, 2);
  Rules({Rule(0, 1, 1), Rule(1, 2, 2)});
  Current(0, 0);
  Frames(1, 100.5f);
  EXPECT_EQ(sys().userData.curPromo(), 0);
  EXPECT_EQ(sys().userData.curPromoRepeat(), 1);
  Frames(1, 101.0f);
  EXPECT_EQ(sys().userData.curPromoRepeat(), 2);
  Frames(1, 101.0f);  // the repeats are used up: it stays current and run out
  EXPECT_EQ(sys().userData.curPromo(), 0);
  EXPECT_TRUE(rotation.recommendPackTime.empty());
  EXPECT_TRUE(queued.empty());

  sys().userData.setCurPromoRepeat(0);
  SellOut(0);
  Frames(1, 1.0f);  // nothing left: the chain's next at once
  EXPECT_EQ(sys().userData.curPromo(), 1);
}

TEST_F(OfferRotationTest, DialogRequestsFollowTheNameTableAndTheirGuards) {
  struct Case {
    std::int32_t type, packid, name;
  };
  for (const Case c : std::vector<Case>{{Mng::STARTER, 0, kStarterPack}, {Mng::STARTER, 3, kPromotionPack},
                                        {Mng::TRIGGER, 0, kPromotionPack}, {Mng::CHALLENGE, 1, kPromotionPack},
                                        {Mng::EVENT_SKIN, 0, 27}, {Mng::MONKEY_EVENT_TOKEN, 0, 27},
                                        {Mng::SPECIALOFFERSFORM2, 0, 26}, {Mng::SPECIALOFFERSPAID, 0, 26},
                                        {Mng::SPEICAL_CASH, 0, 40}, {Mng::STARTER_PAYUSER, 0, 40},
                                        {Mng::PIGGYBANK, 0, 40}, {Mng::OTHER, 0, 40}}) {
    EXPECT_EQ(OfferRotation::PopupNameFor(c.type, c.packid), c.name) << c.type << "/" << c.packid;
  }

  Starters(2);
  Current(0, 0);
  EXPECT_TRUE(rotation.TryOpenPromoPackDialog(Mng::STARTER, 0, -1, 10.0f));
  EXPECT_FALSE(rotation.TryOpenPromoPackDialog(Mng::STARTER, 0, -1, 39.9f));
  EXPECT_TRUE(rotation.TryOpenPromoPackDialog(Mng::PERMANENT, 2, -1, 39.9f));  // the guard is the starter's
  promotionWaiting = true;
  EXPECT_FALSE(rotation.TryOpenPromoPackDialog(Mng::STARTER, 0, -1, 100.0f));
  promotionWaiting = false;
  EXPECT_TRUE(rotation.TryOpenPromoPackDialog(Mng::STARTER, 0, 0, 100.0f));
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_EQ(queued[2].forcePackIndex, 0);
}

// The weekend deal (family 6) on the player's clock: a weekend's lobby queues its dialog once,
// Friday and Monday do not, the next weekend does again, a held lobby or a bought deal does not;
// the weekend offered is saved with the profile.
TEST_F(OfferRotationTest, TheWeekendDealIsQueuedOncePerWeekendWhileItHasAPackLeft) {
  Family(Mng::SPECIALOFFERS, {Offer(0, 43200)}, {Pack(0, 0, 30)});
  AllowSaving();
  bool held = false;
  rotation.weekendDealHeld = [&held] { return held; };
  const auto at = [this](int day, int hour) { clock.Set(*hm::DateToTicks(2027, 1, day, hour)); };
  const auto weekendDeals = [this] {
    return std::ranges::count_if(queued, [](const QueuedOffer& o) { return o.packType == Mng::SPECIALOFFERS; });
  };

  at(1, 23);  // a Friday
  Frames(3, 0.5f);
  EXPECT_EQ(weekendDeals(), 0);
  at(2, 0);  // Saturday, a tutorial in the way
  held = true;
  Frames(3, 0.5f);
  EXPECT_EQ(weekendDeals(), 0);
  held = false;
  Frames(1, 0.5f);
  ASSERT_EQ(weekendDeals(), 1);
  EXPECT_EQ(queued.back().packid, 0);
  EXPECT_EQ(queued.back().popupName, 26) << "queued as a special offer";
  EXPECT_EQ(prefs.GetString("lastWeekendDealDay"), std::to_string(sys().userData.lastWeekendDealDay));
  at(3, 22);  // Sunday: the same weekend
  Frames(3, 0.5f);
  at(4, 9);  // Monday
  Frames(3, 0.5f);
  EXPECT_EQ(weekendDeals(), 1);
  at(10, 12);  // the next Sunday is the next weekend
  Frames(1, 0.5f);
  EXPECT_EQ(weekendDeals(), 2);
  sys().SetBoughtAllPackInPromoType(0, Mng::SPECIALOFFERS);
  at(16, 12);
  Frames(3, 0.5f);
  EXPECT_EQ(weekendDeals(), 2) << "a bought deal is not offered again";
}

}  // namespace
}  // namespace VIrizuzu::test
