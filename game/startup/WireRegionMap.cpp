// The region map's answers from the rooms beside it: the drone chosen for battle, the ad manager's
// interstitial, and the lobby's own daily-reward check when the map closes.
#include "game/startup/Wiring.h"

#include <string>

#include "game/ads/AdsManager.h"
#include "game/config/ConfigGear.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"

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
  void CheckShowingDailyRewardAuto() override {
    if (ControlMap2D* map = ControlMap2D::Existing()) map->CheckShowingDailyRewardAuto();
  }
};

}  // namespace

void WireRegionMap() {
  static GameRegionMapNeighbours neighbours;
  RegionMapNeighbours::Install(&neighbours);
}

}  // namespace VIrizuzu
