#pragma once
// Which analytics dashboards a tracked event goes to.
#include <cstdint>

namespace GFramework {

class LogWrapper {
 public:
  enum class LogDashboard : int32_t { FACEBOOK = 0, DELTADNA = 1, APPSFLYER = 2, ALL = 3 };

  static constexpr bool IsLogFB(LogDashboard db) {
    return db == LogDashboard::FACEBOOK || db == LogDashboard::ALL;
  }
  static constexpr bool IsLogDeltaDNA(LogDashboard db) {
    return db == LogDashboard::DELTADNA || db == LogDashboard::ALL;
  }
  static void LogTutorial(int32_t /*step*/, LogDashboard /*dashboard*/) {}
};

}  // namespace GFramework
