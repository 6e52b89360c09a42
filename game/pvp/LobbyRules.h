#pragma once
// The lobbies' rules that need no screen: the world-ops requirements of the equipped gun, the
// discounted gun and box offers, the PvP slots' damage texts, the chooser's scroll place and the
// ladder rows' names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/map/entry/BattleRequirement.h"

namespace VIrizuzu {

struct ItemConfig;
struct WorldOpsDifficulty;
class HSystem;

namespace LobbyRules {

// "Rifle" 1, "Shotgun" 2, anything else -1 (matches no weapon kind).
int32_t GunKindOfText(std::string_view text);

// The gun requirement as the world-ops screen draws it.
struct GunRequirementView {
  bool mixedShown = false;  // a gun list the equipped gun is not on, with no kind named
  bool itemShown = false;
  bool setUp = false;       // the item carries `requirement`; else it shows only the text
  BattleRequirement requirement;
  std::string text;         // the difficulty's gunType
};
GunRequirementView GunRequirement(const WorldOpsDifficulty& diff, const ItemConfig* equipped);
bool RequiredGunOK(const WorldOpsDifficulty& diff, const ItemConfig* equipped);
// Warning below the requirement, else Pass; the value is the requirement.
BattleRequirement DamageRequirement(const WorldOpsDifficulty& diff, int32_t damage);

// price x (1 - rate / 100), rounded to the nearest, halves to even.
int32_t OfferPrice(float rate, int32_t price);

struct GunCandidate {
  int32_t gunId = 0;
  std::string picName;
  int32_t gunType = 0, gunTypeSpecial = 0;
  int32_t baseDamage = 0, magazine = 0;
  int32_t priceUnlock = 0, price = 0;  // gold, cash
  bool owned = false;
};
struct GunOffer {
  int32_t gunId = 0;
  int32_t difficulty = 0;  // the first difficulty the equipped gun falls short of
  int32_t priceType = 0;   // 1 gold, 2 cash
  float offerRate = 0;
  int32_t offerPrice = 0;
};
// `candidates` in weapon-table order, the first row already left out.
std::optional<GunOffer> ChooseGunOffer(const std::vector<WorldOpsDifficulty>& diffs, int32_t equippedDamage,
                                       std::vector<GunCandidate> candidates, int32_t gold, int32_t cash);

struct BoxOffer {
  int32_t boxId = 0;
  float offerRate = 0;
};
// Boxes as (id, gold price), event boxes first; the cheapest the player cannot pay at 80 %, then 50 %.
std::optional<BoxOffer> ChooseBoxOffer(std::vector<std::pair<int32_t, int32_t>> boxes, int32_t gold);

// The gun candidates of the weapon table (from its second row on) for `sys`'s player.
std::vector<GunCandidate> GunCandidates(const HSystem& sys);
// The damage of the gun at the owned part levels (zeros when not owned), or at every part's top.
int32_t GunDamage(HSystem& sys, int32_t gunId, bool fullyUpgraded);
// "current/full" for a filled PvP slot, "-/-" for an empty one (missing, or gun -1).
std::string PvPSlotDamageText(HSystem& sys, int32_t slot);

// The PvP slots: 0 holds the shotgun, 1 the rifle.
inline constexpr int32_t kPvPShotgunSlot = 0, kPvPRifleSlot = 1;
// Empty PvP slots (missing, or gun -1) take the first owned gun of their kind, in inventory order.
// True when a slot was filled.
bool FillDefaultPvPGuns(HSystem& sys);
// The gun of a PvP slot and its part levels (zeros for a gun not owned); none for an empty slot.
struct SlotGun {
  int32_t gunId = 0;
  std::vector<int32_t> partLevels;
};
std::optional<SlotGun> PvPSlotGun(HSystem& sys, int32_t slot);

// The chooser's bar: the slot's gun place over the cells used less one (at least 1).
float ChooserBarValue(int32_t place, int32_t cellsUsed);
// Ladder row i (0-based): "002.TierRankingItem" for i = 1; the first row keeps the template's name.
std::string TierRowName(int32_t index);
// The global list's step below a row: places 1 and 2 take the taller step.
float RankingRowStep(int64_t rank, bool narrow);
// The ladder rows kept active around the scroll position y of the grid's parent.
int32_t FirstShownTierRow(float parentY, float cellHeight);

}  // namespace LobbyRules
}  // namespace VIrizuzu
