#pragma once
// Type tags of the tagged binary record, and the epoch shift of its time entries.
#include <cstdint>
#include <vector>

using FBBytes = std::vector<std::uint8_t>;

struct FBType {
  static constexpr std::uint8_t FBTYPE_BOOLEAN_TRUE = 0;
  static constexpr std::uint8_t FBTYPE_BOOLEAN_FALSE = 1;
  static constexpr std::uint8_t FBTYPE_UINT32 = 2;
  static constexpr std::uint8_t FBTYPE_SINT32 = 3;
  static constexpr std::uint8_t FBTYPE_UINT64 = 4;
  static constexpr std::uint8_t FBTYPE_SINT64 = 5;
  static constexpr std::uint8_t FBTYPE_FLOAT = 6;
  static constexpr std::uint8_t FBTYPE_DOUBLE = 7;
  static constexpr std::uint8_t FBTYPE_STRING_UTF8 = 8;
  static constexpr std::uint8_t FBTYPE_BINARY = 9;
  static constexpr std::uint8_t FBTYPE_ARRAY_SHORT = 10;
  static constexpr std::uint8_t FBTYPE_ARRAY_INT = 11;
  static constexpr std::uint8_t FBTYPE_ARRAY_LONG = 12;
  static constexpr std::uint8_t FBTYPE_ARRAY_FLOAT = 13;
  static constexpr std::uint8_t FBTYPE_ARRAY_DOUBLE = 14;
  static constexpr std::uint8_t FBTYPE_ARRAY_STRING_UTF8 = 15;
  static constexpr std::uint8_t FBTYPE_ARRAY_BINARY = 16;
  static constexpr std::uint8_t FBTYPE_OBJECT_START = 17;
  static constexpr std::uint8_t FBTYPE_OBJECT_END = 18;
  static constexpr std::uint8_t FBTYPE_ARRAY_OBJECT = 19;

  // Unix seconds of 2014-01-01 02:00:00 UTC: time entries are stored relative to it.
  static constexpr std::int64_t FBTYPE_SHIFT_TIME = 1388541600;
};
