#pragma once
// The money side of a battle's result: the base reward, the loss shares, the lucky gifts and the
// credit of every reward line to the profile. Works on copies of the battle's lines, so nothing the
// battle or a table holds is changed by paying it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/config/ConfigRewards.h"

namespace VIrizuzu {

class HSystem;

// One line of a result row: what the battle pays of one kind and sub-kind, and what was credited.
struct PayoutLine {
  eTypeLuckyGift typeGift = eTypeLuckyGift::GameMoney;
  uint8_t value = 0;
  int32_t number = 0;    // the line's amount, lucky gifts included
  int32_t credited = 0;  // what reached the profile (the loss share for cash and gold after a loss)
  bool paid = false;     // false for kinds this result does not credit
};
using PayoutLines = std::vector<PayoutLine>;
using RewardLines = std::vector<std::shared_ptr<ConfigLuckyMissionGiftRecord>>;

namespace BattlePayout {

inline constexpr float kPercentLoseReward = 30.0f;

// Cash of a win; the double-gold boost doubles it, saturating at the int range.
int32_t BaseCash(int32_t gamemoney, bool doubleGold);
// The whole part of percent / 100 x number.
int32_t LossShare(int32_t number, float percent);
int32_t SaturatingAdd(int32_t a, int32_t b);

// Adds to the line of the same kind and sub-kind, or appends a new one.
void Merge(PayoutLines& lines, eTypeLuckyGift kind, uint8_t value, int32_t number);
// Copies of the battle's lines, merged by kind and sub-kind; null lines are skipped.
PayoutLines Copy(const RewardLines& lines);
// Highest kind first; lines of one kind keep their order.
void SortByKind(PayoutLines& lines);
// Each gift adds its amount to the line of its kind and sub-kind; a gift matching no line adds nothing.
void AddLuckyGifts(PayoutLines& lines, const RewardLines& gifts);

// Credits every line with an amount above 0. After a loss cash and gold are paid at the loss share,
// every other kind in full. Marks the profile changed; saves nothing itself.
void CreditAll(HSystem& sys, PayoutLines& lines, bool lost, float percentLose = kPercentLoseReward);
// Credits `amount` of one kind; false (and a log line) for a kind this result does not pay.
bool Credit(HSystem& sys, eTypeLuckyGift kind, uint8_t value, int32_t amount);

}  // namespace BattlePayout
}  // namespace VIrizuzu
