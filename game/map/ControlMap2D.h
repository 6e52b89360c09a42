#pragma once
// The world map, the lobby between battles. It lives for the whole run and stays subscribed to the
// profile's experience in battle scenes too, so its level-up rule is where every level rises.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/map/MapLevelUp.h"

namespace hm {
class UISprite;
class World;
}  // namespace hm

namespace VIrizuzu {

class ControlMap2D : public hm::Component {
 public:
  // Experience progress within the level (a filled sprite); may be unset.
  hm::Ref<hm::UISprite> levelProgressBar_FG;
  // The bar's last fill, also without a sprite.
  float levelProgress = 0.0f;

  // The map of the run: the existing one, else a new one kept across scenes.
  static ControlMap2D* Create(hm::World& world);
  static ControlMap2D* Existing();

  // Once a run: subscribes to the profile.
  void Init();
  void XPChange();
  void UpdateLevelProgessBar(float param);

  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowProgress(float fill);
  MapLevelUp levelUp_;
  bool init_ = false;
};

}  // namespace VIrizuzu
