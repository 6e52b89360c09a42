// The transition overlay: actions behind the fade, fade timing from the current alpha, the splash
// sequence's half fade, pause dimming and the 3:4 screen test.
#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "game/shell/loading/TransitionManager.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// The test decides through `finished` when the action is over. The frame numbers let it check how
// far apart Begin and End are.
class ScriptedAction : public TransitionActionDelegate {
 public:
  void Begin() override { beganAtFrame = hm::Time::frameCount(); ++begins; }
  bool IsFinished() override { return finished; }
  void End() override { endedAtFrame = hm::Time::frameCount(); ++ends; }
  bool finished = false;
  int begins = 0, ends = 0;
  std::int64_t beganAtFrame = -1, endedAtFrame = -1;
};

// The input system is declared after the harness and so is destroyed before it. It has to leave
// the world in the destructor body, or the world would keep a pointer to a dead system.
class TransitionTest : public ::testing::Test {
 protected:
  TransitionTest() {
    h.world().AddSystem(&input);
    hm::SceneObject* object = h.Create("Transition");
    sprite = h.Create("Fading texture", object->transform())->AddComponent<hm::UISprite>();
    overlay = object->AddComponent<TransitionManager>();
    overlay->fadingTexture = sprite;
    sprite->SetAlpha(0);
  }
  ~TransitionTest() override {
    h.world().RemoveSystem(&input);
    // The time scale is global. Restoring it here also covers a pause test that fails while the
    // clock is stopped.
    hm::Time::SetTimeScale(1);
  }
  // Frames until the overlay's alpha reaches `alpha` (delta 1/60: a full fade is 180 frames).
  int FramesUntilAlpha(float alpha, bool up) {
    // Steps first and looks afterwards, so the smallest answer is 1. Gives -1 if the alpha is not
    // reached within 999 frames, so a stuck fade fails the test instead of hanging it.
    for (int i = 1; i < 1000; ++i) {
      h.Step();
      if (up ? sprite->alpha() >= alpha : sprite->alpha() <= alpha) return i;
    }
    return -1;
  }

  hm::Harness h;
  hm::InputSystem input;
  hm::Ref<hm::UISprite> sprite;
  hm::Ref<TransitionManager> overlay;
};

TEST_F(TransitionTest, WithoutFadeOutTheActionBeginsInsideTheCall) {
  ScriptedAction action;
  overlay->DoAction(&action, false);
  EXPECT_EQ(action.begins, 1);
  EXPECT_FALSE(overlay->fadeInScene) << "the fade-in waits for the action";
}

TEST_F(TransitionTest, WithFadeOutTheActionBeginsInTheFrameTheOverlayIsOpaque) {
  ScriptedAction action;
  overlay->DoAction(&action, true);
  EXPECT_EQ(action.begins, 0);
  int frames = 0;
  while (action.begins == 0 && frames < 1000) {
    // Checked before each step, so the action has to begin within the very step that brings the
    // alpha to 1.
    EXPECT_LT(sprite->alpha(), 1.0f);
    h.Step();
    ++frames;
  }
  EXPECT_EQ(sprite->alpha(), 1.0f);
  // At 1/60 s a frame the alpha grows by (1/60) / 3 = 1/180.
  EXPECT_NEAR(frames, 180, 1) << "frame time / (2 x 1.5 s) a frame";
  h.Step(10);
  EXPECT_EQ(sprite->alpha(), 1.0f) << "black while the action runs";
  EXPECT_EQ(action.ends, 0);
}

// Begin and End must not share a frame, even for an action that is finished from the start.
TEST_F(TransitionTest, AnActionFinishedAtOnceEndsOneFrameLaterAndTheOverlayFadesIn) {
  ScriptedAction action;
  action.finished = true;
  sprite->SetAlpha(1);
  overlay->DoAction(&action, true);
  h.Step();  // already opaque: Begin runs in this frame
  ASSERT_EQ(action.begins, 1);
  h.Step();
  EXPECT_EQ(action.ends, 1);
  EXPECT_EQ(action.endedAtFrame, action.beganAtFrame + 1);
  EXPECT_TRUE(overlay->fadeInScene);
  EXPECT_NEAR(FramesUntilAlpha(0, false), 180, 1);
  EXPECT_FALSE(overlay->fadeInScene);
  EXPECT_EQ(overlay->actionDelegate, nullptr);
}

// The fade has a fixed speed, not a fixed length: the remaining 0.5 at 1/180 a frame takes 90
// frames.
TEST_F(TransitionTest, AFadeOutFromHalfTransparentTakesHalfTheTime) {
  ScriptedAction action;
  sprite->SetAlpha(0.5f);
  overlay->DoAction(&action, true);
  EXPECT_NEAR(FramesUntilAlpha(1, true), 90, 1);
}

TEST_F(TransitionTest, SplashPicturesFadeOutOnlyToHalfAndTheSequenceEndsOnTheNextScene) {
  overlay->SplashScreenContents = {{"Textures/A", 64, 64}, {"Textures/B", 64, 64}};
  overlay->StoryAfterSplash = false;
  overlay->SplashScreenWaitingTime = 0.1f;
  sprite->SetAlpha(1);
  overlay->DoSplashScreens();
  EXPECT_TRUE(overlay->presentingSS);
  float highest = 0;
  bool sawHalf = false;
  // The picture changes in the same frame in which the fade-out reaches one half. After that step
  // the index is already 1, so the alpha seen for picture 0 stays below 0.5 and the first one seen
  // for picture 1 is exactly 0.5.
  for (int i = 0; i < 2000 && overlay->presentingSS; ++i) {
    h.Step();
    if (overlay->ssIndex == 0 && overlay->fadingOut) highest = std::max(highest, sprite->alpha());
    if (overlay->ssIndex == 1 && !sawHalf) {
      sawHalf = true;
      EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
    }
  }
  EXPECT_TRUE(sawHalf);
  EXPECT_LT(highest, 0.5f);
  EXPECT_FALSE(overlay->presentingSS);
  EXPECT_TRUE(overlay->SplashScreenContents.empty()) << "cleared at the end";
}

TEST_F(TransitionTest, StartingWithNothingToShowLogsTheEmptyNextScene) {
  hm::test::LogCapture log;
  // No frame has run yet, so the flag is in place before the first overlay starts.
  overlay->SplashScreenOnLoad = false;
  hm::SceneObject* other = h.Create("Second");
  other->AddComponent<TransitionManager>();
  h.Step();
  EXPECT_FALSE(h.Find("Second")) << "a second overlay removes itself";
  EXPECT_EQ(TransitionManager::instance(), overlay.Get());
  EXPECT_TRUE(log.Contains("Next Scene is empty")) << "the first one starts with the splash off";
}

TEST_F(TransitionTest, PauseKeyDimsAndStopsTheClockAndATapResumes) {
  overlay->DetectPauseRequest = true;
  // Lets the overlay start before any key arrives.
  h.Step();
  input.QueueKey(hm::KeyCode::Escape, true);
  h.Step();
  input.QueueKey(hm::KeyCode::Escape, false);
  h.Step();
  EXPECT_TRUE(overlay->gamePaused);
  // The overlay must go on handling input with the time scale at 0, otherwise the second key press
  // could not resume the game.
  EXPECT_EQ(hm::Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.25f);
  input.QueueKey(hm::KeyCode::Escape, true);
  h.Step();
  input.QueueKey(hm::KeyCode::Escape, false);
  h.Step();
  EXPECT_FALSE(overlay->gamePaused);
  EXPECT_EQ(hm::Time::timeScale(), 1.0f);
  EXPECT_EQ(sprite->alpha(), 0.0f);
}

// 1280 x 810 is about 1.5802 and must fail, 1280 x 811 is about 1.5783 and must pass. The limit is
// well above 4:3, so a 3:2 screen counts as well.
TEST(Screen34, StrictlyBelowTheSinglePrecisionRatio) {
  EXPECT_TRUE(TransitionManager::IsScreen34(1024, 768));
  EXPECT_FALSE(TransitionManager::IsScreen34(1280, 800));
  EXPECT_FALSE(TransitionManager::IsScreen34(1280, 810)) << "equal to the threshold in float";
  EXPECT_TRUE(TransitionManager::IsScreen34(1280, 811));
}

}  // namespace
}  // namespace VIrizuzu::test
