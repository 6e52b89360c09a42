/*
 * Lets several subsystems answer the same set of questions by stacking layers. A call enters at
 * the top layer and goes down through Prev() until an override answers it; the result comes back
 * up unchanged. A layer with no `previous` hands over to the defaults, so the chain has an end as
 * long as the links form no loop.
 */
#pragma once
// A layer of screen-neighbour answers over the ones installed before it: everything goes down to
// them (or the defaults, ScreenNeighbours::Defaults); a subsystem's layer overrides only what it
// answers.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "game/shell/screens/ScreenNeighbours.h"

namespace VIrizuzu {

// A virtual added to the base needs a forward here as well. Without one, a layer would answer with
// the base's plain body and hide the answers of the layers below it.
class ScreenNeighboursLayer : public ScreenNeighbours {
 public:
  // Not owned: the object below has to stay alive while it is linked here. It must not lead back
  // to this layer, or a forwarded call would recurse without end.
  ScreenNeighbours* previous = nullptr;  // null: the defaults
  bool inChain = false;

  // With two plain layers over the plain defaults, -1 comes from the bottom and passes through
  // both unchanged.
  std::int64_t MapCountFrameClick() const override { return Prev().MapCountFrameClick(); }
  bool MapWaitsForPopupData() const override { return Prev().MapWaitsForPopupData(); }
  bool MapOpensRateAppDialog() const override { return Prev().MapOpensRateAppDialog(); }
  void MapWaitBackFromQuest() override { Prev().MapWaitBackFromQuest(); }
  bool MapCanShowDailyRewards() const override { return Prev().MapCanShowDailyRewards(); }
  bool MapShowedDailyRewards() const override { return Prev().MapShowedDailyRewards(); }
  void MapSetFirstTimeDailyRewardRegion() override { Prev().MapSetFirstTimeDailyRewardRegion(); }
  void MapCheckShowingDailyRewardAuto() override { Prev().MapCheckShowingDailyRewardAuto(); }
  void MapEnterRegion() override { Prev().MapEnterRegion(); }
  bool RegionRequireWarningActive() const override { return Prev().RegionRequireWarningActive(); }
  std::int32_t CurRegionId() const override { return Prev().CurRegionId(); }
  std::int32_t CurMainMission() const override { return Prev().CurMainMission(); }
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
  void PlayAudio2D(const std::string& path) override { Prev().PlayAudio2D(path); }
  void RequestDownloadSkin(const std::string& spriteName, std::function<void()> done) override {
    Prev().RequestDownloadSkin(spriteName, std::move(done));
  }

 protected:
  // Falls back to Defaults() and not Current(), since Current() may be this very layer and the
  // call would then never end. The lookup happens on each call, so defaults installed later also
  // reach layers already linked. Const, yet it returns a mutable reference, so const and non-const
  // forwards can share it.
  ScreenNeighbours& Prev() const { return previous ? *previous : ScreenNeighbours::Defaults(); }
};

}  // namespace VIrizuzu
