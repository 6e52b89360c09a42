/*
 * Plays clips for scene objects by holding mixer voice ids. Play, PlayDelayed and PlayOneShot
 * first pass Playable, which sees to it that there is a current AudioSystem, and then start voices
 * on its mixer. serial_ records which system issued the ids, and later calls reach the voices
 * through LiveMixer, which gives a mixer only while that system is current. Without one, the
 * setters just store the value for the next start. The listener's volume and pause are
 * process-wide values that AudioSystem::Advance reads.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace hm {
namespace {
struct ListenerState {
  float volume = 1.0f;
  bool pause = false;
};
ListenerState& Listener() {
  static ListenerState state;
  return state;
}
}  // namespace

// Leaves voice_, oneShots_ and serial_ at their defaults, so stopping the copy cannot end the
// original's voices.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_) {}

// Each mixer numbers its voices from 1, so an id from another system could name an unrelated voice
// here; comparing serials rules that out. A source that has not played has serial 0, which matches
// no system.
Mixer* AudioSource::LiveMixer() const {
  AudioSystem* system = AudioSystem::Current();
  return system && system->serial() == serial_ ? &system->mixer() : nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  if (Mixer* m = LiveMixer()) m->Stop(voice_);
  voice_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (Mixer* m = LiveMixer()) {
    m->SetVolume(voice_, volume_);
    for (const OneShot& s : oneShots_) m->SetVolume(s.id, volume_ * s.scale);
  }
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = ClampPitch(pitch);
  if (Mixer* m = LiveMixer()) m->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (Mixer* m = LiveMixer()) m->SetLoop(voice_, loop_);
}

bool AudioSource::Playable(const char* what) const {
  if (!isActiveAndEnabled()) {
    LogWarning(std::string("AudioSource on '") + name() + "': cannot " + what + " while disabled");
    return false;
  }
  if (!AudioSystem::Current()) AudioSystem::Install(*world(), AudioOutput::Silent);
  return true;
}

void AudioSource::Begin(double delay) {
  // Must come before serial_ changes: Stop finds the old voices through it, and with the new
  // serial it would send old ids to the new mixer.
  Stop();
  AudioSystem* system = AudioSystem::Current();
  serial_ = system->serial();
  VoiceParams params;
  params.volume = volume_;
  params.pitch = pitch_;
  params.loop = loop_;
  params.delay = delay;
  voice_ = system->mixer().Play(clip_, params);
}

void AudioSource::Play() {
  if (!Playable("play")) return;
  if (Mixer* m = LiveMixer(); m && m->IsPaused(voice_)) {
    m->SetPaused(voice_, false);
    return;
  }
  Begin(0.0);
}

void AudioSource::PlayDelayed(float delay) {
  // Goes straight to Begin, so a paused voice is restarted, not resumed; a negative, NaN or
  // infinite delay counts as 0.
  if (Playable("play")) Begin(std::isfinite(delay) ? std::max(0.0f, delay) : 0.0);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !Playable("play a one-shot")) return;
  AudioSystem* system = AudioSystem::Current();
  if (system->serial() != serial_) {
    voice_ = 0;
    oneShots_.clear();
    serial_ = system->serial();
  }
  Mixer& m = system->mixer();
  // Forgets one-shots that have run out, so the list does not grow with every shot.
  std::erase_if(oneShots_, [&m](const OneShot& s) { return !m.IsAlive(s.id); });
  const float scale = ClampVolume(volumeScale);
  VoiceParams params;
  params.volume = volume_ * scale;
  params.pitch = pitch_;
  // The scale is kept beside the id so SetVolume can recompute the product: scale 0.5 on a source
  // at 0.8 plays at 0.4, and at 0.2 once the source goes down to 0.4.
  if (const VoiceId id = m.Play(std::move(clip), params)) oneShots_.push_back({id, scale});
}

void AudioSource::Pause() {
  if (Mixer* m = LiveMixer()) m->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (Mixer* m = LiveMixer()) m->SetPaused(voice_, false);
}

void AudioSource::Stop() {
  if (Mixer* m = LiveMixer()) {
    m->Stop(voice_);
    for (const OneShot& s : oneShots_) m->Stop(s.id);
  }
  voice_ = 0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const Mixer* m = LiveMixer();
  // Looks at the voice's own pause only, so this stays true while the listener's pause holds
  // everything.
  return m && m->IsAlive(voice_) && !m->IsPaused(voice_);
}

float AudioSource::time() const {
  const Mixer* m = LiveMixer();
  return m ? static_cast<float>(m->Position(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

// Missing keys and values of the wrong type keep the present setting, as does a clip that cannot
// be loaded. Fields are written without the setters, so a voice already playing is not changed.
void AudioSource::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  if (auto it = props.find("clip"); it != props.end()) {
    if (!it->is_string()) {
      LogError(ctx.source() + ": AudioSource clip must be a content path");
    } else if (auto clip = AudioClip::Load(it->get<std::string>())) {
      clip_ = std::move(clip);
    } else {
      LogWarning(ctx.source() + ": no audio clip at '" + it->get<std::string>() + "'");
    }
  }
  auto number = [&props](const char* key, float fallback) {
    auto it = props.find(key);
    return it != props.end() && it->is_number() ? it->get<float>() : fallback;
  };
  auto flag = [&props](const char* key, bool fallback) {
    auto it = props.find(key);
    return it != props.end() && it->is_boolean() ? it->get<bool>() : fallback;
  };
  volume_ = ClampVolume(number("volume", volume_));
  pitch_ = ClampPitch(number("pitch", pitch_));
  loop_ = flag("loop", loop_);
  playOnAwake = flag("playOnAwake", playOnAwake);
}

float AudioListener::volume() { return Listener().volume; }
void AudioListener::SetVolume(float volume) { Listener().volume = ClampVolume(volume); }
bool AudioListener::pause() { return Listener().pause; }
void AudioListener::SetPause(bool pause) { Listener().pause = pause; }

void RegisterAudioComponents() {
  if (ComponentRegistry::Find("AudioSource")) return;
  ComponentRegistry::Register<AudioSource>("AudioSource");
  ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace hm
