/*
 * Runs two special-offer dialogs on a shared base, where Family() selects the tables, the current
 * offer id and the controller. OpenSpecialOfferDialog stores the id and has the screen manager
 * show the family's controller, whose Show calls ShowMe; that sets the titles and a timer, and
 * Update then builds the cards through InitAllPacks. The id lives in static fields of
 * PaymentController, so it outlasts the dialog, and HideMe adds one to it before the dialog is
 * destroyed. ShowMe hides the lobby menu and flags the lobby as showing special offers; HideMe
 * undoes both.
 */
#include "game/offers/DialogSpecialOffer.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigOffers.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/Utils.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/OfferDialogs.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/offers/sales/LobbySales.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/PopupController.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

void ShowLobbyMenu(bool on) {
  ControlMap2D* map = ControlMap2D::Existing();
  if (hm::SceneObject* menu = map ? map->mainMenu.Get() : nullptr) menu->SetActive(on);
}

void SetLobbyOpening(bool on) {
  if (LobbySales* lobby = LobbySales::Existing()) lobby->isOpenningSpecialOffers = on;
}

float Chain(const hm::Ref<hm::PropertyTween>& tween, float delay, float offset) {
  hm::PropertyTween* t = tween.Get();
  return t ? GFramework::Utils::UpdateTweenerDelay(*t, delay, offset, true) : delay;
}

// With a profile the tables come from its own pack manager; the plain config set is the fallback.
OfferTables TablesOf(std::int32_t family) {
  if (HSystem* sys = HSystem::Existing()) return sys->recommendPackManager().Tables(family);
  return RecommendPackMng::GetConfigRecommendSet(family);
}

template <class Controller>
void HideWhereShown(GuiManager& gui) {
  // Asking for the controller may create it, with no dialog drawn yet, so the reference is tested
  // before isOpen. Hiding goes through the manager, which keeps its own record in step with the
  // dialog.
  Controller* controller = Controller::Of(gui);
  if (controller->dialog && controller->dialog->isOpen) gui.Hide(*controller);
}

}  // namespace

// Returns a reference because callers write through it: opening assigns the id and closing
// increments it. A family other than SPECIALOFFERSFORM2 shares the first counter.
std::int32_t& SpecialOfferDialog::CurrentId(std::int32_t family) {
  return family == RecommendPackMng::SPECIALOFFERSFORM2 ? PaymentController::specialOfferForm2CurrentId
                                                          : PaymentController::specialOfferCurrentId;
}

void SpecialOfferDialog::Awake() {
  GuiManager* gui = GuiManager::Existing();
  if (gui && gui->manualScale.Get() && gui->manualScale.Get()->isScale) AutoScale34();
}

// Sets fixed values instead of multiplying the present ones, so running it twice gives the same
// layout. The Later button changes its x and keeps its y and z.
void SpecialOfferDialog::AutoScale34() {
  if (hm::Transform* packs = packsPos.Get()) packs->SetLocalScale({0.85f, 0.85f, 1});
  if (hm::SceneObject* later = btnLater.Get()) {
    const hm::Vector3 at = later->transform()->localPosition();
    later->transform()->SetLocalPosition({-100, at.y, at.z});
  }
  for (const auto* title : {&lblTile1, &lblTile2, &lblTile3, &lblTile4}) {
    if (hm::UILabel* l = title->Get()) l->transform()->SetLocalScale({0.8f, 0.8f, 1});
  }
  if (hm::UILabel* countdown = countDownTimeLbl.Get()) {
    countdown->SetDimensions(570, 50);
    // The end of the tween is changed, not the label's scale, because a running tween would write
    // over the scale.
    if (auto* grow = countdown->sceneObject()->GetComponent<hm::ScaleTween>()) grow->to = {0.8f, 0.8f, 1};
  }
}

void SpecialOfferDialog::ShowMe() {
  isOpen = true;
  sceneObject()->SetActive(true);
  if (!backHWMine) backHWMine = sceneObject()->GetComponentInChildren<BackHWMine>(true);
  if (BackHWMine* back = backHWMine.Get()) back->sceneObject()->SetActive(true);
  transform()->SetLocalPosition({0, 0, 0});
  if (hm::Transform* scale = goScale.Get()) scale->SetLocalScale({1, 1, 1});
  // The titles follow the stored id, so whoever opens the dialog has to set that id before this
  // runs.
  SetTitles(CurrentId(Family()));
  ShowLobbyMenu(false);
  SetLobbyOpening(true);
}

// An unknown offer is logged and leaves the titles and isStarted untouched. The timer starts
// either way, so the card build still runs for the stored id.
void SpecialOfferDialog::SetTitles(std::int32_t promosID) {
  const OfferTables tables = TablesOf(Family());
  promosCof = tables.promos ? tables.promos->GetConfigById(promosID) : nullptr;
  if (promosCof) {
    ShowOfferTitles(*promosCof, {lblTile1.Get(), lblTile2.Get(), lblTile3.Get(), lblTile4.Get()});
    isStarted = true;
    DialogPromoEffect();
  } else {
    hm::LogWarning("offers: family " + std::to_string(Family()) + " has no offer " + std::to_string(promosID));
  }
  delayInitPackCounter = hm::Time::time() + kCardDelay;
}

// Carries one delay through title, cards, card contents, end time and Later button. Called from
// SetTitles on a newly drawn dialog it finds no cards, since those come with the timer.
void SpecialOfferDialog::DialogPromoEffect() {
  float delay = Chain(promostitletween, 0.3f, 0.2f);
  const std::vector<PromoPackObject*> cards = Cards();
  for (PromoPackObject* card : cards) {
    hm::SceneObject* o = card->sceneObject();
    // Scale and rotation share a starting delay; the rotation's result is the one that moves the
    // chain on.
    if (auto* s = o->GetComponent<hm::ScaleTween>()) GFramework::Utils::UpdateTweenerDelay(*s, delay, 0, false);
    if (auto* r = o->GetComponent<hm::RotationTween>()) delay = GFramework::Utils::UpdateTweenerDelay(*r, delay, 0.2f, true);
  }
  for (PromoPackObject* card : cards) delay = card->UpdateTweenDelay(delay, 0.2f);
  delay = Chain(timeendtween, delay, 0.2f);
  Chain(btnlatertween, delay, 0.2f);
  firsttime = false;
}

// Adds cards without emptying the holder, so it is meant to run once for a drawn dialog; the timer
// in Update and the destruction on close provide for that.
void SpecialOfferDialog::InitAllPacks(std::int32_t promosID) {
  purchaseIdOfBtn.clear();
  const OfferTables tables = TablesOf(Family());
  hm::SceneObject* source = prefabPack.Get();
  hm::Transform* holder = packsPos.Get();
  if (!tables.packs || !source || !holder) {
    hm::LogError("offers: the special-offer dialog of family " + std::to_string(Family()) +
                 " has no pack table, card template or holder");
    return;
  }
  // An offer without packs gives an empty list and a dialog with titles but no cards.
  for (const auto& pack : tables.packs->GetListConfigByType(promosID)) {
    hm::SceneObject* card = world()->Instantiate(*source, holder);
    card->SetActive(true);
    // Both coordinates come from the pack record, so the table alone decides how the cards sit
    // side by side.
    card->transform()->SetLocalPosition({pack->posX, pack->posY, 0});
    card->transform()->SetLocalScale({1, 1, 1});
    if (auto* fill = card->GetComponent<PromoPackObject>()) fill->InitInfo(*pack, Family(), 0, -1);
    if (auto* grow = card->GetComponent<hm::ScaleTween>()) grow->to = {1.2f, 1.2f, 1};
  }
  if (hm::UILabel* countdown = countDownTimeLbl.Get()) {
    // This runs after Awake, so 530 by 30 replaces the 570 by 50 box that AutoScale34 may have
    // set.
    countdown->SetDimensions(530, 30);
    const hm::Vector3 at = countdown->transform()->localPosition();
    countdown->transform()->SetLocalPosition({-8, at.y, at.z});
  }
}

std::vector<PromoPackObject*> SpecialOfferDialog::Cards() const {
  std::vector<PromoPackObject*> cards;
  hm::Transform* holder = packsPos.Get();
  for (std::size_t i = 0; holder && i < holder->childCount(); ++i) {
    if (auto* c = holder->GetChild(i)->sceneObject()->GetComponent<PromoPackObject>()) cards.push_back(c);
  }
  return cards;
}

// Reached from the Later button and from the controller's Hide. Clearing isOpen first lets a
// second call return at once, so the offer id advances by one and the queue is popped at most once
// for a showing.
void SpecialOfferDialog::HideMe() {
  if (!isOpen) return;
  isOpen = false;
  // Closing offer 4 leaves 5 for the next showing, unless the caller then passes an id of its own.
  // Whether 5 exists is not checked here; SetTitles finds out.
  CurrentId(Family()) += 1;
  delayInitPackCounter = -1;
  transform()->SetLocalScale({0, 0, 0});
  if (BackHWMine* back = backHWMine.Get()) back->sceneObject()->SetActive(false);
  SetLobbyOpening(false);
  ShowLobbyMenu(true);
  if (PopupController* popups = PopupController::Instance(); popups && popups->CurPopup) popups->Pop();
  // Kept last because it destroys the object this method runs on.
  HideDone();
}

// The dialog is drawn again from its template on the next showing.
void SpecialOfferDialog::HideDone() {
  if (GuiManager* gui = GuiManager::Existing()) {
    // The controller leaves the manager before its dialog is destroyed, so the manager is not left
    // holding a screen whose object is gone.
    if (Family() == RecommendPackMng::SPECIALOFFERSFORM2) gui->RemoveGuiObject(*DialogSpecialOfferForm2Controller::Of(*gui));
    else gui->RemoveGuiObject(*DialogSpecialOfferController::Of(*gui));
  }
  // Switched off first, so the dialog is out of sight whenever the destruction takes effect.
  sceneObject()->SetActive(false);
  world()->Destroy(sceneObject());
}

void SpecialOfferDialog::Update() {
  if (!isOpen) return;
  // A ready store skips the rest of the 1.5 s wait. Zeroing the timer before the build keeps the
  // cards from being added again on the next frame.
  if (delayInitPackCounter > 0 && (PaymentController::IsInitialized() || hm::Time::time() >= delayInitPackCounter)) {
    delayInitPackCounter = 0;
    InitAllPacks(CurrentId(Family()));
  }
  // These offers run without a countdown, so the label is blanked on each Update, whatever text
  // its template holds.
  if (hm::UILabel* countdown = countDownTimeLbl.Get()) countdown->SetText("");
}

void SpecialOfferDialog::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "goScale", ctx, goScale);
  hm::ReadRef(props, "packsPos", ctx, packsPos);
  hm::ReadRef(props, "lblTile1", ctx, lblTile1);
  hm::ReadRef(props, "lblTile2", ctx, lblTile2);
  hm::ReadRef(props, "lblTile3", ctx, lblTile3);
  hm::ReadRef(props, "lblTile4", ctx, lblTile4);
  hm::ReadRef(props, "countDownTimeLbl", ctx, countDownTimeLbl);
  hm::ReadRef(props, "promostitletween", ctx, promostitletween);
  hm::ReadRef(props, "timeendtween", ctx, timeendtween);
  hm::ReadRef(props, "btnlatertween", ctx, btnlatertween);
  hm::ReadRef(props, "prefabPack", ctx, prefabPack);
  hm::ReadRef(props, "btnLater", ctx, btnLater);
}

std::int32_t DialogSpecialOffer::Family() const { return RecommendPackMng::SPECIALOFFERS; }
std::int32_t DialogSpecialOfferForm2::Family() const { return RecommendPackMng::SPECIALOFFERSFORM2; }

void DialogSpecialOffer::Register() {
  hm::ComponentRegistry::Register<DialogSpecialOffer>(kName);
  hm::Messages<DialogSpecialOffer>::On("BtnLater", &DialogSpecialOffer::BtnLater);
}

void DialogSpecialOfferForm2::Register() {
  hm::ComponentRegistry::Register<DialogSpecialOfferForm2>(kName);
  hm::Messages<DialogSpecialOfferForm2>::On("BtnLater", &DialogSpecialOfferForm2::BtnLater);
}

// ---- controllers ----

template <class Dialog>
hm::SceneObject* SpecialOfferController<Dialog>::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  // Returns null when the template cannot be drawn or lacks the dialog component; Show then finds
  // an empty reference.
  if (!screen || !TakeComponent(*screen, dialog, templatePath())) return nullptr;
  return GuiController::Init();
}

template <class Dialog>
void SpecialOfferController<Dialog>::Show(const ScreenParams& params) {
  if (Dialog* d = dialog.Get()) d->ShowMe();
  else if (PopupController* queue = PopupController::Instance(); queue && queue->CurPopup) queue->Pop();
  GuiController::Show(params);
}

template <class Dialog>
void SpecialOfferController<Dialog>::Hide(const ScreenParams& params) {
  // When the dialog was already closed by its Later button, HideMe returns at once or the
  // reference is empty, and the base class still does its part.
  if (Dialog* d = dialog.Get()) d->HideMe();
  GuiController::Hide(params);
}

// The template's method bodies are in this source file, so the dialog types it serves are
// instantiated here; another dialog type would need its own line or fail to link.
template class SpecialOfferController<DialogSpecialOffer>;
template class SpecialOfferController<DialogSpecialOfferForm2>;

DialogSpecialOfferController* DialogSpecialOfferController::Of(GuiManager& gui) {
  return KeptController<DialogSpecialOfferController>(gui, kName);
}

DialogSpecialOfferForm2Controller* DialogSpecialOfferForm2Controller::Of(GuiManager& gui) {
  return KeptController<DialogSpecialOfferForm2Controller>(gui, kName);
}

bool HasSpecialOfferDialog(std::int32_t family) {
  return family == RecommendPackMng::SPECIALOFFERS || family == RecommendPackMng::SPECIALOFFERSFORM2;
}

bool OpenSpecialOfferDialog(std::int32_t family, std::int32_t offerId) {
  GuiManager* gui = GuiManager::instance();
  if (!gui || !HasSpecialOfferDialog(family)) {
    hm::LogWarning("offers: no special-offer dialog for family " + std::to_string(family));
    return false;
  }
  // Has to come before Show, because ShowMe reads the id. A negative value keeps the stored one,
  // for instance the id left by the last close.
  if (offerId >= 0) SpecialOfferDialog::CurrentId(family) = offerId;
  if (family == RecommendPackMng::SPECIALOFFERSFORM2) gui->Show(*DialogSpecialOfferForm2Controller::Of(*gui));
  else gui->Show(*DialogSpecialOfferController::Of(*gui));
  // True means the manager was asked to show the dialog; a template that fails to draw is dealt
  // with in the controller's Show.
  return true;
}

void HideSpecialOfferDialogs() {
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return;
  HideWhereShown<DialogSpecialOfferController>(*gui);
  HideWhereShown<DialogSpecialOfferForm2Controller>(*gui);
}

}  // namespace VIrizuzu
