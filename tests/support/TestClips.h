#pragma once
// A constant-level mono WAV written under a content root, for tests that play sounds by path.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/WavReader.h"

namespace hm::test {

inline void WriteTestClip(const std::filesystem::path& root, const std::string& path, float seconds, float level,
                          int sampleRate) {
  PcmData pcm;
  pcm.channels = 1;
  pcm.sampleRate = sampleRate;
  pcm.samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(sampleRate)), level);
  const auto bytes = WriteWav16(pcm);
  const auto file = root / (path + ".wav");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace hm::test
