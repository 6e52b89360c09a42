#pragma once
// What the zombie code asks of the battle, the player, the quests and the live events.
// Every default answers as when no battle runs (nothing counted, nothing played, no region bundle),
// but for the ability looks and another shooter's damage, which the battle's objects answer
// wherever a zombie stands; the battle driver installs its own in HSystem::zombieServices. The
// event's dress of zombies asks ZombieEventServices.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/world/ZombieTypes.h"

namespace hm {
class SceneObject;
class Template;
class Transform;
}  // namespace hm

namespace VIrizuzu {

struct BattleConfig;
class ConfigLazyEventFrankensteinSkin;
class EffectSkillOnPart;
class Victim;
class ZombieBase;
struct UpgradeWeaponRecord;


class ZombieServices {
 public:
  // The point zombies walk to and strike at, and how near counts as there.
  struct TargetPoint {
    hm::Vector3 position;
    float radius = 0.0f;
  };

  virtual ~ZombieServices() = default;

  // ---- live events ----
  // The running event's boss-challenge skin table (by default ZombieEventServices'); none without one.
  virtual std::shared_ptr<const ConfigLazyEventFrankensteinSkin> configFrankensteinSkin() const;

  // ---- battle ----
  virtual bool IsGameEnded() const { return false; }
  // The player's object, none outside battles.
  virtual hm::SceneObject* PlayerObject() const { return nullptr; }
  // The battle's victim NPC, none without one.
  virtual Victim* BattleVictim() const { return nullptr; }
  // The running battle's row; none outside battles (or before its row is chosen).
  virtual std::shared_ptr<const BattleConfig> CurrentBattle() const { return nullptr; }
  // The battle is lost (its victim died).
  virtual void LoseBattle(const std::string& /*reason*/) {}
  // The first story's first mission keeps its victim at 1 health.
  virtual bool TutorialKeepsVictimAlive() const;
  // Where despawned zombies are parked.
  virtual hm::Vector3 HiddenPlace() const { return {0.0f, -1000.0f, 0.0f}; }
  // The rage slow motion's length and the time already spent in it.
  virtual float RageTime() const { return 0.0f; }
  virtual float RageTimeSpent() const { return 0.0f; }
  // Whether the sniper's last-shot replay runs (its step is not -1).
  virtual int32_t SniperLastShotStep() const { return -1; }
  // A part hit by the final sniper shot while its replay runs: the blood (a head blown off shows
  // the head-shot burst) and the pool under it.
  virtual void SniperFinalHit(hm::Transform& /*part*/, bool /*headGone*/) {}
  // The battle's bookkeeping of a zombie finally dead.
  virtual void ReallyDead(ZombieBase& /*zombie*/) {}
  virtual void ZombieDestroyed(ZombieBase& /*zombie*/) {}
  // Whether the corpse stays in the scene (and is counted); false: it is despawned.
  virtual bool KeepCorpse(ZombieBase& /*zombie*/) { return false; }
  virtual void ZombieEscape() {}
  // The most zombies of the kind the battle's waves can spawn; 0 for a kind it does not use.
  virtual int32_t MaxZombieSpawnInBattle(ZombieModel /*kind*/) const { return 0; }
  virtual TargetPoint TargetPositionZombie() const { return {}; }
  // The player's random spread of zombie destinations round the target point (degrees).
  struct Spread {
    bool on = false;
    float minimumX = 0.0f;
    float maximumX = 0.0f;
  };
  virtual Spread PlayerSpread() const { return {}; }
  // Whether the device runs at the low performance level (no ragdolls for plain deaths).
  virtual bool LowPerformance() const { return false; }
  // The player is struck.
  virtual void PlayerBeHit(int32_t /*damage*/) {}
  // The player is struck by a zombie of `kind` (its blow, its burst or what it threw; the screen
  // effect may depend on the kind). Without an answer of its own, a plain blow.
  virtual void PlayerBeHitBy(int32_t damage, ZombieModel /*kind*/, ZombieBase* /*attacker*/, hm::SceneObject* /*thrown*/) {
    PlayerBeHit(damage);
  }
  // A template of a loaded region zombie bundle; none when that bundle is not loaded.
  virtual std::shared_ptr<const hm::Template> LoadRegionZombie(std::string_view /*bundle*/,
                                                               std::string_view /*name*/) const {
    return nullptr;
  }

  // ---- bosses ----
  // The player's camera plays the boss's death.
  virtual void CameraBossDead() {}
  // The player's special shot strikes at `at` (a dead boss's ground position).
  virtual void UseFireSpecial(const hm::Vector3& /*at*/) {}
  // The HUD shows the boss bar in place of the mission progress.
  virtual void ShowBossBar() {}
  // The battle's servants are killed and the next servant wave comes two seconds later.
  virtual void CallServants() {}
  // The player's camera plays one of its clips (CameraAnim::PosCamAnim values; the bosses' ones
  // below, which the battle checks against its own).
  static constexpr int32_t kClipTrollHowl = 11;
  static constexpr int32_t kClipButcherRun = 14;
  virtual void PlayCameraClip(int32_t /*clip*/) {}
  // The template path of the current gun's lightning bolt; empty without a gun.
  virtual std::string LightningEffectPath() const { return {}; }

  // ---- quests and achievements ----
  // By default the run's quests, daily tasks and achievements.
  virtual void CountKill(ZombieModel kind);
  virtual void Tally(ZombieTally /*what*/, int32_t /*value*/) {}
  // A head shot that killed: what it pays, and the popup that shows it. Outside world ops, 10 gold.
  struct HeadKillPay {
    ZombiePopup popup = ZombiePopup::HeadKill;
    int32_t number = 10;
  };
  virtual HeadKillPay HeadKill() {
    const HeadKillPay pay;
    Tally(ZombieTally::HeadKill, pay.number);
    return pay;
  }

  // ---- the player's gun ----
  // The gun's damage roll for one hit and its critical flag; nothing without a gun.
  virtual int32_t GunDamage(bool& isCrit) {
    isCrit = false;
    return 0;
  }
  virtual bool GunForcedDead(ZombiePart /*part*/) const { return false; }
  // A drone's or PvP player's shot carries its own damage while it is resolved; none for the
  // player's own shots. By default the battle HUD's record of the other shooter, battle or not
  // (defined with the battle's side of these services).
  virtual std::optional<int32_t> ShotSourceDamage() const;
  // The current gun's row, and the row of the gun in the first slot; none without a gun.
  virtual std::shared_ptr<const UpgradeWeaponRecord> CurrentGun() const { return nullptr; }
  virtual std::shared_ptr<const UpgradeWeaponRecord> FirstSlotGun() const { return CurrentGun(); }

  // ---- HUD ----
  virtual void ShowDamage(int32_t /*shown*/, bool /*isCrit*/, const hm::Vector3& /*at*/) {}
  virtual void ShowPopup(ZombiePopup /*popup*/, const hm::Vector3& /*at*/, int32_t /*number*/) {}
  // The world point of the HUD's target panel centre, where shot popups appear.
  virtual hm::Vector3 TargetPanelCentre() const { return {}; }
  // Gifts, live-event rewards, event score and combo of one kill.
  virtual void KillRewards(ZombieBase& /*zombie*/) {}
  // A living zombie's frame in an AR battle: during the first wave it gets its own auto-aim crosshair.
  virtual void AimAtInFirstARWave(ZombieBase& /*zombie*/) {}
  // How long the current gun's skin freezes a zombie (seconds; 0: its own duration).
  virtual uint8_t GunSkinFreezeTime() const { return 0; }

  // ---- ability looks (the battle's look holders on a zombie's bones) ----
  // By default the holders themselves, battle or not (defined with the battle's side of these
  // services): a zombie shows its abilities wherever it stands.
  // A holder added on `part`; `showsIce` lets fire and ice show on it.
  virtual EffectSkillOnPart* AddSkillLook(hm::SceneObject& part, bool showsIce);
  // Whether a holder sits on `zombie` or below it, switched off ones included.
  virtual bool HasSkillLooks(hm::SceneObject& zombie) const;
  // Every active holder on or below `zombie` shows `kind` at `size`.
  virtual void ShowSkillLooks(hm::SceneObject& zombie, Skill_Type kind, float size);
  // Every holder on or below `zombie` ends `kind`; or every kind it shows.
  virtual void HideSkillLooks(hm::SceneObject& zombie, Skill_Type kind);
  virtual void HideAllSkillLooks(hm::SceneObject& zombie);

  // HSystem's services, or the defaults (also without HSystem).
  static ZombieServices& Current();
  // Whether HSystem runs on the defaults: between battles (each battle installs its own).
  static bool IsAtDefault();
};

}  // namespace VIrizuzu
