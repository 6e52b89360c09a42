/*
 * Supplies armour upgrade rows and, from them, the total armour, the repair cost and the answer
 * whether an upgrade can be paid for. Loading takes the level 0 row out of the table and keeps it
 * as the step added per level beyond the last. GetConfig on the table answers from the rows first,
 * then from rows it has already made, and otherwise makes one. The player armour record does its
 * sums on what that returns.
 */
#include "game/config/ConfigArmor.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/config/ConfigLookup.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/config/registry/ConfigManager.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {
namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// base + step * k for the levels beyond the table; a sum out of 0..2147483647 becomes 2147483647.
int32_t LoopSum(int32_t base, int32_t step, int64_t k) {
  const int64_t sum = int64_t{base} + int64_t{step} * k;  // |step * k| < 2^62: no overflow
  return (sum > kInt32Max || sum < 0) ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(sum);
}

// Clamps at both ends, unlike LoopSum, where a negative sum becomes the maximum.
int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), kInt32Max));
}

}  // namespace

// ---- ConfigUpgradeArmor ----

void ConfigUpgradeArmor::OnDataLoaded() {
  configLoop = nullptr;
  // The made rows derive from the old table, so they must go when a new one is loaded.
  dicConfigLoop.clear();
  auto& rows = records();
  const auto loop = std::ranges::find_if(rows, [](const RecordPtr& r) { return r->level == 0; });
  if (loop != rows.end()) {
    configLoop = *loop;
    // Has to happen before the check below: with levels 0 to 4 still in place the count would be
    // 5, and no row has level 5.
    rows.erase(loop);
  }
  RebuildIndexField<int32_t>("level");
  // Levels 1, 2 and 4 make a count of 3 with no row 3, which logs the error.
  if (!rows.empty() && !FindRecordByIndex<int32_t>("level", count())) {
    hm::LogError("ConfigUpgradeArmor: the level rows do not run from 1 to " + std::to_string(count()) +
                 "; levels beyond the table continue from the last row");
  }
}

ConfigUpgradeArmor::RecordPtr ConfigUpgradeArmor::GetConfig(int32_t level) {
  if (isEmpty()) return nullptr;
  if (RecordPtr row = FindRecordByIndex<int32_t>("level", level)) return row;
  if (const auto it = dicConfigLoop.find(level); it != dicConfigLoop.end()) return it->second;
  // Stops level 0 and negative levels from being made and stored.
  if (level < 1) {
    hm::LogWarning("ConfigUpgradeArmor: no upgrade row for level " + std::to_string(level));
    return nullptr;
  }
  RecordPtr made = MakeBeyondTable(level);
  // Later calls for this level get the same record, so a change to it would show for every caller.
  dicConfigLoop.emplace(level, made);
  return made;
}

// With a last row of level 10 and armour 100 and a step of 5, level 13 gives 100 + 5 * 3 = 115.
// Without a level 0 row the last row's values are repeated unchanged.
ConfigUpgradeArmor::RecordPtr ConfigUpgradeArmor::MakeBeyondTable(int32_t level) const {
  RecordPtr last = FindRecordByIndex<int32_t>("level", count());
  if (!last) last = records().back();  // a table with gaps: continue from its last row
  RecordPtr made = last->CloneMe();
  made->level = level;
  if (configLoop) {
    // Counts from the level of the row used, not from the row count. The floor of 0 covers a level
    // missing inside the table, which takes that row's values as they are.
    const int64_t k = std::max<int64_t>(0, int64_t{level} - last->level);
    made->valueArmor = LoopSum(last->valueArmor, configLoop->valueArmor, k);
    made->price = LoopSum(last->price, configLoop->price, k);
  }
  return made;
}

// ---- ConfigPlayerArmor ----

ConfigPlayerArmor::RecordPtr ConfigPlayerArmor::GetConfigPlayerRecordByID(int32_t id) const {
  return TableLookup::ByIndex<int32_t>(*this, "ID", id);
}

std::shared_ptr<ConfigUpgradeArmorRecord> ConfigPlayerArmorRecord::GetConfig(int32_t curentlevel) const {
  return ConfigManager::instance().configUpgradeArmor()->GetConfig(curentlevel);
}

int32_t ConfigPlayerArmorRecord::GetTotalArmor(int32_t level) const {
  const auto upgrade = GetConfig(level);
  // Added in 64 bits and then clamped; without an upgrade row the base armour stands alone.
  return Saturate(int64_t{armor} + (upgrade ? upgrade->valueArmor : 0));
}

int32_t ConfigPlayerArmorRecord::GoldRepair(int32_t currentDurability, int32_t level) const {
  // An armour above its total (a table that lowered it) costs nothing to repair, never a refund.
  const int64_t missing = std::max<int64_t>(0, int64_t{GetTotalArmor(level)} - currentDurability);
  return Saturate(DataPlayerDefault::GOLD_REPAIR_ARMOR * missing);
}

// More than a query: with too little money it also opens a dialog, so it suits a player's request
// and not a check repeated every frame. Money equal to the price is enough, and a price type other
// than 0 or 1 is answered no.
bool ConfigPlayerArmorRecord::CanUpgrade(int32_t level) const {
  if (level == GetMaxLevelUpgrade()) return false;
  const auto upgrade = GetConfig(level);
  if (!upgrade) return false;
  HSystem* system = HSystem::instance();
  if (!system) {
    hm::LogError("Armour upgrade check without the system object; answered no");
    return false;
  }
  const int32_t price = upgrade->price;
  switch (upgrade->priceType) {
    case 0:
      if (system->gameMoney() >= price) return true;
      system->AddGameMoney(-price, -1);  // refused: opens the shortfall dialog for cash
      return false;
    case 1:
      if (system->payMoney() >= price) return true;
      system->AddPayMoney(-price);  // refused: opens the shortfall dialog for gold
      return false;
    default:
      return false;
  }
}

}  // namespace VIrizuzu
