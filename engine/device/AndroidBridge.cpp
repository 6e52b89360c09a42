#include "engine/device/AndroidBridge.h"

#include <algorithm>

namespace hm {

AndroidBridge& AndroidBridge::instance() {
  static AndroidBridge* const bridge = new AndroidBridge();
  return *bridge;
}

bool AndroidBridge::IsPackageInstalled(std::string_view packageName) const {
  return std::ranges::find(installed_, packageName) != installed_.end();
}

}  // namespace hm
