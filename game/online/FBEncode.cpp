/*
 * Builds the tagged record in one growing byte buffer. Each add method writes a tag, the key as a
 * varint and then the value, so entries lie in call order. `used` marks the end of the written
 * bytes and every write reserves room before it stores, which may move the buffer; pointers into
 * it therefore have to be taken after the reserve. Nested objects are written into the same buffer
 * and closed by an end byte, while texts and binaries carry a length in front.
 */
#include "game/online/FBEncode.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "game/online/FBEncodeable.h"

namespace fb_detail {

GrowBuffer::GrowBuffer(std::size_t capacity) { resize(capacity); }

GrowBuffer::GrowBuffer(const GrowBuffer& other) : GrowBuffer(other.size_) {
  if (other.data_ != nullptr) std::memcpy(data_, other.data_, other.size_);
}

GrowBuffer& GrowBuffer::operator=(const GrowBuffer& other) {
  if (this != &other) {
    // The copy is complete before the old block is released, so a failed allocation leaves this
    // buffer as it was.
    GrowBuffer copy(other);
    *this = std::move(copy);
  }
  return *this;
}

GrowBuffer& GrowBuffer::operator=(GrowBuffer&& other) noexcept {
  // Without this test a self-move would free the block and then keep the pointer to it.
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

GrowBuffer::~GrowBuffer() { std::free(data_); }

void GrowBuffer::resize(std::size_t capacity) {
  // realloc with size 0 may free the block and return null, which would look like a failure.
  if (capacity == 0) capacity = 1;
  void* grown = std::realloc(data_, capacity);
  // A failed realloc leaves the old block alive, and data_ and size_ still describe it when the
  // exception leaves.
  if (grown == nullptr) throw std::bad_alloc();
  data_ = static_cast<std::uint8_t*>(grown);
  size_ = capacity;
}

}  // namespace fb_detail

namespace {

// Large copies go in pieces below the size at which memcpy switches to `rep movsb`: on some x86
// CPUs that runs over ten times slower when the destination starts a few bytes past the source
// within a page, as a block allocated right after a power-of-two buffer does.
constexpr std::size_t COPY_PIECE = 1024;

void CopyBytes(std::uint8_t* to, const std::uint8_t* from, std::size_t n) {
  // 2500 bytes go as 1024, 1024 and 452; for n = 0 the loop does not run.
  for (std::size_t done = 0; done < n; done += COPY_PIECE) {
    std::memcpy(to + done, from + done, std::min(COPY_PIECE, n - done));
  }
}

void AppendBytes(FBBytes& out, const std::uint8_t* bytes, std::size_t n) {
  for (std::size_t done = 0; done < n; done += COPY_PIECE) {
    const std::uint8_t* from = bytes + done;
    out.insert(out.end(), from, from + std::min(COPY_PIECE, n - done));
  }
}

}  // namespace

FBBytes FBEncode::toByteArray() const {
  FBBytes out;
  // Reserving the full size first keeps the piecewise inserts from reallocating.
  out.reserve(used);
  AppendBytes(out, stream.data(), used);
  return out;
}

void FBEncode::grow(std::size_t n) {
  std::size_t capacity = stream.size() * 2;
  // Doubling may not be enough for one large write: with 1024 bytes of capacity, 1000 used and n =
  // 5000, the result is 6000, not 2048.
  if (capacity < used + n) capacity = used + n;
  stream.resize(capacity);
}

void FBEncode::writeBytes(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  const bool ownBuffer = bytes.data() >= stream.data() && bytes.data() < stream.data() + stream.size();
  if (ownBuffer) {  // growing would move the source: copy it first
    const FBBytes copy(bytes.begin(), bytes.end());
    // The copy lies outside the buffer, so this call takes the normal path and recurses only once.
    writeBytes(copy);
    return;
  }
  reserveFor(bytes.size());
  CopyBytes(stream.data() + used, bytes.data(), bytes.size());
  used += bytes.size();
}

void FBEncode::writeWriter(const FBEncode& other, std::size_t ownSizeBefore) {
  if (&other != this) {
    writeBytes(other.getByteArrayMemoryStream());
    return;
  }
  // Embedding this writer: its bytes as they were before this entry began.
  writeBytes(std::span<const std::uint8_t>(stream.data(), ownSizeBefore));
}

void FBEncode::writeFloat(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // Least significant byte first, whatever the machine's byte order: 1.0f (0x3F800000) becomes 00
  // 00 80 3F.
  for (int i = 0; i < 4; ++i) writeByte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void FBEncode::writeDouble(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) writeByte(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void FBEncode::writeText(std::string_view text) {
  // The length counts bytes, not characters.
  writeVarInt(static_cast<std::uint32_t>(text.size()));
  writeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void FBEncode::writeObject(const FBEncodeable& value) {
  value.encodeTo(*this);
  writeByte(FBType::FBTYPE_OBJECT_END);
}

void FBEncode::addBoolean(std::int32_t key, bool value) {
  // The tag itself carries the value, so no bytes follow the key.
  writeHeader(value ? FBType::FBTYPE_BOOLEAN_TRUE : FBType::FBTYPE_BOOLEAN_FALSE, key);
}

void FBEncode::addLong(std::int32_t key, std::int64_t value) {
  // The longest entry: 1 tag byte, 5 for the key and 10 for a 64-bit varint.
  std::uint8_t* p = reserveAt(16);
  if (value >= 0) {
    p = PutVar(PutHeader(p, FBType::FBTYPE_UINT64, key), static_cast<std::uint64_t>(value));
  } else {
    // Zigzag keeps small negatives short: -3 becomes 5 and takes one byte, where its plain 64-bit
    // pattern would take ten.
    p = PutVar(PutHeader(p, FBType::FBTYPE_SINT64, key), encodeZigZag64(value));
  }
  commit(p);
}

void FBEncode::addUnixTime(std::int32_t key, std::int64_t unixSeconds) {
  // A positive time before the shift gives a negative difference, which addLong stores under the
  // signed tag.
  addLong(key, unixSeconds > 0 ? unixSeconds - FBType::FBTYPE_SHIFT_TIME : 0);
}

void FBEncode::addFloat(std::int32_t key, float value) {
  writeHeader(FBType::FBTYPE_FLOAT, key);
  writeFloat(value);
}

void FBEncode::addDouble(std::int32_t key, double value) {
  writeHeader(FBType::FBTYPE_DOUBLE, key);
  writeDouble(value);
}

void FBEncode::addString(std::int32_t key, std::string_view value) {
  writeHeader(FBType::FBTYPE_STRING_UTF8, key);
  writeText(value);
}

void FBEncode::addOwnBinary(std::int32_t key, std::span<const std::uint8_t> value) {
  const FBBytes copy(value.begin(), value.end());
  addBinary(key, copy);
}

// Runs when the body exceeds 127 bytes. A length of 300 encodes as AC 02, so the body moves up by
// one byte and `used` grows by one.
void FBEncode::widenBinaryLength(std::size_t lengthAt) {
  const std::size_t bodyAt = lengthAt + 1;
  const auto length = static_cast<std::uint32_t>(used - bodyAt);
  std::uint8_t prefix[5];
  const auto prefixSize = static_cast<std::size_t>(PutVar(prefix, length) - prefix);
  reserveFor(prefixSize - 1);
  // Taken only after the reserve, which may have moved the block.
  std::uint8_t* base = stream.data();
  // The ranges overlap, hence memmove; the body must move before the longer prefix overwrites its
  // first bytes.
  std::memmove(base + lengthAt + prefixSize, base + bodyAt, length);
  std::memcpy(base + lengthAt, prefix, prefixSize);
  used += prefixSize - 1;
}

void FBEncode::addArrayShort(std::int32_t key, std::span<const std::int16_t> values) {
  writeHeader(FBType::FBTYPE_ARRAY_SHORT, key);
  writeVarInt(static_cast<std::uint32_t>(values.size()));
  for (const std::int16_t v : values) writeVarInt(encodeZigZag32(v));
}

void FBEncode::addArrayInt(std::int32_t key, std::span<const std::int32_t> values) {
  // Tag, key and count need at most 11 bytes and each value at most 5, so this one reserve covers
  // the whole loop.
  std::uint8_t* p = reserveAt(11 + 5 * values.size());
  p = PutVar(PutHeader(p, FBType::FBTYPE_ARRAY_INT, key), static_cast<std::uint32_t>(values.size()));
  for (const std::int32_t v : values) p = PutVar(p, encodeZigZag32(v));
  commit(p);
}

void FBEncode::addArrayLong(std::int32_t key, std::span<const std::int64_t> values) {
  writeHeader(FBType::FBTYPE_ARRAY_LONG, key);
  writeVarInt(static_cast<std::uint32_t>(values.size()));
  for (const std::int64_t v : values) writeVarLong(encodeZigZag64(v));
}

void FBEncode::addArrayFloat(std::int32_t key, std::span<const float> values) {
  writeHeader(FBType::FBTYPE_ARRAY_FLOAT, key);
  writeVarInt(static_cast<std::uint32_t>(values.size()));
  for (const float v : values) writeFloat(v);
}

void FBEncode::addArrayDouble(std::int32_t key, std::span<const double> values) {
  writeHeader(FBType::FBTYPE_ARRAY_DOUBLE, key);
  writeVarInt(static_cast<std::uint32_t>(values.size()));
  for (const double v : values) writeDouble(v);
}

void FBEncode::addArrayString(std::int32_t key, std::span<const std::string> values) {
  writeHeader(FBType::FBTYPE_ARRAY_STRING_UTF8, key);
  writeVarInt(static_cast<std::uint32_t>(values.size()));
  for (const std::string& v : values) writeText(v);
}

void FBEncode::addArrayBinary(std::int32_t key, std::span<const FBBytes> values) {
  writeHeader(FBType::FBTYPE_ARRAY_BINARY, key);
  writeVarInt(static_cast<std::uint32_t>(values.size()));
  for (const FBBytes& v : values) {
    writeVarInt(static_cast<std::uint32_t>(v.size()));
    writeBytes(v);
  }
}

void FBEncode::addFBEncodeable(std::int32_t key, const FBEncodeable& value) {
  writeHeader(FBType::FBTYPE_OBJECT_START, key);
  writeObject(value);
}

void FBEncode::addFBEncode(std::int32_t key, const FBEncode& value) {
  // Taken before the header, so a writer embedded in itself contributes only its earlier entries,
  // not the half-written one.
  const std::size_t before = used;
  writeHeader(FBType::FBTYPE_OBJECT_START, key);
  writeWriter(value, before);
  writeByte(FBType::FBTYPE_OBJECT_END);
}

void FBEncode::addArrayFBEncode(std::int32_t key, std::span<const FBEncode> values) {
  const std::size_t before = used;
  writeHeader(FBType::FBTYPE_ARRAY_OBJECT, key);
  writeVarInt(static_cast<std::uint32_t>(values.size()));
  for (const FBEncode& v : values) {
    // `before` stays fixed through the loop, so an element that is this writer does not pick up
    // elements already written to the array.
    writeWriter(v, before);
    writeByte(FBType::FBTYPE_OBJECT_END);
  }
}
