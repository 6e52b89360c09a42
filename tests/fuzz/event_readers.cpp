// The live event's definitions arrive in downloaded bundles: "eventConfigs", "eventAffectResource"
// and the mini-event JSON. Whatever their bytes, the readers log and keep going, and every effect
// path they keep is a plain resource name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/online/BundleUtil.h"
#include "game/online/NetworkInfos.h"

// What the readers reach outside themselves; the fuzzer hands them no bundles or stores.
namespace VIrizuzu {
void LazyEventController::ReInitAllStaticVariables() {}
void LazyEventController::ComputeKeys() {}
void BundleUtil::LoadSkinConfig(bool) {}
void BundleUtil::LoadResourceString(ConfigManager*) {}
}  // namespace VIrizuzu
const NetworkInfos& NetworkInfos::Instance() {
  static const NetworkInfos infos;
  return infos;
}
namespace hm {
std::optional<std::string> AssetBundle::LoadText(std::string_view) { return std::nullopt; }
std::optional<std::string> Resources::LoadText(std::string_view) { return std::nullopt; }
PrefsStore& Prefs::Current() { std::abort(); }
}  // namespace hm

namespace {

using VIrizuzu::EventStatics;

// No absolute path and no ".." segment.
void RequirePlain(const EventStatics::SkinTexts& map) {
  for (const auto& [gun, texts] : map) {
    for (const std::string& path : texts) {
      if (!path.empty() && (path.front() == '/' || path.front() == '\\')) std::abort();
      std::size_t start = 0;
      while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
        if (path.compare(start, end - start, "..") == 0) std::abort();
        start = end + 1;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    hm::SetStderrLevel(static_cast<hm::LogLevel>(99));
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0: EventStatics::LoadConfigText(text); break;
    case 1:
      EventStatics::DoLoadAffectResourceConfig(text);
      RequirePlain(EventStatics::BodyEffectInfo);
      RequirePlain(EventStatics::BulletEffectInfo);
      RequirePlain(EventStatics::SoundBreakerLightInfo);
      break;
    case 2: {
      const auto doc = nlohmann::json::parse(text, nullptr, false);
      if (!doc.is_discarded()) EventStatics::LoadMonkeyEventConfig(doc);
      break;
    }
    default:
      (void)EventStatics::FilterStringByMyRule(text);
      (void)EventStatics::ParseEventTime(text);
      (void)EventStatics::GetFloat(text);
      break;
  }
  return 0;
}
