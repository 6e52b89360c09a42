#pragma once
// The weapon shop screen: every gun of the weapon table in three tabs (handgun, rifle, shotgun) of
// scrolling cells, the selected gun's info panel, the part-upgrade panel, the equip dialog with its
// two slots and the one-time pocket-of-gold offer. Opened only through the two ShowShop forms; it
// subscribes to no profile event, so whoever changes guns while it may be up refreshes it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/map/entry/BattleRequirement.h"
#include "game/profile/InfoGun.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class PositionTween;
class SceneObject;
class Transform;
class UILabel;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

struct ItemConfig;
class ControlInfoItemShop;
class ControlItemUpgrade;
class ControlShop;
class GuiManager;

// One gun cell.
class ControlItemShop : public hm::Component {
 public:
  std::shared_ptr<ItemConfig> itemConfig;
  hm::Ref<ControlShop> controlShop;
  hm::Ref<hm::UILabel> gunName;
  hm::Ref<hm::UITexture> pic, sp;
  hm::Ref<hm::SceneObject> waitingObj, errorObj, downloadIcon, goLockIcon, spOnwer, spEquipped, obSale, arrivedNotice,
      recommendNotice;

  void SetDataView(std::shared_ptr<ItemConfig> row, ControlShop& shop);
  void Refresh();
  void OnClick();
  void ComputeIphoneX();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// One equipped slot of the equip dialog.
class ControlItemEquiped : public hm::Component {
 public:
  hm::Ref<hm::UILabel> name;
  hm::Ref<hm::UITexture> pic;
  std::int32_t indexEquip = 0;
  hm::Ref<ControlItemEquiped> controlItemEquiped;
  std::int32_t curItemID = 0;
  std::int32_t curIDNeedEquip = 0;

  void OnClick();
  void SetPic(std::int32_t gunId);
  void ResetEquip() { SetPic(curItemID); }
  void OnOkEquip();
  void Refresh();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class ControlShop : public hm::Component {
 public:
  static constexpr float mL = 221.5f;
  static constexpr float kSwipe = 100.0f;
  static constexpr std::int32_t kPocketOfGoldProduct = 25;

  std::array<hm::Ref<hm::SceneObject>, 3> gunTabs, dragablePanel, scrollBars;
  std::array<hm::Ref<hm::UILabel>, 3> gunTabNames;
  std::array<hm::Ref<hm::UISprite>, 3> gunTabIcons;
  hm::Ref<hm::SceneObject> goTabs;
  std::array<std::vector<hm::Ref<ControlItemShop>>, 3> listControlItemShop;
  std::int32_t curTabIndex = 0;

  hm::Ref<ControlItemShop> ctrItmShopLastClick;
  hm::Ref<hm::SceneObject> spOverSelect;
  // The gun's fly-in; its start x tells the side the gun comes from.
  hm::Ref<hm::PositionTween> tweenPosPic;
  bool isCanDrag = true;
  hm::Vector2 lastDragPos{};
  float scrollValueChangeTo = 0;
  // A tapped cell past either marker scrolls its list by one cell.
  hm::Ref<hm::SceneObject> goLeftAutoMove, goRightAutoMove;
  std::int32_t saveSizebackAll = 0;

  hm::Ref<ControlInfoItemShop> ctrInfoItemShop;
  hm::Ref<ControlItemUpgrade> ctrItemUpgrade;
  hm::Ref<hm::SceneObject> mainInfo, goButtons, goSkin, goSkinDetail, goUpgradeInfo, goRequirementInfo, CameraGun3D;
  hm::Ref<hm::SceneObject> obDialogEquip, goEquipped;
  hm::Ref<ControlItemEquiped> controlItemEquiped1, controlItemEquiped2;
  std::int32_t recommendGunId = -1;
  bool showRecommendGunText = false;
  hm::Ref<hm::SceneObject> goPocketOfGoldPopup;
  bool wasShowingPocketOfGold = false;
  bool needToCloseShop = false;

  // --- anchors the notched and 4:3 layouts move (any may be unset) ---
  hm::Ref<hm::Transform> bs_Left, bs_Left_Control_StarLevel, bs_LeftControl, bs_RightControl_ButtonAmmo,
      bs_RightControl_ButtonCoolDown, bs_RightControl_BulletInfo, bs_RightControl_ButtonSkin,
      bs_RightControl_Sale_BackSale, bs_RightControl_Sale_SaleText1, bs_RightControl_Sale_SaleText2,
      bs_RightControl_Sale_Price, bs_Info_1InfoTop, bs_UpgradeEffect, bs_Skin_Skin, bs_BtnExit, bs_Skin_Name,
      bs_Skin_Hint, bs_Skin_Detail, bs_Skin_Arrow_Left, bs_Skin_Arrow_Right, bs_Skin_Button_Use, bs_Skin_Button_Get;
  std::vector<hm::Ref<hm::Transform>> lsPart_X;
  hm::Ref<hm::Transform> textDelayUpgrade;

  // --- the candidate order of a tab (first key first) ---
  struct Candidate {
    std::int32_t position = 0;
    std::int32_t levelUnlock = 0;
    bool owned = false;
    bool special = false;
  };
  // The candidate a tab shows first; none for an empty list.
  static std::optional<std::int32_t> FirstCandidate(std::vector<Candidate> candidates);
  // Adds a swipe to the sum: +1 (the previous gun) past +100, -1 (the next) past -100, else 0;
  // the sum restarts once it has passed.
  static std::int32_t AddSwipe(hm::Vector2& sum, hm::Vector2 delta);

  void Init();
  void ShowShop();
  void ShowShop(std::int32_t idGunRecommend, bool showRecommendText, bool showRequirementInfo);
  void HideShop();
  bool IsShown() const;
  void SetGunTab(std::int32_t tabIndex, bool forceSet);
  void HandgunTab_OnClick() { SetGunTab(0, false); }
  void RifleTab_OnClick() { SetGunTab(1, false); }
  void ShotgunTab_OnClick() { SetGunTab(2, false); }
  void ShowItem(std::int32_t tabIndex, std::int32_t gunIndex, bool needToDownloadData);
  void OnClickItemShop(const std::shared_ptr<ItemConfig>& row, ControlItemShop& cell, bool needToDownloadData,
                       bool useFlyEffect);
  void BackShopItem(std::int32_t tabIndex);
  void NextShopItem(std::int32_t tabIndex);
  void OnDrag(hm::Vector2 delta);
  // A swipe over the control named `control`; only "Pic" takes swipes.
  void OnDragOver(const std::string& control, hm::Vector2 delta);
  void MoveDone() { isCanDrag = true; }
  void AdjustBarSliderByItem(const ControlItemShop& cell);
  // Fits the lists to the screen's width whenever it changed since the last fit.
  void UpdateDraggablePanel();
  void OnClick();
  void OnClickNamed(const std::string& control);
  void RefreshAllItem();
  void RefreshAllItem(float delay);
  void RefreshItemLastClick();
  void EquipItem(std::int32_t itemID);
  void EquipItemRefresh();
  void InitEquip() { EquipItemRefresh(); }
  void OnOKDialogEqui();
  void SetDisplayMainInfo(bool visible);
  void ShowRecommendInfo(bool show);
  void CheckRecommendInfo(const ItemConfig& bought);
  void ShowUpgradeInfo();
  void HideUpgradeInfo();
  void ShowUpgradePart(bool closeShopWhenGoBack, const std::vector<BattleRequirement>* requirements,
                       GunPartType partType);
  void CloseUpgradePart();
  bool UpgradePartShown() const;
  void CheckPocketOfGoldPopup();
  void PocKetOfGoldPopup_GetIt_OnClick();
  void PocKetOfGoldPopup_Close_OnClick();
  void OnFreeGold();
  void LockItemShopOnTutorial(bool unlock);
  // The tutorial holds the gun lists still (scrolled back to their starts, cells locked) and lets
  // them scroll again.
  void TurnOffScrollBarGunList();
  void TurnOnScrollBarGunList();
  // Replays the screen's entry tweens (tween group 1).
  void ShowEff();
  void ComputeIphoneX();
  void ComputeUI34();
  // The tab and position of a gun's cell; none when the gun has no cell.
  std::optional<std::pair<std::int32_t, std::int32_t>> FindCell(std::int32_t gunId) const;
  // The tab index of the selected cell's list, -1 without one.
  std::int32_t SelectedPosition(std::int32_t tabIndex) const;

  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowSelected(std::int32_t gunId, bool needToDownloadData);
  void AdjustBarSliderByIndex(std::int32_t tab, std::int32_t index);
  // Glides the current tab's list from its value to `target` over half the fly-in.
  void GlideBarTo(std::int32_t tab, float target);
  float LiveBarValue(std::size_t tab) const;
  void AdjustBarSliderUpdate();
  struct Glide {
    std::int32_t tab = -1;
    float from = 0, to = 0, elapsed = 0, duration = 0;
  };
  std::optional<Glide> glide_;
  std::array<float, 3> barValue_{};
  hm::Routine DelayedRefresh(float delay);
  hm::Routine HideCameraAtEndOfFrame();
  bool UpgradeEffectRunning() const;
  void ShowTabList(std::int32_t tab, bool on);
  // The tab of each gun type that has cells; the others hidden.
  void ShowUsedTabs();
  // The template draws every tab alike; the first selection keeps the tab it is on.
  void PaintTabs();
  void FitListsToScreen(float width);
  bool built_ = false;
  hm::Ref<hm::SceneObject> gunView_;
};

// The gun picture's touch area: its swipes page through the tab, and a swipe's end lets the next
// one through.
class ShopSwipeArea : public hm::Component {
 public:
  hm::Ref<ControlShop> shop;
  void OnDrag(hm::Vector2 delta);
  void OnDragEnd();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The free full upgrade of the first gun after a region mission: a speech bubble, then the gun.
class FullyUpgradeGun : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/FullUpgradeGun";
  // The screen manager's gift screen, drawn on first use; none without its template.
  static FullyUpgradeGun* Intro();
  enum class State : std::int32_t { Talk = 0, Gun = 1 };
  State state = State::Talk;
  hm::Ref<hm::SceneObject> goTalk, goGun;
  hm::Ref<hm::UILabel> lbTextBtn;

  void Show();
  void OnDialogClick();
  void None() {}
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// The screen manager's controller of the shop: draws it once, at the first read (GuiManager's
// controlShop property), and keeps it for the run.
class ShopController : public GuiController {
 public:
  static constexpr const char* kName = "ShopController";
  ShopController();

  hm::Ref<ControlShop> controlShop;

  hm::SceneObject* Init() override;
  static ShopController* Create(GuiManager& gui);
};

// The run's shop, drawn on first use; none without a screen manager or template.
ControlShop* TheShop();
// The shop while it exists, never drawing it.
ControlShop* ExistingShop();

}  // namespace VIrizuzu
