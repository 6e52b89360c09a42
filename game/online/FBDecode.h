#pragma once
// Reader of the tagged binary record. decode() reads every entry into a key map at once; the
// typed getters then answer from the map, with a default for a missing key or another kind.
// Decoding never throws: bad data ends it with false (the error goes to the engine log) and the
// entries read before the error stay available.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/online/FBType.h"

// Read cursor over the bytes being decoded; nested readers share their parent's cursor.
class FBReader {
 public:
  // Nested records deeper than this are refused, so hostile data cannot exhaust the stack.
  static constexpr int MAX_NESTING = 64;

  explicit FBReader(std::span<const std::uint8_t> data) : data_(data), readerBudget_(data.size()) {}

  std::size_t remaining() const { return data_.size() - pos_; }
  bool atEnd() const { return pos_ >= data_.size(); }
  const std::string& error() const { return error_; }

  // Each read answers false at the end of the data or on a malformed value (see error()).
  bool readByte(std::uint8_t& out);
  // Most keys and values fit one or two bytes: those cases stay inline.
  bool readVarInt(std::uint32_t& out) {
    return ReadShortVar(data_.data(), data_.size(), pos_, out) || readVarIntSlow(out);
  }
  // A varint of one or two bytes at `pos` in the `size` bytes at `data`; false for any other.
  static bool ReadShortVar(const std::uint8_t* data, std::size_t size, std::size_t& pos, std::uint32_t& out) {
    if (pos < size && data[pos] < 0x80) {
      out = data[pos++];
      return true;
    }
    if (pos + 1 < size && data[pos + 1] < 0x80) {
      out = (data[pos] & 0x7Fu) | (static_cast<std::uint32_t>(data[pos + 1]) << 7);
      pos += 2;
      return true;
    }
    return false;
  }
  bool readVarLong(std::uint64_t& out);
  bool readFloat(float& out);
  bool readDouble(double& out);
  bool readStringUTF8(std::string& out);
  // Eight bytes, most significant first.
  bool readLong(std::int64_t& out);
  // Up to n bytes: fewer when the data ends first.
  std::span<const std::uint8_t> readAtMost(std::size_t n);

  bool fail(std::string_view message);

 private:
  friend class FBDecode;
  bool need(std::size_t n);
  bool readVarIntSlow(std::uint32_t& out);
  template <class T>
  bool readVarFast(T& out, int lastShift, std::string_view malformed);

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  std::string error_;
  int depth_ = 0;
  // Nested readers left to create: never more than there are bytes, so a short input cannot make
  // the decoder allocate without bound.
  std::size_t readerBudget_;
};

class FBDecode {
 public:
  // A binary value's place in the reader's own copy of the binaries.
  struct BinarySlice {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
  };
  // A decoded value that owns memory; the scalars live in the entry itself.
  using Heavy = std::variant<std::monostate, std::string, std::vector<std::int16_t>, std::vector<std::int32_t>,
                             std::vector<std::int64_t>, std::vector<float>, std::vector<double>,
                             std::vector<std::string>, std::vector<FBBytes>, std::unique_ptr<FBDecode>,
                             std::unique_ptr<std::vector<FBDecode>>>;

  FBDecode() = default;
  FBDecode(FBDecode&&) noexcept = default;
  FBDecode& operator=(FBDecode&&) noexcept = default;
  ~FBDecode();

  bool decode(std::span<const std::uint8_t> bytes);
  // Decodes from an open cursor until an end byte or the end of the data.
  bool decode(FBReader& cursor);

  bool containsKey(std::int32_t key) const { return indexOf(key) >= 0; }
  void Clear();
  std::size_t size() const { return map.size(); }

  bool getBoolean(std::int32_t key, bool defaultValue) const;
  std::int32_t getInt(std::int32_t key, std::int32_t defaultValue) const;
  // A 64-bit integer; a 32-bit one widened, a double truncated toward zero; else -1.
  std::int64_t getLong(std::int32_t key) const;
  // Unix seconds of a time entry (0 stays 0); -1 when the key holds no 64-bit integer or double.
  std::int64_t getUnixTime(std::int32_t key) const;
  float getFloat(std::int32_t key, float defaultValue) const;
  double getDouble(std::int32_t key) const;
  std::string getString(std::int32_t key, std::string_view defaultValue) const;
  // The bytes in this reader (valid while it lives and is not decoded into again); empty for a
  // missing or absent value.
  std::span<const std::uint8_t> getBinary(std::int32_t key) const;
  // Pointers into this reader (valid while it lives); nullptr for a missing or absent value.
  const FBDecode* getFBDecode(std::int32_t key) const;
  const std::vector<FBDecode>* getArrayFBDecode(std::int32_t key) const;
  const std::vector<std::int16_t>* getArrayShort(std::int32_t key) const;
  const std::vector<std::int32_t>* getArrayInt(std::int32_t key) const;
  const std::vector<float>* getArrayFloat(std::int32_t key) const;
  const std::vector<double>* getArrayDouble(std::int32_t key) const;
  const std::vector<std::string>* getArrayString(std::int32_t key) const;
  // Elements of length 0 come back empty (an absent element).
  const std::vector<FBBytes>* getArrayBinary(std::int32_t key) const;
  // 64-bit integers; an array of doubles is converted, each element truncated toward zero.
  std::optional<std::vector<std::int64_t>> getArrayLong(std::int32_t key) const;
  // target after target.decodeFrom(nested reader); nullptr (target untouched) when absent.
  template <class T>
  T* getFBEncodeable(std::int32_t key, T& target) const {
    const FBDecode* nested = getFBDecode(key);
    if (nested == nullptr) return nullptr;
    target.decodeFrom(*nested);
    return &target;
  }

  static constexpr std::int32_t decodeZigZag32(std::uint32_t z) {
    return static_cast<std::int32_t>((z >> 1) ^ (0u - (z & 1u)));
  }
  static constexpr std::int64_t decodeZigZag64(std::uint64_t z) {
    return static_cast<std::int64_t>((z >> 1) ^ (0ull - (z & 1ull)));
  }
  static constexpr std::int32_t Lsr(std::int32_t x, int n) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) >> n);
  }
  static constexpr std::int64_t Lsrl(std::int64_t x, int n) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) >> n);
  }

 private:
  // What an entry holds: a scalar in place, an absent value (empty binary, array of count 0), or
  // a place in `heavy`.
  enum class Kind : std::uint8_t { Absent, Boolean, Int, Long, Float, Double, Binary, Heavy };
  // Sixteen bytes and trivially destructible: a record is one flat array, cleared for nothing. The
  // value's bits sit in one integer (a binary: offset, then size in the high half), and entries
  // are constructed in place: one put together on the stack and copied whole would stall on the
  // store of its own parts.
  struct Entry {
    Entry(std::int32_t k, Kind c, std::uint64_t b) : key(k), kind(c), bits(b) {}
    std::int32_t key;
    Kind kind;
    std::uint64_t bits;
    std::int32_t asInt() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
    std::int64_t asLong() const { return static_cast<std::int64_t>(bits); }
    float asFloat() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }
    double asDouble() const { return std::bit_cast<double>(bits); }
  };

  bool decodeEntries(FBReader& r);
  // Stores the small integer entries from the cursor on, up to the first entry of another form.
  void readIntRun(FBReader& r);
  // Marks the key as stored; false when it cannot have been stored before.
  bool markKey(std::int32_t key);
  // Appends the entry, or replaces the earlier entry of its key where the tag allows.
  [[gnu::always_inline]] bool store(FBReader& r, std::uint8_t tag, std::int32_t key, Kind kind, std::uint64_t bits);
  bool storeHeavy(FBReader& r, std::uint8_t tag, std::int32_t key, Heavy&& value);
  [[gnu::noinline]] bool storeRepeat(FBReader& r, std::uint8_t tag, std::size_t index, std::int32_t key, Kind kind,
                                     std::uint64_t bits);
  const Entry* lookup(std::int32_t key) const;
  template <class T>
  const T* findHeavy(std::int32_t key) const;
  std::ptrdiff_t indexOf(std::int32_t key) const;
  // Indexes the entry just appended.
  void indexLast();
  void rebuildSlots(std::size_t slotCount);
  void growSlots();

  // Entries in decode order, with an open-addressing index once there are more than a few:
  // one allocation per record instead of one per entry.
  std::vector<Entry> map;
  // Bit (key mod 64) of every key stored: a clear bit shows a key new without a search.
  std::uint64_t keyBits = 0;
  std::vector<std::int32_t> slots;  // -1 = free; otherwise an index into map
  // Every binary value's bytes, one after the other: one allocation for a record's binaries.
  FBBytes binaries;
  // Texts, arrays and nested records, in decode order.
  std::vector<Heavy> heavy;
};
