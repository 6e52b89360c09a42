// Fuzzes the readers of the start-up's outside texts: the server date, the stored update signal, the
// tracking switch, the common configuration record. Outside input never crashes; a date read is a
// real calendar date, and a signal read writes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "game/shell/StartupTexts.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using namespace VIrizuzu::StartupTexts;
  if (const auto ticks = ParseServerDate(text)) Require(*ticks >= 0 && *ticks <= hm::kMaxTicks);
  if (const auto signal = ParseUpdateSignal(text)) {
    const std::string again = std::to_string(signal->newest) + ";" + std::to_string(signal->action);
    const auto reread = ParseUpdateSignal(again);
    Require(reread && reread->newest == signal->newest && reread->action == signal->action);
  }
  if (const auto tracking = ParseTrackingSwitch(text)) Require(tracking->countries && !tracking->countries->empty());
  for (std::size_t platform = 0; platform < 3; ++platform) (void)ParseCommonConfig(text, platform);
  (void)LoadingTipIndex(static_cast<float>(size) * 0.37f, size % 7);
  return 0;
}
