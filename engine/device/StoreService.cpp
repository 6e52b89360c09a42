/*
 * Runs purchases through one installed store. Each Purchase ends in Deliver or Fail, and both
 * raise purchaseCompleted. A bought transaction enters pending_ before it is delivered and stays
 * there until Acknowledge, so Initialize and Restore can deliver it again. The sandbox store
 * mirrors pending_ in a file, while the fake store keeps it in memory and takes its answers from a
 * queue. The button picks its own product's result out of the shared event.
 */
#include "engine/device/StoreService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/device/DataFile.h"

namespace hm {
namespace {

std::unique_ptr<StoreService>& Slot() {
  static std::unique_ptr<StoreService>* const slot = new std::unique_ptr<StoreService>();
  return *slot;
}

StoreProduct DefaultProduct(const std::string& id) { return {id, "$0.99", 0.99, "USD"}; }

}  // namespace

StoreService& StoreService::Get() {
  if (!Slot()) Slot() = std::make_unique<SandboxStore>(AppPaths::dataDir(), false);
  return *Slot();
}

// Destroys the store installed before, so a reference from an earlier Get must not be kept across
// this call. After installing null, the next Get creates a sandbox store again.
void StoreService::Install(std::unique_ptr<StoreService> store) { Slot() = std::move(store); }

const StoreProduct* StoreService::Product(std::string_view id) const {
  auto it = std::ranges::find(products_, id, &StoreProduct::id);
  // The pointer goes into products_ and holds only until that list changes, as it does in
  // Initialize.
  return it == products_.end() ? nullptr : &*it;
}

void StoreService::Deliver(const StoreTransaction& t) {
  PurchaseResult result{PurchaseOutcome::Purchased, t.productId, t, {}};
  purchaseCompleted.Invoke(result);
}

void StoreService::Fail(std::string productId, PurchaseOutcome outcome, std::string error) {
  PurchaseResult result{outcome, std::move(productId), {}, std::move(error)};
  purchaseCompleted.Invoke(result);
}

void StoreService::DeliverPending() {
  const auto pending = pending_;  // handlers may acknowledge while we go
  for (const StoreTransaction& t : pending) Deliver(t);
}

void StoreService::Restore() {
  const bool linked = IsLinked();
  if (linked) DeliverPending();
  // Raised with false when unlinked, so a caller waiting for the end of a restore hears of it
  // either way.
  restoreFinished.Invoke(linked);
}

// --- sandbox ---

SandboxStore::SandboxStore(std::filesystem::path folder, bool linked)
    : file_(std::move(folder) / "store_sandbox.json"), linked_(linked) {
  Load();
}

void SandboxStore::Load() {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    LogError("sandbox store: " + file_.string() + " is unreadable; its pending purchases are kept aside");
    std::error_code ec;
    // The next Save would replace the unreadable file, so it is moved out of the way first.
    std::filesystem::rename(file_, file_.string() + ".bad", ec);
    return;
  }
  try {
    // value() gives the default for a missing key but throws for one of the wrong type. The catch
    // below then ends the loading, and entries read before that point stay pending.
    nextId_ = doc.value("nextId", 1L);
    for (const auto& t : doc.value("pending", nlohmann::json::array())) {
      if (!t.is_object()) continue;
      pending_.push_back({t.value("transactionId", ""), t.value("productId", ""), t.value("receipt", "")});
    }
  } catch (const nlohmann::json::exception& e) {
    LogError("sandbox store: " + file_.string() + " has a bad entry: " + e.what());
  }
}

bool SandboxStore::Save() const {
  nlohmann::json pending = nlohmann::json::array();
  for (const auto& t : pending_) {
    pending.push_back({{"transactionId", t.transactionId}, {"productId", t.productId}, {"receipt", t.receipt}});
  }
  const nlohmann::json doc = {{"nextId", nextId_}, {"pending", pending}};
  return ReplaceFileContents(file_, doc.dump());
}

void SandboxStore::Initialize(const std::vector<std::string>& productIds) {
  products_.clear();
  for (const std::string& id : productIds) {
    auto it = std::ranges::find(catalogue_, id, &StoreProduct::id);
    // An id missing from the catalogue still gets a product, so Product() finds every id that was
    // asked for.
    products_.push_back(it == catalogue_.end() ? DefaultProduct(id) : *it);
  }
  // Set before the event, so a handler of initialized can already call Purchase.
  initialized_ = linked_;
  initialized.Invoke(linked_);
  if (linked_) DeliverPending();
}

void SandboxStore::Purchase(std::string_view productId) {
  const std::string id(productId);
  if (!linked_ || !initialized_) return Fail(id, PurchaseOutcome::Failed, "the store is not available");
  if (Product(id) == nullptr) return Fail(id, PurchaseOutcome::Failed, "unknown product");
  StoreTransaction t;
  // The counter is saved with the pending list, so numbering goes on after a restart: "sandbox-1"
  // now, "sandbox-2" next time.
  t.transactionId = "sandbox-" + std::to_string(nextId_++);
  t.productId = id;
  t.receipt = nlohmann::json{{"Store", "Sandbox"}, {"TransactionID", t.transactionId}, {"Payload", id}}.dump();
  pending_.push_back(t);
  // Written before the game hears of it: the payment must survive a kill that follows.
  if (!Save()) {
    // Taken back so that a later Restore does not deliver a purchase that was reported as failed.
    pending_.pop_back();
    LogError("sandbox store: could not write " + file_.string());
    return Fail(id, PurchaseOutcome::Failed, "the purchase could not be recorded");
  }
  Deliver(t);
}

void SandboxStore::Acknowledge(std::string_view transactionId) {
  // The file is written only when something was removed; an unknown or repeated id leaves it
  // alone.
  if (std::erase_if(pending_, [&](const auto& t) { return t.transactionId == transactionId; }) > 0 && !Save()) {
    LogError("sandbox store: could not write " + file_.string());
  }
}

// --- fake ---

void FakeStore::Initialize(const std::vector<std::string>& productIds) {
  // Products given through SetProducts, or left by an earlier Initialize, are kept, and the ids
  // are then ignored.
  if (products_.empty()) {
    for (const auto& id : productIds) products_.push_back(DefaultProduct(id));
  }
  initialized_ = linked_;
  initialized.Invoke(linked_);
  if (linked_) DeliverPending();
}

StoreTransaction FakeStore::NewTransaction(std::string productId) {
  StoreTransaction t{"fake-" + std::to_string(nextId_++), std::move(productId), {}};
  t.receipt = "receipt:" + t.transactionId;
  pending_.push_back(t);
  return t;
}

void FakeStore::Purchase(std::string_view productId) {
  ++purchases_;
  const std::string id(productId);
  Answer answer = Answer::Approve;
  if (!answers_.empty()) {
    answer = answers_.front();
    // The answer is used up even when the store is unlinked, so the script stays in step with the
    // purchase count.
    answers_.erase(answers_.begin());
  }
  if (!linked_) return Fail(id, PurchaseOutcome::Failed, "the store is not available");
  switch (answer) {
    case Answer::Approve: return Deliver(NewTransaction(id));
    case Answer::Cancel: return Fail(id, PurchaseOutcome::Cancelled);
    case Answer::Fail: return Fail(id, PurchaseOutcome::Failed, "payment declined");
    case Answer::Defer:
      // Only the id is kept; the transaction is first made in ApproveDeferred.
      deferred_.push_back(id);
      return Fail(id, PurchaseOutcome::Deferred);
    case Answer::DeliverTwice: {
      // Both deliveries carry the same transaction id, which lets a test check that the game
      // grants only once.
      const StoreTransaction t = NewTransaction(id);
      Deliver(t);
      return Deliver(t);
    }
  }
}

void FakeStore::ApproveDeferred() {
  // The list is emptied before delivering, because a handler may buy again and defer. Such a new
  // id waits for the next call.
  auto ids = std::move(deferred_);
  deferred_.clear();
  for (auto& id : ids) Deliver(NewTransaction(std::move(id)));
}

void FakeStore::Acknowledge(std::string_view transactionId) {
  std::erase_if(pending_, [&](const auto& t) { return t.transactionId == transactionId; });
}

// --- button ---

void StorePurchaseButton::Click() {
  // A nonzero token_ marks the purchase under way; Stop sets it back to 0.
  if (token_ != 0 || productId.empty()) return;  // one purchase at a time
  StoreService& store = StoreService::Get();
  // Subscribed before Purchase because the stores above raise the result inside that call; a later
  // subscription would miss it.
  token_ = store.purchaseCompleted.Subscribe(this, [this](const PurchaseResult& r) {
    if (r.productId != productId) return;
    Stop();
    purchaseComplete.Invoke(r);
  });
  store.Purchase(productId);
}

void StorePurchaseButton::Stop() {
  if (token_ != 0) StoreService::Get().purchaseCompleted.Unsubscribe(token_);
  token_ = 0;
}

// The handler captures this, so it must not stay subscribed once the button is gone.
void StorePurchaseButton::OnDisable() { Stop(); }
void StorePurchaseButton::OnDestroy() { Stop(); }

}  // namespace hm
