/*
 * Turns .wav and .ogg bytes into clips of interleaved float samples. Load makes sure the kind is
 * registered and then asks Resources for the path; the registered function hands the file's bytes
 * to FromBytes. FromBytes picks the decoder by signature, and both branches finish in Create,
 * which checks channels and rate before the constructor runs. Unreadable bytes end in an
 * exception, while bad arguments to Create give null.
 */
#include "engine/audio/AudioClip.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/assets/Resources.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"

namespace hm {
namespace {

std::shared_ptr<const AudioClip> FromOgg(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) throw std::runtime_error("file too large");
  int channels = 0;
  int rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  // Owns the decoder's malloc'd buffer from here on, so the throws below free it too; for a null
  // buffer no deleter runs.
  std::unique_ptr<short, decltype(&std::free)> hold(decoded, &std::free);
  if (frames < 0 || !decoded) throw std::runtime_error("not a readable Ogg Vorbis stream");
  if (channels < 1 || channels > 2) throw std::runtime_error("unsupported channel count " + std::to_string(channels));
  // frames counts samples per channel, so 1000 stereo frames fill 2000 floats. Dividing by 32768
  // maps -32768 to -1 and 32767 to just under 1.
  std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = decoded[i] / 32768.0f;
  return AudioClip::Create(std::move(name), channels, rate, std::move(samples));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0),
      data_(std::move(samples)) {
  // Drops a trailing partial frame: 5 stereo samples give 2 frames and keep 4 floats, so data_
  // holds exactly frames_ * channels_ values, which the mixer's indexing relies on.
  data_.resize(frames_ * static_cast<std::size_t>(channels_ > 0 ? channels_ : 0));
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                                   std::vector<float> samples) {
  if (channels < 1 || channels > 2 || frequency < 1) return nullptr;
  return std::make_shared<const AudioClip>(std::move(name), channels, frequency, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::span<const std::uint8_t> bytes, std::string name) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return FromOgg(bytes, std::move(name));
  WavResult wav = ReadWav(bytes);
  if (!wav.ok) throw std::runtime_error(wav.error);
  if (!wav.warning.empty()) LogWarning(name + ": " + wav.warning);
  auto clip = Create(std::move(name), wav.pcm.channels, wav.pcm.sampleRate, std::move(wav.pcm.samples));
  if (!clip) throw std::runtime_error("bad clip format");
  return clip;
}

void AudioClip::RegisterKind() {
  if (Resources::FindKind(typeid(AudioClip))) return;
  Resources::RegisterKind<AudioClip>(
      {"audio clip", {".wav", ".ogg"}, [](std::span<const std::uint8_t> bytes, const std::string& source) {
         return std::static_pointer_cast<const Asset>(FromBytes(bytes, source));
       }});
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
  RegisterKind();
  return Resources::Load<AudioClip>(path);
}

}  // namespace hm
