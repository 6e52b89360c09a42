#pragma once
// Game callbacks run through this: an exception escaping one (a look-up on a table that failed to
// load, say) is logged with the component it came from and the frame goes on.
#include "engine/core/Component.h"

namespace hm::detail {

// Logs the exception being handled as thrown by `what` of `c`. Out of line and cold, so that a
// guarded call costs the call alone: the frame loop runs one per update slot.
[[gnu::cold, gnu::noinline]] void LogThrown(const Component& c, const char* what) noexcept;

template <class F>
inline void Guarded(const Component& c, const char* what, F&& call) noexcept {
  try {
    call();
  } catch (...) {
    LogThrown(c, what);
  }
}

}  // namespace hm::detail
