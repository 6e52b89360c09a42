// The lucky spin: the weighted draw, the recharge waits, which spins are refused, and a whole spin at
// a fixed frame step stopping on its drawn prize and paying it once.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "game/ads/AdsManager.h"
#include "game/config/ConfigTimingGift.h"
#include "game/events/ControlTimingGift.h"
#include "game/profile/wallet/TGConst.h"
#include "game/startup/ShellComponents.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// Tests the lucky spin first through its rule functions alone, then through a screen built from
// its template over a small prize table. The rule tests pass in weights, rolls and spin numbers
// directly, so they need no scene. The screen tests ask for a spin, step the harness until the
// reels rest, and compare the drawn row with the stopped row and the balances. User data, the
// random engine and the reels carry over between the spins of one test, so each step depends on
// what the one before it spent or paid.
constexpr const char* kHeader =
    "idItem\tspinPanelID\ticonName\tamount\tcolorID\tgiftType\tgiftTypeId\tfreeSpinRate0\tfreeSpinRate1\t"
    "goldSpinRate0\tgoldSpinRate1\n";

// Builds one table row in the column order of kHeader. The four rate columns are all 25, so reel
// 0's four rows add up to 100, while reel 2's two rows reach only 50 and its last row takes what
// remains.
std::string Prize(int id, int reel, int amount, const std::string& kind = "AddGameMoney") {
  return std::to_string(id) + "\t" + std::to_string(reel) + "\ticon-cash\t" + std::to_string(amount) + "\t0\t" + kind +
         "\t0\t25\t25\t25\t25\n";
}

TEST(LuckySpinRules, TheDrawTakesTheFirstRowWhoseWeightExceedsWhatIsLeft) {
  struct Case {
    std::vector<float> weights;
    float roll;
    int row;
  };
  // Each weight that does not exceed the roll is subtracted before the next row is tried. For 25:
  // 25 - 10 = 15, and 15 is below 20, so row 1. For 59.9: 49.9, then 29.9, which is below 30, so
  // row 2. With no weights there is no row to fall back on, and the answer is -1.
  const Case cases[] = {
      {{10, 20, 30}, 25, 1},
      {{10, 20, 30}, 5, 0},
      {{10, 20, 30}, 59.9f, 2},
      {{10, 20, 30}, 90, 2},  // weights short of 100 leave the rest to the last row
      {{100, 0, 0}, 99.9f, 0},
      {{}, 50, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(LuckySpin::DrawRow(c.weights, c.roll), c.row) << c.roll;
}

TEST(LuckySpinRules, AReelWithoutRowsScrollsNothingAndTheWaitsGrowWithFreeSpinsUsed) {
  EXPECT_EQ(LuckySpin::LoopCount(0, 0, 25, 1), 0);
  // Works out to 2 + 24 + 3 = 29 for four rows.
  EXPECT_EQ(LuckySpin::LoopCount(2, 4, 25, 1), 2 + 4 * 6 + 4 - 1);
  // The wait set by the n-th free spin ever used.
  for (const auto& [nth, wait] : {std::pair{1, 120}, {6, 120}, {7, 300}, {13, 600}, {19, 1200}, {40, 1200}}) {
    // The tested numbers sit on the edges of the steps: the 6th spin still waits 120 and the 7th
    // already 300. The 40th gives the same 1200 as the 19th, so the index must stop at the last
    // entry rather than run past the table.
    EXPECT_EQ(TGConst::timeToReSpin(false)[static_cast<std::size_t>(TGConst::TimeIndex(nth))], wait) << nth;
    EXPECT_EQ(TGConst::timeToReSpin(true)[static_cast<std::size_t>(TGConst::TimeIndex(nth))], 30) << nth;
  }
}

class LuckySpinTest : public ProfileFixture {
 protected:
  // The component types and the prize rows are set up before the template is instantiated and the
  // screen shown, because the screen is built from them.
  LuckySpinTest() {
    RegisterShellComponents();
    ControlTimingGift::Register();
    // Reel 0 pays cash by row; reel 2 grenades; reel 1 has no prizes.
    UseTableText<ConfigTimingGiftItem>("timinggiftitems", std::string(kHeader) + Prize(1, 0, 100) + Prize(2, 0, 200) +
                                                              Prize(3, 0, 300) + Prize(4, 0, 400) +
                                                              Prize(5, 2, 2, "AddGrenades") + Prize(6, 2, 3, "AddGrenades"));
    // Each of the three reels starts with one free spin and no wait left, so a first SetFreeSpin
    // is refused only for lack of prizes.
    sys().userData.numOfFreeSpin = {1, 1, 1};
    sys().userData.remainFreeSpinTime = std::vector<float>{0, 0, 0};
    screen = hm::Template::Load(ControlTimingGift::kTemplate)->Instantiate(harness.world())->GetComponent<ControlTimingGift>();
    screen->ShowTimingGift();
  }
  // Frames of a 60 Hz run until the reels rest; false when they never do.
  bool RunToRest() {
    // The cap of 3000 frames is 50 simulated seconds; a reel that never settles then fails the
    // test instead of hanging it.
    for (int i = 0; i < 3000 && screen->isSpinning(); ++i) harness.Step(1, 1.0f / 60.0f);
    return !screen->isSpinning();
  }

  hm::test::SourceContent content;
  ControlTimingGift* screen = nullptr;
};

TEST_F(LuckySpinTest, AFixedStepSpinStopsOnItsDrawnRowAndPaysItOnce) {
  for (const int seed : {7, 11, 23}) {
    // Seeding the shared engine makes each draw repeatable, and the three seeds give three
    // separate draws.
    hm::Random::Engine().InitState(seed);
    const int cash = sys().gameMoney();
    ASSERT_TRUE(screen->SetFreeSpin(0));
    // Held by reference so that curItemID can be read again after the spin, while the target is
    // copied as it was drawn at the start.
    const SpinItem& reel = screen->curPinItem[0];
    const int target = reel.targetItemID;
    ASSERT_GE(target, 0);
    ASSERT_TRUE(RunToRest()) << seed;
    EXPECT_EQ(reel.curItemID, target) << seed;
    // Reel 0's rows pay 100, 200, 300 and 400 in order, so a stop on row 2 must add 100 * (2 + 1)
    // = 300.
    EXPECT_EQ(sys().gameMoney(), cash + 100 * (target + 1)) << seed;
    // One more simulated second at rest, in which a payout repeated on each frame would show.
    harness.Step(60, 1.0f / 60.0f);
    EXPECT_EQ(sys().gameMoney(), cash + 100 * (target + 1)) << "paid once";
    // The spin used up the only free spin; without this refill the next seed's SetFreeSpin would
    // be refused.
    sys().userData.numOfFreeSpin[0] = 1;
  }
  EXPECT_EQ(sys().userData.playFreeSpinCounter[0], 3);
}

TEST_F(LuckySpinTest, AFreeSpinNeedsOneHeldAndAnIdleReelAndSetsItsWait) {
  sys().userData.playFreeSpinTime = 6;  // this is the 7th
  ASSERT_TRUE(screen->SetFreeSpin(2));
  EXPECT_EQ(sys().userData.numOfFreeSpin[2], 0);
  // Six spins were used before, so this one falls in the second step of the wait table: 300, not
  // 120.
  EXPECT_EQ((*sys().userData.remainFreeSpinTime)[2], 300.0f);
  EXPECT_EQ(sys().userData.playFreeSpinTime, 7);

  EXPECT_FALSE(screen->SetFreeSpin(2)) << "the reel moves";
  screen->OnExit();
  EXPECT_TRUE(screen->isSpinning()) << "no exit mid-spin";
  ASSERT_TRUE(RunToRest());
  // Read once the first spin has come to rest, so the later comparison sees only what the refused
  // call might add.
  const int grenades = sys().grenadesCount();
  EXPECT_FALSE(screen->SetFreeSpin(2)) << "none held";
  EXPECT_FALSE(screen->isSpinning());
  EXPECT_EQ(sys().userData.playFreeSpinTime, 7) << "a refused spin changes no recharge data";
  EXPECT_EQ(sys().grenadesCount(), grenades);
}

TEST_F(LuckySpinTest, AReelWithoutPrizesNeverSpinsAndGoldSpinsNeedTheGold) {
  sys().userData.payMoney = 10;
  EXPECT_FALSE(screen->SetFreeSpin(1));
  EXPECT_FALSE(screen->SetGoldSpin(1));
  // Both refusals must come before anything is charged: the free spin and the 10 gold are still
  // there.
  EXPECT_EQ(sys().userData.numOfFreeSpin[1], 1);
  EXPECT_EQ(sys().payMoney(), 10);

  ASSERT_TRUE(screen->SetGoldSpin(0));
  // One gold spin costs 3 here: 10 - 3 = 7. The 2 set further down is therefore too little, and
  // that refusal must leave it at 2.
  EXPECT_EQ(sys().payMoney(), 7);
  EXPECT_EQ(sys().userData.playGoldSpinCounter[0], 1);
  ASSERT_TRUE(RunToRest());
  sys().userData.payMoney = 2;
  EXPECT_FALSE(screen->SetGoldSpin(0));
  EXPECT_EQ(sys().payMoney(), 2);
  EXPECT_FALSE(screen->isSpinning());
}

TEST_F(LuckySpinTest, AWatchedSpinVideoSpinsTheReelItWasAskedForWithoutAFreeSpin) {
  screen->ClickSpinVideo(0);  // no video on offer here: the box shows, the reel is remembered
  EXPECT_FALSE(screen->isRunVideoSpin);
  const int held = sys().userData.numOfFreeSpin[0];
  // SetVideoSpin takes no reel number, so the reel that starts can come only from the earlier
  // ClickSpinVideo(0).
  ASSERT_TRUE(AdRewardTargets::Current().SetVideoSpin()) << "the game's targets find the open screen";
  EXPECT_TRUE(screen->curPinItem[0].isActive);
  // A video spin leaves the free spin count as it was, unlike SetFreeSpin, which takes one.
  EXPECT_EQ(sys().userData.numOfFreeSpin[0], held);
  ASSERT_TRUE(RunToRest());
}

}  // namespace
}  // namespace VIrizuzu::test
