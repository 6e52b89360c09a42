#pragma once
// The world map's older row of chest slots and their detail pop-up. The slot group stays hidden on
// the map; the cells still draw the profile's slots so the row is right whenever it is shown.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/UserData.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class UILootBoxDetail;

enum class CrateSlotStatus : std::int32_t { Empty = 0, ReadyForUnlock = 1, Locked = 2, WaitingOpen = 3, ReadyForOpen = 4 };

class UILootBox : public hm::Component {
 public:
  static constexpr std::array<const char*, 5> lootboxspritename{"None", "LootBox_Nornal", "LootBox_Rare", "LootBox_Epic",
                                                                "LootBox_Legendary"};
  hm::Ref<hm::UISprite> BG, BoxIcon;
  hm::Ref<hm::UILabel> lbCrateSlot, lbStatus, lbTime, lbTimeRemaining, lbOpenNow, lbGoldOpen;
  hm::Ref<hm::SceneObject> GoldOpen, Black;
  std::optional<DataNetworkTransfer::UserData::LootBoxData> lootbox;
  CrateSlotStatus status = CrateSlotStatus::Empty;

  void SetLootBox(const std::optional<DataNetworkTransfer::UserData::LootBoxData>& box);
  void SetShowHideElement();
  void OnClick();
  void UpdateStatus() {}
  void UpdateTimeRemaining() {}

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class UILootBoxDetail : public hm::Component {
 public:
  static constexpr std::array<const char*, 5> boxnames{"None", "Free Crate", "Silver Crate", "Gold Crate",
                                                       "Platinum Crate"};
  hm::Ref<hm::UILabel> lbBoxName, lbTime, lbNumOfPart, lbNUmOfGold, lbNumOfCash, lbGoldOpen, lbUnlock, lbSkip;
  hm::Ref<hm::UISprite> BoxIcon, GoldIcon;
  hm::Ref<UILootBox> uiLootBox;

  void SetLootBox(UILootBox* box);
  void Hide();
  void SetShowHideElement() {}
  void OnAcceptClick() {}
  void OpenBox() {}

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

void RegisterUILootBox();

}  // namespace VIrizuzu
