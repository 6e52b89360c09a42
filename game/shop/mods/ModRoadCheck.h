#pragma once
// A developer check of the mods in a whole run (--mod-check): once the world map is up it opens a
// loot box, opens the mod inventory by the world-ops lobby's mods button, equips one of the box's
// mods from its cell and popup (saved at once), loads the profile back (slots and inventory as they
// were), then reads the equipped mod's strength through the battle's services in a world-ops battle
// and in another; it writes "mod check: passed" or what failed to the log.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace VIrizuzu {

class ModRoadCheck : public hm::Component {
 public:
  void Update() override;

 private:
  void Fail(const std::string& why);
  void Step();
  std::int32_t step_ = 0;
  std::int32_t wait_ = 0;
  bool settled_ = false;
  std::int32_t type_ = 0;
  std::int32_t rewards_ = 0;
  std::int32_t polls_ = 0;
  float expected_ = 0;
};

}  // namespace VIrizuzu
