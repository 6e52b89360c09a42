#pragma once
// Owns the mixer and the output. Each frame (OnLateUpdate) it mixes the frame's unscaled time worth
// of samples and hands them to the back end: the SDL audio device, or nowhere (the silent back end,
// used headless and when no device opens). Voices advance the same on both, so clip lengths and
// isPlaying answer the same with or without sound. The silent back end never calls SDL.
//
// The newest live AudioSystem is the current one, which AudioSource and AudioListener use. Given a
// World it adds itself to the frame and takes itself off again when destroyed; it must then end
// before that World (Install arranges that).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/World.h"

namespace hm {

enum class AudioOutput { Device, Silent };

class AudioSystem : public EngineSystem {
 public:
  static constexpr int kSampleRate = 48000;

  // Device: opens the default output; if that fails, logs why and runs silent.
  explicit AudioSystem(AudioOutput output, World* world = nullptr);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();
  // A system owned by an engine host object of `world` ("Audio"): it ends with the World and
  // survives restarts. Sources that play with no system start a silent one this way.
  static AudioSystem& Install(World& world, AudioOutput output);

  Mixer& mixer() { return mixer_; }
  bool silent() const { return !device_; }
  std::string_view backendName() const;  // "SDL device" or "silent"
  // Distinguishes voice ids of different systems (a source keeps the serial it played on).
  std::uint64_t serial() const { return serial_; }

  // A fire-and-forget 2D voice at the listener's volume; 0 when nothing plays.
  VoiceId PlayOneShot(std::shared_ptr<const class AudioClip> clip, float volume = 1.0f, float pitch = 1.0f);

  // Mixes `seconds` of output (OnLateUpdate does it with the frame's unscaled delta).
  void Advance(double seconds);
  void OnLateUpdate(World& world) override;

  // Whether SDL's audio subsystem is running in this process (headless runs keep it off).
  static bool PlatformAudioStarted();

 private:
  class Device;

  AudioSystem* previous_;
  World* world_;
  std::uint64_t serial_;
  Mixer mixer_;
  std::unique_ptr<Device> device_;
  double carry_ = 0.0;  // fraction of an output frame not yet mixed
  std::vector<float> buffer_;
};

}  // namespace hm
