// The region map's answers from the rooms beside it: the drone chosen for battle, the ad manager's
// interstitial, the lobby's own daily-reward check when the map closes, and the guide's scripted
// tutorials.
#include "game/startup/Wiring.h"

#include <string>

#include "game/ads/AdsManager.h"
#include "game/config/ConfigGear.h"
#include "game/config/registry/ConfigManager.h"
#include "game/daily/StartupRequests.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/online/BundleUtil.h"
#include "game/profile/mods/ModManager.h"
#include "game/shop/gear/Player3DUI.h"
#include "game/shell/HSystem.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {
namespace {

class GameRegionMapNeighbours final : public RegionMapNeighbours {
 public:
  bool DroneInBattle(std::string& iconName, float& level) const override {
    const HSystem* sys = HSystem::Existing();
    if (!sys) return false;
    const auto drone = ModManager::Instance().GetDroneUsingInBattle(sys->userData.droneinbattle);
    if (!drone) return false;
    const auto mods = ConfigManager::instance().configMod();
    const auto row = mods ? mods->GetModConfigById(drone->modID) : nullptr;
    if (!row) return false;
    iconName = row->iconName;
    level = drone->level;
    return true;
  }
  bool RequestShowStaticInterstitialBannerAds(float type) override {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->RequestShowStaticInterstitialBannerAds(type);
  }
  // The first game and the invite tutorial play offline.
  bool NpcTutorialPlays() const override {
    return HTutorialManager::isTutorialPlay || HTutorialManager::isActiveTutorial2;
  }
  void CheckShowingDailyRewardAuto() override {
    if (ControlMap2D* map = ControlMap2D::Existing()) map->CheckShowingDailyRewardAuto();
  }

  // The PvP bundle comes from the content server when it has one, else from content/Bundles; the
  // arenas are among the built-in scenes.
  // Loaded once the PvP download has run: the gear screen opens the shipped bundle at start, and the
  // icon must still ask the content server for its own.
  bool IsLoadPVPBundle() const override {
    return BundleUtil::requestLoadFromPvPBundles && BundleUtil::IsLoadPVPBundle();
  }
  bool IsLoadPVPMap() const override { return BundleUtil::IsLoadPVPMap() || BundleUtil::IsLoadPVPBundle(); }
  DownloadStatus PvPBundleStatus() const override { return Status(BundleUtil::stPvPBundle); }
  DownloadStatus PvPSceneStatus() const override { return Status(BundleUtil::stPvPScene); }
  bool PvPContentRequested() const override {
    return BundleUtil::requestLoadFromPvPBundles && BundleUtil::requestLoadFromPvPScene && IsLoadPVPBundle() &&
           IsLoadPVPMap();
  }
  void DownloadPVPData() override {
    if (HSystem* sys = HSystem::Existing()) StartupRequests::Of(*sys)->DownloadPVPData(&LoadBuiltInPvPBundle);
  }
  float PvPDownloadProgress() const override { return PvPContentRequested() ? 1.0f : 0.0f; }

 private:
  static DownloadStatus Status(BundleUtil::DownloadStatus s) { return static_cast<DownloadStatus>(s); }
};

}  // namespace

void WireRegionMap() {
  static GameRegionMapNeighbours neighbours;
  RegionMapNeighbours::Install(&neighbours);
}

}  // namespace VIrizuzu
