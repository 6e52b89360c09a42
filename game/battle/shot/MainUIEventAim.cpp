// The fire half's auto-aim: target locks of the auto-aim gun searched every 0.1 s, their
// crosshairs, the AR wave's per-zombie crosshairs, and the crosshair kind of the current gun.
#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/AutoTargetCrosshair.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/battle/shot/FireDone.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ShotCasts.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/GameTypes.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombiePartDetectOnHit.h"

namespace VIrizuzu {

namespace {

using hm::Vector3;

// Null when the collider has no part detector, the detector no root, or the root is no zombie.
// SearchAutoAim reads null as "not a dead zombie", so such a collider can still be locked.
ZombieBase* RootZombie(const FastCollider& collider) {
  auto* detector = collider.sceneObject()->GetComponent<ZombiePartDetectOnHit>();
  hm::SceneObject* root = detector ? detector->Root() : nullptr;
  return root ? root->GetComponent<ZombieBase>() : nullptr;
}

// For (1,0,0) and (1,1,0) the dot product is 1 and h is 1.414, so the cosine is 0.707 and the
// result 45. The clamp is needed because rounding can push the cosine just past 1, where acos
// gives NaN. A vector of almost no length yields 0 and so passes as straight ahead.
float AngleDegrees(Vector3 a, Vector3 b) {
  const float h = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  if (h < 1e-15f) return 0.0f;
  return std::acos(std::clamp(Vector3::Dot(a, b) / h, -1.0f, 1.0f)) * 57.29578f;
}

// An emptied reference compares equal to null, so the collider passed in must be a live one.
bool Contains(const std::vector<hm::Ref<FastCollider>>& list, const FastCollider* collider) {
  return std::ranges::any_of(list, [&](const hm::Ref<FastCollider>& r) { return r.Get() == collider; });
}

// Searches depth first, starting with the given transform itself; with duplicate names the first
// one met wins.
hm::SceneObject* FindNamed(hm::Transform* under, const std::string& name) {
  if (!under) return nullptr;
  if (under->sceneObject()->name() == name) return under->sceneObject();
  for (std::size_t i = 0; i < under->childCount(); ++i) {
    if (hm::SceneObject* found = FindNamed(under->GetChild(i), name)) return found;
  }
  return nullptr;
}

bool IsAutoAim(const UpgradeWeaponRecord* row) {
  return row && static_cast<GunType>(row->gunType) == GunType::AutoAim;
}

}  // namespace

// ---- crosshair slots ----

void AimCrosshair::SetTarget(FastCollider* collider, int newOrder) {
  // A slot that is taken keeps its target; it has to be released first, by DisableTarget or by
  // clearing the target.
  if (!isFree() || !collider) return;
  target = collider;
  order = newOrder;
  shown = true;
  if (AutoTargetCrosshair* v = view.Get(); v && v->crosshair) {
    // A grow animation still running from the last target is stopped first, or two tweens would
    // scale the same marker.
    v->tweener1.Kill();
    hm::Transform* marker = v->crosshair->transform();
    marker->SetLocalScale(Vector3(AutoTargetCrosshair::kStartScale, AutoTargetCrosshair::kStartScale,
                                  AutoTargetCrosshair::kStartScale));
    v->crosshair->SetActive(true);
    v->tweener1 = hm::Tweens::Scale(*marker, Vector3::One(), AutoTargetCrosshair::kGrowTime).SetEase(hm::Ease::InQuad);
  }
  // Placed at once, so the marker does not wait for the next frame's update at the spot of its
  // last target.
  UpdateTargetPosition();
}

void AimCrosshair::DisableTarget(const FastCollider* collider) {
  // Only the slot holding this very collider reacts, which lets the search send the call to all
  // slots without knowing which one has it.
  if (!target || target.Get() != collider) return;
  target = nullptr;
  Visible();
}

// Takes the marker off the screen but keeps the target; whoever wants the slot free must clear the
// target too.
void AimCrosshair::Visible() {
  shown = false;
  if (AutoTargetCrosshair* v = view.Get()) v->Visible();
}

// Carries the target's centre from the battle camera to the screen and from there into the UI
// camera's space. The battle camera is the view's own, else the player's, else the main one. When
// a camera, the marker or the collider's nodes are missing, the marker stays where it was.
void AimCrosshair::UpdateTargetPosition() {
  const FastCollider* collider = target.Get();
  AutoTargetCrosshair* v = view.Get();
  if (!collider || collider->colliderNodes.empty() || !v || !v->crosshair) return;
  const HSystem* sys = HSystem::instance();
  hm::Camera* world = v->worldCamera ? v->worldCamera.Get()
                      : sys && sys->player && sys->player->mainCamera ? sys->player->mainCamera.Get()
                                                                      : hm::Camera::main();
  hm::Camera* ui = v->uiCamera.Get();
  if (!ui && GuiManager::IsInstanceValid() && GuiManager::instance()->_UIcamera) {
    ui = GuiManager::instance()->_UIcamera->GetComponent<hm::Camera>();
  }
  if (!world || !ui) return;
  const Vector3 centre = collider->colliderNodes.front().GetWorldCenter();
  hm::Transform* marker = v->crosshair->transform();
  marker->SetPosition(ui->ScreenToWorldPoint(world->WorldToScreenPoint(centre)));
  Vector3 local = marker->localPosition();
  // Set after the position, which overwrites z as well. The order in the lock list becomes depth,
  // so markers that overlap on the screen do not share one plane.
  local.z = static_cast<float>(order) * AutoTargetCrosshair::kDepthStep;
  marker->SetLocalPosition(local);
}

// ---- HUD parts ----

void MainUIEvent::MissingPart(const std::string& name) {
  // Remembered by name, so a part asked for on many frames is logged once.
  if (std::ranges::find(missingParts_, name) != missingParts_.end()) return;
  missingParts_.push_back(name);
  hm::LogInfo("hud: no " + name + " in the battle HUD; its part of the fire button does nothing");
}

// The lookup runs once, and a part that is not found then is not sought again. References already
// filled in are kept. The shot length is also taken only here, from the gun in hand at that
// moment; later changes come through UpdateLenghtTest.
void MainUIEvent::FindFireParts() {
  if (partsLooked_) return;
  partsLooked_ = true;
  const GunController* gun = Gun();
  lenghtTest = ShotFire::ShotLength(gun ? gun->gunID : 0);
  if (!targetPanel) targetPanel = sceneObject()->GetComponentInChildren<TargetPanel>(true);
  if (!TargetAutoAim) TargetAutoAim = FindNamed(transform(), "TargetAutoAim");
  if (TargetAutoAim && autoTargetCrosshair.empty()) {
    for (AutoTargetCrosshair* view : TargetAutoAim->GetComponentsInChildren<AutoTargetCrosshair>(true)) {
      autoTargetCrosshair.push_back(AimCrosshair{hm::Ref<AutoTargetCrosshair>(view), {}, false});
    }
  }
  if (!noticeEmpty) noticeEmpty = FindNamed(transform(), "noticeEmpty");
  if (!grenadeCountEffect) grenadeCountEffect = FindNamed(transform(), "grenadeCountEffect");
  if (!targetCrosshairParent) targetCrosshairParent = FindNamed(transform(), "targetCrosshairParent");
  if (!targetCrosshairTemplate) targetCrosshairTemplate = FindNamed(transform(), "targetCrosshairTemplate");
  if (!targetPanel) MissingPart("TargetPanel");
  if (!TargetAutoAim) MissingPart("TargetAutoAim");
  if (!noticeEmpty) MissingPart("noticeEmpty");
}

// ---- gun type and spread ----

void MainUIEvent::UpdateGunType() {
  FindFireParts();
  HSystem* sys = HSystem::instance();
  GunController* gun = Gun();
  // This row decides for the whole auto-aim half whether it runs and with which radius, angle and
  // lock count. It is set before the checks below, so it is current even when the HUD lacks its
  // panels.
  gunConfigCur = gun ? gun->gunConfig : nullptr;
  if (!gunConfigCur && sys) gunConfigCur = sys->GetDefaultGun();
  // Only the rifle zooms: the slider is there while it is in hand.
  if (zoomSlider) zoomSlider->SetActive(gunConfigCur && gunConfigCur->idItem == GunController::kSniperGunId);
  if (!gunConfigCur || !targetPanel || !TargetAutoAim) return;
  if (!IsAutoAim(gunConfigCur.get())) {
    targetPanel->SetTypeTarget(*gunConfigCur);
    TargetAutoAim->SetActive(false);
    // UpdateAutoAim returns at once for any other gun, so nothing later would hide the markers.
    VisibleAllTarget();
  } else {
    targetPanel->DisableAll();
    TargetAutoAim->SetActive(true);
  }
}

void MainUIEvent::UpdateTaget() {
  const HSystem* sys = HSystem::instance();
  if (sys && sys->curSceneID == SceneID::Map) return;
  const GunController* gun = Gun();
  if (!gun) return;
  // A radius of 3 reaches the panel as 15. A NaN is logged with the values behind it and held
  // back, so the panel keeps its last spread.
  const float v = gun->curRadius * 5.0f;
  if (std::isnan(v)) {
    hm::LogError("Wrong calculation !!! " + std::to_string(gun->curAccuracy) + " : " + std::to_string(gun->minAccuracy) +
                 " : " + std::to_string(gun->maxAccuracy) + " : " + std::to_string(gun->curRadius));
    return;
  }
  if (TargetPanel* panel = targetPanel.Get()) panel->UpdateAccuracy(v);
}

// ---- auto-aim ----

void MainUIEvent::VisibleAllTarget() {
  for (AimCrosshair& crosshair : autoTargetCrosshair) crosshair.Visible();
}

// Offers one collider for each living, active zombie, the one on its body part; a zombie without
// that part or collider is left out.
std::vector<FastCollider*> MainUIEvent::AutoAimCandidates() const {
  std::vector<FastCollider*> out;
  const HSystem* sys = HSystem::instance();
  const ZombiePoolManager* pool = sys ? sys->zombilePool.Get() : nullptr;
  if (!pool) return out;
  for (const hm::Ref<ZombieBase>& ref : pool->zombiesSpawned) {
    const ZombieBase* zombie = ref.Get();
    if (!zombie || zombie->isDeadAlready || !zombie->sceneObject()->activeInHierarchy()) continue;
    const ZombiePartDetectOnHit* body = zombie->bodyPart.Get();
    if (auto* collider = body ? body->sceneObject()->GetComponent<FastCollider>() : nullptr) out.push_back(collider);
  }
  return out;
}

void MainUIEvent::UpdateAutoAim() {
  const HSystem* sys = HSystem::instance();
  if (!IsAutoAim(gunConfigCur.get()) || !sys || !sys->isGameStarted) return;
  myTime += hm::Time::deltaTime();
  if (myTime >= kAutoAimSearchSeconds) {
    // Reset to zero, not reduced by the interval: with 0.03 s frames and a 0.1 s interval the
    // search runs on every fourth frame, after 0.12 s. Without a player or camera the next try
    // waits a full interval too.
    myTime = 0.0f;
    const PlayerController* player = sys->player.Get();
    const hm::Camera* camera = player && player->mainCamera ? player->mainCamera.Get() : hm::Camera::main();
    if (player && camera) {
      SearchAutoAim(AutoAimCandidates(), camera->transform()->position(), player->transform()->forward(),
                    camera->transform()->forward());
    }
  }
  // Done on every frame, so the markers follow moving zombies between two searches.
  for (AimCrosshair& crosshair : autoTargetCrosshair) crosshair.UpdateTargetPosition();
}

// Works in three passes: drop locks that no longer hold, measure the touched colliders inside the
// gun's cone, then fill the open places nearest first. The cast runs along the player's forward,
// while the cone is measured from the camera's.
void MainUIEvent::SearchAutoAim(const std::vector<FastCollider*>& candidates, Vector3 camera, Vector3 forward,
                                Vector3 cameraForward) {
  const UpgradeWeaponRecord* row = gunConfigCur.get();
  if (!row) return;
  headParts.clear();
  for (FastCollider* c : candidates) headParts.emplace_back(c);
  // With the camera at z 0, forward along z and a lenghtTest of 50, the cast runs from z 2 to z
  // 52.
  const Vector3 start = camera + forward * 2.0f;
  std::vector<Vector3> points;
  std::vector<FastCollider*> touched;
  HUtil::GetColForGun(start, start + forward * lenghtTest, candidates, row->radius_Cast(), points, touched);
  if (touched.empty()) {
    listTarget.clear();
    autoTarget = nullptr;
    VisibleAllTarget();
    // Hidden markers let go of their targets too: a target that never returns would keep its
    // marker taken for good.
    for (AimCrosshair& crosshair : autoTargetCrosshair) crosshair.target = nullptr;
    return;
  }
  const auto disableAll = [this](const FastCollider* c) {
    for (AimCrosshair& crosshair : autoTargetCrosshair) crosshair.DisableTarget(c);
  };
  // Runs before new locks are chosen, so places and markers given up here can be used again in the
  // same search.
  std::erase_if(listTarget, [&](const hm::Ref<FastCollider>& ref) {
    const FastCollider* c = ref.Get();
    if (!c) return true;
    if (!c->sceneObject()->GetComponent<ZombiePartDetectOnHit>()) return false;
    const ZombieBase* zombie = RootZombie(*c);
    const bool drop = (zombie && zombie->isDead()) || std::ranges::find(touched, c) == touched.end();
    if (drop) disableAll(c);
    return drop;
  });
  dicIndexDistance.clear();
  for (FastCollider* c : touched) {
    const auto* detector = c->sceneObject()->GetComponent<ZombiePartDetectOnHit>();
    if (!detector) continue;
    const ZombiePart part = detector->part;
    if (part != ZombiePart::BodyUpper && part != ZombiePart::Stone && part != ZombiePart::Enviroment) continue;
    // A collider without a zombie passes this test, which keeps the stone and environment parts in
    // play.
    if (const ZombieBase* zombie = RootZombie(*c); zombie && zombie->isDead()) continue;
    const Vector3 at = c->transform()->position();
    // With the camera at the origin looking along z, a collider at (3, 0, 4) lies 36.9 degrees off
    // at distance 5: inside an angle of 40, outside one of 30. The limit itself counts as inside.
    if (AngleDegrees(cameraForward, at - camera) <= static_cast<float>(row->angle)) {
      dicIndexDistance.emplace_back(c, Vector3::Distance(camera, at));
    } else if (Contains(listTarget, c)) {
      // Still touched by the cast but out of the cone, so the lock and its marker both go.
      disableAll(c);
      std::erase_if(listTarget, [&](const hm::Ref<FastCollider>& r) { return r.Get() == c; });
    }
  }
  // With room for 2 locks, none held and distances 12, 5 and 8, the 5 is locked first and then the
  // 8. Locks already held are not traded for a nearer zombie. Of two equal distances the later
  // entry wins, and the loop ends early when no unlocked collider is left.
  while (listTarget.size() < row->bulletCount) {
    FastCollider* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& [ref, distance] : dicIndexDistance) {
      FastCollider* c = ref.Get();
      if (!c || Contains(listTarget, c)) continue;
      if (!best || distance <= bestDistance) {
        best = c;
        bestDistance = distance;
      }
    }
    if (!best) break;
    listTarget.emplace_back(best);
    const auto free = std::ranges::find_if(autoTargetCrosshair, &AimCrosshair::isFree);
    // The order is the lock's index, 0 for the first. When no marker is free the lock still
    // stands, just without a marker.
    if (free != autoTargetCrosshair.end()) free->SetTarget(best, static_cast<int>(listTarget.size()) - 1);
  }
}

// ---- the first AR wave's crosshairs ----

void MainUIEvent::UpdateTargetCrosshairForFirstARWave() {
  const HSystem* sys = HSystem::instance();
  if (!sys || sys->missiontype != MissionType::AR) return;
  const Gameplay* gameplay = Gameplay::Existing();
  if (!gameplay) return;
  hm::SceneObject* parent = targetCrosshairParent.Get();
  if (!parent) return;
  const bool first = gameplay->currWaveBattle == 0;
  // Switched only on a change. After the first wave the markers stay in the map and are hidden
  // through their parent.
  if (parent->activeSelf() != first) parent->SetActive(first);
  if (!first) return;
  for (auto& [uuid, crosshair] : zombieListWithTargetCrosshair) crosshair.UpdateTargetPosition();
}

void MainUIEvent::AddTargetCrosshair(int32_t uuid, FastCollider* fc) {
  FindFireParts();  // a zombie may ask before the HUD's first frame has looked its parts up
  if (const auto it = zombieListWithTargetCrosshair.find(uuid); it != zombieListWithTargetCrosshair.end()) {
    // Each uuid keeps one marker. Asking again gives it the new collider only if its slot is free.
    it->second.SetTarget(fc, 0);
    return;
  }
  hm::SceneObject* original = targetCrosshairTemplate.Get();
  hm::SceneObject* parent = targetCrosshairParent.Get();
  hm::World* world = hm::World::Current();
  if (!original || !parent || !world) {
    MissingPart("targetCrosshairTemplate");
    return;
  }
  hm::SceneObject* copy = world->Instantiate(*original, parent->transform());
  if (!copy) return;
  copy->SetActive(true);
  copy->transform()->SetLocalPosition(original->transform()->localPosition());
  copy->transform()->SetLocalScale(original->transform()->localScale());
  AimCrosshair crosshair{hm::Ref<AutoTargetCrosshair>(copy->GetComponent<AutoTargetCrosshair>()), {}, false};
  crosshair.SetTarget(fc, 0);
  // Stored even if the copy has no crosshair component, so a second request for this uuid makes no
  // further copy.
  zombieListWithTargetCrosshair.emplace(uuid, crosshair);
}

// ---- small entry points ----

void MainUIEvent::SimulateFireBtnOnClick() {
  const HSystem* sys = HSystem::instance();
  if (PlayerController* player = sys ? sys->player.Get() : nullptr) player->SimulateFire();
}

void MainUIEvent::PlayEffectGrenade() {
  hm::SceneObject* effect = grenadeCountEffect.Get();
  if (!effect) {
    MissingPart("grenadeCountEffect");
    return;
  }
  effect->SetActive(true);
  for (hm::PropertyTween* tween : effect->GetComponentsInChildren<hm::PropertyTween>(true)) {
    // Rewound before playing, so a call during a running effect starts it over.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace VIrizuzu

namespace VIrizuzu {

namespace {

// The fire half of a running battle; none elsewhere (a gun shown in the shop makes no HUD).
MainUIEvent* FireHalf() {
  if (MainUIEvent::IsInstanceValid()) return MainUIEvent::instance();
  const HSystem* sys = HSystem::instance();
  return sys && sys->player ? MainUIEvent::instance() : nullptr;
}

}  // namespace

// The gun's calls reach the fire half unless the HUD installs its own services.
void PlayerServices::UpdateGunType() {
  if (MainUIEvent* ui = FireHalf()) ui->UpdateGunType();
}
void PlayerServices::UpdateTaget() {
  if (MainUIEvent* ui = FireHalf()) ui->UpdateTaget();
}
void PlayerServices::UpdateLenghtTest(float length) {
  // The fraction is cut off: 49.9 becomes 49.
  if (MainUIEvent* ui = FireHalf()) ui->UpdateLenghtTest(static_cast<int32_t>(length));
}
void PlayerServices::SetHeadHitPercents(float autoAim, float flame) {
  if (MainUIEvent* ui = FireHalf()) {
    ui->percentAutoAimHitHead = autoAim;
    ui->percentFlameHitHead = flame;
  }
}

}  // namespace VIrizuzu
