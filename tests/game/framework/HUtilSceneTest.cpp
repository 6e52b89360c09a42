// Scene helpers: textures in the screen's shape, pixel-exact interface points, the shake tween.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "game/framework/util/HUtilScene.h"
#include "support/LogCapture.h"

namespace {

// Runs the scene helpers against a 1920 x 1080 screen, which fixes the numbers the tests expect: a
// 16:9 shape and 540 pixels to half the screen's height. The screen size is global, so the fixture
// notes the old one when it is constructed, before SetUp changes it, and puts it back afterwards.
// Each test builds its own harness where it needs objects, a camera or frames for a tween.
class SceneHelpers : public testing::Test {
 protected:
  void SetUp() override { hm::Screen::SetSize(1920, 1080); }
  void TearDown() override { hm::Screen::SetSize(width_, height_); }

 private:
  int width_ = hm::Screen::width();
  int height_ = hm::Screen::height();
};

TEST_F(SceneHelpers, ScaleTextureTakesTheScreensProportions) {
  hm::Texture2D square(64, 64);
  square.Fill({255, 0, 0, 255});
  // Only the width is given; the height follows from the screen, 480 * 1080 / 1920 = 270, so the
  // square source is stretched rather than cropped to its own shape.
  const auto scaled = HUtil::ScaleTexture(square, 480);
  ASSERT_TRUE(scaled);
  EXPECT_EQ(scaled->width(), 480);
  EXPECT_EQ(scaled->height(), 270);
  EXPECT_FALSE(scaled->mipmaps());
  EXPECT_EQ(scaled->GetPixel32(240, 135).r, 255);
}

TEST_F(SceneHelpers, PixelPerfectSnapsTowardTheGridOrigin) {
  hm::Harness h;
  hm::SceneObject* cam = h.Create("UICamera");
  cam->AddComponent<hm::UICamera>();
  cam->transform()->SetPosition({0.25f, 0, 0});
  // Screen (10, 10) lies at x = 0.25 + (10 - 960) / 540, y = (10 - 540) / 540; the step is 1/1080.
  const float ox = 0.25f + (10.0f - 960.0f) / 540.0f;
  const float oy = (10.0f - 540.0f) / 540.0f;
  const float a = 1.0f / 1080.0f;
  // The point lies 5.7 steps right of and 2.6 steps below the grid origin. Dropping the fractions
  // gives 5 and -2; rounding down would give -3 for the second. The depth passes through
  // unchanged.
  const hm::Vector3 p = HUtil::GetPosPixelPerfect({ox + 5.7f * a, oy - 2.6f * a, 3.0f});
  EXPECT_NEAR(p.x, ox + 5 * a, 1e-5f);
  EXPECT_NEAR(p.y, oy - 2 * a, 1e-5f);  // truncated toward zero, so toward the origin
  EXPECT_EQ(p.z, 3.0f);
}

TEST_F(SceneHelpers, PixelPerfectWithoutACameraKeepsThePoint) {
  hm::Harness h;
  hm::test::LogCapture log;
  const hm::Vector3 p = HUtil::GetPosPixelPerfect({0.123f, 0.456f, 1});
  EXPECT_EQ(p.x, 0.123f);
  EXPECT_EQ(p.y, 0.456f);
  // The missing camera is reported once, as a warning, and the point comes back unsnapped.
  EXPECT_EQ(log.Count(hm::LogLevel::Warning), 1);
}

TEST_F(SceneHelpers, ShakeJumpsToTheStartAndOvershootsBackToTheCurrentValue) {
  hm::Harness h;
  hm::Transform* t = h.Create("Icon")->transform();
  t->SetLocalScale({1, 1, 1});
  const hm::Tween tween = HUtil::Shake(*t, 0.5f, "localScale", {0.2f, 0.2f, 0.2f}, 0.1f);
  EXPECT_TRUE(tween.IsActive());
  // The start value is in place as soon as the call returns, before any frame has run.
  EXPECT_FLOAT_EQ(t->localScale().x, 0.2f);
  float peak = 0;
  for (int i = 0; i < 60; ++i) {
    h.Step();
    // The overshoot lasts only a few frames, so the highest value is tracked on the way; the final
    // value alone could not show it.
    peak = std::max(peak, t->localScale().x);
  }
  EXPECT_GT(peak, 1.0f);  // ease-out-back goes past the end before it settles
  EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(SceneHelpers, ShakeOfAWidgetsAlphaAndOfAnUnknownProperty) {
  hm::Harness h;
  hm::SceneObject* icon = h.Create("Icon");
  auto* sprite = icon->AddComponent<hm::UISprite>();
  sprite->SetAlpha(0.8f);
  HUtil::Shake(*sprite, 0.2f, "alpha", 0.0f, 0.0f);
  EXPECT_EQ(sprite->alpha(), 0.0f);
  h.Step(30);
  // The tween ends at 0.8, the alpha the sprite had before the call, and not at a fixed full
  // alpha.
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.8f);

  hm::test::LogCapture log;
  // Each overload knows its own property names: the transform has no "colour" and the widget call
  // no "position". Both give an inactive tween and log one error, and the object keeps its values.
  EXPECT_FALSE(HUtil::Shake(*icon->transform(), 0.2f, "colour", {1, 1, 1}, 0).IsActive());
  EXPECT_FALSE(HUtil::Shake(*sprite, 0.2f, "position", 1.0f, 0).IsActive());
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_EQ(icon->transform()->localScale().x, 1.0f);
}

}  // namespace
