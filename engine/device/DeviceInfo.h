#pragma once
// Facts about the device the game reports and adapts to. On a desktop: the machine's name and
// kernel, its memory and the language of the environment; tests and headless runs override them.
#include <optional>
#include <string>

namespace hm {

struct DeviceFacts {
  std::string model;            // "x86_64 desktop"
  std::string operatingSystem;  // "Linux 6.1.0"
  int memoryMB = 0;
  std::string systemLanguage;   // English name, "English"; "Unknown" when not known
};

class DeviceInfo {
 public:
  static DeviceFacts Get();
  static void SetOverride(std::optional<DeviceFacts> facts);
  // The language name for an environment locale such as "de_DE.UTF-8".
  static std::string LanguageFromLocale(const std::string& locale);
};

}  // namespace hm
