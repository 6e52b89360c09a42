#pragma once
// The software mixer: voices (a clip with volume, pitch, loop, pause and a start delay) summed into
// interleaved stereo float frames at the output rate, clamped to -1..1. Mono clips go to both
// sides; pitch changes the playback speed (and length) with linear interpolation, so a clip at
// another rate than the output plays at its own speed.
//
// Time only moves when frames are mixed: the audio system mixes each game frame's worth, whether
// the samples go to a device or nowhere, so voices end at the same moment on every back end.
// Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace hm {

class AudioClip;

using VoiceId = std::uint64_t;  // 0 is no voice

// The ranges voices take: a volume in 0..1 (0 when not finite), a pitch in 0..3 (1 when not finite).
float ClampVolume(float volume);
float ClampPitch(float pitch);

struct VoiceParams {
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // 0..3; 0 holds the voice where it is
  bool loop = false;
  double delay = 0.0;   // seconds of silence before the clip starts
  double startTime = 0.0;  // seconds into the clip
};

class Mixer {
 public:
  explicit Mixer(int sampleRate);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int sampleRate() const { return rate_; }

  // A new voice; 0 (nothing plays) for a null or empty clip.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);
  void Stop(VoiceId id);
  void StopAll();
  void SetPaused(VoiceId id, bool paused);
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  void SetLoop(VoiceId id, bool loop);

  // Alive: waiting out its delay, playing or paused; a voice ends when a non-looping clip runs out.
  bool IsAlive(VoiceId id) const;
  bool IsPaused(VoiceId id) const;
  // Seconds into the clip (0 while delayed); 0 for a voice that is gone.
  double Position(VoiceId id) const;
  std::size_t voiceCount() const { return voices_.size(); }

  // Gain on everything (the listener's volume), 0..1.
  float masterVolume() const { return master_; }
  void SetMasterVolume(float volume);
  // Paused: time stands still for every voice and the output is silent.
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  // Mixes `frames` stereo frames into `out` (2 * frames floats, overwritten). With an empty `out`
  // the voices advance exactly the same without producing samples.
  void Mix(std::span<float> out, std::size_t frames);

 private:
  struct Voice;
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  void MixVoice(Voice& v, float* out, std::size_t frames);

  int rate_;
  float master_ = 1.0f;
  bool paused_ = false;
  VoiceId next_ = 1;
  std::vector<std::unique_ptr<Voice>> voices_;
};

}  // namespace hm
