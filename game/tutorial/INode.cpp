/*
 * Runs the steps of a tutorial story. A node enrols with TutorialManager in Start and leaves it in
 * OnDestroy; the manager calls Active when the step's turn comes, and the node reports back
 * through End, which may also close the whole story. Between the two a node waits for its own cue,
 * such as a frame update, a tap or drag, a finished load or a game event. Nodes also name actions
 * as strings, which RunAction maps to static functions, and some of those checks decide whether
 * End closes the story. isActive keeps cues that arrive outside a step's turn from ending it.
 */
#include "game/tutorial/INode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "game/battle/Gameplay.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigTutorial.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/CDebug.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/framework/GameTypes.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionManager.h"
#include "game/profile/InfoGun.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shop/ControlShop.h"
#include "game/tutorial/NPCGirl.h"
#include "game/tutorial/TutorialDarkNode.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "game/zombies/Victim.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

// The operations a node's message may name. Anything else is refused, so scene data cannot call
// arbitrary code.
constexpr std::array<std::string_view, 17> kActions = {
    "PauseAllZombie",      "ResumeAllZombie",        "LoadTutorialScene",
    "CheckMonneyUpgradeGun", "IsUnlockRegionByGun",  "CheckPassRequireWarningRestrictGun",
    "StartShoting",        "CheckHaveShotGun",       "CheckHaveRiffleGun",
    "CheckUpdateGun",      "TurnOffScrollBarGunList", "TurnOnScrollBarGunList",
    "LockItemShopOnTutorial", "UnLockItemShopOnTutorial", "CheckGunTrial",
    "CheckNewAction",      "TopUpForShotGun",
};

// The checks whose true answer on a touch ends the whole story.
bool EndsStoryOnTouch(std::string_view message) {
  if (message == "CheckHaveShotGun") return INode::CheckHaveShotGun();
  if (message == "CheckHaveRiffleGun") return INode::CheckHaveRiffleGun();
  if (message == "CheckUpdateGun") return INode::CheckUpdateGun();
  return false;
}

bool EndsStoryOnMessage(std::string_view message) {
  if (message == "CheckPassRequireWarningRestrictGun") return INode::IsUnlockRegionByGun();
  if (message == "CheckGunTrial") return INode::CheckGunTrial();
  return false;
}

template <class Fn>
void ForEachSpawnedZombie(Fn fn) {
  // Without a system or pool the call does nothing. The loop walks the pool's live list, so fn
  // must not spawn or remove zombies.
  HSystem* sys = HSystem::Existing();
  ZombiePoolManager* pool = sys ? sys->zombilePool.Get() : nullptr;
  if (!pool) return;
  for (const hm::Ref<ZombieBase>& zombie : pool->zombiesSpawned) {
    if (zombie) fn(*zombie);
  }
}

std::shared_ptr<UpgradeWeaponRecord> UpgradeRow(std::int32_t item, std::int32_t level) {
  const auto table = ConfigManager::instance().configUpgradeItem();
  return table ? table->GetConfigByIdLevel(item, level) : nullptr;
}

std::int32_t FirstSlotGun() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return 0;
  const std::int32_t* gun = sys->userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1);
  return gun ? *gun : 0;
}

// Whether the next level of the first gun's best part costs more cash than the player has.
bool UpgradeUnaffordable() {
  HSystem* sys = HSystem::Existing();
  const std::int32_t gun = FirstSlotGun();
  if (!sys || gun <= 0) return false;
  BattleRequireWarning warning;
  const GunPartType part = warning.GetBestPartToUpgrade(gun);
  const auto table = ConfigManager::instance().configGunParts();
  const auto parts = table ? table->GetPartInfosByGunId(gun) : nullptr;
  const InfoGun* info = sys->userData.GetInfoGunById(gun);
  const std::vector<std::int32_t> levels = info ? info->part_levels() : std::vector<std::int32_t>{};
  const auto index = static_cast<std::size_t>(part);
  // A missing gun record or a part index beyond the list counts as level 0, so the row looked up
  // is level 1.
  const std::int32_t level = index < levels.size() ? levels[index] : 0;
  const auto next = parts ? parts->GetGunPartByLevel(part, level + 1) : nullptr;
  // With the part at level 2, the row for level 3 is compared: a price of 500 against 400 cash
  // gives true, against 500 gives false. No such row, as at the top level, also gives false.
  return next && next->cash > sys->gameMoney();
}

}  // namespace

// ---- base ----

void INode::Start() {
  if (TutorialManager* manager = TutorialManager::instance) manager->AddNode(*this);
}

void INode::OnDestroy() {
  if (TutorialManager* manager = TutorialManager::instance) manager->RemoveNode(*this);
}

void INode::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // value() returns the default for a missing key, so the field keeps what it had; a key of the
  // wrong type throws.
  storyId = props.value("storyId", storyId);
  controlId = props.value("controlId", controlId);
}

// Overrides call this last or nearly last, so isActive rises after their own setup. A false
// result, as INodeAimDrag gives, leaves the step waiting to be asked again.
bool INode::Active(const ConfigStoryLine& /*story*/) {
  isActive = true;
  return true;
}

// Only tells the manager: isActive isn't lowered here, and without a manager the call has no
// effect.
void INode::End(bool isEndStory) {
  if (TutorialManager* manager = TutorialManager::instance) manager->EndStep(*this, isEndStory);
}

bool INode::IsSameTypeNPCGirl() const {
  const TutorialManager* manager = TutorialManager::instance;
  return manager && manager->IsSameTypeNPCGirl(*this, "NPCTALK");
}

bool INode::IsNamedAction(std::string_view name) {
  return std::find(kActions.begin(), kActions.end(), name) != kActions.end();
}

// The action's result is lost on this path, so INodeUIInteractive asks the check again through
// EndsStoryOnTouch. The name is copied into the lambda, since the node's own string may be gone
// when it runs.
void INode::SendAction(const std::string& name) {
  if (!IsNamedAction(name)) {
    hm::LogWarning("tutorial: node " + controlId + " names no action \"" + name + "\"; nothing runs");
    return;
  }
  // After the current handler, as a message sent by name would run; on the runner, which outlives
  // the node that the same handler ends.
  if (TutorialManager* manager = TutorialManager::instance) manager->Invoke([name] { RunAction(name); }, 0.0f);
  else RunAction(name);
}

// False stands both for a failed check and for an action that gives no answer, so it can't be used
// to tell whether anything ran.
bool INode::RunAction(std::string_view name) {
  if (name == "PauseAllZombie") PauseAllZombie();
  else if (name == "ResumeAllZombie") ResumeAllZombie();
  else if (name == "LoadTutorialScene") LoadTutorialScene();
  else if (name == "CheckMonneyUpgradeGun") CheckMonneyUpgradeGun();
  else if (name == "IsUnlockRegionByGun" || name == "CheckPassRequireWarningRestrictGun") return IsUnlockRegionByGun();
  else if (name == "StartShoting") StartShoting();
  else if (name == "CheckHaveShotGun") return CheckHaveShotGun();
  else if (name == "CheckHaveRiffleGun") return CheckHaveRiffleGun();
  else if (name == "CheckUpdateGun") return CheckUpdateGun();
  else if (name == "CheckGunTrial") return CheckGunTrial();
  else if (name == "TurnOffScrollBarGunList") { if (ControlShop* shop = ExistingShop()) shop->TurnOffScrollBarGunList(); }
  else if (name == "TurnOnScrollBarGunList") { if (ControlShop* shop = ExistingShop()) shop->TurnOnScrollBarGunList(); }
  else if (name == "LockItemShopOnTutorial") { if (ControlShop* shop = ExistingShop()) shop->LockItemShopOnTutorial(false); }
  else if (name == "UnLockItemShopOnTutorial") { if (ControlShop* shop = ExistingShop()) shop->LockItemShopOnTutorial(true); }
  else if (name == "TopUpForShotGun") TopUpForShotGun();
  else if (!IsNamedAction(name)) hm::LogWarning("tutorial: no action \"" + std::string(name) + "\"");
  // CheckNewAction has nothing to act on.
  return false;
}

void INode::PauseAllZombie() {
  ForEachSpawnedZombie([](ZombieBase& z) { z.SetSlowMotion(0.01f); });
}

void INode::ResumeAllZombie() {
  ForEachSpawnedZombie([](ZombieBase& z) { z.ResumeSlowMotion(); });
}

void INode::LoadTutorialScene() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  sys->regionManager().Init();
  sys->regionManager().StartMission(1, RegionMissionType::Main);
}

void INode::CheckMonneyUpgradeGun() {
  if (UpgradeUnaffordable()) TutorialManager::SetEndTutorial(TutorialManager::FIRSTSTORY);
}

// The answer concerns the last battle recorded in the region manager. With no system it is true,
// unlike CheckHaveShotGun and CheckGunTrial, which give false.
bool INode::IsUnlockRegionByGun() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return true;
  RegionManager& regions = sys->regionManager();
  return regions.IsRequirementPassWarning(regions.last_battle_id, regions.last_battle_type, -1);
}

// Lifts the flag that INodeOnAction raises when a reload completes.
void INode::StartShoting() { TutorialManager::isStopShooting = false; }

bool INode::CheckHaveShotGun() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  // The whole inventory is searched, equipped or not, while CheckHaveRiffleGun looks only at the
  // first slot. Items with no upgrade row are passed over.
  for (const auto& [item, level] : sys->userData.inventory) {
    const auto row = UpgradeRow(item, level);
    if (row && row->gunType == static_cast<std::uint8_t>(GunType::ShotGun)) return true;
  }
  return false;
}

std::shared_ptr<ItemConfig> INode::TutorialShotGun() {
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return nullptr;
  for (const auto& row : weapons->GetAllConfig()) {
    // The weapon table is matched against NewGunType and the upgrade table against GunType, so
    // each enum has to stay with its own table. The first match in table order wins.
    if (row && row->gunType == static_cast<std::int16_t>(NewGunType::ShotGun)) return row;
  }
  return nullptr;
}

// Returns the amount paid, or 0. With a price of 3000 cash and a balance of 2999, 3000 is added,
// leaving 5999; a second call finds that 5999 covers the price and adds nothing.
std::int32_t INode::TopUpForShotGun() {
  HSystem* sys = HSystem::Existing();
  const auto gun = TutorialShotGun();
  if (!sys || !gun) return 0;
  const bool cash = gun->priceType == static_cast<std::int32_t>(PriceType::PriceTypeGame);
  if (!cash && gun->priceType != static_cast<std::int32_t>(PriceType::PriceTypePay)) return 0;
  // The story sends a new player to buy this gun long before battles pay for it: it pays the
  // whole price, so the player's own savings stay theirs. Once paid the balance covers it, so a
  // story resumed before the purchase pays nothing twice.
  if (gun->price <= 0 || (cash ? sys->gameMoney() : sys->payMoney()) >= gun->price) return 0;
  if (cash) sys->AddGameMoney(gun->price);
  else sys->AddPayMoney(gun->price);
  hm::LogInfo("tutorial: the farm story pays shotgun " + std::to_string(gun->idItem) + "'s " +
              std::to_string(gun->price) + (cash ? " cash" : " gold"));
  return gun->price;
}

bool INode::CheckHaveRiffleGun() {
  const HSystem* sys = HSystem::Existing();
  const std::int32_t gun = FirstSlotGun();
  if (!sys || gun <= 0) return false;
  const auto row = UpgradeRow(gun, sys->GetLevelItem(gun));
  return row && row->gunType == static_cast<std::uint8_t>(GunType::Normal);
}

// True when the next upgrade costs too much or when the last battle's requirement already passes,
// in which case a click step with this message ends its story. The requirement isn't evaluated if
// the first test holds.
bool INode::CheckUpdateGun() { return UpgradeUnaffordable() || IsUnlockRegionByGun(); }

bool INode::CheckGunTrial() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  const auto& u = sys->userData;
  // A count of 0, or of 1 with a trial id of 0, is true at once. With a count of 1 and trial id 7
  // the region decides: region 1 gives false, region 2 true.
  if (u.HaveTrialMissionInDay == 0 || (u.HaveTrialMissionInDay == 1 && u.MissionTrialId == 0)) return true;
  return sys->regionManager().curActiveRegion > 1;
}

// Needs both the manager's dark node and a collider; with either missing the step still runs, just
// without the darkening. The nodes that use it call ResetAnimTranferent when their step ends.
void INode::ShowAnimTranferent(const ConfigStoryLine& story, hm::UIBoxCollider* target) {
  TutorialManager* manager = TutorialManager::instance;
  TutorialDarkNode* dark = manager ? manager->tutorialDarkNode.Get() : nullptr;
  if (!dark || !target) return;
  dark->ShowAnimTranferent(*target);
  dark->TouchScreen(target);
  dark->ShowTipInfo(story, controlId, *target);
  dark->ShowEffectLine(controlId);
}

void INode::ResetAnimTranferent(hm::UIBoxCollider* /*target*/) {
  TutorialManager* manager = TutorialManager::instance;
  TutorialDarkNode* dark = manager ? manager->tutorialDarkNode.Get() : nullptr;
  if (!dark) return;
  dark->ResetTouchScreen();
  dark->HideTipInfo();
}

// ---- call message ----

bool INodeCallMessage::Active(const ConfigStoryLine& story) {
  isSend = false;
  return INode::Active(story);
}

// The message goes out on the first update after activation, not inside Active. isSend is set
// before the action, which keeps it to one send per activation. The action runs directly instead
// of through SendAction, so EndsStoryOnMessage is evaluated after it has run.
void INodeCallMessage::Update() {
  if (!isActive || isSend) return;
  isSend = true;
  GFramework::CDebug::Log("######################### SendMessage: " + Message);
  RunAction(Message);
  End(EndsStoryOnMessage(Message));
}

void INodeCallMessage::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  Message = props.value("Message", Message);
  timeWait = props.value("timeWait", timeWait);
}

// ---- enter scene ----

bool INodeEnterScene::Active(const ConfigStoryLine& story) {
  // Active could be called more than once for a node; subscribed_ keeps a second call from adding
  // a second handler, which would run the load handling twice.
  if (!subscribed_ && LoadingManager::IsInstanceValid()) {
    LoadingManager::instance()->LoadingSceneEnd.Subscribe(this, [this] { OnLevelWasLoaded(); });
    subscribed_ = true;
  }
  return INode::Active(story);
}

void INodeEnterScene::OnLevelWasLoaded() {
  if (!isActive) return;
  const HSystem* sys = HSystem::Existing();
  // A load that ends elsewhere keeps the node listening: the story would stall otherwise.
  if (!sys || static_cast<std::int32_t>(sys->curSceneID) != sceneID) return;
  Unsubscribe();
  End();
}

void INodeEnterScene::Unsubscribe() {
  if (subscribed_ && LoadingManager::IsInstanceValid()) LoadingManager::instance()->LoadingSceneEnd.UnsubscribeAll(this);
  subscribed_ = false;
}

// The handler captured this, so it has to be removed before the node is destroyed; a later load
// would otherwise call into freed memory.
void INodeEnterScene::OnDestroy() {
  Unsubscribe();
  INode::OnDestroy();
}

void INodeEnterScene::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  sceneID = props.value("sceneID", sceneID);
}

// ---- help the victim ----

bool INodeHelpLucy::Active(const ConfigStoryLine& story) {
  // This class lifts the lock again only in its END_STEP state, so it stays on after the zoom in.
  TutorialManager::isLockAllControlGamePlay = true;
  return INode::Active(story);
}

void INodeHelpLucy::LookAtVictim() {
  const HSystem* sys = HSystem::Existing();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  const Gameplay* gameplay = Gameplay::Existing();
  if (!player || !gameplay || !gameplay->victims) return;
  player->transform()->LookAt(gameplay->victims->transform()->position() + hm::Vector3{0, 1, 0});
}

void ShowBattleControls(bool show) {
  const HSystem* sys = HSystem::Existing();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (MainUIEvent::IsInstanceValid()) MainUIEvent::instance()->sceneObject()->SetActive(show);
  if (player && player->gun) player->gun->sceneObject()->SetActive(show);
}

void ResetBattleFieldOfView() {
  const HSystem* sys = HSystem::Existing();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  if (hm::Camera* camera = player ? player->mainCamera.Get() : nullptr) camera->fieldOfView = INodeHelpLucy::defaultFOV;
}

// The states form two runs, and _state from the scene data picks the entry. One hides the
// controls, waits, zooms in and ends at END_ZOOM; the other zooms out, shows the controls, unlocks
// and ends. No case here leads from the first run to the second, so the first leaves the controls
// hidden and locked. A change of state takes effect on the next update.
void INodeHelpLucy::Update() {
  if (!isActive) return;
  const HSystem* sys = HSystem::Existing();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  hm::Camera* camera = player ? player->mainCamera.Get() : nullptr;
  const float dt = hm::Time::deltaTime();
  switch (_state) {
    case HIDE_ALL_CONTROL:
      ShowBattleControls(false);
      _state = WAIT_TIME;
      break;
    case WAIT_TIME:
      if (timeWaitFindLucy > 0) timeWaitFindLucy -= dt;
      else _state = ZOOM_TO_LUCY;
      break;
    case FIND_LUCY:
      LookAtVictim();
      break;
    case ZOOM_TO_LUCY:
      // timeZoom is a rate per second. With maxZoom 30, timeZoom 20 and a 0.1 second frame, a view
      // of 31 drops to 29, and the next frame sets it to exactly 30. Without a camera the zoom is
      // skipped, so the story moves on.
      if (camera && camera->fieldOfView > maxZoom) {
        LookAtVictim();
        camera->fieldOfView -= timeZoom * dt;
      } else {
        if (camera) camera->fieldOfView = maxZoom;
        _state = END_ZOOM;
      }
      break;
    case END_ZOOM:
      End();
      break;
    case ZOOM_OUT_LUCY:
      if (camera && camera->fieldOfView < defaultFOV) {
        LookAtVictim();
        camera->fieldOfView += timeZoom * dt;
      } else {
        if (camera) camera->fieldOfView = defaultFOV;
        _state = SHOW_ALL_CONTROL;
      }
      break;
    case SHOW_ALL_CONTROL:
      ShowBattleControls(true);
      _state = END_STEP;
      break;
    case END_STEP:
      TutorialManager::isLockAllControlGamePlay = false;
      End();
      break;
  }
}

void INodeHelpLucy::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  timeWaitFindLucy = props.value("timeWaitFindLucy", timeWaitFindLucy);
  // The number is cast to the enum, so it is held to 0 to 7 first: a 9 in the data becomes 7.
  _state = static_cast<STATE>(std::clamp(props.value("_state", static_cast<int>(_state)), 0, 7));
}

// ---- guide talk ----

bool INodeNPCTalk::Active(const ConfigStoryLine& story) {
  NPCGirl* girl = npcGirl.Get();
  TweenTextMatrix* text = girl ? girl->tweenTextMatrix.Get() : nullptr;
  // Subscribed before the text starts, so a completion raised while PlayEffText runs isn't missed,
  // and once per node, so replaying the step adds no second handler.
  if (text && !subscribed_) {
    text->OnComplete.Subscribe(this, [this] { OnCompleteTextEffect(); });
    subscribed_ = true;
  }
  // The scripted tutorials hide her whole panel when they finish; a story talk brings it back.
  if (girl) girl->sceneObject()->SetActive(true);
  if (girl && girl->content) girl->content->SetActive(true);
  const auto row = story.GetConfigByIdControl(controlId);
  if (text) text->PlayEffText(row ? HUtil::GetString(row->stringTipId) : std::string());
  if (girl) girl->CheckShowBtnSkip();
  return INode::Active(story);
}

// Two taps may be needed: while the text is incomplete, a tap completes it and sets the flag; with
// the flag set, a tap clears it for the next use and ends the step.
void INodeNPCTalk::OnClickNPC() {
  if (!isActive) return;
  NPCGirl* girl = npcGirl.Get();
  if (isCompleteTextEffect) {
    isCompleteTextEffect = false;
    // The content is hidden unless IsSameTypeNPCGirl holds. This comes before End, because End
    // hands control to the manager and a later step could already have shown the content again.
    if (!IsSameTypeNPCGirl() && girl && girl->content) {
      GFramework::CDebug::Log("TutorialManager#################################OnClickNPC hide  npcGirl");
      girl->content->SetActive(false);
    }
    End();
    return;
  }
  isCompleteTextEffect = true;
  if (girl && girl->npcBG) {
    girl->npcBG->SetActive(false);
    girl->npcBG->SetActive(true);
  }
  if (girl && girl->tweenTextMatrix) girl->tweenTextMatrix->CompleteEff();
}

void INodeNPCTalk::OnDestroy() {
  NPCGirl* girl = npcGirl.Get();
  if (subscribed_ && girl && girl->tweenTextMatrix) girl->tweenTextMatrix->OnComplete.UnsubscribeAll(this);
  INode::OnDestroy();
}

void INodeNPCTalk::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  hm::ReadRef(props, "npcGirl", ctx, npcGirl);
}

// ---- game events ----

namespace {

// Types without an event give null: the node then subscribes to nothing and can be ended by an
// OnActionCompleted message instead.
hm::Event<>* EventOf(INodeOnAction::ACTION_TYPE type) {
  switch (type) {
    case INodeOnAction::RELOADGUN: return &TutorialManager::OnReloadGun;
    case INodeOnAction::SHOW_BIGMAP: return &TutorialManager::OnShowBigMap;
    case INodeOnAction::SHOW_REGION: return &TutorialManager::OnShowRegion;
    case INodeOnAction::SHOW_WARNING_GROUP_RESTRICT_GUN: return &TutorialManager::OnShowWarningGroupRestrictGun;
    case INodeOnAction::WIN_GAME: return &TutorialManager::OnWinGame;
    default: return nullptr;
  }
}

}  // namespace

bool INodeOnAction::Active(const ConfigStoryLine& story) {
  if (hm::Event<>* event = EventOf(_actionType); event && !subscribed_) {
    if (_actionType == RELOADGUN) event->Subscribe(this, [this] { OnActionReloadCompleted(); });
    else event->Subscribe(this, [this] { OnActionCompleted(); });
    subscribed_ = true;
  }
  return INode::Active(story);
}

void INodeOnAction::OnActionCompleted() {
  if (isActive) End();
}

void INodeOnAction::OnActionReloadCompleted() {
  if (!isActive) return;
  // A completed reload also raises the stop on shooting, which the StartShoting action lowers
  // again.
  TutorialManager::isStopShooting = true;
  End();
}

void INodeOnAction::OnDestroy() {
  // The event is looked up again from _actionType, so the type must not change between Active and
  // here, or the handler stays on the old event.
  if (hm::Event<>* event = EventOf(_actionType); event && subscribed_) event->UnsubscribeAll(this);
  subscribed_ = false;
  INode::OnDestroy();
}

void INodeOnAction::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  _actionType = static_cast<ACTION_TYPE>(std::clamp(props.value("_actionType", static_cast<int>(_actionType)), 0, 6));
}

// ---- show and hide ----

bool INodeShowHideObj::Active(const ConfigStoryLine& story) {
  // Hiding comes first, so an object or collider in both lists ends up shown.
  for (const auto& o : lsObjHide) {
    if (o) o->SetActive(false);
  }
  for (const auto& o : lsObjShow) {
    if (o) o->SetActive(true);
  }
  for (const auto& c : lsColHide) {
    if (c) c->SetEnabled(false);
  }
  for (const auto& c : lsColShow) {
    if (c) c->SetEnabled(true);
  }
  INode::Active(story);
  // The step ends inside its own Active, after the flag is up, so the manager's EndStep runs
  // before Active has returned.
  End();
  return true;
}

void INodeShowHideObj::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  // Sized before any entry is resolved: the references are filled in where they stand once the
  // tree is built, so the lists must not grow after.
  hm::ReadRefs(props, "lsObjShow", ctx, lsObjShow);
  hm::ReadRefs(props, "lsObjHide", ctx, lsObjHide);
  hm::ReadRefs(props, "lsColShow", ctx, lsColShow);
  hm::ReadRefs(props, "lsColHide", ctx, lsColHide);
}

// ---- touch ----

bool INodeUIInteractive::Active(const ConfigStoryLine& story) {
  if (!box) box = sceneObject()->GetComponent<hm::UIBoxCollider>();
  if (isActiveDarkNode) ShowAnimTranferent(story, box.Get());
  if (isEnableBoxCol && box) box->SetEnabled(true);
  return INode::Active(story);
}

// SendAction puts the action off when there is a manager, while the check in End is run at once,
// so the check sees the game as it was before the action. The darkening is lifted before the
// manager can start another step, which may darken the screen for itself. Drags and presses pass
// false and end just this step.
void INodeUIInteractive::Handle(bool mayEndStory) {
  if (isSendMessage && !_message.empty()) {
    GFramework::CDebug::Log("######################### SendMessage: " + _message);
    SendAction(_message);
  }
  if (isActiveDarkNode) ResetAnimTranferent(box.Get());
  End(mayEndStory && EndsStoryOnTouch(_message));
}

void INodeUIInteractive::OnClick() {
  if (isActive && interactive == ONCLICK) Handle(true);
}

// With valueDrag.x at 10, a delta of 12 ends the step, while 4 or -12 leaves it waiting. Each
// event is judged alone; small drags don't add up.
void INodeUIInteractive::OnDrag(hm::Vector2 delta) {
  if (!isActive || interactive != ONDRAG) return;
  GFramework::CDebug::Log("INodeUIInteractive###################### " + std::to_string(delta.x) + ", " +
                          std::to_string(delta.y));
  // Only the x parts are compared.
  if (delta.x >= valueDrag.x) Handle(false);
}

void INodeUIInteractive::OnPress(bool pressed) {
  if (!isActive || interactive != ONPRESS) return;
  GFramework::CDebug::Log("INodeUIInteractive###################### OnPress");
  if (pressed) Handle(false);
}

void INodeUIInteractive::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  isSendMessage = props.value("isSendMessage", isSendMessage);
  _message = props.value("_message", _message);
  interactive = static_cast<INTERACTIVE>(std::clamp(props.value("interactive", static_cast<int>(interactive)), 0, 2));
  // Anything but an array of two or more entries keeps the current threshold; entries past the
  // second are ignored, and a non-number among the first two throws.
  if (const auto it = props.find("valueDrag"); it != props.end() && it->is_array() && it->size() >= 2) {
    valueDrag = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  }
  isActiveDarkNode = props.value("isActiveDarkNode", isActiveDarkNode);
  isEnableBoxCol = props.value("isEnableBoxCol", isEnableBoxCol);
  hm::ReadRef(props, "box", ctx, box);
}

// ---- wait for the game ----

bool INodeWaitEnterGame::Active(const ConfigStoryLine& story) {
  if (!subscribed_ && LoadingManager::IsInstanceValid()) {
    LoadingManager::instance()->LoadingSceneEnd.Subscribe(this, [this] { OnLevelWasLoaded(); });
    subscribed_ = true;
  }
  return INode::Active(story);
}

void INodeWaitEnterGame::OnLevelWasLoaded() {
  const HSystem* sys = HSystem::Existing();
  if (!sys || sys->curSceneID == SceneID::Map || sys->curSceneID == SceneID::Splash) return;
  IsEnterGameTrigger();
}

void INodeWaitEnterGame::IsEnterGameTrigger() {
  if (!isActive) return;
  Unsubscribe();
  End();
}

void INodeWaitEnterGame::Unsubscribe() {
  if (subscribed_ && LoadingManager::IsInstanceValid()) LoadingManager::instance()->LoadingSceneEnd.UnsubscribeAll(this);
  subscribed_ = false;
}

void INodeWaitEnterGame::OnDestroy() {
  Unsubscribe();
  INode::OnDestroy();
}

// ---- wait ----

bool INodeWaitTime::Active(const ConfigStoryLine& story) {
  // Stores a deadline instead of counting down. Started at 100 with timeWait 3, it is 103, and the
  // step ends at the first reading above 103, not at 103 itself.
  timeTouchCont = HUtil::GetNumberOfSecondsFromMilestone() + timeWait;
  return INode::Active(story);
}

void INodeWaitTime::Update() {
  if (isActive && timeTouchCont < HUtil::GetNumberOfSecondsFromMilestone()) End();
}

void INodeWaitTime::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  timeWait = props.value("timeWait", timeWait);
}

// ---- drag to aim ----

float INodeAimDrag::AimDrag(const std::vector<hm::Touch>& touches, int screenWidth) {
  // Adds up path length, so moving back and forth counts in full. On a screen 1080 wide, touches
  // from x 0 to 540 count: a move of (3, 4) there adds 5, while one at x 600 adds nothing.
  float moved = 0;
  for (const hm::Touch& touch : touches) {
    const bool aiming = touch.position.x >= 0.0f && touch.position.x <= static_cast<float>(screenWidth / 2);
    if (aiming && touch.phase == hm::TouchPhase::Moved) moved += std::hypot(touch.deltaPosition.x, touch.deltaPosition.y);
  }
  return moved;
}

// True when the battle phase is running and no load is in progress; without a loading manager no
// load is assumed.
bool INodeAimDrag::BattleInPlay() {
  const HSystem* sys = HSystem::Existing();
  if (!sys || sys->gameCurState() != GameState::GAME_STATE_ACTION_PHRASE) return false;
  if (!LoadingManager::IsInstanceValid()) return true;
  // Finished is not enough: the load's end handlers (which switch panels off) run after it.
  LoadingManager* loading = LoadingManager::instance();
  return loading->IsFinished() && !loading->isLoading();
}

// The box only marks the aiming half for the darkening: as a live collider it would take the taps
// over the HUD's left half (and over the pause screen) in every battle.
void INodeAimDrag::Start() {
  INode::Start();
  if (!box) box = sceneObject()->GetComponent<hm::UIBoxCollider>();
  if (box) box->SetEnabled(false);
}

bool INodeAimDrag::Active(const ConfigStoryLine& story) {
  // The runner asks again next frame: the darkening must not cover the showcase's OK.
  if (!BattleInPlay()) return false;
  if (!box) box = sceneObject()->GetComponent<hm::UIBoxCollider>();
  ShowAnimTranferent(story, box.Get());
  // The deadline and the drag total start here, after the battle test, so time spent waiting for
  // the battle doesn't use up timeWait.
  endsAt_ = HUtil::GetNumberOfSecondsFromMilestone() + timeWait;
  dragged_ = 0;
  hm::LogInfo("tutorial: aim step " + controlId + " shown");
  return INode::Active(story);
}

void INodeAimDrag::Update() {
  if (!isActive) return;
  dragged_ += AimDrag(hm::Input::touches(), hm::Screen::width());
  if (dragged_ >= kDragPixels) Finish("by a drag");
  else if (endsAt_ < HUtil::GetNumberOfSecondsFromMilestone()) Finish("on its own");
}

void INodeAimDrag::Finish(const char* how) {
  hm::LogInfo("tutorial: aim step " + controlId + " ended " + how);
  ResetAnimTranferent(box.Get());
  End();
}

void INodeAimDrag::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  INode::ReadProperties(props, ctx);
  timeWait = props.value("timeWait", timeWait);
  hm::ReadRef(props, "box", ctx, box);
}

// Ties the class and message names to code. A new node type needs an entry here to be found by its
// name, and a handler needs one to receive its message; types without a message are driven by
// updates, subscriptions or Active itself.
void RegisterNodes() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<INodeCallMessage>("INodeCallMessage");
  ComponentRegistry::Register<INodeEnterScene>("INodeEnterScene");
  ComponentRegistry::Register<INodeHelpLucy>("INodeHelpLucy");
  ComponentRegistry::Register<INodeNPCTalk>("INodeNPCTalk");
  ComponentRegistry::Register<INodeOnAction>("INodeOnAction");
  ComponentRegistry::Register<INodeShowHideObj>("INodeShowHideObj");
  ComponentRegistry::Register<INodeUIInteractive>("INodeUIInteractive");
  ComponentRegistry::Register<INodeWaitEnterGame>("INodeWaitEnterGame");
  ComponentRegistry::Register<INodeWaitTime>("INodeWaitTime");
  ComponentRegistry::Register<INodeAimDrag>("INodeAimDrag");
  hm::Messages<INodeUIInteractive>::On("OnClick", &INodeUIInteractive::OnClick);
  hm::Messages<INodeUIInteractive>::On("OnDrag", &INodeUIInteractive::OnDrag);
  hm::Messages<INodeUIInteractive>::On("OnPress", &INodeUIInteractive::OnPress);
  hm::Messages<INodeNPCTalk>::On("OnClickNPC", &INodeNPCTalk::OnClickNPC);
  hm::Messages<INodeWaitEnterGame>::On("IsEnterGameTrigger", &INodeWaitEnterGame::IsEnterGameTrigger);
  // On a button (the loading's touch-to-play) the tap that enters the game is the trigger.
  hm::Messages<INodeWaitEnterGame>::On("OnClick", &INodeWaitEnterGame::IsEnterGameTrigger);
  hm::Messages<INodeOnAction>::On("OnActionCompleted", &INodeOnAction::OnActionCompleted);
}

}  // namespace VIrizuzu
