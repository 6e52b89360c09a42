// The demo scene headless: its content loads, its button reacts to a tap, the ground is in the
// main camera's view, and nothing starts the platform's video or audio.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/AppHost.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Label.h"
#include "engine/uidraw/DemoScene.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

TEST(DemoScene, BuildsHeadlessAndItsButtonCountsATap) {
  Screen::SetSize(1280, 720);
  Harness h;
  InputFeed input(h.world(), [&h] { h.Step(); });
  RenderSystem render;
  h.world().AddSystem(&render);
  test::LogCapture log;
  AppOptions options;
  options.headless = true;
  ASSERT_TRUE(ShowDemoScene(h.world(), options));
  h.Step();
  EXPECT_EQ(log.Errors(), 0);

  ASSERT_NE(h.Find("Ground"), nullptr);
  const auto* label = h.Find("UI/Button/Label")->GetComponent<UILabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Click me");
  EXPECT_EQ(h.Find("UI/Title")->GetComponent<UILabel>()->text(), "Hollowmark");

  bool groundDrawn = false;
  for (const CameraPass& pass : render.lastFrame().passes) {
    for (const DrawItem& item : pass.items) groundDrawn |= item.renderer == h.Find("Ground")->GetComponent<MeshRenderer>();
  }
  EXPECT_TRUE(groundDrawn) << "the main camera sees the ground";
  EXPECT_GT(static_cast<NullRenderBackend&>(render.backend()).lastQuadCount, 10u)
      << "title, button and label reach the canvas";

  input.Tap({640, 110});  // the button's centre: 250 virtual pixels below the screen's
  input.Frame();
  EXPECT_EQ(label->text(), "Clicked 1");

  h.world().SendApplicationQuit();
  EXPECT_TRUE(log.Contains("demo: clicks 1, label 'Clicked 1', video started no, audio started no"));
  EXPECT_FALSE(AudioSystem::PlatformAudioStarted());
  EXPECT_FALSE(DesktopWindow::VideoStarted());
  h.world().RemoveSystem(&render);
}

}  // namespace
}  // namespace hm
