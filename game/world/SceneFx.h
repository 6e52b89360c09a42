#pragma once
// Effects and sounds of the scene's objects.
#include <string>

#include "engine/core/math/Vector.h"
#include "game/world/EffectID.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu::SceneFx {

// The effect of that path from the effect pool at `at`, armed to go back by itself when it can;
// none for an empty path or without the pool (a missing template is logged by the pool).
hm::SceneObject* SpawnAt(const std::string& path, hm::Vector3 at);
void Preload(const std::string& path);
void PlaySound(EffectID id);

}  // namespace VIrizuzu::SceneFx
