#pragma once
// One equipped mod's icon in a world-ops battle's HUD, on its kind's backdrop; it pulses for a
// second each time the mod takes effect.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct ModRecord;

class ModItemInBattle : public hm::Component {
 public:
  static constexpr float kEffectSeconds = 1.0f;
  hm::Ref<hm::UISprite> BG, icon, effect;
  bool tweeneffect = false, tweenscaleEffect = false;  // the pulse's alpha and scale run
  float timestopeffect = 0.0f;

  void SetData(const ModRecord& row);
  void PlayEffect();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;

 private:
  void StopEffect();
};

}  // namespace VIrizuzu
