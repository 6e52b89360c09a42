/*
 * Keeps one request per object in flight and walks a list of guns through those requests. A
 * request method checks its cache and its pending list in Request, which answers at once with a
 * code or starts the Download routine that clears the name and reports. GunInfoDowloading tries
 * local data first and asks for what is lacking, its callbacks setting the flags that
 * DownloadGunListModule polls. StartDownload must come before Update, which moves to the next gun
 * only when the current one has finished.
 */
#include "game/online/CdnItemRequests.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/online/BundleUtil.h"
#include "game/online/OnlineBattleServices.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// Returns null when no system object exists, so callers test the result before using it.
CdnItemRequests* CdnItemRequests::Current() {
  HSystem* sys = HSystem::Existing();
  return sys ? Of(*sys) : nullptr;
}

// An existing component is reused because the pending lists live in it: a second one would have
// its own lists and let the same download start twice.
CdnItemRequests* CdnItemRequests::Of(HSystem& sys) {
  hm::SceneObject* object = sys.sceneObject();
  if (CdnItemRequests* own = object->GetComponent<CdnItemRequests>()) return own;
  return object->AddComponent<CdnItemRequests>();
}

bool CdnItemRequests::Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

bool CdnItemRequests::IsRegionBGLoaded(const std::string& regionBG) { return Holds(BundleUtil::regionBGLoaded, regionBG); }
bool CdnItemRequests::IsGunImageInCache(const std::string& gunImage) { return BundleUtil::gunImageCache.contains(gunImage); }
bool CdnItemRequests::IsGunAnimDataInCache(const std::string& animName) {
  return BundleUtil::gunAnimDataCache.contains(animName);
}
bool CdnItemRequests::IsSkinInCache(const std::string& spriteName) { return BundleUtil::IsSkinInCache(spriteName); }

void CdnItemRequests::Request(std::vector<std::string>& list, bool cached, const std::string& pending, const char* what,
                              Failed failed) {
  // Waiting is tested ahead of the cache when the code is chosen, so a name that is both pending
  // and cached answers kPending. In either case the callback runs inside this call, before the
  // request method returns.
  const bool waiting = Holds(list, pending);
  if (cached || waiting) {
    if (failed) failed(waiting ? kPending : kInCache);
    return;
  }
  // The name is listed before the routine starts, so a repeat made while it waits is turned away.
  list.push_back(pending);
  hm::LogInfo(std::string(what) + pending);
  StartRoutine(Download(&list, pending, std::move(failed)));
}

// No object has an address on the CDN: the request ends as a failure once its frame is over.
hm::Routine CdnItemRequests::Download(std::vector<std::string>* list, std::string pending, Failed failed) {
  co_await hm::EndOfFrame{};
  // The name leaves the list before the callback runs, so a callback that asks for the same object
  // again starts a new request instead of getting kPending.
  if (const auto it = std::find(list->begin(), list->end(), pending); it != list->end()) list->erase(it);
  if (failed) failed(kDownloadFailed);
}

void CdnItemRequests::RequestDownloadRegionBGFromCDN(const std::string& regionBG, Done, Failed failed, bool) {
  // The cache is asked with the name as given, while the pending list holds its AntiSpace form.
  // Names that share that form therefore count as one download.
  Request(regionBGOnDownloadProcess, IsRegionBGLoaded(regionBG), HUtil::AntiSpace(regionBG),
          "*** Request download CDN: ", std::move(failed));
}

void CdnItemRequests::RequestDownloadGunImageFromCDN(const std::string& gunImage, Done, Failed failed, bool) {
  Request(gunImageOnDownloadProcess, IsGunImageInCache(gunImage), HUtil::AntiSpace(gunImage),
          "*** Request download CDN: ", std::move(failed));
}

void CdnItemRequests::RequestDownloadGunAnimDataFromCDN(const std::string& animName, Done, Failed failed, bool) {
  Request(gunAnimDataOnDownloadProcess, IsGunAnimDataInCache(animName), HUtil::AntiSpace("GunAnimData_" + animName),
          "*** Request download CDN: ", std::move(failed));
}

void CdnItemRequests::RequestDownloadEventBannerFromCDN(Done, Failed failed, bool) {
  // There is a single banner, so a non-null pointer stands for the cache and the bundle name
  // serves as the pending entry.
  Request(bannerOnDownloadProcess, BundleUtil::eventBanner != nullptr, BundleUtil::GetEventBannerBundle(),
          "*** Request download event banner: ", std::move(failed));
}

void CdnItemRequests::RequestDownloadEventDataFromCDN(Done, Failed failed, bool) {
  Request(eventOnDownloadProcess, BundleUtil::eventAtlas != nullptr, BundleUtil::GetEventDataBundle(),
          "*** Request download event data: ", std::move(failed));
}

void CdnItemRequests::RequestDownloadDroneDataFromCDN(std::int32_t droneId, Done, Failed failed, bool) {
  // The cache is keyed by number and the pending list by text: id 7 waits as "DroneData_7".
  Request(droneDataOnDownloadProcess, BundleUtil::droneDataCache.contains(droneId),
          "DroneData_" + std::to_string(droneId), "*** Request download drone data: ", std::move(failed));
}

// A skin has no download yet: its name stays pending for the run, so it is asked for once.
void CdnItemRequests::RequestDownloadSkinFromCDN(const std::string& spriteName, Done, Failed failed, bool) {
  // The first request for a skin returns without calling back; a repeat gets kPending. A caller
  // cannot count on an answer to the first one.
  const bool waiting = Holds(skinOnDownloadProcess, spriteName);
  if (IsSkinInCache(spriteName) || waiting) {
    if (failed) failed(waiting ? kPending : kInCache);
    return;
  }
  skinOnDownloadProcess.push_back(spriteName);
}

// ---- guns ----

void GunInfoDowloading::StartDownload() {
  // Without a config row or a request component nothing can be fetched. Both done flags are still
  // set, with the gun marked as not OK, so that the list moves past it instead of waiting.
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(gunId) : nullptr;
  CdnItemRequests* cdn = CdnItemRequests::Current();
  if (!row || !cdn) {
    downloadGunOK = false;
    downloadGunTextureDone = downloadGunAnimDataDone = true;
    return;
  }
  // The callbacks hold a weak pointer, which needs this object to be owned by a shared_ptr;
  // otherwise lock() gives null and the done flags would stay unset.
  const std::weak_ptr<GunInfoDowloading> self = weak_from_this();
  // A picture among the built-in resources is as good as one in the cache.
  downloadGunTextureDone = BundleUtil::GunImage(row->picName) != nullptr;
  if (!downloadGunTextureDone) {
    cdn->RequestDownloadGunImageFromCDN(
        row->picName,
        [self] {
          if (auto g = self.lock()) g->downloadGunTextureDone = true;
        },
        [self](std::int32_t) {
          // Failure sets the done flag too: done means answered, and downloadGunOK alone tells the
          // outcome.
          if (auto g = self.lock()) g->downloadGunOK = false, g->downloadGunTextureDone = true;
        });
  }
  // The model path is worked out first because LoadGunObject needs it along with the animation
  // name. A non-null result means the data is at hand and no request is made.
  const std::string model = OnlineBattleServices::Current().GunModelPath(row->animName, row->prefabName);
  downloadGunAnimDataDone = BundleUtil::LoadGunObject(row->animName, model) != nullptr;
  if (!downloadGunAnimDataDone) {
    cdn->RequestDownloadGunAnimDataFromCDN(
        row->animName,
        [self] {
          if (auto g = self.lock()) g->downloadGunAnimDataDone = true;
        },
        [self](std::int32_t) {
          if (auto g = self.lock()) g->downloadGunOK = false, g->downloadGunAnimDataDone = true;
        });
  }
}

DownloadGunListModule::DownloadGunListModule(const std::vector<std::int32_t>& gunIds) {
  for (const std::int32_t id : gunIds) gunInfoDowloadings.push_back(std::make_shared<GunInfoDowloading>(id));
}

void DownloadGunListModule::StartDownload() {
  // With no guns curIndex keeps its initial -1, and the first Update ends in SUCCESS because 0 of
  // 0 are OK.
  state = DOWNLOAD_STATE::DOWNLOADING;
  if (gunInfoDowloadings.empty()) return;
  curIndex = 0;
  gunInfoDowloadings.front()->StartDownload();
}

void DownloadGunListModule::Update() {
  if (state != DOWNLOAD_STATE::DOWNLOADING) return;
  const auto count = static_cast<std::int32_t>(gunInfoDowloadings.size());
  // An empty list has nothing to wait for.
  if (curIndex >= 0 && !gunInfoDowloadings[static_cast<std::size_t>(curIndex)]->IsFinished()) return;
  // One step is taken per call. With three guns that are all at hand, StartDownload begins gun 0,
  // two Updates start guns 1 and 2, and the third sets the final state.
  if (curIndex + 1 < count) {
    ++curIndex;
    gunInfoDowloadings[static_cast<std::size_t>(curIndex)]->StartDownload();
    return;
  }
  // A failed gun does not stop the list: the others are still tried, and FAIL is set only after
  // the last has finished.
  state = CountDownloadOK() == count ? DOWNLOAD_STATE::SUCCESS : DOWNLOAD_STATE::FAIL;
}

std::int32_t DownloadGunListModule::CountDownloadOK() const {
  return static_cast<std::int32_t>(
      std::count_if(gunInfoDowloadings.begin(), gunInfoDowloadings.end(), [](const auto& g) { return g->IsDownloadOK(); }));
}

std::int32_t DownloadGunListModule::CountFinished() const {
  return static_cast<std::int32_t>(
      std::count_if(gunInfoDowloadings.begin(), gunInfoDowloadings.end(), [](const auto& g) { return g->IsFinished(); }));
}

}  // namespace VIrizuzu
