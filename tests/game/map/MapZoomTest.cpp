// The world map's view: the zoom limits of a screen, the pinch and its spring-back, and the
// one-finger drag of the view, as touch sequences through the engine's input and UI camera.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/MapZoom.h"
#include "game/startup/Wiring.h"
#include "game/tutorial/HTutorialManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace VIrizuzu::test {
namespace {

constexpr float kTol = 1e-3f;

// A map with its view and one point, under a UI root of 1280 x 720 (one virtual pixel per pixel).
class MapZoomTest : public hm::test::UiFixture {
 protected:
  MapZoomTest() {
    MapView::Register();
    ControlPointMap2D::Register();
    // The map asks the shell whether a story plays; the game's answer reads the story runner.
    WireShellAnswers();
    HTutorialManager::isTutorialPlay = false;
    hm::SceneObject* mapObject = h.Create("0BigMap", rootObj->transform());
    map = mapObject->AddComponent<ControlMap2D>();
    hm::SceneObject* viewObject = h.Create("MapView", mapObject->transform());
    view = viewObject->AddComponent<MapView>();
    viewObject->AddComponent<hm::UIBoxCollider>()->size = {3400, 2100, 0};
    auto* sea = h.Create("Sea", viewObject->transform())->AddComponent<hm::UISprite>();
    sea->SetDimensions(3400, 2100);
    sea->SetDepth(0);
    point = Button("Point", 300, 0, 56, 56, 6, viewObject->transform());
    point->AddComponent<ControlPointMap2D>();
    zoom = mapObject->AddComponent<PinchZoom>();
    zoom->bigmap = map;
    h.Step();
  }
  ~MapZoomTest() override { HTutorialManager::isTutorialPlay = false; }

  // Where the view's content point `local` shows, in virtual pixels from the screen centre.
  hm::Vector2 Shown(hm::Vector2 local) const {
    const float s = view->ContentScale();
    return (local - view->position()) * s;
  }
  // The content point under a virtual-pixel spot.
  hm::Vector2 Under(hm::Vector2 spot) const { return spot / view->ContentScale() + view->position(); }

  // Holds the zoom at `value` with nothing running.
  void HoldZoom(float value) {
    zoom->tweenerMin.Kill();
    zoom->tweenerMax.Kill();
    zoom->zoomFactor = value;
    map->ZoomMe(value);
  }

  ControlMap2D* map = nullptr;
  MapView* view = nullptr;
  PinchZoom* zoom = nullptr;
  hm::SceneObject* point = nullptr;
};

TEST(ZoomLimits, FollowTheScreen) {
  struct Case {
    int w, h;
    float maxSuper, maxZoom;
  };
  for (const Case& c : {Case{1920, 1080, 1.35469f, 1.21922f},  // the whole map width
                        Case{2048, 1536, 1.55333f, 1.39800f},  // capped at the whole height
                        Case{1280, 720, 1.35469f, 1.21922f}}) {
    const ZoomLimits limits = ZoomLimits::ForScreen(c.w, c.h);
    EXPECT_NEAR(limits.maxSuperZoom, c.maxSuper, kTol) << c.w << "x" << c.h;
    EXPECT_NEAR(limits.start, c.maxSuper, kTol) << c.w << "x" << c.h;
    EXPECT_NEAR(limits.maxZoom, c.maxZoom, kTol) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(limits.minZoom, 0.8f);
    EXPECT_FLOAT_EQ(limits.minSuperZoom, 0.76f);
  }
}

// The map starts at the largest zoom and, without a touch, settles at the comfortable largest one
// within a quarter of a second; there the 1280 x 720 layout shows at its own size.
TEST_F(MapZoomTest, StartsWideAndSettlesAtTheComfortableLargest) {
  EXPECT_NEAR(zoom->maxSuperZoom, 1.35469f, kTol);
  h.Step(10);
  EXPECT_LT(zoom->zoomFactor, zoom->maxSuperZoom);
  h.Step(10);
  EXPECT_NEAR(zoom->zoomFactor, zoom->maxZoom, kTol);
  EXPECT_NEAR(view->zoom(), zoom->maxZoom, kTol);
  EXPECT_NEAR(view->ContentScale(), 1.0f, kTol);
  EXPECT_NEAR(point->transform()->position().x, Shown({300, 0}).x * rootObj->transform()->localScale().x, kTol);
}

struct FingerEvent {
  int finger;
  char what;  // 'd' down, 'm' move, 'u' up
  float x, y; // virtual pixels from the screen centre
};
using Frame = std::vector<FingerEvent>;

struct PinchCase {
  std::string name;
  float start;
  std::vector<Frame> frames;
  float expected;
  bool tutorial = false;
};

TEST_F(MapZoomTest, PinchSequences) {
  const std::vector<PinchCase> cases = {
      {"spreading both fingers zooms in", 1.0f,
       {{{0, 'd', -100, 0}, {1, 'd', 100, 0}}, {{0, 'm', -110, 0}, {1, 'm', 110, 0}}}, 0.9f},
      {"one finger held still while the other moves", 1.0f,
       {{{0, 'd', -100, 0}, {1, 'd', 100, 0}}, {{1, 'm', 120, 0}}, {}}, 0.9f},
      {"pinching zooms out", 1.0f,
       {{{0, 'd', -110, 0}, {1, 'd', 110, 0}}, {{0, 'm', -100, 0}, {1, 'm', 100, 0}}}, 1.0f + (1.0f - 200.0f / 220.0f)},
      {"fingers under a pixel apart zoom only once apart", 1.0f,
       {{{0, 'd', 0, 0}, {1, 'd', 0.5f, 0}}, {{1, 'm', 60, 0}}, {{1, 'm', 66, 0}}}, 0.9f},
      {"a spread past the absolute smallest is ignored", 1.0f,
       {{{0, 'd', -100, 0}, {1, 'd', 100, 0}}, {{1, 'm', 200, 0}}}, 1.0f},
      {"a pinch past the absolute largest is ignored", 1.3f,
       {{{0, 'd', -100, 0}, {1, 'd', 100, 0}}, {{1, 'm', 80, 0}}}, 1.3f},
      {"lifted between 0.76 and 0.8 springs back to 0.8", 0.85f,
       {{{0, 'd', -100, 0}, {1, 'd', 100, 0}}, {{1, 'm', 112, 0}}, {{0, 'u', -100, 0}, {1, 'u', 112, 0}},
        {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
       0.8f},
      {"lifted above the comfortable largest springs back to it", 1.3f,
       {{{0, 'd', -100, 0}, {1, 'd', 100, 0}}, {{0, 'u', -100, 0}, {1, 'u', 100, 0}},
        {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
       1.21922f},
      {"no zoom during the NPC tutorial", 1.0f,
       {{{0, 'd', -100, 0}, {1, 'd', 100, 0}}, {{0, 'm', -110, 0}, {1, 'm', 110, 0}}}, 1.0f, true},
  };
  h.Step(20);
  for (const PinchCase& c : cases) {
    HoldZoom(c.start);
    HTutorialManager::isTutorialPlay = c.tutorial;
    for (const Frame& frame : c.frames) {
      for (const FingerEvent& e : frame) {
        const hm::Vector2 at = At(e.x, e.y);
        if (e.what == 'd') feed.Down(at, e.finger);
        if (e.what == 'm') feed.Move(at, e.finger);
        if (e.what == 'u') feed.Up(at, e.finger);
      }
      feed.Frame();
    }
    EXPECT_NEAR(zoom->zoomFactor, c.expected, kTol) << c.name;
    EXPECT_NEAR(view->zoom(), c.expected, kTol) << c.name;
    HTutorialManager::isTutorialPlay = false;
    for (int finger : {0, 1}) feed.Up(At(0, 0), finger);
    feed.Frame();
    feed.Frame();
  }
}

struct DragCase {
  std::string name;
  float zoom;
  hm::Vector2 from, to;
  bool secondFinger = false;
  bool tutorial = false;
  bool moves = true;
};

// A one-finger drag keeps the map's point under the finger, from the map's background or from a
// point; two fingers, or the NPC tutorial, leave the view where it is.
TEST_F(MapZoomTest, DragSequences) {
  const std::vector<DragCase> cases = {
      {"on the map at the layout zoom", MapView::kLayoutZoom, {-200, 0}, {-60, 80}},
      {"on the map zoomed in", 0.8f, {-200, 100}, {100, -50}},
      {"from a point, zoomed out", 1.3f, {300, 0}, {200, 40}},
      {"with a second finger down", 1.0f, {-200, 0}, {-60, 80}, true, false, false},
      {"during the NPC tutorial", 1.0f, {-200, 0}, {-60, 80}, false, true, false},
  };
  h.Step(20);
  for (const DragCase& c : cases) {
    view->SetPosition({0, 0});
    HoldZoom(c.zoom);
    HTutorialManager::isTutorialPlay = c.tutorial;
    const hm::Vector2 grabbed = Under(c.from);
    if (c.secondFinger) feed.Down(At(400, -200), 1);
    feed.Down(At(c.from.x, c.from.y));
    feed.Frame();
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
      const hm::Vector2 p = c.from + (c.to - c.from) * (static_cast<float>(i) / kSteps);
      feed.Move(At(p.x, p.y));
      feed.Frame();
    }
    const hm::Vector2 shown = Shown(grabbed);
    if (c.moves) {
      EXPECT_NEAR(shown.x, c.to.x, 0.01f) << c.name;
      EXPECT_NEAR(shown.y, c.to.y, 0.01f) << c.name;
    } else {
      EXPECT_NEAR(view->position().x, 0.0f, kTol) << c.name;
      EXPECT_NEAR(view->position().y, 0.0f, kTol) << c.name;
    }
    HTutorialManager::isTutorialPlay = false;
    feed.Up(At(c.to.x, c.to.y));
    if (c.secondFinger) feed.Up(At(400, -200), 1);
    feed.Frame();
    feed.Frame();
  }
}

// The view's centre stays over the map however far the finger goes.
TEST_F(MapZoomTest, DragStopsAtTheMapsEdge) {
  h.Step(20);
  HoldZoom(1.0f);
  feed.Drag(At(-600, 0), At(600, 300), 8);
  EXPECT_NEAR(view->position().x, -view->extent.x, kTol);
  EXPECT_NEAR(view->position().y, -300.0f / view->ContentScale(), kTol);
  feed.Drag(At(300, 300), At(-300, -300), 4);
  feed.Drag(At(300, 300), At(-300, -300), 4);
  feed.Drag(At(300, 300), At(-300, -300), 4);
  feed.Drag(At(300, 300), At(-300, -300), 4);
  EXPECT_NEAR(view->position().x, view->extent.x, kTol);
  EXPECT_NEAR(view->position().y, view->extent.y, kTol);
}

}  // namespace
}  // namespace VIrizuzu::test
