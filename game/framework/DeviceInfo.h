#pragma once
// The device's class: form factor, resolution and performance level, read once from the system.
#include <string>
#include <vector>

namespace hm {
struct SystemInfoValues;
}

namespace VIrizuzu {

class DeviceInfo {
 public:
  enum class FormFactor { tablet = 0, small = 1, medium = 2, large = 3 };
  enum class PerformanceLevel { Low = 0, Medium = 1, High = 2 };

  static DeviceInfo& instance();

  std::string deviceModel;
  float dpi = 300;
  FormFactor formFactor = FormFactor::large;
  bool isHighres = true;
  PerformanceLevel performanceLevel = PerformanceLevel::High;
  static inline const std::vector<std::string> lowDeviceList = {"asus ASUS_T00I"};

  // Builds the classification from the system's values and the screen.
  DeviceInfo(const hm::SystemInfoValues& system, int screenWidth, int screenHeight, float screenDpi);

  bool isTablet() const { return isTablet_; }
  // Whether the system's values make a low-performance device (a processor description whose
  // revision cannot be read counts as low).
  static bool isDeviceLowPerformance(const hm::SystemInfoValues& system);
  // The resolution that keeps the aspect at 1.6 or above: (width, width / 1.6) below it.
  struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
  };
  static Size FixedResolution(int width, int height);

 private:
  bool isTablet_ = false;
};

}  // namespace VIrizuzu
