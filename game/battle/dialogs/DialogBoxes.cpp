/*
 * Shows a notice with a single button and passes its closing on to the caller.
 */
#include "game/battle/dialogs/DialogBoxes.h"

#include <string>

#include "engine/core/Log.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu::BattleDialogs {

void ShowOkBox(int32_t titleId, int32_t textId, std::function<void()> onOk) {
  HMessageBox* box = HMessageBox::instance();
  // Without a box onOk still runs, at once, so a caller that restores its state there is not left
  // waiting.
  if (!box) {
    hm::LogWarning("battle: no message box for text " + std::to_string(textId));
    if (onOk) onOk();
    return;
  }
  box->Show(HMessageType::OKBtnOnly, HUtil::GetString(titleId), HUtil::GetString(textId),
            [box, onOk] {
              box->Hide();
              if (onOk) onOk();
            },
            nullptr);
}

}  // namespace VIrizuzu::BattleDialogs
