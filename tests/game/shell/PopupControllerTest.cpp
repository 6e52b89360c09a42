#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ScreenFixture.h"
#include "engine/ui/Panel.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiController.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellLink.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using Name = PopupController::POPUP_NAME;
using Type = PopupController::POPUP_TYPE;
using Place = PopupController::DISPLAY_TYPE;

class PopupControllerTest : public ScreenFixture {
 protected:
  PopupControllerTest() {
    system->isDataLoadOK = true;
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    OffMap();
  }
  ~PopupControllerTest() override { ShellLink::SetSubMapState(ShellLink::kMapStateNone); }

  void OnMap(std::int32_t subState) {
    system->curSceneID = SceneID::Map;
    system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_MAP;
    ShellLink::SetSubMapState(subState);
  }
  void OffMap() {
    system->curSceneID = SceneID::Hospital;
    system->_gamecurstate = system->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
  }

  // Queues a popup that records its name when it opens.
  void Push(Name name, Place place, float delay = 0.0f) {
    queue->Push([this, name](const PopupController::Params&) { opened.push_back(name); }, name, Type::FUNCTION,
                place, {}, delay);
  }
  // Closes the shown popup and lets the queue free itself.
  void Close() {
    queue->Pop();
    harness.Step(9);
  }

  PopupController* queue = nullptr;
  std::vector<Name> opened;
};

TEST_F(PopupControllerTest, RegionMapOpensTheLowerNameFirst) {
  Push(Name::LEVELUP, Place::REGIONMAP);
  Push(Name::GAMERATING, Place::REGIONMAP);
  EXPECT_EQ(queue->PopupList_RegionMap.front().PopupName, Name::GAMERATING);
  harness.Step();
  EXPECT_TRUE(opened.empty());  // not on the region map
  OnMap(ShellLink::kMapStateRegion);
  harness.Step();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], Name::GAMERATING);
  harness.Step(5);
  EXPECT_EQ(opened.size(), 1u);  // held until Pop
  Close();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], Name::LEVELUP);
  EXPECT_EQ(queue->GetTotalPopup(), 0);
}

TEST_F(PopupControllerTest, AnywhereOpensFirstInFirstOutBeforeTheMapsAndOffTheMap) {
  Push(Name::ASKTOSYNCDATA, Place::WORLDMAP);
  Push(Name::RESTART_WHEN_COMPLETE_CDN, Place::ANYWHERE);
  Push(Name::UPLOADFAIL, Place::ANYWHERE);
  harness.Step();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], Name::RESTART_WHEN_COMPLETE_CDN);
  Close();
  OnMap(ShellLink::kMapStateNone);
  harness.Step();
  EXPECT_EQ(opened.back(), Name::UPLOADFAIL);
  Close();
  EXPECT_EQ(opened.back(), Name::ASKTOSYNCDATA);
}

TEST_F(PopupControllerTest, WorldMapEntryWaitsWhileAPanelIsOpen) {
  OnMap(13);  // the options panel
  Push(Name::DAILYREWARD, Place::WORLDMAP);
  harness.Step(3);
  EXPECT_TRUE(opened.empty());
  ShellLink::SetSubMapState(ShellLink::kMapStateNone);
  harness.Step();
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PopupControllerTest, DelayedEntryGivesWayToALowerOneArrivingMeanwhile) {
  OnMap(ShellLink::kMapStateRegion);
  Push(Name::LEVELUP, Place::REGIONMAP, 0.5f);
  harness.Step();
  ASSERT_TRUE(queue->CurPopup);
  harness.Step(15);  // 0.25 s
  Push(Name::GAMERATING, Place::REGIONMAP, 0.5f);
  harness.Step(15);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], Name::GAMERATING);
  EXPECT_TRUE(queue->HavePopup(Place::REGIONMAP, Name::LEVELUP));
}

TEST_F(PopupControllerTest, DelayRunsOutAfterHalfASecond) {
  OnMap(ShellLink::kMapStateRegion);
  Push(Name::LEVELUP, Place::REGIONMAP, 0.5f);
  harness.Step(30);  // the taking frame plus 29 frames: just under 0.5 s
  EXPECT_TRUE(opened.empty());
  harness.Step(2);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PopupControllerTest, GivesUpWhileSomethingIsInTheWay) {
  Push(Name::UPLOADFAIL, Place::ANYWHERE);
  gui->lockAllControl->SetActive(true);
  harness.Step(3);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(queue->CurPopup);
  gui->lockAllControl->SetActive(false);

  HMessageBox::instance()->Show(HMessageType::OKBtnOnly, "t", "c", nullptr, nullptr);
  harness.Step(3);
  EXPECT_TRUE(opened.empty());
  HMessageBox::instance()->Hide();

  class Tutorial : public ScreenNeighbours {
   public:
    bool TutorialShowsPopup() const override { return true; }
  } tutorial;
  ScreenNeighbours::Install(&tutorial);
  harness.Step(3);
  EXPECT_TRUE(opened.empty());
  ScreenNeighbours::Install(nullptr);

  harness.Step();
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PopupControllerTest, UnknownInTheAnywhereQueueIsDroppedAndBlocksNothing) {
  hm::test::LogCapture log;
  Push(Name::UNKNOWN, Place::ANYWHERE);
  Push(Name::UPLOADFAIL, Place::ANYWHERE);
  harness.Step(2);
  EXPECT_EQ(opened, std::vector<Name>{Name::UPLOADFAIL});
  EXPECT_TRUE(log.Contains("UNKNOWN"));
  EXPECT_FALSE(queue->HavePopup(Place::ANYWHERE, Name::UNKNOWN));
}

// An action that ends without showing anything, or whose screen closes without Pop, lets the
// queue go on once nothing has been up for a while; while its box is up it holds the queue.
TEST_F(PopupControllerTest, APopupThatShowsNothingReleasesTheQueue) {
  hm::test::LogCapture log;
  OnMap(ShellLink::kMapStateRegion);
  Push(Name::LEVELUP, Place::REGIONMAP);
  queue->Push(
      [this](const PopupController::Params&) {
        opened.push_back(Name::GAMERATING);
        HMessageBox::instance()->Show(HMessageType::OKBtnOnly, "t", "c", nullptr, nullptr);
      },
      Name::GAMERATING, Type::FUNCTION, Place::REGIONMAP, {}, 0.0f);
  harness.Step(120);  // two seconds with the box up
  EXPECT_EQ(opened, std::vector<Name>{Name::GAMERATING});
  HMessageBox::instance()->Hide();  // closed without Pop
  harness.Step(30);
  EXPECT_EQ(opened.size(), 1u) << "held a moment after its box closed";
  harness.Step(40);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], Name::LEVELUP);
  EXPECT_TRUE(log.Contains("shows nothing"));
  harness.Step(70);  // LEVELUP shows nothing: the queue is free again
  EXPECT_FALSE(queue->CurPopup);
}

// The way back from a battle opens a world-map popup and then enters the region map: the region
// map's back button on top is not the popup's, so once the popup's own dialog is gone the queue
// opens the region map's next one (the level-up box waited for good behind the login calendar).
TEST_F(PopupControllerTest, TheRegionMapComingUpBehindAPopupDoesNotHoldTheQueue) {
  hm::SceneObject* region = Dialog("2RegionMap", false);
  hm::SceneObject* regionBack = Dialog("btnBack", false);
  regionBack->transform()->SetParent(region->transform(), false);
  regionBack->AddComponent<BackHWMine>();
  GuiController* controller = harness.Create("RegionMapController")->AddComponent<GuiController>();
  controller->guiObject = region;
  gui->guiRegionMapController = controller;
  hm::SceneObject* calendar = Dialog("DailyBonus", false);
  calendar->AddComponent<hm::UIPanel>();
  calendar->AddComponent<BackHWMine>();

  OnMap(ShellLink::kMapStateNone);
  queue->Push(
      [this, calendar](const PopupController::Params&) {
        opened.push_back(Name::DAILYREWARD);
        calendar->SetActive(true);
      },
      Name::DAILYREWARD, Type::CONTROLLER, Place::WORLDMAP, {}, 0.0f);
  Push(Name::LEVELUP, Place::REGIONMAP);
  harness.Step(2);
  ASSERT_EQ(opened, std::vector<Name>{Name::DAILYREWARD});
  region->SetActive(true);
  regionBack->SetActive(true);
  OnMap(ShellLink::kMapStateRegion);
  harness.Step(120);
  EXPECT_EQ(opened.size(), 1u) << "held while the calendar shows over the region map";
  calendar->SetActive(false);  // gone without Pop, as a screen a scene load takes away
  harness.Step(120);
  ASSERT_EQ(opened.size(), 2u) << "the region map's own back button held the queue";
  EXPECT_EQ(opened[1], Name::LEVELUP);
}

// A popup's screen may come up a while after it opens. The frames between rest on what the panels
// were; each way a panel can come must hold the queue from its frame on, and its going must free it.
TEST_F(PopupControllerTest, APanelComingUpLateHoldsTheQueueTillItGoes) {
  hm::test::LogCapture log;
  hm::SceneObject* region = Dialog("2RegionMap");
  GuiController* controller = harness.Create("RegionMapController")->AddComponent<GuiController>();
  controller->guiObject = region;
  gui->guiRegionMapController = controller;
  hm::SceneObject* late = Dialog("Late", false);
  late->AddComponent<hm::UIPanel>();
  hm::SceneObject* unlit = Dialog("Unlit");
  auto* unlitPanel = unlit->AddComponent<hm::UIPanel>();
  unlitPanel->SetEnabled(false);
  hm::SceneObject* carried = nullptr;
  const std::pair<const char*, std::function<hm::SceneObject*()>> ways[] = {
      {"turned on", [&] { late->SetActive(true); return late; }},
      {"its panel enabled", [&] { unlitPanel->SetEnabled(true); return unlit; }},
      {"taken off the region map while up", [&] {
         carried = harness.Create("Carried", region->transform());
         carried->AddComponent<hm::UIPanel>();
         harness.Step(5);  // the region map's own: not the popup's
         carried->transform()->SetParent(nullptr, false);
         return carried;
       }},
  };
  OnMap(ShellLink::kMapStateNone);
  for (const auto& [way, bring] : ways) {
    SCOPED_TRACE(way);
    Push(Name::DAILYREWARD, Place::WORLDMAP);
    harness.Step(20);  // up, showing nothing yet
    ASSERT_TRUE(queue->CurPopup);
    hm::SceneObject* shown = bring();
    harness.Step(90);
    EXPECT_TRUE(queue->CurPopup) << "let go while its panel was up";
    shown->SetActive(false);
    harness.Step(90);
    EXPECT_FALSE(queue->CurPopup) << "held after its panel went";
  }
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(PopupControllerTest, HavePopupAndTotals) {
  Push(Name::DAILYPACK, Place::WORLDMAP);
  Push(Name::PVPREWARD, Place::REGIONMAP);
  queue->Push(nullptr, Name::LEVELUP, Type::FUNCTION, static_cast<Place>(3));  // no such place
  EXPECT_TRUE(queue->HavePopup(Place::WORLDMAP, Name::DAILYPACK));
  EXPECT_FALSE(queue->HavePopup(Place::REGIONMAP, Name::DAILYPACK));
  EXPECT_FALSE(queue->HavePopup(static_cast<Place>(3), Name::LEVELUP));
  EXPECT_EQ(queue->GetTotalPopup(), 2);
}

}  // namespace
}  // namespace VIrizuzu::test
