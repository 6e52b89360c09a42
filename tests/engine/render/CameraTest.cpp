/*
 * Checks how a camera maps world points to the viewport and screen and back, which bounds it sees,
 * and how cameras are ordered, then the numeric rules for fog, light falloff and quality levels.
 * Camera tests build their cameras through one harness and compare against hand-worked values, a
 * round trip, or a second camera with the same settings. Screen size, fog and quality are static
 * state shared between tests, so the fixture sets the screen size before each camera test, and the
 * fog and quality tests reset their settings before and after use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

namespace hm {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  // Some tests resize the screen, and the size would carry over to the next one. The expected
  // centre of 640, 360 depends on this size.
  void SetUp() override { Screen::SetSize(1280, 720); }
  Camera* Make(Vector3 pos, Vector3 euler = {}) {
    SceneObject* o = h.Create("Cam");
    o->transform()->SetPosition(pos);
    o->transform()->SetEulerAngles(euler);
    return o->AddComponent<Camera>();
  }
  Harness h;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, PointAheadLandsAtScreenCentreWithItsDistance) {
  Camera* cam = Make({1, 2, 3});
  // The camera stands at z = 3 and looks along +z, so a point at z = 13 is 10 ahead. The third
  // component is that distance, not a 0 to 1 depth.
  ExpectNear(cam->WorldToScreenPoint({1, 2, 13}), {640, 360, 10});
  // Right and up in the world are right and up on screen (left-handed, Y up).
  const Vector3 s = cam->WorldToScreenPoint({2, 3, 13});
  EXPECT_GT(s.x, 640);
  EXPECT_GT(s.y, 360);
  EXPECT_LT(cam->WorldToViewportPoint({1, 2, -7}).z, 0.0f);  // behind the camera
}

TEST_F(CameraTest, TopEdgeOfThePerspectiveViewIsHalfTheFieldOfViewUp) {
  Camera* cam = Make({});
  // Half of a 60 degree vertical field of view is 30 degrees. At distance 10 the view's top edge
  // is 10 * tan 30 = 5.77 up, which is viewport y = 1.
  const float y = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
  ExpectNear(cam->WorldToViewportPoint({0, y, 10}), {0.5f, 1.0f, 10});
}

TEST_F(CameraTest, ScreenAndWorldConversionsRoundTrip) {
  struct Case { bool ortho; Rect rect; Vector3 euler; };
  const Case cases[] = {
      {false, {0, 0, 1, 1}, {}},
      {false, {0.5f, 0.25f, 0.5f, 0.5f}, {10, 30, 0}},
      {true, {0, 0, 1, 1}, {0, 90, 0}},
      {true, {0.1f, 0.1f, 0.3f, 0.8f}, {45, 0, 15}},
  };
  for (const Case& c : cases) {
    Camera* cam = Make({3, -1, 2}, c.euler);
    cam->orthographic = c.ortho;
    cam->SetRect(c.rect);
    // Some points lie outside the camera's own rect: the second case starts at pixel 640, 180, so
    // 100, 50 is off its view. The conversions must hold there too.
    for (const Vector3 screen : {Vector3{100, 50, 5}, Vector3{900, 700, 40}, Vector3{640, 360, 0.5f}}) {
      const Vector3 world = cam->ScreenToWorldPoint(screen);
      ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-2f);
    }
  }
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughItsWorldPoint) {
  Camera* cam = Make({0, 1, 0}, {20, -40, 0});
  const Vector3 screen{300, 200, 25};
  const Ray ray = cam->ScreenPointToRay(screen);
  const Vector3 target = cam->ScreenToWorldPoint(screen);
  // Compares directions only, so the ray may start at the camera or further along the line. A dot
  // product above 0.9999 allows an angle of about 0.8 degrees.
  const Vector3 toTarget = (target - ray.origin).Normalized();
  EXPECT_GT(Vector3::Dot(toTarget, ray.direction), 0.9999f);
}

TEST_F(CameraTest, ViewportFollowsScreenResizeAndAspectOverride) {
  Camera* cam = Make({});
  cam->SetRect({0, 0, 0.5f, 1});
  EXPECT_EQ(cam->pixelWidth(), 640);
  EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);
  // The rect is a fraction of the screen, so the width follows the resize without a new SetRect:
  // half of 800 is 400. After ResetAspect the aspect is again 400 / 400 = 1.
  Screen::SetSize(800, 400);
  EXPECT_EQ(cam->pixelWidth(), 400);
  cam->SetAspect(1.6f);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.6f);
  cam->ResetAspect();
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

TEST_F(CameraTest, FrustumKeepsWhatIsInFrontAndDropsWhatIsBehindOrBeyondFar) {
  Camera* cam = Make({});
  cam->farClipPlane = 100;
  EXPECT_TRUE(cam->IsVisible(Bounds({0, 0, 10}, Vector3::One())));
  EXPECT_FALSE(cam->IsVisible(Bounds({0, 0, -10}, Vector3::One())));
  EXPECT_FALSE(cam->IsVisible(Bounds({0, 0, 150}, Vector3::One())));
  // At distance 10 the view reaches only about 10 units to the side (5.77 * 16 / 9), so a box at x
  // = 100 is well outside.
  EXPECT_FALSE(cam->IsVisible(Bounds({100, 0, 10}, Vector3::One())));
  EXPECT_TRUE(cam->IsVisible(Bounds({0, 0, 99}, Vector3{1, 1, 4})));  // straddles the far plane
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndAllCamerasGoByDepth) {
  Camera* world = Make({});
  Camera* ui = Make({});
  Camera* gun = Make({});
  ui->depth = 10;
  gun->depth = 1;
  EXPECT_EQ(Camera::main(), nullptr);
  gun->sceneObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), gun);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, gun, ui}));
  // A disabled camera doesn't count as main even though its object keeps the tag.
  gun->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  gun->SetEnabled(true);
  ui->sceneObject()->SetTag("MainCamera");
  world->sceneObject()->SetTag("MainCamera");
  world->depth = 1;
  EXPECT_EQ(Camera::main(), world) << "equal depths: scene order";
  ui->depth = -1;
  EXPECT_EQ(Camera::main(), ui) << "the lowest depth, as asked again in the same frame";
}

// A camera asked again and again must still see every move, its own or its parent's.
TEST_F(CameraTest, ProjectionsFollowTheCameraAndItsParentBetweenAsks) {
  Camera* cam = Make({0, 0, 0});
  Transform* rig = h.Create("Rig")->transform();
  cam->transform()->SetParent(rig, true);
  const Vector3 target{0, 0, 10};
  ExpectNear(cam->WorldToViewportPoint(target), {0.5f, 0.5f, 10});
  // Asked a second time with nothing changed, so that a result kept from the first ask would be in
  // use before the rig moves.
  ExpectNear(cam->WorldToViewportPoint(target), {0.5f, 0.5f, 10});
  rig->SetPosition({0, 0, 4});
  ExpectNear(cam->WorldToViewportPoint(target), {0.5f, 0.5f, 6});
  rig->SetEulerAngles({0, 180, 0});
  EXPECT_LT(cam->WorldToViewportPoint(target).z, 0.0f) << "turned away";
  // The camera's half turn cancels the rig's, so it faces +z again from z = 4 and the target is 6
  // ahead.
  cam->transform()->SetLocalEulerAngles({0, 180, 0});
  ExpectNear(cam->WorldToViewportPoint(target), {0.5f, 0.5f, 6});
  Camera* fresh = Make(cam->transform()->position(), cam->transform()->eulerAngles());
  // A point off the view axis. One on the axis maps to the centre even if the field of view or
  // aspect were wrong.
  const Vector3 aside{3, 1, 7};
  ExpectNear(cam->WorldToViewportPoint(aside), fresh->WorldToViewportPoint(aside), 1e-5f);
}

// The same for the lens: each setting changed between asks gives what a camera made with it gives.
TEST_F(CameraTest, ProjectionsFollowEveryLensSettingBetweenAsks) {
  Camera* cam = Make({1, 2, 3}, {10, 20, 0});
  const Vector3 aside{3, 4, 12};
  // Asks a new camera with copied settings, which can't hold an older result, and requires the
  // same bits from the long-lived one. Changes add up from call to call, so the first failing
  // label names the setting that was not picked up.
  const auto same = [&](const char* what) {
    Camera* fresh = Make(cam->transform()->position());
    // Copies the rotation itself, because a trip through Euler angles could change the last bits
    // and fail the memcmp.
    fresh->transform()->SetRotation(cam->transform()->rotation());
    fresh->fieldOfView = cam->fieldOfView;
    fresh->nearClipPlane = cam->nearClipPlane;
    fresh->farClipPlane = cam->farClipPlane;
    fresh->orthographic = cam->orthographic;
    fresh->orthographicSize = cam->orthographicSize;
    fresh->SetRect(cam->rect());
    const Vector3 want = fresh->WorldToViewportPoint(aside);
    const Vector3 got = cam->WorldToViewportPoint(aside);
    EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << what;
  };
  same("first ask");
  cam->fieldOfView = 35.0f;
  same("field of view");
  cam->nearClipPlane = 2.0f;
  same("near plane");
  cam->farClipPlane = 50.0f;
  same("far plane");
  cam->SetRect({0, 0, 0.5f, 1});
  same("aspect from its rect");
  Screen::SetSize(1024, 768);
  same("aspect from the screen");
  cam->orthographic = true;
  same("orthographic");
  cam->orthographicSize = 9.0f;
  same("orthographic size");
}

TEST(FogTest, FactorByModeAndDistance) {
  // Linear fog is the share of the band still ahead: (110 - 60) / (110 - 10) = 0.5. The
  // exponential modes use density * distance, squared in the second: 0.1 * 20 = 2 gives exp(-4).
  struct Case { FogMode mode; float density, start, end, distance, expected; };
  const Case cases[] = {
      {FogMode::Linear, 0, 10, 110, 0, 1.0f},
      {FogMode::Linear, 0, 10, 110, 60, 0.5f},
      {FogMode::Linear, 0, 10, 110, 500, 0.0f},
      {FogMode::Linear, 0, 50, 50, 49, 1.0f},  // zero-length band: no division by zero
      {FogMode::Linear, 0, 50, 50, 50, 0.0f},
      {FogMode::Exponential, 0.1f, 0, 0, 10, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 0.1f, 0, 0, 10, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 0.1f, 0, 0, 20, std::exp(-4.0f)},
  };
  for (const Case& c : cases) {
    RenderSettings::Reset();
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(c.mode);
    RenderSettings::SetFogDensity(c.density);
    RenderSettings::SetFogStartDistance(c.start);
    RenderSettings::SetFogEndDistance(c.end);
    EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.expected, 1e-5f) << static_cast<int>(c.mode) << " at " << c.distance;
  }
  RenderSettings::SetFog(false);
  // With fog off the factor is 1, fully clear, at whatever distance the last case's settings would
  // have fogged.
  EXPECT_EQ(RenderSettings::FogFactor(1000), 1.0f);
  RenderSettings::Reset();
}

TEST(LightTest, PointLightFadesToNothingAtItsRange) {
  Light l;
  l.type = LightType::Point;
  l.range = 10;
  EXPECT_FLOAT_EQ(l.Attenuation(0), 1.0f);
  EXPECT_GT(l.Attenuation(5), l.Attenuation(8));
  EXPECT_EQ(l.Attenuation(10), 0.0f);
  // With no range the light gives nothing even at distance 0, where a range of 10 gave full
  // strength. The directional light below keeps this zero range and still gives 1.
  l.range = 0;
  EXPECT_EQ(l.Attenuation(0), 0.0f);
  l.type = LightType::Directional;
  EXPECT_EQ(l.Attenuation(1e6f), 1.0f);
}

TEST(QualityTest, LevelsClampAndSetTheLodBias) {
  QualitySettings::Reset();
  // Out-of-range levels are clamped, not refused: -3 becomes 0 and 99 the last named level. The
  // texture limit is clamped the same way, 7 to 3.
  QualitySettings::SetQualityLevel(-3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_FLOAT_EQ(QualitySettings::lodBias(), 0.5f);
  QualitySettings::SetQualityLevel(99);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
  QualitySettings::SetMasterTextureLimit(7);
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 3);
  QualitySettings::Reset();
}

}  // namespace
}  // namespace hm
