/*
 * Runs a three-reel prize screen: the winner is drawn when a spin starts, the strip scrolls
 * through a per-frame state machine until that prize is under the window, and the prize is then
 * credited. InstallLuckySpin hooks the screen into the map, and ShowTimingGift builds the strips
 * once through Init and refreshes the buttons. Free, gold and video requests all end in SetSpin,
 * after which Update drives Spin, and Stop pays through LuckySpin::AddGift. The reels live in
 * curPinItem, which SetSpin indexes unchecked, so Init has to come first. Held free spins, waits
 * and spin counters live in the HSystem user data.
 */
#include "game/events/ControlTimingGift.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ads/AdsManager.h"
#include "game/config/ConfigTimingGift.h"
#include "game/events/EventQuestManager.h"
#include "game/profile/wallet/TGConst.h"
#include "game/framework/GameTypes.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/MapScreensLayer.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kQuestDraw = 2, kQuestLuckyDraw = 3;
constexpr std::int32_t kDailyPlayCasino = 18, kDailyMakeGoldFromCasino = 25;
constexpr std::int32_t kRewardedVideo = 3, kStateSpin = 1;
constexpr std::int32_t kTextVideoReady = 5063, kTextNoVideo = 5064, kTextVideoFailed = 5065;

// This helper and the two below ignore an empty reference, so a template that leaves a button,
// light or label unbound loses that element and the screen still works.
void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

void SetButtonOn(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) {
    if (hm::UIButton* b = o->GetComponent<hm::UIButton>()) b->SetIsEnabled(on);
  }
}

void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

// Length of a curve in seconds. Spin uses it as the duration of the start and end phases, so the
// curve assets set the timing as well as the shape.
float Span(const hm::AnimationCurve& curve) { return curve.lastTime() - curve.firstTime(); }

// Maps a prize kind to a boost by its position in the list. The index is cast straight to
// BoostItems, so the order of the names must follow the enum's values: inserting a name in the
// middle would pay the wrong boost. The loop bound of 8 must grow with the list.
BoostItems BoostOf(const std::string& giftType) {
  static const char* const kinds[] = {"AddBoostNoLimmitBullet", "AddBoostNeverReload", "AddBoostIncreaseDamage50",
                                      "AddBoostIncreaseFireSpeed30", "AddBoostDoubleGold", "AddBoostDoubleXP",
                                      "AddBoostDoubleFatalRate", "AddBoostNeverRepair"};
  for (std::int32_t i = 0; i < 8; ++i) {
    if (giftType == kinds[i]) return static_cast<BoostItems>(i);
  }
  return BoostItems::None;
}

template <std::size_t N, class T>
void ReadRefArray(const nlohmann::json& props, const char* key, hm::PropertyContext& ctx,
                  std::array<hm::Ref<T>, N>& out) {
  // Property keys count from 1 while the array counts from 0: "itemsPos1" fills out[0], the first
  // reel.
  for (std::size_t i = 0; i < N; ++i) hm::ReadRef(props, key + std::to_string(i + 1), ctx, out[i]);
}

void ReadCurve(const nlohmann::json& props, const char* key, hm::AnimationCurve& curve) {
  const auto it = props.find(key);
  // An absent key is not an error and silently keeps the default curve from the header. Only a key
  // that is present but unusable is logged.
  if (it == props.end()) return;
  std::string error;
  // At least two keys are required because a single key has a Span of zero, which would end the
  // start or end phase on its first step.
  if (auto read = hm::AnimationCurve::FromJson(*it, &error); read && read->length() >= 2) curve = std::move(*read);
  else hm::LogError(std::string("lucky spin: curve ") + key + " unreadable (" + error + "); the built-in one stays");
}

}  // namespace

// ---------------------------------------------------------------- rules

std::int32_t LuckySpin::DrawRow(const std::vector<float>& weights, float r) {
  if (weights.empty()) return -1;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] > r) return static_cast<std::int32_t>(i);
    r -= weights[i];
  }
  return static_cast<std::int32_t>(weights.size()) - 1;
}

std::int32_t LuckySpin::LoopCount(std::int32_t target, std::int32_t items, std::int32_t b, std::int32_t current) {
  if (items <= 0) return 0;
  // b / items rounds down to whole turns, which lengthen the spin without changing where it lands.
  // The extra items keeps the result positive when target lies before current. With 8 items,
  // target 3, b 20 and current 6 this gives 3 + 16 + 8 - 6 = 21 steps, and 6 + 21 = 27 is item 3
  // again after whole turns.
  return target + items * (b / items) + items - current;
}

std::int32_t LuckySpin::ItemUnder(float y, float cellHeight, std::int32_t items) {
  if (cellHeight <= 0.0f || items <= 0) return 0;
  // The window shows the second visible cell, hence the + 1: at y = 0 it holds item 1, which is
  // also the initial curItemID. With cells of 100 and 8 items, y = 250 gives item 3, and y = 750
  // gives 8, which wraps to item 0.
  const auto item = static_cast<std::int32_t>(std::floor(y / cellHeight)) + 1;
  return item < items ? item : 0;
}

// Pays by the kind's name. Gold is also reported to the daily and event quests, which the other
// kinds are not.
void LuckySpin::AddGift(HSystem& sys, const ConfigTGItemData& row) {
  const std::string& kind = row.giftType;
  if (kind == "AddGameMoney") {
    sys.AddGameMoney(row.amount, -1);
  } else if (kind == "AddPayMoney") {
    sys.AddPayMoney(row.amount);
    sys.dailyQuestManager().Counter(kDailyMakeGoldFromCasino, row.amount);
    sys.eventQuestManager().Counter(EventQuestType::GetGoldInCasino, 1, row.amount);
  } else if (kind == "AddGrenades") {
    sys.UpdateGrenades(row.amount, false);
  } else if (kind == "AddAidKit") {
    sys.UpdateAidKit(row.amount, false);
  } else if (const BoostItems boost = BoostOf(kind); boost != BoostItems::None) {
    sys.AddBoostItems(boost, row.amount, false);
  } else {
    hm::LogWarning("lucky spin: prize " + std::to_string(row.idItem) + " of unknown kind \"" + kind + "\" pays nothing");
  }
  // Reached for every kind, so a prize of unknown kind still counts as a lucky draw for the quests
  // although it pays nothing.
  sys.questManager().Counter(kQuestLuckyDraw, row.giftTypeId);
}

// ---------------------------------------------------------------- a prize widget

void ControlTimingGiftItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "amount", ctx, amount);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "border", ctx, border);
}

void ControlTimingGiftItem::SetDataView(const ConfigTGItemData& row) {
  static const hm::Color kColors[] = {{150 / 255.f, 1.f, 150 / 255.f, 1.f}, {1.f, 150 / 255.f, 0.f, 1.f},
                                      {150 / 255.f, 150 / 255.f, 1.f, 1.f}};
  if (hm::UISprite* s = icon.Get()) {
    s->SetSpriteName(row.iconName);
    // Prize icons live with the battle's items and boosts.
    for (const char* path : {"Atlas/Hud", "Atlas/BattleEntry"}) {
      // The atlas the sprite already has is tried first, so nothing is loaded when it holds the
      // icon. On the second pass this same test ends the loop if the first path supplied the
      // atlas. If neither atlas has the icon, the sprite keeps the one it had.
      if (s->atlas() && s->atlas()->HasSprite(row.iconName)) break;
      if (auto atlas = hm::UIAtlas::Load(path); atlas && atlas->HasSprite(row.iconName)) s->SetAtlas(atlas);
    }
  }
  if (hm::UILabel* l = amount.Get()) {
    l->SetText(std::to_string(row.amount));
    // Three colours exist, so a colorID of 2 or more uses the last one instead of reading past the
    // array.
    l->SetColor(kColors[std::min<std::size_t>(row.colorID, 2)]);
  }
}

// Marks the widget as the winner and enlarges its border. The flag stays set until the reel's next
// SetSpin finds it and calls FinishGettingItem.
void ControlTimingGiftItem::OnGettingItem() {
  won = true;
  if (hm::UISprite* b = border.Get()) b->sceneObject()->transform()->SetLocalScale({1.1f, 1.1f, 1.0f});
}

void ControlTimingGiftItem::FinishGettingItem() {
  won = false;
  if (hm::UISprite* b = border.Get()) b->sceneObject()->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// ---------------------------------------------------------------- the screen

void ControlTimingGift::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  ReadRefArray(props, "itemsPos", ctx, itemsPos);
  ReadRefArray(props, "btnFreeSpin", ctx, btnFreeSpin);
  ReadRefArray(props, "btnGoldSpin", ctx, btnGoldSpin);
  ReadRefArray(props, "btnVideoSpin", ctx, btnVideoSpin);
  ReadRefArray(props, "sprLight", ctx, sprLight);
  ReadRefArray(props, "labelFreeSpin", ctx, labelFreeSpin);
  ReadRefArray(props, "labelGoldCost", ctx, labelGoldCost);
  ReadRefArray(props, "labelVideoSpin", ctx, labelVideoSpin);
  ReadRefArray(props, "processBar", ctx, processBar);
  hm::ReadRef(props, "NextFree_Timer", ctx, NextFree_Timer);
  hm::ReadRef(props, "NextFree_Time", ctx, NextFree_Time);
  cellHeight = props.value("cellHeight", cellHeight);
  processBarWidth = props.value("processBarWidth", processBarWidth);
  ReadCurve(props, "curveStart", curveStart);
  ReadCurve(props, "curveDown", curveDown);
  ReadCurve(props, "curveEnd", curveEnd);
}

// Selects the entry of the recharge-time table from the number of free spins played so far.
// Without an HSystem it falls back to the first entry.
std::int32_t ControlTimingGift::TimeIndex() const {
  const HSystem* sys = HSystem::Existing();
  return sys ? TGConst::TimeIndex(sys->userData.playFreeSpinTime, kReels) : 0;
}

// Appends one prize widget to a reel's strip. The position in giftItems decides the height, each
// widget sitting one cell below the last, so the call order is the strip order. For the first pass
// in Init, widget index, config row and item id are meant to be the same number, and Stop relies
// on this to find the winner.
void ControlTimingGift::AddItem(SpinItem& item, std::int32_t reel, const ConfigTGItemData& row) {
  hm::SceneObject* grid = itemsPos[static_cast<std::size_t>(reel)].Get();
  const auto source = hm::Template::Load(ControlTimingGiftItem::kTemplate);
  if (!grid || !source) return;
  hm::SceneObject* made = source->Instantiate(*world(), grid->transform());
  ControlTimingGiftItem* widget = made ? made->GetComponent<ControlTimingGiftItem>() : nullptr;
  if (!widget) {
    hm::LogError("lucky spin: the prize template lacks its component");
    // The object is already in the world under the grid, so it has to be destroyed here or it
    // would stay there as a stray child.
    if (made) world()->Destroy(made);
    return;
  }
  const auto index = static_cast<float>(item.giftItems.size());
  made->transform()->SetLocalPosition({0.0f, -cellHeight * index, 0.0f});
  made->transform()->SetLocalScale({1, 1, 1});
  widget->SetDataView(row);
  item.giftItems.emplace_back(widget);
}

// Builds the strips once; later calls return at once, so reopening the screen keeps each reel's
// position.
void ControlTimingGift::Init() {
  if (initialised_) return;
  initialised_ = true;
  auto table = ConfigManager::instance().configTGItem();
  // The config may not have been loaded yet, so it is initialised and asked again. If there is
  // still no table, the reels stay without rows, and SetFreeSpin, SetGoldSpin and SetSpin all
  // refuse them.
  if (!table) {
    ConfigManager::instance().Init();
    table = ConfigManager::instance().configTGItem();
  }
  processBarVal = 0.0f;
  curPinItem.assign(kReels, SpinItem{});
  for (std::int32_t reel = 0; reel < kReels; ++reel) {
    SpinItem& item = curPinItem[static_cast<std::size_t>(reel)];
    if (table) item.configItems = table->GetAllItemOfSpin(static_cast<std::uint8_t>(reel));
    for (const auto& row : item.configItems) {
      AddItem(item, reel, *row);
      ++item.nOfItems;
    }
    if (item.nOfItems == 0) hm::LogError("lucky spin: reel " + std::to_string(reel) + " has no prizes; it does not spin");
  }
  // Repeats the first three prizes below the last one so the wrap cannot be seen. With 8 prizes,
  // widgets 8, 9 and 10 copy rows 0, 1 and 2, so the strip at y = 800 looks just as it does at y =
  // 0. nOfItems is not raised, since the copies are not prizes to be drawn.
  for (std::int32_t reel = 0; reel < kReels; ++reel) {
    SpinItem& item = curPinItem[static_cast<std::size_t>(reel)];
    for (std::size_t i = 0; i < 3 && i < item.configItems.size(); ++i) AddItem(item, reel, *item.configItems[i]);
  }
  timeIdx = TimeIndex();
  SetVideoButtons(false, kTextNoVideo);
}

void ControlTimingGift::ShowTimingGift() {
  Init();
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The sub-map state is claimed only when none is set, and HideTimingGift gives it back only if
  // it is still this screen's, so another sub-map's state is not overwritten.
  if (sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_TIMINGGIFT);
    sys->CheckForHidingAd();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  sceneObject()->SetActive(true);
  CheckFreeSpin();
  UpdateFreeSpinLabel();
  UpdateGoldSpinLabel();
  timeIdx = TimeIndex();
  for (std::int32_t reel = 0; reel < kReels; ++reel) {
    SpinItem& item = curPinItem[static_cast<std::size_t>(reel)];
    item.isFree = sys->userData.numOfFreeSpin[static_cast<std::size_t>(reel)] >= 1 && !item.isActive;
    ShowReelButtons(reel);
  }
  CheckVideoSpin();
}

void ControlTimingGift::HideTimingGift() {
  HSystem* sys = HSystem::Existing();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_TIMINGGIFT) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

bool ControlTimingGift::isSpinning() const {
  return std::any_of(curPinItem.begin(), curPinItem.end(), [](const SpinItem& s) { return s.isActive; });
}

// Shows either the free or the gold button for a reel, never both, and enables the one shown only
// while the reel is idle. isFree must be up to date before the call.
void ControlTimingGift::ShowReelButtons(std::int32_t reel) {
  const auto r = static_cast<std::size_t>(reel);
  const SpinItem& item = curPinItem[r];
  SetActive(btnFreeSpin[r], item.isFree);
  SetActive(btnGoldSpin[r], !item.isFree);
  SetButtonOn(item.isFree ? btnFreeSpin[r] : btnGoldSpin[r], !item.isActive);
}

void ControlTimingGift::UpdateFreeSpinLabel() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  for (std::size_t i = 0; i < kReels; ++i) {
    SetText(labelFreeSpin[i], "(" + std::to_string(sys->userData.numOfFreeSpin[i]) + "/" +
                                  std::to_string(TGConst::maxFreeSpin[i]) + ")");
  }
}

void ControlTimingGift::UpdateGoldSpinLabel() {
  for (std::size_t i = 0; i < kReels; ++i) SetText(labelGoldCost[i], std::to_string(TGConst::cost[i]));
}

void ControlTimingGift::SetVideoButtons(bool enabled, std::int32_t textId) {
  for (std::size_t i = 0; i < kReels; ++i) {
    SetButtonOn(btnVideoSpin[i], enabled);
    SetText(labelVideoSpin[i], HUtil::GetString(textId));
  }
}

void ControlTimingGift::CheckVideoSpin() {
  // HasVideoSession is cleared when a video could not be shown. While it is false the buttons stay
  // off, even if the ad service reports a video.
  const bool ready = ScreenNeighbours::Current().VideoAdsAvailable(kRewardedVideo, kStateSpin) && HasVideoSession;
  SetVideoButtons(ready, ready ? kTextVideoReady : kTextNoVideo);
}

void ControlTimingGift::ClickSpinVideo(std::int32_t reel) {
  // The video ends long after this click, so the reel is remembered here for SetVideoSpin to pick
  // up.
  itemCurrentVideo = reel;
  SetVideoButtons(false, kTextNoVideo);
  const bool available = ScreenNeighbours::Current().VideoAdsAvailable(kRewardedVideo, kStateSpin) && HasVideoSession;
  AdsManager* ads = AdsManager::Instance();
  if (available && ads &&
      ads->Show(AdsManager::MediationStateToTag(MEDIATION_STATE::SPIN), MEDIATION_TYPE::REWARDED_VIDEO)) {
    // The finished video spins the reel (SetVideoSpin).
    ads->mediationState = MEDIATION_STATE::SPIN;
    HasVideoSession = true;
    // Pauses the recharge handling in CheckFreeSpin from the start of the video until Stop clears
    // the flag.
    isRunVideoSpin = true;
    return;
  }
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::Information, "information", HUtil::GetString(kTextVideoFailed), [] {
      if (HMessageBox* b = HMessageBox::instance()) b->Hide();
    }, {});
  }
  HasVideoSession = false;
}

void ControlTimingGift::SetVideoSpin() {
  if (itemCurrentVideo < 0 || itemCurrentVideo >= static_cast<std::int32_t>(curPinItem.size())) return;
  // Uses the free-spin weights and counter but takes no held free spin and starts no recharge
  // wait, unlike SetFreeSpin.
  SetSpin(itemCurrentVideo, true);
}

// A free spin needs one held and the reel idle; the button should not show otherwise.
bool ControlTimingGift::SetFreeSpin(std::int32_t reel) {
  HSystem* sys = HSystem::Existing();
  if (!sys || reel < 0 || reel >= static_cast<std::int32_t>(curPinItem.size())) return false;
  const auto r = static_cast<std::size_t>(reel);
  SpinItem& item = curPinItem[r];
  if (item.isActive || item.nOfItems == 0 || sys->userData.numOfFreeSpin[r] < 1) return false;
  SetVideoButtons(false, kTextNoVideo);
  SetSpin(reel, true);
  SetButtonOn(btnFreeSpin[r], false);
  // The play count goes up before TimeIndex is read, so the wait stored below belongs to the new
  // count. The wait and the start time taken here work as a pair: CheckFreeSpin subtracts the time
  // elapsed since the latter from the former.
  sys->userData.playFreeSpinTime += 1;
  timeIdx = TimeIndex();
  sys->lastRealTimeFreeSpin[r] = hm::Time::realtimeSinceStartup();
  auto& waits = sys->userData.remainFreeSpinTime;
  // The saved waits may be absent or shorter than the number of reels. They are then replaced by
  // zeros for all reels so that the write to this reel's entry is in range.
  if (!waits || waits->size() < kReels) waits.emplace(kReels, 0.0f);
  (*waits)[r] = static_cast<float>(TGConst::timeToReSpin(sys->isUseCheat)[static_cast<std::size_t>(timeIdx)]);
  sys->userData.numOfFreeSpin[r] -= 1;
  return true;
}

bool ControlTimingGift::SetGoldSpin(std::int32_t reel) {
  HSystem* sys = HSystem::Existing();
  if (!sys || reel < 0 || reel >= static_cast<std::int32_t>(curPinItem.size())) return false;
  const auto r = static_cast<std::size_t>(reel);
  SpinItem& item = curPinItem[r];
  if (item.isActive || item.nOfItems == 0) return false;
  if (sys->payMoney() < TGConst::cost[r]) {
    sys->AddPayMoney(-TGConst::cost[r]);  // opens the not-enough-gold dialog, deducts nothing
    return false;
  }
  // The gold is taken before the reel moves, and a refused payment leaves the reel untouched.
  if (!sys->AddPayMoney(-TGConst::cost[r])) return false;
  SetVideoButtons(false, kTextNoVideo);
  SetSpin(reel, false);
  SetButtonOn(btnGoldSpin[r], false);
  UpdateGoldSpinLabel();
  return true;
}

// Starts a reel and fixes its result before anything scrolls; the animation only carries the strip
// to targetItemID. The callers have already settled payment or the held spin.
void ControlTimingGift::SetSpin(std::int32_t reel, bool freeSpin) {
  HSystem* sys = HSystem::Existing();
  const auto r = static_cast<std::size_t>(reel);
  SpinItem& item = curPinItem[r];
  if (!sys || item.nOfItems == 0) return;
  item.isActive = true;
  item.isFree = isRunVideoSpin;
  item.curstate = SpinState::Start;
  const float roll = hm::Random::Engine().Range(0.0f, 100.0f);
  // A reel's first free spin and first gold spin each use their own set of weights. The counter
  // must be read here, before it is raised at the end of the method, or the first-spin weights
  // would never apply.
  const bool first = freeSpin ? sys->userData.playFreeSpinCounter[r] == 0 : sys->userData.playGoldSpinCounter[r] == 0;
  std::vector<float> weights;
  for (const auto& row : item.configItems) {
    weights.push_back(freeSpin ? (first ? row->freeSpinRate0 : row->freeSpinRate1)
                               : (first ? row->goldSpinRate0 : row->goldSpinRate1));
  }
  item.targetItemID = std::clamp(LuckySpin::DrawRow(weights, roll), 0, item.nOfItems - 1);
  const std::int32_t b = hm::Random::Engine().Range(TGConst::scrollMin, TGConst::scrollMax);
  item.maxSpeed = item.curSpeed = TGConst::maxSpeed;
  // From here on, loopCount equals targetItemID minus curItemID, up to whole turns of nOfItems.
  // StepItem preserves this, and Spin depends on it to stop at the right prize.
  item.loopCount = LuckySpin::LoopCount(item.targetItemID, item.nOfItems, b, item.curItemID);
  item.curStartTime = item.curEndTime = 0.0f;
  for (const auto& w : item.giftItems) {
    if (ControlTimingGiftItem* g = w.Get(); g && g->won) g->FinishGettingItem();
  }
  SetActive(sprLight[r], false);
  sys->questManager().Counter(kQuestDraw);
  sys->dailyQuestManager().Counter(kDailyPlayCasino);
  if (freeSpin) sys->userData.playFreeSpinCounter[r] += 1;
  else sys->userData.playGoldSpinCounter[r] += 1;
}

void ControlTimingGift::Scroll(SpinItem& item, float distance) const {
  item.y += distance;
  // Jumps back to the top once the strip has passed its last real prize, where the repeated
  // widgets show the same picture. The overshoot is dropped, not carried over.
  if (item.y > cellHeight * static_cast<float>(item.nOfItems)) item.y = 0.0f;
}

void ControlTimingGift::StepItem(SpinItem& item) const {
  const std::int32_t under = LuckySpin::ItemUnder(item.y, cellHeight, item.nOfItems);
  if (under == item.curItemID) return;
  // A long frame can cross several cells, so the difference is counted forward around the strip.
  // With 8 items, going from 6 to 1 is (1 + 8 - 6) % 8 = 3 steps.
  item.loopCount -= (under + item.nOfItems - item.curItemID) % item.nOfItems;
  item.curItemID = under;
}

// Advances one reel by a frame through Start, Up, Down and End, then moves its grid to the new
// offset.
void ControlTimingGift::Spin(std::int32_t reel, float dt) {
  SpinItem& item = curPinItem[static_cast<std::size_t>(reel)];
  const auto limit = static_cast<float>(TGConst::scrollLimit);
  switch (item.curstate) {
    case SpinState::Start:
      item.curStartTime += dt;
      // The start phase scrolls without counting steps. The first StepItem in the Up phase catches
      // up on the cells passed, and whole turns missed do not matter because the landing depends
      // on loopCount only up to whole turns.
      Scroll(item, item.maxSpeed * dt * curveStart.Evaluate(item.curStartTime));
      if (item.curStartTime >= Span(curveStart)) item.curstate = SpinState::Up;
      break;
    case SpinState::Up:
      Scroll(item, item.curSpeed * dt);
      StepItem(item);
      if (item.loopCount <= TGConst::scrollLimit) item.curstate = SpinState::Down;
      break;
    case SpinState::Down:
      Scroll(item, item.curSpeed * dt);
      StepItem(item);
      if (item.loopCount <= TGConst::scrollLimit) {
        // Both tests are needed. The target may pass under the window with whole turns still to
        // go, and a long frame may carry loopCount below zero past the target, in which case the
        // reel runs on until the target comes round again.
        if (item.curItemID == item.targetItemID && item.loopCount < 1) {
          item.curSpeed = 0.0f;
        } else {
          // Distance left to the far edge of the target cell. With cells of 100, loopCount 2 and y
          // = 250 it is 200 - 50 + 100 = 250. If the limit were 5 cells, the curve would be read
          // at 1 - 250 / 500 = 0.5, half the maximum speed on the default curve. The lower bound
          // of maxSpeed / limit keeps the reel creeping forward where the curve reaches zero, as
          // it would otherwise halt short of the target.
          const float left = cellHeight * static_cast<float>(item.loopCount) - std::fmod(item.y, cellHeight) + cellHeight;
          item.curSpeed = std::max(item.maxSpeed * curveDown.Evaluate(1.0f - left / (cellHeight * limit)),
                                   item.maxSpeed / limit);
        }
      }
      if (item.curSpeed <= 0.0f) {
        item.curEndTime = 0.0f;
        item.curstate = SpinState::End;
      }
      break;
    case SpinState::End:
      item.curEndTime += dt;
      // A short drift after the result is settled. StepItem is not called, so curItemID stays on
      // the winner, and Stop then snaps the strip to a whole cell.
      Scroll(item, item.maxSpeed * dt / limit * curveEnd.Evaluate(item.curEndTime));
      if (item.curEndTime >= Span(curveEnd)) Stop(reel);
      break;
    case SpinState::None:
      break;
  }
  if (hm::SceneObject* grid = itemsPos[static_cast<std::size_t>(reel)].Get()) {
    hm::Transform* t = grid->transform();
    t->SetLocalPosition({t->localPosition().x, item.y, t->localPosition().z});
  }
}

void ControlTimingGift::Stop(std::int32_t reel) {
  const auto r = static_cast<std::size_t>(reel);
  SpinItem& item = curPinItem[r];
  // Centres the prize by rounding to the nearest cell: with cells of 100, y = 207 becomes 200,
  // which has item 3 under the window.
  item.y = std::nearbyint(item.y / cellHeight) * cellHeight;  // half to even under the default rounding mode
  if (item.y > cellHeight * static_cast<float>(item.nOfItems)) item.y = 0.0f;
  item.curSpeed = 0.0f;
  item.isActive = false;
  // Item 0 comes under the window at the end of the strip, where its repeated widget sits at index
  // nOfItems, so that copy is highlighted instead of the one at the top.
  const std::int32_t w = item.curItemID == 0 ? item.nOfItems : item.curItemID;
  if (w < static_cast<std::int32_t>(item.giftItems.size())) {
    if (ControlTimingGiftItem* widget = item.giftItems[static_cast<std::size_t>(w)].Get()) widget->OnGettingItem();
  }
  SetActive(sprLight[r], true);
  HSystem* sys = HSystem::Existing();
  if (sys && item.curItemID >= 0 && item.curItemID < item.nOfItems) {
    // The prize is credited here, when the reel has stopped, and not when it was drawn. The index
    // is curItemID, the prize the player sees.
    LuckySpin::AddGift(*sys, *item.configItems[static_cast<std::size_t>(item.curItemID)]);
  }
  item.curstate = SpinState::None;
  isRunVideoSpin = false;
  SetButtonOn(btnGoldSpin[r], true);
  // Both buttons are enabled, though only one is visible, because SetFreeSpin and SetGoldSpin each
  // disabled their own.
  SetButtonOn(btnFreeSpin[r], true);
  CheckVideoSpin();
}

// Hands out recharged free spins, refreshes the idle reels' buttons and updates the countdown. It
// runs each frame and also when the screen opens.
void ControlTimingGift::CheckFreeSpin() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const bool recharging = sys->IsNeedCheckFreeSpin();
  SetActive(NextFree_Timer, recharging);
  // Nothing is lost by skipping frames during a video spin, because the remaining time is worked
  // out from the clock and not counted down.
  if (!recharging || isRunVideoSpin) return;
  const float now = hm::Time::realtimeSinceStartup();
  const auto& waits = sys->userData.remainFreeSpinTime;
  float smallest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < kReels; ++i) {
    const float wait = waits && i < waits->size() ? (*waits)[i] : 0.0f;
    // With a wait of 300 that began at 100, at time 250 there are 300 - 150 = 150 seconds left.
    const float left = wait - (now - sys->lastRealTimeFreeSpin[i]);
    smallest = std::min(smallest, left);
    if (sys->userData.numOfFreeSpin[i] < TGConst::maxFreeSpin[i] && left < 0.0f) sys->userData.numOfFreeSpin[i] += 1;
    // Spins are granted even to a moving reel or before the strips exist, but the buttons of a
    // moving reel are left alone until it stops.
    if (i >= curPinItem.size() || curPinItem[i].isActive) continue;
    curPinItem[i].isFree = sys->userData.numOfFreeSpin[i] >= 1;
    ShowReelButtons(static_cast<std::int32_t>(i));
  }
  UpdateFreeSpinLabel();
  currentRemainTime = static_cast<std::int32_t>(smallest);
  // Whole seconds only, the fraction being cut off. At zero or below, the label keeps its last
  // text.
  if (currentRemainTime > 0) SetText(NextFree_Time, HUtil::TimeToString(currentRemainTime));
  // Asked again because a spin granted in the loop may have filled the last gap, in which case the
  // timer has to disappear.
  SetActive(NextFree_Timer, sys->IsNeedCheckFreeSpin());
}

// Makes the side bars wander at random while a reel moves and sink to zero afterwards; they show
// no real progress.
void ControlTimingGift::UpdateProcessBar(float dt) {
  const bool moving =
      std::any_of(curPinItem.begin(), curPinItem.end(), [](const SpinItem& s) { return s.isActive && s.curSpeed > 0; });
  // A new target is picked only once the old one is reached, otherwise the bar would jitter around
  // one spot. From 0.4 the next target lies between 0 and 0.9 after clamping.
  if (moving && std::abs(processTarget_ - processBarVal) < 1e-3f) {
    processTarget_ = std::clamp(processBarVal + hm::Random::Engine().Range(-0.5f, 0.5f), 0.0f, 1.0f);
  }
  if (!moving) processTarget_ = 0.0f;
  // The step is capped at dt, so the bar needs a full second to cross its whole range at any frame
  // rate, and it cannot overshoot the target.
  const float step = std::min(std::abs(processTarget_ - processBarVal), dt);
  processBarVal += processTarget_ > processBarVal ? step : -step;
  for (const auto& bar : processBar) {
    if (hm::UISprite* s = bar.Get()) s->SetWidth(std::max(1, static_cast<int>(processBarVal * static_cast<float>(processBarWidth))));
  }
}

void ControlTimingGift::Update() {
  const float dt = hm::Time::deltaTime();
  for (std::int32_t reel = 0; reel < static_cast<std::int32_t>(curPinItem.size()); ++reel) {
    // Reels move before CheckFreeSpin runs, so a reel that stops in this frame can have its
    // buttons refreshed in the same frame.
    if (curPinItem[static_cast<std::size_t>(reel)].isActive) Spin(reel, dt);
  }
  CheckFreeSpin();
  UpdateProcessBar(dt);
}

// Leaving is refused while a reel moves.
void ControlTimingGift::OnExit() {
  if (isSpinning()) return;
  // Saved before hiding, so that prizes, counters and used free spins from this visit are kept.
  if (HSystem* sys = HSystem::Existing()) sys->SaveGame();
  HideTimingGift();
}

void ControlTimingGift::Register() {
  hm::ComponentRegistry::Register<ControlTimingGift>("ControlTimingGift");
  hm::ComponentRegistry::Register<ControlTimingGiftItem>("ControlTimingGiftItem");
  using M = hm::Messages<ControlTimingGift>;
  // The handlers take no argument, so each reel has its own small wrapper that passes the reel
  // index, and a fourth reel would need three more.
  M::On("btnFreeSpin1", &ControlTimingGift::Free1);
  M::On("btnFreeSpin2", &ControlTimingGift::Free2);
  M::On("btnFreeSpin3", &ControlTimingGift::Free3);
  M::On("btnGoldSpin1", &ControlTimingGift::Gold1);
  M::On("btnGoldSpin2", &ControlTimingGift::Gold2);
  M::On("btnGoldSpin3", &ControlTimingGift::Gold3);
  M::On("btnVideoSpin1", &ControlTimingGift::Video1);
  M::On("btnVideoSpin2", &ControlTimingGift::Video2);
  M::On("btnVideoSpin3", &ControlTimingGift::Video3);
  M::On("btnExit", &ControlTimingGift::OnExit);
}

namespace {

// Answers the map's request to open the lucky spin. If the screen can neither be found nor
// created, the request goes on to the layer below.
class LuckySpinScreens final : public MapScreensLayer {
 public:
  void OpenLuckySpin() override {
    ControlTimingGift* screen = FindOrDrawScreen<ControlTimingGift>(hm::World::Current(), ControlTimingGift::kTemplate);
    if (screen) screen->ShowTimingGift();
    else Prev().OpenLuckySpin();
  }
};

LuckySpinScreens& Screens() {
  // A function-local static lives until the program ends, so the layer passed to LayerOn by
  // InstallLuckySpin does not go out of scope.
  static LuckySpinScreens layer;
  return layer;
}

}  // namespace

// Registers the components before the layer goes in, so their names are known by the time a
// request to open the screen loads the template.
void InstallLuckySpin() {
  ControlTimingGift::Register();
  LayerOn<MapScreens>(Screens());
}

}  // namespace VIrizuzu
