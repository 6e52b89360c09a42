// The placeholder ad network: no fill by default; with fill, ads show, close and reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/AdService.h"

namespace {

using namespace hm;

// Writes down the order in which the signals of one AdService arrive, as short words a test can
// compare in one go. The handlers capture this, so a Trail has to stay at its address for as long
// as the service may raise a signal.
struct Trail {
  explicit Trail(AdService& ads) {
    ads.initCompleted.Subscribe([this] { log.push_back("init"); });
    ads.bannerLoaded.Subscribe([this] { log.push_back("banner"); });
    ads.bannerLoadFailed.Subscribe([this](const std::string&) { log.push_back("banner-failed"); });
    ads.interstitialReady.Subscribe([this] { log.push_back("inter-ready"); });
    ads.interstitialLoadFailed.Subscribe([this](const std::string&) { log.push_back("inter-failed"); });
    ads.interstitialShowFailed.Subscribe([this](const std::string&) { log.push_back("inter-show-failed"); });
    ads.interstitialClosed.Subscribe([this] { log.push_back("inter-closed"); });
    // Keeps the placement name, unlike the failure handlers, which drop their message.
    ads.rewarded.Subscribe([this](const std::string& p) { log.push_back("reward:" + p); });
    ads.rewardedShowFailed.Subscribe([this](const std::string&) { log.push_back("reward-show-failed"); });
    ads.rewardedClosed.Subscribe([this] { log.push_back("reward-closed"); });
  }
  std::vector<std::string> log;
};

// Loads one interstitial but shows two, so the second show fails even with fill.
void RunAll(PlaceholderAds& ads) {
  ads.Init("key-1");
  ads.LoadBanner();
  ads.ShowBanner();
  ads.LoadInterstitial();
  ads.ShowInterstitial("level_end");
  ads.ShowInterstitial("level_end");  // used up
  ads.ShowRewarded("double_coins");
}

TEST(DevicePlaceholderAds, WithoutFillEverythingFails) {
  PlaceholderAds ads;
  Trail trail(ads);
  RunAll(ads);
  // Seven calls leave six entries: ShowBanner raises no signal of its own, and Init completes even
  // though nothing can be filled.
  EXPECT_EQ(trail.log, (std::vector<std::string>{"init", "banner-failed", "inter-failed", "inter-show-failed",
                                                 "inter-show-failed", "reward-show-failed"}));
  EXPECT_FALSE(ads.isBannerShown());
  EXPECT_EQ(ads.appKey(), "key-1");
}

TEST(DevicePlaceholderAds, WithFillAdsShowCloseAndReward) {
  PlaceholderAds ads(true);
  Trail trail(ads);
  ads.SetNetworkStateTracking(true);
  RunAll(ads);
  // One load serves one show, hence inter-closed and then inter-show-failed. The reward comes
  // before the close, and a rewarded ad needs no load call first.
  EXPECT_EQ(trail.log, (std::vector<std::string>{"init", "banner", "inter-ready", "inter-closed", "inter-show-failed",
                                                 "reward:double_coins", "reward-closed"}));
  EXPECT_TRUE(ads.isBannerShown());
  EXPECT_TRUE(ads.isTracking());
  ads.HideBanner();
  EXPECT_FALSE(ads.isBannerShown());
  // Show failures win over fill: this pool has fill, yet the rewarded ad now fails.
  ads.SetShowFails(true);
  ads.ShowRewarded("x");
  EXPECT_EQ(trail.log.back(), "reward-show-failed");
}

}  // namespace
