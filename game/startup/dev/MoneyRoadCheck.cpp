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
#include "game/bank/DialogNotEnough.h"
#include "game/bank/GuiPayment.h"
#include "game/bank/GuiPaymentItem.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/DialogPromoPack.h"
#include "game/offers/OfferRotation.h"
#include "game/offers/PiggyBankUI.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/AutoPlayRoad.h"
#include "game/store/PaymentController.h"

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
    if (c && (c->priceType == 0) == realMoney && c->typeA == typeA) return cell;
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

}  // namespace

void MoneyRoadCheck::Start() {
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
  if (mode == Mode::Kill) {
    PaymentController::beforeGrant = [self](const hm::StoreTransaction& t) {
      const HSystem* sys = HSystem::Existing();
      if (!self || !sys || self->step_ != kGoldCell) return;
      std::ofstream(KillNote()) << sys->payMoney() << " " << self->expectGold_ << " " << t.transactionId << "\n";
      hm::LogInfo("money check: killed after the payment of " + t.productId + ", before its grant");
      std::fflush(nullptr);
      std::_Exit(0);
    };
  }
}

void MoneyRoadCheck::OnDestroy() {
  PaymentController::beforeAcknowledge = nullptr;
  PaymentController::beforeGrant = nullptr;
}

void MoneyRoadCheck::Fail(const std::string& why) {
  hm::LogWarning("money check: failed: " + why);
  step_ = kFailed;
}

void MoneyRoadCheck::Pass(const std::string& what) {
  hm::LogInfo("money check: " + what);
  step_ += 1;
  pressed_ = false;
  frames_ = 0;
  if (step_ == kDone) hm::LogInfo("money check: passed");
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
  if (++frames_ > kMaxWaitFrames) return Fail("step " + std::to_string(step_) + " timed out");
  if (mode == Mode::Restart) return CheckRestart(*sys);
  if (!pressed_) return Begin(*sys);
  Settle(*sys);
}

void MoneyRoadCheck::Begin(HSystem& sys) {
  // The road's machine has no network; a test-driven run sees the device online.
  sys.SetNetworkAvailable(true);
  goldBefore_ = sys.payMoney();
  cashBefore_ = sys.gameMoney();
  acknowledged_ = 0;
  unsaved_.clear();
  switch (step_) {
    case kStarter: pressed_ = StartStarter(sys); break;
    case kGoldCell: pressed_ = StartGoldCell(sys); break;
    case kCashCell: pressed_ = StartCashCell(sys); break;
    case kPiggy: pressed_ = StartPiggy(sys); break;
    case kShortfall: pressed_ = StartShortfall(sys); break;
    default: break;
  }
}

bool MoneyRoadCheck::StartStarter(HSystem& sys) {
  ControlMap2D* map = ControlMap2D::Existing();
  if (!DialogPromoPack::isOpen) {
    if (frames_ == 1) {
      map->EnterRegion();
      if (!map->offerRotation()->TryOpenPromoPackDialog(RecommendPackMng::STARTER, sys.userData.curPromo(), -1,
                                                        hm::Time::time())) {
        Fail("the starter dialog was not queued");
      }
    }
    return false;
  }
  DialogPromoPack* dialog = DialogPromoPack::instance();
  PromoPackObject* card = dialog ? dialog->Card() : nullptr;
  if (!card || !card->cofPack_temp) return false;
  packIndex_ = card->cofPack_temp->index;
  promoId_ = card->cofPack_temp->promoType;
  expectGold_ = GoldOf(*card);
  card->BtnBuyPack();
  return true;
}

bool MoneyRoadCheck::StartGoldCell(HSystem& sys) {
  (void)sys;
  GuiPayment* bank = GuiPayment::instance();
  if (!bank) return Fail("no bank"), false;
  if (frames_ == 1) bank->ShowPayment(BankShopTab::Pack);
  GuiPaymentItem* cell = BankCell(*world(), true, 1);
  if (!cell) return false;
  expectGold_ = cell->config->_value;
  cell->OnClick();
  return true;
}

bool MoneyRoadCheck::StartCashCell(HSystem& sys) {
  GuiPaymentItem* cell = BankCell(*world(), false, PackConfig::kTypeCash);
  if (!cell) return frames_ > 60 ? (Fail("the bank shows no cash cell"), false) : false;
  const float price = sys.userData.newUserVersion < 1 ? cell->config->Price : cell->config->newPrice;
  expectGold_ = -static_cast<std::int32_t>(price);
  expectCash_ = cell->config->value();
  cell->OnClick();
  HMessageBox* box = world()->FindObjectOfType<HMessageBox>();
  if (!box || !box->isMessageBoxShowing || !box->YesAction) return Fail("the cash cell asked nothing"), false;
  box->YesAction();
  return true;
}

bool MoneyRoadCheck::StartPiggy(HSystem& sys) {
  if (GuiPayment* bank = GuiPayment::Showing()) bank->OnCloseClick();
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return Fail("no screen manager"), false;
  // Two won battles in: the third step is one the popup shows at.
  sys.userData.piggyBank_CurStep = 2;
  PiggyBankUIController* controller = PiggyBankUIController::Of(*gui);
  gui->Show(*controller);
  PiggyBankUI* view = controller->piggyBank.Get();
  if (!view) return Fail("no piggy bank"), false;
  if (!view->PopupShown()) return Fail("the piggy bank's popup did not show"), false;
  pigLevel_ = sys.userData.piggyBank_PigLevel;
  expectGold_ = sys.userData.piggyBank_CurGoldAmount();
  view->PopupPiggy_OpenButton_OnClick();
  return true;
}

bool MoneyRoadCheck::StartShortfall(HSystem& sys) {
  if (!DialogNotEnough::isOpen) {
    if (frames_ == 1) DialogNotEnough::Open(eTypeMoney::PayMoney, sys.payMoney() + 50, -1);
    return false;
  }
  DialogNotEnough* dialog = DialogNotEnough::instance();
  const auto cards = dialog ? dialog->Cards() : decltype(dialog->Cards()){};
  if (cards.empty()) return false;
  expectGold_ = cards.front()->amount;
  cards.front()->Buy();
  return true;
}

void MoneyRoadCheck::Settle(HSystem& sys) {
  const bool store = step_ != kCashCell;
  if (store && (!StoreIdle() || acknowledged_ == 0)) return;
  CloseBoxes();
  const std::int64_t gold = sys.payMoney() - goldBefore_;
  if (gold != expectGold_) {
    return Fail("step " + std::to_string(step_) + ": gold moved by " + std::to_string(gold) + ", not " +
                std::to_string(expectGold_));
  }
  if (store && !unsaved_.empty()) return Fail("step " + std::to_string(step_) + ": the store heard first: " + unsaved_);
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
    case kGoldCell: return Pass("bank gold cell bought, +" + std::to_string(gold) + " gold");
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
      if (view && view->sceneObject()->activeInHierarchy()) return Fail("the piggy bank stayed on screen");
      return Pass("piggy bank opened, +" + std::to_string(gold) + " gold");
    }
    case kShortfall:
      if (DialogNotEnough::isOpen) return Fail("the shortfall dialog stayed open");
      return Pass("shortfall pack bought, +" + std::to_string(gold) + " gold");
    default: return;
  }
}

void MoneyRoadCheck::CheckRestart(HSystem& sys) {
  if (!StoreIdle()) return;
  std::ifstream in(KillNote());
  std::int64_t before = 0, paid = 0;
  std::string transaction;
  if (!(in >> before >> paid >> transaction)) return Fail("the killed run left no note");
  const PaymentController* payments = PaymentController::Existing();
  if (!payments) return;
  const auto& granted = payments->grantedTransactions();
  if (std::count(granted.begin(), granted.end(), transaction) != 1) return Fail("the paid purchase is not granted once");
  if (sys.payMoney() != before + paid) {
    return Fail("gold is " + std::to_string(sys.payMoney()) + ", not " + std::to_string(before + paid));
  }
  std::filesystem::remove(KillNote());
  hm::LogInfo("money check: the killed purchase was granted once at restart, +" + std::to_string(paid) + " gold");
  hm::LogInfo("money check: passed");
  step_ = kDone;
}

}  // namespace VIrizuzu
