#pragma once
// The screens in a headless world: the root object, the screen manager (with its UI camera and
// input blocker), and a helper to build plain dialog objects. AddScreenManager alone serves
// fixtures that bring their own HSystem.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Root.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/startup/CompositionRoot.h"

namespace VIrizuzu::test {

// The screen manager on its own root object with the UI camera under it, as the scenes place it.
inline GuiManager* AddScreenManager(hm::Harness& harness) {
  hm::SceneObject* root = harness.Create("GuiManager");
  hm::SceneObject* camera = harness.Create("_UICamera", root->transform());
  GuiManager* gui = root->AddComponent<GuiManager>();
  gui->_UIcamera = camera;
  return gui;
}

// A UI root of 720 virtual pixels with its camera on the UI layer, as the scenes have one.
inline hm::SceneObject* AddUIRoot(hm::Harness& harness) {
  hm::SceneObject* ui = harness.Create("UI");
  ui->SetLayer(5);
  ui->AddComponent<hm::UIRoot>()->manualHeight = 720;
  ui->AddComponent<hm::UICamera>();
  return ui;
}

// A battle start made the HUD's screens before the fixture registered their parts: drop them so the
// next showing builds them afresh.
inline void DropEarlyBattleScreens(hm::Harness& harness, GuiManager* gui) {
  for (const char* name : {"MainUIController", "ShotPopupController", "ComboController", "RadaController", "GiftController"}) {
    hm::Transform* early = gui ? gui->transform()->Find(name) : nullptr;
    if (!early) continue;
    if (auto* controller = early->sceneObject()->GetComponent<GuiController>()) controller->DestroyThisUI();
    harness.world().Destroy(early->sceneObject());
  }
  harness.Step();
}

class ScreenFixture : public ::testing::Test {
 protected:
  ScreenFixture() {
    // The system object's start wires every area as in the game.
    InstallComposition();
    system = harness.Create("HSystem")->AddComponent<HSystem>();
    gui = AddScreenManager(harness);
    hm::SceneObject* lock = harness.Create("lockAllControl", gui->transform());
    lock->SetActive(false);
    gui->lockAllControl = lock;
  }

  hm::SceneObject* Dialog(const std::string& name, bool active = true) {
    hm::SceneObject* o = harness.Create(name);
    o->SetActive(active);
    return o;
  }

  hm::Harness harness;
  HSystem* system = nullptr;
  GuiManager* gui = nullptr;
};

}  // namespace VIrizuzu::test
