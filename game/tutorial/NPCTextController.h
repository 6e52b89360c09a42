#pragma once
// The guide at the world map's AR portal and her speech bubble. Her first three appearances say
// the fixed lines; after that she lets the player straight into the AR mission two or three times
// and then says one of the random lines. A tap on her opens the AR mission's loadout.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class UILabel;
}

namespace VIrizuzu {

class NPCTextController : public hm::Component {
 public:
  static constexpr std::int32_t BEGIN_RANDOM_TEXTID = 3;
  static constexpr std::array<std::int32_t, 8> textIDs{5555, 5567, 5568, 5569, 5570, 5571, 5572, 5573};
  static constexpr std::int32_t STEP_MIN = 2;
  static constexpr std::int32_t STEP_MAX = 4;
  static inline std::int32_t countStep = 0;
  // Where her AR guide is made from, under the screens' root.
  static constexpr const char* kTemplate = "Prefab/UI/Tutorial/NPCAR";

  hm::Ref<hm::UILabel> uiLabel;

  void Start() override;
  void OnEnable() override;
  // The bubble is tapped.
  void NPC_OnClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Say(std::int32_t textId);
};

// The world map's AR portal shows the AR guide a frame after the tap.
void InstallARGuide();

}  // namespace VIrizuzu
