// The stat widgets' numbers and formats, the star levels, and the part-upgrade panel: its states per
// delivery entry, the cash order, the falling skip price shown and charged, Done, and refusals.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/bank/DialogNotEnough.h"
#include "game/config/ConfigGunParts.h"
#include "game/shop/ControlWeaponStats.h"
#include "tests/game/shop/ShopFixture.h"

namespace VIrizuzu::test {
namespace {

using S = ControlWeaponStats::GunStats;
using State = ControlItemUpgrade::State;

// Fire rate is shown as 1000 divided by the stored value and rounded to two decimals: 1000 / 100 =
// 10, and 1000 / 0.75 = 1333.33. Accuracy runs the other way too, with a stored 0 shown as 70 and
// a stored 4 as 64, so a smaller stored value is a better gun.
TEST(ShopStats, ShownUnitsAndTheirFormats) {
  EXPECT_FLOAT_EQ(ControlWeaponStats::GetFirerateValue(100), 10.0f);
  EXPECT_FLOAT_EQ(ControlWeaponStats::GetAccuracyValue(4), 64.0f);
  EXPECT_FLOAT_EQ(ControlWeaponStats::GetAccuracyValue(0), 70.0f);
  EXPECT_FLOAT_EQ(ControlWeaponStats::GetFirerateValue(0.75f), 1333.33f);

  ControlWeaponStats row;
  // The three numbers are the present value, the value after the next level and the top value. The
  // green part is the difference, 45 - 40 = +5, and it is left out when the two are equal.
  // Accuracy alone gets a percent sign here.
  EXPECT_EQ(row.NumberText({40, 45, 50}, S::Damage), "[B16A13]40[-][4AAC3F]+5[-][808080]/50[-]");
  EXPECT_EQ(row.NumberText({40, 40, 50}, S::Damage), "[B16A13]40[-][808080]/50[-]");
  EXPECT_EQ(row.NumberText({64, 64.5f, 66}, S::Accuracy), "[B16A13]64[-][4AAC3F]+0.5[-][808080]/66[-][808080]%[-]");

  // The results match a full bar of 80, twice the top value of 40: 20 / 80 = 0.25 and 40 / 80 =
  // 0.5.
  const auto bars = ControlWeaponStats::BarsFor({20, 30, 40}, 1.0f);
  EXPECT_FLOAT_EQ(bars.original, 0.25f);
  EXPECT_FLOAT_EQ(bars.maxLevel, 0.5f) << "the fake attribute keeps a full gun short of a full bar";
  // With every input 0 the plain ratio would be 0 / 0, which is not a number, so this case needs
  // its own answer of 0.
  const auto empty = ControlWeaponStats::BarsFor({0, 0, 0}, 0.0f);
  EXPECT_EQ(empty.original, 0.0f) << "a fully upgraded 0 is an empty bar";
  EXPECT_EQ(empty.maxLevel, 0.0f);

  // The clip size entry comes first, so taking the first entry instead of matching the stat would
  // return 3 and not 9. A stat without an entry and a null list both give null.
  const std::vector<BattleRequirement> needs{{BattleRequirementType::Pow_Clipsize, BattleRequirementStatus::Warning, 3},
                                             {BattleRequirementType::Pow_Damage, BattleRequirementStatus::Retricted, 9}};
  EXPECT_EQ(ControlWeaponStats::RequirementFor(&needs, S::Damage)->value, 9);
  EXPECT_EQ(ControlWeaponStats::RequirementFor(&needs, S::Accuracy), nullptr);
  EXPECT_EQ(ControlWeaponStats::RequirementFor(nullptr, S::Damage), nullptr);
}

// Levels 0 to 3 show all three stars and light as many as the level: level 2 lights the first two.
// Any other level, negative ones included, shows a single lit star with the number beside it.
TEST(ShopStats, StarLevels) {
  struct Case {
    int level;
    std::array<bool, 3> shown, enabled;
    std::string number;
  };
  const Case cases[] = {{0, {true, true, true}, {false, false, false}, ""},
                        {2, {true, true, true}, {true, true, false}, ""},
                        {3, {true, true, true}, {true, true, true}, ""},
                        {4, {true, false, false}, {true, false, false}, "X4"},
                        {-1, {true, false, false}, {true, false, false}, "X-1"}};
  for (const Case& c : cases) {
    const auto s = ControlWeaponStarLevel::StarsFor(c.level);
    EXPECT_EQ(s.shown, c.shown) << c.level;
    EXPECT_EQ(s.enabled, c.enabled) << c.level;
    EXPECT_EQ(s.number, c.number) << c.level;
  }
}

TEST_F(ShopTest, StatRowsCountTheOwnedPartsAndTheNextLevel) {
  sys().InventoryUpdate(2, 0);
  // Gun 2 starts at 40 damage with no ammo level. The next level brings 45 and both levels
  // together 50, which agrees with the two Ammo levels in the list below.
  const auto now = ControlWeaponStats::Compute(2, S::Damage, GunPartType::Ammo);
  EXPECT_EQ(now.a, 40.0f);
  EXPECT_EQ(now.b, 45.0f);
  EXPECT_EQ(now.c, 50.0f);
  const auto total = ControlWeaponStats::Compute(2, S::Damage, GunPartType::Total);
  // Total names no single part, so there is no next level to preview and the second value stays
  // equal to the first.
  EXPECT_EQ(total.b, total.a);
  const auto parts = ConfigManager::instance().configGunParts()->GetPartInfosByGunId(2);
  // The list has one slot per part type, and Ammo is slot 1. The other tests read part_levels()[1]
  // for the same reason.
  EXPECT_EQ(parts->NumPartLevelList(), (std::vector<std::int32_t>{0, 2, 0, 0, 0, 0}));
  EXPECT_NE(parts->ToString().find("Part=Ammo"), std::string::npos);
}

TEST(ShopUpgradePanel, StatesPerDeliveryEntry) {
  GunPart next;
  next.cash = 100;
  next.gold = 5;
  next.delivery_time = 300;
  struct Case {
    const char* what;
    // The delivery entry decides the state: no entry or a negative one is Open, a positive one is
    // InDelivery and exactly 0 is Arrived. Cash can start an order but not shorten one, so its
    // button goes away during delivery while gold stays.
    std::optional<std::int64_t> entry;
    State state;
    bool done, timer, cash, gold, medal;
  };
  const Case cases[] = {{"no order", std::nullopt, State::Open, false, false, true, true, false},
                        {"a damaged negative entry counts as none", -5, State::Open, false, false, true, true, false},
                        {"in delivery", 123456, State::InDelivery, false, true, false, true, false},
                        {"arrived", 0, State::Arrived, true, false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto v = ControlItemUpgrade::Describe(&next, c.entry, 18);
    EXPECT_EQ(v.state, c.state);
    EXPECT_EQ(std::tuple(v.done, v.timer, v.cash, v.gold, v.medal), std::tuple(c.done, c.timer, c.cash, c.gold, c.medal));
  }
  const auto open = ControlItemUpgrade::Describe(&next, std::nullopt, 0);
  EXPECT_EQ(open.cashSprite, "button-orange");
  // The 300 seconds of delivery are shown as minutes and seconds. At 0 the delay text is empty and
  // the cash button turns green, because the part is fitted without a wait.
  EXPECT_NE(open.cashDelay.find("05 : 00"), std::string::npos) << open.cashDelay;
  next.delivery_time = 0;
  const auto now = ControlItemUpgrade::Describe(&next, std::nullopt, 0);
  EXPECT_EQ(now.cashSprite, "button-green");
  EXPECT_EQ(now.cashDelay, "");
  // During delivery the gold button shows the skip price passed in, 18, and not the part's own
  // gold price of 5.
  EXPECT_NE(ControlItemUpgrade::Describe(&next, 99, 18).goldPrice.find("18"), std::string::npos);
  // A null next level means the part has nothing left to buy.
  EXPECT_EQ(ControlItemUpgrade::Describe(nullptr, std::nullopt, 0).state, State::Max);
}

// The currencies are tried in the order cash, gold, medals, and the first one above 0 is shown. A
// part costing 1500 cash and 5 gold therefore shows only the cash, with a thousands separator.
TEST(ShopUpgradePanel, APartButtonShowsItsNextLevelsPriceInTheFirstCurrencyItSells) {
  struct Case {
    const char* what;
    std::int32_t cash, gold, medal;
    const char* sprite;
    const char* text;
  };
  const Case cases[] = {{"cash first", 1500, 5, 3, "icon-cash", "1,500"},
                        {"gold without cash", 0, 5, 3, "icon-gold", "5"},
                        {"medals alone, no coin picture", 0, 0, 30, "", "30"},
                        {"a free level shows nothing", 0, 0, 0, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GunPart next;
    next.cash = c.cash;
    next.gold = c.gold;
    next.medal = c.medal;
    const auto price = ControlItemUpgrade::PriceOf(&next);
    EXPECT_EQ(price.sprite, c.sprite);
    // Only the start of the text is compared, so anything that follows the number is left open.
    EXPECT_EQ(price.text.substr(0, std::string(c.text).size()), c.text);
  }
  EXPECT_EQ(ControlItemUpgrade::PriceOf(nullptr).text, "");
}

// The part buttons carry their own prices, and the turning gun steps aside for the panel and back.
TEST_F(ShopTest, ThePanelPricesItsPartButtonsAndMovesTheGunAside) {
  sys().InventoryUpdate(2, 0);
  Select(2);
  shop->ShowShop(2, false, false);
  Upgrade().SetDataView(Info().itemConfig);
  hm::SceneObject* camera = shop->CameraGun3D.Get();
  ASSERT_NE(camera, nullptr);
  // Read before the panel is first shown, since Show moves the camera.
  const hm::Vector3 home = camera->transform()->localPosition();
  Upgrade().Show(nullptr, GunPartType::Ammo);
  const auto child = [&](GunPartType part, const char* name) {
    return Upgrade().parts[static_cast<std::size_t>(part)]->transform()->Find(name)->sceneObject();
  };
  EXPECT_EQ(child(GunPartType::Ammo, "Price")->GetComponent<hm::UILabel>()->text(), "100");
  EXPECT_TRUE(child(GunPartType::Ammo, "Currency")->activeSelf());
  EXPECT_EQ(child(GunPartType::Muzzle, "Price")->GetComponent<hm::UILabel>()->text(), "") << "no level to buy";
  EXPECT_FALSE(child(GunPartType::Muzzle, "Currency")->activeSelf());
  EXPECT_LT(camera->transform()->localPosition().x, home.x);
  // Hide must return to the position from before the first Show. If the second Show stored the
  // position again, Hide would bring the camera back to the shifted place and the last check of
  // home would fail.
  Upgrade().Show(nullptr, GunPartType::Muzzle);  // a second part tapped: the gun stays where it went
  const float aside = camera->transform()->localPosition().x;
  Upgrade().Hide();
  EXPECT_FLOAT_EQ(camera->transform()->localPosition().x, home.x);
  EXPECT_LT(aside, home.x);
}

TEST_F(ShopTest, ACashOrderArrivesAndItsSkipPriceFallsAsShownAndCharged) {
  sys().InventoryUpdate(2, 0);
  Select(2);
  shop->ShowShop(2, false, false);
  Upgrade().SetDataView(Info().itemConfig);
  Upgrade().Show(nullptr, GunPartType::Ammo);
  EXPECT_EQ(Upgrade().shownState, State::Open);
  // The click only opens a question, and nothing is paid until Answer confirms it. The order then
  // costs 100 of the 1000 cash, and the part's level stays 0 until the part is taken.
  Upgrade().UpgradeByCash_OnClick();
  Answer(true);
  EXPECT_EQ(sys().gameMoney(), 900);
  EXPECT_EQ(Upgrade().shownState, State::InDelivery);
  EXPECT_EQ(sys().userData.GetInfoGunById(2)->part_levels()[1], 0) << "ordered, not fitted";

  struct Step {
    std::int64_t seconds;
    int price;
  };
  // The prices fit 20 gold scaled by the share of an hour still left and rounded to the nearest
  // whole number: after 300 seconds 20 * 3300 / 3600 = 18.3 gives 18, and after 3300 seconds 1.67
  // gives 2.
  for (const Step& s : {Step{0, 20}, Step{300, 18}, Step{1800, 10}, Step{3300, 2}}) {
    clock.Set(hm::UnixSecondsToTicks(1'700'000'000 + s.seconds));
    // The clock alone does not redraw the panel. Update has to run before the label can show the
    // new price.
    Upgrade().Update();
    EXPECT_EQ(Upgrade().CurrentSkipPrice(), s.price) << s.seconds;
    EXPECT_NE(Upgrade().upgradeGoldBtn_Price->text().find(std::to_string(s.price)), std::string::npos) << s.seconds;
  }
  Upgrade().UpgradeByGold_OnClick();
  Answer(true);
  // The clock still stands at 3300 seconds, so the charge is 2 and 1000 falls to 998.
  EXPECT_EQ(sys().payMoney(), 998) << "the skip price of that moment";
  EXPECT_EQ(sys().userData.GetInfoGunById(2)->part_levels()[1], 1);
}

TEST_F(ShopTest, DoneTakesAnArrivedPartAndAnArrivalDuringTheQuestionIsFree) {
  sys().InventoryUpdate(2, 0);
  Select(2);
  Upgrade().SetDataView(Info().itemConfig);
  Upgrade().Show(nullptr, GunPartType::Ammo);
  Upgrade().UpgradeByCash_OnClick();
  Answer(true);
  Upgrade().UpgradeByGold_OnClick();  // the question opens while the part is on its way
  // The part arrives between the question and the answer. The confirmation therefore has to look
  // at the delivery again and not charge the price quoted when the question opened.
  clock.Set(hm::UnixSecondsToTicks(1'700'000'000 + 3601));
  sys().UpdateDeliveryTime();
  Answer(true);
  EXPECT_EQ(sys().payMoney(), 1000) << "arrived meanwhile: taken for free";
  EXPECT_EQ(sys().userData.GetInfoGunById(2)->part_levels()[1], 1);
  // Taking the part also removes its order. A leftover entry of 0 would make the panel offer the
  // same part as arrived again.
  EXPECT_FALSE(sys().userData.upgradeDeliveryTime.find(2)->contains(GunPartType::Ammo));
}

TEST_F(ShopTest, ARefusedUpgradeAsksForMoneyOnlyWhenTheBalanceIsShort) {
  sys().InventoryUpdate(2, 0);
  Select(2);
  Upgrade().SetDataView(Info().itemConfig);
  Upgrade().Show(nullptr, GunPartType::Ammo);
  sys().userData.gameMoney = 99;
  Upgrade().UpgradeByCash_OnClick();
  Answer(true);
  ASSERT_EQ(wallet.shortfalls.size(), 1u);
  // The balance is one short of the price, yet the shortfall reported is the full price of 100 and
  // not the missing 1.
  EXPECT_EQ(wallet.shortfalls[0], std::pair(eTypeMoney::GameMoney, 100));
  EXPECT_EQ(wallet.origins[0], static_cast<std::int32_t>(ePopupNotEnoughResourceOpenFrom::UpgradeWeapon))
      << "a part's cash shortfall opens the special cash offer";
  // A part at its top refuses with money enough: no shortfall, nothing spent.
  sys().userData.GetInfoGunById(2)->set_part_levels(std::vector<std::int32_t>{0, 2, 0, 0, 0, 0});
  sys().userData.gameMoney = 1000;
  Upgrade().Show(nullptr, GunPartType::Ammo);
  EXPECT_EQ(Upgrade().shownState, State::Max);
  Upgrade().ConfirmUpgrade(static_cast<int>(PriceType::PriceTypeGame), false);
  // The count is still the 1 from the first half of the test, so this refusal did not ask for
  // money.
  EXPECT_EQ(wallet.shortfalls.size(), 1u);
  EXPECT_EQ(sys().gameMoney(), 1000);
}

TEST_F(ShopTest, TheUpgradeViewOpensOnTheLastArrivedPart) {
  sys().InventoryUpdate(2, 0);
  auto& parts = sys().userData.upgradeDeliveryTime[2];
  // A value of 0 means arrived and 99 means still on the way. Two parts have arrived, and Ammo is
  // chosen over Muzzle, while Body is passed over because it is not here yet.
  parts[GunPartType::Muzzle] = 0;
  parts[GunPartType::Ammo] = 0;
  parts[GunPartType::Body] = 99;
  Select(2);
  // Set to a part with no order, so the Ammo expected below has to be chosen by UpgradeThisItem
  // and cannot be left over from before.
  Upgrade().curPartType = GunPartType::Grip;
  Info().UpgradeThisItem();
  EXPECT_EQ(Upgrade().curPartType, GunPartType::Ammo);
  EXPECT_EQ(Upgrade().shownState, State::Arrived);
}

}  // namespace
}  // namespace VIrizuzu::test
