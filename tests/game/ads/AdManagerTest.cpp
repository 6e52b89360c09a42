// The ad link over a scripted network: callbacks, the no-ads switch, the toast and the back-off.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Harness.h"
#include "engine/device/AndroidBridge.h"
#include "game/ads/AdManager.h"
#include "tests/game/ads/FakeAdNetwork.h"

namespace VIrizuzu::test {
namespace {

// Runs a real AdManager in a harness against a fake network. A test sets the fake's fields, calls
// the link, then raises the fake's events by hand to play the network's part.
class AdManagerTest : public ::testing::Test {
 protected:
  // The bridge is one shared instance whose toasts outlive a test, so they are cleared before and
  // after each one.
  AdManagerTest() { hm::AndroidBridge::instance().ClearToasts(); }
  ~AdManagerTest() override { hm::AndroidBridge::instance().ClearToasts(); }

  // Sets the key before the first step, so the component already has it when it starts. A test
  // that needs the network in a certain state at the start must set that up before calling this.
  AdManager& Started(const std::string& key = "1a2b3c4d") {
    ads = harness.Create("[Ads]")->AddComponent<AdManager>();
    ads->appKey = key;
    harness.Step();
    return *ads;
  }

  // Frames of a tenth of a second until just past `seconds`.
  void RunFor(float seconds) { harness.Step(static_cast<int>(seconds * 10) + 1, 0.1f); }

  // Declared before the harness on purpose: members are destroyed in reverse order, so the fake
  // network outlives the components that use it.
  FakeAdNetworkScope scope;
  FakeAdNetwork& net = *scope.network;
  hm::Harness harness;
  AdManager* ads = nullptr;
};

TEST_F(AdManagerTest, WithoutAnApplicationKeyNoNetworkStartsAndVideosReportFalse) {
  AdManager& link = Started("");
  // A video is on hand, so the false result can come only from the missing key.
  net.hasRewarded = true;
  std::vector<bool> results;
  link.ShowRewardedAd([&](bool r) { results.push_back(r); });
  EXPECT_EQ(net.inits, 0);
  EXPECT_EQ(net.rewardedShows, 0);
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdManagerTest, TwoShowsBeforeAResultCallOnlyTheSecond) {
  AdManager& link = Started();
  net.hasRewarded = true;
  // True adds 1 and false takes 1 away, so 0 stands for a callback that was not called and 1 for a
  // single success.
  int first = 0, second = 0;
  link.ShowRewardedAd([&](bool r) { first += r ? 1 : -1; });
  link.ShowRewardedAd([&](bool r) { second += r ? 1 : -1; });
  net.rewarded.Invoke("");
  net.rewarded.Invoke("");  // a stray second event finds no callback
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdManagerTest, AVideoClosedEarlyReportsNothingAndAFailedShowReportsFalse) {
  AdManager& link = Started();
  net.hasRewarded = true;
  std::vector<bool> results;
  link.ShowRewardedAd([&](bool r) { results.push_back(r); });
  // The close event arrives without a rewarded event before it, which is how a video ended early
  // looks to the link.
  net.rewardedClosed.Invoke();
  EXPECT_TRUE(results.empty());
  net.onShow = FakeAdNetwork::OnShow::Fail;
  link.ShowRewardedAd([&](bool r) { results.push_back(r); });
  // A single false also shows that the first callback was not called late by the second show.
  EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdManagerTest, NoVideoShowsTheToastAndReportsFalse) {
  AdManager& link = Started();
  std::vector<bool> results;
  link.ShowRewardedAd([&](bool r) { results.push_back(r); });
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(hm::AndroidBridge::instance().toasts(), std::vector<std::string>{"Ad not found"});
}

TEST_F(AdManagerTest, NoAdsBlocksVideosAndInterstitialsAndHidesTheBanner) {
  AdManager& link = Started();
  // Reports a loaded banner first, so that removing the ads has something to hide.
  net.bannerLoaded.Invoke();
  int purchased = 0;
  link.onPurchaseSuccess = [&] { ++purchased; };
  link.OnAdRemoved();
  EXPECT_TRUE(net.bannerHidden);
  EXPECT_TRUE(link.IsPaidUser());
  EXPECT_EQ(purchased, 1);

  // Both kinds of ad are available, so the zero shows at the end are due to the switch and not to
  // an empty network.
  net.hasRewarded = net.hasInterstitial = true;
  std::vector<bool> results;
  int closed = 0;
  link.ShowRewardedAd([&](bool r) { results.push_back(r); });
  link.ShowInterstitialAd([&] { ++closed; });
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(closed, 1);  // released at once
  EXPECT_EQ(net.rewardedShows + net.interstitialShows, 0);
}

TEST_F(AdManagerTest, AnInterstitialCallsItsCallbackOnCloseNotOnAFailedShow) {
  AdManager& link = Started();
  net.hasInterstitial = true;
  int closed = 0;
  // With a failed show the callback stays uncalled; the same call with a closing show then raises
  // the count to exactly 1.
  net.onShow = FakeAdNetwork::OnShow::Fail;
  link.ShowInterstitialAd([&] { ++closed; });
  EXPECT_EQ(closed, 0);
  net.onShow = FakeAdNetwork::OnShow::Close;
  link.ShowInterstitialAd([&] { ++closed; });
  EXPECT_EQ(closed, 1);
}

TEST_F(AdManagerTest, ANetworkThatFailsInsideTheLoadBacksOffDoublingToAMinute) {
  // Must be set before Started, because the first load is requested during the start.
  net.failLoadsAtOnce = true;
  AdManager& link = Started();  // the first load fails inside the call, without recursing
  EXPECT_EQ(net.interstitialLoads, 1);
  // The first wait is one second; the looser bound leaves room for time already taken off it.
  EXPECT_GT(link.InterstitialRetryIn(), 0.9f);
  // Shows meanwhile leave the load to the waiting retry.
  link.ShowInterstitialAd(nullptr);
  EXPECT_EQ(net.interstitialLoads, 1);

  // Seconds between loads: each wait doubles up to 32, the next would be 64 and is held at 60, and
  // the second 60 shows that it stays there.
  const float expected[] = {1, 2, 4, 8, 16, 32, 60, 60};
  float waited = 0;
  int loads = net.interstitialLoads;
  for (float gap : expected) {
    while (net.interstitialLoads == loads) {
      harness.Step(1, 0.1f);
      waited += 0.1f;
      // Ends the loop if a retry never comes; the longest expected wait is 60 seconds.
      ASSERT_LT(waited, 100.0f);
    }
    // Time moves in frames of 0.1 s, so a load can land a frame late; the tolerance covers that
    // frame and the rounding of the sum.
    EXPECT_NEAR(waited, gap, 0.15f);
    EXPECT_EQ(net.interstitialLoads, loads + 1);  // one load per retry
    loads = net.interstitialLoads;
    waited = 0;
  }

  // A filled load starts the back-off over.
  net.failLoadsAtOnce = false;
  // The remaining wait is read once, before the frames run. From about 60 s this gives some 601
  // frames, just enough for the retry to load, this time without failing.
  RunFor(link.InterstitialRetryIn());
  net.interstitialReady.Invoke();
  // Zero means that no retry is waiting. The failure after it waits 1 s again instead of 60.
  EXPECT_FLOAT_EQ(link.InterstitialRetryIn(), 0.0f);
  net.interstitialLoadFailed.Invoke("again");
  EXPECT_FLOAT_EQ(link.InterstitialRetryIn(), 1.0f);
}

TEST_F(AdManagerTest, ASecondLinkRemovesItselfAndTheFirstStays) {
  AdManager& first = Started();
  auto* second = harness.Create("[Ads2]")->AddComponent<AdManager>();
  (void)second;
  // The second link removes itself only once frames run, so the step must come before the checks.
  harness.Step();
  EXPECT_EQ(AdManager::Instance(), &first);
  EXPECT_EQ(harness.Find("[Ads2]"), nullptr);
  EXPECT_EQ(net.inits, 1);
}

}  // namespace
}  // namespace VIrizuzu::test
