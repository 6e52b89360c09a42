// Firing, hit prices, the accuracy spread, the clip and the play family of the gun.
#include <algorithm>
#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattleDevServices.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/Gameplay.h"
#include "game/world/effects/SoundRing.h"
#include "game/battle/gun/ArrowShop.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/gun/GunLoader.h"
#include "game/battle/gun/GunSounds.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/framework/DeviceInfo.h"
#include "game/framework/util/TextSplit.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {
namespace {

// Without an HSystem instance every boost reads as off, so callers need no null check of their
// own. The enum value is used directly as the index into curBoostItemUsed.
bool BoostOn(BoostItems boost) {
  const HSystem* sys = HSystem::instance();
  return sys && sys->curBoostItemUsed[static_cast<std::size_t>(boost)];
}

// A null row counts as no minigun, so Fire can pass gunConfig.get() before a row is set. The row
// keeps its kind as a raw byte, hence the cast of the enum.
bool IsMiniGun(const UpgradeWeaponRecord* row) {
  return row && row->gunType == static_cast<uint8_t>(GunType::MiniGun);
}

}  // namespace

// --- firing ---

bool GunController::GunCanFire() const { return curBullet() > 0 && GunCanFireIn(handStatus) && !isEndBattle; }

// One call is one shot attempt. It spends the round and plays sound and flash first, then asks the
// state machine for the matching hand state; hits and damage are not handled here. isFirstTime
// separates the pull of the trigger from the repeats while it is held.
void GunController::Fire(bool isFirstTime) {
  PlayerServices& hud = PlayerServices::Current();
  activePiercing = hud.IsActiveMod(PlayerCounts::ModPiercingThroughZombie);
  // A refused shot still goes through CheckAndReload, which acts only on an empty clip with stock
  // left. A refusal because of the hand state with rounds in the clip therefore changes nothing.
  if (curBullet() == 0 || !GunCanFireIn(handStatus) || isEndBattle) {
    CheckAndReload();
    return;
  }
  const bool miniGun = IsMiniGun(gunConfig.get());
  // A three-step minigun spins up first: no round, no sound, no shot before its shoot loop.
  if (!(isShoot3Steps && miniGun && handStatus != TwoHandStatus::ShootIdle)) {
    GunSounds::GunShoot(this);
    hm::ClipPlayer* shake = CameraAnimationShake.Get();
    if (shake && !shake->isPlaying() && camIsPlaying.Get() && camIsPlaying->isPlaying() && isStartShooting) {
      PlayCamAnimationLoop("AnimCamShot");
    }
    PlayFireEffect(gunLoader ? gunLoader->FlashEffect : std::string());
    DescreaseBullet();
    fireEventStarted = true;
  }
  // This is read after DescreaseBullet, which may already have refilled the clip under the
  // NeverReload boost. If the last round has gone and stock remains, the reload replaces the shoot
  // animation; with no stock the code falls through and the last shot is animated normally.
  if (curBullet() == 0 && StockHasRounds()) {
    CheckAndReload();
    return;
  }
  // The first shot enters ShootStart, except on a minigun that is already shooting, which goes on
  // in its loop. Later shots request a state only for three-step guns: ShootStart until
  // isStartShooting is set, ShootIdle after that.
  if (isFirstTime) {
    if (isStartShooting && miniGun) {
      SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootIdle));
    } else {
      SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootStart));
      GunSounds::GunShootStart(this);
    }
  } else if (isShoot3Steps) {
    if (isStartShooting) {
      SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootIdle));
    } else {
      SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootStart));
      GunSounds::GunShootStart(this);
    }
  }
}

// The reload check runs first, so if it moves handStatus out of the shooting states, the ShootEnd
// step below is skipped. Guns without three steps have no wind-down here and only get the reload
// check.
void GunController::StopShotting() {
  CheckAndReload();
  if (isShoot3Steps && (handStatus == TwoHandStatus::ShootStart || handStatus == TwoHandStatus::ShootIdle)) {
    isShootStartDone = isStartShooting = false;
    SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootEnd));
    GunSounds::GunShootEnd(this);
  }
}

// Plays the camera animation and the flash of a shot without spending a round, changing the hand
// state or rolling damage, then reports that it is done.
void GunController::SimulateFire() {
  if (CameraAnim* cam = camIsPlaying.Get()) cam->PlayAnim(CameraAnim::phatTest);
  PlayFireEffect(gunLoader ? gunLoader->FlashEffect : std::string());
  PlayerServices::Current().SimulateFireDoneEvent();
}

// Rolls the critical hit once per call and leaves the roll in percentRandom and the final damage
// in damageOverHeat, so a second call for the same hit would overwrite both with a new roll.
int32_t GunController::GetDamage(bool& isCrit) {
  isCrit = false;
  HSystem* sys = HSystem::instance();
  const int32_t r = sys ? sys->random.Next(0, 100) : 0;
  percentRandom = r;
  int32_t result = damage;
  // The comparison is strict: with fatalPercent 30 a roll of 29 is critical and a roll of 30 is
  // not. At fatalPercent 0 the lowest roll, 0, still fails.
  if (fatalPercent > static_cast<float>(r)) {
    isCrit = true;
    // Doubling as unsigned keeps an overflow defined, where signed overflow would not be:
    // 1500000000 becomes 3000000000, which is stored as -1294967296.
    result = static_cast<int32_t>(2u * static_cast<uint32_t>(damage));  // wraps like the design's int
  }
  damageOverHeat = result;
  return result;
}

// The rates come from GetCurEquipedGun(0), not from gunConfig, and without that row no hit kills
// instantly. Every part other than the head uses the body rate.
bool GunController::IsForcedDead(ZombiePart part) const {
  HSystem* sys = HSystem::instance();
  const auto row = sys ? sys->GetCurEquipedGun(0) : nullptr;
  if (!row) return false;
  // The upper bound is exclusive, so r is 1 to 100 and is compared as 0.01 to 1.00. A rate of 0.05
  // passes for rolls 1 to 5, a rate of 0 never passes and a rate of 1 always does.
  const int r = hm::Random::Engine().Range(1, 101);
  const float rate = part == ZombiePart::Head ? row->instantKillOnHeadRate : row->instantKillOnBodyRate;
  return rate >= static_cast<float>(r) / 100.0f;
}

// Three layers are decided separately: the muzzle light and shock wave pulse on high devices, the
// scene flash on anything above low, and the gun's own particles on all levels. A PvP battle shows
// none of them from here.
void GunController::PlayFireEffect(const std::string& flashEffect) {
  const HSystem* sys = HSystem::instance();
  if (sys && sys->isInPvpBattle()) return;
  const auto level = DeviceInfo::instance().performanceLevel;
  const bool crossbow = gunConfig && gunConfig->gunType == static_cast<uint8_t>(GunType::Crossbow);
  if (level == DeviceInfo::PerformanceLevel::High) {
    if (hm::Light* light = lightEffect.Get()) {
      light->SetEnabled(!crossbow);
      lightDuration = 0.02f;
    }
    // The shock wave bends the picture where the device can afford the pass.
    if (gunConfig && gunConfig->gunType == static_cast<uint8_t>(GunType::ShockWave)) {
      BattleDevServices::Current().ShockWavePulse(*world());
    }
  }
  // The scene's flash answers every shot but the crossbow's, where the device can afford it.
  if (level != DeviceInfo::PerformanceLevel::Low && !crossbow) {
    if (hm::SceneObject* scene = enviromentFlashEF.Get()) {
      // A skin with several flash colours lights each shot in one of them.
      if (skinFlashColors.size() >= 2) {
        TintFlash(skinFlashColors[static_cast<std::size_t>(
            hm::Random::Engine().Range(0, static_cast<int>(skinFlashColors.size())))]);
      }
      if (auto* flash = scene->GetComponent<hm::ParticleSystem>()) flash->Play();
    }
  }
  // This return comes after the light and the scene flash, so "none" or a skin's burst suppresses
  // only the gun's own particles.
  if (flashEffect == "none" || skinBurstReplacesFlash) return;
  // Index 0 is the fallback: "ef1" and any name not listed below play the first effect.
  std::size_t index = 0;
  if (flashEffect == "ef2") index = 1;
  else if (flashEffect == "ef3") index = 2;
  else if (flashEffect == "ef4") index = 3;
  // A gun may have fewer effects than the name asks for; "ef3" with two entries plays nothing.
  if (index < effectFire.size()) {
    if (hm::ParticleSystem* ps = effectFire[index].Get()) ps->Play();
  }
}

// --- spread ---

void GunController::UpdateAccuracy() {
  // curAccuracy is a percentage of maxRadius, and a higher value means a wider spread: maxRadius
  // 40 at curAccuracy 25 gives a radius of 10. The tweens below call this on each update so that
  // the HUD follows the value.
  curRadius = maxRadius * curAccuracy / 100.0f;
  PlayerServices::Current().UpdateTaget();
}

// Despite the name, this raises curAccuracy and so widens the spread by one step. An empty range
// or a non-positive alphaUpRadius leaves the spread fixed.
void GunController::DescreaseAccuracy() {
  if (maxAccuracy - minAccuracy < 1 || alphaUpRadius <= 0.0f) return;
  // The running tween must go first, or a recovery still under way would write curAccuracy against
  // the new one. The new tween starts from wherever the old one stopped.
  accuracyTweener.Kill();
  const int32_t range = maxAccuracy - minAccuracy;
  // The division rounds up so that maxChangeAccuracy full steps always reach the maximum. A range
  // of 100 with 3 steps gives (100 + 2) / 3 = 34, so the targets from 0 are 34, 68 and then 100,
  // capped by the min below.
  const int32_t step = (range + maxChangeAccuracy - 1) / std::max(1, maxChangeAccuracy);
  const float target = std::min(curAccuracy + static_cast<float>(step), static_cast<float>(maxAccuracy));
  needUpdateAccuracy = true;
  if (target == curAccuracy) return;
  const float seconds = 100.0f / (alphaUpRadius * static_cast<float>(maxChangeAccuracy));
  accuracyTweener = hm::Tweens::To([this] { return curAccuracy; }, [this](float v) { curAccuracy = v; }, target, seconds)
                        .SetEase(hm::Ease::Linear)
                        .SetTarget(this)
                        .OnUpdate([this] { UpdateAccuracy(); });
  timeUpdateAccuracy = hm::Clock::UtcTicks();
}

// The opposite of DescreaseAccuracy: it brings curAccuracy back down to minAccuracy in a single
// tween. At the minimum already, it returns without touching anything.
void GunController::IncreaseAccuracy() {
  if (maxAccuracy - minAccuracy < 1 || curAccuracy == static_cast<float>(minAccuracy)) return;
  if (alphaDownRadius <= 0.0f) {
    // The recovery would never end; the spread stays where it is.
    if (!warnedNoRecovery_) hm::LogWarning("gun " + std::to_string(gunID) + ": alphaDownRadius 0, no spread recovery");
    warnedNoRecovery_ = true;
    return;
  }
  accuracyTweener.Kill();
  // Scaling the time by the remaining share keeps the recovery speed constant. With a range of 0
  // to 100 and alphaDownRadius 200, a full recovery takes 0.5 s and one from 50 takes 0.25 s.
  const float share = (curAccuracy - static_cast<float>(minAccuracy)) / static_cast<float>(maxAccuracy - minAccuracy);
  const float seconds = 100.0f / alphaDownRadius * share;
  accuracyTweener = hm::Tweens::To([this] { return curAccuracy; }, [this](float v) { curAccuracy = v; },
                                   static_cast<float>(minAccuracy), seconds)
                        .SetEase(hm::Ease::Linear)
                        .SetTarget(this)
                        .OnUpdate([this] { UpdateAccuracy(); });
}

// Widens the spread by movement: deltaDist is added directly as percentage points, so 95 plus 10
// is capped at a maximum of 100. When the target equals the current value, a running tween is left
// alone.
void GunController::DescreaseAccuracyMoving(float deltaDist) {
  if (maxAccuracy - minAccuracy < 1 || alphaUpRadius <= 0.0f) return;
  const float target = std::min(curAccuracy + deltaDist, static_cast<float>(maxAccuracy));
  if (target == curAccuracy) return;
  accuracyTweener.Kill();
  const float seconds = 100.0f / (alphaUpRadius * static_cast<float>(maxChangeAccuracy));
  accuracyTweener = hm::Tweens::To([this] { return curAccuracy; }, [this](float v) { curAccuracy = v; }, target, seconds)
                        .SetEase(hm::Ease::Linear)
                        .SetTarget(this)
                        .OnUpdate([this] { UpdateAccuracy(); });
  needUpdateAccuracy = true;
  timeUpdateAccuracy = hm::Clock::UtcTicks();
}

// --- clip ---

int32_t GunController::curBullet() const {
  // A weapon with no entry yet reads as an empty clip. find is used because operator[] would
  // insert an entry and cannot be used in a const method.
  const auto it = dicCurBullet.find(gunID);
  return it == dicCurBullet.end() ? 0 : it->second;
}

// Clip changes in this code go through this setter, because it also raises isChangeBulletNum;
// writing dicCurBullet directly would leave that flag down. The flag is raised even when the value
// stays the same.
void GunController::curBullet(int32_t value) {
  dicCurBullet[gunID] = value;
  isChangeBulletNum = true;
}

bool GunController::StockHasRounds() const {
  const HSystem* sys = HSystem::instance();
  return sys && sys->GetCurBulletGun(gunID) > 0;
}

// Returns the new clip count without storing it; the caller has to pass it to curBullet(value).
// Without an HSystem the answer is a full clip.
int32_t GunController::Refill() const {
  const HSystem* sys = HSystem::instance();
  return sys ? sys->ReloadAmmo(curBullet(), clipSize, gunID) : clipSize;
}

// Only starts a reload. In the animated case the rounds arrive later in OnReloadEnd, while the
// instant mod fills the clip at once. PvP hands the whole job to its own service.
void GunController::DoReload() {
  HSystem* sys = HSystem::instance();
  if (isEndBattle) return;
  if (sys && sys->missiontype == MissionType::CrossbowEventTrialBullseye && ArrowShopState::isShowing) return;
  if (sys && sys->isInPvpBattle()) {
    BattlePvPServices::Current().LocalReload();
    return;
  }
  if (handStatus == TwoHandStatus::Reloading) return;
  PlayerServices& hud = PlayerServices::Current();
  if (hud.IsActiveMod(PlayerCounts::ModInstantReload)) {
    ReloadWithoutAnim();
    return;
  }
  if (StockHasRounds()) {
    using S = TwoHandStatus;
    // Only the idle, shooting and zoomed-in states may be interrupted by a reload. In any other
    // state the request is dropped without a sound or a quest count.
    if (handStatus != S::Idle && handStatus != S::ShootStart && handStatus != S::ShootIdle &&
        handStatus != S::ShootEnd && handStatus != S::SniperZoomIn) {
      return;
    }
    // A zoomed gun has to leave the zoom first, so the zoom-out is requested instead of the reload
    // and isZoomReload records that a reload is pending.
    if (isZoomIn) {
      SetStatusAndPlayAni(SetStatusEvent(S::SniperZoomOut));
      isZoomReload = true;
    } else {
      SetStatusAndPlayAni(SetStatusEvent(S::Reloading));
    }
    soundReload = GunSounds::GunReload(this);
    hud.CountQuest(PlayerCounts::QuestReload, 1);
    if (Gameplay* battle = Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr) {
      // The kill count must be reported before it is reset, since the achievement is about kills
      // made between two reloads.
      hud.CheckAchievement(PlayerCounts::AchievementKillZBSeriesNoReload, battle->CountZBDeadAtOneReload);
      battle->CountZBDeadAtOneReload = 0;
    }
    return;
  }
  // Reached only when the stock is empty. The empty-gun sound is held back while the in-game menu
  // or a soft pause is on.
  const bool paused = sys && (sys->gameCurState() == GameState::GAME_STATE_IGM || sys->isSoftPauseGame);
  if (!paused) GunSounds::GunEmptyReload(this);
}

// Does nothing unless the clip is empty and stock remains, so it can be called after any shot or
// trigger release.
void GunController::CheckAndReload() {
  if (curBullet() > 0 || !StockHasRounds()) return;
  if (BoostOn(BoostItems::NeverReload)) {
    curBullet(Refill());
    return;
  }
  // DoReload ignores calls made while already reloading, so a routine waits for that state to end.
  // The handle check keeps it to one waiting routine.
  if (handStatus == TwoHandStatus::Reloading) {
    if (!retryReload_) retryReload_ = StartRoutine(RetryReload());
    return;
  }
  DoReload();
}

hm::Routine GunController::RetryReload() {
  for (;;) {
    co_await hm::WaitSeconds(0.1);
    // Polls every 0.1 s. If the running reload filled the clip or the stock ran out, there is
    // nothing left to do; if the hands left Reloading with the clip still empty, for instance
    // after an interruption, a new reload is requested.
    if (curBullet() > 0 || !StockHasRounds()) break;
    if (handStatus != TwoHandStatus::Reloading) {
      DoReload();
      break;
    }
  }
  // Clearing the handle is what allows CheckAndReload to start another retry later.
  retryReload_ = {};
}

// Fills the clip first and then goes straight to ShootStart, so the hands never pass through
// Reloading and no end event is needed to deliver the rounds.
void GunController::ReloadWithoutAnim() {
  curBullet(Refill());
  SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::ShootStart));
  GunSounds::GunShootStart(this);
}

void GunController::OnReloadEnd() {
  const HSystem* sys = HSystem::instance();
  // With NoLimitBullet or in a Trial mission the clip is set to full size without asking
  // ReloadAmmo; otherwise the stock decides how many rounds come back.
  if (BoostOn(BoostItems::NoLimitBullet) || (sys && sys->missiontype == MissionType::Trial)) curBullet(clipSize);
  else curBullet(Refill());
  PlayerServices& hud = PlayerServices::Current();
  hud.ShowTargetPanel(0);
  hud.SetActiveBtnReloadEffect(false);
}

void GunController::DescreaseBullet() {
  PlayerServices& hud = PlayerServices::Current();
  // An empty clip stays at 0 and counts nothing, so the achievement, the quest and shotsByGun
  // include only rounds actually fired.
  if (curBullet() > 0) {
    curBullet(curBullet() - 1);
    hud.CountAchievement(PlayerCounts::AchievementShotBullet, 1);
    hud.CountQuest(PlayerCounts::QuestLordOfWard, 1);
    ++shotsByGun[gunID];
  }
  const HSystem* sys = HSystem::instance();
  // The bullseye trial returns before the NeverReload refill below, so that boost does not refill
  // here. Its last arrow starts the shop countdown instead.
  if (sys && sys->missiontype == MissionType::CrossbowEventTrialBullseye) {
    if (curBullet() == 0) StartRoutine(ShowBuyMoreArrow(2.0f));
    return;
  }
  if (curBullet() == 0 && BoostOn(BoostItems::NeverReload)) {
    curBullet(BoostOn(BoostItems::NoLimitBullet) ? clipSize : Refill());
  }
}

hm::Routine GunController::ShowBuyMoreArrow(float delay) {
  // Set before the wait so that DoReload already refuses in this mission during the delay.
  ArrowShopState::isShowing = true;
  co_await hm::WaitSeconds(delay);
  const HSystem* sys = HSystem::instance();
  // The stock is read again after the delay, as arrows may have been added meanwhile. A non-zero
  // entry lowers the flag and lets reloads through; a zero or absent entry opens the shop with the
  // flag still up.
  const int32_t* stock = sys ? sys->userData.ammoInventory.find(gunID) : nullptr;
  if (stock && *stock != 0) ArrowShopState::isShowing = false;
  else PlayerServices::Current().ShowArrowShop();
}

// Gives the rounds left in the clips of all weapons in dicCurBullet back to the stock. The clips
// are not emptied here, so each call adds the same rounds again.
void GunController::ReAddBullet() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  for (const auto& [id, rounds] : dicCurBullet) sys->AddBulletGun(id, rounds);
}

// --- loading a weapon into the hands ---

hm::ClipPlayer* GunController::FreshPlayer(hm::SceneObject& object, const GunLoader::AnimMap& clips) {
  // The player is replaced rather than reused, so clips of the previous weapon with the same names
  // cannot be found on it.
  if (auto* old = object.GetComponent<hm::ClipPlayer>()) {
    old->Stop();
    hm::Destroy(old);
  }
  auto* player = object.AddComponent<hm::ClipPlayer>();
  player->playAutomatically = false;
  for (const auto& [name, data] : clips) {
    if (!data.clip) continue;
    // Clips are registered under their own name, not under the map key, and the play methods look
    // them up by that name. A null clip is skipped above and later shows up as a missing one.
    if (hm::ClipState* st = player->AddClip(data.clip, data.clip->name())) {
      st->SetWrapMode(data.wrapMode);
      st->SetLayer(data.layer);
    }
  }
  return player;
}

// Takes a weapon that already has a loader, makes it current and rebuilds the hand, gun and
// grenade players from its clips. An id without a loader leaves the present gun in place.
void GunController::LoadGun(int32_t idGun) {
  const auto it = gunLoaderdic.find(idGun);
  if (it == gunLoaderdic.end()) return;
  gunLoader = it->second.get();
  isShoot3Steps = gunLoader->isShoot3Steps;
  gunLoader->ShowGun();
  gunModelChild = gunLoader->gunModel;
  hm::SceneObject* model = gunModelChild.Get();
  hm::SceneObject* mount = idGun == kLeftMountGunId ? gunModelL.Get() : gunModel.Get();
  if (model && mount) {
    // Parenting without keeping the world pose and then resetting the local one puts the model
    // exactly on its mount, whatever transform it had before.
    model->transform()->SetParent(mount->transform(), false);
    model->transform()->SetLocalPosition({});
    model->transform()->SetLocalRotation(hm::Quaternion::Identity());
    model->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  SetHandPose(false);
  rings = model ? model->GetComponentInChildren<EF_GunSoundRing_01>(true) : nullptr;
  if (model && gunLoader->gunAnim) {
    gunAnimation = FreshPlayer(*model, *gunLoader->gunAnim);
    gunAnimation->Sample();
    gunAnimation->Play("GunIdle");
  }
  if (hm::SceneObject* hand = handModel.Get(); hand && gunLoader->handAnim) {
    handAnimation = FreshPlayer(*hand, *gunLoader->handAnim);
    handAnimation->Sample();
    handAnimation->Play("HandIdle");
  }
  // The camera's player is shared by the weapons, so clips are only added to it and not rebuilt as
  // for the hands and the gun.
  if (hm::ClipPlayer* shake = CameraAnimationShake.Get(); shake && gunLoader->camAnim) {
    for (const auto& [name, data] : *gunLoader->camAnim) {
      if (data.clip) shake->AddClip(data.clip, data.clip->name());
    }
  }
  if (hm::SceneObject* grenade = grenadeModel.Get(); grenade && gunLoader->grenadeAnim) {
    grenadeAnimation = FreshPlayer(*grenade, *gunLoader->grenadeAnim);
  }
  PlayerServices::Current().SetHeadHitPercents(AUTO_AIMHITHEAD_RATE, FLAME_HITSHOT_PERCENT);
}

// --- play family ---

namespace {

// Lists the clips that run at fireAnimSpeed. The ShootEnd clips are not among them and play at
// normal speed.
bool IsShootClip(const std::string& n) {
  return n == "HandShootStart" || n == "HandShootIdle" || n == "GunShootStart" || n == "GunShootIdle" ||
         n == "AnimCamShotStart" || n == "AnimCamShot";
}
bool IsReloadClip(const std::string& n) { return n == "HandReload" || n == "GunReload"; }

}  // namespace

// Keeps the state machine moving when a weapon lacks a hand clip: the name is mapped back to its
// animation index and the end event is raised by hand. Unknown names and looping clips are left
// out, as a loop has no end to wait for.
void GunController::MissingHandClip(const std::string& name) {
  int32_t idx = -1;
  for (int32_t i = 0; i <= kLastHandAnimIdx; ++i) {
    if (GunAnimIdxName(i) == name) idx = i;
  }
  if (idx < 0 || GunAnimWrapMode(idx) == hm::WrapMode::Loop) return;
  // Without its clip the status would wait for ever: the end comes on the next frame instead.
  hm::LogWarning("gun " + std::to_string(gunID) + ": no hand clip " + name + "; ending it next frame");
  StartRoutine(NextFrameEnd(idx));
}

hm::Routine GunController::NextFrameEnd(int32_t animIdx) {
  // The wait keeps EndHandAnimationEvt from running inside the play call that found the clip
  // missing.
  co_await hm::NextFrame{};
  EndHandAnimationEvt(animIdx);
}

float GunController::SpeedOf(const std::string& name) const {
  if (IsShootClip(name)) return fireAnimSpeed;
  return IsReloadClip(name) ? reloadAnimSpeed : 1.0f;
}

bool GunController::PlayOnce(hm::ClipPlayer* p, const std::string& name, std::string_view upClip) {
  hm::ClipState* st = p ? p->GetState(name) : nullptr;
  if (!st) return false;
  st->SetSpeed(SpeedOf(name));
  st->SetWrapMode(hm::WrapMode::Default);
  // The bring-up clip cuts in without a blend, so nothing of the earlier pose shows through.
  if (name == upClip) {
    p->Stop();
    p->Play(name, hm::PlayMode::StopAll);
    return true;
  }
  // A clip that is still playing is not rewound; a repeated request lets it run on.
  if (!p->IsPlaying(name)) st->SetTime(0.0f);
  p->CrossFade(name, 0.1f, hm::PlayMode::StopSameLayer);
  return true;
}

bool GunController::PlayLoop(hm::ClipPlayer* p, const std::string& name, std::string_view upClip, float fade) {
  hm::ClipState* st = p ? p->GetState(name) : nullptr;
  if (!st) return false;
  st->SetWrapMode(hm::WrapMode::Loop);
  st->SetSpeed(SpeedOf(name));
  // Out of the bring-up clip the loop takes over quickly.
  if (!upClip.empty() && p->IsPlaying(upClip)) fade = 0.03f;
  // Half the length keeps the fade inside a short clip: 0.12 s of clip fades in 0.06 s, while 0.5
  // s gets the usual 0.1 s.
  if (fade < 0.0f) fade = st->length() > 0.2f ? 0.1f : st->length() / 2.0f;
  p->CrossFade(name, fade, hm::PlayMode::StopSameLayer);
  return true;
}

// A running CameraAnim takes precedence: while it plays, the shake clips below are not started.
bool GunController::CameraBusy() const { return camIsPlaying.Get() && camIsPlaying->isPlaying(); }

void GunController::PlayHandAnimation(const std::string& name) {
  if (!PlayOnce(handAnimation.Get(), name, "HandChangeGunUp")) MissingHandClip(name);
}

// The result is dropped on purpose of the state logic: hand clips alone end a status, so a missing
// gun clip needs no substitute.
void GunController::PlayGunAnimation(const std::string& name) { PlayOnce(gunAnimation.Get(), name, "GunChangeGunUp"); }

void GunController::PlayCamAnimation(const std::string& name) {
  hm::ClipPlayer* p = CameraAnimationShake.Get();
  hm::ClipState* st = p && !CameraBusy() ? p->GetState(name) : nullptr;
  if (!st) return;
  st->SetSpeed(SpeedOf(name));
  st->SetWrapMode(hm::WrapMode::Default);
  // Unlike PlayOnce, this rewinds every time, so each request restarts the shake from its first
  // frame.
  st->SetTime(0.0f);
  p->CrossFade(name, st->length() > 0.2f ? 0.2f : 0.05f, hm::PlayMode::StopSameLayer);
}

void GunController::PlayHandAnimationLoop(const std::string& name) {
  if (!PlayLoop(handAnimation.Get(), name, "HandChangeGunUp", 0.1f)) MissingHandClip(name);
}

void GunController::PlayGunAnimationLoop(const std::string& name) {
  // The reload loop has a fixed 0.1 s fade; the other gun loops pass -1 and let PlayLoop choose by
  // clip length.
  PlayLoop(gunAnimation.Get(), name, "GunChangeGunUp", name == "GunReload" ? 0.1f : -1.0f);
}

void GunController::PlayCamAnimationLoop(const std::string& name) {
  hm::ClipPlayer* p = CameraAnimationShake.Get();
  hm::ClipState* st = p && !CameraBusy() ? p->GetState(name) : nullptr;
  if (!st) return;
  // The empty upClip disables the bring-up shortcut, so the fade chosen here is used as it is: 0.2
  // s, or 0.05 s for a 0.1 s clip.
  PlayLoop(p, name, "", st->length() > 0.2f ? 0.2f : st->length() / 2.0f);
}

// Sets neither speed nor wrap mode, so the clip keeps the wrap mode FreshPlayer gave it. A missing
// player or clip is ignored.
void GunController::PlayGrenadeAnimation(const std::string& name) {
  hm::ClipPlayer* p = grenadeAnimation.Get();
  if (!p || !p->GetState(name)) return;
  p->CrossFade(name, 0.05f);
}

}  // namespace VIrizuzu
