/*
 * Runs one point of the world map, whose handler name and mission type decide its badge, its timer
 * and the sound of a tap. SetUp stores both and then calls RegisterListener, which binds the
 * matching profile events to DetectNotificationShow; that writes the badge and sets the pulse.
 * Update sends shop and timed battle points to their timers and takes other points out of the
 * frame loop. A pulse asked for before Start is kept in pulsing_ and applied there.
 */
#include "game/map/ControlPointMap2D.h"

#include <cstring>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/EntryScreens.h"
#include "game/map/entry/ControlMission.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/framework/HDefine.h"
#include "game/config/util/HUtilAssets.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapBadges.h"
#include "game/map/MapZoom.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ScreenNeighbours.h"

namespace VIrizuzu {

namespace {

constexpr hm::Color32 kSaleGreen{0, 205, 0, 255};
constexpr hm::Color32 kSaleEndedOrange{245, 179, 39, 255};

// Matches anywhere in the name, so a longer handler name that contains "Battle" also passes,
// unlike the exact comparisons used for badges and timers.
bool Names(const std::string& funcName, std::string_view what) { return funcName.find(what) != std::string::npos; }

constexpr std::string_view kShopPoint = "Shop";
constexpr std::string_view kBattlePoint = "Battle";

}  // namespace

void ControlPointMap2D::SetUp(const Setup& setup) {
  // Name and type go in before anything else, because HasFrameWork and RegisterListener both read
  // them.
  funcName_ = setup.funcName;
  missiontype_ = setup.type;
  if (framesStopped_.on && HasFrameWork()) {
    hm::LogError("world map point: set up as " + funcName_ + " after its frames stopped; its timer stays still");
  }
  idMark = setup.idMark;
  scriptToInvoke = hm::Ref<hm::Component>(setup.scriptToInvoke);
  // An empty icon name keeps the template's sprite, while the caption is replaced even by an empty
  // name.
  if (hm::UISprite* sprite = pic.Get(); sprite && !setup.iconName.empty()) sprite->SetSpriteName(setup.iconName);
  if (hm::UILabel* caption = text.Get()) caption->SetText(setup.nameMap);
  RegisterListener();
}

void ControlPointMap2D::Unsubscribe() {
  if (!listening_ || !HSystem::IsInstanceValid()) return;
  HSystem* sys = HSystem::Existing();
  // Must list each event RegisterListener can bind, as UnsubscribeAll is called on these alone.
  for (ProfileEvent* event : {&sys->AchievementComplete, &sys->FirstEndlessMission, &sys->FirstChallengeMission,
                              &sys->QuestComplete, &sys->UnlockDailyQuest, &sys->idGunSaleChange}) {
    event->UnsubscribeAll(this);
  }
  listening_ = false;
}

void ControlPointMap2D::RegisterListener() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  Unsubscribe();
  const auto on = [this](ProfileEvent& event) { event.Subscribe(this, [this] { DetectNotificationShow(); }); };
  if (funcName_ == "Achievement") on(sys->AchievementComplete);
  // Bound only while the first-time flag is set: PointBadge needs the same flag for "New", so
  // without it the event could not change the badge.
  if (funcName_ == "Battle" && missiontype_ == MissionType::Endless && sys->userData.FirstTimeEndlessMission) {
    on(sys->FirstEndlessMission);
  }
  if (funcName_ == "Challenge" && sys->userData.FirstTimeChallengeMission) on(sys->FirstChallengeMission);
  if (funcName_ == "Quest") {
    on(sys->QuestComplete);
    on(sys->UnlockDailyQuest);
  }
  if (funcName_ == "Shop") on(sys->idGunSaleChange);
  listening_ = true;
  DetectNotificationShow();
}

void ControlPointMap2D::DetectNotificationShow() {
  const HSystem* sys = HSystem::Existing();
  hm::UILabel* badge = numR.Get();
  if (!sys || !badge) return;
  // Cleared before the lookup, so a nullopt from PointBadge leaves the badge blank and the pulse
  // as it was.
  badge->SetText("");
  const std::optional<std::string> shown = PointBadge(*sys, funcName_, missiontype_);
  if (!shown) return;
  badge->SetText(*shown);
  // The pulse stops only when the badge is empty and the level has reached the limit. Below that
  // level a point pulses even with no text.
  Pulse(!(shown->empty() && sys->level() >= HDefine::MAX_DAILY_MISSION_SHOW));
}

// Asked every frame of an ended sale: only a pulse still running, or a tween set going since, is
// stopped again.
void ControlPointMap2D::StillPulse() {
  hm::SceneObject* pulse = tween1.Get();
  const hm::ScaleTween* tween = pulse ? pulseTween_.Of(*pulse) : nullptr;
  if (pulsing_ || (tween && tween->enabled())) Pulse(false);
}

void ControlPointMap2D::Pulse(bool on) {
  pulsing_ = on;
  hm::SceneObject* pulse = tween1.Get();
  hm::ScaleTween* tween = pulse ? pulseTween_.Of(*pulse) : nullptr;
  if (!tween) return;
  // Before its start the point only notes it (its tween, too, began with the frame after); a
  // stilled tween stays still.
  if (!started_.on) {
    if (!on) tween->SetEnabled(false);
    return;
  }
  // The point's own map, shown or hidden, steps its pulse; a point away from any map runs its tween.
  if (auto* map = sceneObject()->GetComponentInParent<ControlMap2D>(true)) {
    map->pointPulse().Follow(*tween, on);
  } else {
    tween->SetEnabled(on);
  }
}

// ---- input ----

void ControlPointMap2D::OnClick() {
  const bool battle = Names(funcName_, "Battle");
  if (battle) {
    // Stored before the message goes out, so the receiver already finds this point's mission type
    // in HSystem.
    if (HSystem* sys = HSystem::Existing()) sys->missiontype = missiontype_;
  }
  // The handler name is itself the message name, with the mark as its argument. With no receiver
  // the tap still plays its sound.
  if (hm::Component* receiver = scriptToInvoke.Get()) hm::SendMessageTo(receiver, funcName_, idMark);
  ScreenNeighbours::Current().PlayAudio2D(HUtil::GetPathEffByID(battle ? kSoundBattle : kSoundOther));
}

// ---- per frame ----

void ControlPointMap2D::Start() {
  ActiveWaitingObj(false);
  // Has to be on before the Pulse call, which otherwise would only note the request and return.
  started_.on = true;
  // The template's pulse runs until the point's badge says otherwise.
  Pulse(pulsing_);
}

// Only the shop and the timed battle points keep a timer.
bool ControlPointMap2D::HasFrameWork() const {
  return funcName_ == kShopPoint ||
         (funcName_ == kBattlePoint && (missiontype_ == MissionType::Trial || missiontype_ == MissionType::Endless ||
                                        missiontype_ == MissionType::Sniper));
}

void ControlPointMap2D::Update() {
  // The kind is set once, before the point's first frame: a point with nothing to time leaves the
  // frame loop for good.
  if (!HasFrameWork()) {
    // Remembered so that SetUp can report a point that becomes a timed kind too late.
    framesStopped_.on = true;
    hm::Component::Update();
    return;
  }
  if (funcName_ == kShopPoint) {
    UpdateSaleGunRemainTime();
  } else if (funcName_ == kBattlePoint) {
    if (missiontype_ == MissionType::Trial) {
      UpdateTrialMissionRemainTime();
    } else if (missiontype_ == MissionType::Endless || missiontype_ == MissionType::Sniper) {
      UpdateDownloadingMissionStatus();
    }
  }
}

void ControlPointMap2D::UpdateSaleGunRemainTime() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const std::int32_t gun = sys->idGunSale();
  // The clock is read only while a sale runs on a gun the player lacks.
  if (gun != 0 && !sys->CheckHaveGun(gun)) {
    // With the end at 1000, second 1000 leaves 0 and still shows the timer; second 1001 leaves -1
    // and falls through to the end of the sale.
    const auto left = static_cast<std::int32_t>(sys->userData.timeSaleEnd - HUtil::GetNumberOfSecondsFromMilestone());
    if (left >= 0) {
      SetText(SaleLeftText(left), kSaleGreen);
      return;
    }
  }
  // Reached with no sale, with a sale that ran out, or with a sale gun the player now owns. The
  // text check avoids rewriting an empty badge each frame.
  if (hm::UILabel* badge = numR.Get(); badge && !badge->text().empty()) badge->SetText("");
  StillPulse();
  // Clears the sale for the gun-owned case too, so buying the gun closes its sale.
  if (gun != 0) sys->idGunSale(0);
  SetText(saleEndedText_.Get(), kSaleEndedOrange);
}

const std::string& ControlPointMap2D::SaleLeftText(std::int32_t seconds) {
  // Formats once per second of sale instead of once per frame. The held value starts at -1, which
  // the caller never passes, so the first call always formats.
  if (seconds != saleLeftSeconds_) {
    saleLeftSeconds_ = seconds;
    // Widened before the multiplication, so the tick count is worked out in 64 bits.
    saleLeftText_ = HUtil::TimeToString(static_cast<std::int64_t>(seconds) * hm::kTicksPerSecond);
  }
  return saleLeftText_;
}

std::string ControlPointMap2D::TrialRemain(int hour, int minute, int second) {
  // Counts down to 23:59:59, so no field needs to borrow from the next: 21:15:40 gives "2 : 44 :
  // 19".
  return std::to_string(23 - hour) + " : " + std::to_string(59 - minute) + " : " + std::to_string(59 - second);
}

void ControlPointMap2D::UpdateTrialMissionRemainTime() {
  const hm::DateParts now = hm::Clock::LocalNow();
  if (hm::UILabel* label = text.Get()) label->SetText(TrialRemain(now.hour, now.minute, now.second));
  if (now.hour != 23 || now.minute != 59 || now.second != 59) return;
  // Without a battle entry there is no train to remove, but the point is still hidden.
  if (BattleEntry* entry = BattleEntry::Existing()) entry->trains().RemoveGunTrialMission();
  sceneObject()->SetActive(false);
}

void ControlPointMap2D::UpdateDownloadingMissionStatus() {
  if (!isWaitingObjActive) return;
  BattleEntry* entry = BattleEntry::Existing();
  // A missing entry counts as not downloading, so the waiting mark is taken down rather than left
  // spinning.
  const bool downloading = entry && entry->mission().isSceneDownloading;
  if (!downloading) ActiveWaitingObj(false);
}

void ControlPointMap2D::ActiveWaitingObj(bool reqActive) {
  // The flag below is set even for a point without a mark.
  if (hm::SceneObject* mark = WaitingObj.Get()) {
    auto* spin = mark->GetComponent<hm::RotationTween>();
    if (reqActive) {
      mark->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
      // An existing spin is reused, so repeated calls do not stack tweens on the mark.
      if (!spin) spin = mark->AddComponent<hm::RotationTween>();
      spin->duration = 1.5f;
      spin->ignoreTimeScale = true;
      spin->from = {0.0f, -180.0f, 0.0f};
      // One full turn about z, from 0 to 360, so each loop ends at the angle where the next
      // begins.
      spin->to = {0.0f, -180.0f, 360.0f};
      spin->style = hm::TweenStyle::Loop;
      spin->PlayForward();
    } else {
      if (spin) hm::Destroy(spin);
      // Hidden by zero scale with the object left active; showing it again restores the scale and
      // adds a new spin.
      mark->transform()->SetLocalScale(hm::Vector3::Zero());
    }
  }
  isWaitingObjActive = reqActive;
}

void ControlPointMap2D::SetText(const std::string& value, hm::Color32 colour) {
  hm::UILabel* label = text.Get();
  if (!label) return;
  // Compared here: the label takes its text by value, and the same text each frame was a copy.
  if (label->text() != value) label->SetText(value);
  const hm::Color c = colour.ToColor();
  const hm::Color was = label->color();
  // Only an exact byte match skips the set, which spares the label a colour change on each frame
  // of the timer.
  if (std::memcmp(&was, &c, sizeof c) != 0) label->SetColor(c);
}

void ControlPointMap2D::OnPress(bool pressed) {
  // A point with no map view ignores presses and drags.
  if (MapView* view = MapView::For(*this)) view->OnPress(pressed);
}

void ControlPointMap2D::OnDrag(hm::Vector2 delta) {
  if (MapView* view = MapView::For(*this)) view->OnDrag(delta);
}

void ControlPointMap2D::OnDestroy() { Unsubscribe(); }

void ControlPointMap2D::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // Absent keys keep the current values. The mission type is not read here, so a "Battle" point
  // stays Normal, with no timer, until SetUp gives it one.
  funcName_ = props.value("funcName", funcName_);
  idMark = props.value("idMark", idMark);
  hm::ReadRef(props, "text", ctx, text);
  hm::ReadRef(props, "numR", ctx, numR);
  hm::ReadRef(props, "pic", ctx, pic);
  hm::ReadRef(props, "tween1", ctx, tween1);
  hm::ReadRef(props, "WaitingObj", ctx, WaitingObj);
}

void ControlPointMap2D::Register() {
  hm::ComponentRegistry::Register<ControlPointMap2D>("ControlPointMap2D");
  hm::Messages<ControlPointMap2D>::On("OnClick", &ControlPointMap2D::OnClick);
  hm::Messages<ControlPointMap2D>::On("OnPress", &ControlPointMap2D::OnPress);
  hm::Messages<ControlPointMap2D>::On("OnDrag", &ControlPointMap2D::OnDrag);
}

}  // namespace VIrizuzu
