/*
 * Sums the voices into stereo frames and moves each one along its clip. Play adds a Voice and
 * returns its id; the per-voice calls look that id up and do nothing, or return a neutral value,
 * once the voice has ended. Mix clears the output, runs MixVoice on each voice, erases those
 * marked done and clamps the sum. Ids count up from 1 and are not reused, so a stale id matches
 * nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace hm {

struct Mixer::Voice {
  VoiceId id = 0;
  std::shared_ptr<const AudioClip> clip;
  double position = 0.0;    // in clip frames
  std::size_t delay = 0;    // output frames still to wait
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool paused = false;
  bool done = false;
};

float ClampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float ClampPitch(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 3.0f) : 1.0f; }

// Falls back to 48000 because MixVoice divides by the rate.
Mixer::Mixer(int sampleRate) : rate_(sampleRate > 0 ? sampleRate : 48000) {}
Mixer::~Mixer() = default;

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
  if (!clip || clip->samples() == 0) return 0;
  auto v = std::make_unique<Voice>();
  v->id = next_++;
  const double start = std::isfinite(params.startTime) ? std::max(0.0, params.startTime) : 0.0;
  // In clip frames: 0.25 s into a 44100 Hz clip is position 11025. A start past the end is cut to
  // the clip's length, which a looping voice then turns into 0.
  v->position = std::min(start * clip->frequency(), static_cast<double>(clip->samples()));
  const double delay = std::isfinite(params.delay) ? std::max(0.0, params.delay) : 0.0;
  v->delay = static_cast<std::size_t>(std::llround(delay * rate_));
  v->clip = std::move(clip);
  v->volume = ClampVolume(params.volume);
  v->pitch = ClampPitch(params.pitch);
  v->loop = params.loop;
  if (v->loop && v->position >= static_cast<double>(v->clip->samples())) v->position = 0.0;
  voices_.push_back(std::move(v));
  return voices_.back()->id;
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  if (id == 0) return nullptr;
  for (auto& v : voices_) {
    if (v->id == id && !v->done) return v.get();
  }
  return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

void Mixer::Stop(VoiceId id) {
  std::erase_if(voices_, [id](const auto& v) { return v->id == id; });
}

void Mixer::StopAll() { voices_.clear(); }

void Mixer::SetPaused(VoiceId id, bool paused) {
  if (Voice* v = Find(id)) v->paused = paused;
}
void Mixer::SetVolume(VoiceId id, float volume) {
  if (Voice* v = Find(id)) v->volume = ClampVolume(volume);
}
void Mixer::SetPitch(VoiceId id, float pitch) {
  if (Voice* v = Find(id)) v->pitch = ClampPitch(pitch);
}
void Mixer::SetLoop(VoiceId id, bool loop) {
  if (Voice* v = Find(id)) v->loop = loop;
}

bool Mixer::IsAlive(VoiceId id) const { return Find(id) != nullptr; }

bool Mixer::IsPaused(VoiceId id) const {
  const Voice* v = Find(id);
  return v && v->paused;
}

double Mixer::Position(VoiceId id) const {
  const Voice* v = Find(id);
  return v ? v->position / v->clip->frequency() : 0.0;
}

void Mixer::SetMasterVolume(float volume) { master_ = ClampVolume(volume); }

// A voice's place at each output frame is its place at the run's start plus a whole number of
// steps, and a loop wraps only that sum, so skipping the samples (no output) lands exactly where
// mixing them does: the silent back end need not walk the frames one by one.
void Mixer::MixVoice(Voice& v, float* out, std::size_t frames) {
  // Returns before the delay is counted down, so a paused voice keeps the rest of its wait.
  if (v.paused) return;
  // A delay of 1000 with 800 frames to mix uses up all 800 and leaves 200; the next run of 800
  // starts the clip at output frame 200 and mixes 600.
  const std::size_t first = std::min(v.delay, frames);
  v.delay -= first;
  const AudioClip& clip = *v.clip;
  const std::size_t length = clip.samples();
  const double end = static_cast<double>(length);
  // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output moves 0.91875
  // each. Pitch 0 gives step 0, so the position holds.
  const double step = static_cast<double>(v.pitch) * clip.frequency() / rate_;
  const double base = v.position;
  const auto at = [&](std::size_t k) { return base + step * static_cast<double>(k); };
  const std::size_t count = frames - first;
  const double last = at(count);
  if (out) {
    const float* data = clip.data().data();
    const bool stereo = clip.channels() == 2;
    const float gain = v.volume * master_;
    for (std::size_t k = 0; k < count; ++k) {
      double position = at(k);
      if (position >= end) {
        if (!v.loop) break;
        position = std::fmod(position, end);
      }
      const std::size_t i = first + k;
      const std::size_t i0 = static_cast<std::size_t>(position);
      // In a loop the last frame blends into the first, which smooths the seam; otherwise it is
      // its own neighbour, so nothing past the data is read.
      const std::size_t i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
      const float t = static_cast<float>(position - static_cast<double>(i0));
      if (stereo) {
        out[2 * i] += gain * (data[2 * i0] + (data[2 * i1] - data[2 * i0]) * t);
        out[2 * i + 1] += gain * (data[2 * i0 + 1] + (data[2 * i1 + 1] - data[2 * i0 + 1]) * t);
      } else {
        const float s = gain * (data[i0] + (data[i1] - data[i0]) * t);
        out[2 * i] += s;
        out[2 * i + 1] += s;
      }
    }
  }
  if (last < end) {
    v.position = last;
  } else if (v.loop) {
    v.position = std::fmod(last, end);
  } else {
    // Only marked, because Mix is still iterating voices_; it erases the voice afterwards.
    v.done = true;
  }
}

void Mixer::Mix(std::span<float> out, std::size_t frames) {
  float* target = out.size() >= 2 * frames ? out.data() : nullptr;
  // Filled before the pause check, so a paused mixer hands out silence and not what the buffer
  // held before.
  if (target) std::fill_n(target, 2 * frames, 0.0f);
  if (paused_ || frames == 0) return;
  for (auto& v : voices_) MixVoice(*v, target, frames);
  std::erase_if(voices_, [](const auto& v) { return v->done; });
  if (target) {
    // Clamping waits until all voices are in: 0.8 + 0.7 - 0.6 comes out as 0.9, where clamping
    // after each voice would give 0.4.
    for (std::size_t i = 0; i < 2 * frames; ++i) target[i] = std::clamp(target[i], -1.0f, 1.0f);
  }
}

}  // namespace hm
