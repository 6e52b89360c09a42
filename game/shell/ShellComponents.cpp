#include "game/shell/ShellComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "game/shell/FastLogin.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/loading/SceneManager.h"
#include "game/shell/loading/TransitionManager.h"

namespace VIrizuzu {

void FastLogin::ReadProperties(const nlohmann::json& props, hm::PropertyContext&) {
  sceneID = static_cast<SceneID>(props.value("sceneID", static_cast<int>(sceneID)));
}

void RegisterShellComponents() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<HSystem>("HSystem");
  ComponentRegistry::Register<FastLogin>("FastLogin");
  ComponentRegistry::Register<TransitionManager>("TransitionManager");
  ComponentRegistry::Register<LoadingManager>("LoadingManager");
  ComponentRegistry::Register<UILoadingController>("UILoadingController");
  ComponentRegistry::Register<LoadingTipCotroller>("LoadingTipCotroller");
  ComponentRegistry::Register<HMiniLoading>("HMiniLoading");
  ComponentRegistry::Register<SceneManager>("SceneManager");
}

}  // namespace VIrizuzu
