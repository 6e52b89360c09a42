// What particles and lit surfaces look like: sprite-sheet frames and colour over a particle's life,
// back-to-front order, the properties templates give them, and (under a display) the drawn pixels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

namespace hm {
namespace {

// A system that emits nothing by itself, with a renderer of the given shader.
struct Fixture {
  Harness h;
  ParticleSystem* ps = nullptr;
  ParticleSystemRenderer* renderer = nullptr;

  explicit Fixture(const char* shader = "Particles/Alpha Blended") {
    SceneObject* o = h.Create("Fx");
    renderer = o->AddComponent<ParticleSystemRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>(Shader::Find(shader)));
    ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->Stop(false, StopBehavior::StopEmittingAndClear);
  }
  const Mesh& Build(const CameraView& view = {}) {
    renderer->BuildMesh(*ps, view, mesh);
    return mesh;
  }
  Mesh mesh;
};

Particle AtAge(float age, Vector3 at = {}, float random = 0.0f) {
  Particle p;
  p.position = at;
  p.startLifetime = 1.0f;
  p.remainingLifetime = 1.0f - age;
  p.randomValue = random;
  return p;
}

TEST(ParticleLookTest, SheetFramesAndColourFollowTheParticlesLife) {
  Fixture f;
  ParticleSystem& ps = *f.ps;
  ps.textureSheet = true;
  ps.tilesX = ps.tilesY = 4;
  ps.colorOverLifetime = true;
  ps.colorKeys = {{0.0f, {1, 1, 0, 0}}, {0.5f, {1, 0.5f, 0, 1}}, {1.0f, {0.2f, 0.2f, 0.2f, 0}}};
  struct Case {
    int first, count;
    float cycles;
    bool random;
    float age, randomValue;
    int frame;
    Color color;
  };
  // Frame 12 is the bottom row's first tile: u 0..0.25, v 0..0.25 (v counts from the bottom).
  const Case cases[] = {
      {12, 4, 1, false, 0.0f, 0, 12, {1, 1, 0, 0}},
      {12, 4, 1, false, 0.24f, 0, 12, {1, 0.76f, 0, 0.48f}},
      {12, 4, 1, false, 0.25f, 0, 13, {1, 0.75f, 0, 0.5f}},
      {12, 4, 1, false, 0.5f, 0, 14, {1, 0.5f, 0, 1}},
      {12, 4, 1, false, 0.75f, 0, 15, {0.6f, 0.35f, 0.1f, 0.5f}},
      {12, 4, 1, false, 1.0f, 0, 15, {0.2f, 0.2f, 0.2f, 0}},    // the last frame holds at death
      {12, 4, 2, false, 0.5f, 0, 12, {1, 0.5f, 0, 1}},          // a second cycle starts again
      {0, 16, 1, false, 0.3f, 0, 4, {1, 0.7f, 0, 0.6f}},        // the whole sheet: row 1
      {8, 4, 1, true, 0.9f, 0.99f, 11, {0.36f, 0.26f, 0.16f, 0.2f}},  // kept whatever the age
      {8, 4, 1, true, 0.1f, 0.3f, 9, {1, 0.9f, 0, 0.2f}},
      {14, 9, 1, false, 0.99f, 0, 15, {0.216f, 0.206f, 0.196f, 0.02f}},  // past the sheet: clamped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "first " << c.first << " age " << c.age);
    ps.firstFrame = c.first;
    ps.frameCount = c.count;
    ps.cycles = c.cycles;
    ps.randomFrame = c.random;
    const std::vector<Particle> one{AtAge(c.age, {}, c.randomValue)};
    ps.SetParticles(one);
    EXPECT_EQ(ps.CurrentFrame(one[0]), c.frame);
    const Mesh& m = f.Build();
    ASSERT_EQ(m.uv().size(), 4u);
    const float u0 = static_cast<float>(c.frame % 4) * 0.25f, v0 = 0.75f - static_cast<float>(c.frame / 4) * 0.25f;
    const Vector2 expected[4] = {{u0, v0}, {u0, v0 + 0.25f}, {u0 + 0.25f, v0 + 0.25f}, {u0 + 0.25f, v0}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(m.uv()[k].x, expected[k].x, 1e-5f) << k;
      EXPECT_NEAR(m.uv()[k].y, expected[k].y, 1e-5f) << k;
      EXPECT_NEAR(m.colors()[k].r, c.color.r, 1e-3f);
      EXPECT_NEAR(m.colors()[k].g, c.color.g, 1e-3f);
      EXPECT_NEAR(m.colors()[k].b, c.color.b, 1e-3f);
      EXPECT_NEAR(m.colors()[k].a, c.color.a, 1e-3f);
    }
  }
  // Without a sheet the whole texture shows.
  ps.textureSheet = false;
  const Mesh& whole = f.Build();
  EXPECT_EQ(whole.uv()[0], (Vector2{0, 0}));
  EXPECT_EQ(whole.uv()[2], (Vector2{1, 1}));
}

TEST(ParticleLookTest, BlendedParticlesDrawFarthestFirstAddedOnesAsTheyAre) {
  // The camera at the origin looks along +Z; the particles at depths 1, 5, 3 (and one behind it).
  CameraView view;
  view.forward = Vector3::Forward();
  const std::vector<Particle> born{AtAge(0, {0, 0, 1}), AtAge(0, {0, 0, 5}), AtAge(0, {0, 0, 3}), AtAge(0, {0, 0, -2})};
  struct Case {
    const char* shader;
    std::vector<float> depths;
  };
  const Case cases[] = {{"Particles/Alpha Blended", {5, 3, 1, -2}}, {"Particles/Additive", {1, 5, 3, -2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shader);
    Fixture f(c.shader);
    f.ps->SetParticles(born);
    const Mesh& m = f.Build(view);
    ASSERT_EQ(m.vertices().size(), 16u);
    for (std::size_t i = 0; i < c.depths.size(); ++i) EXPECT_FLOAT_EQ(m.vertices()[i * 4].z, c.depths[i]) << i;
  }
}

TEST(ParticleLookTest, TemplatesGiveSheetAndColourKeysAndBadOnesAreLeftOut) {
  Fixture f;
  PropertyContext ctx(nullptr);
  f.ps->ReadProperties(nlohmann::json::parse(R"({
      "textureSheet": {"tiles": [4, 2], "frame": 3, "frames": 2, "cycles": 2, "random": true},
      "colorKeys": [[1, 0, 0, 0, 0], "red", [0, 1, 1, 1, 1], [0.5, 1, 0, 0]]})"), ctx);
  const ParticleSystem& ps = *f.ps;
  EXPECT_TRUE(ps.textureSheet);
  EXPECT_EQ(ps.tilesX, 4);
  EXPECT_EQ(ps.tilesY, 2);
  EXPECT_EQ(ps.firstFrame, 3);
  EXPECT_EQ(ps.frameCount, 2);
  EXPECT_FLOAT_EQ(ps.cycles, 2.0f);
  EXPECT_TRUE(ps.randomFrame);
  // The two well-formed keys, in time order; the malformed ones are skipped.
  ASSERT_EQ(ps.colorKeys.size(), 2u);
  EXPECT_TRUE(ps.colorOverLifetime);
  EXPECT_EQ(ps.colorAtBirth, (Color{1, 1, 1, 1}));
  EXPECT_EQ(ps.colorAtDeath, (Color{0, 0, 0, 0}));
  // A sheet of 4 x 2: frame 5 is the bottom row's second tile.
  const Rect r = ps.FrameRect(5);
  EXPECT_FLOAT_EQ(r.x, 0.25f);
  EXPECT_FLOAT_EQ(r.y, 0.0f);
  EXPECT_FLOAT_EQ(r.width, 0.25f);
  EXPECT_FLOAT_EQ(r.height, 0.5f);

  // Keys inside the life hold their colours before the first and after the last.
  Fixture inner;
  inner.ps->ReadProperties(nlohmann::json::parse(R"({"colorKeys": [[0.2, 1, 1, 1, 1], [0.8, 0, 0, 0, 0]]})"), ctx);
  EXPECT_EQ(inner.ps->CurrentColor(AtAge(0.1f)), Color::White());
  EXPECT_EQ(inner.ps->CurrentColor(AtAge(0.9f)), (Color{0, 0, 0, 0}));

  Fixture bad;
  bad.ps->ReadProperties(nlohmann::json::parse(R"({"textureSheet": {"tiles": "4x4", "frame": -3, "frames": 0}})"), ctx);
  EXPECT_EQ(bad.ps->tilesX, 1);
  EXPECT_EQ(bad.ps->firstFrame, 0);
  EXPECT_EQ(bad.ps->frameCount, 1);
  EXPECT_EQ(bad.ps->CurrentFrame(AtAge(0.5f)), 0);
}

TEST(ParticleLookTest, MaterialsReadTextureScaleAndOffset) {
  const auto m = Material::Parse(R"({"shader": "Particles/Additive",
                                      "vectors": {"_MainTex_ST": [0.25, 0.25, 0.5, 0.75]}})");
  EXPECT_EQ(m->GetTextureScale("_MainTex"), (Vector2{0.25f, 0.25f}));
  EXPECT_EQ(m->GetTextureOffset("_MainTex"), (Vector2{0.5f, 0.75f}));
  EXPECT_THROW(Material::Parse(R"({"vectors": {"_MainTex_ST": [1, 2]}})"), std::exception);
}

// --- under a display ---

// A camera at the origin looking along +Z over a black background, with what a case adds in front.
class LookWindow {
 public:
  LookWindow() : window_({160, 120, "looks"}) {
    opened = window_.Open(h.world());
    auto* cam = h.Create("Camera")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::Black();
    window_.onFrameDrawn = [this](World&, std::int64_t) { shot = ScreenCapture::CaptureScreenshotAsTexture(); };
  }
  ~LookWindow() { window_.Close(h.world()); }
  bool Frame() {
    if (!window_.BeginFrame(h.world())) return false;
    h.Step();
    window_.EndFrame(h.world());
    return shot != nullptr;
  }
  Color32 At(float fx, float fy) const {
    return shot->GetPixel32(static_cast<int>(fx * static_cast<float>(shot->width())),
                            static_cast<int>(fy * static_cast<float>(shot->height())));
  }

  Harness h;
  bool opened = false;
  std::shared_ptr<Texture2D> shot;

 private:
  DesktopWindow window_;
};

// One particle filling most of the view: a soft dot (bright middle, dark corners), never a square.
TEST(ParticleLookWindowTest, ParticlesWithoutAPictureAreSoftDots) {
  if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  for (const char* shader : {"Particles/Alpha Blended", "Particles/Additive"}) {
    SCOPED_TRACE(shader);
    LookWindow view;
    ASSERT_TRUE(view.opened);
    SceneObject* o = view.h.Create("Fx");
    o->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(std::make_shared<Material>(Shader::Find(shader)));
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    Particle p = AtAge(0, {0, 0, 2});
    p.startLifetime = p.remainingLifetime = 100.0f;
    p.startSize = 2.0f;
    ps->SetParticles(std::vector<Particle>{p});
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(view.Frame());
    EXPECT_GT(view.At(0.5f, 0.5f).r, 200);
    const Color32 corner = view.At(0.5f + 0.3f * 0.75f, 0.5f + 0.3f);  // inside the quad, off the dot
    EXPECT_LT(corner.r, 40) << "a hard-edged square";
  }
}

// A unit cube in the dark: what shows is its glow, then its damage flash.
TEST(ParticleLookWindowTest, LitSurfacesShowTheirGlowAndDamageFlashInTheDark) {
  if (!DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  LookWindow view;
  ASSERT_TRUE(view.opened);
  RenderSettings::SetAmbientLight(Color::Black());
  SceneObject* cube = CreatePrimitive(PrimitiveType::Cube, &view.h.world());
  cube->transform()->SetPosition({0, 0, 3});
  auto lit = std::make_shared<Material>(Shader::Find("Mobile/Diffuse"));
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(lit);
  struct Case {
    const char* property;
    float damage;
    Color32 expected;
  };
  const Case cases[] = {{nullptr, 0, {0, 0, 0, 255}},
                        {"_Emisstion_Color", 0, {255, 0, 0, 255}},
                        {"_EmisColor", 0, {255, 0, 0, 255}},
                        {nullptr, 1, {255, 0, 0, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property ? c.property : "none");
    lit->SetColor("_Emisstion_Color", Color::Black());
    lit->SetColor("_EmisColor", Color::Black());
    if (c.property) lit->SetColor(c.property, Color::Red());
    lit->SetFloat("_Dmged", c.damage);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(view.Frame());
    const Color32 mid = view.At(0.5f, 0.5f);
    EXPECT_NEAR(mid.r, c.expected.r, 8);
    EXPECT_NEAR(mid.g, c.expected.g, 8);
    EXPECT_NEAR(mid.b, c.expected.b, 8);
  }
  RenderSettings::Reset();
}

}  // namespace
}  // namespace hm
