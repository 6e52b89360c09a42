// The world map drawn from its template by the first-start step: its return to the map, its energy
// bars and countdowns, the play button into the region map, its answers to the other subsystems'
// seams, and its picture's memory given back during battles.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/map/UILootBox.h"
#include "game/config/ConfigPacks.h"
#include "game/config/LevelTables.h"
#include "game/daily/DailyBonusGui.h"
#include "game/events/ItemExchangeEvent.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/BoTextureDu.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/LobbyPopups.h"
#include "game/social/GuiFriendEvent.h"
#include "game/map/MapServices.h"
#include "game/map/MapStartup.h"
#include "game/map/UnlockItemUI.h"
#include "game/offers/LobbyOfferButtons.h"
#include "game/offers/OfferRotation.h"
#include "game/startup/ShellComponents.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/shell/screens/GuiController.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ShellServices.h"
#include "game/tutorial/HTutorialManager.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/config/WeaponTestTables.h"
#include "support/TempDir.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// A region map that counts its showings.
class FakeRegionMap : public GuiController {
 public:
  int shows = 0;
  hm::SceneObject* Init() override {
    guiObject = hm::Ref<hm::SceneObject>(world()->CreateObject("RegionMapScreen"));
    return guiObject.Get();
  }
  void Show(const ScreenParams&) override { ++shows; }
};

// Answers of a subsystem installed before the map's: the map's layer must keep them.
class EarlierShell : public ShellServices {
 public:
  // Tests flip this while the map is running; the map sees the change because its own layer passes
  // the question on to this object.
  bool tutorial = false;
  bool IsTutorialPlay() const override { return tutorial; }
};

// Starts a world map over a small prepared profile and exercises it through its own methods,
// through frames of the harness and through the service seams it installs. The profile is filled
// and the earlier shell layer installed before the map starts, because the start reads the former
// and keeps the answers of the latter. Tests then change the profile, the scene id or a manual
// clock and read the result from labels, scales and active flags. The teardown takes the seams
// down again, since they are reached through global state that outlasts a test.
class WorldMapTest : public ProfileFixture {
 protected:
  WorldMapTest() {
    RegisterShellComponents();
    gui = AddScreenManager(harness);
    // Has to come before StartWorldMap: the map lays its answers over whatever shell is installed
    // at that moment.
    ShellServices::Install(&earlierShell);
    // Five points of at most twenty, with one point back every 300 seconds. The energy label
    // therefore starts at \"5/20\" and a fresh countdown reads \"05 : 00\".
    sys().userData.AP = {ActionPoint::Make(0, 5, 20, 300)};
    // With no battle counted and no missions, Refresh stops after the wallet, so the other
    // readings need this to be above zero.
    sys().userData.countBattleInit = 1;
    sys().userData.gameMoney = 1234567;
    sys().userData.payMoney = 42;
    sys().curSceneID = SceneID::Map;
    StartWorldMap(harness.world());
    map = ControlMap2D::Existing();
  }
  // The map's services go first, then the seams are set to null. The shell seam must not keep
  // pointing at earlierShell, a member that is destroyed right after this body, and the click
  // guard is static and would carry over into the next test.
  ~WorldMapTest() override {
    UninstallWorldMapServices(&sys());
    ScreenNeighbours::Install(nullptr);
    ShellServices::Install(nullptr);
    LootBoxServices::Install(nullptr);
    ControlMap2D::countFrameClick = 0;
  }

  // Energy bars and countdowns are shown and hidden by scale, 1 or 0, while their objects stay
  // active. Reading x is enough to tell the two states apart.
  static float Scale(const hm::SceneObject* o) { return o->transform()->localScale().x; }
  static float Scale(const hm::UILabel* l) { return l->transform()->localScale().x; }
  hm::SceneObject* MapObject() const { return map->sceneObject(); }

  hm::test::SourceContent content;
  EarlierShell earlierShell;
  GuiManager* gui = nullptr;
  ControlMap2D* map = nullptr;
};

TEST_F(WorldMapTest, TheFirstStartDrawsTheMapHiddenWithItsSlotsAndTheScreenManagerHoldsIt) {
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(gui->bigMap.Get(), map);
  EXPECT_TRUE(map->IsInit());
  EXPECT_FALSE(MapObject()->activeSelf());
  ASSERT_NE(map->obListPos.Get(), nullptr);
  for (const char* pos : {"1", "11", "21", "31", "41", "51"}) EXPECT_NE(map->obListPos->transform()->Find(pos), nullptr) << pos;
  for (const auto* widget : {map->lbgold.Get(), map->lbcash.Get(), map->lbEnergy.Get(), map->AP_RefillNotify.Get(),
                             map->lbWorldOpsEnegy.Get(), map->lbPvPEnegy.Get(), map->lblevel.Get()}) {
    EXPECT_NE(widget, nullptr);
  }
  EXPECT_NE(map->levelProgressBar_FG.Get(), nullptr);
  EXPECT_EQ(map->lbgold->text(), "1,234,567");
  EXPECT_EQ(map->lbEnergy->text(), "5/20");
  StartWorldMap(harness.world());  // a second start changes nothing
  EXPECT_EQ(ControlMap2D::Existing(), map);
}

TEST_F(WorldMapTest, AMapSceneLoadShowsItOnceARunsStepsAndABattleLoadHidesIt) {
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'800'000'000));
  hm::ScopedClock useClock(clock);
  // An hour before the clock's present, so the coming display counts another session of the same
  // day: 2 becomes 3.
  sys().timeToPlayingGameRecordOnceAtBeginning = hm::Clock::LocalTicks() - hm::kTicksPerHour;
  sys().sessionPlayingGamePerDay = 2;
  sys().userData.abTestingInfo["rank"] = "";
  sys().SetSubMapState(SubMapState::MAP_STATE_SHOP);

  map->LoadingSceneEnd();
  // Clicks are ignored for ten frames after the map appears; the guard is stored as the frame
  // number at which it ends.
  EXPECT_EQ(ControlMap2D::countFrameClick, hm::Time::frameCount() + 10);
  EXPECT_TRUE(MapObject()->activeSelf());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
  EXPECT_FALSE(sys().isFirstTimeWorldMap);
  EXPECT_TRUE(sys().isReadyToHandleChallengeMode);
  EXPECT_EQ(sys().sessionPlayingGamePerDay, 3);  // the same day
  EXPECT_EQ(sys().userData.abTestingInfo["rank"], "no_ab_test");

  // The scene id is set before the loading calls because LoadingSceneEnd decides by it whether the
  // map comes back.
  sys().curSceneID = SceneID::Hospital;
  map->LoadingSceneStart();
  EXPECT_FALSE(MapObject()->activeSelf());
  map->LoadingSceneEnd();  // a battle scene has loaded: the map stays away
  EXPECT_FALSE(MapObject()->activeSelf());

  // Back on the map a day later: the once-a-run steps do not run again.
  clock.Advance(hm::kTicksPerDay);
  sys().curSceneID = SceneID::Map;
  map->LoadingSceneEnd();
  EXPECT_TRUE(MapObject()->activeSelf());
  EXPECT_EQ(sys().sessionPlayingGamePerDay, 3);
}

TEST_F(WorldMapTest, AProfileWithNoMissionAndNoTargetRefreshesOnlyTheWallet) {
  // Both conditions are needed for the short refresh: no battle counted and an empty mission list.
  // The energy is changed to 9 below to show that its label is skipped while the gold label
  // follows.
  sys().userData.countBattleInit = 0;
  sys().userData.dicMission.clear();
  sys().userData.AP[0].curAP = 9;
  sys().userData.gameMoney = 10;
  map->Refresh();
  EXPECT_EQ(map->lbgold->text(), "10");
  EXPECT_EQ(map->lbEnergy->text(), "5/20");  // the energy bar keeps its last reading
}

TEST_F(WorldMapTest, OneBarShowsAtATimeByScale) {
  struct Case {
    std::int32_t apType;
    float offline, worldOps, pvp;
  };
  // The order of the rows matters. Type 7 matches no bar, so it has to leave the PvP bar from the
  // row before it in place, and the offline row then proves that a valid type still switches.
  const Case cases[] = {{ControlMap2D::kApWorldOps, 0, 1, 0},
                        {ControlMap2D::kApPvP, 0, 0, 1},
                        {7, 0, 0, 1},  // not a bar kind: nothing changes
                        {ControlMap2D::kApOffline, 1, 0, 0}};
  // Switched on by hand, so that the check after the loop shows that the bar switches took it
  // down.
  map->worldOpsApWaitingIcon->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apType);
    map->ActiveAPBar(c.apType);
    EXPECT_EQ(Scale(map->offlineAP.Get()), c.offline);
    EXPECT_EQ(Scale(map->worldOpsAP.Get()), c.worldOps);
    EXPECT_EQ(Scale(map->PvPAP.Get()), c.pvp);
    // Hidden bars are scaled to zero and not deactivated, so all three objects remain active
    // through each switch.
    EXPECT_TRUE(map->offlineAP->activeSelf() && map->worldOpsAP->activeSelf() && map->PvPAP->activeSelf());
  }
  EXPECT_FALSE(map->worldOpsApWaitingIcon->activeSelf());
}

TEST_F(WorldMapTest, ACountdownShowsOnlyWhileItsPoolIsEmpty) {
  ActionPoint& main = sys().userData.AP[0];
  // Starting the period now keeps a recharge from adding a point while the test spends the pool.
  main.SetLastCheckPointRefillAP(ActionPoint::baseTimer());  // the next point a period away
  hm::UILabel* countdown = map->AP_RefillNotify.Get();
  EXPECT_EQ(Scale(countdown), 0.0f);  // 5 of 20 at the start
  // Spending 5 of 5 empties the pool. No refresh is called here: the map learns of the change from
  // the profile's own event.
  sys().DecreaseAP(5, ActionPointType::MAIN);
  EXPECT_EQ(map->lbEnergy->text(), "0/20");
  EXPECT_EQ(Scale(countdown), 1.0f);
  EXPECT_TRUE(map->requestUpdateTimeRefillAP);
  map->UpdateAP();
  EXPECT_FALSE(countdown->text().empty());
  // Writing the field raises no event, so the handler is called by hand on the next line.
  main.curAP = 1;  // the first point back
  map->APChange();
  EXPECT_EQ(Scale(countdown), 0.0f);
  EXPECT_FALSE(map->requestUpdateTimeRefillAP);

  // The server pools: an empty one counts down, one nothing created shows nothing.
  sys().worldOpsAp = ActionPoint::Make(100, 0, 10, 60);
  map->ActiveAPBar(ControlMap2D::kApWorldOps);
  EXPECT_EQ(map->lbWorldOpsEnegy->text(), "0/10");
  EXPECT_EQ(Scale(map->WorldOpsAP_RefillNotify.Get()), 1.0f);
  sys().worldOpsAp = ActionPoint{};
  map->WorldOpsAPChange();
  EXPECT_EQ(map->lbWorldOpsEnegy->text(), "");
  EXPECT_EQ(Scale(map->WorldOpsAP_RefillNotify.Get()), 0.0f);
  EXPECT_FALSE(map->requestUpdateTimeRefillWorldOpsAP);
  map->ActiveAPBar(ControlMap2D::kApPvP);
  // The PvP pool was not created in this test either, so the per-frame update must leave its label
  // and its countdown blank.
  map->UpdateAP();
  EXPECT_EQ(map->lbPvPEnegy->text(), "");
  EXPECT_EQ(map->PvPAP_RefillNotify->text(), "");
}

TEST_F(WorldMapTest, TheMapsFramesRechargeTheEnergyAndTheFirstPointHidesTheCountdown) {
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'800'000'000));
  hm::ScopedClock useClock(clock);
  ActionPoint& main = sys().userData.AP[0];
  main.curAP = 0;
  main.SetLastCheckPointRefillAP(ActionPoint::baseTimer());
  // The recharge is driven by the map's own frames, so the map must be showing before time is
  // moved on.
  map->Show();
  map->APChange();
  harness.Step();
  EXPECT_EQ(Scale(map->AP_RefillNotify.Get()), 1.0f);
  EXPECT_EQ(map->AP_RefillNotify->text(), "05 : 00");
  // One second more than a period gives exactly one point, and the spare second stays counted
  // towards the next.
  clock.AdvanceSeconds(301);
  harness.Step();
  EXPECT_EQ(map->lbEnergy->text(), "1/20");
  EXPECT_EQ(Scale(map->AP_RefillNotify.Get()), 0.0f);
  map->Hide();  // away from the map the pool waits, and catches up on the map's next frame
  // 601 seconds have now passed since the checkpoint, which makes the second point due. It stays
  // at 1 while the map is hidden and becomes 2 on the first frame after Show.
  clock.AdvanceSeconds(300);
  harness.Step();
  EXPECT_EQ(main.curAP, 1);
  map->Show();
  harness.Step();
  EXPECT_EQ(main.curAP, 2);
}

// The map's frame hands the offer count-down to the offer buttons the map object holds now.
TEST_F(WorldMapTest, TheOfferCountdownReachesTheOfferButtonsThatTookTheFormersPlace) {
  const OfferRotation* rotation = map->offerRotation();
  ASSERT_NE(rotation, nullptr);
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'800'000'000));
  hm::ScopedClock useClock(clock);
  // Puts a new component on the map object with a label of its own, as happens when the buttons
  // are drawn anew.
  const auto freshButtons = [this] {
    auto* buttons = MapObject()->AddComponent<LobbyOfferButtons>();
    buttons->recommendPackTime = harness.Create("Countdown", MapObject()->transform())->AddComponent<hm::UILabel>();
    return buttons;
  };
  // A frame with the label left stale: what the frame wrote there.
  // The count-down is written once a second: each frame here starts one.
  const auto frame = [this, &clock](LobbyOfferButtons& buttons) {
    buttons.recommendPackTime->SetText("stale");
    clock.AdvanceSeconds(1);
    map->Update();
    return buttons.recommendPackTime->text();
  };
  // Takes away the buttons the map started with, so that the next update runs with none. A map
  // that remembered \"none found\" would miss the ones added afterwards.
  for (LobbyOfferButtons* held : MapObject()->GetComponents<LobbyOfferButtons>()) hm::DestroyImmediate(held);
  map->Update();

  LobbyOfferButtons* first = freshButtons();
  EXPECT_EQ(frame(*first), rotation->recommendPackTime) << "buttons that came after a frame that found none";

  // A pointer kept from the earlier frame would now refer to a freed object. The text reaching the
  // second label shows that the map looks up the buttons it holds at that time.
  hm::DestroyImmediate(first);
  LobbyOfferButtons* second = freshButtons();
  EXPECT_EQ(frame(*second), rotation->recommendPackTime) << "the buttons that took freed ones' place";
  EXPECT_EQ(frame(*second), rotation->recommendPackTime) << "every second, not once";
}

// The map's clocks run once a wall-clock second, and on the frame after anything that changes what
// they show; the frames between still count for the timers that step by the frame.
TEST_F(WorldMapTest, TheMapsClockWorkRunsOnceASecondOrAfterAChange) {
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'800'000'000));
  hm::ScopedClock useClock(clock);
  LobbyPopups* popups = map->lobbyPopups();
  OfferRotation* offers = map->offerRotation();
  ASSERT_TRUE(popups && offers);
  map->Show();
  // Uses up the clock work that the new showing itself asks for, so the frames after it are quiet
  // until the second changes.
  harness.Step();
  hm::UILabel* notifier = map->notifierAddFriend.Get();
  ASSERT_NE(notifier, nullptr);
  const std::string written = notifier->text();
  // One frame, and whether the clock work ran in it (it writes the friend badge).
  const auto ran = [&] {
    // The clock work rewrites this label, so a text that survives the frame means the work did not
    // run. Each call also costs one frame, which the timer sums below include.
    notifier->SetText("stale");
    harness.Step();
    return notifier->text() != "stale";
  };
  constexpr float kStep = hm::Harness::kDefaultDelta;
  popups->inviteFriendTime = 1.0f;
  EXPECT_FALSE(ran()) << "a second frame in the same second";
  clock.AdvanceSeconds(0.5);  // still the same whole second
  // The clock stands half a second further on but within the same whole second, so these frames
  // must pass without clock work.
  for (int i = 0; i < 28; ++i) harness.Step();
  EXPECT_FALSE(ran());
  clock.AdvanceSeconds(1);
  EXPECT_TRUE(ran()) << "the next second";
  EXPECT_EQ(notifier->text(), written);
  // The 31 frames are one in the first check, 28 in the loop and one in each of the next two
  // checks. The timer must lose all of them although the clock work ran in the last one alone.
  EXPECT_NEAR(popups->inviteFriendTime, 1.0f - 31 * kStep, 1e-4f) << "the frames between count";
  for (int i = 0; i < 4; ++i) harness.Step();
  clock.AdvanceSeconds(1);
  EXPECT_TRUE(ran());
  // Four more frames and the one inside the check bring the total to 36. Time gathered between two
  // runs is handed over once; counting it again would leave a smaller remainder.
  EXPECT_NEAR(popups->inviteFriendTime, 1.0f - 36 * kStep, 1e-4f) << "counted once, not again";
  // The test is for a different whole second, not a later one. If it waited for a later one, a
  // device clock set back would leave the labels frozen until the old time was reached again.
  clock.AdvanceSeconds(-5);
  EXPECT_TRUE(ran()) << "a clock moved back";

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a profile event", [&] { sys().APChange.Invoke(); }},
      {"an offer trigger", [&] { map->ActiveTriggerPromo(); }},
      {"an energy bar switched in", [&] { map->ActiveAPBar(ControlMap2D::kApOffline); }},
      {"a new showing", [&] {
         map->Hide();
         map->Show();
       }},
  };
  // The clock stands still throughout the loop. The first check proves the frame quiet, so the run
  // after the change can be due to the change alone.
  for (const auto& [what, change] : changes) {
    EXPECT_FALSE(ran()) << what;
    change();
    EXPECT_TRUE(ran()) << what;
  }

  // A switch waiting out its last steps lands in the frames it is due, not a second later.
  offers->nextPromo_Temp = 0;
  // A delay of one and a half steps runs out in the second frame, well within the three stepped
  // here. The clock is not advanced, so the switch cannot be waiting for the next second.
  offers->newPromoDelayTime_Counter = 1.5f * kStep;
  harness.Step(3);
  EXPECT_EQ(offers->nextPromo_Temp, -1);
}

TEST_F(WorldMapTest, TheFriendRewardCheckAsksTheFriendScreenThatTookAFreedOnesPlace) {
  LobbyPopups* popups = map->lobbyPopups();
  ASSERT_TRUE(popups && popups->friendRewardWaiting);
  const auto screen = [this] { return harness.world().FindObjectOfType<GuiFriendEvent>(true); };
  // Asking for the first time draws the friend screen, which is why it can be found on the next
  // line.
  const bool first = popups->friendRewardWaiting();
  GuiFriendEvent* drawn = screen();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(popups->friendRewardWaiting(), first);
  EXPECT_EQ(screen(), drawn) << "asked again, not drawn again";

  // Frees the screen behind the check's back. A kept pointer would dangle here, so the check has
  // to find the screen gone and draw another.
  hm::DestroyImmediate(drawn->sceneObject());
  ASSERT_EQ(screen(), nullptr);
  const bool again = popups->friendRewardWaiting();
  ASSERT_NE(screen(), nullptr) << "the freed screen is drawn again";
  // Compares the answer with what the screen itself says, so the check is known to read the new
  // screen and not an answer left from the old one.
  EXPECT_EQ(again, GuiFriendEvent::Open(*gui)->NeedToGetReward());
}

TEST_F(WorldMapTest, ALevelUpWritesTheRankAndSavesOnce) {
  // Levels 1, 2 and 3 ask for 100, 200 and 300 points. Setting 350 uses up 100 and then 200, which
  // gives level 3 with 50 points over, hence the bar at 50/300.
  UseTableText<ConfigLevelUp>("configlevelup",
                              "level\tidNameRank\texp\tmaxAPReward\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum\n"
                              "1\t0\t100\t0\t0\t0\t0\t\t0\n2\t0\t200\t0\t0\t0\t0\t\t0\n3\t0\t300\t0\t0\t0\t0\t\t0\n");
  AllowSaving();
  sys().userData.level = 1;
  // Saves are counted from here, because the set-up may already have made some.
  const int saves = prefs.SaveCount();
  sys().XP(350);
  EXPECT_EQ(sys().level(), 3);
  EXPECT_EQ(map->lblevel->text(), "Rank 3");
  // The level-up fills the main pool from 5 to its maximum of 20.
  EXPECT_EQ(sys().GetCurAP(ActionPointType::MAIN), 20);
  EXPECT_FLOAT_EQ(map->levelProgressBar_FG->fillAmount(), 50.0f / 300.0f);
  const int one = prefs.SaveCount() - saves;
  EXPECT_GT(one, 0);
  // The setter takes the new total, so the ten points are added to the 50 left over. The sum of 60
  // stays below the 300 needed, and the save count must not move.
  sys().XP(sys().XP() + 10);  // no level: no save of its own
  EXPECT_EQ(prefs.SaveCount() - saves, one);
}

TEST_F(WorldMapTest, PlayOpensTheRegionMapOutsideTheGuardAndTheTutorial) {
  hm::test::LogCapture log;
  // Places the end of the guard ten frames ahead, so the click below falls inside it and returns
  // before it even looks for a region map.
  ControlMap2D::countFrameClick = hm::Time::frameCount() + 10;
  map->QuickPlay();
  EXPECT_FALSE(log.Contains("no region map"));  // inside the guard: nothing at all
  ControlMap2D::countFrameClick = hm::Time::frameCount() - 1;
  map->QuickPlay();
  // The missing region map is reported by a log line, which also serves as proof that the guard
  // let this click through.
  EXPECT_TRUE(log.Contains("world map: no region map to enter"));

  auto* region = harness.Create("RegionMapController")->AddComponent<FakeRegionMap>();
  gui->guiRegionMapController = region;
  // The answer comes from the shell installed before the map, so this also shows that the map asks
  // through the seam at each click.
  earlierShell.tutorial = true;
  map->QuickPlay();
  EXPECT_EQ(region->shows, 0);
  earlierShell.tutorial = false;
  map->QuickPlay();
  EXPECT_EQ(region->shows, 1);
  // EnterRegion shows the region map and registers it with the screen manager without consulting
  // the guard.
  map->EnterRegion();  // the other screens' way in has no guard
  EXPECT_EQ(region->shows, 2);
  EXPECT_TRUE(gui->IsRegistered(*region));
}

TEST_F(WorldMapTest, TheBotPlaysFromTheMapOnceTheRegionMapIsThereAndTakesTheShortcutBefore) {
  AutoPlay bot;
  std::vector<std::string> shortcuts;
  // Records the shortcuts the bot takes in place of playing through the screens.
  bot.shortcut = [&](const char* button) { shortcuts.emplace_back(button); };
  ControlMap2D::countFrameClick = hm::Time::frameCount() - 1;
  bot.MapQuickPlay();
  EXPECT_EQ(shortcuts, std::vector<std::string>{"map: mission"});

  auto* region = harness.Create("RegionMapController")->AddComponent<FakeRegionMap>();
  gui->guiRegionMapController = region;
  // Inside the guard the bot must neither press play nor fall back to its shortcut; the list
  // keeping its single entry at the end covers the second half.
  ControlMap2D::countFrameClick = hm::Time::frameCount() + 10;
  bot.MapQuickPlay();  // inside the click guard it only looks again later
  EXPECT_EQ(region->shows, 0);
  ControlMap2D::countFrameClick = hm::Time::frameCount() - 1;
  bot.MapQuickPlay();
  EXPECT_EQ(region->shows, 1);
  EXPECT_EQ(shortcuts.size(), 1u);
}

TEST_F(WorldMapTest, ItsSeamAnswersAndTheEarlierOnesStay) {
  ScreenNeighbours& screens = ScreenNeighbours::Current();
  // An arbitrary value: the seam has to hand back the map's current number, whatever it is.
  ControlMap2D::countFrameClick = 77;
  EXPECT_EQ(screens.MapCountFrameClick(), 77);
  map->waitForPopupLoadData = true;
  EXPECT_TRUE(screens.MapWaitsForPopupData());
  map->waitForPopupLoadData = false;
  EXPECT_FALSE(screens.MapWaitsForPopupData());
  EXPECT_EQ(screens.CurRegionId(), 1);  // the region manager's answer, passed on

  // The level-up answer is read from the unlock item screen, which exists once this has run.
  StartUnlocks(harness.world());
  ASSERT_NE(UnlockItemUI::Existing(), nullptr);
  EXPECT_FALSE(screens.LevelUpShowing());
  UnlockItemUI::Existing()->showingLevelUpUI = true;
  EXPECT_TRUE(screens.LevelUpShowing());
  UnlockItemUI::Existing()->showingLevelUpUI = false;

  // The server pool's recharge refreshes its bar; the battle exits bring the main bar back.
  sys().pvpAp = ActionPoint::Make(101, 3, 8, 60);
  ASSERT_NE(sys().walletServices, nullptr);
  sys().RefreshEnergyBar(101);
  EXPECT_EQ(map->lbPvPEnegy->text(), "3/8");
  map->ActiveAPBar(ControlMap2D::kApPvP);
  // Called without a type, the shell's version switches back to the main bar, undoing the PvP bar
  // chosen just before.
  ShellServices::Current().ActiveAPBar();
  EXPECT_EQ(Scale(map->offlineAP.Get()), 1.0f);
  EXPECT_EQ(Scale(map->PvPAP.Get()), 0.0f);

  // A box opening hides the map and its end brings it back, never over a battle.
  map->Show();
  LootBoxServices::Current().ShowWorldMap(false);
  EXPECT_FALSE(MapObject()->activeSelf());
  LootBoxServices::Current().ShowWorldMap(true);
  EXPECT_TRUE(MapObject()->activeSelf());
  LootBoxServices::Current().ShowWorldMap(false);
  // Once a battle scene is current, the request to show the map is refused, so a box that finishes
  // late cannot draw the map over the battle.
  sys().curSceneID = SceneID::Hospital;
  LootBoxServices::Current().ShowWorldMap(true);
  EXPECT_FALSE(MapObject()->activeSelf());
}

// A large spend on the map by an owner of the first shotgun only starts the cloud's quiet wait:
// the map's own save-to-cloud question is for the screens that close onto it.
TEST_F(WorldMapTest, ALargeSpendOnTheMapQueuesNoCloudQuestion) {
  auto* queue = harness.Create("PopupController")->AddComponent<PopupController>();
  sys().userData.inventory[9] = 1;
  // The profile holds 42 and 1234567, so both spends succeed. The asserts make sure that the empty
  // queue below is not simply the result of a refused spend.
  ASSERT_TRUE(sys().AddPayMoney(-9));
  ASSERT_TRUE(sys().AddGameMoney(-9000));
  // Gives a question raised by a later frame time to reach the queue before the queue is read.
  harness.Step(30);
  EXPECT_FALSE(queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::ASKTOSYNCDATA));
  EXPECT_EQ(queue->GetTotalPopup(), 0);
}

TEST_F(WorldMapTest, TheWayBackFromABattleAsksTheMapForTheCalendar) {
  auto* queue = harness.Create("PopupController")->AddComponent<PopupController>();
  const auto calendarQueued = [&] {
    return queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::DAILYREWARD);
  };
  ScreenNeighbours& screens = ScreenNeighbours::Current();
  // Without this the run's first display of the map would still be pending, and the test is about
  // a return from a battle.
  sys().isFirstTimeWorldMap = false;  // the run's first display is past
  EXPECT_TRUE(screens.MapCanShowDailyRewards()) << "no server date: the device's day";
  // Supplies a server day, so the second availability check no longer rests on the device's date.
  ASSERT_TRUE(DailyBonusGuiController::InitWithServerTime(HUtil::MilestoneTicks() + 5800 * HUtil::TICKS_PER_DAY));
  EXPECT_TRUE(screens.MapCanShowDailyRewards());
  EXPECT_FALSE(screens.MapShowedDailyRewards());

  // The automatic check has several conditions. The test lifts them one at a time, first the
  // hidden map and then the playing tutorial, and expects no calendar until both are gone.
  screens.MapCheckShowingDailyRewardAuto();
  EXPECT_FALSE(calendarQueued()) << "the map is out of sight";
  map->Show();
  earlierShell.tutorial = true;
  screens.MapCheckShowingDailyRewardAuto();
  EXPECT_FALSE(calendarQueued()) << "a tutorial plays";
  earlierShell.tutorial = false;
  screens.MapSetFirstTimeDailyRewardRegion();
  screens.MapCheckShowingDailyRewardAuto();
  EXPECT_TRUE(calendarQueued());
  EXPECT_TRUE(screens.MapShowedDailyRewards());
  EXPECT_TRUE(DailyBonusGuiController::Kept()->firstTimeDailyRewardRegion);
  // Emptied by hand, so an entry found after the next check could have been added by that check
  // alone. The day is already marked as shown, and the list stays empty.
  queue->PopupList_WorldMap.clear();
  screens.MapCheckShowingDailyRewardAuto();
  EXPECT_FALSE(calendarQueued()) << "once a day";
}

TEST_F(WorldMapTest, EachDueDailyPackIsQueuedOnceOnTheFirstShowingOnly) {
  auto* queue = harness.Create("PopupController")->AddComponent<PopupController>();
  hm::ManualClock clock(hm::UnixSecondsToTicks(1'800'000'000));
  hm::ScopedClock useClock(clock);
  UseTable("configbasicgamepack", hm::test::MakeTable<ConfigBasicGamePack>({{{"paymentIdx", "15"}, {"paymentParam", "7"}}}));
  auto& u = sys().userData;
  const std::int64_t now = hm::Clock::LocalTicks();
  // Both start times lie three days back and the last pack one day back, so today's pack is due.
  // The profile stores these as file times, hence the conversion from ticks.
  u.serverTimeStartDailyPacks[15] = u.localTimeStartDailyPacks[15] = hm::TicksToFileTime(now - 3 * hm::kTicksPerDay);
  u.localTimeLastDailyPacks[15] = hm::TicksToFileTime(now - hm::kTicksPerDay);
  // Counts the entries instead of asking whether one exists, because a duplicate would otherwise
  // go unnoticed.
  const auto packsQueued = [&] {
    return std::ranges::count_if(queue->PopupList_WorldMap, [](const PopupController::PopupObject& p) {
      return p.PopupName == PopupController::POPUP_NAME::DAILYPACK;
    });
  };
  map->Show();
  EXPECT_EQ(packsQueued(), 1);
  // The first entry is still waiting in the queue, so a second showing that queued the pack again
  // would raise the count to 2.
  map->Show();
  EXPECT_EQ(packsQueued(), 1);
}

TEST_F(WorldMapTest, TheTitleHidesTheMap) {
  map->Show();
  sys().SetSubMapState(SubMapState::MAP_STATE_SHOP);
  sys().had_init_system = true;  // the start-up's own frame is not under test here
  // Written directly to give the switch its starting state. SwitchState records the request and
  // the following step carries it out, which is why the new state is asserted after the step.
  sys()._gamecurstate = GameState::GAME_STATE_MAP;
  sys().SwitchState(GameState::GAME_STATE_CHECK_SAVEGAME);
  harness.Step();
  ASSERT_EQ(sys().gameCurState(), GameState::GAME_STATE_CHECK_SAVEGAME);
  EXPECT_FALSE(MapObject()->activeSelf());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
}

// Live events are off in the build: showing the map takes down the old layout's event buttons and
// leftovers, and the world-ops banner stays down.
TEST_F(WorldMapTest, ShowingTheMapKeepsTheEventDoorsShut) {
  ASSERT_NE(map->EventBanner_Info.Get(), nullptr);
  ASSERT_NE(map->EventBanner_Download_IconButton.Get(), nullptr);
  ASSERT_EQ(map->hiddenObjects.size(), 1u);
  ASSERT_NE(map->hiddenObjects[0].Get(), nullptr);
  std::vector<hm::SceneObject*> doors;
  // The door is the button's parent object. The map has to take down the parent, so the test
  // collects the parents and checks them in place of the buttons.
  for (const auto* button : {&map->eventBtn, &map->bossChallengeBtn, &map->eventCrossBowBtn}) {
    ASSERT_NE(button->Get(), nullptr);
    doors.push_back((*button)->transform()->parent()->sceneObject());
    EXPECT_TRUE(doors.back()->activeSelf()) << "the template leaves them to the map";
  }
  EXPECT_TRUE(map->hiddenObjects[0]->activeSelf());
  // Forced on, so that finding it off after Show proves that the map closes it.
  map->EventBanner->SetActive(true);

  map->Show();
  for (const hm::SceneObject* door : doors) EXPECT_FALSE(door->activeSelf()) << door->name();
  EXPECT_FALSE(map->hiddenObjects[0]->activeSelf());
  EXPECT_FALSE(map->EventBanner->activeSelf());
  // The map's update also decides about the banner, so one frame is run to see that it does not
  // bring the banner back.
  harness.Step();
  EXPECT_FALSE(map->EventBanner->activeSelf());
}
// The map's frames show the item-exchange point exactly while the event is active, once the point
// has read the profile's definition: the map's first frame after its first show must not hide it
// before it has.
TEST_F(WorldMapTest, TheItemExchangePointShowsExactlyWhileTheEventIsActive) {
  RegisterItemExchangeComponents();
  EventController* event = gui->eventController();
  ASSERT_NE(event, nullptr);
  // The lobby's point, as the events' registration gives it to the drawn lobby.
  hm::SceneObject* point = harness.Create("Exchange");
  // The point has to be a child of the map object, as the map's update works on the point it finds
  // there.
  point->transform()->SetParent(MapObject()->transform());
  auto* controller = point->AddComponent<EventIconOnMapController>();
  map->Show();
  // Called before any frame has run for the new component. The point has not read its definition
  // yet, and hiding it now would stop the frames it needs to do so.
  map->UpdateEventPointMap();
  EXPECT_TRUE(point->activeSelf()) << "the definition is not read yet";
  harness.Step();
  ASSERT_TRUE(controller->definitionRead);
  EXPECT_FALSE(point->activeSelf()) << "no event: hidden";
  EventData data;
  data.isActive = true;
  // The event is handed over through SetData, and the point follows in the next frame, not at the
  // call.
  event->SetData(data);
  harness.Step();
  EXPECT_TRUE(point->activeSelf());
  harness.Step();
  EXPECT_TRUE(point->activeSelf()) << "the map's next frames keep it";
  data.isActive = false;
  event->SetData(data);
  harness.Step();
  EXPECT_FALSE(point->activeSelf());
}

TEST_F(WorldMapTest, TheChestSlotsDrawTheProfilesSlotsAndOnlyAFilledOneOpensItsDetail) {
  ASSERT_EQ(map->lootboxs.size(), 3u);
  ASSERT_NE(map->lootboxdetail.Get(), nullptr);
  DataNetworkTransfer::UserData::LootBoxData chest;
  chest.boxId = 2;
  // Two slots for three cells give the three cases: a chest, an empty slot and a cell beyond the
  // end of the list. The last must be treated as empty and not read past the end.
  sys().userData.LootBoxSlots = std::vector<std::optional<DataNetworkTransfer::UserData::LootBoxData>>{chest, std::nullopt};
  // Opened beforehand, so that the check after Show proves that the showing closes a detail left
  // open.
  map->lootboxdetail->sceneObject()->SetActive(true);

  map->Show();
  EXPECT_FALSE(map->goLootBox->activeSelf());
  EXPECT_FALSE(map->lootboxdetail->sceneObject()->activeSelf());
  ASSERT_TRUE(map->lootboxs[0]->lootbox.has_value());
  EXPECT_EQ(map->lootboxs[0]->lootbox->boxId, 2);
  EXPECT_FALSE(map->lootboxs[1]->lootbox.has_value());
  EXPECT_FALSE(map->lootboxs[2]->lootbox.has_value()) << "past the profile's slots";
  EXPECT_TRUE(map->lootboxs[2]->lbCrateSlot->sceneObject()->activeSelf());

  map->lootboxs[0]->OnClick();
  EXPECT_FALSE(map->lootboxdetail->sceneObject()->activeSelf()) << "an empty cell opens nothing";
  UILootBox& locked = *map->lootboxs[1];
  // The click goes by the cell's status and not by its chest data: this cell holds no chest, yet
  // being Locked is enough to open the detail.
  locked.status = CrateSlotStatus::Locked;
  // Setting the status does not redraw the cell, so its label and icon are brought up to date by
  // hand.
  locked.SetShowHideElement();
  EXPECT_EQ(locked.lbStatus->text(), "Locked");
  EXPECT_EQ(locked.BoxIcon->width(), 72);
  locked.OnClick();
  EXPECT_TRUE(map->lootboxdetail->sceneObject()->activeSelf());
  EXPECT_EQ(map->lootboxdetail->uiLootBox.Get(), &locked);
  // While a detail is open the other cells are shaded and the chosen one stays clear. Hide must
  // lift the shade from all of them.
  EXPECT_TRUE(map->lootboxs[0]->Black->activeSelf());
  EXPECT_FALSE(locked.Black->activeSelf());
  map->lootboxdetail->Hide();
  for (const auto& cell : map->lootboxs) EXPECT_FALSE(cell->Black->activeSelf());
  EXPECT_FALSE(map->lootboxdetail->sceneObject()->activeSelf());
}

// The map's picture gives its memory back a second into a battle and looks the same on return.
TEST_F(WorldMapTest, ABattleLoadFreesTheMapsPictureASecondLaterAndTheNextDrawReadsItBack) {
  hm::RenderSystem render;  // the null back end: the drawing is plain data
  hm::UIDrawSystem draw;
  harness.world().AddSystem(&draw);
  harness.world().AddSystem(&render);
  AddUIRoot(harness);
  map->LoadingSceneEnd();
  harness.Step();
  const auto* textures = MapObject()->GetComponent<BoTextureDu>();
  ASSERT_NE(textures, nullptr);
  ASSERT_EQ(textures->mainTextures().size(), 1u);
  const auto picture = textures->mainTextures()[0];
  EXPECT_EQ(picture->contentPath(), "Atlas/WorldMap");
  // The pixels as first drawn, kept to compare with the picture read back after the battle.
  const std::vector<hm::Color32> before = picture->pixels();

  hm::test::LogCapture log;
  sys().curSceneID = SceneID::Hospital;
  map->LoadingSceneStart();
  // The sweep runs while the map is hidden, so it is the map's own hold that keeps the picture
  // loaded. It is to be freed by the map's delayed unload and not by this.
  hm::Resources::UnloadUnusedAssets();  // as a battle loading sweeps: the map holds its picture
  map->LoadingSceneEnd();
  harness.Step(50);  // 0.83 s
  EXPECT_TRUE(picture->pixelsResident());
  // The 65 frames now passed make about 1.08 seconds, just over the one-second delay, while the 50
  // before made 0.83.
  harness.Step(15);
  EXPECT_FALSE(picture->pixelsResident());
  EXPECT_TRUE(log.Contains("world map: 1 map textures unloaded in battle (2048 KB)"));
  harness.Step(60);
  EXPECT_FALSE(picture->pixelsResident()) << "nothing draws it during the battle";

  sys().curSceneID = SceneID::Map;
  map->LoadingSceneEnd();
  // Drawing the picture is what reads its pixels back in. Showing the map alone is not claimed to
  // do so, hence the frame before the check.
  harness.Step();
  EXPECT_TRUE(picture->pixelsResident());
  EXPECT_EQ(picture->pixels(), before);
  EXPECT_EQ(hm::Texture2D::Load("Atlas/WorldMap"), picture) << "the one picture the map holds";
  EXPECT_EQ(log.Errors(), 0);
  // Both systems are locals of this test, while the world belongs to the fixture and outlives
  // them. They are removed here so that the world keeps no pointers to destroyed objects.
  harness.world().RemoveSystem(&render);
  harness.world().RemoveSystem(&draw);
}

// While the NPC tutorial plays, its boss picture stays for the battle it leads to.
TEST_F(WorldMapTest, TheTutorialsBossPictureStaysWhileTheTutorialPlays) {
  hm::test::TempDir dir("map-textures");
  std::filesystem::create_directories(dir.Path() / "Atlas");
  for (const char* name : {"Map", "Ui_PicBoss"}) {
    // Writes small 4 by 4 pictures into a content folder of the test's own, each with the
    // description file that the loader expects beside it.
    EXPECT_TRUE(hm::Texture2D(4, 4).WritePng(dir.Path() / "Atlas" / (std::string(name) + ".png")));
    std::ofstream(dir.Path() / "Atlas" / (std::string(name) + ".json"))
        << R"({"width": 4, "height": 4, "sprites": [{"name": "all", "x": 0, "y": 0, "width": 4, "height": 4}]})";
  }
  const std::filesystem::path previous = hm::Resources::ContentRoot();
  hm::Resources::SetContentRoot(dir.Path());
  auto* textures = harness.Create("Textures")->AddComponent<BoTextureDu>();
  // The empty path and the one without a file must be skipped without upsetting the rest, which
  // leaves two pictures in the order of the list.
  textures->mapsMaterial = {"Atlas/Map", "Atlas/Ui_PicBoss", "", "Atlas/Missing"};
  harness.Step();
  ASSERT_EQ(textures->mainTextures().size(), 2u);
  const auto mapPicture = textures->mainTextures()[0];
  const auto boss = textures->mainTextures()[1];
  // During the tutorial one of two pictures is freed and the boss picture stays; without it both
  // are freed.
  const struct {
    bool tutorial;
    std::size_t freed;
    bool bossStays;
  } cases[] = {{true, 1, true}, {false, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tutorial);
    // The round before may have freed the pictures. Restoring both first means that each round
    // starts with two resident pictures and its count of freed ones is its own.
    mapPicture->RestorePixels();
    boss->RestorePixels();
    HTutorialManager::isTutorialPlay = c.tutorial;
    EXPECT_EQ(textures->UnloadMapTextures(), c.freed);
    EXPECT_FALSE(mapPicture->pixelsResident());
    EXPECT_EQ(boss->pixelsResident(), c.bossStays);
  }
  // The flag is static, so it is put back for the tests that follow.
  HTutorialManager::isTutorialPlay = false;
  textures->enableUnload = false;
  textures->boTexture1();
  EXPECT_FALSE(textures->IsInvoking()) << "switched off: nothing is planned";
  // The content root is global too and still points into the temporary folder, so it is put back
  // before that folder's object goes out of scope.
  hm::Resources::SetContentRoot(previous);
}
}  // namespace
}  // namespace VIrizuzu::test
