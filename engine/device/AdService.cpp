/*
 * Holds the one installed ad service and implements the placeholder, whose loads and shows fire
 * their events before the call returns. Nothing fills until Init has run with fill on.
 */
#include "engine/device/AdService.h"

namespace hm {
namespace {

// The pointer is never deleted, so the service stays usable while other statics are destroyed.
std::unique_ptr<AdService>& Slot() {
  static std::unique_ptr<AdService>* const slot = new std::unique_ptr<AdService>();
  return *slot;
}

const std::string kNoFill = "no fill";
const std::string kNotReady = "no ad is ready";

}  // namespace

AdService& AdService::Get() {
  if (!Slot()) Slot() = std::make_unique<PlaceholderAds>();
  return *Slot();
}

// Destroys the previous service along with its events, so references from Get must not be kept
// across this call.
void AdService::Install(std::unique_ptr<AdService> ads) { Slot() = std::move(ads); }

void PlaceholderAds::Init(std::string_view appKey) {
  appKey_ = std::string(appKey);
  initialized_ = true;
  initCompleted.Invoke();
}

void PlaceholderAds::LoadBanner() {
  bannerLoaded_ = initialized_ && fill_;
  if (bannerLoaded_) {
    bannerLoaded.Invoke();
  } else {
    bannerLoadFailed.Invoke(kNoFill);
  }
}

void PlaceholderAds::ShowBanner() { bannerShown_ = bannerLoaded_; }

void PlaceholderAds::LoadInterstitial() {
  interstitialReady_ = initialized_ && fill_;
  if (interstitialReady_) {
    interstitialReady.Invoke();
  } else {
    interstitialLoadFailed.Invoke(kNoFill);
  }
}

void PlaceholderAds::ShowInterstitial(std::string_view /*placement*/) {
  if (!interstitialReady_ || showFails_) {
    interstitialShowFailed.Invoke(kNotReady);
    return;
  }
  // Cleared before the event, so a handler that loads the next ad keeps its ready flag.
  interstitialReady_ = false;  // each load shows once
  interstitialClosed.Invoke();
}

void PlaceholderAds::ShowRewarded(std::string_view placement) {
  if (!IsRewardedAvailable() || showFails_) {
    rewardedShowFailed.Invoke(kNotReady);
    return;
  }
  rewarded.Invoke(std::string(placement));
  rewardedClosed.Invoke();
}

}  // namespace hm
