// The world map's daily pop-ups: daily-pack claims once a run (a pack without its start time or row
// skipped), the endless boosts' notes, the cloud reminders, the free spins recharged on the map and
// the friend badge's 300 s refresh.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/config/ConfigPacks.h"
#include "game/config/util/HUtilText.h"
#include "game/offers/LobbyPopups.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/HMessageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/game/offers/OfferFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// The values LobbyPopups is expected to pass as the first argument of popups.queue.
constexpr std::int32_t kDailyPack = 11;
constexpr std::int32_t kBoostNote = 29;

// Replaces the popup queue with a recorder, so no popup opens by itself. The default recorder
// keeps the names and drops the open callbacks; tests that need to open a popup install their own.
class LobbyPopupsTest : public OfferFixture {
 protected:
  LobbyPopupsTest() {
    popups.queue = [this](std::int32_t name, std::function<void()>) { queued.push_back(name); };
    // Both rows carry 7 as paymentParam, the days a pack runs. Packs 40 and 41, used below, have
    // no row on purpose.
    UseTable("configbasicgamepack", MakeTable<ConfigBasicGamePack>({{{"paymentIdx", "15"}, {"paymentParam", "7"}},
                                                                    {{"paymentIdx", "16"}, {"paymentParam", "7"}}}));
  }
  // A daily pack bought `boughtDaysAgo` days ago (or the marker itself), last claimed `claimedDaysAgo`.
  void Daily(std::int32_t k, std::int64_t start, std::int64_t claimedDaysAgo) {
    auto& u = sys().userData;
    const std::int64_t now = clock.UtcTicks();
    // The start is stored as given, not converted, so that a test can pass the markers 0 and 5 as
    // well as a real time from DaysAgo.
    u.serverTimeStartDailyPacks[k] = start;
    u.localTimeStartDailyPacks[k] = start;
    u.localTimeLastDailyPacks[k] = hm::TicksToFileTime(now - claimedDaysAgo * hm::kTicksPerDay);
  }
  // The profile keeps these times as file times, while the clock counts ticks. The subtraction is
  // done in ticks and the result converted last.
  std::int64_t DaysAgo(std::int64_t days) { return hm::TicksToFileTime(clock.UtcTicks() - days * hm::kTicksPerDay); }

  LobbyPopups popups{sys()};
  std::vector<std::int32_t> queued;
};

TEST_F(LobbyPopupsTest, ARunningDailyPackLastClaimedBeforeTodayIsQueuedOnceARun) {
  // Day 3 of 7 and claimed yesterday, so it is due. Pack 16 differs only in its claim being today.
  Daily(15, DaysAgo(3), 1);
  Daily(16, DaysAgo(3), 0);  // claimed today
  popups.CheckDailyPack();
  EXPECT_EQ(queued, (std::vector<std::int32_t>{kDailyPack}));
  // Nothing was claimed between the two calls, so the size staying at 1 comes from the once-a-run
  // rule and not from the profile.
  popups.CheckDailyPack();
  EXPECT_EQ(queued.size(), 1u);
}

TEST_F(LobbyPopupsTest, DailyPackStartsDecideAndBrokenEntriesAreSkipped) {
  Daily(15, DaysAgo(8), 1);  // its seven days are over
  Daily(16, 0, 1);           // no start: dropped from the profile
  Daily(40, 5, 1);           // a marker start: queued
  Daily(41, DaysAgo(2), 1);  // no pack row
  sys().userData.localTimeLastDailyPacks[42] = DaysAgo(1);  // no start entry
  popups.CheckDailyPack();
  // Of the five entries only the marker start of pack 40 gets through, even though that pack has
  // no row; pack 41 has a real start and needs one.
  EXPECT_EQ(queued, (std::vector<std::int32_t>{kDailyPack}));
  const auto& u = sys().userData;
  // A start of 0 removes the key from all three maps. Entry 42, which has a claim time but no
  // start, is skipped and left in place.
  EXPECT_FALSE(u.localTimeStartDailyPacks.contains(16));
  EXPECT_FALSE(u.localTimeLastDailyPacks.contains(16));
  EXPECT_FALSE(u.serverTimeStartDailyPacks.contains(16));
  EXPECT_TRUE(u.localTimeLastDailyPacks.contains(42));
}

TEST_F(LobbyPopupsTest, EveryEndlessBoostWithANoteIsQueuedOnceAndTheListEmptied) {
  // DoubleXP has no note, so three boosts give two queue entries, yet it leaves the list with the
  // others.
  popups.EndlessBoostReward = {BoostItems::NeverReload, BoostItems::DoubleXP, BoostItems::NoLimitBullet};
  popups.ShowEndlessBoostRewardNoti();
  EXPECT_EQ(queued, (std::vector<std::int32_t>{kBoostNote, kBoostNote}));
  EXPECT_TRUE(popups.EndlessBoostReward.empty());
}

TEST_F(LobbyPopupsTest, ABoostNoteNamesTheBoostAndTheTrialsLeftWhenItOpens) {
  RegisterShellComponents();
  AddScreenManager(harness);
  std::vector<std::function<void()>> waiting;
  // Keeps the callbacks this time, so that the test decides when the note opens.
  popups.queue = [&waiting](std::int32_t, std::function<void()> open) { waiting.push_back(std::move(open)); };
  sys().userData.inventoryBoostItemTimeOfPlay[static_cast<std::int32_t>(BoostItems::NeverReload)] = 2;
  ASSERT_TRUE(popups.ShowBoostInfo(BoostItems::NeverReload));
  EXPECT_FALSE(popups.ShowBoostInfo(BoostItems::DoubleXP)) << "no note for it";
  ASSERT_EQ(waiting.size(), 1u);
  // Raised from 2 to 3 between queueing and opening. The box must read 3, which proves that the
  // text is built in the callback and not when the note is queued.
  sys().userData.inventoryBoostItemTimeOfPlay[static_cast<std::int32_t>(BoostItems::NeverReload)] = 3;  // won again before it opens
  waiting[0]();
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->isMessageBoxShowing);
  EXPECT_EQ(box->lbInfo2->text(), "[DFAE2E]NO RELOAD[-]");
  EXPECT_EQ(box->lbInfo3->text(), "[FFFFFF]Gun will not reload when shooting[-]");
  EXPECT_EQ(box->lbNameItem->text(), "Remaining: 3");
  EXPECT_EQ(box->Icon->spriteName(), "NoReload");
}

TEST_F(LobbyPopupsTest, AReelWhoseWaitRanOutGetsItsSpinOnTheNextFrameAndNoMore) {
  auto& u = sys().userData;
  u.numOfFreeSpin = {0, 1, 0};
  // Measured from 0, at second 20 the wait of 10 is over and the wait of 100 is not. The middle
  // reel already holds its spin and keeps just that one.
  u.remainFreeSpinTime = std::vector<float>{10, 0, 100};
  sys().lastRealTimeFreeSpin = {0, 0, 0};
  popups.UpdateFreeSpin(20);
  EXPECT_EQ(u.numOfFreeSpin, (std::array<std::int32_t, 3>{1, 1, 0}));
  // One second later the first reel still has 1: a reel holding a spin does not gain another.
  popups.UpdateFreeSpin(21);
  EXPECT_EQ(u.numOfFreeSpin, (std::array<std::int32_t, 3>{1, 1, 0}));
}

TEST_F(LobbyPopupsTest, TheCloudReminderNeedsACloudIdAsksTwiceAndAFailedSaveSaysSo) {
  RegisterShellComponents();
  AddScreenManager(harness);
  std::vector<std::pair<std::int32_t, std::function<void()>>> waiting;
  popups.queue = [&waiting](std::int32_t name, std::function<void()> open) { waiting.emplace_back(name, open); };
  sys().CheckInternetConnection();  // the game-server link
  popups.OpenPopupToRemindSyncData();
  EXPECT_TRUE(waiting.empty()) << "no cloud id: no reminder";
  sys().userData.setGgid("g-5");
  popups.OpenPopupToRemindSyncData();
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].first, 0) << "ASKTOSYNCDATA";
  waiting[0].second();
  HMessageBox* box = HMessageBox::instance();
  ASSERT_TRUE(box && box->isMessageBoxShowing && box->NoAction);
  box->NoAction();
  EXPECT_EQ(waiting.size(), 1u) << "no: nothing more";

  // The same queued callback is run a second time to take the other answer, which is why the
  // entries stay in the list after use.
  waiting[0].second();
  box->YesAction();
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[1].first, 2) << "ASKTOUPLOADDATA";
  waiting[1].second();
  // The expected caption is built from the same text id and rank as the dialog's, so the test does
  // not depend on the wording.
  EXPECT_EQ(box->txtCaption->text(), HUtil::ParseString(5215, {HSystem::GetTextSpecialRank(sys().userData.level)}))
      << "the save question with the player's rank";
  box->YesAction();  // no server answers: the save fails
  // The failure is told in a box that is showing again after Yes, with the caption replaced.
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_EQ(box->txtCaption->text(), HUtil::GetString(5227)) << "the failure text";
}

TEST_F(LobbyPopupsTest, TheFriendBadgeIsFirstRefreshedAfterThreeHundredSeconds) {
  bool waiting = true;
  popups.friendRewardWaiting = [&waiting] { return waiting; };
  // 299 steps of 1 and one of 0.5 make 299.5, just short of the limit. These values add up exactly
  // in a float, so the next 0.5 reaches 300 without rounding.
  for (int i = 0; i < 299; ++i) popups.UpdateNotiInviteFriend(1.0f);
  popups.UpdateNotiInviteFriend(0.5f);
  EXPECT_EQ(popups.notifierAddFriend, "");
  popups.UpdateNotiInviteFriend(0.5f);
  // A call of zero length gives the refresh a frame of its own, so the test does not demand that
  // the badge change on the very call that completes the 300 s.
  popups.UpdateNotiInviteFriend(0.0f);
  EXPECT_EQ(popups.notifierAddFriend, "1");
  EXPECT_FLOAT_EQ(popups.inviteFriendTime, 300.0f);
  waiting = false;
  popups.UpdateNotiInviteFriend(300.0f);
  popups.UpdateNotiInviteFriend(0.0f);
  EXPECT_EQ(popups.notifierAddFriend, "");
}

}  // namespace
}  // namespace VIrizuzu::test
