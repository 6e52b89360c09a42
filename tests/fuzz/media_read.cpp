// Sounds and meshes can come from downloaded bundles: any bytes must give a clean refusal or a
// well-formed result, never a crash or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>

#include "engine/audio/WavReader.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    hm::SetStderrLevel(static_cast<hm::LogLevel>(99));
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0: hm::ReadWav(rest); break;
      case 1: hm::Mesh::ParseBinary(rest); break;
      default:
        hm::Mesh::ParseJson(std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
        break;
    }
  } catch (const std::exception&) {
    // The mesh readers refuse a malformed file by throwing its fault; the loader logs it.
  }
  return 0;
}
