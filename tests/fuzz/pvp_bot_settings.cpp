// The bot settings "pvpbots" come in a downloaded bundle. Whatever their bytes, the reader either
// refuses them with a reason or gives settings whose ranges and pairs hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/pvp/PvPBot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto settings = VIrizuzu::PvPBotSettings::Parse(text, error);
  if (!settings) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (settings->gearMaps.size() % 2 != 0) std::abort();
  if (!(settings->accuracyMin <= settings->accuracyMax) || !(settings->delayTimeMin <= settings->delayTimeMax)) std::abort();
  for (const auto* profile : {&settings->botStronger, &settings->botWeaker}) {
    if (!*profile) continue;
    for (const auto& rule : (*profile)->gunRules) {
      if (rule.upgradedFrom > rule.upgradedTo) std::abort();
    }
  }
  return 0;
}
