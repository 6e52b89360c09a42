#include "game/battle/scene/SceneServices.h"

#include "game/config/ConfigSceneObject.h"

namespace VIrizuzu {
namespace {

std::unique_ptr<SceneServices>& Installed() {
  static std::unique_ptr<SceneServices> installed;
  return installed;
}

}  // namespace

SceneServices& SceneServices::Current() {
  static SceneServices defaults;
  return Installed() ? *Installed() : defaults;
}

void SceneServices::Install(std::unique_ptr<SceneServices> services) { Installed() = std::move(services); }

bool SceneServices::IsDefault() { return !Installed(); }

}  // namespace VIrizuzu
