/*
 * Shows the achievements screen, with one row for each kind of progress that has a current
 * achievement, and pays the reward when a reached row is clicked. Progress and claimed ids are
 * read from HSystem's userData, while texts, targets and rewards come from the achievement table.
 * A claim runs from the row to the screen, which resets the progress and starts the row sliding
 * out; when the slide ends, the row takes the next achievement of its chain or is destroyed, and
 * the screen sorts again. The last part puts the screen into the map's screen layers.
 */
#include "game/quests/GuiAchievementEvent.h"

#include <algorithm>
#include <stdexcept>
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
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/QuestTables.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilGame.h"
#include "game/config/util/HUtilText.h"
#include "game/map/MapScreensLayer.h"
#include "game/online/ProfileRecords.h"
#include "game/quests/HAchievementManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kReachRank = 20, kGunLevelFirst = 101, kGunLevelLast = 120;

// A ref that resolves to nothing is skipped, so a template may leave out a label; SetActive does
// the same for objects.
void SetText(const hm::Ref<hm::UILabel>& label, const std::string& text) {
  if (hm::UILabel* l = label.Get()) l->SetText(text);
}

void SetActive(const hm::Ref<hm::SceneObject>& object, bool on) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(on);
}

// Null when the table is not loaded or has no such id; callers check for it.
std::shared_ptr<AchievementRecord> Row(std::int32_t id) {
  const auto table = ConfigManager::instance().configAchievement();
  return table ? table->GetAchievement(id) : nullptr;
}

bool IsClaimed(std::int32_t id) {
  const HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.listAchievedId) return false;
  const auto& claimed = *sys->userData.listAchievedId;
  return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

// A kind without an entry, or a profile without progress data, counts as 0.
std::int32_t Progress(std::int32_t type) {
  const HSystem* sys = HSystem::Existing();
  if (!sys || !sys->userData.currAchievementData) return 0;
  const std::int32_t* value = sys->userData.currAchievementData->find(static_cast<AchievementType>(type));
  return value ? *value : 0;
}

}  // namespace

// The total is split into numMedal - 1 equal steps, and each full step claimed raises the medal by
// one. If numMedal were 5, a total of 43 would give a step of 10, and 25 claimed would give medal
// 3. Rounding the step down can overshoot: a total of 7 gives a step of 1, and 7 claimed makes 8,
// clamped to 5. A total too small for one step gives medal 1.
std::int32_t AchievementMedal(std::int32_t claimed, std::int32_t all) {
  const std::int32_t step = all / (GuiAchievementEvent::numMedal - 1);
  const std::int32_t n = step == 0 ? 1 : claimed / step + 1;
  return std::clamp(n, 1, GuiAchievementEvent::numMedal);
}

// ---------------------------------------------------------------- a row

void AchievementItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbName", ctx, lbName);
  hm::ReadRef(props, "lbDescription", ctx, lbDescription);
  hm::ReadRef(props, "lbSkull", ctx, lbSkull);
  hm::ReadRef(props, "lbGoldReached", ctx, lbGoldReached);
  hm::ReadRef(props, "lbGold", ctx, lbGold);
  hm::ReadRef(props, "reachedGroup", ctx, reachedGroup);
  hm::ReadRef(props, "progressGroup", ctx, progressGroup);
  hm::ReadRef(props, "goGui", ctx, goGui);
  hm::ReadRef(props, "bar", ctx, bar);
  // The value already in the field stays when the template does not give one.
  barWidth = props.value("barWidth", barWidth);
}

// Moves each ref to the counterpart the remap gives. A ref added to ReadProperties has to be added
// here too, or a copied row would keep pointing at the original's object.
void AchievementItem::RemapRefs(const hm::RefRemap& remap) {
  for (auto* label : {&lbName, &lbDescription, &lbSkull, &lbGoldReached, &lbGold}) *label = remap.Map(label->Get());
  for (auto* object : {&reachedGroup, &progressGroup, &goGui}) *object = remap.Map(object->Get());
  bar = remap.Map(bar.Get());
}

// Fills the row for an achievement, both when it is made and when it moves on to the next one of
// its chain. An unknown id leaves the row as it was.
void AchievementItem::Show(std::int32_t id, std::int32_t currCounter) {
  const auto row = Row(id);
  if (!row) return;
  achievementId = id;
  HSystem* sys = HSystem::Existing();
  const std::int32_t type = row->objectiveType;
  // Rank and gun level are measured from the profile as it stands, since a claim sets the stored
  // count to 0. A level 12 player moving on to the next rank goal therefore sees 12, not 0.
  if (sys && (type == kReachRank || (type >= kGunLevelFirst && type <= kGunLevelLast))) {
    const std::int32_t measured = type == kReachRank ? sys->userData.level : HUtil::GetLevelItem(row->IdObject);
    sys->achievementManager().CheckProperty(type, measured);
    currCounter = std::max(currCounter, measured);
  }
  SetText(lbName, HUtil::GetNameAchievement(row->nameId, id, row->skull));
  std::string text = HUtil::GetString(row->descId);
  const bool zero = text.find("{0}") != std::string::npos, one = text.find("{1}") != std::string::npos;
  if (zero && one) text = HUtil::FormatComposite(text, {std::int64_t{row->counter()}, HUtil::GetString(row->IdObjectName)});
  else if (zero) text = HUtil::FormatComposite(text, {std::int64_t{row->counter()}});
  SetText(lbDescription, text);
  SetText(lbSkull, std::to_string(row->skull));
  // The two groups exclude each other: the reward group shows only for a goal that is met and not
  // yet claimed. The gold label is filled in both, so either can be shown.
  const bool reached = currCounter >= row->counter() && !IsClaimed(id);
  SetActive(reachedGroup, reached);
  SetActive(progressGroup, !reached);
  SetText(lbGoldReached, std::to_string(row->rewardGold));
  SetText(lbGold, std::to_string(row->rewardGold));
  if (hm::UISprite* b = bar.Get()) {
    // With 30 of 120 and a barWidth of 200 the bar is 50 wide. A target of 0 counts as no
    // progress, and the width never drops below 1.
    const float share = row->counter() > 0 ? static_cast<float>(currCounter) / static_cast<float>(row->counter()) : 0.0f;
    b->SetWidth(std::max(1, static_cast<int>(static_cast<float>(barWidth) * std::clamp(share, 0.0f, 1.0f))));
  }
}

// Reads the stored progress anew instead of the counter given to Show, so Resort sees the present
// state.
bool AchievementItem::Reached() const {
  const auto row = Row(achievementId);
  return row && !IsClaimed(achievementId) && Progress(row->objectiveType) >= row->counter();
}

bool AchievementItem::Claimed() const { return IsClaimed(achievementId); }

void AchievementItem::OnBtnRewardClick() {
  HSystem* sys = HSystem::Existing();
  const auto row = Row(achievementId);
  // A row that is sliding out ignores clicks, so one press cannot pay twice.
  if (!sys || !row || IsClaimed(achievementId) || slide_ != 0) return;
  if (Progress(row->objectiveType) < row->counter()) return;
  sys->AddPayMoney(row->rewardGold);
  if (!sys->userData.listAchievedId) sys->userData.listAchievedId.emplace();
  // The id has to be in the list before the screen is told, because RefreshSkull adds up the
  // skulls from that list.
  sys->userData.listAchievedId->push_back(achievementId);
  if (screen) screen->OnRewardedAchievement(*this);
  sys->CallAchievementComplete();
}

void AchievementItem::Update() {
  if (slide_ == 0) return;
  // Unscaled time, so the slide does not depend on the game's time scale.
  slideLeft_ -= hm::Time::unscaledDeltaTime();
  hm::Transform* t = sceneObject()->transform();
  // Goes from 0 to 1 over timeMove and moves the row from x = 0 to 1000; with three quarters of
  // the time left, x is 250.
  const float done = 1.0f - std::clamp(slideLeft_ / timeMove, 0.0f, 1.0f);
  t->SetLocalPosition({1000.0f * done, t->localPosition().y, t->localPosition().z});
  if (slideLeft_ <= 0.0f) OnMoveOutFinished();
}

// Only starts the slide; Update moves the row and calls OnMoveOutFinished at the end.
void AchievementItem::MoveOut() {
  slide_ = 1;
  slideLeft_ = timeMove;
}

void AchievementItem::OnMoveOutFinished() {
  slide_ = 0;
  const auto table = ConfigManager::instance().configAchievement();
  std::shared_ptr<AchievementRecord> next;
  try {
    next = table ? table->GetNextAchievementById(achievementId) : nullptr;
  } catch (const std::out_of_range&) {
    next = nullptr;
  }
  if (!next) {
    // Marked before the screen is told, so OnReceivedAchievement drops this row from its list
    // while the object still exists. The object is destroyed only after that.
    leaving = true;
    if (screen) screen->OnReceivedAchievement(nullptr);
    world()->Destroy(sceneObject());
    return;
  }
  // The same row object is reused. It goes back to x = 0 at its old height, and the screen then
  // gives it its sorted place.
  Show(next->achievementId, Progress(next->objectiveType));
  hm::Transform* t = sceneObject()->transform();
  t->SetLocalPosition({0.0f, t->localPosition().y, t->localPosition().z});
  if (screen) screen->OnReceivedAchievement(this);
}

// ---------------------------------------------------------------- the screen

void GuiAchievementEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "grid", ctx, grid);
  hm::ReadRef(props, "rowTemplate", ctx, rowTemplate);
  hm::ReadRef(props, "lbSkull", ctx, lbSkull);
  hm::ReadRef(props, "spMedal", ctx, spMedal);
}

AchievementItem* GuiAchievementEvent::AddRow(std::int32_t id, std::int32_t progress, const std::string& name) {
  hm::SceneObject* source = rowTemplate.Get();
  hm::SceneObject* holder = grid.Get();
  if (!source || !holder) return nullptr;
  hm::SceneObject* made = world()->Instantiate(*source, holder->transform());
  made->SetName(name);
  made->SetActive(true);
  // The height follows from the number of rows already listed, so the list must be cleared before
  // a refill; the fourth row sits at -3 * kPitch.
  made->transform()->SetLocalPosition({0.0f, -AchievementItem::kPitch * static_cast<float>(rows.size()), -50.0f});
  made->transform()->SetLocalScale({1, 1, 1});
  AchievementItem* row = made->GetComponent<AchievementItem>();
  if (!row) return nullptr;
  // Set before the row can be clicked, as the row reports claims and finished slides through this
  // pointer.
  row->screen = this;
  row->Show(id, progress);
  rows.emplace_back(row);
  return row;
}

void GuiAchievementEvent::ClearRows() {
  for (const auto& r : rows) {
    if (AchievementItem* row = r.Get()) world()->Destroy(row->sceneObject());
  }
  rows.clear();
}

void GuiAchievementEvent::Show() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // Takes the map's sub-state only when it is free; Hide gives it back only if it is still this
  // screen's.
  if (sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_ACHIEVEMENT);
    sys->CheckForHidingAd();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  sceneObject()->SetActive(true);
  // The template is only a pattern for copies and must not show as a row of its own; AddRow
  // switches each copy on.
  if (hm::SceneObject* source = rowTemplate.Get()) source->SetActive(false);
  RefreshSkull();
  ClearRows();
  if (!sys->userData.currAchievementData) return;
  const auto kinds = *sys->userData.currAchievementData;  // a copy: showing a row may update progress
  std::vector<std::int32_t> added;
  // Two passes put the reached achievements on top. Their names also begin with their position, as
  // in "0AchievementItem12".
  for (const bool reachedPass : {true, false}) {
    for (const auto& [kind, progress] : kinds) {
      const auto current = HAchievementManager::GetCurrAchievementByType(static_cast<std::int32_t>(kind));
      if (!current) continue;
      const bool reached = progress >= current->counter();
      if (reached != reachedPass) continue;
      const std::string prefix = reachedPass ? std::to_string(rows.size()) : std::string();
      AddRow(current->achievementId, progress, prefix + "AchievementItem" + std::to_string(current->achievementId));
    }
  }
}

void GuiAchievementEvent::Hide() {
  HSystem* sys = HSystem::Existing();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_ACHIEVEMENT) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  ClearRows();
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

void GuiAchievementEvent::OnBtnExitClick() {
  // Saves before closing, so the claims made on this screen are in the saved profile.
  if (HSystem* sys = HSystem::Existing()) sys->SaveGame();
  Hide();
}

void GuiAchievementEvent::RefreshSkull() {
  const HSystem* sys = HSystem::Existing();
  const auto table = ConfigManager::instance().configAchievement();
  if (!sys || !table) return;
  std::int32_t all = 0, claimed = 0;
  for (const auto& row : table->records()) all += row->skull;
  if (sys->userData.listAchievedId) {
    for (const std::int32_t id : *sys->userData.listAchievedId) {
      // Claimed ids that the table does not have add nothing to the sum.
      if (const auto row = table->GetAchievement(id)) claimed += row->skull;
    }
  }
  numMedalChange = all / (numMedal - 1);
  SetText(lbSkull, std::to_string(claimed));
  if (hm::UISprite* medal = spMedal.Get()) medal->SetSpriteName("KillZombies" + std::to_string(AchievementMedal(claimed, all)));
}

void GuiAchievementEvent::OnRewardedAchievement(AchievementItem& row) {
  HSystem* sys = HSystem::Existing();
  const auto record = Row(row.achievementId);
  if (sys && record) {
    // The count starts again at 0 for the next achievement of this kind, and any surplus is not
    // carried over: 12 of 10 becomes 0, not 2.
    if (!sys->userData.currAchievementData) sys->userData.currAchievementData.emplace();
    (*sys->userData.currAchievementData)[static_cast<AchievementType>(record->objectiveType)] = 0;
  }
  row.MoveOut();
  RefreshSkull();
}

void GuiAchievementEvent::OnReceivedAchievement(AchievementItem* arrived) {
  (void)arrived;
  // Drops rows that finished their chain, and refs whose object is already gone, so they take no
  // place in the sorted list.
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [](const hm::Ref<AchievementItem>& r) { return !r.Get() || r->leaving; }),
             rows.end());
  Resort();
}

// Reached rows first, then those still in progress; claimed rows keep their places.
void GuiAchievementEvent::Resort() {
  std::vector<AchievementItem*> order;
  for (const bool reached : {true, false}) {
    for (const auto& r : rows) {
      AchievementItem* row = r.Get();
      if (row && !row->Claimed() && row->Reached() == reached) order.push_back(row);
    }
  }
  for (std::size_t k = 0; k < order.size(); ++k) {
    hm::Transform* t = order[k]->sceneObject()->transform();
    // Only the height changes; x is kept because Update and OnMoveOutFinished control it.
    t->SetLocalPosition({t->localPosition().x, -AchievementItem::kPitch * static_cast<float>(k), -50.0f});
  }
}

void GuiAchievementEvent::Register() {
  hm::ComponentRegistry::Register<GuiAchievementEvent>("GuiAchievementEvent");
  hm::ComponentRegistry::Register<AchievementItem>("AchievementItem");
  hm::Messages<GuiAchievementEvent>::On("OnBtnExitClick", &GuiAchievementEvent::OnBtnExitClick);
  hm::Messages<AchievementItem>::On("OnBtnRewardClick", &AchievementItem::OnBtnRewardClick);
}

namespace {

class AchievementScreens final : public MapScreensLayer {
 public:
  void OpenAchievements() override {
    auto* screen = FindOrDrawScreen<GuiAchievementEvent>(hm::World::Current(), GuiAchievementEvent::kTemplate);
    if (screen) screen->Show();
    else Prev().OpenAchievements();
  }
};

AchievementScreens& Screens() {
  // Static, so the layer lives on after the call that installs it.
  static AchievementScreens layer;
  return layer;
}

}  // namespace

void InstallAchievementScreen() {
  // The types and click messages are registered by name before the layer can be asked to open the
  // screen from its template.
  GuiAchievementEvent::Register();
  LayerOn<MapScreens>(Screens());
}

}  // namespace VIrizuzu
