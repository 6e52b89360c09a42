// The three chest slots: where a box lands, one unlock at a time on the loot-box clock, openings
// and what a roll gives (counts, forced drone and gun, owned guns, level caps, tables that run dry).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/config/ConfigUpgradeWeapon.h"
#include "tests/game/lootbox/LootBoxFixture.h"
#include "tests/support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using Data = LootBoxManager::LootBoxData;
using Type = GameReward::GameRewardType;
using Events = std::vector<std::pair<int32_t, int32_t>>;

// Keeps every slot change the manager announces as a (slot, state) pair in order of arrival, so
// the tests can check the sequence of changes and not just the final states.
class ChestSlots : public LootBoxFixture {
 protected:
  ChestSlots() {
    manager->boxDataChanged.Subscribe(this, [this](int32_t slot, int32_t state) { events.emplace_back(slot, state); });
  }
  // Hands over the recorded events and leaves the list empty, so an expectation sees just what
  // happened since the previous Take.
  Events Take() { return std::exchange(events, {}); }
  Events events;
};

// One run through the slots, where each step builds on the state left by the one before. In the
// events, state 0 is a box free to start, 1 locked, 2 unlocking, 3 ready and 4 opened.
TEST_F(ChestSlots, BoxesLandInTheLowestEmptySlotInTheStateTheUnlockAllows) {
  for (int i = 0; i < 3; ++i) ASSERT_NE(manager->AddLootBox(*Box(1), false), nullptr);
  EXPECT_EQ(Take(), (Events{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(manager->AddLootBox(*Box(1), false), nullptr) << "a fourth box is refused";

  const int saves = prefs.SaveCount();
  manager->ActiveBox(2);
  // The box that starts comes first, then the others as they lock, in slot order. The refused
  // fourth box announced nothing, or its event would stand at the front here.
  EXPECT_EQ(Take(), (Events{{2, 2}, {0, 1}, {1, 1}}));
  EXPECT_GT(prefs.SaveCount(), saves) << "the unlock is saved at once";
  // The slot stores the end of the unlock as a clock time, not the time left: the row's 10 minutes
  // times 60 give 600 seconds.
  EXPECT_EQ(Slots()[2]->time, LootBoxManager::CurrentTime() + 600) << "clock + wait";
  manager->ActiveBox(0);
  EXPECT_TRUE(Take().empty()) << "only a box in STATE_NONE starts its unlock";

  // Emptying the slot directly bypasses the manager, so no event comes from it. The next box must
  // then find slot 1, the lowest empty one.
  Slots()[1].reset();
  manager->AddLootBox(*Box(1), false);
  EXPECT_EQ(Take(), (Events{{1, 1}})) << "locked while slot 2 unlocks";
  Slots()[0].reset();
  manager->AddLootBox(*Box(2), true);
  EXPECT_EQ(Take(), (Events{{0, 3}})) << "the first-time gift is ready at once";

  EXPECT_FALSE(manager->OpenBox(0, false).empty());
  EXPECT_EQ(Take(), (Events{{0, 4}})) << "slot 2 still unlocks: slot 1 stays locked";
  // OpenBox has already emptied the slot when it returns; state 4 is visible just in the event.
  EXPECT_EQ(StateOf(0), -1);
  EXPECT_TRUE(manager->OpenBox(1, false).empty()) << "a locked box opens only for gold";
  EXPECT_TRUE(manager->OpenBox(0, false).empty()) << "an empty slot gives nothing";
  EXPECT_TRUE(Take().empty());

  // Opening the box that is still unlocking ends the unlock, and that releases the locked box in
  // slot 1. Slot 0 is empty by now and gets no event.
  EXPECT_FALSE(manager->OpenBox(2, true).empty());
  EXPECT_EQ(Take(), (Events{{2, 4}, {1, 0}})) << "nothing unlocks any more: the locked box is free";
}

// Two times are at work here: harness steps run game time, which brings the manager's ticks, while
// the unlock is measured on the manual clock. An unlock whose time has come therefore stays
// waiting until a tick looks at it.
TEST_F(ChestSlots, AnUnlockEndsOnTheClockAtTheNextTickAndIsSaved) {
  manager->AddLootBox(*Box(1), false);
  manager->AddLootBox(*Box(1), false);
  manager->ActiveBox(0);
  Take();
  clock.AdvanceSeconds(598);
  harness.Step(25, 0.05f);  // a little over one second: one tick
  EXPECT_EQ(StateOf(0), Data::STATE_WAITING);
  // 598 + 2 reaches the 600 seconds exactly, so an end time equal to the present counts as over.
  clock.AdvanceSeconds(2);
  const int saves = prefs.SaveCount();
  harness.Step(21, 0.05f);
  EXPECT_EQ(Take(), (Events{{0, 3}, {1, 0}}));
  EXPECT_GT(prefs.SaveCount(), saves);

  // A slot written by an older build holds a small remaining time, not an end time: it is
  // simply past, and turns ready at the next tick.
  Slots()[1]->state = Data::STATE_WAITING;
  // Read as an end time, 3600 is one hour into 1970, far behind the fixture's clock at
  // 1,800,000,000.
  Slots()[1]->time = 3600;
  harness.Step(21, 0.05f);
  EXPECT_EQ(StateOf(1), Data::STATE_READY);
  Slots()[1]->state = Data::STATE_OPENED;
  harness.Step(21, 0.05f);
  EXPECT_EQ(StateOf(1), -1) << "the tick clears an opened slot";
}

TEST_F(ChestSlots, TheOpenNowPriceFallsWithTheUnlockAndStopsAtZero) {
  manager->AddLootBox(*Box(1), false);
  Data& slot = *Slots()[0];
  EXPECT_EQ(LootBoxManager::InstantPrice(slot), 100) << "not unlocking: the full price";
  manager->ActiveBox(0);
  clock.AdvanceSeconds(270);
  // 270 s hold four whole steps of 60 s; the 30 s left over do not count yet. 240 of 600 s is 40
  // %, so the price of 100 falls to 60.
  EXPECT_EQ(LootBoxManager::InstantPrice(slot), 60) << "four 60 s steps of 600";
  clock.AdvanceSeconds(3600);
  EXPECT_EQ(LootBoxManager::InstantPrice(slot), 0);
}

// A finished video pays when two things hold: a view was announced through ExpectRewardedVideo,
// and the box still has canReduceTime set. The last three calls try each condition alone, first
// without an announcement, then with the flag used up.
TEST_F(ChestSlots, TheReduceTimeVideoPaysOncePerViewAndOncePerBox) {
  manager->AddLootBox(*Box(1), false);
  manager->ActiveBox(0);
  const int64_t end = Slots()[0]->time;
  EXPECT_FALSE(manager->OnRewardedVideoFinished(true).has_value()) << "no view was asked for";
  EXPECT_EQ(Slots()[0]->time, end);
  manager->ExpectRewardedVideo(LootBoxManager::VideoReward::ReduceTime, 0);
  manager->OnRewardedVideoFinished(false);
  EXPECT_EQ(Slots()[0]->time, end) << "an aborted view pays nothing";
  manager->ExpectRewardedVideo(LootBoxManager::VideoReward::ReduceTime, 0);
  manager->OnRewardedVideoFinished(true);
  EXPECT_EQ(Slots()[0]->time, end - 150) << "25 % of ten minutes";
  EXPECT_FALSE(Slots()[0]->canReduceTime);
  manager->OnRewardedVideoFinished(true);
  manager->ExpectRewardedVideo(LootBoxManager::VideoReward::ReduceTime, 0);
  manager->OnRewardedVideoFinished(true);
  EXPECT_EQ(Slots()[0]->time, end - 150);
}

// The row allows two free boxes a day, so views 0 and 1 pay and view 2 gets no value at all, which
// differs from an empty list of rewards.
TEST_F(ChestSlots, TheFreeBoxVideoGivesBoxOneUntilTheDaysBoxesAreTaken) {
  Boxes(BoxRow(1, 2, 2, 10, 100, -1, -1, 0, 2));
  auto& free = sys().userData.LootBoxSlots_NextFreeTime;
  free.clear();
  for (int view = 0; view < 3; ++view) {
    manager->ExpectRewardedVideo(LootBoxManager::VideoReward::FreeBox);
    const auto rewards = manager->OnRewardedVideoFinished(true);
    ASSERT_EQ(rewards.has_value(), view < 2) << "view " << view;
    if (rewards) {
      EXPECT_EQ(rewards->size(), 2u);
    }
  }
  EXPECT_EQ(free.find(1)->first, 2);
  // Two paid views of a box with exactly two drops; the refused third credited nothing.
  EXPECT_EQ(mods.received.size(), 4u);
  Boxes(BoxRow(2, 2, 2, 10));
  manager->ExpectRewardedVideo(LootBoxManager::VideoReward::FreeBox);
  EXPECT_FALSE(manager->OnRewardedVideoFinished(true).has_value()) << "no box 1: nothing";
}

class Rolls : public LootBoxFixture {
 protected:
  // Rolls a box without putting it in a slot, so no unlock or slot state plays a part. The two
  // rate tables are temporaries that live until the call returns, which is long enough for the raw
  // pointers passed here.
  std::vector<GameReward> Open(int boxId, bool drone, bool gun) {
    const auto box = Box(boxId);
    return manager->OpenLootbox(*box, LootBoxManager::GetGLootBoxItemRateConfig(boxId).get(),
                                LootBoxManager::GetGLootBoxModLevelRateConfig(boxId).get(), drone, gun);
  }
  static int Drones(const std::vector<GameReward>& rewards) {
    return static_cast<int>(std::count_if(rewards.begin(), rewards.end(), [](const GameReward& r) {
      return r.type == Type::MOD && r.rewardId == 11;
    }));
  }
};

// The generator has a fixed seed, so the 60 rolls are the same on each run. The exact set of sizes
// shows that both ends of the 3 to 5 range can come up.
TEST_F(Rolls, CountsComeFromTheRangeAndForcedRewardsTakePlacesOfIt) {
  std::set<size_t> sizes;
  for (int i = 0; i < 60; ++i) {
    const auto rewards = Open(2, false, false);
    sizes.insert(rewards.size());
    EXPECT_LE(Drones(rewards), 1) << "one drone per roll";
  }
  EXPECT_EQ(sizes, (std::set<size_t>{3, 4, 5}));

  mods.received.clear();
  // Box 3 has four drops and forces drone 11: the drone takes the first place and three draws fill
  // the rest. On the second opening the box is already in getDroneFromLootBox, so all four places
  // are drawn.
  const auto first = Open(3, true, true);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[0].rewardId, 11);
  EXPECT_EQ(first[0].amount, 1);
  EXPECT_EQ(Drones(first), 1) << "no second drone after the forced one";
  EXPECT_EQ(mods.received.size(), 4u) << "each reward credited once";
  EXPECT_EQ(sys().userData.getDroneFromLootBox, (std::vector<int32_t>{3}));
  const auto second = Open(3, true, true);
  EXPECT_EQ(second.size(), 4u);
  EXPECT_EQ(sys().userData.getDroneFromLootBox.size(), 1u) << "the forced drone comes once per box";
}

// Box 4 forces gun 4 with a step of 3: the first two openings just raise the counter and the third
// gives the gun. The counter moves while the gun is not owned, hence the check that the player
// starts without it.
TEST_F(Rolls, TheForcedGunComesOnItsOpeningWithTenClipsAfterTheDrone) {
  auto& guns = sys().userData.guns();
  ASSERT_FALSE(guns.contains(4));
  const auto one = Open(4, true, true);
  const auto two = Open(4, true, true);
  EXPECT_EQ(sys().userData.getGunFromLootBox[4], 2);
  EXPECT_TRUE(std::none_of(two.begin(), two.end(), [](const GameReward& r) { return r.type == Type::GUN; }));
  // Forgetting the earlier drone makes the third opening force both rewards, so their order can be
  // checked.
  sys().userData.getDroneFromLootBox.clear();
  const auto three = Open(4, true, true);
  ASSERT_EQ(three.size(), 4u);
  EXPECT_EQ(three[0].rewardId, 11);
  EXPECT_EQ(three[1].type, Type::GUN);
  EXPECT_EQ(three[1].rewardId, 4);
  EXPECT_TRUE(guns.contains(4));
  const auto combat = ConfigManager::instance().configUpgradeItem()->GetConfigById(4);
  ASSERT_TRUE(combat);
  EXPECT_EQ(sys().userData.ammoInventory[4], 10 * combat->clipSize());
  Open(4, true, true);
  EXPECT_EQ(sys().userData.getGunFromLootBox[4], 3) << "owned now: the count stops";
  EXPECT_EQ(one.size(), 4u);
}

TEST_F(Rolls, OwnedGunsAndSecondDronesAreNeverDrawnAndADryTableEndsShort) {
  sys().userData.guns()[3] = InfoGun(3);
  // The type is compared with its case, so "Gun" counts as a mod row. Its weight is 1 against 50
  // and 50, yet it fills the second place in all 20 rolls, because the owned gun and a second
  // drone are not accepted.
  Items("1\tgun\t3\t50\t0\n2\tmod\t11\t50\t1\n3\tGun\t1\t1\t2\n");
  hm::test::LogCapture log;
  for (int i = 0; i < 20; ++i) {
    const auto rewards = Open(1, false, false);
    for (const auto& r : rewards) EXPECT_NE(r.type, Type::GUN) << "gun 3 is owned";
    EXPECT_EQ(Drones(rewards), 1);
    EXPECT_EQ(rewards.size(), 2u) << "the drone and the mod row typed \"Gun\"";
  }
  // Without the third row nothing can follow the drone: the box asks for two drops, gets one, and
  // the roll ends with a log line instead of searching on.
  Items("1\tgun\t3\t50\t0\n2\tmod\t11\t50\t1\n");
  const auto dry = Open(1, false, false);
  EXPECT_EQ(dry.size(), 1u) << "the drone, then nothing acceptable is left";
  EXPECT_TRUE(log.Contains("has nothing more to give"));
  Items("1\tmod\t1\t0\t5\n");
  EXPECT_TRUE(Open(1, false, false).empty()) << "weights of 0 give no mod 0";
}

// The amount of a mod reward is its level. Level 4 holds all the weight in the first table, and
// the item row's last column, 2, cuts it down.
TEST_F(Rolls, LevelsFollowTheirWeightsUpToTheRowsCapAndUnknownModsAreRefused) {
  Items("1\tmod\t1\t10\t2\n");
  Levels("1\t0\t0\n4\t10\t10\n");
  for (const auto& r : Open(1, false, false)) EXPECT_EQ(r.amount, 2) << "level 4 capped by the row";
  Levels("1\t0\t0\n");
  for (const auto& r : Open(1, false, false)) EXPECT_EQ(r.amount, 1) << "no level drawn";
  // The mod service refuses id 999, and a refused mod is left out of the returned rewards as well,
  // so the player is not shown something that was never credited.
  Items("1\tmod\t999\t10\t2\n");
  hm::test::LogCapture log;
  mods.received.clear();
  EXPECT_TRUE(Open(1, false, false).empty());
  EXPECT_TRUE(mods.received.empty());
  EXPECT_TRUE(log.Contains("Do not have mod id = 999 in game"));
}

}  // namespace
}  // namespace VIrizuzu::test
