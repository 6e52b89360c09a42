#include "game/map/RegionSeams.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighbours.h"

namespace VIrizuzu {

namespace {

// The screen manager's questions about the region map; every other answer stays the one installed
// before.
class RegionScreenNeighbours final : public ScreenNeighbours {
 public:
  ScreenNeighbours* previous = nullptr;

  // Through the world map's entry (its drone-atlas step), else straight in.
  void MapEnterRegion() override {
    if (ControlMap2D* map = ControlMap2D::Existing()) return map->EnterRegion();
    OpenRegionMap();
  }
  std::int32_t CurRegionId() const override {
    const std::int32_t shown = RegionMap::GetCurRegionId();
    return shown >= 1 && shown < RegionMap::GetMaxRegionId() ? shown : Prev().CurRegionId();
  }
  std::int32_t CurMainMission() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->regionManager().curRegion.storeData().curmainmisson : Prev().CurMainMission();
  }

  std::int64_t MapCountFrameClick() const override { return Prev().MapCountFrameClick(); }
  bool MapWaitsForPopupData() const override { return Prev().MapWaitsForPopupData(); }
  bool MapOpensRateAppDialog() const override { return Prev().MapOpensRateAppDialog(); }
  void MapWaitBackFromQuest() override { Prev().MapWaitBackFromQuest(); }
  bool MapCanShowDailyRewards() const override { return Prev().MapCanShowDailyRewards(); }
  bool MapShowedDailyRewards() const override { return Prev().MapShowedDailyRewards(); }
  void MapSetFirstTimeDailyRewardRegion() override { Prev().MapSetFirstTimeDailyRewardRegion(); }
  void MapCheckShowingDailyRewardAuto() override { Prev().MapCheckShowingDailyRewardAuto(); }
  bool RegionRequireWarningActive() const override { return Prev().RegionRequireWarningActive(); }
  bool TutorialAtGoGunShop() const override { return Prev().TutorialAtGoGunShop(); }
  bool TutorialShowsPopup() const override { return Prev().TutorialShowsPopup(); }
  bool TutorialBreaksBackKey() const override { return Prev().TutorialBreaksBackKey(); }
  bool DailyMissionIntroShowing() const override { return Prev().DailyMissionIntroShowing(); }
  bool LevelUpShowing() const override { return Prev().LevelUpShowing(); }
  bool NotEnoughDialogOpen() const override { return Prev().NotEnoughDialogOpen(); }
  bool HighlightOrLootBoxOpeningActive() const override { return Prev().HighlightOrLootBoxOpeningActive(); }
  void DelayInterstitialAds() override { Prev().DelayInterstitialAds(); }
  void ShowAllAds() override { Prev().ShowAllAds(); }
  bool AdsUseMediation() const override { return Prev().AdsUseMediation(); }
  void ShowInterstitial(const char* placement, std::int32_t type) override { Prev().ShowInterstitial(placement, type); }
  bool VideoAdsAvailable(std::int32_t type, std::int32_t state) const override {
    return Prev().VideoAdsAvailable(type, state);
  }
  bool HasAdsManager() const override { return Prev().HasAdsManager(); }
  bool DoubleRewardCondition() const override { return Prev().DoubleRewardCondition(); }
  void ShowDamageNumber(std::int32_t damage, bool crit, hm::Vector3 position) override {
    Prev().ShowDamageNumber(damage, crit, position);
  }
  void ShowGunTrialEventWeek() override { Prev().ShowGunTrialEventWeek(); }
  void PlayAudio2D(const std::string& path) override { Prev().PlayAudio2D(path); }
  void RequestDownloadSkin(const std::string& spriteName, std::function<void()> done) override {
    Prev().RequestDownloadSkin(spriteName, std::move(done));
  }

 private:
  ScreenNeighbours& Prev() const {
    static ScreenNeighbours defaults;
    return previous ? *previous : defaults;
  }
};

// A world-ops battle is a region battle of that kind, and its win finishes it in the region.
class RegionLootBoxServices final : public LootBoxServices {
 public:
  LootBoxServices* previous = nullptr;

  bool IsWorldOpsBattle() const override {
    HSystem* sys = HSystem::instance();
    if (!sys) return false;
    static const MissionServices defaults;
    const MissionServices& missions = sys->missionServices ? *sys->missionServices : defaults;
    return missions.CurRegionMissionType() == static_cast<int32_t>(RegionMissionType::WorldOps);
  }
  void FinishCurWorldOpsMission() override {
    if (HSystem* sys = HSystem::instance()) sys->regionManager().curRegion.FinishCurMission();
  }

  bool ReceiveMod(int32_t modId, int32_t level) override { return Prev().ReceiveMod(modId, level); }
  WorldOpsScores CurWorldOpsScores() const override { return Prev().CurWorldOpsScores(); }
  void RaiseAchievementProperty(int32_t property, int32_t value) override {
    Prev().RaiseAchievementProperty(property, value);
  }
  void FeedAchievementCounter(int32_t counter) override { Prev().FeedAchievementCounter(counter); }
  void SubmitBattleAchievements(int32_t headShots, int32_t kills) override {
    Prev().SubmitBattleAchievements(headShots, kills);
  }
  bool ShowRewardedVideo(const std::string& tag, std::function<void(bool)> onEnd) override {
    return Prev().ShowRewardedVideo(tag, std::move(onEnd));
  }
  void PurchaseItem(int32_t paymentId) override { Prev().PurchaseItem(paymentId); }
  std::string GetLocalizedPrice(int32_t paymentId, const std::string& defaultValue) const override {
    return Prev().GetLocalizedPrice(paymentId, defaultValue);
  }
  void ShowWorldMap(bool show) override { Prev().ShowWorldMap(show); }

 private:
  LootBoxServices& Prev() const {
    static LootBoxServices defaults;
    return previous ? *previous : defaults;
  }
};

}  // namespace

void InstallRegionSeams() {
  static RegionScreenNeighbours screens;
  if (&ScreenNeighbours::Current() != &screens) {
    screens.previous = ScreenNeighbours::IsDefault() ? nullptr : &ScreenNeighbours::Current();
    ScreenNeighbours::Install(&screens);
  }
  static RegionLootBoxServices loot;
  if (&LootBoxServices::Current() != &loot) {
    loot.previous = LootBoxServices::IsDefault() ? nullptr : &LootBoxServices::Current();
    LootBoxServices::Install(&loot);
  }
}

}  // namespace VIrizuzu
