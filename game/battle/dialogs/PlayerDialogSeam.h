#pragma once
// The revive and lose camera of the battle's player for the battle dialogs. Crossbow tickets, arrows
// and videos keep their do-nothing answers until the event and the ad service exist.
#include "game/battle/dialogs/BattleDialogSeam.h"

namespace VIrizuzu {

class PlayerDialogSeam final : public BattleDialogSeam {
 public:
  void RevivePlayer(bool grenadeBlast) override;
  void CameraLose() override;
  bool IsDefault() const override { return false; }

  // The game's one instance, installed at start-up.
  static void InstallForGame();
};

}  // namespace VIrizuzu
