// The daily pack's claim: which day is due in either stored form, Accept paying once a local day and
// counting down, and the world map's queue dropping finished packs.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigPacks.h"
#include "game/daily/DialogDailyPack.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/KeptScreens.h"
#include "game/shell/screens/PopupController.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// Turns a local date into clock ticks, at 10 in the morning unless an hour is given. DateToTicks
// gives an optional that is dereferenced unchecked, so pass real dates only.
std::int64_t LocalAt(int y, int m, int d, int h = 10) { return *hm::DateToTicks(y, m, d, h); }
// The same date as a file time, taken without an hour. The profile's last claim is kept in this
// form, and so is a start that is a date and not a count.
std::int64_t FileTimeOfDay(int y, int m, int d) { return hm::TicksToFileTime(*hm::DateToTicks(y, m, d)); }

TEST(DailyPackDay, BothStoredForms) {
  // DayDue gets the last claim as ticks here, while the dialog tests below store it in the profile
  // as a file time.
  const std::int64_t today = LocalAt(2026, 12, 30), yesterday = LocalAt(2026, 12, 29);
  struct Case {
    const char* name;
    std::int64_t start;
    std::int64_t last;
    std::optional<std::int32_t> day;
  };
  // A small start is a count of days left, so the day due is 30 - start + 1: 30 left gives day 1,
  // 1 left gives day 30. A file time counts from its date: 25 to 30 December is 5 days, so day 6,
  // while 20 November would make it day 41 of 30 and gives none. A claim made today gives none in
  // either form.
  const Case cases[] = {
      {"30 days left of 30", 30, yesterday, 1},
      {"one day left", 1, yesterday, 30},
      {"every day claimed", 0, yesterday, std::nullopt},
      {"claimed today", 12, today, std::nullopt},
      {"started 5 days ago", FileTimeOfDay(2026, 12, 25), yesterday, 6},
      {"started 40 days ago", FileTimeOfDay(2026, 11, 20), yesterday, std::nullopt},
      {"started, claimed today", FileTimeOfDay(2026, 12, 25), today, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DialogDailyPack::DayDue(c.start, 30, c.last, today), c.day);
  }
}

class DailyPackDialogTest : public ProfileFixture {
 protected:
  // Has to equal the paymentIdx column of the table row below, which is how the dialog finds its
  // pack.
  static constexpr std::int32_t kPack = 7;
  // The clock stands at 30 December 2026, so a last claim on the 29th leaves a day due. clock_ is
  // declared before scoped_ because scoped_ is built from it.
  DailyPackDialogTest() : clock_(*hm::DateToTicks(2026, 12, 30, 10)), scoped_(clock_) {
    RegisterShellComponents();
    gui = AddScreenManager(harness);
    queue = harness.Create("PopupController")->AddComponent<PopupController>();
    AllowSaving();
    UseTableText<ConfigBasicGamePack>("configbasicgamepack",
                                      "index\t_value\toldValue\tfakePrice\ttypeA\tPrice\tnewPrice\tpriceType\tpaymentType\tpaymentParam\tpaymentIdx\tbonus\tbonusText\ticon\ttagIndex\tidText\t_iOSValue\tiOSPrice\tiOSNewPrice\tiOSBonus\twp8Value\twp8Price\twp8NewPrice\twp8Bonus\tnIAID\tnIAValue\tnIAPrice\tnIANewPrice\tnIABonus\n"
                                      // a 30-day gold pack of 20, payment index 7
                                      "1\t20\t0\t\t1\t0\t0\t0\t2\t30\t7\t0\t\tIcon_Gold0\t0\t0\t20\t0\t0\t0\t20\t0\t0\t0\t0\t0\t0\t0\t0\n");
  }
  // Writes the three profile entries that belong together for one pack. `start` may be a count of
  // days left or a file time; the last claim is a file time.
  void Own(std::int64_t start, std::int64_t lastFileTime) {
    auto& u = sys().userData;
    u.serverTimeStartDailyPacks[kPack] = 1;
    u.localTimeStartDailyPacks[kPack] = start;
    u.localTimeLastDailyPacks[kPack] = lastFileTime;
  }
  // Shows the kept controller for the pack, so a second call brings up the same dialog and a
  // pointer from the first stays good.
  DialogDailyPack* Open() {
    auto* controller = KeptController<DialogDailyPackController>(*gui, "DialogDailyPackController");
    gui->Show(*controller, {kPack});
    return controller->dialog.Get();
  }

  hm::ManualClock clock_;
  hm::ScopedClock scoped_;
  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
  PopupController* queue = nullptr;
};

TEST_F(DailyPackDialogTest, AcceptPaysOnceADayAndCountsDown) {
  Own(30, FileTimeOfDay(2026, 12, 29));
  sys().userData.payMoney = 0;
  DialogDailyPack* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->sceneObject()->activeSelf());
  EXPECT_EQ(dialog->lbReceived.Get()->text(), "Received 1/30");
  EXPECT_EQ(dialog->lbAmount.Get()->text(), "20");
  dialog->BtnAcceptClick();
  EXPECT_EQ(sys().userData.payMoney, 20);
  // The stored form stays a count: 30 days left becomes 29 with the claim.
  EXPECT_EQ(*sys().userData.localTimeStartDailyPacks.find(kPack), 29);
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  // Same day again: nothing.
  Open();
  // The clock has not moved, so the claim just stored is today's and neither the gold nor the
  // count may change.
  dialog->BtnAcceptClick();
  EXPECT_EQ(sys().userData.payMoney, 20);
  EXPECT_EQ(*sys().userData.localTimeStartDailyPacks.find(kPack), 29);
}

TEST_F(DailyPackDialogTest, AnExpiredPackClosesWithoutPaying) {
  // The last claim is weeks old, so only the 40 days since the start can be what closes this pack.
  Own(FileTimeOfDay(2026, 11, 20), FileTimeOfDay(2026, 12, 1));
  DialogDailyPack* dialog = Open();
  EXPECT_FALSE(dialog->sceneObject()->activeSelf());
  dialog->BtnAcceptClick();
  EXPECT_EQ(sys().userData.payMoney, DataNetworkTransfer::UserData{}.payMoney);
}

TEST_F(DailyPackDialogTest, TheMapQueuesDuePacksAndDropsFinishedOnes) {
  // Pack 7 has 12 of 30 days left, so its day 19 is due. Pack 8 below has 0 left and an old claim,
  // which makes it finished and not merely claimed today.
  Own(12, FileTimeOfDay(2026, 12, 29));
  sys().userData.serverTimeStartDailyPacks[8] = 1;
  sys().userData.localTimeStartDailyPacks[8] = 0;
  sys().userData.localTimeLastDailyPacks[8] = FileTimeOfDay(2026, 12, 1);
  // The one call does both jobs: it counts the popup it queued for pack 7 and erases the start
  // entry of pack 8.
  EXPECT_EQ(DialogDailyPackController::QueueDue(), 1);
  EXPECT_TRUE(queue->HavePopup(PopupController::DISPLAY_TYPE::WORLDMAP, PopupController::POPUP_NAME::DAILYPACK));
  EXPECT_EQ(sys().userData.localTimeStartDailyPacks.find(8), nullptr);
  EXPECT_EQ(DialogDailyPackController::QueueDue(), 0);  // not twice
}

}  // namespace
}  // namespace VIrizuzu::test
