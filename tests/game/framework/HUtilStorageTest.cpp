// Writers to local storage: log files kept inside the data folder, one preferences key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/TestFiles.h"
#include "engine/core/AppPaths.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/util/HUtilStorage.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Tests the helpers that write text files and single preference keys, reading each result back.
// The file tests point the data folder at a fresh temporary one and restore the old paths
// afterwards; the preferences test swaps in a store held in memory. Files are read in binary, so
// the comparison sees the exact bytes written.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LocalStorage : public testing::Test {
 protected:
  void SetUp() override {
    previousData_ = hm::AppPaths::dataDir();
    previousContent_ = hm::AppPaths::contentDir();
    root_ = hm::test::FreshDir("storage");
    // The data folder sits one level below the fresh root, so a name such as "../escape" would
    // land in root_, where the test can look for it.
    hm::AppPaths::Configure(root_ / "data", previousContent_);
  }
  void TearDown() override { hm::AppPaths::Configure(previousData_, previousContent_); }
  fs::path root_;

 private:
  fs::path previousData_, previousContent_;
};

TEST_F(LocalStorage, SaveLogsReplacesTheFileAndGivesItsPath) {
  const std::string path = HUtil::SaveLogs("crash", "first run\nline two");
  EXPECT_EQ(path, (root_ / "data").generic_string() + "/crash.txt");
  EXPECT_EQ(ReadText(path), "first run\nline two");
  EXPECT_EQ(HUtil::SaveLogs("crash", "short"), path);
  // The shorter text must be all that is left: the file is replaced, neither extended nor
  // overwritten in part.
  EXPECT_EQ(ReadText(path), "short");
}

TEST_F(LocalStorage, SaveLogsRefusesNamesThatLeaveTheDataFolder) {
  // Forward and back slashes, absolute paths and any ".." are refused, even the ".." inside
  // "a..b", which names no other folder. Each refusal gives an empty path and one error.
  for (const char* bad : {"../escape", "sub/file", "..", "a..b", "sub\\file", "/tmp/abs"}) {
    hm::test::LogCapture log;
    EXPECT_EQ(HUtil::SaveLogs(bad, "x"), "") << bad;
    EXPECT_EQ(log.Errors(), 1) << bad;
  }
  EXPECT_FALSE(fs::exists(root_ / "escape.txt"));
  EXPECT_FALSE(fs::exists(root_ / "data" / "sub"));
}

TEST_F(LocalStorage, SaveLogsReportsAFolderItCannotWrite) {
  // A file stands where the folder is expected, so the write fails even though the name itself is
  // accepted.
  hm::test::WriteFile(root_ / "blocked", "a file where the folder should be");
  hm::AppPaths::Configure(root_ / "blocked", hm::AppPaths::contentDir());
  hm::test::LogCapture log;
  EXPECT_EQ(HUtil::SaveLogs("crash", "x"), "");
  EXPECT_TRUE(log.Contains("could not write"));
}

TEST(LocalStorageKey, SetsTheTextWithoutSavingTheStore) {
  hm::MemoryPrefsStore store;
  hm::PrefsStore* previous = hm::Prefs::SetCurrent(&store);
  HUtil::SaveSingleKeyToLocal("lastScreen", "shop");
  // The previous store goes back before the checks, since the current store is a global pointer
  // and this one dies with the test.
  hm::Prefs::SetCurrent(previous);
  EXPECT_EQ(store.GetString("lastScreen"), "shop");
  // The key is set but not saved, so storing it for good is left to a later save of the store.
  EXPECT_EQ(store.SaveCount(), 0);
  EXPECT_TRUE(store.HasUnsavedChanges());
}

}  // namespace
