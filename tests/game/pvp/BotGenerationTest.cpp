// PvP opponents: the weighted rules of a strength profile, the bot settings and the generation of
// a match's bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Random.h"
#include "game/config/ConfigWeapon.h"
#include "game/pvp/GRankingData.h"
#include "game/pvp/GearManager.h"
#include "game/pvp/PvPManager.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"

namespace VIrizuzu {
namespace {

// Region 1 has a rifle and no shotgun; region 2 both; region 3 a rifle.
std::shared_ptr<ConfigWeapon> Guns() {
  // The tail covers 19 columns. A row below supplies six fields with its attributes, so the loop
  // cuts the tail's first two characters, a tab and a zero, to match the header's 24: 6 + 18. A
  // new header column needs a value here too.
  const std::string tail = "\t0\t0\t0\t0\t0\t0\tFalse\t0\t0\t0\t0\t0\t0\t0\t0\t0\tHand\tMat\tGun\n";
  std::string text =
      "idItem\tidName\tlevelUnlock\tpicName\tgunType\tfakeAttributes\tgunTypeSpecial\trange\tstability\tzoomSight"
      "\trecoil\tshootType\tprice\tpriceType\tpriceSale\tisDefault\tidDes\tpriceUnlock\tpriceTypeUnlock\ttimeReload"
      "\tpowerRate\tanimName\tmaterialName\tprefabName\n";
  for (const char* row : {"1\t1\t1\tPistol\t0", "2\t2\t1\tRifleA\t1", "3\t3\t2\tShotB\t2", "4\t4\t2\tRifleB\t1",
                          "5\t5\t3\tRifleC\t1"}) {
    text += std::string(row) + "\t1|1|1|1|1" + tail.substr(2);
  }
  auto table = std::make_shared<ConfigWeapon>();
  table->LoadFromString(text);
  return table;
}

// Heads and vests in two gear groups; no other slot has rows.
std::shared_ptr<ConfigGear> Gears() {
  // Group 1 starts at id 7, so of these rows only the head with id 8 belongs to it; the vest, type
  // 3, exists in the lower group alone.
  auto table = std::make_shared<ConfigGear>();
  table->LoadFromString(
      "gearId\tgearTypeId\tlevelUnlock\tpriceMedal\tpriceGold\tgearPoint\tnameId\ticonName\tmaterialName\n"
      "1\t1\t1\t0\t0\t0\t0\th\tm\n2\t3\t1\t0\t0\t0\t0\tv\tm\n8\t1\t1\t0\t0\t0\t0\th2\tm\n");
  return table;
}

// The percents are added up rule by rule and the first sum above the roll wins; the answer is the
// rule's index, not its value. For thirds the sums are 30, 60 and 90: roll 29 stops at index 0, 30
// moves on to index 1, and 95 lies past the last sum and gives -1.
TEST(BotStrength, WeightedRulesWalkRunningPercents) {
  const std::vector<PercentValue> thirds{{30, 1}, {30, 2}, {30, 3}};
  const std::vector<PercentValue> halves{{50, 0}, {50, 2}};
  struct Case { const std::vector<PercentValue>* rules; int roll; int chosen; };
  for (const Case c : {Case{&thirds, 0, 0}, Case{&thirds, 29, 0}, Case{&thirds, 30, 1}, Case{&thirds, 89, 2},
                       Case{&thirds, 95, -1}, Case{&halves, 10, 0}, Case{&halves, 60, 1}, Case{&halves, 99, 1}}) {
    EXPECT_EQ(ChooseByPercent<PercentValue>(*c.rules, c.roll), c.chosen) << "roll " << c.roll;
  }
}

// The base is the level modulo the reset, or the level itself when the reset is 0, and results
// under 1 are raised to 1. Level 14 with reset 9 leaves 5, so 2 * 5 - 2 = 8; level 9 leaves 0, and
// 0 - 1 becomes 1.
TEST(BotStrength, GearLevelIsTwiceTheBaseLessTheDrop) {
  struct Case { int level, reset, drop, expected; };
  for (const Case c : {Case{14, 9, 2, 8}, Case{9, 9, 1, 1}, Case{5, 0, 0, 10}, Case{1, 9, 5, 1}}) {
    EXPECT_EQ(BotGearLevel(c.level, c.reset, c.drop), c.expected) << c.level << " mod " << c.reset;
  }
}

// A refused profile fails the test but doesn't stop it: the caller goes on with a default
// BotStrength, so later failures may only follow from this one.
BotStrength Profile(const char* json) {
  std::string error;
  auto profile = BotStrength::Read(nlohmann::json::parse(json), error);
  EXPECT_TRUE(profile) << error;
  return profile.value_or(BotStrength{});
}

TEST(BotStrength, NoRuleChosenGivesRegionOnesFirstGunsAtLevelOne) {
  const auto guns = Guns();
  hm::Random rng(3);
  // No roll can reach a rule of 0 percent, as its running sum stays 0. The bot falls back, and
  // though the source's region is 3 it gets region 1's rifle at level 1, not RifleC at 3 or 4.
  const BotStrength none = Profile(R"({"gun_rules":[{"percent":0,"min_region":1,"upgraded":"3-4"}]})");
  const auto carried = none.GetGuns({guns.get(), 3}, rng);
  EXPECT_EQ(carried[0].picName, "RifleA");
  EXPECT_EQ(carried[0].level, 1);
  // Region 1 has no shotgun: the first shotgun of the table.
  EXPECT_EQ(carried[1].picName, "ShotB");
  EXPECT_EQ(carried[1].level, 1);
}

TEST(BotStrength, CurrentRegionWithoutTheTypeDrawsFromEarlierRegions) {
  const auto guns = Guns();
  // With min_region -1 the current region, 3, is asked first, and only a type missing there is
  // drawn from regions 1 and 2. The range "2-3" includes both ends.
  const BotStrength here = Profile(R"({"gun_rules":[{"percent":100,"min_region":-1,"upgraded":"2-3"}]})");
  std::set<std::string> rifles;
  std::set<int> shotgunLevels;
  hm::test::LogCapture log;
  // Forty seeds let each possible outcome turn up, which the exact comparison of the sets after
  // the loop relies on.
  for (int seed = 0; seed < 40; ++seed) {
    hm::Random rng(seed);
    const GunLiteInfo shotgun = here.GetSpecGun(2, {guns.get(), 3}, rng);
    EXPECT_EQ(shotgun.picName, "ShotB");
    shotgunLevels.insert(shotgun.level);
    rifles.insert(here.GetSpecGun(1, {guns.get(), 3}, rng).picName);
  }
  EXPECT_EQ(rifles, std::set<std::string>{"RifleC"}) << "region 3 has its own rifle";
  // Regions 1 and 2 are drawn for the shotgun: region 2's at its rule's levels, region 1 has none
  // and the bot carries the fallback at level 1, logged.
  EXPECT_EQ(shotgunLevels, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(log.Contains("region 1 has no gun of type 2"));
}

TEST(BotStrength, GearsTakeTheirGroupAndSkipTypesWithoutRows) {
  const auto gears = Gears();
  const BotStrength p = Profile(R"({"gear_rules":[{"percent":100,"deltaMinuslevel":2}]})");
  hm::Random rng(1);
  const auto worn = p.GetGears(14, 1, 9, *gears, rng);
  ASSERT_EQ(worn.size(), 2u) << "only heads and vests have rows";
  EXPECT_EQ(worn.at(GearType::Head).gearId, 8) << "group 1 holds ids 7 to 13";
  EXPECT_EQ(worn.at(GearType::Shirt).gearId, 2) << "no vest in group 1: the first vest";
  EXPECT_EQ(worn.at(GearType::Head).gearLv, 8);
}

TEST(BotStrength, MalformedRulesAreRefused) {
  for (const char* bad : {R"({"gun_rules":[{"percent":10,"min_region":1,"upgraded":"3"}]})",
                          R"({"gun_rules":[{"percent":10,"min_region":1,"upgraded":"a-b"}]})",
                          R"({"gun_rules":[{"percent":10,"min_region":1,"upgraded":"5-2"}]})",
                          R"({"aidkit":[{"percent":10}]})", R"({"grenade":3})"}) {
    std::string error;
    EXPECT_FALSE(BotStrength::Read(nlohmann::json::parse(bad), error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// Gear 1 has rows for levels 1 and 2 only. Level 7 reads level 2's 11 points, while gear 9,
// without a row, is worth 0.
TEST(GearPoints, LevelsAboveTheTopReadTheTopRow) {
  ConfigGearUpgrade upgrades;
  upgrades.LoadFromString("gearId\tlevel\tpriceMedal\tpriceGold\tgearPoint\n1\t1\t0\t0\t6\n1\t2\t0\t0\t11\n");
  EXPECT_EQ(GearManager::GetGearPoint(upgrades, 1, 2), 11);
  EXPECT_EQ(GearManager::GetGearPoint(upgrades, 1, 7), 11);
  EXPECT_EQ(GearManager::GetGearPoint(upgrades, 9, 1), 0);
}

PvPBotSettings Settings(const std::string& json) {
  std::string error;
  auto s = PvPBotSettings::Parse(json, error);
  EXPECT_TRUE(s) << error;
  return s.value_or(PvPBotSettings{});
}

// Parse refuses settings that lack these ranges. The text has no braces and no leading comma, so
// whatever is put before it must end with a comma.
const std::string kRanges = R"("accuracy":"1-2","target_time":"0.5-1","delay_time":"0.2-0.4")";

TEST(PvPBotManager, StrongerCountsGearGroupsAndThePeriod) {
  PvPBotManager m(Settings(R"({"num_bot_per_battle":10,"gear_map":[1,0,11,1,21,2],
      "bot_stronger_counter":[{"rMin":1,"rMax":50,"numbot":2},{"rMin":50,"rMax":200,"numbot":5}],)" + kRanges + "}"));
  for (int seed = 0; seed < 30; ++seed) {
    hm::Random rng(seed);
    // Rolls of 101 to 200 are above the first rule's rMax of 50 and within the second's 50 to 200,
    // hence 5 bots for each seed.
    EXPECT_EQ(m.GetNumberStrongerBot(100, rng), 5) << "every roll of 101 to 200";
  }
  hm::Random rng(1);
  EXPECT_EQ(m.GetNumberStrongerBot(300, rng), 5) << "no rule holds: half the bots";
  struct Case { int level, idx; };
  // gear_map is read as pairs of a starting level and an index: 1 to 0, 11 to 1, 21 to 2. The last
  // start not above the level decides, so 25 gives 2 and 10 gives 0; level 0, below the first
  // start, gives 0 as well.
  for (const Case c : {Case{25, 2}, Case{11, 1}, Case{10, 0}, Case{0, 0}}) EXPECT_EQ(m.GetGearIdx(c.level), c.idx);
  EXPECT_EQ(m.GetLevelReset(), 9);
  EXPECT_EQ(PvPBotManager(Settings(R"({"gear_map":[1,0],)" + kRanges + "}")).GetLevelReset(), 0)
      << "one pair has no period";
}

TEST(PvPBotManager, AliasesAreDrawnOnceThenTheStandIn) {
  std::string aliases;
  for (int i = 0; i < 10; ++i) aliases += (i ? ";" : "") + std::string("FR,Bot") + std::to_string(i);
  PvPBotManager m(Settings(R"({"botalias":[")" + aliases + R"("],)" + kRanges + "}"));
  hm::Random rng(5);
  std::set<std::string> seen;
  // A draw takes the alias out of the manager's pool, so ten draws from ten entries give ten
  // different names and the eleventh finds none left.
  for (int i = 0; i < 10; ++i) {
    const auto [country, alias] = m.RandomBotAlias(rng);
    EXPECT_EQ(country, "FR");
    seen.insert(alias);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(m.RandomBotAlias(rng), (std::pair<std::string, std::string>{"US", "ZombieGodMode"}));
}

// The list is indexed by place: entry 1 is -20, entry 3 is 15. Places outside its four entries, 4
// and -1 here, change nothing.
TEST(PvPBotManager, PainPointsByPlace) {
  const PvPBotManager m(Settings(R"({"painpoint":[0,-20,0,15],)" + kRanges + "}"));
  struct Case { int rank, delta; };
  for (const Case c : {Case{0, 0}, Case{1, -20}, Case{2, 0}, Case{3, 15}, Case{4, 0}, Case{-1, 0}}) {
    EXPECT_EQ(m.PainPointFor(c.rank), c.delta) << "place " << c.rank;
  }
}

TEST(PvPBotManager, SettingsWithoutTheirRangesOrWithBadNumbersAreRefused) {
  // The list names its type because it mixes literals with std::string. A gear_map of odd length
  // leaves a level without its index, and for the cut-off JSON at the end Parse must return
  // nothing rather than throw.
  for (const std::string& bad : std::vector<std::string>{"{}", R"({"accuracy":"1","target_time":"1-2","delay_time":"1-2"})",
                                R"({"gear_map":[1,0,11],)" + kRanges + "}", R"({"painpoint":["x"],)" + kRanges + "}",
                                R"({"bot_weaker":{"gun_rules":[{"percent":1,"min_region":1,"upgraded":"1_2"}]},)" +
                                    kRanges + "}",
                                "[1,2]", "{\"accuracy\":"}) {
    std::string error;
    EXPECT_FALSE(PvPBotSettings::Parse(bad, error)) << bad;
  }
}

class BuiltInBots : public testing::Test {
  hm::test::SourceContent content_;
};

TEST_F(BuiltInBots, AMalformedBundleSettingKeepsTheBuiltInOnes) {
  hm::test::LogCapture log;
  // The ranges are good and only one nested rule is bad, yet the built-in settings take over: the
  // weaker profile and the aliases checked below don't occur in this text.
  const PvPBotManager m = PvPBotManager::FromText(std::string(R"({"bot_stronger":{"gun_rules":[{"percent":1,
      "min_region":1,"upgraded":"x"}]},)") + kRanges + "}");
  EXPECT_TRUE(log.Contains("malformed"));
  EXPECT_TRUE(m.settings().botStronger && m.settings().botWeaker) << "the built-in profiles";
  EXPECT_EQ(m.settings().numBotPerBattle, 10);
  EXPECT_FALSE(m.settings().botAlias.empty());
}

TEST_F(BuiltInBots, ATenBotMatchIsFakeWithoutARankingPlaceAndRepeatsForItsSeed) {
  const auto guns = Guns();
  const auto gears = Gears();
  // The world holds plain pointers, so guns and gears must outlive its use. Its ranking stays
  // unset, which leaves only made-up bots.
  PvPBotWorld world;
  world.guns = {guns.get(), 2};
  world.gears = gears.get();
  world.maxPvPLevel = 10;
  const auto generate = [&](int seed) {
    // The manager is built inside the lambda because drawn aliases leave its pool; a shared one
    // would name the second match differently even for the same seed.
    PvPBotManager m = PvPBotManager::FromText(std::nullopt);
    hm::Random rng(seed);
    return m.GenerateBotsForBattle(5, world, rng);
  };
  const std::vector<PvPBot> bots = generate(11);
  ASSERT_EQ(bots.size(), 10u);
  std::set<std::string> names;
  for (const PvPBot& bot : bots) {
    names.insert(bot.aliasName);
    EXPECT_GE(bot.level, 4);
    EXPECT_LE(bot.level, 6);
    EXPECT_FALSE(bot.gun01.empty());
    EXPECT_EQ(bot.gun02, "ShotB");
    EXPECT_EQ(bot.gearInfos.size(), 2u);
    EXPECT_NE(bot.aliasName, "ZombieGodMode");
  }
  EXPECT_EQ(names.size(), 10u) << "the built-in pool has aliases enough for a match";
  const std::vector<PvPBot> again = generate(11);
  for (std::size_t i = 0; i < bots.size(); ++i) {
    EXPECT_EQ(again[i].aliasName, bots[i].aliasName);
    EXPECT_EQ(again[i].gun01Lv, bots[i].gun01Lv);
    EXPECT_FLOAT_EQ(again[i].accuracy, bots[i].accuracy);
  }
}

// The shipped gun table: every region holds a rifle and a shotgun of its own, so a bot drawn from
// any region carries real guns of both types and none falls back.
TEST_F(BuiltInBots, EveryRegionsBotsCarryARealRifleAndShotgun) {
  std::ifstream file(std::string(HM_SOURCE_CONTENT_DIR) + "/Config/AllItem/ConfigWeapon_5.3.txt");
  std::stringstream text;
  text << file.rdbuf();
  ConfigWeapon guns;
  guns.LoadFromString(text.str());
  EXPECT_EQ((BotGunSource{&guns, 1}.Fallback(2).picName), "Scrapper");
  hm::test::LogCapture log;
  std::set<std::string> rifles, shotguns;  // of the regions so far
  for (int region = 1; region <= 5; ++region) {
    SCOPED_TRACE("region " + std::to_string(region));
    const std::vector<std::string> ownRifles = guns.GetSpecGunNameByRegion(region, 1);
    const std::vector<std::string> ownShotguns = guns.GetSpecGunNameByRegion(region, 2);
    ASSERT_FALSE(ownRifles.empty());
    ASSERT_FALSE(ownShotguns.empty());
    // A bot may carry a gun of an earlier region, so the permitted names grow with each region
    // instead of being replaced.
    rifles.insert(ownRifles.begin(), ownRifles.end());
    shotguns.insert(ownShotguns.begin(), ownShotguns.end());
    PvPBotWorld world;
    world.guns = {&guns, region};
    world.maxPvPLevel = 10;
    bool ownShotgunSeen = false;
    for (const int seed : {1, 2, 3, 4}) {
      PvPBotManager m = PvPBotManager::FromText(std::nullopt);
      hm::Random rng(seed);
      for (const PvPBot& bot : m.GenerateBotsForBattle(1, world, rng)) {
        EXPECT_TRUE(rifles.contains(bot.gun01)) << bot.gun01;
        EXPECT_TRUE(shotguns.contains(bot.gun02)) << bot.gun02;
        // The checks above would also pass if bots got nothing but older regions' guns, so at
        // least one of this region's own must appear over the four seeds.
        ownShotgunSeen = ownShotgunSeen || std::ranges::find(ownShotguns, bot.gun02) != ownShotguns.end();
      }
    }
    EXPECT_TRUE(ownShotgunSeen) << "the region's own shotgun is drawn";
  }
  EXPECT_FALSE(log.Contains("has no gun of type"));
}

// Every bot may be real: a ranked player joins once, the player's own row and rows that make no
// opponent never do, and what is left is made up.
TEST(RealBots, RankedPlayersJoinOnceAndBadRowsGiveMadeUpBots) {
  const auto guns = Guns();
  PvPBotSettings settings;
  settings.fakeBot_Percent = 0;
  settings.maxRealBot = 3;
  settings.numBotPerBattle = 4;
  GlobalRankingLists ranking;
  ranking.user = GRankingData("Me_US", 3, 10, "1;1;RifleA:1;ShotB:1;1:1;0:0;0:0;0:0;0:0;0:0");
  // Ann's name is split at its last underscore: alias Ann_x, country DE. The other rows must not
  // join: the first is the player's own, Bob's second gun field is empty, Cy has no country and
  // Dee carries a gun the table lacks.
  ranking.top = {ranking.user, GRankingData("Ann_x_DE", 1, 90, "2;3;RifleA:4;ShotB:2;1:3;0:0;2:1;0:0;0:0;0:0"),
                 GRankingData("Bob_FR", 2, 80, "2;3;RifleA:4;;ShotB:2;1:3;0:0;0:0;0:0;0:0"),
                 GRankingData("Cy", 4, 70, "2;3;RifleA:4;ShotB:2;1:3;0:0;0:0;0:0;0:0;0:0"),
                 GRankingData("Dee_IT", 5, 60, "2;3;Nope:4;ShotB:2;1:3;0:0;0:0;0:0;0:0;0:0")};
  PvPBotWorld world;
  world.guns = {guns.get(), 2};
  world.ranking = &ranking;
  world.rankingPlace = 3;
  int joined = 0;
  // The roll decides which row is picked, so a single match may lack Ann; over eight seeds she
  // must join at least once.
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    PvPBotManager m(settings);
    hm::Random rng(seed);
    const std::vector<PvPBot> bots = m.GenerateBotsForBattle(5, world, rng);
    ASSERT_EQ(bots.size(), 4u);
    int ann = 0;
    for (const PvPBot& bot : bots) {
      for (const char* never : {"Me", "Bob", "Cy", "Dee"}) EXPECT_NE(bot.aliasName, never);
      if (bot.aliasName != "Ann_x") continue;
      ++ann;
      EXPECT_EQ(bot.country, "DE");
      EXPECT_EQ(bot.gun01Lv, 4);
      EXPECT_EQ(bot.numGrenades, 3);
    }
    EXPECT_LE(ann, 1);
    joined += ann;
  }
  EXPECT_GT(joined, 0);
  world.rankingPlace = 11;  // the group list, empty: all made up
  PvPBotManager m(settings);
  hm::Random rng(1);
  for (const PvPBot& bot : m.GenerateBotsForBattle(5, world, rng)) EXPECT_EQ(bot.aliasName, "ZombieGodMode");
}

TEST(PvPBotManager, StrengthMeansOverTheMatchsBots) {
  const ConfigWeapon noGuns;  // unknown guns count as region 1
  PvPBot strong, weak;
  // Only this level differs between the two bots: the strong one counts 3 and the weak one 2, a
  // mean of 2.5 that whole-number division would cut to 2.
  strong.gun01Lv = 5;
  EXPECT_FLOAT_EQ(PvPBotManager::ComputeBotWeaponAvg(nullptr, noGuns), 0);
  const std::vector<PvPBot> none;
  EXPECT_FLOAT_EQ(PvPBotManager::ComputeBotWeaponAvg(&none, noGuns), 0);
  EXPECT_FLOAT_EQ(PvPBotManager::ComputeBotGearPointAvg(&none), 0);
  const std::vector<PvPBot> two{strong, weak};
  EXPECT_FLOAT_EQ(PvPBotManager::ComputeBotWeaponAvg(&two, noGuns), 2.5f) << "(3 + 2) / 2";
  EXPECT_FLOAT_EQ(PvPBotManager::ComputeBotGearPointAvg(&two), 0) << "no gears, no points";
}

TEST(PvPManager, BotsOutsideTheListAndSeasonCodes) {
  PvPManager manager;
  // Before listBots is filled the answer is NullBot. With ten bots the valid indices are 0 to 9,
  // so 10 already gives OutOfBot.
  EXPECT_EQ(manager.GetBot(0).aliasName, "NullBot");
  manager.listBots = std::vector<PvPBot>(10);
  EXPECT_EQ(manager.GetBot(10).aliasName, "OutOfBot");
  EXPECT_EQ(manager.GetBot(10).country, "US");
  EXPECT_EQ(manager.GetBotSize(), 10);
  // The id is the number after the last underscore, or the whole code if it has no underscore;
  // without a number it is -1.
  EXPECT_EQ(PvPManager::ParseEventCodeToPvPId("pvp_s_12"), 12);
  EXPECT_EQ(PvPManager::ParseEventCodeToPvPId("7"), 7);
  EXPECT_EQ(PvPManager::ParseEventCodeToPvPId("pvp_x"), -1);
  PvPManager::GetInfoFromServer("na", 5000);
  EXPECT_FALSE(PvPManager::isValidFromServer);
  EXPECT_EQ(PvPManager::status, PvPManager::PvPStatus::Comingsoon);
  PvPManager::GetInfoFromServer("pvp_3", 999);
  EXPECT_TRUE(PvPManager::isValidFromServer);
  EXPECT_EQ(PvPManager::lRemainingTime, 0);
  // These members are static and outlive the manager, so the reset also keeps this season from
  // leaking into later tests.
  PvPManager::ResetAllStaticMembers();
  EXPECT_EQ(PvPManager::curPvPId, -1);
}

}  // namespace
}  // namespace VIrizuzu
