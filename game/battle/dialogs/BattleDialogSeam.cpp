#include "game/battle/dialogs/BattleDialogSeam.h"

namespace VIrizuzu {

namespace {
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

void BattleDialogSeam::Install(BattleDialogSeam* seam) { Installed() = seam; }

}  // namespace VIrizuzu
