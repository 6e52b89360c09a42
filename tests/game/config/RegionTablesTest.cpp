// Region, map and world-ops tables: missions by region and kind letter, trial missions, icon
// letters, downloadable scenes, colours, the language test, and world-ops editions and missions.
#include <gtest/gtest.h>

#include <string>

#include "game/config/ConfigRegion.h"
#include "game/config/ConfigWorldOps.h"
#include "game/framework/ProfileView.h"
#include "game/framework/GameTypes.h"

namespace {

using namespace VIrizuzu;

// Builds one row in the column order of the header in SetUp: sixteen cells, from Id to
// cutSceneName. The tab just before the newline leaves the last cell empty, and that cell is what
// the cutSceneName check reads as "". A column added to the header needs a cell at the same place
// here.
std::string Mission(int id, int region, int number, const char* type, const char* gun = "none") {
  return std::to_string(id) + "\t" + std::to_string(region) + "\t" + std::to_string(number) + "\t" + type +
         "\t1\t4\t0\t" + gun + "\tnone\tnone\tnone\tnone\tnone\t1:10\t1\t\n";
}

class RegionMissions : public testing::Test {
 protected:
  void SetUp() override {
    // Mission number 1 of region 2 occurs four times, as ids 1, 2, 4 and 7, with the letters M, S,
    // T and F, so a look-up by region and number needs the kind as well. Id 5 is the one row
    // outside region 2.
    missions.LoadFromString(
        "Id\tRegionId\tMissionId\tType\tBattleId\tEnergy\tDesId\tGunRequired\tDamageRequired\tClipsizeRequired\t"
        "FirerateRequired\tAccuracyRequired\tStabilityRequired\tReward\tlightMapId\tcutSceneName\n" +
        Mission(1, 2, 1, "M") + Mission(2, 2, 1, "S") + Mission(3, 2, 2, "M") + Mission(4, 2, 1, "T", "Trial_Rifle") +
        Mission(5, 3, 1, "M") + Mission(6, 2, 2, "T", "Trial_Shotgun") + Mission(7, 2, 1, "F"));
  }
  ConfigRegionMission missions;
};

TEST_F(RegionMissions, KindsCompareByLetterSoWorldOpsAndPvPReadAsMain) {
  // Keeps the order of the returned list, so the comparisons below check file order as well as
  // membership.
  auto ids = [](const ConfigRegionMission::RecordList& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r->Id);
    return out;
  };
  EXPECT_EQ(ids(missions.GetConfigByRegion(2)), (std::vector<int>{1, 2, 3, 4, 6, 7}));
  // No row is written for WorldOps or PvP, yet both expect ids 1 and 3, the rows with the letter
  // M.
  struct Case { RegionMissionType type; std::vector<int> ids; } cases[] = {
      {RegionMissionType::Main, {1, 3}},     {RegionMissionType::WorldOps, {1, 3}}, {RegionMissionType::PvP, {1, 3}},
      {RegionMissionType::Special, {2}},     {RegionMissionType::Farm, {7}},        {RegionMissionType::Trial, {4, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ids(missions.GetConfigByRegion(2, static_cast<int>(c.type))), c.ids) << static_cast<int>(c.type);
  }
  // Region 2 has number 2 twice, as id 3 (M) and id 6 (T); the kind decides for 3.
  EXPECT_EQ(missions.GetConfigById(2, 2, static_cast<int>(RegionMissionType::Main))->Id, 3);
  EXPECT_EQ(missions.GetConfigById(2, 1, static_cast<int>(RegionMissionType::Special))->Id, 2);
  EXPECT_EQ(missions.GetConfigById(2, 3, 0), nullptr);
  // A trial is found by its gun and its region together: the shotgun trial is id 6 in region 2,
  // and region 3 has no trial at all.
  EXPECT_EQ(missions.GetConfigTrialMission("Trial_Shotgun", 2)->Id, 6);
  EXPECT_EQ(missions.GetConfigTrialMission("Trial_Shotgun", 3), nullptr);
  EXPECT_EQ(missions.GetConfigById(5)->cutSceneName, "");
}

TEST(RegionMap, IconLettersScenesAndColours) {
  ConfigIconOnMapUI icons;
  icons.LoadFromString("iconID\tfuncAction\ttype\ticonName\n3\ta\tE\tx\n7\ta\tH\tx\n8\ta\tH\tx\n");
  // Asked three times because a varying pick between rows 7 and 8 could give 7 once by chance.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(icons.GetRandomIDHard(), 7);
  EXPECT_EQ(icons.GetRandomIDEasy(), 3);
  // No row has a medium letter, and the answer is then the id 0.
  EXPECT_EQ(icons.GetRandomIDMedium(), 0);

  ConfigCDNRegion cdn;
  cdn.LoadFromString("Id\tsceneID\tsceneName\tdownloadingDesID\trequestDownloadDesID\n2\t13\tHarbour\t61\t62\n");
  EXPECT_EQ(cdn.GetSceneNameFromRegionID(2), "Harbour");
  EXPECT_EQ(cdn.GetSceneNameFromSceneID(13), std::optional<std::string>("Harbour"));
  EXPECT_EQ(cdn.GetRequestDownloadDesIdFromRegionID(2), 62);
  // The kinds of miss differ by method: the name by region is an empty string, the name by scene
  // is an empty optional, and both text ids are -1.
  EXPECT_EQ(cdn.GetSceneNameFromRegionID(5), "");
  EXPECT_EQ(cdn.GetSceneNameFromSceneID(5), std::nullopt);
  EXPECT_EQ(cdn.GetDownloadingDesIdFromRegionID(5), -1);
  EXPECT_EQ(cdn.GetRequestDownloadDesIdFromRegionID(5), -1);

  ConfigRegionMap map;
  map.LoadFromString("id\tregionId\ticonId\tposX\tposY\n4\t1\t1\t0\t0\n5\t2\t1\t0\t0\n6\t1\t2\t0\t0\n");
  EXPECT_EQ(map.GetRegionMapRecordsByRegionId(1).size(), 2u);
  EXPECT_EQ(map.GetRegionMapRecordById(5)->regionId, 2);

  ConfigRegionMissionFog fog;
  fog.LoadFromString("BattleId\tFogColor\tFogDensity\tBGColor\n1\t#FF8000\t0.1\tnot a colour\n");
  const auto row = fog.GetConfigById(1);
  EXPECT_FLOAT_EQ(row->fogColor().r, 1.0f);
  // The green byte of #FF8000 is hex 80, which is 128, so the channel is 128 / 255, about 0.502.
  EXPECT_NEAR(row->fogColor().g, 128 / 255.0f, 1e-6);
  EXPECT_EQ(row->bgColor().r, 0.0f);  // an unreadable colour shows black instead of failing

  ConfigSpecOpsDetail specOps;
  specOps.LoadFromString("RegionId\tSpecOpsId\tDesId\tNameId\n1\t2\t10\t11\n1\t2\t12\t13\n");
  // Both rows carry the pair 1, 2; the first one listed answers, with DesId 10 and not 12.
  EXPECT_EQ(specOps.GetConfigById(1, 2)->DesId, 10);
  EXPECT_EQ(specOps.GetConfigById(2, 1), nullptr);
}

TEST(RegionLanguageTest, OnlyJapaneseAndChineseAreSpecial) {
  struct Lang : ProfileView {
    int32_t lang = 1;
    int32_t LangUseByCountry() const override { return lang; }
  } view;
  // The table code reads the language through the current profile, a plain pointer to this local
  // object, so it is set back to null before the object goes out of scope.
  ProfileView::SetCurrent(&view);
  for (int lang = 0; lang <= 15; ++lang) {
    // The new value counts at the next call without setting the profile again, so the language
    // must not be remembered between calls.
    view.lang = lang;
    EXPECT_EQ(RegionLanguage::isSpecialLanguage(), lang == 8 || lang == 11 || lang == 12) << lang;
  }
  ProfileView::SetCurrent(nullptr);
}

TEST(WorldOpsTables, EditionsAndTheMissionsOfADifficultyInPlayOrder) {
  ConfigWordlOps editions;
  editions.LoadFromString("Id\tDiff\tTierRewardConfig\tGlobalRankingConfig\n1\t3|4|5\tTier\tGlobal\n");
  EXPECT_EQ(editions.GetConfigById(1)->Diff, "3|4|5");
  EXPECT_EQ(editions.GetConfigById(2), nullptr);

  ConfigWordlOpsMission missions;
  missions.LoadFromString("DiffId\tMissionId\tMinInBattle\n3\t9\t2\n4\t1\t2\n3\t7\t3\n3\t8\t4\n");
  std::vector<int> order;
  for (const auto& m : missions.GetConfigById(3)) order.push_back(m->MissionId);
  // The order is that of the file, not of MissionId: 9, 7, 8, with the row of difficulty 4 left
  // out from between them.
  EXPECT_EQ(order, (std::vector<int>{9, 7, 8}));
  EXPECT_TRUE(missions.GetConfigById(6).empty());
  EXPECT_EQ(ConfigWordlOpsDifficulty().GetConfigById(1), nullptr);
}

}  // namespace
