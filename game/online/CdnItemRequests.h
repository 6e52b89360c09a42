#pragma once
// Single content objects asked for from the CDN: a region background, a gun picture, a gun's
// animation data, a skin atlas, the live event's banner and data, a drone's data. A pending list per
// kind keeps a second request for one object from starting while the first runs. No object has a
// CDN address yet, so each download reports failure (-1) at the end of its frame; a skin stays
// pending for the run. Lives on the system object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace VIrizuzu {

class HSystem;

class CdnItemRequests : public hm::Component {
 public:
  using Done = std::function<void()>;
  using Failed = std::function<void(std::int32_t code)>;
  // Failure codes: in the cache already, pending already, the download failed.
  static constexpr std::int32_t kInCache = 1, kPending = 0, kDownloadFailed = -1;

  std::vector<std::string> regionBGOnDownloadProcess, gunImageOnDownloadProcess, gunAnimDataOnDownloadProcess,
      skinOnDownloadProcess, bannerOnDownloadProcess, eventOnDownloadProcess, droneDataOnDownloadProcess;

  // The system object's own, made on first use; none without a system object.
  static CdnItemRequests* Current();
  static CdnItemRequests* Of(HSystem& sys);

  static bool IsRegionBGLoaded(const std::string& regionBG);
  static bool IsGunImageInCache(const std::string& gunImage);
  static bool IsGunAnimDataInCache(const std::string& animName);
  static bool IsSkinInCache(const std::string& spriteName);
  static bool IsLoadAllGoldenSkins() { return false; }

  void RequestDownloadRegionBGFromCDN(const std::string& regionBG, Done done, Failed failed, bool silent = false);
  void RequestDownloadGunImageFromCDN(const std::string& gunImage, Done done, Failed failed, bool silent = false);
  void RequestDownloadGunAnimDataFromCDN(const std::string& animName, Done done, Failed failed, bool silent = false);
  void RequestDownloadSkinFromCDN(const std::string& spriteName, Done done, Failed failed, bool silent = false);
  void RequestDownloadEventBannerFromCDN(Done done, Failed failed, bool silent = false);
  void RequestDownloadEventDataFromCDN(Done done, Failed failed, bool silent = false);
  void RequestDownloadDroneDataFromCDN(std::int32_t droneId, Done done, Failed failed, bool silent = false);

  static bool Holds(const std::vector<std::string>& list, const std::string& name);

 private:
  void Request(std::vector<std::string>& list, bool cached, const std::string& pending, const char* what,
               Failed failed);
  hm::Routine Download(std::vector<std::string>* list, std::string pending, Failed failed);
};

// One gun's picture and animation data made ready. Shared, so that an answer arriving after its
// list is gone finds nothing to write.
class GunInfoDowloading : public std::enable_shared_from_this<GunInfoDowloading> {
 public:
  std::int32_t gunId = -1;
  bool downloadGunOK = true;
  bool downloadGunTextureDone = false;
  bool downloadGunAnimDataDone = false;

  explicit GunInfoDowloading(std::int32_t id) : gunId(id) {}
  void StartDownload();
  bool IsDownloadOK() const { return downloadGunOK; }
  bool IsFinished() const { return downloadGunTextureDone && downloadGunAnimDataDone; }
};

// A list of guns made ready one at a time; the owner calls Update every frame and reads `state`.
class DownloadGunListModule {
 public:
  enum class DOWNLOAD_STATE : std::int32_t { NONE = 0, DOWNLOADING = 1, SUCCESS = 2, FAIL = 3 };
  DOWNLOAD_STATE state = DOWNLOAD_STATE::NONE;
  std::vector<std::shared_ptr<GunInfoDowloading>> gunInfoDowloadings;
  std::int32_t curIndex = -1;

  explicit DownloadGunListModule(const std::vector<std::int32_t>& gunIds);
  void StartDownload();
  void Update();
  std::int32_t CountDownloadOK() const;
  std::int32_t CountFinished() const;
};

}  // namespace VIrizuzu
