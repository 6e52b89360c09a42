#pragma once
// The shared state and mechanism of the table registry. ConfigManager (ConfigManager.h) is built from
// this core plus one accessor family per table family (ConfigManagerTexts.h, ConfigManagerMeta.h,
// ConfigManagerGameplay.h), so each family adds its accessors in its own files.
//
// Adding an accessor to a family:
//   header:  std::shared_ptr<ConfigZombie> configZombie();
//            void configZombie(std::shared_ptr<ConfigZombie> table);          // when writable
//   source:  std::shared_ptr<ConfigZombie> ConfigManagerGameplay::configZombie() {
//              return Cached<ConfigZombie>("configzombie", "Config/Zombie/ConfigZombie");
//            }
//            void ConfigManagerGameplay::configZombie(std::shared_ptr<ConfigZombie> t) {
//              Store("configzombie", std::move(t));
//            }
//   and one line in the family's accessor list (for GetConfigByName):
//            HM_REGISTRY_ACCESSOR(configZombie),
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "game/framework/tables/ConfigLoader.h"
#include "game/framework/tables/IConfigDataTable.h"

namespace VIrizuzu {

class ConfigManager;

// One read accessor by name, for ConfigManager::GetConfigByName.
struct RegistryAccessor {
  std::string_view name;
  std::shared_ptr<GFramework::IConfigDataTable> (*read)(ConfigManager&);
};

// Names a read accessor in a family's accessor list.
#define HM_REGISTRY_ACCESSOR(accessor)                                                        \
  ::VIrizuzu::RegistryAccessor {                                                              \
    #accessor, [](::VIrizuzu::ConfigManager& m) -> std::shared_ptr<GFramework::IConfigDataTable> { \
      return m.accessor();                                                                    \
    }                                                                                         \
  }

// What the variant rules ask of the rest of the game. The shell points the first ones at HSystem and
// its region manager when the system object wakes, the start-up wiring
// (game/startup/WireLowerFloors.cpp) the live event, the seasons and the bundle step at the events,
// the PvP side and the bundles; until then the registry answers as for a normal mission of a level-1
// free user, with no event, no season and no bundle. Developer builds log each hook still unset.
struct RegistryContext {
  std::function<int()> curMissionType;        // RegionMissionType of the current region
  std::function<int()> userType;              // UserData.userType
  std::function<bool()> isAccountAllowCheat;  // developer account
  std::function<int()> playerLevel;           // HSystem.level
  // What the text look-ups and the loading tips read.
  std::function<bool()> hasSystem;            // HSystem exists (break marks act only then)
  std::function<int()> langUseByCountry;      // the player's Country_Use_Lang
  std::function<bool()> isClickPlay;          // Play was pressed on the title screen
  std::function<bool()> isValidEventTime;     // the live event's time window is open
  // Init's step for the live event's data packages (LazyEventController, while HSystem exists).
  std::function<void()> initEventDataPackages;
  // The seasons whose reward tables the progress family names (PvPManager / WorldOpsManager).
  std::function<std::int32_t()> curPvPId;       // the PvP season in play, -1 for none
  std::function<std::int32_t()> curWorldOpsId;  // the world-ops season in play, -1 for none
  // Init's last step: the tables the downloaded bundles may hold are emptied so the next read takes
  // them from the bundles (BundleUtil's table droppers, installed at start-up).
  std::function<void(ConfigManager&)> rereadBundleTables;
};

class ConfigRegistryCore {
 public:
  static constexpr int kMissionWorldOps = 4;
  static constexpr int kMissionPvP = 5;

  virtual ~ConfigRegistryCore() = default;

  // Cache key to table; an entry holding null is "not loaded" and is read again on next use.
  // Every change moves its generation on, so a resolved table can be kept until the set changes.
  class TableCache {
   public:
    // Found by a name's view without making a string.
    struct KeyHash {
      using is_transparent = void;
      std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Table = std::shared_ptr<GFramework::IConfigDataTable>;
    using Map = std::unordered_map<std::string, Table, KeyHash, std::equal_to<>>;

    Map::const_iterator find(std::string_view key) const { return map_.find(key); }
    Map::const_iterator begin() const { return map_.begin(); }
    Map::const_iterator end() const { return map_.end(); }
    const Table& at(std::string_view key) const;
    bool contains(std::string_view key) const { return map_.contains(key); }
    std::size_t count(std::string_view key) const { return map_.count(key); }
    bool empty() const { return map_.empty(); }
    std::size_t size() const { return map_.size(); }

    // The entry to write; the generation moves on before the write.
    Table& operator[](std::string_view key);
    void insert_or_assign(std::string_view key, Table table) { (*this)[key] = std::move(table); }
    std::size_t erase(std::string_view key);
    void clear();

    std::uint64_t generation() const { return generation_; }

   private:
    Map map_;
    std::uint64_t generation_ = 1;
  };
  TableCache gameConfigs;
  RegistryContext context;

  int CurMissionType() const { return context.curMissionType ? context.curMissionType() : 0; }
  bool IsWorldOpsMission() const { return CurMissionType() == kMissionWorldOps; }
  bool IsPvPMission() const { return CurMissionType() == kMissionPvP; }
  // The paying-user variant applies to an ordinary account whose user type is not 0.
  bool UsePaidUserTables() const;
  int PlayerLevel() const { return context.playerLevel ? context.playerLevel() : 1; }
  bool HasSystem() const { return context.hasSystem && context.hasSystem(); }
  int LangUseByCountry() const { return context.langUseByCountry ? context.langUseByCountry() : 1; }
  bool IsClickPlay() const { return context.isClickPlay && context.isClickPlay(); }
  // No live event runs until the event controller says so.
  bool IsValidEventTime() const { return context.isValidEventTime && context.isValidEventTime(); }
  // No season is in play until the PvP side says so.
  std::int32_t CurPvPId() const { return context.curPvPId ? context.curPvPId() : -1; }
  std::int32_t CurWorldOpsId() const { return context.curWorldOpsId ? context.curWorldOpsId() : -1; }

  // Whether `name` may name a table file from a table row: a plain file name (no folder, no "..",
  // not absolute, no back-slash or drive) that is one of `allowed`.
  static bool IsAllowedTableName(std::string_view name, std::span<const std::string_view> allowed);

 protected:
  ConfigRegistryCore() = default;
  ConfigRegistryCore(const ConfigRegistryCore&) = delete;
  ConfigRegistryCore& operator=(const ConfigRegistryCore&) = delete;

  // The whole registry, for families that reach another family's accessors.
  ConfigManager& Self();

  // The table cached under `key`, loading it from `assetPath` when the entry is absent or null. A
  // failed load caches the empty table it gives, so it is not tried again until emptied.
  template <class T>
  std::shared_ptr<T> Cached(std::string_view key, std::string_view assetPath) {
    if (const auto it = gameConfigs.find(key); it != gameConfigs.end() && it->second) {
      return std::static_pointer_cast<T>(it->second);
    }
    auto loaded = GFramework::ConfigLoader::LoadDataConfig<T>({std::string(assetPath)});
    // Found again: a load that read other tables may have grown the table of keys.
    auto& entry = gameConfigs[key];
    entry = std::move(loaded);
    return std::static_pointer_cast<T>(entry);
  }

  // A table the game reads every frame, kept resolved while the set of tables stays as it is.
  template <class T>
  struct Resolved {
    std::uint64_t generation = 0;
    std::shared_ptr<T> table;
  };
  // The slot's own pointer: a caller that only reads the table now takes no share of it.
  template <class T>
  const std::shared_ptr<T>& Cached(Resolved<T>& slot, std::string_view key, std::string_view assetPath) {
    if (slot.table && slot.generation == gameConfigs.generation()) return slot.table;
    slot.table = Cached<T>(key, assetPath);
    slot.generation = gameConfigs.generation();
    return slot.table;
  }

  // The world-ops table or the normal one, by the current mission kind.
  template <class T>
  std::shared_ptr<T> ByMissionKind(std::string_view normalKey, std::string_view normalPath,
                                   std::string_view worldOpsKey, std::string_view worldOpsPath) {
    return IsWorldOpsMission() ? Cached<T>(worldOpsKey, worldOpsPath) : Cached<T>(normalKey, normalPath);
  }

  // A write accessor: null empties the entry (read again on next use), a table replaces it.
  void Store(std::string_view key, std::shared_ptr<GFramework::IConfigDataTable> table);

  // An own-field table, filled on first read; a failed load keeps what it read and is not retried.
  template <class T>
  static std::shared_ptr<T>& Own(std::shared_ptr<T>& field, std::string_view assetPath) {
    GFramework::ConfigLoader::LoadDataConfig<T>(field, {std::string(assetPath)});
    return field;
  }

  // A table whose file name comes from a table row: cached under the name in lower case, loaded from
  // `folder` + name. A name that is not allowed (IsAllowedTableName) is refused with an error line
  // and answers null.
  template <class T>
  std::shared_ptr<T> NamedByRow(std::string_view folder, std::string_view name,
                                std::span<const std::string_view> allowed) {
    if (!IsAllowedTableName(name, allowed)) {
      RefuseTableName(folder, name);
      return nullptr;
    }
    return Cached<T>(LowerKey(name), std::string(folder) + std::string(name));
  }

 public:
  static std::string LowerKey(std::string_view name);

 private:
  static void RefuseTableName(std::string_view folder, std::string_view name);
};

}  // namespace VIrizuzu
