/*
 * Checks how a gun's table columns turn into the numbers used in battle, and how the upgrade table
 * finds and reads its rows. The fixture tests go the long way: bonuses are collected from the
 * registry's glove and skin tables according to what the current profile says is worn, boosted or
 * played. The formula tests pass a CombatBonuses directly and need neither registry nor profile.
 * Because registry and current profile are global, the fixture fills them before a test and clears
 * them afterwards.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/config/ConfigSkin.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/ProfileView.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/tables/TableErrors.h"
#include "tests/game/config/WeaponTestTables.h"

namespace VIrizuzu {
namespace {

using hm::test::Cells;
using hm::test::MakeTable;

// A profile whose answers are plain fields. The two asked fields are mutable because the const
// query records its arguments there, which lets a test check what the formula asked for and not
// just the result.
struct FakeProfile : ProfileView {
  int32_t missionType = 0;
  int32_t glove = 0;
  int32_t skinIndex = 0;
  bool damageBoost = false;
  bool fireBoost = false;
  float modStat = 0;
  mutable int32_t askedModType = -1;
  mutable bool askedWorldOps = false;

  int32_t MissionType() const override { return missionType; }
  int32_t CurHandSkin() const override { return glove; }
  int32_t GunSkinIndex(std::string_view) const override { return skinIndex; }
  // Answers for two boosts only, so a formula asking about a different one gets no bonus and the
  // expected number fails.
  bool IsBoostInUse(int32_t boost) const override {
    return (boost == kBoostIncreaseDamage50 && damageBoost) || (boost == kBoostIncreaseFireSpeed30 && fireBoost);
  }
  float ActiveModStat(int32_t modType, bool checkWorldOps) const override {
    askedModType = modType;
    askedWorldOps = checkWorldOps;
    return modStat;
  }
};

// Gun 10 with a glove (id 1) and a gun skin in the registry, and a profile the test steers.
class WeaponCombat : public ::testing::Test {
 protected:
  // Gun 10 and its skin row share the picName Gun10, which ties the skin to the gun. The glove's
  // critical bonus of 0.5 is there to prove that it is not applied.
  void SetUp() override {
    ConfigManager& registry = ConfigManager::instance();
    registry.configItem(MakeTable<ConfigWeapon>(
        {{{"idItem", "10"}, {"picName", "Gun10"}, {"powerRate", "1000"}, {"timeReload", "2000"}}}));
    registry.configHandSkin(MakeTable<ConfigHandSkin>(
        {{{"handID", "1"}, {"damageBonus", "0.2"}, {"clipSizeExt", "4"}, {"fireRateBonus", "0.1"},
          {"iceBulletRate", "0.05"}, {"criticalRateBonus", "0.5"}}}));
    registry.configItemSkin(MakeTable<ConfigWeaponSkin>(
        {{{"picName", "Gun10"}, {"index", "1"}, {"damageBonus", "1"}, {"clipSizeExt", "50"}}}));
    ProfileView::SetCurrent(&profile);
  }
  // The profile is a member of the fixture, so the global pointer to it must be cleared before it
  // is destroyed. The tables are removed so that later tests do not meet gun 10.
  void TearDown() override {
    ProfileView::SetCurrent(nullptr);
    ConfigManager& registry = ConfigManager::instance();
    registry.configItem(nullptr);
    registry.configHandSkin(nullptr);
    registry.configItemSkin(nullptr);
  }

  // The radius of 7.9 is chosen so that cutting to the whole part, 7, differs from rounding, which
  // would give 8. Damage and fire rate are parameters because the power test needs others.
  static UpgradeWeaponRecord Gun(int32_t damage = 100, uint16_t fireRate = 120) {
    UpgradeWeaponRecord gun;
    gun.idItem = 10;
    gun.damage = damage;
    gun.maxClip = 30;
    gun.fireRate = fireRate;
    gun.radius = 7.9f;
    gun.fatalPercent = 10;
    gun.penetrateLimit = 2;
    gun.iceBulletRate = 0.1f;
    gun.radiusCast = 0.25f;
    return gun;
  }

  FakeProfile profile;
};

TEST_F(WeaponCombat, WithoutBonusesTheColumnsStand) {
  const UpgradeWeaponRecord gun = Gun();
  EXPECT_EQ(gun.clipSize(), 30);
  EXPECT_EQ(gun.damage_(), 100);
  EXPECT_EQ(gun.fire_Rate(), 120);
  EXPECT_FLOAT_EQ(gun.radius_(), 7);  // the whole part
  EXPECT_EQ(gun.riticalRate(), 10);
  EXPECT_EQ(gun.penetrateLimit_(), 2);
  EXPECT_FLOAT_EQ(gun.iceBulletRate_(), 0.1f);
  EXPECT_FLOAT_EQ(gun.radius_Cast(), 0.25f);
}

// Bonuses are added before multiplying: glove 0.2 and boost 0.5 give 100 * 1.7 = 170, not 100 *
// 1.2 * 1.5 = 180. A challenge drops the glove, so clip and ice return to 30 and 0.1, but it keeps
// the boost, hence 150.
TEST_F(WeaponCombat, GloveAndBoostsOutsideChallengeOnly) {
  struct Case { int32_t missionType; bool damageBoost; int32_t damage; uint16_t clip; float ice; };
  for (const Case& c : {Case{0, false, 120, 34, 0.15f}, Case{0, true, 170, 34, 0.15f},
                        Case{kMissionTypeChallenge, false, 100, 30, 0.1f},
                        Case{kMissionTypeChallenge, true, 150, 30, 0.1f}}) {
    profile.glove = 1;
    profile.missionType = c.missionType;
    profile.damageBoost = c.damageBoost;
    const UpgradeWeaponRecord gun = Gun();
    EXPECT_EQ(gun.damage_(), c.damage) << c.missionType << c.damageBoost;
    EXPECT_EQ(gun.clipSize(), c.clip) << c.missionType;
    EXPECT_FLOAT_EQ(gun.iceBulletRate_(), c.ice) << c.missionType;
    EXPECT_EQ(gun.riticalRate(), 10);  // a glove never adds to the critical chance here
  }
}

// The value is a time, so a faster gun has a smaller one. The bonuses are summed into a single
// divisor of 1.6; dividing by each in turn would give about 70 instead of 75. The mod's stat is a
// percentage, so 20 counts as 0.2.
TEST_F(WeaponCombat, TimeBetweenShotsDividesByEveryBonus) {
  profile.glove = 1;
  profile.fireBoost = true;
  profile.modStat = 20;
  EXPECT_EQ(Gun().fire_Rate(), 75);  // 120 / (0.1 + 0.3 + 20 / 100 + 1)
  EXPECT_EQ(profile.askedModType, 6);
  EXPECT_TRUE(profile.askedWorldOps);
}

// Neither a glove id without a row nor -1 may fail or add anything, so the plain columns come
// back: damage 100 and clip 30.
TEST_F(WeaponCombat, NoGloveForAnUnknownOrRemovedGlove) {
  profile.glove = 9;  // not in the glove table
  EXPECT_EQ(Gun().damage_(), 100);
  profile.glove = -1;
  EXPECT_EQ(Gun().clipSize(), 30);
}

// Skin index 0 adds nothing. With index 1 the skin row's bonuses apply: 100 * (1 + 1) = 200 damage
// and 30 + 50 = 80 rounds.
TEST_F(WeaponCombat, OnlyTheWornGunSkinAppliesInBattle) {
  EXPECT_EQ(Gun().damage_(), 100);  // the gun's own look
  profile.skinIndex = 1;  // the skin table has this skin, with large bonuses
  const UpgradeWeaponRecord gun = Gun();
  EXPECT_EQ(gun.damage_(), 200);
  EXPECT_EQ(gun.clipSize(), 80);
}

// Each skin term on its own, with no glove or boost mixed in. Critical chance and damage are
// scaled, 10 * 1.5 = 15 and 100 * 1.5 = 150, penetration, clip and ice are added, and the shot
// time is divided, 120 / 2 = 60.
TEST(WeaponCombatFormulas, SkinTermsWhereASkinIsGiven) {
  WeaponSkinRecord skin;
  skin.criticalRateBonus = 0.5f;
  skin.accuracyRateBonus = 0.5f;
  skin.penetrateBonus = 3;
  skin.damageBonus = 0.5f;
  skin.fireRateBonus = 1.0f;
  skin.iceBulletRate = 0.2f;
  skin.clipSizeExt = 6;
  CombatBonuses bonuses;
  bonuses.skin = &skin;

  UpgradeWeaponRecord gun;
  gun.damage = 100;
  gun.fatalPercent = 10;
  gun.radius = 7.9f;
  gun.maxClip = 30;
  gun.fireRate = 120;
  gun.penetrateLimit = 1;
  EXPECT_EQ(gun.riticalRate(bonuses), 15);
  EXPECT_FLOAT_EQ(gun.radius_(bonuses), 3);  // 7.9 - 3.95, whole part
  EXPECT_EQ(gun.penetrateLimit_(bonuses), 4);
  EXPECT_EQ(gun.damage_(bonuses), 150);
  EXPECT_EQ(gun.fire_Rate(bonuses), 60);
  EXPECT_EQ(gun.clipSize(bonuses), 36);
  EXPECT_FLOAT_EQ(gun.iceBulletRate_(bonuses), 0.2f);

  skin.buffStarLevel = 1;  // a star level replaces the damage bonus, and changes nothing
  EXPECT_EQ(gun.damage_(bonuses), 100);

  // An accuracy bonus of 2 would take away twice the radius, 7.9 - 15.8, so the result is held at
  // 0.
  skin.accuracyRateBonus = 2;  // the spread never goes below 0
  EXPECT_FLOAT_EQ(gun.radius_(bonuses), 0);
}

// Covers values where plain arithmetic would leave the range of the result type, which for a
// conversion from floating point or a signed overflow is undefined in C++.
TEST(WeaponCombatFormulas, ExtremeTableValuesStayDefined) {
  HandSkinRecord glove;
  CombatBonuses bonuses;
  bonuses.glove = &glove;
  UpgradeWeaponRecord gun;
  gun.fireRate = 120;
  gun.maxClip = 65535;
  gun.damage = std::numeric_limits<int32_t>::max();

  glove.clipSizeExt = 4;
  // 65535 + 4 is 65539, and keeping the low 16 bits leaves 3. The clip wraps around, unlike the
  // damage below, which stops at its largest value.
  EXPECT_EQ(gun.clipSize(bonuses), 3);  // kept to 16 bits
  // The divisor becomes 1 - 3 = -2, and 120 / -2 would be negative, which the unsigned shot time
  // cannot hold.
  glove.fireRateBonus = -3;             // a negative divisor gives 0
  EXPECT_EQ(gun.fire_Rate(bonuses), 0);
  glove.damageBonus = 1;  // doubling the largest damage saturates instead of overflowing
  EXPECT_EQ(gun.damage_(bonuses), std::numeric_limits<int32_t>::max());
}

// The reload of 2000 ms is 2 s, thirty shots 100 ms apart take 3 s, and a clip deals 30 * 10 =
// 300. Twelve such cycles fit in a minute, giving 3600, and a powerRate of 1000 leaves that
// unscaled. Reload and rating come from the weapon table, so a gun without a row there has power
// 0.
TEST_F(WeaponCombat, PowerIsDamagePerMinuteScaledByRating) {
  UpgradeWeaponRecord gun = Gun(10, 100);
  EXPECT_FLOAT_EQ(ConfigUpgradeWeapon::GetWeaponPower(gun), 3600);  // 60 / (2 + 3) * 300
  gun.idItem = 11;  // not in the weapon table
  EXPECT_FLOAT_EQ(ConfigUpgradeWeapon::GetWeaponPower(gun), 0);
}

TEST(UpgradeWeaponTable, LookUpByIdOverTheOneRowPerGun) {
  const auto table = MakeTable<ConfigUpgradeWeapon>(
      {{{"idItem", "10"}, {"damage", "5"}}, {{"idItem", "12"}, {"damage", "7"}},
       {{"idItem", "12"}, {"damage", "9"}}});
  EXPECT_EQ(table->GetConfigById(10)->damage, 5);
  EXPECT_EQ(table->GetConfigById(12)->damage, 7);  // a repeated id: its first row
  EXPECT_EQ(table->GetConfigById(10), table->GetConfigById(10));
  // The level plays no part in the lookup: asking for level 37 returns the gun's single row.
  EXPECT_EQ(table->GetConfigByIdLevel(10, 37), table->GetConfigById(10));
  // 266 is 10 + 256, so it would wrongly hit gun 10 if ids were cut to one byte. The id 11 is
  // missed here on purpose, because the next step adds it.
  for (int32_t id : {0, -5, 266, 11}) EXPECT_EQ(table->GetConfigById(id), nullptr) << id;

  // A miss is looked for again: a row added later is found.
  auto late = std::make_shared<UpgradeWeaponRecord>();
  late->idItem = 11;
  // The row goes straight into the record list, bypassing the loader, after a lookup for 11 has
  // already failed. A remembered miss would hide it.
  table->records().push_back(late);
  EXPECT_EQ(table->GetConfigById(11), late);

  EXPECT_EQ(table->GetMaxLevelByIdConfig(10), 0);
  // An id without a row gets the largest 32-bit value as its level, so callers must not treat the
  // result as proof that the gun exists.
  EXPECT_EQ(table->GetConfigLevelMaxById(99), 2147483647);
}

// Blanks each column by walking the schema, so a newly added column is covered without editing the
// test. Only the id and typeTarget are filled in. Three columns default to 100 when empty, while
// damage becomes 0 and the flag false.
TEST(UpgradeWeaponTable, EmptyCellsTakeTheirDefaultsButTheCrosshairIsRequired) {
  Cells blank;
  for (const auto* column : UpgradeWeaponRecord::TableSchema().columns()) blank[column->name] = "";
  blank["idItem"] = "3";
  blank["typeTarget"] = "Nine";
  ConfigUpgradeWeapon table;
  table.LoadFromString(hm::test::TableText<UpgradeWeaponRecord>({blank}));
  const auto row = table.GetConfigById(3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->typeTarget, eTypeTarget::Nine);
  EXPECT_EQ(row->ragdollPercent, 100);
  EXPECT_EQ(row->GiaSuaSungOH100, 100u);
  EXPECT_EQ(row->ThoiGianNguoiOH100, 100);
  EXPECT_EQ(row->damage, 0);
  EXPECT_FALSE(row->canHoldBtnToFire);

  // The same row with just typeTarget emptied no longer loads. A fresh table is used, so the
  // failure cannot be confused with rows read before.
  blank["typeTarget"] = "";
  ConfigUpgradeWeapon failing;
  EXPECT_THROW(failing.LoadFromString(hm::test::TableText<UpgradeWeaponRecord>({blank})),
               GFramework::TableReadError);
}

// The copy must be a separate object with equal fields, so changing one gun's record later leaves
// the other alone.
TEST(UpgradeWeaponTable, CloneCopiesIntoANewRecord) {
  UpgradeWeaponRecord gun;
  gun.idItem = 4;
  gun.DamageDesOH = "70:90";
  const auto copy = gun.Clone();
  EXPECT_NE(copy.get(), &gun);
  EXPECT_EQ(copy->idItem, 4);
  EXPECT_EQ(copy->DamageDesOH, "70:90");
}

}  // namespace
}  // namespace VIrizuzu
