/*
 * Decodes a tagged binary record into entries that are read back by integer key. An entry is a tag
 * byte, a variable-length key and a value; decodeEntries loops over them and calls itself for
 * nested records, all sharing one FBReader with its position, limits and first error. Small values
 * sit in the entry's own 64 bits, binaries are slices of one buffer, and texts, arrays and nested
 * records go to `heavy`, with the entry holding the index. Records above 16 entries also get a
 * hash index. The getters look an entry up, check its kind and fall back to a default or null.
 */
#include "game/online/FBDecode.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace {

// Truncation toward zero that saturates instead of overflowing (NaN gives 0).
std::int64_t TruncateToLong(double d) {
  if (std::isnan(d)) return 0;
  // The limit is 2^63, the first double above the largest 64-bit integer, which has no exact
  // double of its own. Casting a double outside the range is undefined, so both ends are cut off
  // before the cast.
  if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

// The sum is made on unsigned values, where wrapping is defined; a signed overflow would not be.
std::int64_t AddShift(std::int64_t s) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(s) +
                                   static_cast<std::uint64_t>(FBType::FBTYPE_SHIFT_TIME));
}

// Seven bits a byte, least significant group first; a byte after the one at `lastShift` that still
// continues makes the value malformed.
template <class T>
bool ReadVarBits(FBReader& r, T& out, int lastShift, std::string_view malformed) {
  // The bytes AC 02 give 44 from the first and 2 << 7 = 256 from the second, together 300. The
  // high bit of AC says that another byte follows.
  T result = 0;
  for (int shift = 0;; shift += 7) {
    std::uint8_t b = 0;
    if (!r.readByte(b)) return false;
    result |= static_cast<T>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
    if (shift == lastShift) return r.fail(malformed);
  }
  out = result;
  return true;
}

}  // namespace

// ---- FBReader ----

bool FBReader::fail(std::string_view message) {
  // The first message is kept, so a failure passed up through several callers still names its
  // origin. The result is false so that callers can return it directly.
  if (error_.empty()) error_ = message;
  return false;
}

bool FBReader::need(std::size_t n) {
  return n <= remaining() || fail("data ends inside a value");
}

bool FBReader::readByte(std::uint8_t& out) {
  if (!need(1)) return false;
  out = data_[pos_++];
  return true;
}

// With room for the longest form left, no byte needs its own bounds check.
template <class T>
bool FBReader::readVarFast(T& out, int lastShift, std::string_view malformed) {
  // Seven bits a byte means 5 bytes cover 32 bits and 10 cover 64. With fewer bytes left than
  // that, the checked loop takes over.
  constexpr std::size_t longest = sizeof(T) == 4 ? 5 : 10;
  if (remaining() < longest) return ReadVarBits(*this, out, lastShift, malformed);
  const std::uint8_t* p = data_.data() + pos_;
  const std::uint8_t* const start = p;
  T result = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t b = *p++;
    result |= static_cast<T>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) break;
    if (shift == lastShift) {
      // The position moves past the bytes read on failure too, as it does in the checked loop.
      pos_ += static_cast<std::size_t>(p - start);
      return fail(malformed);
    }
  }
  pos_ += static_cast<std::size_t>(p - start);
  out = result;
  return true;
}

// The shift passed on is that of the last byte allowed: 28 for the fifth byte here, 63 for the
// tenth in readVarLong.
bool FBReader::readVarIntSlow(std::uint32_t& out) { return readVarFast(out, 28, "Malformed VarInt"); }

bool FBReader::readVarLong(std::uint64_t& out) { return readVarFast(out, 63, "Malformed VarLong"); }

bool FBReader::readFloat(float& out) {
  if (!need(4)) return false;
  std::uint32_t bits = 0;
  // Least significant byte first: 00 00 80 3F becomes 0x3F800000, which is 1.0.
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(data_[pos_++]) << (8 * i);
  out = std::bit_cast<float>(bits);
  return true;
}

bool FBReader::readDouble(double& out) {
  if (!need(8)) return false;
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(data_[pos_++]) << (8 * i);
  out = std::bit_cast<double>(bits);
  return true;
}

bool FBReader::readLong(std::int64_t& out) {
  if (!need(8)) return false;
  std::uint64_t bits = 0;
  // Most significant byte first, the opposite of readFloat and readDouble.
  for (int i = 0; i < 8; ++i) bits = (bits << 8) | data_[pos_++];
  out = static_cast<std::int64_t>(bits);
  return true;
}

bool FBReader::readStringUTF8(std::string& out) {
  std::uint32_t raw = 0;
  if (!readVarInt(raw)) return false;
  // A length is read as unsigned but taken as signed, so anything above 2^31 - 1 turns negative
  // and is refused. Zero is valid and gives an empty text.
  const auto n = static_cast<std::int32_t>(raw);
  if (n < 0) return fail("text with an invalid length");
  if (static_cast<std::size_t>(n) > remaining()) return fail("text runs past the end of the data");
  out.assign(reinterpret_cast<const char*>(data_.data() + pos_), static_cast<std::size_t>(n));
  pos_ += static_cast<std::size_t>(n);
  return true;
}

// Cuts the length to what is left instead of failing. The span points into the reader's data and
// is usable only as long as that data lives.
std::span<const std::uint8_t> FBReader::readAtMost(std::size_t n) {
  const std::size_t take = n < remaining() ? n : remaining();
  const auto out = data_.subspan(pos_, take);
  pos_ += take;
  return out;
}

// ---- FBDecode ----

FBDecode::~FBDecode() = default;

namespace {

using Heavy = FBDecode::Heavy;

// Reads an element count; 0 or negative is an absent array (count stays 0). Counts the
// remaining data cannot hold (each element taking at least minBytes) are an error.
bool ReadCount(FBReader& r, std::size_t minBytes, std::size_t& count) {
  std::uint32_t raw = 0;
  if (!r.readVarInt(raw)) return false;
  const auto n = static_cast<std::int32_t>(raw);
  count = n < 1 ? 0 : static_cast<std::size_t>(n);
  // Checked before anything is reserved, so a huge count in a short input cannot cause a huge
  // allocation. Dividing avoids an overflowing product: with 20 bytes left and 8 per element, 2
  // elements pass and 3 fail.
  if (count > r.remaining() / minBytes) return r.fail("array count runs past the end of the data");
  return true;
}

// T must be one of the types Heavy can hold. `out` is assigned only after every element has been
// read, so on failure or a count of zero it stays empty.
template <class T, class ReadOne>
bool ReadArray(FBReader& r, std::size_t minBytes, Heavy& out, ReadOne readOne) {
  std::size_t n = 0;
  if (!ReadCount(r, minBytes, n)) return false;
  if (n == 0) return true;  // absent
  std::vector<T> items;
  items.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    T item{};
    if (!readOne(item)) return false;
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

bool ReadBytes(FBReader& r, FBBytes& out) {
  std::uint32_t raw = 0;
  if (!r.readVarInt(raw)) return false;
  const auto n = static_cast<std::int32_t>(raw);
  // An element without bytes becomes an empty one rather than being dropped, so the later elements
  // keep their positions.
  out.clear();
  if (n < 1) return true;
  // A length past the end keeps the bytes that are there.
  const auto bytes = r.readAtMost(static_cast<std::size_t>(n));
  out.assign(bytes.begin(), bytes.end());
  return true;
}

}  // namespace

// Adds to the entries already held; call Clear first to read an unrelated record.
bool FBDecode::decode(std::span<const std::uint8_t> bytes) {
  // Most entries take three bytes or more. A small record (the nested ones) reserves for all of
  // them, so it allocates once; a large one reserves for most, sparing memory it would not use.
  if (map.empty()) {
    const std::size_t n = bytes.size();
    // 30 bytes reserve 10 entries and 400 bytes reserve 100; the reservation stops at 65536
    // entries.
    map.reserve(n <= 96 ? (n + 2) / 3 : std::min<std::size_t>(n / 4, 1 << 16));
  }
  FBReader cursor(bytes);
  return decode(cursor);
}

// Nested records go through decodeEntries instead, so an error is logged once, here. An unknown
// tag leaves no message and is not logged. Entries read before a failure stay in the record.
bool FBDecode::decode(FBReader& cursor) {
  if (decodeEntries(cursor)) return true;
  if (!cursor.error().empty()) hm::LogError("FBDecode: " + cursor.error());
  return false;
}

// The cursor stays in a register here: through the reader, every entry would wait on the store
// of the position the last one left.
inline void FBDecode::readIntRun(FBReader& r) {
  const std::uint8_t* const data = r.data_.data();
  const std::size_t size = r.data_.size();
  std::size_t pos = r.pos_;
  while (pos < size && data[pos] == FBType::FBTYPE_UINT32) {
    std::size_t at = pos + 1;
    std::uint32_t key = 0;
    std::uint32_t value = 0;
    // `at` runs ahead while `pos` stays on the tag. If either part is not read here, the loop ends
    // and decodeEntries takes the same entry again from its start.
    if (!FBReader::ReadShortVar(data, size, at, key) || !FBReader::ReadShortVar(data, size, at, value)) break;
    // A repeated integer replaces the earlier one: storing one never fails.
    store(r, FBType::FBTYPE_UINT32, static_cast<std::int32_t>(key), Kind::Int, value);
    pos = at;
  }
  // The reader's own position is out of date until this line. store does not notice, as it uses
  // the reader only to report errors.
  r.pos_ = pos;
}

bool FBDecode::decodeEntries(FBReader& r) {
  while (!r.atEnd()) {
    if (r.data_[r.pos_] == FBType::FBTYPE_UINT32) {
      readIntRun(r);
      if (r.atEnd()) break;
    }
    const std::uint8_t tag = r.data_[r.pos_++];
    // The end tag has no key. It closes the outermost record as well, leaving the bytes after it
    // unread.
    if (tag == FBType::FBTYPE_OBJECT_END) return true;
    std::uint32_t rawKey = 0;
    if (!r.readVarInt(rawKey)) return false;
    const auto key = static_cast<std::int32_t>(rawKey);
    // Most entries are small non-negative integers: they skip the dispatch below.
    if (tag == FBType::FBTYPE_UINT32) [[likely]] {
      // Reached by integers that the run above left over.
      std::uint32_t v = 0;
      if (!r.readVarInt(v) || !store(r, tag, key, Kind::Int, v)) return false;
      continue;
    }
    if (tag > FBType::FBTYPE_ARRAY_OBJECT) return false;  // unknown kind: stop, silently

    // Scalars go straight into their entry; the other kinds are built in `value` first.
    switch (tag) {
      case FBType::FBTYPE_BOOLEAN_TRUE:
      case FBType::FBTYPE_BOOLEAN_FALSE:
        // The tag itself is the value; no byte follows the key.
        if (!store(r, tag, key, Kind::Boolean, tag == FBType::FBTYPE_BOOLEAN_TRUE ? 1u : 0u)) return false;
        continue;
      case FBType::FBTYPE_UINT32:
      case FBType::FBTYPE_SINT32: {
        std::uint32_t v = 0;
        if (!r.readVarInt(v)) return false;
        const std::int32_t i = tag == FBType::FBTYPE_UINT32 ? static_cast<std::int32_t>(v) : decodeZigZag32(v);
        // Going through the unsigned type leaves the upper half of the stored bits zero: -2 is
        // kept as 0xFFFFFFFE.
        if (!store(r, tag, key, Kind::Int, static_cast<std::uint32_t>(i))) return false;
        continue;
      }
      case FBType::FBTYPE_UINT64:
      case FBType::FBTYPE_SINT64: {
        std::uint64_t v = 0;
        if (!r.readVarLong(v)) return false;
        const std::int64_t l = tag == FBType::FBTYPE_UINT64 ? static_cast<std::int64_t>(v) : decodeZigZag64(v);
        if (!store(r, tag, key, Kind::Long, static_cast<std::uint64_t>(l))) return false;
        continue;
      }
      case FBType::FBTYPE_FLOAT: {
        float v = 0;
        if (!r.readFloat(v) || !store(r, tag, key, Kind::Float, std::bit_cast<std::uint32_t>(v))) return false;
        continue;
      }
      case FBType::FBTYPE_DOUBLE: {
        double v = 0;
        if (!r.readDouble(v) || !store(r, tag, key, Kind::Double, std::bit_cast<std::uint64_t>(v))) return false;
        continue;
      }
      case FBType::FBTYPE_BINARY: {
        std::uint32_t raw = 0;
        if (!r.readVarInt(raw)) return false;
        const auto n = static_cast<std::int32_t>(raw);
        if (n < 1) {
          // An empty binary keeps its key but has no value. As binaries may replace, it also wipes
          // out an earlier value under that key.
          if (!store(r, tag, key, Kind::Absent, 0)) return false;
          continue;
        }
        // A length past the end keeps the bytes that are there.
        const auto bytes = r.readAtMost(static_cast<std::size_t>(n));
        // The rest of the data bounds every binary still to come (nested readers, of which there
        // can be many, grow as they go).
        if (binaries.capacity() == 0 && r.depth_ == 0) binaries.reserve(bytes.size() + r.remaining());
        // The offset goes in the low half and the size in the high half: offset 10 with size 3 is
        // stored as 0x30000000A. An offset stays right when the buffer grows and moves, which a
        // pointer would not.
        const BinarySlice slice{static_cast<std::uint32_t>(binaries.size()), static_cast<std::uint32_t>(bytes.size())};
        binaries.insert(binaries.end(), bytes.begin(), bytes.end());
        if (!store(r, tag, key, Kind::Binary, slice.offset | (std::uint64_t{slice.size} << 32))) return false;
        continue;
      }
      default: break;
    }
    // If this is still empty after the switch, as with an array of count zero, storeHeavy records
    // the key as Absent.
    Heavy value;
    bool ok = true;
    switch (tag) {
      case FBType::FBTYPE_STRING_UTF8: {
        std::string v;
        ok = r.readStringUTF8(v);
        value = std::move(v);
        break;
      }
      // The number passed to ReadArray is the fewest bytes an element can take: 1 for
      // variable-length numbers and for anything led by a length, 4 for a float, 8 for a double.
      case FBType::FBTYPE_ARRAY_SHORT:
        ok = ReadArray<std::int16_t>(r, 1, value, [&r](std::int16_t& out) {
          std::uint32_t z = 0;
          if (!r.readVarInt(z)) return false;
          out = static_cast<std::int16_t>(static_cast<std::uint16_t>(decodeZigZag32(z)));
          return true;
        });
        break;
      case FBType::FBTYPE_ARRAY_INT:
        ok = ReadArray<std::int32_t>(r, 1, value, [&r](std::int32_t& out) {
          std::uint32_t z = 0;
          if (!r.readVarInt(z)) return false;
          out = decodeZigZag32(z);
          return true;
        });
        break;
      case FBType::FBTYPE_ARRAY_LONG:
        ok = ReadArray<std::int64_t>(r, 1, value, [&r](std::int64_t& out) {
          std::uint64_t z = 0;
          if (!r.readVarLong(z)) return false;
          out = decodeZigZag64(z);
          return true;
        });
        break;
      case FBType::FBTYPE_ARRAY_FLOAT:
        ok = ReadArray<float>(r, 4, value, [&r](float& out) { return r.readFloat(out); });
        break;
      case FBType::FBTYPE_ARRAY_DOUBLE:
        ok = ReadArray<double>(r, 8, value, [&r](double& out) { return r.readDouble(out); });
        break;
      case FBType::FBTYPE_ARRAY_STRING_UTF8:
        ok = ReadArray<std::string>(r, 1, value, [&r](std::string& out) { return r.readStringUTF8(out); });
        break;
      case FBType::FBTYPE_ARRAY_BINARY:
        ok = ReadArray<FBBytes>(r, 1, value, [&r](FBBytes& out) { return ReadBytes(r, out); });
        break;
      case FBType::FBTYPE_OBJECT_START: {
        // Two limits work together. The depth is given back after each record, so it bounds only
        // the recursion; the budget is never given back, so it bounds the number of nested records
        // over the whole input.
        if (r.depth_ >= FBReader::MAX_NESTING) return r.fail("records nested too deeply");
        if (r.readerBudget_ == 0) return r.fail("more nested records than the data can hold");
        --r.readerBudget_;
        auto nested = std::make_unique<FBDecode>();
        ++r.depth_;
        ok = nested->decodeEntries(r);
        --r.depth_;
        value = std::move(nested);
        break;
      }
      case FBType::FBTYPE_ARRAY_OBJECT: {
        std::size_t n = 0;
        if (!ReadCount(r, 1, n)) return false;
        if (n == 0) break;  // absent
        if (r.depth_ >= FBReader::MAX_NESTING) return r.fail("records nested too deeply");
        // The whole count is charged before the vector is made, because all n readers are created
        // at once.
        if (n > r.readerBudget_) return r.fail("more nested records than the data can hold");
        r.readerBudget_ -= n;
        auto items = std::make_unique<std::vector<FBDecode>>(n);
        ++r.depth_;
        // Elements past the end of the data stay empty readers.
        for (std::size_t i = 0; i < n && ok; ++i) ok = (*items)[i].decodeEntries(r);
        --r.depth_;
        value = std::move(items);
        break;
      }
      default: break;
    }
    // A value that failed part way is dropped here, not stored.
    if (!ok || !storeHeavy(r, tag, key, std::move(value))) return false;
  }
  // Data that ends between two entries closes the record just as an end tag does, for nested
  // records too.
  return true;
}

namespace {

constexpr std::size_t LINEAR_LIMIT = 16;  // records this small are searched without an index

// The mask must be a power of two minus one. With mask 31, key 1 lands in slot 17 and key 2 in
// slot 2; as the multiplier is odd, keys 0 to 31 each get a slot of their own.
std::size_t SlotOf(std::int32_t key, std::size_t mask) {
  return (static_cast<std::uint32_t>(key) * 2654435761u) & mask;
}

// Puts the entry index in the first free slot of its probe run.
void PlaceSlot(std::vector<std::int32_t>& slots, std::int32_t key, std::size_t index) {
  // Does not look for the key first, so it must not be in the table yet. The loop ends because at
  // least half of the slots are free.
  const std::size_t mask = slots.size() - 1;
  std::size_t s = SlotOf(key, mask);
  while (slots[s] >= 0) s = (s + 1) & mask;
  slots[s] = static_cast<std::int32_t>(index);
}

}  // namespace

void FBDecode::Clear() {
  // All five go together: entries hold positions in `binaries` and `heavy`, and `slots` holds
  // positions in `map`, so clearing just one would leave the others pointing at nothing.
  keyBits = 0;
  map.clear();
  slots.clear();
  binaries.clear();
  heavy.clear();
}

std::ptrdiff_t FBDecode::indexOf(std::int32_t key) const {
  if (slots.empty()) {
    for (std::size_t i = 0; i < map.size(); ++i) {
      if (map[i].key == key) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
  }
  const std::size_t mask = slots.size() - 1;
  for (std::size_t s = SlotOf(key, mask);; s = (s + 1) & mask) {
    const std::int32_t i = slots[s];
    // Entries are never taken out one by one, so a free slot proves that the key is absent.
    // Without free slots this loop would not end for an unknown key.
    if (i < 0) return -1;
    if (map[static_cast<std::size_t>(i)].key == key) return i;
  }
}

// slotCount must be a power of two and larger than the number of entries, since lookups mask with
// it and stop at a free slot.
void FBDecode::rebuildSlots(std::size_t slotCount) {
  slots.assign(slotCount, -1);
  for (std::size_t i = 0; i < map.size(); ++i) PlaceSlot(slots, map[i].key, i);
}

void FBDecode::growSlots() {
  // Doubles until at most half is filled. The 17th entry needs 34, so the first table has 64
  // slots; the 33rd entry needs 66 and brings it to 128.
  std::size_t n = slots.empty() ? 32 : slots.size();
  while (map.size() * 2 > n) n *= 2;
  rebuildSlots(n);
}

inline void FBDecode::indexLast() {
  // Call right after adding to `map`. Up to the limit `slots` stays empty, which is what tells
  // indexOf to search in order.
  if (map.size() <= LINEAR_LIMIT) return;
  if (map.size() * 2 > slots.size()) [[unlikely]] {
    growSlots();
    // The rebuild has already placed the new entry; placing it again would use up a second slot.
    return;
  }
  PlaceSlot(slots, map.back().key, map.size() - 1);
}

inline bool FBDecode::markKey(std::int32_t key) {
  // A 64-bit filter over the low six bits of the key. An unset bit proves the key is new and saves
  // the search; a set one only suggests a repeat, as keys 1 and 65 share a bit, so callers confirm
  // with indexOf.
  const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::uint32_t>(key) & 63);
  const bool seen = (keyBits & bit) != 0;
  keyBits |= bit;
  return seen;
}

// A new key, the case of nearly every entry, stays inline; a repeat goes out of line. The entry is
// built in place: one put together beside it and copied whole would wait on its own parts.
inline bool FBDecode::store(FBReader& r, std::uint8_t tag, std::int32_t key, Kind kind, std::uint64_t bits) {
  if (markKey(key)) {
    const std::ptrdiff_t existing = indexOf(key);
    if (existing >= 0) [[unlikely]] return storeRepeat(r, tag, static_cast<std::size_t>(existing), key, kind, bits);
  }
  map.emplace_back(key, kind, bits);
  indexLast();
  return true;
}

bool FBDecode::storeHeavy(FBReader& r, std::uint8_t tag, std::int32_t key, Heavy&& value) {
  // An absent value takes no place in `heavy`; only the key is recorded.
  if (std::holds_alternative<std::monostate>(value)) return store(r, tag, key, Kind::Absent, 0);
  if (markKey(key)) {
    const std::ptrdiff_t existing = indexOf(key);
    // No kind built here may replace an earlier value: only the failure is left to tell.
    if (existing >= 0) return storeRepeat(r, tag, static_cast<std::size_t>(existing), key, Kind::Absent, 0);
  }
  // The size before the push is the index the value is about to get, so the entry has to be added
  // first.
  map.emplace_back(key, Kind::Heavy, heavy.size());
  heavy.push_back(std::move(value));
  indexLast();
  return true;
}

bool FBDecode::storeRepeat(FBReader& r, std::uint8_t tag, std::size_t index, std::int32_t key, Kind kind,
                           std::uint64_t bits) {
  // Integers (tag 2) and binaries replace an earlier value; any other repeat is an error.
  if (tag == FBType::FBTYPE_UINT32 || tag == FBType::FBTYPE_BINARY) {
    Entry& old = map[index];
    // The place in `heavy` is emptied but kept, because removing it would shift the indexes held
    // by other entries. `slots` needs no change, as the key keeps its position in `map`.
    if (old.kind == Kind::Heavy) heavy[old.bits] = std::monostate{};  // its memory goes now
    old.kind = kind;
    old.bits = bits;
    return true;
  }
  return r.fail("repeated key " + std::to_string(key));
}

// The pointer goes into `map` and is good only until entries are added or cleared.
const FBDecode::Entry* FBDecode::lookup(std::int32_t key) const {
  const std::ptrdiff_t i = indexOf(key);
  return i < 0 ? nullptr : &map[static_cast<std::size_t>(i)];
}

// Null covers three cases alike: no such key, a value of a light kind, and a heavy value of
// another type.
template <class T>
const T* FBDecode::findHeavy(std::int32_t key) const {
  const Entry* e = lookup(key);
  return e == nullptr || e->kind != Kind::Heavy ? nullptr : std::get_if<T>(&heavy[e->bits]);
}

// No conversion takes place: an integer 1 under the key still gives the default.
bool FBDecode::getBoolean(std::int32_t key, bool defaultValue) const {
  const Entry* e = lookup(key);
  return e != nullptr && e->kind == Kind::Boolean ? (e->bits != 0) : defaultValue;
}

std::int32_t FBDecode::getInt(std::int32_t key, std::int32_t defaultValue) const {
  const Entry* e = lookup(key);
  return e != nullptr && e->kind == Kind::Int ? e->asInt() : defaultValue;
}

// Accepts integers and doubles as well, cutting doubles toward zero: 2.9 gives 2 and -2.9 gives
// -2. A stored -1 cannot be told from a missing key.
std::int64_t FBDecode::getLong(std::int32_t key) const {
  const Entry* e = lookup(key);
  if (e == nullptr) return -1;
  switch (e->kind) {
    case Kind::Long: return e->asLong();
    case Kind::Int: return e->asInt();
    case Kind::Double: return TruncateToLong(e->asDouble());
    default: return -1;
  }
}

std::int64_t FBDecode::getUnixTime(std::int32_t key) const {
  const Entry* e = lookup(key);
  if (e == nullptr) return -1;
  // Zero stays zero instead of being shifted, so it can still be recognised. Other values get
  // FBTYPE_SHIFT_TIME added; a 32-bit integer is not accepted and gives -1.
  if (e->kind == Kind::Long) return e->asLong() == 0 ? 0 : AddShift(e->asLong());
  if (e->kind == Kind::Double) {
    const double d = e->asDouble();
    return d == 0 ? 0 : TruncateToLong(d + static_cast<double>(FBType::FBTYPE_SHIFT_TIME));
  }
  return -1;
}

float FBDecode::getFloat(std::int32_t key, float defaultValue) const {
  const Entry* e = lookup(key);
  return e != nullptr && e->kind == Kind::Float ? e->asFloat() : defaultValue;
}

double FBDecode::getDouble(std::int32_t key) const {
  const Entry* e = lookup(key);
  return e != nullptr && e->kind == Kind::Double ? e->asDouble() : -1.0;
}

// Returns a copy, so the result outlives the record.
std::string FBDecode::getString(std::int32_t key, std::string_view defaultValue) const {
  const std::string* v = findHeavy<std::string>(key);
  return v != nullptr ? *v : std::string(defaultValue);
}

std::span<const std::uint8_t> FBDecode::getBinary(std::int32_t key) const {
  const Entry* e = lookup(key);
  if (e == nullptr || e->kind != Kind::Binary) return {};
  // Undoes the packing done in decodeEntries: 0x30000000A becomes offset 10, size 3. The view
  // points into `binaries`, so clearing the record or decoding more into it can invalidate it.
  return std::span<const std::uint8_t>(binaries).subspan(static_cast<std::uint32_t>(e->bits), e->bits >> 32);
}

// The nested record stays owned by this one; the pointer must not outlive it.
const FBDecode* FBDecode::getFBDecode(std::int32_t key) const {
  const auto* v = findHeavy<std::unique_ptr<FBDecode>>(key);
  return v != nullptr ? v->get() : nullptr;
}

// An array sent with count zero was stored as absent, so it gives null and not an empty vector.
// The same holds for the array getters below.
const std::vector<FBDecode>* FBDecode::getArrayFBDecode(std::int32_t key) const {
  const auto* v = findHeavy<std::unique_ptr<std::vector<FBDecode>>>(key);
  return v != nullptr ? v->get() : nullptr;
}

// The element type must match what was sent: an array of 32-bit integers gives null here.
const std::vector<std::int16_t>* FBDecode::getArrayShort(std::int32_t key) const {
  return findHeavy<std::vector<std::int16_t>>(key);
}

const std::vector<std::int32_t>* FBDecode::getArrayInt(std::int32_t key) const {
  return findHeavy<std::vector<std::int32_t>>(key);
}

const std::vector<float>* FBDecode::getArrayFloat(std::int32_t key) const {
  return findHeavy<std::vector<float>>(key);
}

const std::vector<double>* FBDecode::getArrayDouble(std::int32_t key) const {
  return findHeavy<std::vector<double>>(key);
}

const std::vector<std::string>* FBDecode::getArrayString(std::int32_t key) const {
  return findHeavy<std::vector<std::string>>(key);
}

const std::vector<FBBytes>* FBDecode::getArrayBinary(std::int32_t key) const {
  return findHeavy<std::vector<FBBytes>>(key);
}

// Returned by value because an array of doubles has to be converted, each element cut toward zero
// as in getLong. Other element types, and a missing key, give nullopt.
std::optional<std::vector<std::int64_t>> FBDecode::getArrayLong(std::int32_t key) const {
  if (const auto* v = findHeavy<std::vector<std::int64_t>>(key)) return *v;
  if (const auto* v = findHeavy<std::vector<double>>(key)) {
    std::vector<std::int64_t> out;
    out.reserve(v->size());
    for (const double d : *v) out.push_back(TruncateToLong(d));
    return out;
  }
  return std::nullopt;
}
