// The region map's downloads: the groups by status, the one-frame cache step of a region opened
// later (region 1 always ready), the download with and without a network, the preference it
// leaves across restarts, the progress hint's stall rule, the doors' download on the way in and
// the hidden promotion button.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionManager.h"
#include "game/map/RegionMap.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/shell/screens/HMessageBox.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tests/game/map/RegionMapFixture.h"

namespace VIrizuzu::test {
namespace {

using Status = RegionMap::UI_CDNStatus;

// The request, playable and downloading groups as shown.
struct Groups {
  bool request, playable, downloading;
  // Comparing the three flags as one value means a group left on by mistake fails a test just as a
  // missing one does.
  bool operator==(const Groups&) const = default;
};

// Reads each group's own switch through activeSelf, so the answer does not depend on whether the
// objects above it are active.
Groups Shown(const RegionMap& map) {
  return {map.CDNRequestDownloadGroup->activeSelf(), map.PlayableGroup->activeSelf(),
          map.CDNDownloadingGroup->activeSelf()};
}

class RegionDownloadsTest : public RegionMapTest {
 protected:
  // Each test starts online; the one that checks the offline path switches the network off itself,
  // after the map is open.
  RegionDownloadsTest() { sys().SetNetworkAvailable(true); }
  // Region 2 (scene "Harbour" in the download table) open to play.
  RegionMap& OpenWithRegion2() {
    sys().regionManager().UnlockNextRegion();
    // curRegionId is static and is set before Open, so the map comes up on region 1 and a test's
    // first ChangeRegion(2, ...) is a real change of region.
    RegionMap::curRegionId = 1;
    RegionMap& map = Open();
    harness.Step();
    return map;
  }
};

TEST_F(RegionDownloadsTest, EachStatusShowsItsOneGroupAndThePromotionButtonStaysHidden) {
  RegionMap& map = OpenWithRegion2();
  const struct {
    Status status;
    Groups groups;
  } cases[] = {
      {Status::SMALL_FREEZE, {false, false, false}},
      {Status::READY_TO_PLAY, {false, true, false}},
      {Status::REQUEST_DOWNLOAD, {true, false, false}},
      {Status::ON_DOWNLOADING, {false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    // Switched on again before each status, so the check below proves that this very call hid the
    // button and not an earlier pass of the loop.
    map.btnPromoPack->SetActive(true);
    map.UI_CDNInteractive(c.status);
    EXPECT_EQ(Shown(map), c.groups);
    EXPECT_FALSE(map.btnPromoPack->activeSelf());
  }
  // The downloading title is the name of the region shown, so the map moves to region 2 before the
  // texts are read. No frame runs from here on, so each text is the direct result of the call
  // before it.
  map.ChangeRegion(2, true);
  map.UI_CDNInteractive(Status::REQUEST_DOWNLOAD);
  EXPECT_EQ(map.desRequestDownloadScene->text(), HUtil::GetString(6302));
  map.UI_CDNInteractive(Status::ON_DOWNLOADING);
  EXPECT_EQ(map.downloadingTitle->text(), "COLD HARBOUR");
  EXPECT_EQ(map.downloadingDes->text(), HUtil::GetString(6301));
  EXPECT_EQ(map.downloadingBar->value(), 0.0f);
  EXPECT_TRUE(map.downloadingBar->sceneObject()->activeSelf());
}

TEST_F(RegionDownloadsTest, ARegionOpenedLaterFreezesOneFrameTheFirstTimeAndRegionOneNever) {
  // Starts capturing before the map opens, so that the message logged by the cache step a frame
  // after the change to region 2 is caught.
  hm::test::LogCapture log;
  RegionMap& map = OpenWithRegion2();
  EXPECT_EQ(Shown(map), (Groups{false, true, false})) << "region 1 is ready at once";
  EXPECT_TRUE(map.sceneInRam.empty());

  map.ChangeRegion(2, false);
  EXPECT_EQ(Shown(map), (Groups{false, false, false}));
  harness.Step();
  EXPECT_EQ(Shown(map), (Groups{false, true, false}));
  EXPECT_TRUE(map.sceneInRam.count("Harbour"));
  EXPECT_TRUE(log.Contains("Load from cache completed!"));

  // No frame runs between these two changes. A second freeze would show {false, false, false}
  // here, so the playable group proves that the "Harbour" entry in sceneInRam was used.
  map.ChangeRegion(1, false);
  map.ChangeRegion(2, false);
  EXPECT_EQ(Shown(map), (Groups{false, true, false})) << "marked: ready at once";
  // The coming-soon page is locked: the groups stay as they were.
  map.ChangeRegion(3, false);
  EXPECT_EQ(Shown(map), (Groups{false, true, false}));
  // Still just "Harbour": neither region 1 nor the locked page 3 adds an entry.
  EXPECT_EQ(map.sceneInRam.size(), 1u);
  EXPECT_FALSE(hm::Prefs::Current().HasKey("cdn_Harbour")) << "the cache step sets no preference";
}

TEST_F(RegionDownloadsTest, TheDownloadNeedsANetworkAndEndsReadyAFrameLater) {
  HMessageBox* box = gui->dMessageBox();
  ASSERT_NE(box, nullptr);
  RegionMap& map = OpenWithRegion2();
  map.ChangeRegion(2, false);
  harness.Step();
  // After its cache step region 2 is ready to play, so the request view is forced by hand to give
  // the click something to change.
  map.UI_CDNInteractive(Status::REQUEST_DOWNLOAD);

  sys().SetNetworkAvailable(false);
  map.DownloadCDNClick();
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_EQ(box->txtCaption->text(), HUtil::GetString(RegionMap::kTextNoInternet));
  EXPECT_EQ(box->txtTitle->text(), "NOTICE");
  EXPECT_EQ(Shown(map), (Groups{true, false, false})) << "nothing changes behind the box";
  // A download ends one frame after its click, so this frame would let one started by mistake
  // write its preference; the missing key shows that none began.
  harness.Step();
  EXPECT_FALSE(hm::Prefs::Current().HasKey("cdn_Harbour"));
  box->OnBtnOK();
  EXPECT_FALSE(box->isMessageBoxShowing);

  sys().SetNetworkAvailable(true);
  map.DownloadCDNClick();
  EXPECT_EQ(map.currentSceneOnDownloading, "Harbour");
  EXPECT_TRUE(map.IsCDNDownloading);
  EXPECT_EQ(Shown(map), (Groups{false, false, true}));
  harness.Step();
  EXPECT_FALSE(map.IsCDNDownloading);
  EXPECT_EQ(Shown(map), (Groups{false, true, false}));
  EXPECT_EQ(hm::Prefs::Current().GetInt("cdn_Harbour"), 1);
  // The request text now depends on the stored preference: with cdn_Harbour at 1 it is the
  // downloaded-before text instead of string 6302.
  map.InitRequestDownloadUI();
  EXPECT_EQ(map.desRequestDownloadScene->text(), HUtil::GetString(RegionMap::kTextDownloadedBefore));
}

TEST_F(RegionDownloadsTest, TheDownloadsPreferenceOutlivesARestart) {
  hm::test::TempDir dir("cdn-prefs");
  const auto file = dir.Path() / "prefs.db";
  {
    auto store = hm::SqlitePrefsStore::Open(file);
    ASSERT_NE(store, nullptr);
    // SetCurrent hands back the store it replaces. That one must be current again before this
    // block ends, because the block's end destroys the new store while Prefs would still point to
    // it.
    hm::PrefsStore* previous = hm::Prefs::SetCurrent(store.get());
    RegionMap& map = OpenWithRegion2();
    map.ChangeRegion(2, false);
    // Clicked without waiting for the cache step, so the one frame below serves both. The cache
    // step sets no preference, so the value read after the reopening comes from the download.
    map.DownloadCDNClick();
    harness.Step();
    hm::Prefs::SetCurrent(previous);
  }
  // The first store is gone by now, so the value is read from the file and not from memory.
  auto reopened = hm::SqlitePrefsStore::Open(file);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("cdn_Harbour"), 1);
}

TEST_F(RegionDownloadsTest, TheProgressHintFollowsTheProgressAndGivesUpAfterFourStalledChecks) {
  RegionMap& map = OpenWithRegion2();
  map.UI_CDNInteractive(Status::ON_DOWNLOADING);
  // Moves the last check 16 s into the past, so each call counts as a due check without the test
  // waiting.
  const auto check = [&](float progress) {
    map.downloadTimeSavePoint = hm::Time::time() - 16.0f;  // the 15 s since the last check are up
    map.UpdateDownloadingFakeDes(progress);
    return map.downloadingFakeDes->text();
  };
  EXPECT_EQ(check(0.5f), "downloading asset");
  EXPECT_EQ(check(0.7f), "extract asset");
  EXPECT_EQ(check(0.96f), "zombies makup");
  EXPECT_EQ(check(std::nanf("")), "Try to establish connection ...") << "no progress read: a stalled check";
  EXPECT_EQ(check(7.0f), "zombies makup") << "past the end: held at it, and grown";
  // 0.97 is below the end at which 7.0 was held, so a check here would count as stalled and change
  // the hint. The unchanged text shows that no check ran.
  map.UpdateDownloadingFakeDes(0.97f);  // within the 15 s: no check, the hint goes on
  EXPECT_EQ(map.downloadingFakeDes->text(), "zombies makup");
  // Growth starts the stall count over: the NaN check was one stall, so without the reset by 7.0
  // the third pass here would already be the fourth stall and give up.
  for (int stalled = 1; stalled <= 3; ++stalled) EXPECT_EQ(check(0.96f), "Try to establish connection ...") << stalled;
  EXPECT_EQ(check(0.96f), HUtil::GetString(RegionMap::kTextDownloadStalled));
  EXPECT_FALSE(map.downloadingBar->sceneObject()->activeSelf());
  EXPECT_FALSE(map.downloadingProcessNumber->sceneObject()->activeSelf());
  EXPECT_FALSE(map.IsCDNDownloading);
  EXPECT_TRUE(map.IsShowFakeHint);
  EXPECT_EQ(map.downloadProgressSavePoint, 0.0f);
  // Opened again, the downloading view brings the bar back.
  map.UI_CDNInteractive(Status::ON_DOWNLOADING);
  EXPECT_TRUE(map.downloadingBar->sceneObject()->activeSelf());
}

TEST_F(RegionDownloadsTest, TheWorldOpsDoorDownloadsARegionThatAsksForItOnTheWayIn) {
  SeasonsOnline online;
  RegionMapNeighbours::Install(&online);
  Lobbies lobbies;
  MapScreens::Install(&lobbies);
  sys().userData.setWoid("wo-1");
  RegionMap& map = OpenWithRegion2();
  map.ChangeRegion(2, false);
  harness.Step();

  map.CallOnClickWO();  // region 2 lists no world-ops icon: the door still opens the lobby
  EXPECT_EQ(lobbies.worldOps, 1);
  EXPECT_FALSE(map.IsCDNDownloading);
  map.ChangeRegion(1, false);
  map.CallOnClickWO();
  EXPECT_EQ(lobbies.worldOps, 2);
  EXPECT_FALSE(map.IsCDNDownloading) << "no request shown: no download";

  // Region 1 is always ready, so the request view is forced by hand. The click then opens the
  // lobby and starts the download in the same call; the lobby does not wait for the frame that
  // ends it.
  map.UI_CDNInteractive(Status::REQUEST_DOWNLOAD);
  map.CallOnClickWO();
  EXPECT_EQ(lobbies.worldOps, 3);
  EXPECT_TRUE(map.IsCDNDownloading);
  EXPECT_EQ(Shown(map), (Groups{false, false, true}));
  harness.Step();
  EXPECT_EQ(Shown(map), (Groups{false, true, false}));
  // lobbies is local to this test, so its pointer is taken out of MapScreens before it goes out of
  // scope.
  MapScreens::Install(nullptr);
}

TEST(RegionBossPacks, TheTwoBossScenesShareTheTrollsPackAndTheRestTakeTheirOwn) {
  EXPECT_EQ(RegionMap::getRegionBossPackName("EVR_Prison_001"), "Zombie_boss_troll");
  EXPECT_EQ(RegionMap::getRegionBossPackName("EVR_Hospital_001"), "Zombie_boss_troll");
  EXPECT_EQ(RegionMap::getRegionBossPackName("Harbour"), "Harbour_zombies");
  // An empty scene name gets no special case: the suffix is simply added to it.
  EXPECT_EQ(RegionMap::getRegionBossPackName(""), "_zombies");
}

}  // namespace
}  // namespace VIrizuzu::test
