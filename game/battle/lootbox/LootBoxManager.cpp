/*
 * Keeps the player's loot box slots and turns an opened box into rewards. A box sits in NONE, or
 * LOCKED while another counts down, then passes through WAITING, READY and OPENED before its slot
 * is emptied; each state change raises boxDataChanged. ActiveBox starts the countdown, a tick
 * every second ends it, and OpenBox pays through OpenLootbox, which draws from two weighted config
 * tables. The slots live in HSystem's userData, so slot operations do nothing without an HSystem.
 * OpenLootbox and GetRewardOneRoll share havereceivedrone, which is reset at the start of each
 * opening.
 */
#include "game/battle/lootbox/LootBoxManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/battle/lootbox/LootBoxShopUI.h"
#include "game/battle/lootbox/LootBoxYardStage.h"
#include "game/battle/lootbox/OpenBoxScreen.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

using LootBoxData = LootBoxManager::LootBoxData;

HSystem* System() { return HSystem::instance(); }

// A draw of one row by weight: the walk of the table, each row taken with its share of what is
// left. Rows with no weight are never taken; none when the weights add up to nothing.
template <class Rows, class Weight>
auto WalkDraw(const Rows& rows, Weight weight, hm::Random& random) -> typename Rows::value_type {
  // With weights 10, 30 and 60, the first row wins if a draw from 0 to 99 is below 10. Otherwise
  // 90 remain and the second wins with 30 of 90, which is 30 in 100 overall. If the last is
  // reached, its weight equals what remains, so it is certain. Negative weights count as 0 in both
  // loops, which keeps the sum and the walk in step.
  int64_t remaining = 0;
  for (const auto& row : rows) remaining += std::max<int64_t>(0, weight(*row));
  for (const auto& row : rows) {
    const int64_t w = std::max<int64_t>(0, weight(*row));
    if (remaining <= 0) break;
    // The sum is 64-bit but Range takes int, so the bound is clamped before the cast.
    const int64_t top = std::min<int64_t>(remaining, std::numeric_limits<int>::max());
    const int64_t r = random.Range(0, static_cast<int>(top));
    if (r < w) return row;
    remaining -= w;
  }
  return nullptr;
}

// Null when the mod table is missing or empty; callers treat null as an unknown mod.
std::shared_ptr<const ModRecord> ModRow(int32_t modId) {
  const auto mods = ConfigManager::instance().configMod();
  return mods && !mods->isEmpty() ? mods->GetModConfigById(modId) : nullptr;
}

bool IsDrone(int32_t modId) {
  const auto row = ModRow(modId);
  return row && row->Type == static_cast<int32_t>(ModType::Companion);
}

}  // namespace

int64_t LootBoxManager::CurrentTime() { return hm::Clock::UnixSeconds(); }

// The list is created on first use and grown to kSlots, never shrunk, so a non-null result has at
// least kSlots entries. Null means no HSystem. An entry without a value is a free slot.
std::vector<std::optional<LootBoxData>>* LootBoxManager::Slots() {
  HSystem* sys = System();
  if (!sys) return nullptr;
  auto& slots = sys->userData.LootBoxSlots;
  if (!slots) slots.emplace();
  if (slots->size() < kSlots) slots->resize(kSlots);
  return &*slots;
}

void LootBoxManager::Awake() {
  instance = this;
  boxDataChanged.Subscribe(this, [](int32_t slot, int32_t state) { LogCheck(slot, state); });
  // The first check comes after one second and repeats every second; it is what turns a finished
  // countdown into READY.
  InvokeRepeating([this] { UpdateLootBoxSlots(); }, 1.0f, 1.0f);
}

void LootBoxManager::OnDestroy() {
  // Clears the pointer only if it is still this object, so destroying an older manager does not
  // unset a newer one.
  if (instance == this) instance = nullptr;
}

// Uses the injected generator if there is one, which makes draws repeatable; otherwise the
// engine's shared one.
hm::Random& LootBoxManager::Rng() { return random ? *random : hm::Random::Engine(); }

void LootBoxManager::LogCheck(int32_t slot, int32_t state) {
  hm::LogInfo("Slot " + std::to_string(slot) + " changed to " + std::to_string(state));
}

void LootBoxManager::Raise(int32_t slot, int32_t state) { boxDataChanged.Invoke(slot, state); }

bool LootBoxManager::AnyInState(int32_t state) const {
  const auto* slots = Slots();
  if (!slots) return false;
  return std::any_of(slots->begin(), slots->end(), [state](const auto& s) { return s && s->state == state; });
}

// Returns LOCKED boxes to NONE so that one of them can be started. Call it once no box is WAITING,
// as the lock stands for the single running countdown.
void LootBoxManager::UnlockLocked() {
  auto* slots = Slots();
  if (!slots) return;
  for (std::size_t i = 0; i < slots->size(); ++i) {
    auto& slot = (*slots)[i];
    if (slot && slot->state == LootBoxData::STATE_LOCKED) {
      slot->state = LootBoxData::STATE_NONE;
      Raise(static_cast<int32_t>(i), LootBoxData::STATE_NONE);
    }
  }
}

void LootBoxManager::SaveLocal() {
  if (HSystem* sys = System()) {
    sys->isGameResourceChanged = true;
    sys->SaveGameLocal(false);
  }
}

// Null when the table is missing, when the draw yields no box, or when no slot is free.
LootBoxData* LootBoxManager::RandomBox(GLootBox::Mode mode) {
  const auto table = ConfigManager::instance().configGLootBox();
  const auto box = table ? table->RandomLootBox(mode, Rng()) : nullptr;
  if (!box) return nullptr;
  return AddLootBox(*box, false);
}

// Puts the box in the free slot with the lowest index. The pointer returned refers into the slot
// list, so it is good only until that slot is emptied or the list is resized.
LootBoxData* LootBoxManager::AddLootBox(const GLootBox& box, bool readyforopen) {
  auto* slots = Slots();
  if (!slots || slots->empty()) return nullptr;
  std::optional<std::size_t> empty;
  bool unlocking = false;
  // Walking from the end lets the last assignment to empty be the lowest free index: with slots 1
  // and 3 free, it ends at 1. The walk does not stop early because it must also find a WAITING box
  // in any slot.
  for (std::size_t i = slots->size(); i-- > 0;) {
    const auto& slot = (*slots)[i];
    if (!slot) empty = i;
    else if (slot->state == LootBoxData::STATE_WAITING) unlocking = true;
  }
  if (!empty) return nullptr;
  LootBoxData record;
  record.boxId = box.id;
  record.time = 0;
  // A box ready to open needs no countdown, so it is READY even while another box is WAITING.
  record.state = readyforopen ? LootBoxData::STATE_READY
                 : unlocking  ? LootBoxData::STATE_LOCKED
                              : LootBoxData::STATE_NONE;
  auto& slot = (*slots)[*empty];
  slot = std::move(record);
  Raise(static_cast<int32_t>(*empty), slot->state);
  return &*slot;
}

// Starts the countdown of a box in NONE; a bad index, an empty slot or another state is ignored.
// LOCKED boxes are refused this way, which keeps countdowns to one at a time.
void LootBoxManager::ActiveBox(int32_t slotIndex) {
  auto* slots = Slots();
  if (!slots || slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots->size()) return;
  auto& slot = (*slots)[static_cast<std::size_t>(slotIndex)];
  if (!slot || slot->state != LootBoxData::STATE_NONE) return;
  const auto row = slot->GetConfig();
  // waitTime is in minutes and the clock in seconds: 1.5 gives 90. An unknown box waits 0 and
  // becomes READY at the next tick.
  const int64_t wait = row ? static_cast<int64_t>(row->waitTime * 60.0f) : 0;
  slot->state = LootBoxData::STATE_WAITING;
  slot->time = hm::AddTicks(CurrentTime(), std::max<int64_t>(0, wait));
  Raise(slotIndex, LootBoxData::STATE_WAITING);
  // The started box is already WAITING, so this loop passes over it and locks only the others.
  for (std::size_t i = 0; i < slots->size(); ++i) {
    auto& other = (*slots)[i];
    if (other && other->state == LootBoxData::STATE_NONE) {
      other->state = LootBoxData::STATE_LOCKED;
      Raise(static_cast<int32_t>(i), LootBoxData::STATE_LOCKED);
    }
  }
  SaveLocal();
}

void LootBoxManager::UpdateLootBoxSlots() {
  auto* slots = Slots();
  if (!slots) return;
  const int64_t now = CurrentTime();
  for (std::size_t i = 0; i < slots->size(); ++i) {
    auto& slot = (*slots)[i];
    if (!slot) continue;
    // A slot still marked OPENED is emptied without raising an event.
    if (slot->state == LootBoxData::STATE_OPENED) {
      slot.reset();
      continue;
    }
    // The box is ready once its end time is reached: with one second left it waits, with zero or
    // less it goes on.
    if (slot->state != LootBoxData::STATE_WAITING || slot->time - now >= 1) continue;
    slot->state = LootBoxData::STATE_READY;
    Raise(static_cast<int32_t>(i), LootBoxData::STATE_READY);
    // Runs after this slot has become READY, so no countdown is running when the others are
    // released.
    UnlockLocked();
    if (onSlotsReady) onSlotsReady();
    SaveLocal();
  }
}

// Pays out a READY box, or one in any state with forceOpen, and empties the slot. The result is
// empty for a bad index, a free slot, a box that is not ready or one missing from the table.
std::vector<GameReward> LootBoxManager::OpenBox(int32_t slotIndex, bool forceOpen) {
  auto* slots = Slots();
  if (!slots || slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots->size()) return {};
  auto& slot = (*slots)[static_cast<std::size_t>(slotIndex)];
  if (!slot || (slot->state != LootBoxData::STATE_READY && !forceOpen)) return {};
  std::vector<GameReward> rewards;
  if (const auto row = slot->GetConfig()) {
    rewards = OpenLootbox(*row, GetGLootBoxItemRateConfig(row->id).get(),
                          GetGLootBoxModLevelRateConfig(row->id).get(), false, false);
  } else {
    hm::LogError("LootBoxManager: slot " + std::to_string(slotIndex) + " holds unknown box " +
                 std::to_string(slot->boxId) + "; it is emptied with nothing given");
  }
  slot->state = LootBoxData::STATE_OPENED;
  // Raised before the reset, so listeners can still read the box in its slot.
  Raise(slotIndex, LootBoxData::STATE_OPENED);
  slot.reset();
  // A forced opening may have removed the WAITING box itself, which frees the locked ones. If
  // another box is still counting down, they stay locked.
  if (!AnyInState(LootBoxData::STATE_WAITING)) UnlockLocked();
  return rewards;
}

// Unlocks the gun, adds it to the inventory at the default level and gives kClipsOfAGun clips of
// bullets. An unknown gun is logged and nothing is given; a gun without an upgrade row is given
// without bullets.
void LootBoxManager::GrantGun(int32_t gunId) {
  HSystem* sys = System();
  if (!sys) return;
  ConfigManager& registry = ConfigManager::instance();
  const auto weapon = registry.configItem()->GetConfigByID(gunId);
  if (!weapon) {
    hm::LogError("LootBoxManager: the weapon table has no gun " + std::to_string(gunId));
    return;
  }
  sys->UnlockItemGun(weapon->idItem);
  sys->InventoryUpdate(weapon->idItem, DataPlayerDefault::Default_LevelGun);
  if (const auto combat = registry.configUpgradeItem()->GetConfigById(weapon->idItem)) {
    // Multiplied in 64 bits and clamped, so a large clip size cannot overflow the int32_t amount.
    const int64_t bullets = int64_t{kClipsOfAGun} * combat->clipSize();
    sys->AddBulletGun(weapon->idItem, static_cast<int32_t>(std::min<int64_t>(bullets, INT32_MAX)));
  }
}

// Forced rewards come first and use up part of the drop count; the rest are random rolls. The
// returned list holds what was given, so it may be shorter than the count.
std::vector<GameReward> LootBoxManager::OpenLootbox(const GLootBox& box, const GLootBoxItemRateConfig* itemRates,
                                                    const GLootBoxModLevelRateConfig* levelRates, bool forceDrone,
                                                    bool forceGun) {
  using Type = GameReward::GameRewardType;
  HSystem* sys = System();
  std::vector<GameReward> rewards;
  havereceivedrone = false;
  havereceivegun = false;
  const bool giveDrone = forceDrone && box.canForceGetDrone();
  const bool countGun = forceGun && box.canForceGetGun();
  const int32_t lo = std::min(box.numDropMin, box.numDropMax), hi = std::max(box.numDropMin, box.numDropMax);
  // Range leaves out its upper bound, hence hi + 1: a box with 2 to 4 drops draws from Range(2,
  // 5). At the int32_t maximum the 1 is not added, as it would overflow. Swapped limits were put
  // in order above.
  int32_t count = Rng().Range(lo, hi == std::numeric_limits<int32_t>::max() ? hi : hi + 1);
  if (giveDrone && sys) {
    // The box is noted and the drop used up even if ReceiveMod refuses the drone; only the entry
    // in the list depends on it.
    sys->userData.getDroneFromLootBox.push_back(box.id);
    havereceivedrone = true;
    if (LootBoxServices::Current().ReceiveMod(box.forcedDroneId, 1)) {
      rewards.emplace_back(Type::MOD, box.forcedDroneId, 1);
    }
    --count;
  }
  if (countGun && sys) {
    int32_t& opened = sys->userData.getGunFromLootBox[box.id];
    // The count stops at the int32_t maximum instead of wrapping.
    opened = opened < std::numeric_limits<int32_t>::max() ? opened + 1 : opened;
    // Equality makes this a single event per box id: with a step of 5, the fifth counted opening
    // gives the gun, and the sixth does not.
    if (opened == box.stepToForceGetGun) {
      havereceivegun = true;
      GrantGun(box.forcedGunId);
      rewards.emplace_back(Type::GUN, box.forcedGunId, 1);
      --count;
    }
  }
  // Without both tables no roll is possible, but forced rewards already given stay in the list.
  if (!itemRates || !levelRates) {
    if (count > 0) hm::LogError("LootBoxManager: box " + std::to_string(box.id) + " names rate tables that are missing");
    count = 0;
  }
  for (int32_t i = 0; i < count; ++i) {
    const auto reward = GetRewardOneRoll(*itemRates, *levelRates);
    if (!reward) {
      hm::LogError("LootBoxManager: box " + std::to_string(box.id) + " has nothing more to give; " +
                   std::to_string(count - i) + " of its rewards are left out");
      break;
    }
    // Guns are granted by this class, mods through LootBoxServices, which may refuse them.
    if (reward->type == Type::GUN) {
      GrantGun(reward->rewardId);
    } else if (!LootBoxServices::Current().ReceiveMod(reward->rewardId, reward->amount)) {
      continue;  // refused (an unknown mod): not listed as given
    }
    rewards.push_back(*reward);
  }
  return rewards;
}

std::optional<GameReward> LootBoxManager::GetRewardOneRoll(const GLootBoxItemRateConfig& itemRates,
                                                           const GLootBoxModLevelRateConfig& levelRates) {
  using Type = GameReward::GameRewardType;
  using ItemType = GLootBoxItemRateRecord::ItemType;
  HSystem* sys = System();
  // Only the rows that can be given now take part, so the draw always ends.
  GLootBoxItemRateConfig::RecordList rows;
  for (const auto& row : itemRates) {
    if (row->rate <= 0) continue;
    if (row->itemType == ItemType::GUN) {
      // Guns already owned are left out, so a roll does not give a duplicate.
      if (sys && sys->userData.guns().contains(row->itemid)) continue;
    } else if (havereceivedrone && IsDrone(row->itemid)) {
      continue;
    }
    rows.push_back(row);
  }
  const auto chosen = WalkDraw(rows, [](const GLootBoxItemRateRecord& r) { return r.rate; }, Rng());
  if (!chosen) return std::nullopt;
  if (chosen->itemType == ItemType::GUN) return GameReward(Type::GUN, chosen->itemid, 1);
  GameReward reward(Type::MOD, chosen->itemid, 1);
  // Set as soon as a drone is drawn, so the next roll of this opening leaves drones out.
  if (IsDrone(chosen->itemid)) havereceivedrone = true;
  const auto mod = ModRow(chosen->itemid);
  const bool upgradeable = mod && mod->Category == static_cast<int32_t>(ModCategory::Upgradeable);
  // The same level rows carry two weights, and the mod's category selects which one counts. An
  // unknown mod uses rate_limitedtimemod.
  const auto level = WalkDraw(
      levelRates.records(),
      [upgradeable](const GLootBoxModLevelRateRecord& r) {
        return upgradeable ? r.rate_upgradablemod : r.rate_limitedtimemod;
      },
      Rng());
  // The drawn level is capped by the item row: level 5 with maxlevel 3 gives 3. If no level has
  // weight, the amount stays 1.
  if (level) reward.amount = std::min(level->level, chosen->maxlevel);
  return reward;
}

std::shared_ptr<GLootBoxItemRateConfig> LootBoxManager::GetGLootBoxItemRateConfig(int32_t boxId) {
  ConfigManager& registry = ConfigManager::instance();
  const auto box = registry.configGLootBox()->GetLootBox(boxId);
  if (!box) return nullptr;
  // A table that cannot be loaded is logged and returned as null, which OpenLootbox answers by
  // skipping the random rolls.
  try {
    return registry.GetConfigByName<GLootBoxItemRateConfig>(box->itemRateConfigName);
  } catch (const std::exception& e) {
    hm::LogError("LootBoxManager: box " + std::to_string(boxId) + " item rates: " + e.what());
    return nullptr;
  }
}

std::shared_ptr<GLootBoxModLevelRateConfig> LootBoxManager::GetGLootBoxModLevelRateConfig(int32_t boxId) {
  ConfigManager& registry = ConfigManager::instance();
  const auto box = registry.configGLootBox()->GetLootBox(boxId);
  if (!box) return nullptr;
  try {
    return registry.GetConfigByName<GLootBoxModLevelRateConfig>(box->modLevelRateConfigName);
  } catch (const std::exception& e) {
    hm::LogError("LootBoxManager: box " + std::to_string(boxId) + " mod levels: " + e.what());
    return nullptr;
  }
}

// Takes the price from the slot's remaining time at this moment, so ask again when it is needed; 0
// for an unknown box.
int32_t LootBoxManager::InstantPrice(LootBoxData& slot) {
  const auto row = slot.GetConfig();
  if (!row) return 0;
  return slot.GetInstantPriceByTime(row->instantOpenPrice, row->waitTime, row->timePerReduceGoldStep, CurrentTime());
}

bool LootBoxManager::ReduceTime(int32_t slotIndex) {
  auto* slots = Slots();
  if (!slots || slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slots->size()) return false;
  auto& slot = (*slots)[static_cast<std::size_t>(slotIndex)];
  if (!slot || !slot->canReduceTime) return false;
  const auto row = slot->GetConfig();
  if (!row) return false;
  // Cleared before the cut, so each box can be shortened once.
  slot->canReduceTime = false;
  // A percentage of the full wait, not of the time left: 50 percent of 60 minutes takes off 1800
  // seconds. If the end is now past, the next tick makes the box READY.
  const auto cut = static_cast<int64_t>(row->reduceTimePercent / 100.0f * row->waitTime * 60.0f);
  slot->time = hm::AddTicks(slot->time, -cut);
  if (onSlotsReady) onSlotsReady();
  return true;
}

// Remembers what the coming video pays for; a second call before it finishes replaces the first.
void LootBoxManager::ExpectRewardedVideo(VideoReward reward, int32_t slot) {
  pendingVideo_ = reward;
  pendingSlot_ = slot;
}

// Gives a list only for a free box that was opened; a shortened wait, an unfinished video or a
// used-up allowance gives nullopt.
std::optional<std::vector<GameReward>> LootBoxManager::OnRewardedVideoFinished(bool completed) {
  const VideoReward reward = pendingVideo_;
  const int32_t slot = pendingSlot_;
  // Cleared before any return, so a repeated finish signal pays nothing and an aborted video
  // leaves no claim behind.
  pendingVideo_ = VideoReward::None;
  pendingSlot_ = -1;
  HSystem* sys = System();
  if (!completed || !sys) return std::nullopt;
  if (reward == VideoReward::ReduceTime) {
    if (ReduceTime(slot)) SaveLocal();
    return std::nullopt;
  }
  if (reward != VideoReward::FreeBox) return std::nullopt;
  const auto box = ConfigManager::instance().configGLootBox()->GetLootBox(kFreeBoxId);
  if (!box) {
    hm::LogError("LootBoxManager: no box 1 for the free video");
    return std::nullopt;
  }
  // The pair holds the number of free boxes taken and the time of the next one. With freePerDay 3,
  // the first two openings set a new time and the third leaves it as it was.
  auto& entry = sys->userData.LootBoxSlots_NextFreeTime[kFreeBoxId];
  if (entry.first >= box->freePerDay) return std::nullopt;  // today's free boxes are taken
  ++entry.first;
  if (entry.first < box->freePerDay) {
    const int64_t hours = static_cast<int64_t>(box->freeWaitTime);
    entry.second = hm::AddTicks(CurrentTime(), hours * 3600);
  }
  auto rewards = OpenLootbox(*box, GetGLootBoxItemRateConfig(box->id).get(),
                             GetGLootBoxModLevelRateConfig(box->id).get(), false, false);
  sys->isGameResourceChanged = true;
  sys->SaveGame();
  return rewards;
}

// Registers the loot box components by name and binds the claim button's message to OpenBoxScreen.
void RegisterLootBoxComponents() {
  hm::ComponentRegistry::Register<LootBoxManager>("LootBoxManager");
  LootBoxOpeningUI::Register();
  RegisterLootBoxShopComponents();
  hm::ComponentRegistry::Register<LootBoxYardStage>("LootBoxYardStage");
  hm::ComponentRegistry::Register<OpenBoxScreen>("OpenBoxScreen");
  OpenBoxAnimEvent::Register();
  hm::Messages<OpenBoxScreen>::On("OnBtnClaim", &OpenBoxScreen::OnBtnClaim);
}

}  // namespace VIrizuzu
