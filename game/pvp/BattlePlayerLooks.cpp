// What a match player looks like: its gear on the body, its gun in the hand, the flash and trail
// of its shots.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/pvp/BattlePlayer.h"
#include "game/shell/HSystem.h"
#include "game/shop/gear/Player3DUI.h"
#include "game/world/effects/BulletTrail.h"

namespace VIrizuzu {

namespace {

constexpr const char* kShotEffect = "Effects/PVP_Effect";
constexpr float kTrailSize = 0.02f;
// Shots that end nearer than this to the trail's start show the flash alone.
constexpr float kMinTrailLength = 1.0f;

hm::Transform* Child(hm::Transform* parent, const std::string& name) { return parent ? parent->Find(name) : nullptr; }

// Puts the object exactly on its parent: local position and rotation are cleared and the scale is
// set to one, whatever the template had saved.
void Place(hm::Transform& t, hm::Transform* parent) {
  t.SetParent(parent, false);
  t.SetLocalPosition({});
  t.SetLocalRotation(hm::Quaternion::Identity());
  t.SetLocalScale({1, 1, 1});
}

}  // namespace

void BattlePlayer::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "gunDirection", ctx, gunDirection);
  hm::ReadRef(props, "allGunContainer", ctx, allGunContainer);
  hm::ReadRef(props, "skin", ctx, skin);
  hm::ReadRef(props, "anim", ctx, anim);
}

// The fire rate is passed to the animator only on entering the shooting state and only when it is
// positive, which also avoids dividing by zero. A fireRate of 250 gives 4, so a larger figure
// means a slower pose. In other states the animator keeps the last value.
void BattlePlayer::PoseForState(int32_t state) {
  hm::Animator* animator = anim.Get();
  if (!animator) return;
  animator->SetInteger("state", state);
  const Weapon* gun = state == STATE_SHOOT ? Current() : nullptr;
  if (gun && gun->rec && gun->rec->fireRate > 0) {
    animator->SetFloat("fireRate", 1000.0f / static_cast<float>(gun->rec->fireRate));
  }
}

// The spine bends toward a target above or below: full at 21 degrees up and 24 down.
void BattlePlayer::BlendAimLayers() {
  hm::Animator* animator = anim.Get();
  // Layers 1 and 2 are written below, so a controller with fewer than three layers is left alone.
  if (!animator || animator->layerCount() < 3) return;
  // Each call covers a fifth of the way to the goal. With blendUpAngle at 10.5 the goal is 0.5,
  // and a weight of 0 goes to 0.1, then 0.18. The pace therefore depends on how often this is
  // called, not on elapsed time.
  const auto ease = [animator](int layer, float angle, float full) {
    const float goal = std::clamp(angle / full, 0.0f, 1.0f);
    const float now = animator->GetLayerWeight(layer);
    animator->SetLayerWeight(layer, now + (goal - now) * 0.2f);
  };
  ease(1, blendUpAngle, 21.0f);
  ease(2, blendDownAngle, 24.0f);
}

// The effect becomes a child of the muzzle, so when ChooseWeapon moves the muzzle to another gun,
// flash and trail go with it. ShowShotEffects checks both references, so a template lacking either
// part still works.
void BattlePlayer::PlaceShotEffect() {
  hm::World* world = hm::World::Current();
  hm::Transform* muzzle = gunDirection ? gunDirection->transform() : nullptr;
  const auto source = world && muzzle ? hm::Template::Load(kShotEffect) : nullptr;
  hm::SceneObject* effect = source ? source->Instantiate(*world) : nullptr;
  if (!effect) {
    // Logged only when there is a muzzle; a player without one has nowhere to put the effect.
    if (muzzle) hm::LogError(std::string("pvp: no shot effect '") + kShotEffect + "'; shots show no flash or trail");
    return;
  }
  Place(*effect->transform(), muzzle);
  trail = effect->GetComponent<Eff_BulletTrail>();
  hm::Transform* flashObject = Child(effect->transform(), "Flash");
  flash = flashObject ? flashObject->sceneObject()->GetComponent<hm::ParticleSystem>() : nullptr;
}

// Each player heals under its own effect, so two heals at once both show.
void BattlePlayer::MakeHealEffect() {
  hm::World* world = hm::World::Current();
  const auto source = world ? hm::Template::Load(kHealEffect) : nullptr;
  hm::SceneObject* effect = source ? source->Instantiate(*world) : nullptr;
  if (!effect) {
    hm::LogError(std::string("pvp: no heal effect '") + kHealEffect + "'; heals show none");
    return;
  }
  Place(*effect->transform(), transform());
  // Stays hidden until ShowHealEffect switches it on.
  effect->SetActive(false);
  healEff = effect;
}

// The flash comes first, so a shot too short for a trail, or a player without one, still flashes.
// A null item, or one with no animation row, leaves the trail speed at zero.
void BattlePlayer::ShowShotEffects(hm::Vector3 to, const ItemConfig* item) {
  if (hm::ParticleSystem* f = flash.Get()) f->Emit(1);
  Eff_BulletTrail* streak = trail.Get();
  if (!streak) return;
  // Measured from the trail's own place at the muzzle, not from the player's position.
  const float length = (to - streak->transform()->position()).Magnitude();
  if (length < kMinTrailLength) return;
  const auto anims = item ? ConfigManager::instance().configWeaponAnim() : nullptr;
  const auto anim = anims ? anims->GetConfigByAnimName(item->animName) : nullptr;
  // A match's streaks fly ten times the gun's own speed.
  const float speed = anim ? anim->bulletSpeed * 10.0f : 0.0f;
  streak->Emit(to, length, speed, kTrailSize, false, true);
}

// Switches guns in a fixed order: the old model is hidden while Current() can still find it, then
// the index moves, then the new model and poses are set. An index outside the list changes
// nothing.
void BattlePlayer::ChooseWeapon(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(weapons.size())) return;
  if (Weapon* shown = Current(); shown && shown->model) shown->model->SetActive(false);
  currentWeapon = index;
  Weapon& gun = weapons[static_cast<std::size_t>(index)];
  // A model is built the first time its gun is chosen and reused afterwards. If building fails the
  // reference stays empty, and the next choice tries again.
  if (!gun.model) gun.model = MakeGunModel(gun.itemId);
  SetGunPoses(gun.itemId);
  hm::SceneObject* model = gun.model.Get();
  // The poses are already set by now, so a gun without a model still gives the body the right
  // stance.
  if (!model) return;
  model->SetActive(true);
  // The shots leave from the gun's muzzle marker and ride it as the body moves; a gun without one
  // leaves the muzzle where it is.
  if (!gunDirection) return;
  hm::Transform* muzzle = gunDirection->transform();
  if (hm::Transform* marker = hm::FindBone(*model->transform(), "PosEffOnGun")) {
    muzzle->SetParent(marker, false);
    muzzle->SetLocalPosition({});
  } else {
    // Without this the muzzle could stay under the previous gun's marker, inside a model that was
    // just switched off.
    muzzle->SetParent(transform(), true);
  }
}

// An entry in tableParam for the item wins over the shotgun flag. The two default sets differ in
// running and shooting but share one sitting pose.
BattlePlayer::GunPoses BattlePlayer::PosesFor(int32_t itemId, bool shotgun) {
  const auto own = tableParam.find(itemId);
  if (own != tableParam.end()) return own->second;
  return shotgun ? GunPoses{RUN_S_1, SHOOT_S_1, SIT_SR_2} : GunPoses{RUN_R_1, SHOOT_R_1, SIT_SR_2};
}

void BattlePlayer::SetGunPoses(int32_t itemId) {
  hm::Animator* animator = anim.Get();
  if (!animator) return;
  const auto items = ConfigManager::instance().configItem();
  const auto row = items ? items->GetConfigByID(itemId) : nullptr;
  // An item missing from the table counts as no shotgun, so it gets the rifle defaults unless
  // tableParam lists it.
  const GunPoses poses = PosesFor(itemId, row && row->gunType == static_cast<int16_t>(NewGunType::ShotGun));
  animator->SetInteger("run_type", poses.run);
  animator->SetInteger("gun_type", poses.gun);
  animator->SetInteger("sit_type", poses.sit);
}

// True only when the animator has a controller and its own object carries BattlePlayerEvent, whose
// callbacks call Fire and GrenadeOut.
bool BattlePlayer::PacedByPoses() const {
  const hm::Animator* animator = anim.Get();
  return animator && animator->controller() && animator->sceneObject()->GetComponent<BattlePlayerEvent>();
}

void BattlePlayerEvent::Start() { player = sceneObject()->GetComponentInParent<BattlePlayer>(); }

BattlePlayer* BattlePlayerEvent::Player() {
  // Looks the player up again when the reference is empty, which covers an event that arrives
  // before Start has run.
  if (!player) player = sceneObject()->GetComponentInParent<BattlePlayer>();
  return player.Get();
}

// A shot's event still sounds in the fade out of the aim: only a player shooting fires.
void BattlePlayerEvent::OnBulletOut() {
  if (BattlePlayer* p = Player(); p && p->state() == BattlePlayer::STATE_SHOOT) p->Fire();
}

void BattlePlayerEvent::OnGrenadeOut() {
  // Unlike a bullet, a grenade is passed on without checking the player's state here.
  if (BattlePlayer* p = Player()) p->GrenadeOut();
}

// Returns null when the world, the item row or the gun container is missing; ChooseWeapon then
// goes on without a model.
hm::SceneObject* BattlePlayer::MakeGunModel(int32_t itemId) const {
  hm::World* world = hm::World::Current();
  const auto items = ConfigManager::instance().configItem();
  const auto row = items ? items->GetConfigByID(itemId) : nullptr;
  if (!world || !row || !allGunContainer) return nullptr;
  return MakePvPGunModel(*world, *row, allGunContainer->transform(), "pvp: " + aliasName);
}

// The body holds the gun in a match: the first-person hands stay away.
void BattlePlayer::HideFirstPersonGun() {
  const HSystem* sys = HSystem::instance();
  const PlayerController* controller = sys ? sys->player.Get() : nullptr;
  const GunController* gun = controller ? controller->gun.Get() : nullptr;
  for (const hm::SceneObject* part : {gun ? gun->handModel.Get() : nullptr, gun ? gun->gunModel.Get() : nullptr}) {
    if (!part) continue;
    // Only the renderers are switched off, so the objects keep their active state.
    for (hm::Renderer* r : part->GetComponentsInChildren<hm::Renderer>(true)) r->SetEnabled(false);
  }
}

// Builds a whole new material list from the worn gear and hands it to the body in one call at the
// end. The body's earlier materials are not carried over, so a slot no gear fills is left empty.
void BattlePlayer::DressGears() {
  hm::SkinnedMeshRenderer* body = skin.Get();
  const auto gears = ConfigManager::instance().configGear();
  if (!body || !gears) return;
  constexpr std::size_t kCoatSlot = 1;
  // Takes the larger of the body's own slot count and the gear layout's count, so neither is cut
  // short.
  std::vector<std::shared_ptr<hm::Material>> slots(std::max(body->sharedMaterials().size(), Player3DUI::kMaterialSlots));
  for (const PlayerGearInfo& gear : playerGears) {
    const auto row = gears->GetConfigById(gear.id);
    const auto material = row ? LoadPvPMaterial(row->materialName) : nullptr;
    if (!material) {
      // One gear without a material is logged and skipped; the others are still put on.
      hm::LogError("pvp: no gear material for gear " + std::to_string(gear.id) + " on " + aliasName);
      continue;
    }
    // Every gear colours the coat slot; the last one worn shows.
    slots[kCoatSlot] = std::make_shared<hm::Material>(*material);
    // Each slot gets its own copy of the material, so changing one slot later leaves the loaded
    // material and other players alone. Slots beyond the list are ignored.
    for (const std::size_t slot : Player3DUI::SlotsOf(gear.type)) {
      if (slot < slots.size()) slots[slot] = std::make_shared<hm::Material>(*material);
    }
  }
  body->SetSharedMaterials(std::move(slots));
}

}  // namespace VIrizuzu
