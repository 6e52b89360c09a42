#pragma once
// The zombie yard scene loaded headless for the benchmarks, with the modules it needs.
#include "BuildPaths.h"

#include "engine/anim/AnimModule.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/RenderModule.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/startup/ShellComponents.h"
#include "game/zombies/ZombieComponents.h"

namespace bench_yard {

// Loads the yard into `h` and runs its first two frames.
inline void LoadYard(hm::Harness& h, float frame) {
  hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
  hm::SetStderrLevel(hm::LogLevel::Error);
  hm::RegisterRenderModule();
  hm::RegisterPhysicsComponents();
  hm::RegisterNavigationComponents();
  hm::RegisterAnimationModule();
  hm::RegisterPoolComponents();
  VIrizuzu::RegisterShellComponents();
  VIrizuzu::RegisterZombieComponents();
  hm::Resources::UnloadAll();
  VIrizuzu::ConfigManager::instance().gameConfigs.clear();
  hm::SceneObject* system = h.Create("System");
  system->AddComponent<VIrizuzu::HSystem>();
  h.world().MarkPersistent(system);
  hm::SceneFiles::Install(h.world());
  h.world().LoadScene("ZombieYard");
  h.Step(2, frame);
}

}  // namespace bench_yard
