#pragma once
// The revive, lose camera and arrow of the battle's player and the trial's targets for the battle
// dialogs, and their videos from the ad rules. Crossbow tickets keep their "none" answer until the
// event exists.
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
  bool IsDefault() const override { return false; }

  // The game's one instance, installed at start-up.
  static void InstallForGame();
};

}  // namespace VIrizuzu
