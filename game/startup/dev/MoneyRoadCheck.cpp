#include "game/startup/dev/MoneyRoadCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/StoreService.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Tap.h"
#include "game/bank/DialogNotEnough.h"
#include "game/bank/GuiPayment.h"
#include "game/bank/GuiPaymentItem.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigWeapon.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionMap.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/offers/OfferRotation.h"
#include "game/offers/PiggyBankUI.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/shell/HSystem.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/AutoPlayRoad.h"
#include "game/startup/dev/RoadTaps.h"
#include "game/store/PaymentController.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {
namespace {

std::filesystem::path KillNote() { return hm::AppPaths::dataDir() / MoneyRoadCheck::kKillNote; }

bool StoreIdle() { return hm::StoreService::Get().PendingTransactions().empty(); }

// The saved profile holds this run's balance and nothing is left to save.
std::string UnsavedWhy(const HSystem& sys) {
  if (sys.isGameResourceChanged) return "the profile was still marked changed";
  const hm::PrefsStore& prefs = hm::Prefs::Current();
  const std::string saved = prefs.GetString("payMoney");
  if (saved != std::to_string(sys.payMoney())) return "the saved gold is " + saved + ", not " + std::to_string(sys.payMoney());
  return {};
}

GuiPaymentItem* BankCell(hm::World& world, bool realMoney, std::int32_t typeA) {
  for (GuiPaymentItem* cell : world.FindObjectsOfType<GuiPaymentItem>()) {
    const PackConfig* c = cell->config.get();
    if (c && (c->priceType == 0) == realMoney && c->typeA == typeA && cell->sceneObject()->activeInHierarchy()) return cell;
  }
  return nullptr;
}

std::int32_t GoldOf(const PromoPackObject& card) {
  std::int32_t gold = 0;
  for (const auto& row : card.cofItemPack_temp) {
    if (row && row->type == "GOLD") gold += row->amount;
  }
  return gold;
}

// The product the profile recorded last ("" without one).
std::string LastBought(const HSystem& sys) {
  std::string_view all = sys.prevPurchased;
  if (!all.empty() && all.back() == ';') all.remove_suffix(1);
  const std::size_t cut = all.rfind(';');
  return std::string(cut == std::string_view::npos ? all : all.substr(cut + 1));
}

bool Shown(const hm::Component* screen) { return screen && screen->sceneObject()->activeInHierarchy(); }

}  // namespace

MoneyRoadCheck::MoneyRoadCheck() = default;
MoneyRoadCheck::~MoneyRoadCheck() = default;

void MoneyRoadCheck::Start() {
  tapper_ = std::make_unique<hm::UITapper>(*world());
  if (AutoPlayRoad* road = world()->FindObjectOfType<AutoPlayRoad>()) {
    hm::Ref<MoneyRoadCheck> self(this);
    road->holdFinish = [self] { return self && self->step_ >= 0 && self->step_ < kDone; };
  }
  hm::Ref<MoneyRoadCheck> self(this);
  PaymentController::beforeAcknowledge = [self](const hm::StoreTransaction&) {
    const HSystem* sys = HSystem::Existing();
    if (!self || !sys) return;
    self->acknowledged_ += 1;
    if (const std::string why = UnsavedWhy(*sys); !why.empty()) self->unsaved_ = why;
  };
  if (mode == Mode::Kill || mode == Mode::KillStarter) {
    const std::int32_t killAt = mode == Mode::Kill ? kGoldCell : kStarter;
    PaymentController::beforeGrant = [self, killAt](const hm::StoreTransaction& t) {
      const HSystem* sys = HSystem::Existing();
      if (!self || !sys || self->step_ != killAt) return;
      std::ofstream(KillNote()) << sys->payMoney() << " " << self->expectGold_ << " " << t.transactionId << " "
                                << killAt << " " << self->promoId_ << " " << self->packIndex_ << "\n";
      hm::LogInfo("money check: killed after the payment of " + t.productId + ", before its grant");
      std::fflush(nullptr);
      std::_Exit(0);
    };
  }
}

void MoneyRoadCheck::OnDestroy() {
  PaymentController::beforeAcknowledge = nullptr;
  PaymentController::beforeGrant = nullptr;
  tapper_.reset();
}

bool MoneyRoadCheck::Tap(hm::SceneObject* button) {
  if (!button || frames_ - lastTap_ < kTapGap) return false;
  if (!tapper_->Tap(*button, &untapped_)) return false;
  lastTap_ = frames_;
  untapped_.clear();
  hm::LogInfo("money check: tap " + button->name());
  return true;
}

bool MoneyRoadCheck::TapButton(const hm::SceneObject* root, std::string_view handler) {
  hm::SceneObject* button = ButtonOf(*world(), root, handler);
  if (!button) untapped_ = "no shown button sends " + std::string(handler);
  return Tap(button);
}

void MoneyRoadCheck::HoldBot(bool hold) { HoldAutoPlay(hold, botHeld_); }

void MoneyRoadCheck::Fail(const std::string& why) {
  hm::LogWarning("money check: failed: " + why);
  step_ = kFailed;
  HoldBot(false);
}

void MoneyRoadCheck::Pass(const std::string& what) {
  hm::LogInfo("money check: " + what);
  step_ += 1;
  pressed_ = false;
  frames_ = 0;
  stage_ = 0;
  lastTap_ = -kTapGap;
  if (step_ == kDone) {
    hm::LogInfo("money check: passed");
    HoldBot(false);
  }
}

void MoneyRoadCheck::CloseBoxes() {
  HMessageBox* box = world()->FindObjectOfType<HMessageBox>();
  if (box && box->isMessageBoxShowing) box->Hide();
}

void MoneyRoadCheck::Update() {
  if (step_ < 0 || step_ >= kDone) return;
  HSystem* sys = HSystem::Existing();
  ControlMap2D* map = ControlMap2D::Existing();
  if (!sys || !map || !map->offerRotation() || sys->gameCurState() != GameState::GAME_STATE_MAP ||
      !map->FirstDisplayDone()) {
    return;
  }
  // Back from the battle the first login calendar comes before the region's queue: claimed as a
  // player would, it takes none of the step's wait.
  if (AutoPlay::ClaimCalendar()) return;
  // A new profile's bot battles come first (the first one at least), and then the rest of the first
  // story, which holds the lobby until it ends; a restart checks its profile at once.
  if (const AutoPlayRoad* road = world()->FindObjectOfType<AutoPlayRoad>();
      mode != Mode::Restart && road && road->tally.battles < std::max(1, road->targetBattles)) {
    return;
  }
  const bool firstStory = TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE);
  if (mode != Mode::Restart && firstStory) return;
  // Then the bot stands still (its back keys would close the screens the check taps through) until
  // the check ends, when it ends the road.
  HoldBot(true);
  if (++frames_ > kMaxWaitFrames) {
    return Fail("step " + std::to_string(step_) + " timed out at stage " + std::to_string(stage_) +
                (untapped_.empty() ? "" : ": " + untapped_));
  }
  if (mode == Mode::Restart) return CheckRestart(*sys);
  if (!pressed_) return Begin(*sys);
  Settle(*sys);
}

void MoneyRoadCheck::Begin(HSystem& sys) {
  // The road's machine has no network; a test-driven run sees the device online.
  sys.SetNetworkAvailable(true);
  if (stage_ == 0) {
    goldBefore_ = sys.payMoney();
    cashBefore_ = sys.gameMoney();
    acknowledged_ = 0;
    unsaved_.clear();
    purchasesBefore_ = sys.purchasedCount;
    expectProduct_ = -1;
  }
  switch (step_) {
    case kStarter: pressed_ = StartStarter(sys); break;
    case kGoldCell: pressed_ = StartGoldCell(sys); break;
    case kCashCell: pressed_ = StartCashCell(sys); break;
    case kPiggy: pressed_ = StartPiggy(sys); break;
    case kShortfall: pressed_ = StartShortfall(sys); break;
    default: break;
  }
}

// The lobby's OFFERS lists the live starter offer's cards beside the other offers; one is bought
// with its own button.
bool MoneyRoadCheck::StartStarter(HSystem& sys) {
  GuiRecommendPackEvent* list = world()->FindObjectOfType<GuiRecommendPackEvent>();
  if (!Shown(list)) {
    if (BackToLobby()) TapButton(ControlMap2D::Existing()->sceneObject(), "OpenRecommendPack");
    return false;
  }
  PromoPackObject* card = LiveStarterCard(sys, *list);
  if (!card) {
    untapped_ = "the offer list shows no starter card still on offer";
    return false;
  }
  packIndex_ = card->cofPack_temp->index;
  promoId_ = card->cofPack_temp->promoType;
  expectGold_ = GoldOf(*card);
  expectProduct_ = card->cofPack_temp->purchaseId;
  return TapButton(card->sceneObject(), "BtnBuyPack");
}

// A card of the current starter offer whose pack is still offered (the list keeps bought ones).
PromoPackObject* MoneyRoadCheck::LiveStarterCard(const HSystem& sys, const GuiRecommendPackEvent& list) const {
  const std::int32_t promo = sys.userData.curPromo();
  const auto live = sys.GetPromoRecommend(promo, RecommendPackMng::STARTER);
  for (PromoPackObject* card : list.Cards()) {
    const RecommendPackRecord* pack = card->cofPack_temp.get();
    if (card->crtType != RecommendPackMng::STARTER || !pack || pack->promoType != promo) continue;
    const bool offered = std::ranges::any_of(live, [pack](const auto& p) { return p && p->index == pack->index; });
    if (offered && hm::TapPoint(*card->sceneObject())) return card;
  }
  return nullptr;
}

// Closes what stands over the lobby (the bank, the region map) with its own button; true once
// nothing does.
bool MoneyRoadCheck::BackToLobby() {
  if (auto* list = world()->FindObjectOfType<GuiRecommendPackEvent>(); Shown(list)) {
    return TapButton(list->sceneObject(), "OnBtnExitClick"), false;
  }
  if (GuiPayment* bank = GuiPayment::Showing()) return TapButton(bank->sceneObject(), "OnCloseClick"), false;
  RegionMap* region = RegionMap::Current();
  if (region && region->sceneObject()->activeInHierarchy()) return TapButton(region->sceneObject(), "OnClickBack"), false;
  return true;
}

// The bank at a currency's tab, opened by the lobby's "+" beside it, with its first cell that sells
// that currency (for real money, or for gold).
GuiPaymentItem* MoneyRoadCheck::OpenBankCell(const char* plus, bool realMoney, std::int32_t typeA) {
  GuiPayment* bank = GuiPayment::Showing();
  if (stage_ == 0) {
    if (BackToLobby() && TapButton(ControlMap2D::Existing()->sceneObject(), plus)) stage_ = 1;
    return nullptr;
  }
  if (!bank) return nullptr;
  // The cells sit on the Pack tab.
  GuiPaymentItem* cell = BankCell(*world(), realMoney, typeA);
  if (!cell || !hm::TapPoint(*cell->sceneObject())) {
    TapButton(bank->sceneObject(), "TagPackClick");
    return nullptr;
  }
  return cell;
}

bool MoneyRoadCheck::StartGoldCell(HSystem& sys) {
  (void)sys;
  GuiPaymentItem* cell = OpenBankCell("AddMoreClickGold", true, 1);
  if (!cell) return false;
  expectGold_ = cell->config->_value;
  expectProduct_ = cell->config->paymentIdx;
  return Tap(cell->sceneObject());
}

bool MoneyRoadCheck::StartCashCell(HSystem& sys) {
  if (stage_ == 2) {
    HMessageBox* box = world()->FindObjectOfType<HMessageBox>();
    if (!box || !box->isMessageBoxShowing) return false;
    return TapButton(box->sceneObject(), "OnBtnYes");
  }
  GuiPaymentItem* cell = OpenBankCell("AddMoreClickCash", false, PackConfig::kTypeCash);
  if (!cell) return false;
  const float price = sys.userData.newUserVersion < 1 ? cell->config->Price : cell->config->newPrice;
  expectGold_ = -static_cast<std::int32_t>(price);
  expectCash_ = cell->config->value();
  if (Tap(cell->sceneObject())) stage_ = 2;
  return false;
}

// The won battle behind the check stepped the piggy bank, whose icon stays on the lobby (its popup
// comes up by itself only at the steps it shows at): the icon opens the popup, Open buys.
bool MoneyRoadCheck::StartPiggy(HSystem& sys) {
  if (!BackToLobby()) return false;
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return Fail("no screen manager"), false;
  PiggyBankUI* view = PiggyBankUIController::Of(*gui)->piggyBank.Get();
  if (!Shown(view)) {
    untapped_ = "no won battle has put the piggy bank on the lobby (step " +
                std::to_string(sys.userData.piggyBank_CurStep) + ")";
    return false;
  }
  if (!view->PopupShown()) return TapButton(view->sceneObject(), "IconPiggy_OnClick"), false;
  pigLevel_ = sys.userData.piggyBank_PigLevel;
  expectGold_ = sys.userData.piggyBank_CurGoldAmount();
  return TapButton(view->sceneObject(), "PopupPiggy_OpenButton_OnClick");
}

// A gun of the shop's list the player has not got and cannot pay for in gold.
ControlItemShop* MoneyRoadCheck::DearGun(const HSystem& sys) const {
  const ControlShop* shop = ExistingShop();
  for (const auto& list : shop ? shop->listControlItemShop : decltype(shop->listControlItemShop){}) {
    for (const auto& ref : list) {
      ControlItemShop* cell = ref.Get();
      const ItemConfig* gun = cell ? cell->itemConfig.get() : nullptr;
      if (!gun || ControlInfoItemShop::IsPlayerHaveThis(gun->idItem) || gun->priceType == static_cast<std::int32_t>(PriceType::PriceTypeGame) ||
          gun->price <= sys.payMoney() || !hm::TapPoint(*cell->sceneObject())) {
        continue;
      }
      return cell;
    }
  }
  return nullptr;
}

// The shortfall as a player meets it: the lobby's GUNS, a gun dearer than the gold there is, its buy.
bool MoneyRoadCheck::StartShortfall(HSystem& sys) {
  if (!DialogNotEnough::isOpen) {
    ControlShop* shop = ExistingShop();
    const bool shopShown = shop && shop->sceneObject()->activeInHierarchy();
    if (stage_ == 0 && BackToLobby() && TapButton(ControlMap2D::Existing()->sceneObject(), "OpenShop")) stage_ = 1;
    // Past the pocket-of-gold's mission the shop opens under its one-time offer, which the player closes.
    const hm::SceneObject* pocket = shopShown ? shop->goPocketOfGoldPopup.Get() : nullptr;
    if (stage_ == 1 && pocket && pocket->activeInHierarchy()) {
      TapButton(pocket, "PocKetOfGoldPopup_Close_OnClick");
      return false;
    }
    if (stage_ == 1 && shopShown) {
      ControlItemShop* cell = DearGun(sys);
      if (!cell) {
        // The next tab of guns, in turn.
        static constexpr const char* kTabs[] = {"RifleTab_OnClick", "ShotgunTab_OnClick", "HandgunTab_OnClick"};
        if (TapButton(shop->sceneObject(), kTabs[shopTab_ % 3])) ++shopTab_;
        untapped_ = "the shop shows no gun dearer than " + std::to_string(sys.payMoney()) + " gold";
      }
      if (cell && Tap(cell->sceneObject())) {
        dearGun_ = cell->itemConfig->idItem;
        stage_ = 2;
      }
    }
    ControlInfoItemShop* info = shopShown ? shop->ctrInfoItemShop.Get() : nullptr;
    if (stage_ == 2 && info && info->itemConfig && info->itemConfig->idItem == dearGun_) {
      hm::SceneObject* buy = nullptr;
      for (ButtonMessage* b : info->sceneObject()->GetComponentsInChildren<ButtonMessage>()) {
        if (b->sceneObject()->name() == "A_ButtonBuyWithCash") buy = b->sceneObject();
      }
      if (!buy) untapped_ = "the gun's panel shows no buy button";
      if (Tap(buy)) stage_ = 3;
    }
    return false;
  }
  DialogNotEnough* dialog = DialogNotEnough::instance();
  const auto cards = dialog ? dialog->Cards() : decltype(dialog->Cards()){};
  if (cards.empty()) return false;
  expectGold_ = cards.front()->amount;
  expectProduct_ = cards.front()->purchaseId;
  const hm::SceneObject* card = cards.front()->sceneObject();
  // A card built from an offer card buys with that card's own button.
  return TapButton(card, ButtonOf(*world(), card, "BtnBuyPack") ? "BtnBuyPack" : "Buy");
}

void MoneyRoadCheck::Settle(HSystem& sys) {
  // The tap plays over the two frames after it was queued.
  if (frames_ - lastTap_ <= 2) return;
  const bool store = step_ != kCashCell;
  if (store && (!StoreIdle() || acknowledged_ == 0)) return;
  CloseBoxes();
  const std::int64_t gold = sys.payMoney() - goldBefore_;
  if (gold != expectGold_) {
    return Fail("step " + std::to_string(step_) + ": gold moved by " + std::to_string(gold) + ", not " +
                std::to_string(expectGold_));
  }
  if (store && !unsaved_.empty()) return Fail("step " + std::to_string(step_) + ": the store heard first: " + unsaved_);
  if (store) {
    if (const std::string why = UnrecordedWhy(sys); !why.empty()) return Fail("step " + std::to_string(step_) + ": " + why);
  }
  switch (step_) {
    case kStarter: {
      if (!sys.IsBoughtPackInPromoType(promoId_, packIndex_, RecommendPackMng::STARTER)) {
        return Fail("the starter pack is not marked bought");
      }
      for (const auto& pack : sys.GetPromoRecommend(promoId_, RecommendPackMng::STARTER)) {
        if (pack->index == packIndex_) return Fail("the bought starter pack is still offered");
      }
      return Pass("starter pack " + std::to_string(packIndex_) + " bought, +" + std::to_string(gold) + " gold");
    }
    case kGoldCell: {
      // A gold cell stays on sale once bought.
      if (!BankCell(*world(), true, 1)) return Fail("the bank's gold cells are gone after the buy");
      return Pass("bank gold cell bought, +" + std::to_string(gold) + " gold");
    }
    case kCashCell: {
      const std::int64_t cash = sys.gameMoney() - cashBefore_;
      if (cash != expectCash_) return Fail("the cash cell paid " + std::to_string(cash) + " cash");
      return Pass("bank cash cell bought, +" + std::to_string(cash) + " cash for " + std::to_string(-gold) + " gold");
    }
    case kPiggy: {
      const PiggyBankUI* view = world()->FindObjectOfType<PiggyBankUI>(true);
      if (sys.userData.piggyBank_PigLevel != pigLevel_ + 1 || sys.userData.piggyBank_CurStep != 0) {
        return Fail("the piggy bank did not reset");
      }
      if (Shown(view)) return Fail("the piggy bank stayed on screen");
      return Pass("piggy bank opened, +" + std::to_string(gold) + " gold");
    }
    case kShortfall:
      if (DialogNotEnough::isOpen) return Fail("the shortfall dialog and its card stayed open");
      return Pass("shortfall pack bought, +" + std::to_string(gold) + " gold");
    default: return;
  }
}

// The store buy was recorded once, as the product the tapped card or cell sells.
std::string MoneyRoadCheck::UnrecordedWhy(const HSystem& sys) const {
  const std::int32_t recorded = sys.purchasedCount - purchasesBefore_;
  if (recorded != 1) return "the purchase was recorded " + std::to_string(recorded) + " times";
  if (expectProduct_ < 0) return {};
  const std::string last = LastBought(sys);
  if (PaymentController::GrantIndexOf(last) != expectProduct_) {
    return "the recorded purchase is \"" + last + "\", not product " + std::to_string(expectProduct_);
  }
  return {};
}

void MoneyRoadCheck::CheckRestart(HSystem& sys) {
  if (!StoreIdle()) return;
  std::ifstream in(KillNote());
  std::int64_t before = 0, paid = 0;
  std::string transaction;
  std::int32_t step = kGoldCell, promo = 0, pack = 0;
  if (!(in >> before >> paid >> transaction >> step >> promo >> pack)) return Fail("the killed run left no note");
  const PaymentController* payments = PaymentController::Existing();
  if (!payments) return;
  const auto& granted = payments->grantedTransactions();
  if (std::count(granted.begin(), granted.end(), transaction) != 1) return Fail("the paid purchase is not granted once");
  if (sys.payMoney() != before + paid) {
    return Fail("gold is " + std::to_string(sys.payMoney()) + ", not " + std::to_string(before + paid));
  }
  if (step == kStarter && !sys.IsBoughtPackInPromoType(promo, pack, RecommendPackMng::STARTER)) {
    return Fail("the starter pack paid before the kill is not marked bought");
  }
  std::filesystem::remove(KillNote());
  hm::LogInfo("money check: the killed purchase was granted once at restart, +" + std::to_string(paid) + " gold");
  hm::LogInfo("money check: passed");
  step_ = kDone;
  HoldBot(false);
}

}  // namespace VIrizuzu
