#pragma once
// Game callbacks run through this: an exception escaping one (a look-up on a table that failed to
// load, say) is logged with the component it came from and the frame goes on.
#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace hm::detail {

template <class F>
void Guarded(const Component& c, const char* what, F&& call) noexcept {
  try {
    call();
  } catch (const std::exception& e) {
    LogError(std::string(what) + " of '" + c.name() + "' (" + typeid(c).name() + ") threw: " + e.what());
  } catch (...) {
    LogError(std::string(what) + " of '" + c.name() + "' (" + typeid(c).name() + ") threw");
  }
}

}  // namespace hm::detail
