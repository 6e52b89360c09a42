#pragma once
// Creates configuration tables and fills them from their asset paths as one load, so that a table's
// OnDataLoaded runs once, after the last path.
//
//   auto zombies = ConfigLoader::LoadDataConfig<ConfigZombie>({"Config/Zombie/ConfigZombie"});
//
// The guarded forms (LoadDataConfig) are the one place where table failures are caught: the failure
// is written to the engine's error log as "Load Config <name> Error = <kind>: <message>; Stack =
// <context>" and the game goes on with an empty, not-loaded table (isLoaded() tells it apart from
// a table whose texts hold no records). The WithoutTryCatch forms pass failures to the caller.
// The by-reference forms do nothing when the field already holds a table, even a failed one.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/tables/IConfigDataTable.h"

namespace GFramework {

class ConfigLoader {
 public:
  using Paths = std::vector<std::string>;

  template <class T>
  static std::shared_ptr<T> LoadDataConfigWithoutTryCatch(const Paths& dataPaths) {
    auto table = std::make_shared<T>();
    LoadAll(*table, dataPaths);
    return table;
  }

  // Stores the new table in the field before anything is loaded, so that a failure leaves it there.
  template <class T>
  static void LoadDataConfigWithoutTryCatch(std::shared_ptr<T>& configTable, const Paths& dataPaths) {
    if (configTable) return;
    configTable = std::make_shared<T>();
    LoadAll(*configTable, dataPaths);
  }

  // The loaded table, or on failure a fresh empty table (logged).
  template <class T>
  static std::shared_ptr<T> LoadDataConfig(const Paths& dataPaths) {
    try {
      return LoadDataConfigWithoutTryCatch<T>(dataPaths);
    } catch (...) {
      auto spare = std::make_shared<T>();
      LogFailure(spare->GetName(), dataPaths, std::current_exception());
      return spare;
    }
  }

  // On failure the field keeps the table as the failure left it (records of the paths read before
  // the failing one, not loaded), and later calls do not try again.
  template <class T>
  static void LoadDataConfig(std::shared_ptr<T>& configTable, const Paths& dataPaths) {
    try {
      LoadDataConfigWithoutTryCatch<T>(configTable, dataPaths);
    } catch (...) {
      LogFailure(configTable ? configTable->GetName() : std::string(), dataPaths,
                 std::current_exception());
    }
  }

 private:
  static void LoadAll(IConfigDataTable& table, const Paths& dataPaths);
  static void LogFailure(const std::string& tableName, const Paths& dataPaths, std::exception_ptr failure);
};

}  // namespace GFramework
