#pragma once
// Where a daily or event task's go button leads: a mission of the wanted difficulty, the lucky
// spin, the shop, the bank, the achievements, the quest screen or the options.
#include "game/quests/DailyQuestManager.h"

namespace VIrizuzu {

// Closes the quest screen first unless `keepQuestScreen` (the event tasks' casino keeps it).
void RunQuestAction(DailyQuestAction action, bool skipAccept, bool keepQuestScreen = false);

}  // namespace VIrizuzu
