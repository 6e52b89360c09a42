/*
 * Keeps a world-map badge in step with the profile; the parent object's name picks both the text
 * and the events that can change it. Start leads to RegisterListener, which binds
 * DetectNotificationShow to those events and runs it once, so the label is right before the first
 * event. DetectNotificationShow takes its text from TextFor and, for boost buttons, also shows or
 * hides the whole button. Update has lasting work only on the store's badge, where it ends the
 * boost sale when its time is up.
 */
#include "game/map/ControlMap2DNotice.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "game/framework/HDefine.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/MapBadges.h"
#include "game/map/MapScreens.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

// Doubles as the test for a boost button: RegisterListener and DetectNotificationShow both treat
// nullopt as "not a boost".
std::optional<BoostItems> BoostOf(const std::string& button) {
  if (button == "InfiniteBullets") return BoostItems::NoLimitBullet;
  if (button == "NoReload") return BoostItems::NeverReload;
  if (button == "Unbreakable") return BoostItems::NeverRepair;
  if (button == "DoubleCash") return BoostItems::DoubleGold;
  return std::nullopt;
}

// A boost with no inventory entry counts as not held.
bool HoldsNoReload(const HSystem& sys) {
  const std::int32_t* held = sys.userData.inventoryBoostItem.find(static_cast<std::int32_t>(BoostItems::NeverReload));
  return held && *held > 0;
}

}  // namespace

std::optional<std::string> ControlMap2DNotice::TextFor(const HSystem& sys, const std::string& button) {
  if (button == "BtnNotification" || button == "5btnAddFriend" || button == "A_DailyReward") return "";
  if (button == "B_Achievement") {
    const auto count = AchievementsToClaim(sys);
    if (!count) return std::nullopt;
    return CountText(*count);
  }
  const MapScreens& screens = MapScreens::Current();
  if (button == "Quest") {
    // "New" hides the count, but only from this level on; below it the count shows even while the
    // flag is set.
    if (sys.userData.dailyQuestNewFeature && sys.level() >= HDefine::MAX_DAILY_MISSION_SHOW) return "New";
    // Event quests join the sum only while the live event is ready: 2 quests and 3 event quests
    // give "5", or "2" without the event.
    return CountText(QuestsToHandIn(sys) + (screens.LiveEventReady() ? screens.EventQuestsToClaim() : 0));
  }
  if (button == "D_Weapon") {
    const std::int32_t gun = sys.idGunSale();
    // A sale on a gun the player already owns is passed over, and the upgrade check below decides
    // the mark.
    if (gun != 0 && !sys.CheckHaveGun(gun)) return "Sale";
    return sys.CheckUpgradesArrived() != -1 ? "!" : "";
  }
  if (button == "C_Store") {
    // No boost sale is -1 here, whereas no gun sale is 0. A held NoReload boost suppresses "Sale"
    // and lets the promo pack decide.
    if (sys.idBoostSale() != -1 && !HoldsNoReload(sys)) return "Sale";
    return sys.userData.curPromo() >= 0 && showNotiForPromoPack ? "!" : "";
  }
  if (const auto boost = BoostOf(button)) {
    const std::int32_t left = sys.GetTimeOfTrialBoost(*boost);
    return left >= 1 ? std::to_string(left) : "";
  }
  if (button == "Halloween") return "";  // the live event's rewards come with the live events
  return std::nullopt;
}

std::string ControlMap2DNotice::ButtonName() const {
  const hm::Transform* parent = transform()->parent();
  return parent ? parent->sceneObject()->name() : std::string();
}

void ControlMap2DNotice::Unsubscribe() {
  if (!listening_ || !HSystem::IsInstanceValid()) return;
  HSystem* sys = HSystem::Existing();
  // This list has to cover each event RegisterListener can bind. The callbacks capture `this`, so
  // one left bound would outlive the badge.
  for (ProfileEvent* event :
       {&sys->ActivityNotifications, &sys->NewFriendNotifications, &sys->DoneToLoadGameData, &sys->AchievementComplete,
        &sys->QuestComplete, &sys->UnlockDailyQuest, &sys->ResetDailyQuest, &sys->idGunSaleChange,
        &sys->GunUpgradesArrived, &sys->idBoostSaleChange, &sys->CheckPromoNotification,
        &sys->InventoryBoostItemChange, &sys->LazyEventTokensChange}) {
    event->UnsubscribeAll(this);
  }
  listening_ = false;
}

void ControlMap2DNotice::RegisterListener() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // Drops earlier bindings first, so a repeated call does not make one event refresh the badge
  // twice.
  Unsubscribe();
  const std::string button = ButtonName();
  std::vector<ProfileEvent*> events;
  if (button == "BtnNotification") events = {&sys->ActivityNotifications};
  else if (button == "5btnAddFriend") events = {&sys->NewFriendNotifications};
  else if (button == "B_Achievement") events = {&sys->AchievementComplete};
  else if (button == "Quest") events = {&sys->QuestComplete, &sys->UnlockDailyQuest, &sys->ResetDailyQuest};
  else if (button == "D_Weapon") events = {&sys->idGunSaleChange, &sys->GunUpgradesArrived};
  else if (button == "C_Store") events = {&sys->idBoostSaleChange, &sys->CheckPromoNotification};
  else if (BoostOf(button)) events = {&sys->InventoryBoostItemChange};
  else if (button == "Halloween") events = {&sys->LazyEventTokensChange};
  // A button with events of its own also refreshes when the game data has loaded; a button with
  // none binds nothing and gets just the one refresh below.
  if (!events.empty() && button != "A_DailyReward") events.push_back(&sys->DoneToLoadGameData);
  for (ProfileEvent* event : events) event->Subscribe(this, [this] { DetectNotificationShow(); });
  listening_ = true;
  DetectNotificationShow();
}

void ControlMap2DNotice::DetectNotificationShow() {
  const HSystem* sys = HSystem::Existing();
  hm::UILabel* label = sceneObject()->GetComponent<hm::UILabel>();
  hm::Transform* parent = transform()->parent();
  if (!sys || !label || !parent) return;
  const std::string button = ButtonName();
  const std::optional<std::string> text = TextFor(*sys, button);
  if (!text) return;
  // Only "Sale" wakes an inactive store badge; "!" sets the text and leaves the object as it is.
  if (button == "C_Store" && *text == "Sale" && !sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  label->SetText(*text);
  if (BoostOf(button)) {
    // The parent is the button itself, so a boost with nothing left disappears whole. The
    // subscriptions last until OnDestroy, so a later inventory event can bring it back.
    if (parent->sceneObject()->activeSelf() != !text->empty()) parent->sceneObject()->SetActive(!text->empty());
    if (hm::UIGrid* g = grid.Get()) g->Reposition();
  }
}

// The boost sale ends on the frame after its last second.
void ControlMap2DNotice::Update() {
  // The button is the badge's for good once it starts (its listeners are bound by that name too):
  // a badge on any other button than the store's has no frame work and leaves the frame loop.
  if (!storeBadge_) {
    if (ButtonName() != "C_Store") {
      hm::Component::Update();
      return;
    }
    storeBadge_ = true;
  }
  HSystem* sys = HSystem::Existing();
  if (!sys || sys->idBoostSale() == -1) return;
  // With the end at 1000, second 999 leaves 1 and the sale stays; second 1000 leaves 0 and it
  // ends.
  const auto left = static_cast<std::int32_t>(sys->userData.timeSaleBoostEnd - HUtil::GetNumberOfSecondsFromMilestone());
  if (left < 1) sys->idBoostSale(-1);
}

void ControlMap2DNotice::OnDestroy() { Unsubscribe(); }

void ControlMap2DNotice::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "grid", ctx, grid);
}

void ControlMap2DNotice::Register() { hm::ComponentRegistry::Register<ControlMap2DNotice>("ControlMap2DNotice"); }

}  // namespace VIrizuzu
