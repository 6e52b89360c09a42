// The lower floors' defaults that a profile's save depends on answer as the installed side does
// before any event data arrives: a profile saved before the wiring keeps its keys after it.
#include <gtest/gtest.h>

#include "game/events/EventStatics.h"
#include "game/profile/ProfileEventServices.h"
#include "game/startup/WireLowerFloors.h"
#include "game/startup/Wiring.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/online/BundleUtil.h"
#include "game/tutorial/HTutorialManager.h"
#include "support/SourceContent.h"

namespace VIrizuzu {
namespace {

TEST(LowerFloorWiring, TheProfilesEventKeysAreTheSameBeforeAndAfterTheEventsAreWired) {
  ProfileEventServices::Install(nullptr);
  const EventSaveKeys before = ProfileEventServices::Current().CurrentEventKeys();
  WireProfileAndOnline();
  const EventSaveKeys after = ProfileEventServices::Current().CurrentEventKeys();
  EXPECT_FALSE(ProfileEventServices::IsDefault());
  EXPECT_EQ(before.codeName, after.codeName);
  EXPECT_EQ(before.codeNumber, after.codeNumber);
  EXPECT_EQ(before.form, after.form);
  EXPECT_EQ(before.bossChallenge, after.bossChallenge);
  EXPECT_EQ(before.miniEventCodeNumber, after.miniEventCodeNumber);
  EXPECT_EQ(after.codeName, EventStatics::currentEventCodeName);
}

}  // namespace
}  // namespace VIrizuzu

namespace VIrizuzu {
namespace {

// The region map's PvP icon asks its neighbours for the content; what ships with the game ends the
// "download" at once, so the icon moves on to play instead of waiting for ever.
TEST(RegionMapWiring, ThePvPDownloadEndsWithTheBuiltInBundle) {
  hm::test::SourceContent content;
  BundleUtil::pvpBundles = nullptr;
  WireRegionMap();
  RegionMapNeighbours& n = RegionMapNeighbours::Current();
  EXPECT_FALSE(n.IsLoadPVPBundle());
  EXPECT_FALSE(n.PvPContentRequested());
  n.DownloadPVPData();
  EXPECT_TRUE(n.IsLoadPVPBundle());
  EXPECT_TRUE(n.IsLoadPVPMap()) << "the arenas are built-in scenes";
  EXPECT_TRUE(n.PvPContentRequested());
  EXPECT_EQ(n.PvPBundleStatus(), DownloadStatus::DOWNLOADED);
  EXPECT_EQ(n.PvPDownloadProgress(), 1.0f);

  RegionMapNeighbours::Install(nullptr);
  BundleUtil::pvpBundles = nullptr;
  BundleUtil::requestLoadFromPvPBundles = BundleUtil::requestLoadFromPvPScene = false;
  BundleUtil::stPvPBundle = BundleUtil::stPvPScene = BundleUtil::DownloadStatus::NONE;
}

// An offline start is refused outside the guide's scripted tutorials, which play without a network.
TEST(RegionMapWiring, TheScriptedTutorialsLetAStartGoOffline) {
  WireRegionMap();
  const RegionMapNeighbours& n = RegionMapNeighbours::Current();
  EXPECT_FALSE(n.NpcTutorialPlays());
  HTutorialManager::isTutorialPlay = true;
  EXPECT_TRUE(n.NpcTutorialPlays());
  HTutorialManager::isTutorialPlay = false;
  HTutorialManager::isActiveTutorial2 = true;
  EXPECT_TRUE(n.NpcTutorialPlays());
  HTutorialManager::isActiveTutorial2 = false;
  HTutorialManager::isTutorialPlay3 = true;
  EXPECT_FALSE(n.NpcTutorialPlays()) << "the sniper tutorial is not asked";
  HTutorialManager::isTutorialPlay3 = false;
  RegionMapNeighbours::Install(nullptr);
}

}  // namespace
}  // namespace VIrizuzu
