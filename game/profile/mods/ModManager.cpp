/*
 * Keeps the player's mods in two lists, the slots and the inventory, and answers what the equipped
 * ones do in battle. The slot table fixes how many slots there are, and a saved text is laid over
 * its defaults. A received mod raises a copy already owned, joins a stack or becomes a new entry;
 * equipping takes it from the inventory into an empty slot. Battle queries go from a mod type to
 * the equipped slot and from there to the configured stats. Pointers handed out point into the
 * lists, so a change to the list can leave them dangling.
 */
#include "game/profile/mods/ModManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/ConfigGear.h"
#include "game/framework/GameTypes.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/FloatText.h"
#include "game/online/UserData.h"
#include "game/profile/ProfileMapServices.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

// Empty pieces between separators are kept, but a separator at the end adds none: "a||b|" gives
// "a", "" and "b". The pieces are views into the text, so it has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return pieces;
}

// The whole piece must be a number: "12x" fails, and so do an empty piece and a leading space.
// After such a failure out may already hold the 12, so callers drop the record.
template <class T>
bool Parse(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Null without a loaded table; the callers treat a missing row as an ordinary case.
ConfigMod::RecordPtr ModRow(std::int32_t modid) {
  const auto mods = ConfigManager::instance().configMod();
  return mods && !mods->isEmpty() ? mods->GetModConfigById(modid) : nullptr;
}

std::int32_t TypeOf(std::int32_t modid) {
  const auto row = ModRow(modid);
  // Type 0 stands for an id without a row, so all unknown ids count as one type.
  return row ? row->Type : 0;
}

bool IsUpgradeable(std::int32_t modid) {
  const auto row = ModRow(modid);
  return row && row->Category == static_cast<std::int32_t>(ModCategory::Upgradeable);
}

// The order of the table matters: a row's place in this list is the index of the slot it
// describes.
std::vector<std::shared_ptr<const ModSlotRecord>> SlotRows() {
  std::vector<std::shared_ptr<const ModSlotRecord>> rows;
  const auto table = ConfigManager::instance().configModSlot();
  if (!table || table->isEmpty()) return rows;
  for (const auto& row : table->records()) rows.push_back(row);
  return rows;
}

// The readable pieces of a slot text by their position; an unreadable piece is logged and empty.
std::vector<std::optional<ModSlot>> ReadSlotPieces(std::string_view text) {
  // An unreadable piece keeps its place as an empty entry, so the pieces after it still meet their
  // own slots. With three pieces and a broken second one, the third stays at index 2. Blank pieces
  // take no place.
  std::vector<std::optional<ModSlot>> slots;
  for (const std::string_view piece : Split(text, '|')) {
    if (piece.empty()) continue;
    const auto fields = Split(piece, ':');
    ModSlot slot;
    std::int32_t status = -1;
    // The status is checked against 0 to 2 before it is cast to the enum. The level needs the
    // finite check because from_chars also accepts "inf" and "nan", which would spoil every later
    // merge.
    if (fields.size() < 5 || !Parse(fields[0], status) || status < 0 || status > 2 || !Parse(fields[1], slot.slotId) ||
        !Parse(fields[2], slot.modid) || !Parse(fields[3], slot.modlevel) || !std::isfinite(slot.modlevel) ||
        !Parse(fields[4], slot.remainingtime)) {
      hm::LogError("ModManager: unreadable saved mod slot \"" + std::string(piece) + "\" left out");
      slots.emplace_back();
      continue;
    }
    slot.slotstatus = static_cast<SlotStatus>(status);
    slots.emplace_back(slot);
  }
  return slots;
}

}  // namespace

ModManager& ModManager::Instance() {
  // Set up with an empty save, so the slots already have their configured defaults before a
  // profile is loaded.
  static ModManager manager = [] {
    ModManager made;
    made.InitSlot({});
    return made;
  }();
  return manager;
}

// ---- slots ----

void ModManager::InitSlot(std::string_view saved) {
  // The configuration decides the number of slots and their starting state, then the save is laid
  // over it. Slots the save does not mention keep their defaults, and saved pieces beyond the last
  // slot are dropped.
  const auto rows = SlotRows();
  modSlots.assign(rows.size(), ModSlot{});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ModSlotRecord& row = *rows[i];
    // A slot with no price of any kind is open from the start.
    const bool free = row.unlockbygold == 0 && row.unlockbygear == 0 && row.unlockbypaying == 0;
    modSlots[i].slotstatus = free ? SlotStatus::Empty : SlotStatus::Lock;
  }
  const auto pieces = ReadSlotPieces(saved);
  for (std::size_t i = 0; i < pieces.size() && i < modSlots.size(); ++i) {
    if (!pieces[i]) continue;
    const ModSlot& read = *pieces[i];
    // A saved Lock is ignored on purpose of the order here: the configured state stands, so a slot
    // that has become free opens although the save still calls it locked. A saved Empty or Equip
    // opens a slot the configuration locks.
    if (read.slotstatus == SlotStatus::Empty) {
      modSlots[i].slotstatus = SlotStatus::Empty;
    } else if (read.slotstatus == SlotStatus::Equip) {
      modSlots[i].slotstatus = SlotStatus::Equip;
      modSlots[i].modid = read.modid;
      modSlots[i].modlevel = read.modlevel;
      modSlots[i].remainingtime = read.remainingtime;
    }
  }
  // Ids are numbered by position and not read from the save, so slotId and index agree throughout.
  for (std::size_t i = 0; i < modSlots.size(); ++i) modSlots[i].slotId = static_cast<std::int32_t>(i);
}

std::string ModManager::SlotToString() const {
  std::string text;
  for (const ModSlot& s : modSlots) {
    // The order of the fields is the one ReadSlotPieces expects: status, slot id, mod id, level,
    // remaining time. The isupgrade mark is not written, so it does not survive a save.
    text += std::to_string(static_cast<std::int32_t>(s.slotstatus)) + ':' + std::to_string(s.slotId) + ':' +
            std::to_string(s.modid) + ':' + GFramework::FloatToGeneralText(s.modlevel) + ':' +
            std::to_string(s.remainingtime) + ":|";
  }
  return text;
}

std::vector<ModSlot> ModManager::SlotFromString(std::string_view text) {
  std::vector<ModSlot> slots;
  for (const auto& piece : ReadSlotPieces(text)) {
    // Unreadable pieces are left out here, so an index in the result need not match the slot's;
    // slotId still tells which slot was meant.
    if (piece) slots.push_back(*piece);
  }
  return slots;
}

std::vector<std::int32_t> ModManager::UpdateUnlockSlotByGearPoint(std::int32_t totalGearPoint) {
  std::vector<std::int32_t> opened;
  const auto rows = SlotRows();
  for (std::size_t i = 0; i < modSlots.size() && i < rows.size(); ++i) {
    // A gear price of 0 or less means the slot is not opened by gear. Opened slots are no longer
    // locked, so a second call with the same points returns nothing.
    if (modSlots[i].slotstatus != SlotStatus::Lock || rows[i]->unlockbygear <= 0) continue;
    // Reaching the price exactly is enough. With prices of 100 and 250, a total of 120 opens the
    // first slot and leaves the second.
    if (totalGearPoint < rows[i]->unlockbygear) continue;
    modSlots[i].slotstatus = SlotStatus::Empty;
    opened.push_back(modSlots[i].slotId);
  }
  return opened;
}

namespace {
// The locked slot a purchase of that product opens: the popup's when it is sold as that product,
// else the first locked one that is; -1 for none.
std::int32_t SlotForPurchase(const std::vector<ModSlot>& slots, std::int32_t awaiting, std::int32_t purchaseItem) {
  const auto rows = SlotRows();
  const auto sold = [&](std::size_t i) {
    return i < slots.size() && i < rows.size() && slots[i].slotstatus == SlotStatus::Lock &&
           rows[i]->unlockbypaying == purchaseItem;
  };
  // The sign is tested before the cast, since -1 would become a huge index. A slot that is no
  // longer locked, or is sold as another product, falls through to the search.
  if (awaiting >= 0 && sold(static_cast<std::size_t>(awaiting))) return awaiting;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (sold(i)) return static_cast<std::int32_t>(i);
  }
  return -1;
}
}  // namespace

bool ModManager::CanUnlockSlotByPaying(std::int32_t purchaseItem) const {
  // Runs the same search as the purchase itself but leaves the awaiting slot set, so it can be
  // asked beforehand.
  return SlotForPurchase(modSlots, slotAwaitingPayment, purchaseItem) >= 0;
}

bool ModManager::OnFinishUnlockSlotByPaying(std::int32_t purchaseItem) {
  const std::int32_t slot = SlotForPurchase(modSlots, slotAwaitingPayment, purchaseItem);
  // Cleared after the search has used it and before the result is tested, so a purchase that opens
  // nothing does not leave its slot waiting for the next one.
  slotAwaitingPayment = -1;
  if (slot < 0) {
    hm::LogError("ModManager: no locked mod slot is sold as product " + std::to_string(purchaseItem));
    return false;
  }
  modSlots[static_cast<std::size_t>(slot)].slotstatus = SlotStatus::Empty;
  return true;
}

ModSlot* ModManager::GetSlotEmpty() {
  const auto it = std::find_if(modSlots.begin(), modSlots.end(),
                               [](const ModSlot& s) { return s.slotstatus == SlotStatus::Empty; });
  return it == modSlots.end() ? nullptr : &*it;
}

bool ModManager::HaveEmptySlot() const {
  return std::any_of(modSlots.begin(), modSlots.end(), [](const ModSlot& s) { return s.slotstatus == SlotStatus::Empty; });
}

// The type is read from the configuration through the mod id, as the slot stores none. EquipMod
// refuses a second mod of a type, so the first match is normally the only one.
const ModSlot* ModManager::EquippedSlotOfType(std::int32_t type) const {
  const auto it = std::find_if(modSlots.begin(), modSlots.end(), [type](const ModSlot& s) {
    return s.slotstatus == SlotStatus::Equip && TypeOf(s.modid) == type;
  });
  return it == modSlots.end() ? nullptr : &*it;
}

bool ModManager::HaveEquipModWithType(std::int32_t type) const { return EquippedSlotOfType(type) != nullptr; }

ModSlot* ModManager::GetUpgradableModInSlot(std::int32_t modid) {
  const auto it = std::find_if(modSlots.begin(), modSlots.end(), [modid](const ModSlot& s) {
    return s.slotstatus == SlotStatus::Equip && s.modid == modid;
  });
  return it == modSlots.end() ? nullptr : &*it;
}

// One entry for each equipped slot, in slot order; a mod without a row contributes 0.
std::vector<std::int32_t> ModManager::EquippedModTypes() const {
  std::vector<std::int32_t> types;
  for (const ModSlot& s : modSlots) {
    if (s.slotstatus == SlotStatus::Equip) types.push_back(TypeOf(s.modid));
  }
  return types;
}

std::int32_t ModManager::EquipMod(const ModInventory& mod) {
  ModSlot* slot = GetSlotEmpty();
  // Nothing changes when there is no empty slot or the type is already equipped; -1 reports both.
  if (!slot || HaveEquipModWithType(TypeOf(mod.modID))) return -1;
  slot->slotstatus = SlotStatus::Equip;
  slot->modid = mod.modID;
  slot->modlevel = mod.level;
  slot->isupgrade = false;
  const std::int32_t slotId = slot->slotId;
  // The entry is matched by address, so the caller passes the inventory entry itself and not a
  // copy; FindEntry turns a copy into the entry. The slot is filled first because the erase below
  // may destroy mod.
  const auto it = std::find_if(modInventoryData.begin(), modInventoryData.end(),
                               [&mod](const ModInventory& m) { return &m == &mod; });
  // A stack of 3 becomes 2 and stays; the last one is erased.
  if (it != modInventoryData.end() && --it->amount <= 0) modInventoryData.erase(it);
  return slotId;
}

bool ModManager::UnEquipMod(ModSlot& slot) {
  if (slot.slotstatus != SlotStatus::Equip) return false;
  // Only an upgradeable mod goes back to the inventory, with the level it reached. Any other is
  // gone once taken out. This has to come before the slot's id and level are reset.
  if (IsUpgradeable(slot.modid)) {
    modInventoryData.push_back({slot.modid, slot.modlevel, false, 1, ModInventory::ModStatus::normal});
  }
  slot.slotstatus = SlotStatus::Empty;
  slot.modid = 0;
  slot.modlevel = 1.0f;
  slot.isupgrade = false;
  return true;
}

float ModManager::MergeLevel(float have, float arriving) {
  // The bonus is the constant raised to the difference in level. Two mods of level 3 have a
  // difference of 0, so the bonus is 1 and the result is 4; levels 5 and 3 give 5 plus the
  // constant squared.
  const double bonus = std::pow(static_cast<double>(MOD_EXP_FACTOR_CONST), std::fabs(have - arriving));
  return static_cast<float>(std::max(have, arriving) + bonus);
}

// ---- receiving ----

bool ModManager::ReceiveMod(std::int32_t modid, std::int32_t modlevel) {
  // The category decides how duplicates are treated: upgradeable mods merge their levels, the
  // others stack by count. An id without a row is refused, and ClaimTradeDrone relies on that
  // result.
  const auto row = ModRow(modid);
  if (!row) {
    hm::LogError("Do not have mod id = " + std::to_string(modid) + " in game");
    return false;
  }
  if (row->Category == static_cast<std::int32_t>(ModCategory::Upgradeable)) ReceiveModUpgradeable(modid, modlevel);
  else ReceiveModLimitedTime(modid, modlevel);
  return true;
}

void ModManager::ReceiveMods(const std::vector<std::int32_t>& modids, const std::vector<std::int32_t>& levels) {
  // The lists are read in pairs and the longer one's surplus is ignored. A refused id does not
  // stop the ones after it.
  for (std::size_t i = 0; i < modids.size() && i < levels.size(); ++i) ReceiveMod(modids[i], levels[i]);
}

void ModManager::ReceiveModUpgradeable(std::int32_t modid, std::int32_t modlevel) {
  // The inventory is searched before the slots, and a new entry is made only when neither has the
  // mod, so an arriving duplicate raises a level and not a count.
  if (ModInventory* owned = GetUpgradeableModInInventory(modid)) {
    owned->level = MergeLevel(owned->level, static_cast<float>(modlevel));
    owned->modStatus = ModInventory::ModStatus::upgraded;
    return;
  }
  if (ModSlot* equipped = GetUpgradableModInSlot(modid)) {
    equipped->modlevel = MergeLevel(equipped->modlevel, static_cast<float>(modlevel));
    equipped->isupgrade = true;
    return;
  }
  modInventoryData.push_back({modid, static_cast<float>(modlevel), false, 1, ModInventory::ModStatus::newMod});
}

void ModManager::ReceiveModLimitedTime(std::int32_t modid, std::int32_t modlevel) {
  // Stacks are kept per id and level: a level 2 copy does not join a level 1 stack but starts its
  // own.
  if (ModInventory* owned = GetLimitedTimeModInInventory(modid, modlevel)) {
    ++owned->amount;
    return;
  }
  modInventoryData.push_back({modid, static_cast<float>(modlevel), true, 1, ModInventory::ModStatus::newMod});
}

ModInventory* ModManager::GetUpgradeableModInInventory(std::int32_t modid) {
  const auto it = std::find_if(modInventoryData.begin(), modInventoryData.end(),
                               [modid](const ModInventory& m) { return m.modID == modid && !m.isLimitTime; });
  return it == modInventoryData.end() ? nullptr : &*it;
}

// Finds the live entry behind a copy. Amount and status are not compared, so a copy made before
// the count changed still matches.
ModInventory* ModManager::FindEntry(const ModInventory& shown) {
  const auto it = std::find_if(modInventoryData.begin(), modInventoryData.end(), [&shown](const ModInventory& m) {
    return m.modID == shown.modID && m.level == shown.level && m.isLimitTime == shown.isLimitTime;
  });
  return it == modInventoryData.end() ? nullptr : &*it;
}

ModInventory* ModManager::GetLimitedTimeModInInventory(std::int32_t modid, std::int32_t level) {
  const auto it = std::find_if(modInventoryData.begin(), modInventoryData.end(), [modid, level](const ModInventory& m) {
    return m.modID == modid && m.isLimitTime && m.level == static_cast<float>(level);
  });
  return it == modInventoryData.end() ? nullptr : &*it;
}

std::string ModManager::ModInventoryToString() const {
  std::string text;
  for (const ModInventory& m : modInventoryData) {
    // The fields are id, level, limited flag and amount, in the order ModInventoryFromString reads
    // them. The status is not saved.
    text += std::to_string(m.modID) + ':' + GFramework::FloatToGeneralText(m.level) + ':' + (m.isLimitTime ? "1" : "0") +
            ':' + std::to_string(m.amount) + ":|";
  }
  return text;
}

void ModManager::ModInventoryFromString(std::string_view text) {
  // The text replaces the inventory, so an empty text leaves it empty. A broken entry is logged
  // and skipped, and the others still load.
  modInventoryData.clear();
  for (const std::string_view piece : Split(text, '|')) {
    if (piece.empty()) continue;
    const auto fields = Split(piece, ':');
    ModInventory m;
    std::int32_t limited = 0;
    if (fields.size() < 4 || !Parse(fields[0], m.modID) || !Parse(fields[1], m.level) || !Parse(fields[2], limited) ||
        !Parse(fields[3], m.amount) || !std::isfinite(m.level)) {
      hm::LogError("ModManager: unreadable saved mod \"" + std::string(piece) + "\" left out");
      continue;
    }
    m.isLimitTime = limited == 1;
    modInventoryData.push_back(m);
  }
}

// ---- strength in battle ----

std::vector<float> ModManager::GetModStats(std::int32_t modid, float modlevel) {
  std::vector<float> stats;
  const auto row = ModRow(modid);
  if (!row) return stats;
  // Only whole levels count. Level 3.7 gives 2 steps above level 1, so a base of 10 with 2.5 per
  // step becomes 15.
  const float steps = std::trunc(modlevel - 1.0f);
  // The shorter list sets the count, so a base value without an upgrade value is left out.
  const std::size_t n = std::min(row->BaseStats.size(), row->UpgradeStat.size());
  for (std::size_t i = 0; i < n; ++i) stats.push_back(row->BaseStats[i] + steps * row->UpgradeStat[i]);
  return stats;
}

std::vector<float> ModManager::GetDroneStats(std::int32_t droneid, std::int32_t dronelevel) {
  const auto table = ConfigManager::instance().configModDrone();
  const auto row = table && !table->isEmpty() ? table->GetModConfigByIdLevel(droneid, dronelevel) : nullptr;
  // Two zeros keep the shape of the answer, damage then clip size, so callers can read both
  // without a check.
  if (!row) return {0.0f, 0.0f};
  return {static_cast<float>(row->damage), static_cast<float>(row->clipSize)};
}

bool ModManager::IsEquipModAndGetModStat(std::int32_t type, std::vector<float>& stats) const {
  // Cleared first, so false leaves no stats of an earlier query behind. True only says a mod is
  // equipped; the list can still be empty when its row has no stats.
  stats.clear();
  const ModSlot* slot = EquippedSlotOfType(type);
  if (!slot) return false;
  stats = GetModStats(slot->modid, slot->modlevel);
  return true;
}

bool ModManager::IsWorldOpsBattle() {
  // Without a running HSystem the answer is false, so the mods limited to this kind of battle stay
  // off.
  HSystem* sys = HSystem::Existing();
  return sys && sys->missiontype == MissionType::RegionMission &&
         ProfileMapServices::Current().CurRegionMissionType(*sys) == RegionMissionType::WorldOps;
}

bool ModManager::IsActiveMod(std::int32_t type, std::vector<float>& stats, bool checkWQ) const {
  stats.clear();
  if (checkWQ && !IsWorldOpsBattle()) return false;
  if (!IsEquipModAndGetModStat(type, stats)) return false;
  // A mod whose row gives no stats has no chance to fire.
  if (stats.empty()) return false;
  // Rolled only after the other conditions hold, so a mod that cannot fire uses no random number.
  const std::int32_t roll = hm::Random::Engine().Range(0, 100);
  // The first stat is the chance. A stat of 25 fires on a roll of 24 but not on 25, and a stat of
  // 0 does not fire. The stats stay filled after a failed roll, so the caller has to go by the
  // result.
  return stats[0] > static_cast<float>(roll);
}

bool ModManager::IsActiveMod(std::int32_t type, bool checkWQ) const {
  std::vector<float> stats;
  return IsActiveMod(type, stats, checkWQ);
}

float ModManager::GetActiveModStat(std::int32_t type, bool checkWQ, std::size_t position) const {
  if (checkWQ && !IsWorldOpsBattle()) return 0.0f;
  std::vector<float> stats;
  // No roll is made here: an equipped mod always gives its stat. A position past the end gives 0,
  // the same as no mod.
  if (!IsEquipModAndGetModStat(type, stats) || position >= stats.size()) return 0.0f;
  return stats[position];
}

bool ModManager::IsEquipModAndGetModInfo(std::int32_t type, std::int32_t& id, std::int32_t& level, bool checkWQ) const {
  if (checkWQ && !IsWorldOpsBattle()) return false;
  const ModSlot* slot = EquippedSlotOfType(type);
  if (!slot) return false;
  id = slot->modid;
  // The fraction gained by merging is dropped, so 3.7 is reported as 3. On false, id and level
  // keep the caller's values.
  level = static_cast<std::int32_t>(slot->modlevel);
  return true;
}

std::string ModManager::GetEquipModInfo(std::int32_t idx) const {
  if (idx < 0 || static_cast<std::size_t>(idx) >= modSlots.size()) return "n/a";
  const ModSlot& slot = modSlots[static_cast<std::size_t>(idx)];
  // Empty and locked slots are answered before the row look-up, as they hold no mod to look up.
  if (slot.slotstatus == SlotStatus::Empty) return "empty";
  if (slot.slotstatus == SlotStatus::Lock) return "lock";
  const auto row = ModRow(slot.modid);
  if (!row) return "notfound";
  return row->iconName + "_" + std::to_string(static_cast<std::int32_t>(slot.modlevel));
}

// ---- drones ----

std::vector<ModInventory> ModManager::GetModInInventory(std::int32_t type) const {
  std::vector<ModInventory> found;
  for (const ModInventory& m : modInventoryData) {
    if (TypeOf(m.modID) == type) found.push_back(m);
  }
  // Equipped mods left the inventory when they were equipped, so they are added from the slots as
  // entries of amount 1. All results are copies; changing them does not change what the player
  // owns.
  for (const ModSlot& s : modSlots) {
    if (s.slotstatus == SlotStatus::Equip && TypeOf(s.modid) == type) {
      found.push_back({s.modid, s.modlevel, !IsUpgradeable(s.modid), 1, ModInventory::ModStatus::normal});
    }
  }
  return found;
}

std::optional<ModInventory> ModManager::GetDroneUsingInBattle(std::int32_t droneinbattle) const {
  const std::int32_t companion = static_cast<std::int32_t>(ModType::Companion);
  // The inventory is searched before the slots, and in both the mod must be of the companion type,
  // so another mod's id gives no drone.
  for (const ModInventory& m : modInventoryData) {
    if (m.modID == droneinbattle && TypeOf(m.modID) == companion) return m;
  }
  for (const ModSlot& s : modSlots) {
    if (s.slotstatus == SlotStatus::Equip && s.modid == droneinbattle && TypeOf(s.modid) == companion) {
      return ModInventory{s.modid, s.modlevel, !IsUpgradeable(s.modid), 1, ModInventory::ModStatus::normal};
    }
  }
  return std::nullopt;
}

// ---- drone trade ----

bool ModManager::TradeMod(DataNetworkTransfer::UserData& user, std::size_t entry, std::int32_t count) {
  if (entry >= modInventoryData.size() || count < 1) return false;
  ModInventory& mod = modInventoryData[entry];
  const auto row = ModRow(mod.modID);
  // Only limited-time mods can be traded, and never more than the stack holds; every check comes
  // before the first change, so a refusal costs nothing.
  if (!row || row->Category != static_cast<std::int32_t>(ModCategory::LimitedTime) || mod.amount < count) return false;
  const auto trade = ConfigManager::instance().configModTrade();
  const std::int32_t point = trade ? trade->GetPointTradeByModLevel(static_cast<std::int32_t>(mod.level)) : 0;
  // The points go by level and count: 2 mods of a level worth 5 points add 10. Without a trade
  // table a mod is worth 0.
  user.modTradePoint += count * point;
  mod.amount -= count;
  // Has to come last, as mod refers to the erased entry. The entries after it move up by one, so
  // an index kept by the caller may now mean another mod.
  if (mod.amount < 1) modInventoryData.erase(modInventoryData.begin() + static_cast<std::ptrdiff_t>(entry));
  return true;
}

bool ModManager::ClaimTradeDrone(DataNetworkTransfer::UserData& user) {
  if (user.modTradePoint < POINT_TO_TRADE_A_DRONE) return false;
  // The drone is handed over before the points are taken, so a refused drone costs nothing.
  if (!ReceiveMod(DRONE_ID_FOR_TRADE, 1)) return false;
  user.modTradePoint -= POINT_TO_TRADE_A_DRONE;
  return true;
}

}  // namespace VIrizuzu
