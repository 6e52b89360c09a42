#pragma once
// The persistent root of every 2D screen: a registry of screen controllers shown and hidden by
// scale (the battle HUD by turning edge-on), the big shared screens created lazily from their
// templates, the history of dialogs opened over one another, the input blocker around scene loads,
// and the return-from-battle requests that open the region map or the gun-trial event a few frames
// after the map has loaded.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/framework/SingletonMono.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class Font;
class SceneObject;
class Transform;
class UIAtlas;
}  // namespace hm

namespace VIrizuzu {

class AutoEnableUIPanel;
class ControlMap2D;
class CustomerSupport;
class DailyMissionIntro;
class EventController;
class EventGunTrial;
class FrankensteinEvent;
class GiftController;
class GuiChallengeEvent;
class GuiHandSkinInfo;
class GuiQuestEvent;
class GuiSkipQuestEvent;
class HalloweenEvent;
class HighlightNode;
class HMessageBox;
class LanguageShaping;
class HTutorialManager;
class ManualScale;
class ModInventoryControl;
class NPCGirl;
class NoticeControl;
class PVPKillerLog;
class PVPRespawnUI;
class PVPResultUI;
class PvPUI;
class WorldOpsUI;
class StPatrickEvent;
class UiZombie3DController;

// How damage numbers show (the profile's showDamageType).
enum class eShowDamage : std::int32_t { IsCrit = 0, Never = 1, Alway = 2 };

class GuiManager : public GFramework::SingletonMono<GuiManager> {
 public:
  hm::Ref<hm::SceneObject> _UIcamera;
  hm::Ref<hm::SceneObject> lockAllControl;
  // The guide character's panel.
  hm::Ref<hm::SceneObject> goNpc;
  hm::Ref<ManualScale> manualScale;
  // Switches the persistent panels off after a battle loads and on again on leaving the map.
  hm::Ref<AutoEnableUIPanel> autoEnableUIPanel;

  // Dialog history: dialog -> the dialog it covered (in the order they were opened).
  std::vector<std::pair<hm::Ref<hm::SceneObject>, hm::Ref<hm::SceneObject>>> dicHistoryGOShow;
  hm::Ref<hm::SceneObject> curDialogRoot;
  hm::Ref<hm::SceneObject> curDialogShow;

  // Return-from-battle requests, set by the result screen.
  bool autoShowQ = false;
  bool delayShowQ = false;
  bool autoShowMonkeyEvent = false;
  bool delayShowMonkeyEvent = false;
  std::int32_t curCountFrame = 0;

  static hm::Ref<NoticeControl> noticeControl;
  // The interface's fonts: the ordinary one, and the one Thai prints with (the ordinary one while
  // the content has no Thai font).
  std::shared_ptr<const hm::Font> trueTypFont;
  std::shared_ptr<const hm::Font> trueTypFontThai;
  // The region map's controller, made and set by the region map at start-up; the world map opens it.
  hm::Ref<GuiController> guiRegionMapController;
  // The world map, drawn at the first-start loading and kept for the run.
  hm::Ref<ControlMap2D> bigMap;

  // --- registered screens ---
  void Show(GuiController& controller, const ScreenParams& params = {});
  void Hide(GuiController& controller, const ScreenParams& params = {});
  void RemoveGuiObject(const GuiController& controller);
  bool IsRegistered(const GuiController& controller) const;

  // --- lazily created screens (created on first use, kept for the run; none when the template is
  // missing) ---
  HMessageBox* dMessageBox();
  // The zombie showcase's controller, on its own child object (made on first use).
  UiZombie3DController* uiZombie3DController();
  // The guide's scripted tutorials, on the UI root itself (made on first use).
  HTutorialManager* dTutorialManager();
  // The guide's panel (goNpc), under the UI camera (made on first use; game/tutorial/TutorialScreens.cpp).
  NPCGirl* guide();
  // The support mail form, under the UI camera.
  CustomerSupport* customerSupport();
  // The tutorial's highlight marker; the pop-up queue waits while it shows
  // (game/tutorial/TutorialScreens.cpp).
  HighlightNode* highlightNode();
  bool HighlightShowing() const;
  // The PvP battle's respawn screen, kill feed and result screen (game/pvp/PvPScreens.cpp).
  PVPRespawnUI* pvpRespawnUI();
  PVPKillerLog* pvpKillerLog();
  PVPResultUI* pvpResultUI();
  // The PvP and world-ops lobbies, drawn on first use (game/pvp/LobbySetup.cpp).
  PvPUI* pvpUI();
  WorldOpsUI* worldOps();
  // The live event glove's information dialog (game/shop/skins/GloveInfo.cpp).
  GuiHandSkinInfo* guiHandSkinInfo();
  // The mod inventory, drawn on first use (game/shop/mods/ModInventoryControl.cpp).
  ModInventoryControl* modInventoryControl();
  // The quest screen, made and initialised on first use (game/quests/QuestScreens.cpp).
  GuiQuestEvent* guiQuest();
  // The gun-skin challenge screen (game/quests/GuiChallengeEvent.cpp).
  GuiChallengeEvent* guiChallengeEventController();
  // The intro before a daily trial mission (game/quests/DailyMissionIntro.cpp).
  DailyMissionIntro* dailyMissionIntro();
  // The skip-quest dialog (game/quests/GuiSkipQuestEvent.cpp).
  GuiSkipQuestEvent* guiSkipQuest();
  // The live-event and gun-trial screens, made on first use (game/events/EventScreens.cpp). The
  // gun-trial screen sets EventGunTrial::HAS_INSTANCE; existingEventGunTrial never makes it.
  HalloweenEvent* halloweenEvent();
  EventGunTrial* eventGunTrial();
  EventGunTrial* existingEventGunTrial() const;
  EventController* eventController();
  StPatrickEvent* stpatrickEvent();
  StPatrickEvent* existingStPatrickEvent() const;
  FrankensteinEvent* frankensteinEvent();
  // The battle's drop service, shown with the battle HUD (game/events/Gift.cpp); none before.
  GiftController* giftController() const;
  // The live event's atlas and the mini events' two atlases, loaded by the map's event buttons.
  std::shared_ptr<const hm::UIAtlas> uiAtlasEventCDN, uiAtlasMonkeyEvent, uiAtlasMonkeyEventStatics;

  // --- dialog history ---
  void ShowShow(hm::SceneObject* goShow, bool showAllChild = false);
  void HideHide(hm::SceneObject* goHide);
  void HideAll();
  void HideAllWithDelay(float delay);
  void DeactiveObject(hm::SceneObject* obj);

  void ShowDamage(std::int32_t damage, bool crit, hm::Vector3 position, bool forceShow = false);
  void ShowNotice(const ScreenParams& params = {});

  // --- scene loads (the loading driver's start and end) ---
  void OnLoadingSceneStart();
  void OnLoadingSceneEnd();

  // The transform new screens hang under: the UI camera, or the manager itself without one.
  hm::Transform* screenParent() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  // Instantiates the template at `path` under the UI camera (or at the top level); none (logged)
  // when the template is missing.
  hm::SceneObject* CreateScreen(std::string_view path, bool underCamera = true) const;
  // Defined in game/shell/screens/LazyScreen.h.
  template <class T, class FollowUp>
  T* LazyScreen(hm::Ref<T>& field, std::string_view path, FollowUp followUp);
  // Defined in game/pvp/PvPScreens.cpp: the template's screen, else a bare one.
  template <class T>
  T* PvPScreen(hm::Ref<T>& field, std::string_view path, const char* name);
  hm::SceneObject* CoveredBy(const hm::SceneObject* dialog) const;
  void ApplyScreenShape(HMessageBox& box) const;
  void UpdateReturnFromBattle();
  void OpenAfterQuest();
  hm::Routine DelayedHideAll(float delay);
  hm::Routine DelayedDeactivate(hm::Ref<hm::SceneObject> obj);
  void SubscribeLoads();
  void UnsubscribeLoads();
  void InstallLanguageShaping();
  void InstallScreenShape();

  std::unordered_map<std::string, hm::Ref<GuiController>> _dicGui;
  hm::Ref<HMessageBox> _dMessageBox;
  hm::Ref<CustomerSupport> customerSupport_;
  hm::Ref<HighlightNode> highlightNode_;
  hm::Ref<NPCGirl> guide_;
  hm::Ref<PVPRespawnUI> pvpRespawnUI_;
  hm::Ref<PVPKillerLog> pvpKillerLog_;
  hm::Ref<PVPResultUI> pvpResultUI_;
  bool loadsSubscribed_ = false;
  std::shared_ptr<LanguageShaping> shaping_;  // the labels' line breaks and font by language
};

}  // namespace VIrizuzu
