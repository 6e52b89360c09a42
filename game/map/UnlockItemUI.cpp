/*
 * Runs the level-up popup from the level change to the close button. Init subscribes to HSystem's
 * level; a change lists the newly reached guns and raises a request flag. CallShow queues the
 * popup, and Open picks the next gun and achievement before ShowMe sets the ranks, pays the gold
 * and fills the boxes. The two static id lists are walked in step by indexShow, one place per
 * showing. levelCheck keeps the gold from being paid twice in one showing, and closing resets it.
 */
#include "game/map/UnlockItemUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/LevelTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/QuestReports.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/map/ControlMap2D.h"
#include "game/map/UnlockItemCells.h"
#include "game/pvp/RankIconControl.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {

// Shown ids stay in the list because indexShow counts places in it. With {7} shown at index 0, a
// gun 9 added later makes {7, 9} and the next showing reads index 1. CheckNewItem empties both
// lists once they are used up.
std::vector<std::int32_t> UnlockItemUI::listIDGun;
std::vector<std::int32_t> UnlockItemUI::listIDAch;

namespace {

// Function-local, so it is built on first use and does not depend on the order of static
// initialisation between source files.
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

// Shown at full size, or hidden at zero size so a later layout pass finds it put away.
void Reveal(hm::Component* c, bool shown) {
  if (!c) return;
  c->transform()->SetLocalScale(shown ? hm::Vector3{1, 1, 1} : hm::Vector3{0, 0, 1});
  SetShown(c->sceneObject(), shown);
}

// Moves along x only and also reveals, so a cell put away at zero size by an earlier showing comes
// back at full size.
void PlaceX(hm::Component* c, float x) {
  if (!c) return;
  const hm::Vector3 at = c->transform()->localPosition();
  c->transform()->SetLocalPosition({x, at.y, at.z});
  Reveal(c, true);
}

void SetX(hm::Transform* t, float x) {
  if (!t) return;
  const hm::Vector3 at = t->localPosition();
  t->SetLocalPosition({x, at.y, at.z});
}

void SetScale(hm::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, 1});
}

// A group hidden at zero size stays hidden.
void SetScaleIfShown(hm::Transform* t, float s) {
  if (t && t->localScale().x != 0) SetScale(t, s);
}

// The level as the rank icon's text; its fly-in ends on the icon's centre.
void ShowRank(RankIconControl* icon, std::int32_t level) {
  if (!icon) return;
  icon->InitIcon(level);
  icon->InitPos();
}

}  // namespace

UnlockItemUI* UnlockItemUI::Existing() { return Live().Get(); }

UnlockItemUI* UnlockItemUI::Create(hm::World& world) {
  if (UnlockItemUI* live = Existing()) return live;
  UnlockItemUI* popup = FindOrDrawScreen<UnlockItemUI>(&world, kPath);
  if (!popup) return nullptr;
  popup->Init();
  GuiManager* gui = GuiManager::Existing();
  if (const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr; shape && shape->isScale) popup->AutoScale_34();
  return popup;
}

// Takes the current level as the base, so only later changes count as news. subscribed_ keeps a
// second Init from adding a second handler. Without an HSystem the base is 0 and nothing is
// subscribed.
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
  // Cleared only while it still names this popup, so a later one that has taken the place keeps
  // it.
  if (Live().Get() == this) Live() = nullptr;
  if (subscribed_ && HSystem::IsInstanceValid()) HSystem::Existing()->LevelChange.UnsubscribeAll(this);
}

void UnlockItemUI::LevelChange() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const std::int32_t level = sys->level();
  // Level 1 asks for nothing, even from a base of 0. A level without a row leaves curLevel as it
  // was, so the next level that has one lists guns from that older base.
  if (level == curLevel || level == 1 || !LevelRow(level)) return;
  // Must run before curLevel moves on: the old level is the limit that tells new guns from old
  // ones.
  ListNewGuns(curLevel);
  curLevel = level;
  requestShowLevelUpUI = true;
  hm::LogInfo("level-up popup: asked for by level " + std::to_string(level));
  constexpr std::int32_t kAchievementReachRank = 20;
  QuestReports::AchievementProperty(kAchievementReachRank, level);
  QuestReports::Daily(DailyQuestType::UpRank, level);
}

void UnlockItemUI::ListNewGuns(std::int32_t fromLevel) {
  HSystem* sys = HSystem::Existing();
  const auto weapons = ConfigManager::instance().configItem();
  if (!sys || !weapons) return;
  // Only entries past this length are filtered after AutoUnlockInventory, so guns already waiting
  // to be shown are untouched. Coming from level 4, an added gun with levelUnlock 4 goes and one
  // with 5 stays; an id without a weapon row goes too.
  const auto first = static_cast<std::ptrdiff_t>(listIDGun.size());
  sys->AutoUnlockInventory();
  const auto old = std::remove_if(listIDGun.begin() + first, listIDGun.end(), [&](std::int32_t id) {
    const auto row = weapons->GetConfigByID(id);
    return !row || row->levelUnlock <= fromLevel;
  });
  listIDGun.erase(old, listIDGun.end());
}

void UnlockItemUI::CallShow() {
  PopupController* queue = PopupController::Instance();
  if (!queue) {
    hm::LogWarning("level-up popup: no popup queue; the popup is not shown");
    return;
  }
  // The entry may wait in the queue for a while, so it holds a Ref and does nothing if the popup
  // has gone by then.
  hm::Ref<UnlockItemUI> self(this);
  queue->Push(
      [self](const PopupController::Params&) {
        if (UnlockItemUI* popup = self.Get()) popup->Open();
      },
      PopupController::POPUP_NAME::LEVELUP, PopupController::POPUP_TYPE::MESSAGEBOX,
      PopupController::DISPLAY_TYPE::REGIONMAP);
}

void UnlockItemUI::Open() {
  hm::LogInfo("level-up popup: shown");
  SetShown(backAll.Get(), true);
  isShowing = true;
  // Sets idGun and idAch, which ShowMe fills the boxes from, so it has to come first. The popup
  // opens whatever it returns.
  CheckNewItem();
  ShowMe();
}

bool UnlockItemUI::CheckNewItem() {
  // Starts from -1, so the first showing reads index 0. Guns {7, 9} with achievements {30} give 7
  // and 30, then 9 and 0, then 0 and 0, which empties the lists. As 0 means no entry, it cannot
  // serve as a real id.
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
  // A level that pays something still counts as fresh with the lists used up, but only until
  // ShowMe has set levelCheck.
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
  for (const auto& info : {infoGunL, infoGunM, infoAchR, infoAchM}) Reveal(info.Get(), false);
  // Tweens that ended in an earlier showing sit at their end values, so they are wound back and
  // played again. Group -1 is left out of this.
  for (hm::PropertyTween* tween : sceneObject()->GetComponentsInChildren<hm::PropertyTween>(true)) {
    if (tween->tweenGroup == -1) continue;
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  const auto row = LevelRow(level);
  const std::int32_t gold = row ? row->payMoney : 0;
  ShowRewards(gold);
  // levelCheck is still 0 at the first ShowMe of a showing, so the gold is paid then. Another
  // ShowMe before the close lists the gold again but adds none.
  if (gold != 0 && levelCheck == 0) {
    if (hm::UILabel* label = goldRewardAmount.Get()) label->SetText(std::to_string(gold));
    sys->AddPayMoney(gold);
  }
  if (levelCheck == 0) levelCheck = level;
  ShowUnlocks();
}

// The popup pays gold only, so gold is the one reward it lists.
void UnlockItemUI::ShowRewards(std::int32_t gold) {
  if (gold == 0) {
    SetUpPos0Reward(reward1.Get(), reward2.Get(), reward3.Get());
    SetShown(Rewards_Title ? Rewards_Title->sceneObject() : nullptr, false);
    return;
  }
  if (UnlockItemControl* cell = reward1.Get()) cell->ShowpMoney("Icon_Gold3", gold);
  SetUpPos1Reward(reward1.Get(), reward2.Get(), reward3.Get());
  SetShown(Rewards_Title ? Rewards_Title->sceneObject() : nullptr, true);
}

void UnlockItemUI::ShowUnlocks() {
  // With both a gun and an achievement the left and right boxes are used; either one alone takes
  // its middle box. ShowMe has hidden all four beforehand, so none lingers from the last showing.
  const bool both = idGun != 0 && idAch != 0;
  UnlockItemUIInfo* gun = idGun == 0 ? nullptr : (both ? infoGunL : infoGunM).Get();
  UnlockItemUIInfo* ach = idAch == 0 ? nullptr : (both ? infoAchR : infoAchM).Get();
  if (gun) {
    gun->SetInfoGun(idGun);
    Reveal(gun, true);
  }
  if (ach) {
    ach->SetInfoAch(idAch);
    Reveal(ach, true);
  }
  SetShown(Gun_Title ? Gun_Title->sceneObject() : nullptr, gun || ach);
  // The shop button leads to the gun the popup shows, so only with one.
  SetShown(goBtnShop.Get(), gun != nullptr);
}

void UnlockItemUI::SetUpPos0Reward(UnlockItemControl* a, UnlockItemControl* b, UnlockItemControl* c) {
  for (UnlockItemControl* cell : {a, b, c}) Reveal(cell, false);
}

void UnlockItemUI::SetUpPos1Reward(UnlockItemControl* a, UnlockItemControl* b, UnlockItemControl* c) {
  // A lone reward takes the second of the template's places.
  PlaceX(a, posShowRe2);
  Reveal(b, false);
  Reveal(c, false);
}

// Runs once per popup, from Create. The icon's tweens set its position and scale as they play, so
// their end points are changed here; a value put on the transform would be overwritten.
void UnlockItemUI::AutoScale_34() {
  if (hm::Transform* icon = _Cen_IconRank.Get()) {
    hm::SceneObject* o = icon->sceneObject();
    if (auto* move = o->GetComponent<hm::PositionTween>()) move->to.x = 325;
    // The two scale tweens meet at 0.8, where the first ends and the second starts, so the icon
    // does not jump between them. Any other number of tweens is left alone.
    if (const auto grows = o->GetComponents<hm::ScaleTween>(); grows.size() == 2) {
      grows[0]->to = {0.8f, 0.8f, 1};
      grows[1]->from = {0.8f, 0.8f, 1};
    }
  }
  SetX(Rewards_Title.Get(), -425);
  SetX(Rewards_BG.Get(), -44);
  for (const auto* cell : {&Rewards_1, &Rewards_2, &Rewards_3}) SetScale(cell->Get(), 0.8f);
  SetX(Gun_Title.Get(), -425);
  SetX(Gun_Name.Get(), 425);
  SetX(CheckIt_Btn.Get(), 345);
  SetScaleIfShown(ttAllOB.Get(), 0.85f);
  SetScaleIfShown(rewardsAllOB.Get(), 0.9f);
  SetScaleIfShown(unlockAllOB.Get(), 0.9f);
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
  // Comes last, so that whatever the queue starts next finds this popup hidden and its flags
  // reset.
  if (PopupController* queue = PopupController::Instance()) queue->Pop();
}

void UnlockItemUI::OnShopClick() {
  // Closing first takes the popup off the queue before the shop opens. The close does not itself
  // reset idGun, which the shop call still needs.
  OnCloseClick();
  EntryRegionServices::Current().OpenShop(idGun, false, false);
}

// A hidden parent makes this false as well, unlike isShowing, which only follows Open and
// OnCloseClick.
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
  hm::ReadRef(props, "reward1", ctx, reward1);
  hm::ReadRef(props, "reward2", ctx, reward2);
  hm::ReadRef(props, "reward3", ctx, reward3);
  for (auto [key, field] : {std::pair{"posShowRe1", &posShowRe1}, std::pair{"posShowRe2", &posShowRe2},
                            std::pair{"posShowRe3", &posShowRe3}, std::pair{"posShowRe4", &posShowRe4},
                            std::pair{"posShowRe5", &posShowRe5}}) {
    if (const auto it = props.find(key); it != props.end() && it->is_number()) *field = it->get<float>();
  }
  for (auto [key, field] : {std::pair{"_Cen_IconRank", &_Cen_IconRank}, std::pair{"Rewards_Title", &Rewards_Title},
                            std::pair{"Rewards_BG", &Rewards_BG}, std::pair{"Rewards_1", &Rewards_1},
                            std::pair{"Rewards_2", &Rewards_2}, std::pair{"Rewards_3", &Rewards_3},
                            std::pair{"Gun_Title", &Gun_Title}, std::pair{"Gun_Name", &Gun_Name},
                            std::pair{"CheckIt_Btn", &CheckIt_Btn}, std::pair{"ttAllOB", &ttAllOB},
                            std::pair{"rewardsAllOB", &rewardsAllOB}, std::pair{"unlockAllOB", &unlockAllOB}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
}

void UnlockItemUI::Register() {
  hm::ComponentRegistry::Register<UnlockItemUI>("UnlockItemUI");
  RegisterRankIconComponents();  // the popup's two levels are rank icons
  hm::Messages<UnlockItemUI>::On("OnCloseClick", &UnlockItemUI::OnCloseClick);
  hm::Messages<UnlockItemUI>::On("OnShopClick", &UnlockItemUI::OnShopClick);
  hm::Messages<UnlockItemUI>::On("ScaleIconOnFinished", &UnlockItemUI::ScaleIconOnFinished);
}

}  // namespace VIrizuzu
