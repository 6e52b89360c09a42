#include "game/map/MapServices.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/map/ControlMap2D.h"
#include "game/map/UnlockItemUI.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kWorldOpsPool = static_cast<std::int32_t>(ActionPoint::APSpecialType::WORLDOPS);
constexpr std::int32_t kPvPPool = static_cast<std::int32_t>(ActionPoint::APSpecialType::PVP);

ControlMap2D* Map() { return ControlMap2D::Existing(); }

class MapScreenNeighbours final : public ScreenNeighbours {
 public:
  ScreenNeighbours* previous = nullptr;  // null: the defaults
  bool inChain = false;

  std::int64_t MapCountFrameClick() const override { return ControlMap2D::countFrameClick; }
  bool MapWaitsForPopupData() const override {
    const ControlMap2D* map = Map();
    return map ? map->waitForPopupLoadData : P().MapWaitsForPopupData();
  }
  bool LevelUpShowing() const override {
    const UnlockItemUI* popup = UnlockItemUI::Existing();
    return popup ? popup->showingLevelUpUI : P().LevelUpShowing();
  }

  bool MapOpensRateAppDialog() const override { return P().MapOpensRateAppDialog(); }
  void MapWaitBackFromQuest() override { P().MapWaitBackFromQuest(); }
  bool MapCanShowDailyRewards() const override { return P().MapCanShowDailyRewards(); }
  bool MapShowedDailyRewards() const override { return P().MapShowedDailyRewards(); }
  void MapSetFirstTimeDailyRewardRegion() override { P().MapSetFirstTimeDailyRewardRegion(); }
  void MapCheckShowingDailyRewardAuto() override { P().MapCheckShowingDailyRewardAuto(); }
  void MapEnterRegion() override { P().MapEnterRegion(); }
  bool RegionRequireWarningActive() const override { return P().RegionRequireWarningActive(); }
  std::int32_t CurRegionId() const override { return P().CurRegionId(); }
  std::int32_t CurMainMission() const override { return P().CurMainMission(); }
  bool TutorialAtGoGunShop() const override { return P().TutorialAtGoGunShop(); }
  bool TutorialShowsPopup() const override { return P().TutorialShowsPopup(); }
  bool TutorialBreaksBackKey() const override { return P().TutorialBreaksBackKey(); }
  bool DailyMissionIntroShowing() const override { return P().DailyMissionIntroShowing(); }
  bool NotEnoughDialogOpen() const override { return P().NotEnoughDialogOpen(); }
  bool HighlightOrLootBoxOpeningActive() const override { return P().HighlightOrLootBoxOpeningActive(); }
  void DelayInterstitialAds() override { P().DelayInterstitialAds(); }
  void ShowAllAds() override { P().ShowAllAds(); }
  bool AdsUseMediation() const override { return P().AdsUseMediation(); }
  void ShowInterstitial(const char* placement, std::int32_t type) override { P().ShowInterstitial(placement, type); }
  bool VideoAdsAvailable(std::int32_t type, std::int32_t state) const override {
    return P().VideoAdsAvailable(type, state);
  }
  bool HasAdsManager() const override { return P().HasAdsManager(); }
  bool DoubleRewardCondition() const override { return P().DoubleRewardCondition(); }
  void ShowDamageNumber(std::int32_t damage, bool crit, hm::Vector3 position) override {
    P().ShowDamageNumber(damage, crit, position);
  }
  void ShowGunTrialEventWeek() override { P().ShowGunTrialEventWeek(); }
  void PlayAudio2D(const std::string& path) override { P().PlayAudio2D(path); }
  void RequestDownloadSkin(const std::string& spriteName, std::function<void()> done) override {
    P().RequestDownloadSkin(spriteName, std::move(done));
  }

 private:
  ScreenNeighbours& P() const {
    static ScreenNeighbours defaults;
    return previous ? *previous : defaults;
  }
};

class MapWalletServices final : public WalletServices {
 public:
  WalletServices* previous = nullptr;

  // The server-clock pools' recharge: the bar of that pool shows it again.
  void RefreshEnergyBar(std::int32_t apType) override {
    ControlMap2D* map = Map();
    if (!map) return P().RefreshEnergyBar(apType);
    if (apType == kWorldOpsPool) map->WorldOpsAPChange();
    else if (apType == kPvPPool) map->PvPAPChange();
  }

  bool IsShortfallDialogShowing() const override { return P().IsShortfallDialogShowing(); }
  void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t from) override {
    P().ShowShortfallDialog(kind, amount, from);
  }
  void CountQuestGameMoney(std::int32_t amount) override { P().CountQuestGameMoney(amount); }
  void CountDailyMakeGold(std::int32_t amount) override { P().CountDailyMakeGold(amount); }
  void MonitorMoney(std::int32_t balance) override { P().MonitorMoney(balance); }
  void StartSyncReminder(float delaySeconds) override { P().StartSyncReminder(delaySeconds); }
  std::span<const WalletMiniEvent> MiniEvents() const override { return P().MiniEvents(); }
  std::int32_t MiniEventStatus(std::int32_t week) const override { return P().MiniEventStatus(week); }
  std::int32_t GunTrialEventWeek() const override { return P().GunTrialEventWeek(); }
  void GunTrialUpdateCurrentScore() override { P().GunTrialUpdateCurrentScore(); }
  void GunTrialUpdateData() override { P().GunTrialUpdateData(); }

 private:
  WalletServices& P() const {
    static WalletServices none;
    return previous ? *previous : none;
  }
};

class MapShellServices final : public ShellServices {
 public:
  ShellServices* previous = nullptr;  // null: the defaults
  bool inChain = false;

  // The battle exits and the options bring the main energy bar back.
  void ActiveAPBar() override {
    if (ControlMap2D* map = Map()) map->ActiveAPBar(ControlMap2D::kApOffline);
    else P().ActiveAPBar();
  }

  void SendCmd(const std::string& host, const std::string& port, std::int32_t cmd, const Bytes& payload,
               Reply done) override {
    P().SendCmd(host, port, cmd, payload, std::move(done));
  }
  void RequestSentEmail(const std::string& body, std::function<void(std::int32_t)> done) override {
    P().RequestSentEmail(body, std::move(done));
  }
  bool QuickCheckNetworkShell() override { return P().QuickCheckNetworkShell(); }
  void QuickRemindUserSyncData(std::function<void()> onFail) override { P().QuickRemindUserSyncData(std::move(onFail)); }
  void ShowCustomerSupport() override { P().ShowCustomerSupport(); }
  void ShowGiftCode() override { P().ShowGiftCode(); }
  std::string PushDeviceId() const override { return P().PushDeviceId(); }
  bool IsTutorialPlay() const override { return P().IsTutorialPlay(); }
  bool IsActiveTutorial2() const override { return P().IsActiveTutorial2(); }
  void ClickTutorialNode(hm::SceneObject& object) override { P().ClickTutorialNode(object); }
  void ShowBattleHud() override { P().ShowBattleHud(); }
  void ShowInterstitialAd() override { P().ShowInterstitialAd(); }
  bool PvpRespawnShowing() const override { return P().PvpRespawnShowing(); }
  void ShowPvpRespawnContent() override { P().ShowPvpRespawnContent(); }
  void HidePvpRespawn() override { P().HidePvpRespawn(); }
  void GotoEndlessMission() override { P().GotoEndlessMission(); }
  void GotoGunTrialMission() override { P().GotoGunTrialMission(); }
  void SetFreeCashEffectShown(bool shown) override { P().SetFreeCashEffectShown(shown); }
  void CloseWorldOps() override { P().CloseWorldOps(); }
  void RefreshShopLastItem() override { P().RefreshShopLastItem(); }
  void CountDailyQuest(std::int32_t questType, std::int32_t amount) override { P().CountDailyQuest(questType, amount); }
  void PlayParticleNumber(std::int32_t kind, std::int32_t amount) override { P().PlayParticleNumber(kind, amount); }
  std::string SkinName(std::int32_t gunId, std::int32_t skinId) const override { return P().SkinName(gunId, skinId); }
  void DespawnShotPopup(hm::SceneObject& popup) override { P().DespawnShotPopup(popup); }
  void CollectGift(hm::SceneObject& gift, hm::Vector3 at) override { P().CollectGift(gift, at); }
  bool EventAtlasLoaded() const override { return P().EventAtlasLoaded(); }
  void BattleSniper(std::int32_t mapPosition) override { P().BattleSniper(mapPosition); }
  void ResetAchievements() override { P().ResetAchievements(); }
  void ResetAdsNewDay() override { P().ResetAdsNewDay(); }
  void ShowStaticInterstitialAd(const std::string& trigger) override { P().ShowStaticInterstitialAd(trigger); }
  bool UsesMediationNetwork() const override { return P().UsesMediationNetwork(); }
  void ShowMediationInterstitial(const std::string& tag) override { P().ShowMediationInterstitial(tag); }
  std::int32_t PromotePackABType() const override { return P().PromotePackABType(); }

 private:
  ShellServices& P() const {
    static ShellServices defaults;
    return previous ? *previous : defaults;
  }
};

class MapLootBoxServices final : public LootBoxServices {
 public:
  LootBoxServices* previous = nullptr;  // null: the defaults
  bool inChain = false;

  // Out of sight while a box opens over it; back only on the map scene, never over a battle.
  void ShowWorldMap(bool show) override {
    ControlMap2D* map = Map();
    if (!map) return P().ShowWorldMap(show);
    const HSystem* sys = HSystem::Existing();
    if (show && !(sys && sys->curSceneID == SceneID::Map)) return;
    if (map->sceneObject()->activeSelf() != show) map->sceneObject()->SetActive(show);
  }

  bool ReceiveMod(int32_t modId, int32_t level) override { return P().ReceiveMod(modId, level); }
  bool IsWorldOpsBattle() const override { return P().IsWorldOpsBattle(); }
  WorldOpsScores CurWorldOpsScores() const override { return P().CurWorldOpsScores(); }
  void FinishCurWorldOpsMission() override { P().FinishCurWorldOpsMission(); }
  void RaiseAchievementProperty(int32_t property, int32_t value) override { P().RaiseAchievementProperty(property, value); }
  void FeedAchievementCounter(int32_t counter) override { P().FeedAchievementCounter(counter); }
  void SubmitBattleAchievements(int32_t headShots, int32_t kills) override {
    P().SubmitBattleAchievements(headShots, kills);
  }
  bool ShowRewardedVideo(const std::string& tag, std::function<void(bool)> onEnd) override {
    return P().ShowRewardedVideo(tag, std::move(onEnd));
  }
  void PurchaseItem(int32_t paymentId) override { P().PurchaseItem(paymentId); }
  std::string GetLocalizedPrice(int32_t paymentId, const std::string& defaultValue) const override {
    return P().GetLocalizedPrice(paymentId, defaultValue);
  }

 private:
  LootBoxServices& P() const {
    static LootBoxServices defaults;
    return previous ? *previous : defaults;
  }
};

// A layer goes on top once; while another layer sits on it, it stays in the chain where it is
// (installing it again would make a loop). Taken off, the seam gets back the answers below it.
template <class Seam, class Layer>
void LayerOn(Layer& layer) {
  if (layer.inChain) return;
  layer.previous = Seam::IsDefault() ? nullptr : &Seam::Current();
  Seam::Install(&layer);
  layer.inChain = true;
}

template <class Seam, class Layer>
void LayerOff(Layer& layer) {
  if (!layer.inChain || &Seam::Current() != &layer) return;
  Seam::Install(layer.previous);
  layer.inChain = false;
}

MapScreenNeighbours& Neighbours() {
  static MapScreenNeighbours layer;
  return layer;
}
MapShellServices& Shell() {
  static MapShellServices layer;
  return layer;
}
MapLootBoxServices& Boxes() {
  static MapLootBoxServices layer;
  return layer;
}
MapWalletServices& Wallet() {
  static MapWalletServices layer;
  return layer;
}

}  // namespace

void InstallWorldMapServices(HSystem& sys) {
  LayerOn<ScreenNeighbours>(Neighbours());
  LayerOn<ShellServices>(Shell());
  LayerOn<LootBoxServices>(Boxes());
  // The wallet's hooks live on the system object: a new one starts without them.
  if (sys.walletServices == &Wallet()) return;
  Wallet().previous = sys.walletServices;
  sys.walletServices = &Wallet();
}

void UninstallWorldMapServices(HSystem* sys) {
  LayerOff<ScreenNeighbours>(Neighbours());
  LayerOff<ShellServices>(Shell());
  LayerOff<LootBoxServices>(Boxes());
  if (sys && sys->walletServices == &Wallet()) sys->walletServices = Wallet().previous;
}

}  // namespace VIrizuzu
