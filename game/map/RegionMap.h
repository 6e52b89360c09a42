#pragma once
// The region map: one region's picture and name, its mission icons, the arrows that slide to the
// next or previous region (locked ones and the "COMING SOON" page included) and the selected mission
// kind. The world map opens it through its controller; it puts the lobby into MAP_STATE_REGION and
// gives the previous sub-map state back when it closes.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/GameTypes.h"
#include "game/shell/HSystemShellTypes.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class Texture2D;
class Transform;
class UIButton;
class UIInput;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UITexture;
class World;
}  // namespace hm

namespace VIrizuzu {

class BattleRequireWarning;
struct BattleRequireCell;
class GuiManager;
struct BattleRequirement;
struct EventReward;
struct RecommendRecord;

class RegionMap : public hm::Component {
 public:
  RegionMap();
  ~RegionMap() override;
  static constexpr float kSlideSeconds = 0.125f;
  static constexpr float kSlideDistance = 2000.0f;
  // Special missions are offered from this main mission on.
  static constexpr std::int32_t kSpecialFromMainMission = 30;

  // Outlive the screen; reset only by ResetAllStaticMembers (doNotUpdateWhenEnable not even then).
  static inline std::int32_t curRegionId = -1;
  static inline bool needToOpenWorldOps = false;
  static inline bool needToOpenPvP = false;
  static inline bool isWatingToGetReward = false;
  static inline bool isWatingToGetReward_PvP = false;
  static inline bool doNotUpdateWhenEnable = false;

  // Per region: the selected kind, and per kind the selected mission number.
  std::map<std::int32_t, RegionMissionType> curMissionType;
  std::map<std::int32_t, std::map<RegionMissionType, std::int32_t>> curMissionId;
  std::array<RegionMissionType, 3> missionOrderMap{RegionMissionType::Special, RegionMissionType::Main,
                                                   RegionMissionType::Farm};
  SubMapState saveSubState = SubMapState::MAP_STATE_NONE;
  bool ismovebg = false;
  // The special-mission icon of the region shown.
  hm::Ref<hm::SceneObject> Mygame;
  std::int32_t indexLeftRight = 0;
  std::int32_t indexUpDown = 0;
  RegionMissionType testMissionType = RegionMissionType::Main;

  // --- scene references ---
  hm::Ref<hm::SceneObject> iconList, tempMapIcon;
  hm::Ref<hm::UITexture> regionBG, bg, regionBG_Mini;
  hm::Ref<hm::SceneObject> regionWaitingIcon;
  hm::Ref<hm::UILabel> regionName, regionHint, missionNumber, missionAP, missionDescription, lbMissionType;
  hm::Ref<hm::UILabel> grenadeNumber, aidKitNumber;
  hm::Ref<hm::UIButton> btnLeft, btnRight, btnPrevMission, btnNextMission;
  hm::Ref<hm::SceneObject> lockText, lockIcon, infoPanel, lockPanel, startBtn, completepanel, missionCompleteObj;
  hm::Ref<hm::SceneObject> droneSlot, popupEquipDrone, battleRequireWarning, waitingPopup, btncheat_unlockallregion;
  // The mission panel's lists, cells and slots.
  hm::Ref<hm::SceneObject> rewardList, tempRewardItem, requiredList, tempRequiredItem, contentInfo, contentPVPInfo;
  hm::Ref<hm::UIScrollView> requiredScrollview;
  hm::Ref<hm::UILabel> missionCompleteText, specialBulletNumber;
  hm::Ref<hm::UISprite> DroneIcon;
  std::vector<BattleRequireCell> battleRequireItems;
  std::vector<hm::Ref<hm::SceneObject>> requireCells;
  // The alias asked for before the first world-ops or PvP login.
  hm::Ref<hm::SceneObject> popupRegisterWO;
  hm::Ref<hm::UIInput> inputAliasNameWO;
  hm::Ref<hm::UILabel> lblAliasNameRequestNotice;
  std::function<void()> LoginAfterRegisterSuccess;
  hm::Ref<hm::Transform> rm_BtnBack, rm_regionNavigater, rm_infoPanel, rm_infoPanel_BG, rm_lockPanel,
      rm_lockPanel_BG, rm_iconList;

  // Once, when the controller has drawn the screen.
  void Init();
  void Show();
  void Hide();
  // Hides the screen after `delayTime` seconds of game time while it is up.
  void RequestCloseWithDelay(float delayTime);

  void ChangeRegion(std::int32_t regionId, bool forceChange);
  void PrevRegion();
  void NextRegion();

  static std::int32_t GetCurRegionId() { return curRegionId; }
  // L: the region open to play.
  static std::int32_t GetLastestUnlockedRegionId();
  // M: one past the region rows, the "COMING SOON" page.
  static std::int32_t GetMaxRegionId();
  static std::int32_t GetLastestPassedMissionOnCurRegion(RegionMissionType type);
  static std::int32_t GetMaxMissionIdOnCurRegion(RegionMissionType type);
  static std::int32_t GetLastestUnlockedMissionOnCurRegion(RegionMissionType type);
  // The first icon of that kind, or none.
  hm::SceneObject* GetIcon(RegionMissionType type) const;
  static void ResetAllStaticMembers();

  // "RegionBGs/<name>" of the built-in resources, or none.
  static std::shared_ptr<const hm::Texture2D> LoadRegionBG(const std::string& name);
  // The picture names region c shows for its map and its small neighbour picture ("" for none).
  static std::string RegionPictureName(std::int32_t c, std::int32_t L, std::int32_t M);
  static std::string MiniPictureName(std::int32_t c, std::int32_t L, std::int32_t M);
  // The pictures the next opening shows (its region's and the mini one), as ChangeRegion picks them.
  static std::vector<std::string> OpeningPictureNames();

  // --- mission kind and number (the mission panel fills itself from these once it is built) ---
  RegionMissionType GetPossibleMissionType();
  void ChangeMissionType(RegionMissionType missionType, bool forceChange, bool forceChangeMissionIndex);
  void ChangeMissionId(std::int32_t missionId, bool forceChange);
  void RefreshDailyMission();
  void ResetCurMisionIndex(std::int32_t regionId, RegionMissionType missionType);
  RegionMissionType GetCurMissionType() const;
  std::int32_t GetCurMissionId() const;
  void UpdateItemNumber();
  void UpdateRequirement();
  void PrevMission();
  void NextMission();
  // The drone slot: the drone in use with its level, else the icon alone.
  void UpdateDroneUsingStatus();
  void MoreDroneClick();
  // The bank on its item tab: all items, grenades (0) or aid kits (1).
  void BuyMoreItem();
  void BuyMoreGreItem();
  void BuyMoreAidItem();
  // Rewards highest type code first.
  static void SortRewards(std::vector<EventReward>& rewards);
  // The requirement list's touch box for `count` cells: centre x and width.
  static std::pair<float, float> RequireColliderFor(std::size_t count);

  // --- mission start ---
  // The start button's road: network, PvP, energy, requirements, intros; each failing check ends it.
  void StartMission();
  // The start after the checks: the gun's model cached, the mission recorded, the energy spent.
  void StartMissionOk(bool needToPushNotificationDailyMission);
  void StartMissionOk_PVP(std::int32_t slot, bool needCheck);
  void StartBattlePVP();
  bool CheckRequirementForStartBattle() const;
  std::vector<BattleRequirement> GetListRequirementForStartBattle() const;
  void ShowRequireWarning();
  void CloseWarningOfOtherMission();
  // The warning of the screen's template; a detached one when the screen has none.
  BattleRequireWarning& requireWarning();
  // The region map the screen manager holds; none before its controller has drawn it.
  static RegionMap* Current();

  // --- pop-ups queued on opening, and the end notices checked every frame ---
  static constexpr std::int32_t kTextAliasRequest = 10526, kTextWorldOpsEnded = 10264, kTextPvPEnded = 10626;
  // After a lost battle, once region 1's main mission 10 is reached: the grenade, else aid-kit offer.
  void CheckingSaleoffBoostItem4IncompleBattle();
  // Prices the profile's gun offer and queues it, or records why it is not offered (2, 3, 4).
  void ProcessRecommendGun();
  // The trial gun's sale while the player lacks it.
  void CheckGunTrialSaleOff();
  void UpdateWorldOpsStatus();
  void UpdatePvPStatus();
  // The world-ops and PvP icons stand on the map while their season runs and the mode is open.
  static bool SeasonIconShown(RegionMissionType kind);
  void ShowSeasonIcons();
  static bool IsUnlockMissionByRegion(std::int32_t missionId, std::int32_t regionID);
  void OpenPopupRegisterWO(std::function<void()> loginAction);
  void ClosePopupRegisterWO();
  void DoRegisterWO();
  // How long the login's wait may stay up once the login has run and no lobby took it over.
  static constexpr double kLoginWaitGrace = 1.0;
  hm::Routine CloseLeftWaiting(hm::Ref<hm::SceneObject> waiting);
  // Into world ops or PvP through the region's own mode icon, as a tap on it would.
  void CallOnClickWO();
  void CallOnClickPVP();

  // --- region downloads and the promotion button (RegionDownloads.cpp) ---
  enum class UI_CDNStatus : std::int32_t { SMALL_FREEZE = 0, READY_TO_PLAY = 1, REQUEST_DOWNLOAD = 2, ON_DOWNLOADING = 3 };
  static constexpr std::int32_t kTextNoInternet = 5233, kTextDownloadStalled = 5579, kTextDownloadedBefore = 5652;
  // The preference set once a region scene's download has run.
  static std::string CdnKey(const std::string& sceneName) { return "cdn_" + sceneName; }
  // Scene names marked present by the cache step or a download; never removed.
  std::map<std::string, bool> sceneInRam;
  bool IsCDNDownloading = false;
  std::string currentSceneOnDownloading;
  float downloadTimeSavePoint = 0.0f, downloadProgressSavePoint = 0.0f;
  bool IsShowFakeHint = true;
  std::int32_t retryDownloadCounter = 0;
  // The playable group holds the mission panel and its start button.
  hm::Ref<hm::SceneObject> CDNRequestDownloadGroup, PlayableGroup, CDNDownloadingGroup;
  hm::Ref<hm::UILabel> desRequestDownloadScene, downloadingTitle, downloadingDes, downloadingProcessNumber,
      downloadingFakeDes;
  hm::Ref<hm::UIProgressBar> downloadingBar;
  hm::Ref<hm::SceneObject> btnPromoPack;
  hm::Ref<hm::UILabel> btnPromoPack_Timer;
  std::shared_ptr<RecommendRecord> promosCof;

  // At the end of every region change: an open region other than region 1 whose scene is not
  // marked yet goes through the one-frame cache step; every other open one is ready at once.
  void CheckingCDNRegionStatus();
  void UI_CDNInteractive(UI_CDNStatus status);
  void InitRequestDownloadUI();
  void InitCDNDownloadingUI();
  // The request group's download: with a network the one-frame download, else the no-network box.
  void DownloadCDNClick();
  void NextRegionAndDownload();
  void QuickLoadSceneFromCacheIfExist(std::vector<std::string> names);
  // The downloading group's hint for a progress of 0 to 1, checked for stalls every 15 s.
  void UpdateDownloadingFakeDes(float downloadProcess);
  static std::string getRegionBossPackName(const std::string& regionSceneName);
  static bool IsRegionReadyToPlay();
  static bool IsRegionLock();
  // The promotion button stays hidden: every status change hides it.
  void CheckPromoPackIntro();
  void UpdatePromoPackTimer();
  void PromoPack_OnClick();

  // --- controls ---
  void OnClickBack();
  void OnClickStart();
  void OnClickUnlockAllRegion();
  void ComputeIphoneX();
  void ComputeUI34();

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  hm::Routine Slide(std::int32_t direction);
  hm::Routine DownloadSceneFromCloud(std::vector<std::string> names);
  hm::Routine LoadSceneFromCache(std::vector<std::string> names, std::function<void()> callback);
  hm::Routine CloseAfter(float delayTime);
  void ShowPictures(std::int32_t c, std::int32_t L, std::int32_t M);
  void ShowNames(std::int32_t c, std::int32_t M);
  void BuildIcons(std::int32_t c);
  hm::SceneObject* NewIcon(const struct RegionMapRecord& record, const struct IconRecord& icon);
  void ChooseMissionKind(std::int32_t c, bool forceChange);
  void UpdateMissionArrows(bool regionOpen);
  void FillMissionPanel(RegionMissionType kind, std::int32_t missionId);
  void FillRewards(RegionMissionType kind, std::int32_t missionId);
  hm::Routine ShowRewardList();
  void LogShown(std::int32_t c) const;
  bool subscribed_ = false;
  std::unique_ptr<BattleRequireWarning> requireWarning_;
  // The selection the open warning is about.
  RegionMissionType warnedKind_ = RegionMissionType::Main;
  std::int32_t warnedMission_ = -1;
};

// The screen manager's controller of the region map: draws the screen the first time it is shown.
class RegionMapController : public GuiController {
 public:
  static constexpr const char* kName = "RegionMapController";
  RegionMapController();

  hm::Ref<RegionMap> regionMap;

  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;
  // Reads the pictures of the first opening ahead, behind the loading screen: their decoding was
  // most of the tap's frame. Held until that opening; nothing once the screen exists.
  void WarmPictures();

  // The controller kept under the screen manager (made on first use).
  static RegionMapController* Create(GuiManager& gui);

 private:
  std::vector<std::shared_ptr<const hm::Texture2D>> warmPictures_;
};

// Opens the region map as the world map's region button does; false without a screen manager or
// controller.
bool OpenRegionMap();
bool RegionMapShown();

}  // namespace VIrizuzu
