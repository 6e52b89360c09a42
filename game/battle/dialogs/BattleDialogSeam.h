#pragma once
// What the revive, arrow and result screens ask of the player, the gun, the gun-trial event, the ad
// service, the piggy bank and the cloud sync. The do-nothing default stands in until those sides
// install theirs.
#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"

namespace VIrizuzu {

class BattleDialogSeam {
 public:
  virtual ~BattleDialogSeam() = default;
  // Health and mana refilled, a short immortal phase; the blast goes off just ahead of the player.
  virtual void RevivePlayer(bool /*grenadeBlast*/) {}
  virtual void CameraLose() {}
  // An empty magazine and one arrow in stock, so the crossbow reloads exactly one.
  virtual void GiveOneArrow() {}
  virtual void HideTrialTargets() {}
  // Whether a rewarded video of the placement is ready. Without an ad service none is, so no offer
  // that leads to a video opens.
  virtual bool HaveRewardedVideo(const char* /*placement*/) const { return false; }
  // Starts a rewarded video for the placement; `done` gets, once, whether the view was finished.
  // False when none can be shown (`done` is then never called): the default logs "no video".
  virtual bool ShowRewardedVideo(const char* placement, std::function<void(bool finished)> done);
  // Whether the piggy bank's popup is on screen; offers with a countdown stand still meanwhile.
  virtual bool PiggyBankPopupOpen() const { return false; }
  // The result screen tells the ad rules of itself: they fetch the map's interstitial and count a
  // win in their rows (the double-cash row only with the doubled cash on offer after a main or farm
  // region battle); the row starts again once the video is offered; the double-reward button.
  virtual void CountResultForAds(bool doubleCash) { (void)doubleCash; }
  virtual void ResetDoubleCashRow() {}
  virtual void DoubleRewardClicked() {}
  // The cloud sync's reminder after a battle, to run on the result screen (none without the sync).
  virtual hm::Routine SyncReminder(float wait) {
    (void)wait;
    return {};
  }
  virtual bool IsDefault() const { return true; }

  static BattleDialogSeam& Current();
  // Not owned; null puts the default back.
  static void Install(BattleDialogSeam* seam);
};

}  // namespace VIrizuzu
