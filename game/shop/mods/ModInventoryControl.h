#pragma once
// The mod inventory screen: the player's mods on pooled cells over a grid of empty fillers, the row
// of mod slots, the battle-chest shortcut with its free-chest timer, and the popup that equips,
// unequips and describes a mod or opens a locked slot for gold or in the store. The rules behind its
// buttons are the mod manager's.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/config/ConfigGear.h"
#include "game/profile/mods/ModManager.h"

namespace hm {
class SceneObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ModInventoryControl;
class ModItem;

// A slot cell: locked, empty, or the equipped mod on its kind's backdrop.
class ModItemSlot : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> info, goLock, goStatus;
  hm::Ref<hm::UISprite> iconMod, bgMod, bgModEff;
  hm::Ref<hm::UILabel> lbLevel, lbStatus, lbName, remainingTime;
  bool isInit = false;
  std::int32_t slotIndex = -1;  // the mod manager's slot this cell shows

  // The mod manager's slot; none when the slots were rebuilt without it.
  ModSlot* modSlot() const;
  void Init(std::int32_t slot);
  void Refresh();
  void SlotLocked();
  void SlotEmpty();
  void SlotEquip();
  void RefressModInSlot();
  void ModItemSlotClick();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
};

class ModInventoryPopup : public hm::Component {
 public:
  enum class status : std::int32_t {
    none = 0, equip = 1, unquip = 2, equip_outOfSlot = 3, equip_sameType = 4,
    unlockGold = 5, unlockMoney = 6, unlockPVP = 7, configUnlock = 8
  };
  static constexpr std::int32_t kTextSameType = 10522, kTextNoSlot = 10523, kTextUnlockByGearOrPay = 10530,
                                kTextUnlockByGearOnly = 10531, kTextUnlockTitle = 10532, kTextConfirmGold = 10533,
                                kTextUpgradeable = 10536, kTextLimitedTime = 10537, kTextProgress = 10538,
                                kTextAskUnequip = 10539, kTextLimitedFor = 10541, kTextConfirmTitle = 3005,
                                kTextPvPTitle = 5178, kTextPvPLocked = 10641;
  static constexpr std::int32_t kMaxCheatLevel = 10;

  hm::Ref<ModInventoryControl> modInventoryControl;
  hm::Ref<hm::SceneObject> equip, unlock;
  // the equip view
  hm::Ref<hm::UIButton> btnEquip, btnUnEquip, btnClose, btnCloseEquipFail;
  hm::Ref<hm::SceneObject> infoEquipOkObj, infoEquipFailObj, goRemainingTime, goCheat;
  hm::Ref<hm::UILabel> infoEquipFail, modName, modCategoryDes, modInfo, modLevel, modUpgradeProgress,
      remainingTime, limitedTimeDes;
  hm::Ref<hm::UISprite> modBG, modBGEff, modIcon;
  hm::Ref<hm::UIProgressBar> modProgress;
  hm::Color colorUpgradeable{0.4f, 0.85f, 1.0f, 1.0f};
  hm::Color colorLimitedTime{1.0f, 0.7f, 0.25f, 1.0f};
  // the unlock view
  hm::Ref<hm::UILabel> lbPriceGold, lbPricePaying, unlockTitle, unlockInfo;
  hm::Ref<hm::SceneObject> unlockGoldPrice;
  hm::Ref<hm::UIButton> btnUnlockGold, btnUnlockPay, btnCloseUL, btnCancel, btnPVP, btnCancelConfirm, btnConfirm;
  // state
  status stUnlockConfirm = status::none;
  float modlevel = 1.0f;
  ModInventory modinventory;
  std::shared_ptr<const ModRecord> modrecord;
  std::int64_t remainingtime = 0;
  std::int32_t modslot = -1;  // the slot shown, by its place in the mod manager

  void ShowPopupModInventory(const ModInventory& entry);
  void ShowPopupModInSlot(std::int32_t slot);
  void ShowPopupUnlockSlot(std::int32_t slot);
  void UpdateModInfo();
  void HidePopup();
  void ShowPopupNoSlotFree();
  void ShowPopupErrorEquipSameType();
  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickUnlockGold();
  void OnClickUnlockMoney();
  void OnClickConfirmUnlock();
  void OnClickCancelConfirm();
  // The store's grant of a slot product: the shown slot (else the first locked one sold as it) opens.
  void OnFinishUnlockSlotByPaying(std::int32_t purItem);
  void OnClickClose() { HidePopup(); }
  void OnClickCloseUL() { HidePopup(); }
  void OnClickCancelUL() { HidePopup(); }
  void OnClickPVP();
  void GoPVP();
  void CheatUpLevel();
  void CheatDownLevel();
  // "30" for 0.3, "33.33" for a third: the way to the next level in per cent, two decimals at most.
  static std::string ProgressText(float level);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  ModSlot* Slot() const;
  std::shared_ptr<const ModSlotRecord> SlotRow() const;
  void ShowModView(bool fromSlot);
  void RefreshSlotCell() const;
  void CheatLevel(float step);
  void BuySlotInStore();
};

class ModInventoryControl : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/ModInventory";
  static constexpr std::int32_t kGridWidth = 7, kMinFillers = 35;
  static constexpr float kInitDelay = 0.1f;

  hm::Ref<hm::SceneObject> inventoryMods, equippedMods, getMoreChest, leftObj, dialogInfo;
  hm::Ref<hm::SceneObject> modItem, modItemSlot, freeSlot;
  hm::Ref<hm::SceneObject> inventoryModList, freeSlotGrid, equippedModList;
  hm::Ref<ModInventoryPopup> popup;
  hm::Ref<hm::SceneObject> btnCheatMod;
  bool isComputeUI34 = false;
  hm::Ref<hm::UILabel> battleChestFreeTimer;
  hm::Ref<hm::UISprite> battleChestIcon, battleChestEffect1, battleChestEffect2;
  std::vector<hm::Ref<ModItem>> poolModItem;  // cells not in use
  std::vector<hm::Ref<ModItem>> listModItem;  // cells in use, in inventory order
  std::vector<hm::Ref<ModItemSlot>> listModSlot;  // one per slot, index = slot id
  bool isinit = false;

  // The screen when it has been drawn; never draws it.
  static ModInventoryControl* Existing();
  // The screen drawn when needed and shown; false when it cannot be drawn.
  static bool Open();
  // The filler cells a grid of `cells` mod cells needs: at least five rows of seven and one row past
  // the last used one.
  static std::int32_t FillerCount(std::int32_t cells);

  void Show();
  void Hide();
  void Init();
  void InitModInventory();
  void InitModEquip();
  void RefreshModSlots();
  void RefreshSlot(std::int32_t slot);
  void InitFreeSlot();
  ModItem* GetTemplate();
  void HideItemInPool();
  void UpdateFreeBoxTime();
  void RefreshLootBoxIcon();
  void ComputeUI34();
  void SortSlot();
  void CheckUpgadeModInventory();
  void LootBox_OnClick();
  void MoreLootboxOnClick() { LootBox_OnClick(); }
  void GetDrone();
  void OnCheatModClick();
  std::int32_t FillerCells() const;

  void OnEnable() override;
  void Update() override { UpdateFreeBoxTime(); }
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterModInventory();

}  // namespace VIrizuzu
