/*
 * Builds a screen from its template under the parent found by ScreenParent, and returns it only
 * when the caller's check accepts it.
 */
#include "game/shell/screens/ScreenTemplate.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Root.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

hm::Transform* ScreenParent(hm::World& world) {
  if (GuiManager* gui = GuiManager::Existing()) {
    if (hm::Transform* parent = gui->screenParent()) return parent;
  }
  hm::UIRoot* root = world.FindObjectOfType<hm::UIRoot>();
  return root ? root->transform() : nullptr;
}

hm::SceneObject* DrawScreen(hm::World& world, const char* path, bool (*accept)(const hm::SceneObject&)) {
  const auto source = hm::Template::Load(path);
  hm::SceneObject* drawn = source ? source->Instantiate(world, ScreenParent(world)) : nullptr;
  // The check needs a finished instance, so a refused screen already stands in the world and has
  // to be destroyed before returning.
  if (!drawn || !accept(*drawn)) {
    hm::LogError(std::string("no screen at ") + path);
    if (drawn) world.Destroy(drawn);
    return nullptr;
  }
  // A parented screen stays with its parent; only a root one is marked to outlast the scene.
  if (!drawn->transform()->parent()) world.MarkPersistent(drawn);
  return drawn;
}

}  // namespace VIrizuzu
