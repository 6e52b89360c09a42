/*
 * Turns queued requests into one open pop-up at a time, driven frame by frame from Update. While
 * CurPopup is empty, the head of a queue goes to Take, whose routine OpenCurrent waits, checks for
 * obstacles, removes the entry and runs its callback. CurPopup then blocks the queues until Pop
 * clears it after a short pause, or until ReleaseIfNothingShown has seen nothing on screen for too
 * long. To judge that, OpenCurrent records the panels, the back-key top and the dialog before the
 * callback runs, and later frames compare against that record. An attempt that gives up leaves its
 * entry queued for another try.
 */
#include "game/shell/screens/PopupController.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiController.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellLink.h"

namespace VIrizuzu {

namespace {
constexpr double kPopDelay = 0.125;

hm::Ref<PopupController>& InstanceSlot() {
  static hm::Ref<PopupController> slot;
  return slot;
}

// Lower names first; a stable sort keeps equal names in the order they came.
void SortByName(std::vector<PopupController::PopupObject>& queue) {
  // The enum value is the priority: DAILYREWARD (10) goes ahead of LEVELUP (12) even when pushed
  // later.
  std::stable_sort(queue.begin(), queue.end(), [](const auto& a, const auto& b) {
    return PopupController::ComparePopupType(a, b) < 0;
  });
}

bool Under(const hm::SceneObject* o, const hm::SceneObject* root) {
  // The walk starts at the object's own transform, so root counts as being under itself; o must
  // not be null.
  for (const hm::Transform* t = o->transform(); t; t = t->parent()) {
    if (t->sceneObject() == root) return true;
  }
  return false;
}

// The objects of the UI panels up now.
std::vector<const hm::SceneObject*> ActivePanels() {
  std::vector<const hm::SceneObject*> out;
  const hm::World* world = hm::World::Current();
  if (!world) return out;
  // The enabled panels rather than a walk of the world: this runs every frame a popup is up.
  hm::UIPanel::ForEachEnabled([&](const hm::UIPanel& panel) {
    const hm::SceneObject* o = panel.sceneObject();
    if (panel.enabled() && o && o->world() == world && o->scene() && o->activeInHierarchy()) out.push_back(o);
  });
  return out;
}

// The region map's screen: coming up behind a popup (the way back from a battle enters it), it is
// not the popup's.
const hm::SceneObject* RegionScreen() {
  const GuiManager* gui = GuiManager::instance();
  const GuiController* region = gui ? gui->guiRegionMapController.Get() : nullptr;
  return region ? region->guiObject.Get() : nullptr;
}

bool OnRegionScreen(const hm::SceneObject* o) {
  const hm::SceneObject* region = RegionScreen();
  return o && region && Under(o, region);
}

bool PlaceOnScreen(PopupController::DISPLAY_TYPE place) {
  const HSystem* sys = HSystem::instance();
  if (!sys || sys->curSceneID != SceneID::Map || sys->gameCurState() != GameState::GAME_STATE_MAP) return false;
  // Whatever is not WORLDMAP is checked against the region state, so ANYWHERE must not be passed;
  // Update and MustGiveUp ask for the two map places only.
  const std::int32_t wanted = place == PopupController::DISPLAY_TYPE::WORLDMAP ? ShellLink::kMapStateNone
                                                                              : ShellLink::kMapStateRegion;
  return ShellLink::SubMapState() == wanted;
}
}  // namespace

HM_REGISTER_COMPONENT(PopupController)

int PopupController::ComparePopupType(const PopupObject& p1, const PopupObject& p2) {
  return static_cast<int>(p1.PopupName) - static_cast<int>(p2.PopupName);
}

PopupController* PopupController::Instance() { return InstanceSlot().Get(); }

void PopupController::OnEnable() {
  // The first controller enabled takes the slot, and a later one does not replace it while the
  // reference is set.
  if (!InstanceSlot()) InstanceSlot() = this;
}

std::vector<PopupController::PopupObject>* PopupController::QueueOf(DISPLAY_TYPE place) {
  switch (place) {
    case DISPLAY_TYPE::WORLDMAP: return &PopupList_WorldMap;
    case DISPLAY_TYPE::REGIONMAP: return &PopupList_RegionMap;
    case DISPLAY_TYPE::ANYWHERE: return &PopupList_AnyWhere;
  }
  return nullptr;
}

const std::vector<PopupController::PopupObject>* PopupController::QueueOf(DISPLAY_TYPE place) const {
  return const_cast<PopupController*>(this)->QueueOf(place);
}

void PopupController::Push(std::function<void(const Params&)> callPopup, POPUP_NAME popupName,
                           POPUP_TYPE popupType, DISPLAY_TYPE displayType, Params parameters, float delay) {
  std::vector<PopupObject>* queue = QueueOf(displayType);
  // A place outside the enum has no queue, and the request is dropped without a callback.
  if (!queue) return;
  queue->push_back({std::move(callPopup), popupName, popupType, displayType, std::move(parameters), delay});
  // Sorting can put the new entry ahead of one whose delay is already running, which is why
  // OpenCurrent reads the front again after its wait.
  if (displayType != DISPLAY_TYPE::ANYWHERE) SortByName(*queue);
}

// Sees waiting entries only: a popup still in its delay is found, but one whose callback has
// started has already left the queue.
bool PopupController::HavePopup(DISPLAY_TYPE displayType, POPUP_NAME popupName) const {
  const std::vector<PopupObject>* queue = QueueOf(displayType);
  return queue && std::any_of(queue->begin(), queue->end(),
                              [popupName](const PopupObject& p) { return p.PopupName == popupName; });
}

std::int32_t PopupController::GetTotalPopup() const {
  return static_cast<std::int32_t>(PopupList_WorldMap.size() + PopupList_RegionMap.size() +
                                   PopupList_AnyWhere.size());
}

void PopupController::Update() {
  // CurPopup is set from Take until the close or release, so it also keeps a second routine from
  // starting during the delay.
  if (CurPopup) {
    ReleaseIfNothingShown();
    return;
  }
  // A failed Take falls through, so a blocked or dropped anywhere entry does not cost the map
  // queues their turn in this frame.
  if (!PopupList_AnyWhere.empty() && Take(DISPLAY_TYPE::ANYWHERE)) return;
  if (!PopupList_WorldMap.empty() && PlaceOnScreen(DISPLAY_TYPE::WORLDMAP)) Take(DISPLAY_TYPE::WORLDMAP);
  if (!CurPopup && !PopupList_RegionMap.empty() && PlaceOnScreen(DISPLAY_TYPE::REGIONMAP)) {
    Take(DISPLAY_TYPE::REGIONMAP);
  }
}

bool PopupController::Take(DISPLAY_TYPE place) {
  std::vector<PopupObject>& queue = *QueueOf(place);
  if (queue.front().PopupName == POPUP_NAME::UNKNOWN) {
    // Never opened; in the first-in-first-out queue it would hold every entry behind it for ever.
    if (place == DISPLAY_TYPE::ANYWHERE) {
      hm::LogWarning("PopupController: dropped an UNKNOWN popup from the anywhere queue");
      queue.erase(queue.begin());
    }
    // UNKNOWN (40) has the highest value and sorts last in the map queues, so it gets to the front
    // only when no real popup is left there, and may stay.
    return false;
  }
  CurPopup = queue.front();
  // The entry stays in its queue for now; OpenCurrent erases it once the opening is certain.
  StartRoutine(OpenCurrent(place, queue.front().Delay));
  // The routine may already have given up and reset CurPopup by the time StartRoutine returns, so
  // the result is read from CurPopup and not assumed.
  return static_cast<bool>(CurPopup);
}

// Asked after the delay, when the screen may have changed since Update chose the entry. True keeps
// the entry at the front; a later Update takes it again and its delay runs anew.
bool PopupController::MustGiveUp(DISPLAY_TYPE place) const {
  ScreenNeighbours& n = ScreenNeighbours::Current();
  if (n.MapCountFrameClick() >= hm::Time::frameCount()) return true;
  if (n.TutorialShowsPopup()) return true;
  GuiManager* gui = GuiManager::instance();
  if (gui && gui->lockAllControl && gui->lockAllControl->activeInHierarchy()) return true;
  if (n.HighlightOrLootBoxOpeningActive()) return true;
  if (place != DISPLAY_TYPE::ANYWHERE) {
    // The player may have left the map during the wait, so the place is checked a second time;
    // anywhere popups skip these map conditions.
    if (!PlaceOnScreen(place) || n.RegionRequireWarningActive() || n.DailyMissionIntroShowing()) return true;
  }
  if (n.MapWaitsForPopupData() || n.MapOpensRateAppDialog()) return true;
  const HMessageBox* box = HMessageBox::instance();
  if (box && box->isMessageBoxShowing) return true;
  return n.LevelUpShowing() || n.NotEnoughDialogOpen();
}

hm::Routine PopupController::OpenCurrent(DISPLAY_TYPE place, float delay) {
  if (delay > 0.0f) co_await hm::WaitSeconds(delay);
  std::vector<PopupObject>& queue = *QueueOf(place);
  // Pushes during the wait may have put another entry in front.
  if (queue.empty() || queue.front().PopupName == POPUP_NAME::UNKNOWN) {
    CurPopup.reset();
    co_return;
  }
  // The front may now be a different entry from the one Take saw. It opens without serving its own
  // delay, as the wait already done was the earlier entry's.
  CurPopup = queue.front();
  if (MustGiveUp(place)) {
    CurPopup.reset();
    co_return;
  }
  ScreenNeighbours::Current().DelayInterstitialAds();
  // The callback runs from a local copy, because it may push new entries or reset CurPopup while
  // it is still executing.
  const PopupObject opening = *CurPopup;
  queue.erase(queue.begin());
  const GuiManager* gui = GuiManager::instance();
  // This state is set before the callback runs, so a Pop from inside the callback keeps its
  // popping_ flag, and panels raised by the callback count as new.
  backTopBefore_ = BackHWMine::lastBackActive();
  dialogBefore_ = gui ? gui->curDialogShow.Get() : nullptr;
  opened_ = true;
  popping_ = false;
  // Counting from the opening gives a popup that appears late the full kNothingShownSeconds to
  // show something.
  lastShownAt_ = hm::Time::unscaledTime();
  panelsBefore_ = ActivePanels();
  panelsShown_.clear();
  // Without the reset, stamps unchanged since the previous popup would skip the first walk
  // although panelsShown_ has just been emptied.
  panelsSeen_.reset();
  opening.Open();
}

PopupController::PanelsSeen PopupController::PanelsNow() {
  // The region screen is part of the key because OnRegionScreen filters by it: a change there can
  // alter the result even when the panel list stays the same.
  return {hm::UIPanel::ListStamp(), hm::SceneObject::ShapeStamp(), hm::World::Current(), RegionScreen()};
}

void PopupController::NotePanelsShown() {
  // Every frame a popup is up: while no panel came or went and no object moved in the hierarchy,
  // the walk would find the panels it found last time, all of them noted already.
  const PanelsSeen now = PanelsNow();
  if (panelsSeen_ && *panelsSeen_ == now) return;
  panelsSeen_ = now;
  for (const hm::SceneObject* o : ActivePanels()) {
    if (OnRegionScreen(o)) continue;
    // panelsBefore_ holds raw pointers that are only compared, never followed; panelsShown_ holds
    // Refs because SomethingShown looks at the objects in later frames.
    const bool known = std::find(panelsBefore_.begin(), panelsBefore_.end(), o) != panelsBefore_.end() ||
                       std::any_of(panelsShown_.begin(), panelsShown_.end(),
                                   [o](const hm::Ref<hm::SceneObject>& r) { return r.Get() == o; });
    if (!known) panelsShown_.emplace_back(const_cast<hm::SceneObject*>(o));
  }
}

bool PopupController::SomethingShown() const {
  for (const hm::Ref<hm::SceneObject>& panel : panelsShown_) {
    if (const hm::SceneObject* o = panel.Get(); o && o->activeInHierarchy()) return true;
  }
  const HMessageBox* box = HMessageBox::instance();
  if (box && box->isMessageBoxShowing) return true;
  const hm::SceneObject* top = BackHWMine::lastBackActive();
  // A back-key entry or dialog that was there before the opening proves nothing about this popup,
  // so only a different one counts.
  if (top && top != backTopBefore_ && !OnRegionScreen(top)) return true;
  const GuiManager* gui = GuiManager::instance();
  if (gui) {
    const hm::SceneObject* dialog = gui->curDialogShow.Get();
    if (dialog && dialog != dialogBefore_ && dialog->activeInHierarchy() && !OnRegionScreen(dialog)) return true;
    if (gui->HighlightShowing()) return true;
  }
  const ScreenNeighbours& n = ScreenNeighbours::Current();
  return n.LevelUpShowing() || n.NotEnoughDialogOpen() || n.DailyMissionIntroShowing() ||
         n.HighlightOrLootBoxOpeningActive();
}

void PopupController::ReleaseIfNothingShown() {
  // opened_ is false while the delay runs and popping_ is true after Pop; in both phases CurPopup
  // is set with nothing to show, and the timeout must not fire.
  if (!opened_ || popping_) return;
  NotePanelsShown();
  const float now = hm::Time::unscaledTime();
  if (SomethingShown()) {
    lastShownAt_ = now;
    return;
  }
  // Unscaled time keeps counting when game time is slowed or stopped. Last shown at 10.0, the
  // popup still holds the queue at 10.9 and is released at 11.0.
  if (now - lastShownAt_ < kNothingShownSeconds) return;
  hm::LogWarning("PopupController: pop-up " + std::to_string(static_cast<int>(CurPopup->PopupName)) +
                 " shows nothing and did not report its closing; the queue moves on");
  opened_ = false;
  CurPopup.reset();
}

hm::Routine PopupController::ClearAfterPop() {
  // CurPopup stays set through this pause, so Update opens no further popup for an eighth of a
  // second after the close.
  co_await hm::WaitSeconds(kPopDelay);
  CurPopup.reset();
  opened_ = popping_ = false;
}

void PopupController::Pop() {
  popping_ = true;
  StartRoutine(ClearAfterPop());
}

}  // namespace VIrizuzu
