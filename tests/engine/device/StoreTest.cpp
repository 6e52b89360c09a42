// The store: the sandbox keeps bought transactions until acknowledged, across restarts; the fake
// answers as scripted; the purchase button passes on its own purchase's end.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/StoreService.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using namespace hm;

// Keeps a copy of each purchase result in order of arrival. It must be made before Initialize,
// which already delivers transactions left from an earlier run, and must stay at its address
// because the handler captures this.
struct Recorder {
  explicit Recorder(StoreService& store) {
    store.purchaseCompleted.Subscribe([this](const PurchaseResult& r) { results.push_back(r); });
  }
  std::vector<PurchaseResult> results;
};

// Three stores on one folder stand for three runs of the game: buy without acknowledging, get the
// purchase again and acknowledge it, then find nothing left.
TEST(DeviceSandboxStore, PurchaseComesBackAfterAKillUntilAcknowledged) {
  test::TempDir dir("store");
  std::string transactionId;
  {
    SandboxStore store(dir.Path(), true);
    store.SetCatalogue({{"gems_small", "1,99 €", 1.99, "EUR"}});
    Recorder rec(store);
    store.Initialize({"gems_small", "coins"});
    ASSERT_TRUE(store.IsInitialized());
    ASSERT_NE(store.Product("gems_small"), nullptr);
    EXPECT_EQ(store.Product("gems_small")->isoCurrencyCode, "EUR");
    // The catalogue has no entry for coins, so the product gets a default price; an id that was
    // not passed to Initialize gives null.
    EXPECT_EQ(store.Product("coins")->localizedPriceString, "$0.99");
    EXPECT_EQ(store.Product("none"), nullptr);
    store.Purchase("gems_small");
    // The result arrives inside Purchase, so it can be read at once.
    ASSERT_EQ(rec.results.size(), 1u);
    EXPECT_EQ(rec.results[0].outcome, PurchaseOutcome::Purchased);
    transactionId = rec.results[0].transaction.transactionId;
    EXPECT_FALSE(rec.results[0].transaction.receipt.empty());
    // killed here: never acknowledged
  }
  {
    SandboxStore store(dir.Path(), true);
    Recorder rec(store);
    store.Initialize({"gems_small"});
    // No purchase was made in this run; Initialize alone delivered the open transaction, under its
    // old id.
    ASSERT_EQ(rec.results.size(), 1u);
    EXPECT_EQ(rec.results[0].transaction.transactionId, transactionId);
    EXPECT_EQ(rec.results[0].productId, "gems_small");
    store.Acknowledge(transactionId);
    store.Purchase("gems_small");  // a new one gets a new id
    ASSERT_EQ(rec.results.size(), 2u);
    EXPECT_NE(rec.results[1].transaction.transactionId, transactionId);
    store.Acknowledge(rec.results[1].transaction.transactionId);
  }
  SandboxStore store(dir.Path(), true);
  Recorder rec(store);
  store.Initialize({"gems_small"});
  EXPECT_TRUE(rec.results.empty());
  EXPECT_TRUE(store.PendingTransactions().empty());
}

// The file is read in the constructor, and an unreadable one is renamed there, before Initialize
// is called.
TEST(DeviceSandboxStore, UnlinkedFailsAndABadFileIsSetAside) {
  test::TempDir dir("store");
  std::ofstream(dir.Path() / "store_sandbox.json") << "{not json";
  test::LogCapture log;
  SandboxStore store(dir.Path(), false);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "store_sandbox.json.bad"));
  Recorder rec(store);
  // Starts as true, so a signal that never came would fail the test as well.
  bool initOk = true;
  store.initialized.Subscribe([&](bool ok) { initOk = ok; });
  store.Initialize({"a"});
  EXPECT_FALSE(initOk);
  EXPECT_FALSE(store.IsLinked());
  // A purchase that cannot start still ends in one result with an error text, so a caller waiting
  // for an answer gets one.
  store.Purchase("a");
  ASSERT_EQ(rec.results.size(), 1u);
  EXPECT_EQ(rec.results[0].outcome, PurchaseOutcome::Failed);
  EXPECT_FALSE(rec.results[0].error.empty());
}

// This file is valid JSON, but the transaction id is a number where text belongs. The constructor
// must not throw, and the entry is left out.
TEST(DeviceSandboxStore, WrongTypesInTheFileAreReportedNotThrown) {
  test::TempDir dir("store");
  std::ofstream(dir.Path() / "store_sandbox.json") << R"({"nextId": 4, "pending": [{"transactionId": 7}]})";
  test::LogCapture log;
  SandboxStore store(dir.Path(), true);
  EXPECT_TRUE(store.PendingTransactions().empty());
}

TEST(DeviceFakeStore, ScriptedAnswers) {
  FakeStore store;
  Recorder rec(store);
  store.Initialize({"p"});
  using A = FakeStore::Answer;
  // Answers are used in order, one per purchase. Four purchases give five results, as the last one
  // is delivered twice under one id.
  for (A a : {A::Cancel, A::Fail, A::Defer, A::DeliverTwice}) store.QueueAnswer(a);
  for (int i = 0; i < 4; ++i) store.Purchase("p");
  ASSERT_EQ(rec.results.size(), 5u);
  EXPECT_EQ(rec.results[0].outcome, PurchaseOutcome::Cancelled);
  EXPECT_EQ(rec.results[1].outcome, PurchaseOutcome::Failed);
  EXPECT_EQ(rec.results[2].outcome, PurchaseOutcome::Deferred);
  EXPECT_EQ(rec.results[3].transaction.transactionId, rec.results[4].transaction.transactionId);
  // The transaction delivered twice is pending once; the cancelled, failed and deferred purchases
  // leave nothing pending.
  EXPECT_EQ(store.PendingTransactions().size(), 1u);
  store.ApproveDeferred();
  EXPECT_EQ(store.PendingTransactions().size(), 2u);
  // Approval and restore take the count from 5 to 8, which fits one result for the approved
  // purchase and one for each of the two pending transactions.
  store.Restore();
  EXPECT_EQ(rec.results.size(), 8u);
  // Walks a copy, because Acknowledge takes entries out of the list that PendingTransactions
  // shows.
  for (const auto& t : std::vector(store.PendingTransactions())) store.Acknowledge(t.transactionId);
  EXPECT_TRUE(store.PendingTransactions().empty());
}

TEST(DeviceStoreButton, ClickBuysItsProductAndHearsOnlyItsOwnEnd) {
  auto owned = std::make_unique<FakeStore>();
  // Taken before the move: the service then owns the store, but the object stays where it is.
  FakeStore& store = *owned;
  StoreService::Install(std::move(owned));
  store.Initialize({"a", "b"});
  World world;
  auto* button = world.CreateObject("buy")->AddComponent<StorePurchaseButton>();
  button->productId = "a";
  std::vector<PurchaseResult> seen;
  button->purchaseComplete.Subscribe([&](const PurchaseResult& r) { seen.push_back(r); });
  store.Purchase("b");
  EXPECT_TRUE(seen.empty());
  button->Click();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].outcome, PurchaseOutcome::Purchased);
  EXPECT_EQ(seen[0].productId, "a");
  // The same product bought without a click is not passed on, so the product id alone does not
  // decide.
  store.Purchase("a");  // not the button's purchase
  EXPECT_EQ(seen.size(), 1u);
  // Takes the store out of the shared service for later tests; the reference above is not used
  // after this.
  StoreService::Install(nullptr);
}

}  // namespace
