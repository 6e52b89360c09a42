// The power bar's radial fill by value, the splash colours by index and by text, and the
// transform recorder.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/effects/SceneEffects.h"

namespace VIrizuzu {
namespace {

// Checks three small scene helpers by the data they leave behind: the triangles of a fill mesh,
// the start colours of particle systems and a line of recorded text. The fill bar prepares its
// sweep steps when it starts and setCircleAngle then picks one, so a step must run first.
TEST(QuadRadianAnimTest, TheFillValueChoosesTheSweepStepAndOutOfRangeValuesChangeNothing) {
  hm::Harness h;
  auto* quad = h.Create("Quad")->AddComponent<QuadRadianAnim>();
  h.Step();
  // One entry for each step from 0 to 360; a value v shows step (1 - v) x 360.
  ASSERT_EQ(quad->cacheCircle.size(), 361u);
  EXPECT_EQ(quad->newQuadMesh->triangles().size(), 3u);  // step 360 shown at start
  EXPECT_EQ(quad->newQuadMesh->name, "New Quad");

  quad->setCircleAngle(1.0f);  // step 0: the whole square
  EXPECT_EQ(quad->newQuadMesh->triangles().size(), 12u);
  EXPECT_NEAR(quad->newQuadMesh->vertices()[0].x, -1.0f, 1e-5f);

  quad->setCircleAngle(0.5f);  // step 180: the half below the diagonal
  // Keeps the half-filled triangles to compare with after the rejected values below.
  const auto half = quad->newQuadMesh->triangles();
  EXPECT_EQ(half, (std::vector<uint32_t>{2, 3, 4, 2, 4, 5}));
  EXPECT_NEAR(quad->newQuadMesh->vertices()[3].x, 1.0f, 1e-5f);
  EXPECT_NEAR(quad->newQuadMesh->uv()[3].x, 1.0f, 1e-5f);

  // These would be steps -180 and 396, outside the cached range, so the mesh stays as it was.
  for (const float bad : {1.5f, -0.1f}) {
    quad->setCircleAngle(bad);
    EXPECT_EQ(quad->newQuadMesh->triangles(), half) << bad;
  }
  quad->setCircleAngle(0.0f);  // step 360: the last triangle has collapsed onto its edge
  EXPECT_EQ(quad->newQuadMesh->triangles().size(), 3u);
  EXPECT_NEAR(quad->newQuadMesh->vertices()[4].y, 1.0f, 1e-5f);
}

TEST(SplashColorTest, AnIndexRecoloursOnlyEntriesLongEnoughAndATextRecoloursAll) {
  hm::Harness h;
  auto* splash = h.Create("Env_Particles")->AddComponent<EnviromenSplashSetColor>();
  auto* shortSys = h.Create("A")->AddComponent<hm::ParticleSystem>();
  auto* longSys = h.Create("B")->AddComponent<hm::ParticleSystem>();
  const hm::Color mark{0.2f, 0.4f, 0.6f, 1};
  // The first list ends at index 4 and the second at index 5, so SetColor(5) reaches the second
  // system alone.
  splash->ParticlesColor = {{shortSys, std::vector<hm::Color>(5, hm::Color::Black())},
                            {longSys, {hm::Color::Black(), {}, {}, {}, {}, mark}}};
  splash->SetColor(5);
  // The skipped system still has its starting colour, whose red is 1.
  EXPECT_FLOAT_EQ(shortSys->startColor.color().r, 1.0f);
  EXPECT_FLOAT_EQ(longSys->startColor.color().g, 0.4f);
  // A readable text wins over the index: both systems turn green, though index 0 is black in both
  // lists.
  splash->SetColor("0:255:0:255", 0);
  EXPECT_FLOAT_EQ(shortSys->startColor.color().g, 1.0f);
  EXPECT_FLOAT_EQ(longSys->startColor.color().r, 0.0f);
  // Two numbers are no colour, so index 0 applies and both systems go black.
  splash->SetColor("0:255", 0);  // not a colour: by index
  EXPECT_FLOAT_EQ(longSys->startColor.color().r, 0.0f);
  EXPECT_FLOAT_EQ(shortSys->startColor.color().g, 0.0f);
}

TEST(CopyTransformTest, RecordsNineTabEndedNumbers) {
  hm::Harness h;
  auto* object = h.Create("Prop");
  object->transform()->SetLocalPosition({1, 2.5f, -3});
  object->transform()->SetLocalScale({2, 2, 2});
  auto* copy = object->AddComponent<CopyTransform>();
  h.Step();
  // Position, rotation and scale in that order, with a tab after the last number too.
  EXPECT_EQ(copy->ThongSoTransform, "1\t2.5\t-3\t0\t0\t0\t2\t2\t2\t");
}

}  // namespace
}  // namespace VIrizuzu
