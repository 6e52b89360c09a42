// The leftover coin-pack store front on a scripted store, in no scene: the catalogue's three packs
// set up one a frame, a purchase that grants nothing and is reported complete, a failed one, an
// unreadable catalogue, and the connection test without its page.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/device/StoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/store/leftover/SlotMachineStore.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"

namespace VIrizuzu::test {
namespace {

using namespace VIrizuzu::SlotMachine;

// Builds the store front by hand, with a linked fake store, three coin packs and three product
// cells holding their labels and button, and then steps frames and calls the cells directly. The
// front fills the cells over several frames, so a test that buys must step first. Results are read
// from the store's counters, the cell's labels and button, and the captured log.
class LeftoverStoreTest : public ::testing::Test {
 protected:
  LeftoverStoreTest() {
    store.SetLinked(true);
    hm::SceneObject* root = harness.Create("Store");
    front = root->AddComponent<PAInAppPurchasing>();
    // Given before the first frame runs, so that the set-up finds the fake store and the packs
    // below.
    front->store = &store;
    front->purchaseData = {{"slotmachine.coins.small", 100}, {"slotmachine.coins.medium", 500},
                           {"slotmachine.coins.large", 1200}};
    for (int i = 0; i < 3; ++i) {
      hm::SceneObject* cell = harness.Create("Product" + std::to_string(i));
      PAProduct* product = cell->AddComponent<PAProduct>();
      product->quantityText = harness.Create("Qty", cell->transform())->AddComponent<hm::UILabel>();
      product->amountText = harness.Create("Amount", cell->transform())->AddComponent<hm::UILabel>();
      product->purchaseBtn = harness.Create("Buy", cell->transform())->AddComponent<hm::UIButton>();
      front->getProducts.emplace_back(product);
    }
  }
  hm::test::SourceContent content;
  hm::FakeStore store;  // outlives the world that listens to it
  hm::Harness harness;
  PAInAppPurchasing* front = nullptr;
};

TEST_F(LeftoverStoreTest, APurchaseGrantsNothingAndIsReportedComplete) {
  // Three packs at one a frame need at least three frames; five leave room for the start.
  harness.Step(5);
  ASSERT_EQ(store.Products().size(), 3u);
  PAProduct& small = *front->getProducts[0];
  // A cell without its Model has not been set up, and the checks after this would mean nothing.
  ASSERT_TRUE(small.Model);
  EXPECT_EQ(small.quantityText->text(), "100 Coins");
  EXPECT_EQ(front->getProducts[2]->quantityText->text(), "1200 Coins");

  hm::test::LogCapture log;
  small.Purchase(true);
  EXPECT_EQ(store.purchaseCount(), 1);
  EXPECT_TRUE(store.PendingTransactions().empty()) << "acknowledged: reported complete";
  EXPECT_TRUE(small.purchaseBtn->isEnabled()) << "the button comes back";
  EXPECT_TRUE(log.Contains("Plus buy chips 100"));

  // Applies to the next purchase, which still reaches the store and is counted there.
  store.QueueAnswer(hm::FakeStore::Answer::Fail);
  small.Purchase(true);
  EXPECT_TRUE(log.Contains("Failed to purchase slotmachine.coins.small because payment declined"));
  EXPECT_TRUE(small.purchaseBtn->isEnabled());

  small.Purchase(false);
  // The completed and the declined purchase make 2; the third call stops before the store, so the
  // count stays.
  EXPECT_EQ(store.purchaseCount(), 2) << "no network, no purchase";
}

TEST_F(LeftoverStoreTest, AnUnreadableCatalogueMakesNoProductAndTheCheckWithoutAPageIsOffline) {
  hm::test::LogCapture log;
  EXPECT_TRUE(PAInAppPurchasing::ReadCatalogue("{not json").empty());
  // This text is valid JSON, but its product has no id, so it must be dropped as well.
  EXPECT_TRUE(PAInAppPurchasing::ReadCatalogue(R"({"products": [{"type": "Consumable"}]})").empty());
  EXPECT_TRUE(log.Contains("does not read"));

  // Left empty until the routine calls back, which tells "no answer yet" from an answer of false.
  // The routine writes to it by reference, so it has to outlive the steps below.
  std::optional<bool> answer;
  PAProduct& product = *front->getProducts[0];
  product.StartRoutine(product.CheckNetwork(false, [&answer](bool on) { answer = on; }));
  harness.Step(2);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(*answer);
}

}  // namespace
}  // namespace VIrizuzu::test
