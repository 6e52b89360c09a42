// The gun requirement warning: order of what is listed, the message group, the cells and the best
// part to upgrade.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/map/entry/BattleRequireWarning.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu::test {
namespace {

using T = BattleRequirementType;
using S = BattleRequirementStatus;
using G = BattleRequireWarning::Group;
using R = BattleRequirement;

// Status comes first in the order and type second: the restricted stability leads, then the
// warnings as rifle, damage, accuracy. The input is deliberately out of order on both keys.
TEST(RequireWarning, ListsWorstFirstThenByTypeAndDropsPassedOnes) {
  std::vector<R> list{{T::Pow_Accuracy, S::Warning, 70}, {T::Pow_Damage, S::Pass, 10},
                      {T::Pow_Damage, S::Warning, 40},   {T::Gun_Riffle, S::Warning, 0},
                      {T::Pow_Stability, S::Retricted, 9}};
  // Sorting is a separate step before the removal, which keeps the order it is given.
  BattleRequireWarning::SortRequirements(list);
  BattleRequireWarning warning;
  const std::vector<R> left = warning.RemovePassItem(list);
  ASSERT_EQ(left.size(), 4u);
  EXPECT_EQ(left[0].type, T::Pow_Stability);
  EXPECT_EQ(left[1].type, T::Gun_Riffle);
  EXPECT_EQ(left[2].type, T::Pow_Damage);
  EXPECT_EQ(left[3].type, T::Pow_Accuracy);
  EXPECT_EQ(warning.gunType, BattleRequireWarning::GunKind::Riffle);

  // A passed gun kind still names the kind; the one nearest the front decides.
  warning.RemovePassItem({{T::Gun_ShotGun, S::Pass, 0}, {T::Gun_Riffle, S::Retricted, 0}});
  EXPECT_EQ(warning.gunType, BattleRequireWarning::GunKind::ShotGun);
  // A mission naming no kind leaves the last one.
  EXPECT_TRUE(warning.RemovePassItem({{T::Pow_Damage, S::Pass, 1}}).empty());
  EXPECT_EQ(warning.gunType, BattleRequireWarning::GunKind::ShotGun);
}

// Checks the choice of message as a plain function of its four inputs, with no region services or
// gun tables involved.
TEST(RequireWarning, EachSituationShowsItsGroup) {
  const R gunOut{T::Gun_Riffle, S::Retricted, 0};
  const R powerOut{T::Pow_Damage, S::Retricted, 50};
  const R powerLow{T::Pow_Damage, S::Warning, 50};
  struct Case {
    std::vector<R> left;
    bool canMax;
    bool canPass;
    // Id of a better gun, or -1 when there is none.
    std::int32_t better;
    G group;
  };
  // With nothing missing, only canMax separates the two Passed groups. With mere warnings, an
  // upgrade that passes is preferred and a better gun comes second. A restricted power counts as a
  // matter of power only while an upgrade can cure it; otherwise it is treated like a wrong gun
  // kind, for which upgrading never helps.
  const std::vector<Case> cases{
      {{}, false, true, 7, G::Passed},
      {{}, true, false, -1, G::Passed_CanUpgrade},
      {{powerLow}, true, true, -1, G::WarningPower_CanUpgrade},
      {{powerLow}, true, false, -1, G::WarningPower},
      {{powerLow}, true, false, 7, G::WarningPower_HaveBetterGun},
      {{powerOut, powerLow}, true, true, 7, G::RestrictPower},
      {{powerOut}, true, false, -1, G::RestrictGun},  // out of reach even fully upgraded
      {{powerOut}, true, false, 7, G::RestrictGun_HaveBetterGun},
      {{gunOut, powerLow}, true, true, -1, G::RestrictGun},
      {{gunOut}, true, true, 7, G::RestrictGun_HaveBetterGun},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_EQ(BattleRequireWarning::ChooseGroup(c.left, c.canMax, c.canPass, c.better), c.group);
  }
}

TEST(RequireWarning, FullUpgradeCheckIgnoresGunKinds) {
  // The first two numbers are damage and accuracy. A damage of 50 against 50 asked passes, since
  // equal is enough, while an accuracy of 80 fails against 80.5.
  const RequireGunStats full{50, 80, 30, 600, 20};
  EXPECT_TRUE(BattleRequireWarning::StatsPass({{T::Gun_ShotGun, S::Retricted, 0}, {T::Pow_Damage, S::Warning, 50}}, full));
  EXPECT_FALSE(BattleRequireWarning::StatsPass({{T::Pow_Accuracy, S::Warning, 80.5f}}, full));
}

TEST(RequireWarning, CellShowsIconStatusNameAndValue) {
  struct Case {
    R require;
    const char* icon;
    const char* status;
    const char* value;
  };
  // The three rows cover the three value formats: accuracy with a percent sign, a gun kind with no
  // value at all, and a clip size as a bare number.
  for (const Case& c : {Case{{T::Pow_Accuracy, S::Warning, 72.5f}, "icon_accuracy", "recommendStatus_Warning", "72.5%"},
                        Case{{T::Gun_ShotGun, S::Retricted, 0}, "icon_shotgun", "recommendStatus_NotOk", ""},
                        Case{{T::Pow_Clipsize, S::Pass, 30}, "icon_clip_size", "recommendStatus_Ok", "30"}}) {
    SCOPED_TRACE(c.icon);
    BattleRequireItem cell;
    int clicks = 0;
    // With touch off the click must do nothing, so an empty callback is accepted here.
    cell.SetUp(c.require, false, {});
    cell.ItemClick();
    EXPECT_FALSE(cell.touchEnabled);
    // The same cell is set up a second time, as happens when a cell is reused; the count of 1
    // shows that only the second setup reacts to a click.
    cell.SetUp(c.require, true, [&clicks] { ++clicks; });
    cell.ItemClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cell.icon, c.icon);
    EXPECT_EQ(cell.status, c.status);
    EXPECT_EQ(cell.lbvalue, c.value);
    EXPECT_TRUE(cell.lbnameShown);
  }
}

using Step = BattleRequireWarning::PartStep;
using P = GunPartType;

TEST(RequireWarning, BestPartPrefersReachingTheRequirementOverPrice) {
  // Both entries are open: the current gun has 40 damage and a clip of 20.
  const std::vector<R> left{{T::Pow_Damage, S::Warning, 50}, {T::Pow_Clipsize, S::Warning, 30}};
  const RequireGunStats now{40, 60, 20, 500, 10};
  // Copies the current stats and changes only damage and clip, so a step differs from now in
  // nothing else.
  auto with = [now](float damage, float clip) {
    RequireGunStats s = now;
    s.damage = damage;
    s.clipSize = clip;
    return s;
  };
  // Barrel is cheap but falls short; Body costs more and reaches the damage asked.
  std::vector<Step> steps{{P::Barrel, 2, 100, 0, with(45, 20)}, {P::Body, 2, 900, 0, with(50, 20)},
                          {P::Grip, 1, 10, 0, now}};  // Grip raises nothing asked
  // The grip step leaves all stats as they are and is dropped, so two of three remain. The body
  // reaches 50 and wins at a price of 900 over the barrel, which stops at 45 for 100.
  auto candidates = BattleRequireWarning::PartCandidates(left, now, steps);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(BattleRequireWarning::BestPart(candidates), P::Body);

  // Nobody reaches: lowest level first, then price.
  steps = {{P::Barrel, 3, 100, 0, with(45, 20)}, {P::Body, 2, 900, 0, with(46, 20)}, {P::Muzzle, 2, 300, 0, with(41, 20)}};
  EXPECT_EQ(BattleRequireWarning::BestPart(BattleRequireWarning::PartCandidates(left, now, steps)), P::Muzzle);

  // Same level and price: the larger next value wins, differences of half rounding to even.
  steps = {{P::Barrel, 2, 100, 0, with(45.0f, 20)}, {P::Body, 2, 100, 0, with(44.5f, 20)}};
  EXPECT_EQ(BattleRequireWarning::BestPart(BattleRequireWarning::PartCandidates(left, now, steps)), P::Body)
      << "a half rounds to 0, so the shop order decides";
  // Now the difference is 1.5, which rounds to 2, and the larger value decides.
  steps = {{P::Barrel, 2, 100, 0, with(46.0f, 20)}, {P::Body, 2, 100, 0, with(44.5f, 20)}};
  EXPECT_EQ(BattleRequireWarning::BestPart(BattleRequireWarning::PartCandidates(left, now, steps)), P::Barrel);

  EXPECT_EQ(BattleRequireWarning::BestPart({}), P::Ammo);
  // A list whose only step improves nothing ends up empty after filtering and gives the same
  // fallback as no list.
  EXPECT_EQ(BattleRequireWarning::BestPart(BattleRequireWarning::PartCandidates(left, now, {{P::Grip, 1, 1, 0, now}})),
            P::Ammo);
}

// Gives the same requirements for whichever gun is asked about and counts how often the mission is
// selected again.
struct Mission : EntryRegionServices {
  std::vector<R> requirements;
  int reselects = 0;
  std::vector<R> GetRequirement(std::int32_t, std::int32_t, std::int32_t) const override { return requirements; }
  void ReselectMission() override { ++reselects; }
};

TEST(RequireWarning, ShowLaysOutCellsAndEquipSwapsToTheBetterGun) {
  Mission mission;
  EntryRegionServices::Install(&mission);
  int tutorialEvents = 0;
  // The event is static and the handler refers to a local variable, so the token is kept to
  // unsubscribe before the test ends.
  const auto token = TutorialManager::OnShowWarningGroupRestrictGun.Subscribe([&tutorialEvents] { ++tutorialEvents; });
  mission.requirements = {{T::Pow_Damage, S::Warning, 50}, {T::Gun_Riffle, S::Retricted, 0}, {T::Pow_Clipsize, S::Pass, 3}};
  BattleRequireWarning warning;
  std::vector<std::int32_t> equipped;
  // Replaces the equip action with one that notes the gun id, so no inventory is needed.
  warning.equipGun = [&equipped](std::int32_t gun) { equipped.push_back(gun); };
  // The passed clip entry is dropped and the restricted rifle moves to the front. The two cells
  // are centred around 0 and lie 120 apart, at -60 and 60.
  warning.Show(true, true, -1);
  EXPECT_EQ(warning.shownGroup, G::RestrictGun);
  EXPECT_EQ(tutorialEvents, 1);
  EXPECT_FALSE(warning.passedTextShown);
  ASSERT_EQ(warning.battleRequireItems.size(), 2u);
  EXPECT_EQ(warning.battleRequireItems[0].icon, "icon_rifle");
  EXPECT_FLOAT_EQ(warning.battleRequireItems[0].localX, -60.0f);
  EXPECT_FLOAT_EQ(warning.battleRequireItems[1].localX, 60.0f);

  mission.requirements = {{T::Pow_Damage, S::Pass, 50}};
  // Nothing is missing now, so the 12 handed in is not taken over and the id stays at -1. The
  // cells from before still exist but are hidden.
  warning.Show(false, false, 12);
  EXPECT_EQ(warning.shownGroup, G::Passed);
  EXPECT_TRUE(warning.passedTextShown);
  EXPECT_FALSE(warning.battleRequireItems[0].shown);
  EXPECT_EQ(warning.betterGunId, -1) << "kept from the last warning with something missing";

  mission.requirements = {{T::Gun_Riffle, S::Retricted, 0}};
  // With a requirement missing again the 12 is taken, and the name forms the second line of the
  // button label.
  warning.Show(false, false, 12, "M4");
  EXPECT_EQ(warning.shownGroup, G::RestrictGun_HaveBetterGun);
  EXPECT_EQ(warning.betterGunLabel, "EQUIP\nM4");
  // One click does three things: it equips the gun, selects the mission again so that the new gun
  // is judged, and closes the warning.
  warning.OnEquipClick();
  EXPECT_EQ(equipped, std::vector<std::int32_t>{12});
  EXPECT_EQ(mission.reselects, 1);
  EXPECT_FALSE(warning.active);
  TutorialManager::OnShowWarningGroupRestrictGun.Unsubscribe(token);
  // The services point to a local object, so they are reset before it goes out of scope.
  EntryRegionServices::Install(nullptr);
}

}  // namespace
}  // namespace VIrizuzu::test
