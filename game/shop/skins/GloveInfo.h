#pragma once
// Read-only glove panels of the live events: the glove detail of the event rank screen and the
// event glove's information dialog of the boss challenge's reward list.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct HandSkinRecord;

class ItemGloveDetail : public hm::Component {
 public:
  hm::Ref<hm::UILabel> glovename, Detail, Hint;
  hm::Ref<hm::UISprite> pic;

  void SetData(const HandSkinRecord& glove);
  void Hide();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class GuiHandSkinInfo : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/GuiHandSkinInfo";
  static constexpr std::int32_t kTextOwned = 100095, kTextNotOwned = 100096;
  hm::Ref<hm::SceneObject> _BaseDialog;
  hm::Ref<hm::UILabel> txtBtnOK, txtTitle, txtDes1, txtDes2, txtGunInfo;
  hm::Ref<hm::UISprite> iconHand;
  bool isLoadDataUI = false;

  // `isHandSkin`: the player owns the live event's glove.
  void Show(bool isHandSkin);
  void UpdateText(bool isHandSkin);
  void Hide();
  void OnBtnOk() { Hide(); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterGloveInfo();

}  // namespace VIrizuzu
