#pragma once
// A RIFF/WAVE reader that refuses what it cannot play instead of trusting the header: PCM 8, 16, 24
// and 32 bit, IEEE float 32 and 64 bit (also in the extensible format), one or two channels.
// Chunk sizes are checked against the bytes at hand; a data chunk that runs past the end of the file
// is cut to what is there (reported through `warning`).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hm {

struct PcmData {
  int channels = 0;    // 1 or 2
  int sampleRate = 0;  // frames per second
  std::vector<float> samples;  // interleaved, -1..1
  std::size_t frameCount() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

struct WavResult {
  bool ok = false;
  PcmData pcm;
  std::string error;    // why the bytes were refused
  std::string warning;  // what was repaired (a cut data chunk)
};

WavResult ReadWav(std::span<const std::uint8_t> bytes);

// A 16-bit PCM WAVE file of the given samples (interleaved, clamped to -1..1); the content tool and
// the tests write clips with it.
std::vector<std::uint8_t> WriteWav16(const PcmData& pcm);

}  // namespace hm
