/*
 * Runs the shop's moving parts: the gun upgrade animation, a label that turns over to show new
 * text, a turntable that can be dragged, and the list of 3D gun cameras. The upgrade is a state
 * machine stepped by Update, from PreProcessing through Processing, StarEffect, PreFinish and
 * Finish back to None, with StartEffectUpgradeGun setting it off. The label and the turntable also
 * advance once per Update by the frame time, while RegisterShopEffects makes all four components
 * known by name.
 */
#include "game/shop/ShopEffects.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/Spline.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/HSystem.h"
#include "game/shop/ControlInfoItemShop.h"

namespace VIrizuzu {
namespace {

constexpr std::int32_t kUpgradeSuccessSound = 237;
constexpr float kMusicBackAfter = 0.75f;

bool SoundEffectsOn() {
  const HSystem* sys = HSystem::Existing();
  return sys && sys->userData.isEnableSoundEffect;
}

void SetShown(const hm::Ref<hm::SceneObject>& o, bool on) {
  if (hm::SceneObject* obj = o.Get()) obj->SetActive(on);
}

void Place(const hm::Ref<hm::ParticleSystem>& p, hm::Vector3 position, hm::Vector3 scale) {
  if (hm::ParticleSystem* ps = p.Get()) {
    ps->transform()->SetLocalPosition(position);
    ps->transform()->SetLocalScale(scale);
  }
}

void Play(const hm::Ref<hm::ParticleSystem>& p) {
  if (hm::ParticleSystem* ps = p.Get()) ps->Play();
}

void Stop(const hm::Ref<hm::ParticleSystem>& p) {
  if (hm::ParticleSystem* ps = p.Get()) ps->Stop();
}

// Sets a world position, unlike Place, which sets a local one. The parameter at runs from 0 at the
// start of the path to 1 at its end.
void MoveAlong(const hm::Ref<hm::ParticleSystem>& p, const hm::Ref<hm::Spline>& path, float at) {
  hm::ParticleSystem* ps = p.Get();
  const hm::Spline* spline = path.Get();
  if (ps && spline) ps->transform()->SetPosition(spline->GetPositionOnSpline(at));
}

float F(std::int32_t v) { return static_cast<float>(v); }

}  // namespace

// ---- upgrade effect ----

void ControlItemShopUpgradeEffect::StartEffectUpgradeGun(std::int32_t itemid, std::function<void()> action,
                                                         hm::Transform* level) {
  (void)itemid;
  const auto table = ConfigManager::instance().configItemUpgradeEffect();
  const auto row = table ? table->GetConfigByID(0) : nullptr;
  if (!row) {
    hm::LogWarning("shop: no upgrade effect row 0; the upgrade shows no animation");
    return;
  }
  finishAction = std::move(action);
  levelText = level;
  if (hm::SceneObject* paths = Splines.Get()) {
    for (hm::Transform* child : paths->transform()->children()) {
      // The paths of a gun sit under a child named after the row's picName, and its first two
      // children carry the two splines.
      if (child->sceneObject()->name() != row->picName || child->childCount() < 2) continue;
      spline1 = child->GetChild(0)->sceneObject()->GetComponent<hm::Spline>();
      spline2 = child->GetChild(1)->sceneObject()->GetComponent<hm::Spline>();
    }
  }
  if (!spline1.Get() || !spline2.Get()) {
    hm::LogInfo("can not find spline for gun " + row->picName);
    return;
  }
  // Travel progress must start again from 0, because the last run left it at 1 or more.
  t = 0.0f;
  TimeProcessUpgrade = static_cast<float>(row->timeprocess);
  Place(UpgradeFinish, {F(row->finaleffectx), F(row->finaleffecty), 0},
        {F(row->finaleffectscalex), F(row->finaleffectscaley), F(row->finaleffectscalez)});
  Place(Smoke, {F(row->smokeeffectx), F(row->smokeeffecty), 0},
        {F(row->smokeeffectscalex), F(row->smokeeffectscaley), F(row->smokeeffectscalez)});
  upgradeEffectStep = StepGunUpgradeEffect::PreProcessing;
  Play(Smoke);
  // Both process effects are put at the start of their paths now, since Update begins to play them
  // only in its next step.
  MoveAlong(UpgradeProcess1, spline1, 0.0f);
  MoveAlong(UpgradeProcess2, spline2, 0.0f);
  SetShown(Freeze, true);
  SetShown(Black, true);
  if (SoundEffectsOn()) {
    if (SoundManager* sound = SoundManager::Live()) sound->SetBackSoundVolume(0.0f);
    if (hm::AudioSource* source = SoundUpgrade.Get()) {
      // The end of the previous travel disabled this source, so it is enabled again before it
      // plays.
      source->SetEnabled(true);
      source->Play();
    }
  }
}

void ControlItemShopUpgradeEffect::UpdateEffectProcessing() {
  // A time of 0 in the table ends the travel at once rather than dividing by it.
  t = TimeProcessUpgrade > 0.0f ? t + hm::Time::deltaTime() / TimeProcessUpgrade : 1.0f;
  // Progress can overshoot on the last frame, for instance 0.95 + 0.1 = 1.05, so it is capped to
  // keep the effect on the path. With a time of 2 seconds, a frame of 0.5 adds 0.25.
  MoveAlong(UpgradeProcess1, spline1, std::min(t, 1.0f));
  MoveAlong(UpgradeProcess2, spline2, std::min(t, 1.0f));
  if (t < 1.0f) return;
  if (SoundEffectsOn()) {
    if (hm::AudioSource* source = SoundUpgrade.Get()) source->SetEnabled(false);
  }
  Stop(Smoke);
  Stop(UpgradeProcess1);
  Stop(UpgradeProcess2);
  upgradeEffectStep = StepGunUpgradeEffect::StarEffect;
}

hm::Routine ControlItemShopUpgradeEffect::PlayStarEffect() {
  // Update does nothing in PreFinish, which keeps it from starting this routine a second time
  // while the tweens play.
  upgradeEffectStep = StepGunUpgradeEffect::PreFinish;
  float wait = 0.0f;
  if (hm::Transform* label = levelText.Get()) {
    for (hm::PropertyTween* tween : label->sceneObject()->GetComponents<hm::PropertyTween>()) {
      tween->ResetToBeginning();
      tween->PlayForward();
      // All the label's tweens are played, but only scale tweens set the wait: scale tweens of 0.3
      // and 0.5 with another tween of 0.8 wait 0.5 seconds. Without a label the wait is 0.
      if (dynamic_cast<hm::ScaleTween*>(tween)) wait = std::max(wait, tween->duration);
    }
  }
  co_await hm::WaitSeconds(wait);
  upgradeEffectStep = StepGunUpgradeEffect::Finish;
  co_await hm::NextFrame{};
}

void ControlItemShopUpgradeEffect::Finish() {
  SetShown(Freeze, false);
  SetShown(Black, false);
  SetShown(Star, false);
  Play(UpgradeFinish);
  // The step is reset before the action runs, so an action that starts another upgrade does not
  // have its new step overwritten here.
  upgradeEffectStep = StepGunUpgradeEffect::None;
  // The exchange empties finishAction before the call, so the action runs once and may store a new
  // one while it runs.
  if (auto action = std::exchange(finishAction, nullptr)) action();
  SoundManager* sound = SoundManager::Live();
  if (SoundEffectsOn() && sound) sound->SetBackSoundVolume(1.0f, kMusicBackAfter);
  if (sound) sound->PlayAudio2D(HUtil::GetPathEffByID(kUpgradeSuccessSound));
}

// One step is handled per call, so a change made here or in a helper takes effect at the next
// Update.
void ControlItemShopUpgradeEffect::Update() {
  switch (upgradeEffectStep) {
    case StepGunUpgradeEffect::PreProcessing:
      Play(UpgradeProcess1);
      Play(UpgradeProcess2);
      upgradeEffectStep = StepGunUpgradeEffect::Processing;
      break;
    case StepGunUpgradeEffect::Processing:
      UpdateEffectProcessing();
      break;
    case StepGunUpgradeEffect::StarEffect:
      StartRoutine(PlayStarEffect());
      break;
    case StepGunUpgradeEffect::Finish:
      Finish();
      break;
    default:
      break;
  }
}

void ControlItemShopUpgradeEffect::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "controlInfoItemShop", ctx, controlInfoItemShop);
  hm::ReadRef(props, "Freeze", ctx, Freeze);
  hm::ReadRef(props, "Black", ctx, Black);
  hm::ReadRef(props, "Star", ctx, Star);
  hm::ReadRef(props, "Splines", ctx, Splines);
  hm::ReadRef(props, "Smoke", ctx, Smoke);
  hm::ReadRef(props, "UpgradeFinish", ctx, UpgradeFinish);
  hm::ReadRef(props, "UpgradeProcess1", ctx, UpgradeProcess1);
  hm::ReadRef(props, "UpgradeProcess2", ctx, UpgradeProcess2);
  hm::ReadRef(props, "SoundUpgrade", ctx, SoundUpgrade);
  TimeProcessUpgrade = props.value("TimeProcessUpgrade", TimeProcessUpgrade);
}

// ---- turning label ----

void TextChangeEffect::text(const std::string& value) {
  text_ = value;
  if (myType == TextChangeEffectType::NONE) {
    if (hm::UILabel* label = GetLabel()) label->SetText(value);
    return;
  }
  ++ver_;
}

// The label is looked up on first use and again whenever the kept reference is empty.
hm::UILabel* TextChangeEffect::GetLabel() {
  if (!lb_.Get()) lb_ = sceneObject()->GetComponent<hm::UILabel>();
  return lb_.Get();
}

hm::Vector3 TextChangeEffect::Axis() const {
  switch (myType) {
    case TextChangeEffectType::DirY: return {0, 1, 0};
    case TextChangeEffectType::DirZ: return {0, 0, 1};
    default: return {1, 0, 0};
  }
}

// Sets the angle outright rather than adding to it, so Turn(0) brings the target back to rest.
// Without targetOB the component's own object turns.
void TextChangeEffect::Turn(float degrees) {
  hm::SceneObject* target = targetOB.Get() ? targetOB.Get() : sceneObject();
  target->transform()->SetLocalEulerAngles(Axis() * degrees);
}

void TextChangeEffect::Update() {
  hm::UILabel* label = GetLabel();
  if (ver_ != checkVer_) {
    checkVer_ = ver_;
    // Nothing to turn for the text already shown; a newer text restarts the turn.
    phase_ = label && label->text() != text_ ? 1 : 0;
    phaseTime_ = 0.0f;
    // A turn may have been under way when the shown text was asked for again, so the angle is put
    // back to rest.
    if (phase_ == 0) Turn(0.0f);
  }
  if (phase_ == 0 || !label) return;
  // The lower limit keeps the division below valid when timeChange is 0.
  const float half = std::max(timeChange / 2.0f, 1e-4f);
  phaseTime_ += hm::Time::deltaTime();
  const float f = std::min(phaseTime_ / half, 1.0f);
  // The first half turns from 0 to 90 degrees, the second from -90 back to 0. With timeChange 0.4
  // each half lasts 0.2 seconds, so 0.1 seconds into the first the angle is 45, and 0.1 into the
  // second it is -45.
  if (phase_ == 1) {
    Turn(90.0f * f);
    if (f < 1.0f) return;
    // The text is swapped while the label is edge-on. The jump from 90 to -90 is not seen there,
    // and it keeps the new text from appearing mirrored.
    label->SetText(text_);
    phase_ = 2;
    phaseTime_ = 0.0f;
    Turn(-90.0f);
    return;
  }
  Turn(-90.0f * (1.0f - f));
  if (f >= 1.0f) phase_ = 0;
}

void TextChangeEffect::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  myType = static_cast<TextChangeEffectType>(props.value("myType", static_cast<int>(myType)));
  timeChange = props.value("timeChange", timeChange);
  hm::ReadRef(props, "targetOB", ctx, targetOB);
}

// ---- turntable ----

void UIRotateObject::ResetRotate() {
  curDirRotate = 1;
  curSpeed = static_cast<float>(RotateSpeed);
  curRotY = 0.0f;
  for (const auto& target : Target) {
    if (hm::Transform* tr = target.Get()) tr->SetLocalRotation(hm::Quaternion::Identity());
  }
}

void UIRotateObject::OnDrag(hm::Vector2 delta) {
  const float slow = static_cast<float>(RotateSpeed);
  // A drag cannot slow the turntable below RotateSpeed or push it past 25 times that. With
  // RotateSpeed 20 and Factor 5, a delta of -30 gives 150, inside 20 to 500. RotateSpeed must not
  // be negative, as std::clamp needs its lower bound to be no greater than the upper.
  curSpeed = std::clamp(Factor * std::fabs(delta.x), slow, 25.0f * slow);
  // The turn runs against the sign of the drag, and a purely vertical drag keeps the direction it
  // had.
  if (delta.x > 0.0f) curDirRotate = -1;
  else if (delta.x < 0.0f) curDirRotate = 1;
}

void UIRotateObject::Step(float dt) {
  // After a drag the speed falls back by Brave per second: with Brave 100, 150 becomes 140 after
  // 0.1 seconds. At RotateSpeed or below it rises instead, so it hovers around that value.
  if (curSpeed > static_cast<float>(RotateSpeed)) curSpeed -= Brave * dt;
  else curSpeed += Brave * dt;
  curRotY += dt * curSpeed * static_cast<float>(curDirRotate);
  for (const auto& target : Target) {
    // All targets get the same absolute angle, so they stay in step with each other.
    if (hm::Transform* tr = target.Get()) tr->SetLocalEulerAngles({0.0f, curRotY, 0.0f});
  }
}

void UIRotateObject::Update() { Step(hm::Time::deltaTime()); }

void UIRotateObject::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRefs(props, "Target", ctx, Target);
  RotateSpeed = props.value("RotateSpeed", RotateSpeed);
  Brave = props.value("Brave", Brave);
  Factor = props.value("Factor", Factor);
}

// ---- 3D gun camera ----

void CameraGun3D::Register(hm::SceneObject& cameraObject) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  auto& list = sys->listCamera3D;
  // Compared by object, so calling Register by hand and then again through Start lists the camera
  // once.
  const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.Get() == &cameraObject; });
  if (!listed) list.emplace_back(&cameraObject);
}

void CameraGun3D::Start() { Register(*sceneObject()); }

void RegisterShopEffects() {
  hm::ComponentRegistry::Register<ControlItemShopUpgradeEffect>("ControlItemShopUpgradeEffect");
  hm::ComponentRegistry::Register<TextChangeEffect>("TextChangeEffect");
  hm::ComponentRegistry::Register<UIRotateObject>("UIRotateObject");
  // Ties the "OnDrag" message to the handler by name; without this line drags would not reach the
  // turntable through that message.
  hm::Messages<UIRotateObject>::On("OnDrag", &UIRotateObject::OnDrag);
  hm::ComponentRegistry::Register<CameraGun3D>("CameraGun3D");
}

}  // namespace VIrizuzu
