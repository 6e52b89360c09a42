/*
 * Fills the warning dialog in one of two forms and lets the form shown last decide what each
 * button runs. Both answers close the dialog before their callback, so a callback that opens it
 * again is not undone.
 */
#include "game/map/entry/EnterBattleWarning.h"

#include "game/config/util/HUtilText.h"

namespace VIrizuzu {
namespace {
constexpr std::int32_t kTextTitle = 5262;
constexpr std::int32_t kTextPowerCaption = 5263;
constexpr std::int32_t kTextEnterAnyway = 5264;
constexpr std::int32_t kTextDownloadCaption = 5580;
}  // namespace

void EnterBattleWarning::Show(std::int32_t gunid) {
  _gunid = gunid;
  warningtype = WarningType::Power;
  active = true;
  lbTitle = HUtil::GetString(kTextTitle);
  lbCaption = HUtil::GetString(kTextPowerCaption);
  lbYes = HUtil::GetString(kTextEnterAnyway);
  lbNo = HUtil::GetString("Upgrade gun", false);
}

void EnterBattleWarning::ShowWarningDownload() {
  warningtype = WarningType::Download;
  active = true;
  lbTitle = HUtil::GetString(kTextTitle);
  lbCaption = HUtil::GetString(kTextDownloadCaption);
  // The download dialog reads its buttons the other way round.
  lbNo = "YES";
  lbYes = "NO";
}

void EnterBattleWarning::OnBtnYes() {
  Hide();
  if (warningtype == WarningType::Power && enterBattle) enterBattle();
}

// The roles swap with the form: for Power this button opens the shop on the gun kept by Show, for
// Download it is the one labelled YES and enters the battle.
void EnterBattleWarning::OnBtnNo() {
  Hide();
  if (warningtype == WarningType::Power) {
    if (openShop) openShop(_gunid);
  } else if (enterBattle) {
    enterBattle();
  }
}

}  // namespace VIrizuzu
