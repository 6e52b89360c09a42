/*
 * Draws the battle's moving HUD marks: health bars over heads, radar markers for zombies off the
 * screen, and damage numbers. Bars and numbers turn world points into HUD units through
 * ProjectToHud, while radar markers ask the camera only whether their zombie is in view. Rada and
 * ShowDamageController register themselves in the two globals below and keep hidden objects in
 * free_ for reuse, so each Init has to reset what the last use left. Health bars go back to
 * EffectPoolManager instead and borrow ShowDamageController's layer as their parent.
 */
#include "game/battle/hud/HudBars.h"

#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"
#include "game/battle/hud/HudRules.h"
#include "game/battle/player/PlayerController.h"
#include "game/framework/util/HUtilTime.h"
#include "game/framework/util/Utils.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/zombies/FastCollider.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieModelData.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

namespace {

// Both are null until the component has registered and again after it is destroyed, so users of
// Current() must test the result.
hm::Ref<Rada> g_rada;
hm::Ref<ShowDamageController> g_damage;

hm::Camera* PlayerCamera() {
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (player && player->mainCamera) return player->mainCamera.Get();
  return hm::Camera::main();
}

hm::Vector2 HudSize() {
  const float h = 720.0f;
  // The HUD is 720 units high on any screen and only its width follows the ratio, 1280 at 16:9. A
  // screen height of 0 falls back to that ratio.
  const float ratio = hm::UIRoot::screenHeight() > 0 ? hm::UIRoot::screenRatio() : 16.0f / 9.0f;
  return {h * ratio, h};
}

}  // namespace

// Puts the origin at the screen's centre: at 16:9 a viewport point of (0.75, 0.5) becomes (320,
// 0). False means no camera or a point behind it, and hud is then left as it was; a point past the
// screen's edge still gives true.
bool ProjectToHud(hm::Vector3 world, hm::Vector3& hud) {
  hm::Camera* camera = PlayerCamera();
  if (!camera) return false;
  const hm::Vector3 v = camera->WorldToViewportPoint(world);
  if (v.z < 0.0f) return false;
  const hm::Vector2 size = HudSize();
  hud = {(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y, 0.0f};
  return true;
}

// --- health bars ---

// Every bar asks each frame, and a read of the local clock costs a time-zone look-up: the bars of
// one frame share one read (the frame is told apart by its world, the world's start, its count and
// the clock in use).
int64_t HealthBarView::Now() {
  // When set, nowMs replaces the clock and bypasses the shared read.
  if (nowMs) return nowMs();
  struct Read {
    const hm::World* world = nullptr;
    double worldStart = 0.0;
    std::int64_t frame = -1;
    const hm::TimeSource* clock = nullptr;
    std::int64_t ms = 0;
    // The time itself is not compared, being the answer stored under the other four values. The
    // first call in a world cannot match, because the initial record holds no world.
    bool operator==(const Read& o) const {
      return world == o.world && worldStart == o.worldStart && frame == o.frame && clock == o.clock;
    }
  };
  static Read last;
  const hm::World* world = hm::World::Current();
  if (!world) return HUtil::GetNumberOfMiliSecondsFromMilestone();  // no frames to share a read
  const Read now{world, world->timeState().startRealTime, hm::Time::frameCount(), &hm::Clock::Source()};
  if (!(now == last)) {
    last = now;
    last.ms = HUtil::GetNumberOfMiliSecondsFromMilestone();
  }
  return last.ms;
}

// An emptied bar leaves sooner. At now = 10000 a victim's bar ends at 15000, or 11000 once empty;
// the others end at 12000, or 10100 once empty.
int64_t HealthBarView::DeadlineAfter(int64_t now, float value, bool victim) {
  if (victim) return now + (value <= 0.0f ? 1000 : 5000);
  return now + (value <= 0.0f ? 100 : 2000);
}

void HealthBarView::Apply(float value, int32_t style) {
  const auto kind = static_cast<ShowHPType>(style);
  // The deadline moves before the early return below, so a request that repeats the same value
  // still keeps the bar up.
  timeDestroy = DeadlineAfter(Now(), value, kind == ShowHPType::Victim);
  // Only this view drives the bars: a request that repeats the last one finds them as it leaves
  // them, and each bar touched is a miss of its own.
  if (applied_.valid && applied_.style == style && std::memcmp(&applied_.value, &value, sizeof value) == 0) return;
  // Kept for the byte comparison above, where a NaN matches itself while 0 and -0 count as
  // different.
  applied_ = {value, style, true};
  MyProgressBar* shown = kind == ShowHPType::Hat ? hatHP.Get()
                         : (kind == ShowHPType::Shield || kind == ShowHPType::Victim) ? shieldHP.Get()
                                                                                       : zombieHP.Get();
  for (MyProgressBar* bar : {zombieHP.Get(), hatHP.Get(), shieldHP.Get()}) {
    // If the chosen slot holds no bar, the others are hidden all the same, so none stays up with
    // an old value.
    if (bar) bar->sceneObject()->SetActive(bar == shown);
  }
  if (shown) shown->SetValue(value);
}

void HealthBarView::Update() {
  // Each bone up from the anchor is a miss of its own: asked for together, they come at once.
  anchorReads_.Issue();
  HealthBar* model = model_.Get();
  if (!model) {
    model = sceneObject()->GetComponent<HealthBar>();
    if (!model) return;
    model_ = model;
  }
  // The counter tells requests apart, so one with an unchanged value still reaches Apply and
  // renews the deadline.
  if (model->setCount != seen_) {
    seen_ = model->setCount;
    Apply(model->value, static_cast<int32_t>(model->style));
  }
  // Tested after a new request is applied; the other way round, a bar hit just at its deadline
  // would leave in spite of the fresh hit.
  if (Now() > timeDestroy) {
    if (EffectPoolManager* pool = EffectPoolManager::instance()) pool->DeSpawnEff(transform());
    return;
  }
  // Without a figure to follow the bar stays where it is, and the deadline above still ends it.
  hm::SceneObject* stick = model->goStick.Get();
  if (!stick) return;
  // The pool hands the bar out in the world; it is drawn on the HUD's layer of floating widgets.
  if (ShowDamageController* layer = ShowDamageController::Current(); layer && transform()->parent() != layer->transform()) {
    transform()->SetParent(layer->transform(), false);
  }
  const auto bone = [&](int32_t part) -> const hm::Transform* {
    const std::string& path = ZombieBone::GetNameByBonePartName(part);
    return path.empty() ? nullptr : stick->transform()->Find(path);
  };
  hm::Vector3 anchor;
  // The anchor is the bone at the top of the head, else the head bone raised by 0.25, else the
  // figure's root.
  const hm::Transform* from = HeadTop(*stick);
  if (from) {
    anchor = from->position();
  } else if ((from = bone(BonePartName::Head))) {
    anchor = from->position() + hm::Vector3{0, 0.25f, 0};
  } else {
    from = stick->transform();
    anchor = from->position();
  }
  // Noted for the Issue call at the start of the next Update. Each path above has set the
  // transform, so it is not null here.
  anchorReads_.Note(from);
  anchorReads_.Add(model);
  anchorReads_.Add(stick);
  hm::Vector3 hud;
  if (ProjectToHud(anchor, hud)) transform()->SetLocalPosition(hud);
}

const hm::Transform* HealthBarView::HeadTop(hm::SceneObject& stick) {
  const hm::Transform* cached = headTop_.Get();
  // The walk up from the bone is a miss per bone: while the hierarchy keeps its shape it stands.
  const std::uint64_t shape = hm::SceneObject::ShapeStamp();
  // The cached bone stands if the stamp is unchanged, or if it changed but the bone still hangs
  // under this figure. In the second case the new stamp is stored, so the next call can skip the
  // walk again.
  if (cached && headTopOf_.Get() == &stick && (headTopShape_ == shape || cached->IsChildOf(*stick.transform()))) {
    headTopShape_ = shape;
    return cached;
  }
  const std::string& path = ZombieBone::GetNameByBonePartName(BonePartName::HeadTop);
  hm::Transform* found = path.empty() ? nullptr : stick.transform()->Find(path);
  // A failed search clears the owner and is not cached, so a bone that appears later is still
  // found.
  headTopOf_ = found ? &stick : nullptr;
  headTop_ = found;
  headTopShape_ = shape;
  return found;
}

void HealthBarView::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "zombieHP", ctx, zombieHP);
  hm::ReadRef(props, "hatHP", ctx, hatHP);
  hm::ReadRef(props, "shieldHP", ctx, shieldHP);
  // The bar references may have changed, so the next Apply must touch them even if it repeats the
  // last request.
  applied_ = {};
}

// --- radar ---

Rada* Rada::Current() { return g_rada.Get(); }

void Rada::Start() {
  g_rada = this;
  for (int i = 0; i < kReadyMarkers; ++i) {
    if (RadaObjectController* marker = CreateRadaEffect(nullptr, 0.0f)) zombiesRada.push_back(marker->sceneObject());
  }
}

void Rada::OnDestroy() {
  // Only the registered radar clears the global: if another has taken its place, the old one's end
  // must not unregister it.
  if (g_rada.Get() == this) g_rada = nullptr;
}

RadaObjectController* Rada::CreateRadaEffect(hm::SceneObject* followed, float despawnTimer) {
  hm::SceneObject* marker = nullptr;
  // Entries that read null are dropped until a usable marker turns up or the list is empty.
  while (!free_.empty() && !marker) {
    marker = free_.back().Get();
    free_.pop_back();
  }
  if (!marker) {
    if (!itemPrefab) return nullptr;
    marker = world()->Instantiate(*itemPrefab, transform());
  }
  marker->transform()->SetLocalPosition({});
  marker->transform()->SetLocalRotation(hm::Quaternion::Identity());
  marker->SetActive(true);
  auto* controller = marker->GetComponent<RadaObjectController>();
  if (!controller) controller = marker->AddComponent<RadaObjectController>();
  controller->Init(followed, despawnTimer);
  return controller;
}

// A marker must come back once per use: a second call would enter it in free_ twice, and two
// zombies would later share it.
void Rada::Despawn(hm::SceneObject* marker) {
  if (!marker) return;
  marker->SetActive(false);
  free_.emplace_back(marker);
}

void Rada::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "itemPrefab", ctx, itemPrefab);
}

void RadaObjectController::Init(hm::SceneObject* followed, float t) {
  // Taken on the first use only: later the image may hold what Hide or Step painted, and an alpha
  // of 0 would pass for its own colour.
  if (image && !colorTaken) {
    lastColor = image->color();
    colorTaken = true;
  }
  zombie = followed;
  zombieBase = followed ? followed->GetComponent<ZombieBase>() : nullptr;
  timeDespawn = t;
  height = 1.0f;
  if (followed) {
    if (auto* box = followed->GetComponent<hm::BoxCollider>()) height = box->size().y;
  }
  minDistance = HudRules::kRadarMinDistance;
  haveZombie = followed != nullptr;
  // Sets the look now rather than at the next Update, so it must follow the fields it reads. With
  // nothing to follow, it despawns the marker right here.
  Step(0.0f);
}

void RadaObjectController::Hide() {
  // The object stays active with alpha 0, so Update goes on running and can show the marker again.
  if (image) image->SetColor({lastColor.r, lastColor.g, lastColor.b, 0.0f});
}

void RadaObjectController::Despawn() {
  haveZombie = false;
  if (Rada* rada = sceneObject()->GetComponentInParent<Rada>(true)) rada->Despawn(sceneObject());
  else sceneObject()->SetActive(false);
}

void RadaObjectController::Update() { Step(hm::Time::deltaTime()); }

// Returns true while the marker stays in use and false once it has been given back.
bool RadaObjectController::Step(float dt) {
  // A time of 0 or less at Init means no limit, so the marker then lasts until its zombie or the
  // player dies.
  if (timeDespawn > 0.0f) {
    timeDespawn -= dt;
    if (timeDespawn <= 0.0f) {
      Despawn();
      return false;
    }
  }
  hm::SceneObject* followed = zombie.Get();
  if (!followed || (zombieBase && zombieBase->isDead())) {
    Despawn();
    return false;
  }
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  // Without a player the marker hides whatever the camera: the scene's cameras are not walked.
  hm::Camera* camera = player ? PlayerCamera() : nullptr;
  if (!player || !camera) {
    Hide();
    return true;
  }
  const hm::Vector3 feet = followed->transform()->position();
  const auto offScreen = [&](hm::Vector3 p) {
    const hm::Vector3 v = camera->WorldToViewportPoint(p);
    return v.z < 0.0f || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f;
  };
  // Feet and head must both be off the screen: a zombie cut by its edge counts as seen and gets no
  // marker.
  if (!(offScreen(feet) && offScreen(feet + hm::Vector3{0, height, 0}))) {
    Hide();
  } else {
    hm::Vector3 local = player->transform()->InverseTransformPoint(feet);
    // Only the direction is kept, and a length near zero gives a zero vector instead of a division
    // by it. The distance is measured in world space, so a scale on the player does not change it.
    const float len = local.Magnitude();
    local = len > 0.00001f ? local / len : hm::Vector3{};
    const float distance = (feet - player->transform()->position()).Magnitude();
    // The radar lies flat: forward (z) is the screen's up.
    const HudRules::RadarLook look = HudRules::Radar({local.x, local.z, 0.0f}, distance, rot.z, minDistance);
    if (look.hidden) {
      Hide();
    } else {
      if (image) image->SetColor({look.red, look.greenBlue, look.greenBlue, look.alpha});
      // Remembered because the next Step passes this angle to Radar; a hidden marker keeps its
      // last one.
      rot = {0, 0, look.angle};
      transform()->SetLocalEulerAngles(rot);
    }
  }
  if (player->AlreadyDead()) {
    Despawn();
    return false;
  }
  return true;
}

void RadaObjectController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "image", ctx, image);
}

hm::SceneObject* RadaController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  rada = screen->GetComponentInChildren<Rada>(true);
  return GuiController::Init();
}

// --- damage numbers ---

void ShowDamage::Init(const std::string& text, float s, hm::Color color, hm::Vector3 v) {
  if (textMesh) {
    textMesh->SetText(text);
    textMesh->SetColor(color);
  }
  scale = s;
  velocity = v;
  counter = 0.0f;
  // Starts full, so the first Update already sets scale and alpha instead of waiting for a step.
  timeUpdate = kStepSeconds;
  transform()->SetLocalScale({s, s, 0.0f});
}

void ShowDamage::Update() {
  const float dt = hm::Time::deltaTime();
  counter += dt;
  // This return also keeps a timeHide of 0 away from the division below.
  if (counter >= timeHide) {
    if (ShowDamageController* numbers = ShowDamageController::Current()) numbers->Despawn(*this);
    else world()->Destroy(sceneObject());
    return;
  }
  // Position changes each frame, scale and alpha only once per kStepSeconds. At a sideways speed
  // of 4.5, 0.02 s and a throwScale of 20 move the number 1.8 units.
  velocity.y += kGravity * dt;
  const float pixels = ShowDamageController::Current() ? ShowDamageController::Current()->throwScale : 20.0f;
  transform()->SetLocalPosition(transform()->localPosition() + velocity * (dt * pixels));
  timeUpdate += dt;
  if (timeUpdate < kStepSeconds) return;
  timeUpdate = 0.0f;
  // The fraction of life used. The scale factor climbs from 1 to 1.2 at 0.2, where both formulas
  // meet, then falls towards 0.8 at the end; alpha stays 1 up to 0.5 and is 0.5 at 0.75.
  const float t = counter / timeHide;
  // Grows a little, then shrinks; fades over the second half.
  const float s = (t < 0.2f ? 1.0f + t : 1.2f - (t - 0.2f) * 0.5f) * scale;
  transform()->SetLocalScale({s, s, 0.0f});
  if (textMesh) textMesh->SetAlpha(t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f);
}

void ShowDamage::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "textMesh", ctx, textMesh);
  timeHide = props.value("timeHide", timeHide);
}

ShowDamageController* ShowDamageController::Current() { return g_damage.Get(); }
void ShowDamageController::Awake() { g_damage = this; }
void ShowDamageController::OnDestroy() {
  if (g_damage.Get() == this) g_damage = nullptr;
}

ShowDamage* ShowDamageController::ShowDamageAt(int32_t amount, bool crit, hm::Vector3 position) {
  if (amount == kNoNumber) return nullptr;
  // The draws come before the visibility test, so an unseen hit takes as many values from the
  // shared generator as a seen one. Returning earlier would shift the later draws.
  hm::Random& random = hm::Random::Engine();
  const int32_t shown = HudRules::DamageWithSpread(amount, random.Range(-10, 10));
  scale = crit ? scaleCrit : 1.0f;
  // Picks the side the number is thrown to; the two draws below are its sideways and upward
  // speeds, for example (-4.5, 6.5) for up and left.
  const int s = random.Range(0, 2);
  const float d = random.Range(4.0f, 5.0f);
  const float e = random.Range(6.0f, 7.0f);
  const hm::Vector3 v{s == 0 ? -d : d, e, 0.0f};
  hm::Vector3 at;
  // Projected before Spawn, so a hit behind the camera takes no number out of the hidden ones.
  if (!damage || !ProjectToHud(position, at)) return nullptr;
  hm::SceneObject* number = Spawn();
  if (!number) return nullptr;
  number->SetActive(true);
  number->transform()->SetLocalPosition({at.x, at.y, 0.0f});
  auto* view = number->GetComponent<ShowDamage>();
  if (!view) return nullptr;
  view->Init(HUtil::GetStringDamage(shown), scale, crit ? colorCrit : colorNormal, v);
  return view;
}

// Every hit shows a number: they come from the hidden ones before a new one is made.
hm::SceneObject* ShowDamageController::Spawn() {
  // Null entries are discarded on the way. The number returned may still be hidden, and the caller
  // switches it on.
  while (!free_.empty()) {
    hm::SceneObject* number = free_.back().Get();
    free_.pop_back();
    if (number) return number;
  }
  return damage ? world()->Instantiate(*damage, transform()) : nullptr;
}

void ShowDamageController::Despawn(ShowDamage& number) {
  number.sceneObject()->SetActive(false);
  free_.emplace_back(number.sceneObject());
}

void ShowDamageController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "damage", ctx, damage);
  scaleCrit = props.value("scaleCrit", scaleCrit);
}

void RegisterHudBarComponents() {
  hm::ComponentRegistry::Register<HealthBarView>("HealthBarView");
  hm::ComponentRegistry::Register<RadaObjectController>("RadaObjectController");
  hm::ComponentRegistry::Register<Rada>("Rada");
  hm::ComponentRegistry::Register<RadaController>("RadaController");
  hm::ComponentRegistry::Register<ShowDamage>("ShowDamage");
  hm::ComponentRegistry::Register<ShowDamageController>("ShowDamageController");
}

}  // namespace VIrizuzu
