// The tagged binary record: exact bytes of the writer, round trips through the reader, and the
// reader's answers to malformed data.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/FBEncodeable.h"
#include "support/LogCapture.h"

namespace {

// Spaces are skipped and the digits are read in pairs, so "02 AC" gives the bytes 2 and 172. Each
// byte must be written with two digits, or the pairs after it shift.
FBBytes Hex(const std::string& hex) {
  FBBytes out;
  for (std::size_t i = 0; i < hex.size();) {
    if (hex[i] == ' ') { ++i; continue; }
    out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

// A span has no equality operator, so its bytes are copied into a vector that can be compared.
FBBytes ToBytes(std::span<const std::uint8_t> bytes) { return FBBytes(bytes.begin(), bytes.end()); }

// Gives the same form as the tables use, capitals with one space between bytes, so that results
// compare as plain text.
std::string ToHex(const FBBytes& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (std::uint8_t b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

struct EncodeCase {
  const char* name;
  std::function<void(FBEncode&)> write;
  const char* bytes;
};

TEST(FBEncodeTest, WritesExactBytes) {
  // The nested writers are captured by reference in the table below, so they must stay alive until
  // the loop has run.
  FBEncode nestedInt;
  nestedInt.addInt(1, 5);
  FBEncode nestedTrue;
  nestedTrue.addBoolean(0, true);
  // The second record is empty, which shows that it still takes an end byte: the array is written
  // as tag 13, key 3, count 2, then "00 00 12" and "12".
  const std::vector<FBEncode> objects{nestedTrue, FBEncode()};

  // An entry is a tag, a key and a value. Keys and whole numbers are written seven bits to a byte,
  // lowest first, with the high bit set on each byte but the last. A boolean has no value byte, as
  // its tag already says true (00) or false (01). Negative numbers have a tag of their own and are
  // zigzag coded, so -1 is stored as 1 and the smallest int as FF FF FF FF 0F.
  const std::vector<EncodeCase> cases = {
      {"example record", [](FBEncode& w) {
         // 300 is 2 * 128 + 44: the low part 44 (2C) gets the high bit and becomes AC, then 02
         // follows. -2 goes under tag 03 as 3, by 2 * 2 - 1.
         w.addString(1, "abc"); w.addInt(2, 300); w.addInt(3, -2); w.addBoolean(4, true);
       }, "08 01 03 61 62 63 02 02 AC 02 03 03 03 00 04"},
      {"int zero", [](FBEncode& w) { w.addInt(5, 0); }, "02 05 00"},
      {"ints at the edges of one- and two-byte forms", [](FBEncode& w) {
         // 127 still fits one byte (7F), 128 needs two (80 01), 16383 is the last with two (FF 7F)
         // and 16384 needs three. Keys grow in the same way, as key 128 shows.
         w.addInt(127, 127); w.addInt(1, 128); w.addInt(2, 16383); w.addInt(3, 16384); w.addInt(128, 1);
       }, "02 7F 7F 02 01 80 01 02 02 FF 7F 02 03 80 80 01 02 80 01 01"},
      {"int -1 zigzag", [](FBEncode& w) { w.addInt(5, -1); }, "03 05 01"},
      {"int max", [](FBEncode& w) { w.addInt(5, 2147483647); }, "02 05 FF FF FF FF 07"},
      {"int min", [](FBEncode& w) { w.addInt(5, std::numeric_limits<std::int32_t>::min()); },
       "03 05 FF FF FF FF 0F"},
      {"false, key 128", [](FBEncode& w) { w.addBoolean(128, false); }, "01 80 01"},
      {"negative key", [](FBEncode& w) { w.addInt(-1, 1); }, "02 FF FF FF FF 0F 01"},
      {"long 2^32", [](FBEncode& w) { w.addLong(1, 1LL << 32); }, "04 01 80 80 80 80 10"},
      {"long -1", [](FBEncode& w) { w.addLong(1, -1); }, "05 01 01"},
      {"long min", [](FBEncode& w) { w.addLong(1, std::numeric_limits<std::int64_t>::min()); },
       "05 01 FF FF FF FF FF FF FF FF FF 01"},
      {"float little-endian", [](FBEncode& w) { w.addFloat(1, 1.0f); }, "06 01 00 00 80 3F"},
      {"double little-endian", [](FBEncode& w) { w.addDouble(1, -2.0); }, "07 01 00 00 00 00 00 00 00 C0"},
      {"empty text", [](FBEncode& w) { w.addString(1, ""); }, "08 01 00"},
      {"empty binary", [](FBEncode& w) { w.addBinary(2, {}); }, "09 02 00"},
      {"binary", [](FBEncode& w) { const FBBytes b{0xAB}; w.addBinary(2, b); }, "09 02 01 AB"},
      {"binary written in place", [](FBEncode& w) { w.addBinaryWith(2, [](FBEncode& r) { r.addInt(1, 5); }); },
       "09 02 03 02 01 05"},
      {"empty binary written in place", [](FBEncode& w) { w.addBinaryWith(2, [](FBEncode&) {}); }, "09 02 00"},
      {"shorts sign-extended", [](FBEncode& w) {
         // Array elements have no tag to carry their sign, so positive ones are zigzag coded too:
         // 2 becomes 4, and 64 becomes 128, or 80 01. Shorts are widened with their sign first, so
         // -1 gives 1 and not the code for 65535, and -32768 gives 65535, or FF FF 03.
         const std::vector<std::int16_t> v{-1, 2, -32768}; w.addArrayShort(1, v);
       }, "0A 01 03 01 04 FF FF 03"},
      {"empty int array", [](FBEncode& w) { w.addArrayInt(1, {}); }, "0B 01 00"},
      {"ints zigzag", [](FBEncode& w) { const std::vector<std::int32_t> v{-2, 64}; w.addArrayInt(1, v); },
       "0B 01 02 03 80 01"},
      {"longs zigzag", [](FBEncode& w) { const std::vector<std::int64_t> v{-1}; w.addArrayLong(1, v); },
       "0C 01 01 01"},
      {"floats", [](FBEncode& w) { const std::vector<float> v{0.5f}; w.addArrayFloat(1, v); },
       "0D 01 01 00 00 00 3F"},
      {"doubles", [](FBEncode& w) { const std::vector<double> v{1.0}; w.addArrayDouble(1, v); },
       "0E 01 01 00 00 00 00 00 00 F0 3F"},
      {"texts", [](FBEncode& w) { const std::vector<std::string> v{"a", ""}; w.addArrayString(1, v); },
       "0F 01 02 01 61 00"},
      {"binaries", [](FBEncode& w) { const std::vector<FBBytes> v{{1}, {}}; w.addArrayBinary(1, v); },
       "10 01 02 01 01 00"},
      {"nested writer", [&](FBEncode& w) { w.addFBEncode(7, nestedInt); }, "11 07 02 01 05 12"},
      {"object array", [&](FBEncode& w) { w.addArrayFBEncode(3, objects); }, "13 03 02 00 00 12 12"},
      {"unix time after shift", [](FBEncode& w) { w.addUnixTime(1, FBType::FBTYPE_SHIFT_TIME + 1); }, "04 01 01"},
      {"unix time zero", [](FBEncode& w) { w.addUnixTime(1, 0); }, "04 01 00"},
      {"unix time before shift", [](FBEncode& w) { w.addUnixTime(1, FBType::FBTYPE_SHIFT_TIME - 1); }, "05 01 01"},
  };
  for (const auto& c : cases) {
    FBEncode w;
    c.write(w);
    EXPECT_EQ(ToHex(w.toByteArray()), c.bytes) << c.name;
  }
}

// Past 127 bytes the length takes more bytes than the one kept for it; nesting and growth from a
// one-byte buffer must still give what a separate writer gives.
TEST(FBEncodeTest, BinaryWrittenInPlaceMatchesASeparateWriter) {
  // One entry takes 11 bytes while its key is below 128: tag, key and nine bytes for the long.
  const auto fillRecord = [](FBEncode& r, int entries) {
    for (int i = 0; i < entries; ++i) r.addLong(i, 638000000000000000LL + i);
  };
  // The sizes are picked by length: 1 entry is 11 bytes and fits a one-byte length, 12 entries are
  // 132 bytes and need two, and 2000 entries pass 16384 bytes and need three. With 0 entries the
  // length itself must still be written.
  for (const int entries : {0, 1, 12, 13, 2000}) {
    FBEncode inner;
    fillRecord(inner, entries);
    FBEncode outer;
    outer.addBinary(3, inner.getByteArrayMemoryStream());
    FBEncode expected;
    expected.addInt(1, 7);
    expected.addBinary(2, outer.getByteArrayMemoryStream());

    FBEncode inPlace(1);
    inPlace.addInt(1, 7);
    // Here the outer binary is opened first and its length is known only after the inner one has
    // ended, while the expected record was built from the inside out. If closing the inner one
    // moves its bytes, the outer length must take that into account.
    inPlace.addBinaryWith(2, [&](FBEncode& o) { o.addBinaryWith(3, [&](FBEncode& r) { fillRecord(r, entries); }); });
    EXPECT_EQ(inPlace.toByteArray(), expected.toByteArray()) << entries << " entries";
  }
}

// Large records are copied in pieces: sizes around a piece's edge must come out whole.
TEST(FBEncodeTest, LargeRecordsCopyWhole) {
  // Three bytes of header below 16384 bytes: records of 1023 to 1025 and 2047 to 2049 bytes.
  for (const std::size_t size : {1020u, 1021u, 1022u, 2044u, 2045u, 2046u, 40000u}) {
    FBBytes payload(size);
    // Neighbouring bytes differ (1, 8, 15 and so on), so a byte that is lost or doubled at an edge
    // shows in the comparison. One repeated value would hide it.
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(i * 7 + 1);
    FBEncode w(1);
    w.addBinary(1, payload);
    // The bytes as they lie in the writer are the measure for both copying ways below, toByteArray
    // and addFBEncode.
    const FBBytes inPlace = ToBytes(w.getByteArrayMemoryStream());
    EXPECT_EQ(w.toByteArray(), inPlace) << size;
    FBEncode outer(1);
    outer.addFBEncode(2, w);
    const FBBytes embedded = outer.toByteArray();
    // Embedding adds three bytes: tag and key in front, the end byte behind. The record therefore
    // starts at offset 2. The size must be right before the comparison, which would otherwise read
    // past the end.
    ASSERT_EQ(embedded.size(), inPlace.size() + 3) << size;
    EXPECT_TRUE(std::equal(inPlace.begin(), inPlace.end(), embedded.begin() + 2)) << size;
  }
}

TEST(FBEncodeTest, WriterStaysUsableAndCanEmbedItself) {
  FBEncode w;
  w.addInt(1, 5);
  EXPECT_EQ(ToHex(w.toByteArray()), "02 01 05");
  // Source and target are the same buffer here, and it grows during the call. The embedded copy
  // has to be the three bytes from before the call, without the new tag and key: 11 02, then 02 01
  // 05, then 12.
  w.addFBEncode(2, w);
  EXPECT_EQ(ToHex(w.toByteArray()), "02 01 05 11 02 02 01 05 12");
}

// The getter defaults, -1 and "?", differ from the members' initial values, so an entry missing
// from the data can be told from one written with 0 or an empty text.
struct Pair : FBEncodeable {
  std::int32_t a = 0;
  std::string b;
  void encodeTo(FBEncode& w) const override { w.addInt(0, a); w.addString(1, b); }
  void decodeFrom(const FBDecode& r) override { a = r.getInt(0, -1); b = r.getString(1, "?"); }
};

TEST(FBCodecTest, EveryValueKindRoundTrips) {
  const std::vector<std::int16_t> shorts{-32768, 0, 32767};
  const std::vector<std::int32_t> ints{std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 2147483647};
  const std::vector<std::int64_t> longs{std::numeric_limits<std::int64_t>::min(), -1, 0,
                                        std::numeric_limits<std::int64_t>::max()};
  // -0.0f equals 0.0f in a comparison, so this array is checked below by its size, the sign bit
  // and the infinity.
  const std::vector<float> floats{-0.0f, 1.5f, std::numeric_limits<float>::infinity()};
  const std::vector<double> doubles{1e300, -3.25};
  const std::vector<std::string> texts{"", "zombie", "\xC3\xA9t\xC3\xA9"};
  const std::vector<FBBytes> binaries{{1, 2}, {}, {0}};
  Pair p1; p1.a = 7; p1.b = "x";
  // b stays empty and is still written, so it must come back as "" and not as the getter's "?".
  Pair p2; p2.a = -7;
  const std::vector<Pair> pairs{p1, p2};

  FBEncode w(1);  // grows past a tiny initial capacity
  w.addBoolean(1, true);
  w.addBoolean(2, false);
  w.addInt(3, -123456);
  w.addLong(4, -(1LL << 40));
  w.addFloat(5, 3.14159f);
  w.addDouble(6, 2.718281828459045);
  w.addString(7, "text");
  const FBBytes blob{0, 255, 7};
  w.addBinary(8, blob);
  w.addArrayShort(9, shorts);
  w.addArrayInt(10, ints);
  w.addArrayLong(11, longs);
  w.addArrayFloat(12, floats);
  w.addArrayDouble(13, doubles);
  w.addArrayString(14, texts);
  w.addArrayBinary(15, binaries);
  w.addFBEncodeable(16, p1);
  w.addArrayFBEncodeable(17, pairs);
  w.addUnixTime(18, 1700000000);
  // A negative key is allowed. This entry and the text after it also show that the reader leaves
  // the nested objects at the right byte.
  w.addInt(-5, 9);
  w.addString(19, "after the objects");

  FBDecode r;
  ASSERT_TRUE(r.decode(w.toByteArray()));
  EXPECT_TRUE(r.getBoolean(1, false));
  EXPECT_FALSE(r.getBoolean(2, true));
  EXPECT_EQ(r.getInt(3, 0), -123456);
  EXPECT_EQ(r.getLong(4), -(1LL << 40));
  EXPECT_EQ(r.getFloat(5, 0), 3.14159f);
  EXPECT_EQ(r.getDouble(6), 2.718281828459045);
  EXPECT_EQ(r.getString(7, ""), "text");
  EXPECT_EQ(ToBytes(r.getBinary(8)), blob);
  EXPECT_EQ(*r.getArrayShort(9), shorts);
  EXPECT_EQ(*r.getArrayInt(10), ints);
  EXPECT_EQ(*r.getArrayLong(11), longs);
  ASSERT_EQ(r.getArrayFloat(12)->size(), 3u);
  EXPECT_TRUE(std::signbit((*r.getArrayFloat(12))[0]));
  EXPECT_EQ((*r.getArrayFloat(12))[2], std::numeric_limits<float>::infinity());
  EXPECT_EQ(*r.getArrayDouble(13), doubles);
  EXPECT_EQ(*r.getArrayString(14), texts);
  EXPECT_EQ(*r.getArrayBinary(15), binaries);
  Pair back;
  // On success the getter returns the address of the object passed in, so the result can serve as
  // a null check.
  ASSERT_EQ(r.getFBEncodeable(16, back), &back);
  EXPECT_EQ(back.a, 7);
  EXPECT_EQ(back.b, "x");
  // An array of encodeable objects is the same on the wire as an array of records, so it can be
  // read without knowing the Pair type.
  const auto* list = r.getArrayFBDecode(17);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1].getInt(0, 0), -7);
  EXPECT_EQ((*list)[1].getString(1, "?"), "");
  EXPECT_EQ(r.getUnixTime(18), 1700000000);
  EXPECT_EQ(r.getInt(-5, 0), 9);
  EXPECT_EQ(r.getString(19, ""), "after the objects");
}

TEST(FBCodecTest, EmptyValuesReadBackAsAbsent) {
  FBEncode w;
  w.addBinary(1, {});
  w.addArrayInt(2, {});
  w.addArrayFBEncode(3, {});
  w.addString(4, "");
  FBDecode r;
  ASSERT_TRUE(r.decode(w.toByteArray()));
  EXPECT_TRUE(r.getBinary(1).empty());
  // A zero count gives null, the same answer as for a missing key or another kind, so callers have
  // one check to make. To tell an empty value from a missing one they need containsKey.
  EXPECT_EQ(r.getArrayInt(2), nullptr);
  EXPECT_EQ(r.getArrayFBDecode(3), nullptr);
  EXPECT_TRUE(r.containsKey(1));
  // An absent text was written as the empty text: it is not the getter's default.
  EXPECT_EQ(r.getString(4, "default"), "");
}

TEST(FBCodecTest, GettersCheckTheKindAndWidenOnlyWhereAllowed) {
  FBEncode w;
  w.addLong(1, 5);
  w.addInt(2, -7);
  w.addDouble(3, -2.9);
  w.addString(4, "5");
  // Far above the largest 64-bit integer, about 9.2e18, so a plain cast would be undefined; the
  // reader has to limit the value itself.
  w.addDouble(5, 1e30);
  w.addDouble(6, std::nan(""));
  const std::vector<double> ds{1.9, -1.9};
  w.addArrayDouble(7, ds);
  w.addDouble(8, 100.5);
  FBDecode r;
  ASSERT_TRUE(r.decode(w.toByteArray()));

  EXPECT_EQ(r.getInt(1, 42), 42);             // a long is not an int
  EXPECT_EQ(r.getLong(2), -7);                // an int widens
  EXPECT_EQ(r.getLong(3), -2);                // a double truncates toward zero
  EXPECT_EQ(r.getLong(4), -1);                // a text does not convert
  EXPECT_EQ(r.getLong(99), -1);
  EXPECT_EQ(r.getLong(5), std::numeric_limits<std::int64_t>::max());  // saturates
  EXPECT_EQ(r.getLong(6), 0);                 // NaN
  EXPECT_EQ(r.getUnixTime(2), -1);            // an int is no time
  // The double is cut to 100 and then the shift is added, as stored times count from the shift.
  EXPECT_EQ(r.getUnixTime(8), FBType::FBTYPE_SHIFT_TIME + 100);
  EXPECT_EQ(r.getDouble(1), -1.0);
  EXPECT_EQ(r.getFloat(3, 0.25f), 0.25f);
  EXPECT_EQ(r.getString(2, "d"), "d");
  // The element rules match those for single values: doubles don't turn into ints, but they do
  // turn into longs by cutting the fraction, so 1.9 and -1.9 give 1 and -1.
  EXPECT_EQ(r.getArrayInt(7), nullptr);
  EXPECT_EQ(*r.getArrayLong(7), (std::vector<std::int64_t>{1, -1}));
  EXPECT_EQ(r.getFBDecode(1), nullptr);
}

TEST(FBCodecTest, UnixTimeRoundTripsAroundTheShift) {
  const std::int64_t shift = FBType::FBTYPE_SHIFT_TIME;
  // A time is stored as its distance from the shift, with 0 kept for "no time". The shift itself
  // has distance 0 and so reads back as 0, as do 0 and -5. Times before the shift have a negative
  // distance and survive: shift - 1 is stored as -1, which is not confused with the -1 returned
  // for a missing time.
  const struct { std::int64_t written, read; } cases[] = {
      {shift + 1, shift + 1}, {4102444800, 4102444800}, {shift, 0}, {0, 0}, {-5, 0}, {1, 1}, {shift - 1, shift - 1},
  };
  for (const auto& c : cases) {
    FBEncode w;
    w.addUnixTime(1, c.written);
    FBDecode r;
    ASSERT_TRUE(r.decode(w.toByteArray()));
    EXPECT_EQ(r.getUnixTime(1), c.read) << c.written;
  }
}

struct DecodeCase {
  const char* name;
  const char* bytes;
  bool ok;
  // Counted after a failure too: the entries read whole before the bad one stay in the record.
  std::size_t entries;
  const char* logged;  // nullptr: nothing logged
};

TEST(FBDecodeTest, MalformedInputTable) {
  // The loop runs to MAX_NESTING inclusive, so it opens one record more than the limit. The table
  // keeps only a pointer to this text, so the string has to outlive it.
  std::string deep;
  for (int i = 0; i <= FBReader::MAX_NESTING; ++i) deep += "11 00 ";
  // Lengths are treated by kind. A text past the end fails, while a binary is cut to the bytes
  // that are there. A count is checked against what is left before elements are read: five ints
  // can't fit in one byte, nor two floats in four. On a repeated key, a non-negative integer or a
  // binary replaces the old value, but a negative integer or a boolean fails. A nested record may
  // end with the data instead of its end byte, but a bad entry inside it fails the outer record as
  // well.
  const std::vector<DecodeCase> cases = {
      {"empty data", "", true, 0, nullptr},
      {"end byte at the top ends the record", "02 01 05 12 02 02 06", true, 1, nullptr},
      {"unknown tag after its key", "14 01", false, 0, nullptr},
      {"unknown tag keeps earlier entries", "02 01 05 FF 07", false, 1, nullptr},
      {"five-byte key with the high bit set", "02 80 80 80 80 80 01 05", false, 0, "Malformed VarInt"},
      {"key cut short", "02 80", false, 0, "data ends inside a value"},
      {"eleven-byte long", "04 01 FF FF FF FF FF FF FF FF FF 81 01", false, 0, "Malformed VarLong"},
      {"ten-byte long", "04 01 FF FF FF FF FF FF FF FF FF 01", true, 1, nullptr},
      {"text past the end", "08 01 05 61 62", false, 0, "text runs past the end"},
      {"text of negative length", "08 01 FF FF FF FF 0F", false, 0, "invalid length"},
      {"float cut short", "06 01 00 00", false, 0, "data ends inside a value"},
      {"value missing", "02 01", false, 0, "data ends inside a value"},
      {"two-byte value cut short after a whole entry", "02 01 05 02 02 80", false, 1, "data ends inside a value"},
      {"three-byte value among short ones", "02 01 05 02 02 80 80 01 02 03 7F", true, 3, nullptr},
      {"binary past the end keeps its bytes", "09 01 05 AA BB", true, 1, nullptr},
      {"negative binary length is absent", "09 01 FF FF FF FF 0F", true, 1, nullptr},
      {"last binary element past the end", "10 01 01 05 AA", true, 1, nullptr},
      {"binary element after a short one", "10 01 02 05 AA", false, 0, "data ends inside a value"},
      {"int array count past the end", "0B 01 05 02", false, 0, "array count"},
      {"huge int array count", "0B 01 FF FF FF FF 07", false, 0, "array count"},
      {"float array count past the end", "0D 01 02 00 00 80 3F", false, 0, "array count"},
      {"text array element past the end", "0F 01 01 03 61", false, 0, "text runs past the end"},
      {"repeated integer replaces", "02 01 05 02 01 06", true, 1, nullptr},
      {"integer replaces a text", "08 01 01 61 02 01 07", true, 1, nullptr},
      {"binary replaces an integer", "02 01 05 09 01 01 AA", true, 1, nullptr},
      {"negative integer may not repeat", "02 01 05 03 01 03", false, 1, "repeated key 1"},
      {"boolean may not repeat", "00 01 00 01", false, 1, "repeated key 1"},
      {"nested record without its end byte", "11 01 02 01 05", true, 1, nullptr},
      {"bad entry inside a nested record", "02 00 01 11 01 14 00 12", false, 1, nullptr},
      {"object array elements past the end stay empty", "13 01 02 02 01 05", true, 1, nullptr},
      {"object array count past the end", "13 01 05 12", false, 0, "array count"},
      {"records nested too deeply", deep.c_str(), false, 0, "nested too deeply"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so that the error count covers this case alone.
    hm::test::LogCapture log;
    FBDecode r;
    EXPECT_EQ(r.decode(Hex(c.bytes)), c.ok) << c.name;
    EXPECT_EQ(r.size(), c.entries) << c.name;
    if (c.logged != nullptr) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    } else {
      // Covers failing cases too: an unknown tag makes decode return false but logs no error.
      EXPECT_EQ(log.Errors(), 0) << c.name;
    }
  }
}

// Keys 64 apart share the reader's quick check for a new key; small and indexed records alike
// must keep every one of them apart and still find a repeat among them.
TEST(FBDecodeTest, KeysSharingTheQuickCheckStayApart) {
  for (const int entries : {2, 16, 17, 100}) {
    FBEncode w;
    // Keys run 0, 64, 128 and so on; from the third entry they take two bytes, so both key lengths
    // are read in one record.
    for (int i = 0; i < entries; ++i) w.addInt(i * 64, i);
    FBDecode r;
    ASSERT_TRUE(r.decode(w.toByteArray())) << entries;
    ASSERT_EQ(r.size(), static_cast<std::size_t>(entries)) << entries;
    for (int i = 0; i < entries; ++i) EXPECT_EQ(r.getInt(i * 64, -1), i) << entries;

    const int last = (entries - 1) * 64;
    // A copy of the writer, so that w itself stays without repeats for the last part of the test.
    FBEncode replaced = w;
    // 70000 takes three bytes, so replacing must also work where the new value is longer than the
    // short forms used so far.
    replaced.addInt(last, 70000);  // a value past the two-byte form
    replaced.addInt(0, 5);
    FBDecode rr;
    EXPECT_TRUE(rr.decode(replaced.toByteArray())) << entries;
    // Both repeats took the place of old entries, the last and the first, and none was added.
    EXPECT_EQ(rr.size(), static_cast<std::size_t>(entries)) << entries;
    EXPECT_EQ(rr.getInt(last, -1), 70000) << entries;
    EXPECT_EQ(rr.getInt(0, -1), 5) << entries;

    hm::test::LogCapture log;
    FBEncode repeated = w;
    // A text is not among the kinds that replace, so the repeat has to be found and refused. With
    // 100 entries the key named in the log is 99 * 64 = 6336.
    repeated.addString(last, "x");
    FBDecode rs;
    EXPECT_FALSE(rs.decode(repeated.toByteArray())) << entries;
    EXPECT_TRUE(log.Contains("repeated key " + std::to_string(last))) << entries;
  }
}

TEST(FBDecodeTest, DecodedValuesOfTheEdgeRules) {
  FBDecode r;
  EXPECT_TRUE(r.decode(Hex("08 01 01 61 02 01 07")));
  EXPECT_EQ(r.getInt(1, 0), 7);

  // Texts replaced by an absent binary and by an integer answer as their new kind only; a text
  // after them keeps its own value.
  FBDecode replaced;
  // In order: text "a" at 1, text "b" at 2, an empty binary at 1, the integer 7 at 2, text "c" at
  // 3. If a replaced text left something behind, key 1 or 2 would still answer with it, or key 3
  // would give the wrong text.
  EXPECT_TRUE(replaced.decode(Hex("08 01 01 61 08 02 01 62 09 01 00 02 02 07 08 03 01 63")));
  EXPECT_EQ(replaced.getString(1, "none"), "none");
  EXPECT_TRUE(replaced.getBinary(1).empty());
  EXPECT_EQ(replaced.getString(2, "none"), "none");
  EXPECT_EQ(replaced.getInt(2, 0), 7);
  EXPECT_EQ(replaced.getString(3, ""), "c");

  FBDecode kept;
  // The second entry is -2 under the same key. It is refused, and the 5 read before it stays.
  EXPECT_FALSE(kept.decode(Hex("02 01 05 03 01 03")));
  EXPECT_EQ(kept.getInt(1, 0), 5);

  FBDecode cut;
  EXPECT_TRUE(cut.decode(Hex("09 01 05 AA BB")));
  // The binary claims five bytes and only two are there; it comes back with those two, not filled
  // up.
  EXPECT_EQ(ToBytes(cut.getBinary(1)), (FBBytes{0xAA, 0xBB}));

  FBDecode negKey;
  // The five key bytes hold 32 set bits, which as a signed int is -1.
  EXPECT_TRUE(negKey.decode(Hex("02 FF FF FF FF 0F 01")));
  EXPECT_EQ(negKey.getInt(-1, 0), 1);

  FBDecode objects;
  // The first record has no end byte and takes the rest of the data. The second finds nothing left
  // and comes back empty, so the list still has the two elements it announced.
  EXPECT_TRUE(objects.decode(Hex("13 01 02 02 01 05")));
  const auto* list = objects.getArrayFBDecode(1);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].getInt(1, 0), 5);
  EXPECT_EQ((*list)[1].size(), 0u);

  FBDecode nested;
  // The byte 12 closes the nested record, so the entry after it, key 2, belongs to the outer one
  // again.
  EXPECT_TRUE(nested.decode(Hex("11 07 02 01 05 12 02 02 09")));
  ASSERT_NE(nested.getFBDecode(7), nullptr);
  EXPECT_EQ(nested.getFBDecode(7)->getInt(1, 0), 5);
  EXPECT_EQ(nested.getInt(2, 0), 9);

  FBDecode ten;
  // Nine bytes give 63 set bits and the tenth gives the last one: 64 set bits are -1. The tag is
  // that of a plain long, without zigzag, and the full width is still accepted.
  EXPECT_TRUE(ten.decode(Hex("04 01 FF FF FF FF FF FF FF FF FF 01")));
  EXPECT_EQ(ten.getLong(1), -1);
}

TEST(FBDecodeTest, EncodeableDecodeLeavesTargetOnFailure) {
  Pair target;
  target.a = 3;
  // The text claims nine bytes and none follow, so decoding fails before the target is touched.
  // Had Pair's own decodeFrom run on the failed record, a would be -1.
  EXPECT_EQ(FBEncodeable::decodeFrom(Hex("08 01 09"), target), nullptr);
  EXPECT_EQ(target.a, 3);
  Pair src;
  src.a = 11;
  EXPECT_EQ(FBEncodeable::decodeFrom(src.toByteArray(), target), &target);
  EXPECT_EQ(target.a, 11);
}

}  // namespace
