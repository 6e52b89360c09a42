#pragma once
// The last step of every battle start: notes a bonus mission and asks for the battle loading; and
// the quest counters every start feeds.
#include <cstdint>

namespace VIrizuzu {

class HSystem;

class StartBattleNotification {
 public:
  explicit StartBattleNotification(HSystem& system) : system_(system) {}

  void ShowMe();
  // Called when a scene has finished loading: a started bonus battle uses up its map mark.
  void LoadingSceneEnd();

  bool isBonusMission = false;

  // What the daily quests read, kept here until they are built: the briefing's suggested gun and
  // whether bullets were bought since the last battle start.
  static inline std::int32_t SuggestGunID = 0;
  static inline bool BuyBullet = false;
  // The quests and daily quests of a battle start: each equipped boost, the suggested gun, a
  // one-bullet clip, the sensitivity at an end of its slider; then the bullet flag is cleared.
  static void CountStartQuests(HSystem& system);

 private:
  HSystem& system_;
};

}  // namespace VIrizuzu
