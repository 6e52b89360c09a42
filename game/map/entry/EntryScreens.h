#pragma once
// The briefing and the loadout on screen. BattleEntry keeps the entry logic for the run and makes
// each screen from its template on first use; the views only draw what the logic decided and send
// the taps on them back.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class AlphaTween;
class SceneObject;
class UIButton;
class UIGrid;
class UIPanel;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class BattleEquip;
class ControlMission;
class OverHeatUIControl;
class GunTrainManager;
class HSystem;
class LoadoutView;
class MissionBriefingView;

class BattleEntry : public hm::Component {
 public:
  static constexpr const char* kBriefingPath = "Prefab/UI/GuiManager/_UICamera/0StartBattleUI";
  static constexpr const char* kLoadoutPath = "Prefab/UI/GuiManager/_UICamera/0BigInventory";

  // Made on first use under the screen manager (kept across scenes); none without the root
  // object or the screen manager.
  static BattleEntry* Get();
  static BattleEntry* Existing();

  // A map point's tap: the map has set the mission kind; a normal mission passes its mark.
  void Battle(std::int32_t idMark);
  // The screens, made from their templates on first use; none (logged) when a template is missing.
  MissionBriefingView* controlMission();
  LoadoutView* battleEquip();
  bool BriefingShown() const;
  bool LoadoutShown() const;

  // The briefing's buttons.
  void OnStartClick();
  void OnCloseClick();
  void OnBuyClick();
  // The loadout's buttons and cells.
  void OnPlayClick();
  void OnLoadoutCloseClick();
  void OnInventoryClick(std::int32_t boost);
  void OnEquippedClick(std::size_t cell);
  void OnWarningYes();
  void OnWarningNo();
  void OnWarningBack();

  // Puts the screens in step with the logic (each tap ends with it).
  void Redraw();

  ControlMission& mission() { return *mission_; }
  BattleEquip& equip() { return *equip_; }
  GunTrainManager& trains() { return *trains_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void HideBriefing();
  void LoadingSceneStart();
  void LoadingSceneEnd();
  // A profile change: the screens on show draw it.
  void RedrawShown();

  hm::Ref<HSystem> system_;
  std::unique_ptr<BattleEquip> equip_;
  std::unique_ptr<GunTrainManager> trains_;
  std::unique_ptr<ControlMission> mission_;
  hm::Ref<MissionBriefingView> briefing_;
  hm::Ref<LoadoutView> loadout_;
  bool subscribed_ = false;
};

class ControlWeaponStarLevel;

class MissionBriefingView : public hm::Component {
 public:
  hm::Ref<hm::UILabel> title, descript, GunTrialTitle, lbgoldReward, lbcashReward, txtMissionDiff, lbNameZB, lbGunRecom,
      lbRecommend, lbBonus, lbTimeResetReward, lbWave, lbZombieKilled, lockEndLessTxt1, lockEndLessTxt2;
  hm::Ref<hm::UISprite> picScene, picZB, picZB2, picGunRecommend;
  hm::Ref<hm::SceneObject> dailyBonusOB, goWarning, btnBuy, btnStart, btnFreshTimeOfPlay, goEquiped, goRecommend,
      goReward, goRewardEndless, goEndlessHighScore, goEndlessStatus, goRewardEndlessGrid, unlockEndLess, _rightObj,
      separator, downloadDescriptionSniper, btnDownloadSniper, downloadDescriptionEndless, btnDownloadEndless;
  std::vector<hm::Ref<hm::SceneObject>> arrStarA;
  std::array<hm::Ref<ControlWeaponStarLevel>, 2> gunUsed;
  // Layout handles of the 3:4 screens.
  hm::Ref<hm::SceneObject> startBattleBtnExit, EndlessReward, EndlessRewardGroup1, EndlessHighScore, EndlessUnlock,
      Content;
  hm::Ref<hm::UIPanel> EndlessRewardPanel;
  hm::Ref<hm::SceneObject> EndlessRewardGrid;

  // Draws the view the logic opened last.
  void Draw(const ControlMission& mission, const HSystem& system);
  // Each opening replays the screen's tweens from their start.
  void ShowEff();
  void AutoScaleIphoneX();
  void AutoScale34();

  void OnStartClick();
  void OnCloseClick();
  void OnBuyClick();
  void OnShopClick();
  void OnDownloadSniperClick();
  void OnDownloadEndlessClick();
  void RefreshTimesOfPlay();

  void Start() override;
  // A pending download retries its network check on the fixed step.
  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  // Hands the tap to the entry logic with the network's state, then draws what it decided.
  void Download(void (ControlMission::*start)(bool network));
  void DrawWarning(const std::string& list);
  void DrawRecommend(const ControlMission& mission, const HSystem& system);
  void DrawEndlessRows(const ControlMission& mission);
};

class EnterBattleWarningView : public hm::Component {
 public:
  hm::Ref<hm::UILabel> lbTitle, lbCaption, lbYes, lbNo;
  void OnBtnYes();
  void OnBtnNo();
  void OnBtnBack();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// An inventory cell: cell i shows boost i.
class InventoryBoostControl : public hm::Component {
 public:
  std::int32_t boostItem = -1;
  hm::Ref<hm::UISprite> icon, iconInfinity;
  hm::Ref<hm::UILabel> iconX, numlbBoost, lbTimeTrial;
  std::string iconName;

  void Init();
  void ResetBoost(const HSystem& system);
  void InventoryClick();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// An equipped cell: face-on while it holds a boost, edge-on while empty.
class EquippedBoostControl : public hm::Component {
 public:
  std::int32_t cell = 0;
  std::int32_t boostItem = -1;
  hm::Ref<hm::UISprite> icon;
  std::string iconName;

  void ResetBoost();
  void EquippedClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class LoadoutView : public hm::Component {
 public:
  std::array<hm::Ref<hm::SceneObject>, 2> posShowGun;
  std::array<hm::Ref<hm::UILabel>, 2> namelbGun, bulletlbNum;
  std::array<hm::Ref<hm::UISprite>, 2> iconGun;
  hm::Ref<hm::UISprite> iconGre, iconAid, spIconArmor;
  hm::Ref<hm::UILabel> numlbGre, numlbAid, numlbArmorHP, lbNameBoost, lbDetailBoost;
  hm::Ref<hm::SceneObject> battleWarning;
  hm::Ref<EnterBattleWarningView> warningView;
  std::vector<hm::Ref<InventoryBoostControl>> arrInvtBoostCtrl;
  std::vector<hm::Ref<EquippedBoostControl>> arrEBoostCtrl;
  // Per gun: its stars, the star group, the level and "X" above 3 stars, the heat widget.
  std::array<std::vector<hm::Ref<hm::SceneObject>>, 2> arrStarA;
  std::array<hm::Ref<hm::SceneObject>, 2> goStarD;
  std::array<hm::Ref<hm::UILabel>, 2> countStarAdd, txtX;
  std::array<hm::Ref<OverHeatUIControl>, 2> overHeat;
  // Armour.
  hm::Ref<hm::UILabel> numlbArmorLevel, lbUnlockAmmor, lbUpgradeAmmorPrice, lbRepairAmmorPrice;
  hm::Ref<hm::UISprite> iconMoneyUpgrade;
  hm::Ref<hm::UIButton> btnArmorRepair;
  hm::Ref<hm::SceneObject> goArmorLock;
  hm::Ref<hm::AlphaTween> promoUpgrade;
  // The glove, the hint and the item area the glove-skin panel replaces.
  hm::Ref<hm::UISprite> iconHand;
  hm::Ref<hm::SceneObject> waitingObj, errorObj, hintDialog, posShowItem;
  hm::Ref<hm::SceneObject> bigInventoryBtnExit, PosShowItem;

  void Init();
  void Draw(const BattleEquip& equip, HSystem& system);
  // Replays the screen's tweens from their start (each opening).
  void ShowEff();

  void OnPlayClick();
  void OnCloseClick();
  void OnUpgradeClick();
  void OnRepairClick();
  void OnChangeGunClick();
  void OnChangeGun1Click();
  void OnChangeGun2Click();
  void OnSwitchGunClick();
  void OnBuyGreClick();
  void OnBuyAidClick();
  void OnHandClick();
  void OnHintClick();
  void Start() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void DrawGuns(HSystem& system);
  void DrawArmor(const BattleEquip& equip);
  void DrawHand(const BattleEquip& equip);
  // Runs a loadout button on the entry logic, then draws what it changed.
  void Button(void (BattleEquip::*press)());
  bool armorPromoShown_ = false;
};

void RegisterBattleEntryComponents();

}  // namespace VIrizuzu
