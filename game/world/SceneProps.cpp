/*
 * Swings windows, tubes and train doors back and forth, breaks the first two with effects and a
 * sound, opens the doors through their tweens and joins the links of a rope. The swinging props
 * hand their Update to an IdleSwing, which keeps the distance travelled and the current sign of
 * the speed. Breaking goes through PlayNext, which takes turns among a holder's child effects by a
 * static index, and then hides the prop itself.
 */
#include "game/world/SceneProps.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/PropertyTween.h"
#include "game/world/SoundManager.h"
#include "game/world/SceneJson.h"

namespace VIrizuzu {
namespace {

// Plays the holder's child at `index` (wrapped to the holder's size first) at `at`; the index then
// moves on. Nothing plays from an empty holder.
void PlayNext(hm::Transform* holder, int32_t& index, hm::Vector3 at, const hm::Transform* turn, bool wrapAfter) {
  if (!holder || holder->childCount() == 0) return;
  const auto count = static_cast<int32_t>(holder->childCount());
  // The index is shared by props whose holders may differ in size: a 4 left by a large holder
  // restarts at 0 in one with three children.
  if (index >= count || index < 0) index = 0;
  hm::Transform* child = holder->GetChild(static_cast<std::size_t>(index));
  child->sceneObject()->SetActive(true);
  child->SetPosition(at);
  if (turn) child->SetRotation(turn->rotation());
  if (auto* particles = child->sceneObject()->GetComponent<hm::ParticleSystem>()) {
    particles->Stop();
    particles->Play();
  }
  ++index;
  if (wrapAfter && index >= count) index = 0;
}

void BreakSound() {
  if (SoundManager::IsInstanceValid()) SoundManager::instance()->WindowBroken();
}

void ReadSwing(IdleSwing& swing, const nlohmann::json& props) {
  swing.speed = props.value("speed", swing.speed);
  swing.distance = props.value("distance", swing.distance);
}

}  // namespace

// With speed 2, distance 0.5 and steps of 0.125 seconds the prop moves 0.25 a step. The count
// reaches 0.5, which is not over the limit, and the third step at 0.75 turns it round; three steps
// back bring it home. The speed's sign holds the direction, hence the absolute value.
void IdleSwing::Step(hm::Transform& prop, hm::Vector3 direction, float dt) {
  prop.Translate(direction * (speed * dt), hm::Space::Self);
  movedistance += speed * dt;
  if (std::fabs(movedistance) > distance) {
    movedistance = 0.0f;
    speed = -speed;
  }
}

// --- window ---

void ObjWindow::Start() {
  // A speed of zero means the default here, so it cannot be used to hold a window still.
  if (swing.speed == 0.0f) swing.speed = kDefaultSpeed;
  sceneObject()->SetTag("window");
}

void ObjWindow::Update() { swing.Step(*transform(), moveDirection, hm::Time::deltaTime()); }

void ObjWindow::PlayBrokenEffect(hm::Transform* zombie) {
  // Without wrapping after the play, the index may rest one past the last child; the next PlayNext
  // brings it back to 0.
  PlayNext(EffectRoot.Get(), curEffectIndex, transform()->position(), zombie, false);
}

void ObjWindow::Broken(hm::Transform* zombie) {
  hm::LogInfo("scene: a window breaks");
  PlayBrokenEffect(zombie);
  BreakSound();
  if (Obj) Obj->SetActive(false);
  sceneObject()->SetActive(false);
}

void ObjWindow::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "Obj", ctx, Obj);
  hm::ReadRef(props, "EffectRoot", ctx, EffectRoot);
  moveDirection = SceneJson::Vec(props, "moveDirection", moveDirection);
  ReadSwing(swing, props);
}

// --- tube ---

void ObjTube::Start() {
  if (swing.speed == 0.0f) swing.speed = ObjWindow::kDefaultSpeed;
}

void ObjTube::Update() { swing.Step(*transform(), moveDirection, hm::Time::deltaTime()); }

void ObjTube::Broken(hm::Transform* zombie, float delay) {
  // The zombie may vanish during the delay, so it is held by Ref; if it is gone, the effect plays
  // without being turned.
  StartRoutine(BrokenDelay(delay, hm::Ref<hm::Transform>(zombie)));
}

hm::Routine ObjTube::BrokenDelay(float delay, hm::Ref<hm::Transform> zombie) {
  co_await hm::WaitSeconds{delay};
  Broken(zombie.Get());
}

void ObjTube::PlayBrokenEffect(hm::Transform* zombie) {
  PlayNext(EffectRoot.Get(), curEffectIndex, transform()->position(), zombie, true);
}

void ObjTube::PlaySmokeEffect() {
  // The smoke keeps its own index and takes no rotation from the zombie.
  PlayNext(PoisonWaterEffect.Get(), curWaterEffectIndex, transform()->position(), nullptr, true);
}

void ObjTube::Broken(hm::Transform* zombie) {
  hm::LogInfo("scene: a tube breaks");
  PlayBrokenEffect(zombie);
  PlaySmokeEffect();
  BreakSound();
  if (Obj) Obj->SetActive(false);
  if (ShowObj) ShowObj->SetActive(true);
  sceneObject()->SetActive(false);
}

void ObjTube::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "Obj", ctx, Obj);
  hm::ReadRef(props, "ShowObj", ctx, ShowObj);
  hm::ReadRef(props, "EffectRoot", ctx, EffectRoot);
  hm::ReadRef(props, "PoisonWaterEffect", ctx, PoisonWaterEffect);
  moveDirection = SceneJson::Vec(props, "moveDirection", moveDirection);
  ReadSwing(swing, props);
}

// --- train door ---

void ObjTrainDoor::Update() { swing.Step(*transform(), hm::Vector3::Forward(), hm::Time::deltaTime()); }

void ObjTrainDoor::Open() {
  if (TweenDoor1) TweenDoor1->SetEnabled(true);
  if (TweenDoor2) TweenDoor2->SetEnabled(true);
  sceneObject()->SetActive(false);
}

void ObjTrainDoor::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "TweenDoor1", ctx, TweenDoor1);
  hm::ReadRef(props, "TweenDoor2", ctx, TweenDoor2);
  // No Start fills in a default speed, so a door without one stays still.
  ReadSwing(swing, props);
}

// --- rope ---

void Rope::Start() {
  if (hm::Transform* head = transform()->Find("Head")) Head = head->sceneObject()->GetComponent<hm::Rigidbody>();
}

// Link i is placed at height d * i, so a d of 1.5 gives 0, 1.5 and 3. Then each link's joint is
// tied to the next link's body; the last link has nothing to tie to.
void Rope::CreateJoint() {
  const std::size_t n = transform()->childCount();
  for (std::size_t i = 0; i < n; ++i) {
    transform()->GetChild(i)->SetLocalPosition({0.0f, d * static_cast<float>(i), 0.0f});
  }
  for (std::size_t i = 1; i < n; ++i) {
    auto* joint = transform()->GetChild(i - 1)->sceneObject()->GetComponent<hm::CharacterJoint>();
    auto* body = transform()->GetChild(i)->sceneObject()->GetComponent<hm::Rigidbody>();
    if (joint) joint->SetConnectedBody(body);
  }
}

void Rope::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  d = props.value("d", d);
  refreshing = props.value("refreshing", refreshing);
}

}  // namespace VIrizuzu
