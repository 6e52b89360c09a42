// The region map's mission panel: the selected mission's number, energy, description, rewards and
// gun requirements, the mission arrows, and the item and drone slots.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/battle/lootbox/EventReward.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

// Fills the mission panel for one mission and keeps its item and drone slots current.
// FillMissionPanel first puts each part into a default state, lets the mission kind override it,
// then hands over to FillRewards and UpdateRequirement. Reward cells are destroyed and rebuilt on
// each fill and appear only at the end of the frame, while requirement cells are pooled and
// reused. UpdateRequirement reads the map's current selection, not the values FillMissionPanel was
// given, so the selection has to be in place before the panel is filled.
constexpr std::int32_t kTextFarm = 5734;
constexpr std::int32_t kRewardCash = 0, kRewardGold = 1, kRewardExp = 20, kRewardMedal = 500;
// Both the distance between neighbouring requirement cells and the width each one adds to the
// scroll collider, so cells and collider stay in step.
constexpr float kRequireStep = 90.0f;
constexpr float kRequireMinWidth = 340.0f;
constexpr float kRequireCentre = 130.0f;
const hm::Color kOrange{1.0f, 0.49803922f, 0.0f, 1.0f};
const hm::Color kAmount{0.98039216f, 0.98039216f, 0.98039216f, 1.0f};

// Accepts null, and calls SetActive only on a real change, so an object already in the wanted
// state is left alone.
void SetShown(hm::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Switches the object above the component, so whatever else sits under that parent appears and
// disappears with it.
void ShowParent(hm::Component* c, bool shown) {
  hm::Transform* parent = c ? c->transform()->parent() : nullptr;
  if (parent) SetShown(parent->sceneObject(), shown);
}

// Gives null both when the child is missing and when it lacks the component, so callers need just
// one check.
template <class T>
T* Child(hm::SceneObject& cell, std::string_view name) {
  hm::Transform* t = cell.transform()->Find(name);
  return t ? t->sceneObject()->GetComponent<T>() : nullptr;
}

// A finished tween rests at its end value, so it is reset before playing; otherwise a second
// mission change would show no animation.
void RestartTweens(hm::SceneObject* o) {
  if (!o) return;
  for (hm::PropertyTween* tween : hm::PropertyTween::InGroup(*o, 0)) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// The icon and the amount are filled independently, so a cell lacking one still gets the other. A
// reward type outside the switch leaves the cell as the template made it.
void FillReward(hm::SceneObject& cell, const EventReward& reward) {
  hm::UISprite* icon = Child<hm::UISprite>(cell, "Icon");
  hm::UILabel* amount = Child<hm::UILabel>(cell, "Amount");
  const auto picture = [icon](const char* sprite, float scale) {
    if (!icon) return;
    icon->sceneObject()->SetActive(true);
    icon->SetSpriteName(sprite);
    // Comes after the sprite name, because the size is taken from the sprite now set; the scale
    // below then shrinks that size.
    icon->MakePixelPerfect();
    icon->transform()->SetLocalScale({scale, scale, 1});
  };
  const auto number = [amount](const std::string& text, hm::Color color, hm::Vector3 at) {
    if (!amount) return;
    amount->SetText(text);
    amount->SetColor(color);
    amount->transform()->SetLocalPosition(at);
  };
  const std::string formatted = HUtil::GetStringFormatNum(reward.number);
  switch (reward.type) {
    case kRewardCash: picture("Icon_Money1", 0.4f); number(formatted, kAmount, {}); break;
    case kRewardGold: picture("Icon_Gold1", 0.5f); number(formatted, kAmount, {}); break;
    case kRewardMedal: picture("Icon_Medal0", 0.5f); number(formatted, kAmount, {}); break;
    case kRewardExp:
      // Experience is a number alone: no empty picture beside it.
      if (icon) icon->sceneObject()->SetActive(false);
      number(formatted + " XP", kOrange, {-30, 0, 0});
      break;
    default: break;
  }
}

// A requirement cell drawn from its model.
void DrawRequireCell(hm::SceneObject& cell, const BattleRequireCell& item) {
  if (hm::UISprite* icon = Child<hm::UISprite>(cell, "icon")) icon->SetSpriteName(item.icon);
  if (hm::UISprite* status = Child<hm::UISprite>(cell, "status")) status->SetSpriteName(item.status);
  if (hm::UILabel* value = Child<hm::UILabel>(cell, "value")) value->SetText(item.lbvalue);
}

}  // namespace

// Highest type number first: medals (500), experience (20), gold (1), cash (0). The stable sort
// keeps rewards of equal type in the order the region gave them.
void RegionMap::SortRewards(std::vector<EventReward>& rewards) {
  std::stable_sort(rewards.begin(), rewards.end(), [](const EventReward& a, const EventReward& b) { return a.type > b.type; });
}

// Returns the collider's centre and width. Three cells need 270, under the minimum, so the result
// is centre 130, width 340. Five cells need 450, giving centre (450 - 340) / 2 + 130 = 185. The
// left edge is at -40 in both cases (130 - 170 and 185 - 225), so the collider grows only to the
// right, where cells are added.
std::pair<float, float> RegionMap::RequireColliderFor(std::size_t count) {
  const float w = static_cast<float>(count) * kRequireStep;
  const float centre = w > kRequireMinWidth ? (w - kRequireMinWidth) * 0.5f + kRequireCentre : kRequireCentre;
  return {centre, std::max(w, kRequireMinWidth)};
}

void RegionMap::FillMissionPanel(RegionMissionType kind, std::int32_t missionId) {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  Region& region = sys->regionManager().curRegion;
  const bool online = kind == RegionMissionType::WorldOps || kind == RegionMissionType::PvP;
  // The day's trial used up: no row any more, only the complete panel.
  const bool trialUsed = kind == RegionMissionType::Trial && sys->userData.HaveTrialMissionInDay == 1 &&
                         sys->userData.MissionTrialId == 0;
  // World ops, PvP and a used-up trial count as having a row without asking the table; other kinds
  // need a battle id of at least 1.
  const bool hasRow = online || trialUsed || region.GetBattleId(missionId, kind) >= 1;
  SetShown(contentInfo.Get(), true);
  SetShown(contentPVPInfo.Get(), false);
  SetShown(infoPanel.Get(), hasRow);
  SetShown(startBtn.Get(), hasRow);
  SetShown(completepanel.Get(), false);
  SetShown(missionCompleteObj.Get(), false);
  // Undoes the Trial case below, which hides this parent; without it the requirements would stay
  // hidden for the next mission of another kind.
  ShowParent(requiredScrollview.Get(), true);
  if (!hasRow) {
    // A saved counter past the table: nothing to show or start.
    hm::LogError("region map: mission " + std::to_string(missionId) + " of kind " +
                 std::to_string(static_cast<int>(kind)) + " has no row in region " + std::to_string(region.RegionId()) +
                 "; no panel");
    return;
  }
  hm::UILabel* number = missionNumber.Get();
  const auto arrows = [this](bool shown) {
    if (btnLeft) SetShown(btnLeft->sceneObject(), shown);
    if (btnRight) SetShown(btnRight->sceneObject(), shown);
  };
  switch (kind) {
    case RegionMissionType::Main:
    case RegionMissionType::Special:
      arrows(true);
      if (number) {
        number->SetText(HUtil::GetString(std::string_view("Mission"), false) + " " + std::to_string(missionId) + "/" +
                        std::to_string(GetMaxMissionIdOnCurRegion(kind)));
      }
      // Strictly below the counter: with a counter of 5, mission 4 carries the completed mark and
      // mission 5 does not.
      SetShown(missionCompleteObj.Get(), missionId < region.GetCurPassedMission(kind));
      break;
    case RegionMissionType::Farm:
      arrows(false);
      // Shows the region's own farm counter; the missionId argument plays no part in this text.
      if (number) number->SetText(HUtil::GetString(kTextFarm) + " " + std::to_string(region.storeData().curfarmmission));
      break;
    case RegionMissionType::Trial:
      arrows(false);
      ShowParent(requiredScrollview.Get(), false);
      if (number) number->SetText("DAILY MISSION");
      if (hm::UILabel* type = lbMissionType.Get()) type->SetText("DAILY MISSION");
      // Leaves before energy, description and rewards are filled, since the panel that would show
      // them is hidden here.
      if (trialUsed) {
        SetShown(infoPanel.Get(), false);
        SetShown(startBtn.Get(), false);
        SetShown(completepanel.Get(), true);
        return;
      }
      break;
    default:
      break;
  }
  if (number) RestartTweens(number->sceneObject());
  if (hm::UILabel* energy = missionAP.Get()) energy->SetText(std::to_string(region.GetMissionEnergy(missionId, kind)));
  if (hm::UILabel* text = missionDescription.Get()) text->SetText(region.GetMissionDes(missionId, kind));
  testMissionType = kind;
  if (hm::UILabel* done = missionCompleteText.Get()) {
    std::string caption = HUtil::GetString(std::string_view("Completed"), false);
    // toupper is undefined for negative values, so each byte goes in as unsigned char. It works
    // byte by byte, not on whole multi-byte characters.
    std::transform(caption.begin(), caption.end(), caption.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    done->SetText(caption);
    done->SetColor({0, 1, 0, 1});
  }
  FillRewards(kind, missionId);
  // Takes no arguments and asks the map for its selected mission, so that selection must already
  // match kind and missionId.
  UpdateRequirement();
}

// Rebuilds the reward cells from the template while the list is hidden. Without a list or template
// nothing changes; without HSystem the old cells are still cleared and the list comes back empty.
void RegionMap::FillRewards(RegionMissionType kind, std::int32_t missionId) {
  hm::SceneObject* list = rewardList.Get();
  hm::SceneObject* source = tempRewardItem.Get();
  if (!list || !source) return;
  SetShown(list, false);
  // A copy of the child list, because destroying a child changes the list it would otherwise be
  // walking.
  const std::vector<hm::Transform*> old = list->transform()->children();
  // Destroyed at once, so that the grid's Reposition below does not reserve places for the old
  // cells.
  for (hm::Transform* child : old) world()->DestroyImmediate(child->sceneObject());
  HSystem* sys = HSystem::instance();
  std::vector<EventReward> rewards = sys ? sys->regionManager().curRegion.GetRewards(missionId, kind) : std::vector<EventReward>{};
  SortRewards(rewards);
  for (const EventReward& reward : rewards) {
    hm::SceneObject* cell = world()->Instantiate(*source, list->transform());
    cell->SetActive(true);
    cell->transform()->SetLocalScale(hm::Vector3::One());
    FillReward(*cell, reward);
  }
  if (hm::UIGrid* grid = list->GetComponent<hm::UIGrid>()) grid->Reposition();
  StartRoutine(ShowRewardList());
}

// Waits for the end of the frame, so the list is switched on only after the new cells have been
// filled and placed.
hm::Routine RegionMap::ShowRewardList() {
  co_await hm::EndOfFrame{};
  SetShown(rewardList.Get(), true);
}

// Keeps battleRequireItems and requireCells the same length, with index i meaning the same cell in
// both. The pool only grows: going from four requirements to two hides cells 2 and 3 and keeps
// them for later.
void RegionMap::UpdateRequirement() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  std::vector<BattleRequirement> list =
      sys->regionManager().curRegion.GetRequirement(GetCurMissionId(), GetCurMissionType(), -1);
  BattleRequireWarning::SortRequirements(list);
  hm::SceneObject* parent = requiredList.Get();
  hm::SceneObject* source = tempRequiredItem.Get();
  while (battleRequireItems.size() < list.size()) {
    battleRequireItems.emplace_back();
    hm::SceneObject* cell = parent && source ? world()->Instantiate(*source, parent->transform()) : nullptr;
    // A null cell is stored too when the parent or template is missing, so the two lists stay
    // aligned; the loop below still updates the model and skips the drawing.
    requireCells.emplace_back(cell);
  }
  for (std::size_t i = 0; i < battleRequireItems.size(); ++i) {
    BattleRequireCell& item = battleRequireItems[i];
    hm::SceneObject* cell = requireCells[i].Get();
    item.shown = i < list.size();
    if (item.shown) {
      item.SetUp(list[i], false, nullptr);
      item.localX = static_cast<float>(i) * kRequireStep;
    }
    if (!cell) continue;
    SetShown(cell, item.shown);
    if (!item.shown) continue;
    cell->transform()->SetLocalPosition({item.localX, 0, 0});
    cell->transform()->SetLocalScale(hm::Vector3::One());
    DrawRequireCell(*cell, item);
  }
  if (hm::UIBoxCollider* box = parent ? parent->GetComponent<hm::UIBoxCollider>() : nullptr) {
    // Sized by the requirements in use, not by the pool, so hidden cells do not widen the scroll
    // area.
    const auto [centre, width] = RequireColliderFor(list.size());
    box->center.x = centre;
    box->size.x = width;
  }
  // Returns to the start, since an offset left from a longer list could lie beyond a shorter one.
  if (hm::UIScrollView* scroll = requiredScrollview.Get()) scroll->ResetPosition();
}

// Stops at mission 1. The arrows are refreshed even when the mission stays the same.
void RegionMap::PrevMission() {
  const std::int32_t mission = GetCurMissionId();
  if (mission > 1) ChangeMissionId(mission - 1, false);
  UpdateMissionArrows(true);
}

// Steps no further than the region's active mission: with 7 active, 6 moves to 7 and 7 stays. Farm
// and Trial have no next mission here.
void RegionMap::NextMission() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  const RegionMissionType kind = GetCurMissionType();
  const std::int32_t mission = GetCurMissionId();
  if (kind != RegionMissionType::Farm && kind != RegionMissionType::Trial &&
      mission < sys->regionManager().curRegion.GetCurActiveMission(kind)) {
    ChangeMissionId(mission + 1, false);
  }
  UpdateMissionArrows(true);
}

// The slot and its icon are shown with or without a drone; only the level label depends on one
// being in battle.
void RegionMap::UpdateDroneUsingStatus() {
  SetShown(droneSlot.Get(), true);
  if (DroneIcon) SetShown(DroneIcon->sceneObject(), true);
  std::string icon;
  float level = 0.0f;
  // Fills icon and level through its reference parameters; they are used only when it returns
  // true.
  const bool drone = RegionMapNeighbours::Current().DroneInBattle(icon, level);
  if (drone && DroneIcon) DroneIcon->SetSpriteName(icon);
  if (hm::UILabel* label = specialBulletNumber.Get()) {
    SetShown(label->sceneObject(), drone);
    // Rounded down, so a level of 3.8 reads "Lv 3".
    if (drone) label->SetText("Lv " + std::to_string(static_cast<int>(std::floor(level))));
  }
}

void RegionMap::MoreDroneClick() { RegionMapNeighbours::Current().ShowPopupEquipDrone(); }

void RegionMap::BuyMoreItem() { EntryRegionServices::Current().OpenBank(EntryRegionServices::BankTab::Item, 0, nullptr); }
// The bank's item tab lists grenades and aid kits together; which one was tapped changes nothing.
void RegionMap::BuyMoreGreItem() { BuyMoreItem(); }
void RegionMap::BuyMoreAidItem() { BuyMoreItem(); }

}  // namespace VIrizuzu
