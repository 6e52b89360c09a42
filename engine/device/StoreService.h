#pragma once
// The platform store. Purchases end in purchaseCompleted; a bought transaction stays pending, and is
// delivered again at every Initialize and Restore, until the game acknowledges it after granting, so
// a kill between payment and grant loses nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace hm {

struct StoreProduct {
  std::string id;
  std::string localizedPriceString;  // "$0.99"
  double localizedPrice = 0.0;
  std::string isoCurrencyCode;       // ISO 4217, "USD"
};

struct StoreTransaction {
  std::string transactionId;
  std::string productId;
  std::string receipt;
};

enum class PurchaseOutcome { Purchased, Failed, Cancelled, Deferred };

struct PurchaseResult {
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  std::string productId;
  StoreTransaction transaction;  // set when Purchased
  std::string error;             // set when Failed
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  // The installed store; a sandbox one (unlinked) until the game installs another.
  static StoreService& Get();
  static void Install(std::unique_ptr<StoreService> store);

  // Looks the products up; initialized (true / false) follows, then the pending transactions.
  virtual void Initialize(const std::vector<std::string>& productIds) = 0;
  virtual bool IsLinked() const = 0;
  virtual void Purchase(std::string_view productId) = 0;
  virtual void Acknowledge(std::string_view transactionId) = 0;
  // The pending transactions again, then restoreFinished.
  void Restore();

  bool IsInitialized() const { return initialized_; }
  const StoreProduct* Product(std::string_view id) const;
  const std::vector<StoreProduct>& Products() const { return products_; }
  const std::vector<StoreTransaction>& PendingTransactions() const { return pending_; }

  Event<bool> initialized;
  Event<const PurchaseResult&> purchaseCompleted;
  Event<bool> restoreFinished;

 protected:
  void Deliver(const StoreTransaction& t);
  void Fail(std::string productId, PurchaseOutcome outcome, std::string error = {});
  void DeliverPending();
  bool initialized_ = false;
  std::vector<StoreProduct> products_;
  std::vector<StoreTransaction> pending_;
};

// The desktop's store: unlinked (every purchase fails) unless switched on; then every purchase
// succeeds at the catalogue's price, and pending transactions live in a file of the data folder.
class SandboxStore final : public StoreService {
 public:
  SandboxStore(std::filesystem::path folder, bool linked);
  // Prices for the ids; ids not listed get 0.99 USD.
  void SetCatalogue(std::vector<StoreProduct> products) { catalogue_ = std::move(products); }

  void Initialize(const std::vector<std::string>& productIds) override;
  bool IsLinked() const override { return linked_; }
  void Purchase(std::string_view productId) override;
  void Acknowledge(std::string_view transactionId) override;

 private:
  void Load();
  bool Save() const;
  std::filesystem::path file_;
  bool linked_;
  long nextId_ = 1;
  std::vector<StoreProduct> catalogue_;
};

// Tests script each purchase's answer in order; with none queued, purchases are approved.
class FakeStore final : public StoreService {
 public:
  enum class Answer { Approve, Cancel, Fail, Defer, DeliverTwice };
  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  void SetLinked(bool linked) { linked_ = linked; }
  void SetProducts(std::vector<StoreProduct> products) { products_ = std::move(products); }
  // Approves the deferred purchases (an approval that came later, outside the game).
  void ApproveDeferred();
  int purchaseCount() const { return purchases_; }

  void Initialize(const std::vector<std::string>& productIds) override;
  bool IsLinked() const override { return linked_; }
  void Purchase(std::string_view productId) override;
  void Acknowledge(std::string_view transactionId) override;

 private:
  StoreTransaction NewTransaction(std::string productId);
  std::vector<Answer> answers_;
  std::vector<std::string> deferred_;
  bool linked_ = true;
  int purchases_ = 0;
  int nextId_ = 1;
};

// Buys its product when clicked (wire a button's click to Click) and passes on that purchase's end.
class StorePurchaseButton final : public Component {
 public:
  std::string productId;
  Event<const PurchaseResult&> purchaseComplete;

  void Click();
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Stop();
  EventToken token_ = 0;
};

}  // namespace hm
