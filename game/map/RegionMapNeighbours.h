#pragma once
// What the region map and its icons ask of their neighbours. The tutorial answers come from the
// story runner and the guide's scripted tutorials; without installed neighbours the defaults answer
// as if those rooms were absent: no scripted tutorial runs, no drone is chosen, the PvP content is
// not there and its download never ends. The seasons' status, reward popups and matching come from game/pvp; the
// modes' lobbies open through the world map's screens seam. Each subsystem installs its own.
#include <cstdint>
#include <string>

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

// The tutorial's stories the region map binds its icons to.
enum class TutorialStory : std::int32_t { FIRSTSTORY = 0, SPPECIAL_MISSION = 1, FARM_MISSION = 2, DAILY_MISSION = 3 };

// A season's status (world ops, PvP).
enum class ModeStatus : std::int32_t { Offline = 0, Active = 1, Comingsoon = 2, CheckingStatus = 3, End = 4 };

// A content download's status.
enum class DownloadStatus : std::int32_t { NONE = 0, ONDOWNLOADING = 1, DOWNLOADED = 2, ERROR = 3 };

class RegionMapNeighbours {
 public:
  virtual ~RegionMapNeighbours() = default;
  static RegionMapNeighbours& Current();
  // Not owned; null puts the defaults back.
  static void Install(RegionMapNeighbours* neighbours);

  // --- tutorial ---
  virtual bool IsTutorialPlay(TutorialStory story) const;
  virtual bool IsEndTutorialSpecOps() const;
  // Region `region`'s main counter is at least `mission`.
  virtual bool IsUnlockMissionByRegion(std::int32_t mission, std::int32_t region) const;
  // A tutorial node on the icon (its own button, box collider on, no message sent).
  virtual void CreateINodeComponent(hm::SceneObject& icon, TutorialStory story, const std::string& controlId,
                                    const std::string& message);
  virtual void OnShowRegion();
  // The device reports a network; a start outside the tutorials needs one.
  virtual bool DeviceOnline() const;
  // Either NPC tutorial runs (a start then needs no network).
  virtual bool NpcTutorialPlays() const { return false; }

  // --- daily-mission intro ---
  // The intro starts its mission itself; false when it cannot be drawn, and the mission then
  // starts at once.
  virtual bool ShowDailyMissionIntro(std::int32_t region);

  // --- pop-ups checked when the region map opens, and every frame while it is up ---
  // The season reward popups: an ended season's place to claim, else the running season's rewards.
  virtual void CheckWorldOpsRewards();
  virtual void CheckPvPRewards();
  // The world map's automatic daily-reward popup, checked when the region map closes.
  virtual void CheckShowingDailyRewardAuto() {}
  // The interstitial the ad manager may show on opening; true when it shows (never by default).
  virtual bool RequestShowStaticInterstitialBannerAds(float type) { (void)type; return false; }

  // --- drone slot ---
  // The drone used in battle: its mod row's icon and its level; false without one.
  virtual bool DroneInBattle(std::string& iconName, float& level) const { (void)iconName, (void)level; return false; }
  // The drone slot's tap: the drone picker.
  virtual void ShowPopupEquipDrone();

  // --- world ops and PvP ---
  // The season managers' status and time left.
  virtual ModeStatus WorldOpsStatus() const;
  virtual ModeStatus PvPStatus() const;
  virtual std::int64_t WorldOpsRemainingSeconds() const;
  virtual std::int64_t PvPRemainingSeconds() const;
  // The mode's lobby; without a world-ops account the region map asks for an alias first.
  virtual void GotoWorldOps();
  virtual void GotoPvP();
  virtual bool NetworkAvailable() const;
  // The PvP opponent matching, once both loadout guns are loaded: the PvP lobby's matching view
  // when the lobby is drawn, else the scene's matching view (made when missing).
  virtual void MatchingPlayer();
  // A started world-ops or PvP battle closes its mode's screen after `delay` seconds.
  virtual void CloseWorldOpsWithDelay(float delay);
  virtual void ClosePvPWithDelay(float delay);
  virtual bool HasInternetStatus() const { return NetworkAvailable(); }

  // --- PvP content ---
  virtual bool IsLoadPVPBundle() const { return false; }
  virtual bool IsLoadPVPMap() const { return false; }
  virtual DownloadStatus PvPBundleStatus() const { return pvpBundle_; }
  virtual DownloadStatus PvPSceneStatus() const { return pvpScene_; }
  // Both downloads asked for and ready to load from.
  virtual bool PvPContentRequested() const { return false; }
  // Starts both downloads; here only marks them as downloading.
  virtual void DownloadPVPData() { pvpBundle_ = pvpScene_ = DownloadStatus::ONDOWNLOADING; }
  virtual float PvPDownloadProgress() const { return 0.0f; }

 private:
  DownloadStatus pvpBundle_ = DownloadStatus::NONE;
  DownloadStatus pvpScene_ = DownloadStatus::NONE;
};

}  // namespace VIrizuzu
