/*
 * Checks how a sprite turns its atlas entry, type and size into quads, how unknown sprite names
 * are reported, and how atlas descriptions are parsed. The fixture puts one sprite with the demo
 * atlas into a harness; tests set its name, type and size, then inspect the geometry that
 * BuildQuads returns, often as a total area. Unknown names are reported by a harness step rather
 * than by the setter, so those tests step before reading the log. Parsing and template reading run
 * without the fixture.
 */
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/ui/Atlas.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

class SpriteTest : public ::testing::Test {
 protected:
  // The raw sprite pointer refers to a component in the harness's scene, so it must not be used
  // once h is gone.
  SpriteTest() {
    atlas = UIAtlas::Load("Atlas/Demo");
    sprite = h.Create("Sprite")->AddComponent<UISprite>();
    sprite->SetAtlas(atlas);
  }
  // The sum stays signed until the end, so quads wound the same way add up and one wound the other
  // way subtracts. A repeated corner gives an edge of zero length, which adds nothing.
  static float Area(const std::vector<SpriteQuad>& quads) {
    float a = 0;
    for (const auto& q : quads) {
      // Shoelace over the four corners (a triangle repeats its last one).
      for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 p = q.position[i], n = q.position[(i + 1) % 4];
        a += (n.x - p.x) * (n.y + p.y) / 2;
      }
    }
    return std::abs(a);
  }
  Harness h;
  std::shared_ptr<const UIAtlas> atlas;
  UISprite* sprite;
};

TEST_F(SpriteTest, AtlasAnswersItsSpritesAndPixelPerfectSize) {
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->texturePath(), "Atlas/Demo");
  EXPECT_TRUE(atlas->HasSprite("button"));
  EXPECT_FALSE(atlas->HasSprite("Button"));
  sprite->SetSpriteName("bar");
  sprite->MakePixelPerfect();
  EXPECT_EQ(sprite->width(), 32);
  EXPECT_EQ(sprite->height(), 8);
  // Texture v runs up from the bottom while atlas rows run down. With 32 rows, v starts at 1 -
  // 24/32 = 0.25 and spans 8/32 = 0.25.
  const Rect uv = atlas->UvRect(*sprite->spriteData());
  EXPECT_EQ(uv, (Rect{0, 0.25f, 1, 0.25f}));  // rows 16..24 from the top are v 0.25..0.5
}

TEST_F(SpriteTest, SlicedKeepsBordersAndStretchesTheMiddle) {
  sprite->SetSpriteName("button");
  sprite->SetType(SpriteType::Sliced);
  // With the origin at the bottom left, positions run from 0 to 100 and 0 to 40, so the inner
  // corner of the last piece is (100 - 4, 40 - 4) = (96, 36).
  sprite->SetPivot(Pivot::BottomLeft);
  sprite->SetDimensions(100, 40);
  const auto quads = sprite->BuildQuads();
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_EQ(quads[0].position[2], (Vector2{4, 4}));     // corner stays 4 x 4
  EXPECT_EQ(quads[8].position[0], (Vector2{96, 36}));
  EXPECT_FLOAT_EQ(Area(quads), 100 * 40);
  // Smaller than its borders: the borders shrink to fit, nothing inverts.
  sprite->SetDimensions(6, 6);
  // Two 4-pixel borders need 8 pixels on an axis that has 6; the pieces must still add up to 6 x 6
  // = 36.
  EXPECT_FLOAT_EQ(Area(sprite->BuildQuads()), 36);
}

TEST_F(SpriteTest, FilledCoversItsShareOfTheRectangle) {
  sprite->SetSpriteName("icon");
  sprite->SetType(SpriteType::Filled);
  sprite->SetDimensions(100, 100);
  struct Case {
    FillDirection dir;
    float amount;
    float area;
  };
  // The expected area is the amount times 100 x 100. The full-circle amounts are multiples of an
  // eighth, where the swept angle and the covered area of a square agree: 0.625 is 225 degrees, or
  // five eighths, so 6250.
  const Case cases[] = {
      {FillDirection::Horizontal, 0.3f, 3000}, {FillDirection::Vertical, 0.5f, 5000},
      {FillDirection::Radial360, 0.25f, 2500}, {FillDirection::Radial360, 0.625f, 6250},
      {FillDirection::Radial180, 0.5f, 5000},  {FillDirection::Radial90, 1.0f, 10000},
      {FillDirection::Radial360, 0.0f, 0},
  };
  for (const Case& c : cases) {
    sprite->SetFillDirection(c.dir);
    sprite->SetFillAmount(c.amount);
    EXPECT_NEAR(Area(sprite->BuildQuads()), c.area, 1) << static_cast<int>(c.dir) << " " << c.amount;
  }
  // An amount above the range is clamped to 1 when set, not refused.
  sprite->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 1);
}

TEST_F(SpriteTest, FlipSwapsTextureCoordinates) {
  sprite->SetSpriteName("icon");
  const auto plain = sprite->BuildQuads()[0].uv;
  sprite->SetFlip(Flip::Horizontally);
  const auto flipped = sprite->BuildQuads()[0].uv;
  // Corners 0 and 3 share a y and differ in x, so a horizontal flip trades their x values and
  // leaves y alone.
  EXPECT_EQ(flipped[0], (Vector2{plain[3].x, plain[0].y}));
  EXPECT_EQ(flipped[3], (Vector2{plain[0].x, plain[3].y}));
}

TEST_F(SpriteTest, UnknownSpriteDrawsNothingAndSaysSoAtTheFramesEnd) {
  test::LogCapture log;
  sprite->SetSpriteName("missing");
  EXPECT_FALSE(sprite->isValid());
  EXPECT_TRUE(sprite->BuildQuads().empty());
  // The sprite is already invalid and empty before this step; the step is what brings the log
  // line.
  h.Step();
  EXPECT_TRUE(log.Contains("sprite 'missing' is not in the atlas of 'Sprite'"));
}

// A caller that sets the name first and then finds the atlas holding it logs nothing; a sprite set
// while hidden is judged once it shows.
TEST_F(SpriteTest, ANameResolvedWithinTheFrameIsNotLogged) {
  test::LogCapture log;
  // This name is not in the demo atlas the fixture set, so the sprite is unresolved until the next
  // line swaps the atlas.
  sprite->SetSpriteName("icon_gold_1");
  sprite->SetAtlas(UIAtlas::Load("Atlas/Icon"));
  h.Step(2);
  EXPECT_FALSE(log.Contains("icon_gold_1"));

  UISprite* hidden = h.Create("Hidden")->AddComponent<UISprite>();
  hidden->SetAtlas(atlas);
  // Hiding comes before the bad name is set, so no step sees the two together until the object is
  // shown again.
  hidden->sceneObject()->SetActive(false);
  hidden->SetSpriteName("nowhere");
  h.Step();
  EXPECT_FALSE(log.Contains("nowhere"));
  hidden->sceneObject()->SetActive(true);
  h.Step();
  EXPECT_TRUE(log.Contains("sprite 'nowhere' is not in the atlas of 'Hidden'"));
}

TEST(AtlasParse, MalformedDescriptionsAreRefused) {
  // One fault per entry: no sprite list; a right edge at 30 + 8 = 38 in a width of 32; x, then y,
  // at the largest 32-bit integer, where adding 8 overflows an int; a duplicate name; a border of
  // two numbers; zero width; and text that is not JSON.
  const char* bad[] = {
      R"({"width": 32, "height": 32})",
      R"({"width": 32, "height": 32, "sprites": [{"name": "a", "x": 30, "y": 0, "width": 8, "height": 8}]})",
      R"({"width": 32, "height": 32, "sprites": [{"name": "a", "x": 2147483647, "y": 0, "width": 8, "height": 8}]})",
      R"({"width": 32, "height": 32, "sprites": [{"name": "a", "x": 0, "y": 2147483647, "width": 8, "height": 8}]})",
      R"({"width": 32, "height": 32, "sprites": [{"name": "a", "x": 0, "y": 0, "width": 8, "height": 8},
                                                 {"name": "a", "x": 8, "y": 0, "width": 8, "height": 8}]})",
      R"({"width": 32, "height": 32, "sprites": [{"name": "a", "x": 0, "y": 0, "width": 8, "height": 8, "border": [1, 2]}]})",
      R"({"width": 0, "height": 32, "sprites": []})",
      R"(not json)",
  };
  for (const char* json : bad) EXPECT_ANY_THROW(UIAtlas::Parse(json, "x")) << json;
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// In a template "type" names the component, so the sprite's own kind has a key of its own.
TEST(SpriteTemplate, SpriteTypeComesFromItsOwnKey) {
  Harness h;
  auto* sprite = h.Create("Sprite")->AddComponent<UISprite>();
  PropertyContext ctx(sprite->sceneObject());
  // Both keys are present, as in a real template. Taking the kind from "type" would find
  // "UISprite" instead of "Sliced".
  sprite->ReadProperties(nlohmann::json{{"type", "UISprite"}, {"spriteType", "Sliced"}}, ctx);
  EXPECT_EQ(sprite->type(), SpriteType::Sliced);
}

}  // namespace
}  // namespace hm
