#pragma once
// The dialog that asks the player to log in to the social network. Nothing asks for it in this
// build: the network's service is absent, so IsShowRemindFB is always false.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class GuiManager;

class RemindLoginSocial : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/RemindLoginSocial";
  static constexpr std::int32_t kTextDesc1 = 5460, kTextDesc2 = 5461, kTextTitle = 5462;
  static constexpr int kTitleSizeVN = 30, kTitleSize = 40;

  hm::Ref<hm::SceneObject> _BaseDialog, logoFB, popup, npcGirl;
  hm::Ref<hm::UILabel> LabelTittle, LabelYes, LabelNo, LabelDesc1, LabelDesc2;

  static bool IsShowRemindFB() { return false; }
  // The dialog, drawn hidden and worded on first use; none without its template.
  static RemindLoginSocial* Open(GuiManager& gui);

  void Show();
  void hide();
  void OnBtnYes() { hide(); }
  void OnBtnNo() { hide(); }

  // The button texts in the player's language, the descriptions and the title.
  void Prepare();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();
};

}  // namespace VIrizuzu
