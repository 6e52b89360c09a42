/*
 * Puts the shared message box through its short and long Show calls and reads back which groups,
 * labels and sprites each layout leaves on screen. The tests drive one box obtained from
 * HMessageBox::instance(), and several show two or more layouts in a row, because text, sizes and
 * visibility left by one layout must not leak into the next. Button handlers are called directly
 * or through an OnClick message, and local counters record which callbacks ran. The last tests
 * reach the box from outside, through the popup queue and the inventory service hooks.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenFixture.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellLink.h"
#include "game/shell/screens/UIWidgets.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

class HMessageBoxTest : public ScreenFixture {
 protected:
  // The load flag is set before the box is fetched, so every test here starts with data marked as
  // loaded.
  HMessageBoxTest() {
    system->isDataLoadOK = true;
    box = HMessageBox::instance();
  }

  // Calls the long form of Show with no button callbacks and a fixed title, so a test names only
  // what it varies. The defaults describe a plain box: zoom 1 in both directions, price type -1,
  // and an ItemInfoShow built with false, which leaves the item row hidden.
  void ShowFull(HMessageType type, const std::string& caption, float zoomW = 1, float zoomH = 1,
                std::int32_t price = 0, std::int32_t priceType = -1, const ItemInfoShow& item = ItemInfoShow(false)) {
    box->Show(type, "Title", caption, nullptr, nullptr, nullptr, item, zoomW, zoomH, price, priceType, 0, false, {},
              {}, {}, {}, {}, {}, {});
  }
  // An unbound reference counts as inactive. EXPECT_FALSE(Active(x)) therefore also passes when x
  // is null, while EXPECT_TRUE needs the part both bound and switched on.
  static bool Active(const hm::Ref<hm::SceneObject>& o) { return o && o->activeSelf(); }
  template <class W>
  static bool Active(const hm::Ref<W>& w) {
    return w && w->sceneObject()->activeSelf();
  }
  static std::string Text(const hm::Ref<hm::UILabel>& l) { return l ? l->text() : "<none>"; }

  HMessageBox* box = nullptr;
};

TEST_F(HMessageBoxTest, TemplateBindsEveryPartAndStartsHidden) {
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(HMessageBox::instance(), box);
  EXPECT_FALSE(box->isMessageBoxShowing);
  EXPECT_FALSE(Active(box->mainUI));
  EXPECT_EQ(box->starList.size(), 5u);
  EXPECT_EQ(box->yesLabels.size(), 4u);
  EXPECT_TRUE(box->background && box->border && box->header && box->footer && box->txtTitle && box->goItemShow);
  // A hidden box is parked far off at y 99999, as well as having its mainUI inactive. Show brings
  // y back to 0, which the question test below checks.
  EXPECT_FLOAT_EQ(box->transform()->localPosition().y, 99999.0f);
}

TEST_F(HMessageBoxTest, QuestionShowsItsGroupCaptionAndDefaultButtonTexts) {
  box->Show(HMessageType::Question, "Buy it", "Are you sure?", [] {}, [] {});
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_TRUE(Active(box->mainUI));
  EXPECT_TRUE(Active(box->GroupYesNo));
  EXPECT_FALSE(Active(box->btnBack));
  EXPECT_FALSE(Active(box->GroupOK));
  // The title is upper-cased on its way to the label, while the caption keeps its case.
  EXPECT_EQ(Text(box->txtTitle), "BUY IT");
  EXPECT_EQ(Text(box->txtCaption), "Are you sure?");
  // This call passes no button texts, so the labels fall back to their defaults. The OK and BACK
  // labels are filled too, although their groups stay hidden in this layout.
  EXPECT_EQ(Text(box->yesLabels[0]), "YES");
  EXPECT_EQ(Text(box->noLabels[1]), "NO");
  EXPECT_EQ(Text(box->okLabels[0]), "OK");
  EXPECT_EQ(Text(box->backLabels[0]), "BACK");
  EXPECT_FLOAT_EQ(box->transform()->localPosition().y, 0.0f);
}

TEST_F(HMessageBoxTest, ClickFlagIsSetDuringTheShowAndPutBack) {
  // Starting from a known false means that a flag left on by Show would fail the check below.
  ShellLink::SetClickPlay(false);
  box->Show(HMessageType::OKBtnOnly, "t", "c", nullptr, nullptr);
  EXPECT_FALSE(ShellLink::IsClickPlay());
}

TEST_F(HMessageBoxTest, ScaledThenScaledThenUnscaledReturnsToTemplateSize) {
  // The template sizes must be read before the first scaled Show, since they are the base for
  // every expectation that follows.
  const int w = box->background->width(), h = box->background->height();
  const int bw = box->border->width();
  const float headerY = box->header->localPosition().y;
  ShowFull(HMessageType::Information, "a", 1.5f, 1.25f);
  EXPECT_EQ(box->background->width(), static_cast<int>(w * 1.5f));
  EXPECT_EQ(box->background->height(), static_cast<int>(h * 1.25f));
  EXPECT_FLOAT_EQ(box->header->localPosition().y, headerY * 1.25f);
  // Each zoom applies to the template size and not to the size on screen. With a template width of
  // 400, zoom 1.5 gives 600 and a following 0.5 gives 200; compounding would give 300.
  ShowFull(HMessageType::Information, "b", 0.5f, 0.75f);
  EXPECT_EQ(box->background->width(), static_cast<int>(w * 0.5f));
  EXPECT_EQ(box->border->width(), static_cast<int>(bw * 0.5f));
  ShowFull(HMessageType::Information, "c");
  EXPECT_EQ(box->background->width(), w);
  EXPECT_EQ(box->background->height(), h);
  EXPECT_EQ(box->border->width(), bw);
  EXPECT_FLOAT_EQ(box->header->localPosition().y, headerY);
  // After an unscaled Show the box holds no remembered template width, and -1 marks that state.
  EXPECT_EQ(box->backgroundWidth, -1);
}

TEST_F(HMessageBoxTest, NonFiniteZoomKeepsTemplateSizeAndLogs) {
  const int w = box->background->width();
  hm::test::LogCapture log;
  ShowFull(HMessageType::Information, "a", std::numeric_limits<float>::infinity(), 1.0f);
  EXPECT_EQ(box->background->width(), w);
  EXPECT_TRUE(log.Contains("not finite"));
  // NaN is a separate case from infinity because every ordered comparison with it is false, so a
  // plain range check can let it through.
  ShowFull(HMessageType::Information, "a", std::nanf(""), 2.0f);
  EXPECT_EQ(box->background->width(), w);
  // 1e30 is finite, but the width multiplied by it does not fit an int, and converting such a
  // float to int is undefined in C++. The width must be left alone here as well.
  ShowFull(HMessageType::Information, "b", 1e30f, 1.0f);
  EXPECT_EQ(box->background->width(), w);
}

TEST_F(HMessageBoxTest, SimplePriceRowShowsOneIconByPriceType) {
  struct Case {
    std::int32_t priceType;
    bool gold, cash, medal;
  };
  // The cases share one box, so each also proves that the previous icon was switched off: going
  // from type 1 to type 2 must hide iconPayMoney_Simple. Type 3 has no icon in this row, yet the
  // row and its price still show.
  for (const Case& k : {Case{1, true, false, false}, Case{2, false, true, false}, Case{5, false, false, true},
                        Case{3, false, false, false}}) {
    ShowFull(HMessageType::QuestionBuyWithPrice_Simple, "Buy?", 1, 1, 250, k.priceType);
    EXPECT_TRUE(Active(box->GroupPrice_Simple));
    EXPECT_EQ(Active(box->iconPayMoney_Simple), k.gold) << k.priceType;
    EXPECT_EQ(Active(box->iconGameMoney_Simple), k.cash) << k.priceType;
    EXPECT_EQ(Active(box->iconPVPMedal_Simple), k.medal) << k.priceType;
    EXPECT_EQ(Text(box->priceLBQuestion_Simple), "250");
    EXPECT_EQ(Text(box->lbOHCaption_Simple), "Buy?");
    // The caption moves to the row's own label, and the ordinary one is blanked so the question is
    // not shown twice.
    EXPECT_EQ(Text(box->txtCaption), "");
  }
}

TEST_F(HMessageBoxTest, PriceRowNamesTheWeaponInColourTags) {
  ShowFull(HMessageType::QuestionBuyWithPrice, "Upgrade?", 1, 1, 40, 2);
  EXPECT_TRUE(Active(box->GroupPrice));
  EXPECT_EQ(Text(box->lbNameWithThe), "[ffffff]The  [ffbf3a][ffffff]");  // no such weapon: empty name
  EXPECT_FALSE(Active(box->iconPayMoney));
  EXPECT_EQ(Text(box->lbOHCaption), "Upgrade?");
}

// The order matters: the privacy layout turns the ordinary caption off and uses its own label, so
// the next Question has to undo both changes and not merely set the text.
TEST_F(HMessageBoxTest, PrivacyLayoutThenQuestionShowsCaptionAgain) {
  ShowFull(HMessageType::GDPRQuestion, "policy text");
  EXPECT_FALSE(Active(box->txtCaption));
  EXPECT_TRUE(Active(box->txtGDPRPolicy));
  EXPECT_EQ(Text(box->txtGDPRPolicy), "policy text");
  box->Show(HMessageType::Question, "t", "again", nullptr, nullptr);
  EXPECT_TRUE(Active(box->txtCaption));
  EXPECT_FALSE(Active(box->txtGDPRPolicy));
  EXPECT_EQ(Text(box->txtCaption), "again");
}

TEST_F(HMessageBoxTest, OfferWallWithoutVideoShowsTheNoVideoState) {
  box->Show(HMessageType::CustomOfferWall, "t", "c", nullptr, nullptr);
  EXPECT_TRUE(Active(box->lbNoVideo));
  EXPECT_FALSE(Active(box->lbVideoAvailble));
  EXPECT_EQ(box->iconbtnAds->spriteName(), "button-black");
  EXPECT_FALSE(Active(box->btnCheatInterstitial));
}

// An empty strX puts the amount in lbAmount; a non-empty one moves it to lbAmountX and prints strX
// in lbX. The labels of the form not in use are blanked, which the second Show proves by reusing
// the same item with only strX and the price type changed.
TEST_F(HMessageBoxTest, ItemRowAmountLabelsDependOnStrX) {
  ItemInfoShow item(true);
  item.amount = 3;
  item.price = 120;
  item.priceType = PriceType::PriceTypePay;
  ShowFull(HMessageType::Question, "A gift", 1, 1, 0, -1, item);
  EXPECT_TRUE(Active(box->goItemShow));
  EXPECT_EQ(Text(box->lbAmount), "3");
  EXPECT_EQ(Text(box->lbAmountX), "");
  EXPECT_EQ(Text(box->lbX), "");
  // With an item on show the caption goes to the item's info label, and txtCaption is left empty.
  EXPECT_EQ(Text(box->lbInfo), "A gift");
  EXPECT_EQ(Text(box->txtCaption), "");
  EXPECT_EQ(box->iconMoney->spriteName(), "Icon_Gold0");
  EXPECT_TRUE(Active(box->lbPrice));

  item.strX = "x";
  item.priceType = PriceType::PriceCanNotBuy;
  ShowFull(HMessageType::Question, "A gift", 1, 1, 0, -1, item);
  EXPECT_EQ(Text(box->lbAmount), "");
  EXPECT_EQ(Text(box->lbAmountX), "3");
  EXPECT_EQ(Text(box->lbX), "x");
  EXPECT_FALSE(Active(box->lbPrice));
  EXPECT_FALSE(Active(box->lbAmount));

  ShowFull(HMessageType::Question, "plain", 1, 1, 0, -1, ItemInfoShow(false));
  EXPECT_FALSE(Active(box->goItemShow));
}

TEST_F(HMessageBoxTest, TwoPartCaptionSplitsAtColonAndShowsWholeWithoutOne) {
  ItemInfoShow item(true);
  // With itemType 1 the caption is divided over lbInfo2 and lbInfo3. The colon itself is dropped:
  // "Reward:Three crates" becomes "Reward" and "Three crates".
  item.itemType = 1;
  ShowFull(HMessageType::Question, "Reward:Three crates", 1, 1, 0, -1, item);
  EXPECT_EQ(Text(box->lbInfo2), "Reward");
  EXPECT_EQ(Text(box->lbInfo3), "Three crates");
  ShowFull(HMessageType::Question, "No split here", 1, 1, 0, -1, item);
  EXPECT_EQ(Text(box->lbInfo2), "No split here");
  // The second part has to be cleared when there is no colon, or "Three crates" from the previous
  // Show would remain.
  EXPECT_EQ(Text(box->lbInfo3), "");
}

TEST_F(HMessageBoxTest, RatingStars) {
  box->Show(HMessageType::CustomRateApp, "Rate", "Do you like it?", nullptr, nullptr);
  EXPECT_EQ(box->CountHilightStar(), 0);
  EXPECT_FALSE(Active(box->customRateThankyou));
  // The index counts from 0, so lighting star 4 lights all five. The thank-you part appears with
  // five stars lit and goes away again at three.
  box->RateStarBoxHandle(4, true);
  EXPECT_EQ(box->CountHilightStar(), 5);
  EXPECT_TRUE(Active(box->customRateThankyou));
  // Switching off at index 2 keeps stars 0 to 2 and clears those after it, which leaves three.
  box->RateStarBoxHandle(2, false);
  EXPECT_EQ(box->CountHilightStar(), 3);
  EXPECT_FALSE(Active(box->customRateThankyou));
  box->RateStarBoxHandle(4, false);  // nothing after the last star
  EXPECT_EQ(box->CountHilightStar(), 3);
  // A tap on a star goes through the star itself.
  hm::SendMessage(box->starList[4]->sceneObject(), "OnClick");
  EXPECT_EQ(box->CountHilightStar(), 5);
}

TEST_F(HMessageBoxTest, ButtonsRunCallbacksAndBackClosesWithoutOne) {
  int yes = 0, no = 0;
  box->Show(HMessageType::Information, "t", "c", nullptr, nullptr);
  box->OnBtnBack();
  EXPECT_FALSE(box->isMessageBoxShowing);

  box->Show(HMessageType::Information, "t", "c", [&] { ++yes; }, nullptr);
  // Back runs the yes action when there is one, and the box then stays open: closing is left to
  // the callback. Without an action, as in the block above, Back closes the box itself.
  box->OnBtnBack();
  EXPECT_EQ(yes, 1);
  EXPECT_TRUE(box->isMessageBoxShowing);

  box->Show(HMessageType::CustomOfferWall, "t", "c", [&] { ++yes; }, [&] { ++no; });
  box->OnBtnTri();  // the short form uses the no action as the third
  box->OnBtnNo();
  // One call comes from the third button and one from the no button, since both hold the same
  // action.
  EXPECT_EQ(no, 2);
  box->OnBtnBackOnly();
  EXPECT_FALSE(box->isMessageBoxShowing);
}

TEST_F(HMessageBoxTest, TemplateButtonsReachTheHandlers) {
  int yes = 0;
  box->Show(HMessageType::Question, "t", "c", [&] { ++yes; }, nullptr);
  // The button is looked up by its name in the template, so this covers the wiring from the
  // clicked object to the handler, which direct calls to the handlers skip.
  hm::SceneObject* btnYes = box->GroupYesNo->transform()->Find("btnYes")->sceneObject();
  hm::SendMessage(btnYes, "OnClick");
  EXPECT_EQ(yes, 1);
}

TEST_F(HMessageBoxTest, TwentyFirstCheatPressAsksForAllAds) {
  class Ads : public ScreenNeighbours {
   public:
    void ShowAllAds() override { ++calls; }
    int calls = 0;
  } ads;
  ScreenNeighbours::Install(&ads);
  // The first 20 presses only count. Press 21 and each one after it asks for the ads, so the two
  // presses below give two calls.
  for (int i = 0; i < 20; ++i) box->AdsHiddenCheat();
  EXPECT_EQ(ads.calls, 0);
  box->AdsHiddenCheat();
  box->AdsHiddenCheat();
  EXPECT_EQ(ads.calls, 2);
  // The installed pointer refers to a local object, so it must be taken out before that object
  // goes out of scope.
  ScreenNeighbours::Install(nullptr);
}

TEST_F(HMessageBoxTest, HideEndsAMessageBoxPopup) {
  PopupController* queue = harness.Create("Popups")->AddComponent<PopupController>();
  queue->Push([this](const PopupController::Params&) { box->Show(HMessageType::OKBtnOnly, "t", "c", nullptr, nullptr); },
              PopupController::POPUP_NAME::UPLOADFAIL, PopupController::POPUP_TYPE::MESSAGEBOX,
              PopupController::DISPLAY_TYPE::ANYWHERE);
  // The pushed action shows the box once the queue takes it up, so a frame has to run before
  // CurPopup is set.
  harness.Step();
  ASSERT_TRUE(queue->CurPopup);
  EXPECT_TRUE(box->isMessageBoxShowing);
  box->Hide();
  // The queue is driven by frames, so its popup is checked only after enough of them have run to
  // pass the delay.
  harness.Step(10);  // 0.125 s
  EXPECT_FALSE(queue->CurPopup);
}

TEST_F(HMessageBoxTest, ProfileMessageBoxHooksReachTheBox) {
  // Asserted first because the calls below go through this pointer.
  ASSERT_NE(system->inventoryServices, nullptr);
  system->inventoryServices->ShowMessageBox(HMessageType::OKBtnOnly, "Notice", "Not enough gold", nullptr, nullptr);
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_EQ(Text(box->txtCaption), "Not enough gold");
  system->inventoryServices->HideMessageBox();
  EXPECT_FALSE(box->isMessageBoxShowing);
}

}  // namespace
}  // namespace VIrizuzu::test
