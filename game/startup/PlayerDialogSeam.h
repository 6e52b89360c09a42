#pragma once
// The revive, lose camera and arrow of the battle's player and the trial's targets for the battle
// dialogs, their videos and the result's rows from the ad rules, the piggy bank's popup and the
// cloud sync's reminder.
#include "game/battle/dialogs/BattleDialogSeam.h"

namespace VIrizuzu {

class PlayerDialogSeam final : public BattleDialogSeam {
 public:
  void RevivePlayer(bool grenadeBlast) override;
  void CameraLose() override;
  void GiveOneArrow() override;
  void HideTrialTargets() override;
  // The revive's, result's and chests' videos as the ad rules answer them (none in this build).
  bool HaveRewardedVideo(const char* placement) const override;
  bool ShowRewardedVideo(const char* placement, std::function<void(bool finished)> done) override;
  // The piggy bank's popup, when its view was drawn.
  bool PiggyBankPopupOpen() const override;
  void CountResultForAds(bool doubleCash) override;
  void ResetDoubleCashRow() override;
  void DoubleRewardClicked() override;
  hm::Routine SyncReminder(float wait) override;
  bool IsDefault() const override { return false; }

  // The game's one instance, installed at start-up.
  static void InstallForGame();
};

}  // namespace VIrizuzu
