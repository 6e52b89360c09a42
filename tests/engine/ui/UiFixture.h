#pragma once
// A UI tree on a fresh World: root (fixed 720 virtual pixels high on a 1280 x 720 screen, so one
// virtual pixel is one screen pixel) with a camera, and an input feed that steps the harness.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"

namespace hm::test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : feed(h.world(), [this] { h.Step(); }) {
    Screen::SetSize(1280, 720);
    UICamera::SetInputLocked(false);
    rootObj = h.Create("UI Root");
    root = rootObj->AddComponent<UIRoot>();
    root->manualHeight = 720;
    root->ApplyScale();
    camera = h.Create("Camera", rootObj->transform())->AddComponent<UICamera>();
  }

  // Screen point of a virtual-pixel position relative to the screen centre.
  static Vector2 At(float x, float y) { return {640 + x, 360 + y}; }

  // A sprite with a touch box, at (x, y) under `parent` (the root by default).
  SceneObject* Button(const char* name, float x, float y, int w, int h_, int depth, Transform* parent = nullptr) {
    SceneObject* o = h.Create(name, parent ? parent : rootObj->transform());
    o->transform()->SetLocalPosition({x, y, 0});
    auto* s = o->AddComponent<UISprite>();
    s->SetDimensions(w, h_);
    s->SetDepth(depth);
    auto* box = o->AddComponent<UIBoxCollider>();
    box->size = {static_cast<float>(w), static_cast<float>(h_), 0};
    return o;
  }

  void TearDown() override { UICamera::SetInputLocked(false); }

  Harness h;
  InputFeed feed;
  SceneObject* rootObj;
  UIRoot* root;
  UICamera* camera;
};

}  // namespace hm::test
