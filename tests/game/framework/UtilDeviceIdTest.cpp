#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "game/framework/util/HUtilDevice.h"

namespace {

using HUtil::UDID;

bool AllOf(std::string_view s, std::string_view alphabet) {
  return s.find_first_not_of(alphabet) == std::string_view::npos;
}

TEST(UtilDeviceId, ComposedFromClockHashAndLastRandomByte) {
  // 69a3f2c12b41d77 -> bytes 69 a3 f2 c1 2b 41 d7 07: one byte (07) joins the four hash bytes.
  EXPECT_EQ(UDID::ComposeUserID(0x01020304, "-69A3F2C1-2B41D77"), "7wyhtdz");  // 04 03 02 01 07
  // The hash folds the high half onto the low one; zero leading bytes shorten the id.
  EXPECT_EQ(UDID::ComposeUserID(0x0000000100000001, "-69A3F2C1-2B41D77"), "7");
  // Four bytes or fewer of random text add nothing.
  EXPECT_EQ(UDID::ComposeUserID(0x01020304, "-12-34"), "142lmp");
}

TEST(UtilDeviceId, UniqueTextIsUpperHexOf32BitCounts) {
  EXPECT_EQ(UDID::ComposeUniqueID(0x69A3F2C1, 0x2B41D77), "-69A3F2C1-2B41D77");
  EXPECT_EQ(UDID::ComposeUniqueID(-1, 0), "-FFFFFFFF-0");
  EXPECT_EQ(UDID::ComposeUniqueID((std::int64_t{1} << 32) + 5, 9), "-5-9");  // past 2038: wraps
  const std::string unique = UDID::GetUniqueID();
  const auto second = unique.find('-', 1);
  ASSERT_TRUE(unique.starts_with('-') && second != std::string::npos) << unique;
  EXPECT_TRUE(AllOf(unique.substr(1, second - 1), "0123456789ABCDEF")) << unique;
  EXPECT_TRUE(AllOf(unique.substr(second + 1), "0123456789ABCDEF")) << unique;
  EXPECT_LE(unique.size(), 18u);
}

TEST(UtilDeviceId, MadeOncePerRunInIdAlphabet) {
  const std::string first = UDID::deviceUniqueID();
  EXPECT_EQ(UDID::deviceUniqueID(), first);
  EXPECT_TRUE(!first.empty() && first.size() <= 8 && AllOf(first, "0123456789abcdefghijklmnopqrstuvwxyz")) << first;
  EXPECT_EQ(HUtil::CurrentPlatformToString(), "ANDROID");
}

TEST(UtilDeviceId, SecureRandomStaysBelowBoundAndVaries) {
  std::set<std::uint32_t> seen;
  for (int i = 0; i < 200; ++i) {
    const auto v = UDID::SecureRandomBelow(1'000'000'000);
    EXPECT_LT(v, 1'000'000'000u);
    seen.insert(v);
  }
  EXPECT_GT(seen.size(), 190u);
  EXPECT_EQ(UDID::SecureRandomBelow(1), 0u);
}

}  // namespace
