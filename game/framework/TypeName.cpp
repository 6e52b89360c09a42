/*
 * Demangles a type's runtime name through the C++ ABI and cuts it to its last unqualified part.
 */
#include "game/framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace GFramework {

std::string BareTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Drop namespaces and enclosing classes, but not inside template arguments.
  size_t depth = 0, start = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    // Separators count only at depth 0: for "a::B<c::D>" start ends at 3, giving "B<c::D>".
    if (full[i] == '<') ++depth;
    else if (full[i] == '>' && depth > 0) --depth;
    else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace GFramework
