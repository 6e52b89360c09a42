// The battle about to be played and its configuration per mission type, the battle cache, and the
// missions placed on the world map.
#include <string>
#include <vector>

#include "game/config/ConfigRegion.h"
#include "tests/game/profile/MissionTestTables.h"

namespace VIrizuzu::test {
namespace {

// Lets a test steer the quick-play choice through fastPlay, where 0 leaves it off, and count the
// last-hit calls, so a win can be shown to raise exactly one.
struct FakeServices : MissionServices {
  int32_t fastPlay = 0;
  int lastHits = 0;
  int32_t FastPlayMissionID() const override { return fastPlay; }
  void SetLastHit() override { ++lastHits; }
};

// The constructor gives each kind of mission its own table and its own selection. The battle ids
// do not overlap between tables, so the id that comes back also tells which table answered.
class MissionSelectionTest : public MissionFixture {
 protected:
  MissionSelectionTest() {
    ServeBattles(kMainBattles, {Battle(1, 11), Battle(5, 15), Battle(7, 17), Battle(12, 22),
                                Battle(30, 30), Battle(40, 41, {{"bossID", "3"}}), Battle(41, 42, {{"type", "B"}})});
    ServeBattles(kSniperBattles, {Battle(2, 60), Battle(3, 61)});
    ServeBattles(kChallengeBattles, {Battle(300, 70)});
    Serve<ConfigGunTrainBattle>(kGunTrainBattles, {Battle(80, 80, {{"type", "T"}}), Battle(81, 81)});
    ServeBattles(kCrossbowZombieBattles, {Battle(90, 90)});
    ServeBattles(kRegionBattles, {Battle(95, 95)});
    // A challenge is resolved in two steps: curChallengeSelect 500 finds this row, and its battle
    // id 300 is then looked up in the challenge battles, where it sits at position 70.
    Serve<ConfigChallengeMode>(kChallengeModes, {Challenge(500, 2, 300)});
    // These selections live outside the id argument of GetConfigByID. They differ from the ids the
    // tests pass in, so an expected 3, 81 or 90 can only come from here.
    sys().userData.CurMissionSniper = 3;
    sys().userData.MissionTrialId = 81;
    sys().curChallengeSelect = 500;
    sys().curBattleCrossbowTrial2 = 90;
    sys().curRegionBattleId = 95;
    // The pointer leads to a member of this fixture, so a change to services.fastPlay in the
    // middle of a test counts from the next call on.
    sys().missionServices = &services;
  }

  // Turns a missing row into -1, so the case table can state "no battle" in the same column as a
  // real id.
  int32_t IdOf(int32_t p, MissionType asked) {
    const std::shared_ptr<BattleConfig> row = sys().GetConfigByID(p, asked);
    return row ? row->battleInfoID : -1;
  }

  FakeServices services;
};

TEST_F(MissionSelectionTest, ConfigByIdFollowsTheAskedKindThenTheCurrentOne) {
  struct Case {
    MissionType current;
    MissionType asked;
    int32_t p;
    int32_t battle;  // -1: none
  };
  // Sniper is decided by the current kind, Challenge by the argument. With Normal current and
  // Challenge asked, p 5 is ignored and challenge 500 leads to battle 300; with Challenge current
  // and Normal asked, 5 stays 5. Endless as the argument and AR as the current kind ignore p 7 and
  // give battle 1.
  const Case cases[] = {
      {MissionType::Normal, MissionType::Normal, 5, 5},
      {MissionType::Normal, MissionType::None, 7, 7},
      {MissionType::Sniper, MissionType::Normal, 5, 3},  // the current kind wins over the argument
      {MissionType::Normal, MissionType::Sniper, 5, 5},  // ... and the argument alone does not
      {MissionType::Sniper, MissionType::Endless, 7, 1},
      {MissionType::Normal, MissionType::Challenge, 5, 300},
      {MissionType::Challenge, MissionType::Normal, 5, 5},
      {MissionType::Normal, MissionType::Trial, 5, 81},
      {MissionType::AR, MissionType::None, 7, 1},
      {MissionType::CrossbowEventTrialZombie, MissionType::None, 5, 90},
      {MissionType::RegionMission, MissionType::Normal, 5, 95},
      {MissionType::Normal, MissionType::Normal, 99, -1},
      {MissionType::Frankenstein, MissionType::None, 5, -1},  // no live event: no table
  };
  for (const Case& c : cases) {
    sys().missiontype = c.current;
    EXPECT_EQ(IdOf(c.p, c.asked), c.battle)
        << "current " << int(c.current) << " asked " << int(c.asked) << " p " << c.p;
  }
}

TEST_F(MissionSelectionTest, BattleCacheKeepsMissingBattlesAndEmptiesOncePastTenEntries) {
  // Keeping this pointer holds the old row in memory, so a row read later cannot land on the same
  // address and the pointer comparisons below are reliable.
  const auto first = sys().GetConfigByID(1, MissionType::Normal);
  EXPECT_EQ(sys().GetConfigByID(99, MissionType::Normal), nullptr);
  // The new table has a row for 99, yet both ids must still answer from the cache: 1 with the old
  // row, 99 with the remembered null.
  ServeBattles(kMainBattles, {Battle(1, 11), Battle(99, 19)});  // a reloaded table
  EXPECT_EQ(sys().GetConfigByID(1, MissionType::Normal), first);
  EXPECT_EQ(sys().GetConfigByID(99, MissionType::Normal), nullptr) << "a missing battle stays missing";

  // Nine ids without a row, 100 to 108, join 1 and 99 and make eleven entries. The size is tested
  // before a lookup, not after an insert, so the eleventh entry still fits.
  for (int32_t id = 100; id < 109; ++id) sys().GetConfigByID(id, MissionType::Normal);
  ASSERT_EQ(sys().dicBattleConfig.size(), 11u);
  // Eleven is more than ten, so this call empties the cache first, reads battle 1 from the
  // reloaded table and leaves it as the single entry.
  const auto fresh = sys().GetConfigByID(1, MissionType::Normal);  // emptied first, though cached
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(sys().dicBattleConfig.size(), 1u);
}

TEST_F(MissionSelectionTest, CurrentSelectionPerKind) {
  sys().userData.dicMission[15] = MisssionInfo{5, 3, 15};
  sys().curMissionSelect = 15;
  EXPECT_EQ(sys().GetCurMissionSelect(), (MisssionInfo{5, 3, 15})) << "the stored entry, unchanged";

  services.fastPlay = 7;
  // Quick play outranks the stored entry at 15. The result is built from the battle row: id 7, its
  // position 17, and 0 in the middle.
  EXPECT_EQ(sys().GetCurMissionSelect(), (MisssionInfo{7, 0, 17}));
  // fastPlay stays at 99 for the rest of the test, so the fallbacks below also run with an unknown
  // quick-play id.
  services.fastPlay = 99;  // no such battle: ignored
  EXPECT_EQ(sys().GetCurMissionSelect().battleInfoID, 5);

  sys().curMissionSelect = 4;  // not on the map
  // A key without an entry falls back to battle 1 at its table position 11.
  EXPECT_EQ(sys().GetCurMissionSelect(), (MisssionInfo{1, 0, 11}));

  sys().missiontype = MissionType::Sniper;
  EXPECT_EQ(sys().GetCurMissionSelect(), (MisssionInfo{3, 0, 61}));
  sys().missiontype = MissionType::Challenge;
  EXPECT_EQ(sys().GetCurMissionSelect(), (MisssionInfo{300, 0, 70}));
  sys().curChallengeSelect = 501;  // no such challenge row
  EXPECT_EQ(sys().GetCurMissionSelect(), MisssionInfo{});
}

TEST_F(MissionSelectionTest, AddMissionTakesTheBattlesPositionAndRecordsTheGivenOne) {
  // Battle id 0 adds nothing, neither to the map nor to the position list.
  sys().AddMissionToData(0, 1, 3);
  EXPECT_TRUE(sys().userData.dicMission.empty());
  EXPECT_TRUE(sys().listCurPosMission.empty());

  sys().AddMissionToData(5, 2, 3);     // battle 5 sits at 15
  sys().AddMissionToData(200, 4, 8);   // no row: stays where it was put
  sys().AddMissionToData(5, 6, 3);     // the same place again
  ASSERT_EQ(sys().userData.dicMission.size(), 2u);
  EXPECT_EQ(*sys().userData.dicMission.find(15), (MisssionInfo{5, 6, 15}));
  EXPECT_EQ(*sys().userData.dicMission.find(8), (MisssionInfo{200, 4, 8}));
  // The list holds the positions passed in, 3 and 8, while the map is keyed by the table position
  // 15 for battle 5. Adding battle 5 again replaces the map entry (2 becomes 6) and does not list
  // 3 twice.
  EXPECT_EQ(sys().listCurPosMission, (std::vector<int32_t>{3, 8}));
}

TEST_F(MissionSelectionTest, RemovingAMissionRaisesItsRequestsAndCountsBosses) {
  struct Case {
    int32_t battle;
    bool rated, synced;
    bool showRate, askSync;  // both start raised: only the battle's own request may change
    int32_t bossesAfter;
  };
  // Battle 12 touches only the rating request and battle 30 only the cloud request, each cleared
  // when the player has already done it. The last three rows have both done and still keep both
  // flags raised, so no other battle here clears them.
  const Case cases[] = {
      {12, false, false, true, true, 1},
      {12, true, false, false, true, 1},  // rated already: the request is cleared
      {30, false, false, true, true, 1},
      {30, false, true, true, false, 1},
      {40, true, true, true, true, 2},  // boss id
      {41, true, true, true, true, 2},  // boss type
      {5, true, true, true, true, 1},
  };
  for (const Case& c : cases) {
    // Every case sets the whole state again, because the removal before it may have cleared a flag
    // or raised the boss count.
    sys().userData.isRate5OK = c.rated;
    sys().userData.isSynchonized = c.synced;
    sys().userData.curLevelBossMission = 1;
    sys().isShowRate = true;
    sys().isAskToSyncCloud = true;
    // The key 2 differs from the entry's own position 9 on purpose: the removal finds the entry by
    // key but takes 9, not 2, out of the position list.
    sys().userData.dicMission[2] = MisssionInfo{c.battle, 0, 9};
    sys().listCurPosMission = {4, 9};

    sys().RemoveMission(2);
    EXPECT_FALSE(sys().userData.dicMission.contains(2));
    EXPECT_EQ(sys().listCurPosMission, std::vector<int32_t>{4});
    EXPECT_EQ(sys().isShowRate, c.showRate) << c.battle;
    EXPECT_EQ(sys().isAskToSyncCloud, c.askSync) << c.battle;
    EXPECT_EQ(sys().userData.curLevelBossMission, c.bossesAfter) << c.battle;
  }
}

TEST_F(MissionSelectionTest, UnknownKeysChangeNothingAndFinishedMissionsStayMarked) {
  sys().userData.dicMission[15] = MisssionInfo{5, 3, 15};
  sys().listCurPosMission = {15};
  sys().RemoveMission(16);
  sys().RemoveAfterEndMission(16);
  EXPECT_EQ(*sys().userData.dicMission.find(15), (MisssionInfo{5, 3, 15}));
  EXPECT_EQ(sys().listCurPosMission.size(), 1u);

  sys().RemoveAfterEndMission(15);
  // A finished mission keeps its entry, battle and position; only the middle value changes, from 3
  // to 255.
  EXPECT_EQ(*sys().userData.dicMission.find(15), (MisssionInfo{5, 255, 15}));
}

TEST_F(MissionSelectionTest, ReloadMovesEveryMissionToItsTablePosition) {
  sys().userData.dicMission[1] = MisssionInfo{5, 3, 1};
  sys().userData.dicMission[2] = MisssionInfo{200, 4, 2};  // no row: keeps its place
  sys().userData.dicMission[3] = MisssionInfo{7, 5, 3};
  sys().ReloadConfigMissions();
  // Copied into a vector so that the order is compared too. The map keeps insertion order: 15, 2,
  // 17 follows the original 1, 2, 3, where a sorted map would give 2, 15, 17.
  std::vector<std::pair<int32_t, MisssionInfo>> entries(sys().userData.dicMission.begin(),
                                                        sys().userData.dicMission.end());
  const std::vector<std::pair<int32_t, MisssionInfo>> expected = {
      {15, {5, 3, 15}}, {2, {200, 4, 2}}, {17, {7, 5, 17}}};
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(sys().dicBattleConfig.size(), 3u);
  // The miss for 200 is cached as a null row; at() would throw if the entry were absent.
  EXPECT_EQ(sys().dicBattleConfig.at(200), nullptr);
}

TEST_F(MissionSelectionTest, TutorialBattlePrefersEasyThenMediumNonBossMissions) {
  Serve<ConfigIconOnMapUI>("configicononmapui", {{{"iconID", "1"}, {"type", "E"}},
                                                  {{"iconID", "2"}, {"type", "M"}},
                                                  {{"iconID", "3"}, {"type", "X"}}});
  EXPECT_EQ(sys().GetIDBattleTutorial(), 0);

  sys().userData.dicMission[50] = MisssionInfo{5, 3, 50};    // no difficulty letter
  sys().userData.dicMission[41] = MisssionInfo{40, 1, 41};   // easy, but a boss
  sys().userData.dicMission[99] = MisssionInfo{200, 1, 99};  // easy, no battle row
  // The answer is the map key, not the battle id. 50 was inserted first and wins although 41 is
  // the smaller key.
  EXPECT_EQ(sys().GetIDBattleTutorial(), 50) << "nothing fits: the first entry";

  sys().userData.dicMission[17] = MisssionInfo{7, 2, 17};
  EXPECT_EQ(sys().GetIDBattleTutorial(), 17);
  // Added last, yet chosen over the medium mission at 17: difficulty decides before insertion
  // order.
  sys().userData.dicMission[11] = MisssionInfo{1, 1, 11};
  EXPECT_EQ(sys().GetIDBattleTutorial(), 11);
}

TEST_F(MissionSelectionTest, BossAndGunTrainingKindsOfTheCurrentBattle) {
  sys().userData.dicMission[41] = MisssionInfo{40, 0, 41};
  sys().curMissionSelect = 41;
  EXPECT_TRUE(sys().IsBossMissionCur());
  EXPECT_FALSE(sys().IsBossMission(MisssionInfo{5, 0, 15}));
  // Battle 200 has no row, which counts as no boss.
  EXPECT_FALSE(sys().IsBossMission(MisssionInfo{200, 0, 15}));
  // The table goes up to battle 41, but 40 is the one on the map.
  EXPECT_EQ(sys().GetCrtHighestMainMissionID(), 40);

  sys().missiontype = MissionType::Trial;
  // The fixture selects trial 81, whose type defaults to N; only 80 carries type T.
  EXPECT_FALSE(sys().IsGunTrainMissionCur());
  sys().userData.MissionTrialId = 80;
  EXPECT_TRUE(sys().IsGunTrainMissionCur());
}

TEST_F(MissionSelectionTest, AnalyticsNames) {
  const std::pair<MissionType, const char*> cases[] = {
      {MissionType::Normal, "Main"},         {MissionType::Endless, "Endless"},
      {MissionType::Challenge, "Challenge"}, {MissionType::Trial, "Trial"},
      {MissionType::Sniper, "Sniper"},       {MissionType::Frankenstein, "Frankenstein"},
      {MissionType::AR, "AR"},               {MissionType::CrossbowEventTrialZombie, "EventGunTrial"},
      {MissionType::CrossbowEventTrialTarget, "Main"}, {MissionType::RegionMission, "Main"},
  };
  for (const auto& [type, name] : cases) {
    sys().missiontype = type;
    EXPECT_EQ(sys().GetMissionType(), name);
  }
}

TEST_F(MissionSelectionTest, SkullsAnnounceTheirChangeAndAWinStartsTheLastHit) {
  int skullEvents = 0;
  sys().CurrSkullChange.Subscribe([&] { ++skullEvents; });
  sys().currSkull(4);
  EXPECT_EQ(sys().userData.currSkull, 4);
  EXPECT_EQ(skullEvents, 1);

  // The loss comes first, while the counter and the flag are still untouched, so it can be seen to
  // change neither.
  sys().IsWin(false);
  EXPECT_EQ(services.lastHits, 0);
  EXPECT_FALSE(sys().isHoldPauseButton);
  sys().IsWin(true);
  EXPECT_TRUE(sys().IsWin());
  EXPECT_EQ(services.lastHits, 1);
  EXPECT_TRUE(sys().isHoldPauseButton);
}

}  // namespace
}  // namespace VIrizuzu::test
