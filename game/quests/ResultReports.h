#pragma once
// What a campaign battle's result reports to the quests, daily tasks and achievements: the win's
// counters and streaks, the loss's, then accuracy, the reload and hit series, and the submission.
#include <cstdint>

namespace VIrizuzu {

class Gameplay;
class HSystem;

namespace ResultReports {

struct WinFacts {
  std::int32_t difficulty = 0;  // 1 easy, 2 normal, 3 hard
  bool boss = false;
  bool fullHealth = false;
  std::int32_t localHour = 12;  // the device's hour, 0..23
  std::int32_t headShots = 0;
};

void Win(HSystem& sys, const Gameplay& gameplay, const WinFacts& facts);
void Loss(HSystem& sys);
// After a win or a loss: accuracy, the kill series of one reload and the hits taken (both then
// zeroed), and the achievements' submission with the battle's head shots and kills.
void Either(Gameplay& gameplay, bool boss);
// 100 x hits / shots, truncated; 0 without shots.
std::int32_t Accuracy(std::int32_t shots, std::int32_t hits);

}  // namespace ResultReports
}  // namespace VIrizuzu
