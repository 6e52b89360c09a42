// The tutorial node kinds through the story runner: touch kinds and their gun checks, the guide's
// talk, scene loads, waits and game events, the named actions, and the darkening overlay's layout.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/tutorial/INode.h"
#include "game/config/util/HUtilText.h"
#include "game/map/MapScreens.h"
#include "game/tutorial/NPCGirl.h"
#include "game/tutorial/NPCTextController.h"
#include "engine/ui/Root.h"
#include "engine/ui/Camera.h"
#include "engine/input/Screen.h"
#include "game/tutorial/TutorialDarkNode.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "support/LogCapture.h"
#include "tests/game/quests/QuestFixture.h"
#include "tests/support/SourceContent.h"

namespace VIrizuzu::test {
namespace {

using T = TutorialManager;

// Drives the tutorial runner through stored story steps. A test sets Steps(), creates a node for
// the control that the current step waits on, calls Run(), then feeds the node an input or event
// and reads Steps() again. A changed entry means the step ended; an unchanged one means the node
// ignored the input.
class TutorialNodesTest : public QuestFixture {
 protected:
  // The manager gets its story files here because T::Init() runs only later, in Run(), so a test
  // can still change the steps and user data before anything is bound.
  TutorialNodesTest() {
    RegisterNodes();  // the messages a tap sends to a node, as the game's start-up registers them
    AllowSaving();
    sys().isShowFirstPlay = true;
    manager = harness.Create("Tutorial")->AddComponent<TutorialManager>();
    // The position of a name is the story's index: the farm file is third, so farm nodes carry
    // storyId 2 and their progress is in Steps()[2].
    manager->storyFiles = {"ConfigStoryLine", "ConfigStoryLineSpecOps", "ConfigStoryLineFarm", "ConfigStoryLineDaily"};
    RegionStoreData region(1);
    region.curmainmisson = 4;
    sys().userData.regionStoreDatas = {region};
  }

  // Puts the node on an object named after its control and fills in the story and control ids
  // after AddComponent. The node is not active on return; the caller has to run frames first,
  // through Run() or harness.Step().
  template <class N>
  N* Node(int story, const std::string& control) {
    N* node = harness.Create(control)->template AddComponent<N>();
    node->storyId = story;
    node->controlId = control;
    return node;
  }
  // Hands out a reference to the live user data, one entry per story file, so the same call sets
  // the starting steps and later sees what the runner wrote.
  std::vector<std::int32_t>& Steps() { return sys().userData.curStepStories; }
  // Starts the runner at the stored steps and lets it bind and activate its nodes.
  void Run() {
    T::Init();
    // Activation takes frames rather than happening inside Init(), so tests check isActive only
    // after these steps.
    harness.Step(3);
  }

  hm::test::SourceContent content;
  TutorialManager* manager = nullptr;
};

TEST_F(TutorialNodesTest, ATouchNodeReactsOnlyToItsOwnInput) {
  struct Case {
    INodeUIInteractive::INTERACTIVE kind;
    // Values 2 and 3 share the default branch below, where c.input == 2 becomes the pressed flag:
    // 2 calls OnPress(true) and 3 calls OnPress(false).
    int input;  // 0 click, 1 drag, 2 press down, 3 press up
    hm::Vector2 drag;
    bool ends;
  };
  // Each kind is given its own input and at least one foreign one. The drag kind also gets a drag
  // that is too short sideways, and the press kind gets a release, which must not count as a
  // press.
  const Case cases[] = {
      {INodeUIInteractive::ONCLICK, 0, {}, true},          {INodeUIInteractive::ONCLICK, 1, {50, 0}, false},
      {INodeUIInteractive::ONCLICK, 2, {}, false},         {INodeUIInteractive::ONDRAG, 1, {30, 0}, true},
      {INodeUIInteractive::ONDRAG, 1, {10, 500}, false},   {INodeUIInteractive::ONDRAG, 0, {}, false},
      {INodeUIInteractive::ONPRESS, 2, {}, true},          {INodeUIInteractive::ONPRESS, 3, {}, false},
  };
  for (const Case& c : cases) {
    Steps() = {1, 0, 0, 0};
    auto* node = Node<INodeUIInteractive>(0, "BtnMap");
    node->interactive = c.kind;
    // The horizontal limit decides: {30, 0} passes 20 and ends the step although its y is 0, while
    // {10, 500} does not, although 500 is beyond 400.
    node->valueDrag = {20, 400};
    Run();
    // Without this, the cases that expect no change would also pass with a node that had never
    // been bound.
    ASSERT_TRUE(node->isActive);
    switch (c.input) {
      case 0: node->OnClick(); break;
      case 1: node->OnDrag(c.drag); break;
      default: node->OnPress(c.input == 2); break;
    }
    EXPECT_EQ(Steps()[0], c.ends ? 2 : 1) << "kind " << c.kind << " input " << c.input;
    // A case that leaves the step open leaves its node active on BtnMap, so it is removed by hand
    // before the next round creates another node for the same control.
    if (!c.ends) hm::Destroy(node->sceneObject());
    harness.Step();
  }
}

// The tap runs the check named in _message, and the answer picks the outcome: an owner's story
// goes to -1, anyone else moves from step 204 to 205.
TEST_F(TutorialNodesTest, AShotgunCheckOnTheFarmMissionEndsTheFarmStoryOnlyForAShotgunOwner) {
  for (const bool owns : {false, true}) {
    // The first story is set to -1, so the farm story at 204 is the one being played.
    Steps() = {-1, 0, 204, 0};
    // Both rounds share one fixture, so the inventory is rebuilt each time. Item 1 is there in
    // both; item 3 is the only difference, which ties the outcome to it.
    sys().userData.inventory.clear();
    sys().userData.inventory[1] = 1;
    if (owns) sys().userData.inventory[3] = 1;
    auto* node = Node<INodeUIInteractive>(2, "ONCLICK_FARM_MISSION");
    node->_message = "CheckHaveShotGun";
    Run();
    ASSERT_TRUE(node->isActive);
    node->OnClick();
    EXPECT_EQ(Steps()[2], owns ? -1 : 205) << (owns ? "with" : "without") << " a shotgun";
    harness.Step();
  }
}

// The farm story's first talk, on the guide's panel as the game builds it.
TEST_F(TutorialNodesTest, AGuideTalkTakesATapToFinishTheTextAndAnotherToEnd) {
  // Comes before Run() because the test creates no guide itself: it takes the panel from
  // GuiManager::instance() once the runner has started.
  RegisterShellComponents();
  Steps() = {-1, 0, 202, 0};
  Run();
  NPCGirl* girl = GuiManager::instance()->guide();
  ASSERT_NE(girl, nullptr);
  // GetCurNodeActive() returns whatever node is active, so the cast also checks the kind: another
  // kind gives null and stops the test at the assert.
  auto* talk = dynamic_cast<INodeNPCTalk*>(manager->GetCurNodeActive());
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->controlId, "NPCTALK_FARM");
  EXPECT_TRUE(girl->content->activeSelf());
  EXPECT_TRUE(girl->tweenTextMatrix->IsPlaying());

  // The same call does two jobs, depending on the text. While the tween plays, it only completes
  // it and the step stays at 202; once the tween has stopped, it ends the talk and the step
  // becomes 203.
  talk->OnClickNPC();
  EXPECT_EQ(Steps()[2], 202) << "the first tap only completes the text";
  EXPECT_FALSE(girl->tweenTextMatrix->IsPlaying());
  talk->OnClickNPC();
  EXPECT_EQ(Steps()[2], 203);
  EXPECT_FALSE(girl->content->activeSelf()) << "the next step is no guide talk";
}

// Unlike the farm talk, which is called directly, these taps go in as OnClick messages on the
// panel's own tap area, so the route from the panel to the active talk is covered too.
TEST_F(TutorialNodesTest, TheGuidePanelsTapsCarryTheFirstStorysTalksAfterTheWin) {
  RegisterShellComponents();
  Steps() = {4, 0, 0, 0};
  Run();
  GuiManager* gui = GuiManager::instance();
  NPCGirl* girl = gui->guide();
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(gui->goNpc.Get(), girl->sceneObject());
  ASSERT_TRUE(girl->content->activeSelf()) << "the talk after the win shows the guide";
  // Found by its path in the panel, so renaming or moving Content or Tap breaks this lookup.
  hm::Transform* tap = girl->transform()->Find("Content/Tap");
  ASSERT_NE(tap, nullptr);
  // The frames after the message let the runner move to the next talk before the following tap
  // arrives. Two talks at two taps each take the step from 4 through 5 to 6.
  const auto tapGuide = [&] {
    hm::SendMessage(tap->sceneObject(), "OnClick");
    harness.Step(3);
  };
  tapGuide();
  EXPECT_EQ(Steps()[0], 4) << "the first tap shows the whole text";
  tapGuide();
  EXPECT_EQ(Steps()[0], 5);
  EXPECT_TRUE(girl->content->activeSelf()) << "another talk follows, so she stays";
  // This tap completes the second talk's text and the next one ends it, as with the first talk.
  tapGuide();
  tapGuide();
  EXPECT_EQ(Steps()[0], 6) << "on to the result's back button";
  EXPECT_FALSE(girl->content->activeSelf());
}

TEST_F(TutorialNodesTest, TheARGuideSaysHerFirstLinesThenLetsThePlayerStraightInBetweenRandomOnes) {
  RegisterShellComponents();
  // Has to come before ShowARGuide(), which brings up the guide installed here.
  InstallARGuide();
  MapScreens::Current().ShowARGuide();
  harness.Step(2);
  // She is created from a template while the test runs, so there is no pointer to keep from the
  // set-up and she has to be looked up in the world.
  NPCTextController* guide = harness.world().FindObjectOfType<NPCTextController>();
  ASSERT_NE(guide, nullptr) << "the portal brought up her template";
  hm::SceneObject* bubble = guide->sceneObject();
  const auto says = [&] { return guide->uiLabel->text(); };
  // Her line is chosen when the bubble becomes active, so it is switched off first: turning on an
  // object that is already active would change nothing.
  const auto show = [&] {
    bubble->SetActive(false);
    bubble->SetActive(true);
  };
  // A reference, so the later checks see the count as the guide raises it, both by taps and by
  // showings that go straight through.
  std::int32_t& taps = sys().userData.countClickAR;
  EXPECT_EQ(says(), HUtil::GetString(5555));
  show();
  EXPECT_EQ(says(), HUtil::GetString(5555)) << "only a tap moves her lines on";
  // Each tap closes the bubble and counts one, and the next showing picks the line for the new
  // count: 5555 at 0 taps, 5567 at 1 and 5568 at 2.
  for (const std::int32_t id : {5567, 5568}) {
    guide->NPC_OnClick();
    EXPECT_FALSE(bubble->activeSelf());
    show();
    EXPECT_EQ(says(), HUtil::GetString(id));
  }
  guide->NPC_OnClick();
  ASSERT_EQ(taps, 3);
  // The number of showings that skip the bubble. It is static and so not tied to this guide
  // object, and the test sets it to get a known run: two showings go straight through and raise
  // the taps from 3 to 5, and the third shows a line again.
  NPCTextController::countStep = 2;
  show();
  show();
  EXPECT_EQ(taps, 5) << "twice straight through to the AR mission";
  EXPECT_FALSE(bubble->activeSelf());
  show();
  EXPECT_TRUE(bubble->activeSelf());
  std::vector<std::string> random;
  for (std::int32_t id = 5569; id <= 5573; ++id) random.push_back(HUtil::GetString(id));
  EXPECT_NE(std::find(random.begin(), random.end(), says()), random.end()) << says();
  // The showing that spoke has also set a new count of showings to skip, which must be 2 or 3.
  EXPECT_GE(NPCTextController::countStep, 2);
  EXPECT_LE(NPCTextController::countStep, 3);
}

TEST_F(TutorialNodesTest, ASceneNodeKeepsListeningUntilItsSceneLoads) {
  // No real load runs in this test: it sets curSceneID and raises LoadingSceneEnd by hand, in that
  // order, because the nodes judge the scene at the moment the event arrives.
  LoadingManager* loading = harness.Create("LoadingManager")->AddComponent<LoadingManager>();
  Steps() = {1, 0, 0, 0};
  auto* node = Node<INodeEnterScene>(0, "BtnMap");
  // The node waits for this scene alone. The map's load ending is heard but does not end the step,
  // and the same node must still be listening for the second event.
  node->sceneID = 3;
  Run();
  ASSERT_TRUE(node->isActive);
  sys().curSceneID = SceneID::Map;
  loading->LoadingSceneEnd.Invoke();
  EXPECT_EQ(Steps()[0], 1) << "a load ending in the map leaves the step open";
  sys().curSceneID = static_cast<SceneID>(3);
  loading->LoadingSceneEnd.Invoke();
  EXPECT_EQ(Steps()[0], 2);

  // Entering a battle: a tap on the touch-to-play prompt, or a battle's load ending when the
  // battle opens on the zombie showcase and shows no prompt.
  harness.Step();
  // The runner is already started, so a node added now needs only a few frames to be bound, with
  // no second Run().
  auto* enter = Node<INodeWaitEnterGame>(0, "BtnPlay");
  harness.Step(3);
  ASSERT_TRUE(enter->isActive);
  sys().curSceneID = SceneID::Map;
  loading->LoadingSceneEnd.Invoke();
  EXPECT_EQ(Steps()[0], 2) << "back on the map is no battle";
  sys().curSceneID = static_cast<SceneID>(3);
  loading->LoadingSceneEnd.Invoke();
  // Step ids are not consecutive: this story goes from 2 to 10 and then to 3, so the expected
  // value cannot be had by adding one.
  EXPECT_EQ(Steps()[0], 10);
  harness.Step();
  // The same kind of node is ended by a tap this time, with no load event raised for it.
  auto* tapped = Node<INodeWaitEnterGame>(0, "ACTION_DRAG_TO_AIM");
  harness.Step(3);
  hm::SendMessage(tapped->sceneObject(), "OnClick");
  EXPECT_EQ(Steps()[0], 3);
}

TEST_F(TutorialNodesTest, WaitsEventsAndSwitchesEndTheirSteps) {
  // The test moves time by hand, so the wait cannot run out by itself. The clock is declared
  // before the ScopedClock that refers to it and therefore outlives it.
  hm::ManualClock clock{hm::kUnixEpochTicks + 1'000'000'000'000'000};
  hm::ScopedClock scoped{clock};
  Steps() = {1, 0, 0, 0};
  // Its wait time is left at its default of 0, yet the step is still open after Run(), and ends
  // only once the clock has moved on a second and a frame has run.
  auto* wait = Node<INodeWaitTime>(0, "BtnMap");
  Run();
  ASSERT_TRUE(wait->isActive);
  EXPECT_EQ(Steps()[0], 1) << "a wait of 0 lasts into the next whole second";
  clock.AdvanceSeconds(1.0);
  harness.Step();
  EXPECT_EQ(Steps()[0], 2);

  harness.Step();
  auto* region = Node<INodeOnAction>(0, "BtnPlay");
  region->_actionType = INodeOnAction::WIN_GAME;
  harness.Step(3);
  // The wrong event is raised first. If the node listened to every event, the step would already
  // have left 2 here.
  T::OnShowRegion.Invoke();
  EXPECT_EQ(Steps()[0], 2) << "another event";
  T::OnWinGame.Invoke();
  EXPECT_EQ(Steps()[0], 10);

  harness.Step();
  hm::SceneObject* shown = harness.Create("Shown");
  // Hidden beforehand, so that finding it active later can only be the node's work.
  shown->SetActive(false);
  auto* swap = Node<INodeShowHideObj>(0, "ACTION_DRAG_TO_AIM");
  swap->lsObjShow = {shown};
  harness.Step(3);
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_EQ(Steps()[0], 3) << "it ends in the call that activates it";
}

TEST_F(TutorialNodesTest, OnlyTheNamedActionsRun) {
  EXPECT_TRUE(INode::IsNamedAction("StartShoting"));
  EXPECT_FALSE(INode::IsNamedAction("Destroy"));
  // Set to true so that the change to false proves the action ran. The return value cannot tell:
  // RunAction gives false here and also for the unknown name below, which is noticed only through
  // the log.
  T::isStopShooting = true;
  EXPECT_FALSE(INode::RunAction("StartShoting"));
  EXPECT_FALSE(T::isStopShooting);
  // The capture has to exist before the call whose message it checks.
  hm::test::LogCapture log;
  EXPECT_FALSE(INode::RunAction("Quit"));
  EXPECT_TRUE(log.Contains("no action"));

  // Between the two CheckGunTrial() calls only MissionTrialId changes, from 4 to 0, so the id
  // alone turns the answer from false to true.
  sys().userData.HaveTrialMissionInDay = 1;
  sys().userData.MissionTrialId = 4;
  EXPECT_FALSE(INode::CheckGunTrial());
  sys().userData.MissionTrialId = 0;
  EXPECT_TRUE(INode::CheckGunTrial());
  // With the list empty there is no first slot to look at, and the check has to answer false
  // rather than read past the end.
  sys().userData.equipedItems.clear();
  EXPECT_FALSE(INode::CheckHaveRiffleGun()) << "no gun in the first slot";
}

TEST_F(TutorialNodesTest, TheOverlayLeavesAHoleTheSizeOfTheBoxAndKeepsTheTipWithinItsLimit) {
  // The box is 100 by 40, centred on (10, 0), so the hole runs from -40 to 60 across and from -20
  // to 20 up. A panel is given by its centre and size, so its inner edge is the centre plus or
  // minus half the size.
  const DarkPanels p = DarkPanels::Around({100, 40}, {10, 0}, 1280, 720);
  EXPECT_FLOAT_EQ(p.top.y - p.topScale.y / 2, 20) << "top panel's lower edge";
  EXPECT_FLOAT_EQ(p.bot.y + p.botScale.y / 2, -20);
  EXPECT_FLOAT_EQ(p.left.x + p.leftScale.x / 2, -40);
  EXPECT_FLOAT_EQ(p.right.x - p.rightScale.x / 2, 60);

  // The pivot lies opposite the named side: TR gives the bottom left corner and B gives the top. A
  // text that names no known side falls back to the centre.
  for (const auto& [side, pivot] : {std::pair{"TR", hm::Pivot::BottomLeft}, std::pair{"B", hm::Pivot::Top},
                                    std::pair{"X", hm::Pivot::Center}, std::pair{"", hm::Pivot::Center}}) {
    EXPECT_EQ(TutorialDarkNode::SetPivot(side), pivot) << side;
  }

  hm::SceneObject* object = harness.Create("Dark");
  TutorialDarkNode* dark = object->AddComponent<TutorialDarkNode>();
  dark->lbTip = harness.Create("Tip", object->transform())->AddComponent<hm::UILabel>();
  dark->bgTip = harness.Create("TipBG", object->transform())->AddComponent<hm::UISprite>();
  // Wider than the tip may be: 600 is cut to 450 and the height goes from 30 to 36. The background
  // follows the final label size, 30 wider and 24 higher, which gives 480 by 60.
  dark->lbTip->SetDimensions(600, 30);
  dark->UpdateLbInfo("none");
  EXPECT_EQ(dark->lbTip->width(), 450);
  EXPECT_EQ(dark->lbTip->height(), 36);
  EXPECT_EQ(dark->bgTip->width(), 480);
  EXPECT_EQ(dark->bgTip->height(), 60);
}

// A tip over a control by the screen's edge slides in until its text is whole on the screen.
TEST_F(TutorialNodesTest, ATipBesideAControlAtTheEdgeStaysOnTheScreen) {
  hm::Screen::SetSize(1280, 720);
  hm::SceneObject* rootObj = harness.Create("UI Root");
  hm::UIRoot* root = rootObj->AddComponent<hm::UIRoot>();
  // Equal to the screen's height, so one UI unit is one pixel and the visible range runs from -640
  // to 640 across. ApplyScale() follows, as it works from this value.
  root->manualHeight = 720;
  root->ApplyScale();
  harness.Create("Camera", rootObj->transform())->AddComponent<hm::UICamera>();
  hm::SceneObject* object = harness.Create("Dark", rootObj->transform());
  TutorialDarkNode* dark = object->AddComponent<TutorialDarkNode>();
  dark->lbTip = harness.Create("Tip", object->transform())->AddComponent<hm::UILabel>();
  struct Case { float controlX; float tipX; };
  // 400 wide: centred on a control at x 540 it would reach 740 of the screen's 640.
  for (const Case c : {Case{540, 616 - 200 - 540}, Case{-560, -616 + 200 + 560}, Case{0, 0}}) {
    object->transform()->SetLocalPosition({c.controlX, 0, 0});
    dark->lbTip->transform()->SetLocalPosition({});  // as a new step's tip starts
    dark->lbTip->SetDimensions(400, 30);
    dark->UpdateLbInfo("none");
    EXPECT_NEAR(dark->lbTip->transform()->localPosition().x, c.tipX, 0.5f) << c.controlX;
  }
}

// The first battle's drag step: nothing over the zombie showcase (the battle's loading holds until it
// closes), then a drag on the aiming half ends it; a player who never drags gets the battle anyway.
TEST_F(TutorialNodesTest, TheAimStepShowsOnceTheBattleIsInPlayAndEndsOnADragOrOnItsOwn) {
  hm::ManualClock clock{hm::kUnixEpochTicks + 1'000'000'000'000'000};
  hm::ScopedClock scoped{clock};
  hm::InputSystem input;
  LoadingManager* loading = harness.Create("LoadingManager")->AddComponent<LoadingManager>();
  hm::SceneObject* darkObject = harness.Create("TutorialDark");
  auto* darkPanel = darkObject->AddComponent<hm::UIPanel>();
  manager->tutorialDarkNode = darkObject->AddComponent<TutorialDarkNode>();
  manager->tutorialDarkNode->allCollider = harness.Create("Collider", darkObject->transform());
  // Kept outside the lambda so that the input time keeps rising across all touches.
  double now = 0;
  // Each phase gets its own input update and frame, so the node sees press, move and release one
  // after another and not all at once.
  const auto touch = [&](hm::TouchPhase phase, hm::Vector2 at) {
    input.QueueTouch(0, phase, at);
    input.Update(now += 0.02);
    harness.Step();
  };
  // Both rounds start from step 10 and must reach 3, the first by a drag and the second by the
  // clock alone.
  for (const bool drags : {true, false}) {
    Steps() = {10, 0, 0, 0};
    sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
    // A scene in loadScene with endLoading false stands for a load still running, which must hold
    // the node back even though the game state is already the action phase.
    loading->loadScene = SceneID::Map;
    loading->endLoading = false;
    auto* node = Node<INodeAimDrag>(0, "ACTION_DRAG_TO_AIM");
    node->sceneObject()->AddComponent<hm::UIBoxCollider>();
    // Switched off by hand so that the check after Run() shows the waiting node did not turn it
    // on.
    manager->tutorialDarkNode->allCollider->SetActive(false);
    Run();
    EXPECT_FALSE(node->isActive) << "the loading (and its showcase) still runs";
    EXPECT_FALSE(manager->tutorialDarkNode->allCollider->activeSelf());
    // The load counts as over from here, and one frame is enough for the node to become active.
    loading->loadScene = SceneID::End;
    darkPanel->SetEnabled(false);  // as the battle's load end leaves the panels it does not own
    harness.Step();
    ASSERT_TRUE(node->isActive);
    EXPECT_TRUE(darkPanel->enabled()) << "the darkening is drawn";
    EXPECT_TRUE(manager->tutorialDarkNode->allCollider->activeSelf());
    if (drags) {
      touch(hm::TouchPhase::Began, {900, 300});
      touch(hm::TouchPhase::Moved, {1100, 300});
      touch(hm::TouchPhase::Ended, {1100, 300});
      EXPECT_EQ(Steps()[0], 10) << "the right half fires; it does not aim";
      // This finger goes down on the aiming side. It has moved 30 at x 130, which is not enough,
      // and 60 at x 160, which is, so the limit lies between the two.
      touch(hm::TouchPhase::Began, {100, 300});
      touch(hm::TouchPhase::Moved, {130, 300});
      EXPECT_EQ(Steps()[0], 10) << "a wobble is not a drag";
      touch(hm::TouchPhase::Moved, {160, 300});
      touch(hm::TouchPhase::Ended, {160, 300});
    } else {
      // One second past the node's own limit, with no touch at all, so only the timeout can end
      // the step.
      clock.AdvanceSeconds(node->timeWait + 1.0);
      harness.Step();
    }
    EXPECT_EQ(Steps()[0], 3) << (drags ? "dragged" : "timed out");
    EXPECT_FALSE(manager->tutorialDarkNode->allCollider->activeSelf()) << "the fire button takes taps again";
    harness.Step();
  }
}

}  // namespace
}  // namespace VIrizuzu::test
