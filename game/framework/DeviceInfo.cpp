/*
 * Sorts the device into a form factor and a performance level from its screen size, density,
 * processor, memory and model. The shared instance reads those values on its first call and the
 * constructor does all the sorting, so a later change of screen size does not reach it. The
 * performance test and the resolution helper are static and work on whatever values they are
 * given.
 */
#include "game/framework/DeviceInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/device/SystemInfo.h"
#include "engine/input/Screen.h"

namespace VIrizuzu {

namespace {

constexpr float kTabletInches = 6.0f;
constexpr float kFallbackDpi = 300.0f;
constexpr float kMinAspect = 1.6f;

// The whole number right after the first "rev" (blanks skipped), only when a blank follows it.
bool ReadRevision(const std::string& text, int& revision) {
  // Only the first match is tried: "rev 4 (v7l)" gives 4, while "rev 4" at the very end of the
  // text fails for lack of a closing blank.
  const std::size_t at = text.find("rev");
  if (at == std::string::npos) return false;
  const std::size_t start = text.find_first_not_of(' ', at + 3);
  if (start == std::string::npos) return false;
  const std::size_t end = text.find(' ', start);
  if (end == std::string::npos) return false;
  const char* first = text.data() + start;
  const char* last = text.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, revision);
  // The whole word must be a number: "4a" fails, yet may already have written 4, so callers use
  // the revision only on true.
  return ec == std::errc() && ptr == last;
}

}  // namespace

DeviceInfo& DeviceInfo::instance() {
  static DeviceInfo info(hm::SystemInfo::Current(), hm::Screen::width(), hm::Screen::height(), hm::Screen::dpi());
  return info;
}

DeviceInfo::DeviceInfo(const hm::SystemInfoValues& system, int screenWidth, int screenHeight, float screenDpi)
    : deviceModel(system.deviceModel) {
  // Height alone decides: 499 is small, 500 medium and 900 large, until the tablet test below
  // overrides it.
  formFactor = screenHeight < 500 ? FormFactor::small : screenHeight < 900 ? FormFactor::medium : FormFactor::large;
  const float d = screenDpi > 0 ? screenDpi : 0;
  if (d > 0) {
    const float w = static_cast<float>(screenWidth) / d;
    const float h = static_cast<float>(screenHeight) / d;
    // The diagonal in inches: 1920 x 1080 at 400 dpi is 4.8 by 2.7, about 5.5, so not a tablet.
    isTablet_ = std::sqrt(w * w + h * h) >= kTabletInches;
  } else {
    isTablet_ = std::hypot(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) >= kTabletInches;
  }
  if (isTablet_) formFactor = FormFactor::tablet;
  isHighres = screenHeight > 499 && screenWidth > 320;
  dpi = screenDpi > 0 ? screenDpi : kFallbackDpi;
  if (isDeviceLowPerformance(system)) {
    performanceLevel = PerformanceLevel::Low;
    hm::LogInfo("Using low profile");
  }
  if (screenHeight <= 480) hm::LogInfo("Low resolution using half texture size");
  hm::LogInfo("screen " + std::to_string(screenWidth) + " x " + std::to_string(screenHeight));
}

bool DeviceInfo::isDeviceLowPerformance(const hm::SystemInfoValues& system) {
  // Checked first, so a listed model counts as low however many processors it has.
  if (std::find(lowDeviceList.begin(), lowDeviceList.end(), system.deviceModel) != lowDeviceList.end()) return true;
  if (system.processorCount > 3) return false;
  int revision = 0;
  if (!ReadRevision(system.processorType, revision)) return true;
  // With two or three processors, all limits must hold: revision 6, 250 MB of graphics memory and
  // 512 MB of system memory at least. One processor is always low.
  return !(revision > 5 && system.graphicsMemoryMB > 249 && system.systemMemoryMB > 511 && system.processorCount > 1);
}

DeviceInfo::Size DeviceInfo::FixedResolution(int width, int height) {
  if (height <= 0 || static_cast<float>(width) / static_cast<float>(height) >= kMinAspect) return {width, height};
  // Width is kept and height shrinks: 1000 x 800 has aspect 1.25 and becomes 1000 x 625.
  return {width, static_cast<int>(static_cast<float>(width) / kMinAspect)};
}

}  // namespace VIrizuzu
