#include "game/map/ControlMap2D.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {
hm::Ref<ControlMap2D>& Live() {
  static hm::Ref<ControlMap2D> live;
  return live;
}
}  // namespace

ControlMap2D* ControlMap2D::Existing() {
  if (ControlMap2D* live = Live().Get()) return live;
  if (hm::World* world = hm::World::Current()) Live() = world->FindObjectOfType<ControlMap2D>(true);
  return Live().Get();
}

ControlMap2D* ControlMap2D::Create(hm::World& world) {
  if (ControlMap2D* live = Existing()) return live;
  hm::SceneObject* object = world.CreateObject("ControlMap2D");
  world.MarkPersistent(object);
  Live() = object->AddComponent<ControlMap2D>();
  return Live().Get();
}

void ControlMap2D::Init() {
  if (init_) return;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  init_ = true;
  // Removed first, so a handler is never there twice.
  sys->XPChange.UnsubscribeAll(this);
  sys->XPChange.Subscribe(this, [this] { XPChange(); });
  ShowProgress(MapLevelUp::LevelProgress(*sys));
}

void ControlMap2D::XPChange() {
  if (HSystem* sys = HSystem::Existing()) ShowProgress(levelUp_.OnXPChange(*sys));
}

void ControlMap2D::UpdateLevelProgessBar(float /*param*/) {
  if (const HSystem* sys = HSystem::Existing()) ShowProgress(MapLevelUp::LevelProgress(*sys));
}

void ControlMap2D::ShowProgress(float fill) {
  levelProgress = fill;
  if (hm::UISprite* bar = levelProgressBar_FG.Get()) bar->SetFillAmount(fill);
}

void ControlMap2D::OnDestroy() {
  if (Live().Get() == this) Live() = nullptr;
  if (init_ && HSystem::IsInstanceValid()) HSystem::Existing()->XPChange.UnsubscribeAll(this);
}

void ControlMap2D::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "levelProgressBar_FG", ctx, levelProgressBar_FG);
}

void ControlMap2D::Register() { hm::ComponentRegistry::Register<ControlMap2D>("ControlMap2D"); }

}  // namespace VIrizuzu
