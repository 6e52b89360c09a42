// The lightning bolt's points and fade, and the bullet trail's colour text.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/world/effects/LightningEffect.h"
#include "support/MathExpect.h"

namespace VIrizuzu {
namespace {

// Checks a bolt through the line renderer it draws on: StartAction writes the vertices at once, so
// their count and places can be read without a step, while the fade needs steps to lower the
// line's alpha. The fixture puts both components on one object and links them through
// LightingMesh, which a test needs before it starts a bolt. The trail colour parser is tested
// apart, as a plain function.
class LightningTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* object = h.Create("Bolt");
    line = object->AddComponent<hm::LineRenderer>();
    bolt = object->AddComponent<LighttingEffect>();
    bolt->LightingMesh = line;
  }
  hm::Harness h;
  hm::LineRenderer* line = nullptr;
  LighttingEffect* bolt = nullptr;
};

TEST_F(LightningTest, TheDisplacementFixesTheVertexCountAndTheBoltEndsOnItsPoints) {
  struct Case {
    int displace;
    int vertices;
  };
  // The segments are the largest power of two not above the displacement, and at least one: 3
  // gives 2 segments and 3 vertices, 16 gives 16 and 17.
  for (const Case c : {Case{1, 2}, Case{0, 2}, Case{2, 3}, Case{3, 3}, Case{4, 5}, Case{16, 17}}) {
    bolt->TotalDisplace = c.displace;
    bolt->StartAction({0, 0, 0}, {0, 0, 10});
    ASSERT_EQ(line->positionCount(), c.vertices) << c.displace;
    hm::test::ExpectNear(line->GetPosition(0), {0, 0, 0});
    hm::test::ExpectNear(line->GetPosition(c.vertices - 1), {0, 0, 10});
  }
  // Offsets stay within the ranges times the displacement at each level.
  for (int i = 0; i < line->positionCount(); ++i) {
    // The line still holds the last case, 16. Halving at each level, 16 + 8 + 4 + ... stays below
    // 32, hence the factor 2.
    EXPECT_LE(std::abs(line->GetPosition(i).x), 0.12f * 16 * 2);
  }
}

TEST_F(LightningTest, AChainOfOneGivesOneVertexAtIt) {
  auto* node = h.Create("Node")->transform();
  node->SetLocalPosition({1, 2, 3});
  bolt->PosChain = {node};
  // A filled chain takes the place of both end points passed here.
  bolt->StartAction({0, 0, 0}, {5, 5, 5});
  ASSERT_EQ(line->positionCount(), 1);
  hm::test::ExpectNear(line->GetPosition(0), {1, 2, 3});
}

TEST_F(LightningTest, TheBoltFadesOutInAFifthOfASecond) {
  h.Step();
  bolt->StartAction({0, 0, 0}, {0, 0, 10});
  // 5 x 0.02 = 0.1 s is half of the fade, so alpha is near 0.5; six more steps make 0.22 s, past
  // its end.
  h.Step(5, 0.02f);
  EXPECT_NEAR(line->startColor.a, 0.5f, 0.01f);
  h.Step(6, 0.02f);
  EXPECT_LE(line->startColor.a, 0.0f);
  EXPECT_FALSE(bolt->playing);
}

TEST(TrailColorTest, FourNumbersGiveTheColourAndAnythingElseNone) {
  const auto red = ParseTrailColor("255:0:0:255");
  ASSERT_TRUE(red);
  EXPECT_FLOAT_EQ(red->r, 1.0f);
  EXPECT_FLOAT_EQ(red->g, 0.0f);
  EXPECT_FLOAT_EQ(red->a, 1.0f);
  const auto half = ParseTrailColor("0:51:102:0");
  ASSERT_TRUE(half);
  // 102 / 255 = 0.4. The alpha of 0 in this text is a valid value and not a failure.
  EXPECT_FLOAT_EQ(half->b, 0.4f);
  for (const char* bad : {"", "255:0:0", "255:0:0:255:1", "a:b:c:d", "1:2::3", "1:2:3:"}) {
    EXPECT_FALSE(ParseTrailColor(bad)) << bad;
  }
}

}  // namespace
}  // namespace VIrizuzu
