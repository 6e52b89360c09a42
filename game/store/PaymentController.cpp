// The purchase road (network test, wait box, store-link notices, restore, per-frame checks, tracking
// values) and the completion: each bought transaction granted once, committed, then acknowledged.
#include "game/store/PaymentController.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/StoreService.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/build/BuildInfo.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/store/PaymentNeighbours.h"

namespace VIrizuzu {
namespace {

// Text ids for HUtil; kTextStoreNotLinked and kTextFailureWithAddress go through ParseString
// because their texts take a value, the others through GetString.
constexpr std::int32_t kTextTitle = 5178;
constexpr std::int32_t kTextNoInternet = 5230;
constexpr std::int32_t kTextStoreTimeout = 5444;
constexpr std::int32_t kTextRestoreDeadline = 5575;
constexpr std::int32_t kTextStoreNotLinked = 10655;
constexpr std::int32_t kTextFailureWithAddress = 10661;
constexpr std::int32_t kTextFailure = 10662;
// These spans are in seconds and are added to hm::Time::time() to form the deadlines that Update
// checks on each frame.
constexpr float kWaitBoxSeconds = 3;
constexpr float kStoreLinkSeconds = 20;
constexpr float kRestoreSeconds = 30;

void Trace(std::string_view what) { hm::LogInfo(std::string("PaymentController.") + std::string(what)); }

HMessageBox* Box() { return HMessageBox::instance(); }

void HideBox() {
  if (HMessageBox* box = Box()) box->Hide();
}

// Without an action of its own, the OK button gets HideBox, so it still closes the box. An action
// passed in replaces that default and has to hide the box itself. When no box exists, the call
// does nothing and the action is dropped.
void ShowOk(const std::string& caption, BoxAction ok = {}) {
  HMessageBox* box = Box();
  if (!box) return;
  if (!ok) ok = HideBox;
  box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextTitle), caption, std::move(ok), {});
}

// The box gets no actions here, so each caller also sets a deadline by which Update clears it.
void ShowWait(const std::string& title, const std::string& caption, bool spinner) {
  if (HMessageBox* box = Box()) box->Show(HMessageType::Blank, title, caption, {}, {}, spinner);
}

// Commits asked for while a grant runs are held: the grant's goods and its transaction id reach
// the store in one commit at its end, never half of them.
class HeldCommits final : public hm::PrefsStore {
 public:
  HeldCommits() : inner_(hm::Prefs::Current()), previous_(hm::Prefs::SetCurrent(this)) {}
  // Puts the earlier store back when the scope ends, so the commit that follows a grant reaches
  // the real store again.
  ~HeldCommits() override { hm::Prefs::SetCurrent(previous_); }
  HeldCommits(const HeldCommits&) = delete;
  HeldCommits& operator=(const HeldCommits&) = delete;

  // Writes go straight through to the real store, so the grant code reads back its own changes at
  // once; only the commit is withheld.
  void SetInt(std::string_view key, std::int32_t value) override { inner_.SetInt(key, value); }
  void SetFloat(std::string_view key, float value) override { inner_.SetFloat(key, value); }
  void SetString(std::string_view key, std::string_view value) override { inner_.SetString(key, value); }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override { return inner_.GetInt(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return inner_.GetFloat(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return inner_.GetString(key, fallback);
  }
  bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
  void DeleteKey(std::string_view key) override { inner_.DeleteKey(key); }
  void DeleteAll() override { inner_.DeleteAll(); }
  // Reports success without writing, so grant code that checks the result carries on; the real
  // commit follows in PaymentController::Commit.
  bool Save() override { return true; }

 private:
  // Must stay declared before previous_: members are initialised in declaration order, and inner_
  // has to bind the real store before SetCurrent installs this object. The other way round, each
  // call would forward to itself without end.
  hm::PrefsStore& inner_;
  hm::PrefsStore* previous_;
};

std::string OutcomeName(hm::PurchaseOutcome outcome) {
  switch (outcome) {
    case hm::PurchaseOutcome::Purchased: return "bought";
    case hm::PurchaseOutcome::Failed: return "failed";
    case hm::PurchaseOutcome::Cancelled: return "cancelled";
    case hm::PurchaseOutcome::Deferred: return "deferred";
  }
  return "unknown";
}

}  // namespace

// The gate for every grant: without a loaded profile there is nothing to add goods to, so
// transactions stay with the store.
bool PaymentController::profileReady() const {
  const HSystem* sys = HSystem::instance();
  return sys && sys->isDataLoadOK;
}

// ---- life ----

void PaymentController::Awake() {
  LoadValueForTracking();
  hm::PrefsStore& prefs = hm::Prefs::Current();
  if (prefs.HasKey("lastestItemePurchaseId")) lastestItemePurchaseId = prefs.GetString("lastestItemePurchaseId");
  // The catalogue and its store link are static, one per process, so a controller that wakes later
  // finds them ready and skips this.
  if (!IsInitialized()) {
    TakeStoreLink();
    InitializePurchasing();
  }
  // A live event's own products take their entries (none without one).
  InsertEventProducts();
}

void PaymentController::OnDestroy() {}

void PaymentController::Update() {
  // Transactions the store still holds (bought before a kill, approved later) once there is a
  // profile to grant them to.
  if (!pendingDelivered_ && profileReady()) {
    // Set before the delivery, so this runs once per controller and a failed delivery is not
    // repeated on every frame. Later attempts come from RestorePurchases or from a new report to
    // Complete.
    pendingDelivered_ = true;
    DeliverPending();
  }
  CheckRestoreDeadline();
  const float now = hm::Time::time();
  // There is one shared message box, and HideBox closes whatever it shows. Code that puts up a
  // result message therefore clears isWaitingPurchasePopup first, or this time-out would close
  // that message too.
  if (isWaitingPurchasePopup && waitingPurchasePopupTimeout < now) {
    HideBox();
    isWaitingPurchasePopup = false;
  }
  // A positive value means the deadline is armed; -1 disarms it, so the time-out message appears
  // once per attempt.
  if (timeoutSDKInit > 0 && now > timeoutSDKInit) {
    HideBox();
    timeoutSDKInit = -1;
    ShowOk(HUtil::GetString(kTextStoreTimeout));
  }
}

void PaymentController::CheckRestoreDeadline() {
  if (!waitingRestorePurchase || beginRestorePurchase <= 0) return;
  // beginRestorePurchase holds the end of the wait, not its start, and the message comes once a
  // second or less remains. A restore asked for at time 100 stores 130 and runs out at 129.
  if (beginRestorePurchase - hm::Time::time() > 1) return;
  isWaitingPurchasePopup = false;
  ShowOk(HUtil::GetString(kTextRestoreDeadline));
  waitingRestorePurchase = false;
  beginRestorePurchase = -1;
}

// ---- the road ----

void PaymentController::purchaseItemClick(std::int32_t itemidx) {
  // An ordinary buy forgets any remembered offer card; otherwise a product shared with a card
  // would grant the card's pack instead of its own goods.
  SetPendingOffer(-1, -1, -1);
  StartPurchase(itemidx);
}

void PaymentController::BuySpecialOffer(std::int32_t itemidx, std::int32_t family, std::int32_t packIndex) {
  Trace("BuySpecialOffer: " + std::to_string(itemidx) + " of family " + std::to_string(family));
  SetPendingOffer(itemidx, family, packIndex);
  StartPurchase(itemidx);
}

// Keeps the card in memory and in the prefs as three numbers parted by spaces: product 12, family
// 3 and no pack index become "12 3 -1". A negative product clears both.
void PaymentController::SetPendingOffer(std::int32_t product, std::int32_t family, std::int32_t packIndex) {
  pendingOffer_ = {product, family, packIndex};
  hm::PrefsStore& prefs = hm::Prefs::Current();
  if (product < 0) {
    if (prefs.HasKey(kPendingOfferKey)) prefs.DeleteKey(kPendingOfferKey);
    return;
  }
  prefs.SetString(kPendingOfferKey,
                  std::to_string(product) + " " + std::to_string(family) + " " + std::to_string(packIndex));
  // On disk before the store takes the payment.
  if (!prefs.Save()) hm::LogWarning("PaymentController: the bought card could not be kept for a restart");
}

// A run killed between the payment and its grant still knows which card was bought.
void PaymentController::LoadPendingOffer() {
  const hm::PrefsStore& prefs = hm::Prefs::Current();
  // A card already in memory wins over the saved one, which matters only after a restart.
  if (pendingOffer_.product >= 0 || !prefs.HasKey(kPendingOfferKey)) return;
  std::istringstream in(prefs.GetString(kPendingOfferKey));
  PendingOffer offer;
  // Parsed into a local and taken only when all three numbers can be read and the product is not
  // negative, so damaged text leaves the pending card as it was.
  if (in >> offer.product >> offer.family >> offer.packIndex && offer.product >= 0) pendingOffer_ = offer;
}

void PaymentController::StartPurchase(std::int32_t itemidx) {
  Trace("purchaseItemClick: " + std::to_string(itemidx));
  HSystem* sys = HSystem::instance();
  const auto offline = [this] {
    isWaitingPurchasePopup = false;
    ShowOk(HUtil::GetString(kTextNoInternet));
  };
  if (!sys || !sys->HasInternetStatus()) return offline();
  if (sys->isNetworkAvailable()) return purchaseItemClicked(itemidx);
  // The answer may come after this controller is gone, so the callback tests its Ref first. The
  // offline lambda holds a bare this and must run only after that test.
  sys->QuickCheckNetworkShell([self = hm::Ref<PaymentController>(this), itemidx, offline](bool online) {
    if (!self) return;
    if (online) self->purchaseItemClicked(itemidx);
    else offline();
  });
}

void PaymentController::purchaseItemClicked(std::int32_t itemidx) {
  Trace("purchaseItemClicked: " + std::to_string(itemidx));
  const float now = hm::Time::time();
  // Handled before the range check below, which would reject RestorePurchase (-100) as a negative
  // index.
  if (itemidx == static_cast<std::int32_t>(PurchaseItems::RestorePurchase)) {
    waitingRestorePurchase = true;
    beginRestorePurchase = now + kRestoreSeconds;
    ShowWait(HUtil::GetString(kTextTitle), "Please wait", true);
    RestorePurchases();
    return;
  }
  curItemidx = itemidx;
  isValidTransaction = true;
  if (itemidx < 0 || static_cast<std::size_t>(itemidx) >= items().size()) {
    hm::LogWarning("PaymentController: no product at index " + std::to_string(itemidx));
    return;
  }
  // Starts the link and returns without buying; the item is not queued here, so the player has to
  // press buy again once the store is linked.
  if (!IsInitialized()) {
    InitializePurchasing();
    timeoutSDKInit = now + kStoreLinkSeconds;
    ShowWait(HUtil::GetString(kTextTitle), HUtil::ParseString(kTextStoreNotLinked, {BuildInfo::Instance().StoreName}),
             false);
    return;
  }
  purchasedItem = {};
  ShowWait(HUtil::GetString(kTextTitle), "Please wait", true);
  isWaitingPurchasePopup = true;
  waitingPurchasePopupTimeout = now + kWaitBoxSeconds;
  const std::string& productId = items()[static_cast<std::size_t>(curItemidx)];
  // Only records the product id at this point, since the store is known to be linked; the purchase
  // itself starts with the button's Click below.
  BuyProductID(productId);
  hm::World* world = sceneObject() ? sceneObject()->world() : hm::World::Current();
  hm::SceneObject* iap = world ? world->FindObject("IapButton") : nullptr;
  auto* button = iap ? iap->GetComponent<hm::StorePurchaseButton>() : nullptr;
  // The wait box is already up by now and is closed by its time-out in Update.
  if (!button) {
    hm::LogError("PaymentController: no \"IapButton\" with a store purchase button; nothing is bought");
    return;
  }
  // The id has to be set before Click, as the one button serves every product. The outcome comes
  // back later through Complete.
  button->productId = productId;
  button->Click();
}

void PaymentController::BuyProductID(const std::string& productId) {
  Trace("BuyProductID: " + productId);
  if (IsInitialized()) {
    curProductID = productId;
    return;
  }
  InitializePurchasing();
  isWaitingPurchasePopup = false;
  timeoutSDKInit = hm::Time::time() + kStoreLinkSeconds;
  ShowWait("notice", "Please wait a seconds to connect app store", false);
}

void PaymentController::RestorePurchases() {
  Trace("RestorePurchases");
  if (!IsInitialized()) {
    HideBox();
    return;
  }
  // Not an Apple platform: the box closes at once; what the store still holds arrives now.
  HideBox();
  // Transactions granted earlier but still held by the store come through here as well; Deliver
  // acknowledges those without giving the goods again.
  if (profileReady()) DeliverPending();
}

// ---- tracking values ----

void PaymentController::LoadValueForTracking() {
  const hm::PrefsStore& prefs = hm::Prefs::Current();
  if (prefs.HasKey("lastpackIAP")) lastpackPurchase = prefs.GetString("lastpackIAP");
  if (prefs.HasKey("lastpackIAPSameDay")) lastpackSameDay = prefs.GetString("lastpackIAPSameDay");
  if (!prefs.HasKey("lastpackCurrentTicks")) return;
  const std::string text = prefs.GetString("lastpackCurrentTicks");
  char* end = nullptr;
  const long long ticks = std::strtoll(text.c_str(), &end, 10);
  // Refuses empty text and text with anything after the number; the same-day value then stays as
  // loaded.
  if (text.empty() || end != text.c_str() + text.size()) return;
  // Measures elapsed time, not calendar days: 36 hours give 1.5 and reset the same-day pack, while
  // exactly 24 hours give 1.0 and keep it. The last pack itself is kept either way.
  const double days = static_cast<double>(hm::Clock::LocalTicks() - ticks) / static_cast<double>(hm::kTicksPerDay);
  if (days > 1.0) lastpackSameDay = "N/A";
}

// The time is stored with the packs because LoadValueForTracking uses it to judge whether the
// same-day value still holds. The values are only set here; a later commit writes them out.
void PaymentController::SaveValueForTracking() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  prefs.SetString("lastpackIAP", lastpackPurchase);
  prefs.SetString("lastpackIAPSameDay", lastpackSameDay);
  prefs.SetString("lastpackCurrentTicks", std::to_string(hm::Clock::LocalTicks()));
}

void PaymentController::SavePointLastestPaymentId(const std::string& id) {
  lastestItemePurchaseId = id;
  hm::Prefs::Current().SetString("lastestItemePurchaseId", id);
}

void PaymentController::DeleteSavePointLastestPaymentId() {
  if (hm::Prefs::Current().HasKey("lastestItemePurchaseId")) hm::Prefs::Current().DeleteKey("lastestItemePurchaseId");
}

void PaymentController::LogFirstPurchase() {
  hm::PrefsStore& prefs = hm::Prefs::Current();
  // Works as a one-time mark: once the key exists, further calls change nothing.
  if (!prefs.HasKey("alreadyFirstSignalPurchase")) prefs.SetInt("alreadyFirstSignalPurchase", 1);
}

// ---- success boxes ----

void PaymentController::ShowPopUpSuccessPurchase() {
  isWaitingPurchasePopup = false;
  ShowOk("Thank you! Your purchase was successful.", [self = hm::Ref<PaymentController>(this)] {
    // OK pressed after a restore also ends the restore wait, so CheckRestoreDeadline does not
    // follow up with its time-out message.
    if (self && self->waitingRestorePurchase) {
      self->waitingRestorePurchase = false;
      const HSystem* sys = HSystem::instance();
      if (sys && sys->subMapState() == SubMapState::MAP_STATE_BANK) PaymentNeighbours::Current().BankShowPackTab();
    }
    HideBox();
  });
}

hm::Routine PaymentController::ScheduleShowPopupSuccess(float waittime) {
  co_await hm::WaitSeconds{waittime};
  ShowPopUpSuccessPurchase();
}

hm::Routine PaymentController::RevertNormalTimeScale(float delay) {
  // Waits in real seconds, so the time scale that is about to be reset does not stretch or shorten
  // the delay.
  co_await hm::WaitRealSeconds{delay};
  hm::Time::SetTimeScale(1);
}

hm::Routine PaymentController::ShowTooltipAfterDelay(float delay) {
  co_await hm::WaitRealSeconds{delay};
  isWaitingPurchasePopup = false;
  ShowOk("Thank you! Your purchase was successful.");
}

// ---- completion: once per transaction ----

void PaymentController::Complete(const hm::PurchaseResult& result) {
  Trace("Complete: " + result.productId + " " + OutcomeName(result.outcome));
  // A purchase that did not go through ends with the wait box's time-out.
  if (result.outcome != hm::PurchaseOutcome::Purchased) {
    // A later purchase of the same product is the product's own; a deferred one still comes as the card.
    if (result.outcome != hm::PurchaseOutcome::Deferred) SetPendingOffer(-1, -1, -1);
    return;
  }
  // The transaction is left unacknowledged, so the store keeps it for the delivery that Update
  // starts once the profile is loaded.
  if (!profileReady()) {
    hm::LogInfo("PaymentController: " + result.transaction.transactionId + " waits for the profile");
    return;
  }
  Deliver(result.transaction);
}

void PaymentController::DeliverPending() {
  if (!profileReady()) return;
  const auto pending = hm::StoreService::Get().PendingTransactions();
  for (const hm::StoreTransaction& t : pending) Deliver(t);
}

void PaymentController::LoadGranted() {
  // Read from the prefs only once; afterwards granted_ is the authority and SaveGranted overwrites
  // the saved text from it.
  if (grantedLoaded_) return;
  grantedLoaded_ = true;
  const std::string text = hm::Prefs::Current().GetString(kGrantedKey);
  std::size_t start = 0;
  while (start < text.size()) {
    // The min turns "no further newline" into the end of the text, so a last id without one is
    // kept too. "A1\nB2\n" gives "A1" from 0 to 2, then "B2" from 3 to 5, and stops at 6; empty
    // lines are skipped.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) granted_.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  while (granted_.size() > kGrantedKept) granted_.pop_front();
}

void PaymentController::SaveGranted() const {
  std::string text;
  for (const std::string& id : granted_) text += id + "\n";
  hm::Prefs::Current().SetString(kGrantedKey, text);
}

bool PaymentController::Commit() {
  HSystem* sys = HSystem::instance();
  if (!sys) return false;
  // The id list goes into the prefs before the game save, so that one save carries both the goods
  // and the record that they were given.
  SaveGranted();
  if (!sys->SaveGameLocal(true)) {
    // The goods stay in the profile and the next save writes them; the store keeps the
    // transaction, so it comes again and is acknowledged once a commit went through.
    uncommitted_ = true;
    sys->isGameResourceChanged = true;
    hm::LogError("PaymentController: the purchase could not be saved; it is not acknowledged");
    return false;
  }
  // The whole list is written each time, so one successful commit also covers earlier grants whose
  // save had failed.
  uncommitted_ = false;
  sys->isGameResourceChanged = false;
  return true;
}

// Takes one of three ways: a transaction already granted is only acknowledged, one that cannot be
// granted is left with the store, and any other is granted, committed and acknowledged in that
// order. The store may report the same transaction many times, so this has to be repeatable.
void PaymentController::Deliver(const hm::StoreTransaction& t) {
  LoadGranted();
  LoadPendingOffer();
  hm::StoreService& store = hm::StoreService::Get();
  if (std::ranges::find(granted_, t.transactionId) != granted_.end()) {
    // If the save failed after granting "T1", its id is in granted_ while uncommitted_ is set.
    // When "T1" comes again the goods are not given twice; the commit is retried, and the store is
    // told only if it succeeds.
    if (uncommitted_ && !Commit()) return;
    store.Acknowledge(t.transactionId);
    return;
  }
  // Checked before anything changes, so a refused transaction is neither recorded nor acknowledged
  // and can be tried again at a later delivery.
  if (const std::string why = WhyNotGrantable(t.productId); !why.empty()) {
    hm::LogError("PaymentController: " + t.transactionId + " (" + t.productId + ") cannot be granted: " + why);
    ShowFailure(why);
    return;
  }
  if (beforeGrant) beforeGrant(t);
  granted_.push_back(t.transactionId);
  while (granted_.size() > kGrantedKept) granted_.pop_front();
  {
    // The braces matter: the hold must end before Commit, because while it lasts a Save through
    // the current prefs reports success without writing.
    HeldCommits hold;
    purchasedItem = {t.productId};
    ApplyPurchaseItem(purchasedItem);
  }
  if (!Commit()) return;
  if (beforeAcknowledge) beforeAcknowledge(t);
  // Comes last on purpose. If the game is killed after the commit but before this call, the store
  // reports the transaction again and the saved id keeps it from being granted twice.
  store.Acknowledge(t.transactionId);
}

// The reason stays in the log, written by the caller; the player sees a general text, with the
// support address when the build has one.
void PaymentController::ShowFailure(const std::string& why) {
  (void)why;
  isWaitingPurchasePopup = false;
  const std::string& mail = BuildInfo::Instance().SupportMail;
  ShowOk(mail.empty() ? HUtil::GetString(kTextFailure) : HUtil::ParseString(kTextFailureWithAddress, {mail}));
}

}  // namespace VIrizuzu
