/*
 * Drives the world map screen of the lobby: profile events become labels, rank icons and energy
 * bars, and Update runs the map's clocks. Create finds or builds the one screen and keeps it
 * hidden, Init hooks the handlers up once, and the end of a scene loading refreshes and shows the
 * map when the map is the current scene. The event handlers set tickDue_, which brings forward the
 * work that Update otherwise does once a second. OnDestroy takes the handlers off again and clears
 * the shared references to the screen.
 */
#include "game/map/ControlMap2D.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/EntryScreens.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/map/UILootBox.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigBattle.h"
#include "game/config/MetaTables.h"
#include "game/daily/DailyBonusGui.h"
#include "game/daily/DialogLoginReward.h"
#include "game/daily/StartupRequests.h"
#include "game/framework/HDefine.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/online/BundleUtil.h"
#include "game/map/BoTextureDu.h"
#include "game/map/MapServices.h"
#include "game/offers/LobbyOfferButtons.h"
#include "game/offers/LobbyPopups.h"
#include "game/offers/sales/LobbySales.h"
#include "game/offers/OfferRotation.h"
#include "game/social/GuiFriendEvent.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/HRecommend.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/shell/screens/ShellServices.h"
#include "game/pvp/RankIconControl.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {

void RegisterMapButtons();

namespace {
RankIconControl* RankIconOn(hm::SceneObject* o) { return o ? o->GetComponent<RankIconControl>() : nullptr; }
hm::Routine TutorialShowDelay();


constexpr std::int64_t kClickGuardFrames = 10;

// The one live map, shared by Existing, Create and OnDestroy. As a static inside a function it is
// constructed on first use, independent of the order in which globals are set up.
hm::Ref<ControlMap2D>& Live() {
  static hm::Ref<ControlMap2D> live;
  return live;
}

// Compared first: the label takes its text by value, and most frames bring the same one.
void SetText(hm::UILabel* label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

void SetShown(hm::SceneObject* o, bool shown) {
  // Compares with the object's own switch, not with its visibility through the parents, so a call
  // that changes nothing is left out even under a hidden parent.
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Bars and countdowns show and hide by scale, so their layout stays in place.
void SetScaled(hm::Transform* t, bool shown) {
  if (t) t->SetLocalScale(shown ? hm::Vector3::One() : hm::Vector3::Zero());
}
void SetScaled(hm::SceneObject* o, bool shown) { SetScaled(o ? o->transform() : nullptr, shown); }
void SetScaled(hm::UILabel* l, bool shown) { SetScaled(l ? l->transform() : nullptr, shown); }

std::string RankText(std::int32_t level) {
  return HUtil::GetString("Rank", false) + " " + HUtil::GetStringFormatNum(level);
}

// A server pool that nothing created has no kind.
const ActionPoint* SetPool(const ActionPoint& pool) { return pool.typeAP >= 0 ? &pool : nullptr; }

}  // namespace

ControlMap2D* ControlMap2D::Existing() {
  if (ControlMap2D* live = Live().Get()) return live;
  // A screen found in the world is remembered for later calls. When the search finds none the
  // reference stays empty, and the next call searches again.
  if (hm::World* world = hm::World::Current()) Live() = world->FindObjectOfType<ControlMap2D>(true);
  return Live().Get();
}

ControlMap2D* ControlMap2D::ShownLobby() {
  const HSystem* sys = HSystem::Existing();
  ControlMap2D* map = Existing();
  // All three conditions count: during the run's first loading the map may exist already, yet
  // callers get null until FirstDisplay has run.
  const bool up = sys && map && sys->gameCurState() == GameState::GAME_STATE_MAP && map->FirstDisplayDone();
  return up ? map : nullptr;
}

ControlMap2D* ControlMap2D::Create(hm::World& world) {
  if (ControlMap2D* live = Existing()) return live;
  ControlMap2D* map = nullptr;
  // The template is tried first, so that a missing one leads to the bare object below. That object
  // has no labels or icons, which is why the helpers above accept null.
  if (hm::Template::Load(kPath)) map = FindOrDrawScreen<ControlMap2D>(&world, kPath);
  if (!map) {
    hm::LogWarning(std::string("world map: no screen at ") + kPath + "; the map keeps its rules without a screen");
    hm::SceneObject* object = world.CreateObject("ControlMap2D");
    map = object->AddComponent<ControlMap2D>();
  }
  hm::SceneObject* object = map->sceneObject();
  if (!object->transform()->parent()) world.MarkPersistent(object);
  // Out of sight until a map scene has loaded.
  object->SetActive(false);
  Live() = map;
  map->HoldByScreenManager();
  return map;
}

// ---- life cycle ----

// The screen manager may come after the map (it is made on its first use).
void ControlMap2D::HoldByScreenManager() {
  // Called from Create and again from each Show, so a manager made in between still learns of the
  // map.
  if (GuiManager* gui = GuiManager::Existing(); gui && gui->bigMap.Get() != this) gui->bigMap = this;
}

void ControlMap2D::Init() {
  // init_ is set only once HSystem exists, so a call that comes too early does nothing and can
  // simply be repeated.
  if (init_) return;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  init_ = true;
  // The map's positions: the profile's mission marks, in its order.
  sys->listCurPosMission.clear();
  for (const auto& entry : sys->userData.dicMission) sys->listCurPosMission.push_back(entry.first);
  ConfigManager& config = ConfigManager::instance();
  if (const auto icons = config.configDefaultIcon(); !icons || icons->isEmpty()) config.Init();
  // Each handler is removed first, so it is never there twice.
  const auto on = [this](ProfileEvent& event, void (ControlMap2D::*handler)()) {
    event.UnsubscribeAll(this);
    event.Subscribe(this, [this, handler] {
      // The handler's event also makes Update do its full pass, so timed parts need not wait for
      // the next whole second.
      tickDue_ = true;
      (this->*handler)();
    });
  };
  on(sys->GamemoneyChange, &ControlMap2D::GameMoneyChange);
  on(sys->GamemoneyChangeInvi, &ControlMap2D::GameMoneyChangeInvi);
  on(sys->PaymoneyChange, &ControlMap2D::PayMoneyChange);
  on(sys->PaymoneyChangeInvi, &ControlMap2D::PayMoneyChangeInvi);
  on(sys->PvPMedalChange, &ControlMap2D::PvPMedalChange);
  on(sys->PvPMedalChangeInvi, &ControlMap2D::PvPMedalChangeInvi);
  on(sys->LevelChange, &ControlMap2D::LevelChange);
  on(sys->LevelPvPChange, &ControlMap2D::LevelPvPChange);
  if (LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr) {
    on(loading->LoadingSceneStart, &ControlMap2D::LoadingSceneStart);
    on(loading->LoadingSceneEnd, &ControlMap2D::LoadingSceneEnd);
  }
  on(sys->DicMissionChange, &ControlMap2D::DicMissionChange);
  on(sys->APChange, &ControlMap2D::APChange);
  on(sys->MaxAPChange, &ControlMap2D::MaxAPChange);
  on(sys->XPChange, &ControlMap2D::XPChange);
  offers_ = std::make_shared<OfferRotation>(*sys);
  offers_->LoadPromoPackageBinary();
  // With the starter offers over, the form-2 special offer gets its turn.
  offers_->rotationEnded = [self = hm::Ref<ControlMap2D>(this)] {
    LobbySales* sales = self ? self->sceneObject()->GetComponent<LobbySales>() : nullptr;
    if (sales) sales->OfferForm2();
  };
  // Not while a tutorial leads the player: the weekend's one showing would go under it.
  offers_->weekendDealHeld = [] {
    return ShellServices::Current().IsTutorialPlay() ||
           TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NONE);
  };
  popups_ = std::make_shared<LobbyPopups>(*sys);
  // The friend screen is drawn once and only by its Open, so while the kept one lives it is the one
  // Open would find, without walking the world for it.
  popups_->friendRewardWaiting = [kept = hm::Ref<GuiFriendEvent>()]() mutable {
    GuiFriendEvent* friends = kept.Get();
    if (!friends) {
      GuiManager* gui = GuiManager::Existing();
      friends = gui ? GuiFriendEvent::Open(*gui) : nullptr;
      kept = friends;
    }
    return friends && friends->NeedToGetReward();
  };
  InitIconDefault();
  Sniperhandler(false);
  Refresh();
  // Runs after Refresh, so the main energy bar is the one left showing and its countdown matches
  // the present energy.
  InitAPBar(kApOffline);
  SetText(lblevel.Get(), RankText(sys->level()));
  SetText(lbPvPlevel.Get(), RankText(sys->level_pvp()));
  ShowRankIcons(*sys);
}

void ControlMap2D::ShowRankIcons(const HSystem& sys) {
  if (RankIconControl* icon = RankIconOn(rankIconObject.Get())) icon->InitIcon(sys.level());
  if (RankIconControl* icon = RankIconOn(rankIconObject_PvP.Get())) icon->InitIcon(sys.level_pvp());
}

// Places the main rank icon anew as well, which ShowRankIcons does not do; the PvP icon is not
// touched.
void ControlMap2D::RefreshRankIcon(const HSystem& sys) {
  if (RankIconControl* icon = RankIconOn(rankIconObject.Get())) {
    icon->InitIcon(sys.level());
    icon->InitPos();
  }
}

void ControlMap2D::Refresh() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  ConfigManager& config = ConfigManager::instance();
  if (const auto battles = config.configBattle(); !battles || battles->isEmpty()) config.Init();
  GameMoneyChange();
  PayMoneyChange();
  PvPMedalChange();
  const std::int32_t target = sys->userData.countBattleInit;
  const auto count = sys->userData.dicMission.size();
  // With no target and no marks there are no missions to draw yet, and the energy and level steps
  // below are left out too.
  if (target <= 0 && count == 0) return;
  // Only the shortfall is created: a target of 8 with 5 marks in the profile asks for 3 missions.
  // The icons follow after this, so that they can take in the new marks.
  if (target > static_cast<std::int32_t>(count)) InitNewMissionV2(target - static_cast<std::int32_t>(count));
  InitIconMission();
  if (BattleEntry* entry = BattleEntry::Existing()) entry->trains().CheckCreateMissionByCampaign();
  APChange();
  UpdateLevelProgessBar(0.0f);
}

// Brings the map up in a fixed order: the object is switched on first, the first display of the
// run comes next, and Refresh follows once missions may have been created. It also runs on each
// mission change while the map is already up, so its steps must bear repetition.
void ControlMap2D::Show() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  HideOldObjects();
  tickDue_ = true;
  sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
  StartupRequests::CheckNewDayLocal();
  SetShown(sceneObject(), true);
  HoldByScreenManager();
  if (BattleEntry* entry = BattleEntry::Existing()) entry->trains().CheckRefreshMissionByNewDay();
  SetShown(btnActivity.Get(), false);
  SetShown(btnNotification.Get(), false);
  SetShown(rankIconObject.Get(), true);
  SetShown(rankIconObject_PvP.Get(), true);
  SetText(lblevel.Get(), RankText(sys->level()));
  SetText(lbPvPlevel.Get(), RankText(sys->level_pvp()));
  ShowRankIcons(*sys);
  // FirstDisplay clears this flag itself, so later calls in the same run pass it by.
  if (sys->isFirstTimeWorldMap) FirstDisplay();
  if (!ShellServices::Current().IsTutorialPlay()) {
    if (BattleEntry* entry = BattleEntry::Existing()) entry->trains().CheckCreateMissionByTime();
    ShowRecommend();
    sys->CheckNotificationReward();
    for (auto& entry : sys->userData.abTestingInfo) {
      // An entry without a group is given a fixed text, so readers of the table find no empty
      // values after this.
      if (entry.second.empty()) entry.second = "no_ab_test";
    }
  }
  // Back from the battle that won region 1's eleventh main mission: the sniper point comes now.
  Sniperhandler(false);
  Refresh();
  sys->CallInventoryBoostItemChange();
  // The banner is hidden first and CheckShowEventBanner then decides afresh, so one left from an
  // earlier showing does not linger.
  SetShown(EventBanner.Get(), false);
  CheckShowEventBanner();
  CheckShowBtnEvent();
  SetShown(goLootBox.Get(), false);
  UpdateLootBoxSlot();
  if (LobbySales* sales = sceneObject()->GetComponent<LobbySales>()) sales->OnLobbyShown();
  if (popups_) {
    popups_->CheckDailyPack();
    // During a tutorial the reward stays in the list and is offered by a later Show.
    if (!popups_->EndlessBoostReward.empty() && !ShellServices::Current().IsTutorialPlay()) {
      popups_->ShowEndlessBoostRewardNoti();
    }
  }
  if (offers_) {
    // The rotation is started before the offer buttons are checked, so they are decided on its
    // present state.
    offers_->Start();
    if (LobbyOfferButtons* buttons = sceneObject()->GetComponent<LobbyOfferButtons>()) {
      buttons->CheckRecommendPackBtn();
      buttons->CheckFirstPurchasePackBtn();
    }
    offers_->CheckStarterOfferAfterTrial(hm::Time::time());
  }
  // Started last, when the object is active and the map is filled in; each Show begins a wait of
  // its own.
  StartRoutine(TutorialShowDelay());
}

// Expects HSystem to exist and does not test for it; Show, its caller, has done so.
void ControlMap2D::FirstDisplay() {
  HSystem* sys = HSystem::Existing();
  sys->isReadyToHandleChallengeMode = true;
  sys->lastplayinglocaltime = hm::Clock::LocalTicks();
  sys->CallDoneToLoadGameData();
  sys->CheckChangeToNewTrialRule();
  sys->CallGunUpgradesArrived();
  isOpenningEventPopup = false;
  sys->isFirstTimeWorldMap = false;
  CountDailyPlay();
  // From here on ShownLobby can hand out the map. The daily bonus is queued before the login
  // reward.
  firstDisplayDone_ = true;
  DailyBonusGuiController::QueueAuto();
  DialogLoginRewardController::QueueIfDue();
  hm::LogInfo("world map: first display of the run");
}

// Sessions on the same calendar day as the last one count up; another day starts again at 0.
void ControlMap2D::CountDailyPlay() {
  HSystem* sys = HSystem::Existing();
  const std::int64_t now = hm::Clock::LocalTicks();
  std::int64_t& since = sys->timeToPlayingGameRecordOnceAtBeginning;
  if (since != 0) {
    // The span has to be taken before the old time is overwritten. Integer division counts full
    // 24-hour spans: 23 hours give 0 and add a session, 25 hours give 1 and restart the count.
    const std::int64_t days = (now - since) / hm::kTicksPerDay;
    since = now;
    sys->sessionPlayingGamePerDay = days == 0 ? sys->sessionPlayingGamePerDay + 1 : 0;
  } else {
    since = now;
    sys->sessionPlayingGamePerDay = 0;
  }
}

void ControlMap2D::Hide() {
  if (HSystem* sys = HSystem::Existing()) sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
  SetShown(sceneObject(), false);
  if (HRecommend* bubble = HRecommend::Existing()) bubble->HideRecommend();
}

namespace {

constexpr float kRecommendDelay = 1.5f;
constexpr float kDailyRewardDelay = 1.0f;
constexpr float kTutorialShowDelay = 1.0f;
constexpr const char* kRecommendTemplate = "Prefab/UI/BigMap/HRecommend";

hm::Routine TryShowRecommend(float time) {
  co_await hm::WaitSeconds(time);
  // The profile and the bubble are looked up after the wait and not before it, as either may have
  // gone in the meantime.
  HSystem* sys = HSystem::Existing();
  HRecommend* bubble = HRecommend::Existing();
  if (!sys || !bubble) co_return;
  DailyQuestManager& daily = sys->dailyQuestManager();
  // Daily quests come first. The main mission is recommended only once enough of them are
  // finished, and then only if the profile holds one.
  if (daily.CountFinishedQuest() < DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD()) {
    bubble->ShowDailyRecommend(daily.GetIncompleteQuest());
  } else if (sys->userData.questMissionData) {
    bubble->ShowMainReCommend(*sys->userData.questMissionData);
  }
}

// A story step waiting for the map hears of it once the map has settled.
hm::Routine TutorialShowDelay() {
  co_await hm::WaitSeconds(kTutorialShowDelay);
  TutorialManager::OnShowBigMap.Invoke();
}

}  // namespace

void ControlMap2D::CheckShowingDailyRewardAuto() {
  // Once a day: QueueAuto keeps to that.
  if (ShellServices::Current().IsTutorialPlay() || !sceneObject()->activeInHierarchy()) return;
  DailyBonusGuiController::QueueAuto(kDailyRewardDelay);
}

void ControlMap2D::ShowRecommend() {
  const HSystem* sys = HSystem::Existing();
  // Below the level for daily missions, or with the notice panel switched off, neither the bubble
  // nor the wait is started.
  if (!sys || sys->level() < HDefine::MAX_DAILY_MISSION_SHOW || !HSystem::useNoticePanelForQuest) return;
  // The bubble lives with the map, made the first time it may show.
  if (!HRecommend::Existing()) {
    if (const auto bubble = hm::Template::Load(kRecommendTemplate)) bubble->Instantiate(*world(), transform());
  }
  // If the template could not be loaded there is no bubble, and the routine ends by itself after
  // its wait.
  StartRoutine(TryShowRecommend(kRecommendDelay));
}

void ControlMap2D::LoadingSceneStart() {
  const HSystem* sys = HSystem::Existing();
  // Loading the map scene leaves the screen as it is; LoadingSceneEnd refreshes it then.
  if (sys && sys->curSceneID != SceneID::Map) Hide();
}

void ControlMap2D::LoadingSceneEnd() {
  // Set before anything can return early, so taps are held off after each loading. Ending at frame
  // 500 gives 510, and ClickAllowed turns true at frame 511.
  countFrameClick = hm::Time::frameCount() + kClickGuardFrames;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // Emptied for each scene, so back buttons gathered in the last one do not carry over.
  sys->listBtnBack.clear();
  if (sys->curSceneID != SceneID::Map) {
    // Any other scene means the map is out of sight, so its pictures may give up their pixels;
    // Show is not reached.
    if (BoTextureDu* textures = sceneObject()->GetComponent<BoTextureDu>()) textures->boTexture1();
    return;
  }
  Refresh();
  Show();
}

void ControlMap2D::DicMissionChange() {
  Refresh();
  Show();
}

bool ControlMap2D::ClickAllowed() { return hm::Time::frameCount() > countFrameClick; }

// ---- wallet and ranks ----

void ControlMap2D::GameMoneyChange() {
  if (const HSystem* sys = HSystem::Existing()) SetText(lbgold.Get(), HUtil::GetStringFormatNum(sys->gameMoney()));
  SetText(lbTapjoyGold.Get(), "");
}

void ControlMap2D::PayMoneyChange() {
  if (const HSystem* sys = HSystem::Existing()) SetText(lbcash.Get(), HUtil::GetStringFormatNum(sys->payMoney()));
}

void ControlMap2D::PvPMedalChange() {
  if (const HSystem* sys = HSystem::Existing()) SetText(lbmedal.Get(), HUtil::GetStringFormatNum(sys->pvpMedal()));
}

void ControlMap2D::GameMoneyChangeInvi() { GameMoneyChange(); }
void ControlMap2D::PayMoneyChangeInvi() { PayMoneyChange(); }
void ControlMap2D::PvPMedalChangeInvi() { PvPMedalChange(); }

void ControlMap2D::UpdateGoldAndCash() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  SetText(lbgold.Get(), HUtil::GetStringFormatNum(sys->gameMoney()));
  SetText(lbcash.Get(), HUtil::GetStringFormatNum(sys->payMoney()));
}

void ControlMap2D::LevelChange() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const std::int32_t level = sys->level();
  SetText(lblevel.Get(), RankText(level));
  if (RankIconControl* icon = RankIconOn(rankIconObject.Get())) icon->InitIcon(level);
  // The whole map is refreshed and not just the rank, since missions, their icons and the level
  // bar are brought up to date there.
  Refresh();
  Endlesshandler(level, false);
  // Equality makes this fire on arrival at the level. The challenge test below uses >=, so it runs
  // at each level change from the unlock level on, and CreateChallengeMission must bear repeated
  // calls.
  if (level == HDefine::MAX_DAILY_MISSION_SHOW) sys->CallUnlockDailyQuest();
  if (level >= HDefine::LEVEL_UNLOCK_CHALLENGE_MODE) sys->CreateChallengeMission();
  ActiveTriggerPromo();
}

void ControlMap2D::ShowFriendRewardWaiting(bool waiting) {
  // The popups are made by Init; until then there is nothing to notify.
  if (!popups_) return;
  popups_->SetNotifierAddFriend(waiting);
  SetText(notifierAddFriend.Get(), popups_->notifierAddFriend);
}

void ControlMap2D::ActiveTriggerPromo() {
  // An offer triggered here shows on the next frame and not up to a second later.
  tickDue_ = true;
  if (offers_) offers_->ActiveTriggerPromo(hm::Time::time());
}

void ControlMap2D::LevelPvPChange() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  SetText(lbPvPlevel.Get(), RankText(sys->level_pvp()));
  if (RankIconControl* icon = RankIconOn(rankIconObject_PvP.Get())) icon->InitIcon(sys->level_pvp());
}

void ControlMap2D::XPChange() {
  // OnXPChange takes the profile as changeable and returns the fill to show, whereas
  // UpdateLevelProgessBar below only reads the level progress.
  if (HSystem* sys = HSystem::Existing()) ShowProgress(levelUp_.OnXPChange(*sys));
}

void ControlMap2D::UpdateLevelProgessBar(float /*param*/) {
  if (const HSystem* sys = HSystem::Existing()) ShowProgress(MapLevelUp::LevelProgress(*sys));
}

void ControlMap2D::ShowProgress(float fill) {
  // Kept even without a bar, so a map that runs without its screen still knows its progress.
  levelProgress = fill;
  if (hm::UISprite* bar = levelProgressBar_FG.Get()) bar->SetFillAmount(fill);
}

void ControlMap2D::Endlesshandler(std::int32_t level, bool isForceActive) {
  // Acts at exactly the unlock level. Force lets any level through, as EventEndlessChanger can ask
  // for.
  if (level != HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION && !isForceActive) return;
  if (HSystem* sys = HSystem::Existing()) sys->UnlockEndlessMission();
  // The flag keeps repeated calls from adding a second icon, while the unlocking itself is asked
  // for each time.
  if (!haveEndlessIconOnMap) AddEndlessIcon();
}

void ControlMap2D::EventEndlessChanger(bool isForce) {
  const HSystem* sys = HSystem::Existing();
  if (sys && !haveEndlessIconOnMap) Endlesshandler(sys->level(), isForce);
}

// ---- energy bars ----

void ControlMap2D::InitAPBar(std::int32_t /*type*/) {
  ActiveAPBar(kApOffline);
  const HSystem* sys = HSystem::Existing();
  // With at least one point of energy the countdown is hidden. Otherwise the request flag is
  // raised, and UpdateAP fills in the text.
  if (sys && sys->GetCurAP(ActionPointType::MAIN) >= 1) {
    SetScaled(AP_RefillNotify.Get(), false);
  } else {
    requestUpdateTimeRefillAP = true;
    SetScaled(AP_RefillNotify.Get(), true);
  }
}

void ControlMap2D::ActiveAPBar(std::int32_t apType) {
  // An unknown type changes nothing. The default branch below stands for the PvP bar, which holds
  // as long as the three constants follow each other without a gap.
  if (apType < kApOffline || apType > kApPvP) return;
  tickDue_ = true;  // the bar switched in shows its countdown on the next frame
  SetScaled(offlineAP.Get(), apType == kApOffline);
  SetScaled(worldOpsAP.Get(), apType == kApWorldOps);
  SetScaled(PvPAP.Get(), apType == kApPvP);
  switch (apType) {
    case kApOffline:
      APChange();
      break;
    case kApWorldOps:
      // The waiting icon is taken down whenever its bar is switched in, so one left from an
      // earlier request does not show.
      SetShown(worldOpsApWaitingIcon.Get(), false);
      WorldOpsAPChange();
      break;
    default:
      SetShown(PvPApWaitingIcon.Get(), false);
      PvPAPChange();
      break;
  }
}

// One rule for all three bars. The request flag belongs to the bar and tells UpdateAP whether to
// write its countdown; a null pool blanks both labels and lowers the flag.
void ControlMap2D::ShowPool(const ActionPoint* pool, hm::UILabel* numbers, hm::UILabel* countdown, bool& request) {
  if (!pool) {
    SetText(numbers, "");
    SetText(countdown, "");
    SetScaled(countdown, false);
    request = false;
    return;
  }
  SetText(numbers, std::to_string(pool->curAP) + "/" + std::to_string(pool->maxAP));
  // A pool at 0/5 raises the flag and shows the countdown. At 1/5 both are taken back, and at 2/5
  // the flag is down already, so the countdown is left alone.
  if (pool->curAP == 0) {
    request = true;
    SetScaled(countdown, true);
  } else if (request) {
    request = false;
    SetScaled(countdown, false);
  }
}

void ControlMap2D::APChange() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The main pool is an object of the profile, so its address is never null and the blank state is
  // met by the server pools alone.
  ShowPool(&sys->GetObjAP(ActionPointType::MAIN), lbEnergy.Get(), AP_RefillNotify.Get(), requestUpdateTimeRefillAP);
}

void ControlMap2D::MaxAPChange() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // A new maximum changes the numbers only; whether the countdown shows depends on the current
  // energy, which APChange handles.
  SetText(lbEnergy.Get(), std::to_string(sys->GetCurAP(ActionPointType::MAIN)) + "/" +
                              std::to_string(sys->GetMaxAP(ActionPointType::MAIN)));
}

void ControlMap2D::WorldOpsAPChange() {
  if (const HSystem* sys = HSystem::Existing()) {
    // A pool that was never created arrives as null through SetPool, so the bar goes blank and
    // does not show made-up numbers.
    ShowPool(SetPool(sys->worldOpsAp), lbWorldOpsEnegy.Get(), WorldOpsAP_RefillNotify.Get(),
             requestUpdateTimeRefillWorldOpsAP);
  }
}

void ControlMap2D::PvPAPChange() {
  if (const HSystem* sys = HSystem::Existing()) {
    ShowPool(SetPool(sys->pvpAp), lbPvPEnegy.Get(), PvPAP_RefillNotify.Get(), requestUpdateTimeRefillPVPAP);
  }
}

void ControlMap2D::ActiveWorldOpsRequestPopupWaiting(bool isActive) { SetShown(worldOpsApWaitingIcon.Get(), isActive); }
void ControlMap2D::ActivePVPRequestPopupWaiting(bool isActive) { SetShown(PvPApWaitingIcon.Get(), isActive); }

void ControlMap2D::UpdateAP() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The pools are advanced before the countdowns are read, so the texts show the state after this
  // pass and not the one before.
  sys->UpdateAP();
  sys->UpdateWorldOpsAP();
  sys->UpdatePvPAP();
  if (requestUpdateTimeRefillAP) {
    SetText(AP_RefillNotify.Get(), sys->GetObjAP(ActionPointType::MAIN).GetWaitingRefillTime());
  }
  // The server pools take their waiting time from the remote-server variant, unlike the main pool
  // above, and are skipped while they have no kind.
  if (const ActionPoint* pool = SetPool(sys->worldOpsAp); pool && requestUpdateTimeRefillWorldOpsAP) {
    SetText(WorldOpsAP_RefillNotify.Get(), pool->GetWaitingRefillTimeRemoteServer());
  }
  if (const ActionPoint* pool = SetPool(sys->pvpAp); pool && requestUpdateTimeRefillPVPAP) {
    SetText(PvPAP_RefillNotify.Get(), pool->GetWaitingRefillTimeRemoteServer());
  }
}

// ---- per frame ----

void ControlMap2D::UpdateEnvironment() {
  const HSystem* sys = HSystem::Existing();
  // Each effect needs both the map scene and its own switch, so leaving the map turns all three
  // off at the next full pass.
  const bool onMap = sys && sys->curSceneID == SceneID::Map;
  SetShown(Enviroments_Flame.Get(), onMap && HSystem::useMapEffect_Flame);
  SetShown(Enviroments_Snow.Get(), onMap && HSystem::useMapEffect_Snow);
  SetShown(Enviroments_Cloud.Get(), onMap && HSystem::useMapEffect_Cloud);
}

void ControlMap2D::Update() {
  // The banner and the exchange point follow the event as it changes, on the frame it does.
  UpdateEventBannerRemainingTime();
  UpdateEventPointMap();
  // Added before the early return below, so that frames without a full pass still count.
  pendingStep_ += hm::Time::deltaTime();
  // The map's clocks (the energy, the offers, the free spins) count in whole seconds, so their work
  // runs once a second of the wall clock, and on the next frame after the profile told the map of a
  // change. The scaled steps between add up for the timers that count them.
  const std::int64_t second = hm::ClockPass::FrameUtcTicks() / hm::kTicksPerSecond;
  // An offer switch counts its last wait down one pass and lands on the next: every frame then.
  const bool switchWaits = offers_ && offers_->nextPromo_Temp >= 0;
  // At sixty frames a second about fifty-nine frames leave here and one goes on, unless an event
  // or a waiting offer switch asks for more.
  if (second == tickSecond_ && !tickDue_ && !switchWaits) return;
  tickSecond_ = second;
  // Takes the gathered time and zeroes it in one step, so no frame's time is counted twice.
  const float dt = std::exchange(pendingStep_, 0.0f);
  // The energy and the offers count from one instant, the frame's.
  const hm::ClockPass oneReading = hm::ClockPass::OfFrame();
  UpdateEnvironment();
  UpdateAP();
  if (offers_) {
    offers_->Update(dt, hm::Time::time());
    if (LobbyOfferButtons* buttons = offerButtons_.Of(*sceneObject())) {
      buttons->SetRecommendPackTime(offers_->recommendPackTime);
      if (offers_->recommendPackTime.empty()) buttons->CheckRecommendPackBtn();
    }
  }
  if (popups_) {
    // Free spins count on real time since startup, which game time scaling does not touch, while
    // the invite notice gets the gathered game time.
    popups_->UpdateFreeSpin(hm::Time::realtimeSinceStartup());
    popups_->UpdateNotiInviteFriend(dt);
    SetText(notifierAddFriend.Get(), popups_->notifierAddFriend);
  }
  UpdateEventBannerDownloading();
  // What this pass itself told the profile is on the map already.
  tickDue_ = false;
}

// After every update, as the points' tweens ran after their points': a point stilled in its own
// update is not stepped that frame.
void ControlMap2D::LateUpdate() { pointPulse_.Update(); }

// ---- navigation ----

void ControlMap2D::QuickPlay() {
  // Tutorials close this shortcut, in addition to the click guard after a loading.
  if (!ClickAllowed() || ShellServices::Current().IsTutorialPlay()) return;
  EnterRegion();
}

// A point's tap: the briefing of the mission at that mark, or of the kind the point set.
void ControlMap2D::Battle(std::int32_t idMark) {
  if (!ClickAllowed()) return;
  BattleEntry* entry = BattleEntry::Get();
  if (!entry) {
    hm::LogWarning("world map: no mission briefing to open");
    return;
  }
  entry->Battle(idMark);
  // The score is reset only when there was a briefing to open; the early returns above leave it
  // alone.
  ControlResult::ResetScore();
}

void ControlMap2D::GotoEndlessMission() {
  // The kind is put into the profile before the call, because Battle passes on nothing but the
  // mark.
  if (HSystem* sys = HSystem::Existing()) sys->missiontype = MissionType::Endless;
  Battle(0);
}

void ControlMap2D::GotoGunTrialMission() {
  if (HSystem* sys = HSystem::Existing()) sys->missiontype = MissionType::Trial;
  Battle(0);
}

void ControlMap2D::EnterRegion() {
  HSystem* sys = HSystem::Existing();
  // The drone pictures come with the region map's first opening; the download answers at once here.
  if (sys && !BundleUtil::droneAtlas && sys->isNetworkAvailable()) sys->StartDownloadDroneAtlasBundle({});
  GuiManager* gui = GuiManager::Existing();
  // The manager may be absent, or present without a region map; both end in the warning and leave
  // the map as it is.
  GuiController* region = gui ? gui->guiRegionMapController.Get() : nullptr;
  if (!region) {
    hm::LogWarning("world map: no region map to enter");
    return;
  }
  gui->Show(*region);
}

void ControlMap2D::OnDestroy() {
  // Both references are cleared only if they still point at this map, so a successor that has
  // taken its place is not wiped out.
  if (Live().Get() == this) Live() = nullptr;
  if (GuiManager* gui = GuiManager::Existing(); gui && gui->bigMap.Get() == this) gui->bigMap = nullptr;
  // Without Init nothing was subscribed and there is nothing more to undo.
  if (!init_) return;
  UninstallWorldMapServices(HSystem::IsInstanceValid() ? HSystem::Existing() : nullptr);
  // At shutdown the singletons may be gone before the map, so each is tested before it is used.
  if (HSystem::IsInstanceValid()) {
    HSystem* sys = HSystem::Existing();
    // This list must match the profile events that Init subscribes to. An event added there and
    // forgotten here would go on calling handlers of a destroyed map.
    for (ProfileEvent* event : {&sys->GamemoneyChange, &sys->GamemoneyChangeInvi, &sys->PaymoneyChange,
                                &sys->PaymoneyChangeInvi, &sys->PvPMedalChange, &sys->PvPMedalChangeInvi,
                                &sys->LevelChange, &sys->LevelPvPChange, &sys->DicMissionChange, &sys->APChange,
                                &sys->MaxAPChange, &sys->XPChange}) {
      event->UnsubscribeAll(this);
    }
  }
  if (LoadingManager::IsInstanceValid()) {
    LoadingManager::instance()->LoadingSceneStart.UnsubscribeAll(this);
    LoadingManager::instance()->LoadingSceneEnd.UnsubscribeAll(this);
  }
}

void ControlMap2D::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "obListPos", ctx, obListPos);
  // The keys must stay spelled as the stored screen has them, odd spellings included. The first
  // pair fixes the element type, so every entry in this table has to be a label; objects go into
  // the next one.
  for (auto [key, field] : {std::pair{"lbgold", &lbgold}, {"lbcash", &lbcash}, {"lbmedal", &lbmedal},
                            {"lblevel", &lblevel}, {"lbPvPlevel", &lbPvPlevel}, {"lbEnergy", &lbEnergy},
                            {"lbWorldOpsEnegy", &lbWorldOpsEnegy}, {"lbPvPEnegy", &lbPvPEnegy},
                            {"lbTapjoyGold", &lbTapjoyGold}, {"notifierAddFriend", &notifierAddFriend},
                            {"AP_RefillNotify", &AP_RefillNotify},
                            {"WorldOpsAP_RefillNotify", &WorldOpsAP_RefillNotify},
                            {"PvPAP_RefillNotify", &PvPAP_RefillNotify}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  for (auto [key, field] :
       {std::pair{"rankIconObject", &rankIconObject}, {"rankIconObject_PvP", &rankIconObject_PvP},
        {"offlineAP", &offlineAP}, {"worldOpsAP", &worldOpsAP}, {"PvPAP", &PvPAP},
        {"worldOpsApWaitingIcon", &worldOpsApWaitingIcon}, {"PvPApWaitingIcon", &PvPApWaitingIcon},
        {"Enviroments_Flame", &Enviroments_Flame}, {"Enviroments_Snow", &Enviroments_Snow},
        {"Enviroments_Cloud", &Enviroments_Cloud}, {"btnActivity", &btnActivity},
        {"btnNotification", &btnNotification}, {"EventBanner", &EventBanner}, {"goLootBox", &goLootBox},
        {"mainMenu", &mainMenu}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  hm::ReadRef(props, "levelProgressBar_FG", ctx, levelProgressBar_FG);
  // The order of this list matters: UpdateLootBoxSlot pairs the cells with the profile's slots by
  // index.
  hm::ReadRefs(props, "lootboxs", ctx, lootboxs);
  hm::ReadRef(props, "lootboxdetail", ctx, lootboxdetail);
  ReadEventDoorRefs(props, ctx);
}

void ControlMap2D::MakeAllLootBoxBlack(bool istrue) {
  for (const auto& slot : lootboxs) {
    if (UILootBox* cell = slot.Get()) SetShown(cell->Black.Get(), istrue);
  }
}

void ControlMap2D::UpdateLootBoxSlot() {
  // The detail panel is closed first, as the box it describes may have changed.
  if (UILootBoxDetail* detail = lootboxdetail.Get()) detail->sceneObject()->SetActive(false);
  const HSystem* sys = HSystem::Existing();
  const auto* slots = sys && sys->userData.LootBoxSlots ? &*sys->userData.LootBoxSlots : nullptr;
  for (std::size_t i = 0; i < lootboxs.size(); ++i) {
    UILootBox* cell = lootboxs[i].Get();
    if (!cell) continue;
    // Cells beyond the profile's slots are emptied: with four cells and two stored slots, the last
    // two get no box. Without any stored slots all of them are emptied.
    cell->SetLootBox(slots && i < slots->size() ? (*slots)[i] : std::nullopt);
  }
}

void ControlMap2D::Register() {
  // The component and message names are what stored screens refer to, so renaming a method must
  // leave these texts as they are.
  hm::ComponentRegistry::Register<ControlMap2D>("ControlMap2D");
  hm::Messages<ControlMap2D>::On("QuickPlay", &ControlMap2D::QuickPlay);
  hm::Messages<ControlMap2D>::On("DownloadEvent_OnClick", &ControlMap2D::DownloadEvent_OnClick);
  hm::Messages<ControlMap2D>::On("EventBanner_OnClick", &ControlMap2D::EventBanner_OnClick);
  RegisterMapButtons();
  RegisterUILootBox();
}

}  // namespace VIrizuzu
