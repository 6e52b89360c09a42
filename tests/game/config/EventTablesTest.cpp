// Live-event, gun-trial and gacha tables: equipment placement with its default zombie kind, the
// gacha rewards of one opening, gun-piece ranges and the rank look-ups.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/config/ConfigEvents.h"
#include "tests/game/config/OfferTestRows.h"

namespace VIrizuzu {
namespace {

using test::MakeTable;

TEST(LiveEvent, EquipmentPlacementFallsBackToZombieKindOne) {
  const auto detail = MakeTable<ConfigLazyEventZombieEquipDetail>({
      {{"Id", "1"}, {"EquipId", "7"}, {"ZombieId", "1"}, {"PosX", "1"}},
      {{"Id", "2"}, {"EquipId", "7"}, {"ZombieId", "5"}, {"PosX", "5"}},
      {{"Id", "3"}, {"EquipId", "7"}, {"ZombieId", "1"}, {"PosX", "2"}},  // a later default wins
      {{"Id", "4"}, {"EquipId", "8"}, {"ZombieId", "5"}, {"PosX", "8"}},
  });
  struct Case {
    uint16_t equip, zombie;
    int id;  // 0: none
  };
  // An exact match takes the first row, so 7/1 gives row 1. Kind 7 has no row for equipment 7 and
  // falls back to kind 1, where the last row wins, hence row 3. Equipment 8 has no kind 1 row to
  // fall back to and gives none.
  for (const Case c : {Case{7, 5, 2}, Case{7, 7, 3}, Case{7, 1, 1}, Case{8, 7, 0}, Case{9, 1, 0}}) {
    const auto row = detail->GetConfigById(c.equip, c.zombie);
    EXPECT_EQ(row ? row->Id : 0, c.id) << c.equip << "/" << c.zombie;
  }
}

std::vector<int> Ids(const ConfigForm3GachaReward::RecordList& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->id);
  return ids;
}

TEST(Gacha, AnOpeningGetsItsOwnRowsAndTheLatestRowOfEveryOtherReward) {
  // Rows are grouped by rewardid within one box and one opentype. Row 5 has an opentype of its own
  // and row 6 another box, so neither appears in the answers for box 1, type 0.
  const auto rewards = MakeTable<ConfigForm3GachaReward>({
      {{"id", "1"}, {"boxid", "1"}, {"opentime", "1"}, {"rewardid", "0"}},    // A
      {{"id", "2"}, {"boxid", "1"}, {"opentime", "2"}, {"rewardid", "0"}},
      {{"id", "3"}, {"boxid", "1"}, {"opentime", "1"}, {"rewardid", "400"}},  // B
      {{"id", "4"}, {"boxid", "1"}, {"opentime", "3"}, {"rewardid", "0"}},
      {{"id", "5"}, {"boxid", "1"}, {"opentype", "1"}, {"opentime", "2"}, {"rewardid", "1"}},
      {{"id", "6"}, {"boxid", "2"}, {"opentime", "2"}, {"rewardid", "0"}},
  });
  struct Case {
    int32_t box, type, time;
    std::vector<int> ids;
  };
  // Each reward gives one row: the one for the asked opening if there is one, otherwise its
  // latest. At opening 2 reward A therefore takes row 2 although row 4 is later. The answer keeps
  // the order in which the rewards first appear, which is why row 4 stands before row 3.
  const Case cases[] = {
      {1, 0, 2, {2, 3}},  // A's opening-2 row, B's opening-1 row
      {1, 0, 5, {4, 3}},  // A's highest opening, B's only one
      {1, 0, 1, {1, 3}},
      {1, 1, 9, {5}},
      {3, 0, 1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ids(rewards->GetRewardList(c.box, c.type, c.time)), c.ids) << c.box << "/" << c.type << "/" << c.time;
  }
}

TEST(Gacha, GunPieceRangeOfABox) {
  const auto rewards = MakeTable<ConfigForm3GachaReward>({
      {{"boxid", "1"}, {"rewardid", "400"}, {"min", "2"}, {"max", "3"}},
      {{"boxid", "1"}, {"rewardid", "400"}, {"min", "1"}, {"max", "2"}},
      {{"boxid", "1"}, {"rewardid", "0"}, {"min", "0"}, {"max", "900"}},
      {{"boxid", "2"}, {"rewardid", "0"}, {"min", "5"}, {"max", "9"}},
  });
  int32_t min = 0, max = 0;
  // The range spans the rows with reward 400: the least min, 1, and the greatest max, 3. The 900
  // belongs to another reward and is left out.
  rewards->GetMinMaxPartReward(1, min, max);
  EXPECT_EQ(std::pair(min, max), std::pair(1, 3));
  rewards->GetMinMaxPartReward(2, min, max);
  // Box 2 has no such row, so both values stay at the extremes the search starts from, and the
  // earlier 1 and 3 are gone. A min above max is the sign that nothing was found, so it must be
  // tested before the range is used.
  EXPECT_EQ(min, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(max, std::numeric_limits<int32_t>::min());

  const auto boxes = MakeTable<ConfigForm3GachaBox>({{{"BoxType", "2"}, {"boxsprite", "first"}},
                                                     {{"BoxType", "2"}, {"boxsprite", "second"}}});
  // When two rows share a BoxType the first one is given.
  EXPECT_EQ(boxes->GetBoxByType(2)->boxsprite, "first");
  EXPECT_FALSE(boxes->GetBoxByType(1));
}

TEST(GunTrial, RanksAndTheirRewards) {
  const auto ranks = MakeTable<ConfigEventGunTrialItemRequired>({{{"RandId", "1"}, {"ItemRequired", "20"}},
                                                                 {{"RandId", "2"}, {"ItemRequired", "60"}}});
  // The index is matched with RandId, not with the position in the file: 2 finds the second row,
  // and 3 finds none.
  EXPECT_EQ(ranks->GetRecordByIndex(2)->ItemRequired, 60);
  EXPECT_EQ(ranks->GetListRank().size(), 2u);
  EXPECT_FALSE(ranks->GetRecordByIndex(3));

  const auto rewards = MakeTable<ConfigEventGunTrialReward>({
      {{"Id", "1"}, {"RankId", "2"}, {"Number", "5"}}, {{"Id", "2"}, {"RankId", "1"}},
      {{"Id", "3"}, {"RankId", "2"}, {"Number", "7"}},
  });
  // Gathers all rows of the rank in file order and skips the rank 1 row between them. An unknown
  // rank gives an empty list, not null.
  const auto rank2 = rewards->GetRecordByRank(2);
  ASSERT_EQ(rank2.size(), 2u);
  EXPECT_EQ(rank2[1]->Number, 7);
  EXPECT_TRUE(rewards->GetRecordByRank(9).empty());
}

TEST(LiveEvent, KeyedLookUps) {
  const auto crates = MakeTable<ConfigLazyEventCtrler>({{{"index", "0"}, {"name", "Cheap"}, {"tokensNeed", "10"}},
                                                        {{"index", "1"}, {"name", "Epic"}}});
  // Index 0 is an ordinary key here and not a mark for none.
  EXPECT_EQ(crates->GetRecordByIndex(0)->tokensNeed, 10);
  EXPECT_FALSE(crates->GetRecordByIndex(2));
  EXPECT_NE(crates->GetRecordByIndex(1)->DebugText().find("Epic"), std::string::npos);

  const auto general = MakeTable<ConfigGeneralEvent>({{{"EventId", "harvest"}, {"GunId", "6"}}});
  EXPECT_EQ(general->GetConfigGeneralEventRecord("harvest")->GunId, 6);
  // Event ids are compared with case, so the capital letter finds nothing.
  EXPECT_FALSE(general->GetConfigGeneralEventRecord("Harvest"));

  // Tables that were never loaded can be asked too and answer none.
  EXPECT_FALSE(ConfigLazyEventZombieSkin().GetConfigById(1));
  EXPECT_FALSE(ConfigLazyEvent2ItemRequired().GetRecordByIndex(1));
}

}  // namespace
}  // namespace VIrizuzu
