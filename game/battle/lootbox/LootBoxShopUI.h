#pragma once
// The loot-box shop: one card per box (the live event's first), each with its contents, its gold
// and money prices and its free daily video, and the sure drone and gun it still gives. The chest
// strip shows the three slots, with the next free chest's timer; its popup opens a box at once for
// gold, starts its free unlock or shortens it with a video.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/result/GameReward.h"
#include "game/online/UserData.h"
#include "game/shell/HSystemShellTypes.h"

namespace hm {
class SceneObject;
class Transform;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class GLootBox;
class BattleChestUnlock;

// Opens a box paid for: takes the gold, rolls, and gives the gold back when the roll gives
// nothing. False (nothing taken) when the player cannot pay.
bool BuyAndOpenBox(const GLootBox& box, int32_t gold, bool forceDrone, bool forceGun, std::vector<GameReward>* given);
// The notice box of a video that did not show: 10278 with a network, 5230 without.
void ShowNoVideoNotice();

class LootBoxItem : public hm::Component {
 public:
  std::shared_ptr<const GLootBox> lootBoxRecord;
  hm::Ref<hm::UISprite> ChestBG, ChestIcon, ChestEffect1, ChestEffect2, DroneIcon;
  hm::Ref<hm::SceneObject> ChestEffect, ModInfo2, Price_Ads, Price_Gold, Price_Cash, FakePrice, DroneObj, GunObj;
  hm::Ref<hm::UILabel> ChestName, ModAmount, ModRate, NumOfreePerDay, AdsText, GoldPrice, CashPrice, GetGunInfo,
      GetGunCounter;
  hm::Ref<hm::UIGrid> PriceList;
  bool btnWatchAdsEnabled = false;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;
  void Init(std::shared_ptr<const GLootBox> box);
  void Chest_Onclick();
  void WatchAds_OnClick();
  void BuyByGold_OnClick();
  void BuyByCash_OnClick();
  // The answer to the gold question.
  void ConfirmBuyByGold();
};

class LootBoxShopUI : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/LootBoxShop/LootBoxShopUI";
  static constexpr const char* kCardPath = "Prefab/UI/LootBoxShop/LootBoxItem";

  hm::Ref<hm::UIGrid> lootBoxList;
  hm::Ref<hm::SceneObject> infoText1, infoText2;
  hm::Ref<hm::Transform> lbs_BtnBack;
  SubMapState saveSubState = SubMapState::MAP_STATE_NONE;

  static LootBoxShopUI* Get();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Show();
  void Hide();
  void Back_OnClick() { Hide(); }
  // The screen's own layout for a notched screen and for the scaled (narrow) one.
  void Start() override;
  void ComputeIphoneX();
  void ComputeUI34();
  void Init();
  void RefreshFreeBoxTime();
  void RefreshForceGetGunInfo();
  void RefreshDroneBoxInfo();
  std::vector<LootBoxItem*> Cards() const;
  // Event boxes while the live event runs, then the regular boxes.
  static std::vector<std::shared_ptr<const GLootBox>> ListedBoxes();
};

class BattleChestSlot : public hm::Component {
 public:
  using LootBoxData = DataNetworkTransfer::UserData::LootBoxData;
  hm::Ref<hm::UILabel> ChestName, Slot_Unlock_Time, Slot_Locked_Time, Slot_Waiting_Count;
  hm::Ref<hm::UISprite> ChestIcon;
  hm::Ref<hm::SceneObject> Slot_Empty, Slot_Unlock, Slot_Locked, Slot_Waiting, Slot_Ready;
  int32_t slotId = 0;
  hm::Ref<BattleChestUnlock> popup;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;
  void Init(int32_t slotid, LootBoxData* lootboxdata);
  void ChestIcon_OnClick();
  void PlusIcon_OnClick() {}
  LootBoxData* lootBoxData() const;  // the profile's record of this slot, none when empty

 private:
  bool hasBox_ = false;
};

class BattleChestUnlock : public hm::Component {
 public:
  static inline int32_t curSlotIdReduceTime = -1;
  hm::Ref<hm::UISprite> ChestIcon;
  hm::Ref<hm::UILabel> Title, Status2_Text, Status2_Time, GeneralInfo1, GeneralInfo2, Button_OpenNow_GoldPrice,
      Button_UnlockFree_UnlockTime, Button_ReduceTime_ReducePercent;
  hm::Ref<hm::SceneObject> Status1, Button_OpenNow, Button_UnlockFree, Button_ReduceTime;
  hm::Ref<hm::UIGrid> ButtonList;
  int32_t slotId = -1;
  bool needToRepositionBtnList = false;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;
  void Show(int32_t slotid);
  void Hide();
  void Close_OnClick() { Hide(); }
  void OpenNow_OnClick();
  void UnlockFree_OnClick();
  void ReduceTime_OnClick();
};

class BattleChestUI : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/LootBoxShop/BattleChestUI";
  static constexpr const char* kSlotPath = "Prefab/UI/LootBoxShop/BattleChestSlot";
  static constexpr int32_t kFirstGiftBoxId = 2;
  static inline BattleChestUI* instance = nullptr;

  hm::Ref<hm::UIGrid> battleChestSlots;
  hm::Ref<hm::UILabel> battleChestFreeTimer;
  hm::Ref<hm::UISprite> battleChestIcon, battleChestEffect1, battleChestEffect2;
  hm::Ref<BattleChestUnlock> battleChestUnlock;
  bool isInitialized = false;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Start() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;
  void Update() override { UpdateFreeBoxTime(); }
  void Init();
  void Refresh();
  void RefreshLootBoxIcon();
  void UpdateFreeBoxTime();
  void LootBox_OnClick();
  std::vector<BattleChestSlot*> Cells() const;
};

void RegisterLootBoxShopComponents();

}  // namespace VIrizuzu
