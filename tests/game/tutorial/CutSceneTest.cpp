// The battle intro's player: which missions play it, a step whose turn is too small to tween, the
// end of a scenario and a scenario that cannot be played.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/tutorial/ZombieCutscene.h"
#include "game/zombies/route/RouteMovers.h"
#include "engine/anim/AnimModule.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderModule.h"
#include "game/battle/Gameplay.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/tutorial/HCutsceneManager.h"
#include "game/tutorial/HTutorialManager.h"
#include "support/LogCapture.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/support/SourceContent.h"

namespace VIrizuzu::test {
namespace {

// Checks the battle intro from its rule to its built-in content. A static rule decides by mission
// kind, whether the scene was seen, and a roll. CutSceneManager then plays a scenario's steps in
// order as frames pass, puts the camera back at the end and adds the scene's id to
// CutSceneMapPlayed. Small scenarios made in code test timing and early endings, and the
// IntroAshford template tests a full run. The static isPlayingCutScene is shared by the tests, so
// both fixtures clear it.
TEST(CutSceneRules, WhichMissionsPlayTheIntro) {
  struct Case {
    MissionType kind;
    bool seen;
    int roll;
    bool plays;
  };
  // An unseen normal mission plays even at roll 99. Once seen, the roll decides, with 50 as the
  // last value that plays and 51 the first that does not. The sniper, AR, challenge and crossbow
  // kinds are refused even when unseen at roll 0.
  const Case cases[] = {
      {MissionType::Normal, false, 99, true},  {MissionType::Normal, true, 50, true},
      {MissionType::Normal, true, 51, false},  {MissionType::Sniper, false, 0, false},
      {MissionType::AR, false, 0, false},      {MissionType::Challenge, false, 0, false},
      {MissionType::CrossbowEventTrialZombie, false, 0, false}, {MissionType::Endless, true, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutSceneManager::CanPlayCutScene(c.kind, c.seen, c.roll), c.plays)
        << static_cast<int>(c.kind) << " seen " << c.seen << " roll " << c.roll;
  }
}

class CutSceneTest : public ProfileFixture {
 protected:
  // The -1 entries mean that no first story is running, which would otherwise skip the intro. The
  // scene id is set because the end of an intro records it, and one frame passes before a test
  // gives the manager its scenarios.
  CutSceneTest() {
    sys().userData.curStepStories = {-1, -1, -1, -1};
    sys().curSceneID = SceneID::Hospital;
    manager = harness.Create("CutSceneManager")->AddComponent<CutSceneManager>();
    cam = harness.Create("Camera")->transform();
    manager->camera = cam;
    manager->canPlayCutScene = true;
    harness.Step();
  }
  // An assertion can leave a test in the middle of an intro, and the static flag would then carry
  // over into the next test.
  ~CutSceneTest() override { CutSceneManager::isPlayingCutScene = false; }

  // The two ends of a step are separate scene objects, as the element refers to transforms and not
  // to values. Angles are in degrees. Speeds and delays keep the element's defaults unless the
  // test sets them.
  CutSceneElemSimple* Step(hm::Vector3 from, hm::Vector3 fromEuler, hm::Vector3 to, hm::Vector3 toEuler) {
    hm::Transform* a = harness.Create("From")->transform();
    hm::Transform* b = harness.Create("To")->transform();
    a->SetPosition(from);
    a->SetRotation(hm::Quaternion::Euler(fromEuler));
    b->SetPosition(to);
    b->SetRotation(hm::Quaternion::Euler(toEuler));
    auto* element = harness.Create("Step")->AddComponent<CutSceneElemSimple>();
    element->From = a;
    element->To = b;
    return element;
  }

  CutSceneManager* manager = nullptr;
  hm::Transform* cam = nullptr;
};

TEST_F(CutSceneTest, ATurnOfAFewTenthsOfADegreeIsNotTweenedAndTheStepEndsAfterItsDelay) {
  EXPECT_LT(CutSceneManager::AngleBetween(hm::Quaternion::Euler(0, 0, 0), hm::Quaternion::Euler(0, 0.4f, 0)), 0.5f);
  CutSceneElemSimple* element = Step({1, 2, 3}, {0, 0, 0}, {1, 2, 3}, {0, 0.4f, 0});
  // With both ends at one place and a turn under 0.5 degrees nothing moves, so this delay alone
  // gives the step its length.
  element->EndSceneDelay = 0.5f;
  manager->Scenarios = {CutSceneItem{{element}}};
  manager->StartCutScene();
  EXPECT_TRUE(CutSceneManager::isPlayingCutScene);
  EXPECT_FALSE(manager->isInMoving);
  EXPECT_FALSE(manager->isInRotate);
  EXPECT_FLOAT_EQ(cam->position().z, 3.0f) << "the camera stands at the step's start";
  // 20 frames of 0.02 s make 0.4 s, still within the 0.5 s delay. The next 20 bring it to 0.8 s
  // and past the end.
  harness.Step(20, 0.02f);
  EXPECT_TRUE(CutSceneManager::isPlayingCutScene);
  harness.Step(20, 0.02f);
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene) << "the last step ended the intro";
  // 2 is the number of SceneID::Hospital, the scene set by the fixture.
  EXPECT_EQ(sys().userData.CutSceneMapPlayed, (std::vector<std::int32_t>{2}));
}

TEST_F(CutSceneTest, AMoveRunsAtItsSpeedThenTheNextStepPlays) {
  CutSceneElemSimple* move = Step({0, 0, 0}, {}, {0, 0, 2}, {});
  // A distance of 2 at speed 2 takes 1 s, so the first step is still running after 30 frames (0.6
  // s) and over after 60 (1.2 s).
  move->MoveSpeed = 2;
  // This step has no distance to cover, so it ends within the remaining frames. It stands at x = 5
  // so that the final camera check can tell a restored camera from one left at the last step.
  CutSceneElemSimple* hold = Step({5, 0, 0}, {}, {5, 0, 0}, {});
  manager->Scenarios = {CutSceneItem{{move, hold}}};
  manager->StartCutScene();
  EXPECT_TRUE(manager->isInMoving);
  harness.Step(30, 0.02f);
  EXPECT_EQ(manager->CurrentElemt, 0);
  harness.Step(30, 0.02f);
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
  // The index is not reset when the intro ends, so it still names the last step played.
  EXPECT_EQ(manager->CurrentElemt, 1) << "the second step played";
  EXPECT_FLOAT_EQ(cam->position().x, 0.0f) << "the end puts the camera back where the intro found it";
}

TEST_F(CutSceneTest, AScenarioWithoutStepsEndsTheIntroInsteadOfHoldingTheBattle) {
  manager->Scenarios = {CutSceneItem{}};
  manager->StartCutScene();
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
  // An intro that ends for lack of steps still counts as seen.
  EXPECT_EQ(sys().userData.CutSceneMapPlayed.size(), 1u);

  // A step of a kind with no move of its own ends it too.
  manager->Scenarios = {CutSceneItem{{harness.Create("Plain")->AddComponent<CutSceneElemBase>()}}};
  manager->StartCutScene();
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene);

  // While the first story runs the intro is skipped and the scene is not marked seen.
  sys().userData.CutSceneMapPlayed.clear();
  // A first entry of 3 stands for a running first story, unlike the fixture's -1.
  sys().userData.curStepStories = {3, 0, 0, 0};
  // The step has a real move of 9 units and would play if allowed, so a stopped intro here can
  // only come from the story check.
  manager->Scenarios = {CutSceneItem{{Step({}, {}, {0, 0, 9}, {})}}};
  manager->StartCutScene();
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
  EXPECT_TRUE(sys().userData.CutSceneMapPlayed.empty());
}

TEST_F(CutSceneTest, AnActorStandsAtItsPlaceAtOnceSkipsUntimedSoundsAndLeavesAtItsEnd) {
  auto* action = harness.Create("Action")->AddComponent<CutSceneAction>();
  action->transform()->SetPosition({4, 0, 7});
  action->EndTime = 1.0f;
  action->Sounds = {11, 12, 13};
  // Timings pair with sounds by index: one timing for three sounds leaves 11 with a time and 12
  // and 13 without.
  action->SoundTiming = {0.2f};
  hm::SceneObject* actor = harness.Create("Actor");
  auto* zombie = actor->AddComponent<ZombieCutscene>();
  zombie->Init(*action);
  EXPECT_EQ(zombie->TimedSounds(), 1u);
  // The capture starts after Init, so the warning it finds was logged by Action.
  hm::test::LogCapture log;
  zombie->Action();
  EXPECT_TRUE(log.Contains("without a timing are left out"));
  EXPECT_FLOAT_EQ(actor->transform()->position().z, 7.0f) << "a start time of 0 places it in the same frame";
  // 40 frames make 0.8 s, before the EndTime of 1 s; 15 more make 1.1 s, after it.
  harness.Step(40, 0.02f);
  EXPECT_TRUE(actor->activeSelf());
  harness.Step(15, 0.02f);
  EXPECT_FALSE(actor->activeSelf());
}

// The built-in intro of the first region's first mission, and the map's start of the tutorial battle.
class IntroContentTest : public ProfileFixture {
 protected:
  // The component types are registered before the test loads and instantiates the intro's
  // template. The story steps and scene id are set as in the fixture above, so the intro may play
  // and has a scene to record.
  IntroContentTest() {
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    hm::RegisterPhysicsComponents();
    RegisterRouteComponents();
    RegisterShellComponents();
    sys().userData.curStepStories = {-1, -1, -1, -1};
    sys().curSceneID = SceneID::Hospital;
    cam = harness.Create("Camera")->transform();
  }
  ~IntroContentTest() override { CutSceneManager::isPlayingCutScene = false; }

  hm::test::SourceContent content;
  hm::Transform* cam = nullptr;
};

TEST_F(IntroContentTest, TheFirstIntroRidesMovesActsAndPutsItsSceneBack) {
  const auto source = hm::Template::Load("CutScene/IntroAshford");
  ASSERT_NE(source, nullptr);
  hm::SceneObject* root = source->Instantiate(harness.world());
  root->SetActive(true);
  auto* manager = root->GetComponent<CutSceneManager>();
  ASSERT_NE(manager, nullptr);
  // The camera is handed over before Init and StartCutScene, since the template does not contain
  // the one this fixture created.
  manager->camera = cam;
  harness.Step();
  manager->Init();
  ASSERT_EQ(manager->ZombieInCutscene.size(), 1u) << "one actor for the walker's action";
  // The Ref does not keep the actor alive: it turns false once the object is destroyed, which is
  // how the cleanup is checked at the end.
  const hm::Ref<hm::SceneObject> actor = manager->ZombieInCutscene[0]->sceneObject();
  EXPECT_FLOAT_EQ(actor->transform()->position().y, Gameplay::ZOMBIE_HIDDEN_PLACE.y) << "parked until it acts";
  hm::Transform* glass = root->transform()->Find("Window/Glass");
  hm::Transform* blades = root->transform()->Find("Fan/Blades");
  ASSERT_TRUE(glass && blades);
  // The route's first point is read before the start, so the later distance measures how far the
  // camera has ridden along it.
  const hm::Vector3 routeStart = root->transform()->Find("Street/P0")->position();

  manager->StartCutScene();
  ASSERT_TRUE(CutSceneManager::isPlayingCutScene);
  // 50 frames reach 1 s, when the window is still whole. The 100 after that reach 3 s, past the
  // break at 2.5 s.
  harness.Step(50, 0.02f);
  EXPECT_GT(hm::Vector3::Distance(cam->position(), routeStart), 1.0f) << "the camera rides the street";
  EXPECT_GT(CutSceneManager::AngleBetween(blades->localRotation(), hm::Quaternion::Identity()), 1.0f) << "the fan turns";
  EXPECT_TRUE(glass->sceneObject()->activeSelf());
  EXPECT_LT(actor->transform()->position().y, 100.0f) << "the walker came on stage";
  harness.Step(100, 0.02f);
  EXPECT_FALSE(glass->sceneObject()->activeSelf()) << "the window broke at 2.5 s";

  // The loop stops at 1,500 frames, 30 s of game time, so an intro that does not end fails the
  // next assertion instead of hanging the test.
  for (int i = 0; i < 1500 && CutSceneManager::isPlayingCutScene; ++i) harness.Step(1, 0.02f);
  ASSERT_FALSE(CutSceneManager::isPlayingCutScene);
  EXPECT_EQ(manager->CurrentElemt, 2) << "route, then both moves";
  EXPECT_TRUE(glass->sceneObject()->activeSelf()) << "the window is whole again";
  EXPECT_LT(CutSceneManager::AngleBetween(blades->localRotation(), hm::Quaternion::Identity()), 0.1f);
  EXPECT_FALSE(actor) << "the actors are cleared after the intro";
  EXPECT_EQ(sys().userData.CutSceneMapPlayed, (std::vector<std::int32_t>{static_cast<std::int32_t>(SceneID::Hospital)}));
}

TEST_F(IntroContentTest, TheMapStartsTheTutorialBattleOnlyForANewGuideTutorial) {
  struct Case {
    std::int32_t level, step;
    SceneID scene;
    bool starts;
  };
  // The first row meets the three conditions of level 1, step 1 and the map scene; the other rows
  // break one condition each.
  const Case cases[] = {
      {1, 1, SceneID::Map, true},
      {2, 1, SceneID::Map, false},
      {1, 1, SceneID::Hospital, false},
      {1, 3, SceneID::Map, false},
  };
  for (const Case& c : cases) {
    LoadingManager* loading = harness.Create("LoadingManager")->AddComponent<LoadingManager>();
    sys().isShowFirstPlay = true;
    sys().userData.level = c.level;
    sys().userData.tutorialStep = c.step;
    sys().curSceneID = c.scene;
    // This is set again for each case, or the loading state left by a case that started the battle
    // would make the next one look started too.
    sys().gameNextState = GameState::GAME_STATE_MAP;
    harness.Create("HCutsceneManager")->AddComponent<HCutsceneManager>();
    harness.Step();
    // The end of loading is raised by hand, one frame after HCutsceneManager was added.
    loading->LoadingSceneEnd.Invoke();
    EXPECT_EQ(sys().gameNextState == GameState::GAME_STATE_LOADING_SENCE, c.starts) << c.level << "/" << c.step;
    if (c.starts) {
      EXPECT_EQ(sys().curMissionSelect, sys().GetIDBattleTutorial());
    }
    if (c.level > 1) {
      EXPECT_EQ(sys().userData.tutorialStep, HTutorialManager::EndStep()) << "past level 1 it counts as done";
    }
    // Destroy takes effect with the frame, so the step after it removes this LoadingManager before
    // the next case creates its own.
    hm::Destroy(loading->sceneObject());
    harness.Step();
  }
}

}  // namespace
}  // namespace VIrizuzu::test
