#pragma once
// The outside requests of the start-up: the control bundle from the content CDN (its tables and the
// live event's definition then come first in the table look-up), then the configuration request to
// the game server, and the time-zone service only when that request fails. The server date of
// either reply wakes the login calendar. Lives on the system object and answers its online seam.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/shell/HSystemShellTypes.h"

namespace hm {
class AssetBundle;
class WebRequest;
}  // namespace hm

class FBDecode;

namespace VIrizuzu {

class HSystem;

class StartupRequests : public hm::Component {
 public:
  static constexpr float kBundleTimeout = 7.0f;
  static constexpr float kTimeZoneTimeout = 60.0f;
  // A control bundle larger than this is refused.
  static constexpr std::size_t kMaxBundleBytes = std::size_t{16} << 20;
  static constexpr std::size_t kMaxTimeZoneBytes = 64u << 10;

  std::string dataControlVersion;
  std::string controlBundleUrl;  // the address of the last control bundle request
  bool timedOut = false;
  // The start-up road ran (version read, bundle step ended, configuration request sent).
  bool bundleStepDone = false;
  bool askedServer = false;
  bool askedTimeZone = false;
  // When and from where the time-zone fallback was started ("StartGame" at start-up).
  float beginTimeToAsk3rdService = 0;
  std::string placeToAsk3rdService;

  // The logo sequence's online step, once a run.
  void InitSdks();
  // The data version of the built-in text asset "Utils/<fileName>" (its member "dataVersion" without
  // double quotes); none when the asset is missing or is not such an object (logged).
  static std::optional<std::string> LoadVersion(std::string_view fileName);
  void AskServerAtBeginning();
  // Parses a server date ("2026-12-30 08:15:00", ISO with "T", or "12/30/2026 8:15:00 AM") into
  // platform ticks; none for anything else.
  static std::optional<std::int64_t> ParseServerDate(std::string_view text);
  // The server date into the calendar; false when the text is not a date (logged).
  static bool InitWithServerTime(std::string_view text);

  // ---- the update prompt ----
  static constexpr const char* kUpdateKey = "requpdate";
  static constexpr float kPromptWaitStep = 0.2f;
  static constexpr std::int32_t kTextUpdateOptional = 5519;
  // The prompt was shown in this run.
  bool IsPopupRemindUpdateGameShowing = false;
  // Reads the stored update signal at start: a newer build known asks for the update, an older or
  // equal one drops the key. A malformed value is logged and left.
  void IsUpdateVisible_OfflineChecking();
  static void SaveLocalSignalRequestUpdateGame(std::int64_t versionNewest, std::int32_t action);
  // Shows the prompt now on the splash, the save check or the world map, else once the game is there.
  void SetAndCheckUpdateNewVerion(bool isforceupdate);
  void ShowPopupUpdateGame(bool isforceupdate);

  // A new local day since the last play clears the event popup's skip for today.
  static bool IsNewDayLocal(std::int64_t lastTicks, std::int64_t nowTicks);
  static void CheckNewDayLocal();

  // The system object's own, made on first use.
  static StartupRequests* Of(HSystem& sys);

  // ---- the restart prompt ----
  static constexpr std::int32_t kTextRestart = 5524;
  // After `delay` seconds, and once no map is loading, queues the restart question once (OK saves
  // and quits); false when a prompt is already on its way.
  bool OpenPopupAskRestartGameWhenCompleteLoadBundle(float delay);

  // ---- the tracking switch (read by no one yet; an analytics layer would) ----
  static constexpr std::size_t kMaxTrackingBytes = 4096;
  std::vector<std::string> dnaTrackingCountries;
  bool enableDNALogTrackingCtrl = false;
  bool isCompletedDownloadConfigCtrl = false;

  // ---- the download view's texts ----
  std::vector<std::string> staticLoadingCDNTextLocalize;
  void LocalizeStaticText();
  // The tip at `seconds` since the download view started; empty before LocalizeStaticText.
  std::string GetDescriptionDownloadFake(float seconds) const;

  // The end of the content download: the save check next, with the splash's two start buttons.
  void DownloadCDNComplete(bool stopBundles);

  // ---- the content download state ----
  // The splash shows its download view (control button 2) instead of its buttons.
  void StartStateDownloadEventData();
  std::string GetDownloadDataLable() const;
  // The state's first step: its texts, its view, the event bundle step, and the view's bar
  // following the start-up downloads until they have all ended.
  void StartDownloadState();
  // The start-up downloads still running: the control bundle, the content bundles and the pack files.
  bool StartupDownloadsRunning() const;
  // The first, sound and world-ops bundles come from the content server into their slots, each within
  // the control bundle's limits; without a server, or when one fails, the slot stays empty and the
  // built-in content serves. The download state's event step fetches the live event's bundle the
  // same way. The event master configurations are fetched by no one.
  hm::Routine PreInitDownloadManger(std::function<void()> callback);
  hm::Routine DownloadFirstBundleController();
  hm::Routine DownloadSoundBundleController();
  hm::Routine DownloadWorldOpsBundleController();
  hm::Routine DownloadEventMasterConfigs();
  hm::Routine DownloadEventBundleData();
  void LoadEventBundle();
  void LoadMonkeyEventBundle();
  static constexpr float kPackWaitSeconds = 10.0f;
  std::int64_t downloadCDNCurrentProcess = 0;
  bool eventBundleStepDone = false;

  // ---- the PvP bundle (the PvP map icon's download) ----
  // The content server's copy when it has one, else `builtIn` opens the shipped one; both statuses
  // end DOWNLOADED or ERROR, and the request flags follow.
  void DownloadPVPData(std::function<bool()> builtIn);
  hm::Routine DownloadPvPBundleData(std::function<bool()> builtIn);

  ShellOnlineSeam& seam() { return seam_; }
  void OnDestroy() override;

 private:
  class Seam : public ShellOnlineSeam {
   public:
    explicit Seam(StartupRequests& owner) : owner_(owner) {}
    void InitSdks() override { owner_.InitSdks(); }
    void StartEventDownload() override { owner_.StartDownloadState(); }
    void DownloadCDNComplete(bool stopBundles) override { owner_.DownloadCDNComplete(stopBundles); }
    bool isDefault() const override { return false; }

   private:
    StartupRequests& owner_;
  };

  struct BundleArrival {
    std::shared_ptr<hm::AssetBundle> bundle;
    bool timedOut = false;
  };
  hm::Routine DownloadBinaryData();
  // One bundle object from `url` into `into`: none after an error, the time limit, the size limit or
  // an answer that is not a bundle (each logged).
  hm::Routine FetchBundle(std::string_view url, std::string_view file, BundleArrival* into);
  // The content server's `file` into `slot` when it answers with a bundle; the slot is left otherwise.
  // The views must outlive the routine (the caller's frame or a constant).
  hm::Routine FetchSlot(std::string_view file, std::shared_ptr<hm::AssetBundle>* slot);
  static bool HasContentServer();
  hm::Routine FollowStartupDownloads();
  hm::Routine EndOfFrameOnly(const char* done);
  void StartBundleControllers();
  hm::Routine CheckShowUpdateNewVersion(bool isforceupdate);
  hm::Routine DownloadLogConfigController(std::string url);
  hm::Routine AskRestart(float delay);
  bool restartPromptQueued_ = false;
  void ReadClientVersion(const FBDecode& reply);
  hm::Routine GetDateTimeFrom3rdPartyWebService();
  void UseControlBundle(std::shared_ptr<hm::AssetBundle> bundle);
  void OnServerConfig(std::int32_t code, const std::vector<std::uint8_t>& reply);

  Seam seam_{*this};
  bool started_ = false;
  std::vector<std::shared_ptr<hm::WebRequest>> bundleFetches_;
  std::shared_ptr<hm::WebRequest> timeZoneRequest_;
  std::shared_ptr<hm::WebRequest> trackingRequest_;
};

}  // namespace VIrizuzu
