// The purchase road at fixed steps: the no-internet box, the 3-second wait box, the store-link notice
// and its 20-second time-out, the restore's 29 seconds and the 5-second success box, none of them
// moving at time scale 0; and the tracking values.
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/core/Clock.h"
#include "engine/net/Reachability.h"

namespace VIrizuzu::test {
namespace {

class RoadTest : public StoreFixture {
 protected:
  void Online() {
    LoadedProfile();
    sys().SetNetworkAvailable(true);
  }
};

TEST_F(RoadTest, WithoutInternetOnlyTheBoxShows) {
  MakeController();
  LoadedProfile();
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);
  Buy(PurchaseItems::PayMoneySmall);
  EXPECT_EQ(Caption(), "No network connection. Please try again later.");
  EXPECT_EQ(store->purchaseCount(), 0);
}

TEST_F(RoadTest, TheWaitBoxClosesAfterThreeSecondsWhileTheStoreIsOpen) {
  MakeController();
  Online();
  store->QueueAnswer(hm::FakeStore::Answer::Defer);  // the store's own screen stays up
  Buy(PurchaseItems::PayMoneySmall);
  EXPECT_EQ(Caption(), "Please wait");
  hm::Time::SetTimeScale(0);
  Seconds(10);
  EXPECT_EQ(Caption(), "Please wait") << "game time stands still";
  hm::Time::SetTimeScale(1);
  Seconds(2.9f);
  EXPECT_TRUE(BoxShowing());
  Seconds(0.2f);
  EXPECT_FALSE(BoxShowing());
}

TEST_F(RoadTest, AStoreNotLinkedShowsItsNoticeThenTimesOut) {
  store->SetLinked(false);
  MakeController();
  Online();
  Buy(PurchaseItems::PayMoneySmall);
  EXPECT_EQ(Caption(), "Connecting to Google Play Store. Please wait a moment and tap again.");
  EXPECT_EQ(store->purchaseCount(), 0);
  Seconds(19.9f);
  EXPECT_NE(Caption().find("Connecting"), std::string::npos);
  Seconds(0.2f);
  EXPECT_EQ(Caption(), "The store could not be reached. Please try again later.");
}

TEST_F(RoadTest, RestoreEndsWithItsDeadlineOrASuccessBoxFiveSecondsLater) {
  MakeController();
  Online();
  Buy(PurchaseItems::RestorePurchase);
  EXPECT_FALSE(BoxShowing()) << "closed at once off Apple platforms";
  Seconds(28.9f);
  EXPECT_FALSE(BoxShowing());
  Seconds(0.2f);
  EXPECT_EQ(Caption(), "No earlier purchases were found to restore.");
  EXPECT_FALSE(controller->waitingRestorePurchase);

  // A purchase the store reports during a restore: its box waits 5 s, and its OK ends the restore.
  store->QueueAnswer(hm::FakeStore::Answer::Defer);
  Buy(PurchaseItems::GameMoneySmall);
  Buy(PurchaseItems::RestorePurchase);
  store->ApproveDeferred();
  controller->DeliverPending();
  EXPECT_FALSE(BoxShowing());
  Seconds(4.9f);
  EXPECT_FALSE(BoxShowing());
  Seconds(0.2f);
  EXPECT_EQ(Caption(), "Thank you! Your purchase was successful.");
  EXPECT_TRUE(sys().isUsedRestoreNonConsumablePurchaseInThisDevice);
  HMessageBox::instance()->OnBtnOK();
  EXPECT_FALSE(controller->waitingRestorePurchase);
  Seconds(30);
  EXPECT_FALSE(BoxShowing()) << "no deadline box after the OK";
}

TEST_F(RoadTest, TrackingValuesAndTheFirstPurchaseSignal) {
  const struct {
    double hoursAgo;
    const char* sameDay;
  } cases[] = {{30, "N/A"}, {20, "cashpack"}};
  for (const auto& c : cases) {
    prefs.SetString("lastpackIAP", "cashpack");
    prefs.SetString("lastpackIAPSameDay", "cashpack");
    prefs.SetString("lastpackCurrentTicks",
                    std::to_string(hm::Clock::LocalTicks() - static_cast<std::int64_t>(c.hoursAgo * 36'000'000'000.0)));
    PaymentController& pc = MakeController();
    EXPECT_EQ(pc.lastpackPurchase, "cashpack");
    EXPECT_EQ(pc.lastpackSameDay, c.sameDay) << c.hoursAgo;
    harness.world().Destroy(pc.sceneObject());  // the next start's "IapButton" is the only one
    harness.Step();
  }
  MakeController();
  Online();
  Buy(PurchaseItems::PayMoneySmall);
  EXPECT_EQ(prefs.GetString("lastpackIAP"), "002paymoney");
  EXPECT_EQ(controller->lastpackSameSession, "002paymoney");
  EXPECT_EQ(prefs.GetInt("alreadyFirstSignalPurchase"), 1);
  prefs.SetInt("alreadyFirstSignalPurchase", 5);
  Buy(PurchaseItems::PayMoneySmall);
  EXPECT_EQ(prefs.GetInt("alreadyFirstSignalPurchase"), 5) << "written once";
}

}  // namespace
}  // namespace VIrizuzu::test
