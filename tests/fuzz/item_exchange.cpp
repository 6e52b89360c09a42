// The item-exchange definition comes from the profile text. Whatever its bytes, the reader logs and
// answers no event or a definition whose virtual ids follow its requirements, and the cache names of
// its picture addresses are plain file names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/events/ItemExchangeData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    hm::SetStderrLevel(static_cast<hm::LogLevel>(99));
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto event = VIrizuzu::ItemExchange::Parse(text);
  if (event) {
    if (event->isActive) std::abort();
    for (std::size_t i = 0; i < event->requireList.size(); ++i) {
      const auto& r = event->requireList[i];
      if (r.vitualIDEventItem != r.idEventItem + static_cast<char>('A' + i)) std::abort();
    }
    for (const std::string* url : {&event->mapIcon, &event->eventItemIcon}) {
      const std::string name = VIrizuzu::ItemExchange::CacheNameFor(*url);
      if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) std::abort();
    }
  }
  VIrizuzu::ItemExchange::IsFetchableAddress(text);
  return 0;
}
