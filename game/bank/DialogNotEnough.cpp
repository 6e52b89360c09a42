/*
 * Shows the player packs to buy when a currency or consumable runs short. ShowMe works out the
 * missing amount, and UpdateType picks the panel and the way its packs are chosen: by the gap, by
 * a timed cash offer, by event or by boost. Each of these ways empties the panel's holder and
 * fills it through AddCard, which copies one hidden template. The shared isOpen flag follows
 * ShowMe and HideMe, so other screens can ask about the dialog without creating it. While a cash
 * offer is up, FixedUpdate closes the dialog once the offer has run out.
 */
#include "game/bank/DialogNotEnough.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/bank/GuiPayment.h"
#include "game/ads/AdsManager.h"
#include "game/bank/ShortfallSuggestions.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/framework/ProfileView.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/sales/FreeGold.h"
#include "game/offers/RecommendPackMng.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {

namespace {

// Object names inside the dialog's template. They are compared as text, so a rename there must be
// repeated here.
constexpr const char* kSuggestItems = "SuggestItems";
constexpr const char* kWatchAdItem = "WatchAdItem";
// Pack types taken from the ordinary cash table when no gun offer applies; cards appear in this
// order.
constexpr std::int32_t kSpecialCashFallbackFirst = 2, kSpecialCashFallbackSecond = 3;
// Values compared with a pack's promoType in the monkey event table.
constexpr std::int32_t kTicketPacks = 2, kBullseyePack = 3;

// Tries the exact type first, because any_cast does not convert. A plain int32 is then accepted
// for an enum, so callers may send the number. A missing parameter gives the fallback silently,
// one of the wrong kind gives it with a warning.
template <class T>
T Param(const std::vector<std::any>& params, std::size_t i, T fallback) {
  if (i >= params.size()) return fallback;
  if (const T* v = std::any_cast<T>(&params[i])) return *v;
  if (const std::int32_t* n = std::any_cast<std::int32_t>(&params[i])) return static_cast<T>(*n);
  hm::LogWarning("shortfall dialog: parameter " + std::to_string(i) + " has the wrong kind; its default is used");
  return fallback;
}

// Adds up the rows of a pack whatever item they hold: rows of 100 and 20 give 120. A missing table
// gives 0.
std::int32_t ItemSum(const ConfigRecommendPackItem* items, const RecommendPackRecord& pack) {
  if (!items) return 0;
  std::int32_t sum = 0;
  for (const auto& row : items->GetListItemByPackID(pack.index)) {
    if (row) sum += row->amount;
  }
  return sum;
}

// Cash packs take their amount from the basic bank table, found by purchase id and read for the
// current store, not from pack item rows. No matching row gives 0.
std::int32_t CashOfBankRow(const RecommendPackRecord& pack) {
  const auto bank = ConfigManager::instance().configBasicGamePack();
  const auto row = bank ? bank->GetConfigByPaymentIdx(static_cast<std::int16_t>(pack.purchaseId)) : nullptr;
  return row ? row->getValueWithStore(ProfileView::Current().PaymentStore()) : 0;
}

void OkNotice(std::int32_t text) {
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::OKBtnOnly, "notice", HUtil::GetString(text),
              [] { if (HMessageBox* b = HMessageBox::instance()) b->Hide(); }, nullptr);
  }
}

void SetShown(const hm::Ref<hm::SceneObject>& o, bool on) {
  if (hm::SceneObject* s = o.Get()) s->SetActive(on);
}

}  // namespace

// ---- the card ----

void ShortfallPackCard::Fill(const RecommendPackRecord& pack,
                             const std::vector<std::shared_ptr<RecommendPackItemRecord>>& items, std::string shownName,
                             std::int32_t shownAmount, std::int64_t life) {
  // These fields are set before either way of drawing the card, since Buy needs purchaseId when
  // there is no PromoPackObject.
  name = std::move(shownName);
  amount = shownAmount;
  purchaseId = pack.purchaseId;
  lifeTicks = life;
  if (PromoPackObject* card = sceneObject()->GetComponent<PromoPackObject>()) {
    // The card's title is its place in the dialog, not the pack's own name.
    auto titled = pack.Clone();
    // The title is written to a clone because the record belongs to the config table and other
    // readers would see the changed name.
    titled->name = name;
    card->InitInfo(*titled, items, RecommendPackMng::OTHER, life, -1);
    return;
  }
  if (hm::UILabel* l = lbName.Get()) l->SetText(name);
  if (hm::UILabel* l = lbAmount.Get()) l->SetText(std::to_string(amount));
  if (hm::UILabel* l = lbPrice.Get()) {
    l->SetText(PaymentController::GetLocalizedPrice(purchaseId, std::to_string(pack.price)));
  }
  if (hm::UILabel* l = lbTimer.Get()) {
    // Ticks become whole hours and minutes, with the seconds dropped: 7500 seconds give 7500 /
    // 3600 = 2 and 125 % 60 = 5, shown as "2h 5m". A life of zero or less leaves the label empty.
    const std::int64_t seconds = life > 0 ? life / hm::kTicksPerSecond : 0;
    l->SetText(life > 0 ? std::to_string(seconds / 3600) + "h " + std::to_string(seconds / 60 % 60) + "m" : "");
  }
}

void ShortfallPackCard::Buy() {
  // Follows the same choice as Fill: a card drawn by PromoPackObject is also bought through it.
  if (PromoPackObject* card = sceneObject()->GetComponent<PromoPackObject>()) return card->BtnBuyPack();
  PaymentController* store = PaymentController::Existing();
  if (!store) {
    hm::LogError("shortfall dialog: no purchase controller for product " + std::to_string(purchaseId));
    return;
  }
  store->purchaseItemClick(purchaseId);
}

void ShortfallPackCard::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbName", ctx, lbName);
  hm::ReadRef(props, "lbAmount", ctx, lbAmount);
  hm::ReadRef(props, "lbPrice", ctx, lbPrice);
  hm::ReadRef(props, "lbTimer", ctx, lbTimer);
}

// ---- the dialog ----

DialogNotEnough* DialogNotEnough::instance() { return FindOrDrawScreen<DialogNotEnough>(hm::World::Current(), kPath); }

void DialogNotEnough::Open(eTypeMoney kind, std::int32_t needed, std::int32_t from) {
  DialogNotEnough* dialog = instance();
  if (!dialog) {
    hm::LogError("shortfall dialog: none to open (template " + std::string(kPath) + ")");
    return;
  }
  // The order kind, amount, origin is the one ShowMe reads by index.
  dialog->ShowMe({kind, needed, static_cast<ePopupNotEnoughResourceOpenFrom>(from)});
}

// The template stays hidden and serves only as the source of copies, so AddCard has to switch each
// copy on.
void DialogNotEnough::Awake() {
  if (PromoPackTemplate) PromoPackTemplate->SetActive(false);
}

// Type None hides the panels and leaves the small frame on.
void DialogNotEnough::Init() {
  currentTypeMoney = eTypeMoney::None;
  UpdateType(eTypeMoney::None);
}

// Parameter 0 is the kind, 1 the full price and 2 the place it was opened from, read for game
// money only. Position and scale are set again because HideMe shrinks the dialog to zero.
void DialogNotEnough::ShowMe(const std::vector<std::any>& params) {
  isOpen = true;
  boostOfferId = -1;
  transform()->SetLocalPosition({0, 0, 0});
  transform()->SetLocalScale({1, 1, 1});
  sceneObject()->SetActive(true);
  currentTypeMoney = Param<eTypeMoney>(params, 0, eTypeMoney::None);
  HSystem* sys = HSystem::Existing();
  const std::int32_t needed = Param<std::int32_t>(params, 1, 0);
  // currentMoney becomes the gap: a price of 500 with a balance of 120 gives 380. Without an
  // HSystem the whole price counts as missing. The other kinds leave the old value, which their
  // panels do not read.
  switch (currentTypeMoney) {
    case eTypeMoney::PvPMedal: currentMoney = needed - (sys ? sys->pvpMedal() : 0); break;
    case eTypeMoney::GameMoney: currentMoney = needed - (sys ? sys->gameMoney() : 0); break;
    case eTypeMoney::PayMoney: currentMoney = needed - (sys ? sys->payMoney() : 0); break;
    default: break;
  }
  // Must be read before UpdateType, which uses it to choose between the timed offer and the
  // ordinary cash packs.
  if (currentTypeMoney == eTypeMoney::GameMoney) {
    openPopupFrom = Param<ePopupNotEnoughResourceOpenFrom>(params, 2, ePopupNotEnoughResourceOpenFrom::Default);
  }
  UpdateType(currentTypeMoney);
}

void DialogNotEnough::OpenBankOn(BankShopTab tab) {
  if (GuiPayment* bank = GuiPayment::instance()) bank->ShowPayment(tab);
  else hm::LogError("shortfall dialog: no bank to open (template " + std::string(GuiPayment::kPath) + ")");
}

void DialogNotEnough::HideMe() {
  isOpen = false;
  // Cleared with the dialog so that FixedUpdate does not act on an offer that is no longer shown.
  IsSpecialCashOpenning = false;
  transform()->SetLocalScale({0, 0, 0});
  sceneObject()->SetActive(false);
}

// Answers null for a null panel or one without the holder child; ClearHolder and AddCard both
// accept that.
hm::SceneObject* DialogNotEnough::Holder(hm::SceneObject* panel) const {
  hm::Transform* holder = panel ? panel->transform()->Find(kSuggestItems) : nullptr;
  return holder ? holder->sceneObject() : nullptr;
}

// Shows one of the seven panels and hides the rest; a null panel hides them all. `big` chooses
// which of the two frames lies behind it. The panel is remembered so that Cards can find its
// holder later.
void DialogNotEnough::ShowPanel(hm::SceneObject* panel, bool big) {
  SetShown(baseDialog, !big);
  SetShown(baseDialog_Big, big);
  for (const auto* p : {&payMoney, &gameMoney, &pvpMedal, &pumpkin, &ticket, &groupBoostOffers, &freeGold}) {
    if (hm::SceneObject* s = p->Get()) s->SetActive(s == panel);
  }
  shownPanel_ = panel;
}

void DialogNotEnough::ClearHolder(hm::SceneObject* holder, const char* keep) {
  if (!holder) return;
  hm::Transform* t = holder->transform();
  // Runs from the last child to the first because destroying one at once shifts those after it:
  // three children are visited as 2, 1, 0. Testing before the decrement lets index 0 be reached
  // with an unsigned counter.
  for (std::size_t i = t->childCount(); i-- > 0;) {
    hm::SceneObject* child = t->GetChild(i)->sceneObject();
    if (keep && child->name() == keep) continue;
    world()->DestroyImmediate(child);
  }
}

// Copies the template into the holder and fills the copy. Scale and position are set explicitly so
// the card does not depend on where the template stood. A missing template or holder is logged and
// gives null.
ShortfallPackCard* DialogNotEnough::AddCard(hm::SceneObject* holder, float x, const RecommendPackRecord& pack,
                                            const ConfigRecommendPackItem* items, std::string name,
                                            std::int32_t amount, std::int64_t life) {
  hm::SceneObject* source = PromoPackTemplate.Get();
  if (!holder || !source) {
    hm::LogError("shortfall dialog: no card template or holder for pack " + std::to_string(pack.index));
    return nullptr;
  }
  hm::SceneObject* copy = world()->Instantiate(*source, holder->transform());
  copy->SetActive(true);
  copy->transform()->SetLocalScale({1, 1, 1});
  copy->transform()->SetLocalPosition({x, 0, 0});
  copy->SetName(name);
  ShortfallPackCard* card = copy->GetComponent<ShortfallPackCard>();
  // A card component added here has no label references, which is why Fill tests each label before
  // writing.
  if (!card) card = copy->AddComponent<ShortfallPackCard>();
  const auto rows = items ? items->GetListItemByPackID(pack.index) : std::vector<std::shared_ptr<RecommendPackItemRecord>>{};
  // The name is moved only now, after SetName has used it.
  card->Fill(pack, rows, std::move(name), amount, life);
  return card;
}

void DialogNotEnough::UpdateType(eTypeMoney type) {
  ConfigManager& configs = ConfigManager::instance();
  (void)configs;
  switch (type) {
    case eTypeMoney::None: ShowPanel(nullptr, false); break;
    case eTypeMoney::FreeGold:
      ShowPanel(freeGold.Get(), false);
      if (FreeGoldController* offers = freeGold ? freeGold->GetComponent<FreeGoldController>() : nullptr) {
        offers->SetDisplay();
      }
      break;
    case eTypeMoney::PayMoney: SuggestFrom(payMoney.Get(), type); break;
    case eTypeMoney::PvPMedal: SuggestFrom(pvpMedal.Get(), type); break;
    case eTypeMoney::GameMoney:
      // A shortfall while upgrading a weapon gets the timed cash offer instead of packs chosen by
      // the gap. The panel is switched here because SpecialCashOffer, unlike SuggestFrom, does not
      // do it.
      if (openPopupFrom == ePopupNotEnoughResourceOpenFrom::UpgradeWeapon) {
        ShowPanel(gameMoney.Get(), true);
        if (HSystem* sys = HSystem::Existing()) SpecialCashOffer(*sys);
      } else {
        SuggestFrom(gameMoney.Get(), type);
      }
      break;
    case eTypeMoney::Pumpkin: EventPacks(pumpkin.Get(), type); break;
    case eTypeMoney::Ticket:
    // Both ticket kinds share one panel; EventPacks tells them apart by the kind passed on.
    case eTypeMoney::BullseyeTicket: EventPacks(ticket.Get(), type); break;
    case eTypeMoney::BoostOffer_Grenade: ShowBoostOffer(false); break;
    case eTypeMoney::BoostOffer_AIDs: ShowBoostOffer(true); break;
    case eTypeMoney::Equipment:
      SetShown(baseDialog, true);
      SetShown(baseDialog_Big, false);
      break;
  }
}

void DialogNotEnough::SuggestFrom(hm::SceneObject* panel, eTypeMoney kind) {
  ShowPanel(panel, true);
  hm::SceneObject* holder = Holder(panel);
  // Cleared before the tables are checked, so a missing table leaves an empty panel and not the
  // cards of an earlier opening.
  ClearHolder(holder);
  ConfigManager& configs = ConfigManager::instance();
  std::shared_ptr<ConfigRecommendPack> packs;
  std::shared_ptr<ConfigRecommendPackItem> items;
  if (kind == eTypeMoney::PayMoney) packs = configs.configGoldPack(), items = configs.configGoldPackItem();
  else if (kind == eTypeMoney::PvPMedal) packs = configs.configPvPMedalPack(), items = configs.configPvPMedalPackItem();
  else packs = configs.configGameMoneyPack(), items = configs.configGameMoneyPackItem();
  if (!packs) {
    hm::LogError("shortfall dialog: no pack table for kind " + std::to_string(static_cast<int>(kind)));
    return;
  }
  // Only packs without a label line are suggested, in table order.
  std::vector<std::shared_ptr<const RecommendPackRecord>> list;
  // Runs parallel to `list`: entry i is the amount of pack i. Both are filled in the same pass, so
  // a skipped pack leaves no gap, and the picked indexes fit either one.
  std::vector<std::int32_t> amounts;
  for (const auto& p : packs->GetAllConfig()) {
    if (!p || !p->label1.empty()) continue;
    list.push_back(p);
    amounts.push_back(kind == eTypeMoney::GameMoney ? CashOfBankRow(*p) : ItemSum(items.get(), *p));
  }
  const std::vector<std::size_t> picked = SuggestPacks(amounts, currentMoney);
  for (std::size_t i = 0; i < picked.size(); ++i) {
    const std::size_t at = picked[i];
    // The title comes from the card's place: the first card uses kTextFirstCard, the second the
    // next text id. A life of 0 means no timer.
    AddCard(holder, CentredCardX(i, picked.size()), *list[at], items.get(),
            HUtil::GetString(kTextFirstCard + static_cast<std::int32_t>(i)), amounts[at], 0);
  }
}

// Keeps one running offer across openings. An offer id is chosen when there is none yet or when
// the last one is no longer visible; a visible offer keeps its id and start time, so reopening the
// dialog does not restart its clock.
void DialogNotEnough::SpecialCashOffer(HSystem& sys) {
  IsSpecialCashOpenning = true;
  auto& u = sys.userData;
  if (u.curIdSpecialCashPackByGun < 1) {
    u.curIdSpecialCashPackByGun = sys.GetCashOfferTypeForStrongestGunInStock();
  } else if (!sys.IsSpecialCashPackVisible()) {
    // Zero marks an offer that has not started, which lets the block below stamp a new start time.
    u.lastTimeOpenSpecialCashPack = 0;
    u.curIdSpecialCashPackByGun = sys.GetCashOfferTypeForStrongestGunInStock();
  }
  const std::int64_t now = hm::Clock::LocalTicks();
  // Only an actual offer without a start time is stamped. It is saved at once, so that the clock
  // is not lost if the game ends before another save.
  if (u.curIdSpecialCashPackByGun > 0 && u.lastTimeOpenSpecialCashPack == 0) {
    u.lastTimeOpenSpecialCashPack = now;
    sys.isGameResourceChanged = true;
    sys.SaveGame();
  }
  ConfigManager& configs = ConfigManager::instance();
  const bool special = u.curIdSpecialCashPackByGun != 0;
  std::vector<std::shared_ptr<const RecommendPackRecord>> list;
  const auto append = [&list](const std::shared_ptr<ConfigRecommendPack>& table, std::int32_t type) {
    if (!table) return;
    for (const auto& r : table->GetListConfigByType(type)) list.push_back(r);
  };
  if (special) {
    append(configs.configSuggestionCashPack(), u.curIdSpecialCashPackByGun);
  } else {
    append(configs.configGameMoneyPack(), kSpecialCashFallbackFirst);
    append(configs.configGameMoneyPack(), kSpecialCashFallbackSecond);
  }
  // Has to come from the same pair as the packs above, since rows are looked up by the pack's
  // index in that table.
  const auto items = special ? configs.configSuggestionCashPackItem() : configs.configGameMoneyPackItem();
  const auto offers = configs.configSuggestionCash();
  hm::SceneObject* holder = Holder(gameMoney.Get());
  ClearHolder(holder);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const RecommendPackRecord& r = *list[i];
    std::int64_t life = 0;
    if (special) {
      const auto offer = offers ? offers->GetConfigById(r.index) : nullptr;
      // Remaining time is lifetime plus start minus now, all in ticks. A lifetime of 7200 seconds
      // started 1800 seconds ago leaves 5400, which the card's timer label shows as "1h 30m".
      if (offer) life = offer->lifeTime_ * hm::kTicksPerSecond + u.lastTimeOpenSpecialCashPack - now;
      else hm::LogWarning("shortfall dialog: no cash offer row " + std::to_string(r.index) + "; the card is not timed");
    }
    AddCard(holder, CentredCardX(i, list.size()), r, items.get(), r.name, ItemSum(items.get(), r), life);
  }
}

// Pumpkin takes the first two packs of its event table. Tickets take up to two packs with
// promoType 2, and bullseye tickets one with promoType 3. With no match the panel still opens,
// without cards, and the log says so.
void DialogNotEnough::EventPacks(hm::SceneObject* panel, eTypeMoney kind) {
  ShowPanel(panel, true);
  hm::SceneObject* holder = Holder(panel);
  ClearHolder(holder);
  ConfigManager& configs = ConfigManager::instance();
  std::vector<std::shared_ptr<const RecommendPackRecord>> list;
  std::shared_ptr<ConfigRecommendPackItem> items;
  if (kind == eTypeMoney::Pumpkin) {
    items = configs.configRecommendPackItem_Event();
    if (const auto t = configs.configRecommendPack_Event()) {
      for (const auto& r : t->GetAllConfig()) {
        if (list.size() < 2) list.push_back(r);
      }
    }
  } else {
    items = configs.configRecommendPackItem_MonkeyEvent();
    const std::int32_t type = kind == eTypeMoney::Ticket ? kTicketPacks : kBullseyePack;
    const std::size_t wanted = kind == eTypeMoney::Ticket ? 2 : 1;
    if (const auto t = configs.configRecommendPack_MonkeyEvent()) {
      for (const auto& r : t->GetAllConfig()) {
        if (r && r->promoType == type && list.size() < wanted) list.push_back(r);
      }
    }
  }
  if (list.empty()) hm::LogInfo("shortfall dialog: no event packs to suggest");
  for (std::size_t i = 0; i < list.size(); ++i) {
    AddCard(holder, CentredCardX(i, list.size()), *list[i], items.get(), list[i]->name, ItemSum(items.get(), *list[i]), 0);
  }
}

void DialogNotEnough::ShowBoostOffer(bool aidKits) {
  // Serves twice: it is matched against promoType in the boost pack table below, and WatchAds
  // reads it to choose the reward. ShowMe resets it to -1 before each opening.
  boostOfferId = aidKits ? 1 : 0;
  ShowPanel(groupBoostOffers.Get(), true);
  hm::SceneObject* holder = Holder(groupBoostOffers.Get());
  // The video entry belongs to the template and is not a pack card, so it must survive the
  // clearing.
  ClearHolder(holder, kWatchAdItem);
  if (hm::UILabel* l = offerItemTitle.Get()) l->SetText(HUtil::GetString(aidKits ? kTextAidKitOffer : kTextGrenadeOffer));
  if (hm::UISprite* icon = iconItem.Get()) {
    icon->SetSpriteName(aidKits ? "ItemAID" : "ItemGra");
    icon->SetDimensions(aidKits ? 108 : 70, 70);
  }
  const AdsManager* rules = AdsManager::Instance();
  const bool video = rules && rules->IsMediationAvaiable(MEDIATION_TYPE::REWARDED_VIDEO, MEDIATION_STATE::FREE_AID);
  if (hm::UILabel* l = adsStatus.Get()) l->SetText(HUtil::GetString(video ? kTextVideoReady : kTextNoVideo));
  const auto packs = ConfigManager::instance().configOfferBoostPack();
  const auto items = ConfigManager::instance().configOfferBoostPackItem();
  if (!packs) return;
  for (const auto& r : packs->GetAllConfig()) {
    // Only the first pack of the wanted kind becomes a card; the loop stops there.
    if (!r || r->promoType != boostOfferId) continue;
    AddCard(holder, -160.0f, *r, items.get(), r->name, ItemSum(items.get(), *r), 0);
    break;
  }
}

// Collects the cards of the panel shown last, in child order. Children without the component, such
// as the kept video entry, are passed over. The pointers are borrowed and end with the next
// ClearHolder on that panel.
std::vector<ShortfallPackCard*> DialogNotEnough::Cards() const {
  std::vector<ShortfallPackCard*> cards;
  hm::SceneObject* holder = Holder(shownPanel_);
  if (!holder) return cards;
  hm::Transform* t = holder->transform();
  for (std::size_t i = 0; i < t->childCount(); ++i) {
    if (auto* card = t->GetChild(i)->sceneObject()->GetComponent<ShortfallPackCard>()) cards.push_back(card);
  }
  return cards;
}

// ---- buttons ----

void DialogNotEnough::BtnCancel() {
  isOpen = false;
  HideMe();
}

void DialogNotEnough::BtnGameMoneyBuyMore() {
  // Closed first, so isOpen is already false when the bank comes up.
  BtnCancel();
  OpenBankOn(BankShopTab::GameMoney);
}

void DialogNotEnough::BtnPayMoneyBuyMore() {
  BtnCancel();
  OpenBankOn(BankShopTab::PayMoney);
}

void DialogNotEnough::BtnPayMoneyFreeGold() { BtnCancel(); }

// Changes the panel inside the open dialog without passing through ShowMe, so the computed gap
// stays as it was.
void DialogNotEnough::BtnPayMoneyGetFreeGold() {
  currentTypeMoney = eTypeMoney::FreeGold;
  UpdateType(eTypeMoney::FreeGold);
}

void DialogNotEnough::WatchAds() {
  const HSystem* sys = HSystem::Existing();
  if (!sys || !sys->isNetworkAvailable()) {
    OkNotice(kTextNoNetwork);
    return;
  }
  AdsManager* rules = AdsManager::Instance();
  if (rules && rules->Show("POST-FREEGRENADE-AID", MEDIATION_TYPE::REWARDED_VIDEO)) {
    clickWatchAds = true;
    // Set only after Show has accepted the video, so a refused one does not mark a reward as
    // pending. Offer 1 stands for aid kits; any other value marks grenades.
    rules->mediationState = boostOfferId == 1 ? MEDIATION_STATE::FREE_AID : MEDIATION_STATE::FREE_GRENADE;
    return;
  }
  OkNotice(kTextNoVideo);
}

// A start time of 0 means the fallback packs are showing, which have nothing to run out. Once a
// started offer is no longer visible, the flag is dropped first so this runs once, then the
// offer's history is reset and the dialog closes.
void DialogNotEnough::FixedUpdate() {
  if (!IsSpecialCashOpenning) return;
  HSystem* sys = HSystem::Existing();
  if (!sys || sys->userData.lastTimeOpenSpecialCashPack == 0 || sys->IsSpecialCashPackVisible()) return;
  IsSpecialCashOpenning = false;
  sys->ResetHistorySpecialCashPack();
  BtnCancel();
}

void DialogNotEnough::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The member's name doubles as the key in the template's properties, so renaming a member also
// changes the key that is read.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(baseDialog); HM_REF(baseDialog_Big); HM_REF(payMoney); HM_REF(gameMoney); HM_REF(pvpMedal);
  HM_REF(pumpkin); HM_REF(ticket); HM_REF(groupBoostOffers); HM_REF(freeGold); HM_REF(PromoPackTemplate);
  HM_REF(offerItemTitle); HM_REF(adsStatus); HM_REF(btnWatchAds); HM_REF(iconItem);
#undef HM_REF
}

// The texts are the names by which components and button messages are found. A method may be
// renamed freely as long as its text stays the same.
void DialogNotEnough::Register() {
  hm::ComponentRegistry::Register<DialogNotEnough>("DialogNotEnough");
  hm::ComponentRegistry::Register<ShortfallPackCard>("ShortfallPackCard");
  using M = hm::Messages<DialogNotEnough>;
  M::On("BtnCancel", &DialogNotEnough::BtnCancel);
  M::On("BtnGameMoneyBuyMore", &DialogNotEnough::BtnGameMoneyBuyMore);
  M::On("BtnPayMoneyBuyMore", &DialogNotEnough::BtnPayMoneyBuyMore);
  M::On("BtnPayMoneyFreeGold", &DialogNotEnough::BtnPayMoneyFreeGold);
  M::On("BtnPayMoneyGetFreeGold", &DialogNotEnough::BtnPayMoneyGetFreeGold);
  M::On("WatchAds", &DialogNotEnough::WatchAds);
  hm::Messages<ShortfallPackCard>::On("Buy", &ShortfallPackCard::Buy);
}

}  // namespace VIrizuzu
