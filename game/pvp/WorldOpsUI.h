#pragma once
// The world-ops lobby: the chosen difficulty and the equipped gun's requirements against it, the
// two requirement popups leading to the weapon shop, the four ranking tabs, the new-tier popup,
// the gun and box offers after the first missions of a run, and play up to the waiting icon.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/pvp/LobbyRules.h"
#include "game/shell/HSystemShellTypes.h"

namespace hm {
class SceneObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class GlobalRankingUI;
class PersonalTierRankingUI;
class TierRankingRewardPopup;
struct ItemConfig;
struct PersonalTier;
struct WorldOpsDifficulty;

// A requirement as a row of labels: its text, value and status colour.
struct RequireItemView {
  hm::Ref<hm::SceneObject> root;
  hm::Ref<hm::UILabel> lbName, lbValue;
  hm::Ref<hm::UISprite> status;
  void Show(bool on);
  void Set(const BattleRequirement& requirement);
  void SetValueText(const std::string& text);
};

class WorldOpsUI : public hm::Component {
 public:
  enum RankingType : int32_t { Chest = 0, Global = 1, Personal = 2, Squad = 3, Total = 4 };
  static constexpr float TIMEOUT_WAITING_ICON = 11.0f;
  static constexpr int32_t kTextTitle = 5178, kTextConnection = 5171, kTextGunData = 5769, kTextSlotsFull = 10528;
  static inline bool isLoginWorldOps = false;
  static void ResetAllStaticMembers() { isLoginWorldOps = false; }

  struct Tab {
    hm::Ref<hm::UIButton> button;
    hm::Ref<hm::UISprite> icon;
    hm::Ref<hm::UILabel> name;
    hm::Ref<hm::SceneObject> content;
  };
  std::array<Tab, 4> tabs;
  hm::Ref<hm::UILabel> lbDiffName, lbDiffDes, lbReward, lbEquip;
  RequireItemView gunItem, damageItem, popupGunItem, warningDamageItem;
  hm::Ref<hm::SceneObject> mixedMarker, gunListPopup, gunCardList, gunCardTemplate, btnEquip, buttonGrid,
      damageWarningPopup, iconWaiting, btnBack, tabBar, globalList, rankRow, personalPanel, personalHeader, chestSlots,
      chestInfo;
  hm::Ref<GlobalRankingUI> globalRanking;
  hm::Ref<PersonalTierRankingUI> personalTier;
  hm::Ref<TierRankingRewardPopup> tierRewardPopup;

  int32_t curTabIndex = 0;
  SubMapState saveSubState = SubMapState::MAP_STATE_NONE;
  int32_t suggestedGunId = -1;
  float timeoutWaitingIcon = -1;
  bool downloadGunOK = true, downloadGunTextureDone = false, downloadGunAnimDataDone = false;
  bool laidOut = false;
  // As shown.
  LobbyRules::GunRequirementView gunRequirement;
  BattleRequirement damageRequirement;
  std::vector<float> cardX;
  std::string diffName, rewardText;
  // The offer the last refresh prepared, if any.
  std::optional<LobbyRules::GunOffer> gunOffer;
  std::optional<LobbyRules::BoxOffer> boxOffer;

  void Show(int32_t tabIndex);
  void Hide();
  void RequestCloseWithDelay(float delayTime, bool needToCloseRegionMap);
  void ChangeDiff();
  void DiffNext();
  void DiffPre();
  bool RequiredGunOK() const;
  bool RequiredDamageOK() const;
  void RequiredGunOnClick();
  void RequiredDamageOnClick();
  void ShowGunListPopup();
  void ShowDamageWarningPopup();
  void EquipGunOnClick();
  void WeaponShopOnClick();
  void UpgradeGunOnClick();
  void CloseGunListPopup();
  void CloseDamageWarningPopup();
  void SetRankingTab(int32_t tabIndex, bool force);
  void ChestOnClick() { SetRankingTab(Chest, false); }
  void GlobalRankingOnClick() { SetRankingTab(Global, false); }
  void PersonalRankingOnClick() { SetRankingTab(Personal, false); }
  void SquadRankingOnClick() { SetRankingTab(Squad, false); }
  void SetMods_OnClick();
  void CheckHaveNewTierReach();
  void CheckRecommendGunPopup();
  void CheckRecommendBoxPopup();
  void OnPlay();
  void OnPlayOk();
  hm::Routine OnPlayOk_WaitingDownloadOK();
  // Ready to play: with the season signed in and a world-ops energy point to spend, the mission starts.
  void SignInToPlay();
  void AlmostReadyToPlay();
  void FaildConnectionToPlay();
  void NotEnoughEnergyRequestBuyPopup(bool requestAskServer);
  void ShowWaitingIcon();
  void HideWaitingIcon();

  void OnEnable() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  const WorldOpsDifficulty* CurDiff() const;
  std::shared_ptr<const ItemConfig> EquippedGun() const;
  int32_t EquippedDamage() const;
  void ChangeGunRequirement();
  void Layout();
  void CheckLootBoxContent();
  hm::Routine Refresh();
};

}  // namespace VIrizuzu
