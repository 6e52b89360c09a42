// The battle intro's player: which missions play it, a step whose turn is too small to tween, the
// end of a scenario and a scenario that cannot be played.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/tutorial/ZombieCutscene.h"
#include "support/LogCapture.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

TEST(CutSceneRules, WhichMissionsPlayTheIntro) {
  struct Case {
    MissionType kind;
    bool seen;
    int roll;
    bool plays;
  };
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
  CutSceneTest() {
    sys().userData.curStepStories = {-1, -1, -1, -1};
    sys().curSceneID = SceneID::Hospital;
    manager = harness.Create("CutSceneManager")->AddComponent<CutSceneManager>();
    cam = harness.Create("Camera")->transform();
    manager->camera = cam;
    manager->canPlayCutScene = true;
    harness.Step();
  }
  ~CutSceneTest() override { CutSceneManager::isPlayingCutScene = false; }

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
  element->EndSceneDelay = 0.5f;
  manager->Scenarios = {CutSceneItem{{element}}};
  manager->StartCutScene();
  EXPECT_TRUE(CutSceneManager::isPlayingCutScene);
  EXPECT_FALSE(manager->isInMoving);
  EXPECT_FALSE(manager->isInRotate);
  EXPECT_FLOAT_EQ(cam->position().z, 3.0f) << "the camera stands at the step's start";
  harness.Step(20, 0.02f);
  EXPECT_TRUE(CutSceneManager::isPlayingCutScene);
  harness.Step(20, 0.02f);
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene) << "the last step ended the intro";
  EXPECT_EQ(sys().userData.CutSceneMapPlayed, (std::vector<std::int32_t>{2}));
}

TEST_F(CutSceneTest, AMoveRunsAtItsSpeedThenTheNextStepPlays) {
  CutSceneElemSimple* move = Step({0, 0, 0}, {}, {0, 0, 2}, {});
  move->MoveSpeed = 2;
  CutSceneElemSimple* hold = Step({5, 0, 0}, {}, {5, 0, 0}, {});
  manager->Scenarios = {CutSceneItem{{move, hold}}};
  manager->StartCutScene();
  EXPECT_TRUE(manager->isInMoving);
  harness.Step(30, 0.02f);
  EXPECT_EQ(manager->CurrentElemt, 0);
  harness.Step(30, 0.02f);
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
  EXPECT_FLOAT_EQ(cam->position().x, 5.0f) << "the second step placed the camera";
}

TEST_F(CutSceneTest, AScenarioWithoutStepsEndsTheIntroInsteadOfHoldingTheBattle) {
  manager->Scenarios = {CutSceneItem{}};
  manager->StartCutScene();
  EXPECT_FALSE(CutSceneManager::isPlayingCutScene);
  EXPECT_EQ(sys().userData.CutSceneMapPlayed.size(), 1u);

  // While the first story runs the intro is skipped and the scene is not marked seen.
  sys().userData.CutSceneMapPlayed.clear();
  sys().userData.curStepStories = {3, 0, 0, 0};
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
  action->SoundTiming = {0.2f};
  hm::SceneObject* actor = harness.Create("Actor");
  auto* zombie = actor->AddComponent<ZombieCutscene>();
  zombie->Init(*action);
  EXPECT_EQ(zombie->TimedSounds(), 1u);
  hm::test::LogCapture log;
  zombie->Action();
  EXPECT_TRUE(log.Contains("without a timing are left out"));
  EXPECT_FLOAT_EQ(actor->transform()->position().z, 7.0f) << "a start time of 0 places it in the same frame";
  harness.Step(40, 0.02f);
  EXPECT_TRUE(actor->activeSelf());
  harness.Step(15, 0.02f);
  EXPECT_FALSE(actor->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
