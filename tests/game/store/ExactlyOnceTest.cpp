// Each bought transaction is granted once: a second delivery is only acknowledged, and a kill before
// the commit or between the commit and the acknowledgement gives the goods once after a fresh start
// on the same store and profile.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoreFixture.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "engine/anim/AnimModule.h"
#include "support/LogCapture.h"
#include "tests/game/lootbox/LootBoxFixture.h"

namespace VIrizuzu::test {
namespace {

// A store that survives kills: it keeps what it sold until acknowledged, and can be told to lose
// the acknowledgements (the game was killed before they reached it).
class KeepingStore final : public hm::StoreService {
 public:
  void Initialize(const std::vector<std::string>& ids) override {
    products_.clear();
    for (const auto& id : ids) products_.push_back({id, "$0.99", 0.99, "USD"});
    initialized_ = true;
    initialized.Invoke(true);
  }
  bool IsLinked() const override { return true; }
  void Purchase(std::string_view id) override {
    const hm::StoreTransaction t{"t" + std::to_string(++sold), std::string(id), "receipt"};
    pending_.push_back(t);
    Deliver(t);
  }
  void Acknowledge(std::string_view id) override {
    ++acks;
    if (!lose) std::erase_if(pending_, [&](const auto& t) { return t.transactionId == id; });
  }
  void DeliverTwice() { DeliverPending(); }
  int sold = 0, acks = 0;
  bool lose = false;
};

// The disk of a killed run: writes reach the store's buffer, no commit reaches the disk.
class Killed final : public hm::PrefsStore {
 public:
  explicit Killed(hm::PrefsStore& disk) : disk_(disk) {}
  void SetInt(std::string_view k, std::int32_t v) override { disk_.SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { disk_.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { disk_.SetString(k, v); }
  std::int32_t GetInt(std::string_view k, std::int32_t f) const override { return disk_.GetInt(k, f); }
  float GetFloat(std::string_view k, float f) const override { return disk_.GetFloat(k, f); }
  std::string GetString(std::string_view k, std::string_view f) const override { return disk_.GetString(k, f); }
  bool HasKey(std::string_view k) const override { return disk_.HasKey(k); }
  void DeleteKey(std::string_view k) override { disk_.DeleteKey(k); }
  void DeleteAll() override { disk_.DeleteAll(); }
  bool Save() override { return false; }

 private:
  hm::PrefsStore& disk_;
};

class OnceTest : public LootBoxOn<StoreFixture> {
 protected:
  OnceTest() {
    auto owned = std::make_unique<KeepingStore>();
    keeping = owned.get();
    hm::StoreService::Install(std::move(owned));
    std::string box = BoxRow(2, 2, 2, 10);
    box.replace(box.find("\t50\t0\t"), 6, "\t50\t27\t");
    Boxes(box);
    hm::RegisterAnimationModule();
    RegisterLootBoxComponents();
    keeping->Initialize(PaymentController::StoreProductIds());
    sys().InitDataPlayerDefault();  // as a fresh start reads an empty store
    Start();
  }
  ~OnceTest() override { hm::Prefs::SetCurrent(&prefs); }

  void Start() {
    hm::SceneObject* iap = harness.Create("IapButton");
    iap->AddComponent<hm::StorePurchaseButton>();
    iap->AddComponent<dontdestroy>();
    controller = iap->AddComponent<PaymentController>();
    sys().SetNetworkAvailable(true);
    harness.Step();
  }

  // A new run on what reached the disk: the profile read back, a new controller, the same store
  // (which delivers what it still holds once the profile is loaded).
  void FreshStart() {
    harness.world().Destroy(controller->sceneObject());
    harness.Step();
    auto next = std::make_unique<hm::MemoryPrefsStore>();
    for (const auto& [key, value] : disk().Saved()) {
      std::visit([&, k = key](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) next->SetInt(k, v);
        else if constexpr (std::is_same_v<T, float>) next->SetFloat(k, v);
        else next->SetString(k, v);
      }, value);
    }
    next->Save();
    fresh = std::move(next);
    hm::Prefs::SetCurrent(fresh.get());
    sys().userData = DataNetworkTransfer::UserData{};
    sys().inventoryLoggers.clear();
    sys().InitDataPlayerDefault();
    ASSERT_TRUE(sys().LoadGameLocal());
    keeping->lose = false;
    Start();
  }

  hm::MemoryPrefsStore& disk() { return fresh ? *fresh : prefs; }
  int Gold() { return sys().payMoney(); }

  KeepingStore* keeping = nullptr;
  std::unique_ptr<hm::MemoryPrefsStore> fresh;
};

TEST_F(OnceTest, ADeliveryTwiceGrantsOnce) {
  const int start = Gold();
  Buy(PurchaseItems::PayMoneySmall);
  EXPECT_EQ(Gold(), start + 100);
  keeping->lose = true;
  Buy(PurchaseItems::PayMoneySmall);
  EXPECT_EQ(Gold(), start + 200);
  keeping->DeliverTwice();
  keeping->DeliverTwice();
  EXPECT_EQ(Gold(), start + 200);
  EXPECT_EQ(sys().purchasedCount, 2);
  EXPECT_EQ(controller->grantedTransactions().size(), 2u);
}

TEST_F(OnceTest, AKillBeforeTheCommitGivesTheGoodsOnceAfterAFreshStart) {
  hm::test::LogCapture log;
  for (const PurchaseItems product : {PurchaseItems::PayMoneySmall, PurchaseItems::LootBoxGold}) {
    const int i = static_cast<int>(product);
    const int gold = Gold();
    const std::size_t mods0 = mods.received.size();
    const int acks = keeping->acks;
    Killed killed(disk());
    hm::Prefs::SetCurrent(&killed);
    Buy(product);
    EXPECT_EQ(keeping->acks, acks) << i << ": not acknowledged without a commit";
    FreshStart();
    EXPECT_EQ(keeping->acks, acks + 1) << i;
    EXPECT_TRUE(keeping->PendingTransactions().empty()) << i;
    if (product == PurchaseItems::PayMoneySmall) EXPECT_EQ(Gold(), gold + 100);
    else EXPECT_EQ(mods.received.size(), mods0 + 4) << "the lost roll and the granted one";
    const int goldNow = Gold();
    FreshStart();
    EXPECT_EQ(keeping->acks, acks + 1) << i << ": nothing more to deliver";
    EXPECT_EQ(Gold(), goldNow) << i;
  }
}

TEST_F(OnceTest, AKillBetweenTheCommitAndTheAcknowledgementOnlyAcknowledges) {
  for (const PurchaseItems product : {PurchaseItems::PayMoneySmall, PurchaseItems::LootBoxGold}) {
    const int i = static_cast<int>(product);
    keeping->lose = true;
    Buy(product);
    const int gold = Gold();
    const int count = sys().purchasedCount;
    const std::size_t mods0 = mods.received.size();
    ASSERT_EQ(keeping->PendingTransactions().size(), 1u) << i;
    FreshStart();
    EXPECT_EQ(Gold(), gold) << i;
    EXPECT_EQ(sys().purchasedCount, count) << i;
    EXPECT_EQ(mods.received.size(), mods0) << i << ": the box is not opened again";
    EXPECT_TRUE(keeping->PendingTransactions().empty()) << i << ": acknowledged at the fresh start";
  }
}

TEST_F(OnceTest, AFailedCommitIsRetriedBeforeTheAcknowledgement) {
  Killed full(prefs);  // a full disk: the game goes on
  hm::Prefs::SetCurrent(&full);
  hm::test::LogCapture log;
  const int start = Gold();
  Buy(PurchaseItems::PayMoneySmall);
  EXPECT_EQ(keeping->acks, 0);
  EXPECT_TRUE(sys().isGameResourceChanged) << "the next save writes the goods";
  hm::Prefs::SetCurrent(&prefs);
  controller->DeliverPending();  // the same transaction again: committed now, then acknowledged
  EXPECT_EQ(Gold(), start + 100);
  EXPECT_EQ(keeping->acks, 1);
  EXPECT_TRUE(prefs.Saved().contains(std::string(PaymentController::kGrantedKey)));
}

}  // namespace
}  // namespace VIrizuzu::test
