/*
 * Passes the battle's PvP requests on to the match, the local player, the screens and the
 * world-ops manager. Each call looks its target up again instead of keeping a pointer, so it can
 * be made before a match exists or after it has gone. When the target is absent, commands do
 * nothing and queries return a neutral value such as false, 0 or no value.
 * InstallBattlePvPServices must run first to make the object known to the battle.
 */
#include "game/pvp/PvPBattleServices.h"

#include "game/battle/BattlePvPServices.h"
#include "game/battle/Gameplay.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPScreens.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

BattlePlayer* LocalPlayer() {
  Gameplay* battle = Gameplay::Existing();
  return battle ? battle->LocalPvPPlayer() : nullptr;
}

class PvPBattleServices final : public BattlePvPServices {
 public:
  void SetUpMatch(Gameplay& battle) override { battle.InitBattlePlayers(); }
  void StepMatch(Gameplay& battle, float physicsStep) override { battle.UpdatePvPBattleBox(physicsStep); }
  bool ShowPvPResult() override {
    PVPResultUI* result = PvPScreens::Result();
    if (!result) return false;
    result->Show();
    return true;
  }
  void HideRespawn() override {
    // isShow is tested first, so the respawn screen is only asked for while it is marked as shown.
    if (PVPRespawnUI* respawn = PVPRespawnUI::isShow ? PvPScreens::Respawn() : nullptr) respawn->Hide();
  }

  void MoveLocalPlayer(int32_t direction) override {
    if (BattlePlayer* p = LocalPlayer()) p->MoveDirection(direction);
  }
  void LocalThrowGrenade() override {
    if (BattlePlayer* p = LocalPlayer()) p->ThrowGrenade();
  }
  void GrenadeExploded(hm::SceneObject& thrower, hm::Vector3 at) override {
    if (Gameplay* battle = Gameplay::Existing()) battle->OnGrenadeExploPvP(&thrower, at);
  }
  void LocalSwitchGun() override {
    if (BattlePlayer* p = LocalPlayer()) p->SwitchGun();
  }
  void LocalReload() override {
    if (BattlePlayer* p = LocalPlayer()) p->Reload();
  }
  // Returns the health share after healing, for example 0.75 at 150 of 200. No value means there
  // was no player or nothing to heal.
  std::optional<float> HealLocalPlayer() override {
    BattlePlayer* p = LocalPlayer();
    if (!p || p->Hp >= p->MaxHP) return std::nullopt;
    p->Heal();
    if (p->MaxHP <= 0) return std::nullopt;
    return static_cast<float>(p->Hp) / static_cast<float>(p->MaxHP);
  }
  void LocalWalkStarted() override {
    // Puts the player in STATE_RUN, the state LocalStillRunning tests for. LocalWalkArrived then
    // hands the end of the walk to the player.
    if (BattlePlayer* p = LocalPlayer()) p->SwitchState(BattlePlayer::STATE_RUN);
  }
  bool LocalStillRunning() const override {
    const BattlePlayer* p = LocalPlayer();
    return p && p->state() == BattlePlayer::STATE_RUN;
  }
  void LocalWalkArrived() override {
    if (BattlePlayer* p = LocalPlayer()) p->OnPlayerReached();
  }
  bool LocalPlayerLooksAtCover() const override {
    const BattlePlayer* p = LocalPlayer();
    return p && p->lookingObs;
  }
  bool BulletOnPlayer(hm::SceneObject& object, hm::Vector3 point) override {
    return BattlePlayer::BulletOnPlayer(object, point);
  }

  float WorldOpsBiasHealth() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->worldOpsManager().GetCurBiasHealth() : 0.0f;
  }
  int32_t WorldOpsMaxScore() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->worldOpsManager().GetCurMaxScore() : 0;
  }
  int32_t WorldOpsBattleMinutes() const override {
    HSystem* sys = HSystem::instance();
    return sys ? sys->worldOpsManager().GetCurBattleTime() : 0;
  }
  WorldOpsScores CurWorldOpsScores() const override {
    HSystem* sys = HSystem::instance();
    if (!sys) return {};
    const WorldOpsManager& ops = sys->worldOpsManager();
    // The values are matched by position, so their order must follow the fields of WorldOpsScores.
    return {ops.GetCurKillZombieScore(), ops.GetCurHeadKillScore(), ops.GetCurMultiKillScore(), ops.GetCurMaxScore()};
  }
};

}  // namespace

void InstallBattlePvPServices() {
  // The static object lives until the program ends, so the installed pointer stays valid, and
  // repeated calls install the same one.
  static PvPBattleServices services;
  BattlePvPServices::Install(&services);
}

}  // namespace VIrizuzu
