#pragma once
// A gun card of the lists that name required guns (the world-ops gun list): layout 1 shows the
// gun's picture and name, layout 2 adds its unlock region and its damage bare and fully upgraded.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

struct ItemConfig;

class RequiredGunItem : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> Type1, Type2;
  hm::Ref<hm::UITexture> gunImage1, gunImage2;
  hm::Ref<hm::UILabel> gunName1, gunName2, gunRegion2, minDamage2, maxDamage2;
  std::function<void()> actionOnClick;

  // Type 1 or 2; a name without a weapon row leaves both layouts hidden.
  void SetUp(int32_t type, const std::string& picName, std::function<void()> action);
  static void SetGeneralInfo(const ItemConfig& row, hm::UITexture* picture, hm::UILabel* name);
  void OnClick();

  static void Register();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
};

}  // namespace VIrizuzu
