/*
 * Runs the gun-trial event screen: week tabs, a page for the chosen week, its rank rewards,
 * tickets, battle start and daily reset. ShowEvent prepares the screen and the saved entries,
 * MiniGameClick selects a week, and from then on most methods reach that week through
 * curminieventinfo and curuserData, which look it up again on each call. The week's form decides
 * the layout and reward rules, while its gameplay decides the battle table. Rank rows read tokens
 * and claims through their owner screen and hand their rewards back to it. _stateEvent records
 * which page is open, and Hide uses it to choose between stepping back, closing, and cleaning up
 * after a started battle.
 */
#include "game/events/EventGunTrial.h"

#include <algorithm>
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
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/EntryScreens.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/bank/DialogNotEnough.h"
#include "game/battle/result/ControlResult.h"
#include "game/config/ConfigBattle.h"
#include "game/config/ConfigSkin.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/events/EventScreenKit.h"
#include "game/events/EventStatics.h"
#include "game/events/LazyEventController.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/MapScreens.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shop/ControlShop.h"

namespace VIrizuzu {

using namespace EventKit;

namespace {

constexpr std::int32_t kTextGetTickets = 29000, kTextOutOfTicket = 29001, kTextBuyTicketTitle = 29002,
                       kTextBuyTicket = 29003, kTextNoPurchases = 29004, kTextLevel = 29005, kTextNotOwned = 29006,
                       kTextActiveTime = 29007, kTextIncomingTime = 29008, kTextDailyReset = 29009,
                       kTextForm4Reset = 29010, kTextNotice = 5178;
constexpr float kRowStep = 76.0f;

HSystem* Sys() { return HSystem::Existing(); }

// Gives the list of claimed ranks for writing and creates an empty one on first use. Readers such
// as IsClaimRewardRank must test the optional themselves, since they do not come through here.
std::vector<std::int32_t>& Counters(MiniEventStoreData& data) {
  if (!data.rankclaimed) data.rankclaimed = std::vector<std::int32_t>{};
  return *data.rankclaimed;
}

// Picks the battle table that matches a gameplay. Null means there is nothing to play, so
// BattleCount reports 0 and StartGame refuses before it takes a ticket.
std::shared_ptr<ConfigBattle> GunTrialBattles(MiniEventGameplay gameplay) {
  ConfigManager& c = ConfigManager::instance();
  switch (gameplay) {
    case MiniEventGameplay::ShotTarget: return c.configBattleCrossbowTrialTarget();
    case MiniEventGameplay::KillZombie: return c.configBattleCrossbowTrialZombie();
    case MiniEventGameplay::ShotBullEye: return c.configBattleCrossbowTrialBullseye();
    case MiniEventGameplay::KillBalloon: return nullptr;
  }
  return nullptr;
}

std::shared_ptr<const hm::UIAtlas> MonkeyAtlas(bool statics) {
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return nullptr;
  return statics ? gui->uiAtlasMonkeyEventStatics : gui->uiAtlasMonkeyEvent;
}

}  // namespace

// ---------------------------------------------------------------- a reward record

std::string EventGunTrialReward::DebugStr() const {
  static const char* const names[] = {"CASH", "GOLD", "BOOST_50DAMAGE", "BOOST_30FIRERATE", "BOOST_X2CRITICAL",
                                      "ITEM_GRENADE", "ITEM_AIDKIT"};
  // The range test comes before the table is indexed, so only ids 0 to 6 read it. Id 1 with amount
  // 50 gives "R:GOLD;V:50", while an id without a name is printed as its number.
  std::string name = rewardId >= 0 && rewardId <= 6 ? names[rewardId]
                     : rewardId == 13                ? "UNBREAKABLE"
                     : rewardId == 100               ? "PIECE_SKIN"
                                                     : std::to_string(rewardId);
  return "R:" + name + ";V:" + std::to_string(amount);
}

// ---------------------------------------------------------------- a rank row

EventGunTrialItem::Slot EventGunTrialItem::SlotOf(std::int32_t rewardId) {
  // Maps a reward id to the icon slot that ShowSlot switches on. An unknown id is drawn with the
  // cash slot. A new reward kind needs a case here and one in GiveRewardEvent, because display and
  // grant are decided separately.
  switch (rewardId) {
    case 0: return {REWARD_CASH, 80};
    case 1: return {REWARD_GOLD, 84};
    case 2: return {REWARD_DAMAGE, 60};
    case 3: return {REWARD_FIRERATE, 72};
    case 4: return {REWARD_CRITICAL, 50};
    case 5: return {REWARD_GRENADE, 50};
    case 6: return {REWARD_AID, 70};
    case 13: return {REWARD_UNBREAKABLE, 140};
    case 100: return {REWARD_PIECE_SKIN, 180};
    default: return {REWARD_CASH, 80};
  }
}

std::string EventGunTrialItem::AmountText(std::int32_t rewardId, std::int32_t amount) {
  // Ids below 7 and id 100 show their amount, so id 5 with amount 3 gives "x3". Other ids, such as
  // 13, show a bare "x".
  return rewardId < 7 || rewardId == 100 ? "x" + std::to_string(amount) : "x";
}

void EventGunTrialItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lblToken", ctx, lblToken);
  hm::ReadRef(props, "btnClaim", ctx, btnClaim);
  hm::ReadRef(props, "btnClaimDisabled", ctx, btnClaimDisabled);
  hm::ReadRef(props, "claimedMark", ctx, claimedMark);
  ReadRefArray(props, "reward", ctx, rewards);
}

// Keeps the order of RankReward, so an index drawn from these percentages can be used directly as
// an index into RankReward.
std::vector<std::int32_t> EventGunTrialItem::Percents() const {
  std::vector<std::int32_t> percents;
  for (const auto& r : RankReward) percents.push_back(r->percent);
  return percents;
}

// Fills the row from its rank record. The owner must be set beforehand, because UpdateBtnClaim
// asks the screen for claims and tokens and leaves the buttons untouched without it. A missing
// table or record leaves RankReward empty. The number n is kept for StartAutoScroll, which looks
// for the highest row that can be claimed.
void EventGunTrialItem::SetData(std::int32_t n, ConfigEventGunTrialItemRequired::RecordPtr row,
                                MiniEventForm rewardForm) {
  RankRecord = std::move(row);
  // Kept because GiveRewardEvent later decides from the row's own form whether to grant one reward
  // or the whole list.
  form = rewardForm;
  const auto table = ConfigManager::instance().configEventGunTrialReward();
  RankReward = table && RankRecord ? table->GetRecordByRank(RankRecord->RandId) : ConfigEventGunTrialReward::RecordList{};
  SetText(lblToken, RankRecord ? std::to_string(RankRecord->ItemRequired) : "0");
  curRewardIndex = n;
  isClaimed = false;
  UpdateBtnClaim();
  UpdateReward(rewardForm);
}

// Puts the row in one of three exclusive states: claimed, ready to claim, or not yet reached. The
// claimed test comes first, since a claimed rank usually still has enough tokens and would
// otherwise offer its button again.
void EventGunTrialItem::UpdateBtnClaim() {
  const EventGunTrial* screen = owner.Get();
  if (!RankRecord || !screen) return;
  if (screen->IsClaimRewardRank(RankRecord->RandId)) {
    SetActive(btnClaim, false);
    SetActive(btnClaimDisabled, false);
    SetActive(claimedMark, true);
    isClaimed = true;
    return;
  }
  SetActive(claimedMark, false);
  const bool reached = IsRewardAvailable();
  SetActive(btnClaim, reached);
  SetActive(btnClaimDisabled, !reached);
}

void EventGunTrialItem::ShowSlot(std::int32_t slot, const std::string& amount) {
  // Callers may pass a slot without checking it. A negative or too large index is dropped here,
  // before it can index the array.
  if (slot < 0 || slot >= kSlots) return;
  hm::SceneObject* icon = rewards[static_cast<std::size_t>(slot)].Get();
  if (!icon) return;
  icon->SetActive(true);
  if (hm::Transform* number = icon->transform()->Find("Number")) {
    if (auto* l = number->sceneObject()->GetComponent<hm::UILabel>()) l->SetText(amount);
  }
}

// Chooses the icons the row shows. Form 2 draws a single reward by percentage and shows that one,
// while other forms show every entry of the list. All slots are hidden first, so nothing from an
// earlier call stays visible.
void EventGunTrialItem::UpdateReward(MiniEventForm rewardForm) {
  for (auto& r : rewards) SetActive(r, false);
  // An incomplete set of percentages is logged and the row gets slot -1. UpdateRewardData then
  // shows no icon for it either.
  if (!GunTrialRules::PercentsComplete(Percents())) {
    hm::LogError("EventGunTrialItem::UpdateReward ERROR PERCENT ITEM REWARD::" +
                 std::to_string(RankRecord ? RankRecord->RandId : 0));
    curRewardID = -1;
    return;
  }
  if (rewardForm == MiniEventForm::Form2) {
    // The drawn index is stored because GiveRewardEvent must grant the same entry the player sees.
    // Drawing again when the reward is claimed could hand out a different one. A negative result
    // means nothing was drawn, and the row stays without an icon.
    elemRankRand = GunTrialRules::DrawByPercent(Percents(), hm::Random::Engine().Range(0, 100));
    if (elemRankRand < 0) return;
    const auto& r = *RankReward[static_cast<std::size_t>(elemRankRand)];
    curRewardID = SlotOf(r.RewardId).icon;
    ShowSlot(curRewardID, AmountText(r.RewardId, r.Number));
    return;
  }
  for (const auto& r : RankReward) {
    curRewardID = SlotOf(r->RewardId).icon;
    ShowSlot(curRewardID, AmountText(r->RewardId, r->Number));
  }
}

// Refreshes a row that already exists without drawing again, so a form 2 row keeps its reward. The
// slot in curRewardID is switched back on, with the amount ShowSlot wrote into it earlier.
void EventGunTrialItem::UpdateRewardData() {
  UpdateBtnClaim();
  for (auto& r : rewards) SetActive(r, false);
  if (curRewardID >= 0 && curRewardID < kSlots) SetActive(rewards[static_cast<std::size_t>(curRewardID)], true);
}

bool EventGunTrialItem::IsRewardAvailable() const {
  const EventGunTrial* screen = owner.Get();
  // Tokens are those of the week currently open on the screen. Reaching the exact requirement is
  // enough: 30 tokens satisfy a rank that needs 30.
  return screen && RankRecord && screen->GetTokenData() >= RankRecord->ItemRequired;
}

// A click on an open row either claims it or, when tokens are short, leads to the bank. A claimed
// row ignores the click.
void EventGunTrialItem::OnClaimClick() {
  if (isClaimed) return;
  if (IsRewardAvailable()) ClaimReward();
  else if (EventGunTrial* screen = owner.Get()) screen->GotoStoreForToken();
}

void EventGunTrialItem::ClaimReward() {
  EventGunTrial* screen = owner.Get();
  // A claimed rank is never granted again, the form-2 auto-claim included.
  if (!screen || !RankRecord || screen->IsClaimRewardRank(RankRecord->RandId)) return;
  // The rank is recorded before the buttons are refreshed, because UpdateBtnClaim asks
  // IsClaimRewardRank. In the other order the row would still show its claim button. Recording it
  // ahead of the grant also makes a second call stop at the test above.
  screen->SetClaimRewardRank(RankRecord->RandId);
  UpdateBtnClaim();
  screen->GiveRewardEvent(*this);
  isClaimed = true;
  // Saving comes last, so the claimed rank and the reward it paid are written together.
  if (HSystem* sys = Sys()) {
    sys->isGameResourceChanged = true;
    sys->SaveGame();
  }
}

// ---------------------------------------------------------------- a week tab

void EventGunTrialMiniItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "owner", ctx, owner);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "title", ctx, title);
  hm::ReadRef(props, "description", ctx, description);
  hm::ReadRef(props, "timeLabel", ctx, timeLabel);
  hm::ReadRef(props, "highlight", ctx, highlight);
  hm::ReadRef(props, "closed", ctx, closed);
  hm::ReadRef(props, "coming", ctx, coming);
}

// Draws a tab from the status and gameplay of its week. The status is stored, and both the
// countdown and OnClick use that stored value until SetUp runs again. Without HSystem the week
// counts as finished.
void EventGunTrialMiniItem::SetUp(std::int32_t week) {
  eventWeek = week;
  HSystem* sys = Sys();
  status = sys ? static_cast<MiniEventStatus>(sys->lazyEventController().GetMiniEventStatus(week))
               : MiniEventStatus::Finished;
  const MiniEventInfo* info = sys ? sys->lazyEventController().GetMiniEventInfo(week) : nullptr;
  // A week without info falls back to gameplay 1, so the sprite and text lookups below still have
  // a number to work with.
  const auto gameplay = info ? static_cast<std::int32_t>(info->gameplay) : 1;
  if (hm::UISprite* s = icon.Get()) {
    if (auto atlas = MonkeyAtlas(true)) s->SetAtlas(atlas);
    s->SetSpriteName(LazyEventController::GetMiniEventSpriteName(gameplay));
  }
  SetText(title, LazyEventController::GetMiniGameName(gameplay));
  SetText(description, LazyEventController::GetMiniGameDes(gameplay));
  const bool active = status == MiniEventStatus::Active, incoming = status == MiniEventStatus::Incoming;
  // An incoming week hides its title and description, and its time label takes over with a larger
  // font, 50 instead of 21. An active week shows all three. A finished week hides only the time
  // label.
  if (hm::UILabel* l = title.Get()) l->sceneObject()->SetActive(!incoming);
  if (hm::UILabel* l = description.Get()) l->sceneObject()->SetActive(!incoming);
  if (hm::UILabel* t = timeLabel.Get()) {
    t->sceneObject()->SetActive(active || incoming);
    if (active) {
      t->SetPivot(hm::Pivot::TopRight);
      t->transform()->SetLocalPosition({126, -220, 0});
      t->SetColor(hm::Color::White());
      t->SetFontSize(21);
      t->SetHeight(21);
    } else if (incoming) {
      t->SetPivot(hm::Pivot::Top);
      t->transform()->SetLocalPosition({0, -85, 0});
      t->SetColor(hm::Color{0, 0, 0, 1});
      t->SetFontSize(50);
      t->SetHeight(100);
    }
  }
  SetActive(highlight, active);
  SetActive(coming, incoming);
  SetActive(closed, status == MiniEventStatus::Finished);
}

void EventGunTrialMiniItem::Update() {
  // No week keeps a start or end time: the countdowns show a zero duration.
  const std::string zero = HUtil::TimeToStringFull(0);
  if (status == MiniEventStatus::Active) SetText(timeLabel, Format(kTextActiveTime, {zero}));
  else if (status == MiniEventStatus::Incoming) SetText(timeLabel, Format(kTextIncomingTime, {"\n" + zero}));
}

void EventGunTrialMiniItem::OnClick() {
  // Only an active week opens. The screen repeats its own check in MiniGameClick, because info or
  // saved data may still be absent.
  if (status != MiniEventStatus::Active) return;
  if (EventGunTrial* screen = owner.Get()) screen->MiniGameClick(eventWeek);
}

// ---------------------------------------------------------------- the screen

EventGunTrial* EventGunTrial::Existing() {
  // OnDestroy clears HAS_INSTANCE, so a destroyed screen is not looked up through the GuiManager
  // any more. Callers must expect null, as the daily reset and the battle's ticket query do.
  if (!HAS_INSTANCE) return nullptr;
  GuiManager* gui = GuiManager::Existing();
  return gui ? gui->existingEventGunTrial() : nullptr;
}

// Looks the week up on each call, and gives null until a week of at least 1 is selected. Callers
// either test the result or rely on MiniGameClick, which sets curEventWeek only after it has found
// both info and data.
const MiniEventInfo* EventGunTrial::curminieventinfo() const {
  HSystem* sys = Sys();
  return sys && curEventWeek > 0 ? sys->lazyEventController().GetMiniEventInfo(curEventWeek) : nullptr;
}

// Week numbers start at 1 and the list at 0, so week 3 uses index 2 and needs at least three
// entries. The pointer refers into the saved list itself: writes through it change the save data,
// and it should be fetched again rather than kept, since the list can grow.
MiniEventStoreData* EventGunTrial::curuserData() const {
  HSystem* sys = Sys();
  if (!sys || curEventWeek < 1) return nullptr;
  auto& list = sys->userData.crossbowminieventdata;
  return static_cast<std::size_t>(curEventWeek) <= list.size() ? &list[static_cast<std::size_t>(curEventWeek) - 1]
                                                                 : nullptr;
}

void EventGunTrial::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "background", ctx, background);
  hm::ReadRef(props, "scoreIcon", ctx, scoreIcon);
  hm::ReadRef(props, "weekIcon", ctx, weekIcon);
  hm::ReadRef(props, "ticketIcon", ctx, ticketIcon);
  hm::ReadRef(props, "tabPanel", ctx, tabPanel);
  hm::ReadRef(props, "weekPanel", ctx, weekPanel);
  hm::ReadRef(props, "otherObjects", ctx, otherObjects);
  hm::ReadRef(props, "btnStart", ctx, btnStart);
  hm::ReadRef(props, "btnGetTicket", ctx, btnGetTicket);
  hm::ReadRef(props, "outOfTicketNote", ctx, outOfTicketNote);
  hm::ReadRef(props, "playGroup", ctx, playGroup);
  hm::ReadRef(props, "form12Info", ctx, form12Info);
  hm::ReadRef(props, "form3Info", ctx, form3Info);
  hm::ReadRef(props, "form4Info", ctx, form4Info);
  hm::ReadRef(props, "devPanel", ctx, devPanel);
  hm::ReadRef(props, "devUseMark", ctx, devUseMark);
  ReadRefArray(props, "rankPanel", ctx, rankPanels);
  ReadRefArray(props, "rankGrid", ctx, rankGrids);
  ReadRefArray(props, "tab", ctx, tabs);
  ReadRefArray(props, "gachaBox", ctx, gachaBoxes);
  hm::ReadRef(props, "lblGetTickets", ctx, lblGetTickets);
  hm::ReadRef(props, "lblOutOfTicketDes", ctx, lblOutOfTicketDes);
  hm::ReadRef(props, "lblScore", ctx, lblScore);
  hm::ReadRef(props, "lblTicketForm3", ctx, lblTicketForm3);
  hm::ReadRef(props, "lblTicketValue", ctx, lblTicketValue);
  hm::ReadRef(props, "lblRemainTicket12", ctx, lblRemainTicket12);
  hm::ReadRef(props, "lblRemainTicket4", ctx, lblRemainTicket4);
  hm::ReadRef(props, "lblWeekTitle", ctx, lblWeekTitle);
  hm::ReadRef(props, "lblWeekDes", ctx, lblWeekDes);
  hm::ReadRef(props, "lblForm4Title", ctx, lblForm4Title);
  hm::ReadRef(props, "lblForm4Des", ctx, lblForm4Des);
  hm::ReadRef(props, "lblDailyCountdown", ctx, lblDailyCountdown);
  hm::ReadRef(props, "lblForm4Countdown", ctx, lblForm4Countdown);
  hm::ReadRef(props, "lblOutOfTicketTime", ctx, lblOutOfTicketTime);
  hm::ReadRef(props, "lblDevBattle", ctx, lblDevBattle);
  // Property names count from 1 and the array from 0, so pieceBars[0] reads "piece1Label",
  // "piece1Level", "piece1Bar" and "piece1Icon". The three UpdateProcessPiece and
  // UpdateProgressPiece methods use indices 0, 1 and 2.
  for (std::size_t i = 0; i < pieceBars.size(); ++i) {
    const std::string k = "piece" + std::to_string(i + 1);
    hm::ReadRef(props, k + "Label", ctx, pieceBars[i].label);
    hm::ReadRef(props, k + "Level", ctx, pieceBars[i].level);
    hm::ReadRef(props, k + "Bar", ctx, pieceBars[i].bar);
    hm::ReadRef(props, k + "Icon", ctx, pieceBars[i].icon);
  }
}

// ShowEvent calls this each time, but the body runs only once. It connects tabs and gacha boxes to
// this screen and hides all the panels, which ShowState later turns on according to the page.
void EventGunTrial::Init() {
  if (initialised_) return;
  initialised_ = true;
  for (std::size_t i = 0; i < 2; ++i) {
    lsEventGunTrialItem[i].clear();
    isInitReward[i] = false;
    SetActive(rankPanels[i], false);
  }
  for (auto& t : tabs) {
    if (EventGunTrialMiniItem* tab = t.Get()) tab->owner = this;
  }
  for (auto& b : gachaBoxes) {
    if (EventGunTrialGachaBox* box = b.Get()) box->owner = this;
  }
  SetActive(otherObjects, false);
  SetActive(tabPanel, false);
  SetActive(weekPanel, false);
  SetActive(btnStart, false);
  SetActive(btnGetTicket, false);
  SetActive(outOfTicketNote, false);
  UpdateProcessPiece();
  AutoScale34();
  SetText(lblGetTickets, HUtil::GetString(kTextGetTickets));
  SetText(lblOutOfTicketDes, HUtil::GetString(kTextOutOfTicket));
}

void EventGunTrial::InitSprite() {
  const auto atlas = MonkeyAtlas(false);
  if (!atlas) return;
  if (hm::UISprite* s = background.Get()) {
    s->SetAtlas(atlas);
    s->SetSpriteName("BgCrossBow");
  }
  if (hm::UISprite* s = scoreIcon.Get()) {
    s->SetAtlas(atlas);
    s->SetSpriteName("MonkeyToken");
  }
}

void EventGunTrial::AutoScale34() {
  GuiManager* gui = GuiManager::Existing();
  const ManualScale* scale = gui ? gui->manualScale.Get() : nullptr;
  if (scale && scale->isScale) ManualScale::FitDesignWidth(*transform(), {"backdrop"});
}

// Opens the screen on the tab page. Init must come first, because it hides the panels that
// ShowState then shows selectively. The saved entries are created at the end, and a week cannot be
// opened without them.
void EventGunTrial::ShowEvent() {
  Init();
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
  if (HSystem* sys = Sys()) sys->SetSubMapState(SubMapState::MAP_STATE_MONKEYEVENT);
  ShowState(stateEvent::EventPanel);
  UpdateMiniEvent();
  initMiniEventUserData();
}

void EventGunTrial::ShowEventWeek(std::int32_t week) {
  // ShowEvent has to finish first: it creates missing user data, and MiniGameClick refuses a week
  // that has none. If the week is refused, the player stays on the tab page.
  ShowEvent();
  MiniGameClick(week);
}

void EventGunTrial::initMiniEventUserData() {
  HSystem* sys = Sys();
  // Only an empty list is filled, so existing progress is not overwritten. Entries follow the
  // order of miniEventInfos, and curuserData depends on that order when it turns a week into an
  // index.
  if (!sys || !sys->userData.crossbowminieventdata.empty()) return;
  for (const MiniEventInfo& info : EventStatics::miniEventInfos)
    sys->userData.crossbowminieventdata.push_back(GunTrialRules::NewEntry(info));
}

void EventGunTrial::UpdateMiniEvent() {
  HSystem* sys = Sys();
  const std::int32_t current = sys ? sys->lazyEventController().GetCurMainMiniGame() : 0;
  const auto weeks = GunTrialRules::TabWeeks(current);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (EventGunTrialMiniItem* tab = tabs[i].Get()) {
      tab->owner = this;
      // Each tab takes the week at its own position, so TabWeeks has to supply at least as many
      // weeks as there are tabs.
      tab->SetUp(weeks[i]);
    }
  }
}

// Opens the page of one week. Info and data are both checked before anything changes, so a refused
// week leaves the current page and selection as they were.
void EventGunTrial::MiniGameClick(std::int32_t week) {
  HSystem* sys = Sys();
  if (!sys) return;
  const MiniEventInfo* info = sys->lazyEventController().GetMiniEventInfo(week);
  MiniEventStoreData* data = info ? sys->lazyEventController().GetMiniEventUserData(week) : nullptr;
  if (!info || !data) {
    hm::LogWarning("gun trial: week " + std::to_string(week) + " has nothing to open");
    return;
  }
  // The selection must be set before the calls below, because they all read the week through
  // curEventWeek. SetShowHide even uses the info without a null test. InitRankReward must run
  // before StartAutoScroll, which searches the rows it builds.
  curEventWeek = week;
  SetShowHide();
  InitRankReward();
  UpdateCurEventInfo();
  UpdateTicketButton();
  // Only forms 1 and 2 have rank rows, so the other forms have nothing to scroll.
  if (info->form == MiniEventForm::Form1 || info->form == MiniEventForm::Form2) StartAutoScroll();
  ShowState(stateEvent::EventInfo);
}

// Switches the page's groups to the form of the chosen week. Form 3 shows gacha boxes in place of
// the play group. The week must already be selected and have user data, as nothing here guards
// against null.
void EventGunTrial::SetShowHide() {
  const MiniEventForm form = curminieventinfo()->form;
  const bool ranks = form == MiniEventForm::Form1 || form == MiniEventForm::Form2;
  SetActive(playGroup, form != MiniEventForm::Form3);
  SetActive(form12Info, ranks);
  SetActive(form3Info, form == MiniEventForm::Form3);
  SetActive(form4Info, form == MiniEventForm::Form4);
  if (form == MiniEventForm::Form3) {
    // The first visit to a form 3 week sets its tickets to 0 and marks the entry as played. Later
    // visits find the mark and keep the tickets collected since.
    if (!curuserData()->haveplayminievent) {
      curuserData()->ticket = 0;
      curuserData()->haveplayminievent = true;
    }
    UpdateProgressPieceForm3();
    const auto table = ConfigManager::instance().configForm3GachaBox();
    const auto& rows = table ? table->records() : ConfigForm3GachaBox::RecordList{};
    for (std::size_t i = 0; i < gachaBoxes.size(); ++i) {
      EventGunTrialGachaBox* box = gachaBoxes[i].Get();
      if (!box) continue;
      // Boxes without a table row are hidden: with three boxes and two rows, the third box
      // disappears. Without a table, all of them do.
      box->sceneObject()->SetActive(i < rows.size());
      if (i < rows.size()) {
        box->owner = this;
        box->SetUp(rows[i]);
      }
    }
  } else if (form == MiniEventForm::Form4) {
    UpdateProgressPieceForm4();
  }
}

// Forms other than 1 and 2 also return Form1, so the result means something only when valid comes
// back true.
EventGunTrial::rewardEventForm EventGunTrial::GetRewardForm(MiniEventForm form, bool& valid) {
  valid = form == MiniEventForm::Form1 || form == MiniEventForm::Form2;
  return form == MiniEventForm::Form2 ? rewardEventForm::Form2 : rewardEventForm::Form1;
}

// Builds the rank rows of a form the first time they are needed and only refreshes them
// afterwards. Form 1 uses list 0 and form 2 uses list 1, each with its own panel, grid and
// isInitReward flag. Form 4 hides both panels, and form 3 has no rows.
void EventGunTrial::InitRankReward() {
  if (!curminieventinfo() || !curuserData()) return;
  numberItemRank = 0;
  const MiniEventForm form = curminieventinfo()->form;
  if (form == MiniEventForm::Form4) {
    SetActive(rankPanels[0], false);
    SetActive(rankPanels[1], false);
  } else if (form != MiniEventForm::Form3) {
    const std::size_t list = form == MiniEventForm::Form1 ? 0 : 1;
    if (!isInitReward[list]) {
      const auto table = ConfigManager::instance().configEventGunTrialItemRequired();
      const auto source = hm::Template::Load(EventGunTrialItem::kTemplate);
      hm::Transform* grid = rankGrids[list].Get();
      const auto& rows = table ? table->GetListRank() : ConfigEventGunTrialItemRequired::RecordList{};
      // Walks the table from the last row to the first, so the last matching row ends up on top of
      // the grid. The test happens before the decrement, which keeps the unsigned index from
      // wrapping: three rows give 2, 1, 0, and an empty table gives no pass.
      for (std::size_t k = rows.size(); k-- > 0;) {
        const auto& row = rows[k];
        // One table holds the ranks of both forms. RandId up to 99 belongs to form 1 and higher
        // ones to form 2, so 99 goes to list 0 and 100 to list 1.
        if ((list == 0) != (row->RandId <= 99)) continue;
        if (!source || !grid) break;
        hm::SceneObject* made = source->Instantiate(*world(), grid);
        EventGunTrialItem* item = made ? made->GetComponent<EventGunTrialItem>() : nullptr;
        if (!item) {
          hm::LogError("gun trial: the rank row template lacks its component");
          // The object was already placed under the grid, so it has to be destroyed here or it
          // would remain as a row that no list knows about.
          if (made) world()->Destroy(made);
          break;
        }
        made->transform()->SetLocalScale({1, 1, 1});
        ++numberItemRank;
        // Must precede SetData, which reads claims and tokens through the owner.
        item->owner = this;
        // Form 1 numbers a row by its table position, so with five rows the first one made, at k =
        // 4, gets 5. Form 2 numbers rows in the order they are made, starting at 1.
        const auto n = list == 0 ? static_cast<std::int32_t>(k) + 1 : static_cast<std::int32_t>(numberItemRank);
        item->SetData(n, row, form);
        lsEventGunTrialItem[list].emplace_back(item);
      }
      SetActive(rankPanels[list], true);
      isInitReward[list] = true;
      SortGrid();
      if (hm::SceneObject* panel = rankPanels[list].Get()) {
        panel->transform()->SetLocalPosition({0, 0, 0});
        if (auto* p = panel->GetComponent<hm::UIPanel>()) p->clipOffset = {0, -7};
      }
    } else {
      // The rows were built earlier, so only buttons and icons are brought up to date. Form 2
      // rewards are not drawn again until DropRankList has thrown the rows away.
      SetActive(rankPanels[list], true);
      for (auto& r : lsEventGunTrialItem[list]) {
        if (EventGunTrialItem* item = r.Get()) item->UpdateRewardData();
      }
    }
  }
  UpdateProcessPiece();
  SetText(lblTicketValue, form == MiniEventForm::Form4 ? "10" : std::to_string(curminieventinfo()->ticketperday));
}

// Shows the panel of the current form, hides the other, and stacks the rows of both lists in
// creation order. With a step of 76 the rows sit at 0, -76 and -152. A row whose object is gone
// leaves no gap.
void EventGunTrial::SortGrid() {
  if (!curminieventinfo()) return;
  const MiniEventForm form = curminieventinfo()->form;
  SetActive(rankPanels[0], form == MiniEventForm::Form1);
  SetActive(rankPanels[1], form == MiniEventForm::Form2);
  for (std::size_t list = 0; list < 2; ++list) {
    float y = 0.0f;
    for (auto& r : lsEventGunTrialItem[list]) {
      if (EventGunTrialItem* item = r.Get()) {
        item->transform()->SetLocalPosition({0, y, 0});
        y -= kRowStep;
      }
    }
  }
}

// Prepares the scroll to the highest-numbered row that can be claimed and has not been. Update
// waits out the one-second delay and then moves the panel. It expects an open week of form 1 or 2
// with its rows already built. With nothing to claim, m stays 0.
void EventGunTrial::StartAutoScroll() {
  scrollList_ = curminieventinfo()->form == MiniEventForm::Form1 ? 0 : 1;
  scrollWait_ = 1.0f;
  scrolling_ = false;
  std::int32_t m = 0;
  for (auto& r : lsEventGunTrialItem[scrollList_]) {
    const EventGunTrialItem* item = r.Get();
    if (item && item->IsRewardAvailable() && !item->isClaimed) m = std::max(m, item->curRewardIndex);
  }
  const auto rows = static_cast<std::int32_t>(lsEventGunTrialItem[scrollList_].size());
  const auto target = GunTrialRules::ScrollTarget(m, rows);
  scrollTarget_ = target.value_or(0.0f);
  scrollY_ = 0.0f;
  // Update starts the movement only when a positive wait runs out, so a negative wait means no
  // scrolling at all.
  if (!target) scrollWait_ = -1.0f;
}

void EventGunTrial::StepScroll() {
  hm::SceneObject* panel = rankPanels[scrollList_].Get();
  if (scrollY_ < scrollTarget_) {
    // Moves at SPEED_REWARD_SCROLL units per second and never past the target. Once the target is
    // reached, the next call takes the other branch and ends the scroll.
    scrollY_ = std::min(scrollTarget_, scrollY_ + hm::Time::deltaTime() * SPEED_REWARD_SCROLL);
  } else {
    scrollY_ = scrollTarget_;
    scrolling_ = false;
  }
  if (panel) {
    panel->transform()->SetLocalPosition({0, scrollY_, 0});
    // The clip offset moves against the panel, so the visible window stays in place while the rows
    // slide through it. At scrollY_ 150 the panel stands at 150 and the offset at -157. The -7 is
    // the resting offset set in InitRankReward.
    if (auto* p = panel->GetComponent<hm::UIPanel>()) p->clipOffset = {0, -7 - scrollY_};
  }
}

void EventGunTrial::UpdateCurEventInfo() {
  if (!curminieventinfo() || !curuserData()) return;
  const auto gameplay = static_cast<std::int32_t>(curminieventinfo()->gameplay);
  if (hm::UISprite* s = weekIcon.Get()) {
    if (auto atlas = MonkeyAtlas(true)) s->SetAtlas(atlas);
    s->SetSpriteName(LazyEventController::GetMiniEventSpriteName(gameplay));
  }
  SetText(lblWeekTitle, LazyEventController::GetMiniGameName(gameplay));
  SetText(lblWeekDes, LazyEventController::GetMiniGameDes(gameplay));
  switch (curminieventinfo()->form) {
    case MiniEventForm::Form1:
    case MiniEventForm::Form2:
      SetText(lblScore, "[E7701E]" + LazyEventController::GetScoreDesByForm(static_cast<std::int32_t>(curminieventinfo()->form)) +
                            "[-] " + std::to_string(curuserData()->token));
      if (hm::UISprite* s = scoreIcon.Get()) {
        s->SetSpriteName("MonkeyToken");
        s->SetDimensions(38, 38);
      }
      break;
    case MiniEventForm::Form3:
      SetText(lblTicketForm3, std::to_string(curuserData()->ticket));
      if (hm::UISprite* s = ticketIcon.Get()) {
        if (auto atlas = MonkeyAtlas(false)) s->SetAtlas(atlas);
        s->SetSpriteName("GachaTicket");
        s->SetDimensions(40, 57);
      }
      break;
    case MiniEventForm::Form4:
      SetText(lblForm4Title, LazyEventController::GetMiniGameName(gameplay));
      SetText(lblForm4Des, LazyEventController::GetMiniGameDes(gameplay));
      break;
  }
}

void EventGunTrial::UpdateCurrentScore() {
  if (!curminieventinfo() || !curuserData()) return;
  switch (curminieventinfo()->form) {
    case MiniEventForm::Form1:
      SetText(lblScore, "[E7701E]" + LazyEventController::GetScoreDesByForm(1) + "[-] " +
                            std::to_string(curuserData()->token));
      break;
    case MiniEventForm::Form3: SetText(lblTicketForm3, std::to_string(curuserData()->ticket)); break;
    case MiniEventForm::Form4: UpdateTicketButton(); break;
    case MiniEventForm::Form2: break;
  }
}

// Refreshes the page after a visit to the shop. The piece bar updates also clear
// isUpdateProcessPieceFormShop, which is why Update calls this once per visit and not on every
// frame.
void EventGunTrial::UpdateData() {
  InitRankReward();
  UpdateProcessPiece();
  UpdateProgressPieceForm3();
  UpdateProgressPieceForm4();
  UpdateCurrentScore();
}

std::int32_t EventGunTrial::GetTicketData() const { return curuserData() ? curuserData()->ticket : 0; }
std::int32_t EventGunTrial::GetTokenData() const { return curuserData() ? curuserData()->token : 0; }
void EventGunTrial::SetTokenData(std::int32_t value) {
  if (curuserData()) curuserData()->token = value;
}
void EventGunTrial::SetTicketData(std::int32_t value) {
  if (curuserData()) curuserData()->ticket = value;
}

// Claims belong to the selected week. A list that was never created counts as nothing claimed.
bool EventGunTrial::IsClaimRewardRank(std::int32_t rank) const {
  if (!curuserData() || !curuserData()->rankclaimed) return false;
  return std::ranges::find(*curuserData()->rankclaimed, rank) != curuserData()->rankclaimed->end();
}

void EventGunTrial::SetClaimRewardRank(std::int32_t rank) {
  // Adds the rank without looking for a duplicate. ClaimReward has already ruled that out.
  if (curuserData()) Counters(*curuserData()).push_back(rank);
}

EventGunTrial::ticketInfo EventGunTrial::GetTicketInfo() const {
  // Without a week or its data the answer is the state in which neither playing nor buying is
  // offered.
  if (!curuserData() || !curminieventinfo()) return ticketInfo::EMPTY_OUTOFTIME;
  return GunTrialRules::TicketState(curuserData()->ticket, curuserData()->buytime, *curminieventinfo());
}

// Shows the start button, the get-ticket button or the out-of-ticket note according to the ticket
// state. NORMAL and FULL both count as having a ticket. The labels turn green then, with text such
// as "3/5" for tickets held and tickets per day.
void EventGunTrial::UpdateTicketButton() {
  if (!curuserData() || !curminieventinfo()) return;
  const ticketInfo state = GetTicketInfo();
  const bool has = state == ticketInfo::NORMAL || state == ticketInfo::FULL;
  const hm::Color colour = has ? hm::Color{0, 1, 0, 1} : hm::Color{1, 0, 0, 1};
  const std::string text = std::to_string(curuserData()->ticket) + "/" + std::to_string(curminieventinfo()->ticketperday);
  for (auto* l : {lblRemainTicket12.Get(), lblRemainTicket4.Get()}) {
    if (!l) continue;
    // Without a ticket only the colour changes here. ShowState writes the numbers when the week's
    // page opens.
    if (has) l->SetText(text);
    l->SetColor(colour);
  }
  SetActive(btnStart, has);
  SetActive(btnGetTicket, state == ticketInfo::EMPTY_GET);
  SetActive(outOfTicketNote, state == ticketInfo::EMPTY_OUTOFTIME);
}

// Offers more tickets. Form 4 goes to its own dialog, while other forms may buy until buytime
// reaches maxtimebuy: with a limit of 3 the offer appears at 0, 1 and 2 purchases, and at 3 a
// notice replaces it.
void EventGunTrial::ByTicketOnClick() {
  if (!curuserData() || !curminieventinfo()) return;
  if (curminieventinfo()->form == MiniEventForm::Form4) {
    DialogNotEnough::Open(eTypeMoney::BullseyeTicket, 0, -1);
    return;
  }
  HMessageBox* box = GuiManager::Existing() ? GuiManager::Existing()->dMessageBox() : nullptr;
  if (!box) return;
  if (curuserData()->buytime < curminieventinfo()->maxtimebuy) {
    // Price and amount are copied into the callback, so the purchase uses the numbers shown in the
    // question. The screen is held by reference handle and tested on confirmation, because it may
    // be gone by the time the player answers.
    const std::int32_t price = curminieventinfo()->price, amount = curminieventinfo()->ticketonetimebuy;
    hm::Ref<EventGunTrial> self = this;
    box->Show(HMessageType::QuestionBuyWithPrice_Simple, HUtil::GetString(kTextBuyTicketTitle),
              Format(kTextBuyTicket, {std::int64_t{amount}}),
              [self, price, amount] {
                if (EventGunTrial* s = self.Get()) s->BuyTicket(price, amount);
                CloseMessageBox();
              },
              CloseMessageBox, [] {}, ItemInfoShow(false), 1.0f, 1.0f, -price, 1, 0, false, "", "", "", "", "", "", "");
  } else {
    box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextNotice),
              Format(kTextNoPurchases, {std::int64_t{curminieventinfo()->maxtimebuy}}), CloseMessageBox, {});
  }
}

// Pays first and adds tickets only if the payment went through. A negative price is refused, since
// -price would then add money instead of taking it.
void EventGunTrial::BuyTicket(std::int32_t price, std::int32_t playtime) {
  HSystem* sys = Sys();
  if (!sys || !curuserData() || price < 0) return;
  sys->AddPayMoney(-price);
  // AddPayMoney reports its outcome through this flag, so the flag must be read right after the
  // call. On failure neither the tickets nor the purchase count change.
  if (!sys->isSpentGoldSuccess) return;
  curuserData()->ticket += playtime;
  curuserData()->buytime += 1;
  sys->isGameResourceChanged = true;
  sys->SaveGame();
  UpdateTicketButton();
}

std::int32_t EventGunTrial::BattleCount() const {
  if (!curminieventinfo()) return 0;
  const auto table = GunTrialBattles(curminieventinfo()->gameplay);
  return table ? static_cast<std::int32_t>(table->records().size()) : 0;
}

// Spends a ticket and starts a battle for the selected week. All the checks come before the first
// change, so a refused start costs nothing and returns false.
bool EventGunTrial::StartGame() {
  HSystem* sys = Sys();
  if (!sys || !curuserData() || !curminieventinfo() || curuserData()->ticket < 1) return false;
  // A gameplay without battles (the balloons, or an empty table) keeps its ticket.
  const auto table = GunTrialBattles(curminieventinfo()->gameplay);
  if (!table || table->records().empty()) {
    hm::LogWarning("gun trial: gameplay " + std::to_string(static_cast<int>(curminieventinfo()->gameplay)) +
                   " has no battle; nothing is started");
    return false;
  }
  if (curminieventinfo()->form == MiniEventForm::Form2) {
    // Form 2 rewards that were reached but not collected are claimed now. This has to happen
    // before the tokens are set to 0, because IsRewardAvailable compares against them and would
    // find none afterwards.
    for (auto& r : lsEventGunTrialItem[1]) {
      EventGunTrialItem* item = r.Get();
      if (item && item->IsRewardAvailable() && !item->isClaimed) item->OnAutoClaim();
    }
    curuserData()->token = 0;
  }
  curuserData()->ticket -= 1;
  sys->isGameResourceChanged = true;
  // Sets the state that Hide looks at below. With the state still at EventInfo, Hide would return
  // to the tabs instead of closing the screen and dropping the rank rows.
  ShowState(stateEvent::StartGame);
  StartBattle();
  // Hide also saves the game, which writes out the ticket spent above.
  Hide();
  return true;
}

// Picks a battle at random and passes it on through HSystem. It relies on StartGame having checked
// HSystem, the week and a table that is not empty, and uses all three without testing them again.
bool EventGunTrial::StartBattle() {
  HSystem* sys = Sys();
  const auto table = GunTrialBattles(curminieventinfo()->gameplay);
  const auto count = static_cast<std::int32_t>(table->records().size());
  // The number is used directly as an index, so the range has to exclude count itself.
  std::int32_t index = hm::Random::Engine().Range(0, count);
  // In cheat mode the index chosen on the dev panel replaces the random one. The clamp keeps it
  // inside the table: with 4 battles, an index of 7 becomes 3.
  if (sys->isUseCheat && forcemission) index = std::clamp(curforcemission, 0, count - 1);
  const std::int32_t battleId = table->records()[static_cast<std::size_t>(index)]->battleInfoID;
  ControlResult::ResetScore();
  BattleEntry* entry = BattleEntry::Get();
  // Each gameplay has its own mission type and its own field for the battle id. EnterBattle and
  // OnPlayClick take no arguments, so these fields are set before the call. The zombie gameplay
  // goes through the train screen and first corrects the equipped weapon and empties the used
  // boosts.
  switch (curminieventinfo()->gameplay) {
    case MiniEventGameplay::ShotTarget:
      sys->missiontype = MissionType::CrossbowEventTrialTarget;
      sys->curBattleCrossbowTrial1 = battleId;
      if (entry) entry->equip().EnterBattle();
      break;
    case MiniEventGameplay::KillZombie:
      sys->FixedWrongEquipWeapon();
      sys->boostUsedInBattle.clear();
      sys->missiontype = MissionType::CrossbowEventTrialZombie;
      sys->curBattleCrossbowTrial2 = battleId;
      if (entry) entry->trains().OnPlayClick();
      break;
    case MiniEventGameplay::ShotBullEye:
      sys->missiontype = MissionType::CrossbowEventTrialBullseye;
      sys->curBattleCrossbowTrial4 = battleId;
      if (entry) entry->equip().EnterBattle();
      break;
    case MiniEventGameplay::KillBalloon: return false;
  }
  if (!entry) hm::LogWarning("gun trial: no battle entry to start battle " + std::to_string(battleId));
  return entry != nullptr;
}

// Pays out a claimed row. Form 2 grants only the entry drawn in UpdateReward, and other forms
// grant the whole list. Saving is left to ClaimReward.
void EventGunTrial::GiveRewardEvent(const EventGunTrialItem& row) {
  HSystem* sys = Sys();
  if (!sys) return;
  const auto grant = [&](const ConfigEventGunTrialRewardsRecord& r) {
    switch (r.RewardId) {
      case 0: sys->AddGameMoney(r.Number, -1); break;
      case 1: sys->AddPayMoney(r.Number); break;
      case 2: sys->AddBoostItems(BoostItems::IncreaseDamage50, r.Number); break;
      case 3: sys->AddBoostItems(BoostItems::IncreaseFireSpeed30, r.Number); break;
      case 4: sys->AddBoostItems(BoostItems::DoubleFatalRate, r.Number); break;
      case 5: sys->UpdateGrenades(r.Number, false); break;
      case 6: sys->UpdateAidKit(r.Number, false); break;
      case 13: sys->AddBoostItems(BoostItems::NeverRepair, r.Number); break;
      case 100: sys->AddSkinPart(GUNID_CROSSBOW_HARDCODE, 0, r.Number, false); break;
      default: hm::LogWarning("gun trial: reward kind " + std::to_string(r.RewardId) + " grants nothing"); break;
    }
    // Reward 100 adds skin parts, so the piece bar is redrawn after each grant.
    UpdateProcessPiece();
  };
  if (row.form == MiniEventForm::Form2) {
    // The index is -1 or out of range when no valid reward was drawn. Nothing is granted then.
    if (row.elemRankRand >= 0 && static_cast<std::size_t>(row.elemRankRand) < row.RankReward.size())
      grant(*row.RankReward[static_cast<std::size_t>(row.elemRankRand)]);
    return;
  }
  for (const auto& r : row.RankReward) grant(*r);
}

// Shows how many crossbow pieces the player holds against the number needed. Until the gun is
// owned, the total is the skin's part count. Once it is in the inventory, the total is the price
// in its upgrade record.
void EventGunTrial::RefreshPieceBar(PieceBar& piece) {
  // Cleared before the early return, so Update stops asking for a refresh even when the data for
  // the bar is missing.
  isUpdateProcessPieceFormShop = false;
  HSystem* sys = Sys();
  ConfigManager& c = ConfigManager::instance();
  const auto weapons = c.configItem();
  const auto gun = weapons ? weapons->GetConfigByID(GUNID_CROSSBOW_HARDCODE) : nullptr;
  if (!sys || !gun) return;
  const auto skins = c.configItemSkin();
  const auto skin = skins ? skins->GetSkinRecord(gun->picName, 0) : nullptr;
  const SkinData* data = sys->userData.gunSkinData.find(gun->picName);
  const std::int32_t pieces = data ? data->GetPart(0) : 0;
  std::int32_t total = skin ? skin->numOfPart : 0;
  if (const std::int32_t* level = sys->userData.inventory.find(GUNID_CROSSBOW_HARDCODE)) {
    const auto upgrades = c.configUpgradeItem();
    const auto up = upgrades ? upgrades->GetConfigById(GUNID_CROSSBOW_HARDCODE) : nullptr;
    total = up ? up->price : 0;
    // Stored levels start at 0 and are shown from 1, so a stored 2 reads as 3.
    SetText(piece.level, HUtil::GetString(kTextLevel) + " " + std::to_string(*level + 1));
  } else {
    SetText(piece.level, HUtil::GetString(kTextNotOwned));
  }
  SetText(piece.label, std::to_string(pieces) + "/" + std::to_string(total));
  if (hm::UISprite* bar = piece.bar.Get())
    bar->SetFillAmount(total > 0 ? static_cast<float>(pieces) / static_cast<float>(total) : 0.0f);
  SetActive(piece.icon, true);
}

void EventGunTrial::UpdateProcessPiece() { RefreshPieceBar(pieceBars[0]); }
void EventGunTrial::UpdateProgressPieceForm3() { RefreshPieceBar(pieceBars[1]); }
void EventGunTrial::UpdateProgressPieceForm4() { RefreshPieceBar(pieceBars[2]); }

void EventGunTrial::GoShopUpgrade() {
  const auto upgrades = ConfigManager::instance().configUpgradeItem();
  const auto up = upgrades ? upgrades->GetConfigById(GUNID_CROSSBOW_HARDCODE) : nullptr;
  ControlShop* shop = TheShop();
  if (!shop || !up) {
    hm::LogWarning("gun trial: no weapon shop for the event gun");
    return;
  }
  shop->ShowShop(up->idItem, false, false);
  // Tells Update to watch the shop and refresh the page once it is no longer shown. The flag is
  // not set when the shop could not be opened.
  isUpdateProcessPieceFormShop = true;
}

void EventGunTrial::GotoStoreForToken() { MapScreens::Current().OpenBank(MapScreens::kBankPack); }

// Records the page and switches its panels. Hide depends on the recorded state, so pages should be
// changed through here rather than by toggling panels alone. StartGame turns everything off.
void EventGunTrial::ShowState(stateEvent state) {
  _stateEvent = state;
  switch (state) {
    case stateEvent::EventPanel:
      if (hm::UISprite* s = background.Get()) s->SetSpriteName("BgCrossBow");
      SetActive(tabPanel, true);
      SetActive(weekPanel, false);
      SetActive(otherObjects, true);
      break;
    case stateEvent::EventInfo:
      UpdateDevPanel();
      if (hm::UISprite* s = background.Get()) s->SetSpriteName("cross_bow_UI_detail_blur");
      if (curuserData() && curminieventinfo()) {
        const std::string text =
            std::to_string(curuserData()->ticket) + "/" + std::to_string(curminieventinfo()->ticketperday);
        SetText(lblRemainTicket12, text);
        SetText(lblRemainTicket4, text);
      }
      SetActive(tabPanel, false);
      SetActive(weekPanel, true);
      SortGrid();
      break;
    case stateEvent::StartGame:
      SetActive(tabPanel, false);
      SetActive(weekPanel, false);
      SetActive(otherObjects, false);
      SortGrid();
      break;
    case stateEvent::None: break;
  }
}

// Destroys the rows of one list and clears its flag, so the next InitRankReward builds them anew
// and form 2 draws new rewards. The objects must be destroyed before the list is cleared, because
// the list holds the references used to find them.
void EventGunTrial::DropRankList(std::size_t list) {
  for (auto& r : lsEventGunTrialItem[list]) {
    if (EventGunTrialItem* item = r.Get()) world()->Destroy(item->sceneObject());
  }
  lsEventGunTrialItem[list].clear();
  SetActive(rankPanels[list], false);
  isInitReward[list] = false;
}

// Goes one step back: from a week's page to the tabs, and from the tabs out of the screen. After a
// battle start it closes at once and drops the rank rows of forms 1 and 2. Every path ends with a
// save.
void EventGunTrial::Hide() {
  HSystem* sys = Sys();
  const auto close = [&] {
    if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
    else sceneObject()->SetActive(false);
    SetActive(otherObjects, false);
    if (sys) sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    SetActive(rankPanels[0], false);
    SetActive(rankPanels[1], false);
  };
  switch (_stateEvent) {
    case stateEvent::EventInfo:
      SetActive(rankPanels[0], false);
      SetActive(rankPanels[1], false);
      ShowState(stateEvent::EventPanel);
      break;
    case stateEvent::EventPanel:
      close();
      _stateEvent = stateEvent::None;
      break;
    case stateEvent::StartGame:
      close();
      if (curminieventinfo() && (curminieventinfo()->form == MiniEventForm::Form1 ||
                               curminieventinfo()->form == MiniEventForm::Form2)) {
        DropRankList(curminieventinfo()->form == MiniEventForm::Form1 ? 0 : 1);
        // Form-2 ranks are earned once per play.
        if (curminieventinfo()->form == MiniEventForm::Form2 && curuserData()) Counters(*curuserData()).clear();
      }
      _stateEvent = stateEvent::None;
      break;
    case stateEvent::None: close(); break;
  }
  if (sys) sys->SaveGame();
}

void EventGunTrial::UpdateDevPanel() {
  const HSystem* sys = Sys();
  const bool show = sys && sys->isUseCheat && curminieventinfo() && curminieventinfo()->form != MiniEventForm::Form3;
  SetActive(devPanel, show);
  if (!show) {
    // Forcing is switched off together with the panel, so a forced battle does not carry over to a
    // page where the player cannot see or undo it.
    forcemission = false;
    return;
  }
  const std::int32_t n = BattleCount();
  // The next and previous buttons only add or subtract 1 and leave the wrapping to these two
  // lines. With 4 battles, 4 becomes 0 and -1 becomes 3. With no battles the index ends at 0.
  if (curforcemission >= n) curforcemission = 0;
  if (curforcemission < 0) curforcemission = std::max(0, n - 1);
  SetActive(devUseMark, forcemission);
  SetText(lblDevBattle, "Battle Index: " + std::to_string(curforcemission));
}

void EventGunTrial::ForceMissionClick() {
  forcemission = !forcemission;
  UpdateDevPanel();
}
void EventGunTrial::NextMissionClick() {
  ++curforcemission;
  UpdateDevPanel();
}
void EventGunTrial::PreMissionClick() {
  --curforcemission;
  UpdateDevPanel();
}

void EventGunTrial::Update() {
  // The wait runs down first and the movement begins on the following frame. A wait that starts at
  // or below zero never sets scrolling_, which is how StartAutoScroll cancels it.
  if (scrollWait_ > 0.0f) {
    scrollWait_ -= hm::Time::deltaTime();
    if (scrollWait_ <= 0.0f) scrolling_ = true;
  } else if (scrolling_) {
    StepScroll();
  }
  if (isUpdateProcessPieceFormShop) {
    const ControlShop* shop = ExistingShop();
    // A shop that no longer exists counts as closed. UpdateData clears the flag, so this check
    // ends after one refresh.
    if (!shop || !shop->IsShown()) UpdateData();
  }
  if (_stateEvent == stateEvent::EventInfo && curminieventinfo() && curminieventinfo()->form != MiniEventForm::Form3) {
    // The remaining time is copied from the text of the out-of-ticket label. If that label is
    // missing, the countdowns show only their caption.
    const std::string time = lblOutOfTicketTime.Get() ? lblOutOfTicketTime.Get()->text() : std::string();
    SetText(lblDailyCountdown, HUtil::GetString(kTextDailyReset) + " " + time);
    SetText(lblForm4Countdown, HUtil::GetString(kTextForm4Reset) + " " + time);
  }
}

void EventGunTrial::OnDestroy() { HAS_INSTANCE = false; }

// ---------------------------------------------------------------- the daily reset

void EventGunTrial::MonkeyEventResetDaily(HSystem& sys) {
  const bool week4 = sys.lazyEventController().GetMiniEventStatus(4) == LazyEventController::MiniEventStatus::Active;
  GunTrialRules::ResetDaily(sys.userData.crossbowminieventdata, EventStatics::miniEventInfos, week4);
  sys.isGameResourceChanged = true;
  if (EventGunTrial* screen = Existing()) screen->UpdateTicketButton();
}

// ---------------------------------------------------------------- registration

void EventGunTrial::Register() {
  hm::ComponentRegistry::Register<EventGunTrial>("EventGunTrial");
  hm::ComponentRegistry::Register<EventGunTrialItem>("EventGunTrialItem");
  hm::ComponentRegistry::Register<EventGunTrialMiniItem>("EventGunTrialMiniItem");
  hm::ComponentRegistry::Register<EventGunTrialGachaBox>("EventGunTrialGachaBox");
  hm::ComponentRegistry::Register<EventGunTrialGachaBoxButton>("EventGunTrialGachaBoxButton");
  using M = hm::Messages<EventGunTrial>;
  M::On("StartGame", &EventGunTrial::StartGameClick);
  M::On("ByTicketOnClick", &EventGunTrial::ByTicketOnClick);
  M::On("GoShopUpgrade", &EventGunTrial::GoShopUpgrade);
  M::On("GotoStoreForToken", &EventGunTrial::GotoStoreForToken);
  M::On("Hide", &EventGunTrial::Hide);
  M::On("ForceMissionClick", &EventGunTrial::ForceMissionClick);
  M::On("NextMissionClick", &EventGunTrial::NextMissionClick);
  M::On("PreMissionClick", &EventGunTrial::PreMissionClick);
  hm::Messages<EventGunTrialItem>::On("OnClaimClick", &EventGunTrialItem::OnClaimClick);
  hm::Messages<EventGunTrialMiniItem>::On("OnClick", &EventGunTrialMiniItem::OnClick);
  hm::Messages<EventGunTrialGachaBox>::On("OpenBoxClick", &EventGunTrialGachaBox::OpenBoxClick);
}

}  // namespace VIrizuzu
