// Where table texts come from, and the loader that fills tables and contains their failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TestFiles.h"
#include "engine/core/Harness.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/tables/ConfigLoader.h"
#include "game/framework/tables/GConfigDataTable.h"
#include "game/online/BundleUtil.h"
#include "game/shell/HSystem.h"
#include "support/LogCapture.h"
#include "tests/game/framework/TableFilesFixture.h"

namespace {

using GFramework::ConfigLoader;
using VIrizuzu::BundleUtil;

// The id column converts to a 32-bit integer, so a word in the first cell fails the read. The name
// column takes the rest of the line as it stands, which lets each test tell by the name where a
// row came from.
struct ZombieRow {
  int32_t id = 0;
  std::string name;
  HM_TABLE_RECORD(ZombieRow, HM_COL(id), HM_COL(name))
};

// Records when the load hook runs and what it finds, so tests can tell a finished load from one
// that stopped early.
class ConfigZombie : public GFramework::GConfigDataTable<ZombieRow> {
 public:
  ConfigZombie() : GConfigDataTable("ConfigZombie") {}
  int hookCalls = 0;
  // Starts at -1 so that a hook that never ran differs from one that ran on an empty table and saw
  // 0.
  int recordsSeenByHook = -1;

 protected:
  void OnDataLoaded() override {
    ++hookCalls;
    recordsSeenByHook = count();
    // FindRecordByIndex on "id" depends on this call; a table whose hook never ran has no such
    // index and the look-up throws.
    RebuildIndexField<int32_t>("id");
  }
};

// A table class whose hook indexes a field its record does not have.
class MisindexedZombie : public GFramework::GConfigDataTable<ZombieRow> {
 public:
  MisindexedZombie() : GConfigDataTable("MisindexedZombie") {}

 protected:
  // The rebuild throws here, after the rows have been read, so the failure comes from the hook and
  // not from the text.
  void OnDataLoaded() override { RebuildIndexField<int32_t>("missing"); }
};

std::string Rows(const std::string& rows) { return "id\tname\n" + rows; }

class TableSources : public VIrizuzu::test::TableFilesTest {
 protected:
  TableSources() : TableFilesTest("tables") {}
  // A bundle holding ConfigZombie (inside a folder, which plays no part in the look-up).
  static std::shared_ptr<hm::AssetBundle> ZombieBundle(const std::string& name, const std::string& file = "ConfigZombie.txt") {
    // The row's name is the bundle's own name, so the loaded text shows which bundle answered.
    return hm::AssetBundle::OpenBytes(hm::test::MakeZip({{"Some/Folder/" + file, Rows("1\t" + name)}}), name);
  }
  // The harness is a fixture member, so the returned reference can be used throughout the test
  // body.
  VIrizuzu::HSystem& MakeSystem() {
    return *harness_.Create("HSystem")->AddComponent<VIrizuzu::HSystem>();
  }
  // Loads into a new table each time, so no earlier answer can be carried over. The call bypasses
  // ConfigLoader, and at(0) throws if no row was read.
  static std::string LoadedName() {
    ConfigZombie table;
    table.LoadFromAssetPath("Config/Zombie/ConfigZombie");
    return table.records().at(0)->name;
  }

 private:
  hm::Harness harness_;
};

TEST_F(TableSources, BundlesBeforeResourcesInTheirOrderByTheLastPathSegment) {
  WriteResource("Config/Zombie/ConfigZombie", Rows("1\tbuilt-in"));
  VIrizuzu::HSystem& system = MakeSystem();
  // Every source is filled at once, then removed from the front of the order, so each step shows
  // which one is next in line.
  system.binaryController = ZombieBundle("control");
  BundleUtil::firstBundle = ZombieBundle("first");
  BundleUtil::eventBundle = ZombieBundle("event");
  BundleUtil::abBundles = ZombieBundle("ab");
  BundleUtil::masterConfigs = ZombieBundle("master");
  BundleUtil::requestLoadFromBundles = true;

  EXPECT_EQ(LoadedName(), "control");
  system.binaryController = nullptr;
  EXPECT_EQ(LoadedName(), "first");
  BundleUtil::firstBundle = nullptr;
  EXPECT_EQ(LoadedName(), "event");
  BundleUtil::eventBundle = nullptr;
  EXPECT_EQ(LoadedName(), "ab");
  BundleUtil::requestLoadFromBundles = false;  // the A/B bundle counts only while asked for
  EXPECT_EQ(LoadedName(), "master");
  BundleUtil::masterConfigs = nullptr;
  EXPECT_EQ(LoadedName(), "built-in");
}

TEST_F(TableSources, ABundleHoldingTheNameDecidesEvenWithoutText) {
  WriteResource("Config/Zombie/ConfigZombie", Rows("1\tbuilt-in"));
  // The entry matches by name without its extension. The look-up therefore stops at this bundle
  // and fails, although a readable built-in text exists.
  MakeSystem().binaryController =
      hm::AssetBundle::OpenBytes(hm::test::MakeZip({{"ConfigZombie.png", "not text"}}), "control");
  ConfigZombie table;
  try {
    table.LoadFromAssetPath("Config/Zombie/ConfigZombie");
    FAIL() << "expected a failure";
  } catch (const GFramework::MissingArgumentError& e) {
    EXPECT_STREQ(e.what(), "Asset data is invalid");
  }
}

TEST_F(TableSources, AMissingTableIsLoggedAndAnsweredWithAnEmptyTable) {
  hm::test::LogCapture log;
  auto table = ConfigLoader::LoadDataConfig<ConfigZombie>({"Config/Missing"});
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->isEmpty());
  EXPECT_FALSE(table->isLoaded());
  EXPECT_EQ(table->hookCalls, 0);
  ASSERT_EQ(log.Errors(), 1);
  EXPECT_EQ(log.Lines().back().text,
            "Load Config ConfigZombie Error = MissingArgument: Asset data is invalid; "
            "Stack = ConfigLoader.LoadDataConfig(Config/Missing)");
  try {
    // The look-up throws instead of returning null, because the index is built in the hook and the
    // hook did not run.
    table->FindRecordByIndex<int32_t>("id", 1);
    FAIL() << "a failed table has no index";
  } catch (const GFramework::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Index not found 1: id");
  }
}

TEST_F(TableSources, ABadLineDropsItsWholeText) {
  WriteResource("Config/Good", Rows("1\ta\n2\tb"));
  WriteResource("Config/Bad", Rows("3\tc\n4\td\nfive\te"));
  hm::test::LogCapture log;

  auto returned = ConfigLoader::LoadDataConfig<ConfigZombie>({"Config/Bad"});
  EXPECT_TRUE(returned->isEmpty());
  EXPECT_FALSE(returned->isLoaded());
  ASSERT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("Load Config ConfigZombie Error = TableReadError: Line: 4. Column: 1. Field: id. "
                           "Error Converting 'five' to type: 'Int32'. ; Stack = "));

  std::shared_ptr<ConfigZombie> field;
  // Good adds its two rows first. Bad then fails on its third row, and its rows 3 and 4 are not
  // added either, so the count is 2 and not 4. The hook waits for all paths, so it is not called.
  ConfigLoader::LoadDataConfig(field, {"Config/Good", "Config/Bad"});
  ASSERT_TRUE(field);  // stored before loading, kept as the failure left it
  EXPECT_EQ(field->count(), 2);
  EXPECT_FALSE(field->isLoaded());
  EXPECT_EQ(field->hookCalls, 0);

  // The pointer is not null, so nothing is read: the count stays at 2 instead of growing to 4, and
  // no third error is logged.
  ConfigLoader::LoadDataConfig(field, {"Config/Good"});  // a held table, even a failed one, stays
  EXPECT_EQ(field->count(), 2);
  EXPECT_FALSE(field->isLoaded());
  EXPECT_EQ(log.Errors(), 2);

  EXPECT_THROW(ConfigLoader::LoadDataConfigWithoutTryCatch<ConfigZombie>({"Config/Bad"}),
               GFramework::TableReadError);
}

TEST_F(TableSources, SeveralPathsAreOneLoad) {
  WriteResource("Config/A", Rows("1\ta\n2\tb"));
  WriteResource("Config/B", Rows("3\tc"));
  // The hook runs once, after the last path: it sees 2 + 1 = 3 records, so its index covers the
  // rows of both texts.
  auto table = ConfigLoader::LoadDataConfig<ConfigZombie>({"Config/A", "Config/B"});
  EXPECT_TRUE(table->isLoaded());
  EXPECT_EQ(table->hookCalls, 1);
  EXPECT_EQ(table->recordsSeenByHook, 3);
  EXPECT_EQ(table->FindRecordByIndex<int32_t>("id", 3)->name, "c");

  // No paths is a successful load of nothing, unlike a failed one: the table counts as loaded and
  // its hook still runs.
  auto none = ConfigLoader::LoadDataConfig<ConfigZombie>({});
  EXPECT_TRUE(none->isLoaded());
  EXPECT_TRUE(none->isEmpty());
  EXPECT_EQ(none->hookCalls, 1);
}

TEST_F(TableSources, AFailingHookIsContainedAndAnsweredWithASpareTable) {
  WriteResource("Config/A", Rows("1\ta"));
  hm::test::LogCapture log;
  // The row from Config/A was read before the hook threw, yet the returned table is empty: this
  // form hands back a new one in place of the failed one.
  auto table = ConfigLoader::LoadDataConfig<MisindexedZombie>({"Config/A"});
  EXPECT_TRUE(table->isEmpty());
  EXPECT_FALSE(table->isLoaded());
  EXPECT_TRUE(log.Contains("Load Config MisindexedZombie Error = Failure: Field [missing] not found; Stack = "));

  std::shared_ptr<MisindexedZombie> field;
  ConfigLoader::LoadDataConfig(field, {"Config/A"});
  EXPECT_EQ(field->count(), 1);  // the by-reference form keeps the partly built table
  // The table already counts as loaded when its hook runs, so a throwing hook leaves this true. A
  // failure while reading leaves it false.
  EXPECT_TRUE(field->isLoaded());
}

// The world-ops bundle serves the world-ops mode's own tables once they read; a bundle whose tables
// do not read is given up for the built-in ones, and it never serves other tables.
TEST_F(TableSources, TheWorldOpsBundleServesTheModesTablesOnlyWhenTheyRead) {
  const std::string header = "Id\tName\tGunType\tGunName\tDamageRequired\tBiasHealthUpper\tBiasHealthLower\t"
                             "MaxScore\tKillZombieScore\tHeadKillScore\tMultiKillScore\n";
  const std::string rest = "\tRifle\tBramble\t40\t1.0\t0.8\t20000\t100\t150\t300";
  WriteResource("Config/WorldOps/WorldOps", "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n1\t1\tT\tG");
  WriteResource("Config/WorldOps/WorldOpsDifficulty", header + "1\tPatrol" + rest);
  WriteResource("Config/WorldOps/WorldOpsMission", "DiffId\tMissionId\tMinInBattle\n1\t1\t3");
  WriteResource("Config/WorldOps/ConfigTierRankingReward", Rows("1\tbuilt-in"));
  struct Case {
    const char* what;
    std::string served;
    const char* name;
    bool kept;
  };
  // The bad case has "one" in the integer Id column, so its text fails to convert and the built-in
  // Patrol row must remain in use.
  const Case cases[] = {{"good", header + "1\tDusk" + rest, "Dusk", true},
                        {"bad", header + "one\tDusk" + rest, "Patrol", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new manager for each case keeps the tables of the previous case out of this one.
    VIrizuzu::ConfigManager tables;
    // Reads the built-in table before the bundle is set, so Dusk can appear later only if
    // LoadWorldOpsConfig replaces a table already held.
    EXPECT_EQ(tables.configWorldOpsDifficulty()->GetConfigById(1)->Name, "Patrol");
    BundleUtil::worldOpsBundle = hm::AssetBundle::OpenBytes(
        hm::test::MakeZip({{"WorldOpsDifficulty.txt", c.served}, {"ConfigTierRankingReward.txt", Rows("1\tserved")}}),
        "WorldOpsBundle.hmobj");
    // Capturing starts after the first read, so the error count covers only the steps below.
    hm::test::LogCapture log;
    BundleUtil::LoadWorldOpsConfig(&tables);
    EXPECT_EQ(BundleUtil::worldOpsBundle != nullptr, c.kept);
    EXPECT_EQ(log.Errors() > 0, !c.kept);
    EXPECT_EQ(tables.configWorldOpsDifficulty()->GetConfigById(1)->Name, c.name);
    // The bundle holds an entry of this name with the row "served", and the path lies in the same
    // folder as the mode's tables, yet the built-in text must answer.
    ConfigZombie other;
    other.LoadFromAssetPath("Config/WorldOps/ConfigTierRankingReward");
    EXPECT_EQ(other.records().at(0)->name, "built-in");
    // The fixture's ResetBundles does not touch this pointer, so it is cleared here; a kept bundle
    // would otherwise still be set when the next case reads its built-in table.
    BundleUtil::worldOpsBundle = nullptr;
  }
}

}  // namespace
