#pragma once
// The ad network: banner, interstitial and rewarded video. Every answer comes as an event. The
// desktop has no ad network: nothing fills unless the placeholder setting is on, and then every ad
// fills, shows at once and closes, and a rewarded one rewards.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace hm {

class AdService {
 public:
  virtual ~AdService() = default;

  // The installed service; a placeholder one without fill until the game installs another.
  static AdService& Get();
  static void Install(std::unique_ptr<AdService> ads);

  virtual void Init(std::string_view appKey) = 0;  // initCompleted follows
  virtual void SetNetworkStateTracking(bool on) = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(std::string_view placement) = 0;
  virtual bool IsRewardedAvailable() const = 0;
  virtual void ShowRewarded(std::string_view placement) = 0;
  virtual void OnPause(bool paused) = 0;

  Event<> initCompleted;
  Event<> bannerLoaded;
  Event<const std::string&> bannerLoadFailed;
  Event<> interstitialReady;
  Event<const std::string&> interstitialLoadFailed;
  Event<const std::string&> interstitialShowFailed;
  Event<> interstitialClosed;
  Event<const std::string&> rewarded;  // the placement
  Event<const std::string&> rewardedShowFailed;
  Event<> rewardedClosed;
};

// The desktop's service, scriptable for tests through its switches.
class PlaceholderAds final : public AdService {
 public:
  explicit PlaceholderAds(bool fill = false) : fill_(fill) {}
  void SetFill(bool fill) { fill_ = fill; }
  void SetShowFails(bool fails) { showFails_ = fails; }

  void Init(std::string_view appKey) override;
  void SetNetworkStateTracking(bool on) override { tracking_ = on; }
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override { bannerShown_ = false; }
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial(std::string_view placement) override;
  bool IsRewardedAvailable() const override { return initialized_ && fill_; }
  void ShowRewarded(std::string_view placement) override;
  void OnPause(bool paused) override { paused_ = paused; }

  const std::string& appKey() const { return appKey_; }
  bool isTracking() const { return tracking_; }
  bool isBannerShown() const { return bannerShown_; }
  bool isPaused() const { return paused_; }

 private:
  std::string appKey_;
  bool fill_;
  bool showFails_ = false;
  bool initialized_ = false;
  bool tracking_ = false;
  bool bannerLoaded_ = false;
  bool bannerShown_ = false;
  bool interstitialReady_ = false;
  bool paused_ = false;
};

}  // namespace hm
