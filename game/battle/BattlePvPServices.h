#pragma once
// What the battle asks of the PvP side and of world ops: the match's result and respawn screens,
// the local PvP player's moves from the HUD, a shot on a PvP player, and the current world-ops
// difficulty's health bias, score ceiling, time limit and scores. The default has no PvP player,
// no match screens and no world ops (zero everywhere); the PvP side is installed at start-up
// (game/startup/WireBattle.cpp).
#include <cstdint>
#include <optional>

#include "engine/core/math/Vector.h"

#include "game/framework/ServiceLayer.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class Gameplay;

struct WorldOpsScores {
  int32_t killZombieScore = 0;
  int32_t headKillBonus = 0;
  int32_t multiKillScore = 0;
  int32_t maxScore = 0;
};

class BattlePvPServices : public SeamSlot<BattlePvPServices> {
 public:
  virtual ~BattlePvPServices() = default;

  // ---- the PvP match ----
  // The match's players and covers are set up as the battle starts; then each frame the covers'
  // boxes come back on the physics step (game/pvp/PvPBattle.cpp). The match's clock is the
  // battle's challenge (game/battle/GameplayChallenge.cpp).
  virtual void SetUpMatch(Gameplay& battle) { (void)battle; }
  virtual void StepMatch(Gameplay& battle, float physicsStep) { (void)battle, (void)physicsStep; }
  // Shows the match's result screen; false when there is none to show.
  virtual bool ShowPvPResult() { return false; }
  // Hides the respawn countdown while it shows.
  virtual void HideRespawn() {}
  // The HUD's buttons for the local PvP player: a move (0 left, 1 right), a grenade, the other gun,
  // a reload, and an aid kit, which heals only a hurt player: its health share after the heal (none when
  // nothing was healed or the player has no health to share).
  virtual void MoveLocalPlayer(int32_t direction) { (void)direction; }
  virtual void LocalThrowGrenade() {}
  virtual void LocalSwitchGun() {}
  virtual void LocalReload() {}
  virtual std::optional<float> HealLocalPlayer() { return std::nullopt; }
  // The local PvP player's walk to a cover: it starts running, runs while its match state says so,
  // and is told when the walk has arrived.
  virtual void LocalWalkStarted() {}
  virtual bool LocalStillRunning() const { return true; }
  virtual void LocalWalkArrived() {}
  // A PvP player's grenade went off at `at`: it hurts the other players round it.
  virtual void GrenadeExploded(hm::SceneObject& thrower, hm::Vector3 at) { (void)thrower, (void)at; }
  // The local PvP player looks at a cover it can switch to.
  virtual bool LocalPlayerLooksAtCover() const { return false; }
  // A bullet on an object: a PvP player's part takes it (true); anything else is a free hit.
  virtual bool BulletOnPlayer(hm::SceneObject& object, hm::Vector3 point) {
    (void)object, (void)point;
    return false;
  }

  // ---- world ops (the current difficulty) ----
  virtual float WorldOpsBiasHealth() const { return 0.0f; }
  virtual int32_t WorldOpsMaxScore() const { return 0; }
  // The mission's time limit in minutes.
  virtual int32_t WorldOpsBattleMinutes() const { return 0; }
  virtual WorldOpsScores CurWorldOpsScores() const { return {}; }
};

}  // namespace VIrizuzu
