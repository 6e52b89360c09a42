// Cell conversions of the table text format. Numbers never depend on the device's locale: the
// decimal point is always "." and the thousands separator always ",".
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "game/framework/tables/TableSchema.h"

namespace GFramework {
namespace {

// The six blanks allowed around a number.
bool IsNumberBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Wide blanks are all non-ASCII: a visible ASCII character at an end means no blank there.
bool IsVisibleAscii(char c) { return c > ' ' && c < '\x7F'; }

// Length of the wide white-space character starting at s[i] (UTF-8), or 0.
size_t WideSpaceAt(std::string_view s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const size_t left = s.size() - i;
  if (IsNumberBlank(s[i])) return 1;
  if (left >= 2 && b(0) == 0xC2 && b(1) == 0xA0) return 2;                      // U+00A0
  if (left >= 3 && b(0) == 0xE2 && b(1) == 0x80 && b(2) >= 0x80 && b(2) <= 0x8B) return 3;  // U+2000..200B
  if (left >= 3 && b(0) == 0xE3 && b(1) == 0x80 && b(2) == 0x80) return 3;      // U+3000
  if (left >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) return 3;      // U+FEFF
  return 0;
}

// Length of a wide white-space character ending just before s[end], or 0.
size_t WideSpaceBefore(std::string_view s, size_t end) {
  for (size_t len = 1; len <= 3 && len <= end; ++len) {
    if (WideSpaceAt(s, end - len) == len) return len;
  }
  return 0;
}

std::string_view TrimWideEnds(std::string_view s) {
  s = TrimStartBlanks(s);
  size_t end = s.size();
  while (end > 0) {
    const size_t n = WideSpaceBefore(s, end);
    if (n == 0) break;
    end -= n;
  }
  return s.substr(0, end);
}

// Most cells have visible ends: answered here, without the trim's call.
inline std::string_view TrimWide(std::string_view s) {
  if (!s.empty() && IsVisibleAscii(s.front()) && IsVisibleAscii(s.back())) return s;
  return TrimWideEnds(s);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr uint64_t kOnes = 0x0101010101010101u;

// The eight bytes of `w` with A-Z lowered, each byte alone (no carry crosses a byte), as LowerAscii.
uint64_t LowerWord(uint64_t w) {
  const uint64_t low7 = w & (kOnes * 0x7F);
  const uint64_t fromA = low7 + kOnes * (0x80 - 'A');       // top bit: at least 'A'
  const uint64_t pastZ = low7 + kOnes * (0x80 - 'Z' - 1);   // top bit: beyond 'Z'
  return w | (((fromA & ~pastZ & ~w) & (kOnes * 0x80)) >> 2);
}

// The lowered name packed as EnumNames keeps it: its first 16 bytes, zeros after its end.
std::pair<uint64_t, uint64_t> PackLowered(const char* p, size_t n) {
  char bytes[16] = {};
  std::memcpy(bytes, p, std::min<size_t>(n, 16));
  uint64_t lo, hi;
  std::memcpy(&lo, bytes, 8);
  std::memcpy(&hi, bytes + 8, 8);
  return {LowerWord(lo), LowerWord(hi)};
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// A number split by the grammar: blanks, a sign before or after, digits with "," separators, an
// optional "." and fraction digits.
struct NumberText {
  bool negative = false;
  std::string_view integer;   // digits and "," separators
  std::string_view fraction;  // digits after the point
};

bool ScanNumber(std::string_view s, NumberText& out) {
  size_t i = 0;
  const size_t n = s.size();
  auto skipBlanks = [&] { while (i < n && IsNumberBlank(s[i])) ++i; };
  bool signSeen = false;
  skipBlanks();
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    signSeen = true;
    out.negative = s[i] == '-';
    ++i;
    skipBlanks();
  }
  bool digits = false;
  const size_t intBegin = i;
  while (i < n && (IsDigit(s[i]) || (s[i] == ',' && digits))) {
    digits = digits || IsDigit(s[i]);
    ++i;
  }
  out.integer = s.substr(intBegin, i - intBegin);
  if (i < n && s[i] == '.') {
    const size_t fracBegin = ++i;
    while (i < n && IsDigit(s[i])) ++i;
    out.fraction = s.substr(fracBegin, i - fracBegin);
    digits = digits || !out.fraction.empty();
  }
  if (!digits) return false;
  skipBlanks();
  if (!signSeen && i < n && (s[i] == '+' || s[i] == '-')) {
    out.negative = s[i] == '-';
    ++i;
    skipBlanks();
  }
  return i == n;
}

// The value of eight decimal digits in `w` (the first in its lowest byte), or false when any of
// its bytes is no digit.
bool EightDigitsOfWord(uint64_t w, uint64_t& out) {
  const uint64_t digits = w - kOnes * '0';
  // A byte below '0' borrows, one above '9' reaches 0x80 when 0x46 is added: either sets its top bit.
  if (((digits | (w + kOnes * 0x46)) & (kOnes * 0x80)) != 0) return false;
  // First digit in the lowest byte: pairs, then fours, then all eight.
  uint64_t v = ((digits * 10) + (digits >> 8)) & 0x00FF00FF00FF00FFu;
  v = ((v * 100) + (v >> 16)) & 0x0000FFFF0000FFFFu;
  out = ((v * 10000) + (v >> 32)) & 0xFFFFFFFFu;
  return true;
}

// The value of eight decimal digits at `p`, or false when any of the bytes is no digit.
bool EightDigits(const char* p, uint64_t& out) {
  if constexpr (std::endian::native != std::endian::little) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) {
      if (!IsDigit(p[i])) return false;
      v = v * 10 + static_cast<uint64_t>(p[i] - '0');
    }
    out = v;
    return true;
  } else {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return EightDigitsOfWord(w, out);
  }
}

// The value of the 1 to 8 digits at `p` (little-endian only; eight bytes readable there), or false
// when one of the `n` bytes is no digit.
bool ShortDigits(const char* p, size_t n, uint64_t& out) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  // The digits move to the top bytes, and the zeros that fill the bytes below them lead.
  const auto shift = static_cast<unsigned>(8 * (8 - n));
  if (shift != 0) w = (w << shift) | ((kOnes * '0') >> (64 - shift));
  return EightDigitsOfWord(w, out);
}

// A plain cell's value, when the column's type holds it.
template <class T>
bool StoreMagnitude(bool negative, uint64_t magnitude, T& out) {
  if (!negative) {
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(magnitude);
    return true;
  }
  if constexpr (std::is_signed_v<T>) {
    if (magnitude > static_cast<uint64_t>(-(static_cast<int64_t>(std::numeric_limits<T>::min()) + 1)) + 1) return false;
    out = magnitude == 0 ? T{0} : static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
    return true;
  } else {
    return false;  // the grammar decides what a negative unsigned cell is
  }
}

// Most cells are plain: an optional minus and up to 18 digits, nothing else. Those are read
// directly; anything else (blanks, separators, a fraction, a trailing sign) takes the grammar.
template <class T>
bool ParsePlainInteger(std::string_view cell, T& out) {
  const bool negative = !cell.empty() && cell[0] == '-';
  std::string_view digits = cell.substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > 18) return false;
  uint64_t magnitude = 0;
  for (uint64_t eight = 0; digits.size() >= 8; digits.remove_prefix(8)) {
    if (!EightDigits(digits.data(), eight)) return false;
    magnitude = magnitude * 100000000u + eight;
  }
  for (const char c : digits) {
    if (!IsDigit(c)) return false;
    magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
  }
  return StoreMagnitude(negative, magnitude, out);
}

// The magnitude of 9 to 18 digits in two or three words, the later ones ending at the digits' end (so
// none reads past the cell): no turn per digit, and a long cell's length costs no mispredicted exit.
bool LongDigits(const char* digits, size_t n, uint64_t& out) {
  uint64_t first = 0, middle = 0, last = 0;
  if (n <= 16) {
    const bool ok = ShortDigits(digits, n - 8, first) & EightDigits(digits + n - 8, last);
    out = first * 100000000u + last;
    return ok;
  }
  const bool ok = ShortDigits(digits, n - 16, first) & EightDigits(digits + n - 16, middle) &
                  EightDigits(digits + n - 8, last);
  out = (first * 100000000u + middle) * 100000000u + last;
  return ok;
}

// ParsePlainInteger for a cell whose 16 bytes from its start are readable: a short one takes no
// turn per digit, so its length costs no mispredicted exit.
template <class T>
bool ParsePaddedPlainInteger(std::string_view cell, T& out) {
  const bool negative = !cell.empty() && cell[0] == '-';
  const size_t n = cell.size() - (negative ? 1 : 0);
  if (std::endian::native != std::endian::little || n == 0 || n > 18) return ParsePlainInteger(cell, out);
  uint64_t magnitude = 0;
  const char* const digits = cell.data() + (negative ? 1 : 0);
  if (n > 8) return LongDigits(digits, n, magnitude) && StoreMagnitude(negative, magnitude, out);
  return ShortDigits(digits, n, magnitude) && StoreMagnitude(negative, magnitude, out);
}

template <class T>
CellStatus ParseInteger(std::string_view cell, T& out, bool padded = false) {
  if (cell.empty()) return CellStatus::Empty;  // the common blank, without a failed read first
  if (padded ? ParsePaddedPlainInteger(cell, out) : ParsePlainInteger(cell, out)) return CellStatus::Ok;
  if (IsBlankCell(cell)) return CellStatus::Empty;
  NumberText num;
  if (!ScanNumber(cell, num)) return CellStatus::Invalid;
  if (std::any_of(num.fraction.begin(), num.fraction.end(), [](char c) { return c != '0'; })) {
    return CellStatus::Invalid;
  }
  // Largest magnitude allowed for this sign; the magnitude is accumulated unsigned.
  const uint64_t limit = num.negative
      ? (std::is_signed_v<T> ? static_cast<uint64_t>(-(static_cast<int64_t>(std::numeric_limits<T>::min()) + 1)) + 1 : 0)
      : static_cast<uint64_t>(std::numeric_limits<T>::max());
  uint64_t magnitude = 0;
  for (char c : num.integer) {
    if (c == ',') continue;
    const auto d = static_cast<uint64_t>(c - '0');
    if (d > limit || magnitude > (limit - d) / 10) return CellStatus::Invalid;
    magnitude = magnitude * 10 + d;
  }
  if (!num.negative) {
    out = static_cast<T>(magnitude);
  } else if constexpr (std::is_signed_v<T>) {
    out = magnitude == 0 ? T{0} : static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
  } else {
    out = 0;  // "-0": the only negative an unsigned column takes
  }
  return CellStatus::Ok;
}

// Short decimals without from_chars: with the digits an exact integer and the power of ten exact in
// T, one division rounds correctly, to the value from_chars gives (Clinger's fast path).
template <class T>
struct ShortDecimalLimits {
  static constexpr bool single = std::is_same_v<T, float>;
  static constexpr uint64_t maxExact = single ? (uint64_t{1} << 24) : (uint64_t{1} << 53);
  static constexpr size_t maxPower = single ? 10 : 22;
  static constexpr size_t maxDigits = 19;  // so the digits never overflow 64 bits
};

// `digits` (at most maxDigits of them) over 10^fractionDigits, when that is exact; else false.
template <class T>
bool ScaleDown(uint64_t digits, size_t digitCount, size_t fractionDigits, bool negative, T& out) {
  static constexpr float kFloatPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  static constexpr double kDoublePowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  using L = ShortDecimalLimits<T>;
  if (digitCount > L::maxDigits || fractionDigits > L::maxPower || digits > L::maxExact) return false;
  T value;
  if constexpr (L::single) value = static_cast<float>(digits) / kFloatPowers[fractionDigits];
  else value = static_cast<double>(digits) / kDoublePowers[fractionDigits];
  out = negative ? -value : value;
  return true;
}

template <class T>
bool ShortDecimal(std::string_view integer, std::string_view fraction, bool negative, T& out) {
  if (integer.size() + fraction.size() > ShortDecimalLimits<T>::maxDigits) return false;
  uint64_t m = 0;
  for (const char c : integer) {
    if (c != ',') m = m * 10 + static_cast<uint64_t>(c - '0');
  }
  for (const char c : fraction) m = m * 10 + static_cast<uint64_t>(c - '0');
  return ScaleDown(m, integer.size() + fraction.size(), fraction.size(), negative, out);
}

// A plain cell (an optional minus, digits with "," separators, and a point followed by digits) is
// read here, its digits gathered as it is checked; anything else, and any value it cannot
// represent, takes the grammar.
template <class T>
bool ParsePlainFloating(std::string_view cell, T& out) {
  const bool negative = !cell.empty() && cell[0] == '-';
  size_t i = negative ? 1 : 0;
  const size_t intBegin = i;
  uint64_t m = 0;  // wraps past 19 digits, when ScaleDown refuses it
  size_t digitCount = 0;
  bool separators = false;  // "," after a digit, as the grammar allows
  for (; i < cell.size(); ++i) {
    const char c = cell[i];
    if (IsDigit(c)) {
      m = m * 10 + static_cast<uint64_t>(c - '0');
      ++digitCount;
    } else if (c == ',' && i > intBegin) {
      separators = true;
    } else {
      break;
    }
  }
  if (i == intBegin) return false;
  size_t fractionDigits = 0;
  if (i < cell.size()) {
    if (cell[i] != '.') return false;
    const size_t fracBegin = ++i;
    for (; i < cell.size() && IsDigit(cell[i]); ++i) m = m * 10 + static_cast<uint64_t>(cell[i] - '0');
    fractionDigits = i - fracBegin;
    digitCount += fractionDigits;
    if (fractionDigits == 0 || i != cell.size()) return false;
  }
  if (ScaleDown(m, digitCount, fractionDigits, negative, out)) return true;
  if (separators) return false;  // from_chars stops at a separator: the grammar reads it
  T value{};
  const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != cell.data() + cell.size()) return false;
  out = value;
  return true;
}

template <class T>
CellStatus ParseFloating(std::string_view cell, T& out) {
  if (cell.empty()) return CellStatus::Empty;
  if (ParsePlainFloating(cell, out)) return CellStatus::Ok;
  if (IsBlankCell(cell)) return CellStatus::Empty;
  NumberText num;
  if (!ScanNumber(cell, num)) return CellStatus::Invalid;
  if (ShortDecimal(num.integer, num.fraction, num.negative, out)) return CellStatus::Ok;
  // Canonical form for from_chars: sign, digits without separators, fraction.
  std::array<char, 64> small;
  std::string large;
  char* buf = small.data();
  if (num.integer.size() + num.fraction.size() + 3 > small.size()) {
    large.resize(num.integer.size() + num.fraction.size() + 3);
    buf = large.data();
  }
  size_t len = 0;
  if (num.negative) buf[len++] = '-';
  bool nonZeroInteger = false;
  for (char c : num.integer) {
    if (c == ',') continue;
    buf[len++] = c;
    nonZeroInteger = nonZeroInteger || c != '0';
  }
  if (num.integer.empty()) buf[len++] = '0';
  if (!num.fraction.empty()) {
    buf[len++] = '.';
    for (char c : num.fraction) buf[len++] = c;
  }
  const std::string_view text(buf, len);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    if (nonZeroInteger) return CellStatus::Invalid;  // beyond the type's range
    value = num.negative ? -T{0} : T{0};              // too small to represent
  } else if (ec != std::errc() || end != text.data() + text.size()) {
    return CellStatus::Invalid;
  }
  out = value;
  return CellStatus::Ok;
}

}  // namespace

bool IsBlankCell(std::string_view cell) {
  // Most cells start with a visible character: answered here, without the trim's call.
  return cell.empty() || (!IsVisibleAscii(cell[0]) && TrimStartBlanks(cell).empty());
}

std::string_view TrimStartBlanks(std::string_view text) {
  if (!text.empty() && IsVisibleAscii(text[0])) return text;
  size_t i = 0;
  while (i < text.size()) {
    const size_t n = WideSpaceAt(text, i);
    if (n == 0) break;
    i += n;
  }
  return text.substr(i);
}

CellStatus ParseCell(std::string_view cell, std::string& out) {
  if (IsBlankCell(cell)) out.clear();
  else out.assign(cell);
  return CellStatus::Ok;
}

CellStatus ParseCell(std::string_view cell, int8_t& out) { return ParseInteger(cell, out); }
CellStatus ParseCell(std::string_view cell, uint8_t& out) { return ParseInteger(cell, out); }
CellStatus ParseCell(std::string_view cell, int16_t& out) { return ParseInteger(cell, out); }
CellStatus ParseCell(std::string_view cell, uint16_t& out) { return ParseInteger(cell, out); }
CellStatus ParseCell(std::string_view cell, int32_t& out) { return ParseInteger(cell, out); }
CellStatus ParseCell(std::string_view cell, uint32_t& out) { return ParseInteger(cell, out); }
CellStatus ParseCell(std::string_view cell, int64_t& out) { return ParseInteger(cell, out); }
CellStatus ParseCell(std::string_view cell, uint64_t& out) { return ParseInteger(cell, out); }
// Double first: the compiler then places the float converter, the one most tables use, after the
// double one, where a table pass measured about 0.4 ms faster than with the two the other way round.
CellStatus ParseCell(std::string_view cell, double& out) { return ParseFloating(cell, out); }
CellStatus ParseCell(std::string_view cell, float& out) { return ParseFloating(cell, out); }

namespace detail {
template <class T>
CellStatus ParsePaddedCell(std::string_view cell, T& out) {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return ParseInteger(cell, out, true);
  else return ParseCell(cell, out);
}
template CellStatus ParsePaddedCell(std::string_view, std::string&);
template CellStatus ParsePaddedCell(std::string_view, bool&);
template CellStatus ParsePaddedCell(std::string_view, int8_t&);
template CellStatus ParsePaddedCell(std::string_view, uint8_t&);
template CellStatus ParsePaddedCell(std::string_view, int16_t&);
template CellStatus ParsePaddedCell(std::string_view, uint16_t&);
template CellStatus ParsePaddedCell(std::string_view, int32_t&);
template CellStatus ParsePaddedCell(std::string_view, uint32_t&);
template CellStatus ParsePaddedCell(std::string_view, int64_t&);
template CellStatus ParsePaddedCell(std::string_view, uint64_t&);
template CellStatus ParsePaddedCell(std::string_view, float&);
template CellStatus ParsePaddedCell(std::string_view, double&);
}  // namespace detail

CellStatus ParseCell(std::string_view cell, bool& out) {
  const std::string_view word = TrimWide(cell);  // empty exactly when the cell is blank
  if (word.empty()) return CellStatus::Empty;
  if (EqualsNoCase(word, "true") || word == "1") {
    out = true;
  } else if (EqualsNoCase(word, "false") || word == "0") {
    out = false;
  } else {
    return CellStatus::Invalid;
  }
  return CellStatus::Ok;
}

CellStatus ParseEnumCell(std::string_view cell, const EnumNames& names, int64_t lo, int64_t hi,
                         int64_t& out, bool padded) {
  const std::string_view word = TrimWide(cell);  // empty exactly when the cell is blank
  if (word.empty()) return CellStatus::Empty;
  if (IsDigit(word[0]) || word[0] == '+' || word[0] == '-') {
    // A number is stored as it stands, member or not.
    const size_t start = word[0] == '+' ? 1 : 0;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(word.data() + start, word.data() + word.size(), value);
    const bool wholeWord = end == word.data() + word.size() && start < word.size() &&
                           (start == 0 || IsDigit(word[start]));
    if (ec != std::errc() || !wholeWord || value < lo || value > hi) return CellStatus::Invalid;
    out = value;
    return CellStatus::Ok;
  }
  // The word is readable as far as the cell is only when no blank was trimmed before it.
  const int64_t* value = names.Find(word, padded && word.data() == cell.data());
  if (value == nullptr) return CellStatus::Invalid;
  out = *value;
  return CellStatus::Ok;
}

namespace {
constexpr size_t kNoName = ~size_t{0};  // an open slot's size: no word has it

// A packed name's slot in a table of `mask` + 1 slots.
size_t NameSlot(uint64_t lo, uint64_t hi, size_t n, size_t mask) {
  const uint64_t mixed = (lo ^ (hi * 0x9E3779B97F4A7C15u) ^ n) * 0xD6E8FEB86659FD93u;
  return static_cast<size_t>(mixed >> 32) & mask;
}
}  // namespace

EnumNames::EnumNames(const EnumInfo& info) {
  size_t shortCount = 0;
  for (const auto& member : info.members) shortCount += member.first.size() <= kPacked ? 1 : 0;
  // Open addressing at most half full, so a word meets its slot first and a miss stops soon.
  short_.assign(std::bit_ceil(2 * shortCount + 1), Packed{0, 0, kNoName, 0});
  const size_t mask = short_.size() - 1;
  for (const auto& [name, value] : info.members) {
    if (name.size() > kPacked) {
      long_.emplace_back(name, value);
      continue;
    }
    const auto [lo, hi] = PackLowered(name.data(), name.size());
    for (size_t i = NameSlot(lo, hi, name.size(), mask);; i = (i + 1) & mask) {
      // Equal names each take a slot: the first declared lies earlier on the path a word follows.
      if (short_[i].size == kNoName) {
        short_[i] = Packed{lo, hi, name.size(), value};
        break;
      }
    }
  }
}

const int64_t* EnumNames::Find(std::string_view word, bool padded) const {
  const size_t n = word.size();
  if (n > kPacked) {
    for (const auto& [name, value] : long_) {
      if (EqualsNoCase(word, name)) return &value;
    }
    return nullptr;
  }
  uint64_t lo, hi;
  if (padded && std::endian::native == std::endian::little) {
    // Straight from the text: the bytes past the word are masked off.
    std::memcpy(&lo, word.data(), 8);
    std::memcpy(&hi, word.data() + 8, 8);
    lo = LowerWord(n >= 8 ? lo : lo & ((uint64_t{1} << (8 * n)) - 1));
    hi = LowerWord(n >= 16 ? hi : n <= 8 ? 0 : hi & ((uint64_t{1} << (8 * (n - 8))) - 1));
  } else {
    std::tie(lo, hi) = PackLowered(word.data(), n);
  }
  const size_t mask = short_.size() - 1;
  for (size_t i = NameSlot(lo, hi, n, mask);; i = (i + 1) & mask) {
    const Packed& m = short_[i];
    if (((m.lo ^ lo) | (m.hi ^ hi) | (m.size ^ n)) == 0) return &m.value;
    if (m.size == kNoName) return nullptr;
  }
}

const RecordSchema::Field* RecordSchema::FindField(std::string_view name) const {
  for (const Field& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

RecordSchema::RowStatus RecordSchema::ReadRowByAccess(const RecordSchema& schema, void* record,
                                                      const std::string_view* cells, bool) {
  RowStatus row;
  for (const auto& columns = schema.columns(); row.column < columns.size(); ++row.column) {
    row.status = columns[row.column]->access->Read(record, cells[row.column]);
    if (row.status != CellStatus::Ok) break;
  }
  return row;
}

void RecordSchema::Add(std::string_view name, bool ignored, std::unique_ptr<FieldAccess> access) {
  if (FindField(name)) {
    throw std::logic_error("Record class " + recordName_ + " declares field " + std::string(name) + " twice");
  }
  fields_.push_back(Field{std::string(name), ignored, std::move(access)});
  columns_.clear();  // pointers into fields_ are rebuilt after every growth
  for (const Field& f : fields_) {
    if (!f.ignored) columns_.push_back(&f);
  }
}

}  // namespace GFramework
