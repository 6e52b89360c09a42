#pragma once
// The game's one link to the ad network: the application key, at most one banner, interstitials
// and rewarded videos with their result callbacks, the run-long no-ads switch and the "Ad not
// found" toast. It knows nothing of placements or caps (the ad rules keep those).
//
// The network starts only with an application key (the build setting "adAppKey"). Failed loads
// retry after 1 s, doubling up to 60 s: a network that fails inside the load call must not make
// the retry recurse.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace hm {
class AdService;
}

namespace VIrizuzu {

class AdManager final : public hm::Component {
 public:
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kLongestRetrySeconds = 60.0f;

  // The live instance; null before the first is made and after it is gone.
  static AdManager* Instance();

  std::string appKey;
  std::function<void()> onPurchaseSuccess;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  bool IsPaidUser() const { return noAds_; }
  bool IsStarted() const { return started_; }
  void OnAdRemoved();

  void LoadBannerAd();
  void ShowHideBanner(bool isHide);
  bool IsBannerLoaded() const { return bannerLoaded_; }
  bool IsBannerHidden() const { return bannerHidden_; }

  void LoadInterstitialAd();
  // Shows an interstitial; without one ready (or with ads off) `closed` runs at once.
  void ShowInterstitialAd(std::function<void()> closed);

  bool IsRewardedAdAvailable() const;
  // Shows a rewarded video; `result` gets true once the viewer earned the reward, false when none
  // could show or the show failed. A video closed early reports nothing. A second show before a
  // result replaces the first callback.
  void ShowRewardedAd(std::function<void(bool)> result);

  // Seconds until the next load retry of each kind; 0 when none waits.
  float InterstitialRetryIn() const { return interstitialRetry_.in; }
  float BannerRetryIn() const { return bannerRetry_.in; }

  // The toast that shows when no video could play.
  static constexpr const char* kNoAdToast = "Ad not found";

 private:
  struct Retry {
    float in = 0;        // seconds left; 0: nothing scheduled
    float next = kFirstRetrySeconds;
    void Failed();
    void Succeeded() { in = 0, next = kFirstRetrySeconds; }
    bool Due(float dt);
  };

  hm::AdService& Service() const;
  void SdkInitializationCompletedEvent();
  void SetAdCallback();
  void BannerOnAdLoadedEvent();
  void BannerOnAdLoadFailedEvent(const std::string& error);
  void InterstitialOnAdClosedEvent();
  void InterstitialOnAdShowFailedEvent(const std::string& error);
  void InterstitialOnAdLoadFailed(const std::string& error);
  void RewardedVideoOnAdRewardedEvent();
  void RewardedVideoOnAdShowFailedEvent(const std::string& error);

  bool noAds_ = false;
  bool started_ = false;
  bool initialised_ = false;
  bool bannerLoaded_ = false;
  bool bannerHidden_ = false;
  bool interstitialLoading_ = false;
  Retry interstitialRetry_;
  Retry bannerRetry_;
  std::function<void()> interAdSuccessCallback_;
  std::function<void(bool)> rewardAdCallback_;
};

}  // namespace VIrizuzu
