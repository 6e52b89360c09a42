#pragma once
// An ad network under the test's hand: ready states are set by the test, loads are counted, and a
// show raises only what the test tells it to (a reward, a failure, a close or nothing).
#include <memory>
#include <string>

#include "engine/device/AdService.h"

namespace VIrizuzu::test {

class FakeAdNetwork final : public hm::AdService {
 public:
  enum class OnShow { Nothing, Reward, Fail, Close };

  bool hasInterstitial = false;
  bool hasRewarded = false;
  bool failLoadsAtOnce = false;  // a load reports its failure inside the call
  OnShow onShow = OnShow::Nothing;
  int inits = 0, interstitialLoads = 0, bannerLoads = 0, interstitialShows = 0, rewardedShows = 0;
  bool bannerHidden = false;

  void Init(std::string_view) override {
    ++inits;
    initCompleted.Invoke();
  }
  void SetNetworkStateTracking(bool) override {}
  void LoadBanner() override {
    ++bannerLoads;
    if (failLoadsAtOnce) bannerLoadFailed.Invoke("no fill");
  }
  void ShowBanner() override { bannerHidden = false; }
  void HideBanner() override { bannerHidden = true; }
  void LoadInterstitial() override {
    ++interstitialLoads;
    if (failLoadsAtOnce) interstitialLoadFailed.Invoke("no fill");
  }
  bool IsInterstitialReady() const override { return hasInterstitial; }
  void ShowInterstitial(std::string_view) override {
    ++interstitialShows;
    if (onShow == OnShow::Close) interstitialClosed.Invoke();
    if (onShow == OnShow::Fail) interstitialShowFailed.Invoke("broken");
  }
  bool IsRewardedAvailable() const override { return hasRewarded; }
  void ShowRewarded(std::string_view placement) override {
    ++rewardedShows;
    if (onShow == OnShow::Reward) rewarded.Invoke(std::string(placement));
    if (onShow == OnShow::Fail) rewardedShowFailed.Invoke("broken");
  }
  void OnPause(bool) override {}
};

// Installs a fake network for one test and puts the default back afterwards.
struct FakeAdNetworkScope {
  FakeAdNetwork* network;
  FakeAdNetworkScope() {
    auto owned = std::make_unique<FakeAdNetwork>();
    network = owned.get();
    hm::AdService::Install(std::move(owned));
  }
  ~FakeAdNetworkScope() { hm::AdService::Install(nullptr); }
};

}  // namespace VIrizuzu::test
