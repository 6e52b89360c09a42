/*
 * Runs the mixer by game time and passes the result to SDL's queue, or nowhere when there is no
 * device. A new system becomes the current one and remembers the one it replaced, to put it back
 * when it ends. OnLateUpdate calls Advance, which turns the frame's seconds into whole output
 * frames, copies the listener's volume and pause into the mixer, mixes, and submits the buffer to
 * the Device.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace hm {
namespace {
AudioSystem* g_current = nullptr;
// Starts at 1 because an AudioSource that has not played holds serial 0.
std::uint64_t g_nextSerial = 1;
}  // namespace

// The SDL output, fed from the main thread through SDL's queue: no callback thread touches the
// mixer. The queue is kept near a target fill, padded with silence after a stall and trimmed
// (frames dropped, never delayed) when it runs too far ahead.
class AudioSystem::Device {
 public:
  static std::unique_ptr<Device> Open(int rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogWarning(std::string("audio: SDL audio unavailable (") + SDL_GetError() + "); using the silent back end");
      return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // Allowing no changes (the last 0) makes SDL convert to the hardware's format itself, so
    // Submit can count on stereo floats at this rate.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
      LogWarning(std::string("audio: no output device (") + SDL_GetError() + "); using the silent back end");
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    // SDL opens devices paused; without this the queue would not drain.
    SDL_PauseAudioDevice(id, 0);
    LogInfo(std::string("audio: SDL device '") + SDL_GetCurrentAudioDriver() + "' at " + std::to_string(rate) + " Hz");
    return std::unique_ptr<Device>(new Device(id));
  }
  ~Device() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  void Submit(const std::vector<float>& stereo, std::size_t frames) {
    constexpr std::size_t kFrameBytes = 2 * sizeof(float);
    const std::size_t queued = SDL_GetQueuedAudioSize(id_) / kFrameBytes;
    // More than 8192 frames are waiting, about 171 ms at 48 kHz, so this batch is dropped to keep
    // sound from lagging further behind the game.
    if (queued > 4 * kTargetFrames) return;
    if (queued < frames) {
      // With 500 frames queued and 800 coming, 1548 frames of silence go in first, bringing the
      // fill to 2048 before the batch; a fill already at 2048 or more adds none.
      silence_.assign(2 * (kTargetFrames - std::min(queued, kTargetFrames)), 0.0f);
      SDL_QueueAudio(id_, silence_.data(), static_cast<Uint32>(silence_.size() * sizeof(float)));
    }
    SDL_QueueAudio(id_, stereo.data(), static_cast<Uint32>(frames * kFrameBytes));
  }

 private:
  static constexpr std::size_t kTargetFrames = 2048;
  explicit Device(SDL_AudioDeviceID id) : id_(id) {}
  SDL_AudioDeviceID id_;
  std::vector<float> silence_;
};

AudioSystem::AudioSystem(AudioOutput output, World* world)
    : previous_(g_current), world_(world), serial_(g_nextSerial++), mixer_(kSampleRate) {
  RegisterAudioComponents();
  if (output == AudioOutput::Device) device_ = Device::Open(kSampleRate);
  if (!device_) LogInfo("audio: silent back end");
  g_current = this;
  if (world_) world_->AddSystem(this);
}

AudioSystem::~AudioSystem() {
  if (world_) world_->RemoveSystem(this);
  if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() { return g_current; }

namespace {
// Keeps an AudioSystem for exactly as long as its World's engine host object lives.
class AudioHost : public Component {
 public:
  std::unique_ptr<AudioSystem> system;
  void OnDestroy() override { system.reset(); }
};
}  // namespace

AudioSystem& AudioSystem::Install(World& world, AudioOutput output) {
  SceneObject* host = world.CreateEngineHost("Audio");
  auto* holder = host->AddComponent<AudioHost>();
  holder->system = std::make_unique<AudioSystem>(output, &world);
  return *holder->system;
}

std::string_view AudioSystem::backendName() const { return device_ ? "SDL device" : "silent"; }

VoiceId AudioSystem::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
  VoiceParams params;
  params.volume = volume;
  params.pitch = pitch;
  return mixer_.Play(std::move(clip), params);
}

void AudioSystem::Advance(double seconds) {
  // Written as a negation so that NaN is rejected along with zero and negative time.
  if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
  const double exact = seconds * mixer_.sampleRate() + carry_;
  const double whole = std::floor(exact);
  // 0.0101 s is 484.8 frames: 484 are mixed and 0.8 is carried, so the next such step comes to
  // 485.6 and mixes 485. Without the carry, sound would fall behind game time.
  carry_ = exact - whole;
  const auto frames = static_cast<std::size_t>(whole);
  mixer_.SetMasterVolume(AudioListener::volume());
  mixer_.SetPaused(AudioListener::pause());
  if (device_) {
    buffer_.resize(2 * frames);
    mixer_.Mix(buffer_, frames);
    device_->Submit(buffer_, frames);
  } else {
    mixer_.Mix({}, frames);
  }
}

void AudioSystem::OnLateUpdate(World& world) { Advance(world.timeState().unscaledDeltaTime); }

bool AudioSystem::PlatformAudioStarted() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

}  // namespace hm
