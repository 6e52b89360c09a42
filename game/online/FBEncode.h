#pragma once
// Writer of the tagged binary record: entries (tag, varint key, value) appended in call order.
// Absent texts are written as empty texts; empty arrays as the count 0 (read back as absent).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/online/FBType.h"

class FBEncodeable;

class FBEncode {
 public:
  static constexpr std::size_t BUFFER_SIZE = 1024;

  FBEncode() : FBEncode(BUFFER_SIZE) {}
  explicit FBEncode(std::size_t initialCapacity) : stream(initialCapacity > 0 ? initialCapacity : 1) {}

  void addBoolean(std::int32_t key, bool value);
  void addInt(std::int32_t key, std::int32_t value);
  void addLong(std::int32_t key, std::int64_t value);
  // Unix seconds, stored relative to FBType::FBTYPE_SHIFT_TIME; times at or below 0 store 0.
  void addUnixTime(std::int32_t key, std::int64_t unixSeconds);
  void addFloat(std::int32_t key, float value);
  void addDouble(std::int32_t key, double value);
  void addString(std::int32_t key, std::string_view value);
  void addBinary(std::int32_t key, std::span<const std::uint8_t> value);
  void addArrayShort(std::int32_t key, std::span<const std::int16_t> values);
  void addArrayInt(std::int32_t key, std::span<const std::int32_t> values);
  void addArrayLong(std::int32_t key, std::span<const std::int64_t> values);
  void addArrayFloat(std::int32_t key, std::span<const float> values);
  void addArrayDouble(std::int32_t key, std::span<const double> values);
  void addArrayString(std::int32_t key, std::span<const std::string> values);
  // An empty element is written with length 0 (it reads back as an absent element).
  void addArrayBinary(std::int32_t key, std::span<const FBBytes> values);
  // Embeds the object's entries in place, between an object-start tag and the end byte.
  void addFBEncodeable(std::int32_t key, const FBEncodeable& value);
  void addFBEncode(std::int32_t key, const FBEncode& value);
  // One object-array entry: count, then each element's entries followed by the end byte.
  template <class Range>
  void addArrayFBEncodeable(std::int32_t key, const Range& values);
  void addArrayFBEncode(std::int32_t key, std::span<const FBEncode> values);

  // A copy of exactly the bytes written so far; the writer stays usable.
  FBBytes toByteArray() const { return FBBytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(used)); }
  // The bytes written so far, in place (valid until the next write).
  std::span<const std::uint8_t> getByteArrayMemoryStream() const { return {stream.data(), used}; }

  void writeVarInt(std::uint32_t value) { writeVarLong(value); }
  void writeVarLong(std::uint64_t value) {
    reserveFor(10);
    while (value > 0x7F) {
      stream[used++] = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
      value >>= 7;
    }
    stream[used++] = static_cast<std::uint8_t>(value);
  }
  static constexpr std::uint32_t encodeZigZag32(std::int32_t n) {
    return (static_cast<std::uint32_t>(n) << 1) ^ static_cast<std::uint32_t>(n >> 31);
  }
  static constexpr std::uint64_t encodeZigZag64(std::int64_t n) {
    return (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63);
  }
  // Logical right shifts of the 32-bit and 64-bit patterns.
  static constexpr std::int32_t Lsr(std::int32_t x, int n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) >> n);
  }
  static constexpr std::int64_t Lsrl(std::int64_t x, int n) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) >> n);
  }

 private:
  void writeHeader(std::uint8_t tag, std::int32_t key) {
    writeByte(tag);
    writeVarInt(static_cast<std::uint32_t>(key));
  }
  void writeByte(std::uint8_t b) {
    reserveFor(1);
    stream[used++] = b;
  }
  void reserveFor(std::size_t n) {
    if (stream.size() - used < n) grow(n);
  }
  void grow(std::size_t n);
  void writeBytes(std::span<const std::uint8_t> bytes);
  void writeWriter(const FBEncode& other, std::size_t ownSizeBefore);
  void writeFloat(float value);
  void writeDouble(double value);
  void writeText(std::string_view text);
  void writeObject(const FBEncodeable& value);

  // The buffer is kept at its full capacity; `used` counts the bytes written.
  FBBytes stream;
  std::size_t used = 0;
};

template <class Range>
void FBEncode::addArrayFBEncodeable(std::int32_t key, const Range& values) {
  writeHeader(FBType::FBTYPE_ARRAY_OBJECT, key);
  writeVarInt(static_cast<std::uint32_t>(std::size(values)));
  for (const auto& v : values) writeObject(v);
}
