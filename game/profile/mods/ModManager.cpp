#include "game/profile/mods/ModManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "game/config/ConfigGear.h"
#include "game/framework/registry/ConfigManager.h"
#include "game/framework/util/FloatText.h"

namespace VIrizuzu {
namespace {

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

template <class T>
bool Parse(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

ModManager& ModManager::Instance() {
  static ModManager manager;
  return manager;
}

float ModManager::MergeLevel(float have, float arriving) {
  const double bonus = std::pow(static_cast<double>(MOD_EXP_FACTOR_CONST), std::fabs(have - arriving));
  return static_cast<float>(std::max(have, arriving) + bonus);
}

bool ModManager::ReceiveMod(std::int32_t modid, std::int32_t modlevel) {
  const auto mods = ConfigManager::instance().configMod();
  const auto row = mods && !mods->isEmpty() ? mods->GetModConfigById(modid) : nullptr;
  if (!row) {
    hm::LogError("Do not have mod id = " + std::to_string(modid) + " in game");
    return false;
  }
  if (row->Category == static_cast<std::int32_t>(ModCategory::Upgradeable)) ReceiveModUpgradeable(modid, modlevel);
  else ReceiveModLimitedTime(modid, modlevel);
  return true;
}

void ModManager::ReceiveModUpgradeable(std::int32_t modid, std::int32_t modlevel) {
  if (ModInventory* owned = GetUpgradeableModInInventory(modid)) {
    owned->level = MergeLevel(owned->level, static_cast<float>(modlevel));
    owned->modStatus = ModInventory::ModStatus::upgraded;
    return;
  }
  modInventoryData.push_back({modid, static_cast<float>(modlevel), false, 1, ModInventory::ModStatus::newMod});
}

void ModManager::ReceiveModLimitedTime(std::int32_t modid, std::int32_t modlevel) {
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

ModInventory* ModManager::GetLimitedTimeModInInventory(std::int32_t modid, std::int32_t level) {
  const auto it = std::find_if(modInventoryData.begin(), modInventoryData.end(), [modid, level](const ModInventory& m) {
    return m.modID == modid && m.isLimitTime && m.level == static_cast<float>(level);
  });
  return it == modInventoryData.end() ? nullptr : &*it;
}

std::string ModManager::ModInventoryToString() const {
  std::string text;
  for (const ModInventory& m : modInventoryData) {
    text += std::to_string(m.modID) + ':' + GFramework::FloatToGeneralText(m.level) + ':' + (m.isLimitTime ? "1" : "0") +
            ':' + std::to_string(m.amount) + ":|";
  }
  return text;
}

void ModManager::ModInventoryFromString(std::string_view text) {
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

}  // namespace VIrizuzu
