#pragma once
// The world map, the lobby between battles: the wallet, the ranks, the experience bar and one of
// three energy bars, and the play button that leads to the region map. It lives for the whole run
// and stays subscribed to the profile in battle scenes too, so its level-up rule is where every
// level rises.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/GameTypes.h"
#include "engine/core/KeptComponent.h"
#include "game/map/MapLevelUp.h"
#include "game/map/MapPointPulse.h"

struct ActionPoint;

namespace hm {
class Routine;
class SceneObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
class World;
}  // namespace hm

namespace VIrizuzu {

class ControlPointMap2D;
class EventController;
class EventIconOnMapController;
class HSystem;
class LobbyOfferButtons;
class LobbyPopups;
class UILootBox;
class UILootBoxDetail;
class MapView;
class OfferRotation;
struct DefaultIconConfig;
struct IconOnMapUIConfig;

class ControlMap2D : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/GuiManager/_UICamera/0BigMap";
  // The bar kinds of ActiveAPBar (the energy top-up box's pool kinds).
  static constexpr std::int32_t kApOffline = 0;
  static constexpr std::int32_t kApWorldOps = 1;
  static constexpr std::int32_t kApPvP = 2;

  // Clicks count only in frames after this one (set 10 frames ahead at every finished scene load).
  static inline std::int64_t countFrameClick = 0;

  // Layout widgets; any may be unset and is then skipped.
  hm::Ref<hm::SceneObject> obListPos;
  hm::Ref<hm::UILabel> lbgold, lbcash, lbmedal, lblevel, lbPvPlevel;
  hm::Ref<hm::UILabel> lbEnergy, lbWorldOpsEnegy, lbPvPEnegy, lbTapjoyGold;
  // The add-friend badge: "1" while a friend reward waits.
  hm::Ref<hm::UILabel> notifierAddFriend;
  hm::Ref<hm::SceneObject> rankIconObject, rankIconObject_PvP;
  hm::Ref<hm::UISprite> levelProgressBar_FG;
  hm::Ref<hm::SceneObject> offlineAP, worldOpsAP, PvPAP;
  hm::Ref<hm::UILabel> AP_RefillNotify, WorldOpsAP_RefillNotify, PvPAP_RefillNotify;
  hm::Ref<hm::SceneObject> worldOpsApWaitingIcon, PvPApWaitingIcon;
  hm::Ref<hm::SceneObject> Enviroments_Flame, Enviroments_Snow, Enviroments_Cloud;
  hm::Ref<hm::SceneObject> btnActivity, btnNotification, EventBanner, goLootBox, mainMenu;

  // The event banner to world ops and the three event buttons; hidden while live events are off.
  hm::Ref<hm::UITexture> EventBanner_Texture;
  hm::Ref<hm::UILabel> EventBanner_Remaining, EventBanner_Info, EventBanner_Download_SpeedInfo;
  hm::Ref<hm::SceneObject> EventBanner_Download;
  hm::Ref<hm::UIButton> EventBanner_Download_IconButton;
  hm::Ref<hm::UIProgressBar> EventBanner_Download_ProgressBar;
  std::vector<std::string> currentBannerDownloading;
  hm::Ref<hm::UIButton> eventBtn, bossChallengeBtn, eventCrossBowBtn;
  hm::Ref<hm::UILabel> eventCrossBowName;
  hm::Ref<hm::UISprite> eventCrossBowIcon;
  std::int64_t timeToMonkeyEventStart = -1;
  // Objects of older layouts, hidden whenever the map shows.
  std::vector<hm::Ref<hm::SceneObject>> hiddenObjects;
  // The chest slots under goLootBox and their detail pop-up.
  std::vector<hm::Ref<UILootBox>> lootboxs;
  hm::Ref<UILootBoxDetail> lootboxdetail;
  void MakeAllLootBoxBlack(bool istrue);
  // Slot i draws the profile's chest slot i, or an empty slot past the profile's slots.
  void UpdateLootBoxSlot();
  void CheckFreeBox() {}

  // The bar's last fill, also without a sprite.
  float levelProgress = 0.0f;
  bool isOpenningEventPopup = false;
  // Read by the popup queue: it waits while the map loads a popup's data.
  bool waitForPopupLoadData = false;
  bool haveEndlessIconOnMap = false;
  bool requestUpdateTimeRefillAP = false;
  bool requestUpdateTimeRefillWorldOpsAP = false;
  bool requestUpdateTimeRefillPVPAP = false;

  // The points on the map: mission points are rebuilt at every refresh, feature points once.
  std::vector<hm::Ref<hm::SceneObject>> listGoIconMission;
  hm::Ref<hm::SceneObject> goUnderconstruction, goTrialNoReload, goSniperIcon, goARIcon;
  hm::Ref<ControlPointMap2D> controlPointMap2D;
  // Only easy campaign missions may be placed while it is set.
  bool isEasyPriority = false;
  // The map's view; its full size is the zoom (MapZoom.cpp).
  hm::Ref<MapView> viewPortCamera;
  void ZoomMe(float zoom);
  // Back from the background: the scanner starts its next section afresh (MapScanner.cpp).
  void ResetScanner();

  // The map of the run: the existing one, else drawn from its template (a bare one without the
  // template) and kept across scenes, hidden until a map scene has loaded.
  static ControlMap2D* Create(hm::World& world);
  static ControlMap2D* Existing();
  // The world map once the lobby state is on and its first display is done; null before.
  static ControlMap2D* ShownLobby();

  // Once a run: subscribes to the profile and the loading driver, then refreshes.
  void Init();
  bool IsInit() const { return init_; }
  void Refresh();
  void Show();
  void Hide();
  // The quest bubble after 1.5 s, while the quest notice panel is switched on.
  void ShowRecommend();
  void LoadingSceneStart();
  void LoadingSceneEnd();
  void DicMissionChange();

  void GameMoneyChange();
  void PayMoneyChange();
  void PvPMedalChange();
  void GameMoneyChangeInvi();
  void PayMoneyChangeInvi();
  void PvPMedalChangeInvi();
  void UpdateGoldAndCash();

  void LevelChange();
  void LevelPvPChange();
  // Both rank badges (player level as text, PvP level as the badge) at the profile's levels.
  void ShowRankIcons(const HSystem& sys);
  // The lobby's rank icon after a level-up: the new level, placed for its badge.
  void RefreshRankIcon(const HSystem& sys);
  void XPChange();
  void UpdateLevelProgessBar(float param);

  void InitAPBar(std::int32_t type);
  void ActiveAPBar(std::int32_t apType);
  void APChange();
  void MaxAPChange();
  void WorldOpsAPChange();
  void PvPAPChange();
  void UpdateAP();
  void ActiveWorldOpsRequestPopupWaiting(bool isActive);
  void ActivePVPRequestPopupWaiting(bool isActive);

  void UpdateEnvironment();
  void Endlesshandler(std::int32_t level, bool isForceActive);
  void EventEndlessChanger(bool isForce);
  // The sniper missions' point, once region 1's campaign is far enough on (or forced); at most one.
  void Sniperhandler(bool isForceActive);

  // ---- missions and feature points ----
  // Places up to `count` further campaign missions: the waiting ones first, then new campaign ids.
  void InitNewMissionV2(std::int32_t count);
  // One campaign mission, placed when its map area (ten slots) is free and it has an icon.
  bool AddMissionV2(std::int32_t idNewMission);
  void AddMissionToData(std::int32_t battleInfoID, std::int32_t iconID, std::int32_t idPosition);
  // Rebuilds every mission point; a mission that cannot be shown leaves the profile.
  void InitIconMission();
  bool AddMissionIconOnMap(std::int32_t battleInfoID, std::int32_t iconID, std::int32_t positionID, MissionType type);
  void InitIconDefault();
  void AddDefaultIconOnMap(const DefaultIconConfig& row);
  // The sniper point of default-icon row 61, which the table's own walk leaves out.
  void AddSniperIcon();
  // A feature point's slot, point and set-up, past the table walk's filters.
  void PlaceDefaultIcon(const DefaultIconConfig& row, const IconOnMapUIConfig& icon);
  void AddEndlessIcon();
  void AddChallengeIcon();
  void AddNoReloadTrialIcon();
  void RemoveNoReloadTrialIcon();
  void RemoveSniperIcon();
  void InitIconTrialMission();
  // The point standing at a position id, if built.
  ControlPointMap2D* MissionPoint(std::int32_t idPosition) const;

  // ---- handlers the points and buttons call ----
  void Battle(std::int32_t idMark);
  void GotoEndlessMission();
  void GotoGunTrialMission();
  void Sniper(std::int32_t idMark);
  void BattleSniper(std::int32_t idMark) { Sniper(idMark); }
  void OpenSniper() { Sniper(0); }
  void Challenge(std::int32_t idMark);
  void OpenChallenge() { Challenge(0); }
  void ARPortal(std::int32_t idMark);
  void OpenARPortal() { ARPortal(0); }
  void OpenARMission();
  void Achievement(std::int32_t idMark);
  void OpenAchievement() { Achievement(0); }
  void Underconstruction();
  void NoReloadTrial(std::int32_t idMark);
  void Quest(std::int32_t idMark);
  void OpenQuest() { Quest(0); }
  void ShowQuest2();
  void EventIconClick(std::int32_t idMark);
  // Each frame: the item-exchange point shows exactly while the event is, once the point has read
  // the event's definition (hidden before its first start, it would never read it).
  void UpdateEventPointMap();
  hm::Ref<EventIconOnMapController> eventIconOnMapController;
  void Payment(std::int32_t idMark);
  void OpenStore() { Payment(0); }
  void Shop(std::int32_t idMark);
  void OpenShop() { Shop(0); }
  void AddMoreClickGold();
  void AddMoreClickCash();
  void AddMoreClickMedal();
  void AddMoreClickAP();
  void AddMoreWOAP();
  void AddMorePVPAP();
  void TimingGift();
  void OpenCasino() { TimingGift(); }
  void GiftCode();
  void OptionBtnClick();
  void OpenFriendList();
  void QuitBtnClick();
  void PvPLevelInfoClick();
  void StartPvP();
  void OpenSale();
  void OpenRecommendPack();
  // The daily reward button: the calendar in its view-only form, or a notice when offline.
  void CallDailyRewardViewOnlyOpenDialog();
  // The calendar a second after a battle's return, unless a tutorial plays, it came already this
  // run or the map is out of sight.
  void CheckShowingDailyRewardAuto();
  // The quest tab the quest button opens: event, main or daily by what waits.
  static std::int32_t QuestTab(std::int32_t main, std::int32_t daily, std::int32_t event, bool liveEvent);
  // The shop's guard in the tutorials: only at the steps that lead into the shop.
  static bool ShopAllowedInTutorial(std::int32_t tutorialStep, std::int32_t tutorialStep2);

  // ---- event doors (game/map/MapEventDoors.cpp) ----
  void CheckShowEventBanner();
  void UpdateEventBannerDownloading();
  // A banner shown by any means is taken down again, and every open screen with event goods redrawn.
  void UpdateEventBannerRemainingTime();
  void DownloadEvent_OnClick();
  void EventBanner_OnClick();
  void CheckShowBtnEvent();
  void OpenHalloweenEvent();
  void OpenFrankensteinEvent();
  void OpenCrossBowEvent();
  void OpenEventPopup() { isOpenningEventPopup = false; }
  void HideOldObjects();
  void UpdateMoneyEventButtonStatus() {}
  void ShowNoReloadTrialPopup() {}
  void ShowPopupNewFeatureGunTrial() {}

  // The play button: the region map, outside the click guard and the tutorial.
  void QuickPlay();
  void EnterRegion();
  // The click guard: a click counts only after the guarded frames.
  static bool ClickAllowed();

  // The starter-offer rotation, made by Init; null before.
  OfferRotation* offerRotation() const { return offers_.get(); }
  // The map's daily and informational pop-ups, made by Init; null before.
  LobbyPopups* lobbyPopups() const { return popups_.get(); }
  // The friend screen's reward check: the badge shows it at once.
  void ShowFriendRewardWaiting(bool waiting);
  // A level change, an inventory change or a sold-out offer may move the rotation on.
  void ActiveTriggerPromo();

  // What steps the pulsing points.
  MapPointPulse& pointPulse() { return pointPulse_; }

  // The once-per-run steps of the first display have run.
  bool FirstDisplayDone() const { return firstDisplayDone_; }

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void ShowProgress(float fill);
  void ReadEventDoorRefs(const nlohmann::json& props, hm::PropertyContext& ctx);
  void HoldByScreenManager();
  void FirstDisplay();
  void CountDailyPlay();
  // One pool's numbers and countdown flag; an unset pool shows nothing.
  ControlPointMap2D* PlacePoint(hm::SceneObject& slot);
  void ShowPool(const ActionPoint* pool, hm::UILabel* numbers, hm::UILabel* countdown, bool& request);
  MapLevelUp levelUp_;
  MapPointPulse pointPulse_;
  std::shared_ptr<OfferRotation> offers_;
  std::shared_ptr<LobbyPopups> popups_;
  hm::KeptComponent<LobbyOfferButtons> offerButtons_;  // the offer count-down asks every frame
  hm::Ref<EventController> eventController_;  // the exchange screen the point's frames ask
  bool init_ = false;
  bool firstDisplayDone_ = false;
  // The once-a-second pass of Update: the second it last ran, whether it is due before the next,
  // and the scaled time since.
  std::int64_t tickSecond_ = std::numeric_limits<std::int64_t>::min();
  bool tickDue_ = true;
  float pendingStep_ = 0.0f;
};

}  // namespace VIrizuzu
