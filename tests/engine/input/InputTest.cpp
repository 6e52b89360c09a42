/*
 * Drives the input system with raw touch, key and text events and checks what the static Input
 * calls answer frame by frame. Events wait in a queue until a frame's input phase turns them into
 * state, so a test queues through the feed, runs a frame and then reads. A press and release
 * queued together are spread over two frames, so that neither is missed. The last test runs
 * without any input system.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/input/InputFeed.h"

namespace hm {
namespace {

// The harness must be declared before the feed, which is built from its world and steps it through
// the captured this.
class InputTest : public ::testing::Test {
 protected:
  InputTest() : feed(h.world(), [this] { h.Step(); }) {}
  // Uses EXPECT because gtest's ASSERT macros need a function that returns void.
  Touch Only() const {
    EXPECT_EQ(Input::touchCount(), 1);
    return Input::GetTouch(0);
  }
  Harness h;
  InputFeed feed;
};

TEST_F(InputTest, PhasesFollowTheRawEventsFrameByFrame) {
  feed.Down({10, 10});
  EXPECT_EQ(Input::touchCount(), 0);  // nothing until the input phase runs
  feed.Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  feed.Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  feed.Move({15, 10});
  feed.Move({25, 14});
  feed.Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Moved);
  // From (10, 10) by way of (15, 10) to (25, 14) makes (15, 4).
  EXPECT_EQ(Only().deltaPosition, (Vector2{15, 4}));  // both moves of the frame add up
  EXPECT_EQ(Only().position, (Vector2{25, 14}));
  feed.Up({25, 14});
  feed.Frame();
  EXPECT_EQ(Only().phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  feed.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

// Only finger 2's release waits for the next frame. Finger 3 begins in the same frame as finger 2,
// and is already stationary when finger 2 ends.
TEST_F(InputTest, APressAndReleaseWithinOneFrameIsNotLost) {
  feed.Down({5, 5}, 2);
  feed.Up({5, 5}, 2);
  feed.Down({50, 50}, 3);  // another finger is not held back
  feed.Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  feed.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
}

// The second press lands about 4.5 units from the first and soon after it, so it counts as tap
// two. After the pause the same spot starts again at one, so time matters as well as distance.
TEST_F(InputTest, QuickTapsNearbyCountUp) {
  feed.Tap({100, 100});
  feed.Down({104, 98});
  feed.Frame();
  EXPECT_EQ(Only().tapCount, 2);
  feed.Up({104, 98});
  feed.Frame();
  h.Step(30);  // half a second later
  feed.Down({104, 98});
  feed.Frame();
  EXPECT_EQ(Only().tapCount, 1);
}

TEST_F(InputTest, StrayEventsAreHarmless) {
  feed.Move({1, 1}, 9);  // never went down
  feed.Up({1, 1}, 9);
  feed.Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  feed.Down({1, 1}, 4);
  feed.Frame();
  feed.Down({8, 1}, 4);  // a lost release: the second press moves the touch
  feed.Frame();
  // The finger was still down, so the press from x 1 to x 8 gives Moved and no second Began.
  EXPECT_EQ(Only().phase, TouchPhase::Moved);
  EXPECT_EQ(Only().position, (Vector2{8, 1}));
}

TEST_F(InputTest, KeysAndTheBackKey) {
  feed.system().QueueKey(KeyCode::Escape, true);
  feed.system().QueueKey(KeyCode::Escape, false);  // within one frame: down now, up next frame
  feed.Frame();
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  feed.Frame();
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  feed.system().QueueKey(KeyCode::A, true);
  feed.Frame();
  feed.system().QueueKey(KeyCode::A, true);  // auto-repeat: still held, no second down
  feed.Frame();
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  feed.Type("hé");
  EXPECT_EQ(Input::inputString(), "hé");
  // Typed text lasts for one frame; the next one empties it.
  feed.Frame();
  EXPECT_EQ(Input::inputString(), "");
}

// A plain TEST without the fixture, so no input system exists. The queued touch is dropped, and an
// index with no touch behind it gives a default Touch.
TEST(InputWithoutSystem, AnswersNothingAndDropsEvents) {
  Input::QueueTouch(0, TouchPhase::Began, {1, 1});
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

}  // namespace
}  // namespace hm
