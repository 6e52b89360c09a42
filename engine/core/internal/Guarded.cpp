/*
 * Rethrows the exception being handled to learn its type and logs it with its component, so it
 * must run inside a catch block.
 */
#include "engine/core/internal/Guarded.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"

namespace hm::detail {

void LogThrown(const Component& c, const char* what) noexcept {
  const std::string head = std::string(what) + " of '" + c.name() + "' (" + typeid(c).name() + ") threw";
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(head + ": " + e.what());
  } catch (...) {
    LogError(head);
  }
}

}  // namespace hm::detail
