// The phone stand-ins: installed packages and links that leave the game.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>

#include "engine/device/AndroidBridge.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"

namespace {

using hm::AndroidBridge;
using hm::UrlOpener;

// The bridge is one instance shared by the whole process, so the test ends by installing an empty
// list. Setting a list replaces the one before, and neither a prefix nor another letter case of a
// name matches.
TEST(DeviceAndroidBridge, InstalledPackagesAreSetAndMatchedExactly) {
  AndroidBridge& bridge = AndroidBridge::instance();
  EXPECT_FALSE(bridge.IsPackageInstalled("com.facebook.katana"));  // a desktop has none
  bridge.SetInstalledPackages({"com.example.mail", "com.facebook.katana"});
  EXPECT_TRUE(bridge.IsPackageInstalled("com.facebook.katana"));
  EXPECT_FALSE(bridge.IsPackageInstalled("com.facebook"));
  EXPECT_FALSE(bridge.IsPackageInstalled("COM.FACEBOOK.KATANA"));
  bridge.SetInstalledPackages({});
  EXPECT_FALSE(bridge.IsPackageInstalled("com.facebook.katana"));
}

TEST(DeviceUrlOpener, RecordsEveryLinkAndHandsNoneOffWithoutAWindow) {
  UrlOpener& opener = UrlOpener::instance();
  opener.Clear();
  // False only says that the link was not handed off. Both links are still recorded, which is why
  // the count reaches 2 and the last one can be read back.
  EXPECT_FALSE(opener.OpenURL("https://example.com/a?b=c"));
  EXPECT_FALSE(opener.OpenURL("market://details?id=x"));
  EXPECT_EQ(opener.lastOpenedUrl(), "market://details?id=x");
  EXPECT_EQ(opener.openCount(), 2);
  opener.Clear();
  EXPECT_EQ(opener.lastOpenedUrl(), "");
}

TEST(DeviceUrlOpener, OnlyPlainWebAndShareLinksMayLeave) {
  // The scheme is matched in any letter case, while a space, a line break or the control character
  // 0x7F refuses the whole link. "http:/" fails for want of its second slash.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com", true},  {"HTTP://example.com", true},    {"fb://share?picture=%2Fa", true},
      {"market://details?id=x", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
      {"https://a b", false},          {"https://a\nb", false},         {"https://\x7F", false},
      {"", false},                     {"http:/", false},
      {"mailto:help@example.com?subject=Feedback%20Hollowmark", true}, {"mailto:a b", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(UrlOpener::IsHandOffAllowed(url), allowed) << url;
}

}  // namespace

namespace {

// The long road's memory check reads this: in bytes, and it follows memory the process touches.
TEST(DeviceSystemInfo, ResidentMemoryGrowsWithTouchedPages) {
  constexpr std::size_t kBytes = 16u << 20;
  const std::int64_t before = hm::SystemInfo::ResidentBytes();
  // More than 1 MiB, which a count in pages or kilobytes would hardly reach.
  ASSERT_GT(before, 1 << 20);
  // Fresh anonymous pages are not resident until they are written. Memory from the heap might
  // already be resident, and the growth would not show.
  void* block = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(block, MAP_FAILED);
  std::memset(block, 1, kBytes);
  // Has to be read before munmap, which gives the pages back.
  const std::int64_t grown = hm::SystemInfo::ResidentBytes() - before;
  munmap(block, kBytes);
  // For 16 MiB touched, growth from 12 to 32 MiB passes, which leaves room for whatever else the
  // process gains or loses meanwhile.
  EXPECT_GE(grown, static_cast<std::int64_t>(kBytes) * 3 / 4);
  EXPECT_LE(grown, static_cast<std::int64_t>(kBytes) * 2);
}

TEST(DeviceSystemInfo, InstalledValuesReplaceTheDesktopsUntilReset) {
  // Read before Install, so that there is a true desktop value to compare with after Reset.
  const hm::SystemInfoValues desktop = hm::SystemInfo::ReadDesktop();
  EXPECT_EQ(desktop.apiLevel, 0);
  EXPECT_GT(desktop.processorCount, 0);
  EXPECT_FALSE(desktop.language.empty());
  hm::SystemInfo::Install({"Test phone", 512, 256, 2, "ARMv7 rev 10 (v7l)", 0, "French"});
  EXPECT_EQ(hm::SystemInfo::Current().deviceModel, "Test phone");
  EXPECT_EQ(hm::SystemInfo::Current().language, "French");
  // Installed values hold for the whole process, so without this later tests would see the phone.
  hm::SystemInfo::Reset();
  EXPECT_EQ(hm::SystemInfo::Current().deviceModel, desktop.deviceModel);
}

}  // namespace
