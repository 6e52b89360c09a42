/*
 * Connects the shell's classes to the scene data that names them. The ReadProperties methods copy
 * saved values and object references into FastLogin and HSystem, while RegisterShellComponents
 * ties type names to classes and message names to HSystem's methods. Registration has to come
 * before the first scene or template that uses one of these names is loaded. Most areas register
 * their own types through a function or a static method called from here, so this list mainly
 * decides which areas take part.
 */
#include "game/online/PlatformServices.h"
#include "game/online/CustomerSupport.h"
#include "game/social/GuiFriendEvent.h"
#include "game/online/HNofitication.h"
#include "game/social/RemindLoginSocial.h"
#include "game/social/SyncScreens.h"
#include "game/startup/ShellComponents.h"
#include "game/startup/CompositionRoot.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/ui/Label.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Sprite.h"
#include "game/battle/gun/GunOverheat.h"
#include "game/world/SoundManager.h"
#include "game/daily/DailyBonusGui.h"
#include "game/map/MapStartup.h"
#include "game/shop/ShopStartup.h"
#include "game/startup/FastLogin.h"
#include "game/shell/HSystem.h"
#include "game/startup/dev/DevScripts.h"
#include "game/startup/dev/FastPlay.h"
#include "game/shell/language/LanguageButton.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/loading/SceneManager.h"
#include "game/shell/loading/TransitionManager.h"
#include "game/shell/screens/FeedbackScreens.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/SceneUtilities.h"
#include "game/shell/screens/SmallPopups.h"
#include "game/shell/screens/TextEffects.h"
#include "game/startup/StartComponents.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {

// The base class reads its part first. An absent key leaves the field as it was, because the
// current value is passed as the fallback; a present key of the wrong JSON type makes the library
// throw.
void FastLogin::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // The scene is stored as a plain number and cast without a range check. FastLoginScene later
  // replaces a number it does not list with Hospital.
  sceneID = static_cast<SceneID>(props.value("sceneID", static_cast<int>(sceneID)));
}

void HSystem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "sceneManager", ctx, sceneManager);
  hm::ReadRef(props, "goSuperMenu", ctx, goSuperMenu);
  hm::ReadRef(props, "goLangChoose", ctx, goLangChoose);
  hm::ReadRef(props, "goOver", ctx, goOver);
  hm::ReadRef(props, "goGameLogo", ctx, goGameLogo);
  hm::ReadRef(props, "lbLang", ctx, lbLang);
  hm::ReadRef(props, "langFlag", ctx, langFlag);
  hm::ReadRef(props, "lbAcceptBtn", ctx, lbAcceptBtn);
  // A missing key, or one that is not an array, leaves the list as it was.
  if (const auto it = props.find("arrLangOB"); it != props.end() && it->is_array()) {
    // The list gets its full length before any element is handed to ResolveRef by reference;
    // growing it inside the loop could move the elements and leave earlier references dangling. An
    // entry without a path keeps its empty slot, so positions still match the data: if the second
    // of three has none, arrLangOB[1] stays empty and the third still lands in arrLangOB[2].
    arrLangOB.assign(it->size(), {});
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (auto path = hm::RefPathOf((*it)[i], ctx, "arrLangOB")) ctx.ResolveRef(std::move(*path), arrLangOB[i]);
    }
  }
  hm::ReadRef(props, "btnLoad", ctx, btnLoad);
  hm::ReadRef(props, "btnSave", ctx, btnSave);
  hm::ReadRef(props, "paymentObj", ctx, paymentObj);
  if (const auto it = props.find("splashScreenControlButtons"); it != props.end() && it->is_array()) {
    // This container keeps its size, unlike arrLangOB, so the shorter of the two lengths ends the
    // loop. With five entries in the data and three slots, the last two entries are ignored; with
    // two entries, the third slot keeps what it had.
    for (std::size_t i = 0; i < std::min(it->size(), splashScreenControlButtons.size()); ++i) {
      if (auto path = hm::RefPathOf((*it)[i], ctx, "splashScreenControlButtons")) {
        ctx.ResolveRef(std::move(*path), splashScreenControlButtons[i]);
      }
    }
  }
  hm::ReadRef(props, "loadingCDNController", ctx, loadingCDNController);
  hm::ReadRef(props, "goPopup", ctx, goPopup);
  hm::ReadRef(props, "popupTex", ctx, popupTex);
  hm::ReadRef(props, "lbNotify", ctx, lbNotify);
  hm::ReadRef(props, "tweenAlpha", ctx, tweenAlpha);
  receiveGoldLiked = props.value("receiveGoldLiked", receiveGoldLiked);
  isLoadData = props.value("isLoadData", isLoadData);
  runStartUp = props.value("runStartUp", runStartUp);
  isShowFirstPlay = props.value("isShowFirstPlay", isShowFirstPlay);
}

void RegisterShellComponents() {
  using hm::ComponentRegistry;
  // The system object's start runs every area's wiring through these hooks.
  InstallComposition();
  hm::RegisterTweenComponents();  // the system scene's notice fades with one
  // Data refers to a type by the string and not by the C++ name, so a class that is renamed must
  // keep its string here or existing scenes and templates no longer find it.
  ComponentRegistry::Register<HSystem>("HSystem");
  ComponentRegistry::Register<FastLogin>("FastLogin");
  ComponentRegistry::Register<TransitionManager>("TransitionManager");
  ComponentRegistry::Register<LoadingManager>("LoadingManager");
  ComponentRegistry::Register<UILoadingController>("UILoadingController");
  ComponentRegistry::Register<LoadingTipCotroller>("LoadingTipCotroller");
  ComponentRegistry::Register<HMiniLoading>("HMiniLoading");
  ComponentRegistry::Register<SceneManager>("SceneManager");
  ComponentRegistry::Register<TouchToPlayPrompt>("TouchToPlayPrompt");
  TouchToPlayPrompt::RegisterMessages();
  LanguageButton::Register();
  // The buttons of the title screen, the picture popup, the notice and the map's service row.
  using M = hm::Messages<HSystem>;
  // Each line pairs the name a button sends with the method that answers it. The compiler checks
  // the method pointer but not the string, so a changed string has to be changed in the data as
  // well.
  M::On("SuperMenuPlay", &HSystem::SuperMenuPlay);
  M::On("GoToPopup", &HSystem::GoToPopup);
  M::On("ClosePopupClick", &HSystem::ClosePopupClick);
  M::On("NotifyEnd", &HSystem::NotifyEnd);
  M::On("OpenStoreToRate", &HSystem::OpenStoreToRate);
  M::On("OpenMailToFeedback", &HSystem::OpenMailToFeedback);
  M::On("OpenNativeFeedback", &HSystem::OpenNativeFeedback);
  M::On("OpenLeaderBoard", &HSystem::OpenLeaderBoard);
  M::On("OpenAchievement", &HSystem::OpenAchievement);
  M::On("ActivityBtnClick", &HSystem::ActivityBtnClick);
  M::On("NotificationBtnClick", &HSystem::NotificationBtnClick);
  M::On("FBLikeClick", &HSystem::FBLikeClick);
  M::On("FBGetFriendClick", &HSystem::FBGetFriendClick);
  M::On("FBAddFriendBtnClick", &HSystem::FBAddFriendBtnClick);
  // This also registers the store's components, which is why the store has no line of its own
  // here.
  RegisterStartComponents();
  ComponentRegistry::Register<SoundManager>("SoundManager");
  // Options, small popups, text effects, scene utilities, overheat view and developer tools.
  OptionController::Register();
  // From here on the areas and classes register themselves. A type added to one of them belongs in
  // its own function, and only a new area needs a new line.
  RegisterMapComponents();
  RegisterShopComponents();
  TutorialManager::Register();
  RegisterSmallPopups();
  RegisterDailyBonus();
  RegisterFeedbackScreens();
  HNofitication::Register();
  CustomerSupport::Register();
  SyncDataGui::Register();
  GuiFriendEvent::Register();
  RemindLoginSocial::Register();
  CompareDataEvent::Register();
  GuiSyncDataEvent_Obsolete::Register();
  RegisterPlatformServices();
  RegisterTextEffects();
  RegisterSceneUtilities();
  OverHeatUIControl::Register();
  FastPlay::Register();
  RegisterDevScripts();
}

}  // namespace VIrizuzu
