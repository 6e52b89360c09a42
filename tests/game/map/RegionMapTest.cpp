// The region map drawn from its template: the first showing and the sub-map state it gives back,
// the open, locked and coming-soon pages with their pictures, the icons by progress and unlock bits,
// the slide between regions, the activation skip, the map icons' progress, marks, trial countdown
// and season texts, the region side's seams and the bot's region mission.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/net/Reachability.h"
#include "engine/render/Texture.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/map/MapIcon.h"
#include "game/online/BundleUtil.h"
#include "game/profile/wallet/ActionPoint.h"
#include "game/map/MapStartup.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/map/RegionSeams.h"
#include "game/map/UnlockItemUI.h"
#include "game/map/UnlockManager.h"
#include "game/startup/ShellComponents.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/shell/screens/BackKey.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenNeighboursLayer.h"
#include "game/startup/Wiring.h"
#include "game/tutorial/INode.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/map/RegionMapFixture.h"

namespace VIrizuzu::test {
namespace {



TEST_F(RegionMapTest, TheFirstShowingOpensTheRegionToPlayAndHidingGivesTheSubStateBack) {
  // A state other than REGION is set first, so that the one given back on hiding can be told apart
  // from the map's own.
  sys().SetSubMapState(SubMapState::MAP_STATE_SHOP);
  unlocks->UnlockAll();  // the features a skipped tutorial opens at start-up
  RegionMap& map = Open();
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_REGION);
  EXPECT_EQ(RegionMap::curRegionId, 1);
  EXPECT_TRUE(map.sceneObject()->activeInHierarchy());
  EXPECT_EQ(map.regionBG->texturePath, "RegionBGs/RegionBG_1");
  EXPECT_EQ(map.bg->texturePath, "RegionBGs/RegionBG_1");
  EXPECT_EQ(map.regionName->text(), "ASHFORD");
  // A new profile: special below main mission 30, trial below 13, world ops and PvP never.
  EXPECT_EQ(ShownKinds(map), (std::vector<int>{0, 2}));
  EXPECT_EQ(map.GetCurMissionType(), M::Main);
  EXPECT_EQ(map.GetCurMissionId(), 1);
  EXPECT_EQ(map.missionNumber->text(), "Mission 1/30");
  // The selected kind's name is orange and its button off; the others white and on.
  EXPECT_FLOAT_EQ(Icon(map, M::Main)->iconName->color().g, 0.49803922f);
  EXPECT_FALSE(map.GetIcon(M::Main)->GetComponent<hm::UIButton>()->isEnabled());
  EXPECT_FLOAT_EQ(Icon(map, M::Farm)->iconName->color().g, 1.0f);
  EXPECT_TRUE(map.GetIcon(M::Farm)->GetComponent<hm::UIButton>()->isEnabled());

  // Shown again while up (a return to it, say), it still gives back the state from before it.
  EXPECT_TRUE(OpenRegionMap());
  // The back key answers the region map's back button, which hides it.
  hm::SceneObject* back = BackHWMine::lastBackActive();
  // An assertion, because the tap below goes to this very object; with a wrong or null one the
  // checks after it would say nothing about the back button.
  ASSERT_EQ(back, map.rm_BtnBack->sceneObject());
  hm::SendMessage(back, "OnClick");
  // SHOP and not REGION: the second showing came while the state was already REGION, and must not
  // replace the state remembered from before the first.
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_SHOP);
  EXPECT_FALSE(map.sceneObject()->activeInHierarchy());
  // Shown again: the same screen and region, built afresh.
  EXPECT_TRUE(OpenRegionMap());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_REGION);
  EXPECT_EQ(ShownKinds(map), (std::vector<int>{0, 2}));
}

// One screen is walked through the three pages in turn, so the later rows also check that what an
// earlier page switched on is off again. The icon list, info panel and start button go together,
// and lockPanel is their opposite.
TEST_F(RegionMapTest, OpenLockedAndComingSoonPagesShowTheirPanelsAndPictures) {
  RegionMap& map = Open();
  struct Case {
    int region;
    bool open, lockIcon, lockText;
    // The paths are compared whole, folder included, with the texturePath of the two picture
    // widgets. An empty one is left out of the read-ahead list further down.
    const char *picture, *mini, *name;
  };
  // One region open (L 1) and two region rows (M 3).
  const Case cases[] = {
      {1, true, false, false, "RegionBGs/RegionBG_1", "", "ASHFORD"},
      {2, false, true, false, "RegionBGs/RegionBG_2_lock", "RegionBGs/RegionBG_1", "COLD HARBOUR"},
      {3, false, false, true, "", "RegionBGs/RegionBG_2_info", "COMING SOON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    // ChangeRegion switches the page at once, without the slide that NextRegion runs, so the
    // checks can follow with no step between.
    map.ChangeRegion(c.region, true);
    EXPECT_EQ(map.iconList->activeSelf(), c.open);
    EXPECT_EQ(map.infoPanel->activeSelf(), c.open);
    EXPECT_EQ(map.startBtn->activeSelf(), c.open);
    EXPECT_EQ(map.lockPanel->activeSelf(), !c.open);
    EXPECT_EQ(map.lockIcon->activeSelf(), c.lockIcon);
    EXPECT_EQ(map.lockText->activeSelf(), c.lockText);
    EXPECT_EQ(map.regionBG->texturePath, c.picture);
    EXPECT_EQ(map.regionBG_Mini->texturePath, c.mini);
    EXPECT_EQ(map.regionName->text(), c.name);
    // childCount counts hidden children too: an open page has its six icons although nothing is
    // unlocked in this test. The 0 on the other pages needs the old icons out of the list at once,
    // since no step runs before this check.
    EXPECT_EQ(map.iconList->transform()->childCount(), c.open ? 6u : 0u);
    // What the loading screen reads ahead is what the page shows.
    std::vector<std::string> shown;
    for (const std::string path : {c.picture, c.mini}) {
      // The expected names lose the ten characters of the folder prefix:
      // "RegionBGs/RegionBG_2_lock" becomes "RegionBG_2_lock". The locked page gives two names,
      // the large picture before the small one, and the coming-soon page gives one.
      if (!path.empty()) shown.push_back(path.substr(std::string("RegionBGs/").size()));
    }
    // The call is static and takes no region, so its answer has to follow the page the loop has
    // just changed to. The vectors are compared in order.
    EXPECT_EQ(RegionMap::OpeningPictureNames(), shown);
  }
  // Every picture these pages name is in the content.
  for (const char* name : {"RegionBG_1", "RegionBG_2_lock", "RegionBG_1_info", "RegionBG_2_info"}) {
    EXPECT_NE(RegionMap::LoadRegionBG(name), nullptr) << name;
  }
}

TEST_F(RegionMapTest, PicturesReadAheadOutliveABattlesUnloadUntilTheFirstOpening) {
  StartRegionMap(harness.world());
  WarmRegionMap();
  // Only the id is stored. Holding the returned texture would itself keep it in use, and the next
  // check would pass without the read-ahead.
  const std::uint64_t warmed = RegionMap::LoadRegionBG("RegionBG_1")->id();
  hm::Resources::UnloadUnusedAssets();
  // The same id means the very texture read ahead was returned and not a second load of the same
  // picture.
  EXPECT_EQ(RegionMap::LoadRegionBG("RegionBG_1")->id(), warmed);
  RegionMap& map = Open();
  EXPECT_EQ(map.regionBG->texturePath, "RegionBGs/RegionBG_1");
  // Shown, the screen no longer needs them kept.
  hm::Resources::UnloadUnusedAssets();
  // A new id shows that the load made another texture, so nothing held on to the one read ahead.
  EXPECT_NE(RegionMap::LoadRegionBG("RegionBG_1")->id(), warmed);
}

// UnlockAll is left out here on purpose of the checks: the bits start clear, and the conditions
// for showing an icon are then met one at a time.
TEST_F(RegionMapTest, IconsFollowTheMainProgressAndTheUnlockBits) {
  RegionMap& map = Open();
  // Nothing opened yet: main and farm wait for their bits.
  EXPECT_TRUE(ShownKinds(map).empty());
  unlocks->ActiveUnlockObj(64);
  EXPECT_EQ(ShownKinds(map), std::vector<int>{0});
  // One bit brings one icon: 64 alone showed kind 0, and 256 adds kind 2 while kind 0 stays.
  unlocks->ActiveUnlockObj(256);
  EXPECT_EQ(ShownKinds(map), (std::vector<int>{0, 2}));

  // Main counter 13 shows the trial (its day's trial played: it counts down), 30 the special icon.
  sys().userData.HaveTrialMissionInDay = 1;
  sys().userData.MissionTrialId = 0;
  // Dated now, so the trial's day is still running when the harness steps. Past the end of that
  // day a step makes the next trial, as the countdown test shows.
  sys().userData.DateTriggerMission = hm::Clock::LocalTicks();
  Store().curmainmisson = 13;
  // Changing to the region already shown rebuilds its page, so that the icons read the counter
  // just written.
  map.ChangeRegion(1, true);
  EXPECT_EQ(ShownKinds(map), (std::vector<int>{0, 2, 3}));
  Store().curmainmisson = 30;
  map.ChangeRegion(1, true);
  harness.Step();
  EXPECT_EQ(ShownKinds(map), (std::vector<int>{0, 1, 2, 3}));
  // Mygame refers to the special icon's own object, which lets the last check below read that
  // icon's state directly.
  EXPECT_EQ(map.Mygame.Get(), map.GetIcon(M::Special));
  Store().curmainmisson = 29;
  // No ChangeRegion this time: a single step of the open map has to notice that 29 is below 30 and
  // hide the icon.
  harness.Step();
  EXPECT_FALSE(map.Mygame->activeSelf()) << "the special icon hides again below main mission 30";
}

TEST_F(RegionMapTest, ARunningFirstStoryPutsItsNodeOnTheMainIconOnceAndHidesTheTrialUntilSpecialOpsEnd) {
  // Only the first story has moved on; the others stand at 0. With the same main counter of 13 the
  // trial icon shows in the test above, so what hides it here is the story and not the progress.
  sys().userData.curStepStories = {3, 0, 0, 0};
  unlocks->UnlockAll();
  Store().curmainmisson = 13;
  RegionMap& map = Open();
  // Builds the same page a second time. If the node were added without looking for an existing
  // one, the main icon would carry two of them.
  map.ChangeRegion(1, true);
  hm::SceneObject* main = map.GetIcon(M::Main);
  ASSERT_TRUE(main);
  const auto nodes = main->GetComponents<INodeUIInteractive>();
  ASSERT_EQ(nodes.size(), 1u) << "a second showing reuses the node";
  EXPECT_EQ(nodes[0]->controlId, "ONCLICK_MAIN_MISSION");
  EXPECT_EQ(nodes[0]->storyId, 0);
  EXPECT_TRUE(nodes[0]->isEnableBoxCol);
  EXPECT_FALSE(nodes[0]->isSendMessage);
  EXPECT_FALSE(map.GetIcon(M::Trial)->activeSelf()) << "the special-operations story has not ended";
}

// The slide has two halves on one tween: the backdrop runs out to -2000, the region changes, and
// the new page comes in from 2000 to 0. ismovebg is what makes a press during the slide do
// nothing.
TEST_F(RegionMapTest, TheSlideMovesTheBackdropOutAndInAndASecondPressWaits) {
  RegionMap& map = Open();
  auto* tween = map.bg->sceneObject()->GetComponent<hm::PositionTween>();
  ASSERT_NE(tween, nullptr);
  map.PrevRegion();
  EXPECT_FALSE(map.ismovebg) << "no region before region 1";

  map.NextRegion();
  EXPECT_TRUE(map.ismovebg);
  // Read before any step, while the tween still holds the ends of the outward half.
  EXPECT_EQ(tween->to, (hm::Vector3{-2000, 0, 0}));
  EXPECT_FLOAT_EQ(tween->duration, 0.125f);
  map.NextRegion();  // ignored while the slide runs
  // Twenty steps of 0.02 s make 0.4 s, over three times the 0.125 s of the outward half, so the
  // whole slide is over.
  harness.Step(20, 0.02f);
  // The region is 2 and not 3: the second press was dropped, not kept for after the slide.
  EXPECT_EQ(RegionMap::curRegionId, 2);
  EXPECT_FALSE(map.ismovebg);
  // The tween is reused for both halves, so after the run it holds the ends of the inward one.
  EXPECT_EQ(tween->from, (hm::Vector3{2000, 0, 0}));
  EXPECT_EQ(tween->to, (hm::Vector3{0, 0, 0}));
  EXPECT_EQ(map.bg->transform()->localPosition(), (hm::Vector3{0, 0, 0}));

  map.NextRegion();
  // 0.2 s is longer than the 0.125 s outward half, after which the region number has changed.
  harness.Step(10, 0.02f);
  EXPECT_EQ(RegionMap::curRegionId, 3);
  map.NextRegion();
  EXPECT_FALSE(map.ismovebg) << "no page after the coming-soon page";
  map.PrevRegion();
  harness.Step(10, 0.02f);
  EXPECT_EQ(RegionMap::curRegionId, 2);
}

TEST_F(RegionMapTest, AnActivationAskedToWaitSkipsOnceAndARestartForgetsTheRegion) {
  RegionMap& map = Open();
  map.ChangeRegion(2, true);
  map.OnClickBack();
  RegionMap::doNotUpdateWhenEnable = true;
  map.curMissionType.erase(1);
  ASSERT_TRUE(OpenRegionMap());
  // The showing clears the flag itself, so the skip holds for one activation and a later one
  // builds the page as usual.
  EXPECT_FALSE(RegionMap::doNotUpdateWhenEnable);
  EXPECT_EQ(RegionMap::curRegionId, 2) << "the page was not rebuilt";

  RegionMap::needToOpenWorldOps = RegionMap::needToOpenPvP = RegionMap::isWatingToGetReward = true;
  // Set again because the showing above cleared it; otherwise the last check could not tell a flag
  // left alone from one that was reset.
  RegionMap::doNotUpdateWhenEnable = true;
  RegionMap::ResetAllStaticMembers();
  // The pages are numbered from 1, so -1 can stand for no region chosen yet.
  EXPECT_EQ(RegionMap::curRegionId, -1);
  EXPECT_FALSE(RegionMap::needToOpenWorldOps || RegionMap::needToOpenPvP || RegionMap::isWatingToGetReward);
  EXPECT_TRUE(RegionMap::doNotUpdateWhenEnable) << "not a static the restart resets";
}

// These rules are static functions of their arguments, so a plain TEST without the fixture's world
// is enough.
TEST(MapIconRules, ProgressMarksStatusesAndTheEndOfTheTrialDay) {
  struct Progress {
    int cur, total;
    float fill;
  };
  // The first number is the mission to play next, so the missions won are one fewer: 4 of 10 gives
  // 3/10 = 0.3, and 1 of 30 gives 0. A counter one past the end, 31 of 30, is a full bar, and a
  // chain of length 0 gives 0 instead of a division by zero.
  for (const Progress& p : {Progress{4, 10, 0.3f}, Progress{1, 30, 0.0f}, Progress{31, 30, 1.0f}, Progress{3, 0, 0.0f}}) {
    EXPECT_FLOAT_EQ(MapIcon::Progress(p.cur, p.total), p.fill) << p.cur << "/" << p.total;
  }
  EXPECT_STREQ(MapIcon::StatusText(ModeStatus::Offline), "No Connection");
  EXPECT_STREQ(MapIcon::StatusText(ModeStatus::Comingsoon), "Coming Soon");
  EXPECT_STREQ(MapIcon::StatusText(ModeStatus::CheckingStatus), "Checking Status");
  EXPECT_STREQ(MapIcon::StatusText(ModeStatus::End), "Init New Season");
  const std::int64_t morning = *hm::DateToTicks(2026, 3, 4, 9, 30);
  EXPECT_EQ(MapIcon::EndOfDay(morning), *hm::DateToTicks(2026, 3, 4, 23, 59, 59));
  // Midnight belongs to the day it begins, so its end is 23:59:59 of the same date and not one
  // second earlier.
  EXPECT_EQ(MapIcon::EndOfDay(*hm::DateToTicks(2026, 3, 4)), *hm::DateToTicks(2026, 3, 4, 23, 59, 59));
}

TEST_F(RegionMapTest, IconsShowTheirChainsProgressAndTheSpecialMarks) {
  RegionMap& map = Open();
  struct Case {
    int main, special;
    float fill;
    int marks;
  };
  // Both counters name the next mission, so the expected figures are one lower. Main 30 fills
  // 29/30 and 31 fills the bar; special 3 shows 2 marks, 1 shows none, and 6, one past the last,
  // shows all 5.
  for (const Case& c : {Case{30, 3, 29.0f / 30, 2}, Case{30, 1, 29.0f / 30, 0}, Case{31, 6, 1.0f, 5}}) {
    SCOPED_TRACE(testing::Message() << c.main << " " << c.special);
    Store().curmainmisson = c.main;
    Store().curspecialmission = c.special;
    map.ChangeRegion(1, true);
    // The icons are looked up again in every round, after the page change, since the rebuild need
    // not keep the objects of the round before.
    MapIcon* main = Icon(map, M::Main);
    ASSERT_NE(main, nullptr);
    // The two kinds show progress differently: main uses the bar under progress1, special the row
    // of marks under progress2, and the one not used has to be off.
    EXPECT_TRUE(main->progress1->activeSelf());
    EXPECT_FALSE(main->progress2->activeSelf());
    EXPECT_NEAR(main->progressBar()->value(), c.fill, 1e-5);
    MapIcon* special = Icon(map, M::Special);
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->progress1->activeSelf());
    int shown = 0;
    // activeSelf counts as 1 or 0 in the sum, so this counts the marks that are lit; unlit ones
    // stay in the row as inactive children.
    for (hm::Transform* mark : special->progress2->transform()->Find("FG")->children()) shown += mark->sceneObject()->activeSelf();
    EXPECT_EQ(shown, c.marks);
    // From main mission 30 the special kind is preferred: its button is off and shows the bright look.
    EXPECT_EQ(map.GetCurMissionType(), M::Special);
    EXPECT_EQ(special->iconImage->spriteName(), "IconSpecial");
    EXPECT_EQ(main->iconImage->spriteName(), "IconMainOff");
  }
}

TEST_F(RegionMapTest, TheTrialCountsDownToTheEndOfItsDayThenMakesTheNextTrial) {
  clock.Set(*hm::DateToTicks(2026, 3, 4, 22, 0));
  auto& profile = sys().userData;
  profile.HaveTrialMissionInDay = 1;
  // With the day's flag set, id 0 means that the trial has been used up, so the icon shows a
  // countdown to the next one.
  profile.MissionTrialId = 0;
  profile.DateTriggerMission = *hm::DateToTicks(2026, 3, 4, 9, 0);
  Store().curmainmisson = 13;
  RegionMap& map = Open();
  MapIcon* trial = Icon(map, M::Trial);
  ASSERT_NE(trial, nullptr);
  // The end is taken from the day the trial was made, at 9:00, and not from the moment the map is
  // opened.
  EXPECT_EQ(trial->timeend, *hm::DateToTicks(2026, 3, 4, 23, 59, 59));
  harness.Step();
  EXPECT_TRUE(trial->iconTime->sceneObject()->activeSelf());
  // From 22:00:00 to 23:59:59 is 1 hour, 59 minutes and 59 seconds.
  EXPECT_EQ(trial->iconTime->text(), "01 : 59 : 59");

  // Two seconds past the end, and already the next day. One step has to take the countdown away
  // and make the new trial.
  clock.Set(*hm::DateToTicks(2026, 3, 5, 0, 0, 1));
  harness.Step();
  EXPECT_FALSE(trial->iconTime->sceneObject()->activeSelf());
  // The flag was 1 before as well; the id going from 0 to 1 is what proves that a new trial was
  // made.
  EXPECT_EQ(profile.HaveTrialMissionInDay, 1) << "the next day's trial";
  EXPECT_EQ(profile.MissionTrialId, 1) << "the first unowned gun of the region";
}

TEST_F(RegionMapTest, SeasonIconsStandWhileTheirSeasonRunsAndADoorThatOpensNothingSaysWhy) {
  class Seasons : public RegionMapNeighbours {
   public:
    ModeStatus WorldOpsStatus() const override { return worldOps; }
    ModeStatus PvPStatus() const override { return ModeStatus::Active; }
    // 11045 seconds in all, chosen so that hours, minutes and seconds differ and a swapped pair
    // would show in "03 : 04 : 05".
    std::int64_t PvPRemainingSeconds() const override { return 3 * 3600 + 4 * 60 + 5; }
    void GotoWorldOps() override { ++entered; }
    bool NetworkAvailable() const override { return online; }
    ModeStatus worldOps = ModeStatus::CheckingStatus;
    int entered = 0;
    bool online = false;
  } seasons;
  // Installed before Open, so that the first build of the icons already gets these answers.
  RegionMapNeighbours::Install(&seasons);
  Store().curmainmisson = 12;  // both modes open
  Store().curspecialmission = 3;
  RegionMap& map = Open();
  MapIcon* worldOps = Icon(map, M::WorldOps);
  MapIcon* pvp = Icon(map, M::PvP);
  ASSERT_TRUE(worldOps && pvp);
  EXPECT_FALSE(worldOps->sceneObject()->activeSelf()) << "no season answer yet";
  EXPECT_TRUE(pvp->sceneObject()->activeSelf()) << "its season runs";
  harness.Step();
  EXPECT_EQ(pvp->iconTime->text(), "03 : 04 : 05");
  EXPECT_TRUE(pvp->downloadInfo->activeSelf()) << "the PvP content is not there";

  // The drone pop-up's door taps the hidden icon: while unanswered the season reads offline, and
  // an ended one waits for the next.
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  const struct {
    ModeStatus status;
    const char* says;
  } doors[] = {{ModeStatus::CheckingStatus, "is offline now"}, {ModeStatus::End, "is coming soon"}};
  for (const auto& door : doors) {
    seasons.worldOps = door.status;
    // Goes through the map and not the icon, which is hidden in both rounds; the tap must still
    // end in a message.
    map.CallOnClickWO();
    ASSERT_TRUE(box->isMessageBoxShowing);
    EXPECT_NE(box->txtCaption->text().find(door.says), std::string::npos) << box->txtCaption->text();
    // Hidden between rounds, so that the second round's check sees a box raised by its own tap.
    box->Hide();
  }
  EXPECT_EQ(seasons.entered, 0);
  // A season answer that lands while the map is up brings the icon.
  seasons.worldOps = ModeStatus::Active;
  harness.Step();
  EXPECT_TRUE(worldOps->sceneObject()->activeSelf());
  seasons.online = true;
  worldOps->OnMapIconClick();
  EXPECT_EQ(seasons.entered, 1);
  // Offline again for the PvP part: the first tap there must find no network.
  seasons.online = false;

  // PvP: a tap asks for the content; offline it gives up, online the download starts and waits
  // (nothing loads it here).
  pvp->OnMapIconClick();
  harness.Step();
  // The tap was a request, and the step that handles it finds no network and drops it, which
  // leaves the icon ready for another tap.
  EXPECT_EQ(pvp->CDNStatus, MapIcon::UI_CDNStatus::NONE);
  seasons.online = true;
  pvp->OnMapIconClick();
  // A tap only records the request; the download begins in the next step. This is why the status
  // is checked both before and after it.
  EXPECT_EQ(pvp->CDNStatus, MapIcon::UI_CDNStatus::REQUEST_DOWNLOAD);
  harness.Step();
  EXPECT_EQ(pvp->CDNStatus, MapIcon::UI_CDNStatus::ON_DOWNLOADING);
  EXPECT_TRUE(pvp->progress1->activeSelf());
  // Seasons does not override the bundle calls, so this is the base class's own record of the
  // download that the icon started.
  EXPECT_EQ(seasons.PvPBundleStatus(), DownloadStatus::ONDOWNLOADING);
  pvp->OnMapIconClick();
  EXPECT_EQ(pvp->CDNStatus, MapIcon::UI_CDNStatus::ON_DOWNLOADING) << "already downloading";
}

TEST_F(RegionMapTest, TheRegionSeamsAnswerAndTheAnswersBelowStay) {
  // Under every layer the game's answers: the region manager's region.
  WireShell(sys());
  class Below : public ScreenNeighboursLayer {
   public:
    bool TutorialAtGoGunShop() const override { return true; }
  } below;
  ScreenNeighbours::Install(&below);
  class Boxes : public LootBoxServices {
   public:
    void ShowWorldMap(bool show) override { shown = show; }
    bool shown = false;
  } boxes;
  LootBoxServices::Install(&boxes);
  InstallRegionSeams();
  InstallRegionSeams();  // once is enough
  StartRegionMap(harness.world());

  ScreenNeighbours& screens = ScreenNeighbours::Current();
  // The region layer has no answer of its own to this question, so the true comes from Below,
  // through it.
  EXPECT_TRUE(screens.TutorialAtGoGunShop());
  screens.MapEnterRegion();
  EXPECT_TRUE(RegionMapShown());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_REGION);
  // The gui holds the controller under a base type, and the cast is needed to reach its region
  // map.
  auto* controller = dynamic_cast<RegionMapController*>(gui->guiRegionMapController.Get());
  controller->regionMap->ChangeRegion(2, true);
  EXPECT_EQ(screens.CurRegionId(), 2);
  controller->regionMap->ChangeRegion(3, true);
  EXPECT_EQ(screens.CurRegionId(), 2) << "the coming-soon page is no region; the region looked at stays";
  Store().curmainmisson = 7;
  EXPECT_EQ(screens.CurMainMission(), 7);

  LootBoxServices& loot = LootBoxServices::Current();
  RegionManager& regions = sys().regionManager();
  // The pages above moved the region to 2, so it is set back to 1 before missions are started.
  regions.SetRegion(1);
  regions.StartMission(3, M::WorldOps);
  EXPECT_TRUE(loot.IsWorldOpsBattle());
  loot.FinishCurWorldOpsMission();
  // Finishing a world-ops battle puts the kind back to main, which is also what makes
  // IsWorldOpsBattle false again.
  EXPECT_EQ(regions.curRegion.curMissionType, M::Main);
  EXPECT_FALSE(loot.IsWorldOpsBattle());
  EXPECT_EQ(Store().curmainmisson, 7) << "a world-ops win moves no chain";
  // The table registry reads the kind of the battle started too.
  regions.StartMission(2, M::Special);
  EXPECT_EQ(ConfigManager::instance().CurMissionType(), static_cast<int>(M::Special));
  loot.ShowWorldMap(true);
  EXPECT_TRUE(boxes.shown);
}

TEST_F(RegionMapTest, TheBotStartsTheNewestMainMissionAndClosesTheRegionMap) {
  RegionMap& map = Open();
  // Written after Open, so the map still has its earlier selection and the bot has to choose
  // mission 4 itself.
  Store().curmainmisson = 4;
  // From here to the cache entry, the start's conditions are met: a network, energy, an equipped
  // gun and that gun's model.
  hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
  sys().userData.AP = {ActionPoint::Make(0, 30, 30, 300)};
  sys().userData.equipedItems[0] = 1;
  // The subscript alone inserts an entry for gun 1's model, which is enough for it to count as
  // loaded.
  BundleUtil::gunAnimDataCache[ConfigManager::instance().configItem()->GetConfigByID(1)->animName];
  hm::test::LogCapture log;
  EXPECT_EQ(AutoPlay::StartRegionMission(sys()), "");
  EXPECT_TRUE(log.Contains("autoplay: main mission 4 of region 1 selected, start tapped"));
  EXPECT_EQ(sys().missiontype, MissionType::RegionMission);
  EXPECT_EQ(sys().curRegionBattleId, 4);
  EXPECT_EQ(sys().regionManager().curRegion.curMissionId, 4);
  // Long enough for the close that follows a start after two seconds.
  harness.Step(130);
  EXPECT_FALSE(map.sceneObject()->activeInHierarchy());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
  // The cache and the network override are static and would otherwise carry over into later tests.
  BundleUtil::gunAnimDataCache.clear();
  hm::Reachability::SetOverride(std::nullopt);

  Open();
  Store().curmainmisson = 1;
  // Keeps the text up to and including the first line break, that is the header row, so the table
  // is valid but has no missions.
  UseTableText<ConfigRegionMission>(kRegionMissionKey, RegionMissionText().substr(0, RegionMissionText().find('\n') + 1));
  Rebind(sys());
  EXPECT_NE(AutoPlay::StartRegionMission(sys()), "") << "a region without missions starts nothing";
}

TEST_F(RegionMapTest, ALevelUpAskedForInBattleIsQueuedWhenTheRegionMapOpens) {
  auto* queue = harness.Create("Popups")->AddComponent<PopupController>();
  auto* levelUp = harness.Create("LevelUp")->AddComponent<UnlockItemUI>();
  levelUp->Init();
  levelUp->requestShowLevelUpUI = true;
  harness.Step();
  Open();
  EXPECT_TRUE(queue->HavePopup(PopupController::DISPLAY_TYPE::REGIONMAP, PopupController::POPUP_NAME::LEVELUP));
  // Opening the map hands the request over to the queue and clears it, so the next opening does
  // not queue the same level-up again.
  EXPECT_FALSE(levelUp->requestShowLevelUpUI);
}

TEST_F(RegionMapTest, OnTheRegionMapTheBotClosesALevelUpFirstThenAsksForTheRegionMission) {
  Open();
  AutoPlay bot;
  bot.isAutoProcessMission = true;
  std::vector<std::string> pressed;
  // Records the names in place of pressing anything, so the test can see which button the bot asks
  // for and in what order.
  bot.shortcut = [&](const char* button) { pressed.emplace_back(button); };
  // Current and next state are set together, so no change of state is pending when the bot looks.
  sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_MAP;
  auto* levelUp = harness.Create("LevelUp")->AddComponent<UnlockItemUI>();
  levelUp->allGo = harness.Create("allGo", levelUp->transform());
  levelUp->Init();
  levelUp->allGo->SetActive(true);

  // One call does one thing: this one closes the level-up and presses nothing, and only the next
  // asks for the mission.
  bot.UpdateAutoProcessMission();
  EXPECT_FALSE(levelUp->IsUp());
  EXPECT_TRUE(pressed.empty());
  bot.UpdateAutoProcessMission();
  EXPECT_EQ(pressed, std::vector<std::string>{"region: mission"}) << "not the region map's own back button";
  EXPECT_TRUE(RegionMapShown());
}

TEST_F(RegionMapTest, AFailedPvPDownloadAsksWhetherToRetryAndWaitsForTheAnswer) {
  class Failing : public RegionMapNeighbours {
   public:
    bool NetworkAvailable() const override { return true; }
    // The bundle reads NONE until a download is asked for and ERROR from then on, so the failure
    // comes only after the icon has started it.
    DownloadStatus PvPBundleStatus() const override { return started ? DownloadStatus::ERROR : DownloadStatus::NONE; }
    void DownloadPVPData() override { started = true; }
    bool started = false;
  } failing;
  RegionMapNeighbours::Install(&failing);
  HMessageBox* box = gui->dMessageBox();
  ASSERT_NE(box, nullptr);
  RegionMap& map = Open();
  MapIcon* pvp = Icon(map, M::PvP);
  ASSERT_NE(pvp, nullptr);
  // A new profile does not show PvP, so the icon is set up and switched on by hand.
  pvp->Init(&map, 1, *ConfigManager::instance().configMapIcon()->GetIconRecord(5), 0, 0, 0);
  pvp->sceneObject()->SetActive(true);

  pvp->OnMapIconClick();
  // The first step turns the request into a download, the second reads its error.
  harness.Step(2);
  EXPECT_EQ(pvp->CDNStatus, MapIcon::UI_CDNStatus::ERROR);
  harness.Step();
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_TRUE(pvp->downloadInfo->activeSelf());
  EXPECT_FALSE(pvp->progress1->activeSelf());
  // A retry without an answer would leave ERROR within these steps.
  harness.Step(3);
  EXPECT_EQ(pvp->CDNStatus, MapIcon::UI_CDNStatus::ERROR) << "waits for the answer";
  box->OnBtnNo();
  EXPECT_FALSE(box->isMessageBoxShowing);
  // Answering no returns the icon to NONE, the status from which a tap asks for the download anew.
  EXPECT_EQ(pvp->CDNStatus, MapIcon::UI_CDNStatus::NONE);
}

}  // namespace
}  // namespace VIrizuzu::test
