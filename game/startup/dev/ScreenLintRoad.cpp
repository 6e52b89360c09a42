#include "game/startup/dev/ScreenLintRoad.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/net/Reachability.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScreenLint.h"
#include "engine/ui/Tap.h"
#include "game/battle/Gameplay.h"
#include "game/battle/lootbox/LootBoxShopUI.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/daily/DialogLoginReward.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventStatics.h"
#include "game/events/HalloweenEvent.h"
#include "game/events/LazyEventController.h"
#include "game/map/MapScreens.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/OfferRotation.h"
#include "game/offers/RecommendPackMng.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/battle/dialogs/BuyArrowUI.h"
#include "game/battle/dialogs/DialogControllers.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/dialogs/PauseGameUI.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/player/PlayerServices.h"
#include "game/world/ZombieTypes.h"
#include "game/battle/hud/MainUIController.h"
#include "game/pvp/BattlePlayer.h"
#include "game/quests/DailyMissionIntro.h"
#include "game/pvp/PvPScreens.h"
#include "game/battle/result/ControlResult.h"
#include "game/battle/result/ExtraRewardUI.h"
#include "game/battle/result/GuiFeedBackSniper.h"
#include "game/battle/result/ResultView.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/MapZoom.h"
#include "game/map/SpecOpsIntro.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/EntryScreens.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/offers/PiggyBankUI.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shop/ControlShop.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/NPCGirl.h"
#include "game/tutorial/TutorialDarkNode.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "game/tutorial/UiZombie3D.h"

namespace VIrizuzu {
namespace {

// Frames a screen gets to come in (its tweens and first fills) before it is looked at.
constexpr std::int32_t kSettleFrames = 45;
// Frames the map's start gets to bring up its pop-ups (the daily bonus comes a second after).
constexpr std::int32_t kMapStartFrames = 240;
// Frames a back press gets to close its screen.
constexpr std::int32_t kBackFrames = 20;
// The bot moves on from the showcase and the result quickly: they are looked at sooner.
constexpr std::int32_t kBriefFrames = 20;
// The PvP result counts its rewards up for about two seconds before it is looked at.
constexpr std::int32_t kResultFrames = 150;
// How long a PvP battle's HUD waits for a kill in the feed before the road brings the player down.
constexpr std::int32_t kFeedWaitFrames = 1200;
// Back presses tried before the road gives up closing a screen.
constexpr std::int32_t kBackPresses = 4;
// The first look, at what the map's start brought up by itself.
constexpr const char* kStartPopups = "pop-ups at the map's start";
// How deep under the screen manager a newly shown screen is looked for.
constexpr int kScreenDepth = 3;

void Collect(hm::Transform& t, int depth, std::vector<hm::Ref<hm::SceneObject>>& out) {
  for (hm::Transform* child : t.children()) {
    if (!child->sceneObject()->activeInHierarchy()) continue;
    out.emplace_back(child->sceneObject());
    if (depth > 1) Collect(*child, depth - 1, out);
  }
}

bool Holds(const std::vector<hm::Ref<hm::SceneObject>>& list, const hm::SceneObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const auto& r) { return r.Get() == o; });
}

// True once, the frame `c` has shown for `settle` frames on end.
bool ShownAndSettled(const hm::Component* c, std::int32_t& frames, std::int32_t settle) {
  if (!c || !c->sceneObject()->activeInHierarchy()) {
    frames = 0;
    return false;
  }
  return ++frames == settle;
}

void OpenFirstMission(ControlMap2D&) {
  if (HSystem* sys = HSystem::Existing()) {
    if (const std::string why = AutoPlay::OpenFirstMission(*sys); !why.empty()) hm::LogWarning("screen lint: " + why);
  }
}

// The briefing's Start, as the player taps it: the loadout comes up.
void TapStart(ScreenLintRoad& road) {
  BattleEntry* entry = BattleEntry::Existing();
  if (!entry || !entry->BriefingShown()) return road.Missed("no briefing to tap Start on");
  if (hm::Transform* start = entry->controlMission()->sceneObject()->transform()->Find("Content/btnStart")) {
    hm::UICamera::SetHoveredObject(start->sceneObject());
    hm::SendMessage(start->sceneObject(), "OnClick");
    hm::UICamera::SetHoveredObject(nullptr);
  }
}

// The shop's UPGRADE on the gun it opens with (the one the player owns), as the player taps it.
void TapUpgrade(ScreenLintRoad& road) {
  ControlShop* shop = ExistingShop();
  hm::Transform* button = shop ? shop->transform()->Find("mainInfo/infoPanel/buttonGrid/D_ButtonUpgrade") : nullptr;
  if (!button || !button->sceneObject()->activeInHierarchy()) return road.Missed("no UPGRADE to tap");
  hm::UICamera::SetHoveredObject(button->sceneObject());
  hm::SendMessage(button->sceneObject(), "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
}

// The skin carousel on the equipped gun, as the gun-skin challenge opens it.
void OpenSkins(ControlMap2D&) {
  const HSystem* sys = HSystem::Existing();
  const std::int32_t* gun = sys ? sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1) : nullptr;
  if (!gun) return hm::LogWarning("screen lint: no equipped gun for the skin carousel");
  EntryRegionServices::Current().OpenShopSkins(*gun, 1);
}

void OpenPiggyBank(ControlMap2D&) {
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return hm::LogWarning("screen lint: no screen manager for the piggy bank");
  gui->Show(*PiggyBankUIController::Of(*gui));
}

// The live event as a running one: the gate open and its four weeks known, as the event's
// download leaves them.
void OpenEventGate() {
  LazyEventController::openGateForTests = true;
  if (!EventStatics::miniEventInfos.empty()) return;
  EventStatics::miniEventInfos = {
      {MiniEventWeek::Week1, MiniEventForm::Form1, MiniEventGameplay::ShotTarget, 5, 2, 20, 3},
      {MiniEventWeek::Week2, MiniEventForm::Form2, MiniEventGameplay::KillZombie, 5, 2, 20, 3},
      {MiniEventWeek::Week3, MiniEventForm::Form3, MiniEventGameplay::KillZombie, 0, 0, 0, 0},
      {MiniEventWeek::Week4, MiniEventForm::Form4, MiniEventGameplay::ShotBullEye, 10, 0, 0, 0}};
}

// The event's crate screen, as the event quests' crate button opens it.
void OpenEventCrates(ControlMap2D&) {
  OpenEventGate();
  GuiManager* gui = GuiManager::Existing();
  if (HalloweenEvent* screen = gui ? gui->halloweenEvent() : nullptr) screen->ShowEvent();
  else hm::LogWarning("screen lint: no event crate screen");
}

// The event's gun-trial weeks, as the map's event button opens them.
void OpenEventWeeks(ControlMap2D&) {
  OpenEventGate();
  GuiManager* gui = GuiManager::Existing();
  if (EventGunTrial* screen = gui ? gui->eventGunTrial() : nullptr) screen->ShowEvent();
  else hm::LogWarning("screen lint: no event week screen");
}

// The event's login reward, queued as the map's start queues it on the day's first visit.
void OpenLoginReward(ControlMap2D&) {
  OpenEventGate();
  if (HSystem* sys = HSystem::Existing()) sys->userData.hadGetLoginReward = false;
  if (!DialogLoginRewardController::QueueIfDue()) hm::LogWarning("screen lint: the login reward was not queued");
}

hm::SceneObject* ShownNamed(hm::Transform& under, const std::string& name) {
  for (hm::Transform* child : under.children()) {
    if (!child->sceneObject()->activeInHierarchy()) continue;
    if (child->sceneObject()->name() == name) return child->sceneObject();
    if (hm::SceneObject* found = ShownNamed(*child, name)) return found;
  }
  return nullptr;
}

// The shown objects named `name` under `roots`.
std::vector<hm::Ref<hm::SceneObject>> ShownParts(const std::vector<hm::Ref<hm::SceneObject>>& roots, const std::string& name) {
  std::vector<hm::Ref<hm::SceneObject>> parts;
  for (const auto& root : roots) {
    if (hm::SceneObject* part = root ? ShownNamed(*root->transform(), name) : nullptr) parts.emplace_back(part);
  }
  return parts;
}

// The popup queue opens what it holds a moment after it is given it.
void AwaitQueue(ScreenLintRoad&) {}

// The starter offer, as the map's offer rotation brings it up on the region map.
void OpenStarterOffer(ControlMap2D& m) {
  m.EnterRegion();
  const HSystem* sys = HSystem::Existing();
  OfferRotation* offers = m.offerRotation();
  if (!sys || !offers ||
      !offers->TryOpenPromoPackDialog(RecommendPackMng::STARTER, sys->userData.curPromo(), -1, hm::Time::time())) {
    hm::LogWarning("screen lint: the starter offer did not open");
  }
}

// The energy top-up box, as the energy bar's "+" opens it once a battle has spent a point.
void OpenEnergyBox(ControlMap2D& m) {
  HSystem* sys = HSystem::Existing();
  if (sys && sys->IsAPFull(ActionPointType::MAIN)) sys->DecreaseAP(1, ActionPointType::MAIN);
  m.AddMoreClickAP();
}

// The level-up box: a battle's experience reaches the next level, and the region map it returns
// to brings the box up.
void OpenLevelUp(ControlMap2D& m) {
  HSystem* sys = HSystem::Existing();
  const auto row = ConfigManager::instance().configLevelUpCache();
  if (!sys || !row || row->exp <= 0) return hm::LogWarning("screen lint: no level to rise to");
  sys->XP(std::max(sys->XP(), row->exp));
  m.EnterRegion();
}

// The region's first special mission's intro, as its PLAY on the region map brings it up.
void OpenSpecOpsIntro(ControlMap2D& m) {
  m.EnterRegion();
  if (SpecOpsIntro* intro = SpecOpsIntro::instance()) intro->ShowIntroSpecOps(1, 1);
  else hm::LogWarning("screen lint: no spec-ops intro");
}

// The free full upgrade of the first gun, as region 1's last main mission gives it.
void OpenFullUpgradeGift(ControlMap2D&) {
  if (FullyUpgradeGun* gift = FullyUpgradeGun::Intro()) gift->Show();
  else hm::LogWarning("screen lint: no full-upgrade gift screen");
}

// The daily trial's intro, as the region map's trial point brings it up.
void OpenDailyMissionIntro(ControlMap2D&) {
  GuiManager* gui = GuiManager::Existing();
  if (DailyMissionIntro* intro = gui ? gui->dailyMissionIntro() : nullptr) intro->Show(1);
  else hm::LogWarning("screen lint: no daily-mission intro");
}

// The special offer, as its offer dialog's pack hands over to it.
void OpenSpecialOffer(ControlMap2D&) {
  if (!OpenSpecialOfferDialog(RecommendPackMng::SPECIALOFFERS, 0)) hm::LogWarning("screen lint: the special offer did not open");
}

// The offer dialogs lay their cards out 1.5 s after they open (at once when the store is ready).
void AwaitCards(ScreenLintRoad&) {}

// The trial gun's sale, as the region map brings it up after a won region trial.
void OpenGunSale(ControlMap2D& m) {
  constexpr std::int32_t kTrialGun = 3;
  HSystem* sys = HSystem::Existing();
  if (!sys || sys->CheckHaveGun(kTrialGun)) return hm::LogWarning("screen lint: no unowned gun to put on sale");
  sys->SaleOffTrialGunId = kTrialGun;
  m.EnterRegion();
}

// The sniper questionnaire, queued on the world map as the result queues it past the last sniper mission.
void OpenSniperQuestionnaire(ControlMap2D&) {
  GuiFeedBackSniper* questionnaire = GuiFeedBackSniper::Get();
  if (!questionnaire || !questionnaire->IsShowFeedBackSniper()) return hm::LogWarning("screen lint: no sniper questionnaire to queue");
  questionnaire->Show();
}

// The lobbies open while their season runs: the game server's season reports, as they arrive.
constexpr std::int64_t kSeasonMs = 3LL * 24 * 3600 * 1000;

void OpenPvPLobby(ControlMap2D&) {
  PvPManager::GetInfoFromServer("PVP_1", kSeasonMs);
  MapScreens::Current().OpenPvPLobby();
}

void OpenWorldOpsLobby(ControlMap2D&) {
  WorldOpsManager::GetInfoFromServer("WOPS_1", kSeasonMs);
  MapScreens::Current().OpenWorldOpsLobby();
}

// The PvP lobby's gear button.
void TapGear(ScreenLintRoad& road) {
  GuiManager* gui = GuiManager::Existing();
  if (PvPUI* lobby = gui ? gui->pvpUI() : nullptr) lobby->OnClickOpenGear();
  else road.Missed("no PvP lobby to tap gear on");
}

// The world-ops lobby's mods button.
void TapMods(ScreenLintRoad& road) {
  GuiManager* gui = GuiManager::Existing();
  if (WorldOpsUI* lobby = gui ? gui->worldOps() : nullptr) lobby->SetMods_OnClick();
  else road.Missed("no world-ops lobby to tap mods on");
}

// The mod inventory's loot-box button.
void TapLootBoxes(ScreenLintRoad& road) {
  if (LootBoxShopUI* shop = LootBoxShopUI::Get()) shop->Show();
  else road.Missed("no loot-box shop");
}

// A player's taps on a screen's own buttons.
std::function<void(ScreenLintRoad&)> Tap(std::string button) {
  return [button](ScreenLintRoad& road) { road.TapButton(button); };
}

std::function<void(ScreenLintRoad&)> TapMap(std::string button) {
  return [button](ScreenLintRoad& road) { road.TapMapButton(button); };
}

std::function<void(ScreenLintRoad&)> TapPoint(std::string handler) {
  return [handler](ScreenLintRoad& road) { road.TapMapPoint(handler); };
}

// Nothing yet: the entry's first tap opens its screen.
void ByTaps(ControlMap2D&) {}

// The starter guns are enough for the first mission; the first main battle they are too weak
// for is not. The briefing's mark is pointed at that battle for the loadout's Play,
// and back at its own once the warning is up.
std::pair<std::function<void(ScreenLintRoad&)>, std::function<void(ScreenLintRoad&)>> OutgunnedBattle() {
  auto saved = std::make_shared<std::int32_t>(-1);
  const auto mark = []() -> MisssionInfo* {
    HSystem* sys = HSystem::Existing();
    return sys ? sys->userData.dicMission.find(sys->curMissionSelect) : nullptr;
  };
  auto swapIn = [saved, mark](ScreenLintRoad& road) {
    HSystem* sys = HSystem::Existing();
    BattleEntry* entry = BattleEntry::Existing();
    MisssionInfo* open = mark();
    if (!sys || !entry || !open) return road.Missed("no mission mark to point at a harder battle");
    *saved = open->battleInfoID;
    for (std::int32_t id = 1; sys->GetMainMissionBattleConfigById(id); ++id) {
      open->battleInfoID = id;
      if (std::int32_t best = -1; !entry->equip().HaveEnoughPowerForBattle(best)) return;
    }
    open->battleInfoID = *saved;
    road.Missed("no main battle wants more than the player's guns");
  };
  auto putBack = [saved, mark](ScreenLintRoad&) {
    if (MisssionInfo* open = mark(); open && *saved >= 0) open->battleInfoID = *saved;
    *saved = -1;
  };
  return {swapIn, putBack};
}

// The first story's step, as the player taps the control its finger points at.
void TapStoryStep(ControlMap2D&) {
  const TutorialManager* tutorial = TutorialManager::instance;
  auto* node = tutorial ? dynamic_cast<INodeUIInteractive*>(tutorial->GetCurNodeActive()) : nullptr;
  if (!node || !node->sceneObject()->activeInHierarchy()) return hm::LogWarning("screen lint: no story step to tap");
  hm::UICamera::SetHoveredObject(node->sceneObject());
  hm::SendMessage(node->sceneObject(), "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
}

// True when `o` belongs to a screen that holds the taps behind it with a backdrop.
bool InDialog(const hm::SceneObject& o) {
  for (const hm::Transform* t = o.transform(); t; t = t->parent()) {
    const hm::Transform* backdrop = t->Find("backdrop");
    if (backdrop && backdrop->sceneObject()->activeInHierarchy()) return true;
  }
  return false;
}

// True while `o` still shows a dialog: a back button that takes the key, or a backdrop holding the
// taps. A screen's root may stay up with its dialog closed (the piggy bank keeps its map icon).
bool ShowsADialog(const hm::SceneObject& o) {
  if (!o.activeInHierarchy()) return false;
  if (o.GetComponent<BackHWMine>() || o.name() == "backdrop") return true;
  const auto& children = o.transform()->children();
  return std::any_of(children.begin(), children.end(), [](const hm::Transform* t) { return ShowsADialog(*t->sceneObject()); });
}

// The result once its panel (the mission, the counters and the pay) has come in under the banner.
const ResultView* ResultPanel(const hm::World& w) {
  const ResultView* result = w.FindObjectOfType<ResultView>();
  const hm::SceneObject* panel = result ? result->goMain.Get() : nullptr;
  return panel && panel->activeInHierarchy() ? result : nullptr;
}

// The result's late rows (drops, the total) are in once its TOUCH TO CONTINUE shows.
bool RewardsIn(const ResultView& result) {
  const hm::UILabel* quit = result.lbBtnQuit.Get();
  return quit && quit->sceneObject()->activeInHierarchy();
}

// A text still running its reveal is finished first, as a player's tap finishes it: the screen is
// looked at with the words it ends on, not the random tail running ahead of them.
void CompleteReveals(const hm::SceneObject& screen) {
  for (TweenTextMatrix* reveal : screen.GetComponentsInChildren<TweenTextMatrix>()) {
    if (reveal->IsPlaying()) reveal->CompleteEff();
  }
}

// The story's darkening, while it shows, over the screen it points into.
const TutorialDarkNode* StoryHint() {
  const TutorialManager* tutorial = TutorialManager::instance;
  const TutorialDarkNode* dark = tutorial ? tutorial->tutorialDarkNode.Get() : nullptr;
  return dark && dark->sceneObject()->activeInHierarchy() ? dark : nullptr;
}

}  // namespace

const std::vector<ScreenLintRoad::Entry>& ScreenLintRoad::StoryScreens() {
  static const std::vector<Entry> screens = {
      {"world map", nullptr},
      {"region map", TapStoryStep},
  };
  return screens;
}

const std::vector<ScreenLintRoad::Entry>& ScreenLintRoad::LobbyScreens() {
  static const auto outgunned = OutgunnedBattle();
  static const std::vector<Entry> screens = {
      {"world map", nullptr},
      {"region map", [](ControlMap2D& m) { m.EnterRegion(); }},
      {"weapon shop", ByTaps, {TapMap("D_Weapon")}},
      {"gun upgrade", [](ControlMap2D& m) { m.OpenShop(); }, {TapUpgrade}},
      // Each gun tab's list as its tab shows it: the longer lists run past the screen's width. After
      // the gun upgrade, which wants the owned handgun the shop opens on until another tab is chosen.
      {"weapon shop rifle", ByTaps, {TapMap("D_Weapon"), Tap("Tab1")}},
      {"weapon shop shotgun", ByTaps, {TapMap("D_Weapon"), Tap("Tab2")}},
      {"store", ByTaps, {TapMap("C_Store")}},
      {"offers", ByTaps, {TapMap("Offers")}},
      {"quests", ByTaps, {TapMap("Quest")}},
      {"options", ByTaps, {TapMap("BtnSetting")}},
      {"support", ByTaps, {TapMap("BtnSetting"), Tap("btnSupport")}},
      {"quest skip", ByTaps, {TapMap("Quest"), Tap("BtnSkip")}},
      {"quit question", ByTaps, {TapMap("BtnQuit")}},
      // A new profile: PvP still locked, the PVP button says what opens it.
      {"PvP locked notice", ByTaps, {TapMap("BtnPvP")}},
      {"achievements", ByTaps, {TapMap("B_Achievement")}},
      {"lucky spin", ByTaps, {TapMap("BtnCasino")}},
      {"gift code", ByTaps, {TapMap("BtnGiftCode")}},
      {"free cash", ByTaps, {TapMap("BtnFreeGold")}},
      {"challenge offline notice", ByTaps, {TapPoint("Challenge")}, {}, true},
      {"sniper questionnaire", OpenSniperQuestionnaire, {AwaitQueue}},
      // Before the entries that leave the region map up over the world map.
      {"first purchase", ByTaps, {TapMap("BtnFirstPurchase")}},
      {"gun sale", OpenGunSale, {AwaitQueue}, {}, false, true},
      {"daily reward", [](ControlMap2D& m) { m.CallDailyRewardViewOnlyOpenDialog(); }, {AwaitQueue}},
      {"challenge", [](ControlMap2D& m) { m.OpenChallenge(); }},
      // The guide beside the portal is the map's company, not a dialog: her tap opens the AR mission.
      {"AR portal", ByTaps, {TapMap("BtnAR")}, {}, false, false, true},
      {"friends", ByTaps, {TapMap("5btnAddFriend")}},
      {"skin carousel", OpenSkins},
      {"piggy bank", OpenPiggyBank},
      {"PvP season", ByTaps, {TapMap("RankPvPIcon")}},
      {"endless briefing", [](ControlMap2D& m) { m.GotoEndlessMission(); }},
      {"sniper briefing", [](ControlMap2D& m) { m.OpenSniper(); }},
      {"briefing", OpenFirstMission},
      {"loadout", OpenFirstMission, {TapStart}},
      {"battle-require warning", OpenFirstMission,
       {outgunned.first, TapStart, Tap("btnPlay"), outgunned.second}, "battleWarning"},
      {"starter offer", OpenStarterOffer, {AwaitQueue}},
      {"energy box", OpenEnergyBox},
      {"PvP lobby", OpenPvPLobby},
      {"gear", OpenPvPLobby, {TapGear}},
      {"world-ops lobby", OpenWorldOpsLobby},
      {"mod inventory", OpenWorldOpsLobby, {TapMods}},
      {"loot-box shop", OpenWorldOpsLobby, {TapMods, TapLootBoxes}},
      {"event crates", OpenEventCrates},
      {"event weeks", OpenEventWeeks},
      // The third tab holds the second week, a rank form: its rank list, play group and piece bar.
      {"event rank week", OpenEventWeeks, {Tap("Tab3")}},
      // The fourth tab holds the third week, the gacha form: its boxes with their priced buttons.
      {"event gacha week", OpenEventWeeks, {Tap("Tab4")}},
      {"login reward", OpenLoginReward, {AwaitQueue}},
      {"level-up box", OpenLevelUp},
      // Its one control starts the battle; the intro has no way back.
      {"spec-ops intro", OpenSpecOpsIntro, {}, {}, false, false, true},
      {"full upgrade gift", OpenFullUpgradeGift},
      {"daily-mission intro", OpenDailyMissionIntro},
      {"special offer", OpenSpecialOffer, {AwaitCards, AwaitCards}},
  };
  return screens;
}

ScreenLintRoad::ScreenLintRoad() = default;
ScreenLintRoad::~ScreenLintRoad() = default;

void ScreenLintRoad::Update() {
  if (done_) return;
  if (inBattle) return BattleStep();
  if (wait_ > 0) {
    --wait_;
    return;
  }
  LobbyStep();
}

std::vector<hm::Transform*> ScreenLintRoad::ScreenHolders() const {
  std::vector<hm::Transform*> holders;
  GuiManager* gui = GuiManager::Existing();
  if (hm::Transform* parent = gui ? gui->screenParent() : nullptr) holders.push_back(parent);
  for (const hm::UIRoot* root : world()->FindObjectsOfType<hm::UIRoot>()) holders.push_back(root->transform());
  return holders;
}

std::vector<hm::Ref<hm::SceneObject>> ScreenLintRoad::ShownNow() const {
  std::vector<hm::Ref<hm::SceneObject>> shown;
  for (hm::Transform* top : ScreenHolders()) Collect(*top, kScreenDepth, shown);
  std::vector<hm::Ref<hm::SceneObject>> unique;
  for (const auto& o : shown) {
    if (!Holds(unique, o.Get())) unique.push_back(o);
  }
  return unique;
}

hm::Routine ScreenLintRoad::CaptureAtFrameEnd(std::string path) {
  co_await hm::EndOfFrame{};
  hm::ScreenCapture::CaptureScreenshot(path);
}

void ScreenLintRoad::Capture(const std::string& name) {
  if (shotDir.empty()) return;
  std::string file = name;
  std::replace(file.begin(), file.end(), ' ', '-');
  std::error_code ignored;
  std::filesystem::create_directories(shotDir, ignored);
  StartRoutine(CaptureAtFrameEnd(shotDir + "/" + file + ".png"));
}

void ScreenLintRoad::Lint(const std::string& name, const hm::SceneObject& screen) {
  const TutorialDarkNode* hint = StoryHint();
  CompleteReveals(screen);
  if (hint) CompleteReveals(*hint->sceneObject());
  Capture(name);
  LintTree(name, screen);
  // The story's hint is drawn over the screen, once for each screen.
  if (hint && hintLintedFor_ != name) {
    hintLintedFor_ = name;
    LintTree(name, *hint->sceneObject());
  }
}

void ScreenLintRoad::LintTree(const std::string& name, const hm::SceneObject& screen) {
  hm::LintOptions options;
  // The map's points take taps as buttons do.
  options.isControl = [](const hm::SceneObject& o) { return o.GetComponent<ControlPointMap2D>() != nullptr; };
  // A story step holds every tap but its own on purpose, and a dialog with a backdrop holds those of
  // the screen it came up over.
  options.isCover = [&screen](const hm::SceneObject& o) {
    return o.GetComponentInParent<TutorialDarkNode>() != nullptr ||
           (!o.transform()->IsChildOf(*screen.transform()) && InDialog(o));
  };
  // The world map's picture is dragged about: its far points lie past the edge until then. The
  // spec-ops strip slides its cards through the screen, the ones beside the current past its edges.
  options.isScrolled = [](const hm::SceneObject& o) {
    const auto* intro = o.GetComponentInParent<SpecOpsIntro>();
    return o.GetComponent<MapView>() != nullptr || (intro && intro->listspecops.Get() == &o);
  };
  for (const hm::LintFinding& f : hm::LintScreen(screen, options)) {
    hm::LogWarning("screen lint: " + name + ": " + hm::Describe(f));
    ++findings_;
  }
}

std::vector<hm::Ref<hm::SceneObject>> ScreenLintRoad::NewRoots() const {
  const auto now = ShownNow();
  std::vector<hm::Ref<hm::SceneObject>> roots;
  for (const auto& o : now) {
    const hm::Transform* parent = o->transform()->parent();
    if (Holds(before_, o.Get()) || (parent && Holds(now, parent->sceneObject()) && !Holds(before_, parent->sceneObject()))) continue;
    roots.push_back(o);
  }
  return roots;
}

void ScreenLintRoad::LintNew(const std::string& name, const std::string& part) {
  ++screens_;
  auto roots = NewRoots();
  if (!part.empty()) roots = ShownParts(roots, part);
  for (const auto& o : roots) {
    hm::LogInfo("screen lint: " + name + ": looking at " + o->name());
    Lint(name, *o);
  }
  // An entry that opens nothing looks at nothing: that is a fault of the road or of the screen.
  // The map's start may bring no pop-up at all.
  if (roots.empty() && name == kStartPopups) {
    hm::LogInfo("screen lint: " + name + ": none came up");
  } else if (roots.empty()) {
    hm::LogWarning("screen lint: " + name + ": nothing new came up");
    ++findings_;
  }
}

bool ScreenLintRoad::TapAmong(const std::vector<hm::Ref<hm::SceneObject>>& roots, const std::string& name) {
  if (!tapper_) tapper_ = std::make_unique<hm::UITapper>(*world());
  for (const auto& root : roots) {
    for (hm::UIButton* button : root ? root->GetComponentsInChildren<hm::UIButton>() : std::vector<hm::UIButton*>{}) {
      if (button->sceneObject()->name() != name) continue;
      std::string why;
      if (!tapper_->Tap(*button->sceneObject(), &why)) {
        hm::LogWarning("screen lint: " + name + " cannot be tapped: " + why);
        ++findings_;
      }
      return true;
    }
  }
  return false;
}

void ScreenLintRoad::Missed(const std::string& what) {
  hm::LogWarning("screen lint: " + what);
  ++findings_;
}

void ScreenLintRoad::TapButton(const std::string& name) {
  if (TapAmong(NewRoots(), name)) return;
  hm::LogWarning("screen lint: no " + name + " shown to tap");
  ++findings_;
}

void ScreenLintRoad::TapMapButton(const std::string& name) {
  ControlMap2D* map = ControlMap2D::Existing();
  if (map && TapAmong({hm::Ref<hm::SceneObject>(map->sceneObject())}, name)) return;
  hm::LogWarning("screen lint: no " + name + " shown on the world map to tap");
  ++findings_;
}

void ScreenLintRoad::TapMapPoint(const std::string& handler) {
  if (!tapper_) tapper_ = std::make_unique<hm::UITapper>(*world());
  ControlMap2D* map = ControlMap2D::Existing();
  for (const ControlPointMap2D* point : map ? map->sceneObject()->GetComponentsInChildren<ControlPointMap2D>() : std::vector<ControlPointMap2D*>{}) {
    if (point->funcName() != handler || !point->sceneObject()->activeInHierarchy()) continue;
    std::string why;
    if (!tapper_->Tap(*point->sceneObject(), &why)) {
      hm::LogWarning("screen lint: the map's " + handler + " point cannot be tapped: " + why);
      ++findings_;
    }
    return;
  }
  hm::LogWarning("screen lint: no " + handler + " point shown on the world map to tap");
  ++findings_;
}

void ScreenLintRoad::GoOffline() {
  onlineAs_ = hm::Reachability::Override();
  offline_ = true;
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);
}

void ScreenLintRoad::BackOnline() {
  if (!offline_) return;
  offline_ = false;
  hm::Reachability::SetOverride(onlineAs_);
}

void ScreenLintRoad::StartClosing(const std::string& name, bool leaveWithYes, bool backKeyIgnored) {
  closingName_ = name;
  leaveWithYes_ = leaveWithYes;
  backKeyIgnored_ = backKeyIgnored;
  closing_ = kBackPresses + 1;
}

bool ScreenLintRoad::PressBack() {
  hm::SceneObject* back = BackHWMine::lastBackActive();
  const ControlMap2D* map = ControlMap2D::Existing();
  if (!back || back == before_.front().Get() || (map && back->transform()->IsChildOf(*map->transform()))) {
    back = ScreenBackButton();
    // Its own BACK is still up and the key does not reach it: a player's back key does nothing here.
    if (back && !backKeyIgnored_) {
      hm::LogWarning("screen lint: " + closingName_ + ": " + back->name() + " takes no back key; tapped");
      ++findings_;
    }
  }
  if (!back) return false;
  hm::UICamera::SetHoveredObject(back);
  hm::SendMessage(back, "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
  return true;
}

// A screen without the back key is left by its own BACK, as the player leaves it; putting it away
// instead would skip what its BACK gives back (the map it hid).
hm::SceneObject* ScreenLintRoad::ScreenBackButton() const {
  const ControlMap2D* map = ControlMap2D::Existing();
  for (const auto& root : NewRoots()) {
    if (!root || (map && root->transform()->IsChildOf(*map->transform()))) continue;
    for (hm::UIButton* button : root->GetComponentsInChildren<hm::UIButton>()) {
      std::string name = button->sceneObject()->name();
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      if (name.find("back") != std::string::npos || name.find("exit") != std::string::npos) return button->sceneObject();
    }
  }
  return nullptr;
}

void ScreenLintRoad::PutAway(const std::string& name) {
  // The gun upgrade panel's BACK answers no back key; it is closed as that BACK closes it, so the
  // shop opens on its gun list the next time.
  if (ControlShop* shop = ExistingShop(); shop && shop->UpgradePartShown()) shop->CloseUpgradePart();
  const ControlMap2D* map = ControlMap2D::Existing();
  for (const auto& o : NewRoots()) {
    if (!o || !o->activeInHierarchy()) continue;
    // The map's own parts a closed dialog shows again (its top bar) are the map's, not left over.
    if (map && o->transform()->IsChildOf(*map->transform())) continue;
    if (backKeyIgnored_) {
      hm::LogInfo("screen lint: " + name + ": " + o->name() + " takes no back key; put away");
    } else if (!ShowsADialog(*o)) {
      hm::LogInfo("screen lint: " + name + ": " + o->name() + " is left without its dialog; put away");
    } else {
      hm::LogWarning("screen lint: " + name + ": " + o->name() + " stays open after the back key");
      ++findings_;
    }
    // Through the screen manager, so that it is not shown again when a screen it was under closes.
    if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(o.Get());
    else o->SetActive(false);
  }
}

void ScreenLintRoad::LobbyStep() {
  HSystem* sys = HSystem::Existing();
  ControlMap2D* map = ControlMap2D::Existing();
  // The title's Play, as the player taps it.
  if (sys && sys->gameCurState() == GameState::GAME_STATE_CHECK_SAVEGAME && !sys->isGameLogoShowing &&
      sys->goSuperMenu && sys->goSuperMenu->activeInHierarchy()) {
    sys->SuperMenuPlay();
    wait_ = kSettleFrames;
    return;
  }
  if (!sys || !map || sys->gameCurState() != GameState::GAME_STATE_MAP || !map->FirstDisplayDone()) return;
  if (LoadingManager::IsInstanceValid() && LoadingManager::instance()->isLoading()) return;
  if (!storyDecided_) {
    storyDecided_ = true;
    story_ = TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE);
    if (story_) hm::LogInfo("screen lint: the first story runs; its steps lead the way");
  }
  const auto& screens = story_ ? StoryScreens() : LobbyScreens();
  if (closing_ > 0) {
    // One back press a step, as a player taps back, until nothing new is on top. The login
    // calendar has no back: its claim closes it, and gives the map its top bar back.
    HMessageBox* box = leaveWithYes_ ? HMessageBox::instance() : nullptr;
    if (box && box->isMessageBoxShowing && closing_ > 1) {
      --closing_;
      box->OnBtnYes();
      wait_ = kBackFrames;
      return;
    }
    if (--closing_ > 0 && (AutoPlay::ClaimCalendar() || PressBack())) {
      wait_ = kBackFrames;
      return;
    }
    PutAway(closingName_);
    closing_ = 0;
    wait_ = kBackFrames;
    return;
  }
  if (opened_ && followed_ < screens[next_].then.size()) {
    screens[next_].then[followed_++](*this);
    wait_ = kSettleFrames;
    return;
  }
  if (opened_) {
    followed_ = 0;
    const Entry& entry = screens[next_];
    if (!entry.open) {
      ++screens_;
      Lint(entry.name, *map->sceneObject());
    } else {
      LintNew(entry.name, entry.part);
      // The story's steps go on from the screen it led to.
      if (!story_) StartClosing(entry.name, entry.leaveWithYes, entry.backKeyIgnored);
    }
    opened_ = false;
    ++next_;
    wait_ = kSettleFrames;
    return;
  }
  if (!strayClosed_ && mapFrames_ < kMapStartFrames) {
    ++mapFrames_;  // the map's own pop-ups come a moment after it
    return;
  }
  if (!strayClosed_) {
    // What the map's start brought up by itself (the daily bonus and other pop-ups) is looked at
    // and put away first, so the map and every screen after it are seen alone.
    strayClosed_ = true;
    before_ = ShownNow();
    // Only dialogs (a back button or a backdrop that takes the taps) count as pop-ups; the rest
    // is the map's company.
    std::vector<const hm::Transform*> popups;
    const std::vector<hm::Transform*> holders = ScreenHolders();
    for (const hm::Transform* holder : holders) {
      for (const hm::Transform* top : holder->children()) {
        const hm::SceneObject* o = top->sceneObject();
        if (o == map->sceneObject() || !o->activeInHierarchy() || map->transform()->IsChildOf(*top)) continue;
        if (std::any_of(holders.begin(), holders.end(), [top](const hm::Transform* h) { return h->IsChildOf(*top); })) continue;
        const hm::Transform* backdrop = top->Find("backdrop");
        if (o->GetComponentInChildren<BackHWMine>() || (backdrop && backdrop->sceneObject()->activeInHierarchy())) {
          popups.push_back(top);
        }
      }
    }
    std::erase_if(before_, [&popups](const hm::Ref<hm::SceneObject>& o) {
      return o && std::any_of(popups.begin(), popups.end(), [&o](const hm::Transform* p) { return o->transform()->IsChildOf(*p); });
    });
    before_.insert(before_.begin(), hm::Ref<hm::SceneObject>());
    LintNew(kStartPopups);
    StartClosing(kStartPopups);
    return;
  }
  BackOnline();
  if (next_ >= screens.size()) {
    Finish();
    sys->DoPreApplicationQuit();
    return;
  }
  before_ = ShownNow();
  before_.insert(before_.begin(), hm::Ref<hm::SceneObject>(BackHWMine::lastBackActive()));
  if (screens[next_].offline) GoOffline();
  if (screens[next_].open) screens[next_].open(*map);
  opened_ = true;
  wait_ = kSettleFrames;
}

// The PvP battle's own screens: the kill feed once it shows a line, the respawn screen after the
// road brings the local player down (then the gold respawn is tapped), and the PvP result.
void ScreenLintRoad::PvPStep() {
  Gameplay* battle = Gameplay::Existing();
  GuiManager* gui = GuiManager::Existing();
  BattlePlayer* local = battle ? battle->LocalPvPPlayer() : nullptr;
  if (!gui || !local) return;
  PVPKillerLog* feed = gui->pvpKillerLog();
  if (!feedSeen_ && !feed->actives.empty() && ++feedFrames_ > kBriefFrames) {
    feedSeen_ = true;
    ++screens_;
    Lint("pvp kill feed", *feed->sceneObject());
  }
  const std::vector<BattlePlayer*> players = battle->PvPPlayers();
  const auto bot = std::find_if(players.begin(), players.end(), [local](BattlePlayer* p) { return p != local; });
  // The feed is looked at over the HUD first (the bots' own kills fill it), then the player goes down.
  ++pvpFrames_;
  const bool standing = !local->IsDead() && !local->InProtect() && local->state() != BattlePlayer::STATE_APPEAR;
  if (!downed_ && (feedSeen_ || pvpFrames_ > kFeedWaitFrames) && bot != players.end() && standing) {
    downed_ = true;
    local->Hp = 1;
    local->OnBehit(*bot, PlayerPartEnum::Body, local->AimPoint());
  }
  PVPRespawnUI* respawn = PVPRespawnUI::isShow ? gui->pvpRespawnUI() : nullptr;
  if (!respawnSeen_ && respawn && ++respawnFrames_ > kBriefFrames) {
    respawnSeen_ = true;
    ++screens_;
    Lint("pvp respawn", *respawn->sceneObject());
  }
  // The gold respawn once the capture of the screen is written.
  if (respawnSeen_ && respawn && !respawnTapped_ && ++respawnFrames_ > 2 * kBriefFrames) {
    respawnTapped_ = true;
    respawn->OnRespawnClick();
  }
  PVPResultUI* result = gui->pvpResultUI();
  if (!pvpResultSeen_ && result->shown && ++pvpResultFrames_ > kResultFrames) {
    pvpResultSeen_ = true;
    ++screens_;
    Lint("pvp result", *result->sceneObject());
    Finish();
  }
}

void ScreenLintRoad::BattleStep() {
  // A crossbow battle's HUD is the trial's own: only its arrow shop is looked at.
  if (const HSystem* sys = HSystem::Existing(); sys && sys->missiontype == MissionType::CrossbowEventTrialBullseye) {
    return ArrowStep();
  }
  if (const Gameplay* battle = Gameplay::Existing(); battle && battle->isPvP() && hudSeen_) PvPStep();
  if (hm::World* w = world()) {
    if (auto* showcase = w->FindObjectOfType<UiZombie3DController>(); ShownAndSettled(showcase, showcaseFrames_, kBriefFrames)) {
      ++screens_;
      // The controller's screen hangs under the screen manager, not under the controller.
      const hm::SceneObject* screen = showcase->guiObject.Get();
      Lint("zombie showcase", screen ? *screen : *showcase->sceneObject());
    }
    // The HUD is looked at once the showcase is off it, the result once the guide's talk is: a
    // capture under them shows them, not the screen.
    const auto* showcaseUp = w->FindObjectOfType<UiZombie3D>();
    const auto* guide = w->FindObjectOfType<NPCGirl>();
    const bool showcaseOn = showcaseUp && showcaseUp->sceneObject()->activeInHierarchy();
    const bool talking = guide && guide->content && guide->content->activeInHierarchy();
    if (auto* hud = w->FindObjectOfType<MainUIController>();
        !hudSeen_ && !showcaseOn && ShownAndSettled(hud, hudFrames_, kSettleFrames * 3)) {
      hudSeen_ = true;
      ++screens_;
      Lint("battle HUD", *hud->sceneObject());
    }
    if (const Gameplay* battle = Gameplay::Existing(); hudSeen_ && !pauseSeen_ && battle && !battle->isPvP()) PauseStep();
    if (pauseSeen_ && !downedFirst_ && ReviveWanted()) {
      downedFirst_ = true;
      BringDown("the first battle");
    }
    const ResultView* result = ResultPanel(*w);
    if (!resultSeen_ && !talking && ShownAndSettled(result, resultFrames_, kBriefFrames)) {
      resultSeen_ = true;
      ++screens_;
      Lint("result", *result->sceneObject());
    }
    // Once the total row's entries have grown in (they pop up one after another).
    if (resultSeen_ && !resultWholeSeen_ && result && RewardsIn(*result) && ++rewardsFrames_ > kBriefFrames) {
      resultWholeSeen_ = true;
      ++screens_;
      Lint("result with its rewards", *result->sceneObject());
    }
    if (resultWholeSeen_ && !downedFirst_) ExtraRewardStep();
    if (resultWholeSeen_ && downedFirst_) ReviveStep();
  }
}

void ScreenLintRoad::ArrowStep() {
  hm::World* w = world();
  if (arrowShopSeen_ || !w) return;
  if (!arrowsSpent_) {
    GunController* gun = w->FindObjectOfType<GunController>();
    HSystem* sys = HSystem::Existing();
    if (!gun || !sys) return;
    arrowsSpent_ = true;
    sys->userData.ammoInventory.insert_or_assign(gun->gunID, 0);
    gun->curBullet(1);
    hm::LogInfo("screen lint: the crossbow is down to its last arrow, none in the bag");
    return;
  }
  if (ShownAndSettled(w->FindObjectOfType<BuyArrowUI>(), arrowFrames_, kSettleFrames)) {
    arrowShopSeen_ = true;
    ++screens_;
    Lint("arrow shop", *w->FindObjectOfType<BuyArrowUI>()->sceneObject());
    Finish();
  }
}

// The double-reward offer over the first battle's result, as a ready video brings it up.
void ScreenLintRoad::OpenExtraReward() {
  extraRewardOpened_ = true;
  ControlResult* result = world() ? world()->FindObjectOfType<ControlResult>() : nullptr;
  if (result) result->OpenExtraReward();
  else hm::LogWarning("screen lint: no result to offer the extra reward on");
}

void ScreenLintRoad::ExtraRewardStep() {
  // A few frames after the result's own look, so that its capture shows the result alone.
  if (!extraRewardOpened_) {
    if (++extraRewardWait_ > kBriefFrames) OpenExtraReward();
    return;
  }
  const ExtraRewardUI* offer = world()->FindObjectOfType<ExtraRewardUI>();
  if (ShownAndSettled(offer, extraRewardFrames_, kSettleFrames)) {
    ++screens_;
    Lint("extra reward", *offer->sceneObject());
    Finish();
  } else if (++extraRewardWait_ > kBriefFrames + kSettleFrames * 4) {
    hm::LogWarning("screen lint: extra reward: nothing came up");
    ++findings_;
    Finish();
  }
}

bool ScreenLintRoad::ReviveWanted() const {
  const Gameplay* battle = Gameplay::Existing();
  return battles >= 2 && battle && !battle->isPvP() && !PlayerServices::Current().TutorialKeepsPlayerAlive();
}

void ScreenLintRoad::ReviveStep() {
  hm::World* w = world();
  if (!w) return;
  const auto* shown = w->FindObjectOfType<ResultView>();
  const bool resultUp = shown && shown->sceneObject()->activeInHierarchy();
  const ResultView* result = ResultPanel(*w);
  if (!downedSecond_) {
    const auto* showcase = w->FindObjectOfType<UiZombie3D>();
    const bool showcaseOn = showcase && showcase->sceneObject()->activeInHierarchy();
    // Between the battles the HUD stays up a while with no player under it.
    const PlayerController* player = w->FindObjectOfType<PlayerController>();
    const bool playing = player && !player->isDead() && !resultUp && !showcaseOn;
    const auto* hud = playing ? w->FindObjectOfType<MainUIController>() : nullptr;
    if (!ShownAndSettled(hud, secondHudFrames_, kSettleFrames * 3)) return;
    downedSecond_ = true;
    BringDown("the second battle");
    return;
  }
  ReviveUI* revive = w->FindObjectOfType<ReviveUI>();
  if (!reviveSeen_ && revive && revive->showing && ShownAndSettled(revive, reviveFrames_, kSettleFrames)) {
    reviveSeen_ = true;
    ++screens_;
    Lint("revive", *revive->sceneObject());
  }
  // The gold revive once the capture of the offer is written.
  if (reviveSeen_ && !revivePaid_ && revive && ++reviveFrames_ > 2 * kSettleFrames) {
    revivePaid_ = true;
    revive->OkClick();
  }
  if (revivePaid_ && !reviveResultSeen_ && ShownAndSettled(result, reviveResultFrames_, kBriefFrames)) {
    reviveResultSeen_ = true;
    ++screens_;
    Lint("result after a revive", *result->sceneObject());
  }
  if (reviveResultSeen_ && result && RewardsIn(*result)) {
    ++screens_;
    Lint("result after a revive with its rewards", *result->sceneObject());
    Finish();
  }
}

// As a zombie's last blow would.
void ScreenLintRoad::BringDown(const std::string& when) {
  PlayerController* player = world() ? world()->FindObjectOfType<PlayerController>() : nullptr;
  if (!player) return hm::LogWarning("screen lint: no player to bring down in " + when);
  hm::LogInfo("screen lint: the player goes down in " + when);
  player->BeHit(player->curHP() + 1, ZombieModel::None, nullptr, nullptr);
}

void ScreenLintRoad::PauseStep() {
  // The aim step's darkening stands over every screen while it lasts, as a tutorial step does.
  const INodeAimDrag* aim = world() ? world()->FindObjectOfType<INodeAimDrag>() : nullptr;
  if (!pauseOpened_ && aim && aim->isActive) return;
  if (!pauseOpened_) {
    pauseOpened_ = true;
    if (!OpenPauseScreen()) {
      hm::LogWarning("screen lint: the pause screen did not open");
      pauseSeen_ = true;
    }
    return;
  }
  const PauseGameUI* pause = world() ? world()->FindObjectOfType<PauseGameUI>() : nullptr;
  if (!pauseLinted_) {
    if (!ShownAndSettled(pause, pauseFrames_, kSettleFrames)) return;
    pauseLinted_ = true;
    ++screens_;
    Lint("pause", *pause->sceneObject());
    return;
  }
  // Closed once the capture of it is written.
  if (++pauseFrames_ < kSettleFrames + kBriefFrames) return;
  pauseSeen_ = true;
  ClosePauseScreen();
}

void ScreenLintRoad::Finish() {
  done_ = true;
  const std::string size = std::to_string(hm::Screen::width()) + "x" + std::to_string(hm::Screen::height());
  if (findings_ == 0) hm::LogInfo("screen lint: passed (" + std::to_string(screens_) + " screens at " + size + ")");
  else hm::LogWarning("screen lint: failed: " + std::to_string(findings_) + " findings on " + std::to_string(screens_) + " screens at " + size);
}

}  // namespace VIrizuzu
