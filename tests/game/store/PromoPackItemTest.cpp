// An offer card's item filled from its row, on the built template: cash scaled by the region,
// the "+" bonus over the bank row, the German boost cut, the "\n" keys, the badge, the bubble and
// its arrow, the crossed-out amount.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "StoreFixture.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/config/ConfigOffers.h"
#include "game/framework/ProfileView.h"
#include "game/framework/util/CountryUseLang.h"
#include "game/config/util/HUtilText.h"
#include "game/startup/ShellComponents.h"
#include "game/store/PromoPackItem.h"

namespace VIrizuzu::test {
namespace {

// Builds a PromoPackItem from its prefab and checks what InitInfo writes into its labels, sprites
// and child objects. The fixture puts a ProfileView with a cash scale of 125 in place before the
// template is instantiated, and puts the former view back at the end. A test takes a basic row
// from Row, changes the fields it is about, passes it to InitInfo and reads the widgets. Several
// tests fill the same item more than once, so a later row must also undo what an earlier one
// switched on.
class RegionView final : public ProfileView {
 public:
  int32_t ActiveRegionCashScale() const override { return 125; }
};

class PromoItemTest : public StoreFixture {
 protected:
  // The component types are registered before the template is loaded and instantiated. If the load
  // fails, item stays null, which is why the tests begin with ASSERT_NE.
  PromoItemTest() {
    hm::RegisterUiDrawModule();
    RegisterShellComponents();
    previousView_ = &ProfileView::Current();
    ProfileView::SetCurrent(&view_);
    const auto source = hm::Template::Load("Prefab/UI/Store/PromoPackItem");
    EXPECT_NE(source, nullptr);
    if (source) item = source->Instantiate(harness.world(), nullptr)->GetComponent<PromoPackItem>();
  }
  // SetCurrent holds the address of view_, a member of this fixture. The former view must be back
  // before view_ is destroyed, or ProfileView::Current would refer to a dead object in the base
  // teardown and in later tests.
  ~PromoItemTest() override { ProfileView::SetCurrent(previousView_); }

  // kHiddenArrow in both arrow coordinates means no arrow, so a test that wants one must set them
  // itself.
  static RecommendPackItemRecord Row(const char* type, const char* item, int amount) {
    RecommendPackItemRecord r;
    r.type = type;
    r.item = item;
    r.amount = amount;
    r.icon = "icon";
    r.scale = 1;
    r.size1 = 36;
    r.size2 = 30;
    r.exDimW = r.exDimH = -1;
    r.desArrowPosX = r.desArrowPosY = PromoPackItem::kHiddenArrow;
    return r;
  }
  std::string L1() const { return item->promoItemLablel1->text(); }
  std::string L2() const { return item->promoItemLablel2->text(); }

  RegionView view_;
  const ProfileView* previousView_ = nullptr;
  PromoPackItem* item = nullptr;
};

TEST_F(PromoItemTest, CashIsScaledByTheRegionAndItsSecondLineIsTheBankBonus) {
  ASSERT_NE(item, nullptr);
  // Pack 3 of the cash tab is sold as index 14 (the built-in table's columns, every other cell 0).
  std::ifstream in(std::string(HM_SOURCE_CONTENT_DIR) + "/Config/Recommend/Payment/2_Cash/ConfigGameMoneyPacks.txt");
  // Only the header line of the real table is read, so the made-up row has as many cells as the
  // table has columns, whatever their order.
  std::string header, row;
  std::getline(in, header);
  std::stringstream columns(header);
  for (std::string column; std::getline(columns, column, '\t');) {
    // No cell is empty, so row.empty() is true for the first column alone and the tabs fall
    // between cells: a header of index, purchaseId and one more column gives "3", "14", "0".
    row += (row.empty() ? "" : "\t") + std::string(column == "index" ? "3" : column == "purchaseId" ? "14" : "0");
  }
  UseTableText<ConfigRecommendPack>("configgamemoneypacks", header + "\n" + row + "\n");
  RecommendPackItemRecord r = Row("CASH", "CASH", 0);
  r.packID = 3;
  r.label1 = "1,000";
  r.label2 = "+bonus";
  item->InitInfo(r);
  // The label is parsed despite its comma: 1,000 * 125 / 100 = 1,250.
  EXPECT_EQ(L1(), "1,250") << "125 per cent";
  // The bonus is the bank credit less the scaled cash, 1,400 - 1,250 = 150. Taking the unscaled
  // 1,000 would give 400. The row's own "+bonus" text is replaced.
  EXPECT_EQ(L2(), "+150") << "bank row 14 credits 1,400";
}

TEST_F(PromoItemTest, FirstLineForms) {
  ASSERT_NE(item, nullptr);
  const struct {
    const char* type;
    const char* item;
    const char* label1;
    int amount;
    std::string expected;
  } cases[] = {{"BOOST", "NEVERRELOAD", "", 3, "NO RELOAD"},
               {"BOOST", "NOLIMITBULLET", "", 3, "INFINITE BULLETS"},
               {"GRENADE", "GRENADE", "", 5, "5"},
               {"GOLD", "GOLD", "12000", 0, "12,000"},
               {"GOLD", "GOLD", "x2", 0, "x2"},
               {"GOLD", "GOLD", "+{0} Daily", 1500, "+1,500 Daily"}};
  // One item serves the whole table. A boost shows its name and not its amount of 3, an empty
  // grenade label falls back to the amount, a numeric label gets its thousands comma, "x2" is kept
  // as it is, and {0} takes the amount with its comma.
  for (const auto& c : cases) {
    RecommendPackItemRecord r = Row(c.type, c.item, c.amount);
    r.label1 = c.label1;
    item->InitInfo(r);
    EXPECT_EQ(L1(), c.expected) << c.type << " " << c.label1;
  }
  // This reads the state left by the last case, so the daily line must stay at the end of the
  // table.
  EXPECT_EQ(item->promoItemLablel1->width(), 530) << "the daily line is widened";
}

TEST_F(PromoItemTest, GermanBoostNamesAreCutAndKeysMakeLines) {
  ASSERT_NE(item, nullptr);
  sys().userData.langUse = static_cast<std::int32_t>(Country_Use_Lang::DE);
  RecommendPackItemRecord r = Row("BOOST", "NEVERRELOAD", 3);
  // The doubled backslash puts two characters, a backslash and an n, into the label. The item
  // splits there, looks up both keys and joins the results with a real line break.
  r.label2 = "keyA\\nkeyB";
  item->InitInfo(r);
  // The fifth is rounded down before it is taken off: 36 / 5 = 7 and 36 - 7 = 29. Computing 36 * 4
  // / 5 in whole numbers would give 28.
  EXPECT_EQ(item->promoItemLablel1->fontSize(), 29) << "36 less its whole fifth";
  EXPECT_EQ(L2(), " " + HUtil::GetString("keyA", false) + "\n" + HUtil::GetString("keyB", false));
  // The second fill of the same item shows that an empty label2 hides the line that the first fill
  // had shown.
  r.label2.clear();
  item->InitInfo(r);
  EXPECT_FALSE(item->promoItemLablel2->sceneObject()->activeSelf());
}

TEST_F(PromoItemTest, BadgeBubbleArrowAndCrossedAmount) {
  ASSERT_NE(item, nullptr);
  RecommendPackItemRecord r = Row("GOLD", "GOLD", 500);
  r.hasExclusive = true;
  r.exPosX = 10;
  r.exScale = 2;
  r.labelDes = "BEST";
  r.desScale = 1;
  r.desArrowPosX = -40;
  r.desArrowPosY = 5;
  r.fakeAmount = 800;
  r.redLineSize = 90;
  item->InitInfo(r);
  EXPECT_TRUE(item->exclusiveImg->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(item->exclusiveImg->transform()->localScale().x, 2);
  EXPECT_TRUE(item->goDes->activeSelf());
  EXPECT_EQ(item->lbDes->text(), "BEST");
  EXPECT_TRUE(item->goDesArrow->activeSelf());
  EXPECT_NEAR(item->goDesArrow->transform()->localEulerAngles().y, 180, 0.01) << "a negative x mirrors it";
  EXPECT_TRUE(item->promoItemFakeAmount->activeSelf());
  EXPECT_EQ(item->promoItemFakeAmount_Label->text(), "800");
  EXPECT_EQ(item->promoItemFakeAmount_RedLine->width(), 90);

  r.hasExclusive = false;
  r.desArrowPosX = PromoPackItem::kHiddenArrow;
  // The crossed-out amount depends on differing from the row's amount of 500: 800 was shown above,
  // 500 is not, although redLineSize is still 90.
  r.fakeAmount = 500;
  // An empty text is enough to hide the bubble, as desScale is still 1.
  r.labelDes.clear();
  item->InitInfo(r);
  EXPECT_FALSE(item->exclusiveImg->sceneObject()->activeSelf());
  EXPECT_FALSE(item->goDes->activeSelf());
  EXPECT_FALSE(item->promoItemFakeAmount->activeSelf()) << "the same amount is not crossed out";
}

}  // namespace
}  // namespace VIrizuzu::test
