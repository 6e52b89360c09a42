// The special-offer dialogs from their templates: the rotation's request reaches them through the
// region map's queue, they card every pack of their offer after the delay, and each close moves to
// the next offer and draws the dialog afresh; the world map's choice of the form-2 offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/OfferDialogs.h"
#include "game/offers/OfferRotation.h"
#include "game/offers/OffersSetup.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/sales/LobbySales.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "game/store/PaymentController.h"
#include "tests/game/offers/OfferFixture.h"
#include "tests/game/shell/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

constexpr std::int32_t kForm2 = Mng::SPECIALOFFERSFORM2;

// Sets title1 over the base row, so the text on the title label tells which offer a dialog was
// drawn from.
Cells Titled(int id, const char* title) {
  Cells offer = Offer(id);
  offer["title1"] = title;
  return offer;
}

// The position is stored as text, so -160 goes in as "-160.000000" and is read back as a number
// when the card is placed. The price is the same for each pack here.
Cells PlacedPack(int index, int promo, int purchaseId, float x) {
  Cells pack = Pack(index, promo, purchaseId, 4.99f);
  pack["posX"] = std::to_string(x);
  return pack;
}

class SpecialOfferTest : public OfferFixture {
 protected:
  // The current form-2 offer is a static, so it is reset here and again in the destructor;
  // otherwise the offer reached by one test would carry over into the next. The family gives offer
  // 0 one pack, the AK47, and offer 1 two packs, the M4 and the gold.
  SpecialOfferTest() {
    RegisterShellComponents();
    InstallOfferSeams();
    gui = AddScreenManager(harness);
    PaymentController::specialOfferForm2CurrentId = -1;
    Family(kForm2, {Titled(0, "FLASH"), Titled(1, "SECOND")},
           {PlacedPack(0, 0, 38, 0), PlacedPack(1, 1, 30, -160), PlacedPack(2, 1, 31, 160)},
           {Item(0, 0, "GUN", "AK47"), Item(1, 1, "GUN", "M4"), Item(2, 2, "GOLD")});
  }
  ~SpecialOfferTest() override { PaymentController::specialOfferForm2CurrentId = -1; }

  // Reads the controller's reference afresh on each call, since a dialog is destroyed at its close
  // and the next showing makes another one.
  DialogSpecialOfferForm2* Shown() const { return DialogSpecialOfferForm2Controller::Of(*gui)->dialog.Get(); }

  GuiManager* gui = nullptr;
};

TEST_F(SpecialOfferTest, TheRotationsRequestOpensTheFormTwoDialogOnEveryPackOfItsOfferAfterTheDelay) {
  auto* popups = harness.Create("Popups")->AddComponent<PopupController>();
  OfferRotation rotation(sys());
  ASSERT_TRUE(rotation.TryOpenPromoPackDialog(kForm2, 1, -1, 0.0f));
  ASSERT_EQ(popups->PopupList_RegionMap.size(), 1u);
  EXPECT_EQ(popups->PopupList_RegionMap[0].PopupName, PopupController::POPUP_NAME::SPECIALOFFER);
  // The request has so far only been queued, so the test opens the entry by hand, in the region
  // map's place.
  popups->PopupList_RegionMap[0].Open();

  DialogSpecialOfferForm2* dialog = Shown();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isOpen);
  EXPECT_EQ(dialog->lblTile1.Get()->text(), "SECOND");
  EXPECT_TRUE(dialog->Cards().empty()) << "the cards wait for the delay";
  // Eight steps of 0.25 give two seconds of game time, enough to pass the delay before the cards
  // are made.
  harness.Step(8, 0.25f);
  const std::vector<PromoPackObject*> cards = dialog->Cards();
  ASSERT_EQ(cards.size(), 2u) << "offer 1's packs";
  EXPECT_EQ(cards[0]->cofPack_temp->index, 1);
  EXPECT_FLOAT_EQ(cards[0]->transform()->localPosition().x, -160);
  EXPECT_EQ(cards[1]->cofPack_temp->index, 2);
  EXPECT_EQ(cards[1]->crtType, kForm2);
  EXPECT_EQ(cards[1]->purchaseIdOfBtn, 31);
  EXPECT_TRUE(dialog->isOpen) << "open until Later";
}

TEST_F(SpecialOfferTest, EachCloseMovesToTheNextOfferAndTheNextShowingDrawsTheDialogAgain) {
  PaymentController::specialOfferForm2CurrentId = 0;
  ASSERT_TRUE(OpenSpecialOfferDialog(kForm2, -1));
  // Held as a Ref and not as a plain pointer, so that it can still be asked after the close
  // whether the dialog is gone.
  const hm::Ref<DialogSpecialOfferForm2> first = Shown();
  ASSERT_TRUE(first);
  EXPECT_EQ(first.Get()->lblTile1.Get()->text(), "FLASH");
  first.Get()->BtnLater();
  EXPECT_EQ(PaymentController::specialOfferForm2CurrentId, 1);
  // The offer id moves on within BtnLater itself, but the destruction is checked only after a
  // frame has run.
  harness.Step();
  EXPECT_FALSE(first) << "destroyed at its close";
  EXPECT_FALSE(gui->IsRegistered(*DialogSpecialOfferForm2Controller::Of(*gui)));

  ASSERT_TRUE(OpenSpecialOfferDialog(kForm2, -1));
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->lblTile1.Get()->text(), "SECOND") << "a fresh dialog on the next offer";
  HideSpecialOfferDialogs();  // as a special-offer purchase does
  // The id goes from 1 to 2, one past the last offer: it doesn't wrap round to 0.
  EXPECT_EQ(PaymentController::specialOfferForm2CurrentId, 2);

  hm::test::LogCapture log;
  // With no row for id 2 the dialog still opens and the call still returns true; the gap shows in
  // the log and in the missing cards.
  ASSERT_TRUE(OpenSpecialOfferDialog(kForm2, -1));
  EXPECT_TRUE(log.Contains("has no offer 2"));
  harness.Step(8, 0.25f);
  EXPECT_TRUE(Shown()->Cards().empty());
}

TEST_F(SpecialOfferTest, TheWorldMapPresentsTheFirstFormTwoOfferWhosePackThePlayerLacks) {
  auto* sales = harness.Create("Lobby")->AddComponent<LobbySales>();
  const struct {
    std::vector<std::int32_t> owned;
    // Owning the M4 alone still gives 0, as offer 0 holds the AK47. Owning both guns gives 2, past
    // the last offer, although offer 1 also has a gold pack: gold doesn't count as something
    // lacking.
    std::int32_t expected;
  } cases[] = {{{}, 0}, {{kM4}, 0}, {{kAK47}, 1}, {{kAK47, kM4}, 2}};
  for (const auto& c : cases) {
    sys().userData.inventory.clear();
    for (const std::int32_t gun : c.owned) sys().userData.inventory[gun] = 1;
    sales->CheckValidSpecialOfferForm2();
    EXPECT_EQ(PaymentController::specialOfferForm2CurrentId, c.expected) << c.owned.size();
  }
}

}  // namespace
}  // namespace VIrizuzu::test
