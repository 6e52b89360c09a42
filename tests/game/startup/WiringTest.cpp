// The lower floors' defaults that a profile's save depends on answer as the installed side does
// before any event data arrives: a profile saved before the wiring keeps its keys after it.
#include <gtest/gtest.h>

#include "game/events/EventStatics.h"
#include "game/profile/ProfileEventServices.h"
#include "game/startup/WireLowerFloors.h"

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
