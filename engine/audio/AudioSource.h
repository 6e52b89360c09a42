#pragma once
// A sound player on a scene object: plays its clip (2D, at its volume and pitch, looping or once)
// on the current AudioSystem; with none yet, the first play installs a silent one on its World.
//   Play()            starts the clip from the beginning (restarts it if playing; resumes it if paused)
//   PlayDelayed(s)    the same, after s seconds of silence (isPlaying() is true while waiting)
//   PlayOneShot(c, v) an extra overlapping voice of clip c at volume * v; Stop() ends it too
//   Pause / UnPause   hold and resume the clip where it is
//   Stop              ends the clip and every one-shot
// Changing volume, pitch or loop affects the clip that is playing; changing the clip stops it.
// A disabled source does not play (a warning says so); disabling a source stops it, and enabling
// one with playOnAwake and a clip starts it.
//
// Template properties: "clip" (content path), "volume", "pitch", "loop", "playOnAwake".
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace hm {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // settings only; the copy is silent

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);    // clamped to 0..3
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool playOnAwake = true;

  void Play();
  void PlayDelayed(float delay);
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();

  // The clip is playing or waiting out its delay (not paused, not ended).
  bool isPlaying() const;
  // Seconds into the clip; 0 when it does not play.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  struct OneShot {
    VoiceId id;
    float scale;
  };
  Mixer* LiveMixer() const;  // the mixer our voices belong to, or null when it is gone
  bool Playable(const char* what) const;
  void Begin(double delay);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
  std::uint64_t serial_ = 0;  // the AudioSystem our voices live on
};

// The listener's global settings: volume scales everything, pause holds everything.
class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float volume);  // clamped to 0..1
  static bool pause();
  static void SetPause(bool pause);
};

// Registers AudioSource and AudioListener for templates (the AudioSystem does it; safe to repeat).
void RegisterAudioComponents();

}  // namespace hm
