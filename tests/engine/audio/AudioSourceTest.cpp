// Audio sources on scene objects, driven frame by frame by a silent AudioSystem: what the game
// logic sees (isPlaying, time) must follow clip lengths, delays, pauses and pitch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

// Builds clips whose length is a whole number of frame steps, plays them on an AudioSource and
// counts the steps until it goes quiet, so timing is checked with integers instead of tolerances.
// The fixture supplies a harness, a silent system and one source holding a five-step clip; each
// h_.Step moves the world, and the mixer behind the source, on by kDelta. The tests at the end
// build their own harness, because there the life of the AudioSystem itself, or its back end, is
// under test. Listener settings and the started flag of platform audio are reached through static
// calls, outside any one fixture.
constexpr float kDelta = 1.0f / 64;  // exact in binary: 750 output frames a step

// A clip that lasts exactly `steps` frames of kDelta.
std::shared_ptr<const AudioClip> ClipOf(double steps) {
  // 750 is the sample rate times kDelta: 48000 / 64. ClipOf(5) therefore holds 3750 mono frames,
  // and the product is a whole number for whole steps, so the cast cuts nothing off.
  const auto frames = static_cast<std::size_t>(steps * 750);
  return AudioClip::Create("clip", 1, AudioSystem::kSampleRate, std::vector<float>(frames, 0.1f));
}

// Looks at isPlaying before each step, so a source that is already quiet gives 0. The limit ends
// the count for a source that would never stop, such as a looping one; a result equal to the limit
// means it was still going or stopped on that very step.
int StepsUntilQuiet(Harness& h, AudioSource& s, int limit = 200) {
  int n = 0;
  while (s.isPlaying() && n < limit) {
    h.Step(1, kDelta);
    ++n;
  }
  return n;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // Takes the world from h_, so h_ has to be declared before audio_: members are built in
  // declaration order and destroyed in reverse, which also takes the system down before the world
  // it points to.
  AudioSourceTest() : audio_(AudioOutput::Silent, &h_.world()) {
    source_ = h_.Create("Speaker")->AddComponent<AudioSource>();
    source_->SetClip(ClipOf(5));
  }
  // Steps until the source stops playing; the number of steps it played for (at most `limit`).
  int StepsPlaying(AudioSource& s) { return StepsUntilQuiet(h_, s); }

  Harness h_;
  AudioSystem audio_;
  // Not owned by the fixture; the component belongs to the scene object made in h_.
  AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthScaledByPitchAndDelay) {
  // Steps are clip length divided by pitch, plus the delay, rounded up to whole frames. Double
  // pitch: 3750 / 2 = 1875 output frames, or 2.5 steps, counted as 3. Delayed: 3 steps of waiting
  // and 5 of sound make 8.
  const struct {
    const char* name;
    float pitch;
    float delay;
    int steps;
  } cases[] = {
      {"plain", 1.0f, 0.0f, 5},
      {"double pitch", 2.0f, 0.0f, 3},  // 2.5 steps, seen at the next frame
      {"half pitch", 0.5f, 0.0f, 10},
      {"delayed", 1.0f, 3 * kDelta, 8},
  };
  for (const auto& c : cases) {
    // Set in each case, since the source is shared and would otherwise keep the pitch of the case
    // before. Each case also plays to its end, so the next Play finds no voice to resume or cut
    // off.
    source_->SetPitch(c.pitch);
    if (c.delay > 0) {
      source_->PlayDelayed(c.delay);
    } else {
      source_->Play();
    }
    EXPECT_TRUE(source_->isPlaying()) << c.name << ": playing (or waiting) at once";
    EXPECT_EQ(StepsPlaying(*source_), c.steps) << c.name;
  }
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
  // Game time stands still, yet the clip must still take its five steps: sound follows the
  // unscaled frame time.
  h_.world().mutableTimeState().timeScale = 0.0f;
  source_->Play();
  EXPECT_EQ(StepsPlaying(*source_), 5);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayOrUnPauseResumes) {
  source_->Play();
  h_.Step(2, kDelta);
  source_->Pause();
  EXPECT_FALSE(source_->isPlaying());
  // Twenty steps are four times the clip's length, so a pause that let the position run on would
  // show up in time() and in the steps left.
  h_.Step(20, kDelta);
  EXPECT_FLOAT_EQ(source_->time(), 2 * kDelta);

  source_->Play();  // on a paused source: resumes, does not restart
  // Two of the five steps were played before the pause, which leaves 3; a restart would give 5.
  EXPECT_EQ(StepsPlaying(*source_), 3);

  source_->Play();
  h_.Step(1, kDelta);
  source_->Pause();
  // The same by UnPause: one step played, 4 left.
  source_->UnPause();
  EXPECT_EQ(StepsPlaying(*source_), 4);
}

TEST_F(AudioSourceTest, PlayRestartsAndLoopKeepsGoingUntilTurnedOff) {
  source_->Play();
  h_.Step(4, kDelta);
  source_->Play();
  // Four steps had gone by, so a Play that merely carried on would stop after 1 more step, not 5.
  EXPECT_EQ(StepsPlaying(*source_), 5) << "a second Play starts over";

  source_->SetLoop(true);
  source_->Play();
  // Eight full passes of the five-step clip, far beyond where a clip without loop ends.
  h_.Step(40, kDelta);
  EXPECT_TRUE(source_->isPlaying());
  source_->SetLoop(false);  // affects the voice already playing
  // With the loop off the voice finishes the pass it is in, at most one clip length, so the bound
  // is an upper one rather than an exact count.
  EXPECT_LE(StepsPlaying(*source_), 5);
  EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsTheClipAndItsOneShots) {
  source_->Play();
  source_->PlayOneShot(ClipOf(60), 0.5f);
  source_->PlayOneShot(ClipOf(60));
  // One voice for the source's own clip and one for each one-shot: a one-shot neither replaces the
  // main voice nor another one-shot.
  EXPECT_EQ(audio_.mixer().voiceCount(), 3u);
  source_->Stop();
  EXPECT_FALSE(source_->isPlaying());
  // No step runs between Stop and this check, so the voices have to leave the mixer at once and
  // not at the next mix.
  EXPECT_EQ(audio_.mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, ChangingTheClipStops) {
  source_->Play();
  source_->SetClip(ClipOf(25));
  EXPECT_FALSE(source_->isPlaying());
  source_->Play();
  // The full 25 steps show that the new clip starts from its beginning and brings its own length.
  EXPECT_EQ(StepsPlaying(*source_), 25);
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  source_->Play();
  source_->SetEnabled(false);
  EXPECT_FALSE(source_->isPlaying());
  // Captures from here on, so the message found below comes from the refused Play.
  test::LogCapture log;
  source_->Play();
  EXPECT_FALSE(source_->isPlaying());
  EXPECT_TRUE(log.Contains("disabled"));

  // Has to be cleared before enabling: enabling a source with playOnAwake set starts it, as the
  // last lines of the test show through the object's active state.
  source_->playOnAwake = false;
  source_->SetEnabled(true);
  EXPECT_FALSE(source_->isPlaying());
  source_->playOnAwake = true;
  source_->sceneObject()->SetActive(false);
  source_->sceneObject()->SetActive(true);
  EXPECT_TRUE(source_->isPlaying()) << "enabled again with playOnAwake";
}

TEST_F(AudioSourceTest, ListenerSettingsReachTheMixer) {
  AudioListener::SetVolume(0.25f);
  AudioListener::SetPause(true);
  source_->Play();
  // Four clip lengths with the listener paused. The source still counts as playing, unlike after
  // its own Pause, and the count below finds all five steps left.
  h_.Step(20, kDelta);
  EXPECT_TRUE(source_->isPlaying()) << "a paused listener holds every voice";
  EXPECT_EQ(audio_.mixer().masterVolume(), 0.25f);
  // Puts the static listener settings back as well as letting the voice run, so that pause and the
  // low volume do not reach tests that follow in the same process.
  AudioListener::SetPause(false);
  AudioListener::SetVolume(1.0f);
  EXPECT_EQ(StepsPlaying(*source_), 5);
}

TEST_F(AudioSourceTest, TheSilentBackEndNeverStartsPlatformAudio) {
  EXPECT_TRUE(audio_.silent());
  EXPECT_EQ(audio_.backendName(), "silent");
  source_->Play();
  audio_.PlayOneShot(ClipOf(12));
  // Outlasts both the 5-step clip and the 12-step one-shot, so starting, mixing and ending voices
  // are all covered before the check.
  h_.Step(30, kDelta);
  EXPECT_FALSE(AudioSystem::PlatformAudioStarted());
}

TEST(AudioSourceNoSystem, TheFirstPlayInstallsASilentSystemThatLivesWithTheWorld) {
  Harness h;
  AudioSource* s = h.Create("Speaker")->AddComponent<AudioSource>();
  s->SetClip(ClipOf(5));
  // No AudioSystem is built in this test, so the one found next was put in place by this call.
  s->Play();
  ASSERT_NE(AudioSystem::Current(), nullptr);
  EXPECT_TRUE(AudioSystem::Current()->silent());
  EXPECT_EQ(StepsUntilQuiet(h, *s), 5);
  // Empties the world of its root objects, s among them, so s must not be used after this.
  h.world().DestroyAllRootsExcept({});
  h.Step();
  EXPECT_NE(AudioSystem::Current(), nullptr) << "kept over a restart";
}

TEST(AudioSourceNoSystem, VoicesGoWithTheirSystemAndNewIdsDoNotAlias) {
  Harness h;
  AudioSource* s = h.Create("Speaker")->AddComponent<AudioSource>();
  s->SetClip(ClipOf(60));
  {
    // Lives to the end of this block only. The 60-step clip is not stepped at all, so the voice
    // can end only because its system is gone.
    AudioSystem audio(AudioOutput::Silent, &h.world());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
  }
  EXPECT_FALSE(s->isPlaying()) << "the voice went with its system";
  AudioSystem next(AudioOutput::Silent, &h.world());
  EXPECT_FALSE(s->isPlaying()) << "a new system's voice ids do not alias the old ones";
  // The source may still hold the id from the old system; setting the volume and stopping must
  // cope with that and leave the source able to Play on the new one.
  s->SetVolume(0.5f);
  s->Stop();
  s->Play();
  EXPECT_TRUE(s->isPlaying());
}

TEST(AudioSourceTemplate, ReadsItsSettingsAndCopiesWithoutTheVoice) {
  Harness h;
  AudioSystem audio(AudioOutput::Silent, &h.world());
  test::LogCapture log;
  // The pitch of 9 is there to be limited to 3, and the clip path to fail. The log capture stands
  // before this line so that the report is caught whenever the clip is looked up.
  const auto tmpl = Template::FromJson(nlohmann::json::parse(R"({
    "name": "Alarm",
    "components": [ { "type": "AudioSource", "clip": "Sounds/NoSuchClip", "volume": 0.5, "pitch": 9,
                      "loop": true, "playOnAwake": false } ] })"), "test");
  SceneObject* o = tmpl->Instantiate(h.world());
  auto* s = o->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->volume(), 0.5f);
  EXPECT_EQ(s->pitch(), 3.0f);
  EXPECT_TRUE(s->loop());
  EXPECT_FALSE(s->playOnAwake);
  EXPECT_TRUE(log.Contains("NoSuchClip")) << "a missing clip is reported";

  // The template's clip could not be found, so the source needs a real one before it can play.
  s->SetClip(ClipOf(12));
  s->Play();
  SceneObject* copy = h.world().Instantiate(*o);
  auto* c = copy->GetComponent<AudioSource>();
  // The copy shares the same clip object, but the running voice stays with the original; were the
  // voice id copied too, stopping the copy would silence both.
  EXPECT_EQ(c->clip(), s->clip());
  EXPECT_FALSE(c->isPlaying());
  c->Stop();
  EXPECT_TRUE(s->isPlaying()) << "stopping the copy leaves the original";
}

TEST(AudioDevice, TheDeviceBackEndKeepsTheSilentTiming) {
  // SDL's dummy driver consumes samples without hardware, so the queue path runs anywhere.
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied into a string because the setenv below may invalidate the pointer from getenv. The
  // optional keeps an unset variable apart from one set to an empty value.
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    Harness h;
    AudioSystem audio(AudioOutput::Device, &h.world());
    if (audio.silent()) GTEST_SKIP() << "no SDL dummy audio driver in this build";
    EXPECT_EQ(audio.backendName(), "SDL device");
    EXPECT_TRUE(AudioSystem::PlatformAudioStarted());
    AudioSource* s = h.Create("Speaker")->AddComponent<AudioSource>();
    s->SetClip(ClipOf(5));
    s->Play();
    EXPECT_EQ(StepsUntilQuiet(h, *s), 5);
  }
  // The block above has ended, so the device system is destroyed and must have shut platform audio
  // down with it.
  EXPECT_FALSE(AudioSystem::PlatformAudioStarted());
  if (saved) {
    setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace hm
