/*
 * Works out requirements, offers and slot texts from the config tables, the balances and the
 * player's profile, without touching a widget. For a gun offer, GunCandidates gathers the weapon
 * rows, ChooseGunOffer narrows and ranks them against the difficulties, and PriceOffer picks the
 * discount. The slot functions read the same equipped-PvP map that FillDefaultPvPGuns writes, so a
 * slot filled there has a damage text and part levels afterwards. Gun kinds are 1 for a rifle and
 * 2 for a shotgun throughout.
 */
#include "game/pvp/LobbyRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu::LobbyRules {
namespace {

using Type = BattleRequirementType;
using Status = BattleRequirementStatus;
constexpr int32_t kRifle = 1, kShotgun = 2;

// The owned gun's part levels, zeros for a gun the player does not own.
std::vector<int32_t> OwnedPartLevels(HSystem& sys, int32_t gunId) {
  const InfoGun* owned = sys.CheckHaveGun(gunId) ? sys.userData.GetInfoGunById(gunId) : nullptr;
  return owned ? owned->part_levels() : std::vector<int32_t>(6, 0);
}

bool Listed(const WorldOpsDifficulty& diff, const std::string& picName) {
  return std::find(diff.listGunName.begin(), diff.listGunName.end(), picName) != diff.listGunName.end();
}

std::optional<Type> KindRequirement(std::string_view text) {
  if (text == "Rifle") return Type::Gun_Riffle;
  if (text == "Shotgun") return Type::Gun_ShotGun;
  return std::nullopt;
}

// Which of the four offers the balances call for, in the order gold 80, cash 80, gold 50, cash 50.
std::optional<GunOffer> PriceOffer(const GunCandidate& gun, int32_t gold, int32_t cash) {
  // An offer is made at the first price the player cannot pay. With priceUnlock 100 and price
  // 1000, the steps are 20 gold, 200 cash, 50 gold, 500 cash; a player with 30 gold and 300 cash
  // passes the first two and gets the gold offer of 50. The difficulty stays 0 here, and
  // ChooseGunOffer fills it in.
  for (const float rate : {80.0f, 50.0f}) {
    const int32_t goldPrice = OfferPrice(rate, gun.priceUnlock);
    if (gold < goldPrice) return GunOffer{gun.gunId, 0, 1, rate, goldPrice};
    const int32_t cashPrice = OfferPrice(rate, gun.price);
    if (cash < cashPrice) return GunOffer{gun.gunId, 0, 2, rate, cashPrice};
  }
  return std::nullopt;
}

}  // namespace

int32_t GunKindOfText(std::string_view text) {
  if (text == "Rifle") return 1;
  if (text == "Shotgun") return 2;
  return -1;
}

GunRequirementView GunRequirement(const WorldOpsDifficulty& diff, const ItemConfig* equipped) {
  GunRequirementView view;
  view.text = diff.gunType;
  // No gun counts as kind 0, which equals neither a named kind nor the -1 of an unknown text.
  const int32_t kind = equipped ? equipped->gunType : 0;
  const std::optional<Type> named = KindRequirement(diff.gunType);
  auto setUp = [&view](Type type, Status status) {
    view.setUp = true;
    view.requirement = BattleRequirement(type, status, 0.0f);
  };
  if (diff.gunType == "All") {
    view.itemShown = true;
    if (kind == 2) setUp(Type::Gun_ShotGun, Status::Pass);
    else if (kind == 1) setUp(Type::Gun_Riffle, Status::Pass);
    return view;
  }
  const bool inList = equipped && Listed(diff, equipped->picName);
  if (diff.listGunName.empty() || inList) {
    view.itemShown = true;
    // Being on the list is not enough for a pass: the gun's kind must also match the named one.
    // Without a named kind the item shows just its text.
    if (named) setUp(*named, kind == GunKindOfText(diff.gunType) ? Status::Pass : Status::Retricted);
    return view;
  }
  if (diff.gunType.empty()) {
    view.mixedShown = true;
    return view;
  }
  view.itemShown = true;
  // The equipped gun is missing from a non-empty list here, so even a gun of the right kind is
  // marked as restricted.
  if (named) setUp(*named, Status::Retricted);
  return view;
}

bool RequiredGunOK(const WorldOpsDifficulty& diff, const ItemConfig* equipped) {
  if (diff.gunType == "All") return true;
  if (!equipped) return false;
  // The kind decides only when there is no list; with a list, the name alone does.
  if (diff.listGunName.empty()) return equipped->gunType == GunKindOfText(diff.gunType);
  return Listed(diff, equipped->picName);
}

BattleRequirement DamageRequirement(const WorldOpsDifficulty& diff, int32_t damage) {
  return {Type::Pow_Damage, damage < diff.damageRequired ? Status::Warning : Status::Pass,
          static_cast<float>(diff.damageRequired)};
}

int32_t OfferPrice(float rate, int32_t price) {
  // At rate 50 a price of 25 gives 12.5 and rounds to 12, while 27 gives 13.5 and rounds to 14.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(price) * (1.0 - static_cast<double>(rate) / 100.0)));
}

std::optional<GunOffer> ChooseGunOffer(const std::vector<WorldOpsDifficulty>& diffs, int32_t equippedDamage,
                                       std::vector<GunCandidate> candidates, int32_t gold, int32_t cash) {
  const auto short_of = std::find_if(diffs.begin(), diffs.end(),
                                     [&](const WorldOpsDifficulty& d) { return d.damageRequired > equippedDamage; });
  if (short_of == diffs.end()) return std::nullopt;
  const WorldOpsDifficulty& diff = *short_of;
  const int32_t lo = diff.damageRequired;
  // Base damage must lie from lo up to but not including hi. With requirements 100, 200, 300 and
  // an equipped damage of 150, guns from 200 to 299 stay. The requirements have to rise along the
  // list, or the window is empty; the last difficulty has no real upper bound.
  const int32_t hi = short_of + 1 == diffs.end() ? INT_MAX : (short_of + 1)->damageRequired;
  std::erase_if(candidates, [&](const GunCandidate& g) {
    if (g.owned || g.baseDamage < lo || g.baseDamage >= hi) return true;
    // "All" returns before the list, kind and special-type tests, so guns with gunTypeSpecial 2
    // stay in only for such a difficulty.
    if (diff.gunType == "All") return false;
    return (!diff.listGunName.empty() && !Listed(diff, g.picName)) || g.gunType != GunKindOfText(diff.gunType) ||
           g.gunTypeSpecial == 2;
  });
  // Higher special type comes first, then higher damage, then the larger magazine; the stable sort
  // leaves full ties in weapon-table order.
  std::stable_sort(candidates.begin(), candidates.end(), [](const GunCandidate& a, const GunCandidate& b) {
    if (a.gunTypeSpecial != b.gunTypeSpecial) return a.gunTypeSpecial > b.gunTypeSpecial;
    if (a.baseDamage != b.baseDamage) return a.baseDamage > b.baseDamage;
    return a.magazine > b.magazine;
  });
  // A gun whose four discounted prices the player can all pay gives no offer, and the next best
  // gun is tried.
  for (const GunCandidate& gun : candidates) {
    if (std::optional<GunOffer> offer = PriceOffer(gun, gold, cash)) {
      offer->difficulty = static_cast<int32_t>(short_of - diffs.begin());
      return offer;
    }
  }
  return std::nullopt;
}

std::optional<BoxOffer> ChooseBoxOffer(std::vector<std::pair<int32_t, int32_t>> boxes, int32_t gold) {
  // Stable, so that boxes of equal price keep the caller's order and event boxes stay ahead.
  std::stable_sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  // All boxes are tried at 80 before one is tried at 50. With prices 100 and 300 and 30 gold, the
  // first costs 20 and is passed over, the second costs 60 and is offered.
  for (const float rate : {80.0f, 50.0f}) {
    for (const auto& [id, price] : boxes) {
      if (gold < OfferPrice(rate, price)) return BoxOffer{id, rate};
    }
  }
  return std::nullopt;
}

std::vector<GunCandidate> GunCandidates(const HSystem& sys) {
  std::vector<GunCandidate> out;
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return out;
  const auto& rows = weapons->GetAllConfig();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const ItemConfig& row = *rows[i];
    // Measured with all part levels at zero even for an owned gun, so candidates compare on their
    // base damage.
    GunPowerCalculator base(row.idItem, std::vector<int32_t>(6, 0));
    base.Calculate();
    const auto rec = base.GetUpgradeRec(0);
    out.push_back({row.idItem, row.picName, row.gunType, row.gunTypeSpecial, base.damage, rec ? rec->maxClip : 0,
                   row.priceUnlock, row.price, sys.CheckHaveGun(row.idItem)});
  }
  return out;
}

int32_t GunDamage(HSystem& sys, int32_t gunId, bool fullyUpgraded) {
  // Left without a value for the fully upgraded case, which is how the calculator is asked for the
  // top levels.
  std::optional<std::vector<int32_t>> levels;
  if (!fullyUpgraded) levels = OwnedPartLevels(sys, gunId);
  GunPowerCalculator calc(gunId, std::move(levels));
  calc.Calculate();
  return calc.damage;
}

bool FillDefaultPvPGuns(HSystem& sys) {
  const auto weapons = ConfigManager::instance().configItem();
  if (!weapons) return false;
  auto& slots = sys.userData.equipedPVPItems;
  // Reads the live map, so a slot filled earlier in the loop counts as taken and later guns of
  // that kind are passed over.
  const auto empty = [&slots](int32_t slot) {
    const int32_t* gun = slots.find(slot);
    return !gun || *gun == -1;
  };
  bool filled = false;
  for (const auto& [gunId, count] : sys.userData.inventory) {
    (void)count;
    const auto row = weapons->GetConfigByID(gunId);
    if (!row) continue;
    int32_t slot = -1;
    if (row->gunType == kRifle) slot = kPvPRifleSlot;
    else if (row->gunType == kShotgun) slot = kPvPShotgunSlot;
    if (slot < 0 || !empty(slot)) continue;
    slots[slot] = gunId;
    filled = true;
  }
  return filled;
}

std::optional<SlotGun> PvPSlotGun(HSystem& sys, int32_t slot) {
  const int32_t* gun = sys.userData.equipedPVPItems.find(slot);
  if (!gun || *gun == -1) return std::nullopt;
  return SlotGun{*gun, OwnedPartLevels(sys, *gun)};
}

std::string PvPSlotDamageText(HSystem& sys, int32_t slot) {
  const int32_t* gun = sys.userData.equipedPVPItems.find(slot);
  if (!gun || *gun == -1) return "-/-";
  return std::to_string(GunDamage(sys, *gun, false)) + "/" + std::to_string(GunDamage(sys, *gun, true));
}

float ChooserBarValue(int32_t place, int32_t cellsUsed) {
  // Place 3 of 7 cells gives 3 / 6 = 0.5; the floor of 1 avoids dividing by zero when one cell or
  // none is used.
  return static_cast<float>(place) / static_cast<float>(std::max(1, cellsUsed - 1));
}

std::string TierRowName(int32_t index) {
  const int32_t number = index + 1;
  std::string digits = std::to_string(number);
  // Index 8 gives "009". The guard matters because the subtraction is unsigned and would wrap for
  // a number of four digits.
  if (number < 100) digits.insert(0, 3 - digits.size(), '0');
  return digits + ".TierRankingItem";
}

float RankingRowStep(int64_t rank, bool narrow) {
  if (rank <= 2) return narrow ? 60.0f : 80.0f;
  return narrow ? 53.0f : 70.0f;
}

int32_t FirstShownTierRow(float parentY, float cellHeight) {
  const int32_t cell = std::max(1, static_cast<int32_t>(cellHeight));
  // With parentY 500 and cells of 70, 465 / 70 is 6 and the result is 4. Near the top it falls
  // below zero, for instance -2 at parentY 35, so it is not a ready row index.
  return static_cast<int32_t>(parentY - 35.0f) / cell - 2;
}

}  // namespace VIrizuzu::LobbyRules
