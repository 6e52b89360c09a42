/*
 * Connects the ad link (AdManager) and the ad rules (AdsManager) to the rest of the game.
 * InstallAds registers the component types, installs the ad network, builds the "[Ads]" host with
 * both components and then lays small adapters over the service seams. The adapters look up the
 * manager on each call, and without one the forwarded calls do nothing or answer false.
 * InstallAdHooks separately puts an adapter on the system object, and the InitAds of that adapter
 * is what starts the rules.
 */
#include "game/ads/AdsSetup.h"

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/device/AdService.h"
#include "engine/device/AndroidBridge.h"
#include "game/ads/AdManager.h"
#include "game/ads/GuiWatchVideo.h"
#include "game/profile/wallet/OfferServicesLayer.h"
#include "game/ads/WatchVideoOffers.h"
#include "game/bank/BankSetup.h"
#include "game/battle/lootbox/LootBoxServicesLayer.h"
#include "game/framework/ServiceLayer.h"
#include "game/framework/build/BuildInfo.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighboursLayer.h"
#include "game/shell/screens/ShellServicesLayer.h"

namespace VIrizuzu {

namespace {

// The message box's and the developer panel's interstitial buttons count through the rules.
constexpr bool kUsingMediation = true;

class AdShellServices final : public ShellServicesLayer {
 public:
  // Goes to the link itself, while the other ad calls of this layer go to the rules.
  void ShowInterstitialAd() override {
    if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitialAd(nullptr);
  }
  void ResetAdsNewDay() override {
    if (AdsManager* rules = AdsManager::Instance()) rules->ReSetNewDay();
  }
  void ShowStaticInterstitialAd(const std::string& trigger) override {
    if (AdsManager* rules = AdsManager::Instance()) rules->ShowStaticInterstitialAd(trigger);
  }
  bool UsesMediationNetwork() const override { return kUsingMediation; }
  void ShowMediationInterstitial(const std::string& tag) override {
    if (AdsManager* rules = AdsManager::Instance()) rules->Show(tag, MEDIATION_TYPE::INTERSTITIAL);
  }
};

class AdScreenNeighbours final : public ScreenNeighboursLayer {
 public:
  void DelayInterstitialAds() override {
    if (AdsManager* rules = AdsManager::Instance()) rules->DelayInterstitialAds();
  }
  bool AdsUseMediation() const override { return kUsingMediation; }
  void ShowInterstitial(const char* placement, std::int32_t type) override {
    // A null placement becomes an empty text, because a std::string must not be built from a null
    // pointer. The type is cast unchecked, so callers have to use the numbering of MEDIATION_TYPE.
    if (AdsManager* rules = AdsManager::Instance()) rules->Show(placement ? placement : "", static_cast<MEDIATION_TYPE>(type));
  }
  bool VideoAdsAvailable(std::int32_t type, std::int32_t state) const override {
    const AdsManager* rules = AdsManager::Instance();
    return rules && rules->IsVideoAdsAvailable(static_cast<MEDIATION_TYPE>(type), static_cast<MEDIATION_STATE>(state));
  }
  bool HasAdsManager() const override { return AdsManager::Instance() != nullptr; }
  bool DoubleRewardCondition() const override {
    AdsManager* rules = AdsManager::Instance();
    return rules && rules->CheckConditionDoubleReward();
  }
};

class AdLootBoxServices final : public LootBoxServicesLayer {
 public:
  bool ShowRewardedVideo(const std::string& tag, std::function<void(bool)> onEnd) override {
    AdsManager* rules = AdsManager::Instance();
    // Without rules this returns false and onEnd is never called, so the caller has to act on the
    // return value.
    return rules && rules->ShowRewarded(tag, std::move(onEnd));
  }
};

class AdOfferServices final : public OfferServicesLayer {
 public:
  // The rules start once a run; a failure is logged and the game goes on.
  void InitAds() override {
    // The layer underneath runs first, and outside the try, so its exceptions are not caught here.
    if (previous) previous->InitAds();
    AdsManager* rules = AdsManager::Instance();
    if (!rules) {
      hm::LogWarning("ads: no ad rules to start");
      return;
    }
    try {
      rules->Init();
    } catch (const std::exception& e) {
      hm::LogError(std::string("ads: the ad rules failed to start: ") + e.what());
    }
  }
};

// The function-local statics live until the program ends, so the addresses handed out stay valid;
// InstallAdHooks stores one and compares against it.
AdShellServices& Shell() {
  static AdShellServices layer;
  return layer;
}
AdScreenNeighbours& Neighbours() {
  static AdScreenNeighbours layer;
  return layer;
}
AdLootBoxServices& Boxes() {
  static AdLootBoxServices layer;
  return layer;
}
AdOfferServices& Offers() {
  static AdOfferServices hooks;
  return hooks;
}

}  // namespace

void RegisterAdComponents() {
  hm::ComponentRegistry::Register<AdManager>("AdManager");
  hm::ComponentRegistry::Register<AdsManager>("AdsManager");
  hm::ComponentRegistry::Register<IdleAdComponent>("IdleAdComponent");
  ShowAdAtLose::Register();
  GuiWatchVideo::Register();
  GuiWatchVideo2::Register();
}

void InstallAds(hm::World& world) {
  RegisterAdComponents();
  RegisterBankComponents();
  const BuildInfo& build = BuildInfo::Instance();
  hm::AdService::Install(std::make_unique<hm::PlaceholderAds>(build.AdPlaceholderFill));
  hm::SceneObject* host = world.CreateEngineHost("[Ads]");
  // The key is set on the component that AddComponent returns, so code that runs during the adding
  // does not see it yet.
  host->AddComponent<AdManager>()->appKey = build.AdAppKey;
  host->AddComponent<AdsManager>();
  LayerOn<ShellServices>(Shell());
  LayerOn<ScreenNeighbours>(Neighbours());
  LayerOn<LootBoxServices>(Boxes());
  InstallBankSeams();
}

void InstallAdHooks(HSystem& sys) {
  // A second call in a row must change nothing: previous would otherwise point at this same layer,
  // and InitAds would call itself without end.
  if (sys.offerServices == &Offers()) return;
  Offers().previous = sys.offerServices;
  sys.offerServices = &Offers();
}

void PlayRewardedVideoFor(MEDIATION_STATE placement) {
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    hm::LogInfo("RewardedAd not available");
    hm::AndroidBridge::instance().ShowToast(AdManager::kNoAdToast);
    return;
  }
  // The placement is captured by value because the callback may run after this function has
  // returned. The rules are looked up only when the video ends, and a video that was not watched
  // through grants nothing.
  ads->ShowRewardedAd([placement](bool watched) {
    if (!watched) return;
    if (AdsManager* rules = AdsManager::Instance()) rules->OnVideoFinished(placement);
    else hm::LogError("ads: a watched video without the ad rules grants nothing");
  });
}

}  // namespace VIrizuzu
