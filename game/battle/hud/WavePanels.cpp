/*
 * Runs the wave feedback of a battle: the completed banner, the endless wave panel, a score that
 * counts up, and the bonus dialog with its slot machine. The bonus dialog has two paths: a
 * first-time bonus fills two fixed cells and pays them, while the other draws one option from a
 * table chosen by gun. RandomReward settles and pays the draw before the reels move, so the spin
 * only displays a result already fixed. Update then drives the reels through the states Start,
 * Running, End and Stop. Rewards of both paths go through AddToResultReward to the running battle.
 */
#include "game/battle/hud/WavePanels.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/world/EffectID.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/HudRules.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigEndless.h"
#include "game/config/ConfigRewards.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAssets.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {

namespace {

constexpr float kCellGap = 110.0f;
constexpr float kStartDistance = 30.0f;
constexpr float kSoundGap = 0.05f;
constexpr float kAlphaSeconds = 0.5f;

// Null for a missing cell, a cell without a child called lbNumber, or a child without a label, so
// callers test the result once.
hm::UILabel* NumberLabel(hm::SceneObject* cell) {
  if (!cell) return nullptr;
  hm::Transform* t = cell->transform()->Find("lbNumber");
  return t ? t->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
}

}  // namespace

// --- banner ---

void GuiWaveCompletedEvent::Show(int32_t /*waveNumber*/) { SetText(txtWaveCompleted, "WAVE COMPLETED !"); }

void GuiWaveCompletedEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "txtWaveCompleted", ctx, txtWaveCompleted);
}

hm::SceneObject* GuiWaveCompletedController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  if (!screen) return nullptr;
  guiEvent = screen->GetComponentInChildren<GuiWaveCompletedEvent>(true);
  return GuiController::Init();
}

// The pointer form of any_cast gives null on another type instead of throwing. The first parameter
// must hold exactly an int32_t; with any other type the banner text is left as it was and the
// screen is still shown.
void GuiWaveCompletedController::Show(const ScreenParams& params) {
  if (!params.empty() && guiEvent) {
    if (const auto* wave = std::any_cast<int32_t>(&params[0])) guiEvent->Show(*wave);
  }
  GuiController::Show(params);
}

// --- endless wave panel ---

void EndlessProcessUI::UpdateWave(int32_t wave) {
  SetText(lbWave, "WAVE: " + std::to_string(wave));
  const int32_t b = HudRules::NextBonusWave(wave);
  const auto table = ConfigManager::instance().configEndlessReward();
  int32_t gold = 0, cash = 0;
  // Without a table or a row the wave label is already updated, while the reward icons and figures
  // keep their previous state.
  if (!table || !table->GetRewardByWave(b, gold, cash)) return;
  const HSystem* sys = HudLinks::System();
  // The stored wave is the player's progress: with 20 stored, bonus wave 25 counts as first time
  // and bonus wave 20 does not. Without a system it is false, which leads to the box.
  const bool firstTime = sys && sys->userData.CurrentBonusEndlessWave < b;
  // Gold and cash icons need a bonus wave of at most 45 that is not yet reached; the box is the
  // exact opposite of those two conditions. A first-time wave with gold 0 therefore shows neither
  // the gold icon nor the box.
  SetActive(goRewardGold, b < 46 && firstTime && gold > 0);
  SetActive(goRewardCash, b < 46 && firstTime && cash > 0);
  SetActive(goRewardBox, b > 45 || !firstTime);
  SetText(lbNumOfGold, std::to_string(gold));
  SetText(lbNumOfCash, std::to_string(cash));
}

void EndlessProcessUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbWave", ctx, lbWave);
  hm::ReadRef(props, "lbNumOfGold", ctx, lbNumOfGold);
  hm::ReadRef(props, "lbNumOfCash", ctx, lbNumOfCash);
  hm::ReadRef(props, "grRewardFirst", ctx, grRewardFirst);
  hm::ReadRef(props, "goRewardGold", ctx, goRewardGold);
  hm::ReadRef(props, "goRewardCash", ctx, goRewardCash);
  hm::ReadRef(props, "goRewardBox", ctx, goRewardBox);
}

// --- AR score ---

void ARScoreUI::Start() {
  Instance = this;
  SetText(Multi, "x1");
  SetText(Score, "0");
}

void ARScoreUI::OnDestroy() {
  // Clears the shared pointer only if it still names this panel, so destroying an old panel does
  // not unhook a newer one.
  if (Instance.Get() == this) Instance = nullptr;
}

void ARScoreUI::SetMulti(int32_t multi) {
  // Values below 2, zero and negatives included, count as 1, so the multiplier cannot wipe out or
  // reverse a score.
  multi_current = multi < 2 ? 1 : multi;
  SetText(Multi, "x" + std::to_string(multi_current));
}

// The multiplier is applied when points are queued, so a later SetMulti does not change what is
// still waiting. The step is a tenth of the whole queue, at least 1 so that small sums still move:
// 50 points at x3 queue 150 and count up by 15 a step.
void ARScoreUI::SetAppendScore(int32_t score) {
  score_append += score * multi_current;
  append_score_per_frame = std::max(1, score_append / 10);
  StartAppendScore();
}

void ARScoreUI::StartAppendScore() { scoreAnimating = true; }
void ARScoreUI::StopAppendScore() { scoreAnimating = !scoreAnimating; }

void ARScoreUI::Step(int64_t frame) {
  // Steps only when points are queued and more than append_frame frames have passed since the last
  // step.
  if (score_append < 1 || frame - append_frameCount <= append_frame) return;
  append_frameCount = frame;
  // The min keeps the last step from overshooting. A queue of 25 has a step of 2: twelve steps add
  // 24, the last adds 1, and the queue then goes to -1 and is reset to 0 below.
  score_current += std::min(append_score_per_frame, score_append);
  score_append -= append_score_per_frame;
  SetText(Score, std::to_string(score_current));
  if (score_append < 1) {
    score_append = 0;
    StopAppendScore();
  }
}

void ARScoreUI::Update() { Step(hm::Time::frameCount()); }

void ARScoreUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Multi", ctx, Multi);
  hm::ReadRef(props, "Score", ctx, Score);
}

// --- wave bonus ---

void WaveBonusDialog::SetAlpha(float a) {
  alpha = a;
  const float shown = std::clamp(a, 0.0f, 1.0f);
  sceneObject()->EachInChildren<hm::Widget>(true, [shown](hm::Widget& w) { w.SetAlpha(shown); });
}

void WaveBonusDialog::AlphaPopup(float from, float to) {
  tweenalpha.Complete(false);
  SetAlpha(from);
  tweenalpha = hm::Tweens::To([this] { return alpha; }, [this](float v) { SetAlpha(v); }, to,
                              kAlphaSeconds * std::max(1.0f, std::fabs(to - from)))
                   .SetTarget(this);
}

// The first-time path shows and pays the given amounts; the other path ignores them and goes to
// the slot machine.
void WaveBonusDialog::ShowWaveBonus(int32_t wave, bool firsttime, int32_t gold, int32_t cash) {
  (void)wave;
  transform()->SetLocalScale(hm::Vector3::One());
  if (firsttime) {
    SetActive(goRewardFirst, true);
    SetActive(goRewardRandom, false);
    // The order in the template is fixed: cell 0 is gold and cell 1 is cash. A shorter list simply
    // leaves the cell out, but the reward is still paid.
    hm::SceneObject* goldCell = RewardFirstItems.size() > 0 ? RewardFirstItems[0].Get() : nullptr;
    hm::SceneObject* cashCell = RewardFirstItems.size() > 1 ? RewardFirstItems[1].Get() : nullptr;
    if (goldCell) goldCell->SetActive(gold > 0);
    if (cashCell) cashCell->SetActive(cash > 0);
    if (hm::UILabel* l = NumberLabel(goldCell)) l->SetText(std::to_string(gold));
    if (hm::UILabel* l = NumberLabel(cashCell)) l->SetText(std::to_string(cash));
    if (gold > 0) AddToResultReward(1, gold);
    if (cash > 0) AddToResultReward(0, cash);
    AlphaPopup(0.0f, 1.0f);
    return;
  }
  SetActive(goRewardRandom, true);
  SetActive(goRewardFirst, false);
  HSystem* sys = HudLinks::System();
  int32_t gun = 0;
  if (sys) {
    const auto a = sys->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1);
    const auto b = sys->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui2);
    const auto items = ConfigManager::instance().configItem();
    // A gun without an item row ranks as -1, below any gun whose unlock level is 0 or more.
    const auto unlockOf = [&](const auto& g) {
      const auto row = g && items ? items->GetConfigByID(g->idItem) : nullptr;
      return row ? static_cast<int32_t>(row->levelUnlock) : -1;
    };
    const auto* pick = a.get();
    // The gun with the higher unlock level decides the table rows. On a tie the first slot wins,
    // and with both slots empty the id stays 0.
    if (b && (!a || unlockOf(b) > unlockOf(a))) pick = b.get();
    gun = pick ? pick->idItem : 0;
  }
  std::shared_ptr<ConfigEndlessRewardRandom> table;
  // The first box for a wave draws from one table and repeats draw from the other. With 50 stored,
  // wave 55 uses the first table and stores 55; wave 55 again uses the second. The mark is raised
  // here, before the draw, even if no options turn up.
  if (sys && sys->userData.CurrentBoxBonusEndlessWave < wave) {
    sys->userData.CurrentBoxBonusEndlessWave = wave;
    table = ConfigManager::instance().configEndlessRewardRandom();
  } else {
    table = ConfigManager::instance().configEndlessRewardRandomOpt2();
  }
  Options options;
  if (table) {
    for (const auto& row : table->GetRewardRandomByGunId(gun)) options.push_back(row);
  }
  RandomReward(options);
  AlphaPopup(0.0f, 3.5f);
}

void WaveBonusDialog::HideWaveBonus() { AlphaPopup(1.0f, 0.0f); }

void WaveBonusDialog::Hide(float wait) {
  // The dialog and the delay are passed as parameters, not captured: a coroutine keeps its
  // parameters in its own frame, while captures would die with the temporary lambda. The Ref is
  // tested after the wait because the dialog may be gone by then.
  StartRoutine([](hm::Ref<WaveBonusDialog> self, float seconds) -> hm::Routine {
    co_await hm::WaitSeconds{seconds};
    if (self) self->HideWaveBonus();
  }(hm::Ref<WaveBonusDialog>(this), wait));
}

std::shared_ptr<ConfigLuckyMissionGiftRecord> WaveBonusDialog::RewardRecord(int32_t type, int32_t number,
                                                                            bool doubleGold) {
  auto record = std::make_shared<ConfigLuckyMissionGiftRecord>();
  // The amount is a 16-bit count.
  record->number = static_cast<int32_t>(static_cast<uint16_t>(number));
  switch (type) {
    case 0:
      record->typeGift = eTypeLuckyGift::GameMoney;
      if (doubleGold) record->number *= 2;
      break;
    case 1: record->typeGift = eTypeLuckyGift::PayMoney; break;
    case 2: record->typeGift = eTypeLuckyGift::Consumable; break;
    case 3:
      record->typeGift = eTypeLuckyGift::Consumable;
      record->value = 1;
      break;
    case 5: record->typeGift = eTypeLuckyGift::Boost; record->value = 4; break;
    case 6: record->typeGift = eTypeLuckyGift::Boost; record->value = 3; break;
    case 7: record->typeGift = eTypeLuckyGift::Boost; record->value = 0; break;
    case 8: record->typeGift = eTypeLuckyGift::Boost; record->value = 1; break;
    case 9: record->typeGift = eTypeLuckyGift::Boost; record->value = 2; break;
    // Types outside the list, 4 among them, give no record, and AddToResultReward then pays
    // nothing.
    default: return nullptr;
  }
  record->Type = static_cast<uint8_t>(record->typeGift);
  return record;
}

void WaveBonusDialog::AddToResultReward(int32_t type, int32_t number) {
  const HSystem* sys = HudLinks::System();
  const bool doubleGold = sys && sys->curBoostItemUsed[static_cast<std::size_t>(BoostItems::DoubleGold)];
  auto record = RewardRecord(type, number, doubleGold);
  Gameplay* gameplay = HudLinks::RunningGameplay();
  if (!record || !gameplay) return;
  gameplay->AddTotalReward(record);
  // The wave gets its own copy, so a change to one of the two records does not show in the other.
  gameplay->AddWaveReward(std::make_shared<ConfigLuckyMissionGiftRecord>(*record));
}

// Only reward ids 5 and 6 are lasting boosts; any other reward passes. An owned boost is enough by
// itself. Otherwise trial uses and those won in this battle are added up, and 3 or more count as
// enough: 2 and 1 do, 1 and 1 do not.
bool WaveBonusDialog::CheckHavePermanentBoost(const ConfigEndlessRewardRandomRecord& reward) {
  const HSystem* sys = HudLinks::System();
  if (!sys || (reward.IdItem != 6 && reward.IdItem != 5)) return false;
  const bool noReload = reward.IdItem == 6;
  const BoostItems boost = noReload ? BoostItems::NeverReload : BoostItems::NoLimitBullet;
  const int32_t* owned = sys->userData.inventoryBoostItem.find(static_cast<int32_t>(boost));
  if (owned && *owned > 0) return true;
  const Gameplay* gameplay = HudLinks::RunningGameplay();
  // 3 and 4 are the values RewardRecord gives to reward ids 6 and 5; the two places must agree.
  const int32_t won = gameplay ? gameplay->GetWaveRewardPermanentBoost(noReload ? 3 : 4) : 0;
  return sys->GetTimeOfTrialBoost(boost) + won > 2;
}

void WaveBonusDialog::InitSlot(const Options& rewards) {
  isInitSlot = true;
  for (std::size_t i = 0; i < rewards.size() && i < RewardRandomItems.size(); ++i) {
    hm::SceneObject* cell = RewardRandomItems[i].Get();
    if (!cell || !rewards[i]) continue;
    // Only cells of reward id 0 get their figure written; the others keep what the template shows.
    if (rewards[i]->IdItem == 0) {
      if (hm::UILabel* l = NumberLabel(cell)) l->SetText(std::to_string(rewards[i]->Number));
    }
    // Stacks the cells downwards at 0, -110, -220 and so on, the spacing that the wrap in Update
    // relies on.
    cell->transform()->SetLocalPosition({0, -kCellGap * static_cast<float>(i), 0});
  }
}

void WaveBonusDialog::RandomReward(const Options& rewards) {
  InitSlot(rewards);
  if (rewards.empty()) {
    // No options for the gun: nothing to draw, nothing paid.
    hm::LogWarning("WaveBonusDialog: no reward options for the slot machine");
    curReward = nullptr;
    return;
  }
  std::shared_ptr<const ConfigEndlessRewardRandomRecord> taken;
  // When set, drawOption replaces the random draw, which gives a caller control of the result.
  if (drawOption) {
    taken = drawOption(rewards);
  } else {
    ConfigEndlessRewardRandom::RecordList list;
    // The constness is dropped only to match the list type that the draw takes.
    for (const auto& r : rewards) list.push_back(std::const_pointer_cast<ConfigEndlessRewardRandomRecord>(r));
    taken = ConfigEndlessRewardRandom::GetRandomRewardInList(list);
  }
  // A draw that yields nothing falls back to the first option.
  if (!taken) taken = rewards.front();
  // A lasting boost the player already has enough of pays the second option; a list of one keeps
  // the draw.
  if (CheckHavePermanentBoost(*taken) && rewards.size() > 1 && rewards[1]) taken = rewards[1];
  // Paid here, before the spin, so a dialog destroyed in mid-spin does not lose the reward.
  AddToResultReward(taken->IdItem, taken->Number);
  curReward = taken;
  StartSpinning(0.5f);
}

void WaveBonusDialog::PlaySpin() {
  if (SoundManager* sound = SoundManager::instance()) {
    sound->PlayAudio2D(HUtil::GetPathEffByID(static_cast<int32_t>(EffectID::Spin)));
  }
}

void WaveBonusDialog::StartSpinning(float time) {
  StartRoutine([](hm::Ref<WaveBonusDialog> self, float seconds) -> hm::Routine {
    co_await hm::WaitSeconds{seconds};
    if (!self) co_return;
    // Reset after the wait and before the state changes, because the Start state adds to the time
    // and distance and must begin from zero.
    self->CurSpeed = self->CurTime = self->moveDistance = 0.0f;
    self->CurState = SlotState::Start;
    self->PlaySpin();
  }(hm::Ref<WaveBonusDialog>(this), time));
}

hm::SceneObject* WaveBonusDialog::CellOfOption() const {
  // Option counts from 1, so 0 means no cell and option 3 is the cell at index 2. A number beyond
  // the cells gives null, which Update accepts.
  if (!curReward || curReward->Option < 1) return nullptr;
  const std::size_t i = curReward->Option - 1u;
  return i < RewardRandomItems.size() ? RewardRandomItems[i].Get() : nullptr;
}

void WaveBonusDialog::MoveCells(float dy) {
  for (const auto& ref : RewardRandomItems) {
    if (hm::SceneObject* cell = ref.Get()) cell->transform()->SetLocalPosition(cell->transform()->localPosition() + hm::Vector3{0, dy, 0});
  }
}

void WaveBonusDialog::Update() {
  const float dt = hm::Time::deltaTime();
  // The template's speed curves: a quick rise at the start, a slow settle at the end.
  const auto curveStart = [](float t) { return std::min(1.0f, t * 4.0f); };
  // Falls from 1 to 0.2 in 0.8 s and stays there, so the reels keep moving until the cell has
  // settled.
  const auto curveEnd = [](float t) { return std::max(0.2f, 1.0f - t); };
  switch (CurState) {
    case SlotState::Stop: return;
    // Start pulls the cells down by at least 30 units while gathering speed, before Running sends
    // them the other way.
    case SlotState::Start: {
      CurTime += dt;
      const float f = curveStart(CurTime);
      CurSpeed = f * StartSpeed;
      moveDistance += f * StartSpeed * dt;
      MoveCells(-CurSpeed * dt);
      if (moveDistance >= kStartDistance) {
        // CurTime does not advance while running, so this reset also makes the End curve start
        // from 0.
        moveTime = CurTime = 0.0f;
        CurState = SlotState::Running;
      }
      return;
    }
    case SlotState::Running: {
      // Limits the ticking sound to one per 0.05 s, however high the frame rate is.
      if (hm::Time::time() > timeplaysound) {
        PlaySpin();
        timeplaysound = hm::Time::time() + kSoundGap;
      }
      moveTime += dt;
      MoveCells(RunningSpeed * dt);
      for (std::size_t i = 0; i < RewardRandomItems.size(); ++i) {
        hm::SceneObject* cell = RewardRandomItems[i].Get();
        if (!cell || cell->transform()->localPosition().y <= kCellGap) continue;
        // A cell that has passed 110 goes below the one before it, and the first goes below the
        // last. Three cells at 111, 1 and -109 make the first wrap to -219, which keeps the ring
        // evenly spaced.
        const std::size_t before = i == 0 ? RewardRandomItems.size() - 1 : i - 1;
        hm::SceneObject* prev = RewardRandomItems[before].Get();
        const float y = prev ? prev->transform()->localPosition().y - kCellGap : 0.0f;
        cell->transform()->SetLocalPosition({0, y, 0});
      }
      hm::SceneObject* mine = CellOfOption();
      // After a second of spinning it waits until the drawn cell is above 30, so that the End
      // state can bring it down to 0. Without a cell for the option, the time alone decides.
      if (moveTime > 1.0f && (!mine || mine->transform()->localPosition().y > kStartDistance)) {
        moveTime = 0.0f;
        CurState = SlotState::End;
      }
      return;
    }
    case SlotState::End: {
      CurTime += dt;
      CurSpeed = curveEnd(CurTime) * EndSpeed;
      MoveCells(-CurSpeed * dt);
      hm::SceneObject* mine = CellOfOption();
      // Stops on the first frame the drawn cell is below 0, so it rests slightly under the line by
      // part of one frame's move. With no such cell the reels stop at once instead of sliding on
      // forever.
      if (!mine || mine->transform()->localPosition().y < 0.0f) {
        CurState = SlotState::Stop;
        PlaySpin();
      }
      return;
    }
  }
}

void WaveBonusDialog::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbWave", ctx, lbWave);
  hm::ReadRef(props, "goRewardFirst", ctx, goRewardFirst);
  hm::ReadRef(props, "goRewardRandom", ctx, goRewardRandom);
  hm::ReadRefs(props, "RewardFirstItems", ctx, RewardFirstItems);
  hm::ReadRefs(props, "RewardRandomItems", ctx, RewardRandomItems);
}

void RegisterWavePanelComponents() {
  hm::ComponentRegistry::Register<GuiWaveCompletedEvent>("GuiWaveCompletedEvent");
  hm::ComponentRegistry::Register<GuiWaveCompletedController>("GuiWaveCompletedController");
  hm::ComponentRegistry::Register<EndlessProcessUI>("EndlessProcessUI");
  hm::ComponentRegistry::Register<ARScoreUI>("ARScoreUI");
  hm::ComponentRegistry::Register<WaveBonusDialog>("WaveBonusDialog");
}

}  // namespace VIrizuzu
