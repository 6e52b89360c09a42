#pragma once
// The bot's road for unattended runs: both bot switches on from the first frame, a set number of
// battles, then a quit with save and one summary line. A watchdog ends a stuck road with exit
// code 3 and says where it stood.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VIrizuzu {

class HSystem;
class ControlResult;
class PVPResultUI;

// What the road counts; battles and their results come from the battle code.
struct RoadTally {
  std::int32_t battles = 0, won = 0, lost = 0, kills = 0;
};

class AutoPlayRoad : public hm::Component {
 public:
  static constexpr float kWatchdogSeconds = 120.0f;
  static constexpr int kStuckExitCode = 3;

  std::int32_t targetBattles = 0;
  // The bot plays the world map's mission points instead of the region map.
  bool viaMapPoints = false;
  RoadTally tally;
  // A developer check of the same run that still needs the map after the last battle: while it
  // answers true the road waits, then ends as usual.
  std::function<bool()> holdFinish;

  // Installs the bot factory on the system object as soon as it exists (the road host is created
  // before the system scene loads).
  void Update() override;
  // Prints the digest line: a seeded run repeats itself exactly when its digests match.
  void OnApplicationQuit() override;
  // Lets a running road install its bot on `sys` at once (the system object's start, before it
  // names the seams still at their defaults); nothing without a road.
  static void AttachTo(HSystem& sys);
  // The summary line printed when the road ends.
  std::string Summary(std::int32_t gold) const;
  // Where the road stands, for the watchdog's message.
  static std::string LivingZombies(const HSystem& sys);
  static std::string Where(const HSystem& sys);
  // Frame, battles, kills, wave and a hash of where every zombie and the player's view stand.
  std::string Digest(const HSystem* sys) const;

 private:
  void Install(HSystem& sys);
  void OnShortcut(HSystem& sys, const char* button);
  void TapMission(HSystem& sys);
  void Finish(HSystem& sys);
  void CloseResult(HSystem& sys, ControlResult& result);
  void ClosePvPResult(HSystem& sys, PVPResultUI& result);
  // A result screen the game closed itself (a story's step taps its back button) still ends a battle.
  void TallyResultClosedByTheGame(const HSystem& sys);
  void Count(const HSystem& sys, std::int32_t kills);
  void Watch(const HSystem* sys);
  // Ends the road with the stuck exit code and says why.
  void Stop(const std::string& why);
  static bool BattleLoadingInBuild();
  hm::Ref<HSystem> installedOn_;
  bool finished_ = false;
  bool finishHeld_ = false;
  std::string lastSignature_;
  float lastChange_ = 0;
  // The shown result screen's battle, until it is counted.
  bool resultOpen_ = false, resultCounted_ = false;
  std::int32_t resultKills_ = 0;
};

}  // namespace VIrizuzu
