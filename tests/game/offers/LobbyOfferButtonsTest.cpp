// The world map's offer buttons: hidden is disabled and edge-on, shown is enabled and flat, the promo
// button's two animations swap with its alert; the first-purchase routine waits for the map.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "game/config/ConfigPacks.h"
#include "game/offers/DialogFirstPurchase.h"
#include "game/offers/LobbyOfferButtons.h"
#include "game/offers/OffersSetup.h"
#include "game/startup/ShellComponents.h"
#include "game/tutorial/HTutorialManager.h"
#include "tests/game/offers/OfferFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// Builds a bare lobby by hand: one root with the component under test, four child buttons and one
// animated object. The tests call the show, hide and check methods directly and read the result
// from the objects. Only the first-purchase test steps frames, because its routine waits.
class LobbyOfferButtonsTest : public OfferFixture {
 protected:
  LobbyOfferButtonsTest() {
    RegisterShellComponents();
    InstallOfferSeams();
    AddScreenManager(harness);
    hm::SceneObject* root = harness.Create("Lobby");
    buttons = root->AddComponent<LobbyOfferButtons>();
    // Walks the addresses of the four reference fields, so that each gets an object of its own.
    // The collider is required, since Shown reads it without a null check.
    for (auto* field : {&buttons->promoPackBtn, &buttons->goBtnPackIcon, &buttons->recommendPackBtn,
                        &buttons->firstPurchaseBtn}) {
      hm::SceneObject* b = harness.Create("Button", root->transform());
      b->AddComponent<hm::UIBoxCollider>();
      *field = b;
    }
    // Both tweens share this one object. The tests therefore read the enabled flag of
    // promoEndTimeAnim but the active state of promoAnim's object: with the alert on, the first is
    // true while the object itself is inactive.
    hm::SceneObject* anim = harness.Create("Anim", root->transform());
    buttons->promoAnim = anim->AddComponent<hm::PositionTween>();
    buttons->promoEndTimeAnim = anim->AddComponent<hm::AlphaTween>();
  }
  // The flag is static and outlives the fixture. Clearing it here also covers a test that an
  // ASSERT ends early.
  ~LobbyOfferButtonsTest() override { HTutorialManager::isTutorialPlay = false; }

  // Needs both signs at once, an x angle within 1 of zero and an enabled collider, so a false
  // result does not tell which of the two failed.
  static bool Shown(const hm::Ref<hm::SceneObject>& b) {
    const bool flat = std::abs(b.Get()->transform()->localRotation().EulerAngles().x) < 1.0f;
    return flat && b.Get()->GetComponent<hm::UIBoxCollider>()->enabled();
  }
  LobbyOfferButtons* buttons = nullptr;
};

TEST_F(LobbyOfferButtonsTest, HiddenButtonsStandEdgeOnAndTheAlertSwapsThePromoAnimations) {
  buttons->ShowPromoPackBtn(true);
  EXPECT_TRUE(Shown(buttons->promoPackBtn));
  EXPECT_TRUE(Shown(buttons->goBtnPackIcon));
  EXPECT_TRUE(buttons->promoEndTimeAnim.Get()->enabled()) << "the alert blinks";
  EXPECT_FALSE(buttons->promoAnim.Get()->sceneObject()->activeSelf());
  buttons->ShowPromoPackBtn(false);
  EXPECT_FALSE(buttons->promoEndTimeAnim.Get()->enabled());
  EXPECT_TRUE(buttons->promoAnim.Get()->sceneObject()->activeSelf());

  buttons->HidePromoPackBtn();
  EXPECT_FALSE(Shown(buttons->promoPackBtn));
  EXPECT_FALSE(Shown(buttons->goBtnPackIcon));
  EXPECT_FALSE(buttons->promoAnim.Get()->sceneObject()->activeSelf());
  buttons->ShowFirstPurchasePackBtn();
  EXPECT_TRUE(Shown(buttons->firstPurchaseBtn));
  buttons->HideFirstPurchasePackBtn();
  EXPECT_FALSE(Shown(buttons->firstPurchaseBtn));
  // Shown by hand first, so that the check below proves CheckRecommendPackBtn hid the button. This
  // test fills no offer family.
  LobbyOfferButtons::SetButtonShown(buttons->recommendPackBtn.Get(), true);
  buttons->CheckRecommendPackBtn();
  EXPECT_FALSE(Shown(buttons->recommendPackBtn));
}

TEST_F(LobbyOfferButtonsTest, TheBonusButtonShowsUntilTheFirstPurchaseWhileThereIsABonus) {
  UseTable("configfirstpurchaseitems",
           MakeTable<ConfigFirstPurchaseItem>({{{"index", "0"}, {"type", "GOLD"}, {"amount", "200"}, {"scale", "1"}}}));
  // False means that no purchase has been made yet, true that one has.
  sys().userData.isFirstPurchase = false;
  buttons->CheckFirstPurchasePackBtn();
  EXPECT_TRUE(Shown(buttons->firstPurchaseBtn));
  sys().userData.isFirstPurchase = true;
  buttons->CheckFirstPurchasePackBtn();
  EXPECT_FALSE(Shown(buttons->firstPurchaseBtn));
  sys().userData.isFirstPurchase = false;
  // The flag stays false here, so the empty table alone must hide the button.
  UseTable("configfirstpurchaseitems", MakeTable<ConfigFirstPurchaseItem>({}));
  buttons->CheckFirstPurchasePackBtn();
  EXPECT_FALSE(Shown(buttons->firstPurchaseBtn)) << "no bonus to offer";
}

TEST_F(LobbyOfferButtonsTest, TheFirstPurchaseDialogWaitsUntilTheGuideTutorialEnds) {
  sys().gameNextState = sys()._gamecurstate = GameState::GAME_STATE_MAP;
  // Hidden first, so that the last check can only pass if the routine itself showed it.
  buttons->HideFirstPurchasePackBtn();
  HTutorialManager::isTutorialPlay = true;
  buttons->FirstPurchaseOpenDialog();
  harness.Step(20);
  DialogFirstPurchase* dialog = DialogFirstPurchase::instance();
  ASSERT_NE(dialog, nullptr);
  // The dialog object exists before it is opened, so waiting shows as inactive and not as null.
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  EXPECT_FALSE(Shown(buttons->firstPurchaseBtn));
  HTutorialManager::isTutorialPlay = false;
  harness.Step(10);
  EXPECT_TRUE(dialog->sceneObject()->activeSelf());
  EXPECT_TRUE(Shown(buttons->firstPurchaseBtn));
}

}  // namespace
}  // namespace VIrizuzu::test
