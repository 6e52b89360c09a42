// The daily meta tables (notifications, ad limits, energy, A/B tests), the key tables with the
// offer-wall keys, the registry's progression accessors and the shipped content of all of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "game/config/ConfigWeapon.h"
#include "game/config/KeyTables.h"
#include "game/config/LevelTables.h"
#include "game/config/MetaTables.h"
#include "game/framework/HDefine.h"
#include "game/framework/OfferWallKeys.h"
#include "game/config/registry/ConfigManager.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/startup/WireLowerFloors.h"
#include "support/LogCapture.h"
#include "tests/game/framework/TableFilesFixture.h"
#include "tests/game/config/TableFixtures.h"

namespace {

using namespace VIrizuzu;

using test::Table;

// The look-up takes the latest row whose hour has been reached, so 9 itself already belongs to
// "morning" and 19 still to "noon". Before the first row's hour it wraps to the last row: hours 8
// and 0 answer "night", which began at 20 the evening before.
TEST(Notifications, ClockHourPicksTheSpanOfTheDailyRows) {
  const auto table = Table<ConfigNotification>(
      "index\ttitle\ttime\trewardGold\trewardCash\n1\tmorning\t9\t0\t0\n2\tnoon\t12\t0\t5\n3\tnight\t20\t1\t0\n");
  struct Case { int hour; const char* title; };
  for (const Case& c : {Case{10, "morning"}, Case{9, "morning"}, Case{12, "noon"}, Case{19, "noon"},
                        Case{21, "night"}, Case{8, "night"}, Case{0, "night"}}) {
    EXPECT_EQ(table->GetRecordByTime(c.hour)->title, c.title) << c.hour;
  }
  // Unlike the look-up by clock hour, this one wants an exact match: 12 finds the second row,
  // while 13 answers null instead of falling back to the row before it.
  EXPECT_EQ(table->GetRecordByOffTime(12)->index, 2);
  EXPECT_EQ(table->GetRecordByOffTime(13), nullptr);
  EXPECT_EQ(table->GetRecordByIndex(3)->rewardGold, 1);
  // With no rows there is nothing to wrap round to, so callers must expect null from an empty
  // table even though any hour finds a row in a filled one.
  EXPECT_EQ(ConfigNotification().GetRecordByTime(10), nullptr);
}

TEST(AdLimits, AMissingLimitIsAnErrorAndAnswersZero) {
  const auto table = Table<ConfigLimitAds>("adsLimitID\tadsLimitValue\n1\t120\n23\t3\n");
  hm::test::LogCapture log;
  EXPECT_EQ(table->GetLimitAdsByID(23), 3);
  EXPECT_EQ(table->GetIDAdsRecords(1)->adsLimitValue, 120);
  // Checked before the misses, so that the count of one below can come from nothing but them.
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(table->GetIDAdsRecords(2), nullptr);
  EXPECT_EQ(table->GetLimitAdsByID(2), 0);
  // Two look-ups have missed by now but just one error is logged, so one of them stays quiet. Code
  // that only asks whether a row exists relies on the same split.
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("id 2"));
}

TEST(SmallMetaTables, KeyedLookUpsAndSharedLists) {
  const auto versions = Table<ConfigABTestVersion>("CampaignName\tVersion\nShop\t3\n");
  EXPECT_EQ(versions->GetConfigABTestVersion("Shop"), 3);
  // A missing campaign and a table without rows both answer 0, so a caller cannot tell either from
  // a stored version 0.
  EXPECT_EQ(versions->GetConfigABTestVersion("Missing"), 0);
  EXPECT_EQ(ConfigABTestVersion().GetConfigABTestVersion("Shop"), 0);

  const auto ranks = Table<ConfigABTestRankSystem>(
      "Type\tEndlessRank\tChallengeRank\tDailyQuestRank\tMaxGunLevel\nA\t1\t2\t3\t4\nB\t5\t6\t7\t8\n");
  EXPECT_EQ(ranks->GetABTestRankSystemRecord("B")->MaxGunLevel, 8);
  // Row order matters here: the first row is the one the registry copies its ranking constants
  // from.
  EXPECT_EQ(ranks->FirstRecord()->Type, "A");

  auto energy = Table<ConfigAP>(
      "id\ttype\tmaxAP\trechargeTime\trechargeGold\trechargeGoldFake\trechargeVideoAds\n1\t0\t30\t300\t0.5\t1\t5\n");
  EXPECT_EQ(energy->GetActionPointByType(0)->maxAP, 30);
  EXPECT_EQ(energy->GetActionPointByType(1), nullptr);
  // The call hands out a reference, not a copy, so clearing it empties the table, and the look-up
  // by type that found a row above finds none afterwards.
  energy->GetAllData().clear();  // the table's own list
  EXPECT_TRUE(energy->isEmpty());
  EXPECT_EQ(energy->GetActionPointByType(0), nullptr);

  const auto bonus = Table<ConfigDailyBonus>("day\ttype\ticon\tnum\n1\t1\tg\t5\n2\t2\tc\t50\n");
  EXPECT_EQ(bonus->GetConfigByDay(2)->num, 50);
  // Days are matched exactly and do not start over after the last row. Any repeating of the bonus
  // is up to the caller.
  EXPECT_EQ(bonus->GetConfigByDay(3), nullptr);

  const auto icons = Table<ConfigDefaultIcon>("id\ticonID\tnameMapID\tidPosition\n41\t12\t-1\t5\n");
  EXPECT_EQ(icons->GetConfigByID(41)->nameMapID, -1);
  EXPECT_EQ(icons->GetConfigByID(40), nullptr);
}

TEST(KeyTables, CommentLinesAreNoRowsAndMissingKeysAreEmpty) {
  // The comment line is indented, so blanks before the slashes must not turn it into a row. If it
  // were read as one, the count would be 3.
  const auto keys = Table<ConfigKey>("paramId\tname\tkey\n1\tA\tfirst\n  // not a row\n3\tC\tthird\n");
  EXPECT_EQ(keys->count(), 2);
  EXPECT_EQ(keys->GetValue(3), "third");
  EXPECT_EQ(keys->GetValue(2), "");
  const auto params = Table<ConfigParam>("paramId\tname\tvalue\n// speeds\n5\tRun\t2.5\n");
  EXPECT_EQ(params->count(), 1);
  // 2.5 has an exact binary form, so plain equality is enough for this float.
  EXPECT_EQ(params->GetValue(5), 2.5f);
  // A missing parameter reads as zero, the same answer as a row that stores zero.
  EXPECT_EQ(params->GetValue(1), 0.0f);
}

// A registry over a content folder of the test's own.
class ProgressRegistry : public test::TableFilesTest {
 protected:
  // With the start-up's hooks, so the reward tables follow the PvP side's seasons as in the game.
  ProgressRegistry() : TableFilesTest("progress") { WireRegistry(registry); }
  // The test framework builds a new fixture for each test, so tables cached here never reach the
  // next one. The base class is constructed before this member, and the member before the
  // constructor body that wires it.
  ConfigManager registry;
};

TEST_F(ProgressRegistry, OfferWallKeysAreReadOnlyAfterAFreshLoad) {
  // The row ids decide where each key goes: 1 and 2 fill the Android application id and secret, 3
  // and 4 the iOS pair.
  WriteResource("Config/TapjoyKey", "paramId\tname\tkey\n1\ta\tk1\n2\tb\tk2\n3\tc\tk3\n4\td\tk4\n");
  const auto keys = registry.configOfferWallKeys();
  EXPECT_EQ(OfferWallKeys::APP_ID_ANDROID, "k1");
  EXPECT_EQ(OfferWallKeys::SECRET_ID_ANDROID, "k2");
  EXPECT_EQ(OfferWallKeys::APP_ID_IOS, "k3");
  EXPECT_EQ(OfferWallKeys::SECRET_ID_IOS, "k4");
  // The marker shows whether the accessor copies the keys again. A second copy would put "k1"
  // back.
  OfferWallKeys::APP_ID_ANDROID = "changed";
  EXPECT_EQ(registry.configOfferWallKeys(), keys);
  EXPECT_EQ(OfferWallKeys::APP_ID_ANDROID, "changed");  // a cached read does not read them again
  // Loading from a table without rows still writes the statics: each missing key answers an empty
  // string, and that replaces "k4".
  LoadOfferWallKeys(ConfigKey());
  EXPECT_EQ(OfferWallKeys::SECRET_ID_IOS, "");
}

TEST_F(ProgressRegistry, LevelUpRowFollowsThePlayersLevel) {
  // Level 0 is the loop row. It is no level of its own but is added once for each level above the
  // highest one listed.
  WriteResource("Config/ConfigLevelUp",
                "level\tidNameRank\texp\tmaxAPReward\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n"
                "0\t0\t10\t0\t100\t0\t0\t\t0\n1\t1\t10\t0\t0\t0\t0\t\t0\n2\t1\t20\t0\t50\t0\t0\t\t0\n");
  int level = 2;
  // The hook captures the local by reference, so assigning to it below is all it takes to change
  // the player's level. The local has to outlive the calls that use the hook.
  registry.context.playerLevel = [&level] { return level; };
  const auto two = registry.configLevelUpCache();
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->gameMoney, 50);
  // While the level stays the same the very same row object comes back, not an equal copy.
  EXPECT_EQ(registry.configLevelUpCache(), two);
  level = 4;
  // Level 4 is two above the last row, so its gold is 50 + 2 × 100 = 250.
  EXPECT_EQ(registry.configLevelUpCache()->gameMoney, 250);
  level = 2;
  // Going back to a listed level gives the earlier row object again, so the computed row for level
  // 4 has not overwritten it.
  EXPECT_EQ(registry.configLevelUpCache(), two);
}

TEST_F(ProgressRegistry, RankingConstantsComeFromTheFirstRow) {
  // These constants are statics shared by the whole test program, so they are saved here and
  // restored in the last statement. A failed EXPECT does not leave the test early, so the restore
  // is still reached.
  const auto saved = std::tuple{HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION, HDefine::LEVEL_UNLOCK_CHALLENGE_MODE,
                                HDefine::MAX_GUN_LEVEL, HDefine::MAX_DAILY_MISSION_SHOW};
  // Passing a table to the accessor puts it in the registry without a file. The values of row B
  // differ from those of row A, so reading the wrong row would show at once.
  registry.configABTestRankSystem(Table<ConfigABTestRankSystem>(
      "Type\tEndlessRank\tChallengeRank\tDailyQuestRank\tMaxGunLevel\nA\t11\t12\t13\t14\nB\t1\t1\t1\t1\n"));
  registry.ResetRankingSystemConst();
  EXPECT_EQ(HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION, 11);
  EXPECT_EQ(HDefine::LEVEL_UNLOCK_CHALLENGE_MODE, 12);
  EXPECT_EQ(HDefine::MAX_DAILY_MISSION_SHOW, 13);
  EXPECT_EQ(HDefine::MAX_GUN_LEVEL, 14);
  registry.configABTestRankSystem(std::make_shared<ConfigABTestRankSystem>());  // no rows: no change
  registry.ResetRankingSystemConst();
  EXPECT_EQ(HDefine::MAX_GUN_LEVEL, 14);

  // Unloading reads the table again from its file, and drops the tables that depend on it.
  WriteResource("Config/ConfigABTestRankSystem",
                "Type\tEndlessRank\tChallengeRank\tDailyQuestRank\tMaxGunLevel\nC\t21\t22\t23\t24\n");
  // An empty table serves as a marker for the cache. Holding the pointer keeps the object alive,
  // so a newly loaded table cannot turn up at the same address and pass for it.
  const auto weapons = std::make_shared<ConfigWeapon>();
  registry.configItem(weapons);
  // The call sets the constants itself. No separate reset follows, yet the values are those of row
  // C in the file and no longer those of the table put in by hand.
  registry.UnloadRankSystemConfig();
  EXPECT_EQ(HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION, 21);
  EXPECT_EQ(HDefine::MAX_GUN_LEVEL, 24);
  EXPECT_NE(registry.configItem(), weapons);
  std::tie(HDefine::MIN_LEVEL_UNLOCK_ENLESS_MISSION, HDefine::LEVEL_UNLOCK_CHALLENGE_MODE,
           HDefine::MAX_GUN_LEVEL, HDefine::MAX_DAILY_MISSION_SHOW) = saved;
}

// The season managers' ids the reward tables follow, put back after the test.
struct SeasonIds {
  // Being a destructor, this also runs when a failed ASSERT returns from the test early, so a
  // season chosen in one test does not carry over to the next.
  ~SeasonIds() {
    PvPManager::ResetAllStaticMembers();
    WorldOpsManager::ResetAllStaticMembers();
  }
};

TEST_F(ProgressRegistry, PvPRewardTablesAreNamedByTheSeasonRow) {
  // The season row holds the file names of its reward tables. Row 1 names two files written below.
  // Row 2 has one name that climbs out of the folder and one without the expected form.
  WriteResource("Config/PvP/configPvP",
                "Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n"
                "1\tN\tConfigTierRankingReward_S1\tConfigGlobalRankingReward_S1\n"
                "2\tN\t../Secret\tSomeOtherFile\n");
  WriteResource("Config/PvP/ConfigTierRankingReward_S1", "Tier\tDNA\tReward\n1\t0\tcash:5\n");
  WriteResource("Config/PvP/ConfigGlobalRankingReward_S1", "Rank\tItemType1\tItemQty1\tItemType2\tItemQty2\tgunPicName\n1\tgold\t1\t\t0\t\n");
  const SeasonIds seasons;
  PvPManager::curPvPId = 1;
  hm::test::LogCapture log;
  const auto tiers = registry.configTierRankingReward_PvP();
  ASSERT_NE(tiers, nullptr);
  EXPECT_EQ(tiers->GetConfigById(1)->Reward, "cash:5");
  // The cache key is the bare file name in lower case, without its folder, so two tables of the
  // same name in different folders would share a key.
  EXPECT_EQ(registry.gameConfigs.count("configtierrankingreward_s1"), 1u);
  ASSERT_NE(registry.configGlobalRankingReward_PvP(1), nullptr);
  EXPECT_EQ(registry.configGlobalRankingReward_PvP(1)->count(), 1);
  EXPECT_EQ(log.Errors(), 0);

  PvPManager::curPvPId = 2;  // names that are not reward tables of the folder are refused
  EXPECT_EQ(registry.configTierRankingReward_PvP(), nullptr);
  EXPECT_EQ(registry.configGlobalRankingReward_PvP(2), nullptr);
  // Two refused names give two errors, which tells a bad name in the table apart from a table that
  // is merely empty.
  EXPECT_EQ(log.Errors(), 2);
  PvPManager::curPvPId = 9;  // no such season
  EXPECT_EQ(registry.configTierRankingReward_PvP(), nullptr);
}

// None of these files is written, so each read fails. The empty map at the end shows that a
// failure is not stored as a null entry, whether the table was asked for by accessor or by name.
TEST_F(ProgressRegistry, TablesWithoutDataAreNullAndLeaveTheCacheAlone) {
  EXPECT_EQ(registry.configRateGroupZombie(), nullptr);
  EXPECT_EQ(registry.configRateCompetency(), nullptr);
  EXPECT_EQ(registry.configZombieBuff(), nullptr);
  EXPECT_EQ(registry.configZombieBoss1(), nullptr);
  EXPECT_EQ(registry.configVelocity(), nullptr);
  EXPECT_EQ(registry.GetConfigByName<ConfigParam>("configVelocity"), nullptr);
  EXPECT_TRUE(registry.gameConfigs.empty());
}

// The shipped tables of this family, read through the registry from the repository's content.
class BuiltInProgressTables : public test::BuiltInTablesTest {};

TEST_F(BuiltInProgressTables, LoadCleanlyThroughTheirAccessors) {
  const SeasonIds seasons;
  // The reward accessors further down find their files through these ids, so both must be set
  // before the first such read.
  PvPManager::curPvPId = 1;
  WorldOpsManager::curWorldOpsId = 1;
  hm::test::LogCapture log;

  const auto levels = registry.configLevelUp();
  // An ASSERT, because the next check dereferences the loop row.
  ASSERT_NE(levels->configLoop, nullptr);
  // One level past the last row adds the loop row exactly once, the same rule as in the small
  // table above but with the shipped numbers.
  EXPECT_EQ(levels->GetConfigByLevel(levels->maxLevelConfig + 1)->exp,
            levels->GetConfigByLevel(levels->maxLevelConfig)->exp + levels->configLoop->exp);
  ASSERT_NE(registry.configLevelUpCache(), nullptr);
  EXPECT_GE(registry.configLevelPvP()->GetMaxLevel(), 2);
  EXPECT_NE(registry.configRankIcon()->GetConfigByLevel(1), nullptr);
  EXPECT_NE(registry.configABTestRankSystem()->FirstRecord(), nullptr);
  EXPECT_FALSE(registry.configABTestVersion()->isEmpty());
  EXPECT_NE(registry.configDailyBonus()->GetConfigByDay(7), nullptr);
  EXPECT_NE(registry.configDailyBonusLoop()->GetConfigByDay(7), nullptr);
  // The two bonuses answer the same kind of question, so comparing the pointers makes sure that
  // they are two tables and not one cached under both accessors.
  EXPECT_NE(registry.configDailyBonus(), registry.configDailyBonusLoop());
  EXPECT_NE(registry.configAP()->GetActionPointByType(0), nullptr);
  EXPECT_NE(registry.configAP()->GetActionPointByType(1), nullptr);
  // The ids form two runs, 1 to 23 and 100 to 105. The gap between them is not checked.
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                 100, 101, 102, 103, 104, 105}) {
    EXPECT_NE(registry.configLimitAds()->GetIDAdsRecords(id), nullptr) << "ad limit " << id;
  }
  EXPECT_NE(registry.configDailyNotification()->GetRecordByTime(10), nullptr);
  // Days away are matched exactly, so 3, 7 and 14 must each have a row of their own.
  for (int days : {3, 7, 14}) EXPECT_NE(registry.configRecallNotification()->GetRecordByOffTime(days), nullptr);
  const auto keys = registry.configOfferWallKeys();
  EXPECT_EQ(keys->count(), 4);
  for (const auto& row : *keys) EXPECT_EQ(row->key, "") << "no credentials ship with the game";
  EXPECT_FALSE(registry.configTriggerRank()->isEmpty());
  EXPECT_FALSE(registry.configTriggerMission()->isEmpty());
  EXPECT_NE(registry.configDefaultIcon()->GetConfigByID(41), nullptr);
  EXPECT_NE(registry.configPvP()->GetConfigById(1), nullptr);
  EXPECT_FALSE(registry.configPvPRankReward()->isEmpty());
  ASSERT_NE(registry.configTierRankingReward_PvP(), nullptr);
  EXPECT_FALSE(registry.configTierRankingReward_PvP()->isEmpty());
  const auto global = registry.configGlobalRankingReward_PvP(1);
  ASSERT_NE(global, nullptr);
  EXPECT_NE(global->GetConfigByRank(5000, 10000), nullptr);
  ASSERT_NE(registry.configTierRankingReward(), nullptr);
  EXPECT_FALSE(registry.configTierRankingReward()->isEmpty());
  ASSERT_NE(registry.configGlobalRankingReward(1), nullptr);
  EXPECT_NE(registry.configGlobalRankingReward(1)->GetConfigByRank(700, 1000), nullptr);
  // Asking by name has to reach the same cached object as the accessor, not load a second copy.
  EXPECT_EQ(registry.GetConfigByName<ConfigNotification>("configRecallNotification"),
            registry.configRecallNotification());
  EXPECT_EQ(log.Errors(), 0);
  // The count alone does not say which table failed, so the text of each error is added to the
  // report.
  for (const auto& line : log.Lines()) {
    if (line.level == hm::LogLevel::Error) ADD_FAILURE() << line.text;
  }
}

}  // namespace
