/*
 * Runs the skin offer panel from entry animation to closing. Being enabled calls Rebuild, which
 * fills the titles, finds the map, plays the entry and sets a deadline; Update then places the
 * cards once. ShowMe hides the map's main menu and HideMe brings it back, so the two must stay
 * paired. HideMe also starts the shrink and closes the login reward dialog, whose own HideMe pops
 * the popup queue. HideDone restores the frame so the panel can be shown again.
 */
#include "game/daily/DialogSkinPack.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigOffers.h"
#include "game/daily/DialogLoginReward.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferDialogs.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kEventSkinOffer = 1;

void ShowMainMenu(ControlMap2D* map, bool shown) {
  if (hm::SceneObject* menu = map ? map->mainMenu.Get() : nullptr) menu->SetActive(shown);
}

}  // namespace

void DialogSkinPack::AutoScale34() {
  const GuiManager* gui = GuiManager::Existing();
  const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
  // The layout changes apply when the manual scale is switched on; otherwise the template's own
  // layout stays.
  if (!scale || !scale->isScale) return;
  if (hm::Transform* holder = packsPos.Get()) holder->SetLocalScale({0.85f, 0.85f, 1});
  if (hm::PropertyTween* later = btnlatertween.Get()) {
    // The position is read first so that x alone changes and y and z keep their template values.
    hm::Vector3 at = later->transform()->localPosition();
    at.x = -100;
    later->transform()->SetLocalPosition(at);
  }
  for (const auto* title : {&lblTile1, &lblTile2, &lblTile3, &lblTile4}) {
    if (hm::UILabel* l = title->Get()) l->transform()->SetLocalScale({0.8f, 0.8f, 1});
  }
  if (hm::UILabel* countdown = countDownTimeLbl.Get()) {
    countdown->SetDimensions(570, 50);
    // The label is sized by a tween, so the tween's end value is changed; a scale set on the
    // transform would be overwritten as it plays.
    if (auto* grow = countdown->sceneObject()->GetComponent<hm::ScaleTween>()) grow->to = {0.8f, 0.8f, 1};
  }
}

void DialogSkinPack::Start() {
  if (hm::UILabel* countdown = countDownTimeLbl.Get()) countdown->SetText("");
}

void DialogSkinPack::Rebuild() {
  const auto offers = ConfigManager::instance().configRecommend_EventSkin();
  // Without the table or the row this is null: the titles keep their old text, while the animation
  // and the card timer still run.
  promosCof = offers ? offers->GetConfigById(kEventSkinOffer) : nullptr;
  curPackType = RecommendPackMng::EVENT_SKIN;
  if (promosCof) {
    ShowOfferTitles(*promosCof, {lblTile1.Get(), lblTile2.Get(), lblTile3.Get(), lblTile4.Get()});
  } else {
    hm::LogWarning("login reward: no event skin offer to show");
  }
  // Tells ShowMe that the panel has been built, so it may replay the entry animation.
  isStarted = true;
  GuiManager* gui = GuiManager::Existing();
  bigmap = gui ? gui->bigMap.Get() : nullptr;
  DialogPromoEffect();
  // A deadline in game time, not a countdown: built at 10 s, the cards come at 11.5 s at the
  // latest.
  delayInitPackCounter = hm::Time::time() + kCardDelay;
}

void DialogSkinPack::Update() {
  // Zero or less means nothing is pending. Rebuild sets the deadline and the block below clears
  // it, so the cards are placed once per Rebuild.
  if (delayInitPackCounter <= 0) return;
  // Cards wait for the payment service, but no longer than the deadline, so a service that does
  // not start cannot keep them away.
  if (PaymentController::IsInitialized() || hm::Time::time() >= delayInitPackCounter) {
    InitAllPacks(packid_);
    delayInitPackCounter = 0;
  }
}

void DialogSkinPack::InitAllPacks(std::int32_t promosID) {
  if (promosID >= 0) curPackType = RecommendPackMng::EVENT_SKIN;
  purchaseIdOfBtn.clear();
  hm::SceneObject* source = prefabPack.Get();
  hm::Transform* holder = packsPos.Get();
  // Both the card template and its holder are needed; the button ids have been cleared by this
  // point either way.
  if (!source || !holder) return;
  for (const auto& pack : packs) {
    if (!pack) continue;
    hm::SceneObject* card = world()->Instantiate(*source, holder);
    card->SetActive(true);
    // The height comes from the pack's record, while rotation and scale are reset so the
    // template's own values do not carry over.
    card->transform()->SetLocalPosition({0, pack->posY, 0});
    card->transform()->SetLocalRotation(hm::Quaternion::Identity());
    card->transform()->SetLocalScale({1, 1, 1});
    if (auto* fill = card->GetComponent<PromoPackObject>()) fill->InitInfo(*pack, curPackType, 0, -1);
  }
}

void DialogSkinPack::DialogPromoEffect() {
  PlayOfferEntry(promostitletween.Get(), packsPos.Get(), timeendtween.Get(), btnlatertween.Get());
  firsttime = false;
}

void DialogSkinPack::ShowMe() {
  // Lets HideMe work again; without this a second showing could not be closed.
  calledClose = false;
  if (!backHWMine.Get()) backHWMine = sceneObject()->GetComponentInChildren<BackHWMine>(true);
  if (BackHWMine* back = backHWMine.Get()) back->sceneObject()->SetActive(true);
  transform()->SetLocalPosition({0, 0, 0});
  // The frame is what the closing tween shrinks, so it is put back to full size before it is seen.
  if (hm::Transform* scale = goScale.Get()) scale->SetLocalScale({1, 1, 1});
  if (isStarted) DialogPromoEffect();
  ShowMainMenu(bigmap.Get(), false);
}

void DialogSkinPack::HideMe() {
  // A second press of Later during the shrink would otherwise add another tween and close
  // everything twice.
  if (calledClose) return;
  calledClose = true;
  transform()->SetLocalScale({1, 1, 1});
  MyScale({1, 1, 1}, {0, 0, 0});
  if (BackHWMine* back = backHWMine.Get()) back->sceneObject()->SetActive(false);
  GuiManager* gui = GuiManager::Existing();
  // The current map is preferred, and the one stored by Rebuild serves when there is no screen
  // manager.
  ShowMainMenu(gui ? gui->bigMap.Get() : bigmap.Get(), true);
  if (DialogLoginReward* dialog = DialogLoginRewardController::Dialog()) dialog->HideMe();
}

void DialogSkinPack::MyScale(const hm::Vector3& from, const hm::Vector3& to) {
  hm::Transform* frame = goScale.Get();
  // With no frame to shrink, the closing work is done at once instead of on the tween's end.
  if (!frame) return HideDone();
  hm::ScaleTween* shrink = frame->sceneObject()->AddComponent<hm::ScaleTween>();
  shrink->from = from;
  shrink->to = to;
  shrink->duration = kCloseSeconds;
  tweenscale = shrink;
  // The callback holds a Ref and not a bare this, and checks it, because the panel may be gone
  // when the tween finishes.
  hm::Ref<DialogSkinPack> self = this;
  shrink->AddOnFinished([self](hm::PropertyTween&) {
    if (DialogSkinPack* panel = self.Get()) panel->HideDone();
  });
  // Rewinds the new tween to its from value before playing, so the shrink starts at full size.
  shrink->ResetToBeginning();
  shrink->PlayForward();
}

// The panel is kept (the login reward is paid once a profile), only put away: a second showing
// in the same run finds it whole.
void DialogSkinPack::HideDone() {
  // MyScale adds a new tween at each close, so the finished one is destroyed to keep them from
  // piling up on the frame.
  if (hm::ScaleTween* shrink = tweenscale.Get()) world()->Destroy(shrink);
  tweenscale = nullptr;
  // The shrink left the frame at zero scale; unless it is restored, the next showing would be
  // invisible.
  if (hm::Transform* frame = goScale.Get()) frame->SetLocalScale({1, 1, 1});
  sceneObject()->SetActive(false);
}

void DialogSkinPack::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goScale", ctx, goScale);
  hm::ReadRef(props, "packsPos", ctx, packsPos);
  // This reference lasts until Rebuild, which replaces it with the screen manager's map, or with
  // null when there is no manager.
  hm::ReadRef(props, "bigmap", ctx, bigmap);
  hm::ReadRef(props, "lblTile1", ctx, lblTile1);
  hm::ReadRef(props, "lblTile2", ctx, lblTile2);
  hm::ReadRef(props, "lblTile3", ctx, lblTile3);
  hm::ReadRef(props, "lblTile4", ctx, lblTile4);
  hm::ReadRef(props, "countDownTimeLbl", ctx, countDownTimeLbl);
  hm::ReadRef(props, "promostitletween", ctx, promostitletween);
  hm::ReadRef(props, "timeendtween", ctx, timeendtween);
  hm::ReadRef(props, "btnlatertween", ctx, btnlatertween);
  hm::ReadRef(props, "prefabPack", ctx, prefabPack);
}

}  // namespace VIrizuzu
