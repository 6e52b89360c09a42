/*
 * Serves the live events' downloads through one shared object that Install hands to
 * EventDownloads. A picture request runs as routines on the system object: DownloadSprite waits
 * for one Fetch after the other, each Fetch stores its bytes through StorePicture, and the file
 * path comes back in a shared string. The bundle requests fetch nothing here; they set
 * BundleUtil's flags by whether its slots are filled. Install has to come first for the routines,
 * which need the system object to run on.
 */
#include "game/social/EventBundleDownloads.h"

#include <memory>
#include <string_view>
#include <system_error>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/device/DataFile.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"
#include "game/events/EventStatics.h"
#include "game/events/ItemExchangeData.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

EventBundleDownloads& Instance() {
  static EventBundleDownloads downloads;
  return downloads;
}

}  // namespace

void EventBundleDownloads::Install(HSystem& sys) {
  Instance().sys_ = &sys;
  EventDownloads::Install(&Instance());
}

void EventBundleDownloads::Uninstall() {
  // The hook is cleared when it still points here, so another implementation installed meanwhile
  // stays in place.
  if (&EventDownloads::Current() == &Instance()) EventDownloads::Install(nullptr);
  Instance().sys_ = nullptr;
}

void EventBundleDownloads::DownloadEventBundleData() {
  Instance().downloadCDNCurrentProcess = 0.0f;
  BundleUtil::requestLoadFromBundles = BundleUtil::abBundles != nullptr;
  if (BundleUtil::abBundles) EventStatics::LoadConfigResourceAffects(BundleUtil::abBundles.get());
}

void EventBundleDownloads::DownloadEventInWorldMap() { DownloadEventBundleData(); }

void EventBundleDownloads::DownloadMonkeyEventInWorldMap() {
  if (HSystem* sys = sys_.Get()) sys->RunRoutineOnSystem(DownloadMultiEventBundleData());
}

// The flag changes after the end of the frame, so code running earlier in this frame still sees
// its former value.
hm::Routine EventBundleDownloads::DownloadMultiEventBundleData() {
  downloadCDNCurrentProcess = 0.0f;
  co_await hm::EndOfFrame{};
  BundleUtil::requestLoadFromMultiEventBundles = BundleUtil::multiEventBundles != nullptr;
}

// Without a system object or network nothing is started and `done` is not called.
void EventBundleDownloads::DownloadResourceForEvent(
    const std::string& mapIcon, const std::string& itemIcon,
    std::function<void(const std::string& mapPath, const std::string& itemPath)> done) {
  if (!sys_.Get() || !hm::NetSystem::Current()) {
    hm::LogWarning("events: no network; the item exchange's pictures are not fetched");
    return;
  }
  // DownloadSprite takes its strings by value, because the caller's references may be gone by the
  // time the routine resumes.
  sys_.Get()->RunRoutineOnSystem(DownloadSprite(mapIcon, itemIcon, std::move(done)));
}

std::string EventBundleDownloads::StorePicture(const std::filesystem::path& folder, const std::string& url,
                                               const std::vector<std::uint8_t>& bytes) {
  // Exactly 4 << 20 = 4194304 bytes still pass; one byte more is refused.
  if (bytes.empty() || bytes.size() > kMaxPictureBytes) {
    hm::LogError("events: the picture from " + url + " is empty or too large; not kept");
    return {};
  }
  // With `ec` a failure here does not throw; the result of the write below decides.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path path = folder / ItemExchange::CacheNameFor(url);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!hm::ReplaceFileContents(path, text)) {
    hm::LogError("events: the picture cannot be written to " + path.string());
    return {};
  }
  return path.string();
}

// A refused address, a failed request or a failed write leaves `*path` empty, which is how the
// waiting routine learns of it.
hm::Routine EventBundleDownloads::Fetch(std::string url, std::shared_ptr<std::string> path) {
  if (!ItemExchange::IsFetchableAddress(url)) co_return;
  auto request = hm::WebRequest::Get(url);
  request->Send(*hm::NetSystem::Current());
  while (!request->isDone()) co_await hm::NextFrame{};
  if (!request->succeeded()) {
    hm::LogWarning("events: the picture from " + url + " did not arrive: " + request->error());
    co_return;
  }
  *path = StorePicture(folder.empty() ? hm::AppPaths::dataDir() : folder, url, request->bytes());
}

hm::Routine EventBundleDownloads::DownloadSprite(std::string mapIcon, std::string itemIcon,
                                                 std::function<void(const std::string&, const std::string&)> done) {
  // The item's picture is fetched whatever became of the map's.
  auto mapPath = std::make_shared<std::string>(), itemPath = std::make_shared<std::string>();
  // `sys_` is asked again before each fetch, since the object may go away during the wait.
  if (HSystem* sys = sys_.Get()) co_await sys->RunRoutineOnSystem(Fetch(std::move(mapIcon), mapPath));
  if (HSystem* sys = sys_.Get()) co_await sys->RunRoutineOnSystem(Fetch(std::move(itemIcon), itemPath));
  // Called once, after both attempts. If the map's picture fails and the item's arrives, it gets
  // an empty string and the item's path.
  if (done) done(*mapPath, *itemPath);
}

}  // namespace VIrizuzu
