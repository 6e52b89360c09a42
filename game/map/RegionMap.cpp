/*
 * Runs the region map screen: it holds which region, mission kind and mission number are selected,
 * and draws the pictures, icons and mission panel from them. A change flows one way, from
 * ChangeRegion through ChooseMissionKind and ChangeMissionType to ChangeMissionId, which fills the
 * panel. The choice of kind and number is remembered per region, while mission progress is read
 * from the RegionManager's bound region, so ShowPictures has to bind the new region before names,
 * icons or missions are worked out. RegionMapController builds the screen from its template, keeps
 * it, and forwards showing and hiding; OpenRegionMap is the way in for other code.
 */
#include "game/map/RegionMap.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/ui/InputField.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/ads/GuiWatchVideo.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/MapIcon.h"
#include "game/map/RegionManager.h"
#include "game/pvp/SeasonSource.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/map/SpecOpsIntro.h"
#include "game/map/UnlockItemUI.h"
#include "game/map/UnlockManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/store/SellingAPBox.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kTextHintSpecOps = 10196;
constexpr std::int32_t kTextHintRegion = 5634;
constexpr std::int32_t kRateMainMission = 6;
constexpr std::int32_t kTrialFromMainMission = 13;
constexpr std::int32_t kBitMainMission = 64;
constexpr std::int32_t kBitFarmMission = 256;
constexpr float kInterstitialRegionMap = 2.0f;
constexpr int kNameTweenGroup = 0;
const hm::Color kSelected{1.0f, 0.49803922f, 0.0f, 1.0f};

HSystem* Sys() { return HSystem::instance(); }

// Null when there is no HSystem, so callers test the answer and fall back to harmless values.
RegionManager* Regions() {
  HSystem* sys = Sys();
  return sys ? &sys->regionManager() : nullptr;
}

// Compares the object's own flag, not its visibility through its parents, so the setting is also
// right under a hidden parent. Per-frame callers such as Update cause no repeated SetActive calls.
void SetShown(hm::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Works byte by byte. The unsigned char parameter matters: toupper is undefined for negative
// values, which plain char can give for bytes above 127.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return text;
}

// The loaded picture serves here as proof that it exists and as the source of its size; the target
// itself is given the path. Without a picture the target is blanked rather than left with its old
// one.
void ShowPicture(hm::UITexture* target, const std::shared_ptr<const hm::Texture2D>& picture, const std::string& path) {
  if (!target) return;
  if (!picture) {
    target->SetTexture({});
    return;
  }
  target->SetTexture(path, picture->width(), picture->height());
}

// Rewinds before playing, since a tween that has already finished would otherwise have nothing
// left to play. Tweens of other groups on the same object are left alone.
void RestartTweens(hm::SceneObject* o) {
  if (!o) return;
  for (hm::PropertyTween* tween : hm::PropertyTween::InGroup(*o, kNameTweenGroup)) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace

RegionMap::RegionMap() : requireWarning_(std::make_unique<BattleRequireWarning>()) {}
// Defined here, where BattleRequireWarning is a complete type, because the unique_ptr has to be
// able to delete it.
RegionMap::~RegionMap() = default;

// ---- look-ups ----

std::int32_t RegionMap::GetLastestUnlockedRegionId() {
  const RegionManager* regions = Regions();
  return regions ? regions->curActiveRegion : 1;
}

// One past the last configured region: the extra page is the "COMING SOON" one. With 4 region rows
// this is 5, so 1 to 4 are real regions and tests of the form c < M tell them from that page.
std::int32_t RegionMap::GetMaxRegionId() {
  const RegionManager* regions = Regions();
  return (regions ? regions->RegionCount() : 0) + 1;
}

// Like the two look-ups below, this reads the region bound in the RegionManager, not curRegionId.
// The two agree once ShowPictures has bound the region; on the "COMING SOON" page the earlier
// region stays bound.
std::int32_t RegionMap::GetLastestPassedMissionOnCurRegion(RegionMissionType type) {
  RegionManager* regions = Regions();
  return regions ? regions->curRegion.GetCurPassedMission(type) : 0;
}

std::int32_t RegionMap::GetMaxMissionIdOnCurRegion(RegionMissionType type) {
  RegionManager* regions = Regions();
  return regions ? regions->curRegion.GetMaxMission(type) : 0;
}

std::int32_t RegionMap::GetLastestUnlockedMissionOnCurRegion(RegionMissionType type) {
  RegionManager* regions = Regions();
  return regions ? regions->curRegion.GetCurActiveMission(type) : 0;
}

// Looks at the direct children of the icon list and answers the first of that kind, hidden or not;
// null when the region has none.
hm::SceneObject* RegionMap::GetIcon(RegionMissionType type) const {
  const hm::SceneObject* list = iconList.Get();
  if (!list) return nullptr;
  for (hm::Transform* child : list->transform()->children()) {
    const MapIcon* icon = child->sceneObject()->GetComponent<MapIcon>();
    if (icon && icon->missionType == static_cast<std::int32_t>(type)) return child->sceneObject();
  }
  return nullptr;
}

void RegionMap::ResetAllStaticMembers() {
  // With -1 the next ChangeRegion, and OpeningPictureNames too, take the newest open region
  // instead of a remembered one.
  curRegionId = -1;
  needToOpenWorldOps = needToOpenPvP = isWatingToGetReward = isWatingToGetReward_PvP = false;
}

std::shared_ptr<const hm::Texture2D> RegionMap::LoadRegionBG(const std::string& name) {
  return hm::Texture2D::Load("RegionBGs/" + name);
}

// c is the region asked for, L the newest open one and M the "COMING SOON" page. With L = 2 and M
// = 5, region 2 gives RegionBG_2, region 3 gives RegionBG_3_lock, and page 5 gives an empty name,
// meaning no picture.
std::string RegionMap::RegionPictureName(std::int32_t c, std::int32_t L, std::int32_t M) {
  if (c < 1 || c >= M) return {};
  return "RegionBG_" + std::to_string(c) + (L < c && c < M ? "_lock" : "");
}

// Names the picture of the region before c. With L = 2 and M = 5, page 3 gives RegionBG_2, page 4
// gives RegionBG_3_info because region 3 is still closed, and page 1 gives an empty name as
// nothing precedes it.
std::string RegionMap::MiniPictureName(std::int32_t c, std::int32_t L, std::int32_t M) {
  if (c < 2) return {};
  const std::int32_t previous = c - 1;
  return "RegionBG_" + std::to_string(previous) + (L < previous && previous < M ? "_info" : "");
}

// Follows the same choices as ChangeRegion and ShowPictures without changing the selection or
// binding a region, so it can run before the screen exists. Keep it in step with them, or the
// wrong pictures are loaded ahead.
std::vector<std::string> RegionMap::OpeningPictureNames() {
  const std::int32_t L = GetLastestUnlockedRegionId();
  const std::int32_t M = GetMaxRegionId();
  const std::int32_t c = curRegionId == -1 ? L : curRegionId;
  std::vector<std::string> names;
  const RegionManager* regions = Regions();
  if (regions && c >= 1 && c <= regions->RegionCount()) names.push_back(RegionPictureName(c, L, M));
  names.push_back(MiniPictureName(c, L, M));
  // A page can lack a picture, as region 1 has no region before it; the empty names are dropped so
  // that nobody tries to load them.
  std::erase(names, std::string());
  return names;
}

// ---- showing and hiding ----

void RegionMap::Init() {
  if (RegionManager* regions = Regions()) regions->Init();
  HSystem* sys = Sys();
  // Init can run again on a screen that already exists, so the flag keeps the count events from
  // being subscribed twice. It also tells OnDestroy whether there is anything to undo.
  if (sys && !subscribed_) {
    sys->GrenadesCountChange.Subscribe(this, [this] { UpdateItemNumber(); });
    sys->AidKitCountChange.Subscribe(this, [this] { UpdateItemNumber(); });
    subscribed_ = true;
  }
  GuiManager* gui = GuiManager::instance();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  if (shape && shape->isIphoneX) ComputeIphoneX();
  if (shape && shape->isScale) ComputeUI34();
}

void RegionMap::Show() {
  HSystem* sys = Sys();
  if (sys) {
    // Shown again while up: the state to give back stays the one from before the region map.
    if (sys->subMapState() != SubMapState::MAP_STATE_REGION) saveSubState = sys->subMapState();
    sys->SetSubMapState(SubMapState::MAP_STATE_REGION);
  }
  if (GuiManager* gui = GuiManager::instance()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
  // The seasons' remaining times, fresh from the server; the answers arrive while the map is up.
  SeasonSource::Ask();

  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  // Gathers whether one of the panels below has come up. An interstitial is requested only if none
  // has, so the player does not get both at once.
  bool shown = SpecOpsIntro::willShowSpecOpsFinish;
  if (shown) {
    if (SpecOpsIntro* intro = SpecOpsIntro::instance()) intro->ShowIntroSpecOpsFinish();
  }
  // The request flag is cleared once served, so the next showing of the map does not raise the
  // same panel again.
  if (UnlockItemUI* levelUp = UnlockItemUI::Existing(); levelUp && levelUp->requestShowLevelUpUI) {
    levelUp->CallShow();
    levelUp->requestShowLevelUpUI = false;
    shown = true;
  }
  RegionManager* regions = Regions();
  // An exact match, not "at least": a main mission counter of 6 in the bound region asks for the
  // rating, while 5 or 7 does not.
  if (sys && regions && regions->curRegion.storeData().curmainmisson == kRateMainMission) {
    sys->ShowRatingGame();
    sys->isShowRate = false;
    shown = true;
  }
  if (needToOpenWorldOps) needToOpenWorldOps = false;
  else if (needToOpenPvP) needToOpenPvP = false;
  CheckingSaleoffBoostItem4IncompleBattle();
  ProcessRecommendGun();
  CheckGunTrialSaleOff();
  n.CheckWorldOpsRewards();
  n.CheckPvPRewards();
  // A successful interstitial request ends Show here, which also skips the double reward offer
  // below. When another panel is up, the request is not made but the offer is still considered.
  if (!shown && n.RequestShowStaticInterstitialBannerAds(kInterstitialRegionMap)) return;
  const ScreenNeighbours& ads = ScreenNeighbours::Current();
  if (ads.HasAdsManager() && ads.DoubleRewardCondition()) {
    if (GuiWatchVideo* offer = GuiWatchVideo::instance()) offer->Show();
  }
}

void RegionMap::OnEnable() {
  // A one-time pass: the flag is used up by this enabling, which then leaves the selection, item
  // counts and popups just as they were. The next enabling refreshes as usual.
  if (doNotUpdateWhenEnable) {
    doNotUpdateWhenEnable = false;
    return;
  }
  // Forced, because progress may have moved while the map was hidden even though the region is the
  // same. A curRegionId of -1 becomes the newest open region here.
  ChangeRegion(curRegionId, true);
  UpdateItemNumber();
  UpdateDroneUsingStatus();
  SetShown(popupEquipDrone.Get(), false);
  requireWarning().Close();
  SetShown(waitingPopup.Get(), false);
  RegionMapNeighbours::Current().OnShowRegion();
}

void RegionMap::Hide() {
  // Gives back the state that Show saved, so whatever was open under the map is the current state
  // again before the map goes away.
  if (HSystem* sys = Sys()) sys->SetSubMapState(saveSubState);
  RegionMapNeighbours::Current().CheckShowingDailyRewardAuto();
  if (GuiManager* gui = GuiManager::instance()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

hm::Routine RegionMap::CloseAfter(float delayTime) {
  co_await hm::WaitSeconds(delayTime);
  Hide();
}

void RegionMap::RequestCloseWithDelay(float delayTime) {
  // The wait runs as a routine on this component, so a request is dropped when the map is not
  // visible; there is nothing to close then.
  if (sceneObject()->activeInHierarchy()) StartRoutine(CloseAfter(delayTime));
}

void RegionMap::Update() {
  UpdateWorldOpsStatus();
  UpdatePvPStatus();
  ShowSeasonIcons();
  RegionManager* regions = Regions();
  // Hides the special icon while the main counter is too low, but does not bring it back; that
  // happens when BuildIcons makes new icons. Mygame is null for a region without such an icon,
  // which SetShown accepts.
  if (regions && regions->curRegion.storeData().curmainmisson < kSpecialFromMainMission) SetShown(Mygame.Get(), false);
}

void RegionMap::OnDestroy() {
  // The subscribed callbacks hold a plain pointer to this map, so they must go before it does. The
  // validity check comes first because HSystem may already be gone when the program shuts down.
  if (subscribed_ && HSystem::IsInstanceValid()) {
    HSystem::Existing()->GrenadesCountChange.UnsubscribeAll(this);
    HSystem::Existing()->AidKitCountChange.UnsubscribeAll(this);
  }
}

// ---- regions ----

void RegionMap::ShowPictures(std::int32_t c, std::int32_t L, std::int32_t M) {
  // Blanked first, so that a page without a picture, or one whose picture fails to load, does not
  // keep showing the previous region's.
  ShowPicture(regionBG.Get(), nullptr, {});
  SetShown(regionWaitingIcon.Get(), false);
  RegionManager* regions = Regions();
  if (regions && c >= 1 && c <= regions->RegionCount()) {
    // Binds the region that the name, the mission counters and the requirements are read from
    // afterwards, so it must come before ShowNames, BuildIcons and ChooseMissionKind. The "COMING
    // SOON" page has no region row, so nothing is bound for it.
    regions->SetRegion(c);
    const std::string name = RegionPictureName(c, L, M);
    // When the load fails, regionBG stays blank while bg, the sliding background, keeps the
    // picture it had.
    if (const auto picture = LoadRegionBG(name)) {
      ShowPicture(regionBG.Get(), picture, "RegionBGs/" + name);
      ShowPicture(bg.Get(), picture, "RegionBGs/" + name);
    }
  }
  ShowPicture(regionBG_Mini.Get(), nullptr, {});
  if (const std::string mini = MiniPictureName(c, L, M); !mini.empty()) {
    if (const auto picture = LoadRegionBG(mini)) ShowPicture(regionBG_Mini.Get(), picture, "RegionBGs/" + mini);
  }
}

void RegionMap::ShowNames(std::int32_t c, std::int32_t M) {
  RegionManager* regions = Regions();
  if (hm::UILabel* name = regionName.Get()) {
    // On the last page the bound region is still an earlier one, so its name must not be used; a
    // fixed key goes through the same text look-up instead.
    const std::string key = c < M && regions ? regions->curRegion.GetRegionName() : std::string("COMING SOON");
    name->SetText(Upper(HUtil::GetString(std::string_view(key), false)));
    RestartTweens(name->sceneObject());
  }
  if (hm::UILabel* hint = regionHint.Get()) {
    const bool specOpsHint = c == 1 && !RegionMapNeighbours::Current().IsEndTutorialSpecOps();
    hint->SetText(HUtil::GetString(specOpsHint ? kTextHintSpecOps : kTextHintRegion));
  }
}

// Moves the map to a region and rebuilds what depends on it; -1 stands for the newest open region.
// Pages fall into three groups. With L = 2 and M = 5, page 2 shows icons, info and the start
// button, page 3 the lock panel with its icon, and page 5 the lock panel with its text. Without
// forceChange, asking for the region already shown skips the rebuild.
void RegionMap::ChangeRegion(std::int32_t regionId, bool forceChange) {
  const std::int32_t L = GetLastestUnlockedRegionId();
  const std::int32_t M = GetMaxRegionId();
  if (regionId == -1) regionId = L;
  if (regionId != curRegionId || forceChange) {
    curRegionId = regionId;
    const std::int32_t c = regionId;
    const HSystem* sys = Sys();
    SetShown(btncheat_unlockallregion.Get(), sys && sys->isUseCheat && c <= L);
    ShowPictures(c, L, M);
    ShowNames(c, M);
    SetShown(iconList.Get(), c <= L);
    SetShown(infoPanel.Get(), c <= L);
    SetShown(startBtn.Get(), c <= L);
    SetShown(lockPanel.Get(), c > L);
    SetShown(lockText.Get(), c >= M);
    SetShown(lockIcon.Get(), L < c && c < M);
    if (hm::SceneObject* list = iconList.Get()) {
      // Taken as a copy, since destroying a child changes the list being walked. The icons are
      // destroyed at once so that later walks over the list, such as the one in ChangeMissionType,
      // meet only the new ones.
      const std::vector<hm::Transform*> old = list->transform()->children();
      for (hm::Transform* child : old) world()->DestroyImmediate(child->sceneObject());
    }
    // It pointed at one of the icons just destroyed; BuildIcons sets it again if the region has a
    // special icon.
    Mygame = nullptr;
    if (c <= L) {
      // Icons come first, because choosing the kind goes on to colour, disable and pulse them.
      BuildIcons(c);
      ChooseMissionKind(c, forceChange);
    }
    LogShown(c);
  }
  // Runs even when the region did not change, unlike everything above.
  CheckingCDNRegionStatus();
}

void RegionMap::LogShown(std::int32_t c) const {
  // Indexed by the icon's missionType number, so the order has to follow the enum's values. The
  // range check in the loop skips kinds outside the table, and 5 there must grow with it.
  static const char* const kKinds[] = {"main", "special", "farm", "trial", "world ops", "PvP"};
  std::string icons;
  if (const hm::SceneObject* list = iconList.Get()) {
    for (const hm::Transform* child : list->transform()->children()) {
      const MapIcon* icon = child->sceneObject()->GetComponent<MapIcon>();
      if (!icon || !child->sceneObject()->activeSelf() || icon->missionType < 0 || icon->missionType > 5) continue;
      icons += (icons.empty() ? "" : ", ") + std::string(kKinds[icon->missionType]);
    }
  }
  const hm::UILabel* name = regionName.Get();
  hm::LogInfo("region map: region " + std::to_string(c) + " \"" + (name ? name->text() : std::string()) +
              "\" shown, icons: " + (icons.empty() ? "none" : icons));
}

// Answers null when the screen lacks the template or the list, which BuildIcons treats as the end
// of its work.
hm::SceneObject* RegionMap::NewIcon(const RegionMapRecord& record, const IconRecord& icon) {
  hm::SceneObject* source = tempMapIcon.Get();
  hm::SceneObject* list = iconList.Get();
  if (!source || !list) return nullptr;
  hm::SceneObject* copy = world()->Instantiate(*source, list->transform());
  // A copy takes over the template's own active flag, so it is switched on explicitly in case the
  // template is kept hidden.
  copy->SetActive(true);
  copy->SetName(source->name() + "_" + std::to_string(icon.type));
  copy->transform()->SetLocalScale(hm::Vector3::One());
  copy->transform()->SetLocalPosition({record.posX, record.posY, 0});
  return copy;
}

// Makes one icon for each of the region's rows in the map table, then applies the rules of its
// kind that may hide it. Expects an emptied icon list and the region already bound, since the
// counters passed to MapIcon come from the bound region.
void RegionMap::BuildIcons(std::int32_t c) {
  const auto maps = ConfigManager::instance().configRegionMap();
  const auto icons = ConfigManager::instance().configMapIcon();
  if (!maps || !icons) {
    hm::LogError("region map: the region map or icon table is missing; no icons for region " + std::to_string(c));
    return;
  }
  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  UnlockManager* unlocks = UnlockManager::instance();
  // Without an UnlockManager nothing counts as locked, so the icons stay visible.
  const auto locked = [unlocks](hm::SceneObject* o, const char* id, std::int32_t bit) {
    return unlocks && unlocks->CreateUnlockObjComponent(o, id, bit);
  };
  for (const auto& record : maps->GetRegionMapRecordsByRegionId(c)) {
    const auto icon = icons->GetIconRecord(record->iconId);
    // A row with an unknown icon costs just that one icon. A missing template, further down, ends
    // the loop instead, as every remaining row would fail the same way.
    if (!icon) {
      hm::LogError("region map: row " + std::to_string(record->id) + " names icon " + std::to_string(record->iconId) +
                   ", which the icon table lacks");
      continue;
    }
    hm::SceneObject* o = NewIcon(*record, *icon);
    if (!o) {
      hm::LogError("region map: the screen has no icon template or icon list");
      return;
    }
    MapIcon* mapIcon = o->GetComponent<MapIcon>();
    const auto type = static_cast<RegionMissionType>(icon->type);
    const bool mission = type == RegionMissionType::Main || type == RegionMissionType::Special ||
                         type == RegionMissionType::Farm || type == RegionMissionType::Trial ||
                         type == RegionMissionType::WorldOps || type == RegionMissionType::PvP;
    if (mission && mapIcon) {
      mapIcon->Init(this, c, *icon, GetLastestPassedMissionOnCurRegion(type), GetMaxMissionIdOnCurRegion(type), 0);
    } else if (mapIcon) {
      // Not set up here, but known by its kind, so no look-up or selection takes it for a main icon.
      mapIcon->missionType = icon->type;
      mapIcon->regionId = c;
    }
    switch (type) {
      case RegionMissionType::Main:
        if (n.IsTutorialPlay(TutorialStory::FIRSTSTORY)) {
          n.CreateINodeComponent(*o, TutorialStory::FIRSTSTORY, "ONCLICK_MAIN_MISSION", "");
        }
        if (n.IsTutorialPlay(TutorialStory::FARM_MISSION)) {
          n.CreateINodeComponent(*o, TutorialStory::FARM_MISSION, "ONCLICK_MAIN_MISSION_FARM", "CheckHaveRiffleGun");
        }
        if (locked(o, "RG_MAIN_MISSION", kBitMainMission)) SetShown(o, false);
        break;
      case RegionMissionType::Special:
        // Kept so that Update can go on hiding this icon without searching the list each frame.
        Mygame = o;
        // As the per-frame step does, without a frame's flash.
        if (RegionManager* regions = Regions(); regions && regions->curRegion.storeData().curmainmisson < kSpecialFromMainMission) {
          SetShown(o, false);
        }
        break;
      case RegionMissionType::Farm:
        n.CreateINodeComponent(*o, TutorialStory::FARM_MISSION, "ONCLICK_FARM_MISSION", "CheckHaveShotGun");
        if (locked(o, "RG_FARM_MISSION", kBitFarmMission)) SetShown(o, false);
        break;
      case RegionMissionType::Trial:
        n.CreateINodeComponent(*o, TutorialStory::DAILY_MISSION, "ONCLICK_DM", "");
        // The icon's own flag is part of the test, so an icon that is already hidden at this point
        // is not turned back on by the two gates passing.
        SetShown(o, n.IsEndTutorialSpecOps() && n.IsUnlockMissionByRegion(kTrialFromMainMission, 1) && o->activeSelf());
        break;
      case RegionMissionType::WorldOps:
      case RegionMissionType::PvP:
        SetShown(o, SeasonIconShown(type));
        break;
      default:
        break;
    }
  }
}

// Keeps the kind the player last chose for the region on an ordinary visit, and picks afresh on
// the first visit or when forced. If Farm was stored and Farm is picked again, its remembered
// mission number stays; if Main is picked instead, the number is reset to Main's newest open
// mission.
void RegionMap::ChooseMissionKind(std::int32_t c, bool forceChange) {
  bool forceChangeMissionIndex = false;
  const auto stored = curMissionType.find(c);
  if (stored == curMissionType.end() || forceChange) {
    const RegionMissionType t = GetPossibleMissionType();
    // Has to be worked out before the next line, which overwrites the stored kind it compares
    // with.
    forceChangeMissionIndex = stored == curMissionType.end() || stored->second != t;
    curMissionType[c] = t;
  }
  curMissionId[c];
  // Forced, because the kind has just been stored and ChangeMissionType would otherwise see no
  // change and leave the icons and panel alone.
  ChangeMissionType(curMissionType[c], true, forceChangeMissionIndex);
}

// Slides the background out, changes the region while it is away, and slides it in from the other
// side. For direction 1 it leaves to -kSlideDistance and comes back from +kSlideDistance. Without
// a tween the region still changes after the same wait.
hm::Routine RegionMap::Slide(std::int32_t direction) {
  ismovebg = true;
  const float d = static_cast<float>(direction);
  hm::PositionTween* tween = bg ? bg->sceneObject()->GetComponent<hm::PositionTween>() : nullptr;
  const auto play = [tween](hm::Vector3 from, hm::Vector3 to) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->duration = kSlideSeconds;
    tween->ResetToBeginning();
    tween->PlayForward();
  };
  play({0, 0, 0}, {d * -kSlideDistance, 0, 0});
  co_await hm::WaitSeconds(kSlideSeconds);
  ChangeRegion(curRegionId + direction, false);
  play({d * kSlideDistance, 0, 0}, {0, 0, 0});
  // Released as the slide in begins, not when it ends, so a new page turn is accepted from then
  // on.
  ismovebg = false;
}

void RegionMap::PrevRegion() {
  // Region 1 is the lower end, and a press during the slide out is ignored so that two slides
  // cannot both step the region.
  if (curRegionId > 1 && !ismovebg) StartRoutine(Slide(-1));
}

void RegionMap::NextRegion() {
  // Allows going up to the "COMING SOON" page, one past the last real region, even when the
  // regions between are locked.
  if (curRegionId < GetMaxRegionId() && !ismovebg) StartRoutine(Slide(1));
}

// ---- mission kind and number ----

RegionMissionType RegionMap::GetPossibleMissionType() {
  // Tries the kinds in the order of missionOrderMap and takes the first whose newest open mission
  // has no Retricted requirement; requirements with any other status do not rule a kind out. If
  // all are ruled out it answers Special, which ChangeMissionType turns into Main while Special is
  // not yet open.
  RegionManager* regions = Regions();
  if (!regions) return RegionMissionType::Special;
  for (const RegionMissionType kind : missionOrderMap) {
    const std::int32_t mission = regions->curRegion.GetCurActiveMission(kind);
    const auto list = regions->curRegion.GetRequirement(mission, kind, -1);
    const bool restricted = std::any_of(list.begin(), list.end(), [](const BattleRequirement& r) {
      return r.status == BattleRequirementStatus::Retricted;
    });
    if (!restricted) return kind;
  }
  return RegionMissionType::Special;
}

// Selects a mission kind in the current region, marks its icon and moves on to a mission number.
// forceChange repeats this for a kind already selected; forceChangeMissionIndex also discards the
// remembered number in favour of the newest open mission.
void RegionMap::ChangeMissionType(RegionMissionType missionType, bool forceChange, bool forceChangeMissionIndex) {
  RegionManager* regions = Regions();
  if (!regions) return;
  RegionMissionType k = missionType;
  // A special mission asked for too early becomes a main one, so the stored kind is k and can
  // differ from the argument.
  if (k == RegionMissionType::Special && regions->curRegion.storeData().curmainmisson < kSpecialFromMainMission) {
    k = RegionMissionType::Main;
  }
  const auto stored = curMissionType.find(curRegionId);
  if (forceChange || stored == curMissionType.end() || stored->second != k) {
    curMissionType[curRegionId] = k;
    if (const hm::SceneObject* list = iconList.Get()) {
      for (hm::Transform* child : list->transform()->children()) {
        MapIcon* icon = child->sceneObject()->GetComponent<MapIcon>();
        if (!icon) continue;
        const bool selected = icon->missionType == static_cast<std::int32_t>(k);
        if (hm::UILabel* name = icon->iconName.Get()) name->SetColor(selected ? kSelected : hm::Color::White());
        // The selected icon's button is disabled, so tapping the current kind again does nothing,
        // and the others become available.
        if (hm::UIButton* button = child->sceneObject()->GetComponent<hm::UIButton>()) button->SetIsEnabled(!selected);
        if (hm::ScaleTween* pulse = child->sceneObject()->GetComponent<hm::ScaleTween>()) {
          if (selected) pulse->PlayForward();
          else pulse->SetEnabled(false);
        }
      }
    }
    auto& numbers = curMissionId[curRegionId];
    // A number already remembered for this kind survives switching away and back. If the player
    // was on main mission 3, went to Farm and returned, mission 3 is selected again.
    if (numbers.find(k) == numbers.end() || forceChangeMissionIndex) numbers[k] = regions->curRegion.GetCurActiveMission(k);
    // Forced, since the number was stored a moment ago and ChangeMissionId would return early on
    // finding it equal.
    ChangeMissionId(numbers[k], true);
  }
  UpdateMissionArrows(curRegionId <= GetLastestUnlockedRegionId());
}

void RegionMap::UpdateMissionArrows(bool regionOpen) {
  RegionManager* regions = Regions();
  // In a region not yet open the arrows are left as they were.
  if (!regionOpen || !regions) return;
  const RegionMissionType kind = GetCurMissionType();
  const std::int32_t mission = GetCurMissionId();
  if (hm::UIButton* prev = btnPrevMission.Get()) prev->SetIsEnabled(mission > 1);
  if (hm::UIButton* next = btnNextMission.Get()) {
    // Farm and Trial have no forward step. For the other kinds the newest open mission is the
    // limit: with mission 7 newest, the button works on 6 and is off on 7.
    next->SetIsEnabled(kind != RegionMissionType::Farm && kind != RegionMissionType::Trial &&
                       mission < regions->curRegion.GetCurActiveMission(kind));
  }
}

void RegionMap::ChangeMissionId(std::int32_t missionId, bool forceChange) {
  auto& numbers = curMissionId[curRegionId];
  const RegionMissionType kind = GetCurMissionType();
  const auto stored = numbers.find(kind);
  // Same number, same kind, nothing to redraw. Callers that need the panel refilled anyway pass
  // forceChange.
  if (stored != numbers.end() && stored->second == missionId && !forceChange) return;
  numbers[kind] = missionId;
  indexLeftRight = missionId;
  indexUpDown = static_cast<std::int32_t>(kind);
  FillMissionPanel(kind, missionId);
  // Comes after the new number is stored, because it compares the current selection with the
  // mission the warning was opened for.
  CloseWarningOfOtherMission();
}

// The warning speaks of the mission it opened for: its Start would otherwise launch whatever a
// story tap has selected since, past that mission's own intro.
void RegionMap::CloseWarningOfOtherMission() {
  BattleRequireWarning& warning = requireWarning();
  // Kind and number must both match for the warning to stay: mission 3 of Farm is not mission 3 of
  // Main.
  if (!warning.active || (GetCurMissionType() == warnedKind_ && GetCurMissionId() == warnedMission_)) return;
  warning.Close();
  hm::LogInfo("region map: the requirement warning closed, another mission is selected");
}

void RegionMap::RefreshDailyMission() {
  // Refills the panel for the trial mission with its number kept, and does nothing while another
  // kind is selected.
  if (GetCurMissionType() == RegionMissionType::Trial) ChangeMissionType(RegionMissionType::Trial, true, false);
}

void RegionMap::ResetCurMisionIndex(std::int32_t regionId, RegionMissionType missionType) {
  // Forgetting the number makes the next change to this kind start from the newest open mission.
  // The selected kind itself is not touched, and a region without an entry gets none.
  if (auto it = curMissionId.find(regionId); it != curMissionId.end()) it->second.erase(missionType);
}

RegionMissionType RegionMap::GetCurMissionType() const {
  // Looks the region up without adding an entry, since ChooseMissionKind takes a missing entry as
  // the sign of a first visit.
  const auto it = curMissionType.find(curRegionId);
  return it == curMissionType.end() ? RegionMissionType::Main : it->second;
}

std::int32_t RegionMap::GetCurMissionId() const {
  // 0 means that no number has been chosen yet for this region or kind.
  const auto region = curMissionId.find(curRegionId);
  if (region == curMissionId.end()) return 0;
  const auto it = region->second.find(GetCurMissionType());
  return it == region->second.end() ? 0 : it->second;
}

void RegionMap::UpdateItemNumber() {
  const HSystem* sys = Sys();
  if (!sys) return;
  if (hm::UILabel* grenades = grenadeNumber.Get()) grenades->SetText(std::to_string(sys->grenadesCount()));
  if (hm::UILabel* aidKits = aidKitNumber.Get()) aidKits->SetText(std::to_string(sys->aidKitCount()));
}

// ---- controls ----

void RegionMap::OnClickBack() {
  GuiManager* gui = GuiManager::instance();
  GuiController* controller = gui ? gui->guiRegionMapController.Get() : nullptr;
  // Closing goes through the GuiManager when it knows the controller, as RegionMapController::Hide
  // does more than hide the map itself. The direct call serves a map that was put up without one.
  if (controller) gui->Hide(*controller);
  else Hide();
}

void RegionMap::OnClickStart() {
  hm::LogInfo("region map: start of mission " + std::to_string(GetCurMissionId()) + " of kind " +
              std::to_string(static_cast<int>(GetCurMissionType())) + " pressed");
  StartMission();
}

void RegionMap::OnClickUnlockAllRegion() {
  HMessageBox* box = HMessageBox::instance();
  if (!box) return;
  // The answer comes later, when the map may have been destroyed, so the callback holds a
  // reference it can test rather than a plain this.
  hm::Ref<RegionMap> self(this);
  box->Show(
      HMessageType::Question, "Warning!", "Do you want to clean this region?",
      [self] {
        if (HMessageBox* b = HMessageBox::instance()) b->Hide();
        RegionManager* regions = Regions();
        RegionMap* map = self.Get();
        if (!regions || !map) return;
        regions->CheatCleanCurRegion();
        // Goes to the newest open region, read after the progress change, and is forced because
        // that may be the very region already shown.
        map->ChangeRegion(GetLastestUnlockedRegionId(), true);
      },
      [] { if (HMessageBox* b = HMessageBox::instance()) b->Hide(); });
}

// Adds to the button's present position instead of setting a fixed one: an x of 40 becomes 90, and
// another call would add 50 more.
void RegionMap::ComputeIphoneX() {
  if (hm::Transform* back = rm_BtnBack.Get()) {
    hm::Vector3 p = back->localPosition();
    p.x += 50;
    back->SetLocalPosition(p);
  }
}

void RegionMap::ComputeUI34() {
  ManualScale::SetUpButton(rm_BtnBack.Get(), 0.8f, 29, 281);
  // With std::nullopt the part keeps its position from the template and just takes the scale, as
  // the two panel backgrounds do. The values are absolute, so repeating the call gives the same
  // layout.
  const auto place = [](hm::Transform* t, hm::Vector3 scale, std::optional<hm::Vector3> at) {
    if (!t) return;
    t->SetLocalScale(scale);
    if (at) t->SetLocalPosition(*at);
  };
  place(rm_regionNavigater.Get(), {0.95f, 0.95f, 0.95f}, hm::Vector3{195, -260, 0});
  place(rm_infoPanel.Get(), {0.8f, 0.8f, 0.8f}, hm::Vector3{-150, 0, 0});
  place(rm_infoPanel_BG.Get(), {1, 1.25f, 1}, std::nullopt);
  place(rm_lockPanel.Get(), {0.8f, 0.8f, 0.8f}, hm::Vector3{-150, 0, 0});
  place(rm_lockPanel_BG.Get(), {1, 1.25f, 1}, std::nullopt);
  place(rm_iconList.Get(), {0.8f, 0.8f, 0.8f}, hm::Vector3{-25, 0, 0});
  if (hm::SceneObject* complete = completepanel.Get()) complete->transform()->SetLocalScale({0.85f, 0.85f, 0.85f});
}

void RegionMap::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The field name doubles as the property key in the template, so renaming one of these members
// also changes the key that is looked up.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(iconList); HM_REF(tempMapIcon); HM_REF(regionBG); HM_REF(bg); HM_REF(regionBG_Mini);
  HM_REF(regionWaitingIcon); HM_REF(regionName); HM_REF(regionHint); HM_REF(missionNumber); HM_REF(missionAP);
  HM_REF(missionDescription); HM_REF(lbMissionType); HM_REF(grenadeNumber); HM_REF(aidKitNumber);
  HM_REF(btnLeft); HM_REF(btnRight); HM_REF(btnPrevMission); HM_REF(btnNextMission);
  HM_REF(lockText); HM_REF(lockIcon); HM_REF(infoPanel); HM_REF(lockPanel); HM_REF(startBtn);
  HM_REF(completepanel); HM_REF(missionCompleteObj); HM_REF(droneSlot); HM_REF(popupEquipDrone);
  HM_REF(battleRequireWarning); HM_REF(waitingPopup); HM_REF(btncheat_unlockallregion);
  HM_REF(rm_BtnBack); HM_REF(rm_regionNavigater); HM_REF(rm_infoPanel); HM_REF(rm_infoPanel_BG);
  HM_REF(rm_lockPanel); HM_REF(rm_lockPanel_BG); HM_REF(rm_iconList);
  HM_REF(rewardList); HM_REF(tempRewardItem); HM_REF(requiredList); HM_REF(tempRequiredItem); HM_REF(contentInfo);
  HM_REF(contentPVPInfo); HM_REF(requiredScrollview); HM_REF(missionCompleteText); HM_REF(specialBulletNumber);
  HM_REF(DroneIcon); HM_REF(popupRegisterWO); HM_REF(inputAliasNameWO); HM_REF(lblAliasNameRequestNotice);
  HM_REF(CDNRequestDownloadGroup); HM_REF(PlayableGroup); HM_REF(CDNDownloadingGroup);
  HM_REF(desRequestDownloadScene); HM_REF(downloadingTitle); HM_REF(downloadingDes);
  HM_REF(downloadingProcessNumber); HM_REF(downloadingFakeDes); HM_REF(downloadingBar);
  HM_REF(btnPromoPack); HM_REF(btnPromoPack_Timer);
#undef HM_REF
}

void RegionMap::Register() {
  hm::ComponentRegistry::Register<RegionMap>("RegionMap");
  // The strings are the names that messages arrive under, so they have to stay as the senders
  // spell them even if a method is renamed.
  hm::Messages<RegionMap>::On("PrevRegion", &RegionMap::PrevRegion);
  hm::Messages<RegionMap>::On("NextRegion", &RegionMap::NextRegion);
  hm::Messages<RegionMap>::On("OnClickBack", &RegionMap::OnClickBack);
  hm::Messages<RegionMap>::On("OnClickStart", &RegionMap::OnClickStart);
  hm::Messages<RegionMap>::On("OnClickUnlockAllRegion", &RegionMap::OnClickUnlockAllRegion);
  hm::Messages<RegionMap>::On("PrevMission", &RegionMap::PrevMission);
  hm::Messages<RegionMap>::On("NextMission", &RegionMap::NextMission);
  hm::Messages<RegionMap>::On("MoreDroneClick", &RegionMap::MoreDroneClick);
  hm::Messages<RegionMap>::On("BuyMoreItem", &RegionMap::BuyMoreItem);
  hm::Messages<RegionMap>::On("BuyMoreGreItem", &RegionMap::BuyMoreGreItem);
  hm::Messages<RegionMap>::On("BuyMoreAidItem", &RegionMap::BuyMoreAidItem);
  hm::Messages<RegionMap>::On("DoRegisterWO", &RegionMap::DoRegisterWO);
  hm::Messages<RegionMap>::On("ClosePopupRegisterWO", &RegionMap::ClosePopupRegisterWO);
  hm::Messages<RegionMap>::On("DownloadCDNClick", &RegionMap::DownloadCDNClick);
  hm::Messages<RegionMap>::On("NextRegionAndDownload", &RegionMap::NextRegionAndDownload);
  hm::Messages<RegionMap>::On("PromoPack_OnClick", &RegionMap::PromoPack_OnClick);
  hm::ComponentRegistry::Register<RegionMapController>(RegionMapController::kName);
  // The components used along with the map are registered in the same call, so one Register covers
  // the whole screen.
  MapIcon::Register();
  BattleRequireWarning::Register();
  SellingAPBox::Register();
  SpecOpsIntro::Register();
}

// ---- controller ----

RegionMapController::RegionMapController() {
  PrefabPath = "Prefab/UI/GuiManager/_UICamera/";
  PrefabName = "2RegionMap";
  // Kept for the run: a return to the map shows it again by itself.
  autoDeactiveOnLoadMap = false;
}

hm::SceneObject* RegionMapController::Init() {
  // Reuses a screen that already exists and builds one from the template otherwise. Null is
  // answered if neither gives an object or the object has no RegionMap, and then the base class's
  // Init is not reached.
  hm::SceneObject* screen = guiObject ? guiObject.Get() : InstantiateTemplate();
  if (!screen) return nullptr;
  screen->transform()->SetLocalPosition({});
  if (!TakeComponent(*screen, regionMap, templatePath())) return nullptr;
  regionMap->Init();
  return GuiController::Init();
}

void RegionMapController::Show(const ScreenParams& params) {
  // The map is shown before the base class does its part. Warmed pictures are let go last, after
  // the screen has had its chance to load them.
  if (RegionMap* map = regionMap.Get()) map->Show();
  GuiController::Show(params);
  warmPictures_.clear();  // the screen has taken them from the cache
}

// Loads the pictures of the first opening ahead of time and holds them, so they stay in memory
// until Show. Once the screen exists there is nothing to prepare.
void RegionMapController::WarmPictures() {
  if (regionMap) return;
  // As the first opening does; the profile is in by the loading's end.
  if (RegionManager* regions = Regions()) regions->Init();
  warmPictures_.clear();
  for (const std::string& name : RegionMap::OpeningPictureNames()) {
    // A picture that fails to load is left out; the screen then deals with its absence when it
    // opens.
    if (auto picture = RegionMap::LoadRegionBG(name)) warmPictures_.push_back(std::move(picture));
  }
}

void RegionMapController::Hide(const ScreenParams& params) {
  if (RegionMap* map = regionMap.Get()) map->Hide();
  GuiController::Hide(params);
}

RegionMapController* RegionMapController::Create(GuiManager& gui) {
  auto* controller = KeptController<RegionMapController>(gui, kName);
  // OpenRegionMap, RegionMapShown and the back button find the controller through this field.
  gui.guiRegionMapController = controller;
  return controller;
}

// The answer tells whether the map is really up, not just that it was asked for; a screen that
// could not be built gives false.
bool OpenRegionMap() {
  GuiManager* gui = GuiManager::instance();
  GuiController* controller = gui ? gui->guiRegionMapController.Get() : nullptr;
  if (!controller) {
    hm::LogWarning("region map: no screen manager or region map controller to open it with");
    return false;
  }
  gui->Show(*controller);
  return RegionMapShown();
}

bool RegionMapShown() {
  GuiManager* gui = GuiManager::instance();
  // The field holds the general controller type, so the cast guards against another kind of
  // controller; every missing link in the chain ends in false.
  auto* controller = gui ? dynamic_cast<RegionMapController*>(gui->guiRegionMapController.Get()) : nullptr;
  const RegionMap* map = controller ? controller->regionMap.Get() : nullptr;
  // Tests visibility through the parents too, so a map under a hidden parent does not count as
  // shown.
  return map && map->sceneObject()->activeInHierarchy();
}

}  // namespace VIrizuzu
