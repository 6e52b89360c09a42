// Animation tables come with bundles and downloads: a state's type column and a transition's
// condition either parse or fail with AnimationTableError, never anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/zombies/AnimationParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)VIrizuzu::ParseConditionText(text);
  } catch (const VIrizuzu::AnimationTableError&) {
  }
  try {
    const auto column = VIrizuzu::ParseStateTypeColumn(text);
    if (column.type == VIrizuzu::AnimationStateType::Move && column.eventInfos.empty()) __builtin_trap();
  } catch (const VIrizuzu::AnimationTableError&) {
  }
  (void)VIrizuzu::ParsePlayMode(text);
  return 0;
}
