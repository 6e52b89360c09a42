// The region map's region downloads and its promotion button. No region scene is fetched: every
// region's scene ships with the game, so the download and the cache step each take one frame and
// only mark the scene present; the zombie pack's name rides along unused.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigRegion.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu {

namespace {

constexpr float kStallCheckSeconds = 15.0f;
// The stall text needs more than this many flat checks in a row, so it comes on the fourth, a
// little over 60 seconds without progress.
constexpr std::int32_t kMaxStalledChecks = 3;

// A null object is skipped, and SetActive runs only on a real change, so repeating the call with
// the same state does nothing.
void SetShown(hm::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetText(hm::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// The id -1 stands for no text and gives an empty string, which clears the label instead of
// leaving the last region's wording on it.
std::string TextOrEmpty(std::int32_t id) { return id == -1 ? std::string() : HUtil::GetString(id); }

std::shared_ptr<ConfigCDNRegion> Downloads() { return ConfigManager::instance().configCDNRegion(); }

std::string SceneOf(std::int32_t region) {
  const auto table = Downloads();
  return table ? table->GetSceneNameFromRegionID(region) : std::string();
}

// The order matters: both load routines take names[0] as the scene and key their marks by it, so
// the scene must stay first.
std::vector<std::string> NamesOf(const std::string& scene) { return {scene, RegionMap::getRegionBossPackName(scene)}; }

// The progress hint's wording by the whole percent done.
const char* FakeHint(std::int32_t percent) {
  // Each bound belongs to the next hint: 2 still connects, 3 is already downloading, 70 extracts,
  // and 95 upwards gets the last wording.
  if (percent < 3) return "establish connection";
  if (percent < 70) return "downloading asset";
  if (percent < 80) return "extract asset";
  if (percent < 95) return "update scene";
  return "zombies makup";
}

}  // namespace

std::string RegionMap::getRegionBossPackName(const std::string& regionSceneName) {
  // These two scenes share one boss pack; any other scene has its own, named after it with
  // "_zombies" added.
  if (regionSceneName == "EVR_Prison_001" || regionSceneName == "EVR_Hospital_001") return "Zombie_boss_troll";
  return regionSceneName + "_zombies";
}

// Region 1 needs no mark in sceneInRam, so it skips the cache step and is playable at once.
bool RegionMap::IsRegionReadyToPlay() { return curRegionId == 1; }
bool RegionMap::IsRegionLock() { return curRegionId > GetLastestUnlockedRegionId(); }

// A locked region returns early and leaves the three groups as they were. For an open one, region
// 1 or a scene already marked in sceneInRam shows as playable at once. Any other goes through the
// cache step, which marks it and then shows the same state.
void RegionMap::CheckingCDNRegionStatus() {
  if (IsRegionLock()) return;
  const std::string scene = SceneOf(curRegionId);
  if (!IsRegionReadyToPlay() && sceneInRam.find(scene) == sceneInRam.end()) {
    QuickLoadSceneFromCacheIfExist(NamesOf(scene));
    return;
  }
  UI_CDNInteractive(UI_CDNStatus::READY_TO_PLAY);
}

// At most one of the three groups is visible. SMALL_FREEZE matches none of them, so it hides all
// three while the cache step waits for its frame. The texts are refilled on each switch because
// they depend on curRegionId, and every switch also hides the promotion button.
void RegionMap::UI_CDNInteractive(UI_CDNStatus status) {
  SetShown(CDNRequestDownloadGroup.Get(), status == UI_CDNStatus::REQUEST_DOWNLOAD);
  SetShown(PlayableGroup.Get(), status == UI_CDNStatus::READY_TO_PLAY);
  SetShown(CDNDownloadingGroup.Get(), status == UI_CDNStatus::ON_DOWNLOADING);
  if (status == UI_CDNStatus::REQUEST_DOWNLOAD) InitRequestDownloadUI();
  if (status == UI_CDNStatus::ON_DOWNLOADING) InitCDNDownloadingUI();
  CheckPromoPackIntro();
}

void RegionMap::InitRequestDownloadUI() {
  const std::string scene = SceneOf(curRegionId);
  const auto table = Downloads();
  // The saved key, written when a download finishes, outranks the table's text. Without key or
  // table the id is -1 and the label is emptied.
  const std::int32_t id = hm::Prefs::Current().HasKey(CdnKey(scene)) ? kTextDownloadedBefore
                          : table                                   ? table->GetRequestDownloadDesIdFromRegionID(curRegionId)
                                                                    : -1;
  SetText(desRequestDownloadScene.Get(), TextOrEmpty(id));
}

void RegionMap::InitCDNDownloadingUI() {
  std::string title;
  if (HSystem* sys = HSystem::instance()) {
    title = HUtil::GetString(std::string_view(sys->regionManager().curRegion.GetRegionName()), false);
    // std::toupper is only defined for unsigned char values and EOF, so the parameter type keeps
    // bytes above 127 from arriving as negative numbers.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  }
  SetText(downloadingTitle.Get(), title);
  const auto table = Downloads();
  SetText(downloadingDes.Get(), TextOrEmpty(table ? table->GetDownloadingDesIdFromRegionID(curRegionId) : -1));
  // The stall branch of UpdateDownloadingFakeDes hides the bar and the number, so a new download
  // has to show both again.
  if (hm::UIProgressBar* bar = downloadingBar.Get()) {
    SetShown(bar->sceneObject(), true);
    bar->SetValue(0.0f);
  }
  if (hm::UILabel* number = downloadingProcessNumber.Get()) SetShown(number->sceneObject(), true);
  SetText(downloadingProcessNumber.Get(), "");
  SetText(downloadingFakeDes.Get(), "");
  HSystem::downloadCDNCurrentProcess = 0.0f;
}

void RegionMap::DownloadCDNClick() {
  currentSceneOnDownloading = SceneOf(curRegionId);
  std::vector<std::string> names = NamesOf(currentSceneOnDownloading);
  IsCDNDownloading = true;
  const HSystem* sys = HSystem::instance();
  if (sys && sys->isNetworkAvailable()) {
    // The first stall window is measured from here; with an old time the first progress update
    // could already count as a check.
    downloadTimeSavePoint = hm::Time::time();
    UI_CDNInteractive(UI_CDNStatus::ON_DOWNLOADING);
    StartRoutine(DownloadSceneFromCloud(std::move(names)));
    return;
  }
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::OKBtnOnly, "notice", HUtil::GetString(kTextNoInternet),
              [] {
                // The box is looked up again when the button is pressed, so the callback holds no
                // pointer that could have gone stale by then.
                if (HMessageBox* b = HMessageBox::instance()) b->Hide();
              },
              {});
  }
}

// The region changes first, since DownloadCDNClick works on curRegionId. The download then starts
// only if the request group is really visible after the change.
void RegionMap::NextRegionAndDownload() {
  ChangeRegion(curRegionId + 1, false);
  if (const hm::SceneObject* request = CDNRequestDownloadGroup.Get(); request && request->activeInHierarchy()) {
    DownloadCDNClick();
  }
}

// The names are taken by value so that they live in the routine across the wait; a reference could
// dangle once the caller has returned.
hm::Routine RegionMap::DownloadSceneFromCloud(std::vector<std::string> names) {
  co_await hm::EndOfFrame{};
  IsCDNDownloading = false;
  hm::PrefsStore& prefs = hm::Prefs::Current();
  // This key outlives the session but only picks the request text. Whether the cache step can be
  // skipped is decided by sceneInRam.
  prefs.SetInt(CdnKey(names[0]), 1);
  prefs.Save();
  sceneInRam[names[0]] = true;
  UI_CDNInteractive(UI_CDNStatus::READY_TO_PLAY);
  hm::LogInfo("Download completed!");
}

// All groups are hidden first and come back through the callback one frame later.
void RegionMap::QuickLoadSceneFromCacheIfExist(std::vector<std::string> names) {
  UI_CDNInteractive(UI_CDNStatus::SMALL_FREEZE);
  // Hidden, the screen shows no frame to wait for; its next showing checks the region again anyway.
  if (!sceneObject()->activeInHierarchy()) return;
  StartRoutine(LoadSceneFromCache(std::move(names), [this] { UI_CDNInteractive(UI_CDNStatus::READY_TO_PLAY); }));
}

hm::Routine RegionMap::LoadSceneFromCache(std::vector<std::string> names, std::function<void()> callback) {
  co_await hm::EndOfFrame{};
  sceneInRam[names[0]] = true;
  hm::LogInfo("Load from cache completed!");
  if (callback) callback();
}

// Progress runs from 0 to 1 and is compared with the last saved value once per window of more than
// 15 seconds. Going from 0.30 to 0.45 saves 0.45 and clears the counter; staying at 0.30 adds one
// to it and switches the hint off. NaN is replaced before the clamp because std::clamp would let
// it through, and converting it to an integer is undefined.
void RegionMap::UpdateDownloadingFakeDes(float downloadProcess) {
  // A download service's progress is outside input: past the ends it is held at them.
  downloadProcess = std::isnan(downloadProcess) ? 0.0f : std::clamp(downloadProcess, 0.0f, 1.0f);
  const float now = hm::Time::time();
  if (now - downloadTimeSavePoint > kStallCheckSeconds) {
    if (downloadProcess > downloadProgressSavePoint) {
      downloadProgressSavePoint = downloadProcess;
      IsShowFakeHint = true;
      retryDownloadCounter = 0;
    } else {
      IsShowFakeHint = false;
      ++retryDownloadCounter;
    }
    downloadTimeSavePoint = now;
  }
  if (IsShowFakeHint) {
    // Rounding down keeps a stage from being announced early: 0.699 gives 69 and still reads as
    // downloading.
    SetText(downloadingFakeDes.Get(), FakeHint(static_cast<std::int32_t>(std::floor(downloadProcess * 100.0f))));
  } else if (retryDownloadCounter > kMaxStalledChecks) {
    if (hm::UIProgressBar* bar = downloadingBar.Get()) SetShown(bar->sceneObject(), false);
    if (hm::UILabel* number = downloadingProcessNumber.Get()) SetShown(number->sceneObject(), false);
    SetText(downloadingFakeDes.Get(), HUtil::GetString(kTextDownloadStalled));
    // The counters start afresh after the stall text. With the saved time at 0, the next call
    // makes a check at once if the clock is past 15 seconds, and any progress above 0 then counts
    // as new.
    IsCDNDownloading = false;
    retryDownloadCounter = 0;
    IsShowFakeHint = true;
    downloadTimeSavePoint = downloadProgressSavePoint = 0.0f;
  } else {
    SetText(downloadingFakeDes.Get(), "Try to establish connection ...");
  }
}

// ---- the promotion button ----

void RegionMap::CheckPromoPackIntro() { SetShown(btnPromoPack.Get(), false); }

// The countdown runs only while the button is active. The pack's row is looked up until it is
// found and then kept. With no row, or with its time used up, the button is hidden.
void RegionMap::UpdatePromoPackTimer() {
  hm::SceneObject* button = btnPromoPack.Get();
  if (!button || !button->activeSelf()) return;
  const HSystem* sys = HSystem::instance();
  if (!promosCof && sys && sys->userData.curPromo() >= 0) {
    if (const auto table = ConfigManager::instance().configRecommend_Starter()) {
      promosCof = table->GetConfigById(sys->userData.curPromo());
    }
  }
  if (promosCof && sys) {
    // Everything is in ticks, so the lifetime in seconds is scaled first: a pack of 3600 seconds
    // opened 600 seconds ago has 3000 seconds' worth of ticks left.
    const std::int64_t remaining =
        sys->userData.lastTimeOpenPromoPack + promosCof->lifeTime() * hm::kTicksPerSecond - hm::Clock::LocalTicks();
    if (remaining > 0) {
      SetText(btnPromoPack_Timer.Get(), HUtil::TimeToString(remaining));
      return;
    }
  }
  SetShown(button, false);
}

void RegionMap::PromoPack_OnClick() {
  if (ControlMap2D* map = ControlMap2D::Existing()) map->OpenStore();
}

}  // namespace VIrizuzu
