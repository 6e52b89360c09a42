#pragma once
// Short letter-and-digit texts for byte strings: base-62 (6 bits a character, "y" and "z" standing
// for 5 bits), base-36 of the bytes read as one big number, and hexadecimal.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace BaseX {

using Bytes = std::vector<std::uint8_t>;

enum class SeekOrigin { Begin, Current, End };

// A cursor over the bits of a byte array; bit 0 is the most significant bit of the first byte.
class BitStream {
 public:
  explicit BitStream(std::span<const std::uint8_t> source);  // a copy of the bytes
  explicit BitStream(std::size_t capacityBytes);              // zero-filled

  // Reads up to `count` bits into `buffer` from its bit `offset` on; returns how many were read.
  // Bits of the buffer that are not read keep their value.
  std::int64_t Read(std::span<std::uint8_t> buffer, std::int64_t offset, std::int64_t count);
  // Writes `count` bits of `buffer` from its bit `offset`; bits past the stream's end are dropped,
  // but Position still moves past all of them.
  void Write(std::span<const std::uint8_t> buffer, std::int64_t offset, std::int64_t count);
  std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

  std::int64_t Length() const { return static_cast<std::int64_t>(source_.size()) * 8; }
  std::int64_t Position() const { return position_; }
  const Bytes& Source() const { return source_; }

 private:
  bool GetBit(std::int64_t index) const;
  void SetBit(std::int64_t index, bool value);

  Bytes source_;
  std::int64_t position_ = 0;
};

// Non-negative integer of up to 70 32-bit words, least significant word first.
class BigInteger {
 public:
  static constexpr std::size_t maxLength = 70;

  explicit BigInteger(std::int32_t value);
  // The bytes as a big-endian number. Throws std::overflow_error("Byte overflow in constructor.")
  // for more than 280 bytes.
  explicit BigInteger(std::span<const std::uint8_t> bigEndianBytes);

  bool IsZero() const { return words_.size() == 1 && words_[0] == 0; }
  // Divides in place by a one-word divisor (not 0) and returns the remainder.
  std::uint32_t DivideBy(std::uint32_t divisor);
  std::int32_t IntValue() const { return static_cast<std::int32_t>(words_[0]); }
  bool operator==(const BigInteger&) const = default;

 private:
  void Trim();
  std::vector<std::uint32_t> words_;  // never empty
};

class EncodingExtensions {
 public:
  static constexpr std::string_view Base62CodingSpace =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr std::string_view Base36CodingSpace = "0123456789abcdefghijklmnopqrstuvwxyz";

  static std::string ToBase62(std::span<const std::uint8_t> bytes);
  // Characters outside the alphabet count as -1 (all bits set); never fails.
  static Bytes FromBase62(std::string_view text);

  // Two digits a byte (either case); an odd last digit is a byte of its own.
  // Throws std::invalid_argument on a character that is not a hexadecimal digit.
  static Bytes HexaStringToByteArray(std::string_view hexString);
  static std::string HexaStringToBase62(std::string_view hexString);
  static std::string ByteArrayToHexaString(std::span<const std::uint8_t> bytes);  // upper case

  // The bytes (reversed first when bigEndian, in the caller's own array) read as one big-endian
  // number, in base 36 without leading zeros; zero gives the empty text. Throws
  // std::overflow_error for more than 280 bytes.
  static std::string ToBase36(Bytes& bytes, bool bigEndian);
  // Throws std::invalid_argument("input cannot be negative"); 0 gives the empty text.
  static std::string LongToBase36(std::int64_t input);
  // Case-insensitive; characters outside the alphabet count as -1. Exact up to 12 digits;
  // longer texts wrap around 64 bits.
  static std::int64_t Base36ToLong(std::string_view text);
  static std::string Reverse(std::string_view text);
};

}  // namespace BaseX
