// A profile taken back from its binary form on HSystem: what the record cannot carry by itself is
// rebuilt from the tables and HSystem's own state, on the built-in content.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/config/ConfigBattle.h"
#include "game/config/MetaTables.h"
#include "game/config/ConfigWeapon.h"
#include "game/social/ProfileReadBack.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

constexpr const char* kRifle = "AK47";

class ProfileReadBackTest : public ProfileFixture {
 protected:
  // The first battle row the built-in tables place on the map.
  std::shared_ptr<BattleConfig> AnyPlacedBattle() {
    for (std::int32_t id = 2; id < 5000; ++id) {
      if (auto row = sys().GetConfigByID(id)) return row;
    }
    return nullptr;
  }
  std::shared_ptr<int> Count(ProfileEvent& event) {
    auto n = std::make_shared<int>(0);
    event.Subscribe([n] { ++*n; });
    return n;
  }
};

TEST_F(ProfileReadBackTest, MissionsGoWhereTheirBattleRowsStandAndTheRestIsRebuilt) {
  const auto battle = AnyPlacedBattle();
  ASSERT_TRUE(battle);
  const auto wrong = static_cast<std::uint8_t>(battle->idPosition + 1);
  auto& u = sys().userData;
  u.dicMission.clear();
  u.dicMission.insert_or_assign(wrong, MisssionInfo{battle->battleInfoID, 3, wrong});
  u.dicMission.insert_or_assign(9, MisssionInfo{1, 0, 9});  // below 2: written, never read back
  u.gunSkinInfo.insert_or_assign(kRifle, 1);
  u.gunSkinData.insert_or_assign(kRifle, SkinData{});
  u.level = 7;
  sys().lastplayinglocaltime = 12345;
  sys().ResetFreeBoxTime();
  const auto freeBoxes = u.LootBoxSlots_NextFreeTime;
  u.LootBoxSlots_NextFreeTime = {};  // a record without free-box entries
  u.AP.clear();
  const std::vector<std::uint8_t> bytes = sys().ProfileBinary();

  u = {};
  sys().lastplayinglocaltime = 0;
  const auto levelEvents = Count(sys().LevelChange);
  ASSERT_TRUE(ReadProfileBinary(sys(), bytes));

  ASSERT_EQ(u.dicMission.size(), 1u);
  const MisssionInfo* placed = u.dicMission.find(battle->idPosition);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->battleInfoID, battle->battleInfoID);
  EXPECT_EQ(placed->iconID, 3);
  EXPECT_EQ(placed->idPosition, battle->idPosition);
  EXPECT_EQ(u.level, 7);
  EXPECT_EQ(*levelEvents, 1);
  EXPECT_EQ(sys().lastplayinglocaltime, 12345);
  EXPECT_EQ(u.LootBoxSlots_NextFreeTime, freeBoxes);
  // Every gun of the table has skin data; the starter rifle named in the skin info gains skin 1.
  for (const auto& weapon : ConfigManager::instance().configItem()->GetAllConfig()) {
    EXPECT_TRUE(u.gunSkinData.contains(weapon->picName)) << weapon->picName;
  }
  const SkinData* starter = u.gunSkinData.find(kRifle);
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(*starter->PartInfo.find(1), 1);
  EXPECT_EQ(starter->CurrentIndex, 1);
  // Read again: the rifle holds its part, so nothing more is given.
  ASSERT_TRUE(ReadProfileBinary(sys(), sys().ProfileBinary()));
  EXPECT_EQ(*u.gunSkinData.find(kRifle)->PartInfo.find(1), 1);
  // The energy list the record left empty holds every kind of the table again.
  EXPECT_EQ(u.AP.size(), ConfigManager::instance().configAP()->GetAllData().size());
}

TEST_F(ProfileReadBackTest, ARecordWithoutTheRifleKeyGivesNoSkinAndABrokenOneKeepsWhatDecoded) {
  auto& u = sys().userData;
  u.gunSkinData.insert_or_assign(kRifle, SkinData{});
  const std::vector<std::uint8_t> plain = sys().ProfileBinary();  // no skin info: no grant
  ASSERT_TRUE(ReadProfileBinary(sys(), plain));
  const SkinData* starter = u.gunSkinData.find(kRifle);
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->PartInfo.find(1), nullptr);

  std::vector<std::uint8_t> junk = plain;
  junk.push_back(0xEE);
  junk.push_back(0x01);
  EXPECT_FALSE(ReadProfileBinary(sys(), junk));
  EXPECT_FALSE(u.AP.empty());
}

}  // namespace
}  // namespace VIrizuzu::test
