#pragma once
// Float to text the way the game's stored and shown numbers expect.
#include <string>

namespace GFramework {

// General format with at most 7 significant digits, scientific from 1E+07 and below 1E-04:
// 0.1f -> "0.1", 1234567.f -> "1234567",
// 12345678.f -> "1.234568E+07", 0.00001f -> "1E-05"; "NaN", "Infinity", "-Infinity".
std::string FloatToGeneralText(float value);

// Fixed format with `decimals` decimals (the custom format "0.00" for 2): the value is first taken to
// 7 significant digits, then rounded half away from zero; no negative zero ("-0.001" -> "0.00").
std::string FloatToFixedText(float value, int decimals);

}  // namespace GFramework
