#include <functional>
#include <utility>

#include "UiFixture.h"
#include "support/MathExpect.h"

namespace hm::test {
namespace {

// An anchor sleeps out of the frame loop while nothing it reads changes: each change below must
// wake it, to land where a fresh anchor with the same settings lands.
class AnchorTest : public UiFixture {
 protected:
  AnchorTest() {
    holder = h.Create("Holder", rootObj->transform())->transform();
    holder->SetLocalPosition({20, 10, 0});
    anchor = Anchored("Anchored", holder);
    h.Step();
  }

  UIAnchor* Anchored(const char* name, Transform* parent) {
    auto* a = h.Create(name, parent)->AddComponent<UIAnchor>();
    a->SetSide(AnchorSide::TopRight);
    a->SetPixelOffset({-30, -40});
    return a;
  }

  // Where a new anchor with the same settings lands now.
  Vector3 Fresh() {
    UIAnchor* fresh = Anchored("Fresh", anchor->transform()->parent());
    fresh->sceneObject()->SetLayer(anchor->sceneObject()->layer());
    fresh->transform()->SetLocalPosition({0, 0, anchor->transform()->localPosition().z});
    fresh->SetSide(anchor->side());
    fresh->SetRelativeOffset(anchor->relativeOffset());
    fresh->SetPixelOffset(anchor->pixelOffset());
    fresh->Place();
    const Vector3 at = fresh->transform()->localPosition();
    h.world().DestroyImmediate(fresh->sceneObject());
    return at;
  }

  Transform* holder;
  UIAnchor* anchor;
};

// A copy under another parent places itself on its first frame, though nothing the original read
// has changed.
TEST_F(AnchorTest, ACopyElsewherePlacesItselfAtOnce) {
  Transform* other = h.Create("Other", rootObj->transform())->transform();
  other->SetLocalPosition({-100, -60, 0});
  SceneObject* copy = h.world().Instantiate(*anchor->sceneObject(), other);
  h.Step();
  ExpectNear(copy->transform()->localPosition(), Vector3{640 - 30 + 100, 360 - 40 + 60, 0});
}

TEST_F(AnchorTest, AStillScreenKeepsItsPlaceAndAnyChangeItReadsPlacesAgain) {
  const Vector3 first = anchor->transform()->localPosition();
  ExpectNear(first, Vector3{640 - 30 - 20, 360 - 40 - 10, 0});
  const std::uint64_t stamp = anchor->transform()->stamp();
  h.Step(3);
  EXPECT_EQ(anchor->transform()->stamp(), stamp);  // nothing moved: not even set again

  const std::pair<const char*, std::function<void()>> cases[] = {
      {"its parent moved", [&] { holder->SetLocalPosition({-50, 5, 0}); }},
      {"its parent scaled", [&] { holder->SetLocalScale({2, 2, 1}); }},
      {"the root rescaled", [&] { root->manualHeight = 1080; }},
      {"the screen resized", [&] { Screen::SetSize(1024, 768); }},
      {"the camera moved", [&] { camera->transform()->SetLocalPosition({0, 100, 0}); }},
      {"the camera zoomed", [&] { camera->SetOrthographicSize(1.5f); }},
      {"its camera stopped listening and another took it", [&] {
         SceneObject* other = h.Create("Other camera", rootObj->transform());
         other->transform()->SetLocalPosition({0, -200, 0});
         other->AddComponent<UICamera>()->SetEventReceiverMask(1u << 5);
         h.Step(2);
         camera->SetEventReceiverMask(~(1u << 5));
         anchor->sceneObject()->SetLayer(5);
       }},
      {"its layer went back to its first camera's", [&] { anchor->sceneObject()->SetLayer(0); }},
      {"its side changed", [&] { anchor->SetSide(AnchorSide::BottomLeft); }},
      {"its relative offset changed", [&] { anchor->SetRelativeOffset({0.1f, 0.2f}); }},
      {"its pixel offset changed", [&] { anchor->SetPixelOffset({3, 4}); }},
      {"something else moved it", [&] { anchor->transform()->SetLocalPosition({1, 2, 7}); }},
      {"it went under another parent", [&] { anchor->transform()->SetParent(rootObj->transform(), false); }},
      {"its camera went off and another took it", [&] {
         SceneObject* other = h.Create("Third camera", rootObj->transform());
         other->transform()->SetLocalPosition({30, 0, 0});
         other->AddComponent<UICamera>();
         h.Step(2);
         for (UICamera* c : h.world().FindObjectsOfType<UICamera>()) {
           if (c->sceneObject() != other) c->SetEnabled(false);
         }
       }},
      {"it moved while switched off", [&] {
         anchor->SetEnabled(false);
         h.Step();
         anchor->transform()->SetLocalPosition({9, 9, 7});
         holder->SetLocalPosition({0, 0, 0});
         h.Step();
         anchor->SetEnabled(true);
       }},
  };
  for (const auto& [what, change] : cases) {
    SCOPED_TRACE(what);
    h.Step();  // the fresh anchor's layer may have woken it
    ASSERT_TRUE(anchor->updateResting());
    change();
    h.Step(2);  // the root may rescale after the anchors' turn
    ExpectNear(anchor->transform()->localPosition(), Fresh());
  }
  EXPECT_FLOAT_EQ(anchor->transform()->localPosition().z, 7.0f);  // its own depth stays
}

// With two cameras listening the first in the world's walk places it, and a reorder of the cameras
// changes which, telling no one: such an anchor keeps asking.
TEST_F(AnchorTest, UnderTwoListeningCamerasAReorderMovesItToTheNewFirst) {
  SceneObject* other = h.Create("Other camera", rootObj->transform());
  other->transform()->SetLocalPosition({0, -200, 0});
  other->AddComponent<UICamera>();
  h.Step(2);
  const Vector3 before = anchor->transform()->localPosition();
  ExpectNear(before, Fresh());
  other->transform()->SetSiblingIndex(0);
  h.Step(2);
  ExpectNear(anchor->transform()->localPosition(), Fresh());
  EXPECT_NE(anchor->transform()->localPosition().y, before.y);
}

// One placed only once sleeps for good, until that setting is lifted.
TEST_F(AnchorTest, APlacementOnlyOnceWaitsForThatSettingToBeLifted) {
  anchor->SetRunOnlyOnce(true);
  h.Step();
  holder->SetLocalPosition({-50, 5, 0});
  h.Step(2);
  ExpectNear(anchor->transform()->localPosition(), Vector3{640 - 30 - 20, 360 - 40 - 10, 0});
  anchor->SetRunOnlyOnce(false);
  h.Step();
  ExpectNear(anchor->transform()->localPosition(), Fresh());
}

// Another anchor's chain moving each frame makes this one ask its own chain and the camera's: that
// answer is then kept, and a later move on either chain must still place it again.
TEST_F(AnchorTest, AChainMovingElsewhereLeavesTheAnchorToFollowItsOwnAndTheCameras) {
  Transform* pulsing = h.Create("Pulsing", rootObj->transform())->transform();
  Anchored("Far", pulsing);
  const Vector3 first = anchor->transform()->localPosition();
  for (int frame = 0; frame < 4; ++frame) {
    pulsing->SetLocalScale({1.0f + 0.1f * static_cast<float>(frame), 1, 1});
    h.Step();
    EXPECT_EQ(anchor->transform()->localPosition(), first) << frame;
  }
  holder->SetLocalPosition({-50, 5, 0});
  h.Step();
  ExpectNear(anchor->transform()->localPosition(), Fresh());
  pulsing->SetLocalScale({1, 1, 1});
  h.Step();
  camera->transform()->SetLocalPosition({0, 100, 0});
  h.Step();
  ExpectNear(anchor->transform()->localPosition(), Fresh());
}

}  // namespace
}  // namespace hm::test
