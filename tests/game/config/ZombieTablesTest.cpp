// Zombie tables: model scale, preview-card keys, step speeds, target points by name, the body-part
// combinations of dismembered meshes, the animation file list; and every built-in table of the
// zombie, placement, scene, region, world-ops, skill and tutorial families loading cleanly.
#include <gtest/gtest.h>

#include <string>

#include "game/config/ConfigAnimationData.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigRegion.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigSkill.h"
#include "game/config/ConfigTutorial.h"
#include "game/config/ConfigWorldOps.h"
#include "game/config/ConfigZombie.h"
#include "game/config/ZombieMeshPartConfig.h"
#include "game/framework/GameTypes.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/tables/ConfigLoader.h"
#include "game/framework/tables/TableErrors.h"
#include "support/LogCapture.h"
#include "tests/game/config/TableFixtures.h"

namespace {

using namespace VIrizuzu;

// The order of these columns must match the cells that ZombieRow writes, since values are paired
// with columns by position.
const std::string kZombieHeader =
    "zombieId\tzombieType\tname\ttotalHP\theadHP\tbodyHP\tlArmHP\trArmHP\tlLegHP\trLegHP\tdamage\tattackSpeed\t"
    "hatId\tshieldId\tstrLocalScale\tgiftPercent\tmoveSpeed\tarmor\tspeedRegenArmor\trightAimBoss\n";
// Fills all 20 columns with fixed values except the id and the scale. The name is left empty,
// hence the two tabs in a row.
std::string ZombieRow(int id, const std::string& scale) {
  return std::to_string(id) + "\t1\t\t100\t40\t100\t30\t30\t40\t40\t8\t2\t0\t0\t" + scale + "\t5\t1.2\t0\t0\t0\n";
}

// The scale is split at semicolons. A fourth number is ignored, and fewer than three pieces give a
// zero vector without an error, so "1;1" loads as (0, 0, 0).
TEST(ZombieTables, ModelScaleNeedsThreeNumbers) {
  struct Case {
    const char* text;
    hm::Vector3 scale;
  } cases[] = {
      {"1.2;1.2;1.2", {1.2f, 1.2f, 1.2f}}, {"1;2;3;9", {1, 2, 3}}, {"", {0, 0, 0}}, {"1;1", {0, 0, 0}},
  };
  for (const Case& c : cases) {
    ConfigZombie table;
    table.LoadFromString(kZombieHeader + ZombieRow(7, c.text));
    const auto row = table.GetZombieRecord(7);
    ASSERT_NE(row, nullptr) << c.text;
    EXPECT_FLOAT_EQ(row->localScale.x, c.scale.x) << c.text;
    EXPECT_FLOAT_EQ(row->localScale.y, c.scale.y) << c.text;
    EXPECT_FLOAT_EQ(row->localScale.z, c.scale.z) << c.text;
  }
  // These two have three pieces, so they get as far as number parsing, and the empty or
  // non-numeric piece makes the whole load throw. An empty piece is thus kept and counted here,
  // unlike in the weapons' displayed stats.
  for (const char* bad : {"1;1;", "1;x;1"}) {
    ConfigZombie table;
    EXPECT_THROW(table.LoadFromString(kZombieHeader + ZombieRow(7, bad)), GFramework::TableReadError) << bad;
  }
  EXPECT_EQ(ConfigZombie().GetZombieRecord(7), nullptr);  // a table that failed to load answers none
}

// The key is the kind, the hat flag and the shield flag written one after another: kind 12 with a
// hat and no shield gives "1210". Blank flags count as 0, so kind 10 becomes "1000". The kind
// alone finds nothing.
TEST(ZombieTables, PreviewCardKeysJoinKindHatAndShield) {
  ConfigInfoZB cards;
  cards.LoadFromString("TypeZombie\tHaveHat\tHaveShield\tIdString\tdes\n1\t0\t1\t11\t\n10\t\t\t12\t\n1\t0\t0\t13\t\n12\t1\t0\t14\t\n");
  for (auto [key, text] : {std::pair{"101", 11}, {"1000", 12}, {"100", 13}, {"1210", 14}}) {
    const auto card = cards.GetConfigByKeyFind(key);
    ASSERT_NE(card, nullptr) << key;
    EXPECT_EQ(card->IdString, text) << key;
  }
  EXPECT_EQ(cards.GetConfigByKeyFind("1"), nullptr);
}

TEST(ZombieTables, StepsAreFoundByKindAnimationAndSpeed) {
  ConfigStepDistance steps;
  // The second line holds units, not data, and the rows after it must still load and be found.
  steps.LoadFromString("id\tzombieType\tanimType\tspeedType\tdistance\ttime\nunits\t\t\t\tm\ts\n"
                       "321\t3\t2\t1\t1.5\t0.5\n100\t1\t0\t0\t2\t0\n");
  ASSERT_NE(steps.GetStepDistancebyTypes(3, 2, 1), nullptr);
  EXPECT_EQ(steps.GetStepDistancebyTypes(3, 2, 1)->id, 321);
  // Speed is distance over time, here 1.5 / 0.5 = 3. The zero-time row would otherwise divide by
  // zero, and an unknown combination also answers 0, so callers cannot tell these two cases apart
  // by the speed.
  EXPECT_FLOAT_EQ(steps.GetSpeed(3, 2, 1), 3.0f);
  EXPECT_EQ(steps.GetSpeed(1, 0, 0), 0.0f);  // a step that takes no time gives no speed
  EXPECT_EQ(steps.GetSpeed(9, 9, 9), 0.0f);
}

TEST(ZombieTables, TargetPointsByNameTakeTheFirstAndDefaultTheirRadius) {
  ConfigZombieTargetPos points;
  // Two points share the name Roof: the look-up by name returns the first, while the second can
  // still be reached by its id. Blank cells differ by column, as an empty Radius becomes 1 and an
  // empty Id becomes 0.
  points.LoadFromString("Id\tName\tPosX\tPosY\tPosZ\tRadius\n1\tRoof\t1\t2\t3\t\n2\tRoof\t4\t5\t6\t2\n\tGate\t\t\t\t0.5\n");
  EXPECT_EQ(points.GetRecordByName("Roof")->Id, 1);
  EXPECT_EQ(points.GetRecordByName("Roof")->Radius, 1.0f);
  EXPECT_EQ(points.GetRecordByName("roof"), nullptr);
  EXPECT_EQ(points.GetRecordByName("Gate")->Id, 0);
  EXPECT_EQ(points.GetRecordById(2)->PosZ, 6.0f);
}

// The order of the combinations is irregular, so the list spells it out: the left hand alone comes
// at 11, after its foot combinations, and both hands alone come last at 25. Anything that picks a
// mesh by index relies on this order.
TEST(ZombieMeshParts, EveryCombinationMatchesTheLimbsItsIndexNames) {
  // Missing parts per index: H head, R/L right/left hand, r/l right/left foot.
  const char* missing[ZombieMeshPartConfig::kCount] = {
      "",   "r",   "l",   "rl",  "R",  "Rr", "Rl", "Rrl", "Lr",  "Ll",  "Lrl", "L",  "RLr",
      "RLl", "H", "Hr", "Hl", "Hrl", "HR", "HRr", "HRl", "HL", "HLr", "HLl", "HRL", "RL"};
  const auto& parts = ZombieMeshPartConfig::MechanicMeshPart();
  for (int i = 0; i < ZombieMeshPartConfig::kCount; ++i) {
    // Upper and lower case letters mean different limbs, so the search must stay case-sensitive.
    // Index 19, "HRr", expects head, right hand and right foot to be gone and the left side to
    // remain.
    const std::string gone = missing[i];
    const charactorPart& p = parts[static_cast<size_t>(i)];
    EXPECT_EQ(p.Head, gone.find('H') == std::string::npos) << i;
    // The body is present in every combination, so the list has no letter for it.
    EXPECT_TRUE(p.Body) << i;
    EXPECT_EQ(p.RightHand, gone.find('R') == std::string::npos) << i;
    EXPECT_EQ(p.LeftHand, gone.find('L') == std::string::npos) << i;
    EXPECT_EQ(p.RightFoot, gone.find('r') == std::string::npos) << i;
    EXPECT_EQ(p.LeftFoot, gone.find('l') == std::string::npos) << i;
    // These are the whole figure and the five with a single part missing: right foot 1, left foot
    // 2, right hand 4, left hand 11 and head 14. Combinations that lack two or more parts must not
    // have the cache flag.
    const bool ahead = i == 0 || i == 1 || i == 2 || i == 4 || i == 11 || i == 14;
    EXPECT_EQ(p.cache, ahead) << i;
  }
}

TEST(AnimationData, FileListLeavesFlyWithoutTablesAndBossesOutOfTheSharedSet) {
  const auto& kinds = AnimConst::animCof();
  for (int i = 0; i < AnimConst::ANIM_NAME_OF_GLOBAL_STATE; ++i) {
    const AnimConfig& kind = kinds[static_cast<size_t>(i)];
    // Positions in the animation list are fixed by number here, so inserting or moving a kind
    // means updating these indexes as well.
    const bool boss = i == 5 || i == 9 || i == 11 || i == 13 || i == 14;
    EXPECT_EQ(kind.isNeedLoaded, !boss) << i;
  }
  const AnimConfig& fly = kinds[static_cast<size_t>(AnimGlobalState::Fly)];
  // Fly keeps its place in the list so that later indexes do not shift; its three file names are a
  // marker word instead of a path.
  EXPECT_EQ(fly.animMapFilename, "empty");
  EXPECT_EQ(fly.animStateFilename, "empty");
  EXPECT_EQ(fly.animTransFilename, "empty");
  EXPECT_EQ(kinds[static_cast<size_t>(AnimGlobalState::Chief)].animStateFilename, "Config/Animation/Boss_Chief_States");
  EXPECT_EQ(kinds[static_cast<size_t>(AnimGlobalState::Walk)].animTransFilename, "Config/Animation/Walk_Transitions");
}

TEST(AnimationData, CommentLinesBetweenRowsAreSkippedAndRowsFoundByIdAndName) {
  StateData states;
  // One comment starts at the margin and one is indented, and neither may count as a row. The last
  // cell also shows that a type can carry a value after a bar without upsetting the parsing.
  states.LoadFromString("id\tname\tanimID\ttype\n0\tIdle\t0\tIdle\n// moving\n  // indented too\n1\tMove\t1\tMove|1.2\n");
  EXPECT_EQ(states.count(), 2);
  EXPECT_EQ(states.GetConfigGunByName("Move")->id, 1);
  EXPECT_EQ(states.GetConfigGunByID(0)->name, "Idle");
  EXPECT_EQ(states.GetConfigGunByName("Attack"), nullptr);
  auto list = states.GetListRecord();
  list.clear();
  EXPECT_EQ(states.count(), 2);  // the list is the caller's own
}

// The shipped tables, read through the registry from the repository's content.
class BuiltInWorldTables : public test::BuiltInTablesTest {};

// Eight tables are requested again under each mission kind, and the rest once after the loop, when
// the kind is still PvP. The capture spans all of it, so a single error from any load fails the
// test.
TEST_F(BuiltInWorldTables, LoadWithoutAnErrorInEveryMissionKind) {
  hm::test::LogCapture log;
  for (int kind : {0, ConfigManager::kMissionWorldOps, ConfigManager::kMissionPvP}) {
    // Has to be set before the accessors run, so that they are asked under this kind.
    missionKind = kind;
    ExpectRows(registry.configZombieRegion(), "configZombieRegion");
    ExpectRows(registry.configZombieBehavior(), "configZombieBehavior");
    ExpectRows(registry.configBehaviorTrigger(), "configBehaviorTrigger");
    ExpectRows(registry.configZombieTargetPos(), "configZombieTargetPos");
    ExpectRows(registry.configVictim(), "configVictim");
    ExpectRows(registry.configVictimOnMap(), "configVictimOnMap");
    ExpectRows(registry.configPlayerPos(), "configPlayerPos");
    ExpectRows(registry.configEnvironmentPosition(), "configEnvironmentPosition");
  }
  ExpectRows(registry.configZombie(), "configZombie");
  ExpectRows(registry.configInfoZB(), "configInfoZB");
  ExpectRows(registry.configGiftReward(), "configGiftReward");
  ExpectRows(registry.configSkillSpAb(), "configSkillSpAb");
  ExpectRows(registry.configSkillSpAbEff(), "configSkillSpAbEff");
  ExpectRows(registry.configEff(), "configEff");
  ExpectRows(registry.configPosition(), "configPosition");
  ExpectRows(registry.configPlayerMoving(), "configPlayerMoving");
  ExpectRows(registry.configSwitchDirection(), "configSwitchDirection");
  ExpectRows(registry.configSceneRotate(), "configSceneRotate");
  ExpectRows(registry.configRegion(), "configRegion");
  ExpectRows(registry.configSpecOpsDetail(), "configSpecOpsDetail");
  ExpectRows(registry.configRegionMission(), "configRegionMission");
  ExpectRows(registry.configRegionMissionFog(), "configRegionMissionFog");
  ExpectRows(registry.configCDNRegion(), "configCDNRegion");
  ExpectRows(registry.configRegionMap(), "configRegionMap");
  ExpectRows(registry.configMapIcon(), "configMapIcon");
  ExpectRows(registry.configIconOnMapUI(), "configIconOnMapUI");
  ExpectRows(registry.configBossOnMapByLevel(), "configBossOnMapByLevel");
  ExpectRows(registry.configWorldOps(), "configWorldOps");
  ExpectRows(registry.configWorldOpsDifficulty(), "configWorldOpsDifficulty");
  ExpectRows(registry.configWorldOpsMission(), "configWorldOpsMission");
  ExpectRows(registry.configTutorial(), "configTutorial");
  ExpectRows(registry.configTutorialEffect(), "configTutorialEffect");
  ExpectRows(registry.configStoryLine(), "configStoryLine");
  // Null is the expected answer for the two gift route tables, and asking for them must not log an
  // error either.
  EXPECT_EQ(registry.configGiftRoute(), nullptr);
  EXPECT_EQ(registry.configGiftRouteReward(), nullptr);

  using GFramework::ConfigLoader;
  // The animation tables are loaded straight from their file names and do not go through a
  // registry accessor.
  ExpectRows(ConfigLoader::LoadDataConfig<VariableData>({AnimConst::animVarFilename}), "Variables");
  for (const AnimConfig& kind : AnimConst::animCof()) {
    // A kind marked as having no table is passed over for all three files, since trying to load
    // the marker as a path would fail.
    if (kind.animMapFilename == AnimConst::kNoTable) continue;
    ExpectRows(ConfigLoader::LoadDataConfig<AnimationData>({kind.animMapFilename}), kind.animMapFilename.c_str());
    ExpectRows(ConfigLoader::LoadDataConfig<StateData>({kind.animStateFilename}), kind.animStateFilename.c_str());
    ExpectRows(ConfigLoader::LoadDataConfig<TransitionData>({kind.animTransFilename}), kind.animTransFilename.c_str());
  }
  EXPECT_EQ(log.Errors(), 0);
  // The count above tells only how many errors there were; this loop adds the text of each one to
  // the test report.
  for (const auto& line : log.Lines()) {
    if (line.level == hm::LogLevel::Error) ADD_FAILURE() << line.text;
  }
}

TEST_F(BuiltInWorldTables, TheBattleSideFindsItsZombiesAndTheFirstBattleScene) {
  for (int id : {1, 2, 3, 4, 100}) EXPECT_NE(registry.configZombie()->GetZombieRecord(id), nullptr) << id;
  EXPECT_EQ(registry.configZombie()->GetZombieRecord(100)->zombieType, 9);  // a boss kind
  EXPECT_EQ(registry.GetConfigByName<ConfigZombie>("configZombie"), registry.configZombie());
  // The look-up by name must agree with the accessor for an absent table too, giving null.
  EXPECT_EQ(registry.GetConfigByName<ConfigGiftRoute>("configGiftRoute"), nullptr);
  // Asks for position 1 in the Hospital scene. The scene id is cast because the look-up takes the
  // number and not the enum.
  const auto first = registry.configPlayerPos()->GetConfigBySceneId(static_cast<uint16_t>(SceneID::Hospital), 1);
  ASSERT_NE(first, nullptr);
  // Each movement row refers to a player position by scene and number together. A row whose pair
  // is missing from the position table is reported by its Id, and the loop goes on to show the
  // others.
  for (const auto& move : *registry.configPlayerMoving()) {
    EXPECT_NE(registry.configPlayerPos()->GetConfigBySceneId(move->SceneId, move->PlayerPos), nullptr) << move->Id;
  }
}

}  // namespace
