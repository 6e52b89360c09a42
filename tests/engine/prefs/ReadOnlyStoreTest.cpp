// The store on disk when it cannot be written: a read-only file or folder at start, made writable
// again during the run or before the next start, and a file that cannot even be read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// Root passes over file permissions; for the test's duration the process gives up that power so
// a read-only file is read-only to it too, and takes it back afterwards.
class FilePermissionsHold {
 public:
  // Reads the current capabilities, clears two bits in a copy and applies the copy. The original
  // stays in saved_ for the destructor, and lowered_ is set only if the change went through.
  FilePermissionsHold() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2];
    std::memcpy(lowered, saved_, sizeof lowered);
    // Both bits belong to the first of the two 32-bit halves. Only the effective set is reduced;
    // the permitted set is left alone, and that is what lets the destructor raise them again.
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    // The kernel may write to the header's version field during a call, so it is set again before
    // the next one.
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~FilePermissionsHold() {
    if (!lowered_) return;
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    syscall(SYS_capset, &header_, saved_);
  }
  FilePermissionsHold(const FilePermissionsHold&) = delete;
  FilePermissionsHold& operator=(const FilePermissionsHold&) = delete;

  // Whether a file without write permission really refuses this process.
  static bool Hold(const fs::path& dir) {
    const fs::path probe = dir / "probe";
    { std::FILE* f = std::fopen(probe.c_str(), "w"); if (f) std::fclose(f); }
    fs::permissions(probe, fs::perms::owner_read);
    // Asks for writing as well as reading, so an owner-read file must make this fail wherever
    // permissions count.
    const int fd = open(probe.c_str(), O_RDWR);
    if (fd >= 0) close(fd);
    fs::remove(probe);
    return fd < 0;
  }

 private:
  // Process id 0 stands for the caller itself.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  // Version 3 of the interface describes 64 capabilities in two structures, so the array needs
  // both.
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

constexpr fs::perms kReadOnlyFile = fs::perms::owner_read;
constexpr fs::perms kWritableFile = fs::perms::owner_read | fs::perms::owner_write;
// The execute bit keeps the files inside reachable by name; the missing write bit stops files from
// being created or removed there, including the ones SQLite puts beside the database.
constexpr fs::perms kReadOnlyDir = fs::perms::owner_read | fs::perms::owner_exec;
constexpr fs::perms kWritableDir = fs::perms::owner_all;

class ReadOnlyStore : public testing::Test {
 protected:
  void SetUp() override {
    // hold_ is a member and has already given up the capabilities by now, so the probe sees the
    // same conditions as the tests.
    if (!FilePermissionsHold::Hold(dir_.Path())) GTEST_SKIP() << "file permissions do not hold here";
  }
  void TearDown() override {
    std::error_code ec;
    // Makes the folder writable so that the temporary directory can be cleared. The error code is
    // ignored because a skipped test has not created the folder.
    fs::permissions(store_, kWritableDir, ec);
  }

  // A store folder holding one saved profile.
  void SaveProfile() {
    // Opening creates the store folder too. The store is closed when this function returns, so the
    // tests start from what is on disk.
    auto s = SqlitePrefsStore::Open(path_);
    s->SetInt("gold", 100);
    s->SetString("name", "kept");
    ASSERT_TRUE(s->Save());
  }
  bool SideFilesLeft() const {
    // The files SQLite keeps next to a database in write-ahead mode: the log and its shared-memory
    // index.
    return fs::exists(path_.string() + "-wal") || fs::exists(path_.string() + "-shm");
  }

  // Declared first and so destroyed last: the capabilities come back after the temporary directory
  // is gone.
  FilePermissionsHold hold_;
  test::TempDir dir_{"prefs-ro"};
  fs::path store_ = dir_.Path() / "store";
  fs::path path_ = store_ / "prefs.db";
};

// How the store is made unwritable and writable again.
struct Lock {
  const char* name;
  // Both functions receive the folder and the file, and each kind of lock changes just one of
  // them.
  std::function<void(const fs::path& store, const fs::path& file)> lock, unlock;
};

const Lock kLocks[] = {
    {"File", [](const fs::path&, const fs::path& f) { fs::permissions(f, kReadOnlyFile); },
     [](const fs::path&, const fs::path& f) { fs::permissions(f, kWritableFile); }},
    {"Folder", [](const fs::path& d, const fs::path&) { fs::permissions(d, kReadOnlyDir); },
     [](const fs::path& d, const fs::path&) { fs::permissions(d, kWritableDir); }},
};

// Adds the lock as a parameter while keeping the skip check and the clean-up of ReadOnlyStore.
class LockedStore : public ReadOnlyStore, public testing::WithParamInterface<Lock> {};

TEST_P(LockedStore, StoredValuesArePlayedAndASaveGoesThroughOnceWritableAgain) {
  SaveProfile();
  GetParam().lock(store_, path_);
  test::LogCapture log;
  auto s = SqlitePrefsStore::Open(path_);
  EXPECT_EQ(s->GetInt("gold"), 100) << "the stored profile, not a new one";
  EXPECT_EQ(s->GetString("name"), "kept");
  EXPECT_TRUE(log.Contains("cannot be written")) << "the start says so";
  EXPECT_FALSE(SideFilesLeft());

  s->SetInt("gold", 150);
  // Empties the log so that the next check finds the message of the save, not the one from
  // opening.
  log.Clear();
  EXPECT_FALSE(s->Save());
  EXPECT_TRUE(log.Contains("Preferences not saved"));
  EXPECT_FALSE(s->Save()) << "every save tries again and still fails";
  EXPECT_EQ(s->GetInt("gold"), 150);

  GetParam().unlock(store_, path_);
  // The same open store has to recover here, without being opened again, and write the change it
  // has held since the failed saves.
  EXPECT_TRUE(s->Save());
  s->SetInt("gold", 175);
  EXPECT_TRUE(s->Save());
  // Closed before reopening, so the values below come from the disk and not from this store's
  // buffer.
  s.reset();
  s = SqlitePrefsStore::Open(path_);
  EXPECT_TRUE(s->IsOnDisk());
  EXPECT_EQ(s->GetInt("gold"), 175);
  EXPECT_EQ(s->GetString("name"), "kept");
}

TEST_P(LockedStore, ARunThatCouldNotWriteLeavesNothingThatStopsTheNextStart) {
  SaveProfile();
  GetParam().lock(store_, path_);
  {
    auto s = SqlitePrefsStore::Open(path_);
    s->SetInt("gold", 1);
    EXPECT_FALSE(s->Save());
  }  // closing tries once more
  EXPECT_FALSE(SideFilesLeft());
  GetParam().unlock(store_, path_);

  test::LogCapture log;
  auto s = SqlitePrefsStore::Open(path_);
  // A clean start after the failed run: no error is logged, although the earlier run ended with an
  // unsaved change.
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_TRUE(s->IsOnDisk());
  EXPECT_EQ(s->GetInt("gold"), 100) << "the unsaved change is gone, the stored profile is not";
  s->SetInt("gold", 120);
  EXPECT_TRUE(s->Save());
  s.reset();
  EXPECT_EQ(SqlitePrefsStore::Open(path_)->GetInt("gold"), 120);
}

INSTANTIATE_TEST_SUITE_P(ReadOnly, LockedStore, testing::ValuesIn(kLocks),
                         [](const testing::TestParamInfo<Lock>& info) { return std::string(info.param.name); });

TEST_F(ReadOnlyStore, AFolderThatAllowsNoNewFileIsTriedAgainAtEachSave) {
  // The folder exists but is empty, so opening would have to create the database file and cannot.
  fs::create_directories(store_);
  fs::permissions(store_, kReadOnlyDir);
  auto s = SqlitePrefsStore::Open(path_);
  EXPECT_FALSE(s->IsOnDisk());
  s->SetInt("level", 3);
  EXPECT_FALSE(s->Save());

  fs::permissions(store_, kWritableDir);
  // The file is created at this point, and the level set while there was none goes into it.
  EXPECT_TRUE(s->Save());
  s.reset();
  EXPECT_EQ(SqlitePrefsStore::Open(path_)->GetInt("level"), 3);
}

TEST_F(ReadOnlyStore, AFileThatCannotBeReadIsNeverWrittenOver) {
  SaveProfile();
  fs::permissions(path_, fs::perms::none);
  test::LogCapture log;
  auto s = SqlitePrefsStore::Open(path_);
  EXPECT_FALSE(s->HasKey("gold"));
  s->SetInt("gold", 5);
  // The file can be read and written again before the save, so the refusal below does not come
  // from permissions. The store never saw the old values, and saving its own would wipe out the
  // profile.
  fs::permissions(path_, kWritableFile);
  EXPECT_FALSE(s->Save());
  EXPECT_TRUE(log.Contains("not written over"));
  s.reset();
  // Reading 100 shows that neither the refused save nor closing the store put the 5 into the file.
  EXPECT_EQ(SqlitePrefsStore::Open(path_)->GetInt("gold"), 100);
}

}  // namespace
}  // namespace hm
