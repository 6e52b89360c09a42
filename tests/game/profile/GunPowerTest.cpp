// A gun's real stats: its combat row plus the gains of every fitted part level, and the battle
// record made from them.
#include <optional>
#include <vector>

#include "game/config/ConfigUpgradeWeapon.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {
namespace {

using P = GunPartType;

// Gun 3: damage 100, radius 4, clip 30, fire rate 80 ms, stability 10 (PvP 90, 5, 25, 70, 9). Its
// muzzle has two levels, its ammo one; the other parts have no rows. Gun 4 sits near the top of the
// 16- and 8-bit fields, so one part level carries it past them.
class GunPowerTest : public InventoryFixture {
 protected:
  GunPowerTest() {
    ServeCombat({CombatRow(3, {{"damage", "100"}, {"radius", "4"}, {"maxClip", "30"}, {"fireRate", "80"},
                               {"alphaDownRadius", "10"}, {"damage_PvP", "90"}, {"radius_PvP", "5"},
                               {"maxClip_PvP", "25"}, {"fireRate_PvP", "70"}, {"alphaDownRadius_PvP", "9"}}),
                 CombatRow(4, {{"maxClip", "65530"}, {"alphaDownRadius", "250"}, {"fireRate", "65535"}})});
    ServeParts({PartRow(3, P::Muzzle, 1, {{"damage", "5"}, {"fire_rate", "1.5"}, {"stability", "2"}, {"damage_pvp", "3"}}),
                PartRow(3, P::Muzzle, 2, {{"damage", "7"}, {"fire_rate", "2.4"}, {"mag_size", "4"}, {"stability_pvp", "1"}}),
                PartRow(3, P::Ammo, 1, {{"max_radius", "-0.5"}, {"mag_size", "10"}}),
                PartRow(4, P::Muzzle, 1, {{"mag_size", "10"}, {"stability", "10"}, {"fire_rate", "1"}})});
  }

  struct Stats {
    int damage;
    float radius;
    int clip;
    int fireRate;
    int stability;
  };
  static Stats Of(const UpgradeWeaponRecord& r) {
    return {r.damage, r.radius, r.maxClip, r.fireRate, r.alphaDownRadius};
  }
  static void ExpectStats(const UpgradeWeaponRecord& r, Stats want) {
    const Stats got = Of(r);
    EXPECT_EQ(got.damage, want.damage);
    EXPECT_FLOAT_EQ(got.radius, want.radius);
    EXPECT_EQ(got.clip, want.clip);
    EXPECT_EQ(got.fireRate, want.fireRate);
    EXPECT_EQ(got.stability, want.stability);
  }
};

TEST_F(GunPowerTest, PartsAtZeroGiveTheRowAndPvPTakesTheMainFields) {
  GunPowerCalculator calc(3, std::vector<std::int32_t>(6, 0));
  ASSERT_TRUE(calc.Calculate());
  ExpectStats(*calc.GetUpgradeRec(-1), {100, 4.0f, 30, 80, 10});
  const auto pvp = calc.GetUpgradeRec(5);
  ExpectStats(*pvp, {90, 5.0f, 25, 70, 9});
  EXPECT_EQ(pvp->damage_PvP, 90) << "the PvP fields keep the row's base";
  EXPECT_EQ(calc.stability_pvp, 9);
}

TEST_F(GunPowerTest, EveryLevelUpToThePartsLevelAddsAndTheFireRateIsCutTowardZero) {
  for (const std::optional<std::vector<std::int32_t>>& levels :
       {std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{2, 1, 0, 0, 0, 0}),
        std::optional<std::vector<std::int32_t>>()}) {
    SCOPED_TRACE(levels ? "owned levels" : "every part at its top");
    GunPowerCalculator calc(3, levels);
    ASSERT_TRUE(calc.Calculate());
    EXPECT_FLOAT_EQ(calc.fire_rate, 83.9f);
    ExpectStats(*calc.GetUpgradeRec(-1), {112, 3.5f, 44, 83, 12});
    ExpectStats(*calc.GetUpgradeRec(5), {93, 5.0f, 25, 70, 10});
    EXPECT_EQ(calc.part_levels, (std::vector<std::int32_t>{2, 1, 0, 0, 0, 0}));
  }
  GunPowerCalculator one(3, std::vector<std::int32_t>{1});
  ASSERT_TRUE(one.Calculate());
  ExpectStats(*one.GetUpgradeRec(-1), {105, 4.0f, 30, 81, 12});  // 81.5 is cut, not rounded
}

TEST_F(GunPowerTest, ClipAndFireRateKeepSixteenBitsAndStabilityEight) {
  GunPowerCalculator calc(4, std::vector<std::int32_t>{1, 0, 0, 0, 0, 0});
  ASSERT_TRUE(calc.Calculate());
  EXPECT_EQ(calc.mag_size, 65540);
  ExpectStats(*calc.GetUpgradeRec(-1), {0, 0.0f, 4, 0, 4});

  GunPowerCalculator none(77, std::nullopt);
  EXPECT_FALSE(none.Calculate()) << "no combat row";
  EXPECT_EQ(none.GetUpgradeRec(-1), nullptr);
}

}  // namespace
}  // namespace VIrizuzu::test
