// The story runner: first start, resume, gates, ending steps and stories, the public tests, the
// purchase that ends everything and the nodes made at run time.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/battle/hud/HudNeighbours.h"
#include "game/battle/player/PlayerServices.h"
#include "game/zombies/ZombieServices.h"
#include "game/config/ConfigTutorial.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellServices.h"
#include "game/startup/Wiring.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/INode.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/support/SourceContent.h"

namespace VIrizuzu::test {
namespace {

using T = TutorialManager;

// Counts how often a step is handed to this node, then lets INode do the real work, so the story
// runs on as it would with a plain node.
class CountingNode : public INode {
 public:
  bool Active(const ConfigStoryLine& story) override {
    ++activations;
    return INode::Active(story);
  }
  int activations = 0;
};

class TutorialManagerTest : public QuestFixture {
 protected:
  TutorialManagerTest() {
    AllowSaving();
    // Init starts stories only with this on; when it is off, Init marks all four as finished
    // instead.
    sys().isShowFirstPlay = true;
    manager = harness.Create("Tutorial")->AddComponent<TutorialManager>();
    // A file's place here is its story's number: 0 the first story, 1 spec ops, 2 farm, 3 daily.
    // Steps() and a node's storyId use the same numbers, so the order must not change.
    manager->storyFiles = {"ConfigStoryLine", "ConfigStoryLineSpecOps", "ConfigStoryLineFarm", "ConfigStoryLineDaily"};
    sys().userData.regionStoreDatas = {RegionStoreData(1)};
    T::isSkipTutorial = false;
  }
  // The flag is static and outlives the fixture, so it is put back for the tests that follow.
  ~TutorialManagerTest() override { T::isTutorialCanSave = true; }

  // A step finds its node by story number and control id, so both must match the story's table
  // row. They are set before the next harness step, when the manager can first look for the node.
  CountingNode* Node(int story, const std::string& control) {
    CountingNode* node = harness.Create(control)->AddComponent<CountingNode>();
    node->storyId = story;
    node->controlId = control;
    return node;
  }
  // One saved entry per story: 0 is not started, a positive number is the current step and -1 is
  // finished. It returns a reference, so tests can write a profile's progress directly.
  std::vector<std::int32_t>& Steps() { return sys().userData.curStepStories; }

  hm::test::SourceContent content;
  TutorialManager* manager = nullptr;
};

TEST_F(TutorialManagerTest, AFreshProfileStartsTheFirstStoryAtStepOneAndSaves) {
  T::Init();
  EXPECT_TRUE(manager->isInit);
  EXPECT_EQ(Steps(), (std::vector<std::int32_t>{1, 0, 0, 0}));
  EXPECT_GE(prefs.SaveCount(), 1);
  EXPECT_TRUE(T::IsBreakBackKey());

  CountingNode* map = Node(0, "BtnMap");
  harness.Step(3);
  // Three frames pass but the step activates once; a waiting step is not started again every
  // frame.
  EXPECT_EQ(map->activations, 1);
  EXPECT_TRUE(T::isTutorialActive) << "the step locks the back key";
  // End moves the story on from step 1 to 2, in the saved list and in the running story alike, and
  // releases the lock the step took.
  map->End();
  EXPECT_EQ(Steps()[0], 2);
  EXPECT_EQ(manager->stories[0].curStep, 2);
  EXPECT_FALSE(T::isTutorialActive);
}

TEST_F(TutorialManagerTest, AFarmStoryResumesAtItsStepOnceItsGateOpens) {
  // The first story is finished and the farm story was left at 204, so Init must pick it up there
  // and not at its first step, 201.
  Steps() = {-1, 0, 204, 0};
  T::Init();
  EXPECT_EQ(manager->stories[2].curStep, 204);
  CountingNode* farm = Node(2, "ONCLICK_FARM_MISSION");
  harness.Step(3);
  // The node matches the step already, so only the closed gate can hold it back.
  EXPECT_EQ(farm->activations, 0) << "region 1 has not reached mission 4";
  sys().userData.regionStoreDatas[0].curmainmisson = 4;
  harness.Step(2);
  EXPECT_EQ(farm->activations, 1);
}

TEST_F(TutorialManagerTest, BelowOneEndsTheStoryForGoodAndTheNextStoryStarts) {
  T::Init();
  // A table with a single row whose nextStep is 0. Put in place of the loaded one, it makes step 1
  // the last, so a single End finishes the story.
  auto table = std::make_shared<ConfigStoryLine>();
  table->LoadFromString(
      "step\tnextStep\tidControl\tstringTipId\tunlockID\tsideText\tsideFinger\tisSaveGame\tisLockBackKey\tloggerStep\n"
      "1\t0\tBtnMap\t-1\t0\tTop\tTop\t1\t0\tlast\n");
  manager->stories[0].story = table;
  manager->stories[0].setStep(1);
  CountingNode* map = Node(0, "BtnMap");
  harness.Step(3);
  map->End();
  EXPECT_EQ(Steps()[0], -1) << "a stored 0 would start the story again";
  // Story 1 is passed over: the farm story goes from 0 to its first step, 201.
  EXPECT_EQ(Steps()[2], 201) << "the farm story comes next";
  EXPECT_TRUE(T::IsTutorialEndByStory(0));
}

TEST_F(TutorialManagerTest, APurchaseEndsEveryStoryOnce) {
  // Init is not called here: the purchase works on the saved steps alone, and also ends the three
  // stories that never started.
  Steps() = {12, 0, 0, 0};
  T::PurchaseForEndTutorial();
  EXPECT_EQ(Steps(), (std::vector<std::int32_t>{-1, -1, -1, -1}));
  // Taken after the first purchase, so the second must find every story at -1 and write nothing.
  const int saves = prefs.SaveCount();
  T::PurchaseForEndTutorial();
  EXPECT_EQ(prefs.SaveCount(), saves);
}

TEST_F(TutorialManagerTest, WithTheFirstPlayTutorialOffEverythingAnswersAsFinished) {
  // Overrides the fixture's setting before Init reads it.
  sys().isShowFirstPlay = false;
  T::Init();
  EXPECT_FALSE(manager->isInit);
  EXPECT_EQ(Steps(), (std::vector<std::int32_t>{-1, -1, -1, -1}));
  // NONE asks whether the story runs at all, and a story at -1 does not.
  EXPECT_FALSE(T::IsTutorialPlay(T::FIRSTSTORY, T::NONE));
  EXPECT_FALSE(T::IsImmortal(true));
  EXPECT_FALSE(T::IsShowPopup());
  EXPECT_TRUE(T::IsShowInterstitialAds());
  EXPECT_FALSE(T::IsFirstStoryBeforeGunShop());
}

TEST_F(TutorialManagerTest, TheRunningStoriesKeepThePlayerAndTheFirstVictimAlive) {
  WireBattle(sys());  // the player's question reaches the story runner through the start-up's wiring
  const PlayerServices player;
  const ZombieServices zombies;
  EXPECT_FALSE(player.TutorialKeepsPlayerAlive()) << "no story has started yet";
  T::Init();
  struct Case { std::vector<std::int32_t> steps; bool player, victim; };
  // The player is kept alive while the first or the farm story runs, at steps 1, 15 and 201 alike.
  // The victim is kept alive at step 1 but no longer at 15, and the farm story never protects it
  // here.
  for (const Case& c : {Case{{1, 0, 0, 0}, true, true}, Case{{15, 0, 0, 0}, true, false},
                        Case{{-1, 0, 201, 0}, true, false}, Case{{-1, -1, -1, -1}, false, false}}) {
    Steps() = c.steps;
    EXPECT_EQ(player.TutorialKeepsPlayerAlive(), c.player) << c.steps[0] << " " << c.steps[2];
    EXPECT_EQ(zombies.TutorialKeepsVictimAlive(), c.victim) << c.steps[0];
  }
}

TEST_F(TutorialManagerTest, TheStepTestsAnswerTheirPairs) {
  struct Case {
    int story, spec, stored;
    bool want;
  };
  // NONE is true while the story runs, and the END_ tests want -1, except END_MISSION_2, which is
  // true at 0 and false at -1. A test belongs to its own story: END_FIRST_STORY is false for story
  // 1 even at -1. One step can answer several tests, as 212 does for BUY_SHOTGUN and
  // ACTION_WAIT_FOR_WIN_GAME_FARM.
  for (const Case& c : {Case{0, T::NONE, 3, true}, Case{2, T::NONE, 0, false}, Case{0, T::END_FIRST_STORY, -1, true},
                        Case{0, T::NPCTALK_SKIP_TUTORIAL, 5, false}, Case{0, T::NPCTALK_SKIP_TUTORIAL, 8, true},
                        Case{0, T::PLAYGAME_FIRST_MISSION, 14, true}, Case{0, T::GO_GUN_SHOP, 20, false},
                        Case{0, T::END_MISSION_2, 0, true}, Case{0, T::END_MISSION_2, -1, false},
                        Case{0, T::UPGRADE_FIRST_GUN, 33, true}, Case{0, T::ACTION_WAIT_FOR_SHOW_BIGMAP, 15, false},
                        Case{1, T::END_SPECOPS, -1, true}, Case{1, T::END_FIRST_STORY, -1, false},
                        Case{2, T::FARM_WAIT_ACTION_REGION, 202, false}, Case{2, T::FARM_WAIT_ACTION_REGION, 203, true},
                        Case{2, T::BUY_SHOTGUN, 212, true}, Case{2, T::ACTION_WAIT_FOR_WIN_GAME_FARM, 212, true},
                        Case{2, T::NPC_TALK_FARM, 206, false}, Case{3, T::END_DAILY_MISSION, -1, true}}) {
    // Clears what the last case stored, so only the story asked about has progress.
    Steps() = {0, 0, 0, 0};
    Steps()[static_cast<std::size_t>(c.story)] = c.stored;
    EXPECT_EQ(T::IsTutorialPlay(c.story, c.spec), c.want) << c.story << " " << c.spec << " at " << c.stored;
  }
}

TEST_F(TutorialManagerTest, TheScreensDefaultHooksAskTheTutorial) {
  // The game's answers, under every layer of the screens' seams.
  WireShell(sys());
  WireBattle(sys());
  const ShellServices& shell = ShellServices::Defaults();
  const ScreenNeighbours& screens = ScreenNeighbours::Defaults();
  HudNeighbours hud;
  // Step 19 is on the way to the gun shop; at 20 the GO_GUN_SHOP test is already false.
  Steps() = {19, 0, 0, 0};
  // The buttons' guard is the scripted guide's flag; a running story leaves them open.
  EXPECT_FALSE(shell.IsTutorialPlay());
  HTutorialManager::isTutorialPlay = true;
  EXPECT_TRUE(shell.IsTutorialPlay());
  // A static flag, so it must be cleared again or later tests would see the guide running.
  HTutorialManager::isTutorialPlay = false;
  EXPECT_TRUE(screens.TutorialAtGoGunShop());
  EXPECT_TRUE(screens.TutorialBreaksBackKey());
  EXPECT_TRUE(hud.TutorialRunning());
  EXPECT_FALSE(hud.TutorialBlocksPause());
  Steps() = {-1, -1, -1, -1};
  EXPECT_FALSE(screens.TutorialAtGoGunShop());
  EXPECT_FALSE(screens.TutorialShowsPopup());
}

TEST_F(TutorialManagerTest, RunTimeNodesAreTouchNodesOnly) {
  hm::SceneObject* icon = harness.Create("Icon");
  T::CreateINodeComponent(*icon, T::NPC_TALK, 0, "ONCLICK_MAIN_MISSION", true, true, false, "");
  // Other node types add no touch node. The same icon is used again below, so this also proves
  // that the node found there comes from the second call.
  EXPECT_EQ(icon->GetComponent<INodeUIInteractive>(), nullptr);
  T::CreateINodeComponent(*icon, T::UI_INTERACTIVE, 2, "ONCLICK_CHOICE_WEAPON_SHOTGUN", true, false, true,
                          "TurnOnScrollBarGunList");
  const INodeUIInteractive* node = icon->GetComponent<INodeUIInteractive>();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->storyId, 2);
  EXPECT_TRUE(node->isActiveDarkNode);
  EXPECT_TRUE(node->isSendMessage);
  EXPECT_EQ(node->_message, "TurnOnScrollBarGunList");
}

}  // namespace
}  // namespace VIrizuzu::test
