/*
 * Drives one trial target from waiting through swinging up and moving to hiding or breaking. SetUp
 * has to come first, since it fills the points, times and hit points that the later steps use;
 * Active then shows the target, and Update advances it through Step. Behit sends an arrow down one
 * of two paths: a bullseye pays for the ring it was hit in, while another target loses a hit point
 * and breaks at zero. A target that breaks or starts to hide has the battle look for the next one.
 * The counts of broken targets are static, so all targets share them.
 */
#include "game/battle/trials/TargetObject.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigCrossbow.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigSceneObject.h"
#include "game/battle/hud/Gift.h"
#include "game/battle/hud/GiftCredit.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

using hm::Vector3;

namespace {

constexpr float kTurnSpeed = 180.0f;  // degrees per second of the swing up and down
constexpr float kBlinkFrom = 2.0f;    // the last seconds in which a plain target blinks
// BeDestroy loads this into duration, and StepHit removes the broken target when it has run out.
constexpr float kBreakSeconds = 5.0f;
// Multiplies the whole vector to the target, not a unit direction, so the push grows with
// distance.
constexpr float kPushForce = 250.0f;

// Brings an angle into -180 to 180: 350 becomes -10 and 270 becomes -90.
float Wrap180(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// The comparison is exact and case-sensitive: "gold" would pay game money, not PayMoney.
TargetGiftType GiftTypeOf(const std::string& type) {
  if (type == "GOLD") return TargetGiftType::PayMoney;
  if (type == "GRENADE") return TargetGiftType::Grenades;
  if (type == "AIDKID") return TargetGiftType::AidKit;
  if (type == "PIECE") return TargetGiftType::CrossbowPiece;
  if (type == "ARROW") return TargetGiftType::CrossbowArrow;
  return TargetGiftType::GameMoney;  // "MONEY" and anything unknown
}

// A ring's reward goes through the battle's drop service (its floating "+ amount"), or straight to
// the battle's totals when the service is not up.
void GiftReward(TargetGiftType type, int32_t amount, Vector3 at) {
  // Cast by number, so the values of TargetGiftType have to agree with those of eTypeGiftReward.
  const auto kind = static_cast<eTypeGiftReward>(type);
  if (Gift* gift = BattleGift()) {
    auto record = std::make_shared<ConfigGiftRewardRecord>();
    record->typeGiftReward = kind;
    record->Type = static_cast<uint8_t>(kind);
    // The record's value has 16 bits. Without the clamp 70000 would wrap to 4464; with it 65535 is
    // paid.
    record->value = static_cast<uint16_t>(std::clamp(amount, 0, 65535));
    gift->GetRewardFormGift(record, at.x, at.y, at.z);
  } else if (Gameplay* battle = Gameplay::Existing()) {
    CreditGift(*battle, kind, amount);
  }
}

}  // namespace

// Indexed by ColorIndex, so the order has to follow that enum: yellow, red, blue, green, white.
const std::array<hm::Color, 5> TargetObject::ColorValue = {
    hm::Color{1.0f, 1.0f, 0.0f, 1.0f}, hm::Color{1.0f, 0.0f, 0.0f, 1.0f},
    hm::Color{0.0f, 182.0f / 255.0f, 233.0f / 255.0f, 1.0f}, hm::Color{0.0f, 171.0f / 255.0f, 0.0f, 1.0f},
    hm::Color{1.0f, 1.0f, 1.0f, 1.0f}};

void TargetObject::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "goObject", ctx, goObject);
  appeartype = static_cast<AppearType>(props.value("appeartype", 0));
  // A template that does not name a destroytype breaks by physics (2), the same default as the
  // field's.
  destroytype = static_cast<DestroyState>(props.value("destroytype", 2));
  hm::ReadRef(props, "hitEffect", ctx, hitEffect);
  hm::ReadRef(props, "hitEffect_Particle", ctx, hitEffect_Particle);
  hm::ReadRefs(props, "marks", ctx, marks);
  hm::ReadRef(props, "miniCamera", ctx, miniCamera);
}

// Goes by the start of the object's name, so a suffix on a copy does no harm, but renaming the
// template changes how its hits are handled.
bool TargetObject::IsBullseye() const { return sceneObject()->name().starts_with("Target_Bullseye"); }

// --- set-up and appearance ---

void TargetObject::SetUp(const ConfigCrossbowMissionRecord& row, int32_t objectScore) {
  sceneObject()->SetActive(false);
  pos = {row.PosX, row.PosY, row.PosZ};
  transform()->SetPosition(pos);
  rot = {row.RotX, row.RotY, row.RotZ};
  transform()->SetRotation(hm::Quaternion::Euler(rot));
  transform()->SetLocalScale({row.Scale, row.Scale, row.Scale});
  target = {row.TargetX, row.TargetY, row.TargetZ};
  startfrom = row.StartFrom;
  duration = row.Duration;
  speed = row.Speed;
  score = objectScore;
  hp = row.HP;
  id = row.ObjectId;
  // One arrow refund for each set-up; DropReward spends it.
  freeLife = 1;
  status = ObjectState::InActive;
  // StepActive tests the time limit only on arrival at an end point. At speed 0 a goal 0.1 or more
  // away is never reached, so the time limit cannot end such a target.
  if (speed == 0.0f && Vector3::Distance(pos, target) >= 0.1f) {
    hm::LogWarning("trial target " + std::to_string(id) + ": speed 0 between two points; it leaves only when hidden");
  }
  if (hm::Camera* camera = miniCamera.Get()) {
    camera->sceneObject()->SetActive(row.MiniCamera);
    camera->transform()->SetLocalPosition({row.CPosX, row.CPosY, row.CPosZ});
    camera->transform()->SetLocalRotation(hm::Quaternion::Euler(row.CRotX, row.CRotY, row.CRotZ));
  }
}

void TargetObject::Active() {
  sceneObject()->SetActive(true);
  if (appeartype == AppearType::Rotate) {
    status = ObjectState::Appear;
    // Starts the swing at -90 degrees about x; StepAppear turns it up until it passes rot.x.
    transform()->SetRotation(hm::Quaternion::Euler(-90.0f, rot.y, rot.z));
  } else {
    status = ObjectState::Active;
    movetotarget = true;
  }
}

// --- per frame ---

bool TargetObject::Runs() const {
  const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  return sys && sys->isGameStarted && !BattleTutorialServices::Current().IsPlayingCutScene();
}

void TargetObject::Update() {
  if (Runs()) Step(hm::Time::deltaTime());
}

// InActive and Done do nothing here: the wait before appearing is counted by the battle, and Done
// is final for the steps.
void TargetObject::Step(float dt) {
  switch (status) {
    case ObjectState::Appear: StepAppear(dt); break;
    case ObjectState::Active: StepActive(dt); break;
    case ObjectState::Hit: StepHit(dt); break;
    case ObjectState::Hide: StepHide(dt); break;
    default: break;
  }
}

// The swings compare this angle with limits such as -90. Read back as 270, the starting angle
// would already exceed a rot.x of 0 and end the swing up at once, hence the wrap.
float TargetObject::CurrentX() const { return Wrap180(transform()->rotation().EulerAngles().x); }

void TargetObject::StepAppear(float dt) {
  if (appeartype != AppearType::Rotate) {
    status = ObjectState::Active;
    movetotarget = true;
    return;
  }
  // From -90 to a rot.x of 0 the swing takes about half a second.
  const float x = CurrentX() + kTurnSpeed * dt;
  transform()->SetRotation(hm::Quaternion::Euler(x, rot.y, rot.z));
  if (x > rot.x) {
    status = ObjectState::Active;
    movetotarget = true;
  }
}

// Shuttles between pos and target. Running out of time does not stop the target midway: with a
// duration of 4 and legs of 3 seconds it arrives at 3 with time left, turns back, and hides on
// arriving at 6.
void TargetObject::StepActive(float dt) {
  duration -= dt;
  if (appeartype == AppearType::None && duration <= kBlinkFrom && goObject) {
    if (hm::Time::time() >= nexttimecheckshowhide) {
      // Blinks by the game clock, one switch per 0.3 seconds, whatever the frame rate.
      nexttimecheckshowhide = hm::Time::time() + fixedwarningtime;
      goObject->SetActive(!goObject->activeSelf());
    }
  }
  const Vector3 goal = movetotarget ? target : pos;
  const Vector3 here = Vector3::MoveTowards(transform()->position(), goal, speed * dt);
  transform()->SetPosition(here);
  // A target whose two points coincide arrives in every step, so it hides as soon as its duration
  // is used up.
  if (Vector3::Distance(here, goal) < 0.1f) {
    movetotarget = !movetotarget;
    if (duration <= 0.0f) {
      // Set before TellBattle, because the battle reads the status at once and would otherwise
      // count this target as still up.
      status = ObjectState::Hide;
      // The blink may have left goObject switched off.
      if (goObject) goObject->SetActive(true);
      TellBattle();
    }
  }
}

// A rotating target swings back to -90 degrees before it is switched off; any other goes in its
// first step here.
void TargetObject::StepHide(float dt) {
  if (appeartype == AppearType::Rotate) {
    const float x = CurrentX() - kTurnSpeed * dt;
    transform()->SetRotation(hm::Quaternion::Euler(x, rot.y, rot.z));
    if (x > -90.0f) return;
  }
  status = ObjectState::Done;
  sceneObject()->SetActive(false);
}

void TargetObject::StepHit(float dt) {
  // After a break, duration no longer means time on show but the time until removal.
  duration -= dt;
  if (duration > 0.0f) return;
  status = ObjectState::Done;
  sceneObject()->SetActive(false);
  EffectPoolManager* effects = EffectPoolManager::instance();
  // The stuck arrows are collected first and handed back to the effect pool in a second loop, so
  // returning one cannot disturb the walk over the children.
  std::vector<hm::Transform*> stuck;
  for (hm::Transform* child : sceneObject()->GetComponentsInChildren<hm::Transform>(true)) {
    if (child != transform() && child->sceneObject()->name().starts_with("Arrow(Clone)")) stuck.push_back(child);
  }
  for (hm::Transform* arrow : stuck) {
    if (effects) effects->DeSpawnEff(arrow);
  }
}

// Starts the hide without waiting for the time limit or an end point; a rotating target still
// swings down in StepHide.
void TargetObject::ForceHide() {
  status = ObjectState::Hide;
  if (goObject) goObject->SetActive(true);
  TellBattle();
}

void TargetObject::TellBattle() {
  if (Gameplay* battle = Gameplay::Existing()) battle->CheckSpawnNextObject();
}

// --- hits ---

void TargetObject::Behit(Vector3 point) {
  if (IsBullseye()) {
    DropReward(point);
    return;
  }
  if (destroytype == DestroyState::Physic && hitEffect) {
    hitEffect->transform()->SetPosition(point);
    if (hm::ParticleSystem* particles = hitEffect_Particle.Get()) particles->Play();
  }
  // Hit points at 0 ignore further arrows, so those that strike a broken target in its last
  // seconds cannot score it again.
  if (hp >= 1) {
    --hp;
    if (hp == 0) BeDestroy(point);
  }
}

void TargetObject::AddToDestroyList(int32_t objectId) { ++destroyobject[objectId]; }

int32_t TargetObject::GetNumofObjectDestroyed(int32_t objectId) {
  // Looks up with find because the index operator would add an entry for each id asked about.
  const auto it = destroyobject.find(objectId);
  return it == destroyobject.end() ? 0 : it->second;
}

void TargetObject::BeDestroy(Vector3 point) {
  AddToDestroyList(id);
  hm::LogInfo("trial: target " + std::to_string(id) + " broken");
  // A target with no score pays nothing but has already been counted as broken above.
  if (score > 0) {
    if (MainUIEvent* hud = BattleHud()) hud->AddSpecialWeaponTrialScore(score);
    if (Gameplay* battle = Gameplay::Existing()) {
      auto record = std::make_shared<ConfigLuckyMissionGiftRecord>();
      record->typeGift = eTypeLuckyGift::SpecialWeaponEventScore;
      record->Type = static_cast<uint8_t>(eTypeLuckyGift::SpecialWeaponEventScore);
      record->number = score;
      battle->AddTotalReward(record);
      // Passes a copy, so the drop list and the total do not share one record that a change to
      // either would alter.
      battle->AddItemDrop(std::make_shared<ConfigLuckyMissionGiftRecord>(*record));
    }
    const Vector3 at = transform()->position() + Vector3{0.0f, 1.0f, 0.0f};
    if (Gift* gift = BattleGift()) gift->ShowTextCrossbowScore(at.x, at.y, at.z, score);
  }
  // Hit stands for the Physic and Rotate cases, which StepHit ends later; the None case below
  // replaces it with Done.
  status = ObjectState::Hit;
  duration = kBreakSeconds;
  switch (destroytype) {
    case DestroyState::None:
      if (hitEffect) {
        // Moves the effect out to the target's parent before the target is switched off, so it
        // does not hang below a switched-off object.
        hitEffect->transform()->SetParent(transform()->parent(), true);
        if (hm::ParticleSystem* particles = hitEffect_Particle.Get()) particles->Play();
      }
      sceneObject()->SetActive(false);
      status = ObjectState::Done;
      break;
    case DestroyState::Physic:
      if (auto* body = sceneObject()->GetComponent<hm::Rigidbody>()) {
        const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
        const hm::SceneObject* player = sys ? sys->playerObject.Get() : nullptr;
        // Measured from 10 units below the player, or below the world origin without one, which
        // tilts the push upward. With the player at the origin and the target at (0, 1, 20), the
        // vector is (0, 11, 20) and the force (0, 2750, 5000).
        const Vector3 from = (player ? player->transform()->position() : Vector3{}) - Vector3{0.0f, 10.0f, 0.0f};
        // A kinematic body does not respond to forces, so this has to come before the push.
        body->SetIsKinematic(false);
        body->AddForceAtPosition((transform()->position() - from) * kPushForce, point);
      }
      break;
    case DestroyState::Rotate:
      break;
  }
  TellBattle();
}

// The first larger radius wins, so the marks have to run from the inside out. With radii 0.1, 0.2,
// 0.3 and 0.4, the point (0.15, 0.2) lies 0.25 out and is Blue. A point exactly on a radius
// belongs to the next ring, and beyond the first four marks it is White.
TargetObject::ColorIndex TargetObject::RingOf(Vector3 localPoint, const std::vector<float>& markRadii) {
  const float r = std::hypot(localPoint.x, localPoint.y);
  for (std::size_t i = 0; i < markRadii.size() && i < 4; ++i) {
    if (r < markRadii[i]) return static_cast<ColorIndex>(i);
  }
  return ColorIndex::White;
}

void TargetObject::DropReward(Vector3 point) {
  if (marks.empty()) return;
  std::vector<float> radii;
  // A missing mark gets radius 0, which no distance is below. Its ring is never chosen, and the
  // rings after it keep their indexes.
  for (const auto& mark : marks) radii.push_back(mark ? mark->localPosition().Magnitude() : 0.0f);
  const ColorIndex ring = RingOf(transform()->InverseTransformPoint(point), radii);
  if (hitEffect) {
    hitEffect->transform()->SetPosition(point);
    if (hm::ParticleSystem* particles = hitEffect_Particle.Get()) {
      particles->startColor = hm::MinMaxColor(ColorValue[static_cast<std::size_t>(ring)]);
      particles->Play();
    }
  }
  const auto table = ConfigManager::instance().configCrossbowBullseyeRewardInfo();
  if (!table) return;
  HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  // The ring's number is also the id in the reward table, and each item listed for it is paid.
  for (const auto& item : table->GetItemsById(static_cast<int32_t>(ring))) {
    const TargetGiftType type = GiftTypeOf(item.Type);
    if (type == TargetGiftType::CrossbowArrow) {
      // Skips just this item once the refund is spent; the ring's other rewards are still paid.
      if (freeLife < 1) continue;
      --freeLife;
      PlayerController* player = sys ? sys->player.Get() : nullptr;
      if (GunController* gun = player ? player->gun.Get() : nullptr) {
        gun->curBullet(0);
        // A gun is found only by way of sys, so sys cannot be null here. The count is set to 1,
        // not raised by 1.
        sys->userData.ammoInventory[gun->gunID] = 1;
      }
    }
    // Each item draws its own offset, which spreads the rewards of one arrow apart.
    const Vector3 at = transform()->position() + Vector3{hm::Random::Engine().Range(-1.5f, -0.5f), hm::Random::Engine().Range(-1.5f, -0.5f),
                                                         hm::Random::Engine().Range(-1.5f, -0.5f)};
    GiftReward(type, item.Amount, at);
  }
}

void RegisterTrialComponents() { hm::ComponentRegistry::Register<TargetObject>("TargetObject"); }

}  // namespace VIrizuzu
