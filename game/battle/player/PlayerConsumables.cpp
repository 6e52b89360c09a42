#include "game/battle/player/PlayerConsumables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/battle/abilities/SpAb.h"
#include "game/battle/gun/GunController.h"
#include "game/world/EffectID.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {
namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kArrival = 0.5f;

void PlayExplosionSound() {
  if (SoundManager* sounds = SoundManager::Live()) {
    sounds->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(EffectID::Grenades_Explose)));
  }
}

void SpawnEffectAt(const std::string& path, hm::Vector3 at) {
  if (path.empty() || !EffectPoolManager::IsInstanceValid()) return;
  EffectPoolManager* pool = EffectPoolManager::instance();
  if (hm::SceneObject* effect = pool->SpawnEff(path)) {
    effect->transform()->SetPosition(at);
    pool->DeSpawnEffByTime(effect->transform(), 3.0f);
  }
}

PlayerController* ThePlayer() {
  HSystem* sys = HSystem::instance();
  return sys ? sys->player.Get() : nullptr;
}

void DestroyObject(hm::SceneObject* object) {
  if (hm::World* world = hm::World::Current()) world->Destroy(object);
}

bool InPvpBattle() {
  const HSystem* sys = HSystem::instance();
  return sys && sys->isInPvpBattle();
}

}  // namespace

// --- the hand grenade ---

void GrenadesController::owner(hm::SceneObject* who) {
  _owner = who;
  if (!who) return;
  pvpFuseLeft = static_cast<float>(kFuseMilliseconds) / 1000.0f;
  for (hm::Collider* mine : sceneObject()->GetComponentsInChildren<hm::Collider>(true)) {
    for (hm::Collider* theirs : who->GetComponentsInChildren<hm::Collider>(true)) {
      hm::Physics::IgnoreCollision(mine, theirs, true);
    }
  }
}

void GrenadesController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  strDestroyEffect = props.value("strDestroyEffect", strDestroyEffect);
}

void GrenadesController::Start() { bornTime = hm::Clock::UtcTicks(); }

void GrenadesController::Update() {
  if (isExplosing) {
    DestroyObject(sceneObject());
    return;
  }
  // A match's grenade keeps the match's clock, so a paused or replayed match sees it go off alike.
  if (_owner) {
    if ((pvpFuseLeft -= hm::Time::deltaTime()) <= 0) ExploseGrenades();
    return;
  }
  if (hm::Clock::UtcTicks() - bornTime > kFuseMilliseconds * hm::kTicksPerMillisecond) ExploseGrenades();
}

void GrenadesController::OnCollisionEnter(const hm::Collision& collision) {
  if (isExplosing) return;
  hm::SceneObject* other = collision.sceneObject();
  if (!other || other == _owner.Get()) return;
  const bool onPlayer = _owner && other->layer() == kLayerBip;
  if (!onPlayer && other->layer() != hm::Physics::NameToLayer(kZombieLayer)) return;
  isExplosing = true;
  ExploseGrenades();
}

void GrenadesController::ThrowGrenades(hm::Vector3 veloc) {
  auto* body = sceneObject()->GetComponent<hm::Rigidbody>();
  if (!body) body = sceneObject()->AddComponent<hm::Rigidbody>();
  body->SetVelocity(veloc);
}

void GrenadesController::BumBum() {
  isExplosing = true;
  ExploseGrenades();
}

void GrenadesController::ExploseGrenades() {
  PlayExplosionSound();
  const hm::Vector3 at = transform()->position();
  SpawnEffectAt(strDestroyEffect, at);
  hm::SceneObject* thrower = _owner.Get();
  if (PlayerController* player = ThePlayer()) {
    // A match's grenade has no fire ability, and shakes the view only when it goes off near it.
    if (!thrower) player->UseFireSpAbForGrenades(at);
    if (!thrower || (player->transform()->position() - at).Magnitude() < kShakeReach) player->CameraGrenadesExplose();
  }
  if (thrower) BattlePvPServices::Current().GrenadeExploded(*thrower, at);
  // A grenade that hit something goes at the next frame's update; one whose fuse ran out goes now.
  if (!isExplosing) {
    isExplosing = true;
    DestroyObject(sceneObject());
  }
}

// --- the arrow's curve ---

void DirectionLine::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lines", ctx, lines);
  hm::ReadRef(props, "spheres", ctx, spheres);
  delay_show_time = props.value("delay_show_time", delay_show_time);
}

void DirectionLine::ReadGun() {
  const auto row = ZombieServices::Current().FirstSlotGun();
  if (!row) return;
  velocity = row->arrowVelocity;
  speedRatio = row->arrowSpeedRatio;
}

void DirectionLine::OnEnable() {
  ReadGun();
  if (USE_DIRECTION_LINE) delay_show_timer = delay_show_time;
}

void DirectionLine::Start() {
  if (USE_DIRECTION_LINE) delay_show_timer = delay_show_time;
  else if (hm::LineRenderer* l = lines.Get()) l->SetPositions({});
}

void DirectionLine::BuildCurve(float pitchDegrees, float frameTime, bool rage, float gravity) {
  t = x = y = 0.0f;
  const float theta = pitchDegrees * -3.14159265f / 180.0f;
  points.clear();
  points.emplace_back(0.0f, 0.0f, 0.0f);
  const float g = -0.5f * gravity;
  if (rage) {
    do {
      x += kRageStep;
      const float flight = x / (std::cos(theta) * velocity);
      y = x * std::tan(theta) + g * flight * flight;
      points.emplace_back(x, y, 0.0f);
    } while (x < kRageReach && frameTime > 0.0f);
    return;
  }
  c = 0;
  do {
    t += frameTime * speedRatio;
    x = t * std::cos(theta) * velocity;
    y = t * std::sin(theta) * velocity + g * t * t;
    points.emplace_back(x, y, 0.0f);
    ++c;
  } while (t > 0.0f && t < kFlightTime);
}

std::vector<hm::Vector3> DirectionLine::WorldPoints() const {
  // The line's own frame turns the curve's x forward; without a line the object's frame does.
  const hm::LineRenderer* line = lines.Get();
  const hm::Transform* frame = line ? line->transform() : transform();
  std::vector<hm::Vector3> out;
  out.reserve(points.size());
  for (const hm::Vector3& p : points) out.push_back(frame->TransformPoint(p));
  return out;
}

void DirectionLine::ShowNodes() {
  hm::Transform* holder = spheres.Get();
  if (!holder) return;
  static const std::shared_ptr<const hm::Template> sphereTemplate = hm::Template::Load("Effects/Sphere");
  if (!sphereTemplate) return;
  holder->sceneObject()->SetActive(false);
  std::vector<hm::Transform*> nodes = holder->children();
  while (nodes.size() < points.size()) {
    hm::SceneObject* node = sphereTemplate->Instantiate(*holder->sceneObject()->world(), holder);
    node->SetName("sphereNode");
    node->SetActive(false);
    nodes.push_back(node->transform());
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    nodes[i]->SetLocalPosition(points[i]);
    nodes[i]->sceneObject()->SetActive(true);
  }
  holder->sceneObject()->SetActive(true);
}

void DirectionLine::Update() {
  hm::LineRenderer* line = lines.Get();
  const float dt = static_cast<float>(hm::Time::deltaTime());
  if (USE_DIRECTION_LINE && line) {
    delay_show_timer -= dt;
    if (delay_show_timer <= 0.0f) {
      delay_show_timer = std::numeric_limits<float>::max();
      hm::Color start = line->startColor;
      start.a = 0.5f;
      line->SetColors(start, {start.r, start.g, start.b, 1.0f});
    }
  }
  PlayerController* player = ThePlayer();
  const float pitch = player ? player->transform()->eulerAngles().x : 0.0f;
  BuildCurve(pitch, dt, player && player->pow, hm::Physics::gravity().Magnitude());
  if (SHOW_DIRECTION_LINE_NODE) ShowNodes();
  if (USE_DIRECTION_LINE && line) line->SetPositions(points);
  if (player) {
    // The curve's frame stays level while the player pitches.
    const hm::Vector3 own = transform()->localEulerAngles();
    float px = player->transform()->localEulerAngles().x;
    if (px < 0.0f) px += 360.0f;
    transform()->SetLocalEulerAngles({-px, own.y, own.z});
  }
}

// --- the stand grid ---

void PointStandOnScene::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRefs(props, "arrPointStand", ctx, arrPointStand);
  hm::ReadRef(props, "pointStandDefault", ctx, pointStandDefault);
  maxLine = props.value("maxLine", maxLine);
  maxColum = props.value("maxColum", maxColum);
  defaultLine = props.value("defaultLine", defaultLine);
  defaultColum = props.value("defaultColum", defaultColum);
}

void PointStandOnScene::BuildGrid() {
  gridPointStand.assign(static_cast<std::size_t>(std::max(0, maxLine)),
                        std::vector<hm::Ref<hm::Transform>>(static_cast<std::size_t>(std::max(0, maxColum))));
  for (int32_t l = 0; l < maxLine; ++l) {
    for (int32_t c = 0; c < maxColum; ++c) {
      const auto i = static_cast<std::size_t>(l * maxColum + c);
      if (i < arrPointStand.size()) gridPointStand[l][c] = arrPointStand[i];
    }
  }
}

void PointStandOnScene::Start() {
  BuildGrid();
  Replay();
}

void PointStandOnScene::Replay() {
  if (PlayerController* player = ThePlayer()) player->SetDefaultStandPos(defaultLine, defaultColum);
}

hm::Vector3 PointStandOnScene::GetPosStandByIndex(int32_t line, int32_t colum) const {
  if (gridPointStand.empty()) return {};
  const auto l = static_cast<std::size_t>(std::clamp(line, 0, maxLine - 1));
  const auto c = static_cast<std::size_t>(std::clamp(colum, 0, maxColum - 1));
  const hm::Transform* point = l < gridPointStand.size() && c < gridPointStand[l].size() ? gridPointStand[l][c].Get()
                                                                                          : nullptr;
  return point ? point->position() : hm::Vector3{};
}

void RegisterConsumableComponents() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<GrenadesController>("GrenadesController");
  ComponentRegistry::Register<DirectionLine>("DirectionLine");
  ComponentRegistry::Register<PointStandOnScene>("PointStandOnScene");
}

// --- the player's side ---

const std::map<int32_t, std::string>& PlayerController::BoostHints() {
  static const std::map<int32_t, std::string> hints = {
      {0, "NO NEED TO BUY BULLET, FOREVER!"}, {1, "NO NEED TO RELOAD IN BATTLE"},
      {2, "ADD MORE DAMAGE IN 1 BATTLE"},     {3, "SHOOT FASTER IN 1 BATTLE"},
      {4, "DOUBLE ALL YOUR CASH EARN"},       {6, "X2 CRITICAL RATE IN 1 BATTLE"},
      {7, "NO NEED TO REPAIR GUN ANYMORE"}};
  return hints;
}

void PlayerController::ThrowGrenades(hm::SceneObject* grenadeCountEffect) {
  lastAct = LastAction::Grenade;
  HSystem* sys = HSystem::instance();
  if (!sys || sys->grenadesCount() <= 0) return;
  if (GunController* g = gun.Get()) g->ThrowGrenades(grenadeCountEffect);
}

void PlayerController::OnThrowingGrenades() {
  HSystem* sys = HSystem::instance();
  if (!sys || sys->grenadesCount() <= 0) return;
  sys->grenadesCount(sys->grenadesCount() - 1);
  isChangeGrenadesCount = true;
  const auto tpl = hm::Template::Load(grenadesPrefab);
  hm::World* world = hm::World::Current();
  if (!tpl || !world) {
    hm::LogWarning("grenade template missing: " + grenadesPrefab);
    return;
  }
  const hm::Transform* from = grenadesPos.Get() ? grenadesPos.Get() : transform();
  hm::SceneObject* grenade = tpl->Instantiate(*world, from->position(), from->rotation());
  const hm::Vector3 f = grenade->transform()->forward();
  const hm::Vector3 v = f.Magnitude() < 0.00001f ? hm::Vector3::Zero() : f.Normalized() * kGrenadeSpeed;
  if (auto* g = grenade->GetComponent<GrenadesController>()) g->ThrowGrenades(v);
}

hm::SceneObject* PlayerController::ThrowsGrenadePvP(hm::Vector3 dir, hm::Vector3 pos, hm::SceneObject* who) {
  const auto tpl = hm::Template::Load(grenadesPrefab);
  hm::World* world = hm::World::Current();
  if (!tpl || !world) return nullptr;
  hm::SceneObject* grenade = tpl->Instantiate(*world, pos, hm::Quaternion::LookRotation(dir));
  if (auto* g = grenade->GetComponent<GrenadesController>()) {
    g->owner(who);
    g->ThrowGrenades(dir * kGrenadeSpeed);
  }
  return grenade;
}

hm::Vector3 PlayerController::getPlayerDirection() const {
  const hm::Camera* camera = mainCamera.Get();
  const hm::Vector3 eye = camera ? camera->transform()->position() : transform()->position();
  const hm::Vector3 f = transform()->forward();
  const hm::Vector3 d = (eye + f * 12.0f) - (eye + f * 2.0f);
  return d.Magnitude() < 0.00001f ? hm::Vector3::Zero() : d.Normalized();
}

void PlayerController::UseGrenades(hm::Vector3 pos) {
  PlayExplosionSound();
  SpawnEffectAt(strExplosionMiniGrenades, pos);
  CameraGrenadesExplose();
  UseFireSpAbForGrenades(pos);
}

void PlayerController::UseMiniGrenades(hm::Vector3 pos, bool freezeBySkin) {
  PlayExplosionSound();
  SpawnEffectAt(strExplosionMiniGrenades, pos);
  CameraGrenadesExplose();
  if (spAbFireMiniGrenade) UseSpAb(*spAbFireMiniGrenade, pos);
  if (freezeBySkin && spAbIce) UseSpAb(*spAbIce, pos);
}

void PlayerController::CameraGrenadesExplose() {
  if (CameraAnim* cam = cameraAnim.Get()) cam->PlayAnim(CameraAnim::GrenadesExplosion);
}

void PlayerController::PlayTweensBelow(hm::SceneObject* root) {
  if (!root) return;
  root->SetActive(true);
  for (hm::PropertyTween* t : root->GetComponentsInChildren<hm::PropertyTween>(true)) {
    const bool hooked = std::ranges::any_of(tweensSwitchingOff_, [t](const auto& r) { return r.Get() == t; });
    if (!hooked) {
      t->AddOnFinished([](hm::PropertyTween& done) { done.sceneObject()->SetActive(false); });
      tweensSwitchingOff_.emplace_back(t);
    }
    t->sceneObject()->SetActive(true);
    t->ResetToBeginning();
    t->PlayForward();
  }
}

bool PlayerController::UseAidKid(hm::SceneObject* aidCountEffect, hm::SceneObject* tweealphRestoreHPOB) {
  HSystem* sys = HSystem::instance();
  if (!sys || sys->aidKitCount() < 1 || curHP() >= maxHP()) return false;
  sys->aidKitCount(sys->aidKitCount() - 1);
  isChangeAidKitCount = true;
  curHP(maxHP());
  PlayerServices& s = PlayerServices::Current();
  s.CountQuest(PlayerCounts::QuestUseAid, 1);
  s.CountDailyQuest(PlayerCounts::DailyRestoreHealth, 1);
  PlayTweensBelow(aidCountEffect);
  PlayTweensBelow(tweealphRestoreHPOB);
  return true;
}

// --- the stand grid ---

PointStandOnScene* PlayerController::FindPointStandOnScene() {
  if (PointStandOnScene* grid = pointStandOnScene.Get()) return grid;
  hm::World* world = hm::World::Current();
  hm::SceneObject* holder = world ? world->FindObject(PointStandOnScene::kObjectName) : nullptr;
  pointStandOnScene = holder ? holder->GetComponent<PointStandOnScene>() : nullptr;
  return pointStandOnScene.Get();
}

void PlayerController::SetDefaultStandPos(int32_t lineD, int32_t columD) {
  lineStand = lineD;
  columStand = columD;
}

void PlayerController::MoveStand(int32_t line, int32_t colum) {
  PointStandOnScene* grid = FindPointStandOnScene();
  if (!grid) return;
  lineStand = line;
  columStand = colum;
  UpdateMainPlayerStand(grid->GetPosStandByIndex(line, colum));
}

void PlayerController::StepFoward() {
  if (PointStandOnScene* grid = FindPointStandOnScene(); grid && lineStand - 1 >= 0) MoveStand(lineStand - 1, columStand);
}
void PlayerController::StepBack() {
  if (PointStandOnScene* grid = FindPointStandOnScene(); grid && lineStand + 1 < grid->maxLine) {
    MoveStand(lineStand + 1, columStand);
  }
}
void PlayerController::StepRight() {
  if (PointStandOnScene* grid = FindPointStandOnScene(); grid && columStand + 1 < grid->maxColum) {
    MoveStand(lineStand, columStand + 1);
  }
}
void PlayerController::StepLeft() {
  if (PointStandOnScene* grid = FindPointStandOnScene(); grid && columStand - 1 >= 0) MoveStand(lineStand, columStand - 1);
}

void PlayerController::UpdateMainPlayerStand(hm::Vector3 target) {
  if (tweener) tweener.Complete(true);
  const hm::Vector3 at = transform()->position();
  const hm::Vector3 to{target.x, at.y, target.z};
  const float flat = hm::Vector3{to.x - at.x, 0.0f, to.z - at.z}.Magnitude();
  tweener = hm::Tweens::Move(*transform(), to, speedPlayerMove > 0.0f ? flat / speedPlayerMove : 0.0f);
}

// --- walks between positions ---

void PlayerController::MoveToNewPosition(const PlayerMovingRecord& record) {
  const auto table = ConfigManager::instance().configPlayerPos();
  auto row = table ? table->GetConfigBySceneId(record.SceneId, record.PlayerPos) : nullptr;
  if (!row) {
    hm::LogWarning("no player position " + std::to_string(record.PlayerPos) + " in scene " +
                   std::to_string(record.SceneId) + "; the walk is skipped");
    if (Gameplay::IsInstanceValid()) Gameplay::instance()->EndGuiCooldown(0.0f);
    return;
  }
  MoveToNewPosition(std::move(row), record.Speed);
}

void PlayerController::MoveToNewPosition(std::shared_ptr<ConfigPlayerPositionRecord> pos, float speed) {
  if (!pos) return;
  if (!explorer.Get()) InitNavigation();
  isMoving = true;
  newpos = std::move(pos);
  walkBestDistance = std::numeric_limits<float>::max();
  walkStallTime = 0.0f;
  if (hm::NavAgent* agent = navAgent.Get()) {
    agent->SetSpeed(speed);
    agent->SetAcceleration(10.0f);
    agent->SetAngularSpeed(180.0f);
    agent->SetStopped(false);
    agent->SetDestination(newpos->position());
  }
  currentPlayerState = ePlayerState::Move;
  if (InPvpBattle()) BattlePvPServices::Current().LocalWalkStarted();
  if (CameraAnim* cam = cameraAnim.Get()) cam->PlayCamPlayerMove();
}

void PlayerController::InitNavigation() {
  hm::World* world = hm::World::Current();
  if (!world) return;
  const hm::Vector3 lowered = transform()->position() - hm::Vector3{0.0f, kEyeHeight, 0.0f};
  hm::NavMeshHit hit;
  const hm::Vector3 at = hm::Navigation::SamplePosition(lowered, hit, 1.0f, -1) ? hit.position : lowered;
  HSystem* sys = HSystem::instance();
  const auto& tpl = sys ? sys->explorer_Player : nullptr;
  hm::SceneObject* proxy = tpl ? tpl->Instantiate(*world, at, transform()->rotation()) : nullptr;
  if (!proxy) {
    proxy = world->CreateObject("PlayerExplorer");
    proxy->transform()->SetPosition(at);
    proxy->transform()->SetRotation(transform()->rotation());
  }
  explorer = proxy;
  auto* agent = proxy->GetComponent<hm::NavAgent>();
  if (!agent) agent = proxy->AddComponent<hm::NavAgent>();
  navAgent = agent;
  agent->SetEnabled(true);
  agent->SetStopped(true);
}

void PlayerController::UpdatePlayerPos() {
  hm::SceneObject* proxy = explorer.Get();
  hm::NavAgent* agent = navAgent.Get();
  if (!proxy || !agent || !newpos) {
    ArriveWalk();
    return;
  }
  const hm::Vector3 at = proxy->transform()->position();
  transform()->SetPosition(at + hm::Vector3{0.0f, kEyeHeight, 0.0f});
  const hm::Vector3 goal = newpos->position();
  const float left = (at - goal).Magnitude();
  // A PvP walk also ends when the match player stopped running (killed on the way).
  if (left <= kArrival || (InPvpBattle() && !BattlePvPServices::Current().LocalStillRunning())) {
    ArriveWalk();
    return;
  }
  // A destination the agent cannot reach would hold the next wave back for good.
  if (left < walkBestDistance - 0.01f) {
    walkBestDistance = left;
    walkStallTime = 0.0f;
    return;
  }
  walkStallTime += static_cast<float>(hm::Time::deltaTime());
  if (walkStallTime < kWalkStallSeconds) return;
  hm::LogWarning("the walk made no progress for 10 s; the player is placed at its destination");
  agent->Warp(goal);
  proxy->transform()->SetPosition(goal);
  transform()->SetPosition(goal + hm::Vector3{0.0f, kEyeHeight, 0.0f});
  ArriveWalk();
}

void PlayerController::ArriveWalk() {
  currentPlayerState = ePlayerState::Nomal;
  isMoving = false;
  if (hm::NavAgent* agent = navAgent.Get()) agent->SetStopped(true);
  if (InPvpBattle()) BattlePvPServices::Current().LocalWalkArrived();
  if (CameraAnim* cam = cameraAnim.Get()) cam->StopCamPlayerMove();
  if (!newpos) return;
  minimumX = newpos->RotateMinX;
  maximumX = newpos->RotateMaxX;
  minimumY = newpos->RotateMinY;
  maximumY = newpos->RotateMaxY;
  if (Gameplay::IsInstanceValid()) Gameplay::instance()->EndGuiCooldown(0.0f);
}

void PlayerController::setStandingPosition(hm::Vector3 p) {
  transform()->SetPosition(p + hm::Vector3{0.0f, kEyeHeight, 0.0f});
}

hm::Vector3 PlayerController::getStandingPosition() const {
  return transform()->position() - hm::Vector3{0.0f, kEyeHeight, 0.0f};
}

}  // namespace VIrizuzu
