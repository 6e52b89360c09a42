/*
 * Runs the first-person gun as a state machine over TwoHandStatus: EnterStatus() plays the clips
 * of a state, and the clips' events come back through EndHandAnimationEvt(), which picks the next
 * state. Init() sets up the weapon of one equipped slot, from its table row to its model and
 * effects. A change of gun plays the take-down clip, unloads the weapon and leaves it to Update()
 * to rotate the equipped slots and call Init() for slot 0. A grenade throw passes through the same
 * states and returns by BringGunUp.
 */
#include "game/battle/gun/GunController.h"

#include <algorithm>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/gun/ArrowShop.h"
#include "game/battle/gun/GunLoader.h"
#include "game/battle/player/CameraAnim.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/util/TextSplit.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattleTutorialServices.h"
#include "game/config/registry/ConfigManager.h"
#include "game/world/effects/SceneEffects.h"

namespace VIrizuzu {
namespace {

constexpr int64_t kOneMillisecond = hm::kTicksPerMillisecond;

// A gun whose live-event skins bring a bullet effect of their own shows that instead of the flash.
bool SkinBurstReplacesFlash(const UpgradeWeaponRecord* row) {
  const auto configItem = row ? ConfigManager::instance().configItem() : nullptr;
  const auto item = configItem ? configItem->GetConfigByID(row->idItem) : nullptr;
  if (!item) return false;
  const std::vector<std::string> effects = BattleEventServices::Current().SkinBulletEffects(item->picName);
  // The first entry alone decides; an empty first name keeps the flash even if others follow it.
  return !effects.empty() && !effects.front().empty();
}

bool BoostOn(const HSystem* sys, BoostItems boost) {
  return sys && sys->curBoostItemUsed[static_cast<std::size_t>(boost)];
}

// Real weapon ids only: an empty slot holds -1.
std::vector<int32_t> RealSlots(const OrderedMap<int32_t, int32_t>& equipped) {
  std::vector<int32_t> slots;
  for (const auto& [slot, id] : equipped) {
    if (id > 0) slots.push_back(slot);
  }
  // RotateEquippedGuns() moves ids from slot to slot in this order, so it must not depend on the
  // order of the map.
  std::sort(slots.begin(), slots.end());
  return slots;
}

}  // namespace

GunController::GunController() = default;
GunController::~GunController() = default;

// --- life ---

void GunController::Start() { FirstActivation(); }

// Init may come before the first frame of the component (the battle can start at once); whichever
// comes first prepares the weapons.
void GunController::FirstActivation() {
  if (started_) return;
  // Set before the work starts, so Start() and Init() can both call this in either order and the
  // body runs once.
  started_ = true;
  curGunIndex = -1;
  needLoadGun = false;
  gunSound = sceneObject()->GetComponent<hm::AudioSource>();
  if (hm::Light* light = lightEffect.Get()) light->SetEnabled(false);
  minAccuracy = 0;
  maxAccuracy = 100;
  curAccuracy = 0;
  LoadAllGun(BoostOn(HSystem::instance(), BoostItems::IncreaseFireSpeed30));
  if (hm::World* world = hm::World::Current()) {
    // The scene's trail object is hung on obFire with a zero offset and so follows it when Init()
    // moves obFire to another weapon's marker.
    if (hm::SceneObject* trail = world->FindObject("Eff_BulletTrail"); trail && obFire.Get()) {
      trail->transform()->SetParent(obFire->transform(), false);
      trail->transform()->SetLocalPosition({});
      trail->transform()->SetLocalRotation(hm::Quaternion::Identity());
    }
  }
  if (hm::ClipPlayer* shake = CameraAnimationShake.Get()) camIsPlaying = shake->sceneObject()->GetComponent<CameraAnim>();
  isZoomIn = isZoomCam = isZoomShot = isZoomReload = isZoomInSlider = isZoomOutSlider = false;
  if (const hm::Camera* camera = PlayerCamera()) fieldOfView = curFieldOfView = camera->fieldOfView;
  if (const HSystem* sys = HSystem::instance()) sensitivity = sys->GetSensitivity();
  firstChangeGun = true;
  isLastHit = false;
  PlayerServices::Current().SetZoomValue(0.0f);
}

void GunController::LoadAllGun(bool boost) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  gunConfig = sys->GetCurEquipedGun(0);
  if (!gunConfig) return;
  // Every equipped weapon gets its loader now, so a change of gun never brings in one without.
  std::vector<int32_t> ids{gunConfig->idItem};
  for (const auto& [slot, id] : sys->userData.equipedItems) {
    if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  for (const int32_t id : ids) {
    // Tested first because the arguments of emplace are built in any case: without the test a
    // repeated id would construct a GunLoader just to throw it away.
    if (!gunLoaderdic.contains(id)) gunLoaderdic.emplace(id, std::make_unique<GunLoader>(id, boost));
  }
  PrepareShotEffects(static_cast<GunType>(gunConfig->gunType));
}

// Brings up the weapon of slot indexEquip. The order of steps counts: the row's values come first,
// then the mission's rules, then the model, and last whatever reads the loaded model and its
// clips. `first` allows an empty magazine to be filled at once.
void GunController::Init(int32_t indexEquip, bool first) {
  FirstActivation();
  isShoot3Steps = canHoldFire = isShootStartDone = isStartShooting = false;
  curGunIndex = indexEquip;
  HSystem* sys = HSystem::instance();
  std::shared_ptr<UpgradeWeaponRecord> row = sys ? sys->GetCurEquipedGun(indexEquip) : nullptr;
  // An empty slot falls back to the default gun. If that is missing as well, the error is logged
  // and the steps after it go on with the gunConfig and gunID already held.
  if (!row && sys) row = sys->GetDefaultGun();
  PlayerServices& hud = PlayerServices::Current();
  if (!row) {
    hm::LogError("Missing gun config !!!");
  } else {
    gunConfig = row;
    ApplyGunRow();
    hud.UpdateGunType();
    hud.UpdateTaget();
    hud.UpdatePicGun(gunID);
    hud.UpdateMissionProgressPos(*gunConfig);
    maxRadius = gunConfig->radius_();
    // The mod's extra bullets go in before ApplyMissionRules(), which fills the magazine up to
    // clipSize or cuts the clip to 1.
    clipSize = static_cast<int32_t>(gunConfig->clipSize() + hud.GetActiveModStat(PlayerCounts::ModMoreBullet));
    ApplyMissionRules();
    canHoldFire = gunConfig->canHoldBtnToFire;
    // When `first` is false an empty magazine is left to Update(), which calls DoReload().
    if (curBullet() < 1 && first && sys) curBullet(sys->ReloadAmmo(curBullet(), clipSize, gunID));
    // ApplyGunRow() has reset curAccuracy to 0, so the radius starts at 0. The value is a
    // percentage: a maxRadius of 20 at accuracy 50 would give 10.
    curRadius = maxRadius * curAccuracy / 100.0f;
  }
  needUpdateAccuracy = false;
  timeUpdateAccuracy = hm::Clock::UtcTicks();
  needLoadGun = false;
  // The default weapon (no equipped one) has no loader from the battle's start.
  if (row && !gunLoaderdic.contains(gunID)) {
    gunLoaderdic.emplace(gunID, std::make_unique<GunLoader>(gunID, BoostOn(sys, BoostItems::IncreaseFireSpeed30)));
  }
  // Has to come before the marker, tint and clip steps below: UnLoadGun() left gunModelChild and
  // gunLoader null, and those steps skip their work on null.
  LoadGun(gunID);
  percentOverHeat = hud.GetPercentDamageIngame(gunID);
  accuracyTweener.Kill();
  UpdateAccuracy();
  if (hm::SceneObject* hand = handModel.Get()) hand->SetActive(true);
  SetMountsActive(true);
  if (hm::SceneObject* g = grenadeModel.Get()) g->SetActive(false);
  if (hm::SceneObject* child = gunModelChild.Get(); child && obFire.Get()) {
    // On a model without this marker obFire stays under its present parent, which after an unload
    // is the hand.
    if (hm::Transform* marker = child->transform()->Find("PosEffOnGun")) {
      obFire->transform()->SetParent(marker, false);
      obFire->transform()->SetLocalPosition({});
      obFire->transform()->SetLocalRotation(hm::Quaternion::Identity());
    }
  }
  SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::BringGunUp));
  if (hm::World* world = hm::World::Current()) enviromentFlashEF = world->FindObject("Env_Particles");
  // A selected skin's first flash colour wins over the animation row's.
  const WeaponSkinRecord* skin = gunConfig ? gunConfig->CurrentBonuses().skin : nullptr;
  skinFlashColors.clear();
  if (skin) {
    // The pieces are views into the skin's string and are stored as copies. A text of two colours
    // joined by '|' gives two entries, and the flash takes the first.
    for (const std::string_view c : GFramework::SplitDroppingEmpty(skin->flashEffectColor, '|')) skinFlashColors.emplace_back(c);
  }
  TintFlash(skinFlashColors.empty() ? std::string_view{} : std::string_view(skinFlashColors.front()));
  skinBurstReplacesFlash = SkinBurstReplacesFlash(gunConfig.get());
  LoadTrailTemplates();
  SetEFShootColor("");
  isChangeBulletNum = true;
  fireAnimSpeed = 1.0f;
  if (gunLoader && gunLoader->handAnim && fireRate > 0) {
    const auto it = gunLoader->handAnim->find("HandShootStart");
    if (it != gunLoader->handAnim->end() && it->second.clip) {
      // fireRate is in milliseconds per shot. A 0.5 s clip at fireRate 250 has to run at 0.5 /
      // 0.25 = 2 times its speed to fit between shots; a clip that already fits keeps speed 1 and
      // is not slowed down.
      fireAnimSpeed = std::max(1.0f, it->second.clip->length() / (static_cast<float>(fireRate) / 1000.0f));
    }
  }
  // The mod's value is a percentage: 25 gives a speed of 1.25.
  reloadAnimSpeed = 1.0f + hud.GetActiveModStat(PlayerCounts::ModIncreaseReloadSpeed) / 100.0f;
  StartRoutine(CrossbowLine());
}

// Takes over the row's figures and restarts accuracy at 0. Radius and clip size are left to
// Init(), where the mod bonus is added to the clip.
void GunController::ApplyGunRow() {
  gunID = gunConfig->idItem;
  level = gunConfig->level;
  damage = gunConfig->damage_();
  fireRate = gunConfig->fire_Rate();
  alphaUpRadius = gunConfig->alphaUpRadius;
  alphaDownRadius = gunConfig->alphaDownRadius;
  fatalPercent = gunConfig->riticalRate();
  iceBulletPercent = gunConfig->iceBulletRate_();
  minAccuracy = 0;
  maxAccuracy = 100;
  curAccuracy = 0;
  maxChangeAccuracy = 3;
  warnedNoRecovery_ = false;
}

void GunController::ApplyMissionRules() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  auto& ammo = sys->userData.ammoInventory;
  // Must run before the magazine and the stock are overwritten, as it saves both for the arrow
  // shop. A gun without a stock entry is saved as 0.
  const auto keepForShop = [&] {
    ArrowShopState::tempCurBullet = curBullet();
    const int32_t* stock = ammo.find(gunID);
    ArrowShopState::tempUserBullet = stock ? *stock : 0;
  };
  switch (sys->missiontype) {
    case MissionType::Trial:
      curBullet(clipSize);
      break;
    case MissionType::CrossbowEventTrialTarget:
    case MissionType::CrossbowEventTrialZombie:
      keepForShop();
      curBullet(clipSize);
      ammo[gunID] = 1000;
      break;
    case MissionType::CrossbowEventTrialBullseye:
      keepForShop();
      // The clip is cut to 1 together with the magazine, and the stock to 0, so the trial starts
      // with a single arrow.
      clipSize = 1;
      curBullet(1);
      ammo[gunID] = 0;
      break;
    default:
      break;
  }
}

bool GunController::IsCrossbow() const {
  // The trial gun's id is enough by itself, even when no row is loaded or the row has another
  // type.
  return gunID == kCrossbowTrialGunId || (gunConfig && gunConfig->gunType == static_cast<uint8_t>(GunType::Crossbow));
}

hm::Routine GunController::CrossbowLine() {
  // Gun and cut scene are checked after the half second, so the weapon held at that moment decides
  // whether the line shows.
  co_await hm::WaitSeconds(0.5);
  if (hm::SceneObject* line = directionLineForCrossbow.Get()) {
    line->SetActive(IsCrossbow() && !BattleTutorialServices::Current().IsPlayingCutScene());
  }
}

void GunController::TintFlash(std::string_view colorData) {
  // The colour index comes from the loaded weapon's animation row, so without a loader neither the
  // muzzle light nor the scene's splash is tinted.
  if (!gunLoader || !gunLoader->configAnim) return;
  const uint8_t index = gunLoader->configAnim->FlashEffectColor;
  if (auto* tint = sceneObject()->GetComponent<FlashLightColor>()) tint->SetColor(colorData, index);
  hm::SceneObject* flash = enviromentFlashEF.Get();
  if (auto* splash = flash ? flash->GetComponent<EnviromenSplashSetColor>() : nullptr) splash->SetColor(colorData, index);
}

// Reads four numbers split by ':' and tints the shot particles with the first three, scaled from
// 0-255 to 0-1: "255:128:0:255" gives 1, about 0.5 and 0. Text in another form gives white.
void GunController::SetEFShootColor(const std::string& colorData) {
  hm::SceneObject* fire = obFire.Get();
  hm::Transform* shoot = fire ? fire->transform()->Find("ZB_EF_Shoot_0001") : nullptr;
  if (!shoot) return;
  float rgb[3] = {1.0f, 1.0f, 1.0f};
  std::vector<float> parts;
  std::size_t start = 0;
  bool numbers = !colorData.empty();
  while (numbers && start <= colorData.size()) {
    // find() returns npos after the last ':'; min() turns that into the text's length, and start
    // then passes the end and stops the loop.
    const std::size_t end = std::min(colorData.find(':', start), colorData.size());
    try {
      std::size_t used = 0;
      const std::string piece = colorData.substr(start, end - start);
      parts.push_back(std::stof(piece, &used));
      // stof accepts a number followed by other characters, such as "12ab", so the count of
      // characters used is compared to reject it.
      if (used != piece.size()) numbers = false;
    } catch (const std::exception&) {
      numbers = false;
    }
    start = end + 1;
  }
  // The fourth number must be there but is not used: each particle system keeps the alpha it has.
  if (numbers && parts.size() == 4) {
    for (int i = 0; i < 3; ++i) rgb[i] = parts[static_cast<std::size_t>(i)] / 255.0f;
  }
  for (hm::Transform* child : shoot->children()) {
    if (auto* ps = child->sceneObject()->GetComponent<hm::ParticleSystem>()) {
      const float alpha = ps->startColor.color().a;
      ps->startColor = hm::MinMaxColor(hm::Color{rgb[0], rgb[1], rgb[2], alpha});
    }
  }
}

// Drops everything, the model and all loaders included. Because needLoadGun is set, a later
// Update() goes on to rotate the slots, and Init() then makes a new loader for the gun it brings
// up.
void GunController::UnLoad() {
  DestroyPlayers(false);
  // Cleared before the map destroys its loaders, so it is not left pointing at one of them.
  gunLoader = nullptr;
  gunLoaderdic.clear();
  needLoadGun = true;
  timeDelayLoadGun = hm::Clock::UtcTicks();
  if (hm::SceneObject* hand = handModel.Get()) hand->SetActive(false);
  SetMountsActive(false);
}

// Puts the current weapon away but keeps its loader and model for the next time it is drawn; the
// model is hidden, not destroyed. This is the middle step of a gun change, between the take-down
// clip and RotateEquippedGuns().
void GunController::UnLoadGun() {
  if (hm::ClipPlayer* shake = CameraAnimationShake.Get()) {
    for (const char* n : {"AnimCamShotStart", "AnimCamShot", "AnimCamShotEnd"}) shake->RemoveClip(n);
  }
  // Comes before HideGun(), so that obFire is back under the hand when the model is hidden.
  DestroyPlayers(true);
  if (gunLoader) gunLoader->HideGun();
  gunLoader = nullptr;
  needLoadGun = true;
  timeDelayLoadGun = hm::Clock::UtcTicks();
  if (hm::SceneObject* hand = handModel.Get()) hand->SetActive(false);
  SetMountsActive(false);
}

void GunController::SetMountsActive(bool active) {
  for (auto* m : {&gunModel, &gunModelL}) {
    if (hm::SceneObject* o = m->Get()) o->SetActive(active);
  }
}

void GunController::DestroyPlayers(bool keepModel) {
  for (auto* p : {&handAnimation, &gunAnimation, &grenadeAnimation}) {
    if (hm::ClipPlayer* player = p->Get()) {
      player->Stop();
      hm::Destroy(player);
    }
    *p = nullptr;
  }
  // obFire may hang on a marker inside the weapon model. It moves to the hand first, since
  // destroying the model below would destroy it too.
  if (hm::SceneObject* fire = obFire.Get(); fire && handModel.Get()) {
    fire->transform()->SetParent(handModel->transform(), false);
    fire->transform()->SetLocalPosition({});
    fire->transform()->SetLocalRotation(hm::Quaternion::Identity());
  }
  if (!keepModel) {
    if (hm::SceneObject* model = gunModelChild.Get()) hm::Destroy(model);
  }
  // Forgotten in both cases; with keepModel the object itself lives on.
  gunModelChild = nullptr;
}

// --- change of gun, grenade ---

void GunController::ChangeGun() {
  // Only starts the change: the slots rotate after the take-down clip has ended and Update() has
  // seen needLoadGun. With fewer than two real weapons nothing happens.
  HSystem* sys = HSystem::instance();
  if (!sys || RealSlots(sys->userData.equipedItems).size() < 2) return;
  // A reload may be broken off for a change of gun, but shooting, zooming or throwing may not.
  if (handStatus != TwoHandStatus::Idle && handStatus != TwoHandStatus::Reloading) return;
  SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::TakeGunDownChangeGun));
  ++inBattleChangeGunCounter;
  PlayerServices::Current().CountQuest(PlayerCounts::QuestChangeGun, 1);
}

void GunController::RotateEquippedGuns() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  auto& equipped = sys->userData.equipedItems;
  const std::vector<int32_t> slots = RealSlots(equipped);
  // The slot is tested before it is read with [], so a curGunIndex of -1, from before the first
  // Init(), is turned away here.
  if (!equipped.contains(curGunIndex) || slots.size() < 2) return;
  const int32_t leaving = equipped[curGunIndex];
  // Each id moves one slot forward and the gun in hand goes to the last slot: with curGunIndex 0,
  // ids 4, 9, 12 in slots 0, 1, 2 become 9, 12, 4. Slots need not be consecutive.
  for (std::size_t k = 0; k + 1 < slots.size(); ++k) equipped[slots[k]] = equipped[slots[k + 1]];
  equipped[slots.back()] = leaving;
  AfterChangeGun();
}

void GunController::AfterChangeGun() {
  HSystem* sys = HSystem::instance();
  Init(0, firstChangeGun);
  float length = 65.0f;
  // The long-range map is tested first. Guns 5 and 16 do not get 100 there, but still go on to the
  // scene test after it.
  if (sys && sys->IsPlayLongRangeMap() && gunID != 5 && gunID != 16) length = 100.0f;
  else if (sys && (sys->curSceneID == SceneID::ChinaTown || sys->curSceneID == SceneID::ChinaTownView_2)) length = 250.0f;
  PlayerServices::Current().UpdateLenghtTest(length);
  // From now on Init() is called with `first` false and no longer fills an empty magazine by
  // itself.
  firstChangeGun = false;
}

void GunController::ThrowGrenades(hm::SceneObject* grenadeCountEffect) {
  // A running reload is closed with the same OnReloadEnd() its clip would lead to, and the throw
  // goes on. In any state but this one and Idle the throw is refused.
  if (handStatus == TwoHandStatus::Reloading) OnReloadEnd();
  else if (handStatus != TwoHandStatus::Idle) return;
  SetStatusAndPlayAni(SetStatusEvent(TwoHandStatus::TakeGunDownThrowGrenades));
  if (HSystem* sys = HSystem::instance(); sys && sys->player.Get()) sys->player->Immortal();
  if (grenadeCountEffect) grenadeCountEffect->SetActive(true);
  // Remembered apart from handStatus, because a delayed status change can overwrite handStatus
  // during the take-down clip.
  isThrowingGrenades = true;
}

// --- per frame ---

void GunController::Update() {
  // Nothing below runs until the loading manager's loadScene is back at End.
  if (LoadingManager::IsInstanceValid() && LoadingManager::instance()->loadScene != SceneID::End) return;
  UpdateZoomSlider();
  UpdateZoom(hm::Time::deltaTime());
  // A pending fire event takes up the rest of this frame: light, accuracy, reload and gun loading
  // wait for the next one, while zoom has already been updated.
  if (fireEventStarted) {
    PlayerServices::Current().FireDoneEvent();
    fireEventStarted = false;
    return;
  }
  if (lightDuration > 0.0f) {
    lightDuration -= hm::Time::deltaTime();
    if (lightDuration <= 0.0f) {
      // Puts back the time just subtracted, so the light stays on while flameCounter is at least
      // 1. With 0.010 s left and a 0.016 s frame, the value goes to -0.006 and back to 0.010.
      if (flameCounter >= 1) lightDuration += hm::Time::deltaTime();
      else if (hm::Light* light = lightEffect.Get()) light->SetEnabled(false);
    }
  }
  const int64_t now = hm::Clock::UtcTicks();
  // Acts once per request, and not before 100 ms have passed since timeUpdateAccuracy.
  if (needUpdateAccuracy && now - timeUpdateAccuracy > 100 * kOneMillisecond) {
    IncreaseAccuracy();
    needUpdateAccuracy = false;
  }
  // Called in each such frame while the magazine is empty, so DoReload() has to cope with calls
  // during a reload.
  if (curBullet() < 1) DoReload();
  if (needLoadGun && now - timeDelayLoadGun > kOneMillisecond) {
    // Cleared first, so a rotation that returns early is not tried again every frame.
    needLoadGun = false;
    RotateEquippedGuns();
  }
}

// --- hand states ---

bool GunController::isShooting() const {
  return handStatus == TwoHandStatus::ShootStart || handStatus == TwoHandStatus::ShootIdle ||
         handStatus == TwoHandStatus::ShootEnd;
}

// Reports a change once: the call stores the new status, and the next call returns false until
// handStatus changes again.
bool GunController::IsChangeHandStatus() {
  if (handStatus == curHandStatus) return false;
  curHandStatus = handStatus;
  return true;
}

// Starts the clips of a state at once and sets handStatus now or after evt.delayTime. During the
// delay the old status stays in force: after a reload the idle clips already play while handStatus
// says Reloading for another 0.2 s.
void GunController::SetStatusAndPlayAni(SetStatusEvent evt) {
  for (auto* s : {&soundReload, &soundLoad}) {
    if (hm::AudioSource* src = s->Get()) src->Stop();
  }
  EnterStatus(evt.stt);
  if (evt.delayTime > 0.0f) {
    // At most one delayed change is pending. A newer one stops it, and the stopped one's callback
    // never runs.
    if (delayedStatus_) StopRoutine(delayedStatus_);
    delayedStatus_ = StartRoutine(DelayedStatus(std::move(evt)));
    return;
  }
  // This path does not run evt.callback; a caller that needs the callback has to give a delay.
  handStatus = evt.stt;
}

hm::Routine GunController::DelayedStatus(SetStatusEvent evt) {
  co_await hm::WaitSeconds(evt.delayTime);
  // The handle is cleared before the callback, so a callback that asks for another delayed status
  // does not stop the routine it is running in. The event is taken by value because the routine
  // outlives its caller.
  delayedStatus_ = {};
  handStatus = evt.stt;
  if (evt.callback) evt.callback();
}

void GunController::SetHandPose(bool grenade) {
  hm::SceneObject* hand = handModel.Get();
  const GunConfigRecord* row = gunLoader && gunLoader->configAnim ? gunLoader->configAnim.get() : nullptr;
  if (!hand || !row) return;
  hm::Transform* t = hand->transform();
  // The grenade pose stays on the hand until BringGunUp sets the gun's pose again.
  t->SetLocalPosition(grenade ? row->glocalPosition : row->hlocalPosition);
  t->SetLocalRotation(grenade ? row->glocalRotation : row->hlocalRotation);
  t->SetLocalScale(grenade ? row->glocalScale : row->hlocalScale);
}

// Plays what belongs to a state but does not set handStatus, which still holds the previous state
// during this call.
void GunController::EnterStatus(TwoHandStatus stt) {
  using S = TwoHandStatus;
  PlayerServices& hud = PlayerServices::Current();
  switch (stt) {
    case S::BringGunUp:
      SetHandPose(false);
      PlayHandAnimation("HandChangeGunUp");
      PlayGunAnimation("GunChangeGunUp");
      break;
    case S::Idle:
      PlayHandAnimationLoop("HandIdle");
      PlayGunAnimationLoop("GunIdle");
      break;
    case S::ShootStart:
      // Only three-step guns (start, loop, end) use these flags; isShootStartDone is what lets
      // ShootIdle begin its loops.
      if (isShoot3Steps) isShootStartDone = isStartShooting = true;
      PlayHandAnimation("HandShootStart");
      PlayGunAnimation("GunShootStart");
      PlayCamAnimation("AnimCamShotStart");
      break;
    case S::ShootIdle:
      // The flag is used up here, so entering ShootIdle again does not restart the loops until a
      // new shot start has set it.
      if (isShoot3Steps && isShootStartDone) {
        isShootStartDone = false;
        PlayHandAnimationLoop("HandShootIdle");
        PlayGunAnimationLoop("GunShootIdle");
        PlayCamAnimationLoop("AnimCamShot");
      }
      break;
    case S::ShootEnd:
      isStartShooting = false;
      PlayHandAnimation("HandShootEnd");
      PlayGunAnimation("GunShootEnd");
      PlayCamAnimation("AnimCamShotEnd");
      break;
    case S::Reloading:
      isStartShooting = false;
      PlayHandAnimation("HandReload");
      PlayGunAnimation("GunReload");
      PlayCamAnimation("AnimCamShotEnd");
      hud.HideTargetPanel(0);
      if (IsSniperGun()) UpdateSniper(STATESNIPER::reLoad);
      break;
    case S::SniperLoad:
      UpdateSniper(STATESNIPER::load);
      break;
    case S::SniperZoomIn:
      UpdateSniper(STATESNIPER::zoomIn);
      break;
    case S::SniperZoomOut:
      UpdateSniper(STATESNIPER::zoomOut);
      break;
    case S::TakeGunDownThrowGrenades:
    case S::TakeGunDownChangeGun:
      // Both reasons to lower the gun share one clip; its end event tells them apart by handStatus
      // and isThrowingGrenades.
      PlayHandAnimation("HandChangeGunDown");
      PlayGunAnimation("GunChangeGunDown");
      hud.HideTargetPanel(0);
      break;
    case S::ThrowGrenadesStart:
      SetHandPose(true);
      PlayHandAnimation("HandThrowGrenadeStart");
      PlayGrenadeAnimation("ThrowGrenadeStart");
      break;
    case S::ThrowGrenadesIdle:
      PlayHandAnimation("HandThrowGrenadeIdle");
      PlayGrenadeAnimation("ThrowGrenadeIdle");
      break;
    case S::ThrowGrenadesEnd:
      PlayHandAnimation("HandThrowGrenadeEnd");
      // The grenade leaves the hand in the same step in which the player is told of the throw.
      if (hm::SceneObject* g = grenadeModel.Get()) g->SetActive(false);
      if (HSystem* sys = HSystem::instance(); sys && sys->player.Get()) sys->player->OnThrowingGrenades();
      break;
    default:
      break;
  }
}

// Chooses the next state when an animation ends. Sniper guns hand most of these decisions to
// UpdateSniper(), which gets the matching end state.
void GunController::EndHandAnimationEvt(int32_t animIdx) {
  using I = GunAnimIdx;
  using S = TwoHandStatus;
  PlayerServices& hud = PlayerServices::Current();
  switch (static_cast<I>(animIdx)) {
    case I::HandShootStart:
      // A three-step gun only notes that its start is done and stays in its state; a sniper gun
      // goes its own way, and other guns return to Idle.
      if (isShoot3Steps) isShootStartDone = true;
      else if (IsSniperGun()) UpdateSniper(STATESNIPER::endShoot);
      else SetStatusAndPlayAni(SetStatusEvent(S::Idle));
      break;
    case I::HandShootEnd:
      // If a three-step gun has begun a new burst since ShootEnd cleared the flag, this late event
      // must not pull it back to Idle.
      if (!isStartShooting) SetStatusAndPlayAni(SetStatusEvent(S::Idle));
      break;
    case I::HandReload:
      // Other guns enter Idle with a 0.2 s delay, and OnReloadEnd() runs when that delay is over.
      if (IsSniperGun()) UpdateSniper(STATESNIPER::endReLoad);
      else SetStatusAndPlayAni(SetStatusEvent(S::Idle, 0.2f, [this] { OnReloadEnd(); }));
      break;
    case I::HandSniperLoad:
      UpdateSniper(STATESNIPER::endLoad);
      break;
    case I::HandSniperZoomIn:
      UpdateSniper(STATESNIPER::endZoomIn);
      break;
    case I::HandSniperZoomOut:
      UpdateSniper(STATESNIPER::endZoomOut);
      break;
    case I::HandThrowGrenadeStart:
      SetStatusAndPlayAni(SetStatusEvent(S::ThrowGrenadesIdle));
      break;
    case I::HandThrowGrenadeIdle:
      SetStatusAndPlayAni(SetStatusEvent(S::ThrowGrenadesEnd));
      break;
    case I::HandThrowGrenadeEnd:
      // The throw ends like a change of gun, by raising the weapon; its own end event then leads
      // to Idle and the crosshair.
      SetStatusAndPlayAni(SetStatusEvent(S::BringGunUp));
      SetMountsActive(true);
      hud.ShowTargetPanel(1);
      isThrowingGrenades = false;
      break;
    case I::HandChangeGunUp:
      SetStatusAndPlayAni(SetStatusEvent(S::Idle));
      hud.ShowCrosshairPanel();
      break;
    case I::HandChangeGunDown:
      // A reload's delayed Idle can replace handStatus while the gun goes down. The flag still
      // marks a throw then, and an Idle without the flag is taken as a change of gun in the branch
      // below.
      if (handStatus == S::TakeGunDownThrowGrenades || isThrowingGrenades) {
        SetStatusAndPlayAni(SetStatusEvent(S::ThrowGrenadesStart));
        SetMountsActive(false);
        if (hm::SceneObject* g = grenadeModel.Get()) g->SetActive(true);
      } else if (handStatus == S::TakeGunDownChangeGun || handStatus == S::Idle) {
        UnLoadGun();
      }
      break;
    default:
      break;
  }
}

// Ends the animation by timer, with the length the start event carried. The routine's handle is
// not kept, so a change of state does not cancel it and the end can arrive after the hands have
// moved on.
void GunController::StartHandAnimationEvt(int32_t animIdx, float timeLength) {
  StartRoutine(DelayedEnd(animIdx, timeLength));
}

hm::Routine GunController::DelayedEnd(int32_t animIdx, float seconds) {
  co_await hm::WaitSeconds(seconds);
  EndHandAnimationEvt(animIdx);
}

}  // namespace VIrizuzu
