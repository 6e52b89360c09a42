/*
 * Keeps the player's health, mana and state, and turns hits into damage, screen effects and camera
 * clips. Init places the player and resets the counters; Update then turns the view, ticks
 * abilities, advances the state and regenerates. BeHit takes damage through the armour into curHP
 * and ends either in PlayerDead or in a reaction picked by zombie kind. Revive refills health and
 * enters BeginImmortal, which Update turns into a timed Immortal, or into Move during a walk. The
 * health and mana setters also raise isChangeHP or isChangeMP, so a write straight to a field goes
 * unannounced.
 */
#include "game/battle/player/PlayerController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/battle/abilities/Drone.h"
#include "game/battle/abilities/SpAb.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/gun/GunSounds.h"
#include "game/battle/player/ArmorController.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerBehit.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigZombie.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/zombies/ZombieStateManager.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {
namespace {

using A = AnimAttackType;
using M = ZombieModel;

Gameplay* Battle() { return Gameplay::IsInstanceValid() ? Gameplay::instance() : nullptr; }

}  // namespace

// Defined here because the header only forward-declares the ability types held by unique_ptr, and
// destroying them needs the complete types.
PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "gun", ctx, gun);
  hm::ReadRef(props, "armor", ctx, armor);
  hm::ReadRef(props, "cameraAnim", ctx, cameraAnim);
  hm::ReadRef(props, "hand", ctx, hand);
  hm::ReadRef(props, "mainCamera", ctx, mainCamera);
  hm::ReadRef(props, "indicator", ctx, indicator);
  hm::ReadRef(props, "grenadesPos", ctx, grenadesPos);
  hm::ReadRef(props, "lightningShow", ctx, lightningShow);
  grenadesPrefab = props.value("grenadesPrefab", grenadesPrefab);
  strExplosionMiniGrenades = props.value("strExplosionMiniGrenades", strExplosionMiniGrenades);
  timeImmortal = props.value("timeImmortal", timeImmortal);
}

void PlayerController::Awake() {
  if (!gun.Get()) gun = sceneObject()->GetComponentInChildren<GunController>(true);
  if (!mainCamera.Get()) mainCamera = hm::Camera::main();
  destinationRot = transform()->localRotation();
  // Scales that make the curved look laws meet the linear one at a delta of blX0. With 10, the
  // quadratic law's scale is 0.1, so a delta of 10 gives 10 * 10 * 0.1 = 10. blX0 must not be
  // zero, as it is divided by.
  const float bl = std::abs(blX0);
  smoothConst = {std::pow(bl, -0.5f), 1.0f / bl, std::pow(bl, -0.75f)};
  CreateAbilities();
}

// --- health properties ---

void PlayerController::maxHP(int32_t v) {
  _maxHP = v;
  isChangeHP = true;
}
void PlayerController::curHP(int32_t v) {
  _curHP = v;
  isChangeHP = true;
}
void PlayerController::regHP(int32_t v) {
  _regHP = v;
  isChangeHP = true;
}
void PlayerController::maxMP(int32_t v) {
  _maxMP = v;
  isChangeMP = true;
}
void PlayerController::curMP(int32_t v) {
  _curMP = v;
  isChangeMP = true;
}
void PlayerController::regMP(int32_t v) {
  _regMP = v;
  isChangeMP = true;
}

// --- set-up ---

void PlayerController::Init() {
  // Placement comes before destinationRot is read below, since it rotates the player; in the other
  // order the view would turn back to the old heading.
  PlaceAtPosition();
  level = 1;
  curXP = 0;
  name = "NotNameJet";
  RefreshHpAndMp();
  if (GunController* g = gun.Get()) g->Init(DataPlayerDefault::Default_SlotEqui1, true);
  if (ArmorController* a = armor.Get()) a->Init();
  regTimeCounter = hm::Clock::UtcTicks();
  dameTake = 0;
  pow = powed = false;
  canBeRotated = true;
  destinationRot = transform()->localRotation();
  PlayerServices::Current().ClearDailyQuestFlags();
  FindPointStandOnScene();
  SetUpDrone();
}

// Applies the scene's position row: yaw and pitch limits, heading and floor point. In PvP, or
// without a row, the transform and the limits keep their earlier values.
void PlayerController::PlaceAtPosition() {
  HSystem* sys = HSystem::instance();
  if (!sys || sys->isInPvpBattle()) return;
  const auto table = ConfigManager::instance().configPlayerPos();
  newpos = table ? table->GetConfigBySceneId(static_cast<uint16_t>(sys->curSceneID), sys->GetPlayerPosIndex())
                 : nullptr;
  if (!newpos) {
    // The scene's own placement of the player stands.
    hm::LogWarning("no player position for scene " + std::to_string(static_cast<int>(sys->curSceneID)) +
                   "; the scene's placement is kept");
    return;
  }
  minimumX = newpos->RotateMinX;
  maximumX = newpos->RotateMaxX;
  minimumY = newpos->RotateMinY;
  maximumY = newpos->RotateMaxY;
  transform()->SetRotation(hm::Quaternion::Euler({0.0f, newpos->PlayerY, 0.0f}));
  PlayerRotationDefaltY = newpos->PlayerY;
  zombierandominradius = newpos->Random == 1;
  // The rows give the floor point; the player object carries the eyes.
  transform()->SetPosition(newpos->position() + hm::Vector3{0.0f, TargetPositionZombie::kEyeHeight, 0.0f});
}

// maxHP is set first because curHP copies it. regHP drops to 0, so health does not regenerate
// until something raises it, while mana restarts at 25 whatever maxMP is.
void PlayerController::RefreshHpAndMp() {
  maxHP(TotalSkillHP());
  curHP(maxHP());
  regHP(0);
  isChangeHP = isChangeMP = true;
  curMP(25);
  powed = false;
}

// Capped at the maximum: 90 + 20 with a maxHP of 100 gives 100. There is no lower bound and no
// death check.
void PlayerController::PlusHeath(int32_t value) { curHP(std::min(maxHP(), curHP() + value)); }

// --- per frame ---

void PlayerController::Update() {
  UpdateTurning();
  UpdateAbilities(static_cast<float>(hm::Time::deltaTime()));
  if (currentPlayerState == ePlayerState::Move) UpdatePlayerPos();
  switch (currentPlayerState) {
    // Left again in the same Update that sees it: the timer is zeroed, so re-entering during
    // Immortal starts the full timeImmortal over. A walking player goes back to Move instead and
    // gets no immortal time here.
    case ePlayerState::BeginImmortal:
      currentTimeImmortal = 0.0f;
      currentPlayerState = isMoving ? ePlayerState::Move : ePlayerState::Immortal;
      break;
    case ePlayerState::Immortal:
      currentTimeImmortal += hm::Time::deltaTime();
      if (currentTimeImmortal >= timeImmortal) currentPlayerState = ePlayerState::Nomal;
      break;
    default:
      break;
  }
  Regenerate();
  if (updatecameradead) TurnDeathCamera();
  if (HSystem* sys = HSystem::instance(); sys && currentPlayerState == ePlayerState::Nomal && !pow) sys->autoPlay().UpdateAutoInBattle();
}

// Ticks on device-clock time, so slow motion does not stretch the wait. The counter restarts at
// now, not one second on: a check at 1.4 s gives a single tick and the next wait begins there.
void PlayerController::Regenerate() {
  const int64_t now = hm::Clock::UtcTicks();
  if (now - regTimeCounter <= 1000 * hm::kTicksPerMillisecond) return;
  if (curHP() < maxHP() && regHP() > 0) curHP(std::min(maxHP(), curHP() + regHP()));
  if (curMP() < maxMP()) curMP(std::min(maxMP(), curMP() + regMP()));
  regTimeCounter = now;
}

// --- being hit ---

void PlayerController::BeHit(int32_t dame, ZombieModel myModel, ZombieBase* attacker, hm::SceneObject* obj) {
  HSystem* sys = HSystem::instance();
  if (sys && ((sys->isUseCheat && sys->isUseCheatPlayerImmortal) || sys->isGameEnded || sys->curSceneID == SceneID::Map)) {
    return;
  }
  if (currentPlayerState == ePlayerState::Immortal) return;
  Gameplay* battle = Battle();
  if (battle) {
    battle->isAttacked = true;
    ++battle->CountPlayerBehit;
  }
  lastzombieattack = attacker;
  // ReduceDame's result is the part the armour takes: a hit of 30 with 12 absorbed costs 18
  // health.
  const int32_t absorbed = armor.Get() ? armor->ReduceDame(dame) : 0;
  const int32_t taken = dame - absorbed;
  dameTake += taken;
  curHP(curHP() - taken);
  PlayerServices& hud = PlayerServices::Current();
  // Lifting health to 1 ahead of the death test is what keeps the tutorial player from dying.
  if (curHP() < 1 && hud.TutorialKeepsPlayerAlive()) curHP(1);
  const bool won = sys && sys->isWin;
  // After a win this branch is skipped and health is put back to 1 below it. A fatal hit returns
  // from here, without the hurt sound, achievement check or on-screen reaction.
  if (curHP() <= 0 && !won) {
    PlayerDead();
    if (!(sys && sys->isWin)) hud.ShowReviveScreen();
    return;
  }
  if (curHP() <= 0) curHP(1);
  hud.CheckAchievement(PlayerCounts::AchievementBehitCount, battle ? battle->CountPlayerBehit : 0);
  GunSounds::PlayerBehit();
  if (attacker) ReactTo(*attacker, obj);
  else ReactWithout(myModel);
}

void PlayerController::Effect(ePlayerBehit side, int32_t anim) {
  if (PlayerBehit* screen = PlayerBehit::Current()) screen->CreateBehitEffect(side, anim);
}

// Picks the reaction by zombie kind, with the side taken from the attacker's position in the
// player's own frame and the attack from its state manager.
void PlayerController::ReactTo(ZombieBase& attacker, hm::SceneObject* obj) {
  const ZombieStateManager* states = attacker.stateManager();
  // Without current animation info attackType is not read and the attack counts as None.
  const A anim = states && states->currentAnimationInfo ? states->attackType : A::None;
  const bool left = transform()->InverseTransformPoint(attacker.transform()->position()).x < 0.0f;
  const int32_t a = static_cast<int32_t>(anim);
  CameraAnim* cam = cameraAnim.Get();
  const auto sideCamera = [&] {
    if (cam) cam->PlayAnim(left ? CameraAnim::BossLeft : CameraAnim::BossRight);
  };
  const ePlayerBehit side = left ? ePlayerBehit::Left : ePlayerBehit::Right;
  const auto crawlOrSide = [&] { Effect(attacker.isCrawl() ? ePlayerBehit::Bottom : side, a); };
  PlayerServices& hud = PlayerServices::Current();
  const auto kind = static_cast<M>(attacker.zombieConfig ? attacker.zombieConfig->zombieType : 0);
  switch (kind) {
    case M::CrawlCeiling: case M::FlyHead:
      Effect(ePlayerBehit::Top, a);
      break;
    case M::Rocky: case M::Chief: case M::Queen: case M::Singer: case M::Sailor:
      sideCamera();
      crawlOrSide();
      break;
    case M::Dog:
      Effect(ePlayerBehit::Bottom, a);
      break;
    case M::Venom:
      hud.BehitVenomOrange(5.0f);
      break;
    case M::Boomer: case M::Scientist:
      hud.BehitVenom(5.0f);
      break;
    case M::Troll:
      if (cam && anim == A::RightHandDown) cam->PlayAnim(CameraAnim::TrollPowAttack);
      else if (cam && (anim == A::RightHandUp || anim == A::Knife1)) cam->PlayAnim(CameraAnim::TrollAttack);
      Effect(ePlayerBehit::Top, static_cast<int32_t>(A::None));
      break;
    case M::Toad:
      hud.BehitToad();
      break;
    case M::Butcher:
      // The butcher's own current attack is read from its state manager.
      sideCamera();
      if (anim == A::Knife1) Effect(ePlayerBehit::Top, static_cast<int32_t>(A::RightHandStick));
      else hud.BehitVenom(5.0f);
      break;
    case M::GiantSnake:
      sideCamera();
      if (obj) hud.BehitVenom(5.0f);
      else Effect(ePlayerBehit::Top, static_cast<int32_t>(A::RightHandStick));
      break;
    default:
      if (anim == A::RightHandStick) sideCamera();
      crawlOrSide();
      break;
  }
}

// With no attacker there is no side to work out, so the effects go to the top and the camera uses
// its centre clip.
void PlayerController::ReactWithout(ZombieModel model) {
  PlayerServices& hud = PlayerServices::Current();
  const int32_t k = static_cast<int32_t>(model);
  switch (model) {
    case M::Rocky: case M::Troll: case M::Chief: case M::Queen: case M::GiantSnake: case M::Singer: case M::Sailor:
      Effect(ePlayerBehit::Top, static_cast<int32_t>(A::None));
      if (CameraAnim* cam = cameraAnim.Get()) cam->PlayAnim(CameraAnim::BossCenter);
      return;
    case M::Venom:
      hud.BehitVenomOrange(5.0f);
      return;
    case M::Boomer: case M::Butcher: case M::Scientist:
      hud.BehitVenom(5.0f);
      return;
    case M::Toad:
      hud.BehitToad();
      return;
    default:
      break;
  }
  // Kinds handled above have already returned; of the rest, only these numbers show an effect, so
  // a new ZombieModel value gets none until it is added.
  if ((k >= 1 && k <= 8) || k == 10 || k == 11 || k == 12) Effect(ePlayerBehit::Top, static_cast<int32_t>(A::None));
}

// --- death and revive ---

void PlayerController::PlayerDead() {
  GunSounds::PlayerDead();
  if (GunController* g = gun.Get()) g->StopShotting();
  currentPlayerState = ePlayerState::Dead;
  curHP(0);
}

void PlayerController::CameraLose() {
  ZombieBase* attacker = lastzombieattack.Get();
  ZombiePartDetectOnHit* head = attacker ? attacker->headPart.Get() : nullptr;
  // With no last attacker, or no head part on it, the lose clip plays at once and there is no
  // turn.
  if (!head) {
    if (CameraAnim* cam = cameraAnim.Get()) cam->PlayAnim(CameraAnim::PlayerLose);
    return;
  }
  if (GunController* g = gun.Get()) g->transform()->SetLocalScale({});
  updatecameradead = true;
  lastzombieattackheadpos = head->transform()->position();
  transform()->LookAt(lastzombieattackheadpos);
  // Starts 3 degrees to one side of the head, which leaves TurnDeathCamera a swing to make; dead
  // on target it would end on its first frame.
  transform()->Rotate({0.0f, hm::Random::Engine().Range(0, 100) < 51 ? -3.0f : 3.0f, 0.0f});
}

// Each frame covers 1.5 times the frame time of the remaining angle: 2.5 percent at 60 frames per
// second, so 3 degrees shrink below 0.25 in about 1.6 seconds. Then the flag is cleared and the
// lose clip plays once.
void PlayerController::TurnDeathCamera() {
  const hm::Vector3 d = lastzombieattackheadpos - transform()->position();
  const hm::Vector3 f = transform()->forward();
  const float lengths = f.Magnitude() * d.Magnitude();
  float angle = 0.0f;
  // Near-zero lengths would make the division meaningless, so the angle stays 0 and the turn ends.
  if (lengths >= 1e-15f) {
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float c = std::clamp(hm::Vector3::Dot(f, d) / lengths, -1.0f, 1.0f);
    angle = std::acos(c) * 180.0f / 3.14159265f;
  }
  if (angle > 0.25f) {
    transform()->SetRotation(hm::Quaternion::Slerp(transform()->rotation(), hm::Quaternion::LookRotation(d),
                                                   hm::Time::deltaTime() * 1.5f));
    return;
  }
  updatecameradead = false;
  if (CameraAnim* cam = cameraAnim.Get()) cam->PlayAnim(CameraAnim::PlayerLose);
}

void PlayerController::CameraBossDead() {
  if (CameraAnim* cam = cameraAnim.Get()) cam->PlayAnim(6);
}

void PlayerController::Revive(bool isUseGrenades) {
  lastAct = LastAction::Revive;
  currentPlayerState = ePlayerState::BeginImmortal;
  RefreshHpAndMp();
  if (isUseGrenades) {
    // Normalized before the height is dropped, so the 4 metres shrink with pitch: looking 60
    // degrees down puts the grenade 2 metres ahead.
    const hm::Vector3 f = transform()->forward().Normalized();
    const hm::Vector3 at = transform()->position();
    UseGrenades({at.x + 4.0f * f.x, at.y, at.z + 4.0f * f.z});
  }
  PlayerServices& hud = PlayerServices::Current();
  hud.CountQuest(PlayerCounts::QuestRestoreLife, 1);
  hud.DisableGrenadeAndAidEffect();
}

void PlayerController::Replay() {
  Init();
  if (PointStandOnScene* grid = pointStandOnScene.Get()) grid->Replay();
}

void PlayerController::UnLoad() {
  // Makes TurningBlocked hold the view still until Init sets the flag again.
  canBeRotated = false;
  if (GunController* g = gun.Get()) g->UnLoad();
}

void PlayerController::Fire(bool isFirstTime) {
  using S = ePlayerState;
  // Dead and walking players do not fire, but the quest flag below is written either way.
  if (currentPlayerState == S::Nomal || currentPlayerState == S::BeginImmortal || currentPlayerState == S::Immortal) {
    if (GunController* g = gun.Get()) g->Fire(isFirstTime);
  }
  PlayerServices::Current().SetDailyQuestFlag(pow);
}

void PlayerController::SimulateFire() {
  if (GunController* g = gun.Get()) g->SimulateFire();
}

}  // namespace VIrizuzu
