#pragma once
// Small records of the bot settings and the weighted draw they share.
#include <cstdint>
#include <span>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace hm {
class Random;
}

namespace VIrizuzu {

// A roll in [min, max) gives `value`.
struct MinMaxValue {
  int32_t min = 0;
  int32_t max = 0;
  int32_t value = 0;
  bool Holds(int32_t roll) const { return min <= roll && roll < max; }
};

// A weight in percent of a roll of 0 to 99 and what it gives.
struct PercentValue {
  int32_t percent = 0;
  int32_t value = 0;
};

// The first entry whose running total of percents lies above `roll`; -1 when the total does not
// reach past it.
template <class T>
int32_t ChooseByPercent(std::span<const T> rules, int32_t roll) {
  int32_t total = 0;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    total += rules[i].percent;
    if (total > roll) return static_cast<int32_t>(i);
  }
  return -1;
}

// A setting's string with every double quote taken out, as the settings are written.
std::string UnquotedString(const nlohmann::json& value);
// An integer, or an integer written as a string; `ok` false when it is neither.
int32_t JsonInt(const nlohmann::json& value, bool& ok);

}  // namespace VIrizuzu
