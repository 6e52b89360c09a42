/*
 * Runs the quest screen: three main-quest rows, a daily-task tab, an event-task tab and the rank
 * bar above them. A claimed main quest is paid at once, then its row plays a timed run in which
 * the skulls are credited, the row slides out, takes the next quest and slides back in. Task rows
 * hold just an index into the profile's task list, so after a sort the rows must be filled again.
 * The state lives in the HSystem profile; labels, bars and badges are redrawn from it after a
 * change. While a row's run is going, tab changes, leaving, skipping and ranking up are refused
 * through RunningEffect. Init must come before the tabs are shown, and ShowQuest sees to that.
 */
#include "game/quests/GuiQuestEvent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigLookup.h"
#include "game/config/LevelTables.h"
#include "game/config/TextsTables.h"
#include "game/config/QuestTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/online/ProfileRecords.h"
#include "game/events/EventQuestManager.h"
#include "game/events/EventStatics.h"
#include "game/events/HalloweenEvent.h"
#include "game/events/LazyEventController.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestScreenRules.h"
#include "game/map/ControlMap2D.h"
#include "game/quests/DailyMissionIntro.h"
#include "game/quests/GuiChallengeEvent.h"
#include "game/quests/GuiSkipQuestEvent.h"
#include "game/quests/HRecommend.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {

namespace R = QuestScreenRules;

namespace {

// The daily-task counter that OnCompletedMoveIn raises by one each time a claimed quest's row has
// finished its run.
constexpr std::int32_t kDailyQuestType_CompleteAnyMission = 26;
constexpr std::int32_t kTutorialStepAssist = 27;
// Below this player level the daily tab shows its lock instead of the list, and no daily tasks are
// created from here.
constexpr std::int32_t kDailyLevel = DailyQuestManager::kLevelDailyQuests;
constexpr float kNoTimeout = std::numeric_limits<float>::max();

void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

// Draws a bar as a share of its full width. A value that is not finite counts as 0, and the rest
// is held to 0..1. With width 200, 0.25 gives 50; 0.001 gives 0.2, which is cut to 0 and raised to
// 1, so tiny progress still shows a sliver. At exactly 0 the sprite is hidden.
void SetBar(const hm::Ref<hm::UISprite>& bar, std::int32_t width, float value) {
  hm::UISprite* b = bar.Get();
  if (!b) return;
  const float v = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  b->SetWidth(std::max(1, static_cast<int>(static_cast<float>(width) * v)));
  b->sceneObject()->SetActive(v > 0.0f);
}

void SetButtonEnabled(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) {
    if (hm::UIButton* b = o->GetComponent<hm::UIButton>()) b->SetIsEnabled(on);
  }
}

// A claim that cannot pay dims its caption too, so it cannot read as live next to a lit one.
void SetClaimEnabled(const hm::Ref<hm::SceneObject>& object, bool on) {
  SetButtonEnabled(object, on);
  hm::SceneObject* o = object.Get();
  if (!o) return;
  // The caption is found by its child name, so a button whose label is called something else keeps
  // its colour.
  if (hm::Transform* caption = o->transform()->Find("Label")) {
    if (hm::UILabel* l = caption->sceneObject()->GetComponent<hm::UILabel>()) {
      l->SetColor(on ? hm::Color::White() : hm::Color{0.6f, 0.6f, 0.6f, 1});
    }
  }
}

// Points at the live record in the profile, so writing through it changes the player's progress.
// Null when there is no system or no mission data; callers look it up anew instead of keeping it,
// since a claim can replace the quest.
QuestData* ActiveRecord(std::int32_t questId) {
  HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.questMissionData) return nullptr;
  return sys->userData.questMissionData->find(questId);
}

std::shared_ptr<QuestRecord> QuestRow(std::int32_t questId) {
  const auto table = ConfigManager::instance().configQuest();
  return table ? table->GetQuest(questId) : nullptr;
}

void Information(const std::string& text) {
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    hm::LogWarning("quest screen: no message box for \"" + text + "\"");
    return;
  }
  // The button's callback asks for the message box again instead of capturing the pointer, so it
  // does not depend on the box still being the same one.
  box->Show(HMessageType::Information, "information", text, [] {
    if (HMessageBox* b = HMessageBox::instance()) b->Hide();
  }, {});
}

// "New" wins over the count, and a count of 0 gives an empty text so that the badge shows nothing.
std::string Badge(bool isNew, std::int32_t count) {
  if (isNew) return "New";
  return count < 1 ? std::string() : std::to_string(count);
}

}  // namespace

// False when the dialog cannot be drawn; the screen then reloads its rows itself.
bool OpenSkipQuestDialog(std::int32_t questId) {
  GuiManager* gui = GuiManager::Existing();
  GuiSkipQuestEvent* dialog = gui ? gui->guiSkipQuest() : nullptr;
  if (!dialog) return false;
  dialog->Show(questId, false);
  return true;
}

// ---------------------------------------------------------------- the main-quest row

void GuiQuestItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbDescription", ctx, lbDescription);
  hm::ReadRef(props, "lbCash", ctx, lbCash);
  hm::ReadRef(props, "lbSkull", ctx, lbSkull);
  hm::ReadRef(props, "lbItemAmount", ctx, lbItemAmount);
  hm::ReadRef(props, "bar", ctx, bar);
  hm::ReadRef(props, "barOld", ctx, barOld);
  hm::ReadRef(props, "spItem", ctx, spItem);
  hm::ReadRef(props, "itemGroup", ctx, itemGroup);
  hm::ReadRef(props, "finishedBack", ctx, finishedBack);
  hm::ReadRef(props, "checkIcon", ctx, checkIcon);
  hm::ReadRef(props, "tipMarker", ctx, tipMarker);
  hm::ReadRef(props, "skull", ctx, skull);
  // A template without this entry keeps the width the row already has.
  barWidth = props.value("barWidth", barWidth);
}

void GuiQuestItem::ItemQShow(GuiQuestEvent* handler, std::int32_t id) {
  parentHandler = handler;
  RefreshInfo(id);
}

// Redraws the row for a quest and remembers its id for the later claim and skip. When the config
// row or the player's record is missing, the id becomes 0 and the description is blanked, while
// the row object itself stays active.
void GuiQuestItem::RefreshInfo(std::int32_t id) {
  SetActive(finishedBack, false);
  SetActive(checkIcon, false);
  sceneObject()->SetActive(true);
  const auto row = QuestRow(id);
  const QuestData* state = ActiveRecord(id);
  if (!row || !state) {
    questId = 0;
    SetText(lbDescription, "");
    return;
  }
  questId = id;
  // The old bar is drawn from the value of the last refresh, so this must run before lastValue is
  // overwritten below; the two bars together show what was gained since.
  SetBar(barOld, barWidth, lastValue);
  // A goal of 0 would divide by zero, so it counts as no progress. 3 of 4 gives 0.75.
  float value = state->counterObjective != 0
                    ? static_cast<float>(state->currCounter) / static_cast<float>(state->counterObjective)
                    : 0.0f;
  // Progress below one thousandth is treated as none: 1 of 2000 is 0.0005, which times 1000
  // truncates to 0, while 1 of 500 gives 2 and is kept.
  if (!std::isfinite(value) || std::trunc(value * 1000.0f) == 0.0f) value = 0.0f;
  // With no progress there is nothing to compare with, so the old bar is cleared as well;
  // otherwise the former quest's value would remain behind a fresh one.
  if (value == 0.0f) SetBar(barOld, barWidth, 0.0f);
  lastValue = value;
  SetBar(bar, barWidth, value);
  SetText(lbDescription, R::QuestLine(*row, *state));
  // A quest short of its goal pays nothing on a tap: its claim shows greyed until then.
  if (hm::Transform* claim = transform()->Find("BtnClaim")) {
    SetClaimEnabled(hm::Ref<hm::SceneObject>(claim->sceneObject()), state->currCounter >= state->counterObjective);
  }
  ItemQuestUpdateReward();
  SetText(lbSkull, std::to_string(row->skull));
  const bool item = row->idBoost != 0;
  if (hm::SceneObject* group = itemGroup.Get()) {
    // The item group is hidden by scaling it to zero, which leaves its active flag alone.
    group->transform()->SetLocalScale(item ? hm::Vector3{1, 1, 1} : hm::Vector3{0, 0, 0});
  }
  if (item) {
    if (hm::UISprite* s = spItem.Get()) s->SetSpriteName(row->iconBoost);
    SetText(lbItemAmount, std::to_string(row->numBoost));
  }
  SetActive(tipMarker, false);
}

// The cash comes from the player's record, not from the config row, so it can be read again by
// itself when a claim refreshes the rows.
void GuiQuestItem::ItemQuestUpdateReward() {
  if (const QuestData* state = ActiveRecord(questId)) SetText(lbCash, std::to_string(state->rewardPaymentMoney));
}

// The claim tap. PayQuest decides first; a quest that is not complete ends here without any
// animation. Otherwise the row is marked finished and the timed run starts, which ends in
// OnCompletedMoveIn.
void GuiQuestItem::CheckMyQuest() {
  runningEffect = false;
  HSystem* sys = HSystem::Existing();
  QuestData* state = ActiveRecord(questId);
  const auto row = QuestRow(questId);
  if (!sys || !state || !row) return;
  const R::Claim claim = R::PayQuest(*sys, *state, *row);
  if (!claim.complete) return;
  // The skulls are held here and credited in MoveOut, so the rank bar fills when the run ends and
  // not at the tap. A claim that is complete but was not paid still plays the run, with 0 skulls.
  skullsToAdd_ = claim.paid ? row->skull : 0;
  if (parentHandler) parentHandler->QuestPanelUpdateReward();
  sys->CallQuestComplete();
  runningEffect = true;
  SetActive(finishedBack, true);
  SetActive(checkIcon, true);
  SetActive(skull, true);
  // Starts the chain of steps: 0.5 s here and three times 0.25 s make about 1.25 s until MoveOut.
  Step(STEP::MOVE_SKULL_1, 0.5f);
}

// Skipping is refused during a row's run and in the tutorial. At max rank, or when the goal is
// already reached, a message appears instead of the skip dialog.
void GuiQuestItem::OnBtnSkipClick() {
  if ((parentHandler && parentHandler->RunningEffect()) || HTutorialManager::isTutorialPlay) return;
  const HSystem* sys = HSystem::Existing();
  if (sys && sys->isMaxRank) return Information("You are at max rank. More rank coming soon.");
  const QuestData* state = ActiveRecord(questId);
  if (!state) return;
  if (state->currCounter < state->counterObjective) OpenSkipQuestDialog(questId);
  else Information("This object was finished.");
}

void GuiQuestItem::Step(STEP step, float seconds) {
  moveSkullStep = step;
  stepLeft_ = seconds;
}

// The skull's run: each step ends after its own time, so a stalled frame never holds the row.
void GuiQuestItem::Update() {
  // Unscaled time keeps the run going even when game time is slowed or stopped.
  const float dt = hm::Time::unscaledDeltaTime();
  if (moveSkullStep != STEP::MOVE_SKULL_N) {
    stepLeft_ -= dt;
    // A step's overshoot is not carried over: the next step starts with its full time, and at most
    // one step ends per frame.
    if (stepLeft_ > 0.0f) return;
    switch (moveSkullStep) {
      case STEP::MOVE_SKULL_1: return MoveSkull1();
      case STEP::MOVE_SKULL_2: return MoveSkull2();
      case STEP::MOVE_SKULL_3: return MoveSkull3();
      case STEP::MOVE_SKULL_F: return MoveOut();
      case STEP::MOVE_SKULL_N: return;
    }
  }
  // The slide starts only after the skull steps are over, because the branch above returns as long
  // as a step is set.
  if (slide_ == Slide::None) return;
  slideLeft_ -= dt;
  hm::Transform* t = sceneObject()->transform();
  // The share of the slide still left, from 1 down to 0. Halfway it is 0.5 and x is 500 in both
  // directions; at the end a row going out stands at 1000 and one coming in at 0.
  const float shown = std::clamp(slideLeft_ / outTime, 0.0f, 1.0f);
  const float x = slide_ == Slide::Out ? 1000.0f * (1.0f - shown) : 1000.0f * shown;
  // While slideLeft_ is above outTime the delay is still running, and the row stays where it is.
  if (slideLeft_ <= outTime) t->SetLocalPosition({x, t->localPosition().y, t->localPosition().z});
  if (slideLeft_ > 0.0f) return;
  if (slide_ == Slide::Out) OnCompletedMoveOut();
  else OnCompletedMoveIn();
}

// These steps only pass the time on to the next one, 0.25 s each; the skull object itself is shown
// by CheckMyQuest and hidden by MoveOut.
void GuiQuestItem::MoveSkull1() { Step(STEP::MOVE_SKULL_2, 0.25f); }
void GuiQuestItem::MoveSkull2() { Step(STEP::MOVE_SKULL_3, 0.25f); }
void GuiQuestItem::MoveSkull3() { Step(STEP::MOVE_SKULL_F, 0.25f); }

void GuiQuestItem::MoveOut() {
  // Clearing the step lets Update reach the slide code from the next frame on.
  moveSkullStep = STEP::MOVE_SKULL_N;
  SetActive(skull, false);
  slide_ = Slide::Out;
  slideLeft_ = useDelay + outTime;
  // The delay set for this run is used up once; a longer or shorter one given by
  // guiSkipQuest_OnClosed does not carry over to the next run.
  useDelay = outTimeDelay1;
  HSystem* sys = HSystem::Existing();
  if (sys && skullsToAdd_ != 0) sys->currSkull(sys->currSkull() + skullsToAdd_);
  // Zeroed right after the credit, so the same claim cannot be credited twice.
  skullsToAdd_ = 0;
}

// Swaps the quest while the row is out of view. ReceiveQuest fills `next` when there is a
// follow-up, and RefreshInfo then redraws the row under the new id. Without a follow-up the row
// slides back with its old content and an empty bar.
void GuiQuestItem::OnCompletedMoveOut() {
  SetBar(bar, barWidth, 0.0f);
  HSystem* sys = HSystem::Existing();
  const auto row = QuestRow(questId);
  if (sys && row) {
    QuestManager::Row next;
    sys->questManager().ReceiveQuest(*row, next);
    if (next) RefreshInfo(next->questId);
  }
  slide_ = Slide::In;
  // Coming back has no delay: starting at outTime puts the row in motion on the next frame.
  slideLeft_ = outTime;
}

void GuiQuestItem::OnCompletedMoveIn() {
  slide_ = Slide::None;
  hm::Transform* t = sceneObject()->transform();
  t->SetLocalPosition({0.0f, t->localPosition().y, t->localPosition().z});
  // Cleared before the calls below, so that whatever they trigger finds the row idle and the
  // screen usable again.
  runningEffect = false;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  sys->CallQuestComplete();
  // The finished main quest also counts towards daily tasks that ask for any completed mission.
  sys->dailyQuestManager().Counter(kDailyQuestType_CompleteAnyMission);
  if (sys->userData.tutorialStep == kTutorialStepAssist) HTutorialManager::AddTutoAssistShow(kTutorialStepAssist);
  // Redraws the rank header with the skulls that were credited during the run.
  if (parentHandler) parentHandler->RefreshInfo(sys->userData.level);
  sys->autoPlay().CheckNewAction();
}

// The strings are the message names that buttons send, so they must match the names used in the
// templates.
void GuiQuestItem::Register() {
  hm::ComponentRegistry::Register<GuiQuestItem>("GuiQuestItem");
  hm::Messages<GuiQuestItem>::On("CheckMyQuest", &GuiQuestItem::CheckMyQuest);
  hm::Messages<GuiQuestItem>::On("OnBtnSkipClick", &GuiQuestItem::OnBtnSkipClick);
}

// ---------------------------------------------------------------- the daily-task row

void GuiDailyTaskItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbDescription", ctx, lbDescription);
  hm::ReadRef(props, "lbReward", ctx, lbReward);
  hm::ReadRef(props, "lbClaim", ctx, lbClaim);
  hm::ReadRef(props, "completedGroup", ctx, completedGroup);
  hm::ReadRef(props, "rewardGroup", ctx, rewardGroup);
  hm::ReadRef(props, "goldIcon", ctx, goldIcon);
  hm::ReadRef(props, "moneyIcon", ctx, moneyIcon);
  hm::ReadRef(props, "progressGroup", ctx, progressGroup);
  hm::ReadRef(props, "btnClaim", ctx, btnClaim);
  hm::ReadRef(props, "btnGo", ctx, btnGo);
  hm::ReadRef(props, "bar", ctx, bar);
  barWidth = props.value("barWidth", barWidth);
}

// Rows are copies of one template, and each copy must point at its own labels and objects instead
// of the template's. A reference added to ReadProperties has to be added here too.
void GuiDailyTaskItem::RemapRefs(const hm::RefRemap& remap) {
  for (auto* label : {&lbDescription, &lbReward, &lbClaim}) *label = remap.Map(label->Get());
  for (auto* object : {&completedGroup, &rewardGroup, &goldIcon, &moneyIcon, &progressGroup, &btnClaim, &btnGo}) {
    *object = remap.Map(object->Get());
  }
  bar = remap.Map(bar.Get());
}

// Looks the task up by position each time. The pointer is good only until the list is sorted or
// rebuilt; after that the same index can mean another task. Null when the index lies outside the
// list.
DailyQuestData* GuiDailyTaskItem::Task() const {
  HSystem* sys = HSystem::Existing();
  if (!sys || index < 0 || index >= static_cast<std::int32_t>(sys->userData.dailyQuestData.size())) return nullptr;
  return &sys->userData.dailyQuestData[static_cast<std::size_t>(index)];
}

void GuiDailyTaskItem::Show(std::int32_t taskIndex) {
  index = taskIndex;
  const DailyQuestData* task = Task();
  HSystem* sys = HSystem::Existing();
  if (!task || !sys) return;
  // The zero value handed on is the task's goal; the go button is offered only if the task type
  // has an action to lead to.
  ShowTask(*task, task->counterObjective,
           sys->dailyQuestManager().GetQuestAction(task->questType).first != DailyQuestAction::NONE);
}

// Fills the row from a task; the event row uses it too, with its own text value and go rule.
// Whether the task is open depends on the counter against the goal, and the status is looked at
// only for the claimed state.
void GuiDailyTaskItem::ShowTask(const DailyQuestData& task, std::int32_t zeroValue, bool canGo) {
  SetText(lbDescription, R::TaskLine(task, zeroValue));
  const bool noReward = task.rewardMoney == 0 && task.rewardGold == 0;
  SetActive(rewardGroup, !noReward);
  // One reward is shown, the larger number, and a tie goes to money: 100 money and 5 gold show 100
  // with the money icon.
  const bool gold = task.rewardMoney < task.rewardGold;
  SetText(lbReward, std::to_string(gold ? task.rewardGold : task.rewardMoney));
  SetActive(goldIcon, gold);
  SetActive(moneyIcon, !gold);
  const bool open = task.curCounter < task.counterObjective;
  SetActive(completedGroup, !open);
  SetActive(progressGroup, open);
  SetActive(btnClaim, !open);
  if (open) {
    // The floor of 1 keeps the division valid for a goal of 0 or less. 3 of 12 fills a quarter of
    // the bar.
    SetBar(bar, barWidth, static_cast<float>(task.curCounter) / static_cast<float>(std::max(1, task.counterObjective)));
    SetActive(btnGo, canGo);
  } else {
    SetActive(btnGo, false);
    SetClaimEnabled(btnClaim, true);
    SetText(lbClaim, "CLAIM");
  }
  // Must stay last: a claimed task has also reached its goal, so the branch above has just lit its
  // button as CLAIM.
  if (task.status == static_cast<std::int32_t>(DailyQuestStatus::CLAIMED)) SetToClaimed();
}

void GuiDailyTaskItem::SetToClaimed() {
  SetClaimEnabled(btnClaim, false);
  SetText(lbClaim, "CLAIMED");
}

void GuiDailyTaskItem::ClaimRewardClick() {
  HSystem* sys = HSystem::Existing();
  DailyQuestData* task = Task();
  if (!sys || !task) return;
  // The row reads CLAIMED only when the manager paid.
  if (!sys->dailyQuestManager().Claim(*task)) return;
  SetToClaimed();
  GuiQuestEvent* screen = sceneObject()->GetComponentInParent<GuiQuestEvent>(true);
  // The badge is refreshed before the panel lookup, so it is right even when the row stands
  // outside a panel.
  if (screen) screen->UpdateDailyQuestNotify();
  GuiDailyTaskEvent* panel = sceneObject()->GetComponentInParent<GuiDailyTaskEvent>(true);
  if (!panel) return;
  // Sorts the list and refills the rows, so `task` may point at a different task from here on. The
  // scroll target is searched afterwards because it is a position in the sorted list; a negative
  // result means nothing is left to claim.
  panel->RefreshTaskItem();
  if (const std::int32_t done = R::FirstDone(sys->userData.dailyQuestData); done >= 0) panel->MoveToUnclaimedQuest(done);
}

void GuiDailyTaskItem::GoClick() {
  HSystem* sys = HSystem::Existing();
  if (const DailyQuestData* task = Task(); sys && task) sys->dailyQuestManager().ExecuteQuest(*task);
}

void GuiDailyTaskItem::Register() {
  hm::ComponentRegistry::Register<GuiDailyTaskItem>("GuiDailyTaskItem");
  hm::Messages<GuiDailyTaskItem>::On("ClaimRewardClick", &GuiDailyTaskItem::ClaimRewardClick);
  hm::Messages<GuiDailyTaskItem>::On("GoClick", &GuiDailyTaskItem::GoClick);
}

// ---------------------------------------------------------------- the daily-task tab

void GuiDailyTaskEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "grid", ctx, grid);
  hm::ReadRef(props, "rowTemplate", ctx, rowTemplate);
  hm::ReadRef(props, "btnClaimAll", ctx, btnClaimAll);
  hm::ReadRef(props, "btnRefresh", ctx, btnRefresh);
  hm::ReadRef(props, "completionGroup", ctx, completionGroup);
  hm::ReadRef(props, "progressGroup", ctx, progressGroup);
  hm::ReadRef(props, "lbCondition", ctx, lbCondition);
  hm::ReadRef(props, "lbClaimAll", ctx, lbClaimAll);
  hm::ReadRef(props, "lbClaimAllAmount", ctx, lbClaimAllAmount);
  hm::ReadRef(props, "lbCompletion", ctx, lbCompletion);
  rowCount = props.value("rowCount", rowCount);
}

// Builds the rows once by copying the template. Both the screen's Init and Show call it, and the
// check on rows_ makes the later calls harmless.
void GuiDailyTaskEvent::Init() {
  if (!rows_.empty() || rowCount < 1) return;
  hm::SceneObject* source = rowTemplate.Get();
  hm::SceneObject* holder = grid.Get();
  if (!source || !holder) {
    hm::LogError("daily tasks: the panel lacks its row template or grid");
    return;
  }
  for (std::int32_t i = 0; i < rowCount; ++i) {
    hm::SceneObject* row = world()->Instantiate(*source, holder->transform());
    row->SetName(RowName() + std::to_string(i + 1));
    // Rows are stacked downwards one pitch apart: row 0 at 0, row 3 at -3 times kPitch.
    row->transform()->SetLocalPosition({0.0f, -kPitch * static_cast<float>(i), -50.0f});
    row->transform()->SetLocalScale({1, 1, 1});
    row->SetActive(false);
    rows_.emplace_back(row->GetComponent<GuiDailyTaskItem>());
  }
  // The template lies among the panel's objects and would otherwise show up as an extra row.
  source->SetActive(false);
}

std::int32_t GuiDailyTaskEvent::TaskCount() const {
  const HSystem* sys = HSystem::Existing();
  return sys ? static_cast<std::int32_t>(sys->userData.dailyQuestData.size()) : 0;
}

// Matches rows to tasks by position. With 8 rows and 5 tasks, rows 0 to 4 are filled and 5 to 7
// hidden; tasks beyond the last row are not shown.
void GuiDailyTaskEvent::FillRows() {
  const std::int32_t n = TaskCount();
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(rows_.size()); ++i) {
    GuiDailyTaskItem* row = rows_[static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    row->sceneObject()->transform()->SetLocalPosition({0.0f, -kPitch * static_cast<float>(i), -50.0f});
    row->sceneObject()->SetActive(i < n);
    if (i < n) row->Show(i);
  }
}

void GuiDailyTaskEvent::ShowCompletion() {
  const HSystem* sys = HSystem::Existing();
  const bool claimed = sys && sys->userData.dailyQuestClaimedBigReward;
  SetActive(completionGroup, claimed);
  SetActive(progressGroup, !claimed);
  if (!claimed) return;
  const auto texts = ConfigManager::instance().configResourceString();
  // Reading `sys` without a check is fine here, because `claimed` can be true only when it exists.
  // The network state picks between two texts.
  const auto row = texts ? texts->GetConfigByID(sys->isNetworkAvailable() ? 5176 : 5175) : nullptr;
  SetText(lbCompletion, row ? row->English : std::string());
}

// Opens the tab: builds the rows, creates the tasks if needed, sorts, then fills. The sort has to
// precede FillRows and FirstDone, since both work with positions in the list.
void GuiDailyTaskEvent::Show() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  Init();
  auto& tasks = sys->userData.dailyQuestData;
  // An empty list is filled only from the daily level on; `tasks` is a reference, so it sees the
  // new entries.
  if (sys->userData.level >= kDailyLevel && tasks.empty()) sys->dailyQuestManager().Init(true);
  R::SortTasks(tasks);
  // The "New" mark is dropped only once the player can really see the list; DailyClick redraws the
  // badge after this.
  if (sys->userData.level >= kDailyLevel) sys->userData.dailyQuestNewFeature = false;
  sys->CallQuestComplete();
  ScrollToTop();
  FillRows();
  const std::int32_t need = DailyQuestManager::NUM_QUEST_TO_CLAIM_GOLD();
  SetText(lbCondition, HUtil::FormatComposite(HUtil::GetString(5162), {"[E87117]" + std::to_string(need) + "[-]"}));
  SetText(lbClaimAllAmount, std::to_string(DailyQuestManager::GOLD_FINISH_ALL_QUEST));
  const bool claimed = sys->userData.dailyQuestClaimedBigReward;
  // The bonus needs enough finished tasks and must not have been taken already.
  SetClaimEnabled(btnClaimAll, !claimed && sys->dailyQuestManager().CountFinishedQuest() >= need);
  SetText(lbClaimAll, claimed ? "CLAIMED" : "CLAIM");
  ShowCompletion();
  SetActive(btnRefresh, sys->isUseCheat);
  if (const std::int32_t done = R::FirstDone(tasks); done >= 0) MoveToUnclaimedQuest(done);
  else scrollRow = 0;
}

void GuiDailyTaskEvent::RefreshTaskItem() {
  if (HSystem* sys = HSystem::Existing()) R::SortTasks(sys->userData.dailyQuestData);
  FillRows();
}

void GuiDailyTaskEvent::ScrollToTop() { MoveToUnclaimedQuest(0); }

// Scrolls so that the given task is in view; 0 means the top, other positions go through ScrollRow
// together with the task count. The grid's parent is moved up one pitch per row: for row 3 it
// rises by 3 pitches, which cancels that row's own offset of -3 pitches.
void GuiDailyTaskEvent::MoveToUnclaimedQuest(std::int32_t index) {
  scrollRow = index == 0 ? 0 : R::ScrollRow(index, TaskCount());
  if (hm::SceneObject* g = grid.Get()) {
    if (hm::Transform* parent = g->transform()->parent()) {
      parent->SetLocalPosition({0.0f, kPitch * static_cast<float>(scrollRow), 0.0f});
    }
  }
  if (index != 0) hm::LogInfo("MoveToUnclaimedQuest index: " + std::to_string(scrollRow));
}

void GuiDailyTaskEvent::ClaimAllClick() {
  HSystem* sys = HSystem::Existing();
  // The bonus counts only when the manager paid it.
  if (!sys || !sys->dailyQuestManager().ClaimBigReward()) return;
  SetClaimEnabled(btnClaimAll, false);
  SetText(lbClaimAll, "CLAIMED");
  ShowCompletion();
  sys->IncreaseTrackingTotalCompletedDailyQuest(1);
}

void GuiDailyTaskEvent::RefreshClick() {
  HSystem* sys = HSystem::Existing();
  if (!sys || !sys->isUseCheat) return;
  // Deals the tasks anew; Show then repeats the sort, the fill and the button states for the new
  // list.
  sys->dailyQuestManager().Init(true);
  Show();
}

void GuiDailyTaskEvent::Register() {
  hm::ComponentRegistry::Register<GuiDailyTaskEvent>("GuiDailyTaskEvent");
  hm::Messages<GuiDailyTaskEvent>::On("ClaimAllClick", &GuiDailyTaskEvent::ClaimAllClick);
  hm::Messages<GuiDailyTaskEvent>::On("RefreshClick", &GuiDailyTaskEvent::RefreshClick);
}

// ---------------------------------------------------------------- the event-task row and tab

DailyQuestData* GuiEventTaskItem::Task() const {
  HSystem* sys = HSystem::Existing();
  if (!sys || index < 0 || index >= static_cast<std::int32_t>(sys->userData.eventQuestData.size())) return nullptr;
  // An event task is handed out as its DailyQuestData base, so ShowTask can serve both tabs.
  // ClaimRewardClick and GoClick cast it back, which holds because the pointer always comes from
  // eventQuestData.
  return &sys->userData.eventQuestData[static_cast<std::size_t>(index)];
}

void GuiEventTaskItem::Show(std::int32_t taskIndex) {
  index = taskIndex;
  const DailyQuestData* task = Task();
  HSystem* sys = HSystem::Existing();
  if (!task || !sys) return;
  const auto type = static_cast<EventQuestType>(task->questType);
  // A casino task's text names the gold to win, not the times to play.
  const std::int32_t zeroValue = type == EventQuestType::GetGoldInCasino ? task->objectId : task->counterObjective;
  ShowTask(*task, zeroValue, EventQuestManager::ActionOf(type) != EventQuestAction::NONE);
  // A row paying gold is finished here; what follows changes only the money reward's text and
  // icon.
  if (task->rewardMoney < task->rewardGold) return;
  // The money is event tokens, doubled by the double-token item.
  if (sys->userData.havex2Token) SetText(lbReward, std::to_string(task->rewardMoney) + "x2");
  const GuiManager* gui = GuiManager::Existing();
  hm::SceneObject* icon = moneyIcon.Get();
  // Without the event atlas the row keeps the plain money icon from the template.
  if (!EventStatics::FULL_UI || !gui || !gui->uiAtlasEventCDN || !icon) return;
  if (hm::UISprite* sprite = icon->GetComponent<hm::UISprite>()) {
    sprite->SetAtlas(gui->uiAtlasEventCDN);
    sprite->SetSpriteName("EventToken");
  }
}

void GuiEventTaskItem::ClaimRewardClick() {
  HSystem* sys = HSystem::Existing();
  DailyQuestData* task = Task();
  if (!sys || !task) return;
  // The row reads CLAIMED only when the manager paid.
  if (!sys->eventQuestManager().Claim(static_cast<EventQuestData&>(*task))) return;
  SetToClaimed();
  if (GuiQuestEvent* screen = sceneObject()->GetComponentInParent<GuiQuestEvent>(true)) screen->UpdateEventQuestNotify();
  if (GuiEventTaskEvent* panel = sceneObject()->GetComponentInParent<GuiEventTaskEvent>(true)) panel->RefreshTaskItem();
}

void GuiEventTaskItem::GoClick() {
  HSystem* sys = HSystem::Existing();
  if (const DailyQuestData* task = Task(); sys && task)
    sys->eventQuestManager().ExecuteQuest(static_cast<const EventQuestData&>(*task));
}

void GuiEventTaskItem::Register() { hm::ComponentRegistry::Register<GuiEventTaskItem>("GuiEventTaskItem"); }

void GuiEventTaskEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  GuiDailyTaskEvent::ReadProperties(props, ctx);
  hm::ReadRef(props, "spSilverBox", ctx, spSilverBox);
  hm::ReadRef(props, "spGoldBox", ctx, spGoldBox);
}

std::int32_t GuiEventTaskEvent::TaskCount() const {
  const HSystem* sys = HSystem::Existing();
  return sys ? static_cast<std::int32_t>(sys->userData.eventQuestData.size()) : 0;
}

// Works like the daily tab, but creates no tasks when the list is empty and has no bonus button to
// set: the completion group depends on the number of finished tasks, not on a claimed flag.
void GuiEventTaskEvent::Show() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  Init();
  R::SortTasks(sys->userData.eventQuestData);
  sys->userData.eventQuestNewFeature = false;
  sys->CallQuestComplete();
  ScrollToTop();
  FillRows();
  constexpr std::int32_t need = EventQuestManager::EventQuestConfig::NUM_QUEST_TO_CLAIM_GOLD;
  SetText(lbCondition, HUtil::FormatComposite(HUtil::GetString(5162), {"[E87117]" + std::to_string(need) + "[-]"}));
  const bool allDone = sys->eventQuestManager().CountFinishedQuest() >= need;
  SetActive(completionGroup, allDone);
  SetActive(progressGroup, !allDone);
  if (allDone) SetText(lbCompletion, HUtil::GetString(100098));
  SetActive(btnRefresh, sys->isUseCheat);
  const GuiManager* gui = GuiManager::Existing();
  // Without the event atlas the two boxes keep the pictures of their template.
  if (!gui || !gui->uiAtlasEventCDN) return;
  for (auto [box, name] : {std::pair{spSilverBox.Get(), HalloweenEvent::SILVER_BOX_CLOSED_SPRITE_NAME},
                           std::pair{spGoldBox.Get(), HalloweenEvent::GOLDEN_BOX_CLOSED_SPRITE_NAME}}) {
    if (!box) continue;
    box->SetAtlas(gui->uiAtlasEventCDN);
    box->SetSpriteName(name);
  }
}

void GuiEventTaskEvent::RefreshTaskItem() {
  if (HSystem* sys = HSystem::Existing()) R::SortTasks(sys->userData.eventQuestData);
  FillRows();
}

void GuiEventTaskEvent::RefreshClick() {
  HSystem* sys = HSystem::Existing();
  if (!sys || !sys->isUseCheat) return;
  sys->eventQuestManager().Init(true);
  Show();
}

void GuiEventTaskEvent::GOClick() {
  // Hide(true) sets the sub-map state to the event instead of clearing it, and does so before the
  // crate screen opens.
  if (GuiQuestEvent* screen = sceneObject()->GetComponentInParent<GuiQuestEvent>(true)) screen->Hide(true);
  GuiManager* gui = GuiManager::Existing();
  if (HalloweenEvent* crate = gui ? gui->halloweenEvent() : nullptr) crate->ShowEvent();
  else hm::LogWarning("event tasks: no crate screen to go to");
}

void GuiEventTaskEvent::Register() {
  hm::ComponentRegistry::Register<GuiEventTaskEvent>("GuiEventTaskEvent");
  hm::Messages<GuiEventTaskEvent>::On("GOClick", &GuiEventTaskEvent::GOClick);
}

// ---------------------------------------------------------------- the screen

void GuiQuestEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbRank", ctx, lbRank);
  hm::ReadRef(props, "lbRankName", ctx, lbRankName);
  hm::ReadRef(props, "lbSkullNeed", ctx, lbSkullNeed);
  hm::ReadRef(props, "lbSkullHave", ctx, lbSkullHave);
  hm::ReadRef(props, "lbUnlock", ctx, lbUnlock);
  hm::ReadRef(props, "badgeDaily", ctx, badgeDaily);
  hm::ReadRef(props, "badgeEvent", ctx, badgeEvent);
  hm::ReadRef(props, "lbLock1", ctx, lbLock1);
  hm::ReadRef(props, "lbLock2", ctx, lbLock2);
  hm::ReadRef(props, "lbTabEvent", ctx, lbTabEvent);
  hm::ReadRef(props, "skullBar", ctx, skullBar);
  hm::ReadRef(props, "btnRankUp", ctx, btnRankUp);
  hm::ReadRef(props, "btnBack", ctx, btnBack);
  hm::ReadRef(props, "btnCheatRank", ctx, btnCheatRank);
  hm::ReadRef(props, "panelMain", ctx, panelMain);
  hm::ReadRef(props, "panelDaily", ctx, panelDaily);
  hm::ReadRef(props, "panelEvent", ctx, panelEvent);
  hm::ReadRef(props, "lockDaily", ctx, lockDaily);
  hm::ReadRef(props, "dailyList", ctx, dailyList);
  hm::ReadRef(props, "tabMain", ctx, tabMain);
  hm::ReadRef(props, "tabDaily", ctx, tabDaily);
  hm::ReadRef(props, "tabEvent", ctx, tabEvent);
  hm::ReadRef(props, "maxRankMark", ctx, maxRankMark);
  // LoadRows fills the rows in this order, item0 first.
  hm::ReadRef(props, "item0", ctx, uiItems[0]);
  hm::ReadRef(props, "item1", ctx, uiItems[1]);
  hm::ReadRef(props, "item2", ctx, uiItems[2]);
  hm::ReadRef(props, "dailytask", ctx, dailytask);
  hm::ReadRef(props, "eventtask", ctx, eventtask);
  skullBarWidth = props.value("skullBarWidth", skullBarWidth);
}

// One-time setup, called on every ShowQuest and guarded by the flag. It leaves the screen
// inactive, which is why ShowQuest activates it after this call.
void GuiQuestEvent::Init() {
  if (initialised_) return;
  initialised_ = true;
  sceneObject()->SetActive(false);
  if (HSystem* sys = HSystem::Existing()) {
    // The callback holds a plain `this`, so OnDestroy has to remove it before the screen is gone.
    sys->CurrSkullChange.Subscribe(this, [this] { CurrSkullChange(); });
  }
  if (GuiDailyTaskEvent* daily = dailytask.Get()) {
    daily->parentHandler = this;
    daily->Init();
  }
  if (GuiEventTaskEvent* event = eventtask.Get()) {
    event->parentHandler = this;
    event->Init();
  }
  SetText(lbTabEvent, HUtil::GetString(100007));
  GuiManager* gui = GuiManager::Existing();
  if (GuiSkipQuestEvent* skip = gui ? gui->guiSkipQuest() : nullptr) {
    // The dialog can outlive the screen, so its callback keeps a Ref and gives up when that has
    // become empty.
    hm::Ref<GuiQuestEvent> self(this);
    skip->OnClosed = [self](std::int32_t questId) {
      GuiQuestEvent* screen = self.Get();
      if (!screen) return;
      // Shown with the skip offer, the rows wait for the dialog to close.
      screen->LoadRows();
      // Has to follow LoadRows, which sets the normal delay on the rows; the other order would
      // overwrite the delay this call gives the skipped row.
      screen->guiSkipQuest_OnClosed(questId);
    };
  }
}

void GuiQuestEvent::OnDestroy() {
  if (HSystem* sys = HSystem::Existing()) sys->CurrSkullChange.UnsubscribeAll(this);
}

// True while the screen's own flag or that of at least one row is set. Taps that would disturb a
// claim's run ask this first.
bool GuiQuestEvent::RunningEffect() const {
  if (runningEffect) return true;
  return std::any_of(uiItems.begin(), uiItems.end(), [](const hm::Ref<GuiQuestItem>& r) {
    return r.Get() && r->runningEffect;
  });
}

std::int32_t GuiQuestEvent::NumberOfQuestComplete() const {
  const HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.questMissionData) return 0;
  std::int32_t n = 0;
  for (const auto& [id, s] : *sys->userData.questMissionData) {
    // Counts quests that reached their goal, have moved since oldCounter and are not yet rewarded.
    // 5 of 5 with an old counter of 3 counts; with an old counter of 5 it does not.
    n += s.currCounter >= s.counterObjective && s.currCounter > s.oldCounter && !s.rewarded;
  }
  return n;
}

void GuiQuestEvent::ShowQuest(std::int32_t shownTab) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  Init();
  // The quest state is taken only when no other sub-map state is set; Hide in turn clears it only
  // if it is still the quest state.
  if (sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_QUEST);
    sys->CheckForHidingAd();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  sceneObject()->SetActive(true);
  UpdateDailyQuestNotify();
  UpdateEventQuestNotify();
  SetActive(btnCheatRank, sys->isUseCheat);
  // Gives the id of a quest to offer for skipping, or 0 for none. With the dialog open the rows
  // are loaded by its OnClosed callback.
  const std::int32_t offered = R::TakeSkipOffer(*sys);
  // Without the skip dialog nothing would reload the rows when it closes, so they load now.
  if (offered == 0 || !OpenSkipQuestDialog(offered)) LoadRows();
  RefreshInfo(sys->userData.level);
  SetActive(btnBack, !(HTutorialManager::isTutorialPlay && sys->userData.level <= 1));
  if (shownTab == 1) DailyClick();
  else if (shownTab == 2) EventClick();
  else QuestClick();
  SetText(lbLock1, HUtil::FormatComposite(HUtil::GetString(5248), {std::int64_t{kDailyLevel}}));
  SetText(lbLock2, HUtil::GetString(5249));
  // The daily tab appears from level 1, though its list stays locked until kDailyLevel.
  SetActive(tabDaily, sys->userData.level >= 1);
  RefreshEventTab();
}

// The event tab is shown only while the event is in its time, its data is downloaded and Form is
// 1.
void GuiQuestEvent::RefreshEventTab() {
  HSystem* sys = HSystem::Existing();
  const bool running = sys && sys->lazyEventController().isValidEventTimeAndDownloadDone() && EventStatics::Form == 1;
  SetActive(tabEvent, running);
}

// Puts the player's missions into the rows in the container's order and hides the rows left over:
// with 2 missions the third row goes dark. Nothing is touched when the skull need is negative.
void GuiQuestEvent::LoadRows() {
  const HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.questMissionData || R::SkullsNeeded(*sys) < 0) return;
  std::size_t i = 0;
  for (const auto& [id, state] : *sys->userData.questMissionData) {
    if (i >= uiItems.size()) break;
    if (GuiQuestItem* row = uiItems[i++].Get()) {
      row->useDelay = GuiQuestItem::outTimeDelay1;
      row->ItemQShow(this, id);
    }
  }
  for (; i < uiItems.size(); ++i) {
    if (GuiQuestItem* row = uiItems[i].Get()) row->sceneObject()->SetActive(false);
  }
}

void GuiQuestEvent::RefreshInfo(std::int32_t level) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // Set before CurrSkullChange is called below, because that returns at once when the shown level
  // is not the player's.
  curLevelShow = level;
  SetText(lbRank, std::to_string(level));
  const std::int32_t need = R::SkullsNeeded(*sys);
  SetText(lbSkullNeed, need < 0 ? std::string() : "/" + std::to_string(need));
  // The mission table grows past its last row, so the last rank is only reached without one.
  const bool lastRank = !QuestManager::MissionRow(sys->levelQuestMission() + 1);
  SetActive(maxRankMark, lastRank);
  // The flag is only raised here; StartLevelUp lowers it and calls this method, so it is worked
  // out again for the new rank.
  if (lastRank) sys->isMaxRank = true;
  CurrSkullChange();
  std::string name, unlocks;
  const auto levels = ConfigManager::instance().configLevelUp();
  if (levels) {
    if (const auto next = levels->GetConfigByLevel(level + 1)) {
      name = HUtil::GetString(next->idNameRank);
      // Ranks beyond the configured ones get a running number. With maxLevelConfig 100, level 100
      // looks at rank 101 and adds " 1", level 104 adds " 5".
      if (level + 1 > levels->maxLevelConfig) name += " " + std::to_string(level - levels->maxLevelConfig + 1);
      if (next->payMoney != 0) unlocks += "+" + std::to_string(next->payMoney) + " gold ";
      if (next->gameMoney != 0) unlocks += "+" + std::to_string(next->gameMoney) + " cash";
    }
  }
  // The unsigned parameter matters: toupper is undefined for negative values, which a plain char
  // can hold for bytes above 127.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  SetText(lbRankName, name);
  SetText(lbUnlock, unlocks);
}

// Updates the skull count, the bar and the rank-up button, both on the system's event and from
// RefreshInfo. It does nothing while the header shows another level than the player's.
void GuiQuestEvent::CurrSkullChange() {
  HSystem* sys = HSystem::Existing();
  if (!sys || curLevelShow != sys->userData.level) return;
  SetText(lbSkullHave, std::to_string(sys->currSkull()));
  const std::int32_t need = R::SkullsNeeded(*sys);
  // A need of 0 or less leaves the bar as it is, which also avoids dividing by zero. 30 skulls of
  // 120 fill a quarter.
  if (need > 0) SetBar(skullBar, skullBarWidth, static_cast<float>(sys->currSkull()) / static_cast<float>(need));
  RefreshRankUp();
}

// Looks at the screen's own flag, not at the rows, so the button can be visible during a row's
// run; StartLevelUp checks the rows as well and refuses the tap.
void GuiQuestEvent::RefreshRankUp() {
  const HSystem* sys = HSystem::Existing();
  SetActive(btnRankUp, sys && !runningEffect && R::RankUpReady(*sys));
}

void GuiQuestEvent::QuestPanelUpdateReward() {
  for (const auto& row : uiItems) {
    if (GuiQuestItem* r = row.Get()) r->ItemQuestUpdateReward();
  }
}

void GuiQuestEvent::UpdateDailyQuestNotify() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The level check keeps the "New" mark away from players whose daily list is still locked.
  const bool isNew = sys->userData.dailyQuestNewFeature && sys->userData.level >= kDailyLevel;
  SetText(badgeDaily, Badge(isNew, sys->dailyQuestManager().CountFinishedQuestButNotClaimed()));
}

void GuiQuestEvent::UpdateEventQuestNotify() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  std::int32_t count = 0;
  for (const auto& t : sys->userData.eventQuestData) count += t.status == QuestScreenRules::kTaskDone;
  SetText(badgeEvent, Badge(sys->userData.eventQuestNewFeature, count));
}

// The chosen tab's button is disabled so it cannot be tapped again, and only its panel is active.
void GuiQuestEvent::SelectTab(QuestSubTab selected) {
  tab = selected;
  SetButtonEnabled(tabMain, selected != QuestSubTab::Main);
  SetButtonEnabled(tabDaily, selected != QuestSubTab::Daily);
  SetButtonEnabled(tabEvent, selected != QuestSubTab::Event);
  SetActive(panelMain, selected == QuestSubTab::Main);
  SetActive(panelDaily, selected == QuestSubTab::Daily);
  SetActive(panelEvent, selected == QuestSubTab::Event);
}

void GuiQuestEvent::QuestClick() {
  if (RunningEffect()) return;
  SelectTab(QuestSubTab::Main);
  RefreshEventTab();
}

void GuiQuestEvent::DailyClick() {
  if (RunningEffect()) return;
  SelectTab(QuestSubTab::Daily);
  RefreshEventTab();
  const HSystem* sys = HSystem::Existing();
  // A missing system counts as locked, so the list is never shown without a profile behind it.
  const bool locked = !sys || sys->userData.level < kDailyLevel;
  SetActive(lockDaily, locked);
  SetActive(dailyList, !locked);
  if (GuiDailyTaskEvent* daily = dailytask.Get(); daily && !locked) daily->Show();
  // Runs after Show, which may have cleared the "New" flag; earlier, the badge would still carry
  // it.
  UpdateDailyQuestNotify();
}

void GuiQuestEvent::EventClick() {
  if (RunningEffect()) return;
  SelectTab(QuestSubTab::Event);
  if (GuiEventTaskEvent* event = eventtask.Get()) event->Show();
  UpdateEventQuestNotify();
}

// Closes the screen and hands the sub-map state on: to the event when going there, otherwise back
// to none, with the ad check that undoes the one made on opening. Without a GuiManager the object
// is just switched off.
void GuiQuestEvent::Hide(bool isGoToEventUI) {
  HSystem* sys = HSystem::Existing();
  GuiManager* gui = GuiManager::Existing();
  if (isGoToEventUI) {
    if (sys) sys->SetSubMapState(SubMapState::MAP_STATE_EVENT);
  } else if (sys && sys->subMapState() == SubMapState::MAP_STATE_QUEST) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  if (gui) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

void GuiQuestEvent::OnBtnExitClick() {
  // Leaving waits for the run to end, because the skulls and the follow-up quest are given during
  // it and the save below would miss them.
  if (RunningEffect()) return;
  if (HSystem* sys = HSystem::Existing()) sys->SaveGame();
  Hide(false);
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return;
  if (ControlMap2D* map = gui->bigMap.Get()) map->ShowRecommend();
  // A challenge battle's result is greeted on its own screen.
  if (HSystem::currentSkinRecord) {
    if (GuiChallengeEvent* challenge = gui->guiChallengeEventController()) challenge->Show();
  }
}

void GuiQuestEvent::OnBtnCheatRankClick() {
  HSystem* sys = HSystem::Existing();
  if (!sys || !sys->isUseCheat) return;
  // Sets the skulls to exactly what the next rank needs; a negative need changes nothing.
  if (const std::int32_t need = R::SkullsNeeded(*sys); need >= 0) sys->currSkull(need);
}

// The rank-up: the full bar is spent on the next rank.
void GuiQuestEvent::StartLevelUp() {
  HSystem* sys = HSystem::Existing();
  // Checked again at the tap, as the button may have been shown before a row's run began.
  if (!sys || RunningEffect() || !R::RankUpReady(*sys)) return;
  // Comes before the redraw, since RefreshInfo reads the player's level and LoadRows the mission
  // list, and both must be the ones after the rank-up.
  sys->questManager().FinishQuest();
  sys->isMaxRank = false;
  RefreshInfo(sys->userData.level);
  LoadRows();
}

// Redraws the row whose quest the dialog was about, with the second delay for its next slide out.
// An id that no row shows changes nothing.
void GuiQuestEvent::guiSkipQuest_OnClosed(std::int32_t questId) {
  for (const auto& row : uiItems) {
    GuiQuestItem* r = row.Get();
    if (!r || r->questId != questId) continue;
    r->useDelay = GuiQuestItem::outTimeDelay2;
    r->RefreshInfo(questId);
  }
}

void GuiQuestEvent::Register() {
  hm::ComponentRegistry::Register<GuiQuestEvent>("GuiQuestEvent");
  hm::Messages<GuiQuestEvent>::On("QuestClick", &GuiQuestEvent::QuestClick);
  hm::Messages<GuiQuestEvent>::On("DailyClick", &GuiQuestEvent::DailyClick);
  hm::Messages<GuiQuestEvent>::On("EventClick", &GuiQuestEvent::EventClick);
  hm::Messages<GuiQuestEvent>::On("OnBtnExitClick", &GuiQuestEvent::OnBtnExitClick);
  hm::Messages<GuiQuestEvent>::On("OnBtnCheatRankClick", &GuiQuestEvent::OnBtnCheatRankClick);
  hm::Messages<GuiQuestEvent>::On("StartLevelUp", &GuiQuestEvent::StartLevelUp);
}

// Components are found by their registered names, so this has to run before a template that names
// one of them is built.
void RegisterQuestScreenComponents() {
  HRecommend::Register();
  DailyMissionIntro::Register();
  GuiSkipQuestEvent::Register();
  GuiQuestItem::Register();
  GuiDailyTaskItem::Register();
  GuiDailyTaskEvent::Register();
  GuiEventTaskItem::Register();
  GuiEventTaskEvent::Register();
  GuiQuestEvent::Register();
}

}  // namespace VIrizuzu
