// The shortfall dialog from its template over a headless profile: which packs it suggests and where
// their cards stand, the timed cash offer, the boost offer and the wallet's road into it.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/bank/BankSetup.h"
#include "game/bank/DialogNotEnough.h"
#include "game/bank/ShortfallSuggestions.h"
#include "game/config/ConfigOffers.h"
#include "game/config/util/HUtilText.h"
#include "game/offers/PromoPackObject.h"
#include "engine/ui/Label.h"
#include "game/startup/ShellComponents.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// Rows in the column layout of a shipped table: its header and first row, with cells replaced.
std::string TableLike(const char* resource, const std::vector<std::map<std::string, std::string>>& rows) {
  // The shipped table supplies the header and a default for each cell a test does not name. A row
  // that sets just "amount" therefore still carries the sample row's other values, and a column
  // added to the shipped table needs no change here.
  const std::string text = *hm::Resources::LoadText(resource);
  std::istringstream in(text);
  std::string header, sample;
  std::getline(in, header);
  std::getline(in, sample);
  const auto split = [](const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream s(line);
    while (std::getline(s, cell, '\t')) cells.push_back(cell);
    // getline yields nothing after a final tab, so "a\tb\t" would split into two cells instead of
    // three. The extra empty cell keeps the last column in place.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
  };
  const std::vector<std::string> names = split(header), base = split(sample);
  std::string out = header + "\n";
  for (const auto& row : rows) {
    std::vector<std::string> cells = base;
    // The sample line may have fewer or more cells than the header. Sizing to the header makes
    // cells[c] valid for each column name below.
    cells.resize(names.size());
    for (std::size_t c = 0; c < names.size(); ++c) {
      // The lookup goes from header to row, so a key that is not a column of the table is ignored
      // without an error and the shipped value stays in the cell.
      if (const auto it = row.find(names[c]); it != row.end()) cells[c] = it->second;
    }
    for (std::size_t c = 0; c < cells.size(); ++c) out += (c ? "\t" : "") + cells[c];
    out += "\n";
  }
  return out;
}

// The timed cash test borrows these two layouts for its own pack and item tables as well, so a
// change of path here touches both the gold and the cash cases.
constexpr const char* kPacks = "Config/Recommend/Payment/1_Gold/ConfigGoldPacks";
constexpr const char* kItems = "Config/Recommend/Payment/1_Gold/ConfigGoldPacksItems";

// The purchase id is the index plus one, so pack 2 sells as purchase 3. The label is written even
// when empty, which keeps a label in the shipped sample row from making the pack a labelled one.
std::map<std::string, std::string> Pack(int index, int type, const char* name, const char* label = "") {
  return {{"index", std::to_string(index)}, {"promoType", std::to_string(type)}, {"name", name},
          {"purchaseId", std::to_string(index + 1)}, {"label1", label}};
}
// The pack argument is the index given to Pack, not its purchase id. Several items may name the
// same pack, and their amounts then add up on its card.
std::map<std::string, std::string> Item(int index, int pack, int amount) {
  return {{"index", std::to_string(index)}, {"packID", std::to_string(pack)}, {"amount", std::to_string(amount)}};
}

class ShortfallDialogTest : public ProfileFixture {
 protected:
  ShortfallDialogTest() {
    RegisterShellComponents();
    RegisterBankComponents();
    PromoPackObject::Register();  // the cards are offer cards, as in play
    AddScreenManager(harness);
    // Gold packs of 100, 500 and 1200 (the 500 in two item rows); a labelled pack is never suggested.
    UseTableText<ConfigRecommendPack>("configgoldpacks", TableLike(kPacks, {Pack(0, 0, "S"), Pack(1, 0, "Hot", "HOT"),
                                                                           Pack(2, 0, "M"), Pack(3, 0, "L")}));
    // Items 2 and 3 both belong to pack 2 and give 300 + 200 = 500. The labelled pack's 5000
    // exceeds the other packs, so if it were let in, a shortfall of 2000 would be offered 5000
    // instead of 1200.
    UseTableText<ConfigRecommendPackItem>("configgoldpacksitems",
                                          TableLike(kItems, {Item(0, 0, 100), Item(1, 1, 5000), Item(2, 2, 300),
                                                             Item(3, 2, 200), Item(4, 3, 1200)}));
    // The flag is static and outlives a test. A value left at true would make the wallet take the
    // dialog for open and leave it alone, so it is cleared both before and after each test.
    DialogNotEnough::isOpen = false;
  }
  ~ShortfallDialogTest() override { DialogNotEnough::isOpen = false; }

  // Entry i of both lists belongs to the same card, in the order Cards() returns them.
  struct Shown {
    std::vector<std::int32_t> amounts;
    std::vector<float> xs;
  };
  // The values are copied out, so a result stays valid after a later Open rebuilds the cards. The
  // dialog must have been opened first, since the instance is dereferenced unchecked.
  Shown Suggested() {
    Shown shown;
    for (ShortfallPackCard* card : DialogNotEnough::instance()->Cards()) {
      shown.amounts.push_back(card->amount);
      shown.xs.push_back(card->transform()->localPosition().x);
    }
    return shown;
  }
};

TEST(ShortfallSuggestionsTest, FirstCoveringPackAndTheNextElseTheLast) {
  const std::vector<std::int32_t> packs = {100, 500, 1200};
  struct Case {
    std::int32_t missing;
    std::vector<std::size_t> picked;
  };
  // A pack that matches the shortfall exactly covers it: 500 picks index 1 and its successor 2.
  // For 1200 the covering pack is the last and has no successor, and for 2000 nothing covers, so
  // the last pack stands in.
  const Case cases[] = {{50, {0, 1}}, {300, {1, 2}}, {500, {1, 2}}, {1200, {2}}, {2000, {2}}};
  for (const Case& c : cases) EXPECT_EQ(SuggestPacks(packs, c.missing), c.picked) << c.missing;
  // With no packs there is no last one to fall back on, so the result is empty.
  EXPECT_TRUE(SuggestPacks({}, 10).empty());
}

TEST(ShortfallSuggestionsTest, CardsAreCentred330Apart) {
  // A card's place is (index - (count - 1) / 2) x 330. The first of two gives -0.5 x 330 = -165
  // and the first of three gives -330, so a row is symmetrical about zero.
  EXPECT_FLOAT_EQ(CentredCardX(0, 1), 0);
  EXPECT_FLOAT_EQ(CentredCardX(0, 2), -165);
  EXPECT_FLOAT_EQ(CentredCardX(1, 2), 165);
  EXPECT_FLOAT_EQ(CentredCardX(0, 3), -330);
  EXPECT_FLOAT_EQ(CentredCardX(2, 3), 330);
}

TEST_F(ShortfallDialogTest, AGoldSpendBeyondTheBalanceOpensTheDialogWithCoveringPacks) {
  // This test comes in through the wallet, so the bank's seams and hooks must be in place before
  // the spend. The other dialog tests call Open directly and do without them.
  InstallBankSeams();
  InstallBankHooks(sys());
  sys().userData.payMoney = 200;
  EXPECT_FALSE(sys().AddPayMoney(-500));  // 300 missing
  // A refused spend takes nothing, not even the 200 that were there.
  EXPECT_EQ(sys().payMoney(), 200);
  ASSERT_TRUE(DialogNotEnough::isOpen);
  const Shown shown = Suggested();
  // 300 are missing: 100 is too little, 500 is the first to cover it and 1200 is the next one up.
  EXPECT_EQ(shown.amounts, (std::vector<std::int32_t>{500, 1200}));
  EXPECT_EQ(shown.xs, (std::vector<float>{-165, 165}));
  // The cards are titled by their place: the first and the second suggestion.
  const auto cards = DialogNotEnough::instance()->Cards();
  ASSERT_EQ(cards.size(), 2u);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const PromoPackObject* card = cards[i]->sceneObject()->GetComponent<PromoPackObject>();
    ASSERT_TRUE(card && card->promoPackTitle) << i;
    std::string want = HUtil::GetString(5204 + static_cast<std::int32_t>(i));
    // toupper is undefined for negative values, and a plain char can be negative for bytes above
    // 127, hence the cast through unsigned char.
    for (char& c : want) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(card->promoPackTitle->text(), want) << i;
  }
  EXPECT_TRUE(DialogNotEnough::instance()->baseDialog_Big->activeSelf());
  EXPECT_TRUE(DialogNotEnough::instance()->payMoney->activeSelf());
  EXPECT_FALSE(DialogNotEnough::instance()->gameMoney->activeSelf());
  // Asked again while open, the wallet leaves the dialog as it is.
  EXPECT_FALSE(sys().AddPayMoney(-5000));
  // This second spend lacks 4800, which a rebuilt dialog would answer with the 1200 card alone.
  // Two cards still standing show that nothing was rebuilt.
  EXPECT_EQ(Suggested().amounts.size(), 2u);
}

TEST_F(ShortfallDialogTest, ReopeningRebuildsTheCardsAndTheLargestPackStandsAlone) {
  // The second pass opens the dialog while it is still up. Unlike the wallet, Open itself does not
  // stop at an open dialog, and cards left over from the first pass would show as a second amount.
  for (int i = 0; i < 2; ++i) {
    DialogNotEnough::Open(eTypeMoney::PayMoney, 2000, -1);
    const Shown shown = Suggested();
    EXPECT_EQ(shown.amounts, std::vector<std::int32_t>{1200}) << i;
    EXPECT_EQ(shown.xs, std::vector<float>{0}) << i;
  }
  DialogNotEnough::instance()->BtnCancel();
  EXPECT_FALSE(DialogNotEnough::isOpen);
  // Cancelling hides the scene object but does not destroy it: the instance can still be reached
  // and asked.
  EXPECT_FALSE(DialogNotEnough::instance()->sceneObject()->activeSelf());
}

TEST_F(ShortfallDialogTest, TheBoostOfferKeepsItsVideoItemAndTellsThereIsNoVideo) {
  DialogNotEnough::Open(eTypeMoney::BoostOffer_AIDs, 0, -1);
  DialogNotEnough& dialog = *DialogNotEnough::instance();
  EXPECT_EQ(DialogNotEnough::boostOfferId, 1);
  EXPECT_TRUE(dialog.groupBoostOffers->activeSelf());
  // The video item sits under the same SuggestItems node and must survive the building of the
  // cards. It is not a pack card, so Cards() below counts one.
  EXPECT_NE(dialog.groupBoostOffers->transform()->Find("SuggestItems/WatchAdItem"), nullptr);
  EXPECT_EQ(dialog.iconItem->spriteName(), "ItemAID");
  // Beside the video, the shipped aid-kit resupply card.
  const auto cards = dialog.Cards();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->purchaseId, 22);
  EXPECT_EQ(cards[0]->amount, 5);
  dialog.WatchAds();  // the ad rules offer no video: a notice and nothing granted
  EXPECT_FALSE(dialog.clickWatchAds);
  EXPECT_EQ(sys().aidKitCount(), 0);
}

TEST_F(ShortfallDialogTest, TheUpgradesRunningCashOfferShowsItsTimeAndEndsWithIt) {
  UseTableText<ConfigRecommend>("configsuggestioncash", TableLike("Config/Recommend/Payment/2_Cash/ConfigSuggestionCash",
                                                                  {{{"id", "0"}, {"lifeTime_", "3600"}}}));
  UseTableText<ConfigRecommendPack>("configsuggestioncashpacks", TableLike(kPacks, {Pack(0, 1, "Rush")}));
  UseTableText<ConfigRecommendPackItem>("configsuggestioncashpacksitems", TableLike(kItems, {Item(0, 0, 9000)}));
  ConfigManager& configs = ConfigManager::instance();
  // The configuration is a singleton shared with later tests, so its life span is kept here and
  // put back in the last line.
  const auto life = configs.specialCashPackTimelife;
  configs.specialCashPackTimelife = 3600;
  // 600 of the 3600 seconds are gone, which leaves the 3000 checked on the card below.
  const std::int64_t started = hm::Clock::LocalTicks() - 600 * hm::kTicksPerSecond;  // ten minutes in
  sys().userData.curIdSpecialCashPackByGun = 1;
  sys().userData.lastTimeOpenSpecialCashPack = started;

  // The origin matters: a cash shortfall from the weapon upgrade leads to the timed offer, while
  // the same call with -1 gives the ordinary suggestion.
  DialogNotEnough::Open(eTypeMoney::GameMoney, 5000, static_cast<int>(ePopupNotEnoughResourceOpenFrom::UpgradeWeapon));
  DialogNotEnough& dialog = *DialogNotEnough::instance();
  EXPECT_TRUE(dialog.IsSpecialCashOpenning);
  EXPECT_TRUE(dialog.gameMoney->activeSelf());
  EXPECT_EQ(sys().userData.lastTimeOpenSpecialCashPack, started);  // the running offer is kept
  const auto cards = dialog.Cards();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->name, "Rush");
  EXPECT_EQ(cards[0]->amount, 9000);
  // The tolerance of five seconds absorbs the real time that passes between taking the start and
  // building the card.
  EXPECT_NEAR(static_cast<double>(cards[0]->lifeTicks) / hm::kTicksPerSecond, 3000, 5);

  // Its time passes while the dialog shows it: the dialog closes and the offer is cleared.
  sys().userData.lastTimeOpenSpecialCashPack = started - 3600 * hm::kTicksPerSecond;
  // The start now lies 600 + 3600 = 4200 seconds back, past the life of 3600. The dialog finds
  // this out in its own frame update, so frames have to run.
  harness.Step(2);
  EXPECT_FALSE(DialogNotEnough::isOpen);
  EXPECT_EQ(sys().userData.lastTimeOpenSpecialCashPack, 0);
  EXPECT_EQ(sys().userData.curIdSpecialCashPackByGun, -1);
  configs.specialCashPackTimelife = life;
}

// The shipped tables: whatever the player's strongest gun, a part's cash shortfall offers cards,
// a new player's the two labelled bank packs.
TEST_F(ShortfallDialogTest, TheShippedCashOfferHasCardsForEveryTierOfTheStrongestGun) {
  ConfigManager& configs = ConfigManager::instance();
  const auto life = configs.specialCashPackTimelife;
  configs.specialCashPackTimelife = 3600;
  const auto open = [&](std::int32_t tier) {
    sys().userData.curIdSpecialCashPackByGun = tier;
    // Tier 0 stands for a player without an offer and gets no start time. The other tiers start
    // now, so the offer is still running when the dialog opens and its tier must be kept.
    sys().userData.lastTimeOpenSpecialCashPack = tier > 0 ? hm::Clock::LocalTicks() : 0;
    DialogNotEnough::Open(eTypeMoney::GameMoney, 5000, static_cast<int>(ePopupNotEnoughResourceOpenFrom::UpgradeWeapon));
    DialogNotEnough& dialog = *DialogNotEnough::instance();
    EXPECT_EQ(sys().userData.curIdSpecialCashPackByGun, tier) << "tier " << tier;
    const auto cards = dialog.Cards();
    // The cards are fetched before the dialog is hidden, and hiding it lets the next tier open
    // from a closed state.
    dialog.HideMe();
    return cards.size();
  };
  EXPECT_EQ(open(0), 2u) << "below the first tier";
  for (std::int32_t tier = 1; tier <= 10; ++tier) EXPECT_GE(open(tier), 1u) << "tier " << tier;
  configs.specialCashPackTimelife = life;
}

TEST_F(ShortfallDialogTest, CashWithoutAnOriginUsesTheOrdinarySuggestion) {
  DialogNotEnough::Open(eTypeMoney::GameMoney, 5000, -1);
  DialogNotEnough& dialog = *DialogNotEnough::instance();
  EXPECT_FALSE(dialog.IsSpecialCashOpenning);
  // No start time is written either, so an ordinary suggestion does not set a timed offer running.
  EXPECT_EQ(sys().userData.lastTimeOpenSpecialCashPack, 0);
}

}  // namespace
}  // namespace VIrizuzu::test
