#pragma once
// The player's language, and the column the text tables show for it.
#include <cstdint>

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

}  // namespace VIrizuzu
