#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>

#include "game/framework/util/EncodingExtensions.h"

namespace {

using BaseX::Bytes;
using BaseX::EncodingExtensions;

Bytes Ascii(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(UtilBase62, KnownTexts) {
  const std::pair<Bytes, const char*> cases[] = {
      {{}, "0"},
      {{0x00}, "00"},
      {{0xFF}, "z7"},
      {{0, 0, 0}, "00000"},
      {Ascii("abc"), "OM9Z0"},
      {{0xA0, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5}, "eB72qz9w1"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(EncodingExtensions::ToBase62(bytes), text);
    EXPECT_EQ(EncodingExtensions::FromBase62(text), bytes) << text;
  }
}

// The 5-bit escapes make the length data-dependent; decoding must still give every byte string back.
TEST(UtilBase62, RoundTripsArbitraryBytes) {
  std::mt19937 rng(7);
  for (int len = 0; len < 40; ++len) {
    for (int rep = 0; rep < 8; ++rep) {
      Bytes b(static_cast<std::size_t>(len));
      for (auto& x : b) x = static_cast<std::uint8_t>(rep == 0 ? 0xFF : rng());
      EXPECT_EQ(EncodingExtensions::FromBase62(EncodingExtensions::ToBase62(b)), b) << len;
    }
  }
  EXPECT_NO_THROW(EncodingExtensions::FromBase62("!!@@#"));
}

TEST(UtilBase36, BytesAsOneNumber) {
  const auto base36 = [](Bytes bytes, bool bigEndian) { return EncodingExtensions::ToBase36(bytes, bigEndian); };
  EXPECT_EQ(base36({0x01, 0x00}, false), "74");
  EXPECT_EQ(base36({0x01, 0x00}, true), "1");
  EXPECT_EQ(base36({0x00}, false), "");
  EXPECT_EQ(base36({0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, false), "e13wu1of");
  EXPECT_EQ(base36(Bytes(280, 0xFF), false).size(), 434u);  // 2240 bits

  // The flag turns the caller's own array round; without it the array stays as given.
  Bytes mine = {0x01, 0x02, 0x03};
  EncodingExtensions::ToBase36(mine, false);
  EXPECT_EQ(mine, (Bytes{0x01, 0x02, 0x03}));
  EncodingExtensions::ToBase36(mine, true);
  EXPECT_EQ(mine, (Bytes{0x03, 0x02, 0x01}));
  try {
    base36(Bytes(281, 1), false);
    FAIL() << "281 bytes accepted";
  } catch (const std::overflow_error& e) {
    EXPECT_STREQ(e.what(), "Byte overflow in constructor.");
  }
}

TEST(UtilBase36, LongForms) {
  EXPECT_EQ(EncodingExtensions::Base36ToLong("Z"), 35);
  EXPECT_EQ(EncodingExtensions::Base36ToLong("10"), 36);
  EXPECT_EQ(EncodingExtensions::Base36ToLong("1y2p0ij32e8e7"), INT64_MAX);
  EXPECT_EQ(EncodingExtensions::Base36ToLong("1!"), 35);  // unknown character counts as -1
  EXPECT_EQ(EncodingExtensions::LongToBase36(INT64_MAX), "1y2p0ij32e8e7");
  EXPECT_EQ(EncodingExtensions::LongToBase36(0), "");
  EXPECT_THROW(EncodingExtensions::LongToBase36(-1), std::invalid_argument);
}

TEST(UtilHex, ByteConversions) {
  EXPECT_EQ(EncodingExtensions::HexaStringToByteArray("abc"), (Bytes{0xAB, 0x0C}));
  EXPECT_EQ(EncodingExtensions::HexaStringToByteArray("A0b1"), (Bytes{0xA0, 0xB1}));
  EXPECT_THROW(EncodingExtensions::HexaStringToByteArray("0g"), std::invalid_argument);
  EXPECT_EQ(EncodingExtensions::ByteArrayToHexaString(Bytes{0x0A, 0xFF}), "0AFF");
  EXPECT_EQ(EncodingExtensions::HexaStringToBase62("ff"), "z7");
  EXPECT_EQ(EncodingExtensions::Reverse("abc"), "cba");
}

TEST(UtilBitStream, ReadKeepsOtherBitsAndWriteDropsPastEnd) {
  BaseX::BitStream in(Bytes{0b1010'0000});
  std::uint8_t buf[1] = {0b0000'0111};
  EXPECT_EQ(in.Read(buf, 0, 3), 3);
  EXPECT_EQ(buf[0], 0b1010'0111);
  in.Seek(-2, BaseX::SeekOrigin::End);
  EXPECT_EQ(in.Read(buf, 0, 6), 2);
  EXPECT_EQ(in.Position(), 8);

  BaseX::BitStream out(1);
  out.Seek(6, BaseX::SeekOrigin::Begin);
  const std::uint8_t ones[] = {0xFF};
  out.Write(ones, 0, 4);
  EXPECT_EQ(out.Source(), Bytes{0b0000'0011});
  EXPECT_EQ(out.Position(), 10);
}

}  // namespace
