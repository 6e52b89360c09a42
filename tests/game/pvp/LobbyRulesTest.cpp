// The lobbies' screen-free rules: the world-ops gun and damage requirements, the discounted gun and
// box offers, and the small layout numbers (chooser bar, ladder row names, ranking steps).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/ConfigWeapon.h"
#include "game/pvp/LobbyRules.h"
#include "game/pvp/WorldOpsManager.h"

namespace VIrizuzu {
namespace {

using Type = BattleRequirementType;
using Status = BattleRequirementStatus;

// Sets just the gun kind, the allowed gun names and the required damage. The damage defaults to 0,
// so a case about kinds and lists can leave it out.
WorldOpsDifficulty Diff(std::string gunType, std::vector<std::string> guns, int32_t damage = 0) {
  WorldOpsDifficulty d;
  d.gunType = std::move(gunType);
  d.listGunName = std::move(guns);
  d.damageRequired = damage;
  return d;
}

ItemConfig Gun(std::string pic, int16_t kind) {
  ItemConfig g;
  g.picName = std::move(pic);
  g.gunType = kind;
  return g;
}

// Each row feeds one difficulty and one gun to both GunRequirement, which fills the view, and
// RequiredGunOK, which gives the yes or no. The two have to be checked together because they
// answer different questions: a pistol under "All" passes although no requirement is set up for
// it.
TEST(LobbyRules, GunRequirementFollowsTheDifficultysKindAndList) {
  struct Case {
    const char* what;
    WorldOpsDifficulty diff;
    ItemConfig gun;
    bool mixed, shown, setUp;
    Type type;
    Status status;
    bool ok;
  };
  // An empty list means that any gun of the kind will do. A filled list narrows the choice by
  // picture name, so rifle "Grinder" fails a "Rifle" difficulty that lists just "Bramble". An
  // empty kind shows the mixed display instead of the item, and an unknown kind shows the item
  // with its text but fails the gun.
  const std::vector<Case> cases{
      {"All, a rifle", Diff("All", {}), Gun("Bramble", 1), false, true, true, Type::Gun_Riffle, Status::Pass, true},
      {"All, a pistol", Diff("All", {}), Gun("Warden", 0), false, true, false, Type::Gun_Riffle, Status::Pass, true},
      {"Rifle, a shotgun", Diff("Rifle", {}), Gun("Thresher", 2), false, true, true, Type::Gun_Riffle,
       Status::Retricted, false},
      {"Shotgun listed", Diff("Shotgun", {"Thresher"}), Gun("Thresher", 2), false, true, true, Type::Gun_ShotGun,
       Status::Pass, true},
      {"no kind, not listed", Diff("", {"Bramble"}), Gun("Grinder", 1), true, false, false, Type::Gun_Riffle,
       Status::Pass, false},
      {"Rifle, not listed", Diff("Rifle", {"Bramble"}), Gun("Grinder", 1), false, true, true, Type::Gun_Riffle,
       Status::Retricted, false},
      {"unknown kind", Diff("Sniper", {}), Gun("Bramble", 1), false, true, false, Type::Gun_Riffle, Status::Pass,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LobbyRules::GunRequirementView view = LobbyRules::GunRequirement(c.diff, &c.gun);
    EXPECT_EQ(view.mixedShown, c.mixed);
    EXPECT_EQ(view.itemShown, c.shown);
    EXPECT_EQ(view.setUp, c.setUp);
    // With setUp false the requirement is not compared, so the type and status written in those
    // rows are mere fillers.
    if (c.setUp) {
      EXPECT_EQ(view.requirement.type, c.type);
      EXPECT_EQ(view.requirement.status, c.status);
    }
    EXPECT_EQ(view.text, c.diff.gunType) << "the item shows the difficulty's text in every case";
    EXPECT_EQ(LobbyRules::RequiredGunOK(c.diff, &c.gun), c.ok);
  }
  EXPECT_FALSE(LobbyRules::RequiredGunOK(Diff("Rifle", {}), nullptr)) << "no equipped gun";
}

// The limit itself counts as enough: 70 against 70 passes and 69 warns. The value handed back is
// the required 70, not the gun's own 69.
TEST(LobbyRules, DamageEqualToTheRequirementPasses) {
  const WorldOpsDifficulty diff = Diff("All", {}, 70);
  EXPECT_EQ(LobbyRules::DamageRequirement(diff, 70).status, Status::Pass);
  const BattleRequirement below = LobbyRules::DamageRequirement(diff, 69);
  EXPECT_EQ(below.status, Status::Warning);
  EXPECT_FLOAT_EQ(below.value, 70.0f);
}

TEST(LobbyRules, OfferPricesRoundHalvesToEven) {
  struct Case {
    float rate;
    int32_t price, expected;
  };
  // The rate is the percentage taken off, so 100 at 80 costs 20. Halves go to the even neighbour:
  // 125 at 50 is 62.5 and becomes 62, while 135 at 50 is 67.5 and becomes 68. Rounding halves up
  // would break the first of these, and cutting them off would break the second.
  for (const Case& c : {Case{50, 125, 62}, Case{50, 135, 68}, Case{80, 100, 20}, Case{50, 5, 2}, Case{50, 7, 4},
                        Case{80, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.price) + " at " + std::to_string(c.rate));
    EXPECT_EQ(LobbyRules::OfferPrice(c.rate, c.price), c.expected);
  }
}

class GunOfferTest : public testing::Test {
 protected:
  // Requirements 40, 70 and 110: an equipped gun hitting for 45 falls short at the second (k = 1),
  // so the offer is a gun of 70 to 109 damage.
  std::vector<WorldOpsDifficulty> diffs{Diff("All", {}, 40), Diff("All", {}, 70), Diff("All", {}, 110)};
  // Makes a candidate of kind 1 that is not marked as owned. Every gun has the same two prices, so
  // the choice between guns in these tests rests on damage, special kind, magazine, list and
  // ownership.
  static LobbyRules::GunCandidate Candidate(int32_t id, int32_t damage, int32_t special = 0, int32_t magazine = 10) {
    LobbyRules::GunCandidate g;
    g.gunId = id;
    g.picName = "G" + std::to_string(id);
    g.gunType = 1;
    g.gunTypeSpecial = special;
    g.baseDamage = damage;
    g.magazine = magazine;
    g.priceUnlock = 500;  // gold: 100 at 80 %, 250 at 50 %
    g.price = 1000;       // cash: 200 at 80 %, 500 at 50 %
    return g;
  }
};

TEST_F(GunOfferTest, TheBestUnownedGunInTheBandIsOfferedAtTheFirstRateThePlayerCannotPay) {
  // Gun 5 lies inside the band and hits harder than the other guns there, so an offer of gun 6
  // shows that owned guns are left out.
  auto owned = Candidate(5, 90, 3);
  owned.owned = true;
  // Guns 1 and 4 sit one step outside the band at 69 and 110. Gun 6 has the lowest damage inside
  // it, 75, and wins through its special kind.
  const std::vector<LobbyRules::GunCandidate> guns{Candidate(1, 69), Candidate(2, 80), Candidate(3, 80, 0, 30),
                                                   Candidate(4, 110), owned, Candidate(6, 75, 1)};
  struct Case {
    int32_t gold, cash;
    int32_t priceType;
    float rate;
    int32_t price;
  };
  // Prices are tried as gold at 80, cash at 80, gold at 50 and cash at 50: 100, 200, 250 and 500.
  // The first one above the player's money is offered. With 100 gold and 199 cash the gold price
  // can be paid, so the offer becomes 200 cash.
  for (const Case& c : {Case{99, 0, 1, 80, 100}, Case{100, 199, 2, 80, 200}, Case{100, 200, 1, 50, 250},
                        Case{250, 499, 2, 50, 500}}) {
    SCOPED_TRACE(std::to_string(c.gold) + " gold " + std::to_string(c.cash) + " cash");
    const auto offer = LobbyRules::ChooseGunOffer(diffs, 45, guns, c.gold, c.cash);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->gunId, 6) << "the special kind first, then damage, then magazine";
    EXPECT_EQ(offer->difficulty, 1);
    EXPECT_EQ(offer->priceType, c.priceType);
    EXPECT_FLOAT_EQ(offer->offerRate, c.rate);
    EXPECT_EQ(offer->offerPrice, c.price);
  }
  EXPECT_FALSE(LobbyRules::ChooseGunOffer(diffs, 45, guns, 250, 500)) << "equal money is enough for every price";
  EXPECT_FALSE(LobbyRules::ChooseGunOffer(diffs, 110, guns, 0, 0)) << "a gun meeting every difficulty";
  // Both guns have 80 damage and no special kind, so the magazine decides: 30 beats 10.
  EXPECT_EQ(LobbyRules::ChooseGunOffer(diffs, 45, {Candidate(2, 80), Candidate(3, 80, 0, 30)}, 0, 0)->gunId, 3);
}

TEST_F(GunOfferTest, ANamedKindDropsOtherKindsUnlistedGunsAndTheSecondSpecialKind) {
  diffs[1] = Diff("Shotgun", {"G2", "G3", "G4"}, 70);
  // Turns a candidate into kind 2 and overwrites its special kind as well, with 0 unless one is
  // given.
  auto shotgun = [](LobbyRules::GunCandidate g, int32_t special = 0) {
    g.gunType = 2;
    g.gunTypeSpecial = special;
    return g;
  };
  // Each gun misses by a single condition: gun 2 is listed but is no shotgun, gun 7 is a shotgun
  // but is not listed, and gun 3 is a listed shotgun of special kind 2. Without a match there is
  // no offer.
  EXPECT_FALSE(LobbyRules::ChooseGunOffer(diffs, 45, {Candidate(2, 80), shotgun(Candidate(7, 80)),
                                                      shotgun(Candidate(3, 80), 2)}, 0, 0));
  EXPECT_EQ(LobbyRules::ChooseGunOffer(diffs, 45, {Candidate(2, 90), shotgun(Candidate(4, 80))}, 0, 0)->gunId, 4);
}

TEST(LobbyRules, TheBoxOfferTakesTheCheapestBoxThePlayerCannotPayAt80ThenAt50) {
  const std::vector<std::pair<int32_t, int32_t>> boxes{{1, 300}, {2, 100}};  // 60 / 20 at 80 %, 150 / 50 at 50 %
  struct Case {
    int32_t gold;
    int32_t box;
    float rate;
  };
  // All boxes are tried at 80 before any at 50. With 20 gold, box 2 can be paid and box 1 at 60
  // cannot. With 60 gold both can, so the rate drops to 50, where box 2 costs 50 and box 1 costs
  // 150.
  for (const Case& c : {Case{19, 2, 80}, Case{20, 1, 80}, Case{60, 1, 50}, Case{149, 1, 50}}) {
    SCOPED_TRACE(c.gold);
    const auto offer = LobbyRules::ChooseBoxOffer(boxes, c.gold);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->boxId, c.box);
    EXPECT_FLOAT_EQ(offer->offerRate, c.rate);
  }
  // 150 gold equals the dearest offer price, so nothing is left to offer.
  EXPECT_FALSE(LobbyRules::ChooseBoxOffer(boxes, 150));
  EXPECT_FALSE(LobbyRules::ChooseBoxOffer({}, 0));
}

TEST(LobbyRules, LayoutNumbers) {
  // The place counts from 0 and is divided by the number of cells less one: 4 / 8 is 0.5.
  EXPECT_FLOAT_EQ(LobbyRules::ChooserBarValue(4, 9), 0.5f) << "the equipped shotgun at place 4 of 9";
  EXPECT_FLOAT_EQ(LobbyRules::ChooserBarValue(0, 1), 0.0f) << "one cell never divides by zero";
  EXPECT_FLOAT_EQ(LobbyRules::ChooserBarValue(0, 0), 0.0f);
  // The name carries the index plus one, padded to at least three digits. The padding keeps names
  // in row order when sorted as text up to row 999; a fourth digit is written in full.
  for (const auto& [index, name] : std::vector<std::pair<int32_t, std::string>>{
           {1, "002.TierRankingItem"}, {11, "012.TierRankingItem"}, {98, "099.TierRankingItem"},
           {99, "100.TierRankingItem"}, {1199, "1200.TierRankingItem"}}) {
    EXPECT_EQ(LobbyRules::TierRowName(index), name);
  }
  EXPECT_FLOAT_EQ(LobbyRules::RankingRowStep(1, false), 80.0f);
  EXPECT_FLOAT_EQ(LobbyRules::RankingRowStep(2, false), 80.0f);
  EXPECT_FLOAT_EQ(LobbyRules::RankingRowStep(3, false), 70.0f);
  EXPECT_FLOAT_EQ(LobbyRules::RankingRowStep(2, true), 60.0f);
  EXPECT_FLOAT_EQ(LobbyRules::RankingRowStep(3, true), 53.0f);
  // The first row can come out negative, so it is not yet bounded to the rows that exist and
  // cannot be used as an index unchecked.
  EXPECT_EQ(LobbyRules::FirstShownTierRow(-33, 52), -3);
  EXPECT_EQ(LobbyRules::FirstShownTierRow(500, 52), 6);
  EXPECT_EQ(LobbyRules::FirstShownTierRow(500, 0), 463) << "a zero cell height never divides by zero";
}

}  // namespace
}  // namespace VIrizuzu
