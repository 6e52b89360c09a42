#pragma once
// The Hospital battle scene loaded by its battle loading, step by step through the real frame loop.
#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"
#include "engine/anim/AnimModule.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Harness.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/RenderModule.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/startup/CompositionRoot.h"
#include "game/startup/BattleLoadings.h"
#include "game/zombies/AnimationLoader.h"
#include "game/zombies/AnimatorHelpers.h"
#include "game/zombies/ZombieComponents.h"

namespace VIrizuzu {

class HospitalBattle : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.05f;
  hm::Harness harness;
  HSystem* system = nullptr;
  LoadingManager* loading = nullptr;

  void SetUp() override {
    hm::Resources::SetContentRoot(HM_SOURCE_CONTENT_DIR);
    hm::RegisterRenderModule();
    hm::RegisterPhysicsComponents();
    hm::RegisterNavigationComponents();
    hm::RegisterAnimationModule();
    hm::RegisterPoolComponents();
    RegisterZombieAnimationComponents();
    RegisterZombieComponents();
    RegisterBattleComponents();
    ConfigManager::instance().Init();
    // The system object wires every floor's services as in the game (the shots' effects, the HUD, the
    // player's position and stuck arrows for the world, the meta rooms' answers to the battle).
    InstallComposition();
    system = harness.Create("HSystem")->AddComponent<HSystem>();
    harness.world().MarkPersistent(system->sceneObject());
    system->AnimLoader().LoadAll();
    loading = harness.Create("LoadingManager")->AddComponent<LoadingManager>();
    harness.world().MarkPersistent(loading->sceneObject());
    ASSERT_TRUE(hm::SceneFiles::Install(harness.world()));
    system->curSceneID = SceneID::Hospital;
  }

  // Runs the loading's steps one a frame, as the driver does, then the loaded battle's start.
  void Load(const std::string& sceneName) {
    const BattleSceneKind& kind = BattleSceneKinds().front();
    BattleSceneLoading battle(*loading, kind, SceneID::Hospital, sceneName);
    for (int32_t step = 0; step < battle.numberLoadingSteps; ++step) {
      battle.Update(step);
      harness.Step(1, kDt);
    }
    BeforeLoadedBattle();
    loading->OnLoadedBattle.Invoke();
    loading->OnLoadedBattle.Clear();
  }
  Gameplay* Battle() { return harness.world().FindObjectOfType<Gameplay>(); }
  // Between the last loading step and the loaded battle's start.
  virtual void BeforeLoadedBattle() {}
};

}  // namespace VIrizuzu
