/*
 * Prepares one weapon's model and animation clips for battle. The constructor goes from a weapon
 * id to its item row, then to its animation row, and from these loads a hidden model and four maps
 * of clips keyed by slot name. The slot index ties the parts together: it picks a clip's name, its
 * wrap mode and, for hand slots, the time of the event that reports the clip's end. Model
 * templates are shared between loaders through a cache, while clips are cloned so that a loader
 * can change its own.
 */
#include "game/battle/gun/GunLoader.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/gun/GunSounds.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/BundleUtil.h"

namespace VIrizuzu {
namespace {

// The position in this table is the slot index, so the order has to match GunAnimIdx; a name out
// of place would file clips under the wrong map key. Hand names run from 0 to 12, gun names from
// 13 to 22 and grenade names from 23 to 25.
constexpr std::string_view kAnimNames[] = {
    "HandIdle", "HandShootStart", "HandShootIdle", "HandShootEnd", "HandReload", "HandThrowGrenadeStart",
    "HandThrowGrenadeIdle", "HandThrowGrenadeEnd", "HandChangeGunUp", "HandChangeGunDown", "HandSniperLoad",
    "HandSniperZoomIn", "HandSniperZoomOut", "GunIdle", "GunShootStart", "GunShootIdle", "GunShootEnd",
    "GunReload", "GunChangeGunUp", "GunChangeGunDown", "GunSniperLoad", "GunSniperZoomIn", "GunSniperZoomOut",
    "ThrowGrenadeStart", "ThrowGrenadeIdle", "ThrowGrenadeEnd", "", "AnimCamShotStart", "AnimCamShot",
    "AnimCamShotEnd"};

// An optional column holds the word None when the weapon lacks that clip; other text, even an
// empty string, counts as a path to load.
bool Given(const std::string& column) { return column != "None"; }

}  // namespace

std::string_view GunAnimIdxName(int32_t idx) {
  // Both ends are checked because the index arrives as a plain integer, and the cast keeps the
  // comparison signed.
  if (idx < 0 || idx >= static_cast<int32_t>(std::size(kAnimNames))) return {};
  return kAnimNames[idx];
}

hm::WrapMode GunAnimWrapMode(int32_t idx) {
  using I = GunAnimIdx;
  switch (static_cast<I>(idx)) {
    case I::HandIdle: case I::HandShootIdle: case I::GunIdle: case I::GunShootIdle:
      return hm::WrapMode::Loop;
    case I::HandThrowGrenadeStart: case I::HandThrowGrenadeIdle: case I::HandThrowGrenadeEnd:
      return hm::WrapMode::Default;
    default:
      // By the name table, indices below 26 that reach this line are the remaining hand and gun
      // clips and the grenade's own clips, ThrowGrenadeIdle at 24 included. The camera clips at 27
      // to 29 take the default mode.
      return idx < 26 ? hm::WrapMode::Once : hm::WrapMode::Default;
  }
}

float HandEndEventTime(int32_t idx, float length, bool fireSpeedBoost) {
  // A boosted shot clip just over 0.2 s would put its end before the clip starts; it ends at once.
  return std::max(0.0f, HandEndEventTimeUnclamped(idx, length, fireSpeedBoost));
}

float HandEndEventTimeUnclamped(int32_t idx, float length, bool fireSpeedBoost) {
  using I = GunAnimIdx;
  // The end is reported a little early: a 1.0 s clip gives 0.8 s. At 0.2 s or less the smaller
  // margin applies, so 0.15 s gives 0.05 s instead of a negative time.
  const float plain = length > 0.2f ? length - 0.2f : length - 0.1f;
  switch (static_cast<I>(idx)) {
    case I::HandShootStart: case I::HandShootIdle:
      if (!fireSpeedBoost) return plain;
      // The boost cuts the shot to 70 percent of its length before the margin comes off, so 1.0 s
      // gives 0.5 s. The branch tests the uncut length, which is why 0.25 s comes out as -0.025 s
      // and needs the clamp in HandEndEventTime.
      return length > 0.2f ? 0.7f * length - 0.2f : 0.7f * length - 0.1f;
    case I::HandReload: case I::HandSniperLoad: case I::HandSniperZoomIn: case I::HandSniperZoomOut:
      return length - 0.2f;
    case I::HandThrowGrenadeEnd: case I::HandChangeGunDown:
      // Reported just before the halfway point: a 1.0 s clip gives 0.49 s.
      return 0.49f * length;
    case I::HandChangeGunUp:
      return length - 0.05f;
    default:
      return plain;
  }
}

const std::array<std::string, 3> GunLoader::grenadeHandAnimFilename = {
    "Guns/_General/_Grenades/Anim_Hand/H_ThrowGrenade_Begin_0001",
    "Guns/_General/_Grenades/Anim_Hand/H_ThrowGrenade_Idle_0001",
    "Guns/_General/_Grenades/Anim_Hand/H_ThrowGrenade_End_0001"};
const std::array<std::string, 3> GunLoader::grenadeAnimFilename = {
    "Guns/_General/_Grenades/Anim_Grenades/ThrowGrenade_Begin_0001",
    "Guns/_General/_Grenades/Anim_Grenades/ThrowGrenade_Idle_0001",
    "Guns/_General/_Grenades/Anim_Grenades/ThrowGrenade_End_0001"};

std::string GunLoader::ModelPath(std::string_view animName, std::string_view prefabName) {
  return "Guns/" + std::string(animName) + "/" + std::string(prefabName);
}

GunLoader::GunLoader(int32_t id, bool boost) {
  auto& registry = ConfigManager::instance();
  const auto weapons = registry.configItem();
  const auto anims = registry.configWeaponAnim();
  const auto weapon = weapons ? weapons->GetConfigByID(id) : nullptr;
  // A missing weapon leaves configAnim null too, so the one test below covers both lookups, and
  // weapon can be used freely after it.
  configAnim = weapon && anims ? anims->GetConfigByAnimName(weapon->animName) : nullptr;
  isShoot3Steps = false;
  if (!configAnim) {
    hm::LogWarning("GunLoader: no animation row for weapon " + std::to_string(id));
    // Leaving here keeps gunID at 0 and the four maps null, so users of a loader have to expect
    // null maps.
    return;
  }
  GunSounds::InitSoundGunAtLoad(*configAnim);
  gunID = id;
  LoadModel(weapon->animName, weapon->prefabName);
  FlashEffect = configAnim->FlashEffect;
  LoadHandClips(boost);
  LoadOtherClips(boost);
}

GunLoader::~GunLoader() = default;

// Looks for the template by animName and then by prefabName, loading it on the first request. A
// failed load stores nothing under prefabName, so the next loader for that weapon tries again.
void GunLoader::LoadModel(std::string_view animName, std::string_view prefabName) {
  auto& cache = BundleUtil::gunAnimDataCache;
  auto outer = cache.find(std::string(animName));
  if (outer == cache.end()) outer = cache.emplace(std::string(animName), BundleUtil::GunModelCache::mapped_type{}).first;
  auto inner = outer->second.find(std::string(prefabName));
  if (inner == outer->second.end()) {
    auto loaded = BundleUtil::LoadGunObject(animName, ModelPath(animName, prefabName));
    if (!loaded) {
      hm::LogWarning("GunLoader: no model " + ModelPath(animName, prefabName));
      return;
    }
    inner = outer->second.emplace(std::string(prefabName), std::move(loaded)).first;
  }
  hm::World* world = hm::World::Current();
  // Without a current world there is nowhere to put an instance. gunModel then stays unset, but
  // the constructor still goes on to load the clips.
  if (!world || !inner->second) return;
  gunModel = inner->second->Instantiate(*world);
  HideGun();
}

// Only activates the model. HideGun has detached and moved it, so attaching and placing it is a
// separate step.
void GunLoader::ShowGun() {
  if (hm::SceneObject* m = gunModel.Get()) m->SetActive(true);
}

void GunLoader::HideGun() {
  hm::SceneObject* m = gunModel.Get();
  if (!m) return;
  // Detached first, because a local position equals a world position only when there is no parent.
  m->transform()->SetParent(nullptr);
  m->transform()->SetLocalPosition({1000.0f, 1000.0f, 1000.0f});
  m->SetActive(false);
}

void GunLoader::Add(AnimMap& map, std::string_view animName, std::string_view file, GunAnimIdx idx,
                    bool boost) const {
  GunAnimData data = LoadAnimData(animName, file, static_cast<int32_t>(idx), boost);
  // Loading a slot twice keeps the later clip. A clip that failed to load still gets its entry, so
  // finding a key does not prove that there is a clip behind it.
  map.insert_or_assign(data.name, std::move(data));
}

void GunLoader::LoadHandClips(bool boost) {
  const GunConfigRecord& row = *configAnim;
  const std::string& an = row.animName;
  handAnim = std::make_unique<AnimMap>();
  using I = GunAnimIdx;
  Add(*handAnim, an, row.handIdle, I::HandIdle, boost);
  Add(*handAnim, an, row.handShootStart, I::HandShootStart, boost);
  if (Given(row.handShootIdle)) {
    Add(*handAnim, an, row.handShootIdle, I::HandShootIdle, boost);
    // Set from the column alone, even if the clip itself fails to load. Nothing here sets it back
    // to false; the constructor does that beforehand.
    isShoot3Steps = true;
  }
  if (Given(row.handShootEnd)) Add(*handAnim, an, row.handShootEnd, I::HandShootEnd, boost);
  Add(*handAnim, an, row.handReload, I::HandReload, boost);
  // The throw uses the same hand clips for every weapon, so it takes fixed paths and no animName.
  Add(*handAnim, "", grenadeHandAnimFilename[0], I::HandThrowGrenadeStart, boost);
  Add(*handAnim, "", grenadeHandAnimFilename[1], I::HandThrowGrenadeIdle, boost);
  Add(*handAnim, "", grenadeHandAnimFilename[2], I::HandThrowGrenadeEnd, boost);
  Add(*handAnim, an, row.handChangeGunUp, I::HandChangeGunUp, boost);
  Add(*handAnim, an, row.handChangeGunDown, I::HandChangeGunDown, boost);
  if (Given(row.handSniperLoad)) Add(*handAnim, an, row.handSniperLoad, I::HandSniperLoad, boost);
  if (Given(row.handSniperZoomIn)) Add(*handAnim, an, row.handSniperZoomIn, I::HandSniperZoomIn, boost);
  if (Given(row.handSniperZoomOut)) Add(*handAnim, an, row.handSniperZoomOut, I::HandSniperZoomOut, boost);
}

void GunLoader::LoadOtherClips(bool boost) {
  const GunConfigRecord& row = *configAnim;
  const std::string& an = row.animName;
  using I = GunAnimIdx;
  // Empties an existing map in place or makes a new one, so pointers to the map object survive a
  // reload, though its entries do not.
  const auto reuse = [](std::unique_ptr<AnimMap>& m) {
    if (m) m->clear();
    else m = std::make_unique<AnimMap>();
    return m.get();
  };
  AnimMap& gun = *reuse(gunAnim);
  Add(gun, an, row.gunIdle, I::GunIdle, boost);
  Add(gun, an, row.gunShootStart, I::GunShootStart, boost);
  if (Given(row.gunShootIdle)) Add(gun, an, row.gunShootIdle, I::GunShootIdle, boost);
  if (Given(row.gunShootEnd)) Add(gun, an, row.gunShootEnd, I::GunShootEnd, boost);
  Add(gun, an, row.gunReload, I::GunReload, boost);
  Add(gun, an, row.gunChangeGunUp, I::GunChangeGunUp, boost);
  Add(gun, an, row.gunChangeGunDown, I::GunChangeGunDown, boost);
  if (Given(row.gunSniperLoad)) Add(gun, an, row.gunSniperLoad, I::GunSniperLoad, boost);
  if (Given(row.gunSniperZoomIn)) Add(gun, an, row.gunSniperZoomIn, I::GunSniperZoomIn, boost);
  if (Given(row.gunSniperZoomOut)) Add(gun, an, row.gunSniperZoomOut, I::GunSniperZoomOut, boost);

  AnimMap& grenade = *reuse(grenadeAnim);
  Add(grenade, "", grenadeAnimFilename[0], I::ThrowGrenadeStart, boost);
  Add(grenade, "", grenadeAnimFilename[1], I::ThrowGrenadeIdle, boost);
  Add(grenade, "", grenadeAnimFilename[2], I::ThrowGrenadeEnd, boost);

  AnimMap& cam = *reuse(camAnim);
  if (Given(row.AnimCamShotStart)) Add(cam, an, row.AnimCamShotStart, I::AnimCamShotStart, boost);
  // The camera loop and end follow the gun's own shoot-idle and shoot-end columns.
  if (Given(row.gunShootIdle)) Add(cam, an, row.AnimCamShot, I::AnimCamShot, boost);
  if (Given(row.gunShootEnd)) Add(cam, an, row.AnimCamShotEnd, I::AnimCamShotEnd, boost);
}

GunAnimData GunLoader::LoadAnimData(std::string_view animName, std::string_view clipFileName, int32_t animIdx,
                                    bool boost) const {
  GunAnimData data;
  data.name = std::string(GunAnimIdxName(animIdx));
  data.wrapMode = GunAnimWrapMode(animIdx);
  data.clip = LoadAnim(animName, clipFileName);
  if (!data.clip) {
    hm::LogWarning(data.name + " is null. " + std::string(clipFileName));
    return data;
  }
  // The event's integer tells the receiver which slot has ended. For a 1.0 s reload it fires at
  // 0.8 s.
  if (animIdx <= kLastHandAnimIdx) {
    const float t = HandEndEventTime(animIdx, data.clip->length(), boost);
    data.clip->AddEvent(hm::AnimationEvent::WithInt(t, "EndHandAnimationEvt", animIdx));
    data.eventCount = 1;
  }
  data.clip->SetWrapMode(data.wrapMode);
  data.clip->SetName(data.name);
  return data;
}

std::shared_ptr<hm::AnimationClip> GunLoader::LoadAnim(std::string_view animName, std::string_view animPath) {
  // LoadAnimData adds an event and changes the wrap mode and name, so it must work on a clone; on
  // a shared clip each further loader would add one more event.
  const auto shared = BundleUtil::LoadObjectFromGunData(animName, animPath);
  return shared ? shared->Clone() : nullptr;
}

// The dropped maps become null, not empty, so lookups need a null check afterwards. The model and
// configAnim are kept.
void GunLoader::UnLoad() {
  handAnim.reset();
  gunAnim.reset();
  camAnim.reset();
}

}  // namespace VIrizuzu
