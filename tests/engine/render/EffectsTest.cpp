/*
 * Checks the visual effects through their data, without drawing: which detail level a distance
 * selects, how many particles live after a given time, and what vertices ribbons, trails and text
 * produce. Time is passed in by hand through Simulate and Advance, or by stepping the harness, so
 * the counts can be worked out in advance. Mesh builders write into a mesh the caller supplies,
 * and several tests reuse one to show that old vertices are replaced. The detail level also
 * depends on the static quality settings, which its test resets.
 */
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace hm {
namespace {

CameraView ViewAt(Vector3 pos, float fov = 60.0f) {
  CameraView v;
  v.position = pos;
  v.fieldOfView = fov;
  return v;
}

// The component already exists when playOnAwake is cleared, so the Stop call ends any playing that
// has begun and removes its particles. Tests start from an empty, stopped system.
ParticleSystem* MakeSystem(Harness& h, const char* name = "Fx", Transform* parent = nullptr) {
  SceneObject* o = h.Create(name, parent);
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->Stop(false, StopBehavior::StopEmittingAndClear);
  return ps;
}

TEST(LODTest, LevelFollowsScreenHeightAndTheLastZeroNeverCulls) {
  Harness h;
  SceneObject* z = h.Create("Zombie");
  auto* hi = h.Create("H", z->transform())->AddComponent<TextMesh>();
  auto* lo = h.Create("L", z->transform())->AddComponent<TextMesh>();
  auto* group = z->AddComponent<LODGroup>();
  group->SetLODs({{0.18f, {hi}}, {0.0f, {lo}}});
  group->size = 2.0f;
  QualitySettings::Reset();
  // Relative height = 2 / (2 * d * tan 30deg): 0.18 at about d = 9.6.
  struct Case { float distance; int level; };
  // At 9 the relative height is 2 / (18 * 0.577) = 0.19, above 0.18; at 10 it is 0.17, so the
  // second level takes over. At 5000 that level still holds because its threshold is 0.
  for (const Case c : {Case{2, 0}, Case{9, 0}, Case{10, 1}, Case{5000, 1}}) {
    EXPECT_EQ(group->SelectLevel(ViewAt({0, 0, -c.distance})), c.level) << c.distance;
  }
  group->Apply(ViewAt({0, 0, -50}));
  EXPECT_TRUE(hi->lodCulled);
  EXPECT_FALSE(lo->lodCulled);
  group->SetLODs({{0.5f, {hi}}, {0.1f, {lo}}});
  EXPECT_EQ(group->SelectLevel(ViewAt({0, 0, -5000})), -1);  // too small for every level
  // At distance 20 the height is about 0.087, below both thresholds. The bias of 100 raises it
  // past 0.5, so the finest level is chosen.
  QualitySettings::SetLodBias(100.0f);
  EXPECT_EQ(group->SelectLevel(ViewAt({0, 0, -20})), 0);
  QualitySettings::Reset();
  // A forced level wins over the distance: at distance 1 the height is 1.73, which would select
  // level 0.
  group->ForceLOD(1);
  EXPECT_EQ(group->SelectLevel(ViewAt({0, 0, -1})), 1);
  // Apply had culled the finer mesh. Disabling the group must lift that, or the mesh would stay
  // hidden with nothing left to show it.
  group->SetEnabled(false);
  EXPECT_FALSE(hi->lodCulled);
  EXPECT_FALSE(lo->lodCulled);
}

TEST(ParticleTest, EmitOneUsesTheGivenValuesAndDiesAtItsLifetime) {
  Harness h;
  ParticleSystem* ps = MakeSystem(h);
  EmitParams p;
  p.position = Vector3{1, 2, 3};
  p.velocity = Vector3{0, 0, 10};
  p.startSize = 0.7f;
  p.startLifetime = 0.18f;
  p.startColor = Color::Red();
  ps->Emit(p);
  ASSERT_EQ(ps->particleCount(), 1);
  // A copy, since Simulate below moves the particle and then removes it.
  const Particle first = ps->particles()[0];
  EXPECT_EQ(first.position, (Vector3{1, 2, 3}));
  EXPECT_FLOAT_EQ(first.startSize, 0.7f);
  EXPECT_EQ(first.startColor, Color::Red());
  EXPECT_TRUE(ps->IsAlive());
  // 0.1 seconds at speed 10 takes z from 3 to 4. The second step brings the age to 0.2, past the
  // lifetime of 0.18.
  ps->Simulate(0.1f);
  EXPECT_NEAR(ps->particles()[0].position.z, 4.0f, 1e-4f);
  ps->Simulate(0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleTest, RateBurstsGravityAndTheParticleCap) {
  Harness h;
  ParticleSystem* ps = MakeSystem(h);
  ps->rateOverTime = 20.0f;
  // Far longer than the test's two seconds, so no particle dies and the count equals the number
  // emitted.
  ps->startLifetime = 100.0f;
  ps->duration = 1.0f;
  ps->bursts = {{0.0f, 5}, {0.5f, 3}};
  ps->Play(false);
  for (int i = 0; i < 60; ++i) ps->Simulate(1.0f / 60.0f);
  EXPECT_NEAR(ps->particleCount(), 20 + 5 + 3, 1);  // one second: the rate plus each burst once
  for (int i = 0; i < 60; ++i) ps->Simulate(1.0f / 60.0f);
  EXPECT_NEAR(ps->particleCount(), 2 * 28, 2);  // looping: the bursts come again

  ps->Stop(false);
  const int before = ps->particleCount();
  ps->Simulate(1.0f);
  EXPECT_EQ(ps->particleCount(), before);  // stopping ends emission, not the particles
  EXPECT_TRUE(ps->IsAlive(false));

  ps->Clear(false);
  ps->maxParticles = 10;
  ps->Emit(50);
  EXPECT_EQ(ps->particleCount(), 10);

  ps->Clear(false);
  ps->gravityModifier = 1.0f;
  // Position and velocity are set to zero explicitly, so gravity alone accounts for the speed
  // after one second.
  EmitParams still;
  still.position = Vector3{};
  still.velocity = Vector3{};
  ps->Emit(still);
  ps->Simulate(1.0f);
  EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f, 1e-3f);
}

TEST(ParticleTest, OneShotStopsAfterItsDurationAndChildrenFollowPlayAndClear) {
  Harness h;
  ParticleSystem* parent = MakeSystem(h, "Root");
  ParticleSystem* child = MakeSystem(h, "Sparks", parent->transform());
  parent->loop = false;
  parent->duration = 0.5f;
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // 0.6 passes the parent's duration of 0.5. Running out doesn't stop the child, while the Play,
  // Clear and Stop calls in this test do reach it.
  parent->Simulate(0.6f);
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  child->Emit(3);
  parent->Clear();
  EXPECT_EQ(child->particleCount(), 0);
  parent->Stop();
  EXPECT_TRUE(child->isStopped());
}

TEST(ParticleTest, AwakeAddsARendererAndUpdateUsesTheFrameTime) {
  Harness h;
  SceneObject* o = h.Create("Smoke");
  // Added directly and not through MakeSystem, because this test needs the default play on awake.
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->rateOverTime = 60.0f;
  ps->startLifetime = 10.0f;
  auto* r = o->GetComponent<ParticleSystemRenderer>();
  ASSERT_NE(r, nullptr);
  h.Step(31);  // Start takes the first frame; 30 frames of simulation follow
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  Mesh m;
  CameraView view = ViewAt({0, 0, -10});
  r->BuildMesh(*ps, view, m);
  // One quad of four vertices per particle.
  EXPECT_EQ(m.vertexCount(), static_cast<std::size_t>(ps->particleCount()) * 4);
}

TEST(LineTest, RibbonWidthRunsFromStartToEnd) {
  Mesh m;
  BuildRibbon({{0, 0, 0}, {10, 0, 0}}, {5, 0, -10}, 2.0f, 0.4f, Color::White(), Color::Clear(), m);
  ASSERT_EQ(m.vertexCount(), 4u);
  // Vertices come in pairs, one pair per path point: 0 and 1 span the start width, 2 and 3 the end
  // width.
  EXPECT_NEAR(Vector3::Distance(m.vertices()[0], m.vertices()[1]), 2.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Distance(m.vertices()[2], m.vertices()[3]), 0.4f, 1e-4f);
  EXPECT_EQ(m.colors()[3].a, 0.0f);
  // Facing the viewer: the ribbon's width is across the view direction.
  EXPECT_NEAR(m.vertices()[0].z, 0.0f, 1e-4f);
  // One point has no length to draw. The mesh still holds the previous ribbon, so a count of 0
  // also shows that it was emptied.
  BuildRibbon({{0, 0, 0}}, {}, 1, 1, Color::White(), Color::White(), m);
  EXPECT_EQ(m.vertexCount(), 0u);
}

TEST(LineTest, TrailKeepsOnlyTheRecentPath) {
  Harness h;
  SceneObject* o = h.Create("Bullet");
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  for (int i = 0; i < 10; ++i) {
    o->transform()->SetPosition({static_cast<float>(i), 0, 0});
    // Steps of 0.125 are exact in binary, so the age limit is tested without rounding. At the last
    // time, 1.125, the point from 0.625 is exactly 0.5 old and is already dropped.
    trail->Advance(static_cast<float>(i) * 0.125f);
  }
  // Points younger than half a second (0.75 .. 1.125), newest first.
  const std::vector<Vector3> pts = trail->Points();
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts.front(), (Vector3{9, 0, 0}));
  EXPECT_EQ(pts.back(), (Vector3{6, 0, 0}));
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST(TextMeshTest, LaysOutQuadsAroundTheAnchor) {
  Harness h;
  auto* text = h.Create("Damage")->AddComponent<TextMesh>();
  text->text = "12\n3";
  text->anchor = TextAnchor::UpperLeft;
  Mesh m;
  text->BuildMesh(m);
  // The line break produces no quad, so "12\n3" gives three.
  ASSERT_EQ(m.vertexCount(), 3u * 4u);
  EXPECT_GE(m.bounds().min().x, -0.05f);
  EXPECT_LE(m.bounds().max().y, 0.05f);
  text->anchor = TextAnchor::MiddleCenter;
  text->BuildMesh(m);
  EXPECT_NEAR(m.bounds().center.x, 0.0f, 0.1f);
  // An unknown font must leave an empty mesh, not the quads of the previous build.
  text->font = "Fonts/Missing";
  text->BuildMesh(m);
  EXPECT_EQ(m.vertexCount(), 0u);
}

}  // namespace
}  // namespace hm
