#pragma once
// The loadout's glove chooser: the glove table's rows as pages (owned: id 0 or in `listHandSkin`),
// the worn one (`curHandSkin`) shown first, and Use, which wears the shown glove and saves at once.
// Gloves are only ever granted elsewhere: the get button stays disabled.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/config/ConfigSkin.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UIAtlas;
class UIButton;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ControlGloveSkin : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> Container, OriginalSkin;
  hm::Ref<hm::UILabel> Name;
  hm::Ref<hm::UISprite> Pic;
  hm::Ref<hm::SceneObject> Pic_Effect, errorObj, downloadingStatus, Dots, Dot_Original, Dot_HL;
  hm::Ref<hm::UILabel> Hint, Detail;
  hm::Ref<hm::UIButton> Btn_Use, Btn_Get, Btn_Del_Cheat, Btn_Get_Cheat;
  std::vector<std::shared_ptr<HandSkinRecord>> lsGloveSkinRecord;
  std::shared_ptr<HandSkinRecord> curHandSkinRecord;
  std::int32_t curGloveIndex = 0;
  std::string currentSkindownloading;

  void InitToShow() { LoadAllSkin(); }
  void LoadAllSkin();
  void SetSkinInfo(const HandSkinRecord& glove);
  void RefreshButtons(const HandSkinRecord& glove);
  void BtnPrev_OnClick();
  void BtnNext_OnClick();
  void OnDrag(hm::Vector2 delta);
  void OnDragReleased(float dx);
  void BtnUse_OnClick();
  void BtnGet_OnClick();
  void BtnDel_Cheat_OnClick();
  void BtnGet_Cheat_OnClick();
  // The chooser's own close: back to the loadout.
  void OnCloseClick();
  static bool CompareIndexInShop(const HandSkinRecord& a, const HandSkinRecord& b);
  static bool IsOwned(std::int32_t handID);
  std::int32_t PageCount() const { return static_cast<std::int32_t>(lsGloveSkinRecord.size()); }

  void Update() override;
  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void ShowPage(std::int32_t page);
  hm::Vector2 lastDrag_{};
  std::shared_ptr<const hm::UIAtlas> picAtlas_;
};

// The chooser over the loadout, made once under the screen manager and kept.
class GloveSkinController : public GuiController {
 public:
  hm::Ref<ControlGloveSkin> screen;
  GloveSkinController() {
    PrefabPath = "Prefab/UI/GuiManager/_UICamera/";
    PrefabName = "GloveSkin";
    autoDeactiveOnLoadMap = true;
  }
  hm::SceneObject* Init() override;
  // Fills and shows the chooser; false without the screen manager or the template.
  static bool ShowChooser();
  static void HideChooser();
  static GloveSkinController* Get();
};

void RegisterGloveScreens();

}  // namespace VIrizuzu
