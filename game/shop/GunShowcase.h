#pragma once
// Display copies of guns under one root, as the shop and the trial intro show them turning: a copy
// is made once per gun, in the gun's material, and kept for later shows.
#include <cstdint>
#include <map>

#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

struct ItemConfig;

class GunShowcase {
 public:
  // Loads the gun's picture and models into the shared caches; false when either is missing.
  static bool Prepare(const ItemConfig& row);
  // Shows the gun's copy under `root` (made on first use); false without a display model.
  bool Show(const ItemConfig& row, hm::SceneObject& root);
  void HideAll();
  // A copy of the gun was made and still exists.
  bool Has(std::int32_t gunId) const;

 private:
  std::map<std::int32_t, hm::Ref<hm::SceneObject>> made_;
};

}  // namespace VIrizuzu
