#pragma once
// The part-upgrade panel: the six parts of the selected gun and, for the selected part, its next
// level's prices in cash, gold or medals, a delivery's countdown with its falling skip price, or the
// Done button of an arrived part. Paying, ordering and raising a level is the profile's UpgradeGun.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/map/entry/BattleRequirement.h"
#include "game/framework/GameTypes.h"
#include "game/profile/InfoGun.h"

namespace hm {
class SceneObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct GunPart;
struct ItemConfig;
class ControlShop;
class ControlWeaponStats;

class ControlItemUpgrade : public hm::Component {
 public:
  enum class State : std::int32_t { Max = 0, Open = 1, InDelivery = 2, Arrived = 3 };

  // What the buttons of the selected part show.
  struct View {
    State state = State::Max;
    bool done = false, timer = false, cash = false, gold = false, medal = false;
    std::string cashSprite, cashPrice, cashDelay, goldText, goldPrice, medalPrice;
  };
  // The view for the next level's row (none at the highest level) and the part's delivery entry
  // (none: no order; a negative entry counts as none). `skipPrice` is the price the profile charges.
  static View Describe(const GunPart* next, std::optional<std::int64_t> entry, std::int32_t skipPrice);
  // What a part's own button shows of its next level's price: the currency's sprite (empty: none)
  // and the amount, cash first, then gold, then medals; nothing without a next level to buy.
  struct PartPrice {
    std::string sprite, text;
  };
  static PartPrice PriceOf(const GunPart* next);

  hm::Ref<hm::SceneObject> highLight;
  std::array<hm::Ref<hm::SceneObject>, 6> parts;
  hm::Ref<hm::SceneObject> upgradeDoneBtn, upgradeTimerBtn, upgradeCashBtn, upgradeGoldBtn, upgradeMedalBtn;
  hm::Ref<hm::UILabel> upgradeTimerBtn_Text, upgradeCashBtn_Text, upgradeCashBtn_Price, upgradeCashBtn_Delay,
      upgradeGoldBtn_Text, upgradeGoldBtn_Price, upgradeMedalBtn_Text, upgradeMedalBtn_Price;
  std::shared_ptr<ItemConfig> itemConfig;
  std::vector<BattleRequirement> curRequirements;
  GunPartType curPartType = GunPartType::Ammo;
  GunPartType recPartType = GunPartType::Total;
  std::int64_t timer = 0;
  std::shared_ptr<GunPart> gunPart;
  hm::Ref<hm::SceneObject> statInfo;
  hm::Ref<hm::UISprite> missionIcon;
  hm::Ref<ControlWeaponStats> statDamage, statFirerate, statAccuracy, statStability, statClipsize;
  hm::Ref<ControlShop> controlShop;
  hm::Ref<hm::Transform> cu_BtnBack, cu_PartList, cu_PartHighlight;
  State shownState = State::Max;

  void SetDataView(std::shared_ptr<ItemConfig> row) { itemConfig = std::move(row); }
  void Show(const std::vector<BattleRequirement>* requirements, GunPartType partType);
  void Hide();
  void Part_OnClick(GunPartType type);
  void UpgradeByCash_OnClick() { UpgradePart(static_cast<std::int32_t>(PriceType::PriceTypeGame)); }
  void UpgradeByGold_OnClick() { UpgradePart(static_cast<std::int32_t>(PriceType::PriceTypePay)); }
  void UpgradeByMedal_OnClick() { UpgradePart(static_cast<std::int32_t>(PriceType::PriceTypeMedal)); }
  void UpgradeDone_OnClick() { UpgradePart(-1); }
  void UpgradePart(std::int32_t priceType);
  // The question's Yes: the price type clicked and whether the part was then in delivery.
  void ConfirmUpgrade(std::int32_t priceType, bool wasInDelivery);
  // The skip price the profile charges now for the selected part's order; 0 without one.
  std::int32_t CurrentSkipPrice();
  void ComputeIphoneX();
  void ComputeUI34();
  // On a notched screen the parts' warnings sit over their titles: a shown warning hides the level.
  void ComputeIphoneX_TitlePart();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  std::optional<std::int64_t> Entry(GunPartType part) const;
  void DrawButtons(const View& view);
  void DrawParts();
  void DrawPrice(const hm::Ref<hm::SceneObject>& part, const PartPrice& price);
  void FillStats(GunPartType partType);
  // The icon of the mission whose requirements are shown, the stats moved aside for it.
  void ShowMissionIcon(bool withRequirements);
  void PlayEffect();
  // The gun view's camera offset while the panel is up; the shop's own is kept to go back to.
  void MoveGunAside(bool aside);
  static constexpr float kGunAsideX = -0.18f;
  std::optional<hm::Vector3> gunViewHome_;
};

}  // namespace VIrizuzu
