#pragma once
// A sound loaded into memory as float samples, the asset kind "audio clip": .wav (PCM or float,
// mono or stereo) or .ogg (Vorbis) under content/, asked for by path without extension
// ("Sounds/Click"). Clips are immutable and shared by every source that plays them.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace hm {

struct PcmData;

class AudioClip final : public Asset {
 public:
  // The clip at a content path: none when missing, none plus an error when it cannot be read.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);
  // A clip of samples made in code (interleaved, 1 or 2 channels); null for bad arguments.
  static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int frequency,
                                                 std::vector<float> samples);
  // Parses .wav or .ogg bytes (by their signature); throws std::runtime_error naming the fault.
  static std::shared_ptr<const AudioClip> FromBytes(std::span<const std::uint8_t> bytes, std::string name);
  // Registers the "audio clip" kind with Resources (Load does it; safe to repeat).
  static void RegisterKind();

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // frames per second
  std::size_t samples() const { return frames_; }  // frames (one sample per channel each)
  float length() const { return frequency_ ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0.0f; }
  const std::vector<float>& data() const { return data_; }

  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

 private:
  std::string name_;
  int channels_;
  int frequency_;
  std::size_t frames_;
  std::vector<float> data_;
};

}  // namespace hm
