#pragma once
// What the revive and arrow screens ask of the player, the gun and the gun-trial event. The do-nothing
// default stands in until those sides install theirs.
#include <cstdint>

namespace VIrizuzu {

class BattleDialogSeam {
 public:
  virtual ~BattleDialogSeam() = default;
  // Health and mana refilled, a short immortal phase; the blast goes off just ahead of the player.
  virtual void RevivePlayer(bool /*grenadeBlast*/) {}
  virtual void CameraLose() {}
  // The player's tickets of the running crossbow event.
  virtual int32_t CrossbowTickets() const { return 0; }
  // An empty magazine and one arrow in stock, so the crossbow reloads exactly one.
  virtual void GiveOneArrow() {}
  virtual void HideTrialTargets() {}
  // Starts a rewarded video for the placement; false when none can be shown.
  virtual bool ShowRewardedVideo(const char* /*placement*/) { return false; }
  virtual bool IsDefault() const { return true; }

  static BattleDialogSeam& Current();
  // Not owned; null puts the default back.
  static void Install(BattleDialogSeam* seam);
};

}  // namespace VIrizuzu
