/*
 * Runs banner, interstitial and rewarded ads through one live manager that sits between the game
 * and the ad service. Start launches the network, and its completion event subscribes the other
 * handlers and asks for the first interstitial. From then on results arrive as events that set
 * flags, hand back stored callbacks or start a retry timer, which Update counts down. Load
 * requests are ignored before initialisation and after ads have been removed.
 */
#include "game/ads/AdManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/AdService.h"
#include "engine/device/AndroidBridge.h"

namespace VIrizuzu {

namespace {
// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
hm::Ref<AdManager>& Live() {
  static hm::Ref<AdManager> live;
  return live;
}
}  // namespace

AdManager* AdManager::Instance() { return Live().Get(); }

// Waits `next` seconds, then doubles it for the following failure up to the cap: with `next` at 4,
// this wait is 4 seconds and the one after it 8.
void AdManager::Retry::Failed() {
  in = next;
  next = std::min(next * 2, kLongestRetrySeconds);
}

bool AdManager::Retry::Due(float dt) {
  // Zero means no wait is running, so Due is true just once per failure, on the call that reaches
  // zero. With 0.5 left and steps of 0.2, that is the third call.
  if (in <= 0) return false;
  in = std::max(in - dt, 0.0f);
  return in <= 0;
}

hm::AdService& AdManager::Service() const { return hm::AdService::Get(); }

void AdManager::Awake() {
  // The first manager stays; a later one destroys its whole object and never registers itself.
  if (AdManager* live = Instance(); live && live != this) {
    world()->Destroy(sceneObject());
    return;
  }
  Live() = hm::Ref<AdManager>(this);
}

void AdManager::Start() {
  // Keeps a duplicate from subscribing or starting the network a second time.
  if (Instance() != this) return;
  if (appKey.empty()) {
    hm::LogInfo("ads: no application key (build setting adAppKey); the ad network is not started");
    return;
  }
  started_ = true;
  hm::AdService& ads = Service();
  ads.SetNetworkStateTracking(true);
  // Subscribed before Init, so a completion raised during that call is not missed.
  ads.initCompleted.Subscribe(this, [this] { SdkInitializationCompletedEvent(); });
  ads.Init(appKey);
}

void AdManager::OnDestroy() {
  // A duplicate going away must leave the live manager's subscriptions and registration alone.
  if (Instance() != this) return;
  hm::AdService& ads = Service();
  // The handlers capture `this`, so they must be gone before the object is.
  for (auto* e : {&ads.bannerLoadFailed, &ads.interstitialLoadFailed, &ads.interstitialShowFailed,
                  &ads.rewardedShowFailed}) {
    e->UnsubscribeAll(this);
  }
  ads.initCompleted.UnsubscribeAll(this);
  ads.bannerLoaded.UnsubscribeAll(this);
  ads.interstitialReady.UnsubscribeAll(this);
  ads.interstitialClosed.UnsubscribeAll(this);
  ads.rewarded.UnsubscribeAll(this);
  Live() = hm::Ref<AdManager>();
}

void AdManager::Update() {
  // Unscaled time keeps the retries running while game time is slowed or stopped.
  const float dt = hm::Time::unscaledDeltaTime();
  if (interstitialRetry_.Due(dt)) LoadInterstitialAd();
  if (bannerRetry_.Due(dt)) LoadBannerAd();
}

void AdManager::OnApplicationPause(bool paused) {
  if (started_) Service().OnPause(paused);
}

void AdManager::SdkInitializationCompletedEvent() {
  // A repeated completion event would otherwise subscribe each handler again.
  if (initialised_) return;
  initialised_ = true;
  hm::LogInfo("ads: the ad network is initialised");
  // Handlers go in before the load, so its result finds them in place.
  SetAdCallback();
  LoadInterstitialAd();
}

void AdManager::SetAdCallback() {
  hm::AdService& ads = Service();
  ads.bannerLoaded.Subscribe(this, [this] { BannerOnAdLoadedEvent(); });
  ads.bannerLoadFailed.Subscribe(this, [this](const std::string& e) { BannerOnAdLoadFailedEvent(e); });
  ads.interstitialLoadFailed.Subscribe(this, [this](const std::string& e) { InterstitialOnAdLoadFailed(e); });
  ads.interstitialShowFailed.Subscribe(this, [this](const std::string& e) { InterstitialOnAdShowFailedEvent(e); });
  ads.interstitialClosed.Subscribe(this, [this] { InterstitialOnAdClosedEvent(); });
  ads.interstitialReady.Subscribe(this, [this] { interstitialRetry_.Succeeded(); });
  ads.rewardedShowFailed.Subscribe(this, [this](const std::string& e) { RewardedVideoOnAdShowFailedEvent(e); });
  ads.rewarded.Subscribe(this, [this](const std::string&) { RewardedVideoOnAdRewardedEvent(); });
}

void AdManager::OnAdRemoved() {
  if (bannerLoaded_ && !bannerHidden_) {
    Service().HideBanner();
    bannerHidden_ = true;
  }
  // From here on the load and show methods refuse; the banner had to be hidden above, because
  // ShowHideBanner would now return early.
  noAds_ = true;
  if (onPurchaseSuccess) onPurchaseSuccess();
}

// ---- banner ----

void AdManager::LoadBannerAd() {
  if (!initialised_ || bannerLoaded_ || noAds_) return;
  Service().LoadBanner();
}

void AdManager::BannerOnAdLoadedEvent() {
  hm::LogInfo("Banner Ad Loaded");
  bannerLoaded_ = true;
  bannerRetry_.Succeeded();
}

void AdManager::BannerOnAdLoadFailedEvent(const std::string& error) {
  hm::LogInfo("ads: banner load failed: " + error);
  bannerLoaded_ = false;
  bannerRetry_.Failed();
}

void AdManager::ShowHideBanner(bool isHide) {
  // `bannerHidden_` mirrors the last call to the service, so asking for the state the banner is
  // already in does nothing.
  if (!bannerLoaded_ || noAds_) {
    hm::LogInfo("Banner Ad is not available");
    return;
  }
  if (isHide && !bannerHidden_) {
    Service().HideBanner();
    bannerHidden_ = true;
  } else if (!isHide && bannerHidden_) {
    Service().ShowBanner();
    bannerHidden_ = false;
  }
}

// ---- interstitials ----

void AdManager::LoadInterstitialAd() {
  // A load asked for while a retry waits is left to that retry.
  if (!initialised_ || noAds_ || interstitialRetry_.in > 0) return;
  Service().LoadInterstitial();
}

// When no ad can be shown, `closed` runs at once so the game can go on, and a load is requested
// for the next time.
void AdManager::ShowInterstitialAd(std::function<void()> closed) {
  if (initialised_ && !noAds_ && Service().IsInterstitialReady()) {
    interAdSuccessCallback_ = std::move(closed);
    Service().ShowInterstitial("");
    return;
  }
  hm::LogInfo("Interstitial Ad is not available");
  if (closed) closed();
  LoadInterstitialAd();
}

void AdManager::InterstitialOnAdClosedEvent() {
  hm::LogInfo("Interstitial Ad Closed");
  // Taken out and cleared before it runs, because the callback may ask for another ad and store a
  // new one, which clearing afterwards would wipe. The explicit null matters, as a moved-from
  // std::function has no specified content.
  auto callback = std::move(interAdSuccessCallback_);
  interAdSuccessCallback_ = nullptr;
  if (callback) callback();
}

void AdManager::InterstitialOnAdShowFailedEvent(const std::string& error) {
  hm::LogInfo("ads: interstitial show failed: " + error);
  LoadInterstitialAd();
}

void AdManager::InterstitialOnAdLoadFailed(const std::string& error) {
  hm::LogInfo("ads: interstitial load failed: " + error);
  interstitialRetry_.Failed();
}

// ---- rewarded videos ----

bool AdManager::IsRewardedAdAvailable() const { return initialised_ && Service().IsRewardedAvailable(); }

// `result` gets true from the reward event, or false from a failed show or, right here, when no
// video is available.
void AdManager::ShowRewardedAd(std::function<void(bool)> result) {
  if (!noAds_ && IsRewardedAdAvailable()) {
    rewardAdCallback_ = std::move(result);
    Service().ShowRewarded("");
    return;
  }
  hm::LogInfo("RewardedAd not available");
  hm::AndroidBridge::instance().ShowToast(kNoAdToast);
  if (result) result(false);
}

void AdManager::RewardedVideoOnAdRewardedEvent() {
  hm::LogInfo("User get reward for watching ad");
  // The reward and failure handlers both empty the slot, so whichever comes first answers and a
  // later one finds nothing to call.
  auto callback = std::move(rewardAdCallback_);
  rewardAdCallback_ = nullptr;
  if (callback) callback(true);
}

void AdManager::RewardedVideoOnAdShowFailedEvent(const std::string& error) {
  hm::LogInfo("ads: rewarded video show failed: " + error);
  auto callback = std::move(rewardAdCallback_);
  rewardAdCallback_ = nullptr;
  if (callback) callback(false);
}

}  // namespace VIrizuzu
