// The region map's mission panel: the kind chosen on entry, the number and complete mark per kind,
// the used-up trial, rewards by type, the requirement cells and their touch box, the arrows, the
// drone slot, and the battle entry's questions answered by the map.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/BattleRequireWarning.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/battle/lootbox/EventReward.h"
#include "support/LogCapture.h"
#include "tests/game/map/RegionMapFixture.h"

namespace VIrizuzu::test {
namespace {

// Checks the mission panel: the number and complete mark, reward and requirement cells, arrows,
// energy cost and drone slot. The fixture serves its own mission table before the map opens, in
// which mission 2 has three requirements and three rewards and mission 3 has one of each. Tests
// write the chain counters, select by kind or number, and read the panel's objects, and the last
// one reads the same selection through the battle entry's services. Requirement cells are kept
// between missions, so the fixture counts only those switched on.
class RegionPanelTest : public RegionMapTest {
 protected:
  RegionPanelTest() {
    UseTableText<ConfigRegionMission>(
        kRegionMissionKey, RegionMissionText({{"M2", {"Rifle", "0|1000000", "1000|999", "0:250|1:2|20:30"}},
                                              {"M3", {"none", "0|1000000", "none", "0:10"}}}));
    // Must follow the table change, so that the region data is bound to the rows just served.
    Rebind(sys());
    sys().userData.equipedItems[0] = 1;
  }
  // Reads the label named `child` in every cell, in child order. The child must exist in all of
  // them, as the result of Find is used unchecked. Hidden cells are included, so a reward cell
  // left over from the mission before would show up in the result.
  static std::vector<std::string> Texts(const hm::SceneObject& list, const char* child) {
    std::vector<std::string> out;
    for (hm::Transform* cell : list.transform()->children()) {
      out.push_back(cell->Find(child)->sceneObject()->GetComponent<hm::UILabel>()->text());
    }
    return out;
  }
  static int ShownCells(const RegionMap& map) {
    int n = 0;
    for (const auto& cell : map.requireCells) n += cell->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST(RegionPanelRules, RequirementBoxWidensPastFourCellsAndRewardsGoHighestTypeFirst) {
  // The figures fit a width of 90 per cell but at least 340, and a centre at half the width less
  // 40, so the box grows to the right while its left edge stays at -40. Four cells give 360 and
  // 140, five give 450 and 185.
  for (const auto& [count, centre, width] : {std::tuple{0u, 130.0f, 340.0f}, std::tuple{3u, 130.0f, 340.0f},
                                            std::tuple{4u, 140.0f, 360.0f}, std::tuple{5u, 185.0f, 450.0f}}) {
    const auto [c, w] = RegionMap::RequireColliderFor(count);
    EXPECT_FLOAT_EQ(c, centre) << count;
    EXPECT_FLOAT_EQ(w, width) << count;
  }
  std::vector<EventReward> rewards{{0, 10}, {20, 5}, {1, 3}, {500, 1}};
  RegionMap::SortRewards(rewards);
  std::vector<int> types;
  for (const EventReward& r : rewards) types.push_back(r.type);
  EXPECT_EQ(types, (std::vector<int>{500, 20, 1, 0}));
}

TEST_F(RegionPanelTest, EachKindShowsItsNumberMarkAndArrows) {
  RegionMap& map = Open();
  Store().curmainmisson = 4;
  Store().curfarmmission = 7;
  map.ChangeMissionType(M::Main, true, true);
  EXPECT_EQ(map.GetCurMissionId(), 4);
  EXPECT_FALSE(map.missionCompleteObj->activeSelf()) << "the newest mission is not won";
  EXPECT_TRUE(map.btnPrevMission->isEnabled());
  // The arrow forward stops at the chain's counter: with 4 still to be won there is no later
  // mission to show.
  EXPECT_FALSE(map.btnNextMission->isEnabled());
  map.PrevMission();
  EXPECT_EQ(map.GetCurMissionId(), 3);
  EXPECT_TRUE(map.missionCompleteObj->activeSelf()) << "a won mission";
  EXPECT_TRUE(map.btnNextMission->isEnabled());
  // 3 % 5 + 3 is 6, the energy cost for mission 3 in this table.
  EXPECT_EQ(map.missionAP->text(), std::to_string(3 % 5 + 3));

  map.ChangeMissionType(M::Special, false, false);
  // The request is refused and the earlier kind stays selected, rather than an empty panel being
  // shown.
  EXPECT_EQ(map.GetCurMissionType(), M::Main) << "special missions wait for main mission 30";

  map.ChangeMissionType(M::Farm, false, false);
  // The space in front keeps a number that merely ends in 7, such as 17, from matching.
  EXPECT_NE(map.missionNumber->text().find(" 7"), std::string::npos) << "the farm counter";
  EXPECT_FALSE(map.btnNextMission->isEnabled());
  EXPECT_FALSE(map.btnLeft->sceneObject()->activeSelf());

  sys().userData.HaveTrialMissionInDay = 1;
  sys().userData.MissionTrialId = 0;
  map.ChangeMissionType(M::Trial, false, false);
  EXPECT_EQ(map.missionNumber->text(), "DAILY MISSION");
  EXPECT_TRUE(map.completepanel->activeSelf()) << "the day's trial is used up";
  EXPECT_FALSE(map.infoPanel->activeSelf());
  EXPECT_FALSE(map.startBtn->activeSelf());
}

TEST_F(RegionPanelTest, RewardsAndRequirementCellsFollowTheMissionAndAreReused) {
  RegionMap& map = Open();
  Store().curmainmisson = 3;
  map.ChangeMissionType(M::Main, true, true);
  // Back from the newest mission, 3, to 2, so that NextMission below has somewhere to go.
  map.ChangeMissionId(2, false);
  harness.Step();
  EXPECT_TRUE(map.rewardList->activeSelf());
  // Highest reward type first: type 20 as "30 XP", then 2 of type 1 and 250 of type 0.
  EXPECT_EQ(Texts(*map.rewardList, "Amount"), (std::vector<std::string>{"30 XP", "2", "250"}));
  ASSERT_EQ(map.battleRequireItems.size(), 3u);
  EXPECT_EQ(ShownCells(map), 3);
  // Cells stand 90 apart, so the second one is at 90.
  EXPECT_EQ(map.requireCells[1]->transform()->localPosition().x, 90.0f);
  const auto* box = map.requiredList->GetComponent<hm::UIBoxCollider>();
  EXPECT_FLOAT_EQ(box->size.x, 340.0f);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_GE(map.battleRequireItems[i - 1].require.status, map.battleRequireItems[i].require.status) << "worst first";
  }

  map.NextMission();
  EXPECT_EQ(map.GetCurMissionId(), 3);
  EXPECT_EQ(map.battleRequireItems.size(), 3u) << "cells are kept";
  // Mission 3 has a single requirement; the two spare cells are switched off and wait for a
  // mission that needs them.
  EXPECT_EQ(ShownCells(map), 1);
  EXPECT_EQ(Texts(*map.rewardList, "Amount"), (std::vector<std::string>{"10"}));
}

TEST_F(RegionPanelTest, AMissionWithoutARowShowsNoPanel) {
  RegionMap& map = Open();
  hm::test::LogCapture log;
  map.ChangeMissionId(99, true);
  EXPECT_FALSE(map.infoPanel->activeSelf());
  EXPECT_FALSE(map.startBtn->activeSelf());
  EXPECT_TRUE(log.Contains("has no row in region 1; no panel"));
}

TEST_F(RegionPanelTest, TheDroneSlotShowsTheDroneInUseOrTheIconAlone) {
  class WithDrone : public RegionMapNeighbours {
   public:
    bool DroneInBattle(std::string& icon, float& level) const override {
      icon = "drone_a";
      level = 3.7f;
      return true;
    }
  } drone;
  RegionMap& map = Open();
  EXPECT_TRUE(map.DroneIcon->sceneObject()->activeSelf());
  EXPECT_FALSE(map.specialBulletNumber->sceneObject()->activeSelf());
  RegionMapNeighbours::Install(&drone);
  // Installing a neighbour does not redraw the slot, so this is called by hand.
  map.UpdateDroneUsingStatus();
  EXPECT_EQ(map.DroneIcon->spriteName(), "drone_a");
  // The level is cut and not rounded: 3.7 shows as 3.
  EXPECT_EQ(map.specialBulletNumber->text(), "Lv 3");
}

TEST_F(RegionPanelTest, TheBattleEntryReadsTheSelectionAndItsWarningStartsThroughTheMap) {
  RegionMap& map = Open();
  Store().curmainmisson = 3;
  map.ChangeMissionType(M::Main, true, true);
  map.ChangeMissionId(2, false);
  EntryRegionServices& entry = EntryRegionServices::Current();
  EXPECT_FALSE(EntryRegionServices::IsDefault());
  EXPECT_EQ(entry.RegionId(), 1);
  EXPECT_EQ(entry.SelectedMissionId(), 2);
  EXPECT_EQ(entry.SelectedMissionType(), static_cast<int>(M::Main));
  EXPECT_EQ(entry.GetRequirement(2, 0, -1).size(), 3u);
  hm::test::LogCapture log;
  // Reaches the map's own start through the services; it stops at the gun model, so no battle
  // begins and the selection stays for the rest of the test.
  entry.StartMissionOk();
  EXPECT_TRUE(log.Contains("OnDownloadEndlessClick")) << "the map's own start: this gun's model is not in the build";
  // Blanked first, so that the text can only come from a redraw. Mission 2 costs 2 % 5 + 3 = 5.
  map.missionAP->SetText("");
  entry.ReselectMission();
  EXPECT_EQ(map.missionAP->text(), std::to_string(2 % 5 + 3)) << "the panel is drawn again";
}

}  // namespace
}  // namespace VIrizuzu::test
