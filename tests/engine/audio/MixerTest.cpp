// The mixer rendered offline into buffers: known mixes, pitch and rate, loops, pauses, delays.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace hm {
namespace {

// Plays small hand-made clips on a Mixer and compares the rendered samples, or the number of
// frames a voice lives, with values worked out by hand. Render returns interleaved stereo and Left
// picks one channel of it; passing an empty buffer to Mix moves the voices on without producing
// samples. The rate of 1000 makes one output frame a millisecond, so delays and lengths turn into
// small whole frame counts. Each test makes its own mixer, so no voices or settings carry over.
constexpr int kRate = 1000;

std::shared_ptr<const AudioClip> Mono(std::vector<float> s, int rate = kRate) {
  return AudioClip::Create("mono", 1, rate, std::move(s));
}

// The 99 fill lies outside the clamped range of -1 to 1, so a sample the mixer failed to write,
// even a silent one, cannot pass for output.
std::vector<float> Render(Mixer& m, std::size_t frames) {
  std::vector<float> out(2 * frames, 99.0f);  // must be overwritten
  m.Mix(out, frames);
  return out;
}

// Enough for mono clips, which go to both channels alike.
std::vector<float> Left(const std::vector<float>& stereo) {
  std::vector<float> l;
  for (std::size_t i = 0; i < stereo.size(); i += 2) l.push_back(stereo[i]);
  return l;
}

TEST(Mixer, SumsVoicesWithVolumeDelayAndMasterIntoAKnownBuffer) {
  Mixer m(kRate);
  m.SetMasterVolume(0.5f);
  const auto mono = Mono({0.2f, 0.4f, 0.6f});
  const auto stereo = AudioClip::Create("stereo", 2, kRate, {0.8f, -0.8f, 0.4f, -0.4f});
  m.Play(mono, {.volume = 1.0f});
  m.Play(stereo, {.volume = 0.5f, .delay = 2.0 / kRate});

  const std::vector<float> out = Render(m, 5);
  const std::vector<float> expected = {
      0.1f, 0.1f,             // mono only
      0.2f, 0.2f,             //
      0.3f + 0.2f, 0.3f - 0.2f,  // the stereo clip starts after its two-frame delay
      0.1f, -0.1f,            // mono has ended
      0.0f, 0.0f};
  ASSERT_EQ(out.size(), expected.size());
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << "sample " << i;
  // The last clip ends after frame 3, so by the end of the five-frame mix both voices have been
  // removed.
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(Mixer, ClampsTheSumToFullScale) {
  Mixer m(kRate);
  // Three voices add up to 1.8 and -1.8. The clamp works on the sum, as no single voice is out of
  // range.
  for (int i = 0; i < 3; ++i) m.Play(Mono({0.6f, -0.6f}), {});
  EXPECT_EQ(Left(Render(m, 2)), (std::vector<float>{1.0f, -1.0f}));
}

struct SpeedCase {
  const char* name;
  float pitch;
  int clipRate;
  std::size_t expectedFrames;  // output frames the 8-frame clip lasts
};

// A voice moves pitch * clipRate / kRate clip frames per output frame, and the clip lasts 8
// divided by that. Double rate at half pitch: 0.5 * 2000 / 1000 = 1, so 8 frames.
TEST(Mixer, PitchAndClipRateSetHowLongAClipLasts) {
  const SpeedCase cases[] = {
      {"normal", 1.0f, kRate, 8},
      {"double pitch", 2.0f, kRate, 4},
      {"half pitch", 0.5f, kRate, 16},
      {"clip at half the output rate", 1.0f, kRate / 2, 16},
      {"clip at double rate, half pitch", 0.5f, kRate * 2, 8},
  };
  for (const SpeedCase& c : cases) {
    Mixer m(kRate);
    const VoiceId id = m.Play(Mono(std::vector<float>(8, 0.5f), c.clipRate), {.pitch = c.pitch});
    std::size_t frames = 0;
    // Mixes one frame at a time to find the exact frame on which the voice dies; the bound of 100
    // keeps a voice that never ends from hanging the test.
    while (m.IsAlive(id) && frames < 100) {
      m.Mix({}, 1);
      ++frames;
    }
    EXPECT_EQ(frames, c.expectedFrames) << c.name;
  }
}

TEST(Mixer, HalfPitchInterpolatesBetweenSamples) {
  Mixer m(kRate);
  m.Play(Mono({0.0f, 0.5f, 1.0f}), {.pitch = 0.5f});
  const std::vector<float> l = Left(Render(m, 6));
  // Positions run 0, 0.5, 1, 1.5, 2, 2.5. The last one has no following sample to blend with, so
  // the final sample is held instead of fading towards zero.
  const std::vector<float> expected = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_NEAR(l[i], expected[i], 1e-6f) << i;
}

TEST(Mixer, LoopWrapsAndPauseHoldsThePosition) {
  Mixer m(kRate);
  const VoiceId id = m.Play(Mono({0.1f, 0.2f, 0.3f}), {.loop = true});
  EXPECT_EQ(Left(Render(m, 4)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f}));

  m.SetPaused(id, true);
  EXPECT_EQ(Left(Render(m, 2)), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_TRUE(m.IsAlive(id));
  m.SetPaused(id, false);
  // Four frames of a three-frame clip left the position at 1, so after the pause the voice goes on
  // with 0.2.
  EXPECT_EQ(Left(Render(m, 2)), (std::vector<float>{0.2f, 0.3f}));

  m.SetLoop(id, false);
  // The previous render ended exactly on the clip's end while looping, so the position had already
  // wrapped to 0 and one whole pass is still to come.
  EXPECT_EQ(Left(Render(m, 4)), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f}));
  EXPECT_FALSE(m.IsAlive(id));
}

TEST(Mixer, PausedMixerIsSilentAndTimeStandsStill) {
  Mixer m(kRate);
  const VoiceId id = m.Play(Mono({0.5f, 0.5f}), {});
  m.SetPaused(true);
  // Ten frames are five times the clip's length; the voice must neither sound nor age.
  EXPECT_EQ(Left(Render(m, 10)), std::vector<float>(10, 0.0f));
  m.SetPaused(false);
  EXPECT_TRUE(m.IsAlive(id));
  EXPECT_EQ(Left(Render(m, 3)), (std::vector<float>{0.5f, 0.5f, 0.0f}));
}

// The silent back end skips the samples: its voices must still stand exactly where the heard ones
// do, through a loop's wraps as through a clip's end.
TEST(Mixer, AdvancingWithoutABufferKeepsTheSameTiming) {
  // 0.7 * 733 / 1000 gives 0.5131 clip frames per output frame. After 13 frames of delay the clip
  // lasts about 487 more, so the plain voice ends near frame 500 of the 1020 mixed, inside a step;
  // the looping one wraps twice.
  for (const bool loop : {false, true}) {
    Mixer heard(kRate), silent(kRate);
    const auto clip = Mono(std::vector<float>(250, 0.1f), 733);
    const VoiceParams params{.pitch = 0.7f, .loop = loop, .delay = 0.013};
    const VoiceId a = heard.Play(clip, params);
    const VoiceId b = silent.Play(clip, params);
    std::vector<float> buffer(2 * 17);
    for (int step = 0; step < 60; ++step) {
      heard.Mix(buffer, 17);
      silent.Mix({}, 17);
      ASSERT_EQ(heard.IsAlive(a), silent.IsAlive(b)) << "loop " << loop << " step " << step;
      // Compared exactly, not with a tolerance: both paths have to round in the same way, or they
      // drift apart over a long run.
      ASSERT_EQ(heard.Position(a), silent.Position(b)) << "loop " << loop << " step " << step;
    }
    EXPECT_EQ(silent.IsAlive(b), loop);
  }
}

TEST(Mixer, RefusesEmptyClipsAndIgnoresUnknownVoices) {
  Mixer m(kRate);
  // 0 is the id for a voice that was not started, and IsAlive(0) is false, so callers can keep the
  // result unchecked.
  EXPECT_EQ(m.Play(nullptr, {}), 0u);
  EXPECT_EQ(m.Play(Mono({}), {}), 0u);
  m.Stop(42);
  m.SetVolume(42, 1.0f);
  EXPECT_FALSE(m.IsAlive(0));
  EXPECT_EQ(m.Position(42), 0.0);
}

TEST(Mixer, OutOfRangeSettingsAreClamped) {
  Mixer m(kRate);
  m.SetMasterVolume(7.0f);
  EXPECT_EQ(m.masterVolume(), 1.0f);
  const VoiceId id = m.Play(Mono({0.5f}), {.volume = -3.0f, .pitch = 1.0f, .startTime = -1.0});
  // The negative volume becomes 0. Unlimited it would give 0.5 * -3, heard as a full-scale
  // inverted sample. The start time of -1 becomes the clip's beginning, so the single frame is
  // used up here.
  EXPECT_EQ(Left(Render(m, 1)), std::vector<float>{0.0f});
  EXPECT_FALSE(m.IsAlive(id));
}

}  // namespace
}  // namespace hm
