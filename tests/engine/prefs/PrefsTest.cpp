// Behaviour every store shares: kinds, fallbacks, buffered deletes. Runs on both stores.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace hm {
namespace {

// Runs one set of checks against an in-memory store and an SQLite store, so that both keep the
// same rules. Each kind carries a name and a function that opens the store at a given path, and
// the fixture calls it anew for every test. The tests after the suite cover what is particular to
// the in-memory store and to the process-wide current store.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PrefsStore>(const std::filesystem::path&)> make;
};

class AnyPrefsStore : public testing::TestWithParam<StoreKind> {
 protected:
  // Declared before store_ so that the folder exists when the store opens and outlasts it at the
  // end.
  test::TempDir dir_{"prefs"};
  std::unique_ptr<PrefsStore> store_ = GetParam().make(dir_.Path() / "prefs.db");
};

TEST_P(AnyPrefsStore, MissingKeysGiveDefaultsOrFallback) {
  PrefsStore& s = *store_;
  EXPECT_FALSE(s.HasKey("gameMoney"));
  EXPECT_EQ(s.GetInt("gameMoney"), 0);
  EXPECT_EQ(s.GetFloat("gameMoney"), 0.f);
  EXPECT_EQ(s.GetString("gameMoney"), "");
  EXPECT_EQ(s.GetInt("gameMoney", 7), 7);
  EXPECT_EQ(s.GetFloat("gameMoney", 1.5f), 1.5f);
  EXPECT_EQ(s.GetString("gameMoney", "none"), "none");
}

TEST_P(AnyPrefsStore, KeyHoldsOneKindAndOtherKindsReadAsFallback) {
  PrefsStore& s = *store_;
  s.SetInt("k", 5);
  EXPECT_EQ(s.GetInt("k"), 5);
  EXPECT_EQ(s.GetFloat("k", -1.f), -1.f);
  EXPECT_EQ(s.GetString("k", "x"), "x");

  s.SetString("k", "five");  // another kind replaces the int
  EXPECT_TRUE(s.HasKey("k"));
  EXPECT_EQ(s.GetString("k"), "five");
  EXPECT_EQ(s.GetInt("k", -1), -1);

  s.SetFloat("k", 5.f);
  EXPECT_EQ(s.GetFloat("k"), 5.f);
  EXPECT_EQ(s.GetString("k"), "");
  EXPECT_EQ(s.GetInt("k"), 0);
}

TEST_P(AnyPrefsStore, DeletesAreSeenAtOnce) {
  PrefsStore& s = *store_;
  s.SetInt("a", 1);
  s.SetString("b", "2");
  ASSERT_TRUE(s.Save());
  s.DeleteKey("a");
  // Deleting a key that was never set is allowed and does nothing.
  s.DeleteKey("never-set");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", 9), 9);
  EXPECT_TRUE(s.HasKey("b"));
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("b"));
  s.SetInt("a", 3);  // a key set again after DeleteAll
  EXPECT_EQ(s.GetInt("a"), 3);
  EXPECT_TRUE(s.Save());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AnyPrefsStore,
    testing::Values(
        StoreKind{"Memory", [](const std::filesystem::path&) -> std::unique_ptr<PrefsStore> {
                    return std::make_unique<MemoryPrefsStore>();
                  }},
        StoreKind{"Sqlite", [](const std::filesystem::path& p) -> std::unique_ptr<PrefsStore> {
                    return SqlitePrefsStore::Open(p);
                  }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(MemoryPrefsStore, SaveCommitsOnlyWhatWasBufferedBefore) {
  MemoryPrefsStore s;
  s.SetInt("level", 3);
  EXPECT_TRUE(s.Saved().empty());
  EXPECT_TRUE(s.Save());
  s.SetInt("level", 4);
  s.DeleteAll();
  // Saved() shows the last commit, so the later 4 and the DeleteAll, both still buffered, leave
  // the 3 in place.
  EXPECT_EQ(std::get<std::int32_t>(s.Saved().at("level")), 3);
  EXPECT_EQ(s.SaveCount(), 1);
}

TEST(Prefs, CurrentIsInMemoryUntilSetAndCanBeRestored) {
  Prefs::Current().SetInt("probe", 1);
  EXPECT_EQ(Prefs::Current().GetInt("probe"), 1);

  MemoryPrefsStore mine;
  // Returns the store set before, which is null while the built-in one is in use. The caller keeps
  // ownership of mine and must unset it before it goes out of scope.
  EXPECT_EQ(Prefs::SetCurrent(&mine), nullptr);
  EXPECT_EQ(&Prefs::Current(), &mine);
  EXPECT_FALSE(Prefs::Current().HasKey("probe"));
  EXPECT_EQ(Prefs::SetCurrent(nullptr), &mine);
  EXPECT_EQ(Prefs::Current().GetInt("probe"), 1);
  // The built-in store lasts as long as the process, so the probe key is removed for later tests.
  Prefs::Current().DeleteAll();
}

}  // namespace
}  // namespace hm
