// The offer card from its template over fixture packs: the narrow and wide layouts, the price by
// product kind, the countdown and its end, the no-reload sale, the piggy-bank amount, cells that do
// not read, and the buy roads (store, in-game item, loot box behind its question).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigRewards.h"
#include "game/config/GLootBoxConfig.h"
#include "game/offers/OffersSetup.h"
#include "game/offers/PromoPackObject.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/HMessageBox.h"
#include "tests/game/offers/OfferFixture.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// A ref to a scene object is asked directly, a ref to a component through the object it sits on.
// An empty ref counts as not shown, so a part the template lacks reads the same as a hidden one.
template <class W>
bool Shown(const hm::Ref<W>& w) {
  if constexpr (std::is_same_v<W, hm::SceneObject>) return w && w.Get()->activeSelf();
  else return w && w.Get()->sceneObject()->activeSelf();
}

std::string Text(const hm::Ref<hm::UILabel>& label) { return label ? label.Get()->text() : "<none>"; }

class PromoPackObjectTest : public OfferFixture {
 protected:
  // gtest builds a new fixture for each test, so these steps run before every body and ahead of
  // the first template load.
  PromoPackObjectTest() {
    RegisterShellComponents();
    InstallOfferSeams();
    AddScreenManager(harness);
  }

  // Gives null when the template does not load, does not instantiate or carries no
  // PromoPackObject, which is why the tests assert on the card before touching it. Earlier cards
  // stay in the world; nothing here removes them.
  PromoPackObject* NewCard() {
    const auto source = hm::Template::Load(PromoPackObject::kPath);
    if (!source) return nullptr;
    hm::SceneObject* o = source->Instantiate(harness.world());
    return o ? o->GetComponent<PromoPackObject>() : nullptr;
  }

  // A card of `pack` (STARTER unless said) with its items from the family's table.
  PromoPackObject* Card(const Cells& pack, std::int32_t type = Mng::STARTER, std::int64_t lifeTime = 0,
                        const std::vector<Cells>& items = {}) {
    // The family's tables go in before the manager is asked for them. Exactly one pack is written,
    // so front() has a row to return and it is the pack passed in.
    Family(type, {Offer(0)}, {pack}, items);
    PromoPackObject* card = NewCard();
    const auto row = mng().Tables(type).packs->GetAllConfig().front();
    if (card) card->InitInfo(*row, type, lifeTime, -1);
    return card;
  }
};

TEST_F(PromoPackObjectTest, TheBackgroundNameChoosesTheLayoutOfTitleRibbonAndCard) {
  struct Case {
    const char* bg;
    bool ribbon;
    float titleX;
    int titleW, cardW;
    float ribbonX;
  };
  // With bg1 the ribbon moves the title 170 to the right, from -134 to 36. bg2 doubles the card
  // from 300 to 600 wide, while the height stays 400 in all three cases.
  for (const Case& c : {Case{"bg1_gold", true, 36, 230, 300, -82}, Case{"bg1_gold", false, -134, 230, 300, 0},
                        Case{"bg2_gold", true, -284, 500, 600, -228}}) {
    Cells pack = Pack(0, 0, 4, 9.99f);
    pack["bgExt"] = c.bg;
    pack["name"] = "Starter Pack";
    // The comma keeps both assignments under the one if, so a case without a ribbon sets neither
    // cell.
    if (c.ribbon) pack["hasOffer"] = "true", pack["offerStr"] = "+50%";
    PromoPackObject* card = Card(pack);
    ASSERT_NE(card, nullptr);
    SCOPED_TRACE(std::string(c.bg) + (c.ribbon ? " with ribbon" : ""));
    EXPECT_EQ(Text(card->promoPackTitle), "STARTER PACK");
    EXPECT_FLOAT_EQ(card->promoPackTitle.Get()->transform()->localPosition().x, c.titleX);
    EXPECT_EQ(card->promoPackTitle.Get()->width(), c.titleW);
    EXPECT_EQ(card->bgSprite.Get()->width(), c.cardW);
    EXPECT_EQ(card->bgSprite.Get()->height(), 400);
    EXPECT_EQ(Shown(card->bgBonus), c.ribbon);
    // The ribbon's place and text are checked only when it is shown; the 0 in the second case is a
    // filler that is never compared.
    if (c.ribbon) {
      EXPECT_FLOAT_EQ(card->bgBonus.Get()->transform()->localPosition().x, c.ribbonX);
      EXPECT_EQ(Text(card->bgBonusDes), "+50%");
    }
  }
}

TEST_F(PromoPackObjectTest, ThePriceFollowsTheKindOfProduct) {
  struct Case {
    int purchaseId;
    const char* price;  // null: the store's text, whatever it is
    bool goldIcon;
    // Beside the coin, or alone in the middle of the button.
    hm::TextAlignment align;
  };
  // Product -100 has an empty price and no coin, yet keeps the right alignment; -20 shows the
  // table's 50 beside the coin; 4 takes the store's text, centred.
  for (const Case& c : {Case{-100, "", false, hm::TextAlignment::Right}, Case{-20, "50", true, hm::TextAlignment::Right},
                        Case{4, nullptr, false, hm::TextAlignment::Center}}) {
    SCOPED_TRACE(c.purchaseId);
    PromoPackObject* card = Card(Pack(0, 0, c.purchaseId, 50));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->purchaseIdOfBtn, c.purchaseId);
    // The gtest macro wraps its own if and else in a switch, so the else below still belongs to
    // the test on c.price.
    if (c.price) EXPECT_EQ(Text(card->promoPackPrice), c.price);
    else EXPECT_FALSE(Text(card->promoPackPrice).empty());
    EXPECT_EQ(Shown(card->promoPackPriceIcon), c.goldIcon);
    EXPECT_EQ(card->promoPackPrice->alignment(), c.align);
  }
}

TEST_F(PromoPackObjectTest, ACountdownOfNinetyPointSevenSecondsShowsTheWholeSecondsAndHidesTheCardAtItsEnd) {
  Cells pack = Pack(0, 0, 4, 9.99f);
  pack["timerColor"] = "FF5050";
  // The life time is in ticks of 100 ns: 907,000,000 / 10,000,000 = 90.7 s, shown cut down to 01 :
  // 30 and not rounded up to 01 : 31.
  PromoPackObject* card = Card(pack, Mng::STARTER, 907'000'000);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(Shown(card->lifeTimeText));
  EXPECT_EQ(Text(card->lifeTimeText), "01 : 30");
  // 180 steps of 0.25 s take off 45 s and leave 45.7. The next 184 take off 46 s, 91 in all, just
  // past the end. A quarter is exact in binary, so the steps add no rounding error.
  harness.Step(180, 0.25f);
  EXPECT_EQ(Text(card->lifeTimeText), "00 : 45");
  harness.Step(184, 0.25f);
  EXPECT_FALSE(card->sceneObject()->activeSelf());

  PromoPackObject* timeless = Card(Pack(0, 0, 4, 9.99f));
  ASSERT_NE(timeless, nullptr);
  EXPECT_FALSE(Shown(timeless->lifeTimeText)) << "no countdown: the template's hidden text";
}

TEST_F(PromoPackObjectTest, CellsThatDoNotReadKeepTheTemplatesValues) {
  // This card never gets InitInfo, so its title still has the template's own colour to compare
  // with.
  PromoPackObject* plain = NewCard();
  ASSERT_NE(plain, nullptr);
  const hm::Color titleColour = plain->promoPackTitle.Get()->color();
  const int extraW = 350, extraH = 150;  // sizeX 100 + 250, 150

  Cells pack = Pack(0, 0, 4, 9.99f);
  pack["sizeX"] = "100";
  pack["bgExt"] = "bg1_gold";
  pack["nameColor"] = "not-a-colour";
  pack["label1"] = "ONE";
  pack["dim1"] = "12:x";
  pack["label2"] = "TWO";
  pack["dim2"] = ":0:40:";  // empty parts dropped: 0 fits the background
  // The capture has to exist before the card is built, since the bad colour is reported while the
  // pack is being read.
  hm::test::LogCapture log;
  PromoPackObject* card = Card(pack);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->promoPackTitle.Get()->color(), titleColour);
  EXPECT_TRUE(log.Contains("not-a-colour"));
  EXPECT_EQ(card->extraText1.Get()->width(), extraW);
  EXPECT_EQ(card->extraText1.Get()->height(), extraH);
  EXPECT_EQ(card->extraText2.Get()->width(), 250) << "300 wide background, less 50";
  EXPECT_EQ(card->extraText2.Get()->height(), 40);
  // Three parts or a negative number are refused, whereas the 0 in dim2 above is accepted as a
  // width and means 300 - 50 = 250.
  EXPECT_FALSE(PromoPackObject::ParseDim("1:2:3"));
  EXPECT_FALSE(PromoPackObject::ParseDim("-5:2"));
}

TEST_F(PromoPackObjectTest, TheNoReloadSaleShowsAndCharges1400GoldWithTheTablePriceCrossedOut) {
  Cells pack = Pack(0, 0, -11, 2000);
  pack["name"] = "No reload";
  pack["bgExt"] = "bg1_gold";
  // The sale has to be on before the card is filled. 30% off 2000 takes away 600, which gives the
  // 1400 expected below.
  sys().idBoostSale(1);
  PromoPackObject* card = Card(pack, Mng::PERMANENT, 0, {Item(0, 0, "BOOST", "NEVERRELOAD", "Boost_NeverReload")});
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(Text(card->promoPackPrice), "1400");
  EXPECT_TRUE(Shown(card->promoPackFakePrice));
  EXPECT_EQ(Text(card->promoPackFakePrice), "2000");
  EXPECT_EQ(Text(card->extraText2), "SALE 30% OFF");
  EXPECT_TRUE(Shown(card->highlightText));

  // 1500 lies between the sale price and the table price, so the purchase goes through only if
  // 1400 is charged: 1500 - 1400 = 100.
  sys().userData.payMoney = 1500;
  card->BtnBuyPack();
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->YesAction);
  box->YesAction();
  EXPECT_EQ(sys().payMoney(), 100) << "1400, not the table's 2000";
}

TEST_F(PromoPackObjectTest, AStoreCardGoesDownThePurchaseRoad) {
  PromoPackObject* card = Card(Pack(0, 0, 6, 4.99f));
  ASSERT_NE(card, nullptr);
  // Capturing starts after the card is built, so the message found must come from the click.
  hm::test::LogCapture log;
  card->BtnBuyPack();
  EXPECT_TRUE(log.Contains("product 6"));
}

TEST_F(PromoPackObjectTest, ALootBoxCardAsksThenPaysGoldOrOpensTheShortfall) {
  // The pack's product -3 leads to the loot box with id 3: the box id is the product id with its
  // sign turned.
  UseTable("glootbox", MakeTable<GLootBoxConfig>({{{"id", "3"}, {"name", "IRON"}, {"gold", "200"}}}));
  PromoPackObject* card = Card(Pack(0, 0, -3, 200), Mng::BATTLECHEST);
  ASSERT_NE(card, nullptr);
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);

  sys().userData.payMoney = 150;
  card->BtnBuyPack();
  ASSERT_TRUE(box->YesAction);
  box->YesAction();
  EXPECT_EQ(sys().payMoney(), 150) << "short of gold: nothing taken";

  // Enough gold this time: 500 - 200 = 300, taken when the question is answered with yes.
  sys().userData.payMoney = 500;
  card->BtnBuyPack();
  box->YesAction();
  EXPECT_EQ(sys().payMoney(), 300);

  PromoPackObject* missing = Card(Pack(0, 0, -9, 200), Mng::BATTLECHEST);
  ASSERT_NE(missing, nullptr);
  // The message box is shared and may still hold the answer from the last click. Clearing it first
  // means that a callback found afterwards could only come from this card, whose product -9 has no
  // box 9 in the table.
  box->YesAction = nullptr;
  missing->BtnBuyPack();
  EXPECT_FALSE(box->YesAction) << "no box, no question";
}

TEST_F(PromoPackObjectTest, APiggyBankCardShowsTheCappedPiggyGold) {
  UseTable("configpiggybankinfo",
           MakeTable<ConfigPiggyBankInfo>({{{"PigLevel", "1"}, {"GoldPerStep", "400"}, {"GoldMax", "1500"},
                                            {"PurchaseID", "13"}}}));
  // The hooks link the profile to the piggy-bank row, so they go in before the card asks for the
  // amount.
  InstallOfferHooks(sys());
  sys().userData.piggyBank_PigLevel = 1;
  // Five steps of 400 make 2000, which the row's GoldMax cuts to 1500. The card puts that amount
  // into its item and writes it with a thousands separator.
  sys().userData.piggyBank_CurStep = 5;
  Cells item = Item(0, 0, "GOLD", "GOLD", "Icon_Gold0");
  item["isShow"] = "true";
  PromoPackObject* card = Card(Pack(0, 0, 13, 2.99f), Mng::PIGGYBANK, 0, {item});
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->cofItemPack_temp.size(), 1u);
  EXPECT_EQ(card->cofItemPack_temp[0]->amount, 1500);
  EXPECT_EQ(card->cofItemPack_temp[0]->label1, "1,500");
  EXPECT_EQ(card->itemsPos.Get()->childCount(), 1u);
}

}  // namespace
}  // namespace VIrizuzu::test
