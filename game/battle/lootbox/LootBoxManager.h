#pragma once
// The player's three battle-chest slots: boxes arrive, one unlocks at a time on the loot-box clock,
// and an opened box is rolled into mods, guns and drones that are credited to the player. Placed
// on the system scene; the static `instance` is the one that woke last.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/battle/result/GameReward.h"
#include "game/config/GLootBoxConfig.h"
#include "game/online/UserData.h"

namespace hm {
class Random;
}

namespace VIrizuzu {

class LootBoxManager : public hm::Component {
 public:
  using LootBoxData = DataNetworkTransfer::UserData::LootBoxData;
  using BoxRow = std::shared_ptr<const GLootBox>;
  static constexpr std::size_t kSlots = 3;
  static constexpr int32_t kClipsOfAGun = 10;

  static inline LootBoxManager* instance = nullptr;

  // The loot-box clock: UTC seconds (the engine clock, so tests and the headless runner step it).
  static int64_t CurrentTime();
  // The profile's slots, padded to three entries; none without HSystem.
  static std::vector<std::optional<LootBoxData>>* Slots();

  // The world-ops box offer, set and used by the offer screens.
  std::shared_ptr<const GLootBox> boxRecommandConfig;
  bool havereceivedrone = false;
  bool havereceivegun = false;
  // (slot, new state) at every slot change.
  hm::Event<int32_t, int32_t> boxDataChanged;

  void Awake() override;
  void OnDestroy() override;

  // A box drawn for a battle with that result, put into a slot; none when none is drawn or no
  // slot is free.
  LootBoxData* RandomBox(GLootBox::Mode mode);
  // The lowest empty slot gets the box: READY when asked, else LOCKED while another unlocks, else
  // NONE. None when every slot is taken. Saves nothing.
  LootBoxData* AddLootBox(const GLootBox& box, bool readyforopen);
  // Starts the unlock of a box in STATE_NONE and locks the other waiting boxes; saves.
  void ActiveBox(int32_t slot);
  // Opens the slot's box (READY, or any box when forced) and empties the slot; empty otherwise.
  std::vector<GameReward> OpenBox(int32_t slot, bool forceOpen);
  // Rolls the box's rewards and credits them; forced drone and gun take places of the count.
  std::vector<GameReward> OpenLootbox(const GLootBox& box, const GLootBoxItemRateConfig* itemRates,
                                      const GLootBoxModLevelRateConfig* levelRates, bool forceDrone, bool forceGun);
  // One reward drawn among the rows that can still be given (not an owned gun, not a second
  // drone); none when no such row is left.
  std::optional<GameReward> GetRewardOneRoll(const GLootBoxItemRateConfig& itemRates,
                                             const GLootBoxModLevelRateConfig& levelRates);
  // The one-second tick: finishes unlocks whose time has come and clears opened slots.
  void UpdateLootBoxSlots();
  // The ad service's rewards: the free box of box 1 (LOOTBOX) and the slot's reduce-time
  // (REDUCE_LOOTBOX_WAITTIME). Each applies once per completed view that was asked for.
  enum class VideoReward : int32_t { None = 0, FreeBox = 12, ReduceTime = 13 };
  static constexpr int32_t kFreeBoxId = 1;  // the box a free video gives
  void ExpectRewardedVideo(VideoReward reward, int32_t slot = -1);
  // The free box it gave (to be shown), none when nothing was owed.
  std::optional<std::vector<GameReward>> OnRewardedVideoFinished(bool completed);
  // Shortens an unlocking box by its reduce-time share, once per box.
  bool ReduceTime(int32_t slot);

  static std::shared_ptr<GLootBoxItemRateConfig> GetGLootBoxItemRateConfig(int32_t boxId);
  static std::shared_ptr<GLootBoxModLevelRateConfig> GetGLootBoxModLevelRateConfig(int32_t boxId);
  // The gold to open the slot's box at once: full while not unlocking, less as the unlock runs.
  static int32_t InstantPrice(LootBoxData& slot);
  static void LogCheck(int32_t slot, int32_t state);

  // The generator of the draws; the engine's unless a test sets one.
  hm::Random* random = nullptr;
  // Called after the tick turned a box ready (the chest strip refreshes itself).
  std::function<void()> onSlotsReady;

 private:
  hm::Random& Rng();
  void Raise(int32_t slot, int32_t state);
  // Every LOCKED slot back to NONE (no box unlocks any more).
  void UnlockLocked();
  bool AnyInState(int32_t state) const;
  void GrantGun(int32_t gunId);
  void SaveLocal();
  VideoReward pendingVideo_ = VideoReward::None;
  int32_t pendingSlot_ = -1;
};

void RegisterLootBoxComponents();

}  // namespace VIrizuzu
