// The table registry: its cache and its three entry states, failed loads, the unload operations,
// the variant rules, look-up by accessor name and the start-up steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TestFiles.h"
#include "game/config/QuestTables.h"
#include "game/config/TextsTables.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/online/BundleUtil.h"
#include "game/startup/WireLowerFloors.h"
#include "support/LogCapture.h"
#include "tests/game/framework/TableFilesFixture.h"

namespace {

using VIrizuzu::BundleUtil;
using VIrizuzu::ConfigManager;
using VIrizuzu::ConfigQuest;

const std::string kQuestHeader =
    "questId\tdescId\tquestType\t_counter\tidObject\tidObjectName\tskull\tloop\tbattleSkip\tcostSkip\t"
    "idBoost\ticonBoost\tnumBoost\n";
// Fills the thirteen columns of kQuestHeader in order: descId 1, questType 1, _counter 5,
// battleSkip 3 and costSkip 5, with the other cells empty. Tests tell rows apart by questId alone.
std::string QuestRow(int id) { return std::to_string(id) + "\t1\t1\t5\t\t\t\t\t3\t5\t\t\t\n"; }
const std::string kDailyHeader =
    "index\tquestType\tdescId\tobjId\tcounter\trate\tuseRank\tmoney\tgold\tmoneyBonus\tgoldBonus\n";

// Each test gets its own registry, so a table cached by one test is not there for the next.
class Registry : public VIrizuzu::test::TableFilesTest {
 protected:
  // With the start-up's hooks and seams, so Init's bundle step runs as in the game.
  Registry() : TableFilesTest("registry") {
    VIrizuzu::WireRegistry(registry);
    VIrizuzu::WireProfileAndOnline();
  }
  // Builds the whole text, header included, on each call, so a later call describes a table with
  // just the ids it was given.
  static void WriteQuests(std::initializer_list<int> ids) {
    std::string text = kQuestHeader;
    for (int id : ids) text += QuestRow(id);
    WriteResource("Config/Quest/ConfigQuest", text);
  }

  ConfigManager registry;
};

TEST_F(Registry, ReadsOnFirstUseAndServesTheCachedTableUnderItsLowerCaseKey) {
  WriteQuests({1, 2});
  const auto first = registry.configQuest();
  ASSERT_EQ(first->count(), 2);
  WriteQuests({7});  // the file changes; the cache does not
  // Compares the pointers, so this asks for the very same object and not for a table with equal
  // rows.
  EXPECT_EQ(registry.configQuest(), first);
  // The key is the table name in lower case, without the Config/Quest/ folder the file is read
  // from.
  ASSERT_EQ(registry.gameConfigs.count("configquest"), 1u);
  EXPECT_EQ(registry.gameConfigs.at("configquest"), first);
}

// The weapon table is kept resolved between reads (the lobby asks every frame); each way the cache
// changes reaches it on the next read.
TEST_F(Registry, AResolvedTableFollowsEveryChangeOfTheCache) {
  hm::test::LogCapture log;  // the weapon file is missing: each read again logs it
  // Neither table has rows; the checks tell them apart by address.
  const auto stored = std::make_shared<VIrizuzu::ConfigWeapon>();
  registry.configItem(stored);
  EXPECT_EQ(registry.configItem(), stored);
  const auto written = std::make_shared<VIrizuzu::ConfigWeapon>();
  // Writes to the map directly and so goes past the setter. A resolved pointer that only the
  // setter refreshed would still give the first table here.
  registry.gameConfigs["configweapon_5.3"] = written;
  EXPECT_EQ(registry.configItem(), written);
  // With the key gone the next read makes a new table, empty because the file is missing, and
  // stores it under the same key again.
  registry.gameConfigs.erase("configweapon_5.3");
  const auto reread = registry.configItem();
  EXPECT_NE(reread, written);
  EXPECT_EQ(registry.gameConfigs.at("configweapon_5.3"), reread);
  registry.configItem(nullptr);
  const auto emptied = registry.configItem();
  // The earlier table is still held by a local pointer, so its address cannot be used again and a
  // different pointer does mean a new object.
  EXPECT_NE(emptied, reread);
  registry.gameConfigs.clear();
  EXPECT_NE(registry.configItem(), emptied);
  // The read on the line before has already put the key back, so at() finds it whichever argument
  // is evaluated first.
  EXPECT_EQ(registry.configItem(), registry.gameConfigs.at("configweapon_5.3"));
}

TEST_F(Registry, WritingNullReadsANewTableWhileHoldersKeepTheOldOne) {
  WriteQuests({1, 2});
  // This shared pointer keeps the first table alive after the cache lets go of it; its two rows
  // are counted again further down.
  const auto kept = registry.configQuest();
  WriteQuests({7});
  registry.configQuest(nullptr);
  EXPECT_TRUE(registry.gameConfigs.contains("configquest"));  // emptied, not removed
  const auto fresh = registry.configQuest();
  EXPECT_NE(fresh, kept);
  EXPECT_NE(fresh->GetQuest(7), nullptr);
  EXPECT_EQ(kept->count(), 2);

  // The replacement was never loaded, and the next read still returns it: an entry that holds a
  // table is served as it is, with no look at the file.
  auto replacement = std::make_shared<ConfigQuest>();
  registry.configQuest(replacement);
  EXPECT_EQ(registry.configQuest(), replacement);
}

TEST_F(Registry, AFailedTableStaysEmptyAndCachedUntilItsEntryIsEmptied) {
  // Set up before the first read so that the load error is counted.
  hm::test::LogCapture log;
  const auto failed = registry.configQuest();  // no such asset
  EXPECT_TRUE(failed->isEmpty());
  EXPECT_FALSE(failed->isLoaded());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("Load Config ConfigQuest Error"));
  EXPECT_EQ(failed->GetQuest(1), nullptr);  // look-ups on it answer none, never throw

  // From here on the file exists, so a second attempt would succeed and give another object. The
  // same pointer coming back shows that a failed table counts as a filled entry.
  WriteQuests({3});
  EXPECT_EQ(registry.configQuest(), failed);  // never retried...
  EXPECT_EQ(log.Errors(), 1);
  registry.UnLoadConfigsInList({"ConfigQuest"});  // ...until emptied
  EXPECT_NE(registry.configQuest()->GetQuest(3), nullptr);
}

TEST_F(Registry, UnloadsByBundlePathAndByNameEmptyOnlyTheMatchingKeys) {
  // Each case fills one of the two lists and leaves the other empty, so the call with the empty
  // list must change nothing.
  struct Case {
    std::vector<std::string> paths;  // UnLoadConfigsInFirstBundle
    std::vector<std::string> names;  // UnLoadConfigsInList
    bool emptied;
  } cases[] = {
      {{"Bundles/first/configquest.txt"}, {}, true},
      {{"configquest.txt"}, {}, true},
      {{"//a//configquest.txt//"}, {}, true},         // empty pieces dropped
      {{"Bundles/first/ConfigQuest.txt"}, {}, false},  // the name keeps its case
      {{"", "///", "a/abc"}, {}, false},               // no piece, or too short to name a table
      {{}, {"ConfigQuest"}, true},
      {{}, {"configquest"}, true},
      {{}, {"Quest/ConfigQuest"}, false},
  };
  for (const Case& c : cases) {
    // Stores a new table for each case, since an earlier case may have left the entry null.
    registry.configQuest(std::make_shared<ConfigQuest>());
    // In "//a//configquest.txt//" the pieces that remain are "a" and "configquest.txt", and the
    // latter without its ending is the key. The name is not put in lower case here, so
    // "ConfigQuest.txt" matches nothing, while the call by list accepts either case.
    registry.UnLoadConfigsInFirstBundle(c.paths);
    registry.UnLoadConfigsInList(c.names);
    // at() throws on an absent key, so this also checks that unloading leaves the key in place
    // with a null table.
    EXPECT_EQ(registry.gameConfigs.at("configquest") == nullptr, c.emptied)
        << (c.paths.empty() ? c.names.front() : c.paths.front());
  }
}

TEST_F(Registry, UserTypeVariantsFollowTheAccountAndTheUserType) {
  struct Case {
    bool cheat;
    int userType;
    bool paid;
  } cases[] = {{false, 0, false}, {false, 1, true}, {false, 2, true}, {true, 1, false}, {true, 0, false}};
  // User types 1 and 2 get the paid tables, but not on an account that allows cheats: type 1 with
  // cheat set gives false.
  for (const Case& c : cases) {
    // Both hooks capture the loop's case by reference, so they may be called only within this
    // pass.
    registry.context.isAccountAllowCheat = [&] { return c.cheat; };
    registry.context.userType = [&] { return c.userType; };
    EXPECT_EQ(registry.UsePaidUserTables(), c.paid) << c.cheat << " " << c.userType;
  }
  // Drops the hooks, and with them their references to the finished loop's case. With no hook set
  // the answer is the unpaid tables.
  registry.context = {};
  EXPECT_FALSE(registry.UsePaidUserTables());
}

TEST_F(Registry, MissionKindComesFromTheContext) {
  EXPECT_FALSE(registry.IsWorldOpsMission());  // a normal mission until the shell says otherwise
  int kind = ConfigManager::kMissionWorldOps;
  // Captures kind by reference, so the assignment below changes the mission for the registry
  // without a new hook. The kind must therefore be asked for on each call and not stored.
  registry.context.curMissionType = [&] { return kind; };
  EXPECT_TRUE(registry.IsWorldOpsMission());
  kind = ConfigManager::kMissionPvP;
  EXPECT_TRUE(registry.IsPvPMission());
  EXPECT_FALSE(registry.IsWorldOpsMission());
}

TEST_F(Registry, TableNamesFromRowsMustBePlainNamesOfTheRegistrysList) {
  const std::string_view allowed[] = {"ConfigTierRankingReward_1", "ConfigTierRankingReward_2"};
  struct Case {
    std::string_view name;
    bool accepted;
  } cases[] = {
      {"ConfigTierRankingReward_1", true},
      {"ConfigTierRankingReward_3", false},  // plain but not a table the registry knows
      {"../ConfigTierRankingReward_1", false},
      {"Sub/ConfigTierRankingReward_1", false},
      {"/ConfigTierRankingReward_1", false},
      {"..\\ConfigTierRankingReward_1", false},
      {"C:ConfigTierRankingReward_1", false},
      {"..", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // The name must equal an entry of the list as a whole: "../ConfigTierRankingReward_1" ends in
    // a listed name and is still refused, and so is the plain "ConfigTierRankingReward_3".
    EXPECT_EQ(ConfigManager::IsAllowedTableName(c.name, allowed), c.accepted) << c.name;
  }
}

TEST_F(Registry, GetConfigByNameFindsReadAccessorsByTheirExactName) {
  WriteQuests({1});
  // The look-up ends in the same cached object as calling the accessor directly, as the comparison
  // below shows.
  const auto quests = registry.GetConfigByName<ConfigQuest>("configQuest");
  ASSERT_NE(quests, nullptr);
  EXPECT_EQ(quests, registry.configQuest());
  EXPECT_EQ(registry.GetConfigByName<ConfigQuest>("ConfigQuest"), nullptr);  // case matters
  EXPECT_EQ(registry.GetConfigByName<ConfigQuest>("configNoSuchTable"), nullptr);
  // An unknown name gives null, but a known name asked for as an unrelated type throws, so a wrong
  // type is not mistaken for a missing table.
  EXPECT_THROW(registry.GetConfigByName<VIrizuzu::ConfigAchievement>("configQuest"),
               GFramework::InvalidCastError);
  // A base class of the table is a valid request.
  EXPECT_EQ(registry.GetConfigByName<GFramework::IConfigDataTable>("configQuest"), quests);
}

TEST_F(Registry, DailyQuestsAreFourTablesByDifficultyKeptInAField) {
  // The position in this list is the difficulty, and the returned tables must stand in the same
  // order.
  const char* files[] = {"ConfigDailyQuest_0Default", "ConfigDailyQuest_1Easy", "ConfigDailyQuest_2Normal",
                         "ConfigDailyQuest_3Hard"};
  for (int i = 0; i < 4; ++i) {
    std::string rows = kDailyHeader;
    // File i gets i + 1 rows, so the row count alone tells which file went into which slot: slot 2
    // must count 3.
    for (int r = 0; r <= i; ++r) rows += std::to_string(r) + "\t1\t1\t0\t5\t10\t0\t1\t1\t0\t0\n";
    WriteResource(std::string("Config/Quest/") + files[i], rows);
  }
  const auto& tables = registry.configDailyQuest();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(tables[i]->count(), i + 1) << files[i];
  // Compares addresses: the accessor returns a reference to one stored set, not a copy. The next
  // line checks that its tables were not read again either.
  EXPECT_EQ(&registry.configDailyQuest(), &tables);
  EXPECT_EQ(registry.configDailyQuest()[2], tables[2]);
  EXPECT_FALSE(registry.gameConfigs.contains("configdailyquest_0default"));  // never in the cache
}

TEST_F(Registry, InitEmptiesTheDownloadedTablesOnlyWhenTheirBundlesArePresent) {
  // These two empty tables serve as markers: as long as an entry still holds its marker, Init has
  // not emptied it.
  const auto texts = std::make_shared<VIrizuzu::ConfigResourceString>();
  const auto events = std::make_shared<VIrizuzu::ConfigEventQuest>();
  registry.configResourceString_CDN(texts);
  registry.configEventQuest(events);
  WriteQuests({1});
  const auto quests = registry.configQuest();

  // After UnLoad and Init both markers must still be cached, since no bundle is open at this
  // point.
  registry.UnLoad();
  registry.Init();  // no bundles: nothing to read again
  EXPECT_EQ(registry.gameConfigs.at("configresourcestring_cdn"), texts);
  EXPECT_EQ(registry.gameConfigs.at("configeventquest"), events);

  // The zips hold one unrelated file each; here it is the presence of the bundles that counts, not
  // what is in them.
  BundleUtil::firstBundle = hm::AssetBundle::OpenBytes(hm::test::MakeZip({{"a.txt", "x"}}), "first");
  BundleUtil::abBundles = hm::AssetBundle::OpenBytes(hm::test::MakeZip({{"b.txt", "x"}}), "ab");
  registry.Init();
  EXPECT_EQ(registry.gameConfigs.at("configresourcestring_cdn"), nullptr);
  EXPECT_EQ(registry.gameConfigs.at("configeventquest"), events);  // the event bundles are not asked for
  // An open bundle is not enough for the event quests. Init empties that entry once this flag is
  // set too, whereas the texts were already emptied by the Init before.
  BundleUtil::requestLoadFromBundles = true;
  registry.Init();
  EXPECT_EQ(registry.gameConfigs.at("configeventquest"), nullptr);
  EXPECT_EQ(registry.configQuest(), quests);  // tables already read keep their object
  EXPECT_FALSE(registry.isReloadedNRUSpecialConfig);
}

}  // namespace
