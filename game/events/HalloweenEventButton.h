#pragma once
// The world-map button of a downloadable event (the live event or the weekly mini events): it offers
// the download of the event's bundle, shows the progress, prepares the downloaded content and then
// passes a click on to the event.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

// The content server's event downloads, not in the build yet: each default logs and answers nothing.
class EventDownloads {
 public:
  virtual ~EventDownloads() = default;
  static EventDownloads& Current();
  // Not owned; null puts the defaults back.
  static void Install(EventDownloads* downloads);
  virtual void DownloadEventInWorldMap();
  virtual void DownloadMonkeyEventInWorldMap();
  // Fetches the two pictures of the item-exchange event; `done` gets each file's path once stored.
  virtual void DownloadResourceForEvent(const std::string& mapIcon, const std::string& itemIcon,
                                        std::function<void(const std::string& mapPath, const std::string& itemPath)> done);
};

class HalloweenEventButton : public hm::Component {
 public:
  enum class CDNEvent : std::int32_t { LAZYEVENT = 0, MONKEYEVENT = 1 };
  enum class EventState : std::int32_t { NeedDownload = 0, Downloading = 1, DownloadDone = 2, Ready = 3 };
  static constexpr const char* kMultiEventBundle = "EventMultiBundles.hmobj";

  CDNEvent eventType = CDNEvent::LAZYEVENT;
  EventState state = EventState::NeedDownload;
  bool allowActive = false;
  bool isInit = false;
  bool reqShowTimer = false;
  std::vector<std::string> eventbundlename;
  bool isInitBundleName = false;
  std::int32_t skipframe = 0;
  float timewaiting = 0.0f;
  float lastpercent = 0.0f;

  hm::Ref<hm::UILabel> timeLabel, nameLabel, downloadLabel, percentLabel;
  hm::Ref<hm::UISprite> icon, downloadIcon;
  hm::Ref<hm::SceneObject> downloadGroup;

  void OnClick();
  void StopDownload();
  void NeedDownloadEvent();
  void DownloadEvent();
  void EventReady();
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void InitFirstUpdate();
  void InitBundleNames();
  void LayoutDownloadGroup();
  void UpdateDownloadData();
  void UpdateDownloadDone();
  void UpdateEventTime();
  void DownloadEventDone();
  void ShowPopupUnstableNetwork();
  bool pulsing_ = false;
  float pulseTime_ = 0.0f;
};

// Shows each of the map's event buttons only while its event runs.
class EventButtonsGate : public hm::Component {
 public:
  hm::Ref<hm::SceneObject> liveEvent, miniEvents;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
