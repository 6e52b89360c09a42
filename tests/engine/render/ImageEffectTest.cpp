#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

namespace hm {
namespace {

class EffectBackend : public NullRenderBackend {
 public:
  bool supportsImageEffects() const override { return true; }
};

class Tint : public ImageEffect {
 public:
  void OnRenderImage(Material& m) override { m.SetFloat("_SampleDist", ++frames); }
  int frames = 0;
};

struct EffectCase {
  bool backendRuns;
  const char* shader;
  bool staysOn;
};

TEST(ImageEffectTest, RunsOnlyWhereTheBackEndAndItsShaderCan) {
  const EffectCase cases[] = {
      {false, "IE/RadialBlurFilter", false},  // headless: the null back end draws no effects
      {true, nullptr, false},                 // no shader set
      {true, "IE/RadialBlurFilter", true},
  };
  for (const EffectCase& c : cases) {
    Harness h;
    RenderSystem rs(c.backendRuns ? std::make_unique<EffectBackend>() : nullptr);
    h.world().AddSystem(&rs);
    SceneObject* cam = h.Create("Camera");
    cam->AddComponent<Camera>();
    auto* effect = cam->AddComponent<Tint>();
    if (c.shader) effect->SetShader(Shader::Find(c.shader));
    h.Step(2);
    EXPECT_EQ(effect->enabled(), c.staysOn) << c.backendRuns << " " << (c.shader ? c.shader : "none");
    const FramePlan& plan = rs.lastFrame();
    ASSERT_EQ(plan.passes.size(), 1u);
    EXPECT_EQ(plan.passes[0].imageEffects.size(), c.staysOn ? 1u : 0u);
    if (c.staysOn) {
      EXPECT_EQ(plan.passes[0].imageEffects[0], effect->material());
      EXPECT_EQ(effect->material()->GetFloat("_SampleDist"), 2.0f);  // set before each frame's drawing
    }
    h.world().RemoveSystem(&rs);
  }
}

// A window whose camera clears to `background` and runs one image effect with `shader`; with a
// wall, red covers the left quarter of the picture with a hard edge. Frames keep the last capture.
class EffectWindow {
 public:
  EffectWindow(int width, int height, Color background, const char* shader, bool wall)
      : window_({width, height, "test"}) {
    opened = window_.Open(h_.world());
    SceneObject* camObj = h_.Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    effect = camObj->AddComponent<ImageEffect>();
    effect->SetShader(Shader::Find(shader));
    if (wall) {
      auto red = std::make_shared<Material>(Shader::Find("Unlit/Color"));
      red->SetColor(Color::Red());
      SceneObject* block = CreatePrimitive(PrimitiveType::Cube, &h_.world());
      block->transform()->SetPosition({-51.9f, 0, 5});  // its right face a quarter of the screen from the left
      block->transform()->SetLocalScale({100, 100, 1});
      block->GetComponent<MeshRenderer>()->SetSharedMaterial(red);
    }
    window_.onFrameDrawn = [this](World&, std::int64_t) { shot = ScreenCapture::CaptureScreenshotAsTexture(); };
  }
  ~EffectWindow() { window_.Close(h_.world()); }

  // One drawn frame; `between` runs after the step, before the drawing.
  bool Frame(const std::function<void()>& between = {}) {
    if (!window_.BeginFrame(h_.world())) return false;
    h_.Step();
    if (between) between();
    window_.EndFrame(h_.world());
    return shot != nullptr;
  }

  bool opened = false;
  ImageEffect* effect = nullptr;
  std::shared_ptr<Texture2D> shot;

 private:
  Harness h_;
  DesktopWindow window_;
};

// Under a display: red on the left quarter, blue elsewhere, a hard edge. The blur pulls colour along
// the lines to the centre, so across that edge the two mix; far from the edge each stays pure.
TEST(ImageEffectWindowTest, RadialBlurMixesAcrossAnEdgeAwayFromTheCentre) {
  if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  EffectWindow view(320, 240, Color::Blue(), "IE/RadialBlurFilter", true);
  ASSERT_TRUE(view.opened);
  ImageEffect* blur = view.effect;
  blur->material()->SetFloat("_SampleDist", 1.0f);
  blur->material()->SetFloat("_SampleStrength", 2.2f);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(view.Frame());
  const std::shared_ptr<Texture2D>& shot = view.shot;
  EXPECT_TRUE(blur->enabled());
  const int w = shot->width(), hgt = shot->height();
  int mixed = 0;
  for (int x = 0; x < w / 2; ++x) {
    const Color32 px = shot->GetPixel32(x, hgt / 2);
    if (px.r > 40 && px.b > 40) ++mixed;
  }
  EXPECT_GT(mixed, 4) << "no colour pulled across the edge";
  const Color32 farLeft = shot->GetPixel32(w / 16, hgt / 2);
  EXPECT_GT(farLeft.r, 200);
  EXPECT_LT(farLeft.b, 30);
}

// The fish-eye pulls the picture out from the centre: the same edge at a quarter of the width moves
// towards the left border.
TEST(ImageEffectWindowTest, FishEyeBulgesThePictureFromTheCentre) {
  if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  EffectWindow view(320, 240, Color::Blue(), "IE/FishEye", true);
  ASSERT_TRUE(view.opened);
  ImageEffect* fish = view.effect;
  fish->material()->SetFloat("_StrengthX", 2.0f);
  fish->material()->SetFloat("_StrengthY", 2.0f);
  // The first red-to-blue step along the middle row.
  const auto edge = [&] {
    const Texture2D& shot = *view.shot;
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.GetPixel32(x, shot.height() / 2).b > 128) return x;
    }
    return shot.width();
  };
  int plain = 0, bulged = 0;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(view.Frame([&] {
      if (i == 0) {
        EXPECT_TRUE(fish->enabled()) << "the back end runs the pass";
      }
      fish->SetEnabled(i >= 2);
    }));
    if (i == 1) plain = edge();
    if (i == 3) bulged = edge();
  }
  EXPECT_GT(plain, 40);
  EXPECT_LT(bulged, plain - 8) << "the edge did not move out from the centre";
}

TEST(ImageEffectWindowTest, GrayScaleDrainsTheColour) {
  if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  EffectWindow view(160, 120, Color::Red(), "IE/GrayScale", false);
  ASSERT_TRUE(view.opened);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(view.Frame());
  const std::shared_ptr<Texture2D>& shot = view.shot;
  const auto p = shot->GetPixel32(shot->width() / 2, shot->height() / 2);
  // Red's luminance (0.299) on all three channels.
  EXPECT_NEAR(p.r, 76, 3);
  EXPECT_NEAR(p.g, 76, 3);
  EXPECT_NEAR(p.b, 76, 3);
}

}  // namespace
}  // namespace hm
