/*
 * Runs a table's load over several paths as one append and turns a caught failure into a single
 * log line. The header's templates call both parts.
 */
#include "game/framework/tables/ConfigLoader.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/framework/tables/TableErrors.h"

namespace GFramework {
namespace {

// The failure's kind and message, most specific kind first.
std::string DescribeFailure(std::exception_ptr failure) {
  // Rethrowing is how the concrete type behind an exception_ptr is recovered.
  try {
    std::rethrow_exception(failure);
  } catch (const TableReadError& e) {
    return std::string("TableReadError: ") + e.what();
  } catch (const MissingArgumentError& e) {
    return std::string("MissingArgument: ") + e.what();
  } catch (const std::invalid_argument& e) {
    return std::string("InvalidArgument: ") + e.what();
  } catch (const InvalidOperationError& e) {
    return std::string("InvalidOperation: ") + e.what();
  } catch (const InvalidCastError& e) {
    return std::string("InvalidCast: ") + e.what();
  } catch (const std::exception& e) {
    return std::string("Failure: ") + e.what();
  } catch (...) {
    return "Failure: unknown";
  }
}

}  // namespace

void ConfigLoader::LoadAll(IConfigDataTable& table, const Paths& dataPaths) {
  // Append mode holds back OnDataLoaded until EndLoadAppend(). If a path throws, that call is
  // skipped: the table keeps earlier records, stays not loaded and remains in append mode.
  table.BeginLoadAppend();
  for (const std::string& path : dataPaths) table.LoadFromAssetPath(path);
  table.EndLoadAppend();
}

void ConfigLoader::LogFailure(const std::string& tableName, const Paths& dataPaths,
                              std::exception_ptr failure) {
  // C++20 has no portable stack trace; the paths being loaded are the useful context.
  std::string context = "ConfigLoader.LoadDataConfig(";
  // Paths "a" and "b" give "ConfigLoader.LoadDataConfig(a, b)".
  for (size_t i = 0; i < dataPaths.size(); ++i) context += (i ? ", " : "") + dataPaths[i];
  context += ")";
  hm::LogError("Load Config " + tableName + " Error = " + DescribeFailure(failure) +
               "; Stack = " + context);
}

}  // namespace GFramework
