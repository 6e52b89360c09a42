// The world map's buttons and the handlers its points call by name, each behind its guard: the
// click guard after a scene load, and the tutorials where a button would lead the player astray.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/EntryScreens.h"
#include "game/battle/result/ControlResult.h"
#include "game/daily/DailyBonusGui.h"
#include "game/events/ItemExchangeEvent.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapBadges.h"
#include "game/map/MapScreens.h"
#include "game/map/RegionManager.h"
#include "game/social/GuiFriendEvent.h"
#include "game/quests/DailyQuestManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/ShellServices.h"
#include "game/store/SellingAPBox.h"

namespace VIrizuzu {

namespace {

// Each handler follows one pattern: test the guards, read what it needs from HSystem, then hand
// over to MapScreens, EntryRegionServices, a selling box or a message box. RegisterMapButtons
// binds the handlers to the text names by which a button or map point calls them. Handlers hold
// almost no state of their own; the exception is UpdateEventPointMap, which caches the event icon
// and the event controller between calls. HSystem and the message box may be absent, so they are
// fetched on each call and tested before use.
constexpr std::int32_t kTextNoticeTitle = 5178;
constexpr std::int32_t kTextNoReloadTrial = 5224;
constexpr std::int32_t kTextChallengeOffline = 5230;
constexpr std::int32_t kPvPMission = 2001;
constexpr std::int32_t kTextPvPLocked = 10641;

// The two tutorials are tracked separately. Guarded looks at the click guard and the first
// tutorial only, so a handler that must also stay shut during the second one needs GuardedBoth.
bool NoTutorial() { return !ShellServices::Current().IsTutorialPlay(); }
bool NoTutorial2() { return !ShellServices::Current().IsActiveTutorial2(); }
bool Guarded() { return ControlMap2D::ClickAllowed() && NoTutorial(); }
bool GuardedBoth() { return Guarded() && NoTutorial2(); }

// Without a message box the text goes to the log and onOk is dropped, so nothing that hangs on the
// OK button happens. The last argument, the other answer's action, is left empty.
void Message(HMessageType type, const std::string& title, const std::string& text, BoxAction onOk) {
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    hm::LogWarning("world map: no message box for \"" + text + "\"");
    return;
  }
  box->Show(type, title, text, std::move(onOk), {});
}

// Serves as the OK action of the plain notices. It looks the box up again when pressed, because
// the box that showed the notice may be gone by then.
void CloseBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

}  // namespace

// Main quests come first, then a running event, then the daily ones. With main 0, daily 2, event 1
// and a live event the event tab opens; with event 0 the same call gives the daily tab. With
// nothing to claim at all it falls back to the main tab. A main count below zero is treated like
// zero.
std::int32_t ControlMap2D::QuestTab(std::int32_t main, std::int32_t daily, std::int32_t event, bool liveEvent) {
  if (main < 1 && event > 0 && liveEvent) return MapScreens::kQuestEvent;
  if (main > 0 || daily < 1) return MapScreens::kQuestMain;
  return MapScreens::kQuestDaily;
}

// One matching step in either tutorial is enough: step 12 passes whatever tutorialStep2 holds.
bool ControlMap2D::ShopAllowedInTutorial(std::int32_t tutorialStep, std::int32_t tutorialStep2) {
  return tutorialStep == 12 || tutorialStep == 35 || tutorialStep2 == 3;
}

// The mission type is written before Battle starts the entry, so the entry already finds Sniper
// there. The score is reset even when there was no BattleEntry to call.
void ControlMap2D::Sniper(std::int32_t idMark) {
  if (!Guarded()) return;
  if (HSystem* sys = HSystem::Existing()) sys->missiontype = MissionType::Sniper;
  if (BattleEntry* entry = BattleEntry::Get()) entry->Battle(idMark);
  ControlResult::ResetScore();
}

void ControlMap2D::Challenge(std::int32_t) {
  if (!Guarded()) return;
  const HSystem* sys = HSystem::Existing();
  // A missing HSystem counts as offline. Offline is no dead end: the notice's OK opens the same
  // challenge screen and then closes the box.
  if (sys && sys->isNetworkAvailable()) return MapScreens::Current().OpenChallenge();
  Message(HMessageType::OKBtnOnly, HUtil::GetString(kTextNoticeTitle), HUtil::GetString(kTextChallengeOffline), [] {
    MapScreens::Current().OpenChallenge();
    CloseBox();
  });
}

void ControlMap2D::ARPortal(std::int32_t) {
  if (Guarded()) MapScreens::Current().ShowARGuide();
}

// The mission type and the cleared score are both in place before the equip screen comes up.
void ControlMap2D::OpenARMission() {
  if (HSystem* sys = HSystem::Existing()) sys->missiontype = MissionType::AR;
  ControlResult::ResetScore();
  if (BattleEntry* entry = BattleEntry::Get()) entry->equip().ShowMe();
}

void ControlMap2D::Achievement(std::int32_t) {
  if (Guarded()) MapScreens::Current().OpenAchievements();
}

// Only the click guard applies here, so the notice also shows during a tutorial.
void ControlMap2D::Underconstruction() {
  if (ClickAllowed()) Message(HMessageType::Information, "", "Mission is under construction", CloseBox);
}

void ControlMap2D::NoReloadTrial(std::int32_t) {
  Message(HMessageType::OKBtnOnly, HUtil::GetString(kTextNoticeTitle), HUtil::GetString(kTextNoReloadTrial), CloseBox);
}

void ControlMap2D::Quest(std::int32_t) {
  if (!Guarded()) return;
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const std::int32_t daily = DailyQuestManager().CountFinishedQuestButNotClaimed();
  // The daily quests are taken out of the hand-in total to leave the main ones. A total of 3 with
  // 1 daily gives 2 and opens the main tab; a total of 1 with 1 daily gives 0, which leaves the
  // choice to the event and daily counts.
  const std::int32_t main = QuestsToHandIn(*sys) - daily;
  const MapScreens& screens = MapScreens::Current();
  MapScreens::Current().OpenQuest(QuestTab(main, daily, screens.EventQuestsToClaim(), screens.LiveEventReady()));
}

// Unlike Quest, this one never picks the daily tab: a total of 1 that is a daily quest, with no
// event to claim, opens the main tab.
void ControlMap2D::ShowQuest2() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const std::int32_t main = QuestsToHandIn(*sys) - DailyQuestManager().CountFinishedQuestButNotClaimed();
  const MapScreens& screens = MapScreens::Current();
  const bool event = main <= 0 && screens.EventQuestsToClaim() >= 1 && screens.LiveEventReady();
  MapScreens::Current().OpenQuest(event ? MapScreens::kQuestEvent : MapScreens::kQuestMain);
}

void ControlMap2D::EventIconClick(std::int32_t) {
  if (ClickAllowed()) MapScreens::Current().OpenItemExchangeEvent();
}

void ControlMap2D::UpdateEventPointMap() {
  // Both lookups are kept once they succeed and tried again on the next call while they are empty,
  // so the icon or the controller may appear later than the map.
  if (!eventIconOnMapController) eventIconOnMapController = sceneObject()->GetComponentInChildren<EventIconOnMapController>(true);
  EventIconOnMapController* point = eventIconOnMapController.Get();
  // Until the icon has read its definition its object is left as it stands, neither shown nor
  // hidden.
  if (!point || !point->definitionRead) return;
  if (!eventController_) {
    GuiManager* gui = GuiManager::Existing();
    eventController_ = gui ? gui->eventController() : nullptr;
  }
  const EventController* event = eventController_.Get();
  // No controller means no running event, so the icon is hidden in that case. The next line
  // touches the object only when its state really changes.
  const bool active = event && event->isActive();
  if (point->sceneObject()->activeSelf() != active) point->sceneObject()->SetActive(active);
}

void ControlMap2D::Payment(std::int32_t) {
  if (Guarded()) MapScreens::Current().OpenBank(MapScreens::kBankPack);
}

// On the sale gun, else on a gun whose ordered part has arrived, else on no gun in particular.
void ControlMap2D::Shop(std::int32_t) {
  if (!ClickAllowed()) return;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // A running tutorial blocks the shop except at the steps where ShopAllowedInTutorial lets the
  // player in.
  if (!NoTutorial() && !ShopAllowedInTutorial(sys->userData.tutorialStep, sys->userData.tutorialStep2)) return;
  EntryRegionServices& entry = EntryRegionServices::Current();
  // A sale gun wins over an arrived part, and 0 means there is no sale. CheckUpgradesArrived is
  // therefore not asked while a sale runs; its -1 means nothing arrived.
  if (const std::int32_t sale = sys->idGunSale(); sale != 0) return entry.OpenShop(sale, false, false);
  const std::int32_t arrived = sys->CheckUpgradesArrived();
  if (arrived == -1) entry.OpenShopFromMap();
  else entry.OpenShop(arrived, false, false);
}

// The gold, cash and medal buttons share both tutorial guards and differ only in the bank page
// they ask for.
void ControlMap2D::AddMoreClickGold() {
  if (GuardedBoth()) MapScreens::Current().OpenBank(MapScreens::kBankPayMoney);
}

void ControlMap2D::AddMoreClickCash() {
  if (GuardedBoth()) MapScreens::Current().OpenBank(MapScreens::kBankGameMoney);
}

void ControlMap2D::AddMoreClickMedal() {
  if (GuardedBoth()) MapScreens::Current().OpenBank(MapScreens::kBankPvPMedal);
}

void ControlMap2D::AddMoreClickAP() {
  const HSystem* sys = HSystem::Existing();
  // A full pool opens nothing, as there would be nothing to refill. The tutorial guards are not
  // asked, which holds for the other two pools as well.
  if (ClickAllowed() && sys && !sys->IsAPFull(ActionPointType::MAIN)) SellingAPBox::Show(SellingAPType::OFFLINE);
}

// The top-up box knows the world-ops and PvP pools too, so their "+" offers the same refill as the
// main pool's instead of doing nothing.
void ControlMap2D::AddMoreWOAP() {
  const HSystem* sys = HSystem::Existing();
  if (ClickAllowed() && sys && !sys->worldOpsAp.IsFull()) SellingAPBox::Show(SellingAPType::WORLDOPS);
}

void ControlMap2D::AddMorePVPAP() {
  const HSystem* sys = HSystem::Existing();
  if (ClickAllowed() && sys && !sys->pvpAp.IsFull()) SellingAPBox::Show(SellingAPType::PVP);
}

void ControlMap2D::TimingGift() {
  if (!ClickAllowed()) return;
  const HSystem* sys = HSystem::Existing();
  // During the tutorial only step 29 lets the spin open; without HSystem the step is unknown and
  // the click is refused.
  if (!NoTutorial() && !(sys && sys->userData.tutorialStep == 29)) return;
  MapScreens::Current().OpenLuckySpin();
}

void ControlMap2D::GiftCode() { MapScreens::Current().OpenGiftCode(); }

void ControlMap2D::OptionBtnClick() {
  // Open runs only after both guards pass, so a click they refuse is not logged as a failure.
  if (GuardedBoth() && !OptionControllerController::Open()) hm::LogError("world map: the options screen could not open");
}

// The social service is logged out and never delivers the friend lists, so the screen opens on what
// the profile knows instead of waiting 30 s for them and failing.
void ControlMap2D::OpenFriendList() {
  if (!Guarded()) return;
  HSystem* sys = HSystem::Existing();
  GuiManager* gui = GuiManager::Existing();
  GuiFriendEvent* screen = gui ? GuiFriendEvent::Open(*gui) : nullptr;
  // Both pieces are tested before FBAddFriendBtnClick, so a screen that failed to open leaves the
  // friend state untouched.
  if (!sys || !screen) return hm::LogError("world map: the friend screen could not open");
  sys->FBAddFriendBtnClick();
  screen->ShowFriendList(true);
}

void ControlMap2D::QuitBtnClick() {
  if (!GuardedBoth()) return;
  if (HSystem* sys = HSystem::Existing()) sys->AskToExitGame();
}

void ControlMap2D::PvPLevelInfoClick() {
  const HSystem* sys = HSystem::Existing();
  // On the quest map the rank info stays shut. A missing HSystem does not block it, since the
  // screen itself needs nothing from it here.
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_QUEST) return;
  if (ClickAllowed()) MapScreens::Current().OpenPvPRankInfo();
}

// Shown from the start, so a new player learns where PvP waits and what opens it.
void ControlMap2D::StartPvP() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // While PvP is locked the handler ends inside this branch with the notice, and StartMission is
  // not reached.
  if (!RegionManager::IsPvPUnlock()) {
    hm::LogInfo("world map: PvP is locked; the PVP button shows what opens it");
    return Message(HMessageType::OKBtnOnly, HUtil::GetString(kTextNoticeTitle),
                   HUtil::ParseString(kTextPvPLocked, {std::int64_t{1}, std::int64_t{1}}), CloseBox);
  }
  sys->regionManager().StartMission(kPvPMission, RegionMissionType::PvP);
}

void ControlMap2D::OpenSale() {
  const HSystem* sys = HSystem::Existing();
  // Beyond the guards the game must be in its map state, so a late click that arrives in another
  // state opens no bank.
  if (Guarded() && sys && sys->gameCurState() == GameState::GAME_STATE_MAP) MapScreens::Current().OpenBank(MapScreens::kBankPack);
}

// The lobby's OFFERS button: every live offer side by side, where the bank shows them among its cells.
void ControlMap2D::OpenRecommendPack() {
  const HSystem* sys = HSystem::Existing();
  if (Guarded() && sys && sys->gameCurState() == GameState::GAME_STATE_MAP) MapScreens::Current().OpenRecommendPack();
}

void ControlMap2D::CallDailyRewardViewOnlyOpenDialog() {
  if (!Guarded()) return;
  if (DailyBonusGuiController::CanShowDailyRewards()) {
    // The dialog is queued rather than opened on the spot. The notice below is reached only when
    // the rewards cannot be shown.
    DailyBonusGuiController::Queue(true);
    return;
  }
  Message(HMessageType::OKBtnOnly, "notice", "You must be online to get valuable Daily Rewards", CloseBox);
}

// Callers match the quoted text, not the C++ method, so a method can be renamed freely but a
// string only together with the data that sends it. Near twins such as "Quest" and "OpenQuest" are
// separate entries. Handlers with a point id and handlers without arguments are bound the same
// way.
void RegisterMapButtons() {
  using M = hm::Messages<ControlMap2D>;
  M::On("Battle", &ControlMap2D::Battle);
  M::On("GotoEndlessMission", &ControlMap2D::GotoEndlessMission);
  M::On("GotoGunTrialMission", &ControlMap2D::GotoGunTrialMission);
  M::On("Sniper", &ControlMap2D::Sniper);
  M::On("BattleSniper", &ControlMap2D::BattleSniper);
  M::On("OpenSniper", &ControlMap2D::OpenSniper);
  M::On("RemoveSniperIcon", &ControlMap2D::RemoveSniperIcon);
  M::On("Challenge", &ControlMap2D::Challenge);
  M::On("OpenChallenge", &ControlMap2D::OpenChallenge);
  M::On("ARPortal", &ControlMap2D::ARPortal);
  M::On("OpenARPortal", &ControlMap2D::OpenARPortal);
  M::On("OpenARMission", &ControlMap2D::OpenARMission);
  M::On("Achievement", &ControlMap2D::Achievement);
  M::On("OpenAchievement", &ControlMap2D::OpenAchievement);
  M::On("Underconstruction", &ControlMap2D::Underconstruction);
  M::On("NoReloadTrial", &ControlMap2D::NoReloadTrial);
  M::On("Quest", &ControlMap2D::Quest);
  M::On("OpenQuest", &ControlMap2D::OpenQuest);
  M::On("ShowQuest2", &ControlMap2D::ShowQuest2);
  M::On("EventIconClick", &ControlMap2D::EventIconClick);
  M::On("Payment", &ControlMap2D::Payment);
  M::On("OpenStore", &ControlMap2D::OpenStore);
  M::On("Shop", &ControlMap2D::Shop);
  M::On("OpenShop", &ControlMap2D::OpenShop);
  M::On("AddMoreClickGold", &ControlMap2D::AddMoreClickGold);
  M::On("AddMoreClickCash", &ControlMap2D::AddMoreClickCash);
  M::On("AddMoreClickMedal", &ControlMap2D::AddMoreClickMedal);
  M::On("AddMoreClickAP", &ControlMap2D::AddMoreClickAP);
  M::On("AddMoreWOAP", &ControlMap2D::AddMoreWOAP);
  M::On("AddMorePVPAP", &ControlMap2D::AddMorePVPAP);
  M::On("TimingGift", &ControlMap2D::TimingGift);
  M::On("OpenCasino", &ControlMap2D::OpenCasino);
  M::On("GiftCode", &ControlMap2D::GiftCode);
  M::On("OptionBtnClick", &ControlMap2D::OptionBtnClick);
  M::On("OpenFriendList", &ControlMap2D::OpenFriendList);
  M::On("QuitBtnClick", &ControlMap2D::QuitBtnClick);
  M::On("PvPLevelInfoClick", &ControlMap2D::PvPLevelInfoClick);
  M::On("StartPvP", &ControlMap2D::StartPvP);
  M::On("OpenSale", &ControlMap2D::OpenSale);
  M::On("OpenRecommendPack", &ControlMap2D::OpenRecommendPack);
  M::On("CallDailyRewardViewOnlyOpenDialog", &ControlMap2D::CallDailyRewardViewOnlyOpenDialog);
}

}  // namespace VIrizuzu
