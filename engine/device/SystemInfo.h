#pragma once
// What the device tells about itself: model, memories, processors, the platform's API level and
// the system language. Read from the desktop once; tests and tools install their own values.
#include <cstdint>
#include <string>

namespace hm {

struct SystemInfoValues {
  std::string deviceModel;
  std::int32_t systemMemoryMB = 0;
  std::int32_t graphicsMemoryMB = 0;
  std::int32_t processorCount = 0;
  std::string processorType;  // the processor's description, as the system gives it
  std::int32_t apiLevel = 0;  // the desktop has no platform API level
  std::string language;       // the system language in English ("English", "French", ...)
};

class SystemInfo {
 public:
  // The values in force: the installed ones, else the desktop's (read once).
  static const SystemInfoValues& Current();
  // Replaces the values (tests, tools); Reset goes back to the desktop's.
  static void Install(const SystemInfoValues& values);
  static void Reset();
  // The desktop's own values.
  static SystemInfoValues ReadDesktop();
  // The process's resident memory now, in bytes; -1 where the system does not tell.
  static std::int64_t ResidentBytes();
};

}  // namespace hm
