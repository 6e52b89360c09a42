#pragma once
// Writer of the tagged binary record: entries (tag, varint key, value) appended in call order.
// Absent texts are written as empty texts; empty arrays as the count 0 (read back as absent).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "game/online/FBType.h"

class FBEncodeable;

namespace fb_detail {
// Raw bytes grown with realloc: a large record extends in place instead of being copied and
// zero-filled at every doubling.
class GrowBuffer {
 public:
  explicit GrowBuffer(std::size_t capacity);
  GrowBuffer(const GrowBuffer& other);
  GrowBuffer& operator=(const GrowBuffer& other);
  GrowBuffer(GrowBuffer&& other) noexcept : data_(other.data_), size_(other.size_) {
    other.data_ = nullptr;
    other.size_ = 0;
  }
  GrowBuffer& operator=(GrowBuffer&& other) noexcept;
  ~GrowBuffer();

  std::uint8_t* data() { return data_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Keeps the first size() bytes; throws std::bad_alloc when memory runs out.
  void resize(std::size_t capacity);

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};
}  // namespace fb_detail

class FBEncode {
 public:
  static constexpr std::size_t BUFFER_SIZE = 1024;

  FBEncode() : FBEncode(BUFFER_SIZE) {}
  explicit FBEncode(std::size_t initialCapacity) : stream(initialCapacity > 0 ? initialCapacity : 1) {}

  void addBoolean(std::int32_t key, bool value);
  // Inline: the profile writers call it for most of their entries. Most keys take one byte and
  // most values one or two: that case writes its four bytes without the varint loops.
  void addInt(std::int32_t key, std::int32_t value) {
    std::uint8_t* p = reserveAt(11);
    const auto k = static_cast<std::uint32_t>(key);
    const auto v = static_cast<std::uint32_t>(value);
    if (k < 0x80 && v < 0x4000) {
      p[0] = FBType::FBTYPE_UINT32;
      p[1] = static_cast<std::uint8_t>(k);
      p[2] = static_cast<std::uint8_t>(v < 0x80 ? v : (v & 0x7F) | 0x80);
      p[3] = static_cast<std::uint8_t>(v >> 7);  // past the entry when the value takes one byte
      commit(p + (v < 0x80 ? 3 : 4));
      return;
    }
    if (value >= 0) {
      p = PutVar(PutHeader(p, FBType::FBTYPE_UINT32, key), static_cast<std::uint32_t>(value));
    } else {
      p = PutVar(PutHeader(p, FBType::FBTYPE_SINT32, key), encodeZigZag32(value));
    }
    commit(p);
  }
  void addLong(std::int32_t key, std::int64_t value);
  // Unix seconds, stored relative to FBType::FBTYPE_SHIFT_TIME; times at or below 0 store 0.
  void addUnixTime(std::int32_t key, std::int64_t unixSeconds);
  void addFloat(std::int32_t key, float value);
  void addDouble(std::int32_t key, double value);
  void addString(std::int32_t key, std::string_view value);
  void addBinary(std::int32_t key, std::span<const std::uint8_t> value) {
    // Growing would move a source inside this writer's own buffer: that case copies it first.
    if (!value.empty() && value.data() >= stream.data() && value.data() < stream.data() + stream.size()) {
      addOwnBinary(key, value);
      return;
    }
    std::uint8_t* p = reserveAt(11 + value.size());
    p = PutVar(PutHeader(p, FBType::FBTYPE_BINARY, key), static_cast<std::uint32_t>(value.size()));
    if (!value.empty()) std::memcpy(p, value.data(), value.size());
    commit(p + value.size());
  }
  // A binary entry whose bytes `fill(*this)` writes in place (a nested record): the same bytes as
  // addBinary of a separate writer's output, without that writer's buffer and copies. `fill` must
  // not read this writer's bytes back.
  template <class Fill>
  void addBinaryWith(std::int32_t key, Fill&& fill) {
    const std::size_t lengthAt = beginBinary(key);
    fill(*this);
    endBinary(lengthAt);
  }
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
  FBBytes toByteArray() const;
  // The bytes written so far, in place (valid until the next write).
  std::span<const std::uint8_t> getByteArrayMemoryStream() const { return {stream.data(), used}; }

  void writeVarInt(std::uint32_t value) { commit(PutVar(reserveAt(5), value)); }
  void writeVarLong(std::uint64_t value) { commit(PutVar(reserveAt(10), value)); }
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
  // Writes go through a local pointer: stores through a byte pointer may alias any member, so
  // writing `stream[used++]` byte by byte would reload and store `used` for every byte.
  template <class U>
  static std::uint8_t* PutVar(std::uint8_t* p, U value) {
    while (value > 0x7F) {
      *p++ = static_cast<std::uint8_t>((value & 0x7F) | 0x80);
      value >>= 7;
    }
    *p++ = static_cast<std::uint8_t>(value);
    return p;
  }
  static std::uint8_t* PutHeader(std::uint8_t* p, std::uint8_t tag, std::int32_t key) {
    *p++ = tag;
    return PutVar(p, static_cast<std::uint32_t>(key));
  }
  // Room for n more bytes; the pointer is valid until the next reserve.
  std::uint8_t* reserveAt(std::size_t n) {
    reserveFor(n);
    return stream.data() + used;
  }
  void commit(const std::uint8_t* end) { used = static_cast<std::size_t>(end - stream.data()); }
  void writeHeader(std::uint8_t tag, std::int32_t key) { commit(PutHeader(reserveAt(6), tag, key)); }
  void writeByte(std::uint8_t b) {
    reserveFor(1);
    stream.data()[used++] = b;
  }
  void reserveFor(std::size_t n) {
    if (stream.size() - used < n) grow(n);
  }
  void grow(std::size_t n);
  void addOwnBinary(std::int32_t key, std::span<const std::uint8_t> value);
  // The length goes before the bytes, so one byte is kept for it and the bytes move on when the
  // length needs more.
  std::size_t beginBinary(std::int32_t key) {
    std::uint8_t* p = PutHeader(reserveAt(7), FBType::FBTYPE_BINARY, key);
    commit(p + 1);
    return used - 1;
  }
  // Inline for the short nested records that fit the one length byte kept for them.
  void endBinary(std::size_t lengthAt) {
    const auto length = used - (lengthAt + 1);
    if (length <= 0x7F) {
      stream.data()[lengthAt] = static_cast<std::uint8_t>(length);
      return;
    }
    widenBinaryLength(lengthAt);
  }
  void widenBinaryLength(std::size_t lengthAt);
  void writeBytes(std::span<const std::uint8_t> bytes);
  void writeWriter(const FBEncode& other, std::size_t ownSizeBefore);
  void writeFloat(float value);
  void writeDouble(double value);
  void writeText(std::string_view text);
  void writeObject(const FBEncodeable& value);

  // The buffer is kept at its full capacity; `used` counts the bytes written.
  fb_detail::GrowBuffer stream;
  std::size_t used = 0;
};

template <class Range>
void FBEncode::addArrayFBEncodeable(std::int32_t key, const Range& values) {
  writeHeader(FBType::FBTYPE_ARRAY_OBJECT, key);
  writeVarInt(static_cast<std::uint32_t>(std::size(values)));
  for (const auto& v : values) writeObject(v);
}
