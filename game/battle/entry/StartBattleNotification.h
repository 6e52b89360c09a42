#pragma once
// The last step of every battle start: notes a bonus mission and asks for the battle loading.
namespace VIrizuzu {

class HSystem;

class StartBattleNotification {
 public:
  explicit StartBattleNotification(HSystem& system) : system_(system) {}

  void ShowMe();
  // Called when a scene has finished loading: a started bonus battle uses up its map mark.
  void LoadingSceneEnd();

  bool isBonusMission = false;

 private:
  HSystem& system_;
};

}  // namespace VIrizuzu
