#pragma once
// Error reports. On a desktop they go to the log; uncaught exceptions end the game as fatal reports.
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class CrashReporter {
 public:
  struct Report {
    std::string message;
    bool fatal = false;
  };

  static CrashReporter& instance();

  // Reports uncaught exceptions as fatal before the process ends.
  void InstallTerminateHandler();
  void Record(std::string_view message, bool fatal = false);
  const std::vector<Report>& reports() const { return reports_; }
  void Clear() { reports_.clear(); }

 private:
  CrashReporter() = default;
  std::vector<Report> reports_;
};

}  // namespace hm
