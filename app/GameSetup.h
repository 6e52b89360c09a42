#pragma once
// What the launcher installs in the World before the first frame.
namespace hm {
class World;
struct AppOptions;
}

void GameSetup(hm::World& world, const hm::AppOptions& options);
