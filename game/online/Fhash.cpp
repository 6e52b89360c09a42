/*
 * Folds bytes into 32 bits: groups of four first, then the one to three bytes left over, then a
 * fixed final mix. Sums and left shifts stay unsigned so that overflow wraps; only right shifts
 * pass through a signed value. Text is reduced to one byte per character and then takes the same
 * path.
 */
#include "game/online/Fhash.h"

#include <vector>

namespace {

// The server's shifts are on signed 32-bit values: a right shift copies the sign bit.
std::uint32_t Sar(std::uint32_t h, int n) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(h) >> n); }

// Low byte first on any machine: 0x34, 0x12 gives 0x1234.
std::uint32_t Pair(const std::uint8_t* p) { return static_cast<std::uint32_t>(p[0]) + 256u * p[1]; }

}  // namespace

std::int32_t Fhash::hash(std::span<const std::uint8_t> bytes, std::int32_t key) {
  const std::size_t n = bytes.size();
  std::uint32_t h = static_cast<std::uint32_t>(n) + static_cast<std::uint32_t>(key);
  const std::uint8_t* p = bytes.data();
  for (std::size_t groups = n / 4; groups > 0; --groups, p += 4) {
    h += Pair(p);
    h = h ^ (h << 16) ^ (Pair(p + 2) << 11);
    h += Sar(h, 11);
  }
  // p now stands on the first leftover byte: of 7 bytes the loop took 4, and case 3 reads the
  // other three.
  switch (n % 4) {
    case 3:
      h += Pair(p);
      h = h ^ (h << 16) ^ (static_cast<std::uint32_t>(p[2]) << 18);
      h += Sar(h, 11);
      break;
    case 2:
      h += Pair(p);
      h ^= h << 11;
      h += Sar(h, 17);
      break;
    case 1:
      h += p[0];
      h ^= h << 10;
      h += Sar(h, 1);
      break;
    default: break;
  }
  h ^= h << 3;
  h += Sar(h, 5);
  h ^= h << 4;
  h += Sar(h, 17);
  h ^= h << 25;
  h += Sar(h, 6);
  return static_cast<std::int32_t>(h);
}

std::int32_t Fhash::hashString(std::string_view text, std::int32_t key) {
  std::vector<std::uint8_t> ascii;
  ascii.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ascii.push_back(c);
      ++i;
      continue;
    }
    // One '?' per character: skip the continuation bytes of a UTF-8 sequence.
    ascii.push_back('?');
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return hash(ascii, key);
}
