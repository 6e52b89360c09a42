#pragma once
// The intro before a daily trial mission: the region's background, the trial gun turning, its
// name and an invitation to try it, and Play, which starts the mission.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/GunShowcase.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

struct ItemConfig;

class DailyMissionIntro : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/0DailyMissionIntro";
  // While set the pop-up queue opens no delayed pop-up.
  static inline bool isShow = false;

  hm::Ref<hm::UITexture> background;
  hm::Ref<hm::UILabel> lbGunName, lbDescription;
  hm::Ref<hm::SceneObject> content, downloadingIcon, failedIcon, gun3DRoot;
  hm::Ref<hm::Transform> btnBack, mainContent, npc;
  std::string des;
  std::shared_ptr<ItemConfig> itemConfig;
  // The screen's shape; the screen's own by default.
  bool notched = false, narrow = false;

  void Show(std::int32_t region);
  void Hide();
  void OnPlayClick();
  void RefreshGun();
  void UpdateGun3DDisplay();
  void HideAllGun() { guns_.HideAll(); }

  void Awake() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Layout();
  GunShowcase guns_;
  float fade_ = -1.0f;
  bool laidOut_ = false;
  float backX_ = 0.0f;
};

}  // namespace VIrizuzu
