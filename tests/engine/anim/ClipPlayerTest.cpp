/*
 * Plays clips on a ClipPlayer and checks the bone positions, state weights and times, and events
 * that come out. Most tests add clips made by MoveClip, start them with Play, CrossFade, Blend or
 * a queued call, and feed time by hand through Advance, so each expected number is a sum of the
 * given steps. Clips move a bone in a straight line or hold it still, which lets a position be
 * read back as a clip time or as a mix of weights. Two tests use the harness's frame loop instead,
 * to cover the automatic start, and the last one also reads components from JSON properties.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimFixtures.h"
#include "support/LogCapture.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hm {
namespace {

using test::EventLog;
using test::MoveClip;

// Puts the player and the event log on one object, with a child bone that the clips name by path.
class ClipPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventLog::Register();
    root = h.Create("Zombie");
    bone = h.Create("Bip001", root->transform());
    log = root->AddComponent<EventLog>();
    player = root->AddComponent<ClipPlayer>();
    // Keeps the player from starting a clip by itself, so the tests decide what plays and when.
    player->playAutomatically = false;
  }
  float BoneX() const { return bone->transform()->localPosition().x; }
  // A clip of length 1 with "Step" at 0, "Hit" at 0.5 and "End" at 1.
  std::shared_ptr<AnimationClip> MarkedClip(WrapMode wrap) {
    // The bone's x is ten times the clip time. The events go in from last to first, so delivery
    // cannot depend on the order in which they were added.
    auto clip = MoveClip("Walk", 1.0f, wrap, "Bip001", 0.0f, 10.0f);
    clip->AddEvent(test::Event(1.0f, "End"));
    clip->AddEvent(test::Event(0.5f, "Hit"));
    clip->AddEvent(test::Event(0.0f, "Step"));
    return clip;
  }

  Harness h;
  SceneObject* root = nullptr;
  SceneObject* bone = nullptr;
  EventLog* log = nullptr;
  ClipPlayer* player = nullptr;
};

// One row of the event table: `delta` is the seconds fed per frame, and the last three numbers are
// the expected counts of Step, Hit and End.
struct PassCase {
  const char* label;
  WrapMode wrap;
  float speed;
  float delta;
  int frames;
  int steps, hits, ends;
};

TEST_F(ClipPlayerTest, EventsFireOncePerPassAcrossWraps) {
  const PassCase cases[] = {
      // 0 -> 2.75: passes start at 0, 1, 2; the end point is met at 1 and 2.
      {"loop, small frames", WrapMode::Loop, 1.0f, 0.25f, 11, 3, 3, 2},
      {"loop, one long frame", WrapMode::Loop, 1.0f, 2.75f, 1, 3, 3, 2},
      {"loop, double speed", WrapMode::Loop, 2.0f, 0.125f, 11, 3, 3, 2},
      // Going back from 0 wraps at once to the end: the end is met at 0, -1, -2, the start at -1, -2.
      {"loop, backwards", WrapMode::Loop, -1.0f, 0.25f, 11, 2, 3, 3},
      // Turning points are met once: the end at 1, the start at 0 and 2.
      {"ping-pong", WrapMode::PingPong, 1.0f, 0.25f, 11, 2, 3, 1},
      {"once", WrapMode::Once, 1.0f, 0.25f, 11, 1, 1, 1},
      {"once, end reached exactly", WrapMode::Once, 2.0f, 0.25f, 2, 1, 1, 1},
      {"clamp forever", WrapMode::ClampForever, 1.0f, 0.25f, 11, 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    log->calls.clear();
    // Adding under the same name again gives each row its own wrap mode while the player and log
    // are shared.
    player->AddClip(MarkedClip(c.wrap), "Walk")->SetSpeed(c.speed);
    // Must come before Play: a clip that is already playing is not rewound, and the row would go
    // on from the previous one's time.
    player->Stop();
    ASSERT_TRUE(player->Play("Walk"));
    for (int i = 0; i < c.frames; ++i) player->Advance(c.delta);
    EXPECT_EQ(log->Count("Step"), c.steps);
    EXPECT_EQ(log->Count("Hit"), c.hits);
    EXPECT_EQ(log->Count("End"), c.ends);
  }
}

TEST_F(ClipPlayerTest, SpeedChangesKeepOneEventPerPass) {
  auto clip = MoveClip("Walk", 1.0f, WrapMode::Loop);
  clip->AddEvent(test::Event(0.5f, "Hit"));
  ClipState* s = player->AddClip(clip, "Walk");
  player->Play("Walk");
  player->Advance(0.4f);
  EXPECT_EQ(log->Count("Hit"), 0);
  // A new speed applies from the next Advance on and leaves the time reached so far as it is.
  s->SetSpeed(3.0f);
  player->Advance(0.1f);  // 0.4 -> 0.7
  EXPECT_EQ(log->Count("Hit"), 1);
  player->Advance(0.1f);  // 0.7 -> 1.0: wrapped, not yet at 1.5
  EXPECT_EQ(log->Count("Hit"), 1);
  s->SetSpeed(-1.0f);
  player->Advance(0.6f);  // 1.0 -> 0.4: back over 0.5 is a new pass
  EXPECT_EQ(log->Count("Hit"), 2);
  s->SetSpeed(0.0f);
  // With speed 0 even five seconds cover no distance, so no event is met.
  player->Advance(5.0f);
  EXPECT_EQ(log->Count("Hit"), 2);
}

TEST_F(ClipPlayerTest, FrameLoopDrivesPlaybackByScaledTime) {
  auto clip = MoveClip("Walk", 1.0f, WrapMode::Loop);
  player->SetClip(clip);
  player->AddClip(clip);
  player->playAutomatically = true;  // plays on Start
  // All six frames move the clip, the one that starts it included: 6 * 0.05 = 0.3.
  h.Step(6, 0.05f);
  EXPECT_NEAR(player->GetState("Walk")->time(), 0.3f, 1e-4f);
  Time::SetTimeScale(0.5f);
  // At half scale these four frames add 4 * 0.05 * 0.5 = 0.1.
  h.Step(4, 0.05f);
  EXPECT_NEAR(player->GetState("Walk")->time(), 0.4f, 1e-4f);
  // The time scale is static and would otherwise carry over into the tests that run later in this
  // process.
  Time::SetTimeScale(1.0f);
}

TEST_F(ClipPlayerTest, EventArgumentsReachTheirHandlers) {
  auto clip = MoveClip("Act", 1.0f, WrapMode::Once);
  clip->AddEvent(AnimationEvent::WithFloat(0.1f, "Took", 2.5f));
  clip->AddEvent(AnimationEvent::WithInt(0.2f, "Index", 7));
  clip->AddEvent(AnimationEvent::WithString(0.3f, "Say", "hi"));
  clip->AddEvent(test::Event(0.4f, "NobodyListens"));
  std::vector<std::string> seen;
  // currentEvent is set only while an event is being delivered, so it is read from inside the
  // handler; after Advance it must be null again.
  log->probe = [&](const std::string&) { seen.push_back(player->currentEvent()->functionName); };
  player->AddClip(clip);
  player->Play("Act");
  // Passes all four events. The one at 0.4 has no handler and leaves no call, hence three.
  player->Advance(0.5f);
  ASSERT_EQ(log->calls.size(), 3u);
  EXPECT_FLOAT_EQ(log->calls[0].f, 2.5f);
  EXPECT_EQ(log->calls[1].i, 7);
  EXPECT_EQ(log->calls[2].s, "hi");
  EXPECT_EQ(seen, (std::vector<std::string>{"Took", "Index", "Say"}));
  EXPECT_EQ(player->currentEvent(), nullptr);
}

TEST_F(ClipPlayerTest, MissingClipIsIgnoredAndSendsNothing) {
  test::LogCapture logs;
  // Walk is there to show that nothing starts in place of an unknown name: playing it would move
  // the bone to 3 and send Hit at time 0.
  auto clip = MoveClip("Walk", 1.0f, WrapMode::Loop, "Bip001", 3.0f, 3.0f);
  clip->AddEvent(test::Event(0.0f, "Hit"));
  player->AddClip(clip);
  EXPECT_EQ(player->AddClip(nullptr, "Ghost"), nullptr);
  EXPECT_FALSE(player->Play("Nope"));
  player->CrossFade("Nope", 0.2f);
  player->Blend("Nope");
  EXPECT_EQ(player->CrossFadeQueued("Nope", 0.2f, QueueMode::PlayNow), nullptr);
  player->Advance(0.5f);
  EXPECT_TRUE(log->calls.empty());
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(BoneX(), 0.0f);
  EXPECT_EQ(player->GetClipCount(), 1u);
  // Five calls were refused: the null clip and the four uses of "Nope".
  EXPECT_GE(logs.Count(LogLevel::Warning), 5);
  EXPECT_TRUE(logs.Contains("Nope"));
}

TEST_F(ClipPlayerTest, HandlerDestroyingTheObjectEndsDelivery) {
  auto clip = MoveClip("Die", 1.0f, WrapMode::Once);
  // Both events fall on the same time, with Vanish added first, so the object disappears while Hit
  // may still be due in the same Advance. `player` and `log` dangle from then on, and only the
  // harness is asked afterwards.
  clip->AddEvent(test::Event(0.1f, "Vanish"));
  clip->AddEvent(test::Event(0.1f, "Hit"));
  player->AddClip(clip);
  player->Play("Die");
  player->Advance(0.2f);  // must not touch the destroyed player or log
  EXPECT_EQ(h.Find("Zombie"), nullptr);
}

TEST_F(ClipPlayerTest, CrossFadeMovesWeightsAndPoseOverTime) {
  player->AddClip(MoveClip("A", 1.0f, WrapMode::Loop, "Bip001", 0.0f, 0.0f));
  player->AddClip(MoveClip("B", 1.0f, WrapMode::Loop, "Bip001", 10.0f, 10.0f));
  player->Play("A");
  player->CrossFade("B", 0.5f);
  // Half of the fade: both weights are 0.5, and 0.5 * 0 + 0.5 * 10 = 5. At its end the outgoing
  // clip is switched off as well as weightless.
  player->Advance(0.25f);
  EXPECT_NEAR(player->GetState("A")->weight(), 0.5f, 1e-5f);
  EXPECT_NEAR(player->GetState("B")->weight(), 0.5f, 1e-5f);
  EXPECT_NEAR(BoneX(), 5.0f, 1e-4f);
  player->Advance(0.25f);
  EXPECT_FALSE(player->GetState("A")->enabled());
  EXPECT_EQ(player->GetState("A")->weight(), 0.0f);
  EXPECT_EQ(player->GetState("B")->weight(), 1.0f);
  EXPECT_NEAR(BoneX(), 10.0f, 1e-4f);
}

TEST_F(ClipPlayerTest, PlayAndCrossFadeStopByLayerOrAll) {
  struct Case {
    const char* label;
    bool crossFade;
    PlayMode mode;
    bool otherLayerPlays;
  } cases[] = {
      {"play, same layer", false, PlayMode::StopSameLayer, true},
      {"play, all", false, PlayMode::StopAll, false},
      {"cross-fade, same layer", true, PlayMode::StopSameLayer, true},
      {"cross-fade, all", true, PlayMode::StopAll, false},
  };
  player->AddClip(MoveClip("A", 1.0f, WrapMode::Loop));
  player->AddClip(MoveClip("B", 1.0f, WrapMode::Loop));
  // The only clip off the base layer, so it outlives a start of "B" only when the mode stops just
  // the same layer.
  player->AddClip(MoveClip("Upper", 1.0f, WrapMode::Loop))->SetLayer(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Clears "B" from the row before, so that each row starts from A and Upper alone.
    player->Stop();
    player->Play("A");
    player->Play("Upper");
    player->Advance(0.3f);
    if (c.crossFade) {
      player->CrossFade("B", 0.1f, c.mode);
      // Longer than the 0.1 s fade: a clip that is fading out counts as playing until the fade
      // ends. Play needs no such step, as it stops the others at once.
      player->Advance(0.2f);
    } else {
      player->Play("B", c.mode);
    }
    EXPECT_FALSE(player->IsPlaying("A"));
    EXPECT_EQ(player->IsPlaying("Upper"), c.otherLayerPlays);
    EXPECT_TRUE(player->IsPlaying("B"));
  }
  // Playing a clip that plays already does not rewind it.
  const float before = player->GetState("B")->time();
  player->Play("B");
  EXPECT_EQ(player->GetState("B")->time(), before);
}

TEST_F(ClipPlayerTest, HigherLayersTakeTheirWeightFirst) {
  player->AddClip(MoveClip("Base", 1.0f, WrapMode::Loop, "Bip001", 0.0f, 0.0f));
  // "Other" also drives a bone that the top layer leaves alone.
  Transform* arm = h.Create("Arm", root->transform())->transform();
  auto other = MoveClip("Other", 1.0f, WrapMode::Loop, "Bip001", 4.0f, 4.0f);
  // Copying the existing curve keeps its property and its zero y and z channels; only path and x
  // change.
  ClipCurve armCurve = other->curves().front();
  armCurve.path = "Arm";
  armCurve.channels[0] = AnimationCurve::Constant(0.0f, 1.0f, 2.0f);
  other->AddCurve(std::move(armCurve));
  player->AddClip(other);
  player->AddClip(MoveClip("Top", 1.0f, WrapMode::Loop, "Bip001", 10.0f, 10.0f))->SetLayer(1);
  player->Play("Base");
  player->Blend("Other", 1.0f, 0.0f);  // same layer, equal weights: an even mix
  player->Advance(0.1f);
  // Equal weights on one layer: (0 + 4) / 2 = 2.
  EXPECT_NEAR(BoneX(), 2.0f, 1e-4f);
  player->Play("Top");
  player->GetState("Top")->SetWeight(0.25f);
  player->Advance(0.1f);
  // The top layer takes 0.25; the base layer shares the 0.75 left.
  EXPECT_NEAR(BoneX(), 0.25f * 10.0f + 0.75f * 2.0f, 1e-4f);
  // Only "Other" drives the arm, and it arrives at its full 2, not scaled down by the shares that
  // "Base" and "Top" take.
  EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f);
  player->GetState("Top")->SetWeight(1.0f);
  // No clip writes 7, so reading it back shows that the arm was left untouched. The top layer uses
  // up the whole weight even for a bone it does not drive.
  arm->SetLocalPosition({7.0f, 0.0f, 0.0f});
  player->Advance(0.1f);
  EXPECT_NEAR(BoneX(), 10.0f, 1e-4f);
  EXPECT_NEAR(arm->localPosition().x, 7.0f, 1e-4f) << "nothing is left for the lower layer";
}

TEST_F(ClipPlayerTest, OnceEndsOnItsLastPoseAndClampForeverHoldsIt) {
  player->AddClip(MoveClip("Once", 1.0f, WrapMode::Once, "Bip001", 0.0f, 10.0f));
  player->AddClip(MoveClip("Hold", 1.0f, WrapMode::ClampForever, "Bip001", 0.0f, 20.0f));
  player->Play("Once");
  player->Advance(0.6f);
  EXPECT_NEAR(BoneX(), 6.0f, 1e-4f);
  // Reaches 1.2 and so passes the end. The last pose is written before the clip stops and its time
  // goes back to 0; stopping first would leave the bone at 6.
  player->Advance(0.6f);
  EXPECT_NEAR(BoneX(), 10.0f, 1e-4f);
  EXPECT_FALSE(player->IsPlaying("Once"));
  EXPECT_EQ(player->GetState("Once")->time(), 0.0f);
  player->Advance(0.5f);
  EXPECT_NEAR(BoneX(), 10.0f, 1e-4f);  // nothing plays: the pose stays

  player->Play("Hold");
  // Time runs on past the end while the pose stays at the last key, so the clip keeps playing at
  // 1.5.
  player->Advance(1.5f);
  EXPECT_TRUE(player->IsPlaying("Hold"));
  EXPECT_NEAR(player->GetState("Hold")->normalizedTime(), 1.5f, 1e-5f);
  EXPECT_NEAR(BoneX(), 20.0f, 1e-4f);
}

TEST_F(ClipPlayerTest, QueuedPlayNowRestartsTheClipAsACopy) {
  auto clip = MoveClip("Attack", 1.0f, WrapMode::Once, "Bip001", 0.0f, 10.0f);
  clip->AddEvent(test::Event(0.0f, "Step"));
  player->AddClip(clip);
  player->Play("Attack");
  player->Advance(0.5f);
  // Play would not rewind the running clip. PlayNow starts a second state of the same clip at 0
  // and fades over to it, and the copy is available at once.
  ClipState* copy = player->CrossFadeQueued("Attack", 0.2f, QueueMode::PlayNow);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Attack - Queued Clone");
  EXPECT_EQ(player->states().size(), 2u);
  EXPECT_EQ(player->GetState("Attack")->isQueuedClone(), false);
  // Ends the fade and brings the copy to 0.2, which puts the bone at 2.
  player->Advance(0.2f);
  EXPECT_FALSE(player->GetState("Attack")->enabled());  // the original faded out
  EXPECT_EQ(log->Count("Step"), 2);                      // the copy started a new pass
  EXPECT_NEAR(BoneX(), 2.0f, 1e-4f);
  // Only the copy is playing by now, so asking for the clip's name covers its queued copies too.
  EXPECT_TRUE(player->IsPlaying("Attack"));
  // The copy is removed from the states here, so `copy` must not be used after this line.
  player->Advance(1.0f);  // the copy ends and goes away
  EXPECT_FALSE(player->IsPlaying("Attack"));
  EXPECT_EQ(player->states().size(), 1u);
}

TEST_F(ClipPlayerTest, QueuedCompleteOthersWaitsForTheLayerToFinish) {
  player->AddClip(MoveClip("Swing", 1.0f, WrapMode::Once));
  player->AddClip(MoveClip("Loop", 1.0f, WrapMode::Loop));
  player->AddClip(MoveClip("Next", 1.0f, WrapMode::Loop));
  player->Play("Swing");
  player->PlayQueued("Next");
  player->Advance(0.5f);
  EXPECT_FALSE(player->IsPlaying("Next"));
  player->Advance(0.6f);  // Swing ends
  // The check comes one frame after the end of Swing, which leaves the queue a step in which to
  // start "Next".
  player->Advance(0.1f);
  EXPECT_TRUE(player->IsPlaying("Next"));

  player->Stop();
  player->Play("Loop");
  player->PlayQueued("Next");
  player->Advance(3.0f);
  EXPECT_FALSE(player->IsPlaying("Next"));  // a looping clip never finishes by itself
  // Stopping the loop empties the layer, and that releases the queued clip just as a natural end
  // does.
  player->Stop("Loop");
  player->Advance(0.1f);
  EXPECT_TRUE(player->IsPlaying("Next"));
}

TEST_F(ClipPlayerTest, SampleWritesThePoseWithoutMovingTimeOrFiringEvents) {
  auto clip = MoveClip("Walk", 1.0f, WrapMode::Loop, "Bip001", 0.0f, 10.0f);
  clip->AddEvent(test::Event(0.0f, "Hit"));
  player->AddClip(clip);
  player->Play("Walk");
  player->GetState("Walk")->SetNormalizedTime(0.5f);
  // Writes the pose for the time just set, 0.5 * 10 = 5, with no Advance in between. Time must
  // stay exact and the event at 0 unsent.
  player->Sample();
  EXPECT_NEAR(BoneX(), 5.0f, 1e-4f);
  EXPECT_EQ(player->GetState("Walk")->time(), 0.5f);
  EXPECT_TRUE(log->calls.empty());
}

TEST_F(ClipPlayerTest, AStateEnabledOnItsOwnPlaysUntilStoppedOrRemoved) {
  player->AddClip(MoveClip("Idle", 1.0f, WrapMode::Loop, "Bip001", 0.0f, 0.0f));
  ClipState* walk = player->AddClip(MoveClip("Walk", 1.0f, WrapMode::Loop, "Bip001", 0.0f, 10.0f));
  // Enabling a state is enough to play it without Play, but it needs a weight to show in the pose.
  walk->SetWeight(1.0f);
  walk->SetEnabled(true);
  player->Advance(0.5f);
  EXPECT_NEAR(BoneX(), 5.0f, 1e-4f);
  player->Stop();
  player->Advance(0.5f);
  EXPECT_NEAR(BoneX(), 5.0f, 1e-4f) << "nothing plays after a stop";
  walk->SetWeight(1.0f);
  walk->SetEnabled(true);
  // From the start again: 0.25 gives 2.5. Going on from the old time of 0.5 would give 7.5.
  player->Advance(0.25f);
  EXPECT_NEAR(BoneX(), 2.5f, 1e-4f) << "enabled again, from the start";
  // Takes the state away while it is playing; `walk` is not used past this point.
  player->RemoveClip("Walk");
  player->Advance(0.25f);
  EXPECT_NEAR(BoneX(), 2.5f, 1e-4f) << "a removed clip leaves the pose alone";
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, AnInstantiatedCopyAnimatesItsOwnBones) {
  // Comes before Instantiate, whose copy is expected to carry a ClipPlayer of its own.
  RegisterAnimationModule();
  player->AddClip(MoveClip("Walk", 1.0f, WrapMode::Loop, "Bip001", 0.0f, 10.0f));
  player->Play("Walk");
  player->Advance(0.1f);  // binds the original's bones first
  SceneObject* copy = h.world().Instantiate(*root);
  auto* copyPlayer = copy->GetComponent<ClipPlayer>();
  ASSERT_NE(copyPlayer, nullptr);
  // The copy takes over the running clip at 0.1, so 0.4 more makes 0.5 and x = 5. The original's
  // bone stays at 1; a copy that kept the original's bindings would move that one instead.
  copyPlayer->Advance(0.4f);
  EXPECT_NEAR(copy->transform()->Find("Bip001")->localPosition().x, 5.0f, 1e-4f);
  EXPECT_NEAR(BoneX(), 1.0f, 1e-4f);
}

// A limb torn off and destroyed while its clips still name it: the bones left go on moving, each
// with its own curve, whether one clip writes them alone or two are mixed.
TEST_F(ClipPlayerTest, ABoneDestroyedMidClipIsSkippedAndTheOthersKeepTheirCurves) {
  for (const bool mixed : {false, true}) {
    SCOPED_TRACE(mixed ? "mixed" : "alone");
    SceneObject* body = h.Create("Body");
    SceneObject* arm = h.Create("Arm", body->transform());
    Transform* hip = h.Create("Hip", body->transform())->transform();
    Transform* leg = h.Create("Leg", body->transform())->transform();
    // The arm's curve comes first in the clip, ahead of Hip and Leg. If its loss shifted the
    // curves by one bone, the hip would read 5 in place of 15.
    auto walk = MoveClip("Walk", 1.0f, WrapMode::Loop, "Arm", 0.0f, 10.0f);
    for (const auto& [path, end] : {std::pair{"Hip", 30.0f}, std::pair{"Leg", 20.0f}}) {
      ClipCurve curve = walk->curves().front();
      curve.path = path;
      curve.channels[0] = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, end);
      walk->AddCurve(std::move(curve));
    }
    auto* own = body->AddComponent<ClipPlayer>();
    own->playAutomatically = false;
    own->AddClip(walk);
    own->AddClip(MoveClip("Still", 1.0f, WrapMode::Loop, "Leg", 0.0f, 0.0f));
    own->Play("Walk");
    if (mixed) own->Blend("Still", 1.0f, 0.0f);
    own->Advance(0.1f);  // binds Arm, Hip and Leg
    h.world().DestroyImmediate(arm);
    // Brings the clip to 0.5, so Hip is at 15 and Leg at 10. Mixed with "Still", which holds Leg
    // at 0 with equal weight, Leg ends at 5 while Hip is unaffected.
    own->Advance(0.4f);
    EXPECT_NEAR(hip->localPosition().x, 15.0f, 1e-4f);
    EXPECT_NEAR(leg->localPosition().x, mixed ? 5.0f : 10.0f, 1e-4f);
    // Takes the player along, so the second round builds its body and bones anew.
    h.world().DestroyImmediate(body);
  }
}

// A clip added after the first frames brings bones of its own: they move from its first frame.
TEST_F(ClipPlayerTest, AClipAddedLaterMovesTheBonesItBrings) {
  player->AddClip(MoveClip("Walk", 1.0f, WrapMode::Loop, "Bip001", 0.0f, 10.0f));
  player->Play("Walk");
  player->Advance(0.1f);
  // The arm appears only after an Advance has already run with Walk's bones, so the new clip has
  // to bring in a bone not known before.
  Transform* arm = h.Create("Arm", root->transform())->transform();
  player->AddClip(MoveClip("Wave", 1.0f, WrapMode::Loop, "Arm", 0.0f, 20.0f));
  player->Play("Wave");
  // A quarter of the way to 20 gives 5, already in the clip's first frame.
  player->Advance(0.25f);
  EXPECT_NEAR(arm->localPosition().x, 5.0f, 1e-4f);
}

TEST(AnimationProperties, TemplatesNameClipsAndControllersByPath) {
  test::TempContent content;
  content.Write("Anim/Idle.json", R"({"name": "Idle", "wrapMode": "Loop", "length": 1})");
  content.Write("Anim/Walk.json", R"({"name": "Walk", "length": 1})");
  content.Write("Anim/Rocky.json", R"({"layers": [{"states": [{"name": "Idle", "clip": "Anim/Idle"}]}]})");
  // Declared after `content` and so destroyed before it: the components are gone when the content
  // folder is unloaded and deleted.
  Harness h;
  SceneObject* zombie = h.Create("Zombie");
  auto* player = zombie->AddComponent<ClipPlayer>();
  auto* animator = zombie->AddComponent<Animator>();
  PropertyContext ctx(zombie, "Zombie.json");
  test::LogCapture logs;
  player->ReadProperties(nlohmann::json::parse(R"({"clip": "Anim/Idle", "clips": ["Anim/Walk", "Anim/Nope"],
      "wrapMode": "PingPong"})"), ctx);
  animator->ReadProperties(nlohmann::json::parse(R"({"controller": "Anim/Rocky", "speed": 2})"), ctx);
  // The default clip counts along with the listed one, Idle and Walk. The missing path is logged
  // and skipped without stopping the properties after it.
  EXPECT_EQ(player->GetClipCount(), 2u);
  ASSERT_NE(player->clip(), nullptr);
  EXPECT_EQ(player->clip()->name(), "Idle");
  EXPECT_EQ(player->wrapMode, WrapMode::PingPong);
  EXPECT_TRUE(logs.Contains("Anim/Nope"));
  ASSERT_NE(animator->controller(), nullptr);
  EXPECT_EQ(animator->speed(), 2.0f);
  // One frame of the loop is enough for both components to start, with no Play or Advance call
  // from the test.
  h.Step();
  EXPECT_TRUE(player->IsPlaying("Idle"));  // the default clip plays by itself
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
}

}  // namespace
}  // namespace hm
