/*
 * Declares the lobby's components, which are tied together by refs filled in ReadProperties. PvPUI
 * holds the PVPInfo panel, the panel holds its gun items and the matching view, and each claimed
 * gun item points back to the panel so that its click can change the loadout. The guns themselves
 * are not kept here but in the user data; these classes hold widgets and view state.
 */
#pragma once
// The PvP lobby: the loadout panel with its two gun slots and the gun chooser, the opponent
// matching view, the ranking tabs, the slots' damage, the gear points and play.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/pvp/PvPMatching.h"
#include "game/shell/HSystemShellTypes.h"

namespace hm {
// Named only: the refs below do without the full types, which the source file includes.
class SceneObject;
class UIButton;
class UILabel;
class UIScrollBar;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

class GlobalRankingUI;
class PersonalTierRankingUI;
class PVPInfo;
class TierRankingRewardPopup;
struct PersonalTier;

// A gun slot of the loadout, or a cell of the chooser.
class PVPGunItem : public hm::Component {
 public:
  hm::Ref<hm::UITexture> icon;
  hm::Ref<hm::UILabel> lbName;
  // Shown while the picture is not at hand but could be fetched; the tick is optional.
  hm::Ref<hm::SceneObject> downloadIcon, checkedIcon;
  // -1 means not yet filled; OnClick ignores a negative gunID.
  int32_t gunID = -1, slotID = -1;
  // A plain back pointer, not ownership. The panel sets it on its two slots in Init and on chooser
  // cells in EnsureCells.
  PVPInfo* owner = nullptr;

  void Init(int32_t gun, int32_t slot);
  void LoadGunIcon(const std::string& picName);
  void OnClick();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
};

// Shows either the loadout or the matching view, and runs the gun chooser. Init may be called
// again to redraw the slots from the user data.
class PVPInfo : public hm::Component {
 public:
  // The number of cells made up front; ShowListGunEquip adds more for a player who owns more guns
  // of a kind.
  static constexpr int32_t kCells = 20;
  // One for each gun kind. cells grows but does not shrink, so it can be longer than the list of
  // guns on show.
  struct Chooser {
    hm::Ref<hm::SceneObject> list;
    hm::Ref<hm::UIScrollView> scroll;
    hm::Ref<hm::UIScrollBar> bar;
    std::vector<hm::Ref<PVPGunItem>> cells;
  };

  hm::Ref<hm::SceneObject> contentInfo, popupChoiceGun, gunItem;
  hm::Ref<PVPMatchingPlayer> matchingPlayer;
  hm::Ref<PVPGunItem> gun_Rifle, gun_ShotGun;
  Chooser shotguns, rifles;
  float curGunScrollDir = 0, nextGunScrollDir = 0;
  // Set when the chooser sends the player to the gun shop, cleared by PvPUI::OnEnable on the way
  // back.
  bool isShowGunShop = false;
  // The kind whose chooser is open, -1 when closed.
  int32_t curGunType = -1;
  // Cells filled at the last opening; the rest of the chooser's cells are hidden.
  int32_t cellsUsed = 0;

  void Init();
  void InitDefaultGun();
  void InitPVPGun();
  void OnClickEquipGunRifle();
  void OnClickEquipGunShotgun();
  void ShowListGunEquip(int32_t gunType, int32_t slotID, Chooser& chooser, bool isShowListGun);
  void OnClickEquipGun(int32_t gunID, int32_t slotID);
  void OnClickExitEquipGun();
  void OnClickGunShop();
  void MatchingPlayer();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void EnsureCells(Chooser& chooser, std::size_t count);
  hm::Routine SetBarLater(hm::Ref<hm::UIScrollView> view, hm::Ref<hm::UIScrollBar> bar, float value);
};

// The screen itself. It holds the PVPInfo panel and follows the matching state by polling it, so
// the matching view needs no pointer back.
class PvPUI : public hm::Component {
 public:
  // Global and Personal index tabs; Total is their count and, given to Show, keeps the current
  // tab.
  enum PvPTabIndex : int32_t { Global = 0, Personal = 1, Total = 2 };
  // In seconds, the longest the waiting icon stays up.
  static constexpr float TIMEOUT_WAITING_ICON = 11.0f;
  static constexpr int32_t kTextGunsMissing = 10624, kTextGunData = 5769;
  static constexpr int32_t kTextTitle = 5178, kTextConnection = 5171;
  static inline bool isLoginPvP = false;
  static void ResetAllStaticMembers() { isLoginPvP = false; }

  struct Tab {
    hm::Ref<hm::UIButton> button;
    hm::Ref<hm::UISprite> icon;
    hm::Ref<hm::UILabel> name;
    hm::Ref<hm::SceneObject> content;
  };
  std::array<Tab, 2> tabs;
  hm::Ref<GlobalRankingUI> globalRanking;
  hm::Ref<PersonalTierRankingUI> personalTier;
  hm::Ref<TierRankingRewardPopup> tierRewardPopup;
  hm::Ref<PVPInfo> contentPVPInfo;
  hm::Ref<hm::UILabel> lbGearPoint;
  // These four arrays are indexed by gun slot, not by tab.
  std::array<hm::Ref<hm::UILabel>, 2> lbDamage;
  std::array<hm::Ref<hm::SceneObject>, 2> addGun, gunIcon, btnUpgrade;
  hm::Ref<hm::SceneObject> btnStartBattle, btnExit, btnNext, iconWaiting, btnBack, tabBar, globalList, rankRow,
      personalPanel, personalHeader;

  int32_t curTabIndex = 0;
  // The map's sub state from before Show, put back by Hide.
  SubMapState saveSubState = SubMapState::MAP_STATE_NONE;
  // The time at which the icon is hidden; negative when no deadline runs.
  float timeoutWaitingIcon = -1;
  bool downloadGunOK = true, downloadGunTextureDone = false, downloadGunAnimDataDone = false;
  // The state last acted on, compared with the matching view's own to notice a change.
  PVPMatchingPlayer::State stateMatching = PVPMatchingPlayer::State::NONE;
  // While true, Hide does nothing.
  bool isMatchingPvP = false;
  std::array<std::string, 2> damageText;  // as shown
  bool laidOut = false;

  void Show(int32_t tabIndex);
  void Hide();
  void RequestCloseWithDelay(float delayTime, bool needToCloseRegionMap);
  void GlobalRankingOnClick() { SetPvPTab(Global, false); }
  void PersonalRankingOnClick() { SetPvPTab(Personal, false); }
  void SetPvPTab(int32_t tabIndex, bool force);
  void FillDamage();
  void CheckHaveNewTierReach();
  void OnPlay();
  void OnPlayOk(int32_t slot, bool needCheck);
  hm::Routine OnPlayOk_WaitingDownloadOK(int32_t slot, bool needCheck);
  // Both guns ready: with the season signed in and a PvP energy point to spend, the matching starts.
  void SignInToPlay();
  void AlmostReadyToPlay();
  void FaildConnectionToPlay();
  void NotEnoughEnergyRequestBuyPopup(bool requestAskServer);
  void UpgradeGun1_OnClick() { UpgradeGun(0); }
  void UpgradeGun2_OnClick() { UpgradeGun(1); }
  void OnClickOpenGear();
  void ShowWaitingIcon();
  void HideWaitingIcon();

  void OnEnable() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Layout();
  void UpgradeGun(int32_t slot);
  void FollowMatching();
  hm::Routine Refresh();
};

}  // namespace VIrizuzu
