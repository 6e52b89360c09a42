// The lucky spin: prizes by reel and the waits between free spins.
#include <gtest/gtest.h>

#include <string>

#include "game/config/ConfigTimingGift.h"
#include "tests/game/config/OfferTestRows.h"

namespace VIrizuzu {
namespace {

using test::MakeTable;

TEST(LuckySpin, ReelsListTheirPrizesInFileOrder) {
  // Prize 2 sits on reel 1 between the two prizes of reel 0, so the reel filter and the file order
  // are both put to the test.
  const auto prizes = MakeTable<ConfigTimingGiftItem>({
      {{"idItem", "1"}, {"spinPanelID", "0"}, {"giftType", "AddGameMoney"}},
      {{"idItem", "2"}, {"spinPanelID", "1"}, {"giftType", "AddPayMoney"}},
      {{"idItem", "3"}, {"spinPanelID", "0"}, {"giftType", "AddBoostDoubleXP"}, {"giftTypeId", "-4"}},
  });
  // Joining the gift types lets one comparison check which prizes came back and in what order.
  std::string reel0;
  for (const auto& prize : prizes->GetAllItemOfSpin(0)) reel0 += prize->giftType + ";";
  EXPECT_EQ(reel0, "AddGameMoney;AddBoostDoubleXP;");
  EXPECT_TRUE(prizes->GetAllItemOfSpin(2).empty());
  EXPECT_EQ(prizes->GetConfigByID(3)->giftTypeId, -4);
  EXPECT_FALSE(prizes->GetConfigByID(4));
}

TEST(LuckySpin, WaitsPastTheLastRowRepeatTheLastOne) {
  const auto waits = MakeTable<ConfigTimingGiftFreeTime>({
      {{"id", "1"}, {"timeToSpin", "300"}}, {{"id", "2"}, {"timeToSpin", "900"}}, {{"id", "3"}, {"timeToSpin", "1800"}},
  });
  struct Case {
    int32_t index, wait;
  };
  // The index counts rows from 0 and is not the id column: index 2 is the third row, 1800. Past
  // the end the last row answers, and -1 falls back to the first, 300.
  for (const Case c : {Case{0, 300}, Case{2, 1800}, Case{3, 1800}, Case{100, 1800}, Case{-1, 300}}) {
    EXPECT_EQ(waits->GetTimeToSpin(c.index), c.wait) << c.index;
  }
  EXPECT_EQ(waits->getCount(), 3);
  // Here 2 is the id, which is the second row.
  EXPECT_EQ(waits->GetConfigByID(2)->timeToSpin, 900);
  // With no rows there is nothing to fall back on, and the wait is 0.
  EXPECT_EQ(ConfigTimingGiftFreeTime().GetTimeToSpin(0), 0);
}

}  // namespace
}  // namespace VIrizuzu
