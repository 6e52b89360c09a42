#include "engine/device/AndroidBridge.h"

#include <algorithm>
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

void AndroidBridge::ShowToast(std::string_view text) {
  toasts_.emplace_back(text);
  LogInfo("toast: " + toasts_.back());
}

}  // namespace hm
