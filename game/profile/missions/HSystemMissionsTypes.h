#pragma once
// Types that the HSystemMissions members of HSystem need (included ahead of the class): the
// mission, challenge and endless bookkeeping and the battle set-up look-ups.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math/Vector.h"
#include "game/online/ProfileRecords.h"  // MisssionInfo

namespace VIrizuzu {

struct BattleConfig;
struct ConfigChallengeModeRecord;
struct SkillSpAbConfig;
struct WeaponSkinRecord;
class BattleTable;
class ConfigBattle;
class ConfigZombie;
enum class ChallengeDif : int32_t;  // ConfigChallenge.h: Easy 1 .. NightMare 4
// How a spawned zombie enters the battle: Normal 0, ClimbUp 1, Falldown 2, Jump 3, CreepOut 4,
// Jump_Window_1..4 5..8, Angry 9, Jump_Tube 10, Jump_Container 11, Jump_Lancan 12. The zombie
// core defines it (with this underlying type).
enum class AppearanceType : int32_t;

// What the mission bookkeeping and the battle set-up ask of the screens and managers around them
// (developer quick-start, live event, region map, battle HUD, player rig, daily bonus). Every hook
// has a plain default, so the profile works headless; the shell installs its own
// (HSystem::missionServices).
class MissionServices {
 public:
  virtual ~MissionServices() = default;

  // The developer quick-start panel's mission id; 0 when none is typed.
  virtual int32_t FastPlayMissionID() const { return 0; }
  // The live event's boss-challenge battle and zombie tables (the event core's by default); null
  // while no boss challenge runs.
  virtual std::shared_ptr<ConfigBattle> FrankensteinBattleTable() const;
  virtual std::shared_ptr<ConfigZombie> FrankensteinZombieTable() const;
  // The current region's mission kind (RegionMissionType: WorldOps 4, PvP 5); the region manager's.
  virtual int32_t CurRegionMissionType() const;
  // The battle HUD's last-hit mode, started when the battle is won.
  virtual void SetLastHit() {}

  // The battle's player: whether it exists, and moving it (with the zombies' target marker) back
  // to its standing point.
  virtual bool HasPlayer() const { return false; }
  virtual void PlaceZombieTarget(const hm::Vector3& position) { (void)position; }
  virtual void MovePlayer(const hm::Vector3& position) { (void)position; }
  // After a move: the gun's environment light follows the player and the drone comes back.
  virtual void AfterPlayerMoved() {}

  // The daily bonus's server clock: still connecting, and the server's date-time in ticks with the
  // real time since start-up (seconds) at which it was read. Without a reading the device clock
  // stands in for the server.
  virtual bool IsConnectingServer() const { return false; }
  virtual std::optional<int64_t> ServerDateTicks() const { return std::nullopt; }
  virtual double ServerTimeReadAtSeconds() const { return 0; }
  // Whole seconds since the application started.
  virtual int64_t SecondsSinceStartup() const;
};

}  // namespace VIrizuzu
