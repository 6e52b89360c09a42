/*
 * Exercises an on-disk cache that keeps one file per bundle name and version, laid out as
 * root/name/version. Tests store bytes through the cache, then check the outcome through its
 * queries, by reading the disk directly, or from the captured log. Between them they fix the rules
 * for replacing a file, failing to write one, refusing names, ordering and evicting versions, and
 * keeping time stamps.
 */
#include "engine/assets/BundleCache.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "TestFiles.h"
#include "engine/assets/AssetBundle.h"

namespace hm {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;

class BundleCacheTest : public testing::Test {
 protected:
  // The root is only named here, not created, so the refusal test can prove that nothing was
  // stored by finding no root at all.
  void SetUp() override { root_ = test::FreshDir("cache") / "bundles"; }
  fs::path root_;
};

TEST_F(BundleCacheTest, StoresAndOpensByNameAndVersion) {
  BundleCache cache(root_);
  const Bytes zip = test::MakeZip({{"Config/ConfigGun.txt", "guns"}});
  EXPECT_FALSE(cache.Has("gameConst_v2.hmobj", "5"));
  EXPECT_EQ(cache.Open("gameConst_v2.hmobj", "5"), nullptr);
  ASSERT_TRUE(cache.Store("gameConst_v2.hmobj", "5", zip));
  EXPECT_TRUE(cache.Has("gameConst_v2.hmobj", "5"));
  EXPECT_EQ(cache.PathFor("gameConst_v2.hmobj", "5"), root_ / "gameConst_v2.hmobj" / "5");
  const auto bundle = cache.Open("gameConst_v2.hmobj", "5");
  ASSERT_NE(bundle, nullptr);
  // The entry Config/ConfigGun.txt is found by its bare name, without folder or extension.
  EXPECT_EQ(bundle->LoadText("ConfigGun"), "guns");
  EXPECT_FALSE(cache.Has("gameConst_v2.hmobj", "6"));
}

TEST_F(BundleCacheTest, StoringReplacesWholeAndLeavesNoTemporaryFile) {
  BundleCache cache(root_);
  ASSERT_TRUE(cache.Store("b", "1", Bytes(1000, 'x')));
  // One byte over a thousand: a write into the old file without truncation would leave 999 stale
  // bytes behind.
  ASSERT_TRUE(cache.Store("b", "1", Bytes{'y'}));
  EXPECT_EQ(test::ReadBytes(root_ / "b" / "1"), Bytes{'y'});
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(root_ / "b")) files.push_back(e.path().filename());
  EXPECT_EQ(files, std::vector<fs::path>{"1"});
}

TEST_F(BundleCacheTest, AFailedStoreKeepsTheOldFileAndReports) {
  BundleCache cache(root_);
  ASSERT_TRUE(cache.Store("b", "1", Bytes{'o', 'l', 'd'}));
  // The folder has a child, so a plain fs::remove of a stale temporary file fails on it too.
  fs::create_directories(root_ / "b" / "1~partial" / "blocker");  // the temporary file can not be made
  LogCapture log;
  EXPECT_FALSE(cache.Store("b", "1", Bytes{'n', 'e', 'w'}));
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_EQ(test::ReadBytes(root_ / "b" / "1"), (Bytes{'o', 'l', 'd'}));
}

TEST_F(BundleCacheTest, NamesAndVersionsThatAreNotPlainFileNamesAreRefused) {
  BundleCache cache(root_);
  const Bytes data{'z'};
  // Names and versions follow the same rule. It is stricter than a path check: "x..y" stays inside
  // the folder and is still refused, and "a~partial" would clash with the suffix of temporary
  // files.
  for (const std::string bad : {"", ".", "..", "../escape", "a/b", "a\\b", "/abs", "x..y", "sp ace", "caf\xc3\xa9", "a~partial"}) {
    LogCapture log;
    EXPECT_EQ(cache.PathFor(bad, "1"), std::nullopt) << bad;
    EXPECT_FALSE(cache.Store(bad, "1", data)) << bad;
    EXPECT_FALSE(cache.Store("ok", bad, data)) << bad;
    EXPECT_FALSE(cache.Has("ok", bad)) << bad;
    EXPECT_EQ(cache.Open(bad, "1"), nullptr) << bad;
    EXPECT_TRUE(log.Contains("BundleCache: refused")) << bad;
    // A refusal is logged below error level, unlike the failed write above.
    EXPECT_EQ(log.Errors(), 0) << bad;
  }
  // Nothing was written anywhere: not outside the root, not inside it.
  EXPECT_FALSE(fs::exists(root_.parent_path() / "escape"));
  EXPECT_FALSE(fs::exists(root_));
}

TEST_F(BundleCacheTest, EvictKeepsTheNewestOrTheNamedVersion) {
  BundleCache cache(root_);
  // Stored out of order on purpose. Versions compare by numeric parts, not as text: 1.9.3 precedes
  // 1.10.0 because 9 < 10, and 10 comes last.
  for (const char* v : {"9", "10", "2", "1.10.0", "1.9.3"}) ASSERT_TRUE(cache.Store("ev", v, Bytes{'v'}));
  ASSERT_TRUE(cache.Store("other", "1", Bytes{'o'}));
  test::WriteFile(root_ / "ev" / "11~partial", "half a download");
  EXPECT_EQ(cache.Versions("ev"), (std::vector<std::string>{"1.9.3", "1.10.0", "2", "9", "10"}));

  // Five versions less the named one gives 4, so the newer 10 goes as well. The partial file is
  // removed but not counted.
  EXPECT_EQ(cache.Evict("ev", "9"), 4);
  EXPECT_EQ(cache.Versions("ev"), std::vector<std::string>{"9"});
  EXPECT_FALSE(fs::exists(root_ / "ev" / "11~partial"));
  EXPECT_TRUE(cache.Has("other", "1"));

  ASSERT_TRUE(cache.Store("ev", "12", Bytes{'v'}));
  // With no version named the highest stays: 12 is kept and 9 is the one removed.
  EXPECT_EQ(cache.Evict("ev"), 1);
  EXPECT_EQ(cache.Versions("ev"), std::vector<std::string>{"12"});
  EXPECT_EQ(cache.Evict("never-stored"), 0);
}

TEST_F(BundleCacheTest, KeepsTheServerTimeStamp) {
  BundleCache cache(root_);
  // Thirty days back, so the stamp can not be mistaken for the moment of writing.
  const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
  ASSERT_TRUE(cache.Store("pack", "2", Bytes{'p'}, stamp));
  // The lower version is written last, so the query without a version can not pass by reporting
  // the latest write.
  ASSERT_TRUE(cache.Store("pack", "1", Bytes{'p'}, stamp - std::chrono::seconds(1)));
  EXPECT_EQ(cache.FileTime("pack", "2"), stamp);
  EXPECT_EQ(cache.FileTime("pack", "1"), stamp - std::chrono::seconds(1));
  EXPECT_EQ(cache.FileTime("pack"), stamp);  // the newest version's
  EXPECT_EQ(cache.FileTime("pack", "absent"), std::nullopt);
  EXPECT_EQ(cache.FileTime("absent"), std::nullopt);
}

TEST_F(BundleCacheTest, ADamagedCachedBundleIsNone) {
  BundleCache cache(root_);
  // Store takes any bytes; that they are no archive shows only when Open parses them.
  ASSERT_TRUE(cache.Store("b", "1", Bytes(64, 'j')));
  LogCapture log;
  EXPECT_EQ(cache.Open("b", "1"), nullptr);
  EXPECT_TRUE(log.Contains("damaged archive"));
}

}  // namespace
}  // namespace hm
