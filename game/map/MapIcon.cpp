/*
 * Runs one mission icon on the region map, from its looks and countdown to what a click opens.
 * Init copies the icon's record and mission type, and Update then picks its work by that type: a
 * countdown, the world-ops status, or the PvP status together with the PvP download. For PvP a
 * click only sets CDNStatus, and UpdateStatusCDNState carries it on, frame by frame, until the
 * door opens. Init has to come before Update, because the type, the end time and the owning map
 * are set there.
 */
#include "game/map/MapIcon.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/config/ConfigRegion.h"
#include "game/framework/GameTypes.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kSpecialMarks = 5;
constexpr std::int32_t kTextSeasonOffline = 10265;
constexpr std::int32_t kTextSeasonComing = 10266;
constexpr std::int32_t kTextNoNetwork = 5171;
constexpr std::int32_t kTextTitleDownload = 5178;
constexpr std::int32_t kTextNoConnection = 5233;
constexpr std::int32_t kTextDownloadRetry = 5525;

// Skips the call when the object is already in the wanted state, so it can be used every frame.
void SetShown(hm::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetLocalY(hm::SceneObject* o, float y) {
  if (!o) return;
  hm::Vector3 p = o->transform()->localPosition();
  p.y = y;
  o->transform()->SetLocalPosition(p);
}

// An atlas that failed to load counts as holding nothing.
bool Holds(const std::shared_ptr<const hm::UIAtlas>& atlas, const std::string& name) {
  return atlas && atlas->HasSprite(name);
}

RegionMissionType Kind(std::int32_t type) { return static_cast<RegionMissionType>(type); }

// Both answers just close the box, looked up again at that moment. Without a box the text is
// logged, so the player sees nothing.
void OkMessage(const std::string& title, const std::string& text) {
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::OKBtnOnly, title, text, [] { if (HMessageBox* b = HMessageBox::instance()) b->Hide(); },
              [] { if (HMessageBox* b = HMessageBox::instance()) b->Hide(); });
  } else {
    hm::LogWarning("map icon: no message box for \"" + text + "\"");
  }
}

}  // namespace

const char* MapIcon::StatusText(ModeStatus status) {
  switch (status) {
    case ModeStatus::Offline: return "No Connection";
    case ModeStatus::Comingsoon: return "Coming Soon";
    case ModeStatus::CheckingStatus: return "Checking Status";
    case ModeStatus::End: return "Init New Season";
    case ModeStatus::Active: break;
  }
  return "";
}

// Cuts the ticks back to midnight, then adds a day less one second. 14:30 gives 23:59:59 of the
// same day, and so does exact midnight.
std::int64_t MapIcon::EndOfDay(std::int64_t ticks) {
  const std::int64_t day = ticks - ticks % hm::kTicksPerDay;
  return day + hm::kTicksPerDay - hm::kTicksPerSecond;
}

float MapIcon::Progress(std::int32_t curMission, std::int32_t total) {
  // A table without missions of the kind shows an empty bar, not a division by zero.
  if (total <= 0) return 0.0f;
  // curMission is the mission now due, counted from 1, so the finished ones are one fewer. Mission
  // 6 of 10 gives 0.5, mission 1 gives 0 and mission 11 of 10 gives a full bar. The result is not
  // clamped here.
  return static_cast<float>(curMission - 1) / static_cast<float>(total);
}

// The bar is looked up under progress1 on each call and may be null, so callers test it.
hm::UIProgressBar* MapIcon::progressBar() const {
  hm::SceneObject* p = progress1.Get();
  return p ? p->GetComponentInChildren<hm::UIProgressBar>(true) : nullptr;
}

void MapIcon::Init(RegionMap* regionmap, std::int32_t regionid, const IconRecord& iconrecord, std::int32_t curMission,
                   std::int32_t totalMisison, std::int64_t time) {
  regionMap = regionmap;
  regionId = regionid;
  missionType = iconrecord.type;

  if (hm::UIButton* button = sceneObject()->GetComponent<hm::UIButton>()) {
    // The two names run crosswise: a button that can be clicked shows spriteName_Disable, the same
    // picture the image gets below, and a disabled button shows spriteName.
    button->normalSprite = iconrecord.spriteName_Disable;
    button->disabledSprite = iconrecord.spriteName;
  }
  if (hm::UISprite* image = iconImage.Get()) {
    const auto own = hm::UIAtlas::Load("Atlas/" + iconrecord.atlasName);
    // The record's atlas is taken only if it holds both pictures, since the button switches
    // between them. Otherwise the image keeps the atlas it has.
    if (Holds(own, iconrecord.spriteName) && Holds(own, iconrecord.spriteName_Disable)) image->SetAtlas(own);
    image->SetSpriteName(iconrecord.spriteName_Disable);
    HUtil::CheckAtlatHaveSprite(*image);
    // The size is taken from the sprite, so this has to follow the atlas and the name. The
    // record's scale is then applied on top.
    image->MakePixelPerfect();
    const float s = iconrecord.localScale;
    image->transform()->SetLocalScale({s, s, s});
  }
  if (hm::UILabel* name = iconName.Get()) {
    name->SetText(iconrecord.iconName);
    SetLocalY(name->sceneObject(), iconrecord.nameY);
  }
  // An end time of 0 hides the label, and UpdateCountdown does nothing while the label is hidden,
  // so an ordinary icon without an end time does not expire.
  if (hm::UILabel* timeLabel = iconTime.Get()) SetShown(timeLabel->sceneObject(), time > 0);
  timeend = time;

  // Runs after the label and timeend are set, because these three kinds may show the label again
  // and a trial may replace the end time.
  switch (Kind(missionType)) {
    case RegionMissionType::PvP: CheckCDN_PVP_Content(); break;
    case RegionMissionType::WorldOps: WorldOpsIconInit(); break;
    case RegionMissionType::Trial: TrialMissionInit(); break;
    default: break;
  }

  // Main icons use progress1 for mission progress. It starts hidden on the other kinds, and a PvP
  // icon shows it again later for its download.
  const bool main = Kind(missionType) == RegionMissionType::Main;
  SetShown(progress1.Get(), main);
  if (main) {
    SetLocalY(progress1.Get(), iconrecord.progressY);
    if (hm::UIProgressBar* bar = progressBar()) bar->SetValue(Progress(curMission, totalMisison));
  }
  const bool special = Kind(missionType) == RegionMissionType::Special;
  SetShown(progress2.Get(), special);
  if (special && progress2) {
    SetLocalY(progress2.Get(), iconrecord.progressY);
    hm::Transform* fg = progress2->transform()->Find("FG");
    // The marks are set only when the region has exactly five such missions. With curMission 3,
    // marks 0 and 1 are lit and the rest are off. The childCount test covers a template with fewer
    // marks.
    if (fg && totalMisison == kSpecialMarks) {
      for (std::int32_t i = 0; i < kSpecialMarks && i < static_cast<std::int32_t>(fg->childCount()); ++i) {
        SetShown(fg->GetChild(static_cast<std::size_t>(i))->sceneObject(), i < curMission - 1);
      }
    }
  }
}

void MapIcon::TrialMissionInit() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  auto& profile = sys->userData;
  // A trial announced for the day but without a mission id counts down to the end of the day it
  // was triggered. A flag of 0 means a trial has yet to be made: a gun is sought, and -1 hides the
  // whole icon. A trial that already has its id changes nothing here.
  if (profile.HaveTrialMissionInDay == 1 && profile.MissionTrialId == 0) {
    timeend = EndOfDay(profile.DateTriggerMission);
    if (hm::UILabel* timeLabel = iconTime.Get()) SetShown(timeLabel->sceneObject(), true);
  } else if (profile.HaveTrialMissionInDay == 0) {
    GunTrainManager trains(*sys);
    const std::int32_t gun = trains.GetTrialGunPosible();
    if (gun != -1) trains.CreateRegionDailyMission(gun);
    else SetShown(sceneObject(), false);
  }
}

void MapIcon::WorldOpsIconInit() {
  if (hm::UILabel* timeLabel = iconTime.Get()) SetShown(timeLabel->sceneObject(), true);
}

void MapIcon::CheckCDN_PVP_Content() {
  if (hm::UILabel* timeLabel = iconTime.Get()) SetShown(timeLabel->sceneObject(), true);
  const RegionMapNeighbours& n = RegionMapNeighbours::Current();
  // Both the bundle and the map must be loaded before the download hint goes away; one of them is
  // not enough.
  if (n.IsLoadPVPBundle() && n.IsLoadPVPMap()) {
    SetShown(progress1.Get(), false);
    SetShown(downloadInfo.Get(), false);
  } else {
    SetShown(downloadInfo.Get(), true);
  }
}

void MapIcon::Update() {
  switch (Kind(missionType)) {
    case RegionMissionType::PvP:
      UpdatePvPIcon();
      UpdateStatusCDNState();
      return;
    case RegionMissionType::WorldOps:
      UpdateWorldOpsIcon();
      return;
    default:
      UpdateCountdown();
  }
}

void MapIcon::UpdateCountdown() {
  hm::UILabel* timeLabel = iconTime.Get();
  // The label doubles as the switch for the countdown: hidden means there is no time to watch.
  if (!timeLabel || !timeLabel->sceneObject()->activeSelf()) return;
  const std::int64_t now = hm::Clock::LocalTicks();
  if (now < timeend) {
    timeLabel->SetText(HUtil::TimeToStringFull(timeend - now));
    return;
  }
  // Other icons vanish when their time is up, while a trial stays and tries to set up the next
  // one.
  if (Kind(missionType) != RegionMissionType::Trial) {
    SetShown(sceneObject(), false);
    return;
  }
  // With the label off, the next frame stops at the test above, so the expiry is handled once.
  SetShown(timeLabel->sceneObject(), false);
  if (HSystem* sys = HSystem::instance()) {
    // The flag must be 0 before TrialMissionInit is called, as that is what sends it to look for a
    // new gun. The map is refreshed last, so it sees the outcome.
    sys->userData.HaveTrialMissionInDay = 0;
    sys->userData.MissionTrialId = 0;
  }
  TrialMissionInit();
  if (RegionMap* map = regionMap.Get()) map->RefreshDailyMission();
}

void MapIcon::ShowStatus(ModeStatus status, std::int64_t remainingSeconds) {
  hm::UILabel* timeLabel = iconTime.Get();
  if (!timeLabel) return;
  // Only a running season shows its remaining time; the other states show their fixed text, such
  // as "Coming Soon".
  timeLabel->SetText(status == ModeStatus::Active ? HUtil::SecondToStringFull(remainingSeconds) : StatusText(status));
}

void MapIcon::UpdateWorldOpsIcon() {
  const RegionMapNeighbours& n = RegionMapNeighbours::Current();
  ShowStatus(n.WorldOpsStatus(), n.WorldOpsRemainingSeconds());
}

void MapIcon::UpdatePvPIcon() {
  const RegionMapNeighbours& n = RegionMapNeighbours::Current();
  ShowStatus(n.PvPStatus(), n.PvPRemainingSeconds());
}

void MapIcon::OnMapIconClick() {
  switch (Kind(missionType)) {
    case RegionMissionType::PvP: {
      const RegionMapNeighbours& n = RegionMapNeighbours::Current();
      // Only when bundle and scene are both on their way is a click ignored. Otherwise it files a
      // request that the next Update picks up, even if everything is loaded already.
      const bool downloading = n.PvPBundleStatus() == DownloadStatus::ONDOWNLOADING &&
                               n.PvPSceneStatus() == DownloadStatus::ONDOWNLOADING;
      if (!downloading) CDNStatus = UI_CDNStatus::REQUEST_DOWNLOAD;
      break;
    }
    case RegionMissionType::WorldOps:
      GoWorldOPS();
      break;
    default:
      if (RegionMap* map = regionMap.Get()) map->ChangeMissionType(Kind(missionType), false, false);
  }
}

void MapIcon::Enter(ModeStatus status, bool pvp) {
  const std::string name = pvp ? std::string("PVP") : HUtil::GetString(std::string_view("WORLD QUESTS"), false);
  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  if (status != ModeStatus::Active)
    hm::LogInfo(std::string("region map: the ") + (pvp ? "PvP" : "world-ops") + " door, its season not running");
  switch (status) {
    // Still unanswered is offline to the player; a door that opens nothing says so.
    case ModeStatus::Offline:
    case ModeStatus::CheckingStatus:
      OkMessage("Warning!", HUtil::ParseString(kTextSeasonOffline, {name}));
      break;
    // An ended season waits for the next.
    case ModeStatus::Comingsoon:
    case ModeStatus::End:
      OkMessage("Warning!", HUtil::ParseString(kTextSeasonComing, {name}));
      break;
    case ModeStatus::Active:
      // The network is tested only for a running season, because the other states have already
      // ended in a message of their own.
      if (!n.NetworkAvailable()) OkMessage("Warning!", HUtil::GetString(kTextNoNetwork));
      else if (pvp) n.GotoPvP();
      else n.GotoWorldOps();
      break;
  }
}

void MapIcon::GoWorldOPS() { Enter(RegionMapNeighbours::Current().WorldOpsStatus(), false); }
void MapIcon::GoPvP() { Enter(RegionMapNeighbours::Current().PvPStatus(), true); }

void MapIcon::AskRetry() {
  if (questionUp_) return;
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    // With nobody to ask, the request is dropped instead of staying in the error state.
    CDNStatus = UI_CDNStatus::NONE;
    return;
  }
  // One question until it is answered, not one a frame.
  questionUp_ = true;
  // The box can outlive the icon, so the answer goes through a reference that is tested again. If
  // the icon is gone, the answer only closes the box.
  hm::Ref<MapIcon> self(this);
  const auto answer = [self](UI_CDNStatus next) {
    if (HMessageBox* b = HMessageBox::instance()) b->Hide();
    if (MapIcon* icon = self.Get()) {
      icon->questionUp_ = false;
      icon->CDNStatus = next;
    }
  };
  box->Show(HMessageType::Question, HUtil::GetString(kTextTitleDownload), HUtil::GetString(kTextDownloadRetry),
            [answer] { answer(UI_CDNStatus::REQUEST_DOWNLOAD); }, [answer] { answer(UI_CDNStatus::NONE); });
}

// One state is handled per call. A click with everything loaded goes from REQUEST_DOWNLOAD to
// READY_TO_PLAY in one frame, and in the next it opens PvP and returns to NONE. Otherwise it
// passes through ON_DOWNLOADING, and an ERROR leads to the retry question.
void MapIcon::UpdateStatusCDNState() {
  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  const bool loaded = n.IsLoadPVPBundle() && n.IsLoadPVPMap();
  switch (CDNStatus) {
    case UI_CDNStatus::READY_TO_PLAY:
      // The content may be requested but not yet loaded, so the icon waits in this state until
      // both parts are there.
      if (!loaded) return;
      SetShown(progress1.Get(), false);
      SetShown(downloadInfo.Get(), false);
      GoPvP();
      // Leaving the state at once keeps the door from opening again on every frame.
      CDNStatus = UI_CDNStatus::NONE;
      return;
    case UI_CDNStatus::REQUEST_DOWNLOAD:
      // The request is refused only when both checks report no connection; either one is enough to
      // go on.
      if (!n.HasInternetStatus() && !n.NetworkAvailable()) {
        OkMessage(HUtil::GetString(kTextTitleDownload), HUtil::GetString(kTextNoConnection));
        CDNStatus = UI_CDNStatus::NONE;
      } else if (loaded) {
        SetShown(progress1.Get(), false);
        SetShown(downloadInfo.Get(), false);
        CDNStatus = UI_CDNStatus::READY_TO_PLAY;
      } else {
        SetShown(progress1.Get(), true);
        SetShown(downloadInfo.Get(), true);
        tempProcessValue = 0.0f;
        n.DownloadPVPData();
        CDNStatus = UI_CDNStatus::ON_DOWNLOADING;
      }
      return;
    case UI_CDNStatus::ON_DOWNLOADING:
      if (n.PvPBundleStatus() == DownloadStatus::ERROR || n.PvPSceneStatus() == DownloadStatus::ERROR) {
        CDNStatus = UI_CDNStatus::ERROR;
      }
      if (n.PvPContentRequested()) CDNStatus = UI_CDNStatus::READY_TO_PLAY;
      tempProcessValue = n.PvPDownloadProgress();
      if (hm::UIProgressBar* bar = progressBar()) bar->SetValue(tempProcessValue);
      return;
    case UI_CDNStatus::ERROR:
      SetShown(progress1.Get(), false);
      SetShown(downloadInfo.Get(), true);
      // Called on every frame spent in this state; questionUp_ keeps it to a single box.
      AskRetry();
      return;
    case UI_CDNStatus::NONE:
    case UI_CDNStatus::SMALL_FREEZE:
      return;
  }
}

void MapIcon::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "iconImage", ctx, iconImage);
  hm::ReadRef(props, "iconName", ctx, iconName);
  hm::ReadRef(props, "iconTime", ctx, iconTime);
  hm::ReadRef(props, "progress1", ctx, progress1);
  hm::ReadRef(props, "progress2", ctx, progress2);
  hm::ReadRef(props, "downloadInfo", ctx, downloadInfo);
  hm::ReadRef(props, "downloadtext", ctx, downloadtext);
}

// Points each widget reference at its counterpart given by the remap. A reference added to
// ReadProperties needs a line here too, or it would keep its old target.
void MapIcon::RemapRefs(const hm::RefRemap& remap) {
  iconImage = remap.Map(iconImage.Get());
  iconName = remap.Map(iconName.Get());
  iconTime = remap.Map(iconTime.Get());
  progress1 = remap.Map(progress1.Get());
  progress2 = remap.Map(progress2.Get());
  downloadInfo = remap.Map(downloadInfo.Get());
  downloadtext = remap.Map(downloadtext.Get());
}

// The first string names the component and the second the click message; both must match the scene
// data.
void MapIcon::Register() {
  hm::ComponentRegistry::Register<MapIcon>("MapIcon");
  hm::Messages<MapIcon>::On("OnMapIconClick", &MapIcon::OnMapIconClick);
}

}  // namespace VIrizuzu
