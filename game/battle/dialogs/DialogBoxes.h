#pragma once
// The OK-only notices the battle dialogs show, texts by id.
#include <cstdint>
#include <functional>

namespace VIrizuzu::BattleDialogs {

inline constexpr int32_t kTitleNotEnoughGold = 5262;
inline constexpr int32_t kTextNotEnoughGold = 3012;
inline constexpr int32_t kTitleNoInternet = 5178;
inline constexpr int32_t kTextNoInternet = 5233;

// Shows the box; `onOk` runs when it is closed (after the box hides). Without a box only the log tells.
void ShowOkBox(int32_t titleId, int32_t textId, std::function<void()> onOk = {});

}  // namespace VIrizuzu::BattleDialogs

namespace VIrizuzu {
// The revive, arrow and pause screens by the names their templates give, with their buttons' messages.
void RegisterBattleDialogComponents();
}  // namespace VIrizuzu
