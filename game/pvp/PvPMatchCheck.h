#pragma once
// A developer check of a whole PvP match (--pvp-match-check, with --battle N --battle-kind pvp):
// the local player lobs a grenade that must hurt a bot, leans out with fire held and must become a
// bot's target, dies, pays 10 gold to respawn at once, and at the match's end the result must pay
// the medals its board and totals show. Back in the match it runs to a linked cover by the HUD's move
// button and must arrive there. Each step is logged; "pvp match check: passed" ends the run,
// a failure ends it with a non-zero exit code. With `shotDir` set (in a window) it captures the
// kill feed over the HUD, the respawn screen and the settled result as <shotDir>/pvp-*.png.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VIrizuzu {

class BattleObstacle;
class BattlePlayer;
class Gameplay;

class PvPMatchCheck : public hm::Component {
 public:
  static constexpr int32_t kFailExitCode = 3;
  // Game seconds each step may take before the check gives up.
  static constexpr float kGrenadeSeconds = 4.0f, kTargetSeconds = 40.0f, kDeathSeconds = 30.0f;
  static constexpr float kResultSeconds = 150.0f, kRunSeconds = 6.0f;
  void Update() override;
  // The nearest living bot, which the view is turned to (lobbed for a grenade).
  static BattlePlayer* AimAtNearestBot(Gameplay& battle, BattlePlayer& you, bool lob);
  static void HoldFire(bool held);
  std::string shotDir;

 private:
  enum class Step : int32_t { Wait, Grenade, Lean, Targeted, Dead, Respawned, Run, Result, Done };
  void Fail(const std::string& why);
  void Next(Step step);
  void Run(Gameplay& battle, BattlePlayer& you);
  void StartGrenade(Gameplay& battle, BattlePlayer& you);
  void WaitGrenade(BattlePlayer& you);
  void Lean(Gameplay& battle, BattlePlayer& you);
  void WaitTargeted(Gameplay& battle, BattlePlayer& you);
  void WaitDeath(BattlePlayer& you);
  void Respawn(BattlePlayer& you);
  void RunToCover(BattlePlayer& you);
  void CheckResult(BattlePlayer& you);
  // Captures hold their step until the frame is drawn: true once `name` is written (or not asked).
  bool Captured(const std::string& name, bool& taken);
  void MaybeCaptureFeed(const BattlePlayer& you);

  Step step_ = Step::Wait;
  float inStep_ = 0;
  int32_t scoreBefore_ = 0, goldBefore_ = 0, medalsBefore_ = 0;
  bool shortened_ = false;
  hm::Ref<BattleObstacle> runTo_;
  bool walked_ = false;  // the controller walked the run
  bool feedShot_ = false, respawnShot_ = false, resultShot_ = false;
  float shownFor_ = 0;  // real seconds the screen of a capture has been up
};

}  // namespace VIrizuzu
