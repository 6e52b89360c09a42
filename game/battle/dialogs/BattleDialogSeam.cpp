/*
 * Keeps one replaceable set of battle services: Current returns the installed BattleDialogSeam, or
 * a shared fallback when none is installed.
 */
#include "game/battle/dialogs/BattleDialogSeam.h"

#include <string>

#include "engine/core/Log.h"

namespace VIrizuzu {

namespace {
// Returns a reference to the static pointer, so Install can assign through it.
BattleDialogSeam*& Installed() {
  static BattleDialogSeam* seam = nullptr;
  return seam;
}
}  // namespace

BattleDialogSeam& BattleDialogSeam::Current() {
  static BattleDialogSeam fallback;
  BattleDialogSeam* seam = Installed();
  return seam ? *seam : fallback;
}

bool BattleDialogSeam::ShowRewardedVideo(const char* placement, std::function<void(bool)> /*done*/) {
  hm::LogInfo(std::string("rewarded video: no video for ") + (placement ? placement : "?"));
  return false;
}

void BattleDialogSeam::Install(BattleDialogSeam* seam) { Installed() = seam; }

}  // namespace VIrizuzu
