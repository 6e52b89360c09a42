#pragma once
// The campaign tables the region tests play on: region 1 with 30 main, 5 special and 12 farm
// missions (farm loops from 5) and both trial kinds, region 2 with one main mission.
#include <map>
#include <string>

#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::test {

inline constexpr const char* kRegionKey = "configregions_5.6";
inline constexpr const char* kRegionMissionKey = "configregionmission_5_11";

// Cells of one mission row beyond the plain defaults.
struct MissionCells {
  std::string gun = "none", damage = "none", accuracy = "none", reward = "0:10";
};

// Main mission n plays battle n for n % 5 + 3 energy; rows with cells of their own are listed in
// `special`, keyed by "M2", "S2" and the like.
inline std::string RegionMissionText(const std::map<std::string, MissionCells>& special = {}) {
  std::string text =
      "Id\tRegionId\tMissionId\tType\tBattleId\tEnergy\tDesId\tGunRequired\tDamageRequired\tClipsizeRequired\t"
      "FirerateRequired\tAccuracyRequired\tStabilityRequired\tReward\tlightMapId\tcutSceneName\n";
  int id = 0;
  const auto row = [&](int region, int number, const std::string& type, MissionCells cells) {
    ++id;
    if (const auto it = special.find(type + std::to_string(number)); it != special.end() && region == 1) cells = it->second;
    text += std::to_string(id) + "\t" + std::to_string(region) + "\t" + std::to_string(number) + "\t" + type + "\t" +
            std::to_string(id) + "\t" + std::to_string(number % 5 + 3) + "\t0\t" + cells.gun + "\t" + cells.damage +
            "\tnone\tnone\t" + cells.accuracy + "\tnone\t" + cells.reward + "\t" + std::to_string(number % 3) + "\t" +
            (number == 1 ? type + "Intro" : std::string()) + "\n";
  };
  for (int n = 1; n <= 30; ++n) row(1, n, "M", {});
  for (int n = 1; n <= 5; ++n) row(1, n, "S", {});
  for (int n = 1; n <= 12; ++n) row(1, n, "F", {});
  row(1, 1, "T", {"Trial_Rifle", "none", "none", "20:40"});
  row(1, 2, "T", {"Trial_Shotgun", "none", "none", "1:9"});
  row(2, 1, "M", {});
  return text;
}

inline std::string RegionText(int loopFarm = 5) {
  return "Id\tRegionName\tLoopFarmMission\tcashScale\n1\tAshford\t" + std::to_string(loopFarm) +
         "\t100\n2\tCold Harbour\t1\t120\n";
}

// The region manager bound again to the tables served now (it may have been made earlier).
inline RegionManager& Rebind(HSystem& sys) {
  RegionManager& regions = sys.regionManager();
  regions.regionConfigs = ConfigManager::instance().configRegion()->records();
  regions.GetCurActiveRegion();
  regions.curActiveRegion = 1;
  regions.curRegion.Init(1);
  return regions;
}

}  // namespace VIrizuzu::test
