#include "game/startup/dev/AutoPlay.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "game/battle/Gameplay.h"
#include "game/map/entry/EntryScreens.h"
#include "game/battle/result/ControlResult.h"
#include "game/daily/DailyBonusGui.h"
#include "game/config/ConfigBattle.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/map/UnlockItemUI.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/offers/sales/RecommendGunPopup.h"
#include "game/quests/DailyMissionIntro.h"
#include "game/config/ConfigGunParts.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemUpgrade.h"
#include "game/shop/ControlShop.h"
#include "game/store/SellingAPBox.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiManager.h"
#include "game/config/ConfigTutorial.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/NPCGirl.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/UiZombie3D.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/startup/dev/GunSaleRoadCheck.h"

namespace VIrizuzu {

namespace {

// The box only when one exists already: the bot never creates screens.
HMessageBox* ShowingBox() {
  hm::World* world = hm::World::Current();
  HMessageBox* box = world ? world->FindObjectOfType<HMessageBox>() : nullptr;
  return box && box->isMessageBoxShowing ? box : nullptr;
}

bool BattleOver() {
  const Gameplay* gameplay = Gameplay::Existing();
  return gameplay && gameplay->BattleOver();
}

// A tap on a button of a screen, as the touch input would send it.
bool Tap(hm::SceneObject* screen, std::string_view path) {
  hm::Transform* button = screen ? screen->transform()->Find(path) : nullptr;
  if (!button || !button->sceneObject()->activeInHierarchy()) return false;
  hm::LogInfo("autoplay: tap " + screen->name() + "/" + std::string(path));
  hm::UICamera::SetHoveredObject(button->sceneObject());
  hm::SendMessage(button->sceneObject(), "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
  return true;
}

// The briefing's Start, then the loadout's Play (Yes on its warning); false when neither shows.
bool TapThroughEntry() {
  BattleEntry* entry = BattleEntry::Existing();
  if (!entry) return false;
  if (entry->LoadoutShown()) {
    hm::SceneObject* loadout = entry->battleEquip()->sceneObject();
    if (Tap(loadout, "Content/battleWarning/btnYes")) return true;
    if (Tap(loadout, "Content/btnPlay")) return true;
    hm::LogError("autoplay: the loadout shows no Play button");
    return false;
  }
  if (entry->BriefingShown()) {
    if (Tap(entry->controlMission()->sceneObject(), "Content/btnStart")) return true;
    hm::LogError("autoplay: the briefing shows no Start button");
  }
  return false;
}

// The daily trial's intro, when it is up: Play, as a player starts the trial from it.
bool TapDailyIntro() {
  if (!DailyMissionIntro::isShow) return false;
  GuiManager* gui = GuiManager::Existing();
  DailyMissionIntro* intro = gui ? gui->dailyMissionIntro() : nullptr;
  hm::SceneObject* screen = intro ? intro->sceneObject() : nullptr;
  return screen && screen->activeInHierarchy() && Tap(screen, "Content/BtnPlay");
}

// A back button above the region map (a popup over it); none when the region map's own is on top.
hm::SceneObject* BackAboveRegionMap() {
  hm::SceneObject* top = BackHWMine::lastBackActive();
  GuiManager* gui = GuiManager::instance();
  const GuiController* controller = gui ? gui->guiRegionMapController.Get() : nullptr;
  const hm::SceneObject* screen = controller ? controller->guiObject.Get() : nullptr;
  if (!top || !screen) return top;
  for (const hm::Transform* t = top->transform(); t; t = t->parent()) {
    if (t->sceneObject() == screen) return nullptr;
  }
  return top;
}

bool PromptShown(const LoadingManager* loading) {
  return loading && loading->touchToPlay && loading->touchToPlay->activeInHierarchy();
}

// The touch-to-play prompt tapped as a player taps it (a story step may wait on that tap).
void TapPrompt(LoadingManager& loading) {
  hm::SceneObject* prompt = loading.touchToPlay.Get();
  hm::UICamera::SetHoveredObject(prompt);
  hm::SendMessage(prompt, "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
}

// The daily story's last step waits for a won daily mission.
constexpr std::int32_t kDailyStoryWinStep = 306;

// The kind a player plays next: the farm or daily mission a story has just pointed at, else the
// main chain.
RegionMissionType NextMissionKind(const HSystem& sys) {
  if (TutorialManager::IsTutorialPlay(TutorialManager::FARM_MISSION, TutorialManager::ACTION_WAIT_FOR_WIN_GAME_FARM)) {
    return RegionMissionType::Farm;
  }
  const auto& steps = sys.userData.curStepStories;
  if (steps.size() > TutorialManager::DAILY_MISSION && steps[TutorialManager::DAILY_MISSION] == kDailyStoryWinStep) {
    return RegionMissionType::Trial;
  }
  return RegionMissionType::Main;
}

// The zombie showcase holds the battle until it is tapped through once its text is out; true
// while it is open.
bool TapShowcase(HSystem& sys) {
  if (!sys.isOpenIntroNewZombie || !GuiManager::IsInstanceValid()) return false;
  UiZombie3D* screen = GuiManager::instance()->uiZombie3DController()->uiZombie3D.Get();
  if (screen && screen->CanContinue()) {
    hm::LogInfo("autoplay: the zombie showcase continued");
    screen->OnBtnOKClick();
  }
  return true;
}

// As a new player would: the first story's active touch step gets its control tapped. Waits,
// scene and battle steps end by themselves. True when it tapped (or waits for the map to take taps).
bool TapTutorialStep() {
  const TutorialManager* tutorial = TutorialManager::instance;
  INodeUIInteractive* node = tutorial ? dynamic_cast<INodeUIInteractive*>(tutorial->GetCurNodeActive()) : nullptr;
  if (!node || !node->sceneObject()->activeInHierarchy()) return false;
  if (ControlMap2D::Existing() && !ControlMap2D::ClickAllowed()) return true;
  hm::SceneObject* control = node->sceneObject();
  hm::LogInfo("autoplay: tutorial step " + node->controlId + " tapped");
  hm::UICamera::SetHoveredObject(control);
  hm::SendMessage(control, "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
  return true;
}

bool Under(const hm::SceneObject& object, const hm::SceneObject& root) {
  for (const hm::Transform* t = object.transform(); t; t = t->parent()) {
    if (t->sceneObject() == &root) return true;
  }
  return false;
}

// The node a story's current step waits on when it sits on `screen` (a purchase's confirmation on
// the message box); none otherwise.
INode* StepNodeOn(const hm::SceneObject& screen) {
  const TutorialManager* tutorial = TutorialManager::instance;
  if (!tutorial) return nullptr;
  for (const auto& [story, line] : tutorial->stories) {
    if (!line.curConfig) continue;
    const auto it = tutorial->dictNodes.find(line.curConfig->idControl);
    INode* node = it != tutorial->dictNodes.end() ? it->second.Get() : nullptr;
    if (node && Under(*node->sceneObject(), screen)) return node;
  }
  return nullptr;
}

// A guide talk: in developer builds her bot button first (as a developer hands the game over),
// then a tap on the guide, which finishes her text or, once it is out, ends the talk.
bool TapGuide() {
  const TutorialManager* tutorial = TutorialManager::instance;
  const auto* talk = tutorial ? dynamic_cast<INodeNPCTalk*>(tutorial->GetCurNodeActive()) : nullptr;
  NPCGirl* girl = talk ? talk->npcGirl.Get() : nullptr;
  if (!girl) return false;
  if (Tap(girl->sceneObject(), "AutoPlay")) return true;
  if (!Tap(girl->sceneObject(), "Content/Tap")) return false;
  hm::LogInfo("autoplay: the guide tapped at " + talk->controlId);
  return true;
}

// The gun of the first slot.
std::int32_t EquippedGun(const HSystem& sys) {
  const std::int32_t* gun = sys.userData.equipedItems.find(DataPlayerDefault::Default_SlotEqui1);
  return gun ? *gun : -1;
}

bool NoneRestricted(const std::vector<BattleRequirement>& list) {
  return std::none_of(list.begin(), list.end(),
                      [](const BattleRequirement& r) { return r.status == BattleRequirementStatus::Retricted; });
}

// A part of the gun whose next level is fitted at once, is affordable in cash and raises a stat the
// warning asks for; the warning's own pick first.
std::optional<GunPartType> InstantUpgrade(BattleRequireWarning& warning, const HSystem& sys, std::int32_t gun) {
  const auto table = ConfigManager::instance().configGunParts();
  const auto parts = table ? table->GetPartInfosByGunId(gun) : nullptr;
  const auto now = BattleRequireWarning::StatsAt(gun, BattleRequireWarning::OwnedLevels(gun));
  if (!parts || !now || !sys.CheckHaveGun(gun)) return std::nullopt;
  const auto levels = BattleRequireWarning::OwnedLevels(gun);
  const auto fits = [&](GunPartType type) {
    const auto p = static_cast<std::size_t>(type);
    if (p >= levels.size()) return false;
    const auto next = parts->GetGunPartByLevel(type, levels[p] + 1);
    if (!next || next->delivery_time > 0 || next->medal > 0 || next->cash > sys.gameMoney()) return false;
    auto raised = levels;
    ++raised[p];
    const auto stats = BattleRequireWarning::StatsAt(gun, raised);
    return stats && std::any_of(warning.requirements.begin(), warning.requirements.end(), [&](const BattleRequirement& r) {
             return !r.IsGunKind() && stats->Of(r.type) > now->Of(r.type);
           });
  };
  const GunPartType pick = warning.GetBestPartToUpgrade(gun);
  if (fits(pick)) return pick;
  for (const GunPartType type : BattleRequireWarning::GunPartIndexMapInShop) {
    if (fits(type)) return type;
  }
  return std::nullopt;
}

// Whether a gun bought now, its parts at level 0, meets the mission without a restriction. The
// region answers for a gun not owned at its top levels, so each value it names is checked against
// the new gun's own stats: the restrict number where the top gun falls short of the warning one,
// the warning number where it reaches it.
bool PassesAsBought(HSystem& sys, std::int32_t mission, std::int32_t gun) {
  const auto list = sys.regionManager().curRegion.GetRequirement(mission, RegionMissionType::Main, gun);
  const auto asBought = BattleRequireWarning::StatsAt(gun, std::vector<std::int32_t>(InfoGun::PART_COUNT, 0));
  return NoneRestricted(list) && asBought && BattleRequireWarning::StatsPass(list, *asBought);
}

// The cheapest gun the player lacks, can pay for now and that meets the mission without a
// restriction as bought; -1 for none.
std::int32_t GunWorthBuying(HSystem& sys, std::int32_t mission) {
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return -1;
  std::int32_t best = -1, bestPrice = 0;
  for (const auto& row : weapons->GetAllConfig()) {
    if (!row || sys.CheckHaveGun(row->idItem)) continue;
    const std::int32_t price = ControlInfoItemShop::GetCurPrice(*row);
    const std::int32_t type = ControlInfoItemShop::GetCurTypePrice(*row);
    const bool cash = type == static_cast<std::int32_t>(PriceType::PriceTypeGame);
    const bool gold = type == static_cast<std::int32_t>(PriceType::PriceTypePay);
    if (price < 1 || (!cash && !gold) || price > (cash ? sys.gameMoney() : sys.payMoney())) continue;
    if (!PassesAsBought(sys, mission, row->idItem)) continue;
    if (best == -1 || price < bestPrice) {
      best = row->idItem;
      bestPrice = price;
    }
  }
  return best;
}

// The energy top-up box when it is up; the bot never draws it.
SellingAPBox* EnergyTopUpShown() {
  hm::World* world = hm::World::Current();
  SellingAPBox* box = world ? world->FindObjectOfType<SellingAPBox>() : nullptr;
  return box && box->sceneObject()->activeInHierarchy() ? box : nullptr;
}

// The warning's one shown message group.
hm::SceneObject* ShownGroup(const BattleRequireWarning& warning) {
  hm::Transform* content = warning.transform()->Find("Content");
  if (!content) return nullptr;
  for (hm::Transform* child : content->children()) {
    hm::SceneObject* o = child->sceneObject();
    if (o->name().rfind("group", 0) == 0 && o->activeSelf()) return o;
  }
  return nullptr;
}

}  // namespace

std::int32_t AutoPlay::MissionToPlay(HSystem& sys) {
  const std::int32_t newest = sys.regionManager().curRegion.GetCurActiveMission(RegionMissionType::Main);
  const bool replay = blockedMission_ == newest && newest > 1;
  // One replay, then the newest is tried again with what it paid.
  blockedMission_ = 0;
  return replay ? newest - 1 : newest;
}

bool AutoPlay::TakeRequireWarning(HSystem& sys) {
  RegionMap* map = RegionMap::Current();
  BattleRequireWarning* warning = map ? &map->requireWarning() : nullptr;
  hm::SceneObject* screen = warning ? warning->sceneObject() : nullptr;
  if (!screen || !screen->activeInHierarchy()) return false;
  hm::SceneObject* group = ShownGroup(*warning);
  const std::string name = group ? group->name() : std::string();
  const auto tap = [&](const char* button) { return Tap(screen, "Content/" + name + "/" + button); };
  hm::LogInfo("autoplay: the gun warning shows " + (name.empty() ? std::string("no group") : name));
  const std::int32_t gun = EquippedGun(sys);
  const std::int32_t mission = map->GetCurMissionId();
  // The better gun may be the one in hand already: equipping it again changes nothing.
  if (warning->betterGunId != -1 && warning->betterGunId != gun && tap("btnEquip")) return true;
  if (group && group->transform()->Find("btnUpgrade") && InstantUpgrade(*warning, sys, gun)) {
    errand_ = ShopErrand::Upgrade;
    if (tap("btnUpgrade")) return true;
  }
  if (group && group->transform()->Find("btnShop")) {
    if (const std::int32_t buy = GunWorthBuying(sys, mission); buy != -1) {
      errand_ = ShopErrand::Buy;
      gunToBuy_ = buy;
      if (tap("btnShop")) return true;
    }
  }
  errand_ = ShopErrand::None;
  if (tap("btnStart")) return true;
  // Out of reach for now: money from a won mission first.
  blockedMission_ = sys.regionManager().curRegion.GetCurActiveMission(RegionMissionType::Main);
  hm::LogInfo("autoplay: mission " + std::to_string(mission) + " is out of reach; a won mission is replayed first");
  if (!tap("btnCancel")) warning->OnCancelClick();
  return true;
}

bool AutoPlay::TakeShop(HSystem& sys) {
  ControlShop* shop = ExistingShop();
  if (!shop || !shop->IsShown()) return false;
  ControlInfoItemShop* info = shop->ctrInfoItemShop.Get();
  ControlItemUpgrade* upgrade = shop->ctrItemUpgrade.Get();
  if (errand_ == ShopErrand::Upgrade && upgrade && shop->UpgradePartShown()) {
    errand_ = ShopErrand::None;
    RegionMap* map = RegionMap::Current();
    const std::int32_t gun = upgrade->itemConfig ? upgrade->itemConfig->idItem : EquippedGun(sys);
    if (const auto part = map ? InstantUpgrade(map->requireWarning(), sys, gun) : std::nullopt) {
      if (*part != upgrade->curPartType) upgrade->Part_OnClick(*part);
      hm::LogInfo("autoplay: shop: part " + std::to_string(static_cast<int>(*part)) + " of gun " + std::to_string(gun) +
                  " upgraded for cash");
      answerYes_ = true;
      upgrade->UpgradeByCash_OnClick();
      return true;
    }
  }
  if (errand_ == ShopErrand::Buy && info) {
    errand_ = ShopErrand::None;
    const auto weapons = ConfigManager::instance().configItem();
    if (auto row = weapons ? weapons->GetConfigByID(gunToBuy_) : nullptr) {
      hm::LogInfo("autoplay: shop: gun " + std::to_string(gunToBuy_) + " bought");
      shop->ShowShop(gunToBuy_, false, false);
      answerYes_ = true;
      info->BuyThisItem();
      return true;
    }
  }
  if (info && info->itemConfig && sys.CheckHaveGun(info->itemConfig->idItem) && info->itemConfig->idItem == gunToBuy_ &&
      EquippedGun(sys) != gunToBuy_) {
    hm::LogInfo("autoplay: shop: gun " + std::to_string(gunToBuy_) + " equipped");
    info->EquipThisItem();
    gunToBuy_ = -1;
    return true;
  }
  hm::LogInfo("autoplay: shop closed");
  if (shop->UpgradePartShown()) shop->CloseUpgradePart();
  if (shop->IsShown()) shop->HideShop();
  return true;
}

void AutoPlay::CheckNewAction() {
  if (!isAutoProcessMission) return;
  needchecknewaction = true;
  timenewaction = hm::Time::realtimeSinceStartup() + kActionDelay;
}

void AutoPlay::Update() {
  if (!isAutoProcessMission || !needchecknewaction) return;
  if (hm::Time::realtimeSinceStartup() <= timenewaction) return;
  needchecknewaction = false;
  UpdateAutoProcessMission();
}

void AutoPlay::Shortcut(const char* button) {
  if (shortcut) return shortcut(button);
  if (HSystem* sys = HSystem::instance()) DefaultShortcut(*sys, button);
}

void AutoPlay::DefaultShortcut(HSystem& sys, const char* button) {
  const std::string_view name = button;
  if (name == "map: mission") {
    if (const std::string why = OpenFirstMission(sys); !why.empty()) hm::LogWarning("autoplay: " + why);
  } else if (name == "region: mission") {
    if (const std::string why = StartRegionMission(sys); !why.empty()) hm::LogWarning("autoplay: " + why);
  } else if (name == "loadout: play") {
    hm::LogInfo("autoplay: shortcut (no loadout screen yet): play starts the battle loading");
    sys.SwitchState(GameState::GAME_STATE_LOADING_SENCE);
  } else if (name == "result: quit") {
    if (ControlResult* result = ControlResult::Find()) {
      if (TapResult(*result)) hm::LogInfo("autoplay: result closed");
    } else {
      hm::LogInfo("autoplay: shortcut (no result screen yet): quit returns to the map");
      sys.SwitchState(GameState::GAME_STATE_LOADING_MAP);
    }
  }
}

std::string AutoPlay::TapFirstMapPoint() {
  ControlMap2D* map = ControlMap2D::Existing();
  if (!map || !map->sceneObject()->activeInHierarchy()) return "no world map shown to tap a mission point on";
  if (!ControlMap2D::ClickAllowed()) return "the world map's click guard still holds";
  for (const auto& ref : map->listGoIconMission) {
    hm::SceneObject* point = ref.Get();
    const ControlPointMap2D* control = point ? point->GetComponent<ControlPointMap2D>() : nullptr;
    if (!control || !point->activeInHierarchy()) continue;
    hm::LogInfo("autoplay: world map point " + std::to_string(control->idMark) + " (" + control->funcName() + ") tapped");
    hm::UICamera::SetHoveredObject(point);
    hm::SendMessage(point, "OnClick");
    hm::UICamera::SetHoveredObject(nullptr);
    return {};
  }
  return "the world map shows no mission point";
}

// The first mission point on the map; a map without points (no world map screen in the build)
// gets the mark of battle 1 (logged).
std::string AutoPlay::OpenFirstMission(HSystem& sys) {
  if (TapFirstMapPoint().empty()) return {};
  if (sys.userData.dicMission.empty()) {
    const auto row = sys.GetMainMissionBattleConfigById(1);
    if (!row) return "the battle table has no battle 1 to place on the map";
    hm::LogInfo("autoplay: shortcut (no mission marks on the world map yet): the mark of battle 1 is placed");
    sys.AddMissionToData(row->battleInfoID, 0, row->idPosition);
  }
  BattleEntry* entry = BattleEntry::Get();
  if (!entry) return "no screen manager to open the mission briefing on";
  const std::int32_t mark = sys.userData.dicMission.begin()->first;
  hm::LogInfo("autoplay: map mission mark " + std::to_string(mark) + " tapped");
  sys.missiontype = MissionType::Normal;
  entry->Battle(mark);
  return {};
}

// The newest mission of the kind a story points at (else the main chain) selected on the region
// map, then its start button tapped: the map's own start road checks, records and spends.
RegionMissionType AutoPlay::StoryMissionKind(HSystem& sys) {
  Region& region = sys.regionManager().curRegion;
  const RegionMissionType kind = NextMissionKind(sys);
  if (kind != RegionMissionType::Main && region.GetBattleId(region.GetCurActiveMission(kind), kind) < 1) {
    return RegionMissionType::Main;
  }
  return kind;
}

std::string AutoPlay::StartRegionMission(HSystem& sys) {
  const RegionMissionType kind = StoryMissionKind(sys);
  return StartRegionMission(sys, sys.regionManager().curRegion.GetCurActiveMission(kind), kind);
}

std::string AutoPlay::StartRegionMission(HSystem& sys, std::int32_t id, RegionMissionType kind) {
  RegionMap* map = RegionMap::Current();
  if (!map || !RegionMapShown()) return "no region map up to start a mission on";
  Region& region = sys.regionManager().curRegion;
  const char* kindName = kind == RegionMissionType::Farm ? "farm" : kind == RegionMissionType::Trial ? "daily" : "main";
  if (id < 1 || region.GetBattleId(id, kind) < 1) {
    return "region " + std::to_string(region.RegionId()) + " has no " + kindName + " mission " + std::to_string(id) +
           " to start";
  }
  map->ChangeMissionType(kind, false, false);
  map->ChangeMissionId(id, false);
  hm::SceneObject* start = map->startBtn.Get();
  if (const hm::SceneObject* playable = map->PlayableGroup.Get();
      start && playable && !playable->activeInHierarchy()) {
    // A region opened later takes a frame to bring its scene in before its start shows.
    hm::LogInfo("autoplay: region " + std::to_string(region.RegionId()) + "'s scene is not ready yet; waiting");
    sys.autoPlay().CheckNewAction();
    return {};
  }
  if (!start || !start->activeInHierarchy()) return "the region map shows no start button";
  hm::LogInfo("autoplay: " + std::string(kindName) + " mission " + std::to_string(id) + " of region " +
              std::to_string(region.RegionId()) + " selected, start tapped");
  hm::UICamera::SetHoveredObject(start);
  hm::SendMessage(start, "OnClick");
  hm::UICamera::SetHoveredObject(nullptr);
  // A start that opened the gun warning, the energy top-up or the daily trial's intro changes no
  // state: the bot looks again.
  const hm::SceneObject* warning = map->requireWarning().sceneObject();
  if ((warning && warning->activeInHierarchy()) || EnergyTopUpShown() || DailyMissionIntro::isShow) {
    sys.autoPlay().CheckNewAction();
  }
  return {};
}

bool AutoPlay::TakeEnergyTopUp(HSystem& sys) {
  SellingAPBox* box = EnergyTopUpShown();
  if (!box) return false;
  if (sys.payMoney() >= box->reqGolds && Tap(box->sceneObject(), "buy/btnGold")) {
    hm::LogInfo("autoplay: energy refilled for " + std::to_string(box->reqGolds) + " gold");
    return true;
  }
  hm::LogInfo("autoplay: out of energy and of gold for a refill; waiting for the energy to come back");
  if (!Tap(box->sceneObject(), "btnClose")) box->Hide();
  energyWaitUntil_ = hm::Time::realtimeSinceStartup() + kEnergyWaitSeconds;
  return true;
}

// The world map's play button into the region map; until the region map is in the build, the
// shortcut to the first mission's briefing.
void AutoPlay::MapQuickPlay() {
  const GuiManager* gui = GuiManager::Existing();
  ControlMap2D* map = ControlMap2D::Existing();
  if (map && useMapPoints) {
    if (!ControlMap2D::ClickAllowed()) return CheckNewAction();
    Shortcut("map: mission");
    CheckNewAction();
    return;
  }
  if (map && gui && gui->guiRegionMapController) {
    if (!ControlMap2D::ClickAllowed()) return CheckNewAction();
    hm::LogInfo("autoplay: map quick play");
    map->QuickPlay();
    CheckNewAction();
    return;
  }
  hm::LogInfo(map ? "autoplay: no region map to play into; the first mission's briefing instead"
                  : "autoplay: no world map; the first mission's briefing instead");
  Shortcut("map: mission");  // the briefing's sub-map state schedules the next look
}

bool AutoPlay::DeclineGunOffer() {
  GuiManager* gui = GuiManager::Existing();
  RecommendGunPopup* popup = gui ? RecommendGunController::Of(*gui)->recommandGunPopup.Get() : nullptr;
  if (!popup || !popup->sceneObject()->activeInHierarchy()) return false;
  // The gun sale check buys the offer itself.
  if (hm::World::Current() && hm::World::Current()->FindObjectOfType<GunSaleRoadCheck>()) return false;
  if (!Tap(popup->sceneObject(), "Dialog/BtnClose")) return false;
  hm::LogInfo("autoplay: the gun offer left");
  answerYes_ = true;  // the question whether to leave it
  return true;
}

// The login calendar over the map: its claim, as a player takes the day's gift.
bool AutoPlay::ClaimCalendar() {
  DailyBonusGuiController* controller = DailyBonusGuiController::Kept();
  DailyBonusGui* calendar = controller ? controller->GetDailyBonusGui() : nullptr;
  if (!calendar || !calendar->isOpenningDailyPack || !calendar->sceneObject()->activeInHierarchy()) return false;
  hm::LogInfo("autoplay: the login calendar claimed");
  calendar->GiveGiftDailyReward();
  return true;
}

bool AutoPlay::TapResult(ControlResult& result) {
  if (result.isClosing) return false;
  if (!result.quitTextShown) {
    result.OnCloseClick();
    return false;
  }
  result.Close();
  return true;
}

bool AutoPlay::isInLoadingScene() const {
  const HSystem* sys = HSystem::instance();
  if (!sys) return false;
  if (sys->gameCurState() == GameState::GAME_STATE_LOADING_SENCE) return true;
  // Battle: the new-zombie intro screen counts too once it is in the build.
  return sys->gameCurState() == GameState::GAME_STATE_ACTION_PHRASE &&
         (PromptShown(LoadingManager::instance()) || sys->isOpenIntroNewZombie);
}

void AutoPlay::UpdateAutoProcessMission() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  if (HMessageBox* box = ShowingBox()) {
    // A story step on the box is answered as its highlight asks, once the step is up.
    if (const INode* step = StepNodeOn(*box->sceneObject())) {
      if (step->isActive) TapTutorialStep();
      CheckNewAction();
      return;
    }
    if (answerYes_) {
      hm::LogInfo("autoplay: yes to \"" + (box->txtTitle ? box->txtTitle->text() : std::string()) + "\"");
      box->OnBtnYes();
      if (box->isMessageBoxShowing) box->Hide();
    } else {
      box->Hide();
    }
    answerYes_ = false;
    CheckNewAction();
    return;
  }
  answerYes_ = false;
  const GameState state = sys->gameCurState();
  if ((state == GameState::GAME_STATE_MAP || state == GameState::GAME_STATE_ACTION_PHRASE) &&
      (TapGuide() || TapTutorialStep())) {
    CheckNewAction();
    return;
  }
  LoadingManager* loading = LoadingManager::IsInstanceValid() ? LoadingManager::instance() : nullptr;
  switch (state) {
    case GameState::GAME_STATE_CHECK_SAVEGAME:
      // The title: Play once the logos are done and its menu shows.
      if (!sys->isGameLogoShowing && sys->goSuperMenu && sys->goSuperMenu->activeInHierarchy()) sys->SuperMenuPlay();
      else CheckNewAction();
      break;
    case GameState::GAME_STATE_ACTION_PHRASE:
      if (TapShowcase(*sys)) {
        CheckNewAction();
        break;
      }
      if (PromptShown(loading)) TapPrompt(*loading);
      // Results: ControlResult::Close() once the ended battle shows its quit button.
      // The battle itself is the battle half's (UpdateAutoInBattle); a won or lost battle goes on
      // to the result screen.
      if (sys->isGameEnded || BattleOver()) Shortcut("result: quit");
      else CheckNewAction();
      break;
    case GameState::GAME_STATE_LOADING_SENCE:
      if (TapShowcase(*sys)) CheckNewAction();
      else if (PromptShown(loading)) TapPrompt(*loading);
      break;
    case GameState::GAME_STATE_MAP:
      if (TapThroughEntry()) {
        CheckNewAction();
      } else if (sys->subMapState() == SubMapState::MAP_STATE_REGION) {
        // Before the back keys: the region map's own back button would close it.
        if (UnlockItemUI* levelUp = UnlockItemUI::Existing(); levelUp && levelUp->IsUp()) {
          hm::LogInfo("autoplay: the level-up popup closed");
          levelUp->OnCloseClick();
          CheckNewAction();
        } else if (ClaimCalendar() || DeclineGunOffer() || TakeEnergyTopUp(*sys) || TakeShop(*sys) ||
                   TakeRequireWarning(*sys) || TapDailyIntro()) {
          // The calendar the world map opened on the way back from a battle stays over the region map,
          // and the region's gun offer comes before the level-up box in its queue.
          CheckNewAction();
        } else if (hm::SceneObject* back = BackAboveRegionMap()) {
          hm::UICamera::SetHoveredObject(back);
          hm::SendMessage(back, "OnClick");
          hm::UICamera::SetHoveredObject(nullptr);
          CheckNewAction();
        } else if (hm::Time::realtimeSinceStartup() < energyWaitUntil_) {
          CheckNewAction();
        } else if (hm::SceneObject* mapBack = useMapPoints ? BackHWMine::lastBackActive() : nullptr) {
          // The map-point road plays the world map: back from the region map a battle returned to.
          hm::LogInfo("autoplay: back to the world map for its mission points");
          hm::UICamera::SetHoveredObject(mapBack);
          hm::SendMessage(mapBack, "OnClick");
          hm::UICamera::SetHoveredObject(nullptr);
          CheckNewAction();
        } else {
          Shortcut("region: mission");
        }
      } else if (sys->subMapState() == SubMapState::MAP_STATE_BATLE) {
        Shortcut("loadout: play");
      } else if (!sys->listBtnBack.empty()) {
        if (BackHWMine* back = sys->listBtnBack.front().Get()) {
          hm::UICamera::SetHoveredObject(back->sceneObject());
          hm::SendMessage(back->sceneObject(), "OnClick");
          hm::UICamera::SetHoveredObject(nullptr);
        }
        CheckNewAction();
      } else if (ClaimCalendar()) {
        CheckNewAction();
      } else if (sys->subMapState() == SubMapState::MAP_STATE_NONE) {
        MapQuickPlay();
      }
      break;
    default:
      break;
  }
}

}  // namespace VIrizuzu
