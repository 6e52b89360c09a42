/*
 * Defines HSystem's constructor and destructor out of line, with AssetBundle's header included.
 */
#include "game/shell/HSystem.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/ComponentRegistry.h"

namespace VIrizuzu {

HSystem::HSystem() = default;
HSystem::~HSystem() = default;

}  // namespace VIrizuzu
