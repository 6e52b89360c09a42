// The world map's buttons behind their guards: the click guard after a scene load, the tutorial
// steps that may open the shop or the lucky spin, the shop's gun, the quest screen's tab and the daily
// reward button.
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/net/Reachability.h"
#include "engine/ui/Label.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/daily/DailyBonusGui.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/map/MapServices.h"
#include "game/map/MapStartup.h"
#include "game/offers/LobbyPopups.h"
#include "game/social/GuiFriendEvent.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/OptionController.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellServices.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// Stands in for the screens the map opens: each call only adds a line, with the tab where there is
// one, so a test can compare what was opened, how often and in which order.
struct Screens : MapScreens {
  std::vector<std::string> opened;
  void OpenAchievements() override { opened.push_back("achievements"); }
  void OpenLuckySpin() override { opened.push_back("lucky spin"); }
  void OpenQuest(std::int32_t tab) override { opened.push_back("quest " + std::to_string(tab)); }
  void OpenBank(std::int32_t tab) override { opened.push_back("bank " + std::to_string(tab)); }
  void OpenGiftCode() override { opened.push_back("gift code"); }
  void OpenRecommendPack() override { opened.push_back("offer list"); }
};

// Keeps the two ways into the shop apart: with a gun the line carries its id, without one it is
// plain "shop". The two flags of OpenShop are not recorded.
struct Entry : EntryRegionServices {
  std::vector<std::string> opened;
  void OpenShop(std::int32_t gunId, bool, bool) override { opened.push_back("shop on " + std::to_string(gunId)); }
  void OpenShopFromMap() override { opened.push_back("shop"); }
};

// Both answers are read from the fields at each call, so a test can switch a tutorial on or off
// between two clicks.
struct Tutorial : ShellServices {
  bool playing = false, second = false;
  bool IsTutorialPlay() const override { return playing; }
  bool IsActiveTutorial2() const override { return second; }
};

class MapButtonsTest : public ProfileFixture {
 protected:
  MapButtonsTest() {
    RegisterShellComponents();
    AddScreenManager(harness);
    ShellServices::Install(&tutorial);
    sys().userData.AP = {ActionPoint::Make(0, 5, 20, 300)};
    sys().curSceneID = SceneID::Map;
    StartWorldMap(harness.world());
    map = ControlMap2D::Existing();
    MapScreens::Install(&screens);
    EntryRegionServices::Install(&entry);
    // Moves the click guard one frame into the past, so tests can press buttons at once instead of
    // stepping through the ten blocked frames that follow a scene load.
    ControlMap2D::countFrameClick = hm::Time::frameCount() - 1;
  }
  // The installed pointers lead to members of this fixture, so they are taken out here, in the
  // body, which runs before those members are destroyed. The profile belongs to the base class and
  // is still alive for the map's services. The frame guard is static and would otherwise carry
  // into the next test.
  ~MapButtonsTest() override {
    MapScreens::Install(nullptr);
    EntryRegionServices::Install(nullptr);
    UninstallWorldMapServices(&sys());
    ShellServices::Install(nullptr);
    ControlMap2D::countFrameClick = 0;
  }

  hm::test::SourceContent content;
  Tutorial tutorial;
  Screens screens;
  Entry entry;
  ControlMap2D* map = nullptr;
};

TEST_F(MapButtonsTest, ClicksCountFromTheEleventhFrameAfterASceneLoad) {
  map->LoadingSceneEnd();
  // Ten steps after the load the click is still refused, and the eleventh lets it through. The
  // single entry at the end also shows that the refused click was dropped and not kept for later.
  harness.Step(10);
  map->Achievement(0);
  EXPECT_TRUE(screens.opened.empty()) << "frame 10 after the load";
  harness.Step();
  map->Achievement(0);
  EXPECT_EQ(screens.opened, (std::vector<std::string>{"achievements"})) << "frame 11";
}

TEST_F(MapButtonsTest, TheTutorialsLetOnlyTheirOwnStepsThroughTheShopAndTheLuckySpin) {
  struct Case {
    bool tutorial;
    int step, step2;
    bool shop, spin;
  };
  // With no tutorial both open. During it, steps 12 and 35 let the shop through, and so does
  // second step 3 while the first counter is at 7; step 29 lets the spin alone through, and 11
  // with second step 2 neither.
  const Case cases[] = {{false, 1, 1, true, true},   {true, 12, 1, true, false}, {true, 35, 1, true, false},
                        {true, 7, 3, true, false},   {true, 29, 1, false, true}, {true, 11, 2, false, false}};
  for (const Case& c : cases) {
    tutorial.playing = c.tutorial;
    sys().userData.tutorialStep = c.step;
    sys().userData.tutorialStep2 = c.step2;
    entry.opened.clear();
    screens.opened.clear();
    // Both are pressed in every case, so a step that opens one must also hold back the other. The
    // records were emptied just before, which makes an empty list mean "refused".
    map->Shop(0);
    map->TimingGift();
    EXPECT_EQ(!entry.opened.empty(), c.shop) << "step " << c.step << "/" << c.step2;
    EXPECT_EQ(!screens.opened.empty(), c.spin) << "step " << c.step << "/" << c.step2;
  }
  // The bank's buttons wait out both tutorials.
  tutorial.playing = false;
  tutorial.second = true;
  screens.opened.clear();
  map->AddMoreClickGold();
  map->Payment(0);
  EXPECT_EQ(screens.opened, (std::vector<std::string>{"bank 0"}));
}

TEST_F(MapButtonsTest, TheShopOpensOnTheSaleGunElseOnAnArrivedPartsGun) {
  sys().userData.upgradeDeliveryTime[6][GunPartType::Barrel] = 0;  // arrived, not taken
  sys().idGunSale(9);
  map->Shop(0);
  // The sale gun 9 won while gun 6's part was waiting. A sale id of 0 means no sale, so the next
  // click falls to gun 6, and once the deliveries are cleared the shop opens with no gun chosen.
  sys().idGunSale(0);
  map->Shop(0);
  sys().userData.upgradeDeliveryTime.clear();
  map->Shop(0);
  EXPECT_EQ(entry.opened, (std::vector<std::string>{"shop on 9", "shop on 6", "shop"}));
}

// Without a server date the calendar runs on the device's day; once a server date is known it
// waits for the network.
TEST_F(MapButtonsTest, TheDailyButtonQueuesTheViewOnlyCalendarAndOnServerDaysOnlyOnline) {
  PopupController* queue = PopupController::Instance();
  if (!queue) queue = harness.Create("PopupController")->AddComponent<PopupController>();
  map->Show();
  hm::Transform* button = map->transform()->Find("Buttons/DailyReward");
  ASSERT_NE(button, nullptr);
  // Drops whatever is queued by now, so the count of 1 below comes from the tap alone.
  queue->PopupList_WorldMap.clear();
  hm::SendMessage(button->sceneObject(), "OnClick");
  ASSERT_EQ(queue->PopupList_WorldMap.size(), 1u) << "no server date: the device's day";
  // A reference into the queue's list, good only until the list is cleared further down. The name
  // hides the fixture's shop entry within this test.
  const auto& entry = queue->PopupList_WorldMap.front();
  EXPECT_EQ(entry.PopupName, PopupController::POPUP_NAME::DAILYREWARD);
  ASSERT_EQ(entry.Parameters.size(), 1u);
  // any_cast throws unless the parameter holds exactly a bool, so this checks the type as well as
  // the value; the size is asserted first because the index itself is not checked.
  EXPECT_TRUE(std::any_cast<bool>(entry.Parameters[0])) << "the view-only form";

  // 5800 whole days after the milestone plus 12 * 3600 = 43200 seconds, all in ticks. From the
  // next line on a server date is known, which is what makes the following tap depend on the
  // network.
  const std::int64_t noon = HUtil::MilestoneTicks() + 5800 * HUtil::TICKS_PER_DAY + 12 * 3600 * HUtil::TICKS_PER_SECOND;
  ASSERT_TRUE(DailyBonusGuiController::InitWithServerTime(noon));
  queue->PopupList_WorldMap.clear();
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);
  hm::SendMessage(button->sceneObject(), "OnClick");
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isMessageBoxShowing) << "a server date and no network: the offline notice";
  // The notice takes the calendar's place: nothing may be queued behind it.
  EXPECT_FALSE(queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::DAILYREWARD));
  box->Hide();
  // The override is static and not tied to the fixture, so it is lifted here for the tests that
  // follow.
  hm::Reachability::SetOverride(std::nullopt);
}

TEST_F(MapButtonsTest, TheLuckySpinAndTheGiftCodeBoxOpenFromTheirButtons) {
  map->Show();
  for (const char* path : {"Extras/BtnCasino", "Extras/BtnGiftCode"}) {
    hm::Transform* button = map->transform()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    // The message goes to the button's own object, so the whole way from the tap to MapScreens is
    // covered, not just the map's handler.
    hm::SendMessage(button->sceneObject(), "OnClick");
  }
  EXPECT_EQ(screens.opened, (std::vector<std::string>{"lucky spin", "gift code"}));
}

// OFFERS lists every live offer; the skin detail's way to the offers still ends on the bank's pack tab.
TEST_F(MapButtonsTest, TheOffersButtonOpensTheOfferListOnlyOnTheMap) {
  map->Show();
  hm::Transform* button = map->transform()->Find("Buttons/Offers");
  ASSERT_NE(button, nullptr);
  // The same tap is made twice with only the state changed: the first is ignored, the second opens
  // the list, so the state alone decides.
  sys()._gamecurstate = GameState::GAME_STATE_LOADING_SENCE;
  hm::SendMessage(button->sceneObject(), "OnClick");
  EXPECT_TRUE(screens.opened.empty()) << "off the map state";
  sys()._gamecurstate = GameState::GAME_STATE_MAP;
  hm::SendMessage(button->sceneObject(), "OnClick");
  map->OpenSale();
  EXPECT_EQ(screens.opened, (std::vector<std::string>{"offer list", "bank 0"}));
}

TEST_F(MapButtonsTest, TheSettingsButtonOpensTheOptionsScreenOnTheMapsFace) {
  map->Show();
  hm::Transform* button = map->transform()->Find("TopRight/BtnSetting");
  ASSERT_NE(button, nullptr);
  hm::SendMessage(button->sceneObject(), "OnClick");
  // The options screen does not exist before the tap; the new object gets a frame before its title
  // is read.
  harness.Step();
  OptionController* options = harness.world().FindObjectOfType<OptionController>();
  ASSERT_NE(options, nullptr) << "the tap made the options screen";
  EXPECT_TRUE(options->sceneObject()->activeInHierarchy());
  EXPECT_EQ(options->title->text(), "SETTINGS");
}

TEST_F(MapButtonsTest, TheFriendsButtonOpensTheFriendScreenAndItsBadgeShowsAWaitingReward) {
  map->Show();
  // Three friends are enough for a reward to wait. The badge later reads "1", not "3", so it does
  // not count the friends.
  sys().userData.numOfOtherFriend = 3;
  hm::Transform* button = map->transform()->Find("Buttons/5btnAddFriend");
  ASSERT_NE(button, nullptr);
  hm::SendMessage(button->sceneObject(), "OnClick");
  GuiFriendEvent* screen = harness.world().FindObjectOfType<GuiFriendEvent>();
  ASSERT_NE(screen, nullptr) << "the tap made the friend screen";
  EXPECT_TRUE(screen->sceneObject()->activeInHierarchy());
  EXPECT_FALSE(screen->isWaitToLoadList) << "opened on the profile, not waiting for the lists";
  EXPECT_EQ(screen->currentMarker, 0);
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_FRIENDLIST);

  screen->OnBtnExitClick();
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
  EXPECT_EQ(map->notifierAddFriend->text(), "1") << "a reward waits, shown as the screen closes";
  harness.Step();
  EXPECT_EQ(map->notifierAddFriend->text(), "1");
  // Closing only switched the screen off, so the pointer is still good and the claim can be
  // pressed without opening it again.
  screen->OnBtnClaimClick();
  // Zeroing the time makes the map's next check due now, so two frames are enough for the badge to
  // empty.
  map->lobbyPopups()->inviteFriendTime = 0;
  harness.Step(2);
  EXPECT_EQ(map->notifierAddFriend->text(), "") << "the map's own check after the claim";
}

// The PVP button stays on the map; until region 1's first special mission is won it only says so.
TEST_F(MapButtonsTest, ThePvPButtonStartsTheMatchOnlyOncePvPIsOpen) {
  map->Show();
  hm::Transform* button = map->transform()->Find("Play/BtnPvP");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  struct Case {
    std::int32_t special;
    bool starts;
  };
  for (const Case c : {Case{1, false}, Case{2, true}}) {
    // The fourth value is the special counter: at 1 the first special mission is still ahead, at 2
    // it has been won.
    sys().userData.regionStoreDatas = {RegionStoreData(1, false, 30, c.special, 1)};
    // Put back to 0, with the box hidden, so that a 2001 or an open message can come only from
    // this case's tap. Each tap must give one of the two and not both.
    sys().curRegionBattleId = 0;
    box->Hide();
    hm::SendMessage(button->sceneObject(), "OnClick");
    EXPECT_EQ(sys().curRegionBattleId == 2001, c.starts) << "special counter " << c.special;
    EXPECT_EQ(box->isMessageBoxShowing, !c.starts) << "special counter " << c.special;
    if (!c.starts) {
      EXPECT_EQ(box->txtCaption->text(), "Win region 1's special operation 1 to unlock PvP.");
    }
  }
}

TEST(MapQuestTab, EventThenMainThenDaily) {
  struct Case {
    int main, daily, event;
    bool live;
    int tab;
  };
  // One event waiting picks the event tab only while the event is live; otherwise the choice falls
  // to main, as it does when nothing waits at all. A waiting main quest wins over three daily ones
  // and a live event, and daily comes up when it alone has something.
  const Case cases[] = {{0, 0, 1, true, MapScreens::kQuestEvent}, {0, 0, 1, false, MapScreens::kQuestMain},
                        {1, 3, 1, true, MapScreens::kQuestMain},  {0, 0, 0, true, MapScreens::kQuestMain},
                        {0, 2, 0, false, MapScreens::kQuestDaily}};
  for (const Case& c : cases) {
    EXPECT_EQ(ControlMap2D::QuestTab(c.main, c.daily, c.event, c.live), c.tab)
        << c.main << " " << c.daily << " " << c.event << " " << c.live;
  }
}

}  // namespace
}  // namespace VIrizuzu::test
