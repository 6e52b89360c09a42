#pragma once
// What the game asks of the phone's operating system. A desktop has no installed Android packages;
// tests and the headless runner set the list they want the game to see. Toasts are recorded.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class AndroidBridge {
 public:
  static AndroidBridge& instance();

  // The package names the device reports as installed, in its order; empty on a desktop.
  const std::vector<std::string>& InstalledPackages() const { return installed_; }
  void SetInstalledPackages(std::vector<std::string> packages) { installed_ = std::move(packages); }
  bool IsPackageInstalled(std::string_view packageName) const;

  // A short system message over the game; a desktop logs and records it.
  void ShowToast(std::string_view text);
  const std::vector<std::string>& toasts() const { return toasts_; }
  void ClearToasts() { toasts_.clear(); }

  // The memory the system can still give, in bytes; none when it cannot tell. A desktop reads
  // /proc/meminfo; tests set a value (none puts the system's back).
  std::optional<std::int64_t> AvailableMemoryBytes() const;
  void SetAvailableMemoryBytes(std::optional<std::int64_t> bytes) { availableMemory_ = bytes; }

 private:
  AndroidBridge() = default;
  std::vector<std::string> installed_;
  std::vector<std::string> toasts_;
  std::optional<std::int64_t> availableMemory_;
};

}  // namespace hm
