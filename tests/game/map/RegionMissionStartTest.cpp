// The region map's start road: the checks that stop it (network, PvP, energy, requirements, the
// intros), the gun model it needs, the start's records, the energy spent once, the delayed closes;
// the energy top-up box's prices and refills; the region side of the battle entry's questions; the
// warning's door to the part-upgrade panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/MetaTables.h"
#include "game/map/SpecOpsIntro.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "game/shell/screens/ManualScale.h"
#include "game/online/BundleUtil.h"
#include "game/profile/wallet/ActionPoint.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/store/SellingAPBox.h"
#include "game/shop/ControlItemUpgrade.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/shop/ShopStartup.h"
#include "support/LogCapture.h"
#include "tests/game/map/RegionMapFixture.h"

namespace VIrizuzu::test {
namespace {

// The answers the start road asks of neighbours not in the build, recorded.
class StartNeighbours : public RegionMapNeighbours {
 public:
  bool DeviceOnline() const override { return network; }
  bool NpcTutorialPlays() const override { return tutorial; }
  // Recorded under a short name and answered with true, meaning that the intro was shown; the
  // start road then stops and leaves the rest to it.
  bool ShowDailyMissionIntro(std::int32_t) override {
    asked.push_back("daily");
    return true;
  }
  void MatchingPlayer() override { asked.push_back("matching"); }
  bool network = true;
  bool tutorial = false;
  // Kept in the order of the calls; the case table reads the first entry.
  std::vector<std::string> asked;
};

// One pool, kind 0, with a maximum of 10 and a price of 0.5 gold per point, so refilling from 2 to
// 10 costs 8 x 0.5 = 4.
constexpr const char* kAPText = "id\ttype\tmaxAP\trechargeTime\trechargeGold\trechargeGoldFake\trechargeVideoAds\n"
                                "1\t0\t10\t300\t0.5\t1\t5\n";

// Everything is public, and Store and sys are lifted out of the base, because the case table's
// lambdas reach the fixture through a plain RegionStartTest reference, where protected members
// could not be used.
class RegionStartTest : public RegionMapTest {
 public:
  using RegionMapTest::Store;
  using RegionMapTest::sys;
  // Leaves a state in which a main mission starts: network up, no tutorial, both guns equipped
  // with their models cached, and a full pool. A test then spoils the one condition it is about.
  // The cache is cleared before it is filled, so entries from elsewhere play no part.
  RegionStartTest() {
    RegionMapNeighbours::Install(&neighbours);
    UseTableText<ConfigAP>("configap", kAPText);
    sys().userData.equipedItems[0] = 1;
    sys().userData.equipedItems[1] = 20;
    sys().userData.equipedPVPItems[0] = 1;
    sys().userData.equipedPVPItems[1] = 20;
    SetEnergy(10, 10);
    BundleUtil::gunAnimDataCache.clear();
    CacheGuns();
    box = gui->dMessageBox();
  }
  // The cache is static and outlives the fixture, so the test guns are taken out again.
  ~RegionStartTest() override { BundleUtil::gunAnimDataCache.clear(); }

  // The test guns' models, as if loaded.
  void CacheGuns() {
    // The subscript inserts an entry under the gun's animation name, and that entry is what makes
    // the model count as loaded.
    for (int gun : {1, 20}) BundleUtil::gunAnimDataCache[ConfigManager::instance().configItem()->GetConfigByID(gun)->animName];
  }
  // Replaces the whole list with a single main pool; `cur` may be above `max`, which the top-up
  // test uses.
  void SetEnergy(int cur, int max) { sys().userData.AP = {ActionPoint::Make(0, cur, max, 300)}; }
  int Energy() { return sys().GetCurAP(ActionPointType::MAIN); }
  // A start shows in two places, the next game state and the mission type. Reset puts both back,
  // so that a second start in the same test can be seen.
  bool Started() {
    return sys().gameNextState == GameState::GAME_STATE_LOADING_SENCE && sys().missiontype == MissionType::RegionMission;
  }
  // Writes the map's selection for region 1 directly, with no redraw and without the refusal that
  // ChangeMissionType has for kinds not open yet.
  void Select(RegionMap& map, M kind, int mission) {
    map.curMissionType[1] = kind;
    map.curMissionId[1][kind] = mission;
  }
  bool TopUpOpen() {
    // The search includes inactive objects, so a hidden box is found as well and activeSelf
    // decides; no box at all counts as closed.
    SellingAPBox* topUp = harness.world().FindObjectOfType<SellingAPBox>(true);
    return topUp && topUp->sceneObject()->activeSelf();
  }
  void Reset() {
    sys().gameNextState = sys()._gamecurstate = GameState::GAME_STATE_MAP;
    sys().missiontype = MissionType::Normal;
  }

  StartNeighbours neighbours;
  HMessageBox* box = nullptr;
};

// A row changes the one or two conditions it names and all others stay good, so the outcome can be
// put down to that change. The checks after the tap cover every way out, which also shows that a
// stopped start raises just the one thing expected.
TEST_F(RegionStartTest, EachFailingCheckEndsTheRoadAndTheOthersStart) {
  struct Case {
    const char* name;
    // Runs after the shared preparation and just before the tap, so it can override both the
    // selection and the counters.
    std::function<void(RegionStartTest&, RegionMap&)> setUp;
    bool started;
    std::string asked;  // the intro or matching asked for, "" for none
    bool noInternetBox, topUp, warning;
  };
  // Mission 1 costs 1 % 5 + 3 = 4, which is why 3 points are short and exactly 4 start. With the
  // special counter at 2, mission 2 is the newest and gets its intro, while mission 1 is below the
  // counter and starts straight away.
  const std::vector<Case> cases = {
      {"offline outside the tutorials", [](auto& t, auto&) { t.neighbours.network = false; }, false, "", true, false, false},
      {"offline in a tutorial", [](auto& t, auto&) { t.neighbours.network = false; t.neighbours.tutorial = true; },
       true, "", false, false, false},
      {"PvP goes to the matching", [](auto& t, auto& m) { t.Select(m, M::PvP, 1); }, false, "matching", false, false, false},
      {"energy short", [](auto& t, auto&) { t.SetEnergy(3, 10); }, false, "", false, true, false},
      {"energy exact", [](auto& t, auto&) { t.SetEnergy(4, 10); }, true, "", false, false, false},
      {"newest special", [](auto& t, auto& m) { t.Store().curmainmisson = 30; t.Store().curspecialmission = 2;
                                                 t.Select(m, M::Special, 2); }, false, "spec ops 2", false, false, false},
      {"older special", [](auto& t, auto& m) { t.Store().curmainmisson = 30; t.Store().curspecialmission = 2;
                                                t.Select(m, M::Special, 1); }, true, "", false, false, false},
      {"trial", [](auto& t, auto& m) { t.sys().userData.MissionTrialId = 1; t.Select(m, M::Trial, 1); }, false, "daily",
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning a fresh value clears the record and both flags in place; the installed address
    // remains the same object.
    neighbours = {};
    RegionMapNeighbours::Install(&neighbours);
    SetEnergy(10, 10);
    Store().curmainmisson = 1;
    Store().curspecialmission = 1;
    Reset();
    RegionMap& map = Open();
    Select(map, M::Main, 1);
    // Boxes left open by the row before are closed, or they would be counted for this one.
    if (SellingAPBox* topUp = SellingAPBox::instance()) topUp->Hide();
    box->Hide();
    c.setUp(*this, map);
    // Read after setUp, since the energy rows change the pool there.
    const int before = Energy();
    map.OnClickStart();
    EXPECT_EQ(Started(), c.started);
    // A start costs exactly the selected mission's energy, and a stopped one costs nothing,
    // whichever check stopped it.
    EXPECT_EQ(Energy(), c.started ? before - sys().regionManager().curRegion.GetMissionEnergy(
                                                 map.GetCurMissionId(), map.GetCurMissionType())
                                  : before);
    std::string asked = neighbours.asked.empty() ? "" : neighbours.asked.front();
    // The special intro is a screen of its own and not a recorded call, so it is looked for in the
    // world and turned into the same kind of text. It is hidden again so the next row does not
    // find it.
    if (SpecOpsIntro* intro = harness.world().FindObjectOfType<SpecOpsIntro>(true); intro && intro->sceneObject()->activeSelf()) {
      asked = "spec ops " + std::to_string(intro->curspecopsmission);
      intro->Hide();
    }
    EXPECT_EQ(asked, c.asked);
    // The title is compared as well, because the same message box serves other notices.
    EXPECT_EQ(box->isMessageBoxShowing && box->txtTitle->text() == "NO INTERNET!", c.noInternetBox);
    EXPECT_EQ(TopUpOpen(), c.topUp);
    EXPECT_EQ(map.requireWarning().active, c.warning);
  }
}

TEST_F(RegionStartTest, AWarningRequirementOpensTheWarningWhoseStartStartsAnyway) {
  // A required power of 5000 is out of reach for the test gun, and no part is served that would
  // raise it.
  UseTableText<ConfigRegionMission>(kRegionMissionKey, RegionMissionText({{"M1", {"none", "0|5000", "none", "0:10"}}}));
  Rebind(sys());
  RegionMap& map = Open();
  Select(map, M::Main, 1);
  map.OnClickStart();
  BattleRequireWarning& warning = map.requireWarning();
  EXPECT_TRUE(warning.active);
  EXPECT_FALSE(Started());
  // While the warning is up the battle entry still answers with the mission it is about.
  EXPECT_EQ(EntryRegionServices::Current().SelectedMissionId(), 1);
  // The screen's own warning shows its one group and a cell per unmet requirement.
  ASSERT_NE(warning.sceneObject(), nullptr);
  EXPECT_TRUE(warning.sceneObject()->activeInHierarchy());
  hm::Transform* content = warning.transform()->Find("Content");
  ASSERT_NE(content, nullptr);
  std::vector<std::string> groups;
  for (hm::Transform* child : content->children()) {
    const hm::SceneObject* o = child->sceneObject();
    // rfind from position 0 tests for a prefix, so this collects the visible children whose names
    // begin with "group".
    if (o->activeSelf() && o->name().rfind("group", 0) == 0) groups.push_back(o->name());
  }
  EXPECT_EQ(groups, std::vector<std::string>{"groupWarningPower"});
  std::vector<const BattleRequireItem*> cells;
  for (hm::Transform* child : warning.gridRequire->transform()->children()) {
    // Inactive cells are passed over; only requirements that are shown count.
    if (child->sceneObject()->activeSelf()) cells.push_back(child->sceneObject()->GetComponent<BattleRequireItem>());
  }
  ASSERT_EQ(cells.size(), 1u);
  ASSERT_NE(cells[0], nullptr);
  EXPECT_EQ(cells[0]->iconSprite->spriteName(), "icon_damage");
  EXPECT_EQ(cells[0]->valueLabel->text(), "5000");
  // Its start button enters anyway.
  hm::Transform* start = content->Find("groupWarningPower/btnStart");
  ASSERT_NE(start, nullptr);
  // The tap is sent to the button itself, so its wiring to the start is tested along with the
  // start.
  hm::SendMessage(start->sceneObject(), "OnClick");
  EXPECT_TRUE(Started());
  // Mission 1 costs 4 of the 10 points, and the start by way of the warning spends them once.
  EXPECT_EQ(Energy(), 6);
}

// A power short of the mission's that an upgrade can reach: the warning's UPGRADE opens the shop's
// part panel on the part that helps, marked, with the mission's icon beside the stats moved in.
TEST_F(RegionStartTest, TheWarningsUpgradeOpensThePartPanelForTheMission) {
  hm::RegisterRenderModule();
  hm::RegisterAnimationModule();  // the shop screen's spline paths
  // A power of 10 is low enough for an upgrade to reach, unlike the 5000 of the test before, and
  // so leads to a different group of the warning.
  UseTableText<ConfigRegionMission>(kRegionMissionKey, RegionMissionText({{"M1", {"none", "0|10", "none", "0:10"}}}));
  // The only part served is a muzzle that adds damage, so there is one possible recommendation.
  ServeParts({PartRow(1, GunPartType::Muzzle, 1, {{"damage", "20"}, {"gold", "5"}})});
  Rebind(sys());
  sys().InventoryUpdate(1, 0);
  StartShop(sys());
  RegionMap& map = Open();
  Select(map, M::Main, 1);
  map.OnClickStart();
  BattleRequireWarning& warning = map.requireWarning();
  ASSERT_TRUE(warning.active);
  // The group decides which buttons the warning offers; the upgrade button looked up next sits
  // under this one.
  ASSERT_EQ(warning.shownGroup, BattleRequireWarning::Group::WarningPower_CanUpgrade);
  hm::Transform* button = warning.transform()->Find("Content/groupWarningPower_CanUpgrade/btnUpgrade");
  ASSERT_NE(button, nullptr);
  hm::SendMessage(button->sceneObject(), "OnClick");
  EXPECT_FALSE(Started());
  // Looks up the shop that the tap should have brought up, and does not make one itself.
  ControlShop* shop = ExistingShop();
  ASSERT_NE(shop, nullptr);
  ControlItemUpgrade& panel = *shop->ctrItemUpgrade;
  ASSERT_TRUE(panel.sceneObject()->activeInHierarchy());
  EXPECT_EQ(panel.curRequirements.size(), 1u);
  EXPECT_EQ(panel.recPartType, GunPartType::Muzzle);
  EXPECT_EQ(panel.curPartType, GunPartType::Muzzle) << "the part that helps is the one shown";
  // The muzzle stands first in the panel's parts, so its object is the one that must carry the
  // mark and the highlight.
  hm::SceneObject* muzzle = panel.parts[0].Get();
  ASSERT_NE(muzzle, nullptr);
  EXPECT_EQ(panel.highLight->transform()->position(), muzzle->transform()->position());
  hm::Transform* mark = muzzle->transform()->Find("Warning");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->sceneObject()->activeSelf());
  EXPECT_EQ(mark->Find("Text")->sceneObject()->GetComponent<hm::UILabel>()->text(), "Recommended");
  ASSERT_NE(panel.missionIcon.Get(), nullptr);
  EXPECT_TRUE(panel.missionIcon->sceneObject()->activeInHierarchy());
  EXPECT_EQ(panel.missionIcon->spriteName(), "IconMainOff") << "the main mission's icon, greyed";
  // The stats stand at x 55 without a mission and move to 0 while its icon is shown; closing the
  // panel moves them back.
  EXPECT_EQ(panel.statInfo->transform()->localPosition(), (hm::Vector3{0, 0, 0}));
  // The damage widget marks the mission's figure as not yet reached.
  ControlWeaponStats& damage = *panel.statDamage;
  // Both widgets are read below, so the test stops here if either is absent.
  ASSERT_TRUE(damage.RequiredStatus && damage.RequiredNumber);
  EXPECT_TRUE(damage.RequiredStatus->sceneObject()->activeSelf());
  EXPECT_EQ(damage.RequiredStatus->spriteName(), "recommendStatus_Warning");
  EXPECT_EQ(damage.RequiredNumber->text(), "10");

  // Closing it forgets the mission: no icon, the stats back in their place, no marks.
  shop->CloseUpgradePart();
  EXPECT_FALSE(panel.missionIcon->sceneObject()->activeSelf());
  EXPECT_EQ(panel.statInfo->transform()->localPosition(), (hm::Vector3{55, 0, 0}));
  EXPECT_TRUE(panel.curRequirements.empty());
  EXPECT_FALSE(damage.RequiredStatus->sceneObject()->activeSelf());
  // The shop was started by this test alone and is stopped before the fixture goes.
  StopShop(&sys());
}

// A story tap that selects another mission while the warning is open closes it, so its Start
// cannot launch the new selection; refreshing the warned mission keeps it.
TEST_F(RegionStartTest, TheWarningClosesWhenAnotherMissionIsSelected) {
  // Both missions ask for the same unreachable power, so the warning cannot close merely because
  // the second one is met.
  UseTableText<ConfigRegionMission>(kRegionMissionKey, RegionMissionText({{"M1", {"none", "0|5000", "none", "0:10"}},
                                                                          {"M2", {"none", "0|5000", "none", "0:10"}}}));
  Rebind(sys());
  RegionMap& map = Open();
  Select(map, M::Main, 1);
  map.OnClickStart();
  BattleRequireWarning& warning = map.requireWarning();
  ASSERT_TRUE(warning.active);
  map.ChangeMissionId(1, true);
  EXPECT_TRUE(warning.active) << "the same mission's refresh";
  map.ChangeMissionId(2, false);
  // Both the flag and the screen object are checked, as one could be switched off without the
  // other.
  EXPECT_FALSE(warning.active);
  EXPECT_FALSE(warning.sceneObject()->activeInHierarchy());
  EXPECT_FALSE(Started());
}

TEST_F(RegionStartTest, AGunThatCannotBeLoadedOrARefusedSpendStartsNothing) {
  RegionMap& map = Open();
  Select(map, M::Main, 1);
  // Takes the models away again, so that the start has to ask for a download it cannot get.
  BundleUtil::gunAnimDataCache.clear();
  hm::test::LogCapture log;
  // Called directly, as the warning's start does, and so past the checks of the map's start
  // button.
  map.StartMissionOk(true);
  EXPECT_TRUE(log.Contains("OnDownloadEndlessClick"));
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_FALSE(Started());
  // The model is looked for before any energy is spent, so a failed load costs nothing.
  EXPECT_EQ(Energy(), 10);

  // The warning's start comes past the button's energy check: a short pool still starts nothing.
  CacheGuns();
  SetEnergy(2, 10);
  map.StartMissionOk(true);
  EXPECT_FALSE(Started());
  // A refused spend takes nothing at all: the 2 points stay, and the top-up box opens instead.
  EXPECT_EQ(Energy(), 2);
  EXPECT_TRUE(TopUpOpen());

  // A mission number without a row cannot start.
  SetEnergy(10, 10);
  // Models and energy are good again, so only the absent row can stop mission 99.
  Select(map, M::Main, 99);
  map.OnClickStart();
  EXPECT_FALSE(Started());
  EXPECT_TRUE(log.Contains("has no row"));
}

TEST_F(RegionStartTest, AStartRecordsTheMissionSpendsOnceAndClosesTheMapAfterTwoSeconds) {
  RegionMap& map = Open();
  // One past the mission selected below, which makes mission 5 a won one and its start a replay.
  Store().curmainmisson = 6;
  Select(map, M::Main, 5);
  // Set beforehand, so that the start can be seen to clear it.
  sys().isHoldPauseButton = true;
  map.OnClickStart();
  RegionManager& regions = sys().regionManager();
  EXPECT_TRUE(Started());
  // Mission 5 costs 5 % 5 + 3 = 3, which leaves 7.
  EXPECT_EQ(Energy(), 10 - (5 % 5 + 3));
  EXPECT_EQ(sys().curRegionBattleId, 5);
  EXPECT_EQ(regions.last_battle_id, 5);
  EXPECT_EQ(regions.last_battle_type, M::Main);
  EXPECT_TRUE(regions.is_mission_replayed) << "mission 5 was won before";
  EXPECT_TRUE(sys().userData.isPlayedMainMission5);
  EXPECT_FALSE(sys().userData.isPlayedSpecOps1);
  EXPECT_FALSE(sys().isHoldPauseButton);
  // The map is still up after 60 steps and gone after 130, so the close falls in between; checking
  // at both points tells a delayed close from an immediate one and from none.
  harness.Step(60);
  EXPECT_TRUE(RegionMapShown());
  harness.Step(70);
  EXPECT_FALSE(RegionMapShown()) << "closed after 2 s";

  regions.StartMission(2001, M::PvP);
  // Region missions and online battles share this field, and the PvP number goes into it
  // unchanged.
  EXPECT_EQ(sys().curRegionBattleId, 2001) << "an online battle is its own battle id";
  EXPECT_TRUE(RegionMap::needToOpenPvP);
  EXPECT_TRUE(sys().userData.isPlayedMainMission5) << "never cleared";
}

TEST_F(RegionStartTest, TheBotTapsTheRealStartButton) {
  Open();
  Store().curmainmisson = 2;
  hm::test::LogCapture log;
  EXPECT_EQ(AutoPlay::StartRegionMission(sys()), "");
  EXPECT_TRUE(log.Contains("autoplay: main mission 2 of region 1 selected, start tapped"));
  // The first line comes from the bot and this one from the region map, so the start went through
  // the map's own road.
  EXPECT_TRUE(log.Contains("region: main mission 2 of region 1 starts"));
  EXPECT_TRUE(Started());
  // Mission 2 costs 2 % 5 + 3 = 5. Half the pool is left, so it was paid for once.
  EXPECT_EQ(Energy(), 10 - (2 % 5 + 3));
}

// ---- special-operations intro ----

class SpecOpsTest : public RegionStartTest {
 public:
  // The three flags are static and survive from one test to the next; a stale one would play a
  // finish nobody earned. The main counter of 30 is where special missions open.
  SpecOpsTest() {
    SpecOpsIntro::hasIntroSpecOps = SpecOpsIntro::willShowSpecOpsFinish = SpecOpsIntro::willNextRegion = false;
    Store().curmainmisson = 30;
  }
  ~SpecOpsTest() override { SpecOpsIntro::hasIntroSpecOps = SpecOpsIntro::willShowSpecOpsFinish = false; }
  SpecOpsIntro& Intro() { return *SpecOpsIntro::instance(); }
  bool Up() { return Intro().sceneObject()->activeSelf(); }
  float StripX() { return Intro().listspecops->transform()->localPosition().x; }
  // Plays the intro of special mission `mission` up to its shown next button.
  RegionMap& Introduce(int mission) {
    // The counter equals the mission selected, which makes it the newest; a mission below the
    // counter would start without an intro.
    Store().curspecialmission = mission;
    RegionMap& map = Open();
    Select(map, M::Special, mission);
    map.OnClickStart();
    harness.Step(300);
    return map;
  }
  // The won mission as the result screen reports it.
  void Win(int mission) {
    // Puts kind and number in place as a battle would leave them. FinishCurMission then moves the
    // chain and decides whether a finish is due.
    Region& region = sys().regionManager().curRegion;
    region.curMissionType = M::Special;
    region.curMissionId = mission;
    region.FinishCurMission();
  }
};

TEST_F(SpecOpsTest, TheStripScrollsToTheNewestMissionWhoseNextButtonStartsIt) {
  struct Case { int mission; float from, to, delay, duration; };
  // The strip's end lies 310 further left per mission: 75 for the first, and 75 - 2 x 310 = -545
  // for the third.
  for (const Case& c : {Case{1, -620, 75, 0.4f, 3.25f}, Case{3, -310, -545, 0.5f, 0.65f}}) {
    SCOPED_TRACE(c.mission);
    Reset();
    SetEnergy(10, 10);
    Store().curspecialmission = c.mission;
    RegionMap& map = Open();
    Select(map, M::Special, c.mission);
    map.OnClickStart();
    EXPECT_FALSE(Started());
    EXPECT_FALSE(RegionMapShown()) << "the panel covers the region map";
    ASSERT_TRUE(Up());
    EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_SPECOPS_INTRO);
    // Read before any step: the ends, delay and duration are set when the intro opens.
    const hm::PositionTween& strip = *Intro().tweenlistspecs;
    EXPECT_FLOAT_EQ(strip.from.x, c.from);
    EXPECT_FLOAT_EQ(strip.to.x, c.to);
    EXPECT_FLOAT_EQ(strip.delay, c.delay);
    EXPECT_FLOAT_EQ(strip.duration, c.duration);
    // The next button stays hidden until the strip has arrived, so the mission cannot be started
    // halfway through.
    EXPECT_FALSE(Intro().btnnext->activeSelf());
    harness.Step(300);
    EXPECT_FLOAT_EQ(StripX(), c.to);
    EXPECT_TRUE(Intro().specOpsDetail->sceneObject()->activeSelf());
    EXPECT_TRUE(Intro().btnnext->activeSelf());
    EXPECT_EQ(Intro().lbSpecOpsDetailMissionId->text(), c.mission == 1 ? "Operation Lantern" : "Operation Ember");
    // Missions before the presented one are ticked. For mission 3 these are indices 0 and 1; for
    // mission 1 there are none.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Intro().goChecks[i]->activeSelf(), i + 1 < c.mission) << i;
    EXPECT_TRUE(SpecOpsIntro::hasIntroSpecOps);
    // Closed only after the first round; the second intro stays open for the button below.
    if (c.mission == 1) Intro().Hide();
  }
  // The next button starts the mission presented last.
  hm::SendMessage(Intro().btnnext.Get(), "OnClick");
  EXPECT_FALSE(Up());
  EXPECT_TRUE(Started());
  EXPECT_EQ(sys().regionManager().curRegion.curMissionId, 3);
}

TEST_F(SpecOpsTest, AWonIntroducedMissionIsStampedAndTheNextCardShown) {
  Introduce(3);
  Intro().StartSpecOps();
  harness.Step(200);  // the battle's delayed closes
  Win(3);
  EXPECT_TRUE(SpecOpsIntro::willShowSpecOpsFinish);
  Reset();
  OpenRegionMap();
  ASSERT_TRUE(Up()) << "the region map's next showing plays the finish";
  EXPECT_EQ(Intro().state, SpecOpsIntroState::Finish);
  // Playing the finish uses up the introduction, so a later win without an intro does not bring it
  // back.
  EXPECT_FALSE(SpecOpsIntro::hasIntroSpecOps);
  EXPECT_TRUE(Intro().goSpecOpsDone->activeSelf());
  harness.Step(400);
  EXPECT_FLOAT_EQ(Intro().goSpecOpsDone->transform()->localScale().x, 1.0f);
  EXPECT_EQ(Intro().lbSpecOpsDetailMissionId->text(), "Operation Static");
  EXPECT_EQ(Intro().lbSpecOpsInfo->text(), "Retake the hilltop radio mast and call in the evacuation.");
  // Three ticks now, the mission just won included, where its intro had shown two.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Intro().goChecks[i]->activeSelf(), i < 3) << i;
  // One card further than mission 3's place at -545, which is -855.
  EXPECT_FLOAT_EQ(StripX(), -545.0f - 310.0f);
  EXPECT_TRUE(Intro().btnnext->activeSelf());
  Intro().StartSpecOps();
  EXPECT_FALSE(Up());
  EXPECT_FALSE(Started()) << "the finish's button only closes the panel";
}

TEST_F(SpecOpsTest, TheFifthWonMissionEndsInTheDialogAndAMissionWonWithoutIntroShowsNothing) {
  Introduce(5);
  Intro().StartSpecOps();
  harness.Step(200);
  Win(5);
  Reset();
  OpenRegionMap();
  harness.Step(400);
  // There are five cards, so after the fifth no next one can be shown and the sequence ends in the
  // dialog.
  EXPECT_EQ(Intro().state, SpecOpsIntroState::Dialog);
  EXPECT_TRUE(Intro().Dialog->activeSelf());
  EXPECT_EQ(Intro().textdialog->text(), SpecOpsIntro::kTextAllDone) << "region 1 is the last region";
  Intro().StartSpecOps();
  EXPECT_FALSE(Up());

  // Won without an intro: no finish on the next showing.
  Intro().Hide();
  Store().curspecialmission = 2;
  // The earlier finish cleared hasIntroSpecOps and no intro has run since, so this win must not
  // ask for a finish.
  Win(2);
  EXPECT_FALSE(SpecOpsIntro::willShowSpecOpsFinish);
  OpenRegionMap();
  EXPECT_FALSE(Up());
}

// In the finish state the button only closes the panel. A state left over from an earlier sequence
// must therefore not keep this call from starting the mission when there are no cards to show.
TEST_F(SpecOpsTest, WithoutTheCardsAtlasTheMissionStartsEvenAfterAnEarlierFinish) {
  Open();
  Intro().state = SpecOpsIntroState::Finish;  // left by an earlier sequence
  hm::test::LogCapture log;
  Intro().ShowIntroSpecOps(2, 1);             // no cards for region 2
  EXPECT_TRUE(log.Contains("no card atlas RegionBGs/SpecOpsRegion2"));
  EXPECT_FALSE(Up());
  EXPECT_TRUE(Started());
}

TEST_F(SpecOpsTest, OnANarrowScreenTheDialogSitsLowerAndSmaller) {
  gui->manualScale = harness.Create("Scale")->AddComponent<ManualScale>();
  gui->manualScale->isScale = true;
  // Activating the panel applies the layout, so the scale setting has to be in place first.
  Intro().sceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(Intro().soi_Dialog->localPosition().y, -45.0f);
  EXPECT_FLOAT_EQ(Intro().soi_Dialog->localScale().x, 0.85f);
}

TEST(SellingAPBoxPrice, RoundsUpAndAFullOrOverfullPoolCostsNothing) {
  // Price times missing points, rounded up: 1.5 x 5 = 7.5 costs 8, and 0.1 x 3 = 0.3 still costs
  // 1. Zero or fewer missing points cost 0, so an overfull pool never gives a negative price.
  for (const auto& [perPoint, missing, price] :
       {std::tuple{1.5f, 5, 8}, std::tuple{0.5f, 8, 4}, std::tuple{0.5f, 0, 0}, std::tuple{0.5f, -3, 0},
        std::tuple{0.1f, 3, 1}}) {
    EXPECT_EQ(SellingAPBox::FullFillPrice(perPoint, missing), price) << perPoint << " x " << missing;
  }
}

TEST_F(RegionStartTest, TheTopUpBoxRefillsForGoldOrAsksForMoreAndSellsOnlyTheMainEnergy) {
  SellingAPBox* topUp = SellingAPBox::instance();
  ASSERT_NE(topUp, nullptr);
  SetEnergy(2, 10);
  // One short of the price: 8 missing points at 0.5 are 4 gold.
  sys().userData.payMoney = 3;
  topUp->Open(SellingAPType::OFFLINE);
  EXPECT_EQ(topUp->reqGolds, 4);
  EXPECT_EQ(topUp->goldRefillNumAP->text(), "+ 8");
  topUp->OnRefillByGoldClick();
  // The shortfall is found before anything changes hands, so neither gold nor energy moves.
  EXPECT_EQ(sys().payMoney(), 3);
  EXPECT_EQ(Energy(), 2);
  EXPECT_TRUE(topUp->sceneObject()->activeSelf()) << "stays behind the shortfall dialog";

  sys().userData.payMoney = 100;
  topUp->OnRefillByGoldClick();
  // The 4 gold are taken once and the pool goes straight to its maximum.
  EXPECT_EQ(sys().payMoney(), 96);
  EXPECT_EQ(Energy(), 10);
  EXPECT_FALSE(topUp->sceneObject()->activeSelf());
  // Hiding also moves the box far off the screen, besides switching it off.
  EXPECT_EQ(topUp->transform()->localPosition().y, 9999);

  SetEnergy(14, 10);  // over its maximum: nothing to buy, never a gain
  topUp->Open(SellingAPType::OFFLINE);
  // 10 - 14 is -4 missing points, which the price rule turns into 0.
  EXPECT_EQ(topUp->reqGolds, 0);
  topUp->OnRefillByGoldClick();
  EXPECT_EQ(sys().payMoney(), 96);

  // The main pool is emptied, so a box that wrongly looked at it would ask for 5 gold here.
  SetEnergy(0, 10);
  topUp->Open(SellingAPType::WORLDOPS);
  EXPECT_EQ(topUp->reqGolds, 0);
  EXPECT_EQ(topUp->iconEnergyPanelBuy->spriteName(), "energyWO");
  EXPECT_FALSE(topUp->btnAds->enabled()) << "its video would grant nothing";
  // Tapped all the same, to show that the refill for this kind takes no gold and leaves the main
  // pool alone.
  topUp->OnRefillByGoldClick();
  EXPECT_EQ(sys().payMoney(), 96);
  EXPECT_EQ(Energy(), 0);

  // Without a network no video can be offered, so the tap ends in a notice and the box closes.
  sys().isNetworkAvailable_private = false;
  topUp->Open(SellingAPType::OFFLINE);
  topUp->OnIncreaseAPByVideoAdsClick();
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_EQ(box->txtTitle->text(), "NOTICE") << "the box shows titles in capitals";
  EXPECT_FALSE(topUp->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace VIrizuzu::test
