// The change events: subscription order, duplicates, removal during a raise, and the raisers.
#include <string>
#include <vector>

#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// Adds nothing to the base; it gives these tests a suite name of their own.
class EventsTest : public ProfileFixture {};

TEST_F(EventsTest, RaiseRunsEntriesInOrderAndDuplicatesOncePerEntry) {
  std::vector<std::string> calls;
  const auto a = sys().QuestComplete.Subscribe([&] { calls.push_back("a"); });
  sys().QuestComplete.Subscribe([&] { calls.push_back("b"); });
  // Does the same as the first callback but is an entry of its own with its own token, so removing
  // a2 later leaves the first "a" in place.
  const auto a2 = sys().QuestComplete.Subscribe([&] { calls.push_back("a"); });

  sys().CallQuestComplete();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

  calls.clear();
  sys().QuestComplete.Unsubscribe(a2);
  // The result tells whether an entry was removed. A stale token must not take another entry with
  // it, which the next raise confirms.
  EXPECT_FALSE(sys().QuestComplete.Unsubscribe(a2));  // already gone: nothing changes
  sys().CallQuestComplete();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  (void)a;
}

TEST_F(EventsTest, CallbackLeavingDuringRaiseLetsTheOthersRunAndIsNotCalledAgain) {
  int self = 0;
  int other = 0;
  // Declared before the subscription because the callback captures it by reference; it is read
  // when the event is raised, after the assignment.
  hm::EventToken token = 0;
  token = sys().APChange.Subscribe([&] {
    ++self;
    // Removes the running entry from the list being raised. The first raise must still reach the
    // second callback, giving self 1 and other 1; the second raise gives other 2.
    sys().APChange.Unsubscribe(token);
  });
  sys().APChange.Subscribe([&] { ++other; });
  sys().APChange.Invoke();
  sys().APChange.Invoke();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(other, 2);
}

TEST_F(EventsTest, EachRaiserRaisesItsOwnEventOnly) {
  // Pairs an event, as a pointer to member, with the call that should raise it. A new raiser needs
  // just one more row.
  struct Case {
    ProfileEvent HSystem::*event;
    void (*raise)(HSystem&);
  };
  const Case cases[] = {
      {&HSystem::QuestComplete, [](HSystem& s) { s.CallQuestComplete(); }},
      {&HSystem::UnlockDailyQuest, [](HSystem& s) { s.CallUnlockDailyQuest(); }},
      {&HSystem::ResetDailyQuest, [](HSystem& s) { s.CallResetDailyQuest(); }},
      {&HSystem::ResetEventQuest, [](HSystem& s) { s.CallResetEventQuest(); }},
      {&HSystem::ActivityNotifications, [](HSystem& s) { s.CallActivityNotifications(); }},
      {&HSystem::NewFriendNotifications, [](HSystem& s) { s.CallNewFriendNotifications(); }},
      {&HSystem::AchievementComplete, [](HSystem& s) { s.CallAchievementComplete(); }},
      {&HSystem::FirstEndlessMission, [](HSystem& s) { s.CallFirstEndlessMissionComplete(); }},
      {&HSystem::DownloadingMission, [](HSystem& s) { s.CallMissionDownloadUpdateStatus(); }},
      {&HSystem::FirstChallengeMission, [](HSystem& s) { s.CallFirstChallengeMissionComplete(); }},
      {&HSystem::CheckPromoNotification, [](HSystem& s) { s.CallCheckPromoNotification(); }},
      {&HSystem::DoneToLoadGameData, [](HSystem& s) { s.CallDoneToLoadGameData(); }},
      {&HSystem::GunUpgradesArrived, [](HSystem& s) { s.CallGunUpgradesArrived(); }},
      {&HSystem::InventoryBoostItemChange, [](HSystem& s) { s.CallInventoryBoostItemChange(); }},
      {&HSystem::LazyEventTokensChange, [](HSystem& s) { s.CallLazyEventTokensChange(); }},
  };
  // Sized before the callbacks take a reference to it. They copy i, since the loop variable is
  // gone by the time they run.
  std::vector<int> counts(std::size(cases), 0);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    (sys().*cases[i].event).Subscribe([&counts, i] { ++counts[i]; });
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    cases[i].raise(sys());
    for (std::size_t j = 0; j < std::size(cases); ++j) {
      // After raiser 1 the counts must read 1, 1, 0 and so on. A raiser that also fires a later
      // event shows up as an early 1, and one that fires twice as a 2.
      EXPECT_EQ(counts[j], j <= i ? 1 : 0) << "after raiser " << i << ", event " << j;
    }
  }
}

TEST_F(EventsTest, RaisingWithoutSubscribersDoesNothing) {
  sys().CallFirstEndlessMissionComplete();
  sys().CallMissionDownloadUpdateStatus();
  sys().CallQuestComplete();
  // Raising an event does not by itself mark the game resources as changed.
  EXPECT_FALSE(sys().isGameResourceChanged);
}

class ProfileViewTest : public ProfileFixture {};

TEST_F(ProfileViewTest, TablesReadTheProfileThroughHSystemUntilItGoes) {
  sys().userData.level = 17;
  sys().userData.curHandSkin = 4;
  sys().missiontype = MissionType::Challenge;
  sys().userData.gunSkinData["Longreach"].CurrentIndex = 2;
  sys().userData.upgradeDeliveryTime[5][GunPartType::Barrel] = 1234;
  const ProfileView& view = ProfileView::Current();
  EXPECT_EQ(view.Level(), 17);
  EXPECT_EQ(view.CurHandSkin(), 4);
  // The view hands the mission type out as a plain number; Challenge is 3.
  EXPECT_EQ(view.MissionType(), 3);
  EXPECT_EQ(view.GunSkinIndex("Longreach"), 2);
  // A gun without a skin record reads as index 0, just as a part without a delivery reads as 0
  // below.
  EXPECT_EQ(view.GunSkinIndex("Stillwater"), 0);
  EXPECT_EQ(view.DeliveryEndTicks(5, static_cast<int32_t>(GunPartType::Barrel)), 1234);
  EXPECT_EQ(view.DeliveryEndTicks(5, 0), 0);
  view.SetMoneyGameRewardLimit(900);
  EXPECT_EQ(sys().userData.moneyGameRewardLimit, 900);
  // Comparing addresses shows that the view shares the profile's generator, so draws through
  // either advance the same sequence.
  EXPECT_EQ(&view.GameRandom(), &sys().random);

  // Neither sys() nor view may be used after this; the next line asks for the current view afresh.
  harness.world().DestroyImmediate(sys().sceneObject());
  EXPECT_EQ(ProfileView::Current().Level(), 1);  // back to the defaults, not a dangling view
}

}  // namespace
}  // namespace VIrizuzu::test
