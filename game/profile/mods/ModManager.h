#pragma once
// The player's mods: upgradeable mods, one copy per id that grows in level when another arrives, and
// limited-time mods, counted copies per id and level; the row of mod slots they are equipped into,
// their strength in battle (world-ops missions only, except the drone) and the drone trade. The
// profile saves the slots under "modEquip" and the inventory under "modInventoryData".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DataNetworkTransfer {
struct UserData;
}

namespace VIrizuzu {

struct ModInventory {
  enum class ModStatus : std::int32_t { normal = 0, newMod = 1, upgraded = 2 };
  std::int32_t modID = 0;
  float level = 1.0f;  // the whole part is the shown level, the fraction the way to the next
  bool isLimitTime = false;
  std::int32_t amount = 0;
  ModStatus modStatus = ModStatus::normal;  // not saved
};

enum class SlotStatus : std::int32_t { Lock = 0, Empty = 1, Equip = 2 };

struct ModSlot {
  SlotStatus slotstatus = SlotStatus::Lock;
  std::int32_t slotId = -1;
  std::int32_t modid = 0;
  float modlevel = 1.0f;
  bool isupgrade = false;  // the equipped mod grew since the player last looked; not saved
  std::int64_t remainingtime = 0;
};

class ModManager {
 public:
  static constexpr float MOD_EXP_FACTOR_CONST = 0.3f;
  static constexpr std::int32_t DRONE_ID_FOR_TRADE = 11;
  static constexpr std::int32_t POINT_TO_TRADE_A_DRONE = 300;

  // Made on first use with the slot table's default slots.
  static ModManager& Instance();

  std::vector<ModSlot> modSlots;               // one per slot-table row, in table order
  std::vector<ModInventory> modInventoryData;  // in arrival order
  // The slot the mod popup is selling for money; -1 lets the first locked slot of that product open.
  std::int32_t slotAwaitingPayment = -1;

  // ---- slots ----
  // One slot per slot-table row (open when the row names no price), then the saved text applied.
  void InitSlot(std::string_view saved);
  // "status:slotId:modid:modlevel:remainingtime:|" per slot.
  std::string SlotToString() const;
  // Reads the pieces it can; a piece with too few fields or a field that is no number is logged and
  // left out.
  static std::vector<ModSlot> SlotFromString(std::string_view text);
  // Locked slots whose gear-point threshold the worn gear reaches open; the slot ids opened.
  std::vector<std::int32_t> UpdateUnlockSlotByGearPoint(std::int32_t totalGearPoint);
  // A store product (30 to 32) opens a locked slot: the popup's, else the first locked one sold as it.
  bool CanUnlockSlotByPaying(std::int32_t purchaseItem) const;
  bool OnFinishUnlockSlotByPaying(std::int32_t purchaseItem);

  ModSlot* GetSlotEmpty();
  bool HaveEmptySlot() const;
  bool HaveEquipModWithType(std::int32_t type) const;
  bool IsEquipMod(std::int32_t type) const { return HaveEquipModWithType(type); }
  ModSlot* GetUpgradableModInSlot(std::int32_t modid);
  // The types of the equipped mods, in slot order.
  std::vector<std::int32_t> EquippedModTypes() const;

  // The slot id, or -1 when no slot is free or a mod of that type is already equipped. The copy
  // leaves the inventory (`mod` is then dangling when it was the last one).
  std::int32_t EquipMod(const ModInventory& mod);
  // An upgradeable mod goes back to the inventory, a limited-time one is gone.
  bool UnEquipMod(ModSlot& slot);

  // ---- receiving ----
  // False (logged "Do not have mod id = N in game") for an id the mod table lacks.
  bool ReceiveMod(std::int32_t modid, std::int32_t modlevel);
  void ReceiveMods(const std::vector<std::int32_t>& modids, const std::vector<std::int32_t>& levels);
  void ReceiveModUpgradeable(std::int32_t modid, std::int32_t modlevel);
  void ReceiveModLimitedTime(std::int32_t modid, std::int32_t modlevel);
  ModInventory* GetUpgradeableModInInventory(std::int32_t modid);
  ModInventory* GetLimitedTimeModInInventory(std::int32_t modid, std::int32_t level);
  // The inventory's own entry that a screen's copy shows: same id, level and kind; none once gone.
  ModInventory* FindEntry(const ModInventory& shown);

  // "id:level:limited:amount:|" per entry; reading skips pieces it cannot read.
  std::string ModInventoryToString() const;
  void ModInventoryFromString(std::string_view text);

  // ---- strength in battle ----
  // BaseStats + trunc(level - 1) x UpgradeStat per position; empty for an unknown mod.
  static std::vector<float> GetModStats(std::int32_t modid, float modlevel);
  // {damage, clipSize} of the drone row (the id's highest level when that level has no row).
  static std::vector<float> GetDroneStats(std::int32_t droneid, std::int32_t dronelevel);
  bool IsEquipModAndGetModStat(std::int32_t type, std::vector<float>& stats) const;
  // A region mission whose current mission is world ops.
  static bool IsWorldOpsBattle();
  // Rolls 0..99 against the first stat (a chance in per cent); a mod without stats never fires.
  bool IsActiveMod(std::int32_t type, std::vector<float>& stats, bool checkWQ) const;
  bool IsActiveMod(std::int32_t type, bool checkWQ) const;
  // A stat (the first unless told) of the equipped mod of that type; 0 for none or a missing stat.
  float GetActiveModStat(std::int32_t type, bool checkWQ, std::size_t position = 0) const;
  bool IsEquipModAndGetModInfo(std::int32_t type, std::int32_t& id, std::int32_t& level, bool checkWQ) const;
  std::string GetEquipModInfo(std::int32_t idx) const;

  // ---- drones ----
  std::vector<ModInventory> GetModInInventory(std::int32_t type) const;
  // The drone chosen for other battles (`droneinbattle`): from the inventory, else from a slot.
  std::optional<ModInventory> GetDroneUsingInBattle(std::int32_t droneinbattle) const;

  // ---- drone trade ----
  // Trades `count` copies of a limited-time entry for points; false for an upgradeable entry or a
  // count the entry lacks.
  bool TradeMod(DataNetworkTransfer::UserData& user, std::size_t entry, std::int32_t count);
  // With 300 points: mod 11 at level 1 and 300 points fewer.
  bool ClaimTradeDrone(DataNetworkTransfer::UserData& user);

  // Two levels of one upgradeable mod merged: max + 0.3^|difference| (1 and 1 give 2, 2 and 1 give 2.3).
  static float MergeLevel(float have, float arriving);

 private:
  const ModSlot* EquippedSlotOfType(std::int32_t type) const;
};

}  // namespace VIrizuzu
