/*
 * Builds a screen from its template the first time it is needed and ties its lifetime to scene
 * loads. Init instantiates the template and then subscribes the load handlers that the flags ask
 * for, so the flags have to be read before it runs. A handler that decides the screen must go
 * calls DestroyThisUI, which also takes it off GuiManager's register; the next GuiManager::Show
 * then starts again from Init.
 */
#include "game/shell/screens/GuiController.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ShellLink.h"

namespace VIrizuzu {

namespace {
bool TargetIsMap() {
  const HSystem* sys = HSystem::instance();
  return sys && sys->curSceneID == SceneID::Map;
}
}  // namespace

HM_REGISTER_COMPONENT(GuiController)

hm::SceneObject* GuiController::InstantiateTemplate() {
  auto source = hm::Template::Load(templatePath());
  if (!source) {
    hm::LogError("GuiController " + name() + ": screen template missing: " + templatePath());
    return nullptr;
  }
  GuiManager* manager = GuiManager::instance();
  guiObject = source->Instantiate(*world(), manager ? manager->screenParent() : nullptr);
  return guiObject.Get();
}

hm::SceneObject* GuiController::Init() {
  // A screen that already exists is kept, so a repeated Init does not build a second one.
  if (!guiObject && !InstantiateTemplate()) return nullptr;
  Subscribe();
  return guiObject.Get();
}

void GuiController::Subscribe() {
  if ((autoDeactiveOnLoadMap || autoDestroyOnLoad) && !subscribedStart_) {
    subscribedStart_ = ShellLink::SubscribeLoads(this, [this] { LoadingSceneStart(); }, nullptr);
  }
  if (autoDeactiveOnLoadMapEnd && !subscribedEnd_) {
    // The end handler uses the address of its flag as key, since `this` is the key of the start
    // handler; Unsubscribe can then drop either one alone.
    subscribedEnd_ = ShellLink::SubscribeLoads(&subscribedEnd_, nullptr, [this] { LoadingSceneEnd(); });
  }
}

void GuiController::Unsubscribe() {
  if (subscribedStart_) ShellLink::UnsubscribeLoads(this);
  if (subscribedEnd_) ShellLink::UnsubscribeLoads(&subscribedEnd_);
  subscribedStart_ = subscribedEnd_ = false;
}

void GuiController::LoadingSceneStart() {
  // autoDestroyOnLoad acts whatever scene is loading, autoDeactiveOnLoadMap just for the map.
  if (autoDestroyOnLoad || (TargetIsMap() && autoDeactiveOnLoadMap)) DestroyThisUI();
}

void GuiController::LoadingSceneEnd() {
  if (TargetIsMap() && autoDeactiveOnLoadMapEnd) DestroyThisUI();
}

void GuiController::DestroyThisUI() {
  // Hide comes first, while guiObject still refers to a live screen.
  Hide({});
  if (GuiManager* manager = GuiManager::instance()) manager->RemoveGuiObject(*this);
  if (hm::SceneObject* screen = guiObject.Get()) world()->DestroyImmediate(screen);
  guiObject = nullptr;
  Unsubscribe();
}

void GuiController::OnDestroy() { Unsubscribe(); }

void GuiController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  PrefabPath = props.value("PrefabPath", PrefabPath);
  PrefabName = props.value("PrefabName", PrefabName);
  autoDeactiveOnLoadMap = props.value("autoDeactiveOnLoadMap", autoDeactiveOnLoadMap);
  autoDeactiveOnLoadMapEnd = props.value("autoDeactiveOnLoadMapEnd", autoDeactiveOnLoadMapEnd);
  autoDestroyOnLoad = props.value("autoDestroyOnLoad", autoDestroyOnLoad);
}

}  // namespace VIrizuzu
