// The world map's missions and points: the fill-up in campaign order with its waiting list and its
// bound, the points built from the profile and the default-icon table, and what a point does when
// tapped and each frame.
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/ControlMission.h"
#include "game/map/entry/EntryScreens.h"
#include "game/config/ConfigPlacement.h"
#include "game/config/ConfigRegion.h"
#include "game/config/TextsTables.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/battle/BattleMapServices.h"
#include "game/battle/result/GuiFeedBackSniper.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapBattleServices.h"
#include "game/map/ControlPointMap2D.h"
#include "game/map/MapServices.h"
#include "game/map/MapStartup.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/GuiManager.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/profile/MissionTestTables.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

using hm::test::Cells;

class MapMissionsTest : public MissionFixture {
 protected:
  MapMissionsTest() {
    RegisterShellComponents();
    RegisterBattleEntryComponents();
    gui = AddScreenManager(harness);
    sys().userData.AP = {ActionPoint::Make(0, 5, 20, 300)};
    sys().curSceneID = SceneID::Map;
  }
  ~MapMissionsTest() override {
    UninstallWorldMapServices(&sys());
    ControlMap2D::countFrameClick = 0;
  }

  ControlMap2D& Start() {
    StartWorldMap(harness.world());
    map = ControlMap2D::Existing();
    map->Show();  // as after the map scene's load: its points take taps
    return *map;
  }

  // Four map areas: positions 1 to 3 in areas 0, 1 and 2; 4 and 5 in area 0 again.
  void ServeSmallMap() {
    Serve<ConfigPosition>("configposition", {{{"idPosition", "1"}, {"Pos", "1"}},
                                             {{"idPosition", "2"}, {"Pos", "11"}},
                                             {{"idPosition", "3"}, {"Pos", "21"}},
                                             {{"idPosition", "4"}, {"Pos", "2"}},
                                             {{"idPosition", "5"}, {"Pos", "3"}}});
    Serve<ConfigIconOnMapUI>("configicononmapui", {{{"iconID", "1"}, {"type", "E"}, {"funcAction", "Battle"}},
                                                   {{"iconID", "2"}, {"type", "M"}, {"funcAction", "Battle"}},
                                                   {{"iconID", "3"}, {"type", "H"}, {"funcAction", "Battle"}}});
  }
  static Cells Kind(int difficult) { return {{"difficultInfo", std::to_string(difficult)}}; }

  std::vector<int> BattlesOnMap() {
    std::vector<int> ids;
    for (const auto& [key, entry] : sys().userData.dicMission) ids.push_back(entry.battleInfoID);
    return ids;
  }
  std::vector<int>& Waiting() { return sys().userData.listBattleWaitInit; }

  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
  ControlMap2D* map = nullptr;
};

// ---- fill-up ----

TEST_F(MapMissionsTest, AFillUpTakesTheWaitingIdsFirstThenTheCampaignInOrderOneMissionPerArea) {
  Start();
  ServeSmallMap();
  ServeBattles(kMainBattles, {Battle(1, 1, Kind(1)), Battle(2, 2, Kind(2)), Battle(3, 3, Kind(3)),
                              Battle(4, 1, Kind(1)), Battle(5, 4, Kind(1)), Battle(6, 2, Kind(2)),
                              Battle(7, 3, Kind(1)), Battle(8, 5, Kind(1))});
  sys().userData.dicMission.clear();
  sys().userData.curIndexMission = 0;

  map->InitNewMissionV2(3);  // three areas, three missions
  EXPECT_EQ(BattlesOnMap(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(sys().userData.curIndexMission, 3);
  EXPECT_TRUE(Waiting().empty());

  // Battle 1 won: 4 takes its place; 5 (area 0 again) waits, 6 (area 1 taken) waits, 7 too, 8 too:
  // the campaign runs out, so the fill-up stops there with the last id that had a row.
  sys().RemoveMission(1);
  map->InitNewMissionV2(2);
  EXPECT_EQ(BattlesOnMap(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(Waiting(), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ(sys().userData.curIndexMission, 8);

  // Area 0 frees up: the first waiting id of it lands, the second of the same area keeps waiting.
  sys().RemoveMission(1);
  map->InitNewMissionV2(2);
  EXPECT_EQ(BattlesOnMap(), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(Waiting(), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(sys().userData.curIndexMission, 8) << "no new campaign id while the waiting ones block";
}

TEST_F(MapMissionsTest, AWaitingIdIsPlacedBeforeTheNextCampaignIdOnceItsAreaIsFree) {
  Start();
  ServeSmallMap();
  ServeBattles(kMainBattles, {Battle(4, 1, Kind(1)), Battle(5, 4, Kind(1)), Battle(6, 2, Kind(2)),
                              Battle(7, 3, Kind(1))});
  sys().userData.dicMission.clear();
  sys().AddMissionToData(4, 1, 1);
  sys().userData.curIndexMission = 4;

  map->InitNewMissionV2(1);
  EXPECT_EQ(Waiting(), (std::vector<int>{5}));
  EXPECT_EQ(BattlesOnMap(), (std::vector<int>{4, 6})) << "6 is drawn in the same pass";

  sys().RemoveMission(1);  // the blocking mission is won
  map->InitNewMissionV2(1);
  EXPECT_EQ(BattlesOnMap(), (std::vector<int>{6, 5}));
  EXPECT_TRUE(Waiting().empty());
  EXPECT_EQ(sys().userData.curIndexMission, 6);
}

TEST_F(MapMissionsTest, AMissionWithoutAnIconKeepsWaitingAndAPassGivesUpAfterTheTablesRowCount) {
  Start();
  ServeSmallMap();
  // Every battle stands in area 0, which a mission holds; the made-up battles past the table come
  // from the template row (negative id) and stand there too.
  ServeBattles(kMainBattles, {Battle(1, 1, Kind(1)), Battle(2, 4, Kind(4)), Battle(3, 2, Kind(0)),
                              Battle(-1, 5, Kind(1))});
  sys().userData.dicMission.clear();
  sys().AddMissionToData(1, 1, 1);
  sys().userData.curIndexMission = 1;
  hm::test::LogCapture log;

  map->InitNewMissionV2(1);
  EXPECT_EQ(BattlesOnMap(), (std::vector<int>{1}));
  EXPECT_EQ(Waiting(), (std::vector<int>{2, 3})) << "made-up ids never join the saved waiting list";
  EXPECT_EQ(sys().userData.curIndexMission, 5) << "four refused ids: as many as the table has rows";
  EXPECT_TRUE(log.Contains("fill-up stops"));

  sys().RemoveMission(1);  // area 0 is free, but neither waiting battle has an icon
  map->InitNewMissionV2(1);
  EXPECT_EQ(Waiting(), (std::vector<int>{2, 3}));
  EXPECT_EQ(BattlesOnMap(), (std::vector<int>{6})) << "the next made-up battle lands instead";
}

// ---- points on the map (the game's own tables and templates) ----

TEST_F(MapMissionsTest, AFreshProfileGetsBattleOneAsATappablePointAndTheFeaturePointsTheirSlots) {
  sys().userData.countBattleInit = 1;
  sys().userData.level = 1;  // the endless point waits for the first level
  Start();
  ASSERT_EQ(BattlesOnMap(), (std::vector<int>{1}));
  ControlPointMap2D* point = map->MissionPoint(1);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->funcName(), "Battle");
  EXPECT_EQ(point->scriptToInvoke.Get(), map);
  EXPECT_EQ(point->transform()->parent()->sceneObject()->name(), "1");
  EXPECT_FLOAT_EQ(point->transform()->localScale().x, 1.41f);
  ASSERT_NE(point->pic.Get(), nullptr);
  EXPECT_EQ(point->pic->spriteName(), "IconEasy");

  const auto slot = [&](const char* pos) { return map->obListPos->transform()->Find(pos); };
  const auto pointIn = [&](const char* pos) { return slot(pos)->sceneObject()->GetComponentInChildren<ControlPointMap2D>(); };
  ASSERT_NE(pointIn("51"), nullptr);
  EXPECT_EQ(pointIn("51")->funcName(), "Shop");
  EXPECT_EQ(pointIn("56")->missiontype(), MissionType::Endless);
  EXPECT_EQ(pointIn("57")->missiontype(), MissionType::Challenge);
  EXPECT_EQ(pointIn("58"), nullptr) << "the no-reload trial places nothing";
  EXPECT_FALSE(pointIn("54")->sceneObject()->GetComponent<hm::UIBoxCollider>()->enabled()) << "the lucky spin point ignores taps";
  ASSERT_NE(map->goUnderconstruction.Get(), nullptr);
  EXPECT_NEAR(map->goUnderconstruction->transform()->localEulerAngles().y, 90.0f, 0.01f) << "turned away: a mission is on";

  sys().RemoveMission(1);
  sys().userData.countBattleInit = 0;
  map->InitIconMission();
  EXPECT_NEAR(map->goUnderconstruction->transform()->localEulerAngles().y, 0.0f, 0.01f);
  EXPECT_EQ(map->MissionPoint(1), nullptr);
}

TEST_F(MapMissionsTest, AMissionThatCannotBeShownLeavesTheProfileAndABonusBattleShowsTheBonusPicture) {
  sys().userData.countBattleInit = 0;
  Start();
  sys().AddMissionToData(4, 1, 4);     // a bonus battle (biasReward 2)
  sys().AddMissionToData(2, 99, 2);    // no icon row 99
  sys().AddMissionToData(500, 1, 12);  // made up, stands where its template says
  map->InitIconMission();
  EXPECT_FALSE(sys().userData.dicMission.contains(2));
  ASSERT_NE(map->MissionPoint(4), nullptr);
  EXPECT_EQ(map->MissionPoint(4)->pic->spriteName(), "IconBattleBonus");
}

TEST_F(MapMissionsTest, AWonMissionMakesWayForTheNextAndTappingItsPointOpensItsBriefing) {
  sys().userData.countBattleInit = 1;
  Start();
  ASSERT_EQ(BattlesOnMap(), (std::vector<int>{1}));
  sys().RemoveMission(1);  // the result screen of a won battle
  sys().userData.countBattleInit = 2;
  map->Refresh();
  ASSERT_EQ(BattlesOnMap(), (std::vector<int>{2, 3}));
  ControlPointMap2D* point = map->MissionPoint(2);
  ASSERT_NE(point, nullptr);

  ControlMap2D::countFrameClick = hm::Time::frameCount() + 5;
  sys().missiontype = MissionType::Endless;
  hm::SendMessage(point->sceneObject(), "OnClick");
  EXPECT_EQ(sys().missiontype, MissionType::Normal) << "a battle point sets its kind before the handler";
  BattleEntry* entry = BattleEntry::Get();
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->mission().active) << "the click guard holds";

  ControlMap2D::countFrameClick = hm::Time::frameCount() - 1;
  hm::SendMessage(point->sceneObject(), "OnClick");
  EXPECT_TRUE(entry->mission().active);
  EXPECT_EQ(entry->mission().curMissionSelect, 2);
  EXPECT_TRUE(entry->BriefingShown());
}

// The sniper point waits for region 1's eleventh main mission, comes once, and its tap is a sniper
// mission's briefing.
TEST_F(MapMissionsTest, TheSniperPointOpensWithTheCampaignAndTappingItBriefsASniperMission) {
  const auto sniperPoint = [&] {
    hm::Transform* slot = map->obListPos->transform()->Find("61");
    return slot ? slot->sceneObject()->GetComponentInChildren<ControlPointMap2D>() : nullptr;
  };
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 10, 1, 1)};
  Start();
  EXPECT_EQ(sniperPoint(), nullptr) << "main mission 10 is not won yet";
  EXPECT_EQ(map->goSniperIcon.Get(), nullptr);

  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 11, 1, 1)};
  map->Show();  // the map shown again after the winning battle
  const std::size_t children = map->obListPos->transform()->Find("61")->childCount();
  map->Sniperhandler(false);
  ControlPointMap2D* point = sniperPoint();
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->funcName(), "Sniper");
  EXPECT_EQ(map->goSniperIcon.Get(), point->sceneObject());
  EXPECT_EQ(map->obListPos->transform()->Find("61")->childCount(), children) << "one point, however often it is asked";

  ControlMap2D::countFrameClick = hm::Time::frameCount() - 1;
  hm::SendMessage(point->sceneObject(), "OnClick");
  EXPECT_EQ(sys().missiontype, MissionType::Sniper);
  BattleEntry* entry = BattleEntry::Get();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->mission().active);
}

// A player past main mission 11 plays the sniper missions from their point: the tap briefs the
// mission with its scene to fetch, the briefing's download button fetches it and brings the play
// button, and play loads the sniper battle in the sniper town.
TEST_F(MapMissionsTest, TheSniperPointsTapDownloadAndPlayStartASniperBattleInTheSniperTown) {
  const auto tap = [](hm::SceneObject* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy()) << button->name() << " is not on screen";
    hm::SendMessage(button, "OnClick");
  };
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 11, 1, 1)};
  sys().userData.level = 7;  // where the sniper missions unlock
  sys().SetNetworkAvailable(true);
  Start();
  ASSERT_TRUE(map->goSniperIcon) << "the map's show places the point";
  hm::UISprite* pic = map->goSniperIcon->GetComponent<ControlPointMap2D>()->pic.Get();
  ASSERT_NE(pic, nullptr);
  EXPECT_TRUE(HUtil::CheckAtlatHaveSprite(*pic)) << "the point's own picture: " << pic->spriteName();
  ControlMap2D::countFrameClick = hm::Time::frameCount() - 1;
  tap(map->goSniperIcon.Get());
  BattleEntry* entry = BattleEntry::Get();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->BriefingShown());
  MissionBriefingView* briefing = entry->controlMission();
  EXPECT_FALSE(briefing->btnStart->activeSelf()) << "nothing to play before the download";
  tap(briefing->btnDownloadSniper.Get());
  EXPECT_FALSE(briefing->btnDownloadSniper->activeSelf()) << "the download step is done";
  tap(briefing->btnStart.Get());
  EXPECT_EQ(sys().missiontype, MissionType::Sniper);
  EXPECT_EQ(sys().gameNextState, GameState::GAME_STATE_LOADING_SENCE);
  const HSystem::BattleScene scene = sys().ChooseBattleScene();
  EXPECT_TRUE(scene.id == SceneID::ChinaTown || scene.id == SceneID::ChinaTownView_2) << static_cast<int>(scene.id);
  EXPECT_TRUE(sys().GetConfigByID(sys().GetCurMissionSelect().battleInfoID)) << "the sniper battle's row";
}

// The questionnaire after the last sniper mission takes the sniper point off the map, answered or
// declined, and the point does not come back.
TEST_F(MapMissionsTest, TheSniperPointGoesWithTheQuestionnaireForGood) {
  InstallBattleMapServices();
  GuiFeedBackSniper::Register();
  sys().userData.regionStoreDatas = {RegionStoreData(1, false, 11, 1, 1)};
  Start();
  const hm::Ref<hm::SceneObject> icon = map->goSniperIcon;
  ASSERT_TRUE(icon);
  GuiFeedBackSniper* dialog = GuiFeedBackSniper::Get();
  ASSERT_NE(dialog, nullptr);
  dialog->OnBtnNo();
  harness.Step();
  EXPECT_FALSE(map->goSniperIcon);
  EXPECT_FALSE(icon) << "the point is destroyed";
  map->Sniperhandler(false);
  EXPECT_FALSE(map->goSniperIcon) << "not placed again";
  BattleMapServices::Install(nullptr);
}

// ---- a point's own frames ----

class MapPointTest : public MapMissionsTest {
 protected:
  MapPointTest() {
    sys().userData.countBattleInit = 0;
    Start();
    const auto source = hm::Template::Load(ControlPointMap2D::kPath);
    point = source->Instantiate(harness.world())->GetComponent<ControlPointMap2D>();
  }
  // A shop point with a 90 s sale running on gun 9, which the player lacks.
  void ShopWithSale(ControlPointMap2D& shop) {
    ControlPointMap2D::Setup setup;
    setup.funcName = "Shop";
    shop.SetUp(setup);
    sys().userData.inventory.erase(9);
    sys().idGunSale(9);
    sys().userData.timeSaleEnd = HUtil::GetNumberOfSecondsFromMilestone() + 90;
  }
  void At(int hour, int minute, int second) {
    clock.Set(*hm::DateToTicks(2026, 12, 30, hour, minute, second) - hm::kTicksPerHour);
  }
  hm::ManualClock clock{hm::kUnixEpochTicks, hm::kTicksPerHour};
  hm::ScopedClock useClock{clock};
  ControlPointMap2D* point = nullptr;
};

TEST_F(MapPointTest, TheTrialCountdownShowsPlainNumbersAndEndsTheTrialAtMidnight) {
  BattleEntry::Get();
  ControlPointMap2D::Setup setup;
  setup.funcName = "Battle";
  setup.type = MissionType::Trial;
  point->SetUp(setup);
  sys().userData.MissionTrialId = 3;

  At(22, 58, 7);
  point->Update();
  EXPECT_EQ(point->text->text(), "1 : 1 : 52");
  EXPECT_TRUE(point->sceneObject()->activeSelf());

  At(23, 59, 59);
  point->Update();
  EXPECT_EQ(point->text->text(), "0 : 0 : 0");
  EXPECT_EQ(sys().userData.MissionTrialId, 0);
  EXPECT_FALSE(point->sceneObject()->activeSelf());
}

TEST_F(MapPointTest, TheShopPointCountsTheSaleDownInGreenAndEndsItInOrange) {
  ShopWithSale(*point);
  point->DetectNotificationShow();
  EXPECT_EQ(point->numR->text(), "Sale");

  point->Update();
  EXPECT_EQ(point->text->text(), HUtil::TimeToString(std::int64_t{90} * hm::kTicksPerSecond));
  EXPECT_EQ(hm::Color32::FromColor(point->text->color()), (hm::Color32{0, 205, 0, 255}));

  sys().userData.timeSaleEnd -= 91;
  point->Update();
  EXPECT_EQ(sys().idGunSale(), 0);
  EXPECT_EQ(point->text->text(), HUtil::GetString(7));
  EXPECT_EQ(hm::Color32::FromColor(point->text->color()), (hm::Color32{245, 179, 39, 255}));
  EXPECT_EQ(point->numR->text(), "") << "the sale's end reaches the badge through its event";
}

// Through the world's own frames: the shop point keeps its timer, a point with nothing to time
// leaves the frame loop, and only a copy of it gets frames again.
TEST_F(MapPointTest, OnlyTheTimedPointsKeepTheirFramesInTheWorld) {
  hm::test::LogCapture log;
  const auto setUp = [](ControlPointMap2D& p, const char* func) {
    ControlPointMap2D::Setup setup;
    setup.funcName = func;
    p.SetUp(setup);
  };
  const auto source = hm::Template::Load(ControlPointMap2D::kPath);
  auto* quest = source->Instantiate(harness.world())->GetComponent<ControlPointMap2D>();
  setUp(*point, "Shop");
  setUp(*quest, "Quest");
  sys().userData.inventory.erase(9);
  sys().idGunSale(9);
  sys().userData.timeSaleEnd = HUtil::GetNumberOfSecondsFromMilestone() + 90;
  harness.Step(2);
  EXPECT_EQ(point->text->text(), HUtil::TimeToString(std::int64_t{90} * hm::kTicksPerSecond));
  sys().userData.timeSaleEnd -= 91;
  harness.Step();
  EXPECT_EQ(point->text->text(), HUtil::GetString(7)) << "the sale's end shows on the next frame";
  EXPECT_EQ(log.Errors(), 0);

  auto* copy = harness.world().Instantiate(*quest->sceneObject())->GetComponent<ControlPointMap2D>();
  setUp(*quest, "Shop");
  EXPECT_TRUE(log.Contains("after its frames stopped")) << "a kind changed too late is reported";
  log.Clear();
  setUp(*copy, "Shop");
  sys().idGunSale(9);
  sys().userData.timeSaleEnd = HUtil::GetNumberOfSecondsFromMilestone() + 30;
  harness.Step(2);
  EXPECT_EQ(copy->text->text(), HUtil::TimeToString(std::int64_t{30} * hm::kTicksPerSecond)) << "a copy has its own frames";
  EXPECT_EQ(log.Errors(), 0);
}

// The ended badge keeps its text between frames; each change below shows on the frame it happens.
TEST_F(MapPointTest, TheEndedSaleBadgeFollowsTheTextTableAndTheLanguage) {
  ControlPointMap2D::Setup setup;
  setup.funcName = "Shop";
  point->SetUp(setup);
  sys().idGunSale(0);
  sys().userData.langUse = static_cast<std::int32_t>(Country_Use_Lang::US);
  using Texts = std::vector<Cells>;
  const auto texts = [](const char* english, const char* french) {
    return Texts{{{"id", "7"}, {"English", english}, {"French", french}}};
  };
  const auto table = UseTableText<ConfigResourceString>("configresourcestring",
                                                        hm::test::TableText<ResourceStringConfig>(texts("Ended", "Fini")));
  point->Update();
  EXPECT_EQ(point->text->text(), "Ended");

  sys().userData.langUse = static_cast<std::int32_t>(Country_Use_Lang::FR);
  point->Update();
  EXPECT_EQ(point->text->text(), "Fini") << "the language changed";

  table->LoadFromString(hm::test::TableText<ResourceStringConfig>(texts("Over", "Termine")));
  point->Update();
  EXPECT_EQ(point->text->text(), "Termine") << "the table was read again in place";

  UseTableText<ConfigResourceString>("configresourcestring", hm::test::TableText<ResourceStringConfig>(texts("Done", "Clos")));
  point->Update();
  EXPECT_EQ(point->text->text(), "Clos") << "another table took its place";

  UseTableText<ConfigResourceString>("configresourcestring", hm::test::TableText<ResourceStringConfig>({{{"id", "8"}}}));
  UseTableText<ConfigResourceString>("configresourcestring_cdn",
                                     hm::test::TableText<ResourceStringConfig>(texts("Downloaded", "Telecharge")));
  point->Update();
  EXPECT_EQ(point->text->text(), "Telecharge") << "the downloaded texts fill the row the table lacks";
}

// The ended sale stills the pulse every frame: the tween it holds by then, not one seen before.
TEST_F(MapPointTest, TheEndedSaleStillsWhicheverPulseTweenThePointHoldsNow) {
  ControlPointMap2D::Setup setup;
  setup.funcName = "Shop";
  point->SetUp(setup);
  sys().idGunSale(0);
  hm::SceneObject* pulse = point->tween1.Get();
  ASSERT_NE(pulse, nullptr);
  for (hm::ScaleTween* held : pulse->GetComponents<hm::ScaleTween>()) hm::DestroyImmediate(held);
  point->Update();

  auto* added = pulse->AddComponent<hm::ScaleTween>();
  point->Update();
  EXPECT_FALSE(added->enabled()) << "a tween that came after a frame that found none";

  hm::DestroyImmediate(added);
  auto* next = pulse->AddComponent<hm::ScaleTween>();
  point->Update();
  EXPECT_FALSE(next->enabled()) << "the tween that took a freed one's place";

  next->SetEnabled(true);
  point->Update();
  EXPECT_FALSE(next->enabled()) << "every frame, not once";
}

// The map steps its points' pulse (1 to 1.12 in 0.6 s of unscaled time, and back): each point on
// its own phase, as its tween ran, so a stilled or hidden point goes on from where it stood.
TEST_F(MapPointTest, TheMapStepsEachPointsPulseOnItsOwnPhase) {
  const auto source = hm::Template::Load(ControlPointMap2D::kPath);
  const auto place = [&] {
    return source->Instantiate(harness.world(), map->transform())->GetComponent<ControlPointMap2D>();
  };
  ControlPointMap2D* a = place();
  ControlPointMap2D* stilled = place();
  ControlPointMap2D* hidden = place();
  ControlPointMap2D* gone = place();
  const auto scale = [](const ControlPointMap2D* p) { return p->tween1->transform()->localScale().x; };
  const auto tween = [](const ControlPointMap2D* p) { return p->tween1->GetComponent<hm::ScaleTween>(); };
  const auto frames = [&](int n) { harness.Step(n, 0.03f); };
  frames(1);  // their first frame: each pulses, as the template's tween did
  for (const ControlPointMap2D* p : {a, stilled, hidden}) {
    ASSERT_TRUE(map->pointPulse().Follows(*tween(p)));
    EXPECT_FALSE(tween(p)->enabled()) << "no tween runs a clock of its own";
    EXPECT_NEAR(scale(p), 1.006f, 1e-4f);
  }
  hm::Time::SetTimeScale(0.0f);  // a paused game: the pulse runs on unscaled time
  frames(9);
  hm::Time::SetTimeScale(1.0f);
  EXPECT_NEAR(scale(a), 1.06f, 1e-4f) << "half-way at 0.3 s";
  EXPECT_FLOAT_EQ(scale(stilled), scale(a));

  stilled->Pulse(false);
  hidden->sceneObject()->SetActive(false);
  hm::DestroyImmediate(gone->sceneObject());
  frames(15);  // 0.75 s: past the turn at 0.6 s
  EXPECT_NEAR(scale(a), 1.09f, 1e-4f) << "on its way back";
  EXPECT_NEAR(scale(stilled), 1.06f, 1e-4f) << "a stilled point keeps its size";
  EXPECT_NEAR(scale(hidden), 1.06f, 1e-4f);

  stilled->Pulse(true);
  hidden->sceneObject()->SetActive(true);
  frames(1);
  EXPECT_NEAR(scale(stilled), 1.066f, 1e-4f) << "on from where it stopped";
  EXPECT_NEAR(scale(hidden), 1.066f, 1e-4f);
  EXPECT_NEAR(scale(a), 1.084f, 1e-4f);
}

// The shop point's pulse stops on the frame its sale ends: the map steps the points after their own
// updates, as their tweens ran after them.
TEST_F(MapPointTest, TheShopPointsPulseStopsOnTheFrameItsSaleEnds) {
  auto* shop = hm::Template::Load(ControlPointMap2D::kPath)
                   ->Instantiate(harness.world(), map->transform())
                   ->GetComponent<ControlPointMap2D>();
  ShopWithSale(*shop);
  shop->Pulse(true);
  harness.Step(3, 0.03f);
  const float running = shop->tween1->transform()->localScale().x;
  EXPECT_NEAR(running, 1.018f, 1e-4f) << "three steps from its first frame";
  sys().userData.timeSaleEnd -= 91;
  harness.Step(1, 0.03f);
  EXPECT_FLOAT_EQ(shop->tween1->transform()->localScale().x, running);
}

TEST_F(MapPointTest, BadgesByTheHandlerThePointNames) {
  struct Case {
    const char* func;
    MissionType type;
    int level;
    bool firstTime;
    const char* badge;
  };
  const Case cases[] = {
      {"Battle", MissionType::Endless, 6, true, "New"},   {"Battle", MissionType::Endless, 5, true, ""},
      {"Battle", MissionType::Endless, 9, false, ""},     {"Challenge", MissionType::Challenge, 5, true, "New"},
      {"Challenge", MissionType::Challenge, 4, true, ""}, {"Payment", MissionType::Normal, 9, true, ""},
  };
  for (const Case& c : cases) {
    sys().userData.level = c.level;
    sys().userData.FirstTimeEndlessMission = c.firstTime;
    sys().userData.FirstTimeChallengeMission = c.firstTime;
    ControlPointMap2D::Setup setup;
    setup.funcName = c.func;
    setup.type = c.type;
    point->numR->SetText("old");
    point->SetUp(setup);
    EXPECT_EQ(point->numR->text(), c.badge) << c.func << " level " << c.level;
  }
  // Quests: "New" while the daily quests are new from their level, whatever the counts.
  sys().userData.level = 9;
  sys().userData.dailyQuestNewFeature = true;
  sys().userData.questMissionData.emplace();
  (*sys().userData.questMissionData)[1] = QuestData{1, 0, 5, 5, 2};
  ControlPointMap2D::Setup quest;
  quest.funcName = "Quest";
  point->SetUp(quest);
  EXPECT_EQ(point->numR->text(), "New");
  sys().userData.dailyQuestNewFeature = false;
  sys().QuestComplete.Invoke();
  EXPECT_EQ(point->numR->text(), "1") << "a main quest to hand in";
}

}  // namespace
}  // namespace VIrizuzu::test
