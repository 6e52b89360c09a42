#include "game/map/RegionSeams.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/battle/entry/EntryRegionServices.h"
#include "game/battle/lootbox/LootBoxServices.h"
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

  void MapEnterRegion() override { OpenRegionMap(); }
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

// The battle entry's questions about the region map's selection, and the warning's start; the shop,
// bank, glove-skin and picture answers stay the ones installed before.
class RegionEntryServices final : public EntryRegionServices {
 public:
  EntryRegionServices* previous = nullptr;

  std::int32_t CurActiveRegion() const override { return Prev().CurActiveRegion(); }
  std::int32_t MaxRegion() const override { return Prev().MaxRegion(); }
  std::int32_t RegionId() const override {
    const std::int32_t shown = RegionMap::GetCurRegionId();
    return shown >= 1 && shown < RegionMap::GetMaxRegionId() ? shown : Prev().RegionId();
  }
  std::int32_t SelectedMissionId() const override {
    const RegionMap* map = RegionMap::Current();
    return map ? map->GetCurMissionId() : Prev().SelectedMissionId();
  }
  std::int32_t SelectedMissionType() const override {
    const RegionMap* map = RegionMap::Current();
    return map ? static_cast<std::int32_t>(map->GetCurMissionType()) : Prev().SelectedMissionType();
  }
  std::vector<BattleRequirement> GetRequirement(std::int32_t missionId, std::int32_t missionType,
                                                std::int32_t gunId) const override {
    return Prev().GetRequirement(missionId, missionType, gunId);
  }
  void ReselectMission() override {
    if (RegionMap* map = RegionMap::Current()) map->ChangeMissionId(map->GetCurMissionId(), true);
  }
  void StartMissionOk() override {
    if (RegionMap* map = RegionMap::Current()) map->StartMissionOk(true);
    else hm::LogWarning("region map: the warning's start came without a region map; nothing starts");
  }
  void OnShowWarningGroupRestrictGun() override { Prev().OnShowWarningGroupRestrictGun(); }

  void OpenShop(std::int32_t gunId, bool recommendText, bool requireInfo) override {
    Prev().OpenShop(gunId, recommendText, requireInfo);
  }
  void OpenShopFromMap() override { Prev().OpenShopFromMap(); }
  void OpenShopGunTab(std::int32_t gunType) override { Prev().OpenShopGunTab(gunType); }
  void OpenShopToEquip(std::int32_t gunId) override { Prev().OpenShopToEquip(gunId); }
  void OpenPartUpgrade(std::int32_t gunId) override { Prev().OpenPartUpgrade(gunId); }
  void OpenUpgradePart(const std::vector<BattleRequirement>& requirements) override {
    Prev().OpenUpgradePart(requirements);
  }
  void AddEndlessBoostReward(std::int32_t boostKind) override { Prev().AddEndlessBoostReward(boostKind); }
  void OpenBank(BankTab tab, std::int32_t itemId, std::function<void(std::int32_t)> closedAfterPurchase) override {
    Prev().OpenBank(tab, itemId, std::move(closedAfterPurchase));
  }
  bool ShowGloveSkins() override { return Prev().ShowGloveSkins(); }
  void HideGloveSkins() override { Prev().HideGloveSkins(); }
  void RequestSkinPicture(const std::string& sprite, std::function<void()> arrived) override {
    Prev().RequestSkinPicture(sprite, std::move(arrived));
  }

 private:
  EntryRegionServices& Prev() const {
    static EntryRegionServices defaults;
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
  static RegionEntryServices entry;
  if (&EntryRegionServices::Current() != &entry) {
    entry.previous = EntryRegionServices::IsDefault() ? nullptr : &EntryRegionServices::Current();
    EntryRegionServices::Install(&entry);
  }
  static RegionLootBoxServices loot;
  if (&LootBoxServices::Current() != &loot) {
    loot.previous = LootBoxServices::IsDefault() ? nullptr : &LootBoxServices::Current();
    LootBoxServices::Install(&loot);
  }
}

}  // namespace VIrizuzu
