#pragma once
// The campaign's progress holder: the region open to play, the region looked at, the facts of the
// last battle started, and the feature gates that read region 1's progress. HSystem makes it on its
// first use of `regionManager()` and keeps it for the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/map/Region.h"

namespace VIrizuzu {

class RegionManager {
 public:
  RegionManager();

  // Once: every region row, region 1's progress entry, region 1 bound.
  void Init();
  // Makes sure region 1 has its progress entry; answers the highest region the profile has opened.
  std::int32_t GetCurActiveRegion();
  // The last region the gun trials and the special-operations panel look ahead to.
  std::int32_t MaxRegion() const { return 1; }
  std::int32_t RegionCount() const { return static_cast<std::int32_t>(regionConfigs.size()); }

  bool is_new_mission(std::int32_t id, RegionMissionType type);
  // Records the mission about to be played and makes the next battle a region battle.
  void StartMission(std::int32_t id, RegionMissionType type);
  void SetRegion(std::int32_t regionId);
  void NextRegion();
  void PrevertRegion();
  // A won battle moves the progress; the win of a region's last main mission opens the next region.
  // True when it opened one.
  bool FinishCurMission();
  // Opens each region after the newest open one whose main chain is won; true when one opened.
  bool OpenFinishedRegions();

  // Developer progress changes.
  void UnlockNextRegion();
  void CheatCleanCurRegion();
  void UnlockAllRegion();

  bool IsRequirementPassWarning(std::int32_t id, RegionMissionType type, std::int32_t gunid) const;
  // A chain's counter of a region's entry; 0 without an entry or for other kinds.
  static std::int32_t GetCurProgress(std::int32_t region, RegionMissionType type);
  static bool IsWorldOpsUnlock();
  static bool IsPvPUnlock();
  static bool IsPiggyBankUnlock();
  static bool IsPocketOfGoldUnlock();
  static const char* RegionMissionTypeToString(RegionMissionType type);

  std::int32_t curActiveRegion = 1;
  Region curRegion;
  std::vector<std::shared_ptr<RegionConfig>> regionConfigs;
  bool isinit = false;
  bool is_mission_replayed = false;
  std::int32_t last_battle_id = 0;
  std::int32_t last_region = 0;
  RegionMissionType last_battle_type = RegionMissionType::Farm;

 private:
  bool MainChainWon(std::int32_t region) const;
};

}  // namespace VIrizuzu
