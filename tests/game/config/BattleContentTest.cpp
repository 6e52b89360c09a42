// The built-in battle, mission, challenge, crossbow trial, endless and combo tables, read through
// the registry from the repository's content, and the accessors' variants.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "game/config/ConfigBattle.h"
#include "game/config/ConfigChallenge.h"
#include "game/config/ConfigCrossbow.h"
#include "game/config/ConfigEndless.h"
#include "game/config/ConfigMission.h"
#include "game/config/ConfigZombie.h"
#include "game/framework/GameTypes.h"
#include "game/world/ZombieTypes.h"
#include "game/config/registry/ConfigManager.h"
#include "support/LogCapture.h"
#include "tests/game/config/TableFixtures.h"

namespace {

using VIrizuzu::ConfigManager;

// The tests read tables through the inherited registry and steer it with the inherited
// missionKind. A test may change missionKind between two calls, and the accessors that depend on
// it then answer with another table, so the order of assignments and calls matters in the tests
// below.
class BuiltInBattleTables : public VIrizuzu::test::BuiltInTablesTest {};

TEST_F(BuiltInBattleTables, EveryTableLoadsWithoutAnError) {
  // Created before the first accessor call, so that whatever is logged during the calls below is
  // captured.
  hm::test::LogCapture log;
// The accessor goes in twice, once as the call and once as text, so that a failure can name the
// table it came from.
#define HM_EXPECT_FILLED(accessor) ExpectRows(registry.accessor, #accessor)
  HM_EXPECT_FILLED(configMission());
  HM_EXPECT_FILLED(configMissionV2());
  HM_EXPECT_FILLED(configMissionRegion());
  HM_EXPECT_FILLED(configMissionSniper());
  HM_EXPECT_FILLED(configEndlessMission());
  HM_EXPECT_FILLED(configARMission());
  HM_EXPECT_FILLED(configEndlessMissionBiasHealth());
  HM_EXPECT_FILLED(configARMissionBiasHealth());
  HM_EXPECT_FILLED(configBattle());
  HM_EXPECT_FILLED(configBattleCaseB());
  HM_EXPECT_FILLED(configBattleRegion(0));
  HM_EXPECT_FILLED(configBattleSniper());
  HM_EXPECT_FILLED(configBattleChallengeMode());
  HM_EXPECT_FILLED(configBattlePvP());
  HM_EXPECT_FILLED(configChallengeMode());
  HM_EXPECT_FILLED(configChallengeMission());
  HM_EXPECT_FILLED(configGunTrainBattle());
  HM_EXPECT_FILLED(configGunTrainMission());
  HM_EXPECT_FILLED(configGunTrainMissionDetail());
  HM_EXPECT_FILLED(configEndlessReward());
  HM_EXPECT_FILLED(configEndlessRewardRandom());
  HM_EXPECT_FILLED(configEndlessRewardRandomOpt2());
  HM_EXPECT_FILLED(configCombo());
  HM_EXPECT_FILLED(configMoneyHeadShot());
  HM_EXPECT_FILLED(configMissionCrossbowTrialTarget());
  HM_EXPECT_FILLED(configBattleCrossbowTrialTarget());
  HM_EXPECT_FILLED(configCrossbowObject());
  HM_EXPECT_FILLED(configMissionCrossbowTrialZombie());
  HM_EXPECT_FILLED(configBattleCrossbowTrialZombie());
  HM_EXPECT_FILLED(configCrossbowZombieScore());
  HM_EXPECT_FILLED(configMissionCrossbowTrialBullseye());
  HM_EXPECT_FILLED(configBattleCrossbowTrialBullseye());
  HM_EXPECT_FILLED(configCrossbowBullseyeRewardInfo());
  // From here the kind is WorldOps. The mission region and challenge mission accessors take the
  // kind from this member, so the same two calls now reach other tables; configBattleRegion gets
  // the kind as its argument instead.
  missionKind = static_cast<int>(VIrizuzu::RegionMissionType::WorldOps);
  HM_EXPECT_FILLED(configMissionRegion());
  HM_EXPECT_FILLED(configChallengeMission());
  HM_EXPECT_FILLED(configBattleRegion(missionKind));
#undef HM_EXPECT_FILLED
  // Each captured line fails the test with its own text, because the error count alone would not
  // say which table complained.
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
  EXPECT_EQ(log.Errors(), 0);
}

TEST_F(BuiltInBattleTables, VariantsFollowTheMissionKind) {
  // Held to compare with later answers. The comparisons are between pointers, so they tell whether
  // the same table object is handed out, not whether two tables have equal rows.
  const auto normalMissions = registry.configMissionRegion();
  const auto normalObjectives = registry.configChallengeMission();
  missionKind = static_cast<int>(VIrizuzu::RegionMissionType::WorldOps);
  EXPECT_NE(registry.configMissionRegion(), normalMissions);
  EXPECT_NE(registry.configChallengeMission(), normalObjectives);
  // Kind 5 answers with the very object the PvP accessor gives, while kind 4 has a table apart
  // from kind 0's.
  EXPECT_EQ(registry.configBattleRegion(5), registry.configBattlePvP());
  EXPECT_NE(registry.configBattleRegion(4), registry.configBattleRegion(0));
  // Back at kind 0 the first pointers return, so switching the kind neither reloads nor replaces
  // the table for it.
  missionKind = 0;
  EXPECT_EQ(registry.configMissionRegion(), normalMissions);
  // The look-up by name finds the same object as the accessor. The name is case-sensitive: the
  // lower-case spelling gives null.
  EXPECT_EQ(registry.GetConfigByName<VIrizuzu::ConfigBattle>("configBattleChallengeMode"),
            registry.configBattleChallengeMode());
  EXPECT_EQ(registry.GetConfigByName<VIrizuzu::ConfigBattle>("configbattlechallengemode"), nullptr);
}

// A rescue battle is lost when its victim dies: without a zombie sent at the victim it could not be.
// Only the walkers on routes and the ceiling crawler follow a row's action.
TEST_F(BuiltInBattleTables, EveryRescueBattleSendsAZombieAtItsVictim) {
  // Two separate numberings that share the value 6: the first is compared with a battle's
  // ChallengeId, the second with one part of a mission row's strAction.
  constexpr int kProtectTheVictim = 6, kAttackTheVictim = 6;
  using M = VIrizuzu::ZombieModel;
  const std::set<M> takeActions{M::Homeless, M::Machinist, M::Venom, M::Policeman, M::Singer, M::CrawlCeiling};
  const auto zombies = registry.configZombieRegion();
  ASSERT_TRUE(zombies);
  std::set<int> attacking;
  // Collects the missions that have at least one row carrying the attack action on a zombie that
  // obeys it.
  for (const auto& row : registry.configMissionRegion()->records()) {
    const auto zombie = zombies->GetZombieRecord(row->IDZombie);
    // A row whose zombie is unknown, or of a type outside takeActions, does not count even if it
    // lists action 6, since that zombie would ignore it.
    if (!zombie || !takeActions.contains(static_cast<M>(zombie->zombieType))) continue;
    std::stringstream actions(row->strAction);
    for (std::string id; std::getline(actions, id, ';');) {
      // Parts are compared as whole text: "2;6" has the action, while "16" does not.
      if (id == std::to_string(kAttackTheVictim)) attacking.insert(row->Mission);
    }
  }
  int rescues = 0;
  for (const auto& battle : registry.configBattleRegion(0)->records()) {
    if (battle->ChallengeId != kProtectTheVictim) continue;
    ++rescues;
    // The battle's missionID is the key that joins it to the Mission number collected above.
    EXPECT_TRUE(attacking.count(battle->missionID)) << "battle " << battle->battleInfoID << ", mission " << battle->missionID;
  }
  // Without this the loop would also pass on a table that has no rescue battle.
  EXPECT_GT(rescues, 0);
}

// The world map's PvP button starts mission 2001 and the matching 2002: without their rows a match
// had no battle and was won at once.
TEST_F(BuiltInBattleTables, ThePvPMissionsTheMapAndTheMatchingStartAreRowsWithoutZombies) {
  for (const int id : {2001, 2002}) {
    const auto row = registry.configBattlePvP()->GetConfigByID(id);
    ASSERT_TRUE(row) << "PvP mission " << id;
    EXPECT_TRUE(row->strSetZombie.empty()) << "a match shows no zombie showcase: " << id;
  }
}

TEST_F(BuiltInBattleTables, ThePlayedMissionsExistAndNameKnownZombies) {
  // Every zombie the missions send is a row of the zombie tables the battle reads them from.
  std::set<int> zombies;
  // Ids from both tables go into one set, so a zombie found in either is accepted for every pair
  // below.
  for (const auto& table : {registry.configZombie(), registry.configZombieRegion()}) {
    ASSERT_TRUE(table);
    for (const auto& row : table->records()) zombies.insert(row->zombieId);
  }
  // Stops here when the set lacks this id, before the loops report the mission rows one by one.
  ASSERT_TRUE(zombies.contains(100));
  struct Pair {
    std::shared_ptr<VIrizuzu::BattleTable> battles;
    std::shared_ptr<VIrizuzu::ConfigMission> missions;
  };
  // Each battle table stands beside the mission table its missionID points into. Four of them
  // share configMission, while the region, sniper and crossbow zombie battles have their own.
  const Pair pairs[] = {
      {registry.configBattle(), registry.configMission()},
      {registry.configBattleCaseB(), registry.configMission()},
      {registry.configBattleRegion(0), registry.configMissionRegion()},
      {registry.configBattleSniper(), registry.configMissionSniper()},
      {registry.configBattleChallengeMode(), registry.configMission()},
      {registry.configGunTrainBattle(), registry.configMission()},
      {registry.configBattleCrossbowTrialZombie(), registry.configMissionCrossbowTrialZombie()},
  };
  for (const Pair& p : pairs) {
    for (const auto& battle : p.battles->records()) {
      EXPECT_NE(p.missions->GetConfigByMission(battle->missionID), nullptr) << "battle " << battle->battleInfoID;
      // A bossID of 0 means the battle has no boss, so there is nothing to look up.
      if (battle->bossID != 0) {
        EXPECT_TRUE(zombies.contains(battle->bossID));
      }
    }
    // Runs over the mission rows themselves, so rows that no battle points to are checked as well.
    for (const auto& row : p.missions->records()) EXPECT_TRUE(zombies.contains(row->IDZombie)) << "row " << row->ID;
  }
  // The sniper missions run one after another to the tenth, the one replayed once the run is won.
  for (int sniper = 1; sniper <= 10; ++sniper) {
    EXPECT_NE(registry.configBattleSniper()->GetConfigByID(sniper), nullptr) << "sniper mission " << sniper;
  }
  for (const auto& challenge : registry.configChallengeMode()->records()) {
    EXPECT_NE(registry.configBattleChallengeMode()->GetConfigByID(challenge->battleid), nullptr);
    EXPECT_NE(registry.configChallengeMission()->GetConfigByID(challenge->challengeid), nullptr);
  }
  // The map offers a battle of every class in every band, and generates beyond its rows.
  auto battles = registry.configBattle();
  // The empty last argument leaves no map position out, so an empty list here means the table has
  // no row for that band and class.
  for (int band = 1; band <= battles->GetMaxDifficultByLevel(); ++band) {
    for (int dif = 1; dif <= 3; ++dif) EXPECT_FALSE(battles->GetListDifficultByLevel(band, dif, {}).empty());
  }
  // An id past the ordinary rows is answered only if the table holds a template row to build it
  // from.
  EXPECT_NE(battles->GetConfigByID(500), nullptr);
  for (int ring = 0; ring <= 4; ++ring) {
    EXPECT_FALSE(registry.configCrossbowBullseyeRewardInfo()->GetItemsById(ring).empty()) << ring;
  }
  for (const auto& placement : registry.configMissionCrossbowTrialTarget()->records()) {
    EXPECT_NE(registry.configCrossbowObject()->GetRecordsById(placement->ObjectId), nullptr);
  }
  EXPECT_FALSE(registry.configEndlessRewardRandom()->GetRewardRandomByGunId(1).empty());
}

}  // namespace
