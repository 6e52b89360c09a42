/*
 * Shows and hides the lobby's offer buttons through one helper, SetButtonShown, and drives the
 * promo animations, the countdown label and the first-purchase dialog. The component sits on the
 * map's own scene object, so Existing finds it only while ControlMap2D exists. The first-purchase
 * button follows the player's purchase flag and the bonus config, and its dialog opens from a
 * routine that waits until the map can take it.
 */
#include "game/offers/LobbyOfferButtons.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogFirstPurchase.h"
#include "game/offers/OfferRotation.h"
#include "game/shell/HSystem.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {

LobbyOfferButtons* LobbyOfferButtons::Existing() {
  ControlMap2D* map = ControlMap2D::Existing();
  return map ? map->sceneObject()->GetComponent<LobbyOfferButtons>() : nullptr;
}

// The scene object itself stays active here. Collider and rotation must change together: turning
// alone would leave an unseen button that still takes taps, and disabling alone a visible one that
// ignores them.
void LobbyOfferButtons::SetButtonShown(hm::SceneObject* button, bool shown) {
  if (!button) return;
  if (auto* touch = button->GetComponent<hm::UIBoxCollider>()) touch->SetEnabled(shown);
  const float quarter = shown ? 0.0f : 90.0f;
  button->transform()->SetLocalRotation(hm::Quaternion::Euler({quarter, 0, 0}));
}

void LobbyOfferButtons::Start() { HidePromoPackBtn(); }

void LobbyOfferButtons::CheckRecommendPackBtn() { SetButtonShown(recommendPackBtn.Get(), false); }

void LobbyOfferButtons::HidePromoPackBtn() {
  SetButtonShown(promoPackBtn.Get(), false);
  SetButtonShown(goBtnPackIcon.Get(), false);
  if (hm::PositionTween* move = promoAnim.Get()) {
    move->sceneObject()->SetActive(false);
    move->SetEnabled(false);
  }
  if (hm::AlphaTween* blink = promoEndTimeAnim.Get()) blink->SetEnabled(false);
}

// The alert picks one of two animations: without it the moving object is active and runs, with it
// that object is hidden and the end time blinks. The name changes only when the map's rotation has
// an offer row loaded; otherwise the label keeps its old text.
void LobbyOfferButtons::ShowPromoPackBtn(bool hasAlert) {
  SetButtonShown(promoPackBtn.Get(), true);
  SetButtonShown(goBtnPackIcon.Get(), true);
  ControlMap2D* map = ControlMap2D::Existing();
  const OfferRotation* rotation = map ? map->offerRotation() : nullptr;
  if (hm::UILabel* name = promoPackName.Get(); name && rotation && rotation->promosCof) {
    name->SetText(rotation->promosCof->name);
  }
  if (hm::PositionTween* move = promoAnim.Get()) {
    move->sceneObject()->SetActive(!hasAlert);
    move->SetEnabled(!hasAlert);
  }
  if (hm::AlphaTween* blink = promoEndTimeAnim.Get()) blink->SetEnabled(hasAlert);
}

void LobbyOfferButtons::ShowFirstPurchasePackBtn() { SetButtonShown(firstPurchaseBtn.Get(), true); }
void LobbyOfferButtons::HideFirstPurchasePackBtn() { SetButtonShown(firstPurchaseBtn.Get(), false); }

void LobbyOfferButtons::CheckFirstPurchasePackBtn() {
  const HSystem* sys = HSystem::Existing();
  const auto bonus = ConfigManager::instance().configFirstPurchaseItem();
  // A missing system, a missing bonus config or an empty bonus all count as nothing to offer, and
  // the button is hidden.
  const bool offered = sys && !sys->userData.isFirstPurchase && bonus && !bonus->isEmpty();
  offered ? ShowFirstPurchasePackBtn() : HideFirstPurchasePackBtn();
}

void LobbyOfferButtons::SetRecommendPackTime(const std::string& text) {
  // Equal text is not set again, so a countdown passed in every frame touches the label only when
  // it changes.
  if (hm::UILabel* label = recommendPackTime.Get(); label && label->text() != text) label->SetText(text);
}

hm::Routine LobbyOfferButtons::TryOpenFirstPurchaseDialog(float waitTime) {
  co_await hm::WaitSeconds(waitTime);
  // The system is looked up anew on each pass because the routine may sleep across many frames.
  // All the conditions must hold in the same pass, else it sleeps again.
  for (;;) {
    const HSystem* sys = HSystem::Existing();
    if (ControlMap2D::ClickAllowed() && !HTutorialManager::isTutorialPlay && sys &&
        sys->gameCurState() == GameState::GAME_STATE_MAP) {
      break;
    }
    co_await hm::WaitSeconds(kRetrySeconds);
  }
  if (DialogFirstPurchase* dialog = DialogFirstPurchase::instance()) dialog->ShowMe({});
  // This runs even when there was no dialog to show, so the button is left as the way back to it.
  ShowFirstPurchasePackBtn();
}

void LobbyOfferButtons::FirstPurchaseOpenDialog() { StartRoutine(TryOpenFirstPurchaseDialog(0)); }

void LobbyOfferButtons::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "promoPackBtn", ctx, promoPackBtn);
  hm::ReadRef(props, "goBtnPackIcon", ctx, goBtnPackIcon);
  hm::ReadRef(props, "recommendPackBtn", ctx, recommendPackBtn);
  hm::ReadRef(props, "firstPurchaseBtn", ctx, firstPurchaseBtn);
  hm::ReadRef(props, "promoPackName", ctx, promoPackName);
  hm::ReadRef(props, "recommendPackTime", ctx, recommendPackTime);
  hm::ReadRef(props, "promoAnim", ctx, promoAnim);
  hm::ReadRef(props, "promoEndTimeAnim", ctx, promoEndTimeAnim);
}

void LobbyOfferButtons::Register() {
  hm::ComponentRegistry::Register<LobbyOfferButtons>("LobbyOfferButtons");
  hm::Messages<LobbyOfferButtons>::On("FirstPurchaseOpenDialog", &LobbyOfferButtons::FirstPurchaseOpenDialog);
}

}  // namespace VIrizuzu
