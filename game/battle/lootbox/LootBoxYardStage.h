#pragma once
// A developer stage for the chest scenes played on their own (the launcher's --scene ChestYard or
// ChestOpening): it gives the bare profile some gold and opens the loot-box shop over the chest strip,
// or a box on the opening screen, under the scene's UI root, so the screens can be looked at and
// captured without a world map.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class Transform;
}

namespace VIrizuzu {

class LootBoxYardStage : public hm::Component {
 public:
  hm::Ref<hm::Transform> uiRoot;
  int32_t gold = 120;
  bool openShop = true;
  int32_t openBox = 0;  // a box id rolled and shown on the opening screen; 0 for none

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Start() override;

 private:
  void OpenBox();
};

}  // namespace VIrizuzu
