/*
 * Drives a world-map event button through four states, with Update advancing the waiting ones and
 * OnClick acting on the current one. A click in NeedDownload starts DownloadEvent; Update then
 * moves Downloading to DownloadDone, prepares the content in one step and ends in Ready, where
 * clicks reach the event itself. Failures come back through NeedDownloadEvent, with a message
 * queued for the player. The downloads go through EventDownloads::Current, an object that can be
 * swapped at run time. A separate gate component switches the button objects on and off by the
 * event times.
 */
#include "game/events/HalloweenEventButton.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/daily/DialogLoginReward.h"
#include "game/events/EventGunTrial.h"
#include "game/events/EventScreenKit.h"
#include "game/events/EventScreenRules.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"

namespace VIrizuzu {

using namespace EventKit;

namespace {

constexpr std::int32_t kTextTitle = 5178, kTextNetwork = 29051;

// Returns the pointer by reference, so that Install can assign through the same function Current
// reads from. Being a local static, it is set up on first use and does not depend on the
// initialization order of other files.
EventDownloads*& Installed() {
  static EventDownloads* downloads = nullptr;
  return downloads;
}

// Without a GuiManager or its message box nothing is shown and no error is raised.
void OkBox(const std::string& title, const std::string& text) {
  GuiManager* gui = GuiManager::Existing();
  if (HMessageBox* box = gui ? gui->dMessageBox() : nullptr) box->Show(HMessageType::OKBtnOnly, title, text, CloseMessageBox, {});
}

}  // namespace

// ---------------------------------------------------------------- downloads

EventDownloads& EventDownloads::Current() {
  // The fallback lives as long as the program, so Current can return a reference in either case.
  // The choice is made again on each call; a reference kept from before an Install still points to
  // the old object.
  static EventDownloads none;
  return Installed() ? *Installed() : none;
}

// The caller keeps the object alive while it is installed, and installs another one or null before
// destroying it; otherwise Current would hand out a dangling reference.
void EventDownloads::Install(EventDownloads* downloads) { Installed() = downloads; }

void EventDownloads::DownloadEventInWorldMap() {
  hm::LogInfo("events: the live event's bundle download is not in the build");
}

void EventDownloads::DownloadMonkeyEventInWorldMap() {
  hm::LogInfo("events: the mini events' bundle download is not in the build");
}

void EventDownloads::DownloadResourceForEvent(const std::string&, const std::string&,
                                              std::function<void(const std::string&, const std::string&)>) {
  hm::LogInfo("events: the item-exchange pictures' download is not in the build");
}

// ---------------------------------------------------------------- the button

void HalloweenEventButton::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  // Any number other than 1 becomes LAZYEVENT, so the enum never holds a value the branches below
  // do not know.
  eventType = static_cast<CDNEvent>(props.value("eventType", 0) == 1 ? 1 : 0);
  // A template without this key leaves the flag false, and Update then returns at once.
  allowActive = props.value("allowActive", allowActive);
  hm::ReadRef(props, "timeLabel", ctx, timeLabel);
  hm::ReadRef(props, "nameLabel", ctx, nameLabel);
  hm::ReadRef(props, "downloadLabel", ctx, downloadLabel);
  hm::ReadRef(props, "percentLabel", ctx, percentLabel);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "downloadIcon", ctx, downloadIcon);
  hm::ReadRef(props, "downloadGroup", ctx, downloadGroup);
}

void HalloweenEventButton::InitBundleNames() {
  // The names are built once. The suffix is the one in the user data at that moment, and a later
  // change of it is not picked up.
  if (isInitBundleName) return;
  isInitBundleName = true;
  if (eventType == CDNEvent::MONKEYEVENT) {
    eventbundlename = {kMultiEventBundle};
  } else {
    const HSystem* sys = HSystem::Existing();
    eventbundlename = {EventButtonRules::LiveEventBundleName(sys ? sys->userData.lazyEventCDNSuffix : "")};
  }
}

void HalloweenEventButton::LayoutDownloadGroup() {
  hm::UILabel* label = downloadLabel.Get();
  if (!label) return;
  // The width is that of the text now in the label, so call this after SetText, as both callers
  // do. Only x is moved; y and z stay as the template placed them.
  const auto w = static_cast<std::int32_t>(label->printedSize().x);
  const auto [labelX, iconX] = EventButtonRules::DownloadLayout(w);
  const hm::Vector3 lp = label->transform()->localPosition();
  label->transform()->SetLocalPosition({static_cast<float>(labelX), lp.y, lp.z});
  if (hm::UISprite* i = downloadIcon.Get()) {
    const hm::Vector3 ip = i->transform()->localPosition();
    i->transform()->SetLocalPosition({static_cast<float>(iconX), ip.y, ip.z});
  }
}

void HalloweenEventButton::NeedDownloadEvent() {
  state = EventState::NeedDownload;
  pulsing_ = false;
  // The pulse in Update may have stopped at any size, so the scale is put back to 1 once pulsing
  // is off.
  transform()->SetLocalScale({1, 1, 1});
  if (hm::UILabel* p = percentLabel.Get()) p->sceneObject()->SetActive(false);
  SetText(downloadLabel, "DOWNLOAD");
  LayoutDownloadGroup();
}

void HalloweenEventButton::DownloadEvent() {
  // Set before the network check, because the callback does nothing unless the state is
  // Downloading.
  state = EventState::Downloading;
  timewaiting = 0.0f;
  skipframe = 0;
  if (hm::UILabel* p = percentLabel.Get()) {
    p->sceneObject()->SetActive(true);
    p->SetText("0%");
  }
  SetText(downloadLabel, "DOWNLOADING");
  LayoutDownloadGroup();
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The answer may come after the button is gone, so the callback holds a Ref and tests it instead
  // of capturing this. An answer that arrives once the state has moved on is dropped as well.
  hm::Ref<HalloweenEventButton> self = this;
  sys->QuickCheckNetworkShell([self](bool online) {
    HalloweenEventButton* b = self.Get();
    if (!b || b->state != EventState::Downloading) return;
    if (!online) {
      b->ShowPopupUnstableNetwork();
      b->NeedDownloadEvent();
      return;
    }
    if (b->eventType == CDNEvent::MONKEYEVENT) EventDownloads::Current().DownloadMonkeyEventInWorldMap();
    else EventDownloads::Current().DownloadEventInWorldMap();
  });
}

void HalloweenEventButton::StopDownload() {
  timewaiting = 0.0f;
  ShowPopupUnstableNetwork();
  NeedDownloadEvent();
}

void HalloweenEventButton::UpdateDownloadData() {
  InitBundleNames();
  // Only every fifth call goes further: calls one to four raise the counter to 1 to 4 and return,
  // the fifth makes it 5, resets it and decides.
  if (++skipframe < 5) return;
  skipframe = 0;
  if (eventType == CDNEvent::MONKEYEVENT && !BundleUtil::IsLoadFromMonkeyEventBundle()) {
    timewaiting = 0.0f;
    ShowPopupUnstableNetwork();
    NeedDownloadEvent();
    return;
  }
  // The content is prepared on the next Update, since the switch there has already taken its case
  // for this one.
  state = EventState::DownloadDone;
}

void HalloweenEventButton::DownloadEventDone() {
  GuiManager* gui = GuiManager::Existing();
  if (eventType == CDNEvent::MONKEYEVENT) {
    BundleUtil::LoadUIMonkeyEventAtlas();
    // The screen is refreshed after the atlas has been loaded, and skipped if the GUI or the
    // screen does not exist.
    if (EventGunTrial* screen = gui ? gui->eventGunTrial() : nullptr) screen->InitSprite();
  } else {
    BundleUtil::LoadUIEventAtlas();
    BundleUtil::LoadDefaultConfig();
    EventStatics::LoadConfigResourceAffects(BundleUtil::abBundles.get());
  }
}

void HalloweenEventButton::EventReady() {
  state = EventState::Ready;
  SetActive(downloadGroup, false);
  pulsing_ = true;
  if (hm::UILabel* n = nameLabel.Get()) {
    n->transform()->SetLocalPosition({0, -36, 0});
    n->SetColor(hm::Color{0, 1, 0, 1});
  }
  if (hm::UISprite* i = icon.Get()) i->SetDimensions(75, 75);
}

void HalloweenEventButton::UpdateDownloadDone() {
  // Runs once per download, because EventReady changes the state and the next Update takes the
  // Ready case. The map and the login reward are called last, when the button is already Ready.
  DownloadEventDone();
  EventReady();
  if (ControlMap2D* map = ControlMap2D::Existing()) map->CheckShowBtnEvent();
  if (eventType == CDNEvent::LAZYEVENT) DialogLoginRewardController::QueueIfDue();
}

void HalloweenEventButton::UpdateEventTime() {
  if (hm::UILabel* t = timeLabel.Get()) {
    t->SetColor(hm::Color{1, 0, 0, 1});
    t->SetText(HUtil::TimeToStringFull(0));
  }
}

void HalloweenEventButton::ShowPopupUnstableNetwork() {
  PopupController* queue = PopupController::Instance();
  if (!queue) return;
  using P = PopupController;
  // The message waits in the queue, so the lambda captures nothing from the button and can run
  // after it is destroyed. The texts are looked up when the box is shown, not when it is queued.
  queue->Push([](const P::Params&) {
    hm::LogInfo("ShowPopupUnstableNetwork");
    OkBox(HUtil::GetString(kTextTitle), HUtil::GetString(kTextNetwork));
  }, P::POPUP_NAME::DOWNLOAD_CDN_FAILED, P::POPUP_TYPE::MESSAGEBOX, P::DISPLAY_TYPE::WORLDMAP);
}

void HalloweenEventButton::OnClick() {
  // The two middle states swallow the click, so tapping again cannot start a second download or
  // open an event whose content is not prepared.
  switch (state) {
    case EventState::NeedDownload: DownloadEvent(); return;
    case EventState::Downloading:
    case EventState::DownloadDone: return;
    case EventState::Ready: break;
  }
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  ControlMap2D* map = ControlMap2D::Existing();
  if (eventType == CDNEvent::MONKEYEVENT) {
    GuiManager* gui = GuiManager::Existing();
    // Outside the mini events' time the click goes to the map's crossbow event instead of the gun
    // trial screen.
    if (!sys->lazyEventController().isValidMonkeyEventTime()) {
      if (map) map->OpenCrossBowEvent();
    } else if (EventGunTrial* screen = gui ? gui->eventGunTrial() : nullptr) {
      screen->ShowEvent();
    }
  } else if (map) {
    map->OpenHalloweenEvent();
  }
}

void HalloweenEventButton::InitFirstUpdate() {
  // Update handles no state until this flag is set, though a click is accepted before that.
  reqShowTimer = true;
  // The label keeps its place: the rotation it is given is the identity, not the all-zero one.
  if (eventType == CDNEvent::LAZYEVENT) {
    if (hm::UILabel* t = timeLabel.Get()) t->transform()->SetLocalRotation(hm::Quaternion::Identity());
  }
  isInit = true;
}

void HalloweenEventButton::Update() {
  if (!allowActive) return;
  if (!isInit) InitFirstUpdate();
  if (pulsing_) {
    pulseTime_ += hm::Time::deltaTime();
    // The scale swings between 0.94 and 1.06, about once every 1.26 seconds (2π / 5). At a pulse
    // time of 0.314 the sine is close to 1 and the scale close to 1.06.
    const float s = 1.0f + 0.06f * std::sin(pulseTime_ * 5.0f);
    transform()->SetLocalScale({s, s, 1});
  }
  if (!reqShowTimer) return;
  switch (state) {
    case EventState::Downloading: UpdateDownloadData(); break;
    case EventState::DownloadDone: UpdateDownloadDone(); break;
    case EventState::Ready: UpdateEventTime(); break;
    case EventState::NeedDownload: break;
  }
}

void EventButtonsGate::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "liveEvent", ctx, liveEvent);
  hm::ReadRef(props, "miniEvents", ctx, miniEvents);
}

void EventButtonsGate::Update() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const LazyEventController& core = sys->lazyEventController();
  for (const auto& [button, open] : {std::pair{liveEvent.Get(), core.isValidEventTime()},
                                     std::pair{miniEvents.Get(), core.isValidMonkeyEventTime()}}) {
    // An unset reference is skipped, and SetActive is called only when the wanted state differs,
    // not on every frame.
    if (button && button->activeSelf() != open) button->SetActive(open);
  }
}

void HalloweenEventButton::Register() {
  hm::ComponentRegistry::Register<HalloweenEventButton>("HalloweenEventButton");
  hm::ComponentRegistry::Register<EventButtonsGate>("EventButtonsGate");
  // Messages find these methods by the text, so renaming a method leaves the string as it is, and
  // changing the string breaks whoever sends it.
  hm::Messages<HalloweenEventButton>::On("OnClick", &HalloweenEventButton::OnClick);
  hm::Messages<HalloweenEventButton>::On("StopDownload", &HalloweenEventButton::StopDownload);
}

}  // namespace VIrizuzu
