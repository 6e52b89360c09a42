#pragma once
// The player's language, and the column the text tables show for it.
#include <array>
#include <cstdint>
#include <string_view>

namespace VIrizuzu {

enum class Country_Use_Lang : int32_t {
  None = 0,
  US = 1,  // English
  DE = 2,
  FR = 3,
  IT = 4,
  ES = 5,
  RU = 6,
  KR = 7,
  JP = 8,
  TH = 9,
  VN = 10,
  CNS = 11,  // simplified Chinese
  CNT = 12,  // traditional Chinese
  BRA_POR = 13,
  TUR = 14,
  ID = 15,
};

// The member's name ("US", "BRA_POR"); "None" for a value outside the list.
inline std::string_view CountryUseLangName(int32_t lang) {
  constexpr std::array<std::string_view, 16> names = {"None", "US", "DE", "FR",  "IT",  "ES",      "RU",  "KR",
                                                      "JP",   "TH", "VN", "CNS", "CNT", "BRA_POR", "TUR", "ID"};
  return lang >= 0 && lang < static_cast<int32_t>(names.size()) ? names[static_cast<std::size_t>(lang)] : names[0];
}

}  // namespace VIrizuzu
