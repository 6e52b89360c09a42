#pragma once
// What the developer roads that play through the real screens share: finding a shown button by the
// handler its click sends, and holding the bot while the road taps.
#include <string_view>

namespace hm {
class SceneObject;
class World;
}  // namespace hm

namespace VIrizuzu {

// The shown button under `root` (the whole world without one) whose click sends `handler`.
hm::SceneObject* ButtonOf(hm::World& world, const hm::SceneObject* root, std::string_view handler);

// Stops (hold) or restarts the bot's own mission play; `held` says whether this road holds it now.
void HoldAutoPlay(bool hold, bool& held);

}  // namespace VIrizuzu
