#pragma once
// What the screen manager, the popup queue, the back key and the message box ask of subsystems not
// in the build yet (world map, tutorial, ads, the battle HUD's damage numbers, the
// gun-trial event, the level-up and not-enough dialogs). Every answer has a plain default so the
// screens run headless; each subsystem installs its own answers when it arrives.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math/Vector.h"

namespace VIrizuzu {

class ScreenNeighbours {
 public:
  virtual ~ScreenNeighbours() = default;

  // The installed answers, or the defaults.
  static ScreenNeighbours& Current();
  // Not owned; null puts the defaults back.
  static void Install(ScreenNeighbours* neighbours);
  static bool IsDefault();
  // One log line at start-up while the defaults are in place.
  static void LogIfDefault();

  // --- world map ---
  // The last frame number a click on the map reserved (popups wait while it is at least the
  // current frame).
  virtual std::int64_t MapCountFrameClick() const { return -1; }
  virtual bool MapWaitsForPopupData() const { return false; }
  virtual bool MapOpensRateAppDialog() const { return false; }
  virtual void MapWaitBackFromQuest() {}
  virtual bool MapCanShowDailyRewards() const { return false; }
  virtual bool MapShowedDailyRewards() const { return false; }
  virtual void MapSetFirstTimeDailyRewardRegion() {}
  virtual void MapCheckShowingDailyRewardAuto() {}
  virtual void MapEnterRegion() {}
  virtual bool RegionRequireWarningActive() const { return false; }
  // The region looked at and its main-mission progress, from the region manager.
  virtual std::int32_t CurRegionId() const;
  virtual std::int32_t CurMainMission() const;

  // --- tutorial ---
  // By default the story tutorial's answers.
  virtual bool TutorialAtGoGunShop() const;
  virtual bool TutorialShowsPopup() const;
  virtual bool TutorialBreaksBackKey() const;

  // --- screens that keep the popup queue closed ---
  virtual bool DailyMissionIntroShowing() const;
  virtual bool LevelUpShowing() const { return false; }
  virtual bool NotEnoughDialogOpen() const { return false; }
  virtual bool HighlightOrLootBoxOpeningActive() const;

  // --- ads ---
  virtual void DelayInterstitialAds() {}
  virtual void ShowAllAds() {}
  virtual bool AdsUseMediation() const { return false; }
  virtual void ShowInterstitial(const char* placement, std::int32_t type) {
    (void)placement;
    (void)type;
  }
  virtual bool VideoAdsAvailable(std::int32_t type, std::int32_t state) const {
    (void)type;
    (void)state;
    return false;
  }
  virtual bool HasAdsManager() const { return false; }
  virtual bool DoubleRewardCondition() const { return false; }

  // --- battle HUD and events ---
  virtual void ShowDamageNumber(std::int32_t damage, bool crit, hm::Vector3 position) {
    (void)damage;
    (void)crit;
    (void)position;
  }

  // --- sound (the sound setting decides); by default the sound manager plays it ---
  virtual void PlayAudio2D(const std::string& path);

  // --- content server ---
  // The skin picture download of the content server; `done` runs when it finished. By default
  // the system's skin request (which marks the skin as asked for).
  virtual void RequestDownloadSkin(const std::string& spriteName, std::function<void()> done);
};

}  // namespace VIrizuzu
