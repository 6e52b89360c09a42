#pragma once
// The payload hash of game-server commands: SuperFastHash with a start value that holds the key
// shared with the server. 32-bit wrap-around, every right shift arithmetic (it copies the sign bit).
#include <cstdint>
#include <span>
#include <string_view>

class Fhash {
 public:
  static std::int32_t hash(std::span<const std::uint8_t> bytes, std::int32_t key);
  // The text's ASCII bytes; characters above 127 count as '?'.
  static std::int32_t hashString(std::string_view text, std::int32_t key);
};
