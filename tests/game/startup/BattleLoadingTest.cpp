// The battle loadings: which zombie kinds each step records, and a whole Hospital battle set up by
// its loading through the real frame loop, up to its first zombie out of the spawn point.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "tests/game/battle/HospitalFixture.h"
#include "engine/anim/AnimModule.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/RenderModule.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Gameplay.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"
#include "game/startup/BattleLoadings.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/zombies/AnimationLoader.h"
#include "game/zombies/AnimatorHelpers.h"
#include "game/zombies/ZombieBase.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieServices.h"
#include "game/world/ZombieTypes.h"
#include "support/LogCapture.h"

using namespace VIrizuzu;

namespace {

using M = ZombieModel;

// --- steps 73 to 86 ---

struct KindCase {
  const char* name;
  MissionType type;
  // What the waves hold; a kind left out counts as 0.
  std::map<M, int32_t> counts;
  std::map<int32_t, std::vector<M>> expected;  // steps not listed record nothing
};

class ZombieKindSteps : public ::testing::TestWithParam<KindCase> {};

// Runs once for each KindCase and asks for the kinds of every step in turn, comparing whole
// vectors, so the order within a step matters as well as the kinds.
TEST_P(ZombieKindSteps, RecordTheKindsTheBattleCanSpawn) {
  const KindCase& c = GetParam();
  // Uses find because the map is const and operator[] would have to insert a missing kind.
  const auto countOf = [&c](M kind) {
    const auto it = c.counts.find(kind);
    return it == c.counts.end() ? 0 : it->second;
  };
  // The range reaches past both ends of the recording steps, so a kind recorded too early or too
  // late fails as well.
  for (int32_t step = 70; step <= 90; ++step) {
    const auto it = c.expected.find(step);
    const std::vector<M> none;
    EXPECT_EQ(ZombieKindsAtStep(step, countOf, c.type), it == c.expected.end() ? none : it->second)
        << c.name << " step " << step;
  }
}

const std::vector<M> kEndlessSet = {M::Homeless, M::Dog, M::Machinist, M::Venom, M::Policeman,
                                    M::Boomer, M::Desmodus, M::Toad};

// The lambda at the end names each instance after its case. Googletest needs these names unique
// and free of spaces and punctuation, so keep a new case's name to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    , ZombieKindSteps,
    ::testing::Values(
        // A Normal mission records only what its waves hold, rows of one step in their order.
        KindCase{"Normal", MissionType::Normal,
                 {{M::Homeless, 3}, {M::Rocky, 1}, {M::Chief, 1}, {M::Queen, 1}, {M::Sailor, 2}, {M::Scientist, 1}},
                 {{73, {M::Homeless}}, {75, {M::Rocky, M::Chief}}, {83, {M::Queen, M::Sailor}}, {86, {M::Scientist}}}},
        // Endless adds its fixed set whatever the waves hold; bosses still need a count.
        KindCase{"Endless", MissionType::Endless,
                 {{M::Troll, 1}},
                 {{73, {M::Homeless}}, {76, {M::Dog}}, {77, {M::Machinist}}, {78, {M::Venom}}, {79, {M::Policeman}},
                  {81, {M::Boomer}}, {82, {M::Desmodus}}, {83, {M::Troll}}, {84, {M::Toad}}}},
        // AR: the same set without Homeless, unless the waves hold one.
        KindCase{"AR", MissionType::AR,
                 {{M::CrawlCeiling, 2}},
                 {{74, {M::CrawlCeiling}}, {76, {M::Dog}}, {77, {M::Machinist}}, {78, {M::Venom}}, {79, {M::Policeman}},
                  {81, {M::Boomer}}, {82, {M::Desmodus}}, {84, {M::Toad}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The count function answers 0 for every kind, so a dog recorded at step 76 can come from the
// mission type alone.
TEST(ZombieKindStepsDog, OnlyEndlessAndARRecordADogWithoutDogs) {
  const auto none = [](M) { return 0; };
  EXPECT_TRUE(ZombieKindsAtStep(76, none, MissionType::Normal).empty());
  EXPECT_EQ(ZombieKindsAtStep(76, none, MissionType::Endless), std::vector<M>{M::Dog});
  EXPECT_EQ(ZombieKindsAtStep(76, none, MissionType::AR), std::vector<M>{M::Dog});
}

// --- the Hospital battle ---

TEST_F(HospitalBattle, ItsLoadingSetsUpTheBattleAndTheFirstWaveComesOut) {
  Load("");
  EXPECT_EQ(harness.world().activeScene().name(), "Hospital");
  EXPECT_EQ(system->gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
  Gameplay* gameplay = Battle();
  // The later lines read through this pointer, so the test stops here if the loading made no
  // battle.
  ASSERT_TRUE(gameplay);
  EXPECT_EQ(gameplay->zombieSpawnPoints.size(), 12u)
      << "the ground boxes, then the window, tube, climb, fall, creep, two more windows, container and balcony entrances";
  EXPECT_TRUE(gameplay->Smoke1 && gameplay->Smoke2 && gameplay->Smoke3);
  ASSERT_TRUE(system->playerObject) << "a stand-in player without the player's template";
  ASSERT_TRUE(system->zombilePool);
  EXPECT_EQ(gameplay->missionID, 1);
  EXPECT_GT(gameplay->numberWaveBattle, 0);
  // Waves are counted from 0, so index 1 asks for the second wave, and currWaveBattle is 0 during
  // the first.
  EXPECT_EQ(gameplay->MaxZombieSpawnInBattle(1), 6) << "wave 2 of mission 1 holds six";
  EXPECT_TRUE(gameplay->totalReward && gameplay->totalReward->empty());
  EXPECT_TRUE(system->isGameStarted);
  EXPECT_EQ(gameplay->currWaveBattle, 0) << "the loaded battle begins its first wave";
  // The player stands on its point of the scene, the zombies' target beneath its eyes.
  EXPECT_NEAR(system->playerObject->transform()->position().y, 1.7f, 1e-4f);
  const auto* walls = harness.world().FindObjectOfType<FastColliderWallGroup>();
  ASSERT_TRUE(walls);
  EXPECT_TRUE(walls->initialised);
  EXPECT_EQ(walls->wallCount, 4);

  // Alert 3 s, the rest 3.5 s, the point's wait 2 s: then the first zombie stands at its spawn point.
  harness.Step(static_cast<int>(8.0f / kDt), kDt);
  // The waits add up to 3 + 3.5 + 2 = 8.5 s. At 8 s no zombie may be out yet, which shows that the
  // waits are kept.
  EXPECT_EQ(gameplay->currZombieActive, 0);
  // Brings the clock to 9.5 s, a second past the moment the first zombie is due, which leaves room
  // for frame rounding.
  harness.Step(static_cast<int>(1.5f / kDt), kDt);
  ASSERT_GE(gameplay->currZombieActive, 1);
  // The first entry of the first wave is the zombie that has just come out. Its zombieTrans must
  // be set before its place can be read.
  const ZombieSpawned& first = gameplay->gamePlayWaves.front().zombieList.front();
  ASSERT_TRUE(first.zombieTrans);
  const hm::Vector3 at = first.zombieTrans->transform()->position();
  const hm::Vector3 spawn = gameplay->zombieSpawnPoints[0]->transform()->position();
  // The zombie may appear anywhere in the spawn box, so its distance to the point is bounded
  // instead of matched exactly.
  EXPECT_LT(hm::Vector3::Distance(at, spawn), 2.5f) << "within the spawn box, not at the hidden place";
  EXPECT_TRUE(first.zombieTrans->GetComponent<ZombieBase>()->isStartedAction);
}

TEST_F(HospitalBattle, AKillAndThePlayersPlaceGoThroughTheBattlesSeams) {
  Load("");
  Gameplay* gameplay = Battle();
  ASSERT_TRUE(gameplay);
  // Past the 8.5 s of waits, so one zombie is out; the counts below rely on it being exactly one.
  harness.Step(static_cast<int>(9.5f / kDt), kDt);
  ASSERT_EQ(gameplay->currZombieActive, 1);
  ZombieBase* zombie = gameplay->gamePlayWaves.front().zombieList.front().zombieTrans->GetComponent<ZombieBase>();
  ZombieServices& services = ZombieServices::Current();
  // The kill goes through the services the zombies themselves use, not through the battle
  // directly. After both calls the battle must have moved one zombie from active to destroyed:
  // active goes from 1 to 0 and destroyed reaches 1.
  services.ReallyDead(*zombie);
  services.ZombieDestroyed(*zombie);
  EXPECT_EQ(gameplay->currentZombieDestroyed, 1);
  EXPECT_EQ(gameplay->currZombieActive, 0);
  // The first wave holds three zombies, so one kill must not move the battle on to the next wave.
  EXPECT_EQ(gameplay->currWaveBattle, 0) << "two more of the wave are still to come";
  EXPECT_EQ(services.PlayerObject(), system->playerObject.Get());
  EXPECT_EQ(services.MaxZombieSpawnInBattle(ZombieModel::Homeless), 6);

  // The profile puts the player back on its point through the battle's hooks.
  system->playerObject->transform()->SetPosition({5, 5, 5});
  // The player was moved to (5, 5, 5) first, so coming back to (0, 1.7, 0) must be the work of
  // this call.
  system->ResetPlayerPos();
  EXPECT_NEAR(hm::Vector3::Distance(system->playerObject->transform()->position(), {0, 1.7f, 0}), 0.0f, 1e-4f);
  // The target is brought up to date by the frame loop, so one step has to run before it is read.
  // It lies 1.7 beneath the player's position, at height 0.
  harness.Step(1, kDt);
  EXPECT_NEAR(hm::Vector3::Distance(services.TargetPositionZombie().position, {0, 0, 0}), 0.0f, 1e-4f)
      << "the zombies' target follows the player, beneath its eyes";
}

TEST_F(HospitalBattle, ASceneNameLoadsByNameAndAnUnknownOneByTheBuildIndex) {
  Load("ZombieYard");
  EXPECT_EQ(harness.world().activeScene().name(), "ZombieYard");
  // ZombieYard is the active scene at this point, so finding Hospital afterwards shows that the
  // fallback really loaded a scene and did not just keep the current one.
  Load("NoSuchScene");
  EXPECT_EQ(harness.world().activeScene().name(), "Hospital");
}

TEST_F(HospitalBattle, LeavingTheBattleHandsTheSeamsBack) {
  Load("");
  // Checked before leaving, so that the null found later is known to be a change.
  EXPECT_NE(system->missionServices, nullptr);
  harness.world().LoadScene("ZombieYard");
  // The seams are read after two frames, so the test does not require them to be handed back
  // within LoadScene itself.
  harness.Step(2, kDt);
  EXPECT_EQ(system->missionServices, nullptr);
  EXPECT_FALSE(system->playerObject);
  EXPECT_TRUE(ZombieServices::IsAtDefault());
}

}  // namespace

namespace {

TEST_F(HospitalBattle, AMissingSceneResourceIsLoggedAndTheOthersAreMade) {
  const auto scene = hm::Template::FromJson(
      nlohmann::json::parse(R"({"name": "Battle", "components": [{"type": "Gameplay",
        "missingComponent": ["Prefab/NoSuchThing", "", "Prefab/UI/Notice"]}]})"),
      "test battle");
  // Capturing starts after the template is parsed, so the error count below covers the making of
  // the scene and nothing before it.
  hm::test::LogCapture log;
  ASSERT_TRUE(scene->Instantiate(harness.world()));
  EXPECT_TRUE(log.Contains("battle: scene resource Prefab/NoSuchThing is missing"));
  // Exactly one error for three listed entries: the unknown path is reported once, and the other
  // two add no error of their own.
  EXPECT_EQ(log.Count(hm::LogLevel::Error), 1);
  // The search covers the world's root objects, so Notice must be made as a root of its own; as a
  // child of Battle it would not be found. It stands last in the list, after the missing entry,
  // which shows that the loop went on.
  bool made = false;
  for (hm::SceneObject* root : hm::RootObjects(harness.world())) made = made || root->name() == "Notice";
  EXPECT_TRUE(made);
}

}  // namespace
