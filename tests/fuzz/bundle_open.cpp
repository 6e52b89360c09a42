// Arbitrary bytes opened as an asset bundle, then every asset read in every way.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto bundle = hm::AssetBundle::OpenBytes(hm::Bytes(data, data + size), "fuzz");
  if (!bundle) return 0;
  for (const auto& name : bundle->AssetNames()) {
    if (!bundle->Contains(name)) __builtin_trap();
    (void)bundle->LoadBytes(name);
    (void)bundle->LoadText(name);
    (void)bundle->LoadJson(name);
  }
  return 0;
}
