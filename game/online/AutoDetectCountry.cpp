/*
 * Looks up the player's country over the network and stores the code on the system object.
 * StartGetCountryCode resets the state and starts a routine, which polls the request once a frame
 * and then applies the reply. Both the early exit and the routine's end set
 * completedGetCountryCode, whatever the outcome, so the flag means finished and not found.
 */
#include "game/online/AutoDetectCountry.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "game/online/NetworkInfos.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// The clock's ticks are 100 nanoseconds long, 10000 to a millisecond: 25000 ticks give 2, the rest
// being cut off.
std::int64_t NowMilliseconds() { return hm::Clock::LocalTicks() / 10000; }

}  // namespace

void AutoDetectCountry::StartGetCountryCode() {
  HSystem* sys = HSystem::instance();
  const std::string profileCode = sys ? sys->userData.countryCode : std::string();
  hm::LogInfo("AutoDetectCountry Start " + profileCode);
  timeGet = NowMilliseconds();
  completedGetCountryCode = false;
  ctCodeDebug = profileCode;
  if (!profileCode.empty()) hm::LogInfo("countryCode [" + profileCode + "]");
  const std::string url = NetworkInfos::Instance().COUNTRY_CODE_URL;
  // The routine dereferences the net system without a check of its own, so it must not be started
  // without one.
  if (url.empty() || !hm::NetSystem::Current()) {
    hm::LogInfo("country look-up: no service is set; nothing asked");
    completedGetCountryCode = true;
    return;
  }
  // The language may be reset only when the profile had no country code at the start; a known code
  // keeps the current language.
  StartRoutine(GetCountryCode(url, profileCode.empty()));
}

// The address is taken by value: the routine lives on across frames, after the caller's string is
// gone.
hm::Routine AutoDetectCountry::GetCountryCode(std::string url, bool resetLang) {
  auto request = hm::WebRequest::Get(std::move(url));
  request->Send(*hm::NetSystem::Current());
  // No time limit of its own: the transport's limits end a request that hangs.
  while (!request->isDone()) co_await hm::NextFrame{};
  HSystem* sys = HSystem::instance();
  if (!request->succeeded()) {
    hm::LogWarning("country look-up: " + request->error());
  } else if (const auto code = CodeOfReply(request->text()); code && sys) {
    sys->countryAutoDetect = *code;
    sys->isAutoCountry = true;
    const GameState state = sys->gameCurState();
    // The language is reset only in states ordered before map loading, or during the CDN download;
    // a late answer in another state still stores the code but leaves the language alone.
    if (resetLang && (static_cast<int>(state) < static_cast<int>(GameState::GAME_STATE_LOADING_MAP) ||
                      state == GameState::GAME_STATE_DOWNLOAD_CDN)) {
      sys->ResetLang(timeGet);
    }
  } else {
    hm::LogWarning("country look-up: the reply holds no country code");
  }
  const std::string profileCode = sys ? sys->userData.countryCode : std::string();
  ctCodeDebug = "countryCode [" + profileCode + "]";
  hm::LogInfo("Detect country code end OK: " + profileCode + "|" + (sys ? sys->countryAutoDetect : std::string()));
  // Set last, so that whoever sees the flag also finds the code and the debug text in place.
  completedGetCountryCode = true;
}

}  // namespace VIrizuzu
