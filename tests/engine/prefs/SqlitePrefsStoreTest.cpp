// The store on disk: what survives a reopen, a failed commit, a damaged file and a killed process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that no newline translation changes what the damage test compares. A file
// that can't be opened gives an empty string.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The first open keeps what the file holds, so only the bytes from "at" onwards are overwritten.
// That mode fails on a missing file, and the second open then creates it.
void WriteBytes(const fs::path& p, std::string_view bytes, std::streamoff at = 0) {
  std::fstream out(p, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(p, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Directory order is unspecified, hence the sort. It also puts a moved store ahead of its "-wal"
// companion, because the shorter of two names with the same beginning sorts first; the damage test
// relies on that when it takes element 0.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, std::string_view prefix) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// dir_ must stay declared before path_, which is initialised from it. No store is opened here, so
// a test decides for itself when the file is opened, closed and reopened.
class SqlitePrefs : public testing::Test {
 protected:
  test::TempDir dir_{"prefs"};
  fs::path path_ = dir_.Path() / "prefs.db";
};

TEST_F(SqlitePrefs, ValuesRoundTripThroughTheFileBitForBit) {
  // A quiet NaN with extra low bits set. NaN compares unequal even to itself, which is why the
  // floats are checked as bit patterns after the reopen.
  const float nanWithPayload = std::bit_cast<float>(0x7fc01234u);
  const float floats[] = {0.1f, -0.f, nanWithPayload, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::denorm_min(), -3.4e38f};
  const std::string strings[] = {"", "a\tb\nc\r\n", "Zürich ✓ 日本", "'); DROP TABLE prefs; --",
                                 std::string(5000, 'x')};
  // Neither folder exists yet, so the IsOnDisk check below also proves that Open creates missing
  // parents.
  const fs::path nested = dir_.Path() / "new" / "folders" / "prefs.db";
  {
    auto s = SqlitePrefsStore::Open(nested);
    ASSERT_TRUE(s->IsOnDisk());
    s->SetInt("min", std::numeric_limits<std::int32_t>::min());
    s->SetInt("max", std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i) s->SetFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) s->SetString("s" + std::to_string(i), strings[i]);
    s->SetString("key with 'quotes'\t", "v");
    s->SetInt("kind", 1);
    s->SetFloat("zero", 0.f);
    ASSERT_TRUE(s->Save());
    s->SetString("kind", "now text");  // replaces the saved int on disk too
    s->SetFloat("zero", -0.f);         // equal to 0.f, but not the same value
    ASSERT_TRUE(s->Save());
  }
  auto s = SqlitePrefsStore::Open(nested);
  EXPECT_EQ(s->GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(s->GetInt("max"), std::numeric_limits<std::int32_t>::max());
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s->GetFloat("f" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(floats[i])) << "float " << i;
  }
  for (std::size_t i = 0; i < std::size(strings); ++i) {
    EXPECT_EQ(s->GetString("s" + std::to_string(i), "missing"), strings[i]) << "string " << i;
  }
  EXPECT_EQ(s->GetString("key with 'quotes'\t"), "v");
  EXPECT_EQ(s->GetString("kind"), "now text");
  // The key now holds text, so reading it as an int must give the caller's default and not the 1
  // saved earlier.
  EXPECT_EQ(s->GetInt("kind", -1), -1);
  // 0.f == -0.f holds, so only the sign bit shows whether the second write was taken for "no
  // change" and skipped.
  EXPECT_TRUE(std::signbit(s->GetFloat("zero")));
}

TEST_F(SqlitePrefs, DeletesReachTheFileOnlyWithSave) {
  {
    auto s = SqlitePrefsStore::Open(path_);
    s->SetInt("a", 1);
    s->SetInt("b", 2);
    s->SetInt("c", 3);
    ASSERT_TRUE(s->Save());
    s->DeleteKey("a");
    ASSERT_TRUE(s->Save());
    s->DeleteAll();
    s->SetInt("d", 4);
    ASSERT_TRUE(s->Save());
    // No Save follows these last three calls. The reopened store can show "d" gone and "e" as 6,
    // the later of its two values, only if closing committed them.
    s->DeleteKey("d");
    s->SetInt("e", 5);
    s->SetInt("e", 6);
  }  // closing commits the last changes, as at quit
  auto s = SqlitePrefsStore::Open(path_);
  for (const char* gone : {"a", "b", "c", "d"}) EXPECT_FALSE(s->HasKey(gone)) << gone;
  EXPECT_EQ(s->GetInt("e"), 6);
}

TEST_F(SqlitePrefs, FailedSaveKeepsTheChangesForALaterSave) {
  auto s = SqlitePrefsStore::Open(path_);
  s->SetInt("kept", 1);
  ASSERT_TRUE(s->Save());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, so the store
  // can't commit until this second connection rolls back.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s->SetInt("gold", 500);
  s->DeleteKey("kept");
  {
    test::LogCapture log;
    EXPECT_FALSE(s->Save());
    EXPECT_TRUE(log.Contains("Preferences not saved")) << "the failure is logged";
  }
  EXPECT_EQ(s->GetInt("gold"), 500);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing is set again after the failed Save. Both the new "gold" and the deletion of "kept"
  // must still be pending for this call to write them.
  EXPECT_TRUE(s->Save());
  // Closes the old store before the next one opens. Assignment alone would open the new store
  // first, while the old one still held the file.
  s.reset();
  s = SqlitePrefsStore::Open(path_);
  EXPECT_EQ(s->GetInt("gold"), 500);
  EXPECT_FALSE(s->HasKey("kept"));
}

TEST_F(SqlitePrefs, ClosedOrUnopenableStoreKeepsWorkingInMemoryAndSaysSo) {
  // A plain file stands where the store's folder would have to be, so the path below can be
  // neither created nor opened.
  WriteBytes(dir_.Path() / "file", "not a folder");
  test::LogCapture log;
  auto s = SqlitePrefsStore::Open(dir_.Path() / "file" / "prefs.db");
  EXPECT_FALSE(s->IsOnDisk());
  EXPECT_TRUE(log.Contains("kept in memory only"));
  s->SetInt("level", 2);
  EXPECT_EQ(s->GetInt("level"), 2);
  EXPECT_FALSE(s->Save());

  auto closed = SqlitePrefsStore::Open(path_);
  closed->Close();
  closed->SetInt("level", 2);
  EXPECT_FALSE(closed->Save());
}

// A damaged file is kept byte for byte under a new name and the game starts on a fresh store.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture anything and get the
  // store's path as their argument.
  void (*apply)(const fs::path& store);
  const char* journal;  // left in "-wal" beside the file, or none
};

const Damage kDamages[] = {
    {"Garbage",
     [](const fs::path& p) {
       WriteBytes(p, std::string(3000, '\x5a'));
       WriteBytes(fs::path(p.string() + "-wal"), "stale journal");
     },
     "stale journal"},
    {"BrokenPage",
     [](const fs::path& p) {
       {
         // The inner scope closes the store before its file is damaged. 400 values of 40 letters
         // are 16,000 bytes, so the file reaches well past the 4096 bytes overwritten next. The
         // first 4096 bytes, which hold SQLite's header, stay intact, unlike in the Garbage case.
         auto s = SqlitePrefsStore::Open(p);
         for (int i = 0; i < 400; ++i) s->SetString("key" + std::to_string(i), std::string(40, 'v'));
       }
       WriteBytes(p, std::string(4096, '\xff'), 4096);  // the table's root page
     },
     nullptr},
};

class DamagedStore : public SqlitePrefs, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAndAFreshStoreStarts) {
  GetParam().apply(path_);
  // Read before Open, which moves the file away from this path.
  const std::string before = ReadBytes(path_);
  test::LogCapture log;
  auto s = SqlitePrefsStore::Open(path_);

  const auto aside = FilesStartingWith(dir_.Path(), "prefs.db.corrupt-");
  ASSERT_FALSE(aside.empty());
  // What follows the prefix is the time stamp. Only its length, 15 characters, is checked, since
  // the time itself differs from run to run.
  const std::string stamp = aside[0].filename().string().substr(std::string("prefs.db.corrupt-").size());
  EXPECT_EQ(stamp.size(), std::string("YYYYMMDD-HHMMSS").size()) << stamp;
  EXPECT_EQ(ReadBytes(aside[0]), before);
  EXPECT_TRUE(log.Contains("kept it as")) << "the move is logged";
  if (GetParam().journal) {
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), GetParam().journal);
  }

  ASSERT_TRUE(s->IsOnDisk());
  // BrokenPage had written "key1", so finding it here would mean that old rows leaked into the
  // fresh store.
  EXPECT_FALSE(s->HasKey("key1"));
  s->SetInt("fresh", 1);
  ASSERT_TRUE(s->Save());
  s.reset();
  // Drops what the move logged, so the error count below covers the second open alone.
  log.Clear();
  s = SqlitePrefsStore::Open(path_);
  EXPECT_EQ(s->GetInt("fresh"), 1);
  EXPECT_EQ(log.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStore, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           return std::string(info.param.name);
                         });

// Every key of one save encodes the same generation, so a store that mixes two saves shows.
constexpr int kCrashKeys = 300;

// The padding makes the value's length change between generations: 63 x's for generation 63, none
// for 64.
std::string GenerationText(int g) {
  return "gen\t" + std::to_string(g) + "\n" + std::string(static_cast<std::size_t>(g % 64), 'x');
}

// Continues from the generation found on disk and writes 900 values (300 keys of three types)
// before each Save. After the first successful Save it sends one byte to the parent, then closes
// the pipe and sets readyFd to -1 so that this happens once.
[[noreturn]] void SaveGenerationsUntilKilled(const fs::path& path, int readyFd) {
  auto s = SqlitePrefsStore::Open(path);
  for (int g = s->GetInt("i0") + 1;; ++g) {
    for (int k = 0; k < kCrashKeys; ++k) {
      const std::string n = std::to_string(k);
      s->SetInt("i" + n, g);
      s->SetFloat("f" + n, static_cast<float>(g));
      s->SetString("s" + n, GenerationText(g));
    }
    // _exit ends the forked child without flushing stdio buffers copied from the parent or running
    // its exit handlers. The code, 2 or 3, shows up in the parent's status message.
    if (!s->Save()) _exit(2);
    if (readyFd >= 0) {
      const char byte = 1;
      if (write(readyFd, &byte, 1) != 1) _exit(3);
      close(readyFd);
      readyFd = -1;
    }
  }
}

TEST_F(SqlitePrefs, ProcessKilledDuringSavesLeavesExactlyOneSavedState) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delayMs(0, 40);
  int lastGeneration = 0;
  // The rounds share one file, so from the second on the child starts from a store whose last
  // writer was killed.
  for (int round = 0; round < 6; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The parent has no store open here: the one from the previous round was closed at the end of
    // the loop body. SQLite connections must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveGenerationsUntilKilled(path_, ready[1]);
    }
    // With the parent's write end closed, read returns 0 if the child dies before its first Save.
    // Left open, it would block for good.
    close(ready[1]);
    char byte = 0;
    const bool savedOnce = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (savedOnce) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    // Killing and reaping come before the assertions, so a failed round leaves no child running.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(savedOnce) << "the saving child died early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;

    test::LogCapture log;
    auto s = SqlitePrefsStore::Open(path_);
    EXPECT_EQ(log.Errors(), 0) << "round " << round;
    const int g = s->GetInt("i0");
    // The child reported a Save newer than the state it started from, so an equal or lower number
    // means a confirmed save was lost.
    EXPECT_GT(g, lastGeneration) << "round " << round;
    lastGeneration = g;
    int mixed = 0;
    for (int k = 0; k < kCrashKeys; ++k) {
      const std::string n = std::to_string(k);
      mixed += s->GetInt("i" + n) != g || s->GetFloat("f" + n) != static_cast<float>(g) ||
               s->GetString("s" + n) != GenerationText(g);
    }
    EXPECT_EQ(mixed, 0) << "round " << round << ", generation " << g;
  }
  EXPECT_TRUE(FilesStartingWith(dir_.Path(), "prefs.db.corrupt-").empty());
}

}  // namespace
}  // namespace hm
