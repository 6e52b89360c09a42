/*
 * Reads the troll's own values from the scene data and swaps its main texture for the green one.
 * The texture is loaded with the properties, and SetTrollGreen applies it later, once the model
 * exists.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/zombies/boss/ZombieTroll.h"

// The troll's editor values and its green look (kept apart from the animator's headers).
namespace VIrizuzu {

void ZombieTroll::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // The base reads its values first; below, a missing value or one of the wrong type leaves the
  // member as it was.
  ZombieBase::ReadProperties(props, ctx);
  if (const auto it = props.find("WeakPointMultiplier"); it != props.end() && it->is_number()) {
    WeakPointMultiplier = it->get<float>();
  }
  if (const auto it = props.find("positionBossTrollAttack"); it != props.end() && it->is_string()) {
    ctx.ResolveRef(*it, positionBossTrollAttack);
  }
  if (const auto it = props.find("greenTexture"); it != props.end() && it->is_string()) {
    greenTexture = hm::Texture2D::Load(it->get<std::string>());
    if (!greenTexture) hm::LogWarning("troll " + ctx.source() + ": no texture " + it->get<std::string>());
  }
}

void ZombieTroll::SetTrollGreen() {
  // No texture was named, or its load failed: the troll keeps its usual look.
  if (!greenTexture) return;
  for (auto* renderer : sceneObject()->GetComponentsInChildren<hm::SkinnedMeshRenderer>(true)) {
    if (auto material = renderer->material()) material->SetTexture("_MainTex", greenTexture);
  }
}

}  // namespace VIrizuzu
