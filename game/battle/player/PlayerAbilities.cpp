// The player's rage, special abilities and companion drone.
#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattleQuestReports.h"
#include "game/battle/Gameplay.h"
#include "game/battle/abilities/Drone.h"
#include "game/battle/abilities/SkillEffects.h"
#include "game/battle/abilities/SpAb.h"
#include "game/world/effects/LightningEffect.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ShotCasts.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigGear.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {
namespace {

constexpr float kLightningShowSeconds = 2.0f;
constexpr const char* kLightningBoltPath = "Effects/EF_LightningBolt";

// Holds a Ref rather than a pointer across the wait, since the particle system may be destroyed
// before the time is up.
hm::Routine StopShowAfter(hm::Ref<hm::ParticleSystem> show, float seconds) {
  co_await hm::WaitSeconds{seconds};
  if (hm::ParticleSystem* ps = show.Get()) ps->Stop(true);
}

// Every hit capsule of the living zombies (the cast of an aimed ability looks at all of them).
std::vector<FastCollider*> ZombieColliders() {
  std::vector<FastCollider*> out;
  for (ZombieBase* zombie : LivingZombies()) {
    for (const hm::Ref<FastCollider>& c : zombie->fastColliders) {
      // Inactive capsules are left out, so a part that has been switched off cannot stop an
      // ability.
      if (FastCollider* collider = c.Get(); collider && collider->sceneObject()->activeInHierarchy()) {
        out.push_back(collider);
      }
    }
  }
  return out;
}

}  // namespace

// --- rage ---

void PlayerController::PlayerPow() {
  // `pow` says rage is running, `powed` that it has been used. Both are set before the camera
  // check, so rage starts even when there is no camera to turn grey.
  pow = powed = true;
  hm::Camera* camera = mainCamera.Get();
  if (!camera) return;
  if (!shaderGrayScaleEffect) shaderGrayScaleEffect = hm::Shader::Find(kGrayScaleShader);
  // An effect left from an earlier rage goes first, so two never stack on the camera.
  if (hm::ImageEffect* old = grayScaleEffect.Get()) {
    if (hm::World* world = hm::World::Current()) world->DestroyImmediate(old);
  }
  auto* effect = camera->sceneObject()->AddComponent<hm::ImageEffect>();
  effect->SetShader(shaderGrayScaleEffect);
  effect->SetEnabled(true);
  grayScaleEffect = effect;
}

void PlayerController::PlayerUnPow() {
  pow = false;
  // Only Endless clears the used mark when rage ends; in other missions it stays set.
  if (Gameplay::IsInstanceValid() && Gameplay::instance()->missionType == MissionType::Endless) powed = false;
  dameTake = 0;
  if (hm::ImageEffect* effect = grayScaleEffect.Get()) {
    if (hm::World* world = hm::World::Current()) world->DestroyImmediate(effect);
  }
  grayScaleEffect = nullptr;
  // The target and idle rotations both take the present rotation, so the player does not swing
  // back to a target set during rage.
  destinationRot = destinationRot_Idle = transform()->localRotation();
  isUnstable = false;
  unstableState = UnstableState::Long;
  // The wait before the idle aim becomes unstable starts again in full.
  idleToUnstableDelayTime_Counter = idleToUnstableDelayTime;
  PlayerServices& services = PlayerServices::Current();
  // The daily quest counts a rage only if no shot was reported during it.
  if (!BattleQuestReports::Current().ShotWhileRage()) services.CountDailyQuest(PlayerCounts::DailyNoShootWhileRage, 1);
}

// --- abilities ---

void PlayerController::CreateAbilities() {
  // The first ability stands for the whole set: a second call leaves the existing ones, with their
  // cooldowns, as they are.
  if (spAbFire) return;
  const auto area = [](Skill_Type kind) {
    auto a = std::make_unique<SpAbArea>();
    a->Initialize(kind);
    return a;
  };
  spAbFire = area(Skill_Type::Fire);
  spAbFireSpecal = area(Skill_Type::FireSpecal);
  spAbFireEnvir = area(Skill_Type::FireEnvir);
  spAbFireMiniGrenade = area(Skill_Type::FireMiniGrenade);
  spAbIce = std::make_unique<SpAbIce>();
  spAbIce->Initialize();
  spAbLight = std::make_unique<SpAbLightning>();
  spAbLight->Initialize();
}

void PlayerController::UpdateAbilities(float deltaTime) {
  // The casts give the list one element type, since the abilities are held under different
  // classes.
  for (SpAb* a : {static_cast<SpAb*>(spAbFire.get()), static_cast<SpAb*>(spAbFireSpecal.get()),
                  static_cast<SpAb*>(spAbFireEnvir.get()), static_cast<SpAb*>(spAbFireMiniGrenade.get()),
                  static_cast<SpAb*>(spAbIce.get()), static_cast<SpAb*>(spAbLight.get())}) {
    if (a) a->OnUpdate(deltaTime);
  }
}

bool PlayerController::IsReady(const SpAb* spAb) const {
  if (!spAb) return false;
  // A config with zero total damage marks an ability that cannot be used, so it is never ready,
  // whatever its status and the mana.
  const auto& config = spAb->fireSpABConfig();
  return config && config->totalDam != 0 && spAb->status == SpAbStatus::Ready && spAb->isEnoughMana(curMP());
}
bool PlayerController::IsFireSpAbReady() const { return IsReady(spAbFire.get()); }
bool PlayerController::IsFireEnvirSpAbReady() const { return IsReady(spAbFireEnvir.get()); }
bool PlayerController::IsNovaSpAbReady() const { return IsReady(spAbIce.get()); }
bool PlayerController::IsLightningSpAbReady() const { return IsReady(spAbLight.get()); }

// The player's own use of an ability, which needs it ready and affordable. The overload with a
// position skips both checks and leaves the status alone, because there the hit comes from
// something like a grenade.
void PlayerController::UseSpAb(SpAb& spAb) {
  if (spAb.status != SpAbStatus::Ready || !spAb.isEnoughMana(curMP())) return;
  // Set before the effect starts, so a second press finds the ability no longer ready.
  spAb.status = SpAbStatus::Cooldown;
  if (spAb.skilltype == Skill_Type::Fire) {
    if (hm::World* world = hm::World::Current()) {
      hm::SceneObject* holder = world->CreateObject("aaaaaaaaaaaaa");
      // Fire travels first, so a bullet object carries the ability to its target; ice and
      // lightning strike at once below.
      holder->AddComponent<ControlSkillBullet>()->FireSpAb(spAb, *this);
    }
  } else if (spAb.skilltype == Skill_Type::Ice || spAb.skilltype == Skill_Type::Lightning) {
    spAb.OnFirstHit();
  }
  if (SoundManager* sounds = SoundManager::Live()) sounds->SkillShot(spAb.skilltype);
}

void PlayerController::UseFireSpAb() {
  if (spAbFire) UseSpAb(*spAbFire);
}
void PlayerController::UseFireEnvirSpAb() {
  if (spAbFireEnvir) UseSpAb(*spAbFireEnvir);
}
void PlayerController::UseNovaSpAb() {
  if (spAbIce) UseSpAb(*spAbIce);
}
void PlayerController::UseLightningSpAb() {
  if (spAbLight) UseSpAb(*spAbLight);
}

void PlayerController::UseSpAb(SpAb& spAb, hm::Vector3 pos) {
  // The window in which the kills of one ability count as one multi-kill.
  if (MainUIEvent* hud = BattleHud()) {
    const int64_t frame = hm::Time::frameCount();
    // A hit inside the window extends it by 2 frames, and a later one opens a new window and
    // clears the count. A hit at frame 100 sets the limit to 102, one at 101 moves it to 104, and
    // one at 104 starts afresh.
    if (frame < hud->countFrameCheckSkill) {
      hud->countFrameCheckSkill += 2;
    } else {
      hud->countFrameCheckSkill = frame + 2;
      if (Gameplay::IsInstanceValid()) Gameplay::instance()->countZBDeadAtOneSkill = 0;
    }
  }
  spAb.OnFirstHit(nullptr, pos);
}

namespace {
// Registered once: a second use would otherwise count its quests twice.
template <class Fn>
void FinishOnce(SpAb& spAb, const void* owner, Fn fn) {
  // The handlers are keyed by owner, so this removes only this player's subscription and leaves
  // those of others in place.
  spAb.onfinishedUserSpAb.UnsubscribeAll(owner);
  spAb.onfinishedUserSpAb.Subscribe(owner, std::move(fn));
}
}  // namespace

void PlayerController::UseFireSpAbForGrenades(hm::Vector3 pos) {
  if (!spAbFire) return;
  // The handler is subscribed before the hit, so a finish raised during the hit itself is still
  // counted.
  FinishOnce(*spAbFire, this, [this] { OnfinishedGrenade(); });
  UseSpAb(*spAbFire, pos);
}

void PlayerController::UseFireSpecial(hm::Vector3 pos) {
  if (!spAbFireSpecal) return;
  FinishOnce(*spAbFireSpecal, this, [this] { OnfinishedFireSpecial(); });
  UseSpAb(*spAbFireSpecal, pos);
}

void PlayerController::UseFireEnvirSpAb(hm::Vector3 pos) {
  if (!spAbFireEnvir) return;
  // This goes through PlayCamAnim, so switching off the battle's camera clips silences it too.
  if (CameraAnim* cam = cameraAnim.Get()) cam->PlayAnim(CameraAnim::GrenadesExplosion);
  FinishOnce(*spAbFireEnvir, this, [this] { OnfinishedFireEnvir(); });
  UseSpAb(*spAbFireEnvir, pos);
}

void PlayerController::UseNovaSpAb(hm::Vector3 pos) {
  if (!spAbIce) return;
  FinishOnce(*spAbIce, this, [this] { OnfinishedNova(); });
  UseSpAb(*spAbIce, pos);
}

void PlayerController::UseFireSpAbForMiniGrenades(hm::Vector3 pos) {
  // No finish handler is attached here, so mini grenades do not feed the quest counts the way full
  // grenades do.
  if (spAbFireMiniGrenade) UseSpAb(*spAbFireMiniGrenade, pos);
}

void PlayerController::UseFireSpAb(hm::Vector3 pos) {
  if (spAbFire) UseSpAb(*spAbFire, pos);
}

// Tests one stretch of an ability's flight, zombies first and then the scenery, and returns true
// once something has been hit. The zombie test uses `radiusSkill` as its width, whereas the
// scenery test is a thin ray.
bool PlayerController::UseSpAbCallBack(SpAb& spAb, hm::Vector3 fromPoint, hm::Vector3 toPoint) {
  hm::Vector3 point;
  FastCollider* hit = nullptr;
  if (HUtil::GetFirstColForSkill(transform()->position(), fromPoint, toPoint, ZombieColliders(), radiusSkill, point,
                                 hit) &&
      hit) {
    auto* part = hit->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
    hm::SceneObject* root = part ? part->Root() : nullptr;
    ZombieBase* zombie = root ? root->GetComponent<ZombieBase>() : nullptr;
    // A thrown object's capsule carries no detector; its own hit belongs to the thrown object.
    if (zombie && !zombie->isDead()) spAb.OnFirstHit(zombie->sceneObject(), point);
    // True even when the zombie is dead or the capsule has no detector: the stretch is still
    // blocked, though no hit is dealt here.
    return true;
  }
  const hm::Vector3 line = toPoint - fromPoint;
  const float length = line.Magnitude();
  hm::RaycastHit ray;
  // A stretch of zero length is ruled out before the division that makes the direction. From
  // (0,0,0) to (0,0,5) the ray runs along (0,0,1) for 5 units.
  if (length <= 0.0f || !hm::Physics::Raycast(fromPoint, line / length, ray, length, kSkillRayMask)) return false;
  const auto table = ConfigManager::instance().configSkillSpAbEff();
  // A missing table gives an empty path, which skips the effect but not the hit.
  const std::string path =
      table ? table->GetSkillSpAbEff(static_cast<int>(spAb.skilltype), static_cast<int>(StepSkill::Step3)) : "";
  if (!path.empty() && EffectPoolManager::IsInstanceValid()) {
    if (hm::SceneObject* effect = EffectPoolManager::instance()->SpawnEff(path)) {
      effect->transform()->SetPosition(ray.point);
      // The effect is pooled, so it is handed back after 3 seconds rather than destroyed.
      EffectPoolManager::instance()->DeSpawnEffByTime(effect->transform(), 3.0f);
    }
  }
  // No zombie is passed, so the ability gets only the point where it landed.
  spAb.OnFirstHit(nullptr, ray.point);
  return true;
}

void PlayerController::OnfinishedGrenade() {
  // The count is the number of zombies the ability lists as affected. With three of them, the kill
  // quests and the achievement get 3, while the grenade-use daily gets 1 per finish.
  const auto n = static_cast<int32_t>(spAbFire ? spAbFire->GetListZombieAffected().size() : 0);
  PlayerServices& s = PlayerServices::Current();
  s.CountQuest(PlayerCounts::QuestKillingFreeByGrenades, n);
  s.RaiseQuestProperty(PlayerCounts::PropertyKillZombieConcByGenerades, n);
  s.CountAchievement(PlayerCounts::AchievementGrenadesKill, n);
  s.CountDailyQuest(PlayerCounts::DailyUseGrenade, 1);
  s.CountDailyQuest(PlayerCounts::DailyKillZombieNoHeadshot, n);
}

void PlayerController::OnfinishedFireEnvir() {
  const auto n = static_cast<int32_t>(spAbFireEnvir ? spAbFireEnvir->GetListZombieAffected().size() : 0);
  PlayerServices& s = PlayerServices::Current();
  s.CountQuest(PlayerCounts::QuestKillZombieByDrumExplosed, n);
  // The property carries this one explosion's count, separate from the running total fed above.
  s.RaiseQuestProperty(PlayerCounts::PropertyKillZombieConcByDrumExplosed, n);
  s.CountDailyQuest(PlayerCounts::DailyBurstZombie, n);
  s.CountDailyQuest(PlayerCounts::DailyKillZombieNoHeadshot, n);
}

void PlayerController::OnfinishedNova() {
  const auto n = static_cast<int32_t>(spAbIce ? spAbIce->GetListZombieAffected().size() : 0);
  PlayerServices& s = PlayerServices::Current();
  // Freezing feeds only the freeze quests; unlike the two blasts it adds nothing to the kills
  // without a headshot.
  s.CountQuest(PlayerCounts::QuestFreezeZombie, n);
  s.RaiseQuestProperty(PlayerCounts::PropertyFreezeZombieConc, n);
  s.CountDailyQuest(PlayerCounts::DailyFreezeZombie, n);
}

void PlayerController::PlayLightingShow() {
  hm::ParticleSystem* show = lightningShow.Get();
  if (!show) return;
  show->Play(true);
  // Play returns at once, so the routine ends the show later.
  StartRoutine(StopShowAfter(lightningShow, kLightningShowSeconds));
}

void PlayerController::LightningBolt(hm::Vector3 from, hm::Vector3 to) {
  if (!EffectPoolManager::IsInstanceValid()) return;
  hm::SceneObject* bolt = EffectPoolManager::instance()->SpawnEff(kLightningBoltPath);
  if (!bolt) return;
  // Placed at the start point before the effect is told to run from there to the target.
  bolt->transform()->SetPosition(from);
  if (auto* effect = bolt->GetComponent<LighttingEffect>()) effect->StartAction(from, to);
}

// --- the companion drone ---

void PlayerController::SetUpDrone() {
  HSystem* sys = HSystem::instance();
  // A PvP battle gets no drone, and neither does a player whose choice has no positive id.
  if (!sys || sys->isInPvpBattle()) return;
  const PlayerServices::DroneChoice choice = PlayerServices::Current().BattleDrone();
  if (choice.id > 0) CallDrone(choice.id, choice.level);
}

void PlayerController::CallDrone(int32_t droneid, int32_t droneLevel) {
  // One drone at a time: while the current one lives, further calls change nothing, even with
  // another id or level.
  if (drone.Get()) return;
  ConfigManager& tables = ConfigManager::instance();
  const auto data = tables.configDroneData();
  // The drone's data row supplies the prefab to build; its stats come from a separate mod row
  // below.
  const auto row = data ? data->GetDroneDataConfigById(droneid) : nullptr;
  if (!row) {
    hm::LogWarning("no drone data row for drone " + std::to_string(droneid));
    return;
  }
  const auto tpl = EffectPoolManager::LoadGameObject(row->battlePrefabPath);
  hm::World* world = hm::World::Current();
  if (!tpl || !world) {
    hm::LogWarning("drone template missing: " + row->battlePrefabPath);
    return;
  }
  hm::SceneObject* obj = tpl->Instantiate(*world);
  // The mod's own level picks the row: it is what the player upgraded.
  const auto drones = tables.configModDrone();
  // A missing mod table or row passes null, and the drone still enters the battle without a config
  // being set.
  InitDrone(droneid, *obj, drones ? drones->GetModConfigByIdLevel(droneid, droneLevel) : nullptr);
}

void PlayerController::InitDrone(int32_t droneid, hm::SceneObject& droneObj,
                                 std::shared_ptr<const ModDroneRecord> row) {
  Drone* d = droneObj.GetComponent<Drone>();
  if (!d) {
    hm::LogWarning("drone " + std::to_string(droneid) + " has no Drone component");
    return;
  }
  // Remembered only once the component is found, since this reference is what blocks a second
  // call.
  drone = d;
  if (row) d->setConfig(std::move(row));
  droneObj.transform()->SetPosition(transform()->position() + hm::Vector3{0.0f, kDroneHeight, 0.0f});
}

void PlayerController::ResetDronePos() {
  Drone* d = drone.Get();
  if (!d) return;
  const hm::Vector3 at = transform()->position();
  // The drone must be overhead before SeePlayer is asked, as the answer decides whether that spot
  // will do.
  d->transform()->SetPosition(at + hm::Vector3{0.0f, kDroneHeight, 0.0f});
  if (d->SeePlayer()) return;
  const hm::Vector3 f = transform()->forward();
  // With the view blocked, it moves 2 units ahead of the player at the player's own height. A
  // forward vector too short to normalise puts it on the player's position instead.
  d->transform()->SetPosition(f.Magnitude() < 0.00001f ? at : at + f.Normalized() * 2.0f);
}

}  // namespace VIrizuzu
