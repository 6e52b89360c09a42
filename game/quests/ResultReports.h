#pragma once
// What a campaign battle's result reports to the quests, daily tasks and achievements: the win's
// counters and streaks, the loss's, then accuracy, the reload and hit series, and the submission.
#include <cstdint>

#include "game/battle/result/WinFacts.h"

namespace VIrizuzu {

class Gameplay;
class HSystem;

namespace ResultReports {

void Win(HSystem& sys, const Gameplay& gameplay, const WinFacts& facts);
void Loss(HSystem& sys);
// After a win or a loss: accuracy, the kill series of one reload and the hits taken (both then
// zeroed), and the achievements' submission with the battle's head shots and kills.
void Either(Gameplay& gameplay, bool boss);
// 100 x hits / shots, truncated; 0 without shots.
std::int32_t Accuracy(std::int32_t shots, std::int32_t hits);

}  // namespace ResultReports
}  // namespace VIrizuzu
