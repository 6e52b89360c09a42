#pragma once
// One region of the campaign: its table rows (main, special and farm chains, the daily trial) joined
// with the player's saved progress in it, and the answers about its missions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/map/entry/BattleRequirement.h"
#include "game/battle/lootbox/EventReward.h"
#include "game/framework/GameTypes.h"
#include "game/online/ProfileRecords.h"

namespace VIrizuzu {

struct RegionConfig;
struct RegionMissionConfig;
class RegionManager;

enum class RegionStatus : std::int32_t { Lock = 0, Active = 1, Done = 2 };

class Region {
 public:
  explicit Region(const RegionManager& manager) : manager_(manager) {}

  // Binds the region's rows and progress; a locked region keeps what was bound before.
  void Init(std::int32_t regionid);

  std::int32_t RegionId() const;
  std::string GetRegionName() const;
  // The first farm mission drawn once the farm chain is done, kept within the chain.
  std::int32_t GetLoopFarmMission() const;
  RegionStatus GetRegionStatus() const;
  bool CanNextRegion() const;
  bool CanPrevertRegion() const { return RegionId() > 1; }

  // The newest playable mission of a chain; for the farm beyond its list a fresh random draw.
  std::int32_t GetCurActiveMission(RegionMissionType type);
  std::int32_t GetCurPassedMission(RegionMissionType type) const;
  std::int32_t GetMaxMission(RegionMissionType type) const;
  bool CanNextMission(std::int32_t id, RegionMissionType type);
  static bool CanPreMission(std::int32_t id) { return id > 1; }
  // The id of the day's trial row, -1 without a trial gun or row.
  std::int32_t GetCurDailyMissionId() const;

  // Facts of one mission. A number outside its chain has no row: energy and battle 0, nothing else.
  std::string GetMissionDes(std::int32_t id, RegionMissionType type) const;
  std::int32_t GetMissionEnergy(std::int32_t id, RegionMissionType type) const;
  std::int32_t GetBattleId(std::int32_t id, RegionMissionType type) const;
  std::string GetCutSceneName(std::int32_t id, RegionMissionType type) const;
  std::int32_t GetLightMap(std::int32_t id, RegionMissionType type) const;
  std::vector<EventReward> GetRewards(std::int32_t id, RegionMissionType type) const;

  // gunid -1: the gun in the first slot.
  std::vector<BattleRequirement> GetRequirement(std::int32_t id, RegionMissionType type, std::int32_t gunid) const;
  static std::vector<BattleRequirement> GetGunRequirement(const std::string& cell, std::int32_t gunid);
  static BattleRequirement GetGunPowRequirement(const std::string& cell, BattleRequirementType kind,
                                                std::int32_t gunid);
  // The threshold rule: the status, with the threshold that decided it in `value`.
  static BattleRequirementStatus GetStatusByBigValueBest(float stat, float warning, float restricted, float& value);
  static BattleRequirementStatus GetStatusByLowValueBest(float stat, float warning, float restricted, float& value);

  // A won battle of curMissionType / curMissionId moves the progress; the kind goes back to Main.
  void FinishCurMission();

  // The profile's entry of the bound region (made when it is missing).
  RegionStoreData& storeData();
  const std::vector<std::shared_ptr<RegionMissionConfig>>& List(RegionMissionType type) const;

  RegionMissionType curMissionType = RegionMissionType::Main;
  std::int32_t curMissionId = 0;

 private:
  const RegionMissionConfig* Row(std::int32_t id, RegionMissionType type) const;
  const RegionMissionConfig* TrialRow(std::int32_t region) const;
  void FinishMain();
  void FinishSpecial();

  const RegionManager& manager_;
  std::shared_ptr<const RegionConfig> regionConfig_;
  std::int32_t boundRegion_ = 0;
  RegionStoreData detached_{};  // stands in while there is no profile
  std::vector<std::shared_ptr<RegionMissionConfig>> listMainMission, listSpecialMission, listFarmMission;
};

}  // namespace VIrizuzu
