#pragma once
// The auto-play bot's mission half: it presses the buttons that lead from the title through the
// loadings to the map and into the next battle, through the same entry points as the player's
// buttons. Its battle half (turning, firing, reloading, rage) lives with the battle code.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"

namespace hm {
class SceneObject;
}

#include "game/framework/GameTypes.h"
#include "game/shell/HSystemShellTypes.h"

namespace VIrizuzu {

class ControlResult;
class Gameplay;
class GunController;
class HSystem;
class PlayerController;
class TargetObject;
class ZombieBase;

class AutoPlay : public AutoPlaySeam {
 public:
  // Real seconds between a trigger and the look it schedules.
  static constexpr float kActionDelay = 1.5f;

  bool isAutoPlayBattle = false;
  bool isAutoProcessMission = false;
  // On the world map: its mission points, not the play button into the region map.
  bool useMapPoints = false;
  hm::Ref<ZombieBase> curtargetzombie;
  // A stone the boss threw, aimed at before any zombie.
  hm::Ref<hm::SceneObject> stone;
  // In a crossbow target trial the bot shoots the standing targets instead.
  hm::Ref<TargetObject> curtargetobject;
  float RotateSpeed = 0.75f;
  bool isShot = false;
  float timestartshot = 0;
  bool needchecknewaction = false;
  float timenewaction = 0;
  // Game time before which the bot uses no further ability or grenade.
  float nextAidTime = 0;

  // Where a screen of the road is not in the build yet, the bot takes this instead of the button
  // (its argument names the button); the road installs one that also counts its battles. Without
  // one the bot reaches the button's effect itself (DefaultShortcut).
  std::function<void(const char* button)> shortcut;

  void CheckNewAction() override;
  void Update() override;
  void UpdateAutoProcessMission();
  // On the world map: its play button when the region map is there, else the mission shortcut.
  void MapQuickPlay();
  // In the battle loading, or in battle while its touch-to-play prompt is still up.
  bool isInLoadingScene() const;

  // ---- battle half (game/startup/dev/AutoPlayBattle.cpp) ----
  void UpdateAutoInBattle() override;
  // A PvP match has bots, not zombies: the nearest one in the sights, fire held to lean out and shoot.
  static void FightPvP(Gameplay& battle);
  // The ammunition button while the weapon table's clip is short of two magazines and a purchase
  // is affordable.
  void CheckForBuyBullet(const HSystem& sys, const GunController& gun);
  // Rage once its button is up, something lives and the player's health is low.
  void CheckForRage();
  void CheckRemoveIfTargetDie();
  void CheckFindTarget();
  void FindTargetZombie(const PlayerController& player);
  // Among the stones of a throwing boss that is not throwing now, the best scored in flight.
  void FindStone(const PlayerController& player);
  // The nearest target of the trial that stands up (none outside a trial).
  void FindTargetObject(const PlayerController& player);
  // Turns toward the target when it is more than 1 degree off, else holds the fire button.
  void RotateTowardsTarget(PlayerController& player);
  void RotateTowards(PlayerController& player, hm::Vector3 aim, hm::Vector3 origin);
  // In rage the driver turns the view; the bot fires once it is within 1 degree of the choice.
  void AutoShotWhenRage(const ZombieBase* zombie, const hm::SceneObject* stone);
  // The bot's score of a target: 10 x its distance from the player + 0.25 x the angle between the
  // view and the aim point seen from the aim origin (lower is better).
  static float TargetScore(hm::Vector3 from, hm::Vector3 origin, hm::Vector3 forward, hm::Vector3 position,
                           hm::Vector3 aimPoint);
  // The world centre of the zombie's head capsule (else its first capsule, else its position).
  static hm::Vector3 AimPoint(const ZombieBase& zombie);
  // The world centre of the first capsule below the stone (else its position).
  static hm::Vector3 AimPoint(const hm::SceneObject& stone);
  // Where the bot aims from: the crossbow's aim line with the crossbow, else the player.
  static hm::Vector3 AimOrigin(const PlayerController& player);
  // The centre of a trial target's box, led by its motion over the arrow's flight.
  static hm::Vector3 AimPoint(const TargetObject& target, hm::Vector3 from, float arrowSpeed);
  // Where to look so that an arrow whose curve (world points from the bow) passes `aim`: the
  // direction to it raised by the angle the curve falls below `forward` at that distance.
  static hm::Vector3 ArrowAim(const std::vector<hm::Vector3>& curve, hm::Vector3 eye, hm::Vector3 forward,
                              hm::Vector3 aim);
  // The buttons of screens not in the build, as a player would reach their effect. The first
  // mission mark's briefing (placing the mark of battle 1 on a profile without any); the reason
  // when it cannot open, else empty.
  static std::string OpenFirstMission(HSystem& sys);
  // Taps the first mission point shown on the world map; why not, when it cannot.
  static std::string TapFirstMapPoint();
  // On the region map, until its mission panel exists: the region's newest main mission is
  // recorded by the region manager and its battle loading starts, the region map closed. The reason
  // when it cannot start, else empty.
  static std::string StartRegionMission(HSystem& sys);
  // The kind of mission a story points at (farm, daily) when it has one to play, else main.
  static RegionMissionType StoryMissionKind(HSystem& sys);
  // The same for mission `id` of `kind` (a replay of a won one, or the newest).
  static std::string StartRegionMission(HSystem& sys, std::int32_t id,
                                        RegionMissionType kind = RegionMissionType::Main);
  // A tap on the result skips its waits; once its quit text shows, the tap closes it (true).
  static bool TapResult(ControlResult& result);
  // Claims the login calendar when it shows over the map (true).
  static bool ClaimCalendar();
  // The region map's gun offer: closed and left, as a player who keeps the gold does.
  bool DeclineGunOffer();
  bool ProcessesMissions() const override { return isAutoProcessMission; }
  bool SwitchOn() override {
    isAutoProcessMission = true;
    isAutoPlayBattle = true;
    return true;
  }
  bool isDefault() const override { return false; }

  // The region map's gun warning, as a player reads it: a better owned gun is equipped; a part
  // upgrade that arrives at once and is affordable is bought in the shop; an affordable gun that
  // passes is bought there; else the battle starts anyway where the warning allows it, or the
  // warning is cancelled and an older mission replayed for money. True while the warning is up.
  bool TakeRequireWarning(HSystem& sys);
  // The shop opened from the warning: the errand it was opened for, then back to the region map.
  // True while the shop is up.
  bool TakeShop(HSystem& sys);
  // The energy top-up the start opened: refilled with gold when the player has it, else closed.
  // True while it is up.
  bool TakeEnergyTopUp(HSystem& sys);
  // The main mission the bot plays next: the newest, or once after a cancelled warning a won one.
  std::int32_t MissionToPlay(HSystem& sys);

 private:
  void Shortcut(const char* button);
  static void DefaultShortcut(HSystem& sys, const char* button);
  // The errand the shop was opened for.
  enum class ShopErrand { None, Upgrade, Buy };
  ShopErrand errand_ = ShopErrand::None;
  std::int32_t gunToBuy_ = -1;
  // Set when the bot asked a question whose Yes it means.
  bool answerYes_ = false;
  // The newest mission the warning turned the bot away from; replays until it is reachable.
  std::int32_t blockedMission_ = 0;
  // Out of energy and gold, the next start waits until then (real seconds).
  static constexpr float kEnergyWaitSeconds = 5.0f;
  float energyWaitUntil_ = 0.0f;
};

}  // namespace VIrizuzu
