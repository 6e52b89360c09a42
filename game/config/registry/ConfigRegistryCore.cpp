/*
 * Keeps the loaded tables in a string-keyed cache and settles which variants and file names may be
 * used. Calls that can change the cache move its generation on, and the header's Resolved slots
 * compare that number before they reuse a table they hold. A file name taken from a table row must
 * pass the allow check here before it reaches the cache.
 */
#include "game/config/registry/ConfigRegistryCore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/config/registry/ConfigManager.h"

namespace VIrizuzu {

bool ConfigRegistryCore::UsePaidUserTables() const {
  const bool cheat = context.isAccountAllowCheat && context.isAccountAllowCheat();
  const int type = context.userType ? context.userType() : 0;
  return !cheat && type != 0;
}

bool ConfigRegistryCore::IsAllowedTableName(std::string_view name,
                                            std::span<const std::string_view> allowed) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find_first_of("/\\:") != std::string_view::npos) return false;
  // Separators are ruled out above, but ".." is refused anywhere in the name too, so "a..b" fails
  // even when `allowed` lists it.
  if (name.find("..") != std::string_view::npos) return false;
  return std::find(allowed.begin(), allowed.end(), name) != allowed.end();
}

// The families inherit this core virtually, and static_cast can't go down from a virtual base, so
// dynamic_cast is needed; it throws std::bad_cast when the object is not a ConfigManager.
ConfigManager& ConfigRegistryCore::Self() { return dynamic_cast<ConfigManager&>(*this); }

void ConfigRegistryCore::Store(std::string_view key,
                               std::shared_ptr<GFramework::IConfigDataTable> table) {
  gameConfigs.insert_or_assign(key, std::move(table));
}

const ConfigRegistryCore::TableCache::Table& ConfigRegistryCore::TableCache::at(std::string_view key) const {
  const auto it = map_.find(key);
  if (it == map_.end()) throw std::out_of_range("no table cached under " + std::string(key));
  return it->second;
}

ConfigRegistryCore::TableCache::Table& ConfigRegistryCore::TableCache::operator[](std::string_view key) {
  // Counted even when the caller only reads, since a write through the returned reference can't be
  // seen here. Don't keep the reference for later writes: they would leave the generation
  // unchanged.
  ++generation_;
  const auto it = map_.find(key);
  return it != map_.end() ? it->second : map_.emplace(std::string(key), nullptr).first->second;
}

std::size_t ConfigRegistryCore::TableCache::erase(std::string_view key) {
  ++generation_;
  const auto it = map_.find(key);
  if (it == map_.end()) return 0;
  map_.erase(it);
  return 1;
}

void ConfigRegistryCore::TableCache::clear() {
  ++generation_;
  map_.clear();
}

std::string ConfigRegistryCore::LowerKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

void ConfigRegistryCore::RefuseTableName(std::string_view folder, std::string_view name) {
  hm::LogError("ConfigManager: refused table name \"" + std::string(name) + "\" for " +
               std::string(folder) + " (not a known table of that folder)");
}

}  // namespace VIrizuzu
