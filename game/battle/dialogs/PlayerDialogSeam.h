#pragma once
// The revive, lose camera and arrow of the battle's player and the trial's targets for the battle
// dialogs. Crossbow tickets and videos keep their "none" answers until the event and the ad service
// exist.
#include "game/battle/dialogs/BattleDialogSeam.h"

namespace VIrizuzu {

class PlayerDialogSeam final : public BattleDialogSeam {
 public:
  void RevivePlayer(bool grenadeBlast) override;
  void CameraLose() override;
  void GiveOneArrow() override;
  void HideTrialTargets() override;
  // No video can play until the ad service exists, so no offer that leads to one opens.
  bool HaveRewardedVideo(const char* placement) const override;
  bool IsDefault() const override { return false; }

  // The game's one instance, installed at start-up.
  static void InstallForGame();
};

}  // namespace VIrizuzu
