/*
 * Gathers machine, kernel, memory and language facts anew on each Get, unless an override is set,
 * which is then returned whole. A system query that fails leaves its fields at their defaults.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace hm {
namespace {

std::optional<DeviceFacts> gOverride;

// The first non-empty variable wins; one that is set but empty counts as unset.
std::string Locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(name); v != nullptr && *v != '\0') return v;
  }
  return {};
}

}  // namespace

std::string DeviceInfo::LanguageFromLocale(const std::string& locale) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kNames = {{
      {"en", "English"}, {"de", "German"}, {"fr", "French"}, {"es", "Spanish"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"},
      {"pl", "Polish"}, {"tr", "Turkish"}, {"nl", "Dutch"}, {"sv", "Swedish"}, {"ar", "Arabic"}, {"cs", "Czech"},
  }};
  // "de_DE.UTF-8" is cut at the first mark to "de". A locale without marks, such as "C", stays
  // whole and ends as "Unknown".
  const std::string code = locale.substr(0, locale.find_first_of("_.@"));
  for (const auto& [c, name] : kNames) {
    if (code == c) return std::string(name);
  }
  return "Unknown";
}

DeviceFacts DeviceInfo::Get() {
  if (gOverride) return *gOverride;
  DeviceFacts facts;
  utsname u{};
  if (uname(&u) == 0) {
    facts.model = std::string(u.machine) + " desktop";
    facts.operatingSystem = std::string(u.sysname) + " " + u.release;
  }
  struct sysinfo s{};
  if (sysinfo(&s) == 0) {
    // totalram counts blocks of mem_unit bytes, so both are multiplied in 64 bits before the
    // division to megabytes.
    facts.memoryMB = static_cast<int>(static_cast<unsigned long long>(s.totalram) * s.mem_unit / (1024ull * 1024ull));
  }
  facts.systemLanguage = LanguageFromLocale(Locale());
  return facts;
}

void DeviceInfo::SetOverride(std::optional<DeviceFacts> facts) { gOverride = std::move(facts); }

}  // namespace hm
