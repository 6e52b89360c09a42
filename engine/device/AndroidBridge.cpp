/*
 * Emulates the phone's system services with lists and values the caller sets, and falls back to
 * the system's own memory figure when none is set.
 */
#include "engine/device/AndroidBridge.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace hm {

AndroidBridge& AndroidBridge::instance() {
  static AndroidBridge* const bridge = new AndroidBridge();
  return *bridge;
}

bool AndroidBridge::IsPackageInstalled(std::string_view packageName) const {
  return std::ranges::find(installed_, packageName) != installed_.end();
}

std::optional<std::int64_t> AndroidBridge::AvailableMemoryBytes() const {
  if (availableMemory_) return availableMemory_;
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    std::string key;
    std::int64_t kilobytes = 0;
    // Lines without a number after the key fail to parse and are skipped. The figure is in
    // kilobytes: 2048 returns 2097152.
    if (fields >> key >> kilobytes && key == "MemAvailable:") return kilobytes * 1024;
  }
  return std::nullopt;
}

void AndroidBridge::ShowToast(std::string_view text) {
  toasts_.emplace_back(text);
  LogInfo("toast: " + toasts_.back());
}

}  // namespace hm
