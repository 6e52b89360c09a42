#pragma once
// The root object of the whole run, provided by the system scene (never created on demand). This
// is the start of the class: the subsystems add their fields and operations here, implementing them
// in their own folders.
#include <memory>

#include "game/framework/SingletonMono.h"

namespace hm {
class AssetBundle;
}

namespace VIrizuzu {

class HSystem : public GFramework::SingletonMono<HSystem> {
 public:
  // The control bundle of the CDN once downloaded: searched first by every table look-up.
  std::shared_ptr<hm::AssetBundle> binaryController;
};

}  // namespace VIrizuzu
