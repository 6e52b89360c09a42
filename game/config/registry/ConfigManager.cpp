/*
 * Loads and empties the registry's tables and finds their accessors by name. A name lookup goes
 * through one map merged from the families' lists, then runs the accessor it found on this
 * registry. The two calls that take table names store null under each key, so the next accessor
 * call reads that table again.
 */
#include "game/config/registry/ConfigManager.h"

#include <string_view>
#include <unordered_map>

#include "game/framework/util/TextSplit.h"

namespace VIrizuzu {
namespace {

using AccessorMap = std::unordered_map<std::string_view, const RegistryAccessor*>;

AccessorMap BuildAccessorMap() {
  AccessorMap map;
  for (auto family : {ConfigManagerTexts::Accessors(), ConfigManagerMeta::Accessors(),
                      ConfigManagerProgress::Accessors(),
                      ConfigManagerGameplay::Accessors(), ConfigManagerWeapons::Accessors(),
                      ConfigManagerArmor::Accessors(),
                      ConfigManagerBattles::Accessors(), ConfigManagerWorld::Accessors()}) {
    // The map keeps views and pointers into the families' lists, so those must outlive it; if two
    // families use one name, the first listed wins.
    for (const RegistryAccessor& accessor : family) map.emplace(accessor.name, &accessor);
  }
  return map;
}

}  // namespace

void ConfigManager::Init() {
  isReloadedNRUSpecialConfig = false;
  InitMetaTables();  // special offers, form 2, loot box, live event, cash pack
  // Tables the downloaded bundles may hold are read again from them.
  if (context.rereadBundleTables) context.rereadBundleTables(*this);
}

void ConfigManager::UnLoad() { UnLoadMetaTables(); }

void ConfigManager::UnLoadConfigsInFirstBundle(std::span<const std::string> configPaths) {
  for (const std::string& path : configPaths) {
    const auto pieces = GFramework::SplitDroppingEmpty(path, '/');
    std::string_view last = pieces.empty() ? std::string_view() : pieces.back();
    // A name too short to carry an extension names no table.
    if (last.size() <= 4) continue;
    // Exactly four characters go, whatever they are: "configcombo.txt" becomes the key
    // "configcombo".
    last.remove_suffix(4);
    Store(last, nullptr);
  }
}

void ConfigManager::UnLoadConfigsInList(const std::vector<std::string>& configList) {
  // Keys are lower case, so "ConfigCombo" must be folded to reach "configcombo".
  for (const std::string& name : configList) Store(LowerKey(name), nullptr);
}

const RegistryAccessor* ConfigManager::FindAccessor(std::string_view name) {
  static const AccessorMap map = BuildAccessorMap();
  const auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

std::shared_ptr<GFramework::IConfigDataTable> ConfigManager::ReadByName(std::string_view fileName) {
  const RegistryAccessor* accessor = FindAccessor(fileName);
  return accessor ? accessor->read(*this) : nullptr;
}

}  // namespace VIrizuzu
