#pragma once
// The screens in a headless world: the root object, the screen manager (with its UI camera and
// input blocker), and a helper to build plain dialog objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu::test {

class ScreenFixture : public ::testing::Test {
 protected:
  ScreenFixture() {
    system = harness.Create("HSystem")->AddComponent<HSystem>();
    hm::SceneObject* root = harness.Create("GuiManager");
    hm::SceneObject* camera = harness.Create("_UICamera", root->transform());
    hm::SceneObject* lock = harness.Create("lockAllControl", root->transform());
    lock->SetActive(false);
    gui = root->AddComponent<GuiManager>();
    gui->_UIcamera = camera;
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
