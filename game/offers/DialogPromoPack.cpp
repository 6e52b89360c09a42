/*
 * Opens an offer by its family: the special-offer families go to their own dialogs, the rest to
 * one kept dialog with four titles and a single pack card. Showing has two stages: ShowMe clears
 * old cards, sets the titles and starts a timer, and Update later calls InitPack to build the
 * card. A forced pack position travels from OpenOfferDialog to InitPack through the static
 * HSystem::forcePackIndex, where -1 means none. ShowMe hides the main menu and HideMe restores it
 * and moves the popup queue on, so a showing has to end in HideMe. The title and entry-animation
 * helpers also serve the special-offer dialogs.
 */
#include "game/offers/DialogPromoPack.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigOffers.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/framework/util/Utils.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/LobbyOfferButtons.h"
#include "game/offers/OfferDialogs.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

void ShowMainMenu(bool on) {
  ControlMap2D* map = ControlMap2D::Existing();
  if (hm::SceneObject* menu = map ? map->mainMenu.Get() : nullptr) menu->SetActive(on);
}

// A missing tween hands the delay back unchanged, so the elements after it start without a gap in
// its place.
float Chain(hm::PropertyTween* t, float delay, float offset, bool advance) {
  return t ? GFramework::Utils::UpdateTweenerDelay(*t, delay, offset, advance) : delay;
}

// Empty text hides the label and leaves the rest of it alone; a later offer with text turns it on
// again. An empty or unreadable colour, or a size of 0 or less, keeps the label's current one.
void ShowTitle(hm::UILabel* label, const std::string& text, float x, float y, const std::string& color, int size) {
  if (!label) return;
  label->sceneObject()->SetActive(!text.empty());
  if (text.empty()) return;
  label->SetText(text);
  label->transform()->SetLocalPosition({x, y, 0});
  if (const auto c = color.empty() ? std::nullopt : HUtil::TryHexToColor(color)) label->SetColor(*c);
  if (size > 0) label->SetFontSize(size);
}

}  // namespace

void OpenOfferDialog(std::int32_t packType, std::int32_t packid, std::int32_t forcePackIndex) {
  if (HasSpecialOfferDialog(packType)) {
    // These show every pack of the offer: no position to force.
    if (!OpenSpecialOfferDialog(packType, packid)) {
      // The queue's current popup is dropped when its dialog cannot open; otherwise the queue
      // would keep waiting on something that is not on screen.
      if (PopupController* popups = PopupController::Instance(); popups && popups->CurPopup) popups->Pop();
    }
    return;
  }
  // Stored before Open because the card is built later, from Update, and InitPack picks the
  // position up there.
  HSystem::forcePackIndex = forcePackIndex;
  DialogPromoPack::Open(packType, packid);
}

DialogPromoPack* DialogPromoPack::instance() { return FindOrDrawScreen<DialogPromoPack>(hm::World::Current(), kPath); }

void DialogPromoPack::Open(std::int32_t packType, std::int32_t packid) {
  DialogPromoPack* dialog = instance();
  HSystem* sys = HSystem::Existing();
  const char* fault = !dialog ? "no offer dialog to open" : !sys ? "no profile" : nullptr;
  // The order of the checks matters: sys is used here without a test of its own, since a missing
  // profile has already set fault.
  if (!fault && sys->GetPromoRecommend(packid, packType).empty()) fault = "no pack left to show";
  if (fault) {
    hm::LogWarning("offers: offer " + std::to_string(packid) + " of family " + std::to_string(packType) + ": " +
                   fault);
    // A position forced for this failed opening must not carry over to the next offer shown.
    HSystem::forcePackIndex = -1;
    if (PopupController* popups = PopupController::Instance(); popups && popups->CurPopup) popups->Pop();
    return;
  }
  dialog->ShowMe(packType, packid);
  hm::LogInfo("offers: the offer dialog shows offer " + std::to_string(packid) + " of family " +
              std::to_string(packType));
}

void DialogPromoPack::ShowMe(std::int32_t packType, std::int32_t packid) {
  isOpen = true;
  sceneObject()->SetActive(true);
  transform()->SetLocalScale({1, 1, 1});
  // The dialog object is reused between showings, so a card from the last one has to go before the
  // new offer is set; Card() would otherwise return the old one.
  DestroyCards();
  SetPackInfo(packType, packid);
  if (hm::SceneObject* later = btnLater.Get()) later->SetActive(true);
  transform()->SetLocalPosition({0, 0, 0});
  if (hm::Transform* scale = goScale.Get()) scale->SetLocalScale({1, 1, 1});
  if (isStarted) DialogPromoEffect();
  ShowMainMenu(false);
}

void DialogPromoPack::SetPackInfo(std::int32_t packType, std::int32_t packid) {
  tables = RecommendPackMng::GetConfigRecommendSet(packType);
  // The profile's manager has the last word on the tables; the plain config set remains when there
  // is no profile.
  if (HSystem* sys = HSystem::Existing()) tables = sys->recommendPackManager().Tables(packType);
  curPackType = packType;
  promosCof = tables.promos ? tables.promos->GetConfigById(packid) : nullptr;
  if (promosCof) {
    currDisplayPackID = packid;
    ShowOfferTitles(*promosCof, {lblTile1.Get(), lblTile2.Get(), lblTile3.Get(), lblTile4.Get()});
    isStarted = true;
    // The card does not exist yet at this point, so this run times the title, the end time and the
    // Later button.
    DialogPromoEffect();
  } else {
    hm::LogWarning("offers: family " + std::to_string(packType) + " has no offer " + std::to_string(packid));
  }
  // An absolute time, not a remaining one: shown at 20.0 s, the card is due at 21.5 s at the
  // latest.
  delayInitPackCounter = hm::Time::time() + kCardDelay;
}

void ShowOfferTitles(const RecommendRecord& o, const std::array<hm::UILabel*, 4>& labels) {
  ShowTitle(labels[0], o.title1, o.posX1, o.posY1, o.color1, o.size1);
  ShowTitle(labels[1], o.title2, o.posX2, o.posY2, o.color2, o.size2);
  ShowTitle(labels[2], o.title3, o.posX3, o.posY3, o.color3, o.size3);
  ShowTitle(labels[3], o.title4, o.posX4, o.posY4, o.color4, o.size4);
}

// Hands one running delay down the dialog: title first, then the cards, then what is inside the
// cards, then the end time and the Later button. Without a holder the card steps are skipped and
// the delay passes straight on.
void PlayOfferEntry(hm::PropertyTween* title, hm::Transform* holder, hm::PropertyTween* endTime,
                    hm::PropertyTween* later) {
  float delay = Chain(title, 0.3f, 0.2f, true);
  std::vector<PromoPackObject*> cards;
  for (std::size_t i = 0; holder && i < holder->childCount(); ++i) {
    hm::SceneObject* card = holder->GetChild(i)->sceneObject();
    // The result is dropped on purpose of the chain: the rotation on the next line gets the same
    // starting delay, so a card grows and turns together.
    if (auto* s = card->GetComponent<hm::ScaleTween>()) GFramework::Utils::UpdateTweenerDelay(*s, delay, 0, false);
    if (auto* r = card->GetComponent<hm::RotationTween>()) delay = GFramework::Utils::UpdateTweenerDelay(*r, delay, 0.2f, true);
    if (auto* c = card->GetComponent<PromoPackObject>()) cards.push_back(c);
  }
  // A second pass, so the contents of the first card wait until the last card has been given its
  // own delay.
  for (PromoPackObject* card : cards) delay = card->UpdateTweenDelay(delay, 0.2f);
  delay = Chain(endTime, delay, 0.2f, true);
  Chain(later, delay, 0.2f, true);
}

void DialogPromoPack::DialogPromoEffect() {
  PlayOfferEntry(promostitletween.Get(), packsPos.Get(), timeendtween.Get(), btnlatertween.Get());
  firsttime = false;
}

void DialogPromoPack::InitPack() {
  HSystem* sys = HSystem::Existing();
  promosCof = tables.promos ? tables.promos->GetConfigById(currDisplayPackID) : nullptr;
  if (!promosCof || !sys) return;
  currDisplayPackIndex = -1;
  const auto packs = sys->GetPromoRecommend(currDisplayPackID, curPackType);
  // Open has already found a live pack, but the list is asked for again here, up to 1.5 s later,
  // and may have become empty.
  if (packs.empty()) return;
  const std::int32_t forced = HSystem::forcePackIndex;
  // The forced value is a position in the live list. With three packs, 2 takes the last one, while
  // 3 or -1 falls back to the cheapest.
  const std::int32_t at = forced >= 0 && forced < static_cast<std::int32_t>(packs.size())
                              ? forced
                              : RecommendPackMng::GetPackIndexWithLowestPrice(packs);
  // Cleared as soon as it is read, so the force applies to one showing.
  HSystem::forcePackIndex = -1;
  const RecommendPackRecord& pack = *packs[static_cast<std::size_t>(at)];
  // This is the record's own index, which need not equal its position in the live list.
  currDisplayPackIndex = pack.index;
  hm::SceneObject* source = prefabPack.Get();
  hm::Transform* holder = packsPos.Get();
  if (!source || !holder) {
    hm::LogError("offers: the offer dialog has no card template or holder");
    return;
  }
  hm::SceneObject* card = world()->Instantiate(*source, holder);
  card->SetActive(true);
  card->transform()->SetLocalPosition({0, pack.posY, 0});
  card->transform()->SetLocalScale({1, 1, 1});
  const float width = PromoPackObject::LayoutOf(pack.bgExt) == PromoPackObject::Layout::Wide ? 600.0f : 300.0f;
  auto* collider = card->GetComponent<hm::UIBoxCollider>();
  if (!collider) collider = card->AddComponent<hm::UIBoxCollider>();
  collider->size = {width, 400, 0};
  std::int64_t countdown = 0;
  // The countdown stays 0 unless a starter offer has a lifetime and its pack gives a timer colour
  // and two non-zero coordinates. Otherwise it is lifetime plus opening time minus now, in ticks:
  // 3600 s opened 600 s ago leaves 3000 s. It turns negative once the offer has run out.
  if (curPackType == RecommendPackMng::STARTER && promosCof->lifeTime() > 0 && !pack.timerColor.empty() &&
      pack.timerX != 0 && pack.timerY != 0) {
    countdown = hm::AddTicks(hm::AddTicks(hm::MulTicks(promosCof->lifeTime(), hm::kTicksPerSecond),
                                          sys->userData.lastTimeOpenPromoPack),
                             -hm::Clock::LocalTicks());
  }
  if (auto* fill = card->GetComponent<PromoPackObject>()) fill->InitInfo(pack, curPackType, countdown, -1);
  const std::string key = RecommendPackMng::GetUniqueID(curPackType, currDisplayPackID, at);
  // The list is static and outlives a showing; the search keeps a pack shown twice from being
  // stored twice.
  if (std::find(packBlacklist.begin(), packBlacklist.end(), key) == packBlacklist.end()) packBlacklist.push_back(key);
}

// The first child is enough, because showing and hiding empty the holder and InitPack adds a
// single card.
PromoPackObject* DialogPromoPack::Card() const {
  hm::Transform* holder = packsPos.Get();
  if (!holder || holder->childCount() == 0) return nullptr;
  return holder->GetChild(0)->sceneObject()->GetComponent<PromoPackObject>();
}

// Runs on each Update while the dialog is open. Families other than the starter get a blank label,
// and without a profile the label keeps its last text. Exactly zero ticks left already counts as
// ended.
void DialogPromoPack::ShowCountdown() {
  hm::UILabel* label = countDownTimeLbl.Get();
  if (!label) return;
  if (curPackType != RecommendPackMng::STARTER || !promosCof) return label->SetText("");
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const std::int64_t end =
      hm::AddTicks(sys->userData.lastTimeOpenPromoPack, hm::MulTicks(promosCof->lifeTime(), hm::kTicksPerSecond));
  const std::int64_t left = hm::AddTicks(end, -hm::Clock::LocalTicks());
  label->SetText(left > 0 ? HUtil::TimeToString(left) : HUtil::GetString(kTextEnded));
}

void DialogPromoPack::BtnLater() { HideMe(); }

// The isOpen test makes a second call harmless, so one showing pops the queue at most once.
void DialogPromoPack::HideMe() {
  if (!isOpen) return;
  isOpen = false;
  // Cancels a card build still pending, as Update acts on values above 0.
  delayInitPackCounter = -1;
  if (hm::SceneObject* later = btnLater.Get()) later->SetActive(false);
  DestroyCards();
  transform()->SetLocalScale({0, 0, 0});
  sceneObject()->SetActive(false);
  ShowMainMenu(true);
  if (LobbyOfferButtons* buttons = LobbyOfferButtons::Existing()) buttons->HidePromoPackBtn();
  // Popped last, so whatever the queue does next finds this dialog closed and the menu back.
  if (PopupController* popups = PopupController::Instance(); popups && popups->CurPopup) popups->Pop();
}

void DialogPromoPack::DestroyCards() {
  hm::Transform* holder = packsPos.Get();
  // Counts down because destroying a child shortens the list; going up would skip children. The
  // test-then-decrement form visits 2, 1, 0 for three children and stops without wrapping the
  // unsigned index.
  for (std::size_t i = holder ? holder->childCount() : 0; i-- > 0;) {
    world()->DestroyImmediate(holder->GetChild(i)->sceneObject());
  }
}

void DialogPromoPack::Update() {
  if (!isOpen) return;
  // Above 0 means a build is waiting, 0 that it was tried, -1 that none is due. The value is
  // zeroed before InitPack, so a build that returns early is not repeated on the next frame.
  if (delayInitPackCounter > 0 && (PaymentController::IsInitialized() || hm::Time::time() >= delayInitPackCounter)) {
    delayInitPackCounter = 0;
    InitPack();
  }
  ShowCountdown();
}

void DialogPromoPack::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // The quoted names are the keys looked up in the template's properties; renaming a member does
  // not rename its key.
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

void DialogPromoPack::Register() {
  hm::ComponentRegistry::Register<DialogPromoPack>("DialogPromoPack");
  // The button reaches the handler by this message name, so the string has to match the one the
  // template sends.
  hm::Messages<DialogPromoPack>::On("BtnLater", &DialogPromoPack::BtnLater);
}

}  // namespace VIrizuzu
