#include "game/framework/util/EncodingExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace BaseX {

// ---- BitStream ----

BitStream::BitStream(std::span<const std::uint8_t> source) : source_(source.begin(), source.end()) {}

BitStream::BitStream(std::size_t capacityBytes) : source_(capacityBytes, 0) {}

namespace {

bool BufferBit(std::span<const std::uint8_t> buffer, std::int64_t index) {
  return ((buffer[static_cast<std::size_t>(index / 8)] >> (7 - index % 8)) & 1) != 0;
}

void SetBufferBit(std::span<std::uint8_t> buffer, std::int64_t index, bool value) {
  auto& byte = buffer[static_cast<std::size_t>(index / 8)];
  const auto mask = static_cast<std::uint8_t>(0x80u >> (index % 8));
  byte = value ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

}  // namespace

bool BitStream::GetBit(std::int64_t index) const { return BufferBit(source_, index); }

void BitStream::SetBit(std::int64_t index, bool value) { SetBufferBit(source_, index, value); }

std::int64_t BitStream::Read(std::span<std::uint8_t> buffer, std::int64_t offset, std::int64_t count) {
  if (position_ < 0 || offset < 0) return 0;
  const std::int64_t room = static_cast<std::int64_t>(buffer.size()) * 8 - offset;
  const std::int64_t n = std::max<std::int64_t>(0, std::min({count, Length() - position_, room}));
  for (std::int64_t i = 0; i < n; ++i) SetBufferBit(buffer, offset + i, GetBit(position_ + i));
  position_ += n;
  return n;
}

void BitStream::Write(std::span<const std::uint8_t> buffer, std::int64_t offset, std::int64_t count) {
  if (offset < 0 || count <= 0) return;
  const std::int64_t available = static_cast<std::int64_t>(buffer.size()) * 8 - offset;
  const std::int64_t n = std::min(count, available);
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t at = position_ + i;
    if (at >= 0 && at < Length()) SetBit(at, BufferBit(buffer, offset + i));
  }
  position_ += std::max<std::int64_t>(n, 0);
}

std::int64_t BitStream::Seek(std::int64_t offset, SeekOrigin origin) {
  switch (origin) {
    case SeekOrigin::Begin: position_ = offset; break;
    case SeekOrigin::Current: position_ += offset; break;
    case SeekOrigin::End: position_ = Length() + offset; break;
  }
  return position_;
}

// ---- BigInteger ----

BigInteger::BigInteger(std::int32_t value) : words_{static_cast<std::uint32_t>(value)} {}

BigInteger::BigInteger(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > maxLength * 4) throw std::overflow_error("Byte overflow in constructor.");
  words_.assign((bytes.size() + 3) / 4, 0);
  // Fill words from the least significant (last) byte up.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::size_t fromEnd = bytes.size() - 1 - i;
    words_[fromEnd / 4] |= static_cast<std::uint32_t>(bytes[i]) << (8 * (fromEnd % 4));
  }
  Trim();
}

void BigInteger::Trim() {
  while (words_.size() > 1 && words_.back() == 0) words_.pop_back();
  if (words_.empty()) words_.push_back(0);
}

std::uint32_t BigInteger::DivideBy(std::uint32_t divisor) {
  std::uint64_t rest = 0;
  for (std::size_t i = words_.size(); i-- > 0;) {
    const std::uint64_t cur = (rest << 32) | words_[i];
    words_[i] = static_cast<std::uint32_t>(cur / divisor);
    rest = cur % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(rest);
}

// ---- EncodingExtensions ----

std::string EncodingExtensions::ToBase62(std::span<const std::uint8_t> bytes) {
  BitStream stream(bytes);
  std::string out;
  std::uint8_t buffer[1];
  for (;;) {
    buffer[0] = 0;
    const auto read = stream.Read(buffer, 0, 6);
    if (read < 6) {
      out += Base62CodingSpace[static_cast<std::size_t>(buffer[0] >> (8 - read))];
      return out;
    }
    const unsigned top5 = buffer[0] >> 3;
    if (top5 == 0x1F || top5 == 0x1E) {
      // 60..63 do not fit one digit: the digit stands for 5 bits and the 6th starts the next group.
      out += Base62CodingSpace[top5 == 0x1F ? 61 : 60];
      stream.Seek(-1, SeekOrigin::Current);
    } else {
      out += Base62CodingSpace[static_cast<std::size_t>(buffer[0] >> 2)];
    }
  }
}

Bytes EncodingExtensions::FromBase62(std::string_view text) {
  const std::size_t n = text.size();
  BitStream stream(6 * n / 8);
  for (std::size_t i = 0; i < n; ++i) {
    const auto found = Base62CodingSpace.find(text[i]);
    const int v = found == std::string_view::npos ? -1 : static_cast<int>(found);
    if (i + 1 < n) {
      if (v == 61) {
        const std::uint8_t b[] = {0xF8};
        stream.Write(b, 0, 5);
      } else if (v == 60) {
        const std::uint8_t b[] = {0xF0};
        stream.Write(b, 0, 5);
      } else {
        const std::uint8_t b[] = {static_cast<std::uint8_t>((v & 0x3F) << 2)};
        stream.Write(b, 0, 6);
      }
    } else {
      const auto m = stream.Position() % 8;
      if (m >= 1) {
        const std::uint8_t b[] = {static_cast<std::uint8_t>((v << m) & 0xFF)};
        stream.Write(b, 0, 8 - m);
      }
    }
  }
  const auto& src = stream.Source();
  const auto take = std::min<std::size_t>(src.size(), static_cast<std::size_t>(stream.Position() / 8));
  return Bytes(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(take));
}

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument("Not a hexadecimal digit: '" + std::string(1, c) + "'");
}

}  // namespace

Bytes EncodingExtensions::HexaStringToByteArray(std::string_view hex) {
  Bytes out;
  out.reserve((hex.size() + 1) / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int v = HexValue(hex[i]);
    if (i + 1 < hex.size()) v = v * 16 + HexValue(hex[i + 1]);
    out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

std::string EncodingExtensions::HexaStringToBase62(std::string_view hexString) {
  return ToBase62(HexaStringToByteArray(hexString));
}

std::string EncodingExtensions::ByteArrayToHexaString(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const auto b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

std::string EncodingExtensions::ToBase36(Bytes& bytes, bool bigEndian) {
  if (bigEndian) std::reverse(bytes.begin(), bytes.end());
  BigInteger n(bytes);
  std::string out;
  while (!n.IsZero()) out += Base36CodingSpace[n.DivideBy(36)];
  std::reverse(out.begin(), out.end());
  return out;
}

std::string EncodingExtensions::LongToBase36(std::int64_t input) {
  if (input < 0) throw std::invalid_argument("input cannot be negative");
  std::string out;
  for (auto v = static_cast<std::uint64_t>(input); v != 0; v /= 36) out += Base36CodingSpace[v % 36];
  std::reverse(out.begin(), out.end());
  hm::LogWarning("input: " + std::to_string(input));
  hm::LogWarning("output: " + out);
  return out;
}

std::int64_t EncodingExtensions::Base36ToLong(std::string_view text) {
  std::uint64_t result = 0;
  std::uint64_t power = 1;
  for (std::size_t i = text.size(); i-- > 0;) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto found = Base36CodingSpace.find(c);
    const std::int64_t digit = found == std::string_view::npos ? -1 : static_cast<std::int64_t>(found);
    result += static_cast<std::uint64_t>(digit) * power;  // wraps, never signed overflow
    power *= 36;
  }
  return static_cast<std::int64_t>(result);
}

std::string EncodingExtensions::Reverse(std::string_view text) { return std::string(text.rbegin(), text.rend()); }

}  // namespace BaseX
