#pragma once
// The mod exchange: the player's limited-time mods, a trade pop-up that turns chosen copies of one
// into trade points, and the claim of drone 11 once 300 points are in, announced by the
// drone-received pop-up.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigGear.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISlider;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ModExchange;
class ModItem;

class DroneReceivePopup : public hm::Component {
 public:
  static constexpr std::int32_t kTextContent = 10543;
  hm::Ref<hm::UISprite> droneIcon;
  hm::Ref<hm::UILabel> txtContent;

  void Show(std::int32_t droneid);
  void Hide();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class ModExchangePopup : public hm::Component {
 public:
  static constexpr std::int32_t kTextPoint = 10535, kTextTrade = 10534;
  hm::Ref<hm::UILabel> modname, modlevel, modnum, point, modtrade;
  hm::Ref<hm::UISprite> modicon, modcategory;
  hm::Ref<hm::UISlider> amoutselect;
  hm::Ref<hm::UIButton> btnTrade;
  hm::Ref<ModExchange> screen;
  ModInventory modInventory;
  std::shared_ptr<const ModRecord> modrecord;
  std::int32_t numtrade = 0;

  void Show(const ModInventory& entry);
  void Hide();
  void UpdateModInfo();
  void UpdateSlideAmoutChoose();
  void ChooseModAmountChange();
  void OnClickSelectAll();
  void OnTradeClick();
  // The copies a slider value chooses of `amount`, cut to an integer.
  static std::int32_t CopiesAt(float value, std::int32_t amount);

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  std::int32_t PointsPerCopy() const;
};

class ModExchange : public hm::Component {
 public:
  static constexpr std::int32_t kTextTitle = 10542;
  hm::Ref<hm::UILabel> title, lbprogress;
  hm::Ref<hm::UISprite> droneicon;
  hm::Ref<hm::SceneObject> gridmods, modTemplate, inventoryMod, leftObj, exchangeInfo, droneObj;
  hm::Ref<hm::UIProgressBar> exchangeprogress;
  hm::Ref<hm::UIButton> btnClaim;
  hm::Ref<ModExchangePopup> exchangeconfirm;
  hm::Ref<DroneReceivePopup> dronereceivepopup;
  std::vector<hm::Ref<ModItem>> listModItem;
  std::vector<hm::Ref<ModItem>> pool;  // cells not in use when no inventory screen lends its own
  bool haveexchange = false;
  bool isComputeUI34 = false;

  void Show();
  void Hide();
  void RefreshListMod();
  void UpdateProgress();
  void ModInventoryChange();
  void OnClaimClick();
  void ComputeUI34();
  void UpdateDrone() {}

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  ModItem* TakeCell();
  // The cells in use go back, hidden, to the pool they came from.
  void ReturnCells();
};

class ModExchangeController : public GuiController {
 public:
  hm::Ref<ModExchange> screen;
  ModExchangeController() {
    PrefabPath = "Prefab/UI/";
    PrefabName = "Mod/ModExchange";
    autoDeactiveOnLoadMap = false;
  }
  hm::SceneObject* Init() override;
  // Made once under the screen manager and kept; none without the manager or the template.
  static ModExchangeController* Get();
  // Draws the screen when needed and shows it; false when it cannot be drawn.
  static bool Open();
};

void RegisterModExchange();

}  // namespace VIrizuzu
