// Drawing UI trees onto the 2D canvas: order, alpha, clipping, text placement, and a click that
// changes what is drawn. Headless: the canvas is plain data, the render back end is the null one.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIClickCounter.h"
#include "engine/uidraw/UIDraw.h"

namespace hm {
namespace {

// A 1280 x 720 screen under a root of `manualHeight` virtual pixels, centred on the screen.
nlohmann::json Root(int manualHeight, nlohmann::json children) {
  // The screen is 720 pixels high, so the scale is 720 / manualHeight: 1 for a root of 720, and 2
  // for a root of 360. Expected positions in the tests are the screen centre (640, 360) plus the
  // virtual offset times this scale.
  return {{"name", "UI"},
          {"components", {{{"type", "UIRoot"}, {"manualHeight", manualHeight}}, {{"type", "UICamera"}}}},
          {"children", std::move(children)}};
}

// The position is the sprite's centre relative to its parent, and the size is fixed at 100 x 50.
// At (0, 0) and scale 1 it covers x 590..690 and y 335..385.
nlohmann::json Sprite(const char* name, std::vector<float> pos, int depth, float alpha = 1.0f) {
  return {{"name", name},
          {"position", pos},
          {"components",
           {{{"type", "UISprite"}, {"atlas", "Atlas/DemoAtlas"}, {"spriteName", "panel"},
             {"width", 100}, {"height", 50}, {"depth", depth}, {"alpha", alpha}}}}};
}

Rect QuadBounds(const Quad2D& q) {
  // Starting from the first corner rather than from zero keeps the origin out of the bounds.
  // Corner order does not matter, so tests can compare places without knowing the winding.
  float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
  for (const Vector2& c : q.corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

class UIDrawTest : public ::testing::Test {
 protected:
  UIDrawTest() {
    // The fixture is built anew for each test in the same process, so this registration is
    // repeated and has to tolerate that. It must precede Build, which creates components from
    // their type names.
    RegisterUiDrawModule();
    Screen::SetSize(1280, 720);
  }
  // Instantiates the tree and steps once, so the components have been through a frame before
  // anything is drawn. Trees from earlier calls stay in the world, and a later Draw covers them
  // too.
  SceneObject* Build(const nlohmann::json& tree) {
    auto t = Template::FromJson(tree, "test");
    SceneObject* o = t->Instantiate(h_.world());
    h_.Step();
    return o;
  }
  // Each call starts with an empty canvas but keeps the fixture's glyph cache, so glyphs baked by
  // an earlier draw remain available. The quads are returned by value because the canvas ends with
  // the call; their order is the drawing order.
  std::vector<Quad2D> Draw() {
    Canvas2D canvas;
    DrawUI(h_.world(), canvas, glyphs_);
    return canvas.quads();
  }
  Harness h_;
  UIGlyphCache glyphs_;
};

TEST_F(UIDrawTest, OrdersByPanelThenWidgetDepthAndMultipliesPanelAlpha) {
  // Panel depth wins over widget depth: HighWidget at 9 in panel 0 is drawn before Under at 1 in
  // panel 1. Top is listed before Under, so an order taken from the tree would fail.
  Build(Root(720, {
      {{"name", "Back"}, {"components", {{{"type", "UIPanel"}, {"depth", 0}}}},
       {"children", {Sprite("HighWidget", {0, 0, 0}, 9), Sprite("Hidden", {0, 0, 0}, 1, 0.0f)}}},
      {{"name", "Front"}, {"components", {{{"type", "UIPanel"}, {"depth", 1}, {"alpha", 0.5}}}},
       {"children", {Sprite("Top", {100, 0, 0}, 2, 0.8f), Sprite("Under", {-100, 0, 0}, 1)}}},
  }));
  const std::vector<Quad2D> quads = Draw();
  ASSERT_EQ(quads.size(), 3u) << "the transparent sprite is not drawn";
  // Screen centre is (640, 360); one virtual pixel is one screen pixel.
  EXPECT_EQ(QuadBounds(quads[0]), Rect::MinMaxRect(590, 335, 690, 385)) << "back panel first, whatever its widget depth";
  EXPECT_EQ(QuadBounds(quads[1]).center(), (Vector2{540, 360})) << "then the front panel's lower widget";
  EXPECT_EQ(QuadBounds(quads[2]).center(), (Vector2{740, 360}));
  EXPECT_FLOAT_EQ(quads[0].color.a, 1.0f);
  EXPECT_FLOAT_EQ(quads[1].color.a, 0.5f);
  // The widget's 0.8 times its panel's 0.5.
  EXPECT_FLOAT_EQ(quads[2].color.a, 0.4f);
  ASSERT_TRUE(quads[0].texture);
  EXPECT_EQ(quads[0].texture->width(), 64) << "the atlas texture";
}

TEST_F(UIDrawTest, ClippingPanelsClipTheirWidgetsToTheSharedRegion) {
  // The region is a centre, relative to the panel, followed by a full width and height.
  const auto clipping = [](const char* name, std::vector<float> pos, std::vector<float> region, nlohmann::json children) {
    return nlohmann::json{{"name", name},
                          {"position", pos},
                          {"components", {{{"type", "UIPanel"}, {"clipping", "SoftClip"}, {"clipRegion", region}}}},
                          {"children", std::move(children)}};
  };
  nlohmann::json outer = clipping("Outer", {0, 0, 0}, {0, 0, 200, 100}, nlohmann::json::array());
  outer["children"].push_back(Sprite("Inside", {0, 0, 0}, 0));
  // At scale 2, Inner's own region is centred at 640 + 100 = 740 and spans x 540..940 and y
  // 320..400. Outer ends at x 840, so the shared region stops there.
  outer["children"].push_back(clipping("Inner", {50, 0, 0}, {0, 0, 200, 40}, {Sprite("Nested", {0, 0, 0}, 0)}));
  // Beside's region is centred at x 640 + 800 = 1440, beyond Outer's right edge at 840, so nothing
  // is left to draw in.
  outer["children"].push_back(clipping("Beside", {400, 0, 0}, {0, 0, 20, 20}, {Sprite("Away", {0, 0, 0}, 0)}));
  Build(Root(360, nlohmann::json::array({outer})));  // two screen pixels per virtual pixel
  const std::vector<Quad2D> quads = Draw();
  ASSERT_EQ(quads.size(), 2u) << "a widget whose clip regions do not meet is not drawn";
  ASSERT_TRUE(quads[0].clipped);
  EXPECT_EQ(quads[0].clip, Rect::MinMaxRect(440, 260, 840, 460));
  ASSERT_TRUE(quads[1].clipped);
  EXPECT_EQ(quads[1].clip, Rect::MinMaxRect(540, 320, 840, 400)) << "inner region cut by the outer one";
}

TEST_F(UIDrawTest, TextIsBakedAtItsScreenSizeAndLandsInTheLabel) {
  const auto label = [](float y, const char* text) {
    return nlohmann::json{{"name", text},
                          {"position", {0.0f, y, 0.0f}},
                          {"components",
                           {{{"type", "UILabel"}, {"text", text}, {"fontSize", 20}, {"width", 300},
                             {"height", 30}, {"color", {0, 0, 1, 1}}}}}};
  };
  // The markup tags give no quads of their own, so the text yields five, one per letter. The tag
  // colours only the H, and [-] returns to the label's colour.
  Build(Root(720, {label(100, "[ff0000]H[-]ello")}));
  const std::vector<Quad2D> one = Draw();
  // The first tree has to be gone before the second is built, or the next Draw would return the
  // letters of both labels.
  h_.world().DestroyImmediate(h_.Find("UI"));
  // Half the virtual offset at twice the scale puts the label's centre at the same screen point,
  // 360 + 100 = 460, so only the size differs between the two draws.
  Build(Root(360, {label(50, "[ff0000]H[-]ello")}));
  const std::vector<Quad2D> two = Draw();

  ASSERT_EQ(one.size(), 5u);
  ASSERT_EQ(two.size(), 5u);
  // The label spans 300 x 30 virtual pixels around (0, 100) virtual: on screen y 445..475 at scale 1.
  for (const Quad2D& q : one) {
    const Rect b = QuadBounds(q);
    EXPECT_GE(b.yMin(), 443.0f);
    EXPECT_LE(b.yMax(), 477.0f);
    EXPECT_GE(b.xMin(), 490.0f);
    EXPECT_LE(b.xMax(), 790.0f);
  }
  // Colours multiply per channel: red (1, 0, 0) times blue (0, 0, 1) leaves no red, where
  // replacing the label's colour would give 1.
  EXPECT_EQ(one[0].color.r, 0.0f) << "markup red times the label's blue";
  EXPECT_EQ(one[1].color.b, 1.0f);
  // Compares the same letter, the "e", in both draws. The tolerance allows for a glyph baked at
  // two sizes not being an exact multiple.
  const float h1 = QuadBounds(one[1]).height, h2 = QuadBounds(two[1]).height;
  EXPECT_NEAR(h2, 2 * h1, 2.0f) << "twice the screen size, baked at twice the pixels";
  EXPECT_NE(one[1].texture, two[1].texture) << "a glyph cache per baked size";
}

TEST_F(UIDrawTest, AClickOnTheButtonChangesItsLabelAndColourOnScreen) {
  // The feed advances time through this callback, so a tap runs whole harness steps, with the two
  // systems added below taking part.
  InputFeed input(h_.world(), [this] { h_.Step(); });
  RenderSystem render;
  UIDrawSystem draw;
  h_.world().AddSystem(&draw);
  h_.world().AddSystem(&render);
  // The sprite and the button's default colour are the same grey, so a green channel of 1 can come
  // only from the counter's clickedColor. The counter's label reference is a path below the
  // template's root, and {n} in its text stands for the click count.
  Build(Root(720, {{{"name", "Button"},
                    {"position", {0, -100, 0}},
                    {"components",
                     {{{"type", "UISprite"}, {"atlas", "Atlas/DemoAtlas"}, {"spriteName", "button"},
                       {"width", 200}, {"height", 60}, {"color", {0.5, 0.5, 0.5, 1}}},
                      {{"type", "UIBoxCollider"}, {"size", {200, 60, 0}}},
                      {{"type", "UIButton"}, {"defaultColor", {0.5, 0.5, 0.5, 1}}},
                      {{"type", "UIClickCounter"}, {"label", {{"ref", "Button/Text"}}}, {"text", "Clicked {n}"},
                       {"clickedColor", {0, 1, 0, 1}}}}},
                    {"children",
                     {{{"name", "Text"},
                       {"components", {{{"type", "UILabel"}, {"text", "Click me"}, {"depth", 1}}}}}}}}}));
  const auto* sprite = h_.Find("UI/Button")->GetComponent<UISprite>();
  const auto* text = h_.Find("UI/Button/Text")->GetComponent<UILabel>();

  // The button covers x 540..740 and y 230..290 on screen, so this tap misses it and the text must
  // stay as it was.
  input.Tap({100, 100});  // beside the button
  EXPECT_EQ(text->text(), "Click me");
  // The button's centre: 360 - 100 = 260.
  input.Tap({640, 260});
  // One more frame lets the text changed by the click reach the renderer before its quads are
  // counted.
  input.Frame();
  EXPECT_EQ(text->text(), "Clicked 1");
  EXPECT_EQ(sprite->color().g, 1.0f);
  EXPECT_EQ(h_.Find("UI/Button")->GetComponent<UIClickCounter>()->count(), 1);

  // The cast is unchecked and relies on a default-built RenderSystem holding the null back end.
  auto& null = static_cast<NullRenderBackend&>(render.backend());
  // "Clicked 1" has nine characters, but the space gives no quad: 8 glyphs plus the button's
  // sprite make 9.
  EXPECT_EQ(null.lastQuadCount, 9u) << "the button and the 8 glyphs of its new text reached the renderer";
  EXPECT_EQ(draw.lastWidgetCount(), 2u);
  // Both systems are locals while the world belongs to the fixture and outlives them, so they must
  // be taken out before the test returns.
  h_.world().RemoveSystem(&render);
  h_.world().RemoveSystem(&draw);
}

TEST_F(UIDrawTest, ParticlesDrawAsScreenQuadsRightAfterTheWidgetTheyHangUnder) {
  // The particle components come from the render module, so their type names have to be registered
  // before Build.
  RegisterRenderModule();
  // Three resting particles of 10 units in the holder's own space, tinted by the material.
  const auto sparks = [](const char* name) {
    return nlohmann::json{
        {"name", name},
        {"components",
         {{{"type", "ParticleSystem"}, {"loop", false}, {"startSpeed", 0}, {"startSize", 10}, {"startLifetime", 5},
           {"rateOverTime", 0}, {"bursts", {{{"time", 0}, {"count", 3}}}}, {"shape", "None"},
           {"simulationSpace", "Local"}, {"startColor", {1, 1, 1, 0.5}}},
          {{"type", "ParticleSystemRenderer"}}}}};
  };
  nlohmann::json holder = Sprite("Holder", {100, 0, 0}, 5);
  holder["children"] = nlohmann::json::array({sparks("Sparks")});
  // Its alpha of 0 keeps the sprite from being drawn, and the particles below it must vanish with
  // it.
  nlohmann::json hidden = Sprite("Hidden", {-100, 0, 0}, 1, 0.0f);
  hidden["children"] = nlohmann::json::array({sparks("Unseen")});
  Build(Root(360, {{{"name", "Panel"},
                    {"components", {{{"type", "UIPanel"}}}},
                    {"children", {holder, Sprite("Above", {0, 0, 0}, 6), hidden}}}}));
  // Outside any UI tree: left to the 3D path.
  Build(sparks("World"));

  const std::vector<Quad2D> quads = Draw();
  ASSERT_EQ(quads.size(), 5u) << "the holder, its three particles, then the widget above; none under a hidden widget";
  // 640 + 100 x 2 = 840, which is also where the three particles must lie.
  EXPECT_EQ(QuadBounds(quads[0]).center(), (Vector2{840, 360}));
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // Two screen pixels per unit: a 10-unit particle is 20 pixels wide, at the holder's centre.
    const Rect r = QuadBounds(quads[i]);
    EXPECT_NEAR(r.width, 20.0f, 0.01f);
    EXPECT_NEAR(r.center().x, 840.0f, 0.01f);
    EXPECT_NEAR(r.center().y, 360.0f, 0.01f);
    EXPECT_FLOAT_EQ(quads[i].color.a, 0.5f);
  }
  // Above has depth 6 against the holder's 5, so it comes after the particles: they take their
  // place from the widget they hang under, not from the end of the panel.
  EXPECT_EQ(QuadBounds(quads[4]).center(), (Vector2{640, 360}));
}

// A sprite carrying a mesh draws the mesh's triangles in its local pixels, their texture
// coordinates mapped onto the sprite's place in the atlas; a mesh with no triangles draws nothing
// (not the whole sprite).
TEST_F(UIDrawTest, ASpriteWithAMeshDrawsTheMeshTrianglesOverItsAtlasRect) {
  SceneObject* ui = Build(Root(720, {Sprite("Fill", {100, 0, 0}, 0)}));
  SceneObject* fill = ui->transform()->Find("Fill")->sceneObject();
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{0, 0, 0}, {10, 0, 0}, {0, 20, 0}});
  mesh->SetUV({{0, 0}, {1, 0}, {0, 1}});
  mesh->SetTriangles({0, 1, 2});
  // With a mesh attached, the sprite's own 100 x 50 rectangle is no longer what gets drawn.
  fill->AddComponent<MeshFilter>()->SetMesh(mesh);

  const std::vector<Quad2D> quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  const Quad2D& q = quads[0];
  // "panel" is the left half of the 64 x 32 demo atlas.
  const std::array<Vector2, 4> corners{Vector2{740, 360}, Vector2{750, 360}, Vector2{740, 380}, Vector2{740, 380}};
  // The mesh's u is squeezed into the sprite's half of the atlas, so 1 becomes 0.5. The sprite has
  // the atlas's full height, so v is unchanged.
  const std::array<Vector2, 4> uv{Vector2{0, 0}, Vector2{0.5f, 0}, Vector2{0, 1}, Vector2{0, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(q.corners[i].x, corners[i].x, 1e-3f);
    EXPECT_NEAR(q.corners[i].y, corners[i].y, 1e-3f);
    EXPECT_NEAR(q.uv[i].x, uv[i].x, 1e-5f);
    EXPECT_NEAR(q.uv[i].y, uv[i].y, 1e-5f);
  }

  // The test edits the mesh it already handed to the filter, so the next draw must read the
  // current triangles rather than ones remembered from the first.
  mesh->SetTriangles({});
  EXPECT_TRUE(Draw().empty());
}

// A line in a UI tree is the canvas's to draw: a quad per piece, as wide as its width in the
// line's own units, closing on its first point when it loops; a line outside any UI tree is left
// to the cameras.
TEST_F(UIDrawTest, ALineInTheUiDrawsItsPiecesOnTheCanvasAndTheCamerasLeaveIt) {
  RegisterRenderModule();
  // The points are in the object's own space because useWorldSpace is off, so its position of
  // (100, 0) shifts them all. Equal start and end widths keep the pieces the same thickness.
  const auto line = [](const char* name) {
    return nlohmann::json{{"name", name},
                          {"position", {100, 0, 0}},
                          {"components",
                           {{{"type", "LineRenderer"}, {"useWorldSpace", false}, {"loop", true}, {"startWidth", 4},
                             {"endWidth", 4}, {"positions", {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}}}}}}};
  };
  Build(Root(360, {{{"name", "Panel"}, {"components", {{{"type", "UIPanel"}}}}, {"children", {line("Outline")}}}}));
  // The same line without a UI root above it, which must add no quads to the three counted below.
  Build(line("World"));

  const std::vector<Quad2D> quads = Draw();
  ASSERT_EQ(quads.size(), 3u) << "three pieces: the third closes the loop";
  // Two screen pixels per unit; the line starts at (100, 0) virtual, screen (840, 360).
  const Rect first = QuadBounds(quads[0]);
  EXPECT_NEAR(first.xMin(), 840.0f, 1e-3f);
  EXPECT_NEAR(first.xMax(), 920.0f, 1e-3f);
  EXPECT_NEAR(first.height, 8.0f, 1e-3f) << "4 units wide";
  // The points land at (840, 360), (920, 360) and (920, 420). The closing piece runs from the last
  // back to the first, so its middle is (880, 390).
  const Rect closing = QuadBounds(quads[2]);
  EXPECT_NEAR(closing.center().x, 880.0f, 1e-3f);
  EXPECT_NEAR(closing.center().y, 390.0f, 1e-3f);
  const Transform* outline = h_.Find("UI")->transform()->Find("Panel/Outline");
  EXPECT_TRUE(outline->sceneObject()->GetComponent<LineRenderer>()->canvasDrawn);
  EXPECT_FALSE(h_.Find("World")->GetComponent<LineRenderer>()->canvasDrawn);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// The sheet frame through the material's texture scale and offset, the material's texture and its
// blending; without a texture, the soft dot.
TEST_F(UIDrawTest, UiParticlesShowTheirSheetFrameTextureAndBlending) {
  RegisterRenderModule();
  // One resting particle gives one quad. Frames count from 0 along the rows from the top left, so
  // frame 3 is the last tile of a 2 x 2 sheet.
  const nlohmann::json burst = nlohmann::json::parse(R"({"name": "Burst", "components": [
      {"type": "ParticleSystem", "loop": false, "startSpeed": 0, "rateOverTime": 0, "startLifetime": 5,
       "shape": "None", "bursts": [{"time": 0, "count": 1}], "textureSheet": {"tiles": [2, 2], "frame": 3}},
      {"type": "ParticleSystemRenderer"}]})");
  SceneObject* holder = Build(Root(720, {{{"name", "Holder"}, {"components", {{{"type", "UIPanel"}}}},
                                          {"children", {burst}}}}));
  auto* renderer = holder->GetComponentInChildren<ParticleSystemRenderer>();
  ASSERT_NE(renderer, nullptr);
  // The texture's content does not matter here; the test checks that the quad carries this very
  // object.
  auto texture = std::make_shared<Texture2D>(4, 4);
  auto glow = std::make_shared<Material>(Shader::Find("Particles/Additive"));
  glow->SetMainTexture(texture);
  // The scale applies before the offset: u 0.5..1 becomes 0.25..0.5 and then 0.75..1, while v
  // 0..0.5 becomes 0..0.25.
  glow->SetTextureScale("_MainTex", {0.5f, 0.5f});
  glow->SetTextureOffset("_MainTex", {0.5f, 0.0f});
  renderer->SetSharedMaterial(glow);
  std::vector<Quad2D> quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, texture);
  EXPECT_TRUE(quads[0].additive);
  // Frame 3 of 2 x 2 is the bottom-right tile (0.5..1, 0..0.5), halved and moved right by the material.
  const std::array<Vector2, 4> uv{Vector2{0.75f, 0.0f}, Vector2{0.75f, 0.25f}, Vector2{1.0f, 0.25f}, Vector2{1.0f, 0.0f}};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(quads[0].uv[static_cast<std::size_t>(k)], uv[static_cast<std::size_t>(k)]) << k;

  // The new material has neither a texture nor additive blending, so the second draw also shows
  // that nothing is kept from the first.
  renderer->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Particles/Alpha Blended")));
  quads = Draw();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, DefaultParticleTexture());
  EXPECT_FALSE(quads[0].additive);
}

}  // namespace
}  // namespace hm
