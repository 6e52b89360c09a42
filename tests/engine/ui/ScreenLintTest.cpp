#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "UiFixture.h"

#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenLint.h"

namespace hm::test {
namespace {

class ScreenLintTest : public UiFixture {
 protected:
  ScreenLintTest() {
    atlas = UIAtlas::Parse(R"({"width": 8, "height": 8, "sprites": [{"name": "frame", "x": 0, "y": 0, "width": 8, "height": 8}]})",
                           "Atlas/Test");
    screen = h.Create("Screen", rootObj->transform());
  }

  UILabel* Text(const char* name, const std::string& text, float x, float y, Transform* parent = nullptr) {
    SceneObject* o = h.Create(name, parent ? parent : screen->transform());
    o->transform()->SetLocalPosition({x, y, 0});
    auto* label = o->AddComponent<UILabel>();
    label->SetDimensions(200, 30);
    label->SetText(text);
    return label;
  }

  // A pictured button with a caption, as screens make them.
  SceneObject* Control(const char* name, float x, float y, int depth = 1) {
    SceneObject* o = Button(name, x, y, 120, 50, depth, screen->transform());
    o->GetComponent<UISprite>()->SetAtlas(atlas);
    o->GetComponent<UISprite>()->SetSpriteName("frame");
    o->AddComponent<UIButton>();
    return o;
  }

  std::vector<LintKind> Kinds() {
    std::vector<LintKind> kinds;
    for (const LintFinding& f : LintScreen(*screen)) kinds.push_back(f.kind);
    return kinds;
  }

  std::shared_ptr<const UIAtlas> atlas;
  SceneObject* screen;
};

TEST(ScreenLintText, MissingTextMarkersAndBareIds) {
  struct Case {
    const char* text;
    bool missing;
  };
  const Case cases[] = {
      {"E:5555", true},        {"Mission 1 : E:0", true}, {"E:2: Iron Skin", true}, {"icon_gold_1", true},
      {"txt_title", true},     {"CLOUD SAVE", false},     {"x14", false},           {"0/20", false},
      {"LIKE: 3", false},      {"", false},               {"Mission 1", false},     {"SCORE:E", false},
      {"_", false},            {"1_000", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LooksLikeMissingText(c.text), c.missing) << c.text;
}

TEST_F(ScreenLintTest, AWholeScreenHasNoFindings) {
  SceneObject* ok = Control("OK", -200, -200);
  Text("Caption", "OK", 0, 0, ok->transform());
  Control("Close", 500, 300);
  Text("Title", "SETTINGS", 0, 300);
  Text("Title_Shadow", "SETTINGS", 2, 298);  // the title's own shadow and highlight are drawn with it
  Text("Title_Highlight", "SETTINGS", 0, 300);
  Text("Body", "Sound", 0, 200);
  // Tap anywhere to go on: a bare box over the whole screen, under the buttons.
  SceneObject* tap = h.Create("TapAnywhere", screen->transform());
  tap->AddComponent<UIBoxCollider>()->size = {1280, 720, 0};
  tap->AddComponent<UIButton>();
  EXPECT_TRUE(LintScreen(*screen).empty()) << Describe(LintScreen(*screen).front());
}

TEST_F(ScreenLintTest, ReportsEachFaultOnce) {
  Text("Missing", "E:5178", 0, 300);
  Text("Name", "AK", -300, 0);
  Text("NameAgain", "AK-47", -300, 4);
  Text("Gun_1", "AK", 300, 0);  // the same name drawn twice is no shadow
  Text("Gun_2", "AK", 300, 4);
  auto* broken = h.Create("Badge", screen->transform())->AddComponent<UISprite>();
  broken->SetAtlas(atlas);
  broken->SetSpriteName("icon_gold_1");
  broken->transform()->SetLocalPosition({300, -300, 0});
  h.Create("NoAtlas", screen->transform())->AddComponent<UISprite>()->SetSpriteName("Warden");
  Control("Cut", 620, 0);  // half past the right edge
  Control("Under", 0, -250, 1);
  Control("Over", 20, -250, 5);
  SceneObject* bare = Button("Bare", -500, 250, 60, 60, 1, screen->transform());
  bare->AddComponent<UIButton>();
  EXPECT_EQ(Kinds(), (std::vector<LintKind>{LintKind::MissingText, LintKind::OverlappingLabels,
                                            LintKind::OverlappingLabels, LintKind::MissingPicture,
                                            LintKind::MissingPicture, LintKind::MissingPicture, LintKind::OffScreen,
                                            LintKind::Covered, LintKind::BareButton}));
}

TEST_F(ScreenLintTest, HiddenAndScrolledOutPartsAreLeftOut) {
  Text("Hidden", "E:1", 0, 0)->sceneObject()->SetActive(false);
  Text("Clear", "E:2", 0, 100)->SetAlpha(0);
  // A list clipped to a window on screen: a cell scrolled out of it, even past the screen's edge,
  // is not shown.
  SceneObject* list = h.Create("List", screen->transform());
  auto* panel = list->AddComponent<UIPanel>();
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 400, 200};
  for (const float x : {-100.0f, 900.0f}) {
    SceneObject* cell = Button("Cell", x, 0, 120, 50, 1, list->transform());
    cell->GetComponent<UISprite>()->SetAtlas(atlas);
    cell->GetComponent<UISprite>()->SetSpriteName("frame");
    cell->AddComponent<UIButton>();
  }
  EXPECT_TRUE(Kinds().empty()) << Describe(LintScreen(*screen).front());
}

TEST_F(ScreenLintTest, AListCellCutByTheScreensEdgeIsFound) {
  // A window as wide as the screen leaves the screen's edge to cut its cells; the cells take their
  // taps through their touch boxes alone.
  SceneObject* list = h.Create("List", screen->transform());
  auto* panel = list->AddComponent<UIPanel>();
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 1280, 200};
  for (const float x : {0.0f, 620.0f}) {
    SceneObject* cell = Button(x > 0 ? "Cut" : "Whole", x, 0, 120, 50, 1, list->transform());
    cell->GetComponent<UISprite>()->SetAtlas(atlas);
    cell->GetComponent<UISprite>()->SetSpriteName("frame");
  }
  const auto findings = LintScreen(*screen);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings.front().kind, LintKind::OffScreen);
  EXPECT_EQ(findings.front().path, "Screen/List/Cut");
}

TEST_F(ScreenLintTest, AListCellItsWindowCutsIsFound) {
  // A bank's strip at rest: the window ends inside its third cell, and that cell is the finding;
  // the fourth lies wholly past the window, to scroll in. The first, grown a little past the
  // window's edge as a selected cell is, shows whole enough.
  SceneObject* list = h.Create("List", screen->transform());
  auto* panel = list->AddComponent<UIPanel>();
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 400, 200};
  for (const auto& [name, x] : {std::pair{"First", -145.0f}, std::pair{"Second", 0.0f}, std::pair{"Third", 170.0f},
                                std::pair{"Fourth", 400.0f}}) {
    SceneObject* cell = Button(name, x, 0, 120, 50, 1, list->transform());
    cell->GetComponent<UISprite>()->SetAtlas(atlas);
    cell->GetComponent<UISprite>()->SetSpriteName("frame");
  }
  std::vector<std::string> found;
  for (const LintFinding& f : LintScreen(*screen)) found.push_back(Describe(f));
  EXPECT_EQ(found, (std::vector<std::string>{"cut by its list Screen/List/Third: its list's window shows 90 x 50 of its 120 x 50 pixels"}));
}

TEST_F(ScreenLintTest, TextsAndPicturesCutByTheScreensEdgeAreFound) {
  Text("RankText", "RANK 3", -700, 300);  // half past the left edge, as a bar anchored too far out
  auto* bar = h.Create("XpBar", screen->transform())->AddComponent<UISprite>();
  bar->SetAtlas(atlas);
  bar->SetSpriteName("frame");
  bar->SetDimensions(300, 20);
  bar->transform()->SetLocalPosition({-600, 250, 0});
  // A backdrop and a top bar bleed past the edges on purpose; a whole text beside them is fine.
  for (const auto& [name, w, h_, y] : {std::tuple{"Backdrop", 1400, 800, 0.0f}, std::tuple{"TopBar", 1300, 60, 350.0f}}) {
    auto* s = h.Create(name, screen->transform())->AddComponent<UISprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName("frame");
    s->SetDimensions(w, h_);
    s->transform()->SetLocalPosition({0, y, 0});
  }
  Text("Whole", "WORLD MAP", 0, 200);
  // A control cut by the edge is found once, not again for its picture and caption.
  SceneObject* cut = Control("Cut", 620, 0);
  Text("Caption", "GO", 40, 0, cut->transform());
  // A list's text scrolled past its window and the screen's edge is not shown at all.
  SceneObject* list = h.Create("List", screen->transform());
  auto* panel = list->AddComponent<UIPanel>();
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion = {0, -200, 400, 100};
  Text("Row", "SCROLLED", 800, -200, list->transform());
  std::vector<std::string> found;
  for (const LintFinding& f : LintScreen(*screen)) found.push_back(Describe(f));
  EXPECT_EQ(found, (std::vector<std::string>{"cut by the screen's edge Screen/RankText: 'RANK 3'",
                                             "cut by the screen's edge Screen/XpBar: 'frame'",
                                             "off screen Screen/Cut: reaches past the screen's edge"}));
}

TEST_F(ScreenLintTest, ATutorialsCoverAndADraggedViewAreNoFindings) {
  Control("Held", -300, 0);
  // A map the player drags about: its far point's name lies past the edge until then.
  SceneObject* map = h.Create("Map", screen->transform());
  Text("FarPoint", "GUN RANGE", 700, -300, map->transform());
  // A dark sheet from the left edge to a hole over the one control the step wants, its touch box
  // over the rest of the screen.
  SceneObject* cover = Button("Cover", -450, 0, 400, 600, 30, screen->transform());
  cover->GetComponent<UISprite>()->SetAtlas(atlas);
  cover->GetComponent<UISprite>()->SetSpriteName("frame");
  LintOptions options;
  options.isCover = [cover](const SceneObject& o) { return &o == cover; };
  options.isScrolled = [map](const SceneObject& o) { return &o == map; };
  EXPECT_TRUE(LintScreen(*screen, options).empty()) << Describe(LintScreen(*screen, options).front());
  // Without them, the name and the sheet are cut by the edge and the control under it is covered.
  std::vector<LintKind> kinds;
  for (const LintFinding& f : LintScreen(*screen)) kinds.push_back(f.kind);
  EXPECT_EQ(kinds, (std::vector<LintKind>{LintKind::CutByEdge, LintKind::CutByEdge, LintKind::Covered}));
}

TEST_F(ScreenLintTest, AHiddenScreenIsNotLinted) {
  Text("Missing", "E:5", 0, 0);
  screen->SetActive(false);
  EXPECT_TRUE(LintScreen(*screen).empty());
}

}  // namespace
}  // namespace hm::test
