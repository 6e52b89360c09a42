#pragma once
// The quest screen the world map opens: the main tab with the rank, the skull bar, the unlock line
// and one row per active quest (claim with its skull run, skip), the daily-task tab with its list
// and the all-tasks bonus, and the tab badges.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct DailyQuestData;

namespace hm {
class SceneObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class GuiQuestEvent;

// One main-quest row.
class GuiQuestItem : public hm::Component {
 public:
  enum class STEP : std::int32_t { MOVE_SKULL_N = -1, MOVE_SKULL_1 = 0, MOVE_SKULL_2 = 1, MOVE_SKULL_3 = 2, MOVE_SKULL_F = 3 };
  static constexpr float outTime = 0.3f, outTimeDelay1 = 1.5f, outTimeDelay2 = 0.3f;

  hm::Ref<hm::UILabel> lbDescription, lbCash, lbSkull, lbItemAmount;
  hm::Ref<hm::UISprite> bar, barOld, spItem;
  hm::Ref<hm::SceneObject> itemGroup, finishedBack, checkIcon, tipMarker, skull;
  std::int32_t barWidth = 0;

  GuiQuestEvent* parentHandler = nullptr;
  std::int32_t questId = 0;  // 0: the row has no quest
  float useDelay = outTimeDelay1;
  STEP moveSkullStep = STEP::MOVE_SKULL_N;
  bool runningEffect = false;
  float lastValue = 0.0f;

  void ItemQShow(GuiQuestEvent* handler, std::int32_t id);
  void RefreshInfo(std::int32_t id);
  void ItemQuestUpdateReward();
  // The claim button.
  void CheckMyQuest();
  void OnBtnSkipClick();

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  enum class Slide { None, Out, In };
  void MoveSkull1();
  void MoveSkull2();
  void MoveSkull3();
  void MoveOut();
  void OnCompletedMoveOut();
  void OnCompletedMoveIn();
  void Step(STEP step, float seconds);
  // Skulls the claim that paid adds when the row moves out; 0 for a claim of a paid quest.
  std::int32_t skullsToAdd_ = 0;
  float stepLeft_ = 0.0f;
  Slide slide_ = Slide::None;
  float slideLeft_ = 0.0f;
};

// One daily-task row; the event-task row differs in its list, texts and manager.
class GuiDailyTaskItem : public hm::Component {
 public:
  hm::Ref<hm::UILabel> lbDescription, lbReward, lbClaim;
  hm::Ref<hm::SceneObject> completedGroup, rewardGroup, goldIcon, moneyIcon, progressGroup, btnClaim, btnGo;
  hm::Ref<hm::UISprite> bar;
  std::int32_t barWidth = 0;
  std::int32_t index = -1;  // the task's place in the profile's list

  virtual void Show(std::int32_t taskIndex);
  void SetToClaimed();
  virtual void ClaimRewardClick();
  virtual void GoClick();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Rows are copies of the template row: their widgets are the copy's own.
  void RemapRefs(const hm::RefRemap& remap) override;
  static void Register();

 protected:
  virtual DailyQuestData* Task() const;
  // Fills the row from its task; the go button shows when `canGo`.
  void ShowTask(const DailyQuestData& task, std::int32_t zeroValue, bool canGo);
};

class GuiEventTaskItem : public GuiDailyTaskItem {
 public:
  void Show(std::int32_t taskIndex) override;
  void ClaimRewardClick() override;
  void GoClick() override;
  static void Register();

 protected:
  DailyQuestData* Task() const override;
};

// The daily-task tab.
class GuiDailyTaskEvent : public hm::Component {
 public:
  static constexpr float kPitch = 117.0f;
  hm::Ref<hm::SceneObject> grid, rowTemplate, btnClaimAll, btnRefresh, completionGroup, progressGroup;
  hm::Ref<hm::UILabel> lbCondition, lbClaimAll, lbClaimAllAmount, lbCompletion;
  std::int32_t rowCount = 8;
  GuiQuestEvent* parentHandler = nullptr;
  // The row the list shows at its top.
  std::int32_t scrollRow = 0;

  void Init();
  virtual void Show();
  virtual void RefreshTaskItem();
  void MoveToUnclaimedQuest(std::int32_t index);
  void ClaimAllClick();
  virtual void RefreshClick();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 protected:
  virtual std::int32_t TaskCount() const;
  virtual const char* RowName() const { return "DailyTask"; }
  void ScrollToTop();
  void FillRows();

 private:
  void ShowCompletion();
  std::vector<hm::Ref<GuiDailyTaskItem>> rows_;
};

// The live event's task tab: the same list over the event's tasks, no bonus to claim, and a button
// to the event's crate screen.
class GuiEventTaskEvent : public GuiDailyTaskEvent {
 public:
  hm::Ref<hm::UISprite> spSilverBox, spGoldBox;

  void Show() override;
  void RefreshTaskItem() override;
  void RefreshClick() override;
  void GOClick();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 protected:
  std::int32_t TaskCount() const override;
  const char* RowName() const override { return "EventTask"; }
};

class GuiQuestEvent : public hm::Component {
 public:
  enum class QuestSubTab : std::int32_t { Main = 0, Daily = 1, Event = 2 };
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/0GuiQuest";

  hm::Ref<hm::UILabel> lbRank, lbRankName, lbSkullNeed, lbSkullHave, lbUnlock, badgeDaily, badgeEvent, lbLock1, lbLock2,
      lbTabEvent;
  hm::Ref<hm::UISprite> skullBar;
  hm::Ref<hm::SceneObject> btnRankUp, btnBack, btnCheatRank, panelMain, panelDaily, panelEvent, lockDaily, dailyList,
      tabMain, tabDaily, tabEvent, maxRankMark;
  std::array<hm::Ref<GuiQuestItem>, 3> uiItems;
  hm::Ref<GuiDailyTaskEvent> dailytask;
  hm::Ref<GuiEventTaskEvent> eventtask;
  std::int32_t skullBarWidth = 0;

  bool runningEffect = false;
  std::int32_t curLevelShow = 0;
  QuestSubTab tab = QuestSubTab::Main;

  void Init();
  void ShowQuest(std::int32_t tab);
  void Hide(bool isGoToEventUI);
  bool RunningEffect() const;
  std::int32_t NumberOfQuestComplete() const;
  void RefreshInfo(std::int32_t level);
  void CurrSkullChange();
  void QuestPanelUpdateReward();
  void UpdateDailyQuestNotify();
  void UpdateEventQuestNotify();
  // The skip dialog closed for that quest: its row shows it again.
  void guiSkipQuest_OnClosed(std::int32_t questId);

  void QuestClick();
  void DailyClick();
  void EventClick();
  void OnBtnExitClick();
  void OnBtnCheatRankClick();
  void StartLevelUp();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void OnDestroy() override;
  static void Register();

 private:
  void LoadRows();
  void SelectTab(QuestSubTab selected);
  // The event tab is offered only while a crate-form live event runs with its data.
  void RefreshEventTab();
  void RefreshRankUp();
  bool initialised_ = false;
  std::int32_t skullListener_ = 0;
};

// The skip-quest dialog is not in this build: opening it logs, and the caller goes on without it.
bool OpenSkipQuestDialog(std::int32_t questId);

void RegisterQuestScreenComponents();
// Puts the quest screen behind the world map's screens seam.
void InstallQuestScreens();

}  // namespace VIrizuzu
