#pragma once
// The PvP gear screen: one cell per gear piece under tabs by body part, the figure wearing the
// selected pieces, and the medal and gold purchases, the medal upgrade and the equip button.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigGear.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class ParticleSystem;
class PropertyTween;
class SceneObject;
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class GearUI;
class Player3DUI;
class RankIconControl;

class GearItem : public hm::Component {
 public:
  enum class GearItemStatus : std::int32_t { Locked = 0, Unlocked = 1, Owned = 2, Equiped = 3 };

  hm::Ref<hm::UISprite> icon;
  hm::Ref<hm::UILabel> level;
  hm::Ref<hm::SceneObject> selected, locked, owned, equiped;
  hm::Ref<hm::PropertyTween> tweenupgradeeffect;
  std::shared_ptr<const GearRecord> gearrecord;
  GearUI* root = nullptr;

  void Init(std::shared_ptr<const GearRecord> record, GearUI& screen);
  void Refresh();
  void PlayUpgradeEffect(hm::ParticleSystem* effect);
  void OnItemClick();

  GearItemStatus status() const;
  GearType Type() const { return gearrecord ? gearrecord->gearType : GearType::Total; }
  bool Selected() const { return selected_; }
  void SetSelected(bool on);
  // The owned level; 1 for a piece not owned.
  std::int32_t Level() const;
  std::int32_t Id() const { return gearrecord ? gearrecord->gearId : 0; }

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;

 private:
  bool selected_ = false;
};

class GearUI : public hm::Component {
 public:
  static constexpr std::int32_t kTextBuyTitle = 3005, kTextBuyGear = 3008, kTextUpgradeGear = 3007;
  inline static const std::string armorpoint = "Gear point";
  inline static const std::string unlockatlevel = "PVP Level ";

  hm::Ref<hm::SceneObject> gearItemTemplate, gridItems, lockBtnMedal, gridButtons, player3DRoot, Tabs, Inventory,
      InventoryPanel;
  hm::Ref<hm::UILabel> Name, gearPoint, lbPriceMedal, lbPriceGold, lbPriceUpgrade, lbEquip, lbUnlockAtLevel;
  hm::Ref<hm::UIButton> btnBuyMedal, btnBuyGold, btnUpgrade, btnEquip;
  hm::Ref<RankIconControl> rankIconControl;
  hm::Ref<Player3DUI> player3D;
  hm::Ref<hm::ParticleSystem> upgradeEffect;
  bool init = false;
  std::vector<GearItem*> items;  // table order; the cells live under gridItems
  std::map<GearType, GearItem*> gearSelectByTab;
  GearType curTabSelect = static_cast<GearType>(0);
  bool isUpdateGearPoint = false;
  float plusgearpoint = 0, from = 0, to = 0;

  void Show();
  void Hide();
  void Init();
  void Refresh();
  void OnTabChange(std::int32_t tabindex);
  template <std::int32_t N>
  void OnTab() {
    OnTabChange(N);
  }
  void OnGearClick(GearItem& cell);
  void OnItemSelectChange(GearItem& cell) { RefreshItemInfo(cell); }
  void RefreshItemInfo(GearItem& cell);
  GearItem* GetGearById(std::int32_t id) const;
  void OnBtnBuyMedal();
  void OnBtnBuyGold();
  void OnBtnUpgrade();
  void OnBtnEquip();
  void EffectGearPointIncrease(std::int32_t fromPoint, std::int32_t toPoint);
  void Align3x4();
  // The "Gear point: N" line, with the next level's gain in green for an owned piece below the top.
  static std::string GearPointText(std::int32_t id, std::int32_t level, bool owned);

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void RegisterMessages();

 private:
  GearItem* SelectedCell() const;
  void Buy(bool withMedals);
  void BuildFigure();
  void ShowPvPGun();
  hm::Ref<hm::SceneObject> hidMap_;  // the world map, off while the screen shows
  hm::Ref<hm::SceneObject> view3D_;  // the figure's camera, light and root, out of the UI tree
};

class GearUIController : public GuiController {
 public:
  hm::Ref<GearUI> screen;
  GearUIController() {
    PrefabPath = "Prefab/UI/";
    PrefabName = "Gear/GearUI";
    autoDeactiveOnLoadMap = false;
  }
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
  // Made once under the screen manager and kept; none without the manager or the template.
  static GearUIController* Get();
};

void RegisterGearScreen();

}  // namespace VIrizuzu
