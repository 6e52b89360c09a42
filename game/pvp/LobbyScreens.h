#pragma once
// What the PvP and world-ops lobbies share: their atlas, the message box, the gun model check of
// play, the ladder refresh the tier popup asks of its host, and the lobbies' start-up.
#include <functional>
#include <memory>
#include <string>

#include "game/framework/GameTypes.h"

namespace hm {
class SceneObject;
class UIAtlas;
}  // namespace hm

namespace VIrizuzu {

// The world-ops atlas of the bundles; the built-in one until a download brings its own.
std::shared_ptr<const hm::UIAtlas> LobbyAtlas();
// The message box with an OK that only closes it (then runs `after`, when given).
void LobbyMessage(const std::string& title, const std::string& text, std::function<void()> after = {});
// The gun's model in the bundle cache (loaded once); false when it cannot be loaded.
bool LobbyCacheGun(int32_t gunId);
// Every child of `parent`, destroyed at once.
void DestroyChildren(hm::SceneObject& parent);
// The mode's lobby refreshes its ladder and looks for a further reached tier.
void RefreshLobbyLadder(RegionMissionType mode);

void RegisterLobbyScreens();
// The map's doors to the lobbies, the options' world-ops sign-out and the region map's closes.
void InstallLobbyScreens();

}  // namespace VIrizuzu
