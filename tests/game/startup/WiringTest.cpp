// The lower floors' defaults that a profile's save depends on answer as the installed side does
// before any event data arrives: a profile saved before the wiring keeps its keys after it.
#include <gtest/gtest.h>

#include "game/events/EventStatics.h"
#include "game/profile/ProfileEventServices.h"
#include "game/startup/WireLowerFloors.h"
#include "game/startup/Wiring.h"
#include "game/map/RegionMapNeighbours.h"
#include "game/tutorial/HTutorialManager.h"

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
