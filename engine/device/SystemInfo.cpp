/*
 * Supplies device facts from /proc, the environment and the standard library. Current fills a
 * shared slot on first use and returns it until Install replaces the values or Reset empties the
 * slot, after which the desktop is read again. ResidentBytes stands apart and measures on each
 * call.
 */
#include "engine/device/SystemInfo.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <unistd.h>

namespace hm {

namespace {

std::optional<SystemInfoValues>& Installed() {
  static std::optional<SystemInfoValues> values;
  return values;
}

// The value of the first "key : value" line of /proc/cpuinfo or /proc/meminfo that starts with `key`.
std::string ProcField(const char* path, std::string_view key) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with(key)) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Skips the padding, so "MemTotal:   16384 kB" gives "16384 kB"; a line with nothing after the
    // colon gives an empty string.
    const std::size_t start = line.find_first_not_of(" \t", colon + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

std::string LanguageFromLocale() {
  const char* lang = std::getenv("LANG");
  // "fr_FR.UTF-8" becomes "fr". An unset LANG or a code not in the table ends as English.
  const std::string code = lang ? std::string(lang).substr(0, 2) : std::string();
  static constexpr std::pair<const char*, const char*> kNames[] = {
      {"en", "English"}, {"fr", "French"},  {"de", "German"},   {"es", "Spanish"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"ru", "Russian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"},
      {"vi", "Vietnamese"}, {"th", "Thai"},  {"id", "Indonesian"}, {"tr", "Turkish"}, {"ar", "Arabic"}};
  for (const auto& [c, name] : kNames) {
    if (code == c) return name;
  }
  return "English";
}

}  // namespace

SystemInfoValues SystemInfo::ReadDesktop() {
  SystemInfoValues v;
  v.deviceModel = "Linux desktop";
  const std::string memKB = ProcField("/proc/meminfo", "MemTotal");
  // atoll stops at the " kB" suffix, so "16384 kB" gives 16 MB. A missing field is an empty string
  // and gives 0.
  v.systemMemoryMB = static_cast<std::int32_t>(std::atoll(memKB.c_str()) / 1024);
  v.graphicsMemoryMB = 1024;  // no portable query without a GL context
  // The standard library may answer 0 when the count is not known.
  v.processorCount = static_cast<std::int32_t>(std::thread::hardware_concurrency());
  v.processorType = ProcField("/proc/cpuinfo", "model name");
  v.language = LanguageFromLocale();
  return v;
}

const SystemInfoValues& SystemInfo::Current() {
  if (!Installed()) Installed() = ReadDesktop();
  // The reference goes to the shared slot: Install changes what it shows, and Reset ends its use.
  return *Installed();
}

void SystemInfo::Install(const SystemInfoValues& values) { Installed() = values; }
void SystemInfo::Reset() { Installed().reset(); }

std::int64_t SystemInfo::ResidentBytes() {
  // statm: total and resident size, in pages.
  std::ifstream in("/proc/self/statm");
  std::int64_t size = 0, residentPages = 0;
  if (!(in >> size >> residentPages)) return -1;
  const long page = sysconf(_SC_PAGESIZE);
  // For example, 5000 pages of 4096 bytes are 20,480,000 bytes.
  return page > 0 ? residentPages * page : -1;
}

}  // namespace hm
