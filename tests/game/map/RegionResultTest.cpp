// A region battle through the result screen: a win pays the mission's own rewards in place of the
// battle row's money and moves the region's progress, which the result's save stores.
#include "tests/game/map/RegionTables.h"
#include "tests/game/result/ResultFixture.h"

namespace VIrizuzu::test {
namespace {

using M = RegionMissionType;

int Credited(const PayoutLines& lines, eTypeLuckyGift kind) {
  for (const PayoutLine& line : lines) {
    if (line.typeGift == kind) return line.credited;
  }
  return 0;
}

TEST(RegionResult, AWinPaysTheMissionsRewardsThenFinishesItAndAReplayOnlyPays) {
  struct Case {
    const char* name;
    int counter, played;
    M type;
    bool win;
    int cash, gold, xp, counterAfter;
  };
  // Main 2 pays 250 cash, 2 gold and 30 experience; the others 10 cash. The battle row would pay
  // 100 cash and 5 gold.
  for (const Case& c : {Case{"newest main", 2, 2, M::Main, true, 250, 2, 30, 3},
                        Case{"replayed main", 3, 2, M::Main, true, 250, 2, 30, 3},
                        Case{"farm", 4, 1, M::Farm, true, 10, 0, 0, 5},
                        Case{"lost", 2, 2, M::Main, false, 0, 0, 0, 2}}) {
    SCOPED_TRACE(c.name);
    Battle b;
    b.UseTableText<ConfigRegion>(kRegionKey, RegionText());
    b.UseTableText<ConfigRegionMission>(kRegionMissionKey,
                                        RegionMissionText({{"M2", {"none", "none", "none", "0:250|1:2|20:30"}}}));
    RegionManager& regions = Rebind(b.sys());
    RegionStoreData& store = b.sys().userData.regionStoreDatas.front();
    store.curmainmisson = store.curfarmmission = c.counter;
    regions.StartMission(c.played, c.type);
    const int xp = b.sys().XP();
    ControlResult& result = b.EndAndSettle(c.win);

    EXPECT_EQ(b.sys().userData.gameMoney, 1000 + c.cash);
    EXPECT_EQ(b.sys().userData.payMoney, 50 + c.gold);
    EXPECT_EQ(b.sys().XP(), xp + c.xp);
    EXPECT_EQ(Credited(result.totalRow, eTypeLuckyGift::GameMoney), c.cash);
    const RegionStoreData& after = b.sys().userData.regionStoreDatas.front();
    EXPECT_EQ(c.type == M::Main ? after.curmainmisson : after.curfarmmission, c.counterAfter);
    if (c.win) {
      EXPECT_FALSE(result.itemDropRow.empty()) << "the rewards show among the drops";
      EXPECT_EQ(regions.curRegion.curMissionType, M::Main);
      const int main = c.type == M::Main ? c.counterAfter : c.counter;
      const int farm = c.type == M::Farm ? c.counterAfter : c.counter;
      EXPECT_EQ(b.Saved("regionStoreDatas"), "1:0:" + std::to_string(main) + ":1:" + std::to_string(farm) + "|");
    }
  }
}

}  // namespace
}  // namespace VIrizuzu::test
