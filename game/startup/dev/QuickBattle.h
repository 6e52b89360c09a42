#pragma once
// The developer quick battle: straight from boot into one battle, through the title's Play and the
// quick-play mission id, for watching a battle without playing the map.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/framework/GameTypes.h"
#include "game/profile/missions/HSystemMissionsTypes.h"

namespace VIrizuzu {

class HSystem;

class QuickBattle : public hm::Component {
 public:
  int32_t battleId = 0;
  // The kind of battle played; the special kinds take battle `battleId` of their own table.
  MissionType missionType = MissionType::Normal;
  // "pvp": a match against bots, a PvP region mission (type 5) on row `battleId` of the PvP battles.
  bool pvp = false;
  static std::optional<MissionType> KindByName(std::string_view name);
  void Update() override;
  void OnDestroy() override;

 private:
  void StartRegionBattle(HSystem& system) const;
  void StartPvPBattle(HSystem& system) const;
  class QuickPlayMission : public MissionServices {
   public:
    int32_t id = 0;
    int32_t FastPlayMissionID() const override { return id; }
    int32_t CurRegionMissionType() const override {
      return pvp ? static_cast<int32_t>(RegionMissionType::PvP) : MissionServices::CurRegionMissionType();
    }
    bool pvp = false;
  };
  QuickPlayMission services_;
  bool installed_ = false;
  bool started_ = false;
  bool done_ = false;
};

}  // namespace VIrizuzu
