#pragma once
// The battle's side of the profile's mission hooks: its player and the zombies' target marker.
// Everything else goes on to the hooks installed before.
#include "game/profile/missions/HSystemMissionsTypes.h"

namespace VIrizuzu {

class BattleMissionServices : public MissionServices {
 public:
  explicit BattleMissionServices(MissionServices* previous) : previous_(previous) {}

  int32_t FastPlayMissionID() const override { return Next().FastPlayMissionID(); }
  std::shared_ptr<ConfigBattle> FrankensteinBattleTable() const override { return Next().FrankensteinBattleTable(); }
  std::shared_ptr<ConfigZombie> FrankensteinZombieTable() const override { return Next().FrankensteinZombieTable(); }
  int32_t CurRegionMissionType() const override { return Next().CurRegionMissionType(); }
  // The killing shot (game/battle/shot/KillingShot.cpp).
  void SetLastHit() override;

  bool HasPlayer() const override;
  void PlaceZombieTarget(const hm::Vector3& position) override;
  void MovePlayer(const hm::Vector3& position) override;
  // The drone comes back beside the player.
  void AfterPlayerMoved() override;

  bool IsConnectingServer() const override { return Next().IsConnectingServer(); }
  std::optional<int64_t> ServerDateTicks() const override { return Next().ServerDateTicks(); }
  double ServerTimeReadAtSeconds() const override { return Next().ServerTimeReadAtSeconds(); }
  int64_t SecondsSinceStartup() const override { return Next().SecondsSinceStartup(); }

  MissionServices* previous() const { return previous_; }

 private:
  MissionServices& Next() const;
  MissionServices* previous_;
};

}  // namespace VIrizuzu
