#pragma once
// Asks the country look-up service once at start-up for the player's country code: two ASCII
// letters, anything else is no code. No service set: nothing is asked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/SingletonMono.h"

namespace hm {
class Routine;
class WebRequest;
}  // namespace hm

namespace VIrizuzu {

class AutoDetectCountry : public GFramework::SingletonMono<AutoDetectCountry> {
 public:
  std::string ctCodeDebug;
  std::int32_t maximumWait = 5;
  std::int64_t timeGet = 0;
  bool completedGetCountryCode = false;

  void StartGetCountryCode();
  // The code of a reply text, when it is a JSON object whose "countryCode" is two ASCII letters.
  static std::optional<std::string> CodeOfReply(std::string_view text);

 private:
  hm::Routine GetCountryCode(std::string url, bool resetLang);
};

}  // namespace VIrizuzu
