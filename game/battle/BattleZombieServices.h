/*
 * Puts a battle-aware layer over the zombie services that HSystem held before the battle.
 * Gameplay::Awake builds it around the current services and installs it in their place, so zombies
 * keep asking through the same ZombieServices interface and reach the battle without knowing it.
 * Gameplay::OnDestroy reads previous() to put the earlier layer back. Calls the battle does not
 * answer travel down the chain, as PlayerSpread does through Next().
 */
#pragma once
// The battle's side of what the zombies ask: their deaths, removals, escapes and corpses reach the
// running Gameplay. Everything else goes on to the services that were installed before.
#include <memory>

#include "game/zombies/ZombieServices.h"

namespace VIrizuzu {

class Gameplay;

class BattleZombieServices : public ZombieServices {
 public:
  BattleZombieServices(Gameplay& battle, std::shared_ptr<ZombieServices> previous);

  std::shared_ptr<const ConfigLazyEventFrankensteinSkin> configFrankensteinSkin() const override;
  bool IsGameEnded() const override;
  hm::SceneObject* PlayerObject() const override;
  Victim* BattleVictim() const override;
  std::shared_ptr<const BattleConfig> CurrentBattle() const override;
  void LoseBattle(const std::string& reason) override;
  hm::Vector3 HiddenPlace() const override;
  TargetPoint TargetPositionZombie() const override;
  bool LowPerformance() const override;
  Spread PlayerSpread() const override { return Next().PlayerSpread(); }
  // From the local region bundle content/Bundles/<bundle>.zip when there is one.
  std::shared_ptr<const hm::Template> LoadRegionZombie(std::string_view bundle, std::string_view name) const override;
  // The kill's rage and low-health counts, then the quests' own count of it.
  void CountKill(ZombieModel kind) override;
  float RageTime() const override;
  float RageTimeSpent() const override;
  int32_t SniperLastShotStep() const override;
  void SniperFinalHit(hm::Transform& part, bool headGone) override;
  // Gameplay takes a death and a departure as two reports: ReallyDead raises the kill counters,
  // ZombieDestroyed takes the zombie out of its wave. With the first alone the wave would go on
  // waiting for it.
  void ReallyDead(ZombieBase& zombie) override;
  void ZombieDestroyed(ZombieBase& zombie) override;
  bool KeepCorpse(ZombieBase& zombie) override;
  void ZombieEscape() override;
  int32_t MaxZombieSpawnInBattle(ZombieModel kind) const override;
  void PlayerBeHit(int32_t damage) override;
  void PlayerBeHitBy(int32_t damage, ZombieModel kind, ZombieBase* attacker, hm::SceneObject* thrown) override;
  void Tally(ZombieTally what, int32_t value) override;
  HeadKillPay HeadKill() override;
  int32_t GunDamage(bool& isCrit) override;
  bool GunForcedDead(ZombiePart part) const override;
  std::shared_ptr<const UpgradeWeaponRecord> CurrentGun() const override;
  std::shared_ptr<const UpgradeWeaponRecord> FirstSlotGun() const override;
  void ShowDamage(int32_t shown, bool isCrit, const hm::Vector3& at) override;
  void ShowPopup(ZombiePopup popup, const hm::Vector3& at, int32_t number) override;
  hm::Vector3 TargetPanelCentre() const override;
  void KillRewards(ZombieBase& zombie) override;
  void CameraBossDead() override;
  void UseFireSpecial(const hm::Vector3& at) override;
  void ShowBossBar() override;
  void CallServants() override;
  void PlayCameraClip(int32_t clip) override;
  std::string LightningEffectPath() const override;
  uint8_t GunSkinFreezeTime() const override;
  void AimAtInFirstARWave(ZombieBase& zombie) override;

  const std::shared_ptr<ZombieServices>& previous() const { return previous_; }

 private:
  // The reference is const, so only const members can be called through it; a non-const call has
  // to go through previous_.
  const ZombieServices& Next() const;

  // A plain reference that does not keep the battle alive, so this object must not be called once
  // its Gameplay is gone.
  Gameplay& battle_;
  // Shared ownership keeps the earlier services alive while this layer stands in for them.
  std::shared_ptr<ZombieServices> previous_;
};

}  // namespace VIrizuzu
