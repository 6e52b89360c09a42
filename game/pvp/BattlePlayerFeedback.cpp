// What a PvP match shows and sounds of its players: hits and protected hits, health bars, the
// radar, heals, shot sounds, the shield, the aim the models turn to and the low-health warning.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/HudBars.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/pvp/BattlePlayer.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/world/EffectID.h"
#include "game/world/EffectPoolManager.h"
#include "game/world/SoundManager.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/HitEffects.h"

namespace VIrizuzu {

namespace {

constexpr float kRadarSeconds = 1.0f;
constexpr float kLowHealthShare = 0.3f;
constexpr float kShotFadeMetres = 200.0f, kBotShotShare = 1.5f;

// Null until both the system and its player exist, so callers test the result before using it.
PlayerController* Controller() {
  HSystem* sys = HSystem::instance();
  return sys ? sys->player.Get() : nullptr;
}

// Either flag is enough to end the match. Without a system it answers false, so a missing system
// alone does not mute shots.
bool MatchOver() {
  const HSystem* sys = HSystem::instance();
  return sys && (sys->isGameEnded || sys->endBattle);
}

void PlaySoundEffect(EffectID id) {
  if (SoundManager* sounds = SoundManager::Live()) sounds->PlayEffect(id);
}

}  // namespace

// The local player's own shots play at full volume. Another player's start at two thirds and fade
// in a straight line to nothing at 200: at a distance of 50 the sum is (1 - 0.25) / 1.5 = 0.5. The
// max keeps shots from beyond that range at zero instead of a negative volume.
float BattlePlayer::ShotVolume(bool local, float distanceToLocal) {
  if (local) return 1.0f;
  return std::max(0.0f, (1.0f - distanceToLocal / kShotFadeMetres) / kBotShotShare);
}

void BattlePlayer::PlayShotSound() const {
  SoundManager* sounds = SoundManager::Live();
  // The index is checked at both ends, so a player with no weapon chosen or an empty list gets a
  // null gun and stays silent.
  const Weapon* gun = currentWeapon >= 0 && currentWeapon < static_cast<int32_t>(weapons.size())
                          ? &weapons[static_cast<std::size_t>(currentWeapon)]
                          : nullptr;
  if (!sounds || !gun || MatchOver()) return;
  float distance = 0;
  // Distance is measured from the local player, who does the hearing. With no local player to
  // measure from, another player's shot makes no sound.
  if (!IsLocal()) {
    Gameplay* battle = Gameplay::Existing();
    const BattlePlayer* you = battle ? battle->LocalPvPPlayer() : nullptr;
    if (!you) return;
    distance = (you->transform()->position() - transform()->position()).Magnitude();
  }
  const float volume = ShotVolume(IsLocal(), distance);
  // Leaving here spares the three table lookups for a shot nobody would hear.
  if (volume <= 0) return;
  ConfigManager& registry = ConfigManager::instance();
  const auto items = registry.configItem();
  const auto item = items ? items->GetConfigByID(gun->itemId) : nullptr;
  const auto anims = item ? registry.configWeaponAnim() : nullptr;
  const auto anim = anims ? anims->GetConfigByAnimName(item->animName) : nullptr;
  if (anim) sounds->GunShoot(anim->soundShoot, volume);
}

// The sound plays for every protected hit; withEffect decides only whether the visual is added.
void BattlePlayer::ShowProtectedHit(hm::Vector3 point, bool withEffect) {
  if (withEffect) {
    if (ControlEffectObject* effects = ControlEffectObject::instance()) effects->HitProtectedZombie(transform(), point);
  }
  PlaySoundEffect(EffectID::TrollProtected);
}

// Runs on the player who was hit. Blood and the damage number appear for any victim, then the
// paths part: another player shows a health bar, while the local one flags its controller's health
// change and marks the shooter on the radar.
void BattlePlayer::ShowHit(hm::Vector3 point, int32_t damage, BattlePlayer* shooter) {
  const ParticleEffects* shared = ParticleEffects::instance();
  ControlEffectObject* effects = ControlEffectObject::instance();
  if (EnvHitEff* blood = shared ? shared->effBeShot_01.Get() : nullptr; blood && effects) {
    // The blood effect is one shared object, so it has to be moved to this hit before it emits.
    effects->PrepareEffect(blood->transform(), point);
    blood->Emit();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowDamage(damage, false, AimPoint(), true);
  if (!IsLocal()) {
    ShowHealthBar();
    return;
  }
  if (PlayerController* controller = Controller()) controller->isChangeHP = true;
  if (shooter) MarkOnRadar(*shooter);
}

void BattlePlayer::ShowHealthBar() {
  EffectPoolManager* pool = EffectPoolManager::Existing();
  // A maximum of zero or less would break the division below, so no bar is shown.
  if (!pool || MaxHP <= 0) return;
  // The bar hangs on the "Display" child if there is one, otherwise on the player object itself.
  hm::Transform* display = transform()->Find("Display");
  pool->ShowHPBarZB(display ? display->sceneObject() : sceneObject(),
                    static_cast<float>(Hp) / static_cast<float>(MaxHP), ShowHPType::Victim);
}

void BattlePlayer::ShowHealEffect() {
  if (hm::SceneObject* heal = healEff.Get()) {
    heal->SetActive(true);
    // Played again from its start at every heal.
    for (hm::ParticleSystem* motes : heal->GetComponentsInChildren<hm::ParticleSystem>(true)) {
      motes->Clear(false);
      motes->Play(false);
    }
  }
  ShowHealthBar();
}

void BattlePlayer::MarkOnRadar(BattlePlayer& shooter) const {
  Rada* radar = Rada::Current();
  if (!radar) return;
  // One marker a shooter: a fresh hit gives its marker a second again.
  for (const auto& ref : radar->zombiesRada) {
    hm::SceneObject* marker = ref.Get();
    auto* controller = marker && marker->activeSelf() ? marker->GetComponent<RadaObjectController>() : nullptr;
    // Only an active marker with time left is renewed. An expired one does not match, so that
    // shooter gets a new marker.
    if (controller && controller->zombie.Get() == shooter.sceneObject() && controller->timeDespawn > 0) {
      controller->timeDespawn = kRadarSeconds;
      return;
    }
  }
  if (RadaObjectController* made = radar->CreateRadaEffect(shooter.sceneObject(), kRadarSeconds)) {
    radar->zombiesRada.emplace_back(made->sceneObject());
  }
}

void BattlePlayer::TurnViewTo(hm::Vector3 at) const {
  HSystem* sys = HSystem::instance();
  hm::SceneObject* view = sys ? sys->playerObject.Get() : nullptr;
  if (!view) return;
  const hm::Vector3 to = at - view->transform()->position();
  // A target at the view's own position gives no direction to look in, so the view stays as it is.
  if (to.Magnitude() < 1e-4f) return;
  view->transform()->SetRotation(hm::Quaternion::LookRotation(to.Normalized()));
  // The controller's target rotation is set to the same value, so the two agree after the turn.
  if (PlayerController* controller = Controller()) controller->destinationRot = view->transform()->localRotation();
}

// Splits a direction into a level heading, kept in quat, and a tilt in degrees that BlendAimLayers
// turns into a spine bend. For (0, 1, 1) the heading is (0, 0, 1) and the tilt is acos(1 / 1.414),
// so blendUpAngle becomes 45. Straight up or down has no heading: quat keeps its last value and
// both tilts stay zero.
void BattlePlayer::AimToward(hm::Vector3 dir) {
  hm::Vector3 flat{dir.x, 0, dir.z};
  flat = flat.Magnitude() < 0.00001f ? hm::Vector3{} : flat.Normalized();
  if (flat.Magnitude() > 0) quat = hm::Quaternion::LookRotation(flat);
  // Both are cleared first, so at most one of them is above zero afterwards.
  blendUpAngle = blendDownAngle = 0;
  const float lengths = flat.Magnitude() * dir.Magnitude();
  if (lengths < 1e-15f) return;
  // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp.
  const float angle =
      std::acos(std::clamp(hm::Vector3::Dot(flat, dir) / lengths, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
  (dir.y > 0 ? blendUpAngle : blendDownAngle) = angle;
}

// The timer resets only when a warning is due, so after a healthy spell the first drop to 30
// percent or less warns at once. After that, warnings come a little over a second apart.
void BattlePlayer::WarnLowHealth(float dt) {
  hpBlinking += dt;
  if (MaxHP <= 0 || hpBlinking <= 1.0f) return;
  const float share = static_cast<float>(Hp) / static_cast<float>(MaxHP);
  if (share > kLowHealthShare) return;
  if (MainUIEvent* hud = MainUIEvent::Existing()) hud->ShowHpLowEffect(share);
  hpBlinking = 0;
}

void BattlePlayer::ShowShield() {
  if (hm::Transform* shield = transform()->Find("Shield")) shield->sceneObject()->SetActive(InProtect());
}

}  // namespace VIrizuzu
