#pragma once
// The demo the desktop app shows while the game's own scenes do not exist yet: the scene file named
// by the "demo" entry of the scene list (content/Scenes/scenes.json), built into the start-up scene
// with audio (the device unless headless) and UI drawing installed. At quit it logs one line saying
// what the demo's button and label show and which platform parts ran, for the launcher's tests:
//   "demo: clicks 1, label 'Clicked 1', video started yes, audio started no"
namespace hm {

class World;
struct AppOptions;

// An AppSetup (AppHost.h). False (logged) when the demo entry or its scene file is missing.
bool ShowDemoScene(World& world, const AppOptions& options);
void ShowDemoSceneSetup(World& world, const AppOptions& options);

}  // namespace hm
