/*
 * Checks how a frame is put together, first as data and then as pixels. BuildFramePlan turns the
 * world's cameras, renderers and lights into ordered passes, which can be inspected without a
 * display; the headless test then runs the render system against a backend that only counts. The
 * window tests need a display and skip without one. They follow a fixed order: open the window,
 * then for each frame BeginFrame, fill the canvas, step the harness and EndFrame, and close before
 * looking at the captured image.
 */
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/GlApi.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

namespace hm {
namespace {

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1280, 720); }
  Camera* MakeCamera(Vector3 pos, float depth = 0) {
    SceneObject* o = h.Create("Camera");
    o->transform()->SetPosition(pos);
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    return c;
  }
  // Without a material the cube keeps the one CreatePrimitive gave it, which the sorting test
  // counts on being opaque.
  MeshRenderer* Cube(Vector3 pos, int layer = 0, std::shared_ptr<Material> m = nullptr) {
    SceneObject* o = CreatePrimitive(PrimitiveType::Cube, &h.world());
    o->transform()->SetPosition(pos);
    o->SetLayer(layer);
    auto* r = o->GetComponent<MeshRenderer>();
    if (m) r->SetSharedMaterial(std::move(m));
    return r;
  }
  Harness h;
};

TEST_F(FrameTest, CamerasByDepthSeeOnlyTheirLayersAndTheirFrustum) {
  Camera* ui = MakeCamera({}, 5);
  Camera* world = MakeCamera({}, 0);
  // The masks split the layers between the two cameras: bit 5 for one, all others for the other.
  // The two visible cubes share a position, so only the layer decides which pass gets which.
  ui->cullingMask = 1u << 5;
  world->cullingMask = ~(1u << 5);
  MeshRenderer* ahead = Cube({0, 0, 10});
  MeshRenderer* label = Cube({0, 0, 10}, 5);
  Cube({0, 0, -10});  // behind both cameras
  MeshRenderer* hidden = Cube({2, 0, 10});
  hidden->SetEnabled(false);

  const FramePlan plan = BuildFramePlan(h.world(), 1);
  ASSERT_EQ(plan.passes.size(), 2u);
  // The interface camera was created first, so this order can come only from depth, 0 before 5.
  EXPECT_EQ(plan.passes[0].view.camera, world);
  ASSERT_EQ(plan.passes[0].items.size(), 1u);
  EXPECT_EQ(plan.passes[0].items[0].renderer, ahead);
  ASSERT_EQ(plan.passes[1].items.size(), 1u);
  EXPECT_EQ(plan.passes[1].items[0].renderer, label);
}

TEST_F(FrameTest, OpaqueDrawsNearFirstAndTransparentFarFirstAfterIt) {
  MakeCamera({});
  auto glass = std::make_shared<Material>(Shader::Find("Unlit/Transparent"));
  // The cubes are created in neither drawing order, at 5, 30, 40 and 3, so the result can't be
  // creation order by chance.
  MeshRenderer* nearGlass = Cube({0, 0, 5}, 0, glass);
  MeshRenderer* farGlass = Cube({0, 0, 30}, 0, glass);
  MeshRenderer* farWall = Cube({0, 0, 40});
  MeshRenderer* nearWall = Cube({0, 0, 3});
  const FramePlan plan = BuildFramePlan(h.world(), 1);
  std::vector<const Renderer*> order;
  for (const DrawItem& i : plan.passes.at(0).items) order.push_back(i.renderer);
  // Near opaque surfaces go first so the depth test can reject what they hide. Blending needs the
  // reverse, and needs the opaque scene in place: the glass at 30 follows the wall at 40 although
  // the wall is further away.
  EXPECT_EQ(order, (std::vector<const Renderer*>{nearWall, farWall, farGlass, nearGlass}));
}

TEST_F(FrameTest, NearestPointLightsAreHandedToEachItem) {
  MakeCamera({});
  Cube({0, 0, 10});
  auto light = [&](Vector3 p, float range) {
    SceneObject* o = h.Create("Lamp");
    o->transform()->SetPosition(p);
    auto* l = o->AddComponent<Light>();
    l->type = LightType::Point;
    l->range = range;
  };
  light({0, 0, 12}, 5);   // reaches the cube
  light({0, 0, 60}, 5);   // too far
  light({0, 0, 11}, 5);   // nearest
  const FramePlan plan = BuildFramePlan(h.world(), 1);
  const DrawItem& item = plan.passes.at(0).items.at(0);
  // Slots hold light indices in creation order, nearest first: lamp 2 is 1 unit from the cube,
  // lamp 0 is 2 units away. Lamp 1 is 50 away with a range of 5 and is left out, and -1 marks an
  // unused slot.
  EXPECT_EQ(item.pointLights[0], 2);
  EXPECT_EQ(item.pointLights[1], 0);
  EXPECT_EQ(item.pointLights[2], -1);
}

TEST_F(FrameTest, HeadlessFramesNeverTouchGlOrVideo) {
  RenderSystem rs;
  h.world().AddSystem(&rs);
  MakeCamera({});
  Cube({0, 0, 10});
  rs.canvas().DrawRect({0, 0, 10, 10}, Color::Red());
  h.Step(3);
  // The cast holds only because no window was opened on this render system, which leaves it on the
  // null backend.
  auto& null = static_cast<NullRenderBackend&>(rs.backend());
  EXPECT_EQ(null.framesRendered, 3);
  EXPECT_EQ(null.lastDrawCount, 1u);
  EXPECT_EQ(null.lastQuadCount, 0u);  // the canvas is emptied once a frame is drawn
  EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture(), nullptr);
  // The render system is a local and is destroyed before the fixture's world, so it must be
  // unregistered or the world would keep a dangling pointer.
  h.world().RemoveSystem(&rs);
  // A window test run earlier in the same process may have loaded GL, so these checks apply only
  // if video never started.
  if (!DesktopWindow::VideoStarted()) {
    EXPECT_FALSE(gl::IsLoaded());
    EXPECT_EQ(gl::Clear, nullptr);
  }
}

TEST(CanvasTest, QuadsDrawByDepthThenInSubmissionOrder) {
  Canvas2D c;
  c.DrawRect({0, 0, 1, 1}, Color::Red(), 5);
  c.DrawRect({0, 0, 1, 1}, Color::Green(), 1);
  // Shares depth 5 with the red quad, which was submitted first and must stay ahead of it; the
  // sort has to be stable.
  c.DrawRect({0, 0, 1, 1}, Color::Blue(), 5);
  const auto sorted = c.Sorted();
  EXPECT_EQ(sorted[0]->color, Color::Green());
  EXPECT_EQ(sorted[1]->color, Color::Red());
  EXPECT_EQ(sorted[2]->color, Color::Blue());
}

// Under a display (xvfb-run in CI) the real window draws: a red cube ahead of the camera over a
// blue background, and a green 2D quad in the top-left corner.
TEST(WindowTest, DrawsTheSceneAndCapturesIt) {
  if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Harness h;
  DesktopWindow window({320, 240, "test"});
  ASSERT_TRUE(window.Open(h.world()));
  EXPECT_TRUE(Input::mousePresent());  // a desktop's pointer hovers
  SceneObject* camObj = h.Create("Camera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::Blue();
  auto unlitRed = std::make_shared<Material>(Shader::Find("Unlit/Color"));
  unlitRed->SetColor(Color::Red());
  SceneObject* cube = CreatePrimitive(PrimitiveType::Cube, &h.world());
  cube->transform()->SetPosition({0, 0, 5});
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(unlitRed);
  std::shared_ptr<Texture2D> shot;
  // The capture happens inside the callback, while the window is still open. Each frame replaces
  // the image, so the one from the last frame is checked.
  window.onFrameDrawn = [&](World&, std::int64_t) { shot = ScreenCapture::CaptureScreenshotAsTexture(); };
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(window.BeginFrame(h.world()));
    const float top = static_cast<float>(Screen::height());
    // The canvas is emptied after each frame, so the quad is submitted again every time round. Its
    // y counts up from the bottom, hence top - 20 for a quad touching the top edge.
    RenderSystem::Current()->canvas().DrawRect({0, top - 20, 20, 20}, Color::Green());
    h.Step();
    window.EndFrame(h.world());
  }
  window.Close(h.world());
  ASSERT_NE(shot, nullptr);
  // Sizes come from the image, so the checks don't assume that the window got exactly 320 by 240.
  const int w = shot->width(), hgt = shot->height();
  EXPECT_EQ(shot->GetPixel32(w / 2, hgt / 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel32(w - 5, 5).b, 255);
  EXPECT_EQ(shot->GetPixel32(w - 5, 5).r, 0);
  EXPECT_EQ(shot->GetPixel32(5, hgt - 5).g, 255);
}

// A camera marked over the canvas draws its scene over the interface: a 3D view inside a screen.
TEST(WindowTest, ACameraOverTheCanvasDrawsOverTheInterface) {
  if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Harness h;
  DesktopWindow window({320, 240, "test"});
  ASSERT_TRUE(window.Open(h.world()));
  auto* back = h.Create("Back")->AddComponent<Camera>();
  back->clearFlags = CameraClearFlags::SolidColor;
  back->backgroundColor = Color::Blue();
  // Nothing is on layer 1, so this camera contributes only the blue background.
  back->cullingMask = 1u << 1;
  auto* over = h.Create("Over")->AddComponent<Camera>();
  // Clears depth but keeps colour. Clearing colour as well would wipe the interface this camera is
  // meant to draw over.
  over->clearFlags = CameraClearFlags::Depth;
  over->depth = 1;
  over->cullingMask = 1u << 2;
  over->overCanvas = true;
  auto unlitRed = std::make_shared<Material>(Shader::Find("Unlit/Color"));
  unlitRed->SetColor(Color::Red());
  SceneObject* cube = CreatePrimitive(PrimitiveType::Cube, &h.world());
  cube->SetLayer(2);
  cube->transform()->SetPosition({0, 0, 5});
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(unlitRed);
  std::shared_ptr<Texture2D> shot;
  window.onFrameDrawn = [&](World&, std::int64_t) { shot = ScreenCapture::CaptureScreenshotAsTexture(); };
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(window.BeginFrame(h.world()));
    const float w = static_cast<float>(Screen::width()), top = static_cast<float>(Screen::height());
    // Covers the whole screen, so red can show in the centre only if the second camera draws after
    // the canvas.
    RenderSystem::Current()->canvas().DrawRect({0, 0, w, top}, Color::Green());
    h.Step();
    window.EndFrame(h.world());
  }
  window.Close(h.world());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->GetPixel32(shot->width() / 2, shot->height() / 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(shot->GetPixel32(5, 5).g, 255) << "the interface still covers the rest";
}

}  // namespace
}  // namespace hm
