#include "game/framework/util/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace GFramework {
namespace {

// The value to 7 significant digits: `digits` holds them (no point), `exponent` the power of ten of
// the first one.
struct Decimal7 {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Decimal7 ToDecimal7(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(std::fabs(value)));
  Decimal7 d;
  d.negative = value < 0;
  d.digits.push_back(buf[0]);
  d.digits.append(buf + 2, 6);
  d.exponent = std::atoi(buf + 9);
  return d;
}

std::string NonFinite(float value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

void StripTrailingZeros(std::string& s) {
  while (s.size() > 1 && s.back() == '0') s.pop_back();
}

}  // namespace

std::string FloatToGeneralText(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  Decimal7 d = ToDecimal7(value);
  StripTrailingZeros(d.digits);
  if (d.digits == "0") return "0";
  std::string out = d.negative ? "-" : "";
  if (d.exponent >= 7 || d.exponent < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exp;
  }
  if (d.exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  const auto intLen = static_cast<std::size_t>(d.exponent + 1);
  if (d.digits.size() <= intLen) return out + d.digits + std::string(intLen - d.digits.size(), '0');
  return out + d.digits.substr(0, intLen) + "." + d.digits.substr(intLen);
}

std::string FloatToFixedText(float value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (decimals < 0) decimals = 0;
  const Decimal7 d = ToDecimal7(value);
  // s holds integer and fraction digits; the point sits after intLen of them.
  std::string s = d.digits;
  std::size_t intLen = 1;
  if (d.exponent >= 0) {
    intLen = static_cast<std::size_t>(d.exponent + 1);
  } else {
    s.insert(0, static_cast<std::size_t>(-d.exponent), '0');
  }
  const std::size_t keep = intLen + static_cast<std::size_t>(decimals);
  if (s.size() < keep + 1) s.append(keep + 1 - s.size(), '0');
  const bool roundUp = s[keep] >= '5';
  s.resize(keep);
  if (roundUp) {
    std::size_t i = keep;
    while (i > 0 && s[i - 1] == '9') s[--i] = '0';
    if (i == 0) {
      s.insert(0, 1, '1');
      ++intLen;
    } else {
      ++s[i - 1];
    }
  }
  const bool allZero = s.find_first_not_of('0') == std::string::npos;
  std::string out = d.negative && !allZero ? "-" : "";
  out += s.substr(0, intLen);
  if (decimals > 0) out += "." + s.substr(intLen);
  return out;
}

}  // namespace GFramework
