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

  // The quests and daily quests of a battle start: each equipped boost, the suggested gun, a
  // one-bullet clip, the sensitivity at an end of its slider; then the bullet flag is cleared.
  static void CountStartQuests(HSystem& system);

 private:
  HSystem& system_;
};

}  // namespace VIrizuzu
