#pragma once
// What the battle entry screens ask of the region map: its active region, the selected mission
// and the requirements of a mission for a gun. The default has one region, no selection and no
// requirements.
#include <cstdint>
#include <vector>

#include "game/battle/entry/BattleRequirement.h"

namespace VIrizuzu {

class EntryRegionServices {
 public:
  virtual ~EntryRegionServices() = default;

  virtual std::int32_t CurActiveRegion() const { return 1; }
  virtual std::int32_t MaxRegion() const { return 1; }
  // The region the map shows.
  virtual std::int32_t RegionId() const { return 1; }
  virtual std::int32_t SelectedMissionId() const { return 0; }
  virtual std::int32_t SelectedMissionType() const { return 0; }
  // gunId -1: the equipped gun.
  virtual std::vector<BattleRequirement> GetRequirement(std::int32_t missionId, std::int32_t missionType,
                                                        std::int32_t gunId) const {
    (void)missionId, (void)missionType, (void)gunId;
    return {};
  }
  // Selects the current mission again (the panel redraws for a newly equipped gun).
  virtual void ReselectMission() {}
  // Starts the selected mission with its requirements unmet.
  virtual void StartMissionOk() {}
  virtual void OpenShop(std::int32_t gunId, bool recommendText, bool requireInfo) {
    (void)gunId, (void)recommendText, (void)requireInfo;
  }
  virtual void OpenShopGunTab(std::int32_t gunType) { (void)gunType; }
  // The shop on the gun, asked to equip it in place of one of the two equipped.
  virtual void OpenShopToEquip(std::int32_t gunId) { OpenShop(gunId, false, false); }
  virtual void OpenPartUpgrade(std::int32_t gunId) { (void)gunId; }
  virtual void OnShowWarningGroupRestrictGun() {}
  // A boost won in an endless battle's wave bonus, for the map to announce (BoostItems value).
  virtual void AddEndlessBoostReward(std::int32_t boostKind) { (void)boostKind; }

  static EntryRegionServices& Current();
  // Not owned; null puts the default back.
  static void Install(EntryRegionServices* services);
  static bool IsDefault();
};

}  // namespace VIrizuzu
