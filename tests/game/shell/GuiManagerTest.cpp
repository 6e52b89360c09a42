/*
 * Checks how screens are registered, hidden, restored and destroyed by the manager, and how
 * dialogs, damage numbers and the notice are gated. A screen is created on its first show, then
 * reused until it is removed or a scene load ends it. Load handling depends on the system's
 * current scene id, which has to name the target before the start event is raised. Several tests
 * install a recorder as the screen neighbours and must take it out again, because it is a local
 * object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Transform.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// A screen built in code: counts its creations and shows.
class CountingController : public GuiController {
 public:
  // The flag selects how the manager hides the screen: turned edge-on when true, shrunk when
  // false.
  explicit CountingController(bool edgeOn = false) : edgeOn_(edgeOn) {}
  hm::SceneObject* Init() override {
    ++inits;
    // The object is set before the base Init runs, so no template is needed. A plain controller
    // has to load one, as the missing-template test shows.
    guiObject = world()->CreateObject(name() + "Screen");
    return GuiController::Init();
  }
  void Show(const ScreenParams&) override { ++shows; }
  void Hide(const ScreenParams&) override { ++hides; }
  bool HidesEdgeOn() const override { return edgeOn_; }
  int inits = 0, shows = 0, hides = 0;

 private:
  bool edgeOn_;
};

class GuiManagerTest : public ScreenFixture {
 protected:
  CountingController* Controller(const std::string& name, bool edgeOn = false) {
    return harness.Create(name)->AddComponent<CountingController>(edgeOn);
  }
};

// The second Show must find the screen registered and skip Init, while the controller's own Show
// still runs each time.
TEST_F(GuiManagerTest, ShowTwiceCreatesOnceAndShowsTwice) {
  CountingController* c = Controller("Shop");
  gui->Show(*c);
  gui->Show(*c);
  EXPECT_EQ(c->inits, 1);
  EXPECT_EQ(c->shows, 2);
  ASSERT_TRUE(c->guiObject);
  EXPECT_EQ(c->guiObject->transform()->parent(), gui->_UIcamera->transform());
}

TEST_F(GuiManagerTest, HideShrinksAndShowRestores) {
  CountingController* c = Controller("Shop");
  gui->Show(*c);
  gui->Hide(*c);
  // Hiding shrinks the screen to a thousandth and leaves its object active, so active state cannot
  // tell whether a screen is visible.
  EXPECT_FLOAT_EQ(c->guiObject->transform()->localScale().x, 0.001f);
  EXPECT_TRUE(c->guiObject->activeSelf());
  gui->Show(*c);
  EXPECT_FLOAT_EQ(c->guiObject->transform()->localScale().y, 1.0f);
  EXPECT_EQ(c->hides, 1);
}

TEST_F(GuiManagerTest, BattleHudTurnsEdgeOnAndKeepsItsScale) {
  CountingController* hud = Controller("MainUIController", true);
  gui->Show(*hud);
  gui->Hide(*hud);
  hm::Transform* t = hud->guiObject->transform();
  // A quarter turn about y leaves the flat screen side-on to the viewer, and the scale stays at 1.
  EXPECT_NEAR(t->localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
  gui->Show(*hud);
  // A w of 1 means no rotation at all, so Show has undone the turn completely.
  EXPECT_NEAR(t->localRotation().w, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
}

// Hide acts on registered screens only, so it is ignored both before the first Show and after the
// removal. The next Show then has to run Init again.
TEST_F(GuiManagerTest, HideOfUnregisteredDoesNothingAndRemoveRecreates) {
  CountingController* c = Controller("Shop");
  gui->Hide(*c);
  EXPECT_EQ(c->hides, 0);
  gui->Show(*c);
  gui->RemoveGuiObject(*c);
  gui->Hide(*c);
  EXPECT_EQ(c->hides, 0);
  gui->Show(*c);
  EXPECT_EQ(c->inits, 2);
}

TEST_F(GuiManagerTest, MissingTemplateLogsAndShowsNothing) {
  GuiController* c = harness.Create("Ghost")->AddComponent<GuiController>();
  c->PrefabName = "NoSuchScreen";
  hm::test::LogCapture log;
  gui->Show(*c);
  // A failed Init must leave no registration behind, or later calls would act on a screen without
  // an object.
  EXPECT_FALSE(gui->IsRegistered(*c));
  EXPECT_TRUE(log.Contains("Prefab/UI/NoSuchScreen"));
}

// Each row sets one flag and a target. The first flag ends the screen when a load to the map
// starts, the second when such a load ends, and the third at the start of a load to another scene
// too.
TEST_F(GuiManagerTest, LoadFlagsDecideWhoDies) {
  struct Case {
    bool onMap, onMapEnd, onAny;
    SceneID target;
    bool diesAtStart, diesAtEnd;
  };
  const std::vector<Case> cases = {
      {true, false, false, SceneID::Hospital, false, false},
      {true, false, false, SceneID::Map, true, false},
      {false, true, false, SceneID::Map, false, true},
      {false, true, false, SceneID::Bridge, false, false},
      {false, false, true, SceneID::Bridge, true, false},
  };
  for (const Case& k : cases) {
    CountingController* c = Controller("Screen");
    c->autoDeactiveOnLoadMap = k.onMap;
    c->autoDeactiveOnLoadMapEnd = k.onMapEnd;
    c->autoDestroyOnLoad = k.onAny;
    gui->Show(*c);
    system->curSceneID = k.target;
    c->LoadingSceneStart();
    EXPECT_EQ(!c->guiObject, k.diesAtStart) << static_cast<int>(k.target);
    // The end event is sent only to screens that survived the start.
    if (c->guiObject) {
      c->LoadingSceneEnd();
      EXPECT_EQ(!c->guiObject, k.diesAtEnd) << static_cast<int>(k.target);
    }
    // Registration has to follow the object's life, so a destroyed screen is also forgotten by the
    // manager.
    EXPECT_EQ(gui->IsRegistered(*c), static_cast<bool>(c->guiObject));
    // Clears the controller away before the next row creates another of the same name.
    harness.world().Destroy(c->sceneObject());
    harness.Step();
  }
}

TEST_F(GuiManagerTest, TheLoadingDriversEventsReachManagerAndScreens) {
  CountingController* c = Controller("Screen");
  gui->Show(*c);
  harness.Step();  // the manager subscribes when it starts
  LoadingManager* driver = LoadingManager::instance();
  system->curSceneID = SceneID::Bridge;
  driver->LoadingSceneStart.Invoke();
  EXPECT_TRUE(gui->lockAllControl->activeSelf());
  EXPECT_TRUE(c->guiObject);
  driver->LoadingSceneEnd.Invoke();
  EXPECT_FALSE(gui->lockAllControl->activeSelf());
  // No flag is set in this test, so leaving for the map is what ends a screen by default, while
  // the load to the bridge spared it.
  system->curSceneID = SceneID::Map;
  driver->LoadingSceneStart.Invoke();
  EXPECT_FALSE(c->guiObject);
  EXPECT_EQ(c->hides, 1);
  driver->LoadingSceneStart.Invoke();  // unsubscribed with the screen
  EXPECT_EQ(c->hides, 1);
}

// Each newly shown dialog hides the current one and remembers it. Going root, A, B and then hiding
// B and A walks back through A to root and leaves the history empty.
TEST_F(GuiManagerTest, DialogHistory) {
  hm::SceneObject* root = Dialog("Root");
  gui->curDialogShow = root;
  harness.Step();  // Start takes the root
  hm::SceneObject* a = Dialog("A", false);
  hm::SceneObject* b = Dialog("B", false);

  gui->ShowShow(a);
  EXPECT_FALSE(root->activeSelf());
  gui->ShowShow(b);
  gui->ShowShow(b);  // already current: nothing
  EXPECT_EQ(gui->curDialogShow.Get(), b);
  EXPECT_FALSE(a->activeSelf());

  gui->HideHide(b);
  EXPECT_EQ(gui->curDialogShow.Get(), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());

  gui->HideHide(a);
  EXPECT_EQ(gui->curDialogShow.Get(), root);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(gui->dicHistoryGOShow.empty());
}

TEST_F(GuiManagerTest, HideAllWithDelayClosesEveryDialogAfterTheDelay) {
  hm::SceneObject* root = Dialog("Root");
  gui->curDialogShow = root;
  harness.Step();
  hm::SceneObject* a = Dialog("A", false);
  gui->ShowShow(a);
  gui->HideAllWithDelay(0.5f);
  // At 1/60 s a frame, 20 steps are about 0.33 s and 40 about 0.67 s, either side of the 0.5 s
  // delay.
  harness.Step(20);
  EXPECT_TRUE(a->activeSelf());
  harness.Step(20);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(root->activeSelf());
  // The root stays the current dialog although it is now inactive.
  EXPECT_EQ(gui->curDialogShow.Get(), root);
}

class DamageRecorder : public ScreenNeighbours {
 public:
  void ShowDamageNumber(std::int32_t damage, bool crit, hm::Vector3) override { shown.push_back({damage, crit}); }
  std::vector<std::pair<int, bool>> shown;
};

// Force overrides the mode, even Never, but zero damage is not shown in any row, whether critical
// or forced.
TEST_F(GuiManagerTest, DamageNumbersFollowTheMode) {
  struct Case {
    eShowDamage mode;
    int damage;
    bool crit, force, shows;
  };
  const std::vector<Case> cases = {
      {eShowDamage::Alway, 5, false, false, true},  {eShowDamage::Alway, 0, true, false, false},
      {eShowDamage::IsCrit, 5, false, false, false}, {eShowDamage::IsCrit, 5, true, false, true},
      {eShowDamage::IsCrit, 5, false, true, true},   {eShowDamage::Never, 9, true, false, false},
      {eShowDamage::Never, 9, false, true, true},    {eShowDamage::Never, 0, false, true, false},
  };
  DamageRecorder recorder;
  ScreenNeighbours::Install(&recorder);
  for (const Case& k : cases) {
    // Emptied for each row, so an earlier hit cannot count for a later one.
    recorder.shown.clear();
    system->userData.showDamageType = static_cast<std::int32_t>(k.mode);
    gui->ShowDamage(k.damage, k.crit, {}, k.force);
    EXPECT_EQ(!recorder.shown.empty(), k.shows) << static_cast<int>(k.mode) << " " << k.damage;
  }
  ScreenNeighbours::Install(nullptr);
}

class MapRecorder : public ScreenNeighbours {
 public:
  void MapEnterRegion() override { ++regionOpens; }
  int regionOpens = 0;
};

TEST_F(GuiManagerTest, LoadsBlockInputAndReturnFromBattleOpensRegionMapAfterFourFrames) {
  MapRecorder map;
  ScreenNeighbours::Install(&map);
  system->curSceneID = SceneID::Hospital;
  gui->OnLoadingSceneStart();
  EXPECT_TRUE(gui->lockAllControl->activeSelf());
  gui->OnLoadingSceneEnd();
  EXPECT_FALSE(gui->lockAllControl->activeSelf());
  ASSERT_NE(gui->autoEnableUIPanel.Get(), nullptr);

  gui->autoShowQ = true;
  system->curSceneID = SceneID::Map;
  gui->OnLoadingSceneStart();
  // Arriving on the map with the flag set keeps input locked past the end of the load, until the
  // delayed opening has happened.
  gui->OnLoadingSceneEnd();
  EXPECT_TRUE(gui->lockAllControl->activeSelf());
  EXPECT_TRUE(gui->delayShowQ);
  // Five frames must pass without an opening; the sixth opens the region map once and releases the
  // lock.
  harness.Step(5);
  EXPECT_EQ(map.regionOpens, 0);
  harness.Step();
  EXPECT_EQ(map.regionOpens, 1);
  EXPECT_FALSE(gui->lockAllControl->activeSelf());

  gui->autoShowMonkeyEvent = true;
  // Raised without a new start event, so the lock seen next is set by the end handler itself.
  gui->OnLoadingSceneEnd();
  EXPECT_TRUE(gui->lockAllControl->activeSelf());
  harness.Step(5);
  EXPECT_TRUE(gui->delayShowMonkeyEvent);
  harness.Step();
  EXPECT_FALSE(gui->delayShowMonkeyEvent);  // the gun-trial screen's reopening: tests/game/events
  EXPECT_FALSE(gui->lockAllControl->activeSelf());
  ScreenNeighbours::Install(nullptr);
}

TEST_F(GuiManagerTest, NoticeIsCreatedOnceAndReopened) {
  gui->ShowNotice();
  NoticeControl* notice = GuiManager::noticeControl.Get();
  ASSERT_NE(notice, nullptr);
  // Closing only deactivates the notice. The static reference stays valid, and the next ShowNotice
  // must reactivate the same object.
  notice->OnCloseClick();
  EXPECT_FALSE(notice->sceneObject()->activeSelf());
  gui->ShowNotice();
  EXPECT_EQ(GuiManager::noticeControl.Get(), notice);
  EXPECT_TRUE(notice->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
