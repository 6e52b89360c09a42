/*
 * Offers scene loads by build index, either straight through the world or through the loading
 * manager's screen, and hides its own loading object at start.
 */
#include "game/shell/loading/SceneManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/shell/loading/LoadingManager.h"

namespace VIrizuzu {

void SceneManager::Start() {
  if (uiLoading) uiLoading->SetActive(false);
}

// Without a world this reports false, like a failed load.
bool SceneManager::LoadScene(int scene) { return world() && world()->LoadScene(scene); }

void SceneManager::LoadSceneWithLoading(int scene) {
  if (LoadingManager* loading = LoadingManager::instance()) loading->LoadToScene(static_cast<SceneID>(scene), "");
}

// -1 stands for having no world.
int SceneManager::GetCurrentScene() const { return world() ? world()->activeScene().buildIndex() : -1; }

void SceneManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "uiLoading", ctx, uiLoading);
}

}  // namespace VIrizuzu
