#include "game/map/UnlockItemUI.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/QuestReports.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/map/ControlMap2D.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {

std::vector<std::int32_t> UnlockItemUI::listIDGun;
std::vector<std::int32_t> UnlockItemUI::listIDAch;

namespace {

hm::Ref<UnlockItemUI>& Live() {
  static hm::Ref<UnlockItemUI> live;
  return live;
}

// The level's row; none (quietly) without one, as for a level the table does not reach.
std::shared_ptr<LevelUpConfig> LevelRow(std::int32_t level) {
  const auto table = ConfigManager::instance().configLevelUp();
  return table && !table->isEmpty() ? table->GetConfigByLevel(level) : nullptr;
}

void SetShown(hm::SceneObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void ShowRank(hm::UILabel* label, std::int32_t level) {
  if (label) label->SetText(HUtil::GetString("Rank", false) + " " + std::to_string(level));
}

}  // namespace

UnlockItemUI* UnlockItemUI::Existing() { return Live().Get(); }

UnlockItemUI* UnlockItemUI::Create(hm::World& world) {
  if (UnlockItemUI* live = Existing()) return live;
  UnlockItemUI* popup = FindOrDrawScreen<UnlockItemUI>(&world, kPath);
  if (!popup) return nullptr;
  popup->Init();
  return popup;
}

void UnlockItemUI::Init() {
  Live() = this;
  HSystem* sys = HSystem::Existing();
  curLevel = sys ? sys->level() : 0;
  if (sys && !subscribed_) {
    sys->LevelChange.Subscribe(this, [this] { LevelChange(); });
    subscribed_ = true;
  }
  SetShown(allGo.Get(), false);
  SetShown(backAll.Get(), false);
}

void UnlockItemUI::OnDestroy() {
  if (Live().Get() == this) Live() = nullptr;
  if (subscribed_ && HSystem::IsInstanceValid()) HSystem::Existing()->LevelChange.UnsubscribeAll(this);
}

void UnlockItemUI::LevelChange() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const std::int32_t level = sys->level();
  if (level == curLevel || level == 1 || !LevelRow(level)) return;
  curLevel = level;
  requestShowLevelUpUI = true;
  constexpr std::int32_t kAchievementReachRank = 20;
  QuestReports::AchievementProperty(kAchievementReachRank, level);
  QuestReports::Daily(DailyQuestType::UpRank, level);
}

void UnlockItemUI::CallShow() {
  PopupController* queue = PopupController::Instance();
  if (!queue) {
    hm::LogWarning("level-up popup: no popup queue; the popup is not shown");
    return;
  }
  hm::Ref<UnlockItemUI> self(this);
  queue->Push(
      [self](const PopupController::Params&) {
        if (UnlockItemUI* popup = self.Get()) popup->Open();
      },
      PopupController::POPUP_NAME::LEVELUP, PopupController::POPUP_TYPE::MESSAGEBOX,
      PopupController::DISPLAY_TYPE::REGIONMAP);
}

void UnlockItemUI::Open() {
  SetShown(backAll.Get(), true);
  isShowing = true;
  CheckNewItem();
  ShowMe();
}

bool UnlockItemUI::CheckNewItem() {
  ++indexShow;
  const auto at = [this](const std::vector<std::int32_t>& list) {
    return indexShow >= 0 && static_cast<std::size_t>(indexShow) < list.size() ? list[static_cast<std::size_t>(indexShow)] : 0;
  };
  idGun = at(listIDGun);
  idAch = at(listIDAch);
  bool fresh = true;
  if (idGun == 0 && idAch == 0) {
    listIDGun.clear();
    listIDAch.clear();
    indexShow = -1;
    fresh = false;
  }
  const HSystem* sys = HSystem::Existing();
  const auto row = sys ? LevelRow(sys->level()) : nullptr;
  if (row && (row->payMoney != 0 || row->gameMoney != 0 || row->boostNum != 0) && levelCheck == 0) fresh = true;
  return fresh;
}

void UnlockItemUI::ShowMe() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  showingLevelUpUI = true;
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(allGo.Get());
  else SetShown(allGo.Get(), true);
  const std::int32_t level = sys->level();
  ShowRank(rankControl_temp.Get(), level - 1);
  ShowRank(rankControl.Get(), level);
  SetShown(rankEffect.Get(), false);
  SetShown(goBtnShop.Get(), false);
  for (const auto& info : {infoGunL, infoGunM, infoAchR, infoAchM}) SetShown(info.Get(), false);
  const auto row = LevelRow(level);
  if (row && row->payMoney != 0 && levelCheck == 0) {
    if (hm::UILabel* label = goldRewardAmount.Get()) label->SetText(std::to_string(row->payMoney));
    sys->AddPayMoney(row->payMoney);
  }
  if (levelCheck == 0) levelCheck = level;
}

void UnlockItemUI::ScaleIconOnFinished() { SetShown(rankEffect.Get(), true); }

namespace {
// A story step waiting on the region view hears of it once the level-up box has gone.
hm::Routine ActionShowRegion(float timeWait) {
  co_await hm::WaitSeconds(timeWait);
  TutorialManager::OnShowRegion.Invoke();
}
}  // namespace

void UnlockItemUI::OnCloseClick() {
  isShowing = false;
  StartRoutine(ActionShowRegion(0.1f));
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(allGo.Get());
  else SetShown(allGo.Get(), false);
  SetShown(backAll.Get(), false);
  showingLevelUpUI = false;
  if (ControlMap2D* map = ControlMap2D::Existing(); map && HSystem::Existing()) map->RefreshRankIcon(*HSystem::Existing());
  levelCheck = 0;
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

void UnlockItemUI::OnShopClick() {
  OnCloseClick();
  EntryRegionServices::Current().OpenShop(idGun, false, false);
}

bool UnlockItemUI::IsUp() const {
  const hm::SceneObject* o = allGo.Get();
  return o && o->activeInHierarchy();
}

void UnlockItemUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "allGo", ctx, allGo);
  hm::ReadRef(props, "backAll", ctx, backAll);
  hm::ReadRef(props, "goldRewardAmount", ctx, goldRewardAmount);
  hm::ReadRef(props, "rankControl_temp", ctx, rankControl_temp);
  hm::ReadRef(props, "rankControl", ctx, rankControl);
  hm::ReadRef(props, "rankEffect", ctx, rankEffect);
  hm::ReadRef(props, "goBtnShop", ctx, goBtnShop);
  hm::ReadRef(props, "infoGunL", ctx, infoGunL);
  hm::ReadRef(props, "infoGunM", ctx, infoGunM);
  hm::ReadRef(props, "infoAchR", ctx, infoAchR);
  hm::ReadRef(props, "infoAchM", ctx, infoAchM);
}

void UnlockItemUI::Register() {
  hm::ComponentRegistry::Register<UnlockItemUI>("UnlockItemUI");
  hm::Messages<UnlockItemUI>::On("OnCloseClick", &UnlockItemUI::OnCloseClick);
  hm::Messages<UnlockItemUI>::On("OnShopClick", &UnlockItemUI::OnShopClick);
  hm::Messages<UnlockItemUI>::On("ScaleIconOnFinished", &UnlockItemUI::ScaleIconOnFinished);
}

}  // namespace VIrizuzu
