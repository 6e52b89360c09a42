#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"

#include "engine/core/Messages.h"

namespace hm::test {
namespace {

class CameraTest : public UiFixture {
 protected:
  // Records every event of an object as "name:event".
  void Listen(SceneObject* o) {
    auto* l = UIEventListener::Get(o);
    const std::string n = o->name();
    l->onClick = [this, n](SceneObject*) { log.push_back(n + ":click"); };
    l->onPress = [this, n](SceneObject*, bool down) { log.push_back(n + (down ? ":down" : ":up")); };
    l->onDrag = [this, n](SceneObject*, Vector2 d) {
      log.push_back(n + ":drag");
      dragged = dragged + d;
    };
  }
  std::vector<std::string> log;
  Vector2 dragged;
};

TEST_F(CameraTest, TopmostByPanelDepthThenWidgetDepth) {
  SceneObject* low = Button("Low", 0, 0, 200, 200, 5);
  SceneObject* high = Button("High", 0, 0, 200, 200, 7);
  EXPECT_EQ(camera->Raycast(At(0, 0)), high);
  high->GetComponent<UISprite>()->SetDepth(1);
  EXPECT_EQ(camera->Raycast(At(0, 0)), low);

  // A panel of higher depth lifts even a low widget above the rest.
  SceneObject* popup = h.Create("Popup", rootObj->transform());
  popup->AddComponent<UIPanel>()->SetDepth(3);
  SceneObject* onPopup = Button("OnPopup", 0, 0, 50, 50, -10, popup->transform());
  EXPECT_EQ(camera->Raycast(At(0, 0)), onPopup);
  EXPECT_EQ(camera->Raycast(At(80, 0)), low);  // outside the small one
  EXPECT_EQ(camera->Raycast(At(300, 0)), nullptr);
}

// A box of a lower panel met after a higher one is passed over, so the higher one must really take
// the touch: hidden, faded out or turned off, the lower one answers, whichever the walk meets first.
TEST_F(CameraTest, ALowerPanelAnswersWhenTheHigherOneCannotInEitherOrder) {
  const std::pair<const char*, std::function<void(SceneObject*)>> blocks[] = {
      {"faded out", [](SceneObject* o) { o->transform()->parent()->sceneObject()->GetComponent<UIPanel>()->SetAlpha(0); }},
      {"its panel off", [](SceneObject* o) { o->transform()->parent()->sceneObject()->GetComponent<UIPanel>()->SetEnabled(false); }},
      {"its widget clear", [](SceneObject* o) { o->GetComponent<UISprite>()->SetAlpha(0); }},
  };
  for (const bool highFirst : {true, false}) {
    for (const auto& [what, block] : blocks) {
      SCOPED_TRACE(std::string(what) + (highFirst ? ", high made first" : ", low made first"));
      const auto onPanel = [&](const char* name, int depth) {
        SceneObject* holder = h.Create(name, rootObj->transform());
        holder->AddComponent<UIPanel>()->SetDepth(depth);
        return Button(name, 0, 0, 100, 100, 0, holder->transform());
      };
      SceneObject* high = highFirst ? onPanel("High", 5) : nullptr;
      SceneObject* low = onPanel("Low", 1);
      if (!highFirst) high = onPanel("High", 5);
      EXPECT_EQ(camera->Raycast(At(0, 0)), high);
      block(high);
      EXPECT_EQ(camera->Raycast(At(0, 0)), low);
      h.world().DestroyImmediate(high->transform()->parent()->sceneObject());
      h.world().DestroyImmediate(low->transform()->parent()->sceneObject());
    }
  }
}

// The hit test reads the live colliders in no order: equal depths must still go to the one drawn
// last in the hierarchy, copies and removals must count, and another world's boxes never answer.
TEST_F(CameraTest, EqualDepthsGoToTheLaterInTheHierarchy) {
  SceneObject* first = Button("First", 0, 0, 200, 200, 5);
  SceneObject* second = Button("Second", 0, 0, 200, 200, 5);
  EXPECT_EQ(camera->Raycast(At(0, 0)), second);
  second->transform()->SetSiblingIndex(0);
  EXPECT_EQ(camera->Raycast(At(0, 0)), first);
  SceneObject* child = Button("Child", 0, 0, 100, 100, 5, first->transform());
  EXPECT_EQ(camera->Raycast(At(0, 0)), child);  // a child comes after its parent
  EXPECT_EQ(camera->Raycast(At(80, 0)), first);

  SceneObject* copy = h.world().Instantiate(*second, rootObj->transform());
  EXPECT_EQ(camera->Raycast(At(80, 0)), copy);
  h.world().DestroyImmediate(copy);
  EXPECT_EQ(camera->Raycast(At(80, 0)), first);

  // A box with no widget of its own sits at the lowest widget under it.
  SceneObject* holder = h.Create("Holder", rootObj->transform());
  holder->AddComponent<UIBoxCollider>()->size = {200, 200, 0};
  SceneObject* art = h.Create("Art", holder->transform());
  art->AddComponent<UISprite>()->SetDepth(9);
  EXPECT_EQ(camera->Raycast(At(80, 0)), holder);
  art->GetComponent<UISprite>()->SetDepth(4);
  EXPECT_EQ(camera->Raycast(At(80, 0)), first);

  Harness other;
  SceneObject* elsewhere = other.Create("Elsewhere");
  elsewhere->AddComponent<UISprite>()->SetDepth(100);
  elsewhere->AddComponent<UIBoxCollider>()->size = {2000, 2000, 0};
  EXPECT_EQ(camera->Raycast(At(80, 0)), first);
}

TEST_F(CameraTest, ClippedPanelHidesTheCutOffPartFromTouches) {
  SceneObject* back = Button("Back", 0, 0, 600, 400, 0);
  SceneObject* view = h.Create("View", rootObj->transform());
  auto* panel = view->AddComponent<UIPanel>();
  panel->SetDepth(1);
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 200, 100};
  SceneObject* item = Button("Item", 0, 40, 100, 100, 0, view->transform());  // spans y -10..90

  EXPECT_EQ(camera->Raycast(At(0, 20)), item);   // inside the region
  EXPECT_EQ(camera->Raycast(At(0, 70)), back);   // on the item, but clipped away
  // Scrolling moves the panel and shifts the region back: the region stays put on screen.
  view->transform()->SetLocalPosition({0, -40, 0});
  panel->clipOffset = {0, 40};
  EXPECT_EQ(camera->Raycast(At(0, 45)), item);  // item now spans -50..50 on screen
  EXPECT_EQ(camera->Raycast(At(0, -48)), item);
  EXPECT_EQ(camera->Raycast(At(0, -55)), back);  // below the region

  // A clipping panel above the item's own panel clips too.
  SceneObject* inner = h.Create("Inner", view->transform());
  inner->AddComponent<UIPanel>()->SetDepth(2);
  item->transform()->SetParent(inner->transform(), true);
  EXPECT_EQ(camera->Raycast(At(0, -55)), back);
  EXPECT_EQ(camera->Raycast(At(0, 0)), item);
}

// Boxes under shared parents share the steps of their hit tests; every test must still read the
// placement, alpha and clipping of that moment.
TEST_F(CameraTest, ManyBoxesUnderATurnedScaledParentFollowEachChange) {
  SceneObject* group = h.Create("Group", rootObj->transform());
  group->transform()->SetLocalRotation(Quaternion::Euler({0, 0, 90}));
  group->transform()->SetLocalScale({2, 2, 1});
  auto* panel = group->AddComponent<UIPanel>();
  panel->SetDepth(1);
  std::vector<SceneObject*> row;
  for (int i = 0; i < 300; ++i) {
    row.push_back(Button(("B" + std::to_string(i)).c_str(), static_cast<float>(i) * 10, 0, 10, 10, 0, group->transform()));
  }
  const auto screenOf = [this](const SceneObject* o) { return camera->WorldToScreen(o->transform()->position()); };
  const Vector2 tenth = screenOf(row[10]);
  EXPECT_EQ(camera->Raycast(tenth), row[10]);
  EXPECT_EQ(camera->Raycast(screenOf(row[250])), row[250]);

  group->transform()->SetLocalPosition({0, 400, 0});
  EXPECT_EQ(camera->Raycast(screenOf(row[10])), row[10]);
  EXPECT_NE(camera->Raycast(tenth), row[10]);
  panel->SetAlpha(0);
  EXPECT_EQ(camera->Raycast(screenOf(row[10])), nullptr);
  panel->SetAlpha(1);
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 100, 100};  // the group's first few buttons only
  EXPECT_EQ(camera->Raycast(screenOf(row[2])), row[2]);
  EXPECT_EQ(camera->Raycast(screenOf(row[10])), nullptr);
}

// The pointer resting on one spot frame after frame: a box it missed (or found) keeps that answer
// until the box, its size or anything up its chain moves, and then it is tested again.
TEST_F(CameraTest, ARestingPointerFindsABoxThatCameUnderIt) {
  SceneObject* back = Button("Back", 0, 0, 600, 600, 0);
  SceneObject* group = h.Create("Group", rootObj->transform());
  SceneObject* box = Button("Box", 200, 0, 50, 50, 1, group->transform());
  UIBoxCollider* collider = box->GetComponent<UIBoxCollider>();
  const Vector2 spot = At(0, 0);
  const auto rested = [&](const char* what) {
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(camera->Raycast(spot), back) << what;
  };
  rested("apart");
  group->transform()->SetLocalPosition({-200, 0, 0});  // the parent brings it under the pointer
  EXPECT_EQ(camera->Raycast(spot), box);
  group->transform()->SetLocalPosition({});
  rested("moved back");
  collider->size = {500, 50, 0};
  EXPECT_EQ(camera->Raycast(spot), box);
  collider->size = {50, 50, 0};
  rested("shrunk");
  collider->center = {-200, 0, 0};
  EXPECT_EQ(camera->Raycast(spot), box);
  collider->center = {};
  rested("centred back");
  box->transform()->SetLocalScale({20, 1, 1});  // its own scale stretches it over the pointer
  EXPECT_EQ(camera->Raycast(spot), box);
  box->transform()->SetLocalScale({1, 1, 1});
  rested("scaled back");
  SceneObject* mover = h.Create("Mover", rootObj->transform());
  mover->transform()->SetLocalPosition({-200, 0, 0});
  box->transform()->SetParent(mover->transform(), false);  // a new parent, the same local place
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(camera->Raycast(spot), box);
  EXPECT_EQ(camera->Raycast(At(200, 0)), back);
  EXPECT_EQ(camera->Raycast(spot), box);
  mover->transform()->SetLocalPosition({});  // the found box's parent takes it away again
  rested("carried off");
  SceneObject* outer = h.Create("Outer", rootObj->transform());
  mover->transform()->SetParent(outer->transform(), false);
  rested("under one more parent");
  outer->transform()->SetLocalPosition({-200, 0, 0});  // two up, on a chain the last tests kept
  EXPECT_EQ(camera->Raycast(spot), box);
}

// A box elsewhere whose chain moves each frame makes every resting box ask its own chain: that
// answer is then kept, and a later move up the resting box's own chain must still count.
TEST_F(CameraTest, AChainMovingElsewhereLeavesARestingBoxToFollowItsOwn) {
  SceneObject* back = Button("Back", 0, 0, 600, 600, 0);
  SceneObject* pulsing = h.Create("Pulsing", rootObj->transform());
  Button("Far", -250, 250, 50, 50, 1, pulsing->transform());
  SceneObject* group = h.Create("Group", rootObj->transform());
  SceneObject* box = Button("Box", 200, 0, 50, 50, 1, group->transform());
  const Vector2 spot = At(0, 0);
  for (int frame = 0; frame < 4; ++frame) {
    pulsing->transform()->SetLocalScale({1.0f + 0.1f * static_cast<float>(frame), 1, 1});
    EXPECT_EQ(camera->Raycast(spot), back) << frame;
  }
  group->transform()->SetLocalPosition({-200, 0, 0});
  EXPECT_EQ(camera->Raycast(spot), box);
  pulsing->transform()->SetLocalScale({1, 1, 1});
  EXPECT_EQ(camera->Raycast(spot), box);
  group->transform()->SetLocalPosition({});
  EXPECT_EQ(camera->Raycast(spot), back);
  // Its own parent pulsing under a resting pointer at its edge: in and out on the very frame.
  for (int frame = 0; frame < 4; ++frame) {
    const bool grown = frame % 2 == 1;
    group->transform()->SetLocalScale({grown ? 1.1f : 1.0f, 1, 1});
    EXPECT_EQ(camera->Raycast(At(230, 0)), grown ? box : back) << frame;
  }
  group->transform()->SetLocalScale({1, 1, 1});
  // Found, then its panel faded out and in again.
  auto* panel = group->AddComponent<UIPanel>();
  panel->SetDepth(1);
  EXPECT_EQ(camera->Raycast(At(200, 0)), box);
  panel->SetAlpha(0);
  EXPECT_EQ(camera->Raycast(At(200, 0)), back);
  panel->SetAlpha(1);
  EXPECT_EQ(camera->Raycast(At(200, 0)), box);
  // Off while its parent brings it under the pointer: back on, its old miss no longer stands.
  UIBoxCollider* collider = box->GetComponent<UIBoxCollider>();
  collider->SetEnabled(false);
  group->transform()->SetLocalPosition({-200, 0, 0});
  EXPECT_EQ(camera->Raycast(spot), back);
  collider->SetEnabled(true);
  EXPECT_EQ(camera->Raycast(spot), box);
}

// Which panel holds a box is kept from one hit test to the next: a panel put on, taken off or
// brought in above by a new parent between two tests must count at once.
TEST_F(CameraTest, APanelGainedLostOrReparentedAboveARestingBoxCounts) {
  SceneObject* back = Button("Back", 0, 0, 600, 600, 0);
  SceneObject* group = h.Create("Group", rootObj->transform());
  SceneObject* box = Button("Box", 0, 0, 50, 50, 1, group->transform());
  const Vector2 spot = At(0, 0);
  const auto shows = [&](SceneObject* expected, const char* what) {
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(camera->Raycast(spot), expected) << what;
  };
  shows(box, "bare");
  auto* hidden = group->AddComponent<UIPanel>();
  hidden->SetAlpha(0);
  shows(back, "a see-through panel put on its parent");
  h.world().DestroyImmediate(hidden);
  shows(box, "the panel taken off");
  SceneObject* veil = h.Create("Veil", rootObj->transform());
  veil->AddComponent<UIPanel>()->SetAlpha(0);
  group->transform()->SetParent(veil->transform(), false);
  shows(back, "its parent moved under a see-through panel");
  group->transform()->SetParent(rootObj->transform(), false);
  shows(box, "moved out again");
  SceneObject* raised = h.Create("Raised", rootObj->transform());
  raised->AddComponent<UIPanel>()->SetDepth(5);
  SceneObject* front = Button("Front", 0, 0, 50, 50, -3, raised->transform());
  shows(front, "a box on a higher panel made under the pointer");
  h.world().DestroyImmediate(raised);
  shows(box, "the higher panel freed");
}

// The world point of a resting pointer and each box's own widget are kept between hit tests: the
// camera moving, zooming or turning, the screen resized, and a widget taken off or put on a box's
// object must each count at once.
TEST_F(CameraTest, ARestingPointerFollowsTheCameraTheScreenAndTheBoxesWidgets) {
  SceneObject* back = Button("Back", 0, 0, 600, 600, 0);
  SceneObject* side = Button("Side", 400, 0, 100, 100, 1);
  const Vector2 spot = At(0, 0);
  const auto finds = [&](SceneObject* expected, const char* what) {
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(camera->Raycast(spot), expected) << what;
  };
  finds(back, "still");
  Transform* cam = camera->transform();
  cam->SetLocalPosition({400, 0, 0});
  finds(side, "the camera moved over the side box");
  cam->SetLocalPosition({});
  finds(back, "moved back");
  camera->SetOrthographicSize(4.0f);  // the same point now lies four times further out
  EXPECT_EQ(camera->Raycast(At(100, 0)), side);
  camera->SetOrthographicSize(1.0f);
  finds(back, "zoomed back");
  cam->SetLocalRotation(Quaternion::Euler(0, 0, 180));
  EXPECT_EQ(camera->Raycast(At(-400, 0)), side) << "turned half round";
  cam->SetLocalRotation(Quaternion::Identity());
  EXPECT_EQ(camera->Raycast(At(400, 0)), side);
  Screen::SetSize(2560, 720);  // the same pixel is now left of the centre
  EXPECT_EQ(camera->Raycast(At(400, 0)), back);
  EXPECT_EQ(camera->Raycast(At(1040, 0)), side);
  Screen::SetSize(1280, 720);
  EXPECT_EQ(camera->Raycast(At(400, 0)), side);

  // Over both: the side box's sprite sits higher; without a widget of its own it sits as low as
  // the widgets under it (none).
  SceneObject* over = Button("Over", 0, 0, 100, 100, 2);
  finds(over, "a higher sprite");
  h.world().DestroyImmediate(over->GetComponent<UISprite>());
  finds(back, "its sprite taken off");
  over->AddComponent<UISprite>()->SetDepth(3);
  finds(over, "a sprite put back on");
}

TEST_F(CameraTest, HiddenDisabledAndTransparentObjectsTakeNoTouches) {
  SceneObject* back = Button("Back", 0, 0, 400, 400, 0);
  SceneObject* front = Button("Front", 0, 0, 100, 100, 1);
  EXPECT_EQ(camera->Raycast(At(0, 0)), front);
  front->GetComponent<UIBoxCollider>()->SetEnabled(false);
  EXPECT_EQ(camera->Raycast(At(0, 0)), back);
  front->GetComponent<UIBoxCollider>()->SetEnabled(true);
  front->GetComponent<UISprite>()->SetAlpha(0);
  EXPECT_EQ(camera->Raycast(At(0, 0)), back);
  front->GetComponent<UISprite>()->SetAlpha(1);
  front->SetActive(false);
  EXPECT_EQ(camera->Raycast(At(0, 0)), back);
  front->SetActive(true);
  auto* panel = rootObj->AddComponent<UIPanel>();
  panel->SetAlpha(0.01f);
  front->GetComponent<UISprite>()->SetAlpha(0.05f);  // through the panel almost nothing is left
  EXPECT_EQ(camera->Raycast(At(0, 0)), back);
  front->GetComponent<UISprite>()->SetAlpha(1);
  EXPECT_EQ(camera->Raycast(At(0, 0)), front);
  panel->SetEnabled(false);
  EXPECT_EQ(camera->Raycast(At(0, 0)), nullptr);
}

// A screen drawn ahead and put away is passed over by the hit test: it must never take a tap,
// whatever was done to its boxes while away, and must take them all again once shown.
TEST_F(CameraTest, ScreenPutAwayTakesNoTapsAndComesBackAsItWasLeft) {
  SceneObject* back = Button("Back", 0, 0, 600, 600, 0);
  SceneObject* screen = h.Create("Screen", rootObj->transform());
  SceneObject* ok = Button("Ok", 0, 0, 100, 100, 5, screen->transform());
  SceneObject* off = Button("Off", 200, 0, 100, 100, 5, screen->transform());
  screen->SetActive(false);
  EXPECT_EQ(camera->Raycast(At(0, 0)), back);
  off->GetComponent<UIBoxCollider>()->SetEnabled(false);  // while away
  SceneObject* added = Button("Added", -200, 0, 100, 100, 5, screen->transform());
  SceneObject* gone = Button("Gone", 0, 200, 100, 100, 5, screen->transform());
  h.world().DestroyImmediate(gone);
  for (const auto& [x, y] : {std::pair{0, 0}, {200, 0}, {-200, 0}, {0, 200}}) {
    EXPECT_EQ(camera->Raycast(At(x, y)), back) << x << "," << y;
  }
  screen->SetActive(true);
  EXPECT_EQ(camera->Raycast(At(0, 0)), ok);
  EXPECT_EQ(camera->Raycast(At(200, 0)), back);
  EXPECT_EQ(camera->Raycast(At(-200, 0)), added);
  EXPECT_EQ(camera->Raycast(At(0, 200)), back);
  off->GetComponent<UIBoxCollider>()->SetEnabled(true);
  EXPECT_EQ(camera->Raycast(At(200, 0)), off);
  // A copy of a box that takes taps, made under the screen put away, takes none until it is shown.
  screen->SetActive(false);
  SceneObject* copy = h.world().Instantiate(*back, screen->transform());
  EXPECT_EQ(camera->Raycast(At(250, 250)), back);
  screen->SetActive(true);
  EXPECT_EQ(camera->Raycast(At(250, 250)), copy);  // equal depths: the later in the hierarchy
}

TEST_F(CameraTest, TapClicksAndDragDoesNot) {
  SceneObject* a = Button("A", -200, 0, 100, 100, 0);
  SceneObject* b = Button("B", 200, 0, 100, 100, 0);
  Listen(a);
  Listen(b);

  feed.Tap(At(-200, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
  EXPECT_EQ(UICamera::selectedObject(), a);

  log.clear();
  feed.Drag(At(-200, 0), At(-150, 0), 5);  // 50 px: past the 4 px mouse threshold
  EXPECT_EQ(log.front(), "A:down");
  EXPECT_EQ(log.back(), "A:up");
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:click"), 0);
  EXPECT_GT(std::count(log.begin(), log.end(), "A:drag"), 0);
  EXPECT_NEAR(dragged.x, 50 - 4, 10.1);  // the first 10 px step starts the drag and counts
  EXPECT_NEAR(dragged.y, 0, 1e-4);

  log.clear();
  feed.Down(At(-200, 0), 3);  // a finger: press on A, lift over B, no drag threshold reached
  feed.Frame();
  feed.Up(At(200, 0), 3);
  feed.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));
}

// A mouse hovers where it rests; touches alone hover nothing once the finger is lifted, as on a
// phone, where a tapped button must not stay lit.
TEST_F(CameraTest, HoverFollowsAMouseAndNotALiftedFinger) {
  SceneObject* a = Button("A", -200, 0, 100, 100, 0);
  SceneObject* b = Button("B", 200, 0, 100, 100, 0);
  std::vector<std::string> hovers;
  for (SceneObject* o : {a, b}) {
    UIEventListener::Get(o)->onHover = [&hovers, n = o->name()](SceneObject*, bool over) {
      hovers.push_back(n + (over ? ":over" : ":out"));
    };
  }
  feed.Tap(At(-200, 0));
  EXPECT_EQ(UICamera::hoveredObject(), nullptr);
  EXPECT_EQ(hovers, std::vector<std::string>{"A:out"});  // lit by the press, put out by the lift

  hovers.clear();
  feed.system().SetMousePresent(true);
  feed.system().QueueMouseMove(At(200, 0));
  feed.Frame();
  EXPECT_EQ(UICamera::hoveredObject(), b);
  feed.system().QueueMouseMove(At(-200, 0));
  feed.Frame();
  feed.Frame();  // resting
  EXPECT_EQ(UICamera::hoveredObject(), a);
  EXPECT_EQ(hovers, (std::vector<std::string>{"B:over", "B:out", "A:over"}));

  hovers.clear();
  feed.system().SetMousePresent(false);
  feed.Frame();
  EXPECT_EQ(UICamera::hoveredObject(), nullptr);
  EXPECT_EQ(hovers, std::vector<std::string>{"A:out"});
}

TEST_F(CameraTest, DragDeltaIsInVirtualPixels) {
  Screen::SetSize(2560, 1440);  // twice the layout's height: one virtual pixel is two screen pixels
  SceneObject* a = Button("A", 0, 0, 100, 100, 0);
  Listen(a);
  h.Step();
  feed.Drag({1280, 720}, {1380, 720}, 10);
  EXPECT_NEAR(dragged.x, 50, 0.01);
}

TEST_F(CameraTest, GlobalLockBlocksEverythingAndReleasesHeldPresses) {
  SceneObject* a = Button("A", 0, 0, 100, 100, 0);
  Listen(a);
  feed.Down(At(0, 0));
  feed.Frame();
  UICamera::SetInputLocked(true);
  feed.Up(At(0, 0));
  feed.Frame();
  feed.Tap(At(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up"}));  // no click, nothing new
  UICamera::SetInputLocked(false);
  feed.Tap(At(0, 0));
  EXPECT_EQ(log.back(), "A:click");
}

TEST_F(CameraTest, ClickReachesEveryComponentByName) {
  struct Counter : Component {
    int clicks = 0;
    void OnClick() { ++clicks; }
  };
  Messages<Counter>::On("OnClick", &Counter::OnClick);
  SceneObject* a = Button("A", 0, 0, 100, 100, 0);
  auto* c = a->AddComponent<Counter>();
  feed.Tap(At(10, 10));
  EXPECT_EQ(c->clicks, 1);
}

// The camera for an object is the first enabled one, in the world's order, listening to its layer:
// inactive, disabled, destroyed and other worlds' cameras never answer. Each case is asked afresh
// and through an answer held across all of them (as an anchor holds it), which must agree.
TEST_F(CameraTest, FindForTakesTheFirstListeningCameraOfTheObjectsWorld) {
  UICamera::HeldAnswer heldThree, heldFive;
  const auto find = [&](SceneObject* o) {
    UICamera* fresh = UICamera::FindFor(*o);
    EXPECT_EQ(UICamera::FindFor(*o, o->layer() == 3 ? heldThree : heldFive), fresh) << o->name();
    return fresh;
  };
  camera->SetEventReceiverMask(~(1u << 3));
  SceneObject* other = h.Create("Layer 3 camera", rootObj->transform());
  UICamera* layer3 = other->AddComponent<UICamera>();
  layer3->SetEventReceiverMask((1u << 3) | (1u << 5));
  SceneObject* onThree = h.Create("on 3");
  onThree->SetLayer(3);
  SceneObject* onFive = h.Create("on 5");
  onFive->SetLayer(5);

  EXPECT_EQ(find(onThree), layer3);
  EXPECT_EQ(find(onFive), camera) << "both listen: the first in the world's order";
  camera->SetEnabled(false);
  EXPECT_EQ(find(onFive), layer3);
  camera->SetEnabled(true);
  EXPECT_EQ(find(onFive), camera);

  // Masks and layers change with no camera made or enabled.
  camera->SetEventReceiverMask(~0u);
  EXPECT_EQ(find(onThree), camera) << "the first camera now listens to layer 3 too";
  camera->SetEventReceiverMask(~(1u << 3));
  EXPECT_EQ(find(onThree), layer3);
  camera->SetEnabled(false);  // the layer 3 camera alone is up: its answer is held
  EXPECT_EQ(find(onThree), layer3);
  layer3->SetEventReceiverMask(1u << 5);
  EXPECT_EQ(find(onThree), nullptr) << "the held camera stopped listening";
  layer3->SetEventReceiverMask((1u << 3) | (1u << 5));
  EXPECT_EQ(find(onThree), layer3) << "and listens again";
  onThree->SetLayer(4);
  EXPECT_EQ(UICamera::FindFor(*onThree, heldThree), nullptr) << "a layer no camera up listens to";
  camera->SetEnabled(true);
  EXPECT_EQ(UICamera::FindFor(*onThree, heldThree), camera);
  onThree->SetLayer(3);
  EXPECT_EQ(find(onThree), layer3);

  Harness elsewhere;
  elsewhere.Create("far camera")->AddComponent<UICamera>()->SetEventReceiverMask(1u << 3);
  EXPECT_EQ(find(onThree), layer3);

  other->SetActive(false);
  EXPECT_EQ(find(onThree), nullptr);
  other->SetActive(true);
  EXPECT_EQ(find(onThree), layer3);
  layer3->SetEnabled(false);
  EXPECT_EQ(find(onThree), nullptr);
  layer3->SetEnabled(true);
  EXPECT_EQ(find(onThree), layer3);
  h.world().DestroyImmediate(other);
  EXPECT_EQ(find(onThree), nullptr);
  EXPECT_EQ(find(onFive), camera);
}

// A held answer goes with a copied asker (an instantiated anchor), perhaps into another world:
// there it must be asked afresh, not taken as the original's camera.
TEST_F(CameraTest, ACopiedHeldAnswerAsksAgainForItsNewAsker) {
  Harness elsewhere;
  UICamera* far = elsewhere.Create("far camera")->AddComponent<UICamera>();
  SceneObject* here = h.Create("here");
  UICamera::HeldAnswer held;
  ASSERT_EQ(UICamera::FindFor(*here, held), camera);
  ASSERT_EQ(UICamera::FindFor(*here, held), camera) << "held";

  UICamera::HeldAnswer copied = held;
  EXPECT_EQ(UICamera::FindFor(*elsewhere.Create("there"), copied), far);
  UICamera::HeldAnswer assigned;
  assigned = held;
  EXPECT_EQ(UICamera::FindFor(*elsewhere.Create("there too"), assigned), far);
}

}  // namespace
}  // namespace hm::test
