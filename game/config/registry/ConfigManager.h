#pragma once
// The table registry: every configuration table of the game through one named accessor each, read
// on first use and kept for the whole run.
//
//   auto texts = VIrizuzu::ConfigManager::instance().configResourceString();
//
// The accessors live in per-family bases (ConfigManagerTexts.h, ConfigManagerMeta.h,
// ConfigManagerGameplay.h); the mechanism they share is ConfigRegistryCore.h. Read accessors never
// answer null except the few that have no table and the row-named ones given a refused name.
// Main thread only.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/Singleton.h"
#include "game/config/registry/ConfigManagerArmor.h"
#include "game/config/registry/ConfigManagerBattles.h"
#include "game/config/registry/ConfigManagerGameplay.h"
#include "game/config/registry/ConfigManagerMeta.h"
#include "game/config/registry/ConfigManagerProgress.h"
#include "game/config/registry/ConfigManagerTexts.h"
#include "game/config/registry/ConfigManagerWeapons.h"
#include "game/config/registry/ConfigManagerWorld.h"
#include "game/config/registry/ConfigRegistryCore.h"
#include "game/framework/tables/TableErrors.h"

namespace VIrizuzu {

class ConfigManager final : public GFramework::Singleton<ConfigManager>,
                            public ConfigManagerTexts,
                            public ConfigManagerMeta,
                            public ConfigManagerProgress,
                            public ConfigManagerGameplay,
                            public ConfigManagerWeapons,
                            public ConfigManagerArmor,
                            public ConfigManagerBattles,
                            public ConfigManagerWorld {
 public:
  // Public so that tests can hold a registry of their own; the game uses instance().
  ConfigManager() = default;

  bool isLoadCheatConfig = false;
  bool isReloadedNRUSpecialConfig = false;

  // Start-up load; runs again after UnLoad when the control bundle arrives. Reloads only what the
  // families' start-up steps name; other tables are still read on first use.
  void Init();
  // Drops the tables that the arrival of the control bundle must read again.
  void UnLoad();
  // Empties the entries named by bundle paths ("a/b/configzombie.txt" empties "configzombie"; the
  // name keeps its case, so only lower-case names match).
  void UnLoadConfigsInFirstBundle(std::span<const std::string> configPaths);
  // Empties the entries of file names without folder or extension ("ConfigZombie").
  void UnLoadConfigsInList(const std::vector<std::string>& configList);

  void ReloadSpecialOfferConfigBySchedule() {}
  void LoadAppleReviewCheatConfig() { isLoadCheatConfig = true; }

  // The table the read accessor named exactly `fileName` answers; null for an unknown name or an
  // accessor without a table. Throws GFramework::InvalidCastError when the table is not a T.
  template <class T>
  std::shared_ptr<T> GetConfigByName(std::string_view fileName) {
    std::shared_ptr<GFramework::IConfigDataTable> table = ReadByName(fileName);
    if (!table) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(table);
    if (!typed) {
      throw GFramework::InvalidCastError("Config " + std::string(fileName) + " is a " +
                                         table->GetName() + ", not the requested table class");
    }
    return typed;
  }

  // The read accessor of that exact name, or none.
  static const RegistryAccessor* FindAccessor(std::string_view name);

 private:
  std::shared_ptr<GFramework::IConfigDataTable> ReadByName(std::string_view fileName);
};

}  // namespace VIrizuzu
